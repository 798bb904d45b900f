// The level-up road against the loopback game server: the level check and claim per level,
// the level-up popup's answer, the logs of a level reached and how refusals end the road.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_level.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/product_offer_containers.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "lobby/helper_lobby_event_resource.h"
#include "net/protocol/event_records.h"
#include "net/protocol/reward_records.h"
#include "outgame/shop_flow_port.h"
#include "outgame/tests/collect_flow_fixture.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "testing/recording_analytics_sink.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/ui_corvel.h"

namespace level_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using Callback = std::function<void(Corvel::UIKit::UICorvelPopup*)>;

// These full names script the server's answers. Recorded calls are compared by method name alone,
// without the service in front, so the two forms are not interchangeable.
constexpr const char* kCheck = "ILobbyService/CheckReward_Level_Up";
constexpr const char* kClaim = "ILobbyService/GetReward_Level_Up_V3";

// A bar is full when curExp reaches maxExp, as in Level(3, 100, 100), and experience may exceed
// it, as in Level(3, 250, 100). The tests write the maximum level with a maxExp of 0.
rt::Ref<S::InfoLevel> Level(int32_t level, int32_t curExp, int32_t maxExp) {
  auto info = rt::New<S::InfoLevel>();
  info->level = level;
  info->curExp = curExp;
  info->maxExp = maxExp;
  return info;
}

// The check and the claim answer with the same record type, so one helper serves both. The level
// may be null, and a test that needs currency changes fills in the record itself.
std::vector<uint8_t> Answer(S::ErrorCode code, rt::Ref<S::InfoLevel> level,
                            std::vector<S::ItemTypeValue> rewards = {}) {
  S::Reward_Level_Up answer;
  answer.errorCode = code;
  answer.changedLevel = std::move(level);
  answer.rewards = rt::NList<S::ItemTypeValue>(std::move(rewards));
  return testing_support::RpcScript::Bytes(answer);
}

// Plays the server and the player for the level flows: scripted answers stand for the check and
// the claim, and a window script presses the popup's button between them. Tests then compare the
// calls sent, the popups opened and the events left in the queue.
class LevelFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-level", "Up_UI_Common_Level");
    Start(R"({"UILevelUpPopup": "g-level"})");
    // A level-up that runs through also asks for the event list, so an empty answer is ready for
    // tests that do not care about it.
    script_->Answer("ILobbyService/GetEventList", S::UserEvents{});
    analytics_ = testing_support::RecordingAnalyticsSink::Install();
    // Kept as a member because TearDown must remove this same handler; it captures the fixture and
    // must not stay subscribed after it.
    handler_ = rt::Event<>::Handler([this] { ++levelUpsShown_; });
    Outgame().OnLevelUpComplete += handler_;
    // The player takes the normal reward, unless a test says otherwise.
    Choose("CollectCallback");
  }
  void TearDown() override {
    Outgame().OnLevelUpComplete -= handler_;
    testing_support::RecordingAnalyticsSink::Uninstall();
    OutgameFlowTest::TearDown();
  }
  // What the level-up popup does once it is seen: press the button of the callback, or
  // close without a choice ("").
  void Choose(const std::string& callbackKey) {
    // The key is captured by value because the script runs later, when a popup opens. Setting a
    // script again replaces what the popup does from then on, which lets a loop change the button
    // for each case.
    popups_.SetScript("UICorvelPopup", [callbackKey](UIBase& window) {
      if (callbackKey.empty()) {
        window.Remove();
        return;
      }
      // On this path the script does not remove the window; closing it is left to the code behind
      // the callback.
      auto callback = window.GetParam<Callback>(callbackKey);
      if (callback) callback(dynamic_cast<Corvel::UIKit::UICorvelPopup*>(&window));
    });
  }
  // Matches by the start of the line, because a recorded line carries its parameters after the
  // name, as in "af_level_up{af_param_1=5}".
  std::vector<std::string> Logged(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& line : analytics_->Names()) {
      if (line.rfind(name, 0) == 0) found.push_back(line);
    }
    return found;
  }
  // A level from 3 to 4 with two secret packs on sale at the tutorial step, by a game or not:
  // the packs reserved once the lobby events' refresh has run (waited for when one is expected).
  std::vector<std::string> ReservedAfterLevelUp(S::TutorialStep step, bool byGame, bool expected);
  std::shared_ptr<testing_support::RecordingAnalyticsSink> analytics_;
  rt::Event<>::Handler handler_;
  // Counts completions and not popups: a refused check raises OnLevelUpComplete once although no
  // popup opens.
  int levelUpsShown_ = 0;
};

