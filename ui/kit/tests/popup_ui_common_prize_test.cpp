// The operator payment popup over a loopback game server: the rewards shown, one claim for
// any number of presses, a successful claim applying its changes and showing the collect, a
// failed claim only logged with the payment still pending, and the back key.
#include "ui/kit/popups/popup_ui_common_prize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/account_records.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_common_prize_templates.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace popup_ui_common_prize_test {

using UI::Popup::Popup_UI_Common_Prize;
namespace S = Corvel::Shared;
namespace K = Corvel::UIKit;
using Corvel::Data::Manager_Client_Info;

// The tests key both the scripted answer and the list of received requests by this path, so a
// claim sent anywhere else would show up as an empty request list.
constexpr const char* kClaim = "IAccountService/GetPayment_Operator";

// Each test starts with payments 3 and 5 pending on the account and a connected client. A test
// scripts the server with Answer or Fail, opens the popup on payment 3, presses claim and ticks
// frames until the outcome is visible. Payment 5 is never claimed, so its staying in Pending()
// shows that a grant removes just the claimed entry.
class PopupUICommonPrizeTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    // The key given here must match the one Open passes to Add, or the popup would have no
    // template to be built from.
    Template("g-prize", Corvel::UI::Templates::CommonPrizePopupName,
             &Corvel::UI::Templates::CommonPrizePopup);
    Start();
    driver_.SetStep(0.1);
    // The back key test looks for this sound's name at the end of the sound manager's request
    // list.
    K::Manager_Sound::Instance().AddSound("UI_BUTTON_NEGATIVE");
    auto login = rt::New<S::Response_Login>();
    S::Payment_Operator three, five;
    three.payIdx = 3;
    five.payIdx = 5;
    login->operatorPayments = rt::NList<S::Payment_Operator>({three, five});
    Manager_Client_Info::Instance().Info_User_Account()->Set(login);
    Connect();
  }

  // The default index matches the first payment seeded in SetUp, so a granted claim has an entry
  // to remove. A null popup is recorded with EXPECT because the ASSERT macros cannot be used in a
  // function that returns a value.
  Popup_UI_Common_Prize* Open(std::vector<S::ItemTypeValue> rewards, int32_t payIdx = 3) {
    UIParams params;
    params.Set(Popup_UI_Common_Prize::PARAM_MSG, std::string("Sorry for the outage"));
    params.Set(Popup_UI_Common_Prize::PARAM_PAYIDX, payIdx);
    // The rewards travel as a shared pointer to a const vector inside the popup's own Rewards
    // type. The vector is moved in, so the caller's list is not copied a second time.
    params.Set(Popup_UI_Common_Prize::PARAM_REWARDS,
               Popup_UI_Common_Prize::Rewards(
                   std::make_shared<const std::vector<S::ItemTypeValue>>(std::move(rewards))));
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Common_Prize>("g-prize", eUILayer::BASE, &params);
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  // Null means that no such popup is left on the base layer. Tests compare the result with the
  // pointer from Open to show that the same popup is still there, not a second one.
  static Popup_UI_Common_Prize* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Common_Prize>(eUILayer::BASE);
  }
  // The indexes keep the order of the account's list, so a comparison checks order as well as
  // content: {3, 5} is untouched and {5} is the state after payment 3 was granted.
  static std::vector<int32_t> Pending() {
    std::vector<int32_t> out;
    for (const auto& payment :
         Manager_Client_Info::Instance().Info_User_Account()->Get()->operatorPayments) {
      out.push_back(payment.payIdx);
    }
    return out;
  }
  // The reward and the currency change are filled in whatever the code is. A refused answer
  // therefore carries them too, and the refusal test shows that the error code decides whether a
  // collect is shown, not the presence of rewards.
  static S::Receive_Operator_Payment Paid(S::ErrorCode code) {
    S::Receive_Operator_Payment paid;
    paid.errorCode = code;
    paid.rewards =
        rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(300))});
    paid.changedCurrency = rt::New<S::Currency_Info>();
    paid.changedCurrency->gem = 800;
    return paid;
  }
  eng::LogCapture log_;
};

// Visibility is checked on the parent of each display, because that is the object switched off for
// an unused place. With two rewards the first two parents are active and the third is not.
TEST_F(PopupUICommonPrizeTest, TwoRewardsShowTwoDisplaysAndHideTheThirdsParent) {
  Popup_UI_Common_Prize* popup = Open({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(300)),
                                       S::ItemTypeValue(S::REWARD_TYPE::TICKET, rt::Decimal(2))});
  EXPECT_EQ(popup->msg->Text(), "Sorry for the outage");
  EXPECT_EQ(popup->PayIdx(), 3);
  EXPECT_FALSE(popup->IsClaim());
  EXPECT_TRUE(popup->prize1->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(popup->prize2->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(popup->prize3->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
}

TEST_F(PopupUICommonPrizeTest, TwoPressesClaimOnceCloseAndASuccessAppliesAndCollects) {
  Answer(kClaim, Paid(S::ErrorCode::SUCCESS));
  Popup_UI_Common_Prize* popup = Open({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(300))});
  // Both presses come before a frame has run, so the second one meets a claim that is still out.
  popup->OnClaim();
  popup->OnClaim();
  EXPECT_TRUE(popup->IsClaim());
  // Open until the server's grant is seen (answers are taken on the frame loop).
  EXPECT_EQ(Shown(), popup);
  // The collect call is the signal that the grant was handled. Without it the checks below would
  // look at a half-finished claim, so a timeout ends the test here.
  ASSERT_TRUE(TickUntil([this] { return !outgame_->calls.empty(); }));
  EXPECT_EQ(Shown(), nullptr);
  // The body is the payment index. Comparing with a list of one element also proves that the
  // second press sent nothing.
  EXPECT_EQ(Requests(kClaim), std::vector<std::string>{"3"});
  EXPECT_EQ(Pending(), std::vector<int32_t>{5});
  ASSERT_NE(Manager_Client_Info::Instance().Info_User_Currency().Get(), nullptr);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get()->gem, 800);
  EXPECT_EQ(outgame_->calls, std::vector<std::string>{"Reward_Collect(1, sequential)"});
}

