// Fills the platform services' ports that reach the layers above them: the advertisement
// manager's music mute and ad-watching mission, the analytics manager's sign-in state, and
// the reminder rules' idle-reward check.
#pragma once

namespace Corvel::App {

void RegisterPlatformServiceHosts();

}  // namespace Corvel::App
