// One currency region as the currency settings list it.
#pragma once

#include <string>

#include "engine/runtime/describe.h"

namespace Corvel::App {

struct Info_Currency {
  std::string CultureInfoName;  // "en-US"
  float ExchangeRate = 1.0f;    // local units per dollar
  std::string MonetarySymbol;   // put before cash amounts
  std::string CurrencyAbbreviation;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Info_Currency"));
    v.Member(rt::Field("CultureInfoName", &Info_Currency::CultureInfoName));
    v.Member(rt::Field("ExchangeRate", &Info_Currency::ExchangeRate));
    v.Member(rt::Field("MonetarySymbol", &Info_Currency::MonetarySymbol));
    v.Member(rt::Field("CurrencyAbbreviation", &Info_Currency::CurrencyAbbreviation));
  }
};

}  // namespace Corvel::App
