// The mini-games as the client ships them: each game's own template, opened by its opener with
// what the loopback game server offers, under the shipped top bar; its start control (a bee
// cell's touch) starts the play the server is asked for, and the ticket price and the top bar
// show what the player holds.
#include "games/minigames/minigame_templates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/playable_director.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/bumblebee_ui.h"
#include "games/minigames/bumblebee_views.h"
#include "games/minigames/fruit_slice_playfield.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/game_ui_roulette.h"
#include "games/minigames/minigame_settings.h"
#include "games/minigames/path_minigame_resources.h"
#include "games/minigames/slice_ui_fruit.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/minigame_records.h"
#include "shop/ads/advertising_reward_collection.h"
#include "testing/servers/message_pack_text.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/windows/indicator_dot.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
using minigame_popup_fixture::MiniGamePopupTest;

// Builds count prizes numbered from 1, prize n paying 10 * n gems: Prizes(9) runs from idx 1 with
// 10 gems to idx 9 with 90. A count of 0 gives an empty list.
template <class C>
rt::NList<C> Prizes(int count) {
  rt::NList<C> prizes = rt::NList<C>::Empty();
  for (int i = 0; i < count; ++i) {
    C prize;
    // The number is one above the list position, so the prize with idx 7 sits at position 6; the
    // card test relies on this when it swaps that prize for cash.
    prize.idx = i + 1;
    prize.rewards = rt::NList<S::ItemTypeValue>{
        S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(10 * (i + 1)))};
    prizes.Add(prize);
  }
  return prizes;
}

// One row of the parameterized test. The name serves twice, as the prefix expected of the popup
// object's name and as the suffix of the test's name, so it must be unique and made of letters,
// digits and underscores. The control is a path below the popup's root, and the play is written
// without the leading slash that rpc_.Handle takes.
struct ShippedGame {
  const char* name;
  std::function<void()> open;
  const char* control;  // the object the player presses to play
  const char* play;     // the call that press makes, and what it sends
  const char* sent;
};

