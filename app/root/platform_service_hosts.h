// Fills the platform services' ports that reach the layers above them: the advertisement
// manager's plug-in, music mute and ad-watching mission, the plug-in provider's event-line
// colour, the analytics manager's sign-in state, and the reminder rules' idle-reward check.
#pragma once

namespace Corvel::App {

void RegisterPlatformServiceHosts();
// Installs the advertising network's plug-in (AppLovin) behind the advertisement manager,
// unless one was installed before; it is started by the start-up state.
void InstallAdvertisementPlugin();
// Registers the reminder rules' and the notification manager's pause handling and the analytics
// leave report with the application-event hub (nothing while the application shuts down).
void RegisterPlatformServiceListeners();

}  // namespace Corvel::App
