/*
 * Drives the button widgets by calling their pointer handlers directly and records what their
 * listeners receive. Time passes only through the test scene's Advance(), so a hold is Down,
 * Advance, then Up and Click, in that order. HeldButton wraps this for the long-press kinds and
 * keeps the events in the order they fire. Other tests cover press and release pairs, state
 * colours, the disabled look and its restore, and a graphic that takes hits without drawing.
 */
#include "framework/ui/widgets/kvx_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/widgets/kvx_button_visual_disable.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace {

using widget_test::Scene;

// A held button, pressed at frame 0 and released after the given time (up, then the click
// the event system sends for a release over the button).
template <class ButtonType>
struct HeldButton {
  explicit HeldButton(Scene& scene) : scene(scene) {
    eng::SceneObject* object = eng::SceneObject::Create("Play", scene.canvas);
    object->AddComponent<eng::LayoutRect>();
    object->AddComponent<eng::Image>();
    button = object->AddComponent<ButtonType>();
    // Both listeners capture this, so a HeldButton must stay where it was built and outlive the
    // events its button sends.
    button->onLongPress.AddListener(rt::Delegate<void()>([this] { events.push_back("long"); }));
    button->OnClick().AddListener(rt::Delegate<void()>([this] { events.push_back("click"); }));
  }
  void Down() { button->OnPointerDown(data); }
  void Up() { button->OnPointerUp(data); }
  void Click() { button->OnPointerClick(data); }
  void Exit(eng::Vector2 delta) {
    data.delta = delta;
    button->OnPointerExit(data);
  }

  Scene& scene;
  ButtonType* button = nullptr;
  eng::PointerEventData data;
  std::vector<std::string> events;
};

TEST(KVXLongPressButtonTest, HoldTimesGiveTheLongPressTheClickOrBoth) {
  struct Case {
    float holdSeconds;
    std::vector<std::string> events;
  };
  // The long press fires at 0.75 s and the lockout runs 0.1 s from there. 0.8125 is 0.0625 s into
  // it, so the click is swallowed; 0.90625 is 0.15625 s after the long press, so the click comes
  // through. These times are exact in a float, so their own rounding cannot tip a case over.
  const std::vector<Case> cases = {
      {0.5f, {"click"}},              // released before the long press
      {0.75f, {"long"}},              // released at the long press: inside the lockout
      {0.8125f, {"long"}},            // still inside the 0.1 s lockout
      {0.90625f, {"long", "click"}},  // past the lockout: the click follows
  };
  for (const Case& c : cases) {
    // Kind 0 is the plain button and kind 1 the TMP one; both must give the same events. A new
    // scene for each run leaves no timer from the run before.
    for (int kind = 0; kind < 2; ++kind) {
      Scene scene;
      std::vector<std::string> events;
      if (kind == 0) {
        HeldButton<KVX::KVXLongPressButton> held(scene);
        held.Down();
        scene.Advance(c.holdSeconds);
        held.Up();
        held.Click();
        events = held.events;
      } else {
        HeldButton<KVX::KVXLongPressTMPButton> held(scene);
        held.Down();
        scene.Advance(c.holdSeconds);
        held.Up();
        held.Click();
        events = held.events;
      }
      EXPECT_EQ(events, c.events) << "hold " << c.holdSeconds << " kind " << kind;
    }
  }
}

TEST(KVXLongPressButtonTest, APressDuringTheLockoutIsIgnoredAndTheLongPressDoesNotRepeat) {
  Scene scene;
  HeldButton<KVX::KVXLongPressButton> held(scene);
  held.Down();
  scene.Advance(0.75f);
  ASSERT_EQ(held.events, std::vector<std::string>{"long"});
  held.Up();
  held.Down();  // within 0.1 s of the long press: ignored, no pressed look, no new timer
  EXPECT_FALSE(held.button->IsPressed());
  // Two seconds would be enough for a second long press if the ignored Down had started a timer,
  // so the exact event list below also proves that it did not.
  scene.Advance(2.0f);
  held.Up();
  held.Click();  // the lockout has passed: a click is a click again
  EXPECT_EQ(held.events, (std::vector<std::string>{"long", "click"}));
}

