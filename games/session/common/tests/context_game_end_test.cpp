// The game context's game end, start and continue handling over the loopback game server and
// real files: what the server receives for each league category and mode, what an accepted,
// refused or unsent end leaves on disk and in the lobby's event queue, the reserved end resent
// at start-up, the continue count, forfeited and fresh rooms, and the replay's end event.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "events/queue/event_end_game.h"
#include "events/queue/manager_event.h"
#include "foundation/save/message_pack_save.h"
#include "games/session/common/context_game.h"
#include "net/calls/tests/calls_fixture.h"
#include "services/analytics_defines.h"
#include "services/manager_advertisement.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
namespace G = Corvel::Game;
using calls_testing::Render;
namespace S = Corvel::Shared;
using S::LEAGUE_CATEGORY;

constexpr const char* kRoom = "R1";

// A game implementation that keeps what the context hands it; its local save is a flag and
// its decoder refuses bytes starting with 0xC1.
struct RecordingImpl final : G::IGameImpl {
  std::vector<std::string> saved;
  std::vector<std::string> continued;
  int resets = 0;
  bool hasLocal = false;
  bool badLocal = false;
  std::optional<S::GameData> replay;
  std::shared_ptr<Corvel::GameLogic::Common::ICorvelModule> GetModule() override { return nullptr; }
  void Reset() override { ++resets; }
  void SetReplayData(const S::GameData& shared) override {
    if (!shared.gameData.empty() && shared.gameData.Items()[0] == 0xC1) throw rt::InvalidOperationException("bad data");
    replay = shared;
  }
  void SetData_Continue(const std::string& roomId) override {
    if (badLocal) throw rt::InvalidOperationException("bad save");
    continued.push_back(roomId);
  }
  bool IsExistLocalData(const std::string&) override { return hasLocal; }
  void Save(const std::string& roomId) override { saved.push_back(roomId); }
  void SetGameData(const S::GameData&, bool) override {}
  std::shared_ptr<S::GameData> SharedGameData() const override { return nullptr; }
};

template <class R>
std::vector<uint8_t> Body(S::ErrorCode code, std::function<void(R&)> fill = nullptr) {
  R record;
  record.errorCode = code;
  if (fill) fill(record);
  return eng::MessagePackSerializer::Serialize(record);
}

std::shared_ptr<S::GameStart> StartRecord(const char* room = kRoom) {
  auto start = std::make_shared<S::GameStart>();
  start->roomId = room;
  start->expireDate = rt::DateTime(2026, 12, 31, 23, 0, 0);
  return start;
}

S::Game_In_Progress InProgress(LEAGUE_CATEGORY category = LEAGUE_CATEGORY::BASIC) {
  S::Game_In_Progress progress;
  progress.roomId = kRoom;
  progress.league_category = static_cast<int32_t>(category);
  return progress;
}

rt::Ref<S::GameData> SomeGameData() {
  return std::make_shared<S::GameData>(S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({1, 2, 3})));
}

class ContextGameEndTest : public calls_testing::CallsFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    impl = std::make_shared<RecordingImpl>();
    Context().SetGameImpl(impl);
    G::Context_Game::SetEnterGameHook([this] { ++entered; });
    G::Context_Game::SetLobbyTabHook([this](bool keep) { lobbyTabs.push_back(keep); });
  }

  static G::Context_Game& Context() { return G::Context_Game::Instance(); }

  fs::path File(const char* name) const {
    return folder_.Path() / "Message_LocalData" /
           Save_Message_Pack_Local::Instance().FileName(name, false);
  }
  bool Exists(const char* name) const { return fs::exists(File(name)); }

  // The requests the server received on one path.
  std::vector<testing_support::RpcRequest> Received(const std::string& path) const {
    std::vector<testing_support::RpcRequest> found;
    for (auto& request : server.Requests()) {
      if (request.method == "/" + path) found.push_back(request);
    }
    return found;
  }

  void StartMatchIn(LEAGUE_CATEGORY category) { Context().StartMatch(category, nullptr, StartRecord()); }

  struct Outcome {
    int completed = 0, failed = 0, records = 0;
    std::optional<G::Info_World_Record> world;
    std::optional<G::Info_Personal_Record> personal;
  };
  // Requests the end of the current game with callbacks that count into `outcome`.
  void RequestEnd(Outcome& outcome, int32_t score = 120, bool skip = false) {
    G::MissionAttrMap missions{rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>()};
    missions->Add(S::QUEST_GAME_ATTAIN::PENTROLL_FOUR_SAME_3, 1);
    Context().RequestGameEnd(
        score, SomeGameData(), G::ResultAttrMap{rt::Dictionary<int32_t, int32_t>()}, missions,
        [&outcome] { ++outcome.completed; },
        [&outcome](const std::optional<G::Info_World_Record>& world, const G::Info_Personal_Record& personal) {
          ++outcome.records;
          outcome.world = world;
          outcome.personal = personal;
        },
        skip, false, [&outcome] { ++outcome.failed; });
  }
  void Settle() { driver.TickUntilWithin([&] { return !Context().IsSendingGameEnd(); }, 20.0); }

  testing_support::TempDataFolder folder_;
  std::shared_ptr<RecordingImpl> impl;
  int entered = 0;
  std::vector<bool> lobbyTabs;
};

