// The level-up popup on the window stack: the claim buttons by old level and their delay,
// the adverts before the normal and the doubled claim, one claim at a time, the reward slots,
// the picture chosen by reward kinds, the level count-up and the cash texts, and popups
// closed from inside their own claim callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/data_cash_exchange.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "tournaments/rewards/level_up_template.h"
#include "tournaments/rewards/up_ui_common_level.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/popups/effect_ui_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace level_up_popup_test {

namespace S = Corvel::Shared;
using Corvel::App::CurrencyEffectType;
using Corvel::UI::Up_UI_Common_Level;
using Callback = Up_UI_Common_Level::UICorvelPopupCallback;

// Plays the level-up popup through its whole life with a scripted advertising plugin and a fixed
// frame step. Open packs the reward, the old level and two callbacks into UIParams; a claim that
// goes through calls one of them, which adds "normal" or "double" to claims_. The plugin records
// the placements asked for and either answers from its script or holds the answer until Release,
// so a test can act while an advert is showing. Presses take effect over the following ticks,
// which is why checks come after driver_.Tick. The advertising manager, the event queue and
// AdsReward are shared beyond a single popup, so SetUp prepares them for each test.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  // The key itself serves as the text, so expectations can name keys and need no language table.
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override {
    // Each value follows the key after a space: the key "unlock_item_popup_unlock_cnt_text" with
    // the value 1 becomes "unlock_item_popup_unlock_cnt_text 1".
    std::string out(key);
    for (const rt::FormatArg& value : values)
      rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
    return out;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    // A fixed culture keeps the number texts the same on every machine.
    return rt::Culture::Get("en-US");
  }
};

S::ItemTypeValue Reward(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal(value);
  return reward;
}

