// The coin collect effect between two images on the screen: the sprites leave from the start
// image and land on the target image, converted into the world by the main camera (position
// and orthographic size) and the UI canvas height, each sized to the smaller side of its
// image; without a main camera the conversion is about the origin with a size of 10.
#include <gtest/gtest.h>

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

}  // namespace collect_effects_screen_test