TEST_F(ContextGameEndTest, TheReservedEndGoesOutByLeagueCategory) {
  struct Case {
    LEAGUE_CATEGORY category;
    const char* path;
  };
  const std::vector<Case> cases = {
      {LEAGUE_CATEGORY::BASIC, "ILobbyService/GameEnd"},
      {LEAGUE_CATEGORY::LEAGUE_TUTORIAL, "ILobbyService/TutorialGameEnd"},
      {LEAGUE_CATEGORY::FREE_ROLL, "ILobbyService/FreeRollGameEnd"},
  };
  Connected();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Answer(c.path, Body<S::GameEnd>(S::ErrorCode::SUCCESS));
    G::Param_End_Game record = G::Param_End_Game::CreateForfeited(kRoom);
    record.Score = 77;
    auto answer = Await(Context().RequestGameEnd(c.category, record));
    EXPECT_TRUE(answer.IsSuccess());
    const auto got = Received(c.path);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Render(got[0].body), "[\"R1\",77,nil,0,nil,nil]");
  }
  // The context's own mode is not changed by a resend.
  EXPECT_EQ(Context().Mode(), nullptr);
}

TEST_F(ContextGameEndTest, AnAcceptedEndAppliesTheAnswerDeletesTheFilesAndQueuesOneEvent) {
  Connected();
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) {
           end.roomId = kRoom;
           end.dailyBestRecord = true;
           end.dailyBestRecordScore = 120;
           end.alltimeBestRecordScore = 300;
           end.currentTutorialStep = S::TutorialStep::T2_END;
         }));
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  ASSERT_TRUE(Exists("Data_Continue"));
  eng::LogCapture log;
  Outcome outcome;
  RequestEnd(outcome);
  EXPECT_TRUE(Exists("ReserveData"));
  Settle();
  EXPECT_EQ(outcome.completed, 1);
  EXPECT_EQ(outcome.failed, 0);
  ASSERT_EQ(outcome.records, 1);
  // No world-record holder named: no world record, and the personal one.
  EXPECT_FALSE(outcome.world.has_value());
  ASSERT_TRUE(outcome.personal.has_value());
  EXPECT_TRUE(outcome.personal->IsDailyBestRecord);
  EXPECT_EQ(outcome.personal->AlltimeBestRecordScore, 300);
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get(), S::TutorialStep::T2_END);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "level_completed"));
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_FALSE(Exists("Data_Continue"));
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Render(got[0].body), "[\"R1\",120,[2,3,bin:010203],0,{},{409:1}]");
  // The blocking indicator stood over the send only.
  ASSERT_FALSE(ui->indicators.empty());
  EXPECT_EQ(ui->indicators.front().caller, "ReqGameEndInternal");
  for (const auto& entry : ui->indicators) EXPECT_TRUE(entry.removed);

  ASSERT_EQ(Context().QueuedEventCount(), 1u);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  events->Init();
  events->SetCanRaiseEvent(true);
  Context().FlushEventQueue();
  EXPECT_EQ(Context().QueuedEventCount(), 0u);
  const auto stored = events->Stored();
  ASSERT_EQ(stored.size(), 1u);
  auto end = std::dynamic_pointer_cast<Corvel::Outgame::Event::Event_End_Game>(stored[0]);
  ASSERT_TRUE(end);
  ASSERT_TRUE(end->GameEnd);
  EXPECT_EQ(std::string(end->GameEnd->roomId), kRoom);
  EXPECT_FALSE(end->IsTutorialLeague);
}