// Each test gets its own plugin and claim list, while the managers behind them are singletons that
// SetUp has to bring into a known state.
class LevelUpPopupTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    for (const char* name : {"both", "cash", "fallback"}) {
      sprites_[name] =
          eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
      eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(std::string("levelup/") + name,
                                                       sprites_[name]);
      map_.AddModify(
          std::string("g-") + name,
          AssetDataMP{std::string("assets/resources/levelup/") + name + ".png", "", "", false});
    }
    Template("g-level", "Up_UI_Common_Level", [] {
      eng::SceneObject* root = Corvel::UI::Templates::LevelUpPopup();
      // The order is deliberately not by length: one kind, none, then two. Taking the first match
      // would give "g-cash" for cash with gems, where the test expects "g-both". The entry without
      // kinds fits any reward and so acts as the fallback.
      root->GetComponent<Up_UI_Common_Level>()->CurrencyImageSettings = {
          {{CurrencyEffectType::Cash}, "g-cash", ""},
          {{}, "g-fallback", ""},
          {{CurrencyEffectType::Cash, CurrencyEffectType::Gem}, "g-both", ""},
      };
      return root;
    });
    Start();
    // Ten ticks make one second; the tick counts in the tests below are chosen from this step.
    driver_.SetStep(0.1);
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    // Hands ads_ to the new manager, so the plugin has to be created first.
    FreshAdvertisements();
    Events().SetCanRaiseEvent(true);
    // A static flag that a doubled claim sets to true; without the reset it would carry over into
    // the next test's check for false.
    Corvel::UIKit::Effect_UI_Currency::AdsReward = false;
  }
  // A new advertising manager: no interstitial group is in its cooldown.
  void FreshAdvertisements() {
    Corvel::Plugins::Manager_Advertisement::DestroyInstance();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
  }
  static Corvel::Outgame::Event::Manager_Event& Events() {
    return *Corvel::Outgame::Event::Manager_Event::Instance();
  }

  // Opens the popup for a level-up from `from` to `to`; the callbacks note "normal" or
  // "double" and, when closeOnClaim, remove the popup as the level-up flow does.
  Up_UI_Common_Level* Open(int from, int to,
                           std::vector<S::ItemTypeValue> rewards = {Reward(S::REWARD_TYPE::GEM,
                                                                           10)},
                           bool closeOnClaim = false, bool withLevel = true) {
    auto reward = rt::New<S::Reward_Level_Up>();
    reward->rewards = rt::NList<S::ItemTypeValue>(std::move(rewards));
    // An empty list rather than a null one, so the popup opens with no extra advert rewards.
    reward->adsExtraRewards = rt::NList<S::ItemTypeValue>::Empty();
    reward->changedLevel = rt::New<S::InfoLevel>();
    // The reward carries the new level, while "LevelInfo" below carries the old one, which decides
    // the buttons.
    reward->changedLevel->level = to;
    auto level = rt::New<S::InfoLevel>();
    level->level = from;
    UIParams params;
    // Makes one callback per claim kind. The callbacks run after Open has returned, so
    // closeOnClaim and the name are captured by value; the names are string literals and outlive
    // the call.
    auto note = [this, closeOnClaim](const char* what) {
      return Callback([this, what, closeOnClaim](Corvel::UIKit::UICorvelPopup* popup) {
        claims_.push_back(what);
        // The claim is noted first, then the popup is destroyed while its own claim code is still
        // running. That code must not touch the popup once the callback returns.
        if (closeOnClaim) eng::DestroyImmediate(popup->GetSceneObject());
      });
    };
    params.Set("CollectCallback", note("normal"));
    params.Set("CollectCallbackDouble", note("double"));
    // Without the level the key is left out altogether, not set to an empty record.
    if (withLevel) params.Set("LevelInfo", level);
    params.Set("Reward", reward);
    // Keeps hold of the same record the popup received, so a test can change its extra rewards
    // afterwards.
    reward_ = reward;
    return UIManager::Instance()->Add<Up_UI_Common_Level>("g-level", eUILayer::BASE, &params);
  }
  // False for a missing or destroyed object as well as for an inactive one, so a failed "shown"
  // check doesn't tell which of these it was.
  static bool Shown(const eng::ObjPtr<eng::SceneObject>& object) {
    return object && object->ActiveSelf();
  }
  // An empty queue gives "", which keeps front() from being called on an empty container.
  static std::string FrontEvent() {
    auto stored = Events().Stored();
    return stored.empty() ? "" : stored.front()->ClassName();
  }

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::map<std::string, std::shared_ptr<eng::Sprite>> sprites_;
  std::vector<std::string> claims_;
  rt::Ref<S::Reward_Level_Up> reward_;
};

TEST_F(LevelUpPopupTest, TheFirstLevelUpOffersOnlyThePlainClaimWithoutAdvert) {
  Up_UI_Common_Level* popup = Open(1, 2);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->BtnClaimLv2));
  EXPECT_FALSE(Shown(popup->BtnClaimDouble));
  // Two seconds, longer than the 1.6 after which the normal button is out on later level-ups, so
  // here it is absent and not just late.
  driver_.Tick(20);
  EXPECT_FALSE(Shown(popup->BtnClaimNormal));
  // Both presses come before the tick, so the second one meets a claim that has already been
  // started.
  popup->OnClicked_Claim();
  popup->OnClicked_Claim();
  driver_.Tick();
  EXPECT_TRUE(ads_->placementsRequested.empty());
  EXPECT_EQ(claims_, std::vector<std::string>{"normal"}) << "a made claim is not made again";
  EXPECT_TRUE(popup->Selected);
  EXPECT_EQ(FrontEvent(), "Corvel.Outgame.Event.Event_Auto_Rate_Us");
}

