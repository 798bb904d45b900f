// The ratio image, the fit frame and lifting an element above an overlay.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/resolution_manager.h"
#include "testing/frame_driver.h"
#include "ui/kit/windows/ratio_ui_image.h"
#include "ui/kit/windows/transform_ui_activate.h"
#include "ui/kit/windows/transform_ui_fit_rect.h"

namespace layout_widgets_test {

using Corvel::UI::Ratio_UI_Image;
using Corvel::UI::Transform_UI_Activate;
using Corvel::UI::Transform_UI_Fit_Rect;

// Fixture with one canvas over a screen of 1000 by 2000, sized by hand so the tests can use its
// rectangle without running a frame first.
class LayoutWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    eng::Screen::SetSize(1000, 2000);
    auto* object = eng::SceneObject::Create("Canvas");
    object->AddComponent<eng::LayoutRect>();
    canvas_ = object->AddComponent<eng::Canvas>();
    canvas_->UpdatePlacement();
  }
  // Anchors on one point make the size delta equal the size, and the centred anchor and pivot
  // measure the position from the parent's centre.
  eng::LayoutRect* Rect(eng::SceneObject* parent, const std::string& name, eng::Vector2 position,
                        eng::Vector2 size) {
    auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
    rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rect;
  }

  testing_support::FrameDriver frames_;
  eng::Canvas* canvas_ = nullptr;
};

// The ratios apply to the canvas: 0.5 × 1000 = 500 across and 0.25 × 2000 = 500 down. Width leaves
// the height of 40 alone, and MAX gives the same result.
TEST_F(LayoutWidgetsTest, ARatioImageSizesFromItsRootCanvas) {
  RenderManager::Runtime::Render::Common::ResolutionManager::InitializeOnLoad();
  struct Case {
    Ratio_UI_Image::eRatio type;
    eng::Vector2 size;
  };
  const Case cases[] = {
      {Ratio_UI_Image::eRatio::Width, {500, 40}},
      {Ratio_UI_Image::eRatio::Height, {500, 500}},
      {Ratio_UI_Image::eRatio::MAX, {500, 40}},  // as Width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    eng::LayoutRect* rect = Rect(canvas_->GetSceneObject(), "Image", {0, 0}, {100, 40});
    // Kept inactive until the ratios are set, because the image sizes itself on activation and
    // would otherwise do so with its default values.
    rect->GetSceneObject()->SetActive(false);
    auto* image = rect->GetSceneObject()->AddComponent<Ratio_UI_Image>();
    image->ratioType = c.type;
    image->widthRatio = 0.5f;
    image->heightRatio = 0.25f;
    rect->GetSceneObject()->SetActive(true);  // applies at once
    EXPECT_EQ(rect->Size(), c.size);
  }
}

TEST_F(LayoutWidgetsTest, ARatioImageWithoutTheResolutionManagerStaysAsItIs) {
  eng::LayoutRect* rect = Rect(canvas_->GetSceneObject(), "Image", {0, 0}, {100, 40});
  auto* image = rect->GetSceneObject()->AddComponent<Ratio_UI_Image>();
  image->widthRatio = 0.5f;
  EXPECT_EQ(rect->Size(), eng::Vector2(100, 40));
}

// The sides are padded by 10 and 30, so the frame is 200 + 10 + 30 = 240 wide. Its centre moves
// towards the larger side by (30 - 10) / 2 = 10, while y stays with the target.
TEST_F(LayoutWidgetsTest, AFitFrameWrapsItsTargetWithThePadding) {
  eng::LayoutRect* target = Rect(canvas_->GetSceneObject(), "Target", {-100, 50}, {200, 80});
  eng::LayoutRect* frame_rect =
      eng::SceneObject::Create("Frame", canvas_->GetSceneObject())->AddComponent<eng::LayoutRect>();
  auto* frame = frame_rect->GetSceneObject()->AddComponent<Transform_UI_Fit_Rect>();
  frame->_padding = {10, 30, 5, 5};
  frame->_direction = Transform_UI_Fit_Rect::Horizontal;
  frame->SetTarget(target);
  // The frame is measured after a tick, once it has had a frame to follow the target set above.
  frames_.Tick();
  EXPECT_FLOAT_EQ(frame_rect->Size().x, 240.0f);
  EXPECT_FLOAT_EQ(frame_rect->Position().x, target->Position().x + 10.0f);
  EXPECT_FLOAT_EQ(frame_rect->Position().y, target->Position().y);
}

