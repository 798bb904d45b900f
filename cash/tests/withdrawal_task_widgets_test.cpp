// The withdrawal-task widgets on live objects: the level blocks and mission rows built from
// the stored missions, the list's refresh subscription, the tab button, the rolling counter
// on the frame loop and the ticket icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/withdrawal_task_widgets.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"

namespace withdrawal_task_widgets_test {

using namespace Corvel;

// `finish` is derived, never passed: it is true once progress reaches the target, so progress 1 of
// 4 is open and 4 of 4 is finished. Arguments run phase, then target, the reverse of the
// configuration rows in `SetUp`. `cash` is the level a record belongs to, 5 unless given.
Data_CashExchange Record(int id, int phase, int target, int progress, int cash = 5) {
  Data_CashExchange record;
  record.correlationMissionId = id;
  record.missionType = static_cast<int32_t>(CashMissionType::FinishBattle);
  record.phase = phase;
  record.targetValue = target;
  record.progress = progress;
  record.finish = progress >= target;
  record.cash = cash;
  return record;
}

// A null parent makes a root object. The new object is returned so that callers can add a
// component to it in the same expression.
eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

class WithdrawalTaskWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every tick count below relies on this step: one tick is 0.1 s, so five ticks cover the
    // counter's half-second roll.
    frames.SetStep(0.1);
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<UIKit::CurrencyExchangePort>());
    // Each row reads id, target, phase, type, key. Mission 3, for instance, has target 4 in phase
    // 2, which the tests store as `Record(3, 2, 4, ...)`. The `{5, 10}` list holds the same cash
    // levels the records use, so keep the two in step.
    CashMissionConfigsManager::SetConfiguration({{{1, 1, 1, CashMissionType::FinishBattle, "k1"},
                                                  {2, 2, 2, CashMissionType::FinishBattle, "k2"},
                                                  {3, 4, 2, CashMissionType::FinishBattle, "k3"},
                                                  {4, 1, 3, CashMissionType::FinishBattle, "k4"}},
                                                 {5, 10},
                                                 {}});
  }
  // The exchange list, the mission manager, the port and the configuration are all reached through
  // static calls and would outlive the fixture object, so they are reset between tests.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // A block template with three phase markers and a row template, under a list.
  UI_WithdrawalTask_Group* BuildList() {
    eng::SceneObject* root = Child(nullptr, "List");
    // The root stays inactive while its fields are filled, so nothing that runs on activation sees
    // a half-wired list. Tests either call `Init` directly on the inactive list or activate it
    // themselves.
    root->SetActive(false);
    auto* group = root->AddComponent<UI_WithdrawalTask_Group>();
    group->transform = Child(root, "Content");
    eng::SceneObject* blockObject = Child(root, "Block");
    // The block template, like the row template further down, is kept inactive so that it does not
    // count as a displayed block or row itself.
    blockObject->SetActive(false);
    auto* block = blockObject->AddComponent<UI_Quest_Withdrawal_Task_Display>();
    block->cashText = Child(blockObject, "Cash")->AddComponent<eng::Label>();
    // Marker index i stands for phase i + 1, so index 1 in each of the three arrays belongs to
    // phase 2.
    for (int i = 0; i < 3; ++i) {
      block->completed.emplace_back(Child(blockObject, "Done" + std::to_string(i)));
      block->inProgress.emplace_back(Child(blockObject, "Now" + std::to_string(i)));
      block->toBeActivated.emplace_back(Child(blockObject, "Later" + std::to_string(i)));
    }
    block->slider = Child(blockObject, "Phases")->AddComponent<eng::Slider>();
    block->taskDetails = Child(blockObject, "Details");
    block->transform = Child(blockObject, "Rows");
    eng::SceneObject* rowObject = Child(blockObject, "Row");
    rowObject->SetActive(false);
    auto* row = rowObject->AddComponent<UI_Quest_WithdrawalTask_Progress>();
    row->slider = Child(rowObject, "Bar")->AddComponent<eng::Slider>();
    row->completed = Child(rowObject, "Completed");
    row->progressText = Child(rowObject, "Progress")->AddComponent<eng::Label>();
    row->tipsText = Child(rowObject, "Tips")->AddComponent<eng::Label>();
    block->withdrawalTaskProgress = row;
    group->uiQuestWithdrawalTaskDisplay = block;
    return group;
  }

  // `Blocks()` can hold entries that are switched off, as for a finished level, so its size is not
  // the number on display. `ActiveSelf` reads the block's own flag and therefore works although
  // the list root is inactive. The raw pointers returned must not be used after a later `Init`,
  // which may drop the blocks.
  std::vector<UI_Quest_Withdrawal_Task_Display*> ShownBlocks(UI_WithdrawalTask_Group* group) {
    std::vector<UI_Quest_Withdrawal_Task_Display*> shown;
    for (const auto& block : group->Blocks()) {
      if (block && block->GetSceneObject()->ActiveSelf()) shown.push_back(block.Get());
    }
    return shown;
  }

  // Reels run from the highest place down: tens, units, tenths, hundredths. `SetStart` comes last,
  // once all four labels are assigned.
  ElectricMeter* BuildMeter() {
    eng::SceneObject* root = Child(nullptr, "Meter");
    auto* meter = root->AddComponent<ElectricMeter>();
    for (int i = 0; i < 4; ++i)
      meter->digits[i] = Child(root, "Reel" + std::to_string(i))->AddComponent<eng::Label>();
    meter->SetStart();
    return meter;
  }

  // A member rather than a local of `SetUp`, because the application configuration keeps pointing
  // at this folder for the whole test.
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver frames;
};

