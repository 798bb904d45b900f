/*
 * Writes small asset bundles into a temporary content folder and loads them through
 * KVXAssetBundleAssetLoader, checking handles, reference counts and the moment a bundle closes.
 * Loaded assets and open bundles are counted in two separate static counters: handles of one asset
 * share an asset entry, and that entry in turn holds its bundle. Releases take effect only after a
 * grace period, so the tests step the engine clock and the timer manager together. The later tests
 * cover asynchronous loads, resource definitions, the holder built on them and the debug dump.
 */
#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle_format.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/assets/kvx_asset_bundle_resource_definition.h"
#include "framework/core/kvx_timer_manager.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::AssetManagement::KVXAssetBundleAssetLoader;
using KVX::AssetManagement::UnloadSafely;
using Loader = KVX::AssetManagement::KVXAssetBundleAssetLoader;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}
// Real PNG data, because the loader has to decode it. The tests pick different sizes so that the
// width tells which image came back.
std::vector<uint8_t> Png(int w, int h) {
  return eng::Texture2D(w, h).EncodeToPNG();
}

class KVXAssetBundleAssetLoaderTest : public ::testing::Test {
 protected:
  // The folders are configured before the bundle is written, since WriteBundle asks the loader for
  // a path that lies below the configured content. The timer manager must exist before the first
  // release, as Frames steps it to let the grace periods run out.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = (folder_.Path() / "content").string();
    eng::Application::Configure(config);
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    // The raw.bytes entry holds PNG data but is typed Binary, so loading it as a texture takes the
    // decoding route instead of the one for coin and star.
    WriteBundle("ui", {{"Assets/UI/coin.png", "Texture", Png(2, 2)},
                       {"Assets/UI/star.png", "Texture", Png(3, 3)},
                       {"Assets/UI/raw.bytes", "Binary", Png(4, 1)},
                       {"Assets/UI/hello.txt", "Text", Bytes("hi")}});
  }
  // Takes the target path from the loader itself, so a bundle lands exactly where a later load
  // looks for it. The stream closes when the method returns, which flushes the data before a test
  // can load it.
  void WriteBundle(const std::string& name, const std::vector<eng::BundleSource>& sources) {
    const std::filesystem::path path = Loader::GetAssetBundlePathForCurrentPlatform(name);
    std::filesystem::create_directories(path.parent_path());
    const std::vector<uint8_t> bytes = eng::BundleFormat::Write(name, {}, sources);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Moves the engine clock and the timer manager by the same 0.02 s. With only one of them
  // stepped, a release would either not come due or not be swept. Ten frames make 0.2 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      driver_.Tick();
      timers_->DoUpdate(KVX::KVXTimeVals(0.02f, 0.02f));
    }
  }
  // Frames until the condition holds: asynchronous loads read on worker threads.
  bool FramesUntil(const std::function<bool()>& condition) {
    // The timers are stepped inside the condition, once per tick, so that grace periods also run
    // out while a test waits.
    return driver_.TickUntilWithin([&] {
      timers_->DoUpdate(KVX::KVXTimeVals(0.02f, 0.02f));
      return condition();
    });
  }
  // Reads a count by taking a reference and giving it back, so the probe's own 1 is subtracted:
  // two holders show as 3 and return 2. A result of 0 means the entry is still there but nobody
  // holds it, and -1 means there is no entry.
  int BundleCount(const std::string& path) {
    auto ref = Loader::bundleRefCounts().GetReferenceAndIncrementForKey(path);
    if (!ref) return -1;
    const int count = ref->refCount - 1;
    Loader::bundleRefCounts().DecrementReferenceForKey(path);
    return count;
  }
  bool Open(const std::string& name) { return eng::AssetBundle::GetLoaded(name) != nullptr; }

  testing_support::FrameDriver driver_{0.02};
  testing_support::TempDataFolder folder_;
  KVX::KVXTimerManager* timers_ = nullptr;
};

