/*
 * Exercises Manager_Localize from the choice of the start language, through loading and looking up
 * texts, to changing the language with its reload, storing and restart. A test first writes its
 * tables, then calls Start, which writes the map listing them, and then LoadBasicData and perhaps
 * LoadBundleData, which fill the store the lookups read. The device language and any stored choice
 * are put in place before the first call to Localize(). A language change is judged by what the
 * manager answers, what the settings file on disk holds and how often the restart port was called.
 */
#include "appcore/services/manager_localize.h"
#include "appcore/settings/settings_game.h"

#include <atomic>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "ui/kit/tests/localize_fixture.h"

namespace {

using namespace localize_fixture;
using Corvel::Manager_Localize;
using eng::SystemLanguage;

// Records the restarts the language change asks for.
class RecordingRestart final : public Corvel::IAppRestart {
 public:
  // Only counts, so the test runs on in the same process and can look at the state the change left
  // behind.
  void Restart() override { ++restarts; }
  int restarts = 0;
};

class ManagerLocalizeTest : public LocalizeTest {
 protected:
  Manager_Localize& Localize() { return Manager_Localize::Instance(); }
  // The stored language as a fresh read of the settings file finds it; none when absent.
  std::optional<int32_t> StoredOnDisk() {
    // Opens the file as a separate object instead of using Shared(), so a value that was set but
    // never saved does not pass as stored.
    eng::StoredSettings file((DataFolder() / eng::StoredSettings::kFileName).string());
    if (!file.HasKey("LanguageType")) return std::nullopt;
    return file.GetInt("LanguageType");
  }
  // The test keeps its own hold on the port, so it can read the count after the change. A test has
  // to install it before the change whose restart it wants to count.
  std::shared_ptr<RecordingRestart> InstallRestart() {
    auto restart = std::make_shared<RecordingRestart>();
    Corvel::LocalizePorts::SetAppRestart(restart);
    return restart;
  }
};

// One start: the device language and stored number going in, then the expected language, culture
// and number on disk. The stored values are plain integers so that a case can hold one the
// settings file does not list, such as 14 or 99; that file lists 10 for English and 15 for German.
struct StartCase {
  SystemLanguage device;
  std::optional<int32_t> stored;
  SystemLanguage language;
  const char* culture;
  std::optional<int32_t> storedAfter;
};

class LanguageAtStartTest : public ManagerLocalizeTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(LanguageAtStartTest, TheStoredChoiceElseTheDeviceElseEnglish) {
  const StartCase& c = GetParam();
  eng::Application::SetSystemLanguage(c.device);
  if (c.stored) {
    eng::StoredSettings::Shared().SetInt("LanguageType", *c.stored);
    // Saved to disk too, because the test later compares the file itself with the expected number.
    eng::StoredSettings::Shared().Save();
  }
  EXPECT_EQ(Localize().CurrentLanguage(), c.language);
  // Stops here on a null culture, since the next line goes through the pointer.
  ASSERT_TRUE(Localize().CurrentCultureInfo());
  EXPECT_EQ(Localize().CurrentCultureInfo()->Name(), c.culture);
  EXPECT_EQ(StoredOnDisk(), c.storedAfter);
  // Choosing the language and culture loads no tables.
  EXPECT_FALSE(Localize().IsLoaded());
}

// A stored number outranks the device even when it is not supported: on a German device 99 leads
// to English and 10 on disk, not to German. The file is written only to replace such a number;
// with nothing stored the key stays absent, so a later change of the device language can still
// take effect.
INSTANTIATE_TEST_SUITE_P(
    Localize, LanguageAtStartTest,
    ::testing::Values(
        // An unsupported device language with nothing stored: English, and nothing stored.
        StartCase{SystemLanguage::French, std::nullopt, SystemLanguage::English, "en-US",
                  std::nullopt},
        StartCase{SystemLanguage::German, std::nullopt, SystemLanguage::German, "de-DE",
                  std::nullopt},
        // A stored language no longer supported: English, and English stored.
        StartCase{SystemLanguage::English, 14, SystemLanguage::English, "en-US", 10},
        StartCase{SystemLanguage::German, 99, SystemLanguage::English, "en-US", 10},
        StartCase{SystemLanguage::English, 15, SystemLanguage::German, "de-DE", 15},
        StartCase{SystemLanguage::French, 10, SystemLanguage::English, "en-US", 10}));

TEST_F(ManagerLocalizeTest, WithoutSupportedLanguagesEnglishIsStoredAndTextsUseTheProcessCulture) {
  // SetUp wrote this file, so it is removed before anything asks for the language and reads the
  // settings.
  fs::remove(PackageFolder() / "Settings/Settings_Localize.json");
  WriteBasic("English", "Localize_Basic.json", Table({{"price", "{0:N2}"}}));
  Start();
  // Capturing starts before the first call to Localize(), because the error is logged while the
  // language is being chosen.
  eng::LogCapture log;
  EXPECT_EQ(Localize().CurrentLanguage(), SystemLanguage::English);
  EXPECT_EQ(Localize().CurrentCultureInfo(), nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "#[LocalizationManager] Info_Localize is null (English)"));
  // Nothing was stored before, yet 10 is written here, unlike the start on an unsupported device
  // language with a settings file present.
  EXPECT_EQ(StoredOnDisk(), 10);
  Localize().LoadBasicData();
  EXPECT_EQ(Localize().GetStringFormat("price", 1234.5), "1,234.50");  // the invariant culture
  // The same text follows the new process culture without a reload, so without a language culture
  // the process culture is looked up at each formatting.
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_EQ(Localize().GetStringFormat("price", 1234.5), "1.234,50");
  // The process culture is shared by all tests in the run, so it is put back.
  rt::Culture::SetCurrent(nullptr);
}

