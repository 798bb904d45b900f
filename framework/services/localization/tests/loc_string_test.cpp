/*
 * Checks how key names become numbers, how the catalogue reads its list of names, and how a stored
 * number ends up as text. The LocKeyTest cases and the last test run without the fixture. The
 * LocStringTest cases build on LocalizationRun, which configures the application with the shipped
 * content before each test, so the expected texts are those of the shipped tables. A test that
 * sets no device of its own runs as English in US.
 */
#include "framework/services/localization/loc_string.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"

namespace {

using KVX::Localization::KVXLocalization;
using KVX::Localization::KVXLocalizationFormatPair;
using KVX::Localization::LocKey;
using KVX::Localization::LocKeyCatalogue;
using KVX::Localization::LocKeyFromName;
using KVX::Localization::LocString;
namespace Loc = KVX::Localization::LocStringExtentions;
using localization_test_support::LocalizationRun;

TEST(LocKeyTest, KeyNumbersAreTheFirstFourDigestBytesLittleEndian) {
  // Digest bytes 91 5D F4 B3, read lowest first, give 0xB3F45D91, which is 3019136401 unsigned and
  // -1275830895 as an int32_t.
  EXPECT_EQ(static_cast<int32_t>(LocKeyFromName("KVX_JANUARY")), -1275830895);
  // The numbers of names differing in one character differ.
  EXPECT_NE(LocKeyFromName("ZVM_RANK_1"), LocKeyFromName("ZVM_RANK_2"));
}

TEST(LocKeyTest, TheShippedCatalogueHasNoCollisions) {
  std::ifstream in(std::string(CORVEL_CONTENT_DIR) + "/Localization/LocKeys.txt");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> collisions;
  const LocKeyCatalogue catalogue = LocKeyCatalogue::Parse(text.str(), &collisions);
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(collisions.empty()) << collisions.front();
  EXPECT_EQ(catalogue.Count(), 1796);
  // The set drops repeats, so equal sizes mean that no two names share a number.
  const std::set<int32_t> distinct(catalogue.Numbers().begin(), catalogue.Numbers().end());
  EXPECT_EQ(distinct.size(), catalogue.Numbers().size());
  EXPECT_FALSE(distinct.contains(0));
  for (const char* name : {"KVX_JANUARY", "ZVM_LEAGUES_PARTICIPANT_NAME_209", "ROLLMERE_TITLE_001",
                           "JIGSAW_EVENT_WINTER_14", "ZVM_RANK_10", "ZVM_YOUR_TIME"}) {
    const std::string* found = catalogue.NameOf(static_cast<int32_t>(LocKeyFromName(name)));
    // Stops the test on a missing name, as the next line dereferences the pointer.
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(*found, name);
  }
  // The series leave out what the catalogue leaves out.
  EXPECT_FALSE(
      catalogue.Contains(static_cast<int32_t>(LocKeyFromName("ZVM_LEAGUES_PARTICIPANT_NAME_121"))));
}

TEST(LocKeyTest, CatalogueTextsDegenerateInputs) {
  struct Case {
    const char* name;
    const char* text;
    int count;
    int refused;
  };
  // A line may end in CR LF, and the last one needs no line end: "A_KEY\nA_KEY\r\nB_KEY" is three
  // lines and two names. A repeated name is not reported as refused, and a refused line does not
  // stop the parse, so A_KEY after it still counts.
  const Case cases[] = {{"empty", "", 0, 0},
                        {"comments and blanks", "# c\n\n  \r\n", 0, 0},
                        {"a name twice kept once", "A_KEY\nA_KEY\r\nB_KEY", 2, 0},
                        {"surrounding blanks dropped", "  A_KEY \t\nA_KEY", 1, 0},
                        {"names outside ASCII refused", "CAF\xC3\x89\nA_KEY", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> refused;
    const LocKeyCatalogue catalogue = LocKeyCatalogue::Parse(c.text, &refused);
    EXPECT_EQ(catalogue.Count(), c.count);
    EXPECT_EQ(static_cast<int>(refused.size()), c.refused);
  }
}

class LocStringTest : public LocalizationRun {};

TEST_F(LocStringTest, KeysOutsideTheCatalogueReadAsInvalid) {
  LocString removed;
  removed.serializedLocId = static_cast<int32_t>(LocKeyFromName("ZVM_A_KEY_THAT_WAS_REMOVED"));
  // Called by hand, as no loader runs here; it turns the stored number into the key that IsValid
  // and Get work from.
  removed.OnAfterDeserialize();
  EXPECT_FALSE(removed.IsValid());
  EXPECT_EQ(Loc::Get(removed), "$$$_INVALID_KEY_$$$");

  LocString kept;
  kept.serializedLocId = static_cast<int32_t>(LocKeyFromName("KVX_JUNE"));
  kept.OnAfterDeserialize();
  EXPECT_TRUE(kept.IsValid());
  EXPECT_EQ(Loc::Get(kept), "June");
  EXPECT_EQ(Loc::GetEnglish(kept), "June");
  EXPECT_EQ(LocString::GetKeyName(kept.locKey()), "KVX_JUNE");
  // A number without a name in the catalogue reads as its decimal digits.
  EXPECT_EQ(LocString::GetKeyName(-5), "-5");
  EXPECT_EQ(KVXLocalization::GetLocString(kept.locKey()).locKey(), kept.locKey());
}

TEST_F(LocStringTest, StoredKeyListsAreComparedAsSets) {
  const LocKeyCatalogue& catalogue = LocKeyCatalogue::Current();
  // The reversed order shows that order does not count. The stored list must also hold 0, which
  // the catalogue itself does not: without it, the lists differ.
  std::vector<int32_t> same(catalogue.Numbers().rbegin(), catalogue.Numbers().rend());
  same.push_back(0);
  EXPECT_FALSE(LocString::AreKVXEnumsDifferent(same));
  std::vector<int32_t> missing = same;
  missing.pop_back();
  EXPECT_TRUE(LocString::AreKVXEnumsDifferent(missing));
  std::vector<int32_t> extra = same;
  // Overwrites the 0 at the end, so this list has one number too many and one too few at the same
  // length; comparing sizes alone would miss it.
  extra.back() = 77;
  EXPECT_TRUE(LocString::AreKVXEnumsDifferent(extra));
  EXPECT_TRUE(LocString::AreKVXEnumsDifferent({}));
}

TEST_F(LocStringTest, GetAndFormatUseTheInvariantCultureTheOverridesTheLanguagesCulture) {
  struct Case {
    const char* name;
    eng::SystemLanguage device;
    const char* country;
    const char* culture;
    const char* invariant;  // Get(key, args) and Format
    const char* localized;  // KVXLocalizationFormatPair
  };
  // In the German case the words are German but 12345 still reads "12,345", because Get and Format
  // group digits by the invariant culture; only the format pair gives "1.234,5". The Spanish
  // device ends up with English texts and the en-GB culture, not with a Spanish culture.
  const Case cases[] = {
      {"German in DE", eng::SystemLanguage::German, "DE", "de-DE", "Deine Punkte: 12,345",
       "1.234,5"},
      {"English fall-back", eng::SystemLanguage::Spanish, "ES", "en-GB", "Your score: 12,345",
       "1,234.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the static state the previous case left behind. The device is then set before the
    // first localization call, so that each case starts in its own language.
    Restart();
    SetDevice(c.device, c.country);
    const LocKey score = LocKeyFromName("ZVM_YOUR_SCORE");
    EXPECT_EQ(KVXLocalization::currentCulture()->Name(), c.culture);
    EXPECT_EQ(Loc::Get(score, 12345), c.invariant);
    EXPECT_EQ(Loc::Format(score, 12345), c.invariant);
    EXPECT_EQ(KVXLocalizationFormatPair(1234.5, "{0:N1}").ToString(), c.localized);
  }
}

TEST_F(LocStringTest, WithoutArgumentsGetKeepsTheBraces) {
  EXPECT_EQ(Loc::Get(LocKeyFromName("ZVM_TOP_NUM")), "Top {0}");
  // An empty argument list counts as no arguments, so the text comes back raw instead of being
  // formatted.
  EXPECT_EQ(Loc::Get(LocKeyFromName("ZVM_TOP_NUM"), KVX::Localization::LocFormatArgs()), "Top {0}");
  EXPECT_EQ(Loc::Get(LocKeyFromName("ZVM_TOP_NUM"), 5), "Top 5");
  EXPECT_EQ(Loc::Get(LocKeyFromName("ZVM_TOP_NUM"), "ten"), "Top ten");
}

TEST_F(LocStringTest, ATranslationThatDoesNotFitItsArgumentsShowsUnformatted) {
  const LocKey top = LocKeyFromName("ZVM_TOP_NUM");
  EXPECT_EQ(Loc::Format(top), "Top {0}");  // {0} without argument
  // One placeholder without an argument leaves the whole text as it was, including {0:N2}. An
  // unclosed brace in the next line does the same, and neither throws.
  EXPECT_EQ(KVXLocalizationFormatPair(std::string("x"), "{0:N2} {1}").ToString(), "{0:N2} {1}");
  EXPECT_EQ(KVXLocalizationFormatPair(3, "{oops").ToString(), "{oops");
}

TEST(ParsedLocalizationInformationTest, ASecondTextForALanguageIsRefused) {
  KVX::Localization::ParsedLocalizationInformation info("menu", 20, "ZVM_PLAY_NOW");
  info.AddLanguageValue("EN", "Play Now");
  info.AddLanguageValue("DE", "Jetzt spielen");
  // The first text stays: the map still has two entries and EN still reads "Play Now".
  info.AddLanguageValue("EN", "Play!");
  EXPECT_EQ(info.LanguageTranslations().size(), 2u);
  EXPECT_EQ(info.LanguageTranslations().at("EN"), "Play Now");
  EXPECT_EQ(info.Context(), "menu");
  EXPECT_EQ(info.CharacterLimit(), 20);
  EXPECT_EQ(info.Key(), "ZVM_PLAY_NOW");
}

}  // namespace
