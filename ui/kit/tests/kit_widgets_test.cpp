// Small kit pieces: the remaining-time display and the region's icons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/widgets/disabler_ui.h"
#include "ui/kit/widgets/timer_ui_remain.h"

namespace {

using Corvel::UIKit::Manager_Currency;
using Game::Common::UI::Timer_UI_Remain;

// Puts the label and the timer on the same object. The timer is given no reference to the label,
// so the tests rely on it finding the one beside it.
class TimerUiRemainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = eng::SceneObject::Create("Timer");
    label_ = object_->AddComponent<eng::Label>();
    timer_ = object_->AddComponent<Timer_UI_Remain>();
  }
  // Steps of 0.05 s are fine enough to catch the pulse on its way up and on its way back.
  testing_support::FrameDriver driver_{0.05};
  eng::SceneObject* object_ = nullptr;
  eng::Label* label_ = nullptr;
  Timer_UI_Remain* timer_ = nullptr;
};

// There are two limits around 30 s: the pulse starts at 30 s itself, the red colour strictly below
// it. At 30 s the text therefore pulses in its normal colour.
TEST_F(TimerUiRemainTest, TheTextTurnsRedBelowTheThresholdAndPulsesFromIt) {
  struct Case {
    rt::TimeSpan remain;
    const char* text;
    bool pulsing;
  };
  // The cases run in order on one timer, so the last one also checks that a long time stops the
  // pulse left running by the case before it. Minutes are those within the hour: 3725 s is 62
  // minutes and 5 seconds, shown as 02:05.
  const std::vector<Case> cases = {
      {rt::TimeSpan::FromSeconds(31), "00:31", false},
      {rt::TimeSpan::FromSeconds(30), "00:30", true},  // pulsing, not yet red
      {rt::TimeSpan::FromSeconds(29), "<color=#FF0000FF>00:29</color>", true},
      {rt::TimeSpan::FromSeconds(0), "<color=#FF0000FF>00:00</color>", true},
      {rt::TimeSpan::FromSeconds(3725), "02:05", false},  // 1 h 2 min 5 s: hours not shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    timer_->SetRemainTime(c.remain);
    EXPECT_EQ(label_->Text(), c.text);
    EXPECT_EQ(timer_->IsPulsing(), c.pulsing);
  }
}

// Follows one pulse through a call that keeps it going, a time above the threshold that stops it,
// and a later time that starts a new one.
TEST_F(TimerUiRemainTest, ThePulseScalesTheTextAndStartsAgainAfterAReset) {
  timer_->SetRemainTime(rt::TimeSpan::FromSeconds(10));
  driver_.TickFor(0.1);
  const float midway = label_->GetTransform()->LocalScale().y;
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 1.2f);
  timer_->SetRemainTime(rt::TimeSpan::FromSeconds(9));  // the running pulse goes on
  driver_.TickFor(0.15);                                // on its way back
  EXPECT_GT(label_->GetTransform()->LocalScale().y, 1.0f);

  timer_->SetRemainTime(rt::TimeSpan::FromSeconds(120));
  EXPECT_FALSE(timer_->IsPulsing());
  // Read before ticking, so the comparison proves that the tween no longer runs. The scale is not
  // expected to return to 1 when the pulse is stopped.
  const float stopped = label_->GetTransform()->LocalScale().y;
  driver_.TickFor(0.3);
  EXPECT_FLOAT_EQ(label_->GetTransform()->LocalScale().y, stopped);  // killed where it stood
  timer_->SetRemainTime(rt::TimeSpan::FromSeconds(20));
  EXPECT_TRUE(timer_->IsPulsing());
}

// Destroys the object in mid-pulse, then runs ten frames, half a second. A tween that outlived its
// timer would touch a destroyed label during those frames.
TEST_F(TimerUiRemainTest, DestroyingTheTimerEndsItsPulse) {
  eng::ObjPtr<eng::SceneObject> object(object_);
  timer_->SetRemainTime(rt::TimeSpan::FromSeconds(5));
  eng::DestroyImmediate(object);
  driver_.Tick(10);
  EXPECT_FALSE(object.IsAlive());
}

// Gives each icon a name on a tiny sprite, because the tests identify icons by name and never look
// at the pixels.
std::shared_ptr<eng::Sprite> Icon(const std::string& name) {
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
  sprite->SetName(name);
  return sprite;
}

