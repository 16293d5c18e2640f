/*
 * Tests dispatchCommand and startHttpGetJson, which accept http_get_json and deliver its reply
 * later on the GLib main loop rather than during the call. Replies gives out one callback per call
 * slot and records each reply's ok flag, its value and the thread it arrived on. The test thread
 * drives the default main context, so queued replies run there. The checks cover exact command
 * name matching, argument errors, a successful fetch, and two fetches running at the same time.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "http/dispatcher.hpp"
#include "http/dispatcher_http_get_json.hpp"
#include "http_test_server.hpp"

namespace quorvel::host {
namespace {

using nlohmann::json;
using testing::Connection;
using testing::httpResponse;
using testing::LoopbackServer;

// What one reply received, and on which thread.
struct Reply {
  bool ok = false;
  json value;
  std::thread::id thread;
};

// Collects replies; the test's thread plays the GTK main loop by iterating the default context.
class Replies {
 public:
  CommandReply collector(size_t slot) {
    // Growing the vector here lets operator[] be used straight after collector. The callback
    // captures this, so Replies must outlive every pending reply.
    if (got_.size() <= slot) got_.resize(slot + 1);
    return [this, slot](bool ok, const json& value) {
      // A slot filled twice is a failure, because each call must reply exactly once.
      EXPECT_FALSE(got_[slot].has_value()) << "a second reply for call " << slot;
      got_[slot] = Reply{ok, value, std::this_thread::get_id()};
    };
  }
  void waitForAll() {
    auto settled = [this] {
      for (const auto& reply : got_) {
        if (!reply) return false;
      }
      return true;
    };
    while (!settled()) g_main_context_iteration(nullptr, TRUE);
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
  void drainPending() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
  const std::optional<Reply>& operator[](size_t slot) const { return got_[slot]; }

 private:
  std::vector<std::optional<Reply>> got_;
};

TEST(Dispatcher, DeclinesEveryOtherCommandName) {
  Replies replies;
  for (const char* name : {"HTTP_GET_JSON", "http_get_json ", " http_get_json", "http_get_jso", "",
                           "plugin:window|set_title"}) {
    // Name matching is exact, so a different case, a leading or trailing space, a truncated name
    // and the empty name are all declined. A declined call must never reply, which drainPending
    // then confirms.
    EXPECT_FALSE(dispatchCommand(name, json{{"url", "http://127.0.0.1:1/"}}, replies.collector(0)))
        << '"' << name << '"';
  }
  replies.drainPending();
  EXPECT_FALSE(replies[0].has_value());
}

TEST(Dispatcher, RejectsUndecodableArgumentsOnTheMainLoop) {
  struct Case {
    json args;
    std::string expected;
  };
  // The error text is this prefix followed by either a missing-key message or the JSON library's
  // message; a key named URL in upper case does not count as url.
  const std::string prefix = "invalid args `url` for command `http_get_json`: ";
  const Case cases[] = {
      {json::object(), prefix + "command http_get_json missing required key url"},
      {json{{"URL", "http://127.0.0.1/"}},
       prefix + "command http_get_json missing required key url"},
      {json{{"url", 5}},
       prefix + "[json.exception.type_error.302] type must be string, but is number"},
      {json{{"url", nullptr}},
       prefix + "[json.exception.type_error.302] type must be string, but is null"},
  };
  Replies replies;
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(dispatchCommand("http_get_json", cases[i].args, replies.collector(i)));
    // Even errors found immediately in the arguments arrive only on a later iteration of the main
    // loop.
    EXPECT_FALSE(replies[i].has_value()) << "replied before dispatch returned";
  }
  replies.waitForAll();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(replies[i]->ok);
    EXPECT_EQ(replies[i]->value, json(cases[i].expected));
    // Replies arrive on the thread that iterates the main context, which here is the test's own
    // thread.
    EXPECT_EQ(replies[i]->thread, std::this_thread::get_id());
  }
}

TEST(Dispatcher, AnswersAFetchOnTheMainLoop) {
  LoopbackServer server([](Connection& c) {
    c.readHead();
    c.send(httpResponse(200, R"({"version":"0.2.0"})"));
  });
  Replies replies;
  ASSERT_TRUE(dispatchCommand("http_get_json", json{{"url", server.url("/latest.json")}},
                              replies.collector(0)));
  EXPECT_FALSE(replies[0].has_value());
  replies.waitForAll();
  EXPECT_TRUE(replies[0]->ok);
  EXPECT_EQ(replies[0]->value, json({{"version", "0.2.0"}}));
  EXPECT_EQ(replies[0]->thread, std::this_thread::get_id());
}

TEST(Dispatcher, ConcurrentCallsDoNotWaitForEachOther) {
  // Neither request is answered before both have arrived: calls run one after the other would
  // leave the first one hanging until its deadline.
  LoopbackServer server([&server](Connection& c) {
    const std::string head = c.readHead();
    // Each handler holds back its answer until the server has accepted two connections; if that
    // wait fails, it returns without answering.
    if (!server.waitForConnections(2)) return;
    c.send(httpResponse(200, json(testing::requestPath(head)).dump()));
  });
  Replies replies;
  using namespace std::chrono_literals;
  startHttpGetJson(json{{"url", server.url("/first")}}, 5s, processEnvironment(),
                   replies.collector(0));
  startHttpGetJson(json{{"url", server.url("/second")}}, 5s, processEnvironment(),
                   replies.collector(1));
  replies.waitForAll();
  EXPECT_EQ(replies[0]->value, json("/first"));
  EXPECT_EQ(replies[1]->value, json("/second"));
}

}  // namespace
}  // namespace quorvel::host
