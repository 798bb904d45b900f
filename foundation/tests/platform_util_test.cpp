/*
 * Checks a set of helpers that shorten amounts for display, abbreviate names, look up a title,
 * encrypt bytes, store local values and pick random enum members. Amounts go through small steps
 * that are also tested alone: decide whether to shorten, divide and choose a suffix, then settle
 * the decimals. The title and the stored values depend on ports registered in FoundationPorts, so
 * those tests first check the result without a port and then register one. That order matters,
 * because the port stays registered for the calls that follow.
 */
#include "foundation/util/util.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/time_span.h"
#include "engine/runtime/time_zone_provider.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Tests {

using Corvel::Util::ContractDigitType;
using PlatformUtil = Corvel::Util::Util;

rt::Decimal Dec(std::string_view text) {
  return rt::Decimal::Parse(text);
}

TEST(ContractDigitTest, TableOfAmounts) {
  struct Case {
    const char* value;
    // The number of integer digits allowed before a suffix is used, and the most decimals shown.
    // With 7 digits 9999999 stays whole, while 12345678 has 8 and becomes 12.34M.
    int count, places;
    // With both set, 12.5 is filled up to 12.50, while a whole 12 gets no decimals.
    bool fixed, omit;
    ContractDigitType type;
    const char* text;
  };
  const auto F = ContractDigitType::Floor;
  // Floor cuts digits off: 1234567 / 1000000 = 1.234567 gives 1.23M, and 1.004 gives 1.00, whose
  // zeros are dropped. Round takes a tie to the even digit (2.345 to 2.34, 2.355 to 2.36), while
  // Default takes 2.345 up to 2.35. An amount of 5000 trillion keeps the T and its four digits,
  // even with a count of 3.
  const Case cases[] = {
      {"1234567", 3, 2, false, false, F, "1.23M"},
      {"1500", 3, 2, false, false, F, "1.50K"},
      {"2000", 3, 2, false, false, F, "2K"},
      {"999", 3, 2, false, false, F, "999"},
      {"1000", 3, 2, false, false, F, "1K"},
      {"999.99", 3, 2, false, false, F, "999.99"},
      {"12.5", 7, 2, true, true, F, "12.50"},
      {"12", 7, 2, true, true, F, "12"},
      {"12.1", 7, 2, true, true, F, "12.10"},
      {"1234.56", 7, 0, false, false, F, "1234"},
      {"9999999", 7, 2, false, false, F, "9999999"},
      {"12345678", 7, 2, false, false, F, "12.34M"},
      {"5000000000000000", 3, 2, false, false, F, "5000T"},
      {"1.004", 7, 2, false, false, F, "1"},
      {"1.231", 7, 2, true, false, ContractDigitType::Ceiling, "1.24"},
      {"2.345", 7, 2, true, false, ContractDigitType::Round, "2.34"},
      {"2.355", 7, 2, true, false, ContractDigitType::Round, "2.36"},
      {"2.345", 7, 2, true, false, ContractDigitType::Default, "2.35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PlatformUtil::ContractDigit(Dec(c.value), c.count, c.places, c.fixed, c.omit, c.type),
              c.text);
  }
}

TEST(ContractDigitTest, UsesTheCurrentCulturesSeparator) {
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_EQ(PlatformUtil::ContractDigit(Dec("1500"), 3, 2, false, false, ContractDigitType::Floor),
            "1,50K");
}

TEST(ContractDigitTest, Steps) {
  EXPECT_TRUE(PlatformUtil::CanAbbreviate(Dec("1000"), 3));
  EXPECT_FALSE(PlatformUtil::CanAbbreviate(Dec("999.99"), 3));
  rt::Decimal contracted;
  std::string postfix;
  PlatformUtil::Abbreviate(Dec("12345678"), contracted, postfix);
  // The contracted value keeps all its digits; cutting it to the wanted places is a separate step.
  EXPECT_EQ(contracted, Dec("12.345678"));
  EXPECT_EQ(postfix, "M");
  PlatformUtil::Abbreviate(Dec("999"), contracted, postfix);
  // The variable still holds M from the call before, so an amount that needs no suffix has to
  // clear it.
  EXPECT_EQ(postfix, "");
  // The answer is all or nothing: 1.5 gets both places, as in 1.50K, while 1.004 gets none because
  // its first two decimals are zero.
  EXPECT_EQ(PlatformUtil::GetMaxDecimalPointCount(Dec("1.5"), 2), 2);
  EXPECT_EQ(PlatformUtil::GetMaxDecimalPointCount(Dec("1.004"), 2), 0);
  EXPECT_EQ(PlatformUtil::GetMaxDecimalPointCount(Dec("1.5"), 0), 0);
  EXPECT_EQ(PlatformUtil::GetMaxDecimalPointCount(Dec("1.5"), -1), 0);
  EXPECT_TRUE(PlatformUtil::HasUnderDecimalPointValue(Dec("12.10")));
  // The value decides and not its written form: 12.00 has decimals in the text but no fraction.
  EXPECT_FALSE(PlatformUtil::HasUnderDecimalPointValue(Dec("12.00")));
}

