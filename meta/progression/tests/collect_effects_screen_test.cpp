// The coin collect effect between two images on the screen: the sprites leave from the start
// image and land on the target image, converted into the world by the main camera (position
// and orthographic size) and the UI canvas height, each sized to the smaller side of its
// image; without a main camera the conversion is about the origin with a size of 10.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/progression/inventory/effect_zvm_collect_coin.h"
#include "meta/progression/inventory/effect_zvm_collect_item.h"

namespace collect_effects_screen_test {

using ZVM::Progression::Inventory::Effect_ZVM_Collect_Coin;
using ZVM::Progression::Inventory::Parameters_ZVM_Inventory_Animation;

class CoinEffectOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = std::make_unique<view_test::Scene>();
    eng::SceneObject* templ = eng::SceneObject::Create("CoinEffect");
    auto* effect = templ->AddComponent<Effect_ZVM_Collect_Coin>();
    auto* renderer = eng::SceneObject::Create("Coin", templ)->AddComponent<eng::SpriteRenderer>();
    // 32 pixels per unit over a smaller side of 32 pixels: a scale of s is s world units.
    renderer->SetSprite(eng::Sprite::Create(std::make_shared<eng::Texture2D>(64, 32),
                                            eng::Rect(0, 0, 64, 32), {0.5f, 0.5f}, 32.0f));
    effect->coinSpriteRenderer = eng::ObjPtr<eng::SpriteRenderer>(renderer);
    templ->SetActive(false);
    auto params = std::make_shared<Parameters_ZVM_Inventory_Animation>();
    params->_collectCoinEffectTemplate = eng::ObjPtr<Effect_ZVM_Collect_Coin>(effect);
    Parameters_ZVM_Inventory_Animation::SetInstance(params);
    Effect_ZVM_Collect_Coin::InitializePool();
  }
  void TearDown() override {
    Parameters_ZVM_Inventory_Animation::SetInstance(nullptr);
    scene.reset();
  }
  // An image of the given size at a point of the UI root (its centre is the origin).
  eng::Image* ImageAt(const char* name, eng::Vector2 position, eng::Vector2 size) {
    eng::SceneObject* object = eng::SceneObject::Create(name, scene->canvas);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       position, size);
    return object->AddComponent<eng::Image>();
  }
  void Step(float seconds) { scene->tweens->DoUpdate(KVX::KVXTimeVals(seconds, seconds)); }

  std::unique_ptr<view_test::Scene> scene;
};

TEST_F(CoinEffectOnScreenTest, TheCoinsFlyFromTheStartImageToTheTargetImageSizedToEach) {
  struct Case {
    const char* name;
    bool withCamera;
    eng::Vector3 cameraAt;
    float cameraSize;
  };
  const Case cases[] = {
      {"main camera", true, eng::Vector3(3, 2, -10), 5.0f},
      {"no main camera", false, eng::Vector3(0, 0, 0), 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* cameraObject = nullptr;
    if (c.withCamera) {
      cameraObject = eng::SceneObject::Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      auto* camera = cameraObject->AddComponent<eng::Camera>();
      camera->SetOrthographicSize(c.cameraSize);
      cameraObject->GetTransform()->SetPosition(c.cameraAt);
    }
    const float canvasHeight = scene->ui->GetCanvasSize().y;
    ASSERT_GT(canvasHeight, 0.0f);
    const float factor = 2.0f * c.cameraSize / canvasHeight;
    eng::Image* start = ImageAt("Chest", {0, -480}, {192, 96});
    eng::Image* target = ImageAt("CoinCounter", {270, 480}, {384, 192});
    Effect_ZVM_Collect_Coin* effect = Effect_ZVM_Collect_Coin::GetEffectInstance();
    ASSERT_NE(effect, nullptr);
    int landings = 0;
    auto tween = effect->GetEffectTweener(
        3, start, target, [&landings](int32_t) { ++landings; }, nullptr);
    ASSERT_EQ(effect->cloneCoinInstances.size(), 3u);
    eng::ObjPtr<eng::SpriteRenderer> first = effect->cloneCoinInstances[0];
    tween->Start();
    Step(0.0f);
    // Leaving: at the start image's centre, one world unit per 96 pixels of its smaller side.
    const eng::Vector3 from = first->GetTransform()->Position();
    EXPECT_NEAR(from.x, 0.0f * factor + c.cameraAt.x, 1e-3f);
    EXPECT_NEAR(from.y, -480.0f * factor + c.cameraAt.y, 1e-3f);
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, 96.0f * factor, 1e-3f);
    // Just before landing: by the target image, near its smaller side of 192 pixels.
    Step(0.98f);
    ASSERT_EQ(landings, 0);
    const eng::Vector3 near = first->GetTransform()->Position();
    EXPECT_NEAR(near.x, 270.0f * factor + c.cameraAt.x, 0.05f * 480.0f * factor);
    EXPECT_NEAR(near.y, 480.0f * factor + c.cameraAt.y, 0.05f * 960.0f * factor);
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, 192.0f * factor, 0.05f * 96.0f * factor);
    for (int i = 0; i < 20; ++i) Step(0.1f);
    EXPECT_EQ(landings, 3);
    eng::DestroyImmediate(start->GetSceneObject());
    eng::DestroyImmediate(target->GetSceneObject());
    if (cameraObject != nullptr) eng::DestroyImmediate(cameraObject);
  }
}

