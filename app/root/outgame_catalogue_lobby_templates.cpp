#include "app/root/outgame_catalogue_lobby_templates.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>

#include "account/invite/invite_reward_templates.h"
#include "account/profile/editors/ceremony_guide_template.h"
#include "account/rate_us/rate_us_templates.h"
#include "account/ui/invite_popup_templates.h"
#include "app/root/prefab_template.h"
#include "appcore/settings/sprite_settings.h"
#include "data/info/league_group.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/runtime/named_enum.h"
#include "games/minigames/roulette_gem_to_cash_template.h"
#include "games/session/replay/replay_bar_template.h"
#include "lobby/lobby_popup_templates.h"
#include "meta/shell/popups/continue_game_template.h"
#include "outgame/moneyshortage/charge_popup_templates.h"
#include "outgame/outgame_popup_templates.h"
#include "shop/ads/ad_popup_templates.h"
#include "shop/payment/card_popup_templates.h"
#include "shop/tab/shop_tab_templates.h"
#include "shop/vip/lounge/vip_popup_templates.h"
#include "tournaments/help/help_popup_templates.h"
#include "tournaments/league_popups/league_popup_templates.h"
#include "tournaments/leagues/banners/league_banner_controllers.h"
#include "tournaments/leagues/spin_and_go/spin_and_go_templates.h"
#include "tournaments/rewards/level_up_template.h"
#include "tournaments/rewards/reward_give_up_template.h"
#include "ui/kit/popups/common_popup_templates.h"
#include "ui/kit/sound_player_template.h"

namespace Corvel::App {

namespace outgame_catalogue_lobby_templates {

// The GUIDs of the row templates the popups make their rows from, as the resource map names
// them.
inline constexpr const char* kHelpCategoryRowGuid = "b1180000000000000000000000000006";
inline constexpr const char* kHelpQuestionRowGuid = "b1180000000000000000000000000007";
inline constexpr const char* kHelpQuestionFooterRowGuid = "1f118000000000000000000000000001";
inline constexpr const char* kLeagueRewardRowGuid = "6b1e9f2a4c7d4e8f3a2b1c0d9e8f7a76";
inline constexpr const char* kSpinAndGoOddRowGuid = "b118000000000000000000000000002a";
inline constexpr const char* kSpinAndGoWinnerRowGuid = "b118000000000000000000000000002b";
inline constexpr const char* kBannerDotGuid = "b118000000000000000000000000002d";
inline constexpr const char* kVipBenefitColumnGuid = "b1180000000000000000000000000018";
inline constexpr const char* kVipBenefitRowGuid = "b1180000000000000000000000000019";
inline constexpr const char* kVipBenefitCellGuid = "b118000000000000000000000000001a";

// A plain sprite of one colour under "ui/sprites/<name>" in lower case, where the resource map
// points its GUID: the icons shown by name through a sprite table.
void Sprite(const std::string& name, const eng::Color& colour) {
  std::string path = "ui/sprites/" + name;
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto texture = std::make_shared<eng::Texture2D>(64, 64);
  texture->Fill(colour);
  texture->Apply();
  auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 64, 64));
  sprite->SetName(name);
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(path, sprite);
}

// A sprite table the content ships as "common/scriptableobject/<name>.json".
void SpriteTable(const std::string& name) {
  eng::RegisterSettingsAsset<Object_Sprite_Path_Scriptable>("common/scriptableobject/" + name);
}

// A table's sprites, one shade each, under "ui/sprites/<table>_<name>".
void TableSprites(const std::string& table, std::initializer_list<const char*> names) {
  float shade = 0.2f;
  for (const char* name : names) {
    Sprite(table + "_" + name, eng::Color(shade, 1.0f - shade, 0.6f, 1.0f));
    shade += 0.07f;
  }
}

}  // namespace outgame_catalogue_lobby_templates

using namespace outgame_catalogue_lobby_templates;

