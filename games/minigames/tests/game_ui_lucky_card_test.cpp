// Opening the card-flip game: the prizes on offer asked of the loopback game server, then the
// popup on the base layer of the window stack with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/anim/playable_director.h"
#include "engine/anim/timeline.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/path_minigame_resources.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/minigame_records.h"
#include "shop/ads/advertising_reward_collection.h"
#include "testing/servers/message_pack_text.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/windows/track_custom_audio_track.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
using minigame_popup_fixture::MiniGamePopupTest;

// Opens the card-flip game against a loopback server and plays it through to the claim popup.
// Replies are registered first, then the game is opened, and the driver ticks until the request,
// the popup or the end of the loading indicator is seen. One fixture uses a bare popup to test
// opening alone, the other builds the full popup with nine cards, a shuffle timeline, tickets and
// adverts. The requests received, the client's currency and the collected rewards show what each
// play really did.
constexpr const char* kComponents = "ILobbyService/GetMinigameComponentLuckyCard";
// The two colours differ in each of red, green and blue, so an outline given to the wrong prize
// type cannot pass unnoticed.
const eng::Color kGemOutline(0.2f, 0.4f, 1, 1);
const eng::Color kCashOutline(0.1f, 0.8f, 0.2f, 1);

// The popup template here has no cards or buttons, because these tests stop once the popup has
// opened or has failed to.
class LuckyCardOpenTest : public MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    Template("g-lucky", "Game_UI_Lucky_Card", [] {
      eng::SceneObject* popup = Stretched("Game_UI_Lucky_Card");
      popup->AddComponent<Game_UI_Lucky_Card>();
      return popup;
    });
    Settings<Path_Minigame_Resources>(
        R"({"LuckyCardGame": "g-lucky", "RouletteGame": "g-roulette"})");
    Path_Minigame_Resources::Register();
    Ready();
  }

  // Carries a ticket cost of 3 and two prizes whatever the code is. A refused offer therefore
  // still holds usable cards, and only its error code can keep the popup from opening.
  static S::Card_Res_Minigame_Component_Lucky Offer(S::ErrorCode code) {
    S::Card_Res_Minigame_Component_Lucky offer;
    offer.errorCode = code;
    offer.ticket = 3;
    std::vector<S::Component_Lucky_Card> cards;
    for (auto [idx, type, amount] :
         {std::tuple{7, S::REWARD_TYPE::GEM, 100}, std::tuple{9, S::REWARD_TYPE::CASH, 5}}) {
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
  // Counts all requests since the test began, so a test that opens the game twice asks for 1 and
  // then 2. Returns false if the count is not reached in time.
  bool Asked(std::size_t count) {
    return driver_.TickUntilWithin([&] { return Received(kComponents).size() >= count; }, 20.0);
  }
};

TEST_F(LuckyCardOpenTest, TheGameOpensOnTheBaseLayerWithThePrizesTheServerOffers) {
  // The reply must be in place before Open(), which sends its request as the driver ticks.
  Reply(kComponents, Offer(S::ErrorCode::SUCCESS));
  Game_UI_Lucky_Card::Open();
  // The player waits behind the loading screen while the prizes are asked for.
  EXPECT_TRUE(UIKit::Manager_Indicator::IsShown());
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] {
        return UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE) != nullptr;
      },
      20.0));
  auto* popup = UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE);
  ASSERT_TRUE(popup->Component());
  EXPECT_EQ(popup->Component()->ticket, 3);
  const auto& cards = popup->Component()->components;
  ASSERT_FALSE(cards.IsNull());
  ASSERT_EQ(cards.size(), 2u);
  // The popup deals them in a shuffled order.
  const bool sevenFirst = cards[0].idx == 7;
  // The deal is random, so the two cards are told apart by idx and not by position.
  const auto& seven = sevenFirst ? cards[0] : cards[1];
  const auto& nine = sevenFirst ? cards[1] : cards[0];
  EXPECT_EQ(seven.idx, 7);
  EXPECT_EQ(seven.rewards[0].amount, 100);
  EXPECT_EQ(nine.idx, 9);
  EXPECT_EQ(nine.rewards[0].type, S::REWARD_TYPE::CASH);
  // The server was asked for the card game's prizes, once.
  const auto bodies = Received(kComponents);
  // Exactly one request, with the game's id alone as its body.
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(eng::MessagePackSerializer::Deserialize<S::MINIGAME_ID>(bodies[0]),
            S::MINIGAME_ID::LUCKYCARD9);
  EXPECT_FALSE(UIKit::Manager_Indicator::IsShown());
}

