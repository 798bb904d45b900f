// The ad-reward claim popup on the real window stack over a loopback game server, with the
// advertising stand-in scripted: the buttons by caller, the doubled reward and its factor,
// the extra reward's request sent once, a lost or refused request counted as a normal claim,
// the final reward and its currency totals, and a popup destroyed while its claim is out.
#include "shop/ads/advertising_reward_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/minigame_records.h"
#include "shop/ads/tests/ads_popup_fixture.h"
#include "testing/thread_gate.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/effect_ui_currency.h"

namespace advertising_reward_collection_test {

namespace S = Corvel::Shared;
using Corvel::MiniGameType;
using Corvel::UI::Popup::AdvertisingRewardCollection;
using Corvel::UI::Popup::AdvertisingRewardCollectionParam;
using Corvel::UIKit::Effect_UI_Currency;

constexpr const char* kFruit = "ILobbyService/MinigameGetFruitSliceAdsReward";
constexpr const char* kGacha = "ILobbyService/MinigameGachaAdsReward";
constexpr const char* kBee = "ILobbyService/MinigameGetBumbleBeeAdsReward";

S::ItemTypeValue Item(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue item;
  item.type = type;
  item.value = rt::Decimal(value);
  return item;
}

// Joins type and value in list order, so one string comparison checks the number, order, types and
// amounts of the rewards together. The popup's merged cash of 5 reads "CASH 5.00; ", while gems
// print without decimals.
std::string Describe(const std::vector<S::ItemTypeValue>& items) {
  std::string text;
  for (const S::ItemTypeValue& item : items)
    text += rt::ToString(item.type) + " " + item.value.ToString() + "; ";
  return text;
}

// Builds the claim popup's object tree in code, connects to the loopback server and offers
// ready-made parameters and answers. A typical test scripts the server's answer and the video's
// result first, opens the popup, calls a claim handler directly and ticks until Selected turns
// true.
class ClaimPopupTest : public ads_popup_fixture::AdsPopupTest {
 public:
  void SetUp() override {
    AdsPopupTest::SetUp();
    // Both values are static and outlive any popup, so a doubled claim in one test would otherwise
    // still be set when the next one starts.
    Effect_UI_Currency::AdsReward = false;
    Effect_UI_Currency::AdsRewardMultiple = rt::Decimal(1);
    // The template stands in for a prefab: each object the popup refers to is created under the
    // root and assigned to its field by hand. A new object field on the popup that these tests
    // rely on needs a name in the list and a matching assignment.
    Template("g-claim", "AdvertisingRewardCollection", [] {
      eng::SceneObject* root = eng::SceneObject::Create("AdvertisingRewardCollection");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<AdvertisingRewardCollection>();
      for (const char* name :
           {"more", "normal", "leagueBase", "attendance", "double2", "otherMultiple", "extra",
            "claimedX1", "claimedText", "attendanceClaim", "add", "add2"}) {
        eng::SceneObject* object = Child(root, name);
        const std::string n = name;
        if (n == "more") popup->moreButton = object;
        if (n == "normal") popup->normalButton = object;
        if (n == "leagueBase") popup->leagueBaseButton = object;
        if (n == "attendance") popup->attendanceButton = object;
        if (n == "double2") popup->doubleMultipleText = object;
        if (n == "otherMultiple") popup->otherMultipleText = object;
        if (n == "extra") popup->adsExtraRewardObj = object;
        if (n == "claimedX1") popup->NormalClaimedX1 = object;
        if (n == "claimedText") popup->NormalClaimedText = object;
        if (n == "attendanceClaim") popup->AttendanceClaim = object;
        if (n == "add") popup->addText = object;
        if (n == "add2") popup->addText_2 = object;
      }
      // Three blocks allow up to three rewards; with fewer, the spare ones are expected to be
      // hidden, as block 2 is in the roulette test.
      for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        popup->rewardGameObjs.emplace_back(Child(root, "block" + n));
        // Each index gets three amounts with the same object name, one for each list. They are
        // told apart by the list that holds them, so looking one up by name would be ambiguous.
        for (auto* list :
             {&popup->normalNumText, &popup->normalNumButtonTexts, &popup->doubleNumButtonTexts}) {
          eng::SceneObject* holder = Child(root, "amount" + n);
          auto* amount = holder->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
          amount->Text = Text(holder, "text");
          list->emplace_back(amount);
        }
      }
      return root;
    });
    Start();
    // A step of 0.1 is finer than the gap between 1.4 and 1.6, the two moments at which the button
    // test looks for the delayed normal button.
    driver_.SetStep(0.1);
    Connect();
  }
  void TearDown() override {
    Effect_UI_Currency::AdsReward = false;
    PopupServerTest::TearDown();
  }

