/*
 * Checks that texts and log calls arrive where the foundation and the log sinks expect them. One
 * test feeds a fixed text table to the localisation and reads it back through FoundationPorts; the
 * other captures the log while DebugLog is called.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/tables/localize_ports.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/base/debug_log.h"
#include "testing/temp_data_folder.h"

namespace {

namespace App = Corvel::App;

// A table store holding one current language.
class OneLanguageTables final : public Corvel::ILocalizeTables {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;
  explicit OneLanguageTables(Texts texts) : texts_(std::move(texts)) {}
  bool Load(std::string_view, std::string_view, bool) override { return true; }
  bool SetLanguageContainer(std::string_view) override { return true; }
  // A missing key returns false and leaves the text unset, which reaches the caller as the key
  // with `@` in front. The map's transparent comparison lets find take the string_view without
  // building a std::string.
  bool Get(std::string_view key, std::optional<std::string>& text) override {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return false;
    text = found->second;
    return true;
  }
  void Clear() override {}

 private:
  Texts texts_;
};

TEST(AppNetworkPorts, WrapperTextsComeFromTheLocalisationThroughTheFoundationPort) {
  testing_support::TempDataFolder folder;  // the language choice is stored there
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  // The data folder is configured before the ports are registered, so that the language choice
  // goes to the temporary folder from its first use.
  eng::Application::Configure(config);
  App::RegisterFoundationPorts();
  Corvel::LocalizePorts::SetTables(std::make_shared<OneLanguageTables>(
      OneLanguageTables::Texts{{"System_Network_Error_Text04", "Check your network"}}));
  EXPECT_EQ(Corvel::Util::FoundationPorts::GetString("System_Network_Error_Text04"),
            "Check your network");
  EXPECT_EQ(Corvel::Util::FoundationPorts::GetString("missing_key"), "@missing_key");
}

TEST(AppNetworkPorts, LogCallsReachTheSinksOfTheirLevel) {
  eng::LogCapture log;
  App::DebugLog::Log("plain");
  App::DebugLog::LogWarning("careful");
  App::DebugLog::LogError("broken");
  App::DebugLog::LogWarningFormat("Retry {0} of {1}", 2, 3);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "plain"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "careful"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "broken"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Retry 2 of 3"));
  // Levels are kept apart: a text logged as a warning must not also appear as an error.
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "careful"));
}

}  // namespace
