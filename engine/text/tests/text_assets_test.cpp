/*
 * Exercises the font and sprite registry, the way a label picks its material, value copying in
 * Material, and loading text assets from a bundle. The registry test uses a recording helper to
 * tell which lookups reached a resolver and which were answered earlier. The bundle test writes a
 * real file to a temporary folder and reads it back.
 */
#include "engine/text/text_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using eng::FontAsset;
using eng::SpriteAsset;
using eng::TextAssets;

// Notes each request in order, with sprite requests prefixed so both kinds share one list. The
// bound resolvers point at this object, so it has to outlive every lookup that may call them.
struct Resolvers {
  std::vector<std::string> asked;
  std::shared_ptr<FontAsset> Font(int, std::string name) {
    asked.push_back(name);
    return name == "Missing"
               ? nullptr
               : std::make_shared<FontAsset>(name, std::make_shared<eng::Material>(name + " SDF"));
  }
  std::shared_ptr<SpriteAsset> Sprites(int, std::string name) {
    asked.push_back("sprites " + name);
    return name == "Emoji" ? std::make_shared<SpriteAsset>(name, std::vector<std::string>{"smile"})
                           : nullptr;
  }
};

TEST(TextAssetsTest, RegisteredAssetsFirstThenResolversOnceEachName) {
  testing_support::FrameDriver driver;
  auto roboto = std::make_shared<FontAsset>("Roboto");
  TextAssets::RegisterFontAsset(roboto);
  Resolvers resolvers;
  const TextAssets::FontResolver font = rt::Bind(&resolvers, &Resolvers::Font);
  const TextAssets::SpriteResolver sprites = rt::Bind(&resolvers, &Resolvers::Sprites);
  // Removing first and adding again leaves one registration, however often.
  for (int i = 0; i < 3; ++i) {
    // The first round removes a resolver that was never added, which has to be harmless. Removal
    // must also recognise an equal resolver, or the counts below would exceed one.
    TextAssets::RemoveFontAssetResolver(font);
    TextAssets::AddFontAssetResolver(font);
    TextAssets::RemoveSpriteAssetResolver(sprites);
    TextAssets::AddSpriteAssetResolver(sprites);
  }
  EXPECT_EQ(TextAssets::FontAssetResolverCount(), 1);
  EXPECT_EQ(TextAssets::SpriteAssetResolverCount(), 1);

  EXPECT_EQ(TextAssets::FindFontAsset("Roboto"), roboto);
  const std::shared_ptr<FontAsset> noto = TextAssets::FindFontAsset("Noto");
  ASSERT_TRUE(noto);
  // Returns the same object without another request: "Noto" appears once in the list of names
  // asked. A null answer is not kept, so "Missing" appears twice.
  EXPECT_EQ(TextAssets::FindFontAsset("Noto"), noto);  // kept
  EXPECT_EQ(TextAssets::FindFontAsset("Missing"), nullptr);
  EXPECT_EQ(TextAssets::FindFontAsset("Missing"), nullptr);  // asked again
  ASSERT_TRUE(TextAssets::FindSpriteAsset("Emoji"));
  EXPECT_TRUE(TextAssets::FindSpriteAsset("Emoji")->HasSprite("smile"));
  EXPECT_EQ(TextAssets::FindSpriteAsset("Flags"), nullptr);
  // Roboto is absent because the registered asset answered first. Emoji was looked up twice but
  // asked for once.
  EXPECT_EQ(resolvers.asked, (std::vector<std::string>{"Noto", "Missing", "Missing",
                                                       "sprites Emoji", "sprites Flags"}));

  // A failing resolver is logged and the next one asked.
  TextAssets::RemoveFontAssetResolver(font);
  TextAssets::AddFontAssetResolver(TextAssets::FontResolver(
      [](int, std::string) -> std::shared_ptr<FontAsset> { throw rt::IOException("no disk"); }));
  TextAssets::AddFontAssetResolver(font);
  eng::LogCapture log;
  // A name not used before is needed here, since a kept asset would be returned without asking any
  // resolver.
  EXPECT_TRUE(TextAssets::FindFontAsset("Lato"));
  EXPECT_EQ(log.Count(eng::LogLevel::Exception), 1u);
}

