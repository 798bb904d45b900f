// A small UI scene for the view tests: app screen manager, tween manager, a UI manager with
// trivial message boxes, a root canvas rectangle and the shared background dimmer under it,
// and views that record what happens to them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "testing/frame_driver.h"

namespace view_test {

class TestUIManager : public KVX::KVXUIManager {
 public:
  void ShowMessageBox(const KVX::KVXMessageBoxConfig&) override {}
  KVX::KVXIPresentableUIView* ShowMessageBoxAndReturnIt(const KVX::KVXMessageBoxConfig&) override { return nullptr; }
  void ShowInternetConnectionRequired(Action) override {}
  void ShowAdNotAvailableMessage(Action) override {}
  void ShowNoSkippingAdMessage(Action) override {}
};

// Records its hooks as "<name>:<hook>" and runs an action registered for a hook.
class TestView : public eng::Cloneable<TestView>,
                 public KVX::KVXIPresentableUIView,
                 public KVX::KVXIFullScreenCover {
 public:
  void ViewWillBeShown() override { Note("willBeShown"); }
  void ViewWasShown() override { Note("wasShown"); }
  void ViewWillBeDismissed() override { Note("willBeDismissed"); }
  void ViewWasDismissed() override { Note("wasDismissed"); }
  bool HandleBackButtonPressed() override {
    Note("back");
    if (dismissOnBack) KVX::KVXUIManager::instance()->DismissView(this);
    return true;
  }
  const KVX::KVXPresentationParams* GetPresentationParams() override { return params.get(); }
  eng::Transform* GetPresentationTarget() override { return nullptr; }
  void DoUpdate(KVX::KVXTimeVals) override { Note("update"); }
  void DoFirstUpdate() override {}
  bool IsCovering() override { return covering; }

  void Note(const std::string& hook) {
    if (log != nullptr) log->push_back(Name() + ":" + hook);
    auto found = actions.find(hook);
    if (found != actions.end() && found->second) found->second();
  }

  std::vector<std::string>* log = nullptr;
  std::map<std::string, std::function<void()>> actions;
  std::shared_ptr<KVX::KVXPresentationParams> params;
  bool covering = false;
  bool dismissOnBack = false;
};

class DimmableView : public eng::Cloneable<DimmableView, TestView>, public KVX::KVXIDimmableView {
 public:
  bool onlyDimTablet() const override { return onlyTablet; }
  bool clickingDimmerDismissesView() const override { return clickDismisses; }
  void ViewDismissedByClickingDimmer() override { Note("dimmerClicked"); }
  bool ShouldDoSafeAreaDim() override { return safeAreaDim; }
  bool onlyTablet = false;
  bool clickDismisses = true;
  bool safeAreaDim = false;
};

class PersistentView : public eng::Cloneable<PersistentView, TestView>, public KVX::KVXIPersistentUI {};

// Any UI manager type that shows its message boxes itself may stand in for TestUIManager.
template <class UIManager = TestUIManager>
class BasicScene {
 public:
  explicit BasicScene(int width = 1080, int height = 1920, std::optional<eng::Rect> safeArea = std::nullopt) {
    eng::Screen::SetSize(width, height);
    eng::Screen::SetSafeArea(safeArea);
    eng::Screen::SetDpi(480);
    screen = eng::SceneObject::Create("Screen")->AddComponent<KVX::KVXAppScreenManager>();
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    canvas = eng::SceneObject::Create("Canvas");
    root = canvas->AddComponent<eng::LayoutRect>();
    auto* dimmerObject = eng::SceneObject::Create("Dimmer", canvas);
    auto* dimmerRect = dimmerObject->AddComponent<eng::LayoutRect>();
    dimmerRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    dimmerImage = dimmerObject->AddComponent<eng::Image>();
    dimmerImage->SetColor({0, 0, 0, 0});
    dimmerImage->SetEnabled(false);
    dimmerObject->SetActive(false);  // wakes with its target set, as loaded from a scene
    dimmer = dimmerObject->AddComponent<KVX::KVXBackgroundDimmerShared>();
    dimmer->target = dimmerImage;
    dimmerObject->SetActive(true);
    ui = eng::SceneObject::Create("UI")->AddComponent<UIManager>();
    ui->uiRootRect = root;
    ui->sharedBackgroundDimmer = dimmer;
    root->SetSizeDelta(ui->GetCanvasSize());
    screen->DoFirstUpdate();
    ui->DoFirstUpdate();
  }

  template <class View = TestView>
  View* MakeView(const std::string& name, bool withParams = true) {
    auto* object = eng::SceneObject::Create(name, canvas);
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 900});
    View* view = object->AddComponent<View>();
    view->log = &log;
    if (withParams) view->params = std::make_shared<KVX::KVXPresentationParams>();
    object->SetActive(false);
    return view;
  }

  // One frame of the tween manager and the UI manager.
  void Frame(float seconds = 0.05f) {
    tweens->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
    if (KVX::KVXUIManager* manager = KVX::KVXUIManager::instance().Get()) manager->DoUpdate({seconds, seconds});
  }
  void Frames(int count, float seconds = 0.05f) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }
  // Frames until no view animates (at most two seconds).
  void Settle() {
    for (int i = 0; i < 40; ++i) {
      KVX::KVXUIManager* manager = KVX::KVXUIManager::instance().Get();
      if (manager == nullptr || !manager->IsViewAnimating()) return;
      Frame();
    }
  }
  // The log without the per-frame updates.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const std::string& entry : log) {
      if (entry.find(":update") == std::string::npos) events.push_back(entry);
    }
    return events;
  }

  testing_support::FrameDriver driver;
  KVX::KVXAppScreenManager* screen = nullptr;
  KVX::KVXTweenManager* tweens = nullptr;
  eng::SceneObject* canvas = nullptr;
  eng::LayoutRect* root = nullptr;
  eng::Image* dimmerImage = nullptr;
  KVX::KVXBackgroundDimmerShared* dimmer = nullptr;
  UIManager* ui = nullptr;
  std::vector<std::string> log;
};

using Scene = BasicScene<>;

}  // namespace view_test
