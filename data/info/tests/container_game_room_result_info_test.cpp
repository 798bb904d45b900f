/*
 * Exercises the game room results with pages built from short room descriptions. Apply takes a
 * page and announces it, Append grows the held page silently, and SetCollect changes one room and
 * announces the page again. The container shares its results with the held page, so a change made
 * through either shows in both. Whether a closed room can be refunded by an ad depends on two
 * questions the fixture installs, one about the league and one about the player's counters, and
 * the lists and the collectable count follow those answers.
 */
#include "data/info/container_game_room_result_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/info/league_containers.h"
#include "data/info/tests/heard_values.h"
#include "engine/net/message_pack_serializer.h"

namespace Corvel::Data {
namespace {

using Shared::GameRoomStatus;
using Page = Container_Game_Room_Result_Info::Page;
using testing_info::Heard;

// The fixture gives this league the ad refund and denies it to kPlainLeague, so the league id of a
// room alone settles the first refund question.
constexpr int32_t kAdRefundLeague = 10;
constexpr int32_t kPlainLeague = 20;
const rt::DateTime kDay(2026, 2, 1);

// The cases fill this by position, so the order of the fields matters. A room given only an id and
// a status is an unranked, uncollected gem game of the league with ad refunds, ended at kDay.
struct Room {
  std::string id;
  GameRoomStatus status;
  int32_t hoursIn = 0;  // ended_at, hours after kDay
  int32_t league = kAdRefundLeague;
  int32_t rank = 0;
  bool cash = false;
  bool collected = false;
};

Shared::Info_Game_Room_Result Result(const Room& room) {
  Shared::Info_Game_Room_Result result;
  result.room_id = room.id;
  result.gameRoomStatus = room.status;
  result.ended_at = kDay.AddHours(room.hoursIn);
  result.league_id = room.league;
  result.rank = room.rank;
  result.hasCollected = room.collected;
  // Exactly one of the two fees is set. This is what makes a room a cash game or a gem game when
  // the cash ban filters the lists.
  if (room.cash) {
    result.entry_fee_real_cash = rt::Decimal(1);
  } else {
    result.entry_fee_gem = 100;
  }
  return result;
}

// The page gets a list even when rooms is empty. That makes it a different input from a
// default-constructed page, whose list is never assigned.
Page MakePage(const std::vector<Room>& rooms, int32_t finType = 1, rt::DateTime finTime = kDay,
              int32_t maxCount = 50) {
  auto page = std::make_shared<Shared::List_Game_Room_Result_Info>();
  std::vector<Shared::Info_Game_Room_Result> results;
  for (const Room& room : rooms) results.push_back(Result(room));
  page->gameRoomResultInfoList = results;
  page->finTimeType = finType;
  page->finTime = finTime;
  page->maxCount = maxCount;
  return page;
}

// Keeps the order of the results, so comparing ids checks sorting as well as membership.
std::vector<std::string> Ids(const std::vector<GameRoomResultRef>& results) {
  std::vector<std::string> ids;
  for (const auto& result : results) ids.push_back(result->room_id);
  return ids;
}

// The results with the real league ad settings and the player's ad refund counters.
class GameRoomResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<rt::Ref<Shared::LeagueAds>> ads;
    for (const auto& [id, refund] :
         std::vector<std::pair<int32_t, bool>>{{kAdRefundLeague, true}, {kPlainLeague, false}}) {
      auto record = std::make_shared<Shared::LeagueAds>();
      record->Id = id;
      record->HasAdRefund = refund;
      ads.push_back(record);
    }
    // The league settings are loaded through their own container, so the first question below is
    // answered by the real lookup and not by a stub.
    leagueAds.Apply(&ads);
    // The first question asks about the league, the second about the player. Both lambdas read the
    // fixture when they are called, so a later SetRefunds takes effect without installing them
    // again.
    results.SetAdRefundQuestions({
        [this](int32_t leagueId) { return leagueAds.LeagueAdRefundAvailable(leagueId); },
        [this] { return refunds && refunds->refundCount < refunds->refundMax; },
    });
    // Starts with 0 of 3 refunds used, so the player's question answers yes until a test changes
    // it.
    SetRefunds(0, 3);
  }
  // Puts a new record in place of the old one. The refund question looks at the member on each
  // call and so sees the new counters: 3 of 3 means no refund is left.
  void SetRefunds(int32_t count, int32_t max) {
    refunds = std::make_shared<Shared::AdRefundInfo>();
    refunds->refundCount = count;
    refunds->refundMax = max;
  }

