/*
 * Builds the surroundings of a bundle download test: files on disk, application settings, packed
 * bundles with matching manifest records, and handlers on a loopback server. A test can pack
 * bytes, make a record from them, serve both bundle and manifest, and afterwards check the
 * requests seen and the files cached. The free functions work on folders given by the caller,
 * while the fixture methods share one temporary folder and one server. The application and the
 * bundle manager are set through static calls, so SetUp must point them at the current test's
 * folder and server each time.
 */
#include "foundation/tests/bundle_pipeline_fixture.h"

#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"

namespace bundle_pipeline_fixture {

Bytes BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

// A file that cannot be opened gives an empty vector, just as an empty file does, so a caller that
// must tell them apart has to check for existence itself.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void ConfigureApplication(const fs::path& root) {
  eng::RunConfig config;
  config.data_folder = (root / "data").string();
  config.content_folder = (root / "package").string();
  fs::create_directories(config.data_folder + "/LOCAL_DATA");
  fs::create_directories(config.content_folder);
  eng::Application::Configure(config);
  eng::Application::SetVersion("1.0.0");
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
}

void SaveInstalledManifest(const AssetBundleMPManifest& manifest) {
  auto& store = Save_Message_Pack_LocalManager::Instance();
  store.Save("assetbundledata-mp.data", manifest, true, false);
  store.Save("AssetCacheData_MP.bytes", manifest, true, false);
  // Has to equal the version given to SetVersion in ConfigureApplication, or the saved manifests
  // would belong to a different build than the running one.
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
}

void WritePackedMap(const fs::path& packageFolder, const AssetGUIDToPathMP& map) {
  WriteFile(
      packageFolder / "asset-guid-to-path-resources-mp.data",
      eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default()));
}

BundlePipelineTest::BundlePipelineTest() = default;
BundlePipelineTest::~BundlePipelineTest() = default;

void BundlePipelineTest::SetUp() {
  ConfigureApplication(folder_.Path());
  // The server belongs to this test's fixture object, so an address left by an earlier test would
  // point at a server that is gone.
  AssetBundleManager::SetBaseURL(server_.BaseUrl());
}

void BundlePipelineTest::TearDown() {
  AssetBundleManager::SetHttpClient(nullptr);
}

// The text carries name, revision and asset path: Pack("ui", {"Assets/A"}, 2) stores "ui r2
// Assets/A", so changing only the revision changes the bytes and with them the MD5.
Bytes BundlePipelineTest::Pack(const std::string& name, const std::vector<std::string>& assets,
                               int revision) {
  std::vector<eng::BundleSource> sources;
  for (const std::string& asset : assets) {
    sources.push_back(
        {asset, "Text", BytesOf(name + " r" + std::to_string(revision) + " " + asset)});
  }
  // With no assets given, one entry stands in, so the bundle still has content that varies:
  // Pack("ui") stores "ui1" under "Assets/ui/Readme".
  if (sources.empty())
    sources.push_back(
        {"Assets/" + name + "/Readme", "Text", BytesOf(name + std::to_string(revision))});
  return eng::BundleFormat::Write(name, {}, sources);
}

std::string BundlePipelineTest::Md5(const Bytes& bytes) {
  // The digest function takes a path, so the bytes go through a file. It lies beside the data
  // folder, not in it, and is removed again, so it never shows up in CacheFiles.
  const fs::path scratch = folder_.Path() / "md5-scratch";
  WriteFile(scratch, bytes);
  std::string hex = Util::Runtime::MD5Util::GetMD5HashFromFile(scratch.string());
  fs::remove(scratch);
  std::transform(hex.begin(), hex.end(), hex.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return hex;
}

// Size and MD5 both come from the given bytes. Serve the same bytes for a valid download, or
// different ones to make the record disagree with the file.
AssetBundleDataMP BundlePipelineTest::Record(const std::string& name, const Bytes& bytes,
                                             std::vector<std::string> dependencies) {
  AssetBundleDataMP record;
  record.FileName = name;
  record.MD5 = Md5(bytes);
  record.FileSize = static_cast<int64_t>(bytes.size());
  record.AllDependencies = rt::NList<std::string>(std::move(dependencies));
  return record;
}

void BundlePipelineTest::Serve(const std::string& name, Bytes bytes, int delay_ms) {
  std::string body(bytes.begin(), bytes.end());
  // The handler runs after this call has returned, so it holds its own copies of the body and the
  // delay.
  server_.Handle("GET", "/" + name, [body, delay_ms](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.body = body;
    reply.delay_ms = delay_ms;
    return reply;
  });
}

Bytes BundlePipelineTest::Encode(const AssetBundleMPManifest& manifest) {
  return eng::MessagePackSerializer::Serialize(manifest,
                                               eng::MessagePackSerializerOptions::Default());
}

void BundlePipelineTest::ServeManifest(const AssetBundleMPManifest& manifest) {
  Serve("assetbundledata-mp.data", Encode(manifest));
}

// The path is compared whole, with its leading slash: "/ui" matches what Serve("ui", ...)
// registered, "ui" matches nothing.
std::size_t BundlePipelineTest::RequestsFor(const std::string& path) const {
  std::size_t count = 0;
  for (const auto& request : server_.Requests()) count += request.path == path ? 1 : 0;
  return count;
}

// Counts every request whose path is not the manifest's, including paths that were not registered
// with Serve.
std::size_t BundlePipelineTest::BundleRequests() const {
  std::size_t count = 0;
  for (const auto& request : server_.Requests())
    count += request.path != "/assetbundledata-mp.data" ? 1 : 0;
  return count;
}

std::optional<AssetBundleMPManifest> BundlePipelineTest::StoredCacheManifest() {
  // Name and flags repeat those of the second save in SaveInstalledManifest, so both reach the
  // same stored file.
  return Save_Message_Pack_LocalManager::Instance().Load<AssetBundleMPManifest>(
      "AssetCacheData_MP.bytes", true, false);
}

std::vector<std::string> BundlePipelineTest::CacheFiles() const {
  std::vector<std::string> names;
  // A directory iterator throws on a missing folder, so a cache that has not been created yet is
  // reported as empty.
  if (!fs::is_directory(CacheFolder())) return names;
  for (const auto& entry : fs::directory_iterator(CacheFolder()))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order; sorting lets tests compare the result with a literal
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace bundle_pipeline_fixture
