/*
 * Runs a message box from opening to answer, on the window stack or off it.
 * MessageBoxOpening::Open uses the stack when the loader knows the template; otherwise it reuses a
 * closed box from the kept list or builds one, then calls its OnEnter. Entry resets the box, so
 * the opener's setters come after it. A closing press ends in CloseWith, which stores the result
 * and removes the box with that press's callback. Exits run from the most derived class down to
 * the core, and awaiting callers read the result from a cell shared with the box.
 */
#include "ui/kit/popups/box_ui_message2.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/input_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UIKit {

namespace box_ui_message2_detail {

struct Boxes {
  // The open boxes, oldest first.
  std::vector<eng::ObjPtr<Box_UI_Message2Core>> open;
  // Closed boxes of the kit's own layout, per template.
  std::map<std::string, std::vector<eng::ObjPtr<Box_UI_Message2Core>>> kept;
};

Boxes& List() {
  static Boxes boxes;
  static const bool registered = rt::StaticReset::Register([] {
    // The world's reset takes the objects: only the lists go.
    boxes = Boxes{};
  });
  (void)registered;
  return boxes;
}

// Also drops handles whose box was destroyed without an exit, so the list is purged at each entry
// and exit.
void DropOpen(const Box_UI_Message2Core* box) {
  std::erase_if(List().open, [box](const auto& b) { return !b || b.Get() == box; });
}

// An empty key shows nothing.
std::string Localized(const std::string& key) {
  return key.empty() ? std::string() : Util::FoundationPorts::GetString(key);
}

eng::Button* NewButton(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Button>();
}

eng::Label* NewLabel(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

}  // namespace box_ui_message2_detail

namespace D = box_ui_message2_detail;

// Box_UI_Message2Core

void Box_UI_Message2Core::OnEnter() {
  const eng::ObjPtr<Box_UI_Message2Core> self(this);
  UICorvelPopupT::OnEnter();  // the popup's entry, then InitResult
  if (!self) return;
  // Each showing gets a fresh answer cell, so a caller still awaiting the last showing keeps that
  // one's answer instead of seeing None.
  _answer = std::make_shared<eBox_UI_Message2_Result>(eBox_UI_Message2_Result::None);
  D::DropOpen(this);
  D::List().open.emplace_back(this);
  if (eng::Button* close = _buttonClose.Get()) {
    close->OnClick().RemoveListener(rt::Bind(this, &Box_UI_Message2Core::OnClicked_Close));
    close->OnClick().AddListener(rt::Bind(this, &Box_UI_Message2Core::OnClicked_Close));
    close->GetSceneObject()->SetActive(true);
  }
  // Callbacks of the last showing are dropped here, so an opener must call its setters after
  // OnEnter, not before.
  _onDimCallback = nullptr;
  _onBackButtonCallback = nullptr;
  _onCloseCallback = nullptr;
  _allowBackButton = true;
}

void Box_UI_Message2Core::OnExit() {
  // Unbound before the popup's exit runs the removal callback, which may destroy the box or
  // open it again.
  UnsubscribeDim();
  if (eng::Button* close = _buttonClose.Get()) {
    close->OnClick().RemoveListener(rt::Bind(this, &Box_UI_Message2Core::OnClicked_Close));
  }
  // Must come before the popup's exit: if the removal callback opens the box again, OnEnter lists
  // it anew, and a later DropOpen would strike out an open box.
  D::DropOpen(this);
  UICorvelPopupT::OnExit();
}

bool Box_UI_Message2Core::OnBackButton() {
  if (!_allowBackButton || !IsOpened()) return false;
  CloseWith(eBox_UI_Message2_Result::Close, _onBackButtonCallback);
  // The sound of the popup's back handling, the box being gone or not.
  Manager_Sound::Instance().PlaySound(BackSound, 1.0f);
  return false;
}

void Box_UI_Message2Core::OnDestroy() {
  UnsubscribeDim();
  UICorvelPopupT::OnDestroy();
}

void Box_UI_Message2Core::OnClicked_Dim(eng::PointerEventData& /*data*/) {
  // Only a caller that asked for dim taps is answered; other boxes wait for a button. Every
  // backdrop raises the click, so a box covered by another window leaves the tap to that one.
  if (!_onDimCallback || !IsOpened()) return;
  // An off-stack box is not the stack's last window, so this test would silence it; it is skipped
  // for such boxes and when no UIManager is up.
  if (!_offStack && UIManager::IsValidInstance() && UIManager::Instance()->GetLastUIBase() != this)
    return;
  Manager_Sound::Instance().PlaySound(BackSound, 1.0f);
  CloseWith(eBox_UI_Message2_Result::Close, _onDimCallback);
}

void Box_UI_Message2Core::Remove() {
  if (!_offStack) {
    UICorvelPopupT::Remove();
    return;
  }
  const eng::ObjPtr<Box_UI_Message2Core> self(this);
  if (!IsOpened()) return;
  // With no stack to drive it, the box runs its own exit here. Only a box still closed afterwards
  // is hidden and kept for TakeKept under its template; one reopened by the callback stays visible
  // and out of that list.
  OnExit();
  if (!self || IsOpened()) return;  // destroyed, or opened again, by the removal callback
  GetSceneObject()->SetActive(false);
  D::List().kept[_templateGuid].emplace_back(this);
}

void Box_UI_Message2Core::CloseWith(eBox_UI_Message2_Result result,
                                    std::function<void()> callback) {
  if (!IsOpened()) return;
  // The result goes to the popup's own result and to the shared answer, which outlives a box
  // destroyed by its callback. The IsOpened test above keeps a press on a closed box from
  // overwriting an answer already given.
  SetResult(result);
  *_answer = result;
  UICorvel::Remove(std::move(callback));
}

void Box_UI_Message2Core::SetTitle(std::string title) {
  _titleKey.clear();
  _textTitle.ClearLocalizeKey();
  _textTitle.SetText(std::move(title));
}

void Box_UI_Message2Core::SetTitleLocalizeKey(std::string key) {
  // The text is looked up before key is moved from; the other order would look up a moved-from
  // string.
  _textTitle.SetText(D::Localized(key));
  _titleKey = std::move(key);
}

void Box_UI_Message2Core::SetMessage(std::string message) {
  _textMessage.ClearLocalizeKey();
  _textMessage.SetText(std::move(message));
}

void Box_UI_Message2Core::SetMessageLocalizeKey(std::string key) {
  _textMessage.SetText(D::Localized(key));
}

void Box_UI_Message2Core::SetOnDim(std::function<void()> onDim) {
  // A later call only swaps the callback, as one subscription serves the whole showing. Without an
  // input manager the flag stays false, and a later call tries again.
  _onDimCallback = std::move(onDim);
  if (_dimSubscribed) return;
  if (InputManager* input = InputManager::Instance()) {
    input->PointerClick += rt::Bind(this, &Box_UI_Message2Core::OnDimEvent);
    _dimSubscribed = true;
  }
}

void Box_UI_Message2Core::UnsubscribeDim() {
  if (!_dimSubscribed) return;
  // Cleared even when the input manager is already gone. The exit and OnDestroy can both call
  // this, and only the first call acts.
  _dimSubscribed = false;
  if (InputManager::IsValidInstance()) {
    InputManager::Instance()->PointerClick -= rt::Bind(this, &Box_UI_Message2Core::OnDimEvent);
  }
}

void Box_UI_Message2Core::SetOnBackButton(std::function<void()> onBackButton) {
  _onBackButtonCallback = std::move(onBackButton);
}

void Box_UI_Message2Core::SetOnClose(std::function<void()> onClose) {
  _onCloseCallback = std::move(onClose);
}

void Box_UI_Message2Core::SetEnableCloseButton(bool enable) {
  if (eng::Button* close = _buttonClose.Get()) close->GetSceneObject()->SetActive(enable);
}

void Box_UI_Message2Core::SetAllowBackButton(bool allow) {
  _allowBackButton = allow;
}

bool Box_UI_Message2Core::UseClose() const {
  const eng::Button* close = _buttonClose.Get();
  return close != nullptr && close->GetSceneObject()->ActiveSelf();
}

void Box_UI_Message2Core::PressClose() {
  if (eng::Button* close = _buttonClose.Get()) close->Press();
}

bool Box_UI_Message2Core::PressBack() {
  if (!IsOpened() || !IsBackButton()) return false;
  OnBackButton();
  return true;
}

void Box_UI_Message2Core::PressDim() {
  eng::PointerEventData data;
  // With a subscription the click goes through the input manager, so other subscribers hear it too
  // and OnClicked_Dim checks for the top window. Otherwise the handler is called directly, which
  // does nothing without a dim callback.
  if (_dimSubscribed && InputManager::IsValidInstance()) {
    InputManager::Instance()->OnPointerClick(data);
  } else {
    OnClicked_Dim(data);
  }
}

void Box_UI_Message2Core::OnClicked_Close() {
  CloseWith(eBox_UI_Message2_Result::Close, _onCloseCallback);
}

namespace box_ui_message2_detail {

eng::task::Task<eBox_UI_Message2_Result> AnswerAfterClose(
    std::shared_ptr<eBox_UI_Message2_Result> answer, eng::task::Task<void> closed) {
  // The coroutine's frame holds the shared answer, not the box, so the answer can be read after
  // the box is destroyed. It is read only after the close, since before that the cell may still
  // hold None.
  co_await std::move(closed);
  co_return *answer;
}

eng::task::Task<PopupResult> OlderAnswer(eng::task::Task<eBox_UI_Message2_Result> answer) {
  const eBox_UI_Message2_Result result = co_await std::move(answer);
  // Mapped by name because the two enums number differently: a cast would turn Ok (1) into
  // PopupResult::Close (1) and None (0) into PopupResult::Ok (0). None and Close both come out as
  // Close.
  switch (result) {
    case eBox_UI_Message2_Result::Ok:
      co_return PopupResult::Ok;
    case eBox_UI_Message2_Result::No:
      co_return PopupResult::No;
    default:
      co_return PopupResult::Close;
  }
}

}  // namespace box_ui_message2_detail

eng::task::Task<eBox_UI_Message2_Result> Box_UI_Message2Core::GetResultAsync() {
  return D::AnswerAfterClose(_answer, Await());
}

eng::task::Task<PopupResult> Box_UI_Message2Core::Result() {
  return D::OlderAnswer(GetResultAsync());
}

void Box_UI_Message2Core::BuildLayout() {
  eng::SceneObject* root = GetSceneObject();
  _textTitle.SetComponent(D::NewLabel(root, "Title"));
  _textMessage.SetComponent(D::NewLabel(root, "Message"));
  _buttonClose = D::NewButton(root, "ButtonClose");
}

// Ok_UI_Message_Box_2Core

void Ok_UI_Message_Box_2Core::OnEnter() {
  const eng::ObjPtr<Ok_UI_Message_Box_2Core> self(this);
  Box_UI_Message2Core::OnEnter();
  if (!self) return;
  if (eng::Button* ok = _buttonOk.Get()) {
    ok->OnClick().RemoveListener(rt::Bind(this, &Ok_UI_Message_Box_2Core::OnClicked_Ok));
    ok->OnClick().AddListener(rt::Bind(this, &Ok_UI_Message_Box_2Core::OnClicked_Ok));
    // A box used again may have been left with OK locked by its last opener.
    ok->SetInteractable(true);
  }
}

void Ok_UI_Message_Box_2Core::OnExit() {
  if (eng::Button* ok = _buttonOk.Get()) {
    ok->OnClick().RemoveListener(rt::Bind(this, &Ok_UI_Message_Box_2Core::OnClicked_Ok));
  }
  // The removal callback holds its own copy.
  _onOkCallback = nullptr;
  // Comes last because the base exit may destroy the box or open it again; clearing _onOkCallback
  // afterwards would wipe the new opener's callback.
  Box_UI_Message2Core::OnExit();
}

void Ok_UI_Message_Box_2Core::SetOkButtonText(std::string text) {
  if (text.empty() || !_textOkButton.GetComponent()) return;
  _okKey.clear();
  _textOkButton.ClearLocalizeKey();
  _textOkButton.SetText(std::move(text));
}

void Ok_UI_Message_Box_2Core::SetOkButtonLocalizeKey(std::string key) {
  if (key.empty() || !_textOkButton.GetComponent()) return;
  std::string text = D::Localized(key);
  // A key without text leaves both the label and _okKey as they were, so the two keep matching.
  if (text.empty()) return;
  _okKey = std::move(key);
  _textOkButton.SetText(std::move(text));
}

void Ok_UI_Message_Box_2Core::SetOnOk(std::function<void()> onOk) {
  _onOkCallback = std::move(onOk);
}

void Ok_UI_Message_Box_2Core::SetOkButtonInteractable(bool interactable) {
  if (eng::Button* ok = _buttonOk.Get()) ok->SetInteractable(interactable);
}

bool Ok_UI_Message_Box_2Core::IsOkButtonInteractable() const {
  const eng::Button* ok = _buttonOk.Get();
  return ok != nullptr && ok->IsInteractable();
}

void Ok_UI_Message_Box_2Core::PressOk() {
  if (eng::Button* ok = _buttonOk.Get()) ok->Press();
}

void Ok_UI_Message_Box_2Core::OnClicked_Ok() {
  CloseWith(eBox_UI_Message2_Result::Ok, _onOkCallback);
}

void Ok_UI_Message_Box_2Core::BuildLayout() {
  Box_UI_Message2Core::BuildLayout();
  _buttonOk = D::NewButton(GetSceneObject(), "ButtonOk");
  _textOkButton.SetComponent(D::NewLabel(_buttonOk->GetSceneObject(), "Text"));
}

// No_UI_Message_Box_2_OkCore

void No_UI_Message_Box_2_OkCore::OnEnter() {
  const eng::ObjPtr<No_UI_Message_Box_2_OkCore> self(this);
  Ok_UI_Message_Box_2Core::OnEnter();
  if (!self) return;
  // A kept box closes on No again unless its opener says otherwise.
  _noButtonClose = true;
  if (eng::Button* no = _buttonNo.Get()) {
    no->OnClick().RemoveListener(rt::Bind(this, &No_UI_Message_Box_2_OkCore::OnClicked_No));
    no->OnClick().AddListener(rt::Bind(this, &No_UI_Message_Box_2_OkCore::OnClicked_No));
  }
}

void No_UI_Message_Box_2_OkCore::OnExit() {
  if (eng::Button* no = _buttonNo.Get()) {
    no->OnClick().RemoveListener(rt::Bind(this, &No_UI_Message_Box_2_OkCore::OnClicked_No));
  }
  _onNoCallback = nullptr;
  Ok_UI_Message_Box_2Core::OnExit();
}

void No_UI_Message_Box_2_OkCore::SetEnableCloseButton(bool enable, bool noBtnClose) {
  // With noBtnClose false, No leaves the box open: SetEnableCloseButton(false, false) hides the
  // close button and also keeps No from closing.
  _noButtonClose = noBtnClose;
  SetEnableCloseButton(enable);
}

void No_UI_Message_Box_2_OkCore::SetNoButtonText(std::string text) {
  _noKey.clear();
  _textNoButton.ClearLocalizeKey();
  _textNoButton.SetText(std::move(text));
}

void No_UI_Message_Box_2_OkCore::SetNoButtonLocalizeKey(std::string key) {
  // Unlike the OK setter, this takes an empty key too: Localized then gives an empty text, which
  // blanks the label.
  _textNoButton.SetText(D::Localized(key));
  _noKey = std::move(key);
}

void No_UI_Message_Box_2_OkCore::SetOnNo(std::function<void()> onNo) {
  _onNoCallback = std::move(onNo);
}

bool No_UI_Message_Box_2_OkCore::HasNoButton() const {
  const eng::Button* no = _buttonNo.Get();
  return no != nullptr && no->GetSceneObject()->ActiveInHierarchy();
}

void No_UI_Message_Box_2_OkCore::PressNo() {
  if (eng::Button* no = _buttonNo.Get()) no->Press();
}

void No_UI_Message_Box_2_OkCore::OnClicked_No() {
  if (_noButtonClose) {
    CloseWith(eBox_UI_Message2_Result::No, _onNoCallback);
    return;
  }
  // The help button: the box stays open. A copy runs: the callback may set another one, or
  // destroy the box.
  if (std::function<void()> run = _onNoCallback) run();
}

void No_UI_Message_Box_2_OkCore::BuildLayout() {
  Ok_UI_Message_Box_2Core::BuildLayout();
  _buttonNo = D::NewButton(GetSceneObject(), "ButtonNo");
  _textNoButton.SetComponent(D::NewLabel(_buttonNo->GetSceneObject(), "Text"));
}

// Popup_UI_Common_Checkbox

void Popup_UI_Common_Checkbox::OnEnter() {
  const eng::ObjPtr<Popup_UI_Common_Checkbox> self(this);
  Ok_UI_Message_Box_2T::OnEnter();
  if (!self) return;
  if (eng::Toggle* toggle = _toggleCheckBox.Get()) {
    // This class has no exit of its own, so the handler of the last showing may still be bound;
    // removing it first keeps one toggle change to one call.
    toggle->OnValueChanged().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Checkbox::OnCheckBoxChanged));
    toggle->OnValueChanged().AddListener(
        rt::Bind(this, &Popup_UI_Common_Checkbox::OnCheckBoxChanged));
  }
}

