// Event records of the cash flows, the lobby-event popups and the sign-up recommendation.
// The handlers of the cash and popup records belong to their flows; until those register
// them, each completes at once with the queue's "class not found" warning. The sign-up
// recommendation's handler is the queue's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/decimal.h"
#include "events/queue/event_base.h"

namespace Corvel::Outgame::Event {

// The VIP cash-back collection; no handler class exists for it.
class Collect_Cash_Back : public EventBase<Collect_Cash_Back, true> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Collect_Cash_Back";
};

// Shows a personal cash-back reward (handled by Handler_Personal_Cash_Back_Reward).
class Reward_Personal_Cash_Back : public EventBase<Reward_Personal_Cash_Back, true> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Reward_Personal_Cash_Back";
  int32_t payBackId = 0;
};

// Collects a personal cash-back (handled by Handler_Personal_Cash_Back_Collect). Unique per
// payback: each collectable payback waits once, so a second one is not lost behind the first.
class Collect_Personal_Cash_Back : public EventBase<Collect_Personal_Cash_Back, true> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Collect_Personal_Cash_Back";
  int32_t PayBackId = 0;
  std::string UniqueKey() const override { return std::to_string(PayBackId); }
};

}  // namespace Corvel::Outgame::Event

namespace Corvel::Outgame::Event {

// Opens the popup of one lobby event mission (handled by Handler_Popup_Reserve_Lobby_Event).
// Unless IgnoreOpenedCheck, a popup already opened for that index since sign-in is skipped.
class Popup_Reserve_Lobby_Event : public EventBase<Popup_Reserve_Lobby_Event, false> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Popup_Reserve_Lobby_Event";
  int32_t Eventindex = 0;
  bool AutoClose = false;
  bool IgnoreOpenedCheck = false;
};

// Follows a collected cash reward: the player's cash after it, for the sign-up recommendation
// (handled by Handler_Up_Recommend_Sign).
class Up_Recommend_Sign : public EventBase<Up_Recommend_Sign, true> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Up_Recommend_Sign";
  rt::Decimal Cash;
};

// Shows nothing and stores nothing: completes the recommendation at once.
class Handler_Up_Recommend_Sign : public Base_Handler<Up_Recommend_Sign> {
 protected:
  void Handle(const std::shared_ptr<Up_Recommend_Sign>& target) override { SetComplete(target); }
};

}  // namespace Corvel::Outgame::Event