TEST_F(ContextGameEndTest, ARefusedOrUnansweredEndRunsTheFailureAndKeepsEveryFile) {
  struct Case {
    const char* name;
    std::function<void()> script;
  };
  const std::vector<Case> cases = {
      {"error code", [this] { Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::ROOM_IS_NULL)); }},
      {"failed call", [this] { Fail("ILobbyService/GameEnd", 14); }},
  };
  Connected();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.script();
    StartMatchIn(LEAGUE_CATEGORY::BASIC);
    Outcome outcome;
    RequestEnd(outcome);
    Settle();
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.completed, 0);
    EXPECT_EQ(outcome.records, 0);
    EXPECT_TRUE(Exists("ReserveData"));
    EXPECT_TRUE(Exists("Data_Continue"));
    EXPECT_TRUE(Context().GameEnd().IsSent);
    EXPECT_EQ(Context().QueuedEventCount(), 0u);
  }
}

TEST_F(ContextGameEndTest, WithoutAConnectionTheEndStaysReservedAndTheFailureRunsOnce) {
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  Outcome outcome;
  RequestEnd(outcome);
  driver.Tick(5);
  EXPECT_TRUE(Exists("ReserveData"));
  EXPECT_FALSE(Context().GameEnd().IsSent);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(outcome.completed, 0);
  EXPECT_EQ(server.RequestCount(), 0u);
  const auto reserved = G::File_Game_Reserve::Load(kRoom);
  ASSERT_TRUE(reserved);
  EXPECT_EQ(reserved->Score, 120);
}

TEST_F(ContextGameEndTest, ASecondRequestDuringASendStartsNoSecondSendAndTheFirstAnswerDecides) {
  Connected();
  server.Handle("/ILobbyService/GameEnd", [](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = Body<S::GameEnd>(S::ErrorCode::SUCCESS);
    reply.delay_ms = 200;
    return reply;
  });
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  Outcome first, second;
  RequestEnd(first, 120);
  ASSERT_TRUE(Context().IsSendingGameEnd());
  eng::LogCapture log;
  RequestEnd(second, 150);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "a game end is being sent"));
  // The newest reservation is the one on disk while the first is under way.
  ASSERT_TRUE(G::File_Game_Reserve::Load(kRoom));
  EXPECT_EQ(G::File_Game_Reserve::Load(kRoom)->Score, 150);
  Settle();
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
  EXPECT_EQ(first.completed, 1);
  EXPECT_EQ(second.completed + second.failed + second.records, 0);
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_EQ(Context().QueuedEventCount(), 1u);
}

TEST_F(ContextGameEndTest, AFailureCallbackMayRequestTheEndAgain) {
  Connected();
  int answers = 0;
  server.Handle("/ILobbyService/GameEnd", [&answers](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = Body<S::GameEnd>(answers++ == 0 ? S::ErrorCode::UNKNOWN : S::ErrorCode::SUCCESS);
    return reply;
  });
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  Outcome retried;
  int failures = 0;
  Context().RequestGameEnd(5, nullptr, std::nullopt, std::nullopt, nullptr, nullptr, false, false, [&] {
    ++failures;
    RequestEnd(retried, 6);
  });
  driver.TickUntilWithin([&] { return retried.completed + retried.failed > 0; }, 20.0);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(retried.completed, 1);
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 2u);
  EXPECT_FALSE(Exists("ReserveData"));
}

TEST_F(ContextGameEndTest, AReplayOrAGameGuideTutorialReservesSendsAndCallsNothing) {
  Connected();
  const std::vector<std::shared_ptr<G::IMode>> modes = {std::make_shared<G::Replay>(kRoom),
                                                        G::Tutorial::CreateTutorial(true)};
  for (const auto& mode : modes) {
    Context().ResetCache();
    Context().SetMode(mode);
    Context().GameStart().SetGameStartResponse(StartRecord());
    Outcome outcome;
    RequestEnd(outcome);
    driver.Tick(5);
    EXPECT_FALSE(Exists("ReserveData"));
    EXPECT_EQ(outcome.completed + outcome.failed + outcome.records, 0);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ContextGameEndTest, ATutorialCompletionAppliesTheStepAndQueuesNoEvent) {
  Connected();
  Answer("ILobbyService/TutorialComplete", Body<S::Complete_Res_Tutorial>(S::ErrorCode::SUCCESS, [](auto& r) {
           r.currentTutorialStep = S::TutorialStep::T1_COMPLETED;
         }));
  Context().StartTutorial(false);
  Outcome outcome;
  RequestEnd(outcome, 0, true);
  Settle();
  EXPECT_EQ(outcome.completed, 1);
  EXPECT_EQ(outcome.records, 0);
  const auto got = Received("ILobbyService/TutorialComplete");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Render(got[0].body), "true");
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get(), S::TutorialStep::T1_COMPLETED);
  EXPECT_EQ(Context().QueuedEventCount(), 0u);
}

