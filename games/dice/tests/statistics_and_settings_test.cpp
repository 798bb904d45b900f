// The dice app's statistics and user settings, saved through the app manager into the save
// file of a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/dice_test_support.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/shell/listview/list_view_entry_models.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Rollmere::GameType;
using Rollmere::Settings_Roll_Mere_User;
using Rollmere::Statistics_Roll_Mere;

// Appended to the level text before hashing. Tests that need it install it through
// SetRestoreMd5Salt.
constexpr const char* kSalt = "Qm7#rT2vX9p";

// A finished match whose winner the test decides.
class FinishedMatch final : public Rollmere::Port_Roll_Mere_Game_Logic {
 public:
  // Registers itself as the current game logic, which is how the statistics methods find the match
  // without being handed one. The state is started with the same game type, since the counts are
  // kept per type.
  explicit FinishedMatch(GameType type) {
    state.SetGameType(type);
    state.OnNewGameStarted(type, false, false);
    SetCurrent(this);
  }
  // Clears the registration whatever it holds at that moment, so two matches must not overlap: the
  // first one destroyed would also unregister the other.
  ~FinishedMatch() override { SetCurrent(nullptr); }
  Rollmere::State_Roll_Mere_Game* activeGameState() override { return &state; }
  bool IsGameInProgress() override { return false; }
  bool IsPlayerWinner() override { return playerWins; }
  void AttemptToShowAd(bool, std::function<void()>, std::function<void()>) override {}
  void OnNewDealAdShown() override {}
  void OnNewDealAdFailed() override {}
  void SetLeaguesDealNextGameClicked(bool) override {}

  Rollmere::State_Roll_Mere_Game state;
  // Read through IsPlayerWinner when the statistics are updated, so a test sets it after
  // construction and before UpdateGameCompleteStatistics.
  bool playerWins = false;
};

class DiceStatisticsTest : public ::testing::Test {
 protected:
  // The order matters: the data folder is configured before any storage exists, the storage
  // manager is added before the app manager that saves through it, and the frames run last.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::SceneObject* root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    // The app manager of these tests saves the statistics and the settings.
    app_ = root->AddComponent<dice_test_support::TestAppManager>();
    // Runs whenever the app manager saves. Both singletons write into the same writer, so one
    // SaveApplicationState call puts the statistics and the settings into one save file.
    app_->save = [](KVX::KVXIStorageWriter* writer) {
      Statistics_Roll_Mere::instance().SaveMyData(writer);
      Settings_Roll_Mere_User::instance().SaveMyData(writer);
    };
    driver_.Tick(2);  // system checks, then the first update with its load
    // Stops a test here if the first update has not happened, since the tests count on the
    // start-up load being over.
    ASSERT_TRUE(app_->FirstUpdatePerformed());
  }
  // The save may be in either of two files, so finding one of them is enough.
  bool SaveFileExists() const {
    return std::filesystem::exists(folder_.Path() / "KVXPlayerPrefsA.txt") ||
           std::filesystem::exists(folder_.Path() / "KVXPlayerPrefsB.txt");
  }
  // A fresh statistics object read back from the save file.
  std::unique_ptr<Statistics_Roll_Mere> ReadBack() {
    auto* storage = KVX::KVXStorageManager::instance().Get();
    auto stats = Statistics_Roll_Mere::CreateStatistics();
    // Reloads the storage from the data folder, so the values come from what was written to disk
    // and not from the live singleton.
    stats->LoadMyData(storage->GetAndReloadStorageReader(folder_.Path().string()));
    return stats;
  }
  // Builds a restore link: `sert` carries the level as text and `serth` the hash that has to match
  // it.
  static std::string Link(const std::string& level, const std::string& hash) {
    return "rollmere://open?sert=" + level + "&serth=" + hash;
  }

  // Declared before the frame driver and so destroyed after it, as members are destroyed in
  // reverse order.
  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  // Not owned by the fixture: the component belongs to the "App" scene object created in SetUp.
  dice_test_support::TestAppManager* app_ = nullptr;
};

TEST_F(DiceStatisticsTest, StoredDealtCountsAreClampedToTheTotalAndNeverBelowZero) {
  struct Case {
    int32_t total, standard, plus, expectedStandard;
  };
  // The standard count gives way and the plus count stays as stored. With a total of 5 and 3 plus
  // games, the 4 standard games become 5 - 3 = 2. With a total of 7 all 4 fit. With a total of 2
  // the rest would be -1, so it becomes 0, while plus remains 3 although it exceeds the total.
  for (const Case& c : {Case{5, 4, 3, 2}, Case{7, 4, 3, 4}, Case{2, 4, 3, 0}, Case{0, 0, 0, 0}}) {
    KVX::KVXDictionaryStorage storage;
    storage.SetInt("Statistics_GamesDealtEver", c.total);
    storage.SetInt("Statistics_StandardGamesDealtEver", c.standard);
    storage.SetInt("Statistics_PlusGamesDealtEver", c.plus);
    auto stats = Statistics_Roll_Mere::CreateStatistics();
    stats->LoadMyData(&storage);
    EXPECT_EQ(stats->numStandardGamesEverDealt, c.expectedStandard) << c.total << " " << c.standard;
    EXPECT_EQ(stats->numPlusGamesEverDealt, c.plus);
  }
}

