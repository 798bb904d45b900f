/*
 * Decides whether a progress count is reported as a conversion event and forms the event's name.
 * The constructor fills a table from event type to an Event_Conversion, which holds the values
 * that count and the values already logged. LogEvent looks the type up and passes the value on; a
 * name comes back only for a value in the first set and not in the second. Only the logged set is
 * saved, so values added to the milestones must be added again to each new tracker. Load before
 * logging, because loading replaces what has been logged so far.
 */
#include "meta/shell/analytics/analytics_zvm_conversion_value.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace ZVM::Shell {

bool ZVMOrderedIntSet::Add(int32_t value) {
  // A repeat is refused, so a value keeps the position of its first insertion.
  if (Contains(value)) return false;
  items_.push_back(value);
  return true;
}

bool ZVMOrderedIntSet::Contains(int32_t value) const {
  return std::find(items_.begin(), items_.end(), value) != items_.end();
}

namespace analytics_zvm_conversion_value {

// Both ends are included: Range(1, 5) holds 1, 2, 3, 4 and 5. When from is greater than to, the
// set is empty.
std::shared_ptr<ZVMOrderedIntSet> Range(int32_t from, int32_t to) {
  auto set = std::make_shared<ZVMOrderedIntSet>();
  for (int32_t v = from; v <= to; ++v) set->Add(v);
  return set;
}

std::shared_ptr<ZVMOrderedIntSet> Of(std::initializer_list<int32_t> list) {
  auto set = std::make_shared<ZVMOrderedIntSet>();
  for (int32_t v : list) set->Add(v);
  return set;
}

std::string ReplaceFirstPlaceholder(const std::string& format, const std::string& value) {
  std::string out = format;
  size_t at = out.find("{0}");
  // The 3 is the length of "{0}", so "imp_{0}" with "7" becomes "imp_7". A format without the
  // placeholder comes back unchanged.
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}

}  // namespace analytics_zvm_conversion_value

using analytics_zvm_conversion_value::Of;
using analytics_zvm_conversion_value::Range;
using analytics_zvm_conversion_value::ReplaceFirstPlaceholder;

// A null set is replaced by an empty one, because LogEvent and AddValuesToEvent use values without
// a null check.
Analytics_ZVM_Conversion_Value::Event_Conversion::Event_Conversion(
    ZVMEvent_ConversionType argType, std::string argStoragePrefix, std::string argEventNameFormat,
    std::shared_ptr<ZVMOrderedIntSet> argValues)
    : conversionEventType(argType),
      storagePrefix(std::move(argStoragePrefix)),
      eventNameFormatString(std::move(argEventNameFormat)),
      values(argValues ? std::move(argValues) : std::make_shared<ZVMOrderedIntSet>()) {}

std::optional<std::string> Analytics_ZVM_Conversion_Value::Event_Conversion::LogEvent(
    int32_t argValue, const std::optional<std::string>& argEventNameOverride) {
  if (!values->Contains(argValue) || loggedValues.Contains(argValue)) return std::nullopt;
  std::string name = argEventNameOverride
                         ? *argEventNameOverride
                         : ReplaceFirstPlaceholder(eventNameFormatString, std::to_string(argValue));
  // This marks the value in memory only; it outlives the object once SaveMyData has written it.
  loggedValues.Add(argValue);
  return name;
}

void Analytics_ZVM_Conversion_Value::Event_Conversion::SaveMyData(
    KVX::KVXIStorageWriter* argWriter) {
  std::string text;
  // Logged values 3 and then 1 are written as "3 1 "; loading skips the empty piece after the last
  // space.
  for (int32_t v : loggedValues.items()) {
    text += std::to_string(v);
    text += ' ';
  }
  argWriter->SetString(LOGGED_VALUES_KEY, text);
}

void Analytics_ZVM_Conversion_Value::Event_Conversion::LoadMyData(
    KVX::KVXIStorageReader* argReader) {
  std::string text = argReader->GetString(LOGGED_VALUES_KEY, std::string()).Value();
  loggedValues.Clear();
  // Split at spaces only; any other character belongs to a piece.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t space = text.find(' ', start);
    if (space == std::string::npos) space = text.size();
    const std::string word = text.substr(start, space - start);
    start = space + 1;
    if (word.empty()) continue;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole piece must be a number that fits: "12x" or a value outside the int32_t range is
    // loaded as 0, and Add keeps a single 0 however many pieces fail.
    if (ec != std::errc() || end != word.data() + word.size()) value = 0;
    loggedValues.Add(value);
  }
}