TEST(TextAssetsTest, ALabelDrawsWithItsOwnMaterialOrItsFontsAndMarksItselfDirty) {
  testing_support::FrameDriver driver;
  auto fontMaterial = std::make_shared<eng::Material>("Roboto SDF");
  TextAssets::RegisterFontAsset(std::make_shared<FontAsset>("Roboto", fontMaterial));
  auto* label = eng::SceneObject::Create("Title")->AddComponent<eng::Label>();
  EXPECT_EQ(label->SharedMaterial(), nullptr);  // the default font has no asset
  label->SetFont("Roboto");
  EXPECT_EQ(label->SharedMaterial(), fontMaterial);
  // Copying gives a second material with equal values but its own identity, as the differing
  // hashes show.
  auto own = std::make_shared<eng::Material>(*fontMaterial);
  EXPECT_NE(own->GetHashCode(), fontMaterial->GetHashCode());
  const uint64_t before = label->MaterialVersion();
  label->SetSharedMaterial(own);
  EXPECT_EQ(label->SharedMaterial(), own);
  EXPECT_EQ(label->FontSharedMaterials(), (std::vector<std::shared_ptr<eng::Material>>{own}));
  // Read after the material was set, so only SetAllDirty can account for the rise checked below.
  const uint64_t changes = eng::Label::ChangeCount();
  label->SetAllDirty();
  // Two steps lie between the readings, setting the material and marking all dirty. Exceeding
  // before + 1 means the version rose by at least two over both.
  EXPECT_GT(label->MaterialVersion(), before + 1);
  EXPECT_GT(eng::Label::ChangeCount(), changes);
  label->SetBold(true);
  label->SetItalic(true);
  label->SetFontStyleNormal();
  EXPECT_FALSE(label->Bold());
  EXPECT_FALSE(label->Italic());
}

// Changes are made to the copy only, then both objects are read: the source keeps 0.25 and its
// keyword while the copy has 0.5 and none. The untouched outline colour proves that values were
// carried over.
TEST(MaterialTest, CopiesKeepTheValuesAndGetTheirOwnHash) {
  eng::Material source("SDF");
  source.SetFloat("_FaceDilate", 0.25f);
  source.SetColor("_OutlineColor", eng::Color(1, 0, 0, 1));
  source.EnableKeyword("OUTLINE_ON");
  eng::Material copy(source);
  copy.SetFloat("_FaceDilate", 0.5f);
  copy.DisableKeyword("OUTLINE_ON");
  // Disabling a keyword that was never enabled has to pass quietly.
  copy.DisableKeyword("NEVER_ON");
  EXPECT_FLOAT_EQ(source.GetFloat("_FaceDilate"), 0.25f);
  EXPECT_FLOAT_EQ(copy.GetFloat("_FaceDilate"), 0.5f);
  EXPECT_EQ(copy.GetColor("_OutlineColor"), eng::Color(1, 0, 0, 1));
  EXPECT_TRUE(source.IsKeywordEnabled("OUTLINE_ON"));
  EXPECT_FALSE(copy.IsKeywordEnabled("OUTLINE_ON"));
  // Unset properties read as zero or null, so HasProperty is what tells an unset value from a
  // stored zero.
  EXPECT_EQ(copy.GetFloat("_Unset"), 0.0f);
  EXPECT_EQ(copy.GetTexture("_FaceTex"), nullptr);
  EXPECT_TRUE(copy.HasProperty("_OutlineColor"));
  EXPECT_FALSE(copy.HasProperty("_FaceTex"));
  EXPECT_NE(copy.GetHashCode(), source.GetHashCode());
}

TEST(TextAssetsTest, FontAndSpriteAssetsLoadFromBundleEntries) {
  testing_support::FrameDriver driver;
  testing_support::TempDataFolder folder;
  // Called ahead of the first LoadAsset, so the two text asset types are registered by the time
  // entries are read.
  eng::RegisterTextAssets();
  auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  // Each entry gives a path, a type name and raw bytes. The number among the sprite names and the
  // invalid JSON are deliberate bad input.
  const std::vector<uint8_t> bytes = eng::BundleFormat::Write(
      "fonts", {},
      {{"Fonts/Roboto", "FontAsset", text(R"({"name": "Roboto", "material": "Roboto SDF"})")},
       {"Fonts/Emoji", "SpriteAsset",
        text(R"({"name": "Emoji", "sprites": ["smile", 3, "wink"]})")},
       {"Fonts/Broken", "FontAsset", text("{not json")}});
  const std::filesystem::path path = folder.Path() / "fonts.bundle";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // LoadFromFile opens the path.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path.string());
  ASSERT_TRUE(bundle);
  auto font = bundle->LoadAsset<FontAsset>("Fonts/Roboto");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Name(), "Roboto");
  ASSERT_TRUE(font->GetMaterial());
  EXPECT_EQ(font->GetMaterial()->Name(), "Roboto SDF");
  auto emoji = bundle->LoadAsset<SpriteAsset>("Fonts/Emoji");
  ASSERT_TRUE(emoji);
  // The number 3 is skipped and the names around it keep their order.
  EXPECT_EQ(emoji->SpriteNames(), (std::vector<std::string>{"smile", "wink"}));
  // Broken content costs only its own entry: the bundle opened and the other two assets loaded.
  EXPECT_FALSE(bundle->LoadAsset<FontAsset>("Fonts/Broken"));
}

}  // namespace
