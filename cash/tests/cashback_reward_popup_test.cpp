// The cashback payout popup through the window stack against a loopback game server: the first
// tap anywhere draws the whole mileage once (a second tap sends nothing), a success removes the
// offer, shows the paid amount, shakes its targets back to the anchor and queues the collection
// of the paid cash; an error code shows its box and then closes the popup with the offer kept; a
// lost answer changes nothing and is not re-sent; the popup destroyed while its call is out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/events/personal_cashback_popups.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/input_manager.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace cashback_reward_popup_test {

using Corvel::Cash::Popup_UI_Cash_Back_Reward;
namespace S = Corvel::Shared;

// The one key under which the tests set the server's answer or failure and count the requests that
// arrived.
constexpr const char* kDraw = "ILobbyService/Payback_PersonalReq";

// Builds the server's answer. On success it carries the paid offer, with the same id and mileage
// as the one applied in SetUp, and a currency record; with another code both stay null.
S::Payback_Personal Paid(S::ErrorCode code) {
  S::Payback_Personal answer;
  answer.errorCode = code;
  if (code == S::ErrorCode::SUCCESS) {
    answer.paybackedInfo = rt::New<S::Payback_User>();
    answer.paybackedInfo->paybackId = 3;
    answer.paybackedInfo->mileage = rt::Decimal(9);
    answer.infoCurrency = rt::New<S::Currency_Info>();
  }
  return answer;
}

class CashbackRewardPopupTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Template("g-reward", "Popup_UI_Cash_Back_Reward", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Back_Reward");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Cash_Back_Reward>();
      eng::SceneObject* text = eng::SceneObject::Create("Amount", root);
      text->AddComponent<eng::LayoutRect>();
      popup->MileageAmountText = text->AddComponent<eng::Label>();
      Corvel::Cash::ShakeInfo shake;
      eng::SceneObject* glass = eng::SceneObject::Create("Glass", root);
      auto* rect = glass->AddComponent<eng::LayoutRect>();
      // The target starts away from zero, so the final check for (0, 0) shows that the shake puts
      // it on the anchor rather than back where it was.
      rect->SetAnchoredPosition({3, 4});
      shake.ShakeTargets.push_back(rect);
      // The shake runs from 0.1 s to 0.1 + 0.3 = 0.4 s after it starts. The waits in the payout
      // test are chosen to fall inside and then beyond that span.
      shake.DelaySec = 0.1f;
      shake.Duration = 0.3f;
      shake.Strength = 20.0f;
      popup->ShakeInfos.push_back(shake);
      return root;
    });
    Start();
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // A step of 0.05 s puts several ticks inside the 0.3 s shake, so a check can catch it in
    // motion.
    driver_.SetStep(0.05);
    ASSERT_NE(UIManager::Instance(), nullptr);
    auto offer = rt::New<S::Payback_User>();
    offer->paybackId = 3;
    offer->mileage = rt::Decimal(9);
    Offers()->Apply(offer);
    Connect();
  }
  static const std::shared_ptr<Corvel::Data::Container_Personal_Cashback_Info>& Offers() {
    return Corvel::Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  }
  Popup_UI_Cash_Back_Reward* OpenPopup() {
    // Opened by template key and offer id; the amount comes from the record applied in SetUp.
    auto* popup = Popup_UI_Cash_Back_Reward::Open("g-reward", 3);
    driver_.Tick();
    return popup;
  }
  // The tap goes to the input manager, not to the popup, so it reaches whatever is listening at
  // that moment. It can therefore be sent after the popup is gone.
  static void Tap() {
    eng::PointerEventData data;
    InputManager::Instance()->OnPointerClick(data);
  }
  static Popup_UI_Cash_Back_Reward* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Cash_Back_Reward>(eUILayer::BASE);
  }
  int Reserved() const {
    int reserved = 0;
    // Each comparison adds 0 or 1, so the result is the number of reservations and a doubled one
    // would show as 2.
    for (const auto& call : outgame_->calls) reserved += call == "ReserveCollectCurrencyProcess(1)";
    return reserved;
  }
};

