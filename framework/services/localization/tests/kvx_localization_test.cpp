/*
 * Checks the localization service against the shipped key and table files, using the device,
 * stored settings and restarts that the LocalizationRun fixture offers. Tests that depend on a
 * language set the device first and query KVXLocalization afterwards, because the language is
 * chosen once and a later device change counts only after Restart. Expected values cover table
 * loading, the choice of language and culture, lookups with their fall-backs, and number, time and
 * date texts. The last test needs no fixture: it fills LocalizationLanguageAsset objects in memory
 * and checks the list and map conversions and the refused JSON shapes.
 */
#include "framework/services/localization/kvx_localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/services/kvx_framework_services_registration.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"

namespace {

using KVX::Localization::KVXLocalization;
using KVX::Localization::LocKey;
using KVX::Localization::LocKeyFromName;
using localization_test_support::LocalizationRun;

class KVXLocalizationTest : public LocalizationRun {};

TEST_F(KVXLocalizationTest, TheShippedTablesLoad) {
  struct Case {
    const char* code;
    const char* language;
    const char* january;
  };
  const Case cases[] = {
      {"EN", "English", "January"}, {"DE", "German", "Januar"}, {"FR", "French", "janvier"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto table =
        eng::AssetRegistry::LoadBuiltIn<KVX::Localization::LocalizationLanguageAsset>(c.code);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Language(), c.language);
    EXPECT_EQ(table->fallbackFont(), "NotoSans");
    EXPECT_EQ(table->keys.size(), table->translations.size());
    // A key given twice would stop the map's set-up early and leave it with fewer entries than the
    // list, so equal counts also prove the keys unique.
    EXPECT_EQ(table->translationValues.Count(), static_cast<int>(table->keys.size()));
    const std::string* january =
        table->GetTranslation(static_cast<int32_t>(LocKeyFromName("KVX_JANUARY")));
    ASSERT_NE(january, nullptr);
    EXPECT_EQ(*january, c.january);
  }
  // "ES" has a registered factory but no file in the content folder, so loading gives null. The
  // Spanish case of the start-up test relies on this.
  EXPECT_FALSE(eng::AssetRegistry::LoadBuiltIn<KVX::Localization::LocalizationLanguageAsset>("ES"));
}

// The league screens' texts: the promotion popup's header and button, and every league key of
// the catalogue, have English texts.
TEST_F(KVXLocalizationTest, TheEnglishTableHoldsTheLeagueTexts) {
  auto table = eng::AssetRegistry::LoadBuiltIn<KVX::Localization::LocalizationLanguageAsset>("EN");
  ASSERT_TRUE(table);
  // Turns a null result into a visible marker, so a missing text fails as a readable string
  // comparison instead of a null dereference.
  auto text = [&](const std::string& name) {
    const std::string* found = table->GetTranslation(static_cast<int32_t>(LocKeyFromName(name)));
    return found ? *found : std::string("<missing>");
  };
  EXPECT_EQ(text("ZVM_CONGRATULATIONS"), "Congratulations!");
  EXPECT_EQ(text("ZVM_AWESOME"), "Awesome!");
  EXPECT_EQ(text("ROLLMERE_LEAGUES_TIER_GOLD_2"), "Gold II");
  EXPECT_EQ(text("ROLLMERE_LEAGUES_HUB_NEXT_TIER_POINTS"), "{0} points to the next tier");
  std::ifstream in(std::string(CORVEL_CONTENT_DIR) + "/Localization/LocKeys.txt");
  ASSERT_TRUE(in);
  int leagueKeys = 0;
  for (std::string line; std::getline(in, line);) {
    // std::getline removes only the "\n". With "\r\n" line ends the "\r" would become part of the
    // name, give another key number and make each lookup miss.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // rfind with position 0 can match only at the start of the line, so this is a prefix test;
    // comment and blank lines drop out here too.
    if (line.rfind("ROLLMERE_LEAGUES_", 0) != 0) continue;
    ++leagueKeys;
    EXPECT_NE(text(line), "<missing>") << line;
  }
  // Without the count, the loop would pass when no line matched. It has to be raised whenever a
  // league key is added to the catalogue.
  EXPECT_EQ(leagueKeys, 32);
}

// The dice popups' families of the catalogue: the warning before a zero score and the
// skip-tutorial question have an English text for every key.
TEST_F(KVXLocalizationTest, TheEnglishTableHoldsTheDiceWarningAndSkipTutorialTexts) {
  auto table = eng::AssetRegistry::LoadBuiltIn<KVX::Localization::LocalizationLanguageAsset>("EN");
  ASSERT_TRUE(table);
  struct Family {
    const char* prefix;
    int keys;
  };
  // The second prefix has no trailing underscore, so a key named exactly ROLLMERE_SKIP_TUTORIAL
  // would count as well. The numbers are the exact sizes of the families and change with the
  // catalogue.
  const Family families[] = {{"ROLLMERE_WARNING_", 7}, {"ROLLMERE_SKIP_TUTORIAL", 5}};
  for (const Family& family : families) {
    SCOPED_TRACE(family.prefix);
    std::ifstream in(std::string(CORVEL_CONTENT_DIR) + "/Localization/LocKeys.txt");
    ASSERT_TRUE(in);
    int keys = 0;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind(family.prefix, 0) != 0) continue;
      ++keys;
      const std::string* found = table->GetTranslation(static_cast<int32_t>(LocKeyFromName(line)));
      // Stricter than the league check, which lets an empty text through: here the text must exist
      // and hold something.
      EXPECT_TRUE(found != nullptr && !found->empty()) << line;
    }
    EXPECT_EQ(keys, family.keys);
  }
  const std::string* close =
      table->GetTranslation(static_cast<int32_t>(LocKeyFromName("ZVM_CLOSE")));
  ASSERT_NE(close, nullptr) << "the warning's close button";
  EXPECT_EQ(*close, "Close");
}

