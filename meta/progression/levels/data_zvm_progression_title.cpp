/*
 * Builds the title table from authored entries and works out which title a player level has
 * reached, and how often. Load reads the JSON into plain records, turns their key names into
 * localized strings through AddNewTitle, and hands out the table only if MeetsLimits accepts it.
 * Lookups go through two lazily built maps that hold positions in the titles vector, so the table
 * is filled first and queried afterwards. Once a player is past the last title, the cycle
 * arithmetic in GetLevelForTitle decides which title is newest.
 */
#include "meta/progression/levels/data_zvm_progression_title.h"

#include <string>

#include "engine/assets/settings_asset.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"
#include "framework/core/base/kvx_logger.h"

namespace ZVM::Progression {

namespace data_zvm_progression_title {

// One authored title: its wordings by key name.
struct AuthoredTitle {
  int32_t titleId = 0;
  uint32_t levelEarned = 0;
  std::string femaleTitle;
  std::string maleTitle;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AuthoredTitle"));
    v.Member(rt::Field("titleId", &AuthoredTitle::titleId));
    v.Member(rt::Field("levelEarned", &AuthoredTitle::levelEarned));
    v.Member(rt::Field("femaleTitle", &AuthoredTitle::femaleTitle));
    v.Member(rt::Field("maleTitle", &AuthoredTitle::maleTitle));
  }
};
RT_JSON_DECLARE(AuthoredTitle)
RT_JSON_DEFINE(AuthoredTitle)

struct AuthoredTitles {
  std::vector<AuthoredTitle> titles;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AuthoredTitles"));
    v.Member(rt::Field("titles", &AuthoredTitles::titles));
  }
};
RT_JSON_DECLARE(AuthoredTitles)
RT_JSON_DEFINE(AuthoredTitles)

KVX::Localization::LocString Wording(const std::string& keyName) {
  // The string is made from a key here instead of being read by the JSON loader, so its after-load
  // step is called by hand.
  KVX::Localization::LocString wording(KVX::Localization::LocKeyFromName(keyName));
  wording.OnAfterDeserialize();
  return wording;
}

}  // namespace data_zvm_progression_title

// The female wording comes before the male one, here and in AddNewTitle. Both are plain strings,
// so swapped arguments would still compile.
Data_ZVM_Title::Data_ZVM_Title(int32_t title, uint32_t level, const std::string& femaleTitle,
                               const std::string& maleTitle)
    : titleId(title),
      levelEarned(level),
      maleTitleId(data_zvm_progression_title::Wording(maleTitle)),
      femaleTitleId(data_zvm_progression_title::Wording(femaleTitle)) {}

std::shared_ptr<Data_ZVM_Progression_Title> Data_ZVM_Progression_Title::Load() {
  using data_zvm_progression_title::AuthoredTitles;
  const std::string key(SETTINGS_PATH);
  eng::RegisterSettingsAsset<AuthoredTitles>(key);
  auto table = std::make_shared<Data_ZVM_Progression_Title>();
  // If the asset can't be loaded the table stays empty, and MeetsLimits then refuses it for having
  // fewer than two titles. Both failures therefore end in the same logged error and a null result.
  if (auto authored = eng::AssetRegistry::LoadBuiltIn<AuthoredTitles>(key)) {
    for (const auto& entry : authored->titles) {
      table->AddNewTitle(entry.titleId, entry.levelEarned, entry.femaleTitle, entry.maleTitle);
    }
  }
  std::string why;
  if (!table->MeetsLimits(&why)) {
    KVX::KVXLogger::LogErrorFormat("The title table {0} is refused: {1}", key, why);
    return nullptr;
  }
  return table;
}

bool Data_ZVM_Progression_Title::MeetsLimits(std::string* argWhy) const {
  auto refuse = [argWhy](std::string why) {
    if (argWhy != nullptr) *argWhy = std::move(why);
    return false;
  };
  // The size test comes first because the checks below read front() and compare neighbours.
  if (titles.size() < 2)
    return refuse("it needs at least two titles, it has " + std::to_string(titles.size()) + ".");
  if (titles.front().levelEarned < 1) return refuse("its first title is earned at level 0.");
  for (std::size_t i = 1; i < titles.size(); ++i) {
    // Equal levels are refused as well as falling ones: levels 1, 5, 5 fail at the third title.
    // With the first level at least 1, this also makes the last title's level, which is the cycle
    // length, greater than 0.
    if (titles[i].levelEarned <= titles[i - 1].levelEarned) {
      return refuse("title " + std::to_string(titles[i].titleId) +
                    " is not above the level of the title before it.");
    }
  }
  return true;
}

