// The lobby's reward records (daily time bonus, rewarded ads, ad refunds, attendance, the
// lobby record itself), the lobby reset at sign-in that closes the VIP lounge, and the
// withdrawal, payment and rakeback records.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

using Shared::LOBBY_CLASSIFICATION_TYPE;
using Shared::WITHDRAWAL_STATUS;

// A server clock that stands still: the time moves only when a test writes now, so expected dates
// can be compared for exact equality. The PST reading is a flat eight hours behind, which turns
// the starting 08:00 UTC into 00:00 on the same day.
class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime now{2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc};
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

// Hears values of type T; may run something after it has counted.
template <class T>
class Listener : public IObserverGeneric<T> {
 public:
  // One entry per announcement, in order of arrival. Equal values are kept separately, so the size
  // is also the number of calls.
  std::vector<T> heard;
  std::function<void()> after;
  void OnChanged(const T& value) override {
    // The value is recorded before the action runs, so the count is right even when the action
    // destroys the announcing record.
    heard.push_back(value);
    if (after) {
      // The callable runs from a copy on the stack. If the action ends this listener or replaces
      // after, the function being executed still exists until the call returns.
      auto copy = after;  // may destroy this listener's owner
      copy();
    }
  }
};

// Gives each test a temporary data folder, a frozen server clock and an emptied client info. The
// manager is a singleton, so without the reset a record filled by one test would be visible to the
// next.
class LobbyStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The clock is shared with the ports while the fixture keeps its own handle, so Now() and the
    // records read the same time. Folder and clock are in place before the manager is reset.
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    Manager_Client_Info::Instance().Reset();
  }
  // GoogleTest calls this before the fixture's members are destroyed, so static state is dropped
  // while the temporary folder still exists.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // The smallest lobby answer used here: only userInfo is created. Tests fill in just the fields
  // they check and rely on the optional parts, such as the withdrawal in progress, being absent.
  static rt::Ref<Shared::LobbyInfo> Lobby() {
    auto lobby = rt::New<Shared::LobbyInfo>();
    lobby->userInfo = rt::New<Shared::UserInfo>();
    return lobby;
  }
  static Shared::ItemTypeValue Gems(int value) {
    Shared::ItemTypeValue reward;
    reward.type = Shared::REWARD_TYPE::GEM;
    reward.value = value;
    return reward;
  }
  rt::DateTime Now() const { return clock_->now; }

  std::shared_ptr<FixedServerClock> clock_ = std::make_shared<FixedServerClock>();
  testing_support::TempDataFolder folder_;
};

TEST_F(LobbyStatusTest, TheLobbyResetAtSignInClosesTheVipLoungeUntilTheNextLobby) {
  auto& manager = Manager_Client_Info::Instance();
  auto lobby = Lobby();
  lobby->userInfo->vipTier = Shared::VIP_TIER::GOLD;
  manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);
  // Asserted first because a lounge that had never opened would make the closed state below prove
  // nothing.
  ASSERT_TRUE(manager.Info_User_Vip().CanUseVipLounge());

  // Clears the lobby side of the client info without a full Reset(); the tier falls to LOCK and
  // the stack total to 0.
  manager.ResetLobbyInfo();
  EXPECT_EQ(manager.Info_User_Vip().Tier, Shared::VIP_TIER::LOCK);
  EXPECT_FALSE(manager.Info_User_Vip().CanUseVipLounge());
  EXPECT_EQ(manager.Info_User_Vip().GetTotalStack(), 0);

  // The same lobby object is applied again and still says GOLD, so the reset changed the record
  // and not the answer it had been filled from.
  manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);
  EXPECT_TRUE(manager.Info_User_Vip().CanUseVipLounge());
  EXPECT_EQ(manager.Info_User_Vip().Tier, Shared::VIP_TIER::GOLD);
}

