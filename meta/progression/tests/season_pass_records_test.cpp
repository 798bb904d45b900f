// The season pass records: key counts, claims and promotion, the claimed-tier text, the save
// form of a season (member order, null transaction id, invalid stored records), the tier
// table's fill from the asset, and the reward display repository.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "meta/progression/inventory/definitions_zvm_inventory_item.h"
#include "meta/progression/season_pass/data_zvm_season_pass.h"
#include "meta/progression/season_pass/repository_zvm_season_pass_reward_type_display.h"

namespace season_pass_records_test {

using namespace ZVM::Progression::SeasonPass;
using ZVM::Progression::Inventory::Base_ZVM_Inventory_Item_Info;
using ZVM::Progression::Inventory::Definitions_ZVM_Inventory_Item;

// Both dates are whole seconds in local time, so they can be compared for equality after going
// through the saved text, which the stored records below write as "2027-03-01T08:30:15".
const rt::DateTime kStart(2027, 3, 1, 8, 30, 15, rt::DateTimeKind::Local);
const rt::DateTime kEnd(2027, 3, 29, 23, 59, 59, rt::DateTimeKind::Local);

// Fields set as stored, without the id mapping of the record's constructor.
Data_ZVM_Reward_Item Reward(int32_t id, int32_t count, bool minutes) {
  Data_ZVM_Reward_Item item;
  item.itemID = id;
  item.count = count;
  item.countIsTimeMinutes = minutes;
  return item;
}

// The reward lists may be left out, which gives a tier with a cost and nothing to claim.
TierPtr Tier(int32_t cost, std::vector<Data_ZVM_Reward_Item> free = {},
             std::vector<Data_ZVM_Reward_Item> paid = {}) {
  auto tier = std::make_shared<Data_ZVM_Season_Pass_Tier>();
  tier->SetCost(cost);
  tier->_freeRewardItems = std::move(free);
  tier->_paidRewardItems = std::move(paid);
  return tier;
}

// SetKeys takes a new total and passes only the increase on to the meter; a total that is equal or
// lower changes nothing. AddKeys applies its amount as it is, a negative one included.
TEST(SeasonPassRecords, SetKeysOnlyRaisesAndAddKeysMovesBothCounts) {
  Data_ZVM_Season_Pass season(kStart, kEnd);
  season.AddKeys(4);
  // Set by hand so that the total and the meter differ, as they do once a tier has been bought.
  season.numKeysEarnedToNextTier = 1;
  season.SetKeys(4);
  season.SetKeys(2);
  EXPECT_EQ(season.numKeysEarnedTotal, 4);
  EXPECT_EQ(season.numKeysEarnedToNextTier, 1);
  // The total rises from 4 to 10, so the meter gains 6: 1 + 6 = 7.
  season.SetKeys(10);
  EXPECT_EQ(season.numKeysEarnedTotal, 10);
  EXPECT_EQ(season.numKeysEarnedToNextTier, 7);
  // Neither count is clamped at zero: 10 - 12 = -2 and 7 - 12 = -5.
  season.AddKeys(-12);
  EXPECT_EQ(season.numKeysEarnedTotal, -2);
  EXPECT_EQ(season.numKeysEarnedToNextTier, -5);
}

// The checks run in a fixed order: is the tier unlocked, is the paid track active, has the reward
// been claimed. Each failure returns false and logs its own message, whose exact text is compared
// here.
TEST(SeasonPassRecords, ClaimsFailInOrderWithTheirMessages) {
  Data_ZVM_Season_Pass season(kStart, kEnd);
  season.highestTierIndexUnlocked = 2;
  eng::LogCapture log;
  EXPECT_FALSE(season.ClaimReward(3, ZVMSeasonPassRewardType::Free));
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Error,
      "attempting to claim reward for tier that is not unlocked,highest tier unlocked = 2, "
      "requested reward tier = 3"));
  EXPECT_FALSE(season.ClaimReward(1, ZVMSeasonPassRewardType::Paid));
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error,
                   "Attempting to claim paid reward without being activated, tierIndex = 1"));
  // A refused claim must not mark the tier, or the reward would be lost once the track is
  // activated.
  EXPECT_FALSE(season.HasClaimedReward(1, ZVMSeasonPassRewardType::Paid));
  // The paid track can be unlocked without a transaction id.
  season.UnlockPaidRewards(std::nullopt);
  EXPECT_TRUE(season.ClaimReward(1, ZVMSeasonPassRewardType::Paid));
  EXPECT_TRUE(season.HasClaimedReward(1, ZVMSeasonPassRewardType::Paid));
  // The two tracks are recorded separately, so claiming one leaves the other open.
  EXPECT_FALSE(season.HasClaimedReward(1, ZVMSeasonPassRewardType::Free));
  EXPECT_FALSE(season.ClaimReward(1, ZVMSeasonPassRewardType::Paid));
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Error,
      "Attempting to claim reward that is already claimed, tierIndex = 1, rewardType = Paid"));
}

