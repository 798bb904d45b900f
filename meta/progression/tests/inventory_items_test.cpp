// Item records and reward records: validity, timed ids read back as base items with the
// minutes flag, combining and packing reward lists, the saved keys on the app's real save
// file, the limits per kind of id, the timed item's clock and the display name fallback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "meta/progression/inventory/data_zvm_reward_item.h"
#include "meta/progression/inventory/definitions_zvm_inventory_item.h"
#include "meta/progression/inventory/item_zvm_timed_inventory.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace inventory_items_test {

using namespace ZVM::Progression::Inventory;

// The tests pair this id with 501: a record granted under 501 reads back as 500 with the minutes
// flag set, so the two constants stand for one bundle granted either as a count or as minutes.
constexpr int32_t kBundle = 500;
constexpr int32_t kBundleTimed = 501;

// The smallest concrete item, since only the category has to be supplied. Everything else, such as
// the limit of 99 checked further down, comes from the base class.
class PlainItem : public Base_ZVM_Inventory_Item_Info {
 public:
  int32_t GetItemCategoryID() const override { return 1; }
};

// A bundle of the unresolved ids 10 and 11 that can also be granted as minutes (id 501).
std::shared_ptr<Definitions_ZVM_Inventory_Item> BundleDefinitions() {
  auto definitions = std::make_shared<Definitions_ZVM_Inventory_Item>();
  auto bundle = std::make_shared<Info_ZVM_Multiple_Items_Item>();
  bundle->itemID = kBundle;
  // Neither id is ever added to the item table, so looking up a member fails and is logged.
  // Several expectations below depend on that, among them the missing limit of the bundle.
  bundle->itemIDs = {10, 11};
  bundle->canBeTimeBased = true;
  // This link lets 501 resolve to the bundle. Without it a record built from 501 would count as an
  // unknown id and would not read back as 500 in minutes.
  bundle->remoteConfigTimedItemID = kBundleTimed;
  definitions->multiItemInfos.push_back(bundle);
  return definitions;
}

// Reward records look ids up in the cached definitions while they are being constructed, so the
// instance has to be in place before a test builds its first record. It is static, so TearDown
// clears it to keep it from reaching the next test.
class RewardItemTest : public ::testing::Test {
 protected:
  void SetUp() override { Definitions_ZVM_Inventory_Item::SetCachedInstance(BundleDefinitions()); }
  void TearDown() override { Definitions_ZVM_Inventory_Item::SetCachedInstance(nullptr); }
};

// Renders each record as "(id, count, minutes)", so one vector comparison covers all three fields
// as well as the order, and a failure prints readable values.
std::vector<std::string> Texts(const std::vector<Data_ZVM_Reward_Item>& rewards) {
  std::vector<std::string> texts;
  for (const auto& reward : rewards) texts.push_back(reward.ToString());
  return texts;
}

// Zero is an ordinary item id here, while -1 stands for no item. The count must be above zero, so
// both 0 and -2 fail even with a good id.
TEST_F(RewardItemTest, ValidityNeedsAnItemAndAPositiveCount) {
  struct Case {
    int32_t id, count;
    bool valid;
  };
  for (const Case& c :
       {Case{-1, 5, false}, Case{3, 0, false}, Case{3, -2, false}, Case{0, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.id) + "x" + std::to_string(c.count));
    EXPECT_EQ(Data_ZVM_Reward_Item(c.id, c.count, false).IsValid(), c.valid);
  }
  // A default record carries id -1 and count 0, so it fails both halves of the rule until it is
  // filled in.
  EXPECT_FALSE(Data_ZVM_Reward_Item().IsValid());
  EXPECT_EQ(Data_ZVM_Reward_Item().ToString(), "(-1, 0, False)");
}