TEST_F(LevelFlowsTest, AGameWorthTwoLevelsMakesTwoPairsOfCallsAndShowsTwoPopups) {
  // Starting from 250 of 100 at level 3, the first round leaves level 4 with 150 of 100, still a
  // full bar, so a second round follows. That one leaves 50 of 100 and the road stops.
  script_->AnswerSequence(kCheck, {Answer(S::ErrorCode::SUCCESS, Level(4, 150, 100)),
                                   Answer(S::ErrorCode::SUCCESS, Level(5, 50, 100))});
  script_->AnswerSequence(kClaim, {Answer(S::ErrorCode::SUCCESS, Level(4, 150, 100)),
                                   Answer(S::ErrorCode::SUCCESS, Level(5, 50, 100))});
  auto task = Outgame().LevelUp(Level(3, 250, 100), false);
  ASSERT_TRUE(Run(task));
  std::vector<std::string> levelCalls;
  for (const auto& call : script_->Calls()) {
    // Leaves out other traffic, such as the event list request, so that only the order of checks
    // and claims is compared.
    if (call.rfind("CheckReward", 0) == 0 || call.rfind("GetReward", 0) == 0)
      levelCalls.push_back(call);
  }
  EXPECT_EQ(levelCalls, (std::vector<std::string>{
                            "CheckReward_Level_Up()", "GetReward_Level_Up_V3(false,false)",
                            "CheckReward_Level_Up()", "GetReward_Level_Up_V3(false,false)"}));
  EXPECT_EQ(popups_.Opened().size(), 2u);
  EXPECT_EQ(levelUpsShown_, 2);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 5);
  // Levels 4 and 5: only 5 goes to attribution.
  EXPECT_EQ(Logged("af_level_up"), std::vector<std::string>{"af_level_up{af_param_1=5}"});
}

TEST_F(LevelFlowsTest, TheDoubleButtonSendsTheAdvertAndABannedPlayerGivesUpTheCash) {
  struct Case {
    const char* name;
    const char* button;
    bool banned;
    const char* claim;  // giveup, watchedAds
  };
  // The banned player presses the same button as one who takes the reward, yet the claim says
  // giveup. Closing without a choice still claims, with both flags false.
  const Case cases[] = {{"doubled", "CollectCallbackDouble", false, "false,true"},
                        {"banned", "CollectCallback", true, "true,false"},
                        {"closed without a choice", "", false, "false,false"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the calls of earlier cases would pile up, and the comparison with a single
    // claim would fail from the second case on.
    script_->ClearCalls();
    Choose(c.button);
    auto block = rt::New<S::BlockInfo>();
    block->blockType = c.banned ? 3 : 0;
    Manager_Client_Info::Instance().Info_User_Block().Set(block);
    S::ItemTypeValue cash;
    cash.type = S::REWARD_TYPE::CASH;
    cash.value = rt::Decimal(1);
    // The cash has to be in the check's answer, because that is what the flow knows before it
    // sends the claim with its giveup flag.
    script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(4, 0, 100), {cash}));
    script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 0, 100)));
    auto task = Outgame().LevelUpOnce(Level(3, 100, 100), false);
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(script_->CallsOf("GetReward_Level_Up_V3"), std::vector<std::string>{c.claim});
  }
}

TEST_F(LevelFlowsTest, LevelTwoLogsTheGuideStepOnceAndOddLevelsGoToAttribution) {
  struct Case {
    int32_t level;
    bool attribution;
  };
  // The rule is not plain parity: 10 is sent and 11 is not, while 3, 5 and 7 are sent and 2 and 4
  // are not. Both sides of 10 are here to hold that edge.
  const Case cases[] = {{2, false}, {3, true},  {4, false}, {5, true},
                        {7, true},  {10, true}, {11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Lines from earlier cases stay in the sink, so each case is judged by growth. Level 5, for
    // instance, finds one line from level 3 and must leave two.
    const std::size_t before = Logged("af_level_up").size();
    script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(c.level, 0, 100)));
    script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(c.level, 0, 100)));
    auto task = Outgame().LevelUpOnce(Level(c.level - 1, 100, 100), false);
    ASSERT_TRUE(Run(task));
    const auto sent = Logged("af_level_up");
    // Has to be fatal: with no line at all, back() below would read from an empty vector.
    ASSERT_EQ(sent.size(), before + (c.attribution ? 1 : 0));
    if (c.attribution) {
      EXPECT_EQ(sent.back(), "af_level_up{af_param_1=" + std::to_string(c.level) + "}");
    }
  }
  // Checked over the whole loop, so it proves both that level 2 logs the step and that the six
  // other levels add no further one.
  EXPECT_EQ(Logged("complete_guide"),
            std::vector<std::string>{"complete_guide{guide_step=claim_upgrade_reward}"});
}

TEST_F(LevelFlowsTest, ARefusedClaimAtTheMaximumAppliesItsLevelAndShowsTheBox) {
  // The check succeeds, so the popup is shown and the claim is sent; the refusal comes only at the
  // second call.
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(9, 0, 0)));
  script_->AnswerBytes(kClaim, Answer(S::ErrorCode::LEVELUP_MAX, Level(9, 0, 0)));
  auto task = Outgame().LevelUp(Level(8, 100, 100), false);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 9);
  // Must stop the test when no box was shown, since the next line reads the first one.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
  // Level 9 comes back with 0 of 0. It must not be taken for another full bar, which would start a
  // second check.
  EXPECT_EQ(script_->CallsOf("CheckReward_Level_Up").size(), 1u);
}

