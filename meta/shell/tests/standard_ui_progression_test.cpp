// The standard UI manager with the progression steps it shows: the experience step and the
// level-up step run in a real sequence queue over a real progression manager, the screens
// reported to the recorder and the bar's calls to a test port that slides the bar in when told;
// the bar calls without a bar; the bar made from its template; and owners destroyed from inside
// the steps' and the bar's callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "meta/shell/ui/port_zvm_progression_bar.h"
#include "testing/frame_driver.h"

namespace standard_ui_progression_test {

using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using ZVM::Progression::Animations::ClipType;
using ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation;
using ZVM::Progression::Animations::Sequence_ZVM_Level_Up_Animation;
using ZVM::Progression::UI::Controller_ZVM_Progression;
using ZVM::Shell::Manager_ZVM_Standard_UI;
using ZVM::Shell::Port_ZVM_Progression_Bar;
using B = Result_ZVM_Game_Won_Exp::BonusType;

// The bar's side: each call is written to the lines as "bar.Name(args)"; the bar slides in or
// out, or ends its fill, only when the test says so.
class TestBar : public Port_ZVM_Progression_Bar {
 public:
  // Keeps a reference, not a copy, so the vector must outlive the port. The fixture passes its own
  // lines, which puts the bar's calls and the manager's reports in one list, in the order they
  // happened.
  explicit TestBar(std::vector<std::string>& lines) : lines_(lines) {}
  void ShowProgressionUI(Bar&, const KVX::KVXLayout&, bool argIsInteractable,
                         std::function<void()> onShown) override {
    lines_.push_back(std::string("bar.Show(") + (argIsInteractable ? "true" : "false") + ")");
    // The completion is kept rather than run, so a test can let time pass, cancel the step or
    // destroy the manager before the bar answers. A second show before Finish replaces the first
    // callback.
    shown = std::move(onShown);
  }
  void HideProgressionUI(Bar&, std::function<void()> onHidden) override {
    lines_.push_back("bar.Hide");
    hidden = std::move(onHidden);
  }
  void SetInteractable(Bar&, bool argIsInteractable) override {
    lines_.push_back(std::string("bar.SetInteractable(") + (argIsInteractable ? "true" : "false") +
                     ")");
    // Runs after the line is written and while the manager's own call is still on the stack, so a
    // hook that destroys the manager tests what the manager does on return.
    if (onSetInteractable) onSetInteractable();
  }
  void BringToFront(Bar&) override { lines_.push_back("bar.BringToFront"); }
  void ReloadView(Bar&) override { lines_.push_back("bar.Reload"); }
  void ShowTitlesUnlocked(Bar&) override { lines_.push_back("bar.ShowTitlesUnlocked"); }
  void StartProgressionAnimation(Bar&, const eng::Vector3&, uint32_t amount,
                                 std::function<void()> onComplete) override {
    lines_.push_back("bar.Fill(" + std::to_string(amount) + ")");
    filled = std::move(onComplete);
  }
  void CancelAnimation(Bar&, bool useOnCompleteCallback) override {
    lines_.push_back(std::string("bar.Cancel(") + (useOnCompleteCallback ? "true" : "false") + ")");
  }
  // The bar's own completions, each once.
  static void Finish(std::function<void()>& callback) {
    // The slot is emptied before the callback runs, so a completion that asks the bar for
    // something new can store its next callback here without losing it. The explicit null is
    // needed because a moved-from std::function has no specified content. An empty slot makes
    // Finish do nothing, which several tests rely on.
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run();
  }
  std::function<void()> shown;
  std::function<void()> hidden;
  std::function<void()> filled;
  // Run inside SetInteractable (a bar whose touch change tears the screens down).
  std::function<void()> onSetInteractable;

