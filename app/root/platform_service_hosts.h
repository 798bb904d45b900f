// Fills the platform services' ports that reach the layers above them: the advertisement
// manager's plug-in, music mute and ad-watching mission, the plug-in provider's event-line
// colour, the analytics manager's sign-in state, the reminder rules' idle-reward check (and
// the idle reward's shared state, loaded here),
// and the push service's received messages to the application's push receiver.
#pragma once

namespace Corvel::App {

void RegisterPlatformServiceHosts();
// Installs the advertising network's plug-in (AppLovin) behind the advertisement manager,
// unless one was installed before; it is started by the start-up state.
void InstallAdvertisementPlugin();
// Registers the reminder rules' and the notification manager's pause handling, the analytics
// leave report and the idle reward's saving with the application-event hub (nothing while the
// application shuts down).
void RegisterPlatformServiceListeners();
// Hands every message the push service receives to the application's push receiver
// (Manager_Firebase_Messaging_Receive) and through it to its listeners; once per service.
void ForwardPushMessages();

}  // namespace Corvel::App
