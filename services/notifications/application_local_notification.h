// Which reminder notifications exist: each pause and each resume of the application runs a
// fixed list of rules; a rule picks a row of the local-notification table for the build's
// game, checks the player's state and schedules one notification through the local
// notification manager. Rules never raise: a missing or disabled row, an unparsable interval
// or a manager that is not initialised ends a rule quietly.
//
// So far the game-tip reminder (on pause) and the invite reminder (on resume) are scheduled.
#pragma once

#include <cstdint>

#include "foundation/core/singleton.h"

namespace Corvel::LocalNotification {

class Application_Local_Notification : public ::Util::Runtime::Singleton<Application_Local_Notification> {
 public:
  // The position among the application-event listeners.
  int32_t Order = 0;

  // Writes "ApplicationPause" to the log, then runs the rules in order.
  void ApplicationPause(bool isPause);
  void ApplicationFocus(bool) {}
  void ApplicationQuit() {}

  // Resume only: with an account, the invite reminder replaces a pending one.
  void GameInvite(bool isPause);
  // Pause only: the game-tip reminder replaces a pending one.
  void GameTipLocalNotification(bool isPause);

 private:
  friend class ::Util::Runtime::Singleton<Application_Local_Notification>;
  Application_Local_Notification() = default;
};

}  // namespace Corvel::LocalNotification
