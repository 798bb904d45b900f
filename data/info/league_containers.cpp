/*
 * Keeps the leagues of each lobby in a sub-container of their own, with a further one for leagues
 * that both lobbies list, and answers lookups over them. A server list enters through Apply, which
 * refills one lobby, passes matches on to the other lobby and the shared container, and drops
 * shared leagues that have left either lobby. A sub-container completes a league in OnChanged and
 * then announces it, and the relay carries it to the owner's observers. An observer may destroy
 * the owner during that call, so Apply tests an alive token after each league it applies.
 */
#include "data/info/league_containers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/client/client_ports.h"
#include "data/info/helper_league_info.h"
#include "engine/runtime/format.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::Data {

using Shared::LEAGUE_CATEGORY;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;

namespace {

// Whole seconds from now on the server clock to the given time, rounded up, held within the
// 32-bit range.
int32_t SecondsUntil(rt::DateTime time) {
  const double seconds =
      std::ceil((time - Corvel::Util::FoundationPorts::CurrentServerTime()).TotalSeconds());
  // The clamp comes before the cast because converting a double outside the int32_t range is
  // undefined behaviour. With the rounding up, 0.2 seconds left gives 1 and 0.5 seconds past gives
  // 0, so callers test for less than 1 to learn that the time has come.
  return static_cast<int32_t>(std::clamp(seconds,
                                         static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}

LeaguePredicate OfCategory(LEAGUE_CATEGORY category) {
  return [category](const LeagueInfo& league) { return league.Category() == category; };
}

}  // namespace

void Container_League_Info_Sub::SetAdditionalInfo(LeagueInfo& league) const {
  league.SetLobbyType(_lobbyType);
  league.SetTimer(Corvel::Util::FoundationPorts::CurrentServerTime());
  // Apply creates its leagues without a prize pool or group, so both are worked out here.
  league.SetPrize();
  league.SetGroup();
}

// The league is completed before it is announced, so observers see it with this lobby, fresh end
// times, prize and group already set.
void Container_League_Info_Sub::OnChanged(const int32_t&, const LeagueInfoRef&,
                                          const LeagueInfoRef& current) {
  SetAdditionalInfo(*current);
  AnnounceToObservers(current);
}

// Hears the sub-containers and tells the owner's observers. The owner holds it; the
// sub-containers hold it weakly and keep it alive only while they tell it.
class Container_League_Info::Relay : public IObserverGeneric<LeagueInfoRef> {
 public:
  explicit Relay(Container_League_Info* owner) : _owner(owner) {}
  void OnChanged(const LeagueInfoRef& league) override {
    if (_owner) _owner->AnnounceToObservers(league);
  }
  Container_League_Info* _owner;
};

Container_League_Info::Container_League_Info() : _relay(std::make_shared<Relay>(this)) {}
Container_League_Info::~Container_League_Info() {
  // A sub-container that is telling the relay can keep it alive beyond this point. With the
  // pointer cleared, a late OnChanged does nothing instead of reaching a destroyed owner.
  _relay->_owner = nullptr;
}

Container_League_Info_Sub* Container_League_Info::FindSub(Lobby lobbyType) const {
  for (const auto& [type, sub] : SubContainers) {
    if (type == lobbyType) return sub.get();
  }
  return nullptr;
}

Container_League_Info_Sub& Container_League_Info::GetSubContainer(Lobby lobbyType) {
  if (Container_League_Info_Sub* sub = FindSub(lobbyType)) return *sub;
  auto sub = std::make_unique<Container_League_Info_Sub>(lobbyType);
  sub->AddObserver(_relay);
  // The vector holds unique_ptrs, so growing it moves the pointers and not the sub-containers.
  // Apply relies on this: its reference to one lobby stays valid while it creates the others.
  SubContainers.emplace_back(lobbyType, std::move(sub));
  return *SubContainers.back().second;
}

void Container_League_Info::Apply(const rt::Ref<Shared::ListLeague>& record, Lobby lobbyType) {
  // A null record and a null list both become a null pointer, and the overload below then resets
  // the lobby without filling it.
  const auto leagues = record ? ShareRecords(record, record->listLeagues) : nullptr;
  Apply(leagues.get(), lobbyType);
}

void Container_League_Info::Apply(const std::vector<rt::Ref<Shared::League>>* leagues,
                                  Lobby lobbyType) {
  // This local copy of the token outlives the container. After an observer has destroyed the
  // owner, the token is the one thing here that may still be read, so each failed check returns at
  // once without touching a sub-container.
  const std::shared_ptr<bool> alive = AliveToken();
  Container_League_Info_Sub& own = GetSubContainer(lobbyType);
  own.Reset();
  if (leagues) {
    for (const rt::Ref<Shared::League>& record : *leagues) {
      // The plain InfoBase::Create is enough, since the sub-container's OnChanged sets the lobby,
      // times, prize and group.
      own.Container_Base_Info::Apply(InfoBase<int32_t, Shared::League, LeagueInfo>::Create(record));
      if (!*alive) return;
    }
  }
  // CASH is paired with GEM, and any other value is paired with CASH.
  Container_League_Info_Sub& other =
      GetSubContainer(lobbyType == Lobby::CASH ? Lobby::GEM : Lobby::CASH);
  Container_League_Info_Sub& shared = GetSubContainer(Lobby::ALL);
  const std::string allName = rt::ToString(Lobby::ALL);

  // A league now found in both lobbies is handed over as the same LeagueInfoRef, first to the
  // other lobby, whose entry it renews, and then to the shared container.
  for (const LeagueInfoRef& league : own.GetValueList()) {
    if (!other.Holds(league->Id())) continue;
    DebugLog::Log(
        rt::Format("Container_League_Info.Apply (Type = {0}) {1} Added.", allName, league->Id()));
    other.Container_Base_Info::Apply(league);
    if (!*alive) return;
    shared.Container_Base_Info::Apply(league);
    if (!*alive) return;
  }
  // Shared leagues must be held by both lobbies. If league 7 was shared and the new cash list
  // lacks it, the cash lobby no longer holds it after the reset, so 7 is also removed from the gem
  // lobby and the shared container.
  for (const LeagueInfoRef& league : shared.GetValueList()) {
    const int32_t id = league->Id();
    if (own.Holds(id) && other.Holds(id)) continue;
    DebugLog::Log(rt::Format("Container_League_Info.Apply (Type = {0}) {1} Removed.", allName, id));
    own.Remove(id);
    other.Remove(id);
    shared.Remove(id);
  }
}

Container_League_Info::LeagueGroupList Container_League_Info::GetSortedLeagueList(
    Lobby lobbyType, int32_t userLevel) {
  // CompareTo reads this static level to tell locked leagues from open ones, so it must be set
  // before the sort below.
  LeagueInfo::SortingLevel = userLevel;
  std::vector<LeagueInfoRef> leagues;
  for (const LeagueInfoRef& league : GetSubContainer(lobbyType).GetValueList()) {
    if (Helper_League_Info::CanShowLeagueInfo(league.get())) leagues.push_back(league);
  }
  std::stable_sort(
      leagues.begin(), leagues.end(),
      [](const LeagueInfoRef& a, const LeagueInfoRef& b) { return a->CompareTo(b.get()) < 0; });

  LeagueGroupList groups;
  // Runs parallel to groups: groupOf[i] is the group of every league in groups[i]. Groups start in
  // the order of their first league, and leagues keep the lobby order inside each group.
  std::vector<LeagueGroup> groupOf;
  for (const LeagueInfoRef& league : leagues) {
    const auto at = std::find(groupOf.begin(), groupOf.end(), league->Group);
    if (at == groupOf.end()) {
      groupOf.push_back(league->Group);
      groups.push_back({league});
    } else {
      groups[static_cast<std::size_t>(at - groupOf.begin())].push_back(league);
    }
  }

  const std::optional<std::vector<LeagueGroup>> order = ClientPorts::LeagueGroupOrder();
  // A group the settings do not name, or any group when there are no settings, gets -1 and sorts
  // first; the stable sort keeps such groups in their found order. With the order SpinGo, Free and
  // the found groups Rumble, Free, SpinGo, the positions are -1, 1, 0 and the result is Rumble,
  // SpinGo, Free.
  const auto position = [&order](LeagueGroup group) -> long {
    if (!order) return -1;
    const auto at = std::find(order->begin(), order->end(), group);
    return at == order->end() ? -1 : static_cast<long>(at - order->begin());
  };
  std::stable_sort(groups.begin(), groups.end(), [&position](const auto& a, const auto& b) {
    // front() needs a non-empty list, which holds because each group is created with its first
    // league.
    return position(a.front()->Group) < position(b.front()->Group);
  });
  return groups;
}

std::vector<LeagueInfoRef> Container_League_Info::GetLeagueList(Lobby lobbyType,
                                                                const LeaguePredicate& predicate) {
  std::vector<LeagueInfoRef> leagues;
  for (const LeagueInfoRef& league : GetSubContainer(lobbyType).GetValueList()) {
    // An empty predicate accepts every league; calling it unchecked would throw.
    if (!predicate || predicate(*league)) leagues.push_back(league);
  }
  return leagues;
}

std::vector<LeagueInfoRef> Container_League_Info::GetLeagueList(const LeaguePredicate& predicate) {
  // The two lists are joined without removing duplicates, so a league held by both lobbies appears
  // twice.
  std::vector<LeagueInfoRef> leagues = GetLeagueList(Lobby::CASH, predicate);
  for (LeagueInfoRef& league : GetLeagueList(Lobby::GEM, predicate))
    leagues.push_back(std::move(league));
  return leagues;
}

std::vector<LeagueInfoRef> Container_League_Info::AllLeagues() const {
  std::vector<LeagueInfoRef> leagues;
  for (Lobby lobby : {Lobby::CASH, Lobby::GEM}) {
    // Uses FindSub so that this const method skips a lobby not yet created instead of creating it.
    if (const Container_League_Info_Sub* sub = FindSub(lobby)) {
      for (LeagueInfoRef& league : sub->GetValueList()) leagues.push_back(std::move(league));
    }
  }
  return leagues;
}

// Returns the first match, going through the sub-containers in the order they were created. The
// predicate must not be empty, as it is called without a check.
LeagueInfoRef Container_League_Info::FindLeagueInfo(const LeaguePredicate& predicate) const {
  for (const auto& [type, sub] : SubContainers) {
    for (const LeagueInfoRef& league : sub->GetValueList()) {
      if (predicate(*league)) return league;
    }
  }
  return nullptr;
}

LeagueInfoRef Container_League_Info::GetLeagueInfo(int32_t leagueId) const {
  return FindLeagueInfo([leagueId](const LeagueInfo& league) { return league.Id() == leagueId; });
}
LeagueInfoRef Container_League_Info::GetLobbyTutorialLeagueInfo() const {
  return FindLeagueInfo(OfCategory(LEAGUE_CATEGORY::LEAGUE_TUTORIAL));
}
LeagueInfoRef Container_League_Info::GetFriendLeagueInfo() const {
  return FindLeagueInfo(OfCategory(LEAGUE_CATEGORY::FRIENDS));
}
LeagueInfoRef Container_League_Info::GetLeagueSpinGoInfo() const {
  return FindLeagueInfo(OfCategory(LEAGUE_CATEGORY::SPIN_N_GO));
}

Lobby Container_League_Info::CurrentLobby() const {
  // Before sign-in the player is in the cash lobby.
  return _localKeys ? _localKeys->LobbyClassificationType() : Lobby::CASH;
}

LeagueInfoRef Container_League_Info::GetCurrentLobbyTutorialLeagueInfo() const {
  // Searches the player's current lobby alone, unlike GetLobbyTutorialLeagueInfo, which takes a
  // match from any sub-container.
  const Container_League_Info_Sub* sub = FindSub(CurrentLobby());
  if (!sub) return nullptr;
  return sub->Find([](const LeagueInfo& league) {
    return league.Category() == LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
  });
}

LeagueInfoRef Container_League_Info::GetCurrentInfiniteFieldInCooling() const {
  // Only the first free-roll league found is considered. It counts as cooling while its settlement
  // time lies ahead, even by a fraction of a second, because SecondsUntil rounds up.
  LeagueInfoRef league = FindLeagueInfo(OfCategory(LEAGUE_CATEGORY::FREE_ROLL));
  if (!league || !league->Info_Free_Roll()) return nullptr;
  if (SecondsUntil(league->Info_Free_Roll()->settlementDateTime) < 1) return nullptr;
  DebugLog::Log("无限场在冷却中");
  return league;
}

LeagueInfoRef Container_League_Info::GetCurrentSpinFieldInCooling() const {
  if (SubContainers.empty()) return nullptr;
  LeagueInfoRef league = GetLeagueSpinGoInfo();
  if (!league || !_localKeys) return nullptr;
  // The league id picks the slot whose counters are read: the id stored for slot 1 gives 1, and
  // every other league gives 2. Cooling then needs all three: at least one battle played, an
  // opening time still ahead, and an ad to collect.
  const int slot = league->Id() == _localKeys->RozedLeagueSpinGoTwoDollars() ? 1 : 2;
  if (_localKeys->LeagueSpinGoBattleCount(slot) < 1) return nullptr;
  if (SecondsUntil(_localKeys->LeagueSpinGoNextOpenTime(slot)) < 1) return nullptr;
  if (!_localKeys->NeedLeagueSpinGoCollectAd(slot)) return nullptr;
  DebugLog::Log("Spin场在冷却中");
  return league;
}

bool Container_League_Info::IsLoadedCurrentLobby() const {
  // Tests that the sub-container exists, not that it has leagues, so a lobby that was given an
  // empty list counts as loaded.
  return FindSub(CurrentLobby()) != nullptr;
}

void Container_League_Info::Remove(const LeagueInfo& league) {
  for (auto& [type, sub] : SubContainers) sub->Remove(league.Id());
}

bool Container_League_Info::Contains(Lobby lobbyType, int32_t leagueId) const {
  const Container_League_Info_Sub* sub = FindSub(lobbyType);
  return sub && sub->Holds(leagueId);
}

void Container_League_Extension_Info::Apply(
    const std::vector<rt::Ref<Shared::LeagueAds>>* records) {
  // Unlike a league list, an absent or empty list here changes nothing, and the earlier settings
  // stay.
  if (!records || records->empty()) return;
  for (const rt::Ref<Shared::LeagueAds>& record : *records)
    Container_Base_Info::Apply(LeagueExtensionInfo::Create(record));
}

bool Container_League_Extension_Info::LeagueAdRefundAvailable(int32_t leagueId) const {
  const auto info = GetData(leagueId);
  // A league without extension info gives false.
  return info && info->HasAdRefund();
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, LeagueInfo>;
template class Container_Base_Info<int32_t, LeagueInfo>;
template class Container_Base_Data<int32_t, LeagueExtensionInfo>;
template class Container_Base_Info<int32_t, LeagueExtensionInfo>;

}  // namespace Corvel::Data
