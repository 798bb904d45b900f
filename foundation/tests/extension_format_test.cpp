/*
 * Compares the exact strings made by the text helpers for money, counts, rates, times and labels,
 * and steps the count-up animation frame by frame. The helpers take currency, localized strings,
 * server clock and sound from FoundationPorts and digits from the current culture, so a test
 * installs small fakes there and then calls a helper. The base fixture puts the currency and
 * strings fakes in place before each test, which lets a test swap or remove them midway.
 * CountUpTest builds on it with a sound recorder and a frame driver.
 */
#include "foundation/util/extension_format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"

namespace {

namespace Ext = Corvel::Util::Extension;
using Corvel::Shared::REWARD_TYPE;
using Corvel::Util::FoundationPorts;

// The region's currency with the exchange the currency service does: rate × value in
// decimal, floored to hundredths.
class Dollars : public Corvel::Util::ICurrencyExchange {
 public:
  // The default rate of 1 leaves an amount as it is, apart from the cut to hundredths.
  explicit Dollars(float rate = 1.0f) : rate_(rate) {}
  std::string MonetarySymbol() override { return "$"; }
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value) override {
    // Scaling by 100 before Floor keeps two decimals: 1.5 × 0.99 = 1.485 becomes 148.5, then 148,
    // then 1.48.
    return rt::Decimal::Floor(rt::Decimal(rate_) * value * 100) / 100;
  }

 private:
  float rate_;
};

// Unknown keys come back with "@" in front, so an expected text shows which key was looked up. The
// using declaration keeps any other GetString overload of the base visible, since the override
// would otherwise hide it.
class Strings : public Corvel::Util::ILocalizedStrings {
 public:
  using ILocalizedStrings::GetString;
  std::string GetString(std::string_view key) override {
    if (key == Ext::DayLocalizeKey) return "{0} day";
    if (key == Ext::DaysLocalizeKey) return "{0} days";
    if (key == "ends_in") return "Ends in {0}";
    return "@" + std::string(key);
  }
  // Looks the culture up on each call, so a test that changes language affects the very next
  // format. This is separate from Culture::SetCurrent.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get(language);
  }
  std::string language = "en-US";
};

class ExtensionFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    // A new exchange for each test undoes a different rate or a null left by the one before.
    FoundationPorts::SetCurrencyExchange(std::make_shared<Dollars>());
    // The port and the fixture share one object, which is how tests change the language through
    // strings_.
    FoundationPorts::SetLocalizedStrings(strings_);
  }
  void TearDown() override { rt::Culture::SetCurrent(nullptr); }
  std::shared_ptr<Strings> strings_ = std::make_shared<Strings>();
};

// Amounts below ten million are written in full, with two decimals only if cents remain. From ten
// million on they are shortened and cut, not rounded: 12345678 gives 12.34M. Negative amounts show
// as zero, and 0.009 floors to 0.
TEST_F(ExtensionFormatTest, CashTextsKeepEveryCent) {
  struct Case {
    const char* value;
    const char* en;
    const char* de;
  };
  const Case cases[] = {
      {"0", "$0", "$0"},
      {"5", "$5", "$5"},
      {"5.5", "$5.50", "$5,50"},
      {"0.05", "$0.05", "$0,05"},
      {"0.009", "$0", "$0"},
      {"1234.5", "$1234.50", "$1234,50"},
      {"123456.78", "$123456.78", "$123456,78"},  // through float this showed $123456.80
      {"9999999", "$9999999", "$9999999"},
      {"9999999.99", "$9999999.99", "$9999999,99"},
      {"10000000", "$10M", "$10M"},
      {"12345678", "$12.34M", "$12,34M"},
      {"-3", "$0", "$0"},
  };
  // The culture changes only the decimal mark; the symbol stays in front and no grouping appears.
  for (const char* culture : {"en-US", "de-DE"}) {
    rt::Culture::SetCurrent(rt::Culture::Get(culture));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(culture) + " " + c.value);
      // The German column holds only if Parse reads "." as the decimal point whatever the current
      // culture is.
      EXPECT_EQ(Ext::ToCashText(rt::Decimal::Parse(c.value, rt::NumberStyles::Number), true),
                std::string(culture) == "en-US" ? c.en : c.de);
    }
  }
  // The loop ends in de-DE, where the next text would be "12,50".
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  // Passing false drops the symbol but keeps the rule for cents: 12.5 gives 12.50 and 12 gives 12.
  EXPECT_EQ(Ext::ToCashText(rt::Decimal::Parse("12.5"), false), "12.50");
  EXPECT_EQ(Ext::ToCashText(rt::Decimal(12), false), "12");
  FoundationPorts::SetCurrencyExchange(std::make_shared<Dollars>(1.5f));
  // 0.99 × 1.5 = 1.485 must show as 1.48; rounding up would give 1.49.
  EXPECT_EQ(Ext::ToCashText(rt::Decimal::Parse("0.99"), true), "$1.48");
}