  AdvertisingRewardCollection* Open(const AdvertisingRewardCollectionParam& param) {
    return UIManager::Instance()->AddWithParam<AdvertisingRewardCollection>(
        "g-claim",
        [param](UIParams& params) { params.Set(AdvertisingRewardCollection::ParamReward, param); },
        eUILayer::BASE);
  }
  // The normal and the extra reward are both 100 gems, so the doubled reward is 100 + 100 = 200
  // and the factor 200 / 100 = 2. The ticket number is above 4294967295, so it would not survive
  // being narrowed to 32 bits and the request check would fail.
  static AdvertisingRewardCollectionParam FruitSlice() {
    AdvertisingRewardCollectionParam param;
    param.miniGameType = MiniGameType::CutFruit;
    param.MINIGAME_ID = static_cast<int32_t>(S::MINIGAME_ID::FRUIT_SLICE);
    param.playerTicketNumber = 9000000004;
    param.rewards = {Item(S::REWARD_TYPE::GEM, 100)};
    param.adsExtraRewards = {Item(S::REWARD_TYPE::GEM, 100)};
    return param;
  }
  static S::Gacha_Res_Minigame_Play Play(S::ErrorCode code) {
    S::Gacha_Res_Minigame_Play answer;
    answer.errorCode = code;
    return answer;
  }
  // Starting totals for FinalReward to change. Gems and cash are both non-zero, so a change to the
  // wrong currency shows up as well.
  static rt::Ref<S::Currency_Info> Currency() {
    auto currency = rt::New<S::Currency_Info>();
    currency->gem = 50;
    currency->cash = rt::Decimal(3);
    return currency;
  }
};

TEST_F(ClaimPopupTest, AWatchedFruitSliceClaimSendsTheExtraOnceAndCollectsTheDoubledGems) {
  Answer(kFruit, Play(S::ErrorCode::SUCCESS));
  ads_->rewardedResults = {true};
  AdvertisingRewardCollection* popup = Open(FruitSlice());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Describe(popup->DoubleRewards), "GEM 200; ");
  EXPECT_EQ(popup->doubleNumButtonTexts[0]->Text->Text(), "200");
  EXPECT_EQ(popup->normalNumButtonTexts[0]->Text->Text(), "100");
  EXPECT_FALSE(Shown(popup->doubleMultipleText.Get())) << "an announced extra";
  EXPECT_TRUE(Shown(popup->adsExtraRewardObj.Get()));
  EXPECT_TRUE(Shown(popup->NormalClaimedText.Get()));
  popup->DoubleOnClickClaim();
  // The claim passes through the video and then a server round trip, so the test waits for
  // Selected instead of counting ticks.
  ASSERT_TRUE(TickUntil([&] { return popup->Selected; }));
  // The rewarded placement differs by game: 7 here, 4 for the bee and 6 for the roulette.
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{7});
  ASSERT_EQ(Requests(kFruit).size(), 1u);
  EXPECT_NE(Requests(kFruit)[0].find("[5,9000000004,"), std::string::npos) << Requests(kFruit)[0];
  EXPECT_TRUE(popup->HasAdsType());
  EXPECT_TRUE(Effect_UI_Currency::AdsReward);
  EXPECT_EQ(Effect_UI_Currency::AdsRewardMultiple, rt::Decimal(2));
  const auto currency = Currency();
  // FinalReward does two things: it returns the merged list and it changes the currency passed in.
  // Only the extra 100 is added to the totals, giving 50 + 100 = 150 and not 250, while the
  // returned list carries the full 200.
  EXPECT_EQ(Describe(popup->FinalReward(currency, popup->paramData.rewards,
                                        popup->paramData.adsExtraRewards)),
            "GEM 200; ");
  EXPECT_EQ(currency->gem, 150);
  EXPECT_EQ(currency->cash, rt::Decimal(3));
}

