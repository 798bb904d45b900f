// The standard UI manager's daily-streak prompts over a real view stack and message box: the
// new-feature prompt once per raised flag and its play button in and out of a game, the
// freeze and no-ads prompts closing after their callback and marking themselves seen, and a
// callback that destroys the manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/goals/streaks/screens_zvm_daily_streak.h"
#include "meta/goals/streaks/tests/streak_test_support.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace standard_ui_streak_prompts_test {

using namespace ZVM::Shell;
using ZVM::Goals::AttemptToShowDailyStreakNewFeaturePrompt;
using ZVM::Goals::ShowDailyStreakFreezePopup;
using ZVM::Goals::ShowDailyStreakNoAdsPopup;
using Strings = std::vector<std::string>;

// Expectations go through the same translation lookup as the manager's texts, so they follow
// whatever strings the fixture loads. A single check in the reward prompt test compares against
// literal English.
std::string Text(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// Plays the part of a game's own subclass. The settings and statistics overrides are empty
// fillers; the play handler is the one under test, and it records each call so that a test can
// tell whether the shell reached it.
class GameUI : public Manager_ZVM_Standard_UI {
 public:
  ListViewEntries GetSettingsMenuEntries() override { return {}; }
  ListViewEntries GetStatisticsMenuEntries() override { return {}; }
  void HandleResetStatistics() override {}
  void OnDailyStreakNewFeaturePromptPlayClicked() override {
    // The shell's own handler runs only on request, because it logs an error about a missing
    // override. The call is recorded in both modes, so the list proves that the handler was
    // reached and the log proves that the base version ran.
    if (callShell) Manager_ZVM_Standard_UI::OnDailyStreakNewFeaturePromptPlayClicked();
    calls.push_back("play");
  }
  bool callShell = false;
  Strings calls;
};

// Replaces the streak answers that the prompts ask for. The flag is lowered in the constructor, so
// a test that wants the new-feature prompt has to raise it first.
class Streak : public streak_test_support::Inert_ZVM_Daily_Streak {
 public:
  // The prompt starts as already seen; each test raises it.
  Streak() { shouldShowDailyStreakNewFeaturePopup = false; }
  std::shared_ptr<eng::Texture2D> GetNewFeatureBadgeTexture() override { return badge; }
  std::shared_ptr<eng::Texture2D> GetFrozenBadgeTexture() override { return frozen; }
  bool IsGameInProgress() override { return inGame; }
  // The game records where its next deal starts from; the shell tells it through this call.
  void SetLastKnownEntryPoint(const std::string& argEntryPoint) override {
    // Kept so that a test can see which entry point was passed on; it stays empty when no call
    // arrives.
    gameEntryPoint = argEntryPoint;
  }
  std::string gameEntryPoint;
  // Each texture is created once per component and handed out by pointer. The tests compare
  // pointers, so a prompt showing the frozen picture in place of the badge would fail even if both
  // looked alike.
  std::shared_ptr<eng::Texture2D> badge = std::make_shared<eng::Texture2D>(2, 2);
  std::shared_ptr<eng::Texture2D> frozen = std::make_shared<eng::Texture2D>(3, 3);
  bool inGame = false;
};

class StreakPromptsTest : public localization_test_support::LocalizationRun {
 protected:
  // The order matters: localization is set up first, then the scene that creates the manager, then
  // the streak component, which needs the scene's root object to live on. The streak pointer is
  // not owning and must not be used once that object is gone.
  void SetUp() override {
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::BasicScene<GameUI>>();
    streak = scene->root->GetSceneObject()->AddComponent<Streak>();
  }
  void TearDown() override { scene.reset(); }
  GameUI* ui() { return scene->ui; }
  // Gives null both when nothing is displayed and when the top view is of another kind. An
  // expected null therefore means that no message box is on top, not that the stack is empty.
  Controller_ZVM_Message_Box* TopBox() {
    return dynamic_cast<Controller_ZVM_Message_Box*>(ui()->GetTopDisplayedView());
  }
  static Elements_ZVM_Message_Box* Layout(Controller_ZVM_Message_Box* box) {
    return box->currentlyDisplayedElement();
  }
  // Prompts open and close over frames, so every check on what is displayed has to come after
  // this. The extra tick lets work left over from the scene's own settling run as well.
  void Settle() {
    scene->Settle();
    scene->driver.Tick(1);
  }
  std::unique_ptr<view_test::BasicScene<GameUI>> scene;
  Streak* streak = nullptr;
};

TEST_F(StreakPromptsTest, TheNewFeaturePromptShowsOncePerRaisedFlag) {
  // The fixture starts with the flag lowered, so the first attempt must be refused without showing
  // anything.
  EXPECT_FALSE(AttemptToShowDailyStreakNewFeaturePrompt(*ui()));
  streak->shouldShowDailyStreakNewFeaturePopup = true;
  ASSERT_TRUE(AttemptToShowDailyStreakNewFeaturePrompt(*ui()));
  Settle();
  Controller_ZVM_Message_Box* box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Layout(box)->titleText->Text(), Text("ZVM_DAILY_STREAK_NEW_FEATURE_TITLE"));
  EXPECT_EQ(Layout(box)->mainText->Text(), Text("ZVM_DAILY_STREAK_NEW_FEATURE_BODY"));
  EXPECT_EQ(Layout(box)->button1->label->Text(), Text("ZVM_CLOSE"));
  EXPECT_EQ(Layout(box)->button2->label->Text(), Text("ZVM_PLAY"));
  EXPECT_EQ(Layout(box)->mainImage->GetTexture(), streak->badge);
  // Showing the prompt is what lowers the flag; no button has been pressed yet. The next attempt
  // is refused although the test never lowered the flag itself.
  EXPECT_FALSE(streak->shouldShowDailyStreakNewFeaturePopup);
  EXPECT_FALSE(AttemptToShowDailyStreakNewFeaturePrompt(*ui()));
}

