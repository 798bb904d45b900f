/*
 * Builds detached UI trees in code and hands back the root of each. A builder adds the window's
 * component to the root, lays out a plate or bar with its labels and buttons below it, and stores
 * those parts in the component's fields, which is how the component reaches them later. The two
 * message boxes share OkBox, and RemovingButton gives their buttons a press that removes the box.
 * The common popup gets its buttons without listeners, and the notice gets an animator whose state
 * name it also stores.
 */
#include "ui/kit/popups/box_ui_message_templates.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/popups/box_ui_message.h"
#include "ui/kit/popups/window_ui_loading.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;
using UIKit::No_UI_Message_Box_Ok;
using UIKit::Notify_UI_Common;
using UIKit::OK_UI_Message_Box;
using UIKit::Popup_UI_Common;

namespace {

// A button that removes its window while the window lives (its press may come after the window
// is gone, or remove it while other listeners still run).
template <class T>
eng::Button* RemovingButton(eng::SceneObject* parent, const char* name, eng::Vector2 at, T* window,
                            eng::Label** label) {
  // The lambda captures nothing and works on the window it is handed, so it holds no pointer of
  // its own that could outlive the box. The label takes the button's full 300 by 110 and goes back
  // through the out parameter, as the return value is the button.
  eng::Button* button =
      BoundButton(parent, name, at, {300, 110}, window, [](T& live) { live.Remove(); });
  *label = UiBuilder::Text(button->GetSceneObject(), "Text", {0, 0}, {300, 110});
  return button;
}

// The first form's box: its plate, title and message, and the OK button at the given place.
template <class Box>
Box* OkBox(eng::SceneObject* root, eng::Vector2 okAt) {
  // Both box types must offer _Title, _Message, _OkBtn and _OkText, because the template fills
  // them by name.
  auto* box = root->AddComponent<Box>();
  eng::SceneObject* plate = UiBuilder::Node(root, "Plate", {0, 0}, {900, 700});
  plate->AddComponent<eng::Image>();
  box->_Title.SetComponent(UiBuilder::Text(plate, "Text_Title", {0, 260}, {800, 100}));
  box->_Message.SetComponent(UiBuilder::Text(plate, "Text_Message", {0, 40}, {800, 300}));
  // The opener's "OK_CALLBACK" replaces this listener with its own (which removes the box too).
  eng::Label* okText = nullptr;
  box->_OkBtn = RemovingButton(plate, "Button_Ok", okAt, box, &okText);
  box->_OkText.SetComponent(okText);
  return box;
}

}  // namespace

eng::SceneObject* MessageBoxOk() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, MessageBoxOkName);
  OkBox<OK_UI_Message_Box>(root, {0, -250});
  return root;
}

eng::SceneObject* MessageBoxOkNo() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, MessageBoxOkNoName);
  // OK moves to x 180 to make room for No at -180. The two stand 360 apart and are 300 wide, which
  // leaves a gap of 60.
  auto* box = OkBox<No_UI_Message_Box_Ok>(root, {180, -250});
  eng::Label* noText = nullptr;
  // The plate is found by the name OkBox gave it, so the two strings have to change together.
  box->_NoBtn = RemovingButton(root->FindChild("Plate"), "Button_No", {-180, -250}, box, &noText);
  box->_NoText.SetComponent(noText);
  return root;
}

