// The tutorial window of the tests, the client's own, and the bundle that serves it as the
// content's common bundle does (under its asset path, named by its builder's name), compiled
// once for each test executable that uses them.
#include "games/session/tutorial/tests/tutorial_window_bundle.h"

#include <string>

#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/session/tutorial/tutorial_templates.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "testing/file_contents.h"

namespace tutorial_fixture {

// Shares the parent's corners as anchors, so the zero size in the last argument adds nothing and
// the rectangle follows the parent's size.
eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// A centred rectangle of the given size.
eng::LayoutRect* Centred(eng::SceneObject* object, float w, float h) {
  // Both anchors sit at the middle of the parent, so w and h are the whole size, whatever the
  // parent measures.
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
  return rect;
}

// The client's own window.
eng::SceneObject* BuildTutorialWindow() {
  return D::TutorialTemplates::Window();
}

// The order matters: the templates are registered, the bundle file is written and both manifests
// are stored before the bundle manager starts on them.
void WriteTutorialWindowBundle(const fs::path& cacheFolder,
                               const std::vector<std::pair<std::string, std::string>>& bundled,
                               const BundleRecorder& record) {
  D::TutorialTemplates::RegisterTutorialTemplates();
  AssetGUIDToPathMP bundleMap;
  bundleMap.AddModify("g-tutorial",
                      AssetDataMP{D::Window_UI_Tutorial::PrefabPath, "", "common.bundle", false});
  std::vector<eng::BundleSource> entries = {
      {"g-tutorial", "Template", BytesOf(D::Window_UI_Tutorial::PrefabPath)}};
  for (const auto& [guid, path] : bundled) {
    bundleMap.AddModify(guid, AssetDataMP{path, "", "common.bundle", false});
    // The payload of an entry is the name of its builder, so the GUID "g-hand" is stored as
    // "Builder_g-hand" and a template must be registered under that name.
    entries.push_back({guid, "Template", BytesOf("Builder_" + guid)});
  }
  AssetBundleMPManifest manifest;
  for (const auto& [guid, data] : bundleMap.GUIDToPaths)
    manifest.BundleGUIDToPath.AddModify(guid, data);
  Bytes bytes = eng::BundleFormat::Write("common.bundle", {}, entries);
  WriteFile(cacheFolder / "common.bundle", bytes);
  // The record is made from the same bytes that went to disk, so the manifest and the file agree.
  manifest.Datas.Add("common.bundle", record("common.bundle", bytes));
  auto& store = Save_Message_Pack_LocalManager::Instance();
  // One manifest goes under both names, so the bundle list and the cache list describe the same
  // file.
  store.Save("assetbundledata-mp.data", manifest, true, false);
  store.Save("AssetCacheData_MP.bytes", manifest, true, false);
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
  AssetBundleManager::Instance()->Initialized();
}

void LoadTutorialTable(const fs::path& packageFolder, const std::string& json) {
  const fs::path tables = packageFolder / "Assets/TableData/Data_Bundle";
  fs::create_directories(tables);
  // The file has to be in place before Load is called on the container below.
  testing_support::WriteFileText(tables / "Data_Tutorial.json", json);
  D::Manager_Table_Data::Instance().Container_Tutorial_Data()->Load();
}

}  // namespace tutorial_fixture
