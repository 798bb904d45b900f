/*
 * Checks the store of localized texts: tables are loaded per language, one language is made
 * current, and keys are looked up in it. The tests that load tables write their JSON first, under
 * a basic root, a bundle root or both, and then call Start(). Load looks in the bundle root before
 * the basic one, and its last argument chooses between merging into the language's entries and
 * replacing them. The expected log lines are compared as exact text, so rewording a message breaks
 * tests here. The last two tests cover the settings that list the supported languages.
 */
#include "data/tables/container_localize.h"

#include "data/tables/settings_localize.h"
#include "engine/core/log.h"
#include "ui/kit/tests/localize_fixture.h"

namespace {

using namespace localize_fixture;
using Corvel::Data::Settings_Localize;

// Adds nothing to the shared fixture; the name of its own gives these tests a separate suite.
class ContainerLocalizeTest : public LocalizeTest {};

TEST_F(ContainerLocalizeTest, TheFirstTextOfAKeyWinsWithinAFileAndAcrossMergedTables) {
  // Holds a repeated key, an empty key and an empty text. The repeat loses to the first "ok" and
  // the empty key is dropped, but "blank" is kept: an empty text is a found text, not a missing
  // one.
  WriteBasic("English", "Localize_Basic.json",
             Table({{"ok", "OK"}, {"ok", "second in the file"}, {"", "no key"}, {"blank", ""}}));
  WriteBasic("English", "Localize_Lobby.json", Table({{"ok", "from the lobby"}, {"play", "Play"}}));
  Start();
  ASSERT_TRUE(Store().Load("English", "Localize_Basic.json", false));
  // Merging only adds keys that are new, so "play" comes in while "ok" keeps the text from the
  // first table.
  ASSERT_TRUE(Store().Load("English", "Localize_Lobby.json", true));
  ASSERT_TRUE(Store().SetLanguageContainer("English"));
  struct Case {
    const char* key;
    const char* text;
  };
  // The last case shows that keys are case-sensitive: "OK" is not found although "ok" is.
  for (const Case& c : {Case{"ok", "OK"}, Case{"play", "Play"}, Case{"blank", ""},
                        Case{"", "<none>"}, Case{"missing", "<none>"}, Case{"OK", "<none>"}}) {
    EXPECT_EQ(Text(c.key), c.text) << c.key;
  }
  // Filled beforehand, because a failed lookup must clear the result and not merely leave it
  // alone.
  std::optional<std::string> text = "stale";
  EXPECT_FALSE(Store().Get("missing", text));
  EXPECT_FALSE(text.has_value());
}

TEST_F(ContainerLocalizeTest, AnUnmergedLoadReplacesTheLanguagesEntriesOnly) {
  WriteBasic("English", "Localize_Basic.json", Table({{"ok", "OK"}, {"old", "Old"}}));
  WriteBasic("English", "Localize_Lobby.json", Table({{"ok", "Fine"}}));
  WriteBasic("German", "Localize_Basic.json", Table({{"ok", "Gut"}}));
  Start();
  ASSERT_TRUE(Store().Load("English", "Localize_Basic.json", false));
  ASSERT_TRUE(Store().Load("German", "Localize_Basic.json", false));
  // Replaces both English entries: "ok" becomes "Fine" and "old" is gone, while the German table
  // stays as it was.
  ASSERT_TRUE(Store().Load("English", "Localize_Lobby.json", false));
  ASSERT_TRUE(Store().SetLanguageContainer("English"));
  EXPECT_EQ(Text("ok"), "Fine");
  EXPECT_EQ(Text("old"), "<none>");
  ASSERT_TRUE(Store().SetLanguageContainer("German"));
  EXPECT_EQ(Text("ok"), "Gut");
}

TEST_F(ContainerLocalizeTest, WithoutACurrentLanguageTheKeyIsTheAnswer) {
  WriteBasic("English", "Localize_Basic.json", Table({{"ok", "OK"}}));
  Start();
  std::optional<std::string> text;
  // Get returns false here yet hands back the key. With a current language, a missing key leaves
  // the result empty instead.
  EXPECT_FALSE(Store().Get("ok", text));
  EXPECT_EQ(text, "ok");
  EXPECT_FALSE(Store().SetLanguageContainer("English"));  // nothing loaded at all
  ASSERT_TRUE(Store().Load("English", "Localize_Basic.json", false));
  ASSERT_TRUE(Store().SetLanguageContainer("English"));
  EXPECT_FALSE(Store().SetLanguageContainer("German"));  // never loaded: English stays
  EXPECT_EQ(Text("ok"), "OK");
  // Clear also drops the current language, so the next lookup answers with the key again.
  Store().Clear();
  EXPECT_FALSE(Store().Get("ok", text));
  EXPECT_EQ(text, "ok");
  ASSERT_TRUE(Store().SetLanguageContainer("English"));  // known, but emptied
  EXPECT_EQ(Text("ok"), "<none>");
}

TEST_F(ContainerLocalizeTest, TheBundleCopyComesBeforeTheBasicCopy) {
  WriteBasic("English", "Localize_Lobby.json", Table({{"play", "basic"}}));
  WriteBundled("English", "Localize_Lobby.json", Table({{"play", "bundled"}}));
  WriteBasic("English", "Localize_Shop.json", Table({{"buy", "basic buy"}}));
  Start();
  // Capturing begins after Start(), so lines logged during start-up do not count.
  eng::LogCapture log;
  ASSERT_TRUE(Store().Load("English", "Localize_Lobby.json", true));
  // A hit in the bundle ends the search silently, even though a basic copy exists too.
  EXPECT_TRUE(log.Entries().empty());
  ASSERT_TRUE(Store().Load("English", "Localize_Shop.json", true));  // not in the bundle
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Info,
      "#[LocalizationContainer] TextAssetLoadFail : Assets/TableData/Data_Bundle/Localize, "
      "English, Localize_Shop.json"));
  ASSERT_TRUE(Store().SetLanguageContainer("English"));
  EXPECT_EQ(Text("play"), "bundled");
  EXPECT_EQ(Text("buy"), "basic buy");
}

