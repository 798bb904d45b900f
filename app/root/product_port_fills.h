// Ports of the lower libraries that the running client fills from the application and the
// account screens: the language change's restart, the e-mail check the foundation's callers
// read, and the five-dice rules' view of the player's profile items.
#pragma once

namespace Corvel::App {

// A language change runs the application again from its first state (AppUpdater_State::Restart),
// so every screen is rebuilt in the new language.
void RegisterAppRestartPort();
// FoundationPorts::IsValidEmail answers with the account screens' e-mail pattern.
void RegisterEmailValidationPort();
// A new five-dice match takes the avatar, border and background the signed-in player's saved
// profile wears (0 for an empty slot, or while no client data exists).
void RegisterDiceProfileItemsPort();

}  // namespace Corvel::App