// Each case presses the play button under different conditions. Outside a game the handler is
// called and the entry point recorded; during a game neither happens, yet the prompt still closes.
TEST_F(StreakPromptsTest, PlayOutsideAGameRecordsTheEntryPointAndDealsDuringOneOnlyCloses) {
  struct Case {
    bool inGame;
    bool callShell;
    Strings calls;
    const char* entryPoint;
    bool logged;
  };
  // The third case repeats the first with the shell's handler switched on. Its call list and entry
  // point are the same, and only the logged error differs.
  for (const Case& c : {Case{false, false, {"play"}, "DailyStreakFirstPrompt", false},
                        Case{true, false, {}, "", false},
                        Case{false, true, {"play"}, "DailyStreakFirstPrompt", true}}) {
    SCOPED_TRACE(std::string(c.inGame ? "in game" : "no game") + (c.callShell ? ", shell" : ""));
    // All cases share one fixture, so the records of the previous case are emptied here. The flag
    // must be raised again too, since the previous showing lowered it.
    ui()->calls.clear();
    ui()->callShell = c.callShell;
    streak->inGame = c.inGame;
    streak->gameEntryPoint.clear();
    streak->shouldShowDailyStreakNewFeaturePopup = true;
    ASSERT_TRUE(AttemptToShowDailyStreakNewFeaturePrompt(*ui()));
    Settle();
    // Capturing starts after the prompt is up, so that only messages caused by the button press
    // and the frames after it count.
    eng::LogCapture logs;
    Layout(TopBox())->OnButton2Clicked();
    Settle();
    EXPECT_EQ(ui()->calls, c.calls);
    EXPECT_EQ(streak->gameEntryPoint, c.entryPoint);
    EXPECT_EQ(logs.Contains(eng::LogLevel::Error,
                            "Missing appropriate override function for "
                            "OnDailyStreakNewFeaturePromptPlayClicked()!"),
              c.logged);
    EXPECT_EQ(TopBox(), nullptr);
  }
}

