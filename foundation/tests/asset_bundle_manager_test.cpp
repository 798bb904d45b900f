#include "foundation/resources/asset_bundle_manager.h"

#include "bundle_pipeline_fixture.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/resources/package_file_reader.h"
#include "foundation/save/proto_save_manager.h"

#include <atomic>
#include <functional>
#include <utility>

namespace {

using namespace bundle_pipeline_fixture;

class AssetBundleManagerTest : public BundlePipelineTest {
 protected:
  AssetBundleManager& Manager() { return *AssetBundleManager::Instance(); }

  // Serves three bundles and their manifest; returns the manifest.
  AssetBundleMPManifest ServeThree(int revisionOfB = 1) {
    AssetBundleMPManifest manifest;
    for (const std::string name : {"a.bundle", "b.bundle", "c.bundle"}) {
      Bytes bytes = Pack(name, {}, name == "b.bundle" ? revisionOfB : 1);
      Serve(name, bytes);
      manifest.Datas.Add(name, Record(name, bytes));
    }
    ServeManifest(manifest);
    return manifest;
  }

  void FetchManifest() {
    auto fetch =
        Manager().GetAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
    Finish(fetch);
    ASSERT_TRUE(fetch.GetResult().isSuccess) << fetch.GetResult().error.Value();
  }

  // Fetches the manifest, downloads what is stale; returns the bundle requests it made.
  std::size_t PatchRun() {
    const std::size_t before = BundleRequests();
    FetchManifest();
    auto run = Manager().PreDownload();
    Finish(run);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    return BundleRequests() - before;
  }
};

TEST_F(AssetBundleManagerTest, OnlyStaleBundlesDownloadAndTheCacheManifestListsAll) {
  ServeThree();
  EXPECT_EQ(PatchRun(), 3u);
  AssetBundleMPManifest changed = ServeThree(2);
  EXPECT_EQ(PatchRun(), 1u);
  EXPECT_EQ(RequestsFor("/b.bundle"), 2u);
  std::optional<AssetBundleMPManifest> stored = StoredCacheManifest();
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->Datas.Count(), 3);
  for (const auto& [name, record] : changed.Datas) {
    SCOPED_TRACE(name);
    ASSERT_NE(stored->GetBundleData(name), nullptr);
    EXPECT_EQ(stored->GetBundleData(name)->MD5, record.MD5);
    EXPECT_EQ(Md5(ReadFile(CacheFolder() / name)), record.MD5.Value());
  }
  EXPECT_EQ(PatchRun(), 0u);
  EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"a.bundle", "b.bundle", "c.bundle"}));
}

TEST_F(AssetBundleManagerTest, ARunCutOffMidwayResumesWithWhatItFinished) {
  AssetBundleDownloader::SetMaxParallelDownloads(1);
  AssetBundleMPManifest manifest;
  Bytes fast = Pack("fast.bundle");
  Bytes slow = Pack("slow.bundle");
  Serve("fast.bundle", fast);
  Serve("slow.bundle", slow, 3000);
  manifest.Datas.Add("fast.bundle", Record("fast.bundle", fast));
  manifest.Datas.Add("slow.bundle", Record("slow.bundle", slow));
  ServeManifest(manifest);
  FetchManifest();

  eng::task::CancellationTokenSource cancel;
  auto run = Manager().Download(Manager().GetDownloadFileList(), cancel);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Manager().Downloader().CurrentDownloadCount() < 1 &&
         std::chrono::steady_clock::now() < give_up) {
    driver_.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(Manager().Downloader().CurrentDownloadCount(), 1);
  cancel.Cancel();
  Finish(run);
  EXPECT_TRUE(run.IsCompletedSuccessfully());

  // What was saved after the finished file is what the next start sees.
  std::optional<AssetBundleMPManifest> stored = StoredCacheManifest();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Datas.Count(), 1);
  EXPECT_NE(stored->GetBundleData("fast.bundle"), nullptr);
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{"fast.bundle"});
  AssetBundleCache::LoadBundleCacheDataMp();
  std::vector<AssetBundleDataMP> left = Manager().GetDownloadFileList();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].FileName, "slow.bundle");
}

TEST_F(AssetBundleManagerTest, ANewBuildEmptiesTheCacheAndSeedsItFromThePackage) {
  struct Case {
    const char* name;
    bool withBuiltInManifest;
  };
  for (const Case& c : {Case{"with a built-in manifest", true}, Case{"without one", false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    rt::StaticReset::ResetAll();
    driver_.ResetWorld();
    fs::remove_all(DataFolder());
    fs::remove_all(PackageFolder());
    SetUp();
    WriteFile(CacheFolder() / "old.bundle", BytesOf("left by an earlier build"));
    Bytes packageBundle = Pack("inside.bundle");
    Bytes manifestBytes;
    if (c.withBuiltInManifest) {
      AssetBundleMPManifest builtIn;
      AssetBundleDataMP inside = Record("inside.bundle", packageBundle);
      inside.BuiltInBundle = true;
      builtIn.Datas.Add("inside.bundle", inside);
      builtIn.Datas.Add("remote.bundle", Record("remote.bundle", Pack("remote.bundle")));
      manifestBytes = Encode(builtIn);
      WriteFile(PackageFolder() / "bundles" / "assetbundledata-mp.data", manifestBytes);
      WriteFile(PackageFolder() / "bundles" / "inside.bundle", packageBundle);
    }
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "0.9.0");

    Manager().Initialized();
    EXPECT_TRUE(Manager().Init());
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{});
    EXPECT_EQ(
        eng::StoredSettings(eng::StoredSettings::Shared().FilePath()).GetString("BUILD_VERSION"),
        "1.0.0");
    if (c.withBuiltInManifest) {
      EXPECT_EQ(ReadFile(LocalData() / "assetbundledata-mp.data"), manifestBytes);
      EXPECT_EQ(ReadFile(LocalData() / "AssetCacheData_MP.bytes"), manifestBytes);
      ASSERT_NE(Manager().AssetBundleMpData(), nullptr);
      // The packaged bundle counts as cached; the other one is to be downloaded.
      std::vector<AssetBundleDataMP> list = Manager().GetDownloadFileList();
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].FileName, "remote.bundle");
    } else {
      EXPECT_FALSE(fs::exists(LocalData() / "AssetCacheData_MP.bytes"));
      EXPECT_EQ(Manager().AssetBundleMpData(), nullptr);
    }

    // A second start of the same build changes nothing.
    WriteFile(CacheFolder() / "downloaded.bundle", BytesOf("kept"));
    const Bytes cacheBefore = ReadFile(LocalData() / "AssetCacheData_MP.bytes");
    AssetBundleCache::BuiltInBundle();
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"downloaded.bundle"});
    EXPECT_EQ(ReadFile(LocalData() / "AssetCacheData_MP.bytes"), cacheBefore);
  }
}