TEST_F(LuckyCardOpenTest, ARefusedOrFailedAnswerOpensNothing) {
  struct Case {
    const char* name;
    std::function<void()> answer;
  };
  // Two different ways to fail: a reply that arrives but carries an error code, and a call that
  // itself ends with a non-zero status and no usable body.
  const Case cases[] = {
      {"refused", [this] { Reply(kComponents, Offer(S::ErrorCode::INVALID_PARAM)); }},
      {"failed",
       [this] {
         rpc_.Handle(std::string("/") + kComponents, [](const testing_support::RpcRequest&) {
           return testing_support::RpcReply{13, "broken", {}};
         });
       }},
  };
  // The server's request log is not cleared between cases, so the expected count goes up with each
  // one.
  std::size_t asked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.answer();
    Game_UI_Lucky_Card::Open();
    ASSERT_TRUE(Asked(++asked));
    ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
    // A few more ticks give a popup that opens late the chance to appear before its absence is
    // checked.
    driver_.Tick(3);
    EXPECT_EQ(UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE), nullptr);
    // Also catches a window that was pushed on the stack without being registered as this type.
    EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 0);
  }
}

// The window stack goes while the prizes are on the way: the late answer opens nothing.
TEST_F(LuckyCardOpenTest, AWindowStackGoneBeforeTheAnswerIsLeftAlone) {
  Reply(kComponents, Offer(S::ErrorCode::SUCCESS));
  ASSERT_NE(UIManager::Instance(), nullptr);
  Game_UI_Lucky_Card::Open();
  // No tick has passed since Open(), so the answer cannot have been handled yet when the window
  // stack goes.
  eng::DestroyImmediate(UIManager::Instance()->GetSceneObject());
  ASSERT_FALSE(UIManager::IsValidInstance());
  ASSERT_TRUE(Asked(1));
  // The loading indicator must come down even though there is no window stack left to open the
  // game on.
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  driver_.Tick(3);
  // With the manager gone there is no stack to ask, so the scene itself is searched for a popup.
  EXPECT_EQ(eng::FindFirstObjectByType<Game_UI_Lucky_Card>(true), nullptr);
}

// --- the game ---

constexpr const char* kPlay = "ILobbyService/MinigamePlayGacha_V2";
using Claim = UI::Popup::AdvertisingRewardCollection;
using Local = Data::Info_User_Local;

// The same size serves for each part, because the tests call the handlers directly and never press
// at a position on screen.
eng::SceneObject* Part(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({80, 120});
  return object;
}

// Nine prizes, idx 1 to 9: gems 10 × idx, cash for idx 7.
S::Card_Res_Minigame_Component_Lucky NineCards(int ticket) {
  S::Card_Res_Minigame_Component_Lucky offer;
  // The error code keeps its default, which the popup takes as success: OpenGame() gets a game
  // from this answer.
  offer.ticket = ticket;
  std::vector<S::Component_Lucky_Card> cards;
  for (int idx = 1; idx <= 9; ++idx) {
    S::Component_Lucky_Card card;
    card.idx = idx;
    // Only one of the nine is cash, so a test can recognise idx 7 by its type as well as its
    // number. The gem prizes run from 10 to 90 without 70.
    card.rewards = rt::NList<S::ItemTypeValue>(
        {idx == 7 ? S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(3))
                  : S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(10 * idx))});
    cards.push_back(card);
  }
  offer.components = rt::NList<S::Component_Lucky_Card>(cards);
  return offer;
}

