// Fills the port through which the UI kit's top bar reaches what lives above the kit: the
// lobby's bottom menu (its tab and MoveTo), the VIP banner's switches, the VIP unlock hint,
// the level and avatar widgets of the account screens, the profile change, the wallet's
// location allowance and the withdrawal window.
#pragma once

namespace Corvel::App {

void RegisterTopCommonMenuPort();

}  // namespace Corvel::App
