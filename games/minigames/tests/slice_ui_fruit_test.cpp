// The fruit-slice game against the loopback game server: the cost display, the prize banner,
// a seeded play from the start to the collect (repeatable to the byte), taps before the cover
// has gone, and a play without a prize.
#include "games/minigames/slice_ui_fruit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/physics2d/collider2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/input_manager.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/path_minigame_resources.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "shop/ads/advertising_reward_collection.h"
#include "testing/servers/message_pack_text.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/widgets/ping_pong_with_delay.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
using minigame_popup_fixture::MiniGamePopupTest;
using Claim = UI::Popup::AdvertisingRewardCollection;
using Local = Data::Info_User_Local;

// Kept without a leading slash. The start handler in SetUp() adds one, and Calls() strips it from
// the recorded method, so both sides compare in this form.
constexpr const char* kComponent = "ILobbyService/GetMinigameComponentFruitSlice";
constexpr const char* kStart = "ILobbyService/MinigameStartFruitSlice_V2";
constexpr const char* kClear = "ILobbyService/MinigameClearFruitSlice";

// Hands back the rect rather than the object, so callers can go on to position it, nest another
// area under it or add a component through GetSceneObject(). Only the size is set here.
eng::LayoutRect* Area(eng::SceneObject* parent, const std::string& name, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta(size);
  return rect;
}

