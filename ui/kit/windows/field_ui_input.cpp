/*
 * Gives one interface to the different input fields that a component can be. Each call looks the
 * component up again and casts it, so nothing is cached and a swapped component is picked up.
 * Getters fall back to a neutral value and setters do nothing when no field is found. Where a
 * wrapper class has its own version of an operation, it is tried before the general field.
 */
#include "ui/kit/windows/field_ui_input.h"

#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/e_tmp_input_field_p_2.h"

namespace Corvel::UI {

namespace {

using FieldKind = eng::InputField::Kind;
using Corvel::UI::Component::E_Advanced_Input_Field_P_2;
using Corvel::UI::Component::E_TMP_Input_Field_P_2;

eng::InputField* FieldOfKind(eng::Component* component, FieldKind kind) {
  // The cast gives null for a null component as well as for one that is not an input field.
  auto* field = dynamic_cast<eng::InputField*>(component);
  return field && field->kind() == kind ? field : nullptr;
}

}  // namespace

eng::InputField* Field_UI_Input::GetComponentAsInputField() const {
  return FieldOfKind(GetComponent(), FieldKind::Engine);
}
eng::InputField* Field_UI_Input::GetComponentAsTMP() const {
  return FieldOfKind(GetComponent(), FieldKind::Text);
}
eng::InputField* Field_UI_Input::GetComponentAsAIF() const {
  return FieldOfKind(GetComponent(), FieldKind::Advanced);
}

std::string Field_UI_Input::GetText() const {
  auto* field = dynamic_cast<eng::InputField*>(GetComponent());
  return field ? field->text() : std::string();
}

void Field_UI_Input::SetText(const std::string& str) {
  if (auto* field = dynamic_cast<eng::InputField*>(GetComponent())) field->SetText(str);
}

bool Field_UI_Input::GetInteractable() const {
  auto* field = dynamic_cast<eng::InputField*>(GetComponent());
  return field && field->Interactable();
}

void Field_UI_Input::SetInteractable(bool enable) {
  // Tested first so that the wrapper's own SetInteractable runs; a component that is also an
  // InputField would otherwise be taken by the general branch.
  if (auto* advanced = dynamic_cast<E_Advanced_Input_Field_P_2*>(GetComponent())) {
    advanced->SetInteractable(enable);
  } else if (auto* field = dynamic_cast<eng::InputField*>(GetComponent())) {
    field->SetInteractable(enable);
  }
}

eng::Color Field_UI_Input::GetColor() const {
  auto* field = dynamic_cast<eng::InputField*>(GetComponent());
  // White stands in when there is no field, so callers cannot tell it from a field that is really
  // white.
  return field ? field->textColor() : eng::Color::White();
}

void Field_UI_Input::SetColor(const eng::Color& color) {
  if (auto* field = dynamic_cast<eng::InputField*>(GetComponent())) field->SetTextColor(color);
}

int Field_UI_Input::GetCharacterLimit() const {
  auto* field = dynamic_cast<eng::InputField*>(GetComponent());
  return field ? field->characterLimit() : 0;
}

void Field_UI_Input::SetCharacterLimit(int count) {
  eng::Component* component = GetComponent();
  // Both wrappers take the limit through SetLimitCount, so they must come before the general
  // field, whose branch would bypass it.
  if (auto* text = dynamic_cast<E_TMP_Input_Field_P_2*>(component)) {
    text->SetLimitCount(count);
  } else if (auto* advanced = dynamic_cast<E_Advanced_Input_Field_P_2*>(component)) {
    advanced->SetLimitCount(count);
  } else if (auto* field = dynamic_cast<eng::InputField*>(component)) {
    field->SetCharacterLimit(count);
  }
}

std::string Field_UI_Input::GetProcessedText() const {
  auto* field = dynamic_cast<eng::InputField*>(GetComponent());
  if (!field) return "";
  // Only the advanced kind has a separate processed label; the others return their text as it is.
  if (field->kind() != FieldKind::Advanced) return field->text();
  eng::Label* processed = field->ProcessedTextComponent();
  // An advanced field without that label gives an empty string, not its raw text.
  return processed ? processed->Text() : std::string();
}

void Field_UI_Input::Activate() {
  auto* field = dynamic_cast<eng::InputField*>(GetComponent());
  if (!field) return;
  // Selection is needed only for an advanced field that is not yet focused; other kinds go
  // straight to Activate.
  if (field->kind() == FieldKind::Advanced && !field->isFocused()) {
    // Selecting may destroy the field, so the handle is checked before it is used again.
    const eng::ObjPtr<eng::InputField> alive(field);
    if (auto* advanced = dynamic_cast<E_Advanced_Input_Field_P_2*>(field)) {
      advanced->ManualSelect();
    } else {
      field->ManualSelect();
    }
    if (!alive) return;
  }
  // A field already being edited only asks for the keyboard.
  field->Activate(true);
}

void Field_UI_Input::Deactivate() {
  auto* field = dynamic_cast<eng::InputField*>(GetComponent());
  if (!field) return;
  // Here the advanced field is deselected whether or not it is focused, and before it is
  // deactivated; the handle guards against its destruction in between.
  if (field->kind() == FieldKind::Advanced) {
    const eng::ObjPtr<eng::InputField> alive(field);
    field->ManualDeselect();
    if (!alive) return;
  }
  field->Deactivate(true);
}

// Only the two wrapper classes have tooltips to release; for any other component, or none, nothing
// happens.
void Field_UI_Input::ReleaseTooltips() {
  eng::Component* component = GetComponent();
  if (auto* text = dynamic_cast<E_TMP_Input_Field_P_2*>(component)) {
    text->ReleaseWarningTooltip();
  } else if (auto* advanced = dynamic_cast<E_Advanced_Input_Field_P_2*>(component)) {
    advanced->ReleaseTooltips();
  }
}

}  // namespace Corvel::UI
