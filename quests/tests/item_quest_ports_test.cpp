// The item questions answered from the client info manager's quest containers once start-up
// filled the item quest port: an achievement item's unlock title names its sub-goal's goal,
// and a seasonal item counts down to the end of its quest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/items/item_helper.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "quests/quest/item_quest_ports.h"
#include "quests_fixture.h"

namespace {

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::Item::ItemHelper;

// The frozen moment that quest ends are counted from, so an expected remaining time is exactly the
// number of seconds added to it.
const rt::DateTime kNow(2026, 5, 1, 9, 0, 0, rt::DateTimeKind::Utc);

// Time never moves here, so remaining times do not depend on how long a test runs. The PST reading
// is a plain shift of seven hours, 02:00 on the same day.
class FixedClock final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-7); }
};

// Gives every key back as its text, so the tests read the keys the helper asks for.
class KeyStrings final : public Corvel::Util::ILocalizedStrings {
 public:
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get(""); }
};

// An avatar item whose get_loc says how it is obtained, as a kind and a value split by a colon,
// such as "ACHIEVE:12". Despite the helper's name, the item counts as locked until the user owns
// it.
S::Base_Metadata_Item Unlocked(int32_t id, const char* getLoc) {
  S::Base_Metadata_Item item = quests_fixture::Item(id, S::INVENTORY::AVATAR);
  item.get_loc = getLoc;
  return item;
}

// A sub-goal of quest 1, the index SetUp gives its achievement quest, that grants one item. The
// item id travels as the decimal value of an ITEM reward.
S::QuestSubs Sub(int32_t subIndex, S::QUEST_GOAL_TYPE goal, int32_t rewardItem) {
  S::QuestSubs sub;
  sub.questIndex = 1;
  sub.subIndex = subIndex;
  sub.goalType = goal;
  sub.targetValue = 3;
  sub.subRewards = rt::NList<S::ItemTypeValue>::Empty();
  sub.subRewards.Add(S::ItemTypeValue{S::REWARD_TYPE::ITEM, rt::Decimal(rewardItem)});
  return sub;
}

// Fills the client info manager with one achievement quest and one season, which the tests then
// reach only through ItemHelper.
class ItemQuestPortsTest : public quests_fixture::QuestsTest {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedClock>());
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    // The manager is a singleton, so whatever an earlier test applied has to go before this one
    // fills it.
    Manager_Client_Info::Instance().Reset();
    // 501 points at a sub-goal that exists, 502 at the season by title, and 503 at sub-goal 99,
    // which no quest here has.
    SetCatalogue({Unlocked(501, "ACHIEVE:12"), Unlocked(502, "SEASONAL:Winter Cup"),
                  Unlocked(503, "ACHIEVE:99")});
    Corvel::Quest::RegisterItemQuestPorts();

    auto achievements = rt::New<S::LobbyQuest>();
    achievements->listMission_Quest = rt::NList<S::Mission_Quest>::Empty();
    S::Mission_Quest quest;
    quest.questIndex = 1;
    quest.questType = S::QUEST_TYPE::ACHIEVE;
    quest.targetValue = 3;
    quest.initTime = kNow.AddDays(30);
    quest.lstSubs = rt::NList<S::QuestSubs>::Empty();
    // Sub-goal 12 agrees with item 501 from both sides: its index is the one in the item's
    // get_loc, and its reward is the item itself.
    quest.lstSubs.Add(Sub(12, S::QUEST_GOAL_TYPE::WIN_CASH, 501));
    achievements->listMission_Quest.Add(quest);
    Manager_Client_Info::Instance().ApplyAchieve(achievements);

    auto seasonal = rt::New<S::LobbyQuest>();
    seasonal->listSeasonal_Quest = rt::NList<S::Seasonal_Quest>::Empty();
    S::Seasonal_Quest season;
    season.questIndex = 4;
    // Small letters on purpose, against "Winter Cup" in item 502's get_loc; the test relies on the
    // difference.
    season.title = "winter cup";
    season.questEndTime = kNow.AddSeconds(60);
    seasonal->listSeasonal_Quest.Add(season);
    Manager_Client_Info::Instance().Apply(seasonal);
  }
  void TearDown() override {
    // The port is static and would otherwise go on answering from the manager in tests that never
    // registered it.
    Corvel::Item::ItemPorts::SetQuests(nullptr);
    Manager_Client_Info::Instance().Reset();
  }
};

