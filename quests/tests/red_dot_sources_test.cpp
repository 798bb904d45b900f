/*
 * Feeds the client data records that badges depend on and checks what the helper writes into the
 * badge tree. Most tests apply a record and let the helper's observers do the rest; where a source
 * announces nothing by itself, the test calls the helper's rule directly. The time-bonus tests
 * move a fixed server clock and the frame driver separately, because the wait depends on frames as
 * well as on the clock. Other tests destroy the helper during a wait, a redraw or an event and
 * check that no rule carries on afterwards. The fixture's set-up order matters: ports first, then
 * client data, then the helper that observes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/quest_containers.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "foundation/util/foundation_ports.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/manager_red_dot.h"
#include "quests_fixture.h"

namespace red_dot_sources_test {

using Corvel::RedDot::Helper_Red_Dot;
using Corvel::RedDot::Manager_Red_Dot;
using Corvel::Shared::QUEST_TYPE;
using Corvel::Shared::RedDotType;
using Corvel::Shared::WITHDRAWAL_STATUS;

class Lounge final : public Corvel::RedDot::IVipLoungeState {
 public:
  bool open = false;
  bool IsVipLoungeOpen() override { return open; }
};

// Stands still until a test moves now; ticking frames does not advance it.
class Clock final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime now = rt::DateTime(2026, 12, 31, 9, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
};

class RedDotSourcesTest : public quests_fixture::QuestsTest {
 protected:
  RedDotSourcesTest() {
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    Helper_Red_Dot::SetVipLoungeState(lounge_);
    Data().Reset();  // the client data exists before the helper observes it
    Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance().Init();
    // Comes last, once the ports, the client data and the quest manager that its rules use are in
    // place.
    Helper_Red_Dot::Instance()->Init();
  }
  ~RedDotSourcesTest() override {
    // Some tests destroy the helper themselves, so its presence is checked before the observers
    // are detached.
    if (Helper_Red_Dot::IsValidInstance()) Helper_Red_Dot::Instance()->UnregisterObservers();
    Helper_Red_Dot::SetVipLoungeState(nullptr);
    Corvel::Util::FoundationPorts::SetServerClock(nullptr);
  }
  // The daily reward answer: the time bonus is ready again in that many seconds.
  static void DailyReward(int32_t remainSeconds) {
    // A negative number means that the bonus time has already passed.
    auto reward = std::make_shared<Corvel::Shared::Reward_Daily>();
    reward->dailyRewardRemainSec = remainSeconds;
    Data().Info_User_Daily_Reward().Apply(reward);
  }
  // The lobby record with the content switched off.
  static void Lock(const char* key) {
    auto lobby = std::make_shared<Corvel::Shared::LobbyInfo>();
    Corvel::Shared::Contents content;
    content.key = rt::NStr(key);
    content.is_on = 0;
    // The record lists this one content alone, with is_on at 0.
    lobby->contents =
        rt::NList<Corvel::Shared::Contents>(std::vector<Corvel::Shared::Contents>{content});
    Data().Info_User_Lobby().Apply(lobby);
  }
  static Corvel::Data::Manager_Client_Info& Data() {
    return Corvel::Data::Manager_Client_Info::Instance();
  }
  static void ServerCount(RedDotType type, int32_t count) {
    Corvel::Shared::RedDotInfo info;
    info.reddotType = type;
    info.reddot = count;
    Data().Container_Red_Dot_Info()->Apply(std::vector<Corvel::Shared::RedDotInfo>{info});
  }
  // Count asks the helper, while Lit below reads the tree directly and can therefore still be used
  // after the helper has been destroyed.
  static int32_t Count(std::string_view path) { return Helper_Red_Dot::Instance()->GetCount(path); }
  static bool Lit(std::string_view path) {
    const auto* node = Manager_Red_Dot::Instance()->GetTreeNode(path);
    return node != nullptr && node->Record().IsSet();
  }
  // Builds a quest that has reached its target, 5 of 5, with one sub-quest at 3 of 3. The received
  // argument is the only difference between a reward that is waiting and one already taken; the
  // sub-quest is the same in both.
  static Corvel::Shared::Mission_Quest Weekly(int32_t index, bool received) {
    Corvel::Shared::Mission_Quest quest;
    quest.questIndex = index;
    quest.questType = QUEST_TYPE::WEEKLY;
    quest.unlockLevel = 1;
    quest.currentValue = 5;
    quest.targetValue = 5;
    quest.isReceived = received;
    Corvel::Shared::QuestSubs sub;
    sub.questIndex = index;
    sub.subIndex = 1;
    sub.currentValue = 3;
    sub.targetValue = 3;
    quest.lstSubs =
        rt::NList<Corvel::Shared::QuestSubs>(std::vector<Corvel::Shared::QuestSubs>{sub});
    return quest;
  }

  std::shared_ptr<Lounge> lounge_ = std::make_shared<Lounge>();
  std::shared_ptr<Clock> clock_ = std::make_shared<Clock>();
};

TEST_F(RedDotSourcesTest, TheTimeBonusDotLightsWhenItsResetTimeComes) {
  // No frame is ticked before the check: a time already past lights the dot at once, without a
  // wait.
  DailyReward(-5);  // already past
  EXPECT_TRUE(Lit(Corvel::RedDot::Path::TIME_BONUS));

  DailyReward(90);
  // The new answer also switches off the dot lit by the previous one.
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::TIME_BONUS));
  // The clock jumps the full 90 seconds first, so at 80 seconds of frames only the frame wait
  // holds the dot back. After 80 + 15 = 95 the wait is over and the dot lights.
  clock_->now = clock_->now.AddSeconds(90);  // the server clock runs with the frames
  frames_.TickFor(80);
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::TIME_BONUS));
  frames_.TickFor(15);
  EXPECT_TRUE(Lit(Corvel::RedDot::Path::TIME_BONUS));
}

TEST_F(RedDotSourcesTest, ASecondChangeReplacesTheTimeBonusWait) {
  DailyReward(90);
  // Replaces the 90-second wait with one of 30, so 35 seconds of frames are enough to light the
  // dot.
  DailyReward(30);
  clock_->now = clock_->now.AddSeconds(30);
  frames_.TickFor(35);
  ASSERT_TRUE(Lit(Corvel::RedDot::Path::TIME_BONUS));
  Helper_Red_Dot::Instance()->SetDot(Corvel::RedDot::Path::TIME_BONUS, false, false);  // claimed
  clock_->now = clock_->now.AddSeconds(60);
  // Brings the frames to 35 + 70 = 105 seconds and the clock to 90, past the end of the first
  // wait. Had it survived, the dot would be on again.
  frames_.TickFor(70);  // the first wait was dropped: nothing lights it again
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::TIME_BONUS));
}

TEST_F(RedDotSourcesTest, ALockedContentKeepsItsBadgeOff) {
  Lock("SHOP_TAB");
  // The same answer lights the dot in the time-bonus test, so the locked content is what keeps it
  // off here.
  DailyReward(-5);
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::TIME_BONUS));
  Lock("RESULTS_TAB");
  Helper_Red_Dot::Instance()->SetResultCount();
  EXPECT_EQ(Count(Corvel::RedDot::Path::RESULT), 0);
}

TEST_F(RedDotSourcesTest, AGameEndAlarmWithDataSetsTheResultsCount) {
  struct Case {
    const char* name;
    Corvel::Shared::NoticeType type;
    bool withData;
    int64_t results;
    int32_t shown;
  };
  // The cases run in order on one tree, so a case that must change nothing expects the 5 left by
  // the one before it. Its own 9 would give it away if it were written.
  const Case cases[] = {
      {"game end", Corvel::Shared::NoticeType::GAME_END, true, 3, 3},
      {"only the low 32 bits", Corvel::Shared::NoticeType::GAME_END, true, (int64_t{1} << 32) + 5,
       5},
      {"another alarm", Corvel::Shared::NoticeType::GAME_WIN, true, 9, 5},
      {"no data", Corvel::Shared::NoticeType::GAME_END, false, 9, 5},
  };
  int64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Corvel::Shared::Alarm_Ingame alarm;
    // Each alarm gets a new id, so that none can be taken for a repeat of an earlier one.
    alarm.id = id++;
    alarm.alarmType = c.type;
    if (c.withData) {
      alarm.data = std::make_shared<Corvel::Shared::AlarmData>();
      alarm.data->redDotResults = c.results;
    }
    const std::vector<Corvel::Shared::Alarm_Ingame> alarms{alarm};
    Data().Container_Alarm_Info()->Apply(&alarms);
    EXPECT_EQ(Count(Corvel::RedDot::Path::RESULT), c.shown);
  }
}

// The helper ends while its time-bonus wait runs: the wait never comes back to it.
TEST_F(RedDotSourcesTest, AnEndedHelpersTimeBonusWaitNeverResumes) {
  DailyReward(20);
  // Destroys the scene object that carries the helper while the 20-second wait is pending.
  eng::DestroyImmediate(Helper_Red_Dot::Instance()->GetSceneObject());
  clock_->now = clock_->now.AddSeconds(20);
  // Thirty seconds of frames and a clock moved by 20 would have lit the dot if the wait had
  // resumed.
  frames_.TickFor(30);
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::TIME_BONUS));
}

TEST_F(RedDotSourcesTest, TheWithdrawDotShowsWhileAWithdrawalIsUnderWay) {
  struct Case {
    int32_t status;
    bool lit;
  };
  // The dot follows particular statuses, not a range: -1 lights it and 0 does not, 6 lights it and
  // 7 does not. The order mixes both results, so the dot is seen going on as well as off.
  const Case cases[] = {{4, true},  {7, false}, {2, true}, {12, true},
                        {-1, true}, {0, false}, {6, true}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Setting the status is the whole trigger; the helper observes it and is not called here.
    Data().Able_User_Withdraw().SetStatus(static_cast<WITHDRAWAL_STATUS>(c.status));
    EXPECT_EQ(Lit(Corvel::RedDot::Path::WITHDRAW), c.lit);
  }
}

TEST_F(RedDotSourcesTest, ServerCountsWriteTheirPathsAndTheLoungeKeepsItsOwn) {
  ServerCount(RedDotType::GAME_RESULT, 4);
  EXPECT_EQ(Count(Corvel::RedDot::Path::RESULT), 4);
  ServerCount(RedDotType::QUEST_COMPLETE, 3);
  EXPECT_EQ(Count(Corvel::RedDot::Path::QUEST_COMPLETE), 3);
  ServerCount(RedDotType::QUEST_COMPLETE, 0);  // below 1: left as it is
  EXPECT_EQ(Count(Corvel::RedDot::Path::QUEST_COMPLETE), 3);

  ServerCount(RedDotType::VIP_EXCHANGE, 2);
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_EXCHANGE), 2);
  lounge_->open = true;
  ServerCount(RedDotType::VIP_EXCHANGE, 3);  // the open lounge refreshes it itself
  // With the lounge open, a count of 3 is ignored and the earlier 2 stays.
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_EXCHANGE), 2);
  // Zero is the exception: it clears the badge even while the lounge is open, whereas a zero for
  // completed quests leaves their count alone.
  ServerCount(RedDotType::VIP_EXCHANGE, 0);
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::VIP_EXCHANGE));
  // Still written although the lounge is open, as the hold applies only to the badges that the
  // lounge refreshes.
  ServerCount(RedDotType::VIP_CASH_BOUNCE_BACK, 1);  // not the lounge's own
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_CASH_BOUNDCE_BACK), 1);
  ServerCount(RedDotType::VIP_DEC_NOTICE, 2);  // no badge of its own
  // An empty path is the answer for a type without a badge, so callers have to check for it before
  // writing to the tree.
  EXPECT_EQ(Helper_Red_Dot::ToPath(RedDotType::VIP_DEC_NOTICE), "");
}

TEST_F(RedDotSourcesTest, AQuestWritesTheTotalAndItsOwnBadgeUntilComplete) {
  rt::NList<Corvel::Shared::Mission_Quest> open(
      std::vector<Corvel::Shared::Mission_Quest>{Weekly(21, false)});
  Data().Container_Quest_Mission_Info()->Apply(&open);
  // The count is 2 for one quest at its target with one sub-quest at its target, and the total
  // shows the same because no other quest exists.
  EXPECT_EQ(Count(Corvel::RedDot::Path::QUEST_WEEKLY), 2);
  EXPECT_EQ(Count(Corvel::RedDot::Path::QUEST_COMPLETE), 2);

  // Uses the overload for a single record; index 21 matches the quest already held, so this
  // updates that quest and does not add another.
  Data().Container_Quest_Mission_Info()->Apply(Weekly(21, true));
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::QUEST_WEEKLY));
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::QUEST_COMPLETE));

  Corvel::Shared::Seasonal_Quest seasonal;
  seasonal.questIndex = 7;
  seasonal.maxCollrectPoint = 10;
  Data().Container_Quest_Seasonal_Mission_Info()->Apply(seasonal);
  // A seasonal quest gets its own node, with the quest index as the last part of the path.
  EXPECT_TRUE(Manager_Red_Dot::Instance()->ContainsPath("RedDotRoot/QuestTab/Seasonal/7"));
  EXPECT_EQ(Helper_Red_Dot::GetQuestRedDotPath(QUEST_TYPE::ACHIEVE, 1), "");
}

// A badge view's redraw ends the helper in the middle of a rule: the rule stops there and
// the records that announce later reach nobody. One case a run: an ended helper stays ended.
struct EndCase {
  const char* name;
  // The path whose redraw destroys the helper. It must be one that the rule under test writes.
  std::string_view watched;
  // Chooses the trigger: true applies a quest record, false sets a withdrawal status.
  bool quest;
};

class RedDotSourcesEndTest : public RedDotSourcesTest,
                             public ::testing::WithParamInterface<EndCase> {};

TEST_P(RedDotSourcesEndTest, AHelperEndedByARedrawInsideItsRule) {
  const EndCase& c = GetParam();
  // Creates the node before the rule runs, so there is something to subscribe to.
  auto* node = Manager_Red_Dot::Instance()->AddChild(c.watched);
  bool greeted = false;
  int redraws = 0;
  eng::rx::Subscription view =
      node->Data().Subscribe([&](const std::shared_ptr<Corvel::RedDot::RedDotData>&) {
        // Subscribing delivers the current value at once. That first call is skipped; otherwise
        // the helper would be gone before the rule had started.
        if (!greeted) {
          greeted = true;
          return;
        }
        ++redraws;
        if (Helper_Red_Dot::IsValidInstance())
          eng::DestroyImmediate(Helper_Red_Dot::Instance()->GetSceneObject());
      });
  if (c.quest) {
    // The rule writes the total first. The redraw destroys the helper there, so the weekly path
    // that would come next is never added to the tree.
    Data().Container_Quest_Mission_Info()->Apply(Weekly(30, false));
    EXPECT_FALSE(
        Manager_Red_Dot::Instance()->ContainsPath(Corvel::RedDot::Path::QUEST_WEEKLY));  // stopped
  } else {
    Data().Able_User_Withdraw().SetStatus(WITHDRAWAL_STATUS::DECLINED);
  }
  EXPECT_EQ(redraws, 1);
  EXPECT_FALSE(Helper_Red_Dot::IsValidInstance());
  // Both sources change again after the helper is gone. An observer left attached would write to
  // the badge again and raise redraws above 1.
  Data().Able_User_Withdraw().SetStatus(WITHDRAWAL_STATUS::PROCESSING);  // nobody listens now
  Data().Container_Quest_Mission_Info()->Apply(Weekly(31, false));
  EXPECT_EQ(redraws, 1);
  // The callback holds references to greeted and redraws, so it is detached before these locals
  // end.
  view.Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RedDotSourcesEndTest,
    ::testing::Values(EndCase{"QuestTotal", Corvel::RedDot::Path::QUEST_COMPLETE, true},
                      EndCase{"WithdrawDot", Corvel::RedDot::Path::WITHDRAW, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace red_dot_sources_test

namespace red_dot_sources_test {

TEST_F(RedDotSourcesTest, TheVipPointBadgesCountTheMissionsStacksAndAreOffWhileTheLoungeIsLocked) {
  // Both counts start at 3, so the zeros below prove that the rule has written them.
  Helper_Red_Dot::Instance()->SetCount(Corvel::RedDot::Path::VIP_POINT_ATTENDANCE, 3, false);
  Helper_Red_Dot::Instance()->SetCount(Corvel::RedDot::Path::VIP_POINT_ENTRYFEE, 3, false);
  // A VIP record starts the mission list afresh: no stacked points yet.
  Data().Info_User_Vip().Apply(std::make_shared<Corvel::Shared::VipInfo>());
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_POINT_ATTENDANCE), 0);
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_POINT_ENTRYFEE), 0);

  Corvel::Data::VIPMission attendance;
  attendance.Type = Corvel::Data::VIPMissionType::Attendance;
  attendance.Stack = 2;
  Corvel::Data::VIPMission entryFee;
  entryFee.Type = Corvel::Data::VIPMissionType::EntryFee;
  entryFee.Stack = 4;
  // Assigning the list announces nothing, which is why the rule is called by hand afterwards.
  Data().Info_User_Vip().MissionList = {attendance, entryFee};
  Helper_Red_Dot::Instance()->SetVipPointRedDot();
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_POINT_ATTENDANCE), 2);
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_POINT_ENTRYFEE), 4);

  // This is the content switch, separate from whether the lounge is open. The stacks are still 2
  // and 4, yet both counts drop to 0.
  Lock("VIP_LOUNGE");
  Helper_Red_Dot::Instance()->SetVipPointRedDot();
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_POINT_ATTENDANCE), 0);
  EXPECT_EQ(Count(Corvel::RedDot::Path::VIP_POINT_ENTRYFEE), 0);
}

}  // namespace red_dot_sources_test

namespace red_dot_sources_test {

// The out-game driver's level-up completion, as start-up hands it to the helper.
class LevelUpNoticeTest : public RedDotSourcesTest {
 protected:
  LevelUpNoticeTest() {
    // The base constructor has already run Init without this source, so the observers are
    // registered again once it is known.
    Helper_Red_Dot::SetLevelUpCompleteSource([this] { return &levelUpComplete_; });
    Helper_Red_Dot::Instance()->RegisterObservers();
  }
  // Clears the source while the event still exists: levelUpComplete_ is destroyed before the base
  // destructor detaches the observers, so the helper must not reach for it then.
  ~LevelUpNoticeTest() override { Helper_Red_Dot::SetLevelUpCompleteSource(nullptr); }
  static void Level(int32_t level) {
    auto record = std::make_shared<Corvel::Shared::InfoLevel>();
    record->level = level;
    Data().Info_User_Level().Apply(record);
  }
  rt::Event<> levelUpComplete_;
};

TEST_F(LevelUpNoticeTest, ALevelUpThatOpensAQuestCategoryLightsItsUnlockNotice) {
  // Level 5 lies below the quest's unlock level of 10, so the notice has to stay off when the
  // quest arrives.
  Level(5);
  Corvel::Shared::Mission_Quest daily = Weekly(7, false);
  // Reuses the weekly record as a daily quest; only its type and unlock level differ.
  daily.questType = QUEST_TYPE::DAILY;
  daily.unlockLevel = 10;
  rt::NList<Corvel::Shared::Mission_Quest> quests(
      std::vector<Corvel::Shared::Mission_Quest>{daily});
  Data().Container_Quest_Mission_Info()->Apply(&quests);
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::QUEST_UNLOCK)) << "locked below its level";
  // The level record alone is not watched: the level-up's completion checks the notice.
  Level(10);
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::QUEST_UNLOCK));
  levelUpComplete_.Invoke();
  EXPECT_TRUE(Lit(Corvel::RedDot::Path::QUEST_UNLOCK));
  // Once the helper stops observing, a level-up changes nothing.
  Helper_Red_Dot::Instance()->UnregisterObservers();
  // Switched off by hand, so a lit dot after the next level-up would mean that the helper was
  // still listening.
  Helper_Red_Dot::Instance()->SetDot(Corvel::RedDot::Path::QUEST_UNLOCK, false, false);
  levelUpComplete_.Invoke();
  EXPECT_FALSE(Lit(Corvel::RedDot::Path::QUEST_UNLOCK));
}

TEST_F(LevelUpNoticeTest, TheHelperDestroyedInsideALevelUpListenerIsLeftAlone) {
  // The destroying listener runs before the helper's own.
  Helper_Red_Dot::Instance()->UnregisterObservers();
  levelUpComplete_ += rt::Event<>::Handler([] {
    if (Helper_Red_Dot::IsValidInstance())
      eng::DestroyImmediate(Helper_Red_Dot::Instance()->GetSceneObject());
  });
  Helper_Red_Dot::Instance()->RegisterObservers();
  Level(10);
  // The helper is destroyed while the event is still going through its handlers. Getting past this
  // call without touching the dead helper is part of what is tested.
  levelUpComplete_.Invoke();
  EXPECT_FALSE(Helper_Red_Dot::IsValidInstance());
}

}  // namespace red_dot_sources_test
