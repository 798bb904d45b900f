// Fills the UI kit's tutorial port with the scripted tutorials' manager. Installed once at
// start-up; tests that run the screens with real tutorials install it too.
#pragma once

namespace Corvel::Data {

void InstallTutorialPort();

}  // namespace Corvel::Data