// A first start on a fresh data folder has no cache folder to clear: the built-in manifest is
// seeded and nothing is reported.
TEST_F(AssetBundleManagerTest, AFirstStartWithoutACacheFolderSeedsTheManifestAndReportsNothing) {
  fs::remove_all(CacheFolder());
  AssetBundleMPManifest builtIn;
  builtIn.Datas.Add("remote.bundle", Record("remote.bundle", Pack("remote.bundle")));
  const Bytes manifestBytes = Encode(builtIn);
  WriteFile(PackageFolder() / "bundles" / "assetbundledata-mp.data", manifestBytes);
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "0.9.0");
  eng::LogCapture log;
  Manager().Initialized();
  EXPECT_TRUE(Manager().Init());
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "Cannot clear the bundle cache"));
  EXPECT_EQ(ReadFile(LocalData() / "AssetCacheData_MP.bytes"), manifestBytes);
}

TEST_F(AssetBundleManagerTest,
       ACacheFolderThatCannotBeClearedIsReportedAndTheNewBuildIsStillSeeded) {
  // A cache folder that names itself cannot be read, even by a privileged user.
  fs::remove_all(CacheFolder());
  fs::create_symlink(CacheFolder(), CacheFolder());
  AssetBundleMPManifest builtIn;
  builtIn.Datas.Add("remote.bundle", Record("remote.bundle", Pack("remote.bundle")));
  const Bytes manifestBytes = Encode(builtIn);
  WriteFile(PackageFolder() / "bundles" / "assetbundledata-mp.data", manifestBytes);
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "0.9.0");
  eng::LogCapture log;
  Manager().Initialized();
  EXPECT_TRUE(Manager().Init());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Cannot clear the bundle cache"));
  EXPECT_EQ(ReadFile(LocalData() / "assetbundledata-mp.data"), manifestBytes)
      << "the built-in manifest is seeded";
  EXPECT_EQ(ReadFile(LocalData() / "AssetCacheData_MP.bytes"), manifestBytes);
  EXPECT_EQ(
      eng::StoredSettings(eng::StoredSettings::Shared().FilePath()).GetString("BUILD_VERSION"),
      "1.0.0");
  ASSERT_NE(Manager().AssetBundleMpData(), nullptr);
  fs::remove(CacheFolder());
}

TEST_F(AssetBundleManagerTest, ADownloadIsCheckedBeforeItReplacesTheCachedFile) {
  const Bytes old = Pack("ui.bundle", {"Assets/UI/A", "Assets/UI/B", "Assets/UI/C"}, 1);
  const Bytes fresh = Pack("ui.bundle", {}, 2);
  ASSERT_LT(fresh.size(), old.size());
  Bytes sameSizeOther = fresh;
  sameSizeOther.back() ^= 0x5A;

  struct Case {
    const char* name;
    int status;
    Bytes served;
    bool upperCaseMd5;
    const char* error;  // "" for success
  };
  const std::vector<Case> cases = {
      {"an error answer with a full body", 404, fresh, false, "HTTP/1.1 404 Not Found"},
      {"other bytes of the same size", 200, sameSizeOther, false, "does not match its MD5"},
      {"a short body", 200, Bytes(fresh.begin(), fresh.end() - 3), false,
       "bytes, the manifest lists"},
      {"the right bytes, MD5 in upper case", 200, fresh, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old revision is cached.
    WriteFile(CacheFolder() / "ui.bundle", old);
    AssetBundleCache::AddBundle(Record("ui.bundle", old));
    AssetBundleCache::SaveBundleCacheData();

    std::string body(c.served.begin(), c.served.end());
    server_.Handle("GET", "/ui.bundle",
                   [body, status = c.status](const testing_support::HttpServerRequest&) {
                     testing_support::HttpServerReply reply;
                     reply.status = status;
                     reply.body = body;
                     return reply;
                   });
    AssetBundleDataMP wanted = Record("ui.bundle", fresh);
    if (c.upperCaseMd5) {
      std::transform(wanted.MD5.Mutable().begin(), wanted.MD5.Mutable().end(),
                     wanted.MD5.Mutable().begin(),
                     [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    }
    auto run = Manager().Download({wanted});
    Finish(run);
    std::optional<AssetBundleMPManifest> stored = StoredCacheManifest();
    ASSERT_TRUE(stored);
    ASSERT_NE(stored->GetBundleData("ui.bundle"), nullptr);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(run.IsCompletedSuccessfully());
      EXPECT_EQ(ReadFile(CacheFolder() / "ui.bundle"), fresh);
      EXPECT_EQ(stored->GetBundleData("ui.bundle")->MD5, wanted.MD5);
      EXPECT_TRUE(AssetBundleCache::IsCaching(wanted));
    } else {
      ASSERT_TRUE(run.IsFaulted());
      try {
        run.GetResult();
      } catch (const rt::Exception& e) {
        EXPECT_NE(e.Message().find(c.error), std::string::npos) << e.Message();
      }
      EXPECT_EQ(ReadFile(CacheFolder() / "ui.bundle"), old);
      EXPECT_EQ(stored->GetBundleData("ui.bundle")->MD5.Value(), Md5(old));
      EXPECT_FALSE(AssetBundleCache::IsCaching(wanted));
    }
    // No temporary file stays behind.
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"ui.bundle"});
  }
}

