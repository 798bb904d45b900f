// Collecting a finished quest step from a tutorial row, over the loopback game server.
#include <gtest/gtest.h>

#include "data/client/manager_client_info.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/tasks/forget.h"
#include "events/queue/quest_events.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "testing/animator_states.h"
#include "tutorial_fixture.h"

namespace {

using namespace tutorial_fixture;
namespace S = Corvel::Shared;
namespace N = Corvel::Client::Network;
namespace E = Corvel::Outgame::Event;

// Shared by the server's answer and the call count, so both refer to the same method.
const char* const kPath = "/ILobbyService/Complete_Lobby_Quest_V2";

// Handles each event on the frame after it arrives and notes it.
class NotingHandler final : public E::IHandler {
 public:
  // The list is borrowed and must outlive the handler; here it is the fixture's handled_.
  explicit NotingHandler(std::vector<std::string>* seen) : seen_(seen) {}
  void HandleEvent(const std::shared_ptr<E::IEvent>& event) override {
    // The note is the class name, followed for a gauge by the quest's main index and for a reward
    // by the number of rewards, as in "Corvel.Outgame.Event.Reward_Collect 1".
    std::string note = event->ClassName();
    if (auto gauge = std::dynamic_pointer_cast<E::Gauge_Increase_Normal_Quest>(event)) {
      note += " " + std::to_string(gauge->QuestMainIndex);
    }
    if (auto reward = std::dynamic_pointer_cast<E::Reward_Collect>(event)) {
      note += " " + std::to_string(reward->Data.Rewards.size());
    }
    // Noted on arrival and before completion, so the list keeps the order in which events were
    // handed over.
    seen_->push_back(note);
    eng::task::Forget(CompleteLater(event));
  }

 private:
  // Static, with the event taken by value: the coroutine keeps its own reference across the frame
  // and does not need the handler to be alive when it resumes.
  static eng::task::Task<void> CompleteLater(std::shared_ptr<E::IEvent> event) {
    co_await eng::task::NextFrame();
    event->SetComplete();
  }
  std::vector<std::string>* seen_;
};

// Runs one Complete_Mission row against a quest row object, with a loopback server answering the
// call. A test sets the step's progress and the answer first, then starts tutorial 30.
class CompleteMissionTest : public TutorialTest {
 protected:
  // The client's ports and the environment, which carries the loopback server's port, are set
  // before Connect, so the connection is made to the test server.
  void SetUp() override {
    TutorialTest::SetUp();
    data_ = std::make_shared<calls_testing::CallsClientData>();
    N::NetworkPorts::SetClientData(data_);
    N::NetworkPorts::SetAppState(std::make_shared<calls_testing::CallsAppState>());
    N::NetworkPorts::SetUiKit(std::make_shared<calls_testing::CallsUiKit>());
    N::NetworkPorts::SetPlugins(std::make_shared<calls_testing::CallsPlugins>());
    auto environment = std::make_shared<wrapper_testing::LoopbackEnvironment>();
    environment->port = server_.Port();
    N::Settings_Network::SetEnvironment(environment);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(
        std::make_shared<wrapper_testing::EchoStrings>());
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    GeneratedClientInitializer::Register();
    N::Wrapper_Magic_Onion_Service::Instance()->Connect();
    for (const char* name : {"Corvel.Outgame.Event.Handler_Reward_Collect",
                             "Corvel.Outgame.Event.Handler_Gauge_Increase_Normal_Quest"}) {
      // Registered under the names of the reward and gauge handlers, so those events end up as
      // notes. Every handler made writes to the same handled_.
      E::Manager_Event::RegisterHandlerClass(
          name, [this] { return std::make_shared<NotingHandler>(&handled_); });
    }
    // The command value is the name of the scene object created next; the two have to match for
    // the command to find its row.
    Start(R"([{"Index":30,"Command":"Complete_Mission","CommandValue":"QuestRow"}])");
    eng::SceneObject* object = eng::SceneObject::Create("QuestRow");
    row_ = object->AddComponent<Corvel::Quest::Renewal_UI_Quest_Sub_Component>();
    // The row's completion clip (one second) and the mark it shows once taken.
    auto* animator = eng::SceneObject::Create("Anim", object)->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(
        testing_support::LoopingStates("QuestRow", {"Progress", "ClickComplete"}));
    row_->RewardAnim = animator;
    row_->Complete = eng::SceneObject::Create("Complete", object);
    // Starts hidden, so finding it active later proves that the completion played.
    row_->Complete->SetActive(false);
  }

