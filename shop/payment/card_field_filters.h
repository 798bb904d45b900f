// What the card entry's fields show of what the player typed. A card number and its security
// code are secrets: no screen (nor a picture of one in a log) shows them whole. The number is
// shown in groups of four with every character but the last four starred, the security code
// fully starred; the fields keep the typed text itself for the deposit.
#pragma once

#include <string>

#include "engine/ui/input_field.h"

namespace Corvel::Shop {

// "4111111111111111" shows as "**** **** **** 1111"; "41111" as "*111 1".
class CardNumberDisplay final : public eng::IInputDecorationFilter {
 public:
  std::u16string ProcessText(const std::u16string& text, int caret) override;
  int DetermineProcessedCaret(const std::u16string& text, int caret,
                              const std::u16string& displayed) override;
  int DetermineCaret(const std::u16string& text, const std::u16string& displayed,
                     int displayedCaret) override;
};

// One '*' for each character.
class SecurityCodeDisplay final : public eng::IInputDecorationFilter {
 public:
  std::u16string ProcessText(const std::u16string& text, int caret) override;
  int DetermineProcessedCaret(const std::u16string& text, int caret,
                              const std::u16string& displayed) override;
  int DetermineCaret(const std::u16string& text, const std::u16string& displayed,
                     int displayedCaret) override;
};

}  // namespace Corvel::Shop
