// The date picker through the window stack: the columns' ranges from the constant table, the
// dates it reports as the columns pick values (never an impossible one), where the columns
// start, the tap that closes it, and a popup destroyed from inside its report.
#include "account/ui/picker_ui_date.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/ui/account_screen_templates.h"
#include "account/ui/tests/account_form_fixture.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/input_manager.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace picker_ui_date_test {

using namespace Corvel::UI;
using Column = Controller_UI_Date_Infinity_Scroll_View;

class PickerUiDateTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The picker and its cells as the client ships them.
    Corvel::UI::Templates::RegisterAccountScreenCells();
    Template("g-date", "Picker_UI_Date", [] {
      eng::SceneObject* root = Corvel::UI::Templates::DatePickerPopup();
      auto* popup = root->GetComponent<Picker_UI_Date>();
      // Far from every cell: only the test's spins pick values.
      popup->_focusRange->SetAnchoredPosition({0, 100000});
      // Every month and day the spins ask for is drawn; the year column shows this year's
      // decade, so a year before it is scrolled to.
      const auto tall = [](Column* column, float height) {
        column->GetSceneObject()->GetComponent<eng::LayoutRect>()->SetSizeDelta({200, height});
      };
      tall(popup->_monthScroll.Get(), 6000);
      tall(popup->_dayScroll.Get(), 6000);
      tall(popup->_yearScroll.Get(), 1500);
      // Unsnapped, a column left where it is stands at the top of its list.
      for (Column* column :
           {popup->_monthScroll.Get(), popup->_dayScroll.Get(), popup->_yearScroll.Get()}) {
        column->GetSceneObject()->GetComponent<InfinityScrollView>()->m_Snapping =
            InfinityScrollView::eSnappingType::NONE;
      }
      return root;
    });
    Start();
    rt::DateTime::SetFixedNow(rt::DateTime(2027, 1, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  }
  void TearDown() override { rt::DateTime::SetFixedNow(rt::DateTime()); }

  Picker_UI_Date* Open(std::optional<rt::DateTime> init) {
    UIParams params;
    if (init) params.Set("InitTime", *init);
    params.Set("DateUpdateCallback", std::function<void(rt::DateTime)>([this](rt::DateTime date) {
                 reports_.push_back(date.ToString("yyyy-MM-dd"));
                 if (onReport_) onReport_();
               }));
    auto* popup = UIManager::Instance()->Add<Picker_UI_Date>("g-date", eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  // The column's picker moves to the drawn cell of the value, as the band's measuring would.
  void Spin(Column* column, Picker_UI_Date::Picker* picker, int32_t value) {
    for (const auto& [index, cell] : column->GetDraws()) {
      auto* date = dynamic_cast<UIDateCell*>(cell.Get());
      if (!date || date->DateData() != value) continue;
      picker->OnFocussing(date->GetSceneObject()->GetComponent<Cell_UI_Date_Picker>(),
                          distance_ -= 1.0f);
      return;
    }
    ADD_FAILURE() << "value not drawn: " << value;
  }

  testing_support::FrameDriver driver_;
  std::vector<std::string> reports_;
  std::function<void()> onReport_;
  float distance_ = 1000.0f;
};

TEST_F(PickerUiDateTest, RangesComeFromTheConstantsWithTheirDefaults) {
  struct Case {
    const char* text;
    std::pair<int32_t, int32_t> range;
  };
  for (const Case& c : {Case{"5", {5, 31}}, Case{"x,10", {1, 10}}, Case{"", {1, 31}},
                        Case{"3,7", {3, 7}}, Case{"4,y", {4, 31}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Picker_UI_Date::ReadRange(c.text, 1, 31), c.range);
  }
  auto* popup = Open(std::nullopt);
  ASSERT_NE(popup, nullptr);
  const auto& years = popup->_yearScroll->Values();
  ASSERT_FALSE(years.empty());
  EXPECT_EQ(years.front(), rt::DateTime::Now().Year());
  EXPECT_EQ(years.back(), 1970);
  EXPECT_EQ(popup->_monthScroll->Values().size(), 12u);
  EXPECT_EQ(popup->_dayScroll->Values().back(), 31);
}

TEST_F(PickerUiDateTest, OnlyCalendarDatesAreReported) {
  auto* popup = Open(rt::DateTime(2023, 4, 10));
  ASSERT_NE(popup, nullptr);
  Spin(popup->_yearScroll.Get(), popup->YearPicker(), 2023);
  Spin(popup->_monthScroll.Get(), popup->MonthPicker(), 4);
  EXPECT_TRUE(reports_.empty());  // no day picked yet
  Spin(popup->_dayScroll.Get(), popup->DayPicker(), 30);
  Spin(popup->_dayScroll.Get(), popup->DayPicker(), 31);  // 31 April
  Spin(popup->_dayScroll.Get(), popup->DayPicker(), 30);
  EXPECT_EQ(reports_, (std::vector<std::string>{"2023-04-30", "2023-04-30"}));

  reports_.clear();
  Spin(popup->_monthScroll.Get(), popup->MonthPicker(), 2);
  Spin(popup->_dayScroll.Get(), popup->DayPicker(), 29);
  Spin(popup->_yearScroll.Get(), popup->YearPicker(), 2024);
  Spin(popup->_yearScroll.Get(), popup->YearPicker(), 2023);
  EXPECT_EQ(reports_, (std::vector<std::string>{"2024-02-29"}));
}

// The columns' picker is the kit's: a released cell leaves its column and, when it was the
// pick, leaves nothing picked, so no date is reported from it any more.
TEST_F(PickerUiDateTest, AReleasedDayCellIsNoLongerThePick) {
  auto* popup = Open(rt::DateTime(2023, 4, 10));
  ASSERT_NE(popup, nullptr);
  Spin(popup->_yearScroll.Get(), popup->YearPicker(), 2023);
  Spin(popup->_monthScroll.Get(), popup->MonthPicker(), 4);
  Spin(popup->_dayScroll.Get(), popup->DayPicker(), 12);
  ASSERT_EQ(reports_, std::vector<std::string>{"2023-04-12"});
  UIDateCell* picked = popup->DayPicker()->LastPickedCell();
  ASSERT_NE(picked, nullptr);
  const std::size_t listed = popup->DayPicker()->Cells().size();
  picked->GetSceneObject()->GetComponent<Cell_UI_Date_Picker>()->Release();
  driver_.Tick();
  EXPECT_EQ(popup->DayPicker()->LastPickedCell(), nullptr);
  EXPECT_EQ(popup->DayPicker()->Cells().size(), listed - 1);
  reports_.clear();
  Spin(popup->_monthScroll.Get(), popup->MonthPicker(), 5);
  EXPECT_TRUE(reports_.empty()) << "no day is picked";
}

TEST_F(PickerUiDateTest, AYearOutsideTheRangeLeavesTheYearColumnWhereItIs) {
  auto year = [](Picker_UI_Date* popup) {
    return popup->_yearScroll->ScrollView()->ContentsRectTransform()->AnchoredPosition().y;
  };
  auto* none = Open(std::nullopt);  // year 1: not in the list
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(year(none), 0.0f);
  none->Remove();
  driver_.TickFor(1.0);
  auto* inRange = Open(rt::DateTime(2000, 6, 15));
  ASSERT_NE(inRange, nullptr);
  const float moved = year(inRange);
  EXPECT_GT(moved, 0.0f);
  inRange->Remove();
  driver_.TickFor(1.0);
  auto* again = Open(rt::DateTime(1900, 6, 15));  // the same window, opened again
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(year(again), moved);
}

TEST_F(PickerUiDateTest, ATapElsewhereClosesThePopupAndLaterTapsFindNoListener) {
  auto* popup = Open(rt::DateTime(2000, 6, 15));
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Picker_UI_Date> alive(popup);
  eng::PointerEventData tap;
  InputManager::Instance()->OnPointerClick(tap);
  driver_.TickFor(1.0);
  EXPECT_FALSE(alive.IsAlive() && alive->IsOpened());
  EXPECT_TRUE(InputManager::Instance()->PointerClick.IsNull());
}

TEST_F(PickerUiDateTest, APopupDestroyedFromInsideItsReportIsLeftAlone) {
  auto* popup = Open(rt::DateTime(2023, 4, 10));
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<eng::SceneObject> owner(popup->GetSceneObject());
  Spin(popup->_yearScroll.Get(), popup->YearPicker(), 2023);
  Spin(popup->_monthScroll.Get(), popup->MonthPicker(), 4);
  onReport_ = [owner] { eng::DestroyImmediate(owner.Get()); };
  Spin(popup->_dayScroll.Get(), popup->DayPicker(), 12);
  EXPECT_FALSE(owner.IsAlive());
  EXPECT_EQ(reports_, std::vector<std::string>{"2023-04-12"});
  driver_.TickFor(1.0);
}

}  // namespace picker_ui_date_test
