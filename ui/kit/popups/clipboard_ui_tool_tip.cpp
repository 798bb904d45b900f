/*
 * Shows a bubble with copy and paste buttons and passes a press on to a listener. The static
 * openers pack the target, the listener and both texts into UIParams; OnEnter then places the
 * bubble and wires the buttons from those parameters, and the click handlers read them back. A
 * press calls the listener first and removes the bubble afterwards. The _isRemoving flag spans the
 * removal, which for bubbles opened here runs a frame later in a routine.
 */
#include "ui/kit/popups/clipboard_ui_tool_tip.h"

#include <algorithm>

#include "appcore/scenes/path_system_resource.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"

namespace Corvel::UI {

namespace {

// Takes the lowest of the four world corners, so the result also holds when the rectangle is
// rotated or flipped and another corner is at the bottom.
float ClipboardTipBottom(const eng::LayoutRect& rect) {
  const auto corners = rect.WorldCorners();
  return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

UIParams ClipboardTipParams(rt::Box target, Clipboard_UI_Tool_Tip::IListener* listener,
                            const std::string& selectedText, const std::string& clipboardText) {
  UIParams params;
  // The box holds either an ObjPtr to a LayoutRect or a Vector3. Init tells the two apart by type,
  // so a box with anything else leaves the bubble unplaced.
  params.Set(Popup_UI_Tool_Tip::TARGET, std::move(target));
  // The listener is kept as a raw pointer and used on a later click, so it has to outlive the
  // bubble.
  params.Set(Clipboard_UI_Tool_Tip::ClipboardListener, listener);
  params.Set(Clipboard_UI_Tool_Tip::SelectedText, selectedText);
  params.Set(Clipboard_UI_Tool_Tip::ClipboardText, clipboardText);
  params.Set(Clipboard_UI_Tool_Tip::DelayedRemove, true);
  return params;
}

}  // namespace

Clipboard_UI_Tool_Tip* Clipboard_UI_Tool_Tip::Open(UIParams params) {
  const auto paths = App::Path_System_Resource::Instance();
  UIManager* manager = UIManager::Instance();
  if (!paths || !manager) return nullptr;
  return manager->Add<Clipboard_UI_Tool_Tip>(paths->ClipboardTooltipPopup, eUILayer::SYSTEM,
                                             &params);
}

Clipboard_UI_Tool_Tip* Clipboard_UI_Tool_Tip::GetUITooltip(eng::LayoutRect* target,
                                                           IListener* listener,
                                                           const std::string& selectedText,
                                                           const std::string& clipboardText) {
  // Wrapping the rectangle in an ObjPtr lets Init notice one that is already gone.
  return Open(ClipboardTipParams(rt::Box(eng::ObjPtr<eng::LayoutRect>(target)), listener,
                                 selectedText, clipboardText));
}

Clipboard_UI_Tool_Tip* Clipboard_UI_Tool_Tip::GetUITooltip(const eng::Vector3& position,
                                                           IListener* listener,
                                                           const std::string& selectedText,
                                                           const std::string& clipboardText) {
  return Open(ClipboardTipParams(rt::Box(position), listener, selectedText, clipboardText));
}

void Clipboard_UI_Tool_Tip::UITooltip(eng::LayoutRect* target, IListener* listener,
                                      const std::string& selectedText,
                                      const std::string& clipboardText) {
  (void)GetUITooltip(target, listener, selectedText, clipboardText);
}

void Clipboard_UI_Tool_Tip::UITooltip(const eng::Vector3& position, IListener* listener,
                                      const std::string& selectedText,
                                      const std::string& clipboardText) {
  (void)GetUITooltip(position, listener, selectedText, clipboardText);
}

// The base OnEnter is not called, so the open state and the background click are set up here.
// Clearing _isRemoving matters when a bubble enters again: left true, it would make Remove return
// at once.
void Clipboard_UI_Tool_Tip::OnEnter() {
  SetOpen(true);
  _isRemoving = false;
  SubscribeBackgroundClick();
  CollectLayoutGroups();
  Init();
}

void Clipboard_UI_Tool_Tip::Init() {
  if (Params) {
    if (const rt::Box* target = Params->Find(TARGET)) {
      if (const auto* rect = target->TryGet<eng::ObjPtr<eng::LayoutRect>>()) {
        // A target rectangle that is gone is replaced by the bubble's own rectangle.
        SetMoveTooltip(rect->Get() ? rect->Get() : BubbleRect());
      } else if (const auto* position = target->TryGet<eng::Vector3>()) {
        MoveTo(*position);
      }
    }
  }
  SetButtons();
}

// With a centred pivot, unit scale, a position at y 100, a bubble 80 high and an arrow 20 high,
// the bubble's centre goes to 140 and then to 150. Its bottom is now at 110, leaving room for part
// of the arrow beneath.
void Clipboard_UI_Tool_Tip::MoveTo(const eng::Vector3& position) {
  eng::LayoutRect* bubble = BubbleRect();
  if (!bubble) return;
  // The size is read just below, so the layout has to be current first.
  RebuildLayout();
  const float h = bubble->Size().y * bubble->LossyScale().y;
  bubble->SetPosition({position.x, position.y + h / 2.0f, position.z});
  if (eng::Image* arrow = _direction.Get()) {
    if (eng::LayoutRect* arrowRect = eng::LayoutRect::Of(arrow->GetSceneObject())) {
      eng::Vector3 local = bubble->LocalPosition();
      local.y += arrowRect->Size().y / 2.0f;
      bubble->SetLocalPosition(local);
    }
  }
  RebuildLayout();
  if (eng::Image* arrow = _direction.Get()) {
    eng::Transform* t = arrow->GetTransform();
    // The bottom is measured after the bubble has moved; an earlier reading would leave the arrow
    // at the old place. The arrow keeps its own z.
    t->SetPosition({position.x, ClipboardTipBottom(*bubble), t->Position().z});
    t->SetLocalRotation(eng::Quaternion::Identity());
    // The offset is applied in local space and must come after SetPosition, which would overwrite
    // it.
    t->SetLocalPosition(t->LocalPosition() - _directionOffset);
  }
}

void Clipboard_UI_Tool_Tip::SetButtons() {
  if (eng::Button* copy = _buttonCopy.Get()) {
    // Removing the binding before adding it keeps a repeated Init from stacking listeners and
    // calling OnCopy twice for one press.
    copy->OnClick().RemoveListener(rt::Bind(this, &Clipboard_UI_Tool_Tip::OnClicked_Copy));
    copy->OnClick().AddListener(rt::Bind(this, &Clipboard_UI_Tool_Tip::OnClicked_Copy));
    copy->SetInteractable(!GetSelectedText().empty());
  }
  if (eng::Button* paste = _buttonPaste.Get()) {
    paste->OnClick().RemoveListener(rt::Bind(this, &Clipboard_UI_Tool_Tip::OnClicked_Paste));
    paste->OnClick().AddListener(rt::Bind(this, &Clipboard_UI_Tool_Tip::OnClicked_Paste));
    paste->SetInteractable(!GetClipboardText().empty());
  }
}

std::string Clipboard_UI_Tool_Tip::GetSelectedText() const {
  return GetParam<std::string>(SelectedText);
}
std::string Clipboard_UI_Tool_Tip::GetClipboardText() const {
  return GetParam<std::string>(ClipboardText);
}
Clipboard_UI_Tool_Tip::IListener* Clipboard_UI_Tool_Tip::GetListener() const {
  return GetParam<IListener*>(ClipboardListener);
}

void Clipboard_UI_Tool_Tip::OnClicked_Copy() {
  // The listener may destroy the bubble, so a handle is taken first and Remove runs only if the
  // bubble is still there. Without a listener the press just closes it.
  const eng::ObjPtr<Clipboard_UI_Tool_Tip> self(this);
  if (IListener* listener = GetListener()) listener->OnCopy(GetSelectedText());
  if (self.IsAlive()) Remove();
}

void Clipboard_UI_Tool_Tip::OnClicked_Paste() {
  const eng::ObjPtr<Clipboard_UI_Tool_Tip> self(this);
  if (IListener* listener = GetListener()) listener->OnPaste(GetClipboardText());
  if (self.IsAlive()) Remove();
}

void Clipboard_UI_Tool_Tip::Remove() {
  // An inactive bubble, or one whose removal is under way, ignores the call.
  if (!GetSceneObject()->ActiveInHierarchy() || _isRemoving) return;
  _isRemoving = true;
  if (GetParam<bool>(DelayedRemove)) {
    // Owned by the bubble: dropped if the bubble is destroyed before the next frame.
    _removing = eng::task::StartRoutine(this, [this] { return RemoveNextFrame(); });
    return;
  }
  const eng::ObjPtr<Clipboard_UI_Tool_Tip> self(this);
  Popup_UI_Tool_Tip::Remove();  // its listeners may destroy the bubble
  if (self.IsAlive()) _isRemoving = false;
}

eng::task::Task<void> Clipboard_UI_Tool_Tip::RemoveNextFrame() {
  co_await eng::task::NextFrame();
  // The flag stayed true through the wait, which blocked further calls. The handle is needed
  // because the base removal may destroy the bubble, and the flag may then no longer be written.
  const eng::ObjPtr<Clipboard_UI_Tool_Tip> self(this);
  Popup_UI_Tool_Tip::Remove();
  if (self.IsAlive()) _isRemoving = false;
}

// Undoes what OnEnter set up, so that a closed bubble no longer reacts to background clicks.
void Clipboard_UI_Tool_Tip::OnExit() {
  SetOpen(false);
  UnsubscribeBackgroundClick();
  StopTimer();
}

}  // namespace Corvel::UI
