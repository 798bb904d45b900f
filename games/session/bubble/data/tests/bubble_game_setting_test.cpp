// The bubble presentation settings: the authored asset in content/, bubble sprites looked up
// through the real resources loader, guide textures cached per colour, and the tutorial
// values.
#include "games/session/common/game_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using Corvel::Game::BubbleGameSetting;

// Colour values double as positions in the per-colour lists, so Blue = 3 picks the fourth entry of
// bubbleLineTextures. The value 2 is a valid colour too, but no test here needs a name for it.
constexpr int Red = 0, Yellow = 1, Blue = 3, Violet = 4, Purple = 5;

// Reads the asset from the source tree, so CORVEL_SOURCE_DIR must be set; without it the test
// fails at the first assertion instead of being skipped. Changing the asset means changing the
// expected values here.
TEST(BubbleGameSettingTest, TheAuthoredAssetMapsOntoTheSettings) {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream in(fs::path(source) /
                   "content/games/bubble/scriptableobject/bubblegamesetting.json");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  BubbleGameSetting read;
  FromJson(rt::Json::Parse(text.str()), read, rt::JsonReadOptions{});
  EXPECT_EQ(read.BubbleGameTime, 5);
  EXPECT_FLOAT_EQ(read.BubbleDiameter(), 94.0f);
  EXPECT_EQ(read.InitType, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(read.InitTutorialType, (std::vector<int32_t>{Red, Yellow, Violet}));
  EXPECT_EQ(read.bubbleLineTextures.size(), 6u);
  EXPECT_EQ(read.GetMapTutorialSeed().size(), 24u);
  EXPECT_EQ(read.GetBallTutorialSeed().size(), 12u);
  EXPECT_EQ(read.GetDescKey(BubbleGameSetting::eGameResultTextKey::TOTAL_TEXT),
            "bubble_result_total");
  EXPECT_EQ(read.GetBubblePopParticle(Purple), "bubble-fx-pop-purple");
  // The authored colours run from 0 to 5, so 6 is the first value past the list and has to give an
  // empty id rather than read out of range.
  EXPECT_EQ(read.GetBubblePopParticle(6), "") << "a colour past the list shows no particle";
}

// Each comma ends a piece and a piece that is no valid number becomes 0, so the number of values
// is the number of commas plus one. "3,14," has two commas and gives 3, 14, 0, and the empty text
// gives a single 0. Spaces around a number and a leading plus are accepted. 99999999999 does not
// fit an int32_t and also becomes 0.
TEST(BubbleGameSettingTest, TutorialValuesSplitAtEveryComma) {
  struct Row {
    const char* text;
    std::vector<int32_t> values;
  };
  for (const Row& row : std::vector<Row>{{"3,14,15", {3, 14, 15}},
                                         {"3,14,", {3, 14, 0}},
                                         {",7", {0, 7}},
                                         {"", {0}},
                                         {" 8 ,x,-2,+5,99999999999", {8, 0, -2, 5, 0}}}) {
    SCOPED_TRACE(row.text);
    BubbleGameSetting settings;
    settings.BubbleTutorialMap = row.text;
    EXPECT_EQ(settings.GetMapTutorialSeed(), row.values);
  }
}

// Gives each test its own data and package folders and a loader that reads a real map file. The
// order matters: register assets with Sprite or Texture first, then call StartLoader, because the
// map is written out as it stands at that call.
class BubbleSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = (folder_.Path() / "package").string();
    fs::create_directories(config.data_folder);
    fs::create_directories(config.content_folder);
    eng::Application::Configure(config);
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    settings_.BubbleImageRoot = "assets/resources/bubble/";
  }
  // An asset needs two entries to be found: the object itself under "bubble/" plus its name, and a
  // map row from the guid "g-" plus the name to its full path. The returned pointer lets a test
  // check that the lookup gives this very object.
  std::shared_ptr<eng::Sprite> Sprite(const std::string& name) {
    auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), {0, 0, 4, 4});
    sprite->SetName(name);
    eng::AssetRegistry::RegisterBuiltIn("bubble/" + name, sprite);
    map_.AddModify("g-" + name, AssetDataMP{"assets/resources/bubble/" + name, "", "", false});
    return sprite;
  }
  std::shared_ptr<eng::Texture2D> Texture(const std::string& name) {
    auto texture = std::make_shared<eng::Texture2D>(2, 2);
    eng::AssetRegistry::RegisterBuiltIn("bubble/" + name, texture);
    map_.AddModify("g-" + name, AssetDataMP{"assets/resources/bubble/" + name, "", "", false});
    return texture;
  }
  void StartLoader() {
    const auto bytes =
        eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default());
    std::ofstream out(folder_.Path() / "package" / "asset-guid-to-path-resources-mp.data",
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The file is closed before the loader starts, so that the buffered bytes are on disk when it
    // reads them.
    out.close();
    ResourcesLoader::Instance()->Initialized();
  }
  // The option belongs to a singleton and outlasts the fixture, so both tests that call
  // GetBubbleSprite set it themselves instead of relying on a default.
  void SetPattern(bool on) {
    Corvel::Manager_Game_Option::Instance()->GameOption()->BUBBLE_PATTERN = on;
  }

  // Members are destroyed in reverse order, so the frame driver outlives the folder, the map and
  // the settings.
  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  AssetGUIDToPathMP map_;
  BubbleGameSetting settings_;
};

