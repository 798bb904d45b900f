#include "framework/ui/kvx_ui_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/ui/kvx_framework_ui_registration.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace {

struct FakeView : KVX::KVXUIView {
  void DoUpdate(KVX::KVXTimeVals) override { ++updates; }
  bool IsAnimating() const override { return animating; }
  bool OnAndroidBackButtonPressed() override { return handles; }
  int updates = 0;
  bool animating = false;
  bool handles = true;
};

struct FakeTweener : KVX::KVXTweenerBase {
  FakeTweener() { blockFrameRateLimiter = true; }
  void DoUpdate(KVX::KVXTimeVals) override {
    if (++steps == 1 && throwFirst) throw std::runtime_error("tween failed");
    if (steps >= 2) EndTween(false, false);
  }
  void PerformTween(float, bool) override {}
  int steps = 0;
  bool throwFirst = false;
};

TEST(KVXFrameworkUi, InstalledSlotsReachTheLiveManagers) {
  testing_support::FrameDriver driver;
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::UI(), nullptr);
  auto* ui = eng::SceneObject::Create("UI")->AddComponent<KVX::KVXUIManager>();
  auto* tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  KVX::InstallFrameworkUiManagers();
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::UI(), ui);
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Tween(), tweens);
}

TEST(KVXUIManager, BackButtonGoesToTheTopViewUnlessOneAnimates) {
  testing_support::FrameDriver driver;
  auto* ui = eng::SceneObject::Create("UI")->AddComponent<KVX::KVXUIManager>();
  EXPECT_FALSE(ui->OnAndroidBackButtonPressed());
  auto bottom = std::make_shared<FakeView>();
  auto top = std::make_shared<FakeView>();
  bottom->handles = false;
  ui->DisplayView(bottom);
  ui->DisplayView(top);
  EXPECT_TRUE(ui->OnAndroidBackButtonPressed());
  bottom->animating = true;
  EXPECT_TRUE(ui->IsViewAnimating());
  EXPECT_FALSE(ui->OnAndroidBackButtonPressed());
  ui->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(bottom->updates + top->updates, 2);
}

TEST(KVXTweenManager, FailingTweenIsLoggedAndBlockingIsRecorded) {
  testing_support::FrameDriver driver;
  auto* tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  auto failing = std::make_shared<FakeTweener>();
  failing->throwFirst = true;
  auto quiet = std::make_shared<FakeTweener>();
  quiet->blockFrameRateLimiter = false;
  tweens->StartTween(failing);
  tweens->StartTween(quiet);
  eng::LogCapture log;
  tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_GE(log.Count(eng::LogLevel::Error), 1u);
  EXPECT_EQ(quiet->steps, 1);
  EXPECT_TRUE(tweens->AreBlockFrameRateTweenersActive());
  tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));  // both complete
  tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(tweens->ManagedCount(), 0);
  EXPECT_FALSE(tweens->AreBlockFrameRateTweenersActive());
}

// A step that destroys the object carrying its manager.
struct DestroyingTweener : KVX::KVXTweenerBase {
  void DoUpdate(KVX::KVXTimeVals) override {
    ++steps;
    eng::DestroyImmediate(manager);
  }
  void PerformTween(float, bool) override {}
  eng::Object* manager = nullptr;
  int steps = 0;
};

struct DestroyingView : FakeView {
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override {
    FakeView::DoUpdate(argTimeVals);
    eng::DestroyImmediate(manager);
  }
  eng::Object* manager = nullptr;
};

TEST(KVXFrameworkUi, AStepMayDestroyItsManager) {
  testing_support::FrameDriver driver;
  // The tween manager's step ends with it: the tweener after the destroying one is not stepped.
  auto* tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  auto destroying = std::make_shared<DestroyingTweener>();
  destroying->manager = tweens->GetSceneObject();
  auto later = std::make_shared<FakeTweener>();
  tweens->StartTween(destroying);
  tweens->StartTween(later);
  tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(destroying->steps, 1);
  EXPECT_EQ(later->steps, 0);
  EXPECT_EQ(KVX::KVXTweenManager::instance().Get(), nullptr);

  // The UI manager steps a copy of its views and touches nothing of itself afterwards.
  auto* ui = eng::SceneObject::Create("UI")->AddComponent<KVX::KVXUIManager>();
  auto closing = std::make_shared<DestroyingView>();
  closing->manager = ui->GetSceneObject();
  auto other = std::make_shared<FakeView>();
  ui->DisplayView(closing);
  ui->DisplayView(other);
  ui->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(closing->updates, 1);
  EXPECT_EQ(other->updates, 1);
}

// Records the order of size changes and steps.
struct SizeRecordingView : KVX::KVXUIView {
  void DoUpdate(KVX::KVXTimeVals) override { log.push_back("update"); }
  bool IsAnimating() const override { return false; }
  bool OnAndroidBackButtonPressed() override { return false; }
  void OnScreenSizeChanged(int width, int height) override {
    log.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
  }
  std::vector<std::string> log;
};

TEST(KVXUIManager, RotationReachesTheViewsOnceAtTheNextUpdate) {
  testing_support::FrameDriver driver;
  eng::Screen::SetSize(1080, 1920);
  auto* screen = eng::SceneObject::Create("Screen")->AddComponent<KVX::KVXAppScreenManager>();
  auto* ui = eng::SceneObject::Create("UI")->AddComponent<KVX::KVXUIManager>();
  auto view = std::make_shared<SizeRecordingView>();
  ui->DisplayView(view);
  screen->DoFirstUpdate();
  ui->DoFirstUpdate();
  ui->DoUpdate({});
  ASSERT_TRUE(eng::Screen::RotateDevice(eng::ScreenOrientation::LandscapeLeft));
  screen->DoUpdate({});
  ui->DoUpdate({});
  ui->DoUpdate({});
  EXPECT_EQ(view->log, (std::vector<std::string>{"size 1080x1920", "update", "size 1920x1080", "update", "update"}));
  // A destroyed UI manager no longer listens.
  eng::DestroyImmediate(ui->GetSceneObject());
  eng::Screen::RotateDevice(eng::ScreenOrientation::Portrait);
  EXPECT_NO_THROW(screen->DoUpdate({}));
}

}  // namespace