TEST_F(CashbackRewardPopupTest, TheFirstTapDrawsTheMileageOnceAndASuccessPaysItOut) {
  Answer(kDraw, Paid(S::ErrorCode::SUCCESS));
  Popup_UI_Cash_Back_Reward* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MileageAmountText->Text(), "$9");
  ASSERT_TRUE(popup->WaitsForTap());
  Tap();
  // Sent with no tick in between, while the first request cannot have been answered yet. The popup
  // must stop listening at the first tap, not when the answer arrives.
  Tap();
  // The answer travels over a real loopback connection, so the test ticks until its effect shows
  // instead of counting on a fixed number of ticks.
  ASSERT_TRUE(TickUntil([&] { return Reserved() == 1; }));
  const std::vector<std::string> draws = Requests(kDraw);
  ASSERT_EQ(draws.size(), 1u);
  // The body holds the offer id and the installments choice; false draws the whole mileage.
  EXPECT_EQ(draws[0], "[3,false]");
  EXPECT_EQ(Offers()->GetData(3), nullptr);
  // The offer has just been removed from the container, yet the popup must go on showing the
  // amount paid.
  EXPECT_EQ(popup->MileageAmountText->Text(), "$9");
  eng::LayoutRect* glass = popup->ShakeInfos[0].ShakeTargets[0].Get();
  // 0.25 s lies within the span of 0.1 to 0.4 s, so the target is displaced; a further 0.5 s takes
  // it well past the end.
  driver_.TickFor(0.25);
  EXPECT_NE(glass->AnchoredPosition().x, 3.0f) << "shaking";
  driver_.TickFor(0.5);
  EXPECT_FLOAT_EQ(glass->AnchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(glass->AnchoredPosition().y, 0.0f);
  // The popup is still open after the payout, and a late tap must not draw again.
  Tap();
  driver_.Tick(3);
  EXPECT_EQ(Requests(kDraw).size(), 1u);
}

TEST_F(CashbackRewardPopupTest, ARefusedDrawShowsItsBoxThenClosesAndKeepsTheOffer) {
  Answer(kDraw, Paid(S::ErrorCode::UNKNOWN));
  OpenPopup();
  Tap();
  ASSERT_TRUE(TickUntil([] { return Shown() == nullptr; }));
  // The popup's closing is awaited first, so a box recorded by now was shown before or during that
  // closing.
  EXPECT_FALSE(boxes_.empty());
  EXPECT_NE(Offers()->GetData(3), nullptr);
  EXPECT_EQ(Reserved(), 0);
  EXPECT_EQ(Requests(kDraw).size(), 1u);
}

TEST_F(CashbackRewardPopupTest, ALostAnswerChangesNothingAndIsNotSentAgain) {
  // The call itself fails here, so the client gets no answer record and cannot tell whether the
  // draw took place. That is why the offer stays and nothing is sent again.
  Fail(kDraw, 14);
  Popup_UI_Cash_Back_Reward* popup = OpenPopup();
  Tap();
  ASSERT_TRUE(TickUntil([&] { return Requests(kDraw).size() == 1u; }));
  // Two seconds give a repeated request time to show up in the count below.
  driver_.TickFor(2.0);
  EXPECT_TRUE(Settle()) << "the screen settles";
  EXPECT_EQ(Shown(), popup);
  EXPECT_NE(Offers()->GetData(3), nullptr);
  // The popup remains on screen, but its single tap is spent, so this one must send nothing
  // either.
  Tap();
  driver_.Tick(5);
  EXPECT_EQ(Requests(kDraw).size(), 1u);
  EXPECT_EQ(Reserved(), 0);
}

enum class Answered { Paid, Refused };

class CashbackRewardDestroyedTest : public CashbackRewardPopupTest,
                                    public ::testing::WithParamInterface<Answered> {};

TEST_P(CashbackRewardDestroyedTest,
       APopupDestroyedWhileItsDrawIsOutLeavesTheDataToTheServersAnswer) {
  Answer(kDraw, Paid(GetParam() == Answered::Paid ? S::ErrorCode::SUCCESS : S::ErrorCode::UNKNOWN));
  Popup_UI_Cash_Back_Reward* popup = OpenPopup();
  Tap();
  // Destroyed straight after the tap, with the answer still to come. The answer's handling must
  // not reach into the popup, but it still has to update the offers and the currency.
  eng::DestroyImmediate(popup->GetSceneObject());
  Tap();  // no listener is left behind
  ASSERT_TRUE(TickUntil([&] { return Requests(kDraw).size() == 1u; }));
  EXPECT_TRUE(Settle()) << "the screen settles";
  // Both sides are conditions: the offer must be gone exactly when the draw was paid, so a refused
  // draw that removed it fails as well.
  EXPECT_EQ(Offers()->GetData(3) == nullptr, GetParam() == Answered::Paid);
  EXPECT_EQ(Reserved(), GetParam() == Answered::Paid ? 1 : 0);
  EXPECT_EQ(Requests(kDraw).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Owners, CashbackRewardDestroyedTest,
                         ::testing::Values(Answered::Paid, Answered::Refused),
                         [](const ::testing::TestParamInfo<Answered>& info) {
                           return std::string(info.param == Answered::Paid ? "Paid" : "Refused");
                         });

}  // namespace cashback_reward_popup_test
