// Whole simulated games played by the bot through the game runner: standard games with and
// without the league's category list, and plus games with wheel checkpoints. The large
// batches are in the benchmark; these few dozen games per kind also run under the sanitizers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/smartest_roll_mere_bot.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/dice_test_support.h"

namespace {

using Rollmere::Assets_Roll_Mere_Bots;
using Rollmere::GameType;
using Rollmere::Logic_Roll_Mere_Game_Model;
using Rollmere::Model_Roll_Mere_Game;
using Rollmere::Move_Roll_Mere_Game;
using Rollmere::Parameters_Roll_Mere_Bot;
using Rollmere::Progression_Roll_Mere_Wheel;
using Rollmere::RollmereMoveType;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// Seeds per batch. PlayBatch replays a kind without a generated wheel, so such a kind costs 80
// games for each parameter set, and a generated one 40.
constexpr int kGamesPerKind = 40;

// The bot, counting its re-roll answers.
class CountingBot final : public Rollmere::Smartest_Roll_Mere_Bot {
 public:
  using Smartest_Roll_Mere_Bot::Smartest_Roll_Mere_Bot;
  // Passes the base bot's answer through unchanged, so counting doesn't alter play. Each question
  // raises asked, and a yes raises reRolls as well, so reRolls can't exceed asked.
  bool ShouldReRollHand(const Model_Roll_Mere_Game& model) override {
    const bool again = Smartest_Roll_Mere_Bot::ShouldReRollHand(model);
    ++asked;
    reRolls += again ? 1 : 0;
    return again;
  }
  int asked = 0;
  int reRolls = 0;
};

// Figures copied out of one game, because the model and the bot are locals of Play and end with
// it.
struct Played {
  int32_t total = 0;
  int asked = 0;
  int reRolls = 0;
};

// One row of the test table. A null checkpoints means the runner gets no checkpoints; otherwise it
// points at a vector that must outlive the row. generatedWheel decides whether the loaded
// progression is passed along or null.
struct Kind {
  const char* name;
  GameType type;
  bool leagueCategories;
  const std::vector<int32_t>* checkpoints;
  bool generatedWheel;
};

class WholeGameTest : public localization_test_support::LocalizationRun {
 protected:
  // Plays one game of the kind with the seed and checks what every finished game shows.
  Played Play(const Kind& kind, int32_t seed,
              const std::shared_ptr<Parameters_Roll_Mere_Bot>& params) {
    Model_Roll_Mere_Game model(kind.type, false, std::nullopt);
    model.SetRandomSeed(seed);
    // Plain auto makes this a copy and not a reference, so the comparison after the game is with
    // the faces from before the first move.
    const auto tableBefore = model.currentDieFaces;
    // For the non-negative seeds used here the first argument stays within 1 to 97: seed 13 gives
    // 14, and seed 7932 gives 76.
    CountingBot bot(seed % 97 + 1, "bot", params);
    const Progression_Roll_Mere_Wheel* progression = kind.generatedWheel ? wheel.get() : nullptr;
    // Has to exist before the runner starts, so that the search for the runaway message below
    // covers the whole game.
    eng::LogCapture log;
    const std::vector<Move_Roll_Mere_Game> moves =
        Logic_Roll_Mere_Game_Model::RunGameUntilGameIsOver(seed, model, bot, kind.checkpoints,
                                                           progression, seed % 12, 50.0f, true);
    // EXPECT and not ASSERT from here on: gtest's fatal checks return without a value, which a
    // function returning Played can't do.
    EXPECT_TRUE(model.IsGameOver()) << seed;
    EXPECT_TRUE(model.AreAllSlotsFilled()) << seed;
    for (const auto& entry : model.allScoreSlots)
      EXPECT_FALSE(entry.slot.IsOpen()) << seed << entry.ToString();
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Runaway while loop in game runner")) << seed;
    // rolls counts the rolls since the last saved score, scores the turns saved so far. Roll,
    // Roll, SaveScoreToSlot takes rolls through 1, 2 and 0 and leaves scores at 1; a fourth roll
    // before a save fails.
    int rolls = 0;
    int scores = 0;
    for (const Move_Roll_Mere_Game& move : moves) {
      if (move.moveType == RollmereMoveType::Roll) {
        ++rolls;
        EXPECT_LE(rolls, 3) << seed << " turn " << scores;
      } else {
        EXPECT_EQ(move.moveType, RollmereMoveType::SaveScoreToSlot);
        rolls = 0;
        ++scores;
      }
    }
    // Ties the move list to the model: each turn the model counted must have left exactly one
    // saved score in the list.
    EXPECT_EQ(scores, model.turnIndex) << seed;
    // A generated wheel also carries plain faces, which may replace equal ones.
    if (kind.checkpoints != nullptr && kind.type == GameType::Plus && !kind.generatedWheel) {
      EXPECT_NE(model.currentDieFaces, tableBefore) << seed << ": no wheel result reached the dice";
    }
    // The initialiser is positional, so these values must keep the order of Played's fields.
    return {Rollmere::Scoring_Roll_Mere::GetTotalScore(&model), bot.asked, bot.reRolls};
  }

