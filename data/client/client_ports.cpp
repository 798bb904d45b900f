#include "data/client/client_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Data {
namespace {

std::shared_ptr<ILeagueFoldSettings>& FoldSettings() {
  static std::shared_ptr<ILeagueFoldSettings> port;
  static const bool registered = rt::StaticReset::Register([] { FoldSettings().reset(); });
  (void)registered;
  return port;
}

}  // namespace

void ClientPorts::SetLeagueFoldSettings(std::shared_ptr<ILeagueFoldSettings> port) {
  FoldSettings() = std::move(port);
}

bool ClientPorts::LeagueDefaultFoldValue() {
  const auto port = FoldSettings();
  return port ? port->DefaultFoldValue() : false;
}

}  // namespace Corvel::Data
