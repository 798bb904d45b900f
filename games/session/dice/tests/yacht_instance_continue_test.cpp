// The five-dice instance in a running match: a continued match behind its popup, the pause's
// reminder, the exit button, and the instance destroyed from inside its own call-outs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "foundation/util/foundation_ports.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/common/save_game_data.h"
#include "games/session/dice/tests/yacht_session_fixture.h"
#include "games/session/dice/yacht_event_executer.h"
#include "games/session/dice/yacht_instance.h"
#include "games/session/dice/yacht_save_game_data.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/shared_values.h"
#include "services/manager_advertisement.h"
#include "services/manager_local_notification.h"

namespace yacht_session_test {
namespace {

struct RecordedSounds final : Corvel::Util::ISoundRequests {
  std::shared_ptr<Corvel::Util::IPlayingSound> PlaySound(std::string_view code, float) override {
    codes.emplace_back(code);
    return nullptr;
  }
  std::vector<std::string> codes;
};

struct DiceGameCode final : Corvel::Util::IGameSettings {
  std::string Code() override { return "Yacht"; }
};

TEST_F(YachtInstanceTest, AContinuedMatchStartsPausedBehindThePopupAndGoesOnFromItsSavedClock) {
  StartDealtMatch();
  frames->Tick(20);
  Instance()->SaveGame();
  const int32_t saved =
      G::Yacht::YachtSave_Game_Data::GetLocalGameData("R1")->GameData->GameCache->TimeMs;
  ASSERT_GT(saved, 0);
  DropInstance();

  // The next start of the app continues the room from its save, counted once.
  S::Game_In_Progress progress;
  progress.roomId = "R1";
  progress.league_category = static_cast<int32_t>(S::LEAGUE_CATEGORY::BASIC);
  ASSERT_TRUE(Context().StartContinueGame(progress, clock->now.AddMinutes(30)));
  EXPECT_EQ(Context().GameStart().ContinueCount, 1);
  ASSERT_TRUE(Instance());
  // The restored match's first tick delivers its continue event, which pauses it.
  ASSERT_TRUE(frames->TickUntil([&] { return Instance()->IsPaused(); }, 5));
  ASSERT_TRUE(ui->continueGamePopupController());
  EXPECT_TRUE(ui->continueGamePopupController()->IsOpen());
  const int32_t restored = TimeMs();
  EXPECT_GE(restored, saved);
  EXPECT_LE(restored, saved + YachtInstance::TickMs);
  frames->Tick(10);
  EXPECT_EQ(TimeMs(), restored);

  // Focus regained over the open popup plays the resume sound.
  auto sounds = std::make_shared<RecordedSounds>();
  Corvel::Util::FoundationPorts::SetSoundRequests(sounds);
  G::Object_Continue_Game::Instance()->OnApplicationFocusChanged(true);
  EXPECT_EQ(sounds->codes, std::vector<std::string>{"S_SOLI_RESUME"});

  ui->continueGamePopupController()->OnClickResume();
  EXPECT_FALSE(Instance()->IsPaused());
  ASSERT_TRUE(frames->TickUntil([&] { return TimeMs() != restored; }, 10));
  EXPECT_EQ(TimeMs(), restored + YachtInstance::TickMs);
}

TEST_F(YachtInstanceTest, PausingSchedulesOneReminderOfTheGamesContinueEntry) {
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<DiceGameCode>());
  auto entry = std::make_shared<Corvel::Data::Data_Local_Notification>();
  entry->ID = 7;
  entry->Code = "yacht";
  entry->TITLE = "notify_continue_title";
  entry->SHORT_MSG = "notify_continue_text";
  entry->IntervalTime = "00:10:00";
  entry->Enable = true;
  Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification()->AddData(entry);
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  notifications.Initialize();
  // Signed in: the player's information exists.
  Corvel::Data::Manager_Client_Info::Instance();
  StartDealtMatch();
  Instance()->Pause();
  Instance()->Pause();
  // The second pause replaced the first reminder.
  ASSERT_EQ(notifications.Pending().size(), 1u);
  const auto& pending = notifications.Pending()[0];
  EXPECT_EQ(pending.Id, 100000000);
  EXPECT_DOUBLE_EQ(pending.DelaySeconds, 600.0);
  EXPECT_FALSE(pending.Repeat);
  EXPECT_NE(pending.Title.find("notify_continue_title"), std::string::npos);
}

TEST_F(YachtInstanceTest, TheExitButtonEndsTheMatchAtTheNextTickWithoutAPlayAgain) {
  StartDealtMatch();
  Instance()->GetYachtEventExecuter()->OnClickExit();
  const auto& logs = Instance()->GetYachtGame()->GetLogs();
  ASSERT_FALSE(logs.empty());
  const auto* exit = dynamic_cast<const Ya::ExitGame*>(logs.back().get());
  ASSERT_TRUE(exit);
  EXPECT_FALSE(exit->IsSkip);
  EXPECT_FALSE(ScorePopup());
  frames->Tick(3);
  EXPECT_EQ(Instance()->GetYachtGame()->GameEndReson, Corvel::GameLogic::YachtGameEndType::Exit);
  ASSERT_TRUE(ScorePopup() && ScorePopup()->IsOpen());
  EXPECT_FALSE(ScorePopup()->CanPlayAgain());
}

TEST_F(YachtInstanceTest, TheScreensExitIsThePlayersExitClickAndLeadsNowhereOnceTheSessionIsGone) {
  StartDealtMatch();
  auto ui = Rollmere::Manager_Roll_Mere_UI::gameInstance();
  ASSERT_TRUE(ui);
  ASSERT_TRUE(ui->exitGameAction);
  ui->ExitGame();
  const auto& logs = Instance()->GetYachtGame()->GetLogs();
  ASSERT_FALSE(logs.empty());
  ASSERT_TRUE(dynamic_cast<const Ya::ExitGame*>(logs.back().get()));
  frames->Tick(3);
  EXPECT_EQ(Instance()->GetYachtGame()->GameEndReson, Corvel::GameLogic::YachtGameEndType::Exit);
  DropInstance();
  EXPECT_FALSE(ui->exitGameAction);
  ui->ExitGame();  // nothing left to reach
}

// The instance destroyed by what it calls out to: the game end's failure (no connection)
// leaving the scene at once, a tutorial's exit record ending it inside its own tick, and the
// play-again advertisement closing after it is gone; and the score popup's close taking the
// screens that hold it away.
TEST_F(YachtInstanceTest, TheInstanceDestroyedFromInsideItsCallOutsTouchesNothingAfterwards) {
  host->onExit = [this] {
    if (Instance()) eng::DestroyImmediate(Instance()->GetSceneObject());
  };
  {
    SCOPED_TRACE("failed end");
    StartDealtMatch();
    EndWith(150, 200);
    ScorePopup()->OnClickClose();
    EXPECT_FALSE(Instance());
    EXPECT_EQ(host->exits, 1);
    frames->Tick(3);
  }
  {
    SCOPED_TRACE("tutorial exit inside a tick");
    Context().StartTutorial(false);
    ASSERT_TRUE(Instance());
    frames->Tick(3);
    Instance()->GetYachtEventExecuter()->OnClickExit();
    frames->Tick(3);
    EXPECT_FALSE(Instance());
    EXPECT_EQ(host->exits, 2);
  }
  {
    SCOPED_TRACE("advertisement after the instance");
    auto plugin = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    plugin->holdRequests = true;
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(plugin);
    StartDealtMatch();
    EndWith(150, 200);
    ScorePopup()->OnClickPlayAgain();
    ASSERT_TRUE(frames->TickUntil([&] { return !plugin->placementsRequested.empty(); }, 10));
    EXPECT_EQ(plugin->placementsRequested.front(), 10);
    eng::DestroyImmediate(Instance()->GetSceneObject());
    EXPECT_TRUE(plugin->Release(true));
    frames->Tick(2);
    EXPECT_FALSE(G::Object_Continue_Game::Instance()->pendingAds());
  }
  {
    SCOPED_TRACE("score popup whose close takes the screens away");
    int closed = 0;
    ui->ShowDisplayScorePopup(
        1, 0, 2, std::nullopt, true,
        [this, &closed] {
          ++closed;
          eng::DestroyImmediate(ui.Get());
        },
        [] {});
    // Only the screens hold the popup: it goes with them while its button runs.
    ui->displayScorePopup()->OnClickClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ui);
  }
}

}  // namespace
}  // namespace yacht_session_test