  // Declared before results and therefore destroyed after it, as the questions held by results
  // read this container and refunds.
  Container_League_Extension_Info leagueAds;
  rt::Ref<Shared::AdRefundInfo> refunds;
  Container_Game_Room_Result_Info results;
};

TEST_F(GameRoomResultsTest, SplitIntoCurrentAndCompletedLists) {
  struct Case {
    std::string name;
    std::vector<Room> rooms;
    // Ad refunds already used out of 3; the value 3 turns the closed rooms away from the current
    // list.
    int32_t refundsUsed;
    bool cashBan;
    std::vector<std::string> current;
    std::vector<std::string> completed;
  };
  // In the first case the collect rooms come first, oldest first (hours 1 and 3), then the refund
  // room (hour 2), and the closed room last although it ended before all of them at hour 0. Among
  // pending rooms rank 0 means unranked and sorts behind rank 3, even when it ended later; within
  // rank 3 the room of hour 4 precedes that of hour 1.
  const std::vector<Case> cases = {
      {"an ad-refundable closed room follows the collect and refund rooms",
       {{"close", GameRoomStatus::CLOSE, 0},
        {"refund", GameRoomStatus::REFUND, 2},
        {"collect-late", GameRoomStatus::COLLECT, 3},
        {"collect-early", GameRoomStatus::COLLECT, 1}},
       0,
       false,
       {"collect-early", "collect-late", "refund", "close"},
       {}},
      {"with every ad refund used the closed room is completed",
       {{"close", GameRoomStatus::CLOSE, 0},
        {"refund", GameRoomStatus::REFUND, 2},
        {"collect-early", GameRoomStatus::COLLECT, 1}},
       3,
       false,
       {"collect-early", "refund"},
       {"close"}},
      {"a closed room of a league without ad refunds, or collected, is completed",
       {{"plain", GameRoomStatus::CLOSE, 0, kPlainLeague},
        {"taken", GameRoomStatus::CLOSE, 1, kAdRefundLeague, 0, false, true},
        {"lost", GameRoomStatus::FAILED_TO_FIND, 2}},
       0,
       false,
       {},
       {"plain", "taken", "lost"}},
      {"pending rooms: ranked first, unranked last, newest first within a rank",
       {{"unranked", GameRoomStatus::PENDING, 5, kAdRefundLeague, 0},
        {"third-old", GameRoomStatus::PENDING, 1, kAdRefundLeague, 3},
        {"third-new", GameRoomStatus::PENDING, 4, kAdRefundLeague, 3},
        {"collect", GameRoomStatus::COLLECT, 0}},
       0,
       false,
       {"collect", "third-new", "third-old", "unranked"},
       {}},
      {"pending rooms ranked 0 and 3 list the 3 first",
       {{"rank0", GameRoomStatus::PENDING, 1, kAdRefundLeague, 0},
        {"rank3", GameRoomStatus::PENDING, 0, kAdRefundLeague, 3}},
       0,
       false,
       {"rank3", "rank0"},
       {}},
      {"the cash ban hides cash games from both lists and keeps gem games",
       {{"cash-collect", GameRoomStatus::COLLECT, 0, kAdRefundLeague, 0, true},
        {"gem-collect", GameRoomStatus::COLLECT, 1},
        {"cash-done", GameRoomStatus::CLOSE, 2, kPlainLeague, 0, true},
        {"gem-done", GameRoomStatus::CLOSE, 3, kPlainLeague}},
       0,
       true,
       {"gem-collect"},
       {"gem-done"}},
      {"without the ban cash games stay",
       {{"cash-collect", GameRoomStatus::COLLECT, 0, kAdRefundLeague, 0, true},
        {"cash-done", GameRoomStatus::CLOSE, 2, kPlainLeague, 0, true}},
       0,
       false,
       {"cash-collect"},
       {"cash-done"}},
      {"an empty page gives two empty lists", {}, 0, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRefunds(c.refundsUsed, 3);
    // The same container serves all cases, so this also relies on Apply leaving no room of the
    // previous page behind.
    results.Apply(MakePage(c.rooms));
    std::vector<GameRoomResultRef> current;
    std::vector<GameRoomResultRef> completed;
    // Both lists are filled through references by one call. The ban flag is passed in by the
    // caller and drops cash games from either list.
    results.GetList_Game_Room_Result_Info(c.cashBan, current, completed);
    EXPECT_EQ(Ids(current), c.current);
    EXPECT_EQ(Ids(completed), c.completed);
  }
}

TEST_F(GameRoomResultsTest, CollectableCountTakesPrizesRefundsAndAdRefundableRooms) {
  // Without a page the count is 0.
  EXPECT_EQ(results.GetCollectableCount(), 0);
  results.Apply(MakePage({{"collect", GameRoomStatus::COLLECT},
                          {"refund", GameRoomStatus::REFUND},
                          {"ad", GameRoomStatus::CLOSE},
                          {"plain", GameRoomStatus::CLOSE, 0, kPlainLeague},
                          {"pending", GameRoomStatus::PENDING}}));
  // The three are the collect room, the refund room and the closed room of the league with ad
  // refunds. The closed room of the plain league and the pending room do not count.
  EXPECT_EQ(results.GetCollectableCount(), 3);
  // With the counters at 3 of 3 the closed room drops out and two remain. No new page is needed,
  // because the refund question is asked again on each count.
  SetRefunds(3, 3);
  EXPECT_EQ(results.GetCollectableCount(), 2);
  // A received room never carries its refund time, so it always counts as not refunded.
  EXPECT_FALSE(results.GetData("ad")->IsRefunded());
}

// The refund time stays off the wire: a page the server sends always reads as not refunded,
// and the game server decides on an ad refund it is asked for.
TEST_F(GameRoomResultsTest, AReceivedRoomNeverReadsAsRefunded) {
  const Page sent = MakePage({{"ad", GameRoomStatus::CLOSE}});
  // Set on the page's own result, so the check below proves the record does read as refunded
  // before it is sent.
  sent->gameRoomResultInfoList[0].refunded_at = kDay;
  ASSERT_TRUE(sent->gameRoomResultInfoList[0].IsRefunded());
  // A round trip through the serializer stands in for the server. The refund time is not among the
  // fields that survive it.
  const auto bytes = eng::MessagePackSerializer::Serialize(*sent);
  auto received = std::make_shared<Shared::List_Game_Room_Result_Info>(
      eng::MessagePackSerializer::Deserialize<Shared::List_Game_Room_Result_Info>(bytes));
  results.Apply(received);
  const GameRoomResultRef room = results.GetData("ad");
  // Stops the test here if the room is missing, since the lines below dereference it.
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->IsRefunded());
  EXPECT_TRUE(results.CheckCanAdRefund(*room));
  // Held locally with a refund time, the same room is not offered.
  results.Apply(sent);
  // The league and the player's counters still allow a refund; only the refund time on the held
  // result makes the answer no.
  EXPECT_FALSE(results.CheckCanAdRefund(*results.GetData("ad")));
}

