// The game context's game end over the loopback game server and real files: what the server
// receives for each league category and mode, what an accepted, refused or unsent end leaves on
// disk and in the lobby's event queue, and the replay's end event. The start and continue
// handling are in context_game_start_test.cpp.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "data/client/info_user_login.h"
#include "foundation/save/save_folder.h"
#include "games/session/common/tests/context_game_end_fixture.h"

namespace {

using namespace context_game_end_fixture;
namespace G = Corvel::Game;
namespace S = Corvel::Shared;

// Holds files of the save folder as a failing disk would, for as long as it lives: a delete
// or replace of a file of one of the names fails, the file left as it was.
class StuckFiles {
 public:
  explicit StuckFiles(std::vector<std::string> names) {
    save_files::SetFileFault(
        [names = std::move(names)](save_files::FileOperation, const std::string& path) {
          const std::string file = fs::path(path).filename().string();
          for (const std::string& name : names) {
            if (file.rfind(name, 0) == 0) return true;
          }
          return false;
        });
  }
  ~StuckFiles() { save_files::SetFileFault(nullptr); }
  StuckFiles(const StuckFiles&) = delete;
  StuckFiles& operator=(const StuckFiles&) = delete;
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
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get(),
            S::TutorialStep::T2_END);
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

// The server accepted the end but the reserve file cannot be deleted: the failure is
// reported, and the next start, finding that reserve, does not send the end again (nor does it
// continue the game); once the disk allows it, the next start deletes the files.
TEST_F(ContextGameEndTest, AnAcceptedEndWhoseReserveCannotBeDeletedIsNotSentAgainAtTheNextStart) {
  Connected();
  Answer("ILobbyService/GameEnd",
         Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) { end.roomId = kRoom; }));
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  const int enteredBefore = entered;
  impl->hasLocal = true;
  S::GameResume resume;
  resume.gameOption = std::make_shared<S::GameOption>();
  Outcome outcome;
  eng::LogCapture log;
  RequestEnd(outcome);
  ASSERT_TRUE(Exists("ReserveData"));
  {
    StuckFiles stuck({"ReserveData"});
    Settle();
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_TRUE(Exists("ReserveData"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Context_Game: the server accepted the end of room R1 but its "
                             "reserve file could not be deleted"));
    // The next start, the file still stuck: nothing is sent, nothing continued.
    EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
    EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
    EXPECT_EQ(entered, enteredBefore);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "IsExistReservedEndGameData: the server accepted the end of room R1 "
                             "already; it is not sent again"));
  }
  // The disk mended: the next start deletes what was left, and still sends nothing.
  EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
  EXPECT_EQ(entered, enteredBefore);
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_FALSE(Exists("Data_Continue"));
  EXPECT_FALSE(Exists("GameEndAccepted"));
}

// The server accepted the end and its files are gone, but the accepted mark left by an
// earlier start cannot be deleted: the failure is reported.
TEST_F(ContextGameEndTest, AnAcceptedMarkThatCannotBeDeletedIsReported) {
  Connected();
  Answer("ILobbyService/GameEnd",
         Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) { end.roomId = kRoom; }));
  ASSERT_TRUE(G::File_Game_Accepted::Save("R0"));
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  StuckFiles stuck({"GameEndAccepted"});
  eng::LogCapture log;
  Outcome outcome;
  RequestEnd(outcome);
  Settle();
  EXPECT_EQ(outcome.completed, 1);
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_TRUE(Exists("GameEndAccepted"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Context_Game: the accepted mark of room R1 could not be deleted"));
}

// A reserve or continue file that cannot be written is reported; the end still goes out from
// memory.
TEST_F(ContextGameEndTest, AReserveOrContinueFileThatCannotBeWrittenIsReported) {
  Connected();
  Answer("ILobbyService/GameEnd",
         Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) { end.roomId = kRoom; }));
  // An older game's files, held by the disk.
  ASSERT_TRUE(G::File_Game_Reserve::Save(G::Param_End_Game::CreateForfeited("R0")));
  ASSERT_TRUE(G::File_Game_Continue::Save(G::Data_Game_Continue{"R0", 0}));
  StuckFiles stuck({"ReserveData", "Data_Continue"});
  eng::LogCapture log;
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Context_Game.SaveContinueCount: the continue file of room R1 could "
                           "not be written"));
  Outcome outcome;
  RequestEnd(outcome);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Info_Game_End.Reserve: the end of room R1 could not be kept in the "
                           "reserve file"));
  Settle();
  EXPECT_EQ(outcome.completed, 1);
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
}

