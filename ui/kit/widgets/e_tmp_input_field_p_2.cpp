/*
 * Drives a text entry box from two sides: events and a per-frame poll. A text change goes through
 * OnTextChanged, which cuts the text to the limit, ends editing, warns and raises the limit event.
 * Pointer handlers arm a long-press timer that Update checks, and either a long press or a
 * finished selecting drag opens the copy-and-paste bubble. Update also watches the on-screen
 * keyboard and lifts the target rectangle when the field is covered; hiding the keyboard or
 * disabling the field puts it back. InitReposition must have recorded the resting position before
 * any such move, which is why OnEnable calls it.
 */
#include "ui/kit/widgets/e_tmp_input_field_p_2.h"

#include <utility>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/clipboard.h"
#include "engine/input/soft_keyboard.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/format.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "foundation/util/foundation_ports.h"
#include "services/plugins/native_android_helper.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI::Component {

namespace {

constexpr const char* kTmpFieldName = "E_TMP_Input_Field_P_2";

// Counts UTF-16 units rather than UTF-8 bytes, the same measure OnTextChanged uses for its
// comparison. With a limit of 4, "héllo" is 6 bytes but 5 units and becomes "héll". The limit must
// not be negative, because the cast to size_t would turn it into a huge size; the caller passes
// only values above 0.
std::string TmpFieldCut(const std::string& text, int limit) {
  std::u16string units = rt::u16::ToUtf16(text);
  if (static_cast<int>(units.size()) > limit) units.resize(static_cast<size_t>(limit));
  return rt::u16::ToUtf8(units);
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap. Update
// relies on this: a lift that brings the field's bottom exactly to the keyboard's top ends the
// overlap, and no further lift is started.
bool TmpFieldOverlaps(const eng::Rect& a, const eng::Rect& b) {
  return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

}  // namespace

// Copies the template's settings and the limit event. Run-time state (tool tips, the resting
// position, the keyboard flag, the press timer, a running move) starts from its defaults, since it
// belongs to one live field. The two rectangle references still name the source's objects until
// RemapReferences runs. A new setting has to be added to this list, or clones silently lose it.
E_TMP_Input_Field_P_2::E_TMP_Input_Field_P_2(const E_TMP_Input_Field_P_2& other)
    : eng::Cloneable<E_TMP_Input_Field_P_2, eng::InputField>(other),
      Corvel::UI::Clipboard_UI_Tool_Tip::IListener(other),
      Corvel::UIKit::ITextInputFieldTooltips(other),
      m_UseCharacterLimit(other.m_UseCharacterLimit),
      m_CharacterLimitValue(other.m_CharacterLimitValue),
      m_CharacterLimitConstantKey(other.m_CharacterLimitConstantKey),
      m_UseCharacterLimitConstantKey(other.m_UseCharacterLimitConstantKey),
      m_UseTextLimitWarningTooltip(other.m_UseTextLimitWarningTooltip),
      m_UseRepositionByKeyboard(other.m_UseRepositionByKeyboard),
      m_RepositionOverlapRectTransform(other.m_RepositionOverlapRectTransform),
      m_RepositionTargetRectTransform(other.m_RepositionTargetRectTransform),
      m_DragScrollSpeed(other.m_DragScrollSpeed),
      m_OnReachedCharacterLimit(other.m_OnReachedCharacterLimit) {}

Corvel::UI::Popup_UI_Tool_Tip* E_TMP_Input_Field_P_2::TextLimitTooltip() const {
  return m_TextLimitTooltip.Get();
}

void E_TMP_Input_Field_P_2::Log(const char* handler) const {
  // Built in place: GCC 12 at -O1 misreads the temporaries of a chained concatenation here as
  // an out-of-bounds copy.
  std::string line(kTmpFieldName);
  line += '.';
  line += handler;
  eng::Log::Info(line);
}

// ---- set-up ----

void E_TMP_Input_Field_P_2::Start() {
  InitInputMode();
  InitComponent();
  InitLimitCount();
}

void E_TMP_Input_Field_P_2::OnEnable() {
  eng::InputField::OnEnable();
  InitReposition();
  UpdateScrollBar();
}

void E_TMP_Input_Field_P_2::InitInputMode() {
  // This is a setting of the shared keyboard, not of this field. KeyboardScreenRect reads it back
  // to decide whether the native input box has to be counted in the keyboard's height.
  eng::SoftKeyboard::SetHideInput(true);
  SetCaretWidth(5);
  if (eng::Label* label = TextComponent()) label->SetOverflowMode(eng::TextOverflowMode::Overflow);
  if (eng::Application::platform() == eng::RuntimePlatform::Android)
    eng::SoftKeyboard::SetConsumesOutsideTouches(false);
}

void E_TMP_Input_Field_P_2::InitComponent() {
  // Removing first keeps the handler from being subscribed twice if the set-up runs again; a
  // second subscription would handle each change twice and raise the limit event twice.
  OnValueChanged().RemoveListener(rt::Bind(this, &E_TMP_Input_Field_P_2::OnTextChanged));
  OnValueChanged().AddListener(rt::Bind(this, &E_TMP_Input_Field_P_2::OnTextChanged));
}

// Settles the limit and hands it to the base field. A constant key takes precedence over the
// template's number, but only while the table manager exists; otherwise the template's number
// stands. If the manager has no constant container the limit becomes 0, which OnTextChanged treats
// as no limit.
void E_TMP_Input_Field_P_2::InitLimitCount() {
  if (!m_UseCharacterLimit) return;
  if (m_UseCharacterLimitConstantKey && !m_CharacterLimitConstantKey.empty() &&
      Corvel::Data::Manager_Table_Data::IsValidInstance()) {
    const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
    m_CharacterLimitValue = constants ? constants->GetInt(m_CharacterLimitConstantKey, 0) : 0;
  }
  SetCharacterLimit(m_CharacterLimitValue);
}

void E_TMP_Input_Field_P_2::SetLimitCount(int count) {
  m_UseCharacterLimit = true;
  // The key has to be switched off, or InitLimitCount would replace the given count with the
  // constant, both in the call below and when Start runs later.
  m_UseCharacterLimitConstantKey = false;
  m_CharacterLimitValue = count;
  InitLimitCount();
}

// ---- text changes and the limit ----

void E_TMP_Input_Field_P_2::OnTextChanged(const std::string& value) {
  const eng::ObjPtr<E_TMP_Input_Field_P_2> self(this);
  // Reaching the limit is enough, exceeding it is not required. With a limit of 10, typing the
  // tenth character changes no text but still ends editing and raises the event, while pasting 14
  // characters first cuts them to 10.
  if (m_UseCharacterLimit && m_CharacterLimitValue > 0 &&
      static_cast<int>(rt::u16::ToUtf16(value).size()) >= m_CharacterLimitValue) {
    const std::string cut = TmpFieldCut(value, m_CharacterLimitValue);
    // Set without notifying, because a notification would re-enter this handler with the cut text,
    // still at the limit, and report the limit a second time.
    if (cut != value) SetTextWithoutNotify(cut);
    OnReachedLimit(cut);
    if (!self.IsAlive()) return;
  }
  // The bubble was placed at the old caret and offers the old selection, so it is dropped as soon
  // as the text changes.
  ReleaseClipboardTooltip();
  UpdateScrollBar();
}

void E_TMP_Input_Field_P_2::UpdateScrollBar() {
  // The bar shows only while the text does not fit its viewport.
  SetScrollBarVisibility(VisibleFraction() < 1.0f ? ScrollBarVisibility::Always
                                                  : ScrollBarVisibility::Hidden);
  // Text that fits again, for example after deleting lines from a scrolled field, would otherwise
  // stay shifted with no bar to bring it back. Scrolling by the negated offset returns it to zero.
  if (VisibleFraction() >= 1.0f && ScrollOffset() != 0.0f) Scroll(-ScrollOffset());
}

// The event is raised last, so its listeners see editing already ended and the warning already
// open. Ending the edit and opening the tool tip can both run other code, hence the check after
// each before a member is used again.
void E_TMP_Input_Field_P_2::OnReachedLimit(const std::string& value) {
  const eng::ObjPtr<E_TMP_Input_Field_P_2> self(this);
  DeactivateInputField();  // editing ends at the limit, keeping the text
  if (!self.IsAlive()) return;
  if (m_UseTextLimitWarningTooltip) m_TextLimitTooltip.Open(*this);
  if (!self.IsAlive()) return;
  m_OnReachedCharacterLimit.Invoke(value);
}

void E_TMP_Input_Field_P_2::ReleaseWarningTooltip() {
  const eng::ObjPtr<E_TMP_Input_Field_P_2> self(this);
  m_TextLimitTooltip.Release();
  if (self.IsAlive()) ReleaseClipboardTooltip();
}

// ---- the copy-and-paste bubble ----

eng::Vector3 E_TMP_Input_Field_P_2::CaretWorldPosition() const {
  eng::Label* label = TextComponent();
  if (!label) return GetTransform()->Position();
  // The caret index is first looked up as a character. With three characters and the caret at
  // index 3 that lookup fails, so character 2 supplies the height and its cell's right edge
  // supplies x. With no characters at all, the label's own position is used.
  const int index = GetCaretPositionFromStringIndex(selectPosition());
  eng::Vector2 point;
  if (!CharacterOriginAndAscender(index, point)) {
    // After the last character: the end of the last one, on its line's top.
    const int count = label->CharacterCount();
    if (count == 0 || !CharacterOriginAndAscender(count - 1, point))
      return label->GetTransform()->Position();
    point.x = label->GetTextInfo().characters[static_cast<size_t>(count - 1)].cell.XMax();
  }
  return label->GetTransform()->TransformPoint({point.x, point.y, 0});
}

void E_TMP_Input_Field_P_2::OpenClipboardTooltip() {
  // Closing the previous bubble first keeps the field to one bubble at a time, and
  // m_ClipboardTooltip is what tracks it.
  ReleaseClipboardTooltip();
  // A password is never offered for copying: the system clipboard is readable by other apps.
  const std::string selected =
      contentType() == ContentType::Password ? std::string() : SelectedText();
  // The field passes itself as the listener, so the bubble's choices come back through OnCopy and
  // OnPaste. The clipboard's present text is handed over along with the selection.
  auto* tip = Corvel::UI::Clipboard_UI_Tool_Tip::GetUITooltip(CaretWorldPosition(), this, selected,
                                                              eng::Clipboard::Text());
  if (!tip) return;
  m_ClipboardTooltip = tip;
  tip->OnRemove().AddListener(rt::Bind(this, &E_TMP_Input_Field_P_2::OnClipboardTooltipRemoved));
}

// Closes the bubble from the field's side. The reference is cleared and the listener detached
// before Remove, so the removal does not call back into OnClipboardTooltipRemoved. That handler
// covers the other direction, a bubble that goes away by itself.
void E_TMP_Input_Field_P_2::ReleaseClipboardTooltip() {
  auto* tip = m_ClipboardTooltip.Get();
  m_ClipboardTooltip = nullptr;
  if (!tip) return;
  tip->OnRemove().RemoveListener(rt::Bind(this, &E_TMP_Input_Field_P_2::OnClipboardTooltipRemoved));
  tip->Remove();
}

void E_TMP_Input_Field_P_2::OnClipboardTooltipRemoved() {
  if (auto* tip = m_ClipboardTooltip.Get()) {
    tip->OnRemove().RemoveListener(
        rt::Bind(this, &E_TMP_Input_Field_P_2::OnClipboardTooltipRemoved));
  }
  m_ClipboardTooltip = nullptr;
}

void E_TMP_Input_Field_P_2::OnCopy(const std::string& value) {
  // Checked here as well as when the bubble opens, so a password stays out of the clipboard
  // whatever text this call is given.
  if (contentType() == ContentType::Password) return;
  eng::Clipboard::SetText(value);
}

void E_TMP_Input_Field_P_2::OnPaste(const std::string& value) {
  // An exception thrown while the text is appended is logged here instead of travelling up into
  // the bubble that made the call. The label is marked dirty in either case.
  eng::CatchAndLog([&] { Append(value); });
  if (IsAlive()) {
    if (eng::Label* label = TextComponent()) label->SetAllDirty();
  }
}

// ---- pointer handling ----

void E_TMP_Input_Field_P_2::OnPointerDown(eng::PointerEventData& data) {
  Log("OnPointerDown");
  eng::InputField::OnPointerDown(data);
  // Arms the long press. Update fires it once the time is up, while pointer up, pointer exit, the
  // start of a drag and disabling the field each cancel it. Unscaled time keeps the wait at half a
  // second of real time even when the game's time scale is slowed or zero.
  m_CheckLongTouch = true;
  m_LongTouchStartTime = eng::Time::UnscaledTime();
}

void E_TMP_Input_Field_P_2::OnPointerUp(eng::PointerEventData& data) {
  Log("OnPointerUp");
  eng::InputField::OnPointerUp(data);
  m_CheckLongTouch = false;
}

void E_TMP_Input_Field_P_2::OnPointerEnter(eng::PointerEventData& data) {
  Log("OnPointerEnter");
  eng::InputField::OnPointerEnter(data);
}

void E_TMP_Input_Field_P_2::OnPointerExit(eng::PointerEventData& data) {
  Log("OnPointerExit");
  eng::InputField::OnPointerExit(data);
  m_CheckLongTouch = false;
}

void E_TMP_Input_Field_P_2::OnBeginDrag(eng::PointerEventData& data) {
  Log("OnBeginDrag");
  eng::InputField::OnBeginDrag(data);
  // A drag is no long press: without this, holding a drag for half a second would open the bubble
  // in the middle of selecting.
  m_CheckLongTouch = false;
  m_Dragging = true;
}

void E_TMP_Input_Field_P_2::OnDrag(eng::PointerEventData& data) {
  const bool mayDrag = IsActiveAndEnabled() && IsInteractable() &&
                       data.button == eng::PointerButton::Left && TextComponent() != nullptr;
  // Used for the log line only, and stays at -1 when there is no label or it has no layout
  // rectangle.
  int insertionIndex = -1;
  if (eng::Label* label = TextComponent()) {
    if (eng::LayoutRect* rect = eng::LayoutRect::Of(label->GetSceneObject())) {
      const eng::Vector3 local =
          rect->InverseTransformPoint(eng::Vector3(data.position.x, data.position.y, 0));
      insertionIndex = CaretPositionFromLocalPoint(eng::Vector2(local.x, local.y));
    }
  }
  // The caret lands before the character at the insertion index, or after the last one.
  const char* insertionSide =
      insertionIndex >= 0 && insertionIndex >= static_cast<int>(rt::u16::Length(text())) ? "Right"
                                                                                         : "Left";
  eng::Log::Info(rt::Format(
      "{0}.OnDrag : MayDrag {1}, InsertionSide {2}, InsertionIndex {3}, StringPosition {4}, "
      "SelectPosition {5}",
      kTmpFieldName, mayDrag ? "True" : "False", insertionSide, insertionIndex, stringPosition(),
      selectPosition()));
  if (IsMultiLine() && VisibleFraction() < 1.0f) {
    // Taller than its viewport: the drag scrolls.
    data.scrollDelta =
        eng::Vector2(-data.delta.x, -data.delta.y) * (m_DragScrollSpeed * scrollSensitivity());
    // The drag is negated before it scrolls: a movement of 12 upwards, with speed and sensitivity
    // both 1, scrolls by -12. Returning here skips the base handler, which would otherwise treat
    // the same movement as a selection.
    Scroll(data.scrollDelta.y);
    return;
  }
  eng::InputField::OnDrag(data);
}

void E_TMP_Input_Field_P_2::OnEndDrag(eng::PointerEventData& data) {
  Log("OnEndDrag");
  eng::InputField::OnEndDrag(data);
  m_Dragging = false;
  // The two positions are the ends of the selection. When they are equal there is just a caret and
  // nothing was selected, so no bubble opens.
  if (!m_CheckLongTouch && stringPosition() != selectPosition()) OpenClipboardTooltip();
}

void E_TMP_Input_Field_P_2::OnPointerClick(eng::PointerEventData&) {
  Log("OnPointerClick");
}

void E_TMP_Input_Field_P_2::OnSelect() {
  Log("OnSelect");
}

void E_TMP_Input_Field_P_2::OnDeselect() {
  Log("OnDeselect");
}

void E_TMP_Input_Field_P_2::SubmitText() {
  Log("OnSubmit");
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // The listeners get a local copy, so one that changes the text or destroys the field does not
  // pull the value away from those called after it.
  const std::string value = text();
  OnSubmit().Invoke(value);
}

// ---- each frame: the long press and the keyboard ----

void E_TMP_Input_Field_P_2::Update() {
  eng::InputField::Update();
  const eng::ObjPtr<E_TMP_Input_Field_P_2> self(this);
  // A press at 10.0 s opens the bubble in the first frame at or after 10.5 s. The flag is cleared
  // first, so one press opens it once and not again on every later frame.
  if (m_CheckLongTouch && eng::Time::UnscaledTime() >= m_LongTouchStartTime + kLongTouchSeconds) {
    m_CheckLongTouch = false;
    OpenClipboardTooltip();
    if (!self.IsAlive()) return;
  }
  if (!m_UseRepositionByKeyboard || !eng::SoftKeyboard::IsSupported()) return;
  // The keyboard may be up for another field, so it counts as visible here only while this field
  // has the focus. Losing the focus therefore also sends the form back to its resting place.
  const bool visible = eng::SoftKeyboard::Visible() && isFocused();
  if (visible != m_IsKeyboardVisible) OnKeyboardVisibleChanged(visible);
  if (!m_IsKeyboardVisible) return;
  const eng::Rect keyboard = GetKeyboardRect();
  const eng::Rect overlap = GetThisRect();
  eng::LayoutRect* target = m_RepositionTargetRectTransform.Get();
  // A lift lands one frame after it is started. Waiting for the running move keeps a second one
  // from being worked out from a position that is about to change.
  if (target && !m_Move.IsRunning() && TmpFieldOverlaps(keyboard, overlap)) {
    const eng::Vector2 now = target->AnchoredPosition();
    // The lift is added to the present height, because the overlap was measured there. With the
    // keyboard's top at -200, the field's bottom at -350 and the target at 0, the target goes to
    // 150. The x always comes from the resting position.
    const eng::Vector2 to{m_RepositionOriginPos.x, now.y + (keyboard.YMax() - overlap.YMin())};
    m_Move = eng::task::StartRoutine(this, [this, to] { return MoveTargetNextFrame(to); });
  }
}

void E_TMP_Input_Field_P_2::OnKeyboardVisibleChanged(bool visible) {
  if (!m_UseRepositionByKeyboard) return;
  eng::Log::Info(rt::Format("{0}.OnKeyboardVisibleChanged : Support {1}, Visible {2}",
                            kTmpFieldName, eng::SoftKeyboard::IsSupported(),
                            eng::SoftKeyboard::Visible()));
  m_IsKeyboardVisible = visible;
  if (!visible && m_RepositionTargetRectTransform.IsAlive()) {
    // A lift still waiting for its frame has to be stopped, or it could land although the keyboard
    // has gone.
    m_Move.Stop();
    const eng::Vector2 origin = m_RepositionOriginPos;
    m_Move = eng::task::StartRoutine(this, [this, origin] { return MoveTargetNextFrame(origin); });
  }
}

// The target is looked up again after the wait, since it may have been destroyed in the meantime.
// The tool tips are moved last, once the new position is in place.
eng::task::Task<void> E_TMP_Input_Field_P_2::MoveTargetNextFrame(eng::Vector2 anchored) {
  co_await eng::task::NextFrame();
  if (eng::LayoutRect* target = m_RepositionTargetRectTransform.Get())
    target->SetAnchoredPosition(anchored);
  OnRepositionTargetPositionChanged();
}

// The warning and the bubble are positioned separately from the form, so they would stay behind
// when it moves.
void E_TMP_Input_Field_P_2::OnRepositionTargetPositionChanged() {
  Log("OnRepositionTargetPositionChanged");
  m_TextLimitTooltip.Follow(*this);
  if (auto* tip = m_ClipboardTooltip.Get()) tip->MoveTo(CaretWorldPosition());
}

// On Android the height is what the activity's visible frame leaves of the screen: with a screen
// of 2400 and a frame 1500 high, the keyboard is 900 high. Each Java object is tested before it is
// used, because the activity, its player or the view may not be there.
eng::Rect E_TMP_Input_Field_P_2::KeyboardScreenRect() {
  if (eng::Application::platform() != eng::RuntimePlatform::Android)
    return eng::SoftKeyboard::Area();
  const float screenHeight = static_cast<float>(eng::Screen::height());
  const eng::AndroidJavaObject& activity = Helper::Native_AndroidHelper::HostActivity();
  const auto player =
      activity ? activity.Get<eng::AndroidJavaObject>("mPlayer") : eng::AndroidJavaObject();
  const auto view =
      player ? player.Call<eng::AndroidJavaObject>("getView") : eng::AndroidJavaObject();
  if (!view) return eng::Rect(0, 0, 0, screenHeight);
  eng::AndroidJavaObject frame("android.graphics.Rect");
  view.Call("getWindowVisibleDisplayFrame", frame);
  const float width = static_cast<float>(frame.Call<int32_t>("width"));
  float height = static_cast<float>(frame.Call<int32_t>("height"));
  if (!eng::SoftKeyboard::HideInput()) {
    const auto dialog = player.Get<eng::AndroidJavaObject>("mSoftInputDialog");
    if (dialog) {
      const auto decor = dialog.Call<eng::AndroidJavaObject>("getWindow")
                             .Call<eng::AndroidJavaObject>("getDecorView");
      // When the native input box is shown it covers part of the visible frame too, so its height
      // counts as keyboard. In the example above, a box 100 high makes the result 1000.
      if (decor) height -= static_cast<float>(decor.Call<int32_t>("getHeight"));
    }
  }
  return eng::Rect(0, 0, width, screenHeight - height);
}

eng::Rect E_TMP_Input_Field_P_2::GetKeyboardRect() const {
  if (!eng::SoftKeyboard::Visible()) return eng::Rect();
  const eng::Rect screen = KeyboardScreenRect();
  eng::LayoutRect* parent = m_RepositionParentRectTransform.Get();
  eng::Camera* camera = m_UICamera.Get();
  if (!parent || !camera) return screen;
  eng::Vector2 lower, upper;
  // Opposite corners are converted into the space of the overlap rectangle's parent. GetThisRect
  // uses the same space, and Update can only compare and subtract the two rectangles because of
  // that.
  eng::RectUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.XMin(), screen.YMin()},
                                                       camera, lower);
  eng::RectUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.XMax(), screen.YMax()},
                                                       camera, upper);
  return eng::Rect::MinMaxRect(lower.x, lower.y, upper.x, upper.y);
}

