// The stand-in's bundles as the client's bundle layer fetches them: the stand-in as its own
// process on loopback, serving content/'s bundles packed at build time (or a folder given with
// --bundles), and the foundation's manifest fetch and bundle download over libcurl into a real
// data folder, started again on the same folder as a second start of the application would.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/child_process.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using e2e::Lines;
using e2e::Process;
using e2e::ReadText;

// The bubble shooter's bubble pictures.
constexpr const char* kBubble = "assets-bundles-bubble-ingame-bundle.bundle";
// The event popups of the event themes the content ships.
constexpr const char* kEvents = "assets-bundles-common-prefab-bundle-event-bundle.bundle";
constexpr const char* kPrefabs = "assets-bundles-common-prefab-bundle.bundle";
constexpr const char* kQuest = "assets-bundles-common-texture-bundle-quest-bundle.bundle";
constexpr const char* kLeague = "assets-bundles-common-texture-bundle-league-bundle.bundle";
// The Rozed game's screens and ball textures.
constexpr const char* kRozed = "assets-bundles-rozed-ingame-bundle.bundle";
// The Solitaire game's tutorial popup.
constexpr const char* kSolitaire = "assets-bundles-solitaire-ingame-bundle.bundle";
// The bundle tables with the localisation tables the patch delivers.
constexpr const char* kTables = "assets-tabledata-data-bundle.bundle";
constexpr const char* kManifest = "assetbundledata-mp.data";
constexpr const char* kQuestIcon =
    "Assets/Bundles/Common/Texture_Bundle/Quest_Bundle/Quest_Icon_EventPoint_1.png";

class BundleDownloadE2eTest : public ::testing::Test {
 protected:
  void TearDown() override {
    AssetBundleManager::SetHttpClient(nullptr);
    standin_.reset();
  }

  fs::path Data() const { return folder_.Path() / "data"; }
  fs::path Cache() const { return Data() / "bundles"; }
  fs::path Log() const { return folder_.Path() / ("standin" + std::to_string(standins_) + ".log"); }

