// A collection event's row of tiers: the tier and progress of a total, the tiers a jump
// completes once or round again, validity, and the tiers' storage keys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/storage/kvx_dictionary_storage.h"
#include "meta/leagues/events/definition_zvm_collection_event.h"

namespace collection_event_test {

using ZVM::CollectionEvents::Definition_ZVM_Collection_Event;
using ZVM::CollectionEvents::Definition_ZVM_Collection_Event_Tier;
using ZVM::CollectionEvents::RewardItem;
using ZVM::CollectionEvents::TierList;
using ZVM::CollectionEvents::TierPtr;

// The goal is the tier's own amount, not a running total. The single reward makes a tier with a
// goal above 0 valid.
TierPtr Tier(int32_t goal, int32_t rewardItem = 7) {
  return std::make_shared<Definition_ZVM_Collection_Event_Tier>(
      goal, std::vector<RewardItem>{RewardItem(rewardItem, 1, false)});
}

// Goals 5, 10, 20: running totals 5, 15, 35.
Definition_ZVM_Collection_Event Row() {
  Definition_ZVM_Collection_Event definition;
  definition.SetDefaultTiers({Tier(5, 11), Tier(10, 12), Tier(20, 13)});
  return definition;
}

// Turns a result back into positions by comparing pointers, so the returned tiers must be the
// definition's own objects and not copies. A tier that was completed twice gives its index twice,
// which is how the rounds of a repeating row become visible.
std::vector<int32_t> Indices(const Definition_ZVM_Collection_Event& definition,
                             const TierList& tiers) {
  std::vector<int32_t> indices;
  for (const TierPtr& tier : tiers) {
    for (int32_t i = 0; i < definition.GetNumberOfEventTiers(); ++i) {
      if (definition.GetTierForTierIndex(i) == tier) indices.push_back(i);
    }
  }
  return indices;
}

TEST(CollectionEventTest, TheTierAndProgressOfATotal) {
  const Definition_ZVM_Collection_Event definition = Row();
  struct Case {
    int32_t total, tier, progress;
  };
  // A total of 14 has passed the first goal of 5 and leaves 9 in tier 1; at 15 tier 1 is complete
  // and tier 2 starts at 0. Past the end the last tier is kept and its progress is not capped: 40
  // - 15 gives 25 against a goal of 20.
  for (const Case& c : {Case{0, 0, 0}, Case{4, 0, 4}, Case{5, 1, 0}, Case{14, 1, 9}, Case{15, 2, 0},
                        Case{35, 2, 20}, Case{40, 2, 25}}) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(definition.GetTierIndexForNumObjectsCollected(c.total), c.tier);
    EXPECT_EQ(definition.GetTierForNumObjectsCollected(c.total),
              definition.GetTierForTierIndex(c.tier));
    EXPECT_EQ(definition.GetProgressInCurrentTierForTotalObjectsCollected(c.total), c.progress);
  }
  EXPECT_EQ(definition.GetNumObjectsNeededToCompleteEvent(), 35);
  EXPECT_EQ(definition.GetNumberOfObjectsToCollectForTierIndex(1), 15);
  // The sum includes the tier itself, 5 + 10, and is the same whether the tier is named by index
  // or by pointer.
  EXPECT_EQ(
      definition.CalculateTotalObjectsToCollectToCompleteTier(definition.GetTierForTierIndex(1)),
      15);

  const Definition_ZVM_Collection_Event empty;
  // Without tiers the index is -1, so a caller has to check it before using it as a position.
  EXPECT_EQ(empty.GetTierIndexForNumObjectsCollected(3), -1) << "no tiers";
  EXPECT_EQ(empty.GetTierForNumObjectsCollected(3), nullptr);
  EXPECT_TRUE(empty.GetTiersForObjectsCollected(0, 10, false).empty());
}

