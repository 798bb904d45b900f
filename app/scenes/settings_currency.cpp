/*
 * Holds the currency and advertising mediation settings as process-wide instances and defines the
 * JSON form of a currency region. Both instances live in function-local holders that a static
 * reset empties. The currency settings are loaded from the built-in asset on first request and
 * fall back to defaults, while the mediation settings are only ever default-made here.
 */
#include "app/scenes/settings_currency.h"

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/runtime/static_reset.h"

namespace rt {

// A region as the currency settings list it.
template <>
struct JsonTraits<Corvel::UIKit::Info_Currency> {
  static Json Write(const Corvel::UIKit::Info_Currency& value, const JsonWriteOptions&) {
    Json out = Json::NewObject();
    out.AsObject().Set("CultureInfoName", Json(value.CultureInfoName));
    out.AsObject().Set("ExchangeRate", Json(value.ExchangeRate));
    out.AsObject().Set("MonetarySymbol", Json(value.MonetarySymbol));
    out.AsObject().Set("CurrencyAbbreviation", Json(value.CurrencyAbbreviation));
    return out;
  }
  // Reading merges into the value: keys that are absent keep what was there, and JSON that is not
  // an object changes nothing. For example, {"ExchangeRate": 2} replaces the rate and leaves both
  // names and the symbol alone.
  static void Read(const Json& json, Corvel::UIKit::Info_Currency& value, JsonReadContext& context) {
    if (!json.IsObject()) return;
    if (const Json* found = json.Find("CultureInfoName")) JsonRead(*found, value.CultureInfoName, context);
    if (const Json* found = json.Find("ExchangeRate")) JsonRead(*found, value.ExchangeRate, context);
    if (const Json* found = json.Find("MonetarySymbol")) JsonRead(*found, value.MonetarySymbol, context);
    if (const Json* found = json.Find("CurrencyAbbreviation")) JsonRead(*found, value.CurrencyAbbreviation, context);
  }
};

}  // namespace rt

namespace Corvel::App {

// This stays below the traits above, because a template specialization has to be declared before
// the first code that would use it.
RT_JSON_DEFINE(Settings_Currency)

namespace settings_currency_detail {

std::shared_ptr<Settings_Currency>& HeldCurrency() {
  static std::shared_ptr<Settings_Currency> held;
  // A static local is initialised once, so the reset is registered on first use and not again at
  // later calls. After a reset the holder is empty and the next request fills it anew.
  static const bool registered = rt::StaticReset::Register([] { HeldCurrency().reset(); });
  (void)registered;
  return held;
}

std::shared_ptr<Settings_AdvertisingMediation>& HeldMediation() {
  static std::shared_ptr<Settings_AdvertisingMediation> held;
  static const bool registered = rt::StaticReset::Register([] { HeldMediation().reset(); });
  (void)registered;
  return held;
}

std::string ResourcePath() {
  std::string path;
  path.reserve(64);
  path.append(Settings_Currency::SettingsPath).append(Settings_Currency::SettingsAssetName);
  return path;
}

}  // namespace settings_currency_detail

using settings_currency_detail::HeldCurrency;
using settings_currency_detail::HeldMediation;

std::shared_ptr<Settings_Currency> Settings_Currency::NullableInstance() {
  // A failed load leaves the holder empty and is not remembered, so each later call tries the
  // asset again until something fills the holder.
  if (!HeldCurrency()) HeldCurrency() = eng::AssetRegistry::LoadBuiltIn<Settings_Currency>(settings_currency_detail::ResourcePath());
  return HeldCurrency();
}

std::shared_ptr<Settings_Currency> Settings_Currency::Instance() {
  // Once the defaults are stored here, NullableInstance returns them as well and no longer tries
  // to load the asset, until a static reset empties the holder.
  if (!NullableInstance()) HeldCurrency() = std::make_shared<Settings_Currency>();
  return HeldCurrency();
}

// Registration and loading build the path with the same function, so the two cannot drift apart.
void Settings_Currency::Register() { eng::RegisterSettingsAsset<Settings_Currency>(settings_currency_detail::ResourcePath()); }

std::shared_ptr<Settings_AdvertisingMediation> Settings_AdvertisingMediation::Instance() {
  if (!HeldMediation()) HeldMediation() = std::make_shared<Settings_AdvertisingMediation>();
  return HeldMediation();
}

// Does not create anything: the result is null until Instance has been called, and null again
// after a static reset.
std::shared_ptr<Settings_AdvertisingMediation> Settings_AdvertisingMediation::NullableInstance() {
  return HeldMediation();
}

}  // namespace Corvel::App
