/*
 * Runs the attendance calendar popup together with its day cells and special reward items. OnEnter
 * calls Init, which hands one shared attendance state to the cells and items; they work out their
 * own receive state from it, and OnEnter then shows either a collect button or the countdown. A
 * collect passes through GetReward into a detached task that may show an advert, opens the claim
 * popup, waits for the choice and ends in the callback supplied by the opener. The receive
 * animations are returned as tasks, so a caller can wait for them in sequence.
 */
#include "tournaments/rewards/popup_ui_attendance.h"

#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/when_all.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "services/manager_analytics.h"
#include "shop/ads/advertising_reward_collection.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/tip_ui_currency_tool.h"

namespace Corvel::UI {

namespace attendance_popup {

// The rewarded advert before a collect.
constexpr int32_t kAttendancePlacement = 9;

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Overload for component handles: it switches the whole scene object, not just the component. Like
// the overload above it ignores an empty handle, so a template may leave optional parts unset.
template <class T>
void SetActive(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void PlaySound(std::string_view code) {
  UIKit::Manager_Sound::Instance().PlaySound(code);
}
void PlayState(const eng::ObjPtr<eng::Animator>& animator, const std::string& state) {
  if (animator && !state.empty()) animator->Play(state);
}
std::string DayText(int32_t day) {
  return Util::FoundationPorts::GetStringFormat("dailyreward_popup_button", day);
}

// Plays the state and waits its clip's length; ends at once when the owner is gone.
eng::task::Task<void> PlayAndWait(eng::ObjPtr<eng::Behaviour> owner,
                                  eng::ObjPtr<eng::Animator> animator, std::string state) {
  // The parameters are taken by value because the coroutine goes on after its caller has returned;
  // references could dangle by then. Without an animator the length is 0 and the task ends without
  // waiting.
  PlayState(animator, state);
  const float length = animator ? Util::Extension::GetClipLength(animator.Get(), state) : 0.0f;
  if (length <= 0.0f || !owner) co_return;
  std::function<bool()> gone = [owner] { return !owner; };
  std::vector<eng::task::Task<void>> waits;
  waits.push_back(eng::task::Delay(static_cast<double>(length)));
  waits.push_back(eng::task::WaitUntil(std::move(gone)));
  co_await eng::task::WhenAny(std::move(waits));
}

void CloseCurrencyTooltip() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (auto* tip = ui->GetUIBase<::UI::Popup::Tip_UI_Currency_Tool>(eUILayer::BASE)) ui->Remove(tip);
}

}  // namespace attendance_popup

// --- Day cell ---

std::vector<Shared::ItemTypeValue> Item_UI_Attendance_Reward::DayRewards() const {
  // Returns a copy, which is empty when there is no attendance state, no reward table or no entry
  // for this day. Callers can pass it on to SetRewards without a test of their own.
  std::vector<Shared::ItemTypeValue> rewards;
  rt::NList<Shared::ItemTypeValue> list;
  if (_attendance && _attendance->rewardsInfo &&
      _attendance->rewardsInfo->TryGetValue(_day, list)) {
    rewards.assign(list.begin(), list.end());
  }
  return rewards;
}

void Item_UI_Attendance_Reward::SetData(const AttendanceRef& attendanceInfo, int32_t today,
                                        int32_t rewardDay, IEventListener* listener) {
  _listener = listener;
  _day = rewardDay;
  _attendance = attendanceInfo;
  // Today's cell starts as not yet received, whatever its real state. With today = 3, days 1 and 2
  // are received and days 3 to 7 are not. Afterwards Init moves today's cell to received, or
  // EndSetCanReceive moves it to can receive.
  _receiveType = _day < today ? eReceiveType::AlreadyReceived : eReceiveType::NotYetReceived;
  if (_DayText) _DayText->SetText(attendance_popup::DayText(_day));
  SetRewards(DayRewards());
  // The box mark depends on _day, _attendance and _receiveType, so this call has to come after all
  // three are set.
  SetSpecialBox();
  SetAnimation(_receiveType);
  // The check mark follows the stored receive flags, not the day comparison above. A past day
  // without a flag thus has the received look but no check mark.
  bool received = false;
  if (_attendance && _attendance->rewardReceived)
    _attendance->rewardReceived->TryGetValue(_day, received);
  attendance_popup::SetActive(_receivedCheckRoot, received);
}

void Item_UI_Attendance_Reward::SetSpecialBox() {
  if (!_specialRewardObj) return;
  if (_receiveType == eReceiveType::AlreadyReceived || !_attendance ||
      !_attendance->specialRewards) {
    _specialRewardObj->SetActive(false);
    return;
  }
  const Shared::Attendance_Basic& state = *_attendance;
  // Turns a calendar day into the running count of received days on which special rewards are
  // keyed. With 9 days received, today = 3 still to collect and _day = 6, the target is 9 + 1 + 6
  // - 3 = 13. With 10 received and today's collect done it is 10 + 0 + 6 - 3 = 13 as well, so the
  // mark stays on the same cell.
  const int32_t target =
      state.specialRewardDays + (state.enableReceive ? 1 : 0) + _day - state.attandanceDay;
  // Counts the entries passed so far, because the box pictures are listed by the special reward's
  // position and not by its day key.
  std::size_t position = 0;
  for (const auto& entry : *state.specialRewards) {
    if (entry.first == target) {
      _specialRewardObj->SetActive(true);
      // A template with fewer pictures than special rewards keeps its picture.
      if (_specialReward && position < SpecialBox.size() && !SpecialBox[position].empty()) {
        _specialReward->SetSprite(
            ResourcesLoader::Instance()->Load<eng::Sprite>(SpecialBox[position]));
      }
      return;
    }
    ++position;
  }
  _specialRewardObj->SetActive(false);
}

// Shows one reward per slot in order. Slots without a reward are hidden, and rewards beyond the
// last slot are not shown. An empty list therefore clears the cell.
void Item_UI_Attendance_Reward::SetRewards(const std::vector<Shared::ItemTypeValue>& rewards) {
  for (std::size_t i = 0; i < _rewardContainer.size(); ++i) {
    const auto& slot = _rewardContainer[i];
    if (!slot) continue;
    const bool shown = i < rewards.size();
    slot->GetSceneObject()->SetActive(shown);
    if (shown) slot->Set(&rewards[i]);
  }
}

void Item_UI_Attendance_Reward::SetAnimation(eReceiveType type) {
  switch (type) {
    case eReceiveType::CanReceive:
      attendance_popup::PlayState(_animator, _animCanReceive);
      break;
    case eReceiveType::AlreadyReceived:
      attendance_popup::PlayState(_animator, _animAlreadyReceived);
      break;
    case eReceiveType::NotYetReceived:
      attendance_popup::PlayState(_animator, _animNotYetReceived);
      break;
  }
}

// Sets the state and starts its looping or still look without waiting, unlike OnReceive, which
// returns a task for the length of the clip and leaves _receiveType alone.
void Item_UI_Attendance_Reward::SetCanReceive() {
  _receiveType = eReceiveType::CanReceive;
  attendance_popup::PlayState(_animator, _animCanReceive);
}

// Also fills the amounts again from the attendance state. The check mark keeps what SetData gave
// it.
void Item_UI_Attendance_Reward::SetReceived() {
  _receiveType = eReceiveType::AlreadyReceived;
  attendance_popup::PlayState(_animator, _animAlreadyReceived);
  SetRewards(DayRewards());
}

eng::task::Task<void> Item_UI_Attendance_Reward::OnReceive() {
  return attendance_popup::PlayAndWait(eng::ObjPtr<eng::Behaviour>(this), _animator,
                                       _animOnReceive);
}

eng::task::Task<void> Item_UI_Attendance_Reward::OnAlreadyReceived() {
  return attendance_popup::PlayAndWait(eng::ObjPtr<eng::Behaviour>(this), _animator,
                                       _animAlreadyReceived);
}

// --- Special item ---

void Item_UI_Attendance_Special_Reward::SetData(const AttendanceRef& attendanceInfo,
                                                int32_t /*today*/, int32_t rewardDay,
                                                int32_t index) {
  _day = rewardDay;
  _attendance = attendanceInfo;
  const Shared::Attendance_Basic* state = _attendance.get();
  // Special items count total received days, not the calendar day, which is why the today argument
  // is unused. Without a state the count is 0.
  const int32_t received = state ? state->specialRewardDays : 0;
  if (specialRewardsDay && state && state->specialRewards) {
    int32_t position = 0;
    for (const auto& entry : *state->specialRewards) {
      if (position++ == index) specialRewardsDay->SetText(rt::Format("{0}", entry.first));
    }
  }
  // The first key above the received count is the next special reward. This relies on the table
  // being walked in ascending day order. The value -1 stands for none left.
  int32_t next = -1;
  if (state && state->specialRewards) {
    for (const auto& entry : *state->specialRewards) {
      if (entry.first > received) {
        next = entry.first;
        break;
      }
    }
  }
  // The order of the tests matters. With 4 days received and rewards on days 5 and 10, day 5 can
  // be received while today's collect is open; once it is not, day 5 is merely the next one and
  // becomes UnLock. Day 10 is Lock in both cases. With 5 received, day 5 matches the first test
  // and day 10 becomes UnLock.
  if (_day <= received) {
    _receiveType = eReceiveType::AlreadyReceived;
  } else if (_day == received + 1 && state && state->enableReceive) {
    _receiveType = eReceiveType::CanReceive;
  } else if (_day == next) {
    _receiveType = eReceiveType::UnLock;
  } else {
    _receiveType = eReceiveType::Lock;
  }
  for (const auto& label : _DayText) {
    if (label) label->SetText(attendance_popup::DayText(rewardDay));
  }
  // Must follow the choice of _receiveType, because the remaining days are visible for the UnLock
  // state alone.
  SetRemainDay(rewardDay);
  SetAnimation(_receiveType);
}

void Item_UI_Attendance_Special_Reward::SetRemainDay(int32_t /*rewardDay*/) {
  attendance_popup::SetActive(_RemainObj, _receiveType == eReceiveType::UnLock);
  if (_RemainDay) {
    const int32_t received = _attendance ? _attendance->specialRewardDays : 0;
    // Days still to collect, for example 10 - 7 = 3. The text is also set while hidden, where the
    // difference can be zero or negative for a reward already received.
    _RemainDay->SetText(Util::FoundationPorts::GetStringFormat(RemainLocalText, _day - received));
  }
}

void Item_UI_Attendance_Special_Reward::SetAnimation(eReceiveType type) {
  switch (type) {
    case eReceiveType::Lock:
      attendance_popup::PlayState(_animator, _animLock);
      break;
    case eReceiveType::UnLock:
      attendance_popup::PlayState(_animator, _animUnlock);
      break;
    case eReceiveType::CanReceive:
      attendance_popup::PlayState(_animator, _animCanReceive);
      break;
    case eReceiveType::AlreadyReceived:
      attendance_popup::PlayState(_animator, _animAlreadyReceived);
      break;
    case eReceiveType::Recieve:
      attendance_popup::PlayState(_animator, _animRecieve);
      break;
  }
  // Here the check mark follows the state passed in, while a day cell takes its mark from the
  // stored flags.
  attendance_popup::SetActive(_receivedCheckRoot, type == eReceiveType::AlreadyReceived);
}

eng::task::Task<void> Item_UI_Attendance_Special_Reward::OnReceive() {
  return attendance_popup::PlayAndWait(eng::ObjPtr<eng::Behaviour>(this), _animator, _animRecieve);
}

eng::task::Task<void> Item_UI_Attendance_Special_Reward::OnAlreadyReceived() {
  return attendance_popup::PlayAndWait(eng::ObjPtr<eng::Behaviour>(this), _animator,
                                       _animAlreadyReceived);
}

// A received item ignores the press and a locked one only plays its refusal. The next and the
// collectable reward open a tooltip that lists their contents.
void Item_UI_Attendance_Special_Reward::OnClick() {
  if (_receiveType == eReceiveType::AlreadyReceived) return;
  if (_receiveType == eReceiveType::Lock) {
    attendance_popup::PlayState(_animator, _animLockTouch);
    attendance_popup::PlaySound("S_DAILYBONUS_CLICKLOCKED");
    return;
  }
  // Any open currency tooltip is removed first, so pressing one item after another leaves a single
  // tooltip on the layer.
  attendance_popup::CloseCurrencyTooltip();
  auto items = std::make_shared<::UI::Popup::Tip_UI_Currency_Tool::CurrencyItems>();
  // The items are copied into a list with shared ownership, so the tooltip's parameter does not
  // point into this item's attendance state. A day missing from the table leaves the list empty.
  rt::NList<Shared::ItemTypeValue> rewards;
  if (_attendance && _attendance->specialRewards &&
      _attendance->specialRewards->TryGetValue(_day, rewards)) {
    items->assign(rewards.begin(), rewards.end());
  }
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::Instance()) return;
  UIParams params;
  params.Set(Popup_UI_Tool_Tip::TARGET,
             eng::ObjPtr<eng::LayoutRect>(eng::LayoutRect::Of(GetSceneObject())));
  params.Set(Popup_UI_Tool_Tip::USE_SAFEAREA, true);
  params.Set(::UI::Popup::Tip_UI_Currency_Tool::CURRENCY_ITEM, items);
  UIManager::Instance()->Add<::UI::Popup::Tip_UI_Currency_Tool>(paths->UICommonCurrencyTooltip,
                                                                eUILayer::BASE, &params);
}

