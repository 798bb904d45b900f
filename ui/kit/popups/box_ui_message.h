// The older, parameter-driven boxes: their texts and callbacks come from the parameters the
// window stack opens them with.
//
//   Box_UI_Message        "MESSAGE", "DIM_CLICK_CALLBACK", "BACK_BUTTON_CALLBACK"
//   OK_UI_Message_Box     + "TITLE_MESSAGE", "OK_BTN_MESSAGE" (else "OK"), "OK_CALLBACK"
//   No_UI_Message_Box_Ok  + "NO_BTN_MESSAGE" (else "NO"), "NO_CALLBACK"
//   Popup_UI_Common       "BUTTON_CNT" (2, 1, else the empty layout), "TITLE", "MESSAGE",
//                         "BTN1_MESSAGE"/"BTN2_MESSAGE" (else "YES"/"NO"), "BTN1_CALLBACK",
//                         "BTN2_CALLBACK", "ASYNC_OK_CALLBACK", "ASYNC_CANCEL_CALLBACK",
//                         "CLOSE_CALLBACK"
//   Notify_UI_Common      "TEXT"; closes itself after its clip
//
// Callbacks are boxed std::function<void()>. The OK and No buttons run their callback, then
// remove the box; the common popup's buttons remove it first, then run theirs.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Animator;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {

using BoxCallback = std::function<void()>;

class Box_UI_Message : public UICorvelPopup {
 public:
  static constexpr const char* MESSAGE = "MESSAGE";
  static constexpr const char* DIM_CLICK_CALLBACK = "DIM_CLICK_CALLBACK";
  static constexpr const char* BACK_BUTTON_CALLBACK = "BACK_BUTTON_CALLBACK";

  UI::UIText _Message;
  BoxCallback onDimClickCallback;
  BoxCallback onBackButtonCallback;

  void OnEnter() override;
  void OnExit() override;
  // With a back callback: removes the box, runs and clears it; then the base's negative sound.
  bool OnBackButton() override;
  // Subscribed only with a dim callback: the negative sound, the box removed, the callback
  // run and cleared.
  void OnClicked_Dim(eng::PointerEventData& data) override;
  ~Box_UI_Message() override { Unsubscribe(); }

 protected:
  bool _isDimClick = false;

 private:
  void Unsubscribe();
};

class OK_UI_Message_Box : public Box_UI_Message {
 public:
  static constexpr const char* TITLE_MESSAGE = "TITLE_MESSAGE";
  static constexpr const char* OK_BTN_MESSAGE = "OK_BTN_MESSAGE";
  static constexpr const char* OK_CALLBACK = "OK_CALLBACK";

  UI::UIText _Title;
  UI::UIText _OkText;
  eng::ObjPtr<eng::Button> _OkBtn;

  void OnEnter() override;
};

class No_UI_Message_Box_Ok : public OK_UI_Message_Box {
 public:
  static constexpr const char* NO_BTN_MESSAGE = "NO_BTN_MESSAGE";
  static constexpr const char* NO_CALLBACK = "NO_CALLBACK";

  eng::ObjPtr<eng::Button> _NoBtn;
  UI::UIText _NoText;

  void OnEnter() override;
};

class Popup_UI_Common : public UICorvel {
 public:
  static constexpr const char* BUTTON_CNT = "BUTTON_CNT";
  static constexpr const char* TITLE = "TITLE";
  static constexpr const char* MESSAGE = "MESSAGE";
  static constexpr const char* BTN1_MESSAGE = "BTN1_MESSAGE";
  static constexpr const char* BTN2_MESSAGE = "BTN2_MESSAGE";
  static constexpr const char* BTN1_CALLBACK = "BTN1_CALLBACK";
  static constexpr const char* BTN2_CALLBACK = "BTN2_CALLBACK";
  static constexpr const char* ASYNC_OK_CALLBACK = "ASYNC_OK_CALLBACK";
  static constexpr const char* ASYNC_CANCEL_CALLBACK = "ASYNC_CANCEL_CALLBACK";
  static constexpr const char* CLOSE_CALLBACK = "CLOSE_CALLBACK";

  eng::ObjPtr<eng::Button> button1, button2, button, buttonClose;
  UI::UIText textButton1, textButton2, textButton, textTitle, textMessage;
  // The layouts, one shown at a time.
  eng::ObjPtr<eng::SceneObject> type1Button, type2Button, typeEmpty;
  BoxCallback CloseCallback;

  bool IsPopup() const override { return true; }
  bool IsBackButton() const override { return true; }
  void OnEnter() override;
  // Runs CloseCallback once.
  void OnExit() override;
  // Removes the popup while its close button is active.
  bool OnBackButton() override;
};

class Notify_UI_Common : public UICorvelPopup {
 public:
  static constexpr const char* TEXT = "TEXT";

  std::string animation;
  eng::ObjPtr<eng::Animator> animator;
  UI::UIText _notify;

  bool IgnoreTransparentBack() const override { return true; }
  // Neither the popup's open steps nor its sounds: the text, then a removal after the clip.
  void OnEnter() override;
  void OnExit() override {}
};

}  // namespace Corvel::UIKit
