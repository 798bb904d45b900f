/*
 * Feeds hand-built quest records to the normal, achievement and seasonal quest containers and
 * checks the keys, lists, claimable counts and reward lookups read back from them. Quest and
 * Seasonal build the records with end times relative to kServerNow, and the fixture installs a
 * test clock before each test, so the offset given to a record decides whether its quest still
 * runs. Most behaviour is checked through tables of cases, whose names show up in a failure
 * through SCOPED_TRACE. The last test changes or destroys a container from inside its own
 * announcement.
 */
#include "data/info/quest_containers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/info/tests/heard_values.h"
#include "data/info/tests/info_test_support.h"

namespace Corvel::Data {
namespace {

using Shared::INVENTORY;
using Shared::QUEST_TYPE;
using Shared::REWARD_TYPE;
using testing_info::Heard;
using testing_info::kServerNow;
using Ids = std::optional<std::vector<int32_t>>;

// Wraps the ids in a filled optional, so an expected empty list stays distinct from the nullopt
// that Indices gives for a null list.
Ids Some(std::initializer_list<int32_t> ids) {
  return std::vector<int32_t>(ids);
}
// Keeps the list's own order, so comparing the result with Some checks the sorting as well as the
// membership.
template <class List>
Ids Indices(const std::unique_ptr<List>& list) {
  if (!list) return std::nullopt;
  std::vector<int32_t> ids;
  for (const auto& entry : *list) ids.push_back(entry->Index());
  return ids;
}

// One step row for both record kinds. Rows are written as positional braces such as {2, 2, false,
// {}, 7}, so the field order is part of every table below. Seasonal copies current, target and
// done only; rewards, index and goal have an effect just in Quest.
struct SubRow {
  int32_t current;
  int32_t target;
  bool done = false;  // received, or closed for a seasonal step
  std::vector<Shared::ItemTypeValue> rewards = {};
  int32_t index = 0;
  Shared::QUEST_GOAL_TYPE goal = Shared::QUEST_GOAL_TYPE::PLAY;
};

// The defaults give a running, unreceived quest at 0 of 3. endHours counts from kServerNow: 24
// still runs, while 0 or a negative value has ended.
Shared::Mission_Quest Quest(int32_t index, QUEST_TYPE type, int32_t current = 0, int32_t target = 3,
                            bool received = false, const std::vector<SubRow>& subs = {},
                            double endHours = 24, int32_t order = 0) {
  Shared::Mission_Quest quest;
  quest.questIndex = index;
  quest.questType = type;
  quest.currentValue = current;
  quest.targetValue = target;
  quest.isReceived = received;
  quest.initTime = kServerNow.AddHours(endHours);
  quest.order = order;
  std::vector<Shared::QuestSubs> steps;
  for (const SubRow& row : subs) {
    Shared::QuestSubs sub;
    // Each step carries its quest's index, which lets the reward test tell from a step alone which
    // achievement it belongs to.
    sub.questIndex = index;
    sub.subIndex = row.index;
    sub.currentValue = row.current;
    sub.targetValue = row.target;
    sub.isReceived = row.done;
    sub.subRewards = row.rewards;
    sub.goalType = row.goal;
    steps.push_back(sub);
  }
  quest.lstSubs = steps;
  return quest;
}

// Unlike Quest, the end offset is in seconds, and a step's done flag lands in isClosed rather than
// isReceived.
Shared::Seasonal_Quest Seasonal(int32_t index, int32_t points, int32_t maxPoints,
                                const std::vector<SubRow>& subs = {}, std::string title = "",
                                double endSeconds = 3600, int32_t order = 0) {
  Shared::Seasonal_Quest quest;
  quest.questIndex = index;
  quest.currentCollectPoint = points;
  quest.maxCollrectPoint = maxPoints;
  quest.title = title;
  quest.questEndTime = kServerNow.AddSeconds(endSeconds);
  quest.order = order;
  std::vector<Shared::Subs_Quest_Season> steps;
  for (const SubRow& row : subs) {
    Shared::Subs_Quest_Season sub;
    sub.currentValue = row.current;
    sub.targetValue = row.target;
    sub.isClosed = row.done;
    steps.push_back(sub);
  }
  quest.lstSubs = steps;
  return quest;
}

// Takes the items by value and moves them on. The containers' list overloads take a pointer, so
// the result has to be put in a named variable before it is applied.
template <class T>
rt::NList<T> List(std::vector<T> items) {
  return rt::NList<T>(std::move(items));
}

// The id is a double so that a fractional value such as 601.7 can be built.
Shared::ItemTypeValue Item(double id) {
  return {REWARD_TYPE::ITEM, rt::Decimal(id)};
}
Shared::ItemTypeValue Gems(int32_t count) {
  return {REWARD_TYPE::GEM, rt::Decimal(count)};
}

// The item catalogue's slots of the items these tests reward.
Shared::INVENTORY SlotOf(const Shared::ItemTypeValue& reward) {
  // 502 is listed although only a daily quest rewards it: its absence from the index then comes
  // from the quest type, not from an unknown slot. 999 is left out on purpose of the unknown item
  // case.
  static const std::map<int32_t, INVENTORY> slots = {
      {501, INVENTORY::AVATAR}, {502, INVENTORY::AVATAR}, {601, INVENTORY::BORDER}};
  // MAX stands for no slot here, both for gems and for an item the map lacks.
  if (reward.type != REWARD_TYPE::ITEM) return INVENTORY::MAX;
  // The conversion drops the fraction, so 601.7 is looked up as 601 and gives BORDER.
  const auto found = slots.find(rt::Decimal::ToInt32(reward.value));
  return found == slots.end() ? INVENTORY::MAX : found->second;
}

// GoogleTest builds a new fixture object for each test, so the three containers start empty every
// time.
class QuestContainersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = testing_info::InstallClock();
    // Set before a test applies its list, because the reward index is built from the list with
    // this function's slots.
    achievements.SetRewardInventorySlot(SlotOf);
  }
  std::shared_ptr<testing_info::FixedServerClock> clock;
  Container_Quest_Mission_Info normal;
  Container_Quest_Achieve_Mission_Info achievements;
  Container_Quest_Seasonal_Mission_Info seasonal;
};

