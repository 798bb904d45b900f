#include "framework/services/kvx_app_rater.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/platform/application.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/provider_zvm_standard_app_rater_ui.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXAppRater;

// A prompt that keeps its answer for the test to give.
class ScriptedPrompt final : public KVX::KVXIAppRaterUIProvider {
 public:
  bool ShowInGameAppRaterPrompt(Answer argOnPromptClosed) override {
    // A refusal comes before the count and drops the answer, so shown counts only prompts that
    // really opened.
    if (!canShow) return false;
    ++shown;
    answer = std::move(argOnPromptClosed);
    return true;
  }
  void Answer_(bool rated, bool dontShowAgain) {
    // The answer is moved out and cleared before it runs, so it is given at most once even if the
    // call reaches back here. With no prompt open this does nothing, which lets the tests call it
    // after every step.
    auto a = std::move(answer);
    answer = nullptr;
    if (a) a(rated, dontShowAgain);
  }
  int shown = 0;
  bool canShow = true;
  Answer answer;
};

const rt::DateTime kInstall(2026, 3, 1, 9, 0, 0);
// Takes fractions to probe just short of a limit: Day(2.9) is 4 March, 06:36, still under three
// full days.
rt::DateTime Day(double days) {
  return kInstall.AddDays(days);
}

std::unique_ptr<KVXAppRater> MakeRater(std::shared_ptr<ScriptedPrompt> prompt,
                                       std::vector<int32_t> days = {3, 7, 14},
                                       std::string storeId = "com.corvel.rollmere") {
  auto rater = std::make_unique<KVXAppRater>(std::move(storeId), std::move(prompt));
  rater->SetupWithListOfPromptDays(3, 365, std::move(days));
  // Starts the cycle at kInstall, so the days in the tests count from a known moment and not from
  // the clock.
  rater->Reset(kInstall);
  return rater;
}

TEST(AppRaterTest, PromptsOnTheCycleDaysAtLeastThreeDaysApart) {
  struct Step {
    double day;
    bool shows;
  };
  // The player answers "later" after every prompt.
  const std::vector<std::vector<Step>> scripts = {
      {{0, false},
       {2.9, false},
       {3, true},
       {5, false},
       {6.5, false},
       {7, true},
       {13, false},
       {14, true},
       {20, false},
       {100, false}},
      // Days 7 to 13 skipped after a late first prompt: day 14 only 3 whole days after it.
      {{12, true}, {14, false}, {14.9, false}, {15, true}},
      // A first prompt missed for a long time still comes.
      {{30, true}, {31, false}},
  };
  for (size_t s = 0; s < scripts.size(); ++s) {
    // Each script needs its own rater, because the prompts shown in one step decide the next.
    auto prompt = std::make_shared<ScriptedPrompt>();
    auto rater = MakeRater(prompt);
    for (const Step& step : scripts[s]) {
      SCOPED_TRACE(testing::Message() << "script " << s << " day " << step.day);
      // In the second script the prompt on day 12 holds back day 14 and day 14.9, which are 2 and
      // 2.9 days later; day 15 is the first with three full days between. In the first script the
      // three listed days are used up by day 14, so day 100 stays quiet.
      EXPECT_EQ(rater->Show(Day(step.day)), step.shows);
      prompt->Answer_(false, false);
    }
  }
}

TEST(AppRaterTest, ShowAndPrepareReadTheFrameworkClock) {
  auto prompt = std::make_shared<ScriptedPrompt>();
  auto rater = MakeRater(prompt);
  for (auto [day, shows] :
       std::vector<std::pair<double, bool>>{{2, false}, {3, true}, {4, false}, {7, true}}) {
    // Sets the clock that the argument-free calls read; the ticks are those of Day(day), marked as
    // UTC.
    rt::DateTime::SetFixedNow(rt::DateTime(Day(day).Ticks(), rt::DateTimeKind::Utc));
    const int before = prompt->shown;
    rater->PrepareRaterIfNeeded();  // checks the cycle, shows nothing
    EXPECT_EQ(prompt->shown, before) << day;
    EXPECT_EQ(rater->Show(), shows) << day;
    prompt->Answer_(false, false);
  }
  EXPECT_EQ(prompt->shown, 2);
  // Ticks are compared so that the UTC mark on the fixed clock plays no part.
  EXPECT_EQ(rater->lastPromptShownDateTime.Ticks(), Day(7).Ticks());
}

