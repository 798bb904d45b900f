#include "tournaments/rewards/attendance_templates.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "tournaments/rewards/popup_ui_attendance.h"
#include "tournaments/rewards/popup_ui_common_daily_reward.h"
#include "tournaments/rewards/popup_ui_vip_attendance.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::UI::Templates {

namespace attendance_templates_detail {

constexpr int kSpecialRewards = 3;

eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                        eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(const std::string& name, eng::SceneObject* parent, eng::Vector2 at) {
  return Sized(name, parent, at, {220, 50})->AddComponent<eng::Label>();
}

// A press reaches the calendar only while it lives: a collect or a close may remove it.
eng::SceneObject* Button(const std::string& name, Popup_UI_Attendance* owner, eng::Vector2 at,
                         void (*press)(Popup_UI_Attendance&)) {
  eng::SceneObject* object = Sized(name, owner->GetSceneObject(), at, {420, 110});
  object->AddComponent<eng::Image>();
  const eng::ObjPtr<Popup_UI_Attendance> calendar(owner);
  object->AddComponent<eng::Button>()->OnClick().AddListener([calendar, press] {
    if (Popup_UI_Attendance* live = calendar.Get()) press(*live);
  });
  return object;
}

void Collect(Popup_UI_Attendance& calendar) {
  calendar.OnClicked_Collect();
}
void Close(Popup_UI_Attendance& calendar) {
  calendar.Remove();
}

Item_UI_Attendance_Reward* DayCell(int day, eng::SceneObject* root) {
  const float x = static_cast<float>(((day - 1) % 4 - 1.5f) * 240);
  const float y = day <= 4 ? 420.0f : 150.0f;
  eng::SceneObject* object = Sized("Day" + std::to_string(day), root, {x, y}, {220, 250});
  object->AddComponent<eng::Image>();
  auto* cell = object->AddComponent<Item_UI_Attendance_Reward>();
  cell->_DayText = Text("DayText", object, {0, 90});
  auto* amount =
      Sized("Reward", object, {0, 0}, {200, 60})->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon =
      Sized("Icon", amount->GetSceneObject(), {-70, 0}, {50, 50})->AddComponent<eng::Image>();
  amount->Text = amount->GetSceneObject()->AddComponent<eng::Label>();
  cell->_rewardContainer.emplace_back(amount);
  cell->_receivedCheckRoot = Sized("Check", object, {0, -80}, {60, 60});
  cell->_specialRewardObj = Sized("BoxMark", object, {80, 100}, {50, 50});
  cell->_specialReward = cell->_specialRewardObj->AddComponent<eng::Image>();
  return cell;
}

Item_UI_Attendance_Special_Reward* SpecialItem(int index, eng::SceneObject* row) {
  eng::SceneObject* object =
      Sized("Special" + std::to_string(index + 1), row, {(index - 1) * 260.0f, 0}, {240, 140});
  auto* item = object->AddComponent<Item_UI_Attendance_Special_Reward>();
  item->_RemainObj = Sized("Remain", object, {0, -50}, {220, 40});
  item->_RemainDay = item->_RemainObj->AddComponent<eng::Label>();
  item->_receivedCheckRoot = Sized("Check", object, {0, 0}, {60, 60});
  return item;
}

}  // namespace attendance_templates_detail

