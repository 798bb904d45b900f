// The game screen on a real scene and the real rules: a continued game and a pause, the clear
// and result popups, the aim guide and the pattern tooltip, and the window destroyed while its
// routines wait.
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

// The logs of a shot are sent when its ball lands. Destroying the window in between must end the
// waiting routine without touching the dead window and without sending half a shot.
TEST_F(UIBubbleMainGameTest, AWindowDestroyedDuringAFlightStopsItsShotQuietly) {
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  scene_.driver.TickFor(0.6);
  window->OnPointerDown(Aim(70.0));
  window->OnPointerUp(Aim(70.0));
  ASSERT_TRUE(window->IsShooting());
  // This shared pointer keeps the game data readable once the window is gone.
  auto data = impl_->BubbleLocalGameData;
  // Two frames start the flight but are far too few to land it; the two seconds after the
  // destruction would be time for a routine still alive to send its logs.
  scene_.driver.Tick(2);
  eng::DestroyImmediate(window->GetSceneObject());
  scene_.driver.TickFor(2.0);
  EXPECT_TRUE(data->GameLogList.empty()) << "a shot cancelled mid-way leaves its logs unsent";
}

// The board, score and clock come from the save, the game stands still while the popup is open,
// and resuming goes on at once. The mode is set before PlayedAndSaved(), which itself opens and
// destroys a first window.
TEST_F(UIBubbleMainGameTest,
       AContinuedGameOpensPausedBehindItsPopupWithoutStartDelayOrThePopupsTime) {
  Match();
  const auto saved = PlayedAndSaved();
  ASSERT_NE(saved, nullptr);
  // Taken as a number because saved is the very object impl_ holds, and its clock moves on once
  // play resumes.
  const int64_t savedMs = saved->_timePassedMs;
  // The save should hold the flight and the 1.5 s after it. The check makes sure that a clock
  // restarted from zero could not pass for the saved one.
  ASSERT_GT(savedMs, 1000);
  EXPECT_EQ(ContinuePopup(), nullptr);

  UIBubbleMainGame* window = Open(2);
  scene_.driver.Tick(2);
  EXPECT_TRUE(window->IsPaused());
  auto* popup = ContinuePopup();
  ASSERT_NE(popup, nullptr) << "the game opens behind the continue popup";
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(pointText_->Text(), std::to_string(saved->_Score))
      << "the saved board and score are shown";
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, savedMs);
  // Four seconds is far longer than the 0.5 s start delay, so a delay that was merely running out
  // behind the popup would show here as added time.
  scene_.driver.TickFor(4.0);
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, savedMs)
      << "the popup's time is not counted";
  popup->OnClickResume();
  EXPECT_FALSE(window->IsPaused());
  scene_.driver.TickFor(0.3);
  // A start delay of 500 ms would leave the clock at savedMs after 0.3 s; the expected 300 ms more
  // shows there is none. The 40 ms allow for about two frames.
  EXPECT_NEAR(static_cast<double>(impl_->BubbleLocalGameData->_timePassedMs),
              static_cast<double>(savedMs) + 300.0, 40.0)
      << "no start delay";
  // The continue object's next pause asks for the same popup again.
  Corvel::Game::Object_Continue_Game::Instance()->Pause(true);
  EXPECT_TRUE(window->IsPaused());
  EXPECT_TRUE(ContinuePopup() && ContinuePopup()->IsOpen());
}