TEST_F(LevelFlowsTest, ARefusedCheckAsksForNoRewardAndIsNotRepeated) {
  // The server says the level is not due yet and hands back a record still showing a full bar.
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::LEVELUP_NOT_YET, Level(3, 100, 100)));
  // The claim is scripted to succeed on purpose: if the flow sent one after the refusal, the level
  // would become 4 and the checks below would notice.
  script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 0, 100)));
  auto task = Outgame().LevelUp(Level(3, 100, 100), false);
  // The returned record still shows 100 of 100, so a loop that looked only at the bar would ask
  // again without end. The time limit turns that into a failure.
  ASSERT_TRUE(Run(task, 10.0));
  EXPECT_EQ(script_->CallsOf("CheckReward_Level_Up").size(), 1u);
  EXPECT_TRUE(script_->CallsOf("GetReward_Level_Up_V3").empty())
      << "no reward the player never saw is given up";
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(popups_.Opened().empty());
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 3);
  // Listeners are still told that the level-up is over, even though nothing was gained.
  EXPECT_EQ(levelUpsShown_, 1);
}

TEST_F(LevelFlowsTest, ALevelCheckWithoutAnswerEndsTheRoad) {
  // No answer is a different case from a refusal: there is no error code and no record to apply,
  // so the flow has to stop with what it has.
  script_->None(kCheck);
  auto task = Outgame().LevelUp(Level(3, 250, 100), false);
  ASSERT_TRUE(Run(task, 10.0));
  EXPECT_TRUE(script_->CallsOf("GetReward_Level_Up_V3").empty());
  EXPECT_TRUE(script_->CallsOf("GetEventList").empty())
      << "no level-up event check after a lost call";
  // Completion is raised even after a lost call, so whoever waits for it is not left hanging.
  EXPECT_EQ(levelUpsShown_, 1);
}

TEST_F(LevelFlowsTest, TheNextLevelsRewardsComeFromThePendingOnesOrTheServer) {
  S::ItemTypeValue gems;
  gems.type = S::REWARD_TYPE::GEM;
  gems.value = rt::Decimal(30);
  // The code says the level is not due, but the rewards listed with it are still kept as the
  // pending ones. The level may be null here, as only the rewards are wanted.
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::LEVELUP_NOT_YET, nullptr, {gems}));
  auto first = Outgame().CheckReward_Level_Up();
  ASSERT_TRUE(Run(first));
  // The result is optional, so it must hold a value before its size is read on the next line.
  ASSERT_TRUE(first.GetResult().has_value());
  EXPECT_EQ(first.GetResult()->size(), 1u);
  // Nothing is cleared between the two requests. The call count staying at one shows that this
  // answer came from the rewards kept by the first.
  auto second = Outgame().CheckReward_Level_Up();
  ASSERT_TRUE(Run(second));
  EXPECT_EQ(script_->CallsOf("CheckReward_Level_Up").size(), 1u)
      << "the pending rewards are answered at once";
}

// The level-up popup torn down from inside its own button's callback, or by a cleared stack.
TEST_F(LevelFlowsTest, ALevelUpPopupDestroyedFromItsCallbackStillEndsTheLevel) {
  struct Case {
    const char* name;
    bool choose;  // press the button first
    bool clearStack;
    const char* claim;
  };
  // The expected claim is the same in all three cases: losing the popup, before or after the
  // choice, neither gives the reward up nor counts as a watched advert.
  const Case cases[] = {{"destroyed in its callback", true, false, "false,false"},
                        {"stack cleared in its callback", true, true, "false,false"},
                        {"destroyed before a choice", false, false, "false,false"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    // The case is copied into the script, which stays installed after the loop pass that set it.
    popups_.SetScript("UICorvelPopup", [c](UIBase& window) {
      auto tearDown = [c, &window] {
        if (c.clearStack) {
          UIManager::Instance()->Clear(true);
        } else {
          // Destroy takes effect at the end of the frame, so the window can still be used until
          // this script returns.
          eng::Destroy(window.GetSceneObject());
        }
      };
      if (!c.choose) {
        tearDown();
        return;
      }
      auto callback = window.GetParam<Callback>("CollectCallback");
      // Inside a lambda this leaves only the lambda. The claim check after the flow is what fails
      // the case if the callback was missing and nothing was sent.
      ASSERT_TRUE(callback);
      callback(dynamic_cast<Corvel::UIKit::UICorvelPopup*>(&window));
      tearDown();
    });
    script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(4, 0, 100)));
    script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 0, 100)));
    auto task = Outgame().LevelUpOnce(Level(3, 100, 100), false);
    ASSERT_TRUE(Run(task, 10.0));
    EXPECT_EQ(script_->CallsOf("GetReward_Level_Up_V3"), std::vector<std::string>{c.claim});
  }
}

TEST_F(LevelFlowsTest, ACollectedRewardRunsItsLevelUpThenQueuesTheNewItemsCheck) {
  // The check brings no level of its own; the new level comes from the claim's answer.
  script_->Answer(kCheck, S::Reward_Level_Up{});
  // The numbers follow the experience: 120 of 100 at level 3 fills one bar and leaves 20 of 100 at
  // level 4, so exactly one claim is due.
  script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 20, 100)));
  S::ItemTypeValue exp;
  exp.type = S::REWARD_TYPE::EXP;
  exp.value = rt::Decimal(120);
  auto task = Outgame().Reward_Collect(Corvel::UIKit::RewardData::Create(
      rt::NList<S::ItemTypeValue>{exp}, nullptr, Level(3, 120, 100), nullptr));
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(script_->CallsOf("GetReward_Level_Up_V3").size(), 1u);
  // The items' check is only queued here, not run, and it comes after the level-up has finished.
  EXPECT_EQ(Queued(), std::vector<std::string>{"AddItems"});

  // A lost level call ends the level chain only: the VIP step and the items' check still run.
  Ev::Manager_Event::Instance()->CancelAll();
  script_->ClearCalls();
  script_->None(kCheck);
  auto lost = Outgame().Reward_Collect(Corvel::UIKit::RewardData::Create(
      rt::NList<S::ItemTypeValue>{exp}, nullptr, Level(4, 120, 100), nullptr));
  ASSERT_TRUE(Run(lost, 10.0));
  EXPECT_EQ(Queued(), std::vector<std::string>{"AddItems"});
}

