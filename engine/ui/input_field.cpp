/*
 * Turns keyboard text, pointer input and code calls into one stored UTF-8 string plus two UTF-16
 * positions, and pushes the result to the labels. Typed text runs from Update through ReceiveText,
 * a per-character check (Filter or ValidateEach) and ProcessEdit before it replaces text_; Show
 * then refreshes the labels and the change event goes out last. Which field gets the keyboard is
 * shared state, a single static pointer that TakeTyping moves from field to field, ending the
 * previous field's edit on the way. Event listeners may destroy the field, so methods that go on
 * after an event hold an ObjPtr to themselves and test it first.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/input/soft_keyboard.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"

namespace eng {

namespace {

// Holds the one pointer all fields share to decide who receives typing. It is an ObjPtr, so
// callers go through Get() and compare the result with this or null.
ObjPtr<InputField>& LastSelectedField() {
  static ObjPtr<InputField> field;
  // Being a function-local static, the registration runs once, on the first call. The lambda needs
  // no capture because field is static too.
  static const bool registered = rt::StaticReset::Register([] { field = nullptr; });
  (void)registered;
  return field;
}

}  // namespace

// Copies configuration, text, references and listeners, but leaves the editing state at its
// defaults: the copy is neither focused nor selected, has caret and selection at 0, no scroll
// offset and no keyboard request. A new member must be added to this list by hand, or copies
// silently get its default.
InputField::InputField(const InputField& other)
    : Cloneable<InputField, Selectable>(other),
      ITextReceiver(other),
      kind_(other.kind_),
      text_(other.text_),
      character_limit_(other.character_limit_),
      content_type_(other.content_type_),
      password_visible_(other.password_visible_),
      line_type_(other.line_type_),
      validator_(other.validator_),
      caret_width_(other.caret_width_),
      text_component_(other.text_component_),
      placeholder_(other.placeholder_),
      processed_text_(other.processed_text_),
      viewport_(other.viewport_),
      action_bar_(other.action_bar_),
      scroll_bars_(other.scroll_bars_),
      scroll_sensitivity_(other.scroll_sensitivity_),
      on_value_changed_(other.on_value_changed_),
      on_end_edit_(other.on_end_edit_),
      on_submit_(other.on_submit_),
      on_selection_changed_(other.on_selection_changed_),
      on_keyboard_height_changed_(other.on_keyboard_height_changed_),
      character_validator_(other.character_validator_),
      processing_filter_(other.processing_filter_),
      decoration_filter_(other.decoration_filter_),
      on_begin_edit_(other.on_begin_edit_),
      on_caret_moved_(other.on_caret_moved_),
      text_color_(other.text_color_),
      caret_color_(other.caret_color_),
      selection_color_(other.selection_color_),
      autofill_hint_(other.autofill_hint_) {}

// Judges one character by its value and position alone, without seeing the rest of the text. For
// IntegerNumber a '-' passes only at index 0, so typing "-5-3" into an empty field keeps "-53".
bool InputField::IsAcceptedByContentType(ContentType type, char16_t c, int charIndex) {
  const bool digit = c >= u'0' && c <= u'9';
  switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::IntegerNumber:
      return digit || (c == u'-' && charIndex == 0);
    case ContentType::Alphanumeric:
      return digit || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  }
  return false;
}

// Affects characters typed from now on and how the text is shown; text already stored is not
// checked again.
void InputField::SetContentType(ContentType type) {
  content_type_ = type;
  Show();
}

void InputField::SetPasswordVisible(bool visible) {
  password_visible_ = visible;
  Show();
}

void InputField::SetTextComponent(Label* label) {
  text_component_ = label;
  // A colour set before the label existed is applied now. Without a stored colour the label keeps
  // its own.
  if (label && text_color_) label->SetColor(*text_color_);
  Show();
}

void InputField::SetPlaceholder(Label* label) {
  placeholder_ = label;
}

void InputField::SetTextViewport(LayoutRect* viewport) {
  viewport_ = viewport;
}

void InputField::SetProcessedTextComponent(Label* label) {
  processed_text_ = label;
  if (label && text_color_ && kind_ == Kind::Advanced) label->SetColor(*text_color_);
  Show();
}

std::string InputField::ProcessedText() const {
  if (content_type_ != ContentType::Password || password_visible_) return text_;
  // Counts UTF-16 units, not UTF-8 bytes, so an accented letter stored as two bytes still gives
  // one '*', and the mask lines up with caret positions.
  return std::string(rt::u16::ToUtf16(text_).size(), '*');
}

// An explicitly set viewport wins; otherwise the parent of the label's rectangle is used. The
// result is null when there is no label, rectangle or parent, and callers must check for it.
LayoutRect* InputField::TextViewport() const {
  if (LayoutRect* viewport = viewport_.Get()) return viewport;
  Label* label = text_component_.Get();
  LayoutRect* rect = label ? LayoutRect::Of(label->GetSceneObject()) : nullptr;
  return rect ? rect->ParentRect() : nullptr;
}

float InputField::VisibleFraction() const {
  Label* label = text_component_.Get();
  LayoutRect* viewport = TextViewport();
  if (!label || !viewport) return 1.0f;
  const float preferred = label->PreferredHeight();
  // An empty or unmeasured text would divide by zero; it counts as fully visible instead.
  // Otherwise a viewport 100 high over a text 400 high gives 0.25.
  if (preferred <= 0.0f) return 1.0f;
  return std::min(1.0f, viewport->Size().y / preferred);
}

void InputField::Scroll(float delta) {
  Label* label = text_component_.Get();
  LayoutRect* viewport = TextViewport();
  if (!label || !viewport) return;
  // The furthest the text may move is the part that does not fit: a text 300 high in a viewport
  // 200 high scrolls from 0 to 100. A text that fits has a range of 0, which also brings an old
  // offset back to 0.
  const float overflow = std::max(0.0f, label->PreferredHeight() - viewport->Size().y);
  scroll_offset_ = std::clamp(scroll_offset_ + delta, 0.0f, overflow);
  if (LayoutRect* rect = LayoutRect::Of(label->GetSceneObject())) {
    Vector2 anchored = rect->AnchoredPosition();
    anchored.y = scroll_offset_;
    rect->SetAnchoredPosition(anchored);
  }
}

// Inserts the accepted characters of input into start from position at, which must lie within
// start. Each check sees the text built so far, so an earlier drop shifts the index of later
// characters: with IntegerNumber, "a5" put at 1 into "12" drops 'a' and inserts '5' at 1, giving
// "152".
std::u16string InputField::Filter(const std::u16string& start, const std::u16string& input,
                                  int at) const {
  std::u16string kept = start;
  int index = at;
  for (char16_t c : input) {
    // The limit covers the whole text, including what was there before, and ends the loop since no
    // later character could fit either. A limit of 0 turns the test off.
    if (character_limit_ > 0 && static_cast<int>(kept.size()) >= character_limit_) break;
    char16_t accepted = 0;
    if (validator_) {
      accepted = validator_(kept, index, c);
    } else if (IsAcceptedByContentType(content_type_, c, index)) {
      accepted = c;
    }
    if (accepted != 0) {
      kept.insert(kept.begin() + index, accepted);
      ++index;
    }
  }
  return kept;
}

void InputField::ReceiveText(const std::string& typed) {
  if (!IsInteractable()) return;
  int caret = 0;
  // The input replaces the whole text, so both paths start from an empty string. ValidateEach
  // moves caret itself through the reference; Filter does not, so the caret is put at the end
  // afterwards.
  std::u16string kept = character_validator_ ? ValidateEach(u"", rt::u16::ToUtf16(typed), caret)
                                             : Filter(u"", rt::u16::ToUtf16(typed), 0);
  if (!character_validator_) caret = static_cast<int>(kept.size());
  // Has to run before text_ is assigned, because it hands the old text_ to the processing filter
  // as the previous state.
  ProcessEdit(kept, caret);
  const std::string value = rt::u16::ToUtf8(kept);
  // Labels and listeners are left alone when the text came out the same, though ProcessEdit has
  // already updated the caret.
  if (value == text_) return;
  text_ = value;
  Show();
  on_value_changed_.Invoke(value);
}

void InputField::Append(const std::string& value) {
  std::u16string units = rt::u16::ToUtf16(text_);
  const int size = static_cast<int>(units.size());
  // Either end of the selection may come first, so the two are ordered here, and clamped so that
  // the erase stays inside the text. When they meet, nothing is erased and this is a plain
  // insertion.
  const int from = std::clamp(std::min(caret_, select_), 0, size);
  const int to = std::clamp(std::max(caret_, select_), 0, size);
  units.erase(units.begin() + from, units.begin() + to);
  int caret = from;
  std::u16string kept = character_validator_ ? ValidateEach(units, rt::u16::ToUtf16(value), caret)
                                             : Filter(units, rt::u16::ToUtf16(value), from);
  // The growth in length is the number of characters accepted. With "ab" left after the erase,
  // from at 1 and two characters accepted, kept has 4 units and the caret lands at 1 + 4 - 2 = 3.
  if (!character_validator_) caret = from + static_cast<int>(kept.size() - units.size());
  ProcessEdit(kept, caret);
  const std::string result = rt::u16::ToUtf8(kept);
  if (result == text_) return;
  text_ = result;
  Show();
  on_value_changed_.Invoke(result);
}

// Clears both flags before raising anything, so a listener that calls back in finds the edit
// already over. The selection event precedes the end-edit event, and the field may be gone after
// the first.
void InputField::SubmitText() {
  // The done key ends the edit: the field is left, and a tap on it takes the typing again.
  const bool wasSelected = selected_;
  focused_ = false;
  selected_ = false;
  const ObjPtr<InputField> self(this);
  if (wasSelected) {
    on_selection_changed_.Invoke(false);
    if (!self.IsAlive()) return;
  }
  // A copy rather than a reference to text_, since a listener may change the text or destroy the
  // field while others still read the argument.
  const std::string value = text_;
  on_end_edit_.Invoke(value);
}

// Text from code is cut to the limit but skips the validators, the content type check and the
// processing filter.
void InputField::Set(const std::string& value, bool notify) {
  std::u16string units = rt::u16::ToUtf16(value);
  if (character_limit_ > 0 && static_cast<int>(units.size()) > character_limit_)
    units.resize(character_limit_);
  const int size = static_cast<int>(units.size());
  // A shorter text must not leave positions past its end: a caret at 6 moves to 3 when the text
  // becomes "abc". Positions still inside stay put, and no caret event is raised.
  caret_ = std::min(caret_, size);
  select_ = std::min(select_, size);
  const std::string limited = rt::u16::ToUtf8(units);
  if (limited == text_) return;
  text_ = limited;
  Show();
  if (notify) on_value_changed_.Invoke(limited);
}

// Writes the same string to both labels. It does not run by itself, so code that changes the text,
// the masking or the decoration filter has to call it.
void InputField::Show() {
  const std::string shown =
      decoration_filter_
          ? rt::u16::ToUtf8(decoration_filter_->ProcessText(rt::u16::ToUtf16(text_), caret_))
          : ProcessedText();
  if (Label* label = text_component_.Get()) label->SetText(shown);
  if (Label* label = processed_text_.Get()) label->SetText(shown);
}

// Positions outside the text are clamped, not rejected. Both ends are set before the comparison,
// so one call raises at most one caret event.
void InputField::SetSelection(int selectPosition, int caretPosition) {
  const int size = static_cast<int>(rt::u16::ToUtf16(text_).size());
  const int oldCaret = caret_, oldSelect = select_;
  select_ = std::clamp(selectPosition, 0, size);
  caret_ = std::clamp(caretPosition, 0, size);
  RaiseCaretMoved(oldCaret, oldSelect);
}

std::string InputField::SelectedText() const {
  if (caret_ == select_) return "";
  const std::u16string units = rt::u16::ToUtf16(text_);
  const int size = static_cast<int>(units.size());
  const int from = std::clamp(std::min(caret_, select_), 0, size);
  const int to = std::clamp(std::max(caret_, select_), 0, size);
  return rt::u16::ToUtf8(units.substr(from, to - from));
}

int InputField::GetCaretPositionFromStringIndex(int stringIndex) const {
  Label* label = text_component_.Get();
  const int count = label ? label->CharacterCount() : 0;
  // Characters are laid out one per UTF-16 unit of the shown text.
  return std::clamp(stringIndex, 0, count);
}

// Leaves point untouched when it returns false.
bool InputField::CharacterOriginAndAscender(int characterIndex, Vector2& point) const {
  Label* label = text_component_.Get();
  if (!label) return false;
  const TextInfo& info = label->GetTextInfo();
  if (characterIndex < 0 || characterIndex >= info.CharacterCount()) return false;
  const Rect& cell = info.characters[static_cast<size_t>(characterIndex)].cell;
  point = Vector2(cell.XMin(), cell.YMax());
  return true;
}

// Picks the gap nearest to the point on the line whose cells span its y. The left half of a cell
// gives the position before it, the right half the one after: with cells 0 to 10 and 10 to 20, x =
// 13 returns 1 and x = 17 returns 2. Past the end of a line the position after its last cell is
// returned; if no cell spans the y, the character count is.
int InputField::CaretPositionFromLocalPoint(const Vector2& local) const {
  Label* label = text_component_.Get();
  if (!label) return 0;
  const TextInfo& info = label->GetTextInfo();
  int best = info.CharacterCount();
  for (int i = 0; i < info.CharacterCount(); ++i) {
    const Rect& cell = info.characters[static_cast<size_t>(i)].cell;
    if (local.y < cell.YMin() || local.y > cell.YMax()) continue;
    if (local.x < cell.XMin() + cell.width * 0.5f) return i;
    best = i + 1;
  }
  return best;
}

InputField* InputField::LastSelected() {
  return LastSelectedField().Get();
}

void InputField::ActivateInputField() {
  // Both tests are needed: a disabled field may still be the shared pointer's target without being
  // focused, and must be able to start again.
  if (focused_ && LastSelectedField().Get() == this) return;
  const bool wasEditing = focused_ || selected_;
  focused_ = true;
  // Takes the current count as already seen, so only keyboard changes after this moment raise the
  // height event.
  keyboard_seen_ = SoftKeyboard::ChangeCount();
  const ObjPtr<InputField> self(this);
  // Ending the other field's edit runs its listeners, which may destroy this field; hence the
  // check that follows.
  TakeTyping();
  if (!self.IsAlive()) return;
  RaiseBeginEdit(wasEditing);
}

void InputField::TakeTyping() {
  const ObjPtr<InputField> previous(LastSelectedField().Get());
  // The pointer moves before the previous field is ended, so that field's listeners already see
  // the new owner through LastSelected().
  LastSelectedField() = this;
  InputField* left = previous.Get();
  if (!left || left == this || (!left->focused_ && !left->selected_)) return;
  // The field the player left ends its edit, as a deselection when it was selected.
  if (left->selected_)
    left->ManualDeselect();
  else
    left->DeactivateInputField();
}

// Raises no selection event, even if the field was selected; ManualDeselect is the way that does.
// Calling it on a field that is not being edited does nothing.
void InputField::DeactivateInputField() {
  const bool was = focused_ || selected_;
  focused_ = false;
  selected_ = false;
  if (!was) return;
  const std::string value = text_;
  on_end_edit_.Invoke(value);
}

void InputField::Activate(bool showKeyboard) {
  if (showKeyboard) keyboard_requested_ = true;
  ActivateInputField();
}

void InputField::Deactivate(bool hideKeyboard) {
  if (hideKeyboard) keyboard_requested_ = false;
  DeactivateInputField();
}

Color InputField::textColor() const {
  if (Label* label = text_component_.Get()) return label->GetColor();
  return text_color_.value_or(Color::White());
}

// The colour is remembered even without a label, so that SetTextComponent and
// SetProcessedTextComponent can apply it later.
void InputField::SetTextColor(const Color& color) {
  text_color_ = color;
  if (Label* label = text_component_.Get()) label->SetColor(color);
  if (kind_ != Kind::Advanced) return;
  if (Label* processed = processed_text_.Get()) processed->SetColor(color);
}

void InputField::Select(bool raise) {
  // Read before the flags are set, since RaiseBeginEdit must know whether this is a new edit or a
  // restart of a running one.
  const bool wasEditing = focused_ || selected_;
  focused_ = true;
  selected_ = true;
  keyboard_seen_ = SoftKeyboard::ChangeCount();
  caret_ = select_ = static_cast<int>(rt::u16::ToUtf16(text_).size());
  const ObjPtr<InputField> self(this);
  TakeTyping();
  if (!self.IsAlive()) return;
  if (raise) {
    on_selection_changed_.Invoke(true);
    if (!self.IsAlive()) return;
  }
  RaiseBeginEdit(wasEditing);
}

void InputField::ManualSelect() {
  Select(true);
}

// Either flag is enough for both events, selection first and end-edit second. The value is read
// after the first event, so it includes any change that listener made to the text.
void InputField::ManualDeselect() {
  const bool was = selected_ || focused_;
  focused_ = false;
  selected_ = false;
  if (!was) return;
  const ObjPtr<InputField> self(this);
  on_selection_changed_.Invoke(false);
  if (!self.IsAlive()) return;
  const std::string value = text_;
  on_end_edit_.Invoke(value);
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const ObjPtr<InputField> self(this);
  if (kind_ == Kind::Advanced) {
    // A tap on a field that is already selected only moves the caret; selecting it again would
    // repeat the selection event and first throw the caret to the end.
    if (!selected_ || LastSelectedField().Get() != this) Select(true);
  } else {
    ActivateInputField();
  }
  if (!self.IsAlive()) return;
  if (Label* label = text_component_.Get()) {
    if (LayoutRect* rect = LayoutRect::Of(label->GetSceneObject())) {
      const Vector3 local =
          rect->InverseTransformPoint(Vector3(data.position.x, data.position.y, 0));
      const int oldCaret = caret_, oldSelect = select_;
      // Collapses the selection to the tapped position, replacing the end position that Select may
      // just have set. select_ then serves as the fixed end for a drag.
      caret_ = select_ = CaretPositionFromLocalPoint(Vector2(local.x, local.y));
      RaiseCaretMoved(oldCaret, oldSelect);
    }
  }
}

void InputField::OnBeginDrag(PointerEventData& /*data*/) {}

