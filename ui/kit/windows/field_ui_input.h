// What platform forms hold instead of an input field: a record pointing at the entry box the
// template put there, with one set of operations whatever its kind (the engine's field, the
// text package's, the advanced package's). The platform's extended fields are recognised
// where they add something: their own character limit and their tool tips. Any other
// component, or none, is "no field": reads give "", false, white and 0; writes do nothing.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {
class InputField;
}

namespace Corvel::UI {

class Field_UI_Input {
 public:
  Field_UI_Input() = default;
  explicit Field_UI_Input(eng::Component* textComponent) : _textComponent(textComponent) {}

  eng::Component* GetComponent() const { return _textComponent.Get(); }
  void SetComponent(eng::Component* component) { _textComponent = component; }
  // The component as each kind of field, or null when it is of another kind.
  eng::InputField* GetComponentAsInputField() const;
  eng::InputField* GetComponentAsTMP() const;
  eng::InputField* GetComponentAsAIF() const;

  std::string text() const { return GetText(); }
  std::string GetText() const;
  void SetText(const std::string& str);
  bool interactable() const { return GetInteractable(); }
  bool GetInteractable() const;
  void SetInteractable(bool enable);
  eng::Color color() const { return GetColor(); }
  eng::Color GetColor() const;
  // The advanced kind colours its processed text too.
  void SetColor(const eng::Color& color);
  int characterLimit() const { return GetCharacterLimit(); }
  int GetCharacterLimit() const;
  // The extended fields take it through their own limit.
  void SetCharacterLimit(int count);
  // The text as displayed: the advanced kind's processed text, the text for the others.
  std::string processedText() const { return GetProcessedText(); }
  std::string GetProcessedText() const;
  // Starts editing (the advanced kind only when it is not selected already).
  void Activate();
  void Deactivate();
  // Closes the extended fields' tool tips; the field may be destroyed meanwhile.
  void ReleaseTooltips();

  void Remap(const eng::ObjectRemap& remap) { remap.Remap(_textComponent); }

 private:
  eng::ObjPtr<eng::Component> _textComponent;
};

}  // namespace Corvel::UI