TEST_F(LevelUpPopupTest, ALevelUpAdvancesTheReachLevelMissionByOne) {
  using Corvel::CashMissionType;
  // Two missions with the same phase, target and reward that differ in id and type, so a
  // difference in progress can come only from the type. The target of 3 leaves the mission
  // unfinished after one step.
  std::vector<Corvel::Data_CashExchange> records(2);
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].correlationMissionId = static_cast<int32_t>(i + 1);
    records[i].phase = 1;
    records[i].targetValue = 3;
    records[i].cash = 10;
  }
  records[0].missionType = static_cast<int32_t>(CashMissionType::ReachLevel);
  records[1].missionType = static_cast<int32_t>(CashMissionType::PlaySmallGames);
  Corvel::CashExchangeManager::GetExchangeList() = records;
  Corvel::CashExchangeManager::SaveData();
  // Opening is enough to advance the mission; no claim is pressed.
  ASSERT_NE(Open(5, 6), nullptr);
  driver_.Tick();
  // Reads the saved data back instead of the list in memory, so the progress must have been stored
  // too. If nothing was saved, "{}" is parsed and the size check stops the test before the
  // indexing.
  Corvel::CashExchangeListWrapper stored;
  FromJson(rt::Json::Parse(eng::ProtectedStore::Shared().GetString("CashExchangeData", "{}")),
           stored);
  ASSERT_EQ(stored.cashExchanges.size(), 2u);
  EXPECT_EQ(stored.cashExchanges[0].progress, 1);
  EXPECT_EQ(stored.cashExchanges[1].progress, 0) << "other missions stay";
}

TEST_F(LevelUpPopupTest, WithoutALevelRecordThePopupActsAsTheFirstLevelUp) {
  eng::LogCapture logs;
  // Level 5 would bring the doubled claim if it were known; the last argument withholds it, and
  // the popup falls back to the first level-up's button.
  Up_UI_Common_Level* popup = Open(5, 6, {Reward(S::REWARD_TYPE::GEM, 10)}, false, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->BtnClaimLv2));
  EXPECT_FALSE(Shown(popup->BtnClaimDouble));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning,
                            "[Up_UI_Common_Level] no LevelInfo: shown as the first level-up"));
}

TEST_F(LevelUpPopupTest, LaterLevelUpsOfferTheDoubledClaimAndTheNormalOneLater) {
  Up_UI_Common_Level* popup = Open(5, 6);
  EXPECT_FALSE(Shown(popup->BtnClaimLv2));
  EXPECT_TRUE(Shown(popup->BtnClaimDouble));
  // 1.4 seconds pass with the button hidden and two more ticks make 1.6 with it shown. The delay
  // ends between them, and the gap keeps rounding of the 0.1 steps from deciding the result.
  driver_.Tick(14);
  EXPECT_FALSE(Shown(popup->BtnClaimNormal));
  driver_.Tick(2);
  EXPECT_TRUE(Shown(popup->BtnClaimNormal));

  // The interstitial now stays open until Release, which lets the test look at the moment when the
  // advert was asked for but the claim not yet made.
  ads_->holdRequests = true;
  popup->OnClicked_Claim();
  driver_.Tick();
  EXPECT_EQ(ads_->placementsRequested, std::vector<int32_t>{7});
  EXPECT_TRUE(claims_.empty()) << "the interstitial comes first";
  // Even a failed interstitial lets the claim through, unlike the rewarded advert of the doubled
  // claim.
  ads_->Release(false);
  driver_.Tick();
  EXPECT_EQ(claims_, std::vector<std::string>{"normal"}) << "whatever the interstitial's outcome";
  EXPECT_FALSE(Corvel::UIKit::Effect_UI_Currency::AdsReward);
}

