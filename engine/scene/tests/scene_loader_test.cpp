/*
 * Drives SceneLoader frame by frame against small registered scenes, whose builders each create
 * one root object that shows whether the scene is in the world. The tests start a load, tick the
 * FrameDriver and look at the operation's progress, the active scene and the surviving roots. They
 * cover key lookup, holding activation, additive loads and unloads, awaiting from a coroutine,
 * queueing, start-up hooks and scenes that come from a bundle. A load moves only when a frame is
 * ticked, so the number of ticks before each check is part of what is tested.
 */
#include "engine/scene/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Logo", "Lobby", "Overlay"}) {
      std::string scene = name;
      // The builder keeps its own copy of the name, because it runs when the scene loads, long
      // after this loop variable is gone. For "Logo" it creates "LogoRoot", the object the tests
      // search for.
      eng::SceneLoader::RegisterScene(
          scene, [scene] { eng::SceneObject::Create(scene + "Root"); },
          "Assets/Scenes/" + scene + ".scene", "guid-" + scene);
    }
  }

  testing_support::FrameDriver driver_;
};

TEST_F(SceneLoaderTest, FindsScenesByNamePathAndGuid) {
  // This guid belongs to no registered scene. It resolves in two steps: "mapped-guid" gives the
  // path "Assets/Scenes/Lobby.scene", and that path gives "Lobby".
  eng::AssetRegistry::RegisterGuid("mapped-guid", "Assets/Scenes/Lobby.scene");
  struct Case {
    const char* key;
    const char* name;
  };
  const Case cases[] = {{"Lobby", "Lobby"},    {"Assets/Scenes/Lobby.scene", "Lobby"},
                        {"guid-Logo", "Logo"}, {"mapped-guid", "Lobby"},
                        {"Nowhere", ""},       {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(eng::SceneLoader::ResolveSceneName(c.key), c.name);
  }
  // An unknown key is reported by return value: a null operation from the asynchronous call, an
  // invalid scene from the immediate one.
  EXPECT_EQ(eng::SceneLoader::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_FALSE(eng::SceneLoader::LoadScene("Nowhere").IsValid());
}

TEST_F(SceneLoaderTest, SingleLoadHoldsAtNinetyPercentUntilAllowedAndReplacesThePreviousScene) {
  eng::SceneLoader::LoadScene("Logo");
  eng::SceneObject* persistent = eng::SceneObject::Create("Persistent");
  eng::DontDestroyOnLoad(persistent);
  // The ObjPtr tests false once its object is destroyed, so it can be asked after the load without
  // touching a dead object.
  eng::ObjPtr<eng::SceneObject> logo_root(eng::SceneObject::FindInWorld("LogoRoot"));
  ASSERT_TRUE(logo_root);

  std::vector<std::pair<eng::Scene, eng::Scene>> changes;
  eng::SceneLoader::ActiveSceneChanged() += rt::Event<eng::Scene, eng::Scene>::Handler(
      [&](eng::Scene from, eng::Scene to) { changes.emplace_back(from, to); });

  std::shared_ptr<eng::AsyncOperation> operation = eng::SceneLoader::LoadSceneAsync("Lobby");
  ASSERT_TRUE(operation);
  operation->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int frame = 0; frame < 6; ++frame) {
    driver_.Tick();
    progress.push_back(operation->Progress());
  }
  // Progress climbs in two equal steps, 0.45 and 0.9, then stays at 0.9 for the remaining four of
  // the six frames because activation is not allowed.
  EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(operation->IsDone());
  EXPECT_TRUE(logo_root);  // nothing replaced while held
  EXPECT_TRUE(changes.empty());

  operation->SetAllowSceneActivation(true);
  // One frame is enough for a load that is already waiting at 0.9: the old root goes, the new one
  // appears, and the active scene changes exactly once.
  driver_.Tick();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(operation->Progress(), 1.0f);
  EXPECT_FALSE(logo_root);
  EXPECT_NE(eng::SceneObject::FindInWorld("LobbyRoot"), nullptr);
  EXPECT_NE(eng::SceneObject::FindInWorld("Persistent"), nullptr);
  EXPECT_EQ(eng::SceneLoader::GetActiveScene().Name(), "Lobby");
  EXPECT_EQ(operation->GetScene(), eng::SceneLoader::GetActiveScene());
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second.Name(), "Lobby");
}

