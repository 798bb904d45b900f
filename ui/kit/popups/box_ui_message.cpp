/*
 * Fills the boxes' views from their parameters at entry and ties each press to a removal and a
 * callback. The handlers hold the window through an ObjPtr, since a callback may end its life
 * before the removal runs. The OK and No boxes set up their own buttons and labels, then pass down
 * the OnEnter chain to Box_UI_Message, which listens for pointer clicks if given a dim callback.
 * Popup_UI_Common keeps a close callback for its exit, and Notify_UI_Common starts a task that
 * removes it.
 */
#include "ui/kit/popups/box_ui_message.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/ui/input_manager.h"
#include "foundation/util/extension_components.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UIKit {

namespace {

// A press of a parameter box's button: the box removed first, then the callback.
rt::Delegate<void()> RemoveThen(UIBase* window, BoxCallback callback) {
  const eng::ObjPtr<UIBase> target(window);
  return rt::Delegate<void()>([target, callback = std::move(callback)] {
    if (target) target->Remove();
    if (callback) callback();
  });
}

// A press of a first-form box's OK or No button given its callback: the callback, then the box
// removed (while it lives: the callback may have closed or destroyed it).
rt::Delegate<void()> CallThenRemove(UIBase* window, BoxCallback callback) {
  const eng::ObjPtr<UIBase> target(window);
  return rt::Delegate<void()>([target, callback = std::move(callback)] {
    if (callback) callback();
    if (target) target->Remove();
  });
}

void Listen(const eng::ObjPtr<eng::Button>& button, BoxCallback callback) {
  // An empty callback is not registered, because calling an empty std::function throws
  // std::bad_function_call.
  if (button && callback) button->OnClick().AddListener(rt::Delegate<void()>(std::move(callback)));
}

std::string ParamOr(const UIBase& window, const char* key, const char* fallback) {
  std::string text;
  return window.TryGetParam(key, text) ? text : std::string(fallback);
}

}  // namespace

void Box_UI_Message::OnEnter() {
  UICorvelPopup::OnEnter();
  std::string message;
  if (TryGetParam(MESSAGE, message)) _Message.SetText(message);
  TryGetParam(BACK_BUTTON_CALLBACK, onBackButtonCallback);
  BoxCallback dim;
  if (TryGetParam(DIM_CLICK_CALLBACK, dim)) {
    onDimClickCallback = std::move(dim);
    // _isDimClick records the subscription, so a second entry without an exit swaps the callback
    // but adds no second handler, which would answer one click twice.
    if (!_isDimClick)
      InputManager::Instance()->PointerClick += rt::Bind(this, &Box_UI_Message::OnClicked_Dim);
    _isDimClick = true;
  }
}

void Box_UI_Message::Unsubscribe() {
  if (!_isDimClick) return;
  _isDimClick = false;
  if (InputManager::IsValidInstance())
    InputManager::Instance()->PointerClick -= rt::Bind(this, &Box_UI_Message::OnClicked_Dim);
}

void Box_UI_Message::OnExit() {
  // The base exit may destroy the box, so the handle is tested before Unsubscribe touches its
  // fields; the destructor has then unsubscribed already.
  const eng::ObjPtr<Box_UI_Message> self(this);
  UICorvelPopup::OnExit();
  if (self) Unsubscribe();
}

bool Box_UI_Message::OnBackButton() {
  if (onBackButtonCallback) {
    // The callback is moved to a local and the field cleared before Remove(), which may end the
    // box. From there on only the local is used, and a nested call finds the field empty.
    BoxCallback run = std::move(onBackButtonCallback);
    onBackButtonCallback = nullptr;
    Remove();
    run();
  }
  Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  return false;
}

void Box_UI_Message::OnClicked_Dim(eng::PointerEventData&) {
  Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  BoxCallback run = std::move(onDimClickCallback);
  onDimClickCallback = nullptr;
  Remove();
  if (run) run();
}

void OK_UI_Message_Box::OnEnter() {
  BoxCallback ok;
  if (TryGetParam(OK_CALLBACK, ok) && _OkBtn) {
    // Replaces the listeners the button had, so entering again does not pile up handlers. Without
    // OK_CALLBACK the button keeps the ones it has.
    _OkBtn->OnClick().RemoveAllListeners();
    _OkBtn->OnClick().AddListener(CallThenRemove(this, std::move(ok)));
  }
  _Title.SetText(ParamOr(*this, TITLE_MESSAGE, ""));
  _OkText.SetText(ParamOr(*this, OK_BTN_MESSAGE, "OK"));
  Box_UI_Message::OnEnter();
}

