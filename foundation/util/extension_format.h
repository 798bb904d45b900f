// The texts every screen shows for amounts, counters, rates, ordinals and remaining times,
// and label setters built on them. Cultures: the app-language culture (the localisation
// port) for grouped integers, the current culture for compact amounts and percentages, the
// invariant culture for counters. Cash amounts are exchanged and written in decimal, so
// every cent of the amount shows.
//
//   Ext::ToGemTextShort(1010)              // "1.01K"
//   Ext::ToCashText(rt::Decimal(5.5), true)  // "$5.50" with the region's symbol
//   Ext::GetOrdinalNumberString(22)          // "22nd"
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/format.h"
#include "engine/runtime/time_span.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Label;
}

namespace Corvel::Util::Extension {

inline constexpr std::string_view DayLocalizeKey = "lobby_banner_timer_day_text";
inline constexpr std::string_view DaysLocalizeKey = "lobby_banner_timer_days_text";

// Amount texts.
std::string ToCommaString(int64_t value);
std::string ToGemText(int64_t value);
std::string ToGemTextShort(int64_t value);
std::string ToTicketText(int64_t value);
std::string ToTicketTextShort(int64_t value);
// max(0, value) exchanged to the region's currency (floored to hundredths), compact above
// 10,000,000, two places unless whole, after the region's symbol when dollarSign.
std::string ToCashText(const rt::Decimal& value, bool dollarSign);
std::string ToText_Currency(const rt::Decimal& value, Corvel::Shared::REWARD_TYPE type,
                            bool isShort, bool naturalAmount);
// "" for no record.
std::string ToText_Currency(const Corvel::Shared::ItemTypeValue* itemTypeValue, bool isShort);
std::string ToLevelText(int32_t value);
std::string ToExpValueText(int32_t value);
std::string ToExpPerValueText(int32_t value);
std::string ToExpPerValueText(const rt::Decimal& value);
std::string ToExpRateText(float value);
std::string ToSaleRateText(int32_t value);
int32_t ToMilliseconds(float value);
std::string GetOrdinalNumberString(int32_t num);
std::string GetCurrencyLocalKey(Corvel::Shared::REWARD_TYPE type);
std::string GetCurrencyEmojiLocalizeKey(Corvel::Shared::REWARD_TYPE type);

// Label setters; a null label throws rt::NullReferenceException.
void SetTextNumber(eng::Label* label, int64_t number);
// The label's text becomes str; a missing (null or destroyed) label: nothing, so an optional
// label of a layout may be set without a check.
void SetText(eng::Label* label, std::string_view str);
void SetText(std::span<eng::Label* const> labels, int32_t number);
// format filled with args in the current culture; a format that cannot be filled shows
// "is not valid format string (<format>)", also logged as a warning.
void SetTextFormat(eng::Label* label, std::string_view format, std::span<const rt::FormatArg> args);
template <class... Args>
void SetTextFormatOf(eng::Label* label, std::string_view format, const Args&... args) {
  const std::array<rt::FormatArg, sizeof...(Args)> list = {rt::MakeFormatArg(args)...};
  SetTextFormat(label, format, std::span<const rt::FormatArg>(list.data(), list.size()));
}
void SetText(std::span<eng::Label* const> labels, std::string_view format,
             std::span<const rt::FormatArg> args);
void SetTextProgress(eng::Label* label, int32_t curr, int32_t total);
void SetTextTime(eng::Label* label, double seconds);
// Counts the label's text from from to to over duration seconds (invariant digits, no
// grouping), playing soundCode (when not empty) from the counter's start to its end. Equal
// ends set the text at once and play nothing. The count does not hold the label: one
// destroyed meanwhile stops the sound at the next step and is not touched. A null label
// throws rt::NullReferenceException. Returns at once.
void CountUp(eng::Label* label, int32_t from, int32_t to, float duration,
             std::string_view soundCode);

// Time texts and times.
std::string GetTextTime(double seconds);
std::string GetEventRemainTimeText(rt::TimeSpan remainTime, std::string_view remainTimeLocalKey,
                                   std::string_view daysLocalKey, std::string_view dayLocalKey);
// Whole seconds from the server's UTC (or Pacific) now to time, rounded up when isCeiling,
// else toward zero, clamped to int32; negative when time has passed.
int32_t GetTimerRemainSeconds(rt::DateTime time, bool isCeiling);
int32_t GetPSTTimerRemainSeconds(rt::DateTime time, bool isCeiling);
rt::DateTime TruncateToYearStart(rt::DateTime dt);
rt::DateTime TruncateToMonthStart(rt::DateTime dt);
rt::DateTime TruncateToDayStart(rt::DateTime dt);
rt::DateTime TruncateToHourStart(rt::DateTime dt);
rt::DateTime TruncateToMinuteStart(rt::DateTime dt);
rt::DateTime TruncateToSecondStart(rt::DateTime dt);

}  // namespace Corvel::Util::Extension
