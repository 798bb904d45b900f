/*
 * Restricts and formats what is typed into input fields, in two ways. The filters take a whole
 * edited text and strip it, while the validators judge one typed character, returning 0 to refuse
 * it, and may rewrite the text and move the caret. The USD filter also shows a formatted text
 * beside the stored one and converts caret positions between the two.
 */
#include "cash/withdraw/input_field_filters.h"

#include <algorithm>
#include <memory>

#include "engine/runtime/utf16.h"
#include "framework/core/base/debug_log.h"

namespace Corvel {

namespace {

bool IsAsciiDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsUnicodeDigit(char16_t c) {
  return !rt::u16::IsSurrogate(c) && rt::u16::IsDigit(c);
}

// The digits of text with `separator` after each digit count listed in `after`.
std::u16string Grouped(const std::u16string& text, std::initializer_list<std::size_t> after,
                       char16_t separator) {
  std::u16string out;
  std::size_t digits = 0;
  for (char16_t c : text) {
    if (!IsAsciiDigit(c)) continue;
    out.push_back(c);
    ++digits;
    // Counts digits, not positions, and old separators were dropped above, so regrouping is
    // repeatable. A separator follows its digit at once: 1234 with a group end at 4 becomes 1234-
    // even before a fifth digit.
    if (std::find(after.begin(), after.end(), digits) != after.end()) out.push_back(separator);
  }
  return out;
}

}  // namespace

eng::InputEditState Filter_UI_Input_Field_Base::ProcessTextEditUpdate(
    const eng::InputEditState& next, const eng::InputEditState& previous) {
  // Pure caret or selection changes pass through untouched.
  if (next.text == previous.text) return next;
  eng::InputEditState state = next;
  // Invalid characters go before the limit is applied, so they do not use up room. A limit of zero
  // or less means no limit.
  std::erase_if(state.text, [this](char16_t c) { return !IsValid(c); });
  const int limit = Limit();
  if (limit > 0 && static_cast<int>(state.text.size()) > limit)
    state.text.resize(static_cast<std::size_t>(limit));
  const int size = static_cast<int>(state.text.size());
  // The text may have become shorter, so both selection ends are pulled back inside it.
  state.selectionStart = std::min(state.selectionStart, size);
  state.selectionEnd = std::min(state.selectionEnd, size);
  return state;
}

bool Filter_UI_Input_Field_Digit::IsValid(char16_t c) const {
  return IsAsciiDigit(c);
}

bool Filter_UI_Input_Field_Email::IsValid(char16_t c) const {
  return IsAsciiDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-' ||
         c == u'.' || c == u'@' || c == u'_';
}

std::u16string Filter_UI_Input_Field_USD::ProcessText(const std::u16string& text, int caret) {
  (void)caret;
  _stringBuilder.clear();
  for (char16_t c : text) {
    if (IsUnicodeDigit(c)) _stringBuilder.push_back(c);
  }
  // The sign is added only when there are digits, so an empty field stays empty. Input 1a2 is
  // shown as $12.
  if (!_stringBuilder.empty()) _stringBuilder.insert(_stringBuilder.begin(), u'$');
  return _stringBuilder;
}

int Filter_UI_Input_Field_USD::DetermineProcessedCaret(const std::u16string& text, int caret,
                                                       const std::u16string& displayed) {
  (void)text;
  if (caret == 0 || displayed.empty()) return 0;
  int passed = 0;
  for (std::size_t i = 0; i < displayed.size(); ++i) {
    if (!IsUnicodeDigit(displayed[i])) continue;
    // Stops at the digit that follows the caret, skipping the sign: for $12, caret 1 gives index
    // 2, and caret 2 falls through to the end, 3.
    if (passed == caret) return static_cast<int>(i);
    ++passed;
  }
  return static_cast<int>(displayed.size());
}

int Filter_UI_Input_Field_USD::DetermineCaret(const std::u16string& text,
                                              const std::u16string& displayed, int displayedCaret) {
  if (displayedCaret <= 0 || displayed.empty()) return 0;
  // The end maps to the end of the stored text, even if that text holds characters which are not
  // displayed.
  if (displayedCaret >= static_cast<int>(displayed.size())) return static_cast<int>(text.size());
  int digits = 0;
  for (int i = 0; i < displayedCaret; ++i) {
    if (IsUnicodeDigit(displayed[static_cast<std::size_t>(i)])) ++digits;
  }
  return digits;
}

std::vector<int> Validator_UI_Input_Field_Base::GetNumbers(const std::u16string& text) {
  std::vector<int> numbers;
  for (char16_t c : text) {
    if (IsAsciiDigit(c)) numbers.push_back(c - u'0');
  }
  return numbers;
}

eng::InputField::CharacterValidator Validator_UI_Input_Field_Base::Bind() {
  // The function captures this, so the validator must outlive the field that uses it.
  return [this](std::u16string& text, int& pos, char16_t ch) { return Validate(text, pos, ch); };
}

char16_t Validator_UI_Input_Field_Digit::Validate(std::u16string& text, int& pos, char16_t ch) {
  if (!IsAsciiDigit(ch)) return 0;
  if (_characterLimit != 0 && static_cast<int>(text.size()) >= _characterLimit) return 0;
  ++pos;
  return ch;
}

char16_t Validator_UI_Input_Field_Card_Number::Validate(std::u16string& text, int& pos,
                                                        char16_t ch) {
  // A full number is 16 digits and 3 dashes, 19 characters, so 18 is the longest text that still
  // takes a digit.
  if (!IsAsciiDigit(ch) || text.size() > 18) return 0;
  text = Grouped(text, {4, 8, 12}, u'-');
  ++pos;
  // Dashes sit at indexes 4, 9 and 14, and the caret steps over them.
  if (pos == 4 || pos == 9 || pos == 14) ++pos;
  return ch;
}

char16_t Validator_UI_Input_Field_Exp_Date::Validate(std::u16string& text, int& pos, char16_t ch) {
  if (!IsAsciiDigit(ch) || text.size() > 4) return 0;
  text = Grouped(text, {2}, u'/');
  ++pos;
  // A third digit typed after 12 moves the caret from 2 to 3 and on to 4, past the inserted slash.
  if (pos == 3) pos = 4;
  return ch;
}

char16_t Validator_UI_Input_Field_USD::Validate(std::u16string& text, int& pos, char16_t ch) {
  // Only the amount field traces its keystrokes: an amount is no card number, date or personal
  // number, which the other validators never log.
  DebugLog::LogFormat("Text = {0}; pos = {1}; chr = {2}", rt::u16::ToUtf8(text), pos,
                      rt::u16::ToUtf8(ch));
  if (!IsAsciiDigit(ch)) return 0;
  // With no group ends listed, Grouped just extracts the digits and its separator goes unused.
  text = u"$" + Grouped(text, {}, u'$');
  ++pos;
  // The first digit moves the caret past both the sign and itself.
  if (pos == 1) pos = 2;
  return ch;
}

}  // namespace Corvel