TEST_F(ManagerLocalizeTest, LookupsShowAMissingKeyAsItsMarker) {
  WriteBasic(
      "English", "Localize_Basic.json",
      Table({{"hello", "Hello"}, {"blank", ""}, {"coins", "{0} coins"}, {"two", "{1} of {0}"}}));
  Start();
  Localize().LoadBasicData();
  struct Case {
    const char* key;
    const char* text;
  };
  // Keys are case sensitive, so "Hello" is missing although "hello" exists. A key with a blank
  // text counts as missing, while the empty key gives an empty string and no marker.
  for (const Case& c : {Case{"", ""}, Case{"hello", "Hello"}, Case{"missing", "@missing"},
                        Case{"blank", "@blank"}, Case{"Hello", "@Hello"}}) {
    EXPECT_EQ(Localize().GetString(c.key), c.text) << c.key;
  }
  // The marker for a missing format text is "@", the key and a comma, then each argument followed
  // by a comma, so the values are still visible on screen.
  EXPECT_EQ(Localize().GetStringFormat("K", "a", 5), "@K,a,5,");
  EXPECT_EQ(Localize().GetStringFormat("blank", 1.5), "@blank,1.5,");
  EXPECT_EQ(Localize().GetStringFormat("two", "x", 2), "2 of x");
  // The empty span selects the overload that takes an argument list; without arguments the
  // placeholder comes back as it stands instead of counting as a faulty text.
  EXPECT_EQ(Localize().GetString("coins", std::span<const rt::FormatArg>()),
            "{0} coins");  // not formatted
  EXPECT_EQ(Localize().GetStringFormat("coins", 1234), "1234 coins");
}

