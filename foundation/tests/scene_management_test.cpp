/*
 * Drives scene loads through SceneManagement and checks the order in which controllers exit and
 * enter, progress is reported and callbacks run. The registered scenes build a root object whose
 * controller writes to a journal shared with the test's own callbacks, so one list shows the whole
 * sequence. Install puts the asset maps on disk, registers the start hooks and enters Logo, and
 * has to run before a test asks SceneManagement for a load. Loads then advance as the test ticks
 * the driver.
 */
#include "foundation/resources/scene_management.h"

#include "bundle_pipeline_fixture.h"
#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/scene_loader.h"
#include "foundation/resources/resources_loader.h"

#include <memory>

namespace {

using namespace bundle_pipeline_fixture;

// What the controllers and callbacks did, in order.
using Journal = std::shared_ptr<std::vector<std::string>>;

// Records its calls under the name of its scene object, which the factories set to the scene's
// name, so entering Lobby yields "enter Lobby".
class Controller : public SceneBase {
 public:
  Journal journal;
  std::function<void()> onExit;
  void OnEnter() override { journal->push_back("enter " + GetSceneObject()->Name()); }
  void OnExit() override {
    journal->push_back("exit " + GetSceneObject()->Name());
    // Runs after the journal entry, so the exit is on record even when the callback destroys
    // objects.
    if (onExit) onExit();
  }
};

class SceneManagementTest : public BundlePipelineTest {
 protected:
  void SetUp() override {
    BundlePipelineTest::SetUp();
    eng::SceneLoader::SetLoadFrames(3);
    RegisterControllerScene("Logo");
    RegisterControllerScene("Lobby");
    RegisterControllerScene("Game");
  }

  void RegisterControllerScene(const std::string& name) {
    // The local copy lets the factory capture the shared pointer instead of the fixture, so it
    // keeps writing to the journal that was current at registration.
    Journal journal = journal_;
    eng::SceneLoader::RegisterScene(name, [journal, name] {
      eng::SceneObject* root = eng::SceneObject::Create(name);
      // The journal is set once AddComponent has returned, so OnEnter, which dereferences it, has
      // to come later than that.
      root->AddComponent<Controller>()->journal = journal;
    });
  }

  // The built-in map (and, when given, the bundle manifest), as the start hook reads them.
  void Install(
      const AssetGUIDToPathMP& builtIn,
      const std::vector<std::pair<std::string, std::vector<eng::BundleSource>>>& bundles = {},
      const std::vector<std::pair<std::string, AssetDataMP>>& bundleMap = {}) {
    WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
              eng::MessagePackSerializer::Serialize(builtIn,
                                                    eng::MessagePackSerializerOptions::Default()));
    if (!bundles.empty() || !bundleMap.empty()) {
      AssetBundleMPManifest manifest;
      for (const auto& [name, entries] : bundles) {
        Bytes bytes = eng::BundleFormat::Write(name, {}, entries);
        WriteFile(CacheFolder() / name, bytes);
        // The record is made from the same bytes that went to the cache folder, so manifest and
        // file agree.
        manifest.Datas.Add(name, Record(name, bytes));
      }
      // A mapping may name a bundle that was not added to Datas; the s-lost case relies on this.
      for (const auto& [guid, data] : bundleMap) manifest.BundleGUIDToPath.AddModify(guid, data);
      Save_Message_Pack_LocalManager::Instance().Save("assetbundledata-mp.data", manifest, true,
                                                      false);
      Save_Message_Pack_LocalManager::Instance().Save("AssetCacheData_MP.bytes", manifest, true,
                                                      false);
    }
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
    // The files and the version setting have to be in place by now, since the hooks read the maps
    // on the way into the first scene.
    SceneManagement::RegisterStartupHooks();
    eng::SceneLoader::LoadScene("Logo");
    // Drops "enter Logo", so a test's journal starts with what its own load causes.
    journal_->clear();
  }

