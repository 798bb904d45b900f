// The mini-games' object templates as the client ships them. Each builder makes a fresh, not yet
// initialised tree; whoever registers it decides its resource path, and the GUIDs it is given
// name the templates it opens in turn.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::MiniGame::Templates {

// The resource names (below "UI/Prefabs/") the client registers the templates under.
inline constexpr const char* MissionTopMenuName = "Top_UI_Mission_Menu";
inline constexpr const char* LuckyCardGameName = "Game_UI_Lucky_Card";
inline constexpr const char* RewardClaimName = "Popup_UI_MiniGame_Reward";
inline constexpr const char* RouletteGameName = "Game_UI_Roulette";
inline constexpr const char* RouletteWedgeName = "Reward_UI_Roulette";
inline constexpr const char* BumblebeeName = "Bumblebee_UI";
inline constexpr const char* FruitSliceName = "Slice_UI_Fruit";
inline constexpr const char* FruitItemName = "Item_UI_Fruit_Slice";
inline constexpr const char* FruitWaveName = "Wave_UI_Fruit";
inline constexpr const char* FruitPrizeTextName = "Text_UI_Fruit_Slice_Prize";
inline constexpr const char* FruitKnifeEffectName = "Effect_UI_Fruit_Slice_Knife";
inline constexpr const char* BeeRewardName = "Bee_UI_Bumblebee";
inline constexpr const char* BumblebeeGuideName = "Guide_UI_Bumblebee";

// The mini-game top bar across the top of the screen: the gem, cash and ticket amounts
// ("Text_Gem", "Text_Cash", "Text_Ticket") each on its button ("Button_Gem", "Button_Cash",
// "Button_Ticket") with its collect target, and the back button ("Button_MiniGame_Back") that
// closes the bar and with it its game.
eng::SceneObject* MissionTopMenu();

// The card-flip game: nine cards ("Card_1".."Card_9", each a button showing its prize amount),
// the ticket start ("Button_LuckyCard_Start", with the price text) and the advert start
// ("Button_LuckyCard_Ad"), under the top bar of topMenuGuid; its prize is claimed in the popup
// of claimGuid.
eng::SceneObject* LuckyCardGame(const std::string& topMenuGuid, const std::string& claimGuid);

// The ticket roulette: the bronze, silver and gold machines ("Machine_Roulette_Bronze", ...),
// each a wheel whose wedges are made from the template named wedgeTemplate, their tabs
// ("Button_Roulette_Bronze", "Button_Roulette_Silver", "Button_Roulette_Gold"), the spin
// ("Button_Roulette_Spin", with the price text) and the advert spin ("Button_Roulette_Ad"),
// under the top bar of topMenuGuid; its prize is claimed in the popup of claimGuid.
eng::SceneObject* RouletteGame(const std::string& topMenuGuid, const std::string& claimGuid,
                               const std::string& wedgeTemplate);

// One wedge of a roulette wheel: its prize amount ("Text_Roulette_Prize").
eng::SceneObject* RouletteWedge();

// The bee board: its three stages of 7, 19 and 19 cells ("Stage_1".."Stage_3", each cell
// "Cell_<n>" a touch target showing the prize it opened), the stage prize
// ("Text_Bumblebee_StagePrize"), the ticket price ("Text_Bumblebee_Price") and the advert ticket
// ("Button_Bumblebee_Ad"), under the top bar of topMenuGuid; a found bee's prize is claimed in
// the popup of beeRewardGuid, and the guide button ("Button_Bumblebee_Guide") opens the guide of
// guideGuid.
eng::SceneObject* Bumblebee(const std::string& topMenuGuid, const std::string& beeRewardGuid,
                            const std::string& guideGuid);

// The bee game's four-page guide: the pages on a strip its animator slides from page to page,
// the page dots, the previous and next buttons ("Button_Bumblebee_Guide_Prev",
// "Button_Bumblebee_Guide_Next") and, on the last page, the OK button
// ("Button_Bumblebee_Guide_OK") that closes it.
eng::SceneObject* BumblebeeGuide();

// The found bee's prize: its amount, the plain claim ("Button_Bee_Claim") and the
// advert-doubled claim ("Button_Bee_Claim_Ad").
eng::SceneObject* BeeReward();

// The fruit-slice knife throw: the fruit turning with its prizes on the rim (made from the
// template of itemGuid), the row of three knives, the touch prompt ("Text_FruitSlice_Touch"),
// the ticket start ("Button_FruitSlice_Start", with the price text), the advert start
// ("Button_FruitSlice_Ad") and the largest-prize banner, under the top bar of topMenuGuid; its
// prizes are claimed in the popup of claimGuid.
eng::SceneObject* FruitSlice(const std::string& topMenuGuid, const std::string& claimGuid,
                             const std::string& itemGuid);

// A prize on the fruit's rim: its amount, and the area a knife passes through to win it.
eng::SceneObject* FruitItem();

// The cover the fruit slice plays between its screens.
eng::SceneObject* FruitWave();

// The amount a knife won, floating up from where it stuck (the pool copy's text is set by the
// fruit).
eng::SceneObject* FruitPrizeText();

// The flash where a knife sticks in the fruit.
eng::SceneObject* FruitKnifeEffect();

// The prize claim a mini-game opens: the prize amounts ("Text_Reward_1".."Text_Reward_3"), the
// plain claim ("Button_Reward_Claim", shown a moment after the popup) and the advert-doubled
// claim ("Button_Reward_Claim_Ad").
eng::SceneObject* RewardClaim();

}  // namespace Corvel::MiniGame::Templates