TEST(KVXLongPressButtonTest, ExitsCancelByButtonKindAndPointerMovement) {
  struct Case {
    bool tmp;
    eng::Vector2 delta;
    bool longPress;
  };
  // The plain button gives up the long press on an exit with or without movement. The TMP button
  // keeps it while the pointer stands still, and a delta of 1e-7 still counts as that, while (0,
  // 3) cancels.
  for (const Case& c :
       {Case{false, {0, 0}, false}, Case{false, {12, 0}, false}, Case{true, {0, 0}, true},
        Case{true, {0, 3}, false}, Case{true, {1e-7f, 0}, true}}) {
    Scene scene;
    std::vector<std::string> events;
    if (c.tmp) {
      HeldButton<KVX::KVXLongPressTMPButton> held(scene);
      held.Down();
      scene.Advance(0.25f);
      // The exit comes at 0.25 s, before the long press is due at 0.75 s. The further second goes
      // well past that, so a press that was not cancelled has time to fire.
      held.Exit(c.delta);
      scene.Advance(1.0f);
      events = held.events;
    } else {
      HeldButton<KVX::KVXLongPressButton> held(scene);
      held.Down();
      scene.Advance(0.25f);
      held.Exit(c.delta);
      scene.Advance(1.0f);
      events = held.events;
    }
    EXPECT_EQ(!events.empty(), c.longPress)
        << "tmp " << c.tmp << " delta " << c.delta.x << "," << c.delta.y;
  }
}

// A long-press listener that destroys the button it listens to, at once: the lockout timer
// and the rest of the release must not touch the freed button.
TEST(KVXLongPressButtonTest, AListenerMayDestroyTheButtonInsideTheLongPressOrTheClick) {
  for (int where = 0; where < 2; ++where) {
    Scene scene;
    HeldButton<KVX::KVXLongPressTMPButton> held(scene);
    // The tracked pointer turns false once the object is destroyed. held.button does not, so it is
    // not used after the destroying listener has run.
    eng::ObjPtr<eng::SceneObject> object(held.button->GetSceneObject());
    if (where == 0) {
      held.button->onLongPress.AddListener(
          rt::Delegate<void()>([&] { eng::DestroyImmediate(object.Get()); }));
      held.Down();
      // One second covers the long press at 0.75 s and the end of the lockout at 0.85 s, so a
      // timer that outlived the button would run here.
      scene.Advance(1.0f);
    } else {
      held.button->OnClick().AddListener(
          rt::Delegate<void()>([&] { eng::DestroyImmediate(object.Get()); }));
      held.Down();
      held.Up();
      held.Click();
      scene.Advance(1.0f);
    }
    EXPECT_FALSE(object) << where;
  }
}

TEST(KVXPressReleaseTMPButtonTest, EachPressGivesOneRelease) {
  struct Case {
    std::string sequence;  // d = down, u = up, x = exit
    int presses;
    int releases;
  };
  // Once a press has been released, a further up or exit must do nothing: "duxux" has one down,
  // and the four steps after it share a single release.
  const std::vector<Case> cases = {
      {"dux", 1, 1},  // a tap: up, then the exit a touch screen sends
      {"dxu", 1, 1},  // dragged off, then lifted
      {"ux", 0, 0},   // no press: nothing to release
      {"dudu", 2, 2}, {"duxux", 1, 1},
  };
  for (const Case& c : cases) {
    Scene scene;
    eng::SceneObject* object = eng::SceneObject::Create("Boost", scene.canvas);
    object->AddComponent<eng::Image>();
    auto* button = object->AddComponent<KVX::KVXPressReleaseTMPButton>();
    int presses = 0;
    int releases = 0;
    button->onPress.AddListener(rt::Delegate<void()>([&] { ++presses; }));
    button->onRelease.AddListener(rt::Delegate<void()>([&] { ++releases; }));
    eng::PointerEventData data;
    for (char step : c.sequence) {
      if (step == 'd') button->OnPointerDown(data);
      if (step == 'u') button->OnPointerUp(data);
      if (step == 'x') button->OnPointerExit(data);
    }
    EXPECT_EQ(presses, c.presses) << c.sequence;
    EXPECT_EQ(releases, c.releases) << c.sequence;
    EXPECT_FALSE(button->isPressed()) << c.sequence;
  }
}

