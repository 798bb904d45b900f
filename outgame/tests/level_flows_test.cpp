// The level-up road against the loopback game server: the level check and claim per level,
// the level-up popup's answer, the logs of a level reached and how refusals end the road.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "data/info/product_offer_containers.h"
#include "lobby/helper_lobby_event_resource.h"
#include "net/protocol/reward_records.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "testing/recording_analytics_sink.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/ui_corvel.h"

namespace level_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using Callback = std::function<void(Corvel::UIKit::UICorvelPopup*)>;

constexpr const char* kCheck = "ILobbyService/CheckReward_Level_Up";
constexpr const char* kClaim = "ILobbyService/GetReward_Level_Up_V3";

rt::Ref<S::InfoLevel> Level(int32_t level, int32_t curExp, int32_t maxExp) {
  auto info = rt::New<S::InfoLevel>();
  info->level = level;
  info->curExp = curExp;
  info->maxExp = maxExp;
  return info;
}

std::vector<uint8_t> Answer(S::ErrorCode code, rt::Ref<S::InfoLevel> level, std::vector<S::ItemTypeValue> rewards = {}) {
  S::Reward_Level_Up answer;
  answer.errorCode = code;
  answer.changedLevel = std::move(level);
  answer.rewards = rt::NList<S::ItemTypeValue>(std::move(rewards));
  return testing_support::RpcScript::Bytes(answer);
}

class LevelFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-level", "Up_UI_Common_Level");
    Start(R"({"UILevelUpPopup": "g-level"})");
    script_->Answer("ILobbyService/GetEventList", S::UserEvents{});
    analytics_ = testing_support::RecordingAnalyticsSink::Install();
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
    popups_.SetScript("UICorvelPopup", [callbackKey](UIBase& window) {
      if (callbackKey.empty()) {
        window.Remove();
        return;
      }
      auto callback = window.GetParam<Callback>(callbackKey);
      if (callback) callback(dynamic_cast<Corvel::UIKit::UICorvelPopup*>(&window));
    });
  }
  std::vector<std::string> Logged(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& line : analytics_->Names()) {
      if (line.rfind(name, 0) == 0) found.push_back(line);
    }
    return found;
  }
  std::shared_ptr<testing_support::RecordingAnalyticsSink> analytics_;
  rt::Event<>::Handler handler_;
  int levelUpsShown_ = 0;
};

TEST_F(LevelFlowsTest, AGameWorthTwoLevelsMakesTwoPairsOfCallsAndShowsTwoPopups) {
  script_->AnswerSequence(kCheck, {Answer(S::ErrorCode::SUCCESS, Level(4, 150, 100)),
                                   Answer(S::ErrorCode::SUCCESS, Level(5, 50, 100))});
  script_->AnswerSequence(kClaim, {Answer(S::ErrorCode::SUCCESS, Level(4, 150, 100)),
                                   Answer(S::ErrorCode::SUCCESS, Level(5, 50, 100))});
  auto task = Outgame().LevelUp(Level(3, 250, 100), false);
  ASSERT_TRUE(Run(task));
  std::vector<std::string> levelCalls;
  for (const auto& call : script_->Calls()) {
    if (call.rfind("CheckReward", 0) == 0 || call.rfind("GetReward", 0) == 0) levelCalls.push_back(call);
  }
  EXPECT_EQ(levelCalls,
            (std::vector<std::string>{"CheckReward_Level_Up()", "GetReward_Level_Up_V3(false,false)",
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
  const Case cases[] = {{"doubled", "CollectCallbackDouble", false, "false,true"},
                        {"banned", "CollectCallback", true, "true,false"},
                        {"closed without a choice", "", false, "false,false"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    Choose(c.button);
    auto block = rt::New<S::BlockInfo>();
    block->blockType = c.banned ? 3 : 0;
    Manager_Client_Info::Instance().Info_User_Block().Set(block);
    S::ItemTypeValue cash;
    cash.type = S::REWARD_TYPE::CASH;
    cash.value = rt::Decimal(1);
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
  const Case cases[] = {{2, false}, {3, true}, {4, false}, {5, true}, {7, true}, {10, true}, {11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const std::size_t before = Logged("af_level_up").size();
    script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(c.level, 0, 100)));
    script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(c.level, 0, 100)));
    auto task = Outgame().LevelUpOnce(Level(c.level - 1, 100, 100), false);
    ASSERT_TRUE(Run(task));
    const auto sent = Logged("af_level_up");
    ASSERT_EQ(sent.size(), before + (c.attribution ? 1 : 0));
    if (c.attribution) {
      EXPECT_EQ(sent.back(), "af_level_up{af_param_1=" + std::to_string(c.level) + "}");
    }
  }
  EXPECT_EQ(Logged("complete_guide"), std::vector<std::string>{"complete_guide{guide_step=claim_upgrade_reward}"});
}

TEST_F(LevelFlowsTest, ARefusedClaimAtTheMaximumAppliesItsLevelAndShowsTheBox) {
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(9, 0, 0)));
  script_->AnswerBytes(kClaim, Answer(S::ErrorCode::LEVELUP_MAX, Level(9, 0, 0)));
  auto task = Outgame().LevelUp(Level(8, 100, 100), false);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 9);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
  EXPECT_EQ(script_->CallsOf("CheckReward_Level_Up").size(), 1u);
}

