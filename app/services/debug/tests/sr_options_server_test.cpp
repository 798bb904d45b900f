// The options that talk to the game server, over a real channel to the loopback server: the
// replay by id, the ELO read-out and the test lobby entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/debug/sr_options.h"
#include "appcore/settings/settings_game.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/sdk/debug_console.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/temp_data_folder.h"

namespace Corvel::App {
namespace {

using Build = ::Util::Runtime::Util::eBuildType;

// Replays end in a vector here instead of in a game, so a test can count them and look at their
// fields.
class SROptionsServerTest : public wrapper_testing::WrapperFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    SROptions::OnStartup(Build::Development);
    // The port keeps a pointer to this fixture, so it must not be called once the fixture is gone.
    DebugReplayPorts::Current().startReplay = [this](std::span<const uint8_t> bytes) {
      replays.push_back(eng::MessagePackSerializer::Deserialize<Shared::GameData>(bytes));
    };
    // The channel comes up last, when the options and the replay port are already in place.
    Connected();
  }

  template <class T>
  void Reply(const std::string& method, const T& record) {
    // Serialises the record with the same MessagePack serializer the client reads with. A later
    // call for the same method replaces the answer, which the tests use to change the server's
    // mind halfway.
    Answer(method, testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(record)});
  }
  // The calls the server received on that method.
  std::size_t Received(const std::string& method) const {
    std::size_t count = 0;
    // The server lists a method with a leading slash, so "ILobbyService/LobbyEnter" is compared as
    // "/ILobbyService/LobbyEnter".
    for (const auto& request : server.Requests()) count += request.method == "/" + method ? 1 : 0;
    return count;
  }
  // A failed assertion leaves only this helper; the test that called it is marked as failed but
  // runs on.
  void Press(const char* option) { ASSERT_TRUE(console.Press(option)) << option; }
  // Ticks frames until the condition holds, and returns false if that has not happened after 20
  // seconds.
  bool Settled(const std::function<bool()>& condition) {
    return driver.TickUntilWithin(condition, 20.0);
  }

  testing_support::TempDataFolder folder;
  eng::sdk::DebugConsoleDriver console;
  std::vector<Shared::GameData> replays;
};

// A record with SUCCESS reaches the replay port with its version and game type intact. Any other
// code ends in a log line that names it, and no replay starts.
TEST_F(SROptionsServerTest, ReplayByIdStartsTheServersRecordOrReportsItsErrorCode) {
  Shared::Data_Game_Replay stored;
  stored.errorCode = Shared::ErrorCode::SUCCESS;
  stored.roomId = std::string("room-5");
  stored.gameData = rt::New<Shared::GameData>(Shared::GameData::Create(
      Shared::GameType::SOLITAIRE, 3, rt::NList<uint8_t>(std::vector<uint8_t>{1, 2, 3})));
  Reply("ILobbyService/GetReplayData", stored);
  console.Set("Code", "rep-42");
  Press("ReplayByID");
  ASSERT_TRUE(Settled([&] { return !replays.empty(); }));
  EXPECT_EQ(replays[0].version, 3);
  EXPECT_EQ(replays[0].gameType, Shared::GameType::SOLITAIRE);
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  // The request's body is the typed id alone, as a nullable string, so it can be decoded directly.
  EXPECT_EQ(eng::MessagePackSerializer::Deserialize<rt::NStr>(requests.back().body),
            rt::NStr("rep-42"));

  Shared::Data_Game_Replay refused;
  refused.errorCode = Shared::ErrorCode::INVALID_PARAM;
  Reply("ILobbyService/GetReplayData", refused);
  eng::LogCapture log;
  // The typed id is still in place from the first half; only the server's answer has changed.
  Press("ReplayByID");
  ASSERT_TRUE(Settled(
      [&] { return log.Contains(eng::LogLevel::Error, "Get Reaply Data Fail : INVALID_PARAM"); }));
  EXPECT_EQ(replays.size(), 1u);
}

