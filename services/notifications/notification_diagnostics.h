// A diagnostic scene component that drives the local-notification manager by hand: its button
// sends a test notification a second later, losing the focus sends a repeating one a minute
// later, and a pause writes an error line. No flow of the client places it; a test scene does.
#pragma once

#include "engine/core/component.h"

namespace Corvel::LocalNotification {

class Notification_Test final : public eng::Behaviour {
 public:
  // The button's action: "Test1" / "TestTest" in one second.
  void OnNotification();
  // Losing the focus: "Focus" / "Focus Game" in a minute, repeating.
  void OnApplicationFocus(bool focused) override;
  // A pause: the error line "Pause!!".
  void OnApplicationPause(bool paused) override;
};

}  // namespace Corvel::LocalNotification
