// The bots: re-roll negation, face replacement and the bot manager's opponents.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/tests/dice_hands.h"
#include "games/dice/tests/dice_test_support.h"
#include "games/rules/dice/yacht_game.h"
#include "meta/leagues/tests/participant_names.h"

namespace {

using dice_hands::Number;
using dice_test_support::Bot;
using dice_test_support::PlainRules;
using Rollmere::Face_Yacht_Die;
using Rollmere::GameType;
using Rollmere::Logic_Roll_Mere_Game_Model;
using Rollmere::Model_Roll_Mere_Game;
using Rollmere::Move_Roll_Mere_Game;
using Rollmere::RollmereMoveType;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// The generator's position: the next real draw of a generator of that seed after n draws.
double DrawAfter(int32_t seed, int n) {
  // Discards n draws of a fresh generator and returns the next one, so comparing the result with
  // `bot.random.NextDouble()` proves exactly how many draws the bot has used: `DrawAfter(77, 24)`
  // is the 25th number of seed 77. One draw more or less in the code under test breaks the
  // equality.
  rt::Random random(seed);
  for (int i = 0; i < n; ++i) random.NextDouble();
  return random.NextDouble();
}

// Only the move type is set; the other fields keep their defaults. Callers store the result in a
// named local because `ApplyMoveToGameModel` takes the move by address.
Move_Roll_Mere_Game Roll() {
  Move_Roll_Mere_Game move;
  move.moveType = RollmereMoveType::Roll;
  return move;
}

TEST(BotNegationTest, EveryFiveOfAKindIsRolledAgainUntilTheTwentyFifthRollStands) {
  testing_support::FrameDriver driver;
  auto rules = PlainRules();
  // At chance 1 the negation draw cannot spare a five of a kind, so only the cap on rolls can end
  // the re-rolling.
  rules.quintzoRollNegationChance = 1.0f;
  // Every roll of a table of sixes is a five of a kind: 25 rolls, 24 re-roll decisions.
  {
    auto bot = Bot(rules, 77);
    Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
    // With six equal faces the hand is five sixes whatever the model's own generator yields, so
    // this block needs no seed for the model.
    model.currentDieFaces.assign(6, Number(6));
    const Move_Roll_Mere_Game roll = Roll();
    Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&model, &roll, &bot, false);
    EXPECT_TRUE(model.IsHandQuintzo());
    // The first roll and 24 re-rolls make 25. Each of the first 24 results costs the bot one draw,
    // while the 25th stands without asking, which leaves the generator of seed 77 at position 24.
    // The comparison itself consumes a draw, so it has to be the last use of this bot's generator.
    EXPECT_EQ(bot.random.NextDouble(), DrawAfter(77, 24));
  }
  // A table where most rolls are five of a kind: with the bot none stands, without it some do.
  int quintzosWithBot = 0;
  // Control count: the same tables rolled with no bot to object.
  int quintzosWithout = 0;
  for (int32_t seed = 0; seed < 40; ++seed) {
    for (bool withBot : {true, false}) {
      auto bot = Bot(rules);
      Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
      model.currentDieFaces = {Number(1), Number(1), Number(1), Number(1), Number(1), Number(2)};
      // Both runs of a seed start the model's generator at the same point, so any difference
      // between them comes from the bot and not from the dice.
      model.SetRandomSeed(seed);
      const Move_Roll_Mere_Game roll = Roll();
      // With a null bot nobody asks for another roll, so the first result stands.
      Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(&model, &roll, withBot ? &bot : nullptr,
                                                       false);
      (withBot ? quintzosWithBot : quintzosWithout) += model.IsHandQuintzo() ? 1 : 0;
    }
  }
  EXPECT_EQ(quintzosWithBot, 0);
  // Keeps the zero above from passing emptily: the 40 seeds must produce more than five such hands
  // when nothing negates them.
  EXPECT_GT(quintzosWithout, 5);
}

