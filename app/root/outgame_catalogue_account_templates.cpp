#include "app/root/outgame_catalogue_account_templates.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "account/profile/profile_templates.h"
#include "account/ui/account_screen_templates.h"
#include "cash/events/cash_event_templates.h"
#include "cash/notification/notification_templates.h"
#include "cash/withdraw/withdraw_templates.h"
#include "engine/assets/asset_registry.h"
#include "tournaments/help/game_guide_pages.h"
#include "ui/kit/popups/tool_tip_templates.h"

namespace Corvel::App {

namespace outgame_catalogue_account_templates {

void Prefab(const std::string& name, std::function<eng::SceneObject*()> builder) {
  std::string path = "ui/prefabs/" + name;
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  eng::AssetRegistry::RegisterTemplate(path, std::move(builder));
}

}  // namespace outgame_catalogue_account_templates

using namespace outgame_catalogue_account_templates;

void RegisterOutgameCatalogueAccountTemplates() {
  namespace Account = UI::Templates;
  // The rows of the country and state lists and the date picker's cells.
  Account::RegisterAccountScreenCells();
  // The guest login of a first start, and the lists the location inputs open.
  Prefab(Account::GuestLoginName, &Account::GuestLoginPopup);
  Prefab(Account::CountrySelectName, &Account::CountrySelectPopup);
  Prefab(Account::StateSelectName, &Account::StateSelectPopup);
  // The country and state asked for together, whose answer is a location check's user input.
  Prefab(Account::LocationInputName, &Account::LocationInputPopup);
  // The date picker the sign-up's birth-date button opens.
  Prefab(Account::DatePickerName, &Account::DatePickerPopup);
  // The account deletion's steps, and the cancel a sign-in of an account awaiting deletion
  // meets.
  Prefab(Account::UnregisterWarningName, &Account::UnregisterWarningPopup);
  Prefab(Account::UnregisterEmailName, &Account::UnregisterEmailPopup);
  Prefab(Account::UnregisterCompleteName, &Account::UnregisterCompletePopup);
  Prefab(Account::UnregisterCancelName, &Account::UnregisterCancelPopup);
  // The side menu's verification and account settings, and the screens they lead to.
  Prefab(Account::EmailVerifyPopupName, &Account::EmailVerifyPopup);
  Prefab(Account::PasswordFindName, &Account::PasswordFindPopup);
  Prefab(Account::PasswordChangeName, &Account::PasswordChangePopup);
  Prefab(Account::AccountConnectedName, &Account::AccountConnectedScreen);
  Prefab(Account::AccountMyName, &Account::AccountMyScreen);
  Prefab(Account::PersonalInfoName, &Account::PersonalInfoPopup);
  // The item unlock popup a new decoration or ceremony line opens.
  Prefab(Account::AchievementUnlockName, &Account::AchievementUnlockPopup);
  // The game guide's pages, in the catalogue's order of its entries.
  for (int page = 0; page < Account::GameGuidePageCount; ++page)
    Prefab(Account::GameGuidePageNames[page], [page] { return Account::GameGuidePage(page); });
  // The legal texts.
  Prefab(Account::TermsName, &Account::TermsPopup);
  Prefab(Account::TermsAgreeName, &Account::TermsAgreePopup);
  // The notification reward the lobby offers and the piggy bank's collect after a game.
  Prefab(Cash::Templates::NotificationPermissionName,
         &Cash::Templates::NotificationPermissionPopup);
  Prefab(Cash::Templates::PiggyBankCollectName, &Cash::Templates::PiggyBankCollectPopup);
  // The cash mine's help, and the personal cashback's offer, collect and payout popups.
  Prefab(Cash::Templates::CashMineHelpName, &Cash::Templates::CashMineHelp);
  Prefab(Cash::Templates::CashbackOfferName, &Cash::Templates::CashbackOffer);
  Prefab(Cash::Templates::CashbackCollectName, &Cash::Templates::CashbackCollect);
  Prefab(Cash::Templates::CashbackChooseName, &Cash::Templates::CashbackChoose);
  Prefab(Cash::Templates::CashbackReconfirmName, &Cash::Templates::CashbackReconfirm);
  Prefab(Cash::Templates::CashbackBonusReadyName, &Cash::Templates::CashbackBonusReady);
  // The payout step's refund row.
  namespace Withdraw = ::UI::Popup::Withdraw::Templates;
  Prefab(Withdraw::RefundRowName, &Withdraw::RefundRow);
  // The tool tips.
  Prefab(UIKit::Templates::CurrencyTooltipName, &UIKit::Templates::CurrencyTooltip);
  Prefab(UIKit::Templates::ButtonTooltipName, &UIKit::Templates::ButtonTooltip);
}

}  // namespace Corvel::App
