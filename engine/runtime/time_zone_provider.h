// Time zones with the managed TimeZoneInfo's answers, and the provider that says which zone
// is "local". libstdc++ 12 has no chrono zones, so zone rules come from ICU; fixed-offset
// zones serve tests and simple cases.
//
// Local wall-clock times are resolved as the managed runtime resolves them: a time in a
// repeated hour counts as standard time (unless it was converted from UTC into the
// daylight occurrence and carries that flag), and a time in a skipped hour also takes the
// standard offset. The local zone is UTC until someone sets another one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/time_span.h"

namespace rt {

// The offset rules of one zone; ICU and fixed offsets implement it, tests may add others.
class TimeZoneRules {
 public:
  struct Offset {
    std::int64_t utc_offset_ticks = 0;
    bool is_daylight = false;
  };
  virtual ~TimeZoneRules() = default;
  // The zone's offset at an instant given as UTC ticks.
  virtual Offset OffsetAtUtc(std::int64_t utc_ticks) const = 0;
  // The standard offset in effect now (the managed BaseUtcOffset).
  virtual std::int64_t BaseOffsetTicks() const = 0;
  virtual bool SupportsDaylightSavingTime() const = 0;
};

class TimeZoneInfo {
 public:
  // How a wall-clock time maps onto the zone's offsets.
  struct LocalResolution {
    std::int64_t utc_offset_ticks = 0;
    bool is_daylight = false;
    bool is_ambiguous = false;               // a repeated hour: two offsets fit
    bool is_invalid = false;                 // a skipped hour: no offset fits
    std::int64_t daylight_offset_ticks = 0;  // when ambiguous, the daylight occurrence's
  };

  TimeZoneInfo(std::string id, std::string standard_name, std::string daylight_name,
               std::string display_name, std::shared_ptr<const TimeZoneRules> rules);

  // UTC: id "UTC", standard name "Coordinated Universal Time".
  static TimeZoneInfo Utc();
  // The managed CreateCustomTimeZone: a fixed offset without daylight time.
  static TimeZoneInfo CreateCustomTimeZone(std::string id, TimeSpan base_utc_offset,
                                           std::string display_name, std::string standard_name);
  // A zone by identifier through the current provider: IANA ids ("America/Los_Angeles")
  // and Windows ids ("Pacific Standard Time"); rt::TimeZoneNotFoundException otherwise.
  static TimeZoneInfo FindSystemTimeZoneById(std::string_view id);
  // The current provider's local zone.
  static TimeZoneInfo Local();

  const std::string& Id() const { return id_; }
  // The standard-time name in the managed runtime's (Windows) wording, "Pacific Standard
  // Time", "Korea Standard Time".
  const std::string& StandardName() const { return standard_name_; }
  const std::string& DaylightName() const { return daylight_name_; }
  const std::string& DisplayName() const { return display_name_; }
  TimeSpan BaseUtcOffset() const;
  bool SupportsDaylightSavingTime() const;

  // The offset at `at`: a UTC value as an instant; a local value through the local zone;
  // an unspecified value as a wall-clock time of this zone.
  TimeSpan GetUtcOffset(DateTime at) const;
  bool IsDaylightSavingTime(DateTime at) const;
  bool IsAmbiguousTime(DateTime at) const;
  bool IsInvalidTime(DateTime at) const;

  TimeZoneRules::Offset OffsetAtUtc(std::int64_t utc_ticks) const;
  LocalResolution ResolveLocal(std::int64_t local_ticks) const;

  // The managed conversions. ConvertTimeToUtc of an invalid (skipped) time throws
  // rt::ArgumentException; ToUniversalTime does not. Results clamp to Min/MaxValue.
  static DateTime ConvertTimeFromUtc(DateTime utc, const TimeZoneInfo& destination);
  static DateTime ConvertTimeToUtc(DateTime value);
  static DateTime ConvertTimeToUtc(DateTime value, const TimeZoneInfo& source);
  static DateTime ConvertTime(DateTime value, const TimeZoneInfo& destination);
  static DateTime ConvertTime(DateTime value, const TimeZoneInfo& source,
                              const TimeZoneInfo& destination);

  // Same id, or the same rules object.
  bool HasSameRules(const TimeZoneInfo& other) const { return rules_ == other.rules_; }

 private:
  std::string id_;
  std::string standard_name_;
  std::string daylight_name_;
  std::string display_name_;
  std::shared_ptr<const TimeZoneRules> rules_;
};

// Finds zones by identifier and holds the local zone. The default finds ICU zones; a test
// may install a subclass with zones of its own.
class TimeZoneProvider {
 public:
  TimeZoneProvider();
  virtual ~TimeZoneProvider();

  // A zone by id, or nothing. The default knows ICU's zones, Windows ids mapped by ICU,
  // and "UTC".
  virtual std::optional<TimeZoneInfo> Find(std::string_view id) const;

  const TimeZoneInfo& LocalZone() const { return local_; }
  void SetLocalZone(TimeZoneInfo zone) { local_ = std::move(zone); }

  // The provider in use; a default one (local zone UTC) until SetCurrent, and again after
  // rt::StaticReset::ResetAll.
  static TimeZoneProvider& Current();
  static void SetCurrent(std::shared_ptr<TimeZoneProvider> provider);
  // Shorthands on the current provider.
  static void SetLocal(TimeZoneInfo zone) { Current().SetLocalZone(std::move(zone)); }
  static void SetLocal(std::string_view id);

 private:
  TimeZoneInfo local_;
};

}  // namespace rt
