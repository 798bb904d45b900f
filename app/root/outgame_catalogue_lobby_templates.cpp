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
#include "shop/vip/lounge/vip_popup_templates.h"
#include "tournaments/help/help_popup_templates.h"
#include "tournaments/league_popups/league_popup_templates.h"
#include "tournaments/leagues/spin_and_go/spin_and_go_templates.h"
#include "tournaments/rewards/level_up_template.h"
#include "tournaments/rewards/reward_give_up_template.h"
#include "ui/kit/popups/common_popup_templates.h"

namespace Corvel::App {

namespace outgame_catalogue_lobby_templates {

// The GUIDs of the row templates the popups make their rows from, as the resource map names
// them.
inline constexpr const char* kHelpCategoryRowGuid = "b1180000000000000000000000000006";
inline constexpr const char* kHelpQuestionRowGuid = "b1180000000000000000000000000007";
inline constexpr const char* kLeagueRewardRowGuid = "6b1e9f2a4c7d4e8f3a2b1c0d9e8f7a76";
inline constexpr const char* kSpinAndGoOddRowGuid = "b118000000000000000000000000002a";
inline constexpr const char* kSpinAndGoWinnerRowGuid = "b118000000000000000000000000002b";
inline constexpr const char* kBannerDotGuid = "b118000000000000000000000000002d";
inline constexpr const char* kVipBenefitColumnGuid = "b1180000000000000000000000000018";
inline constexpr const char* kVipBenefitRowGuid = "b1180000000000000000000000000019";
inline constexpr const char* kVipBenefitCellGuid = "b118000000000000000000000000001a";

void Prefab(const std::string& name, std::function<eng::SceneObject*()> builder) {
  std::string path = "ui/prefabs/" + name;
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  eng::AssetRegistry::RegisterTemplate(path, std::move(builder));
}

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
  Prefab(T::SettingsPopupName, &T::SettingsPopup);
  Prefab(T::HelpPopupName, [] { return T::HelpPopup(kHelpCategoryRowGuid, kHelpQuestionRowGuid); });
  Prefab(T::HelpCategoryRowName, &T::HelpCategoryRow);
  Prefab(T::HelpQuestionRowName, &T::HelpQuestionRow);
  Prefab(T::GameGuidePopupName, &T::GameGuidePopup);
  Prefab(T::CommonGuidePopupName, &T::CommonGuidePopup);
  Prefab(T::LobbyEventGuidePopupName, &T::LobbyEventGuidePopup);
  // The league list's popups: the free-roll prizes, the rules and the friend rooms.
  Prefab(T::FreeRollPopupName, [] { return T::FreeRollPopup(kLeagueRewardRowGuid); });
  Prefab(T::RulesPopupName, &T::RulesPopup);
  Prefab(T::CreateRoomPopupName, &T::CreateRoomPopup);
  Prefab(T::JoinRoomPopupName, &T::JoinRoomPopup);
  Prefab(T::SpinAndGoPopupName,
         [] { return T::SpinAndGoPopup(kSpinAndGoOddRowGuid, kSpinAndGoWinnerRowGuid); });
  Prefab(T::SpinAndGoOddRowName, &T::SpinAndGoOddRow);
  Prefab(T::SpinAndGoWinnerRowName, &T::SpinAndGoWinnerRow);
  // The kit's common popups: the push prompt, the daily reward, and the system layer's busy
  // indicator and copy-and-paste bubble.
  Prefab(T::CommonPushName, &T::CommonPush);
  Prefab(T::DailyRewardName, &T::DailyReward);
  Prefab(T::IndicatorName, &T::Indicator);
  Prefab(T::ClipboardTooltipName, &T::ClipboardTooltip);
  // The VIP top notice the lobby's seasonal screen opens.
  Prefab(T::VipNoticeName, &T::VipNotice);
  // The ceremony editor's guide.
  Prefab(Account::Templates::CeremonyGuidePopupName, &Account::Templates::CeremonyGuidePopup);
  // The rewarded advert's offer and waiting window, and the interstitial's.
  namespace Ads = UI::Popup::Templates;
  Prefab(Ads::AdvertisementName, &Ads::Advertisement);
  Prefab(Ads::WaitingAdvertisementName, &Ads::WaitingAdvertisement);
  Prefab(Ads::WaitingInterstitialName, &Ads::WaitingInterstitial);
  // The card entry and the saved card's deposit the shop's payment opens.
  Prefab(Shop::Templates::CardInfoPopupName, &Shop::Templates::CardInfoPopup);
  Prefab(Shop::Templates::BindingPopupName, &Shop::Templates::BindingPopup);
  // The charge popup a league entry refused for lack of money opens, with the rows of its
  // suppliers, which the content's common prefab bundle names under their asset paths.
  namespace Charge = Outgame::MoneyShortage::Templates;
  Prefab(Charge::ChargePopupName, &Charge::ChargePopup);
  eng::TemplateRegistry::Register("Assets/Bundles/Common/Prefab_Bundle/UI_Charge_SubComponent",
                                  &Charge::RewardRow);
  eng::TemplateRegistry::Register(
      "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_league_SubComponent", &Charge::LeagueRow);
  // The VIP lounge's rank guide, point maintenance, unlock, rank-up and benefit grid.
  namespace Vip = UI::VIP::Templates;
  Prefab(Vip::RankGuidePopupName, &Vip::RankGuidePopup);
  Prefab(Vip::PointMaintenancePopupName, &Vip::PointMaintenancePopup);
  Prefab(Vip::UnlockPopupName, &Vip::UnlockPopup);
  Prefab(Vip::RankUpPopupName, &Vip::RankUpPopup);
  Prefab(Vip::BenefitPopupName, [] {
    return Vip::BenefitPopup(kVipBenefitColumnGuid, kVipBenefitRowGuid, kVipBenefitCellGuid);
  });
  Prefab(Vip::BenefitColumnName, &Vip::BenefitColumn);
  Prefab(Vip::BenefitRowName, &Vip::BenefitRow);
  Prefab(Vip::BenefitCellName, &Vip::BenefitCell);
  // The rate-us prompts, the invitation with its reward and give-up question, the fan page and
  // its bonus.
  namespace AccountT = Account::Templates;
  Prefab(AccountT::RateUsPopupName, &AccountT::RateUsPopup);
  Prefab(AccountT::RateUsOpenPopupName, &AccountT::RateUsOpenPopup);
  Prefab(AccountT::RateUsCsPopupName, &AccountT::RateUsCsPopup);
  Prefab(T::InvitePopupName, &T::InvitePopup);
  Prefab(AccountT::InviteRewardPopupName, &AccountT::InviteRewardPopup);
  Prefab(T::RewardGiveUpPopupName, &T::RewardGiveUpPopup);
  Prefab(T::FanPagePopupName, &T::FanPagePopup);
  namespace OutgameT = Outgame::Templates;
  Prefab(OutgameT::FanPageBonusPopupName, &OutgameT::FanPageBonusPopup);
  // The level-up popup a game's end or a collected experience opens.
  Prefab(T::LevelUpPopupName, &T::LevelUpPopup);
  // The results' replay question and winners' tip.
  Prefab(OutgameT::ReplayPopupName, &OutgameT::ReplayPopup);
  Prefab(OutgameT::WinnersTipPopupName, &OutgameT::WinnersTipPopup);
  // The events' banner list (also the shop strip's), the banner strip's indicators, the
  // multi-round event gauge area and the deposit button's extra information.
  Prefab(T::BannerListPopupName, &T::BannerListPopup);
  Prefab(T::BannerLineIndicatorName, &T::BannerLineIndicator);
  Prefab(T::BannerDotIndicatorName, [] { return T::BannerDotIndicator(kBannerDotGuid); });
  Prefab(T::BannerDotName, &T::BannerDot);
  Prefab(T::EventGaugeAreaName, &T::EventGaugeArea);
  Prefab(T::DepositExtraName, &T::DepositExtra);
  // The roulette event's gem-to-cash roulette, its wedges the ticket roulette's.
  Prefab(MiniGame::Templates::GemToCashRouletteName,
         [] { return MiniGame::Templates::GemToCashRoulette("ui/prefabs/reward_ui_roulette"); });
  // The system windows: the continue popup of an unfinished game (its time-up form too) and the
  // replay's control bar.
  Prefab(Game::Templates::ContinueGamePopupName, &Game::Templates::ContinueGamePopup);
  Prefab(Game::Templates::ReplayBarName, &Game::Templates::ReplayBar);
  // The shared icons drawn by name (the rewards' cash, gem and level), the country flags of the
  // location inputs and the VIP ranks' icons.
  SpriteTable("common_icons");
  TableSprites("common_icons", {"Common_Icon_Cash", "Common_Icon_Gem", "Common_Icon_Level"});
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