 private:
  std::vector<std::string>& lines_;
};

// Keeps only the lines written by TestBar. The rfind at position 0 is a prefix test: "bar.Hide"
// stays, while the manager's own "HideProgressionUI" is dropped.
std::vector<std::string> BarLines(const std::vector<std::string>& lines) {
  std::vector<std::string> bar;
  for (const std::string& line : lines) {
    if (line.rfind("bar.", 0) == 0) bar.push_back(line);
  }
  return bar;
}

class StandardUIProgressionTest : public localization_test_support::LocalizationRun {
 protected:
  // The level and title data are filled in before DoFirstUpdate, and the bar's port goes in last,
  // once the manager holds its bar. Level 2 gets a title with different female and male keys,
  // which the level-up tests need.
  void SetUp() override {
    LocalizationRun::SetUp();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    progression = eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    progression->levelData = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
    progression->levelData->ClearLevelData(3);
    progression->levelData->AddNewLevel(1, 100);
    progression->levelData->AddNewLevel(2, 200);
    progression->titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
    progression->titles->AddNewTitle(1, 1, "ZVM_TITLE_ROOKIE_FEMALE", "ZVM_TITLE_ROOKIE_MALE");
    progression->titles->AddNewTitle(2, 2, "ZVM_TITLE_ROLLER_FEMALE", "ZVM_TITLE_ROLLER_MALE");
    progression->SetPlayerLevel(1);
    progression->DoFirstUpdate();
    ui = eng::SceneObject::Create("UI")->AddComponent<Manager_ZVM_Standard_UI>();
    // The recorder appends to the same vector as the test bar, so one comparison can check the
    // order between a manager report and the bar call that follows it, such as "HideProgressionUI"
    // and then "bar.Hide".
    ui->SetShellRecorder([this](const std::string& line) { lines.push_back(line); });
    bar = eng::SceneObject::Create("Bar")->AddComponent<Controller_ZVM_Progression>();
    ui->SetProgressionBarController(bar);
    Port_ZVM_Progression_Bar::Install(&barPort);
  }
  // The port was installed by the address of a fixture member, so it has to be taken out before
  // the fixture is destroyed.
  void TearDown() override { Port_ZVM_Progression_Bar::Uninstall(&barPort); }

  // Moves only the timers, in steps of 0.05 s, so a second is about twenty updates. Zero seconds
  // runs no update at all.
  void Advance(float seconds) {
    for (float t = 0.0f; t < seconds && timers; t += 0.05f)
      timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }

  // Each bonus is worth 10, so a base of 50 with three bonuses holds 50 and three tens. The amount
  // a step displays is not taken from here; the tests pass it separately.
  static Result_ZVM_Game_Won_Exp Result(uint32_t base, std::vector<B> bonuses) {
    Result_ZVM_Game_Won_Exp result(base);
    for (const B type : bonuses) result.AddBonus(type, 10);
    return result;
  }

  testing_support::FrameDriver driver;
  KVX::KVXTimerManager* timers = nullptr;
  Manager_ZVM_Progression* progression = nullptr;
  Manager_ZVM_Standard_UI* ui = nullptr;
  // Declared before barPort, which binds a reference to it: members are built in this order and
  // destroyed in reverse.
  std::vector<std::string> lines;
  TestBar barPort{lines};
  Controller_ZVM_Progression* bar = nullptr;
};

TEST_F(StandardUIProgressionTest,
       TheExperienceStepShowsTheGrantFillsTheBarAndTakesTheGrantOffTheQueue) {
  // Puts one grant in progressionDeltaQueue. Its 50 differs on purpose from the 60 given to the
  // step below, so the expected "+60" and "bar.Fill(60)" can only come from the step's own
  // argument.
  progression->AddExpToPlayer(50, true);
  ASSERT_EQ(Manager_ZVM_Standard_UI::zvmInstance(), ui);
  KVX::KVXSequenceQueue queue;
  bool done = false;
  queue.Enqueue({ui->CreateExperienceAnimationSequence(
      60, ClipType::BonusLong, true,
      Result(50, {B::ActiveSubscriber, B::PerfectGame, B::FirstWinOfTheDay}))});
  // The bonus lines: the first win above the perfect game, the subscriber bonus without a line.
  const std::string bonusLines =
      Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::FirstWinOfTheDay) + "|" +
      Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::PerfectGame) + "|";
  // If both texts were the same, the header line would match in either order and the check on
  // which bonus comes first would prove nothing.
  EXPECT_NE(Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::FirstWinOfTheDay),
            Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::PerfectGame));
  // The step starts inside this call: the four lines expected next are there before any timer
  // update. The header's last value is 1 for the long bonus clip here and 0 in the tests that use
  // the standard clip.
  queue.BeginSequences([&] { done = true; });
  EXPECT_EQ(lines, (std::vector<std::string>{"ShowExperienceHeader(+60, " + bonusLines + ", 1)",
                                             "ShowProgressionUI(false)", "bar.Show(false)",
                                             "bonusXPMessageSound"}));
  // Time passes with the bar still on its way, and the fill waits for it. The fill lines appear
  // only in the second part of the list, after the bar's completion has run.
  Advance(0.3f);
  // The bar has slid in: the fill starts.
  TestBar::Finish(barPort.shown);
  // Stops partway through the fill. The grant must still be queued at this point, since the step
  // takes it off only later.
  Advance(0.7f);
  EXPECT_FALSE(done);
  EXPECT_EQ(progression->progressionDeltaQueue.size(), 1u);
  // The test never runs barPort.filled or barPort.hidden, so the step reaches its end on timers
  // alone and does not wait for the bar to report the fill's end or its slide out.
  Advance(3.0f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(progression->progressionDeltaQueue.empty());
  // Skips the four lines already checked at the start. The view is reloaded after the fill and
  // before the bar is hidden, and the header goes last.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
            (std::vector<std::string>{"ProgressionUIShown", "StartProgressionAnimation(60)",
                                      "bar.Fill(60)", "ReloadProgressionView", "bar.Reload",
                                      "HideProgressionUI", "bar.Hide", "HideExperienceHeader"}));
  EXPECT_FALSE(ui->progressionUIShowing);
}