// Goes from the rectangle's own space through world space into its parent's, so a scale or offset
// on the rectangle is included in the result.
eng::Rect E_TMP_Input_Field_P_2::GetThisRect() const {
  eng::LayoutRect* overlap = m_RepositionOverlapRectTransform.Get();
  if (!overlap) return eng::Rect();
  const eng::Rect own = overlap->GetRect();
  eng::LayoutRect* parent = m_RepositionParentRectTransform.Get();
  if (!parent) return own;
  const eng::Vector3 lower =
      parent->InverseTransformPoint(overlap->TransformPoint({own.XMin(), own.YMin(), 0}));
  const eng::Vector3 upper =
      parent->InverseTransformPoint(overlap->TransformPoint({own.XMax(), own.YMax(), 0}));
  return eng::Rect::MinMaxRect(lower.x, lower.y, upper.x, upper.y);
}

// Fills in what the template left open: the field's own rectangle is the one to keep visible, and
// that same rectangle is the one to move. The parent and the camera are looked up on every enable
// rather than copied from the template.
void E_TMP_Input_Field_P_2::InitReposition() {
  if (!m_UseRepositionByKeyboard) return;
  if (!m_RepositionOverlapRectTransform.IsAlive())
    m_RepositionOverlapRectTransform = eng::LayoutRect::Of(GetSceneObject());
  eng::LayoutRect* overlap = m_RepositionOverlapRectTransform.Get();
  m_RepositionParentRectTransform = overlap ? overlap->ParentRect() : nullptr;
  if (!m_RepositionTargetRectTransform.IsAlive()) m_RepositionTargetRectTransform = overlap;
  // The target must be at rest when this is read, as every later return goes to this position.
  // OnDisable restores it directly, so enabling the field again does not record a lifted position.
  if (eng::LayoutRect* target = m_RepositionTargetRectTransform.Get())
    m_RepositionOriginPos = target->AnchoredPosition();
  eng::Canvas* canvas = eng::Canvas::Of(GetSceneObject());
  m_UICamera = canvas ? canvas->WorldCamera() : nullptr;
  m_IsKeyboardVisible = true;  // so the call below is a change
  OnKeyboardVisibleChanged(false);
}

