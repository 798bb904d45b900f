/*
 * Turns the text of the card number and security code fields into the masked text shown, and
 * converts caret positions between the two. ProcessText makes the shown text,
 * DetermineProcessedCaret maps a caret into it and DetermineCaret maps one back, so all three must
 * agree on where spaces are added. Nothing is kept between calls.
 */
#include "shop/payment/card_field_filters.h"

#include <algorithm>

namespace Corvel::Shop {

namespace card_field_filters {

// The characters shown in clear at the end of a card number.
constexpr int kClearTail = 4;
constexpr int kGroup = 4;

}  // namespace card_field_filters

namespace cff = card_field_filters;

// "12345" is shown as "*234 5": groups count from the start, the clear tail from the end. Four
// characters or fewer are not masked at all.
std::u16string CardNumberDisplay::ProcessText(const std::u16string& text, int /*caret*/) {
  const int size = static_cast<int>(text.size());
  std::u16string shown;
  for (int i = 0; i < size; ++i) {
    if (i > 0 && i % cff::kGroup == 0) shown.push_back(u' ');
    shown.push_back(i < size - cff::kClearTail ? u'*' : text[static_cast<std::size_t>(i)]);
  }
  return shown;
}

// Caret 4 stays at 4, before the space, while caret 5 becomes 5 + 4 / 4 = 6.
int CardNumberDisplay::DetermineProcessedCaret(const std::u16string& /*text*/, int caret,
                                               const std::u16string& displayed) {
  if (caret <= 0) return 0;
  // After the caret-th character, past the spaces between the groups before it.
  return std::min(caret + (caret - 1) / cff::kGroup, static_cast<int>(displayed.size()));
}

// Counts the characters before the caret without the spaces, so shown positions 4 and 5 both give
// 4.
int CardNumberDisplay::DetermineCaret(const std::u16string& text, const std::u16string& displayed,
                                      int displayedCaret) {
  const int end = std::clamp(displayedCaret, 0, static_cast<int>(displayed.size()));
  const int characters = static_cast<int>(std::count_if(displayed.begin(), displayed.begin() + end,
                                                        [](char16_t c) { return c != u' '; }));
  return std::min(characters, static_cast<int>(text.size()));
}

std::u16string SecurityCodeDisplay::ProcessText(const std::u16string& text, int /*caret*/) {
  return std::u16string(text.size(), u'*');
}

// The mask is as long as the text, so positions match and need only clamping.
int SecurityCodeDisplay::DetermineProcessedCaret(const std::u16string& /*text*/, int caret,
                                                 const std::u16string& displayed) {
  return std::clamp(caret, 0, static_cast<int>(displayed.size()));
}

int SecurityCodeDisplay::DetermineCaret(const std::u16string& text,
                                        const std::u16string& /*displayed*/, int displayedCaret) {
  return std::clamp(displayedCaret, 0, static_cast<int>(text.size()));
}

}  // namespace Corvel::Shop