const std::map<uint32_t, std::size_t>& Data_ZVM_Progression_Title::levelToTitlesDictionary() {
  // The map is built once and kept until ClearTitleData. AddNewTitle does not touch it, so a title
  // added after the first lookup is not found through it.
  if (!levelToTitles_) {
    levelToTitles_.emplace();
    for (std::size_t i = 0; i < titles.size(); ++i) (*levelToTitles_)[titles[i].levelEarned] = i;
  }
  return *levelToTitles_;
}

const std::map<int32_t, std::size_t>& Data_ZVM_Progression_Title::idToTitlesDictionary() {
  if (!idToTitles_) {
    idToTitles_.emplace();
    // When two titles share an identifier, the later position overwrites the earlier one.
    for (std::size_t i = 0; i < titles.size(); ++i) (*idToTitles_)[titles[i].titleId] = i;
  }
  return *idToTitles_;
}

const Data_ZVM_Title* Data_ZVM_Progression_Title::GetTitleForLevel(uint32_t argLevel) {
  const auto& map = levelToTitlesDictionary();
  const auto found = map.find(argLevel);
  // The pointer leads into the titles vector, so it must not be kept across AddNewTitle or
  // ClearTitleData.
  return found == map.end() ? nullptr : &titles[found->second];
}

const Data_ZVM_Title* Data_ZVM_Progression_Title::GetTitleForIDOrDefault(int32_t argTitleID) {
  const auto& map = idToTitlesDictionary();
  const auto found = map.find(argTitleID);
  if (found != map.end()) return &titles[found->second];
  return titles.empty() ? nullptr : &titles.front();
}

std::vector<Data_ZVM_Title> Data_ZVM_Progression_Title::GetTitlesAvailableForLevel(
    uint32_t argLevel) {
  std::vector<Data_ZVM_Title> available;
  for (const auto& [level, index] : levelToTitlesDictionary()) {
    // The map is ordered by level, so the first level above the player's ends the search.
    if (level > argLevel) break;
    available.push_back(titles[index]);
  }
  return available;
}

// Counts how often a title has been earned by argPlayerLevel. An unknown identifier is counted as
// the first title, and 1 is also the answer for a title not yet reached in the first cycle.
uint32_t Data_ZVM_Progression_Title::GetLevelForTitle(int32_t argTitleID, uint32_t argPlayerLevel) {
  const Data_ZVM_Title* title = GetTitleForIDOrDefault(argTitleID);
  if (title == nullptr || titles.empty()) return 1;
  const uint32_t cycle = titles.back().levelEarned;
  // Before the first cycle is complete every title counts once.
  if (cycle == 0 || cycle >= argPlayerLevel) return 1;
  // With titles at 1, 5 and 10 the cycle is 10. Player level 27 gives q = 2 and r = 7: the title
  // of level 5 has come round again and counts 3, the title of level 10 still counts 2.
  const uint32_t q = argPlayerLevel / cycle;
  const uint32_t r = argPlayerLevel % cycle;
  return r >= title->levelEarned ? q + 1 : q;
}

const Data_ZVM_Title* Data_ZVM_Progression_Title::GetNewestTitleForLevel(uint32_t argPlayerLevel) {
  const auto& map = levelToTitlesDictionary();
  if (map.empty()) return nullptr;
  const uint32_t highest = map.rbegin()->first;
  if (highest < argPlayerLevel) {
    const Data_ZVM_Title* best = nullptr;
    uint32_t bestLevel = 0;
    for (const Data_ZVM_Title& title : titles) {
      const uint32_t level = GetLevelForTitle(title.titleId, argPlayerLevel);
      // Using >= lets the later title win a tie. For titles at 1, 5, 10 and player level 27 the
      // counts are 3, 3, 2, so the title of level 5 is newest; at level 20 all count 2 and the
      // last title wins.
      if (level >= bestLevel) {
        bestLevel = level;
        best = &title;
      }
    }
    return best;
  }
  // Within the first cycle the search walks down to the nearest title: with titles at 1, 5 and 10,
  // level 7 tries 7, 6, then finds 5. Player level 0 skips the loop and has no title.
  for (uint32_t level = argPlayerLevel; level >= 1; --level) {
    if (const Data_ZVM_Title* title = GetTitleForLevel(level)) return title;
  }
  return nullptr;
}

void Data_ZVM_Progression_Title::ClearTitleData() {
  titles.clear();
  // Both maps hold positions in the vector just emptied, so they must go with it; the next lookup
  // rebuilds them.
  levelToTitles_.reset();
  idToTitles_.reset();
}

// Titles are appended as given, without sorting. Callers add them in ascending levels, since
// GetLevelForTitle takes the last one's level as the cycle length.
void Data_ZVM_Progression_Title::AddNewTitle(int32_t id, uint32_t level, const std::string& fName,
                                             const std::string& mName) {
  titles.emplace_back(id, level, fName, mName);
}

}  // namespace ZVM::Progression
