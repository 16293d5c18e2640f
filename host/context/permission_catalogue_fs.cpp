// The file-system module's manifest: command permissions, command groups, and the scope
// permissions and permission sets over the path variables.
#include <utility>

#include "context/permission_catalogue.hpp"

namespace quorvel::host {
namespace {

using Names = std::vector<std::string>;

// Each command here yields one "allow-" and one "deny-" permission whose id is the command with
// underscores turned into dashes, so "read_text_file" gives "allow-read-text-file" and
// "deny-read-text-file".
const Names kCommands = {"copy_file",
                         "create",
                         "exists",
                         "fstat",
                         "ftruncate",
                         "lstat",
                         "mkdir",
                         "open",
                         "read",
                         "read_dir",
                         "read_file",
                         "read_text_file",
                         "read_text_file_lines",
                         "read_text_file_lines_next",
                         "remove",
                         "rename",
                         "seek",
                         "size",
                         "start_accessing_security_scoped_resource",
                         "stat",
                         "stop_accessing_security_scoped_resource",
                         "truncate",
                         "unwatch",
                         "watch",
                         "write",
                         "write_file",
                         "write_text_file"};

// Each scope name with the path variables it stands for; "app" is the five application folders.
const std::vector<std::pair<std::string, Names>> kScopeNames = {
    {"app", {"$APPCONFIG", "$APPDATA", "$APPLOCALDATA", "$APPCACHE", "$APPLOG"}},
    {"appcache", {"$APPCACHE"}},
    {"appconfig", {"$APPCONFIG"}},
    {"appdata", {"$APPDATA"}},
    {"applocaldata", {"$APPLOCALDATA"}},
    {"applog", {"$APPLOG"}},
    {"audio", {"$AUDIO"}},
    {"cache", {"$CACHE"}},
    {"config", {"$CONFIG"}},
    {"data", {"$DATA"}},
    {"desktop", {"$DESKTOP"}},
    {"document", {"$DOCUMENT"}},
    {"download", {"$DOWNLOAD"}},
    {"exe", {"$EXE"}},
    {"font", {"$FONT"}},
    {"home", {"$HOME"}},
    {"localdata", {"$LOCALDATA"}},
    {"log", {"$LOG"}},
    {"picture", {"$PICTURE"}},
    {"public", {"$PUBLIC"}},
    {"resource", {"$RESOURCE"}},
    {"runtime", {"$RUNTIME"}},
    {"temp", {"$TEMP"}},
    {"template", {"$TEMPLATE"}},
    {"video", {"$VIDEO"}},
};

// Takes the name by value and returns the changed copy, so the entry in kCommands keeps its
// underscores for the command lists; "copy_file" becomes "copy-file".
std::string dashed(std::string command) {
  for (char& c : command) {
    if (c == '_') c = '-';
  }
  return command;
}

// Stores by id with operator[], so a later call with an id already present replaces the earlier
// permission entirely; the denied list is always left empty.
void put(ModuleManifest& manifest, const std::string& id, Names allows,
         std::optional<std::vector<ScopeEntry>> scope = std::nullopt) {
  manifest.permissions[id] = {id, std::move(allows), {}, std::move(scope)};
}

std::vector<ScopeEntry> paths(const Names& variables, const char* suffix) {
  std::vector<ScopeEntry> entries;
  for (const std::string& variable : variables) {
    entries.push_back({"path", variable});
    if (suffix != nullptr) entries.push_back({"path", variable + suffix});
  }
  return entries;
}

}  // namespace

// The default set names two permissions and the "deny-default" set; both are filled in further
// down, while the permission and set maps start empty.
ModuleManifest fileSystemManifest() {
  ModuleManifest manifest{
      "fs",
      {"default", {"create-app-specific-dirs", "read-app-specific-dirs-recursive", "deny-default"}},
      {},
      {}};
  // The deny entry is written directly because put only fills the allowed list.
  for (const std::string& command : kCommands) {
    put(manifest, "allow-" + dashed(command), {command});
    manifest.permissions["deny-" + dashed(command)] = {
        "deny-" + dashed(command), {}, {command}, std::nullopt};
  }
  // These two replace the single-command permissions the loop made under the same ids: the lines
  // permission also allows the follow-up call, and "allow-write-file" also allows open and write.
  put(manifest, "allow-read-text-file-lines",
      {"read_text_file_lines", "read_text_file_lines_next"});
  put(manifest, "allow-write-file", {"write_file", "open", "write"});
  put(manifest, "read-all",
      {"read_dir", "read_file", "read", "open", "read_text_file", "read_text_file_lines",
       "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists", "watch",
       "unwatch"});
  put(manifest, "read-dirs", {"read_dir", "stat", "lstat", "fstat", "exists"});
  put(manifest, "read-files",
      {"read_file", "read", "open", "read_text_file", "read_text_file_lines",
       "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists"});
  put(manifest, "read-meta", {"read_dir", "stat", "lstat", "fstat", "exists", "size"});
  put(manifest, "write-all",
      {"mkdir", "create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write",
       "write_file", "write_text_file"});
  put(manifest, "write-files",
      {"create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write", "write_file",
       "write_text_file"});
  put(manifest, "create-app-specific-dirs", {"mkdir"});
  put(manifest, "read-app-specific-dirs-recursive",
      {"read_dir", "read_file", "read_text_file", "read_text_file_lines",
       "read_text_file_lines_next", "exists"});
  // These carry scopes only on other platforms.
  put(manifest, "deny-webview-data-linux", {});
  put(manifest, "deny-webview-data-windows", {});
  put(manifest, "scope", {});

  for (const auto& [name, variables] : kScopeNames) {
    put(manifest, "scope-" + name, {}, paths(variables, "/*"));
    put(manifest, "scope-" + name + "-index", {}, paths(variables, nullptr));
    put(manifest, "scope-" + name + "-recursive", {}, paths(variables, "/**"));

    // Each set has exactly two members, the command permission first and the scope permission
    // second; an id already present is overwritten.
    const auto set = [&](const std::string& id, const std::string& permission,
                         const std::string& scope) {
      manifest.permissionSets[id] = {id, {permission, scope}};
    };
    set("allow-" + name + "-meta", "read-meta", "scope-" + name + "-index");
    set("allow-" + name + "-meta-recursive", "read-meta", "scope-" + name + "-recursive");
    set("allow-" + name + "-read", "read-all", "scope-" + name);
    set("allow-" + name + "-read-recursive", "read-all", "scope-" + name + "-recursive");
    set("allow-" + name + "-write", "write-all", "scope-" + name);
    set("allow-" + name + "-write-recursive", "write-all", "scope-" + name + "-recursive");
  }
  // Groups the two webview-data denials so the default set can name them as one member.
  manifest.permissionSets["deny-default"] = {
      "deny-default", {"deny-webview-data-linux", "deny-webview-data-windows"}};
  return manifest;
}

}  // namespace quorvel::host
