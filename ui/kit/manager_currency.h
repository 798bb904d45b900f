// The currency of the device region: the record of the currency settings whose culture is
// the current culture (else the first record), and amounts exchanged into it. Fills the
// foundation's currency port (RegisterFoundationPorts).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/decimal.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/info_currency.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace Corvel::UIKit {

class Manager_Currency : public ::Util::Runtime::Singleton<Manager_Currency> {
 public:
  // The stored-settings key DebugSetRegion writes.
  static constexpr std::string_view LocalSaveRegionalKey = "LocalSaveRegionalKey";

  // The currency settings; forgets the region found before.
  void SetCurrencySettings(std::vector<Info_Currency> settings);
  // Computed once and cached: the record of the current culture (case ignored), else the
  // first record. Without any record the built-in region "en-us" (rate 1, "$") stands in,
  // with an error log.
  const Info_Currency& ConfirmTheRegion();
  // The device culture's name, set when the region is picked ("" before).
  const std::string& CultureInfoName() const { return cultureInfoName_; }
  // Stores the name under LocalSaveRegionalKey in the engine's stored settings and saves
  // them (a failed save is logged). The region choice does not read it.
  static void DebugSetRegion(const std::string& cultureInfoName);
  // (ExchangeRate × value) floored to hundredths, in single precision.
  float ExchangeRateConversion(float value);
  // The same in decimal, so no cent of a large amount is lost; the rate is taken from its
  // single-precision value (7 significant digits).
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value);

  // The sprites whose names carry a region suffix (the currency settings' LanguageIcons).
  void SetLanguageIcons(std::vector<std::shared_ptr<eng::Sprite>> icons) {
    languageIcons_ = std::move(icons);
  }
  // The suffix of the region's culture ("us" for "en-us"); "" for a culture without one.
  static std::string RegionSuffix(const std::string& cultureName);
  // Every culture with a suffix and its suffix, in table order.
  static const std::vector<std::pair<std::string, std::string>>& RegionSuffixes();
  // Puts on the image the first language icon whose name contains imageName followed by the
  // device culture's suffix (none for a culture outside the table); no sprite when none
  // does. A null image is left alone.
  void ChangeImageIcon(eng::Image* imageIcon, const std::string& imageName);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Currency>;
  Manager_Currency() = default;

  std::vector<Info_Currency> settings_;
  std::optional<Info_Currency> region_;
  std::string cultureInfoName_;
  std::vector<std::shared_ptr<eng::Sprite>> languageIcons_;
};

// The foundation's view of the region's currency.
class CurrencyExchangePort final : public Corvel::Util::ICurrencyExchange {
 public:
  std::string MonetarySymbol() override;
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value) override;
};

}  // namespace Corvel::UIKit
