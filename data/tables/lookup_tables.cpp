/*
 * Converts the text held in lookup records into the values callers ask for. Constants stay text in
 * the table, and each typed getter fetches the record, converts its value and falls back on the
 * caller's default when that fails. Money-shortage records are instead parsed once, as they are
 * added, so that their shortcut key and action are ready to read. The remaining containers mostly
 * just read their records from JSON.
 */
#include "data/tables/lookup_tables.h"

#include "engine/runtime/culture.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/utf16.h"

namespace Corvel::Data {
namespace lookup_tables_detail {

// Gives a view into the argument, empty when there is nothing but blanks.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A null value counts as a failed read. The invariant culture makes "1.5" mean the same number
// whatever language the device uses.
template <class T>
bool ReadNumber(const rt::NStr& value, rt::NumberStyles styles, T& out) {
  if (value.IsNull()) return false;
  return rt::TryParse(value.Value(), styles, rt::Culture::Invariant(), out);
}

}  // namespace lookup_tables_detail

// "shop:Refresh" gives key "shop" and action Refresh; "shop" alone gives the key and None.
// Anything after a second colon is ignored.
void Data_Money_Shortage::ParseShortcut() {
  // Both results are reset first, so the early returns below leave no values from the file or from
  // an earlier parse.
  ShortcutKey.clear();
  ShortcutAction = MoneyShortageShortcutAction::None;
  if (Shortcut.empty()) return;
  const std::size_t colon = Shortcut.find(':');
  // Without a colon the length is npos, and the whole text becomes the key.
  ShortcutKey = Shortcut.substr(0, colon);
  if (colon == std::string::npos) return;
  const std::size_t next = Shortcut.find(':', colon + 1);
  const std::string action =
      Shortcut.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
  if (action.empty()) return;
  MoneyShortageShortcutAction parsed{};
  // The name must match in letter case; an unknown one leaves the action at None while the key
  // stays set.
  if (rt::TryParse(action, parsed, false)) ShortcutAction = parsed;
}

rt::NStr Container_Constant_Data::GetString(const std::string& key, rt::NStr defaultValue) const {
  const Record record = GetData(key);
  // The default replaces a missing record only; a record whose value is null returns that null.
  return record ? record->Value : defaultValue;
}

int32_t Container_Constant_Data::GetInt(const std::string& key, int32_t defaultValue) const {
  const Record record = GetData(key);
  int32_t value = 0;
  // A missing record, a null value and text that is not an integer all end in the default.
  if (record && lookup_tables_detail::ReadNumber(record->Value, rt::NumberStyles::Integer, value))
    return value;
  return defaultValue;
}

int64_t Container_Constant_Data::GetLong(const std::string& key, int64_t defaultValue) const {
  const Record record = GetData(key);
  int64_t value = 0;
  if (record && lookup_tables_detail::ReadNumber(record->Value, rt::NumberStyles::Integer, value))
    return value;
  return defaultValue;
}

float Container_Constant_Data::GetFloat(const std::string& key, float defaultValue) const {
  const Record record = GetData(key);
  float value = 0;
  if (record && lookup_tables_detail::ReadNumber(record->Value, rt::NumberStyles::Float, value))
    return value;
  return defaultValue;
}

bool Container_Constant_Data::GetBool(const std::string& key, bool defaultValue) const {
  const Record record = GetData(key);
  // Unlike GetString, a null value gives the default here.
  if (!record || record->Value.IsNull()) return defaultValue;
  const std::string lower =
      rt::u16::ToLowerInvariant(lookup_tables_detail::Trim(record->Value.Value()));
  // " TRUE " is trimmed and lower-cased to "true"; other words, such as "yes" or "1", give the
  // default.
  if (lower == "true") return true;
  if (lower == "false") return false;
  return defaultValue;
}

int32_t Container_Constant_Data::GetInt(ConstantKey key, int32_t defaultValue) const {
  // The enum member's text is the table key, and passing a string selects the other overload.
  return GetInt(rt::ToString(key), defaultValue);
}

rt::NStr Container_Constant_Data::GetString(ConstantKey key, rt::NStr defaultValue) const {
  return GetString(rt::ToString(key), std::move(defaultValue));
}

// Yields one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> Container_Constant_Data::Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return pieces;
}

void Container_Constant_Data::ReadRecords(const rt::Json& json,
                                          std::vector<Data_Constant>& records) {
  rt::JsonRead(json, records);
}
void Container_Sound_Data::ReadRecords(const rt::Json& json, std::vector<SoundData>& records) {
  rt::JsonRead(json, records);
}
void Container_Haptic_Data::ReadRecords(const rt::Json& json, std::vector<HapticData>& records) {
  rt::JsonRead(json, records);
}
void Container_Score_Data::ReadRecords(const rt::Json& json, std::vector<ScoreData>& records) {
  rt::JsonRead(json, records);
}
void Container_Shortcut_Data::ReadRecords(const rt::Json& json,
                                          std::vector<Data_Shortcut>& records) {
  rt::JsonRead(json, records);
}
void Container_Money_Shortage_Data::ReadRecords(const rt::Json& json,
                                                std::vector<Data_Money_Shortage>& records) {
  rt::JsonRead(json, records);
}
void Container_Money_Shortage_Data::OnAddData(const std::string& /*key*/, const Record& value) {
  // Parsing belongs here because the derived fields come from the Shortcut text that has just been
  // read.
  value->ParseShortcut();
}
void Container_MiniGame_MaxRewards::ReadRecords(const rt::Json& json,
                                                std::vector<Data_MiniGame_MaxRewards>& records) {
  rt::JsonRead(json, records);
}
void Container_Low_Memory_Device_Data::ReadRecords(const rt::Json& json,
                                                   std::vector<Data_Low_Memory_Device>& records) {
  rt::JsonRead(json, records);
}
bool Container_Low_Memory_Device_Data::IsLowMemoryDevice(const std::string& deviceModel) const {
  return Find([&](const Data_Low_Memory_Device& device) { return device.Device == deviceModel; }) !=
         nullptr;
}
void Container_Word_Data::ReadLists(const rt::Json& json, Lists& lists) {
  rt::JsonRead(json, lists);
}

}  // namespace Corvel::Data