TEST_F(GameRoomResultsTest, WithoutQuestionsNoRoomIsAdRefundable) {
  // Never gets the two questions. The closed room belongs to the league that would otherwise
  // qualify, so the refusal comes from their absence.
  Container_Game_Room_Result_Info bare;
  bare.Apply(MakePage({{"ad", GameRoomStatus::CLOSE}}));
  EXPECT_FALSE(bare.CheckCanAdRefund(*bare.GetData("ad")));
  EXPECT_EQ(bare.GetCollectableCount(), 0);
}

TEST_F(GameRoomResultsTest, SetCollectChangesTheRoomAndTellsTheObservers) {
  struct Case {
    std::string name;
    GameRoomStatus before;
    std::string room;
    GameRoomStatus after;
    // Whether the observers are told, which happens only when the status really changed.
    bool told;
  };
  const std::vector<Case> cases = {
      {"a refund waiting cannot be found any more", GameRoomStatus::REFUND, "r",
       GameRoomStatus::FAILED_TO_FIND, true},
      {"a prize waiting is collected", GameRoomStatus::COLLECT, "r", GameRoomStatus::CLOSE, true},
      {"a closed room stays", GameRoomStatus::CLOSE, "r", GameRoomStatus::CLOSE, false},
      {"a pending room stays", GameRoomStatus::PENDING, "r", GameRoomStatus::PENDING, false},
      {"another room id changes nothing", GameRoomStatus::COLLECT, "other", GameRoomStatus::COLLECT,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Container_Game_Room_Result_Info container;
    const Page page = MakePage({{"r", c.before}});
    container.Apply(page);
    // Registered after Apply, so the only announcement it can hear is the one from SetCollect.
    auto heard = std::make_shared<Heard<Page>>();
    container.AddObserver(heard);
    container.SetCollect(c.room);
    EXPECT_EQ(container.GetData("r")->gameRoomStatus, c.after);
    // The test's own page shows the new status too, because the container works on the page's
    // results and not on copies.
    EXPECT_EQ(page->gameRoomResultInfoList[0].gameRoomStatus, c.after);
    EXPECT_EQ(heard->values.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(heard->values[0], page);
    }
  }
  Container_Game_Room_Result_Info empty;
  // With no page held the call does nothing and creates no room.
  empty.SetCollect("r");
  EXPECT_EQ(empty.Container().size(), 0u);
}

TEST_F(GameRoomResultsTest, PagingValuesWithAndWithoutAPage) {
  // Before the first page the paging values fall back to type 0, the smallest time and 200 rooms
  // per page.
  EXPECT_EQ(results.LastFinType(), 0);
  EXPECT_EQ(results.LastFinTime(), rt::DateTime::MinValue());
  EXPECT_EQ(results.MaxCountPerPage(), 200);
  EXPECT_TRUE(results.Container().empty());

  // From here the values come from the page itself: type 2, three days after kDay, and 80 instead
  // of the fallback 200.
  results.Apply(MakePage({{"a", GameRoomStatus::CLOSE}}, 2, kDay.AddDays(3), 80));
  EXPECT_EQ(results.LastFinType(), 2);
  EXPECT_EQ(results.LastFinTime(), kDay.AddDays(3));
  EXPECT_EQ(results.MaxCountPerPage(), 80);
}

TEST_F(GameRoomResultsTest, ApplyAnnouncesThePageAndSharesItsResults) {
  auto heard = std::make_shared<Heard<Page>>();
  results.AddObserver(heard);
  const Page page = MakePage({{"a", GameRoomStatus::COLLECT}, {"b", GameRoomStatus::CLOSE}});
  results.Apply(page);
  // An empty page pointer is ignored: it is not announced and the held rooms stay.
  results.Apply(Page());
  ASSERT_EQ(heard->values.size(), 1u);
  EXPECT_EQ(heard->values[0], page);
  EXPECT_EQ(Ids(results.Container()), (std::vector<std::string>{"a", "b"}));
  // Written through a result the container handed out and read back from the page, which shows
  // that both refer to the same object.
  results.GetData("b")->hasCollected = true;
  EXPECT_TRUE(page->gameRoomResultInfoList[1].hasCollected);
  EXPECT_EQ(results.GetData("missing"), nullptr);

  // Reset empties the keyed results but leaves the held page in place, so Get still returns it
  // while Container is empty.
  results.Reset();
  EXPECT_TRUE(results.Container().empty());
  EXPECT_EQ(results.Get(), page);
}

TEST_F(GameRoomResultsTest, AppendExtendsTheHeldPageWithoutAWord) {
  auto heard = std::make_shared<Heard<Page>>();
  results.Apply(
      MakePage({{"a", GameRoomStatus::COLLECT}, {"b", GameRoomStatus::CLOSE}}, 1, kDay, 30));
  // Added after the first Apply, so any value it hears would have to come from Append.
  results.AddObserver(heard);
  // Held across the append. Growing the page's list must not invalidate a result that a screen
  // already has.
  const GameRoomResultRef first = results.GetData("a");

  // The new page supplies the time type and the time for the next request, while the page size
  // stays at the 30 of the first page and its 99 is ignored.
  results.Append(MakePage({{"c", GameRoomStatus::PENDING}}, 2, kDay.AddDays(-1), 99));
  EXPECT_EQ(Ids(results.Container()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(results.Get()->gameRoomResultInfoList.size(), 3u);
  EXPECT_EQ(results.LastFinType(), 2);
  EXPECT_EQ(results.LastFinTime(), kDay.AddDays(-1));
  EXPECT_EQ(results.MaxCountPerPage(), 30);
  EXPECT_TRUE(heard->values.empty());
  // A result handed out before the page came is still readable.
  EXPECT_EQ(first->room_id, "a");

  // Three forms of an empty answer: no page, a page with an empty list and a page whose list was
  // never set. None may move the paging values, or the next request would start from the wrong
  // place.
  for (const Page& nothing :
       {Page(), MakePage({}), std::make_shared<Shared::List_Game_Room_Result_Info>()}) {
    results.Append(nothing);
    EXPECT_EQ(results.Container().size(), 3u);
    EXPECT_EQ(results.LastFinType(), 2);
  }
  // SetCollect after paging works on the extended page.
  results.SetCollect("a");
  EXPECT_EQ(results.GetData("a")->gameRoomStatus, GameRoomStatus::CLOSE);
  // The single value heard comes from SetCollect; the appends before it stayed silent.
  EXPECT_EQ(heard->values.size(), 1u);
}

TEST_F(GameRoomResultsTest, AppendWithoutAHeldPageTakesThePage) {
  const Page page = MakePage({{"a", GameRoomStatus::COLLECT}}, 3, kDay, 10);
  // With nothing to extend, Append adopts the very page it is given, so Get returns the same
  // pointer and the paging values are those of that page.
  results.Append(page);
  EXPECT_EQ(results.Get(), page);
  EXPECT_EQ(Ids(results.Container()), (std::vector<std::string>{"a"}));
  EXPECT_EQ(results.LastFinType(), 3);
}

TEST_F(GameRoomResultsTest, DecidedWinOrLoseByState) {
  struct Case {
    GameRoomStatus status;
    bool decided;
  };
  const std::vector<Case> cases = {
      {GameRoomStatus::NONE, true},
      {GameRoomStatus::CLOSE, true},
      {GameRoomStatus::COLLECT, true},
      {GameRoomStatus::PENDING, false},
      {GameRoomStatus::FAILED_TO_FIND, false},
      {GameRoomStatus::REFUND, false},
      {GameRoomStatus::INVALID_GAME, false},
  };
  std::vector<Room> rooms;
  std::vector<std::string> decided;
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.status));
    Shared::Info_Game_Room_Result result;
    result.gameRoomStatus = c.status;
    // The outside-the-wire state never decides.
    result.room_status = c.decided ? GameRoomStatus::PENDING : GameRoomStatus::CLOSE;
    // The other status field was set to the opposite kind above, so a check that read it would
    // fail in all seven cases.
    EXPECT_EQ(Container_Game_Room_Result_Info::IsDecidedWinOrLose(&result), c.decided);
    // The status name serves as the room id, which lets the list check at the end compare plain
    // names.
    rooms.push_back({rt::ToString(c.status), c.status});
    if (c.decided) decided.push_back(rt::ToString(c.status));
  }
  // No result counts as undecided.
  EXPECT_FALSE(Container_Game_Room_Result_Info::IsDecidedWinOrLose(nullptr));
  results.Apply(MakePage(rooms));
  // The list applies the same rule to a held page and keeps the page's order: NONE, CLOSE,
  // COLLECT.
  EXPECT_EQ(Ids(results.GetList_Game_Room_Result_InfoWinOrLose()), decided);
}

