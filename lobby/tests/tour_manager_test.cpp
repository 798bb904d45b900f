// The tour manager: a tour's state at the server time around its start and end, the reward
// state by rank, and the ranking and reward table a detail answer leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/lobby_event_banner.h"
#include "lobby/manager_corvel_tour.h"
#include "net/protocol/tour_records.h"
#include "testing/frame_driver.h"

namespace tour_manager_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
namespace D = Corvel::Data;
using L::CorvelTourState;

// The manager and the client data are reached through shared instances, so the ranking, the reward
// table and the profile are reset on both sides of a test. Neither method removes the tours
// applied to the client data; the tests use different tour ids instead.
class TourManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    L::Manager_Corvel_Tour::Instance().Clear();
    D::Manager_Client_Info::Instance().Info_User_Profile().Set(nullptr);
  }
  void TearDown() override {
    L::Manager_Corvel_Tour::Instance().Clear();
    D::Manager_Client_Info::Instance().Info_User_Profile().Set(nullptr);
  }

  static rt::DateTime Now() { return ::Game::Manager_Time::Instance().GetCurrentTime(); }
  static inline const rt::DateTime kNow{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

  // The engine's real-time clock, a fake one that moves only when the test says.
  testing_support::FrameDriver driver_;
  // A tour of that id from start to end seconds around now, held by the client data.
  static void Tour(int32_t id, double start, double end, int32_t rank, int32_t lastRewardRank) {
    // Start and end are offsets in seconds from the server time at this call, negative for the
    // past: -600 and -60 make a tour that ended a minute ago. A rank of 0 stands for a player who
    // never entered.
    S::dashboard_corvel_tour tour;
    tour.corvel_tour_id = id;
    tour.start_datetime = Now().AddSeconds(start);
    tour.end_datetime = Now().AddSeconds(end);
    tour.rank = rank;
    tour.last_reward_rank = lastRewardRank;
    D::Manager_Client_Info::Instance().Container_Corvel_Tour_Info()->Apply(tour);
  }
  // Builds an answer whose rows are ranked by their position in the account list. Each rewarded
  // rank gets one gem reward of ten times the rank, so {1, 2} gives 10 gems for rank 1 and 20 for
  // rank 2, and a test can tell from the amount which rank was looked up.
  static S::Detail_Corvel_Tour Detail(std::vector<std::string> accounts,
                                      std::vector<int32_t> rewardedRanks) {
    S::Detail_Corvel_Tour detail;
    std::vector<S::tb_corvel_tour> rows;
    for (const std::string& account : accounts) {
      S::tb_corvel_tour row;
      row.account_ulid = account;
      // The size is read before the row is added, so the first account gets rank 1.
      row.rank = static_cast<int32_t>(rows.size()) + 1;
      rows.push_back(row);
    }
    detail.detailList = rt::NList<S::tb_corvel_tour>(rows);
    // The dictionary is present even when no rank is rewarded, so the answers "without rewards" in
    // these tests carry an empty one, not a missing one.
    detail.rewardDictionary.emplace();
    auto& rewards = *detail.rewardDictionary;
    for (int32_t rank : rewardedRanks) {
      S::ItemTypeValue gem;
      gem.type = S::REWARD_TYPE::GEM;
      gem.value = rt::Decimal(rank * 10);
      rewards.Set(rank, rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{gem}));
    }
    return detail;
  }
};

// Both limits are strict: a tour runs once now is later than its start, and it has ended once now
// is later than its end. While it runs, the rank separates NotParticipate from Progressing; after
// the end, a rank from 1 to the last rewarded rank gives ExistsReward, so with a last rank of 3,
// rank 3 has a reward and rank 4 has none.
TEST_F(TourManagerTest, ATourStateFollowsItsStartItsEndAndThePlayersRank) {
  struct Case {
    const char* name;
    double start, end;
    int32_t rank, lastRewardRank;
    CorvelTourState state;
  };
  // The cases with an offset of 0 need the tour's time to equal the server time exactly, which
  // holds because the clock stands still between applying the tour and reading its state.
  const Case cases[] = {
      {"not started", 60, 600, 0, 3, CorvelTourState::None},
      {"running, never entered", -60, 600, 0, 3, CorvelTourState::NotParticipate},
      {"running, ranked", -60, 600, 2, 3, CorvelTourState::Progressing},
      {"ended, never entered", -600, -60, 0, 3, CorvelTourState::None},
      {"ended at the last rewarded rank", -600, -60, 3, 3, CorvelTourState::ExistsReward},
      {"ended one rank lower", -600, -60, 4, 3, CorvelTourState::NotExistsReward},
      {"starting this second", 0, 600, 2, 3, CorvelTourState::None},
      {"ending this second, never entered", -600, 0, 0, 3, CorvelTourState::NotParticipate},
      {"ending this second, ranked", -600, 0, 3, 3, CorvelTourState::Progressing},
  };
  // Cases use ids 101 to 109, so none of them reads a tour left by the one before.
  int32_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tour(++id, c.start, c.end, c.rank, c.lastRewardRank);
    EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(id), c.state);
  }
  // No tour was applied under this id, and the answer is None rather than a failure.
  EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(999), CorvelTourState::None);
}

