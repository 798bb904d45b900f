// The dice app's statistics and user settings, saved through the app manager into the save
// file of a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Rollmere::GameType;
using Rollmere::Settings_Roll_Mere_User;
using Rollmere::Statistics_Roll_Mere;

constexpr const char* kSalt = "Qm7#rT2vX9p";

// The app manager of these tests saves the statistics and the settings.
class DiceTestAppManager : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Dice"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  void SaveMyData(KVX::KVXIStorageWriter* writer) override {
    KVXAppManager::SaveMyData(writer);
    Statistics_Roll_Mere::instance().SaveMyData(writer);
    Settings_Roll_Mere_User::instance().SaveMyData(writer);
  }
};

// A finished match whose winner the test decides.
class FinishedMatch final : public Rollmere::Port_Roll_Mere_Game_Logic {
 public:
  explicit FinishedMatch(GameType type) {
    state.SetGameType(type);
    state.OnNewGameStarted(type, false, false);
    SetCurrent(this);
  }
  ~FinishedMatch() override { SetCurrent(nullptr); }
  Rollmere::State_Roll_Mere_Game* activeGameState() override { return &state; }
  bool IsGameInProgress() override { return false; }
  bool IsPlayerWinner() override { return playerWins; }
  void AttemptToShowAd(bool, std::function<void()>, std::function<void()>) override {}
  void OnNewDealAdShown() override {}
  void OnNewDealAdFailed() override {}
  void SetLeaguesDealNextGameClicked(bool) override {}

  Rollmere::State_Roll_Mere_Game state;
  bool playerWins = false;
};

class DiceStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::SceneObject* root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app_ = root->AddComponent<DiceTestAppManager>();
    driver_.Tick(2);  // system checks, then the first update with its load
    ASSERT_TRUE(app_->FirstUpdatePerformed());
  }
  bool SaveFileExists() const {
    return std::filesystem::exists(folder_.Path() / "KVXPlayerPrefsA.txt") ||
           std::filesystem::exists(folder_.Path() / "KVXPlayerPrefsB.txt");
  }
  // A fresh statistics object read back from the save file.
  std::unique_ptr<Statistics_Roll_Mere> ReadBack() {
    auto* storage = KVX::KVXStorageManager::instance().Get();
    auto stats = Statistics_Roll_Mere::CreateStatistics();
    stats->LoadMyData(storage->GetAndReloadStorageReader(folder_.Path().string()));
    return stats;
  }
  static std::string Link(const std::string& level, const std::string& hash) {
    return "rollmere://open?sert=" + level + "&serth=" + hash;
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  DiceTestAppManager* app_ = nullptr;
};

TEST_F(DiceStatisticsTest, StoredDealtCountsAreClampedToTheTotalAndNeverBelowZero) {
  struct Case {
    int32_t total, standard, plus, expectedStandard;
  };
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

TEST_F(DiceStatisticsTest, RestoreLinksSetThePlusProgressOnlyWithTheRightHash) {
  struct Case {
    const char* level;
    bool rightHash;
    bool saltSet;
    int32_t expectedCompleted;
    const char* expectedError;
  };
  const Case cases[] = {
      {"7", true, true, 7, nullptr},
      {"0", true, true, 0, "Progression restore level is out of range. Restore level = 0."},
      {"seven", true, true, 0, "Progression restore level is out of range. Restore level = seven."},
      {"7", false, true, 0, "Progression restore hash code does not match. Restore level = 7, restore hash = "},
      // Without a configured salt no hash is right, not even one made with the shipped salt.
      {"7", true, false, 0, "Progression restore hash code does not match. Restore level = 7, restore hash = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.rightHash ? " right" : " wrong") + (c.saltSet ? "" : " unset"));
    std::filesystem::remove(folder_.Path() / "KVXPlayerPrefsA.txt");
    std::filesystem::remove(folder_.Path() / "KVXPlayerPrefsB.txt");
    Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
    stats.numPlusGamesCompleted = 0;
    stats.hasBeenLoaded = true;
    Statistics_Roll_Mere::SetRestoreMd5Salt(c.saltSet ? std::optional<std::string>(kSalt) : std::nullopt);
    const std::string hash =
        c.rightHash ? KVX::KVXUtil::CalcMD5(std::string(c.level) + kSalt) : KVX::KVXUtil::CalcMD5("7x");
    eng::LogCapture log;
    stats.AttemptRestoreFromUrl(Link(c.level, hash));
    EXPECT_EQ(stats.numPlusGamesCompleted, c.expectedCompleted);
    if (c.expectedError != nullptr) {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.expectedError)) << c.expectedError;
      EXPECT_FALSE(SaveFileExists());
    } else {
      EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
      ASSERT_TRUE(SaveFileExists()) << "a restore saves at once";
      EXPECT_EQ(ReadBack()->numPlusGamesCompleted, 7);
    }
  }
}

