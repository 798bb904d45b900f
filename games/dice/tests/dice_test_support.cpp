/*
 * Builds fixed inputs for dice bot tests: a leagues manager with a chosen score-type list, a
 * scorecard with chosen slots open, and a bot with chosen rules. The scorecard helpers edit the
 * caller's model in place. The bot helpers chain, with Bot wrapping its rules through Params.
 */
#include "games/dice/tests/dice_test_support.h"

namespace dice_test_support {

// The four overrides are empty, so updates, saving and loading leave the configuration set below
// untouched.
void TestLeaguesManager::DoUpdate(KVX::KVXTimeVals) {}
void TestLeaguesManager::DoFirstUpdate() {}
void TestLeaguesManager::SaveMyData(KVX::KVXIStorageWriter*) {}
void TestLeaguesManager::LoadMyData(KVX::KVXIStorageReader*) {}

TestLeaguesManager* ConfigureLeague(std::vector<T> types, int32_t maxTurns) {
  auto* manager = eng::SceneObject::Create("Leagues")->AddComponent<TestLeaguesManager>();
  auto definition = std::make_shared<ZVM::Leagues::Definition_ZVM_Leagues_ID_ScoreTypes>();
  definition->leaguesID = 2001012;
  definition->scoreTypes = std::move(types);
  definition->maxTurns = maxTurns;
  manager->leaguesConfiguration = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
  manager->leaguesConfiguration->slotTypesForLeagueID.push_back(definition);
  return manager;
}

void SetScore(Rollmere::Model_Roll_Mere_Game& model, T type, int32_t value) {
  const int index = model.GetIndexFromSlotType(type);
  // A negative index would wrap to a huge size_t below. The assertion returns from this helper
  // only, so the calling test carries on after a failure.
  ASSERT_GE(index, 0) << rt::ToString(type);
  model.allScoreSlots[static_cast<std::size_t>(index)].slot.scoredValue = value;
}

void OnlyOpen(Rollmere::Model_Roll_Mere_Game& model, const std::vector<T>& open) {
  for (auto& entry : model.allScoreSlots) {
    const auto type = static_cast<int32_t>(entry.slotType);
    // Slots outside 1 to 17 keep whatever score they had.
    if (type < 1 || type > 17) continue;
    const bool keep = std::find(open.begin(), open.end(), entry.slotType) != open.end();
    entry.slot.scoredValue = keep ? Rollmere::Slot_Roll_Mere_Score::NO_SCORE_YET : 0;
  }
}

Rollmere::Definition_Roll_Mere_Bot_Rules PlainRules() {
  Rollmere::Definition_Roll_Mere_Bot_Rules rules;
  rules.maxNumQuintzos = 1000;
  return rules;
}

std::shared_ptr<Rollmere::Parameters_Roll_Mere_Bot> Params(
    const Rollmere::Definition_Roll_Mere_Bot_Rules& rules) {
  auto params = std::make_shared<Rollmere::Parameters_Roll_Mere_Bot>();
  params->rulesDefinition = rules;
  // Both rule sets are equal, so a test need not care which one applies.
  params->plusRulesDefinition = rules;
  return params;
}

Rollmere::Smartest_Roll_Mere_Bot Bot(const Rollmere::Definition_Roll_Mere_Bot_Rules& rules,
                                     int32_t id) {
  return Rollmere::Smartest_Roll_Mere_Bot(id, "test", Params(rules));
}

}  // namespace dice_test_support
