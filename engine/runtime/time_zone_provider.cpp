#include "engine/runtime/time_zone_provider.h"

#include "engine/runtime/static_reset.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace rt {
namespace time_zone_provider_detail {

constexpr std::int64_t kTicksPerMinute = TimeSpan::TicksPerMinute;

class FixedRules : public TimeZoneRules {
 public:
  explicit FixedRules(std::int64_t offset_ticks) : offset_ticks_(offset_ticks) {}
  Offset OffsetAtUtc(std::int64_t) const override { return {offset_ticks_, false}; }
  std::int64_t BaseOffsetTicks() const override { return offset_ticks_; }
  bool SupportsDaylightSavingTime() const override { return false; }

 private:
  std::int64_t offset_ticks_;
};

class IcuRules : public TimeZoneRules {
 public:
  explicit IcuRules(std::unique_ptr<icu::TimeZone> zone) : zone_(std::move(zone)) {}

  Offset OffsetAtUtc(std::int64_t utc_ticks) const override {
    // ICU counts milliseconds from 1970; whole milliseconds are enough for zone rules.
    std::int64_t millis = (utc_ticks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    std::int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone_->getOffset(static_cast<UDate>(millis), false, raw, dst, status);
    if (U_FAILURE(status)) return {BaseOffsetTicks(), false};
    return {static_cast<std::int64_t>(raw + dst) * TimeSpan::TicksPerMillisecond, dst != 0};
  }

  std::int64_t BaseOffsetTicks() const override {
    return static_cast<std::int64_t>(zone_->getRawOffset()) * TimeSpan::TicksPerMillisecond;
  }

  bool SupportsDaylightSavingTime() const override { return zone_->useDaylightTime() != 0; }

  const icu::TimeZone& Zone() const { return *zone_; }

 private:
  std::unique_ptr<icu::TimeZone> zone_;
};

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

const std::shared_ptr<const TimeZoneRules>& UtcRules() {
  static const std::shared_ptr<const TimeZoneRules> rules = std::make_shared<FixedRules>(0);
  return rules;
}

// "(UTC-08:00) ", "(UTC) ": the managed display names' prefix.
std::string OffsetPrefix(std::int64_t offset_ticks) {
  if (offset_ticks == 0) return "(UTC) ";
  std::int64_t minutes = offset_ticks / kTicksPerMinute;
  char sign = minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "(UTC%c%02d:%02d) ", sign, static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
  return buffer;
}

bool IsUtcId(std::string_view canonical) {
  return canonical == "UTC" || canonical == "Etc/UTC" || canonical == "Etc/UCT" ||
         canonical == "Etc/Universal" || canonical == "Etc/Zulu" || canonical == "Etc/GMT";
}

std::optional<TimeZoneInfo> FindIcuZone(std::string_view id) {
  icu::UnicodeString requested = icu::UnicodeString::fromUTF8(
      icu::StringPiece(id.data(), static_cast<std::int32_t>(id.size())));
  icu::UnicodeString canonical;
  UBool is_system = false;
  UErrorCode status = U_ZERO_ERROR;
  icu::TimeZone::getCanonicalID(requested, canonical, is_system, status);
  if (U_FAILURE(status) || !is_system) {
    // A Windows identifier ("Pacific Standard Time") maps to its IANA zone.
    status = U_ZERO_ERROR;
    icu::UnicodeString mapped;
    icu::TimeZone::getIDForWindowsID(requested, nullptr, mapped, status);
    if (U_FAILURE(status) || mapped.isEmpty()) return std::nullopt;
    canonical = mapped;
  }
  std::string canonical_id = ToUtf8(canonical);
  if (IsUtcId(canonical_id)) {
    return TimeZoneInfo(std::string(id), "Coordinated Universal Time", "Coordinated Universal Time",
                        "(UTC) Coordinated Universal Time", UtcRules());
  }
  auto rules = std::make_shared<IcuRules>(
      std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(canonical)));
  const icu::TimeZone& zone = rules->Zone();
  const icu::Locale english("en", "US");
  icu::UnicodeString text;
  // The managed runtime names zones after their Windows entries; ICU's own English
  // names differ for some ("Korean Standard Time" against "Korea Standard Time").
  std::string standard_name, daylight_name;
  icu::UnicodeString windows;
  status = U_ZERO_ERROR;
  icu::TimeZone::getWindowsID(canonical, windows, status);
  if (U_SUCCESS(status) && !windows.isEmpty()) {
    standard_name = ToUtf8(windows);
    daylight_name = standard_name;
    std::size_t at = daylight_name.rfind("Standard Time");
    if (at != std::string::npos) daylight_name.replace(at, 8, "Daylight");
  } else {
    standard_name = ToUtf8(zone.getDisplayName(false, icu::TimeZone::LONG, english, text));
    daylight_name = ToUtf8(zone.getDisplayName(true, icu::TimeZone::LONG, english, text));
  }
  std::string display =
      OffsetPrefix(rules->BaseOffsetTicks()) +
      ToUtf8(zone.getDisplayName(false, icu::TimeZone::LONG_GENERIC, english, text));
  return TimeZoneInfo(std::string(id), std::move(standard_name), std::move(daylight_name),
                      std::move(display), std::move(rules));
}

struct ProviderState {
  std::mutex mutex;
  std::shared_ptr<TimeZoneProvider> provider;
  bool reset_registered = false;
};

ProviderState& Provider() {
  static ProviderState state;
  return state;
}

void RegisterReset(ProviderState& state) {
  if (state.reset_registered) return;
  state.reset_registered = true;
  StaticReset::Register([] {
    auto& s = Provider();
    std::lock_guard lock(s.mutex);
    s.provider.reset();
  });
}

}  // namespace time_zone_provider_detail