Popup_UI_Common_Checkbox& Popup_UI_Common_Checkbox::SetCheckBoxText(std::string text) {
  _textCheckBox.ClearLocalizeKey();
  _textCheckBox.SetText(std::move(text));
  return *this;
}

Popup_UI_Common_Checkbox& Popup_UI_Common_Checkbox::SetCheckBoxLocalizeKey(std::string key) {
  _textCheckBox.SetText(D::Localized(key));
  return *this;
}

Popup_UI_Common_Checkbox& Popup_UI_Common_Checkbox::SetCheckBox(bool isOn) {
  if (eng::Toggle* toggle = _toggleCheckBox.Get()) toggle->SetIsOn(isOn);
  return *this;
}

void Popup_UI_Common_Checkbox::BuildLayout() {
  Ok_UI_Message_Box_2T::BuildLayout();
  eng::SceneObject* object = eng::SceneObject::Create("CheckBox", GetSceneObject());
  object->AddComponent<eng::LayoutRect>();
  _toggleCheckBox = object->AddComponent<eng::Toggle>();
  _textCheckBox.SetComponent(D::NewLabel(object, "Text"));
}

// MessageBoxOpening

eng::SceneObject* MessageBoxOpening::NewRoot(const std::string& guid) {
  eng::SceneObject* root = eng::SceneObject::Create(guid);
  root->AddComponent<eng::LayoutRect>();
  return root;
}

