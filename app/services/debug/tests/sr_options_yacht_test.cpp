// The dice game opened over the platform and taken away again from the debug console, through
// the framework's loading screen.
#include <gtest/gtest.h>

#include "app/services/debug/sr_options.h"
#include "engine/sdk/debug_console.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"

namespace Corvel::App {
namespace {

using Build = ::Util::Runtime::Util::eBuildType;
using namespace loading_test;

TEST(YachtGameOptionsTest, RemoveClosesTheGameUiAndUnloadsItsSceneAndOpenLoadsItAgain) {
  LoadingScene s;
  eng::SceneObject* keeper = eng::SceneObject::Create("Keeper");
  s.screen->sceneRootObject = keeper;  // the loading scene's objects stay after dismissal
  s.screen->BeginLoadingProcess();
  const eng::ObjPtr<eng::SceneObject> keeperHandle(keeper);
  ASSERT_TRUE(s.driver.TickUntil([&] { return !keeperHandle; }, 400));
  ASSERT_TRUE(eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid());
  SROptions::OnStartup(Build::Development);
  eng::sdk::DebugConsoleDriver console;
  s.Observe();
  s.trace.clear();

  ASSERT_TRUE(console.Press("RemoveYachtGame"));
  s.Frames(2);
  EXPECT_EQ(s.trace, (Trace{"game ui false"}));
  EXPECT_FALSE(eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid());

  s.trace.clear();
  ASSERT_TRUE(console.Press("YachtGame"));
  ASSERT_TRUE(s.driver.TickUntil([&] { return s.Has("game ui true"); }, 400));
  EXPECT_TRUE(s.Has("main scene built"));
  EXPECT_TRUE(eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid());
  SROptions::OnShutdown();
}

}  // namespace
}  // namespace Corvel::App
