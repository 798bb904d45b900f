// Titles: one per chosen level, each with a female and a male wording (localization keys).
// Titles repeat in cycles as long as the last title's level: the title level counts how many
// times a title has been earned. The table loads from "Settings/Progression/Titles", where
// each entry names its wordings by key name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/localization/loc_string.h"

namespace ZVM::Progression {

struct Data_ZVM_Title {
  Data_ZVM_Title() = default;
  // Each wording is the key whose name is the given text.
  Data_ZVM_Title(int32_t title, uint32_t level, const std::string& femaleTitle,
                 const std::string& maleTitle);

  int32_t titleId = 0;
  uint32_t levelEarned = 0;
  KVX::Localization::LocString maleTitleId;
  KVX::Localization::LocString femaleTitleId;
};

class Data_ZVM_Progression_Title {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Progression/Titles";
  // The shipped table (content/Settings/Progression/Titles.json); none, with a logged error,
  // when the authored list breaks MeetsLimits.
  static std::shared_ptr<Data_ZVM_Progression_Title> Load();
  // At least two titles, in strictly ascending levels from level 1 on: the next-title search
  // ends only when a later level has a different newest title. The first broken limit is
  // described in *argWhy when given.
  bool MeetsLimits(std::string* argWhy = nullptr) const;

  // The title earned exactly at argLevel, or none.
  const Data_ZVM_Title* GetTitleForLevel(uint32_t argLevel);
  // The title of that identifier, else the first title (none for an empty table).
  const Data_ZVM_Title* GetTitleForIDOrDefault(int32_t argTitleID);
  // The titles of levels 0 to argLevel, ascending.
  std::vector<Data_ZVM_Title> GetTitlesAvailableForLevel(uint32_t argLevel);
  uint32_t GetLevelForTitle(int32_t argTitleID, uint32_t argPlayerLevel);
  const Data_ZVM_Title* GetNewestTitleForLevel(uint32_t argPlayerLevel);
  const std::vector<Data_ZVM_Title>& GetAllTitles() const { return titles; }
  void ClearTitleData();
  void AddNewTitle(int32_t id, uint32_t level, const std::string& fName, const std::string& mName);

  // Authored in ascending order of levelEarned, at most one title per level.
  std::vector<Data_ZVM_Title> titles;

 private:
  const std::map<uint32_t, std::size_t>& levelToTitlesDictionary();
  const std::map<int32_t, std::size_t>& idToTitlesDictionary();

  // Positions in titles, built on first use.
  std::optional<std::map<uint32_t, std::size_t>> levelToTitles_;
  std::optional<std::map<int32_t, std::size_t>> idToTitles_;
};

}  // namespace ZVM::Progression
