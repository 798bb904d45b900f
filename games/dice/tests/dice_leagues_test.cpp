// The dice league adapter driven by a match-driver stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_test_support.h"
#include "meta/leagues/tests/participant_names.h"
#include "meta/shell/ui/controller_zvm_avatar_selector.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Rollmere::Manager_Roll_Mere_Leagues;
using ZVM::Leagues::Data_ZVM_Leagues_Participant;
using ZVM::Leagues::Definition_ZVM_Leagues_Participant;

// Runs the dice league manager against a match driver that records the calls it gets and holds the
// ad callbacks until a test fires them. The first fixture builds a ten-row league table and a
// two-player game from it; its tests forfeit, deal or complete games and read the points, game
// count and active players back from the manager. The driver registers itself as the current game
// logic when built, which happens before the league manager is made. A second fixture saves
// through an app manager and loads into a new league manager, to show what survives a restart.
class DriverStandIn final : public Rollmere::Port_Roll_Mere_Game_Logic {
 public:
  // Starting a Standard game here gives both players a model. The plain fixture's tests write
  // scores into those models without a null check and without starting a game of their own.
  DriverStandIn() {
    state.OnNewGameStarted(Rollmere::GameType::Standard, false, false);
    SetCurrent(this);
  }
  // Clears the port only while this driver still holds it, so a test that has already put
  // something else there, or nothing, is left as it was.
  ~DriverStandIn() override {
    if (current() == this) SetCurrent(nullptr);
  }
  Rollmere::State_Roll_Mere_Game* activeGameState() override { return &state; }
  bool IsGameInProgress() override { return inProgress; }
  bool IsPlayerWinner() override { return false; }
  // Neither callback runs here. Both are kept so that a test can choose the outcome and its
  // moment; a second request replaces the pair from the first.
  void AttemptToShowAd(bool isNewGame, std::function<void()> onShown,
                       std::function<void()> onFailed) override {
    calls.push_back(isNewGame ? "ad for a new game" : "ad");
    shown = std::move(onShown);
    failed = std::move(onFailed);
  }
  void OnNewDealAdShown() override { calls.push_back("deal after ad"); }
  void OnNewDealAdFailed() override { calls.push_back("deal without ad"); }
  // Recorded in the same list as the ad request, which lets a test check the order of the two.
  void SetLeaguesDealNextGameClicked(bool value) override {
    calls.push_back(value ? "from leagues" : "not from leagues");
  }

  Rollmere::State_Roll_Mere_Game state;
  bool inProgress = false;
  std::vector<std::string> calls;
  // Empty until an ad has been requested, and calling an empty std::function throws, so a test has
  // to deal before it fires one.
  std::function<void()> shown, failed;
};

class DiceLeaguesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    leagues_ = eng::SceneObject::Create("Leagues")->AddComponent<Manager_Roll_Mere_Leagues>();
    auto config = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
    // First place earns 30 points and second place loses 20. The expected totals in both fixtures
    // follow from this pair.
    config->pointsForGamePlacement = {30, -20};
    config->tierDefinitions.resize(2);
    config->tierDefinitions[0]._pointsToCompleteTier = 1000;
    config->tierDefinitions[1]._pointsToCompleteTier = 2000;
    // Makes twelve definitions, ids 100 to 111. The table below uses the first nine, so ids 109 to
    // 111 have a definition but no row.
    for (int32_t id = 100; id < 112; ++id) {
      config->participantDefinitions.push_back(std::make_shared<Definition_ZVM_Leagues_Participant>(
          leagues_test_support::ParticipantName(1), id, "avatar" + std::to_string(id)));
    }
    leagues_->leaguesConfiguration = config;
    Data_ZVM_Leagues_Participant human;
    human.uniqueId = 1;
    human.isHumanPlayer = true;
    // The bots hold 0, 10, up to 80 points, so the human starts level with bot 105 and 30 behind
    // bot 108, the first opponent.
    human.SetPoints(50);
    leagues_->sortedParticipantsInTier.push_back(human);
    for (int32_t i = 0; i < 9; ++i) {
      Data_ZVM_Leagues_Participant bot;
      bot.uniqueId = 100 + i;
      bot.participantDefinition = config->participantDefinitions[static_cast<std::size_t>(i)];
      bot.SetPoints(10 * i);
      leagues_->sortedParticipantsInTier.push_back(bot);
    }
    leagues_->UpdateRanking();
    for (const auto& p : leagues_->sortedParticipantsInTier) {
      if (p.isHumanPlayer || p.uniqueId == 108) leagues_->activeLeaguesPlayers.push_back(p);
    }
    // The rows were picked in table order, which need not put the human first. The tests read
    // index 0 as the human and index 1 as the opponent, so the comparator moves the human to the
    // front.
    std::stable_sort(
        leagues_->activeLeaguesPlayers.begin(), leagues_->activeLeaguesPlayers.end(),
        [](const auto& a, const auto& b) { return a.isHumanPlayer && !b.isHumanPlayer; });
    leagues_->SetupLeaguesPlayers(2);
  }
  // Reads the league table, not the active players' list. A missing id gives -1, which differs
  // from bot 100's real score of 0.
  int32_t PointsOf(int32_t id) const {
    for (const auto& p : leagues_->sortedParticipantsInTier) {
      if (p.uniqueId == id) return p.currentPoints;
    }
    return -1;
  }

  testing_support::FrameDriver driver_;
  // Built with the fixture, before SetUp runs, so a driver is already registered when the league
  // manager component is added.
  DriverStandIn driverStandIn_;
  Manager_Roll_Mere_Leagues* leagues_ = nullptr;
};

