/*
 * Builds the object trees of the attendance calendar, its VIP variant and the special reward box
 * in code, and wires the created objects into the fields their popup components read. Both
 * calendars go through CalendarRoot for the root and component and then FillCalendar for the
 * common content; the VIP one adds its book-level objects afterwards. The vectors are filled in
 * display order, because the popups match reward data to them by position. Nothing here sets
 * reward data: the popups do that when they open.
 */
#include "tournaments/rewards/attendance_templates.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/rewards/attendance_box_reward.h"
#include "tournaments/rewards/popup_ui_attendance.h"
#include "tournaments/rewards/popup_ui_vip_attendance.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

namespace attendance_templates_detail {

// SpecialItem centres the row for this count: its factor (index - 1) gives -260, 0 and 260. Three
// items 240 wide at a step of 260 take 2 * 260 + 240 = 760 of the row's 800, so another count
// needs a new offset and width. Special rewards beyond this count get no item in the calendar's
// Init.
constexpr int kSpecialRewards = 3;

// A press reaches the calendar only while it lives: a collect or a close may remove it.
eng::SceneObject* PressButton(const std::string& name, Popup_UI_Attendance* owner, eng::Vector2 at,
                              void (*press)(Popup_UI_Attendance&)) {
  // The listener keeps this handle instead of the raw owner pointer, since the button's callback
  // can outlive the call that built it and has to test for a removed calendar.
  const eng::ObjPtr<Popup_UI_Attendance> calendar(owner);
  return UiBuilder::Button(owner->GetSceneObject(), name, at, {420, 110},
                           [calendar, press] {
                             if (Popup_UI_Attendance* live = calendar.Get()) press(*live);
                           })
      ->GetSceneObject();
}

void Collect(Popup_UI_Attendance& calendar) {
  calendar.OnClicked_Collect();
}
void Close(Popup_UI_Attendance& calendar) {
  calendar.Remove();
}

Item_UI_Attendance_Reward* DayCell(int day, eng::SceneObject* root) {
  // Four cells to a row, centred on zero: day 1 gives (0 - 1.5) * 240 = -360 and day 4 gives 360.
  // Day 5 wraps back to -360 on the lower row, and day 7 ends at 120. Days count from 1, hence the
  // day - 1.
  const float x = static_cast<float>(((day - 1) % 4 - 1.5f) * 240);
  const float y = day <= 4 ? 420.0f : 150.0f;
  eng::SceneObject* object = UiBuilder::Node(root, "Day" + std::to_string(day), {x, y}, {220, 250});
  object->AddComponent<eng::Image>();
  auto* cell = object->AddComponent<Item_UI_Attendance_Reward>();
  cell->_DayText = UiBuilder::Text(object, "DayText", {0, 90}, {220, 50});
  auto* amount = UiBuilder::Node(object, "Reward", {0, 0}, {200, 60})
                     ->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(amount->GetSceneObject(), "Icon", {-70, 0}, {50, 50})
                     ->AddComponent<eng::Image>();
  amount->Text = amount->GetSceneObject()->AddComponent<eng::Label>();
  // The cell gets a single amount slot, so a day with several rewards shows just the first one.
  // Adding slots to this container is enough to show more, as SetRewards walks all of them.
  cell->_rewardContainer.emplace_back(amount);
  cell->_receivedCheckRoot = UiBuilder::Node(object, "Check", {0, -80}, {60, 60});
  cell->_specialRewardObj = UiBuilder::Node(object, "BoxMark", {80, 100}, {50, 50});
  // The mark's picture component sits on the same object that is switched on and off, so hiding
  // the mark hides the picture with it.
  cell->_specialReward = cell->_specialRewardObj->AddComponent<eng::Image>();
  // The day's looks by its receive state.
  cell->_animator = eng::AddStateAnimator(
      object, {"NotYetReceived", "CanReceive", "AlreadyReceived", "OnReceive"});
  return cell;
}

Item_UI_Attendance_Special_Reward* SpecialItem(int index, eng::SceneObject* row) {
  eng::SceneObject* object = UiBuilder::Node(row, "Special" + std::to_string(index + 1),
                                             {(index - 1) * 260.0f, 0}, {240, 140});
  auto* item = object->AddComponent<Item_UI_Attendance_Special_Reward>();
  item->_RemainObj = UiBuilder::Node(object, "Remain", {0, -50}, {220, 40});
  item->_RemainDay = item->_RemainObj->AddComponent<eng::Label>();
  item->_receivedCheckRoot = UiBuilder::Node(object, "Check", {0, 0}, {60, 60});
  // The day the box opens on, and the box's looks by its receive state.
  item->_DayText.emplace_back(UiBuilder::Text(object, "DayText", {0, 50}, {220, 40}));
  // These are the state names the item's animator can play. The item asks for them by string, so a
  // name changed here has to change in the item's animation fields too, including the spelling
  // "Recieve".
  item->_animator = eng::AddStateAnimator(
      object, {"Lock", "Unlock", "CanReceive", "AlreadyReceived", "Recieve", "LockTouch"});
  return item;
}

}  // namespace attendance_templates_detail

