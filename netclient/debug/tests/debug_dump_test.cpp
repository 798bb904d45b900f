/*
 * Checks the text the debug dump makes of a record, then the request filter that writes such dumps
 * to the log. The Dump records exist only to put one of each kind of member through the dump: base
 * value, list, bytes, map, nested record, null pointer and secrets. The filter is tried in a real
 * service client's chain, with a last filter that answers at once, and then alone with a context
 * that lacks its request type. A log capture is in place before each call, and the tests compare
 * whole messages, so a change in spacing or order fails them.
 */
#include "netclient/debug/base_debug_filter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_service.h"
#include "netclient/debug/filter_debug.h"

namespace {

namespace N = Corvel::Client::Network;

struct DumpInner {
  int32_t a = 0;
  std::string b;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.DumpInner"));
    v.Member(rt::Field("a", &DumpInner::a).Key(0));
    v.Member(rt::Field("b", &DumpInner::b).Key(1));
  }
};

// The default 7 is not touched by the test, so the leading 7 in the expected dump shows that base
// members come before the derived ones.
struct DumpBase {
  int32_t baseValue = 7;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.DumpBase"));
    v.Member(rt::Field("baseValue", &DumpBase::baseValue).Key(0));
  }
};

// Members that should leave no trace in the dump (bytes, empty and the keyless notOnTheWire) sit
// among those that should.
struct DumpOuter : DumpBase {
  bool flag = true;
  std::vector<int32_t> list;
  std::vector<uint8_t> bytes;
  std::vector<int32_t> empty;
  std::map<std::string, int32_t> dict;
  DumpInner nested;
  std::shared_ptr<DumpInner> absent;
  std::string password;
  // Masked without a marker on its field, unlike password, which is an ordinary string and carries
  // the marker in Describe.
  Corvel::Wire::SecretText card;
  int32_t notOnTheWire = 99;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.DumpOuter").Base<DumpBase>());
    v.Member(rt::Field("flag", &DumpOuter::flag).Key(1));
    v.Member(rt::Field("list", &DumpOuter::list).Key(2));
    v.Member(rt::Field("bytes", &DumpOuter::bytes).Key(3));
    v.Member(rt::Field("empty", &DumpOuter::empty).Key(4));
    v.Member(rt::Field("dict", &DumpOuter::dict).Key(5));
    v.Member(rt::Field("nested", &DumpOuter::nested).Key(6));
    v.Member(rt::Field("absent", &DumpOuter::absent).Key(7));
    v.Member(rt::Field("password", &DumpOuter::password).Key(8).Marker("secret"));
    v.Member(rt::Field("card", &DumpOuter::card).Key(9));
    // Has no key, and so its 99 must not appear in the dump.
    v.Member(rt::Field("notOnTheWire", &DumpOuter::notOnTheWire));
  }
};

TEST(DebugDumpTest, RecordsDumpTheirValuesInMemberOrderWithSecretsMasked) {
  DumpOuter outer;
  outer.list = {4, 5, 6};
  outer.bytes = {1, 2, 3};
  outer.dict = {{"x", 1}};
  outer.nested = {3, "three"};
  outer.password = "hunter2";
  outer.card = std::string("4111111111111111");
  std::string text;
  N::Base_Debug_Filter::AppendObj(text, outer);
  // The byte vector and the empty list add nothing at all, while the null pointer still shows as
  // an empty pair of DumpInner tags. Both secrets become six asterisks although they are 7 and 16
  // characters long, so the mask does not give away a length.
  EXPECT_EQ(text,
            "7, True, [IList],(i:0,4) ,(i:1,5) ,(i:2,6) [~IList] [Dict],(k:x,v:1) [~Dict] "
            "[DumpInner]3, three, [~DumpInner] [DumpInner][~DumpInner] ******, ******, ");
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  // Looks for the first four digits only, so a card number shown in part would fail too.
  EXPECT_EQ(text.find("4111"), std::string::npos);
}

// A filter at the end of the chain that answers without sending.
class Answering final : public Corvel::Wire::IClientFilter {
 public:
  // Leaves Next unnamed and never calls it, which ends the chain here: nothing reaches a network
  // and the task is complete when it is returned.
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next) override {
    paths.push_back(context.MethodPath);
    Corvel::Wire::ResponseContext answer;
    // The client decodes this body into the call's result, so it has to be a real serialized
    // response for the result to be non-null.
    answer.ResponseBody = eng::MessagePackSerializer::Serialize(Corvel::Shared::Base_Response{});
    return eng::task::Task<Corvel::Wire::ResponseContext>::FromResult(std::move(answer));
  }
  std::vector<std::string> paths;
};

