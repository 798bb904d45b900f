#include "framework/core/app/kvx_app_screen_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/util/kvx_util_android.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXAppScreenManager;
using O = eng::ScreenOrientation;
using Lock = KVXAppScreenManager::ScreenOrientationLock;

// Records what the manager raises, in order.
class KVXAppScreenManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::SetSize(1080, 1920);
    eng::Screen::SetSafeArea(std::nullopt);
  }

  KVXAppScreenManager* Create() {
    manager_ = eng::SceneObject::Create("Screen")->AddComponent<KVXAppScreenManager>();
    manager_->onScreenSizeChanged += [this](int32_t width, int32_t height) {
      events_.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    };
    manager_->onOrientationChanged += [this](O orientation) {
      events_.push_back("orientation " + std::to_string(static_cast<int>(orientation)));
    };
    return manager_;
  }

  // An Android phone at the given API level, with or without a soft navigation bar.
  void InstallAndroid(int sdkLevel, bool softNavigationBar) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", sdkLevel));
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
            .OnStaticCall("IsSoftNavigationBar", [softNavigationBar](const eng::JavaArgs&) {
              return eng::JavaValue(softNavigationBar);
            }));
  }

  testing_support::FrameDriver driver_;
  KVXAppScreenManager* manager_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(KVXAppScreenManagerTest, FirstUpdateRecordsTheScreenAndRaisesBothEvents) {
  eng::Screen::SetSafeArea(eng::Rect(0, 80, 1080, 1800));
  Create();
  EXPECT_EQ(manager_->lastScreenWidth, -1);
  EXPECT_EQ(manager_->lastScreenHeight, -1);
  manager_->DoFirstUpdate();
  EXPECT_EQ(manager_->lastScreenWidth, 1080);
  EXPECT_EQ(manager_->lastScreenHeight, 1920);
  EXPECT_EQ(manager_->currentOrientation(), O::Portrait);
  EXPECT_EQ(manager_->lastSafeArea, eng::Rect(0, 80, 1080, 1800));
  EXPECT_EQ(events_, (std::vector<std::string>{"size 1080x1920", "orientation 1"}));
  events_.clear();
  manager_->DoUpdate({});
  EXPECT_TRUE(events_.empty()) << "nothing changed";
}

TEST_F(KVXAppScreenManagerTest, RotationRaisesTheSwappedSizeThenTheOrientation) {
  Create()->DoFirstUpdate();
  events_.clear();
  ASSERT_TRUE(eng::Screen::RotateDevice(O::LandscapeLeft));
  manager_->DoUpdate({});
  EXPECT_EQ(events_, (std::vector<std::string>{"size 1920x1080", "orientation 3"}));
  EXPECT_TRUE(manager_->isLandscape());
  EXPECT_FALSE(manager_->isPortrait());
  EXPECT_EQ(manager_->currentOrientation(), O::LandscapeLeft);
}

TEST_F(KVXAppScreenManagerTest, ResizeWithoutRotationRaisesOnlyTheSize) {
  Create()->DoFirstUpdate();
  events_.clear();
  eng::Screen::SetSize(1080, 2340);
  manager_->DoUpdate({});
  EXPECT_EQ(events_, (std::vector<std::string>{"size 1080x2340"}));
  eng::Screen::SetSize(1500, 1500);
  manager_->DoUpdate({});
  EXPECT_FALSE(manager_->isPortrait()) << "a square screen is neither";
  EXPECT_FALSE(manager_->isLandscape());
}

TEST_F(KVXAppScreenManagerTest, SafeAreaAloneIsNoticedOnlyThroughTheWindowInsets) {
  Create()->DoFirstUpdate();
  events_.clear();
  eng::Screen::SetSafeArea(eng::Rect(0, 0, 1080, 1919));
  manager_->DoUpdate({});
  EXPECT_TRUE(events_.empty());
  manager_->AndroidWindowInsetsChanged("top=1");
  EXPECT_EQ(manager_->androidWindowInsets(), "top=1");
  EXPECT_EQ(events_, (std::vector<std::string>{"size 1080x1920"}));
  EXPECT_EQ(manager_->lastSafeArea, eng::Rect(0, 0, 1080, 1919));
  events_.clear();
  manager_->AndroidWindowInsetsChanged("top=1 again");
  EXPECT_TRUE(events_.empty()) << "same safe area";
  EXPECT_EQ(manager_->androidWindowInsets(), "top=1 again");
}

