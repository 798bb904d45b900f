// Fills the login screens' port with the account popups: the welcome-back, terms, guest-login,
// sign-in, deletion (warning, address, completion and its cancel variant), sign-up and
// password-find popups are known as their sign-in screens (so that clearing the sign-in screens
// closes them), and their typed results come back as the screens' answers.
#pragma once

namespace Corvel::App {

void RegisterLoginScreenPorts();

}  // namespace Corvel::App
