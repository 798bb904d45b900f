// Notices, red dots, mini-game states and exchange counters.
#include "data/info/notice_red_dot_containers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/info/info_ports.h"
#include "data/info/tests/info_test_support.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Data {
namespace {

using namespace testing_info;
using Shared::RedDotType;

// ---- red dots ----

using Dots = std::vector<std::pair<RedDotType, int32_t>>;

// Feeds server-style records to the containers through their Apply calls, then checks what they
// hold afterwards and, for red dots and exchange counters, what observers heard. Small builders
// such as RedDots turn compact table rows into records, and listeners log announcements in call
// order, so a row can state the expected sequence. The containers treat absent input differently:
// a null red dot list keeps the old content, while a null notice list empties it. The notice tests
// also depend on a fixed clock and a marks port installed before each test, and on static state
// being reset after it.
std::vector<Shared::RedDotInfo> RedDots(const Dots& dots) {
  std::vector<Shared::RedDotInfo> list;
  for (const auto& [type, count] : dots) {
    Shared::RedDotInfo info;
    info.reddotType = type;
    info.reddot = count;
    list.push_back(info);
  }
  return list;
}

// Logs each announcement before running the hook, so inside onHeard the size of heard already
// counts the current call. The tests that let the container go rely on this to pick the
// announcement on which to do it.
class RedDotListener : public IObserverGeneric<RedDotInfoRef> {
 public:
  Dots heard;
  std::function<void()> onHeard;
  void OnChanged(const RedDotInfoRef& redDot) override {
    heard.emplace_back(redDot->reddotType, redDot->reddot);
    if (onHeard) onHeard();
  }
};

// Each row stores one list unobserved, then applies a second one with a listener attached. Entries
// of the second list are announced first, in list order, and dropped types follow with a count of
// 0.
TEST(RedDotContainerTest, EachListNamesEveryRedDotOfTheResponse) {
  struct Case {
    std::string name;
    Dots stored;
    Dots applied;
    Dots heard;  // announcements of the second list
    Dots holds;  // every type then
  };
  // The two rows naming GAME_RESULT twice differ in how many types were stored. Two entries
  // against two stored types drop nothing, so QUEST_COMPLETE keeps its 3. Two entries against
  // three stored types drop both others, each told with 0. In both rows the later entry wins,
  // leaving GAME_RESULT at 2.
  const std::vector<Case> cases = {
      {"a type left out is told with 0 and dropped",
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::QUEST_COMPLETE, 3}},
       {{RedDotType::GAME_RESULT, 2}},
       {{RedDotType::GAME_RESULT, 2}, {RedDotType::QUEST_COMPLETE, 0}},
       {{RedDotType::GAME_RESULT, 2}}},
      {"an empty list clears every type",
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::VIP_UNLOCK, 4}},
       {},
       {{RedDotType::GAME_RESULT, 0}, {RedDotType::VIP_UNLOCK, 0}},
       {}},
      {"a type named twice counts twice",
       {{RedDotType::GAME_RESULT, 5}, {RedDotType::QUEST_COMPLETE, 3}},
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::GAME_RESULT, 2}},
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::GAME_RESULT, 2}},
       {{RedDotType::GAME_RESULT, 2}, {RedDotType::QUEST_COMPLETE, 3}}},
      {"a type named twice over three stored drops the others",
       {{RedDotType::GAME_RESULT, 5},
        {RedDotType::QUEST_COMPLETE, 3},
        {RedDotType::ACHIEVE_COMPLETE, 1}},
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::GAME_RESULT, 2}},
       {{RedDotType::GAME_RESULT, 1},
        {RedDotType::GAME_RESULT, 2},
        {RedDotType::QUEST_COMPLETE, 0},
        {RedDotType::ACHIEVE_COMPLETE, 0}},
       {{RedDotType::GAME_RESULT, 2}}},
      {"a new type is added",
       {{RedDotType::GAME_RESULT, 1}},
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::VIP_EXCHANGE, 2}},
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::VIP_EXCHANGE, 2}},
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::VIP_EXCHANGE, 2}}},
  };
  // The loop below collects holds in this order, so the holds column of a row must list its types
  // in the same order. A type used in a new row has to be added here too, or its record goes
  // unchecked.
  const std::vector<RedDotType> everyType = {RedDotType::GAME_RESULT, RedDotType::QUEST_COMPLETE,
                                             RedDotType::ACHIEVE_COMPLETE, RedDotType::VIP_UNLOCK,
                                             RedDotType::VIP_EXCHANGE};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Container_Red_Dot_Info container;
    container.Apply(RedDots(c.stored));
    auto listener = std::make_shared<RedDotListener>();
    // Added after the first Apply, so that heard contains announcements of the second list alone.
    container.AddObserver(listener);
    container.Apply(RedDots(c.applied));
    EXPECT_EQ(listener->heard, c.heard);
    Dots holds;
    for (RedDotType type : everyType) {
      if (const auto record = container.GetData(type)) holds.emplace_back(type, record->reddot);
      // GetRedDot answers 0 for a type without a record, which makes a dropped type look the same
      // as a count of 0. GetData tells them apart by returning null.
      EXPECT_EQ(container.GetRedDot(type),
                container.GetData(type) ? container.GetData(type)->reddot : 0);
    }
    EXPECT_EQ(holds, c.holds);
  }
}

