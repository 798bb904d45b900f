/*
 * Builds the object trees of the common popups: a root without a parent gets the popup's
 * component, children are made under it, and the component's fields are pointed at the children it
 * works with. The daily reward takes its tree from the GiftPopup template and its animation from
 * GiftAnimator, and the message and update boxes come from MessageBoxOpening::NewTemplate; the
 * others are laid out here. No tree is kept between calls, so the caller holds the root it gets
 * back.
 */
#include "ui/kit/popups/common_popup_templates.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/clipboard_ui_tool_tip.h"
#include "ui/kit/popups/popup_ui_common_push.h"
#include "ui/kit/popups/poup_ui_update.h"
#include "ui/kit/popups/text_ui_common_toast.h"
#include "ui/kit/popups/view_ui_common_web.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/widgets/ui_web_view.h"
#include "ui/kit/windows/base_ui_top_notice.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* CommonPush() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CommonPushName);
  auto* popup = root->AddComponent<Popup::Popup_UI_Common_Push>();
  FixedText(root, "Text_Title", {0, 300}, {700, 100}, "Notifications");
  FixedText(root, "Text_Desc", {0, 120}, {700, 200},
            "Turn on notifications to hear about rewards and events.");
  // The popup binds its own press to the button.
  eng::Button* setting = UiBuilder::Button(root, "Button_Push_Setting", {0, -150}, {500, 110});
  // The caption hangs under the button's own object and has the button's size, so it moves with
  // the button.
  FixedText(setting->GetSceneObject(), "Text", {0, 0}, {500, 110}, "Settings");
  popup->NotificationSettingButton = setting;
  CloseButton(root, popup, {320, 420});
  return root;
}

eng::SceneObject* DailyReward() {
  eng::SceneObject* root = GiftPopup<Popup_UI_Common_Daily_Reward>(DailyRewardName);
  // GiftPopup returns only the root, so the component is looked up again. This step has to follow
  // it, because the clips scale the child named "Gift" that GiftPopup makes; they last 0.4 + 2.0 +
  // 0.4 = 2.8 seconds together.
  GiftAnimator(root, root->GetComponent<Popup_UI_Common_Daily_Reward>());
  return root;
}

eng::SceneObject* MessageBoxOk2() {
  return UIKit::MessageBoxOpening::NewTemplate<UIKit::Ok_UI_Message_Box_2>(MessageBoxOk2Name);
}

eng::SceneObject* MessageBoxOkNo2() {
  return UIKit::MessageBoxOpening::NewTemplate<UIKit::No_UI_Message_Box_2_Ok>(MessageBoxOkNo2Name);
}

eng::SceneObject* UpdatePopup() {
  return UIKit::MessageBoxOpening::NewTemplate<Poup_UI_Update>(UpdatePopupName);
}

eng::SceneObject* Indicator() {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, IndicatorName);
  auto* indicator = root->AddComponent<UIKit::Indicator_UI>();
  eng::SceneObject* bg = UiBuilder::Stretched(root, "Bg");
  indicator->Bg = bg->AddComponent<eng::Image>();
  // Bg is stored as an Image, but Icon as the scene object itself, so the image added to it next
  // needs no field.
  indicator->Icon = UiBuilder::Node(root, "Icon", {0, 0}, {160, 160});
  indicator->Icon->AddComponent<eng::Image>();
  return root;
}

eng::SceneObject* ClipboardTooltip() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, ClipboardTooltipName, {0, 0}, {320, 90});
  auto* tip = root->AddComponent<Clipboard_UI_Tool_Tip>();
  // The bubble binds its own presses to the two buttons.
  tip->_buttonCopy = UiBuilder::Button(root, "Copy", {-80, 0}, {150, 80});
  FixedText(tip->_buttonCopy->GetSceneObject(), "Text", {0, 0}, {150, 80}, "Copy");
  tip->_buttonPaste = UiBuilder::Button(root, "Paste", {80, 0}, {150, 80});
  FixedText(tip->_buttonPaste->GetSceneObject(), "Text", {0, 0}, {150, 80}, "Paste");
  return root;
}

eng::SceneObject* VipNotice() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, VipNoticeName, {0, -120}, {900, 200},
                                           eng::UiAnchors::Point({0.5f, 1.0f}));
  auto* notice = root->AddComponent<UIKit::Messaging_UI_Top_Notice_Firebase>();
  eng::SceneObject* banner = UiBuilder::Node(root, "Root", {0, 0}, {900, 200});
  banner->AddComponent<eng::Image>();
  // This is the rect of the child named "Root", not of the tree's root that carries the component.
  notice->RootRectTransform = banner->GetComponent<eng::LayoutRect>();
  notice->_text = UiBuilder::Text(banner, "Text_Notice", {0, 0}, {860, 180});
  return root;
}

eng::SceneObject* Toast() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ToastName);
  // The fade runs on the whole notice.
  root->AddComponent<eng::CanvasGroup>();
  // The leading colons matter: inside this namespace a plain UI would mean Corvel::UI.
  auto* toast = root->AddComponent<::UI::Popup::Text_UI_Common_Toast>();
  eng::SceneObject* plate = UiBuilder::Node(root, "Root", {0, 0}, {800, 120});
  // The plate's image catches no touches of its own.
  plate->AddComponent<eng::Image>()->SetRaycastTarget(false);
  toast->_Root = plate->GetComponent<eng::LayoutRect>();
  toast->_Text = UiBuilder::Text(plate, "Text_Toast", {0, 0}, {760, 100});
  return root;
}

eng::SceneObject* WebViewPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, WebViewPopupName);
  auto* popup = root->AddComponent<::UI::Popup::View_UI_Common_Web>();
  eng::SceneObject* page = UiBuilder::Node(root, "WebView", {0, -60}, {1000, 1600});
  popup->_webView = page->AddComponent<UI::Component::UIWebView>();
  // The player may leave the page; the opener reads that as a cancel.
  eng::Button* close = UiBuilder::Button(root, "Button_Web_View_Close", {440, 820}, {100, 100});
  // The listener holds an ObjPtr and tests it, so a press that comes after the popup is gone does
  // nothing.
  close->OnClick().AddListener([held = eng::ObjPtr<::UI::Popup::View_UI_Common_Web>(popup)] {
    if (::UI::Popup::View_UI_Common_Web* live = held.Get()) live->Remove();
  });
  return root;
}

}  // namespace Corvel::UI::Templates
