// The lobby's cash-mission port over the real cash missions: the all-finished event reaches the
// lobby's handler until it unsubscribes, and the completed withdrawal opens on the base layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/lobby_cash_missions_port.h"
#include "cash/missions/manager_cash_mission.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_cash_missions.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace lobby_cash_missions_port_test {

using Corvel::Exchanage_Cash_Withdraw;

// Runs the real port against a withdrawal popup built from a template, so that both directions are
// covered: events going out to the lobby and a popup opened by it.
class LobbyCashMissionsPortTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    // The template and the path that names it are registered before Start, so the popup can be
    // found by its name once the port opens it.
    Template("g-withdraw", "Popup_UI_Withdraw", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Withdraw");
      root->AddComponent<eng::LayoutRect>();
      auto* withdraw = root->AddComponent<Exchanage_Cash_Withdraw>();
      withdraw->taskDetails = eng::SceneObject::Create("Details", root);
      withdraw->countdownPrompt = eng::SceneObject::Create("Countdown", root);
      // Hidden at first while the details are left shown, so the last test sees both switched by
      // the opening.
      withdraw->countdownPrompt->SetActive(false);
      withdraw->timeText = eng::SceneObject::Create("Time", root)->AddComponent<eng::Label>();
      return root;
    });
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Withdraw": "g-withdraw"})");
    Start();
    // The withdrawal's header shows its amount in the player's currency.
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Corvel::RegisterLobbyCashMissionsPort();
  }
  void TearDown() override {
    // The port is taken out before the base fixture is torn down, so the lobby does not keep a
    // port whose surroundings are gone.
    Corvel::Lobby::LobbyCashMissions::Install(nullptr);
    PopupServerTest::TearDown();
  }
};

TEST_F(LobbyCashMissionsPortTest, TheLobbyHearsFinishedLevelsUntilItUnsubscribes) {
  Corvel::Lobby::ILobbyCashMissions* port = Corvel::Lobby::LobbyCashMissions::Get();
  ASSERT_NE(port, nullptr);
  std::vector<int32_t> heard;
  const int id =
      port->SubscribeAllFinished([&heard](int32_t needCash) { heard.push_back(needCash); });
  // 10 is raised while subscribed and 50 after unsubscribing, so a list of just 10 proves both the
  // delivery and the end of it.
  Corvel::Manager_CashMission::Instance()->GearMisisonAllFinish(10);
  port->UnsubscribeAllFinished(id);
  Corvel::Manager_CashMission::Instance()->GearMisisonAllFinish(50);
  EXPECT_EQ(heard, std::vector<int32_t>{10});
}

TEST_F(LobbyCashMissionsPortTest, ACompletedWithdrawalOpensOnTheBaseLayerWithItsCountdown) {
  Corvel::Lobby::LobbyCashMissions::Get()->OpenCompletedWithdraw(10);
  // Opening takes effect over the following frames, so the popup is looked up after two of them.
  driver_.Tick(2);
  // The lookup names the base layer, so the test also pins where the popup was placed.
  auto* withdraw = UIManager::Instance()->GetUIBase<Exchanage_Cash_Withdraw>(eUILayer::BASE);
  ASSERT_NE(withdraw, nullptr);
  EXPECT_TRUE(withdraw->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(withdraw->countdownPrompt->ActiveSelf());
  EXPECT_FALSE(withdraw->taskDetails->ActiveSelf());
}

}  // namespace lobby_cash_missions_port_test
