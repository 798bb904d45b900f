// The dice game opened over the platform and taken away again from the debug console, through
// the framework's loading screen.
#include <gtest/gtest.h>

#include "app/services/debug/sr_options.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/sdk/debug_console.h"
#include "foundation/ui/ui_manager.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"
#include "ui/kit/tests/popup_stack_fixture.h"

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

class YachtGameWithoutLoadingScreenTest : public popup_stack_fixture::PopupStackTest {};

// Without the dice game's loading screen nothing could open the game: the option leaves the
// platform UI shown (hiding it would leave the player an empty screen) and says why.
TEST_F(YachtGameWithoutLoadingScreenTest, YachtGameKeepsThePlatformUiShown) {
  Ready();
  SROptions::OnStartup(Build::Development);
  eng::sdk::DebugConsoleDriver console;
  ASSERT_EQ(ZVM::Controller_ZVM_Loading_Screen::instance(), nullptr);
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  const std::vector<eng::SceneObject*> roots = ui->GetSceneObject()->Children();
  ASSERT_FALSE(roots.empty()) << "the platform UI's root";
  eng::LogCapture log;
  ASSERT_TRUE(console.Press("YachtGame"));
  for (eng::SceneObject* root : roots) EXPECT_TRUE(root->ActiveSelf()) << root->Name();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                           "[SROptions] no dice game loading screen: the dice game stays closed"));
  SROptions::OnShutdown();
}

}  // namespace
}  // namespace Corvel::App