void MessageBoxOpening::Prepare(Box_UI_Message2Core& box, const std::string& guid) {
  // Sends Remove() down its off-stack path, so it is set before the box can be entered or closed.
  // The mark is not reset on closing, so a kept box is still off the stack when used again.
  box._offStack = true;
  box._templateGuid = guid;
  box.BuildLayout();
}

void MessageBoxOpening::Layout(Box_UI_Message2Core& box) {
  box.BuildLayout();
}

Box_UI_Message2Core* MessageBoxOpening::TakeKept(const std::string& guid,
                                                 bool (*fits)(Box_UI_Message2Core*)) {
  auto found = D::List().kept.find(guid);
  if (found == D::List().kept.end()) return nullptr;
  auto& kept = found->second;
  // Dead handles go first, since the search below dereferences each entry.
  std::erase_if(kept, [](const auto& b) { return !b; });
  // fits matters because one template name can hold boxes of different classes, and Open casts the
  // result to T without a further check.
  auto free = std::find_if(kept.begin(), kept.end(),
                           [fits](const auto& b) { return !b->IsOpened() && fits(b.Get()); });
  if (free == kept.end()) return nullptr;
  Box_UI_Message2Core* box = free->Get();
  // Taken out of kept while in use, so a second Open of the same template in the meantime gets
  // another box.
  kept.erase(free);
  return box;
}

