// The shell's replay popup opened by the replay bar: its speeds, pause, time text and exit box
// over the bar's own views.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "meta/shell/popups/controller_ui_replay_game_popup.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_ui_popup.h"

namespace replay_shell_popup_test {

using Corvel::Game::Bar_UI_Replay_Control;
using ZVM::Shell::Elements_UI_RePlayGame_Popup;

struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    if (key == "replay_main_endtime_text") return "Ends in {0}";
    return "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Records the calls in order, as text; the exit is recorded before onExit runs, which may destroy
// the bar and the popup.
struct Replayed final : Bar_UI_Replay_Control::IListener {
  int32_t remain = 125;
  std::vector<std::string> calls;
  std::function<void()> onExit;
  int32_t GetRemainTimeSec() override { return remain; }
  float CurrentProgress() override { return 0.5f; }
  void OnExit() override {
    calls.push_back("exit");
    if (onExit) onExit();
  }
  void OnBackToFront() override { calls.push_back("restart"); }
  void OnPause(bool pause, int32_t ratio) override {
    calls.push_back(std::string(pause ? "pause " : "play ") + std::to_string(ratio));
  }
  void OnChangeSpeed(int32_t ratio) override { calls.push_back("speed " + std::to_string(ratio)); }
};

class ReplayPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    eng::Time::SetTimeScale(1.0f);
    bar = eng::SceneObject::Create("Bar")->AddComponent<Bar_UI_Replay_Control>();
    // The labels are children of the bar, so destroying the bar's object takes them along.
    bar->RatioText =
        eng::SceneObject::Create("RatioText", bar->GetSceneObject())->AddComponent<eng::Label>();
    bar->TimeText =
        eng::SceneObject::Create("TimeText", bar->GetSceneObject())->AddComponent<eng::Label>();
    bar->PauseText =
        eng::SceneObject::Create("PauseText", bar->GetSceneObject())->AddComponent<eng::Label>();
  }
  void TearDown() override { eng::Time::SetTimeScale(1.0f); }
  // Looked up through the bar on each use and not kept, so it follows a new bar or a new opening;
  // call it only after Open, as nothing here checks for a missing popup.
  Elements_UI_RePlayGame_Popup* E() const { return bar->Popup()->replayGame(); }
  // Adds the row the popup reads its ratios from to the shared constant table; it takes effect at
  // the next Open.
  static void SetConstant(const std::string& value) {
    const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = "ReplayTimeScaleArray";
    record->Value = rt::NStr(value);
    constants->AddData(record);
  }
  // Reads the ratios off the label, so the shown text is tested and not just the number behind it.
  std::vector<std::string> Speeds(int presses) {
    std::vector<std::string> shown;
    for (int i = 0; i < presses; ++i) {
      E()->OnClickSpeed();
      shown.push_back(E()->RatioText->Text());
    }
    return shown;
  }

  testing_support::FrameDriver driver{0.1};
  Replayed game;
  Bar_UI_Replay_Control* bar = nullptr;
};

TEST_F(ReplayPopupTest, TheBarOpensTheShellPopupOverItsOwnViews) {
  bar->Open(&game);
  ASSERT_NE(bar->Popup(), nullptr);
  ASSERT_NE(E(), nullptr);
  // The same label object, not merely the same text: the popup writes straight into the bar's
  // views.
  EXPECT_EQ(E()->RatioText.Get(), bar->RatioText.Get());
  EXPECT_EQ(bar->RatioText->Text(), "x1");
  bar->OnClickSpeed();
  EXPECT_EQ(E()->Ratio(), 2) << "a press on the bar is the popup's";
  EXPECT_EQ(game.calls, (std::vector<std::string>{"speed 2"}));
}

