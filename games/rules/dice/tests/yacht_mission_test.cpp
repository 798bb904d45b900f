// Mission counts of a five-dice match: only the tracked kinds count, from saved slots, rolls
// and the bonus, and they survive a continued match and the match's game data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/rules/dice/tests/fake_dice_engine.h"
#include "games/rules/dice/yacht_game.h"

namespace {

using namespace yacht_test;
using Corvel::Shared::QUEST_GAME_ATTAIN;
using Q = QUEST_GAME_ATTAIN;
using Counts = std::vector<std::pair<Q, int32_t>>;

// Keeps the order of the counts, so a comparison checks which kinds come back, their counts and
// their order.
Counts Entries(const MissionCounts& counts) {
  return Counts(counts.begin(), counts.end());
}

std::shared_ptr<Data_Initialize> Init(rt::NList<Q> missions) {
  auto init = std::make_shared<Data_Initialize>();
  init->ReplayTimeMs = 360000;
  init->Version = 1;
  init->MissionList = std::move(missions);
  return init;
}

TEST(YachtMissionTest, SavedSlotsCountTheirKindByName) {
  struct Case {
    const char* slot;
    int32_t score;
    Counts expected;
  };
  // The expected lists follow this order, because the mission enters its kinds in list order.
  const rt::NList<Q> tracked{Q::PENTROLL_FULLHOUSE, Q::PENTROLL_THREEOFAKIND, Q::PENTROLL_QUINTZO};
  // The slot name is upper-cased behind PENTROLL_ and must equal a member name: quintzo becomes
  // PENTROLL_QUINTZO and counts, while 402 becomes PENTROLL_402 and finds nothing. A hit adds 1
  // whatever the score, so 50 points still give 1, and 0 or -5 points give none.
  const std::vector<Case> cases = {
      {"FullHouse",
       25,
       {{Q::PENTROLL_FULLHOUSE, 1}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 0}}},
      {"FullHouse",
       0,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 0}}},
      {"FullHouse",
       -5,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 0}}},
      {"ThreeOfAKind",
       18,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 1}, {Q::PENTROLL_QUINTZO, 0}}},
      {"quintzo",
       50,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 1}}},
      {"Chance",
       30,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 0}}},
      {"Sixes",
       30,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 0}}},
      // A kind's number or a list of names is no slot name.
      {"402",
       30,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 0}}},
      {"FullHouse, PENTROLL_QUINTZO",
       30,
       {{Q::PENTROLL_FULLHOUSE, 0}, {Q::PENTROLL_THREEOFAKIND, 0}, {Q::PENTROLL_QUINTZO, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " " + std::to_string(c.score));
    // A new mission for each case, since counts add up over its lifetime.
    YachtMission mission(tracked);
    mission.OnScoreToSave(c.score, c.slot);
    EXPECT_EQ(Entries(mission.GetMissionAttrs()), c.expected);
  }
}

TEST(YachtMissionTest, AnUntrackedKindIsNeverCountedNorReturned) {
  YachtMission mission(rt::NList<Q>{Q::PENTROLL_FULLHOUSE});
  // The four calls from here to Add name kinds other than the tracked full house, so each leaves
  // the counts alone; LargeStraight, for one, gives PENTROLL_LARGESTRAIGHT.
  mission.OnScoreToSave(40, "LargeStraight");
  mission.OnFourSameDice(3);
  mission.OnGameBonus();
  mission.Add(Q::PENTROLL_QUINTZO, 4);
  MissionCounts saved;
  saved.Add(Q::PENTROLL_BONUS, 2);
  saved.Add(Q::PENTROLL_FULLHOUSE, 3);
  // Saved counts are added to what is there: the full house goes from 0 to 3, and the saved bonus
  // of 2 is dropped.
  mission.SetMissionAttrs(saved);
  EXPECT_EQ(Entries(mission.GetMissionAttrs()), (Counts{{Q::PENTROLL_FULLHOUSE, 3}}));

  YachtMission none{rt::NList<Q>()};
  // With an empty list there is no entry to raise, so the result is empty rather than a bonus of
  // 0.
  none.OnGameBonus();
  EXPECT_EQ(none.GetMissionAttrs().Count(), 0);
}

class YachtRollMissionTest : public ::testing::Test {
 protected:
  // The engine is reached through YachtPorts rather than passed to the game, so each test installs
  // a new fake before it builds one.
  void SetUp() override { YachtPorts::SetDiceEngine(std::make_shared<FakeDiceEngine>()); }
};

