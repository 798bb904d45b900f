/*
 * Exercises a leagues manager without its saving and updating: finding a score-type set by league
 * id, choosing bots for a new game and listing the human's opponents. The manager is made as a
 * component on a scene object and then handed a configuration, which the lookups read when they
 * are called, so the tests edit that configuration between calls. The bot tests share a fixture in
 * which every tier starts with one asset of its own, so the pointer that comes back tells which
 * tier was used.
 */
#include "meta/leagues/leagues/manager_zvm_leagues.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_time_vals.h"
#include "testing/frame_driver.h"

namespace {

using ZVM::Leagues::Configuration_ZVM_Leagues;
using ZVM::Leagues::Definition_ZVM_Leagues_ID_ScoreTypes;
using ZVM::Leagues::Manager_ZVM_Leagues;

// The four overrides are empty, so results come only from the fields a test sets and the inherited
// methods it calls.
class GameLeaguesManager final : public Manager_ZVM_Leagues {
 public:
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}
};

std::shared_ptr<Definition_ZVM_Leagues_ID_ScoreTypes> Definition(int32_t id, int32_t turns) {
  auto definition = std::make_shared<Definition_ZVM_Leagues_ID_ScoreTypes>();
  definition->leaguesID = id;
  definition->maxTurns = turns;
  return definition;
}

TEST(ManagerZVMLeaguesTest, NewRecordsHaveTheirDefaults) {
  EXPECT_EQ(Definition_ZVM_Leagues_ID_ScoreTypes().MaxTurns(), 12);
  EXPECT_EQ(Configuration_ZVM_Leagues().NUM_PLAYERS_PER_LEAGUE_GAME(), 2);
}

TEST(ManagerZVMLeaguesTest, TheFirstScoreTypeSetOfTheLeagueIdIsFound) {
  testing_support::FrameDriver driver;
  EXPECT_EQ(Manager_ZVM_Leagues::instance().Get(), nullptr);
  auto* manager = eng::SceneObject::Create("Leagues")->AddComponent<GameLeaguesManager>();
  EXPECT_EQ(Manager_ZVM_Leagues::instance().Get(), manager);
  // No configuration has been assigned yet, and the lookup must answer null here too.
  EXPECT_EQ(manager->TargetLeagueIDSCoreTypes(7), nullptr);

  manager->leaguesConfiguration = std::make_shared<Configuration_ZVM_Leagues>();
  auto& sets = manager->leaguesConfiguration->slotTypesForLeagueID;
  // The leading null entry has to be skipped. Two sets carry id 7 and differ only in their turns,
  // so reading 13 and not 20 proves that the first match wins.
  sets = {nullptr, Definition(5, 10), Definition(7, 13), Definition(7, 20)};
  const auto found = manager->TargetLeagueIDSCoreTypes(7);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->MaxTurns(), 13);
  EXPECT_EQ(manager->TargetLeagueIDSCoreTypes(6), nullptr);
}

}  // namespace

namespace {

using ZVM::Leagues::Definition_ZVM_Leagues_Tier;
using ZVM::Leagues::Object_ZVM_Leagues_Bot_Parameters_Scriptable;
using ZVM::Leagues::ZVMILeaguesBotParameters;

class Parameters final : public ZVMILeaguesBotParameters {};

class ParametersAsset final : public Object_ZVM_Leagues_Bot_Parameters_Scriptable {
 public:
  std::shared_ptr<ZVMILeaguesBotParameters> GetBotParameters() const override { return parameters; }
  std::shared_ptr<ZVMILeaguesBotParameters> parameters = std::make_shared<Parameters>();
};

class LeaguesBotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = eng::SceneObject::Create("Leagues")->AddComponent<GameLeaguesManager>();
    manager->leaguesConfiguration = std::make_shared<Configuration_ZVM_Leagues>();
    // The asset at index i belongs to tier i, which lets a test compare a bot with assets[tier].
    for (int tier = 0; tier < 3; ++tier) {
      assets.push_back(std::make_shared<ParametersAsset>());
      Definition_ZVM_Leagues_Tier definition;
      definition.botsParameters.push_back(assets.back());
      manager->leaguesConfiguration->tierDefinitions.push_back(definition);
    }
  }

  testing_support::FrameDriver driver;
  GameLeaguesManager* manager = nullptr;
  std::vector<std::shared_ptr<ParametersAsset>> assets;
};

TEST_F(LeaguesBotsTest, TheBotSeedChoosesTheTierAndASeedOutsideTheTiersBecomesZero) {
  struct Case {
    int32_t seed;
    int tier;
    int32_t recorded;
  };
  // Three tiers make 0 to 2 the valid seeds. Seed 3 is the first one past the end, so it uses tier
  // 0 and is recorded as 0. The last case is the smallest int32_t, written as a subtraction
  // because 2147483648 does not fit an int.
  const Case cases[] = {
      {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 0, 0}, {99, 0, 0}, {-1, 0, 0}, {-2147483647 - 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    // One manager serves all the cases, so each seed must replace what the previous case left
    // behind.
    manager->SetPlatformGameBotSeed(c.seed);
    const auto bots = manager->GetBotsForNewGame();
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0], assets[static_cast<std::size_t>(c.tier)]->parameters);
    EXPECT_EQ(manager->platformGameBotSeed(), c.recorded);
  }
}

TEST_F(LeaguesBotsTest, MoreOpponentsThanAssetsCycleThroughTheShuffledAssets) {
  // Five players less the human leave four opponents, while tier 0 holds only two assets after the
  // next line.
  manager->leaguesConfiguration->_numPlayersPerLeagueGame = 5;
  manager->leaguesConfiguration->tierDefinitions[0].botsParameters.push_back(assets[1]);
  const auto bots = manager->GetBotsForNewGame();
  ASSERT_EQ(bots.size(), 4u);
  // The shuffle may put either asset first, so the checks compare positions with each other: 0 and
  // 2 share one asset, 1 and 3 the other.
  EXPECT_NE(bots[0], bots[1]);
  EXPECT_EQ(bots[0], bots[2]);
  EXPECT_EQ(bots[1], bots[3]);
  // A tier without parameter sets gives an empty entry per opponent.
  manager->leaguesConfiguration->tierDefinitions[0].botsParameters.clear();
  EXPECT_EQ(manager->GetBotsForNewGame(),
            (std::vector<std::shared_ptr<ZVMILeaguesBotParameters>>(4)));
  // With no tier at all the result is an empty list, unlike the four null entries of a tier that
  // has no assets.
  manager->leaguesConfiguration->tierDefinitions.clear();
  EXPECT_TRUE(manager->GetBotsForNewGame().empty());
}

TEST_F(LeaguesBotsTest, OpponentsAreTheActivePlayersOtherThanTheHumanInOrder) {
  EXPECT_TRUE(manager->GetActiveOpponentParticipants().empty());
  // The human stands between the two others, so a correct answer has to drop a middle entry and
  // still keep 7 before 9.
  manager->activeLeaguesPlayers = {
      {7, "Ann", false, nullptr}, {1, "me", true, nullptr}, {9, "Bo", false, nullptr}};
  const auto opponents = manager->GetActiveOpponentParticipants();
  ASSERT_EQ(opponents.size(), 2u);
  EXPECT_EQ(opponents[0].uniqueId, 7);
  EXPECT_EQ(opponents[1].name, "Bo");
}

}  // namespace