void InputField::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Label* label = text_component_.Get();
  LayoutRect* rect = label ? LayoutRect::Of(label->GetSceneObject()) : nullptr;
  if (!rect) return;
  const Vector3 local = rect->InverseTransformPoint(Vector3(data.position.x, data.position.y, 0));
  // Only the caret follows the pointer; select_ stays where the press put it, so the range between
  // them is the selection.
  caret_ = CaretPositionFromLocalPoint(Vector2(local.x, local.y));
}

void InputField::OnEndDrag(PointerEventData& /*data*/) {}

void InputField::Update() {
  Selectable::Update();
  // What the keyboard typed goes to the one field being edited, the last one focused.
  if (focused_ && LastSelectedField().Get() == this && IsActiveAndEnabled() &&
      SoftKeyboard::HasTyping()) {
    // Taken only after the ownership tests pass, so a field that is not being edited leaves the
    // typing to the one that is. The text is handled before the done key, which makes the end-edit
    // event carry the final text.
    const SoftKeyboard::Typing typing = SoftKeyboard::TakeTyping();
    const ObjPtr<InputField> self(this);
    if (typing.text) ReceiveText(*typing.text);
    if (!self.IsAlive()) return;
    // A field left while it took the text (its listener moved the focus on) has ended its edit.
    if (typing.submitted && focused_) SubmitText();
    if (!self.IsAlive()) return;
  }
  if (!selected_) return;
  const uint64_t changes = SoftKeyboard::ChangeCount();
  // Compares change counts rather than heights, so several changes between two frames raise a
  // single event with the latest height.
  if (changes == keyboard_seen_) return;
  keyboard_seen_ = changes;
  on_keyboard_height_changed_.Invoke(SoftKeyboard::Height());
}

