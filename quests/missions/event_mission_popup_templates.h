// The lobby event's mission popup as the client ships it: the event's remaining time
// ("RemainTime"), its grand prize ("GrandPrize"), the gifts collected so far ("GiftsCollected"),
// the progress gauge ("Gauge") with its text ("Progress"), the current step's prize
// ("StepPrize"), the collect button ("Button_Event_Collect", with its text) and
// "Button_Event_Close"; each press is handed to the popup while it lives. The builder makes a
// fresh, not yet initialised tree; whoever registers it decides its asset path (the composition
// root under the event bundle's "UI_Event_Mission_Popup_<resource>" of each event theme the
// content ships, tests under their own).
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

inline constexpr const char* EventMissionPopupName = "UI_Event_Mission_Popup";

eng::SceneObject* EventMissionPopup();

}  // namespace Corvel::UI::Popup::Templates
