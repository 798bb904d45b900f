// Which leagues take part in a running multi-round event and with what event-point reward: a
// league named by id in a round's goal, or every league of some categories of a lobby.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/protocol/shared_values.h"

namespace Corvel::Outgame::LobbyEvent {

class ILobbyEventLeagueInfo {
 public:
  virtual ~ILobbyEventLeagueInfo() = default;
  // The event's resource name (it picks the event's currency icon).
  virtual std::string ResourceName() const = 0;
  virtual int32_t MasterEventIndex() const = 0;
  // Event points earned in the league.
  virtual int32_t RewardAmount() const = 0;
  virtual bool ShowRewardAmount() const = 0;
};

class Info_Lobby_Event_League_Reward final : public ILobbyEventLeagueInfo {
 public:
  Info_Lobby_Event_League_Reward(std::string resourceName, int32_t masterEventIndex,
                                 int32_t rewardAmount, bool showRewardAmount)
      : _resourceName(std::move(resourceName)),
        _masterEventIndex(masterEventIndex),
        _rewardAmount(rewardAmount),
        _showRewardAmount(showRewardAmount) {}
  std::string ResourceName() const override { return _resourceName; }
  int32_t MasterEventIndex() const override { return _masterEventIndex; }
  int32_t RewardAmount() const override { return _rewardAmount; }
  bool ShowRewardAmount() const override { return _showRewardAmount; }

 private:
  std::string _resourceName;
  int32_t _masterEventIndex;
  int32_t _rewardAmount;
  bool _showRewardAmount;
};

class Info_Lobby_Event_League_Category final : public ILobbyEventLeagueInfo {
 public:
  Info_Lobby_Event_League_Category(std::string resourceName, int32_t masterEventIndex,
                                   std::vector<Shared::LEAGUE_CATEGORY> categoryList)
      : _resourceName(std::move(resourceName)),
        _masterEventIndex(masterEventIndex),
        CategoryList(std::move(categoryList)) {}
  std::string ResourceName() const override { return _resourceName; }
  int32_t MasterEventIndex() const override { return _masterEventIndex; }
  // A whole category earns one point a game, not shown.
  int32_t RewardAmount() const override { return 1; }
  bool ShowRewardAmount() const override { return false; }

 private:
  std::string _resourceName;
  int32_t _masterEventIndex;

 public:
  std::vector<Shared::LEAGUE_CATEGORY> CategoryList;
};

}  // namespace Corvel::Outgame::LobbyEvent