// An answer carries seconds left, while the records keep absolute dates: server time plus the
// countdown. From 08:00:00, 90 seconds gives 08:01:30, 600 gives 08:10:00, and 57600, which is 16
// hours, gives 00:00 on the 31st.
TEST_F(LobbyStatusTest, ALobbyAnswerTurnsItsCountdownsIntoServerDates) {
  struct Case {
    int dailySec, adSec, adCount, midnightSec;
  };
  const Case cases[] = {{0, 0, 0, 0}, {90, 600, 3, 57600}, {1, 86400, 10, 1}};
  for (const Case& c : cases) {
    auto& manager = Manager_Client_Info::Instance();
    // Empties the records between cases, so a value left by the previous row cannot satisfy this
    // one.
    manager.Reset();
    auto lobby = Lobby();
    lobby->dailyRewardRemainSec = c.dailySec;
    lobby->adViewRemainSec = c.adSec;
    lobby->adViewRemainCount = c.adCount;
    lobby->adViewReward = rt::NList<Shared::ItemTypeValue>{Gems(5)};
    lobby->nextMidnightRemainSec = c.midnightSec;
    // The attendance book's own countdown is left unset. The date expected below comes from the
    // lobby's nextMidnightRemainSec instead.
    lobby->getAttandance = rt::New<Shared::Attendance_Basic>();
    lobby->getAttandance->attandanceDay = 4;
    // Raised by hand so that the false checked below must be the work of Apply and not a default.
    manager.Info_User_Attendance().Reset = true;
    manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);

    SCOPED_TRACE(c.dailySec);
    EXPECT_EQ(manager.Info_User_Lobby().Get(), lobby);
    EXPECT_EQ(manager.Info_User_Daily_Reward().ResetTimeUtc, Now().AddSeconds(c.dailySec));
    // The raw seconds stay readable next to the date derived from them.
    EXPECT_EQ(manager.Info_User_Daily_Reward().Get()->dailyRewardRemainSec, c.dailySec);
    EXPECT_EQ(manager.Info_User_Ad_View_Reward().ResetTimeUtc, Now().AddSeconds(c.adSec));
    EXPECT_EQ(manager.Info_User_Ad_View_Reward().RemainCount, c.adCount);
    EXPECT_EQ(manager.Info_User_Ad_View_Reward().UserRewards.Count(), 1);
    EXPECT_FALSE(manager.Info_User_Attendance().Reset);
    EXPECT_EQ(manager.Info_User_Attendance().AttendanceResetTime, Now().AddSeconds(c.midnightSec));
    EXPECT_EQ(manager.Info_User_Attendance().Get()->attandanceDay, 4);
    // A daily countdown of 0 is ready at once.
    EXPECT_EQ(Now() < manager.Info_User_Daily_Reward().ResetTimeUtc, c.dailySec > 0);
  }
}

// The dates are tested as "now is not before", which also accepts a date equal to now. A screen
// asking before the first lobby answer therefore sees no countdown running.
TEST_F(LobbyStatusTest, BeforeAnyLobbyEveryResetTimeHasPassedAndNothingIsHeld) {
  auto& manager = Manager_Client_Info::Instance();
  EXPECT_FALSE(Now() < manager.Info_User_Daily_Reward().ResetTimeUtc);
  EXPECT_FALSE(Now() < manager.Info_User_Ad_View_Reward().ResetTimeUtc);
  EXPECT_FALSE(Now() < manager.Info_User_Attendance().AttendanceResetTime);
  EXPECT_EQ(manager.Info_User_Lobby().InviteCode(), "");
  EXPECT_FALSE(manager.Info_User_Ad_Refund().HasAdRefund());
  // Claims without a lobby record change no lobby record.
  auto daily = rt::New<Shared::Reward_Daily>();
  daily->dailyRewardRemainSec = 30;
  manager.Apply(daily);
  EXPECT_EQ(manager.Info_User_Lobby().Get(), nullptr);
  // The claim's own record works without a lobby: 30 seconds after 08:00:00 is 08:00:30. Only the
  // step that would write into a held lobby has nothing to do.
  EXPECT_EQ(manager.Info_User_Daily_Reward().ResetTimeUtc, Now().AddSeconds(30));
}

// The code can be missing at two levels: the lobby may have no invite info, or the info may hold a
// null string. InviteCode() has to cope with both before it can return a real code.
TEST_F(LobbyStatusTest, TheInviteCodeIsTheLobbysOwnCodeOrEmpty) {
  struct Case {
    bool withInvite;
    rt::NStr code;
    std::string expected;
  };
  const Case cases[] = {
      {false, rt::NStr(), ""}, {true, rt::NStr(), ""}, {true, rt::NStr("AB12CD"), "AB12CD"}};
  for (const Case& c : cases) {
    // A separate record per case, outside the manager, so no earlier code can linger.
    Info_User_Lobby record;
    auto lobby = Lobby();
    if (c.withInvite) {
      lobby->inviteInfo = rt::New<Shared::InviteInfo>();
      lobby->inviteInfo->myInviteCode = c.code;
    }
    record.Apply(lobby);
    EXPECT_EQ(record.InviteCode(), c.expected);
  }
}