// A screen asks for its texts on every refresh: a missing key still shows its marker each
// time, but the log names it once, as a warning, for the whole run.
TEST_F(ManagerLocalizeTest, AMissingKeyShowsItsMarkerAndIsLoggedOnceAsAWarning) {
  WriteBasic("English", "Localize_Basic.json", Table({{"hello", "Hello"}, {"blank", ""}}));
  Start();
  Localize().LoadBasicData();
  eng::LogCapture log;
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Localize().GetString("missing_text"), "@missing_text");
    // Both kinds of lookup share one record of reported keys: this call misses the same key as the
    // line above and must add no second warning.
    EXPECT_EQ(Localize().GetStringFormat("missing_text", 1, 2), "@missing_text,1,2,");
    EXPECT_EQ(Localize().GetStringFormat("missing_format", 7), "@missing_format,7,");
    EXPECT_EQ(Localize().GetString("blank"), "@blank");
    EXPECT_EQ(Localize().GetString("hello"), "Hello");
    EXPECT_EQ(Localize().GetString(""), "");
  }
  std::vector<std::string> warnings;
  for (const eng::LogEntry& entry : log.Entries()) {
    if (entry.level == eng::LogLevel::Warning) warnings.push_back(entry.message);
  }
  // Each pass misses four times, twelve in all, and leaves three warnings in the order of the
  // first miss. The empty key is never reported.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"#[LocalizationManager] no text for key \"missing_text\"",
                                      "#[LocalizationManager] no text for key \"missing_format\"",
                                      "#[LocalizationManager] no text for key \"blank\""}));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST_F(ManagerLocalizeTest, TextsAreFilledInTheLanguagesCultureAndAFaultyTextGivesWhatWasFilled) {
  // Set before the first call to Localize(), which then picks German and with it the de-DE culture
  // for numbers.
  eng::Application::SetSystemLanguage(SystemLanguage::German);
  WriteBasic("German", "Localize_Basic.json",
             Table({{"price", "{0:N2}"}, {"broken", "Summe {0} und {1"}, {"index", "{0} {2}"}}));
  Start();
  Localize().LoadBasicData();
  EXPECT_EQ(Localize().GetStringFormat("price", 1234.5), "1.234,50");
  struct Case {
    const char* key;
    const char* text;
  };
  // Formatting stops at the first fault and keeps what it has. "Summe {0} und {1" ends at the
  // unclosed brace, giving "Summe 1,5 und "; "{0} {2}" ends at index 2, as there is only one
  // argument, giving "1,5 " with its space.
  for (const Case& c : {Case{"broken", "Summe 1,5 und "}, Case{"index", "1,5 "}}) {
    // A capture for each case, so that exactly one entry can be demanded from each faulty text.
    eng::LogCapture log;
    EXPECT_EQ(Localize().GetStringFormat(c.key, 1.5), c.text) << c.key;
    ASSERT_EQ(log.Entries().size(), 1u) << c.key;
    EXPECT_EQ(log.Entries()[0].level, eng::LogLevel::Error);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(log.Entries()[0].message.rfind("Manager_Localize::GetString : ", 0), 0u)
        << log.Entries()[0].message;
  }
}

TEST_F(ManagerLocalizeTest, TheBundleLoadMergesTheTwentyTablesAndTheFirstTextWins) {
  WriteBasic("English", "Localize_Basic.json", Table({{"shared", "basic"}, {"basic_only", "B"}}));
  const auto names = Corvel::Settings::LocalizeTableCategoryNames();
  ASSERT_EQ(names.size(), 21u);
  // Starts at 1, because the first category is the basic table written above; the other twenty are
  // what LoadBundleData reads.
  for (size_t i = 1; i < names.size(); ++i) {
    const std::string table = Manager_Localize::GetTableName(names[i]);
    const std::string name(names[i]);
    // Three keys with three purposes: "shared" competes with the basic table, "later" only with
    // the other nineteen, and the "only_" key proves that this very table was merged.
    WriteBasic("English", table,
               Table({{"shared", name}, {"later", name}, {"only_" + name, name}}));
  }
  Start();
  Localize().LoadBasicData();
  EXPECT_FALSE(Localize().IsLoaded());
  eng::LogCapture log;
  Localize().LoadBundleData();
  EXPECT_TRUE(Localize().IsLoaded());
  // These tables exist only as basic copies, so each is looked for in the bundle folder first and
  // then found in the basic one. That detour must not count as an error.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  EXPECT_EQ(Localize().GetString("shared"), "basic");
  // All twenty tables define this key, so the answer shows the merge order: Country comes first
  // and later tables do not overwrite it.
  EXPECT_EQ(Localize().GetString("later"), "Country");
  EXPECT_EQ(Localize().GetString("only_Country"), "Country");
  EXPECT_EQ(Localize().GetString("only_tixian"), "tixian");
  EXPECT_EQ(Localize().GetString("only_Reward_Daily"), "Reward_Daily");
  EXPECT_EQ(Localize().GetString("basic_only"), "B");
  EXPECT_EQ(Localize().GetString("only_Basic"), "@only_Basic");

  // A reload empties the store first and reads everything again.
  WriteFile(PackageFolder() / "tables/English/Localize_Basic.json", Table({{"basic_only", "B2"}}));
  eng::AssetRegistry::UnloadUnusedAssets();  // the next load reads the file again
  Localize().Reload();
  EXPECT_TRUE(Localize().IsLoaded());
  EXPECT_EQ(Localize().GetString("basic_only"), "B2");
  // The rewritten basic table no longer has this key, so Country is now the first to supply it.
  // Had the store not been emptied, the old text "basic" would still win.
  EXPECT_EQ(Localize().GetString("shared"), "Country");
}

