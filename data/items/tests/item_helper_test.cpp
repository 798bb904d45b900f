// The item questions of the item screens: catalogue and ownership lookups, locks, the
// inventory order, the unlock texts and the clearing of new-item badges.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/items/item_helper.h"
#include "engine/runtime/static_reset.h"
#include "item_fixture.h"

namespace Corvel::Item {
namespace {

using namespace testing_items;

class ItemHelperTest : public ItemTest {
 protected:
  // Gives the user one of each id. The records reach the item container straight away, without any
  // server reply.
  static void Own(std::vector<int32_t> ids) {
    std::vector<Shared::UserItem> owned;
    for (int32_t id : ids) owned.emplace_back("U", id, 1);
    const rt::NList<Shared::UserItem> list(owned);
    Data::Manager_Client_Info::Instance().Container_Item_Info()->Apply(&list);
  }
};

std::vector<int32_t> IdsOf(const std::vector<ItemHelper::ItemDataRef>& items) {
  std::vector<int32_t> ids;
  for (const auto& item : items) ids.push_back(item->Id());
  return ids;
}

// Unknown ids and the MAX slot are ordinary questions here: they answer null, an empty list or MAX
// and do not fail.
TEST_F(ItemHelperTest, CatalogueLookups) {
  ASSERT_NE(ItemHelper::GetItemData(kVipGold), nullptr);
  EXPECT_EQ(ItemHelper::GetItemData(9999), nullptr);
  EXPECT_EQ(ItemHelper::GetDefaultItem(INVENTORY::BORDER)->Id(), kBorder);
  EXPECT_EQ(ItemHelper::GetDefaultItem(INVENTORY::MAX), nullptr);
  std::vector<int32_t> borders = IdsOf(ItemHelper::GetAllItems(INVENTORY::BORDER));
  // Sorted first, since the test makes no claim about the order in which GetAllItems lists a slot.
  std::sort(borders.begin(), borders.end());
  EXPECT_EQ(borders, (std::vector<int32_t>{kBorder, kPlainBorder}));
  EXPECT_EQ(IdsOf(ItemHelper::GetDefaultItems(INVENTORY::BORDER)), (std::vector<int32_t>{kBorder}));
  EXPECT_TRUE(ItemHelper::GetAllItems(INVENTORY::MAX).empty());
  EXPECT_TRUE(ItemHelper::GetInventoryItems(INVENTORY::MAX).empty());
  struct Case {
    int32_t id;
    INVENTORY slot;
  };
  for (const Case& c : std::vector<Case>{{kAvatar, INVENTORY::AVATAR},
                                         {kPlainBorder, INVENTORY::BORDER},
                                         {kCeremonySpecial, INVENTORY::CEREMONY_SPECIAL},
                                         {9999, INVENTORY::MAX},
                                         {0, INVENTORY::MAX}}) {
    EXPECT_EQ(ItemHelper::GetInventory(c.id), c.slot) << c.id;
  }
}

TEST(ItemHelperWithoutManagersTest, LookupsAnswerNoneOrEmpty) {
  // This test has no fixture, and an earlier one may have left managers and services behind that
  // would still answer.
  rt::StaticReset::ResetAll();
  EXPECT_EQ(ItemHelper::GetItemData(kAvatar), nullptr);
  EXPECT_EQ(ItemHelper::GetDefaultItem(INVENTORY::AVATAR), nullptr);
  EXPECT_EQ(ItemHelper::GetDefaultRandomAvatar(), 0);
  EXPECT_EQ(ItemHelper::GetUserItemInfo(kAvatar), nullptr);
  EXPECT_FALSE(ItemHelper::IsEquippedItem(kAvatar));
  EXPECT_FALSE(ItemHelper::IsLocked(kVipGold));  // no record
  EXPECT_EQ(ItemHelper::GetUnlockConditionTitle(kAvatar), "");
  const ProfileData profile = ItemHelper::GetProfile_UserData();
  // With nobody signed in there is still a map, and it stays empty because default filling finds
  // no catalogue items. Callers may therefore read it without a null check.
  ASSERT_NE(profile.ItemContainer, nullptr);
  EXPECT_TRUE(profile.ItemContainer->empty());
  EXPECT_EQ(profile.CustomTexture(), nullptr);
  EXPECT_EQ(profile.ImageUrl(), "");
  ItemHelper::VisitInventory(INVENTORY::AVATAR);  // no badge service: nothing to clear
}

// An item is locked when it is known, not a default and not owned. The plain border has no
// condition and is locked all the same, while 9999 has no record and so counts as unlocked.
TEST_F(ItemHelperTest, DefaultAndOwnedItemsAreUnlocked) {
  Own({kVipGold});
  struct Case {
    int32_t id;
    bool locked;
  };
  for (const Case& c : std::vector<Case>{{kAvatar, false},
                                         {kVipGold, false},
                                         {kVipMax, true},
                                         {kPlainBorder, true},
                                         {9999, false}}) {
    EXPECT_EQ(ItemHelper::IsLocked(c.id), c.locked) << c.id;
  }
  EXPECT_TRUE(ItemHelper::ExistItem(kVipGold));
  EXPECT_FALSE(ItemHelper::HasItem(kAvatar));  // a default item is not owned
  EXPECT_EQ(ItemHelper::GetUserItemInfo(kVipGold)->Count(), 1);
  // A locked item without a seasonal quest has no unlock time.
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(ItemHelper::GetItemData(kSeasonal)), 0);
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(nullptr), 0);
}

