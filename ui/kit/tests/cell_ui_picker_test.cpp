// The picker cell on real rectangles: the range test, when measuring starts, the order in
// which the picker and the cell's own hooks hear of focus changes, release at the frame's end,
// and owners destroyed from inside their callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"
#include "ui/kit/windows/cell_ui_picker.h"

namespace cell_ui_picker_test {

using Corvel::UI::Cell_UI_Picker;
using Corvel::UI::IPickerCell;
using Corvel::UI::IPickEventListener;

using Log = std::vector<std::string>;

// Writes each call to a log that the cell's hooks can share, which makes the order between the two
// sides visible.
struct Recorder : IPickEventListener {
  explicit Recorder(Log& log) : log(log) {}
  void OnFocusIn(IPickerCell*) override { Note("picker:in"); }
  void OnFocusOut(IPickerCell*) override { Note("picker:out"); }
  void OnFocussing(IPickerCell*, float) override { Note("picker:focussing"); }
  void OnRelease(IPickerCell*) override { Note("picker:release"); }
  void Note(const std::string& what) {
    log.push_back(what);
    // Runs after the entry is written, so a callback that destroys the cell can't lose the note
    // that triggered it; a release caused by the callback lands behind it.
    if (onCall) onCall(what);
  }
  Log& log;
  std::function<void(const std::string&)> onCall;
};

// A cell that notes its own hooks in the same log.
class NotingCell : public eng::Cloneable<NotingCell, Cell_UI_Picker> {
 public:
  // Has to be set before the first focus change, as the hooks use it unchecked.
  Log* log = nullptr;

 protected:
  void OnFocusIn() override { log->push_back("cell:in"); }
  void OnFocusOut() override { log->push_back("cell:out"); }
  void OnFocussing(float) override { log->push_back("cell:focussing"); }
};

// Calls Set on a cell from inside a frame.
class Setter : public eng::Cloneable<Setter> {
 public:
  std::function<void()> set;

 protected:
  void Update() override {
    // The function is moved out before it runs, so it is called in one frame only.
    if (set) std::exchange(set, nullptr)();
  }
};

class CellUiPickerTest : public ::testing::Test {
 protected:
  // Column, band and item share the same centre anchors and pivots, so the item's y is its signed
  // distance from the band's centre. It starts at 200, well out of range.
  void SetUp() override {
    column_ = eng::SceneObject::Create("Column");
    column_->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                        {0, 0}, {300, 600});
    band_ = eng::SceneObject::Create("Band", column_)->AddComponent<eng::LayoutRect>();
    band_->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 40});
    item_ = eng::SceneObject::Create("Item", column_);
    itemRect_ = item_->AddComponent<eng::LayoutRect>();
    // Half of 61.4 plus half of 40: a maximum distance of 50.7.
    itemRect_->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 61.4f});
    cell_ = item_->AddComponent<NotingCell>();
    cell_->log = &log_;
  }
  void MoveTo(float y) { itemRect_->SetAnchoredPosition({0, y}); }

  testing_support::FrameDriver driver_;
  eng::SceneObject* column_ = nullptr;
  eng::LayoutRect* band_ = nullptr;
  eng::SceneObject* item_ = nullptr;
  eng::LayoutRect* itemRect_ = nullptr;
  NotingCell* cell_ = nullptr;
  Log log_;
  // Holds a reference to log_, which is therefore declared above it and destroyed after it.
  Recorder picker_{log_};
};

TEST_F(CellUiPickerTest, TheRangeComparesWholeNumbersOfDistanceAndMaximum) {
  cell_->Set(band_, itemRect_, &picker_);
  EXPECT_FLOAT_EQ(cell_->GetMaxDistance(), 50.7f);
  // Fractions are cut off on both sides before a strict comparison: 49 < 50 is in range, but 50.2
  // becomes 50, and 50 < 50 fails even though 50.2 is below 50.7.
  EXPECT_TRUE(cell_->IsInRange(49.9f));
  EXPECT_FALSE(cell_->IsInRange(50.2f));
  MoveTo(-49.9f);
  EXPECT_NEAR(cell_->GetDistance(band_), 49.9f, 0.001f);
  EXPECT_LT(cell_->GetSignedDistance(), 0.0f);  // below the band
  driver_.Tick();
  EXPECT_TRUE(cell_->IsInRange());
  MoveTo(50.2f);
  driver_.Tick();
  EXPECT_FALSE(cell_->IsInRange());
}

