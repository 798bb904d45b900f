// The personal cashback offer popup and the collect animation popup through the window stack
// over the client's offer records: how long an offer without mileage runs, the highest rate
// with at most one decimal, the mileage shown once there is some, the button text with and
// without the shop shortcut, the tooltip with and without a mileage cap; the collect popup's
// sound and close after its clip, the addition cleared only for Collect, an immediate close
// without an animation, and a collect popup destroyed while it waits.
#include "cash/events/personal_cashback_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_time.h"
#include "cash/events/cash_event_templates.h"
#include "cash/tests/cash_list_templates.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_menus.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace personal_cashback_popups_test {

using Corvel::Cash::Popup_UI_Cash_Back_Collect;
using Corvel::Cash::Popup_UI_Cash_Back_Event;
namespace S = Corvel::Shared;
using CollectType = Popup_UI_Cash_Back_Collect::PopupType;

// "<key> {0}": a text shows its argument (a plain text keeps the place).
struct Texts final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + "> {0}"; }
  // A fixed culture keeps the decimal point in texts such as \"7.5\" independent of the machine's
  // own locale.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Builds a named child with a label on it, for the templates below that wire their popup's text
// fields by hand.
eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

class PersonalCashbackPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-offer", "Popup_UI_Cash_Back", &Corvel::Cash::Templates::CashbackOffer);
    Template("g-summary", "Popup_UI_Cash_Back_Summary", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Back_Summary");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Corvel::Cash::Popup_UI_Cash_Back>();
      popup->CurrentMileageText = Text(root, "Mileage");
      popup->MileageRateText = Text(root, "Rate");
      popup->CurrentMileageZero = eng::SceneObject::Create("Zero", root);
      popup->RemainTimeText = Text(root, "Remain");
      return root;
    });
    // The template body runs when the popup is built, not when it is registered, so a test can
    // still set noAnimations after SetUp.
    Template("g-collect", "Popup_UI_Cash_Back_Collect", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Back_Collect");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Cash_Back_Collect>();
      auto clip = std::make_shared<eng::AnimationClip>("Collect");
      // The curve lasts half a second, and the collect popup's close depends on that length: the
      // tests look shortly before and after 0.5 s.
      clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                     eng::AnimationCurve::Linear(0, 0, 0.5f, 1));
      auto controller = std::make_shared<eng::AnimatorController>("Collect");
      controller->AddState("CollectState", clip);
      controller->AddState("DrawState", clip);
      eng::SceneObject* globe = eng::SceneObject::Create("Globe", root);
      popup->Anim = globe->AddComponent<eng::Animator>();
      popup->Anim->SetRuntimeAnimatorController(controller);
      // The first number is the popup type, 0 for Collect and 1 for Draw. The state names must
      // match those added to the controller, and the sound codes those added to Manager_Sound.
      popup->AnimInfoList = {{0, "CollectState", "S_CASHBACK_COLLECT"},
                             {1, "DrawState", "S_CASHBACK_DRAW"}};
      if (noAnimations) popup->AnimInfoList.clear();
      return root;
    });
    Template("g-tooltip", "TooltipPopup", cash_list_templates::BuildTooltip);
    Template("g-bar", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Bottom_Common_Menu");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Lobby::Bottom_Common_Menu>();
      return root;
    });
    // The summary and the lobby bar have no entry here, so their tests add them by template id.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_Cashback": {"Popup_UI_Cash_Back": "g-offer", "Popup_UI_Cash_Back_Collect": "g-collect"}})");
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    for (const char* sound : {"S_CASHBACK_COLLECT", "S_CASHBACK_DRAW"})
      Corvel::UIKit::Manager_Sound::Instance().AddSound(sound);
    // At 0.05 s a frame, the half-second clip takes ten frames.
    driver_.SetStep(0.05);
    ASSERT_NE(UIManager::Instance(), nullptr);
  }
  void TearDown() override { noAnimations = false; }
  // Writes a whole offer record under its id. Calling it again with the same id puts the values
  // back, which the collect loops need: the first round clears the addition and the second expects
  // 2 again. The instalment bonus is fixed at 7.5 and shows up in the offer texts.
  static void Offer(int32_t id, const char* mileage, int32_t runTimeMin, const char* rateMax,
                    const char* limit = "0", const char* added = "0") {
    auto offer = rt::New<S::Payback_User>();
    offer->paybackId = id;
    offer->paybackStep = 1;
    offer->mileage = rt::Decimal::Parse(mileage);
    offer->runTimeMin = runTimeMin;
    offer->rateMax = rt::Decimal::Parse(rateMax);
    offer->installmentBonusRate = rt::Decimal::Parse("7.5");
    offer->mileageLimit = rt::Decimal::Parse(limit);
    offer->mileageAdded = rt::Decimal::Parse(added);
    Corvel::Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(offer);
  }
  // The record is used without a null check, so Offer has to have been called for this id first.
  static rt::Decimal Added(int32_t id) {
    return Corvel::Data::Manager_Client_Info::Instance()
        .Container_Personal_Cashback_Info()
        ->GetData(id)
        ->mileageAdded;
  }
  template <class T>
  static T* Shown(eUILayer layer = eUILayer::BASE) {
    return UIManager::Instance()->GetUIBase<T>(layer);
  }
  // Requests are searched from the start, not just the latest one. Collect and Draw use different
  // codes, so the sound of one round cannot satisfy the check of the other.
  static bool Heard(const std::string& code) {
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      if (request == "play " + code) return true;
    return false;
  }
  // Static because the template lambda captures nothing. TearDown clears it so that later tests
  // get their animations back.
  static inline bool noAnimations = false;
};

