// The header's banner space over the real standard app and UI managers: the per-layout switch,
// the player's answer, the re-checks on the first push and the last pop, the loading screen's
// dismissal, and headers and managers destroyed from inside the banner attempt.
#include "meta/shell/ui/controller_zvm_header.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"
#include "meta/shell/ui/manager_zvm_standard_app.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace controller_zvm_header_test {

using KVX::KVXLayout;
using ZVM::Shell::Controller_ZVM_Header;
using ZVM::Shell::Elements_ZVM_Header;
using ZVM::Shell::Manager_ZVM_Standard_App;
using ZVM::Shell::Manager_ZVM_Standard_UI;
using D = KVXLayout::LayoutDevices;
using O = KVXLayout::LayoutOrientations;
using Config = Manager_ZVM_Standard_UI::Config_Playfield_Banner_Ads_Layout;

KVXLayout Layout(D device, O orientation) {
  return KVXLayout(device, orientation, KVXLayout::LayoutAspectRatios::Any);
}

class BannerApp : public Manager_ZVM_Standard_App {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  void DoSystemChecks() override { SetSystemChecksCompleted(); }
  bool ShouldPlayfieldBannerAdsBeEnabledForPlayer() override { return playerGetsBanners; }
  bool playerGetsBanners = true;
};

// A game's header view: counts its banner attempts and runs a test's action in them.
class BannerElements : public eng::Cloneable<BannerElements, Elements_ZVM_Header> {
 public:
  void TryToShowBannerAd() override {
    ++attempts;
    if (onAttempt) onAttempt();
  }
  int attempts = 0;
  std::function<void()> onAttempt;
};

// The header made the way the UI manager makes it: one elements view for the layout in force.
Controller_ZVM_Header* MakeHeader(Manager_ZVM_Standard_UI* ui, const KVXLayout& layout) {
  eng::SceneObject* templates = eng::SceneObject::Create("HeaderTemplates");
  templates->SetActive(false);
  auto* elements =
      eng::SceneObject::Create("HeaderElements", templates)->AddComponent<BannerElements>();
  elements->_layoutType = layout;
  auto* header = eng::SceneObject::Create("Header")->AddComponent<Controller_ZVM_Header>();
  header->layoutPrefabs.emplace_back(elements);
  header->Init(layout, layout);
  ui->SetHeader(header);
  return header;
}

BannerElements* Shown(Controller_ZVM_Header* header) {
  return dynamic_cast<BannerElements*>(header->currentlyDisplayedElement());
}

// The view scene with the standard UI manager, the standard app manager and the header.
struct HeaderScene {
  HeaderScene() {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    eng::SceneObject* appObject = eng::SceneObject::Create("App");
    appObject->AddComponent<KVX::KVXStorageManager>();
    appObject->AddComponent<KVX::KVXTimerManager>();
    app = appObject->AddComponent<BannerApp>();
    scene.ui->headerBannerAdConfig.showBannerForPhonePortrait = true;
    // A phone in portrait, as the UI manager found the screen.
    header = MakeHeader(scene.ui, KVX::KVXUIManager::currentLayout);
    header->DoFirstUpdate();
    elements = Shown(header);
    // The UI manager's first frame announces the layout in force. That layout change and
    // Init's have already tried a banner; the tests count from here.
    scene.Frame();
    initAttempts = elements->attempts;
    elements->attempts = 0;
  }
  testing_support::TempDataFolder folder;
  view_test::BasicScene<Manager_ZVM_Standard_UI> scene;
  BannerApp* app = nullptr;
  Controller_ZVM_Header* header = nullptr;
  BannerElements* elements = nullptr;
  int initAttempts = 0;
};

