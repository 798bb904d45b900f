/*
 * Checks the rules by which tours and cash mines present themselves as lobby banners, without a
 * container around them. Each record is turned into a banner and asked for its lobby, picture and
 * behaviour after its end or completion. The shared helpers that match a banner to a requested
 * lobby and put banners in order are tested next to them, as is the marking of the player's own
 * row in a tour ranking.
 */
#include "data/info/lobby_event_banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvel::Data {
namespace {

using Shared::ENTRY_FEE_TYPE;
using Shared::LOBBY_CLASSIFICATION_TYPE;

// The end is always 7 days after the start, so a case that needs another period has to move the
// start.
std::shared_ptr<Info_Corvel_Tour> Tour(int32_t id, ENTRY_FEE_TYPE type, int32_t rank = 0,
                                       int32_t order = 0,
                                       rt::DateTime start = rt::DateTime(2026, 1, 1)) {
  auto tour = std::make_shared<Info_Corvel_Tour>();
  tour->corvel_tour_id = id;
  tour->type = type;
  tour->rank = rank;
  tour->display_order = order;
  tour->start_datetime = start;
  tour->end_datetime = start.AddDays(7);
  return tour;
}

TEST(LobbyEventBannerTest, TourBannerByEntryFeeType) {
  struct Case {
    ENTRY_FEE_TYPE type;
    LOBBY_CLASSIFICATION_TYPE lobby;
    std::string resource;
  };
  // Only GEM leads to the gem lobby. NONE is treated as CASH here, both for the lobby and for the
  // picture.
  const std::vector<Case> cases = {
      {ENTRY_FEE_TYPE::NONE, LOBBY_CLASSIFICATION_TYPE::CASH, "CashPrizesRanking"},
      {ENTRY_FEE_TYPE::CASH, LOBBY_CLASSIFICATION_TYPE::CASH, "CashPrizesRanking"},
      {ENTRY_FEE_TYPE::GEM, LOBBY_CLASSIFICATION_TYPE::GEM, "GemPrizesRanking"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    const auto tour = Tour(4, c.type);
    EXPECT_EQ(tour->LobbyClassificationType(), c.lobby);
    EXPECT_EQ(tour->ResourceName(), c.resource);
    EXPECT_EQ(tour->EventBannerType(), LobbyEventBannerType::CorvelTour);
    EXPECT_EQ(tour->Index(), 4);
    EXPECT_FALSE(tour->IsComplete());
  }
}

TEST(LobbyEventBannerTest, TourBannerStaysAfterItsEndOnlyForARankedPlayer) {
  // Only a rank above 0 counts as ranked: -1 behaves like 0, and 1 is enough. The fee type plays
  // no part, so CASH and NONE must agree.
  for (const auto& [rank, kept] :
       std::vector<std::pair<int32_t, bool>>{{0, false}, {-1, false}, {1, true}, {3, true}}) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(Tour(1, ENTRY_FEE_TYPE::CASH, rank)->ShowBannerAfterExpired(), kept);
    EXPECT_EQ(Tour(1, ENTRY_FEE_TYPE::NONE, rank)->ShowBannerAfterExpired(), kept);
  }
}

TEST(LobbyEventBannerTest, CashMineBanner) {
  struct Case {
    rt::NStr resource;
    ENTRY_FEE_TYPE type;
    std::string name;
    LOBBY_CLASSIFICATION_TYPE lobby;
  };
  // A mine without a resource name of its own falls back to CashMine, while GoldMine_02 is used as
  // it stands. As with tours, type NONE belongs to the cash lobby.
  const std::vector<Case> cases = {
      {rt::NStr(), ENTRY_FEE_TYPE::CASH, "CashMine", LOBBY_CLASSIFICATION_TYPE::CASH},
      {rt::NStr(""), ENTRY_FEE_TYPE::NONE, "CashMine", LOBBY_CLASSIFICATION_TYPE::CASH},
      {rt::NStr("GoldMine_02"), ENTRY_FEE_TYPE::GEM, "GoldMine_02", LOBBY_CLASSIFICATION_TYPE::GEM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shared::Info_Cash_Mine record;
    record.mineIdx = 9;
    record.rsc_name = c.resource;
    record.entryFeeType = c.type;
    record.isComplete = true;
    const Info_Cash_Mine_Event mine(record);
    EXPECT_EQ(mine.ResourceName(), c.name);
    EXPECT_EQ(mine.LobbyClassificationType(), c.lobby);
    EXPECT_EQ(mine.Key(), 9);
    // A completed mine stays in the lobby as completed.
    EXPECT_TRUE(mine.IsComplete());
    EXPECT_FALSE(mine.HideBannerAfterComplete());
    EXPECT_TRUE(mine.ShowBannerAfterExpired());
    // A mine has no start of its own and reports the earliest date. Since starts sort ascending,
    // that puts it ahead of dated banners with the same order.
    EXPECT_EQ(mine.StartTime(), rt::DateTime::MinValue());
  }
}

TEST(LobbyEventBannerTest, ClassificationMatch) {
  using L = LOBBY_CLASSIFICATION_TYPE;
  struct Case {
    L requested;
    L entry;
    bool taken;
  };
  // ALL works on both sides: an entry marked ALL fits each request, and a request for ALL takes
  // each entry. Otherwise the two must be equal, so GEM and CASH refuse each other.
  const std::vector<Case> cases = {
      {L::GEM, L::ALL, true},   {L::GEM, L::GEM, true},  {L::GEM, L::CASH, false},
      {L::CASH, L::GEM, false}, {L::CASH, L::ALL, true}, {L::ALL, L::ALL, true},
      {L::ALL, L::GEM, true},   {L::ALL, L::CASH, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.requested) + " takes " + rt::ToString(c.entry));
    EXPECT_EQ(Banner::MatchesClassification(c.requested, c.entry), c.taken);
  }
}

TEST(LobbyEventBannerTest, BannerOrderIsOrderDescendingThenStartAscending) {
  // Order 3 comes before order 1. Within order 3, tour 4 starts on January 1 and tour 2 on January
  // 9; within order 1, tour 3 starts on January 2 and tour 1 on January 5. That gives 4, 2, 3, 1.
  BannerList banners = {
      Tour(1, ENTRY_FEE_TYPE::CASH, 0, 1, rt::DateTime(2026, 1, 5)),
      Tour(2, ENTRY_FEE_TYPE::CASH, 0, 3, rt::DateTime(2026, 1, 9)),
      Tour(3, ENTRY_FEE_TYPE::CASH, 0, 1, rt::DateTime(2026, 1, 2)),
      Tour(4, ENTRY_FEE_TYPE::CASH, 0, 3, rt::DateTime(2026, 1, 1)),
  };
  Banner::SortBanners(banners);
  std::vector<int32_t> order;
  for (const auto& banner : banners) order.push_back(banner->Index());
  EXPECT_EQ(order, (std::vector<int32_t>{4, 2, 3, 1}));
}

TEST(LobbyEventBannerTest, TourRankRowIsMarkedForTheSignedInPlayer) {
  Shared::tb_corvel_tour row;
  row.account_ulid = "01J0ME";
  row.rank = 2;
  // The row supplies account and rank, the caller supplies the player's id and the fee type. IsMe
  // comes from comparing the two ids, so the same row is unmarked for another player.
  const auto mine = Info_Corvel_Tour_Rank::From(row, "01J0ME", ENTRY_FEE_TYPE::GEM);
  EXPECT_TRUE(mine.IsMe);
  EXPECT_EQ(mine.rank, 2);
  EXPECT_EQ(mine.EntryFeeType, ENTRY_FEE_TYPE::GEM);
  EXPECT_FALSE(Info_Corvel_Tour_Rank::From(row, "01J0OTHER", ENTRY_FEE_TYPE::GEM).IsMe);
}

TEST(LobbyEventBannerTest, WithoutAProfileNoTourRankRowIsMarked) {
  Shared::tb_corvel_tour emptyAccountRow;
  // A rank alone must not mark a row: this one has rank 5 but its account was never set.
  emptyAccountRow.rank = 5;
  EXPECT_FALSE(Info_Corvel_Tour_Rank::From(emptyAccountRow, "", ENTRY_FEE_TYPE::CASH).IsMe);
  Shared::tb_corvel_tour namedRow;
  namedRow.account_ulid = "01J0ME";
  EXPECT_FALSE(Info_Corvel_Tour_Rank::From(namedRow, "", ENTRY_FEE_TYPE::CASH).IsMe);
}

}  // namespace
}  // namespace Corvel::Data