// A promotion takes the cost off the meter and raises the tier by one. A cost of 0 is refused even
// with keys to spare, and so is a table whose highest index is 0. A refusal leaves the tier and
// the meter as they were.
TEST(SeasonPassRecords, PromotionNeedsKeysACostAndATierAbove) {
  struct Case {
    const char* name;
    int32_t keys, cost, highest;
    bool promotes;
  };
  for (const Case& c : {Case{"enough keys", 5, 5, 3, true}, Case{"cost 0", 5, 0, 3, false},
                        Case{"one-tier table", 5, 5, 0, false},
                        Case{"short of keys", 4, 5, 3, false}, Case{"no keys", 0, 0, 3, false}}) {
    Data_ZVM_Season_Pass season(kStart, kEnd);
    season.numKeysEarnedToNextTier = c.keys;
    EXPECT_EQ(season.PromoteToNextTier(c.cost, c.highest), c.promotes) << c.name;
    EXPECT_EQ(season.highestTierIndexUnlocked, c.promotes ? 1 : 0) << c.name;
    EXPECT_EQ(season.numKeysEarnedToNextTier, c.promotes ? c.keys - c.cost : c.keys) << c.name;
  }
}

TEST(SeasonPassRecords, TheLastRegularTierEntersTheBankInTheSameStep) {
  Data_ZVM_Season_Pass season(kStart, kEnd);
  season.highestTierIndexUnlocked = 1;
  season.numKeysEarnedToNextTier = 30;
  season.AddToBonusBankAmount(50);  // not in the bank yet: nothing is banked
  EXPECT_EQ(season.bonusBankAmount, 0);
  // Reaching index 2, the highest, sets the bank flag in the same call and leaves 30 - 5 = 25
  // keys. The bank's own index is still 0, since this promotion bought a tier and not a bank step.
  ASSERT_TRUE(season.PromoteToNextTier(5, 2));
  EXPECT_TRUE(season.hasReachedBonusBank);
  EXPECT_EQ(season.highestTierIndexUnlocked, 2);
  EXPECT_EQ(season.highestBonusBankTierIndexUnlocked, 0);
  // In the bank the same call raises the bank's index and leaves the tier index at its maximum.
  ASSERT_TRUE(season.PromoteToNextTier(10, 2));
  EXPECT_EQ(season.highestTierIndexUnlocked, 2);
  EXPECT_EQ(season.highestBonusBankTierIndexUnlocked, 1);
  season.AddToBonusBankAmount(50);
  EXPECT_EQ(season.bonusBankAmount, 50);
}

// Each number is followed by a space, the last one too. When reading, a word that is not a number
// becomes 0 and is not skipped, so "2 x 5 " also yields tier 0. A text of blanks gives an empty
// set.
TEST(SeasonPassRecords, ClaimedTiersRoundTripThroughTheirText) {
  EXPECT_EQ(Data_ZVM_Season_Pass::SerializeTierSet({0, 3, 7}), "0 3 7 ");
  EXPECT_EQ(Data_ZVM_Season_Pass::DeserializeTierSet("0 3 7 "), (std::set<int32_t>{0, 3, 7}));
  EXPECT_EQ(Data_ZVM_Season_Pass::DeserializeTierSet("2 x 5 "), (std::set<int32_t>{2, 0, 5}));
  EXPECT_EQ(Data_ZVM_Season_Pass::SerializeTierSet({}), "");
  EXPECT_TRUE(Data_ZVM_Season_Pass::DeserializeTierSet("  ").empty());
}