  // Starts (or restarts) the stand-in and waits (bounded) for its address.
  void StartStandin(std::vector<std::string> extra = {}) {
    // The web client's open connections are closed first, so the old stand-in ends at once.
    AssetBundleManager::SetHttpClient(nullptr);
    standin_.reset();
    ++standins_;
    std::vector<std::string> args{STANDIN_EXE};
    args.insert(args.end(), extra.begin(), extra.end());
    standin_.emplace(args, Log());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      const std::string text = ReadText(Log());
      if (text.find("standin: ready\n") != std::string::npos) {
        for (const std::string& line : Lines(text)) {
          std::istringstream words(line);
          std::string tag, http, base;
          if (words >> tag >> http >> base && tag == "standin:" && http == "http") {
            base_ = base;
            return;
          }
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FAIL() << "the stand-in printed no address:\n" << ReadText(Log());
  }

  // An application start on the data folder: fresh statics, the bundle layer's start step,
  // the stand-in's "/bundles/" as the patch address.
  void StartClient() {
    AssetBundleManager::SetHttpClient(nullptr);
    driver_.reset();
    rt::StaticReset::ResetAll();
    driver_.emplace();
    eng::RunConfig config;
    config.data_folder = Data().string();
    config.content_folder = (folder_.Path() / "package").string();
    fs::create_directories(Data() / "LOCAL_DATA");
    fs::create_directories(config.content_folder);
    eng::Application::Configure(config);
    eng::Application::SetVersion("1.0.0");
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    AssetBundleManager::Instance()->Initialized();
    AssetBundleManager::SetBaseURL(base_ + "/bundles/");
  }

  template <class T>
  void Finish(const eng::task::Task<T>& task) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < give_up) {
      driver_->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
  }

  // Fetches the manifest and downloads what the cache lacks; whether the download succeeded.
  bool Patch() {
    AssetBundleManager& manager = *AssetBundleManager::Instance();
    auto fetch = manager.GetAssetBundleData(AssetBundleManager::GetURL(kManifest));
    Finish(fetch);
    if (!fetch.IsCompleted() || !fetch.GetResult().isSuccess) {
      ADD_FAILURE() << "manifest: "
                    << (fetch.IsCompleted() ? fetch.GetResult().error.Value() : "no answer");
      return false;
    }
    auto run = manager.Download(manager.GetDownloadFileList());
    Finish(run);
    return run.IsCompletedSuccessfully();
  }

  // The files the stand-in served, in order, over all its runs so far in this test.
  std::vector<std::string> Served() const {
    std::vector<std::string> names;
    for (int i = 1; i <= standins_; ++i) {
      const fs::path log = folder_.Path() / ("standin" + std::to_string(i) + ".log");
      for (const std::string& line : Lines(ReadText(log))) {
        if (line.rfind("standin: bundle ", 0) == 0) names.push_back(line.substr(16));
      }
    }
    return names;
  }
  std::vector<std::string> ServedSince(std::size_t count) const {
    std::vector<std::string> names = Served();
    names.erase(names.begin(),
                names.begin() + static_cast<std::ptrdiff_t>(std::min(count, names.size())));
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    if (!fs::is_directory(Cache())) return names;
    for (const auto& entry : fs::directory_iterator(Cache()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::optional<AssetBundleMPManifest> StoredCacheManifest() {
    return Save_Message_Pack_LocalManager::Instance().Load<AssetBundleMPManifest>(
        std::string(AssetBundleCache::LOCAL_CACHE_FILE_MP), true, false);
  }

  // Packs a copy of content/'s bundle sources, with one icon replaced by another's pixels.
  fs::path PackChangedSources() {
    const fs::path sources = folder_.Path() / "changed-content";
    fs::create_directories(sources / "Assets");
    fs::copy(fs::path(CONTENT_DIR) / "Assets" / "Bundles", sources / "Assets" / "Bundles",
             fs::copy_options::recursive);
    const fs::path icons =
        sources / "Assets" / "Bundles" / "Common" / "Texture_Bundle" / "Quest_Bundle";
    fs::copy_file(icons / "Quest_Icon_EventPoint_2.png", icons / "Quest_Icon_EventPoint_1.png",
                  fs::copy_options::overwrite_existing);
    const fs::path out = folder_.Path() / "changed-bundles";
    Process pack({BUNDLE_PACK_EXE, "--tree", sources.string(), "--out", out.string()},
                 folder_.Path() / "pack.log");
    EXPECT_EQ(pack.Wait(60), 0) << ReadText(folder_.Path() / "pack.log");
    return out;
  }

  testing_support::TempDataFolder folder_;
  std::optional<testing_support::FrameDriver> driver_;
  std::optional<Process> standin_;
  std::string base_;
  int standins_ = 0;
};

TEST_F(BundleDownloadE2eTest, TheDefaultBundlesDownloadIntoTheCacheOnceAndTheirAssetsLoad) {
  StartStandin();
  StartClient();
  ASSERT_TRUE(Patch());
  EXPECT_EQ(ServedSince(0),
            (std::vector<std::string>{kManifest, kBubble, kEvents, kPrefabs, kLeague, kQuest,
                                      kRozed, kSolitaire, kTables}));
  // The cache holds the packed files byte for byte, and its manifest lists them.
  EXPECT_EQ(CacheFiles(), (std::vector<std::string>{kBubble, kEvents, kPrefabs, kLeague, kQuest,
                                                    kRozed, kSolitaire, kTables}));
  for (const char* name :
       {kBubble, kEvents, kPrefabs, kLeague, kQuest, kRozed, kSolitaire, kTables}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadText(Cache() / name), ReadText(fs::path(STANDIN_BUNDLES_DIR) / name));
  }
  const std::optional<AssetBundleMPManifest> stored = StoredCacheManifest();
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->GetBundleData(kLeague), nullptr);
  EXPECT_NE(stored->GetBundleData(kQuest), nullptr);
  EXPECT_NE(stored->GetBundleData(kTables), nullptr);
  // An icon loads from its bundle through the manifest's GUID map.
  std::shared_ptr<eng::AssetBundle> bundle =
      AssetBundleManager::Instance()->GetAssetBundle(kQuestIcon);
  ASSERT_TRUE(bundle);
  const AssetBundleMPManifest* manifest = AssetBundleManager::Instance()->AssetBundleMpData();
  ASSERT_NE(manifest, nullptr);
  auto icon = bundle->LoadAsset<eng::Texture2D>(manifest->BundleGUIDToPath.PathToGUID(kQuestIcon));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Width(), 8);

  // A second start on the same folder asks for the manifest only.
  const std::size_t before = Served().size();
  StartClient();
  EXPECT_TRUE(AssetBundleManager::Instance()->GetDownloadFileList().empty());
  ASSERT_TRUE(Patch());
  EXPECT_EQ(ServedSince(before), (std::vector<std::string>{kManifest}));
  EXPECT_EQ(CacheFiles(), (std::vector<std::string>{kBubble, kEvents, kPrefabs, kLeague, kQuest,
                                                    kRozed, kSolitaire, kTables}));
}

TEST_F(BundleDownloadE2eTest, ABundleWithANewHashInTheManifestIsDownloadedAgainAlone) {
  StartStandin();
  StartClient();
  ASSERT_TRUE(Patch());
  const fs::path changed = PackChangedSources();
  ASSERT_NE(ReadText(changed / kQuest), ReadText(fs::path(STANDIN_BUNDLES_DIR) / kQuest));
  ASSERT_EQ(ReadText(changed / kLeague), ReadText(fs::path(STANDIN_BUNDLES_DIR) / kLeague));

  StartStandin({"--bundles", changed.string()});
  StartClient();
  const std::size_t before = Served().size();
  ASSERT_TRUE(Patch());
  EXPECT_EQ(ServedSince(before), (std::vector<std::string>{kManifest, kQuest}));
  EXPECT_EQ(ReadText(Cache() / kQuest), ReadText(changed / kQuest));
  const std::optional<AssetBundleMPManifest> stored = StoredCacheManifest();
  ASSERT_TRUE(stored);
  const AssetBundleMPManifest* served = AssetBundleManager::Instance()->AssetBundleMpData();
  ASSERT_NE(served, nullptr);
  ASSERT_NE(stored->GetBundleData(kQuest), nullptr);
  EXPECT_EQ(stored->GetBundleData(kQuest)->MD5, served->GetBundleData(kQuest)->MD5);
}

TEST_F(BundleDownloadE2eTest, ABundleNotMatchingItsHashIsRefusedAndNotCached) {
  // The packed files with one byte of the quest bundle's last entry changed: same size,
  // another MD5 than the manifest lists.
  const fs::path corrupt = folder_.Path() / "corrupt-bundles";
  fs::copy(STANDIN_BUNDLES_DIR, corrupt, fs::copy_options::recursive);
  std::string bytes = ReadText(corrupt / kQuest);
  ASSERT_FALSE(bytes.empty());
  bytes.back() = static_cast<char>(bytes.back() ^ 0x5a);
  {
    std::ofstream out(corrupt / kQuest, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  StartStandin({"--bundles", corrupt.string()});
  StartClient();
  EXPECT_FALSE(Patch());
  EXPECT_EQ(ServedSince(0),
            (std::vector<std::string>{kManifest, kBubble, kEvents, kPrefabs, kLeague, kQuest,
                                      kRozed, kSolitaire, kTables}));
  // The intact bundles are kept; the refused one left no file, whole or partial.
  EXPECT_EQ(CacheFiles(), (std::vector<std::string>{kBubble, kEvents, kPrefabs, kLeague, kRozed,
                                                    kSolitaire, kTables}));
  const std::optional<AssetBundleMPManifest> stored = StoredCacheManifest();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetBundleData(kQuest), nullptr);

  // The intact files again: only the refused bundle is fetched.
  StartStandin();
  StartClient();
  const std::size_t before = Served().size();
  ASSERT_TRUE(Patch());
  EXPECT_EQ(ServedSince(before), (std::vector<std::string>{kManifest, kQuest}));
  EXPECT_EQ(ReadText(Cache() / kQuest), ReadText(fs::path(STANDIN_BUNDLES_DIR) / kQuest));
}

}  // namespace