// The outcome depends on which dice are held as well as on the chances. A chance of 1 still gives
// no re-roll when the three sixes are all held, since rolling the other two dice could not remove
// them. The full house under the same holds can be broken, because its pair of twos is still free.
TEST(BotNegationTest, HeldDiceLimitTheKindNegationsAndEachCallDrawsOnce) {
  testing_support::FrameDriver driver;
  struct Case {
    const char* name;
    float threeOfAKind, fourOfAKind, fullHouse;
    // In hand order, so the first three flags belong to the sixes and the last two to the twos.
    std::array<bool, 5> held;
    bool reRoll;
  };
  // The hand 6, 6, 6, 2, 2: a full house and three of a kind.
  const Case cases[] = {
      {"three sixes held: no three-of-a-kind negation",
       1,
       0,
       0,
       {true, true, true, false, false},
       false},
      {"three sixes held: the full house may be negated",
       0,
       0,
       1,
       {true, true, true, false, false},
       true},
      {"two sixes held: three of a kind negated", 1, 0, 0, {true, true, false, false, false}, true},
      {"no four of a kind in the hand", 0, 1, 0, {true, true, true, false, false}, false},
      {"nothing negated at chance 0", 0, 0, 0, {false, false, false, false, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rules = PlainRules();
    rules.threeOfAKindRollNegationChance = c.threeOfAKind;
    rules.fourOfAKindRollNegationChance = c.fourOfAKind;
    rules.fullHouseRollNegationChance = c.fullHouse;
    auto bot = Bot(rules, 12);
    Model_Roll_Mere_Game model = dice_hands::StandardModelShowing({6, 6, 6, 2, 2});
    // The helper only sets the faces shown; the holds are laid over them here, before the bot is
    // asked.
    for (std::size_t i = 0; i < 5; ++i) model.hand.dice[i].held = c.held[i];
    EXPECT_EQ(bot.ShouldReRollHand(model), c.reRoll);
    // Asked twice on purpose: the answer must repeat, and the second call lets the next check tell
    // one draw per call from one draw in total.
    EXPECT_EQ(bot.ShouldReRollHand(model), c.reRoll);
    // Two calls, two draws, in every case, including those where the chance is 0 or the holds rule
    // the negation out. A shortcut that skips the draw when the answer is already known would
    // shift all later random decisions of a seeded bot and fail here.
    EXPECT_EQ(bot.random.NextDouble(), DrawAfter(12, 2));
  }
}

// These limits force a re-roll without the test setting any negation chance. The turn index is 3
// throughout: a first allowed turn of 0 lets the hand stand, while 4 rejects it because 3 comes
// before 4. A maximum of 0 is reached before the bot has scored anything.
TEST(BotNegationTest, FiveOfAKindLimits) {
  testing_support::FrameDriver driver;
  struct Case {
    const char* name;
    // `minBetween` is 0 in each case, so the spacing between fives of a kind never decides the
    // result here.
    int32_t firstTurn, maxNum, minBetween, turnIndex;
    bool reRoll;
  };
  const Case cases[] = {
      {"allowed", 0, 5, 0, 3, false},
      {"before the first allowed turn", 4, 5, 0, 3, true},
      {"the bot already has its maximum", 0, 0, 0, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rules = PlainRules();
    rules.firstTurnIndexQuintzoAllowed = c.firstTurn;
    rules.maxNumQuintzos = c.maxNum;
    rules.minTurnsBetweenQuintzos = c.minBetween;
    auto bot = Bot(rules);
    Model_Roll_Mere_Game model = dice_hands::StandardModelShowing({4, 4, 4, 4, 4});
    model.turnIndex = c.turnIndex;
    EXPECT_EQ(bot.ShouldReRollHand(model), c.reRoll);
  }
}

TEST(BotFacesTest, TheLeastDesirableFaceIsReplacedAndAMissingFaceIsLogged) {
  testing_support::FrameDriver driver;
  auto bot = Bot(PlainRules());
  Model_Roll_Mere_Game model(GameType::Plus, false, std::nullopt);
  {
    // The capture lives only in this block, so the later calls are not recorded by it.
    eng::LogCapture log;
    // A null face gives index 0 and no exception. Since 0 is also a valid position, the logged
    // error is the only sign that separates this from a real answer.
    EXPECT_EQ(bot.GetIndexOfFaceToReplace(model, nullptr), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Smartest_Roll_Mere_Bot.GetIndexOfFaceToReplace: argNewFace is null"));
  }
  // The ones are the least desirable faces of the plus table.
  const Face_Yacht_Die wild{Rollmere::DieSymbolEnum::Wild};
  const int index = bot.GetIndexOfFaceToReplace(model, &wild);
  // Checked by face and not by position, as more than one die face may be a one. The face is still
  // there because the query only reports the index; `ApplyFacesToDice` does the replacing.
  EXPECT_EQ(model.currentDieFaces[static_cast<std::size_t>(index)], Number(1));
  // Each wild takes the place of one existing face, and the two together use up the ones of the
  // plus table.
  bot.ApplyFacesToDice(model, {wild, wild});
  EXPECT_EQ(std::count(model.currentDieFaces.begin(), model.currentDieFaces.end(), wild), 2);
  EXPECT_EQ(std::count(model.currentDieFaces.begin(), model.currentDieFaces.end(), Number(1)), 0);
  // The order of the two faces matters: wild then two is accepted, two then wild is refused.
  EXPECT_TRUE(bot.ShouldShareDiceValues(model, wild, Number(2)));
  EXPECT_FALSE(bot.ShouldShareDiceValues(model, Number(2), wild));
  // An empty table has nothing to replace.
  model.currentDieFaces.clear();
  // The new face is dropped instead of being appended, so the table stays empty.
  bot.ApplyFacesToDice(model, {wild});
  EXPECT_TRUE(model.currentDieFaces.empty());
}

TEST(BotFacesTest, ABotNeedsDiceBotParameters) {
  // Derives from the general league parameters but not from the dice ones. It compiles as a
  // constructor argument, so the mismatch can only be caught by the cast at run time.
  class Other final : public ZVM::Leagues::ZVMILeaguesBotParameters {};
  EXPECT_THROW(Rollmere::Smartest_Roll_Mere_Bot(1, "x", std::make_shared<Other>()),
               rt::InvalidCastException);
}

TEST(BotFacesTest, ABotDefinitionHoldsAttributesButNoLeagueParameters) {
  testing_support::FrameDriver driver;
  Rollmere::Definition_Roll_Mere_Bot definition;
  // Without attributes the getters fall back to 0 and an empty string, so a half-built definition
  // can be queried.
  EXPECT_EQ(definition.GetUniqueId(), 0);
  EXPECT_EQ(definition.GetAvatar(), "");
  definition.botAttributes = std::make_shared<Rollmere::Attributes_Roll_Mere_Bot>(
      leagues_test_support::ParticipantName(0), 4242, "Avatars/Opal");
  EXPECT_EQ(definition.GetUniqueId(), 4242);
  EXPECT_EQ(definition.GetAvatar(), "Avatars/Opal");
  // Compares the text keys, not translated names, so the check does not hang on the language in
  // use.
  EXPECT_EQ(definition.GetBotAttributes()->GetName().locKey(),
            leagues_test_support::ParticipantName(0).locKey());
  eng::LogCapture log;
  // Asking for parameters returns null and logs an error; it does not throw, so a caller has to
  // handle the null.
  EXPECT_EQ(definition.GetBotParameters(), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "ILeaguesBotParameters are not supported on the BotDefinition class."));
}

// The shipped league's bots carry their names as text keys: a participant takes the name in
// the player's language.
class LeagueBotNamesTest : public localization_test_support::LocalizationRun {};

TEST_F(LeagueBotNamesTest, TheShippedBotsAreNamedInThePlayersLanguage) {
  struct Case {
    eng::SystemLanguage language;
    const char* country;
    std::vector<std::string> firstNames;
  };
  // Only the first name differs between the two languages, Opal against Opale, so that entry is
  // the one that proves the translation took place.
  for (const Case& c : {Case{eng::SystemLanguage::English, "US", {"Opal", "Rowan", "Mika"}},
                        Case{eng::SystemLanguage::French, "FR", {"Opale", "Rowan", "Mika"}}}) {
    SCOPED_TRACE(c.country);
    SetDevice(c.language, c.country);
    // Comes after `SetDevice` so that the restarted run starts with the new language and country.
    Restart();
    const auto definitions = Rollmere::Assets_Roll_Mere_Bots::LoadLeagueDefinitions();
    ASSERT_NE(definitions, nullptr);
    // A new configuration for each language keeps the participants of the first pass out of the
    // second.
    ZVM::Leagues::Configuration_ZVM_Leagues league;
    Rollmere::Assets_Roll_Mere_Bots::ApplyLeagueDefinitions(*definitions, league);
    // Guards the indexing below; the league may hold more bots than the names listed here.
    ASSERT_GE(league.participantDefinitions.size(), c.firstNames.size());
    std::vector<std::string> names;
    for (std::size_t k = 0; k < c.firstNames.size(); ++k) {
      const auto& definition = league.participantDefinitions[k];
      EXPECT_TRUE(definition->GetName().IsValid());
      // Ids run on from `firstBotId` in list order: the third bot has `firstBotId + 2`. Reordering
      // the list therefore changes which bot an id means.
      EXPECT_EQ(definition->GetUniqueID(), definitions->firstBotId + static_cast<int32_t>(k));
      EXPECT_EQ(definition->GetAvatar(), definitions->botAvatar);
      // The definition carries a key, the participant a plain string, so the participant must be
      // built while the language under test is active.
      ZVM::Leagues::Data_ZVM_Leagues_Participant participant(definition);
      names.push_back(participant.name);
    }
    EXPECT_EQ(names, c.firstNames);
  }
}

class BotManagerTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    leagues =
        eng::SceneObject::Create("Leagues")->AddComponent<dice_test_support::TestLeaguesManager>();
    leagues->leaguesConfiguration = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
    leagues->leaguesConfiguration->tierDefinitions =
        Rollmere::Assets_Roll_Mere_Bots::LoadLeagueBotTiers();
    // The second entry supplies the identity of the fallback opponent: its id 4242 and name Opal
    // are expected again in the deal test.
    leagues->activeLeaguesPlayers = {{1, "me", true, nullptr}, {4242, "Opal", false, nullptr}};
    manager = eng::SceneObject::Create("Bots")->AddComponent<Rollmere::Manager_Roll_Mere_Bot>();
    manager->ftueBotParamsDefinition = Rollmere::Assets_Roll_Mere_Bots::LoadBotParameters(
        Rollmere::Assets_Roll_Mere_Bots::FIRST_GAME_BOT_PATH);
  }

  dice_test_support::TestLeaguesManager* leagues = nullptr;
  Rollmere::Manager_Roll_Mere_Bot* manager = nullptr;
};

TEST_F(BotManagerTest, DealsOutsideTheFirstGameGiveTheLeagueOpponentAndAFirstGameFallback) {
  ASSERT_GE(leagues->leaguesConfiguration->tierDefinitions.size(), 2u);
  // Has to precede the deals, since seed 1 is what makes the opponent play the parameters of
  // `tierDefinitions[1]`.
  leagues->SetPlatformGameBotSeed(1);
  const auto tierParams =
      leagues->leaguesConfiguration->tierDefinitions[1].botsParameters.front()->GetBotParameters();
  std::vector<std::shared_ptr<Rollmere::Base_Roll_Mere_Bot>> opponents;
  for (int deal = 0; deal < 2; ++deal) {
    // The first pass starts a new game and the second resumes one; both must set up the opponent
    // and the fallback.
    deal == 0 ? manager->HandleNewGameStarted() : manager->HandleResumedGame();
    auto* opponent =
        dynamic_cast<Rollmere::Smartest_Roll_Mere_Bot*>(manager->currOpponentBot.get());
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->uniqueID, 5001);
    EXPECT_EQ(opponent->botName, "Rolling Rosa");
    EXPECT_EQ(opponent->parameters, tierParams);
    // The bot's id doubles as its random seed, and a newly dealt bot has not drawn yet, so its
    // next number is the first of seed 5001.
    EXPECT_EQ(opponent->random.NextDouble(), DrawAfter(5001, 0));
    const auto& fallback = manager->currFallbackOpponentBot;
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->uniqueID, 4242);
    EXPECT_EQ(fallback->botName, "Opal");
    // Same object as the manager's first-game parameters, while the id and name come from the
    // league player.
    EXPECT_EQ(fallback->parameters, manager->ftueBotParamsDefinition->botParams);
    // Holding the shared pointer keeps the first bot alive after the manager replaces it.
    // Otherwise the second bot could be allocated at the same address and the final comparison
    // would mean nothing.
    opponents.push_back(manager->currOpponentBot);
  }
  EXPECT_NE(opponents[0], opponents[1]);
}

