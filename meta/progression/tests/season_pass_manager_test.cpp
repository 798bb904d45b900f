// The season pass manager over a game's season: keys unlocking tiers and bank steps, claims
// paid into a real inventory, the end of a season by the local clock (zone changes included),
// the previous season's rewards paid once, the paid track's carry-over, the saved keys and the
// archive through the app's save files, and hooks that destroy the manager from inside.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/season_pass/manager_zvm_season_pass.h"
#include "meta/progression/season_pass/port_zvm_season_pass_host.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace season_pass_manager_test {

using namespace ZVM::Progression::SeasonPass;
using ZVM::Progression::Inventory::Base_ZVM_Inventory_Item_Info;
using ZVM::Progression::Inventory::Definitions_ZVM_Inventory_Item;
using ZVM::Progression::Inventory::Manager_ZVM_Inventory;

// SetUp registers an item definition for the booster alone; coins are credited and counted by id
// without one.
constexpr int32_t kCoin = 1;
constexpr int32_t kBooster = 7;
// Appears in the host's recorded calls as "20001;", both when the frame is unlocked and when it is
// locked.
constexpr int32_t kFrame = 20001;

class PlainItem : public Base_ZVM_Inventory_Item_Info {
 public:
  int32_t GetItemCategoryID() const override { return 1; }
};

// An inventory that records every reward list it is handed.
class GameInventory : public Manager_ZVM_Inventory {
 public:
  // The list is copied into `granted` before the base class pays it out, so a test can tell an
  // empty grant from no grant at all. A null pointer is recorded as an empty list. The hook runs
  // last, after the items are already in the inventory.
  void AddRewards(const std::vector<Data_ZVM_Reward_Item>* rewards) override {
    granted.push_back(rewards ? *rewards : std::vector<Data_ZVM_Reward_Item>{});
    Manager_ZVM_Inventory::AddRewards(rewards);
    // Calling a local copy keeps the callable alive while it runs, even if the hook clears or
    // replaces the member.
    if (auto hook = onGrant) hook();
  }
  std::vector<std::vector<Data_ZVM_Reward_Item>> granted;
  std::function<void()> onGrant;
};

// The game's season pass: seasons come from `next` (one a call, none once it is empty).
class GamePass : public Manager_ZVM_Season_Pass {
 public:
  // Seasons are handed out from the front of `next`, and ownership moves to the caller. `created`
  // counts calls, not seasons, so a call that returns null is counted too. The season is moved
  // into a local first because the hook may destroy this object, and after that no member may be
  // read.
  std::unique_ptr<Data_ZVM_Season_Pass> CreateNewDataForActivePass() override {
    ++created;
    std::unique_ptr<Data_ZVM_Season_Pass> season;
    if (!next.empty()) {
      season = std::move(next.front());
      next.erase(next.begin());
    }
    if (auto hook = onCreate) hook();  // last: it may destroy this manager
    return season;
  }
  // Writes one line a claim as track, tier and item count: two items on the paid track of tier 3
  // would read "paid 3 x2". The hook is copied to a local because it may destroy the manager that
  // owns it.
  void ReportRewardClaimedAnalytics(const std::vector<Data_ZVM_Reward_Item>& items, bool premium,
                                    int32_t tier) override {
    reports.push_back((premium ? "paid " : "free ") + std::to_string(tier) + " x" +
                      std::to_string(items.size()));
    if (auto hook = onReport) hook();
  }
  std::vector<std::unique_ptr<Data_ZVM_Season_Pass>> next;
  int created = 0;
  std::vector<std::string> reports;
  std::function<void()> onCreate;
  std::function<void()> onReport;
};

// The shell's side: records each call and may run a step from inside it.
class Host : public Port_ZVM_Season_Pass_Host {
 public:
  // These hooks are called straight from the member, unlike the ones in GamePass: the armed hooks
  // destroy the manager, while the host belongs to the fixture and outlives the call.
  void OnNewSeasonPassStarted() override {
    calls.push_back("started");
    if (onStarted) onStarted();
  }
  void UnlockTimedFrames(const std::vector<int32_t>& ids) override {
    calls.push_back("unlock " + Ids(ids));
    if (onUnlock) onUnlock();
  }
  void LockTimedFrames(const std::vector<int32_t>& ids) override {
    calls.push_back("lock " + Ids(ids));
    if (onLock) onLock();
  }
  // Each id is followed by a semicolon, the last one too, so an empty list gives an empty text.
  static std::string Ids(const std::vector<int32_t>& ids) {
    std::string text;
    for (int32_t id : ids) text += std::to_string(id) + ";";
    return text;
  }
  std::vector<std::string> calls;
  std::function<void()> onStarted, onUnlock, onLock;
};