// The member names are compared as an ordered list, so moving or renaming a saved member fails
// here even if the round trip still works.
TEST(SeasonPassRecords, TheSavedTextHoldsTheMembersInOrderAndReadsBack) {
  Data_ZVM_Season_Pass season(kStart, kEnd);
  season.highestTierIndexUnlocked = 3;
  season.numKeysEarnedTotal = 17;
  season.numKeysEarnedToNextTier = 2;
  season.freeRewardTiersClaimed = {0, 2};
  season.bonusBankAmount = 40;
  // Tier 1 holds a plain count and a count in minutes, so the flag is carried through the saved
  // text as well.
  season.definitionData.tierList = {Tier(0, {{1, 250, false}}),
                                    Tier(5, {}, {Reward(7, 3, false), Reward(8, 30, true)})};
  season.definitionData.bonusBankNumTiers = 2;
  season.definitionData.unlockRewardTimedProfileFrameIds =
      std::make_shared<std::vector<int32_t>>(std::vector{20001});

  KVX::KVXDictionaryStorage storage;
  season.SaveMyData(&storage);
  const std::string text = storage.GetString(rt::NStr("serializedData")).Value();
  const rt::Json parsed = rt::Json::Parse(text);
  std::vector<std::string> names;
  for (const auto& member : parsed.AsObject()) names.push_back(member.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "paidRewardsUnlocked", "activationTransactionID", "startDate", "endDate",
                       "highestTierIndexUnlocked", "numKeysEarnedTotal", "numKeysEarnedToNextTier",
                       "freeRewardTiersClaimed", "paidRewardTiersClaimed", "hasReachedBonusBank",
                       "highestBonusBankTierIndexUnlocked", "bonusBankAmount", "definitionData"}));
  // Without a transaction id the member is still written, with a null value, and reads back as no
  // value.
  EXPECT_TRUE(parsed.AsObject().Find("activationTransactionID")->IsNull());
  EXPECT_EQ(parsed.AsObject().Find("freeRewardTiersClaimed")->AsString(), "0 2 ");

  Data_ZVM_Season_Pass loaded;
  loaded.LoadMyData(&storage);
  ASSERT_TRUE(loaded.IsValid());
  EXPECT_EQ(loaded.startDate, kStart);
  EXPECT_EQ(loaded.endDate, kEnd);
  EXPECT_FALSE(loaded.activationTransactionID.has_value());
  EXPECT_EQ(loaded.highestTierIndexUnlocked, 3);
  EXPECT_EQ(loaded.numKeysEarnedTotal, 17);
  EXPECT_EQ(loaded.freeRewardTiersClaimed, (std::set<int32_t>{0, 2}));
  EXPECT_EQ(loaded.bonusBankAmount, 40);
  ASSERT_EQ(loaded.definitionData.tierList.size(), 2u);
  EXPECT_EQ(loaded.definitionData.tierList[1]->cost(), 5);
  ASSERT_EQ(loaded.definitionData.tierList[1]->paidRewardItems().size(), 2u);
  EXPECT_TRUE(loaded.definitionData.tierList[1]->paidRewardItems()[1].countIsTimeMinutes);
  EXPECT_EQ(loaded.definitionData.bonusBankNumTiers, 2);
  EXPECT_EQ(loaded.definitionData.frameIds(), (std::vector<int32_t>{20001}));

  // A transaction id is kept as text.
  season.UnlockPaidRewards(std::string("GPA.1234"));
  // Saved into the same storage under the same key, so the new text replaces the first one before
  // it is read again.
  season.SaveMyData(&storage);
  Data_ZVM_Season_Pass paid;
  paid.LoadMyData(&storage);
  EXPECT_TRUE(paid.paidRewardsUnlocked);
  EXPECT_EQ(paid.activationTransactionID, std::optional<std::string>("GPA.1234"));
}