TEST_F(LevelUpPopupTest, TheDoubledClaimNeedsTheRewardedAdvert) {
  Up_UI_Common_Level* popup = Open(5, 6);
  // The scripted answer for the rewarded advert: not earned, so the claim must not be made.
  ads_->rewardedResults = {false};
  // The waiting popup has no window here: it fails at once.
  eng::LogCapture logs;
  popup->OnClicked_ClaimDouble();
  driver_.Tick();
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{10});
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  EXPECT_TRUE(claims_.empty());
  EXPECT_FALSE(popup->Selected) << "the popup stays open for another try";

  ads_->rewardedResults = {true};
  // This press works only because the failed attempt released the popup again; had it stayed
  // locked, no claim would follow.
  popup->OnClicked_ClaimDouble();
  driver_.Tick();
  EXPECT_EQ(claims_, std::vector<std::string>{"double"});
  // Set by the doubled claim alone; the normal claim above leaves it false.
  EXPECT_TRUE(Corvel::UIKit::Effect_UI_Currency::AdsReward);
  EXPECT_EQ(FrontEvent(), "Corvel.Outgame.Event.Event_Auto_Rate_Us");
}

TEST_F(LevelUpPopupTest, PressesWhileAClaimsAdvertShowsAreIgnored) {
  Up_UI_Common_Level* popup = Open(5, 6);
  // 1.6 seconds bring the normal button out, so the ignored press on it is due to the running
  // claim and not to a button still hidden.
  driver_.Tick(16);
  ads_->holdRequests = true;
  // The first press starts the rewarded advert. The second must not ask for another, and the press
  // on the normal claim must not start an interstitial beside it.
  popup->OnClicked_ClaimDouble();
  popup->OnClicked_ClaimDouble();
  popup->OnClicked_Claim();
  driver_.Tick();
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
  EXPECT_TRUE(ads_->placementsRequested.empty());
  ads_->Release(true);
  driver_.Tick();
  EXPECT_EQ(claims_, std::vector<std::string>{"double"}) << "one claim sent";
  // After the claim is made the lock stays: neither button may ask for an advert or send a claim
  // again.
  popup->OnClicked_ClaimDouble();
  popup->OnClicked_Claim();
  driver_.Tick();
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
  EXPECT_EQ(claims_.size(), 1u);
}

