#include "lobby/popup_menu_template.h"

#include <string>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_level.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "lobby/popup_menu.h"
#include "ui/kit/text_ui_currency.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/icon_uivip_rank.h"

namespace Corvel::Lobby::Templates {

namespace popup_menu_template {

using eng::UiBuilder;

// A button bound to one of the menu's operations, through the menu's handle.
eng::SceneObject* MenuButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                             PopupMenu* menu, void (PopupMenu::*operation)()) {
  return UiBuilder::Button(parent, name, at, {400, 100},
                           [held = eng::ObjPtr<PopupMenu>(menu), operation] {
                             if (PopupMenu* live = held.Get()) (live->*operation)();
                           })
      ->GetSceneObject();
}

// The line's text, from its key.
void Label(eng::SceneObject* button, const char* key) {
  UI::UIText(UiBuilder::Text(button, "Text", {0, 0}, {400, 80})).SetLocalizeKey(key);
}

}  // namespace popup_menu_template

using namespace popup_menu_template;

eng::SceneObject* SideMenu() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SideMenuName);
  auto* menu = root->AddComponent<PopupMenu>();
  eng::SceneObject* panel = UiBuilder::Node(root, "Panel", {-200, 0}, {700, 1800});
  menu->UserNickName.emplace_back(
      UiBuilder::Text(panel, SideMenuNicknameName, {0, 700}, {600, 80}));
  menu->UidText = UiBuilder::Text(panel, "Text_Menu_Uid", {0, 620}, {600, 80});
  // The player's avatar, whose tap opens the profile editor, and level with the rewards of a
  // level-up.
  Account::UIAvatar* avatar =
      UI::Templates::ProfileAvatar(panel, SideMenuAvatarName, {-230, 820}, {100, 100});
  avatar->GetSceneObject()->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<Account::UIAvatar>(avatar)] {
        if (Account::UIAvatar* live = held.Get()) live->OnClick();
      });
  menu->Avatar = avatar;
  eng::SceneObject* levelObject = UiBuilder::Node(panel, SideMenuLevelName, {-100, 820}, {120, 60});
  auto* level = levelObject->AddComponent<Account::UILevel>();
  level->LevelText = UiBuilder::Text(levelObject, "Text_Menu_Level", {0, 0}, {120, 60});
  UI::Templates::LevelExperience(level, {150, -50}, {300, 24});
  eng::SceneObject* rewards = UiBuilder::Node(levelObject, "LevelRewards", {150, 0}, {300, 60});
  rewards->AddComponent<eng::Label>();
  level->Reward_Level_UpText = rewards->AddComponent<UIKit::Text_UI_Currency>();
  menu->Level = level;
  // The VIP rank beside the nickname: one icon per tier (NONE to RAINBOW) and the rank's name
  // in its name font.
  eng::SceneObject* rank = UiBuilder::Node(panel, SideMenuVipRankName, {260, 700}, {160, 80});
  auto* icon = UiBuilder::Node(rank, "Icon_VIP_Rank", {-50, 0}, {60, 60})
                   ->AddComponent<UI::VIP::Component::Icon_UIVIP_Rank>();
  for (int tier = 0; tier <= 9; ++tier) {
    eng::SceneObject* mark =
        UiBuilder::Node(icon->GetSceneObject(), "Rank_" + std::to_string(tier), {0, 0}, {60, 60});
    mark->AddComponent<eng::Image>();
    mark->SetActive(false);
    icon->_RankObjects.emplace_back(mark);
  }
  menu->VIPRankIcon.emplace_back(icon);
  menu->VIPRankText.emplace_back(UiBuilder::Text(rank, "Text_VIP_Rank", {30, 0}, {100, 60}));
  menu->UseNameFont = true;
  menu->StatusText = UiBuilder::Text(panel, SideMenuStatusName, {0, 540}, {600, 80});
  menu->GuestAccountRoot = UiBuilder::Node(panel, "GuestAccount", {0, 400}, {600, 200});
  menu->MemberAccountRoot = UiBuilder::Node(panel, "MemberAccount", {0, 400}, {600, 200});
  // The login line: a guest signs in (or is asked to save the account first) from it, a member
  // signs in to another account.
  eng::SceneObject* login =
      MenuButton(panel, SideMenuLoginButtonName, {0, 300}, menu, &PopupMenu::OnClickedSignIn);
  menu->LoginText = UiBuilder::Text(login, "Text", {0, 0}, {600, 80});
  menu->RecommendAreaRoot = UiBuilder::Node(panel, "RecommendArea", {0, 200}, {600, 80});
  // The save-account line and the e-mail verification are a radio pair on one place; a guest's
  // view hides both, a member's shows the verification while the e-mail address is unverified.
  menu->SaveAccountButtonRoot = UiBuilder::Node(panel, "SaveAccount", {0, 100}, {400, 100});
  Label(MenuButton(menu->SaveAccountButtonRoot.Get(), SideMenuSaveAccountButtonName, {0, 0}, menu,
                   &PopupMenu::OnClicked_SaveAccount),
        "lobby_menu_save_account_button");
  menu->SaveAccountButtonRoot->SetActive(false);
  menu->VerifyEmailButtonRoot = UiBuilder::Node(panel, "VerifyEmail", {0, 100}, {400, 100});
  Label(MenuButton(menu->VerifyEmailButtonRoot.Get(), SideMenuVerifyEmailButtonName, {0, 0}, menu,
                   &PopupMenu::OnClicked_VerifyEmail),
        "lobby_menu_verify_email_button");
  Label(MenuButton(menu->MemberAccountRoot.Get(), SideMenuAccountSettingButtonName, {0, -60}, menu,
                   &PopupMenu::OnClicked_AccountSetting),
        "lobby_menu_account_setting_button");
  menu->SignInButtonRoot = UiBuilder::Node(panel, "SignIn", {0, 0}, {400, 100});
  eng::SceneObject* signOut = UiBuilder::Node(panel, "SignOut", {0, 0}, {400, 100});
  menu->SignOutButtonRoot = signOut;
  Label(MenuButton(signOut, SideMenuSignOutButtonName, {0, 0}, menu, &PopupMenu::OnClickedSignOut),
        "lobby_menu_sign_out_button");
  // The lines to the settings, help and guide popups, the rate-us prompt (while it is offered),
  // the fan page and the invitation.
  Label(MenuButton(panel, SideMenuSettingsButtonName, {0, -120}, menu,
                   &PopupMenu::OnClicked_Settings),
        "lobby_menu_settings_button");
  Label(MenuButton(panel, SideMenuHelpButtonName, {0, -230}, menu, &PopupMenu::OnClicked_Help),
        "lobby_menu_help_button");
  Label(MenuButton(panel, SideMenuHowToPlayButtonName, {0, -340}, menu,
                   &PopupMenu::OnClicked_HowToPlay),
        "lobby_menu_how_to_play_button");
  eng::SceneObject* rateUs = UiBuilder::Node(panel, "RateUs", {0, -450}, {400, 100});
  menu->RateUsButtonRoot = rateUs;
  Label(MenuButton(rateUs, SideMenuRateUsButtonName, {0, 0}, menu, &PopupMenu::OnClicked_RateUs),
        "lobby_menu_rate_us_button");
  Label(
      MenuButton(panel, SideMenuFanPageButtonName, {0, -560}, menu, &PopupMenu::OnClicked_FanPage),
      "lobby_menu_fan_page_button");
  Label(MenuButton(panel, SideMenuInviteButtonName, {0, -670}, menu, &PopupMenu::OnClicked_Invite),
        "lobby_menu_invite_button");
  // The lines to the VIP lounge, the wallet and its history, the withdrawal, the daily
  // attendance and the promotion code.
  struct Line {
    const char* name;
    void (PopupMenu::*operation)();
    const char* key;
  };
  const Line lines[] = {
      {SideMenuVipButtonName, &PopupMenu::OnClicked_VIP, "lobby_menu_vip_button"},
      {SideMenuWalletButtonName, &PopupMenu::OnClicked_Wallet, "lobby_menu_wallet_button"},
      {SideMenuBalanceHistoryButtonName, &PopupMenu::OnClicked_BalanceHistory,
       "lobby_menu_balance_history_button"},
      {SideMenuWithdrawButtonName, &PopupMenu::OnClicked_Withdraw, "lobby_menu_withdraw_button"},
      {SideMenuAttendanceButtonName, &PopupMenu::OnClicked_Attendance,
       "lobby_menu_attendance_button"},
      {SideMenuPromoButtonName, &PopupMenu::OnClicked_Promo, "lobby_menu_promo_button"},
  };
  float y = -780;
  for (const Line& line : lines) {
    Label(MenuButton(panel, line.name, {0, y}, menu, line.operation), line.key);
    y -= 110;
  }
  // The random-number certification page, for a certified game only.
  menu->RNGRoot = UiBuilder::Node(panel, "RNG", {0, y}, {400, 100});
  Label(MenuButton(menu->RNGRoot.Get(), SideMenuRngButtonName, {0, 0}, menu,
                   &PopupMenu::OnClicked_RNG),
        "lobby_menu_rng_button");
  y -= 110;
  // The language choice: its panel lists a button of each shipped language.
  Label(MenuButton(panel, SideMenuLanguageButtonName, {0, y}, menu, &PopupMenu::OnClicked_Language),
        "lobby_menu_language_button");
  y -= 110;
  menu->botton_SelectLanguagePrefab = SideMenuLanguageTemplateName;
  eng::SceneObject* languages = UiBuilder::Node(panel, "Language", {0, 0}, {600, 800});
  languages->SetActive(false);
  menu->language = languages;
  menu->transform = UiBuilder::Node(languages, "List", {0, 0}, {600, 800});
  // The account id, copied by its button, which then says so.
  eng::SceneObject* copy =
      MenuButton(panel, SideMenuCopyIdButtonName, {200, 620}, menu, &PopupMenu::OnClicked_CopyUlid);
  menu->CopyUlidText = UiBuilder::Text(copy, "Text", {0, 0}, {200, 80});
  UI::UIText(menu->CopyUlidText.Get()).SetLocalizeKey("lobby_ulid_copy_before_text");
  menu->Version_Text = UiBuilder::Text(panel, "Text_Menu_Version", {0, y - 20}, {600, 80});
  MenuButton(panel, SideMenuCloseButtonName, {300, 850}, menu, &PopupMenu::Remove);
  return root;
}

}  // namespace Corvel::Lobby::Templates
