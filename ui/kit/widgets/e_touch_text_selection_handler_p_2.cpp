/*
 * Swaps the platform's cursor-move listener for one that turns each drag into a caret move and
 * snaps the cursor to the caret.
 */
#include "ui/kit/widgets/e_touch_text_selection_handler_p_2.h"

#include "engine/runtime/delegate.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"

namespace Corvel::UI::Component {

void E_Touch_Text_Selection_Handler_P_2::Init() {
  eng::TouchTextSelectionHandler::Init();
  eng::TextSelectionCursor* cursor = CurrentCursor();
  if (!cursor) return;
  // Both removals come before the add, so running Init again does not leave this handler
  // subscribed twice.
  cursor->OnMoved().RemoveListener(
      rt::Bind(this, &eng::TouchTextSelectionHandler::HandleCursorMoved));
  cursor->OnMoved().RemoveListener(
      rt::Bind(this, &E_Touch_Text_Selection_Handler_P_2::OnCursorMoved));
  cursor->OnMoved().AddListener(rt::Bind(this, &E_Touch_Text_Selection_Handler_P_2::OnCursorMoved));
}

void E_Touch_Text_Selection_Handler_P_2::OnCursorMoved(eng::TextSelectionCursor* cursor,
                                                       eng::PointerEventData& data) {
  eng::LayoutRect* area = TextArea();
  if (!cursor || !area) return;
  // Set before the conversion, so the flag is current even when the point cannot be converted and
  // the cursor stays put.
  cursor->outOfBounds = IsOutOfBounds(data.position);
  eng::Vector2 local;
  if (!ScreenToTextArea(data.position, eng::RectUtility::EventCameraFor(*area), local)) return;
  const eng::Vector2 size = area->Size();
  // With width 200 and pivot 0.5, x from -100 to 100 becomes 0 to 200.
  local.x += size.x * area->Pivot().x;
  local.y += -0.5f * size.y;
  local = local + cursor->touchOffset;
  cursor->SetPositionImmediately(MoveCaretTo(local));
}

}  // namespace Corvel::UI::Component
