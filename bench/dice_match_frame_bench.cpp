// One frame of the five-dice match as the game scene runs it: the whole dice app composed (the
// board with its scorecard, both players' trays, the toolbar, the hint banner shown), the human
// rolling every roll of each turn and scoring the best open box, the league's bot playing its
// turns, the dice rolling and the animations running. Reports the time of one frame; a new
// match is dealt, untimed, when one ends.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/localization_assets.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/rules/dice/yacht_game.h"

namespace dice_match_frame_bench {

using Rollmere::Logic_Roll_Mere_Game;
using Rollmere::World_Roll_Mere_Match;

constexpr double kDt = 1.0 / 60.0;

// A data folder of its own under the system's temporary directory, removed at the end.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dice-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~DataFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The composed dice app with a match dealt and its hint banner shown.
class Match {
 public:
  Match() {
    auto init = std::make_shared<Corvel::GameLogic::Yacht::Data_Initialize>();
    init->ReplayTimeMs = 360000;
    init->Version = 1;
    yacht_ =
        std::make_shared<Corvel::GameLogic::YachtGame>(nullptr, init, false, nullptr, false, false);
    World_Roll_Mere_Match::Options options;
    options.composeApp = true;
    world_ = std::make_unique<World_Roll_Mere_Match>(World_Roll_Mere_Match::Build(options));
    world_->driver->SetYachtGame(yacht_);
    for (int i = 0; i < World_Roll_Mere_Match::FirstFrames; ++i) eng::Engine::Tick(kDt);
    if (!world_->diceApp || !world_->diceApp->FirstUpdatePerformed())
      world_->driver->DoFirstUpdate();
    // A standard game past the first games' tutorial deals.
    Rollmere::Statistics_Roll_Mere& statistics = Rollmere::Statistics_Roll_Mere::instance();
    statistics.numStandardGamesEverDealt = 3;
    statistics.numGamesEverDealt = 3;
    world_->driver->DealNextGame();
    const std::string hint = KVX::Localization::LocStringExtentions::Get(
        KVX::Localization::LocKeyFromName("ROLLMERE_FTUE_TAP_SCORE_SLOTS"));
    world_->driver->ShowBannerWithText(hint, 0.1f, 1.0e6f, 0.1f, nullptr);
  }
  ~Match() {
    world_->Drop();
    eng::Engine::Tick(kDt);
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
  }
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  bool Over() const {
    Logic_Roll_Mere_Game* driver = world_->driver.Get();
    return driver == nullptr || driver->IsGameComplete();
  }
  // The human's move when it is its turn: a roll while rolls are left, else the best open box.
  void Play() {
    Logic_Roll_Mere_Game* driver = world_->driver.Get();
    if (driver == nullptr || !driver->IsPlayerTurn() || driver->IsGameComplete()) return;
    if (driver->GetPlayerRollsRemaining() > 0) {
      driver->OnRollButtonPressed();
      ++rolls;
      return;
    }
    int32_t best = -1;
    int32_t most = -1;
    for (int32_t index : driver->GetEmptySlotIndices(0)) {
      const int32_t score = Rollmere::Scoring_Roll_Mere::GetScore(
          driver->humanGameModel(), Logic_Roll_Mere_Game::GetSlotTypeFromSlotIndex(index));
      if (score > most) {
        best = index;
        most = score;
      }
    }
    if (best < 0) return;
    if (driver->currentSelectedSlotIndex() != best) driver->OnScorecardSlotClicked(best);
    driver->OnScoreButtonPressed();
  }
  int64_t Objects() const {
    return static_cast<int64_t>(eng::FindObjectsByType<eng::Transform>(true).size());
  }
  int64_t rolls = 0;

 private:
  std::shared_ptr<Corvel::GameLogic::YachtGame> yacht_;
  std::unique_ptr<World_Roll_Mere_Match> world_;
};

void BM_DiceMatchFrame(benchmark::State& state) {
  eng::Engine::ResetWorld();
  const DataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = CORVEL_CONTENT_DIR;
  eng::Application::Configure(config);
  KVX::Localization::RegisterLocalizationAssets();
  auto match = std::make_unique<Match>();
  int64_t objects = match->Objects();
  int64_t rolls = 0;
  int64_t matches = 1;
  for (auto _ : state) {
    match->Play();
    eng::Engine::Tick(kDt);
    if (match->Over()) {
      state.PauseTiming();
      rolls += match->rolls;
      match.reset();
      match = std::make_unique<Match>();
      ++matches;
      state.ResumeTiming();
    }
  }
  rolls += match->rolls;
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["rolls"] = static_cast<double>(rolls);
  state.counters["matches"] = static_cast<double>(matches);
  match.reset();
  eng::Engine::ResetWorld();
}
BENCHMARK(BM_DiceMatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace dice_match_frame_bench
