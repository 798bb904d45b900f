// A five-dice match from the lobby's start to the game-end request over the loopback game
// server, as the server reads it, with what the accepted end leaves on disk and in the lobby's
// queue; then its replay from the very bytes the server received.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/game_info.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json.h"
#include "events/queue/event_end_game.h"
#include "events/queue/manager_event.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_records.h"
#include "games/session/dice/tests/yacht_session_fixture.h"
#include "games/session/dice/yacht_instance.h"
#include "games/session/dice/yacht_save_game_data.h"
#include "net/protocol/account_records.h"
#include "net/protocol/error_code.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/shared_values.h"

namespace yacht_session_test {
namespace {

using Q = S::QUEST_GAME_ATTAIN;

// Plays one match through the match driver, closes its score popup, and checks the single request
// the loopback server received against what the board showed. The script runs in layers:
// PlayToTheScorePopup repeats PlayScriptedTurn, which waits for the player's turn before each roll
// and each round of choices. The decoded request then becomes the input of StartReplay, and the
// replay has to reach the same scorecard without sending anything. Both halves share the driver,
// the context singleton and the fixture's counters, so the numbers of entries, exits and stored
// events add up across them.
class YachtMatchEndTest : public YachtSessionRun {
 protected:
  void SetUp() override {
    YachtSessionRun::SetUp();
    // The game-end request is later expected to carry this same game type.
    Corvel::Data::Manager_Client_Info::Instance().GameInfo().GameType = S::GameType::SOLITAIRE;
  }

  // Instance() is dereferenced unchecked, so this may be called only while a match instance
  // exists.
  int32_t TimeMs() const { return Instance()->GetYachtGame()->GetGameCache()->TimeMs; }

  // The player's scorecard, slot by slot.
  std::vector<int32_t> HumanScorecard() const {
    std::vector<int32_t> card;
    // The live and the replayed card are both built in this category order, so comparing the two
    // vectors compares category with category.
    for (auto type : match_test_support::StandardCategories())
      card.push_back(driver->humanGameModel()->GetScore(type));
    return card;
  }

  // One scripted turn: a roll, the first die held and let go again, the last die held, two
  // more rolls, then the open slot that scores most (tapped first when not selected).
  void PlayScriptedTurn() {
    ASSERT_TRUE(WaitForPlayerTurn());
    driver->OnRollButtonPressed();
    ASSERT_TRUE(WaitForPlayerTurn());
    // Die 0 ends the turn's choices released and die 4 held. The pair of presses on die 0 cancels
    // out on the board, yet both are still recorded as actions.
    driver->OnDicePressed(0, 0);
    driver->OnDicePressed(0, 0);
    driver->OnDicePressed(4, 0);
    for (int roll = 0; roll < 2; ++roll) {
      driver->OnRollButtonPressed();
      ASSERT_TRUE(WaitForPlayerTurn());
    }
    // Starting below zero lets a slot worth 0 win, so a turn in which no open slot scores still
    // picks one. The comparison is strict, so the first of equal slots stays: scores 0, 12, 12
    // choose the second slot.
    int32_t best = -1;
    int32_t bestScore = -1;
    for (int32_t index : driver->GetEmptySlotIndices(0)) {
      const int32_t slotScore = Rollmere::Scoring_Roll_Mere::GetScore(
          driver->humanGameModel(),
          Rollmere::Logic_Roll_Mere_Game::GetSlotTypeFromSlotIndex(index));
      if (slotScore > bestScore) {
        best = index;
        bestScore = slotScore;
      }
    }
    ASSERT_NE(best, -1);
    // The driver may already have this slot selected, so the click is made only when it does not;
    // the assertion then holds on either path before the score is confirmed.
    if (driver->currentSelectedSlotIndex() != best) driver->OnScorecardSlotClicked(best);
    ASSERT_EQ(driver->currentSelectedSlotIndex(), best);
    driver->OnScoreButtonPressed();
  }

