// Puts the localised texts on an input field's action bar each time it is enabled, so a
// language change shows on the next opening.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/input_field_action_bar.h"

namespace Corvel::UI::Component {

class E_Action_Bar_Localizer_P_2
    : public eng::Cloneable<E_Action_Bar_Localizer_P_2, eng::Behaviour> {
 protected:
  void OnCreate() override { _actionBar = GetComponent<eng::InputFieldActionBar>(); }
  void OnEnable() override;
  void RemapReferences(const eng::ObjectRemap&) override {
    _actionBar = GetComponent<eng::InputFieldActionBar>();
  }

 private:
  eng::ObjPtr<eng::InputFieldActionBar> _actionBar;
};

}  // namespace Corvel::UI::Component
