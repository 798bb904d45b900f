// The date picker: a popup with three spinning columns (month, day, year) over one focus
// band. Each column is a recycling list of values with blank cells at both ends; the cell in
// the band is the picked value, and every new complete calendar date is reported at once to
// the opener's callback. A tap reaching the input manager's click event closes the popup.
//
//   UIParams params;
//   params.Set("InitTime", rt::DateTime(2001, 3, 5));
//   params.Set("DateUpdateCallback", std::function<void(rt::DateTime)>(...));
//   UIManager::Instance()->Add<Picker_UI_Date>(guid, eUILayer::BASE, &params);
//
// Column ranges come from "Outgame_Date_Month_Range", "Outgame_Date_Day_Range" and
// "Outgame_Date_Year_Range" ("min,max"; the year runs from this year down to 1970 by
// default). Dates picked are never logged. A callback may close or destroy the popup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/date_time.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/windows/cell_ui_picker.h"
#include "ui/kit/windows/ui_picker.h"

namespace eng {
class LayoutRect;
struct PointerEventData;
}  // namespace eng

namespace Corvel::UI {

class UIDateCell : public eng::Cloneable<UIDateCell, InfinityCell> {
 public:
  using Formatter_Date = std::function<std::string(int32_t)>;
  class IEventListener {
   public:
    virtual ~IEventListener() = default;
    virtual void OnCreate(UIDateCell* cell) = 0;
  };

  UIText _dateText;

  // (boxed value, formatter, listener).
  void SetData(const CellDatas& datas) override;
  int32_t DateData() const { return _dateData; }
  std::string DateText() const { return _dateText.GetText(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _dateData = 0;
  IEventListener* _listener = nullptr;
};

// The focus effect of a date cell: it grows and shifts as it nears the band.
class Cell_UI_Date_Picker : public eng::Cloneable<Cell_UI_Date_Picker, Cell_UI_Picker> {
 public:
  eng::ObjPtr<eng::LayoutRect> _contentRoot;
  eng::Vector3 _startScale = eng::Vector3(1, 1, 1);
  eng::Vector3 _maxScale = eng::Vector3(1.2f, 1.2f, 1);
  eng::Vector2 _startPosition;
  // The curve at the signed distance (−1..1); linear when unset.
  std::function<float(float)> _positionCurve;

  // The effect for a distance within reach m (public for the layout preview).
  void ApplyFocus(float distance, float signedDistance, float maxDistance);

 protected:
  void OnFocusOut() override;
  void OnFocussing(float distance) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_UI_Date_Infinity_Scroll_View
    : public eng::Cloneable<Controller_UI_Date_Infinity_Scroll_View, InfinityScrollViewController>,
      public UIDateCell::IEventListener,
      public IInfinityScrollListener {
 public:
  using Picker = UIPicker<UIDateCell, Cell_UI_Date_Picker>;

  int32_t _topPaddingCount = 1;
  int32_t _bottomPaddingCount = 1;

  void Set(std::vector<int32_t> values, UIDateCell::Formatter_Date formatter,
           std::shared_ptr<Picker> picker);
  void Add(const std::vector<int32_t>& values);
  void Clear(bool destroy);
  void EndScrollCallback(std::function<void()> action);
  const std::map<int32_t, eng::ObjPtr<InfinityCell>>& GetDraws() const;
  // Brings the value into the band; a value outside the list leaves the column where it is.
  void MoveToInitValue(int32_t value);
  void MoveCenter(bool reset);
  const std::vector<int32_t>& Values() const { return _dataList; }

  void AddChild() override;
  void OnCreate(UIDateCell* cell) override;
  void OnScrollEnd() override {}
  void OnLerpEnd() override;
  void OnPointerDown();
  void OnPointerUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCreate() override { InfinityScrollViewController::OnCreate(); }

 private:
  std::vector<int32_t> _dataList;
  UIDateCell::Formatter_Date _dateFormatter;
  std::shared_ptr<Picker> _picker;
};

class Picker_UI_Date : public UIKit::UICorvelPopup {
 public:
  using Picker = Controller_UI_Date_Infinity_Scroll_View::Picker;

  eng::ObjPtr<Controller_UI_Date_Infinity_Scroll_View> _monthScroll;
  eng::ObjPtr<Controller_UI_Date_Infinity_Scroll_View> _dayScroll;
  eng::ObjPtr<Controller_UI_Date_Infinity_Scroll_View> _yearScroll;
  eng::ObjPtr<eng::LayoutRect> _focusRange;

  void OnEnter() override;
  void OnExit() override;
  void OnDatePicked(UIDateCell* cell);
  void OnEventData(eng::PointerEventData& data);

  Picker* MonthPicker() const { return _monthPicker.get(); }
  Picker* DayPicker() const { return _dayPicker.get(); }
  Picker* YearPicker() const { return _yearPicker.get(); }

  // "min,max" with the defaults for a missing or unreadable part.
  static std::pair<int32_t, int32_t> ReadRange(const std::string& text, int32_t defaultMin,
                                               int32_t defaultMax);
  // min to max by one, downwards when max < min.
  static std::vector<int32_t> RangeValues(int32_t min, int32_t max);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetUpColumn(Controller_UI_Date_Infinity_Scroll_View* column, const char* rangeKey,
                   int32_t defaultMin, int32_t defaultMax, int32_t initial,
                   const char* formatterKey, std::shared_ptr<Picker>& picker);

  std::shared_ptr<Picker> _monthPicker, _dayPicker, _yearPicker;
  std::function<void(rt::DateTime)> _onUpdateDate;
};

}  // namespace Corvel::UI
