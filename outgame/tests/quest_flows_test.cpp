// The quest and achievement flows against the loopback game server: the calls sent, what is
// applied, what is queued and which box is shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/quest_containers.h"
#include "engine/core/scene_object.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/quest_events.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/quest_records.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "ui/kit/manager_indicator.h"

namespace quest_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

constexpr const char* kClear = "ILobbyService/ClearReddot";
constexpr const char* kComplete = "ILobbyService/Complete_Lobby_Quest_V2";
constexpr const char* kWallet = "ILobbyService/GetMyWallet";

// Builds an answer with one reward of 40 gems and one received daily quest. The same index goes
// into the answer and its quest list, so QuestHeld(questIndex) tells whether the flow applied the
// list. The list is filled for refusing codes too.
S::Complete_Lobby_Quest Completed(S::ErrorCode code, int32_t questIndex) {
  S::Complete_Lobby_Quest answer;
  answer.errorCode = code;
  answer.questIdx = questIndex;
  S::ItemTypeValue gems;
  gems.type = S::REWARD_TYPE::GEM;
  gems.value = rt::Decimal(40);
  answer.rewards = {gems};
  S::Mission_Quest quest;
  quest.questIndex = questIndex;
  quest.questType = S::QUEST_TYPE::DAILY;
  quest.isReceived = true;
  answer.questList = {quest};
  return answer;
}

// Queued events with the field that tells them apart.
std::vector<std::string> QueuedWithFields() {
  // The quest index or the number of rewards is added to the name, so a test can check which quest
  // an event belongs to as well as the order of events.
  return testing_support::QueuedEvents([](const Ev::IEvent& event) -> std::string {
    if (auto* gauge = dynamic_cast<const Ev::Gauge_Increase_Normal_Quest*>(&event)) {
      return "Gauge_Increase_Normal_Quest(" + std::to_string(gauge->QuestMainIndex) + ")";
    }
    if (auto* collect = dynamic_cast<const Ev::Reward_Collect*>(&event)) {
      return "Reward_Collect(" + std::to_string(collect->Data.Rewards.size()) + ")";
    }
    const std::string name = event.ClassName();
    // Keeps what follows the last dot. Without a dot, rfind gives npos and adding 1 wraps to 0, so
    // the whole name is kept.
    return name.substr(name.rfind('.') + 1);
  });
}

class QuestFlowsTest : public OutgameFlowTest {
 protected:
  // The red dot and wallet calls get plain answers here because collecting a quest can send them
  // as side calls; a test that cares about one of them scripts it again.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Start();
    script_->Answer(kClear, S::Base_Response{});
    script_->Answer(kWallet, S::MyWallet{});
  }
  // A container that does not exist yet counts as holding no quest, so the check also works before
  // any answer was applied.
  static bool QuestHeld(int32_t index) {
    const auto& quests = Manager_Client_Info::Instance().Container_Quest_Mission_Info();
    return quests && quests->GetData(index) != nullptr;
  }
};