// Runs from midnight of `day` to noon of `endDay` in March 2027, as local wall time. The same day
// twice is still a valid season of twelve hours, which gives a test a season that is over by the
// next midnight.
std::unique_ptr<Data_ZVM_Season_Pass> Season(int day, int endDay) {
  return std::make_unique<Data_ZVM_Season_Pass>(
      rt::DateTime(2027, 3, day, 0, 0, 0, rt::DateTimeKind::Local),
      rt::DateTime(2027, 3, endDay, 12, 0, 0, rt::DateTimeKind::Local));
}

// A tier's cost is the number of keys needed to reach it from the tier before, so the first tier
// of a table costs 0.
TierPtr Tier(int32_t cost, std::vector<Data_ZVM_Reward_Item> free,
             std::vector<Data_ZVM_Reward_Item> paid) {
  auto tier = std::make_shared<Data_ZVM_Season_Pass_Tier>();
  tier->SetCost(cost);
  tier->_freeRewardItems = std::move(free);
  tier->_paidRewardItems = std::move(paid);
  return tier;
}

class SeasonPassTest : public ::testing::Test {
 public:
  // The data folder, the time zone and the clock are set before the managers are created. The
  // fixed time is 1 March 09:00 UTC, which lies inside any season made with Season(1, n). Reset
  // runs this again within one test, so whatever a case changed on a surviving member has to be
  // put back here.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    rt::TimeZoneProvider::SetLocal("UTC");
    AtUtc(1, 9, 0, 0);
    root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app = root->AddComponent<progression_test_support::TestAppManager>();
    driver.Tick(3);
    inventory = eng::SceneObject::Create("Inventory")->AddComponent<GameInventory>();
    auto definitions = std::make_shared<Definitions_ZVM_Inventory_Item>();
    auto booster = std::make_shared<PlainItem>();
    booster->itemID = kBooster;
    definitions->AddItemInfo(booster);
    inventory->SetInventoryItemDefinitions(definitions);
    // The host is a fixture member and survives Reset, so the calls of the previous case would
    // otherwise be counted in the next one.
    host.calls.clear();
    Port_ZVM_Season_Pass_Host::Install(&host);
    pass = MakePass();
    // `pass` is read when the save runs, not when the callback is set. It therefore saves the new
    // manager after Restart, and writes nothing once a hook has destroyed the manager and cleared
    // the pointer.
    app->save = [this](KVX::KVXIStorageWriter* writer) {
      if (pass != nullptr) pass->SaveMyData(writer);
    };
  }
  // The installed host, the clock and the local zone are shared by the whole process and would
  // leak into the next test if left set.
  void TearDown() override {
    Port_ZVM_Season_Pass_Host::Uninstall(&host);
    rt::DateTime::SetClock(nullptr);
    rt::TimeZoneProvider::SetLocal("UTC");
  }

  // A fresh app for the next case of a table.
  void Reset() {
    TearDown();
    for (eng::SceneObject* object : {root, inventory ? inventory->GetSceneObject() : nullptr,
                                     pass ? pass->GetSceneObject() : nullptr}) {
      if (object != nullptr) eng::DestroyImmediate(object);
    }
    pass = nullptr;
    inventory = nullptr;
    SetUp();
  }
  // The table needs 30 keys in full: 0 + 5 + 5 for the three tiers, then two bank steps of 10 keys
  // worth 100 coins each. Tier 2 has nothing on its free track and tier 0 nothing on its paid one,
  // which the claim tests rely on. A manager made by Restart gets the same table again.
  GamePass* MakePass() {
    auto* made = eng::SceneObject::Create("SeasonPass")->AddComponent<GamePass>();
    auto& table = made->passDefinition().allTiersData();
    table.tierList = {Tier(0, {{kCoin, 10, false}}, {}),
                      Tier(5, {{kBooster, 2, false}}, {{kCoin, 50, false}}),
                      Tier(5, {}, {{kBooster, 1, false}})};
    table.bonusBankKeysPerTier = 10;
    table.bonusBankNumTiers = 2;
    table.bonusBankRewardAmountPerTier = 100;
    table.unlockRewardTimedProfileFrameIds =
        std::make_shared<std::vector<int32_t>>(std::vector{kFrame});
    return made;
  }
  // A running season: first update with the given season as the one active now.
  void Start(std::unique_ptr<Data_ZVM_Season_Pass> season) {
    pass->next.push_back(std::move(season));
    pass->DoFirstUpdate();
  }
  // The engine frame runs first and the manager is then updated by hand. `pass` is checked after
  // the tick because a hook may have cleared it.
  void Frame() {
    driver.Tick();
    if (pass != nullptr) pass->DoUpdate(KVX::KVXTimeVals(0.016f, 0.016f));
  }
  // Saves, destroys the manager and loads a new one from the files. The inventory is kept, so
  // counts carry over. The new manager has had no first update yet: a test that needs the season
  // resumed calls DoFirstUpdate itself. `load` is cleared afterwards so that a later load does not
  // run this callback again.
  void Restart() {
    app->SaveApplicationState(true, true, true);
    eng::DestroyImmediate(pass->GetSceneObject());
    pass = MakePass();
    app->load = [this](KVX::KVXIStorageReader* reader) { pass->LoadMyData(reader); };
    app->LoadApplicationState();
    app->load = nullptr;
  }
  // The fixed time is given in UTC, so changing the local zone moves the local time the manager
  // sees without moving the instant.
  static void AtUtc(int day, int hour, int minute, int second) {
    rt::DateTime::SetFixedNow(
        rt::DateTime(2027, 3, day, hour, minute, second, rt::DateTimeKind::Utc));
  }
  int32_t Coins() { return inventory->GetCountForItemID(kCoin); }
  int32_t Boosters() { return inventory->GetCountForItemID(kBooster); }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::SceneObject* root = nullptr;
  progression_test_support::TestAppManager* app = nullptr;
  GameInventory* inventory = nullptr;
  Host host;
  GamePass* pass = nullptr;
};