// The class serves TEST_P and, through the aliases further down, TEST_F as well. Tests run by
// TEST_F have no parameter, and GetParam() aborts there, so SetUp and the helpers must not call
// it.
class MiniGameTemplatesTest : public MiniGamePopupTest,
                              public ::testing::WithParamInterface<ShippedGame> {
 protected:
  // Registers the templates and the settings naming them, then readies the stack and the event
  // queue, sets the balances and gives the server its answers. The tests open a game only after
  // all of this, and may replace an answer before they do.
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    namespace T = Templates;
    Template("g-top", T::MissionTopMenuName, &T::MissionTopMenu);
    Template("g-claim", T::RewardClaimName, &T::RewardClaim);
    // Templates that refer to others take those guids as arguments, hence the lambda. The strings
    // must match the ones registered here: "g-top" and "g-claim" are shared by several games, so
    // renaming one means changing each game that passes it on.
    Template("g-cards", T::LuckyCardGameName, [] { return T::LuckyCardGame("g-top", "g-claim"); });
    Template("g-wedge", T::RouletteWedgeName, &T::RouletteWedge);
    Template("g-roulette", T::RouletteGameName,
             [] { return T::RouletteGame("g-top", "g-claim", "g-wedge"); });
    Template("g-bee-prize", T::BeeRewardName, &T::BeeReward);
    Template("g-bee-guide", T::BumblebeeGuideName, &T::BumblebeeGuide);
    Template("g-bee", T::BumblebeeName,
             [] { return T::Bumblebee("g-top", "g-bee-prize", "g-bee-guide"); });
    Template("g-fruit-item", T::FruitItemName, &T::FruitItem);
    Template("g-wave", T::FruitWaveName, &T::FruitWave);
    Template("g-fruit", T::FruitSliceName,
             [] { return T::FruitSlice("g-top", "g-claim", "g-fruit-item"); });
    // The openers find their popups through these entries, so the values must be the guids
    // registered above for the four games.
    Settings<Path_Minigame_Resources>(
        R"({"LuckyCardGame": "g-cards", "RouletteGame": "g-roulette", "Bumblebee": "g-bee", "FruitSlice": "g-fruit"})");
    Settings<Setting_Fruit_Slice_Game>(R"({"_WavePrefab": "g-wave"})");
    Path_Minigame_Resources::Register();
    Ready();
    StartEvents();
    // The arguments are gems, cash and tickets. The five tickets equal the price in the answers
    // below, so a game can just be paid for with a ticket; with four, the start controls could not
    // be expected to be interactable. The 100 gems are what the top bar is checked for.
    SetCurrency(100, rt::Decimal(1), 5);

    S::Card_Res_Minigame_Component_Lucky cards;
    cards.ticket = 5;
    cards.components = Prizes<S::Component_Lucky_Card>(9);
    Reply("ILobbyService/GetMinigameComponentLuckyCard", cards);
    // The one answer serves whichever machine the roulette asks for, so its machines have the same
    // price and the same eight wedges.
    S::Roulette_Res_Minigame_Component roulette;
    roulette.ticket = 5;
    roulette.components = Prizes<S::Component_Roulette>(8);
    Reply("ILobbyService/GetMinigameComponentRoulette", roulette);
    S::Bee_Res_Minigame_Component_Bumble bee;
    bee.ticket = 5;
    // The stage and its cell count must cover the control that the bee row presses: Stage_1/Cell_3
    // needs stage 1 and at least three cells.
    bee.currentStage = 1;
    bee.currentStageComponentCount = 7;
    Reply("ILobbyService/GetMinigameComponentBumbleBee", bee);
    S::Slice_Res_Minigame_Component_Fruit fruit;
    fruit.ticket = 5;
    fruit.components = Prizes<S::Component_Fruit_Slice>(6);
    Reply("ILobbyService/GetMinigameComponentFruitSlice", fruit);
  }

  // Finds the first open popup that is a mini-game and passes over other kinds, such as a claim or
  // a guide. It returns null while none is open, which lets the waits use it as their condition.
  static UIBase* OpenGame() {
    UIManager* ui = UIManager::Instance();
    for (UIBase* popup : ui->GetOpenedPopup()) {
      if (dynamic_cast<UIMiniGame*>(popup)) return popup;
    }
    return nullptr;
  }
  // The press of a finger on the object: down, up and the click, to whichever handles them.
  static void Press(eng::SceneObject* target) {
    // The same event data goes through all three steps in the order of a real touch, so a control
    // acting on the pointer going down and one acting on the click can both be pressed with this
    // helper.
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    data.pointerPress = target;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerDownHandler>(
        target, [&](eng::IPointerDownHandler& h) { h.OnPointerDown(data); });
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerUpHandler>(
        target, [&](eng::IPointerUpHandler& h) { h.OnPointerUp(data); });
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        target, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  // Renders the bodies received for the method, in order of arrival, and gives an empty list when
  // there were none. Comparing the result with a one-element list therefore also checks that the
  // call was made just once so far.
  std::vector<std::string> Sent(const std::string& method) const {
    std::vector<std::string> sent;
    for (const auto& body : Received(method))
      sent.push_back(testing_support::RenderMessagePack(body));
    return sent;
  }
};

TEST_P(MiniGameTemplatesTest, TheShippedGameOpensUnderItsTopBarAndItsControlStartsThePlay) {
  const ShippedGame& game = GetParam();
  game.open();
  // Both conditions are needed: the popup may already exist while the indicator is still up, and
  // the press below is meant for a board that is ready for input.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] { return OpenGame() && !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  UIBase* popup = OpenGame();
  // rfind with position 0 matches at the start of the name or not at all, so this is a prefix test
  // that leaves room for a suffix on the instance's name.
  EXPECT_EQ(popup->GetSceneObject()->Name().rfind(game.name, 0), 0u)
      << popup->GetSceneObject()->Name();
  // The shipped top bar shows the player's balances.
  auto* bar = static_cast<UIMiniGame*>(popup)->MissionMenuTop();
  ASSERT_NE(bar, nullptr);
  const eng::SceneObject* gems = bar->GetSceneObject()->Find("Button_Gem/Text_Gem");
  ASSERT_NE(gems, nullptr);
  driver_.Tick(3);
  EXPECT_EQ(gems->GetComponent<eng::Label>()->Text(), "100");

  eng::SceneObject* control = popup->GetSceneObject()->Find(game.control);
  ASSERT_NE(control, nullptr) << game.control;
  ASSERT_TRUE(control->ActiveInHierarchy()) << game.control;
  // A control without a Selectable skips this check instead of failing it, which leaves room for
  // controls that take the touch through their own handlers.
  if (auto* button = control->GetComponent<eng::Selectable>()) {
    EXPECT_TRUE(button->IsInteractable()) << game.control;
  }
  Press(control);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !Received(game.play).empty(); }, 10.0))
      << game.play;
  // The test ends at the request: this fixture sets no answer for the play calls, so nothing after
  // the request is checked here.
  EXPECT_EQ(Sent(game.play), std::vector<std::string>{game.sent});
}

