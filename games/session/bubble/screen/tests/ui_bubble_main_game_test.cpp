// The game screen on a real scene and the real rules: the clock of the rules against real
// time, shots and their logs, the replay's log order and restart, the records of the
// game-end answer, pointer input, the exit box, the settings' pattern switch and the scripted
// tutorial. Continued games, pauses, the clear and result popups, the guides and the window
// destroyed while its routines wait are in ui_bubble_main_game_session_test.cpp.
#include "games/session/bubble/screen/ui_bubble_main_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "games/session/bubble/screen/tests/ui_bubble_main_game_fixture.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_impl.h"
#include "net/protocol/game_room_records.h"
#include "services/manager_local_notification.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/widgets/timer_ui_remain.h"

namespace {

using namespace ui_bubble_main_game_fixture;
namespace Bb = Corvel::GameLogic::Bubble;
using Corvel::Game::Context_Game;

// The rules' clock must keep pace with real time over a whole game, neither drifting with the
// frames nor counting the start delay.
TEST_F(UIBubbleMainGameTest, ATwoMinuteGameLastsTwoMinutesOfRealTimeAfterTheStartDelay) {
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_NE(window->Game(), nullptr);
  const double started = eng::Time::RealtimeSinceStartup();
  // The limit is 200 s of frames at 60 a second, so a clock running too slowly ends in a failed
  // assertion and not in an endless loop.
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Game()->IsEnd(); }, 60 * 200));
  const double lasted = eng::Time::RealtimeSinceStartup() - started;
  // 0.5 s of start delay, then 120 s of play, within a frame.
  EXPECT_NEAR(lasted, 120.5, 2.0 / 60.0);
  // Exactly two minutes: the last frame may not push the clock past the end, and the 0.5 s of
  // delay is not part of it.
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, 120000);
  EXPECT_EQ(impl_->BubbleLocalGameData->gameCheck, Bb::eGameCheck::TIME_OUT);
}

// Follows one shot from press to landing. A press outside the cone or with two touches leaves no
// trace; a good one sends an aim and a shot together when the ball lands.
TEST_F(UIBubbleMainGameTest,
       AReleaseInTheConeSendsOneAimAndOneShotAfterTheFlightLandsAndChangesWaitForIt) {
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  EXPECT_EQ(pointText_->Text(), "0");
  EXPECT_EQ(remainText_->Text(), "02:00");
  EXPECT_EQ(ShownHP(window), 1);
  scene_.driver.TickFor(0.6);
  // Below the cone: no shot, no log.
  window->OnPointerDown(Aim(5.0));
  window->OnPointerUp(Aim(5.0));
  scene_.driver.Tick(3);
  EXPECT_FALSE(window->IsShooting());
  EXPECT_TRUE(LogKinds().empty());
  // Two touches down: ignored.
  window->OnPointerDown(Aim(80.0), 2);
  window->OnPointerUp(Aim(80.0), 2);
  EXPECT_FALSE(window->IsShooting());

  window->OnPointerDown(Aim(80.0));
  scene_.driver.Tick(6);
  // Six frames at 60 a second are 100 ms, so the press happened 100 ms before the present game
  // time.
  const int64_t pressed = impl_->BubbleLocalGameData->_timePassedMs - 100;
  window->OnPointerUp(Aim(80.0));
  ASSERT_TRUE(window->IsShooting());
  // Both changes are asked for during the flight. No change log comes of them: the list at the end
  // of the test holds the one made after the landing.
  window->OnBallChange();
  window->OnBallChange();
  scene_.driver.Tick(2);
  EXPECT_TRUE(LogKinds().empty()) << "the logs wait for the landing";
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
  EXPECT_EQ(LogKinds(), (std::vector<std::string>{"aim", "shot"}));
  // The shown score needs a moment to catch up with the real one, so the texts are read after 1.5
  // s.
  scene_.driver.TickFor(1.5);
  EXPECT_EQ(pointText_->Text(), std::to_string(window->CurrentPoint()));
  EXPECT_EQ(window->CurrentPoint(), impl_->BubbleLocalGameData->_Score);
  EXPECT_EQ(ShownHP(window), impl_->BubbleLocalGameData->_hp);
  // The expected clock text drops the part of a second: with 2400 ms played, 117600 ms are left,
  // which gives 1 minute and 57 seconds, "01:57".
  const int64_t left = 120000 - impl_->BubbleLocalGameData->_timePassedMs;
  char clock[8];
  std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(left / 60000),
                static_cast<int>(left / 1000 % 60));
  EXPECT_EQ(remainText_->Text(), clock);
  const auto aim = std::dynamic_pointer_cast<Bb::BubbleShootDragBeginLog>(
      impl_->BubbleLocalGameData->GameLogList[0]);
  const auto shot =
      std::dynamic_pointer_cast<Bb::BubbleShootLog>(impl_->BubbleLocalGameData->GameLogList[1]);
  // The aim carries the time of the press, not of the landing when it was sent; 20 ms allow for
  // about one frame.
  EXPECT_NEAR(static_cast<double>(aim->TimeMs()), static_cast<double>(pressed), 20.0);
  // The aim's duration is the time from press to release: pressed at 100 ms and held for 100 ms,
  // the shot's time is 200 ms.
  EXPECT_EQ(aim->TimeMs() + static_cast<int64_t>(aim->_duration), shot->TimeMs());
  window->OnBallChange();
  scene_.driver.Tick(2);
  EXPECT_EQ(LogKinds(), (std::vector<std::string>{"aim", "shot", "change"}));
}

