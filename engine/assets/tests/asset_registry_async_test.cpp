#include "engine/assets/asset_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/settings_asset.h"
#include "engine/assets/tests/async_test_support.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/json_record.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace asset_registry_async_test {

struct Tuning {
  int32_t Speed = 3;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Tuning"));
    v.Member(rt::Field("Speed", &Tuning::Speed));
  }
};

RT_JSON_DECLARE(Tuning)
RT_JSON_DEFINE(Tuning)

}  // namespace asset_registry_async_test

namespace {

using asset_registry_async_test::Tuning;

using Sheet = async_test_support::Staged;
using async_test_support::AwaitInto;

// Where each stage of the two-stage factory ran.
struct Stages {
  std::thread::id planned_on;
  int builds = 0;
};

void RegisterSheet(const std::string& path, Stages* stages, bool fail = false) {
  eng::AssetRegistry::RegisterBuiltInFactory<Sheet, Sheet>(
      path,
      [stages, fail] {
        stages->planned_on = std::this_thread::get_id();
        return std::function<Sheet()>([fail] {
          if (fail) throw rt::InvalidOperationException("unreadable sheet");
          return Sheet{"read", std::this_thread::get_id(), {}};
        });
      },
      [stages](Sheet sheet) {
        ++stages->builds;
        sheet.built_on = std::this_thread::get_id();
        return std::make_shared<Sheet>(std::move(sheet));
      });
}

TEST(AssetRegistryAsyncTest, TwoStageFactoriesReadOnAWorkerAndBuildOnTheFrameThread) {
  testing_support::FrameDriver driver;
  Stages stages;
  RegisterSheet("UI/Sheet", &stages);
  std::optional<std::shared_ptr<Sheet>> got;
  std::string failure;
  eng::task::Forget(
      AwaitInto(eng::AssetRegistry::LoadBuiltInAsync<Sheet>("UI/Sheet"), &got, &failure));
  EXPECT_FALSE(got.has_value());
  ASSERT_TRUE(driver.TickUntilWithin([&] { return got.has_value(); }));
  ASSERT_TRUE(*got);
  EXPECT_EQ((*got)->text, "read");
  EXPECT_EQ(stages.planned_on, std::this_thread::get_id());
  EXPECT_NE((*got)->read_on, std::this_thread::get_id());
  EXPECT_EQ((*got)->built_on, std::this_thread::get_id());
  // Kept by the store, as a synchronous load's object is.
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<Sheet>("UI/Sheet"), *got);
  EXPECT_EQ(stages.builds, 1);
  // The synchronous form runs both stages at once, on the frame thread.
  got->reset();
  eng::AssetRegistry::UnloadUnusedAssets();
  std::shared_ptr<Sheet> direct = eng::AssetRegistry::LoadBuiltIn<Sheet>("UI/Sheet");
  EXPECT_EQ(direct->read_on, std::this_thread::get_id());
  EXPECT_EQ(stages.builds, 2);
}

