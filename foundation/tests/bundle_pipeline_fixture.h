// The shared set-up of the bundle pipeline tests: a temporary data folder with a package
// folder inside it, the MessagePack resolvers, the frame loop, and a loopback HTTP server
// serving bundle files packed in the engine's bundle format with a manifest of their real
// MD5s. Downloads go through libcurl into the real cache folder.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/bundle_format.h"
#include "engine/core/engine.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/tasks/task.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bundle_pipeline_fixture {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes BytesOf(std::string_view text);
Bytes ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const Bytes& bytes);

// Points the application at a data folder (with its LOCAL_DATA) and a package folder below
// root, at version 1.0.0, and registers the resources' MessagePack resolvers.
void ConfigureApplication(const fs::path& root);
// Leaves the manifest as an installed client does: saved as the downloaded and the cached
// manifest, with the build's version marked.
void SaveInstalledManifest(const AssetBundleMPManifest& manifest);
// Writes the packed resource map the client ships in its package folder.
void WritePackedMap(const fs::path& packageFolder, const AssetGUIDToPathMP& map);

class BundlePipelineTest : public ::testing::Test {
 protected:
  BundlePipelineTest();
  ~BundlePipelineTest() override;
  void SetUp() override;
  // Closes the web client's connections before the server goes.
  void TearDown() override;

  fs::path DataFolder() const { return folder_.Path() / "data"; }
  fs::path PackageFolder() const { return folder_.Path() / "package"; }
  fs::path CacheFolder() const { return DataFolder() / "bundles"; }
  fs::path LocalData() const { return DataFolder() / "LOCAL_DATA"; }

  // A bundle file named after itself, holding one text entry per asset path (the text is
  // the bundle name and a revision, so two revisions differ).
  static Bytes Pack(const std::string& name, const std::vector<std::string>& assets = {},
                    int revision = 1);

  // Lower-case hex MD5 of the bytes, computed by the foundation's file digest.
  std::string Md5(const Bytes& bytes);

  AssetBundleDataMP Record(const std::string& name, const Bytes& bytes,
                           std::vector<std::string> dependencies = {});

  // Serves the bytes at "/<name>" (replacing what was served there).
  void Serve(const std::string& name, Bytes bytes, int delay_ms = 0);

  static Bytes Encode(const AssetBundleMPManifest& manifest);
  void ServeManifest(const AssetBundleMPManifest& manifest);

  // Requests the server saw for a path.
  std::size_t RequestsFor(const std::string& path) const;
  std::size_t BundleRequests() const;

  // Runs frames (in real time, for the transfers) until the task is done.
  template <class T>
  void Finish(const eng::task::Task<T>& task, int seconds = 20) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < give_up) {
      driver_.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
  }

  // The cache manifest as stored on disk.
  std::optional<AssetBundleMPManifest> StoredCacheManifest();
  // Files in the cache folder, sorted.
  std::vector<std::string> CacheFiles() const;

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  testing_support::LoopbackHttpServer server_;
};

}  // namespace bundle_pipeline_fixture