class SliceFruitTest : public MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    MissionTopBar("g-mission-top");
    // The first argument is the key by which other objects name this template: _sliceOrange refers
    // to "fruit-item", the popup to "g-claim", and the two settings below to "g-fruit" and
    // "g-wave". A key changed in one place has to change in the other.
    Template("fruit-item", "Item", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Item");
      root->AddComponent<eng::LayoutRect>()->SetSizeDelta({60, 60});
      auto* area = root->AddComponent<eng::BoxCollider2D>();
      // The trigger takes its extent from the 60 by 60 rect, so resizing the item also resizes
      // what a knife can hit.
      area->SetFitToRect(true);
      area->SetIsTrigger(true);
      auto* item = root->AddComponent<Item_UI_Fruit_Slice>();
      item->_collider2D = area;
      return root;
    });
    // References between components are assigned by hand here, so a new field that the popup reads
    // needs a line in this builder too.
    Template("g-fruit", "Slice_UI_Fruit", [] {
      eng::SceneObject* root = Stretched("Slice_UI_Fruit");
      auto* popup = root->AddComponent<Slice_UI_Fruit>();
      popup->_MissionTopMenu = "g-mission-top";
      popup->BgmCode = "";
      popup->AdvertisingRewardCollectionPopup = "g-claim";
      eng::SceneObject* fruitObject = Area(root, "Fruit", {600, 600})->GetSceneObject();
      auto* fruit = fruitObject->AddComponent<Orange_UI_Fruit_Slice>();
      fruit->FruitSlice_Item = "fruit-item";
      fruit->_OrangeParent = Area(fruitObject, "OrangeParent", {600, 600});
      fruit->_itemParent = Area(fruit->_OrangeParent->GetSceneObject(), "Items", {600, 600})
                               ->GetSceneObject()
                               ->AddComponent<eng::CanvasGroup>();
      // Items and knives get separate parents under _OrangeParent. Play() recognises a landed
      // knife by its transform having moved under this one.
      fruit->_KnifeAttachParent = Area(fruit->_OrangeParent->GetSceneObject(), "Knives", {600, 600})
                                      ->GetSceneObject()
                                      ->AddComponent<eng::CanvasGroup>();
      eng::SceneObject* orange =
          Area(fruit->_OrangeParent->GetSceneObject(), "Orange", {560, 560})->GetSceneObject();
      // Half of the 560 wide rect, so the circle just touches its sides.
      orange->AddComponent<eng::CircleCollider2D>()->SetRadius(280);
      fruit->_orange = orange;
      popup->_sliceOrange = fruit;
      eng::LayoutRect* row = Area(root, "Row", {200, 100});
      // The offset of 900 is far more than the orange's radius of 280, which leaves a thrown knife
      // some distance to fly before it lands.
      row->SetAnchoredPosition({0, -900});
      auto* shooter = row->GetSceneObject()->AddComponent<Shooter_UI_Fruit_Slice_Knife>();
      for (int i = 0; i < 3; ++i) {
        eng::LayoutRect* knifeRect =
            Area(row->GetSceneObject(), "Knife" + std::to_string(i), {16, 80});
        auto* area = knifeRect->GetSceneObject()->AddComponent<eng::BoxCollider2D>();
        area->SetFitToRect(true);
        area->SetIsTrigger(true);
        knifeRect->GetSceneObject()->AddComponent<Knife_UI_Fruit_Slice>()->_collider2D = area;
      }
      // Runs after the loop, once all three knives are children of the row. Play() relies on
      // Waiting() starting at 3 and on Knives() having indexes 0 to 2.
      shooter->Collect();
      popup->_knifeShooter = shooter;
      popup->_Touch.SetComponent(
          Area(root, "Touch", {200, 40})->GetSceneObject()->AddComponent<eng::Label>());
      popup->_ticketText.SetComponent(
          Area(root, "Cost", {200, 40})->GetSceneObject()->AddComponent<eng::Label>());
      popup->_gameStartBtn =
          Area(root, "Start", {200, 80})->GetSceneObject()->AddComponent<eng::Button>();
      popup->ticketBtn = Area(root, "TicketBtn", {200, 80})->GetSceneObject();
      popup->ticketAdBtn = Area(root, "TicketAdBtn", {200, 80})->GetSceneObject();
      popup->_RewardRoot = Area(root, "Banner", {200, 80})->GetSceneObject();
      popup->_RewardTextValue.SetComponent(
          Area(root, "BannerValue", {200, 40})->GetSceneObject()->AddComponent<eng::Label>());
      return root;
    });
    Template("g-wave", "Wave_UI_Fruit", [] {
      eng::SceneObject* root = Stretched("Wave_UI_Fruit");
      auto* wave = root->AddComponent<Wave_UI_Fruit>();
      auto* cover = Area(root, "Cover", {100, 100})
                        ->GetSceneObject()
                        ->AddComponent<UIKit::PingPongWithDelay>();
      cover->delayBetweenLoops = 0.2f;
      wave->pingPongWithDelay = cover;
      return root;
    });
    Template("g-claim", "AdvertisingRewardCollection", [] {
      eng::SceneObject* root = Stretched("AdvertisingRewardCollection");
      root->AddComponent<Claim>();
      return root;
    });
    Settings<Path_Minigame_Resources>(R"({"FruitSlice": "g-fruit"})");
    Settings<Setting_Fruit_Slice_Game>(R"({"_WavePrefab": "g-wave"})");
    Ready();
    StartEvents();
    // The banner amount comes from this table row, not from the offer: with 7 here and 100 in
    // winnerMaxReward, the first test expects "$7".
    auto row = std::make_shared<Data::Data_MiniGame_MaxRewards>();
    row->MiniGameId = "FRUIT_SLICE";
    row->MaxRewards = 7;
    Data::Manager_Table_Data::Instance().Container_MiniGame_MaxRewards()->AddData(row);
    // The last argument is the ticket balance. It equals the price of 3 set in Offer(), so a play
    // is just affordable.
    SetCurrency(0, 0, 3);
    // This offer, the start reply and the clear reply are defaults. A test that needs others calls
    // Offer() before opening the popup, or Clear() before the play ends.
    Offer(S::REWARD_TYPE::CASH);
    rpc_.Handle(std::string("/") + kStart, [](const testing_support::RpcRequest&) {
      S::Slice_Res_Minigame_Start_Fruit start;
      // A recognisable number that must come back unchanged in the claim popup's parameters and in
      // the clear request.
      start.minigamePlayTicketNumber = 9001;
      return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(start)};
    });
    Clear(5);
  }
  void TearDown() override { MiniGamePopupTest::TearDown(); }
  // Scripts the component reply: a price of 3 tickets and six items, numbered 1 to 6, where item n
  // is worth n gems. The banner argument sets only the type of the top reward, which decides
  // whether the banner shows.
  void Offer(S::REWARD_TYPE banner) {
    S::Slice_Res_Minigame_Component_Fruit offer;
    offer.ticket = 3;
    std::vector<S::Component_Fruit_Slice> items;
    for (int idx = 1; idx <= 6; ++idx) {
      S::Component_Fruit_Slice item;
      item.idx = idx;
      item.rewards =
          rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(idx))});
      items.push_back(item);
    }
    offer.components = rt::NList<S::Component_Fruit_Slice>(items);
    offer.winnerMaxReward = rt::New<S::ItemTypeValue>(S::ItemTypeValue(banner, rt::Decimal(100)));
    Reply(kComponent, offer);
  }
  // Scripts the reply that ends a play. The prize appears both as the reward and as the new gem
  // balance, and the ticket balance is 0, which is what 3 tickets less the price of 3 leaves.
  void Clear(int prize) {
    S::Slice_Res_Minigame_Clear_Fruit clear;
    clear.rewards =
        rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(prize))});
    clear.changedCurrency = rt::New<S::Currency_Info>();
    clear.changedCurrency->gem = prize;
    clear.changedCurrency->ticket = 0;
    Reply(kClear, clear);
  }
  Slice_UI_Fruit* Game() {
    return UIManager::Instance()->GetUIBase<Slice_UI_Fruit>(eUILayer::BASE);
  }
  // Waits for the popup to exist and for the loading indicator to go, since the component reply
  // arrives after opening. It uses EXPECT because a gtest ASSERT cannot be used in a function that
  // returns a value; after a timeout the result may be null.
  Slice_UI_Fruit* OpenGame() {
    Slice_UI_Fruit::Open();
    EXPECT_TRUE(driver_.TickUntilWithin(
        [this] { return Game() && !UIKit::Manager_Indicator::IsShown(); }, 20.0));
    return Game();
  }
  // Goes through the input manager rather than calling the game, so it also tests whether the game
  // is listening for taps at that moment.
  static void Tap() {
    eng::PointerEventData data;
    InputManager::Instance()->OnPointerClick(data);
  }
  // Gives one line per request in sending order, the method followed by its rendered body, such as
  // "ILobbyService/MinigameStartFruitSlice_V2 [5,false]".
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& r : rpc_.Requests())
      calls.push_back(r.method.substr(1) + " " + testing_support::RenderMessagePack(r.body));
    return calls;
  }
  // Starts a play, throws the three knives as fast as they land, and waits for the end.
  void Play(Slice_UI_Fruit* game, bool claim) {
    // A failed ASSERT in this helper ends only the helper; the calling test carries on with its
    // next line.
    game->OnGameStart();
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return !Received(kStart).empty(); }, 20.0));
    Tap();  // before the cover is gone
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return game->IsGamePlaying(); }, 20.0));
    EXPECT_EQ(game->_knifeShooter->Waiting(), 3u) << "taps before the cover is gone throw nothing";
    // Each tap waits until the previous knife hangs under _KnifeAttachParent. Waiting on that
    // state instead of a fixed number of ticks keeps the throws in step with the flight.
    for (int knife = 0; knife < 3; ++knife) {
      Tap();
      ASSERT_TRUE(driver_.TickUntilWithin(
          [&] {
            return game->_knifeShooter->Knives()[static_cast<std::size_t>(knife)]
                       ->GetTransform()
                       ->Parent() == game->_sliceOrange->_KnifeAttachParent->GetTransform();
          },
          20.0));
    }
    if (claim) {
      // Declared outside the lambda and captured by reference, so the pointer found by the last
      // poll is still at hand for the checks and the claim.
      Claim* popup = nullptr;
      ASSERT_TRUE(driver_.TickUntilWithin(
          [&] {
            popup = UIManager::Instance()->GetUIBase<Claim>(eUILayer::BASE);
            return popup != nullptr;
          },
          20.0));
      EXPECT_EQ(popup->Param().miniGameType, MiniGameType::CutFruit);
      EXPECT_EQ(popup->Param().playerTicketNumber, 9001);
      popup->Claim(false);
    }
    // The clear exchange may still be running when the last knife lands, so the end needs both
    // conditions: play over and indicator hidden.
    ASSERT_TRUE(driver_.TickUntilWithin(
        [&] { return !game->IsGamePlaying() && !UIKit::Manager_Indicator::IsShown(); }, 30.0));
  }
};

