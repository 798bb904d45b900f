// Which newly unlocked quest categories the player has seen, as stored on the device per
// account, read back after a new session and for another account.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/stored_settings.h"
#include "foundation/util/foundation_ports.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/tests/quests_fixture.h"

namespace {

using Corvel::Outgame::Manager_Lobby_Quest_Mission;

struct Account final : Corvel::Util::ISignedInAccount {
  std::string ulid;
  std::string AccountUlid() override { return ulid; }
};

class QuestMissionTest : public quests_fixture::QuestsTest {
 protected:
  QuestMissionTest() { Corvel::Util::FoundationPorts::SetSignedInAccount(account_); }
  static Manager_Lobby_Quest_Mission& Quests() { return Manager_Lobby_Quest_Mission::Instance(); }
  static eng::StoredSettings& Stored() { return eng::StoredSettings::Shared(); }
  std::shared_ptr<Account> account_ = std::make_shared<Account>();
};

TEST_F(QuestMissionTest, TheSeenSetIsReadFromTheAccountsStoredText) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    std::vector<int32_t> seen;
    std::vector<int32_t> unseen;
  };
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
  eng::StoredSettings onDisk(Stored().FilePath());
  EXPECT_EQ(onDisk.GetString("UnlockMission_QuestNotice_A"), "5;12;");
  // Seen again: nothing more is written.
  Stored().SetString("UnlockMission_QuestNotice_A", "changed elsewhere");
  Quests().SetUnlockNoticeCheck(5);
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
  EXPECT_TRUE(Quests().IsUnlockNoticeQuest(9));
  EXPECT_FALSE(Quests().IsUnlockNoticeQuest(5));
  // Until the next Init the set read stays.
  account_->ulid = "A";
  EXPECT_FALSE(Quests().IsUnlockNoticeQuest(5));
  Quests().Init();
  EXPECT_TRUE(Quests().IsUnlockNoticeQuest(5));
  EXPECT_EQ(Stored().GetString("UnlockMission_QuestNotice_A"), "5;");
}

}  // namespace