// The recorded list runs from latest to earliest, so it has to be sorted by time. Aim and shot
// share a time, and a sort that did not keep equal entries in order could put a shot before its
// aim.
TEST_F(UIBubbleMainGameTest, AReplayAppliesItsLogsInTimeOrderKeepingTheRecordedOrderOfEqualTimes) {
  auto recorded = std::make_shared<Bb::GameData>();
  recorded->Data_Initialize = std::make_shared<Bb::Data_Initialize>();
  recorded->Data_Initialize->gameTimeStr = "00:02:00";
  recorded->Data_Initialize->bubbleZoneSize = {2 * kHalfWidth, 2 * kTop};
  recorded->Data_Initialize->bubbleSize = kRadius;
  // The replay's length is taken from here, not from the two minutes of gameTimeStr: the remaining
  // time below is 9 s.
  recorded->Data_Initialize->ReplayTimeMs = 9000;
  for (int32_t i = 0; i < 400; ++i) recorded->Data_Initialize->RandomValues.push_back(i * 31 + 5);
  // Marks the log as already applied, as it would be after the recorded game. The replay has to
  // clear the mark, which is checked on the queue below.
  auto at = [](std::shared_ptr<Bb::Base_Game_Log> log, int64_t ms) {
    log->SetTimeMs(ms);
    log->SetProceed(true);
    return log;
  };
  // As recorded, latest first: thirty aims each sharing its time with its shot.
  std::vector<std::shared_ptr<Bb::Base_Game_Log>> expected(60);
  // Times go down from 8000 ms to 750 ms in steps of 250. Pair i belongs at 29 - i in the sorted
  // order: the first recorded pair fills places 58 and 59, the last one places 0 and 1.
  for (int i = 0; i < 30; ++i) {
    const int64_t ms = 8000 - i * 250;
    auto aim = at(std::make_shared<Bb::BubbleShootDragBeginLog>(), ms);
    auto shot = at(std::make_shared<Bb::BubbleShootLog>(), ms);
    recorded->GameLogList.push_back(aim);
    recorded->GameLogList.push_back(shot);
    expected[static_cast<size_t>((29 - i) * 2)] = aim;
    expected[static_cast<size_t>((29 - i) * 2 + 1)] = shot;
  }
  // The recording goes into BubbleGameData, while the game being played keeps its own data in
  // BubbleLocalGameData. Both the recording and the mode must be set before Open().
  impl_->BubbleGameData = recorded;
  Context_Game::Instance().SetMode(std::make_shared<Corvel::Game::Replay>("room-9"));
  UIBubbleMainGame* window = Open();
  ASSERT_NE(window->Game(), nullptr);
  const auto& queue = window->Game()->ReplayQueue();
  // Copied before the first frame runs, while the queue is still whole. The comparison is by
  // pointer, so the very same log objects must have been queued.
  const std::vector<std::shared_ptr<Bb::Base_Game_Log>> order(queue.begin(), queue.end());
  EXPECT_EQ(order, expected) << "each aim stays before its shot";
  for (const auto& log : order) EXPECT_FALSE(log->Proceed());
  EXPECT_EQ(window->GetRemainTimeSec(), 9);

  // The restart stops the loop: nothing more is applied.
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  scene_.driver.TickFor(0.7);
  // The window lets go of its game on the restart; this pointer keeps the played data for the
  // checks afterwards.
  const auto played = impl_->BubbleLocalGameData;
  const size_t appliedBefore = played->GameLogList.size();
  int reloads = 0;
  // A counter takes the place of the scene reload, so the old window stays and can be seen to have
  // stopped.
  UIBubbleMainGame::SetReloadGameInput([&reloads] { ++reloads; });
  window->OnBackToFront();
  EXPECT_EQ(reloads, 1) << "the scene is reloaded to play it again from the start";
  EXPECT_EQ(window->Game(), nullptr);
  EXPECT_EQ(window->GetRemainTimeSec(), 0);
  // The earliest logs are due at 750 ms, so four more seconds would apply a good many of them if
  // the loop were still running.
  scene_.driver.TickFor(4.0);
  EXPECT_EQ(played->GameLogList.size(), appliedBefore);
  EXPECT_EQ(played->_timePassedMs < 1000, true) << "the replay did not go on";
}

