/*
 * Checks how a league built from a shared record and a creation time derives its lobby group,
 * location check, prize pool, end and sort position. Most tests are tables: a LeagueShape becomes
 * a record, the record becomes a LeagueInfo, and the result is compared with the row. The league
 * keeps the record it was created from, so later changes go through to it. The sort also reads a
 * static level shared by every league, which has to be set before sorting and put back afterwards.
 */
#include "data/info/league_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Corvel::Data {
namespace {

using Shared::LEAGUE_CATEGORY;

// Creation time given to the leagues. A timed league's end is counted from it, so 60 remaining
// seconds end at 12:01:00.
const rt::DateTime kNow(2026, 3, 1, 12, 0, 0);

// The defaults describe a free BASIC league for two with no time limit, so a case names only what
// it changes. Designated initializers must follow declaration order, so moving a field here breaks
// the cases that name it.
struct LeagueShape {
  int32_t id = 1;
  LEAGUE_CATEGORY category = LEAGUE_CATEGORY::BASIC;
  int32_t capacity = 2;
  int32_t lableUi = 0;
  int feeCash = 0;
  int32_t feeGem = 0;
  int prizeCash = 0;
  int32_t prizeGem = 0;
  int32_t unlockLevel = 0;
  int32_t remainSec = 0;
};

// Makes a new record on each call, so changing one league in a test cannot reach another.
std::shared_ptr<LeagueInfo> MakeLeague(const LeagueShape& shape) {
  auto record = std::make_shared<Shared::League>();
  record->Id = shape.id;
  record->Category = shape.category;
  record->Capacity = shape.capacity;
  record->LableUi = shape.lableUi;
  record->EntryFeeCash = rt::Decimal(shape.feeCash);
  record->EntryFeeGem = shape.feeGem;
  record->PrizeCash = rt::Decimal(shape.prizeCash);
  record->PrizeGem = shape.prizeGem;
  record->UnlockLevel = shape.unlockLevel;
  record->RemainSec = shape.remainSec;
  return LeagueInfo::Create(record, kNow);
}

struct GroupCase {
  std::string name;
  LeagueShape shape;
  LeagueGroup group;
  bool needsLocationCheck;
  int32_t contents;
};

TEST(LeagueInfoTest, GroupAndLocationCheckFollowCategoryFeesAndCapacity) {
  // A free BASIC league is grouped by capacity: 1 gives Practice, 2 Versus, 10 Rumble. A label
  // overrides that, so capacity 2 with lableUi 1 is an Event. The tutorial row keeps the default
  // capacity of 2 and has a cash fee of 1, yet expects Rumble and no location check, so category
  // wins over both.
  const std::vector<GroupCase> cases = {
      {"basic for two", {.capacity = 2}, LeagueGroup::Versus, false, 0},
      {"basic for one", {.capacity = 1}, LeagueGroup::Practice, false, 0},
      {"basic for ten", {.capacity = 10}, LeagueGroup::Rumble, false, 0},
      {"labelled event", {.capacity = 2, .lableUi = 1}, LeagueGroup::Event, false, 0},
      {"tutorial",
       {.category = LEAGUE_CATEGORY::LEAGUE_TUTORIAL, .feeCash = 1},
       LeagueGroup::Rumble,
       false,
       0},
      {"free roll without fee",
       {.category = LEAGUE_CATEGORY::FREE_ROLL, .prizeCash = 5},
       LeagueGroup::Free,
       false,
       0},
      {"free roll with cash fee",
       {.category = LEAGUE_CATEGORY::FREE_ROLL, .feeCash = 1},
       LeagueGroup::Event,
       true,
       1},
      {"free entry with cash prize",
       {.category = LEAGUE_CATEGORY::FREE_ENTRY, .prizeCash = 5},
       LeagueGroup::Free,
       false,
       0},
      {"spin and go with cash prize",
       {.category = LEAGUE_CATEGORY::SPIN_N_GO, .prizeCash = 5},
       LeagueGroup::SpinGo,
       true,
       5},
      {"spin and go for gems",
       {.category = LEAGUE_CATEGORY::SPIN_N_GO, .feeGem = 10, .prizeGem = 50},
       LeagueGroup::SpinGo,
       false,
       2},
      {"cash basic", {.capacity = 2, .feeCash = 1}, LeagueGroup::Versus, true, 1},
      {"time guaranteed",
       {.category = LEAGUE_CATEGORY::TIME_GUARANTEED, .capacity = 1},
       LeagueGroup::Event,
       false,
       0},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto league = MakeLeague(c.shape);
    EXPECT_EQ(league->Group, c.group);
    EXPECT_EQ(league->NeedLocationCheck(), c.needsLocationCheck);
    EXPECT_EQ(static_cast<int32_t>(league->GetLocationContentsType()), c.contents);
    EXPECT_EQ(league->LobbyType, Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
  }
}

TEST(LeagueInfoTest, PrizePoolIsGemBonusCashOrRealCash) {
  struct Case {
    std::string name;
    LeagueShape shape;
    Shared::REWARD_TYPE type;
    int value;
  };
  // The cash prize decides first, then the fee. No cash prize and 50 gems give GEM 50; a cash
  // prize of 5 is CASH when the fee is in gems and REAL_CASH when the fee is in cash.
  const std::vector<Case> cases = {
      {"gems only", {.prizeCash = 0, .prizeGem = 50}, Shared::REWARD_TYPE::GEM, 50},
      {"cash prize, gem fee", {.feeGem = 10, .prizeCash = 5}, Shared::REWARD_TYPE::CASH, 5},
      {"cash prize, cash fee", {.feeCash = 1, .prizeCash = 5}, Shared::REWARD_TYPE::REAL_CASH, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto league = MakeLeague(c.shape);
    EXPECT_EQ(league->PrizePool.type, c.type);
    EXPECT_EQ(league->PrizePool.value, rt::Decimal(c.value));
    EXPECT_EQ(league->PrizePool.amount, 0);
  }
}

TEST(LeagueInfoTest, LeagueWithoutTimeLimitNeverEnds) {
  struct Case {
    std::string name;
    int32_t remainSec;
    rt::DateTime endTime;
  };
  // Zero or negative remaining seconds mean no time limit, so the stored end must not matter, even
  // at the earliest date or exactly now.
  const std::vector<Case> cases = {
      {"end long past", 0, rt::DateTime(2000, 1, 1)},
      {"end at the earliest date", 0, rt::DateTime::MinValue()},
      {"end right now", 0, kNow},
      {"end still ahead", 0, kNow.AddDays(1)},
      {"negative remaining seconds", -5, rt::DateTime(2000, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto league = MakeLeague({.remainSec = c.remainSec});
    // Overwrites the end that Create set, so that the end time and the missing limit contradict
    // each other.
    league->EndTimeUtc = c.endTime;
    EXPECT_FALSE(league->IsEnd(kNow));
    EXPECT_FALSE(league->IsEnd(kNow.AddYears(100)));
    EXPECT_FALSE(league->IsEnd());  // no clock is asked for a league without time limit
  }

  // The end itself counts as ended: at 59 seconds the league still runs, at 60 it is over.
  const auto timed = MakeLeague({.remainSec = 60});
  EXPECT_EQ(timed->EndTimeUtc, kNow.AddSeconds(60));
  EXPECT_FALSE(timed->IsEnd(kNow.AddSeconds(59)));
  EXPECT_TRUE(timed->IsEnd(kNow.AddSeconds(60)));
  // A timed league whose remaining seconds drop to 0 no longer ends, though its end has passed.
  timed->SetRemainSec(0);
  EXPECT_FALSE(timed->IsEnd(kNow.AddSeconds(120)));
}

// Ids of the leagues in lobby order.
std::vector<int32_t> Sorted(std::vector<std::shared_ptr<LeagueInfo>> leagues) {
  // A stable sort leaves leagues that compare equal in input order, so the id tie-break has to
  // come from CompareTo itself.
  std::stable_sort(leagues.begin(), leagues.end(),
                   [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
  std::vector<int32_t> ids;
  for (const auto& league : leagues) ids.push_back(league->Id());
  return ids;
}

TEST(LeagueInfoTest, LobbyOrder) {
  struct Case {
    std::string name;
    int32_t sortingLevel;
    std::vector<LeagueShape> leagues;
    std::vector<int32_t> order;
  };
  // Several rows give ids that run against the expected order, so the id tie-break alone could not
  // pass them. In the category row ids 1 to 4 must come out as 4, 3, 2, 1.
  const std::vector<Case> cases = {
      {"event leagues: larger cash fee first",
       0,
       {{.id = 1, .category = LEAGUE_CATEGORY::EVENT, .feeCash = 1},
        {.id = 2, .category = LEAGUE_CATEGORY::EVENT, .feeCash = 5}},
       {2, 1}},
      {"basic leagues: smaller cash fee first",
       0,
       {{.id = 2, .feeCash = 5}, {.id = 1, .feeCash = 1}},
       {1, 2}},
      {"locked by level ascending, after unlocked",
       3,
       {{.id = 10, .unlockLevel = 10},
        {.id = 5, .unlockLevel = 5},
        {.id = 3, .unlockLevel = 3},
        {.id = 1, .unlockLevel = 1}},
       {1, 3, 5, 10}},
      {"tutorial first, then event, basic, others",
       0,
       {{.id = 1, .category = LEAGUE_CATEGORY::PRACTICE},
        {.id = 2, .category = LEAGUE_CATEGORY::BASIC},
        {.id = 3, .category = LEAGUE_CATEGORY::EVENT},
        {.id = 4, .category = LEAGUE_CATEGORY::LEAGUE_TUTORIAL}},
       {4, 3, 2, 1}},
      {"cash-only fee before gem fee",
       0,
       {{.id = 1, .feeGem = 10}, {.id = 2, .feeCash = 3}},
       {2, 1}},
      {"equal leagues by id", 0, {{.id = 9}, {.id = 4}}, {4, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Static, so it applies to every league compared from here on; it must be set before Sorted
    // runs.
    LeagueInfo::SortingLevel = c.sortingLevel;
    std::vector<std::shared_ptr<LeagueInfo>> leagues;
    for (const LeagueShape& shape : c.leagues) leagues.push_back(MakeLeague(shape));
    EXPECT_EQ(Sorted(leagues), c.order);
  }
  // Puts the shared level back to 0 so that the last row's value does not leak into later tests.
  LeagueInfo::SortingLevel = 0;
  // A null league compares as smaller, so a real one sorts after it.
  EXPECT_EQ(MakeLeague({})->CompareTo(nullptr), 1);
}

TEST(LeagueInfoTest, RemainSecWritesTheSharedRecord) {
  auto record = std::make_shared<Shared::League>();
  record->Id = 7;
  const auto league = LeagueInfo::Create(record, kNow);
  // The league holds the caller's record and not a copy, so the new value of 30 is visible through
  // record too.
  league->SetRemainSec(30);
  EXPECT_EQ(record->RemainSec, 30);
  EXPECT_EQ(league->Key(), 7);
  EXPECT_EQ(LeagueInfo::Create(nullptr, kNow), nullptr);
}

}  // namespace
}  // namespace Corvel::Data