TEST_F(DiceLeaguesTest, AForfeitReportsTheGameOnceAndIsClearedByTheNextLeagueDeal) {
  // Read before the forfeit, because the forfeit itself replaces the opponent.
  const int32_t opponent = leagues_->activeLeaguesPlayers[1].uniqueId;
  leagues_->ForfeitLeaguesGame();
  EXPECT_EQ(leagues_->numGamesPlayedSinceLastDailyBotProgression, 1);
  EXPECT_TRUE(leagues_->forfeitLastGame);
  EXPECT_EQ(PointsOf(1), 50) << "a forfeit earns no league points";
  EXPECT_NE(leagues_->activeLeaguesPlayers[1].uniqueId, opponent)
      << "the next game has another opponent";

  leagues_->DealNextLeaguesGame();
  EXPECT_FALSE(leagues_->forfeitLastGame);
  // Comparing the whole list also shows that the forfeit made no recorded call, and that the
  // league flag is set before the ad is requested.
  EXPECT_EQ(driverStandIn_.calls, (std::vector<std::string>{"from leagues", "ad for a new game"}));
  driverStandIn_.shown();
  EXPECT_EQ(driverStandIn_.calls.back(), "deal after ad");
  driverStandIn_.failed();
  EXPECT_EQ(driverStandIn_.calls.back(), "deal without ad");
  // Still 1: the forfeit was counted when it happened, and neither the new deal nor the two ad
  // outcomes count again.
  EXPECT_EQ(leagues_->numGamesPlayedSinceLastDailyBotProgression, 1);
}

TEST_F(DiceLeaguesTest, AnAdvertisementOutcomeAfterTheDriverWentDoesNothing) {
  leagues_->DealNextLeaguesGame();
  auto shown = driverStandIn_.shown;
  // The driver object stays alive and only the port is emptied. A callback that still reached the
  // driver would add a deal to the calls, and the last entry would no longer be the ad request.
  Rollmere::Port_Roll_Mere_Game_Logic::SetCurrent(nullptr);
  EXPECT_NO_FATAL_FAILURE(shown());
  EXPECT_EQ(driverStandIn_.calls.back(), "ad for a new game");
}

