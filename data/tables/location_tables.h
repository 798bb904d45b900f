// The place tables: where paid contents are allowed (one file per game), the countries with
// their dialling codes and SMS ranks, and the states of the countries that have them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_country.h"
#include "data/tables/table_containers.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"

namespace Corvel::Data {

RT_FLAGS_ENUM(AllowLocationContentsType, int32_t,
              (None, 0)(Cash, 1)(GemSpinGo, 2)(CashSpinGo, 4)(SpinGo, 6))

struct Data_Allow_Location {
  std::string LocationCode;
  // Comma-separated member names of AllowLocationContentsType.
  std::string Contents;

  std::string DataKey() const { return LocationCode; }
  // Computes the allowed set from Contents; cash spin-and-go needs cash.
  void ParseContents();
  // Every flag of the wanted set is allowed here (the empty set always is).
  bool IsAllowed(AllowLocationContentsType contentsType) const;
  AllowLocationContentsType ContentsType() const { return _contentsType; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Data_Allow_Location"));
    v.Member(rt::Field("LocationCode", &Data_Allow_Location::LocationCode));
    v.Member(rt::Field("Contents", &Data_Allow_Location::Contents));
  }

 private:
  AllowLocationContentsType _contentsType = AllowLocationContentsType::None;
};

struct StateData {
  std::string Code;
  std::string CountryCode;

  std::string DataKey() const { return Code; }
  // "location_state_" and the lower-cased code; made on first use and kept.
  const std::string& LocalizeKey() const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.StateData"));
    v.Member(rt::Field("Code", &StateData::Code));
    v.Member(rt::Field("CountryCode", &StateData::CountryCode));
  }

 private:
  mutable std::string _localizeKey;
};

// "Data_Allow_Location_" + the game code + ".json", the code read each time.
class Container_Allow_Location_Data
    : public Container_Base_Table_Data<std::string, Data_Allow_Location> {
 public:
  std::string TableFileName() const override;
  // Whether a record has exactly that code.
  bool IsAllowed(const std::string& locationCode) const;
  // False for a code without record, whatever the set (None included).
  bool IsAllowed(const std::string& locationCode, AllowLocationContentsType contentsType) const;

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Allow_Location>& records) override;
  void OnAddData(const std::string& key, const Record& value) override;
};

class Container_Country_Data : public Container_Base_Table_Data<std::string, Data_Country> {
 public:
  std::string TableFileName() const override { return "Data_Country.json"; }

  // All countries in table order, or ordered by SortByName.
  std::vector<Record> GetAll(bool sorted) const;
  // The countries offering SMS in table order, then the additional codes' countries not yet
  // listed; ordered by SortBySMSOrder when sorted.
  std::vector<Record> GetSMSList(bool sorted,
                                 const std::vector<std::string>* additionalCodes = nullptr) const;
  Record GetDefaultSMSData_Country() const;
  // Negative, zero or positive as x sorts before, with or after y.
  static int SortByName(const Data_Country* x, const Data_Country* y);
  static int SortBySMSOrder(const Data_Country* x, const Data_Country* y);

 protected:
  void ReadRecords(const rt::Json& json, std::vector<Data_Country>& records) override;
};

class Container_State_Data : public Container_Base_Table_Data<std::string, StateData> {
 public:
  std::string TableFileName() const override { return "StateData.json"; }
  // The states of the country in table order; empty when none.
  std::vector<Record> GetCountryStateList(const std::string& countryCode) const;

 protected:
  void ReadRecords(const rt::Json& json, std::vector<StateData>& records) override;
};

}  // namespace Corvel::Data