using BeeGuideTemplateTest = MiniGameTemplatesTest;

// The shipped bee board's guide button opens the shipped four-page guide: no previous button on
// the first page, the strip slid to each page as it is paged, the last page's OK closing it.
TEST_F(BeeGuideTemplateTest, TheBoardsGuideButtonOpensTheFourPagesWhichThePlayerPages) {
  Bumblebee_UI::Open();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] { return OpenGame() && !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  eng::SceneObject* button = OpenGame()->GetSceneObject()->Find("Button_Bumblebee_Guide");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->ActiveInHierarchy());
  Press(button);
  driver_.Tick(2);
  auto* guide = UIManager::Instance()->GetUIBase<Guide_UI_Bumblebee>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  eng::SceneObject* root = guide->GetSceneObject();
  eng::SceneObject* strip = root->Find("Pages/Strip");
  ASSERT_NE(strip, nullptr);
  // Turns the strip's offset into a page number, one page being 900 units wide. At x = 0 the sum
  // is 1.5 and truncates to 1, at -900 it is 2.5 and gives 2, at -2700 it gives 4. The extra half
  // makes the cast round to the nearest page, so a strip at -890 still counts as page 2.
  const auto shownPage = [&] {
    return static_cast<int>(-strip->GetTransform()->LocalPosition().x / 900.0f + 1.5f);
  };
  // A missing object counts as inactive. The three buttons checked as hidden are also checked as
  // shown at another point of this test, so a changed name cannot pass unnoticed.
  const auto active = [&](const char* name) {
    eng::SceneObject* object = root->Find(name);
    return object != nullptr && object->ActiveInHierarchy();
  };
  EXPECT_FALSE(active("Button_Bumblebee_Guide_Prev"));
  EXPECT_TRUE(active("Button_Bumblebee_Guide_Next"));
  EXPECT_FALSE(active("Button_Bumblebee_Guide_OK"));
  ASSERT_NE(guide->Indicator, nullptr);
  ASSERT_EQ(guide->Indicator->Dots().size(), 4u);
  // Three presses lead from page 1 to page 4, with twenty ticks for the strip to slide before its
  // position is read. Dots are counted from 0, so page 2 lights dot 1.
  for (int page = 2; page <= 4; ++page) {
    Press(root->Find("Button_Bumblebee_Guide_Next"));
    driver_.Tick(20);
    EXPECT_EQ(guide->PlayedState(), "UI_Mission_Bumblebee_Howtoplay_" + std::to_string(page));
    EXPECT_EQ(shownPage(), page);
    EXPECT_TRUE(guide->Indicator->Dots()[page - 1]->Select->ActiveSelf()) << page;
    EXPECT_TRUE(active("Button_Bumblebee_Guide_Prev"));
  }
  EXPECT_FALSE(active("Button_Bumblebee_Guide_Next"));
  ASSERT_TRUE(active("Button_Bumblebee_Guide_OK"));
  // Going back from the last page gives 3, which shows that paging works both ways; the next press
  // returns to page 4, where the OK button can be pressed.
  Press(root->Find("Button_Bumblebee_Guide_Prev"));
  driver_.Tick(20);
  EXPECT_EQ(shownPage(), 3);
  Press(root->Find("Button_Bumblebee_Guide_Next"));
  // Two ticks are enough here, because the strip's position is not read again and the OK button
  // needs only to be up.
  driver_.Tick(2);
  Press(root->Find("Button_Bumblebee_Guide_OK"));
  driver_.Tick(3);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Guide_UI_Bumblebee>(eUILayer::BASE), nullptr);
  EXPECT_NE(OpenGame(), nullptr) << "the board stays";
}