// The user comes with an avatar alone. The border counts as equipped because the profile fills
// empty slots with defaults, while the default avatar does not, since the slot already holds a
// known item.
TEST_F(ItemHelperTest, TheSignedInUsersProfileAnswersWhatIsWorn) {
  Shared::UserInfo user;
  user.accountUlid = "01A";
  user.photoIndex = kVipGold;
  Data::Manager_Client_Info::Instance().Apply(user);
  EXPECT_TRUE(ItemHelper::IsEquippedItem(kVipGold));
  EXPECT_TRUE(ItemHelper::IsEquippedItem(kBorder));  // filled in
  EXPECT_FALSE(ItemHelper::IsEquippedItem(kAvatar));
  EXPECT_EQ(ItemHelper::GetProfile_UserData().GetAvatar(), kVipGold);
}

// Owning three avatars puts them and the default one in the unlocked group. Item 1002 was
// collected on 3 January and 1003 on 1 January, so they lead; 1001 and 1008 have no collect time
// and follow by their orders 5 and 7.
TEST_F(ItemHelperTest, TheInventoryOrderPutsRecentCollectionsFirstAndLockedItemsLast) {
  const rt::DateTime older(2026, 1, 1, 0, 0, 0);
  Own({kVipGold, kVipMax, kVipByNumber});
  badges_->collected[kVipGold] = older.AddDays(2);
  badges_->collected[kVipMax] = older;
  struct Case {
    const char* name;
    bool quests;
    std::vector<int32_t> order;
  };
  const std::vector<Case> cases = {
      // Unlocked: recently collected, older collected, then by order. Locked: the seasonal
      // items ending soonest first, then by order and id (kSeasonal and kVipUnknownTier share
      // order 3).
      {"with the seasonal quests",
       true,
       {kVipGold, kVipMax, kAvatar, kVipByNumber, kSummer, kSeasonal, kVipNoValue, kAchieve,
        kVipUnknownTier, kAchieveNotNumber}},
      {"without them every locked item goes by order",
       false,
       {kVipGold, kVipMax, kAvatar, kVipByNumber, kVipNoValue, kAchieve, kSeasonal, kVipUnknownTier,
        kAchieveNotNumber, kSummer}},
  };
  // The same items are sorted with and without quest data. Item 1010 has display order 6, the
  // highest among the locked ones, so it comes last without quests, but with 60 seconds left it
  // moves ahead of 1005, which has 3600.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto quests = std::make_shared<ScriptedQuests>();
    quests->seasonalEnds["Spring Quest"] = clock_->now.AddSeconds(3600);
    quests->seasonalEnds["Summer Quest"] = clock_->now.AddSeconds(60);
    ItemPorts::SetQuests(c.quests ? quests : nullptr);
    EXPECT_EQ(IdsOf(ItemHelper::GetInventoryItems(INVENTORY::AVATAR)), c.order);
  }
  const auto a = ItemHelper::GetItemData(kAvatar);
  const auto b = ItemHelper::GetItemData(kVipGold);
  // A missing item compares as equal, so the comparison can be called with null.
  EXPECT_EQ(ItemHelper::SortInventoryComparison(a, nullptr), 0);
  EXPECT_EQ(ItemHelper::SortInventoryComparison(a, a), 0);
  // A positive result puts the first argument later: the default avatar has no collect time and
  // goes behind the collected one. The reversed call must have the opposite sign, or sorting would
  // be inconsistent.
  EXPECT_GT(ItemHelper::SortInventoryComparison(a, b), 0);
  EXPECT_LT(ItemHelper::SortInventoryComparison(b, a), 0);
  EXPECT_EQ(ItemHelper::GetCollectTime(b), older.AddDays(2));
}