// The reminder is looked up in the notification table by the game's code when the game pauses. One
// already pending under the same id must be replaced, or the player would get two.
TEST_F(UIBubbleMainGameTest, APauseSchedulesTheComeBackReminderInPlaceOfAPendingOne) {
  // Differs from the table's "bubble" in case, and the row is still expected to be found.
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Bubble";
  const auto table =
      scene_.Package() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
  // The table file must be on disk before Load() reads it below. The second row belongs to another
  // code and must not be picked.
  std::filesystem::create_directories(table.parent_path());
  std::ofstream(table) << R"([
    {"ID":1,"NotificationType":100000000,"Code":"bubble","TITLE":"t_back","SHORT_MSG":"m_back","IntervalTime":"03:00:00","Repeat":true,"Enable":true},
    {"ID":2,"NotificationType":100000000,"Code":"rozed","TITLE":"other game","SHORT_MSG":"x","IntervalTime":"01:00:00","Enable":true}])";
  Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
  (void)Corvel::Data::Manager_Client_Info::Instance();
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  notifications.Initialize();
  // Uses the id 100000000, which is also the NotificationType in the table, so the pause has an
  // older reminder to replace.
  notifications.SendNotification(100000000, "old", "old", 60.0, false);
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  EXPECT_EQ(notifications.Pending().front().Title, "old") << "nothing before the pause";
  Corvel::Game::Object_Continue_Game::Instance()->Pause(true);
  EXPECT_TRUE(window->IsPaused());
  // One entry left means that the old reminder was replaced and not joined by the new one.
  ASSERT_EQ(notifications.Pending().size(), 1u);
  const auto& reminder = notifications.Pending().front();
  EXPECT_EQ(reminder.Id, 100000000);
  EXPECT_EQ(reminder.Title, "@t_back");
  EXPECT_EQ(reminder.Body, "@m_back");
  // The table's IntervalTime "03:00:00" in seconds: 3 * 3600 = 10800.
  EXPECT_DOUBLE_EQ(reminder.DelaySeconds, 10800.0);
  EXPECT_TRUE(reminder.Repeat);
}

// Starts from a saved game because its data can be edited before the window opens, which gives a
// board that one shot clears. The order checked is: win decided, clear popup with its bonus, clear
// popup closed, then the result popup and its sound.
TEST_F(UIBubbleMainGameTest,
       ABoardClearingShotOpensTheClearPopupAndOnlyAfterItTheResultWithTheWholeTotal) {
  Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BUBBLE_WIN");
  // The two sound calls come before the game opens, so that the win sound's request is there for
  // Played() to find.
  sound_limits::Allow();
  Match();
  const auto saved = PlayedAndSaved();
  ASSERT_NE(saved, nullptr);
  // One red row at the top, nothing else; both deck balls red.
  for (int y = 0; y < Data::BubbleGameData::HEIGHT; ++y) {
    for (int x = 0; x < Data::BubbleGameData::WIDTH; ++x) saved->bubbleMap.Put({x, y}, nullptr);
  }
  for (int x = 0; x < Data::BubbleGameData::WIDTH; ++x) {
    // A row with parity holds one ball fewer, so its last column stays empty.
    if (saved->bubbleMap.RowParity(0) && x == Data::BubbleGameData::WIDTH - 1) continue;
    auto red = BubbleScene::Ball({Data::eBubbleType::Red});
    red->pos = {x, 0};
    red->even = saved->bubbleMap.RowParity(0);
    saved->bubbleMap.Put(red->pos, red);
  }
  // With both deck balls red, the next shot matches the row whichever of them is loaded.
  for (auto& ball : saved->shooterBubbleDatas) ball->bubbleTypes = {Data::eBubbleType::Red};
  // Comes after the edits to board and deck; run before them it would work on the old balls.
  saved->bubbleMap.SetCurrentExistTypes();
  const int32_t scoreBefore = saved->_Score;

  UIBubbleMainGame* window = Open(2);
  scene_.driver.Tick(2);
  ASSERT_TRUE(window->IsPaused());
  ASSERT_NE(ContinuePopup(), nullptr);
  // The resume must come before the aim, as the game is paused until then. A continued game has no
  // start delay, so the press that follows is taken at once.
  ContinuePopup()->OnClickResume();
  window->OnPointerDown(Aim(90.0));
  window->OnPointerUp(Aim(90.0));
  ASSERT_TRUE(window->IsShooting());
  Game::Bubble::UIBubbleClearPopup* clear = nullptr;
  ASSERT_TRUE(scene_.driver.TickUntil(
      [&] {
        // The popup found is kept in clear for the checks below; the limit of 600 frames is ten
        // seconds.
        clear = UIManager::Instance()->GetUIBase<Game::Bubble::UIBubbleClearPopup>(eUILayer::BASE);
        return clear != nullptr;
      },
      60 * 10));
  // saved is still the live data of the open game, so its result, score and bonuses can be read
  // from it.
  EXPECT_EQ(saved->gameCheck, Bb::eGameCheck::GAME_WIN);
  EXPECT_EQ(window->ResultPopup(), nullptr) << "the result waits for the clear popup";
  EXPECT_FALSE(Played("S_BUBBLE_WIN"));
  // One second lets the bonus finish counting, yet the popup must still be open then and hold the
  // result back.
  scene_.driver.TickFor(1.0);
  EXPECT_EQ(clear->_ClearBonusPoint->Text(), std::to_string(saved->_ClearBonus))
      << "the bonus counted up";
  EXPECT_EQ(window->ResultPopup(), nullptr);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 5));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Game::Bubble::UIBubbleClearPopup>(eUILayer::BASE),
            nullptr);
  EXPECT_TRUE(Played("S_BUBBLE_WIN"));
  // The result's numbers count up too; the texts are compared once they have come to rest.
  scene_.driver.TickFor(1.5);
  auto* popup = window->ResultPopup();
  // Both bonuses must be above zero, or the total below would come out right even if a bonus were
  // left out of it.
  ASSERT_GT(saved->_ClearBonus, 0);
  ASSERT_GT(saved->_TimeBonus, 0);
  EXPECT_GT(saved->_Score, scoreBefore);
  EXPECT_EQ(popup->Scores[0]->Text(), std::to_string(saved->_Score));
  EXPECT_EQ(popup->Scores[1]->Text(), std::to_string(saved->_ClearBonus));
  EXPECT_EQ(popup->Scores[2]->Text(), std::to_string(saved->_TimeBonus));
  // The last text is the sum of the three before it: a score of 300 with bonuses of 1000 and 500
  // would show 1800.
  EXPECT_EQ(popup->Scores[3]->Text(),
            std::to_string(saved->_Score + saved->_ClearBonus + saved->_TimeBonus));
}