// --- The calendar ---

std::string Popup_UI_Attendance::ParamKey(Param param) {
  // Openers have to store the parameters under these exact strings, as lookups in the popup go by
  // name. A value outside the enum gives an empty key.
  switch (param) {
    case Param::GetRewardCallback:
      return "GetRewardCallback";
    case Param::GetRewardCallbackDouble:
      return "GetRewardCallbackDouble";
    case Param::AttendanceInfo:
      return "AttendanceInfo";
  }
  return {};
}

// True on day 1 of the first calendar of the first template. It selects the plain collect button
// in OnEnter and lets GetRewardTask skip the advert, so button and behaviour agree.
bool Popup_UI_Attendance::IsFirstPlayerDay() const {
  return _attendanceInfo && _today == 1 && _attendanceInfo->attandanceTemplate == 1 &&
         _attendanceInfo->attandanceIndex == 1;
}

void Popup_UI_Attendance::OnEnter() {
  if (RedDot::Helper_Red_Dot* dots = RedDot::Helper_Red_Dot::Instance()) {
    dots->SetCount("RedDotRoot/Side/Attendance", 0, false);
    dots->SetCount("RedDotRoot/VIP/AttendanceBook", 0, false);
  }
  Plugins::Manager_Analytics::LogEvent("lobby_daily_bonus");
  attendance_popup::PlaySound("S_POPUP_DAILYBONUS");
  Init();
  // Both flags are cleared before EndSetCanReceive, which sets _canGetReward again if today is
  // still open. Clearing _collecting allows a new collect each time the popup is entered.
  _canGetReward = false;
  _collecting = false;
  if (_enableReceive) EndSetCanReceive();
  const bool first = IsFirstPlayerDay();
  // The three conditions exclude each other, so one control is visible at a time: plain collect,
  // collect with advert, or the countdown when there is nothing to collect.
  attendance_popup::SetActive(BtnCollect, first && _canGetReward);
  attendance_popup::SetActive(BtnCollectAds, !first && _canGetReward);
  attendance_popup::SetActive(BtnCollectTimer, !_canGetReward);
  if (!_canGetReward) RefreshTextTimer();
  UIKit::UICorvelPopup::OnEnter();
}

