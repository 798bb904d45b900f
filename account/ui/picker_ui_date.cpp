#include "account/ui/picker_ui_date.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/input_manager.h"
#include "foundation/util/extension_components.h"

namespace Corvel::UI {

namespace picker_ui_date {

// The default label: the value's decimal text. Made once, shared by every picker.
const UIDateCell::Formatter_Date& DecimalFormatter() {
  static const UIDateCell::Formatter_Date formatter = [](int32_t value) {
    return std::to_string(value);
  };
  return formatter;
}

bool ParseInt(const std::string& text, int32_t& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  if (begin < end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end && begin != end;
}

}  // namespace picker_ui_date

namespace pud = picker_ui_date;

// ----- Cell

void UIDateCell::RemapReferences(const eng::ObjectRemap& remap) {
  InfinityCell::RemapReferences(remap);
  _dateText.Remap(remap);
}

void UIDateCell::SetData(const CellDatas& datas) {
  const int32_t* value = datas.size() > 0 ? datas[0].TryGet<int32_t>() : nullptr;
  const Formatter_Date* formatter = datas.size() > 1 ? datas[1].TryGet<Formatter_Date>() : nullptr;
  IEventListener* const* listener = datas.size() > 2 ? datas[2].TryGet<IEventListener*>() : nullptr;
  _dateData = value ? *value : 0;
  const Formatter_Date& format = formatter && *formatter ? *formatter : pud::DecimalFormatter();
  if (_dateText.GetComponent()) _dateText.SetText(format(_dateData));
  _listener = listener ? *listener : nullptr;
  if (_listener) _listener->OnCreate(this);
}

// ----- Focus effect

void Cell_UI_Date_Picker::RemapReferences(const eng::ObjectRemap& remap) {
  Cell_UI_Picker::RemapReferences(remap);
  remap.Remap(_contentRoot);
}

void Cell_UI_Date_Picker::ApplyFocus(float distance, float signedDistance, float maxDistance) {
  eng::LayoutRect* content = _contentRoot.Get();
  if (!content) return;
  if (maxDistance == 0.0f || distance >= maxDistance) {
    content->SetLocalScale(_startScale);
    return;
  }
  const float t = std::clamp((maxDistance - distance) / maxDistance, 0.0f, 1.0f);
  const eng::Vector3 scale(_startScale.x + (_maxScale.x - _startScale.x) * t,
                           _startScale.y + (_maxScale.y - _startScale.y) * t,
                           _startScale.z + (_maxScale.z - _startScale.z) * t);
  content->SetLocalScale(scale);
  const float s = signedDistance / maxDistance;
  const float y = _positionCurve ? _positionCurve(s) : s;
  const float sx = scale.x == 0.0f ? 1.0f : scale.x;
  const float sy = scale.y == 0.0f ? 1.0f : scale.y;
  content->SetAnchoredPosition(eng::Vector2(y * _startPosition.x / sx, y * _startPosition.y / sy));
}

void Cell_UI_Date_Picker::OnFocussing(float distance) {
  ApplyFocus(distance, GetSignedDistance(), GetMaxDistance());
}

void Cell_UI_Date_Picker::OnFocusOut() {
  if (eng::LayoutRect* content = _contentRoot.Get()) content->SetLocalScale(_startScale);
}

// ----- Column

void Controller_UI_Date_Infinity_Scroll_View::Set(std::vector<int32_t> values,
                                                  UIDateCell::Formatter_Date formatter,
                                                  std::shared_ptr<Picker> picker) {
  _dataList = std::move(values);
  _dateFormatter = std::move(formatter);
  _picker = std::move(picker);
}

void Controller_UI_Date_Infinity_Scroll_View::Add(const std::vector<int32_t>& values) {
  _dataList.insert(_dataList.end(), values.begin(), values.end());
}

void Controller_UI_Date_Infinity_Scroll_View::Clear(bool destroy) {
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

void Controller_UI_Date_Infinity_Scroll_View::EndScrollCallback(std::function<void()> action) {
  if (InfinityScrollView* view = ScrollView()) view->m_EndScrollCallback = std::move(action);
}

const std::map<int32_t, eng::ObjPtr<InfinityCell>>&
Controller_UI_Date_Infinity_Scroll_View::GetDraws() const {
  static const std::map<int32_t, eng::ObjPtr<InfinityCell>> none;
  InfinityScrollView* view = ScrollView();
  return view ? view->DrawObject() : none;
}

void Controller_UI_Date_Infinity_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  const eng::ObjPtr<InfinityScrollView> alive(view);
  const CellAsset value = view->m_Prefabs.front();
  const CellAsset blank = view->m_Prefabs.size() > 1 ? view->m_Prefabs[1] : value;
  for (int32_t i = 0; i < _topPaddingCount && alive; ++i) view->AddChild(blank, eng::Rect(), {});
  const std::vector<int32_t> values = _dataList;  // a cell's binding may reset the column
  IEventListener* listener = this;
  for (std::size_t i = 0; i < values.size() && alive; ++i) {
    view->AddChild(value, eng::Rect(),
                   CellDatas{rt::Box(values[i]), rt::Box(_dateFormatter), rt::Box(listener)});
  }
  for (int32_t i = 0; i < _bottomPaddingCount && alive; ++i) view->AddChild(blank, eng::Rect(), {});
  if (!alive) return;
  // With one blank cell at each end, snapping never rests on a blank one.
  view->_SnappingSearchMinOffset = 1;
  view->_SnappingSearchMaxOffset = -2;
}

void Controller_UI_Date_Infinity_Scroll_View::OnCreate(UIDateCell* cell) {
  if (_picker) _picker->AddCell(cell);
}

void Controller_UI_Date_Infinity_Scroll_View::MoveToInitValue(int32_t value) {
  const auto it = std::find(_dataList.begin(), _dataList.end(), value);
  InfinityScrollView* view = ScrollView();
  if (it == _dataList.end() || !view) return;
  const int32_t index = static_cast<int32_t>(it - _dataList.begin()) + _topPaddingCount;
  view->MoveIndex(index, InfinityScrollView::eMoveAnchor::CENTER, false);
}

void Controller_UI_Date_Infinity_Scroll_View::MoveCenter(bool reset) {
  InfinityScrollView* view = ScrollView();
  if (!view || !view->ContentsRectTransform() || !view->ScrollRectTransform()) return;
  eng::LayoutRect* content = view->ContentsRectTransform();
  const eng::ObjPtr<InfinityScrollView> alive(view);
  if (reset) {
    content->SetAnchoredPosition(eng::Vector2(0, 0));
    view->OnValueChanged(eng::Vector2(0, 0));
    if (!alive) return;
  }
  float x = 0.5f * (view->ScrollRectTransform()->GetRect().width - content->SizeDelta().x);
  if (view->m_StartAnchor == InfinityScrollView::eAnchor::UpperRight ||
      view->m_StartAnchor == InfinityScrollView::eAnchor::LowerRight) {
    x = -x;
  }
  content->SetAnchoredPosition(eng::Vector2(x, content->AnchoredPosition().y));
}

void Controller_UI_Date_Infinity_Scroll_View::OnLerpEnd() {
  if (InfinityScrollView* view = ScrollView(); view && view->Scroll())
    view->Scroll()->StopMovement();
}

void Controller_UI_Date_Infinity_Scroll_View::OnPointerDown() {
  eng::Log::Warning("[Picker_UI_Date] OnPointerDown");
}
void Controller_UI_Date_Infinity_Scroll_View::OnPointerUp() {
  eng::Log::Warning("[Picker_UI_Date] OnPointerUp");
}

void Controller_UI_Date_Infinity_Scroll_View::OnEnable() {
  if (InfinityScrollView* view = ScrollView()) {
    view->RemoveListener(this);
    view->AddListener(this);
  }
}

void Controller_UI_Date_Infinity_Scroll_View::OnDisable() {
  if (InfinityScrollView* view = ScrollView()) view->RemoveListener(this);
}

// ----- Popup

void Picker_UI_Date::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(_monthScroll);
  remap.Remap(_dayScroll);
  remap.Remap(_yearScroll);
  remap.Remap(_focusRange);
}

std::pair<int32_t, int32_t> Picker_UI_Date::ReadRange(const std::string& text, int32_t defaultMin,
                                                      int32_t defaultMax) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    parts.push_back(
        text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  int32_t min = defaultMin, max = defaultMax;
  if (parts.empty() || !pud::ParseInt(parts[0], min)) min = defaultMin;
  if (parts.size() < 2 || !pud::ParseInt(parts[1], max)) max = defaultMax;
  return {min, max};
}

std::vector<int32_t> Picker_UI_Date::RangeValues(int32_t min, int32_t max) {
  const int32_t step = max >= min ? 1 : -1;
  const int64_t count = std::llabs(static_cast<int64_t>(max) - min) + 1;
  std::vector<int32_t> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int64_t i = 0; i < count; ++i) values.push_back(static_cast<int32_t>(min + i * step));
  return values;
}

