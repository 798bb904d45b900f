#include "meta/leagues/events/controller_zvm_events_playfield_button.h"

#include "engine/core/scene_object.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"

namespace ZVM::Events::UI {

void Elements_ZVM_Events_Playfield_Button::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(buttonRoot);
  remap.Remap(heightReference);
  remap.Remap(playfieldButton);
}

float Controller_ZVM_Events_Playfield_Button::GetHeightAboveToolbar() {
  Elements_ZVM_Events_Playfield_Button* shown = currentlyDisplayedElement();
  eng::LayoutRect* reference = shown != nullptr ? shown->heightReference.Get() : nullptr;
  if (reference == nullptr) return 0.0f;
  return reference->GetRect().height * reference->LocalScale().y;
}

void Controller_ZVM_Events_Playfield_Button::OnToolbarToggled(bool argToolbarShowing) {
  lastToolbarShowing_ = argToolbarShowing;
}

void Controller_ZVM_Events_Playfield_Button::SetButtonInteractable(bool argInteractable) {
  ForEachLayout([argInteractable](Elements_ZVM_Events_Playfield_Button* element) {
    if (KVX::KVXLongPressButton* button = element->playfieldButton.Get()) button->SetInteractable(argInteractable);
  });
}

void Controller_ZVM_Events_Playfield_Button::SetButtonVisible(bool argIsVisible) {
  const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> self(this);
  bool visible = argIsVisible;
  if (visible) {
    Manager_ZVM_Events_Hub* hub = Manager_ZVM_Events_Hub::instance().Get();
    visible = hub != nullptr && hub->ShouldShowPlayfieldButton();
    if (!self) return;
  }
  // Activating a root runs its enable hooks, which may take this button away; ForEachLayout
  // stops then.
  ForEachLayout([visible](Elements_ZVM_Events_Playfield_Button* element) {
    if (eng::LayoutRect* root = element->buttonRoot.Get()) root->GetSceneObject()->SetActive(visible);
  });
}

}  // namespace ZVM::Events::UI