// The money rule: a lost or refused extra is a normal claim, never a doubled one, and the
// request is not sent again.
TEST_F(ClaimPopupTest, ALostOrRefusedExtraOfEachGameCountsAsANormalClaimAndIsNotSentAgain) {
  // The code is read only when status is 0, so SUCCESS in the rows with status 13 or 14 has no
  // effect.
  struct Case {
    const char* name;
    MiniGameType game;
    const char* method;
    const char* log;
    int status;  // gRPC status; 0 answers the error code below
    S::ErrorCode code;
  };
  // Card flip and roulette share one request and one log text, so three texts cover the four
  // games. They must match what the popup logs, character for character.
  const char* fruitLog = "[切水果广告奖励] 领取失败";
  const char* gachaLog = "[转盘或翻牌广告奖励] 领取失败";
  const char* beeLog = "[大黄蜂广告奖励] 领取失败";
  const Case cases[] = {
      {"fruit refused", MiniGameType::CutFruit, kFruit, fruitLog, 0, S::ErrorCode::INVALID_PARAM},
      {"fruit lost", MiniGameType::CutFruit, kFruit, fruitLog, 14, S::ErrorCode::SUCCESS},
      {"fruit failed", MiniGameType::CutFruit, kFruit, fruitLog, 13, S::ErrorCode::SUCCESS},
      {"card flip refused", MiniGameType::FlipCard, kGacha, gachaLog, 0,
       S::ErrorCode::INVALID_PARAM},
      {"roulette lost", MiniGameType::Turntable, kGacha, gachaLog, 14, S::ErrorCode::SUCCESS},
      {"bee lost", MiniGameType::Undersea, kBee, beeLog, 14, S::ErrorCode::SUCCESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several rows use the same method; without clearing, the count of one request would include
    // those of earlier rows.
    ClearRequests();
    if (c.status == 0) {
      Answer(c.method, Play(c.code));
    } else {
      Fail(c.method, c.status);
    }
    ads_->rewardedResults = {true};
    eng::LogCapture logs;
    AdvertisingRewardCollectionParam param = FruitSlice();
    // Only the game type changes, while MINIGAME_ID stays that of the fruit slice. The expected
    // method therefore follows from miniGameType alone.
    param.miniGameType = c.game;
    AdvertisingRewardCollection* popup = Open(param);
    popup->DoubleOnClickClaim();
    ASSERT_TRUE(TickUntil([&] { return popup->Selected; }));
    // Settling comes before the count, so that a second send, if there were one, would have had
    // time to arrive.
    EXPECT_TRUE(Settle()) << "the screen settles";
    EXPECT_EQ(Requests(c.method).size(), 1u) << "sent once";
    EXPECT_FALSE(popup->HasAdsType());
    EXPECT_FALSE(Effect_UI_Currency::AdsReward);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.log));
    const auto currency = Currency();
    // The extras are passed in just as after a successful claim, but with HasAdsType false they
    // must be left out: the list stays at 100 gems and the total at 50.
    EXPECT_EQ(Describe(popup->FinalReward(currency, popup->paramData.rewards,
                                          popup->paramData.adsExtraRewards)),
              "GEM 100; ");
    EXPECT_EQ(currency->gem, 50) << "nothing extra in the totals";
    popup->Remove();
    driver_.Tick(2);
  }
}