// Before the bundles are in (a first start) only the shipped copy exists: it is read, and the
// bundle copy's absence is noted without a warning.
TEST_F(ContainerLocalizeTest, ATableOnlyShippedIsReadWithoutAWarning) {
  WriteBasic("English", "Localize_Basic.json", Table({{"ok", "OK"}}));
  Start();
  eng::LogCapture log;
  ASSERT_TRUE(Store().Load("English", "Localize_Basic.json", false));
  ASSERT_TRUE(Store().SetLanguageContainer("English"));
  std::optional<std::string> text;
  // Calls Get directly, since the return value matters here as well as the text.
  EXPECT_TRUE(Store().Get("ok", text));
  EXPECT_EQ(text, "OK");
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "#[LocalizationContainer] TextAssetLoadFail : "
                           "Assets/TableData/Data_Bundle/Localize, English, "
                           "Localize_Basic.json"));
}

TEST_F(ContainerLocalizeTest, ATableMissingFromBothRootsIsLoggedInOrderAndLeavesTheEntries) {
  WriteBasic("English", "Localize_Basic.json", Table({{"ok", "OK"}}));
  Start();
  ASSERT_TRUE(Store().Load("English", "Localize_Basic.json", false));
  ASSERT_TRUE(Store().SetLanguageContainer("English"));
  // The unmerged round is the stricter one: a load that would replace the entries must not empty
  // them when no table is found.
  for (bool merge : {true, false}) {
    SCOPED_TRACE(merge);
    eng::LogCapture log;
    EXPECT_FALSE(Store().Load("English", "Localize_Country.json", merge));
    // Each root gives a warning and then an info line, the bundle root first, and a single error
    // closes the failed load.
    const std::vector<std::pair<eng::LogLevel, std::string>> expected = {
        {eng::LogLevel::Warning,
         "[LoadTextAsset] no guid for "
         "Assets/TableData/Data_Bundle/Localize/English/Localize_Country.json"},
        {eng::LogLevel::Info,
         "#[LocalizationContainer] TextAssetLoadFail : Assets/TableData/Data_Bundle/Localize, "
         "English, Localize_Country.json"},
        {eng::LogLevel::Warning,
         "[LoadTextAsset] no guid for "
         "Assets/TableData/Resources/LocalizeBasic/English/Localize_Country.json"},
        {eng::LogLevel::Info,
         "#[LocalizationContainer] TextAssetLoadFail : Assets/TableData/Resources/LocalizeBasic, "
         "English, Localize_Country.json"},
        {eng::LogLevel::Error,
         "#[LocalizationContainer] English : Localize_Country.json parse failed"}};
    // Must stop the test on a mismatch, as the loop below indexes the captured entries by the
    // expected count.
    ASSERT_EQ(log.Entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(log.Entries()[i].level, expected[i].first) << i;
      EXPECT_EQ(log.Entries()[i].message, expected[i].second) << i;
    }
    EXPECT_EQ(Text("ok"), "OK");
  }
}

