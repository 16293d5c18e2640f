#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "http/dispatcher_http_get_json.hpp"
#include "http_test_server.hpp"

namespace quorvel::host {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Connection;
using testing::httpResponse;
using testing::LoopbackServer;
using testing::requestPath;

// Long enough never to strike for a server that answers; short for the cases that wait for it.
constexpr auto kAnswering = 10s;
constexpr auto kShort = 700ms;

EnvironmentLookup noProxies() {
  return [](const char*) -> std::optional<std::string> { return std::nullopt; };
}

CommandOutcome fetch(const std::string& url, std::chrono::milliseconds deadline = kAnswering) {
  return httpGetJson(json{{"url", url}}, deadline, noProxies());
}

// A failure worded by the HTTP layer or the JSON reader, not one of the page's own codes.
::testing::AssertionResult isLayerText(const CommandOutcome& outcome) {
  if (outcome.ok) return ::testing::AssertionFailure() << "resolved with " << outcome.valueOrError;
  if (!outcome.valueOrError.is_string()) {
    return ::testing::AssertionFailure() << "rejected with a non-text " << outcome.valueOrError;
  }
  const auto text = outcome.valueOrError.get<std::string>();
  // A layer text is any nonempty text that is not one of the fixed codes; anything starting with
  // HTTP_ counts as a status code.
  if (text.empty() || text == "NETWORK_TIMEOUT" || text == "NETWORK_ERROR" ||
      text.rfind("HTTP_", 0) == 0) {
    return ::testing::AssertionFailure() << "rejected with \"" << text << "\"";
  }
  return ::testing::AssertionSuccess() << text;
}

// Sends the head and the first bytes of a long body, then never the rest.
LoopbackServer::Handler headThenStall(int status) {
  return [status](Connection& c) {
    c.readHead();
    // The head promises 100000 bytes but only four are sent, and stall keeps the connection open,
    // so a client reading the body would wait until its deadline.
    c.send("HTTP/1.1 " + std::to_string(status) +
           " Status\r\nContent-Length: 100000\r\n\r\n{\"a\"");
    c.stall();
  };
}

LoopbackServer::Handler answering(int status, std::string body, std::string headers = "") {
  return [=](Connection& c) {
    c.readHead();
    c.send(httpResponse(status, body, headers));
  };
}

// "/r/<n>" redirects to "/r/<n-1>" by a relative Location; "/r/0" answers.
LoopbackServer::Handler redirectChain() {
  return [](Connection& c) {
    const std::string path = requestPath(c.readHead());
    // substr(3) drops the "/r/" prefix, so /r/10 gives 10, and the chain from /r/10 down to /r/0
    // takes eleven requests.
    const int left = std::stoi(path.substr(3));
    if (left == 0) {
      c.send(httpResponse(200, R"({"arrived":true})"));
    } else {
      c.send(httpResponse(302, "", "Location: /r/" + std::to_string(left - 1) + "\r\n"));
    }
  };
}

struct ValueCase {
  const char* name;
  std::string body;
  std::string encoded;  // the value as the page receives it
};

class ResolvesWithTheBody : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ResolvesWithTheBody, ReEncodedWithMembersByNameAndTheLastDuplicate) {
  LoopbackServer server(answering(200, GetParam().body));
  const CommandOutcome outcome = fetch(server.url("/doc.json"));
  ASSERT_TRUE(outcome.ok) << outcome.valueOrError;
  EXPECT_EQ(outcome.valueOrError.dump(), GetParam().encoded);
}

