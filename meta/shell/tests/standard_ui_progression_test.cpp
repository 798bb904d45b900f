// The standard UI manager with the progression steps it shows: the experience step and the
// level-up step run in a real sequence queue over a real progression manager, the screens
// reported to the recorder; and owners destroyed from inside the steps' callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "testing/frame_driver.h"

namespace {

using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using ZVM::Progression::Animations::ClipType;
using ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation;
using ZVM::Progression::Animations::Sequence_ZVM_Level_Up_Animation;
using ZVM::Shell::Manager_ZVM_Standard_UI;
using B = Result_ZVM_Game_Won_Exp::BonusType;

class StandardUIProgressionTest : public localization_test_support::LocalizationRun {
 protected:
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
    ui->SetShellRecorder([this](const std::string& line) { lines.push_back(line); });
  }

  void Advance(float seconds) {
    for (float t = 0.0f; t < seconds && timers; t += 0.05f) timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }

  static Result_ZVM_Game_Won_Exp Result(uint32_t base, std::vector<B> bonuses) {
    Result_ZVM_Game_Won_Exp result(base);
    for (const B type : bonuses) result.AddBonus(type, 10);
    return result;
  }

  testing_support::FrameDriver driver;
  KVX::KVXTimerManager* timers = nullptr;
  Manager_ZVM_Progression* progression = nullptr;
  Manager_ZVM_Standard_UI* ui = nullptr;
  std::vector<std::string> lines;
};

TEST_F(StandardUIProgressionTest, TheExperienceStepShowsTheGrantFillsTheBarAndTakesTheGrantOffTheQueue) {
  progression->AddExpToPlayer(50, true);
  ASSERT_EQ(Manager_ZVM_Standard_UI::zvmInstance(), ui);
  KVX::KVXSequenceQueue queue;
  bool done = false;
  queue.Enqueue({ui->CreateExperienceAnimationSequence(60, ClipType::BonusLong, true,
                                                       Result(50, {B::ActiveSubscriber, B::PerfectGame, B::FirstWinOfTheDay}))});
  // The bonus lines: the first win above the perfect game, the subscriber bonus without a line.
  const std::string bonusLines = Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::FirstWinOfTheDay) + "|" +
                                 Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::PerfectGame) + "|";
  EXPECT_NE(Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::FirstWinOfTheDay),
            Sequence_ZVM_Experience_Animation::GetHeaderBonusText(B::PerfectGame));
  queue.BeginSequences([&] { done = true; });
  EXPECT_EQ(lines, (std::vector<std::string>{"ShowExperienceHeader(+60, " + bonusLines + ", 1)",
                                             "ShowProgressionUI(false)", "bonusXPMessageSound"}));
  Advance(1.0f);
  EXPECT_FALSE(done);
  EXPECT_EQ(progression->progressionDeltaQueue.size(), 1u);
  Advance(3.0f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(progression->progressionDeltaQueue.empty());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
            (std::vector<std::string>{"ProgressionUIShown", "StartProgressionAnimation(60)", "ReloadProgressionView",
                                      "HideProgressionUI", "HideExperienceHeader"}));
  EXPECT_FALSE(ui->progressionUIShowing);
}

TEST_F(StandardUIProgressionTest, CancellingBeforeTheBarIsInNeverStartsTheFillAndStillTakesTheGrant) {
  progression->AddExpToPlayer(50, true);
  bool done = false;
  auto step = ui->CreateExperienceAnimationSequence(50, ClipType::Standard, false, Result(50, {}));
  step->StartSequence([&] { done = true; });
  step->CancelSequence(true, true);
  Advance(3.0f);
  EXPECT_FALSE(done);
  EXPECT_TRUE(progression->progressionDeltaQueue.empty());
  for (const std::string& line : lines) EXPECT_NE(line.rfind("StartProgressionAnimation", 0), 0u) << line;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CancelProgressionAnimation"), lines.end());
  // The bar stays when a level-up follows.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "HideProgressionUI"), lines.end());
}

TEST_F(StandardUIProgressionTest, AStepWithoutAResultLogsAndHidesTheBonusLines) {
  auto step = ui->CreateExperienceAnimationSequence(40, ClipType::Standard, true, std::nullopt);
  eng::LogCapture log;
  step->StartSequence(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Result_ZVM_Game_Won_Exp is null yet we are trying to access it"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "ShowExperienceHeader(+40, , 0)");
}

TEST_F(StandardUIProgressionTest, TheLevelUpStepWaitsForDoneAndAsksForAGenderWhenTheTitleDiffersByGender) {
  struct Case {
    std::string name;
    KVX::KVXGender gender;
    bool picker;
  };
  for (const Case& c : std::vector<Case>{{"no gender yet", KVX::KVXGender::Unknown, true},
                                         {"gender chosen", KVX::KVXGender::Female, false}}) {
    SCOPED_TRACE(c.name);
    lines.clear();
    progression->SetTitleGender(c.gender);
    KVX::KVXSequenceQueue queue;
    bool done = false;
    queue.Enqueue({std::make_shared<Sequence_ZVM_Level_Up_Animation>(2)});
    queue.BeginSequences([&] { done = true; });
    Advance(10.0f);
    EXPECT_FALSE(done);
    ASSERT_TRUE(ui->IsLevelUpDialogOpen());
    EXPECT_TRUE(ui->progressUIInteractable);
    ui->PressLevelUpDone();
    EXPECT_EQ(ui->IsGenderPickerOpen(), c.picker);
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
    if (!ui) {
      ui = eng::SceneObject::Create("UI")->AddComponent<Manager_ZVM_Standard_UI>();
    }
    progression->SetTitleGender(KVX::KVXGender::Unknown);
    progression->AddExpToPlayer(10, true);
    auto queue = std::make_unique<KVX::KVXSequenceQueue>();
    auto destroy = [&] {
      if (c.destroyQueue) {
        queue.reset();
      } else {
        eng::DestroyImmediate(ui);
        ui = nullptr;
      }
    };
    if (c.where == Where::BarShown) {
      ui->SetShellRecorder([&](const std::string& line) {
        if (line == "ProgressionUIShown") destroy();
      });
    } else {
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
    step.reset();
    Advance(4.0f);
    if (c.where == Where::LevelUpDone || c.where == Where::GenderPicked) {
      ASSERT_NE(ui, nullptr);
      if (c.where == Where::LevelUpDone) progression->SetTitleGender(KVX::KVXGender::Male);
      ui->PressLevelUpDone();
      if (c.where == Where::GenderPicked) {
        ASSERT_NE(ui, nullptr);
        ui->PickGender(KVX::KVXGender::Female);
      }
    }
    Advance(1.0f);
    EXPECT_TRUE(completed || c.where == Where::BarShown);
    if (!c.destroyQueue) {
      EXPECT_EQ(ui, nullptr);
      EXPECT_EQ(Manager_ZVM_Standard_UI::zvmInstance(), nullptr);
    }
  }
}

}  // namespace
