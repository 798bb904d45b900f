// The cursors an input field shows over its text on touch screens (the caret's handle and the
// selection's two ends) and the handler that moves the caret when one is dragged. The handler
// subscribes its move handling to the current cursor's move event when it starts; a subclass
// may replace that handling with its own (unsubscribe HandleCursorMoved, subscribe another).
//
// Caret positions are string positions of the field; points are in the text area's content
// space: x from its left edge, y from its top edge (upwards, so negative inside). Listeners may
// destroy the cursor or the handler: nothing is touched after an event.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Camera;
class InputField;
class LayoutRect;

class TextSelectionCursor : public Cloneable<TextSelectionCursor, Behaviour>,
                            public IBeginDragHandler,
                            public IDragHandler {
 public:
  // Added to the pointer's point so the finger does not cover the caret.
  Vector2 touchOffset;
  // The last move was outside the text area.
  bool outOfBounds = false;
  // Where the cursor is going (text area space).
  Vector2 targetPosition;

  UIEvent<TextSelectionCursor*, PointerEventData&>& OnMoved() { return on_moved_; }
  // Puts the cursor at its target at once (no animation).
  void SetPositionImmediately(const Vector2& position);

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  UIEvent<TextSelectionCursor*, PointerEventData&> on_moved_;
};

class TouchTextSelectionHandler : public Cloneable<TouchTextSelectionHandler, Behaviour> {
 public:
  InputField* Field() const;
  void SetField(InputField* field);
  LayoutRect* TextArea() const;
  void SetTextArea(LayoutRect* area);
  TextSelectionCursor* CurrentCursor() const;
  void SetCurrentCursor(TextSelectionCursor* cursor);

  // Subscribes HandleCursorMoved to the current cursor's move event (once).
  virtual void Init();
  // Whether a screen point lies outside the text area.
  bool IsOutOfBounds(const Vector2& screen) const;
  // The text navigator: moves the field's caret to the character nearest a content-space
  // point and returns the caret's point there (the left edge of its character, the line's
  // middle height), in content space.
  Vector2 MoveCaretTo(const Vector2& local);
  // The screen point in the text area's local space (false when it cannot be mapped).
  bool ScreenToTextArea(const Vector2& screen, const Camera* camera, Vector2& local) const;

  // The standard handling of a cursor move: out-of-bounds flag, the pointer's point plus the
  // touch offset, the caret moved there, the cursor placed on the caret.
  void HandleCursorMoved(TextSelectionCursor* cursor, PointerEventData& data);

 protected:
  void Start() override { Init(); }
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  ObjPtr<InputField> field_;
  ObjPtr<LayoutRect> text_area_;
  ObjPtr<TextSelectionCursor> cursor_;
  bool subscribed_ = false;
};

}  // namespace eng
