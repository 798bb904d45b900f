// Which newly unlocked quest categories the player has seen, as stored on the device per
// account, read back after a new session and for another account.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/quest_containers.h"
#include "engine/platform/stored_settings.h"
#include "foundation/util/foundation_ports.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/tests/quests_fixture.h"

namespace quest_mission_test {

using Corvel::Data::Mission_QuestTabType;
using Corvel::Outgame::Manager_Lobby_Quest_Mission;
using Corvel::Outgame::QuestCategoryState;
using Corvel::Shared::QUEST_TYPE;

// The type is daily unless the caller names another; fields not set here keep their defaults.
Corvel::Shared::Mission_Quest Quest(int32_t index, int32_t unlockLevel, int32_t order,
                                    QUEST_TYPE type = QUEST_TYPE::DAILY) {
  Corvel::Shared::Mission_Quest quest;
  quest.questIndex = index;
  quest.unlockLevel = unlockLevel;
  quest.order = order;
  quest.questType = type;
  return quest;
}

// The id is a public field, so a test changes the signed-in account by assigning to it, without
// registering the port again.
struct Account final : Corvel::Util::ISignedInAccount {
  std::string ulid;
  std::string AccountUlid() override { return ulid; }
};

class QuestMissionTest : public quests_fixture::QuestsTest {
 protected:
  // account_ is declared last in the class, yet its initializer runs before this body, so the port
  // gets a live object.
  QuestMissionTest() { Corvel::Util::FoundationPorts::SetSignedInAccount(account_); }
  static Manager_Lobby_Quest_Mission& Quests() { return Manager_Lobby_Quest_Mission::Instance(); }
  static eng::StoredSettings& Stored() { return eng::StoredSettings::Shared(); }
  // The client data after the server's answers: the player's level (0: no level record) and
  // the quest lists.
  static void Answer(int32_t level, std::vector<Corvel::Shared::Mission_Quest> normal,
                     std::vector<Corvel::Shared::Seasonal_Quest> seasonal) {
    auto& data = Corvel::Data::Manager_Client_Info::Instance();
    // Clears the level left by an earlier answer. Without this, level 0 would not mean that there
    // is no record.
    data.Reset();
    if (level > 0) {
      auto record = std::make_shared<Corvel::Shared::InfoLevel>();
      record->level = level;
      data.Info_User_Level().Apply(record);
    }
    rt::NList<Corvel::Shared::Mission_Quest> normalList(std::move(normal));
    data.Container_Quest_Mission_Info()->Apply(&normalList);
    rt::NList<Corvel::Shared::Seasonal_Quest> seasonalList(std::move(seasonal));
    data.Container_Quest_Seasonal_Mission_Info()->Apply(&seasonalList);
    // Comes after both lists are applied, so the manager starts over on the new data and forgets
    // the seen set it had read.
    Quests().Init();
  }
  std::shared_ptr<Account> account_ = std::make_shared<Account>();
};

TEST_F(QuestMissionTest, CategoriesListNormalFirstThenUnlockedFirstThenByOrder) {
  Corvel::Shared::Seasonal_Quest seasonal;
  seasonal.questIndex = 40;
  seasonal.order = 0;
  // At level 5, quests 1 and 3 are unlocked and sort by order: 3, then 1. Quest 2 needs level 10
  // and follows them although its order is 1. Seasonal quest 40 comes last in spite of its order
  // 0.
  Answer(5, {Quest(1, 1, 2), Quest(2, 10, 1), Quest(3, 1, 1)}, {seasonal});
  std::vector<int32_t> order;
  for (const auto& quest : Quests().GetAllInfo_Quest_MissionList()) order.push_back(quest->Index());
  EXPECT_EQ(order, (std::vector<int32_t>{3, 1, 2, 40}));
  EXPECT_EQ(Quests().GetInfo_Quest_Mission(Mission_QuestTabType::Seasonal, 40)->Index(), 40);
  EXPECT_EQ(Quests().GetInfo_Quest_Mission(Mission_QuestTabType::None, 3)->Index(),
            3);  // read as Normal
  // The index is looked up within the tab given: 3 exists, but only among the normal quests.
  EXPECT_EQ(Quests().GetInfo_Quest_Mission(Mission_QuestTabType::Seasonal, 3), nullptr);
}

TEST_F(QuestMissionTest, ACategoryIsLockedBelowItsLevelAndReadsUnseenUntilMarked) {
  account_->ulid = "Q";
  // Stored settings outlive a test, so the account's key is removed before the manager reads it.
  Stored().DeleteKey("UnlockMission_QuestNotice_Q");
  // The level bound is inclusive: at level 10, quest 7 with unlock level 10 is open and quest 8
  // with 11 is locked.
  Answer(10, {Quest(7, 10, 1), Quest(8, 11, 2)}, {});
  EXPECT_EQ(Quests().GetQuestCategoryState(Mission_QuestTabType::Normal, 7),
            QuestCategoryState::UnlockNotice);
  EXPECT_EQ(Quests().GetQuestCategoryState(Mission_QuestTabType::Normal, 8),
            QuestCategoryState::Lock);
  // A category that is not in the tab asked for gives None, which is different from Lock.
  EXPECT_EQ(Quests().GetQuestCategoryState(Mission_QuestTabType::Seasonal, 7),
            QuestCategoryState::None);
  EXPECT_EQ(Quests().GetQuestCategoryState(Mission_QuestTabType::Normal, 99),
            QuestCategoryState::None);
  EXPECT_TRUE(Quests().ExistsUnlockNoticeQuest());

  int changes = 0;
  // The handler is kept in a variable so that the same one can be removed later. It captures a
  // local by reference and must be gone before the test returns.
  auto heard = rt::Event<>::Handler([&] { ++changes; });
  Quests().OnUnlockNoticeChanged += heard;
  Quests().SetUnlockNoticeCheck(Mission_QuestTabType::Normal, 8);  // locked: nothing
  EXPECT_EQ(changes, 0);
  Quests().SetUnlockNoticeCheck(Mission_QuestTabType::Normal, 7);
  Quests().SetUnlockNoticeCheck(7);  // seen already
  Quests().SetUnlockNoticeCheck(Mission_QuestTabType::Normal, 7);
  Quests().OnUnlockNoticeChanged -= heard;
  EXPECT_EQ(changes, 1);
  // Each index is followed by a semicolon, even a single one. Quest 8 is missing because marking a
  // locked category stores nothing.
  EXPECT_EQ(Stored().GetString("UnlockMission_QuestNotice_Q"), "7;");
  EXPECT_EQ(Quests().GetQuestCategoryState(Mission_QuestTabType::Normal, 7),
            QuestCategoryState::Progress);
  EXPECT_FALSE(Quests().ExistsUnlockNoticeQuest());
}

TEST_F(QuestMissionTest, AchievementsNeverCountAsNewlyUnlocked) {
  account_->ulid = "Q";
  Stored().DeleteKey("UnlockMission_QuestNotice_Q");
  Answer(5, {}, {});
  auto achievements = std::make_shared<Corvel::Data::Container_Quest_Achieve_Mission_Info>();
  rt::NList<Corvel::Shared::Mission_Quest> list(
      std::vector<Corvel::Shared::Mission_Quest>{Quest(60, 1, 1, QUEST_TYPE::ACHIEVE)});
  achievements->Apply(&list);
  Quests().SetQuestContainers({achievements});
  // Taken alone, the achievement does read as newly unlocked. The false below therefore comes from
  // its kind being left out of the search, not from a lock or a seen mark.
  ASSERT_EQ(Quests().GetQuestCategoryState(Mission_QuestTabType::Normal, 60),
            QuestCategoryState::UnlockNotice);
  EXPECT_FALSE(Quests().ExistsUnlockNoticeQuest());
  Quests().Init();
}

TEST_F(QuestMissionTest, NoLevelRecordLocksEveryCategoryAndListsAsLevelOne) {
  // The two answers treat a missing level differently. Quest 2 needs only level 1 and is still
  // locked, but for the listing the level counts as 1, so quest 2 goes ahead of quest 1, which
  // needs level 2.
  Answer(0, {Quest(1, 2, 1), Quest(2, 1, 2)}, {});
  EXPECT_EQ(Quests().GetQuestCategoryState(Mission_QuestTabType::Normal, 2),
            QuestCategoryState::Lock);
  std::vector<int32_t> order;
  for (const auto& quest : Quests().GetAllInfo_Quest_MissionList()) order.push_back(quest->Index());
  EXPECT_EQ(order, (std::vector<int32_t>{2, 1}));
}

// A listener of the seen-set change starts a new session (the logout) or marks another
// category from inside the change; the first mark stays stored and each change is heard.
TEST_F(QuestMissionTest, AListenerThatResetsOrMarksAgainInsideTheChange) {
  struct Case {
    const char* name;
    bool init;
    const char* stored;
  };
  const Case cases[] = {{"the logout inside the change", true, "7;"},
                        {"another mark inside the change", false, "7;8;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    account_->ulid = "R";
    Stored().DeleteKey("UnlockMission_QuestNotice_R");
    // Drops the set read in the previous case; deleting the stored text alone would leave 7 marked
    // in memory.
    Quests().Init();
    int heard = 0;
    auto listener = rt::Event<>::Handler([&] {
      // The nested mark raises the event again. This guard still counts that call but lets the
      // listener act only on the first one.
      if (++heard > 1) return;
      if (c.init) {
        Quests().Init();
      } else {
        Quests().SetUnlockNoticeCheck(8);
      }
    });
    Quests().OnUnlockNoticeChanged += listener;
    // Marks by index alone; this test supplies no quest lists.
    Quests().SetUnlockNoticeCheck(7);
    Quests().OnUnlockNoticeChanged -= listener;
    EXPECT_EQ(heard, c.init ? 1 : 2);
    EXPECT_EQ(Stored().GetString("UnlockMission_QuestNotice_R"), c.stored);
    // After the inner Init this answer has to come from the stored text, so the mark must have
    // reached the store.
    EXPECT_TRUE(Quests().IsUnlockNoticeQuest(7));
  }
}

TEST_F(QuestMissionTest, TheSeenSetIsReadFromTheAccountsStoredText) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    std::vector<int32_t> seen;
    std::vector<int32_t> unseen;
  };
  // The text is split at semicolons and only numeric pieces count. In "5;x;;12;" both "x" and the
  // empty piece are dropped, and index 0 is checked so that an empty piece is not taken for 0.
  const Case cases[] = {
      {"two indices", "5;12;", {5, 12}, {1, 7}},
      {"pieces that are no numbers are skipped", "5;x;;12;", {5, 12}, {0}},
      {"one index without its semicolon is no set", "7", {}, {7}},
      {"nothing stored", nullptr, {}, {5}},
  };
  account_->ulid = "A";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) {
      Stored().SetString("UnlockMission_QuestNotice_A", c.stored);
    } else {
      Stored().DeleteKey("UnlockMission_QuestNotice_A");
    }
    Quests().Init();
    for (int32_t index : c.seen) EXPECT_TRUE(Quests().IsUnlockNoticeQuest(index)) << index;
    for (int32_t index : c.unseen) EXPECT_FALSE(Quests().IsUnlockNoticeQuest(index)) << index;
  }
}