// A missing exchange has to throw rather than show an amount that was never converted.
TEST_F(ExtensionFormatTest, CashWithoutACurrencyServiceIsAnError) {
  FoundationPorts::SetCurrencyExchange(nullptr);
  EXPECT_THROW(Ext::ToCashText(rt::Decimal(5), true), rt::InvalidOperationException);
}

// The long form shortens from ten million, the short form already from one thousand. Both cut
// after two decimals and drop them when they are zero, so 1005 (1.005K) gives 1K and 1010 gives
// 1.01K. Cutting also keeps 999999 at 999.99K instead of 1000K.
TEST_F(ExtensionFormatTest, GemTextsLongAndShort) {
  struct Case {
    int64_t value;
    const char* longText;
    const char* shortText;
    const char* shortDe;
  };
  const Case cases[] = {
      {-5, "0", "0", "0"},
      {0, "0", "0", "0"},
      {999, "999", "999", "999"},
      {1000, "1000", "1K", "1K"},
      {1005, "1005", "1K", "1K"},
      {1010, "1010", "1.01K", "1,01K"},
      {1500, "1500", "1.50K", "1,50K"},
      {999999, "999999", "999.99K", "999,99K"},
      {1234567, "1234567", "1.23M", "1,23M"},
      {9999999, "9999999", "9.99M", "9,99M"},
      {10000000, "10M", "10M", "10M"},
      {12300000, "12.30M", "12.30M", "12,30M"},
      {1000000000, "1B", "1B", "1B"},
      {2500000000000, "2.50T", "2.50T", "2,50T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Set again in each round because the body ends in de-DE.
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    EXPECT_EQ(Ext::ToGemText(c.value), c.longText);
    EXPECT_EQ(Ext::ToTicketText(c.value), c.longText);
    EXPECT_EQ(Ext::ToGemTextShort(c.value), c.shortText);
    EXPECT_EQ(Ext::ToTicketTextShort(c.value), c.shortText);
    rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
    EXPECT_EQ(Ext::ToGemTextShort(c.value), c.shortDe);
  }
}

// Grouping follows the culture of the localized strings port, not the current one: the current
// culture stays en-US while the German text is expected.
TEST_F(ExtensionFormatTest, GroupedIntegersUseTheLanguageCulture) {
  EXPECT_EQ(Ext::ToCommaString(1234567), "1,234,567");
  EXPECT_EQ(Ext::ToCommaString(-1234), "-1,234");
  strings_->language = "de-DE";
  EXPECT_EQ(Ext::ToCommaString(1234567), "1.234.567");
  FoundationPorts::SetLocalizedStrings(nullptr);
  EXPECT_EQ(Ext::ToCommaString(1234567), "1,234,567");  // invariant
}

// The first flag picks the short form for gems and tickets, while cash ignores it: 1010 stays
// $1010.
TEST_F(ExtensionFormatTest, AmountsByCurrencyType) {
  const auto d = [](const char* text) { return rt::Decimal::Parse(text); };
  // Gem halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Ext::ToText_Currency(d("2.5"), REWARD_TYPE::GEM, false, true), "2");
  EXPECT_EQ(Ext::ToText_Currency(d("3.5"), REWARD_TYPE::GEM, false, true), "4");
  EXPECT_EQ(Ext::ToText_Currency(d("1010"), REWARD_TYPE::GEM, true, false), "1.01K");
  EXPECT_EQ(Ext::ToText_Currency(d("1010"), REWARD_TYPE::GEM, false, false), "1010");
  EXPECT_EQ(Ext::ToText_Currency(d("1010"), REWARD_TYPE::CASH, true, false), "$1010");
  EXPECT_EQ(Ext::ToText_Currency(d("5.5"), REWARD_TYPE::REAL_CASH, true, true), "$5.50");
  EXPECT_EQ(Ext::ToText_Currency(d("7.5"), REWARD_TYPE::EXP, false, false), "8");
  // Also half to even: 12.5 gives 12%, not 13%.
  EXPECT_EQ(Ext::ToText_Currency(d("12.5"), REWARD_TYPE::EXP_PER, false, false), "12%");
  EXPECT_EQ(Ext::ToText_Currency(d("1500"), REWARD_TYPE::TICKET, true, true), "1.50K");
  // Here the half goes up: 1234.5 gives 1235, where half to even would give 1234.
  EXPECT_EQ(Ext::ToText_Currency(d("1234.5"), REWARD_TYPE::BOX, false, false), "1235");
  const Corvel::Shared::ItemTypeValue record(REWARD_TYPE::GEM, d("1500"));
  EXPECT_EQ(Ext::ToText_Currency(&record, true), "1.50K");
  // A null record yields an empty text, not an exception.
  EXPECT_EQ(Ext::ToText_Currency(nullptr, true), "");
}

TEST_F(ExtensionFormatTest, CountersRatesAndOrdinals) {
  EXPECT_EQ(Ext::ToLevelText(-3), "0");
  EXPECT_EQ(Ext::ToExpValueText(12345), "12345");
  EXPECT_EQ(Ext::ToExpPerValueText(45), "45%");
  // Takes a fraction, limits it to 0 through 1 and cuts the percentage: 0.456 is 45.6, shown as
  // 45%.
  EXPECT_EQ(Ext::ToExpRateText(0.456f), "45%");
  EXPECT_EQ(Ext::ToExpRateText(1.7f), "100%");
  EXPECT_EQ(Ext::ToExpRateText(-1.0f), "0%");
  // Takes whole percents, unlike the rate above, and limits them to 0 through 100.
  EXPECT_EQ(Ext::ToSaleRateText(25), "25%");
  EXPECT_EQ(Ext::ToSaleRateText(150), "100%");
  EXPECT_EQ(Ext::ToSaleRateText(-5), "0%");
  // Cuts toward zero on both sides: 1234.5 gives 1234 and -1.9 gives -1.
  EXPECT_EQ(Ext::ToMilliseconds(1.2345f), 1234);
  EXPECT_EQ(Ext::ToMilliseconds(-0.0019f), -1);
  // The last digit picks the ending, except that 11 to 13 take "th", also after a hundred: 111th
  // but 101st. Zero and negative numbers get no ending.
  const std::pair<int, const char*> ordinals[] = {
      {0, "0"},     {-4, "-4"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},
      {4, "4th"},   {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},
      {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {122, "122nd"},
  };
  for (const auto& [n, text] : ordinals) EXPECT_EQ(Ext::GetOrdinalNumberString(n), text) << n;
  EXPECT_EQ(Ext::GetCurrencyLocalKey(REWARD_TYPE::CASH), "offer_global_bonuscash");
  EXPECT_EQ(Ext::GetCurrencyLocalKey(REWARD_TYPE::EXP_PER), "offer_global_xp");
  // A type without a key gives an empty text.
  EXPECT_EQ(Ext::GetCurrencyLocalKey(REWARD_TYPE::ITEM), "");
  EXPECT_EQ(Ext::GetCurrencyEmojiLocalizeKey(REWARD_TYPE::REAL_CASH),
            "LocalNotification_Currency_Emoji_Cash");
  EXPECT_EQ(Ext::GetCurrencyEmojiLocalizeKey(REWARD_TYPE::_UNKNOWN), "");
}

// Below one day the text is a clock time with the fraction cut, so 86399.9 stays 23:59:59. From
// 86400 seconds on only whole days are shown, with the singular text for one.
TEST_F(ExtensionFormatTest, BannerAndEventTimes) {
  EXPECT_EQ(Ext::GetTextTime(3661), "01:01:01");
  EXPECT_EQ(Ext::GetTextTime(0), "00:00:00");
  EXPECT_EQ(Ext::GetTextTime(-5), "00:00:00");
  EXPECT_EQ(Ext::GetTextTime(86399.9), "23:59:59");
  EXPECT_EQ(Ext::GetTextTime(86400), "1 day");
  EXPECT_EQ(Ext::GetTextTime(172800), "2 days");
  const auto hours = [](double h) { return rt::TimeSpan::FromHours(h); };
  // From 24 hours on the day text stands alone and the "ends_in" text is not used. 60 hours are
  // 2.5 days, cut to 2.
  EXPECT_EQ(
      Ext::GetEventRemainTimeText(hours(24), "ends_in", Ext::DaysLocalizeKey, Ext::DayLocalizeKey),
      "1 day");
  EXPECT_EQ(
      Ext::GetEventRemainTimeText(hours(60), "ends_in", Ext::DaysLocalizeKey, Ext::DayLocalizeKey),
      "2 days");
  // Below a day the clock time fills the {0} of the looked-up text.
  EXPECT_EQ(
      Ext::GetEventRemainTimeText(hours(1.5), "ends_in", Ext::DaysLocalizeKey, Ext::DayLocalizeKey),
      "Ends in 01:30:00");
  EXPECT_EQ(Ext::GetEventRemainTimeText(hours(-1), "", Ext::DaysLocalizeKey, Ext::DayLocalizeKey),
            "00:00:00");
  // The fake's answer has no {0}, so the time has no place and the text comes back alone.
  EXPECT_EQ(Ext::GetEventRemainTimeText(hours(2), "missing_key", Ext::DaysLocalizeKey,
                                        Ext::DayLocalizeKey),
            "@missing_key");
}

// Pins both clocks, seven hours apart, so a result computed from the wrong one is off by 25200
// seconds.
class FixedClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2026, 5, 1, 5, 0, 0); }
};