TEST_F(DiceStatisticsTest, ALinkWithoutBothParametersDoesNothing) {
  Statistics_Roll_Mere::SetRestoreMd5Salt(std::string(kSalt));
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  stats.hasBeenLoaded = true;
  eng::LogCapture log;
  stats.AttemptRestoreFromUrl("rollmere://open?sert=7");
  stats.AttemptRestoreFromUrl("rollmere://open?sert=&serth=" + KVX::KVXUtil::CalcMD5(std::string("") + kSalt));
  EXPECT_EQ(stats.numPlusGamesCompleted, 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST_F(DiceStatisticsTest, ALinkBeforeTheFirstLoadIsAppliedRightAfterIt) {
  Statistics_Roll_Mere::SetRestoreMd5Salt(std::string(kSalt));
  auto stats = Statistics_Roll_Mere::CreateStatistics();
  stats->AttemptRestoreFromUrl(Link("12", KVX::KVXUtil::CalcMD5(std::string("12") + kSalt)));
  EXPECT_EQ(stats->numPlusGamesCompleted, 0) << "waits for the load";
  EXPECT_EQ(stats->wheelProgressRestoreCode, "12");
  KVX::KVXDictionaryStorage storage;
  storage.SetInt("Statistics_PlusGamesCompleted", 3);
  stats->LoadMyData(&storage);
  EXPECT_EQ(stats->numPlusGamesCompleted, 12);
  EXPECT_TRUE(stats->wheelProgressRestoreCode.empty());
  EXPECT_TRUE(stats->wheelProgressRestoreHash.empty());
}

TEST_F(DiceStatisticsTest, CompletedMatchesCountWinsStreaksScoresAndPlusProgress) {
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  const bool results[] = {true, true, false, true};
  int32_t total = 0;
  for (bool win : results) {
    FinishedMatch match(GameType::Plus);
    dice_test_support::SetScore(*match.state.humanGameModel(), Rollmere::Slot_Roll_Mere_ScoreType::Chance,
                                win ? 25 : 12);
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

  app_->SaveApplicationState(true, false, false);
  auto loaded = ReadBack();
  EXPECT_EQ(loaded->GetCurrentWinStreakByGameType(GameType::Plus), 1);
  EXPECT_EQ(loaded->GetLongestWinStreakByGameType(GameType::Plus), 2);
  EXPECT_EQ(loaded->numPlusGamesCompleted, 4);
  EXPECT_EQ(loaded->GetAverageScoreByGameType(GameType::Plus)->GetCount(), 4);
}

TEST_F(DiceStatisticsTest, AForfeitKeepsItsLossAndCompletesNothing) {
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  {
    FinishedMatch won(GameType::Standard);
    won.playerWins = true;
    stats.UpdateGameCompleteStatistics();
  }
  FinishedMatch forfeited(GameType::Standard);
  stats.UpdateGameLostStatistics();  // what the driver's forfeit records
  EXPECT_EQ(stats.GetTotalLossesByGameType(GameType::Standard), 1);
  EXPECT_EQ(stats.GetCurrentWinStreakByGameType(GameType::Standard), 0);
  EXPECT_EQ(stats.GetLongestWinStreakByGameType(GameType::Standard), 1);
  EXPECT_EQ(stats.numStandardGamesCompleted, 1) << "only the completed match";
  EXPECT_EQ(stats.GetAverageScoreByGameType(GameType::Standard)->GetCount(), 1);
}

TEST_F(DiceStatisticsTest, ADebugEndCountsTheResultButNotTheScore) {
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
  EXPECT_EQ(stats.GetAverageScoreByGameType(GameType::Standard)->GetCount(), 0);
}

TEST_F(DiceStatisticsTest, DealsAndTheTutorialResetCountPerType) {
  Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  stats.UpdateGameStartStatistics(GameType::Standard);
  stats.UpdateGameStartStatistics(GameType::Plus);
  stats.UpdateGameStartStatistics(GameType::Plus);
  EXPECT_EQ(stats.numGamesEverDealt, 3);
  EXPECT_EQ(stats.numStandardGamesEverDealt, 1);
  EXPECT_EQ(stats.numPlusGamesEverDealt, 2);
  EXPECT_EQ(stats.GetGamesDealtByGameType(GameType::Plus), 2);
  stats.CleanGameStartStatistics(GameType::Plus);
  EXPECT_EQ(stats.numPlusGamesEverDealt, 0);
  EXPECT_EQ(stats.numStandardGamesEverDealt, 1);
  EXPECT_EQ(Statistics_Roll_Mere::GetGameTypeStatKey(GameType::Plus, "wins"), "Plus_wins");
}

TEST_F(DiceStatisticsTest, WinsShowTheirShareOfFinishedGames) {
  EXPECT_EQ(Statistics_Roll_Mere::FormatStatValueStringWithPercent(0, 0), "0 (0%)");
  EXPECT_EQ(Statistics_Roll_Mere::FormatStatValueStringWithPercent(1234, 2468), "1,234 (50%)");
  eng::LogCapture log;
  EXPECT_EQ(Statistics_Roll_Mere::FormatStatValueStringWithPercent(3, 2), "3 (150%)");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Percent formatted stat value greater than denominator"));
}

TEST_F(DiceStatisticsTest, SettingsStartWithTheirFirstRunValuesAndComeBackFromTheSaveFile) {
  Settings_Roll_Mere_User& settings = Settings_Roll_Mere_User::instance();
  KVX::KVXDictionaryStorage empty;
  settings.LoadMyData(&empty);
  EXPECT_TRUE(settings.areSoundsEnabled);
  EXPECT_TRUE(settings.areAutoHintsEnabled);
  EXPECT_TRUE(settings.isVibrationEnabled);
  EXPECT_TRUE(settings.isScorePreviewPlusEnabled);
  EXPECT_FALSE(settings.isScorePreviewEnabled);
  EXPECT_TRUE(settings.isShowOpponentReactionsEnabled);
  EXPECT_TRUE(settings.isShowPlayerReactionsEnabled);
  EXPECT_EQ(settings.screenOrientationLock, Rollmere::ScreenOrientationLock::Auto);
  EXPECT_EQ(settings.handednessPreference, Rollmere::KVXHandedness::Right);
  EXPECT_FALSE(settings.isPreferencesHeaderCollapsed);

  settings.areSoundsEnabled = false;
  settings.areAutoHintsEnabled = false;
  settings.handednessPreference = Rollmere::KVXHandedness::Left;
  settings.isInformationHeaderCollapsed = true;
  app_->SaveApplicationState(true, false, false);
  Settings_Roll_Mere_User loaded;
  loaded.LoadMyData(KVX::KVXStorageManager::instance()->GetAndReloadStorageReader(folder_.Path().string()));
  EXPECT_FALSE(loaded.areSoundsEnabled);
  EXPECT_FALSE(loaded.areAutoHintsEnabled);
  EXPECT_EQ(loaded.handednessPreference, Rollmere::KVXHandedness::Left);
  EXPECT_TRUE(loaded.isInformationHeaderCollapsed);
  EXPECT_TRUE(loaded.isVibrationEnabled);
}

}  // namespace