// Follows a successful collect from the tap to the queue: the red dot call is answered first, then
// the quest call, and only then are the two events queued.
TEST_F(QuestFlowsTest, ACollectedQuestClearsItsRedDotThenShowsItsRewardBeforeTheGaugeRises) {
  script_->Compute(kClear, [](const testing_support::RpcRequest&) {
    testing_support::RpcReply reply;
    reply.body = testing_support::RpcScript::Bytes(S::Base_Response{});
    // The delay keeps the red dot call open in real time, so the single frame run below still
    // falls inside it and finds the indicator shown.
    reply.delay_ms = 300;
    return reply;
  });
  script_->Answer(kComplete, Completed(S::ErrorCode::SUCCESS, 5));
  bool failed = false;
  auto task = Outgame().Complete_Lobby_Quest(5, 0, false, [&failed] { failed = true; });
  // The player cannot tap again while the red dot is cleared.
  Frame();
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown());
  ASSERT_TRUE(Run(task));
  EXPECT_FALSE(failed);
  // Calls lists the requests in the order they were sent, so this also proves that the red dot is
  // cleared before the quest is collected.
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Quest_V2(5,0,false)"}));
  // The order matters to the player: the reward is shown first and the gauge rises after it.
  EXPECT_EQ(QueuedWithFields(),
            (std::vector<std::string>{"Reward_Collect(1)", "Gauge_Increase_Normal_Quest(5)"}));
  EXPECT_TRUE(QuestHeld(5));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(QuestFlowsTest, ARefusedQuestIsAppliedResyncsTheWalletAndFailsBeforeItsBox) {
  script_->Answer(kComplete, Completed(S::ErrorCode::INVALID_PARAM, 5));
  std::vector<std::string> seen;
  // Asks the kit for its open boxes and not boxes_, because boxes_ is filled a frame after a box
  // opens and would look empty even if the box had come first.
  auto task = Outgame().Complete_Lobby_Quest(5, 0, false, [&seen] {
    seen.push_back(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty() ? "failed, no box yet"
                                                                        : "failed after the box");
  });
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(seen, std::vector<std::string>{"failed, no box yet"});
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
  EXPECT_TRUE(boxes_[0].closeButton);
  EXPECT_TRUE(QuestHeld(5)) << "applied before its code is looked at";
  // The answer carried a reward, yet neither the reward nor the gauge event may be queued for a
  // refusing code.
  EXPECT_TRUE(Queued().empty());
  // The wallet call can still be on its way when the task ends, so frames are run until it has
  // been recorded.
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetMyWallet").size() == 1; }));
}

// No answer at all differs from a refusal: nothing is applied, no box is shown and the wallet is
// not asked for, but the failure callback still runs, exactly once.
TEST_F(QuestFlowsTest, AQuestWithoutAnswerFailsWithoutABoxOfItsOwn) {
  script_->None(kComplete);
  int failed = 0;
  auto task = Outgame().Complete_Lobby_Quest(5, 0, false, [&failed] { ++failed; });
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(QuestHeld(5));
  // Gives a late wallet call twenty frames to show up before its absence is checked.
  Settle();
  EXPECT_TRUE(script_->CallsOf("GetMyWallet").empty());
}

// Both flows use the same server method and differ in the second argument: for index 8 the tab
// sends -1 and the main reward sends 0. Both also have to accept a null callback.
TEST_F(QuestFlowsTest, TheTabCollectsEveryFinishedQuestAndTheMainRewardItsOwn) {
  script_->Answer(kComplete, Completed(S::ErrorCode::SUCCESS, 8));
  auto tab = Outgame().LobbyQuestTabComplete(8, nullptr);
  ASSERT_TRUE(Run(tab));
  auto main = Outgame().LobbyQuestMainComplete(8, nullptr);
  ASSERT_TRUE(Run(main));
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Quest_V2"),
            (std::vector<std::string>{"8,-1,false", "8,0,false"}));
}

TEST_F(QuestFlowsTest, TheQuestListCallsBackWithoutAnAnswerTheAchievementListDoesNot) {
  script_->None("ILobbyService/GetLobbyQuest");
  script_->None("ILobbyService/GetLobbyAchieve");
  int quests = 0, achievements = 0;
  auto quest = Outgame().GetLobbyQuest([&quests] { ++quests; });
  ASSERT_TRUE(Run(quest));
  auto achieve = Outgame().GetLobbyAchieve([&achievements] { ++achievements; });
  ASSERT_TRUE(Run(achieve));
  EXPECT_EQ(quests, 1);
  EXPECT_EQ(achievements, 0);
  EXPECT_TRUE(boxes_.empty());

  // With an answer the same callback does run, which shows that the zero above came from the
  // missing answer and not from a callback that is never called.
  script_->Answer("ILobbyService/GetLobbyAchieve", S::LobbyQuest{});
  auto fetched = Outgame().GetLobbyAchieve([&achievements] { ++achievements; });
  ASSERT_TRUE(Run(fetched));
  EXPECT_EQ(achievements, 1);
}

