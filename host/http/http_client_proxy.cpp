/*
 * Picks where a request for one address goes: the scheme before the first colon, lower-cased,
 * selects that scheme's own variable, then ALL_PROXY, each read in upper case before lower case,
 * with NO_PROXY carried alongside. Only when the environment names no proxy for an http or https
 * address is GIO's system resolver asked. All environment reads go through the passed lookup, so a
 * caller can supply any set of variables.
 */
#include "http/http_client_proxy.hpp"

#include <gio/gio.h>

#include <array>
#include <cstdlib>

namespace quorvel::host {
namespace {

std::string firstSet(std::initializer_list<const char*> names, const EnvironmentLookup& env) {
  for (const char* name : names) {
    // An empty value is skipped like an unset one, so HTTP_PROXY set to "" falls through to
    // http_proxy.
    if (auto value = env(name); value && !value->empty()) return *value;
  }
  return {};
}

std::string schemeOf(std::string_view url) {
  const auto colon = url.find(':');
  // Without a colon the scheme is empty, which matches neither http nor https: only ALL_PROXY
  // applies and the system resolver is not asked.
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(g_ascii_tolower(c));
  return scheme;
}

// GIO answers with "direct://" or a proxy URL; libcurl understands these proxy schemes.
std::string systemProxy(const std::string& url) {
  GError* error = nullptr;
  gchar** proxies =
      g_proxy_resolver_lookup(g_proxy_resolver_get_default(), url.c_str(), nullptr, &error);
  if (proxies == nullptr) {
    g_clear_error(&error);
    return {};
  }
  std::string chosen;
  static constexpr std::array<std::string_view, 5> kUsable = {"http", "https", "socks4", "socks4a",
                                                              "socks5"};
  // The first entry whose scheme libcurl handles wins; a direct entry ends the search with no
  // proxy, and entries with other schemes are passed over.
  for (gchar** entry = proxies; *entry != nullptr && chosen.empty(); ++entry) {
    const std::string scheme = schemeOf(*entry);
    if (scheme == "direct") break;
    for (std::string_view usable : kUsable) {
      if (scheme == usable) chosen = *entry;
    }
  }
  g_strfreev(proxies);
  return chosen;
}

}  // namespace

EnvironmentLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    // getenv is safe beside other getenv calls; the host never changes its environment.
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::string environmentProxy(std::string_view scheme, const EnvironmentLookup& env) {
  std::string own;
  if (scheme == "http") {
    own = firstSet({"HTTP_PROXY", "http_proxy"}, env);
  } else if (scheme == "https") {
    own = firstSet({"HTTPS_PROXY", "https_proxy"}, env);
  }
  if (!own.empty()) return own;
  return firstSet({"ALL_PROXY", "all_proxy"}, env);
}

std::string environmentNoProxy(const EnvironmentLookup& env) {
  return firstSet({"NO_PROXY", "no_proxy"}, env);
}

ProxyChoice chooseProxy(const std::string& url, const EnvironmentLookup& env) {
  const std::string scheme = schemeOf(url);
  ProxyChoice choice{environmentProxy(scheme, env), environmentNoProxy(env)};
  if (choice.proxy.empty() && (scheme == "http" || scheme == "https")) {
    choice.proxy = systemProxy(url);
  }
  return choice;
}

}  // namespace quorvel::host
