// The tutorial window of the tests, built as its template builds it, and the bundle that serves
// it, compiled once for each test executable that uses them.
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
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_focus.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "testing/file_contents.h"

namespace tutorial_fixture {

eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// A centred rectangle of the given size.
eng::LayoutRect* Centred(eng::SceneObject* object, float w, float h) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
  return rect;
}

D::UITextBox* MakeTextBox(const std::string& name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Stretch(object);
  auto* box = object->AddComponent<D::UITextBox>();
  eng::SceneObject* root = eng::SceneObject::Create("Box", object);
  Centred(root, 300, 100);
  box->Root = eng::ObjPtr<eng::SceneObject>(root);
  eng::SceneObject* text = eng::SceneObject::Create("Text", root);
  Centred(text, 300, 100);
  box->Text = eng::ObjPtr<eng::Label>(text->AddComponent<eng::Label>());
  for (auto dir : {D::ArrowDir::Left, D::ArrowDir::Top1, D::ArrowDir::Bottom1}) {
    eng::SceneObject* arrow = eng::SceneObject::Create("Arrow_" + rt::ToString(dir), root);
    Centred(arrow, 10, 10);
    box->List.push_back({dir, eng::ObjPtr<eng::SceneObject>(arrow)});
  }
  root->SetActive(false);
  return box;
}

eng::SceneObject* BuildTutorialWindow() {
  eng::SceneObject* root = eng::SceneObject::Create("Window_UI_Tutorial");
  Stretch(root);
  auto* window = root->AddComponent<D::Window_UI_Tutorial>();
  eng::SceneObject* dim = eng::SceneObject::Create("Dim", root);
  Stretch(dim);
  window->DimImage = eng::ObjPtr<eng::Image>(dim->AddComponent<eng::Image>());
  dim->AddComponent<D::Dim_Click_Relay>();
  eng::SceneObject* uiRoot = eng::SceneObject::Create("UIRoot", root);
  Stretch(uiRoot);
  window->UIRoot = eng::ObjPtr<eng::SceneObject>(uiRoot);
  eng::SceneObject* focusObject = eng::SceneObject::Create("Focus", root);
  Stretch(focusObject);
  auto* focus = focusObject->AddComponent<D::UIFocus>();
  window->Focus = eng::ObjPtr<D::UIFocus>(focus);
  eng::SceneObject* black = eng::SceneObject::Create("BlackImg", focusObject);
  Stretch(black);
  black->AddComponent<D::UI_Cutout_Mask>()->SetRaycastTarget(false);
  focus->BlackImg = eng::ObjPtr<eng::SceneObject>(black);
  for (int i = 1; i <= 3; ++i) {
    eng::SceneObject* hole = eng::SceneObject::Create("Hole" + std::to_string(i), focusObject);
    auto* unit = hole->AddComponent<D::Unit_UI_Focus>();
    unit->Focus = eng::ObjPtr<eng::LayoutRect>(Centred(hole, 0, 0));
    unit->FocusImage = eng::ObjPtr<eng::Image>(hole->AddComponent<eng::Image>());
    eng::SceneObject* frame = eng::SceneObject::Create("Frame", hole);
    Stretch(frame);
    unit->Frame = eng::ObjPtr<eng::SceneObject>(frame);
    unit->FrameImage = eng::ObjPtr<eng::Image>(frame->AddComponent<eng::Image>());
    focus->Units.push_back(eng::ObjPtr<D::Unit_UI_Focus>(unit));
  }
  eng::SceneObject* cursorObject = eng::SceneObject::Create("Cursor", root);
  Stretch(cursorObject);
  auto* cursor = cursorObject->AddComponent<D::UICursor>();
  eng::SceneObject* cursorRect = eng::SceneObject::Create("CursorRect", cursorObject);
  cursor->CursorTransform = eng::ObjPtr<eng::LayoutRect>(Centred(cursorRect, 50, 50));
  eng::SceneObject* rotation = eng::SceneObject::Create("Rotation", cursorRect);
  cursor->CursorRotation = eng::ObjPtr<eng::LayoutRect>(Stretch(rotation));
  eng::SceneObject* collider = eng::SceneObject::Create("Collider", rotation);
  Stretch(collider);
  cursor->ButtonColider = eng::ObjPtr<eng::Image>(collider->AddComponent<eng::Image>());
  collider->AddComponent<D::Cursor_Click_Relay>();
  cursor->ImgStatic =
      eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgStatic", rotation));
  cursor->ImgNormal =
      eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgNormal", rotation));
  window->Cursor = eng::ObjPtr<D::UICursor>(cursor);
  window->CommonTextBox = eng::ObjPtr<D::UITextBox>(MakeTextBox("CommonTextBox", root));
  for (auto type : {Corvel::Shared::GameType::ROZED, Corvel::Shared::GameType::SOLITAIRE,
                    Corvel::Shared::GameType::BUBBLE}) {
    eng::SceneObject* skin = eng::SceneObject::Create("Skin_" + rt::ToString(type), root);
    Stretch(skin);
    D::TutorialUI ui;
    ui.GameType = type;
    ui.Root = eng::ObjPtr<eng::SceneObject>(skin);
    ui.TextBox = eng::ObjPtr<D::UITextBox>(MakeTextBox("TextBox", skin));
    eng::SceneObject* skip = eng::SceneObject::Create("Skip", skin);
    auto* skipRect = Centred(skip, 100, 60);
    skipRect->SetAnchoredPosition({400, 800});
    skip->AddComponent<eng::Image>();
    ui.SkipButton = eng::ObjPtr<eng::Button>(skip->AddComponent<eng::Button>());
    window->TutorialUIs.push_back(ui);
  }
  return root;
}

void WriteTutorialWindowBundle(const fs::path& cacheFolder,
                               const std::vector<std::pair<std::string, std::string>>& bundled,
                               const BundleRecorder& record) {
  eng::TemplateRegistry::Register("TutorialWindowBuilder", [] { return BuildTutorialWindow(); });
  AssetGUIDToPathMP bundleMap;
  bundleMap.AddModify("g-tutorial",
                      AssetDataMP{D::Window_UI_Tutorial::PrefabPath, "", "common.bundle", false});
  std::vector<eng::BundleSource> entries = {
      {"g-tutorial", "Template", BytesOf("TutorialWindowBuilder")}};
  for (const auto& [guid, path] : bundled) {
    bundleMap.AddModify(guid, AssetDataMP{path, "", "common.bundle", false});
    entries.push_back({guid, "Template", BytesOf("Builder_" + guid)});
  }
  AssetBundleMPManifest manifest;
  for (const auto& [guid, data] : bundleMap.GUIDToPaths)
    manifest.BundleGUIDToPath.AddModify(guid, data);
  Bytes bytes = eng::BundleFormat::Write("common.bundle", {}, entries);
  WriteFile(cacheFolder / "common.bundle", bytes);
  manifest.Datas.Add("common.bundle", record("common.bundle", bytes));
  auto& store = Save_Message_Pack_LocalManager::Instance();
  store.Save("assetbundledata-mp.data", manifest, true, false);
  store.Save("AssetCacheData_MP.bytes", manifest, true, false);
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
  AssetBundleManager::Instance()->Initialized();
}

void LoadTutorialTable(const fs::path& packageFolder, const std::string& json) {
  const fs::path tables = packageFolder / "Assets/TableData/Data_Bundle";
  fs::create_directories(tables);
  testing_support::WriteFileText(tables / "Data_Tutorial.json", json);
  D::Manager_Table_Data::Instance().Container_Tutorial_Data()->Load();
}

}  // namespace tutorial_fixture
