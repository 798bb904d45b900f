// A run of the localization service on the shipped tables in content/: a temporary data
// folder for the stored choice, a device language and country, and restarts (a new process
// start: the static state reset, the stored settings kept on disk).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/localization/localization_assets.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace localization_test_support {

class LocalizationRun : public ::testing::Test {
 protected:
  LocalizationRun();
  ~LocalizationRun() override;
  void SetUp() override;

  // The device of the next start; country nullptr: the platform reports none.
  void SetDevice(eng::SystemLanguage language, const char* country);
  // Starts again as a new process would: everything static forgotten, files kept.
  void Restart();
  eng::StoredSettings& Stored();

 private:
  void Configure();
  void ApplyDevice();

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  eng::SystemLanguage language_ = eng::SystemLanguage::English;
  const char* country_ = "US";
};

}  // namespace localization_test_support