TEST_F(LevelUpPopupTest, RewardSlotsTheExtraCountAndTheCashTexts) {
  // Five entries of four kinds. The two cash entries merge to 1 + 2 = 3, which leaves gems, cash,
  // tickets and experience for three slots, so one kind is counted as extra.
  Up_UI_Common_Level* popup =
      Open(1, 2,
           {Reward(S::REWARD_TYPE::GEM, 10), Reward(S::REWARD_TYPE::CASH, 1),
            Reward(S::REWARD_TYPE::TICKET, 2), Reward(S::REWARD_TYPE::EXP, 30),
            Reward(S::REWARD_TYPE::CASH, 2)});
  for (const auto& slot : popup->RewardAmounts) EXPECT_TRUE(slot->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(popup->ExtraRewardsText->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(popup->ExtraRewardsText->Text(), "unlock_item_popup_unlock_cnt_text 1")
      << "four kinds in three slots";
  EXPECT_NE(popup->OnlyClaimRewardText->Text().find('3'), std::string::npos)
      << "the cash entries merged";

  reward_->adsExtraRewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{
      Reward(S::REWARD_TYPE::CASH, 4), Reward(S::REWARD_TYPE::CASH, 6)});
  // Extra rewards don't merge as the slots do: of 4 and 6 the text shows 6. A sum of 10 would fail
  // the first check, and the first entry would fail both.
  popup->SetAdsExtraRewards(reward_->adsExtraRewards);
  EXPECT_NE(popup->AdsExtraRewardText->Text().find('6'), std::string::npos)
      << "the last cash entry";
  EXPECT_EQ(popup->AdsExtraRewardText->Text().find('4'), std::string::npos);
}

TEST_F(LevelUpPopupTest, ThePictureTakesTheLongestSettingAllOfWhoseKindsAreRewarded) {
  struct Case {
    std::vector<CurrencyEffectType> kinds;
    const char* sprite;
  };
  // Cash with gems fits all three settings, and the one with two kinds wins. Cash alone lacks the
  // gems for "g-both", so one kind beats none. Experience fits only the setting without kinds.
  const Case cases[] = {
      {{CurrencyEffectType::Cash, CurrencyEffectType::Gem}, "both"},
      {{CurrencyEffectType::Cash}, "cash"},
      {{CurrencyEffectType::Exp}, "fallback"},
  };
  Up_UI_Common_Level* popup = Open(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    popup->SetCurrencyImage(c.kinds);
    EXPECT_TRUE(popup->BackImage->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(popup->BackImage->GetSprite(), sprites_[c.sprite]);
  }
  // With the fallback gone, gems fit no setting, and both images must be hidden instead of keeping
  // the last picture.
  popup->CurrencyImageSettings = {{{CurrencyEffectType::Cash}, "g-cash", ""}};
  popup->SetCurrencyImage({CurrencyEffectType::Gem});
  EXPECT_FALSE(popup->BackImage->GetSceneObject()->ActiveSelf()) << "no setting matches";
  EXPECT_FALSE(popup->FrontImage->GetSceneObject()->ActiveSelf());
}

TEST_F(LevelUpPopupTest, TheLevelCountsUpHalfASecondPerStep) {
  Up_UI_Common_Level* popup = Open(3, 5);
  // Begins with the text shown before any tick and adds a text only when it changes, so three
  // entries mean 3, 4 and 5 were each displayed and 4 was not skipped.
  std::vector<std::string> shown{popup->LevelText->Text()};
  // Two steps of half a second take ten ticks; twelve leave a little room for rounding.
  for (int i = 0; i < 12; ++i) {
    driver_.Tick();
    if (popup->LevelText->Text() != shown.back()) shown.push_back(popup->LevelText->Text());
  }
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back(), Corvel::Util::Extension::ToLevelText(5));
  EXPECT_EQ(shown.front(), Corvel::Util::Extension::ToLevelText(3));
}

TEST_F(LevelUpPopupTest, PopupsClosedFromInsideTheirClaimCallbacksStopQuietly) {
  struct Case {
    const char* name;
    int from;
    bool doubled;
    bool closeDuringAdvert;
  };
  // A starting level of 1 gives the plain claim without an advert, 5 the claims with one. In the
  // first three cases the callback destroys the popup, in the last two the test does so while the
  // advert is held.
  const Case cases[] = {
      {"plain claim closes", 1, false, false},
      {"normal claim closes after its interstitial", 5, false, false},
      {"doubled claim closes", 5, true, false},
      {"popup closed while the doubled claim's advert shows", 5, true, true},
      {"popup closed while the interstitial shows", 5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    claims_.clear();
    // The second case shows an interstitial; with the same manager its cooldown could keep the
    // last case from getting one.
    FreshAdvertisements();
    ads_->holdRequests = c.closeDuringAdvert;
    // Both kinds of advert succeed, so a claim missing from the last two cases is due to the
    // closed popup and not to a refused advert.
    ads_->results = {true};
    ads_->rewardedResults = {true};
    Up_UI_Common_Level* popup = Open(c.from, c.from + 1, {Reward(S::REWARD_TYPE::GEM, 10)}, true);
    // Turns false once the popup is destroyed. The raw pointer beside it does not, so it must not
    // be used after the ticks below.
    eng::ObjPtr<Up_UI_Common_Level> alive(popup);
    c.doubled ? popup->OnClicked_ClaimDouble() : popup->OnClicked_Claim();
    if (c.closeDuringAdvert) {
      // The popup goes first and the advert answers afterwards, so the waiting claim resumes with
      // its popup already gone.
      eng::DestroyImmediate(popup->GetSceneObject());
      ads_->Release(true);
    }
    driver_.Tick(3);
    EXPECT_FALSE(alive);
    // A popup closed by its callback has made its claim once; one closed during the advert must
    // make none.
    EXPECT_EQ(claims_.size(), c.closeDuringAdvert ? 0u : 1u);
  }
}

}  // namespace level_up_popup_test