TEST_F(LobbyStatusTest,
       AnAdWatchKeepsTheLobbysAdRewardListAndUpdatesTheCountersSilentlyOnTheLobby) {
  auto& manager = Manager_Client_Info::Instance();
  auto lobby = Lobby();
  lobby->adViewRemainCount = 5;
  lobby->adViewRemainSec = 0;
  // Two rewards of different size, so that both the length and the order of the kept list can be
  // checked after the watch.
  lobby->adViewReward = rt::NList<Shared::ItemTypeValue>{Gems(20), Gems(1)};
  manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);
  auto lobbyHeard = std::make_shared<Listener<rt::Ref<Shared::LobbyInfo>>>();
  auto adHeard = std::make_shared<Listener<rt::Ref<Shared::Reward_Ad_View>>>();
  // Observers join after the lobby has been applied, so anything they hear comes from the ad watch
  // alone.
  manager.Info_User_Lobby().AddObserver(lobbyHeard);
  manager.Info_User_Ad_View_Reward().AddObserver(adHeard);

  auto watch = rt::New<Shared::Reward_Ad_View>();
  watch->adViewRemainCount = 4;
  watch->adViewRemainSec = 300;
  watch->changedItem = rt::New<Shared::InfoItem>();
  // A watch answer can also carry item changes. The manager passes them on to the item container,
  // where the gain waits in the cached list.
  watch->changedItem->changeItems = rt::NList<Shared::ChangeItem>{{2001, 1}};
  manager.Apply(watch);
  ASSERT_EQ(manager.Container_Item_Info()->GetCachedAddItems().size(), 1u);
  EXPECT_EQ(manager.Container_Item_Info()->GetCachedAddItems()[0]->itemId, 2001);

  // Read through the test's own reference: the record shares the lobby object with the caller, and
  // the counters are written into that object in place.
  EXPECT_EQ(lobby->adViewRemainCount, 4);
  EXPECT_EQ(lobby->adViewRemainSec, 300);
  // Whoever watches only the lobby record is not told of the new counters; the ad record is the
  // one to observe for them.
  EXPECT_TRUE(lobbyHeard->heard.empty());
  ASSERT_EQ(adHeard->heard.size(), 1u);
  EXPECT_EQ(adHeard->heard[0], watch);
  const auto& record = manager.Info_User_Ad_View_Reward();
  EXPECT_EQ(record.RemainCount, 4);
  EXPECT_EQ(record.ResetTimeUtc, Now().AddSeconds(300));
  // The watch brought no reward list of its own, so these two entries are still those of the
  // lobby. Replacing the list with the watch's would leave nothing to show.
  ASSERT_EQ(record.UserRewards.Count(), 2);
  EXPECT_EQ(record.UserRewards[0].value, 20);
}

