#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::host {

struct CurlEasyCleanup {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

/// One libcurl easy handle; dropping it closes its connections, so nothing outlives a call.
using HttpClient = std::unique_ptr<CURL, CurlEasyCleanup>;

/// Builds a fresh client: GET over HTTP/1.1, only the header "Accept: */*" (no user agent, no
/// compression), HTTP and HTTPS as the only protocols, the embedded root certificates and no
/// system store, no signals (safe on worker threads). Redirects are followed by the caller.
/// Returns the client or libcurl's description of why it could not be built.
std::variant<HttpClient, std::string> buildHttpClient();

/// libcurl results that mean the exchange ran out of time.
bool isTimeout(CURLcode code);

/// libcurl results that mean no connection could be established: name resolution, refused or
/// broken connects, proxy set-up and secure handshakes (an untrusted certificate included).
bool isConnectFailure(CURLcode code);

/// The page's text for a failure to send a request and receive its response head:
/// "NETWORK_TIMEOUT", "NETWORK_ERROR" or `description`. The time-out test comes first.
std::string networkError(CURLcode code, std::string_view description);

}  // namespace quorvel::host
