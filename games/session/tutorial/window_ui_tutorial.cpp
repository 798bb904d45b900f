/*
 * Drives the tutorial window on behalf of the steps. Open picks the skin of the current game and
 * resets the parts; after that each call is passed on to the overlay, the cursor, a text box or
 * the dim image. TextBox and SkipButton come from the skin, so without a matching one the calls
 * that use them do nothing. Skip and dim touches leave through the listener and the dim handler.
 * Extra boxes and objects are held by id until they are replaced, destroyed or cleared by OnExit.
 */
#include "games/session/tutorial/window_ui_tutorial.h"

#include "data/client/game_info.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/tasks/forget.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_focus.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Data {

namespace window_ui_tutorial {
void DetachAndDestroy(eng::SceneObject* object) {
  if (!object) return;
  // Detaching first takes the object out of its parent's child list at once, whenever the
  // destruction itself takes effect.
  object->SetParent(nullptr);
  eng::Destroy(object);
}
}  // namespace window_ui_tutorial

void Window_UI_Tutorial::Open(IListener* listener) {
  _listener = listener;
  // The skin has to be chosen before the reset, because ResetUI closes that skin's text box and
  // hides its skip button.
  SetUI();
  ResetUI();
}

void Window_UI_Tutorial::SetUI() {
  const TutorialUI* skin = GetTutorialUI();
  // Both are emptied when no skin matches, so a box or button of a previously chosen game is not
  // used again.
  TextBox = skin ? skin->TextBox : eng::ObjPtr<UITextBox>();
  SkipButton = skin ? skin->SkipButton : eng::ObjPtr<eng::Button>();
  if (SkipButton) {
    const auto onSkip = rt::Delegate<void()>::Bind(this, &Window_UI_Tutorial::OnClickSkip);
    // Removing the same binding first keeps it single. Otherwise, opening the window twice would
    // report one tap on the button as two skips.
    SkipButton->OnClick().RemoveListener(onSkip);
    SkipButton->OnClick().AddListener(onSkip);
  }
}

const TutorialUI* Window_UI_Tutorial::GetTutorialUI() {
  const Shared::GameType current = Manager_Client_Info::Instance().GameInfo().GameType;
  const TutorialUI* found = nullptr;
  // The loop runs to the end even after a match, because the roots of the other games have to be
  // switched off. If two skins matched, both would be shown and the later one returned. The result
  // points into TutorialUIs and holds only while that list is unchanged.
  for (const TutorialUI& skin : TutorialUIs) {
    const bool match = skin.GameType == current;
    if (skin.Root) skin.Root->SetActive(match);
    if (match) found = &skin;
  }
  return found;
}

// Hides the window's own parts only. Copies under UIRoot and the objects held by id stay until
// OnExit.
void Window_UI_Tutorial::ResetUI() {
  if (Focus) Focus->Reset();
  if (Cursor && Cursor->CursorTransform)
    Cursor->CursorTransform->GetSceneObject()->SetActive(false);
  if (TextBox) TextBox->Close();
  Button_Set_Skip(false);
  SetDim(false, false, 0, 0);
  if (CommonTextBox) CommonTextBox->Close();
}

void Window_UI_Tutorial::ClearUIRoot() {
  if (!UIRoot) return;
  // The loop works on its own list of the children, since each detach changes the parent's.
  std::vector<eng::SceneObject*> children = UIRoot->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    window_ui_tutorial::DetachAndDestroy(*it);
}

void Window_UI_Tutorial::OnClickSkip() {
  if (_listener) _listener->OnSkip();
}

void Window_UI_Tutorial::OnClickDim() {
  if (_dimHandler) _dimHandler->OnDim();
}

void Window_UI_Tutorial::SetDim(bool show, bool dark, float x, float y) {
  if (!DimImage) return;
  // show decides whether the image is there to take touches, and dark only selects its colour, so
  // a step can catch touches without darkening the screen.
  DimImage->GetSceneObject()->SetActive(show);
  DimImage->SetColor(dark ? Dim : Normal);
  if (eng::LayoutRect* rect = DimImage->GetLayoutRect()) rect->SetAnchoredPosition({x, y});
}

void Window_UI_Tutorial::Button_Set_Skip(bool show) {
  if (SkipButton) SkipButton->GetSceneObject()->SetActive(show);
}

void Window_UI_Tutorial::Disabler_Add(float seconds) {
  // One handle is remembered, so Disabler_Remove has to be called before another indicator is
  // added.
  _touchDisabler =
      UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(), seconds, "Disabler_Add");
}

void Window_UI_Tutorial::Disabler_Remove() {
  UIKit::Manager_Indicator::Remove(_touchDisabler);
  _touchDisabler = nullptr;
}

