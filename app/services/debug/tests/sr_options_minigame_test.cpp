// The Minigame option opens the card-flip game with the prizes the loopback game server offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/debug/sr_options.h"
#include "engine/sdk/debug_console.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/path_minigame_resources.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/minigame_records.h"

namespace Corvel::App {
namespace {

namespace S = Corvel::Shared;
using Build = ::Util::Runtime::Util::eBuildType;
using MiniGame::Game_UI_Lucky_Card;

// The popup prefab, the asset setting and the scripted server reply all come from the test, so one
// press covers the way from the option through the server call to the opened window.
class MiniGameOptionTest : public minigame_popup_fixture::MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    // The template is registered under "g-lucky", the same id that the LuckyCardGame setting below
    // names, so a lookup through the settings ends at the object built here. If the two ids
    // differ, no popup can open.
    Template("g-lucky", "Game_UI_Lucky_Card", [] {
      eng::SceneObject* popup = Stretched("Game_UI_Lucky_Card");
      popup->AddComponent<Game_UI_Lucky_Card>();
      return popup;
    });
    Settings<MiniGame::Path_Minigame_Resources>(R"({"LuckyCardGame": "g-lucky"})");
    MiniGame::Path_Minigame_Resources::Register();
    Ready();
    SROptions::OnStartup(Build::Development);
  }

  eng::sdk::DebugConsoleDriver console_;
};

TEST_F(MiniGameOptionTest, LuckyCardOpensTheCardGameWithTheOfferedPrizes) {
  S::Card_Res_Minigame_Component_Lucky offer;
  offer.ticket = 2;
  S::Component_Lucky_Card card;
  card.idx = 4;
  offer.components = rt::NList<S::Component_Lucky_Card>(std::vector<S::Component_Lucky_Card>{card});
  Reply("ILobbyService/GetMinigameComponentLuckyCard", offer);
  // The base layer starts empty, so the popup found later can only come from the option.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 0);
  ASSERT_TRUE(console_.Press("LuckyCard"));
  // The window appears only after the server's answer and the load, which take an unknown number
  // of frames; the wait gives up after 20 seconds.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] {
        return UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE) != nullptr;
      },
      20.0));
  auto* popup = UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE);
  ASSERT_TRUE(popup->Component());
  EXPECT_EQ(popup->Component()->ticket, 2);
  ASSERT_EQ(popup->Component()->components.size(), 1u);
  EXPECT_EQ(popup->Component()->components[0].idx, 4);
  // Exactly one request: opening the popup does not ask for the prizes a second time.
  EXPECT_EQ(Received("ILobbyService/GetMinigameComponentLuckyCard").size(), 1u);
}

}  // namespace
}  // namespace Corvel::App
