// The shell's toolbar over real engine objects: a bar template with five buttons (icon,
// label, image flasher) copied into each layout by the framework's multi-layout base, slid by
// the real tween manager, mirrored for handedness, and destroyed from inside its callbacks.
#include "meta/shell/ui/controller_zvm_toolbar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_pooled_tweener.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace controller_zvm_toolbar_test {

using KVX::KVXHandedness;
using KVX::KVXLayout;
using ZVM::Shell::Controller_ZVM_Toolbar;
using ZVM::Shell::Elements_ZVM_Toolbar;
using ZVM::Shell::Elements_ZVM_Vertical_Toolbar;
using ZVM::Shell::Set_ZVM_Toolbar_Icon;
using ZVM::Shell::ZVMToolbarButtonSlot;
using Slot = ZVMToolbarButtonSlot;
using D = KVXLayout::LayoutDevices;
using O = KVXLayout::LayoutOrientations;
using Easing = KVX::KVXTweenerBase::TweenEasing;

// Listed in bar order, and the index is shared: kSlotNames, the button fields in MakeBarTemplate
// and the icon set test all pair entry i with slot i, so a reordering here must be made there too.
constexpr Slot kSlots[] = {Slot::FarLeft, Slot::MidLeft, Slot::Center, Slot::MidRight,
                           Slot::FarRight};
// Used both as object names for the template buttons and as failure messages in the icon test.
const char* const kSlotNames[] = {"FarLeft", "MidLeft", "Center", "MidRight", "FarRight"};

// Fixes the aspect ratio to Any, so cases differ by device and orientation alone.
KVXLayout Layout(D device, O orientation) {
  return KVXLayout(device, orientation, KVXLayout::LayoutAspectRatios::Any);
}

// Creates the object under parent and lays it out in one step. Children keep the order in which
// they are made, which MakeButton relies on when it fetches them by index.
eng::LayoutRect* Rect(eng::SceneObject* parent, const std::string& name, eng::Vector2 anchorMin,
                      eng::Vector2 anchorMax, eng::Vector2 pivot, eng::Vector2 position,
                      eng::Vector2 size) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetLayout(anchorMin, anchorMax, pivot, position, size);
  return rect;
}

