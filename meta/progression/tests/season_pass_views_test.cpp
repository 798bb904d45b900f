// The season pass cells and timer: what a tier row, the bank and a reward view show for a
// state, taps on the reward buttons (also ones that destroy the row), the bank meter running
// under the tween manager, and the season timer's forms and colours by the local clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/season_pass/manager_zvm_season_pass.h"
#include "meta/progression/season_pass/view_zvm_season_pass_cells.h"
#include "meta/progression/season_pass/view_zvm_season_pass_timer.h"
#include "testing/frame_driver.h"

namespace season_pass_views_test {

using namespace ZVM::Progression::SeasonPass;

// Returns null where the manager asks for a new season, so the only season data in these tests is
// what a test puts into currSeasonPassData itself.
class OneSeason : public Manager_ZVM_Season_Pass {
 public:
  std::unique_ptr<Data_ZVM_Season_Pass> CreateNewDataForActivePass() override { return nullptr; }
};

// Adds a named object under the parent and hands back the component on it. Since the object hangs
// below the parent, destroying the parent takes it along, and the returned pointer then tests
// false.
template <class T>
eng::ObjPtr<T> Child(eng::SceneObject* parent, const char* name) {
  return eng::ObjPtr<T>(eng::SceneObject::Create(name, parent)->AddComponent<T>());
}

eng::ObjPtr<eng::SceneObject> Object(eng::SceneObject* parent, const char* name) {
  return eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create(name, parent));
}

// Builds a reward view with four separate objects for its icons and display. The canvas group sits
// on the view's own object, so its alpha covers all of them, and the dimming checks read it there.
View_ZVM_Season_Pass_Reward* MakeReward(eng::SceneObject* parent, const char* name) {
  auto* reward =
      eng::SceneObject::Create(name, parent)->AddComponent<View_ZVM_Season_Pass_Reward>();
  eng::SceneObject* root = reward->GetSceneObject();
  reward->rewardTypeRoot = Object(root, "Type");
  reward->padlockIcon = Object(root, "Padlock");
  reward->claimedIcon = Object(root, "Claimed");
  reward->claimButtonIcon = Object(root, "Claim");
  reward->canvasGroup = eng::ObjPtr<eng::CanvasGroup>(root->AddComponent<eng::CanvasGroup>());
  return reward;
}

// Builds a row with no parent and wires the parts that the row methods write to. The buttons are
// objects of their own beside the reward views, not inside them, so a tap reaches a view only
// through the row.
View_ZVM_Season_Pass_Tier* MakeRow() {
  auto* row = eng::SceneObject::Create("Row")->AddComponent<View_ZVM_Season_Pass_Tier>();
  eng::SceneObject* root = row->GetSceneObject();
  row->tierLabel = Child<eng::Label>(root, "Tier");
  row->tierProgressBadgeFill = Child<eng::Image>(root, "Badge");
  row->tierProgressFill = Child<eng::Image>(root, "Fill");
  row->freeRewardView = eng::ObjPtr<View_ZVM_Season_Pass_Reward>(MakeReward(root, "Free"));
  row->premiumRewardView = eng::ObjPtr<View_ZVM_Season_Pass_Reward>(MakeReward(root, "Paid"));
  row->freeRewardButton = Child<KVX::KVXButton>(root, "FreeButton");
  row->premiumRewardButton = Child<KVX::KVXButton>(root, "PaidButton");
  return row;
}

// Each test gets a fresh tween manager and the one reward template. The template registry and the
// clock are global, so TearDown has to undo whatever was set there.
class SeasonPassViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory runs anew for each display that is asked for, so two requests give two separate
    // objects. Its root carries the reward type component, with the label and icon already wired.
    eng::TemplateRegistry::Register("Rewards/Booster", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Booster");
      auto* display = root->AddComponent<View_ZVM_Season_Pass_Reward_Type>();
      display->rewardLabel = Child<eng::Label>(root, "Count");
      display->rewardIcon = Child<eng::Image>(root, "Icon");
      return root;
    });
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  void TearDown() override {
    eng::TemplateRegistry::Unregister("Rewards/Booster");
    // The timer tests fix the current time. Without this reset the fixed time would carry over
    // into whichever test runs next.
    rt::DateTime::SetClock(nullptr);
  }
  // Moves the tweens on by hand, giving both time values the same number, so the tests don't
  // depend on real frame times.
  void Step(float seconds) { tweens->DoUpdate(KVX::KVXTimeVals(seconds, seconds)); }

  // As a member it is built before SetUp runs and destroyed after TearDown, so it exists around
  // every scene object a test creates.
  testing_support::FrameDriver driver;
  KVX::KVXTweenManager* tweens = nullptr;
};

