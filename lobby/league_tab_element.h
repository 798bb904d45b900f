// The parts of the league tab that refresh on their own: the event area and the league list.
// The tab drives each part as an element (league type, frame time, rebuild, server refresh)
// and is the refresh listener of every part, so that a part never refreshes twice at a time.
#pragma once

#include <functional>

#include "data/info/league_group.h"
#include "engine/tasks/task.h"

namespace Corvel::Lobby {

class ILeagueTabRefreshListener;

class ILeagueTabElement {
 public:
  virtual ~ILeagueTabElement() = default;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void SetLeagueType(Data::LeagueType leagueType) = 0;
  virtual void SetRefreshListener(ILeagueTabRefreshListener* listener) = 0;
  // Rebuilds the part from the client data in hand.
  virtual void RefreshUI() = 0;
  // Asks the server for the part's data and applies it; completes also on failure. The task
  // must not touch the part after its first wait: the part may be gone by then.
  virtual eng::task::Task<void> RefreshTask() = 0;
  virtual void ReadyToResume() = 0;
  virtual bool IsRefreshing() const = 0;
  virtual void SetIsRefreshing(bool isRefreshing) = 0;
};

class ILeagueTabRefreshListener {
 public:
  virtual ~ILeagueTabRefreshListener() = default;
  // Refreshes every part, then calls onComplete (when given).
  virtual void RefreshAll(std::function<void()> onComplete) = 0;
  // Refreshes the part unless it refreshes already (then onComplete runs at once).
  virtual void Refresh(ILeagueTabElement* element, std::function<void()> onComplete) = 0;
  virtual void ReadyToAppResume() = 0;
};

}  // namespace Corvel::Lobby
