/*
 * Supplies the client data layer with the league list's default fold value, looked up in the
 * outgame settings on each call.
 */
#include "app/location/client_data_ports.h"

#include "app/scenes/settings_outgame.h"

namespace Corvel::App {

OutgameLeagueFoldSettings::OutgameLeagueFoldSettings(std::function<std::shared_ptr<Settings_Outgame>()> source)
    : source_(std::move(source)) {
  // An empty source is replaced here, so source_ can be called without a check.
  if (!source_) source_ = [] { return Settings_Outgame::Instance(); };
}

bool OutgameLeagueFoldSettings::DefaultFoldValue() {
  const auto outgame = source_();
  return outgame ? outgame->League.DefaultFoldValue : false;
}

void RegisterClientDataPorts() {
  Data::ClientPorts::SetLeagueFoldSettings(std::make_shared<OutgameLeagueFoldSettings>());
}

}  // namespace Corvel::App
