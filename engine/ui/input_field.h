// A single-line text input field. Typed text arrives through ITextReceiver (the soft keyboard,
// a test driver): each character passes the field's validation, then the character limit;
// characters that fail are dropped as they are typed. A custom validator, when set, takes the
// place of the content type's own check. The text shows in the field's label. Setting the
// text from code may skip the change event; typing raises it when the text changed.
// Listeners may destroy the field: nothing of it is touched after an event is raised.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text_receiver.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Label;

class InputField : public Cloneable<InputField, Selectable>, public ITextReceiver {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 2, Alphanumeric = 5 };
  // The character to insert at charIndex of text, or 0 to drop it.
  using Validator = std::function<char16_t(const std::u16string& text, int charIndex, char16_t addedChar)>;

  InputField() = default;

  const std::string& text() const { return text_; }
  // Limited and shown; raises the change event when the text changed.
  void SetText(const std::string& value) { Set(value, true); }
  void SetTextWithoutNotify(const std::string& value) { Set(value, false); }

  // 0: no limit. Counted in UTF-16 units; applies to text typed and set from now on.
  int characterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit) { character_limit_ = limit < 0 ? 0 : limit; }
  ContentType contentType() const { return content_type_; }
  void SetContentType(ContentType type) { content_type_ = type; }
  void SetValidator(Validator validator) { validator_ = std::move(validator); }

  Label* TextComponent() const { return text_component_.Get(); }
  void SetTextComponent(Label* label);

  UIEvent<const std::string&>& OnValueChanged() { return on_value_changed_; }
  UIEvent<const std::string&>& OnEndEdit() { return on_end_edit_; }

  // The whole new text, typed character by character into an empty field.
  void ReceiveText(const std::string& typed) override;
  void SubmitText() override;

  // The content type's own check of one character.
  static bool IsAcceptedByContentType(ContentType type, char16_t c, int charIndex);

 protected:
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  void Set(const std::string& value, bool notify);
  void Show();

  std::string text_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  Validator validator_;
  ObjPtr<Label> text_component_;
  UIEvent<const std::string&> on_value_changed_;
  UIEvent<const std::string&> on_end_edit_;
};

}  // namespace eng