void Popup_UI_Attendance::Init() {
  // Without an attendance state nothing below runs, so cells, items and the _today and
  // _enableReceive fields keep what they had.
  if (!TryGetParam(ParamKey(Param::AttendanceInfo), _attendanceInfo) || !_attendanceInfo) return;
  const Shared::Attendance_Basic& state = *_attendanceInfo;
  _today = state.attandanceDay;
  _enableReceive = state.enableReceive;
  std::size_t cell = 0;
  if (state.rewardsInfo) {
    // Entries and cells are paired by position. Empty cell handles are stepped over without using
    // up an entry, and entries left when the cells run out are dropped. The day number comes from
    // the entry's key, not from the cell's place.
    for (const auto& entry : *state.rewardsInfo) {
      while (cell < _uiRewardContainer.size() && !_uiRewardContainer[cell]) ++cell;
      if (cell >= _uiRewardContainer.size()) break;
      _uiRewardContainer[cell]->SetData(_attendanceInfo, _today, entry.first, this);
      _uiRewardContainer[cell]->GetSceneObject()->SetActive(true);
      ++cell;
    }
  }
  // Cells without an entry are hidden, so a shorter calendar shows no empty days.
  for (; cell < _uiRewardContainer.size(); ++cell)
    attendance_popup::SetActive(_uiRewardContainer[cell], false);

  attendance_popup::SetActive(_specialRootObj, state.specialRewards.has_value());
  std::size_t item = 0;
  if (state.specialRewards) {
    for (const auto& entry : *state.specialRewards) {
      if (item >= _uiAttendanceSpecialRewardItems.size()) break;
      if (const auto& special = _uiAttendanceSpecialRewardItems[item]) {
        special->SetData(_attendanceInfo, _today, entry.first, static_cast<int32_t>(item));
        special->GetSceneObject()->SetActive(true);
      }
      // Advances even when the handle is empty, unlike the day cells: an unset item uses up its
      // entry, and the index keeps matching the reward's position.
      ++item;
    }
  }
  for (; item < _uiAttendanceSpecialRewardItems.size(); ++item) {
    attendance_popup::SetActive(_uiAttendanceSpecialRewardItems[item], false);
  }

  // Receiving is closed, so today counts as collected. This has to run after the cells have their
  // days, because GetItemUI searches by day.
  if (!_enableReceive) {
    attendance_popup::PlaySound("S_DAILYBONUS_ACTIVE");
    if (Item_UI_Attendance_Reward* today = GetItemUI(_today)) today->SetReceived();
  }
  attendance_popup::SetActive(_receiveText, _enableReceive);
  if (rewardDays && state.specialRewards) {
    // Shows progress towards the next special reward, such as "7/10" with 7 days received and the
    // next key at 10. When every key has been reached the text is left unchanged.
    for (const auto& entry : *state.specialRewards) {
      if (entry.first > state.specialRewardDays) {
        rewardDays->SetText(rt::Format("{0}/{1}", state.specialRewardDays, entry.first));
        break;
      }
    }
  }
}