TEST_F(ManagerLocalizeTest, AMissingBundleTableIsLoggedInOrderAndTheOthersStillLoad) {
  WriteBasic("English", "Localize_Basic.json", Table({{"hello", "Hello"}}));
  WriteBasic("English", "Localize_tixian.json", Table({{"cash", "Cash"}}));
  Start();
  Localize().LoadBasicData();
  eng::LogCapture log;
  Localize().LoadBundleData();
  EXPECT_TRUE(Localize().IsLoaded());  // done, also with tables missing
  std::vector<std::string> lines;
  for (const eng::LogEntry& entry : log.Entries()) lines.push_back(entry.message);
  // Five lines must exist before the iterator below may advance by five.
  ASSERT_GE(lines.size(), 5u);
  const std::vector<std::string> first(lines.begin(), lines.begin() + 5);
  // One table's failure in full: two lines for the bundle folder, two for the basic folder it
  // falls back to, and a last one for having nothing to parse. The order shows that the fallback
  // is tried before the next table.
  EXPECT_EQ(first, (std::vector<std::string>{
                       "[LoadTextAsset] no guid for "
                       "Assets/TableData/Data_Bundle/Localize/English/Localize_Country.json",
                       "#[LocalizationContainer] TextAssetLoadFail : "
                       "Assets/TableData/Data_Bundle/Localize, English, Localize_Country.json",
                       "[LoadTextAsset] no guid for "
                       "Assets/TableData/Resources/LocalizeBasic/English/Localize_Country.json",
                       "#[LocalizationContainer] TextAssetLoadFail : "
                       "Assets/TableData/Resources/LocalizeBasic, English, Localize_Country.json",
                       "#[LocalizationContainer] English : Localize_Country.json parse failed"}));
  // Twenty tables less the one that exists. With five lines for each failed table this also means
  // that only one of the five is an error.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 19u);  // every table but tixian
  EXPECT_EQ(Localize().GetString("hello"), "Hello");
  EXPECT_EQ(Localize().GetString("cash"), "Cash");
}

TEST_F(ManagerLocalizeTest, ChangingToGermanReloadsStoresFifteenAndRestarts) {
  WriteBasic("English", "Localize_Basic.json", Table({{"hello", "Hello"}}));
  WriteBasic("German", "Localize_Basic.json", Table({{"hello", "Hallo"}}));
  // This table comes from the bundle set, so "play" proves that the change reloads those tables
  // too. Its second "hello" must lose to the basic table, which is read first.
  WriteBasic("German", "Localize_Lobby.json", Table({{"play", "Spielen"}, {"hello", "not this"}}));
  Start();
  auto restart = InstallRestart();
  Localize().LoadBasicData();
  Localize().LoadBundleData();
  int heard = 0;
  Localize().AddChangeLanguageListener(Corvel::ChangeLanguageEventHandler([&heard] { ++heard; }));

  Localize().ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(restart->restarts, 1);
  EXPECT_EQ(heard, 0);  // the restart rebuilds the listeners' screens; the change calls none
  EXPECT_EQ(Localize().CurrentLanguage(), SystemLanguage::German);
  EXPECT_EQ(Localize().CurrentCultureInfo()->Name(), "de-DE");
  EXPECT_EQ(StoredOnDisk(), 15);
  // Neither "Hello" nor "not this": the English texts were dropped before the merge, and the
  // German basic table came first.
  EXPECT_EQ(Localize().GetString("hello"), "Hallo");
  EXPECT_EQ(Localize().GetString("play"), "Spielen");

  // An unsupported language changes nothing.
  Localize().ChangeLanguage(SystemLanguage::French);
  EXPECT_EQ(restart->restarts, 1);
  EXPECT_EQ(Localize().CurrentLanguage(), SystemLanguage::German);
  EXPECT_EQ(StoredOnDisk(), 15);

  // The current language again: reloaded with merge, stored and restarted.
  Localize().ChangeLanguage(SystemLanguage::German);
  // Choosing the current language is not cut short; it restarts the app once more.
  EXPECT_EQ(restart->restarts, 2);
  EXPECT_EQ(Localize().GetString("hello"), "Hallo");
}