namespace attendance_templates_detail {

// The calendar's days, special rewards, collect buttons, countdown and close button under its
// root.
void FillCalendar(Popup_UI_Attendance* calendar, const std::string& claimPopupGuid) {
  eng::SceneObject* root = calendar->GetSceneObject();
  calendar->AdvertisingRewardCollectionPopup = claimPopupGuid;
  for (int day = 1; day <= AttendanceCalendarDays; ++day)
    calendar->_uiRewardContainer.emplace_back(DayCell(day, root));
  calendar->_specialRootObj = Sized("Specials", root, {0, -100}, {800, 140});
  for (int i = 0; i < kSpecialRewards; ++i) {
    calendar->_uiAttendanceSpecialRewardItems.emplace_back(
        SpecialItem(i, calendar->_specialRootObj.Get()));
  }
  calendar->rewardDays = Text("RewardDays", root, {0, -200});
  calendar->_receiveText = Sized("ReceiveText", root, {0, -260}, {400, 50});
  calendar->BtnCollect = Button("BtnCollect", calendar, {0, -380}, &Collect);
  calendar->BtnCollectAds = Button("BtnCollectAds", calendar, {0, -380}, &Collect);
  calendar->BtnCollectTimer = Sized("BtnCollectTimer", root, {0, -380}, {420, 110});
  calendar->BtnCollectTimerText = calendar->BtnCollectTimer->AddComponent<Component_Corvel_Timer>();
  calendar->BtnCollectTimerText->_RemainTime =
      Text("Remain", calendar->BtnCollectTimer.Get(), {0, 0});
  eng::SceneObject* close = Sized("Button_Close", root, {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  const eng::ObjPtr<Popup_UI_Attendance> held(calendar);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Attendance* live = held.Get()) Close(*live);
  });
  calendar->_CloseBtn = close->GetComponent<eng::Button>();
}

template <class T>
T* CalendarRoot(const char* name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  return root->AddComponent<T>();
}

}  // namespace attendance_templates_detail

eng::SceneObject* AttendanceCalendar(const std::string& claimPopupGuid) {
  namespace detail = attendance_templates_detail;
  auto* calendar = detail::CalendarRoot<Popup_UI_Attendance>(AttendanceCalendarName);
  detail::FillCalendar(calendar, claimPopupGuid);
  return calendar->GetSceneObject();
}

eng::SceneObject* VipAttendanceCalendar(const std::string& claimPopupGuid) {
  namespace detail = attendance_templates_detail;
  auto* calendar =
      detail::CalendarRoot<Popup::VIP::Popup_UI_Vip_Attendance>(VipAttendanceCalendarName);
  detail::FillCalendar(calendar, claimPopupGuid);
  eng::SceneObject* root = calendar->GetSceneObject();
  calendar->_BookLvText.SetComponent(detail::Text("BookLevel", root, {0, 560}));
  for (int level = 1; level <= 3; ++level) {
    calendar->_LevelRibonObjects.emplace_back(
        detail::Sized("Ribbon" + std::to_string(level), root, {0, 620}, {500, 60}));
  }
  calendar->_LevelDecoObject = detail::Sized("Deco", root, {0, 660}, {600, 40});
  return root;
}

eng::SceneObject* AttendanceSpecialBox() {
  namespace detail = attendance_templates_detail;
  eng::SceneObject* root = eng::SceneObject::Create(AttendanceSpecialBoxName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* box = root->AddComponent<Popup_UI_Attendance_Special_Box_Reward>();
  box->_BoxImg = detail::Sized("Box", root, {0, 200}, {400, 300})->AddComponent<eng::Image>();
  box->_BoxTopImg = detail::Sized("BoxTop", root, {0, 380}, {400, 120})->AddComponent<eng::Image>();
  box->GiftImage = detail::Sized("Gift", root, {0, 200}, {200, 200})->AddComponent<eng::Image>();
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* object =
        detail::Sized("Amount" + std::to_string(i + 1), root, {(i - 1) * 260.0f, -100}, {240, 80});
    auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Icon = detail::Sized("Icon", object, {-90, 0}, {60, 60})->AddComponent<eng::Image>();
    amount->Text = object->AddComponent<eng::Label>();
    box->CurrencyAmounts.emplace_back(amount);
  }
  const std::pair<Shared::REWARD_TYPE, const char*> kinds[] = {
      {Shared::REWARD_TYPE::GEM, "Gem"},
      {Shared::REWARD_TYPE::CASH, "Cash"},
      {Shared::REWARD_TYPE::REAL_CASH, "RealCash"}};
  for (const auto& [type, name] : kinds) {
    Popup_UI_Common_Daily_Reward::Setting setting;
    setting.Type = type;
    setting.ActiveObjects.emplace_back(detail::Sized(name, root, {0, -200}, {80, 80}));
    box->Settings.push_back(std::move(setting));
  }
  return root;
}

}  // namespace Corvel::UI::Templates
