// Connects the framework core to these services: the composition root calls
// InstallFrameworkServicesPort once at start-up.
#pragma once

namespace KVX {

// Fills the framework core's services slot with KVXLocalization and KVXNetworkingManager.
void InstallFrameworkServicesPort();

}  // namespace KVX
