// The profile popups' cancellation of the queued events, answered by the event queue. Installed
// once at start-up.
#pragma once

namespace Corvel::App {

void InstallEventQueuePort();

}  // namespace Corvel::App
