#include "http/http_client.hpp"

#include <mutex>

#include "http/http_client_roots.hpp"

namespace quorvel::host {
namespace {

// Everything that may fail while a client is set up; the first failure stops the set-up.
CURLcode configure(CURL* handle, curl_slist* headers) {
  const std::string_view roots = embeddedRootCertificates();
  curl_blob rootBlob{const_cast<char*>(roots.data()), roots.size(), CURL_BLOB_NOCOPY};
  const auto steps = {
      curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L),
      curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L),
      curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)),
      curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers),
      // Bodies are handed over as they arrive, never decoded (no Accept-Encoding is sent).
      curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L),
      curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"),
      curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
      curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L),
      // A proxy tunnel's own answer must not look like the head of the response.
      curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L),
      curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &rootBlob),
      curl_easy_setopt(handle, CURLOPT_PROXY_CAINFO_BLOB, &rootBlob),
      curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr),
      curl_easy_setopt(handle, CURLOPT_PROXY_CAPATH, nullptr),
  };
  for (CURLcode step : steps) {
    if (step != CURLE_OK) return step;
  }
  return CURLE_OK;
}

struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The header list lives as long as the process and is shared read-only by every client.
curl_slist* requestHeaders() {
  static const std::unique_ptr<curl_slist, SlistFree> headers(
      curl_slist_append(nullptr, "Accept: */*"));
  return headers.get();
}

}  // namespace

std::variant<HttpClient, std::string> buildHttpClient() {
  static std::once_flag globalInit;
  static CURLcode globalStatus = CURLE_OK;
  std::call_once(globalInit, [] { globalStatus = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (globalStatus != CURLE_OK) return std::string(curl_easy_strerror(globalStatus));

  HttpClient client(curl_easy_init());
  if (!client) return std::string("failed to create the HTTP client");
  curl_slist* headers = requestHeaders();
  if (headers == nullptr) return std::string(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
  if (CURLcode status = configure(client.get(), headers); status != CURLE_OK) {
    return std::string(curl_easy_strerror(status));
  }
  return client;
}

bool isTimeout(CURLcode code) {
  return code == CURLE_OPERATION_TIMEDOUT;
}

bool isConnectFailure(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_PROXY:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return true;
    default:
      return false;
  }
}

std::string networkError(CURLcode code, std::string_view description) {
  if (isTimeout(code)) return "NETWORK_TIMEOUT";
  if (isConnectFailure(code)) return "NETWORK_ERROR";
  return std::string(description);
}

}  // namespace quorvel::host
