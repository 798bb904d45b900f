// The inventory manager: coins and their spend path, clamped counts with their booking and
// hook, unlimited-use periods on the frame's cached date-time, reward lists with bundles,
// what the save file holds, the avatar and frame lists, the economy's code values, and a
// game's hooks that end the manager from inside.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace inventory_manager_test {

using namespace ZVM::Progression::Inventory;

constexpr int32_t kBooster = 7;  // a plain item of the table, at most 99
constexpr int32_t kBundle = 500;

// Serves both as the booster and as the two frames; the list an item is put into decides its role,
// not its class.
class PlainItem : public Base_ZVM_Inventory_Item_Info {
 public:
  int32_t GetItemCategoryID() const override { return 1; }
};

// A game's inventory: it records its hooks and may run a step from inside them.
class GameInventory : public Manager_ZVM_Inventory {
 public:
  // Pairs of id and requested count in the order the hook ran. The second value is the one the
  // caller asked for, which may lie outside the limits.
  std::vector<std::pair<int32_t, int32_t>> changes;
  std::vector<int32_t> spent;
  std::function<void()> onChange;
  std::function<void()> onSpent;

 protected:
  void OnCountForItemIDChanged(int32_t id, int32_t requestedCount) override {
    changes.emplace_back(id, requestedCount);
    // The callback may destroy this object, so the change is recorded first and nothing touches a
    // member once the callback returns. The spend hook below keeps the same order.
    if (onChange) onChange();
  }
  void OnCoinsSpent(int32_t amount) override {
    spent.push_back(amount);
    if (onSpent) onSpent();
  }
};

class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    // The clock is fixed before the app manager's first frames, so the first date-time it caches
    // is already noon and not the real time.
    At(12, 0, 0, 0);
    root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app = root->AddComponent<progression_test_support::TestAppManager>();
    driver.Tick(
        3);  // the app's checks and first update: from now on every frame caches its date-time
    inventory = MakeInventory();
  }
  void TearDown() override { rt::DateTime::SetClock(nullptr); }

  // Builds a complete inventory on its own scene object. Tests call it again to stand for a
  // restarted game or to get a fresh manager for each case.
  GameInventory* MakeInventory() {
    auto* made = eng::SceneObject::Create("Inventory")->AddComponent<GameInventory>();
    auto definitions = std::make_shared<Definitions_ZVM_Inventory_Item>();
    auto booster = std::make_shared<PlainItem>();
    booster->itemID = kBooster;
    definitions->AddItemInfo(booster);
    auto bundle = std::make_shared<Info_ZVM_Multiple_Items_Item>();
    bundle->itemID = kBundle;
    bundle->itemIDs = {10, 11};
    bundle->canBeTimeBased = true;
    bundle->remoteConfigTimedItemID = 501;
    definitions->multiItemInfos.push_back(bundle);
    for (int32_t id : {20001, 20002}) {
      auto frame = std::make_shared<PlainItem>();
      frame->itemID = id;
      // Frames live in a list of their own beside the item table, which is why they are not passed
      // to AddItemInfo.
      definitions->frameInfos.push_back(frame);
    }
    // Handing the definitions to the manager also makes them the shared instance, so reward
    // records built by a test resolve their ids against this table.
    made->SetInventoryItemDefinitions(definitions);
    return made;
  }
  static void At(int hour, int minute, int second, int millisecond) {
    rt::DateTime::SetFixedNow(
        rt::DateTime(2026, 5, 4, hour, minute, second, millisecond, rt::DateTimeKind::Utc));
  }
  // One frame: the app manager caches the frame's date-time, then the inventory's step.
  void Frame() {
    // The tick must come first: the inventory's step compares its periods with the cached
    // date-time, and in the other order it would work with that of the previous frame.
    driver.Tick();
    if (inventory != nullptr) inventory->DoUpdate(KVX::KVXTimeVals(0.016f, 0.016f));
  }
  // The parts are not padded with zeros, so one second past half past twelve reads "12:30:1.0".
  static std::string Clock(rt::DateTime value) {
    return std::to_string(value.Hour()) + ":" + std::to_string(value.Minute()) + ":" +
           std::to_string(value.Second()) + "." + std::to_string(value.Millisecond());
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::SceneObject* root = nullptr;
  progression_test_support::TestAppManager* app = nullptr;
  GameInventory* inventory = nullptr;
};