// The guide is followed through a whole cycle, a new layout and its dismissal. Times are taken
// from the settings' duration and the window's rest constant, so changing either does not break
// the test.
TEST_F(UIBubbleMainGameTest,
       TheFirstGamesAimGuideSweepsUntilATouchAndFollowsTheLayoutOnAScreenSizeChange) {
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({1080.0f, 1920.0f});
  object->GetTransform()->SetPosition({0.0f, 960.0f, 0.0f});  // bottom 0, top 1920
  eng::SceneObject* finger = eng::SceneObject::Create("Finger");
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn");
  settingsButton->AddComponent<eng::LayoutRect>()->SetSizeDelta({100.0f, 100.0f});
  // The object stays inactive while Open() and the lines after it fill in the references, so the
  // window does not begin its frames half wired.
  object->SetActive(false);
  UIBubbleMainGame* window = Open(2, object);
  window->_tutorialFingerObject = eng::ObjPtr<eng::SceneObject>(finger);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  object->SetActive(true);
  EXPECT_FALSE(window->IsTutorialGuideRunning()) << "not before the game asks for it";
  scene_.driver.Tick(1);
  ASSERT_TRUE(window->IsTutorialGuideRunning());
  // Outside the scripted tutorial a tooltip tells of the pattern switch.
  auto* tip = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::BASE);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Desc->Text(), "@Tutorial_Bubbles_00_Text");
  // Across the zone less a fifth of its width at each side, at 35 hundredths of the window.
  const float margin = 2.0f * kHalfWidth * 0.2f;
  const float y = 1920.0f * 0.35f;
  EXPECT_TRUE(finger->ActiveSelf());
  // The finger may have moved a little in its first frame, hence the wide tolerance of 15 units.
  EXPECT_NEAR(finger->GetTransform()->Position().x, -kHalfWidth + margin, 15.0f);
  EXPECT_FLOAT_EQ(finger->GetTransform()->Position().y, y);
  ASSERT_TRUE(scene_.shooter->BubblePath()) << "the aim line follows the finger";
  EXPECT_NEAR(scene_.shooter->PathWorldPos().x, finger->GetTransform()->Position().x, 1e-3f);
  const float duration =
      Corvel::Game::BubbleGameSetting::InstanceOrDefaults()->BubbleTutorialDuration;
  // One duration takes the finger from left to right, the next one back; the extra 0.1 s lands
  // inside the rest.
  scene_.driver.TickFor(duration);
  EXPECT_NEAR(finger->GetTransform()->Position().x, kHalfWidth - margin, 15.0f);
  scene_.driver.TickFor(duration + 0.1);
  EXPECT_FALSE(finger->ActiveSelf()) << "hidden for the rest after one sweep there and back";
  // The 0.1 s already spent in the rest carries over, so this ends about 0.1 s into the next
  // sweep, when the finger is shown again.
  scene_.driver.TickFor(UIBubbleMainGame::TutorialGuideRest);
  EXPECT_TRUE(finger->ActiveSelf()) << "and again";

  // The window moved: only the screen-size change lays the guide out again.
  object->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
  scene_.driver.Tick(2);
  EXPECT_FLOAT_EQ(finger->GetTransform()->Position().y, y);
  RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback().Invoke();
  scene_.driver.Tick(1);
  // Both expected heights fit 0.35 times the sum of the window's bottom and top: 0 + 1920 gives
  // 672 before the move, -960 + 960 gives 0 after it.
  EXPECT_NEAR(finger->GetTransform()->Position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(finger->GetTransform()->Position().x, -kHalfWidth + margin, 15.0f) << "started again";

  // A touch dismisses it for good.
  window->OnPointerDown(Aim(5.0));
  EXPECT_FALSE(window->IsTutorialGuideRunning());
  EXPECT_TRUE(window->IsTutorialGuideComplete());
  EXPECT_FALSE(finger->ActiveSelf());
  window->OnPointerUp(Aim(5.0));
  RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback().Invoke();
  // A full cycle is two durations and one rest. Waiting three durations and a rest would bring the
  // finger back if the touch or the size change had left the guide alive.
  scene_.driver.TickFor(duration * 3 + UIBubbleMainGame::TutorialGuideRest);
  EXPECT_FALSE(finger->ActiveSelf());
  EXPECT_FALSE(window->IsTutorialGuideRunning());
}

