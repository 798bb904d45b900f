// Card data, payment nonces, passwords and auth codes travel in the clear only inside the request
// body: as text they are a mask, and no log line, failure text or dump shows them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/grpc_channel.h"
#include "engine/runtime/format.h"
#include "net/protocol/account_service.h"
#include "net/protocol/cash_service.h"
#include "net/wire/argument_tuple.h"
#include "net/wire/rpc_exception.h"
#include "net/wire/secret_text.h"
#include "testing/hex_bytes.h"
#include "testing/servers/loopback_rpc_server.h"

namespace {

namespace S = Corvel::Shared;
using Corvel::Wire::SecretText;
using testing_support::Hex;
using testing_support::LoopbackRpcServer;
using testing_support::RpcReply;
using testing_support::RpcRequest;

// The search is for plain substrings, so the short entries need care: a harmless number such as
// 17375 in a log line would count as "737". Other values used in these tests must not contain any
// of these texts.
const char* const kSecrets[] = {"4111111111111111", "12/30",       "737",
                                "tok_saved_card_9", "nonce-7f3a9", "old-pass-word",
                                "new-pass-word",    "auth-8841"};

// Finds a secret only when it stands there unchanged; a text that held it encoded or split up
// would pass.
bool ContainsAnySecret(const std::string& text) {
  for (const char* secret : kSecrets) {
    if (text.find(secret) != std::string::npos) return true;
  }
  return false;
}

// Compares the bytes with those of an ordinary string of the same content, so the receiver cannot
// tell that the sender used SecretText. The way back has to restore the full value, not the mask.
TEST(SecretTextTest, IsAStringOnTheWireAndAMaskAsText) {
  const SecretText card("4111111111111111");
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(card)),
            Hex(eng::MessagePackSerializer::Serialize(rt::NStr("4111111111111111"))));
  // A default-made secret and one made from a null string both become the single nil byte C0, and
  // reading C0 gives a null secret again.
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(SecretText())), "C0");
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(SecretText(rt::NStr()))), "C0");
  const auto back = eng::MessagePackSerializer::Deserialize<SecretText>(
      eng::MessagePackSerializer::Serialize(card));
  EXPECT_EQ(back.Reveal(), "4111111111111111");
  EXPECT_TRUE(
      eng::MessagePackSerializer::Deserialize<SecretText>(std::vector<uint8_t>{0xC0}).IsNull());

  EXPECT_EQ(card.ToString(), SecretText::kMask);
  // The mask has six stars for the 16-digit card number and for the 3-digit code alike, so not
  // even the length of a value shows.
  EXPECT_EQ(rt::Format("card {0} cvv {1}", card, SecretText("737")), "card ****** cvv ******");
  EXPECT_EQ(SecretText().ToString(), SecretText::kMask);  // absent or not, the same mask
}

// Follows one value through its owners: "old-pass-word" goes from source to target by move
// construction, then to other by move assignment. After each step the giver must be null and must
// reveal an empty text.
TEST(SecretTextTest, MovingOrClearingLeavesNoCopyBehind) {
  SecretText source("old-pass-word");
  SecretText target(std::move(source));
  EXPECT_TRUE(source.IsNull());  // NOLINT(bugprone-use-after-move): the wipe is the point
  EXPECT_TRUE(source.Reveal().empty());
  EXPECT_EQ(target.Reveal(), "old-pass-word");
  SecretText other("new-pass-word");
  // other already holds "new-pass-word" here, so this also covers replacing an earlier value.
  other = std::move(target);
  EXPECT_TRUE(target.IsNull());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(other.Reveal(), "old-pass-word");
  other.Clear();
  EXPECT_TRUE(other.IsNull());
  EXPECT_TRUE(other.Reveal().empty());
  SecretText self("737");
  auto& alias = self;
  // alias is an lvalue, so this is a copy assignment from the object to itself. An assignment that
  // wiped its old value before reading the new one would lose "737" here.
  self = alias;  // a self-assignment keeps the value
  EXPECT_EQ(self.Reveal(), "737");
}

// Every element of an argument array as text, as a dump of the request would show it.
template <class... Ts>
std::string ArgumentText(const Corvel::Wire::ArgumentTuple<Ts...>& arguments) {
  std::string text;
  // The fold over the comma operator runs from left to right, so the text follows the order of the
  // arguments. Each item adds its own ", ", which is why the expected text below ends with one.
  std::apply([&](const auto&... items) { ((text += rt::Format("{0}, ", items)), ...); },
             arguments.items);
  return text;
}

TEST(SecretTextTest, ArgumentDumpsShowTheMaskInPlaceOfCardDataAndPasswords) {
  // What gets masked depends on the element type alone: the four texts declared as SecretText turn
  // into stars, while the enum, the integers and the bool stay readable.
  const Corvel::Wire::ArgumentTuple<S::PURCHASE_TYPE, SecretText, SecretText, SecretText,
                                    SecretText, int32_t, int32_t, bool>
      card(S::PURCHASE_TYPE::CARD, "4111111111111111", "12/30", "737", "tok_saved_card_9", 42, 0,
           true);
  EXPECT_EQ(ArgumentText(card), "CARD, ******, ******, ******, ******, 42, 0, True, ");
  const Corvel::Wire::ArgumentTuple<rt::NStr, rt::NStr, rt::NStr, SecretText, SecretText> password(
      "dev", "a@b.c", "v-1", "old-pass-word", "new-pass-word");
  EXPECT_FALSE(ContainsAnySecret(ArgumentText(password)));
  // The address must still be there; without this check an empty dump would pass the line above.
  EXPECT_NE(ArgumentText(password).find("a@b.c"), std::string::npos);
}