// Builds the complete popup, so that shuffle, pick, claim and advert can be run from start to end.
// By default the player has 5 tickets and a game costs 4.
class LuckyCardGameTest : public MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    MissionTopBar("g-mission-top");
    Template("g-lucky", "Game_UI_Lucky_Card", [] {
      eng::SceneObject* root = Stretched("Game_UI_Lucky_Card");
      auto* popup = root->AddComponent<Game_UI_Lucky_Card>();
      popup->_MissionTopMenu = "g-mission-top";
      popup->BgmCode = "";
      popup->AdvertisingRewardCollectionPopup = "g-claim";
      eng::SceneObject* timelineObject = Part(root, "Timeline");
      auto* director = timelineObject->AddComponent<eng::PlayableDirector>();
      // A one-second timeline with a single sound track stands for the shuffle. Its sound code is
      // the one the volume test adds to the sound table.
      auto shuffle = std::make_shared<eng::TimelineAsset>("Shuffle", 1.0);
      shuffle->AddTrack<Track_Custom_Audio_Track>("Whoosh")->_SoundCode =
          "S_MINIGAME_LCARD_SHUFFLE";
      director->SetPlayableAsset(shuffle);
      // With this wrap mode the timeline stops by itself at the end instead of looping or holding.
      // The game waits for that stop before its cards can be pressed.
      director->SetExtrapolationMode(eng::DirectorWrapMode::None);
      popup->_Controller_Timeline =
          timelineObject->AddComponent<DefaultNamespace::Timeline::Controller_Timeline>();
      // The order of _luckyCards is the order of creation, so index 2 is the object named Card3.
      for (int i = 0; i < 9; ++i) {
        eng::SceneObject* object = Part(root, "Card" + std::to_string(i + 1));
        eng::Animator* animator = nullptr;
        minigame_popup_fixture::RecordedAnimator(object, {"SelectOpen", "Open", "Close", "Idle"},
                                                 &animator);
        auto* card = object->AddComponent<LuckyCard>();
        card->_animatorController = animator;
        card->_CardBtn = object->AddComponent<eng::Button>();
        eng::SceneObject* amount = Part(object, "Amount");
        card->_currencyAmount = amount->AddComponent<UIKit::Amount_UI_Currency>();
        eng::SceneObject* text = Part(amount, "Text");
        card->_currencyAmount->Text = text->AddComponent<eng::Label>();
        card->Common_Text_Currency = text->AddComponent<DX::TextMeshProOutline>();
        // The outline works on the same label that shows the amount, which is why the outline test
        // can read its colour from that label's material.
        card->Common_Text_Currency->text = card->_currencyAmount->Text;
        card->GemColor = kGemOutline;
        card->CashColor = kCashOutline;
        card->_Dim = Part(object, "Dim");
        card->_FxObject = Part(object, "Fx");
        popup->_luckyCards.push_back(card);
      }
      popup->_GameStartCanvasGroup = Part(root, "Start")->AddComponent<eng::CanvasGroup>();
      popup->_GameStartADCanvasGroup = Part(root, "StartAd")->AddComponent<eng::CanvasGroup>();
      popup->_shuffleBtn = Part(root, "Shuffle")->AddComponent<eng::Button>();
      popup->_ticketText.SetComponent(Part(root, "Cost")->AddComponent<eng::Label>());
      popup->_PickOnCard = Part(root, "PickOnCard");
      // Two alternative controls for starting a game, one paid with tickets and one with an
      // advert. The advert test checks that just one of them is active at a time.
      popup->ticketBtn = Part(root, "TicketBtn");
      popup->ticketAdBtn = Part(root, "TicketAdBtn");
      return popup->GetSceneObject();
    });
    Template("g-claim", "AdvertisingRewardCollection", [] {
      eng::SceneObject* root = Stretched("AdvertisingRewardCollection");
      root->AddComponent<Claim>();
      return root;
    });
    Settings<Path_Minigame_Resources>(R"({"LuckyCardGame": "g-lucky"})");
    Path_Minigame_Resources::Register();
    Ready();
    StartEvents();
    // The third number is the ticket balance. At 5 against a cost of 4 the player can pay, and the
    // balance of 1 in Draws() is what remains.
    SetCurrency(0, 0, 5);
    Reply(kComponents, NineCards(4));
  }

  // Returns null while no card game is on the base layer, which OpenGame() uses as its wait
  // condition.
  Game_UI_Lucky_Card* Game() {
    return UIManager::Instance()->GetUIBase<Game_UI_Lucky_Card>(eUILayer::BASE);
  }
  // Waits for the popup and also for the loading indicator to go. A failed wait is only recorded,
  // so the result can then be null.
  Game_UI_Lucky_Card* OpenGame() {
    Game_UI_Lucky_Card::Open();
    EXPECT_TRUE(driver_.TickUntilWithin(
        [this] { return Game() && !UIKit::Manager_Indicator::IsShown(); }, 20.0));
    return Game();
  }
  // The idx on each card, in card order. Sorted, the list must be 1 to 9, since each prize is on
  // exactly one card.
  std::vector<int> Faces() {
    std::vector<int> faces;
    for (const auto& card : Game()->_luckyCards) faces.push_back(card->Shown().idx);
    return faces;
  }
  // The server draws idx, takes the ticket cost and answers with the balances.
  void Draws(int idx, S::ErrorCode code = S::ErrorCode::SUCCESS) {
    // The reward is always 3 cash, which agrees with the offer only for idx 7, so other draws
    // would need another reward here.
    S::Gacha_Res_Minigame_Play play;
    play.errorCode = code;
    play.minigameId = S::MINIGAME_ID::LUCKYCARD9;
    play.idx = idx;
    play.rewards =
        rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(3))});
    // These are new balances and not differences: the client ends with exactly 1 ticket and 3
    // cash.
    play.changedCurrency = rt::New<S::Currency_Info>();
    play.changedCurrency->ticket = 1;
    play.changedCurrency->cash = rt::Decimal(3);
    Reply(kPlay, play);
  }
  // Looks at the first card only, as the end of the shuffle frees the cards together. Returns
  // false if that does not happen in time.
  bool CardsTakePresses() {
    return driver_.TickUntilWithin(
        [this] { return Game()->_luckyCards[0]->_CardBtn->Interactable(); }, 10.0);
  }
  static int AdsUsed() {
    return Data::Manager_Client_Info::Instance().Info_User_Local().MiniGameWatchAdCount(
        Local::MiniGame::FlipCard);
  }
};

