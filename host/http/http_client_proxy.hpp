#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::host {

/// Reads one environment variable; nullopt when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

/// The process environment.
EnvironmentLookup processEnvironment();

/// Where a request for one address goes.
struct ProxyChoice {
  std::string proxy;    ///< proxy URL, empty for a direct connection
  std::string noProxy;  ///< host list exempt from the proxy (libcurl's NO_PROXY syntax)
};

/// The proxy that the environment names for `scheme` ("http" or "https"): the scheme's own
/// variable, then ALL_PROXY, each read in upper case first, then in lower case; empty values count
/// as unset. Empty result when none is set.
std::string environmentProxy(std::string_view scheme, const EnvironmentLookup& env);

/// NO_PROXY, then no_proxy; empty when neither is set.
std::string environmentNoProxy(const EnvironmentLookup& env);

/// The proxy for `url`: the environment's choice, else the system's proxy settings (GIO's proxy
/// resolver). Blocking; callable from any thread.
ProxyChoice chooseProxy(const std::string& url, const EnvironmentLookup& env);

}  // namespace quorvel::host