TEST(RedDotContainerTest, AnAbsentListChangesNothingAndAnObserverIsToldOnce) {
  Container_Red_Dot_Info container;
  auto listener = std::make_shared<RedDotListener>();
  container.AddObserver(listener);
  // Adding the same observer again must not double its announcements: heard ends up with one entry
  // for the one red dot.
  container.AddObserver(listener);
  container.Apply(RedDots({{RedDotType::GAME_RESULT, 1}}));
  container.Apply(nullptr);
  EXPECT_EQ(listener->heard, (Dots{{RedDotType::GAME_RESULT, 1}}));
  EXPECT_EQ(container.GetRedDot(RedDotType::GAME_RESULT), 1);
  // One removal is enough although the observer was added twice. The empty list then clears
  // GAME_RESULT, and heard stays at one entry.
  container.RemoveObserver(listener);
  container.Apply(RedDots({}));
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(container.GetData(RedDotType::GAME_RESULT), nullptr);
}

// An observer may destroy the container while Apply is still running, so Apply must not touch its
// members or announce anything further once that has happened.
TEST(RedDotContainerTest, ContainerLetGoFromInsideItsAnnouncement) {
  struct Case {
    std::string name;
    Dots stored;
    Dots applied;
    std::size_t dropOnCall;
  };
  // In the first row the container goes on the announcement of GAME_RESULT, so QUEST_COMPLETE is
  // not told. In the second, call 1 is the stored GAME_RESULT and call 2 the first type being
  // cleared; the remaining type is not told. Together they cover both announcing phases of Apply.
  const std::vector<Case> cases = {
      {"while storing the list",
       {},
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::QUEST_COMPLETE, 2}},
       1},
      {"while clearing the types left out",
       {{RedDotType::GAME_RESULT, 1}, {RedDotType::QUEST_COMPLETE, 2}, {RedDotType::VIP_UNLOCK, 3}},
       {{RedDotType::GAME_RESULT, 1}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<Container_Red_Dot_Info>();
    owner->Apply(RedDots(c.stored));
    auto listener = std::make_shared<RedDotListener>();
    // Captures by reference: a copy of the listener pointer inside its own hook would form a cycle
    // and keep the listener alive.
    listener->onHeard = [&] {
      if (listener->heard.size() == c.dropOnCall) owner.reset();
    };
    owner->AddObserver(listener);
    // The call goes through a plain pointer because the hook sets owner to null while Apply is
    // still on the stack.
    Container_Red_Dot_Info* raw = owner.get();
    raw->Apply(RedDots(c.applied));
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(listener->heard.size(), c.dropOnCall);
  }
}