// Lifting moves the element to another parent, and releasing must undo all of that. The uneven
// anchors and the scale are there so that a reset to defaults would be noticed.
TEST_F(LayoutWidgetsTest, AnElementIsLiftedLastUnderTheRootAndPutBackExactly) {
  eng::SceneObject* list =
      Rect(canvas_->GetSceneObject(), "List", {0, -300}, {600, 600})->GetSceneObject();
  Rect(list, "Before", {0, 0}, {10, 10});
  eng::LayoutRect* element = Rect(list, "Element", {20, 40}, {120, 60});
  element->SetAnchorMin({0.2f, 0.3f});
  element->SetAnchorMax({0.4f, 0.5f});
  element->SetLocalScale({1.5f, 1.5f, 1});
  // With a sibling on either side, the element's index is 1. Putting it back at the end of the
  // list would give 2 and fail.
  Rect(list, "After", {0, 0}, {10, 10});
  eng::SceneObject* overlay =
      Rect(canvas_->GetSceneObject(), "Overlay", {0, 0}, {1000, 2000})->GetSceneObject();
  Rect(overlay, "Dim", {0, 0}, {1000, 2000});
  Rect(overlay, "Text", {0, 0}, {10, 10});

  const eng::Vector3 on_screen = element->Position();
  const eng::Vector2 anchored = element->AnchoredPosition();
  const eng::Vector2 size_delta = element->SizeDelta();
  int clicks = 0;
  auto* button = element->GetSceneObject()->AddComponent<eng::Button>();
  // Held in one delegate object because it has to be recognised later, both to avoid adding it
  // twice and to take it off again.
  rt::Delegate<void()> tap([&clicks] { ++clicks; });
  button->OnClick().AddListener(tap);  // already there: it stays once
  // An index of -1 means last: the overlay already has Dim and Text, so the element lands at 2.
  // Its position on screen must not change, although its parent does.
  auto info = Transform_UI_Activate::ActivateTransform(element, overlay->GetTransform(), -1, tap);
  EXPECT_EQ(element->Parent(), overlay->GetTransform());
  EXPECT_EQ(element->SiblingIndex(), 2);
  EXPECT_EQ(element->Position(), on_screen);
  button->Press();
  EXPECT_EQ(clicks, 1);

  // Takes the action off the button too, even though the test had added it before the lift, so the
  // next press leaves the count at 1.
  Transform_UI_Activate::ReleaseActivate(info);
  EXPECT_EQ(element->Parent(), list->GetTransform());
  EXPECT_EQ(element->SiblingIndex(), 1);
  EXPECT_EQ(element->AnchorMin(), eng::Vector2(0.2f, 0.3f));
  EXPECT_EQ(element->AnchorMax(), eng::Vector2(0.4f, 0.5f));
  EXPECT_EQ(element->AnchoredPosition(), anchored);
  EXPECT_EQ(element->SizeDelta(), size_delta);
  EXPECT_EQ(element->LocalScale(), eng::Vector3(1.5f, 1.5f, 1));
  button->Press();
  EXPECT_EQ(clicks, 1);  // the action is off the button

  eng::ObjPtr<eng::LayoutRect> gone(element);
  // Called without an action this time, and with index 0, which puts the element before the
  // overlay's own children.
  auto again = Transform_UI_Activate::ActivateTransform(element, overlay->GetTransform(), 0);
  EXPECT_EQ(element->SiblingIndex(), 0);
  // Destroyed while still lifted, so the saved info now refers to a dead element. Releasing it
  // must do nothing, which leaves the list with just Before and After.
  eng::DestroyImmediate(element->GetSceneObject());
  Transform_UI_Activate::ReleaseActivate(again);  // ignored
  EXPECT_FALSE(gone.IsAlive());
  EXPECT_EQ(list->GetTransform()->ChildCount(), 2);
}

}  // namespace layout_widgets_test