  // Plays the batch twice with new bots and models; the totals of a second run equal the
  // first's unless the wheel was generated (its shuffles are seeded from the clock).
  std::vector<Played> PlayBatch(const Kind& kind,
                                const std::shared_ptr<Parameters_Roll_Mere_Bot>& params) {
    std::vector<Played> first;
    // The seeds are spread out: 0 gives 13, 1 gives 7932 and 39 gives 308854, well inside int32_t.
    // The replay below must use the same formula, or it would compare different games.
    for (int32_t seed = 0; seed < kGamesPerKind; ++seed)
      first.push_back(Play(kind, seed * 7919 + 13, params));
    // The replay compares totals, but Play's own checks run a second time too. The returned
    // figures come from the first run alone.
    if (!kind.generatedWheel) {
      for (int32_t seed = 0; seed < kGamesPerKind; ++seed) {
        EXPECT_EQ(Play(kind, seed * 7919 + 13, params).total,
                  first[static_cast<std::size_t>(seed)].total)
            << seed;
      }
    }
    return first;
  }

  // The league's 13 standard categories and 13 turns, for the models made next.
  static void ConfigureStandardLeague() {
    dice_test_support::ConfigureLeague(
        {T::Ones, T::Twos, T::Threes, T::Fours, T::Fives, T::Sixes, T::ThreeOfAKind, T::FourOfAKind,
         T::FullHouse, T::SmallStraight, T::LargeStraight, T::Quintzo, T::Chance},
        13);
    // Shows that the configuration reaches a newly made model. A failed ASSERT leaves just this
    // helper; the calling test goes on.
    ASSERT_EQ(Model_Roll_Mere_Game().gameRules()->MaxTurn(), 13);
  }
  // The next kinds run without the league.
  static void RemoveLeague() {
    ZVM::Leagues::Manager_ZVM_Leagues::instance()->leaguesConfiguration.reset();
    // A new model falling back to 12 turns shows that the league's 13 are gone.
    ASSERT_EQ(Model_Roll_Mere_Game().gameRules()->MaxTurn(), 12);
  }

  void SetUp() override {
    LocalizationRun::SetUp();
    wheel = Assets_Roll_Mere_Bots::LoadWheelProgression();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the wheel
    // without checking it again.
    ASSERT_TRUE(wheel);
    const auto tiers = Assets_Roll_Mere_Bots::LoadLeagueBotTiers();
    ASSERT_FALSE(tiers.empty());
    for (const auto& tier : tiers) {
      for (const auto& asset : tier.botsParameters) {
        // The cast gives null for parameters of another type, and that null is stored as well; the
        // test that walks tierParams asserts each entry before it plays.
        tierParams.push_back(
            std::dynamic_pointer_cast<Parameters_Roll_Mere_Bot>(asset->GetBotParameters()));
      }
    }
    hint =
        Assets_Roll_Mere_Bots::LoadBotParameters(Assets_Roll_Mere_Bots::HINT_BOT_PATH)->botParams;
  }

  std::shared_ptr<Progression_Roll_Mere_Wheel> wheel;
  std::vector<std::shared_ptr<Parameters_Roll_Mere_Bot>> tierParams;
  std::shared_ptr<Parameters_Roll_Mere_Bot> hint;
};

// Stands at namespace scope because rows of kKinds keep its address.
const std::vector<int32_t> kCheckpoints = {2, 5, 8, 11};

const Kind kKinds[] = {
    {"standard, the league's 13 categories", GameType::Standard, true, nullptr, false},
    {"standard, no configuration", GameType::Standard, false, nullptr, false},
    {"plus, random wheel faces", GameType::Plus, false, &kCheckpoints, false},
    {"plus, a generated wheel", GameType::Plus, false, &kCheckpoints, true},
};

TEST_F(WholeGameTest, EveryGameEndsWithEverySlotScoredAndRepeatsForItsSeed) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    if (kind.leagueCategories) ConfigureStandardLeague();
    // Summed over all the tiers' bots for one kind, so a single bot that repeats no roll doesn't
    // fail the test.
    int negated = 0;
    for (const auto& params : tierParams) {
      ASSERT_TRUE(params);
      for (const Played& game : PlayBatch(kind, params)) negated += game.reRolls;
    }
    // The league bots miss some combinations on purpose.
    EXPECT_GT(negated, 0);
    // The configuration is shared state. Left in place, it would give the following kinds 13 turns
    // as well.
    if (kind.leagueCategories) RemoveLeague();
  }
}

TEST_F(WholeGameTest, WithoutNegationOrFiveOfAKindLimitsNoRollIsRepeated) {
  for (const auto* rules : {&hint->rulesDefinition, &hint->plusRulesDefinition}) {
    // One sum checks six chances at once: with no negative chance among them, it is zero just when
    // each is zero.
    ASSERT_EQ(rules->threeOfAKindRollNegationChance + rules->fourOfAKindRollNegationChance +
                  rules->fullHouseRollNegationChance + rules->smallStraightRollNegationChance +
                  rules->largeStraightRollNegationChance + rules->quintzoRollNegationChance,
              0.0f);
    ASSERT_EQ(rules->firstTurnIndexQuintzoAllowed, 0);
    ASSERT_EQ(rules->minTurnsBetweenQuintzos, 0);
    // More than 13 can't be reached in a game of 13 turns with one score each, so this limit has
    // no effect.
    ASSERT_GT(rules->maxNumQuintzos, 13);
  }
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    if (kind.leagueCategories) ConfigureStandardLeague();
    int asked = 0;
    for (const Played& game : PlayBatch(kind, hint)) {
      asked += game.asked;
      EXPECT_EQ(game.reRolls, 0);
    }
    // Keeps the zero re-rolls above from passing because nobody asked. The 40 games must bring
    // more than 360 questions, over nine a game on average.
    EXPECT_GT(asked, kGamesPerKind * 9);
    if (kind.leagueCategories) RemoveLeague();
  }
}

}  // namespace
