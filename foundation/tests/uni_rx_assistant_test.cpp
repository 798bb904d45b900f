/*
 * Pushes values through a Subject, or changes a ReactiveDictionary, and compares what the
 * subscribers of the UniRxAssistant streams recorded. The filter and slider tests expect delivery
 * inside OnNext and need no frames. The dictionary test has to tick a FrameDriver, because its
 * signals are held back until the frame loop runs.
 */
#include "foundation/util/uni_rx_assistant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/rx/subject.h"
#include "testing/frame_driver.h"

namespace {

TEST(UniRxAssistantTest, FiltersKeepTrueFalseOrPresentValues) {
  eng::rx::Subject<bool> flags;
  std::vector<bool> trues;
  std::vector<bool> falses;
  auto a = UniRxAssistant::WhereTrue(flags.AsObservable()).Subscribe([&](const bool& v) {
    trues.push_back(v);
  });
  auto b = UniRxAssistant::WhereFalse(flags.AsObservable()).Subscribe([&](const bool& v) {
    falses.push_back(v);
  });
  for (bool v : {true, false, false, true, true}) flags.OnNext(v);
  EXPECT_EQ(trues, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(falses, (std::vector<bool>{false, false}));

  eng::rx::Subject<std::shared_ptr<std::string>> names;
  std::vector<std::string> seen;
  auto c = UniRxAssistant::WhereNotNull(names.AsObservable())
               .Subscribe([&](const std::shared_ptr<std::string>& s) { seen.push_back(*s); });
  names.OnNext(std::make_shared<std::string>("a"));
  // The subscriber dereferences what it receives, so a null let through would be dereferenced
  // there, not merely counted.
  names.OnNext(nullptr);
  names.OnNext(std::make_shared<std::string>("b"));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(UniRxAssistantTest, DictionaryChangesOfOneFrameGiveOneSignal) {
  testing_support::FrameDriver driver;
  // One driver serves both passes, while the dictionary is new each time. The entry added before
  // subscribing gives a signal on the first tick only when notifyCurrent is true.
  for (bool notifyCurrent : {false, true}) {
    eng::rx::ReactiveDictionary<std::string, int> items;
    items.Add("gem", 1);
    int signals = 0;
    auto subscription =
        UniRxAssistant::ObserveChange(items, notifyCurrent).Subscribe([&](const eng::rx::Unit&) {
          ++signals;
        });
    EXPECT_EQ(signals, 0) << "delivered on the frame loop";
    driver.Tick();
    EXPECT_EQ(signals, notifyCurrent ? 1 : 0);
    // Drops the initial signal of the true pass, so that the counts below hold for both passes.
    // The next three calls must merge into 1 signal, where one per call would give 3.
    signals = 0;
    items.Add("cash", 2);  // add and count
    items.Set("gem", 5);   // replace
    items.Remove("cash");  // count
    driver.Tick();
    EXPECT_EQ(signals, 1) << notifyCurrent;
    driver.Tick();
    EXPECT_EQ(signals, 1) << "nothing changed";
    items.Clear();
    driver.Tick();
    EXPECT_EQ(signals, 2);
    subscription.Dispose();
    items.Add("ticket", 1);
    driver.Tick();
    EXPECT_EQ(signals, 2) << "disposed";
  }
}

TEST(UniRxAssistantTest, SliderFollowsTheStreamWhileItLives) {
  testing_support::FrameDriver driver;
  auto* slider = eng::SceneObject::Create("Gauge")->AddComponent<eng::Slider>();
  eng::rx::Subject<float> values;
  auto subscription = UniRxAssistant::SubscribeToSlider(values.AsObservable(), slider);
  values.OnNext(0.25f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  values.OnNext(0.75f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  // Destroys the slider at once while the subscription is still in place, so the next value meets
  // a dead target.
  eng::DestroyImmediate(slider->GetSceneObject());
  values.OnNext(0.5f);  // the slider is gone: nothing is written
  subscription.Dispose();
}

}  // namespace