  static AssetGUIDToPathMP BuiltInScenes() {
    AssetGUIDToPathMP map;
    map.AddModify("s-lobby", AssetDataMP{"Assets/Scenes/Lobby", "", "", false});
    map.AddModify("s-game", AssetDataMP{"Assets/Scenes/Game", "", "", false});
    // Has a path but no registered scene, so the GUID resolves and the load fails later, at the
    // scene operation.
    map.AddModify("s-unbuilt", AssetDataMP{"Assets/Scenes/Unbuilt", "", "", false});
    return map;
  }

  SceneManagement& Scenes() { return *SceneManagement::Instance(); }
  Journal journal_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(SceneManagementTest, TheStartHooksSetUpTheLoaderAndManagerAndEnterTheFirstScene) {
  eng::LogCapture logs;
  // Written here instead of through Install, which would clear the "enter Logo" entry checked at
  // the end.
  WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
            eng::MessagePackSerializer::Serialize(BuiltInScenes(),
                                                  eng::MessagePackSerializerOptions::Default()));
  SceneManagement::RegisterStartupHooks();
  eng::SceneLoader::LoadScene("Logo");
  EXPECT_TRUE(ResourcesLoader::Instance()->IsInit());
  EXPECT_EQ(ResourcesLoader::Instance()->GetGUIDToPath("s-lobby"), "Assets/Scenes/Lobby");
  EXPECT_TRUE(AssetBundleManager::Instance()->Init());
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "OnBeforeSceneLoad----------1"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "OnBeforeSceneLoad----------2"));
  EXPECT_EQ(*journal_, std::vector<std::string>{"enter Logo"});
}

TEST_F(SceneManagementTest, LoadAsyncSceneExitsThenHoldsAtTheGateThenEnters) {
  Install(BuiltInScenes());
  eng::task::TaskCompletionSource<void> gate;
  std::vector<float> progress;
  Journal journal = journal_;
  eng::LogCapture logs;
  auto load = Scenes().LoadAsyncScene(
      "s-lobby", [journal] { journal->push_back("complete"); },
      [&progress, journal](float value) {
        progress.push_back(value);
        journal->push_back("progress");
      },
      gate);
  // The old controller exits inside the call itself, before the first tick.
  EXPECT_EQ(journal_->front(), "exit Logo");
  // Far more ticks than the three load frames, so only the gate can still be holding the load.
  driver_.Tick(20);
  ASSERT_FALSE(progress.empty());
  EXPECT_GE(progress.back(), 0.9f);
  // Every report but the last is below 0.9, so the value that reaches the gate is reported once
  // and not repeated during the wait.
  for (std::size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i], 0.9f);
  const std::size_t reported = progress.size();
  EXPECT_FALSE(load.IsCompleted());
  gate.SetResult();
  driver_.Tick(3);
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(progress.size(), reported);
  // Progress entries fill the middle of the journal, so only the last two entries are compared.
  std::vector<std::string> tail(journal_->end() - 2, journal_->end());
  EXPECT_EQ(tail, (std::vector<std::string>{"enter Lobby", "complete"}));
  for (const char* step : {"LoadScene Elapsed1 ", "LoadScene Elapsed3 ", "LoadScene Elapsed3_1 ",
                           "LoadScene Elapsed9 "}) {
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, step)) << step;
  }

  // Without a gate the scene activates as soon as it reaches 0.9.
  auto next = Scenes().LoadAsyncScene("s-game");
  driver_.Tick(eng::SceneLoader::LoadFrames() + 3);
  EXPECT_TRUE(next.IsCompletedSuccessfully());
  EXPECT_EQ(journal_->back(), "enter Game");
}