void MessageBoxOpening::Enter(Box_UI_Message2Core& box, const std::string& guid, eUILayer layer) {
  box.Layer = layer;
  box._templateGuid = guid;
  box.GetSceneObject()->SetActive(true);
  box.OnEnter();
}

bool MessageBoxOpening::StackHolds(const std::string& guid) {
  if (guid.empty() || !UIManager::IsValidInstance()) return false;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  return loader != nullptr && !loader->GetGUIDToPath(guid).empty();
}

std::vector<Box_UI_Message2Core*> MessageBoxOpening::OpenBoxes() {
  std::vector<Box_UI_Message2Core*> boxes;
  for (const auto& box : D::List().open) {
    if (box && box->IsOpened()) boxes.push_back(box.Get());
  }
  return boxes;
}

void MessageBoxOpening::ForgetAll() {
  // The lists are moved out and reset before anything is destroyed, so code run by a destruction
  // that edits List() cannot disturb these loops. Open boxes on the window stack are forgotten but
  // not destroyed here.
  D::Boxes old = std::move(D::List());
  D::List() = D::Boxes{};
  for (auto& box : old.open) {
    if (box && box->_offStack) eng::Destroy(box->GetSceneObject());
  }
  for (auto& [guid, boxes] : old.kept) {
    for (auto& box : boxes) {
      if (box) eng::Destroy(box->GetSceneObject());
    }
  }
}

void MessageBoxOpening::Opened(Box_UI_Message2Core& box, const std::string& guid) {
  box._templateGuid = guid;
}

}  // namespace Corvel::UIKit
