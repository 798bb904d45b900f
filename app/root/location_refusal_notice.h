// Tells the location allowance's refusals to the player by the UI kit's error boxes (the
// allowance sits below the kit and only names the error code).
#pragma once

namespace Corvel::App {

void RegisterLocationRefusalNotice();

}  // namespace Corvel::App
