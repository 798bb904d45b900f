// What the sign-in process asks of the application's state machine, which sits above it: the
// inputs that log out, restart and quit. Filled at start-up; an empty slot ignores them.
#pragma once

#include <memory>

namespace Corvel::Account {

class ILoginAppStateInputs {
 public:
  virtual ~ILoginAppStateInputs() = default;
  virtual void Logout() = 0;
  virtual void Restart() = 0;
  virtual void ApplicationQuit() = 0;
};

class LoginPorts {
 public:
  LoginPorts() = delete;
  static void SetAppState(std::shared_ptr<ILoginAppStateInputs> port);
  static std::shared_ptr<ILoginAppStateInputs> AppState();
  // The inputs through the slot; nothing when it is empty.
  static void Logout();
  static void Restart();
  static void ApplicationQuit();
};

}  // namespace Corvel::Account