// One claim reaches several places: the held lobby's countdown, the daily record and its date, the
// currency record and the item gains. The daily observer hears it once, while the lobby observer
// hears nothing.
TEST_F(LobbyStatusTest, ADailyClaimUpdatesTheLobbySilentlyAndAnnouncesItsOwnRecord) {
  auto& manager = Manager_Client_Info::Instance();
  auto lobby = Lobby();
  lobby->dailyRewardRemainSec = 0;
  manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);
  auto lobbyHeard = std::make_shared<Listener<rt::Ref<Shared::LobbyInfo>>>();
  auto dailyHeard = std::make_shared<Listener<rt::Ref<Shared::Reward_Daily>>>();
  manager.Info_User_Lobby().AddObserver(lobbyHeard);
  manager.Info_User_Daily_Reward().AddObserver(dailyHeard);
  auto claim = rt::New<Shared::Reward_Daily>();
  claim->dailyRewardRemainSec = 14400;
  claim->changedCurrency = rt::New<Shared::Currency_Info>();
  claim->changedCurrency->gem = 250;
  claim->changedItem = rt::New<Shared::InfoItem>();
  // Each entry is an item id followed by the change in amount, so this one reads as two more of
  // item 1001.
  claim->changedItem->changeItems = rt::NList<Shared::ChangeItem>{{1001, 2}};
  manager.Apply(claim);
  const auto gains = manager.Container_Item_Info()->GetCachedAddItems();
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0]->itemId, 1001);
  EXPECT_EQ(gains[0]->changeValue, 2);
  EXPECT_EQ(lobby->dailyRewardRemainSec, 14400);
  EXPECT_TRUE(lobbyHeard->heard.empty());
  // Comparing the whole vector checks two things at once: there was exactly one announcement, and
  // it carried this claim.
  EXPECT_EQ(dailyHeard->heard, std::vector<rt::Ref<Shared::Reward_Daily>>{claim});
  // 14400 seconds are four hours, so the next claim opens at 12:00 UTC.
  EXPECT_EQ(manager.Info_User_Daily_Reward().ResetTimeUtc, Now().AddSeconds(14400));
  EXPECT_EQ(manager.Info_User_Currency().Gem(), 250);
}

TEST_F(LobbyStatusTest, ALobbySwitchLocksOnlyAnEntryOfThatExactKeyThatIsOff) {
  auto& manager = Manager_Client_Info::Instance();
  // With no lobby held there is no switch to consult, and the answer is unlocked.
  EXPECT_FALSE(manager.IsDashBoardLock("SHOP_TAB")) << "no lobby";
  auto lobby = Lobby();
  // SHOP_TAB is listed twice, first with 0 and then with 1. The entry that is off locks the key
  // even though a later one for the same key is on.
  lobby->contents = rt::NList<Shared::Contents>{
      {rt::NStr("SHOP_TAB"), 0}, {rt::NStr("VIP_LOUNGE"), 1}, {rt::NStr("SHOP_TAB"), 1}};
  manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);
  struct Case {
    const char* key;
    bool locked;
  };
  // The match is exact and case-sensitive, so shop_tab misses the SHOP_TAB entry. A key with no
  // entry, such as PAYPAL, counts as unlocked.
  const Case cases[] = {{"SHOP_TAB", true},
                        {"VIP_LOUNGE", false},
                        {"shop_tab", false},
                        {"PAYPAL", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(manager.IsDashBoardLock(c.key), c.locked) << c.key;
}

// The comparison is strict: 2 of 3 leaves a refund, 3 of 3 does not, and a count past the maximum,
// 4 of 3, is still no refund. A maximum of 0 allows none.
TEST_F(LobbyStatusTest, AnAdRefundIsLeftOnlyBelowTheMaximumOfAHeldRecord) {
  struct Case {
    bool held;
    int count, max;
    bool expected;
  };
  const Case cases[] = {{false, 0, 0, false},
                        {true, 3, 3, false},
                        {true, 2, 3, true},
                        {true, 0, 0, false},
                        {true, 4, 3, false}};
  for (const Case& c : cases) {
    auto& manager = Manager_Client_Info::Instance();
    manager.Reset();
    auto lobby = Lobby();
    // When the case is not held the lobby's refund info stays null, so the record must answer
    // without reading the counters.
    if (c.held) {
      lobby->adReundInfo = rt::New<Shared::AdRefundInfo>();
      lobby->adReundInfo->refundCount = c.count;
      lobby->adReundInfo->refundMax = c.max;
    }
    manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);
    EXPECT_EQ(manager.Info_User_Ad_Refund().HasAdRefund(), c.expected)
        << c.count << " of " << c.max;
  }
}