// The texture has no content of interest; the tests look at size alone. The sprite's rect covers
// the whole texture, so TextureRect().width gives back the width passed in.
eng::SpritePtr MakeSprite(int width, int height) {
  return eng::Sprite::Create(
      std::make_shared<eng::Texture2D>(width, height),
      eng::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

// One button of the bar: the button object with its flasher, an icon child as its target
// graphic and a label child. Buttons sit at distinct anchors and positions along the bar.
KVX::KVXTMPButton* MakeButton(eng::SceneObject* parent, int index, bool withFlasher,
                              bool pressRelease = false) {
  // Index 0 to 4 gives left anchors 0.1, 0.3, 0.5, 0.7 and 0.9, and the offsets below are (3i, i).
  // Button 4 thus sits at 0.9 to 0.95 with position (12, 4). No two buttons share a placement, so
  // a swap in the mirroring test cannot go unnoticed.
  const float x = 0.1f + 0.2f * static_cast<float>(index);
  eng::LayoutRect* rect =
      Rect(parent, kSlotNames[index], {x, 0.2f}, {x + 0.05f, 0.8f}, {0.5f, 0.5f},
           {3.0f * static_cast<float>(index), static_cast<float>(index)}, {100, 100});
  eng::SceneObject* object = rect->GetSceneObject();
  // The icon has to be made before the label, because they are fetched as child 0 and child 1. Its
  // height of 80 is the one the aspect test expects to survive when a sprite is assigned.
  Rect(object, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 80});
  auto* icon = object->GetChild(0)->AddComponent<eng::Image>();
  Rect(object, "Label", {0, 0}, {1, 0.3f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* label = object->GetChild(1)->AddComponent<eng::Label>();
  // The press-and-release button is handled through the plain button type, so the rest of the
  // set-up is the same for both; tests cast down when they need its extra events.
  KVX::KVXTMPButton* button = pressRelease ? object->AddComponent<KVX::KVXPressReleaseTMPButton>()
                                           : object->AddComponent<KVX::KVXTMPButton>();
  button->SetTargetGraphic(icon);
  button->label = label;
  // The flasher works on the same icon that is the button's target graphic. Each button gets its
  // own material, so a flash on one slot cannot tint another, and the added colour starts at zero,
  // the value a stopped flash has to return to.
  if (withFlasher) {
    auto* flasher = object->AddComponent<KVX::KVXImageFlasher>();
    flasher->graphic = icon;
    flasher->materialWithColorAdd = std::make_shared<eng::Material>("Flash");
    flasher->materialWithColorAdd->SetColor("_ColorAdd", eng::Color(0, 0, 0, 0));
  }
  return button;
}

// Tests fill this by position, as in BarOptions{Layout(...)}, so layout has to stay the first
// field.
struct BarOptions {
  KVXLayout layout = Layout(D::Phone, O::Portrait);
  bool vertical = false;
  bool flashers = true;
  // Buttons are filled from FarLeft onwards: a count of 2 gives FarLeft and MidLeft and leaves the
  // other three button fields unset. The count must not exceed 5, the size of the field table in
  // MakeBarTemplate.
  int buttons = 5;
  // Has an effect only when buttons is at least 3, since the centre is the third button made.
  bool pressReleaseCenter = false;
};

// A bar template under an inactive holder, as loaded from its asset.
Elements_ZVM_Toolbar* MakeBarTemplate(const BarOptions& options) {
  eng::SceneObject* holder = eng::SceneObject::Create("BarTemplates");
  // Everything built below the holder is inactive in the hierarchy, so the template itself never
  // shows; the toolbar works with the copies it makes from it.
  holder->SetActive(false);
  eng::LayoutRect* view = Rect(holder, "Bar", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The horizontal container lies along the bottom edge, 150 high, with its pivot on that edge.
  // The vertical one stands on the left edge from 10% to 100% of the height, 150 wide and 40 in
  // from the edge; the vertical test expects that 40 to become -40 on the right.
  eng::LayoutRect* container =
      options.vertical
          ? Rect(view->GetSceneObject(), "Container", {0, 0.1f}, {0, 1}, {0, 0.5f}, {40.0f, 0},
                 {150, 0})
          : Rect(view->GetSceneObject(), "Container", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
  eng::LayoutRect* buttons =
      Rect(container->GetSceneObject(), "Buttons", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Both kinds are returned as Elements_ZVM_Toolbar; the vertical test casts back to reach the
  // swap flag.
  Elements_ZVM_Toolbar* bar =
      options.vertical ? view->GetSceneObject()->AddComponent<Elements_ZVM_Vertical_Toolbar>()
                       : view->GetSceneObject()->AddComponent<Elements_ZVM_Toolbar>();
  bar->_layoutType = options.layout;
  bar->toolbarContainerRect = container;
  bar->buttonParent = buttons;
  // Pointers to the bar's fields in slot order, so the loop can assign them by index. Index 2 is
  // centerButton, which is why the press-and-release choice tests for i == 2.
  eng::ObjPtr<KVX::KVXTMPButton>* fields[] = {&bar->farLeftButton, &bar->midLeftButton,
                                              &bar->centerButton, &bar->midRightButton,
                                              &bar->farRightButton};
  for (int i = 0; i < options.buttons; ++i) {
    *fields[i] = MakeButton(buttons->GetSceneObject(), i, options.flashers,
                            options.pressReleaseCenter && i == 2);
  }
  return bar;
}

// The UI manager is a parameter because the vertical bar's test needs Manager_ZVM_Standard_UI and
// its banner settings, while the other tests get by with the plain test manager.
template <class UIManager = view_test::TestUIManager>
struct ToolbarScene {
  // The scene member is built before this body runs, so its canvas is already there. Offsets and
  // templates have to be in place before Init, which makes the layout copies from them. Without
  // arguments the toolbar gets a single phone portrait bar.
  explicit ToolbarScene(std::vector<BarOptions> bars = {BarOptions{}}) {
    eng::SceneObject* object = eng::SceneObject::Create("Toolbar", scene.canvas);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
    group = object->AddComponent<eng::CanvasGroup>();
    toolbar = object->AddComponent<Controller_ZVM_Toolbar>();
    // The two offsets differ so that a test can tell from the top position which orientation was
    // used.
    toolbar->portraitOffset = 120.0f;
    toolbar->landscapeOffset = 60.0f;
    for (const BarOptions& options : bars)
      toolbar->layoutPrefabs.emplace_back(MakeBarTemplate(options));
    toolbar->Init(KVX::KVXUIManager::currentLayout, Layout(D::Phone, O::Any));
  }
  Elements_ZVM_Toolbar* Shown() const { return toolbar->currentlyDisplayedElement(); }
  // Returns the copies of every layout, displayed or not. Tests loop over it to check that a
  // change also reached the hidden layouts.
  std::vector<Elements_ZVM_Toolbar*> Bars() const {
    std::vector<Elements_ZVM_Toolbar*> bars;
    for (const auto& entry : toolbar->GetInstancedLayouts()) bars.push_back(entry.Get());
    return bars;
  }
  // The rect of the toolbar object, which is what a slide moves. The displayed bar's own rect
  // below it holds the resting offset instead.
  eng::LayoutRect* ToolbarRect() const { return eng::LayoutRect::Of(toolbar->GetSceneObject()); }
  // Reads the container's own flag rather than its state in the hierarchy. A layout that is not
  // displayed can be inactive through a parent, and that must not be mistaken for a container the
  // toolbar switched off.
  bool ContainerActive(const Elements_ZVM_Toolbar* bar) const {
    return bar->toolbarContainerRect->GetSceneObject()->ActiveSelf();
  }
  // Runs the tween manager for the given seconds in steps of 1/100 s.
  void Run(float seconds) {
    // Rounds instead of truncating, because a product such as 0.29f * 100 may land just under the
    // whole number and lose a frame. Run(0.3f) gives 30 frames.
    const int steps = static_cast<int>(std::lround(seconds * 100.0f));
    for (int i = 0; i < steps; ++i) scene.Frame(0.01f);
  }

  // Built before the constructor body and used by it. The two pointers below are plain and go
  // stale when a test destroys the toolbar, so such tests keep an ObjPtr as well.
  view_test::BasicScene<UIManager> scene;
  eng::CanvasGroup* group = nullptr;
  Controller_ZVM_Toolbar* toolbar = nullptr;
};

// Null both for a slot whose button is unset and for a button that was made without a flasher.
KVX::KVXImageFlasher* FlasherOf(const Elements_ZVM_Toolbar* bar, Slot slot) {
  KVX::KVXTMPButton* button = bar->GetButton(slot);
  return button != nullptr ? button->GetSceneObject()->GetComponent<KVX::KVXImageFlasher>()
                           : nullptr;
}

// What the running flash shows: cycle, peak (the added red), hold at the peak and whether it
// keeps the frame rate up.
struct Flash {
  // The defaults describe no flash at all. They cannot pass ExpectFlash, since blocksLimiter
  // starts out true and the check wants false.
  float cycle = 0, peak = 0, hold = 0;
  bool blocksLimiter = true;
};

// Reads the settings back from the live tween instead of from the toolbar's stored data, so a test
// sees what the running flash really uses even after the stored data has changed.
Flash FlashOf(const KVX::KVXImageFlasher* flasher) {
  Flash flash;
  const std::shared_ptr<KVX::KVXTweenerBase>& tween = flasher->flashTweener();
  if (!tween) return flash;
  flash.cycle = tween->duration();
  // The red part of the target colour stands for the intensity. If the tween does not animate a
  // colour, the peak stays 0 and the comparison fails.
  if (auto* value = dynamic_cast<KVX::Animations::KVXIValueTweener<eng::Color>*>(tween.get())) {
    flash.peak = value->toValue().r;
  }
  // The pulse peaks where the hold ends.
  for (float t = 0.05f; t < 1.0f; t += 0.05f) {
    // Samples the ease curve every 0.05 and takes the first point that reaches 1. A hold can
    // therefore be found only if it is a multiple of 0.05, as 0.2 (fourth sample) and 0.25 (fifth)
    // are; for other values hold may stay 0.
    if (std::fabs(tween->customEaseMethod.Invoke(t) - 1.0f) < 1e-4f) {
      flash.hold = t;
      break;
    }
  }
  flash.blocksLimiter = tween->blockFrameRateLimiter;
  return flash;
}

// The hold is compared with a tolerance because FlashOf reaches it by adding up 0.05 steps in
// floating point.
void ExpectFlash(const Flash& actual, float cycle, float peak, float hold) {
  EXPECT_FLOAT_EQ(actual.cycle, cycle);
  EXPECT_NEAR(actual.peak, peak, 1e-5f);
  EXPECT_NEAR(actual.hold, hold, 1e-4f);
  EXPECT_FALSE(actual.blocksLimiter);
}

// Interrupts a hide with a show. The slide lasts 0.25 s, so a second toggle after 0.1 s is sure to
// catch it on the way.
TEST(ControllerZVMToolbarTest, TwoQuickTogglesReturnTheBarToItsStartWithoutDeactivatingIt) {
  ToolbarScene<> s;
  const float top = s.toolbar->GetTopPosition();
  ASSERT_GT(top, 0.0f);
  std::vector<std::string> calls;
  // The callback records the toolbar's state at the moment it runs, which shows whether the second
  // toggle had already taken effect by then.
  s.toolbar->ToggleToolbar([&] {
    calls.push_back(std::string("hide done, showing=") +
                    (s.toolbar->IsToolbarShowing() ? "1" : "0") +
                    " active=" + (s.ContainerActive(s.Shown()) ? "1" : "0"));
  });
  // The showing flag turns when the slide begins, not when it ends.
  EXPECT_FALSE(s.toolbar->IsToolbarShowing());
  s.Run(0.1f);
  const float midway = s.ToolbarRect()->AnchoredPosition().y;
  EXPECT_LT(midway, 0.0f);
  EXPECT_GT(midway, -top);
  // Ends the running hide inside this call, and the hide's completion runs before the call
  // returns: the next check finds its entry although no frame has passed. By then the flag already
  // says showing, so the completion leaves the container active.
  s.toolbar->ToggleToolbar([&] { calls.push_back("show done"); });
  // The first slide stopped where it was; its completion ran without hiding the bar.
  EXPECT_EQ(calls, std::vector<std::string>{"hide done, showing=1 active=1"});
  // The new slide starts from where the old one stopped. A jump to either end would be visible on
  // screen.
  EXPECT_FLOAT_EQ(s.ToolbarRect()->AnchoredPosition().y, midway);
  // The interruption mark is in force only during the hand-over; if it stayed set, a later hide
  // could be taken for an interrupted one.
  EXPECT_FALSE(s.toolbar->wasToggleInterrupted());
  // Longer than a whole slide of 0.25 s, so the show has surely finished.
  s.Run(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide done, showing=1 active=1", "show done"}));
  EXPECT_EQ(s.ToolbarRect()->AnchoredPosition(), eng::Vector2(0, 0));
  EXPECT_TRUE(s.toolbar->IsToolbarShowing());
  EXPECT_TRUE(s.ContainerActive(s.Shown()));
  // A finished slide is let go, so a non-null tween means that one is under way.
  EXPECT_EQ(s.toolbar->toggleAnimation(), nullptr);
}

TEST(ControllerZVMToolbarTest, HidingSlidesBelowTheBarAndDeactivatesItShowingReactivatesItFirst) {
  ToolbarScene<> s({BarOptions{}, BarOptions{Layout(D::Phone, O::Landscape)}});
  ASSERT_EQ(s.Bars().size(), 2u);
  // With this set, the slide also drives the canvas group's alpha, down to 0 when hidden and back
  // to 1 when shown.
  s.toolbar->fadeInAndOut = true;
  const float top = s.toolbar->GetTopPosition();
  int hidden = 0;
  s.toolbar->ToggleToolbar([&] { ++hidden; });
  // The tween exists as soon as the toggle returns, before any frame has run.
  ASSERT_NE(s.toolbar->toggleAnimation(), nullptr);
  EXPECT_FLOAT_EQ(s.toolbar->toggleAnimation()->duration(),
                  Controller_ZVM_Toolbar::TOGGLE_ANIMATION_DURATION);
  EXPECT_EQ(s.toolbar->toggleAnimation()->easing(), Easing::IOSEaseInOut);
  // A quarter of the way through, the eased slide has covered (1 - cos(pi / 4)) / 2 of it.
  s.scene.Frame(0.0f);  // the slide's first frame starts it
  // 0.0625 s is a quarter of 0.25 s. The eased share is (1 - 0.7071) / 2, about 0.146, so with a
  // top of 120 the bar has moved to about -17.6; a linear slide would already be at -30.
  s.scene.Frame(0.0625f);
  EXPECT_NEAR(s.ToolbarRect()->AnchoredPosition().y,
              -top * (1.0f - std::cos(3.14159265f / 4.0f)) / 2.0f, 0.05f);
  EXPECT_TRUE(s.ContainerActive(s.Shown()));
  // Brings the total to 0.2625 s, just past the end of the slide.
  s.Run(0.2f);
  EXPECT_EQ(hidden, 1);
  EXPECT_NEAR(s.ToolbarRect()->AnchoredPosition().y, -top, 1e-3f);
  EXPECT_NEAR(s.group->Alpha(), 0.0f, 1e-4f);
  // The containers of all layouts are switched off, not just the displayed one, so a layout change
  // while hidden cannot bring a bar into view.
  for (Elements_ZVM_Toolbar* bar : s.Bars()) EXPECT_FALSE(s.ContainerActive(bar));

  int shown = 0;
  s.toolbar->ToggleToolbar([&] { ++shown; });
  // No frame has run since the toggle: the containers come on first, while the bar is still fully
  // lowered. Otherwise the slide would move something invisible.
  for (Elements_ZVM_Toolbar* bar : s.Bars()) EXPECT_TRUE(s.ContainerActive(bar));
  EXPECT_NEAR(s.ToolbarRect()->AnchoredPosition().y, -top, 1e-3f);
  s.Run(0.3f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(s.ToolbarRect()->AnchoredPosition(), eng::Vector2(0, 0));
  EXPECT_NEAR(s.group->Alpha(), 1.0f, 1e-4f);
  // The completion of the hide belongs to that slide alone and does not run again when the bar is
  // shown.
  EXPECT_EQ(hidden, 1);
}

TEST(ControllerZVMToolbarTest, TheBarRestsAtItsOffsetOrOnTheSafeAreaFloor) {
  struct Case {
    const char* name;
    O orientation;
    float safeAreaBottom;
    float expected;
  };
  // Offsets: portrait 120, landscape 60; the floor is the bottom inset plus 20.
  const Case cases[] = {
      {"portrait above the floor", O::Portrait, 0.0f, 120.0f},
      {"portrait on the floor", O::Portrait, 110.0f, 130.0f},
      {"landscape above the floor", O::Landscape, 30.0f, 60.0f},
      {"landscape on the floor", O::Landscape, 45.0f, 65.0f},
  };
  // The resting height is the larger of offset and floor. Portrait with an inset of 110 gives 110
  // + 20 = 130, above 120, so the floor wins; landscape with 30 gives 50, below 60, so the offset
  // wins.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolbarScene<> s(
        {BarOptions{Layout(D::Phone, O::Portrait)}, BarOptions{Layout(D::Phone, O::Landscape)}});
    // Set after the toolbar was initialised, so the layout change below has to work the position
    // out anew. The value is static and outlives the scene, which is why it is put back at the end
    // of each pass. Keep the checks in between as EXPECT, since a failing ASSERT would leave the
    // test with the inset still set.
    KVX::KVXUIManager::safeAreaBottomOffset = c.safeAreaBottom;
    const KVXLayout layout = Layout(D::Phone, c.orientation);
    s.toolbar->HandleLayoutChanged(layout);
    // The displayed bar has to follow the orientation before the positions mean anything.
    EXPECT_EQ(s.Shown()->layoutType().orientation, c.orientation);
    EXPECT_FLOAT_EQ(s.toolbar->GetTopPosition(), c.expected);
    // Asking for the layout explicitly must agree with the position used for the current one.
    EXPECT_FLOAT_EQ(s.toolbar->GetTopPositionForLayout(layout), c.expected);
    EXPECT_EQ(eng::LayoutRect::Of(s.Shown()->GetSceneObject())->AnchoredPosition(),
              eng::Vector2(0, c.expected));
    EXPECT_FLOAT_EQ(s.toolbar->GetSidePanelSize(), s.toolbar->GetWidth());
    // Hiding slides the bar down by exactly that top.
    s.toolbar->ToggleToolbar();
    s.Run(0.3f);
    EXPECT_NEAR(s.ToolbarRect()->AnchoredPosition().y, -c.expected, 1e-3f);
    KVX::KVXUIManager::safeAreaBottomOffset = 0.0f;
  }
}

TEST(ControllerZVMToolbarTest, AFlashWaitsForTheButtonToBeInteractableAndUsesTheSlotsData) {
  ToolbarScene<> s({BarOptions{}, BarOptions{Layout(D::Phone, O::Landscape)}});
  // The button is switched off before the flash is requested, which is the case where the flash
  // has to wait.
  s.toolbar->SetButtonInteractable(Slot::Center, false);
  s.toolbar->SetButtonFlashing(Slot::Center, true);
  for (Elements_ZVM_Toolbar* bar : s.Bars()) {
    // The request is remembered while the flasher stays idle: IsButtonFlashing reports what was
    // asked for, isFlashing what is running.
    EXPECT_FALSE(FlasherOf(bar, Slot::Center)->isFlashing());
    EXPECT_TRUE(bar->IsButtonFlashing(Slot::Center));
  }
  // Making the button interactable starts the remembered flash in both layouts, with the default
  // data of a 1.5 s cycle, intensity 0.7 and a hold of 0.2.
  s.toolbar->SetButtonInteractable(Slot::Center, true);
  for (Elements_ZVM_Toolbar* bar : s.Bars()) {
    ASSERT_TRUE(FlasherOf(bar, Slot::Center)->isFlashing());
    ExpectFlash(FlashOf(FlasherOf(bar, Slot::Center)), 1.5f, 0.7f, 0.2f);
  }
  // New data waits for the next flash; switching interactable off flashes again with it.
  Controller_ZVM_Toolbar::Data_Button_Flash data;
  data.fullIntensity = 0.4f;
  data.flashCycleDurSecs = 2.0f;
  // A multiple of 0.05, so that FlashOf can find it.
  data.flashFullIntesityTime = 0.25f;
  s.toolbar->SetData_Button_Flash(Slot::Center, data);
  data.fullIntensity = 0.9f;  // the toolbar kept its own copy
  // The tween that is already running keeps the values it was started with.
  ExpectFlash(FlashOf(FlasherOf(s.Shown(), Slot::Center)), 1.5f, 0.7f, 0.2f);
  s.toolbar->SetButtonFlashing(Slot::Center, false);
  for (Elements_ZVM_Toolbar* bar : s.Bars()) {
    EXPECT_FALSE(FlasherOf(bar, Slot::Center)->isFlashing());
    // Stopping must clear the added colour, or the icon would stay tinted at whatever point of the
    // pulse it had reached.
    EXPECT_EQ(bar->GetButton(Slot::Center)->TargetGraphic()->GetMaterial()->GetColor("_ColorAdd"),
              eng::Color(0, 0, 0, 0));
  }
  s.toolbar->SetButtonFlashing(Slot::Center, true);
  // Unlike at the start of the test, the flash was requested before the button went off. Its tween
  // is still there afterwards and carries the new data.
  s.toolbar->SetButtonInteractable(Slot::Center, false);
  EXPECT_FALSE(s.Shown()->GetButton(Slot::Center)->Interactable());
  ExpectFlash(FlashOf(FlasherOf(s.Shown(), Slot::Center)), 2.0f, 0.4f, 0.25f);
  // Other slots were never touched.
  EXPECT_FALSE(FlasherOf(s.Shown(), Slot::FarLeft)->isFlashing());
  // Flash data is held per slot, so FarLeft still has the default 0.7.
  EXPECT_FLOAT_EQ(s.Shown()->GetData_Button_Flash(Slot::FarLeft).fullIntensity, 0.7f);
}

TEST(ControllerZVMToolbarTest, AButtonWithoutAFlasherLogsAndDoesNotFlash) {
  BarOptions options;
  options.flashers = false;
  ToolbarScene<> s({options});
  // Set up after the scene, so that what is logged while the bar is being built does not count.
  eng::LogCapture log;
  s.toolbar->SetButtonFlashing(Slot::MidRight, true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Attempted to flash a button that has no KVXImageFlasher component."));
  // The request is recorded even though nothing can play it, so the flag and a running flash may
  // differ.
  EXPECT_TRUE(s.Shown()->IsButtonFlashing(Slot::MidRight));
  log.Clear();
  // Withdrawing the request is no error, even without a flasher.
  s.toolbar->SetButtonFlashing(Slot::MidRight, false);
  EXPECT_FALSE(s.Shown()->IsButtonFlashing(Slot::MidRight));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST(ControllerZVMToolbarTest,
     ASlotOutsideTheFiveActsOnTheCentreButItsFlashDataIsFarLeftsAndLogged) {
  ToolbarScene<> s;
  // A number that matches no slot. It appears as the 7 in the message checked below.
  const auto outside = static_cast<Slot>(7);
  Elements_ZVM_Toolbar* bar = s.Shown();
  EXPECT_EQ(bar->GetButton(outside), bar->centerButton.Get());
  s.toolbar->ShowToolbarButton(outside, false);
  EXPECT_FALSE(bar->centerButton->GetSceneObject()->ActiveSelf());
  s.toolbar->ShowToolbarButton(outside, true);
  // Only the centre sprite is set, so getting it back proves that an unknown slot falls back to
  // the centre.
  const Set_ZVM_Toolbar_Icon icons{nullptr, nullptr, MakeSprite(4, 4), nullptr, nullptr};
  EXPECT_EQ(icons.GetIconForSlot(outside), icons.centerButtonIcon);

  eng::LogCapture log;
  Controller_ZVM_Toolbar::Data_Button_Flash data;
  data.fullIntensity = 0.3f;
  // Buttons and flash data fall back differently: the button lookup gives the centre, while the
  // data is written to FarLeft. Hence 0.3 turns up on FarLeft, and the centre keeps 0.7.
  s.toolbar->SetData_Button_Flash(outside, data);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Elements_ZVM_Toolbar - Unable to get flash data for button: 7"));
  EXPECT_FLOAT_EQ(bar->GetData_Button_Flash(Slot::FarLeft).fullIntensity, 0.3f);
  EXPECT_FLOAT_EQ(bar->GetData_Button_Flash(Slot::Center).fullIntensity, 0.7f);
  // Flashing the outside slot flashes the centre button with FarLeft's data.
  s.toolbar->SetButtonFlashing(outside, true);
  ASSERT_TRUE(FlasherOf(bar, Slot::Center)->isFlashing());
  EXPECT_NEAR(FlashOf(FlasherOf(bar, Slot::Center)).peak, 0.3f, 1e-5f);
  EXPECT_FALSE(FlasherOf(bar, Slot::FarLeft)->isFlashing());
}

TEST(ControllerZVMToolbarTest, TheIconSetGivesEachSlotItsOwnSprite) {
  // Widths 1 to 5 identify the sprites, so slot i must return the one that is i + 1 wide.
  Set_ZVM_Toolbar_Icon icons{MakeSprite(1, 1), MakeSprite(2, 1), MakeSprite(3, 1), MakeSprite(4, 1),
                             MakeSprite(5, 1)};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(icons.GetIconForSlot(kSlots[i])->TextureRect().width, static_cast<float>(i + 1))
        << kSlotNames[i];
  }
}

TEST(ControllerZVMToolbarTest, SettingAButtonReachesEveryLayoutAndKeepsTheIconsAspect) {
  BarOptions landscape{Layout(D::Phone, O::Landscape)};
  // Only the landscape bar gets a press-and-release centre; the portrait one keeps a plain button,
  // so both kinds receive the callbacks set later on.
  landscape.pressReleaseCenter = true;
  ToolbarScene<> s({BarOptions{}, landscape});
  int presses = 0;
  const eng::SpritePtr wide = MakeSprite(200, 100);
  // The icon keeps its height of 80 and takes its width from the sprite: 200 x 100 is twice as
  // wide as high, which gives 160 x 80.
  s.toolbar->SetButton(Slot::MidLeft, wide, "Info", [&] { ++presses; });
  for (Elements_ZVM_Toolbar* bar : s.Bars()) {
    KVX::KVXTMPButton* button = bar->GetButton(Slot::MidLeft);
    auto* icon = dynamic_cast<eng::Image*>(button->TargetGraphic());
    EXPECT_EQ(icon->GetSprite(), wide);
    EXPECT_EQ(eng::LayoutRect::Of(icon->GetSceneObject())->Size(), eng::Vector2(160, 80));
    EXPECT_EQ(button->label->Text(), "Info");
    // The hidden layout's button is inactive and takes no presses: its listener is called
    // directly.
    button->OnClick().Invoke();
  }
  // One call for each of the two layouts, so the callback was attached once per button and not
  // twice.
  EXPECT_EQ(presses, 2);
  // A new callback replaces the old one; a new sprite keeps the icon's size.
  int others = 0;
  s.toolbar->SetButtonCallback(Slot::MidLeft, [&] { ++others; });
  const eng::SpritePtr tall = MakeSprite(10, 100);
  // Swapping just the sprite does not resize the icon. Fitted to its aspect, a 10 x 100 sprite
  // would be 8 x 80, but the size stays 160 x 80.
  s.toolbar->SetButtonSprite(Slot::MidLeft, tall);
  // Goes through a real press, which works here because this layout is the displayed one. Only the
  // new callback may count it.
  s.Shown()->GetButton(Slot::MidLeft)->Press();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(others, 1);
  auto* icon = dynamic_cast<eng::Image*>(s.Shown()->GetButton(Slot::MidLeft)->TargetGraphic());
  EXPECT_EQ(icon->GetSprite(), tall);
  EXPECT_EQ(eng::LayoutRect::Of(icon->GetSceneObject())->Size(), eng::Vector2(160, 80));

  // Press and release reach only a press-and-release button (the landscape centre).
  std::vector<std::string> events;
  s.toolbar->SetPressReleaseToolbarButtonCallbacks(
      Slot::Center, [&] { events.push_back("press"); }, [&] { events.push_back("release"); });
  // Picks the bar by its orientation, because the order of the instanced layouts is not something
  // to depend on.
  Elements_ZVM_Toolbar* landscapeBar =
      s.Bars()[0]->layoutType().orientation == O::Landscape ? s.Bars()[0] : s.Bars()[1];
  auto* pressRelease =
      dynamic_cast<KVX::KVXPressReleaseTMPButton*>(landscapeBar->GetButton(Slot::Center));
  ASSERT_NE(pressRelease, nullptr);
  EXPECT_EQ(pressRelease->onPress.ListenerCount(), 1);
  EXPECT_EQ(pressRelease->onRelease.ListenerCount(), 1);
  pressRelease->onPress.Invoke();
  pressRelease->onRelease.Invoke();
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));

  s.toolbar->SetAllButtonsInteractable(false);
  for (Elements_ZVM_Toolbar* bar : s.Bars()) {
    for (Slot slot : kSlots) EXPECT_FALSE(bar->GetButton(slot)->Interactable());
  }
}

TEST(ControllerZVMToolbarTest, BadgesHangOnTheSlotsButtonInEveryLayout) {
  ToolbarScene<> s({BarOptions{}, BarOptions{Layout(D::Phone, O::Landscape)}});
  eng::SceneObject* holder = eng::SceneObject::Create("BadgeTemplates");
  // As with the bar templates, an inactive holder keeps the badge template itself out of sight.
  holder->SetActive(false);
  auto* badgeTemplate =
      Rect(holder, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20})
          ->GetSceneObject()
          ->AddComponent<KVX::KVXBadge>();
  // One template is handed over, yet a badge is found under both bars: each layout's button gets
  // its own. The searches below pass true to include inactive objects, as the hidden layout's
  // badge would be skipped otherwise.
  s.toolbar->AttachButtonBadge(Slot::FarRight, badgeTemplate);
  for (Elements_ZVM_Toolbar* bar : s.Bars()) {
    EXPECT_NE(bar->GetButton(Slot::FarRight)
                  ->GetSceneObject()
                  ->GetComponentInChildren<KVX::KVXBadge>(true),
              nullptr);
    EXPECT_EQ(
        bar->GetButton(Slot::Center)->GetSceneObject()->GetComponentInChildren<KVX::KVXBadge>(true),
        nullptr);
  }
  // The framework's badge removal takes the badges that show (those of the displayed layout).
  s.toolbar->RemoveButtonBadge(Slot::FarRight);
  // The badge is looked for after a tick, so the test does not demand that it be gone before the
  // removal call returns.
  s.scene.driver.Tick();
  EXPECT_EQ(s.Shown()
                ->GetButton(Slot::FarRight)
                ->GetSceneObject()
                ->GetComponentInChildren<KVX::KVXBadge>(true),
            nullptr);
}

// Each child's anchors and anchored position, in child order.
struct Placement {
  // Size and pivot are left out because they are the same for all template buttons and so could
  // not reveal a swap.
  eng::Vector2 anchorMin, anchorMax, position;
  bool operator==(const Placement& other) const {
    return anchorMin == other.anchorMin && anchorMax == other.anchorMax &&
           position == other.position;
  }
};

// The template makes its buttons in slot order, so entry i belongs to slot i, also when the bar
// has fewer than five.
std::vector<Placement> Placements(const Elements_ZVM_Toolbar* bar) {
  std::vector<Placement> placements;
  eng::SceneObject* parent = bar->buttonParent->GetSceneObject();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const eng::LayoutRect* rect = eng::LayoutRect::Of(parent->GetChild(i));
    placements.push_back({rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition()});
  }
  return placements;
}

TEST(ControllerZVMToolbarTest, AHandednessChangeMirrorsTheButtonsOfEveryLayout) {
  // An odd count has a middle button that stays put, an even one has none, and a single button
  // must not move at all. With 4, buttons 0 and 3 trade places, as do 1 and 2: button 0 ends with
  // a left anchor of 0.7 and position (9, 3).
  for (const int count : {5, 4, 2, 1}) {
    SCOPED_TRACE(count);
    BarOptions portrait;
    portrait.buttons = count;
    BarOptions landscape{Layout(D::Phone, O::Landscape)};
    landscape.buttons = count;
    ToolbarScene<> s({portrait, landscape});
    const std::vector<Placement> start = Placements(s.Shown());
    s.toolbar->HandleHandednessChanged(KVXHandedness::Right);  // the current one: nothing moves
    EXPECT_EQ(Placements(s.Shown()), start);
    s.toolbar->HandleHandednessChanged(KVXHandedness::Left);
    // Both templates place their buttons alike, so the start recorded from the displayed bar
    // serves for the hidden one too.
    for (Elements_ZVM_Toolbar* bar : s.Bars()) {
      EXPECT_EQ(bar->currentHandedness, KVXHandedness::Left);
      const std::vector<Placement> mirrored = Placements(bar);
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(mirrored[static_cast<std::size_t>(i)],
                  start[static_cast<std::size_t>(count - 1 - i)])
            << i;
      }
    }
    // A repeated Left must do nothing. If it mirrored again, it would undo the first change, and
    // the Right that follows would leave the bar mirrored instead of as it began.
    s.toolbar->HandleHandednessChanged(KVXHandedness::Left);
    s.toolbar->HandleHandednessChanged(KVXHandedness::Right);
    EXPECT_EQ(Placements(s.Shown()), start);
  }
}

TEST(ControllerZVMToolbarTest,
     TheVerticalBarStandsOnTheHandednessSideWithItsTopAt085OnBannerTablets) {
  // The bar stands on the left when exactly one of left-handed and swap holds. The top drops to
  // 0.85 only when device, orientation and banner setting all fit: tablet, landscape, banners on.
  struct Case {
    const char* name;
    KVXHandedness handedness;
    bool swap;
    KVXLayout layout;
    bool banners;
    bool onLeft;
    float top;
  };
  const KVXLayout phone = Layout(D::Phone, O::Landscape);
  const KVXLayout tablet = Layout(D::Tablet, O::Landscape);
  const KVXLayout tabletPortrait = Layout(D::Tablet, O::Portrait);
  const Case cases[] = {
      {"left-handed", KVXHandedness::Left, false, phone, false, true, 1.0f},
      {"right-handed", KVXHandedness::Right, false, phone, false, false, 1.0f},
      {"left-handed, swapped", KVXHandedness::Left, true, phone, false, false, 1.0f},
      {"right-handed, swapped", KVXHandedness::Right, true, phone, false, true, 1.0f},
      {"tablet landscape with banners, left", KVXHandedness::Left, false, tablet, true, true,
       0.85f},
      {"tablet landscape with banners, right", KVXHandedness::Right, false, tablet, true, false,
       0.85f},
      {"tablet landscape without banners", KVXHandedness::Right, false, tablet, false, false, 1.0f},
      {"tablet portrait with banners", KVXHandedness::Right, false, tabletPortrait, true, false,
       1.0f},
      {"phone landscape with banners", KVXHandedness::Left, false, phone, true, true, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A bar that accepts any device and orientation serves every case, so changing the current
    // layout never replaces the bar under test.
    BarOptions options{Layout(D::Any, O::Any)};
    options.vertical = true;
    ToolbarScene<ZVM::Shell::Manager_ZVM_Standard_UI> s({options});
    auto* bar = dynamic_cast<Elements_ZVM_Vertical_Toolbar*>(s.Shown());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVerticalToolbar());
    // Has to be set before the handedness is handled, since that is when the side is chosen.
    bar->swapToolbarPositionAndHandedness = c.swap;
    // All three settings get the same value, so the phone and tablet portrait cases run with their
    // own banners on and still expect a full-height bar.
    s.scene.ui->headerBannerAdConfig.showBannerForTabletLandscape = c.banners;
    s.scene.ui->headerBannerAdConfig.showBannerForTabletPortrait = c.banners;
    s.scene.ui->headerBannerAdConfig.showBannerForPhoneLandscape = c.banners;
    // Assigned directly, without a layout change, so it is the handedness call below that has to
    // pick up the new layout when it sets the top.
    KVX::KVXUIManager::currentLayout = c.layout;
    eng::LayoutRect* container = bar->toolbarContainerRect.Get();
    // Remembered because only the top edge may move for the banner; the bottom stays where the
    // template put it.
    const float bottom = container->AnchorMin().y;
    s.toolbar->HandleHandednessChanged(c.handedness);
    // One number serves pivot and both horizontal anchors: 0 is the left edge, 1 the right. With
    // pivot and anchors on the same edge, the inward offset is +40 on the left and -40 on the
    // right.
    const float side = c.onLeft ? 0.0f : 1.0f;
    EXPECT_EQ(container->Pivot(), eng::Vector2(side, 0.5f));
    EXPECT_FLOAT_EQ(container->AnchorMin().x, side);
    EXPECT_FLOAT_EQ(container->AnchorMax().x, side);
    EXPECT_FLOAT_EQ(container->AnchorMax().y, c.top);
    EXPECT_FLOAT_EQ(container->AnchorMin().y, bottom);
    EXPECT_FLOAT_EQ(container->AnchoredPosition().x, c.onLeft ? 40.0f : -40.0f);
    // The same handedness again keeps it there; the buttons are never mirrored.
    const std::vector<Placement> buttons = Placements(bar);
    s.toolbar->HandleHandednessChanged(c.handedness);
    // The sign has to follow from the side and not be flipped on each call; a second flip at the
    // right edge would give +40 and push the bar off the screen.
    EXPECT_FLOAT_EQ(container->AnchoredPosition().x, c.onLeft ? 40.0f : -40.0f);
    EXPECT_EQ(Placements(bar), buttons);
  }
}

TEST(ControllerZVMToolbarTest, MeasuresAndHitsComeFromTheDisplayedBar) {
  ToolbarScene<> s({BarOptions{}, BarOptions{Layout(D::Phone, O::Landscape)}});
  eng::LayoutRect* container = s.Shown()->toolbarContainerRect.Get();
  // Halving the horizontal scale separates the measured width from the rect's size: the toolbar
  // has to report size times scale.
  container->SetLocalScale({0.5f, 1.0f, 1.0f});
  EXPECT_FLOAT_EQ(s.toolbar->GetWidth(), container->Size().x * 0.5f);
  EXPECT_GT(s.toolbar->GetWidth(), 0.0f);
  // The bar's own height does not raise its top.
  EXPECT_FLOAT_EQ(s.Shown()->GetHeight(), 0.0f);
  EXPECT_FALSE(s.Shown()->IsVerticalToolbar());
  const auto corners = container->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  // The midpoint of two opposite corners lies within the container. The second point has the same
  // x but is 50 above the top edge, so only its height puts it outside.
  const eng::Vector2 inside((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
  const eng::Vector2 outside(inside.x, corners[2].y + 50.0f);
  const eng::Camera* camera = s.scene.ui->GetUiCamera();
  EXPECT_TRUE(s.toolbar->BlocksScreenPoint(inside, camera));
  EXPECT_FALSE(s.toolbar->BlocksScreenPoint(outside, camera));
  // Takes effect at once, with no slide and no frame in between, and covers every layout.
  s.toolbar->SetVisibility(false);
  for (Elements_ZVM_Toolbar* bar : s.Bars()) EXPECT_FALSE(s.ContainerActive(bar));
}

// Here the toolbar object itself is switched off, unlike a slide, which leaves the object on and
// deactivates the containers.
TEST(ControllerZVMToolbarTest, AsAPersistentViewTheToolbarHidesUnderAFullScreenCover) {
  ToolbarScene<> s;
  s.scene.ui->persistentViews.push_back(s.toolbar);
  auto* cover = s.scene.MakeView("Cover");
  cover->covering = true;
  s.scene.ui->ShowView(cover);
  s.scene.Settle();
  EXPECT_FALSE(s.toolbar->GetSceneObject()->ActiveSelf());
  ASSERT_TRUE(s.scene.ui->DismissView(cover));
  s.scene.Settle();
  EXPECT_TRUE(s.toolbar->GetSceneObject()->ActiveSelf());
}

TEST(ControllerZVMToolbarTest,
     AToolbarMadeFromItsTemplateKeepsItsEditorValuesAndStartsShownAndStill) {
  // Does without ToolbarScene, because the toolbar has to come from InstantiateMultiLayoutUI
  // instead of being assembled and initialised in place.
  view_test::Scene scene;
  eng::SceneObject* holder = eng::SceneObject::Create("ToolbarTemplates");
  holder->SetActive(false);
  eng::SceneObject* object = eng::SceneObject::Create("Toolbar", holder);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* templ = object->AddComponent<Controller_ZVM_Toolbar>();
  // All five numbers differ, so a value copied into the wrong field would show up.
  templ->portraitOffset = 90.0f;
  templ->landscapeOffset = 45.0f;
  templ->tabletPortraitOffset = 130.0f;
  templ->tabletLandscapeOffset = 70.0f;
  templ->androidSafeAreaBufferOffset = 12.0f;
  templ->fadeInAndOut = true;
  templ->layoutPrefabs.emplace_back(MakeBarTemplate(BarOptions{}));
  int toggles = 0;
  // Registered on the template before the copy is made. If listeners were copied along, triggering
  // the copy's event would raise the count.
  templ->onCrossPromoTrayToggled += rt::Delegate<void(bool)>([&toggles](bool) { ++toggles; });
  Controller_ZVM_Toolbar* toolbar = scene.ui->InstantiateMultiLayoutUI(templ);
  ASSERT_NE(toolbar, nullptr);
  ASSERT_NE(toolbar, templ);
  EXPECT_FLOAT_EQ(toolbar->portraitOffset, 90.0f);
  EXPECT_FLOAT_EQ(toolbar->landscapeOffset, 45.0f);
  EXPECT_FLOAT_EQ(toolbar->tabletPortraitOffset, 130.0f);
  EXPECT_FLOAT_EQ(toolbar->tabletLandscapeOffset, 70.0f);
  EXPECT_FLOAT_EQ(toolbar->androidSafeAreaBufferOffset, 12.0f);
  EXPECT_TRUE(toolbar->fadeInAndOut);
  EXPECT_TRUE(toolbar->IsToolbarShowing());
  EXPECT_EQ(toolbar->toggleAnimation(), nullptr);
  // The top comes from the copied portrait offset, so the copy works with its values and does not
  // merely hold them.
  EXPECT_FLOAT_EQ(toolbar->GetTopPosition(), 90.0f);
  ASSERT_NE(toolbar->currentlyDisplayedElement(), nullptr);
  EXPECT_TRUE(
      toolbar->currentlyDisplayedElement()->GetSceneObject()->IsChildOf(toolbar->GetSceneObject()));
  // The copy's event has listeners of its own only.
  toolbar->onCrossPromoTrayToggled.Trigger(true);
  EXPECT_EQ(toggles, 0);
}

// The events hub with its playfield button on one layout; the button shows whenever asked.
class ShowingHub : public ZVM::Events::Manager_ZVM_Events_Hub {
 public:
  // Takes the hub's own conditions out of play, so whether the button shows depends only on
  // somebody asking for it.
  bool ShouldShowPlayfieldButton() override { return true; }
};

// Runs its action when its object is switched on.
class OnEnabled : public eng::Cloneable<OnEnabled, eng::Behaviour> {
 public:
  void OnEnable() override {
    // Runs a local copy, so the callable stays alive even if the action destroys this component.
    // The test also covers the time before an action is set, when the component may already be
    // enabled.
    if (const auto run = action) run();
  }
  std::function<void()> action;
};

// A hub and its button with one layout whose root can be switched on and off. Both are made
// without a parent, outside the toolbar's canvas, so this struct has to destroy them itself.
struct PlayfieldButtonScene {
  PlayfieldButtonScene() {
    hub = eng::SceneObject::Create("Hub")->AddComponent<ShowingHub>();
    button = eng::SceneObject::Create("Button")
                 ->AddComponent<ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button>();
    eng::SceneObject* holder = eng::SceneObject::Create("Layouts", button->GetSceneObject());
    holder->SetActive(false);
    eng::SceneObject* layoutObject = eng::SceneObject::Create("ButtonLayout", holder);
    layoutObject->AddComponent<eng::LayoutRect>();
    auto* layout =
        layoutObject->AddComponent<ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button>();
    layout->buttonRoot =
        eng::SceneObject::Create("Root", layoutObject)->AddComponent<eng::LayoutRect>();
    button->layoutPrefabs.emplace_back(layout);
    button->Init(KVX::KVXUIManager::currentLayout, KVX::KVXLayout());
    // The link through which the hub reaches the button; it is made once the button has its
    // layout.
    hub->eventsPlayfieldButton = button;
  }
  ~PlayfieldButtonScene() {
    // The pointers are tested first because a test may already have destroyed the hub.
    if (hub) eng::DestroyImmediate(hub->GetSceneObject());
    if (button) eng::DestroyImmediate(button->GetSceneObject());
  }
  // The root of the instanced copy, not of the template, since the copy is the one that gets
  // shown.
  eng::SceneObject* Root() const {
    return button->GetInstancedLayouts().front()->buttonRoot->GetSceneObject();
  }
  eng::ObjPtr<ShowingHub> hub;
  eng::ObjPtr<ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button> button;
};

TEST(ControllerZVMToolbarTest, EachSlideShowsTheEventsHubsPlayfieldButtonAgain) {
  ToolbarScene<> s;
  PlayfieldButtonScene events;
  // The first pass hides the bar and the second shows it, so both directions are covered. No frame
  // runs in between: the second toggle interrupts the first, and the button must come on within
  // each call.
  for (int slide = 0; slide < 2; ++slide) {
    SCOPED_TRACE(slide);
    events.Root()->SetActive(false);
    s.toolbar->ToggleToolbar();
    EXPECT_TRUE(events.Root()->ActiveSelf());
  }
  // Without the events feature the button is left as it is.
  eng::DestroyImmediate(events.hub->GetSceneObject());
  // The button outlives the hub here, so the toggle has to cope with no hub being there and leave
  // the root off.
  events.Root()->SetActive(false);
  s.toolbar->ToggleToolbar();
  EXPECT_FALSE(events.Root()->ActiveSelf());
}

// Owners destroyed from inside the toolbar's own call-outs: the toolbar stops where it is.
TEST(ControllerZVMToolbarTest, ACallbackMayDestroyTheToolbar) {
  const char* const moments[] = {"slide completion", "interrupted completion", "playfield button",
                                 "ended by request", "button press"};
  for (const char* moment : moments) {
    SCOPED_TRACE(moment);
    ToolbarScene<> s({BarOptions{}, BarOptions{Layout(D::Phone, O::Landscape)}});
    const std::string what = moment;
    // Tells afterwards whether the toolbar still lives; s.toolbar is a plain pointer and goes
    // stale once the toolbar is destroyed.
    const eng::ObjPtr<Controller_ZVM_Toolbar> toolbar(s.toolbar);
    // May run only once per pass, because it goes through s.toolbar. A toolbar that ran the
    // completion again after its own destruction would make this read a stale pointer.
    auto destroy = [&s] { eng::DestroyImmediate(s.toolbar->GetSceneObject()); };
    // The playfield button's root, shown again by the slide, takes the toolbar away as it comes on.
    std::unique_ptr<PlayfieldButtonScene> events;
    if (what == "playfield button") {
      events = std::make_unique<PlayfieldButtonScene>();
      // The root must be off before the component is added and given its action, so that the
      // action first runs when the slide switches the root on.
      events->Root()->SetActive(false);
      events->Root()->AddComponent<OnEnabled>()->action = destroy;
    }
    if (what == "button press") {
      s.toolbar->SetButtonCallback(Slot::Center, destroy);
      s.Shown()->GetButton(Slot::Center)->Press();
    } else {
      // In the playfield button case the toolbar is destroyed inside this very call, and the
      // completion passed here must then be dropped.
      s.toolbar->ToggleToolbar(destroy);
    }
    // The second toggle ends the first slide, whose completion destroys the toolbar while that
    // second toggle is still running.
    if (what == "interrupted completion" && toolbar) s.toolbar->ToggleToolbar();
    if (what == "ended by request" && toolbar) {
      // The answer must be true even if the completion destroyed the toolbar along the way.
      EXPECT_TRUE(s.toolbar->EndCurrentToggleAnimationTween(true));
    }
    // Lets an uninterrupted slide reach its completion at 0.25 s, and in the other cases gives any
    // tween left behind time to touch the destroyed toolbar.
    s.Run(0.4f);
    EXPECT_FALSE(toolbar.IsAlive());
  }
  // A toolbar destroyed during its slide drops the completion.
  ToolbarScene<> s;
  int completions = 0;
  s.toolbar->ToggleToolbar([&] { ++completions; });
  // Stops part-way through the slide. The later 0.3 s pass its planned end, where a completion
  // that had survived would be counted.
  s.Run(0.1f);
  eng::DestroyImmediate(s.toolbar->GetSceneObject());
  s.Run(0.3f);
  EXPECT_EQ(completions, 0);
}

}  // namespace controller_zvm_toolbar_test