void Picker_UI_Date::SetUpColumn(Controller_UI_Date_Infinity_Scroll_View* column,
                                 const char* rangeKey, int32_t defaultMin, int32_t defaultMax,
                                 int32_t initial, const char* formatterKey,
                                 std::shared_ptr<Picker>& picker) {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  const std::string text =
      constants ? constants->GetString(rangeKey, rt::NStr("")).Value() : std::string();
  const auto [min, max] = ReadRange(text, defaultMin, defaultMax);
  picker = std::make_shared<Picker>(_focusRange.Get());
  const eng::ObjPtr<Picker_UI_Date> self(this);
  picker->SetOnPickListener([self](UIDateCell* cell) {
    if (self) self->OnDatePicked(cell);
  });
  picker->ForceInvoke();
  UIDateCell::Formatter_Date formatter = GetParam<UIDateCell::Formatter_Date>(formatterKey);
  if (!formatter) formatter = pud::DecimalFormatter();
  if (!column) return;
  column->Set(RangeValues(min, max), std::move(formatter), picker);
  column->ReLoadData(false);
  if (!self) return;
  column->MoveCenter(false);
  column->MoveToInitValue(initial);
}

void Picker_UI_Date::OnEnter() {
  UICorvelPopup::OnEnter();
  const eng::ObjPtr<Picker_UI_Date> self(this);
  rt::DateTime initial;  // year 1, January, day 1
  TryGetParam<rt::DateTime>("InitTime", initial);
  _onUpdateDate = GetParam<std::function<void(rt::DateTime)>>("DateUpdateCallback");
  if (_monthScroll)
    Util::Extension::ForceRebuildLayoutImmediate(_monthScroll->GetSceneObject()->Parent());
  SetUpColumn(_monthScroll.Get(), "Outgame_Date_Month_Range", 1, 12, initial.Month(),
              "MonthFormatter", _monthPicker);
  if (!self) return;
  SetUpColumn(_dayScroll.Get(), "Outgame_Date_Day_Range", 1, 31, initial.Day(), "DayFormatter",
              _dayPicker);
  if (!self) return;
  SetUpColumn(_yearScroll.Get(), "Outgame_Date_Year_Range", rt::DateTime::Now().Year(), 1970,
              initial.Year(), "YearFormatter", _yearPicker);
  if (!self) return;
  if (InputManager* input = InputManager::Instance()) {
    input->PointerClick -= rt::Bind(this, &Picker_UI_Date::OnEventData);
    input->PointerClick += rt::Bind(this, &Picker_UI_Date::OnEventData);
  }
}

void Picker_UI_Date::OnExit() {
  if (InputManager::IsValidInstance())
    InputManager::Instance()->PointerClick -= rt::Bind(this, &Picker_UI_Date::OnEventData);
  UICorvelPopup::OnExit();
}

void Picker_UI_Date::OnEventData(eng::PointerEventData&) {
  Remove();
}

void Picker_UI_Date::OnDatePicked(UIDateCell*) {
  UIDateCell* year = _yearPicker ? _yearPicker->LastPickedCell() : nullptr;
  UIDateCell* month = _monthPicker ? _monthPicker->LastPickedCell() : nullptr;
  UIDateCell* day = _dayPicker ? _dayPicker->LastPickedCell() : nullptr;
  if (!year || !month || !day) return;
  const int32_t y = year->DateData(), m = month->DateData(), d = day->DateData();
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > rt::DateTime::DaysInMonth(y, m)) return;
  if (!_onUpdateDate) return;
  auto callback = _onUpdateDate;  // the callback may close or destroy the popup
  callback(rt::DateTime(y, m, d));
}

}  // namespace Corvel::UI