TEST_F(SceneLoaderTest, AdditiveLoadKeepsBothScenesAndTheActiveOne) {
  eng::SceneLoader::LoadScene("Lobby");
  std::shared_ptr<eng::AsyncOperation> operation =
      eng::SceneLoader::LoadSceneAsync("Overlay", eng::LoadSceneMode::Additive);
  // The second argument bounds the wait, so a load that never finishes fails the test instead of
  // hanging it.
  ASSERT_TRUE(driver_.TickUntil([&] { return operation->IsDone(); }, 10));
  EXPECT_NE(eng::SceneObject::FindInWorld("LobbyRoot"), nullptr);
  EXPECT_NE(eng::SceneObject::FindInWorld("OverlayRoot"), nullptr);
  EXPECT_EQ(eng::SceneLoader::GetActiveScene().Name(), "Lobby");
  EXPECT_TRUE(eng::SceneManager::GetSceneByName("Overlay").IsValid());

  // The scene to unload is taken from the finished load operation. Unloading also needs a frame,
  // after which its root must be gone.
  std::shared_ptr<eng::AsyncOperation> unload =
      eng::SceneLoader::UnloadSceneAsync(operation->GetScene());
  ASSERT_TRUE(unload);
  driver_.Tick();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(eng::SceneObject::FindInWorld("OverlayRoot"), nullptr);
}

// Stands for game code that preloads a scene, waits for a signal and then enters it. It logs
// "ready" when the load reaches the hold, and "entered <scene>" once activation is over. The log
// belongs to the caller and must outlive the coroutine.
eng::task::Task<void> LoadWithGate(eng::task::Task<void> gate, std::vector<std::string>* log) {
  std::shared_ptr<eng::AsyncOperation> operation = eng::SceneLoader::LoadSceneAsync("Lobby");
  operation->SetAllowSceneActivation(false);
  while (operation->Progress() < 0.9f) co_await eng::task::NextFrame();
  log->push_back("ready");
  co_await gate;
  operation->SetAllowSceneActivation(true);
  co_await operation->ToTask();
  log->push_back("entered " + eng::SceneLoader::GetActiveScene().Name());
}

TEST_F(SceneLoaderTest, AwaitingCodeCompletesInTheFrameAfterTheGateOpens) {
  eng::task::TaskCompletionSource<void> gate;
  std::vector<std::string> log;
  eng::task::Forget(LoadWithGate(gate.Task(), &log));
  // Five frames are more than the load needs, so the coroutine is surely parked at the gate with
  // only "ready" logged.
  driver_.Tick(5);
  EXPECT_EQ(log, std::vector<std::string>{"ready"});
  gate.SetResult();
  // Opening the gate alone does not finish the load: activation still waits for the next frame, so
  // the second entry appears only after the tick below.
  EXPECT_EQ(log.size(), 1u);
  driver_.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"ready", "entered Lobby"}));
}

TEST_F(SceneLoaderTest, LoadsRunInOrderAndAHeldLoadBlocksTheNext) {
  std::shared_ptr<eng::AsyncOperation> first = eng::SceneLoader::LoadSceneAsync("Logo");
  std::shared_ptr<eng::AsyncOperation> second = eng::SceneLoader::LoadSceneAsync("Lobby");
  first->SetAllowSceneActivation(false);
  driver_.Tick(5);
  // Five frames would have been plenty for the second load alone. It stays at zero since the held
  // first load keeps its place at the head of the queue.
  EXPECT_EQ(second->Progress(), 0.0f);
  first->SetAllowSceneActivation(true);
  driver_.Tick();
  EXPECT_TRUE(first->IsDone());
  // The frame that finishes the first load must not finish the second as well, which still has its
  // own frames to go through.
  EXPECT_FALSE(second->IsDone());
  ASSERT_TRUE(driver_.TickUntil([&] { return second->IsDone(); }, 10));
  EXPECT_EQ(eng::SceneLoader::GetActiveScene().Name(), "Lobby");
}