// The window has an OnExit() from two bases, and they do different things. Closing the window as a
// UIBase leaves the game alone; the replay bar's exit drops it.
TEST_F(UIBubbleMainGameTest,
       TheReplayBarsExitLeavesTheReplayWhileTheWindowsCloseOnlyStopsItsRoutines) {
  auto recorded = std::make_shared<Bb::GameData>();
  recorded->Data_Initialize = std::make_shared<Bb::Data_Initialize>();
  recorded->Data_Initialize->gameTimeStr = "00:02:00";
  recorded->Data_Initialize->ReplayTimeMs = 5000;
  for (int32_t i = 0; i < 100; ++i) recorded->Data_Initialize->RandomValues.push_back(i * 13 + 1);
  impl_->BubbleGameData = recorded;
  Context_Game::Instance().SetMode(std::make_shared<Corvel::Game::Replay>("room-9"));
  UIBubbleMainGame* window = Open();
  ASSERT_NE(window->Game(), nullptr);
  // The cast chooses which of the two is called.
  static_cast<UIBase*>(window)->OnExit();
  EXPECT_NE(window->Game(), nullptr) << "closing the window keeps the game for its owner";
  static_cast<Corvel::Game::Bar_UI_Replay_Control::IListener*>(window)->OnExit();
  EXPECT_EQ(window->Game(), nullptr);
  // Progress must be readable without a game, and is then zero.
  EXPECT_FLOAT_EQ(window->CurrentProgress(), 0.0f);
}

// The server's answer can come before or after the result popup opens. An early one is kept by the
// window and shown when the popup opens; a late one goes to the open popup.
TEST_F(UIBubbleMainGameTest, RecordsAnsweredBeforeTheResultPopupShowWhenItOpens) {
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  Corvel::Game::Info_World_Record world;
  world.WorldRankerId = "ace";
  world.WorldRankerScore = 123456;
  Corvel::Game::Info_Personal_Record personal;
  personal.IsDailyBestRecord = true;
  personal.DailyBestRecordScore = 4200;
  personal.AlltimeBestRecordScore = 98000;
  window->ShowRecordScore(world, personal);
  EXPECT_EQ(window->ResultPopup(), nullptr);
  // Confirms the exit directly, without the exit box, as the quickest way to a result popup.
  window->OnExitConfirmed();
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 5));
  auto* popup = window->ResultPopup();
  EXPECT_TRUE(popup->WorldRecordRoot->ActiveSelf());
  EXPECT_EQ(popup->WorldRankerIdText->Text(), "ace");
  // Scores are shown with a comma between thousands.
  EXPECT_EQ(popup->WorldRankerScore->Text(), "123,456");
  EXPECT_TRUE(popup->DailyBestScoreNewImage->ActiveSelf());
  // Just the daily flag was set above, so the new-record mark for the all-time score must stay
  // hidden.
  EXPECT_FALSE(popup->AllTimeBestScoreNewImage->ActiveSelf());
  EXPECT_EQ(popup->AllTimeBestScoreText->Text(), "98,000");
  // A plain exit shows "-" for both bonuses.
  EXPECT_EQ(popup->Scores[1]->Text(), "-");
  EXPECT_EQ(popup->Scores[2]->Text(), "-");
  // An answer after it opened goes straight in.
  world.WorldRankerId = "bee";
  window->ShowRecordScore(world, personal);
  EXPECT_EQ(popup->WorldRankerIdText->Text(), "bee");
}

