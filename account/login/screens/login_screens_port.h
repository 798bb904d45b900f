// What the login screens need from the account popups, which live in a library above this
// one: which sign-in screen an open window is, and a screen's answer once it has closed. The
// composition root fills it at start-up. Without it no window is a sign-in screen (clearing
// them closes nothing) and a screen tells nothing but its close.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/login/screens/process_login_screens.h"
#include "engine/tasks/task.h"

class UIBase;

namespace Corvel::Account {

// A closed screen's answer: OK or No, or none; for an OK of a screen that asks for a text, the
// text given with it.
struct LoginScreenAnswer {
  eLoginScreenAnswer answer = eLoginScreenAnswer::None;
  std::string text;
};

class ILoginScreensPort {
 public:
  virtual ~ILoginScreensPort() = default;
  // The sign-in screen an open window is; none for any other window.
  virtual std::optional<eLoginScreen> ScreenOf(UIBase* window) const = 0;
  // Called right after the screen opened: waits for its close and answers what the player
  // chose. A popup destroyed meanwhile answers none; nothing touches it after that.
  virtual eng::task::Task<LoginScreenAnswer> AwaitAnswer(eLoginScreen screen,
                                                         UIKit::UICorvelPopup* popup) = 0;
};

// Fills (or, with none, empties) the port; emptied between runs.
void SetLoginScreensPort(std::shared_ptr<ILoginScreensPort> port);
std::shared_ptr<ILoginScreensPort> GetLoginScreensPort();

}  // namespace Corvel::Account
