// The framework's UI manager: owns the UI root canvas and the stack of displayed views (index
// 0 at the bottom, the last on top). Views are shown and dismissed with their presentation
// tweens, dimmed with the shared dimmers, hidden below a full-screen cover, handed the back
// button from the top, and re-laid out on every screen change. Abstract: the application's
// UI manager supplies the message boxes.
//
//   ui->ShowView(popup);                       // slides in with the popup's parameters
//   ui->DismissView(popup);                    // false unless it is on top
//   ui->DismissView(popup, nullptr, nullptr, true, /*ignoreViewState=*/true);
//
// Views are held by address; a view that is an engine component counts as gone once it is
// destroyed and is purged from the stack. Any view hook, completion or tween callback may
// destroy the manager or the view: the manager then stops where it is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_handedness.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/core/kvx_tuple.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Animation;
class Texture2D;
}  // namespace eng

namespace KVX {

class KVXBackgroundDimmerShared;
namespace Animations {
class KVXTesselAnimationTweener;
}

// The engine's canvas scaler with a way to re-apply its scaling at once.
class KVXCanvasScaler : public eng::Cloneable<KVXCanvasScaler, eng::CanvasScaler> {
 public:
  void ForceUpdate() { Apply(); }
};

using KVXCanvasPair = KVXTuple<eng::ObjPtr<eng::Canvas>, eng::ObjPtr<KVXCanvasScaler>>;

// An entry of the persistent views: the view's address and, for an engine component, its
// liveness, so that a view destroyed while listed reads as none and is passed over.
class KVXPersistentViewRef {
 public:
  KVXPersistentViewRef(
      KVXIPersistentUI* view);  // NOLINT: a view converts implicitly, as it is added
  // The view, or null once its component was destroyed.
  KVXIPersistentUI* Get() const { return handle_ && !handle_->alive ? nullptr : view_; }
  // The view as added (for identity only).
  KVXIPersistentUI* Unchecked() const { return view_; }
  friend bool operator==(const KVXPersistentViewRef& a, const KVXPersistentViewRef& b) {
    return a.view_ == b.view_;
  }
  friend bool operator==(const KVXPersistentViewRef& a, const KVXIPersistentUI* b) {
    return a.view_ == b;
  }

 private:
  KVXIPersistentUI* view_ = nullptr;
  std::shared_ptr<eng::object_detail::Handle> handle_;
};

struct KVXMessageBoxConfig {
  std::string headerText;
  std::string bodyText;
  std::string iconResourceName;
  std::shared_ptr<eng::Texture2D> iconTexture;
  std::string button1Text;
  eng::Color button1Color;
  std::function<void()> button1Action;
  std::string button2Text;
  eng::Color button2Color;
  std::function<void()> button2Action;
  bool canBeCanceled = true;
  std::function<void()> cancelAction;
  std::function<void()> dismissAction;
  std::function<void()> dismissCompleteAction;
  bool skipShowAnimation = false;
  bool bodyTextAutoSize = false;
  // A check box, shown with this label when it is not empty, in the given state; each change of
  // it is passed to checkBoxChangedAction.
  std::string checkBoxText;
  bool checkBoxChecked = false;
  std::function<void(bool)> checkBoxChangedAction;
};

class KVXUIManager : public KVXSingletonManagerBehaviour<KVXUIManager>, public KVXUIManagerPort {
 public:
  using Action = std::function<void()>;
  using TweenerPtr = std::shared_ptr<KVXTweenerBase>;

  static constexpr float FOUR_THREE_ASPECT_RATIO = 1.3333334f;
  static constexpr float SIXTEEN_NINE_ASPECT_RATIO = 1.7777778f;
  static constexpr float GAP_FROM_ANCHOR_FACTOR = 1.5f;
  static constexpr int STANDARD_DPI = 160;

  // Frame loop.
  void DoFirstUpdate() override;
  void DoUpdate(KVXTimeVals argTimeVals) override;
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}
  bool IsViewAnimating() override;
  // False with an empty stack or while a view animates; else the top entry's answer.
  bool OnAndroidBackButtonPressed() override;
  eng::LayoutRect* uiRoot() override { return uiRootRect.Get(); }