TEST_F(ContextGameEndTest, ARefusedOrUnansweredEndRunsTheFailureAndKeepsEveryFile) {
  struct Case {
    const char* name;
    std::function<void()> script;
  };
  const std::vector<Case> cases = {
      {"error code",
       [this] { Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::ROOM_IS_NULL)); }},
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

// A second end of the room whose end is being sent: once the server accepts the first, the
// second is settled from that answer (its callbacks hear it) and nothing more is sent.
TEST_F(ContextGameEndTest, ASecondEndOfTheRoomWhoseEndIsAcceptedIsSettledFromThatAnswer) {
  Connected();
  server.Handle("/ILobbyService/GameEnd", [](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) {
      end.roomId = kRoom;
      end.dailyBestRecord = true;
      end.dailyBestRecordScore = 120;
    });
    reply.delay_ms = 200;
    return reply;
  });
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  Outcome first, second;
  RequestEnd(first, 120);
  ASSERT_TRUE(Context().IsSendingGameEnd());
  RequestEnd(second, 150);
  // The newest reservation is the one on disk while the first is under way.
  ASSERT_TRUE(G::File_Game_Reserve::Load(kRoom));
  EXPECT_EQ(G::File_Game_Reserve::Load(kRoom)->Score, 150);
  ASSERT_TRUE(driver.TickUntilWithin([&] { return second.completed + second.failed > 0; }, 20.0));
  Settle();
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Render(got[0].body).substr(0, 10), "[\"R1\",120,");
  EXPECT_EQ(first.completed, 1);
  EXPECT_EQ(second.completed, 1);
  EXPECT_EQ(second.failed, 0);
  ASSERT_EQ(second.records, 1);
  ASSERT_TRUE(second.personal.has_value());
  EXPECT_TRUE(second.personal->IsDailyBestRecord);
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_FALSE(Exists("Data_Continue"));
  EXPECT_TRUE(Context().GameEnd().IsSent);
  EXPECT_FALSE(Context().GameEnd().CanSend());
  EXPECT_EQ(Context().QueuedEventCount(), 1u) << "one end of one room";
}

// An end asked for after the server accepted the room's end (the first answered and settled)
// is not sent again: it is logged, its callbacks hear the first answer, no reserve file is
// written again and no second end event is queued. A new room's end goes out as usual.
TEST_F(ContextGameEndTest, AnEndOfARoomAlreadyAcceptedIsAnsweredAsThenAndNotSentAgain) {
  Connected();
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) {
           end.roomId = kRoom;
           end.dailyBestRecord = true;
           end.dailyBestRecordScore = 120;
         }));
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  Outcome first;
  RequestEnd(first, 120);
  Settle();
  ASSERT_EQ(first.completed, 1);
  ASSERT_FALSE(Context().IsSendingGameEnd());
  ASSERT_FALSE(Exists("ReserveData"));
  ASSERT_EQ(Context().QueuedEventCount(), 1u);

  eng::LogCapture log;
  Outcome second;
  RequestEnd(second, 150);
  EXPECT_EQ(second.completed, 0) << "not inside the request";
  ASSERT_TRUE(driver.TickUntilWithin([&] { return second.completed + second.failed > 0; }, 20.0));
  Settle();
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
  EXPECT_EQ(second.completed, 1);
  EXPECT_EQ(second.failed, 0);
  ASSERT_EQ(second.records, 1);
  ASSERT_TRUE(second.personal.has_value());
  EXPECT_TRUE(second.personal->IsDailyBestRecord);
  EXPECT_EQ(second.personal->DailyBestRecordScore, 120) << "the first answer's";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                           "RequestGameEnd: the server accepted this room's end already"));
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_EQ(Context().QueuedEventCount(), 1u) << "one end of one room";

  Context().StartMatch(LEAGUE_CATEGORY::BASIC, nullptr, StartRecord("R2"));
  Outcome other;
  RequestEnd(other, 90);
  ASSERT_TRUE(driver.TickUntilWithin([&] { return other.completed + other.failed > 0; }, 20.0));
  Settle();
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Render(got[1].body).substr(0, 9), "[\"R2\",90,");
  EXPECT_EQ(other.completed, 1);
}

