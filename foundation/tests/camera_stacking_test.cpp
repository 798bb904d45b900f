/*
 * Checks that an overlay camera carrying the stacking component gets into the base camera's stack,
 * exactly once, and again after scene changes. Each test builds cameras, ticks a frame so the
 * component can start, then loads a registered scene and reads the stack of the camera found
 * there.
 */
#include "foundation/core/camera_stacking.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace Corvel::Tests {

class CameraStackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SceneManager::RegisterScene(
        "Lobby", [] { eng::SceneObject::Create("LobbyCamera")->AddComponent<eng::Camera>(); });
    // A scene without any camera, for the case where the base camera is one kept from before.
    eng::SceneManager::RegisterScene("Bare", [] {});
  }

  // A kept overlay camera with the stacking component, like the UI camera.
  eng::Camera* MakeOverlay() {
    eng::SceneObject* object = eng::SceneObject::Create("UICamera");
    auto* camera = object->AddComponent<eng::Camera>();
    camera->SetRenderType(eng::CameraRenderType::Overlay);
    object->AddComponent<Util::Runtime::CameraStacking>();
    // Without this the overlay would go away with the old scene and could not join the next
    // camera.
    eng::DontDestroyOnLoad(object);
    return camera;
  }

  testing_support::FrameDriver driver_;
};

TEST_F(CameraStackingTest, JoinsTheMainCameraAtStartAndAfterEachSceneChange) {
  auto* main = eng::SceneObject::Create("Main")->AddComponent<eng::Camera>();
  eng::Camera* overlay = MakeOverlay();
  driver_.Tick();
  EXPECT_EQ(main->CameraStack(), std::vector<eng::Camera*>{overlay});

  eng::SceneManager::LoadScene("Lobby");
  eng::Camera* lobby = eng::SceneObject::FindInWorld("LobbyCamera")->GetComponent<eng::Camera>();
  // No frame is ticked after LoadScene, so the overlay must have joined during the load itself.
  EXPECT_EQ(lobby->CameraStack(), std::vector<eng::Camera*>{overlay});
}

TEST_F(CameraStackingTest, AMainCameraThatSurvivesSceneChangesHoldsTheCameraOnce) {
  eng::SceneObject* main_object = eng::SceneObject::Create("Main");
  auto* main = main_object->AddComponent<eng::Camera>();
  eng::DontDestroyOnLoad(main_object);
  eng::Camera* overlay = MakeOverlay();
  driver_.Tick();
  // Joining at the start and again on each of three loads, without a check for presence, would
  // leave four entries instead of one.
  for (int i = 0; i < 3; ++i) {
    eng::SceneManager::LoadScene("Bare");
    driver_.Tick();
  }
  EXPECT_EQ(main->CameraStack(), std::vector<eng::Camera*>{overlay});
}

TEST_F(CameraStackingTest, WithoutABaseCameraNothingHappensAndDestroyedComponentsStopListening) {
  eng::Camera* overlay = MakeOverlay();
  driver_.Tick();
  // The component has to be gone before the next line loads a scene, so the destruction cannot
  // wait for the end of a frame.
  eng::DestroyImmediate(overlay->GetSceneObject());
  // The next scene change must not reach the destroyed component.
  eng::SceneManager::LoadScene("Lobby");
  eng::Camera* lobby = eng::SceneObject::FindInWorld("LobbyCamera")->GetComponent<eng::Camera>();
  EXPECT_TRUE(lobby->CameraStack().empty());
}

}  // namespace Corvel::Tests