TEST_F(PersonalCashbackPopupsTest,
       AnOfferWithoutMileageSaysHowLongItRunsAndItsRatesWithAtMostOneDecimal) {
  // Minutes turn into the largest fitting unit: 4320 are 3 days, 1440 are 1 day with the singular
  // text, and 300 stay below a day and show as 5 hours. The rate drops a zero decimal, so 12.0
  // reads 12% while 12.5 keeps its digit.
  struct Case {
    int32_t runTimeMin;
    const char* rateMax;
    const char* subDesc;
    const char* rate;
  };
  int32_t id = 1;
  for (const Case& c :
       {Case{4320, "12.5",
             "<personal_Cashback_popup_desc_text_01> <lobby_banner_timer_days_text_cashback> 3",
             "12.5%"},
        Case{1440, "12.0",
             "<personal_Cashback_popup_desc_text_01> <lobby_banner_timer_day_text_cashback> 1",
             "12%"},
        Case{300, "15",
             "<personal_Cashback_popup_desc_text_01> <personal_Cashback_popup_desc_hours> 5",
             "15%"}}) {
    SCOPED_TRACE(c.runTimeMin);
    Offer(id, "0", c.runTimeMin, c.rateMax);
    // The increment comes after use, so the popup opens on the offer just written and the next
    // case gets a fresh id.
    auto* popup = Popup_UI_Cash_Back_Event::Open(id++, false);
    driver_.Tick();
    ASSERT_NE(popup, nullptr);
    // The duration is localised first and then put into the {0} of the outer text, which is why
    // two keys stand before the number.
    EXPECT_EQ(popup->SubDescText->Text(), c.subDesc);
    EXPECT_EQ(popup->MileageRateText->Text(), c.rate);
    EXPECT_EQ(popup->InstallmentsCashbackRateText->Text(),
              "<personal_Cashback_popup_installments_info_02> 7.5");
    EXPECT_TRUE(popup->BeforePay->ActiveSelf());
    EXPECT_FALSE(popup->CurrentMileageText->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(popup->ButtonText->Text(), "<personal_Cashback_popup_button_text_shop> {0}");
    popup->Remove();
    // Twenty frames let the removed popup leave the stack before the next case opens its own.
    driver_.TickFor(1.0);
  }
}

TEST_F(PersonalCashbackPopupsTest, MileageShowsItsAmountAndTheSkippedShortcutOnlyCloses) {
  Offer(4, "7", 4320, "10");
  // The second argument skips the shop shortcut. It changes the button text from shop to ok, and
  // the click then has nothing to do but close.
  auto* popup = Popup_UI_Cash_Back_Event::Open(4, true);
  driver_.Tick();
  EXPECT_FALSE(popup->BeforePay->ActiveSelf());
  EXPECT_TRUE(popup->CurrentMileageText->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(popup->CurrentMileageText->Text(), "<personal_Cashback_popup_desc_mileage> $7");
  EXPECT_EQ(popup->SubDescText->Text(), "<personal_Cashback_popup_desc_text_02> {0}");
  EXPECT_EQ(popup->ButtonText->Text(), "<personal_Cashback_popup_button_text_ok> {0}");
  popup->OnClickCollect();
  driver_.TickFor(1.0);
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Event>(), nullptr);
}

TEST_F(PersonalCashbackPopupsTest, TheTooltipAddsTheCapOnlyWhenThereIsOne) {
  // A limit of 0 means no cap, so offer 4 gets the first tooltip text alone while offer 5 has the
  // second one with $50 joined on without a separator.
  Offer(4, "7", 4320, "10", "0");
  Offer(5, "7", 4320, "10", "50");
  for (int32_t id : {4, 5}) {
    auto* popup = Popup_UI_Cash_Back_Event::Open(id, true);
    driver_.Tick();
    popup->OnClickTooltipInfo();
    driver_.Tick();
    // The tooltip is on the SYSTEM layer while its popup is on BASE, so the lookup has to name the
    // layer.
    auto* tip = Shown<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Desc->Text(), id == 4 ? "<personal_Cashback_popup_installments_tooltip_01> {0}"
                                         : "<personal_Cashback_popup_installments_tooltip_01> {0}"
                                           "<personal_Cashback_popup_installments_tooltip_02> $50");
    // Only the offer popup is removed here, yet the tooltip must go with it. One left over would
    // also be found by the next round.
    popup->Remove();
    driver_.TickFor(1.0);
    EXPECT_EQ(Shown<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM), nullptr);
  }
}

