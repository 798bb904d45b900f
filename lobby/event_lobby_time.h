// The lobby's day-change watcher: one per scene that touches it, gone with its scene. Once a
// second it compares the start of the current Pacific day on the server clock with the last
// day it saw; when the day moved on (by one day or several, as after a pause) it tells its
// day-change observers once, old day to new. A clock moved back only moves the day back.
//
// Observers are held weakly and told from the last added to the first; an observer may remove
// itself, others or the watcher while told.
#pragma once

#include <memory>
#include <vector>

#include "data/client/user_info.h"
#include "engine/runtime/date_time.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel::App {

struct OnChangeDays {
  rt::DateTime PrePstDays;
  rt::DateTime CurrenctPstDays;
};

class Event_Lobby_Time : public ::Util::Runtime::SceneSingletonMono<Event_Lobby_Time> {
 public:
  static constexpr float intervalTimeSec = 1.0f;

  // Ignored when already present.
  void AddObserver(const std::shared_ptr<Data::IObserver>& observer);
  // Removed only when present.
  void RemoveObserver(const std::shared_ptr<Data::IObserver>& observer);

  rt::DateTime LastTimePstDay() const { return _lastTimePstDay; }
  void SetLastTimePstDay(rt::DateTime day) { _lastTimePstDay = day; }

  // Compares now with the last day seen (run by Update once a second).
  void Check();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Notify(const OnChangeDays& change);

  double _lastCheckTime = 0.0;
  rt::DateTime _lastTimePstDay;
  std::vector<std::weak_ptr<Data::IObserver>> _observers;
};

}  // namespace Corvel::App