// Follows the meter through 70 keys: tiers first, then the bank, then keys that no longer buy
// anything.
TEST_F(SeasonPassTest, KeysUnlockTiersThenBankStepsUntilThePassIsComplete) {
  Start(Season(1, 20));
  const Data_ZVM_Season_Pass& season = *pass->GetCurrentPassData();
  // 5 of the 9 keys buy tier 1 and 4 are left towards the 5 of tier 2, so the meter stands at 4 /
  // 5 = 0.8.
  pass->AddKeys(9);
  EXPECT_EQ(season.highestTierIndexUnlocked, 1);
  EXPECT_EQ(season.numKeysEarnedToNextTier, 4);
  EXPECT_FLOAT_EQ(pass->GetCurrentTierProgress(), 0.8f);
  // 4 + 6 = 10 keys; tier 2 takes 5 and opens the bank. The 5 left are short of the 10 a bank step
  // costs, so nothing is banked yet.
  pass->AddKeys(6);
  EXPECT_EQ(season.highestTierIndexUnlocked, 2);
  EXPECT_TRUE(season.hasReachedBonusBank);
  EXPECT_EQ(season.numKeysEarnedToNextTier, 5);
  EXPECT_EQ(season.bonusBankAmount, 0);
  EXPECT_FALSE(pass->IsPassComplete());
  // 5 + 15 = 20 keys pay for both bank steps exactly: 2 x 100 coins and no remainder.
  pass->AddKeys(15);
  EXPECT_EQ(season.highestBonusBankTierIndexUnlocked, 2);
  EXPECT_EQ(season.bonusBankAmount, 200);
  EXPECT_EQ(season.numKeysEarnedToNextTier, 0);
  EXPECT_TRUE(pass->IsPassComplete());
  EXPECT_FLOAT_EQ(pass->GetCurrentTierProgress(), 1.0f);
  pass->AddKeys(40);  // a complete pass only counts
  EXPECT_EQ(season.bonusBankAmount, 200);
  EXPECT_EQ(season.numKeysEarnedTotal, 70);
  EXPECT_EQ(pass->GetMaximumKeyCountForCurrentPass(), 30);
}