// Members of answers that hold credentials carry the "secret" mark, which dumps honour.
template <class T>
std::vector<std::string> SecretMembers() {
  std::vector<std::string> names;
  // Walks the members of the bases too, base first, so a marked member that a record inherits is
  // also listed.
  rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&](const auto& m) {
    if (m.HasMarker("secret")) names.emplace_back(m.Name());
  });
  return names;
}

TEST(SecretTextTest, CredentialMembersOfAnswersAreMarked) {
  // The whole list is compared, so the test fails when a mark is lost and also when another member
  // gains one.
  EXPECT_EQ(SecretMembers<S::Response_Login>(), std::vector<std::string>{"sessionKey"});
  EXPECT_EQ(SecretMembers<S::Ready_Purchase>(), std::vector<std::string>{"token"});
  EXPECT_TRUE(SecretMembers<S::Verify_Email>().empty());
}

class SecretsOverLoopbackTest : public ::testing::Test {
 protected:
  // Drives the channel by hand and returns false once five seconds have passed, so a lost answer
  // fails the test instead of hanging it.
  template <class T>
  bool PollUntilDone(const eng::task::Task<T>& task) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.IsCompleted()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      channel->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  Corvel::Wire::ClientOptions Options() {
    Corvel::Wire::ClientOptions options;
    options.Invoker = channel;
    return options;
  }

  // Must stay above channel, whose initializer asks the server for its target. Members are
  // destroyed in reverse, so the channel also goes before the server does.
  LoopbackRpcServer server;
  std::shared_ptr<eng::GrpcChannel> channel =
      std::make_shared<eng::GrpcChannel>(eng::GrpcChannelOptions{server.Target(), true, {}});
};

TEST_F(SecretsOverLoopbackTest, NoSecretReachesALogLineOrAFailureText) {
  // The server refuses every call, echoing nothing of the request.
  server.SetDefaultHandler([](const RpcRequest&) {
    return RpcReply{
        static_cast<int>(eng::RpcStatusCode::Internal), "payment declined", {}, 0, false};
  });
  // Starts capturing before the clients are made, so that lines logged while they are built or
  // used are searched as well.
  eng::LogCapture log;
  S::CashServiceClient cash(Options(), eng::MessagePackSerializerOptions::Default());
  S::AccountServiceClient account(Options(), eng::MessagePackSerializerOptions::Default());
  std::vector<std::string> failures;
  // An ASSERT inside this lambda leaves only the lambda, not the test. A call that times out or
  // does not fault therefore adds no entry to failures, and the size check after the five calls
  // stops the test.
  auto expect_refused = [&](auto task) {
    ASSERT_TRUE(PollUntilDone(task));
    ASSERT_TRUE(task.IsFaulted());
    try {
      (void)task.GetResult();
    } catch (const Corvel::Wire::RpcException& failure) {
      failures.emplace_back(failure.what());
      eng::Log::Exception(failure);  // as the call layer logs a failed call
    }
  };
  expect_refused(cash.CardPurchase(S::PURCHASE_TYPE::CARD, "4111111111111111", "12/30", "737",
                                   "tok_saved_card_9", 42, 0, true));
  expect_refused(
      cash.PaymentPurchase(S::PURCHASE_TYPE::VENMO, "nonce-7f3a9", "{}", "94105", 42, 0));
  expect_refused(
      account.EmailPasswordChange("dev", "a@b.c", "v-1", "old-pass-word", "new-pass-word"));
  expect_refused(account.Verify_Email("dev", "a@b.c", "auth-8841"));
  expect_refused(account.Signup("dev", S::LOGIN_PLATFORM_TYPE::EMAIL, "a@b.c", "", "auth-8841",
                                "Nick", 0, nullptr, nullptr, "", 0));

  // Without the exact count, a call that gave no failure text would leave nothing to search and
  // the loop would still pass.
  ASSERT_EQ(failures.size(), 5u);
  for (const auto& text : failures) EXPECT_FALSE(ContainsAnySecret(text)) << text;
  ASSERT_FALSE(log.Entries().empty());
  for (const auto& entry : log.Entries())
    EXPECT_FALSE(ContainsAnySecret(entry.message)) << entry.message;

  // The values themselves did travel, inside the request bodies only.
  auto requests = server.Requests();
  // Each call was driven to its end before the next began, so the requests stand in call order and
  // the first is the card purchase.
  ASSERT_EQ(requests.size(), 5u);
  // MessagePack stores the characters of a string as they are, so a plain search in the body bytes
  // finds them.
  const std::string card_body(requests[0].body.begin(), requests[0].body.end());
  EXPECT_NE(card_body.find("4111111111111111"), std::string::npos);
  EXPECT_NE(card_body.find("tok_saved_card_9"), std::string::npos);
}

}  // namespace
