// The sprite stretch on a real reference rectangle and resolution manager, and the animated
// toggle on a real animator.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/resolution_manager.h"
#include "testing/frame_driver.h"
#include "ui/kit/widgets/stretch_ui_sprite.h"
#include "ui/kit/widgets/toggle_ui_animated.h"

namespace stretch_ui_sprite_test {

using Corvel::UI::Component::Stretch_UI_Sprite;
using Corvel::UI::Component::Stretch_UI_Sprite2;
using Corvel::UI::Component::Toggle_UI_Animated;
using Option = Stretch_UI_Sprite2::StretchOption;

// The sprite covers its whole texture, so its size in pixels is the width and height passed in.
std::shared_ptr<eng::Sprite> SpriteOf(int width, int height) {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(width, height),
                             {0, 0, float(width), float(height)});
}

// The parts of a built scene that the tests read or change. The pointers do not own the objects.
struct Scene {
  eng::LayoutRect* reference = nullptr;
  eng::SceneObject* background = nullptr;
  eng::Image* image = nullptr;
};

// Builds a centred reference of the given size with a background below it. The background starts
// 70, 30 off centre and 10 × 10 large, values no stretch would give, so they show whether a
// component has touched it. The sprite is 1000 × 500, a ratio of 2:1.
Scene Build(float width, float height) {
  Scene scene;
  eng::SceneObject* root = eng::SceneObject::Create("Root");
  scene.reference = root->AddComponent<eng::LayoutRect>();
  scene.reference->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, height});
  scene.background = eng::SceneObject::Create("Background", root);
  scene.background->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f},
                                                               {0.5f, 0.5f}, {70, 30}, {10, 10});
  scene.image = scene.background->AddComponent<eng::Image>();
  scene.image->SetSprite(SpriteOf(1000, 500));
  return scene;
}

TEST(StretchUiSpriteTest, EachOptionScalesTheSpriteOverItsReference) {
  struct Case {
    Option option;
    float width, height;
  };
  // To fill 2000 × 2000, the 1000 × 500 sprite needs a factor of 2 in width and 4 in height.
  // Keeping the ratio takes the larger one for both, which gives 4000 × 2000 and covers the
  // reference. As the height needs the bigger factor, the third option keeps the ratio, while the
  // fourth falls back to a plain stretch.
  const Case cases[] = {{Option::Stretch, 2000, 2000},
                        {Option::KeepAspectRatio, 4000, 2000},
                        {Option::KeepAspectRatioWhenHeightBigger, 4000, 2000},
                        {Option::KeepAspectRatioWhenWidthBigger, 2000, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option));
    testing_support::FrameDriver driver;
    Scene scene = Build(2000, 2000);
    auto* stretch = scene.background->AddComponent<Stretch_UI_Sprite2>();
    // The option and the reference are set before the first frame, by the end of which the size
    // has been worked out from them.
    stretch->Option = c.option;
    stretch->parentRect = scene.reference;
    driver.Tick();
    const eng::Vector2 size = eng::LayoutRect::Of(scene.background)->SizeDelta();
    EXPECT_FLOAT_EQ(size.x, c.width);
    EXPECT_FLOAT_EQ(size.y, c.height);
    // The background began 70 units to the side, so equal positions show that it was also centred
    // on its reference.
    EXPECT_FLOAT_EQ(eng::LayoutRect::Of(scene.background)->Position().x,
                    scene.reference->Position().x);
  }
  // This component has a plain switch instead of the four options. The height is 2000 either way,
  // so only the width tells the two results apart.
  for (bool keep : {false, true}) {
    testing_support::FrameDriver driver;
    Scene scene = Build(2000, 2000);
    auto* stretch = scene.background->AddComponent<Stretch_UI_Sprite>();
    stretch->KeepAspectRatio = keep;
    stretch->parentRect = scene.reference;
    driver.Tick();
    EXPECT_FLOAT_EQ(eng::LayoutRect::Of(scene.background)->SizeDelta().x, keep ? 4000.0f : 2000.0f);
  }
}