// With no bank steps the 10 keys for tiers 1 and 2 finish the pass, and the bank amount stays at
// 0.
TEST_F(SeasonPassTest, WithoutABankThePassIsCompleteAtItsLastTier) {
  pass->passDefinition().allTiersData().bonusBankNumTiers = 0;
  Start(Season(1, 20));
  pass->SetKeys(10);
  EXPECT_EQ(pass->GetHighestUnlockedTierIndex(), 2);
  EXPECT_TRUE(pass->IsPassComplete());
  EXPECT_EQ(pass->GetCurrentPassData()->bonusBankAmount, 0);
}

// One grant is worked off in at most 500 rounds, each buying a tier or a bank step. Of 700 keys
// the first round buys tier 1 and 499 buy bank steps, which leaves 200 keys on the meter. They are
// not lost.
TEST_F(SeasonPassTest, AGrantOverFiveHundredStepsStopsAfterFiveHundred) {
  auto& table = pass->passDefinition().allTiersData();
  table.tierList = {Tier(0, {}, {}), Tier(1, {}, {})};
  table.bonusBankKeysPerTier = 1;
  table.bonusBankNumTiers = 1000;
  table.bonusBankRewardAmountPerTier = 1;
  Start(Season(1, 20));
  pass->AddKeys(700);
  const Data_ZVM_Season_Pass& season = *pass->GetCurrentPassData();
  EXPECT_EQ(season.highestBonusBankTierIndexUnlocked, 499);  // one round unlocked the last tier
  EXPECT_EQ(season.numKeysEarnedToNextTier, 200);
  // A grant of zero keys still runs the rounds, so the 200 keys left over buy steps 500 to 699.
  pass->AddKeys(0);
  EXPECT_EQ(season.highestBonusBankTierIndexUnlocked, 699);
  EXPECT_EQ(season.numKeysEarnedToNextTier, 0);
  EXPECT_EQ(season.bonusBankAmount, 699);
}

// Ten keys unlock tiers 1 and 2, so the refusals here come from a repeated claim and from the
// inactive paid track, not from a locked tier.
TEST_F(SeasonPassTest, ClaimsPayTheTierIntoTheInventoryOnce) {
  Start(Season(1, 20));
  pass->AddKeys(10);
  eng::LogCapture log;
  EXPECT_TRUE(pass->ClaimReward(1, ZVMSeasonPassRewardType::Free));
  EXPECT_EQ(Boosters(), 2);
  EXPECT_FALSE(pass->ClaimReward(1, ZVMSeasonPassRewardType::Free));
  EXPECT_EQ(Boosters(), 2);
  EXPECT_FALSE(pass->ClaimReward(1, ZVMSeasonPassRewardType::Paid));
  // Tier 0's 10 coins have not been claimed, so zero coins means that the refused paid claim gave
  // nothing.
  EXPECT_EQ(Coins(), 0);
  // A tier with nothing on its free track is claimed with an empty list.
  inventory->granted.clear();
  EXPECT_TRUE(pass->ClaimReward(2, ZVMSeasonPassRewardType::Free));
  ASSERT_EQ(inventory->granted.size(), 1u);
  EXPECT_TRUE(inventory->granted[0].empty());
  pass->UnlockPaidRewardsInCurrentPass(std::string("GPA.1"));
  EXPECT_EQ(host.calls.back(), "unlock 20001;");
  EXPECT_TRUE(pass->ClaimReward(1, ZVMSeasonPassRewardType::Paid));
  EXPECT_EQ(Coins(), 50);
  // Refused claims leave no report; a successful claim of an empty track does, with a count of x0.
  EXPECT_EQ(pass->reports, (std::vector<std::string>{"free 1 x1", "free 2 x0", "paid 1 x1"}));
}

