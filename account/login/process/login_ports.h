// What the sign-in process asks of the application's state machine, which sits above it: the
// inputs that log out, restart, reload the lobby and quit; and of the out-game flows: the
// customer-service help. Filled at start-up; an empty slot ignores them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Corvel::Account {

class ILoginAppStateInputs {
 public:
  virtual ~ILoginAppStateInputs() = default;
  virtual void Logout() = 0;
  virtual void Restart() = 0;
  virtual void ApplicationQuit() = 0;
  virtual void ReloadLobby() {}
};

class ILoginOutgamePort {
 public:
  virtual ~ILoginOutgamePort() = default;
  // The customer-service mail without a category or question.
  virtual void OpenHelpCS() = 0;
  // Starts the wallet refresh.
  virtual void UpdateWallet() {}
  // Queues the lobby's event popups of the lobby type.
  virtual void ReserveLobbyEventPopups(int32_t /*lobbyType*/) {}
  // The terms-of-use and privacy-policy pages, outside the application.
  virtual void OpenTermsTOUPopup() {}
  virtual void OpenTermsPPPopup() {}
  // Restarts the red-dot observers for the account just signed in.
  virtual void RestartRedDots() {}
  // The address the server's link table holds under the key, outside the application.
  virtual void OpenExternalLink(const std::string& /*key*/) {}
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
  static void ReloadLobby();

  static void SetOutgame(std::shared_ptr<ILoginOutgamePort> port);
  static std::shared_ptr<ILoginOutgamePort> Outgame();
  static void OpenHelpCS();
  static void UpdateWallet();
  static void ReserveLobbyEventPopups(int32_t lobbyType);
  static void OpenTermsTOUPopup();
  static void OpenTermsPPPopup();
  static void RestartRedDots();
  static void OpenExternalLink(const std::string& key);
};

}  // namespace Corvel::Account
