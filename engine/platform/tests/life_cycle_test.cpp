// How the platform layer meets the engine core: life-cycle events, the splash flag and the
// screen size the cameras use.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "testing/temp_data_folder.h"

namespace {

// Writes to the shared settings from the hooks, as the client's managers do, without saving.
class SettingsWriter : public eng::Behaviour {
 public:
  void OnApplicationPause(bool paused) override {
    eng::StoredSettings::Shared().SetInt("paused", paused ? 1 : 0);
  }
  void OnApplicationFocus(bool focused) override {
    eng::StoredSettings::Shared().SetInt("focused", focused ? 1 : 0);
  }
  void OnApplicationQuit() override { eng::StoredSettings::Shared().SetString("last", "quit"); }
};

TEST(LifeCycleTest, PauseAndQuitReachBehavioursThenSaveTheSharedSettings) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  const std::string path = (folder.Path() / eng::StoredSettings::kFileName).string();
  eng::SceneObject::Create("writer")->AddComponent<SettingsWriter>();

  eng::Application::NotifyFocus(false);
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt("focused", -1), 0);
  EXPECT_FALSE(eng::StoredSettings(path).HasKey("focused"));  // losing focus saves nothing

  eng::Application::NotifyPause(true);
  EXPECT_EQ(eng::StoredSettings(path).GetInt("paused", -1), 1);
  EXPECT_EQ(eng::StoredSettings(path).GetInt("focused", -1), 0);

  eng::Application::NotifyPause(false);
  EXPECT_EQ(eng::StoredSettings(path).GetInt("paused", -1), 1);  // resuming saves nothing

  eng::Application::NotifyQuit();
  EXPECT_TRUE(eng::Engine::IsQuitting());
  EXPECT_EQ(eng::StoredSettings(path).GetString("last"), "quit");
  EXPECT_EQ(eng::StoredSettings(path).GetInt("paused", -1), 0);
}

TEST(LifeCycleTest, EventsWithoutADataFolderDoNotFail) {
  eng::Application::NotifyPause(true);
  eng::Application::NotifyQuit();
  EXPECT_TRUE(eng::Engine::IsQuitting());
}

TEST(LifeCycleTest, SplashFlagIsTheEngineCoresOne) {
  eng::DeviceProfile profile;
  profile.splash_finished = false;
  eng::Application::ApplyDeviceProfile(profile);
  EXPECT_FALSE(eng::Engine::IsSplashScreenFinished());
  EXPECT_FALSE(eng::Application::splashScreenFinished());
  eng::Engine::SetSplashScreenFinished(true);
  EXPECT_TRUE(eng::Application::splashScreenFinished());
}

TEST(LifeCycleTest, ScreenSizeReachesTheEngineCore) {
  // Both start from the same default, so they agree before any change too.
  EXPECT_EQ(eng::ScreenSize::Width(), eng::Screen::width());
  EXPECT_EQ(eng::ScreenSize::Height(), eng::Screen::height());

  eng::Screen::SetSize(800, 600);
  EXPECT_EQ(eng::ScreenSize::Width(), 800);
  EXPECT_EQ(eng::ScreenSize::Height(), 600);

  eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(eng::ScreenSize::Width(), 600);
  EXPECT_EQ(eng::ScreenSize::Height(), 800);

  eng::DeviceProfile profile;
  profile.screen_width = 1170;
  profile.screen_height = 2532;
  eng::Application::ApplyDeviceProfile(profile);
  EXPECT_EQ(eng::ScreenSize::Width(), 1170);
  EXPECT_EQ(eng::ScreenSize::Height(), 2532);

  rt::StaticReset::ResetAll();
  EXPECT_EQ(eng::ScreenSize::Width(), eng::Screen::width());
  EXPECT_EQ(eng::ScreenSize::Height(), eng::Screen::height());
}

}  // namespace