namespace attendance_templates_detail {

// The calendar's days, special rewards, collect buttons, countdown and close button under its
// root.
void FillCalendar(Popup_UI_Attendance* calendar, const std::string& claimPopupGuid) {
  eng::SceneObject* root = calendar->GetSceneObject();
  calendar->AdvertisingRewardCollectionPopup = claimPopupGuid;
  // Init gives the first reward entry to the first cell, so the cells must be added in day order
  // for positions and day numbers to agree.
  for (int day = 1; day <= AttendanceCalendarDays; ++day)
    calendar->_uiRewardContainer.emplace_back(DayCell(day, root));
  // The row must exist before the loop, because the special items are created as its children.
  // Hiding this one object also hides them all when the calendar has no special rewards.
  calendar->_specialRootObj = UiBuilder::Node(root, "Specials", {0, -100}, {800, 140});
  for (int i = 0; i < kSpecialRewards; ++i) {
    calendar->_uiAttendanceSpecialRewardItems.emplace_back(
        SpecialItem(i, calendar->_specialRootObj.Get()));
  }
  calendar->rewardDays = UiBuilder::Text(root, "RewardDays", {0, -200}, {220, 50});
  calendar->_receiveText = UiBuilder::Node(root, "ReceiveText", {0, -260}, {400, 50});
  calendar->BtnCollect = PressButton("BtnCollect", calendar, {0, -380}, &Collect);
  // Both collect buttons and the countdown share one place and size, and OnEnter shows one of the
  // three. The two buttons run the same handler: whether an advert comes first is decided by the
  // calendar's state, not by which button was pressed.
  calendar->BtnCollectAds = PressButton("BtnCollectAds", calendar, {0, -380}, &Collect);
  calendar->BtnCollectTimer = UiBuilder::Node(root, "BtnCollectTimer", {0, -380}, {420, 110});
  // The timer component sits on the countdown object itself, while its text is a child. OnEnter
  // can therefore switch the whole countdown through BtnCollectTimer.
  calendar->BtnCollectTimerText = calendar->BtnCollectTimer->AddComponent<Component_Corvel_Timer>();
  calendar->BtnCollectTimerText->_RemainTime =
      UiBuilder::Text(calendar->BtnCollectTimer.Get(), "Remain", {0, 0}, {220, 50});
  eng::SceneObject* close = UiBuilder::Node(root, "Button_Close", {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  // The close button is put together by hand as a picture with a button component, so it needs its
  // own handle and its own test that the calendar still lives, as PressButton does for the collect
  // buttons.
  const eng::ObjPtr<Popup_UI_Attendance> held(calendar);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Attendance* live = held.Get()) Close(*live);
  });
  calendar->_CloseBtn = close->GetComponent<eng::Button>();
}

// T has to be Popup_UI_Attendance or derive from it, since the result is passed to FillCalendar.
// The panel is created without a parent.
template <class T>
T* CalendarRoot(const char* name) {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, name);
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
  calendar->_BookLvText.SetComponent(UiBuilder::Text(root, "BookLevel", {0, 560}, {220, 50}));
  // Ribbons and seventh-day frames are parallel lists: index 0 holds the objects of book level 1
  // and index 2 those of level 3. Both lists have to grow together.
  for (int level = 1; level <= 3; ++level) {
    calendar->_LevelRibonObjects.emplace_back(
        UiBuilder::Node(root, "Ribbon" + std::to_string(level), {0, 620}, {500, 60}));
    // The seventh day's frame of the book level, over the seventh day.
    calendar->_LevelDay7Objects.emplace_back(
        UiBuilder::Node(root, "Day7_" + std::to_string(level), {0, -420}, {900, 220}));
  }
  calendar->_LevelDecoObject = UiBuilder::Node(root, "Deco", {0, 660}, {600, 40});
  return root;
}

eng::SceneObject* AttendanceSpecialBox() {
  namespace detail = attendance_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, AttendanceSpecialBoxName);
  auto* box = root->AddComponent<Popup_UI_Attendance_Special_Box_Reward>();
  box->_BoxImg = UiBuilder::Node(root, "Box", {0, 200}, {400, 300})->AddComponent<eng::Image>();
  box->_BoxTopImg =
      UiBuilder::Node(root, "BoxTop", {0, 380}, {400, 120})->AddComponent<eng::Image>();
  box->GiftImage = UiBuilder::Node(root, "Gift", {0, 200}, {200, 200})->AddComponent<eng::Image>();
  // SetData gives slot i to bundle entry i, so a bundle's first three entries can show an amount.
  // The offsets are -260, 0 and 260, which centres three slots.
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* object = UiBuilder::Node(root, "Amount" + std::to_string(i + 1),
                                               {(i - 1) * 260.0f, -100}, {240, 80});
    auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Icon = UiBuilder::Node(object, "Icon", {-90, 0}, {60, 60})->AddComponent<eng::Image>();
    amount->Text = object->AddComponent<eng::Label>();
    box->CurrencyAmounts.emplace_back(amount);
  }
  // SetData skips a bundle entry whose type has no setting, so a new kind of reward needs a row
  // here before the box can show it. The name is also the name of the mark object created for that
  // kind.
  const std::pair<Shared::REWARD_TYPE, const char*> kinds[] = {
      {Shared::REWARD_TYPE::GEM, "Gem"},
      {Shared::REWARD_TYPE::CASH, "Cash"},
      {Shared::REWARD_TYPE::REAL_CASH, "RealCash"}};
  for (const auto& [type, name] : kinds) {
    Popup_UI_Common_Daily_Reward::Setting setting;
    setting.Type = type;
    setting.ActiveObjects.emplace_back(UiBuilder::Node(root, name, {0, -200}, {80, 80}));
    box->Settings.push_back(std::move(setting));
  }
  return root;
}

}  // namespace Corvel::UI::Templates