TEST(CollectionEventTest, TheTiersAJumpCompletes) {
  const Definition_ZVM_Collection_Event definition = Row();
  struct Case {
    const char* name;
    int32_t from, to;
    bool oneTime;
    std::vector<int32_t> tiers;
  };
  // A tier is completed when its running total lies above the start and at or below the end. A
  // repeating row carries on after 35 with 40, 50 and 70, so 30 to 40 passes 35 and 40, and 0 to
  // 70 passes all six. From 6 to 14 nothing is passed: 5 is behind and 15 is still ahead.
  const Case cases[] = {
      {"one time, 4 to 15", 4, 15, true, {0, 1}},
      {"one time, 14 to 100 stops at the end", 14, 100, true, {1, 2}},
      {"repeating, 30 to 40 goes round to tier 0", 30, 40, false, {2, 0}},
      {"repeating, 0 to 70 goes round twice", 0, 70, false, {0, 1, 2, 0, 1, 2}},
      {"no tier reached", 6, 14, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Indices(definition, definition.GetTiersForObjectsCollected(c.from, c.to, c.oneTime)),
              c.tiers);
  }
  // A repeating row of goals that add up to nothing goes round only once.
  Definition_ZVM_Collection_Event zero;
  // A round of goal 0 does not move the running total, so counting rounds until the total passes 5
  // would never end.
  zero.SetDefaultTiers({Tier(0)});
  EXPECT_EQ(zero.GetTiersForObjectsCollected(0, 5, false).size(), 1u);
}

// A valid tier needs both a goal above 0 and at least one reward.
TEST(CollectionEventTest, ValidityAndTheTiersInUse) {
  EXPECT_TRUE(Tier(1)->isValid());
  EXPECT_FALSE(Tier(0)->isValid()) << "a goal of 0";
  EXPECT_FALSE(Definition_ZVM_Collection_Event_Tier(5, {}).isValid()) << "no rewards";

  Definition_ZVM_Collection_Event definition = Row();
  auto loaded = std::make_shared<TierList>(TierList{Tier(2)});
  definition.SetTiers(loaded);
  EXPECT_EQ(definition.GetNumberOfEventTiers(), 1);
  // The definition shares the list with its caller, so a later change through the caller's pointer
  // changes the event as well.
  loaded->push_back(Tier(3));
  EXPECT_EQ(definition.GetNumberOfEventTiers(), 2) << "the list itself is used";
  // The default row is kept apart from the loaded one and returns unchanged, with its sum of 35.
  definition.SetTiersToDefault();
  EXPECT_EQ(definition.GetNumObjectsNeededToCompleteEvent(), 35);
}

TEST(CollectionEventTest, ATierSavesAndLoadsUnderItsOwnersPrefix) {
  KVX::KVXDictionaryStorage storage;
  Definition_ZVM_Collection_Event_Tier tier(10,
                                            {RewardItem(-1, 0, false), RewardItem(-1, 0, false)});
  tier.defaultTierRewards[0].itemID = 5;
  tier.defaultTierRewards[0].count = 2;
  tier.defaultTierRewards[1].itemID = 6;
  tier.defaultTierRewards[1].count = 3;
  // The keys are built as P, then Reward1, then Count. Rewards are numbered from 0, so Reward1 is
  // the second one, with its count of 3.
  storage.SaveMyDataWithPrefix(&tier, "P");
  EXPECT_EQ(storage.GetInt("PObjectToCollectGoal", -1), 10);
  EXPECT_EQ(storage.GetInt("PRewardsCount", -1), 2);
  EXPECT_EQ(storage.GetInt("PReward1Count", -1), 3) << "prefixes join by plain concatenation";

  // Starting with one reward and ending with two shows that the stored count decides the size of
  // the list.
  Definition_ZVM_Collection_Event_Tier read(1, {RewardItem(-1, 0, false)});
  storage.LoadMyDataWithPrefix(&read, "P");
  EXPECT_EQ(read.objectToCollectGoal(), 10);
  ASSERT_EQ(read.tierRewards().size(), 2u) << "the old rewards are replaced";
  EXPECT_EQ(read.tierRewards()[0].itemID, 5);
  EXPECT_EQ(read.tierRewards()[1].count, 3);

  // Nothing was stored under Q, so the load clears the tier instead of keeping its goal of 4, and
  // a tier like that is no longer valid.
  Definition_ZVM_Collection_Event_Tier missing(4, {RewardItem(-1, 0, false)});
  storage.LoadMyDataWithPrefix(&missing, "Q");
  EXPECT_EQ(missing.objectToCollectGoal(), 0);
  EXPECT_TRUE(missing.tierRewards().empty());
}

}  // namespace collection_event_test
