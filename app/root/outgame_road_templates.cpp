#include "app/root/outgame_road_templates.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include "account/profile/editors/change_profile_template.h"
#include "account/profile/editors/profile_select_templates.h"
#include "account/ui/account_popup_templates.h"
#include "app/root/minigame_ports.h"
#include "app/root/prefab_template.h"
#include "cash/mine/cash_mine_templates.h"
#include "cash/missions/cash_out_templates.h"
#include "cash/missions/language_button_template.h"
#include "cash/missions/mini_game_popup_template.h"
#include "cash/withdraw/withdraw_templates.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/template_registry.h"
#include "lobby/popup_menu_template.h"
#include "shop/vip/bounce_back/bounce_back_templates.h"
#include "shop/vip/exchange/exchange_templates.h"
#include "shop/vip/lounge/lounge_templates.h"
#include "tournaments/leaderboard/cash_mine_leaderboard_templates.h"

namespace Corvel::App {

namespace outgame_road_templates {

// The content's resource-map id of the cash mine's rank row, which the leaderboard pins.
constexpr const char* kCashMineRankRowGuid = "3c6d1e2f4a5b6c7d8e9f0a1b2c3d4e51";

}  // namespace outgame_road_templates

void RegisterOutgameRoadTemplates() {
  // The profile editor, opened from the top bar's avatar.
  RegisterPrefabTemplate(UI::Templates::ChangeProfileName, &UI::Templates::ChangeProfilePopup);
  // The decoration selection its avatar opens, and the avatar selection the guest login opens;
  // both list their items in the decoration cell.
  UI::Templates::RegisterDecorationCell();
  RegisterPrefabTemplate(UI::Templates::DecorationSelectName,
                         &UI::Templates::DecorationSelectPopup);
  RegisterPrefabTemplate(UI::Templates::AvatarSelectName, &UI::Templates::AvatarSelectPopup);
  // The side menu, opened from the top bar's settings button, and the sign-up popup its login
  // line opens to save a guest's account.
  RegisterPrefabTemplate(Lobby::Templates::SideMenuName, &Lobby::Templates::SideMenu);
  // The menu's language panel makes one of these for each shipped language.
  static_assert(std::string_view(Lobby::Templates::SideMenuLanguageTemplateName) ==
                std::string_view(Templates::LanguageButtonName));
  eng::TemplateRegistry::Register(Templates::LanguageButtonName, &Templates::LanguageButton);
  RegisterPrefabTemplate(UI::Templates::SignUpPopupName, &UI::Templates::SignUpPopup);
  // The sign-in popup the login opens for a returning member.
  RegisterPrefabTemplate(UI::Templates::SignInPopupName, &UI::Templates::SignInPopup);
  // The welcome-back popup a fresh start opens when the device last signed in as a member.
  RegisterPrefabTemplate(UI::Templates::WelcomeBackPopupName, &UI::Templates::WelcomeBackPopup);
  // The withdrawal wizard, opened from the top bar's cash button.
  RegisterPrefabTemplate(::UI::Popup::Withdraw::Templates::WizardName,
                         &::UI::Popup::Withdraw::Templates::Wizard);
  // The wizard builds its cash-out panels with itself, linked to each other; of them only the
  // withdraw panel opens on its own, as the popup of a level whose missions are all finished.
  RegisterPrefabTemplate(Cash::Templates::CashOutWithdrawName, &Cash::Templates::CashOutWithdraw);
  // The wallet with its history, opened from the wizard's amount step.
  ::UI::Popup::Withdraw::Templates::RegisterWalletCells();
  RegisterPrefabTemplate(::UI::Popup::Withdraw::Templates::WalletName,
                         &::UI::Popup::Withdraw::Templates::Wallet);
  // The wallet's withdrawal: the summary its withdraw opens, and the transaction the summary's
  // Next opens with the purchases refunded.
  RegisterPrefabTemplate(::UI::Popup::Withdraw::Templates::AccountWithdrawalName,
                         &::UI::Popup::Withdraw::Templates::AccountWithdrawal);
  ::UI::Popup::Withdraw::Templates::RegisterAccountTransactionRow();
  RegisterPrefabTemplate(::UI::Popup::Withdraw::Templates::AccountTransactionName,
                         &::UI::Popup::Withdraw::Templates::AccountTransaction);
  // The cash mine's event popup the lobby opens, its mining result and its leaderboard.
  RegisterPrefabTemplate(Cash::Templates::EventPopupName, &Cash::Templates::EventPopup);
  RegisterPrefabTemplate(Cash::Templates::MiningResultName, &Cash::Templates::MiningResult);
  Cash::Templates::RegisterRankRow();
  RegisterPrefabTemplate(Cash::Templates::RankRowName, &Cash::Templates::RankRow);
  RegisterPrefabTemplate(Cash::Templates::LeaderboardName, [] {
    return Cash::Templates::Leaderboard(outgame_road_templates::kCashMineRankRowGuid);
  });
  // The mini-game offer the lobby shows after a few games.
  RegisterPrefabTemplate(Templates::MiniGamePopupName, &Templates::MiniGamePopup);
  // The mini-games it and the quest tab's strip open.
  RegisterMiniGameTemplates();
  // The VIP lounge, opened from the top bar's VIP banner, and its exchange popups.
  RegisterPrefabTemplate(UI::VIP::Templates::LoungeName, &UI::VIP::Templates::Lounge);
  RegisterPrefabTemplate(UI::Popup::VIP::Templates::ExchangePopupName,
                         &UI::Popup::VIP::Templates::ExchangePopup);
  RegisterPrefabTemplate(UI::Popup::VIP::Templates::ExchangeEffectName,
                         &UI::Popup::VIP::Templates::ExchangeEffect);
  // The cash bounce-back's popups: its information, opened from the lounge and the lobby's
  // bounce-back button, and the three a finished pot is handed out through.
  RegisterPrefabTemplate(UI::VIP::Templates::InfoPopupName, &UI::VIP::Templates::InfoPopup);
  RegisterPrefabTemplate(UI::VIP::Templates::ProvisionPopupName,
                         &UI::VIP::Templates::ProvisionPopup);
  RegisterPrefabTemplate(UI::VIP::Templates::OfferPopupName, &UI::VIP::Templates::OfferPopup);
  RegisterPrefabTemplate(UI::VIP::Templates::CheckPopupName, &UI::VIP::Templates::CheckPopup);
}

}  // namespace Corvel::App