TEST_F(LuckyCardGameTest, ASeededDealIsRepeatable) {
  eng::Random::InitState(1234);
  OpenGame();
  const std::vector<int> first = Faces();
  // Sorts a copy, because the dealt order is still needed for the comparison at the end.
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Remove() needs a few ticks to take effect. Without them Game() could still return the old
  // popup and the second deal would not be seen.
  Game()->Remove();
  driver_.Tick(2);
  // Seeded again right before the second opening, so that both deals start from the same random
  // state.
  eng::Random::InitState(1234);
  OpenGame();
  EXPECT_EQ(Faces(), first);
}

TEST_F(LuckyCardGameTest, PlayedAgainstTheServerThePickedCardShowsTheDrawnPrize) {
  eng::Random::InitState(1234);
  // The drawn idx comes from the server. Which card shows it depends on the player's pick.
  Draws(7);
  OpenGame();
  Game_UI_Lucky_Card* game = Game();
  game->OnShuffle();
  // The cards are face down before they can be pressed: first CLOSE is reached while the shuffle
  // plays, then the buttons become interactable.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return game->_luckyCards[0]->State() == LuckyCard::eState::CLOSE; }, 20.0));
  EXPECT_TRUE(game->IsPlaying());
  EXPECT_FALSE(game->_luckyCards[0]->_CardBtn->Interactable()) << "inert while the shuffle plays";
  EXPECT_FALSE(game->OnBackButton()) << "the back key is consumed in a game";
  EXPECT_TRUE(Game());
  ASSERT_TRUE(CardsTakePresses());
  for (const auto& card : game->_luckyCards) EXPECT_EQ(card->State(), LuckyCard::eState::CLOSE);
  // Two presses in one frame: one pick.
  game->_luckyCards[2]->OnSelectCard();
  // Comes in the same frame, with no tick between, so the first pick must already block it.
  game->_luckyCards[5]->OnSelectCard();
  EXPECT_EQ(game->_luckyCards[2]->State(), LuckyCard::eState::OPEN);
  EXPECT_EQ(game->_luckyCards[5]->State(), LuckyCard::eState::CLOSE);
  EXPECT_EQ(game->_luckyCards[2]->Shown().idx, 7) << "card 3 shows item 7's prize";
  // The picked card now shows 7, so the card that was dealt 7 must have taken over the other's
  // prize. A plain overwrite would leave 7 twice and lose one idx.
  std::vector<int> faces = Faces();
  std::sort(faces.begin(), faces.end());
  EXPECT_EQ(faces, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the others show the rest";
  // The others turn over, then the claim popup 1.5 s later.
  Claim* claim = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        claim = UIManager::Instance()->GetUIBase<Claim>(eUILayer::BASE);
        return claim != nullptr;
      },
      20.0));
  // The cards not picked have been turned face up as well by the time the claim popup appears.
  EXPECT_EQ(game->_luckyCards[5]->State(), LuckyCard::eState::OPEN);
  EXPECT_EQ(claim->Param().miniGameType, MiniGameType::FlipCard);
  EXPECT_EQ(claim->Param().MINIGAME_ID, 4);
  claim->Claim(false);
  // The game counts as being played until the claim is finished, so the reward is checked only
  // after this wait.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !game->IsPlaying(); }, 20.0));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  ASSERT_EQ(collects_->collected.size(), 1u);
  EXPECT_EQ(collects_->collected[0].Rewards.size(), 1u);
  // Builds one line per request from the method, without its leading slash, and the readable body.
  // Comparing the whole list also proves the order and that nothing else was sent, and false marks
  // a start paid with tickets.
  std::vector<std::string> calls;
  for (const auto& request : rpc_.Requests())
    calls.push_back(request.method.substr(1) + " " +
                    testing_support::RenderMessagePack(request.body));
  EXPECT_EQ(calls, (std::vector<std::string>{std::string(kComponents) + " 4",
                                             std::string(kPlay) + " [4,false]"}));
  const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  // The balances are taken from the play answer: 1 ticket and 3 cash.
  EXPECT_EQ(currency.Ticket(), 1);
  EXPECT_EQ(currency.Cash(), rt::Decimal(3));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Claim>(eUILayer::BASE), nullptr);
}

