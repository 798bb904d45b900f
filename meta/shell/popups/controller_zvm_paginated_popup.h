// A modal popup that shows one of several pages at a time: a header, previous and next
// buttons, a page counter ("ZVM_PAGE_COUNT" with the page number and count), page dots, a
// close button and horizontal swipes; pages cross-fade (0.35 s). It is the base of the help
// popups and of the in-game settings, continue and replay popups (one page each).
//
// Page turns are ignored while the incoming page still fades in, and a drag turns at most one
// page. The close button, back and a dimmer tap call the close callbacks (the popup does not
// dismiss itself) and only while the popup can be dismissed (no close button, or one that is
// interactable). A dismissed popup destroys its own view.
//
// The first-time help popup adds a background that fades in and out, can keep the popup open
// until the last page has been shown once, and then flashes the button to press 4 s after
// each page change.
//
// Callbacks (close, page turns) may destroy the popup: nothing of it is touched after.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_button.h"

namespace eng {
class CanvasGroup;
class Image;
class Label;
class Transform;
}  // namespace eng

namespace KVX {
class KVXImageFlasher;
class KVXRawImageResourceLoader;
class KVXTimerBase;
}  // namespace KVX

namespace ZVM::Shell {

class Page_ZVM_Paginated_Popup : public eng::Cloneable<Page_ZVM_Paginated_Popup> {
 public:
  eng::CanvasGroup* group() const { return _group.Get(); }
  std::string pageText() const;
  void SetPageText(const std::string& text);
  KVX::KVXTMPButton* pageButton() const { return _pageButton.Get(); }
  std::string pageButtonLabelText() const;
  void SetPageButtonLabelText(const std::string& text);

