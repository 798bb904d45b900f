/*
 * Keeps one shared instance of each of two settings types in function-local statics, which a
 * static reset empties. The currency settings load on demand from the path that Register also
 * uses; the mediation settings are only ever created empty. Register belongs before the first
 * Instance call, because an empty fallback, once held, stops further loading until a reset.
 */
#include "appcore/scenes/settings_currency.h"

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::App {

RT_JSON_DEFINE(Settings_Currency)

namespace settings_currency_detail {

std::shared_ptr<Settings_Currency>& HeldCurrency() {
  static std::shared_ptr<Settings_Currency> held;
  // Registered once, on the first call. The callback calls this function again, so it must run
  // later and not inside Register, while this static is still being initialised.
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

// A failed load is not remembered: while nothing is held, each call tries again.
std::shared_ptr<Settings_Currency> Settings_Currency::NullableInstance() {
  if (!HeldCurrency())
    HeldCurrency() = eng::AssetRegistry::LoadBuiltIn<Settings_Currency>(
        settings_currency_detail::ResourcePath());
  return HeldCurrency();
}

// The fallback goes into the shared holder, so NullableInstance returns it from then on instead of
// null.
std::shared_ptr<Settings_Currency> Settings_Currency::Instance() {
  if (!NullableInstance()) HeldCurrency() = std::make_shared<Settings_Currency>();
  return HeldCurrency();
}

void Settings_Currency::Register() {
  eng::RegisterSettingsAsset<Settings_Currency>(settings_currency_detail::ResourcePath());
}

std::shared_ptr<Settings_AdvertisingMediation> Settings_AdvertisingMediation::Instance() {
  if (!HeldMediation()) HeldMediation() = std::make_shared<Settings_AdvertisingMediation>();
  return HeldMediation();
}

std::shared_ptr<Settings_AdvertisingMediation> Settings_AdvertisingMediation::NullableInstance() {
  return HeldMediation();
}

}  // namespace Corvel::App