TEST_F(LevelFlowsTest, ARefusedCheckAsksForNoRewardAndIsNotRepeated) {
  // The server says the level is not due yet and hands back a record still showing a full bar.
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::LEVELUP_NOT_YET, Level(3, 100, 100)));
  script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 0, 100)));
  auto task = Outgame().LevelUp(Level(3, 100, 100), false);
  ASSERT_TRUE(Run(task, 10.0));
  EXPECT_EQ(script_->CallsOf("CheckReward_Level_Up").size(), 1u);
  EXPECT_TRUE(script_->CallsOf("GetReward_Level_Up_V3").empty()) << "no reward the player never saw is given up";
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(popups_.Opened().empty());
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 3);
  EXPECT_EQ(levelUpsShown_, 1);
}

TEST_F(LevelFlowsTest, ALevelCheckWithoutAnswerEndsTheRoad) {
  script_->None(kCheck);
  auto task = Outgame().LevelUp(Level(3, 250, 100), false);
  ASSERT_TRUE(Run(task, 10.0));
  EXPECT_TRUE(script_->CallsOf("GetReward_Level_Up_V3").empty());
  EXPECT_TRUE(script_->CallsOf("GetEventList").empty()) << "no level-up event check after a lost call";
  EXPECT_EQ(levelUpsShown_, 1);
}

TEST_F(LevelFlowsTest, TheNextLevelsRewardsComeFromThePendingOnesOrTheServer) {
  S::ItemTypeValue gems;
  gems.type = S::REWARD_TYPE::GEM;
  gems.value = rt::Decimal(30);
  script_->AnswerBytes(kCheck, Answer(S::ErrorCode::LEVELUP_NOT_YET, nullptr, {gems}));
  auto first = Outgame().CheckReward_Level_Up();
  ASSERT_TRUE(Run(first));
  ASSERT_TRUE(first.GetResult().has_value());
  EXPECT_EQ(first.GetResult()->size(), 1u);
  auto second = Outgame().CheckReward_Level_Up();
  ASSERT_TRUE(Run(second));
  EXPECT_EQ(script_->CallsOf("CheckReward_Level_Up").size(), 1u) << "the pending rewards are answered at once";
}