// The shipped bee board grows a fresh stage's cells into place on its animator's overlay layer.
TEST_F(BeeGuideTemplateTest, AFreshStageGrowsIntoPlaceAsTheBoardOpens) {
  Bumblebee_UI::Open();
  // The polling lambda fills this in, and the later lambda reads it through a reference, so the
  // scale is sampled only once the wait has found the stage.
  eng::SceneObject* stage = nullptr;
  // The wait ends as soon as the stage exists and does not ask for the indicator to be gone, as
  // other tests do: by then the swelling could be over and the next check would miss it.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        stage = OpenGame() ? OpenGame()->GetSceneObject()->Find("Stage_1") : nullptr;
        return stage != nullptr;
      },
      20.0));
  const auto size = [&] { return stage->GetTransform()->LocalScale().x; };
  // The order of the two waits matters. A scale of exactly 1 could also be seen before the growing
  // starts, so the swell past 1.05 has to be seen first; after it, 1 can only mean that the cells
  // have settled.
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return size() > 1.05f; }, 20.0))
      << "the cells swell past their size";
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return size() == 1.0f; }, 20.0)) << "and settle at it";
  EXPECT_TRUE(stage->ActiveInHierarchy());
}

using FruitTemplateTest = MiniGameTemplatesTest;

// The shipped fruit: a play sets the popup's bubbles swelling; the fruit's second prize
// squeezes it and lets the play go on only when its clip has played, the third bursts it.
TEST_F(FruitTemplateTest, APlaySwellsTheBubblesAndThePrizesSqueezeAndBurstTheFruit) {
  // The handler is set before the popup opens and answers with a ticket number and no error, which
  // is what the play needs to get going.
  rpc_.Handle("/ILobbyService/MinigameStartFruitSlice_V2", [](const testing_support::RpcRequest&) {
    S::Slice_Res_Minigame_Start_Fruit start;
    start.minigamePlayTicketNumber = 9001;
    return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(start)};
  });
  Slice_UI_Fruit::Open();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] { return OpenGame() && !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  auto* game = dynamic_cast<Slice_UI_Fruit*>(OpenGame());
  ASSERT_NE(game, nullptr);
  eng::Transform* bubbles = game->GetSceneObject()->Find("Bubbles")->GetTransform();
  // The resting scale is checked before the start, so that the value above 1.05 later can be put
  // down to the play.
  EXPECT_EQ(bubbles->LocalScale().x, 1.0f);
  game->OnGameStart();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return game->IsGamePlaying(); }, 20.0));
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return bubbles->LocalScale().x > 1.05f; }, 20.0));

  Orange_UI_Fruit_Slice* fruit = game->_sliceOrange.Get();
  eng::Transform* orange = fruit->_orange->GetTransform();
  // Counts the callbacks, so the checks can tell a callback made inside OrangeSuccess from one
  // made after its clip. The lambdas hold it by reference, and the test waits for the second and
  // third before it ends.
  int done = 0;
  fruit->OrangeSuccess([&] { ++done; });
  EXPECT_EQ(done, 1) << "the first prize goes on at once";
  fruit->OrangeSuccess([&] { ++done; });
  driver_.Tick(2);
  EXPECT_EQ(done, 1) << "the second waits for its clip";
  // A scale below 1 while the count is still 1 shows the squeeze under way; when the callback
  // comes, the scale is exactly 1 again.
  EXPECT_LT(orange->LocalScale().x, 1.0f);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return done == 2; }, 20.0));
  EXPECT_EQ(orange->LocalScale().x, 1.0f);
  // The third prize also holds its callback back until its clip has played, but this clip leaves
  // the fruit at scale 0 instead of returning it to 1.
  fruit->OrangeSuccess([&] { ++done; });
  driver_.Tick(2);
  EXPECT_EQ(done, 2);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return done == 3; }, 20.0));
  EXPECT_EQ(orange->LocalScale().x, 0.0f) << "burst";
}

using LuckyCardTemplateTest = MiniGameTemplatesTest;