  // Showing and dismissing.
  virtual void ShowView(KVXIPresentableUIView* view, TweenerPtr tweener = nullptr,
                        Action onViewTweenComplete = nullptr, bool addTweenIfMissing = true,
                        bool playDefaultSound = true);
  bool DismissView(KVXIPresentableUIView* view, TweenerPtr tweener = nullptr,
                   Action onViewTweenComplete = nullptr, bool addTweenIfMissing = true,
                   bool ignoreViewState = false, bool playDefaultSound = true);
  void DismissViewImmediately(KVXIPresentableUIView* view, bool playDefaultSound = true);
  virtual void DismissAllViewsImmediately();
  void FinishCurrOutTweener();

  // Queries.
  KVXIPresentableUIView* GetTopDisplayedView();
  KVXIPresentableUIView* GetTopmostUI();
  bool IsViewDisplayed(const KVXIPresentableUIView* view);
  bool IsViewDisplayed();
  bool IsViewTypeDisplayed(const std::type_info& type);
  template <class T>
  T* GetShowingUI() {
    for (KVXIPresentableUIView* view : LiveStack()) {
      if (auto* typed = dynamic_cast<T*>(view); typed != nullptr && !IsDismissing(view))
        return typed;
    }
    return nullptr;
  }
  template <class T>
  bool IsShowingUI() {
    return GetShowingUI<T>() != nullptr;
  }
  int GetDisplayedViewIndex(const KVXIPresentableUIView* view);
  bool WillAnyViewBeShowing();
  int DisplayedViewCount() const { return static_cast<int>(displayedViews.size()); }
  virtual std::string GetCurrentDeviceAndOrientationString();

  // Visibility from the given stack index down; true when nothing covers the bottom.
  bool CheckForUIVisibility();
  virtual bool CheckForUIVisibility(int startIndex);

  // Screen changes.
  virtual void HandleUIChange();
  virtual void HandleScreenResize(int32_t width, int32_t height);
  // The player's handedness changed: the screen is laid out again, then every view of the
  // stack (bottom up) and every persistent view that mirrors itself is told.
  virtual void HandleHandednessChanged(KVXHandedness handedness);
  void CheckCurrentLayout();
  virtual void UpdateDisplayedUILayout(const std::vector<KVXIPresentableUIView*>& views,
                                       const KVXLayout& layout);

  // Multi-layout screens: a copy of the template (or the resource's tree) under the parent,
  // by default the main canvas, initialised with the current and the supported layouts.
  // None for a missing template or asset, a resource without a T at its root, or a screen
  // that its own initialisation destroyed.
  template <class T>
  T* InstantiateMultiLayoutUI(const T* templ) {
    return InstantiateMultiLayoutUI(templ, nullptr);
  }
  template <class T>
  T* InstantiateMultiLayoutUI(const T* templ, eng::Transform* parent) {
    static_assert(std::is_base_of_v<eng::Component, T> && std::is_base_of_v<KVXIMultiLayoutUI, T>,
                  "multi-layout screens are components implementing KVXIMultiLayoutUI");
    if (templ == nullptr) return nullptr;
    return InitMultiLayoutUI(eng::InstantiateComponent(templ, MultiLayoutParent(parent), false));
  }
  template <class T>
  T* InstantiateMultiLayoutUI(const KVXStringBackedAsset* asset) {
    static_assert(std::is_base_of_v<eng::Component, T> && std::is_base_of_v<KVXIMultiLayoutUI, T>,
                  "multi-layout screens are components implementing KVXIMultiLayoutUI");
    if (asset == nullptr) return nullptr;
    eng::SceneObject* root = InstantiateFromResources(*asset);
    if (root == nullptr) return nullptr;
    T* made = root->GetComponent<T>();
    if (made == nullptr) {
      DiscardWithoutScreen(root, *asset);
      return nullptr;
    }
    return InitMultiLayoutUI(made);
  }

  // Dimmer settings.
  void SetBackgroundDimmerColor(const eng::Color& color);
  void ResetBackgroundDimmerColor();
  void SetBackgroundDimmerRect(const eng::Rect& rect);
  void ResetBackgroundDimmerRect();
  // Makes the shared safe-area dimmer on a device with a safe area; false without one.
  bool CreateSafeAreaDimmer();

