/*
 * Checks the components that put a texture into a raw image while they are enabled and give it
 * back afterwards. Enabling loads the texture and keeps a handle in assetToUnload; disabling
 * clears the image and the handle at once, but the handle is unloaded a frame later by the UI
 * manager, or immediately when there is none. The tests keep their own copy of the handle to watch
 * that moment. Textures come from the asset registry, or in the last test from a bundle written to
 * a temporary folder.
 */
#include "framework/ui/widgets/kvx_raw_image_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/text_asset.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"
#include "testing/temp_data_folder.h"

namespace {

using widget_test::Scene;

// A plain one-colour picture; the tests recognise it after decoding by its width.
std::vector<uint8_t> Png(int w, int h) {
  eng::Texture2D image(w, h);
  image.Fill({200, 100, 50, 255});
  return image.EncodeToPNG();
}

// A raw image with its loader, disabled until the test has set the path.
template <class Loader>
Loader* MakeLoader(Scene& scene, const std::string& path, eng::RawImage** image) {
  eng::SceneObject* object = eng::SceneObject::Create("Banner", scene.canvas);
  // Loading happens on enabling, so an active object would start before its path, or its bundle
  // name, had been set. The caller activates it when everything is in place.
  object->SetActive(false);
  *image = object->AddComponent<eng::RawImage>();
  auto* loader = object->AddComponent<Loader>();
  loader->resourceTexture = KVX::KVXStringBackedTextureAsset(path);
  return loader;
}

TEST(KVXRawImageResourceLoaderTest, ShowsTheTextureWhileEnabledAndReleasesItAFrameAfter) {
  Scene scene;
  const std::vector<uint8_t> png = Png(3, 2);
  // Registered as a text asset whose bytes are the PNG, under the path that follows
  // Assets/Resources/. The factory captures the bytes by value and so has its own copy.
  eng::AssetRegistry::RegisterBuiltInFactory<eng::TextAsset>(
      "Images/banner.png", [png] { return std::make_shared<eng::TextAsset>("banner", png); });
  eng::RawImage* image = nullptr;
  auto* loader = MakeLoader<KVX::KVXRawImageResourceLoader>(
      scene, "Assets/Resources/Images/banner.png", &image);
  loader->GetSceneObject()->SetActive(true);
  ASSERT_NE(image->GetTexture(), nullptr);
  EXPECT_EQ(image->GetTexture()->Width(), 3);  // decoded from the stored bytes
  // Weak, so that the test can see the texture freed without holding it.
  std::weak_ptr<eng::Texture2D> texture = image->GetTexture();
  // A copy of the handle, needed because disabling sets the loader's own to null.
  auto handle = loader->assetToUnload;
  ASSERT_NE(handle, nullptr);

  loader->SetEnabled(false);
  EXPECT_EQ(image->GetTexture(), nullptr);
  EXPECT_EQ(loader->assetToUnload, nullptr);
  EXPECT_TRUE(handle->isLoaded());  // released on the next frame, not now
  scene.Frame();
  EXPECT_FALSE(handle->isLoaded());
  scene.Frames(20);  // the loader's grace period
  EXPECT_TRUE(texture.expired());
}

TEST(KVXRawImageResourceLoaderTest,
     ReEnablingWithinAFrameShowsTheTextureAndReleasesOnlyTheOldHandle) {
  Scene scene;
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  eng::AssetRegistry::RegisterBuiltIn("Images/icon", texture);
  eng::RawImage* image = nullptr;
  auto* loader = MakeLoader<KVX::KVXRawImageResourceLoader>(scene, "Images/icon.png", &image);
  loader->GetSceneObject()->SetActive(true);
  auto first = loader->assetToUnload;
  // This only schedules the release of the first handle. Enabling again before a frame has passed
  // loads a second one, and the scheduled release must not take that one or clear the image.
  loader->SetEnabled(false);
  loader->SetEnabled(true);
  auto second = loader->assetToUnload;
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The registry hands out the same texture object both times, so pointers can be compared.
  EXPECT_EQ(image->GetTexture(), texture);
  scene.Frames(2);
  EXPECT_FALSE(first->isLoaded());
  EXPECT_TRUE(second->isLoaded());
  EXPECT_EQ(image->GetTexture(), texture);

  // Loading again while one is shown gives the shown one back: one handle at most.
  loader->LoadResourceAsset("Images/icon.png");
  EXPECT_FALSE(second->isLoaded());
  ASSERT_NE(loader->assetToUnload, nullptr);
  EXPECT_TRUE(loader->assetToUnload->isLoaded());
  EXPECT_EQ(image->GetTexture(), texture);
}

TEST(KVXRawImageResourceLoaderTest, AnUnknownPathIsLoggedAndShowsNothing) {
  Scene scene;
  eng::RawImage* image = nullptr;
  auto* loader = MakeLoader<KVX::KVXRawImageResourceLoader>(scene, "Images/missing.png", &image);
  loader->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Warning,
                                 "Unable to load texture from Resources path: Images/missing.png"));
  EXPECT_EQ(image->GetTexture(), nullptr);
  EXPECT_EQ(loader->assetToUnload, nullptr);
  // Nothing was loaded, so disabling has no handle to release and must still go through.
  loader->SetEnabled(false);
  scene.Frame();
  EXPECT_EQ(image->GetTexture(), nullptr);
}

