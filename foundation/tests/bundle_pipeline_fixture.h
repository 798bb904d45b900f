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

inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

inline Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class BundlePipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = (folder_.Path() / "package").string();
    fs::create_directories(config.data_folder + "/LOCAL_DATA");
    fs::create_directories(config.content_folder);
    eng::Application::Configure(config);
    eng::Application::SetVersion("1.0.0");
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    AssetBundleManager::SetBaseURL(server_.BaseUrl());
  }

  // Closes the web client's connections before the server goes.
  void TearDown() override { AssetBundleManager::SetHttpClient(nullptr); }

  fs::path DataFolder() const { return folder_.Path() / "data"; }
  fs::path PackageFolder() const { return folder_.Path() / "package"; }
  fs::path CacheFolder() const { return DataFolder() / "bundles"; }
  fs::path LocalData() const { return DataFolder() / "LOCAL_DATA"; }

  // A bundle file named after itself, holding one text entry per asset path (the text is
  // the bundle name and a revision, so two revisions differ).
  static Bytes Pack(const std::string& name, const std::vector<std::string>& assets = {}, int revision = 1) {
    std::vector<eng::BundleSource> sources;
    for (const std::string& asset : assets) {
      sources.push_back({asset, "Text", BytesOf(name + " r" + std::to_string(revision) + " " + asset)});
    }
    if (sources.empty()) sources.push_back({"Assets/" + name + "/Readme", "Text", BytesOf(name + std::to_string(revision))});
    return eng::BundleFormat::Write(name, {}, sources);
  }

  // Lower-case hex MD5 of the bytes, computed by the foundation's file digest.
  std::string Md5(const Bytes& bytes) {
    const fs::path scratch = folder_.Path() / "md5-scratch";
    WriteFile(scratch, bytes);
    std::string hex = Util::Runtime::MD5Util::GetMD5HashFromFile(scratch.string());
    fs::remove(scratch);
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hex;
  }

  AssetBundleDataMP Record(const std::string& name, const Bytes& bytes, std::vector<std::string> dependencies = {}) {
    AssetBundleDataMP record;
    record.FileName = name;
    record.MD5 = Md5(bytes);
    record.FileSize = static_cast<int64_t>(bytes.size());
    record.AllDependencies = rt::NList<std::string>(std::move(dependencies));
    return record;
  }

  // Serves the bytes at "/<name>" (replacing what was served there).
  void Serve(const std::string& name, Bytes bytes, int delay_ms = 0) {
    std::string body(bytes.begin(), bytes.end());
    server_.Handle("GET", "/" + name, [body, delay_ms](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.body = body;
      reply.delay_ms = delay_ms;
      return reply;
    });
  }

  static Bytes Encode(const AssetBundleMPManifest& manifest) {
    return eng::MessagePackSerializer::Serialize(manifest, eng::MessagePackSerializerOptions::Default());
  }
  void ServeManifest(const AssetBundleMPManifest& manifest) { Serve("assetbundledata-mp.data", Encode(manifest)); }

  // Requests the server saw for a path.
  std::size_t RequestsFor(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server_.Requests()) count += request.path == path ? 1 : 0;
    return count;
  }
  std::size_t BundleRequests() const {
    std::size_t count = 0;
    for (const auto& request : server_.Requests()) count += request.path != "/assetbundledata-mp.data" ? 1 : 0;
    return count;
  }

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
  std::optional<AssetBundleMPManifest> StoredCacheManifest() {
    return Save_Message_Pack_LocalManager::Instance().Load<AssetBundleMPManifest>("AssetCacheData_MP.bytes", true, false);
  }
  // Files in the cache folder, sorted.
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    if (!fs::is_directory(CacheFolder())) return names;
    for (const auto& entry : fs::directory_iterator(CacheFolder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  testing_support::LoopbackHttpServer server_;
};

}  // namespace bundle_pipeline_fixture