TEST(AssetRegistryAsyncTest, TheStoreChangingWhileTheWorkRunsGivesWhatALoadWouldGiveThen) {
  enum class Change { None, Unregistered, ReplacedByAnObject, LoadedSynchronously, WorkThrows };
  struct Case {
    const char* name;
    Change change;
  };
  const Case cases[] = {{"unchanged", Change::None},
                        {"unregistered", Change::Unregistered},
                        {"replaced", Change::ReplacedByAnObject},
                        {"loaded at once meanwhile", Change::LoadedSynchronously},
                        {"work throws", Change::WorkThrows}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver driver;
    Stages stages;
    RegisterSheet("UI/Sheet", &stages, c.change == Change::WorkThrows);
    std::optional<std::shared_ptr<Sheet>> got;
    std::string failure;
    eng::task::Forget(
        AwaitInto(eng::AssetRegistry::LoadBuiltInAsync<Sheet>("UI/Sheet"), &got, &failure));
    auto replacement = std::make_shared<Sheet>(Sheet{"replacement", {}, {}});
    std::shared_ptr<Sheet> sync;
    switch (c.change) {
      case Change::Unregistered:
        eng::AssetRegistry::Unregister("UI/Sheet");
        break;
      case Change::ReplacedByAnObject:
        eng::AssetRegistry::RegisterBuiltIn<Sheet>("UI/Sheet", replacement);
        break;
      case Change::LoadedSynchronously:
        sync = eng::AssetRegistry::LoadBuiltIn<Sheet>("UI/Sheet");
        break;
      case Change::None:
      case Change::WorkThrows:
        break;
    }
    ASSERT_TRUE(driver.TickUntilWithin([&] { return got.has_value(); }));
    switch (c.change) {
      case Change::None:
        EXPECT_EQ((*got)->text, "read");
        break;
      case Change::Unregistered:
        EXPECT_EQ(*got, nullptr);
        EXPECT_EQ(stages.builds, 0);
        break;
      case Change::ReplacedByAnObject:
        EXPECT_EQ(*got, replacement);
        break;
      case Change::LoadedSynchronously:
        EXPECT_EQ(*got, sync);  // one object per asset
        EXPECT_EQ(stages.builds, 1);
        break;
      case Change::WorkThrows:
        EXPECT_EQ(*got, nullptr);
        EXPECT_EQ(failure, "unreadable sheet");
        break;
    }
  }
}

// Unregisters assets when it goes, as an object tearing down what it set up might.
struct Unregistering {
  std::vector<std::string> paths;
  ~Unregistering() {
    for (const std::string& path : paths) eng::AssetRegistry::Unregister(path);
  }
};

TEST(AssetRegistryAsyncTest, UnloadingUnusedAssetsSurvivesDestructorsThatChangeTheStore) {
  const std::vector<std::string> paths = {"A", "B", "C"};
  for (const std::string& path : paths) {
    eng::AssetRegistry::RegisterBuiltInFactory<Unregistering>(
        path, std::function<std::shared_ptr<Unregistering>()>([paths] {
          auto made = std::make_shared<Unregistering>();
          made->paths = paths;
          return made;
        }));
    ASSERT_TRUE(eng::AssetRegistry::LoadBuiltIn<Unregistering>(path));
  }
  // The first destructor removes every entry, the ones still to be walked included.
  EXPECT_EQ(eng::AssetRegistry::UnloadUnusedAssets(), 3);
  EXPECT_TRUE(eng::AssetRegistry::Paths().empty());
}

TEST(AssetRegistryAsyncTest, SettingsOverridesAreReadOffTheFrameThreadAndTheirErrorsLoggedOnIt) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = (folder.Path() / "content").string();
  std::filesystem::create_directories(config.content_folder + "/Settings");
  eng::Application::Configure(config);
  struct Case {
    const char* file;
    int32_t speed;
    bool error;
  };
  for (const Case& c : {Case{R"({"Speed": 8})", 8, false}, Case{"{broken", 3, true}}) {
    SCOPED_TRACE(c.file);
    testing_support::FrameDriver driver;
    std::ofstream(folder.Path() / "content/Settings/Tuning.json") << c.file;
    eng::RegisterSettingsAsset<Tuning>("Settings/Tuning");
    eng::LogCapture log;
    std::optional<std::shared_ptr<Tuning>> got;
    std::string failure;
    eng::task::Forget(
        AwaitInto(eng::AssetRegistry::LoadBuiltInAsync<Tuning>("Settings/Tuning"), &got, &failure));
    ASSERT_TRUE(driver.TickUntilWithin([&] { return got.has_value(); }));
    ASSERT_TRUE(*got);
    EXPECT_EQ((*got)->Speed, c.speed);
    EXPECT_EQ(log.Contains(eng::LogLevel::Error, "is not valid JSON"), c.error);
  }
}

}  // namespace
