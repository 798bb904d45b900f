/*
 * Resolves raw numbers to catalogue keys and names, compares key sets, fills translations with
 * arguments and collects imported texts. Lookups go through LocKeyCatalogue::Current(), while
 * names and the set of member numbers are kept in one shared cache. rt::StaticReset empties that
 * cache, so both are built again from the catalogue on next use. Format failures and repeated
 * import texts are logged rather than thrown.
 */
#include "framework/services/localization/loc_string.h"

#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::Localization {

namespace loc_string_detail {

struct Shared {
  std::unordered_set<int32_t> locKeyIds;
  bool idsInitialized = false;
  std::unordered_map<int32_t, std::string> cachedNames;
};

// The reset hook assigns a fresh Shared to the same object: a reference to the object stays good,
// but a string handed out by GetKeyName does not outlive a reset.
Shared& Get() {
  static Shared shared;
  static const bool registered = rt::StaticReset::Register([] { shared = Shared(); });
  (void)registered;
  return shared;
}

}  // namespace loc_string_detail

LocKey LocString::IntToLocKey(int32_t rawKeyId) {
  return LocKeyCatalogue::Current().Contains(rawKeyId) ? static_cast<LocKey>(rawKeyId)
                                                       : LocKey::INVALID_KEY;
}

const std::string& LocString::GetKeyName(LocKey kvxKey) {
  const int32_t number = static_cast<int32_t>(kvxKey);
  auto& names = loc_string_detail::Get().cachedNames;
  if (auto found = names.find(number); found != names.end()) return found->second;
  const std::string* member = LocKeyCatalogue::Current().NameOf(number);
  if (member == nullptr && number == 0) {
    static const std::string kInvalid = "INVALID_KEY";
    member = &kInvalid;
  }
  // The map is node-based, so the returned reference survives later insertions. A number without a
  // name is cached as well: 12345 is stored as "12345".
  return names.emplace(number, member != nullptr ? *member : std::to_string(number)).first->second;
}

void LocString::InitializeIds() {
  auto& shared = loc_string_detail::Get();
  if (shared.idsInitialized) return;
  shared.idsInitialized = true;
  shared.locKeyIds.insert(0);  // INVALID_KEY is a member too
  for (int32_t number : LocKeyCatalogue::Current().Numbers()) shared.locKeyIds.insert(number);
}

// Repeats in the given list do not count, since it becomes a set first. Equal sizes plus every
// given number being a member prove the two sets equal. The list has to hold 0 too: against
// members {0, 5, 7}, the list {5, 7} already differs by size.
bool LocString::AreKVXEnumsDifferent(const std::vector<int32_t>& oldKVXKeys) {
  InitializeIds();
  const auto& ids = loc_string_detail::Get().locKeyIds;
  const std::unordered_set<int32_t> old(oldKVXKeys.begin(), oldKVXKeys.end());
  if (old.size() != ids.size()) return true;
  for (int32_t id : old) {
    if (!ids.contains(id)) return true;
  }
  return false;
}

std::string FormatTranslation(const rt::Culture& culture, const std::string& translation,
                              const rt::FormatArg* args, size_t count) {
  try {
    // Built in a local string, so a failure halfway through never returns partly formatted text.
    std::string out;
    rt::FormatListTo(out, culture, translation, args, count);
    return out;
  } catch (const std::exception& failure) {
    KVXLogger::LogError("The text \"" + translation + "\" does not fit its " +
                        std::to_string(count) + " argument(s): " + failure.what());
    return translation;
  }
}

void ParsedLocalizationInformation::AddLanguageValue(const std::string& languageCode,
                                                     const std::string& languageTranslation) {
  if (!_languageTranslations.emplace(languageCode, languageTranslation).second) {
    KVXLogger::LogError(
        rt::Format(rt::Culture::Invariant(),
                   "Trying to add a translation for {0} to the '{1}' key when one already exists.",
                   languageCode, _key));
  }
}

}  // namespace KVX::Localization