// The request filter on a real service client: the call's path and its arguments' dump in the
// send colour, with the secret argument masked; the call goes on unchanged.
TEST(DebugDumpTest, TheRequestFilterLogsThePathAndTheArgumentsWithSecretsMaskedAndPassesTheCallOn) {
  eng::LogCapture log;
  auto answering = std::make_shared<Answering>();
  Corvel::Wire::ClientOptions options;
  // Filters run in list order, so the debug filter must stand before the answering one; behind it,
  // it would never be reached.
  options.Filters = {std::make_shared<N::Filter_Debug_Request>(eng::Color(1, 0, 0, 1)), answering};
  Corvel::Shared::AccountServiceClient account(options,
                                               eng::MessagePackSerializerOptions::Default());
  // The call is kept as a function so that it is made inside the loop, after the log has been
  // cleared for its case.
  struct Case {
    std::function<eng::task::Task<rt::Ref<Corvel::Shared::Base_Response>>()> call;
    const char* logged;
  };
  // Red (1, 0, 0) is written as #ff0000. Calls with several arguments are wrapped in ArgumentTuple
  // tags, while CheckEmail's single argument is dumped bare; an enum shows its name, here EMAIL.
  const std::vector<Case> cases = {
      {[&] {
         return account.CheckAuthCode(Corvel::Shared::LOGIN_PLATFORM_TYPE::EMAIL,
                                      Corvel::Wire::SecretText(std::string("731946")));
       },
       "<color=#ff0000>#Send IAccountService/CheckAuthCode\n[ArgumentTuple]EMAIL, ******, "
       "[~ArgumentTuple] </color>"},
      {[&] { return account.CheckEmail(rt::NStr("a@b.example")); },
       "<color=#ff0000>#Send IAccountService/CheckEmail\na@b.example, </color>"},
      {[&] { return account.AcceptTOUNPP(3, 4); },
       "<color=#ff0000>#Send IAccountService/AcceptTOUNPP\n[ArgumentTuple]3, 4, "
       "[~ArgumentTuple] </color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    log.Clear();
    auto task = c.call();
    // No frame driver is needed, because no filter in this chain waits for anything.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NE(task.GetResult(), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    // As the log writes it: one line, its new line escaped.
    EXPECT_EQ(log.Entries()[0].message, eng::Log::OneLine(c.logged));
    EXPECT_EQ(log.Entries()[0].message.find("731946"), std::string::npos);
  }
  // The answering filter lives across the whole loop, so its list holds the three calls in case
  // order and proves that each one was passed on once.
  EXPECT_EQ(answering->paths,
            (std::vector<std::string>{"IAccountService/CheckAuthCode", "IAccountService/CheckEmail",
                                      "IAccountService/AcceptTOUNPP"}));
}

// A context built without its request type shows the body's size only, never its bytes.
TEST(DebugDumpTest, ARequestOfUnknownTypeShowsOnlyItsSize) {
  eng::LogCapture log;
  N::Filter_Debug_Request filter(eng::Color(1, 0, 0, 1));
  Corvel::Wire::RequestContext context;
  context.MethodPath = "IAccountService/Signin";
  // Nine bytes in all, two numbers and seven letters, which is the count the log line must give.
  context.RequestBody = {0x91, 0xA7, 'h', 'u', 'n', 't', 'e', 'r', '2'};
  int sent = 0;
  // The lambda plays the rest of the chain: it counts its calls and checks that the path arrives
  // unchanged.
  auto task = filter.SendAsync(context, [&](Corvel::Wire::RequestContext inner) {
    ++sent;
    EXPECT_EQ(inner.MethodPath, "IAccountService/Signin");
    return eng::task::Task<Corvel::Wire::ResponseContext>::FromResult(
        Corvel::Wire::ResponseContext{});
  });
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(sent, 1);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message,
            eng::Log::OneLine("<color=#ff0000>#Send IAccountService/Signin\n(9 bytes)</color>"));
}

}  // namespace
