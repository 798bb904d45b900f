// A whole Rozed match through its screens over real gRPC to the loopback game server: the
// start writes the continue file and the room's save, the player daubs every called number on
// the card and calls bingo whenever the button shows it can, the rules end at the time limit,
// the game end reaches the server once (decoded with the wire codec), the result popup opens
// 0.5 s after the end sequence starts and counts up to the score the server received, OK leaves
// the game with every file gone and one end event queued, and the bytes the server received
// replay to the same score and rows on the system layer without records.
#include "rozed_fixture.h"

#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/life_token.h"
#include "engine/text/label.h"
#include "events/queue/event_end_game.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/callback_game_event.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_board.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/rozed/rozed_statistics.h"
#include "games/session/common/game_instances.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/replay_game.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/widgets/game_widgets.h"
#include "services/analytics_defines.h"
#include "services/manager_advertisement.h"
#include "testing/ui_driver.h"

namespace {

using namespace rozed_fixture;

// The game-end request's arguments as they go on the wire.
struct GameEndArgs {
  rt::NStr roomId;
  int32_t score = 0;
  rt::Ref<S::GameData> gameData;
  int32_t continueCount = 0;
  std::optional<rt::Dictionary<int32_t, int32_t>> resultAttrs;
  std::optional<rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>> missionAttrs;

  template <class V>
  static void Describe(V& v) {
    using R = GameEndArgs;
    v.Type(rt::RecordType("Tests.GameEndArgs"));
    v.Member(rt::Field("roomId", &R::roomId).Key(0));
    v.Member(rt::Field("score", &R::score).Key(1));
    v.Member(rt::Field("gameData", &R::gameData).Key(2));
    v.Member(rt::Field("continueCount", &R::continueCount).Key(3));
    v.Member(rt::Field("resultAttrs", &R::resultAttrs).Key(4));
    v.Member(rt::Field("missionAttrs", &R::missionAttrs).Key(5));
  }
};

// The player: taps the cell of every called number the card holds, and remembers the taps.
class Player {
 public:
  // The card is the one the rules dealt (its event came while the game was built).
  Player(G::RozedInstance& instance, const Corvel::GameLogic::RozedGame& game,
         testing_support::UiDriver& ui)
      : ui_(ui) {
    for (const auto& cell : game.RozedBoard->GetTileList()) card_.push_back(cell->Num);
    auto& router = *instance.RozedEventRouter;
    router.AddCallback_Game_EventSafe<R::OnGenRozedBall>(
        std::make_shared<Corvel::GameLogic::Callback_Game_Event<R::OnGenRozedBall>>(
            life_, [this](const R::OnGenRozedBall& e) { called_.push_back(e.Num); }));
  }
  // Once a frame: a tap for each number called since the last frame that is on the card.
  void Play() {
    for (int32_t num : called_) {
      if (std::find(card_.begin(), card_.end(), num) == card_.end()) continue;
      EXPECT_TRUE(ui_.Tap(RZ::UI_Rozed_Board::GetGOName(num))) << num;
      tapped_.push_back(num);
    }
    called_.clear();
  }
  const std::vector<int32_t>& Tapped() const { return tapped_; }
  std::size_t CardSize() const { return card_.size(); }

 private:
  testing_support::UiDriver& ui_;
  std::vector<int32_t> card_, called_, tapped_;
  rt::LifeToken life_;
};

class WholeMatchTest : public RozedTest {
 protected:
  void AnswerGameEnd() {
    Answer("ILobbyService/GameEnd", [] {
      S::GameEnd end;
      end.errorCode = S::ErrorCode::SUCCESS;
      end.roomId = kRoom;
      end.alltimeBestRecord = true;
      end.alltimeBestRecordScore = 4321;
      end.dailyBestRecordScore = 1234;
      return eng::MessagePackSerializer::Serialize(end);
    }());
  }
  // Each shown row of the popup as "count score".
  static std::vector<std::string> Rows(RUI::UI_Rozed_Result_PopUp& popup) {
    std::vector<std::string> rows;
    for (const auto& row : popup.Scores) {
      if (row->GetSceneObject()->ActiveSelf())
        rows.push_back(Shown(row->Count) + " " + Shown(row->Score));
    }
    return rows;
  }
};

TEST_F(WholeMatchTest, AMatchPlayedToItsEndReachesTheServerOnceAndReplaysToTheSameResult) {
  EXPECT_EQ(Corvel::App::Factory_Game_Impl::ParseGameType("Rozed"), 1);
  Connected();
  AnswerGameEnd();
  eng::StoredSettings::Shared().SetInt(Corvel::Plugins::AnalyticsDefines::keyGamePlayTimes(), 5);
  auto ads = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
  ads->results = {true};
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads);
  const std::vector<S::QUEST_GAME_ATTAIN> missions{S::QUEST_GAME_ATTAIN(103),
                                                   S::QUEST_GAME_ATTAIN(105)};
  Context().StartMatch(S::LEAGUE_CATEGORY::BASIC, nullptr, StartRecord(Seeds(), missions));
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(Exists("Data_Continue"));
  EXPECT_TRUE(Exists("RozedDataCache"));
  G::RozedInstance* instance = G::RozedInstance::Create(nullptr);
  auto game = instance->Driver();
  auto* match = dynamic_cast<RZ::MatchGame*>(game.get());
  ASSERT_NE(match, nullptr);
  testing_support::UiDriver ui(driver);
  Player player(*instance, *match->RozedGame(), ui);
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(player.CardSize(), 25u);