// The level-up popup torn down from inside its own button's callback, or by a cleared stack.
TEST_F(LevelFlowsTest, ALevelUpPopupDestroyedFromItsCallbackStillEndsTheLevel) {
  struct Case {
    const char* name;
    bool choose;  // press the button first
    bool clearStack;
    const char* claim;
  };
  const Case cases[] = {{"destroyed in its callback", true, false, "false,false"},
                        {"stack cleared in its callback", true, true, "false,false"},
                        {"destroyed before a choice", false, false, "false,false"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    popups_.SetScript("UICorvelPopup", [c](UIBase& window) {
      auto tearDown = [c, &window] {
        if (c.clearStack) {
          UIManager::Instance()->Clear(true);
        } else {
          eng::Destroy(window.GetSceneObject());
        }
      };
      if (!c.choose) {
        tearDown();
        return;
      }
      auto callback = window.GetParam<Callback>("CollectCallback");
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
  script_->Answer(kCheck, S::Reward_Level_Up{});
  script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 20, 100)));
  S::ItemTypeValue exp;
  exp.type = S::REWARD_TYPE::EXP;
  exp.value = rt::Decimal(120);
  auto task = Outgame().Reward_Collect(
      Corvel::UIKit::RewardData::Create(rt::NList<S::ItemTypeValue>{exp}, nullptr, Level(3, 120, 100), nullptr));
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(script_->CallsOf("GetReward_Level_Up_V3").size(), 1u);
  EXPECT_EQ(Queued(), std::vector<std::string>{"AddItems"});

  // A lost level call ends the chain before the items' check.
  Ev::Manager_Event::Instance()->CancelAll();
  script_->None(kCheck);
  auto lost = Outgame().Reward_Collect(
      Corvel::UIKit::RewardData::Create(rt::NList<S::ItemTypeValue>{exp}, nullptr, Level(4, 120, 100), nullptr));
  ASSERT_TRUE(Run(lost, 10.0));
  EXPECT_TRUE(Queued().empty());
}

TEST_F(LevelFlowsTest, AnUnlockShownByTheVipStepReplacesTheWaitingVipNotice) {
  Manager_Client_Info::Instance().Info_User_Vip().Tier = S::VIP_TIER::LOCK;
  S::RedDotInfo dot;
  dot.reddotType = S::RedDotType::VIP_UNLOCK;
  dot.reddot = 1;
  Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(std::vector<S::RedDotInfo>{dot});
  S::VipInfo bronze;
  bronze.VipTier = S::VIP_TIER::BRONZE;
  script_->Answer("ILobbyService/VipInfo", bronze);
  popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
  auto waiting = std::make_shared<Ev::VIPNotice>();
  Ev::Manager_Event::Instance()->RaiseEvent(waiting);
  auto task = Outgame().Reward_Collect(Corvel::UIKit::RewardData::Create(rt::NList<S::ItemTypeValue>{}, nullptr, nullptr, nullptr));
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Queued(), (std::vector<std::string>{"AddItems", "VIPNotice"}));
  bool stillWaiting = false;
  Ev::Manager_Event::Instance()->ForEach([&](const std::shared_ptr<Ev::IEvent>& event) { stillWaiting |= event == waiting; });
  EXPECT_FALSE(stillWaiting) << "the older notice was cancelled";
}

TEST_F(LevelFlowsTest, AtTheMaximumLevelOrWithoutGameExperienceOnlyTheVipStepAndTheItemsCheckRun) {
  struct Case {
    const char* name;
    rt::Ref<S::InfoLevel> held;
    int32_t lastGameExp;
  };
  const Case cases[] = {{"maximum level", Level(30, 0, 0), 50}, {"no game experience", Level(3, 10, 100), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ev::Manager_Event::Instance()->CancelAll();
    script_->ClearCalls();
    Manager_Client_Info::Instance().Info_User_Level().Set(c.held);
    Manager_Client_Info::Instance().Info_User_Level().LastGameExp = c.lastGameExp;
    auto task = Outgame().Exp_Collect_GameProcessAsync(nullptr);
    ASSERT_TRUE(Run(task));
    EXPECT_TRUE(script_->Calls().empty());
    EXPECT_EQ(Queued(), std::vector<std::string>{"AddItems"});
  }
}

TEST_F(LevelFlowsTest, AGameEndLevelBehindTheRecordAndTheLastGameIsNotApplied) {
  Manager_Client_Info::Instance().Info_User_Level().Set(Level(3, 10, 100));
  Manager_Client_Info::Instance().Info_User_Level().LastGameExp = 0;
  // Same level with less experience than the record: behind, not applied.
  auto behind = Outgame().Exp_Collect_GameProcessAsync(Level(3, 5, 100));
  ASSERT_TRUE(Run(behind));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().Get()->curExp, 10);
  auto ahead = Outgame().Exp_Collect_GameProcessAsync(Level(3, 40, 100));
  ASSERT_TRUE(Run(ahead));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().Get()->curExp, 40);
  auto nextLevel = Outgame().Exp_Collect_GameProcessAsync(Level(4, 0, 100));
  ASSERT_TRUE(Run(nextLevel));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Level().GetLevel(), 4);
}

