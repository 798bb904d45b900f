// Fills the platform services' ports that reach the layers above them: the advertisement
// manager's music mute and ad-watching mission, the analytics manager's sign-in state, and
// the reminder rules' idle-reward check.
#pragma once

namespace Corvel::App {

void RegisterPlatformServiceHosts();
// Registers the reminder rules' and the notification manager's pause handling and the analytics
// leave report with the application-event hub (nothing while the application shuts down).
void RegisterPlatformServiceListeners();

}  // namespace Corvel::App