TEST_F(ContextGameEndTest, ARecordHolderWithScoreZeroIsNoWorldRecord) {
  S::GameEnd answer;
  EXPECT_FALSE(G::Info_World_Record::From(answer).has_value());
  answer.worldRecorder = std::make_shared<S::Profile_User>();
  answer.worldRecorder->nickname = "ace";
  answer.worldRecorder->photoIndex = 7;
  answer.worldRecordNew = 1;
  auto record = G::Info_World_Record::From(answer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->WorldRankerId, "ace");
  EXPECT_EQ(record->WorldRankerAvatarIndex, 7);
  EXPECT_TRUE(record->newWorldRanker);
  EXPECT_FALSE(record->IsValidInfo_World_Record());
  answer.worldRecordScore = 900;
  EXPECT_TRUE(G::Info_World_Record::From(answer)->IsValidInfo_World_Record());
}

TEST_F(ContextGameEndTest, AReplaysEndEventIsQueuedOnceWithItsRoom) {
  const S::GameData data = S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({0x90}));
  ASSERT_TRUE(Context().StartReplay(data, kRoom));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(lobbyTabs, std::vector<bool>{true});
  Context().OnBackToLobby();
  Context().OnBackToLobby();
  ASSERT_EQ(Context().QueuedEventCount(), 1u);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  events->Init();
  events->SetCanRaiseEvent(true);
  Context().FlushEventQueue();
  const auto stored = events->Stored();
  ASSERT_EQ(stored.size(), 1u);
  auto end = std::dynamic_pointer_cast<Corvel::Outgame::Event::Event_End_Game>(stored[0]);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->ReplayRoomId, kRoom);
  EXPECT_EQ(end->GameEnd, nullptr);
}

TEST_F(ContextGameEndTest, UndecodableReplayDataFailsTheStartAndEntersNothing) {
  eng::LogCapture log;
  const S::GameData bad = S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({0xC1}));
  EXPECT_FALSE(Context().StartReplay(bad, kRoom));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StartReplay::Deserialize Fail \nbad data"));
  EXPECT_TRUE(Context().IsReplay());
  EXPECT_EQ(entered, 0);
}

TEST_F(ContextGameEndTest, TheGameEndInterstitialShowsFromTheSixthGame) {
  auto plugin = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
  plugin->results = {true, true};
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(plugin);
  struct Case {
    int32_t played;
    std::size_t shown;
  };
  for (const Case c : {Case{5, 0}, Case{6, 1}}) {
    SCOPED_TRACE(c.played);
    plugin->placementsRequested.clear();
    eng::StoredSettings::Shared().SetInt(Corvel::Plugins::AnalyticsDefines::keyGamePlayTimes(), c.played);
    int called = 0;
    Context().ShowGameEndInterstitialAd([&called] { ++called; });
    driver.TickUntilWithin([&] { return called > 0; }, 5.0);
    EXPECT_EQ(called, 1);
    ASSERT_EQ(plugin->placementsRequested.size(), c.shown);
    if (c.shown) {
      EXPECT_EQ(plugin->placementsRequested[0], 6);
    }
  }
}

// Start and continue.

TEST_F(ContextGameEndTest, AMatchStartWritesTheContinueFileAndAFreshSaveAndEntersTheGame) {
  EXPECT_EQ(Context().RoomId(), "");
  StartMatchIn(LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  EXPECT_EQ(Context().RoomId(), kRoom);
  EXPECT_TRUE(Context().IsTutorialLeague());
  EXPECT_FALSE(Context().IsTutorial());
  const auto record = G::File_Game_Continue::Load(kRoom);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->ContinueCount, 0);
  EXPECT_EQ(impl->saved, std::vector<std::string>{kRoom});
  EXPECT_EQ(lobbyTabs, std::vector<bool>{false});
  EXPECT_EQ(entered, 1);
  // Another room's continue file is absent for this one.
  EXPECT_FALSE(G::File_Game_Continue::Load("R2"));
  Context().SaveCurrentGame("");
  EXPECT_EQ(impl->saved.size(), 1u);

  Context().StartTutorial(true);
  EXPECT_TRUE(Context().IsTutorial());
  EXPECT_TRUE(Context().IsEnterByGameGuide());
  EXPECT_FALSE(Context().IsReplay());
  EXPECT_EQ(Context().RoomId(), "");
}

