// The personal cashback offers on a fixed server clock: banners, rates, and what can be
// collected, received or chosen.
#include "data/info/container_personal_cashback_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/info/tests/info_test_support.h"

namespace Corvel::Data {
namespace {

using namespace testing_info;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;

// Defaults describe a joined offer with an hour left and nothing earned, so a case names only what
// differs from that. The cases use designated initializers, which C++ accepts only in declaration
// order, so moving a field here breaks the tables that skip over it.
struct Offer {
  int32_t id = 1;
  CashbackState state = CashbackState::Progress;
  // Zero means the state ends exactly at the fixed server time and negative values lie in the
  // past. The boundary cases rest on steps of one second around zero.
  int endSecondsAhead = 3600;  // the end of the offer's state, from now
  int mileage = 0;
  int mileagePrev = 0;
  int mileageAdded = 0;
  int32_t installmentsLeft = 0;
};

// Turns the short form into a full record. The id is also used as the fixed rate, so a rate read
// back tells which offer it came from: 5 can only be offer 5.
Shared::Payback_User Record(const Offer& o) {
  Shared::Payback_User record;
  record.paybackId = o.id;
  record.orderId = o.id;
  record.paybackStep = static_cast<int32_t>(o.state);
  // One offset fills the end, the display end and the next installment date. A case therefore
  // moves the right date whichever of them its state is judged by, but it cannot set them apart.
  const rt::DateTime end = kServerNow.AddSeconds(o.endSecondsAhead);
  record.endDatetime = end;
  record.endDisplayTime = end;
  record.nextInstallmentDateTime = end;
  record.mileage = rt::Decimal(o.mileage);
  record.mileagePrev = rt::Decimal(o.mileagePrev);
  record.mileageAdded = rt::Decimal(o.mileageAdded);
  record.nextInstallmentCount = o.installmentsLeft;
  record.rateMethod = static_cast<int32_t>(CashbackRateMethodType::Fixed);
  record.rateFix = rt::Decimal(o.id);
  return record;
}

rt::NList<Shared::Payback_User> Records(const std::vector<Offer>& offers) {
  std::vector<Shared::Payback_User> records;
  for (const Offer& o : offers) records.push_back(Record(o));
  return records;
}

// A null list and an empty one both give no ids, so callers of this helper cannot tell the two
// apart.
std::vector<int32_t> BannerIds(const std::unique_ptr<BannerList>& list) {
  std::vector<int32_t> ids;
  if (list) {
    for (const auto& entry : *list) ids.push_back(entry->Index());
  }
  return ids;
}

// GoogleTest builds a new fixture for each test, so each starts with an empty container. The
// container is constructed before SetUp installs the clock; records go in only afterwards.
class PersonalCashbackTest : public ::testing::Test {
 protected:
  void SetUp() override { clock = InstallClock(); }
  std::shared_ptr<FixedServerClock> clock;
  Container_Personal_Cashback_Info container;
};

TEST_F(PersonalCashbackTest, WhichOffersShowALobbyBanner) {
  struct Case {
    std::string name;
    Offer offer;
    bool shown;
  };
  // An ended Progress offer keeps its banner only while there is an amount and no installment is
  // planned: mileage 30 with 0 installments shows, 30 with 1 does not. An end at offset 0 still
  // counts as running, and an installment date a full day back does not hide the banner.
  const std::vector<Case> cases = {
      {"progress running", {.state = CashbackState::Progress}, true},
      {"progress ended with an amount to choose a bonus for",
       {.state = CashbackState::Progress, .endSecondsAhead = -60, .mileage = 30},
       true},
      {"progress ended with nothing earned",
       {.state = CashbackState::Progress, .endSecondsAhead = -60},
       false},
      {"progress ended with an installment planned",
       {.state = CashbackState::Progress,
        .endSecondsAhead = -60,
        .mileage = 30,
        .installmentsLeft = 1},
       false},
      {"progress ending now", {.state = CashbackState::Progress, .endSecondsAhead = 0}, true},
      {"not joined, still displayed", {.state = CashbackState::NotParticipate}, true},
      {"not joined, display over",
       {.state = CashbackState::NotParticipate, .endSecondsAhead = -1},
       false},
      {"installment date passed",
       {.state = CashbackState::Installments, .endSecondsAhead = -86400},
       true},
      {"no state", {.state = CashbackState::None}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reuses id 1 in the same container, and applying a list replaces what the previous
    // case stored.
    container.Apply(Records({c.offer}));
    for (Lobby lobby : {Lobby::GEM, Lobby::CASH, Lobby::ALL}) {
      EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(lobby)).size(), c.shown ? 1u : 0u);
    }
  }
}

TEST_F(PersonalCashbackTest, BannerListIsTheSameForEveryLobbyInStoreOrder) {
  container.Apply(Records({{.id = 4, .state = CashbackState::Installments},
                           {.id = 2, .state = CashbackState::None},
                           {.id = 9, .state = CashbackState::NotParticipate}}));
  // Offer 2 has no state and drops out, while 4 and 9 keep the order in which they were applied.
  const std::vector<int32_t> expected = {4, 9};
  EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(Lobby::GEM)), expected);
  EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(Lobby::CASH)), expected);
  EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(Lobby::ALL)), expected);
  const auto banner = container.GetData(9);
  EXPECT_EQ(banner->EventBannerType(), LobbyEventBannerType::Back_Personal_Cash);
  EXPECT_EQ(banner->ResourceName(), "AmazingCashback");
  // The record carries no start date, so the expected start is the fixed clock's time.
  EXPECT_EQ(banner->StartTime(), kServerNow);
  EXPECT_FALSE(banner->ShowBannerAfterExpired());
  // This agrees with the banner that stays up after an installment date has passed; offer 9, not
  // joined, loses its banner once its display time is over.
  EXPECT_TRUE(container.GetData(4)->ShowBannerAfterExpired());
  // An offer without a banner is still stored and can be looked up by id.
  EXPECT_TRUE(container.GetData(2)->IsComplete());
}

