// The Rozed presentation settings: the shipped asset and overrides over the start values, the
// sprites under the image folder, the curves of the ball motions, and the test switch that
// only development builds honour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "appcore/settings/settings_game.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_game_setting2.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {

namespace GD = Game::Rozed::GameData;
namespace fs = std::filesystem;

// Tests on this fixture put settings and sprites in place first, call Start() next, and only then
// read anything through Instance() or a sprite lookup.
class RozedSettingsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
  }
  // The shipped settings file of the content folder, as the package holds it.
  void ShipContent(const std::string& asset) {
    // The folder comes from the environment, so the test needs CORVEL_SOURCE_DIR set. A failed
    // ASSERT here leaves only this helper, not the calling test, which goes on to its own null
    // check of the settings.
    const char* source = std::getenv("CORVEL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path from =
        fs::path(source) / "content/games/rozed/scriptableobject" / (asset + ".json");
    ASSERT_TRUE(fs::exists(from)) << from;
    std::ifstream in(from);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The asset name picks the settings type. A further asset needs its own line here, or its text
    // is read and then dropped.
    if (asset == "rozedgamesetting") Settings<GD::RozedGameSetting>(json);
    if (asset == "rozedgamesetting2") Settings<GD::RozedGameSetting2>(json);
  }
  // A sprite in the built-in store under the resources path, listed in the packed map.
  void SpriteAt(const std::string& name) {
    // The store and the packed map use the lower-case path, while the sprite keeps its mixed-case
    // name for the tests to compare. "Rozed_Ingame_Ball_Bg_1" is stored under
    // "rozed/texture/rozed_ingame_ball_bg_1".
    const std::string path = "rozed/texture/" + name;
    std::string lower = path;
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char first.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto sprite =
        eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
    sprite->SetName(name);
    eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(lower, sprite);
    map_.AddModify("g-" + name, AssetDataMP{"assets/resources/" + lower, "", "", false});
  }
};

TEST_F(RozedSettingsTest, TheShippedAssetsLoadWithTheirAuthoredValues) {
  ShipContent("rozedgamesetting");
  ShipContent("rozedgamesetting2");
  Start();
  auto settings = GD::RozedGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  // The expected values repeat the content file, so an edit to that asset has to be made here too.
  EXPECT_EQ(settings->MaxShowingBall, 6);
  EXPECT_FLOAT_EQ(settings->FullHouseAnimLen, 3.0f);
  EXPECT_EQ(settings->ShowScoreType, GD::RozedGameSetting::eScoreType::Top);
  // A fatal check, because the next line indexes the list.
  ASSERT_EQ(settings->Info_Patten_AnimList.size(), 3u);
  EXPECT_EQ(settings->Info_Patten_AnimList[0].Patten, "Rozed_Pattern_Corners");
  EXPECT_EQ(settings->Option_Vibrations.size(), 5u);
  EXPECT_FLOAT_EQ(settings->BoardScorePosOffet.y, 40.0f);
  EXPECT_FLOAT_EQ(settings->ResultTextNegative.r, 0.95f);
  EXPECT_FALSE(settings->ReadIsTest());

  auto motions = GD::RozedGameSetting2::Instance();
  ASSERT_NE(motions, nullptr);
  EXPECT_FLOAT_EQ(motions->BallAppear.Start, 180.0f);
  EXPECT_FLOAT_EQ(motions->BallAppear.Evaluate(0.0f), 180.0f);
  EXPECT_FLOAT_EQ(motions->BallAppear.Evaluate(motions->BallAppear.Duration), 0.0f);
  EXPECT_FLOAT_EQ(motions->BallMove.Evaluate(10.0f).x, -110.0f);  // held at the end
  // Only the open range is checked, so the easing may change as long as 0.125 s still falls inside
  // the motion.
  const float midway = motions->BallMoveDisappearScale.Evaluate(0.125f);
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
}

TEST_F(RozedSettingsTest, FieldsAnOverrideLeavesOutKeepTheirStartValues) {
  // The enum is given as a number, and 2 reads back as Both. Every field not named here must come
  // from the start values of the class.
  Settings<GD::RozedGameSetting>(R"({"MaxShowingBall": 4, "ShowScoreType": 2, "IsTest": true})");
  Start();
  auto settings = GD::RozedGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->MaxShowingBall, 4);
  EXPECT_EQ(settings->ShowScoreType, GD::RozedGameSetting::eScoreType::Both);
  EXPECT_FLOAT_EQ(settings->ResultPopupDelay, 0.5f);
  EXPECT_FLOAT_EQ(settings->BgmPitch, 1.12f);
  EXPECT_FLOAT_EQ(settings->DownPitch, -0.12f);
  EXPECT_EQ(settings->ImageRoot, "Assets/Bundles/Rozed/Ingame_Bundle/Texture/");
  // The test switch counts only in a development build.
