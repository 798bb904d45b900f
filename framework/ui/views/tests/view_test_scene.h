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
  void ShowMessageBox(const KVX::KVXMessageBoxConfig&) override;
  KVX::KVXIPresentableUIView* ShowMessageBoxAndReturnIt(const KVX::KVXMessageBoxConfig&) override;
  void ShowInternetConnectionRequired(Action) override;
  void ShowAdNotAvailableMessage(Action) override;
  void ShowNoSkippingAdMessage(Action) override;
};

// Records its hooks as "<name>:<hook>" and runs an action registered for a hook.
class TestView : public eng::Cloneable<TestView>,
                 public KVX::KVXIPresentableUIView,
                 public KVX::KVXIFullScreenCover {
 public:
  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  void DoUpdate(KVX::KVXTimeVals) override;
  void DoFirstUpdate() override;
  bool IsCovering() override;

  void Note(const std::string& hook);

  std::vector<std::string>* log = nullptr;
  std::map<std::string, std::function<void()>> actions;
  std::shared_ptr<KVX::KVXPresentationParams> params;
  bool covering = false;
  bool dismissOnBack = false;
};

class DimmableView : public eng::Cloneable<DimmableView, TestView>, public KVX::KVXIDimmableView {
 public:
  bool onlyDimTablet() const override;
  bool clickingDimmerDismissesView() const override;
  void ViewDismissedByClickingDimmer() override;
  bool ShouldDoSafeAreaDim() override;
  bool onlyTablet = false;
  bool clickDismisses = true;
  bool safeAreaDim = false;
};

class PersistentView : public eng::Cloneable<PersistentView, TestView>,
                       public KVX::KVXIPersistentUI {
 public:
  ~PersistentView() override;
};

// The scene but its UI manager, which BasicScene adds in the type it is given.
class SceneParts {
 public:
  SceneParts(int width, int height, std::optional<eng::Rect> safeArea);

  // One frame of the tween manager and the UI manager.
  void Frame(float seconds = 0.05f);
  void Frames(int count, float seconds = 0.05f);
  // Frames until no view animates (at most two seconds).
  void Settle();
  // The log without the per-frame updates.
  std::vector<std::string> Events() const;

  testing_support::FrameDriver driver;
  KVX::KVXAppScreenManager* screen = nullptr;
  KVX::KVXTweenManager* tweens = nullptr;
  eng::SceneObject* canvas = nullptr;
  eng::LayoutRect* root = nullptr;
  eng::Image* dimmerImage = nullptr;
  KVX::KVXBackgroundDimmerShared* dimmer = nullptr;
  std::vector<std::string> log;

 protected:
  // Gives the UI manager the root rectangle and the dimmer, then wakes the screen manager and it.
  void AttachUIManager(KVX::KVXUIManager* manager);
  // An inactive-to-be object with a centred 600 x 900 rectangle under the canvas.
  eng::SceneObject* MakeViewObject(const std::string& name);
};

// Any UI manager type that shows its message boxes itself may stand in for TestUIManager.
template <class UIManager = TestUIManager>
class BasicScene : public SceneParts {
 public:
  explicit BasicScene(int width = 1080, int height = 1920,
                      std::optional<eng::Rect> safeArea = std::nullopt)
      : SceneParts(width, height, safeArea) {
    ui = eng::SceneObject::Create("UI")->AddComponent<UIManager>();
    AttachUIManager(ui);
  }

  template <class View = TestView>
  View* MakeView(const std::string& name, bool withParams = true) {
    View* view = MakeViewObject(name)->AddComponent<View>();
    view->log = &log;
    if (withParams) view->params = std::make_shared<KVX::KVXPresentationParams>();
    view->GetSceneObject()->SetActive(false);
    return view;
  }

  UIManager* ui = nullptr;
};

using Scene = BasicScene<>;

}  // namespace view_test