// A platform match's game record carries the bot tier: the dice league's new-game bots play that
// tier's behaviour, and a seed past the last tier plays tier 0's and is put back to 0.
class DiceLeagueBotSeedTest : public localization_test_support::LocalizationRun {};

TEST_F(DiceLeagueBotSeedTest, ThePlatformMatchsBotSeedPicksTheTierOfTheNewGamesBots) {
  auto* leagues =
      eng::SceneObject::Create("Leagues")->AddComponent<Rollmere::Manager_Roll_Mere_Leagues>();
  leagues->leaguesConfiguration = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
  leagues->leaguesConfiguration->tierDefinitions =
      Rollmere::Assets_Roll_Mere_Bots::LoadLeagueBotTiers();
  const auto& tiers = leagues->leaguesConfiguration->tierDefinitions;
  ASSERT_GE(tiers.size(), 2u);
  auto* match = eng::SceneObject::Create("Match")->AddComponent<Rollmere::Logic_Roll_Mere_Game>();
  auto game =
      std::make_shared<Corvel::GameLogic::YachtGame>(nullptr, nullptr, false, nullptr, true, false);
  match->SetYachtGame(game);
  struct Case {
    int32_t seed;
    std::size_t tier;
    int32_t recorded;
  };
  // With three tiers `last` is 2, so the cases are seed 1 to tier 1, seed 2 to tier 2, seed 3 to
  // tier 0 and seed -1 to tier 0. The last two are also recorded as 0.
  const int32_t last = static_cast<int32_t>(tiers.size()) - 1;
  for (const Case& c : {Case{1, 1, 1}, Case{last, static_cast<std::size_t>(last), last},
                        Case{last + 1, 0, 0}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(c.seed);
    // Set before the bots are requested, because `GetBotsForNewGame` both reads the seed and
    // corrects it in the game record.
    game->BotSeed = c.seed;
    const auto bots = leagues->GetBotsForNewGame();
    ASSERT_FALSE(bots.empty());
    for (const auto& bot : bots) {
      // A bot belongs to the tier if it is the very parameters object one of the tier's entries
      // holds; equal values in another object would not count.
      bool ofTier = false;
      for (const auto& held : tiers[c.tier].botsParameters)
        ofTier = ofTier || held->GetBotParameters() == bot;
      EXPECT_TRUE(ofTier) << "a bot of another tier";
    }
    EXPECT_EQ(game->BotSeed, c.recorded);
  }
}

TEST_F(BotManagerTest, MissingLeaguePlayersAreLogged) {
  // Only the players are removed; the tiers and first-game parameters from `SetUp` stay, so the
  // missing participant alone causes the error. Neither bot may be left half set up.
  leagues->activeLeaguesPlayers.clear();
  eng::LogCapture log;
  manager->RefreshOpponentBot();
  EXPECT_EQ(manager->currOpponentBot, nullptr);
  EXPECT_EQ(manager->currFallbackOpponentBot, nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Manager_Roll_Mere_Bot.RefreshOpponentBot: no opponent participant or "
                           "first-game parameters"));
}

