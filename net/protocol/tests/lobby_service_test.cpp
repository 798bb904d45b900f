// Every lobby operation sent to the loopback game server, in the interface's order: its path and
// its argument array, against bytes built with msgpack-cxx's own packer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/grpc_channel.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/lobby_service_core.h"
#include "net/protocol/tests/lobby_service_calls.h"
#include "net/protocol/tests/loopback_calls.h"
#include "net/protocol/tests/wire_bytes.h"
#include "net/wire/argument_tuple.h"
#include "net/wire/build_type.h"
#include "net/wire/client_factory_provider.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wire/generated_formatter_resolver.h"
#include "testing/hex_bytes.h"
#include "testing/servers/loopback_rpc_server.h"

namespace {

using namespace lobby_service_calls;
namespace S = Corvel::Shared;
using protocol_test::Pending;
using protocol_test::Started;
using protocol_test::WireBytes;
using testing_support::Hex;
using testing_support::RpcReply;
using testing_support::RpcRequest;

// The tests here share one pattern: a call is started on this client, the loopback server records
// or answers it, and the test then compares the request or the result. GoogleTest builds a new
// fixture for each test, so a client changed by one test does not reach the next.
class LobbyOverLoopbackTest : public protocol_test::LoopbackCallTest {
 protected:
  S::LobbyServiceClient lobby{Options(), eng::MessagePackSerializerOptions::Default()};
};

TEST_F(LobbyOverLoopbackTest, EveryOperationSendsItsPathAndArguments) {
  std::vector<Call> calls = FirstCalls();
  // The temporary vector lives until the loop ends, so its entries can be moved out instead of
  // copied.
  for (Call& call : SecondCalls()) calls.push_back(std::move(call));
  // The sum of both tables: 64 from FirstCalls and 63 from SecondCalls. An operation left out of
  // the tables would otherwise go unnoticed, since the loop tests just what it is given.
  ASSERT_EQ(std::size(calls), 127u);
  int refused = 0;
  for (const auto& call : calls) {
    SCOPED_TRACE(call.method);
    // The server's count grows over the whole loop, so the refusal check compares against the
    // count just before this call, not against zero.
    const std::size_t before = server.RequestCount();
    if (call.test_operation && Corvel::Wire::kLiveBuild) {
      // A Live build fails the call at once and sends nothing.
      const Pending done = call.send(lobby);
      // The refusal is kept in the call and thrown when its outcome is asked for. Sending sits
      // outside the expectation, so an exception thrown by send itself would fail the test.
      EXPECT_THROW(done(), rt::InvalidOperationException);
      EXPECT_EQ(server.RequestCount(), before);
      ++refused;
      continue;
    }
    // The call is handed over as a lambda, so that ExpectSent starts it itself.
    ExpectSent(
        call.method, [&] { return call.send(lobby); }, call.expected);
  }
  // Checks the flags in the tables: a Live build must have met exactly six entries marked as test
  // operations, the same number as the cases in the test of both forms further down.
  EXPECT_EQ(refused, Corvel::Wire::kLiveBuild ? 6 : 0);
}

TEST_F(LobbyOverLoopbackTest, TestOperationsOfALiveBuildFailWithTheirPathAndSendNothing) {
  // GTEST_SKIP returns from the test body, so nothing below runs in the other builds.
  if (!Corvel::Wire::kLiveBuild) GTEST_SKIP() << "a Development or QA build sends them";
  auto refused = lobby.CheatClearMatchDatabase("ops-key");
  // There is no polling before this check: the call has to be faulted by the time it is returned.
  ASSERT_TRUE(refused.IsFaulted());
  try {
    (void)refused.GetResult();
    FAIL() << "the test operation was not refused";
  } catch (const rt::InvalidOperationException& e) {
    // The message names the operation without the leading slash that the request path has.
    EXPECT_EQ(std::string(e.what()),
              "ILobbyService/CheatClearMatchDatabase is a test operation, which a Live build does "
              "not send.");
  }
  EXPECT_TRUE(lobby.Cheat_ResetAdRefund().IsFaulted());
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Whichever environment this binary was built for, both forms of a test operation are checked:
// the Development and QA form sends its path and argument, the Live form refuses before a
// request is built and sends nothing.
TEST_F(LobbyOverLoopbackTest, TestOperationsSendOnlyInDevelopmentAndQaForms) {
  namespace detail = S::lobby_service_detail;
  const auto& core = *lobby.Core();
  const auto options = lobby.Options();
  struct Case {
    const char* method;
    std::function<Pending(bool live)> send;
    std::function<void(WireBytes&)> expected;
  };
  // Bridges a run-time flag to the template argument of TestOperation. Both forms are compiled in
  // every build, so neither depends on kLiveBuild. The argument comes from a callable, so the
  // refusing form can return without making it.
  auto send = [&](bool live, const auto& method, auto make) -> Pending {
    if (live) return Started(detail::TestOperation<true>(method, options, make));
    return Started(detail::TestOperation<false>(method, options, make));
  };
  const Case cases[] = {
      {"/ILobbyService/CheatClearMatchDatabase",
       [&](bool live) {
         // The key is wrapped in Secret for the call, yet the body must be that of a plain string.
         return send(live, core.CheatClearMatchDatabase,
                     [] { return detail::Secret("caller-key"); });
       },
       [](WireBytes& b) { b.Str("caller-key"); }},
      {"/ILobbyService/TestFunc",
       [&](bool live) { return send(live, core.TestFunc, [] { return Corvel::Wire::Nil{}; }); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/TestGame",
       [&](bool live) { return send(live, core.TestGame, [] { return int32_t{-5}; }); },
       [](WireBytes& b) { b.Int(-5); }},
      {"/ILobbyService/Cheat_DeleteAccount",
       [&](bool live) {
         return send(live, core.Cheat_DeleteAccount, [] { return rt::NStr("01HULID"); });
       },
       [](WireBytes& b) { b.Str("01HULID"); }},
      {"/ILobbyService/Cheat_SkipAttendance",
       [&](bool live) {
         return send(live, core.Cheat_SkipAttendance, [] { return Corvel::Wire::Nil{}; });
       },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Cheat_ResetAdRefund",
       [&](bool live) {
         return send(live, core.Cheat_ResetAdRefund, [] { return Corvel::Wire::Nil{}; });
       },
       [](WireBytes& b) { b.Nil(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    ExpectSent(
        c.method, [&] { return c.send(false); }, c.expected);
    // Taken after the sending form has run, so its request is already in the count and any
    // increase would come from the refusing form.
    const std::size_t before = server.RequestCount();
    const Pending refused = c.send(true);
    try {
      (void)refused();
      // ADD_FAILURE does not return, unlike FAIL, so the remaining cases are still checked.
      ADD_FAILURE() << "the Live form did not refuse";
    } catch (const rt::InvalidOperationException& e) {
      // Adding 1 to the pointer skips the slash: "/ILobbyService/TestGame" becomes
      // "ILobbyService/TestGame".
      EXPECT_EQ(std::string(e.what()), std::string(c.method + 1) +
                                           " is a test operation, which a Live build does not "
                                           "send.");
    }
    EXPECT_EQ(server.RequestCount(), before);
  }
}

// Room results page by page: the first page is asked with 0 and the minimum time, the next with
// the page mark of the answer before.
TEST_F(LobbyOverLoopbackTest, RoomResultsArePagedWithTheMarkOfThePreviousAnswer) {
  server.Handle("/ILobbyService/Result_Game_Room", [](const RpcRequest&) {
    RpcReply reply;
    WireBytes b;
    // The answer has 107 places: four values and 96 nils make 100, and NewResponseBase fills the
    // last seven. The match and game-in-progress answers below are laid out the same way.
    b.Array(107).Array(0).Int(2).Timestamp(kNewYearSeconds).Int(40).Nil(96).NewResponseBase();
    reply.body = b.Data();
    return reply;
  });
  auto first = lobby.Result_Game_Room(0, rt::DateTime::MinValue());
  ASSERT_TRUE(PollUntilDone(Started(first)));
  auto page = first.GetResult();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->finTimeType, 2);
  // The timestamp 0x65920080 is 1704067200 seconds after the Unix epoch, which is midnight UTC on
  // 1 January 2024.
  EXPECT_EQ(page->finTime, kNewYear);
  EXPECT_EQ(page->maxCount, 40);
  EXPECT_TRUE(page->gameRoomResultInfoList.empty());
  ExpectSent(
      "/ILobbyService/Result_Game_Room",
      [&] { return Started(lobby.Result_Game_Room(page->finTimeType, page->finTime)); },
      [](WireBytes& b) { b.Array(2).Int(2).Timestamp(kNewYearSeconds); });
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  WireBytes first_page;
  // The minimum time of the first call is expected as the unset date value. This body is checked
  // last because ExpectSent looks at the second call alone.
  first_page.Array(2).Int(0).UnsetDateTime();
  EXPECT_EQ(Hex(requests[0].body), Hex(first_page.Data()));
}

TEST_F(LobbyOverLoopbackTest, AnAnswerArrivesAfterTheClientThatAskedIsGone) {
  server.Handle("/ILobbyService/Match", [](const RpcRequest&) {
    RpcReply reply;
    // The delay keeps the answer back until both clients have been destroyed.
    reply.delay_ms = 20;
    WireBytes b;
    // Places 0 to 2 hold the game type, the league and the room, seven nils follow, and place 10
    // is a nested record of three with an empty component list. With 89 more nils that makes 100.
    b.Array(107).Int(2).Int(12).Str("room-9").Nil(7).Array(3).Nil().Array(0).Int(0);
    b.Nil(89).NewResponseBase();
    reply.body = b.Data();
    return reply;
  });
  auto client = std::make_unique<S::LobbyServiceClient>(
      Options(), eng::MessagePackSerializerOptions::Default());
  auto clone = client->Clone(Options());
  auto match = clone->Match(12, true);
  // Both the client and its clone go while the call is in flight.
  client.reset();
  clone.reset();
  ASSERT_TRUE(PollUntilDone(Started(match)));
  auto info = match.GetResult();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->gameType, S::GameType::SOLITAIRE);
  EXPECT_EQ(info->roomId, "room-9");
  ASSERT_NE(info->spinAndGoResult, nullptr);
  EXPECT_TRUE(info->spinAndGoResult->components.empty());
}

// A match answer for league 12, room "room-9".
std::vector<uint8_t> MatchAnswer() {
  WireBytes b;
  // The same layout, but with nil instead of the nested record at place 10.
  b.Array(107).Int(2).Int(12).Str("room-9").Nil(7).Nil().Nil(89).NewResponseBase();
  return b.Data();
}

// Filled in by the coroutine and owned by the test, so it can still be read once the client is
// gone. The flag tells a null answer from a coroutine that never resumed.
struct Heard {
  rt::Ref<S::MatchInfo> info;
  bool resumed = false;
};

// Awaits a match and then runs `drop`, which may destroy the client that sent it.
eng::task::Task<void> MatchThenDrop(S::LobbyServiceClient* client, Heard* heard,
                                    std::function<void()> drop) {
  // The client pointer is used only to start the call. After the co_await it must not be touched
  // again, since drop may destroy its target.
  heard->info = co_await client->Match(12, false);
  heard->resumed = true;
  // Runs last, after the result has been stored. The callable was passed by value, so it lives in
  // the coroutine's own frame.
  drop();
}

// The code resumed by an answer tears down the client that asked, with a second call of that
// client (or its clone) still in flight; the second answer still arrives. Run under asan.
TEST_F(LobbyOverLoopbackTest, ACallerDestroysItsClientInsideTheAnswer) {
  server.Handle("/ILobbyService/Match", [](const RpcRequest&) {
    RpcReply reply;
    reply.body = MatchAnswer();
    return reply;
  });
  server.Handle("/ILobbyService/GetGame_In_Progress", [](const RpcRequest&) {
    RpcReply reply;
    // The match is answered without a delay, so these 30 ms keep the second call open while the
    // first answer tears the client down.
    reply.delay_ms = 30;
    WireBytes b;
    b.Array(107).Int(3).Str("room-7").UnsetDateTime().Bool(true).Int(9).Nil(95);
    b.NewResponseBase();
    reply.body = b.Data();
    return reply;
  });
  struct Case {
    const char* name;
    bool second_from_clone;
    bool drop_clone;
  } cases[] = {{"the client alone", false, false},
               {"the client and its clone, which sent the second call", true, true},
               {"the client, its clone keeps the second call", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = std::make_unique<S::LobbyServiceClient>(
        Options(), eng::MessagePackSerializerOptions::Default());
    std::shared_ptr<S::LobbyServiceClient> clone = client->Clone(Options());
    // Started before the match, so that it is already in flight when drop runs.
    auto second = (c.second_from_clone ? *clone : *client).GetGame_In_Progress();
    Heard heard;
    // The lambda refers to locals of this loop pass, so the coroutine has to finish within it; the
    // poll below waits for that.
    auto first = MatchThenDrop(client.get(), &heard, [&] {
      client.reset();
      if (c.drop_clone) clone.reset();
    });
    ASSERT_TRUE(PollUntilDone(Started(first)));
    EXPECT_TRUE(heard.resumed);
    // Shows that the client was destroyed from inside the coroutine, not later by the end of the
    // scope.
    EXPECT_EQ(client, nullptr);
    ASSERT_NE(heard.info, nullptr);
    EXPECT_EQ(heard.info->roomId, "room-9");
    ASSERT_TRUE(PollUntilDone(Started(second)));
    auto progress = second.GetResult();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->roomId, "room-7");
    EXPECT_EQ(progress->LeagueCategory(), S::LEAGUE_CATEGORY::SPIN_N_GO);
  }
}

TEST(LobbyClientTest, TheFactoryBuildsTheGeneratedClientAndClonesShareItsCore) {
  (void)GeneratedClientInitializer::TryRegisterProviderFactory();
  auto lobby = Corvel::Wire::CreateClient<S::ILobbyService>(
      {}, eng::MessagePackSerializerOptions::Default());
  auto as_lobby = std::dynamic_pointer_cast<S::LobbyServiceClient>(lobby);
  ASSERT_NE(as_lobby, nullptr);
  // Compares pointers: the clone refers to the very same core, not to an equal copy.
  EXPECT_EQ(as_lobby->Clone({})->Core(), as_lobby->Core());
  EXPECT_STREQ(S::ILobbyService::kServiceName, "ILobbyService");
  // A client without a channel fails its call instead of sending it.
  auto refused = as_lobby->GetLobbyEvent();
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_THROW(refused.GetResult(), rt::InvalidOperationException);
}

TEST(GeneratedFormatterTableTest, ServesTheGameEndArgumentsAndTheAttainmentEnum) {
  using Corvel::Wire::ArgumentTuple;
  using GameEndArgs = ArgumentTuple<rt::NStr, int32_t, rt::Ref<S::GameData>, int32_t,
                                    std::optional<Attributes>, std::optional<Attainments>>;
  const auto& table = GeneratedFormatterResolver::Instance();
  // A missing formatter is reported as a null pointer, so it is checked before use.
  const auto* game_end = table.GetFormatter<GameEndArgs>();
  ASSERT_NE(game_end, nullptr);
  EXPECT_NE(table.GetFormatter<Attainments>(), nullptr);
  EXPECT_NE(table.GetFormatter<Attributes>(), nullptr);
  const auto* attain = table.GetFormatter<S::QUEST_GAME_ATTAIN>();
  ASSERT_NE(attain, nullptr);
  EXPECT_EQ(table.GetFormatter<S::GameData>(), nullptr);  // records fall through

  eng::MessagePackWriter writer;
  // Byte by byte: 96 opens the array of six, A1 72 is "r", 01 the score-like integer in second
  // place, C0 the null record, 00 the zero, 80 the empty map and C0 the absent dictionary.
  game_end->write(writer, GameEndArgs("r", 1, nullptr, 0, Attributes{}, std::nullopt));
  EXPECT_EQ(Hex(writer.Bytes()), "96 A1 72 01 C0 00 80 C0");
  // A separate writer, because the comparison covers everything written so far.
  eng::MessagePackWriter enum_writer;
  attain->write(enum_writer, S::QUEST_GAME_ATTAIN::PENTROLL_FOUR_SAME_6);
  // CD marks an unsigned 16-bit integer, and 01 9C is 256 + 156 = 412, the number behind the enum
  // member.
  EXPECT_EQ(Hex(enum_writer.Bytes()), "CD 01 9C");
}

}  // namespace
