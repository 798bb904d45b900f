// The framework's view stack on a 1080 × 1920 phone: pushing a dimmable popup with its default
// slide onto ten shown views and popping it again, every frame included until the slides and
// the dimmer's fades have ended; and one screen change with ten multi-layout screens shown,
// each switching between its portrait and landscape elements.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace view_stack_bench {

class BenchUIManager : public KVX::KVXUIManager {
 public:
  void ShowMessageBox(const KVX::KVXMessageBoxConfig&) override {}
  KVX::KVXIPresentableUIView* ShowMessageBoxAndReturnIt(const KVX::KVXMessageBoxConfig&) override {
    return nullptr;
  }
  void ShowInternetConnectionRequired(Action) override {}
  void ShowAdNotAvailableMessage(Action) override {}
  void ShowNoSkippingAdMessage(Action) override {}
};

class View : public eng::Cloneable<View>, public KVX::KVXIPresentableUIView {
 public:
  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override { return params.get(); }
  eng::Transform* GetPresentationTarget() override { return nullptr; }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  std::shared_ptr<KVX::KVXPresentationParams> params;
};

class Popup : public eng::Cloneable<Popup, View>, public KVX::KVXIDimmableView {
 public:
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return true; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return false; }
};

class Elements : public eng::Cloneable<Elements, KVX::KVXMultiLayoutElementBase> {};

class Screen : public eng::Cloneable<Screen, KVX::KVXMultiLayoutUI<Elements>>,
               public KVX::KVXIPresentableUIView {
 public:
  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements* shown = currentlyDisplayedElement();
    return shown != nullptr ? shown->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements* shown = currentlyDisplayedElement();
    return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
  }
};

// App screen manager, tween manager, the UI manager and a canvas holding the shared dimmer.
struct Stage {
  Stage() {
    eng::Engine::ResetWorld();
    eng::Screen::SetSize(1080, 1920);
    eng::Screen::SetSafeArea(std::nullopt);
    eng::Screen::SetDpi(480);
    screen = eng::SceneObject::Create("Screen")->AddComponent<KVX::KVXAppScreenManager>();
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    canvas = eng::SceneObject::Create("Canvas");
    eng::LayoutRect* root = canvas->AddComponent<eng::LayoutRect>();
    auto* dimmerObject = eng::SceneObject::Create("Dimmer", canvas);
    dimmerObject->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                             {0, 0});
    auto* dimmerImage = dimmerObject->AddComponent<eng::Image>();
    dimmerImage->SetColor({0, 0, 0, 0});
    dimmerImage->SetEnabled(false);
    dimmerObject->SetActive(false);
    auto* dimmer = dimmerObject->AddComponent<KVX::KVXBackgroundDimmerShared>();
    dimmer->target = dimmerImage;
    dimmerObject->SetActive(true);
    ui = eng::SceneObject::Create("UI")->AddComponent<BenchUIManager>();
    ui->uiRootRect = root;
    ui->sharedBackgroundDimmer = dimmer;
    root->SetSizeDelta(ui->GetCanvasSize());
    screen->DoFirstUpdate();
    ui->DoFirstUpdate();
    Frame();
  }
  ~Stage() { eng::Engine::ResetWorld(); }

  template <class T>
  T* Add(const std::string& name, eng::SceneObject* parent) {
    auto* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {600, 900});
    return object->AddComponent<T>();
  }

  void Frame() {
    const KVX::KVXTimeVals frame(1.0f / 60.0f, 1.0f / 60.0f);
    tweens->DoUpdate(frame);
    ui->DoUpdate(frame);
  }
  // Frames until no view and no dimmer animates; returns how many.
  int Settle() {
    int frames = 0;
    while ((ui->IsViewAnimating() || tweens->ManagedCount() > 0) && frames < 600) {
      Frame();
      ++frames;
    }
    return frames;
  }

  KVX::KVXAppScreenManager* screen = nullptr;
  KVX::KVXTweenManager* tweens = nullptr;
  eng::SceneObject* canvas = nullptr;
  BenchUIManager* ui = nullptr;
};

void BM_PushAndPopDimmablePopupOverTenViews(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < 10; ++i) {
    View* view = stage.Add<View>("View" + std::to_string(i), stage.canvas);
    view->params = std::make_shared<KVX::KVXPresentationParams>();
    stage.ui->ShowView(view);
    stage.Settle();
  }
  Popup* popup = stage.Add<Popup>("Popup", stage.canvas);
  popup->params = std::make_shared<KVX::KVXPresentationParams>();
  popup->GetSceneObject()->SetActive(false);
  long long frames = 0;
  for (auto _ : state) {
    stage.ui->ShowView(popup);
    frames += stage.Settle();
    stage.ui->DismissView(popup);
    frames += stage.Settle();
  }
  state.counters["frames_per_push_and_pop"] =
      state.iterations() == 0
          ? 0.0
          : static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["stack"] = stage.ui->DisplayedViewCount();
}

BENCHMARK(BM_PushAndPopDimmablePopupOverTenViews)->Unit(benchmark::kMicrosecond);

void BM_ScreenChangeWithTenMultiLayoutScreens(benchmark::State& state) {
  Stage stage;
  auto* templates = eng::SceneObject::Create("Templates");
  templates->SetActive(false);
  using KVXLayout = KVX::KVXLayout;
  std::vector<Elements*> layouts;
  for (const auto orientation :
       {KVXLayout::LayoutOrientations::Portrait, KVXLayout::LayoutOrientations::Landscape}) {
    for (const auto aspect :
         {KVXLayout::LayoutAspectRatios::FourThree, KVXLayout::LayoutAspectRatios::SixteenNine}) {
      Elements* elements = stage.Add<Elements>("Elements", templates);
      elements->_layoutType = KVXLayout(KVXLayout::LayoutDevices::Phone, orientation, aspect);
      elements->presentationTarget = eng::LayoutRect::Of(elements->GetSceneObject());
      elements->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
      layouts.push_back(elements);
    }
  }
  Elements* tablet = stage.Add<Elements>("Tablet", templates);
  tablet->_layoutType =
      KVXLayout(KVXLayout::LayoutDevices::Tablet, KVXLayout::LayoutOrientations::Any,
                KVXLayout::LayoutAspectRatios::Any);
  layouts.push_back(tablet);
  Screen* templ = stage.Add<Screen>("Screen", templates);
  for (Elements* elements : layouts) templ->layoutPrefabs.emplace_back(elements);
  for (int i = 0; i < 10; ++i) {
    Screen* screen = stage.ui->InstantiateMultiLayoutUI(templ);
    stage.ui->ShowView(screen);
    stage.Settle();
  }
  bool portrait = true;
  for (auto _ : state) {
    portrait = !portrait;
    const int width = portrait ? 1080 : 1920;
    const int height = portrait ? 1920 : 1080;
    eng::Screen::SetSize(width, height);
    stage.ui->HandleScreenResize(width, height);
  }
  state.counters["screens"] = stage.ui->DisplayedViewCount();
}

BENCHMARK(BM_ScreenChangeWithTenMultiLayoutScreens)->Unit(benchmark::kMicrosecond);

}  // namespace view_stack_bench