TEST_F(RewardItemTest, ATimedIdReadsBackAsItsBaseItemInMinutesAndAnUnknownIdLosesTheFlag) {
  struct Case {
    std::string name;
    int32_t id;
    bool minutes;
    std::string reads;
  };
  // The constructor decides the flag from the id, not just from the argument. 501 is passed with
  // false and still comes out as minutes of 500, 42 is passed with true and loses the flag because
  // nothing resolves it, and -1 skips the lookup rule and keeps what was passed.
  const std::vector<Case> cases{
      {"the bundle's timed id", kBundleTimed, false, "(500, 3, True)"},
      {"the bundle itself", kBundle, false, "(500, 3, False)"},
      {"an unknown id asked as minutes", 42, true, "(42, 3, False)"},
      {"a negative id keeps the flag", -1, true, "(-1, 3, True)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Data_ZVM_Reward_Item(c.id, 3, c.minutes).ToString(), c.reads);
  }
  // The way back: the record holds 500 plus the flag, and this call turns that pair into the timed
  // id 501 again.
  EXPECT_EQ(Data_ZVM_Reward_Item(kBundleTimed, 3, false).GetItemIDForIsTimed(), kBundleTimed);
  EXPECT_EQ(Data_ZVM_Reward_Item(5, 2, false).ToString(), "(5, 2, False)");
}

TEST_F(RewardItemTest, CombiningAndCloningGoThroughTheIdRule) {
  const std::vector<Data_ZVM_Reward_Item> input{{5, 2, false}, {7, 1, false}, {5, 3, false}};
  // The two entries of item 5 merge into 2 + 3 = 5 at the place of the first one, so 5 still comes
  // before 7.
  EXPECT_EQ(Texts(Data_ZVM_Reward_Item::CombineLikeItems(input)),
            (std::vector<std::string>{"(5, 5, False)", "(7, 1, False)"}));
  // Combining builds new records; adding into the caller's list would show here as a first entry
  // of 5.
  EXPECT_EQ(Texts(input),
            (std::vector<std::string>{"(5, 2, False)", "(7, 1, False)", "(5, 3, False)"}));
  // A minutes record of an id that does not resolve (as loaded) clones as a plain count.
  Data_ZVM_Reward_Item loaded;
  // The fields are written directly because the constructor would clear the flag of an unknown id
  // at once, and the case needs a record that still has it.
  loaded.itemID = 42;
  loaded.count = 4;
  loaded.countIsTimeMinutes = true;
  // Cloning applies the constructor's id rule again, so the copy of this record differs from its
  // source: the flag is gone and the 4 is now a plain count.
  EXPECT_EQ(loaded.Clone().ToString(), "(42, 4, False)");
  // Combining matches the input's own flag, so two such records stay apart once cleared.
  EXPECT_EQ(Texts(Data_ZVM_Reward_Item::CombineLikeItems({loaded, loaded})),
            (std::vector<std::string>{"(42, 4, False)", "(42, 4, False)"}));
  // Ordering looks at the id alone. 3 sorts before 4 although its count of 9 is larger, and two
  // records of item 4 compare equal despite different counts and flags.
  EXPECT_LT(Data_ZVM_Reward_Item(3, 9, false).CompareTo(Data_ZVM_Reward_Item(4, 1, false)), 0);
  EXPECT_EQ(Data_ZVM_Reward_Item(4, 9, false).CompareTo(Data_ZVM_Reward_Item(4, 1, true)), 0);
}

TEST_F(RewardItemTest, MembersThatMakeUpABundlePackIntoIt) {
  struct Case {
    std::string name;
    std::vector<Data_ZVM_Reward_Item> input;
    std::vector<std::string> packed;
  };
  // The scarcest member sets the number of bundles. Three of item 10 and two of item 11 make
  // min(3, 2) = 2 bundles and leave one of item 10. What is left over keeps its place in the list
  // and the bundle follows it, as the last case shows with item 7.
  const std::vector<Case> cases{
      {"both members", {{10, 3, false}, {11, 2, false}}, {"(10, 1, False)", "(500, 2, False)"}},
      {"one member only", {{10, 3, false}}, {"(10, 3, False)"}},
      {"exactly one bundle's worth", {{11, 1, false}, {10, 1, false}}, {"(500, 1, False)"}},
      {"other items pass",
       {{7, 4, false}, {10, 1, false}, {11, 1, false}},
       {"(7, 4, False)", "(500, 1, False)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Texts(Definitions_ZVM_Inventory_Item::instance()->GetPackedRewards(c.input)),
              c.packed);
  }
}

// Three kinds of id meet here: 42 is unknown and falls back to 99, 501 is a timed id with the
// larger limit of 999, and 7 is a table item whose own limit happens to be 99 as well.
TEST_F(RewardItemTest, LimitsPerKindOfId) {
  auto& definitions = *Definitions_ZVM_Inventory_Item::instance();
  auto plain = std::make_shared<PlainItem>();
  plain->itemID = 7;
  definitions.AddItemInfo(plain);
  EXPECT_EQ(definitions.GetMaxCountForItemID(42), 99);
  EXPECT_EQ(definitions.GetMaxCountForItemID(kBundleTimed), 999);
  EXPECT_EQ(definitions.GetMaxCountForItemID(7), 99);
  EXPECT_TRUE(definitions.IsItemIDTimed(kBundleTimed));
  EXPECT_FALSE(definitions.IsItemIDTimed(kBundle));
  EXPECT_FALSE(definitions.IsItemIDTimed(42));
  // Only table items are listed; the bundle 500 and its timed id are known to the definitions but
  // stay out.
  EXPECT_EQ(definitions.GetAllItemIDs(), (std::vector<int32_t>{7}));
  EXPECT_EQ(definitions.GetItemNameForItemID(42), "");
  EXPECT_EQ(Data_ZVM_Reward_Item(42, 1, false).GetEnglishItemName(), "INVALID");
  // The bundle's members do not resolve: each is logged and the bundle has no limit of its own.
  eng::LogCapture log;
  const auto bundle = std::dynamic_pointer_cast<const Info_ZVM_Multiple_Items_Item>(
      definitions.GetItemInfoForID(kBundle));
  ASSERT_NE(bundle, nullptr);
  // With no member to narrow it, the limit stays at the largest int32 value.
  EXPECT_EQ(bundle->GetMaximumCount(), 2147483647);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "For virtual multiple-item item 500, There is no such item ID as 10."));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "There is no such item ID as 11."));
}

