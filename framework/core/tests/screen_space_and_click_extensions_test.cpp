#include <gtest/gtest.h>

#include <memory>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime/exception.h"
#include "engine/ui/selectable.h"
#include "framework/core/extensions/button_click_event_extensions.h"
#include "framework/core/extensions/geometry_extensions.h"
#include "testing/frame_driver.h"

namespace {

void ExpectRect(const eng::Rect& actual, const eng::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A 40 × 20 pixel screen seen by an orthographic camera looking along +z: 2 pixels a world
// unit, the world origin at the screen's centre.
class ScreenSpaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(40, 20);
    eng::SceneObject* object = eng::SceneObject::Create("Camera");
    object->GetTransform()->SetPosition({0, 0, -10});
    camera_ = object->AddComponent<eng::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(5);
  }
  testing_support::FrameDriver driver_;
  eng::Camera* camera_ = nullptr;
};

// The box spans x 1..3 and y -1..3: pixels x 22..26 and, from the top, y 4..12.
const eng::Rect kExpected{22, 4, 4, 8};

TEST_F(ScreenSpaceTest, BoundsMeasureYFromTheTopAndIgnoreDepth) {
  const eng::Bounds box({2, 1, 3}, {2, 4, 10});
  ExpectRect(KVX::BoundsExtensions::ToScreenSpace(box, camera_), kExpected);
}

TEST_F(ScreenSpaceTest, AnAbsentCameraMeansTheMainCamera) {
  const eng::Bounds box({2, 1, 0}, {2, 4, 0});
  EXPECT_THROW(KVX::BoundsExtensions::ToScreenSpace(box), rt::NullReferenceException);
  camera_->GetSceneObject()->SetTag("MainCamera");
  ExpectRect(KVX::BoundsExtensions::ToScreenSpace(box), kExpected);
}

TEST_F(ScreenSpaceTest, RenderersUseTheirWorldBoxes) {
  eng::SceneObject* sprite_object = eng::SceneObject::Create("Sprite");
  sprite_object->GetTransform()->SetPosition({2, 1, 0});
  auto* sprite = sprite_object->AddComponent<eng::SpriteRenderer>();
  sprite->SetSize({2, 4});
  ExpectRect(KVX::RendererExtensions::ToScreenSpace(sprite, camera_), kExpected);

  // A mesh box of 4 × 4 halved on x by the object's scale.
  eng::SceneObject* mesh_object = eng::SceneObject::Create("Mesh");
  mesh_object->GetTransform()->SetPosition({2, 1, 0});
  mesh_object->GetTransform()->SetLocalScale({0.5f, 1, 1});
  auto mesh = std::make_shared<eng::Mesh>("Box");
  mesh->SetBounds(eng::Bounds({0, 0, 0}, {4, 4, 2}));
  mesh_object->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = mesh_object->AddComponent<eng::MeshRenderer>();
  ExpectRect(KVX::RendererExtensions::ToScreenSpace(renderer, camera_), kExpected);

  const eng::MeshRenderer* absent = nullptr;
  EXPECT_THROW(KVX::RendererExtensions::ToScreenSpace(absent, camera_), rt::NullReferenceException);
}

TEST(ButtonClickEventExtensionsTest, AddsAWrapperWhenBothArePresent) {
  testing_support::FrameDriver driver;
  auto* button = eng::SceneObject::Create("Button")->AddComponent<eng::Button>();
  int clicks = 0;
  const rt::Delegate<void()> action([&clicks] { ++clicks; });

  KVX::UnityButtonClickEventExtensions::AddListener(&button->OnClick(), nullptr);
  KVX::UnityButtonClickEventExtensions::AddListener(nullptr, action);
  EXPECT_EQ(button->OnClick().ListenerCount(), 0);

  KVX::UnityButtonClickEventExtensions::AddListener(&button->OnClick(), action);
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  button->OnClick().RemoveListener(action);
  EXPECT_EQ(button->OnClick().ListenerCount(), 1) << "the event holds the wrapper, not the action";
}

}  // namespace
