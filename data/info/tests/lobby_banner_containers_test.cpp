/*
 * Checks the containers behind the lobby's tour, cash mine and roulette banners against a fixed
 * server clock. Rows are turned into server records, applied to a container, and read back as id
 * lists per lobby. The containers differ in ways callers depend on: a tour list replaces the
 * content, a single mine replaces one entry, and roulette events merge by index without telling
 * observers. The last test has an observer destroy or empty the container in the middle of Apply,
 * which must neither touch the destroyed object nor lose later entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_event_roulette_info.h"
#include "data/info/tests/heard_values.h"
#include "data/info/tests/info_test_support.h"

namespace Corvel::Data {
namespace {

using Shared::ENTRY_FEE_TYPE;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
using testing_info::Heard;
using testing_info::kServerNow;

// Ids of a list; none for no list.
template <class List>
std::optional<std::vector<int32_t>> Indices(const std::unique_ptr<List>& list) {
  // Keeps a null list apart from an empty one. Tours and mines answer null when nothing fits,
  // roulettes answer an empty list, and the cases tell the two apart.
  if (!list) return std::nullopt;
  std::vector<int32_t> ids;
  for (const auto& entry : *list) ids.push_back(entry->Index());
  return ids;
}
using Ids = std::optional<std::vector<int32_t>>;
// Some({}) is a list without entries, which is not equal to std::nullopt.
Ids Some(std::initializer_list<int32_t> ids) {
  return std::vector<int32_t>(ids);
}

// Hours are relative to the fixed server time, negative for the past. A rank of 0 stands for a
// player without a rank.
struct TourRow {
  int32_t id;
  ENTRY_FEE_TYPE type;
  double startHours;  // from now
  double endHours;
  int32_t rank = 0;
};

rt::NList<Shared::dashboard_corvel_tour> Tours(const std::vector<TourRow>& rows) {
  std::vector<Shared::dashboard_corvel_tour> tours;
  for (const TourRow& row : rows) {
    Shared::dashboard_corvel_tour tour;
    tour.corvel_tour_id = row.id;
    tour.type = row.type;
    tour.start_datetime = kServerNow.AddHours(row.startHours);
    tour.end_datetime = kServerNow.AddHours(row.endHours);
    tour.rank = row.rank;
    tours.push_back(tour);
  }
  return tours;
}

// The clock is installed before each test, so the containers' idea of now equals the kServerNow
// used to build the rows. The pointer is kept so that a test can move the time forward.
class LobbyBannerContainersTest : public ::testing::Test {
 protected:
  void SetUp() override { clock = testing_info::InstallClock(); }
  std::shared_ptr<testing_info::FixedServerClock> clock;
};

TEST_F(LobbyBannerContainersTest, TourNoticeListAndBanners) {
  struct Case {
    std::string name;
    std::vector<TourRow> tours;
    Ids notice;
    Ids gem;
    Ids cash;
    Ids all;
  };
  // The notice takes at most one started tour per fee type, the smallest id, gem before cash: gem
  // tours 7 and 4 give only 4, and cash 9 with gem 12 gives 12, 9. It ignores the end, so tour 5,
  // over for 24 hours, is still noticed with rank 0, while its banner needs a rank. Asking for ALL
  // does not gather gem and cash tours; only the tour of type NONE answers it.
  const std::vector<Case> cases = {
      {"two started gem tours give the smaller id",
       {{7, ENTRY_FEE_TYPE::GEM, -2, 24}, {4, ENTRY_FEE_TYPE::GEM, -1, 24}},
       Some({4}),
       Some({4}),
       std::nullopt,
       std::nullopt},
      {"the gem tour comes before the cash tour",
       {{9, ENTRY_FEE_TYPE::CASH, -1, 24}, {12, ENTRY_FEE_TYPE::GEM, -1, 24}},
       Some({12, 9}),
       Some({12}),
       Some({9}),
       std::nullopt},
      {"a ranked player keeps the banner of a cash tour that ended yesterday",
       {{5, ENTRY_FEE_TYPE::CASH, -72, -24, 3}},
       Some({5}),
       std::nullopt,
       Some({5}),
       std::nullopt},
      {"an unranked player loses it",
       {{5, ENTRY_FEE_TYPE::CASH, -72, -24, 0}},
       Some({5}),
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {"a tour starting in an hour is in neither answer",
       {{3, ENTRY_FEE_TYPE::GEM, 1, 24}, {8, ENTRY_FEE_TYPE::CASH, 1, 24}},
       std::nullopt,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {"a tour starting now has started",
       {{3, ENTRY_FEE_TYPE::GEM, 0, 24}},
       Some({3}),
       Some({3}),
       std::nullopt,
       std::nullopt},
      {"a tour of no lobby answers only a request for every lobby",
       {{6, ENTRY_FEE_TYPE::NONE, -1, 24}},
       std::nullopt,
       std::nullopt,
       std::nullopt,
       Some({6})},
      {"no tours", {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Container_Corvel_Tour_Info tours;
    const auto list = Tours(c.tours);
    // Takes a pointer because a null list is a valid input with its own result, tested below.
    tours.Apply(&list);
    EXPECT_EQ(Indices(tours.GetInfo_Corvel_TourList()), c.notice);
    EXPECT_EQ(Indices(tours.GetEventBannerInfoList(Lobby::GEM)), c.gem);
    EXPECT_EQ(Indices(tours.GetEventBannerInfoList(Lobby::CASH)), c.cash);
    EXPECT_EQ(Indices(tours.GetEventBannerInfoList(Lobby::ALL)), c.all);
  }
}

TEST_F(LobbyBannerContainersTest, TourListReplacesTheContentAndTellsEachTour) {
  Container_Corvel_Tour_Info tours;
  auto heard = std::make_shared<Heard<std::shared_ptr<Info_Corvel_Tour>>>();
  tours.AddObserver(heard);
  const auto first = Tours({{1, ENTRY_FEE_TYPE::GEM, -1, 24}, {2, ENTRY_FEE_TYPE::CASH, -1, 24}});
  tours.Apply(&first);
  const auto second = Tours({{3, ENTRY_FEE_TYPE::GEM, -1, 24}});
  tours.Apply(&second);
  std::vector<int32_t> told;
  for (const auto& tour : heard->values) told.push_back(tour->corvel_tour_id);
  // Both lists were told, entry by entry, while the container holds only the tour of the second.
  EXPECT_EQ(told, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(tours.GetKeyList(), (std::vector<int32_t>{3}));

  // An empty list clears the container and tells nobody, so the count of heard values stays at 3.
  const auto empty = Tours({});
  tours.Apply(&empty);
  EXPECT_EQ(tours.Count(), 0);
  EXPECT_EQ(heard->values.size(), 3u);
  // Fills the container again, so that the count of 0 below is the work of the null list and not
  // left over from the empty one.
  tours.Apply(&second);
  // The cast gives the null its list type, so the list overload is chosen. For tours a null list
  // empties the container, just as an empty one does.
  tours.Apply(static_cast<const rt::NList<Shared::dashboard_corvel_tour>*>(nullptr));
  EXPECT_EQ(tours.Count(), 0);
}

struct MineRow {
  int32_t index;
  ENTRY_FEE_TYPE type;
  bool received = false;
};

rt::NList<Shared::Info_Cash_Mine> Mines(const std::vector<MineRow>& rows) {
  std::vector<Shared::Info_Cash_Mine> mines;
  for (const MineRow& row : rows) {
    Shared::Info_Cash_Mine mine;
    mine.mineIdx = row.index;
    mine.entryFeeType = row.type;
    mine.isReceived = row.received;
    mines.push_back(mine);
  }
  return mines;
}

TEST_F(LobbyBannerContainersTest, CashMinePopupListAndBanners) {
  struct Case {
    std::string name;
    std::vector<MineRow> mines;
    Ids popup;
    Ids gem;
    Ids cash;
    Ids all;
  };
  // The popup takes a single mine, the smallest index not yet received, whatever its lobby. With
  // gem 9, cash 4 and gem 6 the popup is 4, the gem banner 6 and the cash banner 4. As with tours,
  // a request for ALL is answered only by a mine of type NONE.
  const std::vector<Case> cases = {
      {"a received mine gives way to the next",
       {{3, ENTRY_FEE_TYPE::CASH, true}, {5, ENTRY_FEE_TYPE::CASH}},
       Some({5}),
       std::nullopt,
       Some({5}),
       std::nullopt},
      {"a gem mine only",
       {{2, ENTRY_FEE_TYPE::GEM}},
       Some({2}),
       Some({2}),
       std::nullopt,
       std::nullopt},
      {"the smallest index of each lobby",
       {{9, ENTRY_FEE_TYPE::GEM}, {4, ENTRY_FEE_TYPE::CASH}, {6, ENTRY_FEE_TYPE::GEM}},
       Some({4}),
       Some({6}),
       Some({4}),
       std::nullopt},
      {"a mine of no lobby answers only a request for every lobby",
       {{1, ENTRY_FEE_TYPE::NONE}},
       Some({1}),
       std::nullopt,
       std::nullopt,
       Some({1})},
      {"every mine received",
       {{1, ENTRY_FEE_TYPE::GEM, true}},
       std::nullopt,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {"no mines", {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Container_Cash_Mine_Info mines;
    const auto list = Mines(c.mines);
    mines.Apply(&list);
    EXPECT_EQ(Indices(mines.GetInfo_Cash_MineList()), c.popup);
    EXPECT_EQ(Indices(mines.GetEventBannerInfoList(Lobby::GEM)), c.gem);
    EXPECT_EQ(Indices(mines.GetEventBannerInfoList(Lobby::CASH)), c.cash);
    EXPECT_EQ(Indices(mines.GetEventBannerInfoList(Lobby::ALL)), c.all);
  }
}

TEST_F(LobbyBannerContainersTest, OneMineReplacesOnlyItsEntry) {
  Container_Cash_Mine_Info mines;
  auto heard = std::make_shared<Heard<std::shared_ptr<Info_Cash_Mine_Event>>>();
  mines.AddObserver(heard);
  const auto list = Mines({{3, ENTRY_FEE_TYPE::GEM}, {5, ENTRY_FEE_TYPE::CASH, true}});
  mines.Apply(&list);
  // The collection answer marks the last open mine received.
  Shared::Info_Cash_Mine collected = list[0];
  collected.isReceived = true;
  // This overload takes one record and swaps the entry with the same index, so keys 3 and 5 both
  // stay. Observers hear it once more, which makes 2 from the list plus 1.
  mines.Apply(collected);
  // Mine 5 was received from the start and mine 3 is now, so no open mine is left and the popup
  // list is null.
  EXPECT_EQ(mines.GetInfo_Cash_MineList(), nullptr);
  EXPECT_EQ(mines.GetKeyList(), (std::vector<int32_t>{3, 5}));
  ASSERT_EQ(heard->values.size(), 3u);
  EXPECT_TRUE(heard->values[2]->isReceived);
  // The list the mine came from is a copy's source only.
  EXPECT_FALSE(list[0].isReceived);
}

struct RouletteRow {
  int32_t index;
  Lobby lobby;
  double endHours;
  int32_t order = 0;
};

// Returns the whole response by shared reference, because the container goes on using the records
// inside it after Apply.
rt::Ref<Shared::UserEvents> Roulettes(const std::vector<RouletteRow>& rows) {
  auto response = std::make_shared<Shared::UserEvents>();
  std::vector<Shared::Roulette_Event_Mission> events;
  for (const RouletteRow& row : rows) {
    Shared::Roulette_Event_Mission event;
    event.eventIndex = row.index;
    event.classification = row.lobby;
    // Each event began a day ago, so only its end can keep it from having a banner.
    event.eventStartTime = kServerNow.AddDays(-1);
    event.eventEndTime = kServerNow.AddHours(row.endHours);
    event.order = row.order;
    events.push_back(event);
  }
  response->eventRouletteList = events;
  return response;
}

TEST_F(LobbyBannerContainersTest, RouletteBannersOfEveryLobbyUntilTheyEnd) {
  struct Case {
    std::string name;
    std::vector<RouletteRow> events;
    Lobby asked;
    Ids banners;
  };
  // The lobby asked for does not filter here, and order does not sort: cash event 4 with order 1
  // stays ahead of gem event 3 with order 9. An event whose end equals now is already over. With
  // nothing to show the answer is an empty list, not null.
  const std::vector<Case> cases = {
      {"an event ending now has no banner",
       {{1, Lobby::GEM, 0}, {2, Lobby::GEM, 1}},
       Lobby::GEM,
       Some({2})},
      {"gem and cash events both show for the gem lobby, in store order, unsorted",
       {{4, Lobby::CASH, 5, 1}, {3, Lobby::GEM, 5, 9}},
       Lobby::GEM,
       Some({4, 3})},
      {"no events give an empty list", {}, Lobby::CASH, Some({})},
      {"only ended events give an empty list", {{1, Lobby::ALL, -1}}, Lobby::ALL, Some({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Container_Event_Roulette_Info roulettes;
    const auto response = Roulettes(c.events);
    roulettes.Apply(response, response->eventRouletteList);
    EXPECT_EQ(Indices(roulettes.GetEventBannerInfoList(c.asked)), c.banners);
  }
}

TEST_F(LobbyBannerContainersTest, RouletteEventsMergeByIndexWithoutAWord) {
  Container_Event_Roulette_Info roulettes;
  auto heard = std::make_shared<Heard<std::shared_ptr<Info_Event_Roulette>>>();
  roulettes.AddObserver(heard);
  auto first = Roulettes({{1, Lobby::GEM, 5}, {2, Lobby::CASH, 5}});
  roulettes.Apply(first, first->eventRouletteList);
  // Carries only index 2. Event 1 has to survive, and the end of event 2 moves from 5 to 9 hours
  // ahead.
  auto second = Roulettes({{2, Lobby::CASH, 9}});
  roulettes.Apply(second, second->eventRouletteList);
  EXPECT_EQ(roulettes.GetKeyList(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(roulettes.GetData(2)->EndTime(), kServerNow.AddHours(9));
  EXPECT_TRUE(heard->values.empty());
  // The event is the response's own record.
  second->eventRouletteList[0].order = 42;
  EXPECT_EQ(roulettes.GetData(2)->Order(), 42);
  // Ended events stay held.
  clock->now = kServerNow.AddDays(1);
  EXPECT_EQ(roulettes.Count(), 2);
  EXPECT_TRUE(roulettes.GetData(1)->IsComplete());
  EXPECT_EQ(roulettes.GetData(1)->EventBannerType(), LobbyEventBannerType::EventRoulette);
  // An empty list merges nothing and so removes nothing, unlike a tour list, which would clear the
  // container.
  rt::NList<Shared::Roulette_Event_Mission> none;
  roulettes.Apply(second, none);
  EXPECT_EQ(roulettes.Count(), 2);
}

// A screen lets the container go (or empties it) while it is told of a tour or a mine.
TEST_F(LobbyBannerContainersTest, ObserverLetsTheTourOrMineContainerGoWhileTold) {
  struct Case {
    std::string name;
    bool mines;
    bool destroy;
    int dropAt;
  };
  const std::vector<Case> cases = {
      {"tours, destroyed at the first", false, true, 1},
      {"tours, destroyed at the second", false, true, 2},
      {"tours, emptied at the first", false, false, 1},
      {"mines, destroyed at the first", true, true, 1},
      {"mines, destroyed at the second", true, true, 2},
      {"mines, emptied at the first", true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts the calls to the first observer, so the container is dropped exactly once, at call
    // number dropAt.
    int told = 0;
    auto after = std::make_shared<Heard<std::shared_ptr<Info_Corvel_Tour>>>();
    auto afterMine = std::make_shared<Heard<std::shared_ptr<Info_Cash_Mine_Event>>>();
    if (c.mines) {
      // Held by a unique_ptr outside the callback, so that the callback can end the container's
      // life while its Apply is still running.
      auto owner = std::make_unique<Container_Cash_Mine_Info>();
      auto heard = std::make_shared<Heard<std::shared_ptr<Info_Cash_Mine_Event>>>();
      heard->onHeard = [&](const auto&) {
        if (++told != c.dropAt) return;
        if (c.destroy) {
          owner.reset();
        } else {
          owner->Reset();
        }
      };
      // Registration order matters: the observer that drops the container is told first, so
      // afterMine shows what happens to the observers behind it.
      owner->AddObserver(heard);
      owner->AddObserver(afterMine);
      const auto list =
          Mines({{1, ENTRY_FEE_TYPE::GEM}, {2, ENTRY_FEE_TYPE::GEM}, {3, ENTRY_FEE_TYPE::CASH}});
      // Apply runs on the raw pointer while the callback may set owner to null. After such a drop
      // Apply has to return without using its members again.
      owner.get()->Apply(&list);
      EXPECT_EQ(owner == nullptr, c.destroy);
      // Destroying at entry 1 leaves the second observer with 0 values, at entry 2 with 1: it
      // misses the entry being told and those after it. Emptying ends nothing, so it hears all 3.
      EXPECT_EQ(afterMine->values.size(), static_cast<std::size_t>(c.destroy ? c.dropAt - 1 : 3));
      if (!c.destroy) {
        // Mine 1 was already stored when the callback emptied the container; 2 and 3 were added
        // afterwards and remain.
        EXPECT_EQ(owner->GetKeyList(), (std::vector<int32_t>{2, 3}));
      }
    } else {
      auto owner = std::make_unique<Container_Corvel_Tour_Info>();
      auto heard = std::make_shared<Heard<std::shared_ptr<Info_Corvel_Tour>>>();
      heard->onHeard = [&](const auto&) {
        if (++told != c.dropAt) return;
        if (c.destroy) {
          owner.reset();
        } else {
          owner->Reset();
        }
      };
      owner->AddObserver(heard);
      owner->AddObserver(after);
      // The three tours have started and not ended, so the notice list used below depends only on
      // which of them are still held.
      const auto list = Tours({{1, ENTRY_FEE_TYPE::GEM, -1, 2},
                               {2, ENTRY_FEE_TYPE::GEM, -1, 2},
                               {3, ENTRY_FEE_TYPE::CASH, -1, 2}});
      owner.get()->Apply(&list);
      EXPECT_EQ(owner == nullptr, c.destroy);
      EXPECT_EQ(after->values.size(), static_cast<std::size_t>(c.destroy ? c.dropAt - 1 : 3));
      if (!c.destroy) {
        // The notice gives the smallest gem tour and the cash tour. Tour 1 went with the Reset, so
        // that is 2 and 3; had it survived, the answer would be 1 and 3.
        EXPECT_EQ(Indices(owner->GetInfo_Corvel_TourList()), Some({2, 3}));
      }
    }
  }
}

}  // namespace
}  // namespace Corvel::Data