void Popup_UI_Attendance::EndSetCanReceive() {
  _canGetReward = true;
  if (Item_UI_Attendance_Reward* today = GetItemUI(_today)) today->SetCanReceive();
  attendance_popup::PlaySound("S_DAILYBONUS_ACTIVE");
}

void Popup_UI_Attendance::RefreshTextTimer() {
  Data::Info_User_Local& keys = Data::Manager_Client_Info::Instance().Info_User_Local();
  // The minimum value marks a receive time that was not stored yet. The current PST time then
  // takes its place and is saved, so later openings count from the same moment.
  if (keys.AttendanceReceivePSTTime() == rt::DateTime::MinValue()) {
    keys.SetAttendanceReceivePSTTime(Game::Manager_Time::Instance().GetCurrentTimePST());
  }
  // The countdown runs to the midnight after the receive day, not for 24 hours. A collect at 15:30
  // on Monday becomes 15:30 on Tuesday and is then cut to 00:00 on Tuesday.
  const rt::DateTime target = keys.AttendanceReceivePSTTime().AddDays(1).Date();
  const int32_t seconds = Util::Extension::GetPSTTimerRemainSeconds(target, true);
  // When the target has already passed, no timer is started and the text stays as it is.
  if (seconds < 1 || !BtnCollectTimerText) return;
  BtnCollectTimerText->StartTimer(seconds, [] {});
}