TEST_F(SceneManagementTest, DeferredLoadEntersTheNamedControllerBeforeTheOldOneExits) {
  Install(BuiltInScenes());
  Journal journal = journal_;
  // Additive, so the old controller is still there to exit.
  auto load = Scenes().DeferredLoadAsyncScene(
      "s-lobby", "Lobby", [journal] { journal->push_back("complete"); }, {}, std::nullopt,
      eng::LoadSceneMode::Additive);
  // Unlike LoadAsyncScene, the call itself exits nothing; the old controller stays until the new
  // one has entered.
  EXPECT_TRUE(journal_->empty());
  driver_.Tick(10);
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(*journal_, (std::vector<std::string>{"enter Lobby", "exit Logo", "complete"}));

  journal_->clear();
  eng::LogCapture logs;
  // No controller carries this name, so Game's controller is not entered, yet the load still exits
  // the old one and completes. The additive load before it left Logo in place, which is why "exit
  // Logo" can appear a second time.
  auto unnamed = Scenes().DeferredLoadAsyncScene(
      "s-game", "NoSuchController", [journal] { journal->push_back("complete"); }, {}, std::nullopt,
      eng::LoadSceneMode::Additive);
  driver_.Tick(10);
  ASSERT_TRUE(unnamed.IsCompletedSuccessfully());
  EXPECT_EQ(*journal_, (std::vector<std::string>{"exit Logo", "complete"}));
  EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "LoadScene Elapsed"));
}

TEST_F(SceneManagementTest, AScenePathThatCannotLoadFailsBeforeAnythingExits) {
  // The bundle's single entry holds the text Game, the name of a registered scene, so loading
  // s-bundled ends in "enter Game".
  Install(BuiltInScenes(),
          {{"scenes.bundle", {{"Assets/Scenes/Bundled", "Scene", BytesOf("Game")}}}},
          {{"s-bundled", AssetDataMP{"Assets/Scenes/Bundled", "", "scenes.bundle", false}},
           {"s-lost", AssetDataMP{"Assets/Scenes/Lost", "", "lost.bundle", false}},
           {"s-dotted", AssetDataMP{"Assets/Scenes/V1.2/Game", "", "scenes.bundle", false}}});
  struct Case {
    const char* guid;
    const char* error;
  };
  // s-unknown is in no map, s-unbuilt has a path without a registered scene, s-lost names a bundle
  // absent from the manifest, and s-dotted has a dot inside a folder name.
  for (const Case& c : {Case{"s-unknown", "Not Found SceneAsset"},
                        Case{"s-unbuilt", "Not Found SceneOperation : Assets/Scenes/Unbuilt"},
                        Case{"s-lost", "Not Found SceneOperation : Assets/Scenes/Lost"},
                        Case{"s-dotted", "Not Bundle Path : Assets/Scenes/V1.2/Game"}}) {
    for (bool deferred : {false, true}) {
      SCOPED_TRACE(std::string(c.guid) + (deferred ? " deferred" : ""));
      journal_->clear();
      eng::LogCapture logs;
      int completed = 0;
      auto load = deferred ? Scenes().DeferredLoadAsyncScene(c.guid, "Game", [&] { ++completed; })
                           : Scenes().LoadAsyncScene(c.guid, [&] { ++completed; });
      driver_.Tick(10);
      ASSERT_TRUE(load.IsFaulted());
      try {
        load.GetResult();
      } catch (const rt::Exception& e) {
        EXPECT_EQ(e.Message(), c.error);
      }
      if (std::string(c.guid) != "s-dotted") {
        EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.error));
      }
      EXPECT_TRUE(journal_->empty());
      EXPECT_EQ(completed, 0);
      // Logo's controller is still alive, so a failed load leaves the current scene in place.
      EXPECT_NE(eng::FindFirstObjectByType<Controller>(), nullptr);
    }
  }
  // A scene of a bundle loads by its path.
  journal_->clear();
  auto bundled = Scenes().LoadAsyncScene("s-bundled");
  driver_.Tick(10);
  ASSERT_TRUE(bundled.IsCompletedSuccessfully());
  EXPECT_EQ(*journal_, (std::vector<std::string>{"exit Logo", "enter Game"}));
}