// The stored members are read with the typed dictionary reads, each with the field's value as
// the default: a whole number stored as text or as a floating number is read, one beyond 32
// bits, a null and a value of the wrong kind keep the field, and a boolean stored as text or
// as a number is read.
TEST(SeasonPassRecords, EachStoredFormReadsAsTheTypedDictionaryReadsReadIt) {
  struct Case {
    const char* stored;  // the members beside a valid start date
    int32_t keys;
    bool paid;
  };
  // 4.5 reads as 4 and 5.5 as 6, so a half goes to the even number. 4294967338 is 2 to the power
  // of 32 plus 42: cutting it to 32 bits would give 42, but the default 9 is kept. Text is
  // accepted with blanks around it, yet "4.5" as text is not a whole number. For the boolean,
  // "TRUE" is read regardless of case and "yes" is not recognised.
  for (const Case& c :
       {Case{R"("numKeysEarnedTotal":17,"paidRewardsUnlocked":true)", 17, true},
        Case{R"("numKeysEarnedTotal":" 42 ","paidRewardsUnlocked":"TRUE")", 42, true},
        Case{R"("numKeysEarnedTotal":4.5,"paidRewardsUnlocked":1)", 4, true},
        Case{R"("numKeysEarnedTotal":5.5,"paidRewardsUnlocked":0)", 6, false},
        Case{R"("numKeysEarnedTotal":4294967338,"paidRewardsUnlocked":"yes")", 9, false},
        Case{R"("numKeysEarnedTotal":"4.5","paidRewardsUnlocked":null)", 9, false},
        Case{R"("numKeysEarnedTotal":null,"paidRewardsUnlocked":[true])", 9, false},
        Case{R"("numKeysEarnedTotal":[1])", 9, false}}) {
    SCOPED_TRACE(c.stored);
    KVX::KVXDictionaryStorage storage;
    // The start date is there so that the record holds more than the members under test; it is
    // checked to show that a bad member does not stop the others from being read.
    storage.SetString(
        rt::NStr("serializedData"),
        rt::NStr(std::string(R"({"startDate":"2027-03-01T08:30:15",)") + c.stored + "}"));
    Data_ZVM_Season_Pass loaded;
    loaded.numKeysEarnedTotal = 9;  // the default each read falls back to
    loaded.LoadMyData(&storage);
    EXPECT_EQ(loaded.startDate, kStart);
    EXPECT_EQ(loaded.numKeysEarnedTotal, c.keys);
    EXPECT_EQ(loaded.paidRewardsUnlocked, c.paid);
  }
}

// Only text that cannot be parsed is logged as an error. An absent key, an empty text and a parsed
// value that is not an object give an invalid season without that message.
TEST(SeasonPassRecords, MissingEmptyOrBrokenStoredTextReadsInvalid) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: the key is absent
    bool logged;
  };
  for (const Case& c :
       {Case{"absent", nullptr, false}, Case{"empty", "", false},
        Case{"not an object", "[1,2]", false}, Case{"broken", "{\"startDate\":", true}}) {
    KVX::KVXDictionaryStorage storage;
    if (c.stored != nullptr)
      storage.SetString(rt::NStr("serializedData"), rt::NStr(std::string(c.stored)));
    // A new capture for each case, so that an error from one is not found in the next.
    eng::LogCapture log;
    Data_ZVM_Season_Pass loaded;
    loaded.LoadMyData(&storage);
    EXPECT_FALSE(loaded.IsValid()) << c.name;
    EXPECT_EQ(log.Contains(eng::LogLevel::Error, "Exception while attempting to deserialize json"),
              c.logged)
        << c.name;
  }
}