TEST_F(TourManagerTest, ATourStartingNowIsNoneUntilItsStartHasPassed) {
  // The server time moves with the real-time clock, here a fake one the test moves.
  testing_support::FakeClock& clock = driver_.Clock();
  ::Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
  // The two tours share a start 0.3 seconds ahead and differ in rank, so the same moment must turn
  // one into NotParticipate and the other into Progressing.
  Tour(7, 0.3, 600, 0, 3);
  Tour(8, 0.3, 600, 1, 3);
  EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(7), CorvelTourState::None);
  EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(8), CorvelTourState::None);
  // At 0.29 seconds the start is still 0.01 ahead. The next step brings the total to 0.31, just
  // past it; a comparison in whole seconds could not tell the two moments apart.
  clock.Advance(0.29);
  EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(7), CorvelTourState::None);
  EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(8), CorvelTourState::None);
  clock.Advance(0.02);
  EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(7), CorvelTourState::NotParticipate);
  EXPECT_EQ(L::Manager_Corvel_Tour::GetCorvelTourState(8), CorvelTourState::Progressing);
}

TEST_F(TourManagerTest, ADetailMarksThePlayersRowAndAnAnswerWithoutRewardsKeepsTheTable) {
  auto& manager = L::Manager_Corvel_Tour::Instance();
  auto profile = rt::New<S::Profile_User>();
  profile->accountUlid = "me";
  D::Manager_Client_Info::Instance().Info_User_Profile().Set(profile);
  // The last row has an empty account, which must not be taken for the player "me".
  manager.SetDetailinfos(Detail({"other", "me", ""}, {1, 2}), S::ENTRY_FEE_TYPE::GEM);
  ASSERT_EQ(manager.rankInfos().size(), 3u);
  EXPECT_FALSE(manager.rankInfos()[0]->IsMe);
  EXPECT_TRUE(manager.rankInfos()[1]->IsMe);
  EXPECT_FALSE(manager.rankInfos()[2]->IsMe);
  EXPECT_EQ(manager.rankInfos()[1]->EntryFeeType, S::ENTRY_FEE_TYPE::GEM);
  ASSERT_NE(manager.GetRewardInfo(2), nullptr);
  EXPECT_EQ(manager.GetRewardInfo(2)->front().value, rt::Decimal(20));
  // Rank 3 has a row in the ranking but no entry in the rewards, and the lookup answers with a
  // null pointer.
  EXPECT_EQ(manager.GetRewardInfo(3), nullptr);

  // The next tour's detail comes without rewards: the ranking changes, the table stays.
  manager.SetDetailinfos(Detail({"someone"}, {}), S::ENTRY_FEE_TYPE::CASH);
  ASSERT_EQ(manager.rankInfos().size(), 1u);
  EXPECT_EQ(manager.rankInfos()[0]->EntryFeeType, S::ENTRY_FEE_TYPE::CASH);
  // The second answer brought no rewards, so these 10 gems for rank 1 still come from the first
  // one.
  ASSERT_NE(manager.GetRewardInfo(1), nullptr);
  EXPECT_EQ(manager.GetRewardInfo(1)->front().value, rt::Decimal(10));

  // Without a signed-in profile nobody is the player, not even a row without an account.
  D::Manager_Client_Info::Instance().Info_User_Profile().Set(nullptr);
  // With no profile there is no account id to compare, and the empty account in the second row
  // must not count as equal to that absence.
  manager.SetDetailinfos(Detail({"me", ""}, {}), S::ENTRY_FEE_TYPE::GEM);
  for (const auto& row : manager.rankInfos()) EXPECT_FALSE(row->IsMe);
}

TEST_F(TourManagerTest, TheRewardStateNeedsAHeldTourARankAboveZeroAndARewardForIt) {
  auto& manager = L::Manager_Corvel_Tour::Instance();
  Tour(21, -600, -60, 1, 3);
  // Rank 0 is given a reward on purpose: the NotExistsReward expected for it below then comes from
  // the rank itself and not from a gap in the table.
  manager.SetDetailinfos(Detail({"a"}, {0, 1}), S::ENTRY_FEE_TYPE::GEM);
  EXPECT_EQ(manager.GetRewardState(21, 1), CorvelTourState::ExistsReward);
  EXPECT_EQ(manager.GetRewardState(21, 0), CorvelTourState::NotExistsReward);
  // Rank 2 is above zero and the tour is held, but the table has no reward for it.
  EXPECT_EQ(manager.GetRewardState(21, 2), CorvelTourState::NotExistsReward);
  // Rank 1 does have a reward, so this result comes from tour 22 not being held.
  EXPECT_EQ(manager.GetRewardState(22, 1), CorvelTourState::NotExistsReward);
  manager.Clear();
  // The same tour and rank gave ExistsReward before Clear.
  EXPECT_EQ(manager.GetRewardState(21, 1), CorvelTourState::NotExistsReward);
  EXPECT_TRUE(manager.rankInfos().empty());
}

TEST_F(TourManagerTest, TheSampleRewardHoldsCashGemsCashCash) {
  const S::Reward_Corvel_Tour sample = L::Manager_Corvel_Tour::GetTestRewardInfo();
  std::vector<S::ItemTypeValue> rewards(sample.rewards.begin(), sample.rewards.end());
  ASSERT_EQ(rewards.size(), 4u);
  EXPECT_EQ(rewards[0].type, S::REWARD_TYPE::CASH);
  EXPECT_EQ(rewards[0].value, rt::Decimal(10));
  EXPECT_EQ(rewards[1].type, S::REWARD_TYPE::GEM);
  // The gem amount is checked as a range from 1 to 99, both included, so the test does not depend
  // on one particular number.
  EXPECT_GE(rewards[1].value, rt::Decimal(1));
  EXPECT_LE(rewards[1].value, rt::Decimal(99));
  EXPECT_EQ(rewards[2].type, S::REWARD_TYPE::CASH);
  EXPECT_EQ(rewards[3].type, S::REWARD_TYPE::CASH);
}

}  // namespace tour_manager_test
