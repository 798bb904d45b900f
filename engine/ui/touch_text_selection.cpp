#include "engine/ui/touch_text_selection.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"

namespace eng {

void TextSelectionCursor::SetPositionImmediately(const Vector2& position) {
  targetPosition = position;
  if (LayoutRect* rect = LayoutRect::Of(GetSceneObject())) rect->SetAnchoredPosition(position);
}

void TextSelectionCursor::OnBeginDrag(PointerEventData& /*data*/) {}

void TextSelectionCursor::OnDrag(PointerEventData& data) {
  on_moved_.Invoke(this, data);
}

InputField* TouchTextSelectionHandler::Field() const {
  return field_.Get();
}
void TouchTextSelectionHandler::SetField(InputField* field) {
  field_ = field;
}
LayoutRect* TouchTextSelectionHandler::TextArea() const {
  return text_area_.Get();
}
void TouchTextSelectionHandler::SetTextArea(LayoutRect* area) {
  text_area_ = area;
}
TextSelectionCursor* TouchTextSelectionHandler::CurrentCursor() const {
  return cursor_.Get();
}

void TouchTextSelectionHandler::SetCurrentCursor(TextSelectionCursor* cursor) {
  cursor_ = cursor;
  subscribed_ = false;
}

void TouchTextSelectionHandler::Init() {
  TextSelectionCursor* cursor = cursor_.Get();
  if (!cursor || subscribed_) return;
  cursor->OnMoved().RemoveListener(rt::Bind(this, &TouchTextSelectionHandler::HandleCursorMoved));
  cursor->OnMoved().AddListener(rt::Bind(this, &TouchTextSelectionHandler::HandleCursorMoved));
  subscribed_ = true;
}

bool TouchTextSelectionHandler::ScreenToTextArea(const Vector2& screen, const Camera* camera,
                                                 Vector2& local) const {
  LayoutRect* area = text_area_.Get();
  return area && RectUtility::ScreenPointToLocalPointInRectangle(*area, screen, camera, local);
}

bool TouchTextSelectionHandler::IsOutOfBounds(const Vector2& screen) const {
  LayoutRect* area = text_area_.Get();
  if (!area) return true;
  Vector2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(*area, screen,
                                                       RectUtility::EventCameraFor(*area), local)) {
    return true;
  }
  return !area->GetRect().Contains(local);
}

Vector2 TouchTextSelectionHandler::MoveCaretTo(const Vector2& local) {
  InputField* field = field_.Get();
  Label* label = field ? field->TextComponent() : nullptr;
  LayoutRect* area = text_area_.Get();
  if (!field || !label || !area) return local;
  LayoutRect* text = LayoutRect::Of(label->GetSceneObject());
  // From the area's content space (origin at its top-left corner) into its local space, then
  // into the text's own.
  const Vector2 size = area->Size();
  const Vector2 pivot = area->Pivot();
  const Vector2 offset{size.x * pivot.x, -size.y * (1.0f - pivot.y)};
  const Vector3 world = area->TransformPoint({local.x - offset.x, local.y - offset.y, 0});
  const Vector3 inText = text ? text->InverseTransformPoint(world) : world;
  const int caret = field->CaretPositionFromLocalPoint({inText.x, inText.y});
  field->SetSelection(field->selectPosition(), caret);
  const TextInfo& info = label->GetTextInfo();
  Vector2 at{inText.x, inText.y};
  if (caret < info.CharacterCount()) {
    const Rect& cell = info.characters[static_cast<size_t>(caret)].cell;
    at = {cell.XMin(), cell.y + cell.height * 0.5f};
  } else if (info.CharacterCount() > 0) {
    const Rect& cell = info.characters.back().cell;
    at = {cell.XMax(), cell.y + cell.height * 0.5f};
  }
  const Vector3 back = area->InverseTransformPoint(text ? text->TransformPoint({at.x, at.y, 0})
                                                        : Vector3(at.x, at.y, 0));
  return {back.x + offset.x, back.y + offset.y};
}

void TouchTextSelectionHandler::HandleCursorMoved(TextSelectionCursor* cursor,
                                                  PointerEventData& data) {
  if (!cursor) return;
  cursor->outOfBounds = IsOutOfBounds(data.position);
  Vector2 local;
  LayoutRect* area = text_area_.Get();
  if (!area || !ScreenToTextArea(data.position, RectUtility::EventCameraFor(*area), local)) return;
  const Vector2 size = area->Size();
  const Vector2 pivot = area->Pivot();
  local = local + Vector2(size.x * pivot.x, -size.y * (1.0f - pivot.y));
  const Vector2 caret = MoveCaretTo(local + cursor->touchOffset);
  cursor->SetPositionImmediately(caret);
}

void TouchTextSelectionHandler::RemapReferences(const ObjectRemap& remap) {
  remap.Remap(field_);
  remap.Remap(text_area_);
  remap.Remap(cursor_);
  subscribed_ = false;
}

}  // namespace eng