TEST_F(KVXAppScreenManagerTest, DeviceHasSafeAreaUnlessItCoversTheWholeScreen) {
  Create();
  struct Case {
    std::optional<eng::Rect> area;
    bool expected;
  } cases[] = {
      {std::nullopt, false},
      {eng::Rect(0, 0, 1080, 1920), false},
      {eng::Rect(0, 0, 1080, 1919), true},
      {eng::Rect(0, 1, 1080, 1919), true},
      {eng::Rect(1, 0, 1079, 1920), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area ? c.area->y + c.area->height : -1.0f);
    eng::Screen::SetSafeArea(c.area);
    EXPECT_EQ(manager_->DeviceHasSafeArea(), c.expected);
    EXPECT_EQ(manager_->GetSafeAreaRect(), eng::Screen::safeArea());
  }
}

TEST_F(KVXAppScreenManagerTest, SizeFactorIsTheLongerSideOverTheShorter) {
  struct Case {
    int32_t width, height;
    float expected;
  } cases[] = {{1080, 2340, 2.1666667f},
               {2340, 1080, 2.1666667f},
               {1000, 1000, 1.0f},
               {1080, 1920, 1.7777778f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    eng::Screen::SetSize(c.width, c.height);
    EXPECT_FLOAT_EQ(KVXAppScreenManager::GetTargetScreenSizeFactor(), c.expected);
  }
}

TEST_F(KVXAppScreenManagerTest, ScreenDimensionsInInchesUseTheScreenDensity) {
  eng::Screen::SetSize(1080, 2160);
  eng::Screen::SetDpi(432.0f);
  const eng::Vector2 inches = KVXAppScreenManager::GetScreenDimensionsInInches();
  EXPECT_FLOAT_EQ(inches.x, 2.5f);
  EXPECT_FLOAT_EQ(inches.y, 5.0f);
}

TEST_F(KVXAppScreenManagerTest, LandscapeLockAllowsOnlyLandscapeAndTurnsToTheRememberedSide) {
  Create()->DoFirstUpdate();
  manager_->rememberedScreenOrientation = O::LandscapeRight;
  manager_->LockScreenOrientation(Lock::Landscape);
  EXPECT_FALSE(eng::Screen::autorotateToPortrait());
  EXPECT_FALSE(eng::Screen::autorotateToPortraitUpsideDown());
  EXPECT_TRUE(eng::Screen::autorotateToLandscapeLeft());
  EXPECT_TRUE(eng::Screen::autorotateToLandscapeRight());
  EXPECT_EQ(eng::Screen::requestedOrientation(), O::LandscapeRight)
      << "no trailing portrait request";
  EXPECT_EQ(eng::Screen::orientation(), O::LandscapeRight);
  events_.clear();
  manager_->DoUpdate({});
  EXPECT_EQ(events_, (std::vector<std::string>{"size 1920x1080", "orientation 4"}));
}

TEST_F(KVXAppScreenManagerTest, LandscapeLockWithAPortraitMemoryTurnsLeft) {
  Create()->DoFirstUpdate();
  manager_->rememberedScreenOrientation = O::Portrait;
  manager_->LockScreenOrientation(Lock::Landscape);
  EXPECT_EQ(eng::Screen::orientation(), O::LandscapeLeft);
}

TEST_F(KVXAppScreenManagerTest, RememberAndUnlockKeepsTheOrientationAndLocksPortrait) {
  Create()->DoFirstUpdate();
  ASSERT_TRUE(eng::Screen::RotateDevice(O::PortraitUpsideDown));
  manager_->DoUpdate({});
  manager_->RememberScreenOrientationAndUnlock();
  EXPECT_EQ(manager_->rememberedScreenOrientation, O::PortraitUpsideDown);
  EXPECT_TRUE(eng::Screen::autorotateToPortrait());
  EXPECT_TRUE(eng::Screen::autorotateToPortraitUpsideDown());
  EXPECT_FALSE(eng::Screen::autorotateToLandscapeLeft());
  EXPECT_FALSE(eng::Screen::autorotateToLandscapeRight());
  EXPECT_EQ(eng::Screen::orientation(), O::PortraitUpsideDown);

  // From landscape, the portrait lock goes back to the remembered upside-down portrait.
  manager_->LockScreenOrientation(Lock::Landscape);
  manager_->DoUpdate({});
  ASSERT_EQ(manager_->currentOrientation(), O::LandscapeLeft);
  manager_->LockScreenOrientation(Lock::Portrait);
  EXPECT_EQ(eng::Screen::requestedOrientation(), O::PortraitUpsideDown);

  manager_->LockScreenOrientation(Lock::Auto);
  EXPECT_TRUE(eng::Screen::autorotateToPortrait());
  EXPECT_TRUE(eng::Screen::autorotateToLandscapeLeft());
  EXPECT_TRUE(eng::Screen::autorotateToLandscapeRight());
  EXPECT_TRUE(eng::Screen::autorotateToPortraitUpsideDown());
}

TEST_F(KVXAppScreenManagerTest, CreationRemembersTheDeviceOrientation) {
  ASSERT_TRUE(eng::Screen::RotateDevice(O::LandscapeRight));
  Create();
  EXPECT_EQ(manager_->rememberedScreenOrientation, O::LandscapeRight);
  EXPECT_EQ(manager_->currentOrientation(), O::Unknown)
      << "nothing recorded before the first update";
}

TEST_F(KVXAppScreenManagerTest, FullscreenSettingDependsOnTheApiLevelAndTheNavigationBar) {
  struct Case {
    int sdkLevel;
    bool softBar;
    bool showSetting;
    bool fullscreenAfterFirstUpdate;
  } cases[] = {
      {18, true, false, false},
      {19, true, true, true},
      {18, false, false, true},
      {30, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sdkLevel) + (c.softBar ? " soft bar" : " no bar"));
    testing_support::FrameDriver::ResetWorld();
    InstallAndroid(c.sdkLevel, c.softBar);
    eng::Screen::SetFullScreen(true);
    Create();
    manager_->DoFirstUpdate();
    EXPECT_EQ(eng::Screen::fullScreen(), c.fullscreenAfterFirstUpdate);
    EXPECT_EQ(manager_->ShouldShowAndroidFullscreenSetting(), c.showSetting);
    manager_->SetApplicationFullscreen(true);
    EXPECT_TRUE(eng::Screen::fullScreen());
    manager_->SetApplicationFullscreen(false);
    EXPECT_FALSE(eng::Screen::fullScreen());
    rt::StaticReset::ResetAll();
  }
}