TEST_F(AssetBundleManagerTest, AManifestThatDoesNotDecodeFailsAndKeepsThePreviousOne) {
  AssetBundleMPManifest manifest = ServeThree();
  FetchManifest();
  AssetBundleMPManifest* before = Manager().AssetBundleMpData();
  ASSERT_NE(before, nullptr);

  Serve("assetbundledata-mp.data", BytesOf("\xC1 not MessagePack"));
  auto fetch = Manager().GetAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
  Finish(fetch);
  EXPECT_FALSE(fetch.GetResult().isSuccess);
  EXPECT_EQ(fetch.GetResult().error, "Cannot decode assetbundledata-mp.data");
  ASSERT_EQ(Manager().AssetBundleMpData(), before);
  EXPECT_EQ(Manager().AssetBundleMpData()->Datas.Count(), 3);

  auto check =
      Manager().IsDifferentAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
  Finish(check);
  EXPECT_FALSE(check.GetResult().first.isSuccess);
  EXPECT_FALSE(check.GetResult().second);

  // A manifest answer past its limit: the size error, and the previous manifest kept.
  Serve("assetbundledata-mp.data",
        std::vector<uint8_t>(AssetBundleManager::MaxManifestBytes + 1, 0x90));
  auto huge = Manager().GetAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
  Finish(huge);
  EXPECT_FALSE(huge.GetResult().isSuccess);
  EXPECT_EQ(huge.GetResult().error, "Response body exceeds the size limit of 4194304 bytes");
  ASSERT_EQ(Manager().AssetBundleMpData(), before);

  // A missing manifest: the server's answer text.
  auto missing = Manager().GetAssetBundleData(server_.BaseUrl() + "\\nothing-here");
  Finish(missing);
  EXPECT_FALSE(missing.GetResult().isSuccess);
  EXPECT_EQ(missing.GetResult().error, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(RequestsFor("/nothing-here"), 1u);
  EXPECT_EQ(Manager().AssetBundleMpData(), before);
}

TEST_F(AssetBundleManagerTest, IsDifferentAssetBundleDataComparesWithoutStoring) {
  ServeThree();
  auto first =
      Manager().IsDifferentAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
  Finish(first);
  EXPECT_TRUE(first.GetResult().first.isSuccess);
  EXPECT_TRUE(first.GetResult().second);
  EXPECT_EQ(Manager().AssetBundleMpData(), nullptr);
  PatchRun();
  auto second =
      Manager().IsDifferentAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
  Finish(second);
  EXPECT_TRUE(second.GetResult().first.isSuccess);
  EXPECT_FALSE(second.GetResult().second);
}

TEST_F(AssetBundleManagerTest, ParallelTransfersAreCappedAndTheResultsStayTheSame) {
  std::vector<AssetBundleDataMP> list;
  auto inFlight = std::make_shared<std::atomic<int>>(0);
  auto most = std::make_shared<std::atomic<int>>(0);
  for (int i = 0; i < 6; ++i) {
    const std::string name = "p" + std::to_string(i) + ".bundle";
    Bytes bytes = Pack(name);
    list.push_back(Record(name, bytes));
    std::string body(bytes.begin(), bytes.end());
    server_.Handle("GET", "/" + name,
                   [body, inFlight, most](const testing_support::HttpServerRequest&) {
                     const int now = ++*inFlight;
                     int seen = most->load();
                     while (now > seen && !most->compare_exchange_weak(seen, now)) {
                     }
                     std::this_thread::sleep_for(std::chrono::milliseconds(80));
                     --*inFlight;
                     testing_support::HttpServerReply reply;
                     reply.body = body;
                     return reply;
                   });
  }
  for (int cap : {1, 2, 6}) {
    SCOPED_TRACE(cap);
    AssetBundleCache::ClearCache();
    AssetBundleCache::LoadBundleCacheDataMp();
    *most = 0;
    AssetBundleDownloader::SetMaxParallelDownloads(cap);
    auto run = Manager().Download(list);
    Finish(run);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_LE(most->load(), cap);
    EXPECT_GE(most->load(), 1);
    EXPECT_EQ(Manager().Downloader().CurrentDownloadCount(), 6);
    EXPECT_FLOAT_EQ(Manager().Downloader().DownloadProgress(), 1.0f);
    EXPECT_EQ(CacheFiles().size(), 6u);
    EXPECT_EQ(StoredCacheManifest()->Datas.Count(), 6);
  }
  // A list naming one file twice, and an empty list.
  AssetBundleDownloader::SetMaxParallelDownloads(2);
  auto twice = Manager().Download({list[0], list[0]});
  Finish(twice);
  EXPECT_TRUE(twice.IsCompletedSuccessfully());
  EXPECT_EQ(Manager().Downloader().CurrentDownloadCount(), 2);
  EXPECT_EQ(Md5(ReadFile(CacheFolder() / "p0.bundle")), list[0].MD5.Value());
  EXPECT_EQ(CacheFiles().size(), 6u);
  auto none = Manager().Download({});
  EXPECT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_EQ(Manager().Downloader().DownloadCount(), 0);
  AssetBundleDownloader::SetMaxParallelDownloads(0);
  EXPECT_EQ(AssetBundleDownloader::MaxParallelDownloads(), 1);
}

TEST_F(AssetBundleManagerTest, UnsafeBundleNamesAreDroppedWhenAManifestIsDecoded) {
  Bytes good = Pack("good.bundle", {"Assets/Good_Bundle/Icon"});
  Serve("good.bundle", good);
  AssetBundleMPManifest manifest;
  manifest.Datas.Add("good.bundle", Record("good.bundle", good));
  manifest.Datas.Add("../escape.bundle", Record("../escape.bundle", good));
  AssetBundleDataMP renamed = Record("renamed.bundle", good);
  renamed.FileName = "sub/renamed.bundle";
  manifest.Datas.Add("renamed.bundle", renamed);
  manifest.Datas.Add("needs.bundle", Record("needs.bundle", good, {"..\\outside.bundle"}));
  manifest.Datas.Add("dots..bundle", Record("dots..bundle", good));
  manifest.BundleGUIDToPath.AddModify(
      "g-good", AssetDataMP{"Assets/Good_Bundle/Icon", "", "good.bundle", false});
  manifest.BundleGUIDToPath.AddModify(
      "g-needs", AssetDataMP{"Assets/Needs_Bundle/Icon", "", "needs.bundle", false});
  ServeManifest(manifest);

  eng::LogCapture logs;
  FetchManifest();
  AssetBundleMPManifest* current = Manager().AssetBundleMpData();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Datas.Count(), 1);
  EXPECT_NE(current->GetBundleData("good.bundle"), nullptr);
  for (const char* key : {"../escape.bundle", "renamed.bundle", "needs.bundle", "dots..bundle"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                              std::string("Rejected bundle record with an unsafe name : ") + key));
    EXPECT_EQ(Manager().RejectedBundles().count(key), 1u);
  }
  // The download pass fetches only the good one.
  auto run = Manager().PreDownload();
  Finish(run);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{"good.bundle"});
  EXPECT_FALSE(fs::exists(DataFolder() / "escape.bundle"));
  // An asset of a dropped bundle fails with the reason.
  try {
    Manager().GetAssetBundle("Assets/Needs_Bundle/Icon");
    ADD_FAILURE() << "no failure";
  } catch (const rt::Exception& e) {
    EXPECT_EQ(e.Message(), "Rejected Bundle Name : needs.bundle");
  }
  EXPECT_TRUE(Manager().GetAssetBundle("Assets/Good_Bundle/Icon"));
  // A hand-made list with such a name fails before any request.
  const std::size_t before = server_.RequestCount();
  auto bad = Manager().Download({Record("../escape.bundle", good)});
  Finish(bad);
  EXPECT_TRUE(bad.IsFaulted());
  EXPECT_EQ(server_.RequestCount(), before);
  // The stored current manifest is checked the same way at start-up.
  Save_Message_Pack_LocalManager::Instance().Save("assetbundledata-mp.data", manifest, true, false);
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
  Manager().Initialized();
  EXPECT_EQ(Manager().AssetBundleMpData()->Datas.Count(), 1);
  EXPECT_EQ(Manager().RejectedBundles().size(), 4u);
  // Deleting by an unsafe name touches nothing.
  WriteFile(DataFolder() / "keep.me", BytesOf("x"));
  AssetBundleCache::DeleteCache("../keep.me");
  AssetBundleCache::DeleteBuiltInCache("../../data/keep.me");
  EXPECT_TRUE(fs::exists(DataFolder() / "keep.me"));
}

