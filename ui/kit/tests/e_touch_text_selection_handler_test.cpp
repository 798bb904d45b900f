// The platform's cursor handling replaces the standard one and moves the caret with the touch
// offset added.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"
#include "ui/kit/widgets/e_touch_text_selection_handler_p_2.h"

namespace e_touch_text_selection_handler_test {

// Builds a canvas with one input field and a selection cursor, hands them to the platform's touch
// handler, and drags the cursor once. The handler must have replaced the cursor's standard move
// listener by the first tick. The drag then has to place the caret at the pointer position plus
// the cursor's touch offset, and set the cursor's target from the same character.
TEST(ETouchTextSelectionHandlerTest, ItsOwnHandlingMovesTheCaretWithTheTouchOffset) {
  testing_support::FrameDriver frames;
  eng::ScreenSize::Set(1000, 2000);
  auto* canvas_object = eng::SceneObject::Create("Canvas");
  canvas_object->AddComponent<eng::LayoutRect>();
  canvas_object->AddComponent<eng::Canvas>()->UpdatePlacement();
  auto* area_object = eng::SceneObject::Create("Area", canvas_object);
  auto* area = area_object->AddComponent<eng::LayoutRect>();
  // Centred on (500, 1000) with a width of 400, so the area's left edge is at 300.
  area->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 1000}, {400, 80});
  auto* field = area_object->AddComponent<eng::InputField>();
  auto* text_object = eng::SceneObject::Create("Text", area_object);
  text_object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                          {0, 0});
  field->SetTextComponent(text_object->AddComponent<eng::Label>());
  field->SetTextWithoutNotify("abcdef");
  auto* cursor_object = eng::SceneObject::Create("Cursor", area_object);
  cursor_object->AddComponent<eng::LayoutRect>();
  auto* cursor = cursor_object->AddComponent<eng::TextSelectionCursor>();
  auto* handler =
      area_object->AddComponent<Corvel::UI::Component::E_Touch_Text_Selection_Handler_P_2>();
  // Field, area and cursor are all assigned before the tick after which the listener is checked.
  handler->SetField(field);
  handler->SetTextArea(area);
  handler->SetCurrentCursor(cursor);
  frames.Tick();
  EXPECT_EQ(cursor->OnMoved().ListenerCount(), 1);  // its own in place of the standard one

  const eng::TextInfo& info = field->TextComponent()->GetTextInfo();
  const eng::Rect fifth = info.characters[4].cell;
  cursor->touchOffset = {fifth.XMin() - info.characters[1].cell.XMin(), 0};  // three characters on
  eng::PointerEventData drag;
  // The pointer lies one pixel inside the second character's cell. Without the offset it would
  // point at index 1; with it, it lands in the fifth cell, index 4.
  drag.position = {500 + info.characters[1].cell.XMin() + 1.0f,
                   1000 + fifth.y + fifth.height * 0.5f};
  cursor->OnDrag(drag);
  EXPECT_EQ(field->stringPosition(), 4);
  // Cell positions count from the area's centre and the target from its left edge, hence the added
  // half width of 200.
  EXPECT_FLOAT_EQ(cursor->targetPosition.x, fifth.XMin() + 200.0f);
}

}  // namespace e_touch_text_selection_handler_test
