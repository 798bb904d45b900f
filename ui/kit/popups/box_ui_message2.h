// The message boxes of the system layer as windows on the window stack: a title, a message, a
// close button, an OK button and (two-button boxes) a No button, answering an
// eBox_UI_Message2_Result once closed.
//
// Each box family level is a non-template core holding the views and the behaviour, and a
// template over the concrete class whose setters return that class, so calls chain:
//
//   Box_UI_Message2Core        <- Box_UI_Message2T<T>        <- Box_UI_Message2
//   Ok_UI_Message_Box_2Core    <- Ok_UI_Message_Box_2T<T>    <- Ok_UI_Message_Box_2
//   No_UI_Message_Box_2_OkCore <- No_UI_Message_Box_2_OkT<T> <- No_UI_Message_Box_2_Ok
//
//   auto* box = Manager_UI_Popup::GetMessageBox2_OkNo();
//   box->SetTitleLocalizeKey("exit_title").SetMessageLocalizeKey("exit_text").SetOnOk([] { ... });
//   eBox_UI_Message2_Result answer = co_await box->GetResultAsync();
//
// Every entry binds the buttons and resets the result, the dim, back and close callbacks, the
// back permission, the close button, OK's pressability and the No-closes flag; every exit
// unbinds the buttons and clears the OK and No callbacks. A closing press stores its result,
// then removes the box with its callback as the removal callback: the callback runs at the
// exit, before an awaiting caller resumes (at the next frame check). Callbacks may close or
// destroy the box, open it again, or clear the stack.
//
// A box opens on the window stack from the template its catalogue names. Where no window stack
// is up, or the stack cannot open the template (a catalogue without the entry, a GUID the
// resources do not know), the box is built from the kit's own layout and entered off the stack,
// so that its caller still gets a box that answers; the message box builders warn of it, naming
// the template, when a stack is up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {

enum class TipType : int32_t { None = 0, ForceUpdate = 1 };
// The older answer of a box, awaited through Result(): a box closed another way gives Close.
enum class PopupResult : int32_t { Ok = 0, Close = 1, No = 2 };
// The answer of a box: None until a closing event sets it.
enum class eBox_UI_Message2_Result : int32_t { None = 0, Ok = 1, No = 2, Close = 3 };

class Box_UI_Message2Core : public UICorvelPopupT<eBox_UI_Message2_Result> {
 public:
  // The object templates of the one-button and the two-button box (their names in the
  // system-resource catalogue).
  static constexpr const char* OkTemplate = "Box_UI_MessageOk2";
  static constexpr const char* OkNoTemplate = "Box_UI_MessageOkNo2";
  // The sound of a back key taken by the box.
  static constexpr const char* BackSound = "UI_BUTTON_NEGATIVE";

  // Set on the template; each may be absent.
  eng::ObjPtr<eng::Button> _buttonClose;
  UI::UIText _textTitle;
  UI::UIText _textMessage;

  bool IsBackButton() const override { return _allowBackButton; }
  bool IgnoreTransparentBack() const override {
    return _offStack || UICorvelPopupT::IgnoreTransparentBack();
  }
  void OnEnter() override;
  void OnExit() override;
  // While allowed: closes with Close, the back callback at the exit, and the negative sound.
  bool OnBackButton() override;
  // With a dim callback, a click on the dimmed background while the box is the top window
  // closes it with Close, the dim callback at the exit, and the negative sound; without one it
  // does nothing.
  void OnClicked_Dim(eng::PointerEventData& data) override;
  void InitResult() override { _result = eBox_UI_Message2_Result::None; }
  // A box destroyed while open leaves the input manager's clicks.
  void OnDestroy() override;
  // A box off the stack exits at once.
  void Remove() override;
  using UICorvelPopupT::Remove;

  // The setters (the templates below return the box itself).
  void SetTitle(std::string title);
  void SetTitleLocalizeKey(std::string key);
  void SetMessage(std::string message);
  void SetMessageLocalizeKey(std::string key);
  // Keeps the callback and listens to the input manager's clicks until the exit.
  void SetOnDim(std::function<void()> onDim);
  void SetOnBackButton(std::function<void()> onBackButton);
  void SetOnClose(std::function<void()> onClose);
  void SetEnableCloseButton(bool enable);
  void SetAllowBackButton(bool allow);