TEST_F(ManagerLocalizeTest, ALanguageWhoseTablesCannotBeReadChangesNothing) {
  WriteBasic("English", "Localize_Basic.json", Table({{"hello", "Hello"}}));
  Start();
  auto restart = InstallRestart();
  Localize().LoadBasicData();
  Localize().ChangeLanguage(SystemLanguage::German);  // supported, but no German table anywhere
  EXPECT_EQ(restart->restarts, 0);
  EXPECT_EQ(Localize().CurrentLanguage(), SystemLanguage::English);
  EXPECT_EQ(Localize().CurrentCultureInfo()->Name(), "en-US");
  // English was in use only as the start language, never as a stored choice, so the key stays
  // absent instead of becoming 10.
  EXPECT_EQ(StoredOnDisk(), std::nullopt);
  // The loaded English texts outlive the failed attempt, so the screen is not left with markers
  // only.
  EXPECT_EQ(Localize().GetString("hello"), "Hello");
}

// A restart that replaces the restart port (dropping the last hold on itself) while it runs.
class SelfReplacingRestart final : public Corvel::IAppRestart {
 public:
  explicit SelfReplacingRestart(int& restarts) : restarts_(restarts) {}
  void Restart() override {
    // Drops the port's hold on this object while its own method is running. Whoever calls Restart
    // must keep a shared pointer of its own until the call returns, or the lines below would use a
    // destroyed object.
    Corvel::LocalizePorts::SetAppRestart(nullptr);
    ++restarts_;
    marks_.push_back(restarts_);  // touches the object after the replacement
  }

 private:
  // Refers to the test's counter, because the object may be gone by the time the test reads the
  // count.
  int& restarts_;
  // Heap storage owned by the object, so the push after the replacement depends on the object
  // still being alive.
  std::vector<int> marks_ = std::vector<int>(16, 0);
};

TEST_F(ManagerLocalizeTest, ARestartThatReplacesItsPortFromInsideFinishes) {
  WriteBasic("English", "Localize_Basic.json", Table({{"hello", "Hello"}}));
  WriteBasic("German", "Localize_Basic.json", Table({{"hello", "Hallo"}}));
  Start();
  int restarts = 0;
  // Passed as a temporary, so the test holds no second pointer that would keep the object alive
  // and hide a missing hold in the caller.
  Corvel::LocalizePorts::SetAppRestart(std::make_shared<SelfReplacingRestart>(restarts));
  Localize().LoadBasicData();
  Localize().ChangeLanguage(SystemLanguage::German);
  Localize().ChangeLanguage(SystemLanguage::English);  // no port any more: stored, no restart
  EXPECT_EQ(restarts, 1);
  // The language is stored even when there is no port left to restart the app.
  EXPECT_EQ(StoredOnDisk(), 10);
}