TimeZoneInfo::TimeZoneInfo(std::string id, std::string standard_name, std::string daylight_name,
                           std::string display_name, std::shared_ptr<const TimeZoneRules> rules)
    : id_(std::move(id)),
      standard_name_(std::move(standard_name)),
      daylight_name_(std::move(daylight_name)),
      display_name_(std::move(display_name)),
      rules_(std::move(rules)) {}

TimeZoneInfo TimeZoneInfo::Utc() {
  return TimeZoneInfo("UTC", "Coordinated Universal Time", "Coordinated Universal Time",
                      "(UTC) Coordinated Universal Time", time_zone_provider_detail::UtcRules());
}

TimeZoneInfo TimeZoneInfo::CreateCustomTimeZone(std::string id, TimeSpan base_utc_offset,
                                                std::string display_name,
                                                std::string standard_name) {
  if (base_utc_offset.Ticks() % time_zone_provider_detail::kTicksPerMinute != 0 ||
      base_utc_offset < TimeSpan(-14, 0, 0) || base_utc_offset > TimeSpan(14, 0, 0)) {
    throw ArgumentException(
        "The TimeSpan parameter must be within plus or minus 14.0 hours and whole minutes. "
        "(Parameter 'baseUtcOffset')");
  }
  std::string daylight_name = standard_name;
  return TimeZoneInfo(
      std::move(id), std::move(standard_name), std::move(daylight_name), std::move(display_name),
      std::make_shared<time_zone_provider_detail::FixedRules>(base_utc_offset.Ticks()));
}

TimeZoneInfo TimeZoneInfo::FindSystemTimeZoneById(std::string_view id) {
  std::optional<TimeZoneInfo> zone = TimeZoneProvider::Current().Find(id);
  if (!zone) {
    throw TimeZoneNotFoundException("The time zone ID '" + std::string(id) +
                                    "' was not found on the local computer.");
  }
  return *zone;
}

TimeZoneInfo TimeZoneInfo::Local() {
  return TimeZoneProvider::Current().LocalZone();
}

TimeSpan TimeZoneInfo::BaseUtcOffset() const {
  return TimeSpan(rules_->BaseOffsetTicks());
}

bool TimeZoneInfo::SupportsDaylightSavingTime() const {
  return rules_->SupportsDaylightSavingTime();
}

TimeZoneRules::Offset TimeZoneInfo::OffsetAtUtc(std::int64_t utc_ticks) const {
  return rules_->OffsetAtUtc(utc_ticks);
}

