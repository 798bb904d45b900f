/*
 * Passes the component's button and focus events through one helper, Send, to the shared
 * Manager_Local_Notification instance; a pause is only logged.
 */
#include "services/notifications/notification_diagnostics.h"

#include <optional>

#include "engine/core/log.h"
#include "services/manager_local_notification.h"

namespace Corvel::LocalNotification {

namespace {

// No id, no badge, cancelled when tapped, not kept for a restart.
void Send(const char* title, const char* body, double seconds, bool repeat) {
  Plugins::Manager_Local_Notification::Instance().SendNotification(
      std::nullopt, title, body, seconds, repeat, std::nullopt, true, false);
}

}  // namespace

void Notification_Test::OnNotification() {
  Send("Test1", "TestTest", 1.0, false);
}

void Notification_Test::OnApplicationFocus(bool focused) {
  // Only the loss sends: the same callback with true, on regaining the focus, does nothing.
  if (!focused) Send("Focus", "Focus Game", 60.0, true);
}

void Notification_Test::OnApplicationPause(bool paused) {
  if (paused) eng::Log::Error("Pause!!");
}

}  // namespace Corvel::LocalNotification