// Uses the pointer events the UI sends, where the other tests pass world points straight in.
TEST_F(UIBubbleMainGameTest, PointerEventsOnTheWindowAimAndShoot) {
  Match();
  UIBubbleMainGame* window = Open(2);
  window->GetSceneObject()->AddComponent<eng::LayoutRect>();
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  scene_.driver.TickFor(0.6);
  // The world point is used as the screen position unchanged; the check on the path's height holds
  // as long as the scene maps one to the other.
  auto at = [&](eng::Vector3 world, eng::SceneObject* hit) {
    eng::PointerEventData data;
    data.position = {world.x, world.y};
    data.pointerCurrentRaycast.object = hit;
    return data;
  };
  // A press taken by something above the window does not aim.
  auto blocked = at(Aim(80.0), scene_.map->GetSceneObject());
  window->OnPointerDown(blocked);
  auto release = at(Aim(80.0), window->GetSceneObject());
  window->OnPointerUp(release);
  EXPECT_FALSE(window->IsShooting());
  // Pressed at 30 degrees and dragged to 80. The two points differ in height by about 145 units,
  // so the check below can tell a path that followed the drag from one left at the press.
  auto press = at(Aim(30.0), window->GetSceneObject());
  window->OnPointerDown(press);
  auto moved = at(Aim(80.0), window->GetSceneObject());
  window->OnDrag(moved);
  scene_.driver.Tick(1);
  // The guide follows the finger.
  ASSERT_TRUE(scene_.shooter->BubblePath());
  EXPECT_NEAR(scene_.shooter->PathWorldPos().y, Aim(80.0).y, 1e-3f);
  window->OnPointerUp(moved);
  EXPECT_TRUE(window->IsShooting());
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
  EXPECT_EQ(LogKinds(), (std::vector<std::string>{"aim", "shot"}));
}

// A one-minute game is used because the test waits for its time-out. The answer No changes
// nothing, and once the game is decided a late OK must not end it a second time.
TEST_F(UIBubbleMainGameTest, TheExitBoxEndsTheGameOnlyOnOkAndADecisionClosesItUnanswered) {
  Match();
  UIBubbleMainGame* window = Open(1);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  window->OnClickExit();
  ASSERT_NE(window->ExitPopup(), nullptr);
  EXPECT_EQ(window->ExitPopup()->NoKey(), "ingame_endgame_popup_no_button");
  window->ExitPopup()->PressNo();
  scene_.driver.Tick(3);
  EXPECT_EQ(window->ExitPopup(), nullptr);
  EXPECT_TRUE(LogKinds().empty());
  // The back key opens the exit box again, although it returns false.
  EXPECT_FALSE(window->OnBackButton()) << "the back key reports itself as not handled";
  // Kept so the box can still be examined and pressed after the window has let go of it.
  auto box = window->ExitPopup();
  ASSERT_NE(box, nullptr);
  // The EXIT lock is set as well; the time-out is expected to close the box and open the result
  // all the same.
  window->SetLock(static_cast<int32_t>(UIBubbleMainGame::eLockType::EXIT));
  // The clock runs on while the box is open: the time-out decides the game.
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 70));
  EXPECT_FALSE(box->IsOpen()) << "closed by the decision";
  EXPECT_EQ(window->ExitPopup(), nullptr);
  // Tries both ways of a late exit, the old box's OK and the confirmation itself. Neither may add
  // a log or replace TIME_OUT as the outcome.
  box->PressOk();
  window->OnExitConfirmed();
  scene_.driver.Tick(3);
  EXPECT_TRUE(LogKinds().empty()) << "an exit after the decision sends no exit log";
  EXPECT_EQ(impl_->BubbleLocalGameData->gameCheck, Bb::eGameCheck::TIME_OUT);
}

