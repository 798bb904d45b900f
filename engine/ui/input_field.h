// A text input field. Typed text arrives through ITextReceiver (the soft keyboard, a test
// driver): each character passes the field's validation, then the character limit;
// characters that fail are dropped as they are typed. A custom validator, when set, takes the
// place of the content type's own check. The text shows in the field's label (a password as
// one '*' per character). Setting the text from code may skip the change event; typing
// raises it when the text changed.
//
// One field serves three kinds of entry box (Kind): the engine's own, the text package's
// (caret and selection on its text, long presses, multi-line scrolling) and the advanced
// package's (a programmatic selection state with its event, the keyboard-height event, a
// processed-text renderer and an action bar). Code that must tell them apart reads kind().
//
// Editing: ActivateInputField starts it, DeactivateInputField ends it keeping the text and
// raises the end-edit event. ManualSelect and ManualDeselect do the same and raise the
// selection event (true/false); the field last selected is LastSelected(). One field is edited
// at a time: a field that starts editing ends the edit of the one before it (a selected one as
// a deselection), and the keyboard's done key ends the edit of its field, so a tap on a field
// the player left takes the typing again. While selected, a change of the soft keyboard's
// height raises the keyboard-height event (checked each frame).
//
// Caret and selection are string positions in UTF-16 units: the caret (stringPosition) and
// the other end of the selection (selectPosition). Append inserts at the caret, over the
// selection. A multi-line text taller than its viewport scrolls by Scroll.
//
// Listeners may destroy the field: nothing of it is touched after an event is raised.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_receiver.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Label;
class LayoutRect;
struct InputEditState;
class IInputProcessingFilter;
class IInputDecorationFilter;