TEST_F(StandardUIProgressionTest, WithoutABarTheShowCallsBackAtOnceAndTheOtherCallsSkip) {
  struct Case {
    std::string name;
    bool holdBar;
    bool fillPort;
  };
  // The two cases miss a different half: one has a port but no controller to pass to it, the other
  // has a controller but no port to call. Both must behave alike.
  for (const Case& c :
       std::vector<Case>{{"no bar held", false, true}, {"no bar port filled", true, false}}) {
    SCOPED_TRACE(c.name);
    lines.clear();
    ui->SetProgressionBarController(c.holdBar ? bar : nullptr);
    if (!c.fillPort) Port_ZVM_Progression_Bar::Uninstall(&barPort);
    int shown = 0;
    int hidden = 0;
    int filled = 0;
    ui->ShowProgressionUI(false, [&] { ++shown; });
    // The callback has to run inside the call, exactly once. A caller that waits for the bar
    // before going on would otherwise never continue.
    EXPECT_EQ(shown, 1);
    ui->HideProgressionUI([&] { ++hidden; });
    ui->StartProgressionAnimation(eng::Vector3(), 30, [&] { ++filled; });
    ui->SetProgressUIInteractable(true);
    ui->ShowProgressionAutomaticTitle();
    ui->CancelProgressionAnimations(true);
    // Gives a late callback two seconds to show up before the counts are checked. Hide and fill
    // drop their callbacks without a bar; only the show answers.
    Advance(2.0f);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(filled, 0);
    // The manager may still report to the recorder, so only the lines written by the bar's port
    // have to be absent.
    EXPECT_TRUE(BarLines(lines).empty());
    // Puts the port back for the next case and for the part after the loop. In the first case it
    // was never removed and is simply installed again.
    Port_ZVM_Progression_Bar::Install(&barPort);
  }
  // The experience step without a bar starts its fill as soon as it shows the bar.
  ui->SetProgressionBarController(nullptr);
  lines.clear();
  auto step = ui->CreateExperienceAnimationSequence(20, ClipType::Standard, true, Result(20, {}));
  // Started by hand, without a queue and with no completion. No timer update follows, so all four
  // expected lines, the start of the fill included, must come from this one call.
  step->StartSequence(nullptr);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"ShowExperienceHeader(+20, , 0)", "ShowProgressionUI(false)",
                                      "ProgressionUIShown", "StartProgressionAnimation(20)"}));
}

