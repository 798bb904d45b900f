// Dragging a text cursor moves the field's caret to the character under it.
#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "engine/ui/touch_text_selection.h"
#include "testing/frame_driver.h"

namespace touch_text_selection_test {

TEST(TouchTextSelectionTest, ADraggedCursorMovesTheCaretAndSitsOnIt) {
  testing_support::FrameDriver frames;
  eng::ScreenSize::Set(1000, 2000);
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
  // A 400 x 80 text area with its lower-left corner at (300, 960).
  eng::LayoutRect* area = ui_test_tree::Rect(canvas->GetSceneObject(), "Area", {0, 0}, {0, 0},
                                             {0.5f, 0.5f}, {500, 1000}, {400, 80});
  auto* field = area->GetSceneObject()->AddComponent<eng::InputField>();
  eng::LayoutRect* text_rect = ui_test_tree::Stretched(area->GetSceneObject(), "Text");
  field->SetTextComponent(text_rect->GetSceneObject()->AddComponent<eng::Label>());
  field->SetTextWithoutNotify("abcdef");
  auto* cursor = ui_test_tree::Centered(area->GetSceneObject(), "Cursor", {0, 0}, {10, 10})
                     ->GetSceneObject()
                     ->AddComponent<eng::TextSelectionCursor>();
  auto* handler = area->GetSceneObject()->AddComponent<eng::TouchTextSelectionHandler>();
  handler->SetField(field);
  handler->SetTextArea(area);
  handler->SetCurrentCursor(cursor);
  frames.Tick();  // starts: the handler listens to the cursor

  const eng::TextInfo& info = field->TextComponent()->GetTextInfo();
  ASSERT_EQ(info.CharacterCount(), 6);
  const eng::Rect third = info.characters[2].cell;  // "c", in the text's space (centred)
  eng::PointerEventData drag;
  drag.position = {500 + third.XMin() + 1.0f, 1000 + third.y + third.height * 0.5f};
  cursor->OnDrag(drag);
  EXPECT_EQ(field->stringPosition(), 2);
  EXPECT_FALSE(cursor->outOfBounds);
  // The cursor on the caret: the left edge of "c" from the area's left edge.
  EXPECT_FLOAT_EQ(cursor->targetPosition.x, third.XMin() + 200.0f);

  drag.position = {100, 1000};
  cursor->OnDrag(drag);
  EXPECT_TRUE(cursor->outOfBounds);
}

}  // namespace touch_text_selection_test