  // Plays the started match by script until its score popup shows.
  void PlayToTheScorePopup() {
    // Thirteen turns fill the card's thirteen categories; the bound also keeps a match that never
    // completes from looping forever.
    for (int turn = 0; turn < 13 && !driver->IsGameComplete(); ++turn) {
      PlayScriptedTurn();
      // A fatal assertion inside PlayScriptedTurn returns only from that function, so the loop has
      // to stop by itself.
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(frames->TickUntil([this] { return ScorePopup() && ScorePopup()->IsOpen(); }, 4000));
  }

  // An absent dictionary gives an empty set. The counts are dropped, so a caller compares only
  // which kinds were reported.
  static std::set<int32_t> Keys(const S::ILobbyService::AttainmentCounts& counts) {
    std::set<int32_t> keys;
    if (counts) {
      for (const auto& [kind, count] : *counts) keys.insert(static_cast<int32_t>(kind));
    }
    return keys;
  }
};

TEST_F(YachtMatchEndTest, AMatchFromItsStartToAnAcceptedGameEndAndItsReplayFromTheServersBytes) {
  Connect();
  // Registered before the match ends, because any method without its own answer gets the fixture's
  // default one-byte reply. The tutorial step set here is looked for in the client's data once the
  // end is accepted.
  Answer("/ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) {
           end.roomId = "R1";
           end.currentTutorialStep = S::TutorialStep::MISSION_TAB_TUTORIAL;
         }));

  // An open cash mission for finished games.
  Corvel::Data_CashExchange mission;
  // With a target of 3, one finished match moves the progress from 0 to 1 and leaves the mission
  // open. It has to be stored before the match finishes.
  mission.correlationMissionId = 1;
  mission.missionType = static_cast<int32_t>(Corvel::CashMissionType::FinishBattle);
  mission.phase = 1;
  mission.targetValue = 3;
  eng::StoredSettings::Shared().SetString(
      "CashExchangeData", ToJson(Corvel::CashExchangeListWrapper{{mission}}).ToString());

  // The start: the continue file at count 0, a fresh save of the room, no lobby tab, the game.
  StartMatch(S::LEAGUE_CATEGORY::BASIC);
  EXPECT_EQ(Corvel::Mini_Game_Popup_Manager::Instance()->currentBattleCount, 1);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(lobbyTabs, std::vector<bool>{false});
  const auto continued = G::File_Game_Continue::Load("R1");
  ASSERT_TRUE(continued);
  EXPECT_EQ(continued->ContinueCount, 0);
  const auto fresh = G::Yacht::YachtSave_Game_Data::GetLocalGameData("R1");
  ASSERT_TRUE(fresh && fresh->GameData && fresh->GameData->Data_Initialize);
  // The copy on disk is marked to continue, while the copy sent at the end must have the same flag
  // false.
  EXPECT_TRUE(fresh->GameData->IsContinue);
  EXPECT_TRUE(fresh->GameData->GameLogList.empty());
  ASSERT_TRUE(Instance());

  // The deal reaches the match driver at the first tick.
  EXPECT_FALSE(driver->IsGameInProgress());
  ASSERT_TRUE(frames->TickUntil([this] { return driver->IsGameInProgress(); }, 5));
  // TickUntil allows five frames, but the game clock must show exactly one step when the deal
  // arrives.
  EXPECT_EQ(TimeMs(), YachtInstance::TickMs);