TEST_F(WithdrawalTaskWidgetsTest, BlocksShowTheCurrentPhaseRowsAndAFinishedLevelShowsNone) {
  // The same four missions are stored twice, told apart only by cash. At level 5, phase 1 is
  // finished and phase 2 has one mission at target and one open, which makes phase 2 current. At
  // level 10 all four are finished.
  CashExchangeManager::GetExchangeList() = {Record(1, 1, 1, 1),     Record(2, 2, 2, 2),
                                            Record(3, 2, 4, 1),     Record(4, 3, 1, 0),
                                            Record(1, 1, 1, 1, 10), Record(2, 2, 2, 2, 10),
                                            Record(3, 2, 4, 4, 10), Record(4, 3, 1, 1, 10)};
  UI_WithdrawalTask_Group* group = BuildList();
  group->Init();
  ASSERT_EQ(group->Blocks().size(), 2u);
  const std::vector<UI_Quest_Withdrawal_Task_Display*> shown = ShownBlocks(group);
  ASSERT_EQ(shown.size(), 1u);  // level 10 is done
  UI_Quest_Withdrawal_Task_Display* block = shown[0];
  EXPECT_EQ(block->cashText->Text(), "$5");
  EXPECT_TRUE(block->completed[0]->ActiveSelf());
  EXPECT_TRUE(block->inProgress[1]->ActiveSelf());
  EXPECT_FALSE(block->inProgress[0]->ActiveSelf());
  EXPECT_TRUE(block->toBeActivated[2]->ActiveSelf());
  // Phase 2 is the middle of three markers: (2 - 1) / (3 - 1) = 0.5.
  EXPECT_FLOAT_EQ(block->slider->Value(), 0.5f);
  ASSERT_EQ(block->Rows().size(), 2u);  // the phase-2 missions
  UI_Quest_WithdrawalTask_Progress* atTarget = block->Rows()[0].Get();
  UI_Quest_WithdrawalTask_Progress* open = block->Rows()[1].Get();
  EXPECT_TRUE(atTarget->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(atTarget->completed->ActiveSelf());
  EXPECT_EQ(atTarget->progressText->Text(), "2/2");
  EXPECT_FALSE(open->completed->ActiveSelf());
  EXPECT_EQ(open->progressText->Text(), "1/4");
  EXPECT_FLOAT_EQ(open->slider->Value(), 0.25f);

  CashExchangeManager::GetExchangeList().clear();
  group->Init();
  // The tick lets removed block objects leave the hierarchy before the children of the content
  // object are counted.
  frames.Tick();
  EXPECT_TRUE(group->Blocks().empty());
  EXPECT_EQ(group->transform->GetTransform()->ChildCount(), 0);
}

TEST_F(WithdrawalTaskWidgetsTest, TheListKeepsOneRefreshHandlerWhileActive) {
  CashExchangeManager::GetExchangeList() = {Record(1, 1, 1, 0)};
  UI_WithdrawalTask_Group* group = BuildList();
  Manager_CashMission* missions = Manager_CashMission::Instance();
  // Each activation has to be undone by its deactivation. A handler left behind per cycle would
  // make the count 3 instead of 0.
  for (int i = 0; i < 3; ++i) {
    group->GetSceneObject()->SetActive(true);
    group->GetSceneObject()->SetActive(false);
  }
  EXPECT_EQ(missions->RefreshCashMissionHandlerCount(), 0u);
  group->GetSceneObject()->SetActive(true);
  // Activating an already active object is no change of state, so it must not subscribe a second
  // time.
  group->GetSceneObject()->SetActive(true);
  EXPECT_EQ(missions->RefreshCashMissionHandlerCount(), 1u);
  missions->RefreshCashMission();
  EXPECT_EQ(group->Blocks().size(), 1u);
  // The list is destroyed while still active, so unsubscribing has to happen as part of
  // destruction. Immediate destruction allows the count to be read without a tick.
  eng::DestroyImmediate(group->GetSceneObject());
  EXPECT_EQ(missions->RefreshCashMissionHandlerCount(), 0u);
}

TEST_F(WithdrawalTaskWidgetsTest, TabButtonSwitchesItsLookAndSelectsTheTaskTab) {
  eng::SceneObject* root = Child(nullptr, "Tab");
  auto* button = root->AddComponent<Button_WithdrawalTask>();
  button->btnOn = Child(root, "On");
  button->btnOff = Child(root, "Off");
  button->layout = root->AddComponent<eng::LayoutElement>();
  // Widths and red dot offsets differ between the two looks, so each check shows which look was
  // applied.
  button->onWidth = 300;
  button->offWidth = 200;
  button->redDotRoot = eng::LayoutRect::Of(Child(root, "RedDot"));
  button->onRedDotRoot = {10, 5};
  button->offRedDotRoot = {-4, 2};
  std::vector<bool> shown;
  button->TabShow = [&](bool on) { shown.push_back(on); };
  button->Initial();
  EXPECT_FALSE(button->btnOn->ActiveSelf());
  EXPECT_TRUE(button->btnOff->ActiveSelf());
  EXPECT_FLOAT_EQ(button->layout->PreferredWidth(), 200);
  EXPECT_EQ(button->redDotRoot->AnchoredPosition(), eng::Vector2(-4, 2));
  button->OnClick();
  EXPECT_TRUE(button->btnOn->ActiveSelf());
  EXPECT_FLOAT_EQ(button->layout->MinWidth(), 300);
  EXPECT_EQ(button->redDotRoot->AnchoredPosition(), eng::Vector2(10, 5));
  EXPECT_TRUE(Manager_CashMission::Instance()->_selectedButton_WithdrawalIndex);
  // The callback was attached before `Initial`, so a single entry also proves that setting the
  // initial off look reports nothing.
  EXPECT_EQ(shown, (std::vector<bool>{true}));
}

TEST_F(WithdrawalTaskWidgetsTest, CounterRollsUpwardsThroughTheWrapInHalfASecond) {
  ElectricMeter* meter = BuildMeter();
  meter->SetValueForce(9.95f);
  // Six ticks are 0.6 s, past the end of the roll. The 9.95 is 995 hundredths, padded to the
  // digits 0, 9, 9, 5.
  frames.Tick(6);
  EXPECT_EQ(meter->TargetDigits(), (std::array<int32_t, 4>{0, 9, 9, 5}));
  EXPECT_FLOAT_EQ(meter->GetCurrentValue(), 9.95f);
  int completes = 0;
  meter->AddOnAnimationComplete([&] { ++completes; });
  meter->SetValue(10.05f);
  std::vector<std::array<float, 4>> path;
  // The flag is read before each tick, so the roll must still be running after four ticks and be
  // over after the fifth.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(meter->IsAnimating());
    frames.Tick();
    path.push_back(meter->CurrentDigitValues());
  }
  EXPECT_FALSE(meter->IsAnimating());
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(meter->CurrentDigitValues(), (std::array<float, 4>{1, 0, 0, 5}));
  // Tens 0 to 1 and hundredths standing at 5; units and tenths pass 9.5 and wrap below 0.
  EXPECT_NEAR(path[1][0], 0.4f, 1e-4);
  // Two ticks are 0.4 of the roll. The units reel heads from 9 to 10, not back down to 0, so it
  // stands at 9 + 0.4 = 9.4, still below the wrap.
  EXPECT_NEAR(path[1][1], 9.4f, 1e-4);
  // At 0.6 of the roll the reel would be at 9.6. That is past 9.5, so 10 is taken off, giving
  // -0.4, from where it climbs to 0.
  EXPECT_NEAR(path[2][1], -0.4f, 1e-4);
  EXPECT_NEAR(path[2][2], -0.4f, 1e-4);
  for (const auto& step : path) EXPECT_FLOAT_EQ(step[3], 5.0f);
  for (std::size_t i = 1; i < path.size(); ++i) EXPECT_GT(path[i][0], path[i - 1][0]);
}