  // What the box shows.
  const std::string& TemplateGuid() const { return _templateGuid; }
  // The title's key ("" after a plain title).
  const std::string& TitleKey() const { return _titleKey; }
  std::string TitleText() const { return _textTitle.GetText(); }
  std::string MessageText() const { return _textMessage.GetText(); }
  // The OK and No labels' keys ("" after a plain text).
  const std::string& OkKey() const { return _okKey; }
  const std::string& NoKey() const { return _noKey; }
  virtual std::string OkText() const { return {}; }
  virtual std::string NoText() const { return {}; }
  virtual bool HasNoButton() const { return false; }
  virtual bool NoButtonCloses() const { return false; }
  // The close button is shown.
  bool UseClose() const;
  bool IsOpen() const { return IsOpened(); }
  eBox_UI_Message2_Result CurrentResult() const { return _result; }
  bool IsOffStack() const { return _offStack; }

  // The player's presses, as the buttons take them: a hidden or missing button, or one that
  // cannot be pressed, ignores them.
  void PressClose();
  virtual void PressOk() {}
  virtual void PressNo() {}
  // The back key as the stack gives it: false when the box does not take it.
  bool PressBack();
  // A click on the dimmed background, as the input manager passes it.
  void PressDim();

  // The close button's handler: closes with Close, the close callback at the exit.
  void OnClicked_Close();

  // The answer once this showing has closed, kept for the awaiting caller even when the box
  // is destroyed by its own callback (None when it closed without one).
  eng::task::Task<eBox_UI_Message2_Result> GetResultAsync();
  // The older form of the close wait: the answer once closed (Close when closed another way).
  eng::task::Task<PopupResult> Result();

 protected:
  friend class Manager_UI_Popup;
  friend struct MessageBoxOpening;
  // Stores the result, then removes the box with the callback run at its exit.
  void CloseWith(eBox_UI_Message2_Result result, std::function<void()> callback);
  // Builds the kit's own views under the box's object (the off-stack layout).
  virtual void BuildLayout();

  std::string _okKey;
  std::string _noKey;

 private:
  void OnDimEvent(eng::PointerEventData& data) { OnClicked_Dim(data); }
  void UnsubscribeDim();

  // This showing's answer, shared with its awaiting callers.
  std::shared_ptr<eBox_UI_Message2_Result> _answer = std::make_shared<eBox_UI_Message2_Result>();
  std::function<void()> _onDimCallback;
  std::function<void()> _onBackButtonCallback;
  std::function<void()> _onCloseCallback;
  bool _allowBackButton = true;
  bool _dimSubscribed = false;
  bool _offStack = false;
  std::string _templateGuid;
  std::string _titleKey;
};

class Ok_UI_Message_Box_2Core : public Box_UI_Message2Core {
 public:
  eng::ObjPtr<eng::Button> _buttonOk;
  UI::UIText _textOkButton;

  void OnEnter() override;
  void OnExit() override;

  // Kept as it is for an empty text; for an empty key or a key without text.
  void SetOkButtonText(std::string text);
  void SetOkButtonLocalizeKey(std::string key);
  void SetOnOk(std::function<void()> onOk);
  void SetOkButtonInteractable(bool interactable);
  bool IsOkButtonInteractable() const;

  std::string OkText() const override { return _textOkButton.GetText(); }
  void PressOk() override;
  void OnClicked_Ok();

 protected:
  void BuildLayout() override;

 private:
  std::function<void()> _onOkCallback;
};

class No_UI_Message_Box_2_OkCore : public Ok_UI_Message_Box_2Core {
 public:
  eng::ObjPtr<eng::Button> _buttonNo;
  UI::UIText _textNoButton;

  void OnEnter() override;
  void OnExit() override;

  // Whether the No button closes the box, then as the one-flag form.
  void SetEnableCloseButton(bool enable, bool noBtnClose);
  using Ok_UI_Message_Box_2Core::SetEnableCloseButton;
  // Any text, an empty one too.
  void SetNoButtonText(std::string text);
  void SetNoButtonLocalizeKey(std::string key);
  void SetOnNo(std::function<void()> onNo);

