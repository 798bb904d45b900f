// The leagues of the running multi-round events, rebuilt from the lobby event missions.
#include <charconv>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/league_info.h"
#include "lobby/manager_lobby_event.h"

namespace Corvel::Outgame::LobbyEvent {

namespace league_info_detail {

// Succeeds when the whole piece is one int32 number. "+12" gives 12, while "12a", " 12", a lone
// "+" and a number too large for int32 fail. The id may have been written even on failure, so
// callers must check the result first.
bool ParseId(const std::string& piece, int32_t& id) {
  if (piece.empty()) return false;
  const char* first = piece.data();
  const char* last = piece.data() + piece.size();
  // std::from_chars does not accept a leading plus sign, so it is stepped over here.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, id);
  return error == std::errc() && end == last;
}

// Empty pieces are kept: "12,,15" gives "12", "" and "15", and an empty text gives one empty
// piece. ParseId turns the empty ones down later.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return pieces;
    start = comma + 1;
  }
}

// A null list becomes an empty one, which matches no league in GetEventLeagueRewardInfo.
std::vector<Shared::LEAGUE_CATEGORY> Categories(const rt::NList<Shared::LEAGUE_CATEGORY>& list) {
  return list.IsNull() ? std::vector<Shared::LEAGUE_CATEGORY>{} : list.Items();
}

}  // namespace league_info_detail

// The first piece alone decides whether the goal value is a list of league ids: "7,x" passes,
// "0,7" and "x,7" do not. Bad pieces further on are skipped when the rewards are stored.
bool Manager_Lobby_Event::IsValidLeagueIdList(const std::vector<std::string>& parsedLeagueIdList) {
  int32_t first = 0;
  return !parsedLeagueIdList.empty() &&
         league_info_detail::ParseId(parsedLeagueIdList.front(), first) && first != 0;
}

void Manager_Lobby_Event::SetEventLeagueRewardInfo(const std::vector<std::string>& leagueIds,
                                                   const rt::NList<Shared::ItemTypeValue>& rewards,
                                                   int32_t masterEventIndex,
                                                   const std::string& resourceName,
                                                   bool showRewardAmount) {
  if (leagueIds.empty() || rewards.IsNull()) return;
  for (const Shared::ItemTypeValue& reward : rewards) {
    if (reward.type != Shared::REWARD_TYPE::EVENTPOINT &&
        reward.type != Shared::REWARD_TYPE::EVENTPOINT_CASH &&
        reward.type != Shared::REWARD_TYPE::EVENTPOINT_GEM) {
      continue;
    }
    const int32_t amount = static_cast<int32_t>(reward.value);
    for (const std::string& piece : leagueIds) {
      int32_t id = 0;
      if (!league_info_detail::ParseId(piece, id)) continue;
      // try_emplace keeps the first entry for a league. With ids 5 and 7 and rewards of 10 and
      // then 3 event points, both leagues keep 10, and a later master naming league 5 changes
      // nothing.
      _eventLeagueRewardInfos.try_emplace(id, resourceName, masterEventIndex, amount,
                                          showRewardAmount);
    }
  }
}

void Manager_Lobby_Event::SetEventLeagueCategoryInfo(
    Shared::LOBBY_CLASSIFICATION_TYPE classification,
    std::vector<Shared::LEAGUE_CATEGORY> categories, int32_t masterEventIndex,
    const std::string& resourceName) {
  // Here the last writer wins, unlike in the reward map: each lobby has one entry, and a later
  // mission replaces its event and its categories together.
  _eventLeagueCategoryInfos.insert_or_assign(
      classification,
      Info_Lobby_Event_League_Category(resourceName, masterEventIndex, std::move(categories)));
}

