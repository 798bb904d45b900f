// The multi-event popups as the client ships them, each a fresh, not yet initialised tree whose
// asset path its registrar decides (the composition root under the event bundle's
// "UI_MultiEvent_Popup_<resource>" and "UI_MultiEvent_Popup_<resource>_Complete_Round").
//
// Every theme shows the event's time left ("RemainTime"), terms, information button, the round
// prizes, the event point description (the play-league note, or the currency-to-point ratio) and
// the collect button ("Button_MultiEvent_Collect", with its text and its advert mark), and
// "Button_MultiEvent_Close". The golden key adds the tower in its scroll view (the top piece,
// one row per round with its key box, the bottom piece), the gauge with its round markers, the
// player's carpet, the background layers, the progress slider and text, the round's reward and
// the play-now and collect faces of its button. The round-complete popup plays the completed
// round's animation with its prize ("Reward_<round>") and sound, then closes itself. The fixed
// layouts show their five rounds' prizes ("Round_<r>", the festival's puzzle steps "Step_<r>",
// the magic house's books "Book_<r>") with each theme's progress: one gauge with its text and
// the round's reward, or a gauge per round with the player's avatar at the current one, and
// the theme's title. The cash-out festival's round-complete popup is its own variant, whose
// three-round events play their own animation states. The cash-out elevator is a tower of floors
// over its top piece.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

inline constexpr const char* MultiEventCollectButtonName = "Button_MultiEvent_Collect";
inline constexpr const char* MultiEventCloseButtonName = "Button_MultiEvent_Close";
// The rounds the fixed layouts and the round-complete popup are laid out for.
inline constexpr int MultiEventRounds = 5;
// The round-complete animation of round r is "Complete_Round_<r>".
inline constexpr const char* CompleteRoundAnimPrefix = "Complete_Round_";
inline constexpr const char* CompleteRoundSound = "S_MEVENT_COMPLETE_ROUND";
// The cash-out festival's round-complete popup keeps a second list for three-round events,
// whose round r plays "Complete_3Round_<r>".
inline constexpr int FestivalThreeRounds = 3;
inline constexpr const char* FestivalThreeRoundAnimPrefix = "Complete_3Round_";

// The golden key's tower pieces, named under the event bundle as these builders are.
inline constexpr const char* GoldenKeyTopName = "UI_MultiEvent_GoldenKey_Top";
inline constexpr const char* GoldenKeyRoundName = "UI_MultiEvent_GoldenKey_Round";
inline constexpr const char* GoldenKeyBottomName = "UI_MultiEvent_GoldenKey_Bottom";

inline constexpr const char* CashoutElevatorTopName = "UI_MultiEvent_CashoutElevator_Top";
inline constexpr const char* CashoutElevatorRoundName = "UI_MultiEvent_CashoutElevator_Round";

eng::SceneObject* MultiEventCompleteRoundPopup();
// The cash-out festival's variant: the same, with its three-round list.
eng::SceneObject* CashoutFestivalCompleteRoundPopup();
eng::SceneObject* CashoutFestivalMultiEventPopup();
eng::SceneObject* FireworksMultiEventPopup();
eng::SceneObject* MysteriousFlowerMultiEventPopup();
eng::SceneObject* ShinyPearlMultiEventPopup();
eng::SceneObject* GoldmineRushMultiEventPopup();
eng::SceneObject* KingdomQuestMultiEventPopup();
eng::SceneObject* MagicHouseMultiEventPopup();
eng::SceneObject* DivedadaCashoutMultiEventPopup();
eng::SceneObject* WelcomeCashoutMultiEventPopup();
eng::SceneObject* CashoutElevatorMultiEventPopup(const std::string& topKey,
                                                 const std::string& roundKey);
eng::SceneObject* CashoutElevatorTop();
eng::SceneObject* CashoutElevatorRound();
// The tower is made of the pieces of the given keys (names or asset keys).
eng::SceneObject* GoldenKeyMultiEventPopup(const std::string& topKey, const std::string& roundKey,
                                           const std::string& bottomKey);
eng::SceneObject* GoldenKeyTop();
eng::SceneObject* GoldenKeyRound();
eng::SceneObject* GoldenKeyBottom();

}  // namespace Corvel::UI::Popup::Templates