Analytics_ZVM_Conversion_Value::Analytics_ZVM_Conversion_Value() {
  using T = ZVMEvent_ConversionType;
  auto add = [this](T type, const char* prefix, const char* format,
                    std::shared_ptr<ZVMOrderedIntSet> set) {
    _events[type] = std::make_unique<Event_Conversion>(type, prefix, format, std::move(set));
  };
  // One set serves both impression events, yet each has its own loggedValues, so 3 can be logged
  // once as imp_3 and once as paid_imp_3.
  auto impressions = Range(1, 20);
  add(T::InterstitialImpression, "InterstitialImpression", "imp_{0}", impressions);
  add(T::PaidInterstitialAndRVImpression, "PaidInterstitialAndRVImpression", "paid_imp_{0}",
      impressions);
  add(T::BonusCompleted, "BonusCompleted", "bonus_completed_{0}", Range(1, 5));
  add(T::GoalCompleted, "GoalCompleted", "goal_completed_{0}", Range(1, 10));
  add(T::DailyChallengeCompleted, "DailyChallengeCompleted", "dailychallenge_completed_{0}",
      Range(1, 8));
  auto dealt = Range(1, 10);
  for (int32_t v : {12, 14, 16, 18, 20, 25, 30, 35, 40, 45, 50, 75, 100}) dealt->Add(v);
  // The second argument becomes part of the storage prefix, here "CVA_gamesDealt" with a small g.
  // Changing its spelling would cut the event off from values saved earlier.
  add(T::GamesDealt, "gamesDealt", "games_dealt_{0}", dealt);
  // An event with an empty set logs nothing until AddValuesToEvent gives it milestones.
  add(T::LevelUp, "LevelUp", "Level_{0}", Of({}));
  add(T::LeaguesTierReached, "LeaguesTierReached", "LeaguesTier_{0}", Of({}));
  add(T::GamesWon, "GamesWon", "games_won_{0}", Of({}));
  add(T::Sessions, "Sessions", "sessions_{0}", Of({}));
  add(T::EventsBadgeEarned, "EventsBadgeEarned", "badge_collected_{0}", Range(1, 30));
}

void Analytics_ZVM_Conversion_Value::AddValuesToEvent(ZVMEvent_ConversionType argEvent,
                                                      const std::vector<int32_t>& argValues) {
  auto it = _events.find(argEvent);
  if (it == _events.end()) return;
  // Values already present are ignored by Add, and loggedValues is untouched, so adding a logged
  // milestone again does not let it be logged twice.
  for (int32_t v : argValues) it->second->values->Add(v);
}

std::optional<std::string> Analytics_ZVM_Conversion_Value::LogEvent(
    ZVMEvent_ConversionType argEvent, int32_t argValue,
    const std::optional<std::string>& argEventNameOverride) {
  auto it = _events.find(argEvent);
  if (it == _events.end()) return std::nullopt;
  return it->second->LogEvent(argValue, argEventNameOverride);
}

void Analytics_ZVM_Conversion_Value::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  // Every event writes under the same LOGGED_VALUES_KEY, so the prefix, such as
  // "CVA_GoalCompleted", is what keeps them apart. LoadMyData must form it in the same way.
  for (auto& [type, event] : _events)
    argWriter->SaveMyDataWithPrefix(
        event.get(), ReplaceFirstPlaceholder(STORAGE_PREFIX_FORMAT, event->storagePrefix));
}

void Analytics_ZVM_Conversion_Value::LoadMyData(KVX::KVXIStorageReader* argReader) {
  for (auto& [type, event] : _events)
    argReader->LoadMyDataWithPrefix(
        event.get(), ReplaceFirstPlaceholder(STORAGE_PREFIX_FORMAT, event->storagePrefix));
}

// The table keeps ownership; the pointer is good only while the tracker lives and the entry is not
// replaced.
const Analytics_ZVM_Conversion_Value::Event_Conversion* Analytics_ZVM_Conversion_Value::GetEvent(
    ZVMEvent_ConversionType argEvent) const {
  auto it = _events.find(argEvent);
  return it == _events.end() ? nullptr : it->second.get();
}

}  // namespace ZVM::Shell
