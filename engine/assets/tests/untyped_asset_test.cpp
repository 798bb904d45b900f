/*
 * Checks untyped loading and single-object unloading against both stores, the built-in registry
 * and an asset bundle. Each test sets up its own assets, loads them without naming a type, then
 * asks the result for its exact type. Pointer comparisons before and after an unload show whether
 * an object was kept, shared with a typed load or made anew.
 */
#include "engine/assets/untyped_asset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/object_template.h"
#include "engine/assets/text_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/texture2d.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

struct Config {
  int value = 0;
};

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(UntypedAssetTest, BuiltInPathGivesItsFirstRegisteredAssetWithItsType) {
  testing_support::FrameDriver driver;
  // Two assets of different types share this path and the order of the calls decides the result:
  // the TextAsset comes first, so the untyped load reports it and As<Config> gives null although a
  // Config is registered there too.
  eng::AssetRegistry::RegisterBuiltIn("Images/icon.png",
                                      std::make_shared<eng::TextAsset>("icon", Bytes("raw")));
  eng::AssetRegistry::RegisterBuiltIn("Images/icon.png", std::make_shared<Config>(Config{3}));
  eng::UntypedAsset found = eng::LoadBuiltInUntyped("Images/icon.png");
  ASSERT_TRUE(found);
  EXPECT_TRUE(found.Is<eng::TextAsset>());
  EXPECT_EQ(found.As<Config>(), nullptr);
  EXPECT_EQ(found.As<eng::TextAsset>()->Text(), "raw");
  // A built-in path has to match in full, extension included, whereas the bundle test below finds
  // "icon.png" under "icon".
  EXPECT_FALSE(eng::LoadBuiltInUntyped("Images/icon"));
  EXPECT_FALSE(eng::UnloadLoadedAsset(found.object));  // registered as an object: it stays
  EXPECT_EQ(eng::LoadBuiltInUntyped("Images/icon.png").object, found.object);
}

TEST(UntypedAssetTest, UnloadingAFactoryMadeAssetMakesItAnewAtTheNextLoad) {
  testing_support::FrameDriver driver;
  // The count is stored in each Config, so its value tells which factory call made it: 1 for the
  // first load, 2 for the load after the unload.
  int made = 0;
  eng::AssetRegistry::RegisterBuiltInFactory<Config>("Config/game", [&] {
    ++made;
    return std::make_shared<Config>(Config{made});
  });
  std::shared_ptr<Config> first = eng::AssetRegistry::LoadBuiltIn<Config>("Config/game");
  EXPECT_EQ(eng::LoadBuiltInUntyped("Config/game").object, first);
  EXPECT_TRUE(eng::UnloadLoadedAsset(first));
  // The registry let go of the object in the call before, so there is nothing left to unload, even
  // though `first` still keeps it alive.
  EXPECT_FALSE(eng::UnloadLoadedAsset(first));
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<Config>("Config/game")->value, 2);
  EXPECT_FALSE(eng::UnloadLoadedAsset(nullptr));
}

TEST(UntypedAssetTest, BundleEntryGivesItsMainTypeAndUnloadsAlone) {
  testing_support::FrameDriver driver;
  testing_support::TempDataFolder folder;
  eng::Texture2D image(2, 2);
  const std::vector<uint8_t> png = image.EncodeToPNG();
  const std::filesystem::path path = folder.Path() / "art.bundle";
  {
    // Three entries have a main C++ type and "odd" has none, which makes its untyped load come
    // back empty.
    const std::vector<uint8_t> bytes =
        eng::BundleFormat::Write("art", {},
                                 {{"icon.png", "Texture", png},
                                  {"notes", "Text", Bytes("n")},
                                  {"Popup.prefab", "Template", Bytes("UntypedPopup")},
                                  {"odd", "Unknown", Bytes("?")}});
    // The stream closes at the end of this block, so the whole file is written out before
    // LoadFromFile opens it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path.string());
  ASSERT_NE(bundle, nullptr);
  eng::UntypedAsset texture = eng::LoadUntyped(*bundle, "icon");
  EXPECT_TRUE(texture.Is<eng::Texture2D>());
  EXPECT_TRUE(eng::LoadUntyped(*bundle, "notes").Is<eng::TextAsset>());
  // An object template entry gives its template, the one a typed load gives.
  eng::TemplateRegistry::Register("UntypedPopup", [] { return eng::SceneObject::Create("Popup"); });
  eng::UntypedAsset popup = eng::LoadUntyped(*bundle, "Popup");
  ASSERT_TRUE(popup.Is<eng::ObjectTemplate>());
  EXPECT_EQ(popup.As<eng::ObjectTemplate>()->BuilderName(), "UntypedPopup");
  EXPECT_EQ(bundle->LoadAsset<eng::ObjectTemplate>("Popup").Shared(), popup.object);
  eng::TemplateRegistry::Unregister("UntypedPopup");
  EXPECT_FALSE(eng::LoadUntyped(*bundle, "odd"));
  EXPECT_FALSE(eng::LoadUntyped(*bundle, "missing"));

  eng::AssetRef<eng::Texture2D> ref = bundle->LoadAsset<eng::Texture2D>("icon");
  // Typed and untyped loads must share one object here, or unloading through one handle would not
  // turn the other null.
  ASSERT_EQ(ref.Shared(), texture.object);
  EXPECT_TRUE(eng::UnloadLoadedAsset(texture.object));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(eng::LoadUntyped(*bundle, "notes"));  // the others stay
  eng::UntypedAsset again = eng::LoadUntyped(*bundle, "icon");
  EXPECT_TRUE(again);
  // `texture` still holds the old image, so its address cannot have been reused and a different
  // pointer proves a new object.
  EXPECT_NE(again.object, texture.object);
  bundle->Unload(true);
}

}  // namespace
