/*
 * Links the rest of the client to the state machine. A static input such as Logout finds the
 * current state and calls the matching handler on it, and does nothing when the singleton, its
 * updater or a state is absent. A handler may request a change, which the owned updater carries
 * out from the per-frame Update. Stateless adapters offer the same inputs, the environment and the
 * clock through the ports of the network wrapper and the sign-in process, and the two Register
 * functions install them. AwakeInternal has to run before OnStart, which otherwise starts nothing.
 */
#include "app/state/app_updater_state.h"

#include "account/login/process/login_ports.h"
#include "app/state/app_states.h"
#include "appcore/scenes/defines.h"
#include "appcore/scenes/settings_misc.h"
#include "appcore/services/manager_time.h"
#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/debug_log.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/network_ports.h"

namespace Corvel::App {

namespace app_updater_state_detail {

// Holds the scene name outside the singleton, so it can be read and set with no state machine. The
// second static's initialiser runs once, on the first call, and registers a reset that empties the
// string in place, so references to it stay valid.
std::string& SceneName() {
  static std::string name;
  static const bool registered = rt::StaticReset::Register([] { name.clear(); });
  (void)registered;
  return name;
}

// The current state of the running state machine; null when there is none.
std::shared_ptr<State::Base_App_State> Current() {
  // Asked first because Instance() can create the singleton: an input that arrives without a state
  // machine must not bring one into being.
  if (!AppUpdater_State::IsValidInstance()) return nullptr;
  return AppUpdater_State::Instance()->CurrentState();
}

// A template so that a lambda can take either the whole Base_App_State or just its
// IAppStateInputListener side. ReceiveApplicationQuit needs the former, as it is not part of the
// listener interface.
template <class Input>
void Pass(Input input) {
  // Held for the call: the state may be replaced (and the updater destroyed) meanwhile.
  if (std::shared_ptr<State::Base_App_State> state = Current()) input(*state);
}

class AppStateNetworkPort final : public Client::Network::IAppStatePort {
 public:
  void Relogin() override { AppUpdater_State::Relogin(); }
  void Restart() override { AppUpdater_State::Restart(); }
  void ApplicationQuit() override { AppUpdater_State::ApplicationQuit(); }
  std::string ActiveSceneName() override { return AppUpdater_State::ActiveSceneName(); }
  void SetMidnightRemainSec(int32_t seconds) override {
    Manager_Time::Instance().SetMidnightRemainSec(seconds);
  }
  void SetTimeStamp(const rt::DateTime& utc, const rt::DateTime& pst) override {
    Manager_Time::Instance().SetTimeStamp(utc, pst);
  }
  // The settings' colour, or the default one while no settings asset is loaded.
  eng::Color SendColor() override {
    const auto misc = Settings_Misc::Instance();
    return misc ? misc->SendColor : Settings_Misc().SendColor;
  }
};

// Each getter asks Defines::Environment() anew, so registering this port reads no settings yet and
// the port keeps no copy that could grow stale.
class EnvironmentNetworkPort final : public Client::Network::INetworkEnvironment {
 public:
  std::string GameServerAddr() override { return Defines::Environment().GameServerAddr; }
  int32_t GameServerPort() override { return Defines::Environment().GameServerPort; }
  bool UseSSL() override { return Defines::Environment().UseSSL; }
  std::string GatewayDataUrl() override { return Defines::Environment().GatewayDataUrl; }
};

}  // namespace app_updater_state_detail

namespace detail = app_updater_state_detail;

void Initializer::InitializeOnLoad() {
  eng::Log::Info("Initializer.OnRuntimeMethodLoad");
  if (AppUpdater_State* updater = AppUpdater_State::Instance()) updater->OnStart();
}

void AppUpdater_State::AwakeInternal() {
  _stateUpdater = std::make_unique<Updater_State>();
}

void AppUpdater_State::Update() {
  if (_stateUpdater) _stateUpdater->Update();
}

// Destroying the updater expires the life token its states watch. A task run that is still
// finishing then gets null from Updater() and requests no further change.
void AppUpdater_State::OnDestroy() {
  SingletonMono<AppUpdater_State>::OnDestroy();
  _stateUpdater.reset();
}

void AppUpdater_State::OnStart() {
  if (!_stateUpdater) return;
  // Having a current state doubles as the mark of an earlier start, so no separate flag is kept.
  if (_stateUpdater->CurrentState()) {
    DebugLog::LogWarning("AppUpdater_State.Instance.OnStart() must be called once. ");
    return;
  }
  DebugLog::Log("AppUpdater_State Start!");
  auto initialize = std::make_shared<State::AppState_Initialize>(*_stateUpdater);
  _stateUpdater->SetCurrentState(initialize);
  // The same object is the state to leave and the state to enter, so its OnExit comes before its
  // first OnEnter. Base_App_State::OnExit copes with that by testing for a cancellation source.
  _stateUpdater->ChangeState(initialize, initialize);
}

std::shared_ptr<State::Base_App_State> AppUpdater_State::CurrentState() const {
  return _stateUpdater ? _stateUpdater->CurrentState() : nullptr;
}

// Without an updater the request is dropped, not kept for later.
void AppUpdater_State::AddAppStateChangeListener(IAppStateChangeListener* listener) {
  if (_stateUpdater) _stateUpdater->AddAppStateChangeListener(listener);
}

void AppUpdater_State::RemoveAppStateChangeListener(IAppStateChangeListener* listener) {
  if (_stateUpdater) _stateUpdater->RemoveAppStateChangeListener(listener);
}

// Uses ReceiveApplicationQuit, not OnApplicationQuit, so a quit state is requested even when the
// current state overrides OnApplicationQuit and does something else.
void AppUpdater_State::ApplicationQuit() {
  detail::Pass([](State::Base_App_State& state) { state.ReceiveApplicationQuit(); });
}
void AppUpdater_State::Restart() {
  detail::Pass([](IAppStateInputListener& state) { state.OnRestart(); });
}
void AppUpdater_State::OnLoginRetry() {
  detail::Pass([](IAppStateInputListener& state) { state.OnLoginRetry(); });
}
// The base state ignores this input, so it has an effect only in states that override OnLogout.
// Relogin differs: its default already moves to AppState_Logout.
void AppUpdater_State::Logout() {
  detail::Pass([](IAppStateInputListener& state) { state.OnLogout(); });
}
void AppUpdater_State::Relogin() {
  detail::Pass([](IAppStateInputListener& state) { state.OnRelogin(); });
}
void AppUpdater_State::EnterGame() {
  detail::Pass([](IAppStateInputListener& state) { state.OnEnterGame(); });
}
void AppUpdater_State::ExitGame() {
  detail::Pass([](IAppStateInputListener& state) { state.OnExitGame(); });
}
void AppUpdater_State::ReloadLobby() {
  detail::Pass([](IAppStateInputListener& state) { state.OnReloadLobby(); });
}
void AppUpdater_State::ReloadGame() {
  detail::Pass([](IAppStateInputListener& state) { state.OnReloadGame(); });
}

void AppUpdater_State::SetActiveSceneName(std::string name) {
  detail::SceneName() = std::move(name);
}
std::string AppUpdater_State::ActiveSceneName() {
  return detail::SceneName();
}

namespace app_updater_state_detail {
class LoginAppStateInputs final : public Account::ILoginAppStateInputs {
 public:
  void Logout() override { AppUpdater_State::Logout(); }
  void Restart() override { AppUpdater_State::Restart(); }
  void ApplicationQuit() override { AppUpdater_State::ApplicationQuit(); }
  void ReloadLobby() override { AppUpdater_State::ReloadLobby(); }
};
}  // namespace app_updater_state_detail

// The adapter calls static inputs and keeps no pointer to the singleton, so it stays usable if the
// singleton is destroyed and created again.
void RegisterLoginPorts() {
  Account::LoginPorts::SetAppState(std::make_shared<detail::LoginAppStateInputs>());
}

void RegisterNetworkPorts() {
  Client::Network::NetworkPorts::SetAppState(std::make_shared<detail::AppStateNetworkPort>());
  Client::Network::Settings_Network::SetEnvironment(
      std::make_shared<detail::EnvironmentNetworkPort>());
}

}  // namespace Corvel::App
