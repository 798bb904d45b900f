// The server-synchronised clock: the server's time at the last synchronisation plus the real
// time elapsed since, plus a test offset in minutes.
#pragma once

#include "engine/runtime/date_time.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::App {

class Manager_Time : public ::Util::Runtime::Singleton<Manager_Time> {
 public:
  // Minutes added to the current time (for tests of timed content).
  double offerTime = 0.0;

  // Records the server's UTC time now.
  void SetTimeStamp(rt::DateTime serverUtc);
  // Records the server's UTC and Pacific times as they arrive with an answer; ignored when
  // either is the empty date-time.
  void SetTimeStamp(rt::DateTime serverUtc, rt::DateTime serverPacific);
  // The next Pacific midnight becomes the current Pacific time plus seconds; -1 is ignored.
  void SetMidnightRemainSec(int seconds);
  // The empty date-time until the server has told the seconds left.
  rt::DateTime NextMidnightPST() const { return nextMidnightPacific_; }
  // Before any SetTimeStamp: from the default date-time.
  rt::DateTime GetCurrentTime() const;
  // The server's Pacific time at the last synchronisation plus the elapsed real time.
  rt::DateTime GetCurrentTimePST() const;

 private:
  friend class ::Util::Runtime::Singleton<Manager_Time>;
  Manager_Time() = default;
  double Elapsed() const;

  rt::DateTime serverUtc_;
  rt::DateTime serverPacific_;
  double realAtStamp_ = 0.0;
  rt::DateTime nextMidnightPacific_;
};

class ServerClockPort final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return Manager_Time::Instance().GetCurrentTime(); }
  rt::DateTime GetCurrentTimePST() override { return Manager_Time::Instance().GetCurrentTimePST(); }
};

}  // namespace Corvel::App