// The bee's extra asks for its first merged normal reward as a bee component.
TEST_F(ClaimPopupTest, TheBeeExtraAsksForTheFirstNormalRewardAndDoublesByTheFactor) {
  S::Bee_Res_Minigame_Play_Bumble answer;
  Answer(kBee, answer);
  ads_->rewardedResults = {true};
  AdvertisingRewardCollectionParam param;
  param.miniGameType = MiniGameType::Undersea;
  param.MINIGAME_ID = static_cast<int32_t>(S::MINIGAME_ID::BUMBLEBEE_7_19);
  // No extra rewards are given, so the doubled amount comes from the factor instead of a sum: 40 x
  // 2 = 80.
  param.rewards = {Item(S::REWARD_TYPE::GEM, 40)};
  AdvertisingRewardCollection* popup = Open(param);
  EXPECT_EQ(Describe(popup->DoubleRewards), "GEM 80; ");
  EXPECT_TRUE(Shown(popup->doubleMultipleText.Get())) << "twice, nothing announced";
  popup->DoubleOnClickClaim();
  ASSERT_TRUE(TickUntil([&] { return popup->Selected; }));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{4});
  ASSERT_EQ(Requests(kBee).size(), 1u);
  // rfind with position 0 can match only at the very start, which makes this a prefix check on the
  // request body.
  EXPECT_EQ(Requests(kBee)[0].rfind("[6,", 0), 0u) << Requests(kBee)[0];
  // The body carries the normal amount of 40, not the doubled 80.
  EXPECT_NE(Requests(kBee)[0].find("40"), std::string::npos) << Requests(kBee)[0];
  EXPECT_TRUE(popup->HasAdsType());
  EXPECT_EQ(Effect_UI_Currency::AdsRewardMultiple, rt::Decimal(2));
}

TEST_F(ClaimPopupTest, ARouletteExtraTakesItsFactorFromTheFirstDoubledTypeTheNormalRewardHas) {
  Answer(kGacha, Play(S::ErrorCode::SUCCESS));
  AdvertisingRewardCollectionParam param;
  param.miniGameType = MiniGameType::Turntable;
  param.MINIGAME_ID = static_cast<int32_t>(S::MINIGAME_ID::ROULETTE_SILVER);
  // Gems are listed first on purpose for the checks below: the popup's own list is expected to put
  // cash before gems. Cash is then the first doubled type, and its factor is 5 / 5 = 1, although
  // gems grow from 50 to 60, a factor of 1.2.
  param.rewards = {Item(S::REWARD_TYPE::GEM, 50), Item(S::REWARD_TYPE::CASH, 5)};
  param.adsExtraRewards = {Item(S::REWARD_TYPE::GEM, 10)};
  ads_->rewardedResults = {true};
  AdvertisingRewardCollection* popup = Open(param);
  EXPECT_EQ(Describe(popup->rewardDatas), "CASH 5.00; GEM 50; ");
  EXPECT_EQ(Describe(popup->DoubleRewards), "CASH 5.00; GEM 60; ");
  EXPECT_EQ(popup->GetAdsExtraRewardMultiple(), rt::Decimal(1));
  EXPECT_TRUE(Shown(popup->addText.Get())) << "two rewards";
  EXPECT_FALSE(Shown(popup->rewardGameObjs[2].Get()));
  popup->DoubleOnClickClaim();
  ASSERT_TRUE(TickUntil([&] { return popup->Selected; }));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{6});
  EXPECT_EQ(Requests(kGacha).size(), 1u);
  EXPECT_TRUE(popup->HasAdsType());
  EXPECT_EQ(Effect_UI_Currency::AdsRewardMultiple, rt::Decimal(1));
}

