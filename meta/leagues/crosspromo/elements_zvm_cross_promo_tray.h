// One layout of the more-games tray: a strip of promotion buttons that slides between a closed
// and an open local position (quad-out) while its canvas group fades, and that may be turned
// round while it moves. The scrolling variant shows at most as many buttons as there are
// promotions ranked before the installed ones (five at least), moves its content once on its
// first openings to show there is more, lights a page marker as the player scrolls, and reports
// each button's impression once per opening when it comes into view.
//
// The ready and closed callbacks, the buttons' readiness and the tweens' completions may
// destroy the element (with the tray holding it): the element checks that it is still there
// after each call-out.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "meta/leagues/crosspromo/button_zvm_cross_promo.h"

namespace eng {
class HorizontalLayoutGroup;
class Image;
class LayoutRect;
class ScrollView;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
class KVXTimerBase;
}  // namespace KVX

namespace ZVM::CrossPromo::UI {

class Elements_ZVM_Cross_Promo_Tray
    : public eng::Cloneable<Elements_ZVM_Cross_Promo_Tray, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;

  std::vector<eng::ObjPtr<Button_ZVM_Cross_Promo>> crossPromoButtons;
  eng::Vector2 closedPosition;
  eng::Vector2 openedPosition;
  eng::ObjPtr<eng::LayoutRect> trayRootContainer;
  eng::ObjPtr<eng::SceneObject> trayContentContainer;
  eng::ObjPtr<eng::LayoutRect> trayContentRect;
  eng::ObjPtr<eng::HorizontalLayoutGroup> trayButtonsLayoutGroup;
  bool opened = true;
  bool tweening = false;
  bool trayClosing = false;
  bool trayIsForResultsScreen = false;
  bool hasSentAnalyticsEvent = false;
  Callback onTrayReady;
  Callback onTrayClosed;

  Elements_ZVM_Cross_Promo_Tray() = default;
  // A copy is closed-to-be (open until its Init), with no tween running and no callbacks.
  Elements_ZVM_Cross_Promo_Tray(const Elements_ZVM_Cross_Promo_Tray& other);

  // Keeps the callbacks, closes at once, listens to every button's readiness and initialises
  // it, then lays the buttons out and hides the content.
  virtual void Init(Callback readyCallback, Callback closedCallback);
  // Every button is ready (a tray without buttons is).
  virtual bool IsCrossPromoTrayReady();
  virtual void TriggerImpressionOnVisibleButtons();
  virtual void OnTrayClose() {}
  virtual void OnTrayOpen() { hasSentAnalyticsEvent = false; }
  virtual void OnTrayWillOpen() {}

  // Opens a closed tray, closes an open one; a moving tray turns round from where it stands.
  void ToggleCrossPromoTray(float duration);
  // Closes in 0.25 s unless closed or closing already.
  void ForceCrossPromoTrayClosed();
  bool IsTrayOpen() const { return opened || tweening; }
  bool IsTrayClosed() const { return opened == tweening; }
  bool IsTrayInteractable() const { return opened && !tweening; }
  bool IsScreenPointOnTray(const eng::Vector2& screenPoint) const;
  float GetHeightOfTray() const;
  eng::Vector2 GetOpenedPosition() const { return openedPosition; }
  // An open or moving tray jumps there at once.
  void SetTrayOpenPosition(const eng::Vector2& position);
  eng::LayoutRect* GetBlockingUIRectTransform() const;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // Ends the running tweens where they stand, without their completions.
  void StopTrayTweens();
  // The buttons whose impressions and visibility the tray tracks.
  virtual const std::vector<eng::ObjPtr<Button_ZVM_Cross_Promo>>& ImpressionButtons() const {
    return crossPromoButtons;
  }

 private:
  void HandleButtonReady(Button_ZVM_Cross_Promo* button);
  void HandleTrayTweenComplete();

  std::shared_ptr<KVX::KVXTweenerBase> trayTweener_;
  std::shared_ptr<KVX::KVXTweenerBase> fadeTweener_;
  std::vector<
      std::pair<eng::ObjPtr<Button_ZVM_Cross_Promo>, rt::Delegate<void(Button_ZVM_Cross_Promo*)>>>
      readyListeners_;
};

class Element_ZVM_Cross_Promo_Tray_Scrolling
    : public eng::Cloneable<Element_ZVM_Cross_Promo_Tray_Scrolling, Elements_ZVM_Cross_Promo_Tray> {
 public:
  static constexpr float COUNTDOWN_TIMER_DURATION = 0.2f;
  static constexpr int32_t MIN_SHOWN_BUTTONS = 5;
  static constexpr float AUTO_SCROLL_SECONDS = 1.0f;

  eng::ObjPtr<eng::SceneObject> pipParent;
  eng::Color pipOnColor = eng::Color::White();
  eng::Color pipOffColor = eng::Color(1.0f, 1.0f, 1.0f, 0.4f);
  std::vector<eng::ObjPtr<eng::Image>> allPips;
  std::vector<eng::ObjPtr<eng::Image>> pips;
  std::vector<eng::ObjPtr<Button_ZVM_Cross_Promo>> activeCrossPromoButtons;
  std::vector<eng::ObjPtr<Button_ZVM_Cross_Promo>> seenCrossPromoButtons;
  eng::ObjPtr<eng::ScrollView> scrollView;
  eng::ObjPtr<eng::LayoutRect> scrollingContent;
  bool hasAutoScrolled = false;
  bool hasSetUpPips = false;

  Element_ZVM_Cross_Promo_Tray_Scrolling() = default;
  // A copy has picked no buttons, set up no markers and listens to nothing.
  Element_ZVM_Cross_Promo_Tray_Scrolling(const Element_ZVM_Cross_Promo_Tray_Scrolling& other);

  void Init(Callback readyCallback, Callback closedCallback) override;
  // At least one button is ready.
  bool IsCrossPromoTrayReady() override;
  void TriggerImpressionOnVisibleButtons() override;
  void OnTrayWillOpen() override;
  void OnTrayOpen() override;
  void OnTrayClose() override;

  // Chooses how many page markers the active buttons need and shows those.
  void SetupPips();
  void SetActivePip(int index);
  virtual void OnScroll(const eng::Vector2& normalisedPosition);
  // How many buttons fit in the tray's width.
  int ButtonsInView() const;
  bool IsFrameRateBlocked() const { return frameRateBlocked_; }

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  const std::vector<eng::ObjPtr<Button_ZVM_Cross_Promo>>& ImpressionButtons() const override {
    return activeCrossPromoButtons;
  }
  // Holds the app's frame rate up until 0.2 s after the last call.
  void HoldFrameRateWhileScrolling();
  // With markers in use, lights the one whose page the position falls in.
  void LightPipForPosition(float x);
  // The primary pointer is held on the tray.
  bool IsPointerHeldOnTray() const;

 private:
  void HandleAutoScrollComplete() { hasAutoScrolled = true; }
  void EndAutoScroll();
  void HandleCountdownDone(KVX::KVXTimerBase*);
  void ReleaseFrameRateBlocker();
  bool FrameRateBlocker() { return true; }

  std::shared_ptr<KVX::KVXTweenerBase> autoscrollTweener_;
  std::shared_ptr<KVX::KVXTimerBase> frameRateLimiterTimer_;
  rt::Delegate<bool()> frameRateBlocker_;
  rt::Delegate<void(eng::Vector2)> scrollListener_;
  bool frameRateBlocked_ = false;
};

}  // namespace ZVM::CrossPromo::UI