// Each case is one start of the app: device language, country and stored values go in; the loaded
// table, the culture, the fall-back flag and the language mode come out. The mode is what the user
// chose ("SYSTEM" or a code), while the loaded code is the table really in use.
TEST_F(KVXLocalizationTest, StartUpChoosesTheLanguageCultureAndFallBack) {
  struct Case {
    const char* name;
    eng::SystemLanguage device;
    const char* country;
    const char* stored;  // nullptr: nothing stored
    int supported;       // -1: nothing stored
    const char* loaded;
    const char* culture;
    bool fellBack;
    const char* mode;
  };
  using L = eng::SystemLanguage;
  // Two ways lead to English. Greek has no code of its own, so English is the regular choice and
  // fellBack is false. Spanish has a code but no table, so English stands in and fellBack is true.
  // The table and the culture are separate results: a German device in AT loads "DE" but formats
  // with "de-AT".
  const Case cases[] = {
      {"German device in DE", L::German, "DE", nullptr, -1, "DE", "de-DE", false, "SYSTEM"},
      {"German device in AT", L::German, "AT", nullptr, -1, "DE", "de-AT", false, "SYSTEM"},
      {"German device, no country", L::German, nullptr, nullptr, -1, "DE", "de-DE", false,
       "SYSTEM"},
      {"Greek device gets English, chosen", L::Greek, "GR", nullptr, -1, "EN", "en-US", false,
       "SYSTEM"},
      {"Greek device in DE", L::Greek, "DE", nullptr, -1, "EN", "en-DE", false, "SYSTEM"},
      {"Spanish device, no table", L::Spanish, "ES", nullptr, -1, "EN", "en-GB", true, "SYSTEM"},
      {"stored French", L::English, "FR", "FR", -1, "FR", "fr-FR", false, "FR"},
      {"stored debug code", L::German, "DE", "LONGEST", -1, "DE", "de-DE", false, "SYSTEM"},
      {"stored code in lower case", L::English, "DE", "de", -1, "DE", "de-DE", false, "DE"},
      {"stored path is no code", L::German, "DE", "../../secrets", -1, "DE", "de-DE", false,
       "SYSTEM"},
      {"stored unknown table", L::German, "DE", "XX", -1, "DE", "de-DE", false, "SYSTEM"},
      {"localization off", L::German, "DE", "DE", 0, "EN", "en-DE", false, "EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: restart first, then clear and fill the stored values, then set the
    // device, and only then query. Clearing keeps one case's stored language from deciding the
    // next one's.
    Restart();
    Stored().DeleteAll();
    if (c.stored != nullptr) Stored().SetString("LANG", c.stored);
    if (c.supported >= 0) Stored().SetInt("SupportsLocalization", c.supported);
    SetDevice(c.device, c.country);
    EXPECT_EQ(KVXLocalization::currentLoadedLanguage().Value(), c.loaded);
    EXPECT_EQ(KVXLocalization::currentCulture()->Name(), c.culture);
    EXPECT_EQ(KVXLocalization::englishFallbackWasLoaded(), c.fellBack);
    EXPECT_EQ(KVXLocalization::currentLanguageMode(), c.mode);
    // The mode is also written back to storage, so a value that is not accepted, such as
    // "LONGEST", is replaced by "SYSTEM", and "de" is stored as "DE".
    EXPECT_EQ(Stored().GetString("LANG"), c.mode);
    // Choosing a language must leave the process-wide culture invariant; only
    // KVXLocalization::currentCulture() follows the language.
    EXPECT_TRUE(rt::Culture::Current().IsInvariant());
  }
}

TEST_F(KVXLocalizationTest, ChineseCodesUseTheirCultureNumbers) {
  SetDevice(eng::SystemLanguage::ChineseTraditional, "HK");
  // No Chinese table ships: English stands in, and the culture follows the fall-back.
  EXPECT_EQ(KVXLocalization::currentLoadedLanguage().Value(), "EN");
  EXPECT_EQ(KVXLocalization::currentCulture()->Name(), "en-GB");
  // The conversion of a device language to a code does not depend on which tables ship: it still
  // gives "ZH-HANS" while English is loaded. Chinese without a script counts as simplified, and an
  // unknown language as English.
  EXPECT_EQ(KVXLocalization::ConvertSystemLanguage(eng::SystemLanguage::ChineseSimplified),
            "ZH-HANS");
  EXPECT_EQ(KVXLocalization::ConvertSystemLanguage(eng::SystemLanguage::Chinese), "ZH-HANS");
  EXPECT_EQ(KVXLocalization::ConvertSystemLanguage(eng::SystemLanguage::Portuguese), "PT-BR");
  EXPECT_EQ(KVXLocalization::ConvertSystemLanguage(eng::SystemLanguage::Unknown), "EN");
}

// Follows one installation through three starts. The first runs in German and keeps it, although
// the device turns French and support is switched off. The second applies the switch and runs in
// English. The third has support on again and picks up the device's French.
TEST_F(KVXLocalizationTest, TheLanguageStaysForTheProcessAndTheSupportChoiceAppliesAtTheNextStart) {
  SetDevice(eng::SystemLanguage::German, "DE");
  int changes = 0;
  KVXLocalization::LanguageChanged() += rt::Delegate<void()>([&changes] { ++changes; });
  KVXLocalization::SetLanguage("SYSTEM");  // the current mode: nothing happens
  EXPECT_EQ(changes, 0);
  SetDevice(eng::SystemLanguage::French, "DE");  // the device changes while the app runs
  EXPECT_EQ(KVXLocalization::currentLoadedLanguage().Value(), "DE");

  KVXLocalization::SetLocalizationSupported(false);
  EXPECT_EQ(KVXLocalization::currentLoadedLanguage().Value(), "DE");
  // The stored choice reads as off at once, while the loaded language is still German: the two may
  // disagree until the next start.
  EXPECT_FALSE(KVXLocalization::IsLanguageEnglish());
  EXPECT_FALSE(KVXLocalization::IsLocalizationSupported());

  Restart();
  EXPECT_TRUE(KVXLocalization::IsLanguageEnglish());
  // The language is now English but the country is still DE, hence "en-DE".
  EXPECT_EQ(KVXLocalization::currentCulture()->Name(), "en-DE");

  KVXLocalization::SetLocalizationSupported(true);
  Restart();
  // French comes from the last SetDevice call, which outlives both restarts; the English of the
  // run without support does not stick as a choice.
  EXPECT_EQ(KVXLocalization::currentLoadedLanguage().Value(), "FR");
}

TEST_F(KVXLocalizationTest, LookupsFallBackToEnglishAndMarkMissingKeys) {
  SetDevice(eng::SystemLanguage::German, "DE");
  struct Case {
    LocKey key;
    const char* text;
  };
  // The cases go down the chain of fall-backs: a German text, an English one where the German is
  // empty or absent, and then the marker. The marker holds the key's name if the catalogue knows
  // it, else its decimal number. "\xC3\xA4" is the UTF-8 form of a-umlaut; the letter after such
  // an escape must be no hex digit, or the compiler would read it as part of the escape.
  const Case cases[] = {
      {LocKeyFromName("KVX_MARCH"), "M\xC3\xA4rz"},
      {LocKeyFromName("ZVM_MORE_GAMES"), "More Games"},  // empty in German
      // Absent from the German table.
      {LocKeyFromName("ROLLMERE_FORFEIT_GAME_HEADER"), "Forfeit Game?"},
      {LocKeyFromName("ZVM_PLAY_AGAIN"), "$$$_ZVM_PLAY_AGAIN_$$$"},
      {static_cast<LocKey>(12345), "$$$_12345_$$$"},
      {LocKey::INVALID_KEY, "$$$_INVALID_KEY_$$$"},
  };
  for (const Case& c : cases) EXPECT_EQ(KVXLocalization::GetTranslatedValue(c.key), c.text);
  EXPECT_EQ(KVXLocalization::GetEnglishString(LocKeyFromName("KVX_MARCH")), "March");
  EXPECT_EQ(KVXLocalization::GetFallbackStringForEnvironment(LocKeyFromName("KVX_MAY")), "May");
  EXPECT_EQ(KVXLocalization::GetBadStringForEnvironment("x"), "");
}

TEST_F(KVXLocalizationTest, WithoutAnyTableEveryLookupIsTheMarker) {
  // Both tables go before the language is chosen: the device's own and the English one that would
  // stand in for it. The lookups must then still return the marker, with no table to read from.
  eng::AssetRegistry::Unregister("EN");
  eng::AssetRegistry::Unregister("DE");
  SetDevice(eng::SystemLanguage::German, "DE");
  EXPECT_EQ(KVXLocalization::GetTranslatedValue(LocKeyFromName("KVX_MAY")), "$$$_KVX_MAY_$$$");
  EXPECT_EQ(KVXLocalization::currentLanguageStrings(), nullptr);
}

TEST_F(KVXLocalizationTest, FrameworkCoreSeesTheSameCultureAndLanguage) {
  SetDevice(eng::SystemLanguage::German, "DE");
  // The port is installed after the device is set, and must report the same culture and language
  // as KVXLocalization itself.
  KVX::InstallFrameworkServicesPort();
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentCulture()->Name(), "de-DE");
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentLoadedLanguage().Value(), "DE");
}

