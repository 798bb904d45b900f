// Opening the card-flip game: the prizes on offer asked of the loopback game server, then the
// popup on the base layer of the window stack with them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/path_minigame_resources.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/minigame_records.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
using minigame_popup_fixture::MiniGamePopupTest;

constexpr const char* kComponents = "ILobbyService/GetMinigameComponentLuckyCard";

class LuckyCardOpenTest : public MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    Template("g-lucky", "Game_UI_Lucky_Card", [] {
      eng::SceneObject* popup = Stretched("Game_UI_Lucky_Card");
      popup->AddComponent<Game_UI_Lucky_Card>();
      return popup;
    });
    Settings<Path_Minigame_Resources>(R"({"LuckyCardGame": "g-lucky", "RouletteGame": "g-roulette"})");
    Path_Minigame_Resources::Register();
    Ready();
  }

  static S::Card_Res_Minigame_Component_Lucky Offer(S::ErrorCode code) {
    S::Card_Res_Minigame_Component_Lucky offer;
    offer.errorCode = code;
    offer.ticket = 3;
    std::vector<S::Component_Lucky_Card> cards;
    for (auto [idx, type, amount] : {std::tuple{7, S::REWARD_TYPE::GEM, 100}, std::tuple{9, S::REWARD_TYPE::CASH, 5}}) {
      S::Component_Lucky_Card card;
      card.idx = idx;
      S::ItemTypeValue reward;
      reward.type = type;
      reward.amount = amount;
      card.rewards = rt::NList<S::ItemTypeValue>{reward};
        cards.push_back(card);
    }
    offer.components = rt::NList<S::Component_Lucky_Card>(cards);
    return offer;
  }
  bool Asked(std::size_t count) {
    return driver_.TickUntilWithin([&] { return Received(kComponents).size() >= count; }, 20.0);
  }
};

TEST_F(LuckyCardOpenTest, TheGameOpensOnTheBaseLayerWithThePrizesTheServerOffers) {
  Reply(kComponents, Offer(S::ErrorCode::SUCCESS));
  Game_UI_Lucky_Card::Open();
  // The player waits behind the loading screen while the prizes are asked for.
  EXPECT_TRUE(UIKit::Manager_Indicator::IsShown());
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] { return UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE) != nullptr; }, 20.0));
  auto* popup = UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE);
  ASSERT_TRUE(popup->Component());
  EXPECT_EQ(popup->Component()->ticket, 3);
  const auto& cards = popup->Component()->components;
  ASSERT_FALSE(cards.IsNull());
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].idx, 7);
  EXPECT_EQ(cards[0].rewards[0].amount, 100);
  EXPECT_EQ(cards[1].rewards[0].type, S::REWARD_TYPE::CASH);
  // The server was asked for the card game's prizes, once.
  const auto bodies = Received(kComponents);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(eng::MessagePackSerializer::Deserialize<S::MINIGAME_ID>(bodies[0]), S::MINIGAME_ID::LUCKYCARD9);
  EXPECT_FALSE(UIKit::Manager_Indicator::IsShown());
}

TEST_F(LuckyCardOpenTest, ARefusedOrFailedAnswerOpensNothing) {
  struct Case {
    const char* name;
    std::function<void()> answer;
  };
  const Case cases[] = {
      {"refused", [this] { Reply(kComponents, Offer(S::ErrorCode::INVALID_PARAM)); }},
      {"failed", [this] { rpc_.Handle(std::string("/") + kComponents, [](const testing_support::RpcRequest&) {
                            return testing_support::RpcReply{13, "broken", {}};
                          }); }},
  };
  std::size_t asked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.answer();
    Game_UI_Lucky_Card::Open();
    ASSERT_TRUE(Asked(++asked));
    ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
    driver_.Tick(3);
    EXPECT_EQ(UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE), nullptr);
    EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 0);
  }
}

// The window stack goes while the prizes are on the way: the late answer opens nothing.
TEST_F(LuckyCardOpenTest, AWindowStackGoneBeforeTheAnswerIsLeftAlone) {
  Reply(kComponents, Offer(S::ErrorCode::SUCCESS));
  ASSERT_NE(UIManager::Instance(), nullptr);
  Game_UI_Lucky_Card::Open();
  eng::DestroyImmediate(UIManager::Instance()->GetSceneObject());
  ASSERT_FALSE(UIManager::IsValidInstance());
  ASSERT_TRUE(Asked(1));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  driver_.Tick(3);
  EXPECT_EQ(eng::FindFirstObjectByType<Game_UI_Lucky_Card>(true), nullptr);
}

}  // namespace
}  // namespace Corvel::MiniGame
