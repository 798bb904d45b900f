/*
 * Extrapolates the server's UTC and Pacific times from one stored pair plus the engine's real time
 * since it was taken. SetTimeStamp replaces the pair, its offset and the reference instant
 * together, and the getters, the midnight countdown and UTC2PST read them. TimeScaler keeps only
 * the scale it restores.
 */
#include "appcore/services/manager_time.h"

#include "appcore/scenes/settings_misc.h"
#include "engine/core/time.h"

namespace Game {

Manager_Time::Manager_Time() {
  const rt::DateTime utc = rt::DateTime::UtcNow();
  const rt::DateTime pst = rt::DateTime::UtcNow() - rt::TimeSpan::FromHours(8);
  SetTimeStamp(utc, pst);
}

void Manager_Time::SetTimeStamp(rt::DateTime utc, rt::DateTime pst) {
  if (utc == rt::DateTime::MinValue() || pst == rt::DateTime::MinValue()) return;
  _serverTimeUTC = utc;
  _serverTimePST = pst;
  _utcToPST = pst - utc;
  // Elapsed() counts from here; left old, it would add the time since the previous stamp twice.
  _timeStamp = eng::Time::RealtimeSinceStartup();
}

rt::TimeSpan Manager_Time::Elapsed() const {
  return rt::TimeSpan::FromSeconds(eng::Time::RealtimeSinceStartup() - _timeStamp);
}

rt::DateTime Manager_Time::GetCurrentTime() const {
  return _serverTimeUTC + Elapsed() + rt::TimeSpan::FromMinutes(offerTime);
}

rt::DateTime Manager_Time::GetCurrentTimePST() const {
  return _serverTimePST + Elapsed();
}

void Manager_Time::SetMidnightRemainSec(int seconds) {
  if (seconds == -1) return;
  // Stored as an absolute Pacific time: at 22:00:00, 7200 seconds give 00:00:00 of the next day.
  midnightTimePST_ = GetCurrentTimePST() + rt::TimeSpan::FromSeconds(seconds);
}

rt::TimeSpan Manager_Time::GetMidnightRemain() const {
  return midnightTimePST_ - GetCurrentTimePST();
}

rt::DateTime Manager_Time::UTC2PST(rt::DateTime utc) const {
  return utc + _utcToPST;
}

void Manager_Time::SetServerTime(int minutes) {
  offerTime = minutes;
}

rt::DateTime Manager_Time::ApplyTestTime(rt::DateTime time) const {
  const std::shared_ptr<Corvel::App::Settings_Misc> settings =
      Corvel::App::Settings_Misc::Instance();
  if (!settings || !settings->TimeTestInfo.Apply) return time;
  const Corvel::App::TimeTest& test = settings->TimeTestInfo;
  return time.AddDays(test.AddDays).AddHours(test.AddHour).AddMinutes(test.AddMin);
}

// Created while the scale is 0, it would restore 0, so make it before the first pause.
TimeScaler::TimeScaler() : _normalScale(eng::Time::TimeScale()) {}

void TimeScaler::SetNormalTimeScale() {
  eng::Time::SetTimeScale(_normalScale);
}
void TimeScaler::SetScale(float scale) {
  eng::Time::SetTimeScale(scale);
}
void TimeScaler::SetPause() {
  eng::Time::SetTimeScale(0.0f);
}

}  // namespace Game
