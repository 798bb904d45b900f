// The out-game flows' own popups as the client ships them: the replay question, the winners' tip
// and the fan page bonus. Each builder makes a fresh tree; whoever registers it decides its
// resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Outgame::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* ReplayPopupName = "UIConfirmReplayPopup";
inline constexpr const char* WinnersTipPopupName = "Popup_UI_Common_Winners_Tip";
inline constexpr const char* FanPageBonusPopupName = "UIFanpageBonusPopup";

// The replay question: title, text, score caption and score, bottom text, "Button_Replay" with
// its caption and the close button.
eng::SceneObject* ReplayPopup();
// The winners' tip: the tip, the winner's avatar and nickname, the sub text and the close button.
eng::SceneObject* WinnersTipPopup();
// The fan page bonus: the gift popup's presentations and amounts with "Button_Fan_Page_Collect".
eng::SceneObject* FanPageBonusPopup();

}  // namespace Corvel::Outgame::Templates
