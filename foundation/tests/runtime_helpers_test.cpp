/*
 * Checks text parsing with fallback values, typed preferences, file digests and the path and build
 * helpers. The preference tests share a fixture that points the application at a temporary folder
 * first; they then work through both the raw store and the typed wrappers, so that what is cached
 * can be told apart from what is stored. The parser tests need no such set-up, though one of them
 * switches the current culture before it parses.
 */
#include "foundation/core/arg_parser.h"
#include "foundation/core/md5_util.h"
#include "foundation/core/player_prefs.h"
#include "foundation/core/util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Tests {

using ::Util::Runtime::ArgParser;

RT_ENUM(TestSuit, int32_t, (Spade, 0)(Heart, 1)(Clover, 2))

TEST(ArgParserTest, IntegersTakeWhiteSpaceAndSignsButNoFractionOrOverflow) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // The fallback 3 is not the true reading of any text here, so a fallback cannot pass for a
  // parsed number. 2147483648 is one above the 32-bit maximum and falls back, while -2147483648
  // just fits.
  const Case cases[] = {{"12", 12},   {" -7 ", -7}, {"2147483648", 3},
                        {"1.5", 3},   {"", 3},      {"+8", 8},
                        {"1,000", 3}, {"abc", 3},   {"-2147483648", INT32_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ArgParser::ToInt(c.text, 3), c.expected);
  }
  EXPECT_EQ(ArgParser::ToLong("9223372036854775807", 1), INT64_MAX);
  EXPECT_EQ(ArgParser::ToLong("9223372036854775808", 1), 1);
}

TEST(ArgParserTest, BooleansAreOnlyTrueOrFalse) {
  struct Case {
    const char* text;
    bool ok;
    bool value;
  };
  const Case cases[] = {{"TRUE", true, true},   {" false ", true, false}, {"1", false, false},
                        {"yes", false, false},  {"", false, false},       {"tRuE", true, true},
                        {"true!", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting from true shows that a failed parse also writes the output: "yes" returns false and
    // leaves value false.
    bool value = true;
    EXPECT_EQ(ArgParser::TryToBool(c.text, value), c.ok);
    EXPECT_EQ(value, c.value);
  }
  // "1" is not a Boolean text, so the result follows the fallback in both directions.
  EXPECT_TRUE(ArgParser::ToBool("1", true));
  EXPECT_FALSE(ArgParser::ToBool("1", false));
}

TEST(ArgParserTest, FloatsUseTheInvariantCultureWithoutThousands) {
  // A culture with a decimal comma must not change how stored numbers read.
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_FLOAT_EQ(ArgParser::ToFloat("1.5", -1.0f), 1.5f);
  EXPECT_FLOAT_EQ(ArgParser::ToFloat("1e3", -1.0f), 1000.0f);
  // The float parser accepts a comma neither as decimal mark nor as thousands separator, so the
  // fallback comes back.
  EXPECT_FLOAT_EQ(ArgParser::ToFloat("1,5", -1.0f), -1.0f);
  EXPECT_FLOAT_EQ(ArgParser::ToFloat(" -2.25 ", -1.0f), -2.25f);
  // Doubles are read more generously than floats: thousands separators are skipped, and
  // parentheses or a trailing minus make the number negative. Hex is still refused.
  EXPECT_DOUBLE_EQ(ArgParser::ToDouble("1,234.5", -1.0), 1234.5);
  EXPECT_DOUBLE_EQ(ArgParser::ToDouble("(12)", -1.0), -12.0);
  EXPECT_DOUBLE_EQ(ArgParser::ToDouble("12-", -1.0), -12.0);
  EXPECT_DOUBLE_EQ(ArgParser::ToDouble("0x10", -1.0), -1.0);
  EXPECT_DOUBLE_EQ(ArgParser::ToDouble("", -1.0), -1.0);
}

TEST(ArgParserTest, EnumsByNameInAnyCaseOrByNumber) {
  EXPECT_EQ(ArgParser::ToEnum("heart", TestSuit::Spade), TestSuit::Heart);
  EXPECT_EQ(ArgParser::ToEnum("Joker", TestSuit::Clover), TestSuit::Clover);
  // A number is cast without checking that a member has that value, so callers can receive an enum
  // value with no name. An unknown name gives the fallback instead.
  EXPECT_EQ(ArgParser::ToEnum("7", TestSuit::Spade), static_cast<TestSuit>(7));
  EXPECT_EQ(ArgParser::ToEnum("", TestSuit::Clover), TestSuit::Clover);
}

struct NoConverter {
  int x = 4;
};

TEST(ArgParserTest, TryParseUsesTheTypesConverter) {
  int32_t number = 0;
  EXPECT_TRUE(ArgParser::TryParse("42", number));
  EXPECT_EQ(number, 42);
  TestSuit suit{};
  EXPECT_TRUE(ArgParser::TryParse("Clover", suit));
  EXPECT_EQ(suit, TestSuit::Clover);
  NoConverter none;
  // Set away from the default of 4, so the check below proves that a type without a converter is
  // reset to a default-constructed value and not left alone.
  none.x = 9;
  EXPECT_FALSE(ArgParser::TryParse("anything", none));
  EXPECT_EQ(none.x, 4);
  // When the type has a converter, unreadable text throws; the false result above stands for a
  // missing converter.
  EXPECT_THROW(ArgParser::TryParse("twelve", number), rt::Exception);
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each starts with its own folder and
  // no keys from another test.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
  }
  eng::StoredSettings& Store() { return eng::StoredSettings::Shared(); }

  testing_support::TempDataFolder folder_;
};

