// The platform's handling of a dragged text cursor: the pointer's point is taken into the text
// area, shifted by the area's width × its pivot x and by half its height down (whatever the
// pivot), plus the cursor's touch offset; the caret moves there and the cursor is put on it
// at once.
#pragma once

#include "engine/ui/touch_text_selection.h"

namespace Corvel::UI::Component {

class E_Touch_Text_Selection_Handler_P_2
    : public eng::Cloneable<E_Touch_Text_Selection_Handler_P_2, eng::TouchTextSelectionHandler> {
 public:
  // The standard set-up, then this handler in place of the standard move handling.
  void Init() override;

 private:
  void OnCursorMoved(eng::TextSelectionCursor* cursor, eng::PointerEventData& data);
};

}  // namespace Corvel::UI::Component