// The item is moved into range first, so the silence comes from the missing band and not from the
// distance.
TEST_F(CellUiPickerTest, ACellWithoutABandDoesNothingAndMeasuringStartsTheFrameAfterSet) {
  MoveTo(0);
  driver_.Tick(2);
  EXPECT_TRUE(log_.empty());

  auto* setter = eng::SceneObject::Create("Setter")->AddComponent<Setter>();
  // Called from an Update, in the middle of a frame; a Set made between frames, as in the other
  // tests, is measured in the very next one.
  setter->set = [&] { cell_->Set(band_, itemRect_, &picker_); };
  driver_.Tick();  // Set inside this frame
  EXPECT_TRUE(log_.empty());
  driver_.Tick();
  EXPECT_EQ(log_, (Log{"picker:in", "cell:in", "cell:focussing", "picker:focussing"}));
}

TEST_F(CellUiPickerTest, ThePickerHearsOfEntryFirstAndOfFocussingAndLeavingAfterTheCell) {
  cell_->Set(band_, itemRect_, &picker_);
  driver_.Tick();  // out of range: nothing
  EXPECT_TRUE(log_.empty());
  MoveTo(10);
  // The first of the two frames brings entry and focussing, the second focussing alone. The frame
  // that finds the cell outside brings only the leaving calls, without a last focussing.
  driver_.Tick(2);
  MoveTo(-200);
  driver_.Tick();
  EXPECT_EQ(log_, (Log{"picker:in", "cell:in", "cell:focussing", "picker:focussing",
                       "cell:focussing", "picker:focussing", "cell:out", "picker:out"}));
}

TEST_F(CellUiPickerTest, ReleaseRemovesOnlyTheCellAndThePickerHearsAtTheFramesEnd) {
  cell_->Set(band_, itemRect_, &picker_);
  eng::ObjPtr<NotingCell> cell(cell_);
  cell_->Release();
  EXPECT_TRUE(log_.empty());  // destroyed at the end of the frame
  driver_.Tick();
  EXPECT_EQ(log_, (Log{"picker:release"}));
  EXPECT_FALSE(cell.IsAlive());
  EXPECT_TRUE(eng::ObjPtr<eng::SceneObject>(item_).IsAlive());
  EXPECT_EQ(item_->GetComponent<eng::LayoutRect>(), itemRect_);
}

// The fixture's own cell has no band during the loop, so the log holds notes from the doomed cell
// alone.
TEST_F(CellUiPickerTest, APickerThatDestroysTheItemOrGoesAwayFirstIsSafe) {
  for (const char* when : {"picker:in", "picker:focussing", "picker:out"}) {
    SCOPED_TRACE(when);
    log_.clear();
    eng::SceneObject* item = eng::SceneObject::Create("Doomed", column_);
    auto* rect = item->AddComponent<eng::LayoutRect>();
    rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto* cell = item->AddComponent<NotingCell>();
    cell->log = &log_;
    cell->Set(band_, rect, &picker_);
    const std::string trigger = when;
    picker_.onCall = [&, item, trigger](const std::string& what) {
      // Destroys the cell at once, while it is still inside the call to its picker. It must then
      // make no further calls except one release, which the checks below want last and exactly
      // once.
      if (what == trigger) eng::DestroyImmediate(item);
    };
    driver_.Tick();
    // Leaving needs an entry first, so this case takes a second frame with the item at 250, beyond
    // its maximum of 30 + 20 = 50.
    if (trigger == "picker:out") {
      rect->SetAnchoredPosition({0, 250});
      driver_.Tick();
    }
    // Dropped because the callback still holds a pointer to the destroyed item.
    picker_.onCall = nullptr;
    EXPECT_EQ(log_.back(), "picker:release");
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "picker:release"), 1);
  }

  // The picker is gone before its cell: the cell's destruction calls nobody.
  auto gone = std::make_unique<Recorder>(log_);
  cell_->Set(band_, itemRect_, gone.get());
  // The cell was handed a raw pointer and isn't told that the picker is gone. From here its own
  // hooks go on as usual, while no picker line may appear, not even for the release.
  gone.reset();
  log_.clear();
  MoveTo(0);
  driver_.Tick();
  cell_->Release();
  driver_.Tick();
  EXPECT_EQ(log_, (Log{"cell:in", "cell:focussing",
                       "cell:focussing"}));  // the release frame measures too
}

}  // namespace cell_ui_picker_test
