// A replayed Rozed game (its time and progress against a give-up, pause and speed from the
// bar without a restart, dropped taps, the restart and the exit), the board's end sequence
// (queued steps play out first, the settings popup closes, the advertisement after six games,
// the sequence runs once, the guide flag), and owners destroyed from inside their own
// call-outs: run under AddressSanitizer these catch any use after the owner is gone.
#include "rozed_fixture.h"

#include "engine/core/time.h"
#include "engine/platform/stored_settings.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/game_records.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "games/session/rozed/replay_game.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "services/analytics_defines.h"
#include "services/manager_advertisement.h"

namespace {

using namespace rozed_fixture;
using Corvel::Game::Bar_UI_Replay_Control;

// A recorded game: taps at 4 s intervals and a give-up at 30 s.
S::GameData Recording(int32_t giveUpMs) {
  // Builds the log list by hand and returns it encoded as bytes, so the replay receives no pointer
  // to the objects made here.
  R::GameData data;
  auto option = std::make_shared<S::GameOption>();
  option->gameValues = rt::NList<int32_t>(RozedTest::Seeds());
  data.Initializer = std::make_shared<R::Initializer>(option, R::GameDefine::Create(), 5,
                                                      rt::NList<S::QUEST_GAME_ATTAIN>());
  // Log times must rise through the list. Here i = 1 gives number 11 at 4000 ms and i = 5 gives
  // number 15 at 20000 ms, all ahead of the default give-up at 30000 ms.
  for (int i = 1; i <= 5; ++i) {
    auto log = std::make_shared<R::DoMarking>();
    log->Num = 10 + i;
    log->SetTimeMs(4000 * i);
    data.GameLogList.push_back(log);
  }
  // Zero or a negative time adds no end log, so such a recording stops at its fifth mark. With a
  // give-up the list holds 5 + 1 = 6 logs, the count the first replay test checks.
  if (giveUpMs > 0) {
    auto end = std::make_shared<R::SetGameEnd>();
    end->IsGiveUp = true;
    end->SetTimeMs(giveUpMs);
    data.GameLogList.push_back(end);
  }
  return S::GameData::Create(S::GameType::ROZED, 5, rt::NList<uint8_t>(R::EncodeGameData(data)));
}

// Start has to run before a test uses instance. The pointer is raw and does not keep the instance
// alive, so a test that destroys it needs an ObjPtr to watch it.
class ReplayTest : public RozedTest {
 protected:
  // The recording is given to the context before the scene starts. The cast yields null if the
  // scene came up with another kind of driver, so a null result means that no replay is running.
  std::shared_ptr<RZ::ReplayGame> Start(int32_t giveUpMs = 30000) {
    EXPECT_TRUE(Context().StartReplay(Recording(giveUpMs), kRoom));
    instance = StartScene();
    return std::dynamic_pointer_cast<RZ::ReplayGame>(instance->Driver());
  }
  G::RozedInstance* instance = nullptr;
};

TEST_F(ReplayTest, AGivenUpReplayMeasuresItsTimeAndProgressAgainstTheGiveUpAndDropsTaps) {
  auto replay = Start();
  ASSERT_TRUE(replay);
  EXPECT_TRUE(replay->IsGiveUpGame());
  EXPECT_EQ(replay->GiveUpTimeMs(), 30000);
  // No limit known yet: 0 and 0.
  EXPECT_EQ(replay->GetRemainTimeSec(), 0);
  EXPECT_FLOAT_EQ(replay->CurrentProgress(), 0.0f);
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(replay->ReplayBar(), nullptr);
  EXPECT_EQ(replay->ReplayBar()->Layer, eUILayer::SYSTEM);
  // Steps of 0.25 s turn the ten seconds below into 40 frames.
  driver.SetStep(0.25);
  driver.TickFor(10.0);
  // This is a real tap on the board's button in the middle of the playback. Its effect is judged
  // at the end, where the log list must hold the recorded entries and no DoRozed.
  board->OnClick(board->RozedButton.Get());
  const auto& cache = *replay->GameCache();
  // More than 9 s of game time is asked for after 10 s of ticks, which leaves up to a second for a
  // clock that starts late.
  ASSERT_GT(cache.TimeMs, 9000);
  // The remaining time is cut to whole seconds: at 9750 ms it is 20250 / 1000 = 20. Progress at
  // that moment is 9750 / 30000 = 0.325.
  EXPECT_EQ(replay->GetRemainTimeSec(), (30000 - cache.TimeMs) / 1000);
  EXPECT_FLOAT_EQ(replay->CurrentProgress(), static_cast<float>(cache.TimeMs) / 30000.0f);
  ASSERT_TRUE(driver.TickUntil([&] { return replay->RozedGame()->IsEnd(); }, 400));
  // The give-up is reached within the step that applies it.
  EXPECT_GE(replay->CurrentProgress(), 1.0f);
  // The step that applies the give-up may overshoot it by up to 50 ms, so progress may reach 30050
  // / 30000.
  EXPECT_LE(replay->CurrentProgress(), 1.0f + 50.0f / 30000.0f);
  EXPECT_EQ(replay->GetRemainTimeSec(), 0);
  // Five marks and the give-up make six, so the tap added nothing.
  EXPECT_EQ(replay->RozedGame()->GetLogs().size(), 6u);
  for (const auto& log : replay->RozedGame()->GetLogs())
    EXPECT_FALSE(std::dynamic_pointer_cast<R::DoRozed>(log));
}

TEST_F(ReplayTest,
       PausingAndChangingTheSpeedFromTheBarDoesNotRestartAndTheResumeTakesTheChosenRatio) {
  auto replay = Start();
  Bar_UI_Replay_Control* bar = replay->ReplayBar();
  ASSERT_NE(bar, nullptr);
  driver.SetStep(0.25);
  driver.TickFor(5.0);
  const int32_t before = replay->RozedGame()->GameTimeMs;
  ASSERT_GT(before, 0);
  // The same handler pauses and resumes. Pausing sets the engine's global time scale to 0, which
  // the next check reads directly.
  bar->OnClickPause();
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.0f);
  driver.TickFor(2.0);
  // Two presses during the pause select ratio 4 without letting the clock move. The ratio reaches
  // the time scale at the resume.
  bar->OnClickSpeed();
  bar->OnClickSpeed();
  driver.TickFor(1.0);
  EXPECT_EQ(replay->RozedGame()->GameTimeMs, before);
  bar->OnClickPause();
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 4.0f);
  driver.TickFor(1.0);
  // One second at ratio 4 is worth about 4000 ms. The bound of 3000 allows for one missed step,
  // since 0.25 s at that ratio is 1000 ms.
  EXPECT_GE(replay->RozedGame()->GameTimeMs, before + 3000);
  EXPECT_EQ(reloads, 0);
}

