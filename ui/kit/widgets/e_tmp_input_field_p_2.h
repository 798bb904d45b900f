// The platform's text input field, for templates whose entry box is the text package's field.
// It fixes an input mode (caret 5 wide, no native box over the keyboard), applies a character
// limit (editing always ends there) with an event and a warning tool tip, offers a
// copy-and-paste bubble after a long press (0.5 s) or a drag that selects (never Copy on a
// password), scrolls multi-line text taller than its viewport instead of selecting, and moves
// the form out of the on-screen keyboard's way, polling the keyboard every frame (on Android
// it measures the keyboard from the activity's visible display frame).
//
// Listeners may destroy the field: nothing of it is touched after one runs.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_event.h"
#include "ui/kit/popups/clipboard_ui_tool_tip.h"
#include "ui/kit/widgets/input_field_tooltips.h"
#include "ui/kit/widgets/limit_warning_tooltip.h"

namespace eng {
class Camera;
class LayoutRect;
}  // namespace eng

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}

namespace Corvel::UI::Component {

class E_TMP_Input_Field_P_2 : public eng::Cloneable<E_TMP_Input_Field_P_2, eng::InputField>,
                              public Corvel::UI::Clipboard_UI_Tool_Tip::IListener,
                              public Corvel::UIKit::ITextInputFieldTooltips,
                              public eng::IPointerClickHandler,
                              public eng::ISelectHandler,
                              public eng::IDeselectHandler {
 public:
  static constexpr float kLongTouchSeconds = 0.5f;

  E_TMP_Input_Field_P_2() : Cloneable(eng::InputField::Kind::Text) {}
  E_TMP_Input_Field_P_2(const E_TMP_Input_Field_P_2& other);

  bool m_UseCharacterLimit = false;
  int m_CharacterLimitValue = 0;
  std::string m_CharacterLimitConstantKey;
  bool m_UseCharacterLimitConstantKey = false;
  bool m_UseTextLimitWarningTooltip = false;
  bool m_UseRepositionByKeyboard = false;
  eng::ObjPtr<eng::LayoutRect> m_RepositionOverlapRectTransform;
  eng::ObjPtr<eng::LayoutRect> m_RepositionTargetRectTransform;
  float m_DragScrollSpeed = 1.0f;

  eng::UIEvent<const std::string&>& OnReachedCharacterLimit() { return m_OnReachedCharacterLimit; }
  Corvel::UI::Popup_UI_Tool_Tip* TextLimitTooltip() const;
  Corvel::UI::Clipboard_UI_Tool_Tip* ClipboardTooltip() const { return m_ClipboardTooltip.Get(); }
  bool IsKeyboardVisible() const { return m_IsKeyboardVisible; }

  void SetLimitCount(int count);
  void ReleaseWarningTooltip() override;
  void ForceRepositionText();

  // The bubble's listener.
  void OnCopy(const std::string& text) override;
  void OnPaste(const std::string& text) override;

  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;
  void OnPointerEnter(eng::PointerEventData& data) override;
  void OnPointerExit(eng::PointerEventData& data) override;
  void OnBeginDrag(eng::PointerEventData& data) override;
  // Logs whether the drag may move the caret, where it would land and the positions now. The
  // field's text is never logged: it may be a password.
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;
  void SubmitText() override;
  // Written to the log only: the tap itself is the pointer down and up.
  void OnPointerClick(eng::PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

  // The keyboard's rectangle on the screen (pixels, origin bottom left).
  static eng::Rect KeyboardScreenRect();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Log(const char* handler) const;
  void InitInputMode();
  void InitComponent();
  void InitLimitCount();
  void InitReposition();
  void OnTextChanged(const std::string& text);
  void UpdateScrollBar();
  void OnReachedLimit(const std::string& text);
  void OpenClipboardTooltip();
  void ReleaseClipboardTooltip();
  void OnClipboardTooltipRemoved();
  eng::Vector3 CaretWorldPosition() const;
  void OnKeyboardVisibleChanged(bool visible);
  eng::Rect GetKeyboardRect() const;
  eng::Rect GetThisRect() const;
  void OnRepositionTargetPositionChanged();
  eng::task::Task<void> MoveTargetNextFrame(eng::Vector2 anchored);

  eng::UIEvent<const std::string&> m_OnReachedCharacterLimit;
  LimitWarningTooltip m_TextLimitTooltip;
  eng::ObjPtr<Corvel::UI::Clipboard_UI_Tool_Tip> m_ClipboardTooltip;
  eng::ObjPtr<eng::LayoutRect> m_RepositionParentRectTransform;
  eng::Vector2 m_RepositionOriginPos;
  bool m_IsKeyboardVisible = false;
  eng::ObjPtr<eng::Camera> m_UICamera;
  bool m_CheckLongTouch = false;
  double m_LongTouchStartTime = 0.0;
  bool m_Dragging = false;
  eng::task::Routine m_Move;
};

}  // namespace Corvel::UI::Component