// A day turn can come from two sources. A claim's book brings its own countdown, here 3600 seconds
// for 09:00, while a lobby answer sets it from the lobby's countdown, here 60 seconds for 08:01.
TEST_F(LobbyStatusTest, AnAttendanceBookKeepsTheHeldOneWhenEmptyAndSetsItsOwnDayTurn) {
  Info_User_Attendance attendance;
  auto first = rt::New<Shared::Attendance_Basic>();
  first->attandanceDay = 2;
  first->nextMidnightRemainSec = 3600;
  attendance.Apply(first);
  EXPECT_EQ(attendance.Get(), first);
  EXPECT_EQ(attendance.AttendanceResetTime, Now().AddSeconds(3600));

  // The lobby's empty book keeps the held one but takes the lobby's day turn.
  attendance.Reset = true;
  auto lobby = Lobby();
  lobby->nextMidnightRemainSec = 60;
  attendance.Apply(lobby);
  EXPECT_EQ(attendance.Get(), first);
  EXPECT_FALSE(attendance.Reset);
  EXPECT_EQ(attendance.AttendanceResetTime, Now().AddSeconds(60));

  // An empty claim book changes nothing at all.
  attendance.Reset = true;
  // Unlike a lobby without a book, a null claim leaves even the Reset flag raised and the day turn
  // at 08:01.
  attendance.Apply(rt::Ref<Shared::Attendance_Basic>());
  EXPECT_TRUE(attendance.Reset);
  EXPECT_EQ(attendance.AttendanceResetTime, Now().AddSeconds(60));
}

// Each announcing record, destroyed by its own observer while it announces.
TEST_F(LobbyStatusTest, AnnouncingRecordsMayBeDestroyedByTheirOwnObservers) {
  // Each run owns its record through a unique_ptr and reports how many calls the listeners got. A
  // record that touched its own members after the announcement would be using freed memory.
  struct Case {
    const char* name;
    std::function<void(int& heard)> run;
  };
  auto lobbyRun = [](int& heard) {
    auto record = std::make_unique<Info_User_Lobby>();
    auto listener = std::make_shared<Listener<rt::Ref<Shared::LobbyInfo>>>();
    // The second observer shows where the walk ends. The first destroys the record, so the total
    // must be 1; a total of 2 would mean that the walk went on.
    auto second = std::make_shared<Listener<rt::Ref<Shared::LobbyInfo>>>();
    // Capturing the local by reference is sound because the action runs inside Apply, before this
    // lambda returns.
    listener->after = [&] { record.reset(); };
    record->AddObserver(listener);
    record->AddObserver(second);
    record->Apply(Lobby());
    heard = static_cast<int>(listener->heard.size() + second->heard.size());
  };
  // The daily and ad records also announce when they are filled from a lobby answer, so a bare
  // lobby is enough to set them off.
  auto dailyRun = [](int& heard) {
    auto record = std::make_unique<Info_User_Daily_Reward>();
    auto listener = std::make_shared<Listener<rt::Ref<Shared::Reward_Daily>>>();
    listener->after = [&] { record.reset(); };
    record->AddObserver(listener);
    record->Apply(Lobby());
    heard = static_cast<int>(listener->heard.size());
  };
  auto adRun = [](int& heard) {
    auto record = std::make_unique<Info_User_Ad_View_Reward>();
    auto listener = std::make_shared<Listener<rt::Ref<Shared::Reward_Ad_View>>>();
    listener->after = [&] { record.reset(); };
    record->AddObserver(listener);
    record->Apply(Lobby());
    heard = static_cast<int>(listener->heard.size());
  };
  auto withdrawalRun = [](int& heard) {
    auto record = std::make_unique<Info_User_Withdrawal>();
    auto listener = std::make_shared<Listener<rt::Ref<Shared::Info_Withdrawal>>>();
    listener->after = [&] { record.reset(); };
    record->AddObserver(listener);
    record->Apply(rt::New<Shared::Info_Withdrawal>());
    heard = static_cast<int>(listener->heard.size());
  };
  auto statusRun = [](int& heard) {
    auto able = std::make_unique<Able_User_Withdraw>();
    auto listener = std::make_shared<Listener<WITHDRAWAL_STATUS>>();
    listener->after = [&] { able.reset(); };
    // The observer sits on the status cell inside the withdraw object. Destroying the outer object
    // takes the cell with it while that cell is still announcing.
    able->WithdrawStatus().AddObserver(listener);
    auto withdrawal = rt::New<Shared::Info_Withdrawal>();
    withdrawal->currentWithdrawalData = rt::New<Shared::Data_Current_Withdrawal>();
    withdrawal->currentWithdrawalData->status = WITHDRAWAL_STATUS::PROCESSING;
    able->Apply(withdrawal);
    heard = static_cast<int>(listener->heard.size());
  };
  const Case cases[] = {{"lobby", lobbyRun},
                        {"daily reward", dailyRun},
                        {"ad view reward", adRun},
                        {"withdrawal", withdrawalRun},
                        {"withdrawal status", statusRun}};
  for (const Case& c : cases) {
    // Starts at 0, so a record that announced nothing fails the check as well.
    int heard = 0;
    c.run(heard);
    EXPECT_EQ(heard, 1) << c.name << ": the walk stops with its cell";
  }
}

