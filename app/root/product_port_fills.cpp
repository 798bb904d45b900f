/*
 * Connects three ports of lower libraries to code they cannot include themselves. Each adapter
 * class is stateless and forwards its one call to the application state machine, the account
 * screens' validation or the item helper. Each Register function hands a new shared adapter to its
 * port holder, and none depends on another having run.
 */
#include "app/root/product_port_fills.h"

#include <memory>
#include <string>
#include <string_view>

#include "account/ui/input_validation_rules.h"
#include "app/state/app_updater_state.h"
#include "data/items/item_helper.h"
#include "data/items/profile_data.h"
#include "data/tables/localize_ports.h"
#include "foundation/util/foundation_ports.h"
#include "games/rules/dice/yacht_ports.h"

namespace Corvel::App {

namespace product_port_fills_detail {

class StateMachineRestart final : public IAppRestart {
 public:
  void Restart() override { AppUpdater_State::Restart(); }
};

class AccountEmailValidation final : public Util::IEmailValidation {
 public:
  bool IsValidEmail(std::string_view email) override {
    // The check is given its own string, since a view need not be null-terminated.
    return UI::Component::InputField::Check_Email_Validation::IsValidEmail(std::string(email));
  }
};

class SavedProfileItems final : public GameLogic::Yacht::IPlayerProfileItems {
 public:
  int32_t GetItem(Shared::INVENTORY slot) override {
    // The profile is fetched on every call, not kept, so a later change is seen.
    return Item::ItemHelper::GetProfile_UserData().GetItem(slot);
  }
};

}  // namespace product_port_fills_detail

void RegisterAppRestartPort() {
  LocalizePorts::SetAppRestart(std::make_shared<product_port_fills_detail::StateMachineRestart>());
}

void RegisterEmailValidationPort() {
  Util::FoundationPorts::SetEmailValidation(
      std::make_shared<product_port_fills_detail::AccountEmailValidation>());
}

void RegisterDiceProfileItemsPort() {
  GameLogic::Yacht::YachtPorts::SetProfileItems(
      std::make_shared<product_port_fills_detail::SavedProfileItems>());
}

}  // namespace Corvel::App
