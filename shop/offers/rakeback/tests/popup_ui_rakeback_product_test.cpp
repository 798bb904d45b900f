// The rakeback offer over the loopback game server: the gauge, state, texts and button the
// saving gives, the rank message of a player below the condition, the purchase (free banks
// are claimed with one card purchase) and the crack that follows only a success, with its
// shakes, its close and the rewards collected after it; and the guide's pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "cash/missions/small_components.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/items/client_condition.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_picture.h"
#include "events/queue/tests/reward_collect_recorder.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "shop/offers/rakeback/popup_ui_rakeback_product.h"
#include "shop/offers/rakeback/rakeback_templates.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace popup_ui_rakeback_product_test {

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::UI::Popup::Popup_UI_Rakeback_Guide;
using Corvel::UI::Popup::Popup_UI_Rakeback_Product;
using Corvel::UIKit::Manager_UI_Popup;
using State = Popup_UI_Rakeback_Product::State;

// The LayoutRect is added to every part because the shake target is later looked up by that
// component.
eng::Transform* Part(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->GetTransform();
}

// Runs the popup against replies prepared with Reply() and reads the sent requests back with
// Received(). A test sets the bank with Bank() first, then calls Open(), then drives time with
// driver_ or Until().
class RakebackTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
    // The texts come from the test's localisation table.
    Corvel::App::RegisterFoundationPorts();
    // The popup most tests use. Its four button texts have four different keys, so a test can tell
    // which one was picked; in the shipped popup the keys are equal in pairs.
    Template("g-rakeback", "UI_Special_Product_Popup_PiggyBank", [] {
      eng::SceneObject* root = Stretched("UI_Special_Product_Popup_PiggyBank");
      auto* popup = root->AddComponent<Popup_UI_Rakeback_Product>();
      eng::SceneObject* buy = Part(root, "Buy")->GetSceneObject();
      popup->BuyButton = buy->AddComponent<eng::Button>();
      popup->BuyButtonText = eng::SceneObject::Create("BuyText", buy)->AddComponent<eng::Label>();
      popup->InActiveBuyButtonText =
          eng::SceneObject::Create("InactiveText", buy)->AddComponent<eng::Label>();
      popup->BuyButtonLocalizeKey = "key_paid";
      popup->BuyButtonLocalizeKeyAtBronze = "key_paid_rank";
      popup->BuyButtonLocalizeKeyFree = "key_free";
      popup->BuyButtonLocalizeKeyFreeAtBronze = "key_free_rank";
      popup->VipGrade = Part(root, "VipGrade");
      for (auto state : {State::Empty, State::Half, State::Full}) {
        Popup_UI_Rakeback_Product::Trasnform_State entry;
        entry.State = state;
        entry.Prefab = "g-pig";
        // Named after the state's number, with one decoration per entry, so a test can compare
        // Decos[0] with the expected state.
        entry.Decos.emplace_back(Part(root, "Deco" + std::to_string(static_cast<int>(state))));
        popup->Trasnform_States.push_back(entry);
      }
      popup->PigRoot = Part(root, "PigRoot")->GetSceneObject();
      popup->Gauge = Part(root, "Gauge")->GetSceneObject()->AddComponent<eng::Image>();
      popup->PercentText = eng::SceneObject::Create("Percent", root)->AddComponent<eng::Label>();
      popup->BonusCashValueText = eng::SceneObject::Create("Cap", root)->AddComponent<eng::Label>();
      popup->CrackAnimationKey = "Crack";
      // The timing test relies on this value: the popup is expected to close 0.6 after the crack
      // starts.
      popup->CrackAnimationDelay = 0.6f;
      popup->CrackSoundCode = "S_PIGGY_CRACK";
      popup->ButtonDisable = Part(root, "ButtonDisable");
      popup->ButtonActive = Part(root, "ButtonActive");
      popup->ActiveOnCrack.emplace_back(Part(root, "Shards"));
      popup->OnCrackActiveDelay = 0.2f;
      popup->DeactiveOnCrack.emplace_back(Part(root, "WholePig"));
      popup->OnCrackDeactiveDelay = 0.2f;
      popup->GuidePopup = "g-guide";
      // The timing test watches this rect for running tweens to find out when each shake starts.
      popup->ShakeTargets.emplace_back(
          Part(root, "Shaken")->GetSceneObject()->GetComponent<eng::LayoutRect>());
      return root;
    });
    // The popup, picture and guide as the client ships them.
    namespace Shipped = Corvel::UI::Popup::Templates;
    // The two GUIDs passed here must be those of the two templates registered just below, or the
    // popup could find neither its picture nor its guide. The lambda is needed because this
    // builder takes arguments.
    Template("g-shipped", "Shipped_Rakeback",
             [] { return Shipped::RakebackPopup("g-shipped-pig", "g-shipped-guide"); });
    Template("g-shipped-pig", "Shipped_Piggy", &Shipped::PiggyPicture);
    Template("g-shipped-guide", "Shipped_Rakeback_Guide", &Shipped::RakebackGuide);
    Template("g-pig", "UIPiggy", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UIPiggy");
      root->AddComponent<eng::LayoutRect>();
      auto* pig = root->AddComponent<Corvel::UI::UIPiggy>();
      pig->Desc1 = eng::SceneObject::Create("Desc1", root)->AddComponent<eng::Label>();
      pig->Desc2 = eng::SceneObject::Create("Desc2", root)->AddComponent<eng::Label>();
      return root;
    });
    Template("g-guide", "Popup_UI_Rakeback_Guide", [] {
      eng::SceneObject* root = Stretched("Popup_UI_Rakeback_Guide");
      auto* guide = root->AddComponent<Popup_UI_Rakeback_Guide>();
      guide->Left = eng::SceneObject::Create("Left", root);
      guide->Right = eng::SceneObject::Create("Right", root);
      guide->Desc1 = eng::SceneObject::Create("Desc1", root)->AddComponent<eng::Label>();
      guide->Desc2 = eng::SceneObject::Create("Desc2", root)->AddComponent<eng::Label>();
      guide->PageText = eng::SceneObject::Create("Page", root)->AddComponent<eng::Label>();
      // Three pages numbered from 1, with no left arrow on the first and no right arrow on the
      // last. The middle page is the only one with both.
      for (int page = 1; page <= 3; ++page) {
        guide->Pages.push_back({"", page, "guide_" + std::to_string(page) + "_a",
                                "guide_" + std::to_string(page) + "_b", page > 1, page < 3});
      }
      return root;
    });
    // The settings asset among the built-in resources: the linear curve, two shakes.
    auto settings = std::make_shared<Corvel::Settings_Rakeback>();
    // The first number of an entry is its delay, so the shakes are due at 0.1 and at 0.1 + 0.3 =
    // 0.4, both before the close at 0.6.
    settings->RakebackShakeInfos = {{0.1f, 0.2f, 30}, {0.3f, 0.2f, 30}};
    // The asset map holds the full path, while the built-in registry is keyed by the part after
    // "assets/resources/"; the two must name the same asset.
    map_.AddModify(
        "g-settings-rakeback",
        AssetDataMP{"assets/resources/common/scriptableobject/settings_rakeback", "", "", false});
    eng::AssetRegistry::RegisterBuiltIn("common/scriptableobject/settings_rakeback", settings);
    // The {1} in key_paid and the {0} in key_free become nothing for a bank without a condition:
    // "Break for {0}{1}" is expected to read "Break for $20".
    tables_->texts = {{"offer_rakeback_progressive_01", "Saved {0}"},
                      {"offer_rakeback_progressive_02", "Up to {0}"},
                      {"offer_rakeback_progressive_03", "Full!"},
                      {"key_paid", "Break for {0}{1}"},
                      {"key_paid_rank", "Break for {0} at {1}"},
                      {"key_free", "Break free{0}"},
                      {"key_free_rank", "Break free at {0}"},
                      {"offer_rakeback_text_06", "Claim"},
                      {"offer_rakeback_rank_popup_text", "Needs {0}"},
                      {"guide_1_a", "Save {0}%"},
                      {"guide_2_a", "Grow {0}%"},
                      {"guide_3_a", "Break {0}%"}};
    Ready();
    UIManager::Instance();
    collects_ = reward_collect_recorder::StartEvents();
  }

  // Puts the bank straight into the client's data, with no server call. The amounts are strings so
  // that 50.5 is parsed as an exact decimal and the cap can be reused in the expected text. By
  // default the bank is free and has no condition.
  static void Bank(const char* saved, const char* cap, int32_t isFree = 1,
                   const char* condition = "") {
    auto bank = rt::New<S::rakeback_product>();
    // The same number that Open() passes as EventIndex; the two have to change together.
    bank->product_id = 77;
    bank->is_free = isFree;
    // A free bank costs nothing; a paid one costs 20, which the labels show as $20.
    bank->deposit = isFree == 1 ? rt::Decimal() : rt::Decimal(20);
    bank->accum_cur = rt::Decimal::Parse(saved);
    bank->accum_max = rt::Decimal::Parse(cap);
    bank->completeCondition = rt::NStr(condition);
    // The rate that the guide's pages show, as in "Save 5%".
    bank->accum_percentage = rt::Decimal(5);
    Manager_Client_Info::Instance().Info_User_Rakeback()->Apply(bank);
  }
  // Applies a fresh VIP record, which also brings back one that an earlier case cleared.
  static void Tier(S::VIP_TIER tier) {
    auto vip = rt::New<S::VipInfo>();
    vip->VipTier = tier;
    Manager_Client_Info::Instance().Apply(vip);
  }
  // Returns a raw pointer, good only while the popup exists; a test in which the popup may go away
  // by itself should hold it in an ObjPtr.
  Popup_UI_Rakeback_Product* Open(const char* guid = "g-rakeback") {
    UIParams params;
    params.Set("EventIndex", rt::Box(int32_t{77}));
    return UIManager::Instance()->Add<Popup_UI_Rakeback_Product>(guid, eUILayer::BASE, &params);
  }
  // Prepares the reply and sends nothing, so it has to be called before the purchase. Only a
  // success carries a reward, one cash item of 50.
  void PurchaseAnswer(S::ErrorCode code) {
    S::Reward_Product answer;
    answer.errorCode = code;
    if (code == S::ErrorCode::SUCCESS) {
      S::ItemTypeValue cash;
      cash.type = S::REWARD_TYPE::CASH;
      cash.value = rt::Decimal(50);
      answer.rewards = rt::NList<S::ItemTypeValue>({cash});
    }
    Reply("ICashService/CardPurchase", answer);
  }
  // Reads the part's own active flag, so a part under a hidden parent still counts as shown.
  static bool Shown(const eng::ObjPtr<eng::Transform>& part) {
    return part->GetSceneObject()->ActiveSelf();
  }
  // Ticks the driver until the condition holds, and gives false if it has not held within the
  // limit of 20.0. Callers assert the result, so a hang becomes a failure.
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 20.0);
  }

  // The recorder started at the end of SetUp; its collected list stays empty until rewards are
  // collected.
  std::shared_ptr<reward_collect_recorder::CollectRecorder> collects_;
};