// The item collect effect's forms that take a target image: each lands on the target image's
// centre; the end scale is the smaller side of the target unless the form is given one, and
// the start is the start image's centre and smaller side where the form takes a start image.
TEST_F(CoinEffectOnScreenTest, TheItemsLandOnTheTargetImageInEveryFormThatTakesOne) {
  using ZVM::Progression::Inventory::Effect_ZVM_Collect_Item;
  using ZVM::Progression::Inventory::CollectEffect::TweenPtr;
  eng::SceneObject* templ = eng::SceneObject::Create("ItemEffect");
  auto* item = templ->AddComponent<Effect_ZVM_Collect_Item>();
  auto* renderer = eng::SceneObject::Create("Sprite", templ)->AddComponent<eng::SpriteRenderer>();
  renderer->SetSprite(eng::Sprite::Create(std::make_shared<eng::Texture2D>(32, 32),
                                          eng::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32.0f));
  item->itemSpriteRenderer = eng::ObjPtr<eng::SpriteRenderer>(renderer);
  templ->SetActive(false);
  Parameters_ZVM_Inventory_Animation::instance()->_collectItemEffectTemplate =
      eng::ObjPtr<Effect_ZVM_Collect_Item>(item);
  Effect_ZVM_Collect_Item::InitializePool();
  eng::SceneObject* cameraObject = eng::SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<eng::Camera>()->SetOrthographicSize(5.0f);
  cameraObject->GetTransform()->SetPosition(eng::Vector3(3, 2, -10));
  const float factor = 2.0f * 5.0f / scene->ui->GetCanvasSize().y;
  eng::Image* start = ImageAt("Chest", {0, -480}, {192, 96});
  eng::Image* target = ImageAt("Inventory", {270, 480}, {384, 192});
  const eng::Vector3 given(1, 2, 3);
  const eng::Vector3 at(-1, 1, 0);

  struct Case {
    const char* name;
    std::function<TweenPtr(Effect_ZVM_Collect_Item*)> play;
    eng::Vector3 from;
    float fromScale;
    float toScale;
  };
  const Case cases[] = {
      {"start image, target image",
       [&](Effect_ZVM_Collect_Item* e) {
         return e->GetEffectTweener(3, start, target, nullptr, nullptr);
       },
       eng::Vector3(0 * factor + 3, -480 * factor + 2, 0), 96 * factor, 192 * factor},
      {"start point, target image",
       [&](Effect_ZVM_Collect_Item* e) {
         return e->GetEffectTweener(3, at, eng::Vector3(2, 2, 2), target, nullptr, nullptr);
       },
       at, 2.0f, 192 * factor},
      {"start point, target image, end scale",
       [&](Effect_ZVM_Collect_Item* e) {
         return e->GetEffectTweener(3, at, eng::Vector3(2, 2, 2), target, given, nullptr, nullptr);
       },
       at, 2.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Effect_ZVM_Collect_Item* effect = Effect_ZVM_Collect_Item::GetEffectInstance();
    ASSERT_NE(effect, nullptr);
    TweenPtr tween = c.play(effect);
    ASSERT_EQ(effect->cloneItemSpriteInstances.size(), 3u);
    eng::ObjPtr<eng::SpriteRenderer> first = effect->cloneItemSpriteInstances[0];
    tween->Start();
    Step(0.0f);
    EXPECT_NEAR(first->GetTransform()->Position().x, c.from.x, 1e-3f);
    EXPECT_NEAR(first->GetTransform()->Position().y, c.from.y, 1e-3f);
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, c.fromScale, 1e-3f);
    Step(0.98f);
    const eng::Vector3 near = first->GetTransform()->Position();
    EXPECT_NEAR(near.x, 270.0f * factor + 3, 0.05f * 480.0f * factor);
    EXPECT_NEAR(near.y, 480.0f * factor + 2, 0.05f * 960.0f * factor);
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, c.toScale, 0.05f * 2.0f);
    for (int i = 0; i < 20; ++i) Step(0.1f);
  }
  EXPECT_EQ(item->GetTemplateReference(), nullptr);
  eng::DestroyImmediate(start->GetSceneObject());
  eng::DestroyImmediate(target->GetSceneObject());
  eng::DestroyImmediate(cameraObject);
}

}  // namespace collect_effects_screen_test
