// The shared set-up of the scene tests: a data folder and a package folder with the packed
// resource map, the UI root assets of the window stack, the settings assets of the scene
// catalogue and the resource catalogues (as JSON overrides), the lobby windows as built-in
// templates, the matching and spin windows in a bundle on disk under their fixed paths, and
// one registered scene per catalogue entry whose builder puts the given shell in it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/scenes/scriptable_settings.h"
#include "app/scenes/settings_assets.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/scenes/shells/scene_registration.h"
#include "app/scenes/tests/packed_assets.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/scene_management.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/lobby_menus.h"

namespace scene_fixture {

using namespace bundle_pipeline_fixture;

inline eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

class SceneTest : public BundlePipelineTest {
 protected:
  using ShellMaker = std::function<void(eng::SceneObject&)>;

  void SetUp() override {
    BundlePipelineTest::SetUp();
    eng::Screen::SetSize(1080, 1920);
    eng::SceneLoader::SetLoadFrames(2);
    Corvel::App::RegisterSettingsAssets();
    Corvel::App::RegisterSceneShells();
    window_root_templates::AddWindowRootTemplates(
        [this](const char* guid, const char* name, auto builder) { Template(guid, name, std::move(builder)); });
    Template("g-blocker", "TransparentInputBG", [] {
      eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
      Stretch(blocker);
      blocker->AddComponent<eng::Image>();
      blocker->AddComponent<TransparentInputBG>();
      return blocker;
    });
    // The bottom bar's asset sets its default tab.
    Template("g-BottomMenu", "BottomMenu", [] {
      eng::SceneObject* window = eng::SceneObject::Create("BottomMenu");
      Stretch(window);
      window->AddComponent<Corvel::Lobby::Bottom_Common_Menu>()->DefaultTab = Corvel::Lobby::eLobbyTabType::Result;
      return window;
    });
    for (const char* name : {"LobbyTab", "LobbyMatch", "TopMenu", "Title", "SignIn", "Terms", "Board"}) {
      Template(std::string("g-") + name, name, [name] {
        eng::SceneObject* window = eng::SceneObject::Create(name);
        Stretch(window);
        return window;
      });
    }
    for (const auto& [entry, name] : std::vector<std::pair<std::string, std::string>>{
             {"s-logo", "LogoScene"}, {"s-lobby", "LobbyScene"}, {"s-loading", "Scene_Loading"}, {"s-game", "GameScene"}}) {
      map_.AddModify(entry, AssetDataMP{"Assets/Scenes/" + name, "", "", false});
    }
    Settings<Corvel::App::Object_Scene_Scriptable>(
        R"({"LogoScene":"s-logo","LobbyScene":"s-lobby","Scene_Loading":"s-loading","GameScene":"s-game"})");
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"League_UI_LobbyMatch":"g-LobbyMatch","Bottom_Common_Menu":"g-BottomMenu","Top_Common_Menu":"g-TopMenu"})");
    Settings<Corvel::App::Path_System_Resource>(R"({"Window_UI_Title":"g-Title"})");
  }

  // The shells each scene gets; call before Start.
  void SetShell(const std::string& scene, ShellMaker maker) { shells_[scene] = std::move(maker); }

  // Writes the maps and the bundle of the system-layer windows, starts the loader and the
  // bundle manager, and loads the first scene.
  void Start(const std::string& firstScene) {
    for (const char* scene : {"LogoScene", "LobbyScene", "Scene_Loading", "GameScene"}) {
      const std::string name = scene;
      eng::SceneLoader::RegisterScene(name, [this, name] {
        eng::SceneObject* root = eng::SceneObject::Create(name);
        auto it = shells_.find(name);
        if (it != shells_.end()) it->second(*root);
      });
    }
    for (const char* builder : {"MatchingBuilder", "SpinBuilder"}) {
      const std::string name = builder;
      eng::TemplateRegistry::Register(name, [name] {
        eng::SceneObject* window = eng::SceneObject::Create(name);
        Stretch(window);
        return window;
      });
    }
    AssetGUIDToPathMP bundleMap;
    bundleMap.AddModify("g-matching",
                        AssetDataMP{"Assets/Bundles/Common/Prefab_Bundle/Matching_UI_Common", "", "common.bundle", false});
    bundleMap.AddModify("g-spin",
                        AssetDataMP{"Assets/Bundles/Common/Prefab_Bundle/Go_UI_League_Spin", "", "common.bundle", false});
    AssetBundleMPManifest manifest;
    for (const auto& [guid, data] : bundleMap.GUIDToPaths) manifest.BundleGUIDToPath.AddModify(guid, data);
    Bytes bytes = eng::BundleFormat::Write("common.bundle", {},
                                           {{"g-matching", "Template", BytesOf("MatchingBuilder")},
                                            {"g-spin", "Template", BytesOf("SpinBuilder")}});
    WriteFile(CacheFolder() / "common.bundle", bytes);
    manifest.Datas.Add("common.bundle", Record("common.bundle", bytes));
    auto& store = Save_Message_Pack_LocalManager::Instance();
    store.Save("assetbundledata-mp.data", manifest, true, false);
    store.Save("AssetCacheData_MP.bytes", manifest, true, false);
    WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
              eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
    SceneManagement::RegisterStartupHooks();
    eng::SceneLoader::LoadScene(firstScene);
    AssetBundleManager::Instance()->Initialized();
    ResourcesLoader::Instance()->Initialized();
  }

  // The name of the active scene.
  static std::string ActiveScene() { return eng::SceneLoader::GetActiveScene().Name(); }

  // Frames until the active scene is the named one (false after max frames).
  // The new shell enters in the frame after activation: two more frames are run.
  bool TickUntilScene(const std::string& name, int maxFrames = 60) {
    if (!driver_.TickUntil([&] { return ActiveScene() == name; }, maxFrames)) return false;
    driver_.Tick(2);
    return true;
  }

  // The shell of the scene's root object, none when the scene is not loaded.
  template <class T>
  static T* Shell(const std::string& scene) {
    eng::SceneObject* root = eng::SceneObject::FindInWorld(scene);
    return root ? root->GetComponent<T>() : nullptr;
  }

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID.
  void Template(const std::string& guid, const std::string& name, std::function<eng::SceneObject*()> builder) {
    packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
  }

  // Lists a settings asset in the packed map with its JSON override.
  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }

  AssetGUIDToPathMP map_;
  std::map<std::string, ShellMaker> shells_;
};

}  // namespace scene_fixture