void RegisterOutgameCatalogueLobbyTemplates() {
  namespace T = UI::Templates;
  // The side menu's and the game screens' settings, help and how-to-play popups, and the
  // guides the league popups and leaderboards open.
  RegisterPrefabTemplate(T::SettingsPopupName, &T::SettingsPopup);
  RegisterPrefabTemplate(T::HelpPopupName, [] {
    return T::HelpPopup(kHelpCategoryRowGuid, kHelpQuestionRowGuid, kHelpQuestionFooterRowGuid);
  });
  RegisterPrefabTemplate(T::HelpCategoryRowName, &T::HelpCategoryRow);
  RegisterPrefabTemplate(T::HelpQuestionRowName, &T::HelpQuestionRow);
  RegisterPrefabTemplate(T::HelpQuestionFooterRowName, &T::HelpQuestionFooterRow);
  RegisterPrefabTemplate(T::GameGuidePopupName, &T::GameGuidePopup);
  RegisterPrefabTemplate(T::CommonGuidePopupName, &T::CommonGuidePopup);
  RegisterPrefabTemplate(T::LobbyEventGuidePopupName, &T::LobbyEventGuidePopup);
  // The league list's popups: the free-roll prizes, the rules and the friend rooms.
  RegisterPrefabTemplate(T::FreeRollPopupName,
                         [] { return T::FreeRollPopup(kLeagueRewardRowGuid); });
  RegisterPrefabTemplate(T::RulesPopupName, &T::RulesPopup);
  RegisterPrefabTemplate(T::CreateRoomPopupName, &T::CreateRoomPopup);
  RegisterPrefabTemplate(T::JoinRoomPopupName, &T::JoinRoomPopup);
  RegisterPrefabTemplate(T::SpinAndGoPopupName, [] {
    return T::SpinAndGoPopup(kSpinAndGoOddRowGuid, kSpinAndGoWinnerRowGuid);
  });
  RegisterPrefabTemplate(T::SpinAndGoOddRowName, &T::SpinAndGoOddRow);
  RegisterPrefabTemplate(T::SpinAndGoWinnerRowName, &T::SpinAndGoWinnerRow);
  // The kit's common popups: the push prompt, the daily reward, and the system layer's busy
  // indicator and copy-and-paste bubble.
  RegisterPrefabTemplate(T::CommonPushName, &T::CommonPush);
  RegisterPrefabTemplate(T::DailyRewardName, &T::DailyReward);
  RegisterPrefabTemplate(T::IndicatorName, &T::Indicator);
  RegisterPrefabTemplate(T::ClipboardTooltipName, &T::ClipboardTooltip);
  // The system layer's one- and two-button boxes and the application-update box.
  RegisterPrefabTemplate(T::MessageBoxOk2Name, &T::MessageBoxOk2);
  RegisterPrefabTemplate(T::MessageBoxOkNo2Name, &T::MessageBoxOkNo2);
  RegisterPrefabTemplate(T::UpdatePopupName, &T::UpdatePopup);
  // The short text notice the mini-games and the copy buttons open by its fixed path.
  RegisterPrefabTemplate(T::ToastName, &T::Toast);
  // The web page popup of the web-payment build's payment page (Setting_Web_View names it).
  RegisterPrefabTemplate(T::WebViewPopupName, &T::WebViewPopup);
  // The sound player every voice of the sound manager is made from.
  RegisterPrefabTemplate(T::SoundPlayerName, &T::SoundPlayer);
  // The VIP top notice the lobby's seasonal screen opens.
  RegisterPrefabTemplate(T::VipNoticeName, &T::VipNotice);
  // The ceremony editor's guide.
  RegisterPrefabTemplate(Account::Templates::CeremonyGuidePopupName,
                         &Account::Templates::CeremonyGuidePopup);
  // The rewarded advert's offer and waiting window, and the interstitial's.
  namespace Ads = UI::Popup::Templates;
  RegisterPrefabTemplate(Ads::AdvertisementName, &Ads::Advertisement);
  RegisterPrefabTemplate(Ads::WaitingAdvertisementName, &Ads::WaitingAdvertisement);
  RegisterPrefabTemplate(Ads::WaitingInterstitialName, &Ads::WaitingInterstitial);
  // The card entry and the saved card's deposit the shop's payment opens.
  RegisterPrefabTemplate(Shop::Templates::CardInfoPopupName, &Shop::Templates::CardInfoPopup);
  RegisterPrefabTemplate(Shop::Templates::BindingPopupName, &Shop::Templates::BindingPopup);
  // The charge popup a league entry refused for lack of money opens, with the rows of its
  // suppliers, which the content's common prefab bundle names under their asset paths.
  namespace Charge = Outgame::MoneyShortage::Templates;
  RegisterPrefabTemplate(Charge::ChargePopupName, &Charge::ChargePopup);
  eng::TemplateRegistry::Register("Assets/Bundles/Common/Prefab_Bundle/UI_Charge_SubComponent",
                                  &Charge::RewardRow);
  // The league row is the lobby's league card, its controllers and coloured texts built in.
  eng::TemplateRegistry::Register(
      "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_league_SubComponent",
      [] { return UI::LeagueList::WithBannerParts(Charge::LeagueRow()); });
  eng::TemplateRegistry::Register("Assets/Bundles/Common/Prefab_Bundle/UI_Charge_Shop_SubComponent",
                                  &UI::LobbyTab::Shop::Templates::ChargeShopRow);
  // The VIP lounge's rank guide, point maintenance, unlock, rank-up and benefit grid.
  namespace Vip = UI::VIP::Templates;
  RegisterPrefabTemplate(Vip::RankGuidePopupName, &Vip::RankGuidePopup);
  RegisterPrefabTemplate(Vip::PointMaintenancePopupName, &Vip::PointMaintenancePopup);
  RegisterPrefabTemplate(Vip::UnlockPopupName, &Vip::UnlockPopup);
  RegisterPrefabTemplate(Vip::RankUpPopupName, &Vip::RankUpPopup);
  RegisterPrefabTemplate(Vip::BenefitPopupName, [] {
    return Vip::BenefitPopup(kVipBenefitColumnGuid, kVipBenefitRowGuid, kVipBenefitCellGuid);
  });
  RegisterPrefabTemplate(Vip::BenefitColumnName, &Vip::BenefitColumn);
  RegisterPrefabTemplate(Vip::BenefitRowName, &Vip::BenefitRow);
  RegisterPrefabTemplate(Vip::BenefitCellName, &Vip::BenefitCell);
  // The rate-us prompts, the invitation with its reward and give-up question, the fan page and
  // its bonus.
  namespace AccountT = Account::Templates;
  RegisterPrefabTemplate(AccountT::RateUsPopupName, &AccountT::RateUsPopup);
  RegisterPrefabTemplate(AccountT::RateUsOpenPopupName, &AccountT::RateUsOpenPopup);
  RegisterPrefabTemplate(AccountT::RateUsCsPopupName, &AccountT::RateUsCsPopup);
  RegisterPrefabTemplate(T::InvitePopupName, &T::InvitePopup);
  RegisterPrefabTemplate(AccountT::InviteRewardPopupName, &AccountT::InviteRewardPopup);
  RegisterPrefabTemplate(T::RewardGiveUpPopupName, &T::RewardGiveUpPopup);
  RegisterPrefabTemplate(T::FanPagePopupName, &T::FanPagePopup);
  namespace OutgameT = Outgame::Templates;
  RegisterPrefabTemplate(OutgameT::FanPageBonusPopupName, &OutgameT::FanPageBonusPopup);
  // The level-up popup a game's end or a collected experience opens.
  RegisterPrefabTemplate(T::LevelUpPopupName, &T::LevelUpPopup);
  // The results' replay question and winners' tip.
  RegisterPrefabTemplate(OutgameT::ReplayPopupName, &OutgameT::ReplayPopup);
  RegisterPrefabTemplate(OutgameT::WinnersTipPopupName, &OutgameT::WinnersTipPopup);
  // The events' banner list (also the shop strip's), the banner strip's indicators, the
  // multi-round event gauge area and the deposit button's extra information.
  RegisterPrefabTemplate(T::BannerListPopupName, &T::BannerListPopup);
  RegisterPrefabTemplate(T::BannerLineIndicatorName, &T::BannerLineIndicator);
  RegisterPrefabTemplate(T::BannerDotIndicatorName,
                         [] { return T::BannerDotIndicator(kBannerDotGuid); });
  RegisterPrefabTemplate(T::BannerDotName, &T::BannerDot);
  RegisterPrefabTemplate(T::EventGaugeAreaName, &T::EventGaugeArea);
  RegisterPrefabTemplate(T::DepositExtraName, &T::DepositExtra);
  // The roulette event's gem-to-cash roulette, its wedges the ticket roulette's.
  RegisterPrefabTemplate(MiniGame::Templates::GemToCashRouletteName, [] {
    return MiniGame::Templates::GemToCashRoulette("ui/prefabs/reward_ui_roulette");
  });
  // The system windows: the continue popup of an unfinished game (its time-up form too) and the
  // replay's control bar.
  RegisterPrefabTemplate(Game::Templates::ContinueGamePopupName,
                         &Game::Templates::ContinueGamePopup);
  RegisterPrefabTemplate(Game::Templates::ReplayBarName, &Game::Templates::ReplayBar);
  // The shared icons drawn by name (the rewards' cash, gem and level), the country flags of the
  // location inputs and the VIP ranks' icons.
  SpriteTable("common_icons");
  TableSprites("common_icons", {"Common_Icon_Cash", "Common_Icon_Gem", "Common_Icon_Level"});
  // The card brands' icons of the card entry and the saved card.
  TableSprites("common_icons", {"Visa_Common_Card_Icon", "American_Common_Card_Icon",
                                "Discover_Common_Card_Icon", "Mastercard_Common_Card_Icon",
                                "Common_Card_Icon_2", "Common_Card_Icon_3", "Common_Card_Icon_4"});
  SpriteTable("country_flags");
  TableSprites("country_flags", {"us", "ca", "gb", "au", "at", "de", "fr", "kr"});
  SpriteTable("vip_rank_icons");
  TableSprites("vip_rank_icons", {"Icon_VIP_BRONZE", "Icon_VIP_SILVER", "Icon_VIP_GOLD",
                                  "Icon_VIP_PLATINUM", "Icon_VIP_DIAMOND", "Icon_VIP_WHITE_DIA",
                                  "Icon_VIP_YELLOW_DIA", "Icon_VIP_PINK_DIA", "Icon_VIP_RAINBOW"});
  // The league categories' group icons, by the group's name.
  SpriteTable("league_group_icons");
  for (int group = 0; group < static_cast<int>(Data::LeagueGroup::Max); ++group) {
    const float shade = 0.3f + 0.08f * static_cast<float>(group);
    Sprite("League_Icon_Title" + rt::ToString(static_cast<Data::LeagueGroup>(group)),
           eng::Color(shade, 0.5f, 1.0f - shade, 1.0f));
  }
}

}  // namespace Corvel::App