// Every case opens a new popup on a new bank and checks all that depends on the saving: gauge,
// decoration, texts and button.
TEST_F(RakebackTest, TheSavingGivesTheGaugeStatePictureTextsAndWhetherTheBankCanBeBroken) {
  struct Case {
    const char* name;
    const char* saved;
    const char* cap;
    float ratio;
    State state;
    const char* percent;
    bool breakable;
  };
  // The ratio is saved over cap: 20 / 50 = 0.4 is still Empty, 45 / 50 = 0.9 is Half, and 50.5 /
  // 50 = 1.01 is cut to 1. With a cap of 0 the ratio is 0 instead of a division by zero. That bank
  // cannot be broken although its text reads "Full!", because the text compares the amounts and
  // not the state.
  const Case cases[] = {
      {"TwentyOfFifty", "20", "50", 0.4f, State::Empty, "Saved $20", false},
      {"FortyFiveOfFifty", "45", "50", 0.9f, State::Half, "Saved $45", false},
      {"Full", "50", "50", 1.0f, State::Full, "Full!", true},
      // Past the cap counts as full: the bank can be broken (the server's answer decides).
      {"PastTheCap", "50.5", "50", 1.0f, State::Full, "Full!", true},
      {"NoCap", "0", "0", 0.0f, State::Empty, "Full!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bank(c.saved, c.cap);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(popup->Gauge->FillAmount(), c.ratio, 1e-5f);
    EXPECT_EQ(Popup_UI_Rakeback_Product::GetState(
                  Popup_UI_Rakeback_Product::GetRatio(*popup->RakebackInfo())),
              c.state);
    // Checks every entry, so a decoration left on from another state fails as well as a missing
    // one.
    for (const auto& entry : popup->Trasnform_States)
      EXPECT_EQ(Shown(entry.Decos[0]), entry.State == c.state);
    ASSERT_NE(popup->Piggy(), nullptr);
    EXPECT_EQ(popup->PercentText->Text(), c.percent);
    EXPECT_EQ(popup->BonusCashValueText->Text(), std::string("Up to $") + c.cap);
    EXPECT_EQ(popup->BuyButton->Interactable(), c.breakable);
    EXPECT_EQ(Shown(popup->ButtonActive), c.breakable);
    EXPECT_EQ(Shown(popup->ButtonDisable), !c.breakable);
    // The crack's parts must be in their starting position even for a full bank: shards hidden,
    // whole pig shown.
    EXPECT_FALSE(Shown(popup->ActiveOnCrack[0]));
    EXPECT_TRUE(Shown(popup->DeactiveOnCrack[0]));
    // The popup is closed and given two ticks to go away, so that the next case does not open over
    // it.
    popup->OnClickClose();
    driver_.Tick(2);
  }
}

// The free flag and the presence of a condition together choose one of four keys, and each case
// covers one pair. For PaidAtGold, key_paid_rank gets $20 and GOLD.
TEST_F(RakebackTest, TheButtonLabelFollowsTheFreeFlagAndTheCondition) {
  struct Case {
    const char* name;
    int32_t isFree;
    const char* condition;
    const char* label;
  };
  const Case cases[] = {
      {"FreeAtBronze", 1, "[vip_over:BRONZE]", "Break free at BRONZE"},
      {"Free", 1, "", "Break free"},
      {"PaidAtGold", 0, "[vip_over:GOLD]", "Break for $20 at GOLD"},
      {"Paid", 0, "", "Break for $20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bank("50", "50", c.isFree, c.condition);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BuyButtonText->Text(), c.label);
    // Both labels carry the text whichever look is visible, since the popup can switch between
    // them.
    EXPECT_EQ(popup->InActiveBuyButtonText->Text(), c.label);
    // The badge belongs to the condition alone; the free flag has no effect on it.
    EXPECT_EQ(Shown(popup->VipGrade), std::string(c.condition) != "");
    popup->OnClickClose();
    driver_.Tick(2);
  }
}

// The bank is full in every case, so the condition is the only thing that stops the purchase. The
// cases then vary the answer to the box and the two things the lounge needs, a VIP record and its
// switch in the lobby contents.
TEST_F(RakebackTest, APlayerBelowTheConditionIsToldTheRankAndOkOpensTheLoungeOnlyWhenItCanBeUsed) {
  struct Case {
    const char* name;
    bool pressOk;
    bool loungeUsable;
    bool loungeSwitchedOff;
    bool loungeOpened;
  };
  const Case cases[] = {
      {"Ok", true, true, false, true},
      {"Closed", false, true, false, false},
      {"OkWithoutLounge", true, false, false, false},
      {"OkWithTheLoungeSwitchedOff", true, true, true, false},
  };
  // The lounge's opening reads the VIP record and the tier-down warning.
  Reply("ILobbyService/VipInfo", S::VipInfo{});
  // Both replies are set once and serve all the cases.
  Reply("ILobbyService/VipTierDownWarning", S::Info_Vip_Tier_Down{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tier(S::VIP_TIER::NONE);
    // Without a VIP record the lounge cannot be used. The record is removed after Tier() has set
    // it, so the order of these two lines matters.
    if (!c.loungeUsable) Manager_Client_Info::Instance().Info_User_Vip().Clear();
    auto lobby = rt::New<S::LobbyInfo>();
    S::Contents lounge;
    lounge.key = rt::NStr("VIP_LOUNGE");
    lounge.is_on = c.loungeSwitchedOff ? 0 : 1;
    lobby->contents = rt::NList<S::Contents>({lounge});
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
    Bank("50", "50", 1, "[vip_over:BRONZE]");
    // The log of received calls goes on through all the cases, so later checks compare with this
    // count and not with zero.
    const std::size_t vipCalls = Received("ILobbyService/VipInfo").size();
    auto* popup = Open();
    // Goes through the button's click event, not OnClickBuy(), so the popup's own wiring of the
    // button is tested too.
    popup->BuyButton->OnClick().Invoke();
    ASSERT_TRUE(Until([] { return !Manager_UI_Popup::OpenBoxes().empty(); }));
    auto* box = Manager_UI_Popup::OpenBoxes().front();
    EXPECT_EQ(box->MessageText(), "Needs vip_over");
    EXPECT_EQ(box->TitleKey(), "offer_rakeback_rank_popup_title");
    EXPECT_EQ(box->OkKey(), "offer_rakeback_rank_popup_button");
    if (c.pressOk) {
      box->PressOk();
    } else {
      box->PressClose();
    }
    if (c.loungeOpened) {
      // Only the first case opens the lounge, so no earlier case can have put this call in the
      // log.
      ASSERT_TRUE(Until([&] { return !Received("ILobbyService/VipTierDownWarning").empty(); }));
      driver_.Tick(5);
      EXPECT_EQ(Received("ILobbyService/VipInfo").size(), vipCalls + 1);
    } else {
      // Nothing can be waited for when a call must not come, so ten ticks give it time to show up
      // before the count is compared.
      driver_.Tick(10);
      EXPECT_EQ(Received("ILobbyService/VipInfo").size(), vipCalls);
    }
    EXPECT_TRUE(popup->IsOpened()) << "the offer stays open either way";
    EXPECT_TRUE(Received("ICashService/CardPurchase").empty()) << "nothing is bought";
    popup->OnClickClose();
    driver_.Tick(2);
  }
}

// A refused purchase has to leave the popup as it was: open, not cracking, with the button ready
// for another try.
TEST_F(RakebackTest, AFailedPurchaseLeavesTheBankLaidOutAndCollectsNothing) {
  PurchaseAnswer(S::ErrorCode::EXCEEDED_PURCHASE_LIMIT);
  Bank("50", "50");
  auto* popup = Open();
  popup->OnClickBuy();
  ASSERT_TRUE(Until([&] { return Received("ICashService/CardPurchase").size() == 1; }));
  // The wait above ends once the request has arrived; these ticks let the answer come back and be
  // handled before the checks.
  driver_.Tick(20);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_FALSE(popup->OnAnimation());
  EXPECT_EQ(popup->PurchasedProduct, nullptr);
  EXPECT_TRUE(popup->BuyButton->Interactable());
  EXPECT_FALSE(Shown(popup->ActiveOnCrack[0]));
  EXPECT_TRUE(collects_->collected.empty());
}

// The shipped popup shows the full bank with its picture's line and the free label; its guide
// button opens the shipped guide, whose close leaves the bank open; its buy button breaks the
// bank and the popup closes after the crack.
TEST_F(RakebackTest, TheShippedPopupShowsTheBankOpensItsGuideAndItsBuyButtonBreaksIt) {
  PurchaseAnswer(S::ErrorCode::SUCCESS);
  Bank("50", "50");
  // Held in an ObjPtr because the popup closes itself after the purchase and may be destroyed
  // while the test is still waiting.
  const eng::ObjPtr<Popup_UI_Rakeback_Product> popup(Open("g-shipped"));
  ASSERT_TRUE(popup && popup->IsOpened());
  eng::SceneObject* root = popup->GetSceneObject();
  // A text picture of the whole tree, in which a button's name stands beside its label. "Claim" is
  // the text of offer_rakeback_text_06, the shipped key for a free bank.
  const std::string picture = eng::UiPicture::Of(*root);
  for (const char* text : {"\"Full!\"", "\"Up to $50\"", "[Button_Rakeback_Buy] \"Claim\"",
                           "[Button_Rakeback_Info]", "[Button_Rakeback_Close]"}) {
    EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;
  }
  EXPECT_NE(popup->Piggy(), nullptr) << "the bank's picture is made from the shipped one";
  // Found by name and pressed like a player would, so the names in the template and the handlers
  // behind them are both covered.
  root->Find("Button_Rakeback_Info")->GetComponent<eng::Button>()->Press();
  auto* guide = UIManager::Instance()->GetUIBase<Popup_UI_Rakeback_Guide>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  // The shipped guide has two pages, unlike the three of the fixture's own guide.
  EXPECT_EQ(guide->PageText->Text(), "1/2");
  guide->GetSceneObject()->Find("Button_Guide_Close")->GetComponent<eng::Button>()->Press();
  driver_.Tick(3);
  EXPECT_TRUE(popup->IsOpened());
  root->Find("Button_Rakeback_Buy")->GetComponent<eng::Button>()->Press();
  // The close may leave the popup closed or already destroyed; either one ends the wait, and the
  // null test must come first.
  ASSERT_TRUE(Until([&] { return !popup || !popup->IsOpened(); }));
  ASSERT_TRUE(Until([&] { return !collects_->collected.empty(); }));
}

// Follows the crack tick by tick and notes when each shake starts, when the popup closes and
// whether the rewards came too early.
TEST_F(RakebackTest, ASuccessCracksTheBankShakesOnScheduleClosesAfterTheDelayAndThenCollects) {
  PurchaseAnswer(S::ErrorCode::SUCCESS);
  Bank("50", "50");
  auto* popup = Open();
  eng::LayoutRect* shaken = popup->ShakeTargets[0].Get();
  // A step of 0.01 keeps the tolerance of 0.025 at two and a half ticks, enough for events that
  // can only be seen at the end of a tick.
  driver_.SetStep(0.01);
  popup->OnClickBuy();
  ASSERT_TRUE(Until([&] { return popup->OnAnimation(); }));
  const double start = eng::Time::TimeSinceStart();
  // The bought bank is the very object the popup shows, not a copy.
  EXPECT_EQ(popup->PurchasedProduct, popup->RakebackInfo());
  EXPECT_FALSE(popup->BuyButton->Interactable());
  popup->OnClickClose();
  EXPECT_TRUE(popup->IsOpened()) << "close does nothing during the crack";
  std::vector<double> shakeStarts;
  bool wasShaking = false;
  bool collectedBeforeClose = false;
  // The limit of 3.0 ends the loop if the popup never closes; the check of the closing time then
  // fails.
  while (popup->IsOpened() && eng::Time::TimeSinceStart() - start < 3.0) {
    driver_.Tick();
    const bool shaking = eng::TweenManager::IsTweening(shaken);
    // Counts only the change from still to shaking. Two shakes with no pause between them would be
    // counted as one, so the settings must leave a gap.
    if (shaking && !wasShaking) shakeStarts.push_back(eng::Time::TimeSinceStart() - start);
    wasShaking = shaking;
    // Looked at after the tick, so rewards collected in the very tick that closes the popup would
    // also count as too early.
    if (!collects_->collected.empty()) collectedBeforeClose = true;
  }
  const double closedAt = eng::Time::TimeSinceStart() - start;
  ASSERT_EQ(shakeStarts.size(), 2u);
  // Each delay counts from the shake before: 0.1 s, then 0.3 s more.
  EXPECT_NEAR(shakeStarts[0], 0.1, 0.025);
  // 0.1 + 0.3 = 0.4; if both delays counted from the start of the crack, this shake would come at
  // 0.3 and fail.
  EXPECT_NEAR(shakeStarts[1], 0.4, 0.025);
  EXPECT_NEAR(closedAt, 0.6, 0.025);
  EXPECT_FALSE(collectedBeforeClose) << "the rewards wait for the crack";
  ASSERT_TRUE(Until([&] { return !collects_->collected.empty(); }));
  EXPECT_EQ(collects_->collected.size(), 1u);
}

// The purchase has already succeeded when the popup is destroyed, so the player must still get the
// rewards, and only once.
TEST_F(RakebackTest, APopupDestroyedDuringTheCrackStopsItsTracksAndStillCollects) {
  PurchaseAnswer(S::ErrorCode::SUCCESS);
  Bank("50", "50");
  auto* popup = Open();
  popup->OnClickBuy();
  ASSERT_TRUE(Until([&] { return popup->OnAnimation(); }));
  driver_.Tick(1);
  // From here on the raw popup pointer is dead, so the rest of the test looks only at the
  // recorder.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(Until([&] { return !collects_->collected.empty(); }));
  // Gives any track left from the crack time to run; a second collect would raise the count above
  // one.
  driver_.Tick(60);
  EXPECT_EQ(collects_->collected.size(), 1u);
}

TEST_F(RakebackTest, TheGuideNumbersItsPagesFillsTheRateAndWrapsAfterTheLast) {
  // The guide takes its rate from the bank's data, so Bank() is needed here although the saving
  // itself plays no part.
  Bank("20", "50");
  auto* popup = Open();
  popup->OpenInfoPopup();
  auto* guide = UIManager::Instance()->GetUIBase<Popup_UI_Rakeback_Guide>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  std::vector<std::string> seen;
  // Each turn notes the page before moving on, so four turns over three pages record the first
  // page twice and prove the wrap.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(guide->PageText->Text() + " " + guide->Desc1->Text() +
                   (guide->Left->ActiveSelf() ? " <" : "") +
                   (guide->Right->ActiveSelf() ? " >" : ""));
    guide->OnClickButton();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1/3 Save 5% >", "2/3 Grow 5% < >", "3/3 Break 5% <",
                                            "1/3 Save 5% >"}));
  EXPECT_TRUE(guide->IsBackButton());
  // Going back closes the guide alone; the offer under it has to stay open.
  guide->OnBackButton();
  driver_.Tick(2);
  EXPECT_FALSE(guide->IsOpened());
  EXPECT_TRUE(popup->IsOpened());
}

}  // namespace popup_ui_rakeback_product_test
