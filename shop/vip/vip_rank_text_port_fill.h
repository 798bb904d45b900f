// Fills the UI kit's VIP rank text port with the VIP records' rank names and the VIP settings'
// name fonts. Installed once at start-up; tests that show the rank widgets with the real texts
// install it too.
#pragma once

namespace Corvel::VIP {

void InstallVipRankTextPort();

}  // namespace Corvel::VIP
