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
  EXPECT_EQ(manager->TargetLeagueIDSCoreTypes(7), nullptr);

  manager->leaguesConfiguration = std::make_shared<Configuration_ZVM_Leagues>();
  auto& sets = manager->leaguesConfiguration->slotTypesForLeagueID;
  sets = {nullptr, Definition(5, 10), Definition(7, 13), Definition(7, 20)};
  const auto found = manager->TargetLeagueIDSCoreTypes(7);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->MaxTurns(), 13);
  EXPECT_EQ(manager->TargetLeagueIDSCoreTypes(6), nullptr);
}

}  // namespace
