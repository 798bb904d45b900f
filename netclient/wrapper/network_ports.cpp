#include "netclient/wrapper/network_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Client::Network {

namespace {

struct Slots {
  std::shared_ptr<IClientDataPort> clientData;
  std::shared_ptr<IAppStatePort> appState;
  std::shared_ptr<IUiKitPort> uiKit;
  std::shared_ptr<IPluginsPort> plugins;
};

Slots& State() {
  static Slots slots;
  static const bool registered = rt::StaticReset::Register([] { State() = Slots{}; });
  (void)registered;
  return slots;
}

}  // namespace

void NetworkPorts::SetClientData(std::shared_ptr<IClientDataPort> port) {
  State().clientData = std::move(port);
}
void NetworkPorts::SetAppState(std::shared_ptr<IAppStatePort> port) {
  State().appState = std::move(port);
}
void NetworkPorts::SetUiKit(std::shared_ptr<IUiKitPort> port) {
  State().uiKit = std::move(port);
}
void NetworkPorts::SetPlugins(std::shared_ptr<IPluginsPort> port) {
  State().plugins = std::move(port);
}
std::shared_ptr<IClientDataPort> NetworkPorts::ClientData() {
  return State().clientData;
}
std::shared_ptr<IAppStatePort> NetworkPorts::AppState() {
  return State().appState;
}
std::shared_ptr<IUiKitPort> NetworkPorts::UiKit() {
  return State().uiKit;
}
std::shared_ptr<IPluginsPort> NetworkPorts::Plugins() {
  return State().plugins;
}

std::string NetworkPorts::SessionKey() {
  auto data = ClientData();
  return data ? data->GetSessionKey() : std::string();
}

Shared::GameType NetworkPorts::GameType() {
  auto data = ClientData();
  return data ? data->GetGameType() : static_cast<Shared::GameType>(0);
}

eng::task::Task<void> NetworkPorts::ShowMessageBox(MessageBox box) {
  auto ui = UiKit();
  if (!ui) return eng::task::Task<void>::CompletedTask();
  return ui->ShowMessageBox(std::move(box));
}

void NetworkPorts::SetCustomKey(std::string key, std::string value) {
  if (auto plugins = Plugins()) plugins->SetCustomKey(std::move(key), std::move(value));
}

IndicatorEntry::IndicatorEntry(IndicatorOption option, std::string caller)
    : ui_(NetworkPorts::UiKit()) {
  if (ui_) id_ = ui_->AddIndicator(option, std::move(caller));
}

IndicatorEntry::~IndicatorEntry() {
  if (ui_) ui_->RemoveIndicator(id_);
}

}  // namespace Corvel::Client::Network