  // Canvas fitting and geometry (canvas units; "centred" has its origin at the canvas centre).
  virtual void UpdateUICanvasScaler();
  virtual eng::Vector2 GetCanvasSizeForOrientation(bool isPortrait);
  eng::Vector2 GetCanvasSize();
  eng::Vector2 GetCanvasScaleFactor();
  eng::Rect GetSafeAreaInUISpace();
  void UpdateFullscreenRectTransformToSafeAreaSize(eng::LayoutRect* rectTransform);
  void UpdateSafeAreaEdgeOffsets();
  void UpdateDragThreshold();
  // The threshold for a density: dpi / 240 × the default, halves to even, at least 1.
  static int DragThresholdForDpi(float dpi, int defaultThreshold);
  eng::Rect CalculateViewBounds(const eng::LayoutRect* view,
                                const eng::LayoutRect* relativeTo = nullptr);
  eng::Vector2 CalculateViewSize(const eng::LayoutRect* view,
                                 const eng::LayoutRect* relativeTo = nullptr);
  eng::Vector2 WorldToUISpace(const eng::Vector3& worldPoint, const eng::Camera* camera);
  eng::Vector2 UIToScreenSpace(const eng::Vector2& uiPoint);
  bool IsPointInRectTransform(const eng::Vector2& screenPoint,
                              const eng::LayoutRect* rectTransform);
  eng::Vector2 GetCanvasPosition(KVXAnchor anchor) {
    return GetCanvasPosition(anchor, eng::Vector2::Zero());
  }
  eng::Vector2 GetCanvasPosition(KVXAnchor anchor, const eng::Vector2& offset);
  // The live manager's canvas size, else the screen's size in pixels.
  static eng::Vector2 CanvasSizeOrScreen();

  // Tweens from presentation parameters; not started.
  TweenerPtr CreateTweener(KVXIPresentableUIView* view, const KVXPresentationParameter& parameter,
                           bool useCurrentValues,
                           KVXTweenerBase::OnTweenCompletedCallback onComplete);
  TweenerPtr CreateTweener(eng::Transform* transform, const KVXPresentationParameter& parameter,
                           bool useCurrentValues,
                           KVXTweenerBase::OnTweenCompletedCallback onComplete);
  std::shared_ptr<Animations::KVXPositionTweener> CreateUIMovementTweener(
      eng::Transform* target, KVXAnchor fromDirection, KVXAnchor toDirection, bool useCurrentPos,
      float duration, KVXTweenerBase::OnTweenCompletedCallback onComplete,
      KVXTweenerBase::TweenEasing easing, KVXTweenerBase::AnimationCurve curve);
  std::shared_ptr<Animations::KVXTesselAnimationTweener> CreateTesselAnimationTweener(
      eng::Transform* transform, const KVXPresentationParameter::Clip& clip,
      KVXTweenerBase::OnTweenCompletedCallback onComplete, KVXTweenerBase::TweenEasing easing,
      KVXTweenerBase::AnimationCurve curve);
  std::shared_ptr<Animations::KVXTesselAnimationTweener> CreateTesselAnimationTweener(
      eng::Animation* animation, const KVXPresentationParameter::Clip& clip,
      KVXTweenerBase::OnTweenCompletedCallback onComplete, KVXTweenerBase::TweenEasing easing,
      KVXTweenerBase::AnimationCurve curve);

  // Message boxes, supplied by the application's UI manager.
  virtual void ShowMessageBox(const KVXMessageBoxConfig& config) = 0;
  virtual KVXIPresentableUIView* ShowMessageBoxAndReturnIt(const KVXMessageBoxConfig& config) = 0;
  virtual void ShowInternetConnectionRequired(Action onDismiss) = 0;
  virtual void ShowAdNotAvailableMessage(Action onConfirm) = 0;
  virtual void ShowNoSkippingAdMessage(Action onConfirm) = 0;
  // The application's touch-blocking loading indicator: the id of the operation it shows, which
  // DismissLoadingIndicator takes back; 0 when the application shows none.
  virtual uint32_t ShowLoadingIndicator(Action onCancel, float visualDelay, bool allowCancel) {
    (void)onCancel, (void)visualDelay, (void)allowCancel;
    return 0;
  }
  virtual void DismissLoadingIndicator(uint32_t operationId) { (void)operationId; }

  eng::Camera* GetUiCamera() const { return uiCamera.Get(); }
  eng::LayoutRect* GetUiRoot() const { return uiRootRect.Get(); }
  const KVXCanvasPair& GetUIRootCanvas() const { return uiRootCanvas; }
  float TargetWidth() const { return _targetWidth; }
  float TargetHeight() const { return _targetHeight; }
  const KVXLayout& supportedLayouts() const { return supportedLayouts_; }
  bool needsToTriggerSizeChange() const { return needsToTriggerSizeChange_; }
  const TweenerPtr& viewTweenerIn() const { return viewTweenerIn_; }
  const std::vector<TweenerPtr>& currentViewOutTweeners() const { return currentViewOutTweeners_; }