// ---- notices ----

class FakeMarks : public INoticeMarks {
 public:
  // Maps a notice id written as text to the day it was hidden, as yyyymmdd: {"7", "20260301"}
  // hides notice 7 on 1 March 2026. Tests change it between queries.
  NoticeMarks marks;
  NoticeMarks GetNoticePrefsDic() override { return marks; }
};

// Ids keep their given order in the list, and tests rely on it when they take the first notice as
// number 7.
Shared::NoticeList Notices(const std::vector<int32_t>& ids) {
  Shared::NoticeList list;
  std::vector<Shared::Notice> notices;
  for (int32_t id : ids) {
    Shared::Notice notice;
    notice.notice_id = id;
    notice.message = "notice " + std::to_string(id);
    notices.push_back(notice);
  }
  list.noticeList = notices;
  return list;
}

std::vector<int32_t> NoticeIds(const std::vector<NoticeRef>& notices) {
  std::vector<int32_t> ids;
  for (const auto& notice : notices) ids.push_back(notice->notice_id);
  return ids;
}

class NoticeContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = InstallClock();  // Pacific date 20260301
    marks = std::make_shared<FakeMarks>();
    InfoPorts::SetNoticeMarks(marks);
  }
  // The marks port is installed through a static call, so without this reset it could carry over
  // into the next test.
  void TearDown() override { rt::StaticReset::ResetAll(); }
  std::shared_ptr<FixedServerClock> clock;
  std::shared_ptr<FakeMarks> marks;
  Container_Notice_Info container;
};