TEST_F(PersonalCashbackPopupsTest,
       TheSummaryShowsTheMileageOrItsZeroLookTheWholeRateAndTheCashbackDays) {
  ::Game::Manager_Time::Instance().SetTimeStamp(
      rt::DateTime(2026, 3, 10, 9, 0, 0, rt::DateTimeKind::Utc),
      rt::DateTime(2026, 3, 10, 1, 0, 0));
  // The clock was set just above, and the end of the offer is counted from this reading, so the
  // remaining time does not depend on the day the test runs.
  const rt::DateTime now = ::Game::Manager_Time::Instance().GetCurrentTime();
  for (const char* mileage : {"0", "7"}) {
    SCOPED_TRACE(mileage);
    Offer(9, mileage, 4320, "15");
    auto record =
        Corvel::Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->GetData(
            9);
    // Offer has no parameter for the end, so it is written into the stored record before the popup
    // opens. Of 3 days and 2 hours the text shows 3, the hours being dropped.
    record->endDatetime = now.AddDays(3).AddHours(2);
    UIParams params;
    // The summary reads its offer id from this parameter, so the boxed type and the key must match
    // what the popup looks up.
    params.Add("EventIndex", rt::Box(int32_t{9}));
    auto* popup = UIManager::Instance()->Add<Corvel::Cash::Popup_UI_Cash_Back>(
        "g-summary", eUILayer::BASE, &params);
    ASSERT_NE(popup, nullptr);
    driver_.Tick(2);
    const bool paid = std::string(mileage) != "0";
    // The zero look and the amount exclude each other: with mileage 0 the first is active and the
    // label hidden, with 7 the other way round.
    EXPECT_EQ(popup->CurrentMileageZero->ActiveSelf(), !paid);
    EXPECT_EQ(popup->CurrentMileageText->GetSceneObject()->ActiveSelf(), paid);
    if (paid) {
      EXPECT_EQ(popup->CurrentMileageText->Text(), "$7");
    }
    EXPECT_EQ(popup->MileageRateText->Text(), "15%");
    EXPECT_EQ(popup->RemainTimeText->Text(), "<lobby_banner_timer_days_text_cashback> 3");
    popup->Remove();
    driver_.TickFor(1.0);
  }
}