TEST_F(UIBubbleMainGameTest,
       AWindowDestroyedByAnEarlierListenerOfTheScreenSizeChangeOrDuringItsGuideIsNotCalled) {
  using RenderManager::Runtime::Render::Common::ResolutionManager;
  UIBubbleMainGame* window = nullptr;
  // Subscribed before the window opens, so it runs ahead of the window's own listener and destroys
  // the window in the middle of the same Invoke(). Clearing the pointer keeps a second call from
  // destroying it twice.
  ResolutionManager::ScreenSizeChangedCallback() += rt::Delegate<void()>([&window] {
    if (window) eng::DestroyImmediate(window->GetSceneObject());
    window = nullptr;
  });
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080.0f, 1920.0f});
  eng::SceneObject* finger = eng::SceneObject::Create("Finger");
  window = Open(2, object);
  window->_tutorialFingerObject = eng::ObjPtr<eng::SceneObject>(finger);
  scene_.driver.Tick(1);
  ASSERT_TRUE(window->IsTutorialGuideRunning());
  EXPECT_NO_THROW(ResolutionManager::ScreenSizeChangedCallback().Invoke());
  EXPECT_EQ(window, nullptr);
  // The finger is an object of its own and outlives the window, so a guide routine still running
  // would be seen moving it.
  const eng::Vector3 at = finger->GetTransform()->Position();
  scene_.driver.TickFor(1.0);
  EXPECT_EQ(finger->GetTransform()->Position(), at) << "the guide stopped with its window";
}

// The exit action destroys the window while the popup's click is still being handled. The click
// must finish without using the window, and a second click must find nothing to call.
TEST_F(UIBubbleMainGameTest, TheResultsOkLeavesTheGameOnceEvenWhenLeavingDestroysTheWindow) {
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  window->OnExitConfirmed();
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 5));
  // This pointer turns false if the popup is destroyed, which lets the test check below that the
  // popup outlived its window.
  eng::ObjPtr<Game::Bubble::UIBubbleGameResult> popup(window->ResultPopup());
  int exits = 0;
  UIBubbleMainGame::SetExitGameInput([&exits, window] {
    ++exits;
    eng::DestroyImmediate(window->GetSceneObject());
  });
  popup->OnClickOK();
  EXPECT_EQ(exits, 1);
  ASSERT_TRUE(popup);
  popup->OnClickOK();
  EXPECT_EQ(exits, 1) << "the window is gone: nothing to leave";
}