TEST_F(ExtensionFormatTest, RemainingSecondsAgainstTheServerClock) {
  // Must run before the clock is installed, as it expects the error for a missing one.
  EXPECT_THROW(Ext::GetTimerRemainSeconds(rt::DateTime(2026, 5, 1), true),
               rt::InvalidOperationException);
  FoundationPorts::SetServerClock(std::make_shared<FixedClock>());
  const rt::DateTime now(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  const rt::DateTime ahead = now.Add(rt::TimeSpan::FromMilliseconds(10200));
  const rt::DateTime past = now.Add(rt::TimeSpan::FromMilliseconds(-3700));
  // True rounds up: 10.2 seconds give 11, and -3.7 give -3. False cuts toward zero, giving 10 and
  // again -3.
  EXPECT_EQ(Ext::GetTimerRemainSeconds(ahead, true), 11);
  EXPECT_EQ(Ext::GetTimerRemainSeconds(ahead, false), 10);
  EXPECT_EQ(Ext::GetTimerRemainSeconds(past, true), -3);
  EXPECT_EQ(Ext::GetTimerRemainSeconds(past, false), -3);
  // Spans too long for an int stop at its limits instead of wrapping. The lowest value is written
  // as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(Ext::GetTimerRemainSeconds(rt::DateTime::MaxValue(), false), 2147483647);
  EXPECT_EQ(Ext::GetTimerRemainSeconds(rt::DateTime(1, 1, 1), false), -2147483647 - 1);
  // Measured from the 05:00 clock: one hour, 3600 seconds.
  EXPECT_EQ(Ext::GetPSTTimerRemainSeconds(rt::DateTime(2026, 5, 1, 6, 0, 0), false), 3600);

  const rt::DateTime dt(2026, 7, 9, 13, 45, 30, 250, rt::DateTimeKind::Utc);
  EXPECT_EQ(Ext::TruncateToYearStart(dt), rt::DateTime(2026, 1, 1));
  EXPECT_EQ(Ext::TruncateToMonthStart(dt), rt::DateTime(2026, 7, 1));
  EXPECT_EQ(Ext::TruncateToDayStart(dt), rt::DateTime(2026, 7, 9));
  EXPECT_EQ(Ext::TruncateToHourStart(dt), rt::DateTime(2026, 7, 9, 13, 0, 0));
  EXPECT_EQ(Ext::TruncateToMinuteStart(dt), rt::DateTime(2026, 7, 9, 13, 45, 0));
  EXPECT_EQ(Ext::TruncateToSecondStart(dt), rt::DateTime(2026, 7, 9, 13, 45, 30));
  // The input is UTC, but the truncated value no longer carries that kind.
  EXPECT_EQ(Ext::TruncateToSecondStart(dt).Kind(), rt::DateTimeKind::Unspecified);
}

TEST_F(ExtensionFormatTest, LabelSetters) {
  testing_support::FrameDriver driver;
  eng::Label* a = eng::SceneObject::Create("A")->AddComponent<eng::Label>();
  eng::Label* b = eng::SceneObject::Create("B")->AddComponent<eng::Label>();
  Ext::SetTextNumber(a, 1234567);
  EXPECT_EQ(a->Text(), "1234567");
  eng::Label* both[] = {a, b};
  Ext::SetText(both, 42);
  EXPECT_EQ(b->Text(), "42");
  // Progress groups both numbers, while SetTextNumber writes plain digits.
  Ext::SetTextProgress(a, 1234, 5000);
  EXPECT_EQ(a->Text(), "1,234/5,000");
  Ext::SetTextTime(a, 3661);
  EXPECT_EQ(a->Text(), "01:01:01");
  // N1 turns 2.25 into 2.3, so the half moves away from zero.
  Ext::SetTextFormatOf(a, "{0} of {1:N1}", 3, 2.25);
  EXPECT_EQ(a->Text(), "3 of 2.3");
  Ext::SetText(b, "Unlock {0} at 100%");  // as it stands: no format is applied
  EXPECT_EQ(b->Text(), "Unlock {0} at 100%");

  std::vector<std::string> warnings;
  // The sink holds a reference to warnings and must be removed before that vector goes out of
  // scope.
  const int sink = eng::Log::AddSink([&](const eng::LogEntry& e) {
    if (e.level == eng::LogLevel::Warning) warnings.push_back(e.message);
  });
  // One argument for two places: the label shows the error text, the same text is logged once as a
  // warning, and nothing is thrown.
  Ext::SetTextFormatOf(a, "{0} and {1}", 1);
  eng::Log::RemoveSink(sink);
  EXPECT_EQ(a->Text(), "is not valid format string ({0} and {1})");
  EXPECT_EQ(warnings, std::vector<std::string>{"is not valid format string ({0} and {1})"});
}

TEST_F(ExtensionFormatTest, NullLabelsAreErrors) {
  EXPECT_THROW(Ext::SetTextNumber(nullptr, 1), rt::NullReferenceException);
  EXPECT_THROW(Ext::SetTextFormatOf(nullptr, "{0}", 1), rt::NullReferenceException);
  EXPECT_THROW(Ext::SetTextProgress(nullptr, 1, 2), rt::NullReferenceException);
  EXPECT_THROW(Ext::SetTextTime(nullptr, 1), rt::NullReferenceException);
  // A null element inside the array is an error too.
  eng::Label* none[] = {nullptr};
  EXPECT_THROW(Ext::SetText(none, 1), rt::NullReferenceException);
}

TEST_F(ExtensionFormatTest, AMissingLabelIsLeftAloneByTheTextSetter) {
  testing_support::FrameDriver driver;
  // The cast selects the single-label overload, which skips a null label where the other setters
  // throw.
  EXPECT_NO_THROW(Ext::SetText(static_cast<eng::Label*>(nullptr), "text"));
  const eng::ObjPtr<eng::Label> gone(eng::SceneObject::Create("Gone")->AddComponent<eng::Label>());
  eng::DestroyImmediate(gone->GetSceneObject());
  ASSERT_FALSE(gone);
  EXPECT_NO_THROW(Ext::SetText(gone.Get(), "text"));
}

// Sound requests recorded in order; "COUNT" is the only known code.
class Sounds : public Corvel::Util::ISoundRequests {
 public:
  // Writes into the same list as PlaySound, so the order of play and stop can be compared. The
  // list belongs to Sounds, which must outlive the handle.
  struct Playing : Corvel::Util::IPlayingSound {
    explicit Playing(std::vector<std::string>* log) : log_(log) {}
    void Stop() override { log_->push_back("stop"); }
    std::vector<std::string>* log_;
  };
  std::shared_ptr<Corvel::Util::IPlayingSound> PlaySound(std::string_view code,
                                                         float delayScale) override {
    requests.push_back("play " + std::string(code) + " " +
                       std::to_string(static_cast<int>(delayScale)));
    // An unknown code returns null, so the caller has no handle to stop.
    return code == "COUNT" ? std::make_shared<Playing>(&requests) : nullptr;
  }
  std::vector<std::string> requests;
};

class CountUpTest : public ExtensionFormatTest {
 protected:
  void SetUp() override {
    // The base goes first because it sets en-US, which would otherwise replace the de-DE chosen
    // below.
    ExtensionFormatTest::SetUp();
    FoundationPorts::SetSoundRequests(sounds_);
    rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));  // counts use invariant digits
    label_ = eng::SceneObject::Create("Score")->AddComponent<eng::Label>();
  }
  // Steps of 0.1 seconds: ten frames make up a one-second count.
  testing_support::FrameDriver driver_{0.1};
  std::shared_ptr<Sounds> sounds_ = std::make_shared<Sounds>();
  eng::Label* label_ = nullptr;
};

