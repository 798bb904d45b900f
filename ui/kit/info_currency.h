// One region's currency as the currency settings list it.
#pragma once

#include <string>

namespace Corvel::UIKit {

struct Info_Currency {
  std::string CultureInfoName;  // "en-US"
  float ExchangeRate = 1.0f;    // local units per dollar
  std::string MonetarySymbol;   // put before cash amounts
  std::string CurrencyAbbreviation;
};

}  // namespace Corvel::UIKit