// The first game's pattern tooltip: it opens with the aim guide, with the text of its key, and
// closes by its own timer; a touch does not bring it back.
TEST_F(UIBubbleMainGameTest, ThePatternTooltipOpensWithTheGuideShowingItsTextAndClosesByItsTimer) {
  using Corvel::UI::Popup_UI_Tool_Tip;
  // Looks the tooltip up anew at each call, so a closed one shows as null and no old pointer is
  // trusted.
  const auto shownTip = [] {
    return UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::BASE);
  };
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080.0f, 1920.0f});
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn");
  settingsButton->AddComponent<eng::LayoutRect>()->SetSizeDelta({100.0f, 100.0f});
  object->SetActive(false);
  UIBubbleMainGame* window = Open(2, object);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  object->SetActive(true);
  EXPECT_EQ(shownTip(), nullptr) << "not before the game asks for the guide";
  scene_.driver.Tick(1);
  ASSERT_TRUE(window->IsTutorialGuideRunning());
  Popup_UI_Tool_Tip* tip = shownTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(tip->Desc->Text(), std::string("@") + UIBubbleMainGame::PatternTooltipKey);

  // Open for its timer, then its closing time; gone after both.
  scene_.driver.TickFor(tip->TimerTime - 0.1);
  ASSERT_EQ(shownTip(), tip);
  EXPECT_FALSE(tip->IsClosing());
  scene_.driver.TickFor(0.2);
  ASSERT_EQ(shownTip(), tip);
  EXPECT_TRUE(tip->IsClosing());
  scene_.driver.TickFor(tip->duration + 0.1);
  EXPECT_EQ(shownTip(), nullptr) << "closed by its timer";

  // The guide has been dismissed by this touch and a whole shot begun; neither may open the
  // tooltip a second time.
  window->OnPointerDown(Aim(80.0));
  window->OnPointerUp(Aim(80.0));
  scene_.driver.TickFor(1.0);
  EXPECT_EQ(shownTip(), nullptr) << "once a game";
}

// The screen holds no callback of the tooltip: destroyed by a listener of the tooltip's own
// timer, the tooltip still closes and the screen is not called.
TEST_F(UIBubbleMainGameTest,
       AScreenDestroyedFromInsideItsPatternTooltipsTimerLeavesTheTooltipToClose) {
  using Corvel::UI::Popup_UI_Tool_Tip;
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080.0f, 1920.0f});
  // The button is a child of the window here, so it is destroyed together with the screen.
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn", object);
  settingsButton->AddComponent<eng::LayoutRect>()->SetSizeDelta({100.0f, 100.0f});
  object->SetActive(false);
  UIBubbleMainGame* window = Open(2, object);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  object->SetActive(true);
  scene_.driver.Tick(1);
  eng::ObjPtr<Popup_UI_Tool_Tip> tip(
      UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::BASE));
  ASSERT_TRUE(tip);
  // Turns false when the screen is destroyed, so the listener and the checks can ask whether it
  // still lives.
  eng::ObjPtr<UIBubbleMainGame> live(window);
  int calls = 0;
  tip->OnTimerComplete().AddListener([&calls, live] {
    ++calls;
    if (live) eng::DestroyImmediate(live->GetSceneObject());
  });
  // Long enough for the timer and the closing after it; the tooltip must get through its closing
  // although the screen went away during its timer's call.
  scene_.driver.TickFor(tip->TimerTime + tip->duration + 0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(live) << "the screen went inside the call-out";
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::BASE), nullptr)
      << "and the tooltip closed";
  // A further second of frames gives a routine left over from the destroyed screen the chance to
  // fail the test.
  scene_.driver.TickFor(1.0);
}

}  // namespace