TEST_F(InventoryTest, CoinsAreSpentOnlyWhenThereAreEnoughAndTheAmountIsPositive) {
  EXPECT_FALSE(inventory->TrySpendCoins(0));
  // Being able to pay zero is true, yet spending zero is refused: the rule that the amount must be
  // positive belongs to the spend and not to the affordability check.
  EXPECT_TRUE(inventory->CanSpendCoins(0));
  EXPECT_FALSE(inventory->TrySpendCoins(-3));
  inventory->AddCoins(30);
  EXPECT_EQ(inventory->GetLifetimeCoinsEarned(), 30);
  // Spending the entire balance is allowed; the comparison includes equality.
  EXPECT_TRUE(inventory->TrySpendCoins(30));
  EXPECT_EQ(inventory->GetCurrentCoinCount(), 0);
  EXPECT_EQ(inventory->GetLifetimeCoinsSpent(), 30);
  EXPECT_EQ(inventory->spent, (std::vector<int32_t>{30}));
  // A refused spend leaves no trace, so the lifetime total stays at 30 and the hook does not run a
  // second time.
  EXPECT_FALSE(inventory->TrySpendCoins(1));
  EXPECT_EQ(inventory->GetLifetimeCoinsSpent(), 30);
  EXPECT_EQ(inventory->spent.size(), 1u);
}

TEST_F(InventoryTest, ACountAboveTheMaximumIsClampedBookedAndReportedAsRequested) {
  inventory->SetCountForItemID(kBooster, 10);
  // Drops the record of the first change, so the list checked below holds the clamped request
  // only.
  inventory->changes.clear();
  inventory->SetCountForItemID(kBooster, 150);
  EXPECT_EQ(inventory->GetCountForItemID(kBooster), 99);
  // The booking follows the real change. The count went 0 to 10 and then 10 to 99, so 10 + 89 = 99
  // were earned, not 10 + 140.
  EXPECT_EQ(inventory->inventoryItemEarnedCountDict[kBooster], 99);
  EXPECT_EQ(inventory->changes, (std::vector<std::pair<int32_t, int32_t>>{{kBooster, 150}}));
  inventory->SetCountForItemID(kBooster, 200);  // still 99: nothing changes, no hook
  EXPECT_EQ(inventory->changes.size(), 1u);
  // The lower limit is 0, so the count falls by 99 and that much is booked as spent, while the
  // hook still receives the -5 it was asked for.
  inventory->SetCountForItemID(kBooster, -5);
  EXPECT_EQ(inventory->GetCountForItemID(kBooster), 0);
  EXPECT_EQ(inventory->inventoryItemSpentCountDict[kBooster], 99);
  EXPECT_EQ(inventory->changes.back(), (std::pair<int32_t, int32_t>{kBooster, -5}));
  // An id outside the table has the limits 0 and int max.
  inventory->SetCountForItemID(42, 5000);
  EXPECT_EQ(inventory->GetCountForItemID(42), 5000);
}

TEST_F(InventoryTest, MinutesStartOnTheNextWholeSecondAndExtendARunningPeriod) {
  // A start at 400 milliseconds moves up to 12:00:01, and 30 minutes later is 12:30:01.
  At(12, 0, 0, 400);
  Frame();
  inventory->AddCountForItemID(kBooster, 30, true, false);
  EXPECT_EQ(Clock(inventory->GetEndDateForLimitedTimeItem(kBooster)), "12:30:1.0");
  EXPECT_EQ(inventory->GetTotalMinutesDurationForUnlimitedItem(kBooster), 30);
  At(12, 10, 0, 0);
  Frame();
  // Ten minutes in, the new grant is added to the end that is already set: 12:30:01 plus 15
  // minutes is 12:45:01. The total grows as well, 30 + 15 = 45.
  inventory->SetLimitedTimeForInfiniteItem(kBooster, 15);
  EXPECT_EQ(Clock(inventory->GetEndDateForLimitedTimeItem(kBooster)), "12:45:1.0");
  EXPECT_EQ(inventory->GetTotalMinutesDurationForUnlimitedItem(kBooster), 45);
  EXPECT_TRUE(inventory->IsItemInfinite(kBooster));
  // From 12:10:00 to 12:45:01 is 35 minutes and 1 second.
  EXPECT_EQ(inventory->GetRemainingTimeForLimitedTimeItem(kBooster), rt::TimeSpan(0, 35, 1));

  // The inventory reads the frame's date-time: the clock moving inside a frame changes nothing.
  inventory->GetCountForItemID(kBooster);
  // One second past the end, but no new frame has cached this time yet, so the period still counts
  // as running.
  At(12, 45, 2, 0);
  EXPECT_TRUE(inventory->IsItemInfinite(kBooster));
  // Only the app manager's frame runs here, without the inventory's step, which separates two
  // effects: the period stops counting as soon as the date-time is cached, while its record stays
  // until DoUpdate removes it.
  driver.Tick();
  EXPECT_FALSE(inventory->IsItemInfinite(kBooster));
  EXPECT_NE(inventory->GetEndDateForLimitedTimeItem(kBooster), rt::DateTime::UnixEpoch());
  inventory->DoUpdate(KVX::KVXTimeVals(0.016f, 0.016f));
  // The Unix epoch is the answer for an item that has no period.
  EXPECT_EQ(inventory->GetEndDateForLimitedTimeItem(kBooster), rt::DateTime::UnixEpoch());
  // The next grant starts a new period with a new total.
  inventory->SetLimitedTimeForInfiniteItem(kBooster, 5);
  EXPECT_EQ(inventory->GetTotalMinutesDurationForUnlimitedItem(kBooster), 5);
  // The clock stands at 12:45:02 exactly and the start still moves on to 12:45:03, so a time on a
  // whole second is pushed to the next one too.
  EXPECT_EQ(Clock(inventory->GetEndDateForLimitedTimeItem(kBooster)), "12:50:3.0");
}