TEST_F(StandardUIProgressionTest, TheBarCallsReachTheBarAndItsCompletionsComeBack) {
  int shown = 0;
  int hidden = 0;
  int filled = 0;
  ui->ShowProgressionUI(true, [&] { ++shown; });
  // With a bar present the callback waits for the bar's own completion, unlike the at-once answer
  // without one.
  EXPECT_EQ(shown, 0);
  TestBar::Finish(barPort.shown);
  EXPECT_EQ(shown, 1);
  // No time is advanced in this test: each completion comes back in the Finish call that releases
  // it, and the amount 40 reaches the port unchanged.
  ui->StartProgressionAnimation(eng::Vector3(1, 2, 0), 40, [&] { ++filled; });
  TestBar::Finish(barPort.filled);
  ui->SetProgressUIInteractable(false);
  ui->ShowProgressionAutomaticTitle();
  ui->CancelProgressionAnimations(true);
  ui->HideProgressionUI([&] { ++hidden; });
  EXPECT_EQ(hidden, 0);
  TestBar::Finish(barPort.hidden);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(filled, 1);
  // Six manager calls give seven bar calls. The extra one is "bar.BringToFront", which the manager
  // adds itself. The flags of the show, the touch change and the cancel are passed on as given.
  EXPECT_EQ(BarLines(lines),
            (std::vector<std::string>{"bar.Show(true)", "bar.Fill(40)",
                                      "bar.SetInteractable(false)", "bar.BringToFront",
                                      "bar.ShowTitlesUnlocked", "bar.Cancel(true)", "bar.Hide"}));
}

TEST_F(StandardUIProgressionTest,
       CancellingBeforeTheBarIsInNeverStartsTheFillAndStillTakesTheGrant) {
  progression->AddExpToPlayer(50, true);
  bool done = false;
  auto step = ui->CreateExperienceAnimationSequence(50, ClipType::Standard, false, Result(50, {}));
  // The bar is asked to show but its completion is held back, so the cancel below arrives while
  // the step is still waiting for the bar.
  step->StartSequence([&] { done = true; });
  step->CancelSequence(true, true);
  // The bar arrives after the cancel: the fill never starts.
  TestBar::Finish(barPort.shown);
  Advance(3.0f);
  // A cancelled step does not call its completion, not even after the late arrival of the bar and
  // three seconds of timers.
  EXPECT_FALSE(done);
  // The grant leaves the queue on a cancel too. If it stayed, the queue would keep an experience
  // grant whose step is already over.
  EXPECT_TRUE(progression->progressionDeltaQueue.empty());
  for (const std::string& line : lines)
    EXPECT_NE(line.rfind("StartProgressionAnimation", 0), 0u) << line;
  // This is the manager's own report. The bar's side of the same cancel is "bar.Cancel(false)"
  // below, so the bar is told not to run the fill's completion.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CancelProgressionAnimation"), lines.end());
  // The cancelled fill leaves the bar to read the progression again.
  EXPECT_EQ(BarLines(lines),
            (std::vector<std::string>{"bar.Show(false)", "bar.Cancel(false)", "bar.Reload"}));
  // The bar stays when a level-up follows.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "HideProgressionUI"), lines.end());
}