// Runs each link against the live singleton, as an accepted restore has to reach the save file
// through the app manager, and a rejected one has to leave both the progress and the disk
// untouched.
TEST_F(DiceStatisticsTest, RestoreLinksSetThePlusProgressOnlyWithTheRightHash) {
  struct Case {
    const char* level;
    bool rightHash;
    bool saltSet;
    int32_t expectedCompleted;
    const char* expectedError;
  };
  // The two out-of-range rows carry a matching hash, so it is the level that fails them: 0 is too
  // low and "seven" is not a number. The two hash rows use the valid level 7, so only the hash can
  // be at fault.
  const Case cases[] = {
      {"7", true, true, 7, nullptr},
      {"0", true, true, 0, "Progression restore level is out of range. Restore level = 0."},
      {"seven", true, true, 0, "Progression restore level is out of range. Restore level = seven."},
      {"7", false, true, 0,
       "Progression restore hash code does not match. Restore level = 7, restore hash = "},
      // Without a configured salt no hash is right, not even one made with the shipped salt.
      {"7", true, false, 0,
       "Progression restore hash code does not match. Restore level = 7, restore hash = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.rightHash ? " right" : " wrong") +
                 (c.saltSet ? "" : " unset"));
    // The first case writes a save file. Unless both files are removed each time, the later cases
    // would find that one and could not show that a rejected link saves nothing.
    std::filesystem::remove(folder_.Path() / "KVXPlayerPrefsA.txt");
    std::filesystem::remove(folder_.Path() / "KVXPlayerPrefsB.txt");
    Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
    stats.numPlusGamesCompleted = 0;
    // Marks the statistics as loaded, so the link is applied at once. Otherwise it would be kept
    // back until the next load.
    stats.hasBeenLoaded = true;
    Statistics_Roll_Mere::SetRestoreMd5Salt(c.saltSet ? std::optional<std::string>(kSalt)
                                                      : std::nullopt);
    // A right hash is the MD5 of the level text followed directly by the salt. The wrong one is a
    // well-formed MD5 of other text, so it fails on comparison and not on its shape.
    const std::string hash = c.rightHash ? KVX::KVXUtil::CalcMD5(std::string(c.level) + kSalt)
                                         : KVX::KVXUtil::CalcMD5("7x");
    // Created anew for each case, so the error count covers this link alone.
    eng::LogCapture log;
    stats.AttemptRestoreFromUrl(Link(c.level, hash));
    EXPECT_EQ(stats.numPlusGamesCompleted, c.expectedCompleted);
    if (c.expectedError != nullptr) {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.expectedError)) << c.expectedError;
      EXPECT_FALSE(SaveFileExists());
    } else {
      EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
      ASSERT_TRUE(SaveFileExists()) << "a restore saves at once";
      // Reads the file back to show that the new progress was written, not merely that some file
      // appeared.
      EXPECT_EQ(ReadBack()->numPlusGamesCompleted, 7);
    }
  }
}

