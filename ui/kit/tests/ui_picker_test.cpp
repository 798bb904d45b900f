#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"
#include "ui/kit/windows/ui_picker.h"

namespace ui_picker_test {

using Corvel::UI::Cell_UI_Picker;

// The content of one wheel cell.
class DayLabel : public eng::Cloneable<DayLabel> {};

using Picker = Corvel::UI::UIPicker<DayLabel, Cell_UI_Picker>;

class UiPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    column_ = eng::SceneObject::Create("Column");
    column_->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                        {0, 0}, {300, 600});
    band_ = eng::SceneObject::Create("Band", column_)->AddComponent<eng::LayoutRect>();
    band_->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 40});
  }
  void TearDown() override { eng::DestroyImmediate(column_); }
  // A cell 40 high centred y above the band: in range up to 40 away.
  DayLabel* Cell(const char* name, float y) {
    eng::SceneObject* item = eng::SceneObject::Create(name, column_);
    item->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, y}, {300, 40});
    return item->AddComponent<DayLabel>();
  }
  static void MoveTo(DayLabel* cell, float y) {
    eng::LayoutRect::Of(cell->GetSceneObject())->SetAnchoredPosition({0, y});
  }

  testing_support::FrameDriver frames_;
  eng::SceneObject* column_ = nullptr;
  eng::LayoutRect* band_ = nullptr;
};

TEST_F(UiPickerTest, TheFirstNearCellTakesThePickAndKeepsIt) {
  DayLabel* twelve = Cell("Twelve", 12);
  DayLabel* thirty = Cell("Thirty", 30);
  Picker picker(band_);
  std::vector<DayLabel*> picks;
  picker.SetCells({twelve, thirty}).SetOnPickListener([&](DayLabel* cell) {
    picks.push_back(cell);
  });
  EXPECT_EQ(picker.LastPickedCell(), nullptr);
  frames_.Tick(2);  // reports 12 then 30, then 12 and 30 again
  EXPECT_EQ(picker.LastPickedCell(), twelve);
  EXPECT_EQ(picks, std::vector<DayLabel*>{twelve});

  MoveTo(thirty, 5);  // nearer than the last report (12): it wins
  frames_.Tick();
  EXPECT_EQ(picker.LastPickedCell(), thirty);
  EXPECT_EQ(picks, (std::vector<DayLabel*>{twelve, thirty}));
  picker.Dispose();
}

TEST_F(UiPickerTest, AReleasedPickLeavesNothingPickedSilently) {
  DayLabel* twelve = Cell("Twelve", 12);
  DayLabel* thirty = Cell("Thirty", 30);
  Picker picker(band_);
  int picks = 0;
  picker.SetCells({twelve, thirty}).SetOnPickListener([&](DayLabel*) { ++picks; });
  frames_.Tick();
  ASSERT_EQ(picker.LastPickedCell(), twelve);

  DayLabel* unbound = Cell("Unbound", 300);
  picker.RemoveCell(unbound);  // not bound: nothing
  EXPECT_EQ(picker.Cells().size(), 2u);
  picker.RemoveCell(twelve);
  EXPECT_EQ(picker.Cells().size(), 2u);  // listed until its component is gone at the frame's end
  frames_.Tick();
  EXPECT_EQ(picker.Cells().size(), 1u);
  EXPECT_EQ(twelve->GetSceneObject()->GetComponent<Cell_UI_Picker>(), nullptr);
  EXPECT_NE(twelve->GetSceneObject()->GetComponent<DayLabel>(), nullptr);  // the content stays
  // The release cleared the pick without a call; the remaining cell's next report picks it.
  frames_.Tick();
  EXPECT_EQ(picker.LastPickedCell(), thirty);
  EXPECT_EQ(picks, 2);
  picker.Dispose();
}

TEST_F(UiPickerTest, BindingTwiceListsOnceAndForceInvokeNeedsAPickAndAListener) {
  DayLabel* twelve = Cell("Twelve", 12);
  Picker picker(band_);
  picker.AddCell(twelve).AddCell(twelve);
  EXPECT_EQ(picker.Cells().size(), 1u);
  EXPECT_EQ(twelve->GetSceneObject()->GetComponents<Cell_UI_Picker>().size(), 1u);

  std::vector<DayLabel*> heard;
  picker.SetOnPickListener([&](DayLabel* cell) { heard.push_back(cell); }).ForceInvoke();
  EXPECT_TRUE(heard.empty());  // nothing picked yet
  picker.SetOnPickListener(nullptr);
  frames_.Tick();
  picker.ForceInvoke();  // picked, but no listener
  EXPECT_TRUE(heard.empty());
  picker.SetOnPickListener([&](DayLabel* cell) { heard.push_back(cell); }).ForceInvoke();
  EXPECT_EQ(heard, std::vector<DayLabel*>{twelve});
  picker.Dispose();
  EXPECT_TRUE(picker.Cells().empty());
  EXPECT_EQ(picker.LastPickedCell(), nullptr);
}

// The owning screen ends the picker from inside each of its callbacks; the cells go on with
// their frames and call nothing of it again.
TEST_F(UiPickerTest, APickerEndedInsideItsOwnCallbacks) {
  struct Case {
    const char* name;
    bool onPick;    // else on focus-in
    bool dispose;   // else destroy the picker object
    bool dropCell;  // the callback also destroys the cell's object
  };
  const Case cases[] = {
      {"destroyed on pick", true, false, false},
      {"disposed on pick", true, true, false},
      {"destroyed on focus in", false, false, false},
      {"destroyed on pick with its cell", true, false, true},
      {"disposed on focus in with its cell", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DayLabel* twelve = Cell("Twelve", 12);
    DayLabel* thirty = Cell("Thirty", 30);
    auto picker = std::make_unique<Picker>(band_);
    int calls = 0;
    auto end = [&, cell = twelve](DayLabel*) {
      ++calls;
      if (c.dropCell) eng::DestroyImmediate(cell->GetSceneObject());
      if (c.dispose) {
        picker->Dispose();
      } else {
        picker.reset();
      }
    };
    picker->SetCells({twelve, thirty});
    if (c.onPick) {
      picker->SetOnPickListener(end);
    } else {
      picker->SetOnFocusIn(end);
    }
    frames_.Tick(3);
    EXPECT_EQ(calls, 1);
    picker.reset();
    frames_.Tick();
    if (!c.dropCell) eng::DestroyImmediate(twelve->GetSceneObject());
    eng::DestroyImmediate(thirty->GetSceneObject());
  }
}

}  // namespace ui_picker_test
