// Fills the withdrawal wizard's port: the wallet's location allowance from the location
// manager, the e-mail save-account popup through the activities' opener, the lobby re-entry
// after a save, the achievement check, and the e-mail password and e-mail login operations of
// the login process. Nothing the player typed is written to the log.
#pragma once

#include <memory>

namespace UI::Popup::Withdraw {
class IWithdrawWizardPort;
}  // namespace UI::Popup::Withdraw

namespace Corvel::App {

// The port the composition root hands to the wizard.
std::shared_ptr<::UI::Popup::Withdraw::IWithdrawWizardPort> MakeWithdrawWizardPort();
void RegisterWithdrawWizardPort();

}  // namespace Corvel::App