  eng::ObjPtr<eng::CanvasGroup> _group;
  eng::ObjPtr<eng::Label> _pageText;
  eng::ObjPtr<eng::Image> pageImage;
  eng::ObjPtr<KVX::KVXTMPButton> _pageButton;
  eng::ObjPtr<KVX::KVXRawImageResourceLoader> pageRawImageLoader;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Elements_ZVM_Paginated_Popup
    : public eng::Cloneable<Elements_ZVM_Paginated_Popup, KVX::KVXMultiLayoutElementBase>,
      public eng::IDragHandler,
      public eng::IEndDragHandler {
 public:
  using Action = std::function<void()>;
  using Tweener = std::shared_ptr<KVX::KVXTweenerBase>;
  static constexpr float PAGE_ANIMATION_DURATION = 0.35f;

  // A swipe: more across than down and at least pageTurnDragThreshold × (dpi ÷ 160) long.
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;
  virtual void Init(Action onClose, Action onNext, Action onPrevious);
  virtual void SetPages(const std::vector<eng::ObjPtr<Page_ZVM_Paginated_Popup>>& argPages);
  virtual void ShowNextPage();
  virtual void ShowPreviousPage();
  // Jumps there without a fade; an index out of range does nothing.
  virtual void ShowPage(int index);
  virtual void UpdateNavigation();

  void SetHeaderText(const std::string& text);
  KVX::KVXTMPButton* GetCloseButton() const { return closeButton.Get(); }
  const std::vector<eng::ObjPtr<Page_ZVM_Paginated_Popup>>& GetPages() const { return pages; }
  Page_ZVM_Paginated_Popup* GetDisplayedPage() const;
  void SetPrevButtonActive(bool active);
  void SetNextButtonActive(bool active);
  void SetCloseButtonInteractable(bool interactable);
  eng::CanvasGroup* GetRootGroup() const { return rootGroup.Get(); }
  int GetCurrentPageIndex() const { return currentPageIndex; }
  // The incoming page is fading in.
  bool IsAnimatingNextPage() const;
  void SetOnNextButtonPressed(Action action) { onNextAction = std::move(action); }
  void SetOnPreviousButtonPressed(Action action) { onPreviousAction = std::move(action); }

  eng::ObjPtr<eng::CanvasGroup> rootGroup;
  eng::ObjPtr<eng::Label> header;
  eng::ObjPtr<KVX::KVXTMPButton> closeButton, prevButton, nextButton;
  eng::ObjPtr<eng::Label> pageCount;
  eng::ObjPtr<eng::Image> pageDotPrefab;
  eng::Color pageDotActiveColor = eng::Color::White();
  eng::Color pageDotInactiveColor = eng::Color::White();
  eng::ObjPtr<eng::Transform> pageDotGroup;
  float pageTurnDragThreshold = 10.0f;
  bool pageTurnedViaDrag = false;
  std::vector<eng::ObjPtr<eng::Image>> pageDots;
  std::vector<eng::ObjPtr<Page_ZVM_Paginated_Popup>> pages;
  int currentPageIndex = 0;
  Tweener outTweener, inTweener;
  Action onNextAction, onPreviousAction;

 protected:
  void SwapPages(Page_ZVM_Paginated_Popup* outgoing, Page_ZVM_Paginated_Popup* incoming);
  void StopFades();
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Action onCloseAction_;
};

class Controller_ZVM_Paginated_Popup
    : public eng::Cloneable<Controller_ZVM_Paginated_Popup,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Paginated_Popup>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView,
      public KVX::KVXIPopup {
 public:
  using Action = std::function<void()>;
  static constexpr float PAGINATED_CONTROLLER_FADE_TIME = 0.55f;
  static constexpr float PAGINATED_CONTROLLER_PAGE_FADE_TIME = 0.35f;

  // The base initialisation, then every layout's with this controller's handlers.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  virtual void OnCloseButtonPressed();
  virtual void OnNextButtonPressed();
  virtual void OnPreviousButtonPressed();
  virtual void SetCloseButtonInteractable(bool interactable);

  void SetHeader(const std::string& text);
  // Adds a close callback (several may be registered).
  void SetOnCloseButtonPressed(Action action);
  void SetOnPreviousButtonPressed(Action action) { onPrevButtonPressed = std::move(action); }
  void SetOnNextButtonPressed(Action action) { onNextButtonPressed = std::move(action); }
  void ShowPage(int index);
  bool CanBeDismissed();
  int GetCurrentPageIndex();
  int GetPageCount();
  eng::CanvasGroup* GetCanvasGroupRoot() const { return rootGroup.Get(); }

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override;
  void ViewDismissedByClickingDimmer() override { OnCloseButtonPressed(); }
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  std::vector<Action> onCloseButtonPressed;
  Action onPrevButtonPressed, onNextButtonPressed;
  eng::ObjPtr<eng::CanvasGroup> rootGroup;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void TurnPage(bool next);
};

class Elements_ZVMFTUE_Help
    : public eng::Cloneable<Elements_ZVMFTUE_Help, Elements_ZVM_Paginated_Popup> {
 public:
  static constexpr float FLASH_COUNTDOWN_DURATION = 4.0f;

  // The base update; the last page shown once opens the close button for good; the flash
  // countdown restarts.
  void UpdateNavigation() override;
  void StartButtonFlashTimer();
  void DoButtonFlash();
  void StopFlashing();
  void CleanUpTimer();
  void OnViewDismissed() {
    StopFlashing();
    CleanUpTimer();
  }

  bool keepOpenUntilEnd = false;
  bool reachedFinalPage = false;
  std::shared_ptr<KVX::KVXTimerBase> flashCountdownTimer;
  eng::ObjPtr<KVX::KVXImageFlasher> nextButtonFlasher, closeButtonFlasher;

 protected:
  void OnDestroy() override { CleanUpTimer(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVMFTUE_Help
    : public eng::Cloneable<Controller_ZVMFTUE_Help, Controller_ZVM_Paginated_Popup> {
 public:
  static constexpr eng::Color BACKGROUND_START_COLOR{0.0f, 0.0f, 0.0f, 0.0f};

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // Only stored; it takes effect at the next navigation update.
  void SetKeepOpenUntilEnd(bool keepOpen);
  void TweenBackground(const eng::Color& from, const eng::Color& to);
  void CleanupBackgroundTweener();

  void ViewWillBeShown() override { TweenBackground(BACKGROUND_START_COLOR, backgroundEndColor); }
  void ViewWasShown() override { CleanupBackgroundTweener(); }
  void ViewWillBeDismissed() override {
    TweenBackground(backgroundEndColor, BACKGROUND_START_COLOR);
  }
  void ViewWasDismissed() override;

  eng::Color backgroundEndColor;
  eng::ObjPtr<eng::Image> backgroundImage;
  std::shared_ptr<KVX::KVXTweenerBase> backgroundTweener;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Shell
