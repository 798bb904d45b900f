// The framework's server clock (KVXServerTimeManager, which the daily challenge and the other
// time-limited goal features read) runs on the app core's server time: every server stamp the
// network layer hands to the application state also sets it, so it never waits for a time
// service of its own once the game server has answered.
#pragma once

namespace Corvel::App {

// Wraps the installed application-state port of the network layer so that each stamp also
// reaches the framework's server-time manager, when one exists, and names the app core's server
// time as the one a server-time manager made after the first stamp starts from (the dice app's,
// composed when its game opens). Installing twice wraps once; without an application-state port
// nothing is wrapped.
void InstallServerTimeFeed();

}  // namespace Corvel::App