// Leftover rewards are paid by a separate claim after the season is over. Tiers are paid in
// ascending order, free before paid within a tier. The bank is paid only if the paid track was
// active, so the two cases end with 10 and 160 coins.
TEST_F(SeasonPassTest, AnEndKeepsUnclaimedRewardsForThePreviousSeasonClaim) {
  struct Case {
    const char* name;
    bool paidActive;
    int32_t coins, boosters;
    std::vector<std::string> reports;
  };
  // Tier 1's free reward is claimed in the season; 20 keys bank 100 coins.
  const std::vector<Case> cases{
      {"free track only", false, 10, 0, {"free 0 x1", "free 2 x0"}},
      {"paid track active",
       true,
       10 + 50 + 100,
       1,
       {"free 0 x1", "paid 0 x0", "paid 1 x1", "free 2 x0", "paid 2 x1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Start(Season(1, 20));
    // 10 keys unlock tiers 1 and 2, and the other 10 buy one bank step of 100 coins.
    pass->AddKeys(20);
    ASSERT_TRUE(pass->ClaimReward(1, ZVMSeasonPassRewardType::Free));
    if (c.paidActive) pass->UnlockPaidRewardsInCurrentPass(std::nullopt);
    pass->reports.clear();
    // Tier 1's claim has already put 2 boosters in the inventory, so the later check compares the
    // difference.
    const int32_t boostersBefore = Boosters();
    // This is the end instant itself: a season is over at its end time, not one tick after it.
    AtUtc(20, 12, 0, 0);
    Frame();
    ASSERT_FALSE(pass->IsSeasonPassInProgress());
    EXPECT_EQ(Coins(), 0);  // nothing is paid at the end
    const auto paid = pass->ClaimAndGetRewardsForPreviousPass();
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(Boosters() - boostersBefore, c.boosters);
    EXPECT_EQ(pass->reports, c.reports);
    // A second claim, and one after a restart, pay nothing.
    EXPECT_TRUE(pass->ClaimAndGetRewardsForPreviousPass().empty());
    // The claim has to be remembered in the saved archive; otherwise a restart would pay the
    // season a second time.
    Restart();
    EXPECT_TRUE(pass->ClaimAndGetRewardsForPreviousPass().empty());
    EXPECT_EQ(Coins(), c.coins);
    // Paying the bank sets it back to 0. Without the paid track the 100 coins stay recorded in the
    // archive but are not paid.
    EXPECT_EQ(pass->GetMostRecentArchivedPassData()->bonusBankAmount, c.paidActive ? 0 : 100);
  }
}

TEST_F(SeasonPassTest, TheSeasonEndsByTheLocalClockAndStaysEnded) {
  // The end is 12:00 local on the 10th: in Paris (UTC+1) that is 11:00 UTC.
  Start(Season(1, 10));
  rt::TimeZoneProvider::SetLocal("Europe/Paris");
  // One second before 11:00 UTC. The season started while the local zone was UTC, so this also
  // shows that the end is measured in the zone in force now.
  AtUtc(10, 10, 59, 59);
  Frame();
  EXPECT_TRUE(pass->IsSeasonPassInProgress());
  EXPECT_EQ(pass->GetTimeRemainingString(), "00:00:01");
  AtUtc(10, 11, 0, 0);
  Frame();
  EXPECT_FALSE(pass->IsSeasonPassInProgress());
  ASSERT_EQ(pass->seasonPassArchive.size(), 1u);
  // An archived season gives up its tier table; its record stays in the archive.
  EXPECT_TRUE(pass->seasonPassArchive[0]->definitionData.tierList.empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"started", "lock 20001;"}));
  AtUtc(5, 9, 0, 0);  // the clock set back opens nothing
  Frame();
  EXPECT_FALSE(pass->IsSeasonPassInProgress());
  EXPECT_EQ(pass->seasonPassArchive.size(), 1u);
  EXPECT_EQ(pass->GetTimeRemainingString(), "");
}

TEST_F(SeasonPassTest, ASeasonAlreadyPastEndsAtTheFirstCheckAndTheNextStarts) {
  // The first season ended at noon on the 1st and the clock stands at midnight on the 2nd. One
  // first update therefore starts it, ends it, takes its frames back and starts the second, which
  // is why "started" is recorded on both sides of "lock".
  pass->next.push_back(Season(1, 1));
  pass->next.push_back(Season(1, 30));
  AtUtc(2, 0, 0, 0);
  pass->DoFirstUpdate();
  EXPECT_EQ(pass->seasonPassArchive.size(), 1u);
  ASSERT_TRUE(pass->IsSeasonPassInProgress());
  EXPECT_EQ(pass->GetCurrentPassData()->endDate.Day(), 30);
  EXPECT_EQ(pass->created, 2);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"started", "lock 20001;", "started"}));
  // The request for the rollover sequence stays set until it is cleared explicitly.
  EXPECT_TRUE(pass->ShouldShowRolloverSequence());
  pass->ClearRolloverSequence();
  EXPECT_FALSE(pass->ShouldShowRolloverSequence());
}