TEST_F(AssetBundleManagerTest, TransfersStayOnHttpsOutsideLoopback) {
  struct Case {
    const char* url;
    std::vector<std::string> schemes;
  };
  const std::vector<std::string> any = {"http", "https"};
  const std::vector<std::string> secure = {"https"};
  for (const Case& c : std::vector<Case>{{"http://127.0.0.1:8080/cdn", any},
                                         {"http://localhost/cdn", any},
                                         {"http://[::1]:9/", any},
                                         {"http://user@127.1.2.3/", secure},
                                         {"http://127.0.0.1\\@cdn.example.com/", secure},
                                         {"https://cdn.example.com/a", secure},
                                         {"http://cdn.example.com/a", secure},
                                         {"http://127.example.com/a", secure},
                                         {"http://127.0.0.1.example.com/", secure},
                                         {"http://localhost.example.com/", secure},
                                         {"", secure}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(AssetBundleManager::AllowedSchemes(c.url), c.schemes);
  }

  // Plain http to another host is refused before anything is sent.
  auto outside = Manager().GetAssetBundleData("http://192.0.2.1:9/assetbundledata-mp.data");
  Finish(outside);
  EXPECT_FALSE(outside.GetResult().isSuccess);
  EXPECT_EQ(outside.GetResult().error, "Unsupported protocol");

  // So is a redirect from the loopback server to another scheme, for bundles too.
  const std::string elsewhere = "ftp://127.0.0.1:" + std::to_string(server_.Port()) + "/x.bundle";
  for (const std::string path : {"/assetbundledata-mp.data", "/x.bundle"}) {
    server_.Handle("GET", path, [elsewhere](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.status = 302;
      reply.headers = {{"Location", elsewhere}};
      return reply;
    });
  }
  auto redirected =
      Manager().GetAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
  Finish(redirected);
  EXPECT_EQ(redirected.GetResult().error, "Unsupported protocol");
  auto bundle = Manager().Download({Record("x.bundle", Pack("x.bundle"))});
  Finish(bundle);
  ASSERT_TRUE(bundle.IsFaulted());
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{});
}

