// The currency of the device region: the record of the currency settings whose culture is
// the current culture (else the first record), and amounts exchanged into it. Fills the
// foundation's currency port (RegisterFoundationPorts).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/decimal.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/info_currency.h"

namespace Corvel::UIKit {

class Manager_Currency : public ::Util::Runtime::Singleton<Manager_Currency> {
 public:
  // The currency settings; forgets the region found before.
  void SetCurrencySettings(std::vector<Info_Currency> settings);
  // Computed once and cached. Throws rt::InvalidOperationException when the settings are
  // empty.
  const Info_Currency& ConfirmTheRegion();
  // (ExchangeRate × value) floored to hundredths, in single precision.
  float ExchangeRateConversion(float value);
  // The same in decimal, so no cent of a large amount is lost; the rate is taken from its
  // single-precision value (7 significant digits).
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Currency>;
  Manager_Currency() = default;

  std::vector<Info_Currency> settings_;
  std::optional<Info_Currency> region_;
};

// The foundation's view of the region's currency.
class CurrencyExchangePort final : public Corvel::Util::ICurrencyExchange {
 public:
  std::string MonetarySymbol() override;
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value) override;
};

}  // namespace Corvel::UIKit