TEST_F(StandardUIProgressionTest, AStepWithoutAResultLogsAndHidesTheBonusLines) {
  auto step = ui->CreateExperienceAnimationSequence(40, ClipType::Standard, true, std::nullopt);
  // The capture has to exist before the step starts, because the error is logged during
  // StartSequence.
  eng::LogCapture log;
  step->StartSequence(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Result_ZVM_Game_Won_Exp is null yet we are trying to access it"));
  ASSERT_FALSE(lines.empty());
  // The empty middle part means no bonus lines, the same text a result without bonuses gives. The
  // header is still shown, so the missing result costs only the bonus lines.
  EXPECT_EQ(lines.front(), "ShowExperienceHeader(+40, , 0)");
}

TEST_F(StandardUIProgressionTest,
       TheLevelUpStepWaitsForDoneAndAsksForAGenderWhenTheTitleDiffersByGender) {
  struct Case {
    std::string name;
    KVX::KVXGender gender;
    bool picker;
  };
  // Both cases use level 2, whose title has one key for each gender. Only the player's stored
  // gender decides whether the picker opens.
  for (const Case& c : std::vector<Case>{{"no gender yet", KVX::KVXGender::Unknown, true},
                                         {"gender chosen", KVX::KVXGender::Female, false}}) {
    SCOPED_TRACE(c.name);
    lines.clear();
    progression->SetTitleGender(c.gender);
    KVX::KVXSequenceQueue queue;
    bool done = false;
    queue.Enqueue({std::make_shared<Sequence_ZVM_Level_Up_Animation>(2)});
    queue.BeginSequences([&] { done = true; });
    // Ten seconds is there to show that the dialog does not close by itself. The queue goes on
    // only after the player presses done.
    Advance(10.0f);
    EXPECT_FALSE(done);
    ASSERT_TRUE(ui->IsLevelUpDialogOpen());
    EXPECT_TRUE(ui->progressUIInteractable);
    // The player may open the title list over the dialog.
    EXPECT_EQ(BarLines(lines),
              (std::vector<std::string>{"bar.SetInteractable(true)", "bar.BringToFront"}));
    ui->PressLevelUpDone();
    EXPECT_EQ(ui->IsGenderPickerOpen(), c.picker);
    // With a gender already stored, done completes the queue inside PressLevelUpDone. Without one,
    // completion waits for the pick, which both stores the gender and finishes the step.
    EXPECT_EQ(done, !c.picker);
    if (c.picker) {
      ui->PickGender(KVX::KVXGender::Male);
      EXPECT_TRUE(done);
      EXPECT_EQ(progression->titleGender, KVX::KVXGender::Male);
    }
    EXPECT_FALSE(ui->progressionUIShowing);
  }
}

// Each case destroys an owner from inside a step's call-out: the UI manager that shows the
// step, or the queue that runs it. Nothing may touch the destroyed owner afterwards (ASan).
TEST_F(StandardUIProgressionTest, OwnersMayBeDestroyedFromInsideTheStepsCallbacks) {
  enum class Where { ExperienceComplete, BarShown, LevelUpDone, GenderPicked };
  struct Case {
    std::string name;
    Where where;
    bool destroyQueue;
  };
  const std::vector<Case> cases{
      {"experience completion destroys the UI manager", Where::ExperienceComplete, false},
      {"experience completion destroys the queue", Where::ExperienceComplete, true},
      {"the bar's arrival destroys the UI manager", Where::BarShown, false},
      {"level-up done destroys the UI manager", Where::LevelUpDone, false},
      {"level-up done destroys the queue", Where::LevelUpDone, true},
      {"the gender pick destroys the UI manager", Where::GenderPicked, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that destroyed the manager leaves ui null, so the next one builds a new manager and
    // gives it the bar again. A case that destroyed the queue keeps its manager for the next.
    if (!ui) {
      ui = eng::SceneObject::Create("UI")->AddComponent<Manager_ZVM_Standard_UI>();
      ui->SetProgressionBarController(bar);
    }
    progression->SetTitleGender(KVX::KVXGender::Unknown);
    progression->AddExpToPlayer(10, true);
    // Held on the heap so that destroy can delete the queue from inside the queue's own
    // completion.
    auto queue = std::make_unique<KVX::KVXSequenceQueue>();
    // Captures by reference because it has to change the outer queue and ui. Setting ui to null
    // matters: it is a plain pointer that would dangle, and the later checks and the next case
    // test it.
    auto destroy = [&] {
      if (c.destroyQueue) {
        queue.reset();
      } else {
        eng::DestroyImmediate(ui);
        ui = nullptr;
      }
    };
    if (c.where == Where::BarShown) {
      // "ProgressionUIShown" is reported when the bar's completion comes back, so the manager is
      // destroyed in the middle of handling that arrival, before the fill is started.
      ui->SetShellRecorder([&](const std::string& line) {
        if (line == "ProgressionUIShown") destroy();
      });
      // The bar slides in while the header clip plays.
      Advance(0.0f);
    } else {
      // With no recorder set, the queue's completion is the only place left that can call destroy.
      ui->SetShellRecorder(nullptr);
    }
    std::shared_ptr<KVX::KVXISequence> step;
    if (c.where == Where::ExperienceComplete || c.where == Where::BarShown) {
      step = ui->CreateExperienceAnimationSequence(10, ClipType::Standard, true, Result(10, {}));
    } else {
      step = std::make_shared<Sequence_ZVM_Level_Up_Animation>(2);
    }
    queue->Enqueue({step});
    bool completed = false;
    queue->BeginSequences([&] {
      completed = true;
      if (c.where != Where::BarShown) destroy();
    });
    // Gives up the test's own hold on the step. Otherwise this pointer would keep the step alive
    // and hide a use of it after its queue has been destroyed.
    step.reset();
    Advance(0.3f);
    // Level-up steps never ask the bar to show itself, so the slot is empty for them and this does
    // nothing.
    TestBar::Finish(barPort.shown);
    Advance(3.7f);
    if (c.where == Where::LevelUpDone || c.where == Where::GenderPicked) {
      ASSERT_NE(ui, nullptr);
      // A stored gender makes done finish the step directly. In the gender case it stays unknown,
      // so the manager must survive done, open the picker and be destroyed only by the pick.
      if (c.where == Where::LevelUpDone) progression->SetTitleGender(KVX::KVXGender::Male);
      ui->PressLevelUpDone();
      if (c.where == Where::GenderPicked) {
        ASSERT_NE(ui, nullptr);
        ui->PickGender(KVX::KVXGender::Female);
      }
    }
    // One more second of timer updates, so a timer left behind by a destroyed owner would fire
    // here.
    Advance(1.0f);
    // When the bar's arrival destroys the manager, the queue's completion is not required; in
    // every other case it must have run.
    EXPECT_TRUE(completed || c.where == Where::BarShown);
    if (!c.destroyQueue) {
      EXPECT_EQ(ui, nullptr);
      EXPECT_EQ(Manager_ZVM_Standard_UI::zvmInstance(), nullptr);
    }
  }
}

// Each completion the bar hands back may destroy the UI manager, and one that comes back after
// the manager has gone does nothing.
TEST_F(StandardUIProgressionTest, TheBarsCompletionsMayDestroyTheManagerAndComeBackToNothingAfter) {
  enum class Call { Show, ShowWithoutBar, Hide, Fill, Interactable };
  struct Case {
    std::string name;
    Call call;
    bool destroyFirst;
  };
  const std::vector<Case> cases{
      {"the bar's arrival destroys the manager", Call::Show, false},
      {"the at-once arrival without a bar destroys the manager", Call::ShowWithoutBar, false},
      {"the bar's departure destroys the manager", Call::Hide, false},
      {"the fill's end destroys the manager", Call::Fill, false},
      {"the bar arrives after the manager has gone", Call::Show, true},
      {"the bar leaves after the manager has gone", Call::Hide, true},
      {"the fill ends after the manager has gone", Call::Fill, true},
      {"the bar's touch change destroys the manager", Call::Interactable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!ui) ui = eng::SceneObject::Create("UI")->AddComponent<Manager_ZVM_Standard_UI>();
    ui->SetProgressionBarController(c.call == Call::ShowWithoutBar ? nullptr : bar);
    int calls = 0;
    // The same callback is used as a completion and as the bar's touch hook. It counts its calls
    // so that a second run is noticed as well as a missing one.
    auto callback = [&] {
      ++calls;
      eng::DestroyImmediate(ui);
      ui = nullptr;
    };
    // Points at the port's slot that holds this case's completion, so that one Finish call after
    // the switch serves all the cases.
    std::function<void()>* pending = nullptr;
    switch (c.call) {
      // Without a bar the callback has already run and destroyed the manager inside
      // ShowProgressionUI. The shown slot is then empty, Finish does nothing and the count stays
      // at 1.
      case Call::Show:
      case Call::ShowWithoutBar:
        ui->ShowProgressionUI(false, callback);
        pending = &barPort.shown;
        break;
      case Call::Hide:
        ui->HideProgressionUI(callback);
        pending = &barPort.hidden;
        break;
      case Call::Fill:
        ui->StartProgressionAnimation(eng::Vector3(), 10, callback);
        pending = &barPort.filled;
        break;
      case Call::Interactable:
        // Earlier cases wrote bar calls to the same vector, and the comparison below must see only
        // those of this case.
        lines.clear();
        barPort.onSetInteractable = callback;
        ui->SetProgressUIInteractable(true);
        barPort.onSetInteractable = nullptr;
        // Nothing is asked of the bar once the manager has gone.
        EXPECT_EQ(BarLines(lines), std::vector<std::string>{"bar.SetInteractable(true)"});
        // Nothing is pending here. Every earlier show was finished, so this slot is empty and the
        // shared Finish below does nothing.
        pending = &barPort.shown;
        break;
    }
    // The port still holds a completion from the manager that is now gone. Running it must not
    // reach the caller's callback, so the expected count is 0.
    if (c.destroyFirst) {
      eng::DestroyImmediate(ui);
      ui = nullptr;
    }
    TestBar::Finish(*pending);
    EXPECT_EQ(calls, c.destroyFirst ? 0 : 1);
    EXPECT_EQ(ui, nullptr);
  }
}

// The bar made from the progression bar template, only with a progression manager.
TEST_F(StandardUIProgressionTest, TheBarIsMadeFromItsTemplateOnlyWithAProgressionManager) {
  // The template is registered under the part of the asset path that follows "Resources/", without
  // ".prefab". The manager has to turn the full path below into this key to find it.
  eng::AssetRegistry::RegisterTemplate("UI/Shell/ProgressionBar", [] {
    eng::SceneObject* object = eng::SceneObject::Create("ProgressionBar");
    object->AddComponent<eng::LayoutRect>();
    object->AddComponent<Controller_ZVM_Progression>();
    return object;
  });
  auto defs = std::make_shared<ZVM::Shell::Definitions_ZVM_Standard_Lazy_Loading>();
  defs->progressionBarPath.SetAssetPath("Assets/Game/Resources/UI/Shell/ProgressionBar.prefab");
  ui->standardPrefabDefs = defs;
  // Lets go of the fixture's bar first, so that a bar found after the precache must be a new one.
  ui->SetProgressionBarController(nullptr);
  ui->PrecacheProgressionUI();
  Controller_ZVM_Progression* made = ui->progressionBarController();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, bar);
  // The fixture's progression pointer dangles from here on and must not be used again in this
  // test.
  eng::DestroyImmediate(progression->GetSceneObject());
  // Drops the bar made above. Without this the old bar would still be held and the null check
  // could not show that the second precache made nothing.
  ui->SetProgressionBarController(nullptr);
  ui->PrecacheProgressionUI();
  EXPECT_EQ(ui->progressionBarController(), nullptr);
}

// An audio manager that hands out its own hooks, so a test can set just the one sound it needs.
// The returned pointer is to a member and lives as long as the component.
class BonusAudio : public eng::Cloneable<BonusAudio, ZVM::Shell::Manager_ZVM_Audio> {
 public:
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

TEST_F(StandardUIProgressionTest, OnlyTheLongBonusClipPlaysTheBankBonusMessageSound) {
  auto* audio = eng::SceneObject::Create("Audio")->AddComponent<BonusAudio>();
  const auto clip = std::make_shared<eng::AudioClip>("bonus", 2205, 1, 44100);
  audio->hooks.bonusXPMessageSound = std::make_shared<KVX::Audio::KVXAudioHook>(clip, false);
  // A request may be waiting or already active when it is counted, so both lists are added up.
  const auto requests = [audio] {
    return audio->requestsToAdd().size() + audio->activeRequests().size();
  };
  // Both rounds use the same amount and the same bonus, so the clip type is the only thing that
  // can change the number of requests.
  for (ClipType type : {ClipType::Standard, ClipType::BonusLong}) {
    SCOPED_TRACE(static_cast<int>(type));
    const std::size_t before = requests();
    KVX::KVXSequenceQueue queue;
    queue.Enqueue(
        {ui->CreateExperienceAnimationSequence(10, type, true, Result(10, {B::FirstWinOfTheDay}))});
    queue.BeginSequences(nullptr);
    // Compares with the count taken before the step, because requests from the earlier round may
    // still be in the lists.
    EXPECT_EQ(requests() - before, type == ClipType::BonusLong ? 1u : 0u);
    // Ends the step while its queue still exists, since no time is advanced to let it finish.
    queue.CancelAllSequences(false);
  }
  eng::DestroyImmediate(audio->GetSceneObject());
}

}  // namespace standard_ui_progression_test