TEST_F(AssetBundleManagerTest, AddressesAndBundleNamesFollowTheirRules) {
  struct UrlCase {
    const char* base;
    const char* version;
    const char* subversion;
    const char* plain;
    const char* versioned;
  };
  const std::string build = Util::Runtime::Util::GetBuildType();
  const std::string platform = Util::Runtime::Util::GetPlatform();
  for (const UrlCase& c : {UrlCase{"https://cdn/x", "1.2", "", "https://cdn/x/f.bundle",
                                   "https://cdn/x/{b}/{p}/1.2/f.bundle"},
                           UrlCase{"https://cdn/x/", "1.2", "s", "https://cdn/x/f.bundle",
                                   "https://cdn/x/{b}/{p}/1.2/s/f.bundle"},
                           UrlCase{"", "1.2", "", "f.bundle", "{b}/{p}/1.2/f.bundle"}}) {
    SCOPED_TRACE(c.base);
    AssetBundleManager::SetBaseURL(c.base);
    EXPECT_EQ(AssetBundleManager::GetURL("f.bundle"), c.plain);
    std::string expected = c.versioned;
    expected.replace(expected.find("{b}"), 3, build);
    expected.replace(expected.find("{p}"), 3, platform);
    EXPECT_EQ(AssetBundleManager::GetURL(c.version, "f.bundle", c.subversion), expected);
  }
  struct NameCase {
    const char* path;
    const char* bundle;
  };
  for (const NameCase& c :
       {NameCase{"Assets/Bundles/Common/Texture_Bundle/Icon.png",
                 "assets-bundles-common-texture-bundle.bundle"},
        NameCase{"Assets\\Bundles\\Common\\Texture_Bundle\\MoneyShortage_Bundle",
                 "assets-bundles-common-texture-bundle-moneyshortage-bundle.bundle"},
        NameCase{"Assets/UI/Icon.png", "assets-bundles.bundle"},
        NameCase{"Assets/A_Bundlex", "assets-a.bundle"}, NameCase{"", "assets-bundles.bundle"}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(AssetBundleManager::GetPathToBundleName(c.path), c.bundle);
  }
}

TEST_F(AssetBundleManagerTest, TheConfirmationStepCanStopTheRunBeforeAnyRequest) {
  AssetBundleMPManifest manifest = ServeThree();
  FetchManifest();
  const std::size_t before = server_.RequestCount();
  std::vector<int64_t> totals;
  eng::task::TaskCompletionSource<void> answer;
  auto run = Manager().Download(Manager().GetDownloadFileList(), {}, false, [&](int64_t total) {
    totals.push_back(total);
    return answer;
  });
  driver_.Tick(3);
  EXPECT_FALSE(run.IsCompleted());
  answer.SetCanceled();
  EXPECT_TRUE(run.IsCanceled());
  EXPECT_EQ(server_.RequestCount(), before);
  int64_t size = 0;
  for (const auto& [name, record] : manifest.Datas) size += record.FileSize;
  EXPECT_EQ(totals, std::vector<int64_t>{size});
  EXPECT_EQ(AssetBundleManager::GetDownloadSize(Manager().GetDownloadFileList()), size);
  EXPECT_EQ(AssetBundleManager::GetDownloadSize({}), 0);

  // Nothing stale: PreDownload completes at once and calls back.
  int called = 0;
  PatchRun();
  auto nothing = Manager().PreDownload([&] { ++called; });
  EXPECT_TRUE(nothing.IsCompletedSuccessfully());
  EXPECT_EQ(called, 1);
}

TEST_F(AssetBundleManagerTest, LegacyCacheRecordsAreAdoptedAndDeletedCachesLeaveTheManifest) {
  const Bytes bytes = Pack("old.bundle");
  WriteFile(CacheFolder() / "old.bundle", bytes);
  AssetBundleData legacy;
  BundleData record;
  record.FileName = "old.bundle";
  record.MD5 = Md5(bytes);
  legacy.BundleDatas.Add("old.bundle", record);
  ASSERT_TRUE(LocalSaveManager::Instance().Save("AssetCacheData.bytes", legacy, true, false));

  AssetBundleDataMP current = Record("old.bundle", bytes);
  EXPECT_TRUE(AssetBundleCache::IsCaching(current));
  ASSERT_NE(AssetBundleCache::CacheMpManifest().GetBundleData("old.bundle"), nullptr);
  AssetBundleCache::SaveBundleCacheData();
  EXPECT_NE(StoredCacheManifest()->GetBundleData("old.bundle"), nullptr);
  AssetBundleCache::DeleteProtobufCache();
  EXPECT_FALSE(fs::exists(LocalData() / "AssetCacheData.bytes"));
  // Other checksum: not cached; a deleted file: not cached either.
  AssetBundleDataMP changed = current;
  changed.MD5 = "0123";
  EXPECT_FALSE(AssetBundleCache::IsCaching(changed));
  fs::remove(CacheFolder() / "old.bundle");
  EXPECT_FALSE(AssetBundleCache::IsCaching(current));

  WriteFile(CacheFolder() / "old.bundle", bytes);
  AssetBundleCache::DeleteCache("old.bundle");
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{});
  EXPECT_EQ(StoredCacheManifest()->GetBundleData("old.bundle"), nullptr);
}

// Records the file system calls of the engine's writer and flush steps while it lives, and
// fails those of one kind on paths that satisfy a test.
class FileFaults {
 public:
  FileFaults() = default;
  FileFaults(eng::AtomicFileCall failing, std::function<bool(const std::string&)> on, int error) {
    eng::SetAtomicFileFaultHook([this, failing, on = std::move(on), error](
                                    eng::AtomicFileCall call, const std::string& path) {
      calls.emplace_back(call, path);
      return call == failing && on(path) ? error : 0;
    });
  }
  ~FileFaults() { eng::SetAtomicFileFaultHook(nullptr); }
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  // Where the first call of the kind on a path that satisfies the test is; calls.size() if none.
  std::size_t First(eng::AtomicFileCall call,
                    const std::function<bool(const std::string&)>& on) const {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].first == call && on(calls[i].second)) return i;
    }
    return calls.size();
  }

  std::vector<std::pair<eng::AtomicFileCall, std::string>> calls;
};

bool IsDownload(const std::string& path) {
  return path.ends_with(".download");
}

// The downloaded file is flushed before it takes the bundle's name and the cache folder after;
// a flush or rename that fails is the run's failure and keeps what was cached.
TEST_F(AssetBundleManagerTest, AFailedFlushOrRenameKeepsTheCachedBundleAndItsRecord) {
  const Bytes old = Pack("ui.bundle", {}, 1);
  const Bytes fresh = Pack("ui.bundle", {}, 2);
  Serve("ui.bundle", fresh);
  const std::string cacheFolder = CacheFolder().string();
  auto inCache = [cacheFolder](const std::string& path) { return path == cacheFolder; };
  auto cacheOld = [&] {
    fs::remove_all(CacheFolder() / "ui.bundle");
    WriteFile(CacheFolder() / "ui.bundle", old);
    AssetBundleCache::AddBundle(Record("ui.bundle", old));
    AssetBundleCache::SaveBundleCacheData();
  };

  {
    // A download that goes through: file flushed, renamed, folder flushed, then the record saved.
    cacheOld();
    FileFaults observed(eng::AtomicFileCall::FlushFile, IsDownload, 0);
    auto run = Manager().Download({Record("ui.bundle", fresh)});
    Finish(run);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    const std::size_t fileFlushed = observed.First(eng::AtomicFileCall::FlushFile, IsDownload);
    const std::size_t folderFlushed = observed.First(eng::AtomicFileCall::FlushFolder, inCache);
    const std::size_t recordSaved =
        observed.First(eng::AtomicFileCall::CreateTemporary, [](const std::string& path) {
          return path.find("AssetCacheData_MP.bytes") != std::string::npos;
        });
    EXPECT_LT(fileFlushed, folderFlushed);
    EXPECT_LT(folderFlushed, recordSaved);
    EXPECT_LT(recordSaved, observed.calls.size());
    EXPECT_EQ(ReadFile(CacheFolder() / "ui.bundle"), fresh);
  }

  struct Case {
    const char* name;
    eng::AtomicFileCall failing;
    std::function<bool(const std::string&)> on;
    bool folderAtTheBundlesPath;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"the downloaded file's flush fails", eng::AtomicFileCall::FlushFile, IsDownload, false,
       "Downloaded ui.bundle cannot be kept"},
      {"the downloaded file's close fails", eng::AtomicFileCall::CloseFile, IsDownload, false,
       "Downloaded ui.bundle cannot be kept"},
      {"a folder stands where the bundle goes", eng::AtomicFileCall::FlushFile, IsDownload, true,
       "Cannot replace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cacheOld();
    if (c.folderAtTheBundlesPath) {
      fs::remove(CacheFolder() / "ui.bundle");
      WriteFile(CacheFolder() / "ui.bundle" / "inside", old);
    }
    const Bytes manifestBefore = ReadFile(LocalData() / "AssetCacheData_MP.bytes");
    std::function<bool(const std::string&)> failOn = c.on;
    if (c.folderAtTheBundlesPath)
      failOn = [](const std::string&) { return false; };  // a real failure
    FileFaults faults(c.failing, failOn, EIO);
    auto run = Manager().Download({Record("ui.bundle", fresh)});
    Finish(run);
    ASSERT_TRUE(run.IsFaulted());
    try {
      run.GetResult();
    } catch (const rt::Exception& e) {
      EXPECT_NE(e.Message().find(c.error), std::string::npos) << e.Message();
    }
    EXPECT_EQ(ReadFile(LocalData() / "AssetCacheData_MP.bytes"), manifestBefore);
    ASSERT_TRUE(StoredCacheManifest());
    ASSERT_NE(StoredCacheManifest()->GetBundleData("ui.bundle"), nullptr);
    EXPECT_EQ(StoredCacheManifest()->GetBundleData("ui.bundle")->MD5.Value(), Md5(old));
    EXPECT_EQ(ReadFile(c.folderAtTheBundlesPath ? CacheFolder() / "ui.bundle" / "inside"
                                                : CacheFolder() / "ui.bundle"),
              old);
    EXPECT_FALSE(AssetBundleCache::IsCaching(Record("ui.bundle", fresh)));
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"ui.bundle"});
  }

  // The folder's flush fails once the new file has its name: the old bytes are gone, and
  // nothing trusts the new ones, which the next list fetches again.
  cacheOld();
  {
    FileFaults faults(eng::AtomicFileCall::FlushFolder, inCache, EIO);
    auto run = Manager().Download({Record("ui.bundle", fresh)});
    Finish(run);
    EXPECT_TRUE(run.IsFaulted());
  }
  ASSERT_TRUE(StoredCacheManifest());
  EXPECT_EQ(StoredCacheManifest()->GetBundleData("ui.bundle"), nullptr);
  EXPECT_FALSE(AssetBundleCache::IsCaching(Record("ui.bundle", fresh)));
  EXPECT_FALSE(AssetBundleCache::IsCaching(Record("ui.bundle", old)));
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{});
}

