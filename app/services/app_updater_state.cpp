/*
 * Holds one process-wide record behind the static getters and setters of Defines and
 * Settings_Misc, and puts it back to its defaults on a static reset.
 */
#include "app/services/app_updater_state.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::App {

namespace {

struct State {
  EnvironmentData environment;
  std::shared_ptr<Settings_Misc> misc;
};

State& Current() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { Current() = State{}; });
  (void)registered;
  return state;
}

}  // namespace

EnvironmentData Defines::Environment() { return Current().environment; }
void Defines::SetEnvironment(EnvironmentData environment) { Current().environment = std::move(environment); }

std::shared_ptr<Settings_Misc> Settings_Misc::Instance() {
  auto& misc = Current().misc;
  // Makes the defaults on first use, and again if null was installed, so callers get a non-null
  // pointer.
  if (!misc) misc = std::make_shared<Settings_Misc>();
  return misc;
}
void Settings_Misc::SetInstance(std::shared_ptr<Settings_Misc> settings) { Current().misc = std::move(settings); }

}  // namespace Corvel::App
