// The server clock: "now" for every time rule. It is set from the UTC and Pacific time stamps
// of the server's answers and between two stamps advances by the engine's real time since
// start-up, so changing the device clock does not move it. It also keeps the server's next
// Pacific midnight, converts UTC times to Pacific time with the offset of the last stamp and
// carries a debug offset in minutes that moves the UTC clock only.
//
// Until the first stamp the clock runs from the device's UTC time at its creation, with the
// Pacific clock 8 hours behind. Main thread only.
//
// TimeScaler sets, restores and pauses the engine's game-time scale; the scale it restores is
// the one it found when it was created.
#pragma once

#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace Game {

class Manager_Time : public ::Util::Runtime::Singleton<Manager_Time> {
 public:
  // Debug offset in minutes added to GetCurrentTime.
  double offerTime = 0.0;

  // The current server time in UTC: the last stamp, the real time since it and offerTime
  // minutes, each span rounded to the millisecond.
  rt::DateTime GetCurrentTime() const;
  // The current server time as a Pacific clock value (offerTime not added).
  rt::DateTime GetCurrentTimePST() const;
  // Takes a new stamp; a call where either value is the empty date-time (tick 0) changes
  // nothing.
  void SetTimeStamp(rt::DateTime utc, rt::DateTime pst);
  // MidnightTimePST becomes GetCurrentTimePST plus the seconds; -1 changes nothing.
  void SetMidnightRemainSec(int seconds);
  // MidnightTimePST - GetCurrentTimePST; a large negative span before the server told it.
  rt::TimeSpan GetMidnightRemain() const;
  // The time plus the Pacific offset of the last stamp.
  rt::DateTime UTC2PST(rt::DateTime utc) const;
  // Sets offerTime.
  void SetServerTime(int minutes);
  // The time shifted by the test offsets of the miscellaneous settings (days, then hours,
  // then minutes) while they are applied; unchanged otherwise or without those settings.
  rt::DateTime ApplyTestTime(rt::DateTime time) const;

  // The next Pacific midnight as a Pacific clock value; the empty date-time until the
  // server first reports it.
  rt::DateTime MidnightTimePST() const { return midnightTimePST_; }
  void SetMidnightTimePST(rt::DateTime value) { midnightTimePST_ = value; }
  // The same as MidnightTimePST.
  rt::DateTime NextMidnightPST() const { return midnightTimePST_; }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Time>;
  Manager_Time();
  rt::TimeSpan Elapsed() const;

  rt::DateTime _serverTimeUTC;
  rt::DateTime _serverTimePST;
  rt::TimeSpan _utcToPST;
  double _timeStamp = 0.0;
  rt::DateTime midnightTimePST_;
};

class TimeScaler : public ::Util::Runtime::Singleton<TimeScaler> {
 public:
  void SetNormalTimeScale();
  void SetScale(float scale);
  void SetPause();

 private:
  friend class ::Util::Runtime::Singleton<TimeScaler>;
  TimeScaler();
  float _normalScale;
};

// The foundation's server clock, answered by Manager_Time.
class ServerClockPort final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return Manager_Time::Instance().GetCurrentTime(); }
  rt::DateTime GetCurrentTimePST() override { return Manager_Time::Instance().GetCurrentTimePST(); }
};

}  // namespace Game

namespace Corvel::App {
using ::Game::Manager_Time;
using ::Game::ServerClockPort;
}  // namespace Corvel::App