void Popup_UI_Attendance::OnExit() {
  UIKit::UICorvelPopup::OnExit();
}

void Popup_UI_Attendance::Remove() {
  // The tooltip is a separate entry on the UI layer and would otherwise stay on screen after the
  // calendar. Clearing _canGetReward makes GetReward refuse a press that arrives during the
  // removal.
  attendance_popup::CloseCurrencyTooltip();
  _canGetReward = false;
  UIKit::UICorvelPopup::Remove();
}

Item_UI_Attendance_Reward* Popup_UI_Attendance::GetItemUI(int32_t day) const {
  for (const auto& cell : _uiRewardContainer) {
    if (cell && cell->Day() == day) return cell.Get();
  }
  return nullptr;
}

Item_UI_Attendance_Special_Reward* Popup_UI_Attendance::GetSpecialRewardItem(int32_t day) const {
  for (const auto& item : _uiAttendanceSpecialRewardItems) {
    if (item && item->Day() == day) return item.Get();
  }
  return nullptr;
}

eng::task::Task<void> Popup_UI_Attendance::RewardReceive() {
  // If today has no cell, the caller gets a finished task, so it can wait on the result without a
  // test for null.
  if (Item_UI_Attendance_Reward* cell = GetItemUI(_today)) return cell->OnReceive();
  return eng::task::Task<void>::CompletedTask();
}