TEST_F(QuestFlowsTest, AnAchievementCollectShowsItsRewardAndCallsBackInEveryOutcome) {
  struct Case {
    const char* name;
    bool answered;
    S::ErrorCode code;
    std::size_t queued;
    std::size_t boxes;
  };
  // Only success queues an event and only a refusal opens a box; a missing answer does neither.
  // The code in the last row is not used, since no answer is scripted there.
  const Case cases[] = {{"success", true, S::ErrorCode::SUCCESS, 1, 0},
                        {"refused", true, S::ErrorCode::INVALID_PARAM, 0, 1},
                        {"no answer", false, S::ErrorCode::SUCCESS, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The queue and boxes_ outlive a case, so both are emptied for the counts below to belong to
    // one case.
    Ev::Manager_Event::Instance()->CancelAll();
    boxes_.clear();
    if (c.answered) {
      script_->Answer(kComplete, Completed(c.code, 77));
    } else {
      script_->None(kComplete);
    }
    int completed = 0;
    auto task = Outgame().LobbyAchieveMainAllComplete(77, [&completed] { ++completed; });
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(completed, 1);
    // A refused answer is still handed back as the task's result; the result is null only when no
    // answer came.
    EXPECT_EQ(task.GetResult() != nullptr, c.answered);
    EXPECT_EQ(Queued().size(), c.queued);
    EXPECT_EQ(boxes_.size(), c.boxes);
  }
  // The calls of the three cases add up in the script, so front() is the one sent by the success
  // case.
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Quest_V2").front(), "77,-1,false");
  EXPECT_TRUE(script_->CallsOf("ClearReddot").empty()) << "achievements clear no red dot";
}

// The server's count decides: with 0 nothing is queued, and with 1 two calls in a row still leave
// a single event waiting.
TEST_F(QuestFlowsTest, TheAchievementCheckIsQueuedOnceAndOnlyWhileTheServerCountsOne) {
  auto& redDots = *Manager_Client_Info::Instance().Container_Red_Dot_Info();
  S::RedDotInfo none;
  none.reddotType = S::RedDotType::ACHIEVE_COMPLETE;
  none.reddot = 0;
  redDots.Apply(std::vector<S::RedDotInfo>{none});
  Process_Outgame::Complete_Achieve();
  EXPECT_TRUE(Queued().empty());

  S::RedDotInfo one = none;
  one.reddot = 1;
  redDots.Apply(std::vector<S::RedDotInfo>{one});
  Process_Outgame::Complete_Achieve();
  Process_Outgame::Complete_Achieve();
  EXPECT_EQ(Queued(), std::vector<std::string>{"Complete_Achieve"});
}

TEST_F(QuestFlowsTest, TheLobbysQuestTabRedrawsItsListUnlessItIsLocked) {
  Process_Outgame::RefreshLobbyQuestInfo();  // no tab: nothing
  eng::SceneObject* object = eng::SceneObject::Create("Quest_UI_Lobby_Tab");
  auto* tab = object->AddComponent<Corvel::Quest::Quest_UI_Lobby_Tab>();
  tab->_uiQuestListRenewal = eng::SceneObject::Create("QuestList", object)
                                 ->AddComponent<Corvel::Quest::Renewal_UI_Quest_List>();
  // The tab is not passed in: the call has to reach the object created above, where the first call
  // had none to reach.
  Process_Outgame::RefreshLobbyQuestInfo();
  EXPECT_EQ(tab->QuestListRefreshes(), 1);
  // The "MISSIONS_TAB" switch locks the tab: no redraw.
  auto lobby = rt::New<S::LobbyInfo>();
  S::Contents lock;
  lock.key = rt::NStr(std::string("MISSIONS_TAB"));
  lock.is_on = 0;
  lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{lock});
  Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  Process_Outgame::RefreshLobbyQuestInfo();
  // The count stays at 1, so the locked tab took no second redraw.
  EXPECT_EQ(tab->QuestListRefreshes(), 1);
  eng::Destroy(object);
}

}  // namespace quest_flows_test