  std::string NoText() const override { return _textNoButton.GetText(); }
  // The No button is there and shown.
  bool HasNoButton() const override;
  bool NoButtonCloses() const override { return _noButtonClose; }
  void PressNo() override;
  // Closes with No, or (the No-closes flag off) runs the No callback and leaves the box open.
  void OnClicked_No();

 protected:
  void BuildLayout() override;

 private:
  std::function<void()> _onNoCallback;
  bool _noButtonClose = true;
};

// The setters returning the concrete box T.
template <class T, class Core = Box_UI_Message2Core>
class Box_UI_Message2T : public Core {
 public:
  T& SetTitle(std::string title) { return Then(&Core::SetTitle, std::move(title)); }
  T& SetTitleLocalizeKey(std::string key) {
    return Then(&Core::SetTitleLocalizeKey, std::move(key));
  }
  T& SetMessage(std::string message) { return Then(&Core::SetMessage, std::move(message)); }
  T& SetMessageLocalizeKey(std::string key) {
    return Then(&Core::SetMessageLocalizeKey, std::move(key));
  }
  T& SetOnDim(std::function<void()> onDim) { return Then(&Core::SetOnDim, std::move(onDim)); }
  T& SetOnBackButton(std::function<void()> action) {
    return Then(&Core::SetOnBackButton, std::move(action));
  }
  T& SetOnClose(std::function<void()> onClose) {
    return Then(&Core::SetOnClose, std::move(onClose));
  }
  T& SetEnableCloseButton(bool enable) {
    Core::Box_UI_Message2Core::SetEnableCloseButton(enable);
    return Self();
  }
  T& SetAllowBackButton(bool allow) { return Then(&Core::SetAllowBackButton, allow); }

 protected:
  T& Self() { return static_cast<T&>(*this); }
  template <class Method, class Arg>
  T& Then(Method method, Arg&& arg) {
    (static_cast<Core&>(*this).*method)(std::forward<Arg>(arg));
    return Self();
  }
};

template <class T, class Core = Ok_UI_Message_Box_2Core>
class Ok_UI_Message_Box_2T : public Box_UI_Message2T<T, Core> {
  using Base = Box_UI_Message2T<T, Core>;

 public:
  T& SetOkButtonText(std::string text) {
    return Base::Then(&Core::SetOkButtonText, std::move(text));
  }
  T& SetOkButtonLocalizeKey(std::string key) {
    return Base::Then(&Core::SetOkButtonLocalizeKey, std::move(key));
  }
  T& SetOnOk(std::function<void()> onOk) { return Base::Then(&Core::SetOnOk, std::move(onOk)); }
  // The builder steps under their older names.
  T& SetOkLocalizeKey(std::string key) { return SetOkButtonLocalizeKey(std::move(key)); }
  T& SetOkAction(std::function<void()> action) { return SetOnOk(std::move(action)); }
  T& SetCloseAction(std::function<void()> action) { return Base::SetOnClose(std::move(action)); }
  T& SetDimAction(std::function<void()> action) { return Base::SetOnDim(std::move(action)); }
};

template <class T, class Core = No_UI_Message_Box_2_OkCore>
class No_UI_Message_Box_2_OkT : public Ok_UI_Message_Box_2T<T, Core> {
  using Base = Ok_UI_Message_Box_2T<T, Core>;

 public:
  using Base::SetEnableCloseButton;
  T& SetEnableCloseButton(bool enable, bool noBtnClose) {
    Core::No_UI_Message_Box_2_OkCore::SetEnableCloseButton(enable, noBtnClose);
    return Base::Self();
  }
  T& SetNoButtonText(std::string text) {
    return Base::Then(&Core::SetNoButtonText, std::move(text));
  }
  T& SetNoButtonLocalizeKey(std::string key) {
    return Base::Then(&Core::SetNoButtonLocalizeKey, std::move(key));
  }
  T& SetOnNo(std::function<void()> onNo) { return Base::Then(&Core::SetOnNo, std::move(onNo)); }
  T& SetNoLocalizeKey(std::string key) { return SetNoButtonLocalizeKey(std::move(key)); }
  T& SetNoAction(std::function<void()> action) { return SetOnNo(std::move(action)); }
};

