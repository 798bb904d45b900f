// Small reusable views of the dice screens:
// - the simple popup: two buttons whose caller-given actions run, then the popup closes (the
//   skip-tutorial question: left declines, right accepts);
// - the info popup: the shell's paged popup with a text put on a given page;
// - the modular hint banner: a strip whose text fades in, stays and fades out, inside the
//   screens that need their own hint line.
// Any action handed over may destroy its view; nothing of it is touched afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/life_token.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
}

namespace Rollmere {

class Elements_Roll_Mere_Simple_Popup
    : public eng::Cloneable<Elements_Roll_Mere_Simple_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;
  // The present buttons run this view's actions of their side.
  void Init();
  void SetOnLeftButtonClicked(Action action) { OnLeftButtonClicked = std::move(action); }
  void SetOnRightButtonClicked(Action action) { OnRightButtonClicked = std::move(action); }
  void HandleLeftButtonClicked();
  void HandleRightButtonClicked();

  eng::ObjPtr<eng::Button> leftButton;
  eng::ObjPtr<eng::Button> rightButton;
  Action OnLeftButtonClicked;
  Action OnRightButtonClicked;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool wired_ = false;
};

class Controller_Roll_Mere_Simple_Popup
    : public eng::Cloneable<Controller_Roll_Mere_Simple_Popup,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Simple_Popup>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  using Action = std::function<void()>;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // Each replaces the action of its kind.
  void SetOnLeftButtonClicked(Action action) { OnLeftButtonClicked = std::move(action); }
  void SetOnRightButtonClicked(Action action) { OnRightButtonClicked = std::move(action); }
  void SetOnViewWillBeShown(Action action) { OnViewWillBeShown = std::move(action); }
  void SetOnViewWasShown(Action action) { OnViewWasShown = std::move(action); }
  void SetOnViewWillBeDismissed(Action action) { OnViewWillBeDismissed = std::move(action); }
  void SetOnViewWasDismissed(Action action) { OnViewWasDismissed = std::move(action); }
  // The side's action when set, then the popup closes.
  void LeftButtonClicked();
  void RightButtonClicked();
  void Dismiss();

  void ViewWillBeShown() override { Run(OnViewWillBeShown); }
  void ViewWasShown() override { Run(OnViewWasShown); }
  void ViewWillBeDismissed() override { Run(OnViewWillBeDismissed); }
  void ViewWasDismissed() override { Run(OnViewWasDismissed); }
  // The back key answers as the left (declining) button does, and the popup closes.
  bool HandleBackButtonPressed() override {
    LeftButtonClicked();
    return true;
  }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return _onlyDimTablet; }
  bool clickingDimmerDismissesView() const override { return _clickingDimmerDismissesView; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override {
    return KVXMultiLayoutUI<Elements_Roll_Mere_Simple_Popup>::ShouldDoSafeAreaDim();
  }

  bool _clickingDimmerDismissesView = false;
  bool _onlyDimTablet = false;
  Action OnViewWillBeShown;
  Action OnViewWasShown;
  Action OnViewWillBeDismissed;
  Action OnViewWasDismissed;
  Action OnLeftButtonClicked;
  Action OnRightButtonClicked;

 private:
  static void Run(const Action& action) {
    if (const Action copy = action) copy();
  }
  void Clicked(const Action& action);
};

class Controller_Roll_Mere_Info_Popup
    : public eng::Cloneable<Controller_Roll_Mere_Info_Popup,
                            ZVM::Shell::Controller_ZVM_Paginated_Popup> {
 public:
  // Every layout's page at the index shows the text (a layout without that page is skipped).
  void SetTextOnPage(const std::string& text, int page);
};

class Banner_Roll_Mere_Modular_Hint
    : public eng::Cloneable<Banner_Roll_Mere_Modular_Hint, eng::Behaviour> {
 public:
  using Action = std::function<void()>;

  Banner_Roll_Mere_Modular_Hint() = default;
  Banner_Roll_Mere_Modular_Hint(const Banner_Roll_Mere_Modular_Hint& other);

  void ShowBannerWithText(const std::string& text, float fadeInDuration, float showTime,
                          float fadeOutDuration, Action onTweenCompleted);
  // Fades in; with a fade-out duration of 0 or more it fades out after the show time, else
  // it stays until HideBanner or CancelHintUI.
  void ShowBanner(float fadeInDuration, float showTime, float fadeOutDuration,
                  Action onTweenCompleted);
  void HideBanner(float duration, float delay, Action onTweenCompleted);
  void SetHintText(const std::string& text);
  // Both fades stop where they are, without their completions; the banner goes.
  void CancelHintUI();

  eng::ObjPtr<eng::Label> hintTextTMP;
  eng::ObjPtr<eng::Image> bgImage;
  eng::ObjPtr<eng::CanvasGroup> hintFadeTarget;
  std::shared_ptr<KVX::KVXTweenerBase> fadeInTweener;
  std::shared_ptr<KVX::KVXTweenerBase> fadeOutTweener;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  rt::LifeToken life_;
};

}  // namespace Rollmere