// The amount outlines by prize type, and the shuffle's sound at the platform's volume.
TEST_F(LuckyCardGameTest, AmountsAreOutlinedByPrizeTypeAndTheShufflePlaysAtTheSoundVolume) {
  // The sound entry has to be in the table before the shuffle starts, since the track finds it by
  // its code.
  auto whoosh = std::make_shared<Data::SoundData>();
  whoosh->Code = "S_MINIGAME_LCARD_SHUFFLE";
  whoosh->Type = Data::Sound::Sfx;
  whoosh->Volume = 0.5f;
  Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(whoosh);
  UIKit::Manager_Sound::Instance().SetBaseVolume(Data::Sound::Sfx, 0.6f);
  Draws(7);
  OpenGame();
  Game_UI_Lucky_Card* game = Game();
  int cash = 0, gems = 0;
  for (const auto& card : game->_luckyCards) {
    SCOPED_TRACE(card->Shown().idx);
    // The outline is read from the material the label really uses, and not from the colour fields
    // on the card.
    const auto material = card->_currencyAmount->Text->SharedMaterial();
    ASSERT_NE(material, nullptr);
    const bool isCash = card->Shown().rewards[0].type == S::REWARD_TYPE::CASH;
    (isCash ? cash : gems) += 1;
    EXPECT_EQ(material->GetColor("_OutlineColor"), isCash ? kCashOutline : kGemOutline);
    EXPECT_FLOAT_EQ(material->GetFloat("_OutlineWidth"), 0.25f);
  }
  // Proves that both branches of the colour check above were run: idx 7 is cash, the other eight
  // are gems.
  EXPECT_EQ(cash, 1);
  EXPECT_EQ(gems, 8);

  game->OnShuffle();
  eng::PlayableDirector* director = game->_Controller_Timeline->Director();
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return director->State() == eng::PlayState::Playing; }, 20.0));
  auto track = std::dynamic_pointer_cast<Track_Custom_Audio_Track>(
      director->PlayableAsset()->GetOutputTracks()[0]);
  ASSERT_NE(track, nullptr);
  ASSERT_NE(track->Curves(), nullptr);
  // The track's volume is the base volume for effects times the sound's own: 0.6 × 0.5 = 0.3.
  EXPECT_FLOAT_EQ(director->SampleTrack(*track, "volume", -1), 0.6f * 0.5f);
  ASSERT_TRUE(CardsTakePresses()) << "the stop reaches the game through the controller";
}