TEST_F(PersonalCashbackPopupsTest,
       CollectPlaysItsSoundClosesAfterItsClipAndClearsTheAdditionButDrawKeepsIt) {
  for (CollectType type : {CollectType::Collect, CollectType::Draw}) {
    SCOPED_TRACE(static_cast<int>(type));
    Offer(6, "7", 4320, "10", "0", "2");
    ASSERT_NE(Popup_UI_Cash_Back_Collect::Open(6, type), nullptr);
    EXPECT_TRUE(Heard(type == CollectType::Collect ? "S_CASHBACK_COLLECT" : "S_CASHBACK_DRAW"));
    // At 0.4 s the clip is still running. The addition must still be 2 here, which shows that it
    // is cleared at the end and not on opening.
    driver_.TickFor(0.4);
    EXPECT_NE(Shown<Popup_UI_Cash_Back_Collect>(), nullptr);
    EXPECT_EQ(Added(6), rt::Decimal(2));
    // This brings the total to 0.7 s, past the half-second clip with a few frames to spare for the
    // close.
    driver_.TickFor(0.3);
    EXPECT_EQ(Shown<Popup_UI_Cash_Back_Collect>(), nullptr);
    // Collect uses the addition up, so it does not show again. Draw leaves it at 2 for a later
    // collect.
    EXPECT_EQ(Added(6), type == CollectType::Collect ? rt::Decimal(0) : rt::Decimal(2));
  }
}

// The out-game flows pass the type as its number: 1 draws (the sound and the kept addition).
TEST_F(PersonalCashbackPopupsTest, ATypeGivenAsItsNumberActsAsTheEnumeration) {
  for (int32_t type : {0, 1}) {
    SCOPED_TRACE(type);
    Offer(6, "7", 4320, "10", "0", "2");
    UIParams params;
    params.Set("PaybackId", rt::Box(int32_t{6}));
    // The value is boxed as a plain integer, not as the enumeration that Open passes, so the popup
    // has to accept both forms. Reading just the enumeration would miss the 1 and treat a draw
    // wrongly.
    params.Set("PopupType", rt::Box(type));
    ASSERT_NE(UIManager::Instance()->Add<Popup_UI_Cash_Back_Collect>("g-collect", eUILayer::BASE,
                                                                     &params),
              nullptr);
    EXPECT_TRUE(Heard(type == 0 ? "S_CASHBACK_COLLECT" : "S_CASHBACK_DRAW"));
    driver_.TickFor(0.8);
    EXPECT_EQ(Shown<Popup_UI_Cash_Back_Collect>(), nullptr);
    EXPECT_EQ(Added(6), type == 0 ? rt::Decimal(0) : rt::Decimal(2));
  }
}

TEST_F(PersonalCashbackPopupsTest, WithoutItsAnimationTheCollectPopupClosesAtTheNextFrame) {
  noAnimations = true;
  Offer(6, "7", 4320, "10", "0", "2");
  ASSERT_NE(Popup_UI_Cash_Back_Collect::Open(6, CollectType::Collect), nullptr);
  // The popup must survive its own Open, so that the caller gets a usable pointer. The close comes
  // with the frames that follow.
  EXPECT_NE(Shown<Popup_UI_Cash_Back_Collect>(), nullptr);
  // Three frames are 0.15 s, well short of the 0.5 s clip, so a popup still waiting for a clip
  // would fail here. The addition is cleared even though nothing was played.
  driver_.Tick(3);
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Collect>(), nullptr);
  EXPECT_EQ(Added(6), rt::Decimal(0));
}

