// One row of the country table ("Data_Country.json").
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/describe.h"

namespace Corvel::Data {

struct Data_Country {
  std::string Code;
  // The international dialling code, without "+".
  std::string Dial;
  bool HasState = false;
  // 0 or more: SMS verification is offered, higher ranks first; -1 when not given.
  int32_t SMSOrder = -1;

  std::string DataKey() const { return Code; }
  // "location_country_" and the lower-cased code; made on first use and kept.
  const std::string& LocalizeKey() const;
  bool CanUseSMS() const { return SMSOrder >= 0; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Data_Country"));
    v.Member(rt::Field("Code", &Data_Country::Code));
    v.Member(rt::Field("Dial", &Data_Country::Dial));
    v.Member(rt::Field("HasState", &Data_Country::HasState));
    v.Member(rt::Field("SMSOrder", &Data_Country::SMSOrder));
  }

 private:
  // Not read from the table.
  mutable std::string _localizeKey;
};

}  // namespace Corvel::Data