// The region part of the culture, in lower case, is appended to the icon's name: ko-KR turns
// ui_Gameplay_banner into ui_Gameplay_bannerkr. If no such sprite exists the plain name is tried,
// and if that is missing too the image ends up with no sprite.
TEST(RegionIconTest, TheImageGetsTheIconOfTheRegionsSuffix) {
  auto* image = eng::SceneObject::Create("Icon")->AddComponent<eng::Image>();
  // PaymentPlatform2 exists just with its us suffix, so that case can succeed only through the
  // suffix. PaymentPlatform3 is absent in both forms and gives the empty result.
  const std::vector<std::shared_ptr<eng::Sprite>> icons = {
      Icon("ui_Gameplay_banner"), Icon("ui_Gameplay_bannerkr"), Icon("PaymentPlatform2us"),
      Icon("ui_Gameplay_bannerus")};
  struct Case {
    const char* culture;
    const char* icon;
    const char* sprite;  // "" for none
  };
  for (const Case& c :
       std::vector<Case>{{"ko-KR", "ui_Gameplay_banner", "ui_Gameplay_bannerkr"},
                         {"EN-US", "ui_Gameplay_banner", "ui_Gameplay_bannerus"},
                         {"en-US", "PaymentPlatform2", "PaymentPlatform2us"},
                         {"ru-RU", "ui_Gameplay_banner", "ui_Gameplay_banner"},  // no suffix
                         {"ko-KR", "PaymentPlatform3", ""}}) {
    SCOPED_TRACE(std::string(c.culture) + " " + c.icon);
    // The suffix is the device culture's.
    rt::Culture::SetCurrent(rt::Culture::Get(c.culture));
    Manager_Currency::Instance().SetCurrencySettings({{c.culture, 1.0f, "$", "USD"}});
    Manager_Currency::Instance().SetLanguageIcons(icons);
    // Starting from another sprite shows that a failed lookup clears the image instead of leaving
    // the old picture.
    image->SetSprite(Icon("before"));
    Manager_Currency::Instance().ChangeImageIcon(image, c.icon);
    EXPECT_EQ(image->GetSprite() ? image->GetSprite()->Name() : "", c.sprite);
  }
  Manager_Currency::Instance().ChangeImageIcon(nullptr, "ui_Gameplay_banner");  // left alone
  // The current culture is global, so it is reset here to keep the last case's ko-KR from reaching
  // later tests.
  rt::Culture::SetCurrent(nullptr);
}

}  // namespace

namespace {

// Adding the component greys and locks the whole tree below its object, the object itself
// included. Destroying it puts back the remembered values, so it works as a switch with no
// separate undo call.
TEST(DisablerUiTest, ImagesGreyAndButtonsLockUntilTheDisablerGoes) {
  testing_support::FrameDriver driver;
  eng::SceneObject* root = eng::SceneObject::Create("Ball");
  auto* bg = root->AddComponent<eng::Image>();
  bg->SetColor({1, 0.2f, 0.1f, 0.8f});
  auto* button = eng::SceneObject::Create("Button", root)->AddComponent<eng::Button>();
  auto* icon = button->GetSceneObject()->AddComponent<eng::Image>();
  auto* locked = eng::SceneObject::Create("Locked", root)->AddComponent<eng::Button>();
  // Locked before the disabler arrives, so restoring must bring back the earlier value and not
  // simply enable each button.
  locked->SetInteractable(false);

  auto* disabler = root->AddComponent<Corvel::UIKit::Disabler_UI>();
  // The grey replaces the colour completely instead of tinting it: the background's alpha goes
  // from 0.8 to 1 along with its other channels.
  for (eng::Image* image : {bg, icon}) {
    const eng::Color c = image->GetColor();
    EXPECT_EQ(std::vector<float>({c.r, c.g, c.b, c.a}),
              std::vector<float>({0.5f, 0.5f, 0.5f, 1.0f}));
  }
  EXPECT_FALSE(button->Interactable());
  int clicks = 0;
  // The listener stays attached throughout. The same Press counts 0 while the button is locked and
  // 1 after the disabler has gone.
  button->OnClick().AddListener([&] { ++clicks; });
  button->Press();
  EXPECT_EQ(clicks, 0);

  // Destroyed immediately, so the old colours and states can be checked on the next lines without
  // ticking a frame.
  eng::DestroyImmediate(eng::ObjPtr<Corvel::UIKit::Disabler_UI>(disabler));
  EXPECT_FLOAT_EQ(bg->GetColor().g, 0.2f);
  EXPECT_FLOAT_EQ(bg->GetColor().a, 0.8f);
  EXPECT_TRUE(button->Interactable());
  EXPECT_FALSE(locked->Interactable());  // what it had before
  button->Press();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