TEST_F(ReplayTest, TheRestartReloadsTheSceneAndStopsThisPlayback) {
  auto replay = Start();
  driver.SetStep(0.25);
  driver.Tick(4);
  // Both effects are checked without a frame in between: the reload has been requested and the
  // game is already gone. The later ticks show that the stopped playback does not report an exit
  // as well.
  replay->ReplayBar()->OnClickBackToFront();
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(replay->RozedGame(), nullptr);
  driver.Tick(4);
  EXPECT_EQ(exits, 0);
}

TEST_F(ReplayTest, AnInstanceDestroyedByTheExitItAskedForIsNotTouchedAfterwards) {
  Start();
  // Between statements the test holds just a weak pointer, so that expired() can show at the end
  // that no owner is left.
  std::weak_ptr<G::RozedInstance::IDriver> weak = instance->Driver();
  // After the destruction the raw instance pointer dangles, while this one reads as null.
  eng::ObjPtr<G::RozedInstance> alive(instance);
  // The handler destroys the instance while the call that asked for the exit is still on the
  // stack.
  onExit = [this] { eng::DestroyImmediate(instance->GetSceneObject()); };
  auto* bar = std::dynamic_pointer_cast<RZ::ReplayGame>(weak.lock())->ReplayBar();
  ASSERT_NE(bar, nullptr);
  // The driver's last owner goes with the instance, inside the driver's own call.
  static_cast<Bar_UI_Replay_Control::IListener*>(
      std::dynamic_pointer_cast<RZ::ReplayGame>(weak.lock()).get())
      ->OnExit();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(alive.Get(), nullptr);
  EXPECT_TRUE(weak.expired());
  // The bar forgot the driver.
  bar->OnClickPause();
  driver.Tick(3);
}

// Runs the board without a game behind it. Tests dispatch rule events through the router and set
// IsEnd on the shared cache to start the end sequence.
class EndSequenceTest : public RozedTest {
 protected:
  void SetUp() override {
    RozedTest::SetUp();
    Connected();
    router = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    board = UIManager::Instance()->AddWithParam<RUI::UI_Rozed_Gameboard>(
        "g-board", [](UIParams& params) { params.Set(RUI::UI_Rozed_Gameboard::Version, 5); });
    ASSERT_NE(board, nullptr);
    board->SetEventRouter(router);
    cache = std::make_shared<R::GameCache>();
    cache->LimitTimeMs = 120000;
    board->SetGameCache(cache);
    // Both lists grow together, so entry 0 of each describes the first end. A test that sets its
    // own callback leaves them empty.
    board->SetEndCallback([this](bool skip) {
      ends.push_back(skip);
      endTimes.push_back(eng::Time::TimeSinceStart());
    });
  }
  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> router;
  RUI::UI_Rozed_Gameboard* board = nullptr;
  std::shared_ptr<R::GameCache> cache;
  std::vector<bool> ends;
  std::vector<double> endTimes;
};