class Box_UI_Message2 : public Box_UI_Message2T<Box_UI_Message2> {
 public:
  Box_UI_Message2& Instance() { return *this; }
};

class Ok_UI_Message_Box_2 : public Ok_UI_Message_Box_2T<Ok_UI_Message_Box_2> {};

class No_UI_Message_Box_2_Ok : public No_UI_Message_Box_2_OkT<No_UI_Message_Box_2_Ok> {};

// The OK box with a check box: each change of the check box sets whether OK can be pressed.
class Popup_UI_Common_Checkbox : public Ok_UI_Message_Box_2T<Popup_UI_Common_Checkbox> {
 public:
  static constexpr const char* CheckboxTemplate = "Popup_UI_Common_Checkbox";

  UI::UIText _textCheckBox;
  eng::ObjPtr<eng::Toggle> _toggleCheckBox;

  // The value-changed handler registered once.
  void OnEnter() override;

  Popup_UI_Common_Checkbox& SetCheckBoxText(std::string text);
  Popup_UI_Common_Checkbox& SetCheckBoxLocalizeKey(std::string key);
  // Sets the check box (its change sets whether OK can be pressed).
  Popup_UI_Common_Checkbox& SetCheckBox(bool isOn);
  // The player's tap on the check box.
  void ToggleCheckBox() { SetCheckBox(!IsChecked()); }

  bool IsChecked() const { return _toggleCheckBox && _toggleCheckBox->IsOn(); }
  std::string CheckBoxText() const { return _textCheckBox.GetText(); }

 protected:
  void BuildLayout() override;

 private:
  void OnCheckBoxChanged(bool isOn) { SetOkButtonInteractable(isOn); }
};

// Opens a box of class T from a template on a layer: through the window stack when it holds
// the template, else a kept or new box of the kit's own layout, off the stack. Never none.
struct MessageBoxOpening {
  template <class T>
  static T* Open(const std::string& guid, eUILayer layer) {
    if (T* box = OnStack<T>(guid, layer)) return box;
    Box_UI_Message2Core* kept =
        TakeKept(guid, [](Box_UI_Message2Core* b) { return dynamic_cast<T*>(b) != nullptr; });
    T* box = kept ? static_cast<T*>(kept) : NewOffStack<T>(guid);
    Enter(*box, guid, layer);
    return box;
  }
  // A template of a box of class T for the window stack: the object of that name with the box
  // and the kit's own views.
  template <class T>
  static eng::SceneObject* NewTemplate(const std::string& name) {
    eng::SceneObject* root = NewRoot(name);
    T* box = root->AddComponent<T>();
    Layout(*box);
    return root;
  }
  // The open boxes, oldest first.
  static std::vector<Box_UI_Message2Core*> OpenBoxes();
  // Forgets every box; the objects off the stack are destroyed.
  static void ForgetAll();

 private:
  template <class T>
  static T* OnStack(const std::string& guid, eUILayer layer) {
    if (!StackHolds(guid)) return nullptr;
    T* box = UIManager::Instance()->Add<T>(guid, layer);
    if (box) Opened(*box, guid);
    return box;
  }
  template <class T>
  static T* NewOffStack(const std::string& guid) {
    eng::SceneObject* root = NewRoot(guid);
    T* box = root->AddComponent<T>();
    Prepare(*box, guid);
    return box;
  }
  static eng::SceneObject* NewRoot(const std::string& guid);
  static void Prepare(Box_UI_Message2Core& box, const std::string& guid);
  static void Layout(Box_UI_Message2Core& box);
  static Box_UI_Message2Core* TakeKept(const std::string& guid, bool (*fits)(Box_UI_Message2Core*));
  static void Enter(Box_UI_Message2Core& box, const std::string& guid, eUILayer layer);
  // A window stack is up and its resources name the template.
  static bool StackHolds(const std::string& guid);
  static void Opened(Box_UI_Message2Core& box, const std::string& guid);
};

}  // namespace Corvel::UIKit