TEST_F(LevelFlowsTest, AnUnlockShownByTheVipStepReplacesTheWaitingVipNotice) {
  // The VIP step needs all three parts to show an unlock: a locked tier on the client, a
  // VIP_UNLOCK dot that is lit, and a server answer with a real tier.
  Manager_Client_Info::Instance().Info_User_Vip().Tier = S::VIP_TIER::LOCK;
  S::RedDotInfo dot;
  dot.reddotType = S::RedDotType::VIP_UNLOCK;
  dot.reddot = 1;
  Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(std::vector<S::RedDotInfo>{dot});
  S::VipInfo bronze;
  bronze.VipTier = S::VIP_TIER::BRONZE;
  script_->Answer("ILobbyService/VipInfo", bronze);
  // Replaces the fixture's script, since this popup is not answered by the level-up's callback; it
  // is simply closed.
  popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
  // The pointer is kept so that this very notice can be told apart from a later one of the same
  // kind.
  auto waiting = std::make_shared<Ev::VIPNotice>();
  Ev::Manager_Event::Instance()->RaiseEvent(waiting);
  // With no rewards and no level in the data, the level part has nothing to do and the VIP step is
  // reached directly.
  auto task = Outgame().Reward_Collect(
      Corvel::UIKit::RewardData::Create(rt::NList<S::ItemTypeValue>{}, nullptr, nullptr, nullptr));
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Queued(), (std::vector<std::string>{"AddItems", "VIPNotice"}));
  bool stillWaiting = false;
  // The names in the queue cannot show which notice is waiting, as old and new read the same.
  // Comparing pointers proves that the one raised above has gone.
  Ev::Manager_Event::Instance()->ForEach(
      [&](const std::shared_ptr<Ev::IEvent>& event) { stillWaiting |= event == waiting; });
  EXPECT_FALSE(stillWaiting) << "the older notice was cancelled";
}

TEST_F(LevelFlowsTest, AtTheMaximumLevelOrWithoutGameExperienceOnlyTheVipStepAndTheItemsCheckRun) {
  struct Case {
    const char* name;
    rt::Ref<S::InfoLevel> held;
    int32_t lastGameExp;
  };
  // Each row meets just one of the two conditions: level 30 still has 50 experience from the last
  // game, and level 3 has room in its bar but gained nothing.
  const Case cases[] = {{"maximum level", Level(30, 0, 0), 50},
                        {"no game experience", Level(3, 10, 100), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ev::Manager_Event::Instance()->CancelAll();
    script_->ClearCalls();
    Manager_Client_Info::Instance().Info_User_Level().Set(c.held);
    Manager_Client_Info::Instance().Info_User_Level().LastGameExp = c.lastGameExp;
    auto task = Outgame().Exp_Collect_GameProcessAsync(nullptr);
    ASSERT_TRUE(Run(task));
    // The VIP step runs here too, but with no unlock dot set up it sends nothing, so the list of
    // calls stays empty.
    EXPECT_TRUE(script_->Calls().empty());
    EXPECT_EQ(Queued(), std::vector<std::string>{"AddItems"});
  }
}

// Game experience without a level record to fill: nothing is asked and nothing is queued.
TEST_F(LevelFlowsTest, GameExperienceWithoutALevelRecordEndsTheFlowBeforeTheVipStep) {
  Ev::Manager_Event::Instance()->CancelAll();
  script_->ClearCalls();
  // A missing record differs from a record at the maximum: there the items' check is still queued,
  // here the flow stops before it.
  Manager_Client_Info::Instance().Info_User_Level().Set(nullptr);
  Manager_Client_Info::Instance().Info_User_Level().LastGameExp = 40;
  auto task = Outgame().Exp_Collect_GameProcessAsync(nullptr);
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_TRUE(Queued().empty());
  // The client info is one shared instance, so the experience set above is put back to zero.
  Manager_Client_Info::Instance().Info_User_Level().LastGameExp = 0;
}

TEST_F(LevelFlowsTest, AGameEndLevelBehindTheRecordAndTheLastGameIsNotApplied) {
  // The starting point for all three steps: level 3 with 10 of 100. A level of 3 with 5 is older
  // news and is dropped, while 3 with 40 is newer and is stored.
  Manager_Client_Info::Instance().Info_User_Level().Set(Level(3, 10, 100));
  Manager_Client_Info::Instance().Info_User_Level().LastGameExp = 0;
  // Same level with less experience than the record: behind, not applied.
  auto behind = Outgame().Exp_Collect_GameProcessAsync(Level(3, 5, 100));
  ASSERT_TRUE(Run(behind));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().Get()->curExp, 10);
  auto ahead = Outgame().Exp_Collect_GameProcessAsync(Level(3, 40, 100));
  ASSERT_TRUE(Run(ahead));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().Get()->curExp, 40);
  // The level is compared before the experience: level 4 with 0 is ahead of level 3 with 40,
  // although its experience is lower.
  auto nextLevel = Outgame().Exp_Collect_GameProcessAsync(Level(4, 0, 100));
  ASSERT_TRUE(Run(nextLevel));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 4);
}