TEST_F(ItemQuestPortsTest, LockedItemsReadTheirQuestsThroughTheManagersContainers) {
  struct Case {
    const char* name;
    int32_t item;
    std::string title;
    int32_t remain;
  };
  // Titles are the lookup keys, since KeyStrings returns each key unchanged. WIN_CASH ends up as
  // "win_cash" in the first, while the seasonal key carries the item id and not the quest's title.
  // Only the seasonal item has time left.
  const std::vector<Case> cases = {
      {"achievement item: its sub-goal's goal type in small letters", 501,
       "item_loc_achieve_win_cash", 0},
      {"seasonal item: the title is matched ignoring case", 502, "item_loc_seasonal_502", 60},
      {"achievement item whose sub-goal nobody grants", 503, "item_loc_unknown", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ItemHelper::GetUnlockConditionTitle(c.item), c.title);
    EXPECT_EQ(ItemHelper::GetUnlockRemainTime(ItemHelper::GetItemData(c.item)), c.remain);
  }
}

// Locked seasonal items go before the other locked items, the one whose quest ends first
// leading; owned items come before them all.
TEST_F(ItemQuestPortsTest, TheInventoryOrderReadsTheSeasonalQuestsEndsFromTheManager) {
  // The short quest belongs to the higher id, 603, so an order by id alone would put 602 first and
  // fail.
  SetCatalogue({Unlocked(601, "ACHIEVE:99"), Unlocked(602, "SEASONAL:Long Quest"),
                Unlocked(603, "SEASONAL:Short Quest"), Unlocked(604, ""), Unlocked(605, "")});
  auto seasonal = rt::New<S::LobbyQuest>();
  seasonal->listSeasonal_Quest = rt::NList<S::Seasonal_Quest>::Empty();
  // The long quest is also added first, so the order in which the quests arrive cannot give the
  // expected result either.
  for (const auto& [index, title, seconds] :
       {std::tuple{7, "long quest", 3600}, std::tuple{8, "short quest", 60}}) {
    S::Seasonal_Quest season;
    season.questIndex = index;
    season.title = title;
    season.questEndTime = kNow.AddSeconds(seconds);
    seasonal->listSeasonal_Quest.Add(season);
  }
  Manager_Client_Info::Instance().Apply(seasonal);
  auto owned = rt::New<S::Response_User_Item>();
  owned->userItems = rt::NList<S::UserItem>::Empty();
  S::UserItem item;
  item.itemId = 605;
  item.itemCount = 1;
  owned->userItems.Add(item);
  Manager_Client_Info::Instance().Apply(owned);

  std::vector<int32_t> order;
  for (const auto& entry : ItemHelper::GetInventoryItems(S::INVENTORY::AVATAR))
    order.push_back(entry->Id());
  // 605 leads because it is owned. 603 ends in 60 seconds and 602 in 3600, so they follow in that
  // order. 601, tied to an achievement, and 604, with no condition, come last.
  EXPECT_EQ(order, (std::vector<int32_t>{605, 603, 602, 601, 604}));
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(ItemHelper::GetItemData(603)), 60);
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(ItemHelper::GetItemData(602)), 3600);
}

// The port was registered in SetUp, before this second reset. The empty answers show that it looks
// the containers up when asked; one that held on to the old containers would still find the quests
// for 501 and 502.
TEST_F(ItemQuestPortsTest, AfterAResetTheQuestionsReadTheNewEmptyContainers) {
  Manager_Client_Info::Instance().Reset();
  EXPECT_EQ(ItemHelper::GetUnlockConditionTitle(501), "item_loc_unknown");
  EXPECT_EQ(ItemHelper::GetUnlockRemainTime(ItemHelper::GetItemData(502)), 0);
}

}  // namespace