// The shipped card game: each amount outlined in its currency's colour; after the start the
// cards lie face down and take no press while the shuffle timeline plays, then the pressed card
// turns over with the drawn prize and the others turn after it.
TEST_F(LuckyCardTemplateTest, TheCardsWaitOutTheShuffleAndTurnOverAsPicked) {
  // Replaces the fixture's card answer before the game opens. One card has to pay cash, since with
  // gems alone the outline check would see a single colour.
  S::Card_Res_Minigame_Component_Lucky cards;
  cards.ticket = 5;
  cards.components = Prizes<S::Component_Lucky_Card>(9);
  // Position 6 holds idx 7, the number that the play's answer below draws, and both pay 3 cash, so
  // the board and the draw agree.
  cards.components.Mutable()[6].rewards =
      rt::NList<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(3))};
  Reply("ILobbyService/GetMinigameComponentLuckyCard", cards);
  S::Gacha_Res_Minigame_Play play;
  play.minigameId = S::MINIGAME_ID::LUCKYCARD9;
  play.idx = 7;
  play.rewards =
      rt::NList<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(3))};
  play.changedCurrency = rt::New<S::Currency_Info>();
  // Five tickets held less the price of five leaves 0.
  play.changedCurrency->ticket = 0;
  Reply("ILobbyService/MinigamePlayGacha_V2", play);

  Game_UI_Lucky_Card::Open();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] { return OpenGame() && !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  auto* game = static_cast<Game_UI_Lucky_Card*>(OpenGame());
  ASSERT_EQ(game->_luckyCards.size(), 9u);
  // The text of each amount is drawn with its currency's outline.
  for (const auto& card : game->_luckyCards) {
    SCOPED_TRACE(card->GetSceneObject()->Name());
    ASSERT_NE(card->Common_Text_Currency, nullptr);
    const eng::Label* text = card->_currencyAmount->Text.Get();
    ASSERT_NE(text->SharedMaterial(), nullptr);
    // The cash card is known by its prize number and not by its place in the list, so the check
    // holds whichever card shows that prize.
    const bool cash = card->Shown().idx == 7;
    EXPECT_EQ(text->SharedMaterial()->GetColor(DX::TextMeshProOutline::kOutlineColor),
              cash ? card->CashColor : card->GemColor);
  }
  // Guards the loop above: if the two colours were equal, it would pass whatever outline a card
  // used.
  EXPECT_FALSE(game->_luckyCards[0]->CashColor == game->_luckyCards[0]->GemColor);

  Press(game->GetSceneObject()->Find("Start/Ticket/Button_LuckyCard_Start"));
  LuckyCard* first = game->_luckyCards[0].Get();
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return first->State() == LuckyCard::eState::CLOSE; }, 20.0));
  eng::SceneObject* shuffle = game->GetSceneObject()->Find("Timeline_Shuffle");
  ASSERT_NE(shuffle, nullptr);
  auto* director = shuffle->GetComponent<eng::PlayableDirector>();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(director->State(), eng::PlayState::Playing);
  EXPECT_TRUE(first->_animatorController->GetCurrentAnimatorStateInfo(0).IsName(first->_Close));
  for (const auto& card : game->_luckyCards) {
    EXPECT_FALSE(card->_CardBtn->IsInteractable()) << "no pick while the shuffle plays";
  }
  // Presses a card in the middle of the shuffle. The same card is pressed again afterwards and
  // turns over, so it is the shuffle that made the difference.
  Press(game->_luckyCards[2]->GetSceneObject());
  EXPECT_EQ(game->_luckyCards[2]->State(), LuckyCard::eState::CLOSE) << "the press was ignored";
  // The director reports Paused once the timeline has run out. The tick after it gives the game a
  // turn to make the cards pressable.
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return director->State() == eng::PlayState::Paused; }, 20.0));
  driver_.Tick();
  for (const auto& card : game->_luckyCards) EXPECT_TRUE(card->_CardBtn->IsInteractable());

  LuckyCard* picked = game->_luckyCards[2].Get();
  Press(picked->GetSceneObject());
  // There is no tick between the press and this check, so the prize must be put on the card within
  // the press itself. The card at position 2 shows idx 7: the server's draw decides the prize, not
  // the card chosen.
  EXPECT_EQ(picked->Shown().idx, 7) << "the picked card shows the drawn prize";
  driver_.Tick();
  EXPECT_TRUE(
      picked->_animatorController->GetCurrentAnimatorStateInfo(0).IsName(picked->_SelectOpen));
  // An unpicked card is still closed one tick after the press and opens later by itself, with a
  // different animator state from the picked one.
  LuckyCard* other = game->_luckyCards[5].Get();
  EXPECT_EQ(other->State(), LuckyCard::eState::CLOSE) << "the others wait for the pick's turn";
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return other->State() == LuckyCard::eState::OPEN; }, 20.0));
  EXPECT_TRUE(other->_animatorController->GetCurrentAnimatorStateInfo(0).IsName(other->_Open));
}

using RewardClaimTemplateTest = MiniGameTemplatesTest;

