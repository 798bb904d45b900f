#include "engine/ui/input_field.h"

#include "engine/runtime/utf16.h"
#include "engine/text/label.h"

namespace eng {

bool InputField::IsAcceptedByContentType(ContentType type, char16_t c, int charIndex) {
  const bool digit = c >= u'0' && c <= u'9';
  switch (type) {
    case ContentType::Standard:
      return true;
    case ContentType::IntegerNumber:
      return digit || (c == u'-' && charIndex == 0);
    case ContentType::Alphanumeric:
      return digit || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  }
  return false;
}

void InputField::SetTextComponent(Label* label) {
  text_component_ = label;
  Show();
}

void InputField::ReceiveText(const std::string& typed) {
  if (!IsInteractable()) return;
  const std::u16string input = rt::u16::ToUtf16(typed);
  std::u16string kept;
  for (char16_t c : input) {
    if (character_limit_ > 0 && static_cast<int>(kept.size()) >= character_limit_) break;
    const int index = static_cast<int>(kept.size());
    char16_t accepted = 0;
    if (validator_) {
      accepted = validator_(kept, index, c);
    } else if (IsAcceptedByContentType(content_type_, c, index)) {
      accepted = c;
    }
    if (accepted != 0) kept.push_back(accepted);
  }
  const std::string value = rt::u16::ToUtf8(kept);
  if (value == text_) return;
  text_ = value;
  Show();
  on_value_changed_.Invoke(value);
}

void InputField::SubmitText() {
  const std::string value = text_;
  on_end_edit_.Invoke(value);
}

void InputField::Set(const std::string& value, bool notify) {
  std::u16string units = rt::u16::ToUtf16(value);
  if (character_limit_ > 0 && static_cast<int>(units.size()) > character_limit_) units.resize(character_limit_);
  const std::string limited = rt::u16::ToUtf8(units);
  if (limited == text_) return;
  text_ = limited;
  Show();
  if (notify) on_value_changed_.Invoke(limited);
}

void InputField::Show() {
  if (Label* label = text_component_.Get()) label->SetText(text_);
}

void InputField::RemapReferences(const ObjectRemap& remap) {
  Selectable::RemapReferences(remap);
  remap.Remap(text_component_);
}

}  // namespace eng