// Drops the editing state without raising the end-edit or selection events. The shared pointer is
// kept, but Update ignores typing while focused_ is false.
void InputField::OnDisable() {
  keyboard_requested_ = false;
  focused_ = false;
  selected_ = false;
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  if (LastSelectedField().Get() == this) LastSelectedField() = nullptr;
}

// The copy constructor takes these four references over as they are; each is passed to the remap
// here. A new reference to a scene object needs its own line.
void InputField::RemapReferences(const ObjectRemap& remap) {
  Selectable::RemapReferences(remap);
  remap.Remap(text_component_);
  remap.Remap(placeholder_);
  remap.Remap(processed_text_);
  remap.Remap(viewport_);
}

// Edit-state processing, display decoration and the per-character validate hook.

std::u16string InputField::ValidateEach(const std::u16string& start, const std::u16string& input,
                                        int& at) const {
  std::u16string kept = start;
  for (char16_t c : input) {
    if (character_limit_ > 0 && static_cast<int>(kept.size()) >= character_limit_) break;
    // The hook gets kept and at by reference and may rewrite both. The answer goes to the end of
    // the text, not to at, and the hook is the one that advances the caret.
    const char16_t accepted = character_validator_(kept, at, c);
    if (accepted != 0) kept.push_back(accepted);
    // The hook may shorten the text or move the caret anywhere, so the position is brought back
    // into range before the next character.
    at = std::clamp(at, 0, static_cast<int>(kept.size()));
  }
  return kept;
}

