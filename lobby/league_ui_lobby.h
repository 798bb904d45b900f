// The league list of the lobby's league tab as far as its order goes: the client data's
// sorted league groups rearranged for showing. The spin-and-go leagues join the free group,
// the one-dollar rumble league joins it second (first once the free roll is used up and no
// five-dollar league exists), the five-dollar one leads it once the free roll is used up (and
// is shown nowhere before), the ten-dollar one ends the versus group, a used-up free roll
// goes, and the versus group lists the leagues the player has reached first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/info/league_group.h"

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Lobby {

// One shown group: its key and its leagues in order.
struct LeagueGroupEntry {
  Data::LeagueGroup Key = Data::LeagueGroup::Max;
  std::vector<std::shared_ptr<Data::LeagueInfo>> Leagues;
};

// The names one category shows: its title and banner title keys and its icon's sprite name.
class Category_UI_Lobby_League {
 public:
  // "lobby_league_group_" and the group's name in lower case; the free group takes the group
  // of its first league (a rumble league leading it gives the rumble title).
  static std::string TitleKey(const LeagueGroupEntry& group);
  // "GAME_Type_Title_01" for the free group, "GAME_Type_Title_02" for any other.
  static std::string BannerTitleKey(Data::LeagueGroup group);
  // Whether the banner title shows: all groups but spin-and-go.
  static bool ShowsBannerTitle(Data::LeagueGroup group) { return group != Data::LeagueGroup::SpinGo; }
  // "League_Icon_Title" and the group's name as written.
  static std::string IconSpriteName(Data::LeagueGroup group);
};

class League_UI_Lobby {
 public:
  // The client data's groups keyed by their first league's group; empty groups are dropped.
  static std::vector<LeagueGroupEntry> ToGroups(const std::vector<std::vector<std::shared_ptr<Data::LeagueInfo>>>& sorted);
  // Free, Versus and Rumble, rearranged as above, each only when it keeps leagues; none for no list, a
  // copy for fewer than two groups. Throws std::invalid_argument for a group index outside
  // the list.
  static std::optional<std::vector<LeagueGroupEntry>> TransferGroupElementsWithPosition(
      const std::vector<LeagueGroupEntry>* groups, int sourceGroupIndex, int targetGroupIndex, int insertPosition,
      int32_t userLevel);
};

}  // namespace Corvel::Lobby
