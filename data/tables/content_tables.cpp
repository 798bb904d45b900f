/*
 * Picks ceremonies by type and notifications by user level, tells whether a seasonal period is
 * running, and numbers tutorial steps. Containers turn parsed JSON into records in ReadRecords;
 * the ceremony and notification lookups then filter the base's _container. The seasonal and
 * tutorial containers keep a second index beside it, filled as records are added, and Clear must
 * empty both together. Notification choice also needs Manager_Client_Info, and seasonal periods
 * need the foundation's server clock.
 */
#include "data/tables/content_tables.h"

#include <random>

#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/utf16.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {
namespace content_tables_detail {

bool ReadInt(std::string_view text, int32_t& value) {
  return rt::TryParse(text, rt::NumberStyles::Integer, rt::Culture::Invariant(), value);
}

// Seeded once, on the first call. Returned by reference so that each draw advances the one engine;
// a copy would repeat its numbers.
std::mt19937& Random() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace content_tables_detail

bool Data_Local_Notification::IsTargetGroup(int32_t level) const {
  if (TARGET_USER_GROUPS_ID.empty()) return true;
  const std::size_t comma = TARGET_USER_GROUPS_ID.find(',');
  // Exactly one comma is accepted: "10" and "1,5,9" match no level.
  if (comma == std::string::npos || TARGET_USER_GROUPS_ID.find(',', comma + 1) != std::string::npos)
    return false;
  int32_t lowest = 0;
  int32_t highest = 0;
  if (!content_tables_detail::ReadInt(std::string_view(TARGET_USER_GROUPS_ID).substr(0, comma),
                                      lowest))
    return false;
  if (!content_tables_detail::ReadInt(std::string_view(TARGET_USER_GROUPS_ID).substr(comma + 1),
                                      highest))
    return false;
  // For "10,20" the comma is at 2, giving 10 and 20, so levels 10 and 20 match and 21 does not. A
  // reversed pair such as "20,10" matches nothing.
  return lowest <= level && level <= highest;
}

std::optional<rt::TimeSpan> Data_Local_Notification::GetIntervalTime() const {
  rt::TimeSpan span;
  if (!rt::TimeSpan::TryParse(IntervalTime, rt::Culture::Invariant(), span)) return std::nullopt;
  return span;
}

bool Data_Seasonal_Define::IsActivated() const {
  try {
    // The dates are in the period's own zone, so the clock is moved to it: 16:00 UTC with offset 9
    // is compared as 01:00 of the next day.
    const rt::DateTime now =
        Corvel::Util::FoundationPorts::CurrentServerTime().AddHours(UtcHourOffset);
    return StartDate.Ticks() < now.Ticks() && now.Ticks() < EndDate.Ticks();
  } catch (const std::exception& failure) {
    const auto* managed = dynamic_cast<const rt::Exception*>(&failure);
    eng::Log::Error("Data_Seasonal_Define Exception \n" +
                    (managed ? managed->ToString() : std::string(failure.what())));
    return false;
  }
}

std::vector<Container_Ceremony_Data::Record> Container_Ceremony_Data::GetData_Ceremony(
    const std::vector<eCeremonyType>& types) const {
  std::vector<Record> list;
  for (const auto& [index, ceremony] : _container) {
    for (eCeremonyType type : types) {
      // The record's flags must all be in the given type, not just overlap it. SpecialAll (14)
      // takes Emoji, as 2 & 14 is 2, but Special (4) does not take a SpecialAll record, as 14 & 4
      // is 4.
      if ((ceremony->Type & type) == ceremony->Type) {
        list.push_back(ceremony);
        // Stops at the first match, so a record that fits several of the types is listed once.
        break;
      }
    }
  }
  return list;
}

Container_Ceremony_Data::Record Container_Ceremony_Data::GetMigration(int32_t index,
                                                                      eCeremonyType type) const {
  const std::vector<Record> list = GetData_Ceremony({type});
  for (const Record& ceremony : list) {
    if (ceremony->Index == index) return ceremony;
  }
  return list.empty() ? nullptr : list.front();
}

void Container_Ceremony_Data::ReadRecords(const rt::Json& json,
                                          std::vector<Data_Ceremony>& records) {
  rt::JsonRead(json, records);
}

Container_Local_Notification::Record Container_Local_Notification::GetRandomNotificationData(
    Data_Local_Notification::eNotificationType groupID, const std::string& gameCode) const {
  if (!Manager_Client_Info::IsValidInstance()) return nullptr;
  const int32_t level = Manager_Client_Info::Instance().GetUserLevel();
  // Lowered once outside the loop; each entry's code is lowered the same way for the comparison.
  const std::string lowerGame = rt::u16::ToLowerInvariant(gameCode);
  std::vector<Record> kept;
  for (const auto& [id, entry] : _container) {
    if (entry->IsTargetGroup(level) && entry->NotificationType == groupID &&
        rt::u16::ToLowerInvariant(entry->Code) == lowerGame) {
      kept.push_back(entry);
    }
  }
  if (kept.empty()) return nullptr;
  // Both bounds are inclusive, hence size - 1. The empty check must come first, because 0 - 1
  // would wrap to the largest size_t.
  std::uniform_int_distribution<std::size_t> pick(0, kept.size() - 1);
  return kept[pick(content_tables_detail::Random())];
}

void Container_Local_Notification::ReadRecords(const rt::Json& json,
                                               std::vector<Data_Local_Notification>& records) {
  rt::JsonRead(json, records);
}

Container_Seasonal_Define_Data::Record Container_Seasonal_Define_Data::GetDataByCode(
    const std::string& code) const {
  const Record* found = _codeDataPairs.Find(code);
  return found ? *found : nullptr;
}

void Container_Seasonal_Define_Data::Clear() {
  Container_Base_Table_Data::Clear();
  // If old codes stayed, TryAdd would keep their records after a reload and GetDataByCode would
  // return outdated ones.
  _codeDataPairs.Clear();
}

void Container_Seasonal_Define_Data::OnAddData(const int32_t& /*key*/, const Record& value) {
  _codeDataPairs.TryAdd(value->SeasonalCode, value);
}

void Container_Seasonal_Define_Data::ReadRecords(const rt::Json& json,
                                                 std::vector<Data_Seasonal_Define>& records) {
  rt::JsonRead(json, records);
}

void Container_Seasonal_Asset_Data::ReadRecords(const rt::Json& json,
                                                std::vector<Data_Seasonal_Asset>& records) {
  rt::JsonRead(json, records);
}

void Container_Tutorial_Data::Clear() {
  Container_Base_Table_Data::Clear();
  // Add appends to existing lists, so leftovers would put a reload's steps behind the old ones.
  _indexDataListPair.Clear();
}

// Rows of one tutorial must be adjacent in the table: indices 5, 5, 7 get steps 1, 2, 1, but a
// later 5 would start at 1 again and repeat the key (5, 1).
void Container_Tutorial_Data::Add(const Key_Tutorial_Data& /*key*/, const Record& value) {
  int32_t number = 1;
  if (value->Index == tempIndex) {
    number = tempStep;
  } else {
    tempIndex = value->Index;
  }
  tempStep = number + 1;
  // Must precede DataKey(), which builds the container key from Index and Step.
  value->Step = number;
  _container.Add(value->DataKey(), value);
  std::vector<Record>* steps = _indexDataListPair.Find(value->Index);
  if (steps == nullptr) {
    _indexDataListPair.Add(value->Index, {});
    steps = _indexDataListPair.Find(value->Index);
  }
  steps->push_back(value);
}

void Container_Tutorial_Data::ReadRecords(const rt::Json& json,
                                          std::vector<Data_Tutorial>& records) {
  // Describe does not list Step, so it is still 0 in these records until Add sets it.
  rt::JsonRead(json, records);
}

}  // namespace Corvel::Data
