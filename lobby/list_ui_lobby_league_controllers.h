// The controllers that draw the parts of a league card: background, prize pool, entry fee,
// capacity, play button, lock, badge and lobby-event mark. The lobby knows them only through
// these interfaces; the league list's screens make the concrete ones. A card asks the factory
// once, on first use, for the set of its object: the set lives in a component on that object
// (the owner), so it goes with the card; the handle says whether the owner still lives.
//
//   LeagueBannerControllerPorts::SetFactory([](eng::SceneObject& card) { ...; return set; });
//
// Without a factory a card has no controllers: it still names itself, keeps its end timer,
// removes itself after the remove delay and opens the league popup on a tap.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Shared {
struct ItemTypeValue;
}

namespace Corvel::Lobby::LeagueList {

class IEventListener;

class IBannerController {
 public:
  virtual ~IBannerController() = default;
  // Binds the league; the listener hears the controller's buttons.
  virtual void Set(std::shared_ptr<Data::LeagueInfo> league,
                   std::shared_ptr<IEventListener> listener) = 0;
  // Forgets the league and the listener (the card goes back to the pool).
  virtual void Reset() = 0;
  virtual void SetActive(bool active) = 0;
  // The lobby tab was left: running animations hold.
  virtual void Pause() = 0;
  // Recomputes the controller's status from its league and redraws it.
  virtual void UpdateStatus() = 0;
};

class IBackgroundController : public virtual IBannerController {
 public:
  // The removal of an ended league: OnStartRemove of the listener, the remove clip, the rest
  // of the delay (seconds), OnRemove. Nothing of the controller is read after the first call.
  virtual eng::task::Task<void> coRemove(float delay) = 0;
};

class IPrizePoolController : public virtual IBannerController {
 public:
  // The prize the card shows for the bound league; none without one.
  virtual const Shared::ItemTypeValue* GetPrize() const = 0;
};

class ILockController : public virtual IBannerController {
 public:
  // The player's level the lock compares with the league's unlock level.
  virtual void SetUserLevel(int32_t level) = 0;
  // The lock is showing.
  virtual bool IsLocked() const = 0;
  // Locked, and locked by level.
  virtual bool CanUnlock(int32_t newUserLevel) const = 0;
  // Plays the unlock clip, waits its length, then tells the listener OnUnlock.
  virtual eng::task::Task<void> coUnlock() = 0;
};

class IBadgeController : public virtual IBannerController {
 public:
  // Writes the badge's status to the debug log.
  virtual void DebugLogStatus() const = 0;
};

// The eight controllers of one card, owned by `Owner`.
struct BannerControllers {
  eng::ObjPtr<eng::Component> Owner;
  IBackgroundController* m_Background = nullptr;
  IPrizePoolController* m_PrizePool = nullptr;
  IBannerController* m_EntryFee = nullptr;
  IBannerController* m_Capacity = nullptr;
  IBannerController* m_PlayButton = nullptr;
  ILockController* m_Lock = nullptr;
  IBadgeController* m_Badge = nullptr;
  IBannerController* m_MultiEvent = nullptr;

  // The owner lives and every controller is there.
  bool IsAlive() const;
  // Calls `each` on every controller in the card's order: background, prize pool, entry fee,
  // capacity, play button, lock, badge, lobby-event mark.
  void ForEach(const std::function<void(IBannerController&)>& each) const;
};

class LeagueBannerControllerPorts {
 public:
  // Makes (or finds) the controllers of the card's object; a set that is not alive means none.
  using Factory = std::function<BannerControllers(eng::SceneObject& card)>;
  static void SetFactory(Factory factory);
  static bool HasFactory();
  // None without a factory.
  static BannerControllers Make(eng::SceneObject& card);
};

}  // namespace Corvel::Lobby::LeagueList