// The third argument of AddCountForItemID selects minutes and the fourth forces the change. While
// the period runs an ordinary -1 is ignored, +2 still counts (5 + 2 = 7), and a forced -1 gives 6.
TEST_F(InventoryTest, DuringAPeriodOnlyAForcedDecrementLowersTheCount) {
  inventory->SetCountForItemID(kBooster, 5);
  inventory->SetLimitedTimeForInfiniteItem(kBooster, 10);
  inventory->AddCountForItemID(kBooster, -1, false, false);
  EXPECT_EQ(inventory->GetCountForItemID(kBooster), 5);
  inventory->AddCountForItemID(kBooster, 2, false, false);
  EXPECT_EQ(inventory->GetCountForItemID(kBooster), 7);
  inventory->AddCountForItemID(kBooster, -1, false, true);
  EXPECT_EQ(inventory->GetCountForItemID(kBooster), 6);
}

TEST_F(InventoryTest, PeriodQueriesWithoutAPeriod) {
  eng::LogCapture log;
  // -1 marks a missing total, and asking for it is logged as an error, unlike the other queries
  // here, which simply return a default.
  EXPECT_EQ(inventory->GetTotalMinutesDurationForUnlimitedItem(kBooster), -1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "There is no recorded total duration for unlimited item ID 7"));
  EXPECT_FALSE(inventory->IsItemInfinite(kBooster));
  EXPECT_EQ(inventory->GetEndDateForLimitedTimeItem(kBooster), rt::DateTime::UnixEpoch());
  // With no period the end is the epoch, far in the past, so the remaining time is negative and
  // not zero.
  EXPECT_LT(inventory->GetRemainingTimeForLimitedTimeItem(kBooster), rt::TimeSpan::Zero());
}