TEST_F(KVXAssetBundleAssetLoaderTest, PathsOfBundlesAndLookups) {
  EXPECT_EQ(Loader::ValidateFileEndingForAssetBundlePath("ui"), "ui.bundle");
  EXPECT_EQ(Loader::ValidateFileEndingForAssetBundlePath("ui.bundle"), "ui.bundle");
  EXPECT_EQ(Loader::GenerateAssetLookupPath("ui", "coin"), "ui/coin");
  EXPECT_EQ(Loader::GenerateAssetLookupPath("ui/", "coin"), "ui/coin");
  // An empty part also drops the slash, so the key is the other part alone.
  EXPECT_EQ(Loader::GenerateAssetLookupPath("", "coin"), "coin");
  EXPECT_EQ(Loader::GenerateAssetLookupPath("ui", ""), "ui");
  EXPECT_EQ(Loader::GetAssetBundlePathForCurrentPlatform("ui"),
            eng::Application::streamingAssetsPath() + "/AssetBundles/Android/ui.bundle");
}

TEST_F(KVXAssetBundleAssetLoaderTest, OneAssetTwiceThenAssetAndBundleCloseAGraceApart) {
  auto first = Loader::LoadAsset<eng::Texture2D>("ui", "coin");
  auto second = Loader::LoadAsset<eng::Texture2D>("ui", "coin");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->asset(), nullptr);
  EXPECT_EQ(first->asset(), second->asset());
  EXPECT_EQ(Loader::assetRefCounts().Count(), 1);
  // Two handles but one asset entry, and the bundle is counted per entry, not per handle.
  EXPECT_EQ(BundleCount("ui"), 1);
  EXPECT_EQ(first->ToString(),
            "[KVXAssetBundleAsset-BundlePath:ui-AssetPath:coin-Type:eng.Texture2D-Loaded:True");

  UnloadSafely(first);
  // Ten frames are well past the grace, yet the entry stays because the second handle still holds
  // it.
  Frames(10);
  EXPECT_EQ(Loader::assetRefCounts().Count(), 1);
  UnloadSafely(second);
  // Four frames are 0.08 s, still too early. The three after them bring the total to 0.14 s, by
  // which time the entry has gone.
  Frames(4);
  EXPECT_EQ(Loader::assetRefCounts().Count(), 1);  // not within the grace
  Frames(3);
  EXPECT_EQ(Loader::assetRefCounts().Count(), 0);
  EXPECT_TRUE(Open("ui"));  // the bundle waits one more grace
  // The bundle is released only when its last asset entry is freed, so its own grace starts then
  // and not at UnloadSafely. Fifteen frames after the unload, 0.3 s, both periods are over.
  Frames(8);
  EXPECT_FALSE(Open("ui"));
  EXPECT_EQ(Loader::bundleRefCounts().Count(), 0);
}

TEST_F(KVXAssetBundleAssetLoaderTest, TwoAssetsCountTheBundleTwice) {
  auto coin = Loader::LoadAsset<eng::Texture2D>("ui", "coin");
  auto hello = Loader::LoadAsset<eng::TextAsset>("ui", "hello");
  ASSERT_NE(hello->asset(), nullptr);
  EXPECT_EQ(hello->asset()->Text(), "hi");
  // Different assets have an entry each, and each entry holds the bundle once. Freeing coin
  // therefore takes the count from 2 to 1 and leaves hello usable.
  EXPECT_EQ(BundleCount("ui"), 2);
  coin->Unload();
  Frames(20);
  EXPECT_EQ(BundleCount("ui"), 1);
  EXPECT_TRUE(Open("ui"));
  EXPECT_EQ(hello->asset()->Text(), "hi");
}