TEST(AppRaterTest, AnswersEndPromptingUntilTheNextCycle) {
  struct Case {
    bool rated;
    bool dontShowAgain;
    const char* callback;
  };
  const std::vector<Case> cases = {
      {true, false, "rated"}, {false, true, "norate"}, {false, false, "remind"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.callback);
    auto prompt = std::make_shared<ScriptedPrompt>();
    auto rater = MakeRater(prompt);
    std::vector<std::string> calls;
    rater->onShowingCallback = [&] { calls.push_back("showing"); };
    rater->onDismissedCallback = [&] { calls.push_back("dismissed"); };
    rater->onRatedCallback = [&] { calls.push_back("rated"); };
    rater->onNoRateCallback = [&] { calls.push_back("norate"); };
    rater->onRemindCallback = [&] { calls.push_back("remind"); };
    ASSERT_TRUE(rater->Show(Day(3)));
    prompt->Answer_(c.rated, c.dontShowAgain);
    // The whole list is compared, so the order counts and exactly one of the three outcome
    // callbacks may run.
    EXPECT_EQ(calls, (std::vector<std::string>{"showing", "dismissed", c.callback}));
    bool ended = c.rated || c.dontShowAgain;
    EXPECT_EQ(rater->Show(Day(7)), !ended);
    // When the answer ended the prompting, no prompt is open and this does nothing; in the remind
    // case it answers "later" once more.
    prompt->Answer_(false, c.dontShowAgain);
    if (!ended) {
      EXPECT_TRUE(rater->Show(Day(14)));  // a player who answers "later" is asked again
      continue;
    }
    // A new cycle 365 days after the last prompt forgets the answers and starts counting again.
    EXPECT_FALSE(rater->Show(Day(3 + 364.9)));
    // The last prompt came on day 3, so the new cycle opens on day 368. This call shows nothing
    // but does start that cycle, which the next three checks rely on.
    EXPECT_FALSE(rater->Show(Day(3 + 365)));  // the new cycle's day 0
    EXPECT_EQ(rater->numPromptsShown, 0);
    EXPECT_FALSE(rater->rated);
    EXPECT_FALSE(rater->dontShowAgain);
    // Day 371 is day 3 of the new cycle, the first listed day.
    EXPECT_TRUE(rater->Show(Day(3 + 368)));
  }
}

TEST(AppRaterTest, ListEndingInMinusOneNeverPrompts) {
  // A closing -1 silences the listed days before it too: 3 and 7 do not prompt. An empty list
  // behaves the same.
  for (const std::vector<int32_t>& days : std::vector<std::vector<int32_t>>{{3, 7, -1}, {-1}, {}}) {
    auto prompt = std::make_shared<ScriptedPrompt>();
    auto rater = MakeRater(prompt, days);
    for (double day : {0.0, 3.0, 7.0, 30.0}) EXPECT_FALSE(rater->Show(Day(day)));
    EXPECT_EQ(prompt->shown, 0);
  }
}

// A rater that has no way to show its prompt answers false, counts nothing and says why; the
// due prompt comes once a prompt can show.
TEST(AppRaterTest, ARaterThatCannotShowItsPromptAnswersFalseAndSaysWhy) {
  struct Case {
    const char* name;
    bool hasPrompt;
    const char* warning;
  };
  for (const Case& c : {Case{"no prompt", false, "has no rating prompt"},
                        Case{"a prompt that cannot show", true, "could not show"}}) {
    SCOPED_TRACE(c.name);
    auto prompt = std::make_shared<ScriptedPrompt>();
    prompt->canShow = false;
    auto rater =
        std::make_unique<KVXAppRater>("com.corvel.rollmere", c.hasPrompt ? prompt : nullptr);
    rater->SetupWithListOfPromptDays(3, 365, {3, 7, 14});
    rater->Reset(kInstall);
    eng::LogCapture log;
    EXPECT_FALSE(rater->Show(Day(3)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.warning));
    EXPECT_EQ(rater->numPromptsShown, 0);
    // Zero ticks stand for "no prompt shown yet". A failed attempt must leave this alone, or the
    // three-day gap would hold back the retry on day 4.
    EXPECT_EQ(rater->lastPromptShownDateTime.Ticks(), 0);
    EXPECT_EQ(prompt->shown, 0);
    // Gives the first case its missing provider; in the second it is the same object, which may
    // now show.
    rater->uiProvider = prompt;
    prompt->canShow = true;
    EXPECT_TRUE(rater->Show(Day(4))) << "the day-3 prompt is still due";
    EXPECT_EQ(prompt->shown, 1);
    EXPECT_EQ(rater->numPromptsShown, 1);
  }
}