TEST_F(ContainerLocalizeTest, ATableThatDoesNotReadIsLoggedAndNothingOfItIsUsed) {
  struct Case {
    const char* table;
    const char* json;
    bool exceptionLine;
  };
  // An array cut off after a comma and an object in place of the array both log an exception line.
  // An empty array fails without one. The last table has only a null entry and a null key, yet it
  // counts as read. It stands last because a successful unmerged load replaces the entries, and
  // the cases before it still expect "ok".
  const Case cases[] = {
      {"Localize_Event.json", R"([{"LocalizeKey":"a","value":"A"},)", true},
      {"Localize_FAQ.json", R"({"LocalizeKey":"a","value":"A"})", true},
      {"Localize_Gifts.json", "[]", false},
      {"Localize_Item.json", "[null, {\"LocalizeKey\": null, \"value\": \"x\"}]", false}};
  for (const Case& c : cases) WriteBasic("English", c.table, c.json);
  WriteBasic("English", "Localize_Basic.json", Table({{"ok", "OK"}}));
  Start();
  ASSERT_TRUE(Store().Load("English", "Localize_Basic.json", false));
  ASSERT_TRUE(Store().SetLanguageContainer("English"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    eng::LogCapture log;
    const bool loaded = Store().Load("English", c.table, false);
    // The string_view makes this compare the characters; two plain const char* would compare
    // addresses.
    if (std::string_view(c.table) == "Localize_Item.json") {
      // Entries without a key are skipped; the table itself was read.
      EXPECT_TRUE(loaded);
      EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
      continue;
    }
    EXPECT_FALSE(loaded);
    // Gives the message only up to the comma after the table name. The two spaces after the
    // bracket are part of the expected text.
    EXPECT_EQ(log.Contains(eng::LogLevel::Error,
                           std::string("#[LocalizationContainer]  LoadTextAsset Exception : ") +
                               c.table + ", "),
              c.exceptionLine);
    EXPECT_TRUE(log.Contains(
        eng::LogLevel::Error,
        std::string("#[LocalizationContainer] English : ") + c.table + " parse failed"));
    EXPECT_EQ(Text("ok"), "OK");
  }
  EXPECT_EQ(Text("a"), "<none>");
}

TEST_F(ContainerLocalizeTest, TheSupportedLanguagesComeFromTheSettingsFile) {
  auto settings = Settings_Localize::Instance();
  EXPECT_EQ(Settings_Localize::Instance(), settings);  // loaded once and kept
  struct Case {
    eng::SystemLanguage language;
    const char* culture;  // "" when not supported
  };
  for (const Case& c :
       {Case{eng::SystemLanguage::English, "en-US"}, Case{eng::SystemLanguage::German, "de-DE"},
        Case{eng::SystemLanguage::French, ""}, Case{eng::SystemLanguage::Unknown, ""}}) {
    const Corvel::Data::Info_Localize* info = settings->GetInfo_Localize(c.language);
    EXPECT_EQ(settings->IsSupported(c.language), info != nullptr);
    // A language without an entry gives a null info, turned into an empty string here to match the
    // "" of the case.
    EXPECT_EQ(info ? info->CultureInfoName : std::string(), c.culture);
  }
  EXPECT_EQ(settings->GetInfo_Localize(eng::SystemLanguage::German)->Language, "Deutsch");
}

TEST_F(ContainerLocalizeTest, WithoutTheSettingsFileNoLanguageIsSupported) {
  // Has to come before the first Instance() call of the test, because the settings are loaded once
  // and then kept.
  fs::remove(PackageFolder() / "Settings/Settings_Localize.json");
  auto settings = Settings_Localize::Instance();
  // A missing file still yields a settings object, one that supports no language, so callers get
  // false and null from it.
  ASSERT_TRUE(settings);
  EXPECT_FALSE(settings->IsSupported(eng::SystemLanguage::English));
  EXPECT_EQ(settings->GetInfo_Localize(eng::SystemLanguage::English), nullptr);
}

}  // namespace