TEST(KVXRawImageResourceLoaderTest, WithoutAUIManagerTheHandleIsReleasedAtOnce) {
  // Built without a UI manager, so there is nothing that could run a release one frame later.
  Scene scene(false);
  eng::AssetRegistry::RegisterBuiltIn("Images/icon", std::make_shared<eng::Texture2D>(2, 2));
  eng::RawImage* image = nullptr;
  auto* loader = MakeLoader<KVX::KVXRawImageResourceLoader>(scene, "Images/icon.png", &image);
  loader->GetSceneObject()->SetActive(true);
  auto handle = loader->assetToUnload;
  ASSERT_NE(handle, nullptr);
  loader->SetEnabled(false);
  EXPECT_FALSE(handle->isLoaded());
}

// The loader destroyed at once, from a call inside its own frame: the release still runs a
// frame later, on the UI manager.
TEST(KVXRawImageResourceLoaderTest, ADestroyedLoaderStillGivesItsTextureBack) {
  Scene scene;
  eng::AssetRegistry::RegisterBuiltIn("Images/icon", std::make_shared<eng::Texture2D>(2, 2));
  eng::RawImage* image = nullptr;
  auto* loader = MakeLoader<KVX::KVXRawImageResourceLoader>(scene, "Images/icon.png", &image);
  loader->GetSceneObject()->SetActive(true);
  auto handle = loader->assetToUnload;
  // Leaves loader and image dangling; only the copied handle is used from here on.
  eng::DestroyImmediate(loader->GetSceneObject());
  EXPECT_TRUE(handle->isLoaded());
  scene.Frame();
  EXPECT_FALSE(handle->isLoaded());
}

TEST(KVXRawImageAssetBundleLoaderTest, LoadsTheFileNameFromTheBundleOnDisk) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = (folder.Path() / "content").string();
  // Done before the scene is built and the bundle path is asked for, so that both see the
  // temporary folders.
  eng::Application::Configure(config);
  Scene scene;
  const std::filesystem::path path =
      KVX::AssetManagement::KVXAssetBundleAssetLoader::GetAssetBundlePathForCurrentPlatform(
          "banners");
  // Opening a file stream for writing does not create missing folders.
  std::filesystem::create_directories(path.parent_path());
  const std::vector<uint8_t> bytes = eng::BundleFormat::Write(
      "banners", {}, {{"Assets/Art/Banners/spring.png", "Texture", Png(5, 4)}});
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // bundle is complete before a loader opens it. Binary mode keeps the bytes from being
  // translated.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  struct Case {
    std::string path;
    bool found;
  };
  // The second path names a folder that the bundle does not have and is still found, because only
  // the file name counts. The third differs in the file name and fails.
  for (const Case& c :
       {Case{"Assets/Art/Banners/spring.png", true}, Case{"Other/Folder/spring.png", true},
        Case{"Assets/Art/Banners/autumn.png", false}}) {
    // The scene is shared by the three cases, so earlier messages are removed before the log is
    // searched.
    scene.log.Clear();
    eng::RawImage* image = nullptr;
    auto* loader = MakeLoader<KVX::KVXRawImageAssetBundleLoader>(scene, c.path, &image);
    loader->assetBundleName = "banners";
    loader->GetSceneObject()->SetActive(true);
    EXPECT_EQ(image->GetTexture() != nullptr, c.found) << c.path;
    if (c.found) {
      EXPECT_EQ(image->GetTexture()->Width(), 5) << c.path;
    } else {
      EXPECT_TRUE(scene.log.Contains(eng::LogLevel::Warning,
                                     "Unable to load texture from Resources path: " + c.path));
      EXPECT_EQ(loader->assetToUnload, nullptr);
    }
    eng::Destroy(loader->GetSceneObject());
    // Lets the destruction and the release that follows a frame later finish before the next case
    // loads the same bundle.
    scene.Frames(2);
  }
}

}  // namespace