// A prompt that destroys the rater while it is asked to show, and then cannot show: the rater
// touches nothing of itself afterwards.
TEST(AppRaterTest, APromptThatDestroysTheRaterAndCannotShowLeavesItAlone) {
  class Destroying final : public KVX::KVXIAppRaterUIProvider {
   public:
    bool ShowInGameAppRaterPrompt(Answer) override {
      rater->reset();
      return false;
    }
    std::unique_ptr<KVXAppRater>* rater = nullptr;
  };
  // The test holds its own reference to the prompt, so the prompt outlives the rater it destroys
  // in the middle of its own call.
  auto prompt = std::make_shared<Destroying>();
  auto rater = std::make_unique<KVXAppRater>("com.corvel.rollmere", prompt);
  rater->SetupWithListOfPromptDays(3, 365, {3, 7, 14});
  rater->Reset(kInstall);
  prompt->rater = &rater;
  // The unique_ptr is emptied while Show runs, so the call goes through a plain pointer.
  KVXAppRater* raw = rater.get();
  EXPECT_FALSE(raw->Show(Day(3)));
  EXPECT_EQ(rater, nullptr);
}

// The standard prompt with nothing to draw on: the rater shows nothing and answers false.
TEST(AppRaterTest, TheStandardPromptWithoutAUIManagerShowsNothingAndTheRaterAnswersFalse) {
  testing_support::FrameDriver driver;
  auto rater = std::make_unique<KVXAppRater>(
      "com.corvel.rollmere", std::make_shared<ZVM::UI::Provider_ZVM_Standard_App_Rater_UI>());
  rater->SetupWithListOfPromptDays(3, 365, {3, 7, 14});
  rater->Reset(kInstall);
  // The precondition of the test: with a UI manager left in place the prompt could open and the
  // result would mean nothing.
  ASSERT_EQ(KVX::KVXUIManager::instance().Get(), nullptr);
  EXPECT_FALSE(rater->Show(Day(3)));
  EXPECT_EQ(rater->numPromptsShown, 0);
}

TEST(AppRaterTest, RatingOpensTheStorePageOnlyWithAStoreId) {
  eng::Application::SetIsPlaying(true);
  for (const std::string& id : {std::string("com.corvel.rollmere"), std::string()}) {
    // The list of opened addresses is shared by the whole application object, so each case starts
    // it empty.
    eng::Application::ClearOpenedURLs();
    auto prompt = std::make_shared<ScriptedPrompt>();
    auto rater = MakeRater(prompt, {3, 7, 14}, id);
    ASSERT_TRUE(rater->Show(Day(3)));
    prompt->Answer_(true, false);
    std::vector<std::string> expected;
    // Without an id the expected list stays empty: the answer is still accepted, but no page
    // opens.
    if (!id.empty()) expected.push_back("https://play.google.com/store/apps/details?id=" + id);
    EXPECT_EQ(eng::Application::openedURLs(), expected);
  }
}

TEST(AppRaterTest, SavedCycleLoadsBackAndAFreshLoadStartsNow) {
  KVX::KVXDictionaryStorage store;
  auto prompt = std::make_shared<ScriptedPrompt>();
  {
    auto rater = MakeRater(prompt);
    ASSERT_TRUE(rater->Show(Day(3)));
    prompt->Answer_(false, true);
    rater->SaveMyData(&store);
  }
  // Gets another store id and no prompt days, as the fields checked here must come from storage
  // alone.
  auto reloaded = std::make_unique<KVXAppRater>("x", prompt);
  reloaded->LoadMyData(&store);
  EXPECT_EQ(reloaded->startDateTime, kInstall);
  EXPECT_EQ(reloaded->lastPromptShownDateTime, Day(3));
  EXPECT_EQ(reloaded->numPromptsShown, 1);
  EXPECT_TRUE(reloaded->dontShowAgain);
  EXPECT_FALSE(reloaded->rated);

  rt::DateTime::SetFixedNow(rt::DateTime(2027, 1, 5, 0, 0, 0, rt::DateTimeKind::Utc));
  KVX::KVXDictionaryStorage empty;
  // Loaded into the same rater on purpose: an empty store must overwrite the cycle loaded above,
  // with the start set to now and no last prompt.
  reloaded->LoadMyData(&empty);
  EXPECT_EQ(reloaded->startDateTime.Ticks(), rt::DateTime(2027, 1, 5).Ticks());
  EXPECT_EQ(reloaded->lastPromptShownDateTime.Ticks(), 0);
}

