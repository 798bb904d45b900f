/*
 * Answers questions about places from loaded table records: what a location permits, which
 * countries to list and in which order, and which states a country has. When an allow-location
 * record is added, its text is parsed into flags, and the later permission checks read only those
 * flags. Country lists are built as local vectors and sorted there, so the table's own order stays
 * as it was. The sort by SMS rank falls back on the sort by name, which depends on the current
 * language and its texts.
 */
#include "data/tables/location_tables.h"

#include <algorithm>
#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/runtime/json_record.h"
#include "engine/runtime/utf16.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {
namespace location_tables_detail {

// The result is a view into the caller's characters and must not outlive them. Text of blanks only
// gives an empty view.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The culture-aware comparison of the app language's culture (the root order for the
// invariant culture); an ordinal comparison when no collator can be made.
int CompareCulture(const std::string& a, const std::string& b) {
  // The culture is read and a collator made on each call, so a language change counts from the
  // next comparison on.
  const std::string name = Corvel::Util::FoundationPorts::LanguageCulture()->Name();
  // ICU calls do nothing when handed a failed status, so it has to start as success.
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale =
      name.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(name, status);
  // createInstance passes ownership to the caller, and the unique_ptr releases the collator on
  // every return below.
  std::unique_ptr<icu::Collator> collator(
      U_SUCCESS(status) ? icu::Collator::createInstance(locale, status) : nullptr);
  if (!collator || U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  const UCollationResult result = collator->compareUTF8(a, b, status);
  if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return result == UCOL_LESS ? -1 : (result == UCOL_EQUAL ? 0 : 1);
}

template <class R>
void SortBy(std::vector<std::shared_ptr<R>>& list, int (*compare)(const R*, const R*)) {
  // Records that compare equal keep their table order, because the sort is stable; only a negative
  // result counts as "before".
  std::stable_sort(list.begin(), list.end(),
                   [compare](const std::shared_ptr<R>& x, const std::shared_ptr<R>& y) {
                     return compare(x.get(), y.get()) < 0;
                   });
}

}  // namespace location_tables_detail

const std::string& Data_Country::LocalizeKey() const {
  // An empty string means "not made yet", which works because the prefix keeps a finished key from
  // being empty. Code "KR" gives "location_country_kr". A Code changed after the first call no
  // longer affects the key.
  if (_localizeKey.empty()) _localizeKey = "location_country_" + rt::u16::ToLowerInvariant(Code);
  return _localizeKey;
}

const std::string& StateData::LocalizeKey() const {
  if (_localizeKey.empty()) _localizeKey = "location_state_" + rt::u16::ToLowerInvariant(Code);
  return _localizeKey;
}

// Parts that name no member are skipped without affecting the others. "Cash, CashSpinGo" gives 1 |
// 4 = 5, the blank after the comma being trimmed.
void Data_Allow_Location::ParseContents() {
  _contentsType = AllowLocationContentsType::None;
  std::size_t start = 0;
  // With <= an empty Contents, or the empty part after a final comma, still gets one pass, which
  // adds nothing and ends at the break.
  while (start <= Contents.size()) {
    const std::size_t comma = Contents.find(',', start);
    const std::string_view part = location_tables_detail::Trim(std::string_view(Contents).substr(
        start, comma == std::string::npos ? std::string::npos : comma - start));
    AllowLocationContentsType parsed{};
    // One member name or number per part, in its exact letter case.
    if (!part.empty() && part.find(',') == std::string_view::npos &&
        rt::TryParse(part, parsed, false)) {
      _contentsType |= parsed;
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Done after the loop, since Cash may stand anywhere in the list. "SpinGo" alone parses to 6,
  // has no Cash bit, and so ends as 2, GemSpinGo.
  if ((_contentsType & AllowLocationContentsType::Cash) == AllowLocationContentsType::None) {
    _contentsType &= ~AllowLocationContentsType::CashSpinGo;
  }
}

bool Data_Allow_Location::IsAllowed(AllowLocationContentsType contentsType) const {
  // Comparing with the wanted set, not with zero, demands all its bits: SpinGo (6) against an
  // allowed 2 leaves 2, so the answer is false.
  return (_contentsType & contentsType) == contentsType;
}

std::string Container_Allow_Location_Data::TableFileName() const {
  return "Data_Allow_Location_" + Corvel::Util::FoundationPorts::GameCode() + ".json";
}

bool Container_Allow_Location_Data::IsAllowed(const std::string& locationCode) const {
  return GetData(locationCode) != nullptr;
}

bool Container_Allow_Location_Data::IsAllowed(const std::string& locationCode,
                                              AllowLocationContentsType contentsType) const {
  const Record record = GetData(locationCode);
  return record && record->IsAllowed(contentsType);
}

void Container_Allow_Location_Data::ReadRecords(const rt::Json& json,
                                                std::vector<Data_Allow_Location>& records) {
  rt::JsonRead(json, records);
}

void Container_Allow_Location_Data::OnAddData(const std::string& /*key*/, const Record& value) {
  // Until this has run the flags are None, and any non-empty set would be refused.
  value->ParseContents();
}

std::vector<Container_Country_Data::Record> Container_Country_Data::GetAll(bool sorted) const {
  std::vector<Record> list = GetValueList();
  if (sorted) location_tables_detail::SortBy<Data_Country>(list, &SortByName);
  return list;
}

std::vector<Container_Country_Data::Record> Container_Country_Data::GetSMSList(
    bool sorted, const std::vector<std::string>* additionalCodes) const {
  std::vector<Record> list;
  for (const auto& [code, country] : _container) {
    // A negative SMSOrder keeps a country off the list; 0 still counts as offering SMS.
    if (country->SMSOrder >= 0) list.push_back(country);
  }
  if (additionalCodes != nullptr) {
    for (const std::string& code : *additionalCodes) {
      // Codes without a record are passed over. Comparing record pointers keeps out a country
      // already listed, including one whose code is given twice.
      const Record country = GetData(code);
      if (country && std::find(list.begin(), list.end(), country) == list.end())
        list.push_back(country);
    }
  }
  if (sorted) location_tables_detail::SortBy<Data_Country>(list, &SortBySMSOrder);
  return list;
}

Container_Country_Data::Record Container_Country_Data::GetDefaultSMSData_Country() const {
  // Sorted, the highest SMSOrder comes first, so the front is the default; null when no country
  // offers SMS.
  std::vector<Record> list = GetSMSList(true);
  return list.empty() ? nullptr : list.front();
}

int Container_Country_Data::SortByName(const Data_Country* x, const Data_Country* y) {
  if (x == nullptr || y == nullptr) return 0;
  using Corvel::Util::FoundationPorts;
  // Without localised strings the codes stand in for the names, still compared by culture.
  if (!FoundationPorts::HasLocalizedStrings())
    return location_tables_detail::CompareCulture(x->Code, y->Code);
  return location_tables_detail::CompareCulture(FoundationPorts::GetString(x->LocalizeKey()),
                                                FoundationPorts::GetString(y->LocalizeKey()));
}

int Container_Country_Data::SortBySMSOrder(const Data_Country* x, const Data_Country* y) {
  if (x == nullptr || y == nullptr) return 0;
  // Equal ranks are settled by name. Otherwise the larger rank goes first: 0, 5, 3 becomes 5, 3,
  // 0, and countries added by code with a negative rank end up last.
  if (x->SMSOrder == y->SMSOrder) return SortByName(x, y);
  return x->SMSOrder > y->SMSOrder ? -1 : 1;
}

void Container_Country_Data::ReadRecords(const rt::Json& json, std::vector<Data_Country>& records) {
  rt::JsonRead(json, records);
}

std::vector<Container_State_Data::Record> Container_State_Data::GetCountryStateList(
    const std::string& countryCode) const {
  std::vector<Record> list;
  for (const auto& [code, state] : _container) {
    // The code must match exactly, letter case included.
    if (state->CountryCode == countryCode) list.push_back(state);
  }
  return list;
}

void Container_State_Data::ReadRecords(const rt::Json& json, std::vector<StateData>& records) {
  rt::JsonRead(json, records);
}

}  // namespace Corvel::Data