// Resets the client info whenever it hears one of the lobby answer's records.
class ResetOnAnything : public IObserverGeneric<rt::Ref<Shared::LobbyInfo>>,
                        public IObserverGeneric<rt::Ref<Shared::Reward_Daily>>,
                        public IObserverGeneric<rt::Ref<Shared::Reward_Ad_View>>,
                        public IObserverGeneric<WITHDRAWAL_STATUS> {
 public:
  int heard = 0;
  void OnChanged(const rt::Ref<Shared::LobbyInfo>&) override { Reset(); }
  void OnChanged(const rt::Ref<Shared::Reward_Daily>&) override { Reset(); }
  void OnChanged(const rt::Ref<Shared::Reward_Ad_View>&) override { Reset(); }
  void OnChanged(const WITHDRAWAL_STATUS&) override { Reset(); }

 private:
  // Runs in the middle of the manager's own Apply, with the announcing record still on the call
  // stack. The overloads for all four value types end here, so one count covers whichever record
  // was subscribed to.
  void Reset() {
    ++heard;
    Manager_Client_Info::Instance().Reset();
  }
};

// An observer that resets the client info while a lobby answer is applied: the rest of the
// answer goes to the records of the moment, and the new records stay empty.
TEST_F(LobbyStatusTest, AResetFromInsideALobbyAnswerLeavesTheNewRecordsEmpty) {
  auto& manager = Manager_Client_Info::Instance();
  struct Case {
    const char* name;
    // Takes the common observer base because the four records announce different value types. That
    // conversion compiles only while the observer interfaces share a single IObserver base.
    std::function<void(std::shared_ptr<IObserver>)> subscribe;
  };
  const Case cases[] = {
      {"lobby", [&](std::shared_ptr<IObserver> o) { manager.Info_User_Lobby().AddObserver(o); }},
      {"daily reward",
       [&](std::shared_ptr<IObserver> o) { manager.Info_User_Daily_Reward().AddObserver(o); }},
      {"ad view",
       [&](std::shared_ptr<IObserver> o) { manager.Info_User_Ad_View_Reward().AddObserver(o); }},
      {"withdrawal status",
       [&](std::shared_ptr<IObserver> o) {
         manager.Able_User_Withdraw().WithdrawStatus().AddObserver(o);
       }},
  };
  for (const Case& c : cases) {
    // Each round starts with new records. The subscribe functions ask the manager for a record
    // when called, so they reach these and not the ones from the round before.
    manager.Reset();
    auto listener = std::make_shared<ResetOnAnything>();
    c.subscribe(listener);
    auto lobby = Lobby();
    lobby->dailyRewardRemainSec = 5;
    lobby->currentWithdrawalData = rt::New<Shared::Data_Current_Withdrawal>();
    lobby->currentWithdrawalData->status = WITHDRAWAL_STATUS::READY;
    // A recognisable id: if the rest of the answer leaked into the new withdraw record, WithdrawID
    // would read 77 and not 0.
    lobby->currentWithdrawalData->id = 77;
    manager.Apply(lobby, LOBBY_CLASSIFICATION_TYPE::ALL);
    EXPECT_EQ(listener->heard, 1) << c.name;
    // The getters are called again here, so they return the records made by the reset and not
    // those the answer began with.
    EXPECT_EQ(manager.Info_User_Lobby().Get(), nullptr) << c.name;
    EXPECT_EQ(manager.Able_User_Withdraw().WithdrawID, 0) << c.name;
  }
}

