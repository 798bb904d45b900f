// The Rozed session tests' bundle on disk: the templates in one bundle file, its manifest in the
// save store and the packed asset map, compiled once for the test executable.
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/bundle_format.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "games/session/rozed/rozed_templates.h"
#include "games/session/rozed/tests/rozed_fixture.h"

namespace rozed_fixture {

void RozedTest::WriteBundle() {
  // The shipped screens under their asset paths, each by "g-" and its key, and the replay bar.
  RZ::Templates::RegisterRozedTemplates();
  eng::TemplateRegistry::Register("ReplayBarBuilder", [] { return BuildReplayBar(); });
  AssetGUIDToPathMP bundleMap;
  std::vector<eng::BundleSource> entries;
  auto bytesOf = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  for (const RZ::Templates::Entry& screen : RZ::Templates::Entries()) {
    const std::string guid = "g-" + screen.key;
    bundleMap.AddModify(guid, AssetDataMP{screen.path, "", "rozed.bundle", false});
    entries.push_back({guid, "Template", bytesOf(screen.builder)});
  }
  bundleMap.AddModify("g-replaybar", AssetDataMP{kReplayBarPath, "", "rozed.bundle", false});
  entries.push_back({"g-replaybar", "Template", bytesOf("ReplayBarBuilder")});
  AssetBundleMPManifest manifest;
  for (const auto& [guid, data] : bundleMap.GUIDToPaths)
    manifest.BundleGUIDToPath.AddModify(guid, data);
  Bytes bytes = eng::BundleFormat::Write("rozed.bundle", {}, entries);
  const fs::path bundleFile = DataFolder() / "bundles" / "rozed.bundle";
  fs::create_directories(bundleFile.parent_path());
  std::ofstream(bundleFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  AssetBundleDataMP record;
  record.FileName = "rozed.bundle";
  std::string md5 = Util::Runtime::MD5Util::GetMD5HashFromFile(bundleFile.string());
  for (char& c : md5) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  record.MD5 = md5;
  record.FileSize = static_cast<int64_t>(bytes.size());
  manifest.Datas.Add("rozed.bundle", record);
  bundle_pipeline_fixture::SaveInstalledManifest(manifest);
  bundle_pipeline_fixture::WritePackedMap(PackageFolder(), map_);
  AssetBundleManager::Instance()->Initialized();
  ResourcesLoader::Instance()->Initialized();
}

}  // namespace rozed_fixture