eng::SceneObject* CommonPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CommonPopupName);
  auto* popup = root->AddComponent<Popup_UI_Common>();
  eng::SceneObject* plate = UiBuilder::Node(root, "Plate", {0, 0}, {900, 700});
  plate->AddComponent<eng::Image>();
  popup->textTitle.SetComponent(UiBuilder::Text(plate, "Text_Title", {0, 260}, {800, 100}));
  popup->textMessage.SetComponent(UiBuilder::Text(plate, "Text_Message", {0, 40}, {800, 300}));
  // The popup sets every button's listeners itself when it opens.
  popup->buttonClose = UiBuilder::Button(plate, "Button_Close", {400, 300}, {110, 110});
  // The three layout nodes share one place and size, so two active at once would lie on top of
  // each other.
  popup->type1Button = UiBuilder::Node(plate, "Type1Button", {0, -250}, {800, 120});
  popup->button = UiBuilder::Button(popup->type1Button.Get(), "Button", {0, 0}, {300, 110});
  popup->textButton.SetComponent(
      UiBuilder::Text(popup->button->GetSceneObject(), "Text", {0, 0}, {300, 110}));
  popup->type2Button = UiBuilder::Node(plate, "Type2Button", {0, -250}, {800, 120});
  popup->button1 = UiBuilder::Button(popup->type2Button.Get(), "Button1", {-180, 0}, {300, 110});
  popup->textButton1.SetComponent(
      UiBuilder::Text(popup->button1->GetSceneObject(), "Text", {0, 0}, {300, 110}));
  popup->button2 = UiBuilder::Button(popup->type2Button.Get(), "Button2", {180, 0}, {300, 110});
  popup->textButton2.SetComponent(
      UiBuilder::Text(popup->button2->GetSceneObject(), "Text", {0, 0}, {300, 110}));
  popup->typeEmpty = UiBuilder::Node(plate, "TypeEmpty", {0, -250}, {800, 120});
  // One layout of the radio group shows; an opener without "BUTTON_CNT" keeps this one.
  popup->type1Button->SetActive(false);
  popup->typeEmpty->SetActive(false);
  return root;
}

eng::SceneObject* NotifyCommon() {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, NotifyCommonName);
  auto* notify = root->AddComponent<Notify_UI_Common>();
  eng::SceneObject* plate = UiBuilder::Node(root, "Plate", {0, 0}, {800, 140});
  // With the raycast target off, the plate's image takes no pointer input from what lies under the
  // notice.
  plate->AddComponent<eng::Image>()->SetRaycastTarget(false);
  notify->_notify.SetComponent(UiBuilder::Text(plate, "Text_Notify", {0, 0}, {760, 120}));
  auto clip = std::make_shared<eng::AnimationClip>(NotifyClipName);
  // The curve is bound to the node by the name "Plate". It runs from 0 at the start to 40 at two
  // seconds, so the plate stands at 20 after one second.
  clip->SetCurve("Plate", eng::AnimatedProperty::LocalPositionY,
                 eng::AnimationCurve::Linear(0, 0, NotifyClipSeconds, 40));
  auto controller = std::make_shared<eng::AnimatorController>(NotifyCommonName);
  controller->AddState(NotifyClipName, clip);
  auto* animator = root->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  notify->animator = animator;
  // This must equal the state name given to AddState, or the notice would name a state its
  // controller lacks.
  notify->animation = NotifyClipName;
  return root;
}

eng::SceneObject* LoadingWindow() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LoadingWindowName);
  root->AddComponent<UIKit::Window_UI_Loading>();
  eng::SceneObject* bar = UiBuilder::Node(root, "ProgressBar", {0, -400}, {800, 40});
  bar->AddComponent<eng::Image>()->SetRaycastTarget(false);
  auto* slider = bar->AddComponent<eng::Slider>();
  eng::SceneObject* fill = UiBuilder::Node(bar, "Fill", {0, 0}, {800, 40});
  fill->AddComponent<eng::Image>()->SetRaycastTarget(false);
  // The fill has the bar's full 800 by 40 and is handed over before the value is set. Setting the
  // value without notifying starts the bar at 0 and raises no change event.
  slider->SetFillRect(fill->GetComponent<eng::LayoutRect>());
  slider->SetValueWithoutNotify(0.0f);
  root->GetComponent<UIKit::Window_UI_Loading>()->_progressBar = slider;
  return root;
}

}  // namespace Corvel::UI::Templates