TEST_F(KVXLocalizationTest, MonthsAndWrittenOutNumbers) {
  SetDevice(eng::SystemLanguage::French, "FR");
  EXPECT_EQ(KVXLocalization::GetMonthName(8, false), "ao\xC3\xBBt");
  EXPECT_EQ(KVXLocalization::GetMonthName(8, true), "Ao\xC3\xBBt");
  EXPECT_EQ(KVXLocalization::GetMonthAbbreviation(2), "f\xC3\xA9vr.");
  // The number is written out instead of taken from LocKeyFromName, so the expectation stays fixed
  // if that rule changes. It is negative because keys are signed.
  EXPECT_EQ(KVXLocalization::GetMonthLocKey(1), static_cast<LocKey>(-1275830895));
  // 0 and 13 lie just outside the months 1 to 12. ADD_FAILURE is reached only when nothing was
  // thrown, and an exception of another type is not caught here and fails the test as well.
  for (int month : {0, 13, -1}) {
    try {
      KVXLocalization::GetMonthName(month, false);
      ADD_FAILURE() << month;
    } catch (const rt::ArgumentException& e) {
      EXPECT_EQ(std::string(e.what()),
                "Tried to get the name of an invalid month: " + std::to_string(month) + ".");
    }
  }
  // The flag works the other way round from GetMonthName's: true gives the lower-case form here,
  // but the capitalised one there. Numbers without a written-out form, such as 21 and -3, come
  // back as digits.
  EXPECT_EQ(KVXLocalization::GetWrittenOutFormForInt(17, false), "Dix-sept");
  EXPECT_EQ(KVXLocalization::GetWrittenOutFormForInt(17, true), "dix-sept");
  EXPECT_EQ(KVXLocalization::GetWrittenOutFormForInt(21, false), "21");
  EXPECT_EQ(KVXLocalization::GetWrittenOutFormForInt(-3, false), "-3");
}

