// The replay control bar and the replay scene: the speed ratios a constant names, the speed
// cycle, pause and resume at the kept ratio, the remaining time text, the exit confirmation
// (No keeps the replay, OK leaves it, also when leaving destroys the bar).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

using Corvel::Game::Bar_UI_Replay_Control;

struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    if (key == "replay_main_endtime_text") return "Ends in {0}";
    // Every key but the time text comes back in angle brackets, so a text that was looked up
    // differs from its bare key.
    return "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Writes down each call, with its ratio where it has one, in one ordered list, so a test that
// compares the whole list also catches a call too many or in the wrong order.
struct Listener final : Bar_UI_Replay_Control::IListener {
  int32_t remain = 125;
  float progress = 0.25f;
  std::vector<std::string> calls;
  std::function<void()> onExit;
  int32_t GetRemainTimeSec() override { return remain; }
  float CurrentProgress() override { return progress; }
  void OnExit() override {
    // Recorded before onExit runs, because that function may destroy the bar in the middle of this
    // call.
    calls.push_back("exit");
    if (onExit) onExit();
  }
  void OnBackToFront() override { calls.push_back("restart"); }
  void OnPause(bool pause, int32_t ratio) override {
    calls.push_back(std::string(pause ? "pause " : "play ") + std::to_string(ratio));
  }
  void OnChangeSpeed(int32_t ratio) override { calls.push_back("speed " + std::to_string(ratio)); }
};

class ReplayControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    // The time scale is global and the bar takes its opening ratio from it, so SetUp and TearDown
    // both put it back to 1.
    eng::Time::SetTimeScale(1.0f);
    bar = eng::SceneObject::Create("Bar_UI_Replay_Control")->AddComponent<Bar_UI_Replay_Control>();
    bar->RatioText = eng::SceneObject::Create("RatioText")->AddComponent<eng::Label>();
    bar->TimeText = eng::SceneObject::Create("TimeText")->AddComponent<eng::Label>();
    bar->PauseIcon = eng::SceneObject::Create("PauseIcon");
    bar->PlayIcon = eng::SceneObject::Create("PlayIcon");
  }
  void TearDown() override { eng::Time::SetTimeScale(1.0f); }

  // Presses speed n times; the ratios shown after each press.
  std::vector<int32_t> PressSpeed(int n) {
    std::vector<int32_t> shown;
    for (int i = 0; i < n; ++i) {
      bar->OnClickSpeed();
      shown.push_back(bar->Ratio());
    }
    return shown;
  }

  testing_support::FrameDriver driver{0.1};
  Listener listener;
  // Not owned here: the pointer dangles once a test has destroyed the bar's object.
  Bar_UI_Replay_Control* bar = nullptr;
};

// Pieces that are no numbers are dropped one by one and blanks around a number are ignored:
// "1,3,x,6" gives 1, 3, 6, while "x,,y" has nothing left and gives an empty list.
TEST_F(ReplayControlsTest, TheConstantNamesTheSpeedRatiosWhenAnyPieceIsANumber) {
  struct Case {
    const char* text;
    std::vector<int32_t> ratios;
  };
  const std::vector<Case> cases = {
      {"1,3,x,6", {1, 3, 6}},
      {"", {}},
      {"x,,y", {}},
      {" 2 , 5", {2, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Bar_UI_Replay_Control::ParseSpeedRatios(c.text), c.ratios);
  }
  // Without a constant the list stays as it is.
  bar->Open(&listener);
  EXPECT_EQ(bar->ReplayTimeScaleArray, (std::vector<int32_t>{1, 2, 4, 8}));
}

// Starting at 1 in the list 1, 2, 4, 8, three presses reach 8 and the fourth wraps to 1; while
// playing, each press makes one listener call.
TEST_F(ReplayControlsTest, SpeedPressesCycleThroughTheRatiosAndReachTheListener) {
  bar->Open(&listener);
  EXPECT_EQ(bar->ShownRatio(), "x1");
  EXPECT_EQ(PressSpeed(4), (std::vector<int32_t>{2, 4, 8, 1}));
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"speed 2", "speed 4", "speed 8", "speed 1"}));
  EXPECT_EQ(bar->RatioText->Text(), "x1");
}