TEST_F(InventoryTest, RewardsUnpackBundlesAndMinutesOfUnresolvedMembersBecomeCounts) {
  struct Case {
    std::string name;
    std::vector<Data_ZVM_Reward_Item> rewards;
    int32_t member10, member11, bundle;
  };
  // A bundle is granted as its members and never counted itself, so two bundles give 2 and 2. The
  // 15 minutes pass to items 10 and 11, which do not resolve and so lose the minutes flag, leaving
  // 15 as a count. In the last case 1 + 3 = 4 of item 10 come together.
  const std::vector<Case> cases{
      {"a bundle twice", {{kBundle, 2, false}}, 2, 2, 0},
      {"minutes of the bundle", {{501, 15, false}}, 15, 15, 0},
      {"members and the bundle", {{10, 1, false}, {kBundle, 3, false}}, 4, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both dictionaries are emptied so that neither counts nor periods of one case add to the
    // next.
    inventory->inventoryItemCountDict.clear();
    inventory->inventoryItemLimitedTimeDateDict.clear();
    inventory->AddRewards(c.rewards);
    EXPECT_EQ(inventory->GetCountForItemID(10), c.member10);
    EXPECT_EQ(inventory->GetCountForItemID(11), c.member11);
    EXPECT_EQ(inventory->GetCountForItemID(kBundle), c.bundle);
    EXPECT_FALSE(inventory->IsItemInfinite(10));
  }
  eng::LogCapture log;
  // The message names GetUnpackedRewards because AddRewards unpacks its list first; a null list is
  // logged there and grants nothing.
  inventory->AddRewards(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Null rewards passed into GetUnpackedRewards"));
  EXPECT_TRUE(inventory->GetUnpackedRewards(nullptr).empty());
}

TEST_F(InventoryTest, OnlyIdsOfTheItemTableAreSavedAndComeBack) {
  inventory->AddCoins(40);
  inventory->SetCountForItemID(kBooster, 12);
  inventory->SetLimitedTimeForInfiniteItem(kBooster, 30);
  // The id 42 can hold a count in memory but is not in the table, so it gives the save something
  // to leave out.
  inventory->SetCountForItemID(42, 3);
  app->save = [this](KVX::KVXIStorageWriter* writer) { inventory->SaveMyData(writer); };
  app->SaveApplicationState(true, true, true);
  app->save = nullptr;
  // Read before the old inventory is destroyed, as the end date of the new one is compared with
  // it.
  const rt::DateTime end = inventory->GetEndDateForLimitedTimeItem(kBooster);
  // The saved manager is gone before a new one is built, so the values found afterwards can only
  // have come from the file.
  eng::DestroyImmediate(inventory->GetSceneObject());
  inventory = MakeInventory();
  std::vector<std::string> present;
  app->load = [this, &present](KVX::KVXIStorageReader* reader) {
    // The keys are probed in this order and collected when found, so the list compared below shows
    // both what was written and what was left out.
    for (const std::string key :
         {"ITEM_COUNT_1", "ITEM_EARNED_COUNT_1", "ITEM_COUNT_42", "ITEM_COUNT_7",
          "ITEM_LIMITED_TIME_DATE_7", "ITEM_LIMITED_TIME_TOTAL_DURATION_7", "ITEM_EARNED_COUNT_7",
          "ITEM_SPENT_COUNT_7"}) {
      if (reader->HasKey(rt::NStr(key))) present.push_back(key);
    }
    inventory->LoadMyData(reader);
  };
  app->LoadApplicationState();
  app->load = nullptr;
  EXPECT_EQ(present, (std::vector<std::string>{"ITEM_COUNT_7", "ITEM_LIMITED_TIME_DATE_7",
                                               "ITEM_LIMITED_TIME_TOTAL_DURATION_7",
                                               "ITEM_EARNED_COUNT_7", "ITEM_SPENT_COUNT_7"}));
  EXPECT_EQ(inventory->GetCountForItemID(kBooster), 12);
  EXPECT_EQ(inventory->GetEndDateForLimitedTimeItem(kBooster), end);
  EXPECT_EQ(inventory->GetTotalMinutesDurationForUnlimitedItem(kBooster), 30);
  // The booked 12 comes back as saved. If restoring the count were itself booked as earned, this
  // would read 24.
  EXPECT_EQ(inventory->inventoryItemEarnedCountDict[kBooster], 12);
  EXPECT_EQ(inventory->GetCurrentCoinCount(), 0);  // the coin is not in the table
  EXPECT_EQ(inventory->GetCountForItemID(42), 0);
}

TEST_F(InventoryTest, FramesByIndexAndById) {
  EXPECT_EQ(inventory->GetNumFrames(), 2);
  EXPECT_EQ(inventory->GetNumAvatars(), 0);
  EXPECT_EQ(inventory->GetFrameIdAtIndex(1), 20002);
  // An index one past the end and a negative one both give 0, as does any index into the empty
  // avatar list, so callers have to treat 0 as no item.
  EXPECT_EQ(inventory->GetFrameIdAtIndex(inventory->GetNumFrames()), 0);
  EXPECT_EQ(inventory->GetFrameIdAtIndex(-1), 0);
  EXPECT_EQ(inventory->GetAvatarIdAtIndex(0), 0);
  EXPECT_EQ(inventory->GetFrameItemInfo(20001)->itemID, 20001);
  // The frame lookup searches the frame list alone, so the booster is not found;
  // GetItemInformation below finds frames and table items alike.
  EXPECT_EQ(inventory->GetFrameItemInfo(7), nullptr);
  EXPECT_EQ(inventory->GetItemInformation(20002)->itemID, 20002);
  EXPECT_EQ(inventory->GetItemInformation(kBooster)->itemID, kBooster);
  EXPECT_EQ(inventory->GetItemInformation(99), nullptr);
}

TEST_F(InventoryTest, TheEconomyStartsFromItsCodeValuesAndTheManagerInstallsItsDefinitions) {
  Parameters_ZVM_Economy* economy = Parameters_ZVM_Economy::instance();
  ASSERT_EQ(economy, &inventory->economyParameters());
  // The values are compared as one vector, so a failure prints all seven next to the expected
  // ones.
  EXPECT_EQ(
      (std::vector<int>{
          economy->softCurrencyCostToContinueGame, economy->movesEarnedToContinueGameCurrency,
          economy->movesEarnedToContinueGameRV, economy->softEarned_CurrencyOnGameWon,
          economy->seasonPassKeysEarnedOnNormalGameWon, economy->seasonPassKeysEarnedOnHardGameWon,
          economy->seasonPassKeysEarnedOnChallengeGameWon}),
      (std::vector<int>{100, 5, 3, 5, 1, 1, 2}));
  // Changing the default does not alter the value in use; the load on the following line is what
  // carries the 80 over.
  economy->defaultSoftCurrencyCostToContinueGame = 80;
  economy->LoadRemoteConfigDataForLevelSelectShown();
  EXPECT_EQ(economy->softCurrencyCostToContinueGame, 80);
  EXPECT_EQ(economy->GetMaxMoveCount(), 999);
  EXPECT_EQ(Definitions_ZVM_Inventory_Item::instance(), inventory->inventoryItemDefinitions());
  // The 501 resolves to 500 in minutes only because the manager has installed its definitions as
  // the shared instance.
  EXPECT_EQ(Data_ZVM_Reward_Item(501, 2, false).ToString(), "(500, 2, True)");
  // Destroying the manager has to withdraw both shared instances, or they would refer to data of
  // an inventory that has ended.
  eng::DestroyImmediate(inventory->GetSceneObject());
  inventory = nullptr;
  EXPECT_EQ(Definitions_ZVM_Inventory_Item::instance(), nullptr);
  EXPECT_EQ(Parameters_ZVM_Economy::instance(), nullptr);
}

// A game's hook that ends the inventory: the grant or spend in progress stops without
// touching the ended manager.
TEST_F(InventoryTest, AHookThatDestroysTheInventoryFromInsideEndsTheStepSafely) {
  struct Case {
    std::string name;
    bool inChange;  // else in OnCoinsSpent
    std::function<void(GameInventory*)> step;
  };
  // The fixture's own inventory goes first, so the manager built in each case is the only one and
  // the instance check at the end speaks about it alone.
  eng::DestroyImmediate(inventory->GetSceneObject());
  inventory = nullptr;
  // Each step is ended at a different depth. The reward list still has item 11 and item 7 to grant
  // when the first count ends it. A spend reaches the count hook before the spend hook, so the
  // same call is cut short once in each.
  const std::vector<Case> cases{
      {"a reward list's first count", true,
       [](GameInventory* m) {
         m->AddRewards(
             {Data_ZVM_Reward_Item(kBundle, 2, false), Data_ZVM_Reward_Item(7, 1, false)});
       }},
      {"the spent coins' count", true, [](GameInventory* m) { m->TrySpendCoins(5); }},
      {"the spend hook", false, [](GameInventory* m) { m->TrySpendCoins(5); }},
      {"a clamped count", true, [](GameInventory* m) { m->SetCountForItemID(kBooster, 500); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameInventory* target = MakeInventory();
    // The coins are set before the callback is attached, because this change runs the count hook
    // too and would otherwise destroy the manager before the step begins.
    target->SetCoinCount(10);
    target->changes.clear();
    eng::SceneObject* holder = target->GetSceneObject();
    // Holds the scene object by value and not the manager, so the callback does not need to read
    // the component it is ending.
    auto end = [holder] { eng::DestroyImmediate(holder); };
    if (c.inChange) {
      target->onChange = end;
    } else {
      target->onSpent = end;
    }
    c.step(target);
    // A null instance shows that the hook did run and ended the manager; reaching this point shows
    // that the step returned afterwards.
    EXPECT_EQ(Manager_ZVM_Inventory::instance().Get(), nullptr);
  }
}

}  // namespace inventory_manager_test