// A secret pack on sale to 2099 with its picture and popup cool time.
S::dashboard_product SecretPack(int32_t id, const char* picture, int32_t coolTime) {
  S::dashboard_product product;
  product.product_id = id;
  product.product_type = static_cast<int32_t>(S::PRODUCT_TYPE::SECRET_PACK);
  product.image_name = rt::NStr(std::string(picture));
  product.popup_cooltime_min = coolTime;
  product.event_end_time = rt::DateTime(2099, 1, 1, 0, 0, 0);
  return product;
}

// The special-product reservations in the lobby's queue: "id guid cool-time [ignoring]".
std::vector<std::string> ReservedPacks() {
  std::vector<std::string> events =
      testing_support::QueuedEvents([](const Ev::IEvent& event) -> std::string {
        auto* popup = dynamic_cast<const Ev::Popup_Reserve_Special_Product*>(&event);
        if (!popup) return "";
        // An empty guid leaves two spaces in a row, so product 71 with a cool time of 30 reads "71
        // 30". The expected strings in the tests depend on that double space.
        return std::to_string(popup->ProductId) + " " + popup->Guid + " " +
               std::to_string(popup->CoolTime) + (popup->IgnoreOpenedCheck ? " ignoring" : "");
      });
  // Events of other kinds were turned into empty strings above; removing them leaves only the
  // reservations, in queue order.
  std::erase(events, std::string());
  return events;
}

std::vector<std::string> LevelFlowsTest::ReservedAfterLevelUp(S::TutorialStep step, bool byGame,
                                                              bool expected) {
  // Reservations of an earlier call must go first, or the wait at the end would be satisfied by an
  // old one.
  Ev::Manager_Event::Instance()->CancelAll();
  // Both packs are on sale at once, 71 ahead of 72, so a result naming 71 shows that the first is
  // chosen.
  Manager_Client_Info::Instance().Container_Special_Product_Info()->Apply(
      rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{
          SecretPack(71, "SecretA", 30), SecretPack(72, "SecretB", 5)}));
  Manager_Client_Info::Instance().Info_User_Tutorial().Set(step);
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(4, 10, 100)));
  script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 10, 100)));
  // One level only: 110 of 100 at level 3 becomes level 4 with the remaining 10, as both answers
  // say.
  auto task = Outgame().LevelUp(Level(3, 110, 100), byGame);
  EXPECT_TRUE(Run(task));
  // The reservation follows the lobby events' refresh.
  RunUntil([] { return !ReservedPacks().empty(); }, expected ? 10.0 : 0.3);
  // When no reservation is expected, the wait above runs its full 0.3 seconds, so an empty list
  // means that none came in that time and not that the test looked too soon.
  return ReservedPacks();
}

TEST_F(LevelFlowsTest, AGameLevelReservesTheFirstSecretPackOnceTheSecondTutorialHasEnded) {
  struct Case {
    const char* name;
    S::TutorialStep step;
    bool byGame;
    bool reserves;
  };
  // T2_END itself is still too early; a later step reserves the pack. The last row keeps that
  // later step and changes only byGame, so a level not won by playing is shown to reserve nothing.
  const Case cases[] = {
      {"second tutorial just ended", S::TutorialStep::T2_END, true, false},
      {"past the tutorials", S::TutorialStep::MISSION_TAB_TUTORIAL, true, true},
      {"not a game level", S::TutorialStep::MISSION_TAB_TUTORIAL, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReservedAfterLevelUp(c.step, c.byGame, c.reserves),
              c.reserves ? std::vector<std::string>{"71  30"} : std::vector<std::string>{});
  }
  // Straight: the first of two packs; then none, nothing reserved.
  Ev::Manager_Event::Instance()->CancelAll();
  // Calls the reservation directly, with no level-up around it. The result tells whether a pack
  // was found to reserve.
  EXPECT_TRUE(Process_Outgame::ReserveSecretPackProduct());
  EXPECT_EQ(ReservedPacks(), std::vector<std::string>{"71  30"});
  Ev::Manager_Event::Instance()->CancelAll();
  Manager_Client_Info::Instance().Container_Special_Product_Info()->Apply(
      rt::NList<S::dashboard_product>());
  EXPECT_FALSE(Process_Outgame::ReserveSecretPackProduct());
  EXPECT_TRUE(ReservedPacks().empty());
}

// The shop and tutorial side of the flows, as far as a level's secret-pack offer asks it: only
// whether a tutorial runs. Anything else asked of it fails the test.
class TutorialState final : public Corvel::Outgame::IShopFlowPort {
 public:
  // Left open to the test, which switches it between two level-ups while the port keeps using the
  // same object.
  bool running = false;
  bool IsTutorialProgressing() override { return running; }
  bool IsWebViewPayment() override {
    Unexpected("IsWebViewPayment");
    return false;
  }
  std::string PaymentUrl() override {
    Unexpected("PaymentUrl");
    return {};
  }
  eng::task::Task<bool> OpenCardPayment(std::shared_ptr<const S::IProductInfo>, int32_t, bool,
                                        PurchaseComplete) override {
    Unexpected("OpenCardPayment");
    co_return false;
  }
  eng::task::Task<bool> OpenSavedCardPayment(Corvel::Outgame::SavedCardPurchase,
                                             PurchaseComplete) override {
    Unexpected("OpenSavedCardPayment");
    co_return false;
  }
  void RefreshShopTabBanner(Corvel::Lobby::LobbyTab::ILobbyTab&, bool) override {
    Unexpected("RefreshShopTabBanner");
  }

