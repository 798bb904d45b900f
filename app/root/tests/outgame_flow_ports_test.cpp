// The ports the composition root fills for the kit and the sign-in reach the out-game flow
// driver: the VIP lounge goes through the driver's flow, the reward collects queue their events,
// the start point comes with the rewards, and the reward check answers as the driver does.
#include "app/root/outgame_flow_ports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "account/login/process/login_ports.h"
#include "account/ui/terms_popups.h"
#include "appcore/scenes/defines.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "events/queue/quest_events.h"
#include "net/protocol/reward_records.h"
#include "services/open_url.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace outgame_flow_ports_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::UIKit::OutgameFlowPort;

class OutgameFlowPortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::App::RegisterOutgameFlowPorts();
    Events().Init();
    // The lobby's queue, which the VIP lounge's event goes to.
    Events().RegisterEventQueue(Ev::Main_Open_Vip().Type());
    Events().SetCanRaiseEvent(true);
  }
  void TearDown() override {
    OutgameFlowPort::Set(nullptr);
    Corvel::Account::LoginPorts::SetOutgame(nullptr);
    eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
  }
  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  static std::vector<std::string> Queued() {
    std::vector<std::string> names;
    Events().ForEach(
        [&](const std::shared_ptr<Ev::IEvent>& event) { names.push_back(typeid(*event).name()); });
    return names;
  }
  static S::ItemTypeValue Gems(int32_t amount) {
    S::ItemTypeValue gems;
    gems.type = S::REWARD_TYPE::GEM;
    gems.amount = amount;
    return gems;
  }
  testing_support::FrameDriver driver;
};

TEST_F(OutgameFlowPortsTest, BothPortsAreFilled) {
  EXPECT_NE(OutgameFlowPort::Get(), nullptr);
  EXPECT_NE(Corvel::Account::LoginPorts::Outgame(), nullptr);
}

// The lounge opens through the driver's flow, which asks the server for the VIP record and the
// tier-down warning first: with no server to answer either, no lounge is queued.
TEST_F(OutgameFlowPortsTest, TheVipLoungeWaitsForTheServersVipRecordsAndWithoutThemStaysShut) {
  OutgameFlowPort::OpenVIP();
  driver.Tick(5);
  EXPECT_FALSE(Events().IsEventReservedOrProcess<Ev::Main_Open_Vip>());
}

TEST_F(OutgameFlowPortsTest, ACollectQueuesItsEventAtTheFront) {
  Events().RaiseEvent(std::make_shared<Ev::Main_Open_Vip>());
  ASSERT_TRUE(Events().IsEventReservedOrProcess<Ev::Main_Open_Vip>());

  eng::SceneObject* from = eng::SceneObject::Create("CollectFrom");
  Corvel::UIKit::RewardData reward;
  reward.Rewards = {Gems(5)};
  reward.StartTransform = from->GetTransform();
  // The wallet after the reward and the new level come with it.
  reward.Currency_Info = rt::New<S::Currency_Info>();
  reward.Currency_Info->gem = 105;
  reward.InfoLevel = rt::New<S::InfoLevel>();
  reward.InfoLevel->level = 4;
  OutgameFlowPort::ReserveCollectCurrencyProcess(reward);
  const std::vector<std::string> queued = Queued();
  ASSERT_FALSE(queued.empty());
  EXPECT_EQ(queued.front(), typeid(Ev::Reward_Collect).name());
  std::shared_ptr<Ev::Reward_Collect> collect;
  Events().ForEach([&](const std::shared_ptr<Ev::IEvent>& event) {
    if (!collect) collect = std::dynamic_pointer_cast<Ev::Reward_Collect>(event);
  });
  ASSERT_NE(collect, nullptr);
  ASSERT_EQ(collect->Data.Rewards.size(), 1u);
  EXPECT_EQ(collect->Data.Rewards[0].amount, 5);
  EXPECT_EQ(collect->Data.StartTransform.Get(), from->GetTransform());
  // The gem counter ends at the new balance, not at the amount added; the level-up follows.
  const auto& infos = collect->Data.CurrencyInfos();
  const auto gems = infos.find(Corvel::UIKit::CurrencyEffectType::Gem);
  ASSERT_NE(gems, infos.end());
  EXPECT_EQ(gems->second.ResultValue, rt::Decimal(105));
  ASSERT_NE(collect->Data.InfoLevel, nullptr);
  EXPECT_EQ(collect->Data.InfoLevel->level, 4);
  eng::DestroyImmediate(from);
}

TEST_F(OutgameFlowPortsTest, RewardsWithoutCashMayBeTakenAtOnce) {
  auto check = OutgameFlowPort::CanGetRewardProcess({Gems(3)});
  ASSERT_TRUE(driver.TickUntilWithin([&] { return check.IsCompleted(); }));
  EXPECT_TRUE(check.GetResult());
}

}  // namespace outgame_flow_ports_test

namespace outgame_flow_ports_test {

// The consent notice's links reach the browser through the filled port, at the addresses the
// deployment's settings give.
class TermsLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder.Path() / "data").string();
    config.content_folder = (folder.Path() / "content").string();
    std::filesystem::create_directories(config.content_folder + "/Settings");
    eng::Application::Configure(config);
    std::ofstream(folder.Path() / "content/Settings/Defines.json")
        << R"({"LegalPagesHost": "legal.example"})";
    Corvel::App::RegisterDefinesSettings();
    Corvel::Plugins::OpenUrl::SetDelay(0);
    eng::Application::ClearOpenedURLs();
    Corvel::App::RegisterOutgameFlowPorts();
  }
  void TearDown() override {
    OutgameFlowPort::Set(nullptr);
    Corvel::Account::LoginPorts::SetOutgame(nullptr);
    eng::Application::ClearOpenedURLs();
  }
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
};

TEST_F(TermsLinksTest, EachLegalLinkOfTheConsentNoticeOpensItsPageAndOtherLinksOpenNothing) {
  using Corvel::UI::Component::eTextLinkType;
  struct Case {
    eTextLinkType link;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {eTextLinkType::OpenTermsAndConditions, {"https://legal.example/Terms_and_Conditions.html"}},
      {eTextLinkType::OpenPrivacyPolicy, {"https://legal.example/Privacy_Policy.html"}},
      {eTextLinkType::OpenSupport, {}},
      {eTextLinkType::OpenHelp, {}},
  };
  eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Terms_Agree");
  auto* notice = root->AddComponent<Corvel::UI::Popup_UI_Common_Terms_Agree>();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.link));
    eng::Application::ClearOpenedURLs();
    notice->OnTextLink(c.link);
    EXPECT_EQ(eng::Application::openedURLs(), c.opened);
  }
  eng::DestroyImmediate(root);
}

}  // namespace outgame_flow_ports_test
