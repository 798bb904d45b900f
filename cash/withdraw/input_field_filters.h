// Character rules of the cash forms' input fields. The filters serve the advanced field: a
// processing filter rewrites each edit, the amount decoration rewrites only what is shown. The
// validators serve the plain field: each typed character is checked with the text and caret,
// which a validator may rewrite; it answers the character to append or 0 to drop it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"

namespace Corvel {

// Keeps the characters IsValid accepts in every edit; both selection ends are lowered to the
// new length.
class Filter_UI_Input_Field_Base : public eng::IInputProcessingFilter {
 public:
  eng::InputEditState ProcessTextEditUpdate(const eng::InputEditState& next,
                                            const eng::InputEditState& previous) override;
  virtual bool IsValid(char16_t c) const = 0;

 protected:
  // The most characters kept; 0: any number.
  virtual int Limit() const { return 0; }
};

// Digits, at most CharacterLimit of them.
class Filter_UI_Input_Field_Digit : public Filter_UI_Input_Field_Base {
 public:
  explicit Filter_UI_Input_Field_Digit(int characterLimit = 0) : _characterLimit(characterLimit) {}
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int value) { _characterLimit = value; }
  bool IsValid(char16_t c) const override;

 protected:
  int Limit() const override { return _characterLimit; }

 private:
  int _characterLimit = 0;
};

// Digits, the letters A to Z and a to z, "-", ".", "@" and "_".
class Filter_UI_Input_Field_Email : public Filter_UI_Input_Field_Base {
 public:
  bool IsValid(char16_t c) const override;
};

// Shows the decimal digits of the text after "$" (nothing when there are none).
class Filter_UI_Input_Field_USD : public eng::IInputDecorationFilter {
 public:
  std::u16string ProcessText(const std::u16string& text, int caret) override;
  int DetermineProcessedCaret(const std::u16string& text, int caret,
                              const std::u16string& displayed) override;
  int DetermineCaret(const std::u16string& text, const std::u16string& displayed,
                     int displayedCaret) override;

 private:
  std::u16string _stringBuilder;
};

// The plain field's validators; Bind gives the field's hook for one of them.
class Validator_UI_Input_Field_Base {
 public:
  virtual ~Validator_UI_Input_Field_Base() = default;
  virtual char16_t Validate(std::u16string& text, int& pos, char16_t ch) = 0;
  // The value of each digit of the text, in order.
  static std::vector<int> GetNumbers(const std::u16string& text);
  eng::InputField::CharacterValidator Bind();
};

// Digits, at most CharacterLimit characters (0: any number).
class Validator_UI_Input_Field_Digit : public Validator_UI_Input_Field_Base {
 public:
  explicit Validator_UI_Input_Field_Digit(int characterLimit = 0)
      : _characterLimit(characterLimit) {}
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int value) { _characterLimit = value; }
  char16_t Validate(std::u16string& text, int& pos, char16_t ch) override;

 private:
  int _characterLimit = 0;
};

// A card number in groups of four: 1234-5678-9012-3456.
class Validator_UI_Input_Field_Card_Number : public Validator_UI_Input_Field_Base {
 public:
  char16_t Validate(std::u16string& text, int& pos, char16_t ch) override;
};

// An expiry date: 12/34 (the format only, not the month's range).
class Validator_UI_Input_Field_Exp_Date : public Validator_UI_Input_Field_Base {
 public:
  char16_t Validate(std::u16string& text, int& pos, char16_t ch) override;
};

// A whole dollar amount: $250.
class Validator_UI_Input_Field_USD : public Validator_UI_Input_Field_Base {
 public:
  char16_t Validate(std::u16string& text, int& pos, char16_t ch) override;
};

}  // namespace Corvel
