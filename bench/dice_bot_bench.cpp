// Whole seeded bot games through the game runner: 100,000 standard games and as many plus
// games with wheel checkpoints (random wheel faces), played by a league bot of the authored
// data. Reports games per second and the mean total score; a change to the bot's cascade or
// hold rules that costs speed or points shows here.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/smartest_roll_mere_bot.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/scoring_roll_mere.h"

namespace {

std::shared_ptr<Rollmere::Parameters_Roll_Mere_Bot> LeagueBotParameters() {
  eng::RunConfig config;
  config.content_folder = CORVEL_CONTENT_DIR;
  eng::Application::Configure(config);
  const auto asset =
      Rollmere::Assets_Roll_Mere_Bots::LoadBotParameters("Settings/Dice/BotParameters/Tier1");
  return asset ? asset->botParams : nullptr;
}

void PlayGames(benchmark::State& state, Rollmere::GameType type,
               const std::vector<int32_t>* checkpoints) {
  const auto params = LeagueBotParameters();
  if (!params) {
    state.SkipWithError("the authored bot parameters are missing");
    return;
  }
  const auto games = static_cast<int32_t>(state.range(0));
  int64_t played = 0;
  int64_t totals = 0;
  for (auto _ : state) {
    for (int32_t seed = 0; seed < games; ++seed) {
      Rollmere::Model_Roll_Mere_Game model(type, false, std::nullopt);
      model.SetRandomSeed(seed);
      Rollmere::Smartest_Roll_Mere_Bot bot(seed % 1000 + 1, "bot", params);
      Rollmere::Logic_Roll_Mere_Game_Model::RunGameUntilGameIsOver(seed, model, bot, checkpoints,
                                                                   nullptr, 0, 50.0f, true);
      totals += Rollmere::Scoring_Roll_Mere::GetTotalScore(&model);
      ++played;
    }
  }
  state.counters["games_per_second"] =
      benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
  state.counters["mean_total"] =
      played > 0 ? static_cast<double>(totals) / static_cast<double>(played) : 0.0;
  rt::StaticReset::ResetAll();
}

void BM_StandardBotGames(benchmark::State& state) {
  PlayGames(state, Rollmere::GameType::Standard, nullptr);
}

void BM_PlusBotGamesWithCheckpoints(benchmark::State& state) {
  static const std::vector<int32_t> checkpoints = {2, 5, 8, 11};
  PlayGames(state, Rollmere::GameType::Plus, &checkpoints);
}

BENCHMARK(BM_StandardBotGames)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlusBotGamesWithCheckpoints)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