void Window_UI_Tutorial::SetCursor(bool show, eng::LayoutRect* rect) {
  SetCursor(show, rect, 0, 0);
}

void Window_UI_Tutorial::SetCursor(bool show, eng::LayoutRect* rect, float x, float y) {
  if (!Cursor || !Cursor->CursorTransform) return;
  // Switched on before placing, because the cursor ignores changes to its click action while
  // hidden and the old action would survive.
  Cursor->CursorTransform->GetSceneObject()->SetActive(show);
  if (show) Cursor->SetCursor(rect, x, y, true);
}

void Window_UI_Tutorial::SetCursorFlip(bool show, bool flip) {
  if (!Cursor || !Cursor->CursorTransform) return;
  Cursor->CursorTransform->GetSceneObject()->SetActive(show);
  // Call this after SetCursor, whose placing turns the hand back to its unflipped state.
  if (show) Cursor->FlipCursor(flip);
}

void Window_UI_Tutorial::PatrolCursor(bool show, eng::LayoutRect* rect) {
  if (!Cursor || !Cursor->CursorTransform) return;
  Cursor->CursorTransform->GetSceneObject()->SetActive(show);
  // The patrol starts from wherever the hand stands now, so place it with SetCursor first.
  if (show) Cursor->Patrol(rect);
}

// Copies the window's cursor under the target's own object, so it moves along with the target. The
// window keeps no record of the copy; the caller gets it to set an action or remove it.
UICursor* Window_UI_Tutorial::AddCursor(eng::LayoutRect* rect) {
  if (!Cursor || !rect) return nullptr;
  UICursor* copy = eng::InstantiateComponent(Cursor.Get(), rect->GetSceneObject(), true);
  if (!copy) return nullptr;
  eng::Transform* transform = copy->GetTransform();
  // The copied scale and position belonged to the window's layout, so they are set back before the
  // hand is fitted to its new parent.
  transform->SetLocalScale({1, 1, 1});
  transform->SetLocalPosition({0, 0, 0});
  // The source may be hidden, as it is after ResetUI, and the copy would be hidden with it.
  if (copy->CursorTransform) copy->CursorTransform->GetSceneObject()->SetActive(true);
  copy->SetCursor(rect, 0, 0, true);
  return copy;
}

void Window_UI_Tutorial::SetText(bool show, const std::string& anchorName, float x, float y,
                                 const std::string& key, ArrowDir arrow) {
  if (!TextBox) return;
  // Closing comes first so that an anchor that cannot be found leaves the box hidden instead of
  // showing the previous step's text.
  TextBox->Close();
  if (show) TextBox->Open(anchorName, x, y, key, arrow);
}

void Window_UI_Tutorial::SetText(bool show, float x, float y, const std::string& key,
                                 ArrowDir arrow) {
  if (!TextBox) return;
  TextBox->Close();
  if (show) TextBox->Open(x, y, key, arrow);
}

void Window_UI_Tutorial::SetCommonLocaleText(bool show, const std::string& anchorName, float x,
                                             float y, const std::string& key, ArrowDir arrow) {
  // This box belongs to the window and not to a skin, so it works even when no skin matches the
  // current game.
  if (!CommonTextBox) return;
  CommonTextBox->Close();
  if (show) CommonTextBox->Open(anchorName, x, y, key, arrow);
}

void Window_UI_Tutorial::SetCommonLocaleText(bool show, float x, float y, const std::string& key,
                                             ArrowDir arrow) {
  if (!CommonTextBox) return;
  CommonTextBox->Close();
  if (show) CommonTextBox->Open(x, y, key, arrow);
}

void Window_UI_Tutorial::Text_Set_Common(bool show, const std::string& anchorName, float x, float y,
                                         const std::string& text, ArrowDir arrow) {
  if (!CommonTextBox) return;
  CommonTextBox->Close();
  // The text is shown as given, without a lookup, which suits text that is already translated or
  // put together by the step.
  if (show) CommonTextBox->OpenText(anchorName, x, y, text, arrow);
}

void Window_UI_Tutorial::Text_Set_Common(bool show, float x, float y, const std::string& text,
                                         ArrowDir arrow) {
  if (!CommonTextBox) return;
  CommonTextBox->Close();
  if (show) CommonTextBox->OpenText(x, y, text, arrow);
}

void Window_UI_Tutorial::CreateText(int32_t id, const std::string& anchorName, float x, float y,
                                    const std::string& key, ArrowDir arrow) {
  if (!TextBox) return;
  // The copy gets the same parent as the original, so local positions mean the same for both.
  UITextBox* copy =
      eng::InstantiateComponent(TextBox.Get(), TextBox->GetSceneObject()->Parent(), false);
  if (!copy) return;
  // The old box goes only once the copy exists, so a failed copy leaves it in place. Calling twice
  // with id 3 leaves one box under 3, the later one.
  DestroyIfExist(id);
  _textBoxContainer[id] = eng::ObjPtr<UITextBox>(copy);
  copy->Open(anchorName, x, y, key, arrow);
}