// The shipped prize claim of a game won with two prizes and an announced advert extra: the plus
// marks stand between the prizes, each claim button shows what it hands over, the advert claim
// marks the extra and the plain claim its caption.
TEST_F(RewardClaimTemplateTest, EachClaimButtonShowsWhatItHandsOverAndThePrizesTheirPlusMarks) {
  using UI::Popup::AdvertisingRewardCollection;
  // The popup is opened directly with its parameter, without playing a game. The first prize, 30
  // gems, has an advert extra of 30 gems and the tickets have none, so the first amount has to
  // differ between the two claim buttons.
  UI::Popup::AdvertisingRewardCollectionParam param;
  param.miniGameType = MiniGameType::CutFruit;
  param.MINIGAME_ID = static_cast<int32_t>(S::MINIGAME_ID::FRUIT_SLICE);
  param.rewards = {S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(30)),
                   S::ItemTypeValue(S::REWARD_TYPE::TICKET, rt::Decimal(2))};
  param.adsExtraRewards = {S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(30))};
  auto* popup = UIManager::Instance()->AddWithParam<AdvertisingRewardCollection>(
      "g-claim",
      [param](UIParams& params) { params.Set(AdvertisingRewardCollection::ParamReward, param); },
      eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  driver_.TickFor(2.0);
  eng::SceneObject* root = popup->GetSceneObject();
  const auto shown = [&](const char* name) {
    eng::SceneObject* object = root->Find(name);
    return object != nullptr && object->ActiveInHierarchy();
  };
  // A missing object or label gives "(none)", so two missing labels would compare as equal. The
  // check against "(none)" below rules that out for the first amount.
  const auto text = [&](const char* name) {
    eng::SceneObject* object = root->Find(name);
    eng::Label* label = object ? object->GetComponent<eng::Label>() : nullptr;
    return label ? label->Text() : std::string("(none)");
  };
  EXPECT_TRUE(shown("Plus_1"));
  EXPECT_TRUE(shown("Plus_2"));
  EXPECT_EQ(text("Button_Reward_Claim/Text_Claim_1/Text"), text("Reward_1/Text_Reward_1/Text"));
  EXPECT_EQ(text("Button_Reward_Claim/Text_Claim_2/Text"), text("Reward_2/Text_Reward_2/Text"));
  EXPECT_NE(text("Button_Reward_Claim/Text_Claim_1/Text"), "(none)");
  EXPECT_NE(text("Button_Reward_Claim_Ad/Text_Claim_Ad_1/Text"),
            text("Button_Reward_Claim/Text_Claim_1/Text"))
      << "the advert claim shows the prize with its extra";
  // Two prizes fill the first two amounts on the advert button and leave the third hidden. Of its
  // two marks, Extra is up and Times_2 is not, because the gain is an announced extra.
  EXPECT_TRUE(shown("Button_Reward_Claim_Ad/Text_Claim_Ad_2"));
  EXPECT_FALSE(shown("Button_Reward_Claim_Ad/Text_Claim_Ad_3"));
  EXPECT_TRUE(shown("Button_Reward_Claim_Ad/Extra"));
  EXPECT_FALSE(shown("Button_Reward_Claim_Ad/Times_2"));
  EXPECT_TRUE(shown("Button_Reward_Claim/Text_Claim"));
  EXPECT_EQ(text("Button_Reward_Claim/Text_Claim"), "Claim");
  EXPECT_FALSE(shown("Button_Reward_Claim/Times_1"));
}

// Each row runs the test above once; the TEST_F tests are not repeated for them. The sent text
// ends in false because these plays are paid with tickets, and the bee row's 1 and 3 are the stage
// and cell of its control. The last argument turns the row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Shipped, MiniGameTemplatesTest,
    ::testing::Values(ShippedGame{"Game_UI_Lucky_Card", [] { Game_UI_Lucky_Card::Open(); },
                                  "Start/Ticket/Button_LuckyCard_Start",
                                  "ILobbyService/MinigamePlayGacha_V2", "[4,false]"},
                      // All three machines cost five tickets: the roulette opens on the last, gold.
                      ShippedGame{"Game_UI_Roulette", [] { Game_UI_Roulette::Open(); },
                                  "Ticket/Button_Roulette_Spin",
                                  "ILobbyService/MinigamePlayGacha_V2", "[3,false]"},
                      ShippedGame{"Bumblebee_UI", [] { Bumblebee_UI::Open(); }, "Stage_1/Cell_3",
                                  "ILobbyService/MinigamePlayBumbleBee_V2", "[6,1,3,false]"},
                      ShippedGame{"Slice_UI_Fruit", [] { Slice_UI_Fruit::Open(); },
                                  "Bottom/Ticket/Button_FruitSlice_Start",
                                  "ILobbyService/MinigameStartFruitSlice_V2", "[5,false]"}),
    [](const ::testing::TestParamInfo<ShippedGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvel::MiniGame
