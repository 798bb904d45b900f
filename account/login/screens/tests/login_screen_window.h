// A plain sign-in screen for the tests of the login process and the scenes below the account
// popups: its template says which screen it is, and it tells its answer itself. With
// UsePlainLoginScreens the login screens' port knows these windows as their screens.
#pragma once

#include <functional>
#include <string>

#include "account/login/screens/process_login_screens.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Account {

class Login_Screen_Window : public UIKit::UICorvelPopupT<eLoginScreenAnswer> {
 public:
  eLoginScreen Screen = eLoginScreen::WelcomeBack;
  // Told when the player answers, before the screen closes; the screen may be gone after it.
  std::function<void(eLoginScreenAnswer)> OnAnswer;
  // What the player typed, for a screen that asks for a text (kept with its OK).
  std::string TextResult;

  // The player's OK or No: tells OnAnswer, then closes the screen.
  void Answer(eLoginScreenAnswer answer);
  // OK with a text.
  void AnswerText(std::string text);
};

// Fills the login screens' port with one that knows the plain screens (and no other window).
void UsePlainLoginScreens();

}  // namespace Corvel::Account