 private:
  // ADD_FAILURE marks the test as failed without stopping it. That is why the methods above still
  // return a neutral value, which lets the flow finish.
  static void Unexpected(const char* call) { ADD_FAILURE() << "unexpected " << call; }
};

// A game level past the tutorials reserves no secret pack while a tutorial runs, and the same
// level reserves the first one once the tutorial has ended (the shop flows' port answers the
// tutorial manager's state; the composition root's tests cover that answer).
TEST_F(LevelFlowsTest, AGameLevelReservesNoSecretPackWhileATutorialRuns) {
  // The test keeps its own reference besides the one given to the port, so the state can be
  // changed after it has been installed.
  auto tutorial = std::make_shared<TutorialState>();
  Corvel::Outgame::ShopFlowPort::Set(tutorial);
  tutorial->running = true;
  EXPECT_EQ(ReservedAfterLevelUp(S::TutorialStep::MISSION_TAB_TUTORIAL, true, false),
            std::vector<std::string>{});
  // Step, level and packs stay as they were; the running flag is the one difference between the
  // two results.
  tutorial->running = false;
  EXPECT_EQ(ReservedAfterLevelUp(S::TutorialStep::MISSION_TAB_TUTORIAL, true, true),
            std::vector<std::string>{"71  30"});
}

// The lobby's level-up: the popup's buttons claim the reward; the queue then runs the reward,
// the after-level step and the level-up event's completion, in that order.
TEST_F(LevelFlowsTest, TheLobbysLevelUpPopupClaimsByItsButtonsAndQueuesTheStepsAfterIt) {
  struct Case {
    const char* name;
    const char* button;  // "" closes the popup without a choice
    bool banned;
    int claim;  // 0 success, 1 refused at the maximum (391), 2 no answer
    bool destroyInCallback;
    const char* sent;
    std::vector<std::string> queued;
    int32_t level;
    int32_t gems;
    int levelUps;
    int boxes;
  };
  // The two lists differ in Reward_Collect alone: a player who gives the reward up has nothing to
  // collect, but the steps after the level still run.
  const std::vector<std::string> taken{"Reward_Collect", "Up_Post_Level",
                                       "Complete_Lobby_Level_Up_Event"};
  const std::vector<std::string> givenUp{"Up_Post_Level", "Complete_Lobby_Level_Up_Event"};
  // Every case starts at level 3 with 100 gems. Taking the reward applies the answer's 130 before
  // the queued Reward_Collect has run. The banned player gets the same answer but stays at 100,
  // while the level still rises to 4.
  const Case cases[] = {
      {"taken", "CollectCallback", false, 0, false, "false,false", taken, 4, 130, 1, 0},
      {"doubled", "CollectCallbackDouble", false, 0, false, "false,true", taken, 4, 130, 1, 0},
      {"given up by a banned player", "CollectCallback", true, 0, false, "true,false", givenUp, 4,
       100, 1, 1},
      {"refused at the maximum",
       "CollectCallback",
       false,
       1,
       false,
       "false,false",
       {"Up_Post_Level"},
       9,
       100,
       1,
       1},
      {"unanswered", "CollectCallback", false, 2, false, "false,false", {}, 3, 100, 0, 0},
      {"popup destroyed in its button's callback", "CollectCallback", false, 0, true, "false,false",
       taken, 4, 130, 1, 0},
  };
  S::ItemTypeValue cash;
  cash.type = S::REWARD_TYPE::CASH;
  cash.value = rt::Decimal(1);
  S::ItemTypeValue gems;
  gems.type = S::REWARD_TYPE::GEM;
  gems.value = rt::Decimal(30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ev::Manager_Event::Instance()->CancelAll();
    script_->ClearCalls();
    boxes_.clear();
    levelUpsShown_ = 0;
    Ban(c.banned);
    Manager_Client_Info::Instance().Info_User_Level().Set(Level(3, 100, 100));
    // Each case gets a new currency record, because a reward taken in the case before has left 130
    // gems.
    auto held = rt::New<S::Currency_Info>();
    held->gem = 100;
    Manager_Client_Info::Instance().Info_User_Currency().Set(held);
    popups_.SetScript("UICorvelPopup", [&c](UIBase& window) {
      auto callback = window.GetParam<Callback>(c.button);
      ASSERT_TRUE(callback);
      callback(dynamic_cast<Corvel::UIKit::UICorvelPopup*>(&window));
      // The object is gone as soon as this returns, so the window must not be used after it. The
      // claim started by the callback has to carry on without its popup.
      if (c.destroyInCallback) eng::DestroyImmediate(window.GetSceneObject());
    });
    script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(4, 0, 100), {cash}));
    if (c.claim == 2) {
      script_->None(kClaim);
    } else {
      S::Reward_Level_Up claimed;
      claimed.errorCode = c.claim == 0 ? S::ErrorCode::SUCCESS : S::ErrorCode::LEVELUP_MAX;
      claimed.changedLevel = c.claim == 0 ? Level(4, 0, 100) : Level(9, 0, 0);
      // The gems and the 130 are put into the refused answer as well. The refused case expecting
      // 100 therefore shows that they are ignored, and not merely that they were absent.
      claimed.rewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{gems});
      claimed.changedCurrency = rt::New<S::Currency_Info>();
      claimed.changedCurrency->gem = 130;
      script_->Answer(kClaim, claimed);
    }
    auto task = Outgame().LevelUpProcess(Level(3, 100, 100), false);
    ASSERT_TRUE(Run(task, 10.0));
    // A popup destroyed under its claim ends the wait at once; the claim goes on by itself.
    RunUntil([&] { return levelUpsShown_ >= c.levelUps; }, 10.0);
    // In the unanswered case no completion is expected, so the wait above ends at once, and these
    // checks see the state that the lost claim left behind.
    EXPECT_EQ(script_->CallsOf("GetReward_Level_Up_V3"), std::vector<std::string>{c.sent});
    EXPECT_EQ(Queued(), c.queued);
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), c.level);
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get()->gem, c.gems);
    EXPECT_EQ(levelUpsShown_, c.levelUps);
    EXPECT_EQ(static_cast<int>(boxes_.size()), c.boxes) << "the ban box or the refusal's";
    EXPECT_TRUE(UIManager::Instance()->GetUIBase<Corvel::UIKit::UICorvelPopup>(eUILayer::BASE) ==
                nullptr)
        << "the popup is closed";
  }
  // Lifts the ban so that it does not stay on the shared client info after this test.
  Ban(false);
}

