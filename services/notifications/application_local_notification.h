// Which reminder notifications exist: each pause and each resume of the application runs a
// fixed list of rules; a rule picks a row of the local-notification table for the build's
// game, checks the player's state and schedules one notification through the local
// notification manager. Rules never raise: a missing or disabled row, an unparsable interval
// or a manager that is not initialised ends a rule quietly.
//
// The rules in order: GameInvite, GameTimeGift, GameTipLocalNotification,
// GameWalletNotification, SetDailyBonus, SetMultiMission_Event, PushCheck,
// SetInfiniteFieldRefresh, SetFieldRefresh. The invite reminder is scheduled at a pause like the
// others (at a resume the manager's foregrounding would drop it at once). What the rules ask
// of the layers above (the idle reward, the payment popup, the fields' times) comes through
// IReminderConditions, filled at start-up; without it those rules send nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/date_time.h"
#include "foundation/core/singleton.h"

namespace Corvel::Shared {
struct Mission_Event;
}

namespace Corvel::LocalNotification {

class IReminderConditions {
 public:
  virtual ~IReminderConditions() = default;
  // The idle reward's red point: at least 21600 s of idle time accumulated.
  virtual bool IsIdleRewardReady() = 0;
  // The base layer's top window is a payment, card-information or binding popup.
  virtual bool IsPaymentPopupOnTop() = 0;
  // The cooling-down infinite field's free-roll settlement; none without one.
  virtual std::optional<rt::DateTime> InfiniteFieldSettlementTime() { return std::nullopt; }
  // The next spin-field opening while the spin field cools down; none otherwise.
  virtual std::optional<rt::DateTime> SpinFieldOpeningTime() { return std::nullopt; }
};

class Application_Local_Notification
    : public ::Util::Runtime::Singleton<Application_Local_Notification> {
 public:
  // The position among the application-event listeners.
  int32_t Order = 0;

  static void SetConditions(std::shared_ptr<IReminderConditions> conditions);

  // Writes "ApplicationPause" to the log, then runs the rules in order.
  void ApplicationPause(bool isPause);
  void ApplicationFocus(bool) {}
  void ApplicationQuit() {}

  // Pause only: with an account, the invite reminder replaces a pending one.
  void GameInvite(bool isPause);
  // Pause only, with the idle reward ready: a pending time gift is withdrawn (and none sent);
  // otherwise one is sent for 60 s.
  void GameTimeGift(bool isPause);
  // Pause only: the game-tip reminder replaces a pending one.
  void GameTipLocalNotification(bool isPause);
  // Pause only, on a payment popup: the wallet reminder, whatever its row's Enable says.
  void GameWalletNotification(bool isPause);
  // Pause only: the daily bonus at the last attendance reward + the interval, when ahead.
  void SetDailyBonus(bool isPause);
  // Pause only: one reminder per running multi-round event whose target is reached and whose
  // prize waits, id row ID + the event's index, at the event's end − the interval.
  void SetMultiMission_Event(bool isPause);
  // Resume only: reports the notification that opened the application, when it carries data,
  // as a "push_click_log" event to the log server.
  void PushCheck(bool isPause);
  void SetInfiniteFieldRefresh(bool isPause);
  void SetFieldRefresh(bool isPause);

  // The first multi-round reward's currency name and emoji; "" each without one.
  static std::pair<std::string, std::string> GetMultiMission_EventRewardText(
      const Shared::Mission_Event& eventMission);

 private:
  friend class ::Util::Runtime::Singleton<Application_Local_Notification>;
  Application_Local_Notification() = default;
};

}  // namespace Corvel::LocalNotification
