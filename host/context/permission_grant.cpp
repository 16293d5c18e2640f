#include "context/permission_grant.hpp"

#include <glib.h>

#include "commands/command_keys.hpp"

namespace quorvel::host {
namespace {

bool matchesPattern(const std::string& pattern, std::string_view text) {
  const std::string subject(text);
  return g_pattern_match_simple(pattern.c_str(), subject.c_str()) != FALSE;
}

bool anyMatches(const std::vector<std::string>& patterns, std::string_view text) {
  for (const std::string& pattern : patterns) {
    if (matchesPattern(pattern, text)) return true;
  }
  return false;
}

}  // namespace

PermissionGrant::PermissionGrant(std::map<std::string, std::vector<CommandGrant>> allowed,
                                 std::map<std::string, std::vector<CommandGrant>> denied,
                                 std::map<std::uint64_t, PermissionScope> commandScopes,
                                 std::map<std::string, PermissionScope> globalScopes)
    : allowed_(std::move(allowed)),
      denied_(std::move(denied)),
      commandScopes_(std::move(commandScopes)),
      globalScopes_(std::move(globalScopes)) {}

std::optional<std::string> PermissionGrant::refusal(std::string_view commandKey,
                                                    std::string_view windowLabel,
                                                    CommandOrigin origin) const {
  // The application's own commands are the dispatcher's; only the local page may send them.
  if (!isModuleCommandKey(commandKey)) {
    if (origin == CommandOrigin::LocalPage) return std::nullopt;
    return notAllowedByAclText(commandKey);
  }
  const std::string key(commandKey);
  if (denied_.contains(key)) return notAllowedByAclText(commandKey);
  const auto found = allowed_.find(key);
  if (found == allowed_.end()) return notAllowedByAclText(commandKey);
  for (const CommandGrant& grant : found->second) {
    // No grant is for a remote page, so a remote origin never matches.
    if (grant.origin != origin || origin != CommandOrigin::LocalPage) continue;
    if (anyMatches(grant.windowLabels, windowLabel)) return std::nullopt;
  }
  return notAllowedByAclText(commandKey);
}

std::optional<std::string> PermissionGrant::openUrlRefusal(std::string_view url) const {
  const std::string text(url);
  const auto refused = "Not allowed to open url " + text;
  // Only well-formed absolute addresses without blanks or control characters; the patterns
  // alone would let through text that the system's URL handlers might read differently.
  for (const char c : text) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return refused;
  }
  if (!g_uri_is_valid(text.c_str(), G_URI_FLAGS_NONE, nullptr)) return refused;
  const auto scope = globalScopes_.find("opener");
  if (scope == globalScopes_.end()) return refused;
  // Schemes are case-insensitive: "HTTPS:" is matched as "https:".
  std::string matched = text;
  const size_t colon = matched.find(':');
  for (size_t i = 0; i < colon; ++i) matched[i] = g_ascii_tolower(matched[i]);
  for (const ScopeEntry& entry : scope->second.deny) {
    if (entry.field == "url" && matchesPattern(entry.value, matched)) return refused;
  }
  for (const ScopeEntry& entry : scope->second.allow) {
    if (entry.field == "url" && matchesPattern(entry.value, matched)) return std::nullopt;
  }
  return refused;
}

PermissionGrant buildPageGrant() {
  const CommandGrant forMainWindow{std::nullopt, {"main"}, {}, CommandOrigin::LocalPage};
  std::map<std::string, std::vector<CommandGrant>> allowed;
  // Exactly the module commands the page sends. open_path is further limited by the file
  // scope to files the user picked or saved in this run.
  for (const char* key :
       {"plugin:dialog|message", "plugin:dialog|open", "plugin:dialog|save",
        "plugin:fs|read_text_file", "plugin:fs|write_text_file", "plugin:fs|write_file",
        "plugin:opener|open_url", "plugin:opener|open_path", "plugin:window|set_title"}) {
    allowed[key] = {forMainWindow};
  }
  std::map<std::string, PermissionScope> globalScopes;
  globalScopes["fs"] = {{{"path", "$HOME"}, {"path", "$HOME/**"}}, {}};
  globalScopes["opener"] = {
      {{"url", "mailto:*"}, {"url", "tel:*"}, {"url", "http://*"}, {"url", "https://*"}}, {}};
  return PermissionGrant(std::move(allowed), {}, {}, std::move(globalScopes));
}

std::string forbiddenPathText(std::string_view path) {
  return "forbidden path: " + std::string(path);
}

std::string openPathRefusalText(std::string_view path) {
  return "Not allowed to open path " + std::string(path);
}

}  // namespace quorvel::host
