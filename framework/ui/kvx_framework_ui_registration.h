// Connects the framework core's manager chain to this library: the composition root calls
// InstallFrameworkUiManagers once at start-up, so that the app manager drives the tween and
// UI managers (whichever instances exist at each frame).
#pragma once

namespace KVX {

void InstallFrameworkUiManagers();

}  // namespace KVX