TEST_F(DiceLeaguesTest, APlayerIndexThatIsNotThereLogsAndGivesNone) {
  eng::LogCapture log;
  // Two players were set up, so indexes 0 and 1 are valid and 2 is the first one past the end.
  EXPECT_EQ(leagues_->GetLeaguesPlayer(2), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Unable to find Player_Roll_Mere_Leagues that matches Player"));
  ASSERT_NE(leagues_->GetLeaguesPlayer(1), nullptr);
  EXPECT_FALSE(leagues_->GetLeaguesPlayer(1)->IsHumanPlayer());
  EXPECT_TRUE(leagues_->GetLeaguesPlayer(0)->IsHumanPlayer());
}

TEST_F(DiceLeaguesTest, ACompletedMatchGivesTheWinnerItsPointsFromTheModelsTotals) {
  const int32_t opponent = leagues_->activeLeaguesPlayers[1].uniqueId;
  const int32_t opponentPoints = PointsOf(opponent);
  dice_test_support::SetScore(*driverStandIn_.state.humanGameModel(),
                              Rollmere::Slot_Roll_Mere_ScoreType::Chance, 20);
  dice_test_support::SetScore(*driverStandIn_.state.opponentGameModel(),
                              Rollmere::Slot_Roll_Mere_ScoreType::Chance, 25);
  EXPECT_EQ(leagues_->GetLeaguesPlayer(1)->GetTotalScore(),
            Rollmere::Scoring_Roll_Mere::GetTotalScore(driverStandIn_.state.opponentGameModel()));
  leagues_->HandleGameComplete();
  // The human loses 20 to 25 and takes second place: 50 - 20 = 30. The opponent gains the 30 of
  // first place.
  EXPECT_EQ(PointsOf(1), 30);
  EXPECT_EQ(PointsOf(opponent), opponentPoints + 30);
  EXPECT_EQ(leagues_->numGamesPlayedSinceLastDailyBotProgression, 1);
}

TEST_F(DiceLeaguesTest, EveryDealIsALeagueGameButNoneIsActiveBetweenGames) {
  EXPECT_TRUE(leagues_->IsCurrentDealLeaguesGame());
  EXPECT_FALSE(leagues_->IsLeaguesGameActive());
  driverStandIn_.inProgress = true;
  EXPECT_TRUE(leagues_->IsLeaguesGameActive());
  EXPECT_EQ(Manager_Roll_Mere_Leagues::gameInstance(), leagues_);
  EXPECT_EQ(leagues_->GetAvatarForUniqueBotId(104), "avatar104");
  // No definition has id 5, so the lookup falls back to an empty string.
  EXPECT_EQ(leagues_->GetAvatarForUniqueBotId(5), "");
}

// The human's name and picture are the avatar manager's, and the hub's edit opens its
// selector; without that manager they are empty and nothing opens.
TEST_F(DiceLeaguesTest, TheHumansNamePictureAndSelectorAreTheAvatarManagers) {
  // No avatar manager exists yet, so these checks have to stay ahead of its creation below.
  EXPECT_EQ(leagues_->GetUsersCurrentName(), "");
  EXPECT_EQ(leagues_->GetUsersCurrAvatar(), "");
  leagues_->ShowAvatarSelectorView();
  EXPECT_EQ(eng::SceneObject::FindInWorld("AvatarSelector"), nullptr);

  auto* avatar =
      eng::SceneObject::Create("Avatar")->AddComponent<Rollmere::Manager_Roll_Mere_Avatar>();
  avatar->playerAvatars = {{1, "Avatars/One"}, {2, "Avatars/Two"}};
  avatar->usersDefaultAvatarId = 1;
  // Picks 2 while the default is 1, so the picture path below can only come from the current
  // choice.
  avatar->SetUsersCurrAvatarId(2);
  avatar->SetUsersCurrentName("Kim");
  EXPECT_EQ(leagues_->GetUsersCurrentName(), "Kim");
  EXPECT_EQ(leagues_->GetUsersCurrAvatar(), "Avatars/Two");
  EXPECT_EQ(leagues_->humanPlayerParticipantData()->name, "Kim") << "one name for both";
  leagues_->ShowAvatarSelectorView();
  eng::SceneObject* opened = eng::SceneObject::FindInWorld("AvatarSelector");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetComponent<ZVM::Shell::Controller_ZVM_Avatar_Selector>()->editNameText(),
            "Kim");
  eng::DestroyImmediate(opened);
  eng::DestroyImmediate(avatar->GetSceneObject());
}

// The dice league through the app's save file: what a restart brings back.
class DiceLeaguesSaveTest : public DiceLeaguesTest {
 protected:
  // The data folder is configured before the storage manager is created. The base SetUp comes
  // after the app objects and fills the configuration, so the tier names can only be set once it
  // has run.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    auto* root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app_ = root->AddComponent<dice_test_support::TestAppManager>();
    DiceLeaguesTest::SetUp();
    // Tier 0 is one group, tier 1 another.
    leagues_->leaguesConfiguration->tierDefinitions[0].gemTier = "Bronze";
    leagues_->leaguesConfiguration->tierDefinitions[1].gemTier = "Silver";
  }
  // Saves, then loads into a new dice manager with the same configuration.
  void Restart() {
    // Both callbacks capture the fixture and read leagues_ when they run: the save goes through
    // the old manager, which must still exist, and the load goes into the new one.
    app_->save = [this](KVX::KVXIStorageWriter* writer) { leagues_->SaveMyData(writer); };
    app_->SaveApplicationState(true, true, true);
    // This copy of the shared pointer keeps the configuration alive while the old manager is
    // destroyed. The new manager needs it before it loads.
    const auto config = leagues_->leaguesConfiguration;
    eng::DestroyImmediate(leagues_);
    leagues_ = eng::SceneObject::Create("Leagues")->AddComponent<Manager_Roll_Mere_Leagues>();
    leagues_->leaguesConfiguration = config;
    app_->load = [this](KVX::KVXIStorageReader* reader) { leagues_->LoadMyData(reader); };
    app_->LoadApplicationState();
  }
  // A finished match as the driver reports it: points, the closing, then the league result.
  void FinishMatch(int32_t humanChance, int32_t opponentChance) {
    // A new game gives fresh models, so the Chance scores of an earlier match don't add to this
    // one.
    driverStandIn_.state.OnNewGameStarted(Rollmere::GameType::Standard, false, false);
    dice_test_support::SetScore(*driverStandIn_.state.humanGameModel(),
                                Rollmere::Slot_Roll_Mere_ScoreType::Chance, humanChance);
    dice_test_support::SetScore(*driverStandIn_.state.opponentGameModel(),
                                Rollmere::Slot_Roll_Mere_ScoreType::Chance, opponentChance);
    leagues_->SetupLeaguesPlayers(2);
    leagues_->HandleGameComplete();
    // The comparison is strict, so a tie such as 10 to 10 is reported as a loss.
    humanChance > opponentChance ? leagues_->OnLeaguesGameWon() : leagues_->OnLeaguesGameLost();
  }

  testing_support::TempDataFolder folder_;
  dice_test_support::TestAppManager* app_ = nullptr;
};

