// What platform windows hold instead of a text component: a record pointing at the text the
// template put there, with one set of operations for reading, writing and localising it.
// Two kinds are served: the engine's text component (on a canvas) and its world text mesh;
// any other component, or none, is "no text": reads give "", writes do nothing.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/format.h"

namespace eng {
class Label;
class TextMesh;
}  // namespace eng

namespace Corvel::UI {

class UIText {
 public:
  UIText() = default;
  explicit UIText(eng::Component* textComponent) : _textComponent(textComponent) {}

  // The component the template set (of any kind).
  eng::Component* GetComponent() const { return _textComponent.Get(); }
  void SetComponent(eng::Component* textComponent) { _textComponent = textComponent; }

  std::string text() const { return GetText(); }
  std::string GetText() const;
  void SetText(std::string str);

  // Activates or deactivates the text's object (nothing for no text).
  void SetActive(bool active);
  // Empties the text at once when isCleanBeforeSet, then writes str one frame later, from a
  // routine of the text's own object (an object deactivated meanwhile gets no second write).
  // A world text mesh is left alone.
  void SetTextDelayed(std::string str, bool isCleanBeforeSet);

  // Shows the key's text ("" for an empty key, "@" + key without a text); a Meta_Localize on
  // the text's object keeps the key and shows it again after a language change. Without a
  // component a warning is logged.
  void SetLocalizeKey(const std::string& localizeKey);
  // Shows the key's text formatted with args; a Meta_Localize on the object forgets its key,
  // so a language change leaves the formatted text alone.
  void SetLocalizeKey(const std::string& localizeKey, std::span<const rt::FormatArg> args);
  template <class... Args>
  void SetLocalizeKeyFormat(const std::string& localizeKey, const Args&... args) {
    const std::array<rt::FormatArg, sizeof...(Args)> list = {rt::MakeFormatArg(args)...};
    SetLocalizeKey(localizeKey, std::span<const rt::FormatArg>(list.data(), list.size()));
  }

  // Makes a Meta_Localize on the text's object forget its key (the text stays as it is), so
  // a text written next is not replaced by a language change.
  void ClearLocalizeKey() { SetMetaKey(""); }

  // For the components holding a UIText: points the copy at the copied text.
  void Remap(const eng::ObjectRemap& remap) { remap.Remap(_textComponent); }

 private:
  eng::Label* Label() const;
  eng::TextMesh* Mesh() const;
  void SetMetaKey(const std::string& localizeKey);

  eng::ObjPtr<eng::Component> _textComponent;
};

}  // namespace Corvel::UI
