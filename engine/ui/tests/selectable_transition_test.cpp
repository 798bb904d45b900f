/*
 * Checks two contracts of the UI controls by calling them directly, with no canvas or event
 * system. A button subclass records the state transitions it receives together with the image's
 * tint at that moment, which shows both their number and their order relative to the tint. The
 * second test follows a shared material through setting, copying and clearing on an image.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "testing/frame_driver.h"

namespace {

// A button that records every state it was asked to show, after the tint did its part.
class RecordingButton : public eng::Cloneable<RecordingButton, eng::Button> {
 public:
  std::vector<eng::SelectionState> shown;
  std::vector<eng::Color> tintAtCall;

 protected:
  // Runs the base transition first, so the tint read afterwards is the one this state applied.
  // Reading it before the call would record the previous state's colour.
  void DoStateTransition(eng::SelectionState state, bool instant) override {
    eng::Button::DoStateTransition(state, instant);
    shown.push_back(state);
    if (TargetGraphic() != nullptr) tintAtCall.push_back(TargetGraphic()->TintColor());
  }
};

TEST(SelectableTransitionTest, DerivedControlsSeeEachStateChangeOnceAfterTheTint) {
  testing_support::FrameDriver driver;
  eng::SceneObject* object = eng::SceneObject::Create("Button");
  auto* image = object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<RecordingButton>();
  eng::ColorBlock colors;
  colors.pressedColor = eng::Color(1, 0, 0, 1);
  // With no fade the pressed colour is there at once. A fade would leave an in-between tint at the
  // moment of recording.
  colors.fadeDuration = 0.0f;
  button->SetColors(colors);
  button->SetTargetGraphic(image);
  // Drops whatever the setup above caused to be recorded, so the lists start with the first
  // pointer event.
  button->shown.clear();
  button->tintAtCall.clear();

  eng::PointerEventData data;
  button->OnPointerDown(data);
  button->OnPointerDown(data);  // no change: no second call
  button->OnPointerUp(data);
  // No enter event was sent, yet the release shows Highlighted. Only the exit brings the button to
  // Normal.
  button->OnPointerExit(data);
  button->SetInteractable(false);
  using S = eng::SelectionState;
  EXPECT_EQ(button->shown, (std::vector<S>{S::Pressed, S::Highlighted, S::Normal, S::Disabled}));
  ASSERT_FALSE(button->tintAtCall.empty());
  EXPECT_EQ(button->tintAtCall.front(), eng::Color(1, 0, 0, 1));  // the tint was applied first
}

TEST(SelectableTransitionTest, GraphicsCarryAMaterialThatCopiesShare) {
  testing_support::FrameDriver driver;
  eng::SceneObject* object = eng::SceneObject::Create("Picture");
  auto* image = object->AddComponent<eng::Image>();
  EXPECT_EQ(image->GetMaterial(), nullptr);  // the default UI material
  auto flash = std::make_shared<eng::Material>("Flash");
  image->SetMaterial(flash);
  EXPECT_EQ(image->GetMaterial(), flash);
  // The copy holds the same material object, as the pointer comparison shows. Clearing the
  // original afterwards changes only the original's own reference.
  auto* copy = eng::InstantiateComponent(image);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetMaterial(), flash);
  image->SetMaterial(nullptr);
  EXPECT_EQ(image->GetMaterial(), nullptr);
  EXPECT_EQ(copy->GetMaterial(), flash);
}

}  // namespace