eng::task::Task<void> Popup_UI_Attendance::RewardAlreadyReceive() {
  if (Item_UI_Attendance_Reward* cell = GetItemUI(_today)) return cell->OnAlreadyReceived();
  return eng::task::Task<void>::CompletedTask();
}

eng::task::Task<void> Popup_UI_Attendance::SpecialRewardReceive() {
  // Looks for the item whose day equals the received count exactly: a count of 10 plays the item
  // of day 10, while a count of 9 without such an item returns a finished task. The count must
  // therefore already include the collected day.
  const int32_t day = _attendanceInfo ? _attendanceInfo->specialRewardDays : 0;
  if (Item_UI_Attendance_Special_Reward* item = GetSpecialRewardItem(day)) return item->OnReceive();
  return eng::task::Task<void>::CompletedTask();
}

void Popup_UI_Attendance::GetReward() {
  if (!_canGetReward || _collecting || !_attendanceInfo || !_attendanceInfo->enableReceive) return;
  // Set before the task starts, so a second press during the advert or the claim popup cannot
  // begin another collect. The task gets a handle rather than a raw pointer because nothing waits
  // for it and the calendar may go first.
  _collecting = true;
  eng::task::Forget(GetRewardTask(eng::ObjPtr<Popup_UI_Attendance>(this)));
}

eng::task::Task<void> Popup_UI_Attendance::GetRewardTask(eng::ObjPtr<Popup_UI_Attendance> self) {
  // The calendar can be removed during any of the waits below, so self is tested again after a
  // wait before its members are used.
  if (!self->IsFirstPlayerDay()) {
    const bool watched = co_await Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(
        attendance_popup::kAttendancePlacement);
    if (!self) co_return;
    // An advert that was not watched through ends the collect but releases the flag, so the player
    // can press again.
    if (!watched) {
      self->_collecting = false;
      co_return;
    }
  }
  auto param = std::make_shared<Popup::AdvertisingRewardCollectionParam>();
  param->miniGameType = MiniGameType::Attendance;
  param->hasAds = true;
  rt::NList<Shared::ItemTypeValue> rewards;
  if (self->_attendanceInfo->rewardsInfo &&
      self->_attendanceInfo->rewardsInfo->TryGetValue(self->_today, rewards)) {
    param->rewards.assign(rewards.begin(), rewards.end());
  }
  UIParams params;
  params.Set(Popup::AdvertisingRewardCollection::ParamReward, *param);
  eng::ObjPtr<Popup::AdvertisingRewardCollection> claim(
      UIManager::Instance()->Add<Popup::AdvertisingRewardCollection>(
          self->AdvertisingRewardCollectionPopup, eUILayer::BASE, &params));
  if (!claim) {
    if (self) self->_collecting = false;
    co_return;
  }
  // The wait ends when the player has chosen or when the claim popup has gone. The second case
  // counts as no choice: the flag is released and no callback runs.
  std::function<bool()> chosen = [claim] { return !claim || claim->Selected; };
  co_await eng::task::WaitUntil(std::move(chosen));
  if (!claim) {
    if (self) self->_collecting = false;
    co_return;
  }
  co_await eng::task::DelayMs(1);
  // The choice has to be read before Remove takes the claim popup away. The handle is tested once
  // more because the popup could vanish during the short delay.
  const bool doubled = claim && claim->HasAdsType();
  if (claim) claim->Remove();
  if (!self) co_return;
  attendance_popup::PlaySound("S_GOODS_DAILYBONUS");
  Game::Manager_Haptic::Instance().PlayHapticData("UI_Common_Attendance_select");
  Callback callback;
  // The choice in the claim popup decides which callback key is read; without a stored callback
  // nothing is called. _collecting stays set after a successful choice, so the same opening cannot
  // collect twice. The call comes last because the callback receives the calendar itself and may
  // remove it.
  self->TryGetParam(ParamKey(doubled ? Param::GetRewardCallbackDouble : Param::GetRewardCallback),
                    callback);
  if (callback) callback(self.Get());
}

}  // namespace Corvel::UI