TEST_F(ItemHelperTest, ASeasonalUnlockCountsDownOnTheServerClockWhileLocked) {
  auto quests = std::make_shared<ScriptedQuests>();
  // The fraction shows the rounding: 59.2 seconds count as 60, so the countdown does not end
  // before the quest does.
  quests->seasonalEnds["Spring Quest"] = clock_->now.AddSeconds(59.2);
  ItemPorts::SetQuests(quests);
  const auto spring = ItemHelper::GetItemData(kSeasonal);
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(spring), 60);                           // rounded up
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(ItemHelper::GetItemData(kSummer)), 0);  // no such quest
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(ItemHelper::GetItemData(kVipGold)), 0);  // not seasonal
  // The quest is still running, yet owning the item ends its lock and with it the countdown.
  Own({kSeasonal});
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(spring), 0);  // owned: not locked
}

TEST_F(ItemHelperTest, UnlockTextsFollowTheFirstCondition) {
  struct Case {
    const char* name;
    int32_t id;
    std::string title;
    std::string description;
  };
  // A bad value affects the two texts differently. For a VIP condition the title survives and just
  // the description becomes Unknown, as with tier 42; for an achievement without a usable goal
  // both do. Tier 3 and GOLD read alike, and an item missing from the catalogue gives empty texts,
  // not Unknown.
  const std::vector<Case> cases = {
      {"default avatar", kAvatar, "Free", "Everybody has this avatar"},
      {"default border", kBorder, "Free", "Everybody has this border"},
      {"VIP GOLD", kVipGold, "VIP", "Reach Gold"},
      {"VIP by number", kVipByNumber, "VIP", "Reach Gold"},
      {"VIP MAX reads as normal", kVipMax, "VIP", "Reach Normal"},
      {"VIP without a value", kVipNoValue, "VIP", "Unknown"},
      {"VIP of an unknown tier", kVipUnknownTier, "VIP", "Unknown"},
      {"seasonal", kSeasonal, "Spring", "Finish the spring quest"},
      {"achievement without its sub-goal", kAchieve, "Unknown", "Unknown"},
      {"achievement whose value is no number", kAchieveNotNumber, "Unknown", "Unknown"},
      {"a plain item has the default condition", kPlainBorder, "Free", "Everybody has this border"},
      {"unknown item", 9999, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ItemHelper::GetUnlockConditionTitle(c.id), c.title);
    EXPECT_EQ(ItemHelper::GetUnlockConditionDescription(c.id), c.description);
  }
  EXPECT_EQ(ItemHelper::GetItemInventoryTypeText(INVENTORY::AVATAR), "avatar");
  EXPECT_EQ(ItemHelper::GetItemInventoryTypeText(INVENTORY::CEREMONY_SPECIAL),
            "@item_type_ceremony_special");

  // Without a string service the texts are empty; the "@" form seen above comes from the test's
  // own table.
  Util::FoundationPorts::SetLocalizedStrings(nullptr);
  EXPECT_EQ(ItemHelper::GetUnlockConditionTitle(kAvatar), "");
  EXPECT_EQ(ItemHelper::GetUnlockConditionDescription(kAvatar), "");
}

