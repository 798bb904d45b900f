/*
 * Picks one region record from the settings by the current culture, caches it, and bases every
 * exchanged amount and the currency symbol on it. The pick also records the culture's name, which
 * the icon search needs, so ConfirmTheRegion must run before that name is read. The port class at
 * the end holds no state and forwards to the singleton.
 */
#include "ui/kit/manager_currency.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/utf16.h"
#include "engine/ui/image.h"

namespace Corvel::UIKit {

void Manager_Currency::SetCurrencySettings(std::vector<Info_Currency> settings) {
  settings_ = std::move(settings);
  // The next ConfirmTheRegion picks again from the new list. References it returned earlier point
  // into this cached record and must not be used after this call.
  region_.reset();
}

const Info_Currency& Manager_Currency::ConfirmTheRegion() {
  // A culture change after the first pick goes unnoticed until new settings are set.
  if (region_) return *region_;
  cultureInfoName_ = rt::Culture::Current().Name();
  eng::Log::Write(eng::LogLevel::Info, "当前地区简写：" + cultureInfoName_);
  if (settings_.empty()) {
    eng::Log::Write(eng::LogLevel::Error,
                    "[Manager_Currency] The currency settings list no region; the built-in en-us "
                    "region is used.");
    region_ = Info_Currency{"en-us", 1.0f, "$", "USD"};
    return *region_;
  }
  // The first record is the default and is replaced only by a match; the list cannot be empty
  // here.
  Info_Currency region = settings_.front();
  // Both sides are lowered, so a culture "en-US" matches a record "en-us".
  const std::string current = rt::u16::ToLowerInvariant(cultureInfoName_);
  for (const Info_Currency& info : settings_) {
    if (rt::u16::ToLowerInvariant(info.CultureInfoName) == current) {
      region = info;
      break;
    }
  }
  region_ = std::move(region);
  return *region_;
}

void Manager_Currency::DebugSetRegion(const std::string& cultureInfoName) {
  eng::StoredSettings& store = eng::StoredSettings::Shared();
  store.SetString(LocalSaveRegionalKey, cultureInfoName);
  try {
    store.Save();
  } catch (const std::exception& e) {
    eng::Log::Write(eng::LogLevel::Error,
                    std::string("[Manager_Currency] DebugSetRegion could not save: ") + e.what());
  }
}

float Manager_Currency::ExchangeRateConversion(float value) {
  // The product is formed in single precision and only then made decimal for the rounding. Rate
  // 1.5 and value 2.25 give 3.375, then 337.5, floored to 337, so 3.37. Floor goes downwards for
  // negative amounts as well: -3.375 becomes -3.38.
  const rt::Decimal product(ConfirmTheRegion().ExchangeRate * value);
  return rt::Decimal::ToSingle(rt::Decimal::Floor(product * 100) / 100);
}

rt::Decimal Manager_Currency::ExchangeRateConversion(const rt::Decimal& value) {
  // The rate is made decimal before multiplying, so the amount itself never passes through a
  // float.
  const rt::Decimal rate(ConfirmTheRegion().ExchangeRate);
  return rt::Decimal::Floor(rate * value * 100) / 100;
}

const std::vector<std::pair<std::string, std::string>>& Manager_Currency::RegionSuffixes() {
  static const std::vector<std::pair<std::string, std::string>> suffixes = {
      {"en-us", "us"}, {"en-gb", "gb"}, {"en-ie", "ie"}, {"es-es", "es"}, {"es-mx", "mx"},
      {"pt-pt", "pt"}, {"pt-br", "br"}, {"fr-fr", "fr"}, {"de-de", "de"}, {"de-ch", "ch"},
      {"it-it", "it"}, {"nl-nl", "nl"}, {"sv-se", "se"}, {"ja-jp", "jp"}, {"ko-kr", "kr"},
      {"zh-cn", "cn"}, {"zh-tw", "tw"}, {"da-dk", "dk"}, {"fi-fi", "fi"}};
  return suffixes;
}

std::string Manager_Currency::RegionSuffix(const std::string& cultureName) {
  const std::string lower = rt::u16::ToLowerInvariant(cultureName);
  for (const auto& [culture, suffix] : RegionSuffixes()) {
    if (lower == culture) return suffix;
  }
  return "";
}

void Manager_Currency::ChangeImageIcon(eng::Image* imageIcon, const std::string& imageName) {
  if (!imageIcon) return;
  ConfirmTheRegion();  // the device culture's suffix, so a culture outside the list has none
  // "price_" with culture "ko-KR" searches for "price_kr"; without a suffix the search is for
  // "price_" alone, which the first icon containing it satisfies.
  const std::string icon = imageName + RegionSuffix(cultureInfoName_);
  for (const auto& sprite : languageIcons_) {
    // This is a substring test, so the order of the icon list matters: "price_us_big" placed
    // before "price_us" would win.
    if (sprite && sprite->Name().find(icon) != std::string::npos) {
      imageIcon->SetSprite(sprite);
      return;
    }
  }
  // Clearing the sprite keeps an icon set earlier from staying on the image.
  imageIcon->SetSprite(nullptr);
}

std::string CurrencyExchangePort::MonetarySymbol() {
  return Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol;
}

rt::Decimal CurrencyExchangePort::ExchangeRateConversion(const rt::Decimal& value) {
  return Manager_Currency::Instance().ExchangeRateConversion(value);
}

}  // namespace Corvel::UIKit
