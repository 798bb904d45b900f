// The theme asset as the start-up loads it: the built-in copy through the resources loader's
// packed map, the bundle's first when asked for, an empty theme when nothing loads; a skin is
// found by its key's position in the current game's theme.
#include "ui/kit/theme/settings_theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Corvel::UI::Theme::Settings_Theme;

struct Game final : Corvel::Util::IGameSettings {
  std::string Code() override { return "Yacht"; }
};

class SettingsThemeTest : public ::testing::Test {
 protected:
  SettingsThemeTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    config.content_folder = Package().string();
    std::filesystem::create_directories(Package() / "settings");
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Game>());
    Settings_Theme::Register();
  }

  std::filesystem::path Package() const { return folder_.Path() / "package"; }

  // The built-in theme in the package, named by the packed map, and the loader reading it.
  void InstallBuiltInTheme(const std::string& json) {
    std::ofstream(Package() / "settings/settings_themeinresources.json") << json;
    AssetGUIDToPathMP map;
    map.AddModify("g-theme", AssetDataMP{"assets/resources/settings/settings_themeinresources", "",
                                         "", false});
    const std::vector<uint8_t> bytes =
        eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
    std::ofstream out(Package() / std::string(ResourcesLoader::RESOURCES_GUID_TO_ASSET),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    ResourcesLoader::Instance()->Initialized();
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
};

constexpr const char* kTheme = R"({
  "SkinKeys": ["Title", "Button", "Badge"],
  "Settings": [
    {"ThemeKey": "Yacht", "SkinDatas": [{"m_SkinKey": "Title"}, {"m_SkinKey": "Button"}, {"m_SkinKey": "Badge", "m_Type": 1}]},
    {"ThemeKey": "Bingo", "SkinDatas": [{"m_SkinKey": "Title"}, {"m_SkinKey": "Button"}]}
  ]
})";

TEST_F(SettingsThemeTest, TheBuiltInThemeGivesTheSkinAtTheKeysPositionInTheGamesTheme) {
  InstallBuiltInTheme(kTheme);
  eng::LogCapture log;
  Settings_Theme::Reload(false);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Settings_Theme Load from Resources : False"));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "Settings_Theme Load from Bundle"));
  auto theme = Settings_Theme::Instance();
  ASSERT_NE(theme, nullptr);
  const auto* badge = theme->Get("Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->SkinKey(), "Badge");
  EXPECT_EQ(badge->Type(), 1);
  ASSERT_NE(theme->Get("Title"), nullptr);
  EXPECT_EQ(theme->Get("Title")->Type(), 7)
      << "a skin describes every part unless it says otherwise";
  EXPECT_EQ(theme->Get("Unknown"), nullptr);
  EXPECT_EQ(theme->SettingsContainer().size(), 2u);
}

TEST_F(SettingsThemeTest, APositionBeyondTheGamesThemeOrAGameWithoutAThemeGivesNoSkin) {
  struct Bingo final : Corvel::Util::IGameSettings {
    std::string Code() override { return "Bingo"; }
  };
  struct Other final : Corvel::Util::IGameSettings {
    std::string Code() override { return "Solitaire"; }
  };
  InstallBuiltInTheme(kTheme);
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Bingo>());
  auto theme = Settings_Theme::Instance();
  EXPECT_NE(theme->Get("Button"), nullptr);
  EXPECT_EQ(theme->Get("Badge"), nullptr) << "the third key in a theme of two";
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Other>());
  EXPECT_EQ(theme->Get("Title"), nullptr);
}

TEST_F(SettingsThemeTest,
       FromTheBundleWithoutABundleThemeTheBuiltInOneIsLoadedAndBothLinesWritten) {
  InstallBuiltInTheme(kTheme);
  eng::LogCapture log;
  Settings_Theme::Reload(true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Settings_Theme Load from Bundle : True"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Settings_Theme Load from Resources : True"));
  EXPECT_NE(Settings_Theme::Instance()->Get("Badge"), nullptr);
}

TEST_F(SettingsThemeTest, WithoutAResourcesLoaderTheThemeIsEmptyAndNothingIsLogged) {
  ASSERT_FALSE(ResourcesLoader::IsValidInstance());
  eng::LogCapture log;
  Settings_Theme::Reload(true);
  EXPECT_TRUE(log.Entries().empty());
  auto theme = Settings_Theme::Instance();
  ASSERT_NE(theme, nullptr);
  EXPECT_TRUE(theme->SkinKeys.empty());
  EXPECT_EQ(theme->Get("Title"), nullptr);
}

TEST_F(SettingsThemeTest, AMissingBuiltInThemeGivesAnEmptyOne) {
  ResourcesLoader::Instance()->Initialized();
  Settings_Theme::Reload(false);
  EXPECT_TRUE(Settings_Theme::Instance()->SkinKeys.empty());
}

}  // namespace
