// Connects the framework core to these services: the composition root calls
// InstallFrameworkServicesPort and RegisterFrameworkServicesAssets once at start-up.
#pragma once

namespace KVX {

// Fills the framework core's services slot with KVXLocalization and KVXNetworkingManager, and
// the loading screen's with the data-rights flags and the language.
void InstallFrameworkServicesPort();

// The data these services load: audio clips from bundles (engine/audio) and the
// localization key catalogue and language tables from the content folder.
void RegisterFrameworkServicesAssets();

}  // namespace KVX