TEST_F(SliceFruitTest, TheCostShowsTheStartTheLackColourOrTheAdvertAndTheBannerOnlyForCash) {
  Slice_UI_Fruit* game = OpenGame();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->_gameStartBtn->Interactable()) << "balance equal to the price";
  EXPECT_EQ(game->_ticketText.GetText().find("<color"), std::string::npos);
  EXPECT_TRUE(game->_RewardRoot->ActiveSelf());
  EXPECT_EQ(game->_RewardTextValue.GetText(), "$7");
  // One ticket short of the price of 3: the start button locks, the cost turns red and the advert
  // button is offered. The rfind call with position 0 is a prefix test.
  game->SetTicket(2);
  EXPECT_FALSE(game->_gameStartBtn->Interactable());
  EXPECT_EQ(game->_ticketText.GetText().rfind("<color=#FF0000FF>", 0), 0u);
  EXPECT_TRUE(game->ticketAdBtn->ActiveSelf());
  // Changing the count alone is not relied on to redraw the buttons; SetTicket() is called again
  // with the same 2 tickets, and the ticket button then replaces the advert button.
  Data::Manager_Client_Info::Instance().Info_User_Local().SetMiniGameWatchAdCount(
      Local::MiniGame::CutFruit, 5);
  game->SetTicket(2);
  EXPECT_FALSE(game->ticketAdBtn->ActiveSelf());
  EXPECT_TRUE(game->ticketBtn->ActiveSelf());
  game->Remove();
  // Lets the removal finish, so that the next OpenGame() does not find the old popup and return
  // it.
  driver_.Tick(2);
  for (S::REWARD_TYPE type :
       {S::REWARD_TYPE::REAL_CASH, S::REWARD_TYPE::CASH_RETURN, S::REWARD_TYPE::GEM}) {
    Offer(type);
    game = OpenGame();
    EXPECT_EQ(game->_RewardRoot->ActiveSelf(), type != S::REWARD_TYPE::GEM);
    game->Remove();
    driver_.Tick(2);
  }
}