TEST_F(WithdrawalTaskWidgetsTest, CounterShowsHundredthsRoundedToEvenAndItsLastFourDigits) {
  struct Case {
    float value;
    std::array<int32_t, 4> digits;
  };
  // 0.125 and 0.375 are exact in binary, so they give true ties: 12.5 goes to the even 12 and 37.5
  // to the even 38. 100.0 is 10000 hundredths, and only the last four digits, all zero, fit the
  // reels.
  for (const Case& c : {Case{0.125f, {0, 0, 1, 2}}, Case{0.375f, {0, 0, 3, 8}},
                        Case{100.0f, {0, 0, 0, 0}}, Case{12.34f, {1, 2, 3, 4}}}) {
    SCOPED_TRACE(c.value);
    ElectricMeter* meter = BuildMeter();
    meter->SetValue(c.value);
    frames.Tick(6);
    EXPECT_EQ(meter->TargetDigits(), c.digits);
    EXPECT_FALSE(meter->IsAnimating());
  }
}

TEST_F(WithdrawalTaskWidgetsTest, AValueDuringARollOnlyWarnsAndAForcedOneRollsOnFromTheReels) {
  ElectricMeter* meter = BuildMeter();
  meter->SetValue(4.0f);
  frames.Tick(2);
  const std::array<float, 4> midway = meter->CurrentDigitValues();
  // Capture starts after the first `SetValue`, so the warning found can only come from the second
  // one.
  eng::LogCapture logs;
  meter->SetValue(8.0f);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "动画正在进行中，请等待动画完成"));
  // The refused value is dropped and the running roll keeps its target of 4.
  EXPECT_EQ(meter->TargetDigits()[1], 4);
  meter->SetValueForce(8.0f);
  frames.Tick();
  EXPECT_GT(meter->CurrentDigitValues()[1], midway[1]);
  // A forced roll starts at the reel's present position and again takes the full half second, so
  // one tick covers 0.1 / 0.5 = 0.2 of the remaining way. A reel at 1.6 would move to 1.6 + 0.2 *
  // 6.4 = 2.88.
  EXPECT_NEAR(meter->CurrentDigitValues()[1], midway[1] + 0.2f * (8.0f - midway[1]), 1e-4);
  frames.Tick(5);
  EXPECT_FLOAT_EQ(meter->GetCurrentValue(), 8.0f);
}