  driver.SetStep(0.1);
  double endStarted = -1;
  int bingoCalls = 0;
  const bool ended = driver.TickUntil(
      [&] {
        player.Play();
        if (board->RozedButton->TrsCanRozed->ActiveSelf() && match->IsUpdateReady() &&
            !match->RozedGame()->IsEnd()) {
          EXPECT_TRUE(ui.Tap("UI_Rozed_RozedButton"));
          ++bingoCalls;
        }
        if (endStarted < 0 && board->IsShowResult()) endStarted = eng::Time::TimeSinceStart();
        return board->ResultPopup() != nullptr;
      },
      2000);
  ASSERT_TRUE(ended);
  EXPECT_GE(eng::Time::TimeSinceStart() - endStarted, 0.5 - 1e-6);
  EXPECT_LE(eng::Time::TimeSinceStart() - endStarted, 0.7);
  EXPECT_FALSE(player.Tapped().empty());
  const int32_t score = match->RozedGame()->Score();
  ASSERT_TRUE(driver.TickUntilWithin(
      [&] { return !Context().IsSendingGameEnd() && !Received("ILobbyService/GameEnd").empty(); },
      20.0));
  driver.Tick(3);

  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(got[0].body);
  EXPECT_EQ(std::string(args.roomId), kRoom);
  EXPECT_EQ(args.score, score);
  EXPECT_EQ(args.continueCount, 0);
  ASSERT_TRUE(args.gameData);
  EXPECT_EQ(args.gameData->gameType, S::GameType::ROZED);
  EXPECT_EQ(args.gameData->version, 5);
  const R::GameData sent = R::DecodeGameData(args.gameData->gameData.Items());
  ASSERT_TRUE(sent.Initializer);
  EXPECT_EQ(sent.Initializer->Version, 5);
  EXPECT_EQ(sent.Initializer->GameOption->gameValues.Items(), Seeds());
  EXPECT_EQ(sent.Initializer->MissionList.Items(), missions);
  std::vector<int32_t> marked;
  int64_t last = 0;
  for (const auto& log : sent.GameLogList) {
    EXPECT_GE(log->TimeMs(), last);
    last = log->TimeMs();
    if (auto mark = std::dynamic_pointer_cast<R::DoMarking>(log)) marked.push_back(mark->Num);
  }
  EXPECT_EQ(marked, player.Tapped());
  ASSERT_TRUE(args.resultAttrs.has_value());
  EXPECT_EQ(args.resultAttrs->Count(),
            match->RozedGame()->RozedStatistics->GetResultAttrs().Count());
  ASSERT_TRUE(args.missionAttrs.has_value());
  std::vector<S::QUEST_GAME_ATTAIN> keys;
  for (const auto& [key, value] : *args.missionAttrs) keys.push_back(key);
  EXPECT_EQ(keys, missions);

  RUI::UI_Rozed_Result_PopUp* popup = board->ResultPopup();
  EXPECT_EQ(popup->Layer, eUILayer::BASE);
  EXPECT_TRUE(ads->placementsRequested.empty());
  const std::vector<std::string> rows = Rows(*popup);
  EXPECT_EQ(popup->Total(), score);
  driver.TickFor(2.5);
  EXPECT_EQ(Shown(popup->TotalScore->Score), std::to_string(score));
  EXPECT_TRUE(popup->PersonalRecordRoot->ActiveSelf());
  EXPECT_EQ(Shown(popup->AllTimeBestScoreText), "4321");
  EXPECT_FALSE(popup->WorldRecordRoot->ActiveSelf());

  popup->OnClickOK();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(Exists("RozedDataCache"));
  EXPECT_FALSE(Exists("ReserveData"));
  EXPECT_FALSE(Exists("Data_Continue"));
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  events->Init();
  events->SetCanRaiseEvent(true);
  Context().FlushEventQueue();
  const auto stored = events->Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<Corvel::Outgame::Event::Event_End_Game>(stored[0]));

  // The replay of the bytes the server received.
  UIManager::Instance()->Clear(true);
  eng::DestroyImmediate(instance->GetSceneObject());
  ASSERT_TRUE(Context().StartReplay(*args.gameData, kRoom));
  G::RozedInstance* replay = G::RozedInstance::Create(nullptr);
  auto replayGame = std::dynamic_pointer_cast<RZ::ReplayGame>(replay->Driver());
  ASSERT_TRUE(replayGame);
  RUI::UI_Rozed_Gameboard* replayBoard = Board();
  ASSERT_NE(replayBoard, nullptr);
  ASSERT_NE(replayGame->ReplayBar(), nullptr);
  replayBoard->OnClick(replayBoard->RozedButton.Get());
  ASSERT_TRUE(driver.TickUntil([&] { return replayBoard->ResultPopup() != nullptr; }, 2000));
  EXPECT_EQ(replayGame->RozedGame()->Score(), score);
  EXPECT_EQ(replayGame->RozedGame()->GetLogs().size(), sent.GameLogList.size());
  RUI::UI_Rozed_Result_PopUp* replayPopup = replayBoard->ResultPopup();
  EXPECT_EQ(replayPopup->Layer, eUILayer::SYSTEM);
  EXPECT_EQ(Rows(*replayPopup), rows);
  EXPECT_EQ(replayPopup->Total(), score);
  driver.Tick(10);
  EXPECT_FALSE(replayPopup->PersonalRecordRoot->ActiveSelf());
  EXPECT_FALSE(replayPopup->WorldRecordRoot->ActiveSelf());
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
}

}  // namespace