// Looks at the offsets a day either side: a wall-clock time fits an offset when that
// offset, applied backwards, lands on an instant that has it. Real zones never change
// twice within two days, so these two candidates cover every case.
TimeZoneInfo::LocalResolution TimeZoneInfo::ResolveLocal(std::int64_t local_ticks) const {
  TimeZoneRules::Offset before = rules_->OffsetAtUtc(local_ticks - TimeSpan::TicksPerDay);
  TimeZoneRules::Offset after = rules_->OffsetAtUtc(local_ticks + TimeSpan::TicksPerDay);
  auto fits = [&](const TimeZoneRules::Offset& candidate) {
    return rules_->OffsetAtUtc(local_ticks - candidate.utc_offset_ticks).utc_offset_ticks ==
           candidate.utc_offset_ticks;
  };
  LocalResolution result;
  if (before.utc_offset_ticks == after.utc_offset_ticks) {
    if (fits(before)) {
      result.utc_offset_ticks = before.utc_offset_ticks;
      result.is_daylight = rules_->OffsetAtUtc(local_ticks - before.utc_offset_ticks).is_daylight;
      return result;
    }
    // Two changes within two days: take whatever offset the instant a day ahead has.
    result.utc_offset_ticks = before.utc_offset_ticks;
    return result;
  }
  bool before_fits = fits(before);
  bool after_fits = fits(after);
  // Standard time is the non-daylight candidate; with none or both, the later one for a
  // repeated hour and the earlier one for a skipped hour.
  if (before_fits && after_fits) {
    result.is_ambiguous = true;
    const TimeZoneRules::Offset& standard = before.is_daylight && !after.is_daylight   ? after
                                            : !before.is_daylight && after.is_daylight ? before
                                                                                       : after;
    const TimeZoneRules::Offset& daylight = &standard == &after ? before : after;
    result.utc_offset_ticks = standard.utc_offset_ticks;
    result.daylight_offset_ticks = daylight.utc_offset_ticks;
    return result;
  }
  if (before_fits || after_fits) {
    const TimeZoneRules::Offset& only = before_fits ? before : after;
    result.utc_offset_ticks = only.utc_offset_ticks;
    result.is_daylight = only.is_daylight;
    return result;
  }
  result.is_invalid = true;
  const TimeZoneRules::Offset& standard = !before.is_daylight  ? before
                                          : !after.is_daylight ? after
                                                               : before;
  result.utc_offset_ticks = standard.utc_offset_ticks;
  return result;
}

TimeSpan TimeZoneInfo::GetUtcOffset(DateTime at) const {
  switch (at.Kind()) {
    case DateTimeKind::Utc:
      return TimeSpan(OffsetAtUtc(at.Ticks()).utc_offset_ticks);
    case DateTimeKind::Local: {
      TimeZoneInfo local = Local();
      if (!HasSameRules(local))
        return TimeSpan(OffsetAtUtc(at.ToUniversalTime().Ticks()).utc_offset_ticks);
      LocalResolution resolved = ResolveLocal(at.Ticks());
      return TimeSpan(resolved.is_ambiguous && at.IsAmbiguousDaylightSavingTime()
                          ? resolved.daylight_offset_ticks
                          : resolved.utc_offset_ticks);
    }
    default:
      return TimeSpan(ResolveLocal(at.Ticks()).utc_offset_ticks);
  }
}

bool TimeZoneInfo::IsDaylightSavingTime(DateTime at) const {
  switch (at.Kind()) {
    case DateTimeKind::Utc:
      return OffsetAtUtc(at.Ticks()).is_daylight;
    case DateTimeKind::Local: {
      if (!HasSameRules(Local())) return OffsetAtUtc(at.ToUniversalTime().Ticks()).is_daylight;
      LocalResolution resolved = ResolveLocal(at.Ticks());
      if (resolved.is_ambiguous) return at.IsAmbiguousDaylightSavingTime();
      return resolved.is_daylight;
    }
    default:
      return ResolveLocal(at.Ticks()).is_daylight;
  }
}

bool TimeZoneInfo::IsAmbiguousTime(DateTime at) const {
  if (at.Kind() == DateTimeKind::Utc) at = ConvertTimeFromUtc(at, *this);
  return ResolveLocal(at.Ticks()).is_ambiguous;
}

bool TimeZoneInfo::IsInvalidTime(DateTime at) const {
  if (at.Kind() == DateTimeKind::Utc) return false;
  return ResolveLocal(at.Ticks()).is_invalid;
}

