// The personal cashback popups' texts: how long an offer runs once taken part in (whole days
// from two days on, one day, else whole hours, each under its own key) and the highest rate
// with at most one decimal.
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/decimal.h"

namespace rt {
class Culture;
}  // namespace rt

namespace Corvel::Cash {

// A localization key and the whole number it takes.
struct Cashback_Duration_Text {
  std::string key;
  int64_t value = 0;
};

Cashback_Duration_Text CashbackRunTime(int32_t runTimeMinutes);
// The localized text of CashbackRunTime.
std::string CashbackRunTimeText(int32_t runTimeMinutes);
// "{0:0.#}%" with the rate: 12.5 reads "12.5%", 12.0 reads "12%".
std::string CashbackRateText(const rt::Decimal& ratePercent, const rt::Culture& culture);
std::string CashbackRateText(const rt::Decimal& ratePercent);

}  // namespace Corvel::Cash