TEST_F(SeasonPassViewsTest, TierZeroShowsTheStarAndOthersTheirNumber) {
  View_ZVM_Season_Pass_Tier* row = MakeRow();
  row->SetTierIndex(0);
  // Only the sprite part of the text is searched for, so other markup around it may change without
  // breaking this check.
  EXPECT_NE(row->tierLabel->Text().find("sprite=\"Font_Star\" name=\"Star\""), std::string::npos);
  row->SetTierIndex(12);
  EXPECT_EQ(row->tierLabel->Text(), "12");
  // A locked tier hides its badge fill through the colour's alpha, 0 or 1, so the check reads the
  // colour and not whether the object is active.
  row->SetTierLocked(true);
  EXPECT_EQ(row->tierProgressBadgeFill->GetColor().a, 0.0f);
  row->SetTierLocked(false);
  EXPECT_EQ(row->tierProgressBadgeFill->GetColor().a, 1.0f);
}

TEST_F(SeasonPassViewsTest, ARewardShowsItsDisplayAndNoTemplateHidesTheView) {
  View_ZVM_Season_Pass_Tier* row = MakeRow();
  const std::string booster = "Rewards/Booster";
  // The free track gets a template name and the paid track null. Null is the way to say that a
  // track has no reward at this tier, and it must switch the whole paid view off.
  row->SetRewardTypeViews(&booster, nullptr);
  row->SetRewardTexts(std::string("<b>\xC3\x97</b>3"), std::nullopt);
  EXPECT_TRUE(row->freeRewardView->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(row->premiumRewardView->GetSceneObject()->ActiveSelf());
  // Asserted rather than expected, because the next line reads through this pointer.
  ASSERT_TRUE(row->freeRewardView->currentRewardTypeView);
  EXPECT_EQ(row->freeRewardView->currentRewardTypeView->rewardLabel->Text(), "<b>\xC3\x97</b>3");
  // A new display replaces the old one.
  row->SetRewardTypeViews(&booster, nullptr);
  // The count is read straight after the call with no frame in between, so the old display must
  // have left the root by the time the call returns.
  EXPECT_EQ(row->freeRewardView->rewardTypeRoot->ChildCount(), 1);
}

TEST_F(SeasonPassViewsTest, ACopiedRowShowsOnItsOwnObjects) {
  View_ZVM_Season_Pass_Tier* templ = MakeRow();
  // Copying has to point the row's references at the copy's own children. If they still pointed at
  // the template, the number 7 below would appear on the template's label.
  eng::SceneObject* copy = eng::Instantiate(templ->GetSceneObject());
  auto* row = copy->GetComponent<View_ZVM_Season_Pass_Tier>();
  ASSERT_NE(row, nullptr);
  row->SetTierIndex(7);
  // The free reward is claimed and the paid one isn't, so the copy's free view dims to 0.75 while
  // the template's stays at 1.
  row->UpdateRewardClaimedState(true, false, true, false);
  EXPECT_EQ(row->tierLabel->GetSceneObject()->Parent(), copy);
  EXPECT_EQ(row->tierLabel->Text(), "7");
  EXPECT_EQ(templ->tierLabel->Text(), "");
  EXPECT_TRUE(row->freeRewardView->claimedIcon->ActiveSelf());
  EXPECT_FLOAT_EQ(templ->freeRewardView->canvasGroup->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(row->freeRewardView->canvasGroup->Alpha(), 0.75f);
  // Every row needs its own tween container. With a shared one, tweens started by one row would be
  // mixed with those of the other.
  EXPECT_NE(row->activeTweeners, templ->activeTweeners);
}

TEST_F(SeasonPassViewsTest, ClaimStatesShowClaimPadlockAndDimming) {
  // The first four flags are what the row is told, the next four are the icons expected for it,
  // and freeAlpha is the expected dimming of the free view.
  struct Case {
    const char* name;
    bool unlocked, active, freeClaimed, paidClaimed;
    bool freeClaim, freeClaimedIcon, paidClaim, paidClaimedIcon;
    float freeAlpha;
  };
  // A claim button needs an unlocked tier and an unclaimed reward, and on the paid side an active
  // paid track too. So with the paid track off, an unlocked tier offers only the free claim. Once
  // claimed, the button gives way to the claimed icon and the view dims to 0.75.
  const std::vector<Case> cases{
      {"locked", false, false, false, false, false, false, false, false, 1.0f},
      {"unlocked, paid track off", true, false, false, false, true, false, false, false, 1.0f},
      {"unlocked, paid track on", true, true, false, false, true, false, true, false, 1.0f},
      {"both claimed", true, true, true, true, false, true, false, true, 0.75f},
  };
  for (const Case& c : cases) {
    View_ZVM_Season_Pass_Tier* row = MakeRow();
    row->UpdateRewardClaimedState(c.unlocked, c.active, c.freeClaimed, c.paidClaimed);
    // The padlock is set by this separate call and follows the paid track, not the tier: the third
    // case has none because the track is active.
    row->SetPremiumRewardLocked(!c.active);
    EXPECT_EQ(row->freeRewardView->claimButtonIcon->ActiveSelf(), c.freeClaim) << c.name;
    EXPECT_EQ(row->freeRewardView->claimedIcon->ActiveSelf(), c.freeClaimedIcon) << c.name;
    EXPECT_EQ(row->premiumRewardView->claimButtonIcon->ActiveSelf(), c.paidClaim) << c.name;
    EXPECT_EQ(row->premiumRewardView->claimedIcon->ActiveSelf(), c.paidClaimedIcon) << c.name;
    EXPECT_EQ(row->premiumRewardView->padlockIcon->ActiveSelf(), !c.active) << c.name;
    EXPECT_FLOAT_EQ(row->freeRewardView->canvasGroup->Alpha(), c.freeAlpha) << c.name;
  }
}

TEST_F(SeasonPassViewsTest, RewardTapsNameTheTierTrackAndViewAndMayDestroyTheRow) {
  struct Case {
    const char* name;
    bool destroyInside;
  };
  for (const Case& c : {Case{"kept", false}, Case{"destroyed from inside", true}}) {
    View_ZVM_Season_Pass_Tier* row = MakeRow();
    row->SetTierIndex(4);
    std::vector<std::string> taps;
    // The text is put together before the row is destroyed, since the view pointer is dead
    // afterwards. In the second case the row goes away while its own button callback is still
    // running.
    auto record = [&taps, row, &c](int32_t tier, ZVMSeasonPassRewardType type,
                                   View_ZVM_Season_Pass_Reward* view) {
      taps.push_back(std::to_string(tier) + " " + ToString(type) +
                     (view != nullptr ? " view" : ""));
      if (c.destroyInside) eng::DestroyImmediate(row->GetSceneObject());
    };
    // A pointer of the test's own, because the row's member can't be read once the row is gone. It
    // must test false after the destruction and true otherwise.
    eng::ObjPtr<KVX::KVXButton> paid = row->premiumRewardButton;
    row->SetFreeRewardButtonPressed(record);
    row->SetFreeRewardButtonPressed(record);  // replaces, never adds
    row->SetPaidRewardButtonPressed(record);
    paid->OnClick().Invoke();
    EXPECT_EQ(taps, (std::vector<std::string>{"4 Paid view"})) << c.name;
    EXPECT_EQ(static_cast<bool>(paid), !c.destroyInside) << c.name;
    if (!c.destroyInside) {
      // Only reached while the row is alive. The paid tap made one entry and this tap adds one,
      // giving 2; had the second registration been added to the first, there would be 3.
      row->freeRewardButton->OnClick().Invoke();
      EXPECT_EQ(taps.size(), 2u) << c.name;
    }
  }
}

TEST_F(SeasonPassViewsTest, ARefreshListenerMayDestroyTheRow) {
  View_ZVM_Season_Pass_Tier* row = MakeRow();
  // Follows the row's lifetime, so it can be asked after the refresh whether the row still exists;
  // the raw pointer can't.
  eng::ObjPtr<View_ZVM_Season_Pass_Tier> alive(row);
  int calls = 0;
  row->AddOnRefreshListener([&calls](View_ZVM_Season_Pass_Tier* self) {
    ++calls;
    eng::DestroyImmediate(self->GetSceneObject());
  });
  // Registered second, so it must not be reached: the first listener destroys the row, and the
  // refresh has to stop there. The count therefore stays at 1 instead of 2.
  row->AddOnRefreshListener([&calls](View_ZVM_Season_Pass_Tier*) { ++calls; });
  row->RefreshCellView();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alive);
}

// Removing one listener leaves the others called, in their order; a listener never added, or
// removed already, changes nothing.
TEST_F(SeasonPassViewsTest, RemovingOneRefreshListenerKeepsTheOthers) {
  View_ZVM_Season_Pass_Tier* row = MakeRow();
  std::vector<std::string> heard;
  // The listeners are kept as named values because removal takes the same value that was added;
  // writing the lambda out again would make a different one.
  const View_ZVM_Season_Pass_Tier::RowAction first = [&heard](View_ZVM_Season_Pass_Tier*) {
    heard.push_back("first");
  };
  const View_ZVM_Season_Pass_Tier::RowAction second = [&heard](View_ZVM_Season_Pass_Tier*) {
    heard.push_back("second");
  };
  const View_ZVM_Season_Pass_Tier::RowAction third = [&heard](View_ZVM_Season_Pass_Tier*) {
    heard.push_back("third");
  };
  const View_ZVM_Season_Pass_Tier::RowAction stranger = [&heard](View_ZVM_Season_Pass_Tier*) {
    heard.push_back("stranger");
  };
  row->AddOnRefreshListener(first);
  row->AddOnRefreshListener(second);
  row->AddOnRefreshListener(third);
  row->RemoveOnRefreshListener(second);
  row->RemoveOnRefreshListener(second);
  row->RemoveOnRefreshListener(stranger);
  row->RefreshCellView();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
  heard.clear();
  // Drops all the listeners at once. A refresh with none left must still run and call nothing.
  row->RemoveOnRefreshListeners();
  row->RefreshCellView();
  EXPECT_TRUE(heard.empty());
}

TEST_F(SeasonPassViewsTest, TheBankShowsItsStateAndRunsItsMeter) {
  auto* bank = eng::SceneObject::Create("Bank")->AddComponent<View_ZVM_Season_Pass_Bonus_Bank>();
  eng::SceneObject* root = bank->GetSceneObject();
  bank->bankFill = Child<eng::Image>(root, "Fill");
  bank->bankProgressText = Child<eng::Label>(root, "Progress");
  bank->bankProgressContainer = Object(root, "Container");
  bank->padlockImage = Object(root, "Padlock");
  bank->inactiveAndLockedLabel = Object(root, "Locked");
  bank->inactiveAndUnlockedLabel = Object(root, "Unlocked");
  // The text shows the plain amounts and the fill their ratio, 300 / 1000 = 0.3. With both flags
  // false the progress container is hidden and the locked label and padlock show; turning the
  // third argument on swaps them for the unlocked label.
  bank->SetBankData(300, 1000, false, false);
  EXPECT_EQ(bank->bankProgressText->Text(), "300/1000");
  EXPECT_FLOAT_EQ(bank->bankFill->FillAmount(), 0.3f);
  EXPECT_FALSE(bank->bankProgressContainer->ActiveSelf());
  EXPECT_TRUE(bank->inactiveAndLockedLabel->ActiveSelf());
  EXPECT_TRUE(bank->padlockImage->ActiveSelf());
  bank->SetBankData(300, 1000, true, false);
  EXPECT_TRUE(bank->inactiveAndUnlockedLabel->ActiveSelf());
  EXPECT_FALSE(bank->padlockImage->ActiveSelf());

  bool done = false;
  // Runs the meter from 100 to 300 out of 1000. The start value must be on the label as soon as
  // the call returns, before any step of the tween manager.
  bank->PlayBonusBankMeterTween(100, 300, 1000, 0.0f, [&done] { done = true; });
  EXPECT_EQ(bank->bankProgressText->Text(), "100/1000");
  Step(0.0f);
  // Half a second brings the meter halfway: 100 + (300 - 100) / 2 = 200, and the fill is 200 /
  // 1000 = 0.2. The zero step before it passes no time.
  Step(0.5f);
  EXPECT_EQ(bank->bankProgressText->Text(), "200/1000");
  EXPECT_NEAR(bank->bankFill->FillAmount(), 0.2f, 1e-4f);
  // The steps now add up to 1.1 seconds, past the end of the tween. The meter must stop at exactly
  // 300 and report that it is done.
  Step(0.6f);
  EXPECT_EQ(bank->bankProgressText->Text(), "300/1000");
  EXPECT_TRUE(done);
}

// Adds a pass and a timer to the base fixture. The warning and default colours are plain red and
// blue, so the background tells which set was applied.
class TimerTest : public SeasonPassViewsTest {
 protected:
  void SetUp() override {
    SeasonPassViewsTest::SetUp();
    pass = eng::SceneObject::Create("Pass")->AddComponent<OneSeason>();
    timer = eng::SceneObject::Create("Timer")->AddComponent<View_ZVM_Season_Pass_Timer>();
    eng::SceneObject* root = timer->GetSceneObject();
    timer->timerLabel = Child<eng::Label>(root, "Time");
    timer->completeLabel = Child<eng::Label>(root, "Complete");
    timer->backgroundImage = Child<eng::Image>(root, "Background");
    timer->warningColors.baseColor = eng::Color(1, 0, 0, 1);
    timer->defaultColors.baseColor = eng::Color(0, 0, 1, 1);
  }
  // The season ends on 20 March at noon (local; the zone is UTC).
  void StartSeason() {
    pass->currSeasonPassData = std::make_unique<Data_ZVM_Season_Pass>(
        rt::DateTime(2027, 3, 1, 0, 0, 0, rt::DateTimeKind::Local),
        rt::DateTime(2027, 3, 20, 12, 0, 0, rt::DateTimeKind::Local));
  }
  // Sets the current time to the given span before the season's end: 23 hours 59 minutes gives
  // 12:01 on 19 March. A negative value lands after the end, so 0 and -1 give 12:01 on 20 March.
  // The date is built as UTC while the season uses local dates, which agree only because the zone
  // is UTC.
  static void LeftBeforeEnd(int hours, int minutes) {
    rt::DateTime::SetFixedNow(rt::DateTime(2027, 3, 20, 12, 0, 0, rt::DateTimeKind::Utc)
                                  .AddHours(-hours)
                                  .AddMinutes(-minutes));
  }
  bool Showing(const eng::ObjPtr<eng::Label>& label) {
    return label->GetSceneObject()->ActiveSelf();
  }

  OneSeason* pass = nullptr;
  View_ZVM_Season_Pass_Timer* timer = nullptr;
};

TEST_F(TimerTest, TheShortFormStartsUnderADayWithWarningColours) {
  StartSeason();
  struct Case {
    int hours, minutes;
    bool changeColour;
    std::string text;
    bool warning;
  };
  // Exactly 24 hours already takes the long form, and 29 hours read as 1 day and 5 hours. The last
  // case is under a day but has the colour change off, so it keeps the default colour. One timer
  // goes through all the cases, so the second must also turn the red of the first back to blue.
  for (const Case& c : {Case{23, 59, true, "23:59:00", true}, Case{24, 0, true, "1d 0h", false},
                        Case{29, 0, true, "1d 5h", false}, Case{2, 3, false, "02:03:00", false}}) {
    LeftBeforeEnd(c.hours, c.minutes);
    timer->changeBackgroundColor = c.changeColour;
    EXPECT_TRUE(timer->UpdateTimer());
    EXPECT_EQ(timer->timerLabel->Text(), c.text);
    EXPECT_TRUE(Showing(timer->timerLabel));
    EXPECT_EQ(timer->backgroundImage->GetColor(),
              c.warning ? eng::Color(1, 0, 0, 1) : eng::Color(0, 0, 1, 1))
        << c.text;
  }
}

TEST_F(TimerTest, AfterTheEndOrWithoutASeasonTheCompletedTextShows) {
  StartSeason();
  // One minute after the end.
  LeftBeforeEnd(0, -1);
  timer->TryUpdateTimer();
  EXPECT_FALSE(Showing(timer->timerLabel));
  EXPECT_TRUE(Showing(timer->completeLabel));
  // A locked timer reads the span's hours only.
  LeftBeforeEnd(26, 0);
  timer->SetLockCompleted(true);
  timer->TryUpdateTimer();
  EXPECT_EQ(timer->timerLabel->Text(), "02:00:00");
  EXPECT_TRUE(Showing(timer->completeLabel));
  pass->currSeasonPassData.reset();
  timer->SetLockCompleted(false);
  // The label is switched on by hand so that the check below proves the updates hide it, rather
  // than finding it hidden already.
  timer->timerLabel->GetSceneObject()->SetActive(true);
  EXPECT_FALSE(timer->UpdateTimer());
  timer->TryUpdateTimer();
  EXPECT_FALSE(Showing(timer->timerLabel));
  EXPECT_TRUE(Showing(timer->completeLabel));
}

}  // namespace season_pass_views_test