// The first link has no `serth` and the second gives `sert` no value. Neither may log an error: an
// incomplete link counts as no restore request at all, unlike a complete one with a bad level or
// hash.
TEST_F(DiceStatisticsTest, ALinkWithoutBothParametersDoesNothing) {
  Statistics_Roll_Mere::SetRestoreMd5Salt(std::string(kSalt));
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  stats.hasBeenLoaded = true;
  eng::LogCapture log;
  stats.AttemptRestoreFromUrl("rollmere://open?sert=7");
  stats.AttemptRestoreFromUrl("rollmere://open?sert=&serth=" +
                              KVX::KVXUtil::CalcMD5(std::string("") + kSalt));
  EXPECT_EQ(stats.numPlusGamesCompleted, 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST_F(DiceStatisticsTest, ALinkBeforeTheFirstLoadIsAppliedRightAfterIt) {
  Statistics_Roll_Mere::SetRestoreMd5Salt(std::string(kSalt));
  // A separate object that has not loaded yet, which is the state the app is in when a link starts
  // it.
  auto stats = Statistics_Roll_Mere::CreateStatistics();
  stats->AttemptRestoreFromUrl(Link("12", KVX::KVXUtil::CalcMD5(std::string("12") + kSalt)));
  EXPECT_EQ(stats->numPlusGamesCompleted, 0) << "waits for the load";
  // Until the load, the level waits as plain text in this field and its hash in
  // wheelProgressRestoreHash.
  EXPECT_EQ(stats->wheelProgressRestoreCode, "12");
  KVX::KVXDictionaryStorage storage;
  storage.SetInt("Statistics_PlusGamesCompleted", 3);
  // The load has to read the stored 3 first and apply the waiting link afterwards. The other way
  // round, the stored value would overwrite the restored 12.
  stats->LoadMyData(&storage);
  EXPECT_EQ(stats->numPlusGamesCompleted, 12);
  // Both fields are emptied once the link is used, so a later load does not apply it a second
  // time.
  EXPECT_TRUE(stats->wheelProgressRestoreCode.empty());
  EXPECT_TRUE(stats->wheelProgressRestoreHash.empty());
}

TEST_F(DiceStatisticsTest, CompletedMatchesCountWinsStreaksScoresAndPlusProgress) {
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  // Win, win, loss, win takes the current streak through 1, 2, 0, 1. That gives a longest streak
  // of 2, with 3 wins and 1 loss.
  const bool results[] = {true, true, false, true};
  int32_t total = 0;
  for (bool win : results) {
    // Lives for one round of the loop, so each match is unregistered before the next one
    // registers.
    FinishedMatch match(GameType::Plus);
    dice_test_support::SetScore(*match.state.humanGameModel(),
                                Rollmere::Slot_Roll_Mere_ScoreType::Chance, win ? 25 : 12);
    // Overwritten in each round. The last match is a win with the higher Chance score, so the
    // value left here is also the high score expected below.
    total = Rollmere::Scoring_Roll_Mere::GetTotalScore(match.state.humanGameModel());
    match.playerWins = win;
    stats.UpdateGameCompleteStatistics();
  }
  EXPECT_EQ(stats.GetCurrentWinStreakByGameType(GameType::Plus), 1);
  EXPECT_EQ(stats.GetLongestWinStreakByGameType(GameType::Plus), 2);
  EXPECT_EQ(stats.GetTotalWinsByGameType(GameType::Plus), 3);
  EXPECT_EQ(stats.GetTotalLossesByGameType(GameType::Plus), 1);
  EXPECT_EQ(stats.GetTotalWinsByGameType(GameType::Standard), 0);
  EXPECT_EQ(stats.numPlusGamesCompleted, 4) << "the face wheel's level grows with each match";
  EXPECT_EQ(stats.numGamesEverWon, 3);
  EXPECT_EQ(stats.GetHighScoreByGameType(GameType::Plus), total);

  // Completing a match does not stand in for saving here: the explicit save is what ReadBack
  // relies on.
  app_->SaveApplicationState(true, false, false);
  auto loaded = ReadBack();
  EXPECT_EQ(loaded->GetCurrentWinStreakByGameType(GameType::Plus), 1);
  EXPECT_EQ(loaded->GetLongestWinStreakByGameType(GameType::Plus), 2);
  EXPECT_EQ(loaded->numPlusGamesCompleted, 4);
  // Lost matches go into the average as well, so the count is 4 and not the 3 wins. The count has
  // to be saved along with the average, or later scores would be weighted wrongly after a load.
  EXPECT_EQ(loaded->GetAverageScoreByGameType(GameType::Plus)->GetCount(), 4);
}

TEST_F(DiceStatisticsTest, AForfeitKeepsItsLossAndCompletesNothing) {
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  {
    // The inner scope ends this match before the forfeited one is created. If it lived on, its
    // destructor would later clear a registration that is no longer its own.
    FinishedMatch won(GameType::Standard);
    won.playerWins = true;
    stats.UpdateGameCompleteStatistics();
  }
  FinishedMatch forfeited(GameType::Standard);
  // Adds a loss and ends the current streak of 1, but leaves the completed count and the average
  // score alone. The longest streak keeps the 1 from the match won before.
  stats.UpdateGameLostStatistics();  // what the driver's forfeit records
  EXPECT_EQ(stats.GetTotalLossesByGameType(GameType::Standard), 1);
  EXPECT_EQ(stats.GetCurrentWinStreakByGameType(GameType::Standard), 0);
  EXPECT_EQ(stats.GetLongestWinStreakByGameType(GameType::Standard), 1);
  EXPECT_EQ(stats.numStandardGamesCompleted, 1) << "only the completed match";
  EXPECT_EQ(stats.GetAverageScoreByGameType(GameType::Standard)->GetCount(), 1);
}

TEST_F(DiceStatisticsTest, ADebugEndCountsTheResultButNotTheScore) {
  // Sets up a finished, won Standard match like FinishedMatch, but also reports a debug end.
  class DebugEnd final : public Rollmere::Port_Roll_Mere_Game_Logic {
   public:
    DebugEnd() {
      state.OnNewGameStarted(GameType::Standard, false, false);
      SetCurrent(this);
    }
    ~DebugEnd() override { SetCurrent(nullptr); }
    Rollmere::State_Roll_Mere_Game* activeGameState() override { return &state; }
    bool IsGameInProgress() override { return false; }
    bool IsPlayerWinner() override { return true; }
    // This answer is what keeps the score out of the average. The win and the completed match are
    // still counted.
    bool IsDebugWinOrLoseAndUpdate() override { return true; }
    void AttemptToShowAd(bool, std::function<void()>, std::function<void()>) override {}
    void OnNewDealAdShown() override {}
    void OnNewDealAdFailed() override {}
    void SetLeaguesDealNextGameClicked(bool) override {}
    Rollmere::State_Roll_Mere_Game state;
  } match;
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  stats.UpdateGameCompleteStatistics();
  EXPECT_EQ(stats.GetTotalWinsByGameType(GameType::Standard), 1);
  EXPECT_EQ(stats.numStandardGamesCompleted, 1);
  // Zero scores were added although one match is counted as completed, so the completed count must
  // not be used as the divisor of the average.
  EXPECT_EQ(stats.GetAverageScoreByGameType(GameType::Standard)->GetCount(), 0);
}

TEST_F(DiceStatisticsTest, DealsAndTheTutorialResetCountPerType) {
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  // Each call raises the overall count and the count of its own type: one Standard and two Plus
  // deals make 3 in all.
  stats.UpdateGameStartStatistics(GameType::Standard);
  stats.UpdateGameStartStatistics(GameType::Plus);
  stats.UpdateGameStartStatistics(GameType::Plus);
  EXPECT_EQ(stats.numGamesEverDealt, 3);
  EXPECT_EQ(stats.numStandardGamesEverDealt, 1);
  EXPECT_EQ(stats.numPlusGamesEverDealt, 2);
  EXPECT_EQ(stats.GetGamesDealtByGameType(GameType::Plus), 2);
  // Resets the dealt count of the given type only, so the one Standard deal is still there.
  stats.CleanGameStartStatistics(GameType::Plus);
  EXPECT_EQ(stats.numPlusGamesEverDealt, 0);
  EXPECT_EQ(stats.numStandardGamesEverDealt, 1);
  // Keys of per-type statistics are the type's name, an underscore and the statistic's name.
  // Changing this form would leave values stored under the old keys unread.
  EXPECT_EQ(Statistics_Roll_Mere::GetGameTypeStatKey(GameType::Plus, "wins"), "Plus_wins");
}

TEST_F(DiceStatisticsTest, WinsShowTheirShareOfFinishedGames) {
  // No finished games gives 0%, so the zero denominator has to be handled before dividing.
  EXPECT_EQ(Statistics_Roll_Mere::FormatStatValueStringWithPercent(0, 0), "0 (0%)");
  EXPECT_EQ(Statistics_Roll_Mere::FormatStatValueStringWithPercent(1234, 2468), "1,234 (50%)");
  eng::LogCapture log;
  // A value above its denominator is logged as an error but still shown with its true share, 3 / 2
  // = 150%; it is not cut down to 100%.
  EXPECT_EQ(Statistics_Roll_Mere::FormatStatValueStringWithPercent(3, 2), "3 (150%)");
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Percent formatted stat value greater than denominator"));
}

TEST_F(DiceStatisticsTest, SettingsStartWithTheirFirstRunValuesAndComeBackFromTheSaveFile) {
  Settings_Roll_Mere_User& settings = Settings_Roll_Mere_User::instance();
  // Holds no keys, so each setting falls back to its first-run value.
  KVX::KVXDictionaryStorage empty;
  settings.LoadMyData(&empty);
  EXPECT_TRUE(settings.areSoundsEnabled);
  EXPECT_TRUE(settings.areAutoHintsEnabled);
  EXPECT_TRUE(settings.isVibrationEnabled);
  EXPECT_TRUE(settings.isScorePreviewPlusEnabled);
  // The two preview settings differ on first run: the plain one is off while the Plus one is on.
  EXPECT_FALSE(settings.isScorePreviewEnabled);
  EXPECT_TRUE(settings.isShowOpponentReactionsEnabled);
  EXPECT_TRUE(settings.isShowPlayerReactionsEnabled);
  EXPECT_EQ(settings.screenOrientationLock, Rollmere::ScreenOrientationLock::Auto);
  EXPECT_EQ(settings.handednessPreference, Rollmere::KVXHandedness::Right);
  EXPECT_FALSE(settings.isPreferencesHeaderCollapsed);

  // Each of these is changed away from its first-run value, so a setting that was not saved or not
  // loaded would come back as the default and fail below.
  settings.areSoundsEnabled = false;
  settings.areAutoHintsEnabled = false;
  settings.handednessPreference = Rollmere::KVXHandedness::Left;
  settings.isInformationHeaderCollapsed = true;
  app_->SaveApplicationState(true, false, false);
  // A new object, so what it holds after the load cannot have been left over from the singleton.
  Settings_Roll_Mere_User loaded;
  loaded.LoadMyData(
      KVX::KVXStorageManager::instance()->GetAndReloadStorageReader(folder_.Path().string()));
  EXPECT_FALSE(loaded.areSoundsEnabled);
  EXPECT_FALSE(loaded.areAutoHintsEnabled);
  EXPECT_EQ(loaded.handednessPreference, Rollmere::KVXHandedness::Left);
  EXPECT_TRUE(loaded.isInformationHeaderCollapsed);
  // Left untouched above, so it shows that saving the changed settings does not disturb the
  // others.
  EXPECT_TRUE(loaded.isVibrationEnabled);
}

// The settings and statistics menus as the list view shows them.
class DiceMenusTest : public DiceStatisticsTest {
 protected:
  void SetUp() override {
    DiceStatisticsTest::SetUp();
    // The settings live in a singleton. Loading an empty storage puts them at their first-run
    // values, which the menu tests take as their starting point.
    KVX::KVXDictionaryStorage empty;
    Settings_Roll_Mere_User::instance().LoadMyData(&empty);
  }
  // A phone whose vibrator records each one-shot effect's length.
  void InstallVibrator() {
    // Fakes the chain of Java objects that leads to the vibrator: the player class's
    // `currentActivity`, then the activity's `getSystemService`, then the vibrator service itself.
    // The chain is in place before the vibration manager is created.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::AndroidJavaObject vibrator = eng::AndroidJavaObject::Fake("android.os.Vibrator");
    vibrator.OnCall("hasVibrator", [](const eng::JavaArgs&) { return eng::JavaValue(true); });
    // Adds one for each call, whatever effect it is given, so the tests check how often the phone
    // vibrates.
    vibrator.OnCall("vibrate", [this](const eng::JavaArgs&) {
      ++vibrations_;
      return eng::JavaValue();
    });
    eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    // Returns the vibrator for any requested service name, as the arguments are ignored.
    activity.OnCall("getSystemService",
                    [vibrator](const eng::JavaArgs&) { return eng::JavaValue(vibrator); });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", eng::JavaValue(activity)));
    // Android has had VibrationEffect since API level 26, so level 30 calls for the one-shot
    // effect class faked next.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", 30));
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.VibrationEffect")
            .OnStaticCall("createOneShot", [](const eng::JavaArgs&) {
              return eng::JavaValue(eng::AndroidJavaObject::Fake("android.os.VibrationEffect"));
            }));
    auto* manager = eng::SceneObject::Create("Vibration")->AddComponent<KVX::KVXVibrationManager>();
    // What the app installs at start-up.
    manager->getVibrationEnabled = [] {
      return Settings_Roll_Mere_User::instance().isVibrationEnabled;
    };
    manager->getiOSVibrationStyle = [] { return KVX::iOSVibrationStyle::Medium; };
    manager->getiOSVibrationIntensity = [] { return KVX::iOSVibrationIntensity::_40; };
    manager->getAndroidVibrationDuration = [] { return KVX::AndroidVibrationDuration::_25; };
    manager->getAndroidVibrationAmplitude = [] { return KVX::AndroidVibrationAmplitude::_64; };
  }
  // Reduces the rows to their IDs in display order, so two menus can be compared as plain lists.
  static std::vector<std::string> Ids(const ZVM::Shell::ListViewEntries& entries) {
    std::vector<std::string> ids;
    for (const auto& e : entries) ids.push_back(e->ID);
    return ids;
  }
  // Finds a row by ID and returns it as its concrete type T. The reference points into `entries`,
  // so the list has to outlive it. An ID that is not in the list is recorded as a test failure.
  template <class T>
  static T& Entry(const ZVM::Shell::ListViewEntries& entries, const std::string& id) {
    for (const auto& e : entries) {
      if (e->ID == id) {
        auto* typed = dynamic_cast<T*>(e.get());
        if (typed == nullptr) ADD_FAILURE() << id << " is a " << e->viewType();
        return *typed;
      }
    }
    ADD_FAILURE() << "no entry " << id;
    // The function has to return a reference even when no row was found. This shared default
    // object lets the test run on to its end after the recorded failure, and it is why T must be
    // default-constructible.
    static T none;
    return none;
  }
  // Saves the live settings and loads the file into a new object, so a caller sees what a
  // restarted app would read.
  std::unique_ptr<Settings_Roll_Mere_User> SettingsFromSaveFile() {
    app_->SaveApplicationState(true, false, false);
    auto loaded = std::make_unique<Settings_Roll_Mere_User>();
    loaded->LoadMyData(
        KVX::KVXStorageManager::instance()->GetAndReloadStorageReader(folder_.Path().string()));
    return loaded;
  }
  // Counts calls to the fake vibrator; it stays 0 unless InstallVibrator has been called.
  int vibrations_ = 0;
};

TEST_F(DiceMenusTest, TheSettingsMenuListsItsRowsInOrderWithTheVibrationRowOnlyOnAVibratingDevice) {
  using namespace ZVM::Shell;
  const std::string link(Link_ZVM_List_View_Entry_Model::VIEW_TYPE);
  const std::string toggle(Toggle_ZVM_List_View_Entry_Model::VIEW_TYPE);
  const std::string header(Header_ZVM_List_View_Entry_Model::VIEW_TYPE);
  // The run without a vibrator has to come first, because InstallVibrator changes the platform and
  // registers fakes that stay in place.
  for (bool vibrating : {false, true}) {
    if (vibrating) InstallVibrator();
    std::vector<std::pair<std::string, std::string>> expected = {{"Statistics", link},
                                                                 {"Sounds", toggle},
                                                                 {"Avatar", link},
                                                                 {"Header_Preferences", header},
                                                                 {"AutoHints", toggle},
                                                                 {"Warnings", toggle},
                                                                 {"Header_VisualStyle", header},
                                                                 {"ShowOpponentReactions", toggle},
                                                                 {"ShowPlayerReactions", toggle},
                                                                 {"Header_Information", header},
                                                                 {"HowToPlay", link},
                                                                 {"LikeUsOnFacebook", link},
                                                                 {"Legal", link}};
    // Puts the row at index 1, between Statistics and Sounds.
    if (vibrating) expected.insert(expected.begin() + 1, {"Vibrations", toggle});
    const ListViewEntries entries = Settings_Roll_Mere_User::GetSettingsMenuEntries();
    std::vector<std::pair<std::string, std::string>> shown;
    // Pairs each ID with its view type, so a row of the wrong kind fails just as a missing or
    // misplaced one does.
    for (const auto& e : entries) shown.emplace_back(e->ID, std::string(e->viewType()));
    EXPECT_EQ(shown, expected) << (vibrating ? "with" : "without") << " vibration";
  }
}

TEST_F(DiceMenusTest, SettingsTogglesChangeTheirSettingAndReachTheSaveFileWithTheNextSave) {
  using ZVM::Shell::Toggle_ZVM_List_View_Entry_Model;
  // The field is a pointer to member, so the same loop can check one setting on the singleton and
  // on the object loaded from the file.
  struct Case {
    const char* id;
    bool Settings_Roll_Mere_User::*field;
  };
  const Case cases[] = {
      {"Sounds", &Settings_Roll_Mere_User::areSoundsEnabled},
      {"AutoHints", &Settings_Roll_Mere_User::areAutoHintsEnabled},
      {"ShowOpponentReactions", &Settings_Roll_Mere_User::isShowOpponentReactionsEnabled},
      {"ShowPlayerReactions", &Settings_Roll_Mere_User::isShowPlayerReactionsEnabled}};
  Settings_Roll_Mere_User& settings = Settings_Roll_Mere_User::instance();
  // Set to the opposite of what opening the menu puts in place, so the checks after the save can
  // show that the menu changed them. They must be set before GetSettingsMenuEntries is called.
  settings.handednessPreference = Rollmere::KVXHandedness::Left;
  settings.isScorePreviewEnabled = false;
  settings.isScorePreviewPlusEnabled = false;
  const auto entries = Settings_Roll_Mere_User::GetSettingsMenuEntries();
  for (const Case& c : cases) {
    auto& row = Entry<Toggle_ZVM_List_View_Entry_Model>(entries, c.id);
    EXPECT_TRUE(row.CheckBoxValue()) << c.id << " is on at first run";
    // Tap returns true when the row took the change. SetCheckBoxValue returns false when the
    // setting already has the requested value.
    EXPECT_TRUE(row.Tap()) << c.id;
    EXPECT_FALSE(settings.*(c.field)) << c.id;
    EXPECT_FALSE(row.CheckBoxValue()) << c.id << " shows the setting, not a copy";
    EXPECT_FALSE(row.SetCheckBoxValue(false)) << c.id << " is already off";
  }
  const auto loaded = SettingsFromSaveFile();
  for (const Case& c : cases) EXPECT_FALSE((*loaded).*(c.field)) << c.id;
  // Opening the menu forced these, whatever was set before.
  EXPECT_EQ(loaded->handednessPreference, Rollmere::KVXHandedness::Right);
  EXPECT_TRUE(loaded->isScorePreviewEnabled);
  EXPECT_TRUE(loaded->isScorePreviewPlusEnabled);

  // Uses a row made before the save, which still works on the live setting: a second tap turns the
  // sounds on again.
  Entry<Toggle_ZVM_List_View_Entry_Model>(entries, "Sounds").Tap();
  EXPECT_TRUE(SettingsFromSaveFile()->areSoundsEnabled);
}

// Header rows are rebuilt each time the menu opens, so a collapsed state survives only if toggling
// writes it to the settings.
TEST_F(DiceMenusTest, SettingsHeadersWriteBackTheirStateAndThePreferenceSectionsShareOne) {
  using ZVM::Shell::Header_ZVM_List_View_Entry_Model;
  struct Case {
    const char* tapped;
    std::vector<std::string> collapsedNextTime;
  };
  // Preferences and VisualStyle store their state in one place, so tapping either collapses both.
  // Information has a state of its own.
  const Case cases[] = {{"Header_VisualStyle", {"Header_Preferences", "Header_VisualStyle"}},
                        {"Header_Preferences", {"Header_Preferences", "Header_VisualStyle"}},
                        {"Header_Information", {"Header_Information"}}};
  for (const Case& c : cases) {
    KVX::KVXDictionaryStorage empty;
    // Expands all sections again, so each case sees only the effect of its own tap.
    Settings_Roll_Mere_User::instance().LoadMyData(&empty);
    {
      // The inner scope destroys these rows before the menu is built again, so the state read next
      // can only have come from the settings.
      auto entries = Settings_Roll_Mere_User::GetSettingsMenuEntries();
      Entry<Header_ZVM_List_View_Entry_Model>(entries, c.tapped).ToggleCollapsed();
    }
    std::vector<std::string> collapsed;
    for (const auto& e : Settings_Roll_Mere_User::GetSettingsMenuEntries()) {
      auto* h = dynamic_cast<Header_ZVM_List_View_Entry_Model*>(e.get());
      if (h != nullptr && h->isCollapsed) collapsed.push_back(h->ID);
    }
    EXPECT_EQ(collapsed, c.collapsedNextTime) << c.tapped;
  }
  // The last case tapped Information, so that state is still set when the settings are saved here.
  EXPECT_TRUE(SettingsFromSaveFile()->isInformationHeaderCollapsed);
}

TEST_F(DiceMenusTest, TheWarningsRowShowsAndSetsTheNegationOfTheDriversFlag) {
  using ZVM::Shell::Toggle_ZVM_List_View_Entry_Model;
  // The flag belongs to the match driver, so the driver has to exist for the row to have something
  // to read and set.
  auto* driver = eng::SceneObject::Create("Match")->AddComponent<Rollmere::Logic_Roll_Mere_Game>();
  const auto entries = Settings_Roll_Mere_User::GetSettingsMenuEntries();
  auto& row = Entry<Toggle_ZVM_List_View_Entry_Model>(entries, "Warnings");
  // The row is on while neverShowAreYouSureWarnings is false. The first tap turns the row off and
  // the flag to true, and the second puts both back.
  EXPECT_TRUE(row.CheckBoxValue());
  row.Tap();
  EXPECT_TRUE(driver->neverShowAreYouSureWarnings);
  EXPECT_FALSE(row.CheckBoxValue());
  row.Tap();
  EXPECT_FALSE(driver->neverShowAreYouSureWarnings);
}

TEST_F(DiceMenusTest, TurningVibrationOnVibratesOnceAndTurningItOffDoesNot) {
  using ZVM::Shell::Toggle_ZVM_List_View_Entry_Model;
  InstallVibrator();
  const auto entries = Settings_Roll_Mere_User::GetSettingsMenuEntries();
  auto& row = Entry<Toggle_ZVM_List_View_Entry_Model>(entries, "Vibrations");
  // Vibration is on at first run, so the first tap turns it off and the second turns it on again.
  // Only the second may reach the vibrator, which leaves the count at 1.
  row.Tap();  // off
  EXPECT_FALSE(Settings_Roll_Mere_User::instance().isVibrationEnabled);
  EXPECT_EQ(vibrations_, 0);
  row.Tap();  // on
  EXPECT_TRUE(Settings_Roll_Mere_User::instance().isVibrationEnabled);
  EXPECT_EQ(vibrations_, 1);
}

TEST_F(DiceMenusTest, SettingsLinksOpenTheirTargetsAndLinksWithoutATargetTakeNoTaps) {
  using ZVM::Shell::Link_ZVM_List_View_Entry_Model;
  // In the order in which their targets are expected to open further down.
  const char* ids[] = {"Statistics", "Avatar", "HowToPlay", "Legal"};
  {
    // No targets are installed yet, so these four rows show no arrow. The Facebook row opens a web
    // address and needs nothing installed.
    const auto entries = Settings_Roll_Mere_User::GetSettingsMenuEntries();
    for (const char* id : ids)
      EXPECT_FALSE(Entry<Link_ZVM_List_View_Entry_Model>(entries, id).ShowsArrow()) << id;
    auto& facebook = Entry<Link_ZVM_List_View_Entry_Model>(entries, "LikeUsOnFacebook");
    EXPECT_TRUE(facebook.ShowsArrow());
    facebook.Select();
    EXPECT_EQ(eng::Application::openedURLs(),
              std::vector<std::string>{KVX::KVXAppManager::makerFacebookUrl()});
  }
  std::vector<std::string> opened;
  auto& links = Settings_Roll_Mere_User::menuLinks();
  links.showAvatarSelector = [&] { opened.push_back("avatar"); };
  links.showHowToPlay = [&] { opened.push_back("how to play"); };
  // The statistics menu and the legal settings are the standard UI manager's.
  auto* ui = eng::SceneObject::Create("UI")->AddComponent<ZVM::Shell::Manager_ZVM_Standard_UI>();
  // Records the name of each call that reaches the UI manager, so its entries land in the same
  // list as the two callbacks and the overall order can be compared.
  ui->SetShellRecorder([&](const std::string& line) { opened.push_back(line); });
  // Built again now that the targets exist, since the earlier rows were made without them.
  const auto entries = Settings_Roll_Mere_User::GetSettingsMenuEntries();
  for (const char* id : ids) Entry<Link_ZVM_List_View_Entry_Model>(entries, id).Select();
  EXPECT_EQ(opened, (std::vector<std::string>{"ShowStatisticsMenu", "avatar", "how to play",
                                              "ShowLegalSettings"}));
  // A UI manager gone by the tap opens nothing.
  eng::DestroyImmediate(ui);
  // Emptied so that the next check sees only what the tap after the manager's destruction does.
  opened.clear();
  // This row was made while the manager was alive, so it has to look for the manager when tapped
  // and not keep a pointer from when it was built.
  Entry<Link_ZVM_List_View_Entry_Model>(entries, "Statistics").Select();
  EXPECT_TRUE(opened.empty());

  // The dice UI manager's statistics menu holds the dice statistics, levelling rows last.
  auto* dice = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
  // The temporary list lives until the end of this whole statement, so the row is still valid
  // while Select runs.
  Entry<Link_ZVM_List_View_Entry_Model>(Settings_Roll_Mere_User::GetSettingsMenuEntries(),
                                        "Statistics")
      .Select();
  ASSERT_TRUE(dice->statisticsMenu);
  std::vector<std::string> shown;
  dice->statisticsMenu->ForEachEntryModel(
      [&](ZVM::Shell::Base_ZVM_List_View_Entry_Model* model) { shown.push_back(model->ID); });
  ASSERT_FALSE(shown.empty());
  // The levelling rows close the menu, so its last row is the experience still needed for the next
  // level.
  EXPECT_EQ(shown.back(), "XP_TO_NEXT_LEVEL");
  // The dice UI manager offers the same settings rows in the same order as the settings class.
  EXPECT_EQ(Ids(dice->GetSettingsMenuEntries()),
            Ids(Settings_Roll_Mere_User::GetSettingsMenuEntries()));
}

// Opening another menu from a row closes the settings menu, rows and all.
TEST_F(DiceMenusTest, ALinkMayCloseTheMenuThatHoldsIt) {
  using ZVM::Shell::Link_ZVM_List_View_Entry_Model;
  // Held through a pointer so that the callback can destroy the whole list while one of its rows
  // is still being selected.
  auto menu = std::make_unique<ZVM::Shell::ListViewEntries>();
  int opened = 0;
  Settings_Roll_Mere_User::menuLinks().showHowToPlay = [&] {
    // Destroys the row whose Select is on the call stack, along with any callback stored in it.
    // Select therefore must not use the row or its own callback after this returns.
    menu.reset();
    ++opened;
  };
  *menu = Settings_Roll_Mere_User::GetSettingsMenuEntries();
  Entry<Link_ZVM_List_View_Entry_Model>(*menu, "HowToPlay").Select();
  EXPECT_EQ(menu, nullptr);
  // The callback ran to its end after the menu was gone, and ran just once.
  EXPECT_EQ(opened, 1);
}

TEST_F(DiceMenusTest, TheStatisticsMenuListsEveryStatInOrderAndAFreshInstallShowsZeros) {
  using namespace ZVM::Shell;
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  const auto entries = stats.GetListViewEntriesForStatisticsMenu();
  std::vector<std::string> expected = {"LeaguesHighestRating"};
  // Nine rows for each game type, Standard first. With the league row in front and the four
  // levelling rows behind, that makes 1 + 18 + 4 = 23.
  for (const char* type : {"Standard", "Plus"}) {
    for (const char* id : {"Header", "Wins", "Lost", "GameHighScore", "GameAverageScore",
                           "CurrentWinStreak", "LongestWinStreak", "UpperBonus", "Quintzo"}) {
      expected.push_back(std::string(id) + "_" + type);
    }
  }
  for (const char* id : {"LEVELING", "LEVEL", "TOTAL_XP", "XP_TO_NEXT_LEVEL"})
    expected.push_back(id);
  EXPECT_EQ(Ids(entries), expected);

  const rt::Culture& culture = *KVX::Localization::KVXLocalization::currentCulture();
  for (const auto& e : entries) {
    auto* stat = dynamic_cast<Stat_ZVM_List_View_Entry_Model*>(e.get());
    // A row that is not a statistic has to be a section header, so no other kind of row can slip
    // into this menu.
    if (stat == nullptr) {
      EXPECT_EQ(e->viewType(), Header_ZVM_List_View_Entry_Model::VIEW_TYPE) << e->ID;
      continue;
    }
    // Without a leagues manager there is no tier title, so the rating row begins with the space
    // that would follow it. The win rows add a percentage, which is 0% with no finished games.
    const std::string want = e->ID == "LeaguesHighestRating" ? " (0)"
                             : e->ID.starts_with("Wins_")    ? "0 (0%)"
                                                             : "0";
    EXPECT_EQ(stat->StatText(culture), want) << e->ID;
  }
}

TEST_F(DiceMenusTest, StatisticsRowsShowTheValuesOfTheMomentTheyAreShown) {
  using ZVM::Shell::Stat_ZVM_List_View_Entry_Model;
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  // Built before any of the values below exist, so the rows have to fetch their values when the
  // text is asked for.
  const auto entries = stats.GetListViewEntriesForStatisticsMenu();
  // Two wins, then a loss, then a win, all Plus; the Standard rows stay at 0.
  for (bool win : {true, true, false, true}) {
    FinishedMatch match(GameType::Plus);
    dice_test_support::SetScore(*match.state.humanGameModel(),
                                Rollmere::Slot_Roll_Mere_ScoreType::Chance, win ? 25 : 12);
    match.playerWins = win;
    stats.UpdateGameCompleteStatistics();
  }
  // A count above 999 also shows that the row groups its thousands, as "1,234".
  for (int i = 0; i < 1234; ++i) stats.UpdateUpperBonusStatistics();  // no driver: a Standard game
  auto* progression = eng::SceneObject::Create("Progression")
                          ->AddComponent<ZVM::Progression::Manager_ZVM_Progression>();
  progression->levelData = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
  progression->levelData->ClearLevelData(4);
  // Level 12 lies beyond the last level added, and the levels past it go on costing the last
  // amount, 2,000. With 79 points already earned, 2,000 - 79 = 1,921 are left to the next level.
  progression->levelData->AddNewLevel(1, 1000);
  progression->levelData->AddNewLevel(2, 1500);
  progression->levelData->AddNewLevel(3, 2000);
  progression->SetPlayerLevel(12);
  progression->SetExpForCurrentPlayerLevel(79);
  auto* leagues =
      eng::SceneObject::Create("Leagues")->AddComponent<Rollmere::Manager_Roll_Mere_Leagues>();
  // The best rating of 2,500 passes the first tier's 1,000 points but not the second's 3,000,
  // which selects the KVX_FEBRUARY title.
  leagues->humanPlayerHighestRatingEarned = 2500;
  // The highest tier earned is the first whose top lies above the best rating.
  leagues->leaguesConfiguration = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
  for (auto [key, points] : {std::pair{"KVX_JANUARY", 1000}, std::pair{"KVX_FEBRUARY", 3000},
                             std::pair{"KVX_MARCH", 6000}}) {
    ZVM::Leagues::Definition_ZVM_Leagues_Tier tier;
    tier.tierTitle = KVX::Localization::LocString(KVX::Localization::LocKeyFromName(key));
    tier._pointsToCompleteTier = points;
    leagues->leaguesConfiguration->tierDefinitions.push_back(tier);
  }

  const int32_t winScore = stats.GetHighScoreByGameType(GameType::Plus);
  const int32_t average = stats.GetAverageScoreByGameType(GameType::Plus)->intValue();
  // If the two were equal, the high score and average rows could be swapped without the table
  // noticing.
  ASSERT_GT(winScore, average);
  // Three wins out of four finished Plus games give 75%. The Standard rows are checked too, as
  // they must not pick up any of the Plus results.
  const std::pair<const char*, std::string> table[] = {
      {"LeaguesHighestRating",
       KVX::Localization::LocStringExtentions::Get(
           KVX::Localization::LocString(KVX::Localization::LocKeyFromName("KVX_FEBRUARY"))) +
           " (2,500)"},
      {"Wins_Plus", "3 (75%)"},
      {"Lost_Plus", "1"},
      {"GameHighScore_Plus", std::to_string(winScore)},
      {"GameAverageScore_Plus", std::to_string(average)},
      {"CurrentWinStreak_Plus", "1"},
      {"LongestWinStreak_Plus", "2"},
      {"UpperBonus_Standard", "1,234"},
      {"UpperBonus_Plus", "0"},
      {"Wins_Standard", "0 (0%)"},
      {"LEVEL", "12"},
      {"TOTAL_XP", "22,579"},  // 1,000 + 1,500 + ten levels of 2,000 + 79
      {"XP_TO_NEXT_LEVEL", "1,921"},
  };
  const rt::Culture& culture = *KVX::Localization::KVXLocalization::currentCulture();
  for (const auto& [id, shown] : table) {
    EXPECT_EQ(Entry<Stat_ZVM_List_View_Entry_Model>(entries, id).StatText(culture), shown) << id;
  }
}

TEST_F(DiceMenusTest, StatisticsHeadersWriteBackTheirCollapsedStateToTheSaveFile) {
  using ZVM::Shell::Header_ZVM_List_View_Entry_Model;
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  {
    const auto entries = stats.GetListViewEntriesForStatisticsMenu();
    // Toggles one of the two game-type headers; the check that follows looks at the other one.
    Entry<Header_ZVM_List_View_Entry_Model>(entries, "Header_Plus").ToggleCollapsed();
    Entry<Header_ZVM_List_View_Entry_Model>(entries, "LEVELING").ToggleCollapsed();
  }
  // The first set of rows is gone by now, so the collapsed state can only come from the statistics
  // object.
  const auto entries = stats.GetListViewEntriesForStatisticsMenu();
  EXPECT_TRUE(Entry<Header_ZVM_List_View_Entry_Model>(entries, "Header_Standard").isCollapsed)
      << "both game-type sections share one state";
  app_->SaveApplicationState(true, false, false);
  auto loaded = ReadBack();
  // The single flag behind both game-type headers.
  EXPECT_TRUE(loaded->isDrawGameModeHeaderCollapsed);
  EXPECT_TRUE(loaded->isLevelsHeaderCollapsed);
  // The leagues state was never toggled, so it must come back expanded.
  EXPECT_FALSE(loaded->isLeaguesHeaderCollapsed);
}

}  // namespace