// A freed object template stays with its open bundle (copies of it may still be live): the
// next load from the bundle hands out the same template, where a texture is loaded anew.
TEST_F(KVXAssetBundleAssetLoaderTest, AFreedObjectTemplateStaysWithItsOpenBundle) {
  // The name must match the bytes of the Template entry written below, which is how the bundle
  // refers to this builder.
  eng::TemplateRegistry::Register("PopupBuilder", [] { return eng::SceneObject::Create("Popup"); });
  WriteBundle("popups", {{"Assets/UI/Popup.prefab", "Template", Bytes("PopupBuilder")},
                         {"Assets/UI/coin.png", "Texture", Png(2, 2)},
                         {"Assets/UI/hello.txt", "Text", Bytes("hi")}});
  auto holder = Loader::LoadAsset<eng::TextAsset>("popups", "hello");  // keeps the bundle open
  auto popup = Loader::LoadAsset<eng::ObjectTemplate>("popups", "Popup");
  auto coin = Loader::LoadAsset<eng::Texture2D>("popups", "coin");
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->asset(), nullptr);
  ASSERT_NE(coin->asset(), nullptr);
  const std::shared_ptr<eng::ObjectTemplate> firstTemplate = popup->asset();
  // Keeping the first texture alive makes the comparison below meaningful: if it were destroyed, a
  // newly loaded one could end up at the same address and look identical.
  const std::shared_ptr<eng::Texture2D> firstCoin = coin->asset();
  const eng::ObjPtr<eng::SceneObject> copy(eng::Instantiate(*firstTemplate));
  ASSERT_TRUE(copy);
  UnloadSafely(popup);
  UnloadSafely(coin);
  Frames(20);
  // Only the entry for hello is left. It holds the bundle open, which is the condition for getting
  // the same template again.
  EXPECT_EQ(Loader::assetRefCounts().Count(), 1);
  ASSERT_TRUE(Open("popups"));
  EXPECT_EQ(BundleCount("popups"), 1);

  auto again = Loader::LoadAsset<eng::ObjectTemplate>("popups", "Popup");
  auto coinAgain = Loader::LoadAsset<eng::Texture2D>("popups", "coin");
  ASSERT_NE(again->asset(), nullptr);
  EXPECT_EQ(again->asset(), firstTemplate);
  EXPECT_NE(coinAgain->asset(), firstCoin);  // other assets unload one by one
  EXPECT_TRUE(copy);                         // the copy made before is untouched
  eng::DestroyImmediate(copy.Get());
  // The registry is shared by the whole process, so the builder is taken out again to keep it from
  // other tests.
  eng::TemplateRegistry::Unregister("PopupBuilder");
}

TEST_F(KVXAssetBundleAssetLoaderTest, RawBytesDecodeIntoATextureThatHoldsNoBundleCount) {
  auto raw = Loader::LoadAsset<eng::Texture2D>("ui", "raw");
  ASSERT_NE(raw->asset(), nullptr);
  EXPECT_EQ(raw->asset()->Width(), 4);
  EXPECT_FALSE(raw->asset()->IsReadable());
  // The decoded texture is independent of the bundle, so the loader has already given its bundle
  // reference back when LoadAsset returns. The bundle is open only until its grace ends.
  EXPECT_EQ(BundleCount("ui"), 0);
  Frames(10);
  EXPECT_FALSE(Open("ui"));  // closed while the texture lives on
  // A weak pointer watches the texture without keeping it alive. A shared one would stop it from
  // ever expiring here.
  std::weak_ptr<eng::Texture2D> texture = raw->asset();
  raw->Unload();
  Frames(10);
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(Loader::assetRefCounts().Count(), 0);
}

TEST_F(KVXAssetBundleAssetLoaderTest, SpriteOfATextureEntryAndMissingOrMistypedAssets) {
  auto sprite = Loader::LoadAsset<eng::Sprite>("ui", "star");
  ASSERT_NE(sprite->asset(), nullptr);
  EXPECT_EQ(sprite->asset()->Texture()->Width(), 3);
  auto missing = Loader::LoadAsset<eng::Texture2D>("ui", "nothing");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->asset(), nullptr);
  auto mistyped = Loader::LoadAsset<eng::TextAsset>("ui", "coin");
  EXPECT_EQ(mistyped->asset(), nullptr);
  // A load that finds no fitting asset still returns a handle, and that handle holds the bundle
  // like a good one. The sprite, the missing texture and the mistyped text make 3, so failed
  // handles need unloading too.
  EXPECT_EQ(BundleCount("ui"), 3);
}