TEST_F(WithdrawalTaskWidgetsTest, ACompletionHandlerMayDestroyTheCounter) {
  ElectricMeter* meter = BuildMeter();
  eng::ObjPtr<ElectricMeter> alive(meter);
  int later = 0;
  // Handlers run in the order they were added. Once this one has destroyed the counter, the second
  // must not run, so the notifying code may not go on through its handlers or touch its own
  // members after such a call. `meter` dangles from then on, and only `alive` may be asked.
  meter->AddOnAnimationComplete([&] { eng::DestroyImmediate(alive->GetSceneObject()); });
  meter->AddOnAnimationComplete([&] { ++later; });
  meter->SetValue(1.0f);
  // The roll ends on the fifth tick. The other three run frames with the counter already gone.
  frames.Tick(8);
  EXPECT_FALSE(alive.IsAlive());
  EXPECT_EQ(later, 0);
}

TEST_F(WithdrawalTaskWidgetsTest, TicketIconShowsTheCountAndLeavesAfterItsDelay) {
  eng::SceneObject* root = Child(nullptr, "Ticket");
  auto* icon = root->AddComponent<Consume_Ticket_Common_Icon>();
  icon->text = Child(root, "Count")->AddComponent<eng::Label>();
  eng::ObjPtr<Consume_Ticket_Common_Icon> alive(icon);
  icon->Play(3);
  // The count is on the label as soon as `Play` returns, before any frame has run.
  EXPECT_EQ(icon->text->Text(), "3");
  // Still there after 0.9 s and gone after 1.2 s, which leaves room for frame rounding around the
  // delay. Liveness is asked through `alive`, since `icon` dangles after removal.
  frames.Tick(9);
  EXPECT_TRUE(alive.IsAlive());
  frames.Tick(3);
  EXPECT_FALSE(alive.IsAlive());
}

}  // namespace withdrawal_task_widgets_test