TEST(ConfigPlayfieldBannerAdsLayoutTest, EachDeviceAndOrientationReadsItsOwnFlag) {
  const KVXLayout phonePortrait = Layout(D::Phone, O::Portrait);
  const KVXLayout phoneLandscape = Layout(D::Phone, O::Landscape);
  const KVXLayout tabletPortrait = Layout(D::Tablet, O::Portrait);
  const KVXLayout tabletLandscape = Layout(D::Tablet, O::Landscape);
  struct Case {
    const char* name;
    Config config;
    std::vector<bool>
        answers;  // phone portrait, phone landscape, tablet portrait, tablet landscape
  };
  const Case cases[] = {
      {"all off", {false, false, false, false}, {false, false, false, false}},
      {"phone portrait", {true, false, false, false}, {true, false, false, false}},
      {"phone landscape", {false, true, false, false}, {false, true, false, false}},
      {"tablet portrait", {false, false, true, false}, {false, false, true, false}},
      {"tablet landscape", {false, false, false, true}, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> answers;
    for (const KVXLayout& layout :
         {phonePortrait, phoneLandscape, tabletPortrait, tabletLandscape}) {
      answers.push_back(c.config.BannerAdEnabledForLayout(layout));
    }
    EXPECT_EQ(answers, c.answers);
  }
}

TEST(ControllerZVMHeaderTest, ABannerIsTriedOnlyWhenThePlayerAndTheLayoutGetOne) {
  struct Case {
    const char* name;
    bool player;
    bool phonePortraitFlag;
    int attempts;
  };
  const Case cases[] = {
      {"player and layout", true, true, 1},
      {"player without banners", false, true, 0},
      {"layout without banners", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeaderScene s;
    ASSERT_EQ(KVX::KVXUIManager::currentLayout.device, D::Phone);
    ASSERT_EQ(KVX::KVXUIManager::currentLayout.orientation, O::Portrait);
    s.app->playerGetsBanners = c.player;
    s.scene.ui->headerBannerAdConfig.showBannerForPhonePortrait = c.phonePortraitFlag;
    s.header->UpdateBannerAdVisibility();
    EXPECT_EQ(s.elements->attempts, c.attempts);
    EXPECT_EQ(s.elements->ShouldShowBannerAd(), c.attempts == 1);
    // A hidden header never tries.
    s.elements->UpdateBannerAdVisibility(false);
    EXPECT_EQ(s.elements->attempts, c.attempts);
  }
}

TEST(ControllerZVMHeaderTest, EveryLayoutChangeReChecksTheBanner) {
  HeaderScene s;
  EXPECT_GE(s.initAttempts, 1);  // Init shows the first layout
  s.header->HandleLayoutChanged(KVX::KVXUIManager::currentLayout);
  EXPECT_EQ(s.elements->attempts, 1);
  s.app->playerGetsBanners = false;
  s.header->HandleLayoutChanged(KVX::KVXUIManager::currentLayout);
  EXPECT_EQ(s.elements->attempts, 1);
}

TEST(ControllerZVMHeaderTest, TheAppManagersBannerHookReachesTheHeaderOfTheUIManager) {
  HeaderScene s;
  KVX::KVXLoadingScreenAppPort* port = KVX::KVXLoadingScreenAppPort::Current();
  ASSERT_EQ(port, s.app);
  port->UpdateHeaderBannerAdVisibility();
  EXPECT_EQ(s.elements->attempts, 1);
  // Without a header there is nothing to update.
  eng::DestroyImmediate(s.header->GetSceneObject());
  EXPECT_EQ(s.scene.ui->header(), nullptr);
  port->UpdateHeaderBannerAdVisibility();
}

TEST(ControllerZVMHeaderTest, TheFirstPushAndTheLastPopReCheckTheBanner) {
  HeaderScene s;
  auto* a = s.scene.MakeView("A");
  auto* b = s.scene.MakeView("B");
  s.scene.ui->ShowView(a);
  s.scene.Settle();
  EXPECT_EQ(s.elements->attempts, 1);
  s.scene.ui->ShowView(b);
  s.scene.Settle();
  EXPECT_EQ(s.elements->attempts, 1);  // not the first push
  int lastPops = 0;
  s.scene.ui->onLastViewPopped += rt::Delegate<void()>([&lastPops] { ++lastPops; });
  ASSERT_TRUE(s.scene.ui->DismissView(b));
  s.scene.Settle();
  EXPECT_EQ(lastPops, 0);
  EXPECT_EQ(s.elements->attempts, 1);
  ASSERT_TRUE(s.scene.ui->DismissView(a));
  s.scene.Settle();
  EXPECT_EQ(lastPops, 1);
  EXPECT_EQ(s.elements->attempts, 2);
  // A second first update listens once, not twice.
  s.header->DoFirstUpdate();
  s.scene.ui->ShowView(a);
  s.scene.Settle();
  EXPECT_EQ(s.elements->attempts, 3);
}

TEST(ControllerZVMHeaderTest, ABannerAttemptMayDestroyTheHeaderOrTheUIManager) {
  for (const char* victim : {"header", "elements", "ui manager", "app manager"}) {
    SCOPED_TRACE(victim);
    HeaderScene s;
    const std::string what = victim;
    const eng::ObjPtr<Controller_ZVM_Header> header(s.header);
    s.elements->onAttempt = [&s, what] {
      // The action goes with the elements view: nothing captured is read after the destroy.
      eng::SceneObject* target = nullptr;
      if (what == "header") target = s.header->GetSceneObject();
      if (what == "elements") target = s.elements->GetSceneObject();
      if (what == "ui manager") target = s.scene.ui->GetSceneObject();
      if (what == "app manager") target = s.app->GetSceneObject();
      eng::DestroyImmediate(target);
    };
    auto* a = s.scene.MakeView("A");
    s.scene.ui->ShowView(a);
    s.scene.Settle();
    if (Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance()) {
      ui->DismissView(a);
      s.scene.Settle();
    }
    if (Controller_ZVM_Header* live = header.Get()) live->UpdateBannerAdVisibility();
    if (KVX::KVXLoadingScreenAppPort* port = KVX::KVXLoadingScreenAppPort::Current()) {
      port->UpdateHeaderBannerAdVisibility();
    }
    EXPECT_EQ(header.IsAlive(), what != "header");
  }
}

// The real loading screen on the standard managers: once it is dismissed the header gets its
// banner check, after the scheduled sign-in and before the loading objects go. (The layout
// changes of the loading frames re-check too, while the screen is up; a game's header shows
// nothing then.)
TEST(ControllerZVMHeaderTest, TheDismissedLoadingScreenLetsTheHeaderShowItsBanner) {
  HeaderScene s;
  testing_support::FrameDriver& driver = s.scene.driver;
  driver.SetStep(1.0 / 32.0);
  eng::SceneManager::RegisterScene("GameScene", [] {});
  eng::SceneObject* root = eng::SceneObject::Create("LoadingRoot");
  const eng::ObjPtr<eng::SceneObject> rootHandle(root);
  auto* screen =
      eng::SceneObject::Create("Controller", root)->AddComponent<loading_test::TestLoadingScreen>();
  screen->sceneRootObject = root;
  screen->sceneNameToLoad = "GameScene";
  bool rootAliveAtAttempt = false;
  int afterDismissal = 0;
  s.elements->onAttempt = [&] {
    if (ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible()) return;
    ++afterDismissal;
    rootAliveAtAttempt = rootHandle.IsAlive();
  };
  screen->BeginLoadingProcess();
  for (int i = 0; i < 400 && rootHandle; ++i) {
    driver.Tick();
    if (rootHandle) {
      EXPECT_EQ(afterDismissal, 0);
    }
  }
  ASSERT_FALSE(rootHandle);
  EXPECT_EQ(afterDismissal, 1);
  EXPECT_TRUE(rootAliveAtAttempt);
}

}  // namespace controller_zvm_header_test