#ifdef CORVEL_LIVE_ENVIRONMENT
  EXPECT_FALSE(settings->ReadIsTest());
#else
  EXPECT_TRUE(settings->ReadIsTest());
#endif
  // Without an asset the start values stand in.
  EXPECT_EQ(GD::RozedGameSetting2::InstanceOrDefaults()->BallAppear.Duration, 0.0f);
}

TEST_F(RozedSettingsTest, BallButtonAndItemSpritesComeFromTheImageFolder) {
  // Ball sprite 3 and the second button are left out of this list, because the misses at the end
  // of the test depend on them.
  for (const char* name :
       {"Rozed_Ingame_Ball_Bg_1", "Rozed_Ingame_Ball_Bg_2", "Rozed_Ingame_Ball_Bg_5",
        "Rozed_Ingame_Button1_Bg", "Rozed_Ingame_Skill_Icon_3"}) {
    SpriteAt(name);
  }
  Start();
  // A settings object of its own, so changing ImageRoot does not touch the shared instance.
  GD::RozedGameSetting settings;
  // Fifteen numbers share a sprite: 15 still takes 1, 16 takes 2 and 75 takes 5, so 40, between 31
  // and 45, takes 3.
  EXPECT_EQ(settings.BallSpritePath(40),
            "Assets/Bundles/Rozed/Ingame_Bundle/Texture/Rozed_Ingame_Ball_Bg_3");
  // The start value ends in a slash and this one does not; both must give exactly one slash before
  // the sprite name.
  settings.ImageRoot = "Assets/Resources/Rozed/Texture";  // joined as a path
  struct Case {
    int number;
    const char* sprite;
  };
  for (const Case& c : std::vector<Case>{{1, "Rozed_Ingame_Ball_Bg_1"},
                                         {15, "Rozed_Ingame_Ball_Bg_1"},
                                         {16, "Rozed_Ingame_Ball_Bg_2"},
                                         {75, "Rozed_Ingame_Ball_Bg_5"}}) {
    SCOPED_TRACE(c.number);
    auto sprite = settings.GetBallSprite(c.number);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), c.sprite);
  }
  ASSERT_NE(settings.GetRozedButtonImage(true), nullptr);
  EXPECT_EQ(settings.GetRozedButtonImage(true)->Name(), "Rozed_Ingame_Button1_Bg");
  ASSERT_NE(settings.GetRozedItemImage(3), nullptr);

  // Capture starts after the lookups that succeed, so the count covers just the two misses below.
  // Each miss returns null and logs one error with the full path, in the case it was asked for.
  eng::LogCapture logs;
  EXPECT_EQ(settings.GetRozedButtonImage(false), nullptr);  // not shipped
  EXPECT_EQ(settings.GetBallSprite(40), nullptr);
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 2u);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "Path : Assets/Resources/Rozed/Texture/Rozed_Ingame_Button2_Bg"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "Path : Assets/Resources/Rozed/Texture/Rozed_Ingame_Ball_Bg_3"));
}

TEST(RozedCurveTest, TheStoredKeysDriveTheCurveUntilTheEditedOnesAreCopied) {
  GD::Curve_Obs_Animation curve;
  EXPECT_TRUE(curve.GetKeyframes().empty());  // no stored keys
  // The stored keys form a straight line from 0 to 1, giving 0.5 at the middle, while the edited
  // curve is 0.25 throughout. The value at 0.5 therefore tells which of the two GetCurve() used.
  curve.Frame_Obs_Keys = std::vector<GD::Frame_Obs_Key>{
      GD::Frame_Obs_Key(eng::Keyframe{0, 0, 1, 1}), GD::Frame_Obs_Key(eng::Keyframe{1, 1, 1, 1})};
  curve.Curve = eng::AnimationCurve::Constant(0, 1, 0.25f);  // edited, not copied
  EXPECT_NEAR(curve.GetCurve().Evaluate(0.5f), 0.5f, 1e-5f);
  // Copies the keys of Curve over the stored ones; from here on GetCurve() follows the edit.
  curve.OnChangedCurve();
  ASSERT_TRUE(curve.Frame_Obs_Keys.has_value());
  EXPECT_EQ(curve.Frame_Obs_Keys->size(), curve.Curve.Keys().size());
  EXPECT_NEAR(curve.GetCurve().Evaluate(0.5f), 0.25f, 1e-5f);

  // Four different values, so two swapped fields in either conversion would show. All are exact in
  // binary, which allows the plain equality below.
  GD::Frame_Obs_Key key(eng::Keyframe{0.5f, 2.0f, -1.0f, 3.0f});
  const eng::Keyframe back = key.ToKeyframe();
  EXPECT_EQ(std::vector<float>({back.time, back.value, back.inTangent, back.outTangent}),
            std::vector<float>({0.5f, 2.0f, -1.0f, 3.0f}));
}

}  // namespace