// Walks through the states in turn: no user, a user without a match, then a match but no rating
// for the current game. Each has its own text in one of the two read-outs.
TEST_F(SROptionsServerTest, TheEloReadOutShowsTheGamesRatingsAndTheMatchedRoomsAverage) {
  BuildScript::Settings_Game::Instance()->Code = "Rozed";
  auto& client = Data::Manager_Client_Info::Instance();
  // Without a user nothing is sent, so the text is there at once and no frame has to pass.
  Press("GetUserELO");
  EXPECT_EQ(console.Shown("UserELO"), "not found userInfo.");

  auto me = rt::New<Shared::Profile_User>();
  me->accountUlid = std::string("acc-1");
  client.Info_User_Profile().Set(me);
  Shared::Profile_Res_User profile;
  profile.userProfile = rt::New<Shared::Profile_User>();
  auto& table = profile.userProfile->eloInfo.emplace();
  rt::Dictionary<Shared::ENTRY_FEE_TYPE, int32_t> rozed;
  rozed.Add(Shared::ENTRY_FEE_TYPE::GEM, 1210);
  table.Add(Shared::GameType::ROZED, std::move(rozed));
  rt::Dictionary<Shared::ENTRY_FEE_TYPE, int32_t> other;
  other.Add(Shared::ENTRY_FEE_TYPE::CASH, 990);
  table.Add(Shared::GameType::SOLITAIRE, std::move(other));
  Reply("ILobbyService/GetProfile_User", profile);
  Press("GetUserELO");
  // No frame has run since the press, so the answer cannot have been handled yet and the interim
  // text is still showing.
  EXPECT_EQ(console.Shown("UserELO"), "communicating...");
  // Waiting for the room's text is enough for both: by then the user's ratings have been written
  // too.
  ASSERT_TRUE(Settled([&] { return console.Shown("RoomELO") == "not found matchInfo."; }));
  // Only the ratings of the game in Settings_Game are listed, one line each. The 990 stored for
  // SOLITAIRE does not appear.
  EXPECT_EQ(console.Shown("UserELO"), "[GEM]1210\n");

  // Ratings for other games only read as none.
  BuildScript::Settings_Game::Instance()->Code = "Bubble";
  auto match = rt::New<Shared::MatchInfo>();
  match->leagueId = 9;
  match->roomId = std::string("room-7");
  client.Info_Matched_Game().Set(match);
  Shared::Elo_Game_Room_Avg average;
  average.roomAvgElo = 1333;
  Reply("ILobbyService/Elo_Game_Room_Avg", average);
  Press("GetUserELO");
  ASSERT_TRUE(Settled([&] { return console.Shown("RoomELO") == "1333"; }));
  EXPECT_EQ(console.Shown("UserELO"), "not found eloInfo.");
  // One request after two read-outs with a user: the first had no match and so did not ask for an
  // average.
  EXPECT_EQ(Received("ILobbyService/Elo_Game_Room_Avg"), 1u);
}

TEST_F(SROptionsServerTest, TheTestLobbyEntryLogsTheAnswersCodeThenCompletion) {
  Shared::LobbyInfo lobby;
  lobby.errorCode = Shared::ErrorCode::SUCCESS;
  Reply("ILobbyService/LobbyEnter", lobby);
  eng::LogCapture log;
  Press("SendTestLobbyEnter");
  // The completion line is the last to be logged, so once it is there the answer's code can be
  // looked up without further waiting.
  ASSERT_TRUE(Settled([&] { return log.Contains(eng::LogLevel::Info, "send complete"); }));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "SUCCESS"));
  EXPECT_EQ(Received("ILobbyService/LobbyEnter"), 1u);
}

// The options object ended while its answer is on the way: the late answer finds nothing.
TEST_F(SROptionsServerTest, OptionsEndedWhileTheirAnswerIsOnTheWayAreLeftAlone) {
  auto me = rt::New<Shared::Profile_User>();
  me->accountUlid = std::string("acc-1");
  Data::Manager_Client_Info::Instance().Info_User_Profile().Set(me);
  Shared::Profile_Res_User profile;
  Answer("ILobbyService/GetProfile_User",
         testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(profile), 300});
  Press("GetUserELO");
  // Ends the options straight after the press, with no frame in between, so the answer cannot have
  // been handled before they are gone.
  SROptions::OnShutdown();
  EXPECT_EQ(SROptions::Current(), nullptr);
  // The call still goes out after the shutdown; only its result has nobody to go to.
  ASSERT_TRUE(Settled([&] { return Received("ILobbyService/GetProfile_User") == 1; }));
  // Frames run until no call is in flight, so the late answer has had its turn before the last
  // check. Stopping earlier would prove nothing about it.
  EXPECT_TRUE(driver.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
      << "the calls on their way came back";
  EXPECT_EQ(SROptions::Current(), nullptr);
}

}  // namespace
}  // namespace Corvel::App