void Window_UI_Tutorial::DestroyIfExist(int32_t id) {
  auto it = _textBoxContainer.find(id);
  if (it == _textBoxContainer.end()) return;
  // The box may already have been destroyed elsewhere; its entry is erased all the same.
  if (it->second) window_ui_tutorial::DetachAndDestroy(it->second->GetSceneObject());
  _textBoxContainer.erase(it);
}

UITextBox* Window_UI_Tutorial::ExtraText(int32_t id) const {
  auto it = _textBoxContainer.find(id);
  return it == _textBoxContainer.end() ? nullptr : it->second.Get();
}

int Window_UI_Tutorial::ExtraTextCount() const {
  // Counts entries, so a box destroyed elsewhere is still included until its id is cleared.
  return static_cast<int>(_textBoxContainer.size());
}

void Window_UI_Tutorial::AddUITransform(int32_t id, eng::SceneObject* object) {
  // The window takes over the object and destroys it on replacement or exit. Do not pass the
  // object already held under this id, since it would be destroyed before being stored again.
  DestoryUITransform(id);
  _transformContainer[id] = eng::ObjPtr<eng::SceneObject>(object);
}

void Window_UI_Tutorial::DestoryUITransform(int32_t id) {
  auto it = _transformContainer.find(id);
  if (it == _transformContainer.end()) return;
  window_ui_tutorial::DetachAndDestroy(it->second.Get());
  _transformContainer.erase(it);
}

eng::SceneObject* Window_UI_Tutorial::UITransform(int32_t id) const {
  auto it = _transformContainer.find(id);
  return it == _transformContainer.end() ? nullptr : it->second.Get();
}

void Window_UI_Tutorial::OnExit() {
  // The containers are emptied before anything is destroyed, so code run by a destruction finds no
  // entries and cannot disturb the loops.
  auto objects = std::exchange(_transformContainer, {});
  for (auto& [id, object] : objects) window_ui_tutorial::DetachAndDestroy(object.Get());
  auto boxes = std::exchange(_textBoxContainer, {});
  for (auto& [id, box] : boxes) {
    if (box) window_ui_tutorial::DetachAndDestroy(box->GetSceneObject());
  }
  // Runs last: objects destroyed above have already been detached, so they are no longer among
  // these children.
  ClearUIRoot();
}

bool Window_UI_Tutorial::OnBackButton() {
  // The question runs on its own as a task, and this method returns before the player has
  // answered.
  eng::task::Forget(ShowExitConfirmPopup());
  return false;
}

eng::task::Task<void> Window_UI_Tutorial::ShowExitConfirmPopup() {
  auto box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  box->SetTitleLocalizeKey("giveup_popup_title")
      .SetMessageLocalizeKey("System_Close_Application_Text")
      .SetOkLocalizeKey("System_Confirm_Button")
      .SetNoLocalizeKey("System_Cancel_Button");
  const UIKit::PopupResult result = co_await box->Result();
  // Only Ok quits the application; with any other result the tutorial simply goes on.
  if (result == UIKit::PopupResult::Ok) eng::Application::Quit();
}

void Dim_Click_Relay::OnPointerClick(eng::PointerEventData&) {
  // The relay sits on the dim image below the window and stores no reference, so it needs no
  // remapping when the window is copied.
  if (Window_UI_Tutorial* window = GetComponentInParent<Window_UI_Tutorial>(true))
    window->OnClickDim();
}

}  // namespace Corvel::Data

namespace Corvel::Data {

void Window_UI_Tutorial::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(DimImage);
  remap.Remap(UIRoot);
  remap.Remap(Focus);
  remap.Remap(Cursor);
  remap.Remap(CommonTextBox);
  remap.Remap(SkipButton);
  remap.Remap(TextBox);
  for (TutorialUI& skin : TutorialUIs) {
    remap.Remap(skin.Root);
    remap.Remap(skin.TextBox);
    remap.Remap(skin.SkipButton);
  }
  // These three refer to the source's session, so a copy reports no skips or dim touches until it
  // is given its own receivers.
  _listener = nullptr;
  _dimHandler = nullptr;
  // Extra boxes and objects remain the source's. If the copy kept the entries, its OnExit would
  // destroy them under the source.
  _textBoxContainer.clear();
  _transformContainer.clear();
  _touchDisabler = nullptr;
}

}  // namespace Corvel::Data