// A waiting end still goes out after the first answer when that answer did not accept the same
// room: the first was refused, or the waiting end is of another room; and the first answer does
// not delete the waiting end's file.
TEST_F(ContextGameEndTest, AWaitingEndGoesOutWhenTheFirstWasRefusedOrIsOfAnotherRoom) {
  struct Case {
    const char* name;
    int firstStatus;  // 0 answers success
    const char* secondRoom;
    int secondStatus;  // 0 answers success
  };
  Connected();
  for (const Case& c : {Case{"same room, first lost", 14, kRoom, 0},
                        Case{"another room, second accepted", 0, "R2", 0},
                        Case{"another room, second lost", 0, "R2", 14}}) {
    SCOPED_TRACE(c.name);
    const std::size_t before = Received("ILobbyService/GameEnd").size();
    auto sends = std::make_shared<std::atomic<int>>(0);
    server.Handle("/ILobbyService/GameEnd", [sends, c](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      const int status = (*sends)++ == 0 ? c.firstStatus : c.secondStatus;
      reply.delay_ms = 200;
      if (status != 0) {
        reply.status_code = status;
        return reply;
      }
      reply.body = Body<S::GameEnd>(S::ErrorCode::SUCCESS);
      return reply;
    });
    StartMatchIn(LEAGUE_CATEGORY::BASIC);
    Outcome first, second;
    RequestEnd(first, 120);
    ASSERT_TRUE(Context().IsSendingGameEnd());
    if (std::string(c.secondRoom) != kRoom)
      Context().StartMatch(LEAGUE_CATEGORY::BASIC, nullptr, StartRecord(c.secondRoom));
    RequestEnd(second, 150);
    ASSERT_TRUE(driver.TickUntilWithin([&] { return second.completed + second.failed > 0; }, 20.0));
    Settle();
    const auto got = Received("ILobbyService/GameEnd");
    ASSERT_EQ(got.size(), before + 2);
    EXPECT_EQ(Render(got[before].body).substr(0, 10), "[\"R1\",120,");
    EXPECT_EQ(Render(got[before + 1].body).substr(0, 10),
              "[\"" + std::string(c.secondRoom) + "\",150,");
    EXPECT_EQ(first.completed, c.firstStatus == 0 ? 1 : 0);
    EXPECT_EQ(first.failed, c.firstStatus == 0 ? 0 : 1);
    if (c.secondStatus == 0) {
      EXPECT_EQ(second.completed, 1);
      EXPECT_FALSE(Exists("ReserveData"));
    } else {
      EXPECT_EQ(second.failed, 1);
      const auto reserved = G::File_Game_Reserve::Load(c.secondRoom);
      ASSERT_TRUE(reserved) << "the first answer does not delete the second, unsent end";
      EXPECT_EQ(reserved->Score, 150);
    }
    // Drained for the next case.
    auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
    events->Init();
    Context().FlushEventQueue();
  }
}

TEST_F(ContextGameEndTest, AThirdRequestDuringASendSupersedesTheWaitingOneWhichIsToldItFailed) {
  Connected();
  server.Handle("/ILobbyService/GameEnd", [](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = Body<S::GameEnd>(S::ErrorCode::SUCCESS);
    reply.delay_ms = 200;
    return reply;
  });
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  Outcome first, second, third;
  RequestEnd(first, 120);
  RequestEnd(second, 150);
  RequestEnd(third, 180);
  EXPECT_EQ(second.failed, 1) << "the superseded request is answered at once";
  ASSERT_TRUE(driver.TickUntilWithin([&] { return third.completed + third.failed > 0; }, 20.0));
  Settle();
  // The newest end of the room is settled from the first answer, which accepted the room.
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Render(got[0].body).substr(0, 10), "[\"R1\",120,");
  EXPECT_EQ(first.completed, 1);
  EXPECT_EQ(second.completed, 0);
  EXPECT_EQ(third.completed, 1);
  EXPECT_FALSE(Exists("ReserveData"));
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
  Context().RequestGameEnd(5, nullptr, std::nullopt, std::nullopt, nullptr, nullptr, false, false,
                           [&] {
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
  Answer("ILobbyService/TutorialComplete",
         Body<S::Complete_Res_Tutorial>(S::ErrorCode::SUCCESS, [](auto& r) {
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
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get(),
            S::TutorialStep::T1_COMPLETED);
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
  const S::GameData data =
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({0x90}));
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
  const S::GameData bad =
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({0xC1}));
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
    eng::StoredSettings::Shared().SetInt(Corvel::Plugins::AnalyticsDefines::keyGamePlayTimes(),
                                         c.played);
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

}  // namespace
