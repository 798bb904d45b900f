// Fills the out-game flows' waiting-advert port with the shop's waiting-advert popup, opened by
// the asset path the out-game catalogue names on the base layer.
#pragma once

namespace Corvel::UI::Popup {

void InstallWaitingAdPort();

}  // namespace Corvel::UI::Popup