// The order of two colours counts: Red, Blue finds Bubble_RedBlue and Blue, Red finds
// Bubble_BlueRed. No patterned two-colour sprite is registered, so a name that took the pattern
// suffix there would miss.
TEST_F(BubbleSpriteTest, OneColourTakesThePatternedSpriteWithTheOptionTwoColoursNever) {
  const auto red = Sprite("Bubble_Red");
  const auto redPattern = Sprite("Bubble_Red_Pattern");
  const auto redBlue = Sprite("Bubble_RedBlue");
  const auto blueRed = Sprite("Bubble_BlueRed");
  StartLoader();
  struct Row {
    bool pattern;
    std::vector<int32_t> colors;
    std::shared_ptr<eng::Sprite> sprite;
  };
  for (const Row& row : std::vector<Row>{{false, {Red}, red},
                                         {true, {Red}, redPattern},
                                         {false, {Red, Blue}, redBlue},
                                         {true, {Red, Blue}, redBlue},
                                         {true, {Blue, Red}, blueRed}}) {
    SCOPED_TRACE(BubbleGameSetting::BubbleSpriteName(row.colors, row.pattern));
    // GetBubbleSprite receives just the colours and takes the pattern choice from the game option,
    // so the option has to be set before each lookup.
    SetPattern(row.pattern);
    EXPECT_EQ(settings_.GetBubbleSprite(row.colors), row.sprite);
  }
}

// Nothing is registered before StartLoader, so the map is empty and the lookup must return null
// and name the full path it tried.
TEST_F(BubbleSpriteTest, AMissingSpriteLogsItsPathAndShowsNothing) {
  StartLoader();
  SetPattern(false);
  eng::LogCapture logs;
  EXPECT_EQ(settings_.GetBubbleSprite({Yellow}), nullptr);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "Path : assets/resources/bubble/Bubble_Yellow"));
}

TEST_F(BubbleSpriteTest, GuideTexturesAndMarkersAreLoadedPerColourAndKept) {
  const auto redLine = Texture("line_red");
  const auto blueMark = Sprite("finish_blue");
  StartLoader();
  // The lists hold guids, not paths. "g-line_blue" is listed here but has no map row, while an
  // empty string means the colour has no asset; both lookups end in null.
  settings_.bubbleLineTextures = {"g-line_red", "", "", "g-line_blue", "", ""};
  settings_.bubbleLineFinishLineSprite = {"", "", "", "g-finish_blue", "", ""};
  EXPECT_EQ(settings_.GetLineTexture(Red), redLine);
  EXPECT_EQ(settings_.GetLineTexture(Blue), nullptr) << "not listed in the map yet";
  EXPECT_EQ(settings_.GetLineFinishLineSprite(Blue), blueMark);
  EXPECT_EQ(settings_.GetLineFinishLineSprite(Red), nullptr);
  // Two colours were asked for, yet the cache has six slots, one for each entry of
  // bubbleLineTextures. Colour 7 lies beyond them and gives null.
  EXPECT_EQ(settings_.lineTextures.size(), 6u);
  EXPECT_EQ(settings_.GetLineTexture(Red), redLine) << "from the cache";
  EXPECT_EQ(settings_.GetLineTexture(7), nullptr);
}

}  // namespace