// A cache folder made for a transfer is flushed into its parent before the bundle is kept.
TEST_F(AssetBundleManagerTest, ANewCacheFolderIsFlushedIntoItsParentBeforeABundleIsKept) {
  const Bytes fresh = Pack("ui.bundle");
  Serve("ui.bundle", fresh);
  fs::remove_all(CacheFolder());
  FileFaults observed(eng::AtomicFileCall::FlushFile, IsDownload, 0);
  auto run = Manager().Download({Record("ui.bundle", fresh)});
  Finish(run);
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  const std::string cacheFolder = CacheFolder().string();
  const std::string dataFolder = DataFolder().string();
  const std::size_t made =
      observed.First(eng::AtomicFileCall::CreateFolder,
                     [&](const std::string& path) { return path == cacheFolder; });
  const std::size_t flushed =
      observed.First(eng::AtomicFileCall::FlushFolder,
                     [&](const std::string& path) { return path == dataFolder; });
  const std::size_t kept = observed.First(eng::AtomicFileCall::FlushFile, IsDownload);
  EXPECT_LT(made, flushed);
  EXPECT_LT(flushed, kept);
  EXPECT_LT(kept, observed.calls.size());
  EXPECT_EQ(ReadFile(CacheFolder() / "ui.bundle"), fresh);
}

// What a killed run left of its transfers goes when the cache starts; the bundles stay.
TEST_F(AssetBundleManagerTest, DownloadLeftoversGoWhenTheCacheStartsAndTheBundlesStay) {
  eng::StoredSettings::Shared().SetString("BUILD_VERSION",
                                          "1.0.0");  // the same build: nothing reseeded
  const Bytes bundle = Pack("ui.bundle");
  WriteFile(CacheFolder() / "ui.bundle", bundle);
  AssetBundleCache::AddBundle(Record("ui.bundle", bundle));
  AssetBundleCache::SaveBundleCacheData();
  struct Case {
    std::string name;
    bool leftover;
  };
  const std::vector<Case> cases = {
      {"ui.bundle.1.download", true},      {"ui.bundle.982.download", true},
      {"gone.bundle.7.download", true},    {"notes.download", false},
      {"ui.bundle..download", false},      {".3.download", false},
      {"ui.bundle.3.download.bak", false}, {"ui.bundle.x3.download", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AssetBundleCache::IsDownloadTemporaryName(c.name), c.leftover) << c.name;
    WriteFile(CacheFolder() / c.name, BytesOf("half of " + c.name));
  }
  EXPECT_TRUE(AssetBundleCache::IsDownloadTemporaryName(
      AssetBundleCache::DownloadTemporaryName("a.bundle")));

  Manager().Initialized();
  std::vector<std::string> kept = {"ui.bundle"};
  for (const Case& c : cases) {
    if (!c.leftover) kept.push_back(c.name);
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(CacheFiles(), kept);
  EXPECT_EQ(ReadFile(CacheFolder() / "ui.bundle"), bundle);
  EXPECT_TRUE(AssetBundleCache::IsCaching(Record("ui.bundle", bundle)));
}

// A web client whose every transfer hands the handler the bytes it is given, completes, and
// then reports the result and error text it is told to.
class ScriptedHttpClient final : public eng::IHttpClient {
 public:
  struct Script {
    Bytes body;
    eng::HttpResult result = eng::HttpResult::Success;
    std::string error;
  };
  explicit ScriptedHttpClient(Script script) : script_(std::move(script)) {}

  std::shared_ptr<eng::HttpOperation> Send(eng::HttpRequest request,
                                           std::function<void(eng::HttpOperation&)> done) override {
    auto operation = std::make_shared<Operation>(std::move(request.download_handler), script_);
    pending_.emplace_back(operation, std::move(done));
    urls.push_back(std::move(request.url));
    return operation;
  }
  void Poll() override {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [operation, done] : pending) {
      operation->Deliver();
      done(*operation);
    }
  }

  std::vector<std::string> urls;

 private:
  class Operation final : public eng::HttpOperation {
   public:
    Operation(std::shared_ptr<eng::DownloadHandler> handler, Script script)
        : handler_(std::move(handler)), script_(std::move(script)) {}
    void Deliver() {
      handler_->ReceiveContentLengthHeader(script_.body.size());
      handler_->ReceiveData(script_.body);
      handler_->CompleteContent();
      done_ = true;
    }
    bool IsDone() const override { return done_; }
    eng::HttpResult Result() const override {
      return done_ ? script_.result : eng::HttpResult::InProgress;
    }
    long ResponseCode() const override { return done_ ? 200 : 0; }
    const std::string& Error() const override { return script_.error; }
    std::string ResponseHeader(const std::string&) const override { return {}; }
    float DownloadProgress() const override { return done_ ? 1.0f : 0.0f; }
    float UploadProgress() const override { return 1.0f; }
    uint64_t DownloadedBytes() const override { return done_ ? script_.body.size() : 0; }
    eng::DownloadHandler& Handler() const override { return *handler_; }
    void Abort() override {}

   private:
    std::shared_ptr<eng::DownloadHandler> handler_;
    Script script_;
    bool done_ = false;
  };

  Script script_;
  std::vector<std::pair<std::shared_ptr<Operation>, std::function<void(eng::HttpOperation&)>>>
      pending_;
};

