// League points of a finished game, the tier's ranking order and the closing of a league game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_time_vals.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/tests/participant_names.h"
#include "testing/frame_driver.h"

namespace {

using ZVM::Leagues::Data_ZVM_Leagues_Participant;
using ZVM::Leagues::Definition_ZVM_Leagues_Participant;

// The four update and storage hooks do nothing, so the league changes through the tests' direct
// calls and not through a frame update or a stored state.
class LeaguesManager final : public ZVM::Leagues::Manager_ZVM_Leagues {
 public:
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}
};

// A finished player's result as the manager reads it. The manager is handed raw pointers to these,
// so each one has to outlive the call it is passed to.
struct Score final : ZVM::Leagues::ZVMILeaguesPlayer {
  Score(int32_t v, bool human) : value(v), human(human) {}
  int32_t GetTotalScore() const override { return value; }
  bool IsHumanPlayer() const override { return human; }
  int32_t value;
  bool human;
};

// Builds a bare record without a participantDefinition; SetUp adds one for the tier's bots.
// previousRank decides between two bots on equal points, so a test that compares such bots has to
// pass it.
Data_ZVM_Leagues_Participant Participant(int32_t id, int32_t points, bool human = false,
                                         int32_t previousRank = 0) {
  Data_ZVM_Leagues_Participant p;
  p.uniqueId = id;
  p.isHumanPlayer = human;
  p.SetPoints(points);
  p.previousRankInTier = previousRank;
  return p;
}

// Each test starts in a ten-place tier: the human (id 1) on 40 points and bots 100 to 108 on 0, 10
// and so on up to 80. Ranking puts 108, 107, 106 and 105 first, then the human in 5th, ahead of
// 104, which also has 40. The next game is the human against 108. First place pays 30 points and
// second place costs 20.
class LeaguePointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Leagues")->AddComponent<LeaguesManager>();
    auto config = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
    config->pointsForGamePlacement = {30, -20};
    config->tierDefinitions.resize(3);
    config->tierDefinitions[0]._pointsToCompleteTier = 100;
    config->tierDefinitions[1]._pointsToCompleteTier = 250;
    config->tierDefinitions[2]._pointsToCompleteTier = 500;
    // Fifteen pool bots, of which the tier takes the first nine. The other six, 109 to 114, are
    // free to fill a place when a bot leaves.
    for (int32_t id = 100; id < 115; ++id) {
      config->participantDefinitions.push_back(std::make_shared<Definition_ZVM_Leagues_Participant>(
          leagues_test_support::ParticipantName(id), id, "a" + std::to_string(id)));
    }
    config->tierDefinitions[1].specialBotDefinitions.push_back(
        std::make_shared<Definition_ZVM_Leagues_Participant>(
            leagues_test_support::ParticipantName(900), 900, "gem"));
    manager_->leaguesConfiguration = config;
    manager_->sortedParticipantsInTier.push_back(Participant(1, 40, true));
    for (int32_t i = 0; i < 9; ++i) {
      Data_ZVM_Leagues_Participant bot = Participant(100 + i, 10 * i, false, i + 1);
      // The record shares the pool's own definition object, because the query for definitions in
      // the tier compares objects and not ids.
      bot.participantDefinition = config->participantDefinitions[static_cast<std::size_t>(i)];
      manager_->sortedParticipantsInTier.push_back(bot);
    }
    // Ranks have to be set before the next line, which copies two records, currentRankInTier
    // included, into activeLeaguesPlayers.
    manager_->UpdateRanking();
    manager_->activeLeaguesPlayers = {ById(1), ById(108)};
  }
  // Returns a reference into the tier's vector, so it is good only until the tier is sorted again
  // or bots leave or join; callers copy the record or read a field at once. An id that is not in
  // the tier throws, which ends the test as a failure.
  const Data_ZVM_Leagues_Participant& ById(int32_t id) const {
    for (const auto& p : manager_->sortedParticipantsInTier) {
      if (p.uniqueId == id) return p;
    }
    throw std::runtime_error("no participant " + std::to_string(id));
  }

  testing_support::FrameDriver driver_;
  LeaguesManager* manager_ = nullptr;
};

