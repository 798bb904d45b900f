// The saved folded state of one league group of a lobby list. Text form: league type number,
// ",", league group number, ",", "True" or "False".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/info/league_group.h"

namespace Corvel::Tournaments {

using Data::LeagueGroup;
using Data::LeagueType;

class Data_Group_Fold {
 public:
  static constexpr char Seperator = ',';
  static constexpr int LeagueTypeIndex = 0;
  static constexpr int LeagueGroupIndex = 1;
  static constexpr int FoldIndex = 2;

  Corvel::Data::LeagueType LeagueType = Corvel::Data::LeagueType::Cash;
  LeagueGroup Group = LeagueGroup::Tutorial;
  bool Fold = false;  // true = folded

  static Data_Group_Fold Create(Corvel::Data::LeagueType type, LeagueGroup group, bool fold);
  void SetFold(bool fold) { Fold = fold; }

  // The first two values must read as a league type and a league group (number or name);
  // a missing or unreadable fold flag takes defaultFold (the settings' default fold flag).
  static bool TryParse(std::string_view text, bool defaultFold, Data_Group_Fold& record);
  // The parsed record, or none.
  static std::optional<Data_Group_Fold> Pasrse(std::string_view text, bool defaultFold);
  std::string ToString() const;

  friend bool operator==(const Data_Group_Fold&, const Data_Group_Fold&) = default;
};

}  // namespace Corvel::Tournaments