// A claim the server refused, or whose answer was lost, grants nothing: the payment stays
// pending and the popup stays open (a refusal with the error box of its code), so the prize can
// be claimed again.
TEST_F(PopupUICommonPrizeTest, AClaimNotGrantedKeepsThePopupOpenToBeClaimedAgain) {
  // The flag both picks how the server behaves and tells whether the error box of the code is
  // expected.
  struct Case {
    const char* name;
    bool answered;
  };
  // Both cases run in one fixture, so whatever the first leaves behind has to be cleared at the
  // start of the next, and the pending list restored at the end.
  for (const Case& c : {Case{"refused", true}, Case{"no answer", false}}) {
    SCOPED_TRACE(c.name);
    if (c.answered) {
      Answer(kClaim, Paid(S::ErrorCode::INVALID_PARAM));
    } else {
      Fail(kClaim, 13);
    }
    ClearRequests();
    boxes_.clear();
    outgame_->calls.clear();
    log_.Clear();  // the earlier case's line must not end this case's wait
    Popup_UI_Common_Prize* popup = Open({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(300))});
    popup->OnClaim();
    ASSERT_TRUE(TickUntil([this] {
      return log_.Contains(eng::LogLevel::Error, "Payment_Operator Error PayIdx: 3");
    }));
    // The condition is never true, so this runs for its whole limit and the result is ignored. It
    // gives a late second request, a collect or a closing popup time to appear before the checks
    // below rule them out.
    TickUntil([] { return false; }, 0.5);
    EXPECT_EQ(Requests(kClaim).size(), 1u);
    EXPECT_EQ(Pending(), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(outgame_->calls.empty());
    EXPECT_EQ(Shown(), popup);
    // The flag has to fall back to false, since a press made while it is set sends no request and
    // the second claim below would go nowhere.
    EXPECT_FALSE(popup->IsClaim());
    // The list is searched rather than compared, so other boxes do not matter. The unanswered case
    // must not show this one, as no code ever arrived.
    const bool codeBox = std::find(boxes_.begin(), boxes_.end(), "<INVALID_PARAM>") != boxes_.end();
    EXPECT_EQ(codeBox, c.answered);

    // Claimed again, and granted this time.
    Answer(kClaim, Paid(S::ErrorCode::SUCCESS));
    popup->OnClaim();
    ASSERT_TRUE(TickUntil([this] { return !outgame_->calls.empty(); }));
    // The requests were not cleared between the two claims, so the count covers the failed one and
    // the granted one.
    EXPECT_EQ(Requests(kClaim).size(), 2u);
    EXPECT_EQ(Pending(), std::vector<int32_t>{5});
    EXPECT_EQ(Shown(), nullptr);
    // The payment is pending again for the next case.
    auto login = rt::New<S::Response_Login>();
    S::Payment_Operator three, five;
    three.payIdx = 3;
    five.payIdx = 5;
    login->operatorPayments = rt::NList<S::Payment_Operator>({three, five});
    Manager_Client_Info::Instance().Info_User_Account()->Set(login);
  }
}

// The popup destroyed while its claim is out: the granted payment is still applied.
TEST_F(PopupUICommonPrizeTest, APopupDestroyedWhileItsClaimIsOutStillGetsThePaymentApplied) {
  Answer(kClaim, Paid(S::ErrorCode::SUCCESS));
  Popup_UI_Common_Prize* popup = Open({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(300))});
  popup->OnClaim();
  // The popup goes before a frame has run, so the answer is handled with no popup left. From here
  // on the test must not touch the popup pointer.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(TickUntil([this] { return !outgame_->calls.empty(); }));
  EXPECT_EQ(Pending(), std::vector<int32_t>{5});
}

// The key is answered with false and the popup stays, so a player cannot leave the prize unclaimed
// this way. An empty reward list is enough to open it.
TEST_F(PopupUICommonPrizeTest, TheBackKeyOnlyPlaysTheNegativeSound) {
  Popup_UI_Common_Prize* popup = Open({});
  // The size is taken first so that the check of the last entry cannot be met by a sound requested
  // before the key.
  const std::size_t before = K::Manager_Sound::Instance().Requests().size();
  EXPECT_FALSE(popup->OnBackButton());
  driver_.Tick(3);
  EXPECT_EQ(Shown(), popup);
  const auto& requests = K::Manager_Sound::Instance().Requests();
  ASSERT_GT(requests.size(), before);
  EXPECT_EQ(requests.back(), "play UI_BUTTON_NEGATIVE");
  EXPECT_TRUE(Requests(kClaim).empty());
}

}  // namespace popup_ui_common_prize_test
