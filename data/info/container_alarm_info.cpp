#include "data/info/container_alarm_info.h"

#include <algorithm>

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

void Container_Alarm_Info::Apply(const std::vector<Shared::Alarm_Ingame>* alarms) {
  if (!alarms) return;
  const std::shared_ptr<bool> alive = _observers.AliveToken();
  for (const Shared::Alarm_Ingame& alarm : *alarms) {
    auto held = std::make_shared<Shared::Alarm_Ingame>(alarm);
    _alarms.Set(held->id, held);
    OnChanged(held);
    if (!*alive) return;
  }
}

void Container_Alarm_Info::OnChanged(const AlarmRef& alarm) {
  _observers.Announce(alarm);
}

bool Container_Alarm_Info::IsDateTime(const Shared::Alarm_Ingame& alarm) {
  return Corvel::Util::FoundationPorts::CurrentServerTime() > alarm.startTime;
}

bool Container_Alarm_Info::IsUsed(int64_t id) const {
  return std::find(_usedIds.begin(), _usedIds.end(), id) != _usedIds.end();
}

AlarmRef Container_Alarm_Info::GetAvailableAlarm(Shared::NoticeType alarmType) {
  for (const auto& [id, alarm] : _alarms) {
    if (alarm->alarmType != alarmType || IsUsed(id) || !IsDateTime(*alarm)) continue;
    AlarmRef taken = alarm;
    const int64_t takenId = id;
    _alarms.Remove(takenId);
    if (!IsUsed(takenId)) _usedIds.push_back(takenId);
    return taken;
  }
  return nullptr;
}

void Container_Alarm_Info::SetUsedAlarmByType(Shared::NoticeType alarmType) {
  for (const auto& [id, alarm] : _alarms) {
    if (alarm->alarmType == alarmType && !IsUsed(id)) _usedIds.push_back(id);
  }
  for (const int64_t id : _usedIds) _alarms.Remove(id);
}

}  // namespace Corvel::Data