// Every call-out of the rater may destroy it; the remaining call-outs of that answer do not run.
TEST(AppRaterTest, CallbackThatDestroysTheRaterEndsTheAnswer) {
  // Names the moment the rater is destroyed; AfterGone is between the prompt opening and its
  // answer.
  enum Where { Showing, Dismissed, Rated, AfterGone };
  for (Where where : {Showing, Dismissed, Rated, AfterGone}) {
    SCOPED_TRACE(where);
    auto prompt = std::make_shared<ScriptedPrompt>();
    auto rater = MakeRater(prompt);
    std::vector<std::string> calls;
    auto record = [&rater, &calls](const char* name, bool destroys) -> std::function<void()> {
      return [&rater, &calls, name, destroys] {
        calls.push_back(name);
        // Comes last in the callback, since destroying the rater may also destroy the function
        // that is running. The name is recorded before that.
        if (destroys) rater.reset();
      };
    };
    rater->onShowingCallback = record("showing", where == Showing);
    rater->onDismissedCallback = record("dismissed", where == Dismissed);
    rater->onRatedCallback = record("rated", where == Rated);
    // Show answers true even when the showing callback destroyed the rater and no prompt followed.
    EXPECT_TRUE(rater->Show(Day(3)));
    if (where == AfterGone) rater.reset();
    // In the AfterGone case the prompt still holds an answer for a rater that no longer exists;
    // calling it must do nothing.
    prompt->Answer_(true, false);
    std::vector<std::string> expected = {"showing", "dismissed", "rated"};
    if (where == Showing) expected = {"showing"};
    if (where == Dismissed) expected = {"showing", "dismissed"};
    if (where == AfterGone) expected = {"showing"};
    EXPECT_EQ(calls, expected);
    // Zero for Showing proves that the callback runs before the prompt is asked to open.
    EXPECT_EQ(prompt->shown, where == Showing ? 0 : 1);
    EXPECT_EQ(rater, nullptr);
  }
}

}  // namespace

namespace kvx_app_rater_box_test {

// Looks the expected text up by the same key, so the test holds in whichever language is active.
std::string Translated(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

using BoxUI = recording_ui_manager::RecordingUIManager;

TEST(StandardAppRaterPromptTest, TheBoxAsksInThePlayersLanguageAndAnswersOnceWithItsCheckBox) {
  testing_support::FrameDriver driver;
  auto* ui = eng::SceneObject::Create("UI")->AddComponent<BoxUI>();
  struct Case {
    const char* name;
    int button;  // 1 later, 2 rate, 0 cancel
    bool tick;   // the player ticks don't-show-again first
    bool rated;
    bool dontShowAgain;
  };
  // A tick survives later and cancel but not rate: "rate ticked" expects true and false.
  for (const Case& c :
       {Case{"later", 1, false, false, false}, Case{"rate", 2, false, true, false},
        Case{"cancel", 0, false, false, false}, Case{"later ticked", 1, true, false, true},
        Case{"rate ticked", 2, true, true, false}, Case{"cancel ticked", 0, true, false, true}}) {
    SCOPED_TRACE(c.name);
    // One UI manager serves all cases, so earlier boxes must go before the count of one is
    // checked.
    ui->boxes.clear();
    std::vector<std::pair<bool, bool>> answers;
    ZVM::UI::Provider_ZVM_Standard_App_Rater_UI provider;
    provider.ShowInGameAppRaterPrompt(
        [&answers](bool rated, bool dontShowAgain) { answers.emplace_back(rated, dontShowAgain); });
    ASSERT_EQ(ui->boxes.size(), 1u);
    const KVX::KVXMessageBoxConfig& box = ui->boxes[0];
    EXPECT_EQ(box.headerText, Translated("ZVM_RATE_PROMPT_TITLE"));
    EXPECT_EQ(box.iconResourceName, "Up_img_messagebox_thumbs");
    EXPECT_EQ(box.button1Text, Translated("ZVM_LATER"));
    EXPECT_EQ(box.button1Color, eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(box.button2Text, Translated("ZVM_RATE_PROMPT_YES_BUTTON"));
    EXPECT_EQ(box.button2Color, eng::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(box.checkBoxText, Translated("ZVM_RATE_PROMPT_DONT_SHOW_AGAIN"));
    EXPECT_FALSE(box.checkBoxChecked);
    // Stops here if the action is missing, as the calls below would otherwise run an empty
    // function.
    ASSERT_TRUE(box.checkBoxChangedAction);
    if (c.tick) {
      // Ticks, unticks and ticks again, so the answer must carry the last state and not the first
      // or a count of changes.
      box.checkBoxChangedAction(true);
      box.checkBoxChangedAction(false);
      box.checkBoxChangedAction(true);
    }
    const auto press = [&box](int button) {
      if (button == 1) box.button1Action();
      if (button == 2) box.button2Action();
      if (button == 0) box.cancelAction();
    };
    press(c.button);
    // In the cancel cases this is a second cancel, so they also prove that the same button cannot
    // answer twice.
    press(0);  // a cancel after the answer adds nothing
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{c.rated, c.dontShowAgain}}));
  }
}

}  // namespace kvx_app_rater_box_test
