// The current language's texts as a test sets them (a key without a text is not found), and
// a fixture for the kit's text tests: a data folder, English as the current culture, one
// currency region and the kit's foundation ports.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/tables/localize_ports.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/culture.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"

namespace editable_localize_tables {

class Tables final : public Corvel::ILocalizeTables {
 public:
  bool Load(std::string_view, std::string_view, bool) override { return true; }
  bool SetLanguageContainer(std::string_view) override { return true; }
  bool Get(std::string_view key, std::optional<std::string>& text) override {
    const auto it = texts.find(std::string(key));
    if (it == texts.end()) return false;
    text = it->second;
    return true;
  }
  void Clear() override { texts.clear(); }
  std::map<std::string, std::string> texts;
};

class LocalizedTextTest : public ::testing::Test {
 protected:
  explicit LocalizedTextTest(Corvel::UIKit::Info_Currency region) : region_(std::move(region)) {}
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    tables_ = std::make_shared<Tables>();
    Corvel::LocalizePorts::SetTables(tables_);
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({region_});
    Corvel::UIKit::RegisterFoundationPorts();
  }
  void TearDown() override {
    Corvel::Manager_Localize::Instance().ClearChangeLanguageListener();
    rt::Culture::SetCurrent(nullptr);
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  std::shared_ptr<Tables> tables_;

 private:
  Corvel::UIKit::Info_Currency region_;
};

}  // namespace editable_localize_tables