// Buying the paid track late can carry over to the next season if both limits allow it. The
// default of -1 for both never carries in this table, not even for a purchase at the end instant.
// With tier 2 unlocked, a tier limit of 1 still carries and a limit of 0 does not; 10 hours before
// the end fits a 24-hour window and 30 hours does not.
TEST_F(SeasonPassTest, APurchaseInsideTheWindowStartsTheNextSeasonPaid) {
  struct Case {
    const char* name;
    int32_t windowHours, maxTiers;
    int hoursBeforeEnd;
    bool carries;
  };
  for (const Case& c :
       {Case{"defaults", -1, -1, 0, false}, Case{"inside", 24, 1, 10, true},
        Case{"outside the window", 24, 1, 30, false}, Case{"too many tiers", 24, 0, 10, false}}) {
    SCOPED_TRACE(c.name);
    Reset();
    pass->autoActivationTimeWindowHours = c.windowHours;
    pass->autoActivationMaxTiersCompleted = c.maxTiers;
    Start(Season(1, 10));
    pass->AddKeys(10);  // tier 2
    rt::DateTime::SetFixedNow(
        rt::DateTime(2027, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc).AddHours(-c.hoursBeforeEnd));
    pass->UnlockPaidRewardsInCurrentPass(std::string("GPA.9"));
    // The decision is made at the purchase, so it can be read before the season ends.
    EXPECT_EQ(pass->WillNextPassAutoActivate(), c.carries);
    pass->next.push_back(Season(10, 30));
    AtUtc(10, 12, 0, 0);
    Frame();
    ASSERT_TRUE(pass->IsSeasonPassInProgress());
    EXPECT_EQ(pass->IsCurrentPassActivated(), c.carries);
    // The transaction id belongs to the season it was bought in. A season started by the
    // carry-over is paid but has no id, and the carry-over is used up by that one start.
    EXPECT_FALSE(pass->GetCurrentPassData()->activationTransactionID.has_value());
    EXPECT_FALSE(pass->WillNextPassAutoActivate());
  }
}

TEST_F(SeasonPassTest, EverythingSavedReadsBackAfterARestart) {
  Start(Season(1, 20));
  // Tier 1 takes 5 of the 7 keys and leaves 2. Opening the screen stores both as last viewed,
  // which is what the checks after the restart read.
  pass->AddKeys(7);
  pass->OnSeasonPassScreenOpened();
  pass->OnPremiumUnlockAnimationPlayed();
  pass->autoUnlockPaidRewardsForNextPass = true;
  for (int day : {2, 3, 4}) {
    auto archived = Season(day, day + 1);
    // The day doubles as a marker, so the order of the archive can be checked after loading: index
    // 2 must hold 4.
    archived->bonusBankAmount = day;
    pass->seasonPassArchive.push_back(std::move(archived));
  }
  app->SaveApplicationState(true, true, true);
  std::vector<std::string> present;
  // This load only looks for keys and leaves the manager alone. It holds a reference to the local
  // `present`; Restart replaces the callback and then clears it, so it does not outlive the list.
  app->load = [&present](KVX::KVXIStorageReader* reader) {
    for (const std::string key :
         {"currSeasonPassData_", "currSeasonPassData_serializedData", "lastViewedTierIndex",
          "lastViewedBonusBankTierIndex", "lastViewedKeyIndex", "lastViewedBonusBankAmount",
          "pendingRollover", "hasSeenPassUnlockAnimation", "autoUnlockPaidRewardsForNextPass",
          "seasonPassArchive0_serializedData", "seasonPassArchive2_serializedData",
          "seasonPassArchive3_serializedData"}) {
      if (reader->HasKey(rt::NStr(key))) present.push_back(key);
    }
  };
  app->LoadApplicationState();
  // Twelve keys are looked up and one must be absent: with three archived seasons the indices stop
  // at 2, so there is no entry 3.
  EXPECT_EQ(present.size(), 11u);
  EXPECT_EQ(present.back(), "seasonPassArchive2_serializedData");
  Restart();
  ASSERT_TRUE(pass->IsSeasonPassInProgress());
  EXPECT_EQ(pass->GetCurrentPassData()->numKeysEarnedTotal, 7);
  EXPECT_EQ(pass->lastViewedTierIndex, 1);
  EXPECT_EQ(pass->lastViewedKeyAmount, 2);
  EXPECT_TRUE(pass->pendingRollover);
  EXPECT_TRUE(pass->hasSeenPassUnlockAnimation);
  EXPECT_TRUE(pass->autoUnlockPaidRewardsForNextPass);
  ASSERT_EQ(pass->seasonPassArchive.size(), 3u);
  EXPECT_EQ(pass->seasonPassArchive[2]->bonusBankAmount, 4);
  // The resumed season keeps counting where it was.
  pass->DoFirstUpdate();
  // A loaded season that is still running is resumed without asking the factory. 7 + 3 keys then
  // reach tier 2.
  EXPECT_EQ(pass->created, 0);
  pass->AddKeys(3);
  EXPECT_EQ(pass->GetHighestUnlockedTierIndex(), 2);
}