  // Quest 7, step 2 are the numbers the request is expected to carry and the answer repeats. The
  // step is complete when current reaches target: 5 of 5 is, 4 of 5 is not.
  void SetStep(int current, int target) {
    auto info = std::make_shared<S::QuestSubs>();
    info->questIndex = 7;
    info->subIndex = 2;
    info->currentValue = current;
    info->targetValue = target;
    row_->subInfo = info;
  }

  // The reward and level 12 are sent whatever the code, so with an error code the test can show
  // that the client ignores them. The body is serialized once and copied into the handler, which
  // therefore does not depend on this function's locals.
  void AnswerWith(S::ErrorCode code) {
    S::Complete_Lobby_Quest answer;
    answer.errorCode = code;
    answer.questIdx = 7;
    answer.subIdx = 2;
    answer.rewards = std::vector<S::ItemTypeValue>{S::ItemTypeValue{}};
    answer.changedLevel = rt::New<S::InfoLevel>();
    answer.changedLevel->level = 12;
    const std::vector<uint8_t> body = eng::MessagePackSerializer::Serialize(answer);
    server_.Handle(kPath, [body](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      reply.body = body;
      return reply;
    });
  }

  // Counts only the collect call, so anything else the client sends while connecting does not
  // disturb the numbers.
  std::size_t Calls() const {
    std::size_t count = 0;
    for (const auto& request : server_.Requests()) count += request.method == kPath ? 1 : 0;
    return count;
  }

  // False when the tutorial has not ended within 20 seconds, which fails the caller's assertion.
  bool RunToEnd() {
    return driver_.TickUntilWithin([&] { return !ends_.empty(); }, 20.0);
  }

  testing_support::LoopbackRpcServer server_;
  std::shared_ptr<calls_testing::CallsClientData> data_;
  Corvel::Quest::Renewal_UI_Quest_Sub_Component* row_ = nullptr;
  std::vector<std::string> handled_;
};

// A successful answer is prepared although no call is expected: a call made by mistake would then
// go through and show up in the count and in the noted events.
TEST_F(CompleteMissionTest, AStepBelowItsTargetFinishesWithoutACall) {
  SetStep(4, 5);
  AnswerWith(S::ErrorCode::SUCCESS);
  ASSERT_TRUE(StartRecorded(30));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Calls(), 0u);
  EXPECT_FALSE(row_->Complete->ActiveSelf()) << "no completion played";
  EXPECT_TRUE(handled_.empty());
}

TEST_F(CompleteMissionTest, ACompletableStepAnimatesThenCallsThenShowsTheRewardAndTheGauge) {
  SetStep(5, 5);
  AnswerWith(S::ErrorCode::SUCCESS);
  ASSERT_TRUE(StartRecorded(30));
  driver_.Tick(2);
  EXPECT_EQ(row_->RewardAnim->GetCurrentAnimatorStateInfo(0).name, "ClickComplete");
  EXPECT_EQ(Calls(), 0u);  // not before the animation has played
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(row_->Complete->ActiveSelf()) << "the completion played";
  ASSERT_EQ(Calls(), 1u);
  // Quest index, step index and a false flag, in that order on the wire.
  EXPECT_EQ(calls_testing::Render(server_.Requests().back().body), "[7,2,false]");
  // The reward comes before the gauge. The 1 is the single reward in the answer and the 7 is the
  // quest's index.
  EXPECT_EQ(handled_,
            (std::vector<std::string>{"Corvel.Outgame.Event.Reward_Collect 1",
                                      "Corvel.Outgame.Event.Gauge_Increase_Normal_Quest 7"}));
  // The level comes from the answer's changedLevel, so the answer was applied to the client's
  // data.
  EXPECT_EQ(D::Manager_Client_Info::Instance().GetUserLevel(), 12);
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

// The failure still ends the tutorial, so a refused collection does not leave the player stuck in
// the step.
TEST_F(CompleteMissionTest, AFailedCollectionAppliesNothingAndRaisesNoEvent) {
  SetStep(5, 5);
  AnswerWith(S::ErrorCode::UNKNOWN);
  // Read before the run, so the check holds whatever level the shared client info has at that
  // point.
  const int levelBefore = D::Manager_Client_Info::Instance().GetUserLevel();
  ASSERT_TRUE(StartRecorded(30));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Calls(), 1u);
  // The 7 in the logged message is the quest index.
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "result.IsSuccess() == false (7)"));
  EXPECT_EQ(D::Manager_Client_Info::Instance().GetUserLevel(), levelBefore);
  EXPECT_TRUE(handled_.empty());
}

}  // namespace