// A scale of 0.5 becomes the whole ratio 0, which is not in the list, so the next press starts at
// the first entry, 1.
TEST_F(ReplayControlsTest, OpenedAtAFractionalScaleTheRatioIsZeroAndTheNextPressTheFirstEntry) {
  eng::Time::SetTimeScale(0.5f);
  bar->Open(&listener);
  EXPECT_EQ(bar->Ratio(), 0);
  EXPECT_EQ(bar->ShownRatio(), "x0");
  EXPECT_EQ(PressSpeed(1), std::vector<int32_t>{1});
}

// The two presses go from 1 over 2 to 4 without a speed call; pausing reports ratio 0, and
// resuming hands over the kept 4.
TEST_F(ReplayControlsTest, ASpeedPressWhilePausedOnlyChangesTheShownRatioAndPlayResumesAtIt) {
  bar->Open(&listener);
  EXPECT_EQ(bar->ShownPause(), "Pause");
  EXPECT_TRUE(bar->PauseIcon->ActiveSelf());
  bar->OnClickPause();
  EXPECT_EQ(bar->ShownPause(), "Play");
  EXPECT_FALSE(bar->PauseIcon->ActiveSelf());
  EXPECT_TRUE(bar->PlayIcon->ActiveSelf());
  PressSpeed(2);
  EXPECT_EQ(bar->ShownRatio(), "x4");
  bar->OnClickPause();
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"pause 0", "play 4"}));
}

// 125 seconds are 2 * 60 + 5 and show as 02:05, 61 seconds as 01:01.
TEST_F(ReplayControlsTest, TheRemainingTimeShowsInMinutesAndSecondsEveryHalfSecond) {
  bar->Open(&listener);
  EXPECT_EQ(bar->TimeText->Text(), "Ends in 02:05");
  listener.remain = 61;
  driver.Tick(1);
  // This update comes after a single frame; the text is checked only after 0.6 seconds more, past
  // the half second between refreshes.
  bar->OnUpdate(0.1f);
  driver.TickFor(0.6);
  bar->OnUpdate(0.1f);
  EXPECT_EQ(bar->ShownTime(), "Ends in 01:01");
}

TEST_F(ReplayControlsTest, TheExitBoxKeepsTheReplayOnNoAndLeavesOnOk) {
  bar->Open(&listener);
  EXPECT_TRUE(bar->OnBackButton());
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->TitleKey(), "replay_popup_title");
  EXPECT_EQ(boxes[0]->OkKey(), "replay_exit_popup_yes_button");
  EXPECT_EQ(boxes[0]->NoKey(), "replay_exit_popup_no_button");
  boxes[0]->PressNo();
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_TRUE(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty());

  // Leaving destroys the bar with its scene from inside the answer.
  listener.onExit = [this] { eng::DestroyImmediate(bar->GetSceneObject()); };
  bar->OnClickExit();
  Corvel::UIKit::Manager_UI_Popup::OpenBoxes().at(0)->PressOk();
  driver.Tick(2);  // the answer reaches the bar at the next frame check
  EXPECT_EQ(listener.calls, std::vector<std::string>{"exit"});
}

TEST_F(ReplayControlsTest, AnOkAfterTheBarIsGoneCallsNothing) {
  bar->Open(&listener);
  bar->OnClickExit();
  eng::DestroyImmediate(bar->GetSceneObject());
  Corvel::UIKit::Manager_UI_Popup::OpenBoxes().at(0)->PressOk();
  // Without these frames the list would be empty in any case, since an answer is delivered only at
  // a later frame.
  driver.Tick(2);
  EXPECT_TRUE(listener.calls.empty());
}

}  // namespace
