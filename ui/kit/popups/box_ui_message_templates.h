// The kit's parameter-driven boxes and its bare loading popup as the client ships them: the
// one-button and two-button boxes of the first form, the common popup with its three button
// layouts, the self-closing notice and the loading popup with its progress bar. Each builder
// makes a fresh tree; whoever registers it decides its resource path and GUID. No flow of the
// client opens these yet: they ship so that an opener finds them under these names.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* MessageBoxOkName = "Box_UI_MessageOK";
inline constexpr const char* MessageBoxOkNoName = "Box_UI_MessageOkNo";
inline constexpr const char* CommonPopupName = "Popup_UI_Common";
inline constexpr const char* NotifyCommonName = "Notify_UI_Common";
inline constexpr const char* LoadingWindowName = "Window_UI_Loading";

// The notice's clip: the text rises a little while it is read, and the notice closes at its end.
inline constexpr const char* NotifyClipName = "Notify_UI_Common_Show";
inline constexpr float NotifyClipSeconds = 2.0f;

// The title ("Text_Title"), the message ("Text_Message") and the OK button ("Button_Ok", its
// label "Text"); a press on OK closes the box unless the opener gives its own callback.
eng::SceneObject* MessageBoxOk();
// The same with the No button ("Button_No", its label "Text") beside OK, which also closes it.
eng::SceneObject* MessageBoxOkNo();
// The title, the message, the close button and the three layouts: "Type1Button" (one
// "Button"), "Type2Button" ("Button1" and "Button2", the two-button layout the template starts
// with) and "TypeEmpty" (no button).
eng::SceneObject* CommonPopup();
// The notice's text ("Text_Notify") on its plate, with the clip on the notice's animator.
eng::SceneObject* NotifyCommon();
// The loading popup: a full-screen background and the progress bar ("ProgressBar").
eng::SceneObject* LoadingWindow();

}  // namespace Corvel::UI::Templates