// Runs the processing filter over an edit, then places the caret and selection. Until the
// caller keeps the text, caret_ and select_ still describe the previous edit state.
void InputField::ProcessEdit(std::u16string& next, int& caret) {
  int start = caret;
  int end = caret;
  // The local shared_ptr keeps the filter alive through the call, even if the call replaces the
  // field's filter.
  if (std::shared_ptr<IInputProcessingFilter> filter = processing_filter_) {
    const InputEditState previous{rt::u16::ToUtf16(text_), select_, caret_};
    InputEditState state =
        filter->ProcessTextEditUpdate(InputEditState{next, caret, caret}, previous);
    const int size = static_cast<int>(state.text.size());
    start = std::clamp(state.selectionStart, 0, size);
    end = std::clamp(state.selectionEnd, 0, size);
    next = std::move(state.text);
  }
  select_ = start;
  // The end of the returned selection becomes the caret, for the field and the caller alike, and
  // its start the other end. Without a filter both equal the incoming caret.
  caret_ = caret = end;
}

void InputField::SetDecorationFilter(std::shared_ptr<IInputDecorationFilter> filter) {
  decoration_filter_ = std::move(filter);
  Show();
}

int InputField::DisplayedCaret() const {
  if (!decoration_filter_) return caret_;
  const std::u16string units = rt::u16::ToUtf16(text_);
  // ProcessText runs again with the current caret, so the mapping is based on the text as
  // decorated now and not on what a label last received.
  return decoration_filter_->DetermineProcessedCaret(
      units, caret_, decoration_filter_->ProcessText(units, caret_));
}

void InputField::SetDisplayedCaret(int displayedCaret) {
  if (!decoration_filter_) {
    SetSelection(displayedCaret, displayedCaret);
    return;
  }
  const std::u16string units = rt::u16::ToUtf16(text_);
  const std::u16string shown = decoration_filter_->ProcessText(units, caret_);
  // Maps back from the decorated text to the stored one. SetSelection clamps the answer and raises
  // the caret event if something moved.
  const int caret = decoration_filter_->DetermineCaret(units, shown, displayedCaret);
  SetSelection(caret, caret);
}

void InputField::RaiseBeginEdit(bool wasEditing) {
  if (!wasEditing) on_begin_edit_.Invoke();
}

// Called after the new positions are stored, with the old ones for comparison. A move of select_
// alone also raises the event, which still carries the caret.
void InputField::RaiseCaretMoved(int oldCaret, int oldSelect) {
  if (caret_ == oldCaret && select_ == oldSelect) return;
  const int caret = caret_;
  on_caret_moved_.Invoke(caret);
}

}  // namespace eng