class InputField : public Cloneable<InputField, Selectable>,
                   public ITextReceiver,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class Kind { Engine, Text, Advanced };
  enum class ContentType { Standard = 0, IntegerNumber = 2, Alphanumeric = 5, Password = 7 };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
  enum class ScrollBarVisibility { Hidden, Always, WhenNeeded };
  // The copy-and-paste bar shown over a selection.
  struct ActionBar {
    bool enabled = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
  };
  // The character to insert at charIndex of text, or 0 to drop it.
  using Validator =
      std::function<char16_t(const std::u16string& text, int charIndex, char16_t addedChar)>;

  InputField() = default;
  InputField(const InputField& other);

  Kind kind() const { return kind_; }

  const std::string& text() const { return text_; }
  // Limited and shown; raises the change event when the text changed.
  void SetText(const std::string& value) { Set(value, true); }
  void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
  // The text as shown: masked for a password.
  std::string ProcessedText() const;

  // 0: no limit. Counted in UTF-16 units; applies to text typed and set from now on.
  int characterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit) { character_limit_ = limit < 0 ? 0 : limit; }
  ContentType contentType() const { return content_type_; }
  void SetContentType(ContentType type);
  // A password field shows its text in the clear while its password is visible (hidden by
  // default); other content types are not masked either way.
  bool IsPasswordVisible() const { return password_visible_; }
  void SetPasswordVisible(bool visible);
  void SetValidator(Validator validator) { validator_ = std::move(validator); }
  LineType lineType() const { return line_type_; }
  void SetLineType(LineType type) { line_type_ = type; }
  bool IsMultiLine() const { return line_type_ != LineType::SingleLine; }
  int caretWidth() const { return caret_width_; }
  void SetCaretWidth(int width) { caret_width_ = width < 1 ? 1 : width; }

  Label* TextComponent() const { return text_component_.Get(); }
  void SetTextComponent(Label* label);
  Label* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Label* label);
  // The advanced kind's renderer of the text as shown.
  Label* ProcessedTextComponent() const { return processed_text_.Get(); }
  void SetProcessedTextComponent(Label* label);
  // The rectangle the text scrolls in (the text component's parent when not set).
  LayoutRect* TextViewport() const;
  void SetTextViewport(LayoutRect* viewport);

  const ActionBar& GetActionBar() const { return action_bar_; }
  void SetActionBar(const ActionBar& bar) { action_bar_ = bar; }
  ScrollBarVisibility GetScrollBarVisibility() const { return scroll_bars_; }
  void SetScrollBarVisibility(ScrollBarVisibility mode) { scroll_bars_ = mode; }
  // Viewport height over the text's preferred height, at most 1 (1: the text fits).
  float VisibleFraction() const;
  float scrollSensitivity() const { return scroll_sensitivity_; }
  void SetScrollSensitivity(float value) { scroll_sensitivity_ = value; }
  // Moves the text in its viewport by delta units (positive: toward its end), within its size.
  void Scroll(float delta);
  float ScrollOffset() const { return scroll_offset_; }

  UIEvent<const std::string&>& OnValueChanged() { return on_value_changed_; }
  UIEvent<const std::string&>& OnEndEdit() { return on_end_edit_; }
  UIEvent<const std::string&>& OnSubmit() { return on_submit_; }
  UIEvent<bool>& OnSelectionChanged() { return on_selection_changed_; }
  UIEvent<int>& OnKeyboardHeightChanged() { return on_keyboard_height_changed_; }

  // Editing.
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends editing keeping the text; raises the end-edit event when it was editing.
  void DeactivateInputField();
  // Starts (or restarts) editing as a tap on the field would: the caret goes to the end and
  // the selection event is raised with true.
  void ManualSelect();
  // Ends editing; the selection event is raised with false when it was selected.
  void ManualDeselect();
  static InputField* LastSelected();
  // Starts editing as ActivateInputField does (a field being edited stays as it is); with
  // showKeyboard the field asks for the soft keyboard, without it the keyboard request is
  // left as it was. Deactivate ends editing as DeactivateInputField does and, with
  // hideKeyboard, withdraws the request (without it the keyboard stays asked for, as when the
  // focus moves on to the next field). Disabling the field withdraws it too.
  void Activate(bool showKeyboard = true);
  void Deactivate(bool hideKeyboard = true);
  // Whether the field asks for the soft keyboard.
  bool IsKeyboardRequested() const { return keyboard_requested_; }

  // The colour of the text as shown: the text component's, or the colour set last while the
  // field has none. Setting it colours the text component and, for the advanced kind, the
  // processed text; a text component attached later takes it too.
  Color textColor() const;
  void SetTextColor(const Color& color);

  // Caret and selection.
  int stringPosition() const { return caret_; }
  int selectPosition() const { return select_; }
  void SetSelection(int selectPosition, int caretPosition);
  // The text between the caret and the other end of the selection ("" when they meet).
  std::string SelectedText() const;
  // Inserts at the caret, over the selection, as typed (content type and limit apply).
  void Append(const std::string& value);
  // The caret (string index) nearest to a point in the text component's space.
  int CaretPositionFromLocalPoint(const Vector2& local) const;
  // The first character whose index is at or after stringIndex, or the character count.
  int GetCaretPositionFromStringIndex(int stringIndex) const;
  // The character's origin (its left edge) and ascender (its top) in the text component's
  // space; false when it has no such character.
  bool CharacterOriginAndAscender(int characterIndex, Vector2& point) const;

  // The whole new text, typed character by character into an empty field.
  void ReceiveText(const std::string& typed) override;
  void SubmitText() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  // The content type's own check of one character.
  static bool IsAcceptedByContentType(ContentType type, char16_t c, int charIndex);

 protected:
  explicit InputField(Kind kind) : kind_(kind) {}
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  void Set(const std::string& value, bool notify);
  std::u16string Filter(const std::u16string& start, const std::u16string& input, int at) const;
  void Show();
  void Select(bool raise);
  // Makes this the field the keyboard types into; the field that had it ends its edit.
  void TakeTyping();

  Kind kind_ = Kind::Engine;
  std::string text_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  bool password_visible_ = false;
  LineType line_type_ = LineType::SingleLine;
  Validator validator_;
  int caret_width_ = 1;
  ObjPtr<Label> text_component_;
  ObjPtr<Label> placeholder_;
  ObjPtr<Label> processed_text_;
  ObjPtr<LayoutRect> viewport_;
  ActionBar action_bar_;
  ScrollBarVisibility scroll_bars_ = ScrollBarVisibility::Hidden;
  float scroll_sensitivity_ = 1.0f;
  float scroll_offset_ = 0.0f;
  bool focused_ = false;
  bool selected_ = false;
  int caret_ = 0;
  int select_ = 0;
  uint64_t keyboard_seen_ = 0;
  UIEvent<const std::string&> on_value_changed_;
  UIEvent<const std::string&> on_end_edit_;
  UIEvent<const std::string&> on_submit_;
  UIEvent<bool> on_selection_changed_;
  UIEvent<int> on_keyboard_height_changed_;

  // Edit-state processing, display decoration and the per-character validate hook.
 public:
  // The plain field's hook for each typed character: it may rewrite the text and move the
  // caret (both passed in and out) and answers the character to append to the text as it
  // left it, or 0 to drop the character. Takes the place of the validator and the content
  // type's check while set.
  using CharacterValidator =
      std::function<char16_t(std::u16string& text, int& caret, char16_t addedChar)>;
  void SetCharacterValidator(CharacterValidator validator) {
    character_validator_ = std::move(validator);
  }
  // Rewrites every edit (typed or pasted text) before the field keeps it.
  void SetProcessingFilter(std::shared_ptr<IInputProcessingFilter> filter) {
    processing_filter_ = std::move(filter);
  }
  // Rewrites only what is shown; the stored text stays as it is.
  void SetDecorationFilter(std::shared_ptr<IInputDecorationFilter> filter);
  // The caret in the shown text, and setting the caret from a position in the shown text.
  int DisplayedCaret() const;
  void SetDisplayedCaret(int displayedCaret);

 private:
  std::u16string ValidateEach(const std::u16string& start, const std::u16string& input,
                              int& at) const;
  void ProcessEdit(std::u16string& next, int& caret);

  CharacterValidator character_validator_;
  std::shared_ptr<IInputProcessingFilter> processing_filter_;
  std::shared_ptr<IInputDecorationFilter> decoration_filter_;

  // Edit start, caret moves, the caret's and the selection's colours and the autofill hint.
 public:
  // Raised when editing starts on a field that was not being edited (a tap, ActivateInputField,
  // ManualSelect).
  UIEvent<>& OnBeginEdit() { return on_begin_edit_; }
  // Raised with the caret position whenever the caret or the selection's other end moves
  // (SetSelection, a tap that places the caret); setting the same positions raises nothing.
  UIEvent<int>& OnCaretMoved() { return on_caret_moved_; }
  Color caretColor() const { return caret_color_; }
  void SetCaretColor(const Color& color) { caret_color_ = color; }
  Color selectionColor() const { return selection_color_; }
  void SetSelectionColor(const Color& color) { selection_color_ = color; }
  // What the system keyboard may offer to fill in ("telephoneNumber", "oneTimeCode"); "" for none.
  const std::string& autofillHint() const { return autofill_hint_; }
  void SetAutofillHint(std::string hint) { autofill_hint_ = std::move(hint); }

 private:
  void RaiseBeginEdit(bool wasEditing);
  void RaiseCaretMoved(int oldCaret, int oldSelect);

  UIEvent<> on_begin_edit_;
  UIEvent<int> on_caret_moved_;
  bool keyboard_requested_ = false;
  std::optional<Color> text_color_;
  Color caret_color_ = Color(0.2f, 0.2f, 0.2f, 1.0f);
  Color selection_color_ = Color(0.66f, 0.81f, 1.0f, 0.75f);
  std::string autofill_hint_;
};

// The text of a field being edited with its selection (start and end, UTF-16 positions).
struct InputEditState {
  std::u16string text;
  int selectionStart = 0;
  int selectionEnd = 0;
};

// Rewrites each new edit state of a field; previous is the state before the edit.
class IInputProcessingFilter {
 public:
  virtual ~IInputProcessingFilter() = default;
  virtual InputEditState ProcessTextEditUpdate(const InputEditState& next,
                                               const InputEditState& previous) = 0;
};

// Rewrites the text a field shows and maps caret positions between the text and what is shown.
class IInputDecorationFilter {
 public:
  virtual ~IInputDecorationFilter() = default;
  virtual std::u16string ProcessText(const std::u16string& text, int caret) = 0;
  virtual int DetermineProcessedCaret(const std::u16string& text, int caret,
                                      const std::u16string& displayed) = 0;
  virtual int DetermineCaret(const std::u16string& text, const std::u16string& displayed,
                             int displayedCaret) = 0;
};

}  // namespace eng