TEST_F(QuestMissionTest, MarkingAnUnlockAsSeenStoresTheWholeSetOnceAndOnDisk) {
  account_->ulid = "A";
  Stored().SetString("UnlockMission_QuestNotice_A", "12;");
  Quests().Init();
  Quests().SetUnlockNoticeCheck(5);
  EXPECT_TRUE(Quests().IsUnlockNoticeQuest(5));
  EXPECT_TRUE(Quests().IsUnlockNoticeQuest(12));
  // A second store opened on the same file sees only what was written to disk, not what the shared
  // one holds in memory.
  eng::StoredSettings onDisk(Stored().FilePath());
  // The whole set is rewritten in ascending order: 5 comes before 12 although 12 was stored first.
  EXPECT_EQ(onDisk.GetString("UnlockMission_QuestNotice_A"), "5;12;");
  // Seen again: nothing more is written.
  Stored().SetString("UnlockMission_QuestNotice_A", "changed elsewhere");
  Quests().SetUnlockNoticeCheck(5);
  // Any further write would have replaced this text with "5;12;".
  EXPECT_EQ(Stored().GetString("UnlockMission_QuestNotice_A"), "changed elsewhere");
}

TEST_F(QuestMissionTest, AfterInitTheNextAccountsSeenSetIsReadNotThePreviousOnes) {
  Stored().SetString("UnlockMission_QuestNotice_A", "5;");
  Stored().SetString("UnlockMission_QuestNotice_B", "9;");
  account_->ulid = "A";
  Quests().Init();
  ASSERT_TRUE(Quests().IsUnlockNoticeQuest(5));
  // Without an account nothing counts as seen, and the store is read again later.
  account_->ulid = "";
  Quests().Init();
  EXPECT_FALSE(Quests().IsUnlockNoticeQuest(5));
  account_->ulid = "B";
  // No Init was needed after the change to B: with no account signed in no set was kept, so this
  // question reads the store for B.
  EXPECT_TRUE(Quests().IsUnlockNoticeQuest(9));
  EXPECT_FALSE(Quests().IsUnlockNoticeQuest(5));
  // Until the next Init the set read stays.
  account_->ulid = "A";
  EXPECT_FALSE(Quests().IsUnlockNoticeQuest(5));
  Quests().Init();
  EXPECT_TRUE(Quests().IsUnlockNoticeQuest(5));
  // Changing accounts only reads; A's text is as it was stored.
  EXPECT_EQ(Stored().GetString("UnlockMission_QuestNotice_A"), "5;");
}

}  // namespace quest_mission_test