TEST(TextsTest, AbbreviationsAndTheGameTitle) {
  EXPECT_EQ(PlatformUtil::Abbreviate("Korea Standard Time"), "KST");
  // Only the plain capitals A to Z are collected, so an accented capital adds nothing.
  EXPECT_EQ(PlatformUtil::Abbreviate("éÉ ab"), "");
  const rt::TimeZoneInfo seoul = rt::TimeZoneInfo::CreateCustomTimeZone(
      "Asia/Seoul", rt::TimeSpan::FromHours(9), "(UTC+09:00) Seoul", "Korea Standard Time");
  EXPECT_EQ(PlatformUtil::AbbreviateTimeZoneName(seoul), "KST");
  // With the display and standard names empty, the id is used. Every capital counts, not just the
  // first of each word: UTC+9 Zone gives UTCZ.
  const rt::TimeZoneInfo unnamed =
      rt::TimeZoneInfo::CreateCustomTimeZone("UTC+9 Zone", rt::TimeSpan::FromHours(9), "", "");
  EXPECT_EQ(PlatformUtil::AbbreviateTimeZoneName(unnamed), "UTCZ");

  EXPECT_EQ(PlatformUtil::GetGameName("rozed"), "@Game_Title_Pentroll");
  // The brackets show that a text came through this port and is not the bare key.
  class Strings : public Corvel::Util::ILocalizedStrings {
   public:
    std::string GetString(std::string_view key) override { return "[" + std::string(key) + "]"; }
    std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
      return rt::Culture::Get("en-US");
    }
  };
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
  EXPECT_EQ(PlatformUtil::GetGameName("rozed"), "[Game_Title_Pentroll]");
}

TEST(AesHelperTest, AnEmptyKeyIsAnAllZeroKeyAndVector) {
  // Golden: openssl enc -aes-128-cbc -K 00..00 -iv 00..00 of the empty input.
  const std::vector<uint8_t> expected = {0x01, 0x43, 0xdb, 0x63, 0xee, 0x66, 0xb0, 0xcd,
                                         0xff, 0x9f, 0x69, 0x91, 0x76, 0x80, 0x15, 0x1e};
  // Padding turns an empty input into one full block of 16 bytes, and decrypting strips it again,
  // which leaves nothing.
  const std::vector<uint8_t> none;
  EXPECT_EQ(PlatformUtil::Encrypt(none, 0, ""), expected);
  EXPECT_EQ(PlatformUtil::Decrypt(expected, ""), none);
}

class LocalSaveValueTest : public ::testing::Test {
 protected:
  // Points the stored settings at a temporary folder before a test touches them, so that no saved
  // value comes from elsewhere.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
  }
  testing_support::TempDataFolder folder_;
};

class FakeAccount : public Corvel::Util::ISignedInAccount {
 public:
  std::string AccountUlid() override { return "01HXYZ"; }
};

TEST_F(LocalSaveValueTest, AccountScopedKeysSplitKeepingEmptyFields) {
  EXPECT_FALSE(PlatformUtil::GetLocalSaveValue("quests", ',').has_value());
  PlatformUtil::SetLocalSaveValue("quests", "a,,b");
  // The key is the name, an underscore and the account's id; with nobody signed in the id part is
  // empty.
  EXPECT_TRUE(eng::StoredSettings::Shared().HasKey("quests_"));
  Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<FakeAccount>());
  // Signing in changes the key to quests_01HXYZ, so the value saved before is not found. A missing
  // value is an empty optional, not an empty list.
  EXPECT_FALSE(PlatformUtil::GetLocalSaveValue("quests", ',').has_value());
  PlatformUtil::SetLocalSaveValue("quests", "a,,b");
  const auto parts = PlatformUtil::GetLocalSaveValue("quests", ',');
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(*parts, (std::vector<std::string>{"a", "", "b"}));
  // Flushed at once: a fresh store read from the file sees it.
  eng::StoredSettings reread(eng::StoredSettings::Shared().FilePath());
  EXPECT_EQ(reread.GetString("quests_01HXYZ"), "a,,b");
}

// The gap between 2 and 5 matters: a pick from the numeric range could give 3 or 4, which would
// show up as extra entries in the map.
RT_ENUM(Fruit, int32_t, (Apple, 1)(Pear, 2)(Plum, 5))

TEST(RandomMemberTest, EveryMemberCanComeOut) {
  eng::Random::InitState(99);
  std::map<Fruit, int> seen;
  // Three members share 300 draws, about 100 each, so a bound of 50 leaves wide room for chance.
  // The fixed seed makes the draws repeatable.
  for (int i = 0; i < 300; ++i) ++seen[PlatformUtil::Random<Fruit>()];
  EXPECT_EQ(seen.size(), 3u);
  for (const auto& [fruit, count] : seen) EXPECT_GT(count, 50) << rt::ToString(fruit);
}

}  // namespace Corvel::Tests