// Archived seasons are read by index until one cannot be read. Index 1 is unreadable here, so
// index 0 is kept and index 2 is not reached, although it was stored whole. The default-made
// current season has no valid dates and is dropped with an error.
TEST_F(SeasonPassTest, AGapEndsTheArchiveAndAnInvalidCurrentSeasonIsDropped) {
  for (int day : {2, 3, 4}) pass->seasonPassArchive.push_back(Season(day, day + 1));
  pass->seasonPassArchive[1]->startDate = rt::DateTime();  // stored unset: unreadable as a season
  pass->currSeasonPassData = std::make_unique<Data_ZVM_Season_Pass>();
  eng::LogCapture log;
  Restart();
  EXPECT_FALSE(pass->IsSeasonPassInProgress());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not valid"));
  EXPECT_EQ(pass->seasonPassArchive.size(), 1u);
}

TEST_F(SeasonPassTest, AStoredSeasonWithoutTiersTakesTheAssetsWholeTable) {
  Start(Season(1, 20));
  pass->AddKeys(10);  // bank phase: the highest index in the pass is now the bank's 2 steps
  pass->GetCurrentPassData()->definitionData.tierList.clear();
  Restart();
  // Restart gave the new manager the usual three tiers, and this adds a fourth. Filling the table
  // only up to the bank's index 2 would leave out tier 3, which the last check asks for.
  pass->passDefinition().allTiersData().tierList.push_back(Tier(5, {}, {}));
  pass->DoFirstUpdate();
  EXPECT_EQ(pass->GetCurrentPassData()->definitionData.tierList.size(), 4u);
  EXPECT_NE(pass->GetCurrentPassTierData(3), nullptr);
}

// From the 19th at 07:00 to the 20th at 12:00 is 29 hours, shown as days and hours. Below a day
// the text becomes hours, minutes and seconds.
TEST_F(SeasonPassTest, TimerTextsAndThePreviousMeterState) {
  Start(Season(1, 20));
  AtUtc(19, 7, 0, 0);
  EXPECT_EQ(pass->GetTimeRemainingString(), "1d5h");
  AtUtc(20, 9, 56, 56);
  EXPECT_EQ(pass->GetTimeRemainingString(), "02:03:04");
  pass->AddKeys(9);
  struct Case {
    int32_t keys, index, progress, cost;
  };
  // Winds the meter back from 9 keys, where tier 2 is being filled with 4 of 5. Taking 3 away
  // leaves 1 of 5, and taking 9 away leaves tier 1 at 0 of 5. More keys than were earned stop at
  // tier 0 with a cost of 0. The outputs start at -1 so that one left unwritten would show.
  for (const Case& c : {Case{0, 2, 4, 5}, Case{3, 2, 1, 5}, Case{9, 1, 0, 5}, Case{50, 0, 0, 0}}) {
    int32_t index = -1, progress = -1, cost = -1;
    pass->CalculatePreviousTierStateBeforeKeysAwarded(c.keys, index, progress, cost);
    EXPECT_EQ(index, c.index) << c.keys;
    EXPECT_EQ(progress, c.progress) << c.keys;
    EXPECT_EQ(cost, c.cost) << c.keys;
  }
  EXPECT_EQ(pass->GetChestIDForTier(2, ZVMSeasonPassRewardType::Paid), 1);
  // Tiers 0 and 1 are unlocked, and neither has been claimed.
  EXPECT_EQ(pass->GetNumUnclaimedTiers(), 2);
}

