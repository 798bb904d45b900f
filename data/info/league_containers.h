// The lobby's league lists: one sub-container per lobby (gem, cash) and a shared one for the
// leagues listed in both, the sorted and grouped list a lobby shows, the lookups of
// particular leagues and the cooling questions; and the per-league ad settings.
//
// Screens register on Container_League_Info: it relays every league its sub-containers
// announce. An observer may let the container go while it is told; the update stops there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/info/container_base_info.h"
#include "data/info/league_info.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {

using LeagueInfoRef = std::shared_ptr<LeagueInfo>;

// The records of a list inside a response, each shared with the response (which stays alive
// as long as one of them is held); none for a null list.
template <class TOwner, class TRecord>
std::unique_ptr<std::vector<rt::Ref<TRecord>>> ShareRecords(const rt::Ref<TOwner>& owner,
                                                            rt::NList<TRecord>& list) {
  if (!owner || list.IsNull()) return nullptr;
  auto shared = std::make_unique<std::vector<rt::Ref<TRecord>>>();
  for (std::size_t i = 0; i < list.size(); ++i) shared->emplace_back(owner, &list[i]);
  return shared;
}
using LeaguePredicate = std::function<bool(const LeagueInfo&)>;

// The local user keys the league lists read (the player's current lobby and the
// spin-and-go counters); the client info manager answers them from its Info_User_Local.
class ILeagueLocalKeys {
 public:
  virtual ~ILeagueLocalKeys() = default;
  virtual Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() = 0;
  // The league id of spin-and-go slot 1.
  virtual int32_t RozedLeagueSpinGoTwoDollars() = 0;
  // Battles played in spin-and-go slot 1 or 2.
  virtual int32_t LeagueSpinGoBattleCount(int slot) = 0;
  // When spin-and-go slot 1 or 2 opens again.
  virtual rt::DateTime LeagueSpinGoNextOpenTime(int slot) = 0;
  virtual bool NeedLeagueSpinGoCollectAd(int slot) = 0;
};

extern template class Container_Base_Data<int32_t, LeagueInfo>;
extern template class Container_Base_Info<int32_t, LeagueInfo>;

class Container_League_Info_Sub : public Container_Base_Info<int32_t, LeagueInfo> {
 public:
  explicit Container_League_Info_Sub(Shared::LOBBY_CLASSIFICATION_TYPE lobbyType)
      : _lobbyType(lobbyType) {}
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyType() const { return _lobbyType; }

  // Moves the league to this lobby and restarts its end times from now on the server clock.
  void SetAdditionalInfo(LeagueInfo& league) const;
  bool Holds(int32_t leagueId) const { return this->_container.ContainsKey(leagueId); }

 protected:
  void OnChanged(const int32_t& key, const LeagueInfoRef& previous,
                 const LeagueInfoRef& current) override;

 private:
  friend class Container_League_Info;
  Shared::LOBBY_CLASSIFICATION_TYPE _lobbyType;
};

class Container_League_Info : public Container_Base_Info<int32_t, LeagueInfo> {
 public:
  using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
  using LeagueGroupList = std::vector<std::vector<LeagueInfoRef>>;

  Container_League_Info();
  ~Container_League_Info() override;

  void SetLocalKeys(std::shared_ptr<ILeagueLocalKeys> keys) { _localKeys = std::move(keys); }

  void Apply(const rt::Ref<Shared::ListLeague>& record, Lobby lobbyType);
  // Replaces that lobby's leagues; leagues in both lobbies move to the shared one.
  void Apply(const std::vector<rt::Ref<Shared::League>>* leagues, Lobby lobbyType);

  // Created (and observed) on first use.
  Container_League_Info_Sub& GetSubContainer(Lobby lobbyType);
  // The leagues the league helper lets show, in lobby order, grouped by the settings' group
  // order (groups it does not name first).
  LeagueGroupList GetSortedLeagueList(Lobby lobbyType, int32_t userLevel);
  std::vector<LeagueInfoRef> GetLeagueList(Lobby lobbyType, const LeaguePredicate& predicate = {});
  // The cash lobby's matches, then the gem lobby's.
  std::vector<LeagueInfoRef> GetLeagueList(const LeaguePredicate& predicate);
  LeagueInfoRef FindLeagueInfo(const LeaguePredicate& predicate) const;
  LeagueInfoRef GetLeagueInfo(int32_t leagueId) const;
  LeagueInfoRef GetLobbyTutorialLeagueInfo() const;
  LeagueInfoRef GetCurrentLobbyTutorialLeagueInfo() const;
  LeagueInfoRef GetFriendLeagueInfo() const;
  LeagueInfoRef GetLeagueSpinGoInfo() const;
  LeagueInfoRef GetCurrentInfiniteFieldInCooling() const;
  LeagueInfoRef GetCurrentSpinFieldInCooling() const;
  bool IsLoadedCurrentLobby() const;
  void Remove(const LeagueInfo& league);
  bool Contains(Lobby lobbyType, int32_t leagueId) const;

  // Every league of the cash lobby, then of the gem lobby, unfiltered.
  std::vector<LeagueInfoRef> AllLeagues() const;

 private:
  class Relay;
  Lobby CurrentLobby() const;
  Container_League_Info_Sub* FindSub(Lobby lobbyType) const;

  std::vector<std::pair<Lobby, std::unique_ptr<Container_League_Info_Sub>>> SubContainers;
  std::shared_ptr<Relay> _relay;
  std::shared_ptr<ILeagueLocalKeys> _localKeys;
};

class LeagueExtensionInfo : public InfoBase<int32_t, Shared::LeagueAds, LeagueExtensionInfo> {
 public:
  int32_t Key() const override { return Value()->Id; }
  int32_t Id() const { return Value()->Id; }
  bool HasRewardedAds() const { return Value()->HasRewardedAds; }
  int32_t RewardedAdsCount() const { return Value()->RewardedAdsCount; }
  const rt::Decimal& RewardedAdsRatio() const { return Value()->RewardedAdsRatio; }
  bool HasAdRefund() const { return Value()->HasAdRefund; }
  int CompareTo(const LeagueExtensionInfo& other) const {
    return (Id() > other.Id()) - (Id() < other.Id());
  }
};

extern template class Container_Base_Data<int32_t, LeagueExtensionInfo>;
extern template class Container_Base_Info<int32_t, LeagueExtensionInfo>;

class Container_League_Extension_Info
    : public Container_Base_Info<int32_t, LeagueExtensionInfo>,
      public IObserverGeneric<std::shared_ptr<LeagueExtensionInfo>> {
 public:
  // Applied by league id; a league missing from a later list keeps its last settings.
  void Apply(const std::vector<rt::Ref<Shared::LeagueAds>>* records);
  std::shared_ptr<LeagueExtensionInfo> GetLeagueExtensionInfo(int32_t leagueId) const {
    return GetData(leagueId);
  }
  bool LeagueAdRefundAvailable(int32_t leagueId) const;
  // A value told to it is told again to its own observers.
  void OnChanged(const std::shared_ptr<LeagueExtensionInfo>& value) override {
    AnnounceToObservers(value);
  }
  using Container_Base_Info::Apply;
};

}  // namespace Corvel::Data
