#include "app/root/outgame_road_templates.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "account/profile/editors/change_profile_template.h"
#include "account/ui/account_popup_templates.h"
#include "app/root/minigame_ports.h"
#include "cash/missions/mini_game_popup_template.h"
#include "cash/withdraw/withdraw_templates.h"
#include "engine/assets/asset_registry.h"
#include "lobby/popup_menu_template.h"
#include "shop/vip/exchange/exchange_templates.h"
#include "shop/vip/lounge/lounge_templates.h"

namespace Corvel::App {

namespace outgame_road_templates {

void Prefab(const std::string& name, std::function<eng::SceneObject*()> builder) {
  std::string path = "ui/prefabs/" + name;
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  eng::AssetRegistry::RegisterTemplate(path, std::move(builder));
}

}  // namespace outgame_road_templates

using namespace outgame_road_templates;

void RegisterOutgameRoadTemplates() {
  // The profile editor, opened from the top bar's avatar.
  Prefab(UI::Templates::ChangeProfileName, &UI::Templates::ChangeProfilePopup);
  // The side menu, opened from the top bar's settings button, and the sign-up popup its login
  // line opens to save a guest's account.
  Prefab(Lobby::Templates::SideMenuName, &Lobby::Templates::SideMenu);
  Prefab(UI::Templates::SignUpPopupName, &UI::Templates::SignUpPopup);
  // The sign-in popup the login opens for a returning member.
  Prefab(UI::Templates::SignInPopupName, &UI::Templates::SignInPopup);
  // The withdrawal wizard, opened from the top bar's cash button.
  Prefab(::UI::Popup::Withdraw::Templates::WizardName, &::UI::Popup::Withdraw::Templates::Wizard);
  // The mini-game offer the lobby shows after a few games.
  Prefab(Templates::MiniGamePopupName, &Templates::MiniGamePopup);
  // The mini-games it and the quest tab's strip open.
  RegisterMiniGameTemplates();
  // The VIP lounge, opened from the top bar's VIP banner, and its exchange popups.
  Prefab(UI::VIP::Templates::LoungeName, &UI::VIP::Templates::Lounge);
  Prefab(UI::Popup::VIP::Templates::ExchangePopupName, &UI::Popup::VIP::Templates::ExchangePopup);
  Prefab(UI::Popup::VIP::Templates::ExchangeEffectName, &UI::Popup::VIP::Templates::ExchangeEffect);
}

}  // namespace Corvel::App
