/*
 * Turns a run time in minutes and a percent rate into popup text; the run time is first reduced to
 * a key and a whole number, which are then localized together.
 */
#include "cash/events/personal_cashback_texts.h"

#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Cash {

Cashback_Duration_Text CashbackRunTime(int32_t runTimeMinutes) {
  const int64_t minutes = runTimeMinutes;
  // Both divisions round down: 2880 minutes give 2 days, 2879 give 1, 1439 give 23 hours and 59
  // give 0.
  const int64_t days = minutes / (24 * 60);
  if (days >= 2) return {"lobby_banner_timer_days_text_cashback", days};
  if (days >= 1) return {"lobby_banner_timer_day_text_cashback", days};
  return {"personal_Cashback_popup_desc_hours", minutes / 60};
}

std::string CashbackRunTimeText(int32_t runTimeMinutes) {
  const Cashback_Duration_Text text = CashbackRunTime(runTimeMinutes);
  return Util::FoundationPorts::GetStringFormat(text.key, text.value);
}

std::string CashbackRateText(const rt::Decimal& ratePercent, const rt::Culture& culture) {
  return rt::Format(culture, "{0:0.#}%", ratePercent);
}

std::string CashbackRateText(const rt::Decimal& ratePercent) {
  return CashbackRateText(ratePercent, rt::Culture::Current());
}

}  // namespace Corvel::Cash
