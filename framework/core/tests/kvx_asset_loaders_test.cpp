/*
 * Checks the loaders for built-in resources and for image files on disk, both of which share
 * loaded objects through a reference counter. The resource tests register assets in the engine's
 * registry and follow a path through its lookup forms, the decoding of raw bytes and the release
 * after the grace. The file tests write a PNG, rewrite it and check that old and new handles keep
 * separate textures. The fixture steps the engine clock and the timer manager together, as
 * releases depend on both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/assets/kvx_file_asset_loader.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/core/kvx_timer_manager.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::AssetManagement::KVXFileAssetLoader;
using KVX::AssetManagement::KVXResourcesAssetLoader;
using KVX::AssetManagement::UnloadSafely;

// The width is what the tests later compare, so a caller picks a different one for each image it
// needs to tell apart.
std::vector<uint8_t> Png(int w, int h) {
  eng::Texture2D image(w, h);
  image.Fill({10, 20, 30, 255});
  return image.EncodeToPNG();
}

class KVXAssetLoadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  }
  // Frames of 0.02 s on the engine's clock and the timer manager.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      driver_.Tick();
      timers_->DoUpdate(KVX::KVXTimeVals(0.02f, 0.02f));
    }
  }

  testing_support::FrameDriver driver_{0.02};
  testing_support::TempDataFolder folder_;
  KVX::KVXTimerManager* timers_ = nullptr;
};

// The cut comes after the first Resources folder, so a second one further down stays:
// Assets/Resources/UI/Resources/x.png becomes UI/Resources/x.png. A path without such a folder
// comes back unchanged, and an empty one gives no value.
TEST_F(KVXAssetLoadersTest, ResourcePathsDropTheFolderUpToResources) {
  EXPECT_EQ(KVXResourcesAssetLoader::GetResourcesPath(""), std::nullopt);
  EXPECT_EQ(KVXResourcesAssetLoader::GetResourcesPath("Images/img_noAds.png"),
            "Images/img_noAds.png");
  EXPECT_EQ(KVXResourcesAssetLoader::GetResourcesPath("Assets/Resources/UI/Resources/x.png"),
            "UI/Resources/x.png");
  EXPECT_EQ(KVXResourcesAssetLoader::RemoveFilePathExtensions("Images/img_noAds.png"),
            "Images/img_noAds");
  EXPECT_EQ(KVXResourcesAssetLoader::RemoveFilePathExtensions("icon.png"), "icon");
}

TEST_F(KVXAssetLoadersTest, TypedLoadWithoutTheExtensionWhenTheUntypedOneFindsNothing) {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  // Registered without the extension while the loads below ask for the name with .png, so they
  // succeed only if the loader tries the shortened path too.
  eng::AssetRegistry::RegisterBuiltIn("Images/img_noAds", texture);
  auto first = KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>("Images/img_noAds.png", true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->asset(), texture);
  auto second = KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>("Images/img_noAds.png", true);
  EXPECT_EQ(second->asset(), texture);
  EXPECT_EQ(KVXResourcesAssetLoader::resourcesRefCounter().Count(), 1);
  // Two loads and this probe make 3. The entry is keyed by the path as the caller wrote it, with
  // its extension. The UnloadAsset call below gives the probe's reference back, which is why the
  // dump then shows 2.
  EXPECT_EQ(KVXResourcesAssetLoader::resourcesRefCounter()
                .GetReferenceAndIncrementForKey("Images/img_noAds.png")
                ->refCount,
            3);
  KVXResourcesAssetLoader::UnloadAsset("Images/img_noAds.png");
  EXPECT_EQ(first->ToString(),
            "[KVXResourcesAsset-ResourcePath:Images/img_noAds.png-Type:eng.Texture2D-Loaded:True");
  EXPECT_NE(KVXResourcesAssetLoader::DebugOutputLoadedAssets().find(
                "Asset: Images/img_noAds.png Type: eng.Texture2D RefCount: 2 LoadedByte: False"),
            std::string::npos);
}

TEST_F(KVXAssetLoadersTest, RawImageBytesDecodeIntoATextureThatIsDestroyedAfterTheGrace) {
  const std::vector<uint8_t> png = Png(3, 2);
  // The registered object is a TextAsset with PNG data, not a texture, so the load has to decode
  // the bytes. The true passed to LoadAsset is what permits this.
  eng::AssetRegistry::RegisterBuiltInFactory<eng::TextAsset>(
      "Images/banner.png", [png] { return std::make_shared<eng::TextAsset>("banner", png); });
  auto handle = KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(
      "Assets/Resources/Images/banner.png", true);
  ASSERT_NE(handle, nullptr);
  ASSERT_NE(handle->asset(), nullptr);
  EXPECT_EQ(handle->asset()->Width(), 3);
  EXPECT_EQ(handle->asset()->Name(), "banner");
  EXPECT_FALSE(handle->asset()->IsReadable());
  // The flag on the entry records that the loader made the texture itself from bytes. The key is
  // the full path from Assets on, although the asset was found under the shorter one.
  EXPECT_TRUE(KVXResourcesAssetLoader::resourcesRefCounter()
                  .GetReferenceAndIncrementForKey("Assets/Resources/Images/banner.png")
                  ->loadedByBytes);
  // Gives back the reference taken just above. Left out, the count would stay at 1 after the
  // handle is released and the texture would not expire.
  KVXResourcesAssetLoader::UnloadAsset("Assets/Resources/Images/banner.png");

  // Watches the texture without owning it, so the check after the grace shows whether the loader
  // really let go.
  std::weak_ptr<eng::Texture2D> texture = handle->asset();
  UnloadSafely(handle);
  UnloadSafely(handle);  // released once
  Frames(10);
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(KVXResourcesAssetLoader::resourcesRefCounter().Count(), 0);
}

TEST_F(KVXAssetLoadersTest, RawImageWithoutByteLoadingFailsWithTheMessage) {
  eng::AssetRegistry::RegisterBuiltIn("Images/banner.png",
                                      std::make_shared<eng::TextAsset>("banner", Png(2, 2)));
  eng::LogCapture log;
  EXPECT_EQ(KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>("Images/banner.png", false),
            nullptr);
  EXPECT_EQ(KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>("Nothing/here", true), nullptr);
  EXPECT_EQ(KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>("", true), nullptr);
  // Three loads fail but two errors are expected, so one of the failures returns null without a
  // log entry. None of them leaves an entry in the counter.
  ASSERT_EQ(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_EQ(
      log.Entries()[0].message,
      "KVXResourcesAssetLoader - Unable to load asset from Resources path: Images/banner.png");
  EXPECT_EQ(KVXResourcesAssetLoader::resourcesRefCounter().Count(), 0);
}

TEST_F(KVXAssetLoadersTest, FactoryMadeResourcesAreUnloadedWhenFreed) {
  // Counts the factory's calls. It reaches 2 only if the first object was really unloaded, as an
  // object still cached would have been handed out again.
  int made = 0;
  eng::AssetRegistry::RegisterBuiltInFactory<eng::TextAsset>("Config/table", [&] {
    ++made;
    return std::make_shared<eng::TextAsset>("table", std::vector<uint8_t>{'1'});
  });
  auto handle = KVXResourcesAssetLoader::LoadAsset<eng::TextAsset>("Config/table", false);
  ASSERT_NE(handle->asset(), nullptr);
  handle->Unload();
  // Ten frames are 0.2 s, enough for the release to take effect before the next load.
  Frames(10);
  EXPECT_NE(KVXResourcesAssetLoader::LoadAsset<eng::TextAsset>("Config/table", false)->asset(),
            nullptr);
  EXPECT_EQ(made, 2);
  // Built-in resources read straight through their backing path count nothing.
  EXPECT_NE(KVX::KVXStringBackedAsset("Assets/Resources/Config/table.txt")
                .LoadFromResources<eng::TextAsset>(),
            nullptr);
  // The one entry belongs to the second load of Config/table. The read through
  // KVXStringBackedAsset added none.
  EXPECT_EQ(KVXResourcesAssetLoader::resourcesRefCounter().Count(), 1);
}

TEST_F(KVXAssetLoadersTest, FileTexturesAreSharedUntilTheFileIsRewritten) {
  const std::filesystem::path path = folder_.Path() / "promo.png";
  auto write = [&](int width) {
    const std::vector<uint8_t> png = Png(width, 1);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  };
  write(4);
  auto load = [&] {
    return KVXFileAssetLoader::LoadTexture<eng::Texture2D>(
        path.string(), eng::TextureFormat::RGBA32, eng::TextureWrapMode::Clamp, false);
  };
  auto first = load();
  auto second = load();
  ASSERT_NE(first->asset(), nullptr);
  EXPECT_EQ(first->asset(), second->asset());
  EXPECT_EQ(first->asset()->Width(), 4);
  EXPECT_EQ(first->asset()->Name(), path.string());
  EXPECT_EQ(first->asset()->WrapMode(), eng::TextureWrapMode::Clamp);
  EXPECT_EQ(KVXFileAssetLoader::fileAssetRefCounter().Count(), 1);
  // Compared before the file is rewritten, because the key for the same path changes once the file
  // does.
  EXPECT_EQ(first->filePathCacheKey, KVXFileAssetLoader::GetFileAssetPathKey(path.string()));

  write(6);
  // Moves the write time on by two seconds, since two quick writes could otherwise carry the same
  // time on a file system with coarse stamps and the change would go unseen.
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
  auto third = load();
  EXPECT_NE(third->asset(), first->asset());
  EXPECT_EQ(third->asset()->Width(), 6);
  // The rewritten file gets an entry of its own beside the old one, so handles from before the
  // change still have something to release.
  EXPECT_EQ(KVXFileAssetLoader::fileAssetRefCounter().Count(), 2);
  EXPECT_EQ(first->asset()->Width(), 4);  // old handles keep the old texture

  UnloadSafely(first);
  UnloadSafely(second);
  // Both handles of the old file are released, so its entry goes after the grace. The third handle
  // keeps the entry of the new one.
  Frames(10);
  EXPECT_EQ(KVXFileAssetLoader::fileAssetRefCounter().Count(), 1);
  // Searching backwards from position 0 can match only at the start, so this tests the first line
  // of the dump and ignores the rest.
  EXPECT_EQ(
      KVXFileAssetLoader::DebugOutputLoadedAssets().rfind("KVXFileAssetLoader - Assets: 1\n", 0),
      0u);
}

TEST_F(KVXAssetLoadersTest, MissingFileGivesAnEmptyHandle) {
  eng::LogCapture log;
  auto handle = KVXFileAssetLoader::LoadTexture<eng::Texture2D>(
      (folder_.Path() / "none.png").string(), eng::TextureFormat::RGBA32,
      eng::TextureWrapMode::Repeat, false);
  // A missing file gives a handle without a texture, where the resources loader returns null. Its
  // cache key is empty, nothing is logged or counted, and Unload may still be called on it.
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->asset(), nullptr);
  EXPECT_EQ(handle->filePathCacheKey, "");
  handle->Unload();
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(KVXFileAssetLoader::fileAssetRefCounter().Count(), 0);
}

}  // namespace