// The tier table is stored as a text inside the season's text and decoded separately, so a failure
// there does not cost the player the rest of the record.
TEST(SeasonPassRecords, ABrokenTableKeepsTheProgressAndEmptiesTheTiers) {
  Data_ZVM_Season_Pass season(kStart, kEnd);
  season.highestTierIndexUnlocked = 4;
  rt::Json json = rt::Json::Parse(season.ToJson());
  // The inner text is well-formed JSON, but the tier list is a number, so decoding fails on the
  // kind of value and not on the syntax.
  json.AsObject().Set("definitionData", rt::Json("{\"tierList\":5}"));
  KVX::KVXDictionaryStorage storage;
  storage.SetString(rt::NStr("serializedData"), rt::NStr(json.ToString()));
  eng::LogCapture log;
  Data_ZVM_Season_Pass loaded;
  loaded.LoadMyData(&storage);
  EXPECT_TRUE(loaded.IsValid());
  EXPECT_EQ(loaded.highestTierIndexUnlocked, 4);
  EXPECT_TRUE(loaded.definitionData.tierList.empty());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Exception while trying to decode data string {\"tierList\":5}"));
}

TEST(SeasonPassRecords, TheLogTextNamesTheTableOnlyByPresence) {
  Data_ZVM_Season_Pass season(kStart, kEnd);
  const std::string text = season.ToString();
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(text.rfind("[Data_ZVM_Season_Pass]\n", 0), 0u);
  EXPECT_NE(text.find("\"definitionData\":\"not null\""), std::string::npos);
  EXPECT_NE(text.find(",\n"), std::string::npos);
}

// Tier 0 is claimed, tier 1 has no rewards and tier 2 has only a paid one. Before activation the
// search therefore ends at tier 3, which is the highest unlocked tier itself. After activation the
// paid reward of tier 2 counts and is found first.
TEST(SeasonPassRecords, TheLowestUnclaimedTierLooksBelowTheHighestUnlocked) {
  Data_ZVM_Season_Pass season(kStart, kEnd);
  season.definitionData.tierList = {Tier(0, {{1, 5, false}}), Tier(1), Tier(1, {}, {{2, 1, false}}),
                                    Tier(1, {{1, 1, false}})};
  season.highestTierIndexUnlocked = 3;
  season.freeRewardTiersClaimed = {0};
  EXPECT_EQ(season.GetLowestUnclaimedTierIndex(), 3);  // tier 2's paid reward waits for activation
  season.UnlockPaidRewards(std::nullopt);
  EXPECT_EQ(season.GetLowestUnclaimedTierIndex(), 2);
}