TEST_F(BotManagerTest, TheMulliganRulesAreTheBotsOrTheCurrentOpponentsForTheGameType) {
  // Needed first: it creates the `currOpponentBot` that is dereferenced below and that serves when
  // no bot is passed.
  manager->RefreshOpponentBot();
  Model_Roll_Mere_Game plus(GameType::Plus, false, std::nullopt);
  EXPECT_EQ(Logic_Roll_Mere_Game_Model::GetCurrentMulliganRules(plus, nullptr),
            &manager->currOpponentBot->parameters->plusRulesDefinition);
  auto bot = Bot(PlainRules());
  Model_Roll_Mere_Game standard;
  // A bot passed in wins over the manager's current opponent, which still exists here. Addresses
  // are compared, so the result must point into that bot's parameters and not at a copy.
  EXPECT_EQ(Logic_Roll_Mere_Game_Model::GetCurrentMulliganRules(standard, &bot),
            &bot.parameters->rulesDefinition);
}

TEST_F(BotManagerTest, TheAuthoredRulesCoverEveryPatternClass) {
  for (auto path : {Rollmere::Assets_Roll_Mere_Bots::FIRST_GAME_BOT_PATH,
                    Rollmere::Assets_Roll_Mere_Bots::HINT_BOT_PATH}) {
    SCOPED_TRACE(path);
    const auto asset = Rollmere::Assets_Roll_Mere_Bots::LoadBotParameters(path);
    const auto& plus = asset->botParams->plusRulesDefinition.rules;
    const auto& standard = asset->botParams->rulesDefinition.rules;
    ASSERT_FALSE(standard.empty());
    // Searches the plus rules only; the standard rules just have to be non-empty.
    const auto any = [&](auto test) { return std::any_of(plus.begin(), plus.end(), test); };
    EXPECT_TRUE(any([](const auto& r) { return r.IsPattern_DiceExplicit(); }));
    EXPECT_TRUE(any([](const auto& r) { return r.IsPattern_DiceColors(); }));
    EXPECT_TRUE(any([](const auto& r) { return r.IsPattern_DiceSymbols(); }));
    // One single rule must use both As and Bs; two rules with one kind each would not satisfy
    // this.
    EXPECT_TRUE(any([](const auto& r) { return r.GetNumAs() > 0 && r.GetNumBs() > 0; }));
    EXPECT_GT(asset->botParams->rulesDefinition.chanceSacrificeOrder, 0);
    EXPECT_GT(asset->botParams->rulesDefinition.onesScratchOrder, 0);
  }
  EXPECT_EQ(Rollmere::Assets_Roll_Mere_Bots::LoadLeagueBotTiers().size(), 3u);
}