// Members come out in byte order, so upper case sorts before underscore and underscore before
// lower case, as the ordered case shows. The numbers case shows 64-bit integer limits kept exactly
// and 1e300 written back as 1e+300.
INSTANTIATE_TEST_SUITE_P(
    HttpGetJson, ResolvesWithTheBody,
    ::testing::Values(
        ValueCase{"null", "null", "null"},
        ValueCase{"array", R"([3, "x", false])", R"([3,"x",false])"},
        ValueCase{"ordered", R"({"b":1,"a":{"z":0,"B":1,"_":2},"A":[]})",
                  R"({"A":[],"a":{"B":1,"_":2,"z":0},"b":1})"},
        ValueCase{"duplicates", R"({"v":1,"w":0,"v":{"k":1,"k":2}})", R"({"v":{"k":2},"w":0})"},
        ValueCase{"numbers", R"([9223372036854775807,-9223372036854775808,0.5,1e300])",
                  R"([9223372036854775807,-9223372036854775808,0.5,1e+300])"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  LoopbackServer::Handler handler;
  std::string path;
  std::chrono::milliseconds deadline;
  std::string expected;  // exact text, or empty for a text of the HTTP layer or the JSON reader
};

class RejectsWith : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RejectsWith, TheTextForTheFailure) {
  const FailureCase& c = GetParam();
  LoopbackServer server(c.handler);
  const CommandOutcome outcome = fetch(server.url(c.path), c.deadline);
  // An empty expected text means the exact wording is not pinned; the text only has to be none of
  // the fixed codes.
  if (c.expected.empty()) {
    EXPECT_TRUE(isLayerText(outcome));
  } else {
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.valueOrError, json(c.expected));
  }
}