TEST_F(EndSequenceTest, TheFullHouseStepsPlayOutBeforeTheEndAndTheSequenceRunsOnce) {
  driver.SetStep(0.1);
  // The bingo, the full house and the end all arrive before the first frame, so nothing but the
  // queue can keep the end waiting.
  R::OnRozed bingo;
  bingo.Indicies = {0, 6, 12, 18, 24};
  router->Dispatch(bingo);
  router->Dispatch(R::House_On_Full{});
  cache->IsEnd = true;
  const double start = eng::Time::TimeSinceStart();
  ASSERT_TRUE(driver.TickUntil([&] { return !ends.empty(); }, 100));
  // Five bingo steps of 0.1 s, then the 3 s full-house step.
  EXPECT_GE(endTimes[0] - start, 3.5 - 0.11);
  EXPECT_TRUE(board->Effects->FullHouse->ActiveSelf());
  ASSERT_TRUE(driver.TickUntil([&] { return board->ResultPopup() != nullptr; }, 20));
  // IsEnd stays true for 30 more frames, 3 s, in which a sequence that could restart would add a
  // second entry to ends.
  driver.Tick(30);
  EXPECT_EQ(ends, std::vector<bool>{false});
  // The two are the board and its result popup. A second popup would make three.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 2);
}

TEST_F(EndSequenceTest,
       AnOpenSettingsPopupClosesAsTheEndStartsAndSixGamesShowTheAdvertisementFirst) {
  // The result prefab is used as the settings popup here. The null lookup after the first frame
  // therefore shows both that it was closed and that the real result has not opened yet.
  auto* settings = UIManager::Instance()->Add<RUI::UI_Rozed_Result_PopUp>("g-result");
  ASSERT_NE(settings, nullptr);
  board->SetSettingPopup(settings);
  auto plugin = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
  plugin->results = {true};
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(plugin);
  eng::StoredSettings::Shared().SetInt(Corvel::Plugins::AnalyticsDefines::keyGamePlayTimes(), 6);
  cache->IsEnd = true;
  driver.SetStep(0.1);
  // With nothing queued, one frame is enough for the end callback and the closing of the settings.
  driver.Tick(1);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(board->SettingPopup(), nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<RUI::UI_Rozed_Result_PopUp>(eUILayer::BASE), nullptr);
  // A count that one request cannot produce. If it survives, the popup was already open at the
  // first check.
  std::size_t adsBeforePopup = 99;
  ASSERT_TRUE(driver.TickUntil(
      [&] {
        // Returning before the sample keeps the count from the last check without a popup, so a
        // value of 1 proves that the advertisement was requested first.
        if (board->ResultPopup() != nullptr) return true;
        adsBeforePopup = plugin->placementsRequested.size();
        return false;
      },
      50));
  EXPECT_EQ(adsBeforePopup, 1u);
  EXPECT_EQ(plugin->placementsRequested, std::vector<int32_t>{6});
}

TEST_F(EndSequenceTest, ABoardDestroyedByItsOwnEndCallbackOpensNoResultAndDropsItsWait) {
  eng::ObjPtr<RUI::UI_Rozed_Gameboard> alive(board);
  // Replaces the recording callback from SetUp and destroys the board from inside the board's own
  // call. The 20 frames that follow, 2 s, give a leftover wait time to show itself.
  board->SetEndCallback([this](bool) { eng::DestroyImmediate(board->GetSceneObject()); });
  cache->IsEnd = true;
  driver.SetStep(0.1);
  driver.Tick(20);
  EXPECT_EQ(alive.Get(), nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<RUI::UI_Rozed_Result_PopUp>(eUILayer::BASE), nullptr);
}

TEST_F(EndSequenceTest, ABoardClosedWhileItWaitsForTheResultPopupDropsTheRecordWait) {
  G::Info_Personal_Record personal;
  personal.DailyBestRecordScore = 10;
  // No result popup exists yet, so the score has nowhere to go and the board has to wait for one.
  // Removing the board in this state must end that wait.
  board->ShowRecordScore(std::nullopt, personal);
  eng::ObjPtr<RUI::UI_Rozed_Gameboard> alive(board);
  UIManager::Instance()->Remove(board, true);
  driver.Tick(10);
  EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(EndSequenceTest, OkThatLeavesTheGameAndDestroysBoardAndPopupTouchesNeither) {
  cache->IsEnd = true;
  driver.SetStep(0.1);
  ASSERT_TRUE(driver.TickUntil([&] { return board->ResultPopup() != nullptr; }, 50));
  RUI::UI_Rozed_Result_PopUp* popup = board->ResultPopup();
  // Both watchers are made before the click, because the raw pointers are invalid once the exit
  // handler has run.
  eng::ObjPtr<RUI::UI_Rozed_Result_PopUp> popupAlive(popup);
  eng::ObjPtr<RUI::UI_Rozed_Gameboard> boardAlive(board);
  // The popup goes first, while its own OnClickOK is still running, and then the board that opened
  // it. The handler refers to locals of this test, so it must not be called after the body ends.
  onExit = [&] {
    eng::DestroyImmediate(popup->GetSceneObject());
    eng::DestroyImmediate(board->GetSceneObject());
  };
  popup->OnClickOK();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(popupAlive.Get(), nullptr);
  EXPECT_EQ(boardAlive.Get(), nullptr);
  driver.Tick(3);
}

}  // namespace
