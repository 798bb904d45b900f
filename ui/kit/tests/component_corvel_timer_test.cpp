/*
 * Runs the countdown component on a simulated frame clock and checks its label, bar and end
 * action. Each test creates a FrameDriver with a fixed step in seconds before it makes the timer,
 * starts a count and ticks frames, so elapsed time is step times ticks. A count that has reached
 * exactly zero is still running; the end action comes on the frame after. A test therefore ticks
 * at least one frame more than the count's length to see the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "testing/frame_driver.h"
#include "ui/kit/component_corvel_timer.h"

namespace {

// Raw pointers that own nothing: text and slider stay null for a timer made without parts, and
// screen and timer dangle once an end action has destroyed them.
struct TimerView {
  eng::SceneObject* screen = nullptr;
  Component_Corvel_Timer* timer = nullptr;
  eng::Label* text = nullptr;
  eng::Slider* slider = nullptr;
};

TimerView MakeTimer(bool withParts = true) {
  TimerView view;
  view.screen = eng::SceneObject::Create("Screen");
  eng::SceneObject* object = eng::SceneObject::Create("Timer", view.screen);
  view.timer = object->AddComponent<Component_Corvel_Timer>();
  if (withParts) {
    view.text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
    view.slider = eng::SceneObject::Create("Slider", object)->AddComponent<eng::Slider>();
    view.timer->_RemainTime = eng::ObjPtr<eng::Label>(view.text);
    view.timer->_ProgressSlider = eng::ObjPtr<eng::Slider>(view.slider);
  }
  return view;
}

TEST(ComponentCorvelTimerTest, CountsRealTimeDownAndRunsTheActionOnce) {
  testing_support::FrameDriver driver(0.5);
  TimerView view = MakeTimer();
  // Starts from a range other than 0 to 1, so the checks below prove that StartTimer sets the
  // range itself.
  view.slider->SetMinValue(5);
  view.slider->SetMaxValue(50);
  int ends = 0;
  view.timer->StartTimer(3, [&] { ++ends; });
  EXPECT_EQ(view.slider->MinValue(), 0);
  EXPECT_EQ(view.slider->MaxValue(), 1);
  EXPECT_EQ(view.text->Text(), "00:00:03");  // shown at once
  driver.Tick(2);                            // 1 s
  EXPECT_EQ(view.text->Text(), "00:00:02");
  // The bar shows the elapsed share, not the remaining one: 1 s of 3 gives 1/3.
  EXPECT_FLOAT_EQ(view.slider->Value(), 1.0f / 3.0f);
  driver.Tick(4);  // 3 s: exactly up, not yet over
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(view.text->Text(), "");
  driver.Tick();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(view.timer->IsRunning());
  driver.Tick(10);
  EXPECT_EQ(ends, 1);
}

TEST(ComponentCorvelTimerTest, TheGameTimeScaleDoesNotStopIt) {
  testing_support::FrameDriver driver(1.0);
  TimerView view = MakeTimer();
  eng::Time::SetTimeScale(0);
  int ends = 0;
  view.timer->StartTimer(2, [&] { ++ends; });
  // The second frame brings the count to zero and the third ends it, all with the scale at 0.
  driver.Tick(3);
  EXPECT_EQ(ends, 1);
}

TEST(ComponentCorvelTimerTest, IdleStartsNeverRunTheAction) {
  struct Case {
    const char* name;
    int sec;
    bool showZero;
    const char* text;
  };
  const Case cases[] = {
      {"zero seconds", 0, false, ""},
      {"negative seconds", -5, false, ""},
      {"zero seconds showing the zero time", 0, true, "00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver driver(1.0);
    TimerView view = MakeTimer();
    view.timer->_ShowRemainTimeZero = c.showZero;
    int ends = 0;
    view.timer->StartTimer(c.sec, [&] { ++ends; });
    driver.Tick(5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(view.text->Text(), c.text);
  }
}

TEST(ComponentCorvelTimerTest, ATimerWithoutTextOrBarStillEnds) {
  testing_support::FrameDriver driver(1.0);
  TimerView view = MakeTimer(false);
  int ends = 0;
  view.timer->StartTimer(
      1, [&] { ++ends; }, [](double) { return std::string("never"); });
  driver.Tick(3);
  EXPECT_EQ(ends, 1);
}

TEST(ComponentCorvelTimerTest, TheFormatterGetsTheRemainingSeconds) {
  testing_support::FrameDriver driver(0.25);
  TimerView view = MakeTimer();
  view.timer->StartTimer(
      2, {}, [](double remain) { return std::to_string(static_cast<int>(remain * 100)); });
  EXPECT_EQ(view.text->Text(), "200");
  // 2 - 3 * 0.25 = 1.25, shown as "125". Quarters are exact in binary, so the cast to int cannot
  // cut the result to 124.
  driver.Tick(3);
  EXPECT_EQ(view.text->Text(), "125");
  driver.Tick(6);  // ends without an action
  EXPECT_FALSE(view.timer->IsRunning());
}

TEST(ComponentCorvelTimerTest, StartingAgainRestartsTheCount) {
  testing_support::FrameDriver driver(1.0);
  TimerView view = MakeTimer();
  int first = 0, second = 0;
  view.timer->StartTimer(2, [&] { ++first; });
  driver.Tick();
  view.timer->StartTimer(3, [&] { ++second; });
  // Four seconds after the first start and three after the second: the first count would be over
  // by now had it not been replaced, and the second is exactly up but not over.
  driver.Tick(3);
  EXPECT_EQ(first + second, 0);
  driver.Tick();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The end action is the owner's last word: it may tear down the timer, its screen, or
// restart the count.
TEST(ComponentCorvelTimerTest, TheEndActionMayDestroyOrRestartTheTimer) {
  struct Case {
    const char* name;
    std::function<void(TimerView&)> onEnd;
    bool timerAlive;
    bool running;
  };
  const Case cases[] = {
      {"destroys the timer at once", [](TimerView& v) { eng::DestroyImmediate(v.timer); }, false,
       false},
      {"destroys the screen at once", [](TimerView& v) { eng::DestroyImmediate(v.screen); }, false,
       false},
      {"destroys the screen at the end of the frame", [](TimerView& v) { eng::Destroy(v.screen); },
       false, false},
      {"starts the timer again", [](TimerView& v) { v.timer->StartTimer(5, {}); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver driver(1.0);
    TimerView view = MakeTimer();
    // Turns false when the timer is destroyed, which the raw pointer in view cannot show.
    eng::ObjPtr<Component_Corvel_Timer> alive(view.timer);
    int ends = 0;
    view.timer->StartTimer(1, [&] {
      ++ends;
      c.onEnd(view);
    });
    // The action runs in the second frame. The third gives a destroy at the end of the frame time
    // to take effect and leaves a restarted 5 s count still running.
    driver.Tick(3);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(static_cast<bool>(alive), c.timerAlive);
    if (alive) {
      EXPECT_EQ(alive->IsRunning(), c.running);
    }
  }
}

}  // namespace