TEST_F(ReplayPopupTest, SpeedsCycleThroughTheListAndAConstantNamesOthers) {
  bar->Open(&game);
  EXPECT_EQ(Speeds(4), (std::vector<std::string>{"x2", "x4", "x8", "x1"}));
  EXPECT_EQ(Elements_UI_RePlayGame_Popup::ParseSpeedRatios("1,3,x,6"),
            (std::vector<int32_t>{1, 3, 6}));
  EXPECT_TRUE(Elements_UI_RePlayGame_Popup::ParseSpeedRatios("x,,y").empty());

  SetConstant("1,3,x,6");
  // Opened again because the list is taken on opening; from 1 the presses then run 3, 6 and back
  // to 1, with the piece x dropped.
  bar->Open(&game);
  EXPECT_EQ(E()->ReplayTimeScaleArray, (std::vector<int32_t>{1, 3, 6}));
  EXPECT_EQ(Speeds(3), (std::vector<std::string>{"x3", "x6", "x1"}));
}

TEST_F(ReplayPopupTest, ATimeScaleOutsideTheListStartsTheCycleOverAndTheTimeIsMinutesAndSeconds) {
  // 3 is shown as it is but stands nowhere in the list, so the next press goes to the first entry,
  // 1, and not to a neighbour such as 4.
  eng::Time::SetTimeScale(3.0f);
  bar->Open(&game);
  EXPECT_EQ(E()->RatioText->Text(), "x3");
  EXPECT_EQ(Speeds(1), (std::vector<std::string>{"x1"}));
  EXPECT_EQ(E()->TimeText->Text(), "Ends in 02:05");
  game.remain = 61;
  // Six frames of 0.1 seconds make 0.6, past the half second between refreshes, so the 61 seconds
  // show as 01:01.
  driver.Tick(6);
  E()->UpdateReplay();
  EXPECT_EQ(E()->ShownTime(), "Ends in 01:01");
}

TEST_F(ReplayPopupTest, PauseShowsPlayAndASpeedChosenWhilePausedAppliesOnResuming) {
  bar->Open(&game);
  E()->OnClickPause();
  EXPECT_EQ(E()->PauseText->Text(), "Play");
  // While paused the two presses step 1, 2, 4 without a speed call; the ratio reaches the game
  // with the play call.
  E()->OnClickSpeed();
  E()->OnClickSpeed();
  E()->OnClickPause();
  EXPECT_EQ(E()->PauseText->Text(), "Pause");
  EXPECT_EQ(game.calls, (std::vector<std::string>{"pause 0", "play 4"}));
  E()->OnClickBackToFront();
  EXPECT_EQ(game.calls.back(), "restart");
}

TEST_F(ReplayPopupTest, TheExitBoxAsksWithItsKeysAndLeavesOnlyOnOkEvenWhenLeavingDestroysThePopup) {
  bar->Open(&game);
  EXPECT_TRUE(bar->OnBackButton());
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->TitleKey(), "replay_popup_title");
  EXPECT_EQ(boxes[0]->OkKey(), "replay_exit_popup_yes_button");
  EXPECT_EQ(boxes[0]->NoKey(), "replay_exit_popup_no_button");
  // No and then close are pressed on the same kept box, each followed by frames, since an answer
  // arrives only at a later frame; without them the empty list would prove nothing.
  boxes[0]->PressNo();
  driver.Tick(2);
  EXPECT_TRUE(game.calls.empty());
  boxes[0]->PressClose();
  driver.Tick(2);
  EXPECT_TRUE(game.calls.empty());

  // The lambda destroys the bar, and the popup with it, while the popup is still inside its exit
  // call.
  game.onExit = [this] { eng::DestroyImmediate(bar->GetSceneObject()); };
  E()->ShowExitConfirmPopup();
  Corvel::UIKit::Manager_UI_Popup::OpenBoxes().at(0)->PressOk();
  driver.Tick(2);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"exit"}));

  game.calls.clear();
  // The first bar is gone, so a new one is needed; it has no labels, and opening it and asking to
  // exit work without them.
  bar = eng::SceneObject::Create("Bar")->AddComponent<Bar_UI_Replay_Control>();
  bar->Open(&game);
  bar->OnClickExit();
  eng::DestroyImmediate(bar->GetSceneObject());
  Corvel::UIKit::Manager_UI_Popup::OpenBoxes().at(0)->PressOk();
  driver.Tick(2);
  EXPECT_TRUE(game.calls.empty()) << "an answer after the popup is gone calls nothing";
}

}  // namespace replay_shell_popup_test