TEST_F(LevelFlowsTest, ARefusedLobbyLevelCheckOpensNoPopupAndQueuesTheAfterLevelStep) {
  // The refusal carries level 5, further on than the player's 3. That record is applied even
  // though no reward is shown or claimed.
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::LEVELUP_NOT_YET, Level(5, 10, 100)));
  auto task = Outgame().LevelUpProcess(Level(3, 100, 100), false);
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(popups_.Opened().empty());
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 5);
  // Only the after-level step follows. The event's completion is missing here, unlike after a
  // level that was really taken.
  EXPECT_EQ(Queued(), std::vector<std::string>{"Up_Post_Level"});
  EXPECT_EQ(levelUpsShown_, 1);
  // A record without a full bar asks nothing.
  script_->ClearCalls();
  // With 10 of 100 there is no level to ask about, so the flow must finish without reaching the
  // server.
  auto none = Outgame().LevelUpProcess(Level(3, 10, 100), false);
  ASSERT_TRUE(Run(none));
  EXPECT_TRUE(script_->Calls().empty());
}

// --- The experience counter after a level-up ---

// The lobby's experience counter over the collect popup; its level widget shows the level
// number, the bar and the bar's percentage.
class PostLevelTest : public collect_flow_fixture::CollectFlowTest {
 protected:
  // The counter is placed after the base fixture is ready, since it is put on that fixture's
  // screen.
  void SetUp() override {
    CollectFlowTest::SetUp();
    PlaceCounter();
  }
  void PlaceCounter() {
    using Counter = Corvel::UIKit::Exp_UI_Currency_Target;
    // Registered for the Exp effect, so the level steps find it as the target of experience. The
    // lambda builds the widget's parts and stores the widget in level_ for the tests to read.
    counter_ =
        OnScreen<Counter>(Corvel::UIKit::CurrencyEffectType::Exp, "Exp", [this](Counter& counter) {
          eng::SceneObject* root = counter.GetSceneObject();
          auto* level =
              eng::SceneObject::Create("Level", root)->AddComponent<Corvel::Account::UILevel>();
          level->LevelText =
              eng::SceneObject::Create("LevelText", root)->AddComponent<eng::Label>();
          level->ExpText = eng::SceneObject::Create("ExpText", root)->AddComponent<eng::Label>();
          level->ExpGauge = eng::SceneObject::Create("Bar", root)->AddComponent<eng::Slider>();
          counter.Level = level;
          level_ = level;
        });
  }
  // A fraction from 0 to 1, whereas Percent() gives the text beside it, so 30 of 100 is 0.3 here
  // and "30%" there.
  float Bar() const { return level_->ExpGauge->Value(); }
  std::string Percent() const { return level_->ExpText->Text(); }
  eng::ObjPtr<Corvel::UIKit::Exp_UI_Currency_Target> counter_;
  eng::ObjPtr<Corvel::Account::UILevel> level_;
};

TEST_F(PostLevelTest, TheCounterStartsTheNewLevelEmptyAndFillsUpToItsExperience) {
  Manager_Client_Info::Instance().Info_User_Level().Set(Level(4, 30, 100));
  auto task = Outgame().Up_Post_Level(Level(4, 30, 100));
  // Checked before a single frame has run: the reset to an empty bar happens inside the call, not
  // with the first step of the fill.
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  EXPECT_EQ(Percent(), "0%");
  EXPECT_EQ(level_->LevelText->Text(), "4");
  EXPECT_FALSE(task.IsCompleted()) << "the step lasts as long as the fill";
  bool partway = false;
  ASSERT_TRUE(RunUntil([&] {
    // Sampled on each check while the step is still running. A value strictly between 0 and 0.3 is
    // proof of a gradual fill; a bar that jumped straight to 30 of 100 would never give one.
    partway |= !task.IsCompleted() && Bar() > 0.0f && Bar() < 0.3f;
    return task.IsCompleted();
  }));
  EXPECT_TRUE(partway) << "the bar fills over time";
  EXPECT_FLOAT_EQ(Bar(), 0.3f);
  EXPECT_EQ(Percent(), "30%");
}