TEST_F(SceneManagementTest, LoadAsyncScenesRunsItsListOneAfterAnother) {
  Install(BuiltInScenes());
  // An empty list finishes within the call, without a tick.
  auto none = Scenes().LoadAsyncScenes({});
  EXPECT_TRUE(none.IsCompletedSuccessfully());
  Journal journal = journal_;
  std::vector<SceneManagement::LoadSceneData> list;
  list.emplace_back("s-lobby", [journal] { journal->push_back("lobby done"); });
  list.emplace_back("s-game", [journal] { journal->push_back("game done"); });
  auto both = Scenes().LoadAsyncScenes(std::move(list));
  driver_.Tick(20);
  ASSERT_TRUE(both.IsCompletedSuccessfully());
  // The second load starts only after the first one's callback, so "lobby done" comes before "exit
  // Lobby".
  EXPECT_EQ(*journal_, (std::vector<std::string>{"exit Logo", "enter Lobby", "lobby done",
                                                 "exit Lobby", "enter Game", "game done"}));
  // A cancelled gate ends the load; nothing is entered.
  journal_->clear();
  eng::task::TaskCompletionSource<void> gate;
  auto stopped = Scenes().LoadAsyncScene("s-lobby", {}, {}, gate);
  driver_.Tick(10);
  // Game has already exited while the load waits at the gate, so cancelling leaves that exit in
  // the journal with no enter after it.
  gate.SetCanceled();
  driver_.Tick(5);
  EXPECT_TRUE(stopped.IsCanceled());
  EXPECT_EQ(*journal_, std::vector<std::string>{"exit Game"});
}

// SceneManagement and the old controller may go away from inside the calls a load makes.
TEST_F(SceneManagementTest, DestroyingOwnersFromInsideALoadIsSafe) {
  enum class When { InOldControllersExit, InProgress, InOnComplete, OldControllerInDeferredEnter };
  for (When when : {When::InOldControllersExit, When::InProgress, When::InOnComplete,
                    When::OldControllerInDeferredEnter}) {
    SCOPED_TRACE(static_cast<int>(when));
    // Each round rebuilds the fixture from nothing. TearDown comes first to match the SetUp
    // already run by the framework or the previous round, and the last SetUp is matched by the
    // framework's own TearDown.
    TearDown();
    rt::StaticReset::ResetAll();
    driver_.ResetWorld();
    fs::remove_all(DataFolder());
    // Replaced before SetUp, because the scene factories registered there copy the pointer.
    journal_ = std::make_shared<std::vector<std::string>>();
    SetUp();
    Install(BuiltInScenes());
    SceneManagement* scenes = SceneManagement::Instance();
    eng::ObjPtr<eng::SceneObject> owner(scenes->GetSceneObject());
    // The progress callback can run more than once; after the first destruction the pointer tests
    // false and further calls do nothing.
    auto destroyOwner = [owner] {
      if (owner) eng::DestroyImmediate(owner.Get());
    };
    eng::task::Task<void> load;
    if (when == When::InOldControllersExit) {
      eng::FindFirstObjectByType<Controller>()->onExit = destroyOwner;
      load = scenes->LoadAsyncScene("s-lobby");
    } else if (when == When::InProgress) {
      load = scenes->LoadAsyncScene("s-lobby", {}, [destroyOwner](float) { destroyOwner(); });
    } else if (when == When::InOnComplete) {
      load = scenes->LoadAsyncScene("s-lobby", destroyOwner);
    } else {
      // The new controller destroys the old one before it would exit.
      eng::SceneObject* old = eng::FindFirstObjectByType<Controller>()->GetSceneObject();
      Journal journal = journal_;
      // Takes the place of the Lobby factory from SetUp, so the old object is gone as soon as the
      // new scene is built.
      eng::SceneLoader::RegisterScene("Lobby", [journal, old] {
        eng::SceneObject* root = eng::SceneObject::Create("Lobby");
        auto* controller = root->AddComponent<Controller>();
        controller->journal = journal;
        controller->onExit = {};
        eng::DestroyImmediate(old);
      });
      load = scenes->DeferredLoadAsyncScene("s-lobby", "Lobby", {}, {}, std::nullopt,
                                            eng::LoadSceneMode::Additive);
    }
    driver_.Tick(10);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    // In the deferred case an exit of the old controller would follow the enter, so this also
    // shows that none was recorded.
    EXPECT_EQ(journal_->back(), "enter Lobby");
    // The deferred case destroys the old controller's object and not the owner, so the owner is
    // not checked there.
    if (when != When::OldControllerInDeferredEnter) {
      EXPECT_FALSE(owner);
    }
  }
}

}  // namespace
