/*
 * Tests how the HTTP client chooses a proxy from environment variables, and that httpGetJson
 * really sends requests through it. Lookups go through an injected EnvironmentLookup, so
 * fakeEnvironment can supply a fixed map instead of the process environment. A loopback server
 * acts as the proxy and answers with the full target it was asked for, which proves the request
 * passed through it. The redirect test shows the proxy is chosen again for each hop.
 */
#include "http/http_client_proxy.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "http/dispatcher_http_get_json.hpp"
#include "http_test_server.hpp"

namespace quorvel::host {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Connection;
using testing::httpResponse;
using testing::LoopbackServer;

using Variables = std::map<std::string, std::string>;

EnvironmentLookup fakeEnvironment(Variables variables) {
  // The map is moved into the lambda, so the lookup owns its own copy and stays valid after the
  // caller's argument is gone; a missing name yields nullopt.
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    if (auto found = variables.find(name); found != variables.end()) return found->second;
    return std::nullopt;
  };
}

TEST(HttpClientProxy, ReadsTheSchemesVariableThenAllProxyUpperCaseFirst) {
  struct Case {
    const char* scheme;
    Variables variables;
    const char* expected;
  };
  // The lookup order is SCHEME_PROXY, scheme_proxy, ALL_PROXY, then all_proxy, with upper case
  // before lower case. An empty value counts as unset, and an https variable never serves http;
  // with no match the result is an empty string.
  const Case cases[] = {
      {"http", {}, ""},
      {"http",
       {{"HTTP_PROXY", "http://upper:1"}, {"http_proxy", "http://lower:1"}},
       "http://upper:1"},
      {"http", {{"http_proxy", "http://lower:1"}}, "http://lower:1"},
      {"http", {{"HTTP_PROXY", ""}, {"http_proxy", "http://lower:1"}}, "http://lower:1"},
      {"http", {{"HTTPS_PROXY", "http://secure:1"}}, ""},
      {"https",
       {{"HTTPS_PROXY", "http://secure:1"}, {"HTTP_PROXY", "http://plain:1"}},
       "http://secure:1"},
      {"https",
       {{"https_proxy", "http://secure:1"}, {"ALL_PROXY", "socks5://all:1"}},
       "http://secure:1"},
      {"https",
       {{"HTTP_PROXY", "http://plain:1"}, {"all_proxy", "socks5://all:1"}},
       "socks5://all:1"},
      {"http",
       {{"ALL_PROXY", "http://upper:1"}, {"all_proxy", "http://lower:1"}},
       "http://upper:1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(environmentProxy(c.scheme, fakeEnvironment(c.variables)), c.expected)
        << c.scheme << " with " << ::testing::PrintToString(c.variables);
  }
  // NO_PROXY takes precedence over no_proxy.
  EXPECT_EQ(environmentNoProxy(fakeEnvironment({{"NO_PROXY", "a"}, {"no_proxy", "b"}})), "a");
  EXPECT_EQ(environmentNoProxy(fakeEnvironment({{"no_proxy", "b"}})), "b");
}

// A forward proxy on 127.0.0.1 that answers every request itself with the target it was asked for.
LoopbackServer::Handler answeringProxy() {
  return [](Connection& c) {
    const std::string head = c.readHead();
    // For a request sent to a forward proxy, the request line carries the whole address, so
    // requestPath returns the absolute URL.
    c.send(httpResponse(200, json({{"proxied", testing::requestPath(head)}}).dump()));
  };
}

TEST(HttpClientProxy, SendsRequestsThroughTheEnvironmentsProxy) {
  LoopbackServer proxy(answeringProxy());
  // The name is never resolved here: only the proxy sees it.
  const CommandOutcome outcome =
      httpGetJson(json{{"url", "http://updates.quorvel.invalid/latest.json"}}, 10s,
                  fakeEnvironment({{"HTTP_PROXY", proxy.url("")}}));
  ASSERT_TRUE(outcome.ok) << outcome.valueOrError;
  EXPECT_EQ(outcome.valueOrError,
            json({{"proxied", "http://updates.quorvel.invalid/latest.json"}}));
}

TEST(HttpClientProxy, ChoosesTheProxyForEveryRedirectAnew) {
  LoopbackServer proxy(answeringProxy());
  LoopbackServer origin([](Connection& c) {
    c.readHead();
    c.send(httpResponse(302, "", "Location: http://mirror.quorvel.invalid/latest.json\r\n"));
  });
  // The first address is exempt from the proxy, the address it redirects to is not.
  const CommandOutcome outcome =
      httpGetJson(json{{"url", origin.url("/latest.json")}}, 10s,
                  fakeEnvironment({{"http_proxy", proxy.url("")}, {"no_proxy", "127.0.0.1"}}));
  ASSERT_TRUE(outcome.ok) << outcome.valueOrError;
  EXPECT_EQ(outcome.valueOrError, json({{"proxied", "http://mirror.quorvel.invalid/latest.json"}}));
  EXPECT_EQ(origin.acceptedConnections(), 1);
  EXPECT_EQ(proxy.acceptedConnections(), 1);
}

}  // namespace
}  // namespace quorvel::host
