// In-game alarms of any server response, by alarm id: a screen takes the next due alarm of
// one kind exactly once, or dismisses every alarm of a kind; observers hear every alarm that
// arrives. An alarm is due once the server clock is past its start time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/client/user_info.h"
#include "engine/runtime/dictionary.h"
#include "net/protocol/base_response.h"

namespace Corvel::Data {

using AlarmRef = rt::Ref<Shared::Alarm_Ingame>;

class Container_Alarm_Info : public IObserable {
 public:
  Container_Alarm_Info() = default;
  Container_Alarm_Info(const Container_Alarm_Info&) = delete;
  Container_Alarm_Info& operator=(const Container_Alarm_Info&) = delete;

  void AddObserver(const std::shared_ptr<IObserver>& observer) override {
    _observers.Add(observer);
  }
  void RemoveObserver(const std::shared_ptr<IObserver>& observer) override {
    _observers.Remove(observer);
  }

  // Stores each alarm under its id (an id handed out before is stored again too) and tells
  // the observers; stops when one of them let the container go. An absent list does nothing.
  void Apply(const std::vector<Shared::Alarm_Ingame>* alarms);

  // The next due alarm of that kind not handed out before, taken out of the container; none
  // when there is none.
  AlarmRef GetAvailableAlarm(Shared::NoticeType alarmType);
  // Whether the server clock is strictly past the alarm's start time.
  static bool IsDateTime(const Shared::Alarm_Ingame& alarm);
  // Marks every held alarm of that kind as used, due or not, and drops every used alarm.
  void SetUsedAlarmByType(Shared::NoticeType alarmType);

  int Count() const { return _alarms.Count(); }

 protected:
  virtual void OnChanged(const AlarmRef& alarm);

 private:
  bool IsUsed(int64_t id) const;

  rt::Dictionary<int64_t, AlarmRef> _alarms;
  std::vector<int64_t> _usedIds;
  ObserverList _observers;
};

}  // namespace Corvel::Data