TEST_F(KVXAssetBundleAssetLoaderTest, MissingBundleIsLoggedAndRegistersNothing) {
  eng::LogCapture log;
  // When the bundle itself cannot be opened the result is a null handle, not a handle without an
  // asset, so callers have to check both levels.
  EXPECT_EQ(Loader::LoadAsset<eng::Texture2D>("absent", "coin"), nullptr);
  EXPECT_EQ(Loader::LoadAllAssetsFromBundle<eng::Texture2D>("absent"), nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error,
                   "AssetBundleLoader.Load() - Unable to load asset bundle from path: absent"));
  EXPECT_EQ(Loader::bundleRefCounts().Count(), 0);
  EXPECT_EQ(Loader::assetRefCounts().Count(), 0);
}

TEST_F(KVXAssetBundleAssetLoaderTest, WholeBundleHandleHoldsTheBundle) {
  auto all = Loader::LoadAllAssetsFromBundle<eng::Texture2D>("ui");
  ASSERT_NE(all, nullptr);
  // Only coin and star are texture entries. The Binary entry is left out here, although a load by
  // name can decode it.
  EXPECT_EQ(all->AllAssets().size(), 2u);
  EXPECT_EQ(all->asset(), all->AllAssets().front());
  EXPECT_EQ(BundleCount("ui"), 1);
  all->Unload();
  EXPECT_TRUE(all->AllAssets().empty());
  Frames(10);
  EXPECT_FALSE(Open("ui"));
}

TEST_F(KVXAssetBundleAssetLoaderTest, AsyncLoadsCallBackLaterOrAtOnceWhenLoaded) {
  // Collects the handles so that the asset is still loaded when the second request is made.
  std::vector<std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>>> got;
  auto keep = [&](std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>> handle) {
    got.push_back(handle);
  };
  Loader::LoadAssetAsync<eng::Texture2D>("ui", "coin", keep);
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(FramesUntil([&] { return !got.empty(); }));
  ASSERT_EQ(got.size(), 1u);
  ASSERT_NE(got[0]->asset(), nullptr);
  // The asset is already loaded, so the callback runs before LoadAssetAsync returns. Callers must
  // be ready for both orders.
  Loader::LoadAssetAsync<eng::Texture2D>("ui", "coin", keep);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]->asset(), got[0]->asset());
  Loader::LoadAssetAsync<eng::Texture2D>("absent", "coin", keep);
  Frames(3);  // a bundle that is not there gives no callback
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(BundleCount("ui"), 1);
}