TEST_F(KVXLocalizationTest, ClockStringsWithAndWithoutABuilder) {
  SetDevice(eng::SystemLanguage::English, "US");
  EXPECT_EQ(KVXLocalization::ToTimeString(65), "1:05");
  struct Case {
    int seconds;
    const char* minutes;
    const char* hours;
  };
  // The minutes form does not roll over into hours: 3723 seconds are 62 * 60 + 3, so "62:03",
  // while the hours form splits them into 1 h, 2 min and 3 s, "01:02:03". Only the hours form pads
  // its first number to two digits.
  const Case cases[] = {{5, "0:05", "00:00:05"},     {65, "1:05", "00:01:05"},
                        {750, "12:30", "00:12:30"},  {7500, "125:00", "02:05:00"},
                        {3723, "62:03", "01:02:03"}, {36000, "600:00", "10:00:00"},
                        {59, "0:59", "00:00:59"},    {0, "0:00", "00:00:00"}};
  // The old content shows that ToTimeString replaces the builder's text, also from one case to the
  // next; AppendTimeStringHours must keep the "t=" before its own.
  std::string builder = "stale";
  for (const Case& c : cases) {
    KVXLocalization::ToTimeString(c.seconds, builder);
    EXPECT_EQ(builder, c.minutes);
    std::string appended = "t=";
    KVXLocalization::AppendTimeStringHours(c.seconds, appended);
    EXPECT_EQ(appended, std::string("t=") + c.hours);
  }
  std::string digits = "n";
  // Appends like the hours form, so the string is cleared before the second call. A negative
  // number is expected as "0", without sign or digits.
  KVXLocalization::NonAllocNumberString(90210, digits);
  EXPECT_EQ(digits, "n90210");
  digits.clear();
  KVXLocalization::NonAllocNumberString(-7, digits);
  EXPECT_EQ(digits, "0");
}