// A bundle that lists itself, or a cycle of bundles, ends at the nesting bound: its limit is
// its other members' (the bundles past the bound logged and counted as none), as the timed
// check ends there too.
TEST_F(RewardItemTest, ABundleThatListsItselfOrACycleOfBundlesHasTheLimitOfItsOtherMembers) {
  auto& definitions = *Definitions_ZVM_Inventory_Item::instance();
  auto plain = std::make_shared<PlainItem>();
  plain->itemID = 7;
  definitions.AddItemInfo(plain);
  // Adds a bundle that has no timed id of its own, so the timed check has to answer false for it
  // even though time based grants are allowed.
  const auto add = [&](int32_t id, std::vector<int32_t> members) {
    auto bundle = std::make_shared<Info_ZVM_Multiple_Items_Item>();
    bundle->itemID = id;
    bundle->itemIDs = std::move(members);
    bundle->canBeTimeBased = true;
    definitions.multiItemInfos.push_back(bundle);
  };
  // Bundle 600 contains itself directly, 601 and 602 contain each other, and 603 has nothing but
  // itself. Item 7 is the only real member, and 601 reaches it only through 602.
  add(600, {600, 7});
  add(601, {602});
  add(602, {601, 7});
  add(603, {603});
  for (const int32_t id : {600, 601, 602}) {
    SCOPED_TRACE(id);
    // A fresh capture for each id, so the nesting error of one bundle cannot satisfy the check for
    // the next.
    eng::LogCapture log;
    // The 99 is the limit of item 7, found before the walk reaches the nesting bound.
    EXPECT_EQ(definitions.GetMaxCountForItemID(id), 99);
    EXPECT_FALSE(definitions.IsItemIDTimed(id));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the bundles nest deeper than 8."));
  }
  EXPECT_EQ(definitions.GetMaxCountForItemID(603), 2147483647) << "no member but itself";
}

// The names are filled in from the weakest to the strongest, so each assignment has to displace
// the answer before it: digits, then the config name, then the analytics name.
TEST(ItemNameTest, TheDisplayNameFallsBackToTheAnalyticsNameTheConfigNameAndTheDigits) {
  PlainItem item;
  item.itemID = 42;
  EXPECT_EQ(item.GetEnglishDisplayName(), "42");
  item.itemNameForRemoteConfig = "remote";
  EXPECT_EQ(item.GetEnglishDisplayName(), "remote");
  item.itemNameForIapAnalytics = "iap";
  EXPECT_EQ(item.GetEnglishDisplayName(), "iap");
}

class TimedItemTest : public ::testing::Test {
 protected:
  // The clock is shared by the whole process, so the fixed time must be dropped or later tests
  // would run on it.
  void TearDown() override { rt::DateTime::SetClock(nullptr); }
  void At(int minute, int second) {
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 5, 4, 12, minute, second, rt::DateTimeKind::Utc));
  }
};

TEST_F(TimedItemTest, AnUnusedItemHasNothingLeftAndAUsedOneExpiresAfterItsDuration) {
  At(0, 0);
  Item_ZVM_Timed_Inventory item(rt::TimeSpan::FromSeconds(60));
  // An unused item reports zero time left yet is not expired, so zero remaining alone does not
  // tell a caller that the item has run out.
  EXPECT_EQ(item.GetTimeRemaining(), rt::TimeSpan::Zero());
  EXPECT_EQ(item.GetTimeSinceUse(), rt::TimeSpan::Zero());
  EXPECT_FALSE(item.HasItemExpired());
  item.UseItem();
  At(0, 59);
  item.UseItem();  // a second use does not restart the clock
  EXPECT_FALSE(item.HasItemExpired());
  // 60 - 59 = 1 second. Had the second use restarted the clock, a full 60 seconds would be left.
  EXPECT_EQ(item.GetTimeRemaining(), rt::TimeSpan::FromSeconds(1));
  At(1, 0);
  // The end is inclusive: at exactly 60 seconds the item has expired, and the remaining time stops
  // at zero.
  EXPECT_TRUE(item.HasItemExpired());
  EXPECT_EQ(item.GetTimeRemaining(), rt::TimeSpan::Zero());
}