TEST_F(SliceFruitTest,
       PlayedAgainstTheServerTheClearNamesEachKnifesItemAndASecondSeededRunSendsTheSameBytes) {
  std::vector<std::vector<uint8_t>> clears;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // Seeded before the popup opens, so every random draw from opening to the last knife repeats
    // in the second run.
    eng::Random::InitState(1234);
    SetCurrency(0, 0, 3);
    Slice_UI_Fruit* game = OpenGame();
    ASSERT_NE(game, nullptr);
    Play(game, true);
    const auto bodies = Received(kClear);
    // Received() keeps the requests of both runs, so it holds 1 clear after the first and 2 after
    // the second; back() is the one from this run.
    ASSERT_EQ(bodies.size(), static_cast<std::size_t>(run + 1));
    clears.push_back(bodies.back());
    const auto args = testing_support::RenderMessagePackElements(bodies.back());
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], "5");
    EXPECT_EQ(args[1], "9001");
    EXPECT_EQ(game->RewardItems().size(), 3u);
    std::vector<int> seen;
    for (int item : game->RewardItems()) {
      // Zero is allowed to repeat, while item numbers are not: {4, 0, 0} would pass and {4, 4, 0}
      // would fail.
      EXPECT_TRUE(item == 0 || (item >= 1 && item <= 6));
      if (item != 0) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), item), 0) << "distinct items";
        seen.push_back(item);
      }
    }
    const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
    EXPECT_EQ(currency.Gem(), 5);
    EXPECT_EQ(currency.Ticket(), 0);
    EXPECT_FALSE(game->_knifeShooter->GetSceneObject()->ActiveSelf()) << "back between plays";
    game->Remove();
    driver_.Tick(2);
  }
  EXPECT_EQ(clears[0], clears[1]);
  const auto calls = Calls();
  // Three calls in each of two runs. Only the first run is checked by text, the clear just up to
  // the opening of its item list, because the items depend on the seed.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0], std::string(kComponent) + " 5");
  EXPECT_EQ(calls[1], std::string(kStart) + " [5,false]");
  EXPECT_EQ(calls[2].rfind(std::string(kClear) + " [5,9001,[", 0), 0u);
}

TEST_F(SliceFruitTest, APlayWithoutAPrizeCollectsWithoutTheClaimPopupAndTheBackKeyWaitsForThePlay) {
  // Replaces the 5 gem reply from SetUp() before the play can request it.
  Clear(0);
  Slice_UI_Fruit* game = OpenGame();
  game->OnGameStart();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return game->IsGamePlaying(); }, 20.0));
  EXPECT_FALSE(game->OnBackButton()) << "consumed while playing";
  EXPECT_TRUE(Game());
  for (int knife = 0; knife < 3; ++knife) {
    Tap();
    // A fixed 30 ticks between taps, without checking that each knife has attached.
    driver_.Tick(30);
  }
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return !game->IsGamePlaying() && !UIKit::Manager_Indicator::IsShown(); }, 30.0));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Claim>(eUILayer::BASE), nullptr);
  EXPECT_EQ(Received(kClear).size(), 1u);
  // The collect step still has to run for a prize of 0; only the claim popup is left out.
  ASSERT_FALSE(collects_->collected.empty());
}

TEST_F(SliceFruitTest, ThePopupDestroyedWhileAKnifeFliesLeavesTheKnifeAlone) {
  Slice_UI_Fruit* game = OpenGame();
  game->OnGameStart();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return game->IsGamePlaying(); }, 20.0));
  Tap();
  // Two ticks start the throw but leave the knife in the air when the popup goes.
  driver_.Tick(2);
  // Destroys the object at once instead of going through Remove(). The 40 ticks that follow give
  // anything still pending from the flight time to run against the destroyed popup.
  eng::DestroyImmediate(game->GetSceneObject());
  driver_.Tick(40);
  EXPECT_EQ(Game(), nullptr);
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  // An interrupted play must not report a result to the server.
  EXPECT_TRUE(Received(kClear).empty());
}

}  // namespace
}  // namespace Corvel::MiniGame