void No_UI_Message_Box_Ok::OnEnter() {
  BoxCallback no;
  if (TryGetParam(NO_CALLBACK, no) && _NoBtn) {
    _NoBtn->OnClick().RemoveAllListeners();
    _NoBtn->OnClick().AddListener(CallThenRemove(this, std::move(no)));
  }
  _NoText.SetText(ParamOr(*this, NO_BTN_MESSAGE, "NO"));
  OK_UI_Message_Box::OnEnter();
}

void Popup_UI_Common::OnEnter() {
  UICorvel::OnEnter();
  int32_t count = 0;
  if (TryGetParam(BUTTON_CNT, count)) {
    // A count of 2 picks type2Button, 1 picks type1Button, and 0 or 3 picks typeEmpty; the loop
    // turns the others off. If the picked layout is null, none matches and the existing ones are
    // all hidden.
    eng::SceneObject* shown = count == 2   ? type2Button.Get()
                              : count == 1 ? type1Button.Get()
                                           : typeEmpty.Get();
    for (const auto& layout : {type1Button, type2Button, typeEmpty}) {
      if (layout) layout->SetActive(layout.Get() == shown);
    }
  }
  textButton1.SetText(ParamOr(*this, BTN1_MESSAGE, "YES"));
  textButton.SetText(ParamOr(*this, BTN1_MESSAGE, "YES"));
  textButton2.SetText(ParamOr(*this, BTN2_MESSAGE, "NO"));
  textTitle.SetText(ParamOr(*this, TITLE, ""));
  textMessage.SetText(ParamOr(*this, MESSAGE, ""));
  for (const auto& each : {button, button1, button2, buttonClose}) {
    if (!each) continue;
    // The removal is added before the Listen calls below, so a press removes the popup first, and
    // a button given no callback still closes it.
    each->OnClick().RemoveAllListeners();
    each->OnClick().AddListener(RemoveThen(this, nullptr));
  }
  const BoxCallback first = GetParam<BoxCallback>(BTN1_CALLBACK);
  const BoxCallback second = GetParam<BoxCallback>(BTN2_CALLBACK);
  const BoxCallback asyncOk = GetParam<BoxCallback>(ASYNC_OK_CALLBACK);
  const BoxCallback asyncCancel = GetParam<BoxCallback>(ASYNC_CANCEL_CALLBACK);
  Listen(button, first);
  Listen(button1, first);
  Listen(button2, second);
  Listen(button, asyncOk);
  Listen(button1, asyncOk);
  Listen(button2, asyncCancel);
  Listen(buttonClose, asyncCancel);
  CloseCallback = GetParam<BoxCallback>(CLOSE_CALLBACK);
}

void Popup_UI_Common::OnExit() {
  BoxCallback run = std::move(CloseCallback);
  CloseCallback = nullptr;
  UICorvel::OnExit();
  if (run) run();
}

bool Popup_UI_Common::OnBackButton() {
  if (buttonClose && buttonClose->GetSceneObject()->ActiveInHierarchy()) Remove();
  return false;
}

namespace {

// Handle and length are taken by value, so both live in the coroutine's frame across the wait; the
// popup may be gone by then. A length of 1.5 waits 1.5 seconds, a length of 0 one frame.
eng::task::Task<void> RemoveAfter(eng::ObjPtr<Notify_UI_Common> popup, float seconds) {
  // Never inside the entry: the window joins its stack after it.
  if (seconds > 0) {
    co_await eng::task::Delay(seconds);
  } else {
    co_await eng::task::NextFrame();
  }
  if (popup) popup->Remove();
}

}  // namespace

void Notify_UI_Common::OnEnter() {
  std::string text;
  if (TryGetParam(TEXT, text)) _notify.SetText(text);
  const float length = Util::Extension::GetClipLength(animator.Get(), animation);
  if (length > 0 && animator) animator->Play(animation, 0, 0.0f);
  eng::task::Forget(RemoveAfter(eng::ObjPtr<Notify_UI_Common>(this), length));
}

}  // namespace Corvel::UIKit
