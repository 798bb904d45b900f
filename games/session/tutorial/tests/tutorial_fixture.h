// The shared set-up of the tutorial tests: the window stack's root assets, the tutorial window
// (three skins, three focus holes, a cursor, text boxes) in a bundle on disk under its fixed
// path, the test's own tutorial table, a recording analytics sink and a frame driver.
#pragma once

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/scriptable_settings.h"
#include "app/scenes/settings_assets.h"
#include "app/scenes/tests/packed_assets.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_focus.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "services/manager_analytics.h"
#include "testing/file_contents.h"
#include "testing/ui_driver.h"

namespace tutorial_fixture {

using namespace bundle_pipeline_fixture;
namespace D = Corvel::Data;

struct RecordingAnalytics final : Corvel::Plugins::IAnalyticsSink {
  std::vector<Corvel::Plugins::AnalyticsEvent> events;
  void Send(const Corvel::Plugins::AnalyticsEvent& event) override { events.push_back(event); }
  // The guide steps sent, in order.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const auto& event : events) {
      if (event.name == "complete_guide" && !event.parameters.empty()) steps.push_back(event.parameters[0].second);
    }
    return steps;
  }
};

inline eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// A centred rectangle of the given size.
inline eng::LayoutRect* Centred(eng::SceneObject* object, float w, float h) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
  return rect;
}

inline D::UITextBox* MakeTextBox(const std::string& name, eng::SceneObject* parent) {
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

inline eng::SceneObject* BuildTutorialWindow() {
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
  cursor->ImgStatic = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgStatic", rotation));
  cursor->ImgNormal = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgNormal", rotation));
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

class TutorialTest : public BundlePipelineTest {
 protected:
  void SetUp() override {
    BundlePipelineTest::SetUp();
    driver_.SetStep(0.1);
    eng::Screen::SetSize(1080, 1920);
    window_root_templates::AddWindowRootTemplates(
        [this](const char* guid, const char* name, auto builder) { Template(guid, name, std::move(builder)); });
    Template("g-blocker", "TransparentInputBG", [] {
      eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
      Stretch(blocker);
      blocker->AddComponent<eng::Image>()->SetRaycastTarget(false);
      blocker->AddComponent<TransparentInputBG>();
      return blocker;
    });
    Corvel::App::RegisterSettingsAssets();
    analytics_ = std::make_shared<RecordingAnalytics>();
    Corvel::Plugins::Manager_Analytics::SetSink(analytics_);
    D::Manager_Client_Info::Instance().GameInfo().GameType = Corvel::Shared::GameType::SOLITAIRE;
  }

  // Writes the maps, the bundle with the tutorial window and the table, and starts the loader.
  void Start(const std::string& tutorialTable) {
    eng::TemplateRegistry::Register("TutorialWindowBuilder", [] { return BuildTutorialWindow(); });
    AssetGUIDToPathMP bundleMap;
    bundleMap.AddModify("g-tutorial", AssetDataMP{D::Window_UI_Tutorial::PrefabPath, "", "common.bundle", false});
    std::vector<eng::BundleSource> entries = {{"g-tutorial", "Template", BytesOf("TutorialWindowBuilder")}};
    for (const auto& [guid, path] : bundled_) {
      bundleMap.AddModify(guid, AssetDataMP{path, "", "common.bundle", false});
      entries.push_back({guid, "Template", BytesOf("Builder_" + guid)});
    }
    AssetBundleMPManifest manifest;
    for (const auto& [guid, data] : bundleMap.GUIDToPaths) manifest.BundleGUIDToPath.AddModify(guid, data);
    Bytes bytes = eng::BundleFormat::Write("common.bundle", {}, entries);
    WriteFile(CacheFolder() / "common.bundle", bytes);
    manifest.Datas.Add("common.bundle", Record("common.bundle", bytes));
    auto& store = Save_Message_Pack_LocalManager::Instance();
    store.Save("assetbundledata-mp.data", manifest, true, false);
    store.Save("AssetCacheData_MP.bytes", manifest, true, false);
    WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
              eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
    AssetBundleManager::Instance()->Initialized();
    ResourcesLoader::Instance()->Initialized();
    const fs::path tables = PackageFolder() / "Assets/TableData/Data_Bundle";
    fs::create_directories(tables);
    testing_support::WriteFileText(tables / "Data_Tutorial.json", tutorialTable);
    D::Manager_Table_Data::Instance().Container_Tutorial_Data()->Load();
    manager_ = eng::ObjPtr<D::Manager_Tutorial>(D::Manager_Tutorial::Instance());
  }

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID.
  void Template(const std::string& guid, const std::string& name, std::function<eng::SceneObject*()> builder) {
    packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
  }

  // A template in the tutorial window's bundle under its asset path (before Start).
  void BundleTemplate(const std::string& guid, const std::string& path, std::function<eng::SceneObject*()> builder) {
    eng::TemplateRegistry::Register("Builder_" + guid, std::move(builder));
    bundled_.emplace_back(guid, path);
  }

  // Lists a settings asset in the packed map with its JSON override (before Start).
  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }

  void TearDown() override {
    if (::testing::Test::HasFailure()) {
      for (const auto& entry : logs_.Entries()) std::cerr << "LOG " << entry.message << "\n";
    }
    BundlePipelineTest::TearDown();
  }
  D::Manager_Tutorial* Manager() { return manager_.Get(); }
  D::Window_UI_Tutorial* Window() { return Manager() ? Manager()->TutorialWindow() : nullptr; }
  bool WindowOpen() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->GetUIBase<D::Window_UI_Tutorial>(eUILayer::BASE) != nullptr;
  }
  // Starts the tutorial, recording each end-callback answer.
  bool StartRecorded(int index) {
    return Manager()->StartTutorial(index, [this](bool isSkip) { ends_.push_back(isSkip); });
  }
  bool Logged(eng::LogLevel level, const std::string& text) const { return logs_.Contains(level, text); }

  AssetGUIDToPathMP map_;
  std::vector<std::pair<std::string, std::string>> bundled_;

  testing_support::UiDriver ui_{driver_};
  eng::LogCapture logs_;
  std::shared_ptr<RecordingAnalytics> analytics_;
  eng::ObjPtr<D::Manager_Tutorial> manager_;
  std::vector<bool> ends_;
};

}  // namespace tutorial_fixture