void Manager_Lobby_Event::RefreshEventLeagueInfo(bool announceToObservers) {
  using Goal = Shared::EVENT_GOAL_TYPE;
  using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
  // Both maps are emptied before the missions are read, so with no container or no running event
  // the leagues end up without event info.
  _eventLeagueRewardInfos.clear();
  _eventLeagueCategoryInfos.clear();
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  // Asks for all lobbies, not just the current one, since the maps serve leagues of the cash and
  // the gem lobby alike.
  const auto masters =
      missions ? missions->GetMasterEventList(Goal::MULTI_EVENT, Lobby::ALL) : nullptr;
  if (masters) {
    for (const auto& master : *masters) {
      if (!master || master->IsGrandPrizeCollected()) continue;
      const auto subEvents = missions->GetSubEventList(master->eventIndex);
      if (!subEvents) continue;
      const std::string resourceName = master->resourceName.Value();
      for (const auto& sub : *subEvents) {
        // A mission with an order below 1 counts in every round; others count in their own round.
        // In round 2, orders 0 and 2 are kept while 1 and 3 are skipped.
        if (!sub || (sub->multiOrder >= 1 && sub->multiOrder != master->multiRoundCurrent))
          continue;
        switch (sub->eventType) {
          case Goal::PLAY:
            // A play goal is tied to neither currency, so its categories are entered for both
            // lobbies.
            SetEventLeagueCategoryInfo(Lobby::CASH,
                                       league_info_detail::Categories(sub->enableCategory),
                                       master->eventIndex, resourceName);
            SetEventLeagueCategoryInfo(Lobby::GEM,
                                       league_info_detail::Categories(sub->enableCategory),
                                       master->eventIndex, resourceName);
            break;
          case Goal::LEAGUEPLAY:
          case Goal::ENTRY_FEE_CASH:
          case Goal::ENTRY_FEE_GEM:
          case Goal::WIN_PRIZE_CASH:
          case Goal::WIN_PRIZE_GEM: {
            const std::string goal = sub->goalValue.Value();
            const std::vector<std::string> ids =
                goal.empty() ? std::vector<std::string>{} : league_info_detail::SplitAtCommas(goal);
            // Valid ids mark single leagues. Without them, the fee and prize goals fall back to
            // the categories of their own currency, and a LEAGUEPLAY goal adds nothing.
            if (IsValidLeagueIdList(ids)) {
              SetEventLeagueRewardInfo(ids, sub->rewards, master->eventIndex, resourceName,
                                       sub->eventType == Goal::LEAGUEPLAY);
            } else if (sub->eventType == Goal::ENTRY_FEE_CASH ||
                       sub->eventType == Goal::WIN_PRIZE_CASH) {
              SetEventLeagueCategoryInfo(Lobby::CASH,
                                         league_info_detail::Categories(sub->enableCategory),
                                         master->eventIndex, resourceName);
            } else if (sub->eventType == Goal::ENTRY_FEE_GEM ||
                       sub->eventType == Goal::WIN_PRIZE_GEM) {
              SetEventLeagueCategoryInfo(Lobby::GEM,
                                         league_info_detail::Categories(sub->enableCategory),
                                         master->eventIndex, resourceName);
            }
            break;
          }
          default:
            break;
        }
      }
    }
  }
  // Invoked once, after both maps are complete, so a listener that looks up a league reads the new
  // state.
  if (announceToObservers) _onRefreshEventLeagueInfo.Invoke();
}

// A match by league id beats a match by lobby and category. The result points into the maps, so it
// must not be kept across RefreshEventLeagueInfo, which clears them.
const ILobbyEventLeagueInfo* Manager_Lobby_Event::GetEventLeagueRewardInfo(
    const Data::LeagueInfo* leagueInfo) const {
  if (!leagueInfo) return nullptr;
  if (auto it = _eventLeagueRewardInfos.find(leagueInfo->Id()); it != _eventLeagueRewardInfos.end())
    return &it->second;
  auto category = _eventLeagueCategoryInfos.find(leagueInfo->LobbyType);
  if (category == _eventLeagueCategoryInfos.end()) return nullptr;
  for (Shared::LEAGUE_CATEGORY c : category->second.CategoryList) {
    if (c == leagueInfo->Category()) return &category->second;
  }
  return nullptr;
}

}  // namespace Corvel::Outgame::LobbyEvent