  // Scene wiring.
  float _targetWidth = 1920.0f;
  float _targetHeight = 1080.0f;
  eng::ObjPtr<eng::Camera> uiCamera;
  eng::ObjPtr<eng::LayoutRect> uiRootRect;
  KVXCanvasPair uiRootCanvas;
  std::vector<KVXCanvasPair> secondaryCanvases;
  eng::ObjPtr<eng::EventSystem> eventSystem;
  int defaultDragThreshold = 15;
  eng::ObjPtr<KVXBackgroundDimmerShared> sharedBackgroundDimmer;
  eng::ObjPtr<KVXBackgroundDimmerShared> sharedSafeAreaDimmer;
  // Long-lived views shown and hidden with the visibility of the stack's bottom.
  std::vector<KVXPersistentViewRef> persistentViews;

  static float safeAreaLeftOffset;
  static float safeAreaRightOffset;
  static float safeAreaTopOffset;
  static float safeAreaBottomOffset;
  static KVXLayout currentLayout;

  KVXEvent<KVXLayout> onLayoutChanged;
  KVXEvent<> onViewBlocked;
  KVXEvent<> onViewUnblocked;
  KVXEvent<> OnViewDismissed;

 protected:
  void OnDestroy() override;

  // Hooks, also run by the base flow.
  virtual void HandlePushedView(KVXIPresentableUIView* view);
  virtual void HandleShownView(KVXIPresentableUIView* view);
  virtual void HandleViewPushAnimationStarted(bool playDefaultSound) { (void)playDefaultSound; }
  virtual void HandleViewThatWillBeDismissed(KVXIPresentableUIView* view);
  virtual void HandlePoppedView(KVXIPresentableUIView* view);
  virtual void HandleViewPopAnimationStarted(bool playDefaultSound) { (void)playDefaultSound; }

 private:
  // Where a new multi-layout screen goes: the parent's object, else the main canvas's (or the
  // UI root's) object.
  eng::SceneObject* MultiLayoutParent(eng::Transform* parent) const;
  // The tree of the resource's object template, made under the main canvas; none (logged) when
  // the resource holds no template.
  eng::SceneObject* InstantiateFromResources(const KVXStringBackedAsset& asset);
  static void DiscardWithoutScreen(eng::SceneObject* root, const KVXStringBackedAsset& asset);
  template <class T>
  T* InitMultiLayoutUI(T* made) {
    if (made == nullptr) return nullptr;
    const eng::ObjPtr<eng::Component> alive(made);
    // Copies: the screen's initialisation may destroy this manager.
    const KVXLayout current = currentLayout;
    const KVXLayout supported = supportedLayouts_;
    made->Init(current, supported);
    return alive ? made : nullptr;
  }

  // A stack entry: the view's address, and for an engine component its liveness.
  struct ViewRef {
    KVXIPresentableUIView* view = nullptr;
    std::shared_ptr<eng::object_detail::Handle> handle;
    KVXIPresentableUIView* Get() const { return handle && !handle->alive ? nullptr : view; }
  };
  static ViewRef RefOf(KVXIPresentableUIView* view);
  static bool Contains(const std::vector<ViewRef>& list, const KVXIPresentableUIView* view);
  static void Erase(std::vector<ViewRef>& list, const KVXIPresentableUIView* view);
  bool IsDismissing(const KVXIPresentableUIView* view) const {
    return Contains(dismissingViews, view);
  }
  std::vector<KVXIPresentableUIView*> LiveStack() const;
  // Ends the first running tween that animates the view's target; true when one was found.
  bool RemoveTweenForView(KVXIPresentableUIView* view, bool tweenValueToEnd);
  void DimForView(KVXIPresentableUIView* view);
  void ClearDimForView(KVXIPresentableUIView* view);
  bool WillAnyViewStayShown() const;
  void HandleScreenSizeChanged(int32_t width, int32_t height) { HandleScreenResize(width, height); }
  static bool StartTween(const TweenerPtr& tweener);

  std::vector<ViewRef> displayedViews;
  std::vector<ViewRef> dismissingViews;
  KVXLayout supportedLayouts_;
  TweenerPtr viewTweenerIn_;
  std::vector<TweenerPtr> currentViewOutTweeners_;
  bool needsToTriggerSizeChange_ = false;
  bool subscribedToScreen = false;
  bool firstUpdateDone = false;
};

}  // namespace KVX