// `arm` brings the manager to the step under test and puts the kill in a hook; `run` performs the
// step. Once the hook returns, the manager's code is running on a destroyed object and must leave
// without touching its members.
TEST_F(SeasonPassTest, HooksThatDestroyTheManagerStopIt) {
  struct Case {
    const char* name;
    std::function<void(SeasonPassTest&, std::function<void()>)> arm;
    std::function<void(SeasonPassTest&)> run;
  };
  const std::vector<Case> cases{
      {"game season factory",
       [](SeasonPassTest& t, std::function<void()> kill) { t.pass->onCreate = kill; },
       [](SeasonPassTest& t) { t.pass->DoFirstUpdate(); }},
      {"season started",
       [](SeasonPassTest& t, std::function<void()> kill) { t.host.onStarted = kill; },
       [](SeasonPassTest& t) {
         // With this flag the new season also has its paid track to unlock, besides the started
         // call that destroys the manager.
         t.pass->autoUnlockPaidRewardsForNextPass = true;
         t.Start(Season(1, 20));
       }},
      {"frames taken back at the end",
       [](SeasonPassTest& t, std::function<void()> kill) {
         t.Start(Season(1, 2));
         // A season is waiting in the queue, so an end that carried on after the lock call would
         // go on to start it.
         t.pass->next.push_back(Season(3, 20));
         t.host.onLock = kill;
       },
       [](SeasonPassTest& t) {
         AtUtc(2, 12, 0, 0);
         t.Frame();
       }},
      {"claim reported",
       [](SeasonPassTest& t, std::function<void()> kill) {
         t.Start(Season(1, 20));
         t.pass->AddKeys(10);
         t.pass->onReport = kill;
       },
       [](SeasonPassTest& t) { t.pass->ClaimReward(1, ZVMSeasonPassRewardType::Free); }},
      {"previous season granted",
       [](SeasonPassTest& t, std::function<void()> kill) {
         t.Start(Season(1, 2));
         t.pass->AddKeys(10);
         AtUtc(2, 12, 0, 0);
         t.Frame();
         t.inventory->onGrant = kill;
       },
       [](SeasonPassTest& t) { t.pass->ClaimAndGetRewardsForPreviousPass(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    GamePass* victim = pass;
    c.arm(*this, [this, victim] {
      // A hook may fire more than once, or after another manager has been made. Comparing the
      // pointers first means that the victim is destroyed once and not used again.
      if (pass == victim) {
        eng::DestroyImmediate(victim->GetSceneObject());
        pass = nullptr;
      }
    });
    c.run(*this);
    EXPECT_EQ(pass, nullptr);
    EXPECT_FALSE(Manager_ZVM_Season_Pass::instance());
    // The host outlives the case, so hooks left on it would still be armed for the next manager.
    host.onStarted = host.onLock = nullptr;
    inventory->onGrant = nullptr;
  }
}

// A save that stops half-way (every write of the new text fails on the disk) leaves the files
// on disk exactly as the last whole save wrote them, with no partial file beside them; the next
// save that can write replaces them.
TEST_F(SeasonPassTest, ASaveInterruptedHalfWayLeavesTheLastWholeSaveOnDisk) {
  // Maps each path to the file's bytes, so one comparison catches changed contents, a missing file
  // and an extra partial one.
  const auto snapshot = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  };
  Start(Season(1, 20));
  pass->AddKeys(3);
  app->SaveApplicationState(true, true, true);
  const auto whole = snapshot();
  ASSERT_FALSE(whole.empty());

  // The new keys make the second save differ from the first. Without them unchanged files would
  // prove nothing.
  pass->AddKeys(4);
  int refused = 0;
  // Returning 0 lets a call through and an errno value makes it fail, so only writes are refused.
  eng::SetAtomicFileFaultHook([&refused](eng::AtomicFileCall call, const std::string&) {
    if (call != eng::AtomicFileCall::Write) return 0;
    ++refused;
    return EIO;
  });
  {
    eng::LogCapture quiet;
    app->SaveApplicationState(true, true, true);
  }
  // The hook is global and refers to the local `refused`, so it has to be removed before this test
  // returns. It also has to be gone for the last save to succeed.
  eng::SetAtomicFileFaultHook({});
  // If no write had been attempted, the files would be unchanged for the wrong reason.
  ASSERT_GT(refused, 0) << "the second save reached the disk";
  EXPECT_EQ(snapshot(), whole);

  app->SaveApplicationState(true, true, true);
  EXPECT_NE(snapshot(), whole) << "a save that can write replaces the files";
}

}  // namespace season_pass_manager_test