// The item stores a duration counted from its first use, not an end time. Setting the time left
// therefore has to add what has already elapsed: five minutes after use, 300 + 600 = 900 seconds.
TEST_F(TimedItemTest, SettingTheTimeRemainingCountsFromNow) {
  At(0, 0);
  Item_ZVM_Timed_Inventory item;
  item.SetTimeRemaining(rt::TimeSpan::FromMinutes(10));
  EXPECT_FLOAT_EQ(item.useDuration, 600.0f);
  item.UseItem();
  At(5, 0);
  item.SetTimeRemaining(rt::TimeSpan::FromMinutes(10));
  EXPECT_FLOAT_EQ(item.useDuration, 900.0f);
  EXPECT_EQ(item.GetTimeRemaining(), rt::TimeSpan::FromMinutes(10));
  // A negative duration counts as none when time is added, so the result is 30 and not 29. The
  // next call adds to it normally, 30 + 30 = 60.
  item.useDuration = -1.0f;
  item.AddTime(rt::TimeSpan::FromSeconds(30));
  EXPECT_FLOAT_EQ(item.useDuration, 30.0f);
  item.AddTime(rt::TimeSpan::FromSeconds(30));
  EXPECT_FLOAT_EQ(item.useDuration, 60.0f);
}

// Records saved under a prefix through the app's save file come back, under their keys.
class SavedRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    // The data folder is configured before the storage and app components are created, so that the
    // save file lands in the temporary folder.
    eng::Application::Configure(config);
    root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app = root->AddComponent<progression_test_support::TestAppManager>();
    Definitions_ZVM_Inventory_Item::SetCachedInstance(BundleDefinitions());
  }
  void TearDown() override { Definitions_ZVM_Inventory_Item::SetCachedInstance(nullptr); }
  // Runs one real save with the given step as its body. The hook is cleared afterwards because the
  // lambdas refer to locals of the test and must not be called later.
  void Save(const std::function<void(KVX::KVXIStorageWriter*)>& save) {
    app->save = save;
    app->SaveApplicationState(true, true, true);
    app->save = nullptr;
  }
  void Load(const std::function<void(KVX::KVXIStorageReader*)>& load) {
    app->load = load;
    app->LoadApplicationState();
    app->load = nullptr;
  }

  // Members are destroyed in reverse order, so the folder outlives the driver declared after it.
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::SceneObject* root = nullptr;
  progression_test_support::TestAppManager* app = nullptr;
};

TEST_F(SavedRecordsTest, ARewardAndATimedItemComeBackUnderTheirKeys) {
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 5, 4, 12, 0, 0, rt::DateTimeKind::Utc));
  // Built from 501, this record already holds 500 and the flag before it is saved, so the file
  // receives the base id.
  Data_ZVM_Reward_Item reward(kBundleTimed, 30, false);
  Item_ZVM_Timed_Inventory timed(rt::TimeSpan::FromSeconds(90));
  timed.UseItem();
  Save([&](KVX::KVXIStorageWriter* writer) {
    writer->SaveMyDataWithPrefix(&reward, rt::NStr(std::string("Reward_")));
    writer->SaveMyDataWithPrefix(&timed, rt::NStr(std::string("Timed_")));
  });
  Data_ZVM_Reward_Item loaded;
  Item_ZVM_Timed_Inventory loadedTimed;
  std::vector<bool> keys;
  Load([&](KVX::KVXIStorageReader* reader) {
    // Each expected key is the prefix joined to the record's own key, for example "Reward_" and
    // "ItemID". Checking them by name pins the saved format; a round trip alone would still pass
    // if both sides were renamed.
    for (const char* key : {"Reward_ItemID", "Reward_Count", "Reward_CountIsTimeMinutes",
                            "Timed_Duration", "Timed_TimeUsed"}) {
      keys.push_back(reader->HasKey(rt::NStr(std::string(key))));
    }
    reader->LoadMyDataWithPrefix(&loaded, rt::NStr(std::string("Reward_")));
    reader->LoadMyDataWithPrefix(&loadedTimed, rt::NStr(std::string("Timed_")));
  });
  EXPECT_EQ(keys, std::vector<bool>(5, true));
  EXPECT_EQ(loaded.ToString(), "(500, 30, True)");
  EXPECT_FLOAT_EQ(loadedTimed.useDuration, 90.0f);
  // The moment of use must come back exactly, because the time left is worked out from it.
  EXPECT_EQ(loadedTimed.timeUsedUTC, timed.timeUsedUTC);
  // The fixture's TearDown only clears the definitions, so the test that fixed the clock also
  // releases it.
  rt::DateTime::SetClock(nullptr);
}

}  // namespace inventory_items_test