void E_TMP_Input_Field_P_2::OnDisable() {
  // The pending move is stopped and the position set at once instead of through a routine, so the
  // form is back in place before the field is disabled.
  m_Move.Stop();
  if (m_UseRepositionByKeyboard) {
    if (eng::LayoutRect* target = m_RepositionTargetRectTransform.Get())
      target->SetAnchoredPosition(m_RepositionOriginPos);
    m_IsKeyboardVisible = false;
  }
  m_CheckLongTouch = false;
  eng::InputField::OnDisable();
}

void E_TMP_Input_Field_P_2::OnDestroy() {
  m_TextLimitTooltip.Forget();
  // The bubble can outlive the field, so its callback into this object is detached here.
  if (auto* tip = m_ClipboardTooltip.Get()) {
    tip->OnRemove().RemoveListener(
        rt::Bind(this, &E_TMP_Input_Field_P_2::OnClipboardTooltipRemoved));
  }
  m_ClipboardTooltip = nullptr;
  eng::InputField::OnDestroy();
}

// Realigns the text horizontally after its width has changed. Text narrower than the viewport goes
// back to x 0. Wider text is shifted right only when a gap has opened behind its end: with the
// viewport's right edge at 100 and the text running from -240 to 60, it moves by 40. Text reaching
// the edge or beyond stays put, and so does an empty field.
void E_TMP_Input_Field_P_2::ForceRepositionText() {
  eng::Label* label = TextComponent();
  eng::LayoutRect* viewport = TextViewport();
  eng::LayoutRect* textRect = label ? eng::LayoutRect::Of(label->GetSceneObject()) : nullptr;
  if (!label || !viewport || !textRect) return;
  const eng::TextInfo& info = label->GetTextInfo();
  if (info.CharacterCount() == 0) return;
  const float base =
      textRect->LocalPosition().x + GetTransform()->LocalPosition().x + viewport->LocalPosition().x;
  const float left = base + info.characters.front().cell.XMin() - label->Margin().x;
  const float right = base + info.characters.back().cell.XMin() + label->Margin().z +
                      static_cast<float>(caretWidth());
  const eng::Rect view = viewport->GetRect();
  eng::Vector2 anchored = textRect->AnchoredPosition();
  if (view.width >= right - left) {
    anchored.x = 0;
  } else if (right < view.XMin() + view.width) {
    anchored.x += view.XMin() + view.width - right;
  }
  textRect->SetAnchoredPosition(anchored);
}

// After cloning, the two copied references still point into the source's hierarchy; without this,
// the clone would measure and move the source's form. The parent and the camera need no remapping
// because InitReposition finds them anew.
void E_TMP_Input_Field_P_2::RemapReferences(const eng::ObjectRemap& remap) {
  eng::InputField::RemapReferences(remap);
  remap.Remap(m_RepositionOverlapRectTransform);
  remap.Remap(m_RepositionTargetRectTransform);
}

}  // namespace Corvel::UI::Component
