/*
 * Connects the client data layer's ports to the out-game settings asset and to Manager_Location.
 * RegisterClientDataPorts installs the adapters; the fold-flag and location adapters store no
 * answer, so each question goes to the current source.
 */
#include "appcore/location/client_data_ports.h"

#include "appcore/location/manager_location.h"
#include "appcore/scenes/settings_outgame.h"

namespace Corvel::App {

OutgameLeagueFoldSettings::OutgameLeagueFoldSettings(
    std::function<std::shared_ptr<Settings_Outgame>()> source)
    : source_(std::move(source)) {
  // An empty function, which is also the default argument, is replaced here so that
  // DefaultFoldValue can call source_ unchecked; calling an empty std::function throws.
  if (!source_) source_ = [] { return Settings_Outgame::Instance(); };
}

bool OutgameLeagueFoldSettings::DefaultFoldValue() {
  const auto outgame = source_();
  return outgame ? outgame->League.DefaultFoldValue : false;
}

namespace {

class LocationAllowancePort final : public Data::ILocationAllowance {
 public:
  bool CanUseLocationCheckContentsUI(Data::AllowLocationContentsType contentsType,
                                     bool allowUnknown) override {
    return Util::Location::Manager_Location::Instance().CanUseLocationCheckContentsUI(contentsType,
                                                                                      allowUnknown);
  }
};

}  // namespace

void RegisterClientDataPorts() {
  Data::ClientPorts::SetLeagueFoldSettings(std::make_shared<OutgameLeagueFoldSettings>());
  Data::ClientPorts::SetLeagueSettings(std::make_shared<LeagueSettingsPort>());
  Data::ClientPorts::SetLocationAllowance(std::make_shared<LocationAllowancePort>());
}

}  // namespace Corvel::App
