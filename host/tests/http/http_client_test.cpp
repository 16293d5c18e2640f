#include "http/http_client.hpp"

#include <gtest/gtest.h>

#include "http/http_client_roots.hpp"

namespace quorvel::host {
namespace {

TEST(HttpClient, EmbedsTheRootCertificateBundle) {
  const std::string_view roots = embeddedRootCertificates();
  size_t certificates = 0;
  for (auto at = roots.find("-----BEGIN CERTIFICATE-----"); at != std::string_view::npos;
       at = roots.find("-----BEGIN CERTIFICATE-----", at + 1)) {
    ++certificates;
  }
  EXPECT_GT(certificates, 100u);  // Debian's set holds well over a hundred public roots
}

// Failures that a loopback server cannot produce; the others are covered end to end.
TEST(HttpClient, ClassifiesSendingFailures) {
  struct Case {
    CURLcode code;
    const char* expected;
  };
  const Case cases[] = {
      {CURLE_OPERATION_TIMEDOUT, "NETWORK_TIMEOUT"},
      {CURLE_COULDNT_RESOLVE_HOST, "NETWORK_ERROR"},
      {CURLE_COULDNT_RESOLVE_PROXY, "NETWORK_ERROR"},
      {CURLE_PEER_FAILED_VERIFICATION, "NETWORK_ERROR"},
      {CURLE_GOT_NOTHING, "layer text"},
      {CURLE_RECV_ERROR, "layer text"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(networkError(c.code, "layer text"), c.expected) << curl_easy_strerror(c.code);
  }
}

}  // namespace
}  // namespace quorvel::host