TEST_F(DiceLeaguesSaveTest, TheLeagueAndItsLosingStreakComeBackAfterARestart) {
  // Starts in the upper tier so that there is a lower group for the losing streak to fall to.
  leagues_->humanPlayerCurrentLeagueTier = 1;
  for (auto& p : leagues_->sortedParticipantsInTier)
    p.SetPoints(p.isHumanPlayer ? 1200 : 1100 + p.uniqueId);
  leagues_->UpdateRanking();
  // The active players still come from the points set up earlier, so they are chosen again from
  // the changed table.
  leagues_->SetActivePlayers(leagues_->GetNewActiveLeaguesPlayers());
  FinishMatch(20, 25);
  FinishMatch(10, 10);  // a tie: first place in league points, a loss for the difficulty
  const int32_t points = leagues_->GetPlayerCurrentPoints();
  // The 20 to 25 loss costs 20 and the tie earns 30, so 1200 becomes 1210.
  EXPECT_EQ(points, 1200 - 20 + 30);
  EXPECT_EQ(leagues_->GetCurrentLeagueTierId(true), 0)
      << "two losses: games are played a group lower";

  Restart();
  EXPECT_EQ(leagues_->humanPlayerCurrentLeagueTier, 1);
  EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), points);
  EXPECT_EQ(leagues_->numGamesPlayedSinceLastDailyBotProgression, 2);
  EXPECT_EQ(leagues_->GetCurrentLeagueTierId(true), 0);
  // Comparing addresses works because the restart hands the same configuration object to the new
  // manager.
  EXPECT_EQ(leagues_->GetCurrentLeagueTier(true),
            &leagues_->leaguesConfiguration->tierDefinitions[0]);
  EXPECT_EQ(leagues_->GetCurrentLeagueTierId(false), 1);
  ASSERT_EQ(leagues_->activeLeaguesPlayers.size(), 2u);
  EXPECT_TRUE(leagues_->activeLeaguesPlayers[0].isHumanPlayer);

  FinishMatch(30, 5);
  FinishMatch(30, 5);
  EXPECT_EQ(leagues_->GetCurrentLeagueTierId(true), 1)
      << "as many wins as losses since: back to the real tier";
  Restart();
  EXPECT_EQ(leagues_->GetCurrentLeagueTierId(true), 1);
  // Two wins at 30 points each on top of the saved 1210 give 1270.
  EXPECT_EQ(leagues_->GetPlayerCurrentPoints(), points + 60);
}

// The human's row keeps the player's name and picture across a restart: the league reads them
// from the avatar manager, which loads before it.
TEST_F(DiceLeaguesSaveTest, TheHumansNameAndPictureComeBackAfterARestart) {
  auto* avatar =
      eng::SceneObject::Create("Avatar")->AddComponent<Rollmere::Manager_Roll_Mere_Avatar>();
  avatar->playerAvatars = {{1, "Avatars/One"}, {2, "Avatars/Two"}};
  avatar->SetUsersCurrAvatarId(2);
  avatar->SetUsersCurrentName("Kim");
  // The avatar manager stays alive through this; only the league manager is replaced, and it has
  // to take the name and picture from there again.
  Restart();
  const Data_ZVM_Leagues_Participant* human = leagues_->humanPlayerParticipantData();
  ASSERT_NE(human, nullptr);
  EXPECT_EQ(human->name, "Kim");
  EXPECT_EQ(human->avatar, "Avatars/Two");
  eng::DestroyImmediate(avatar->GetSceneObject());
}

}  // namespace
