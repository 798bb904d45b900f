// The on/off switch: which end is on, taps and drags, the two backgrounds, and listeners that
// destroy the switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"
#include "ui/kit/windows/slider_ui_toggle.h"

namespace slider_ui_toggle_test {

using Corvel::UI::Slider_UI_Toggle;

class SliderUiToggleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    eng::Screen::SetSize(1000, 2000);
    eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    auto* canvas_object = eng::SceneObject::Create("Canvas");
    canvas_object->AddComponent<eng::LayoutRect>();
    canvas_object->AddComponent<eng::Canvas>()->UpdatePlacement();
    canvas_ = canvas_object;
    MakeSwitch();
  }

  void MakeSwitch() {
    eng::SceneObject* canvas_object = canvas_;
    // A 200 x 80 track centred at (500, 1000): its ends are x 400 and x 600.
    auto* object = eng::SceneObject::Create("Switch", canvas_object);
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 1000}, {200, 80});
    object->AddComponent<eng::Image>();
    on_ = eng::SceneObject::Create("BgOn", object);
    off_ = eng::SceneObject::Create("BgOff", object);
    toggle_ = object->AddComponent<Slider_UI_Toggle>();
    toggle_->ToggleBgOn = on_->GetTransform();
    toggle_->ToggleBgOff = off_->GetTransform();
    toggle_->onToggleChanged().AddListener(
        [this](bool on) { log_.push_back(on ? "changed:on" : "changed:off"); });
    toggle_->onToggleOn().AddListener([this] { log_.push_back("on"); });
    toggle_->onToggleOff().AddListener([this] { log_.push_back("off"); });
  }

  eng::SceneObject* canvas_ = nullptr;
  testing_support::FrameDriver frames_;
  testing_support::UiDriver ui_{frames_};
  Slider_UI_Toggle* toggle_ = nullptr;
  eng::SceneObject* on_ = nullptr;
  eng::SceneObject* off_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(SliderUiToggleTest, TheOnEndFollowsTheDirection) {
  struct Case {
    eng::Slider::Direction direction;
    float on_value;
  };
  const Case cases[] = {
      {eng::Slider::Direction::RightToLeft, 0.0f},
      {eng::Slider::Direction::BottomToTop, 0.0f},
      {eng::Slider::Direction::LeftToRight, 1.0f},
      {eng::Slider::Direction::TopToBottom, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    toggle_->SetDirection(c.direction);
    toggle_->SetValue(c.on_value);
    EXPECT_TRUE(toggle_->ToggleValue());
    toggle_->SetValue(1.0f - c.on_value);
    EXPECT_FALSE(toggle_->ToggleValue());
    toggle_->SetToggleValue(true);
    EXPECT_FLOAT_EQ(toggle_->Value(), c.on_value);
    toggle_->SetToggleValue(false);
    EXPECT_FLOAT_EQ(toggle_->Value(), 1.0f - c.on_value);
  }
}

TEST_F(SliderUiToggleTest, EnablingForcesAWholeNumberRangeOfZeroToOne) {
  EXPECT_FLOAT_EQ(toggle_->MinValue(), 0.0f);
  EXPECT_FLOAT_EQ(toggle_->MaxValue(), 1.0f);
  EXPECT_TRUE(toggle_->WholeNumbers());
}

TEST_F(SliderUiToggleTest, AChangeRaisesTheEventsAndShowsTheBackgroundOfTheNewState) {
  toggle_->SetToggleValue(true);
  EXPECT_EQ(log_, (std::vector<std::string>{"changed:on", "on"}));
  EXPECT_TRUE(on_->ActiveSelf());
  EXPECT_FALSE(off_->ActiveSelf());
  log_.clear();
  toggle_->SetToggleValue(false);
  EXPECT_EQ(log_, (std::vector<std::string>{"changed:off", "off"}));
  EXPECT_FALSE(on_->ActiveSelf());
  EXPECT_TRUE(off_->ActiveSelf());
}

TEST_F(SliderUiToggleTest, AMissingBackgroundIsLeftAlone) {
  toggle_->ToggleBgOn = nullptr;
  toggle_->SetToggleValue(true);
  EXPECT_EQ(log_, (std::vector<std::string>{"changed:on", "on"}));
  EXPECT_TRUE(off_->ActiveSelf());  // nothing switched the group
}

TEST_F(SliderUiToggleTest, ATapAnywhereFlipsTheSwitchOnce) {
  struct Case {
    const char* name;
    eng::Vector2 at;
  };
  const Case cases[] = {{"on its own end", {410, 1000}},
                        {"in the middle", {490, 1000}},
                        {"on the other end", {590, 1000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toggle_->SetValueWithoutNotify(0.0f);
    log_.clear();
    ui_.TapAt(c.at);
    EXPECT_TRUE(toggle_->ToggleValue());
    EXPECT_EQ(log_, (std::vector<std::string>{"changed:on", "on"}));
  }
}

TEST_F(SliderUiToggleTest, ADragFromEndToEndFlipsOnce) {
  ui_.Drag({405, 1000}, {595, 1000}, 6);
  EXPECT_TRUE(toggle_->ToggleValue());
  EXPECT_EQ(log_, (std::vector<std::string>{"changed:on", "on"}));
  log_.clear();
  ui_.Drag({595, 1000}, {405, 1000}, 6);
  EXPECT_FALSE(toggle_->ToggleValue());
  EXPECT_EQ(log_, (std::vector<std::string>{"changed:off", "off"}));
}

TEST_F(SliderUiToggleTest, ARightToLeftSwitchIsTappedOnAtItsLeftEnd) {
  toggle_->SetDirection(eng::Slider::Direction::RightToLeft);
  toggle_->SetValueWithoutNotify(0.0f);  // on
  ui_.TapAt({410, 1000});                // the value's far end: off
  EXPECT_FALSE(toggle_->ToggleValue());
  EXPECT_FLOAT_EQ(toggle_->Value(), 1.0f);
}

TEST_F(SliderUiToggleTest, ANonInteractableSwitchIgnoresTaps) {
  toggle_->SetInteractable(false);
  ui_.TapAt({410, 1000});
  ui_.Drag({405, 1000}, {595, 1000}, 4);
  EXPECT_FALSE(toggle_->ToggleValue());
  EXPECT_TRUE(log_.empty());
}

TEST_F(SliderUiToggleTest, AListenerMayDestroyTheSwitch) {
  struct Case {
    const char* name;
    std::function<void(Slider_UI_Toggle*, const std::function<void()>&)> listen;
  };
  const Case cases[] = {
      {"on changed",
       [](Slider_UI_Toggle* t, const std::function<void()>& f) {
         t->onToggleChanged().AddListener([f](bool) { f(); });
       }},
      {"on on",
       [](Slider_UI_Toggle* t, const std::function<void()>& f) { t->onToggleOn().AddListener(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSwitch();
    eng::ObjPtr<Slider_UI_Toggle> toggle(toggle_);
    eng::SceneObject* object = toggle_->GetSceneObject();
    c.listen(toggle_, [object] { eng::DestroyImmediate(object); });
    ui_.TapAt({410, 1000});
    EXPECT_FALSE(toggle.IsAlive());
  }
}

}  // namespace slider_ui_toggle_test
