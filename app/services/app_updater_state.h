// The application's state machine as the layers below it see it: the restart, relogin and
// quit inputs passed to the current state's listener, the current environment, the
// miscellaneous settings, and the registration that fills the network wrapper's ports with
// them at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/defines.h"
#include "app/scenes/settings_misc.h"

namespace Corvel::App {

enum class AppInput : int32_t { Restart = 0, Relogin = 1, ApplicationQuit = 2 };

class AppUpdater_State {
 public:
  AppUpdater_State() = delete;
  // The current state's input listener; an empty function when no state listens.
  static void SetInputListener(std::function<void(AppInput)> listener);
  // Each passes its input to the listener; nothing happens without one.
  static void Restart();
  static void Relogin();
  static void ApplicationQuit();
  // The scene the current state shows ("" before the first).
  static void SetActiveSceneName(std::string name);
  static std::string ActiveSceneName();
};

// Fills the network wrapper's application-state and environment ports with the above and the
// server clock; called once at start-up.
void RegisterNetworkPorts();

}  // namespace Corvel::App