// -1 sorts the first argument ahead and 1 sorts it behind. On 5 against 5 the human goes ahead,
// but on 0 against 0 it goes behind, so a human without points does not start above bots that have
// none either.
TEST_F(LeaguePointsTest,
       TheRankingOrderPutsMorePointsFirstAndTheHumanOnTopOfEqualPointsUnlessAtZero) {
  struct Case {
    int32_t humanPoints, botPoints;
    int expected;  // of (human, bot)
  };
  for (const Case& c : {Case{5, 5, -1}, Case{0, 0, 1}, Case{6, 5, -1}, Case{4, 5, 1}}) {
    EXPECT_EQ(Data_ZVM_Leagues_Participant::ComparisonCurrentPoints(
                  Participant(1, c.humanPoints, true), Participant(7, c.botPoints)),
              c.expected)
        << c.humanPoints << " " << c.botPoints;
  }
  // Two bots with equal points keep the order of their previous ranks.
  EXPECT_EQ(Data_ZVM_Leagues_Participant::ComparisonCurrentPoints(Participant(7, 5, false, 3),
                                                                  Participant(8, 5, false, 2)),
            1);
  const Data_ZVM_Leagues_Participant same = Participant(7, 5);
  EXPECT_EQ(Data_ZVM_Leagues_Participant::ComparisonCurrentPoints(same, same), 0);
}

TEST_F(LeaguePointsTest, AFinishedGameGivesPlacementPointsNeverBelowZeroAndRanksTheTierAgain) {
  ASSERT_EQ(manager_->activeLeaguesPlayers[1].uniqueId, 108);  // 80 points, ranked first
  ASSERT_TRUE(manager_->activeLeaguesPlayers[0].isHumanPlayer);
  // The cases build on each other, since the points are not reset in between. The human goes 40 +
  // 30 = 70, 70 + 30 = 100, 100 - 20 = 80, and bot 108 goes 80 - 20 = 60, 60 - 20 = 40, 40 + 30 =
  // 70. Changing or reordering one row changes the expected points of the rows after it.
  struct Case {
    int32_t humanScore, botScore, humanPoints, botPoints;
  };
  // The human wins ties.
  for (const Case& c : {Case{200, 150, 70, 60}, Case{150, 150, 100, 40}, Case{100, 150, 80, 70}}) {
    Score human(c.humanScore, true), bot(c.botScore, false);
    // The scores are listed in the order of activeLeaguesPlayers, the human and then 108, because
    // a Score carries no participant id of its own.
    manager_->UpdateLeaguesPointsForGameResult({&human, &bot});
    EXPECT_EQ(ById(1).currentPoints, c.humanPoints) << c.humanScore;
    EXPECT_EQ(ById(108).currentPoints, c.botPoints) << c.humanScore;
  }
  EXPECT_EQ(ById(1).pointsReceivedInLastGame, -20);
  EXPECT_EQ(manager_->humanPlayerHighestRatingEarned, 100);
  // 108 ties bot 107 at 70 and was ranked below it before the game.
  EXPECT_EQ(ById(108).currentRankInTier, 3);
  EXPECT_EQ(ById(107).currentRankInTier, 2);
  EXPECT_EQ(ById(1).currentRankInTier, 1);
  EXPECT_EQ(manager_->activeLeaguesPlayers[0].currentPoints, 80) << "the next game's copies follow";
}

// The loss costs 20, but 0 - 20 is held at 0. pointsReceivedInLastGame still records the full -20,
// so it can differ from the real change in currentPoints.
TEST_F(LeaguePointsTest, ABotWithFewPointsThatLosesStopsAtZero) {
  manager_->activeLeaguesPlayers[1] = ById(100);  // 0 points
  Score human(10, true), bot(5, false);
  manager_->UpdateLeaguesPointsForGameResult({&human, &bot});
  EXPECT_EQ(ById(100).currentPoints, 0);
  EXPECT_EQ(ById(100).pointsReceivedInLastGame, -20);
}