TEST(KVXPressReleaseTMPButtonTest, AReleaseListenerMayDestroyTheButton) {
  Scene scene;
  eng::SceneObject* object = eng::SceneObject::Create("Boost", scene.canvas);
  auto* button = object->AddComponent<KVX::KVXPressReleaseTMPButton>();
  eng::ObjPtr<eng::SceneObject> alive(object);
  int releases = 0;
  button->onRelease.AddListener(rt::Delegate<void()>([&] {
    // Counts first: destroying the button may free this listener along with its captures, so
    // nothing captured is read after that.
    ++releases;
    eng::DestroyImmediate(alive.Get());
  }));
  eng::PointerEventData data;
  button->OnPointerDown(data);
  button->OnPointerUp(data);
  EXPECT_FALSE(alive);
  EXPECT_EQ(releases, 1);
}

TEST(KVXTMPButtonTest, ExtraTargetsFollowTheStateUnlessTheirObjectIsInactive) {
  Scene scene;
  eng::SceneObject* object = eng::SceneObject::Create("Buy", scene.canvas);
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<KVX::KVXTMPButton>();
  auto* icon = eng::SceneObject::Create("Icon", object)->AddComponent<eng::Image>();
  eng::SceneObject* hiddenObject = eng::SceneObject::Create("Hidden", object);
  auto* hidden = hiddenObject->AddComponent<eng::Image>();
  hiddenObject->SetActive(false);
  eng::ColorBlock colors;
  colors.pressedColor = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
  colors.colorMultiplier = 2.0f;
  // With no fade the tint is there at once, so the checks need no Advance().
  colors.fadeDuration = 0.0f;
  // One target is active, one sits on an inactive object and one is null; the null entry must
  // simply be passed over.
  button->additionalTransitionTargets = {{icon, colors}, {hidden, colors}, {nullptr, colors}};
  eng::PointerEventData data;
  button->OnPointerDown(data);
  // 0.5 x 2 gives 1 in each colour channel and alpha 1 x 2 gives 2, so the product is not clamped
  // to 1.
  EXPECT_EQ(icon->TintColor(),
            eng::Color(1.0f, 1.0f, 1.0f, 2.0f));  // pressed × multiplier, alpha too
  EXPECT_EQ(hidden->TintColor(), eng::Color::White());
  button->OnPointerUp(data);
  button->OnPointerExit(data);
  EXPECT_EQ(icon->TintColor(), eng::Color::White() * 2.0f);  // normal × multiplier

  struct Case {
    int state;
    eng::Color expected;
  };
  // Each state gets its own red value, so returning another state's colour shows up. State 9
  // matches none of them and must give black.
  eng::ColorBlock block;
  block.normalColor = eng::Color(0.1f, 0, 0, 1);
  block.highlightedColor = eng::Color(0.2f, 0, 0, 1);
  block.pressedColor = eng::Color(0.3f, 0, 0, 1);
  block.selectedColor = eng::Color(0.4f, 0, 0, 1);
  block.disabledColor = eng::Color(0.5f, 0, 0, 1);
  for (const Case& c :
       {Case{0, block.normalColor}, Case{1, block.highlightedColor}, Case{2, block.pressedColor},
        Case{3, block.selectedColor}, Case{4, block.disabledColor}, Case{9, eng::Color::Black()}}) {
    EXPECT_EQ(KVX::KVXTMPButton::ColorForState(block, static_cast<eng::SelectionState>(c.state)),
              c.expected)
        << c.state;
  }
}