TEST_F(QuestContainersTest, ALobbyQuestListSplitsIntoNormalQuestsAndAchievements) {
  const auto list =
      List<Shared::Mission_Quest>({Quest(1, QUEST_TYPE::DAILY, 0, 3, false, {}, 24, 5),
                                   Quest(2, QUEST_TYPE::ACHIEVE, 0, 3, false, {}, 24, 1),
                                   Quest(3, QUEST_TYPE::WEEKLY, 0, 3, false, {}, 24, 3),
                                   Quest(4, QUEST_TYPE::ACHIEVE, 0, 3, false, {}, -1, 0)});
  // Both containers get the same list, and each has to sort out the quest types by itself.
  normal.Apply(&list);
  achievements.Apply(&list);
  // The achievements 2 and 4 are dropped on the way in, so the normal container does not even hold
  // their keys.
  EXPECT_EQ(normal.GetKeyList(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(Indices(normal.GetInfo_Quest_MissionList()), Some({1, 3}));
  // Quest 4 ended an hour before kServerNow and is still listed here; only GetQuestInfoList leaves
  // ended quests out.
  EXPECT_EQ(Indices(achievements.GetInfo_Quest_MissionList()), Some({2, 4}));
  // Running quests of the list by order, achievements or not.
  EXPECT_EQ(Indices(achievements.GetQuestInfoList()), Some({2, 3, 1}));
  // Order 3 puts quest 3 ahead of quest 1 with order 5, against the order of their indexes.
  EXPECT_EQ(Indices(normal.GetQuestInfoList()), Some({3, 1}));
  // A single achievement record never enters the normal container either.
  normal.Apply(Quest(9, QUEST_TYPE::ACHIEVE));
  EXPECT_EQ(normal.GetData(9), nullptr);
  EXPECT_EQ(normal.QuestTabType(), Mission_QuestTabType::Normal);
  EXPECT_EQ(achievements.QuestTabType(), Mission_QuestTabType::Normal);
  EXPECT_EQ(seasonal.QuestTabType(), Mission_QuestTabType::Seasonal);
}

// Each case applies its record only when its count function runs. The cases share the fixture's
// containers and reuse index 1, so each record replaces the one before it and nothing carries
// over.
TEST_F(QuestContainersTest, ClaimableGoalsOfOneQuest) {
  struct Case {
    std::string name;
    std::function<int()> count;
    int expected;
  };
  const std::vector<Case> cases = {
      {"normal quest at 3 of 3",
       [&] {
         normal.Apply(Quest(1, QUEST_TYPE::DAILY, 3, 3));
         return normal.GetCompleteCount(1);
       },
       1},
      {"normal quest at 3 of 3, received",
       [&] {
         // The step at 1 of 1 is open, but a received quest offers nothing more, so the count is 0
         // rather than 1.
         normal.Apply(Quest(1, QUEST_TYPE::DAILY, 3, 3, true, {{1, 1}}));
         return normal.GetCompleteCount(1);
       },
       0},
      {"normal quest short of its goal with a reached and a claimed step",
       [&] {
         // Of the three steps only the first counts: the second is already received and the third
         // is at 1 of 2. The quest itself is at 1 of 3 and adds nothing.
         normal.Apply(Quest(1, QUEST_TYPE::DAILY, 1, 3, false, {{2, 2}, {2, 2, true}, {1, 2}}));
         return normal.GetCompleteCount(1);
       },
       1},
      {"achievement at 2 of 3 with one reached unclaimed step",
       [&] {
         // The single step explains only 1 of the expected 2, so the achievement's own goal counts
         // too although it stands at 2 of 3. The figures fit adding the reached step to the
         // current value: 2 + 1 reaches 3 here, while 1 + 1 in the next case stops at 2 and leaves
         // just the step.
         achievements.Apply(Quest(1, QUEST_TYPE::ACHIEVE, 2, 3, false, {{1, 1}}));
         return achievements.GetCompleteCount(1);
       },
       2},
      {"achievement at 1 of 3 with one reached unclaimed step",
       [&] {
         achievements.Apply(Quest(1, QUEST_TYPE::ACHIEVE, 1, 3, false, {{1, 1}}));
         return achievements.GetCompleteCount(1);
       },
       1},
      {"achievement received",
       [&] {
         achievements.Apply(Quest(1, QUEST_TYPE::ACHIEVE, 3, 3, true, {{1, 1}}));
         return achievements.GetCompleteCount(1);
       },
       0},
      {"seasonal quest at 10 of 10 points with reached steps",
       [&] {
         // With the points full at 10 of 10, reached steps no longer count, though both are open.
         seasonal.Apply(Seasonal(1, 10, 10, {{1, 1}, {2, 2}}));
         return seasonal.GetCompleteCount(1);
       },
       0},
      {"seasonal quest at 9 of 10 with two reached steps, one closed",
       [&] {
         // One point short of full, steps count again: the first is reached and open, the second
         // is closed, the third is at 0 of 2, which leaves 1.
         seasonal.Apply(Seasonal(1, 9, 10, {{1, 1}, {2, 2, true}, {0, 2}}));
         return seasonal.GetCompleteCount(1);
       },
       1},
      {"a quest index not held",
       [&] { return normal.GetCompleteCount(77) + seasonal.GetCompleteCount(77); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.count(), c.expected);
  }
}

// Ended quests vanish from the running list, but what they still owe the player stays in the
// total.
TEST_F(QuestContainersTest, TotalsCountEndedQuestsWhileTheListLeavesThemOut) {
  // Before a first record the lists are null, not empty, so callers have to test the pointer.
  EXPECT_EQ(normal.GetQuestInfoList(), nullptr);
  EXPECT_EQ(normal.GetInfo_Quest_MissionList(), nullptr);
  EXPECT_EQ(normal.GetTotalCompleteCount(), 0);
  const auto list =
      List<Shared::Mission_Quest>({Quest(1, QUEST_TYPE::DAILY, 3, 3, false, {}, 0),
                                   Quest(2, QUEST_TYPE::DAILY, 3, 3, true, {}, 5),
                                   Quest(3, QUEST_TYPE::WEEKLY, 0, 3, false, {{4, 4}, {4, 4}}, 5)});
  // Quest 1 ends exactly at kServerNow and already counts as ended. The total is 1 for its goal, 0
  // for the received quest 2 and 2 for the reached steps of quest 3, which makes 3.
  normal.Apply(&list);
  EXPECT_EQ(Indices(normal.GetQuestInfoList()), Some({2, 3}));
  EXPECT_EQ(normal.GetTotalCompleteCount(), 3);

  const auto seasons = List<Shared::Seasonal_Quest>(
      {Seasonal(5, 1, 10, {{1, 1}}, "", 0), Seasonal(6, 10, 10, {{1, 1}})});
  // Quest 5 has ended but its open step gives the whole total of 1; quest 6 is listed, yet at 10
  // of 10 points its step adds 0.
  seasonal.Apply(&seasons);
  EXPECT_EQ(Indices(seasonal.GetQuestInfoList()), Some({6}));
  EXPECT_EQ(seasonal.GetTotalCompleteCount(), 1);
}

// Apply with a list makes the container match that list, while ApplyChangedQuest adds or replaces
// the quests named and leaves the others alone.
TEST_F(QuestContainersTest, ListsReplaceChangedQuestsMerge) {
  auto heard = std::make_shared<Heard<std::shared_ptr<Info_Quest_Mission>>>();
  normal.AddObserver(heard);
  const auto first =
      List<Shared::Mission_Quest>({Quest(1, QUEST_TYPE::DAILY), Quest(2, QUEST_TYPE::DAILY)});
  normal.Apply(&first);
  const auto changed = List<Shared::Mission_Quest>(
      {Quest(2, QUEST_TYPE::DAILY, 3, 3), Quest(5, QUEST_TYPE::WEEKLY)});
  // Quest 2 is replaced, quest 5 is added, and quest 1 survives because the changed list does not
  // mention it.
  normal.ApplyChangedQuest(&changed);
  EXPECT_EQ(normal.GetKeyList(), (std::vector<int32_t>{1, 2, 5}));
  EXPECT_EQ(normal.GetData(2)->currentValue, 3);
  const auto none = List<Shared::Mission_Quest>({});
  normal.ApplyChangedQuest(&none);
  normal.ApplyChangedQuest(nullptr);
  EXPECT_EQ(normal.Count(), 3);
  // Two announcements from the first list and two from the changed one; the empty and the null
  // change announce nothing.
  EXPECT_EQ(heard->values.size(), 4u);

  normal.Apply(&changed);
  EXPECT_EQ(normal.GetKeyList(), (std::vector<int32_t>{2, 5}));
  // The cast gives the null its list pointer type. A null list empties the container here, whereas
  // a null change above left it as it was.
  normal.Apply(static_cast<const rt::NList<Shared::Mission_Quest>*>(nullptr));
  EXPECT_EQ(normal.Count(), 0);
}

TEST_F(QuestContainersTest, CompleteStepsOfAQuest) {
  const Shared::Mission_Quest quest =
      Quest(1, QUEST_TYPE::DAILY, 0, 3, false,
            {{2, 2, false, {}, 7}, {2, 2, true, {}, 8}, {1, 2, false, {}, 9}});
  // A static call that works on the raw record, so no container has to hold the quest. Step 7 is
  // reached and open, step 8 is received, and step 9 is at 1 of 2.
  const auto steps = Container_Quest_Mission_Info::GetCompleteSubsList(&quest);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->subIndex, 7);
  // Once the quest itself is received, its reached and open step is no longer offered.
  const Shared::Mission_Quest collected = Quest(1, QUEST_TYPE::DAILY, 0, 3, true, {{2, 2}});
  EXPECT_TRUE(Container_Quest_Mission_Info::GetCompleteSubsList(&collected).empty());
  EXPECT_TRUE(Container_Quest_Mission_Info::GetCompleteSubsList(nullptr).empty());
}

// The index leads from a slot and an item id to the achievement step that grants the item, and it
// can also be asked by step index.
TEST_F(QuestContainersTest, AchievementRewardIndexFindsTheStepGrantingAnItem) {
  const auto list = List<Shared::Mission_Quest>({
      Quest(1, QUEST_TYPE::ACHIEVE, 0, 3, false,
            {{0, 1, false, {Gems(50)}, 11},
             {0, 1, false, {Item(501), Gems(5)}, 12, Shared::QUEST_GOAL_TYPE::WIN}}),
      Quest(2, QUEST_TYPE::ACHIEVE, 0, 3, false,
            {{0, 1, false, {Item(501)}, 21}, {0, 1, false, {Item(601.7)}, 22}}),
      Quest(3, QUEST_TYPE::DAILY, 0, 3, false, {{0, 1, false, {Item(502)}, 31}}),
      Quest(4, QUEST_TYPE::ACHIEVE, 0, 3, false, {{0, 1, false, {Item(999)}, 41}}),
  });
  achievements.Apply(&list);

  struct Case {
    std::string name;
    INVENTORY slot;
    int32_t item;
    // Step indexes in this test start at 11, so 0 cannot be mistaken for a real step.
    int32_t subIndex;  // 0: none
  };
  const std::vector<Case> cases = {
      {"two achievements granting one avatar: the step met first", INVENTORY::AVATAR, 501, 12},
      {"a fractional item value drops its fraction", INVENTORY::BORDER, 601, 22},
      {"a daily quest's reward is not indexed", INVENTORY::AVATAR, 502, 0},
      {"an item the catalogue does not know is not indexed", INVENTORY::AVATAR, 999, 0},
      {"an item asked in another slot", INVENTORY::BORDER, 501, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QuestSubRef sub = achievements.GetQuestSub(c.slot, c.item);
    EXPECT_EQ(sub ? sub->subIndex : 0, c.subIndex);
  }
  // Gem rewards are not indexed; only the two avatars' and the border's steps are.
  EXPECT_EQ(achievements.GetQuestSubsList(INVENTORY::AVATAR).Count(), 1);
  // Step 11 pays gems only, so it cannot be found by step index either.
  EXPECT_EQ(achievements.GetQuestSub(11), nullptr);
  ASSERT_NE(achievements.GetQuestSub(12), nullptr);
  EXPECT_EQ(achievements.GetQuestSub(12)->goalType, Shared::QUEST_GOAL_TYPE::WIN);
  EXPECT_EQ(achievements.GetQuestSub(22)->questIndex, 2);
  // Step 21 lost item 501 to step 12, which came first in the list; a lookup by step index knows
  // indexed steps only.
  EXPECT_EQ(achievements.GetQuestSub(21), nullptr);

  // A slot without entries gives an empty map and stays out of the index.
  EXPECT_EQ(achievements.GetQuestSubsList(INVENTORY::CEREMONY).Count(), 0);
  // Asked twice, since the first question must not leave an entry behind.
  EXPECT_EQ(achievements.GetQuestSubsList(INVENTORY::CEREMONY).Count(), 0);
  EXPECT_EQ(achievements.GetQuestSub(INVENTORY::CEREMONY, 501), nullptr);

  // A single record replaces its quest without rebuilding; the indexed step stays readable.
  achievements.Apply(Quest(1, QUEST_TYPE::ACHIEVE));
  // The new record of quest 1 has no steps at all, so step 12 can only come from the index built
  // earlier.
  ASSERT_NE(achievements.GetQuestSub(INVENTORY::AVATAR, 501), nullptr);
  EXPECT_EQ(achievements.GetQuestSub(INVENTORY::AVATAR, 501)->subIndex, 12);
  // The next list rebuilds it.
  const auto next = List<Shared::Mission_Quest>(
      {Quest(2, QUEST_TYPE::ACHIEVE, 0, 3, false, {{0, 1, false, {Item(501)}, 21}})});
  // Quest 1 is gone from this list, so item 501 now leads to step 21, and the border entry of step
  // 22 disappears.
  achievements.Apply(&next);
  EXPECT_EQ(achievements.GetQuestSub(INVENTORY::AVATAR, 501)->subIndex, 21);
  EXPECT_EQ(achievements.GetQuestSub(INVENTORY::BORDER, 601), nullptr);
}

TEST_F(QuestContainersTest, SeasonalQuestByTitleIgnoringCase) {
  const auto list = List<Shared::Seasonal_Quest>({Seasonal(1, 0, 10, {}, ""),
                                                  Seasonal(2, 0, 10, {}, "Winter Cup", 60),
                                                  Seasonal(3, 0, 10, {}, "winter cup")});
  seasonal.Apply(&list);
  struct Case {
    std::string title;
    int32_t found;  // 0: none
  };
  // Quests 2 and 3 differ only in the case of their titles, and the first one wins even when the
  // text matches quest 3 exactly. The title must match in full: "winter" alone finds nothing.
  const std::vector<Case> cases = {
      {"WINTER CUP", 2}, {"winter cup", 2}, {"Winter Cup", 2},
      {"", 0},           {"Summer Cup", 0}, {"winter", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto quest = seasonal.GetDataByTitle(c.title);
    EXPECT_EQ(quest ? quest->questIndex : 0, c.found);
  }
  // The item that this quest unlocks counts down to the quest's end.
  const auto quest = seasonal.GetDataByTitle("winter CUP");
  // Quest 2 ends after 60 seconds and quest 3 after the default 3600, so the 60 also proves which
  // of the two was found.
  EXPECT_EQ((quest->EndTime() - kServerNow).TotalSeconds(), 60);
}

TEST_F(QuestContainersTest, SeasonalQuestMembers) {
  // Built straight from a record, without a container.
  const Info_Quest_Seasonal_Mission quest(Seasonal(4, 10, 10, {}, "t", 30, 6));
  EXPECT_EQ(quest.Index(), 4);
  // The record built above sets no level; 1 is what a seasonal quest reports without one.
  EXPECT_EQ(quest.UnlockLevel(), 1);
  EXPECT_EQ(quest.Order(), 6);
  EXPECT_EQ(quest.QuestType(), QUEST_TYPE::SEASONAL);
  EXPECT_EQ(quest.QuestTabType(), Mission_QuestTabType::Seasonal);
  EXPECT_EQ(quest.EndTime(), kServerNow.AddSeconds(30));
  EXPECT_TRUE(quest.IsComplete());
  const Info_Quest_Mission achievement(Quest(8, QUEST_TYPE::ACHIEVE, 0, 3, true));
  EXPECT_EQ(achievement.QuestTabType(), Mission_QuestTabType::Normal);
  // Complete because it was received, although its value is 0 of 3.
  EXPECT_TRUE(achievement.IsComplete());
  // The achievement-seasonal container is a seasonal one.
  Container_Quest_Achieve_Seasonal_Mission_Info achieveSeasonal;
  achieveSeasonal.Apply(Seasonal(1, 9, 10, {{1, 1}}));
  EXPECT_EQ(achieveSeasonal.QuestTabType(), Mission_QuestTabType::Seasonal);
  EXPECT_EQ(achieveSeasonal.GetTotalCompleteCount(), 1);
}

// Walks and looks up through the base interface alone. Each container holds one quest with exactly
// one thing to claim: a reached goal for the first two, a reached step for the seasonal one.
TEST_F(QuestContainersTest, EachContainerIsSeenThroughTheSharedQuestInterface) {
  normal.Apply(Quest(1, QUEST_TYPE::DAILY, 3, 3));
  achievements.Apply(Quest(2, QUEST_TYPE::ACHIEVE, 3, 3));
  seasonal.Apply(Seasonal(3, 1, 10, {{1, 1}}));
  struct Case {
    const ILobbyContainer_Quest_Mission_Info* container;
    int32_t index;
  };
  for (const Case& c : std::vector<Case>{{&normal, 1}, {&achievements, 2}, {&seasonal, 3}}) {
    SCOPED_TRACE(c.index);
    std::vector<int32_t> walked;
    c.container->ForEach(
        [&walked](const LobbyQuestRef& quest) { walked.push_back(quest->Index()); });
    EXPECT_EQ(walked, (std::vector<int32_t>{c.index}));
    EXPECT_EQ(c.container->GetInfo_Quest_Mission(c.index)->Index(), c.index);
    EXPECT_EQ(c.container->GetInfo_Quest_Mission(99), nullptr);
    EXPECT_EQ(c.container->GetTotalCompleteCount(), 1);
  }
}

// A screen lets a quest container go (the client info manager reset) or empties it while it is
// told of a quest; the achievement index is not rebuilt on a container that is gone.
TEST_F(QuestContainersTest, ObserverLetsAQuestContainerGoOrEmptiesItWhileTold) {
  struct Case {
    std::string name;
    int kind;  // 0 normal, 1 achievements, 2 seasonal
    bool destroy;
    // Counts announcements from 1, so 2 acts while the second quest is being told.
    int dropAt;
  };
  const std::vector<Case> cases = {
      {"normal, destroyed at the first", 0, true, 1},
      {"normal, emptied at the second", 0, false, 2},
      {"achievements, destroyed at the last", 1, true, 3},
      {"achievements, emptied at the first", 1, false, 1},
      {"seasonal, destroyed at the second", 2, true, 2},
      {"seasonal, emptied at the first", 2, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int told = 0;
    std::vector<int32_t> keysAfter;
    // Takes the container by value so that the observer, which captures owner by reference, can
    // destroy it while Apply is still running. Apply returns before run does, so the captured
    // parameters outlive each announcement.
    const auto run = [&](auto owner, auto list, auto heard) {
      heard->onHeard = [&](const auto&) {
        // Acts on one announcement only; the earlier and later ones are merely counted.
        if (++told != c.dropAt) return;
        if (c.destroy) {
          owner.reset();
        } else {
          owner->Reset();
        }
      };
      owner->AddObserver(heard);
      // When destroy is set, the container dies inside this call, so Apply has to return without
      // touching its members again.
      owner.get()->Apply(&list);
      EXPECT_EQ(owner == nullptr, c.destroy);
      // Read before run returns, because a container that was only emptied is freed there together
      // with owner.
      if (owner) keysAfter = owner->GetKeyList();
      return owner != nullptr;
    };
    // Each achievement gets a step with an indexable reward, so the index has something to build
    // after the announcements.
    const std::vector<SubRow> subs = {{0, 1, false, {Item(501)}, 1}};
    if (c.kind == 0) {
      run(std::make_unique<Container_Quest_Mission_Info>(),
          List<Shared::Mission_Quest>({Quest(1, QUEST_TYPE::DAILY), Quest(2, QUEST_TYPE::DAILY),
                                       Quest(3, QUEST_TYPE::DAILY)}),
          std::make_shared<Heard<std::shared_ptr<Info_Quest_Mission>>>());
    } else if (c.kind == 1) {
      auto owner = std::make_unique<Container_Quest_Achieve_Mission_Info>();
      owner->SetRewardInventorySlot(SlotOf);
      run(std::move(owner),
          List<Shared::Mission_Quest>({Quest(1, QUEST_TYPE::ACHIEVE, 0, 3, false, subs),
                                       Quest(2, QUEST_TYPE::ACHIEVE, 0, 3, false, subs),
                                       Quest(3, QUEST_TYPE::ACHIEVE, 0, 3, false, subs)}),
          std::make_shared<Heard<std::shared_ptr<Info_Quest_Mission>>>());
    } else {
      run(std::make_unique<Container_Quest_Seasonal_Mission_Info>(),
          List<Shared::Seasonal_Quest>({Seasonal(1, 0, 9), Seasonal(2, 0, 9), Seasonal(3, 0, 9)}),
          std::make_shared<Heard<std::shared_ptr<Info_Quest_Seasonal_Mission>>>());
    }
    // Reset removes the quests held so far, including the one being told, and Apply then goes on
    // with the rest of the list. Dropping at 1 leaves keys 2 and 3; dropping at 2 leaves only 3.
    if (!c.destroy) {
      std::vector<int32_t> expected;
      for (int32_t key = c.dropAt + 1; key <= 3; ++key) expected.push_back(key);
      EXPECT_EQ(keysAfter, expected);
    }
  }
}

}  // namespace
}  // namespace Corvel::Data