// Placements count from 0, so with two entries 2 is the first one past the end. It and -1 both
// give 0 points instead of reading outside the list.
TEST_F(LeaguePointsTest, APlacementBeyondThePointsListGivesNothingAndLogs) {
  eng::LogCapture log;
  EXPECT_EQ(manager_->GetPointsForGameResultPlacement(2), 0);
  EXPECT_EQ(manager_->GetPointsForGameResultPlacement(-1), 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Placement exceeds number of placements set by game points."));
}

// With 120 points 108 leaves the tier for botsPromotedSeenByPlayer and a free pool bot takes its
// place. 108 was also the opponent, so the next players have to come from the tier as it stands
// after the exchange.
TEST_F(LeaguePointsTest, ClosingAGameReplacesBotsThatReachedTheThresholdAndChoosesTheNextPlayers) {
  for (auto& p : manager_->sortedParticipantsInTier) {
    if (p.uniqueId == 108) p.SetPoints(120);  // reached tier 0's 100
  }
  manager_->OnLeaguesGameCompleted();
  EXPECT_EQ(manager_->numGamesPlayedSinceLastDailyBotProgression, 1);
  EXPECT_EQ(manager_->sortedParticipantsInTier.size(), 10u);
  ASSERT_EQ(manager_->botsPromotedSeenByPlayer.size(), 1u);
  EXPECT_EQ(manager_->botsPromotedSeenByPlayer[0]->uniqueId, 108);
  for (const auto& p : manager_->sortedParticipantsInTier) EXPECT_NE(p.uniqueId, 108);
  ASSERT_EQ(manager_->activeLeaguesPlayers.size(), 2u);
  EXPECT_TRUE(manager_->activeLeaguesPlayers[0].isHumanPlayer);
  EXPECT_FALSE(manager_->activeLeaguesPlayers[1].isHumanPlayer);
  EXPECT_NE(manager_->lastDailyBotProgressDateTime, rt::DateTime());
}

// When the tier has no participant left that is not excluded, the place stays with whoever held it
// in the last game, even if that bot is excluded or no longer in the tier: with 103 as the only
// bot and excluded, 108 remains the opponent.
TEST_F(LeaguePointsTest, PlacesATooSmallTierCannotFillKeepTheLastGamesPlayers) {
  struct Case {
    const char* name;
    std::vector<int32_t>
        tierBots;  // the tier's bots besides the human; the last game was against 108
    bool humanInTier;
    std::vector<int32_t> excluded;
    std::vector<int32_t> expectedIds;  // human (1) first
    bool logsRanOut;
  };
  const Case cases[] = {
      {"an empty tier", {}, false, {}, {1, 108}, true},
      {"only the human", {}, true, {}, {1, 108}, true},
      {"only the last opponent, excluded", {108}, true, {108}, {1, 108}, true},
      {"another bot is there", {108, 103}, true, {108}, {1, 103}, false},
      {"only a different excluded bot", {103}, true, {103}, {1, 108}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a pool the tier cannot be topped up, so tierBots is all there is to choose from.
    manager_->leaguesConfiguration->participantDefinitions.clear();
    manager_->sortedParticipantsInTier.clear();
    if (c.humanInTier) manager_->sortedParticipantsInTier.push_back(Participant(1, 40, true));
    for (int32_t id : c.tierBots) manager_->sortedParticipantsInTier.push_back(Participant(id, 10));
    manager_->activeLeaguesPlayers = {Participant(1, 40, true), Participant(108, 10)};
    std::vector<Data_ZVM_Leagues_Participant> excluded;
    // The excluded records have 0 points where the tier's have 10, so a match depends on who the
    // participant is and not on an equal record.
    for (int32_t id : c.excluded) excluded.push_back(Participant(id, 0));
    eng::LogCapture log;
    manager_->AssignLeaguesPlayers(nullptr, nullptr, nullptr, &excluded);
    std::vector<int32_t> ids;
    for (const auto& p : manager_->activeLeaguesPlayers) ids.push_back(p.uniqueId);
    EXPECT_EQ(ids, c.expectedIds);
    ASSERT_FALSE(manager_->activeLeaguesPlayers.empty());
    EXPECT_TRUE(manager_->activeLeaguesPlayers[0].isHumanPlayer);
    EXPECT_EQ(manager_->GetActiveOpponentParticipants().size(), 1u);
    EXPECT_EQ(log.Contains(eng::LogLevel::Error,
                           "Ran out of players while assigning the new leagues game."),
              c.logsRanOut);
  }
}

// 900 is listed only as a special bot of tier 1, so finding it shows that the search goes on past
// the pool. An unknown id, or a place outside the next game's two players, gives null, which
// callers have to check for.
TEST_F(LeaguePointsTest, ParticipantDefinitionsAreFoundInThePoolThenInTheTiersSpecialBots) {
  EXPECT_EQ(manager_->FindParticipantDefinitionFromConfig(103)->GetName().locKey(),
            leagues_test_support::ParticipantName(103).locKey());
  EXPECT_EQ(manager_->FindParticipantDefinitionFromConfig(900)->avatar, "gem");
  EXPECT_EQ(manager_->FindParticipantDefinitionFromConfig(5), nullptr);
  EXPECT_EQ(manager_->GetActiveLeaguesPlayer(2), nullptr);
  EXPECT_EQ(manager_->GetActiveLeaguesPlayer(-1), nullptr);
  EXPECT_EQ(manager_->GetActiveLeaguesPlayer(1)->uniqueId, 108);
  EXPECT_TRUE(ZVM::Leagues::Manager_ZVM_Leagues::IsLeaguesEnabled());
}

}  // namespace

namespace {

using ZVM::Leagues::Data_ZVM_Leagues_Participant;

std::vector<int32_t> OrderedIds(const std::vector<Data_ZVM_Leagues_Participant>& participants) {
  std::vector<int32_t> ids;
  for (const auto& p : participants) ids.push_back(p.uniqueId);
  return ids;
}

TEST_F(LeaguePointsTest, WhenTheLowestScoreWinsTheLowerScoreTakesTheFirstPlace) {
  manager_->leaguesConfiguration->doesLowestScoreWin = true;
  Score human(100, true), bot(150, false);
  EXPECT_EQ(OrderedIds(manager_->GetRankedLeaguesPlayersByTotalScores({&human, &bot})),
            (std::vector<int32_t>{1, 108}));
  EXPECT_EQ(manager_->GetPointsForPlayer(&human, {&human, &bot}), 30);
  EXPECT_EQ(manager_->GetPointsForPlayer(&bot, {&human, &bot}), -20);
  Score worse(200, true);
  EXPECT_EQ(OrderedIds(manager_->GetRankedLeaguesPlayersByTotalScores({&worse, &bot})),
            (std::vector<int32_t>{108, 1}));
  // Ties still go to the human.
  Score even(150, true);
  EXPECT_EQ(OrderedIds(manager_->GetRankedLeaguesPlayersByTotalScores({&even, &bot})),
            (std::vector<int32_t>{1, 108}));
}

TEST_F(LeaguePointsTest, EqualScoresPutTheHumanFirstAndKeepTheBotsInNextGameOrder) {
  // A third place needs a third payout entry, since a placement past the end of the list gives 0
  // points and logs an error.
  manager_->leaguesConfiguration->_numPlayersPerLeagueGame = 3;
  manager_->leaguesConfiguration->pointsForGamePlacement = {30, 10, -20};
  manager_->activeLeaguesPlayers = {ById(1), ById(103), ById(108)};
  Score human(150, true), first(150, false), second(150, false);
  EXPECT_EQ(OrderedIds(manager_->GetRankedLeaguesPlayersByTotalScores({&human, &first, &second})),
            (std::vector<int32_t>{1, 103, 108}));
  Score low(100, true);
  EXPECT_EQ(OrderedIds(manager_->GetRankedLeaguesPlayersByTotalScores({&low, &first, &second})),
            (std::vector<int32_t>{103, 108, 1}));
  // The human's place among the bots' equal scores, in the bots' order even with the human listed
  // last.
  manager_->activeLeaguesPlayers = {ById(103), ById(108), ById(1)};
  EXPECT_EQ(OrderedIds(manager_->GetRankedLeaguesPlayersByTotalScores({&first, &second, &human})),
            (std::vector<int32_t>{1, 103, 108}));
}

// The human on 150 takes placement 0 and 30 points. The bots share 90, so 103, listed earlier,
// takes 10 and 108 takes -20. A score object that is not in the list has index -1 and earns 0.
TEST_F(LeaguePointsTest, APlayersPointsAreThoseOfWhereItsNextGamePlaceFinishes) {
  manager_->leaguesConfiguration->_numPlayersPerLeagueGame = 3;
  manager_->leaguesConfiguration->pointsForGamePlacement = {30, 10, -20};
  manager_->activeLeaguesPlayers = {ById(1), ById(103), ById(108)};
  Score human(150, true), first(90, false), second(90, false);
  const std::vector<const ZVM::Leagues::ZVMILeaguesPlayer*> players{&human, &first, &second};
  // Two bots on equal scores: the earlier next-game place finishes ahead.
  EXPECT_EQ(manager_->GetPointsForPlayer(&human, players), 30);
  EXPECT_EQ(manager_->GetPointsForPlayer(&first, players), 10);
  EXPECT_EQ(manager_->GetPointsForPlayer(&second, players), -20);
  Score stranger(500, false);
  EXPECT_EQ(manager_->GetPointsForPlayer(&stranger, players), 0);
  EXPECT_EQ(ZVM::Leagues::Manager_ZVM_Leagues::GetPlayerIndex(&second, players), 2);
  EXPECT_EQ(ZVM::Leagues::Manager_ZVM_Leagues::GetPlayerIndex(&stranger, players), -1);
  const auto ranked = manager_->GetRankedLeaguesPlayersByTotalScores(players);
  EXPECT_EQ(manager_->GetPlacementByPlayerFromRankedLeaguesPlayers(ById(108), ranked), 2);
  EXPECT_EQ(manager_->GetPlacementByPlayerFromRankedLeaguesPlayers(ById(105), ranked), -1);
  // What the game gets told is what the finished game then applies.
  const int32_t before = ById(108).currentPoints;
  manager_->UpdateLeaguesPointsForGameResult(players);
  EXPECT_EQ(ById(108).currentPoints, std::max(0, before - 20));
}

TEST_F(LeaguePointsTest, BotsAtTheThresholdLeaveAndTheTierFillsUpAgain) {
  EXPECT_EQ(manager_->NUM_PARTICIPANTS_IN_LEAGUE_TIER(), 10);
  EXPECT_EQ(manager_->NUM_PROMOTED_BOTS_ADDED(), 4);
  for (auto& p : manager_->sortedParticipantsInTier) {
    // Exactly 100 already counts as reaching tier 0's threshold.
    if (p.uniqueId == 107 || p.uniqueId == 108) p.currentPoints = 100;
  }
  manager_->PromoteBots();
  ASSERT_EQ(manager_->botsPromotedSeenByPlayer.size(), 2u);
  EXPECT_EQ(manager_->sortedParticipantsInTier.size(), 10u);
  for (const auto& p : manager_->sortedParticipantsInTier) {
    EXPECT_NE(p.uniqueId, 107);
    EXPECT_NE(p.uniqueId, 108);
  }
  // The top tier holds 20 and takes back 8 promoted bots.
  manager_->humanPlayerCurrentLeagueTier = 2;
  EXPECT_EQ(manager_->NUM_PARTICIPANTS_IN_LEAGUE_TIER(), 20);
  EXPECT_EQ(manager_->NUM_PROMOTED_BOTS_ADDED(), 8);
}

TEST_F(LeaguePointsTest, TheTierAndTheNextGameAnswerTheirQueries) {
  EXPECT_EQ(&manager_->GetActiveParticipants(), &manager_->activeLeaguesPlayers);
  ASSERT_NE(manager_->GetHumanPlayerParticipantData(), nullptr);
  EXPECT_EQ(manager_->GetHumanPlayerParticipantData()->uniqueId, 1);
  const auto& pool = manager_->leaguesConfiguration->participantDefinitions;
  EXPECT_TRUE(manager_->IsParticipantDefinitionInCurrentActiveTier(pool[3]));
  EXPECT_FALSE(manager_->IsParticipantDefinitionInCurrentActiveTier(pool[12]));
  // Exactly that object: an equal copy is not in the tier.
  EXPECT_FALSE(manager_->IsParticipantDefinitionInCurrentActiveTier(
      std::make_shared<Definition_ZVM_Leagues_Participant>(*pool[3])));
}

// The random state is global, so it is seeded again right before each call that has to repeat the
// first result.
TEST_F(LeaguePointsTest, ANewTiersPointSpreadIsReproducibleUnderASeededRandomAndStaysInItsRange) {
  manager_->humanPlayerCurrentLeagueTier = 1;  // 100 .. 250, a step of 15 and a jitter of up to 8
  eng::Random::InitState(42);
  const std::vector<int32_t> first = manager_->GetPointDistributionForCurrentTier();
  eng::Random::InitState(42);
  EXPECT_EQ(manager_->GetPointDistributionForCurrentTier(), first);
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first[0], 100);
  for (std::size_t i = 1; i < first.size(); ++i) {
    // (250 - 100) / 10 places gives the step of 15. The first value is 100 without jitter; the
    // last is centred on 235 and so at most 243, which stays below the tier's threshold of 250.
    const int32_t centre = 100 + 15 * static_cast<int32_t>(i);
    EXPECT_GE(first[i], centre - 8) << i;
    EXPECT_LE(first[i], centre + 8) << i;
  }
  eng::Random::InitState(43);
  EXPECT_NE(manager_->GetPointDistributionForCurrentTier(), first);
}

}  // namespace
