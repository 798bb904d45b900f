#include "foundation/util/ratio_camera.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "foundation/ui/resolution_manager.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Util::Ratio_Camera;
using RenderManager::Runtime::Render::Common::ResolutionManager;

TEST(RatioCameraTest, ScreensOutsideTheAspectBandGetBands) {
  struct Case {
    int width, height;
    float x, y, w, h;
  };
  const Case cases[] = {
      {1200, 900, 0.21875f, 0.0f, 0.5625f, 1.0f},       // 4:3, bands left and right
      {900, 2100, 0.0f, 0.0362650f, 1.0f, 0.9274700f},  // 9:21, bands top and bottom
      {900, 1200, 0.0f, 0.0f, 1.0f, 1.0f},              // 3:4, exactly the upper bound
      {900, 1600, 0.0f, 0.0f, 1.0f, 1.0f},              // 9:16
  };
  testing_support::FrameDriver driver;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    eng::Screen::SetSize(c.width, c.height);
    eng::SceneObject* object = eng::SceneObject::Create("Camera");
    eng::Camera* camera = object->AddComponent<eng::Camera>();
    object->AddComponent<Ratio_Camera>();
    const eng::Rect r = camera->ViewportRect();
    EXPECT_NEAR(r.x, c.x, 1e-5f);
    EXPECT_NEAR(r.y, c.y, 1e-5f);
    EXPECT_NEAR(r.width, c.w, 1e-5f);
    EXPECT_NEAR(r.height, c.h, 1e-5f);
  }
}

TEST(RatioCameraTest, FollowsScreenSizeChangesOnceAndStopsWhenDestroyed) {
  testing_support::FrameDriver driver;
  eng::Screen::SetSize(900, 1600);
  ResolutionManager::InitializeOnLoad();
  eng::SceneObject* object = eng::SceneObject::Create("Camera");
  eng::Camera* camera = object->AddComponent<eng::Camera>();
  auto* ratio = object->AddComponent<Ratio_Camera>();
  ratio->SetEnabled(false);
  ratio->SetEnabled(true);  // enabled again: still one registration
  driver.Tick();
  eng::Screen::SetSize(1200, 900);
  driver.Tick();
  EXPECT_NEAR(camera->ViewportRect().width, 0.5625f, 1e-6f);
  ResolutionManager::ScreenSizeChangedCallback() -= rt::Bind(ratio, &Ratio_Camera::OnRatioCamera);
  EXPECT_TRUE(ResolutionManager::ScreenSizeChangedCallback().IsNull());
  ResolutionManager::ScreenSizeChangedCallback() += rt::Bind(ratio, &Ratio_Camera::OnRatioCamera);

  eng::DestroyImmediate(object);
  EXPECT_TRUE(ResolutionManager::ScreenSizeChangedCallback().IsNull());
  eng::Screen::SetSize(900, 2100);
  driver.Tick();  // no call into the destroyed component
}

}  // namespace