// A screen lets the results go (the client info manager reset) or applies another page while
// it is told.
TEST_F(GameRoomResultsTest, ObserverLetsTheResultsGoOrChangesThemWhileTold) {
  struct Case {
    std::string name;
    // Selects which call makes the announcement, SetCollect or Apply, as both tell the observers
    // and both must survive what these do.
    bool bySetCollect;
    bool destroy;
  };
  const std::vector<Case> cases = {
      {"destroyed while a page is applied", false, true},
      {"destroyed while a room is collected", true, true},
      {"another page applied while told", false, false},
      {"another page applied while a collection is told", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<Container_Game_Room_Result_Info>();
    const Page first = MakePage({{"a", GameRoomStatus::COLLECT}});
    // The collection cases need a held room first. Applying it before the observers are added
    // keeps this announcement from triggering the callback.
    if (c.bySetCollect) owner->Apply(first);
    auto heard = std::make_shared<Heard<Page>>();
    auto after = std::make_shared<Heard<Page>>();
    const Page replacement = MakePage({{"z", GameRoomStatus::REFUND}});
    heard->onHeard = [&](const Page& page) {
      // Applying the replacement announces it to this same observer. Without the early return the
      // callback would apply it again without end.
      if (page == replacement) return;
      if (c.destroy) {
        owner.reset();
      } else {
        owner->Apply(replacement);
      }
    };
    owner->AddObserver(heard);
    owner->AddObserver(after);
    // The callback may reset owner while the call is running, so the call is made through a plain
    // pointer.
    Container_Game_Room_Result_Info* raw = owner.get();
    if (c.bySetCollect) {
      raw->SetCollect("a");
    } else {
      raw->Apply(first);
    }
    EXPECT_EQ(owner == nullptr, c.destroy);
    if (c.destroy) {
      // The first observer destroys the container before the walk reaches the second, which
      // therefore hears nothing.
      EXPECT_TRUE(after->values.empty());
    } else {
      // The page applied from inside the callback must win. The outer call may not put its own
      // page or rooms back once the observers have been told.
      EXPECT_EQ(Ids(owner->Container()), (std::vector<std::string>{"z"}));
      EXPECT_EQ(owner->Get(), replacement);
    }
  }
}

}  // namespace
}  // namespace Corvel::Data