TEST_F(KVXAssetBundleAssetLoaderTest, ResourceDefinitionsAndTheirHolder) {
  using KVX::Assets::KVXAssetBundleResource;
  using KVX::Assets::KVXAssetBundleResourceDefinition;
  using KVX::Assets::KVXAssetBundleTextureResourceDefinition;
  // The bundle name None counts as not set, just like an empty asset name.
  EXPECT_FALSE(KVXAssetBundleResourceDefinition("None", "coin").IsSet());
  EXPECT_FALSE(KVXAssetBundleResourceDefinition("ui", "").IsSet());
  EXPECT_TRUE(KVXAssetBundleResourceDefinition("ui", "coin", "Assets/UI/coin.png").IsSet());

  eng::LogCapture log;
  EXPECT_EQ(KVXAssetBundleResourceDefinition("", "coin").LoadAsset<eng::Texture2D>(), nullptr);
  EXPECT_EQ(KVXAssetBundleResourceDefinition("ui", "").LoadAsset<eng::Texture2D>(), nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Failed to load asset. AssetBundle name was null."));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Failed to load asset. Resource name was null."));

  const KVXAssetBundleTextureResourceDefinition coin("ui", "coin");
  KVXAssetBundleResource<eng::Texture2D> holder;
  std::shared_ptr<eng::Texture2D> texture = holder.GetAsset(&coin);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(holder.GetAsset(&coin), texture);
  // The count of 2 is the holder's single reference plus the one taken by this probe. A second
  // load in GetAsset would have made it 3. The UnloadAsset call that follows gives the probe's
  // reference back.
  EXPECT_EQ(Loader::assetRefCounts().GetReferenceAndIncrementForKey("ui/coin")->refCount,
            2);  // one load only
  Loader::UnloadAsset("ui", "coin");
  holder.UnloadIfNeeded();
  EXPECT_FALSE(holder.isLoaded);
  EXPECT_EQ(holder.asset, nullptr);

  KVXAssetBundleResource<eng::Texture2D> none;
  EXPECT_EQ(none.GetAsset(nullptr), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Unable to load asset. ZVMAssetBundleResourceDefinition is null."));
  const KVXAssetBundleTextureResourceDefinition gone("ui", "gone");
  EXPECT_EQ(none.GetAsset(&gone), nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Unable to load asset (gone) from AssetBundle (ui)"));
  EXPECT_NE(none.assetContainer, nullptr);
  EXPECT_FALSE(none.isLoaded);
  // No frame has passed since the holder let go, so the entry is still within its grace and this
  // load gets the same texture again.
  EXPECT_EQ(coin.LoadAsset()->asset(), texture);
}

// A holder whose asset is missing from its bundle keeps the failed handle (it carries no
// object) but gives it back on the next try and when told to let go, so the bundle closes.
TEST_F(KVXAssetBundleAssetLoaderTest, AHolderLetsGoOfAFailedLoadSoTheBundleCloses) {
  const KVX::Assets::KVXAssetBundleTextureResourceDefinition gone("ui", "gone");
  KVX::Assets::KVXAssetBundleResource<eng::Texture2D> holder;
  eng::LogCapture log;
  // Each try loads anew, since a failed one does not mark the holder as loaded. Three loads less
  // the two handles given back in between leave one reference.
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(holder.GetAsset(&gone), nullptr);
  EXPECT_NE(holder.assetContainer, nullptr);
  EXPECT_FALSE(holder.isLoaded);
  auto held = Loader::assetRefCounts().GetReferenceAndIncrementForKey("ui/gone");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->refCount - 1, 1);  // the last try's handle only
  Loader::assetRefCounts().DecrementReferenceForKey("ui/gone");
  EXPECT_EQ(BundleCount("ui"), 1);

  holder.UnloadIfNeeded();
  EXPECT_EQ(holder.assetContainer, nullptr);
  // The asset entry and then the bundle each wait out a grace, so the test steps frames until the
  // bundle has closed instead of counting them.
  EXPECT_TRUE(FramesUntil([&] { return !Open("ui"); }));
  EXPECT_EQ(Loader::assetRefCounts().Count(), 0);
  EXPECT_EQ(Loader::bundleRefCounts().Count(), 0);
}

TEST_F(KVXAssetBundleAssetLoaderTest, DumpGoesToTheInformationLog) {
  auto coin = Loader::LoadAsset<eng::Texture2D>("ui", "coin");
  eng::LogCapture log;
  // One handle on one asset gives 1 for both totals and for both reference counts, and the lines
  // name the entry by its lookup key.
  Loader::DebugOutputLoadedAssets();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "KVXAssetBundleAssetLoader - OpenAssets: 1 OpenAssetBundles: 1"));
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "Asset: ui/coin Type: coin (eng.Texture2D) RefCount: 1"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "AssetBundle: ui RefCount: 1"));
}

}  // namespace