TEST(StretchUiSpriteTest, AnImageWithoutASpriteIsLeftAloneAndTheRootCanvasIsTheDefaultReference) {
  testing_support::FrameDriver driver;
  Scene scene = Build(2000, 2000);
  // Without a sprite there is no size to scale from, so the 10 and the 70 from Build must both
  // survive the frame.
  scene.image->SetSprite(nullptr);
  scene.background->AddComponent<Stretch_UI_Sprite>()->parentRect = scene.reference;
  driver.Tick();
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(scene.background)->SizeDelta().x, 10.0f);
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(scene.background)->AnchoredPosition().x, 70.0f);

  // No reference set: the canvas the image lies on.
  Scene onCanvas = Build(3000, 1000);
  onCanvas.reference->GetSceneObject()->AddComponent<eng::Canvas>();
  driver.Tick();  // the root canvas is placed over the screen
  onCanvas.background->AddComponent<Stretch_UI_Sprite>();
  driver.Tick();
  // The expected size is read from the rectangle after the canvas has been placed, not taken from
  // the 3000 × 1000 given to Build, which the canvas replaces with the screen's area.
  const eng::Rect area = onCanvas.reference->GetRect();
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(onCanvas.background)->SizeDelta().x, area.width);
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(onCanvas.background)->SizeDelta().y, area.height);
}

TEST(StretchUiSpriteTest, AResolutionChangeResizesEveryEnabledComponent) {
  using RenderManager::Runtime::Render::Common::ResolutionManager;
  testing_support::FrameDriver driver;
  // The components hear of a new resolution through this manager, so without it the rest of the
  // test would mean nothing.
  ASSERT_NE(ResolutionManager::Instance(), nullptr);
  // A known portrait size is set and run through a frame before any component exists, so that the
  // switch to landscape below is a real change and the only one they see.
  eng::Screen::SetSize(1080, 1920);
  driver.Tick();
  Scene first = Build(2000, 2000), second = Build(2000, 2000), off = Build(2000, 2000);
  for (Scene* scene : {&first, &second, &off}) {
    scene->background->AddComponent<Stretch_UI_Sprite>()->parentRect = scene->reference;
  }
  driver.Tick();
  off.background->GetComponent<Stretch_UI_Sprite>()->SetEnabled(false);
  // All three were sized to 2000 × 2000 in the frame before. Their references change now, so the
  // new numbers can appear only on a component that works out its size again.
  for (Scene* scene : {&first, &second, &off}) scene->reference->SetSizeDelta({3000, 1000});
  eng::Screen::SetSize(1920, 1080);
  driver.Tick();
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(first.background)->SizeDelta().x, 3000.0f);
  // A height of 1000 also shows that the default is a plain stretch: keeping 2:1 at a width of
  // 3000 would give 1500.
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(second.background)->SizeDelta().y, 1000.0f);
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(off.background)->SizeDelta().x,
                  2000.0f);  // disabled: not told
}

TEST(ToggleUiAnimatedTest, ATogglePlaysTheStateOfItsValueWhenEnabledAndOnEveryChange) {
  testing_support::FrameDriver driver;
  eng::SceneObject* object = eng::SceneObject::Create("Switch");
  object->SetActive(false);
  object->AddComponent<eng::LayoutRect>();
  auto* animator = object->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("Switch");
  // The states need no clips, since only their names are compared. Idle is neither of the toggle's
  // own states, so it can mark that the toggle has played nothing.
  controller->AddState("Idle", nullptr);
  controller->AddState("On", nullptr);
  controller->AddState("Off", nullptr);
  animator->SetRuntimeAnimatorController(controller);
  auto* toggle = object->AddComponent<Toggle_UI_Animated>();
  toggle->OnAnimation = "On";
  toggle->OffAnimation = "Off";
  // The value is set without raising the change event, while the object is still inactive, so the
  // Off state seen below comes from enabling alone.
  toggle->SetIsOnWithoutNotify(false);
  object->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Off"));
  // The new state is checked without a frame in between: the toggle plays it within the call.
  toggle->SetIsOn(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("On"));

  // Disabled, it no longer listens; enabled again, it shows its value at once.
  toggle->SetEnabled(false);
  animator->Play("Idle");
  // This really changes the value, from on to off. Idle staying in place shows that the disabled
  // toggle ignored it, and enabling then plays Off from the stored value.
  toggle->SetIsOn(false);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  toggle->SetEnabled(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Off"));
}

}  // namespace stretch_ui_sprite_test
