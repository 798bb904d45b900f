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
};

class ServerClockPort final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return Manager_Time::Instance().GetCurrentTime(); }
  rt::DateTime GetCurrentTimePST() override { return Manager_Time::Instance().GetCurrentTimePST(); }
};

}  // namespace Corvel::App