TEST_F(NoticeContainerTest, DayCheckLeavesOutTheNoticesHiddenToday) {
  struct Case {
    std::string name;
    NoticeMarks marks;
    std::vector<int32_t> listed;
    std::string day7;  // not_Open_Day of notice 7 afterwards
  };
  // A mark hides a notice when its day equals the current Pacific day. Yesterday's 20260228 still
  // gets written to not_Open_Day but hides nothing, and a mark for 5 matches no held notice, so 7
  // keeps an empty day.
  const std::vector<Case> cases = {
      {"no marks", {}, {7, 8, 9}, ""},
      {"7 hidden today", {{"7", "20260301"}}, {8, 9}, "20260301"},
      {"7 hidden yesterday", {{"7", "20260228"}}, {7, 8, 9}, "20260228"},
      {"7 and 9 hidden today", {{"7", "20260301"}, {"9", "20260301"}}, {8}, "20260301"},
      {"a mark of a notice not held", {{"5", "20260301"}}, {7, 8, 9}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The container is shared by all rows. Applying a fresh list gives new records, so a day
    // written during one row does not reach the next.
    container.Apply(Notices({7, 8, 9}));
    marks->marks = c.marks;
    // This query copies the marks onto the records, so it has to run before not_Open_Day is
    // checked. The query with false afterwards lists all three notices even when they carry
    // today's day.
    EXPECT_EQ(NoticeIds(container.GetNoticeList(true)), c.listed);
    EXPECT_EQ(container.Notices()[0]->not_Open_Day.Value(), c.day7);
    EXPECT_EQ(NoticeIds(container.GetNoticeList(false)), (std::vector<int32_t>{7, 8, 9}));
  }
}

TEST_F(NoticeContainerTest, AMarkWrittenTodayStaysOnTheNoticeUntilTheNextList) {
  container.Apply(Notices({7, 8}));
  marks->marks = {{"7", "20260301"}};
  EXPECT_EQ(NoticeIds(container.GetNoticeList(true)), (std::vector<int32_t>{8}));
  // The user's mark is gone, another notice is marked: notice 7 keeps the day it was given.
  marks->marks = {{"8", "20260228"}};
  EXPECT_EQ(NoticeIds(container.GetNoticeList(true)), (std::vector<int32_t>{8}));
  // The next day.
  clock->now = kServerNow.AddDays(1);
  // Notice 7 still carries 20260301, but the clock now stands at 20260302, so the days differ and
  // it is listed again.
  EXPECT_EQ(NoticeIds(container.GetNoticeList(true)), (std::vector<int32_t>{7, 8}));
  // A new list holds new records.
  clock->now = kServerNow;
  // With the clock back on the first day, a reused record for 7 would be hidden again. It is
  // listed because its new record has no day and the current marks name just 8.
  container.Apply(Notices({7, 8}));
  EXPECT_EQ(NoticeIds(container.GetNoticeList(true)), (std::vector<int32_t>{7, 8}));
}

TEST_F(NoticeContainerTest, WithoutTheMarksPortEveryNoticeIsListed) {
  container.Apply(Notices({7, 8}));
  InfoPorts::SetNoticeMarks(nullptr);
  EXPECT_EQ(NoticeIds(container.GetNoticeList(true)), (std::vector<int32_t>{7, 8}));
}

TEST_F(NoticeContainerTest, NoNoticesGiveAnEmptyListInBothModes) {
  marks->marks = {{"7", "20260301"}};
  EXPECT_TRUE(container.GetNoticeList(true).empty());
  EXPECT_TRUE(container.GetNoticeList(false).empty());
  // A notice is stored before each clearing call, so the empty result shows that the old list was
  // removed. The first call passes a list object without notices, the second a null reference.
  container.Apply(Notices({1}));
  container.Apply(Shared::NoticeList());
  EXPECT_TRUE(container.GetNoticeList(false).empty());
  container.Apply(Notices({1}));
  container.Apply(rt::Ref<Shared::NoticeList>());
  EXPECT_TRUE(container.GetNoticeList(false).empty());
}

// ---- mini games ----

TEST(MiniGameContainerTest, AListReplacesTheEntriesOfItsKindsOnly) {
  Container_Mini_Game_Info container;
  const auto minigame = [](Shared::MINIGAME_TYPE type, int32_t maxTicket) {
    auto record = std::make_shared<Shared::Info_Minigame>();
    record->type = type;
    record->maxTicket = maxTicket;
    return record;
  };
  const std::vector<rt::Ref<Shared::Info_Minigame>> first = {
      minigame(Shared::MINIGAME_TYPE::ROULETTE, 1), minigame(Shared::MINIGAME_TYPE::BUMBLEBEE, 2)};
  container.ApplyList(&first, Info_Mini_Game::Create);
  // Names ROULETTE alone: its entry goes from 1 ticket to 9, while BUMBLEBEE, missing from this
  // list, keeps its 2. This differs from the red dots, where a shorter list drops types.
  const std::vector<rt::Ref<Shared::Info_Minigame>> second = {
      minigame(Shared::MINIGAME_TYPE::ROULETTE, 9)};
  container.ApplyList(&second, Info_Mini_Game::Create);
  // The element type is spelled out because it cannot be deduced from nullptr. A null list leaves
  // both entries in place.
  container.ApplyList<rt::Ref<Shared::Info_Minigame>>(nullptr, Info_Mini_Game::Create);
  EXPECT_EQ(container.Count(), 2);
  EXPECT_EQ(container.GetData(Shared::MINIGAME_TYPE::ROULETTE)->Value()->maxTicket, 9);
  EXPECT_EQ(container.GetData(Shared::MINIGAME_TYPE::BUMBLEBEE)->Value()->maxTicket, 2);
  EXPECT_EQ(container.GetData(Shared::MINIGAME_TYPE::FRUITSLICE), nullptr);
  // The info wraps the answer's record itself.
  EXPECT_EQ(container.GetData(Shared::MINIGAME_TYPE::ROULETTE)->Value(), second[0]);
}

// ---- exchange counters ----

class ExchangeListener : public IObserverGeneric<rt::Ref<Shared::Info_Exchange>> {
 public:
  int heard = 0;
  void OnChanged(const rt::Ref<Shared::Info_Exchange>&) override { ++heard; }
};

// Takes the counters in the order in which Counters returns them, so Vip(4, 10, 60, false) reads
// back as {4, 10, 60}.
rt::Ref<Shared::VipInfo> Vip(int32_t count, int32_t discount, int32_t remain, bool changedTier) {
  auto vip = std::make_shared<Shared::VipInfo>();
  vip->exchangeEnableCount = count;
  vip->exchangeDiscountPer = discount;
  vip->exchangeRemainInitSec = remain;
  vip->changedTier = changedTier;
  return vip;
}

// Dereferences the held record, so the exchange must already have been given one.
std::vector<int32_t> Counters(const Info_User_Exchange& exchange) {
  const auto& held = exchange.Get();
  return {held->enableExchangeCount, held->exchangeDiscount, held->remainInitSec};
}

TEST(InfoUserExchangeTest, CountersFollowTheVipRecord) {
  struct Case {
    std::string name;
    std::function<void(Info_User_Exchange&)> apply;
    std::vector<int32_t> counters;
  };
  // Every row starts from counters {1, 2, 3}, so that result means nothing was written. Apply
  // copies the counters even when changedTier is false, and a 0 overwrites as well: the product
  // reward turns a discount of 2 into 0. ApplyChangedVipPoint writes them when the tier changed.
  const std::vector<Case> cases = {
      {"the VIP record",
       [](Info_User_Exchange& e) { e.Apply(Vip(4, 10, 60, false)); },
       {4, 10, 60}},
      {"an absent VIP record",
       [](Info_User_Exchange& e) { e.Apply(rt::Ref<Shared::VipInfo>()); },
       {1, 2, 3}},
      {"a product reward's VIP points",
       [](Info_User_Exchange& e) {
         auto reward = std::make_shared<Shared::Reward_Product>();
         reward->changedVipPoint = Vip(5, 0, 9, false);
         e.Apply(reward);
       },
       {5, 0, 9}},
      {"a game end's VIP points",
       [](Info_User_Exchange& e) {
         auto gameEnd = std::make_shared<Shared::GameEnd>();
         gameEnd->changedVipPoint = Vip(6, 1, 2, false);
         e.Apply(gameEnd);
       },
       {6, 1, 2}},
      {"a game end without VIP points",
       [](Info_User_Exchange& e) { e.Apply(std::make_shared<Shared::GameEnd>()); },
       {1, 2, 3}},
      {"changed points with an unchanged tier",
       [](Info_User_Exchange& e) { e.ApplyChangedVipPoint(Vip(7, 7, 7, false)); },
       {1, 2, 3}},
      {"changed points with a changed tier",
       [](Info_User_Exchange& e) { e.ApplyChangedVipPoint(Vip(7, 7, 7, true)); },
       {7, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Info_User_Exchange exchange;
    auto listener = std::make_shared<ExchangeListener>();
    exchange.AddObserver(listener);
    auto held = std::make_shared<Shared::Info_Exchange>();
    held->enableExchangeCount = 1;
    held->exchangeDiscount = 2;
    held->remainInitSec = 3;
    exchange.Apply(held);
    c.apply(exchange);
    // Updates are written into the record given earlier rather than into a new one, so holders of
    // that pointer see the new counters. Observers hear neither the storing nor the update.
    EXPECT_EQ(exchange.Get(), held);
    EXPECT_EQ(Counters(exchange), c.counters);
    EXPECT_EQ(listener->heard, 0);
  }
}

TEST(InfoUserExchangeTest, WithoutAHeldRecordNothingChanges) {
  Info_User_Exchange exchange;
  // The tier flag is true in both calls, so it cannot be what stops ApplyChangedVipPoint here. The
  // missing record does, and none is created from the VIP data.
  exchange.Apply(Vip(4, 10, 60, true));
  exchange.ApplyChangedVipPoint(Vip(4, 10, 60, true));
  EXPECT_EQ(exchange.Get(), nullptr);
}

}  // namespace
}  // namespace Corvel::Data