TEST_F(LuckyCardGameTest,
       AnAdvertStartCountsAtOnceEvenWhenTheStartFailsAndFiveAdvertsLeaveTheTicketControl) {
  // With no tickets against a cost of 4, the advert control is offered in place of the ticket
  // control.
  SetCurrency(0, 0, 0);
  OpenGame();
  EXPECT_TRUE(Game()->ticketAdBtn->ActiveSelf());
  EXPECT_FALSE(Game()->ticketBtn->ActiveSelf());
  // The advert will succeed but the server refuses the start, which separates counting the advert
  // from starting the game.
  Draws(7, S::ErrorCode::INVALID_PARAM);
  ads_->rewardedResults = {true};
  Game()->OnClickedWatchAD();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [this] { return Received(kPlay).size() == 1 && !Game()->IsPlaying(); }, 20.0));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{23});
  // The view stays counted although the game never began.
  EXPECT_EQ(AdsUsed(), 1);
  // The second value is true for a start paid with an advert, where a ticket start sends false.
  EXPECT_EQ(testing_support::RenderMessagePack(Received(kPlay)[0]), "[4,true]");
  EXPECT_EQ(Game()->_luckyCards[0]->State(), LuckyCard::eState::OPEN) << "the game did not start";

  Game()->Remove();
  driver_.Tick(2);
  Data::Manager_Client_Info::Instance().Info_User_Local().SetMiniGameWatchAdCount(
      Local::MiniGame::FlipCard, 5);
  Data::Manager_Client_Info::Instance().Info_User_Local().SetMiniGameWatchAdUTCTimer(
      rt::DateTime(2100, 1, 1, 0, 0, 0));
  OpenGame();
  EXPECT_TRUE(Game()->ticketBtn->ActiveSelf());
  EXPECT_FALSE(Game()->ticketAdBtn->ActiveSelf());
  // Once five adverts are used the ticket control returns, but without tickets the shuffle button
  // stays inert.
  EXPECT_FALSE(Game()->_shuffleBtn->Interactable());
  Game()->OnClickedWatchAD();
  driver_.Tick(5);
  // Still the one request from the first half, so the press after the fifth advert started
  // nothing.
  EXPECT_EQ(Received(kPlay).size(), 1u);
}

// The shared advert step: a second press while the advert runs asks for nothing more, and a
// game destroyed while its advert runs neither counts it nor starts (ASan).
TEST_F(LuckyCardGameTest, AGameDestroyedWhileItsAdvertRunsNeitherCountsNorStarts) {
  SetCurrency(0, 0, 0);
  OpenGame();
  Draws(7);
  // Holds the advert open until Release(), which leaves time to press again and to destroy the
  // game in between.
  ads_->holdRequests = true;
  ads_->rewardedReady = true;
  Game()->OnClickedWatchAD();
  driver_.Tick(2);
  EXPECT_TRUE(Game()->WatchingAd());
  Game()->OnClickedWatchAD();
  driver_.Tick(2);
  EXPECT_LE(ads_->rewardedPlacementsRequested.size(), 1u) << "one advert at a time";
  // The advert is still pending here, so its result will arrive for a game that no longer exists.
  eng::DestroyImmediate(Game()->GetSceneObject());
  // Releases more than once, with ticks between, so that a request made only after an earlier
  // release is answered too.
  for (int i = 0; i < 3; ++i) {
    ads_->Release(true);
    driver_.Tick(2);
  }
  driver_.Tick(10);
  EXPECT_TRUE(Received(kPlay).empty());
  // The advert ended with success, but the view is counted by the game, and that was gone.
  EXPECT_EQ(AdsUsed(), 0);
}

TEST_F(LuckyCardGameTest, TheGameDestroyedWhileItsClaimWaitsLeavesNoBlockAndNoCollect) {
  Draws(7);
  OpenGame();
  Game_UI_Lucky_Card* game = Game();
  game->OnShuffle();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return game->_luckyCards[0]->State() == LuckyCard::eState::CLOSE; }, 20.0));
  ASSERT_TRUE(CardsTakePresses());
  game->_luckyCards[0]->OnSelectCard();
  Claim* claim = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] {
        claim = UIManager::Instance()->GetUIBase<Claim>(eUILayer::BASE);
        return claim != nullptr;
      },
      20.0));
  // From here on game is a dangling pointer and must not be used. The claim popup lives on in its
  // own window.
  eng::DestroyImmediate(game->GetSceneObject());
  // Claims on the surviving popup, whose result would normally go back to the game that opened it.
  claim->Claim(false);
  driver_.Tick(10);
  ASSERT_TRUE(driver_.TickUntilWithin([] { return !UIKit::Manager_Indicator::IsShown(); }, 20.0));
  // No reward is collected without the game, and the wait above shows that the loading indicator
  // does not stay up and block the player.
  EXPECT_TRUE(collects_->collected.empty());
}

}  // namespace
}  // namespace Corvel::MiniGame