TEST_F(AssetBundleManagerTest, ASuccessThatCarriesAnErrorTextFailsTheRunAndLeavesTheCache) {
  const Bytes old = Pack("ui.bundle", {}, 1);
  const Bytes fresh = Pack("ui.bundle", {}, 2);
  WriteFile(CacheFolder() / "ui.bundle", old);
  AssetBundleCache::AddBundle(Record("ui.bundle", old));
  AssetBundleCache::SaveBundleCacheData();
  const Bytes manifestBefore = ReadFile(LocalData() / "AssetCacheData_MP.bytes");

  // The body is the right one, whole: only the error text tells that the transfer failed.
  auto client = std::make_shared<ScriptedHttpClient>(
      ScriptedHttpClient::Script{fresh, eng::HttpResult::Success, "Received data is incomplete"});
  AssetBundleManager::SetHttpClient(client);
  auto run = Manager().Download({Record("ui.bundle", fresh)});
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!run.IsCompleted() && std::chrono::steady_clock::now() < give_up) {
    client->Poll();
    driver_.Tick();
  }
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_EQ(client->urls.size(), 1u);
  ASSERT_TRUE(run.IsFaulted());
  try {
    run.GetResult();
  } catch (const rt::Exception& e) {
    EXPECT_EQ(e.Message(), "Download of ui.bundle failed: Received data is incomplete");
  }
  EXPECT_EQ(Manager().Downloader().CurrentDownloadCount(), 0);
  EXPECT_EQ(ReadFile(CacheFolder() / "ui.bundle"), old);
  EXPECT_EQ(ReadFile(LocalData() / "AssetCacheData_MP.bytes"), manifestBefore);
  EXPECT_EQ(AssetBundleCache::CacheMpManifest().GetBundleData("ui.bundle")->MD5.Value(), Md5(old));
  EXPECT_FALSE(AssetBundleCache::IsCaching(Record("ui.bundle", fresh)));
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{"ui.bundle"});
}

// The manager may go away while its work is under way, also from inside its own callbacks.
TEST_F(AssetBundleManagerTest, DestroyingTheManagerDuringItsWorkIsSafe) {
  enum class When { DuringAFetch, InsidePreDownloadsCallback, DuringADownload };
  for (When when : {When::DuringAFetch, When::InsidePreDownloadsCallback, When::DuringADownload}) {
    SCOPED_TRACE(static_cast<int>(when));
    TearDown();
    rt::StaticReset::ResetAll();
    driver_.ResetWorld();
    SetUp();
    ServeThree();
    AssetBundleManager* manager = AssetBundleManager::Instance();
    if (when == When::DuringAFetch) {
      auto fetch =
          manager->GetAssetBundleData(AssetBundleManager::GetURL("assetbundledata-mp.data"));
      eng::DestroyImmediate(manager->GetSceneObject());
      Finish(fetch);
      EXPECT_TRUE(fetch.GetResult().isSuccess);
      continue;
    }
    FetchManifest();
    if (when == When::InsidePreDownloadsCallback) {
      auto run =
          manager->PreDownload([manager] { eng::DestroyImmediate(manager->GetSceneObject()); });
      Finish(run);
      EXPECT_TRUE(run.IsCompletedSuccessfully());
    } else {
      auto run = manager->PreDownload();
      eng::DestroyImmediate(manager->GetSceneObject());
      Finish(run);
      EXPECT_TRUE(run.IsCompletedSuccessfully());
    }
    EXPECT_EQ(CacheFiles().size(), 3u);
  }
}

}  // namespace

namespace {

using namespace bundle_pipeline_fixture;

class BundleAnswerLimitTest : public BundlePipelineTest {
 protected:
  AssetBundleManager& Manager() { return *AssetBundleManager::Instance(); }
};

// An answer that never ends, by sending without end or by sending nothing more, fails its
// download with the reason, leaves no partial file in the cache folder and records nothing,
// and the next run (the server mended) downloads the bundle again.
TEST_F(BundleAnswerLimitTest, AnAnswerThatNeverEndsFailsWithoutAFileAndIsFetchedAgainNextTime) {
  AssetBundleDownloader::SetStallSeconds(1);
  const Bytes bytes = Pack("ui.bundle", {"Assets/UI/A"}, 1);
  const AssetBundleDataMP wanted = Record("ui.bundle", bytes);
  ASSERT_GT(bytes.size(), 2u);
  const std::string too_large =
      "Download of ui.bundle failed: Response body exceeds the size limit of " +
      std::to_string(bytes.size() + AssetBundleDownloader::kBodyMarginBytes) + " bytes";
  struct Case {
    const char* name;
    uint64_t announced;
    bool endless;
    uint64_t stall_after;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"a terabyte announced", uint64_t{1} << 40, false, UINT64_MAX, too_large},
      {"a body without end and no length", 0, true, UINT64_MAX, too_large},
      {"a body that stops coming", bytes.size(), false, bytes.size() / 2,
       "Download of ui.bundle failed: Request stalled: no data for 1 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Handle("GET", "/ui.bundle", [&c](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.stream_length = c.announced;
      reply.endless_chunked = c.endless;
      reply.stream_fill = [](uint64_t, std::span<uint8_t> out) {
        std::fill(out.begin(), out.end(), uint8_t{0x5A});
      };
      reply.stall_after = c.stall_after;
      return reply;
    });
    auto run = Manager().Download({wanted});
    Finish(run, 60);
    ASSERT_TRUE(run.IsFaulted());
    try {
      run.GetResult();
    } catch (const rt::Exception& e) {
      EXPECT_EQ(e.Message(), c.error);
    }
    EXPECT_TRUE(CacheFiles().empty()) << CacheFiles().front();
    EXPECT_FALSE(AssetBundleCache::IsCaching(wanted));
  }

  Serve("ui.bundle", bytes);
  auto again = Manager().Download({wanted});
  Finish(again);
  EXPECT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(ReadFile(CacheFolder() / "ui.bundle"), bytes);
  EXPECT_TRUE(AssetBundleCache::IsCaching(wanted));
}

