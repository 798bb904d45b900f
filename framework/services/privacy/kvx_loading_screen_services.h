// Fills the loading screen's services port with the data-rights flag handler and the
// localization language (InstallFrameworkServicesPort calls it).
#pragma once

namespace KVX::UserDataRights {

void InstallLoadingScreenServicesPort();

}  // namespace KVX::UserDataRights
