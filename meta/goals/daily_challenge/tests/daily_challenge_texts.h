// A localization run whose English table holds, besides the shipped texts, readable formats for
// the daily challenge keys the tests read back, so that a wrong number in a formatted text
// shows: a content folder of its own (the shipped key catalogue and English table, with these
// entries added), the English device language and the United States.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/localization_assets.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace daily_challenge_texts {

inline const std::vector<std::pair<std::string, std::string>>& Entries() {
  static const std::vector<std::pair<std::string, std::string>> entries{
      {"ZVM_CROWN_COUNTER", "{0}/{1}"},
      {"ZVM_TROPHY_OVERVIEW_DATE_FORMAT", "{0} {1}"},
      {"ZVM_TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT", "Solved {0} of {1}"},
      {"ZVM_TROPHY_OVERVIEW_UNTIL_NEXT_TROPHY_FORMAT", "{0} more for {1}"},
      {"ZVM_TROPHY_COLOR_BRONZE", "Bronze"},
      {"ZVM_TROPHY_COLOR_SILVER", "Silver"},
      {"ZVM_TROPHY_COLOR_GOLD", "Gold"},
      {"ZVM_NO_TROPHY", "No trophy"},
      {"KVX_MONTH_AND_DATE", "{0} {1}"},
      {"ZVM_SOLVED", "Solved"},
      {"ZVM_UNSOLVED", "Unsolved"},
      {"ZVM_PLAY", "Play"},
      {"ZVM_REDEAL", "Redeal"},
      {"ZVM_OK", "OK"},
      {"ZVM_DAILY_CHALLENGES", "Daily Challenges"},
      {"ZVM_DAILY_CHALLENGE_NO_PAST_MONTH", "That month can no longer be played."},
      {"ZVM_DAILY_CHALLENGE_NO_FUTURE_MONTH", "That month is not here yet."},
      {"ZVM_DAILY_CHALLENGES_TODAY", "Today"},
      {"ZVM_DAILY_CHALLENGES_FUTURE", "Coming up"},
      {"ZVM_DAILY_CHALLENGES_EXPIRATION_HEADER", "Last chance"},
      {"ZVM_TROPHY_EARNED_TOP", "Trophy earned"},
      {"ZVM_TROPHY_EARNED_BOTTOM_BRONZE", "Bronze trophy"},
      {"ZVM_TROPHY_EARNED_BOTTOM_SILVER", "Silver trophy"},
      {"ZVM_TROPHY_EARNED_BOTTOM_GOLD", "Gold trophy"},
  };
  return entries;
}

class TextsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path content = folder_.Path() / "content";
    std::filesystem::create_directories(content / "Localization");
    const std::filesystem::path shipped =
        std::filesystem::path(CORVEL_CONTENT_DIR) / "Localization";
    std::filesystem::copy_file(shipped / "LocKeys.txt", content / "Localization" / "LocKeys.txt");
    std::ifstream in(shipped / "EN.json");
    std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The three parallel lists get the added entries at their ends.
    std::string names, keys, texts;
    std::vector<std::pair<std::string, std::string>> all = Entries();
    for (auto& entry : MoreEntries()) all.push_back(std::move(entry));
    for (const auto& [name, text] : all) {
      // A key the shipped table already holds keeps its shipped text: a name stands once.
      if (table.find("\"" + name + "\"") != std::string::npos) continue;
      names += ",\"" + name + "\"";
      keys += "," + std::to_string(static_cast<int32_t>(KVX::Localization::LocKeyFromName(name)));
      texts += ",\"" + text + "\"";
    }
    Append(table, "\"Names\"", names);
    Append(table, "\"Keys\"", keys);
    Append(table, "\"Translations\"", texts);
    std::ofstream(content / "Localization" / "EN.json") << table;
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = content.string();
    eng::Application::Configure(config);
    KVX::Localization::RegisterLocalizationAssets();
    eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
            .OnStaticCall("GetUserCountryCode",
                          [](const eng::JavaArgs&) -> eng::JavaValue { return "US"; }));
  }

 protected:
  // Further entries a test adds.
  virtual std::vector<std::pair<std::string, std::string>> MoreEntries() const { return {}; }

 private:
  // Inserts the extra items before the closing bracket of the list named by the field.
  static void Append(std::string& table, const std::string& field, const std::string& extra) {
    const std::size_t at = table.find(field);
    ASSERT_NE(at, std::string::npos) << field;
    const std::size_t close = table.find(']', at);
    ASSERT_NE(close, std::string::npos) << field;
    table.insert(close, extra);
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

}  // namespace daily_challenge_texts