// SetStatus does not compare with the held value. Setting READY twice gives two announcements, so
// an observer must cope with hearing the same status again.
TEST_F(LobbyStatusTest, EveryStatusSetIsAnnouncedAlsoAnUnchangedOne) {
  Able_User_Withdraw able;
  auto listener = std::make_shared<Listener<WITHDRAWAL_STATUS>>();
  able.WithdrawStatus().AddObserver(listener);
  able.SetStatus(WITHDRAWAL_STATUS::READY);
  able.SetStatus(WITHDRAWAL_STATUS::READY);
  EXPECT_EQ(listener->heard,
            (std::vector<WITHDRAWAL_STATUS>{WITHDRAWAL_STATUS::READY, WITHDRAWAL_STATUS::READY}));
  EXPECT_EQ(able.Status(), WITHDRAWAL_STATUS::READY);
}

// A withdrawal may start from NONE or READY and again after COMPLETE, FAILED or CANCEL. DECLINED
// blocks just as PROCESSING does, although its name sounds final.
TEST_F(LobbyStatusTest, ANewWithdrawalMayStartOnlyWhenNoneIsUnderWay) {
  struct Case {
    WITHDRAWAL_STATUS status;
    bool able;
  };
  const Case cases[] = {
      {WITHDRAWAL_STATUS::NONE, true},        {WITHDRAWAL_STATUS::READY, true},
      {WITHDRAWAL_STATUS::PROCESSING, false}, {WITHDRAWAL_STATUS::ACCEPTED, false},
      {WITHDRAWAL_STATUS::DECLINED, false},   {WITHDRAWAL_STATUS::REEVALUATE, false},
      {WITHDRAWAL_STATUS::CONFIRMED, false},  {WITHDRAWAL_STATUS::COMPLETE, true},
      {WITHDRAWAL_STATUS::FAILED, true},      {WITHDRAWAL_STATUS::CANCEL, true}};
  // One object goes through all the rows, so the answer must depend on the current status alone
  // and not on the ones before it.
  Able_User_Withdraw able;
  for (const Case& c : cases) {
    able.SetStatus(c.status);
    EXPECT_EQ(able.IsWIthdrawalAble(), c.able) << rt::ToString(c.status);
  }
}

TEST_F(LobbyStatusTest, TheWithdrawalInProgressComesFromTheLobbyAndTheWithdrawalAnswers) {
  auto& manager = Manager_Client_Info::Instance();
  auto withdrawal = rt::New<Shared::Info_Withdrawal>();
  withdrawal->cash = rt::Decimal(50);
  withdrawal->realCash = rt::Decimal(30);
  withdrawal->currentWithdrawalData = rt::New<Shared::Data_Current_Withdrawal>();
  withdrawal->currentWithdrawalData->id = 901;
  withdrawal->currentWithdrawalData->status = WITHDRAWAL_STATUS::PROCESSING;
  auto heard = std::make_shared<Listener<rt::Ref<Shared::Info_Withdrawal>>>();
  manager.Info_User_Withdrawal().AddObserver(heard);
  // A status observer already reads the id of the withdrawal it is told about.
  auto statusHeard = std::make_shared<Listener<WITHDRAWAL_STATUS>>();
  // Neither the id being set nor the cleared value 0, so -1 left in place would show that the
  // status observer was never called.
  int64_t idWhenTold = -1;
  // Reads the id during the announcement. To see 901 here, the id must be stored before the status
  // is set; in the opposite order the observer would read the previous id.
  statusHeard->after = [&] { idWhenTold = manager.Able_User_Withdraw().WithdrawID; };
  manager.Able_User_Withdraw().WithdrawStatus().AddObserver(statusHeard);
  manager.Apply(withdrawal);
  EXPECT_EQ(idWhenTold, 901);
  EXPECT_EQ(heard->heard.size(), 1u);
  EXPECT_EQ(manager.Able_User_Withdraw().Status(), WITHDRAWAL_STATUS::PROCESSING);
  EXPECT_EQ(manager.Able_User_Withdraw().WithdrawID, 901);
  EXPECT_FALSE(manager.Able_User_Withdraw().IsWIthdrawalAble());

  // A lobby without a withdrawal in progress clears it.
  manager.Apply(Lobby(), LOBBY_CLASSIFICATION_TYPE::ALL);
  EXPECT_EQ(manager.Able_User_Withdraw().Status(), WITHDRAWAL_STATUS::NONE);
  EXPECT_EQ(manager.Able_User_Withdraw().WithdrawID, 0);

  auto ready = rt::New<Shared::Ready_Withdrawal>();
  ready->withdrawalReferenceID = 1234;
  // This answer goes straight to the withdraw record. Its reference id becomes the WithdrawID,
  // replacing the 0 left by the lobby.
  manager.Able_User_Withdraw().Apply(ready);
  EXPECT_EQ(manager.Able_User_Withdraw().WithdrawID, 1234);

  // The verified address of a sign-in becomes the form's notice address.
  auto login = rt::New<Shared::Response_Login>();
  login->accountInfo = rt::New<Shared::Info_Account>();
  login->accountInfo->VerifyEmail = "player@example.com";
  manager.Apply(login);
  EXPECT_EQ(manager.Able_User_Withdraw().InformEmail, "player@example.com");
}