TEST_F(PlayerPrefsTest, LongKeepsItsDefaultForTextThatIsNoNumber) {
  Store().SetString("coins", "lots");
  ::Util::Runtime::PlayerPrefsLong coins("coins", 77);
  EXPECT_EQ(coins.Value(), 77);
  coins.SetValue(5);
  // Longs are kept as text, which lets the store hold values beyond 32 bits, such as 9000000000
  // below.
  EXPECT_EQ(Store().GetString("coins"), "5");
  Store().SetString("big", "9000000000");
  EXPECT_EQ(::Util::Runtime::PlayerPrefsLong("big", 0).Value(), 9000000000LL);
}

TEST_F(PlayerPrefsTest, BoolReadsItsDefaultWithoutWritingAndSkipsEqualValues) {
  ::Util::Runtime::PlayerPrefsBool sound("sound", true);
  EXPECT_TRUE(sound.Value());
  EXPECT_FALSE(Store().HasKey("sound"));
  // The new value equals the current one, so nothing is written and the key stays absent. Only the
  // change to false creates it.
  sound.SetValue(true);
  EXPECT_FALSE(Store().HasKey("sound"));
  sound.SetValue(false);
  EXPECT_EQ(Store().GetInt("sound", -1), 0);
  Store().SetInt("sound", 5);
  // A new object is used so that the stored 5 is read rather than the cached false. A stored 5
  // counts as true, not just 1.
  EXPECT_TRUE(::Util::Runtime::PlayerPrefsBool("sound", false).Value());
}

TEST_F(PlayerPrefsTest, DeleteRemovesTheKeyButNotTheCachedValue) {
  ::Util::Runtime::PlayerPrefsString name("name", "guest");
  name.SetValue("ann");
  ::Util::Runtime::PlayerPrefsInt level("level", 1);
  level.SetValue(4);
  ::Util::Runtime::PlayerPrefsFloat volume("volume", 1.0f);
  volume.SetValue(0.5f);
  name.Delete();
  level.Delete();
  volume.Delete();
  EXPECT_EQ(name.Value(), "ann");
  EXPECT_EQ(level.Value(), 4);
  EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
  // Objects made after the deletion have no cached value, so they look in the store, find no key
  // and return their defaults.
  EXPECT_EQ(::Util::Runtime::PlayerPrefsString("name", "guest").Value(), "guest");
  EXPECT_EQ(::Util::Runtime::PlayerPrefsInt("level", 1).Value(), 1);
  EXPECT_FLOAT_EQ(::Util::Runtime::PlayerPrefsFloat("volume", 1.0f).Value(), 1.0f);
}

TEST(MD5UtilTest, DigestsMatchTheReferenceValues) {
  testing_support::TempDataFolder folder;
  struct Case {
    const char* content;
    const char* digest;  // RFC 1321, appendix A.5
  };
  const Case cases[] = {{"", "D41D8CD98F00B204E9800998ECF8427E"},
                        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
                        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const auto path = folder.Path() / "file.bin";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is hashed. Truncation matters because every round reuses the same path.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    EXPECT_EQ(::Util::Runtime::MD5Util::GetMD5HashFromFile(path.string()), c.digest);
  }
  EXPECT_THROW(::Util::Runtime::MD5Util::GetMD5HashFromFile((folder.Path() / "none").string()),
               rt::FileNotFoundException);
}

// The extension is cut from the last path part, while a dot elsewhere vanishes and the text after
// it stays: "Assets/v1.2/icon.png" becomes "Assets/v12/icon".
TEST(RuntimeUtilTest, PathWithoutExtensionDropsEveryDot) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {{"Assets/UI/icon.png", "Assets/UI/icon"},
                        {"Assets/v1.2/icon.png", "Assets/v12/icon"},
                        {"a/b", "a/b"},
                        {"a/b.", "a/b"},
                        {"a.b/c", "ab/c"},
                        {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(::Util::Runtime::Util::GetPathWithoutExtension(c.path), c.expected);
  }
}

TEST(RuntimeUtilTest, BuildTypeAndPlatform) {
  using ::Util::Runtime::Util;
  EXPECT_EQ(Util::GetEnumBuildType(), Util::eBuildType::Live);
  EXPECT_EQ(Util::GetBuildType(), "Live");
  EXPECT_EQ(Util::GetPlatform(), "Android");
}

}  // namespace Corvel::Tests
