/*
 * Tests the application's services through the calls that their users make: localised texts and
 * number formats, the server clock, sprite tables and asset registration. The localisation and
 * clock tests set their inputs, such as device language, tables or time stamp, and call
 * RegisterFoundationPorts, then read the results both from the managers and from the foundation's
 * helpers. The sprite table test works on a plain object filled by hand.
 */
#include <gtest/gtest.h>

#include "appcore/services/asset_registration.h"
#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/sprite_settings.h"
#include "data/tables/localize_ports.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/asset_types.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/text/text_assets.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "testing/temp_data_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include "foundation/core/expansion.h"
#include "foundation/util/extension_format.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::App::Manager_Localize;
using Corvel::App::Manager_Time;
namespace Ext = Corvel::Util::Extension;

// German is the one supported language, stored nowhere: the device's language decides.
class GermanOnly final : public Corvel::ILocalizeSettings {
 public:
  bool IsSupported(eng::SystemLanguage language) override {
    return language == eng::SystemLanguage::German;
  }
  std::optional<std::string> CultureInfoName(eng::SystemLanguage language) override {
    if (language != eng::SystemLanguage::German) return std::nullopt;
    return "de-DE";
  }
};

class GermanTables final : public Corvel::ILocalizeTables {
 public:
  bool Load(std::string_view, std::string_view, bool) override { return true; }
  bool SetLanguageContainer(std::string_view) override { return true; }
  bool Get(std::string_view key, std::optional<std::string>& text) override {
    // The singular day text is left out and `empty` holds an empty text, so that the test meets
    // both a missing key and a blank entry.
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"lobby_banner_timer_days_text", "{0} Tage"}, {"empty", ""}, {"price", "{0:N2} €"}};
    const auto found = texts.find(key);
    if (found == texts.end()) return false;
    text = found->second;
    return true;
  }
  void Clear() override {}
};

TEST(AppServicesTest, TheLanguageDrivesGroupedNumbersAndTimerTexts) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  eng::Application::Configure(config);
  // Set before the localisation is first asked, since with no stored choice the device's language
  // decides which one it takes.
  eng::Application::SetSystemLanguage(eng::SystemLanguage::German);
  Corvel::LocalizePorts::SetSettings(std::make_shared<GermanOnly>());
  Corvel::LocalizePorts::SetTables(std::make_shared<GermanTables>());
  Corvel::App::RegisterFoundationPorts();
  ASSERT_EQ(Manager_Localize::Instance().CurrentLanguage(), eng::SystemLanguage::German);
  EXPECT_EQ(Ext::ToCommaString(1234567), "1.234.567");
  // 259200 seconds are three whole days, which selects the plural key and fills {0} with 3; 86400
  // are one day and select the singular key.
  EXPECT_EQ(Ext::GetTextTime(3 * 86400), "3 Tage");
  EXPECT_EQ(Ext::GetTextTime(86400),
            "@lobby_banner_timer_day_text,1,");  // missing: the marker and the value
  // An entry with empty text counts as missing and comes back marked, while an empty key gives an
  // empty string without the marker.
  EXPECT_EQ(Manager_Localize::Instance().GetString("empty"), "@empty");
  EXPECT_EQ(Manager_Localize::Instance().GetString(""), "");
  EXPECT_EQ(Corvel::Util::FoundationPorts::GetStringFormat("price", 1234.5), "1.234,50 €");
}

TEST(AppServicesTest, TheServerClockMovesWithRealTimeAndItsOffset) {
  testing_support::FrameDriver driver;
  Corvel::App::RegisterFoundationPorts();
  const rt::DateTime stamp(2026, 7, 1, 20, 0, 0, rt::DateTimeKind::Utc);
  // The stamp pairs 20:00 UTC with 13:00 on the PST clock; after 90 seconds of driver time both
  // have moved on alike, to 20:01:30 and 13:01:30.
  Manager_Time::Instance().SetTimeStamp(stamp, rt::DateTime(2026, 7, 1, 13, 0, 0));
  driver.Clock().Advance(90.0);
  EXPECT_EQ(Manager_Time::Instance().GetCurrentTime(), stamp.AddSeconds(90));
  EXPECT_EQ(Manager_Time::Instance().GetCurrentTimePST(), rt::DateTime(2026, 7, 1, 13, 1, 30));
  // The offset is in minutes and is added on top of the elapsed time: 20:01:30 becomes 20:11:30,
  // which leaves 30 seconds to 20:12:00.
  Manager_Time::Instance().offerTime = 10;
  EXPECT_EQ(Manager_Time::Instance().GetCurrentTime(), stamp.AddSeconds(90).AddMinutes(10));
  EXPECT_EQ(Ext::GetTimerRemainSeconds(stamp.AddMinutes(12), false), 30);
  rt::DateTime parsed;
  // Unreadable text makes the parse return false but still fills the result, with the current
  // server time including the offset.
  EXPECT_FALSE(DX::Expansion::TryParseUtcTime("??", parsed));
  EXPECT_EQ(parsed, stamp.AddSeconds(90).AddMinutes(10));
}

TEST(AppServicesTest, SpriteTablesFindTheGUIDAtTheNamesPosition) {
  Corvel::App::Object_Sprite_Path_Scriptable table;
  table.GUIDKeys = {"Common_Icon_Gem", "Common_Icon_Cash", "Common_Icon_Gem", "Common_Icon_Level"};
  // One entry shorter than GUIDKeys, so the name at position 3 has no GUID. The gem name stands at
  // 0 and 2, and position 0 wins.
  table.Sprites = {"g-gem", "g-cash", "g-second-gem"};
  struct Case {
    const char* name;
    const char* guid;
  };
  const Case cases[] = {{"Common_Icon_Gem", "g-gem"},  // the first position
                        {"Common_Icon_Cash", "g-cash"},
                        {"Common_Icon_Level", ""},  // Sprites is shorter
                        {"common_icon_gem", ""},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(table.GetGUID(c.name), c.guid) << c.name;
}

TEST(AppServicesTest, StartUpRegistersTheKindsTheScreensLoad) {
  struct Kind {
    const char* entry;
    std::type_index type;
  };
  const Kind kinds[] = {{"FontAsset", typeid(eng::FontAsset)},
                        {"SpriteAsset", typeid(eng::SpriteAsset)},
                        {"AnimatorController", typeid(eng::AnimatorController)},
                        {"Settings", typeid(Corvel::App::Object_Sprite_Path_Scriptable)}};
  // The kinds must be unknown beforehand, otherwise the second loop would pass without
  // RegisterAppAssets having done anything.
  for (const Kind& k : kinds) EXPECT_EQ(eng::AssetTypes::Find(k.entry, k.type), nullptr) << k.entry;
  Corvel::App::RegisterAppAssets();
  for (const Kind& k : kinds) EXPECT_NE(eng::AssetTypes::Find(k.entry, k.type), nullptr) << k.entry;
}

}  // namespace