TEST_F(SceneLoaderTest, StartupHooksRunOnceAroundTheFirstLoad) {
  std::vector<std::string> log;
  // The after hook is added before the before hook on purpose: the expected log shows that the
  // phase decides the order, not the registration.
  eng::SceneLoader::AddStartupHook(eng::SceneLoadHook::AfterSceneLoad, [&] {
    log.push_back(std::string("after:") +
                  (eng::SceneObject::FindInWorld("LogoRoot") ? "root" : "none"));
  });
  eng::SceneLoader::AddStartupHook(eng::SceneLoadHook::BeforeSceneLoad, [&] {
    log.push_back(std::string("before:") +
                  (eng::SceneObject::FindInWorld("LogoRoot") ? "root" : "none"));
    // The throw comes after the log entry, so the entry proves that the hook ran, and the later
    // "after:root" proves that the load survived it.
    throw std::runtime_error("a failing hook is logged, the load goes on");
  });
  std::shared_ptr<eng::AsyncOperation> operation = eng::SceneLoader::LoadSceneAsync("Logo");
  ASSERT_TRUE(driver_.TickUntil([&] { return operation->IsDone(); }, 10));
  EXPECT_TRUE(eng::SceneLoader::FirstSceneLoaded());
  // A second load adds nothing to the log, since the hooks belong to the first load only.
  eng::SceneLoader::LoadScene("Lobby");
  EXPECT_EQ(log, (std::vector<std::string>{"before:none", "after:root"}));
}

TEST_F(SceneLoaderTest, ScenesOfALoadedBundleLoadByPathAndName) {
  testing_support::TempDataFolder folder;
  // The bundled scene's content is just the name of a registered scene, so Arena resolves to
  // "Lobby", whose builder would then make it.
  std::string builder = "Lobby";
  std::vector<uint8_t> file = eng::BundleFormat::Write(
      "scenes", {},
      {{"Assets/Bundles/Scenes/Arena.scene", "Scene", {builder.begin(), builder.end()}}});
  std::string path = (folder.Path() / "scenes.bundle").string();
  // The stream is a temporary, closed at the end of this statement, so the file is complete on
  // disk before the bundle is read.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  EXPECT_EQ(eng::SceneLoader::ResolveSceneName("Arena"), "");
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(eng::SceneLoader::ResolveSceneName("Assets/Bundles/Scenes/Arena.scene"), "Lobby");
  // The lower-case spelling must find "Arena" too.
  EXPECT_EQ(eng::SceneLoader::ResolveSceneName("arena"), "Lobby");
  bundle->Unload(true);
  EXPECT_EQ(eng::SceneLoader::ResolveSceneName("Arena"), "");
}

}  // namespace

namespace {

// Compares floats for exact equality, so progress built from rounded steps that ended a little
// beside 0.9 would fail for some frame count, and so would a loop waiting for 0.9 as LoadWithGate
// does.
TEST(SceneLoaderHeldProgressTest, AHeldLoadReportsExactlyZeroPointNineForAnyFrameCount) {
  testing_support::FrameDriver driver;
  eng::SceneLoader::RegisterScene("Held", [] { eng::SceneObject::Create("HeldRoot"); });
  for (int frames = 1; frames <= 10; ++frames) {
    SCOPED_TRACE(frames);
    eng::SceneLoader::SetLoadFrames(frames);
    std::shared_ptr<eng::AsyncOperation> operation = eng::SceneLoader::LoadSceneAsync("Held");
    ASSERT_TRUE(operation);
    operation->SetAllowSceneActivation(false);
    // Two frames more than the load takes, 12 for a load of 10, so the check falls in the hold and
    // not on the way to it.
    driver.Tick(frames + 2);
    EXPECT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    operation->SetAllowSceneActivation(true);
    driver.Tick(2);
    EXPECT_TRUE(operation->IsDone());
  }
}

}  // namespace