TEST_F(YachtRollMissionTest, ARollNewlyShowingFourOfAValueCountsIt) {
  struct Case {
    const char* name;
    std::vector<YachtRollInfo> after;
    Counts expected;
  };
  // Marks the first dice as held: five sixes with held 2 give two held and three free.
  const auto dice = [](std::vector<int32_t> values, int held) {
    std::vector<YachtRollInfo> out;
    for (std::size_t i = 0; i < values.size(); ++i)
      out.push_back({values[i], static_cast<int>(i) < held});
    return out;
  };
  // A value counts when it shows at least four times with at most three of those held. Five sixes
  // with three held pass, with four held they fail, and five of a value still add 1.
  const std::vector<Case> cases = {
      {"five sixes, two held",
       dice({6, 6, 6, 6, 6}, 2),
       {{Q::PENTROLL_FOUR_SAME_6, 1}, {Q::PENTROLL_FOUR_SAME_2, 0}}},
      {"five sixes, three held",
       dice({6, 6, 6, 6, 6}, 3),
       {{Q::PENTROLL_FOUR_SAME_6, 1}, {Q::PENTROLL_FOUR_SAME_2, 0}}},
      {"five sixes, four held",
       dice({6, 6, 6, 6, 6}, 4),
       {{Q::PENTROLL_FOUR_SAME_6, 0}, {Q::PENTROLL_FOUR_SAME_2, 0}}},
      {"three sixes",
       dice({6, 6, 6, 2, 1}, 0),
       {{Q::PENTROLL_FOUR_SAME_6, 0}, {Q::PENTROLL_FOUR_SAME_2, 0}}},
      {"four twos",
       dice({2, 2, 5, 2, 2}, 0),
       {{Q::PENTROLL_FOUR_SAME_6, 0}, {Q::PENTROLL_FOUR_SAME_2, 1}}},
      // A dual-value face lists both values: four entries of 6 from four dice.
      {"dual faces",
       {{6, false}, {6, false}, {2, false}, {6, false}, {3, false}, {6, false}},
       {{Q::PENTROLL_FOUR_SAME_6, 1}, {Q::PENTROLL_FOUR_SAME_2, 0}}},
      {"no dice", {}, {{Q::PENTROLL_FOUR_SAME_6, 0}, {Q::PENTROLL_FOUR_SAME_2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YachtGame game(nullptr, Init(rt::NList<Q>{Q::PENTROLL_FOUR_SAME_6, Q::PENTROLL_FOUR_SAME_2}),
                   false, nullptr, false, false);
    // The roll before is five held ones, yet no case expects anything from it: the rule reads the
    // dice after the roll alone.
    game.OnRollDice(dice({1, 1, 1, 1, 1}, 5), c.after);
    EXPECT_EQ(Entries(game.GetYachtMission().GetMissionAttrs()), c.expected);
  }
}

TEST_F(YachtRollMissionTest, BonusAndSavedScoresReachTheMissionThroughTheGame) {
  YachtGame game(nullptr, Init(rt::NList<Q>{Q::PENTROLL_BONUS, Q::PENTROLL_FULLHOUSE}), false,
                 nullptr, false, false);
  game.OnBonus();
  game.OnScoreToSave(25, "FullHouse");
  // A score of 0 returns before the count, so the full house ends at 1, not 2.
  game.OnScoreToSave(0, "FullHouse");
  EXPECT_EQ(Entries(game.GetYachtMission().GetMissionAttrs()),
            (Counts{{Q::PENTROLL_BONUS, 1}, {Q::PENTROLL_FULLHOUSE, 1}}));
}

TEST_F(YachtRollMissionTest, AContinuedMatchRestoresCountsOfTrackedKindsOnly) {
  auto data = std::make_shared<GameData>();
  // Both this flag and the cache below are needed; without either, the game deals a new match and
  // leaves the saved counts unread.
  data->IsContinue = true;
  data->GameCache = std::make_shared<GameCache>();
  data->MissionAttrs.emplace();
  data->MissionAttrs->Add(Q::PENTROLL_FULLHOUSE, 2);
  data->MissionAttrs->Add(Q::PENTROLL_QUINTZO, 5);
  // The full house takes its saved 2, the bonus keeps its starting 0 and the 5 of the untracked
  // kind is dropped.
  YachtGame game(nullptr, Init(rt::NList<Q>{Q::PENTROLL_FULLHOUSE, Q::PENTROLL_BONUS}), false, data,
                 false, false);
  EXPECT_EQ(Entries(game.GetYachtMission().GetMissionAttrs()),
            (Counts{{Q::PENTROLL_FULLHOUSE, 2}, {Q::PENTROLL_BONUS, 0}}));
  // A replay never restores: the saved data is no save to continue there.
  YachtGame replay(nullptr, Init(rt::NList<Q>{Q::PENTROLL_FULLHOUSE}), true, data, false, false);
  // The data is the same as above, but the replay flag sends the constructor down the new-match
  // path, so the count stays 0.
  EXPECT_EQ(Entries(replay.GetYachtMission().GetMissionAttrs()),
            (Counts{{Q::PENTROLL_FULLHOUSE, 0}}));
}

}  // namespace