TEST_F(PersonalCashbackTest, WhatAnOfferAllowsAtItsTimeBoundaries) {
  struct Case {
    std::string name;
    Offer offer;
    bool canShow, canReceive, canCollect, canChoose, canRequestChoose;
  };
  // Collecting needs time left, an added amount and a total that moved: 10 against a previous 5
  // passes, 10 against 10 fails even with 5 added. At offset 0 a Progress offer can still be shown
  // and can already request its bonus, but can no longer be collected. Receiving starts in the
  // very second the installment falls due and needs one left; with none left, choosing opens
  // instead.
  const std::vector<Case> cases = {
      {"installment due now",
       {.state = CashbackState::Installments, .endSecondsAhead = 0, .installmentsLeft = 1},
       false,
       true,
       false,
       false,
       false},
      {"installment due in a second",
       {.state = CashbackState::Installments, .endSecondsAhead = 1, .installmentsLeft = 1},
       false,
       false,
       false,
       false,
       false},
      {"installments all paid",
       {.state = CashbackState::Installments, .endSecondsAhead = -5},
       false,
       false,
       false,
       true,
       false},
      {"progress ending now with an added amount",
       {.state = CashbackState::Progress,
        .endSecondsAhead = 0,
        .mileage = 10,
        .mileagePrev = 5,
        .mileageAdded = 5},
       true,
       false,
       false,
       false,
       true},
      {"progress running with an added amount",
       {.state = CashbackState::Progress,
        .endSecondsAhead = 60,
        .mileage = 10,
        .mileagePrev = 5,
        .mileageAdded = 5},
       true,
       false,
       true,
       false,
       false},
      {"progress running, amount unchanged",
       {.state = CashbackState::Progress,
        .endSecondsAhead = 60,
        .mileage = 10,
        .mileagePrev = 10,
        .mileageAdded = 5},
       true,
       false,
       false,
       false,
       false},
      {"progress ended a second ago",
       {.state = CashbackState::Progress, .endSecondsAhead = -1, .mileage = 10},
       false,
       false,
       false,
       false,
       true},
      {"not joined, displayed until now",
       {.state = CashbackState::NotParticipate, .endSecondsAhead = 0},
       true,
       false,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    container.Apply(Records({c.offer}));
    const auto stored = container.GetData(c.offer.id);
    // This answer is not the banner rule: Installments offers have a banner, yet the expected
    // value here is false.
    EXPECT_EQ(container.CanShowBack_Personal_Cash(c.offer.id), c.canShow);
    EXPECT_EQ(container.CanReceiveBack_Personal_Cash(c.offer.id), c.canReceive);
    EXPECT_EQ(container.CanCollectBack_Personal_Cash(c.offer.id), c.canCollect);
    // The two choosing checks are static and take the record itself, so they need no container,
    // unlike the id lookups above.
    EXPECT_EQ(Container_Personal_Cashback_Info::CanChooseBonusBack_Personal_Cash(stored),
              c.canChoose);
    EXPECT_EQ(Container_Personal_Cashback_Info::CanRequestChooseBonusBack_Personal_Cash(stored),
              c.canRequestChoose);
    // The list getters return null rather than an empty list when no offer qualifies. With one
    // offer stored, each must agree with its check by id.
    EXPECT_EQ(container.GetCanReceiveBack_Personal_CashInfoList() != nullptr, c.canReceive);
    EXPECT_EQ(container.GetCanCollectBack_Personal_CashInfoList() != nullptr, c.canCollect);
  }
  // Nothing stored under the id.
  EXPECT_FALSE(container.CanShowBack_Personal_Cash(77));
  EXPECT_FALSE(container.CanReceiveBack_Personal_Cash(77));
  EXPECT_FALSE(container.CanCollectBack_Personal_Cash(77));
  // A failed lookup may be passed straight on, because a null record answers false.
  EXPECT_FALSE(Container_Personal_Cashback_Info::CanChooseBonusBack_Personal_Cash(nullptr));
}

TEST_F(PersonalCashbackTest, PurchaseRateComesFromTheFirstRunningOffer) {
  struct Case {
    std::string name;
    std::vector<Offer> offers;
    rt::Decimal rate;
  };
  // The expected rate is the id of the offer that should win. With 3 ended, 5 running and 6 not
  // joined, the result is 5: ended offers are skipped and the search stops at the first match. A
  // default Decimal stands for no running offer, and paying out installments does not count as
  // running.
  const std::vector<Case> cases = {
      {"only paying out", {{.id = 3, .state = CashbackState::Installments}}, rt::Decimal()},
      {"only ended",
       {{.id = 3, .endSecondsAhead = -1},
        {.id = 4, .state = CashbackState::NotParticipate, .endSecondsAhead = -1}},
       rt::Decimal()},
      {"no state", {{.id = 3, .state = CashbackState::None}}, rt::Decimal()},
      {"first running in store order",
       {{.id = 3, .endSecondsAhead = -1},
        {.id = 5},
        {.id = 6, .state = CashbackState::NotParticipate}},
       rt::Decimal(5)},
      {"ending now still counts", {{.id = 8, .endSecondsAhead = 0}}, rt::Decimal(8)},
      {"none stored", {}, rt::Decimal()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    container.Apply(Records(c.offers));
    EXPECT_EQ(container.GetCashbackRate(100, rt::Decimal(50)), c.rate);
  }
}

TEST_F(PersonalCashbackTest, RemovalsAndClearedAmountsTouchOnlyTheirOffer) {
  container.Apply(Records({{.id = 1, .mileage = 10, .mileagePrev = 5, .mileageAdded = 5},
                           {.id = 2, .mileage = 10, .mileagePrev = 5, .mileageAdded = 5}}));
  // Clearing or removing an unknown id, and removing a null reference, must leave both offers as
  // they were.
  container.SetMileageAdded(77);
  container.Remove(std::make_shared<Shared::Payback_User>(Record({.id = 77})));
  container.Remove(rt::Ref<Shared::Payback_User>());
  EXPECT_EQ(container.GetKeyList(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(container.CanCollectBack_Personal_Cash(1));

  // Offer 1 stops being collectable while offer 2, which started with the same amounts, still is.
  container.SetMileageAdded(1);
  EXPECT_FALSE(container.CanCollectBack_Personal_Cash(1));
  EXPECT_TRUE(container.CanCollectBack_Personal_Cash(2));

  // The record passed in is a new object, so the stored offer is found by its id and not by
  // identity.
  container.Remove(std::make_shared<Shared::Payback_User>(Record({.id = 2})));
  EXPECT_EQ(container.GetKeyList(), (std::vector<int32_t>{1}));

  // Applying a single record adds to the store, whereas applying a list replaces all of it.
  container.Apply(std::make_shared<Shared::Payback_User>(Record({.id = 3})));
  EXPECT_EQ(container.GetKeyList(), (std::vector<int32_t>{1, 3}));
  container.Apply(rt::NList<Shared::Payback_User>::Empty());
  EXPECT_EQ(container.Count(), 0);
  // Refills the store so that the default-constructed list has something to clear; it must act
  // just like Empty().
  container.Apply(Records({{.id = 4}}));
  container.Apply(rt::NList<Shared::Payback_User>());
  EXPECT_EQ(container.Count(), 0);
}

class CashbackListener : public IObserverGeneric<PersonalCashbackRef> {
 public:
  std::vector<int32_t> heard;
  std::function<void()> onHeard;
  // The id is recorded before the callback runs, so a callback can count the current announcement
  // through the size of heard. The check is needed because calling an empty std::function throws.
  void OnChanged(const PersonalCashbackRef& cashback) override {
    heard.push_back(cashback->paybackId);
    if (onHeard) onHeard();
  }
};

TEST_F(PersonalCashbackTest, ObserversHearEveryStoredOfferButNoRemoval) {
  auto listener = std::make_shared<CashbackListener>();
  container.AddObserver(listener);
  // The second registration of the same listener must have no effect; otherwise each id would be
  // heard twice.
  container.AddObserver(listener);
  container.Apply(Records({{.id = 1}, {.id = 2}}));
  container.Apply(std::make_shared<Shared::Payback_User>(Record({.id = 1})));
  container.Remove(1);
  container.SetMileageAdded(2);
  container.Apply(rt::NList<Shared::Payback_User>::Empty());
  // The list announces 1 and 2, and the single record announces 1 again. Removing, clearing an
  // amount and emptying the store stay silent.
  EXPECT_EQ(listener->heard, (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(PersonalCashbackTest, ContainerLetGoFromInsideItsAnnouncement) {
  struct Case {
    std::string name;
    int dropOnCall;
  };
  const std::vector<Case> cases = {{"on the first offer of a list", 1},
                                   {"on the last offer of a list", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<Container_Personal_Cashback_Info>();
    auto listener = std::make_shared<CashbackListener>();
    // Captures by reference, so the listener does not own itself through its callback and would
    // not leak. The captured locals all outlive the Apply call below.
    listener->onHeard = [&] {
      if (static_cast<int>(listener->heard.size()) == c.dropOnCall) owner.reset();
    };
    owner->AddObserver(listener);
    // The call goes through a plain pointer because owner becomes null while Apply is still
    // running. The pointer must not be used once Apply returns.
    Container_Personal_Cashback_Info* raw = owner.get();
    raw->Apply(Records({{.id = 1}, {.id = 2}, {.id = 3}}));
    EXPECT_EQ(owner, nullptr);
    // Announcing stops with the container: dropped on call 1, offers 2 and 3 are never heard.
    // Apply therefore has to notice its own destruction before it touches a member again.
    EXPECT_EQ(static_cast<int>(listener->heard.size()), c.dropOnCall);
  }
}

}  // namespace
}  // namespace Corvel::Data