// A status failure is decided from the head alone, so HTTP_404 arrives even though the body never
// does. A 302 without Location is reported as its status, a 204 has no body to parse, and eleven
// redirects go past the limit that /r/10 in the next test stays within.
INSTANTIATE_TEST_SUITE_P(
    HttpGetJson, RejectsWith,
    ::testing::Values(
        // The body never completes: reading it would run into the deadline instead.
        FailureCase{"status404BodyUnread", headThenStall(404), "/", kAnswering, "HTTP_404"},
        FailureCase{"status500BodyUnread", headThenStall(500), "/", kAnswering, "HTTP_500"},
        FailureCase{"status302WithoutLocation", answering(302, "{}"), "/", kAnswering, "HTTP_302"},
        FailureCase{"status204IsNoJson", answering(204, ""), "/", kAnswering, ""},
        FailureCase{"bodyNotJson", answering(200, "<html></html>"), "/", kAnswering, ""},
        FailureCase{"silentServer",
                    [](Connection& c) {
                      // The server reads the request and never answers, so nothing arrives before
                      // the short deadline and the failure is classified as NETWORK_TIMEOUT.
                      c.readHead();
                      c.stall();
                    },
                    "/", kShort, "NETWORK_TIMEOUT"},
        // A deadline that strikes while the body is read is not classified.
        FailureCase{"stalledBody", headThenStall(200), "/", kShort, ""},
        FailureCase{"closedWithoutAnswer", [](Connection& c) { c.readHead(); }, "/", kAnswering,
                    ""},
        FailureCase{"elevenRedirects", redirectChain(), "/r/11", kAnswering, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpGetJson, FollowsTenRedirects) {
  LoopbackServer server(redirectChain());
  const CommandOutcome outcome = fetch(server.url("/r/10"));
  ASSERT_TRUE(outcome.ok) << outcome.valueOrError;
  EXPECT_EQ(outcome.valueOrError, json({{"arrived", true}}));
  // Eleven connections means one per hop: ten redirects plus the final answer.
  EXPECT_EQ(server.acceptedConnections(), 11);
}

TEST(HttpGetJson, SendsOnlyTheAcceptHeader) {
  LoopbackServer server(answering(200, "{}"));
  ASSERT_TRUE(fetch(server.url("/doc.json?x=1")).ok);
  ASSERT_EQ(server.requestHeads().size(), 1u);
  // The head holds only the request line with its path and query, a Host line with the port, and
  // Accept.
  EXPECT_EQ(server.requestHeads()[0], "GET /doc.json?x=1 HTTP/1.1\r\nHost: 127.0.0.1:" +
                                          std::to_string(server.port()) + "\r\nAccept: */*");
}

TEST(HttpGetJson, ConnectionFailuresAreNetworkErrors) {
  // Connecting to a port that refuses the connection maps to NETWORK_ERROR.
  testing::RefusingPort refusing;
  EXPECT_EQ(fetch("http://127.0.0.1:" + std::to_string(refusing.port()) + "/").valueOrError,
            json("NETWORK_ERROR"));

  // A TLS handshake against a server that speaks plain HTTP.
  LoopbackServer plain([](Connection& c) {
    c.readSome();
    c.send(httpResponse(400, "plain"));
  });
  // The https address points at the same plain HTTP server, so the TLS handshake fails.
  EXPECT_EQ(fetch(plain.url("/", "https")).valueOrError, json("NETWORK_ERROR"));
}

TEST(HttpGetJson, RefusesAddressesThatAreNotAbsoluteHttp) {
  LoopbackServer server(answering(200, "{}"));
  const std::string ftp = server.url("/doc.json", "ftp");
  LoopbackServer redirecting(answering(302, "", "Location: " + ftp + "\r\n"));
  for (const std::string& address :
       {std::string("/doc.json"), std::string("doc.json"), std::string(""), ftp,
        server.url("/doc.json", "file"), redirecting.url("/")}) {
    EXPECT_TRUE(isLayerText(fetch(address))) << address;
  }
  // None of these addresses reaches the server: relative, empty, ftp and file addresses are
  // refused before connecting, and the redirect to ftp is refused instead of followed.
  EXPECT_EQ(server.acceptedConnections(), 0);
}

// Answers should stay small and plain: a release manifest is a few kilobytes.
std::string nested(size_t depth) {
  // nested(3) is "[[[]]]", an array three levels deep.
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(HttpGetJson, RefusesAnswersNestedDeeperThanTheLimit) {
  LoopbackServer server([](Connection& c) {
    const std::string path = requestPath(c.readHead());
    // The depth comes from the path, so /256 sends 256 nested arrays.
    c.send(httpResponse(200, nested(std::stoul(path.substr(1)))));
  });
  EXPECT_TRUE(fetch(server.url("/256")).ok);
  // 256 levels pass, while 257 fails with a fixed text, and so does 60000, far past the limit.
  for (const char* depth : {"/257", "/60000"}) {
    const CommandOutcome outcome = fetch(server.url(depth));
    EXPECT_EQ(outcome.valueOrError, json("JSON nested more than 256 levels deep")) << depth;
  }
}

TEST(HttpGetJson, RefusesBodiesOverTheSizeCap) {
  // Two quote characters plus kMaxBodyBytes-2 letters make a body of exactly kMaxBodyBytes, which
  // must still be accepted.
  const std::string atCap = "\"" + std::string(kMaxBodyBytes - 2, 'a') + "\"";
  LoopbackServer server([&atCap](Connection& c) {
    const std::string path = requestPath(c.readHead());
    if (path == "/at-cap") {
      c.send(httpResponse(200, atCap));
    } else if (path == "/blanks") {  // no length given: the cap strikes while reading
      c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
      // One byte over the cap with no Content-Length, so only the amount actually read can trip
      // the cap.
      c.send(std::string(kMaxBodyBytes + 1, ' '));
    } else {  // announced too long: refused before any of it is read
      // The announced length exceeds the cap and stall holds back the rest, so RESPONSE_TOO_LARGE
      // can only come from the header.
      c.send("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n[");
      c.stall();
    }
  });
  EXPECT_TRUE(fetch(server.url("/at-cap")).ok);
  for (const char* path : {"/blanks", "/announced"})
    EXPECT_EQ(fetch(server.url(path)).valueOrError, json("RESPONSE_TOO_LARGE")) << path;
}

TEST(HttpGetJson, BrokenHeadsGetPlainTexts) {
  const struct {
    const char* name;
    std::string answer;
    const char* text;
  } cases[] = {
      {"status line only", "HTTP/1.1 200 OK\r\n",
       "the response ended before its head was complete"},
      {"huge header", "HTTP/1.1 200 OK\r\nX-Big: " + std::string(1 << 20, 'x') + "\r\n\r\n{}",
       "the response head is too large"},
  };
  // A head with no blank line ending it, and a header of 1 << 20 bytes, each get a plain sentence
  // rather than a code.
  for (const auto& item : cases) {
    LoopbackServer server([&item](Connection& c) {
      c.readHead();
      c.send(item.answer);
    });
    EXPECT_EQ(fetch(server.url("/")).valueOrError, json(item.text)) << item.name;
  }
}

}  // namespace
}  // namespace quorvel::host