TEST(KVXButtonVisualDisableTest, DisablingTwiceSavesOnceAndEnablingRestores) {
  Scene scene;
  eng::SceneObject* object = eng::SceneObject::Create("Claim", scene.canvas);
  auto* button = object->AddComponent<KVX::KVXButton>();
  eng::ColorBlock colors;
  colors.normalColor = eng::Color(0.9f, 0.1f, 0.1f, 1);
  colors.highlightedColor = eng::Color(0.8f, 0.2f, 0.2f, 1);
  colors.pressedColor = eng::Color(0.7f, 0.3f, 0.3f, 1);
  colors.selectedColor = eng::Color(0.6f, 0.4f, 0.4f, 1);
  colors.disabledColor = eng::Color(0.3f, 0.3f, 0.3f, 0.5f);
  colors.colorMultiplier = 1.5f;
  button->SetColors(colors);
  auto* disable = object->AddComponent<KVX::KVXButtonVisualDisable>();
  disable->SetTargetButton(button);

  disable->VisuallyDisableButton();
  disable->VisuallyDisableButton();  // must not save the grey colours over the real ones
  EXPECT_TRUE(disable->showDisabled());
  // Only the look changes: the button stays interactable while its other state colours are
  // overwritten with the disabled one.
  EXPECT_TRUE(button->Interactable());
  for (const eng::Color& c : {button->Colors().normalColor, button->Colors().highlightedColor,
                              button->Colors().pressedColor, button->Colors().selectedColor}) {
    EXPECT_EQ(c, colors.disabledColor);
  }
  // SetShowDisabled(false) must restore the saved colours. Had the second disable saved again,
  // normalColor would come back as (0.3, 0.3, 0.3, 0.5) instead of (0.9, 0.1, 0.1, 1).
  disable->SetShowDisabled(false);
  EXPECT_FALSE(disable->showDisabled());
  EXPECT_EQ(button->Colors().normalColor, colors.normalColor);
  EXPECT_EQ(button->Colors().highlightedColor, colors.highlightedColor);
  EXPECT_EQ(button->Colors().pressedColor, colors.pressedColor);
  EXPECT_EQ(button->Colors().selectedColor, colors.selectedColor);
  EXPECT_EQ(button->Colors().colorMultiplier, 1.5f);
  disable->VisuallyEnableButton();  // not shown disabled: nothing to restore
  EXPECT_EQ(button->Colors().normalColor, colors.normalColor);

  // Without a button nothing happens.
  auto* orphan = eng::SceneObject::Create("Orphan")->AddComponent<KVX::KVXButtonVisualDisable>();
  // No target was set and the object carries no button, so the request is dropped and the flag
  // stays false.
  orphan->SetShowDisabled(true);
  EXPECT_FALSE(orphan->showDisabled());
}

TEST(KVXStateColorsTest, TheAssetGivesThreeColoursAndTheEngineDefaultsTheRest) {
  KVX::KVXStateColors asset;
  asset.normalColor = eng::Color(1, 0, 0, 1);
  asset.highlightedColor = eng::Color(0, 1, 0, 1);
  asset.disabledColor = eng::Color(0, 0, 1, 1);
  // The asset converts implicitly to a ColorBlock. Comparing the rest with a default block keeps
  // the engine's own values out of the test.
  const eng::ColorBlock block = asset;
  const eng::ColorBlock defaults;
  EXPECT_EQ(block.normalColor, asset.normalColor);
  EXPECT_EQ(block.highlightedColor, asset.highlightedColor);
  EXPECT_EQ(block.disabledColor, asset.disabledColor);
  EXPECT_EQ(block.pressedColor, defaults.pressedColor);
  EXPECT_EQ(block.selectedColor, defaults.selectedColor);
  EXPECT_EQ(block.colorMultiplier, defaults.colorMultiplier);
  EXPECT_EQ(block.fadeDuration, defaults.fadeDuration);
}

}  // namespace

namespace {

TEST(KVXNonDrawableGraphicTest, ItDrawsNothingButStillTakesPointerHitsInItsRectangle) {
  auto* object = eng::SceneObject::Create("Blocker");
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({200.0f, 100.0f});
  auto* blocker = object->AddComponent<KVX::KVXNonDrawableGraphic>();
  // Without vertices nothing is drawn, so the hit test has to work from the rectangle, here 200 x
  // 100.
  EXPECT_EQ(blocker->BuildMesh().VertexCount(), 0);
  EXPECT_TRUE(blocker->RaycastTarget());
  EXPECT_TRUE(blocker->IsRaycastLocationValid({10.0f, 10.0f}));
  eng::DestroyImmediate(object);
}

}  // namespace
