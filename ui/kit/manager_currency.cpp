#include "ui/kit/manager_currency.h"

#include "engine/graphics/sprite.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/utf16.h"
#include "engine/ui/image.h"

namespace Corvel::UIKit {

void Manager_Currency::SetCurrencySettings(std::vector<Info_Currency> settings) {
  settings_ = std::move(settings);
  region_.reset();
}

const Info_Currency& Manager_Currency::ConfirmTheRegion() {
  if (region_) return *region_;
  if (settings_.empty()) throw rt::InvalidOperationException("No currency settings are loaded.");
  Info_Currency region = settings_.front();
  const std::string current = rt::u16::ToLowerInvariant(rt::Culture::Current().Name());
  for (const Info_Currency& info : settings_) {
    if (rt::u16::ToLowerInvariant(info.CultureInfoName) == current) {
      region = info;
      break;
    }
  }
  region_ = std::move(region);
  return *region_;
}

float Manager_Currency::ExchangeRateConversion(float value) {
  const rt::Decimal product(ConfirmTheRegion().ExchangeRate * value);
  return rt::Decimal::ToSingle(rt::Decimal::Floor(product * 100) / 100);
}

rt::Decimal Manager_Currency::ExchangeRateConversion(const rt::Decimal& value) {
  const rt::Decimal rate(ConfirmTheRegion().ExchangeRate);
  return rt::Decimal::Floor(rate * value * 100) / 100;
}

std::string Manager_Currency::RegionSuffix(const std::string& cultureName) {
  static const std::pair<const char*, const char*> kSuffixes[] = {
      {"en-us", "us"}, {"en-gb", "gb"}, {"en-ie", "ie"}, {"es-es", "es"}, {"es-mx", "mx"}, {"pt-pt", "pt"},
      {"pt-br", "br"}, {"fr-fr", "fr"}, {"de-de", "de"}, {"de-ch", "ch"}, {"it-it", "it"}, {"nl-nl", "nl"},
      {"sv-se", "se"}, {"ja-jp", "jp"}, {"ko-kr", "kr"}, {"zh-cn", "cn"}, {"zh-tw", "tw"}, {"da-dk", "dk"},
      {"fi-fi", "fi"}};
  const std::string lower = rt::u16::ToLowerInvariant(cultureName);
  for (const auto& [culture, suffix] : kSuffixes) {
    if (lower == culture) return suffix;
  }
  return "";
}

void Manager_Currency::ChangeImageIcon(eng::Image* imageIcon, const std::string& imageName) {
  if (!imageIcon) return;
  const std::string icon = imageName + RegionSuffix(ConfirmTheRegion().CultureInfoName);
  for (const auto& sprite : languageIcons_) {
    if (sprite && sprite->Name().find(icon) != std::string::npos) {
      imageIcon->SetSprite(sprite);
      return;
    }
  }
  imageIcon->SetSprite(nullptr);
}

std::string CurrencyExchangePort::MonetarySymbol() { return Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol; }

rt::Decimal CurrencyExchangePort::ExchangeRateConversion(const rt::Decimal& value) {
  return Manager_Currency::Instance().ExchangeRateConversion(value);
}

}  // namespace Corvel::UIKit
