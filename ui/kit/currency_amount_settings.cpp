/*
 * Keeps the settings pointer in one function-local static that Get and Set both reach through
 * Slot. The first call of either also registers a reset callback that empties the pointer, so Get
 * can return null again later.
 */
#include "ui/kit/currency_amount_settings.h"

#include <utility>

#include "engine/runtime/static_reset.h"
#include "ui/kit/settings_currency_amount.h"

namespace Corvel::UIKit {

namespace currency_amount_settings {

std::shared_ptr<Settings_Currency_Amount>& Slot() {
  static std::shared_ptr<Settings_Currency_Amount> settings;
  static const bool registered = rt::StaticReset::Register([] { settings.reset(); });
  (void)registered;
  return settings;
}

}  // namespace currency_amount_settings

std::shared_ptr<Settings_Currency_Amount> CurrencyAmountSettings::Get() {
  return currency_amount_settings::Slot();
}

void CurrencyAmountSettings::Set(std::shared_ptr<Settings_Currency_Amount> settings) {
  currency_amount_settings::Slot() = std::move(settings);
}

}  // namespace Corvel::UIKit
