// The daily attendance calendar: one cell per day with its rewards, the received days marked,
// today's collect (after a rewarded advert, except on a new player's very first day), the
// countdown to the next Pacific midnight once today's reward is taken, and the row of special
// rewards earned by the number of days received.
//
// The popup claims nothing itself: the collect goes through the claim popup and then hands
// the choice to the opener's callback, which claims the reward and drives the receive
// animations. One collect at a time: presses while a collect runs are ignored; a failed
// advert releases the guard so the player may try again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "net/protocol/reward_records.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class Component_Corvel_Timer;

namespace Corvel::UIKit {
class Amount_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::UI {

using AttendanceRef = std::shared_ptr<Shared::Attendance_Basic>;

class Item_UI_Attendance_Reward : public eng::Behaviour {
 public:
  enum class eReceiveType : int32_t { CanReceive = 1, AlreadyReceived = 2, NotYetReceived = 4 };
  class IEventListener {
   public:
    virtual ~IEventListener() = default;
    virtual void OnClicked() = 0;
  };

  eng::ObjPtr<eng::SceneObject> _receivedCheckRoot;
  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> _rewardContainer;
  eng::ObjPtr<eng::Animator> _animator;
  std::string _animCanReceive = "CanReceive", _animAlreadyReceived = "AlreadyReceived",
              _animNotYetReceived = "NotYetReceived", _animOnReceive = "OnReceive";
  eng::ObjPtr<eng::Label> _DayText;
  eng::ObjPtr<eng::SceneObject> _specialRewardObj;
  eng::ObjPtr<eng::Image> _specialReward;
  std::vector<std::string> SpecialBox;

  int32_t Day() const { return _day; }
  eReceiveType ReceiveType() const { return _receiveType; }

  virtual void SetData(const AttendanceRef& attendanceInfo, int32_t today, int32_t rewardDay,
                       IEventListener* listener);
  void SetRewards(const std::vector<Shared::ItemTypeValue>& rewards);
  void SetAnimation(eReceiveType type);
  void SetCanReceive();
  void SetReceived();
  eng::task::Task<void> OnReceive();
  eng::task::Task<void> OnAlreadyReceived();

 private:
  std::vector<Shared::ItemTypeValue> DayRewards() const;
  void SetSpecialBox();

  IEventListener* _listener = nullptr;
  eReceiveType _receiveType = eReceiveType::NotYetReceived;
  int32_t _day = 0;
  AttendanceRef _attendance;
};

class Item_UI_Attendance_Special_Reward : public eng::Behaviour {
 public:
  enum class eReceiveType : int32_t {
    Lock = 1,
    UnLock = 2,
    CanReceive = 4,
    AlreadyReceived = 8,
    Recieve = 16
  };

  eng::ObjPtr<eng::SceneObject> _receivedCheckRoot;
  eng::ObjPtr<eng::Animator> _animator;
  std::string _animLock = "Lock", _animUnlock = "Unlock", _animCanReceive = "CanReceive",
              _animAlreadyReceived = "AlreadyReceived", _animRecieve = "Recieve",
              _animLockTouch = "LockTouch";
  std::vector<eng::ObjPtr<eng::Label>> _DayText;
  eng::ObjPtr<eng::SceneObject> _RemainObj;
  eng::ObjPtr<eng::Label> _RemainDay;
  eng::ObjPtr<eng::Label> specialRewardsDay;
  std::string RemainLocalText = "dailyreward_popup_button";

  int32_t Day() const { return _day; }
  eReceiveType ReceiveType() const { return _receiveType; }

  void SetData(const AttendanceRef& attendanceInfo, int32_t today, int32_t rewardDay,
               int32_t index);
  void SetRemainDay(int32_t rewardDay);
  void SetAnimation(eReceiveType type);
  void SetCanReceive() { SetAnimation(_receiveType); }
  void SetReceived() { SetAnimation(_receiveType); }
  eng::task::Task<void> OnReceive();
  eng::task::Task<void> OnAlreadyReceived();
  void OnClick();

 private:
  eReceiveType _receiveType = eReceiveType::Lock;
  int32_t _day = 0;
  AttendanceRef _attendance;
};

class Popup_UI_Attendance : public UIKit::UICorvelPopup,
                            public Item_UI_Attendance_Reward::IEventListener {
 public:
  enum class Param : int32_t {
    GetRewardCallback = 0,
    GetRewardCallbackDouble = 1,
    AttendanceInfo = 2
  };
  using Callback = std::function<void(UIKit::UICorvelPopup*)>;
  static std::string ParamKey(Param param);

  eng::ObjPtr<eng::Button> _CloseBtn;
  std::vector<eng::ObjPtr<Item_UI_Attendance_Reward>> _uiRewardContainer;
  eng::ObjPtr<eng::SceneObject> _specialRootObj;
  std::vector<eng::ObjPtr<Item_UI_Attendance_Special_Reward>> _uiAttendanceSpecialRewardItems;
  eng::ObjPtr<eng::SceneObject> _receiveText;
  eng::ObjPtr<eng::Label> rewardDays;
  std::string AdvertisingRewardCollectionPopup;
  eng::ObjPtr<eng::SceneObject> BtnCollect, BtnCollectAds, BtnCollectTimer;
  eng::ObjPtr<::Component_Corvel_Timer> BtnCollectTimerText;

  void OnEnter() override;
  void OnExit() override;
  void Remove() override;
  void OnClicked() override { GetReward(); }

  void GetReward();
  void OnClicked_Collect() { GetReward(); }
  eng::task::Task<void> RewardReceive();
  eng::task::Task<void> RewardAlreadyReceive();
  eng::task::Task<void> SpecialRewardReceive();
  Item_UI_Attendance_Reward* GetItemUI(int32_t day) const;
  Item_UI_Attendance_Special_Reward* GetSpecialRewardItem(int32_t day) const;
  void StartSetCanReceive() { EndSetCanReceive(); }
  void EndSetCanReceive();

  bool IsFirstPlayerDay() const;
  bool CanGetReward() const { return _canGetReward; }
  bool IsCollecting() const { return _collecting; }
  const AttendanceRef& AttendanceInfo() const { return _attendanceInfo; }

 private:
  void Init();
  void RefreshTextTimer();
  static eng::task::Task<void> GetRewardTask(eng::ObjPtr<Popup_UI_Attendance> self);

  AttendanceRef _attendanceInfo;
  bool _canGetReward = true;
  bool _collecting = false;
  int32_t _today = 0;
  bool _enableReceive = false;
};

}  // namespace Corvel::UI
