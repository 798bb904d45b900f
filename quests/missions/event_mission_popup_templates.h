// The lobby event's mission popup as the client ships it: the event's remaining time
// ("RemainTime"), its grand prize ("GrandPrize"), the gifts collected so far ("GiftsCollected"),
// the progress gauge ("Gauge") with its text ("Progress"), the current step's prize
// ("StepPrize"), the collect button ("Button_Event_Collect", with its text) and
// "Button_Event_Close"; each press is handed to the popup while it lives. The builder makes a
// fresh, not yet initialised tree; whoever registers it decides its asset path (the composition
// root under the event bundle's "UI_Event_Mission_Popup_<resource>" of each event theme the
// content ships, tests under their own).
//
// The repeat event's popup: the same, with the next-prize marker ("NextPrize"), the info button
// ("Button_Event_Info") and the list of the event's missions (rows "RepeatEventMissionRow": what
// the mission asks, its prize's icon and count). The level-up event's popup: its time left,
// the gauge of its three steps, each step's goal level ("Step_<i>/GoalLevel"), reward, stamp,
// goal effects and completion animation, the advert offer over a reached step's claim button
// ("Button_LevelUp_Claim_<i>"), the mask over a reward that cannot be claimed, and
// "Button_Event_Close".
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

inline constexpr const char* EventMissionPopupName = "UI_Event_Mission_Popup";

inline constexpr const char* RepeatEventMissionPopupName = "UI_Event_Mission_Popup_Repeat";
inline constexpr const char* RepeatEventMissionRowName = "RepeatEventMissionRow";
inline constexpr const char* LevelUpEventMissionPopupName = "UI_Event_Mission_Popup_LevelUp";
inline constexpr const char* LevelUpClaimButtonPrefix = "Button_LevelUp_Claim_";
inline constexpr int LevelUpSteps = 3;

eng::SceneObject* EventMissionPopup();
eng::SceneObject* RepeatEventMissionPopup();
// A row of the repeat event's mission list, registered under RepeatEventMissionRowName.
eng::SceneObject* RepeatEventMissionRow();
eng::SceneObject* LevelUpEventMissionPopup();

}  // namespace Corvel::UI::Popup::Templates