TEST_F(PostLevelTest, AtTheMaximumOrWithNothingGainedTheCounterShowsTheRecordAtOnce) {
  struct Case {
    const char* name;
    rt::Ref<S::InfoLevel> record;
    float bar;
    const char* percent;
  };
  // Level 30 has a maxExp of 0, so its bar cannot come from a division; it is shown full. Level 5
  // with 0 of 100 is an ordinary fraction that happens to be zero.
  const Case cases[] = {{"maximum level", Level(30, 0, 0), 1.0f, "100%"},
                        {"nothing gained yet", Level(5, 0, 100), 0.0f, "0%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager_Client_Info::Instance().Info_User_Level().Set(c.record);
    auto task = Outgame().Up_Post_Level(c.record);
    // The task must be finished on return, with no frame run in between.
    EXPECT_TRUE(task.IsCompleted()) << "no fill to wait for";
    EXPECT_FLOAT_EQ(Bar(), c.bar);
    EXPECT_EQ(Percent(), c.percent);
    EXPECT_EQ(level_->LevelText->Text(), std::to_string(c.record->level));
  }
}

// The step waits on the counter's fill; a counter that goes before its fill ends, also from
// inside its own bar's change, ends the step with it.
TEST_F(PostLevelTest, ACounterDestroyedBeforeItsFillEndsStillEndsTheStep) {
  enum class How { Now, EndOfFrame, InsideItsBarsChange };
  struct Case {
    const char* name;
    How how;
  };
  const Case cases[] = {{"destroyed at once", How::Now},
                        {"destroyed at the end of the frame", How::EndOfFrame},
                        {"destroyed inside its bar's change", How::InsideItsBarsChange}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before destroyed the counter, and its pointer now tests as false. Placing a new one
    // renews level_ as well.
    if (!counter_) PlaceCounter();
    Manager_Client_Info::Instance().Info_User_Level().Set(Level(4, 60, 100));
    // A separate pointer to the object, which the listener below can hold by value and the test
    // can still ask after the counter has gone.
    const eng::ObjPtr<eng::SceneObject> object(counter_->GetSceneObject());
    if (c.how == How::InsideItsBarsChange) {
      level_->ExpGauge->OnValueChanged().AddListener([object](float value) {
        // The fill first sets the bar to 0, and that change must not trigger the destruction. Only
        // the first value above 0 does, which is from within the slider's own notification.
        if (value > 0.0f) eng::DestroyImmediate(object.Get());
      });
    }
    auto task = Outgame().Up_Post_Level(Level(4, 60, 100));
    // The object is tested first because Bar() reads the widget, which no longer exists once the
    // listener has destroyed it.
    ASSERT_TRUE(RunUntil([&] { return !object || Bar() > 0.0f; }));
    // In the third case the listener has already done the work during the wait, and the step may
    // be over, so neither the check nor the destruction applies to it.
    if (c.how != How::InsideItsBarsChange) {
      ASSERT_FALSE(task.IsCompleted()) << "the fill was under way";
      if (c.how == How::Now) {
        eng::DestroyImmediate(object.Get());
      } else {
        eng::Destroy(object.Get());
      }
    }
    ASSERT_TRUE(Run(task, 5.0)) << "the step ended with its counter";
    EXPECT_FALSE(object);
  }
}

// An event reward collected at once counts the last game's experience out: that shows with the
// game's own result. The record holds 30 after the reward, 50 of it from the last game.
TEST_F(PostLevelTest, AnEventRewardCollectedAtOnceShowsTheExperienceWithoutTheLastGames) {
  auto& levels = Manager_Client_Info::Instance().Info_User_Level();
  levels.Set(Level(4, 80, 100));
  // The widget is set to 80 of 100 by hand, so the empty bar expected at the end is a real change
  // and not its starting state.
  level_->Set(*Level(4, 80, 100));
  levels.LastGameExp = 50;
  S::Mission_Event mission;
  mission.eventIndex = 12;
  mission.eventType = S::EVENT_GOAL_TYPE::PLAY;
  // Current and target are equal, which makes the mission complete and its reward ready to
  // collect. The index must match the 12 passed to GetLobbyEventReward.
  mission.currentValue = mission.targetValue = 5;
  Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(mission);
  S::ItemTypeValue exp;
  exp.type = S::REWARD_TYPE::EXP;
  exp.value = rt::Decimal(20);
  S::Complete_Lobby_Event answer;
  answer.rewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{exp});
  answer.changedLevel = Level(4, 30, 100);
  script_->Answer("ILobbyService/Complete_Lobby_Event_V2", answer);
  auto task = Outgame().GetLobbyEventReward(12, {exp}, false, nullptr, 0);
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(task.GetResult());
  // Taking the last game's 50 from the record's 30 would give less than nothing, so the bar stops
  // at 0. Without the deduction it would stand at 0.3.
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  EXPECT_EQ(Percent(), "0%");
}

}  // namespace level_flows_test