TEST_F(StreakPromptsTest, RewardPromptsCallBackThenCloseAndMarkThemselvesSeen) {
  for (const bool freeze : {true, false}) {
    SCOPED_TRACE(freeze ? "freeze" : "no ads");
    Strings calls;
    // Capturing starts before the prompt is requested, because the missing picture of the no-ads
    // prompt is reported while it is being shown.
    eng::LogCapture logs;
    // Notes whether the manager still holds the box at the moment of the callback. The expected
    // "held" fixes the order: callback first, release of the box afterwards.
    auto onDismissed = [&calls, this] {
      calls.push_back(std::string("dismissed, box ") +
                      (ui()->rewardPromptMessageBox ? "held" : "gone"));
    };
    if (freeze) {
      ShowDailyStreakFreezePopup(*ui(), onDismissed);
    } else {
      ShowDailyStreakNoAdsPopup(*ui(), onDismissed);
    }
    Settle();
    Controller_ZVM_Message_Box* box = TopBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, ui()->rewardPromptMessageBox.Get());
    EXPECT_EQ(Layout(box)->titleText->Text(),
              Text(freeze ? "ZVM_DAILY_STREAK_FREEZE_PROMPT_TITLE"
                          : "ZVM_DAILY_STREAK_NO_ADS_PROMPT_TITLE"));
    EXPECT_EQ(Layout(box)->mainText->Text(), Text(freeze ? "ZVM_DAILY_STREAK_FREEZE_PROMPT_BODY"
                                                         : "ZVM_DAILY_STREAK_NO_ADS_PROMPT_BODY"));
    EXPECT_EQ(Layout(box)->button1->label->Text(), Text("ZVM_CLOSE"));
    if (!freeze) {
      EXPECT_EQ(Layout(box)->titleText->Text(), "Ad-Free Time!") << "the shipped English text";
    }
    // Reward prompts offer just the close button, so the second one has to be switched off.
    EXPECT_FALSE(Layout(box)->button2->GetSceneObject()->ActiveSelf());
    if (freeze) {
      EXPECT_EQ(Layout(box)->mainImage->GetTexture(), streak->frozen);
    } else {
      EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                                "Ads_messagebox_img_no"));  // not in the test's resources
    }
    // Checked before the box is closed: the prompt counts as seen once shown, not once dismissed.
    // With freeze true the pair must read true and false, with freeze false the reverse, so
    // neither prompt may mark the other.
    EXPECT_EQ(streak->seenFreezePrompt, freeze);
    EXPECT_EQ(streak->seenNoAdsPrompt, !freeze);
    Layout(box)->OnButton1Clicked();
    Settle();
    EXPECT_EQ(calls, Strings{"dismissed, box held"});
    EXPECT_EQ(TopBox(), nullptr);
    EXPECT_FALSE(ui()->rewardPromptMessageBox);
    // Without this reset the freeze flag would still be true in the no-ads pass, where it is
    // expected to be false.
    streak->seenFreezePrompt = false;
    streak->seenNoAdsPrompt = false;
  }
}

TEST_F(StreakPromptsTest, ADismissalCallbackThatDestroysTheManager) {
  // A tracking pointer that turns null when the manager is destroyed. The callback captures it by
  // value instead of a raw pointer, so it can check for itself whether there is anything left to
  // destroy.
  const eng::ObjPtr<GameUI> alive(ui());
  int calls = 0;
  ShowDailyStreakFreezePopup(*ui(), [&calls, alive] {
    ++calls;
    // The manager disappears in the middle of its own button handling, so whatever runs after the
    // callback must not touch it.
    if (alive) eng::DestroyImmediate(alive->GetSceneObject());
  });
  Settle();
  Controller_ZVM_Message_Box* box = TopBox();
  ASSERT_NE(box, nullptr);
  Layout(box)->OnButton1Clicked();
  // No frame is run between the press and this check, so the callback has to run within the press
  // itself.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alive);
  // Further frames run with the manager gone, to bring out any pending work that still refers to
  // it.
  Settle();
}

}  // namespace standard_ui_streak_prompts_test