TEST_F(LevelFlowsTest, AGameLevelReservesTheFirstSecretPackOnceTheSecondTutorialHasEnded) {
  auto pack = [](int32_t id, const char* picture, int32_t coolTime) {
    S::dashboard_product product;
    product.product_id = id;
    product.product_type = static_cast<int32_t>(S::PRODUCT_TYPE::SECRET_PACK);
    product.image_name = rt::NStr(std::string(picture));
    product.popup_cooltime_min = coolTime;
    product.event_end_time = rt::DateTime(2099, 1, 1, 0, 0, 0);
    return product;
  };
  auto reserved = [] {
    return testing_support::QueuedEvents([](const Ev::IEvent& event) -> std::string {
      auto* popup = dynamic_cast<const Ev::Popup_Reserve_Special_Product*>(&event);
      if (!popup) return "";
      return std::to_string(popup->ProductId) + " " + popup->Guid + " " + std::to_string(popup->CoolTime) +
             (popup->IgnoreOpenedCheck ? " ignoring" : "");
    });
  };
  auto withoutOthers = [](std::vector<std::string> events) {
    std::erase(events, std::string());
    return events;
  };
  struct Case {
    const char* name;
    S::TutorialStep step;
    bool byGame;
    bool reserves;
  };
  const Case cases[] = {
      {"second tutorial just ended", S::TutorialStep::T2_END, true, false},
      {"past the tutorials", S::TutorialStep::MISSION_TAB_TUTORIAL, true, true},
      {"not a game level", S::TutorialStep::MISSION_TAB_TUTORIAL, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ev::Manager_Event::Instance()->CancelAll();
    Manager_Client_Info::Instance().Container_Special_Product_Info()->Apply(
        rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{pack(71, "SecretA", 30), pack(72, "SecretB", 5)}));
    Manager_Client_Info::Instance().Info_User_Tutorial().Set(c.step);
    script_->AnswerBytes(kCheck, Answer(S::ErrorCode::SUCCESS, Level(4, 10, 100)));
    script_->AnswerBytes(kClaim, Answer(S::ErrorCode::SUCCESS, Level(4, 10, 100)));
    auto task = Outgame().LevelUp(Level(3, 110, 100), c.byGame);
    ASSERT_TRUE(Run(task));
    // The reservation follows the lobby events' refresh.
    RunUntil([&] { return !withoutOthers(reserved()).empty(); }, c.reserves ? 10.0 : 0.3);
    EXPECT_EQ(withoutOthers(reserved()), c.reserves ? std::vector<std::string>{"71  30"} : std::vector<std::string>{});
  }
  // Straight: the first of two packs; then none, nothing reserved.
  Ev::Manager_Event::Instance()->CancelAll();
  EXPECT_TRUE(Process_Outgame::ReserveSecretPackProduct());
  EXPECT_EQ(withoutOthers(reserved()), std::vector<std::string>{"71  30"});
  Ev::Manager_Event::Instance()->CancelAll();
  Manager_Client_Info::Instance().Container_Special_Product_Info()->Apply(rt::NList<S::dashboard_product>());
  EXPECT_FALSE(Process_Outgame::ReserveSecretPackProduct());
  EXPECT_TRUE(withoutOthers(reserved()).empty());
}

}  // namespace level_flows_test