// The tier list reads the current member names and, for lists written before them, the
// earlier ones; a list holding both takes the current ones.
TEST(LeagueBotTierListTest, ReadsTheCurrentNamesAndTheEarlierOnes) {
  struct Case {
    const char* name;
    const char* json;
    // One inner list per tier in file order; a tier without paths stays as an empty entry.
    std::vector<std::vector<std::string>> paths;
  };
  const Case cases[] = {
      {"current",
       R"({"tierDefinitions":[{"botsParameters":["A"]},{"botsParameters":["B","C"]}]})",
       {{"A"}, {"B", "C"}}},
      {"earlier", R"({"tiers":[{"botParameters":["A"]},{"botParameters":[]}]})", {{"A"}, {}}},
      {"mixed in one list",
       R"({"tiers":[{"botsParameters":["A"]},{"botParameters":["B"]}]})",
       {{"A"}, {"B"}}},
      {"both: the current wins",
       R"({"tierDefinitions":[{"botsParameters":["N"],"botParameters":["O"]}],"tiers":[{"botParameters":["O"]},{}]})",
       {{"N"}}},
      {"an empty current list wins",
       R"({"tierDefinitions":[],"tiers":[{"botParameters":["O"]}]})",
       {}},
      {"neither", R"({})", {}},
  };
  // The list name and the name inside each tier are resolved separately, which is why the mixed
  // case works. Lists are never merged: with both present, two earlier tiers beside one current
  // tier give one tier. Presence decides, not size, so an empty current list still hides a filled
  // earlier one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rollmere::Tiers_Roll_Mere_Bots list;
    Rollmere::FromJson(rt::Json::Parse(c.json), list);
    std::vector<std::vector<std::string>> paths;
    for (const auto& tier : list.Tiers()) paths.push_back(tier.BotParameterPaths());
    EXPECT_EQ(paths, c.paths);
  }
}

}  // namespace
