// The events playfield button: a small button above the toolbar advertising one timed event
// and opening the events hub. A multi-layout view with one elements view per layout; the
// events hub manager decides whether it may show. In this first version the button has its
// root, its press and the height it adds above the toolbar; the event icon, countdown and
// badge come with the button itself.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "meta/leagues/events/zvm_i_event_instance.h"

namespace ZVM::Events::UI {

class Elements_ZVM_Events_Playfield_Button
    : public eng::Cloneable<Elements_ZVM_Events_Playfield_Button, KVX::KVXMultiLayoutElementBase> {
 public:
  // The button with its icon; active exactly while the button is visible.
  eng::ObjPtr<eng::LayoutRect> buttonRoot;
  // Its height times its vertical scale is what the button adds above the toolbar.
  eng::ObjPtr<eng::LayoutRect> heightReference;
  eng::ObjPtr<KVX::KVXLongPressButton> playfieldButton;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Events_Playfield_Button
    : public eng::Cloneable<Controller_ZVM_Events_Playfield_Button,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Playfield_Button>> {
 public:
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override { (void)argTimeVals; }

  void SetEvent(ZVMIEventInstancePtr argEvent) { eventToShow = std::move(argEvent); }
  const ZVMIEventInstancePtr& GetDisplayedEvent() const { return eventToShow; }

  // The displayed layout's height reference times its vertical scale; 0 without one.
  float GetHeightAboveToolbar();
  // The toolbar slid in (true) or out; the button follows it with its layout.
  void OnToolbarToggled(bool argToolbarShowing);
  bool lastToolbarShowing() const { return lastToolbarShowing_; }
  // Every layout's button.
  void SetButtonInteractable(bool argInteractable);
  // Every layout's root is active when argIsVisible is set and the events hub allows it.
  void SetButtonVisible(bool argIsVisible);

  ZVMIEventInstancePtr eventToShow;

 private:
  bool lastToolbarShowing_ = true;
};

}  // namespace ZVM::Events::UI
