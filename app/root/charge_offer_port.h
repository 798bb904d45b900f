// The charge popup's offers open what a tap on their lobby banner opens: the lobby's event
// popup manager opens the banner's own popup, and the charge popup awaits whether a product
// was bought there. Installed once at start-up.
#pragma once

namespace Corvel::App {

void InstallChargeOfferPort();

}  // namespace Corvel::App