// The second argument is the last index to copy, not a count: 3 asks for indices 0 to 3. The asset
// has three tiers, so the fourth entry is null and an error is logged. The tier that was in the
// table before is replaced.
TEST(SeasonPassRecords, TheTableIsFilledWithTheAssetsOwnTierRecords) {
  Definition_ZVM_Season_Pass asset;
  asset._allTiersData.tierList = {Tier(0), Tier(5), Tier(5)};
  asset._allTiersData.bonusBankKeysPerTier = 10;
  asset._allTiersData.bonusBankNumTiers = 2;
  asset._allTiersData.bonusBankRewardAmountPerTier = 100;
  Data_ZVM_Season_Pass_Definition table;
  table.tierList = {Tier(99)};
  eng::LogCapture log;
  asset.PopulateDefinitionData(table, 3);
  ASSERT_EQ(table.tierList.size(), 4u);
  // The pointers are equal, so the table shares the asset's tier records; a change to a tier
  // through one is seen through the other.
  EXPECT_EQ(table.tierList[1], asset._allTiersData.tierList[1]);
  EXPECT_EQ(table.tierList[3], nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Attempting to get tier data with invalid index: 3"));
  EXPECT_EQ(table.bonusBankRewardAmountPerTier, 100);
  EXPECT_EQ(table.unlockRewardTimedProfileFrameIds,
            asset._allTiersData.unlockRewardTimedProfileFrameIds);
  // A negative index gives null as well.
  EXPECT_EQ(asset.GetTierData(-1), nullptr);
}

class Item : public Base_ZVM_Inventory_Item_Info {
 public:
  int32_t GetItemCategoryID() const override { return 1; }
};

class RewardDisplayTest : public ::testing::Test {
 protected:
  // Item 7 has a separate id, 107, for its timed form, while item 1 has -1 and no mapping for one.
  // The definitions have to be cached before a test builds its reward lists, because the record's
  // constructor maps ids.
  void SetUp() override {
    definitions = std::make_shared<Definitions_ZVM_Inventory_Item>();
    for (int32_t id : {1, 7}) {
      auto item = std::make_shared<Item>();
      item->itemID = id;
      item->remoteConfigTimedItemID = id == 7 ? 107 : -1;
      definitions->AddItemInfo(item);
    }
    Definitions_ZVM_Inventory_Item::SetCachedInstance(definitions);
    repository.mappings = {
        {1, "Rewards/Coins"}, {7, "Rewards/Booster"}, {107, "Rewards/BoosterTimed"}};
  }
  // The cached definitions are shared by the whole process, so they are cleared for the tests that
  // follow.
  void TearDown() override { Definitions_ZVM_Inventory_Item::SetCachedInstance(nullptr); }

  std::shared_ptr<Definitions_ZVM_Inventory_Item> definitions;
  Repository_ZVM_Season_Pass_Reward_Type_Display repository;
};

// An empty list and a null list both give null. A single item uses its own mapping, and the same
// item counted in minutes uses that of 107. Several items show the chest with the given index, or
// chest 0 if the index is out of range: with two chests, 9 gives the default one.
TEST_F(RewardDisplayTest, OneItemShowsItsTemplateAndSeveralAChest) {
  const std::vector<Data_ZVM_Reward_Item> one{{7, 3, false}};
  const std::vector<Data_ZVM_Reward_Item> timed{{7, 30, true}};
  const std::vector<Data_ZVM_Reward_Item> two{{1, 3, false}, {7, 1, false}};
  const std::vector<Data_ZVM_Reward_Item> none;
  EXPECT_EQ(repository.GetRewardTypeView(&none, 0), nullptr);
  EXPECT_EQ(repository.GetRewardTypeView(nullptr, 0), nullptr);
  EXPECT_EQ(*repository.GetRewardTypeView(&one, 0), "Rewards/Booster");
  EXPECT_EQ(*repository.GetRewardTypeView(&timed, 0), "Rewards/BoosterTimed");
  repository.chestDisplayTemplates = {"Chests/Default", "Chests/Gold"};
  EXPECT_EQ(*repository.GetRewardTypeView(&two, 1), "Chests/Gold");
  EXPECT_EQ(*repository.GetRewardTypeView(&two, 9), "Chests/Default");
}

// With no chests to fall back on, an unmapped id returns null and logs nothing. With chests it
// returns the first one and logs an error that names the id.
TEST_F(RewardDisplayTest, AnUnmappedItemFallsBackToChestZeroOnlyWhenThereAreChests) {
  eng::LogCapture log;
  EXPECT_EQ(repository.GetDisplayTemplate(42), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  repository.chestDisplayTemplates = {"Chests/Default"};
  EXPECT_EQ(*repository.GetDisplayTemplate(42), "Chests/Default");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "42"));
}

// A list of several items has no count text. The two escaped bytes are the multiplication sign in
// UTF-8, which stands in bold before the count for items other than coins.
TEST_F(RewardDisplayTest, TheCountTextHasThePrefixForAllButCoins) {
  const std::vector<Data_ZVM_Reward_Item> coins{{1, 250, false}};
  const std::vector<Data_ZVM_Reward_Item> boosters{{7, 3, false}};
  const std::vector<Data_ZVM_Reward_Item> two{{1, 3, false}, {7, 1, false}};
  EXPECT_EQ(repository.GetRewardString(&coins), std::optional<std::string>("250"));
  EXPECT_EQ(repository.GetRewardString(&boosters), std::optional<std::string>("<b>\xC3\x97</b>3"));
  EXPECT_EQ(repository.GetRewardString(&two), std::nullopt);
}

}  // namespace season_pass_records_test
