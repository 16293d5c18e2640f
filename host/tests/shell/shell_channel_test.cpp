// The command channel against hostile messages and answers: deep nesting in either direction.
#include "modules_fixture.hpp"

namespace quorvel::shell::testing {
namespace {

// [[[...]]] `depth` levels deep, built without recursion.
nlohmann::json nestedList(size_t depth) {
  // Starts from an empty array as level one and wraps it once per extra level, so depth 3 gives
  // [[[]]], while depth 0 and 1 both give [].
  nlohmann::json value = nlohmann::json::array();
  for (size_t level = 1; level < depth; ++level) value = nlohmann::json::array({std::move(value)});
  return value;
}

class ChannelTest : public ModulesTest {
 protected:
  void SetUp() override {
    ModulesTest::SetUp();
    // "nested" answers a list as deep as asked, as a hostile server's JSON would come back.
    channel_ = std::make_unique<CommandChannel>(
        std::vector<Module>{}, [](std::string_view) { return std::nullopt; },
        [](const std::string& command, const nlohmann::json& args, Reply reply) {
          // Only "nested" is handled; for any other command it returns false without replying, and
          // it returns true once it has replied.
          if (command != "nested") return false;
          // The answer is built in full here, so the depth limit must catch it on the way back,
          // not on the way in.
          reply(true, nestedList(args.at("depth").get<size_t>()));
          return true;
        },
        env_, kToken);
  }
};

// 256 levels is the limit itself and still passes; 257 is one over; 60'000 is far past it and must
// get the same message.
TEST_F(ChannelTest, AnswersNestedDeeperThanTheLimitAreRefusedBeforeTheyAreCopied) {
  EXPECT_EQ(call("nested", {{"depth", 256}}), ok(nestedList(256)));
  for (const size_t depth : {257, 60'000})
    EXPECT_EQ(call("nested", {{"depth", depth}}), error("JSON nested more than 256 levels deep"))
        << depth;
}

TEST_F(ChannelTest, MessagesNestedDeeperThanTheLimitAreRefused) {
  for (const size_t depth : {257, 60'000}) {
    // Sends raw text, so the depth reaches the channel unparsed: depth 257 gives 257 '[' followed
    // by 257 ']'.
    const std::string args = std::string(depth, '[') + std::string(depth, ']');
    std::optional<nlohmann::json> answer;
    channel_->handle("quorvel://localhost/index.html",
                     R"({"command":"nested","token":"0123abcd","args":)" + args + "}",
                     [&answer](std::string text) { answer = nlohmann::json::parse(text); });
    EXPECT_EQ(answer, error("JSON nested more than 256 levels deep")) << depth;
  }
}

TEST_F(ChannelTest, OnlyMessagesSignedByTheBridgeAreServed) {
  const nlohmann::json refused = error("Command nested not allowed by ACL");
  // The cases are a missing token, an empty one, a last character changed, one character too many,
  // a number, and an object that holds the right token.
  const nlohmann::json tokens[] = {nullptr, "", "0123abcc", "0123abcd0", 1234, {{"t", kToken}}};
  for (const nlohmann::json& token : tokens) {
    nlohmann::json message = {{"command", "nested"}, {"args", {{"depth", 1}}}};
    // A null entry means the message carries no "token" field at all.
    if (!token.is_null()) message["token"] = token;
    std::optional<nlohmann::json> answer;
    channel_->handle("quorvel://localhost/index.html", message.dump(),
                     [&answer](std::string text) { answer = nlohmann::json::parse(text); });
    EXPECT_EQ(answer, refused) << token;
  }
  // As a control, the same command signed by `call` is served; depth 1 answers [].
  EXPECT_EQ(call("nested", {{"depth", 1}}), ok(nlohmann::json::array()));
}

// A token is 64 lowercase hex characters, and two calls in a row give different tokens.
TEST(BridgeToken, EachWindowGetsAFreshSecret) {
  const std::string first = newBridgeToken();
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(first, newBridgeToken());
}

}  // namespace
}  // namespace quorvel::shell::testing
