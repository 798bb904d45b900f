/*
 * Keeps a server clock running between synchronisations: a stamp stores the server's UTC and
 * Pacific times with the real time of that moment, and the current times are the stamp plus the
 * seconds elapsed since.
 */
#include "app/services/manager_time.h"

#include "engine/core/time.h"
#include "engine/runtime/time_span.h"
#include "engine/runtime/time_zone_provider.h"

namespace Corvel::App {

void Manager_Time::SetTimeStamp(rt::DateTime serverUtc) {
  serverUtc_ = rt::DateTime::SpecifyKind(serverUtc, rt::DateTimeKind::Utc);
  serverPacific_ = rt::DateTime::SpecifyKind(
      rt::TimeZoneInfo::ConvertTimeFromUtc(serverUtc_, rt::TimeZoneInfo::FindSystemTimeZoneById("America/Los_Angeles")),
      rt::DateTimeKind::Unspecified);
  realAtStamp_ = eng::Time::RealtimeSinceStartup();
}

void Manager_Time::SetTimeStamp(rt::DateTime serverUtc, rt::DateTime serverPacific) {
  // One missing time drops the whole stamp, so the earlier pair runs on.
  if (serverUtc == rt::DateTime::MinValue() || serverPacific == rt::DateTime::MinValue()) return;
  serverUtc_ = rt::DateTime::SpecifyKind(serverUtc, rt::DateTimeKind::Utc);
  serverPacific_ = rt::DateTime::SpecifyKind(serverPacific, rt::DateTimeKind::Unspecified);
  realAtStamp_ = eng::Time::RealtimeSinceStartup();
}

void Manager_Time::SetMidnightRemainSec(int seconds) {
  if (seconds == -1) return;
  // At 18:00 Pacific, 21600 seconds give 00:00 of the next day.
  nextMidnightPacific_ = GetCurrentTimePST().AddSeconds(seconds);
}

double Manager_Time::Elapsed() const { return eng::Time::RealtimeSinceStartup() - realAtStamp_; }

rt::DateTime Manager_Time::GetCurrentTime() const {
  // The offset in minutes moves only this time, not the Pacific one.
  return serverUtc_.AddSeconds(Elapsed()).AddMinutes(offerTime);
}

rt::DateTime Manager_Time::GetCurrentTimePST() const { return serverPacific_.AddSeconds(Elapsed()); }

}  // namespace Corvel::App