// A server that sends a byte now and then never stalls, yet the transfer has its deadline (a
// floor plus its size at the slowest rate taken): once it has passed, the download fails with
// the reason and leaves nothing behind. (The floor is a setting, so that the test waits a
// second rather than a minute; the trickle would take half a minute.)
TEST_F(BundleAnswerLimitTest, ATrickleThatNeverStallsFailsAtItsDeadline) {
  EXPECT_EQ(AssetBundleDownloader::TransferDeadlineSeconds(0), 60);
  EXPECT_EQ(AssetBundleDownloader::TransferDeadlineSeconds(100 * 16 * 1024), 160);
  EXPECT_EQ(AssetBundleDownloader::TransferDeadlineSeconds(100 * 16 * 1024 + 1), 161);
  AssetBundleDownloader::SetStallSeconds(3);
  AssetBundleDownloader::SetDeadlineFloorSeconds(1);
  const Bytes bytes = Pack("ui.bundle", {"Assets/UI/A"}, 1);
  ASSERT_GT(bytes.size(), 2u);
  ASSERT_LT(bytes.size(), 16u * 1024);
  ASSERT_EQ(AssetBundleDownloader::TransferDeadlineSeconds(static_cast<int64_t>(bytes.size())), 2);
  const AssetBundleDataMP wanted = Record("ui.bundle", bytes);
  server_.Handle("GET", "/ui.bundle", [bytes](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.stream_length = bytes.size();
    // A byte every half second, well within the stall limit: done after bytes.size() / 2 s.
    reply.trickle_ms = 500;
    reply.stream_fill = [bytes](uint64_t offset, std::span<uint8_t> out) {
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = bytes[offset + i];
    };
    return reply;
  });
  const auto started = std::chrono::steady_clock::now();
  auto run = Manager().Download({wanted});
  Finish(run, 20);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15))
      << "ended by its deadline, long before the trickle's end";
  try {
    run.GetResult();
  } catch (const rt::Exception& e) {
    EXPECT_EQ(e.Message(), "Download of ui.bundle failed: Request timeout");
  }
  EXPECT_TRUE(CacheFiles().empty());
  EXPECT_FALSE(AssetBundleCache::IsCaching(wanted));
}

// A list whose size for a bundle is one no bundle has (negative, past the limit, or so large
// that the body limit, the size and its margin, would wrap) is refused before anything is
// asked.
TEST_F(BundleAnswerLimitTest, AListedSizeBeyondAnyBundlesIsRefusedBeforeAnyRequest) {
  const Bytes bytes = Pack("ui.bundle", {"Assets/UI/A"}, 1);
  Serve("ui.bundle", bytes);
  ASSERT_EQ(AssetBundleDownloader::MaxListedBytes(), int64_t{1} << 30);
  for (const int64_t size :
       {INT64_MAX, INT64_MAX - 100, AssetBundleDownloader::MaxListedBytes() + 1, int64_t{-1},
        int64_t{-4096}, INT64_MIN}) {
    SCOPED_TRACE(size);
    AssetBundleDataMP wanted = Record("ui.bundle", bytes);
    wanted.FileSize = size;
    auto run = Manager().Download({wanted});
    Finish(run);
    ASSERT_TRUE(run.IsFaulted());
    try {
      run.GetResult();
    } catch (const rt::Exception& e) {
      EXPECT_EQ(e.Message(), "Rejected Bundle Size : ui.bundle");
    }
    EXPECT_EQ(RequestsFor("/ui.bundle"), 0u);
    EXPECT_TRUE(CacheFiles().empty());
  }
}

// The size a list adds up to is its sizes' sum, or nothing when an entry is negative or past
// the limit, or the sum does not fit: a negative entry never cancels a real one.
TEST_F(BundleAnswerLimitTest, AListsSizeIsRefusedForAnEntryNoBundleHasOrASumPastAnyNumber) {
  const auto list = [](std::vector<int64_t> sizes) {
    std::vector<AssetBundleDataMP> records;
    for (int64_t size : sizes) {
      AssetBundleDataMP record;
      record.FileName = "b" + std::to_string(records.size()) + ".bundle";
      record.FileSize = size;
      records.push_back(record);
    }
    return records;
  };
  const int64_t most = AssetBundleDownloader::MaxListedBytes();
  struct Case {
    std::vector<int64_t> sizes;
    std::optional<int64_t> total;
  };
  const std::vector<Case> cases = {
      {{}, 0},
      {{5, 7}, 12},
      {{most, most}, 2 * most},
      {{-5, 7}, std::nullopt},
      {{7, -7}, std::nullopt},
      {{INT64_MIN, 100}, std::nullopt},
      {{most + 1}, std::nullopt},
      {{INT64_MAX, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sizes));
    EXPECT_EQ(AssetBundleManager::GetDownloadSize(list(c.sizes)), c.total);
  }
  // With the limit at its highest, two sizes that each fit add up past any number.
  AssetBundleDownloader::SetMaxListedBytes(INT64_MAX);
  EXPECT_EQ(AssetBundleDownloader::MaxListedBytes(), AssetBundleDownloader::kMaxListableBytes);
  const int64_t half = INT64_MAX / 2 + 1;
  EXPECT_EQ(AssetBundleManager::GetDownloadSize(list({half - 1, half - 1})), 2 * (half - 1));
  EXPECT_EQ(AssetBundleManager::GetDownloadSize(list({half, half})), std::nullopt);
}

}  // namespace