TEST_F(ClaimPopupTest, TheButtonsFollowTheCallerAndTheNormalOneComesOneAndAHalfSecondsLater) {
  AdvertisingRewardCollection* game = Open(FruitSlice());
  EXPECT_TRUE(Shown(game->moreButton.Get()));
  EXPECT_FALSE(Shown(game->normalButton.Get()));
  // 1.4 seconds is just short of the delay of 1.5, and the further 0.2 brings the total to 1.6,
  // just past it.
  driver_.TickFor(1.4);
  EXPECT_FALSE(Shown(game->normalButton.Get()));
  driver_.TickFor(0.2);
  EXPECT_TRUE(Shown(game->normalButton.Get()));
  game->Remove();
  driver_.Tick(2);

  AdvertisingRewardCollectionParam attendance;
  attendance.miniGameType = MiniGameType::Attendance;
  attendance.rewards = {Item(S::REWARD_TYPE::GEM, 10)};
  attendance.multiple = rt::Decimal(3);
  AdvertisingRewardCollection* popup = Open(attendance);
  EXPECT_TRUE(Shown(popup->attendanceButton.Get()));
  EXPECT_FALSE(Shown(popup->moreButton.Get()));
  EXPECT_TRUE(Shown(popup->otherMultipleText.Get())) << "a factor of 3";
  // Two seconds is well beyond the delay, so the button is not merely late: it does not appear for
  // attendance at all.
  driver_.TickFor(2.0);
  EXPECT_FALSE(Shown(popup->normalButton.Get()));
  // The attendance's normal claim has no interstitial.
  popup->NormalOnClickClaim();
  driver_.Tick();
  EXPECT_TRUE(popup->Selected);
  EXPECT_FALSE(popup->HasAdsType());
  // Interstitials are recorded in placementsRequested and rewarded videos in
  // rewardedPlacementsRequested, so this list shows only whether an interstitial was asked for.
  EXPECT_TRUE(ads_->placementsRequested.empty());
}

TEST_F(ClaimPopupTest, AGamesNormalClaimWaitsForTheInterstitialWhateverItsAnswer) {
  // Held requests stay unanswered until Release, so the three ticks below show that the claim
  // really waits for the advert. Releasing with false then shows that a failed advert does not
  // block it.
  ads_->holdRequests = true;
  AdvertisingRewardCollection* popup = Open(FruitSlice());
  popup->NormalOnClickClaim();
  driver_.Tick(3);
  EXPECT_FALSE(popup->Selected);
  EXPECT_EQ(ads_->placementsRequested, std::vector<int32_t>{8});
  EXPECT_TRUE(ads_->Release(false));
  driver_.Tick(2);
  EXPECT_TRUE(popup->Selected);
  EXPECT_FALSE(popup->HasAdsType());
  EXPECT_TRUE(Requests(kFruit).empty());
}

TEST_F(ClaimPopupTest, AVideoAndWaitingPopupThatBothFailLeaveTheChoiceOpen) {
  ads_->rewardedResults = {false};
  eng::LogCapture logs;
  AdvertisingRewardCollection* popup = Open(FruitSlice());
  popup->DoubleOnClickClaim();
  driver_.TickFor(1.0);
  EXPECT_FALSE(popup->Selected);
  EXPECT_FALSE(popup->HasAdsType());
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  // The extra is requested only after a watched video, so a failed one must leave the server
  // without a request.
  EXPECT_TRUE(Requests(kFruit).empty());
  EXPECT_TRUE(popup->IsOpened()) << "the player may choose again";
}

// The popup is destroyed while its extra request is out: the late answer touches nothing.
TEST_F(ClaimPopupTest, APopupDestroyedWhileItsExtraRequestIsOutIsNotTouched) {
  // The handler below takes its own share of the gate, so the gate outlives this test body if the
  // server is still waiting on it.
  auto release = std::make_shared<testing_support::Gate>();
  testing_support::OpenOnExit opened(*release);
  const std::vector<uint8_t> body =
      eng::MessagePackSerializer::Serialize(Play(S::ErrorCode::SUCCESS));
  server_.Handle(std::string("/") + kFruit,
                 [this, release, body](const testing_support::RpcRequest& request) {
                   // Recording comes before the wait: the test can then see that the request has
                   // arrived while its answer is still held back.
                   Record(kFruit, request);
                   release->Wait();
                   return testing_support::RpcReply{0, "", body};
                 });
  ads_->rewardedResults = {true};
  AdvertisingRewardCollection* popup = Open(FruitSlice());
  popup->DoubleOnClickClaim();
  ASSERT_TRUE(TickUntil([&] { return Requests(kFruit).size() == 1u; }));
  // From here on popup is a dangling pointer, so the checks below read only static state and never
  // the popup itself.
  eng::DestroyImmediate(popup->GetSceneObject());
  release->Open();
  EXPECT_TRUE(Settle()) << "the late answer arrives";
  EXPECT_FALSE(Effect_UI_Currency::AdsReward) << "no doubled collect for a popup that went";
}

}  // namespace advertising_reward_collection_test