// The settings popup and the window are not linked by the test, so the redraw must come from the
// window listening for the option's change while it is open.
TEST_F(UIBubbleMainGameTest, ThePatternSwitchOfTheSettingsRedrawsTheOpenBoard) {
  auto option = Corvel::Manager_Game_Option::Instance()->GameOption();
  // Set before the ball is made, so it starts with the plain sprite and the switch has something
  // to change.
  option->BUBBLE_PATTERN = false;
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  auto red = BubbleScene::Ball({Data::eBubbleType::Red});
  red->pos = {5, 17};
  scene_.map->GenerateBubblesLine({red});
  Bubble* shown = scene_.map->FindBubble({5, 17});
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->BubbleImage()->GetSprite()->Name(), "bubble/sprites/Bubble_Red");
  auto* settings =
      eng::SceneObject::Create("Settings")->AddComponent<Corvel::UI::Popup_UI_Settings>();
  settings->OnClicked_Bubble_Pattern_On();
  EXPECT_EQ(shown->BubbleImage()->GetSprite()->Name(), "bubble/sprites/Bubble_Red_Pattern");
  // Closes the window without destroying it. The board is still there, so the sprite staying
  // patterned after the switch goes off shows that the window no longer listens.
  static_cast<UIBase*>(window)->OnExit();
  settings->OnClicked_Bubble_Pattern_Off();
  EXPECT_EQ(shown->BubbleImage()->GetSprite()->Name(), "bubble/sprites/Bubble_Red_Pattern")
      << "a closed window is not told";
}

// Wired by hand and not through Open(), since the panel and banner must be set before OnEnter().
// No Params are given either, so the tutorial has to do without GAME_TIME_MIN.
TEST_F(UIBubbleMainGameTest, TheScriptedTutorialWaitsBehindItsIntroPanelAndPlaysTheTutorialValues) {
  Context_Game::Instance().SetMode(Corvel::Game::Tutorial::CreateTutorial(false));
  ASSERT_TRUE(Context_Game::Instance().IsTutorial());
  eng::SceneObject* panel = eng::SceneObject::Create("WithDrawPanel");
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn");
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  auto* window = object->AddComponent<UIBubbleMainGame>();
  window->bubbleMap = eng::ObjPtr<BubbleMap>(scene_.map);
  window->bubbleShooter = eng::ObjPtr<BubbleShooter>(scene_.shooter);
  window->WithDrawPanel = eng::ObjPtr<eng::SceneObject>(panel);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  auto* banner = eng::SceneObject::Create("Banner", panel)->AddComponent<eng::Image>();
  window->WithDrawBannerIcon = eng::ObjPtr<eng::Image>(banner);
  // The banner is picked by language: the sprite's name ends in "kr", the region of "ko-KR" in
  // lower case. Both must be set before OnEnter() chooses it.
  Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"ko-KR", 1.0f, "$", "USD"}});
  auto regional = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), {0, 0, 4, 4});
  regional->SetName("ui_Gameplay_bannerkr");
  Corvel::UIKit::Manager_Currency::Instance().SetLanguageIcons({regional});
  object->AddComponent<FrameFeed>()->window = eng::ObjPtr<UIBubbleMainGame>(window);
  window->OnEnter();
  ASSERT_NE(window->Game(), nullptr);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(banner->GetSprite(), regional) << "the banner of the player's region";
  EXPECT_FALSE(settingsButton->ActiveSelf());
  EXPECT_TRUE(window->IsPaused());
  const auto& init = *impl_->BubbleLocalGameData->_Data_Initialize;
  const auto settings = Corvel::Game::BubbleGameSetting::InstanceOrDefaults();
  // The board comes from the tutorial's own seed; comparing with the settings' size keeps the test
  // right when the seed is changed.
  EXPECT_EQ(init.mapSeedCount, static_cast<int32_t>(settings->GetMapTutorialSeed().size()));
  EXPECT_EQ(init.initBubbleType,
            (std::vector<Data::eBubbleType>{Data::eBubbleType::Red, Data::eBubbleType::Yellow,
                                            Data::eBubbleType::Violet}));
  scene_.driver.TickFor(3.0);
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, 0) << "the panel's time is not counted";
  // Hides the panel and lets the game go on. Unlike a continued game, this one still has its start
  // delay to run.
  window->SetWithDrawPanel();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(window->IsPaused());
  // 0.4 s is short of the 0.5 s delay, so the game clock must still be at zero.
  scene_.driver.TickFor(0.4);
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, 0) << "the start delay runs again";
  scene_.driver.TickFor(1.0);
  // 1.4 s have passed since the panel closed; less the 0.5 s of delay that leaves 900 ms, with
  // about two frames of tolerance.
  EXPECT_NEAR(static_cast<double>(impl_->BubbleLocalGameData->_timePassedMs), 900.0, 40.0);
}

}  // namespace