TEST_F(KVXAppScreenManagerTest, OffAndroidThereIsNoFullscreenSetting) {
  Create();
  eng::Screen::SetFullScreen(true);
  manager_->DoFirstUpdate();
  EXPECT_TRUE(eng::Screen::fullScreen());
  EXPECT_FALSE(manager_->ShouldShowAndroidFullscreenSetting());
}

TEST_F(KVXAppScreenManagerTest, AListenerMayDestroyTheManager) {
  struct Case {
    const char* name;
    bool onRotation;     // else in the first update
    bool onOrientation;  // else on the size change
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"first update, size", false, false, {"size 1080x1920"}},
      {"first update, orientation", false, true, {"size 1080x1920", "orientation 1"}},
      {"rotation, size", true, false, {"size 1920x1080"}},
      {"rotation, orientation", true, true, {"size 1920x1080", "orientation 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Screen::RotateDevice(O::Portrait);
    eng::Screen::SetSize(1080, 1920);
    Create();
    if (c.onRotation) manager_->DoFirstUpdate();
    events_.clear();
    bool destroyed = false;
    const auto destroy = [&] {
      destroyed = true;
      eng::DestroyImmediate(manager_->GetSceneObject());
    };
    if (c.onOrientation) {
      manager_->onOrientationChanged += [destroy](O) { destroy(); };
    } else {
      manager_->onScreenSizeChanged += [destroy](int32_t, int32_t) { destroy(); };
    }
    if (c.onRotation) {
      ASSERT_TRUE(eng::Screen::RotateDevice(O::LandscapeLeft));
      manager_->DoUpdate({});
    } else {
      manager_->DoFirstUpdate();
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(events_, c.expected);
  }
}

}  // namespace