namespace time_zone_provider_detail {

DateTimeKind KindFor(const TimeZoneInfo& zone) {
  if (zone.HasSameRules(TimeZoneInfo::Utc())) return DateTimeKind::Utc;
  if (zone.HasSameRules(TimeZoneInfo::Local())) return DateTimeKind::Local;
  return DateTimeKind::Unspecified;
}

DateTime FromUtcTicks(std::int64_t utc_ticks, const TimeZoneInfo& destination) {
  TimeZoneRules::Offset at = destination.OffsetAtUtc(utc_ticks);
  std::int64_t ticks = utc_ticks + at.utc_offset_ticks;
  DateTimeKind kind = KindFor(destination);
  if (ticks > DateTime::MaxTicks) return DateTime(DateTime::MaxTicks, kind);
  if (ticks < DateTime::MinTicks) return DateTime(DateTime::MinTicks, kind);
  if (kind == DateTimeKind::Local) {
    return DateTime::LocalFromTicks(ticks,
                                    at.is_daylight && destination.ResolveLocal(ticks).is_ambiguous);
  }
  return DateTime(ticks, kind);
}

std::int64_t ToUtcTicks(DateTime value, const TimeZoneInfo& source) {
  if (value.Kind() == DateTimeKind::Utc) return value.Ticks();
  TimeZoneInfo::LocalResolution resolved = source.ResolveLocal(value.Ticks());
  if (resolved.is_invalid) {
    throw ArgumentException(
        "The supplied DateTime represents an invalid time.  For example, when the clock is "
        "adjusted forward, any time in the period that is skipped is invalid. (Parameter "
        "'dateTime')");
  }
  std::int64_t offset = resolved.is_ambiguous && value.IsAmbiguousDaylightSavingTime()
                            ? resolved.daylight_offset_ticks
                            : resolved.utc_offset_ticks;
  std::int64_t ticks = value.Ticks() - offset;
  return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

void CheckKind(DateTime value, const TimeZoneInfo& source) {
  if ((value.Kind() == DateTimeKind::Local && !source.HasSameRules(TimeZoneInfo::Local())) ||
      (value.Kind() == DateTimeKind::Utc && !source.HasSameRules(TimeZoneInfo::Utc()))) {
    throw ArgumentException(
        "The conversion could not be completed because the supplied DateTime did not have the "
        "Kind property set correctly.  For example, when the Kind property is DateTimeKind.Local, "
        "the source time zone must be TimeZoneInfo.Local. (Parameter 'sourceTimeZone')");
  }
}

}  // namespace time_zone_provider_detail

DateTime TimeZoneInfo::ConvertTimeFromUtc(DateTime utc, const TimeZoneInfo& destination) {
  if (utc.Kind() == DateTimeKind::Local) time_zone_provider_detail::CheckKind(utc, Utc());
  return time_zone_provider_detail::FromUtcTicks(utc.Ticks(), destination);
}

DateTime TimeZoneInfo::ConvertTimeToUtc(DateTime value) {
  if (value.Kind() == DateTimeKind::Utc) return value;
  return DateTime(time_zone_provider_detail::ToUtcTicks(value, Local()), DateTimeKind::Utc);
}

DateTime TimeZoneInfo::ConvertTimeToUtc(DateTime value, const TimeZoneInfo& source) {
  time_zone_provider_detail::CheckKind(value, source);
  return DateTime(time_zone_provider_detail::ToUtcTicks(value, source), DateTimeKind::Utc);
}

DateTime TimeZoneInfo::ConvertTime(DateTime value, const TimeZoneInfo& destination) {
  if (value.Kind() == DateTimeKind::Utc) return ConvertTime(value, Utc(), destination);
  return ConvertTime(value, Local(), destination);
}

DateTime TimeZoneInfo::ConvertTime(DateTime value, const TimeZoneInfo& source,
                                   const TimeZoneInfo& destination) {
  time_zone_provider_detail::CheckKind(value, source);
  std::int64_t utc = time_zone_provider_detail::ToUtcTicks(value, source);
  return time_zone_provider_detail::FromUtcTicks(utc, destination);
}

// The local zone is a zone of its own even when it is UTC, so conversions into it give
// local values, as on a machine whose zone is UTC.
TimeZoneProvider::TimeZoneProvider()
    : local_("UTC", "Coordinated Universal Time", "Coordinated Universal Time",
             "(UTC) Coordinated Universal Time",
             std::make_shared<time_zone_provider_detail::FixedRules>(0)) {}

TimeZoneProvider::~TimeZoneProvider() = default;

std::optional<TimeZoneInfo> TimeZoneProvider::Find(std::string_view id) const {
  if (id == "UTC") return TimeZoneInfo::Utc();
  return time_zone_provider_detail::FindIcuZone(id);
}

TimeZoneProvider& TimeZoneProvider::Current() {
  auto& state = time_zone_provider_detail::Provider();
  std::lock_guard lock(state.mutex);
  if (!state.provider) {
    state.provider = std::make_shared<TimeZoneProvider>();
    time_zone_provider_detail::RegisterReset(state);
  }
  return *state.provider;
}

void TimeZoneProvider::SetCurrent(std::shared_ptr<TimeZoneProvider> provider) {
  auto& state = time_zone_provider_detail::Provider();
  std::lock_guard lock(state.mutex);
  state.provider = std::move(provider);
  time_zone_provider_detail::RegisterReset(state);
}

void TimeZoneProvider::SetLocal(std::string_view id) {
  SetLocal(TimeZoneInfo::FindSystemTimeZoneById(id));
}

}  // namespace rt