TEST_F(ManagerLocalizeTest, TheFirstDollarAmountIsExchangedEverywhereItStands) {
  struct Case {
    const char* text;
    const char* exchanged;
  };
  // The first dollar amount is found, multiplied by the fixture's rate of 2, and then replaced as
  // plain text wherever it occurs. In "$5 and $50" the match is "$5", so "$50" also becomes
  // "$100"; "$12.345" matches only "$12.34", giving "$24.68" with the 5 left behind. Trailing
  // zeros are dropped, as in "$15", and a dollar sign not directly followed by a digit is no
  // match.
  const Case cases[] = {
      {"$12.345", "$24.685"},  // the match stops after two decimals
      {"Win $7.50 now", "Win $15 now"},
      {"$3.75 or $3.75!", "$7.5 or $7.5!"},
      {"$5 and $50", "$10 and $100"},  // every occurrence of "$5"
      {"$1.2.3", "$2.4.3"},
      {"$ 5 and $x", "$ 5 and $x"},
      {"costs 5$", "costs 5$"},
      {"", ""},
      {"$$9", "$$18"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Manager_Localize::TipsExchangeRateConversion(c.text), c.exchanged) << c.text;
}

TEST_F(ManagerLocalizeTest,
       TheFoundationsTextsAndGameCodeAnswerFromTheLocalisationAndTheGameSettings) {
  WriteBasic("English", "Localize_Basic.json", Table({{"hello", "Hello"}, {"count", "{0:N0}"}}));
  WriteBasic("German", "Localize_Basic.json", Table({{"hello", "Hallo"}, {"count", "{0:N0}"}}));
  WriteFile(PackageFolder() / "Settings/Settings_Game.json", R"({"Code": "Dice"})");
  Start();
  namespace Ports = Corvel::Util;
  // Before any port is installed the game code is empty and a text lookup gives the marker, so
  // callers get an answer instead of a failure.
  EXPECT_EQ(Ports::FoundationPorts::GameCode(), "");  // nothing installed yet
  EXPECT_EQ(Ports::FoundationPorts::GetString("hello"), "@hello");
  Corvel::BuildScript::RegisterGameSettings();
  Ports::FoundationPorts::SetLocalizedStrings(std::make_shared<Corvel::LocalizedStringsPort>());
  Ports::FoundationPorts::SetGameSettings(
      std::make_shared<Corvel::BuildScript::GameSettingsPort>());
  InstallRestart();
  Localize().LoadBasicData();
  EXPECT_EQ(Ports::FoundationPorts::GameCode(), "Dice");
  EXPECT_EQ(Ports::FoundationPorts::GetString("hello"), "Hello");
  EXPECT_EQ(Ports::FoundationPorts::GetStringFormat("count", 12345), "12,345");
  EXPECT_EQ(Ports::FoundationPorts::GetStringFormat("missing", "a", 5), "@missing,a,5,");
  EXPECT_EQ(Ports::FoundationPorts::LanguageCulture()->Name(), "en-US");
  Localize().ChangeLanguage(SystemLanguage::German);
  // The ports were installed once, before the change. They ask the localisation at each call, so
  // text, number grouping and culture all turn German without a new port.
  EXPECT_EQ(Ports::FoundationPorts::GetString("hello"), "Hallo");
  EXPECT_EQ(Ports::FoundationPorts::GetStringFormat("count", 12345), "12.345");
  EXPECT_EQ(Ports::FoundationPorts::LanguageCulture()->Name(), "de-DE");
}

TEST_F(ManagerLocalizeTest, ListenersAreKeptPerRegistrationAndRemovedOneAtATime) {
  Start();
  int heard = 0;
  const Corvel::ChangeLanguageEventHandler handler([&heard] { ++heard; });
  Localize().AddChangeLanguageListener(handler);
  Localize().AddChangeLanguageListener(handler);
  // Invoked by hand, because changing the language calls no listeners.
  Localize().OnChangeLanguage().Invoke();
  EXPECT_EQ(heard, 2);
  // The handler was registered twice and a removal takes one registration, so the next call adds
  // one and the count goes from 2 to 3.
  Localize().RemoveChangeLanguageListener(handler);
  Localize().OnChangeLanguage().Invoke();
  EXPECT_EQ(heard, 3);
  Localize().ClearChangeLanguageListener();
  Localize().OnChangeLanguage().Invoke();
  EXPECT_EQ(heard, 3);

  // Adds and removes from several threads at once lose none of them.
  std::atomic<int> calls = 0;
  const Corvel::ChangeLanguageEventHandler counted([&calls] { ++calls; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 300; ++i) Localize().AddChangeLanguageListener(counted);
      // Each thread removes only after its own 300 adds, so a registration is always there to be
      // removed, whichever thread added it.
      for (int i = 0; i < 100; ++i) Localize().RemoveChangeLanguageListener(counted);
    });
  }
  // All threads must have finished before the call below, so that the count is final and the
  // locals they refer to are still alive.
  for (std::thread& thread : threads) thread.join();
  Localize().OnChangeLanguage().Invoke();
  // Four threads each leave 300 less 100 registrations, so 800 calls; a lost add would give fewer
  // and a lost removal more.
  EXPECT_EQ(calls.load(), 800);
}

}  // namespace
