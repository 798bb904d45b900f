/*
 * Turns amounts, levels, ordinals, time spans and dates into display text and writes text to
 * labels, including a count-up driven by a tween. Reward amounts go through ToText_Currency, which
 * picks a formatter by REWARD_TYPE; the shortened gem, ticket and cash texts end in
 * Util::ContractDigit. Exchange rate, server time, sounds and localized formats come from
 * FoundationPorts, so results depend on what it answers at the time of the call. The label setters
 * go through Require and throw on null, except the single-string SetText, which returns quietly.
 */
#include "foundation/util/extension_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"

namespace Corvel::Util::Extension {

using Corvel::Shared::REWARD_TYPE;

namespace extension_format_detail {

// Shared by the gem and ticket texts. Negative amounts show as zero, and flooring keeps a
// shortened figure from showing more than the real amount.
std::string Compact(int64_t value, int count) {
  return Util::ContractDigit(rt::Decimal(std::max<int64_t>(value, 0)), count, 2, false, false,
                             ContractDigitType::Floor);
}

// Tests for null only, so unlike IsMissing it doesn't catch a destroyed label.
eng::Label& Require(eng::Label* label) {
  if (label == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  return *label;
}

// Hours() is the hour within the day, so whole days would be lost: 26 hours would read 02:00:00.
// Both callers come here only with less than one day.
std::string Clock(rt::TimeSpan span) {
  return rt::Format(rt::Culture::Invariant(), "{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(),
                    span.Seconds());
}

// With 9.2 seconds left the ceiling gives 10 and truncation 9. A time already past gives a
// negative count, and there both modes round towards zero: -1.5 becomes -1.
int32_t RemainSeconds(rt::DateTime time, rt::DateTime now, bool isCeiling) {
  const double d = (time - now).TotalSeconds();
  const double r = isCeiling ? std::ceil(d) : std::trunc(d);
  // Out-of-range values are pinned to the limits first, because casting a double that doesn't fit
  // into int32_t is undefined.
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

}  // namespace extension_format_detail

std::string ToCommaString(int64_t value) {
  // The last 0 in the pattern makes zero show as "0" instead of empty text. The grouping character
  // comes from the culture of the port, not from Culture::Current as in the plain number texts
  // below.
  return rt::Format(*FoundationPorts::LanguageCulture(), "{0:#,##0}", value);
}
std::string ToGemText(int64_t value) {
  return extension_format_detail::Compact(value, 7);
}
std::string ToGemTextShort(int64_t value) {
  return extension_format_detail::Compact(value, 3);
}
std::string ToTicketText(int64_t value) {
  return ToGemText(value);
}
std::string ToTicketTextShort(int64_t value) {
  return ToGemTextShort(value);
}

std::string ToCashText(const rt::Decimal& value, bool dollarSign) {
  // Clamped at zero, then converted, so the digits are shortened in the local currency. Conversion
  // happens with or without dollarSign, which decides only on the symbol.
  const rt::Decimal local =
      FoundationPorts::ExchangeRateConversion(rt::Decimal::Max(rt::Decimal::Zero, value));
  const std::string number = Util::ContractDigit(local, 7, 2, true, true, ContractDigitType::Floor);
  return dollarSign ? FoundationPorts::MonetarySymbol() + number : number;
}

// Not every flag matters for every type: isShort is read for gems and tickets only, naturalAmount
// for gems only. Cash always carries its symbol.
std::string ToText_Currency(const rt::Decimal& value, REWARD_TYPE type, bool isShort,
                            bool naturalAmount) {
  const rt::Culture& current = rt::Culture::Current();
  switch (type) {
    case REWARD_TYPE::GEM: {
      // Rounded before the conversion to an integer, so 2.7 reads as 3.
      const int64_t n = rt::Decimal::ToInt64(rt::Decimal::Round(value));
      // The natural amount bypasses Compact, so it is neither shortened nor clamped and a negative
      // value keeps its sign.
      if (naturalAmount) return rt::ToString(static_cast<long long>(n), "", current);
      return isShort ? ToGemTextShort(n) : ToGemText(n);
    }
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::REAL_CASH:
      return ToCashText(value, true);
    case REWARD_TYPE::EXP:
      return rt::ToString(rt::Decimal::ToInt32(rt::Decimal::Round(value)), "", current);
    case REWARD_TYPE::EXP_PER:
      return ToExpPerValueText(value);
    case REWARD_TYPE::TICKET: {
      const int64_t n = rt::Decimal::ToInt64(rt::Decimal::Round(value));
      return isShort ? ToTicketTextShort(n) : ToTicketText(n);
    }
    default:
      // Types without a case of their own show the plain value with no decimals.
      return rt::ToString(value, "F0", current);
  }
}

std::string ToText_Currency(const Corvel::Shared::ItemTypeValue* itemTypeValue, bool isShort) {
  if (itemTypeValue == nullptr) return {};
  return ToText_Currency(itemTypeValue->value, itemTypeValue->type, isShort, false);
}

std::string ToLevelText(int32_t value) {
  // Negative levels read as 0, while ToExpValueText below shows a negative number as it is.
  return rt::ToString(std::max(0, value), "", rt::Culture::Current());
}
std::string ToExpValueText(int32_t value) {
  return rt::ToString(value, "", rt::Culture::Current());
}
std::string ToExpPerValueText(int32_t value) {
  return rt::Format("{0}%", value);
}
std::string ToExpPerValueText(const rt::Decimal& value) {
  // The int32_t result selects the overload above; passing the Decimal on would call this function
  // again without end.
  return ToExpPerValueText(rt::Decimal::ToInt32(rt::Decimal::Round(value)));
}

std::string ToExpRateText(float value) {
  float r = value < 0.0f ? 0.0f : std::min(value, 1.0f);
  // Cut down to a whole percent before formatting, since P0 rounds: 0.999 becomes 0.99 and reads
  // 99%, so 100% appears only at a full 1.
  r = std::floor(r * 100.0f) * 0.01f;
  return rt::ToString(r, "P0", rt::Culture::Current());
}

std::string ToSaleRateText(int32_t value) {
  // The % in the pattern multiplies by 100, so the whole percent is scaled down first: 30 becomes
  // 0.3 and reads 30%. Values outside 0 to 100 are clamped.
  return rt::ToString(std::clamp(value, 0, 100) * 0.01, "0%", rt::Culture::Current());
}

int32_t ToMilliseconds(float value) {
  // The fraction of a millisecond is dropped. The product must fit into int32_t, which limits
  // value to about 2,147,483 seconds either way.
  return static_cast<int32_t>(value * 1000.0f);
}

std::string GetOrdinalNumberString(int32_t num) {
  // Zero and negative numbers get no suffix, which also keeps negative remainders out of the tests
  // below.
  if (num < 1) return rt::ToString(num, "", rt::Culture::Current());
  std::string_view pattern = "{0}th";
  // Numbers ending in 11, 12 or 13 keep "th" despite their last digit: 112 leaves 12 and reads
  // 112th, while 122 leaves 22 and reads 122nd.
  if (const int32_t hundred = num % 100; hundred < 11 || hundred > 13) {
    switch (num % 10) {
      case 1:
        pattern = "{0}st";
        break;
      case 2:
        pattern = "{0}nd";
        break;
      case 3:
        pattern = "{0}rd";
        break;
      default:
        break;
    }
  }
  return rt::Format(pattern, num);
}

// The two cash types have separate keys here, though they share one emoji key below. Callers must
// expect an empty key for other types.
std::string GetCurrencyLocalKey(REWARD_TYPE type) {
  switch (type) {
    case REWARD_TYPE::GEM:
      return "offer_global_gem";
    case REWARD_TYPE::CASH:
      return "offer_global_bonuscash";
    case REWARD_TYPE::REAL_CASH:
      return "offer_global_cash";
    case REWARD_TYPE::EXP:
    case REWARD_TYPE::EXP_PER:
      return "offer_global_xp";
    case REWARD_TYPE::TICKET:
      return "offer_global_ticket";
    default:
      return {};
  }
}

std::string GetCurrencyEmojiLocalizeKey(REWARD_TYPE type) {
  switch (type) {
    case REWARD_TYPE::GEM:
      return "LocalNotification_Currency_Emoji_Gem";
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::REAL_CASH:
      return "LocalNotification_Currency_Emoji_Cash";
    case REWARD_TYPE::EXP:
    case REWARD_TYPE::EXP_PER:
      return "LocalNotification_Currency_Emoji_Exp";
    case REWARD_TYPE::TICKET:
      return "LocalNotification_Currency_Emoji_Ticket";
    default:
      return {};
  }
}

void SetTextNumber(eng::Label* label, int64_t number) {
  extension_format_detail::Require(label).SetText(
      rt::ToString(static_cast<long long>(number), "", rt::Culture::Current()));
}

void SetText(eng::Label* label, std::string_view str) {
  if (IsMissing(label)) return;
  label->SetText(std::string(str));
}

void CountUp(eng::Label* label, int32_t from, int32_t to, float duration,
             std::string_view soundCode) {
  eng::Label& target = extension_format_detail::Require(label);
  // The cast drops the fraction, so the tween's setter rounds the value before calling this.
  auto digits = [](double value) {
    return rt::ToString(static_cast<long long>(value), "", rt::Culture::Invariant());
  };
  // With nothing to count, the text is set at once and neither tween nor sound starts.
  if (from == to) {
    target.SetText(digits(to));
    return;
  }
  // The tween's callbacks run after CountUp has returned, so the running value and the sound live
  // in one shared object that the callbacks keep alive.
  struct Count {
    float value;
    std::shared_ptr<IPlayingSound> sound;
    void StopSound() {
      if (!sound) return;
      // Moving the pointer out empties the field before Stop is called, so a second StopSound
      // finds nothing and returns.
      const std::shared_ptr<IPlayingSound> playing = std::move(sound);
      playing->Stop();
    }
  };
  auto count = std::make_shared<Count>(Count{static_cast<float>(from), nullptr});
  // The label may be destroyed while the tween runs, so the callbacks ask this handle each time.
  const eng::ObjPtr<eng::Label> shown(label);
  auto tween = eng::Tweens::To<float>([count] { return count->value; },
                                      [count, shown, digits](float value) {
                                        count->value = value;
                                        if (eng::Label* l = shown.Get())
                                          l->SetText(digits(std::round(value)));
                                      },
                                      static_cast<float>(to), duration);
  tween->OnStart([count, code = std::string(soundCode)] {
    if (!code.empty()) count->sound = FoundationPorts::PlaySound(code, 1.0f);
  });
  // Silences the sound when the label disappears during the count; the tween itself is not stopped
  // here.
  tween->OnUpdate([count, shown] {
    if (!shown) count->StopSound();
  });
  // Writes the integer target directly, because a float can't hold every int32_t: 16,777,217 would
  // end as 16,777,216.
  tween->OnComplete([count, shown, to, digits] {
    count->StopSound();
    if (eng::Label* l = shown.Get()) l->SetText(digits(to));
  });
}

void SetText(std::span<eng::Label* const> labels, int32_t number) {
  // A null label throws after the labels before it have already been updated.
  for (eng::Label* label : labels) SetTextNumber(label, number);
}

void SetTextFormat(eng::Label* label, std::string_view format,
                   std::span<const rt::FormatArg> args) {
  eng::Label& target = extension_format_detail::Require(label);
  std::string text;
  try {
    rt::FormatListTo(text, rt::Culture::Current(), format, args.data(), args.size());
  } catch (const rt::Exception&) {
    // Replaces whatever the failed formatting left in text, so the label shows the message instead
    // of half a result. The faulty pattern goes in as an argument, so its braces are not parsed
    // again.
    text = rt::Format("is not valid format string ({0})", format);
    eng::Log::Warning(text);
  }
  target.SetText(std::move(text));
}

void SetText(std::span<eng::Label* const> labels, std::string_view format,
             std::span<const rt::FormatArg> args) {
  for (eng::Label* label : labels) SetTextFormat(label, format, args);
}

void SetTextProgress(eng::Label* label, int32_t curr, int32_t total) {
  // Each side is grouped by itself, so 1500 of 20000 reads 1,500/20,000 with English grouping.
  extension_format_detail::Require(label).SetText(
      rt::Format("{0}/{1}", ToCommaString(curr), ToCommaString(total)));
}

void SetTextTime(eng::Label* label, double seconds) {
  extension_format_detail::Require(label).SetText(GetTextTime(seconds));
}

std::string GetTextTime(double seconds) {
  // Negative input counts as zero and reads 00:00:00.
  const rt::TimeSpan span = rt::TimeSpan::FromSeconds(std::max(seconds, 0.0));
  const int32_t days = span.Days();
  // From one day up only whole days are shown: 90,061 seconds is a day and just over an hour and
  // takes the singular day text. 3,661 seconds stays below a day and reads 01:01:01.
  if (days == 1) return FoundationPorts::GetStringFormat(DayLocalizeKey, days);
  if (days == 0) return extension_format_detail::Clock(span);
  return FoundationPorts::GetStringFormat(DaysLocalizeKey, days);
}

std::string GetEventRemainTimeText(rt::TimeSpan remainTime, std::string_view remainTimeLocalKey,
                                   std::string_view daysLocalKey, std::string_view dayLocalKey) {
  const double totalDays = remainTime.TotalDays();
  // The tests go from large to small, and the floor drops the part day: 2.9 days shows as 2.
  if (totalDays >= 2) return FoundationPorts::GetStringFormat(daysLocalKey, std::floor(totalDays));
  if (totalDays >= 1) return FoundationPorts::GetStringFormat(dayLocalKey, std::floor(totalDays));
  // An expired time shows zeros, so a negative span never reaches Clock.
  const std::string t =
      remainTime.TotalSeconds() > 0 ? extension_format_detail::Clock(remainTime) : "00:00:00";
  // The remaining-time text wraps only the clock form; the day texts above return without it.
  if (remainTimeLocalKey.empty()) return t;
  return FoundationPorts::GetStringFormat(remainTimeLocalKey, t);
}

// The time given must be on the server clock; for a PST time use the function below, or the result
// is off by the difference between the two clocks.
int32_t GetTimerRemainSeconds(rt::DateTime time, bool isCeiling) {
  return extension_format_detail::RemainSeconds(time, FoundationPorts::CurrentServerTime(),
                                                isCeiling);
}
int32_t GetPSTTimerRemainSeconds(rt::DateTime time, bool isCeiling) {
  return extension_format_detail::RemainSeconds(time, FoundationPorts::CurrentServerTimePST(),
                                                isCeiling);
}

// This and the functions below rebuild the date from the parts to keep. Month and day start again
// at 1 because they count from 1, whereas the time parts fall back to 0.
rt::DateTime TruncateToYearStart(rt::DateTime dt) {
  return rt::DateTime(dt.Year(), 1, 1);
}
rt::DateTime TruncateToMonthStart(rt::DateTime dt) {
  return rt::DateTime(dt.Year(), dt.Month(), 1);
}
rt::DateTime TruncateToDayStart(rt::DateTime dt) {
  return rt::DateTime(dt.Year(), dt.Month(), dt.Day());
}
// For example, 14:37:52 becomes 14:00:00 on the same day.
rt::DateTime TruncateToHourStart(rt::DateTime dt) {
  return rt::DateTime(dt.Year(), dt.Month(), dt.Day(), dt.Hour(), 0, 0);
}
rt::DateTime TruncateToMinuteStart(rt::DateTime dt) {
  return rt::DateTime(dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute(), 0);
}
// Drops only the fraction of a second, so two times within the same second compare equal
// afterwards.
rt::DateTime TruncateToSecondStart(rt::DateTime dt) {
  return rt::DateTime(dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute(), dt.Second());
}

}  // namespace Corvel::Util::Extension