  PlayToTheScorePopup();
  // The helper's fatal failures do not end this test, and the lines below dereference the popup.
  ASSERT_FALSE(HasFatalFailure());
  // Copied now, because the replay plays the driver's human model again and is compared with this
  // card.
  const std::vector<int32_t> liveCard = HumanScorecard();
  const int32_t score = ScorePopup()->Score();
  const int32_t coach = ScorePopup()->CoachScore();
  EXPECT_EQ(score, Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel()));
  EXPECT_EQ(coach, Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->opponentGameModel()));
  EXPECT_EQ(ScorePopup()->TimeBonus(), 0);
  // An open popup alone sends nothing; closing it is what triggers the request.
  EXPECT_TRUE(Received("/ILobbyService/GameEnd").empty());

  eng::LogCapture log;
  ScorePopup()->OnClickClose();
  SettleSend();
  const auto got = Received("/ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArguments>(got[0].body);
  EXPECT_EQ(std::string(args.Get<0>()), "R1");
  // The sent score is the player's score, a time bonus of 0, and the lead over the coach when
  // there is one. A 200 against 180 sends 200 + 0 + 20 = 220; a 150 against 180 sends 150, since a
  // negative lead counts as 0.
  EXPECT_EQ(args.Get<1>(), score + 0 + std::max(0, score - coach));
  const rt::Ref<S::GameData>& shared = args.Get<2>();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->gameType, S::GameType::SOLITAIRE);
  EXPECT_EQ(shared->version, 3);
  // The match travels as bytes nested inside the shared record, so it needs a second decoding
  // after the arguments.
  const Ya::GameData sent = Ya::DecodeGameData(std::span<const uint8_t>(shared->gameData.Items()));
  ASSERT_TRUE(sent.Data_Initialize);
  // Matches the "2" that StartRecord puts under "yacht_bot_seed".
  EXPECT_EQ(sent.Data_Initialize->GetRandomSeeds(), 2);
  EXPECT_EQ(sent.Data_Initialize->MissionList.Items(),
            (std::vector<Q>{Q::PENTROLL_BONUS, Q::PENTROLL_FULLHOUSE, Q::PENTROLL_THREEOFAKIND}));
  // Calling StartRecord again gives the same date only because this test never moves the server
  // clock: 12:00 plus 30 minutes is 12:30 both times.
  EXPECT_EQ(sent.Data_Initialize->ExpireDate, StartRecord()->expireDate);
  EXPECT_FALSE(sent.IsContinue);
  const auto sure =
      std::count_if(sent.GameLogList.begin(), sent.GameLogList.end(), [](const auto& entry) {
        return dynamic_cast<const Ya::SureScoreSelected*>(entry.get()) != nullptr;
      });
  EXPECT_EQ(sure, 13);
  const auto count = [&sent](auto probe) {
    return std::count_if(sent.GameLogList.begin(), sent.GameLogList.end(), probe);
  };
  EXPECT_GE(count([](const auto& entry) {
              return dynamic_cast<const Ya::DiceRoll*>(entry.get()) != nullptr;
            }),
            13);
  // Three die presses in each of 13 turns: 3 * 13 = 39.
  EXPECT_EQ(count([](const auto& entry) {
              return dynamic_cast<const Ya::DiceSelect*>(entry.get()) != nullptr;
            }),
            39);
  // Only a lower bound, because the script skips the click on a slot that is already selected.
  EXPECT_GE(count([](const auto& entry) {
              return dynamic_cast<const Ya::ScoreSelected*>(entry.get()) != nullptr;
            }),
            1);
  EXPECT_EQ(args.Get<3>(), 0);
  // The attribute counts must arrive as a present but empty dictionary, not as a missing one.
  ASSERT_TRUE(args.Get<4>().has_value());
  EXPECT_EQ(args.Get<4>()->Count(), 0);
  EXPECT_EQ(Keys(args.Get<5>()), (std::set<int32_t>{400, 402, 405}));

  // The accepted end: applied, logged, the three files gone, one end event queued, the lobby.
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get(),
            S::TutorialStep::MISSION_TAB_TUTORIAL);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "level_completed"));
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_FALSE(Exists("Data_Continue"));
  EXPECT_FALSE(Exists("YachtDataCache"));
  EXPECT_EQ(host->exits, 1);
  Corvel::CashExchangeListWrapper missions;
  // The default "{}" makes a missing entry parse to an empty list, so the size check below reports
  // it.
  FromJson(rt::Json::Parse(eng::ProtectedStore::Shared().GetString("CashExchangeData", "{}")),
           missions);
  ASSERT_EQ(missions.cashExchanges.size(), 1u);
  EXPECT_EQ(missions.cashExchanges[0].progress, 1);
  ASSERT_EQ(Context().QueuedEventCount(), 1u);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  // The event waits in the context's queue until the flush; the manager is initialised and allowed
  // to raise events before it receives anything.
  events->Init();
  events->SetCanRaiseEvent(true);
  Context().FlushEventQueue();
  ASSERT_EQ(events->Stored().size(), 1u);
  auto end = std::dynamic_pointer_cast<Corvel::Outgame::Event::Event_End_Game>(events->Stored()[0]);
  ASSERT_TRUE(end && end->GameEnd);
  EXPECT_EQ(std::string(end->GameEnd->roomId), "R1");

  // The replay of exactly those bytes.
  eng::DestroyImmediate(Instance()->GetSceneObject());
  frames->Tick(1);
  // A baseline for the rest of the test: the replay and its exits must leave this count unchanged.
  const std::size_t requests = server.RequestCount();
  ASSERT_TRUE(Context().StartReplay(*shared, "R1"));
  EXPECT_TRUE(Context().IsReplay());
  EXPECT_EQ(entered, 2);
  ASSERT_TRUE(Instance());
  ASSERT_TRUE(
      frames->TickUntil([this] { return ui->conreplayGamePopupController() != nullptr; }, 5));
  auto* bar = ui->conreplayGamePopupController();
  // The speed button steps the engine's time scale through the ratios; pause sets it to 0.
  std::vector<float> scales;
  // The fourth press wraps around to normal speed, so the pause check starts from a scale of 1.
  for (int press = 0; press < 4; ++press) {
    bar->OnClickSpeed();
    scales.push_back(eng::Time::TimeScale());
  }
  EXPECT_EQ(scales, (std::vector<float>{2, 4, 8, 1}));
  bar->OnClickPause();
  EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
  // Ten frames at time scale 0 must not move the game clock.
  const int32_t held = TimeMs();
  frames->Tick(10);
  EXPECT_EQ(TimeMs(), held);
  bar->OnClickPause();
  EXPECT_EQ(eng::Time::TimeScale(), 1.0f);

  // Every recorded action applies at its time, so the player's scorecard ends as it did live.
  const auto& logs = Instance()->GetYachtGame()->GetLogs();
  // Equal sizes are required first, because the loop below reads both lists with one index.
  ASSERT_EQ(logs.size(), sent.GameLogList.size());
  ASSERT_TRUE(frames->TickUntil(
      [&] {
        return std::all_of(logs.begin(), logs.end(),
                           [](const auto& entry) { return entry->Proceed(); });
      },
      20000));
  for (std::size_t i = 0; i < logs.size(); ++i)
    EXPECT_EQ(logs[i]->TimeMs(), sent.GameLogList[i]->TimeMs()) << i;
  // The card gets up to 400 more frames to catch up after the last entry is marked as proceeded.
  ASSERT_TRUE(frames->TickUntil([&] { return HumanScorecard() == liveCard; }, 400));
  EXPECT_EQ(server.RequestCount(), requests);

  // Leaving, even twice, queues one end event for the replayed room.
  Instance()->OnExit();
  Instance()->OnExit();
  // One exit from the live match plus two from the replay: the host is called both times, although
  // only one event is queued.
  EXPECT_EQ(host->exits, 3);
  ASSERT_EQ(Context().QueuedEventCount(), 1u);
  Context().FlushEventQueue();
  // The live match's event is still stored, so the replay's is the last of two.
  ASSERT_EQ(events->Stored().size(), 2u);
  auto replayEnd =
      std::dynamic_pointer_cast<Corvel::Outgame::Event::Event_End_Game>(events->Stored().back());
  ASSERT_TRUE(replayEnd);
  EXPECT_EQ(std::string(replayEnd->ReplayRoomId), "R1");
  EXPECT_EQ(server.RequestCount(), requests);
}

TEST_F(YachtMatchEndTest, UndecodableReplayBytesEnterNothing) {
  // The outer record is well formed and only its payload cannot be decoded, so the failure arises
  // inside StartReplay.
  const S::GameData bad =
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({0xC1, 0x00}));
  eng::LogCapture log;
  EXPECT_FALSE(Context().StartReplay(bad, "R1"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StartReplay::Deserialize Fail \n"));
  // Replay mode is already on when decoding fails and stays on, although the enter hook never ran
  // and no instance was created.
  EXPECT_TRUE(Context().IsReplay());
  EXPECT_EQ(entered, 0);
  EXPECT_FALSE(Instance());
}

}  // namespace
}  // namespace yacht_session_test