// Starting sets the flag and the product id, and ending clears both, the id back to 0. No observer
// is called at either step, so a screen has to ask for the state.
TEST_F(LobbyStatusTest, APaymentInProgressHoldsItsProductSilently) {
  Status_Payment_Process payment;
  auto heard = std::make_shared<Listener<bool>>();
  payment.AddObserver(heard);
  EXPECT_FALSE(payment.IsPaymentProcess());
  payment.StartPayment(3007);
  EXPECT_TRUE(payment.IsPaymentProcess());
  EXPECT_EQ(payment.ProductId, 3007);
  payment.EndPayment();
  EXPECT_FALSE(payment.IsPaymentProcess());
  EXPECT_EQ(payment.ProductId, 0);
  EXPECT_TRUE(heard->heard.empty());
}

// A held product shows when its lobby equals the one asked for, or when either of the two is ALL.
// GEM asked for CASH is the mismatch; with no product held, even ALL gives nothing.
TEST_F(LobbyStatusTest, ARakebackBannerShowsInItsOwnLobbyAndInTheWholeList) {
  using L = LOBBY_CLASSIFICATION_TYPE;
  struct Case {
    bool held;
    L product;
    L asked;
    bool banner;
  };
  const Case cases[] = {{true, L::GEM, L::CASH, false},
                        {true, L::GEM, L::ALL, true},
                        {true, L::GEM, L::GEM, true},
                        {true, L::ALL, L::CASH, true},
                        {false, L::ALL, L::ALL, false}};
  for (const Case& c : cases) {
    // Held by shared_ptr because the banner list hands out shared pointers to the record itself,
    // as the pointer comparison below shows.
    auto rakeback = std::make_shared<Info_User_Rakeback>();
    auto heard = std::make_shared<Listener<rt::Ref<Shared::rakeback_product>>>();
    rakeback->AddObserver(heard);
    if (c.held) {
      auto product = rt::New<Shared::rakeback_product>();
      product->product_id = 41;
      product->classification = c.product;
      rakeback->Apply(product);
    }
    const auto list = rakeback->GetEventBannerInfoList(c.asked);
    // No banner is reported as a null list, not as an empty one, so callers must test the pointer
    // before reading it.
    ASSERT_EQ(list != nullptr, c.banner)
        << rt::ToString(c.product) << " asked " << rt::ToString(c.asked);
    if (list) {
      ASSERT_EQ(list->size(), 1u);
      EXPECT_EQ(list->front().get(), rakeback.get());
    }
    EXPECT_TRUE(heard->heard.empty());
  }
  // Without a product the banner members read as none; an empty product drops the held one.
  Info_User_Rakeback rakeback;
  auto product = rt::New<Shared::rakeback_product>();
  product->product_id = 41;
  rakeback.Apply(product);
  // Read once while the product is held, so that the -1 below is known to come from dropping it.
  EXPECT_EQ(rakeback.Index(), 41);
  rakeback.Apply(rt::Ref<Shared::rakeback_product>());
  EXPECT_EQ(rakeback.GetValue(), nullptr);
  EXPECT_EQ(rakeback.Index(), -1);
  EXPECT_EQ(rakeback.Order(), -1);
  EXPECT_EQ(rakeback.LobbyClassificationType(), L::ALL);
  EXPECT_EQ(rakeback.EndTime(), rt::DateTime::MinValue());
  // Without a product the banner counts as complete, its end time is the earliest date and its
  // lobby is ALL, while the resource name is still given.
  EXPECT_TRUE(rakeback.IsComplete());
  EXPECT_EQ(rakeback.ResourceName(), "PiggyBank");
}

}  // namespace
}  // namespace Corvel::Data
