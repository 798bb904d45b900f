// The kit's common popups as the client ships them: the push-notification prompt, the daily
// reward gift, the system layer's message and update boxes, the busy indicator and the
// copy-and-paste bubble of the input fields. Each builder
// makes a fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* CommonPushName = "Popup_UI_Common_Push";
inline constexpr const char* DailyRewardName = "Popup_UI_Common_Daily_Reward";
inline constexpr const char* IndicatorName = "Indicator_UI";
inline constexpr const char* ClipboardTooltipName = "ClipboardTooltip";
inline constexpr const char* VipNoticeName = "UIVIPNotice";
inline constexpr const char* MessageBoxOk2Name = "Box_UI_MessageOk2";
inline constexpr const char* MessageBoxOkNo2Name = "Box_UI_MessageOkNo2";
inline constexpr const char* UpdatePopupName = "UIUpdatePopup";
inline constexpr const char* ToastName = "Text_UI_Common_Toast";
inline constexpr const char* WebViewPopupName = "View_UI_Common_Web";

// The prompt's text, its "Button_Push_Setting" (the notification settings) and its close button.
eng::SceneObject* CommonPush();
// The gift popup of the given root name: the gem and cash presentations ("GEM", "CASH" with
// their captions), the two amounts ("Amount1", "Amount2") and the gift picture. Shared with the
// popups derived from it.
template <class Popup>
eng::SceneObject* GiftPopup(const char* name);
// The gift popup with its presentation on its animator: the gift grows in, the box opens and the
// gift shrinks away, after which the popup closes itself.
eng::SceneObject* DailyReward();
// The system layer's boxes: the one-button box (title, message, close and OK buttons), the
// two-button box (with its No button) and the application-update box (the two-button box whose
// No button's object hides for a required update).
eng::SceneObject* MessageBoxOk2();
eng::SceneObject* MessageBoxOkNo2();
eng::SceneObject* UpdatePopup();
// A full-screen dimmed background ("Bg") with the busy icon.
eng::SceneObject* Indicator();
// The "Copy" and "Paste" buttons of the bubble, each with its caption.
eng::SceneObject* ClipboardTooltip();
// The VIP top notice: a banner at the top of the screen with the notice's text.
eng::SceneObject* VipNotice();
// The short text notice: its text on a plate in the middle of the screen, faded out as a whole.
eng::SceneObject* Toast();
// The web page popup: the page's web view over the popup's area below its close button.
eng::SceneObject* WebViewPopup();

}  // namespace Corvel::UI::Templates

#include "ui/kit/popups/common_popup_templates_gift.h"
