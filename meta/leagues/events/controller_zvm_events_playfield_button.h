// The events playfield button: a small button above the toolbar showing one timed event's
// icon, countdown and count badge; pressing it opens the events hub. A multi-layout view with
// one elements view per layout. The events hub manager decides which event it shows, whether
// it may be visible and where its group sits; the shell tells it when the toolbar slides and
// asks how much height it adds above the toolbar. What the button needs of the shell (toolbar
// top, handedness, badge template, background canvas, cross-promotion tray) comes through
// Port_ZVM_Events_Shell.
//
// A toolbar toggle tweens each layout's group to its new height over 0.25 s; a toggle during
// a running tween ends that tween where it is and goes on from there.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/events/widget_zvm_event_icon.h"
#include "meta/leagues/events/zvm_i_event_instance.h"

namespace ZVM::Events::UI {

class Elements_ZVM_Events_Playfield_Button
    : public eng::Cloneable<Elements_ZVM_Events_Playfield_Button, KVX::KVXMultiLayoutElementBase> {
 public:
  static constexpr float TOGGLE_ANIMATION_DURATION = 0.25f;

  // Remembers the left container's position, places the button and hides the year label.
  void Init();
  // Group position from the hub, the hub's container hooks, then the root into the container
  // the hub's side answer chooses, at (0, 0).
  void UpdateLayout();
  void SetTimerText(const std::string& argText);
  void SetButtonInteractable(bool argInteractable);
  bool IsButtonVisible() const;
  void SetButtonVisible(bool argVisible);
  // Below 1 removes the badges under the root; otherwise the root's badge (attached from the
  // shell's template when it has none) shows the number.
  void SetBadgeNumber(int32_t argNumberToShow);
  void OnToolbarToggled(bool argIsToolbarShowing);
  void SetOnEventButtonPressedCallback(std::function<void()> argCallback);
  void SetIcon(const ZVMIEventInstancePtr& argEvent);
  void SetGroupContainerAnchoredPosition(const eng::Vector2& argPosition);
  eng::LayoutRect* GetGroupContainerRectTransform() const { return groupContainer.Get(); }
  eng::LayoutRect* GetLeftButtonContainerRectTransform() const { return leftButtonContainer.Get(); }
  eng::LayoutRect* GetRightButtonContainerRectTransform() const {
    return rightButtonContainer.Get();
  }
  eng::LayoutRect* GetBadgeWidgetRectTransform() const;
  // 0 when the hub says this layout does not match the toolbar height or allows overlap;
  // otherwise the height reference's height times its vertical scale.
  float GetHeightAboveToolbar();
  // Not matched: the shell's toolbar top; matched: the toolbar's top for this layout less the
  // bottom safe-area offset.
  float GetTargetHeightWithToolbar(bool argIsToolbarShowing);
  void AnimateToolbarToggled(bool argIsToolbarShowing);
  // A pooled tween of the group's anchored position, not started; a curve replaces the easing.
  std::shared_ptr<KVX::KVXTweenerBase> GetPlayfieldButtonAnchoredPositionAnimation(
      const eng::Vector2& argStart, const eng::Vector2& argEnd, float argDuration, float argDelay,
      KVX::KVXTweenerBase::TweenEasing argEasing,
      KVX::KVXTweenerBase::AnimationCurve argCurve = nullptr);

  eng::LayoutRect* currentButtonContainer() const { return currentButtonContainer_.Get(); }

  // The button with its icon and badge; active exactly while the button is visible.
  eng::ObjPtr<eng::LayoutRect> buttonRoot;
  eng::ObjPtr<eng::LayoutRect> groupContainer;
  // Its height times its vertical scale is what the button adds above the toolbar.
  eng::ObjPtr<eng::LayoutRect> heightReference;
  eng::ObjPtr<eng::LayoutRect> leftButtonContainer;
  eng::ObjPtr<eng::LayoutRect> rightButtonContainer;
  eng::ObjPtr<Widget_ZVM_Event_Icon> iconWidget;
  eng::ObjPtr<KVX::KVXLongPressButton> playfieldButton;
  std::shared_ptr<KVX::KVXTweenerBase> toggleAnimation;
  eng::Vector2 cachedPlayfieldAnchorPosition;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<eng::LayoutRect> currentButtonContainer_;
};

class Controller_ZVM_Events_Playfield_Button
    : public eng::Cloneable<Controller_ZVM_Events_Playfield_Button,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Playfield_Button>> {
 public:
  Controller_ZVM_Events_Playfield_Button() = default;
  Controller_ZVM_Events_Playfield_Button(const Controller_ZVM_Events_Playfield_Button& other);
  ~Controller_ZVM_Events_Playfield_Button() override;

  // The framework's set-up, each layout's Init, the hub's event, the tray's toggles, the
  // visibility check and the move under the shell's background canvas (scale kept).
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // The framework's update, then the timer text.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;

  void SetEventButtonPressedCallback(std::function<void()> argCallback);
  // Icon and badge of the event on every layout, then the visibility check and the timer.
  void SetEvent(ZVMIEventInstancePtr argEvent);
  const ZVMIEventInstancePtr& GetDisplayedEvent() const { return eventToShow; }
  // Nothing without an event.
  void RefreshBadge();

  // The displayed layout's height reference times its vertical scale, as its layout allows.
  float GetHeightAboveToolbar();
  // The toolbar slid in (true) or out; every layout tweens its group.
  void OnToolbarToggled(bool argToolbarShowing);
  bool lastToolbarShowing() const { return lastToolbarShowing_; }
  // Every layout's button.
  void SetButtonInteractable(bool argInteractable);
  // Every layout's root is active when argIsVisible is set and the events hub allows it.
  void SetButtonVisible(bool argIsVisible);
  bool IsButtonVisibleForCurrentLayout() const;
  void SetButtonContainerAnchoredPositionForCurrentLayout(const eng::Vector2& argPosition);
  void UpdateLayout();
  void HandleHandednessChanged(bool argUpdatedHandedness);
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void SetUIBackgroundCanvasParent(eng::Transform* argParent);
  // The timer text of the shown event on every layout; the container hides when the text is
  // the out-of-time text.
  void UpdateTimerText();

  ZVMIEventInstancePtr eventToShow;

 private:
  void HandleCrossPromoTrayToggled(bool argIsOpen);
  bool lastToolbarShowing_ = true;
  Port_ZVM_Events_Shell::TrayToggled trayListener_;
  Port_ZVM_Events_Shell* trayPort_ = nullptr;
};

}  // namespace ZVM::Events::UI
