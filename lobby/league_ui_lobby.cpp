#include "lobby/league_ui_lobby.h"

#include <algorithm>
#include <stdexcept>

#include "data/client/info_user_local.h"
#include "data/info/league_info.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"

namespace Corvel::Lobby {

namespace league_ui_lobby {

using LeagueRef = std::shared_ptr<Data::LeagueInfo>;
using Leagues = std::vector<LeagueRef>;

const LeagueGroupEntry* Find(const std::vector<LeagueGroupEntry>& groups, Data::LeagueGroup key) {
  for (const LeagueGroupEntry& group : groups) {
    if (group.Key == key) return &group;
  }
  return nullptr;
}

LeagueRef WithId(const Leagues& leagues, int32_t id) {
  for (const LeagueRef& league : leagues) {
    if (league && league->Id() == id) return league;
  }
  return nullptr;
}

void Insert(Leagues& leagues, size_t at, const LeagueRef& league) {
  leagues.insert(leagues.begin() + static_cast<std::ptrdiff_t>(std::min(at, leagues.size())), league);
}

void Erase(Leagues& leagues, const LeagueRef& league) {
  if (league) std::erase(leagues, league);
}

}  // namespace league_ui_lobby

std::string Category_UI_Lobby_League::TitleKey(const LeagueGroupEntry& group) {
  Data::LeagueGroup shown = group.Key;
  if (shown == Data::LeagueGroup::Free && !group.Leagues.empty() && group.Leagues.front()) {
    shown = group.Leagues.front()->Group;
  }
  return "lobby_league_group_" + rt::u16::ToLowerInvariant(rt::ToString(shown));
}

std::string Category_UI_Lobby_League::BannerTitleKey(Data::LeagueGroup group) {
  return group == Data::LeagueGroup::Free ? "GAME_Type_Title_01" : "GAME_Type_Title_02";
}

std::string Category_UI_Lobby_League::IconSpriteName(Data::LeagueGroup group) {
  return "League_Icon_Title" + rt::ToString(group);
}

std::vector<LeagueGroupEntry> League_UI_Lobby::ToGroups(
    const std::vector<std::vector<std::shared_ptr<Data::LeagueInfo>>>& sorted) {
  std::vector<LeagueGroupEntry> groups;
  for (const auto& leagues : sorted) {
    if (leagues.empty() || !leagues.front()) continue;
    groups.push_back({leagues.front()->Group, leagues});
  }
  return groups;
}

std::optional<std::vector<LeagueGroupEntry>> League_UI_Lobby::TransferGroupElementsWithPosition(
    const std::vector<LeagueGroupEntry>* groups, int sourceGroupIndex, int targetGroupIndex, int insertPosition,
    int32_t userLevel) {
  using namespace league_ui_lobby;
  using Group = Data::LeagueGroup;
  if (!groups) return std::nullopt;
  if (groups->size() < 2) return *groups;
  const int count = static_cast<int>(groups->size());
  if (sourceGroupIndex < 0 || sourceGroupIndex >= count || targetGroupIndex < 0 || targetGroupIndex >= count) {
    throw std::invalid_argument("源分组索引或目标分组索引超出范围");
  }
  const LeagueGroupEntry* spinGo = Find(*groups, Group::SpinGo);
  const LeagueGroupEntry* free = Find(*groups, Group::Free);
  const LeagueGroupEntry* versus = Find(*groups, Group::Versus);
  const LeagueGroupEntry* rumble = Find(*groups, Group::Rumble);
  Leagues f = free ? free->Leagues : Leagues{};
  Leagues v = versus ? versus->Leagues : Leagues{};
  if (spinGo) {
    const size_t at = std::min(f.size(), static_cast<size_t>(std::max(insertPosition, 0)));
    f.insert(f.begin() + static_cast<std::ptrdiff_t>(at), spinGo->Leagues.begin(), spinGo->Leagues.end());
  }
  LeagueRef freeRoll;
  for (const LeagueRef& league : f) {
    if (league && league->Category() == Shared::LEAGUE_CATEGORY::FREE_ROLL) {
      freeRoll = league;
      break;
    }
  }
  const bool usedUp = freeRoll && (!freeRoll->Info_Free_Roll() || freeRoll->Info_Free_Roll()->enablePlayCount < 1);
  Leagues r;
  if (rumble) {
    r = rumble->Leagues;
    const LeagueRef r1 = WithId(r, Data::Info_User_Local::RozedRumbleOneDollars);
    const LeagueRef r5 = WithId(r, Data::Info_User_Local::RozedRumbleFiveDollars);
    const LeagueRef r10 = WithId(r, Data::Info_User_Local::RozedRumbleTenDollars);
    if (r1) Insert(f, usedUp && !r5 ? 0 : 1, r1);
    if (r5) {
      if (usedUp) {
        Insert(f, 0, r5);
        Erase(f, freeRoll);
      }
      Erase(r, r5);
    } else if (usedUp) {
      Erase(f, freeRoll);
    }
    if (r10) v.push_back(r10);
    Erase(r, r1);
    Erase(r, r10);
  } else if (usedUp) {
    Erase(f, freeRoll);
  }
  // Reached leagues first; among each kind the list order stays.
  std::stable_partition(v.begin(), v.end(),
                        [userLevel](const LeagueRef& league) { return league && userLevel >= league->UnlockLevel(); });
  std::vector<LeagueGroupEntry> result;
  // A group left empty is not shown.
  if (!f.empty()) result.push_back({Group::Free, std::move(f)});
  if (!v.empty()) result.push_back({Group::Versus, std::move(v)});
  if (rumble && !r.empty()) result.push_back({Group::Rumble, std::move(r)});
  return result;
}

}  // namespace Corvel::Lobby