TEST_F(ItemHelperTest, AnAchievementUnlockIsTitledByItsGoalTypeAndDescribedByItsSubGoal) {
  auto quests = std::make_shared<ScriptedQuests>();
  // Index 3 is the value in the item's condition ACHIEVE:3. The goal type is lowered and joined to
  // item_loc_achieve_ to find the title, while the sub-goal's text is used as the description
  // directly.
  quests->goals[3] = {"WIN_COUNT", "Win 10 games"};
  ItemPorts::SetQuests(quests);
  strings_->texts["item_loc_achieve_win_count"] = "Winner";
  EXPECT_EQ(ItemHelper::GetUnlockConditionTitle(kAchieve), "Winner");
  EXPECT_EQ(ItemHelper::GetUnlockConditionDescription(kAchieve), "Win 10 games");
  // A value that is no integer never reaches the quests.
  EXPECT_EQ(ItemHelper::GetUnlockConditionTitle(kAchieveNotNumber), "Unknown");
  // Title and description ask once each, which gives the two entries; the condition ACHIEVE:x
  // added none.
  EXPECT_EQ(quests->askedGoals, (std::vector<int32_t>{3, 3}));
}

// With one default avatar the draw has a single possible result, so the first check is exact.
TEST_F(ItemHelperTest, ARandomDefaultAvatarIsOneOfTheDefaults) {
  EXPECT_EQ(ItemHelper::GetDefaultRandomAvatar(), kAvatar);
  auto rows = CatalogueRows();
  rows.push_back(Row(1100, INVENTORY::AVATAR, true, 1));
  // Saved under a higher version than the fixture's 1, and the new rows take the place of the old
  // catalogue.
  Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
      2, rt::NList<Shared::Base_Metadata_Item>(rows));
  std::set<int32_t> seen;
  // With two equally likely avatars, 200 draws make missing one of them practically impossible,
  // while any avatar that is not a default would show up as an extra id in the set.
  for (int i = 0; i < 200; ++i) seen.insert(ItemHelper::GetDefaultRandomAvatar());
  EXPECT_EQ(seen, (std::set<int32_t>{kAvatar, 1100}));
  // Without default avatars there is none.
  Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
      3, rt::NList<Shared::Base_Metadata_Item>({Row(kBorder, INVENTORY::BORDER, true, 1)}));
  // 0 means no avatar, the same value an empty slot answers.
  EXPECT_EQ(ItemHelper::GetDefaultRandomAvatar(), 0);
}

// The border has no lit badge, so its visit clears nothing. The first avatar visit finds a count
// of 2 and clears it, and the second finds 0, which leaves one entry in the list.
TEST_F(ItemHelperTest, VisitingAnInventoryClearsItsLitBadgesOnly) {
  badges_->lit[INVENTORY::AVATAR] = 2;
  ItemHelper::VisitInventory(INVENTORY::BORDER);
  ItemHelper::VisitInventory(INVENTORY::AVATAR);
  ItemHelper::VisitInventory(INVENTORY::AVATAR);
  EXPECT_EQ(badges_->cleared, (std::vector<INVENTORY>{INVENTORY::AVATAR}));
  EXPECT_EQ(badges_->lit[INVENTORY::AVATAR], 0);
}

}  // namespace
}  // namespace Corvel::Item
