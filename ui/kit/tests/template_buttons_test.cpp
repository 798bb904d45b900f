// The templates' bound buttons: a press runs the owner's handler, a handler that destroys the
// window holding the button (its own press) leaves nothing behind that runs on, and a press after
// the owner has gone does nothing.
#include "ui/kit/template_buttons.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"

namespace {

class Owner : public eng::Cloneable<Owner, eng::Behaviour> {
 public:
  int presses = 0;
  void Press() { ++presses; }
  void Close() {
    ++presses;
    eng::DestroyImmediate(GetSceneObject());
  }
};

class TemplateButtonsTest : public ::testing::Test {
 protected:
  TemplateButtonsTest() { eng::Engine::ResetWorld(); }
};

TEST_F(TemplateButtonsTest, APressRunsTheOwnersHandlerAndACaptionShows) {
  eng::SceneObject* root = eng::SceneObject::Create("Popup");
  auto* owner = root->AddComponent<Owner>();
  eng::Button* button = Corvel::UI::Templates::CaptionedButton(
      root, "Button_Ok", {0, 0}, {200, 100}, "OK", owner, &Owner::Press);
  button->OnClick().Invoke();
  button->OnClick().Invoke();
  EXPECT_EQ(owner->presses, 2);
  EXPECT_EQ(button->GetSceneObject()->FindChild("Text")->GetComponent<eng::Label>()->Text(), "OK");
  eng::DestroyImmediate(root);
}

TEST_F(TemplateButtonsTest, AHandlerThatDestroysTheWindowOfItsOwnButtonEndsThePressCleanly) {
  eng::SceneObject* root = eng::SceneObject::Create("Popup");
  auto* owner = root->AddComponent<Owner>();
  eng::Button* button = Corvel::UI::Templates::BoundButton(root, "Button_Close", {0, 0}, {100, 100},
                                                           owner, &Owner::Close);
  const eng::ObjPtr<eng::SceneObject> held(root);
  button->OnClick().Invoke();  // destroys the button's own window while its press runs
  EXPECT_FALSE(held) << "the window is gone";
}

TEST_F(TemplateButtonsTest, APressAfterTheOwnerHasGoneDoesNothing) {
  eng::SceneObject* root = eng::SceneObject::Create("Popup");
  auto* owner = root->AddComponent<Owner>();
  eng::Button* button = Corvel::UI::Templates::BoundButton(root, "Button_Ok", {0, 0}, {100, 100},
                                                           owner, &Owner::Press);
  eng::DestroyImmediate(owner);
  button->OnClick().Invoke();
  EXPECT_EQ(root->GetComponent<Owner>(), nullptr);
  eng::DestroyImmediate(root);
}

}  // namespace