TEST_F(PersonalCashbackPopupsTest,
       ACollectPopupDestroyedWhileItWaitsIsLeftAloneAndTheNextOneCloses) {
  Offer(6, "7", 4320, "10", "0", "2");
  auto* popup = Popup_UI_Cash_Back_Collect::Open(6, CollectType::Draw);
  ASSERT_NE(popup, nullptr);
  // One frame starts the wait, so the popup is destroyed in the middle of it. The second that
  // follows goes past the time at which the clip would have ended.
  driver_.Tick();
  eng::DestroyImmediate(popup->GetSceneObject());
  driver_.TickFor(1.0);
  // The next popup must open and close by its own wait, unaffected by the one that was cut off.
  ASSERT_NE(Popup_UI_Cash_Back_Collect::Open(6, CollectType::Draw), nullptr);
  driver_.TickFor(1.0);
  EXPECT_EQ(Shown<Popup_UI_Cash_Back_Collect>(), nullptr);
}

TEST_F(PersonalCashbackPopupsTest,
       ACollectSwitchesTheOpenLobbyBarToTheShopUnlessItsShortcutIsSkipped) {
  using Corvel::Lobby::eLobbyTabType;
  // The bar stays open under the offer popup through both rounds, since the collect click acts on
  // a bar that is already there.
  auto* bar =
      UIManager::Instance()->Add<Corvel::Lobby::Bottom_Common_Menu>("g-bar", eUILayer::BASE);
  ASSERT_NE(bar, nullptr);
  Offer(4, "7", 4320, "10");
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    // Going back to League before each opening makes the final tab the result of this round's
    // click alone: League when the shortcut is skipped, Shop when it is not.
    bar->MoveToTab(eLobbyTabType::League);
    auto* popup = Popup_UI_Cash_Back_Event::Open(4, skip);
    driver_.Tick();
    ASSERT_NE(popup, nullptr);
    popup->OnClickCollect();
    driver_.TickFor(1.0);
    EXPECT_EQ(Shown<Popup_UI_Cash_Back_Event>(), nullptr);
    EXPECT_EQ(bar->CurrentTab(), skip ? eLobbyTabType::League : eLobbyTabType::Shop);
  }
}

TEST_F(PersonalCashbackPopupsTest, TheTooltipLiesOverTheTransparentInputCatcher) {
  Offer(5, "7", 4320, "10", "50");
  auto* popup = Popup_UI_Cash_Back_Event::Open(5, true);
  driver_.Tick();
  ASSERT_NE(popup, nullptr);
  popup->OnClickTooltipInfo();
  driver_.Tick();
  auto* tip = Shown<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
  ASSERT_NE(tip, nullptr);
  // There is one input catcher, owned by the window manager, and it is moved under the window that
  // needs it.
  eng::SceneObject* catcher = UIManager::Instance()->InputBg()->GetSceneObject();
  EXPECT_TRUE(catcher->ActiveInHierarchy());
  // As the first child of the tooltip it moves with it and lies below the bubble, so presses on
  // the bubble are not covered by it.
  EXPECT_EQ(catcher->Parent(), tip->GetSceneObject()) << "under the tooltip";
  EXPECT_EQ(catcher->SiblingIndex(), 0) << "behind its bubble";
  // The catcher is unseen because its alpha is 0, not because it is switched off: the check above
  // wants it active.
  EXPECT_EQ(UIManager::Instance()->InputBg()->GetImage()->GetColor().a, 0.0f) << "transparent";
  popup->Remove();
  driver_.TickFor(1.0);
}

}  // namespace personal_cashback_popups_test