TEST_F(ContextGameEndTest, ProcContinueGameResendsAReservedEndAndReturnsFalseWhateverTheAnswer) {
  Connected();
  struct Case {
    S::ErrorCode code;
    bool filesStay;
  };
  for (const Case c : {Case{S::ErrorCode::SUCCESS, false}, Case{S::ErrorCode::UNKNOWN, true}}) {
    SCOPED_TRACE(static_cast<int>(c.code));
    Answer("ILobbyService/GameEnd", Body<S::GameEnd>(c.code));
    G::Param_End_Game reserved = G::Param_End_Game::CreateForfeited(kRoom);
    reserved.Score = 88;
    ASSERT_TRUE(G::File_Game_Reserve::Save(reserved));
    G::File_Game_Continue::Save(G::Data_Game_Continue{kRoom, 1});
    impl->hasLocal = true;
    S::GameResume resume;
    resume.gameOption = std::make_shared<S::GameOption>();
    EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
    EXPECT_EQ(Exists("ReserveData"), c.filesStay);
    EXPECT_EQ(Exists("Data_Continue"), c.filesStay);
    EXPECT_EQ(entered, 0);
  }
  EXPECT_EQ(Render(Received("ILobbyService/GameEnd").back().body), "[\"R1\",88,nil,0,nil,nil]");
}

TEST_F(ContextGameEndTest, EachContinueRaisesTheCountAndTheCountTravelsWithTheEnd) {
  Connected();
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS));
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  impl->hasLocal = true;
  S::GameResume resume;
  resume.expireDate = rt::DateTime(2027, 1, 1);
  for (int32_t expected : {1, 2}) {
    EXPECT_TRUE(Await(Context().ProcContinueGame(InProgress(), resume)));
    EXPECT_EQ(Context().GameStart().ContinueCount, expected);
    EXPECT_EQ(G::File_Game_Continue::Load(kRoom)->ContinueCount, expected);
  }
  EXPECT_EQ(impl->continued, (std::vector<std::string>{kRoom, kRoom}));
  EXPECT_EQ(Context().GameStartResponse()->expireDate, rt::DateTime(2027, 1, 1));
  EXPECT_EQ(entered, 3);
  Outcome outcome;
  RequestEnd(outcome, 40);
  Settle();
  EXPECT_EQ(Render(Received("ILobbyService/GameEnd").at(0).body), "[\"R1\",40,[2,3,bin:010203],2,{},{409:1}]");
}

TEST_F(ContextGameEndTest, ARoomWithNeitherReserveNorSaveEndsForfeitedOrStartsAfreshFromItsOption) {
  Connected();
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS));
  S::GameResume resume;
  EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Render(got[0].body), "[\"R1\",0,nil,0,nil,nil]");
  EXPECT_EQ(entered, 0);

  resume.gameOption = std::make_shared<S::GameOption>();
  resume.expireDate = rt::DateTime(2027, 1, 1);
  EXPECT_TRUE(Await(Context().ProcContinueGame(InProgress(LEAGUE_CATEGORY::FREE_ROLL), resume)));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(Context().RoomId(), kRoom);
  ASSERT_TRUE(Context().GetMode<G::Match>());
  EXPECT_EQ(Context().GetMode<G::Match>()->LeagueCategory, LEAGUE_CATEGORY::FREE_ROLL);
  EXPECT_EQ(Context().GameStartResponse()->gameOption, resume.gameOption);
  EXPECT_EQ(G::File_Game_Continue::Load(kRoom)->ContinueCount, 0);
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
}

TEST_F(ContextGameEndTest, AnUndecodableSaveIsLoggedAndEntersNothing) {
  impl->hasLocal = true;
  impl->badLocal = true;
  eng::LogCapture log;
  S::GameResume resume;
  // The game scene is not loaded for a game that could not be continued.
  EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StartContinueGame::Deserialize Fail \nbad save"));
  EXPECT_EQ(entered, 0);
}

TEST_F(ContextGameEndTest, AForfeitedRecordHasOnlyItsRoom) {
  const G::Param_End_Game record = G::Param_End_Game::CreateForfeited("room-9");
  EXPECT_EQ(std::string(record.RoomId), "room-9");
  EXPECT_EQ(record.Score, 0);
  EXPECT_EQ(record.ContinueCount, 0);
  EXPECT_EQ(record.GameData, nullptr);
  EXPECT_FALSE(record.ResultAttrs.has_value());
  EXPECT_FALSE(record.MissionAttrs.has_value());
}

}  // namespace