TEST_F(CountUpTest, CountsToTheEndWithTheSoundPlayingMeanwhile) {
  Ext::CountUp(label_, 0, 12000, 1.0f, "COUNT");
  driver_.Tick(3);
  EXPECT_EQ(sounds_->requests, (std::vector<std::string>{"play COUNT 1"}));
  const int midway = std::stoi(label_->Text());
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 12000);
  // German grouping would put a point into numbers from 1000 on.
  EXPECT_EQ(label_->Text().find_first_of(".,"), std::string::npos) << label_->Text();
  // With the first 3 frames this makes 1.5 seconds, well past the end of the count.
  driver_.Tick(12);
  EXPECT_EQ(label_->Text(), "12000");
  EXPECT_EQ(sounds_->requests, (std::vector<std::string>{"play COUNT 1", "stop"}));
}

TEST_F(CountUpTest, EqualEndsUnknownAndEmptySoundCodes) {
  // Equal ends write the number at once, before any frame, and request no sound, as the list
  // checked below shows.
  Ext::CountUp(label_, 7, 7, 1.0f, "COUNT");
  EXPECT_EQ(label_->Text(), "7");
  Ext::CountUp(label_, 10, 0, 0.5f, "");
  driver_.Tick(10);
  EXPECT_EQ(label_->Text(), "0");
  Ext::CountUp(label_, 0, 3, 0.5f, "NOPE");  // nothing to stop
  driver_.Tick(10);
  EXPECT_EQ(label_->Text(), "3");
  EXPECT_EQ(sounds_->requests, (std::vector<std::string>{"play NOPE 1"}));
  FoundationPorts::SetSoundRequests(nullptr);
  Ext::CountUp(label_, 0, 2, 0.2f, "COUNT");  // no sound port: counts silently
  driver_.Tick(5);
  EXPECT_EQ(label_->Text(), "2");
  // The null label is reported by the call itself, not in a later frame.
  EXPECT_THROW(Ext::CountUp(nullptr, 0, 1, 1.0f, "COUNT"), rt::NullReferenceException);
}

// The label goes while it counts: the sound stops at the next step and the label is not
// touched again.
TEST_F(CountUpTest, ALabelDestroyedWhileCountingStopsTheSound) {
  // Covers both ways to remove the object: at once, and through the deferred Destroy.
  for (bool immediate : {true, false}) {
    sounds_->requests.clear();
    eng::Label* label = eng::SceneObject::Create("Doomed")->AddComponent<eng::Label>();
    Ext::CountUp(label, 0, 500, 1.0f, "COUNT");
    driver_.Tick(3);
    if (immediate) {
      eng::DestroyImmediate(label->GetSceneObject());
    } else {
      eng::Destroy(label->GetSceneObject());
    }
    driver_.Tick(2);
    EXPECT_EQ(sounds_->requests, (std::vector<std::string>{"play COUNT 1", "stop"})) << immediate;
    // Runs past the count's planned end, where a second "stop" would show if the count were still
    // alive.
    driver_.Tick(10);
    EXPECT_EQ(sounds_->requests.size(), 2u) << "stopped once";
  }
}

}  // namespace
