// The scene tests' shared set-up, compiled once for the test executable.
#include "app/scenes/tests/scene_fixture.h"

namespace scene_fixture {

// Builds the small game world that the scene tests run in. SetUp fills map_ with templates, scene
// entries and settings, SetShell notes what goes into a scene, and Start writes everything to
// disk, registers the scenes and loads the first one. A test therefore calls SetShell, then Start,
// and only then looks for shells or ticks frames. The scene builders hold a pointer to the fixture
// and read shells_ when a scene is built, so the fixture has to outlive the scenes it registered.
eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

SceneTest::SceneTest() = default;
SceneTest::~SceneTest() = default;

void SceneTest::SetUp() {
  BundlePipelineTest::SetUp();
  eng::Screen::SetSize(1080, 1920);
  // Concerns the loads that follow Start, which is why tests tick before they check the active
  // scene. The first scene needs no tick: ShellFlowTest reads ActiveScene straight after Start.
  eng::SceneLoader::SetLoadFrames(2);
  Corvel::App::RegisterSettingsAssets();
  Corvel::App::RegisterSceneShells();
  window_root_templates::AddWindowRootTemplates(
      [this](const char* guid, const char* name, auto builder) {
        // Passes the window roots through Template, so they land in map_ beside the templates
        // below. The generic builder parameter takes any callable that converts to the
        // std::function Template expects.
        Template(guid, name, std::move(builder));
      });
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
    window->AddComponent<Corvel::Lobby::Bottom_Common_Menu>()->DefaultTab =
        Corvel::Lobby::eLobbyTabType::Result;
    return window;
  });
  for (const char* name : {"LobbyTab", "LobbyMatch", "TopMenu", "Title", "SignIn", "Terms", "Board",
                           "ShopTab", "ResultTab", "LeagueTab", "QuestTab"}) {
    // The GUID is the name with "g-" in front, so "Title" becomes "g-Title", the value the title
    // setting below refers to. Capturing the bare pointer is enough, as it points to a string
    // literal that outlives the loop.
    Template(std::string("g-") + name, name, [name] {
      eng::SceneObject* window = eng::SceneObject::Create(name);
      Stretch(window);
      return window;
    });
  }
  for (const auto& [entry, name] :
       std::vector<std::pair<std::string, std::string>>{{"s-logo", "LogoScene"},
                                                        {"s-lobby", "LobbyScene"},
                                                        {"s-loading", "Scene_Loading"},
                                                        {"s-game", "GameScene"}}) {
    // The key has to equal the value given for the same scene in the JSON below: "s-lobby" leads
    // here to "Assets/Scenes/LobbyScene" and is what "LobbyScene" maps to there.
    map_.AddModify(entry, AssetDataMP{"Assets/Scenes/" + name, "", "", false});
  }
  Settings<Corvel::App::Object_Scene_Scriptable>(
      R"({"LogoScene":"s-logo","LobbyScene":"s-lobby","Scene_Loading":"s-loading","GameScene":"s-game"})");
  // Each value must be a GUID registered above. Key and template names may differ:
  // "Ranking_UI_Lobby_Tab" leads to "g-ResultTab".
  Settings<Corvel::App::Path_Outgame_Prefab>(
      R"({"League_UI_LobbyMatch":"g-LobbyMatch","Bottom_Common_Menu":"g-BottomMenu","Top_Common_Menu":"g-TopMenu",)"
      R"("Shop_UI_Lobby_Tab":"g-ShopTab","Ranking_UI_Lobby_Tab":"g-ResultTab","League_UI_Lobby_Tab":"g-LeagueTab",)"
      R"("Quest_UI_Lobby_Tab":"g-QuestTab"})");
  Settings<Corvel::App::Path_System_Resource>(R"({"Window_UI_Title":"g-Title"})");
}

void SceneTest::SetShell(const std::string& scene, ShellMaker maker) {
  // A second call for the same scene replaces the first maker. The maker runs each time the scene
  // is built, not here.
  shells_[scene] = std::move(maker);
}

void SceneTest::Start(const std::string& firstScene) {
  for (const char* scene : {"LogoScene", "LobbyScene", "Scene_Loading", "GameScene"}) {
    const std::string name = scene;
    eng::SceneLoader::RegisterScene(name, [this, name] {
      // The root carries the scene's name because Shell finds it by that name. A scene without a
      // maker gets a bare root.
      eng::SceneObject* root = eng::SceneObject::Create(name);
      auto it = shells_.find(name);
      if (it != shells_.end()) it->second(*root);
    });
  }
  for (const char* builder : {"MatchingBuilder", "SpinBuilder"}) {
    const std::string name = builder;
    // The name registered here must match the bytes stored for the asset in the bundle below,
    // "MatchingBuilder" or "SpinBuilder".
    eng::TemplateRegistry::Register(name, [name] {
      eng::SceneObject* window = eng::SceneObject::Create(name);
      Stretch(window);
      return window;
    });
  }
  AssetGUIDToPathMP bundleMap;
  bundleMap.AddModify("g-matching",
                      AssetDataMP{"Assets/Bundles/Common/Prefab_Bundle/Matching_UI_Common", "",
                                  "common.bundle", false});
  bundleMap.AddModify("g-spin", AssetDataMP{"Assets/Bundles/Common/Prefab_Bundle/Go_UI_League_Spin",
                                            "", "common.bundle", false});
  AssetBundleMPManifest manifest;
  for (const auto& [guid, data] : bundleMap.GUIDToPaths)
    manifest.BundleGUIDToPath.AddModify(guid, data);
  Bytes bytes = eng::BundleFormat::Write("common.bundle", {},
                                         {{"g-matching", "Template", BytesOf("MatchingBuilder")},
                                          {"g-spin", "Template", BytesOf("SpinBuilder")}});
  WriteFile(CacheFolder() / "common.bundle", bytes);
  // The record is made from the same buffer that was written to the cache folder, so it describes
  // exactly that file. The name "common.bundle" has to agree in the path entries, the bundle, the
  // file and this record.
  manifest.Datas.Add("common.bundle", Record("common.bundle", bytes));
  SaveInstalledManifest(manifest);
  WritePackedMap(PackageFolder(), map_);
  // The hooks go in before the first load, and the manifest and packed map are on disk before
  // either manager is initialized below.
  SceneManagement::RegisterStartupHooks();
  eng::SceneLoader::LoadScene(firstScene);
  AssetBundleManager::Instance()->Initialized();
  ResourcesLoader::Instance()->Initialized();
}

std::string SceneTest::ActiveScene() {
  return eng::SceneLoader::GetActiveScene().Name();
}

bool SceneTest::TickUntilScene(const std::string& name, int maxFrames) {
  if (!driver_.TickUntil([&] { return ActiveScene() == name; }, maxFrames)) return false;
  // These frames come on top of maxFrames, so a call with the default 60 may run up to 62. A
  // timeout returns before them.
  driver_.Tick(2);
  return true;
}

void SceneTest::Template(const std::string& guid, const std::string& name,
                         std::function<eng::SceneObject*()> builder) {
  packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
}

}  // namespace scene_fixture