TEST_F(KVXLocalizationTest, PercentAndDateFollowTheCulture) {
  SetDevice(eng::SystemLanguage::German, "DE");
  EXPECT_EQ(KVXLocalization::ToPercent(0.5f, 0), "50%");
  // 0.1234 is 12.34 percent, cut to one decimal place and written with the German comma.
  EXPECT_EQ(KVXLocalization::ToPercent(0.1234f, 1), "12,3%");
  const rt::DateTime date(2024, 3, 7);
  EXPECT_EQ(KVXLocalization::FormatDateToMoreFriendlyDisplay(date), "07.03.2024");
  // Replaces only the culture, without a restart: the same date and the same kind of number now
  // take the American form.
  KVXLocalization::SetCurrentCulture(rt::Culture::Get("en-US"));
  EXPECT_EQ(KVXLocalization::FormatDateToMoreFriendlyDisplay(date), "3/7/24");
  EXPECT_EQ(KVXLocalization::ToPercent(0.5f, 2), "50.00%");
}

TEST_F(KVXLocalizationTest, LanguageListsHaveTheCodesInTheirNames) {
  const auto& names = KVXLocalization::GetSupportedLanguageStrings();
  const auto& codes = KVXLocalization::GetSupportedLanguageCodes();
  // The lists hold more entries than there are shipped tables, and the first name is the system
  // choice rather than a language. The checks by index fail if the entries are reordered.
  ASSERT_EQ(names.size(), 14u);
  ASSERT_EQ(codes.size(), 14u);
  EXPECT_EQ(names[0], "Use System Language");
  EXPECT_EQ(names[8], "Portuguese (PT-BR)");
  EXPECT_EQ(codes[13], "ZH-HANT");
}

TEST(LocalizationLanguageAssetTest, TableSetUpFromItsLists) {
  struct Case {
    const char* name;
    std::vector<int32_t> keys;
    std::vector<std::string> texts;
    int entries;  // in the map afterwards (it held one entry, key 9, before)
  };
  // The old entry, key 9, tells the outcomes apart. Lists of equal length clear it, even empty
  // ones (0 entries); different lengths leave it as the only entry. In the last case 1 and 2 go
  // in, the second 1 stops the set-up, and 3 is never reached, so 2 remain.
  const Case cases[] = {{"pairs", {1, 2}, {"a", "b"}, 2},
                        {"empty lists", {}, {}, 0},
                        {"lengths differ: map kept", {1, 2}, {"a"}, 1},
                        {"a key twice stops there", {1, 2, 1, 3}, {"a", "b", "c", "d"}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVX::Localization::LocalizationLanguageAsset table;
    table.translationValues.Add(9, "old");
    table.keys = c.keys;
    table.translations = c.texts;
    table.OnAfterDeserialize();
    EXPECT_EQ(table.translationValues.Count(), c.entries);
  }
  KVX::Localization::LocalizationLanguageAsset table;
  table.translationValues.Add(5, "five");
  table.translationValues.Add(-2, "minus two");
  table.OnBeforeSerialize();
  // The lists follow the order in which the entries were added, not the numeric order, which would
  // put -2 first.
  EXPECT_EQ(table.keys, (std::vector<int32_t>{5, -2}));
  EXPECT_EQ(table.translations, (std::vector<std::string>{"five", "minus two"}));
  EXPECT_EQ(table.GetTranslation(77), nullptr);
  // Three shapes are refused: no "Translations" list, a key written as a string, and a key of
  // 2^32, which does not fit into 32 bits.
  EXPECT_FALSE(
      KVX::Localization::LocalizationLanguageAsset::FromJson(rt::Json::Parse(R"({"Keys": [1]})")));
  EXPECT_FALSE(KVX::Localization::LocalizationLanguageAsset::FromJson(
      rt::Json::Parse(R"({"Keys": ["1"], "Translations": ["a"]})")));
  EXPECT_FALSE(KVX::Localization::LocalizationLanguageAsset::FromJson(
      rt::Json::Parse(R"({"Keys": [4294967296], "Translations": ["a"]})")));
}

}  // namespace
