// The promotion code popup over a loopback game server: the submit button follows the typed
// code, the own invitation code is refused locally, a failed or unanswered check keeps the
// popup, a code whose rewards the player may not take is used with the give-up flag, a
// successful use applies, reserves the collect and closes, a failed use closes after its box,
// the guest text, and the touch blocker released on every path.
#include "ui/kit/popups/popup_ui_promo.h"
#include "ui/kit/popups/popup_ui_promo_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace popup_ui_promo_test {

using UI::Popup::Popup_UI_Promo;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;

// A submitted code goes to the check first, and to the use only after the check succeeded.
constexpr const char* kCheck = "ILobbyService/CheckPromoCode";
constexpr const char* kUse = "ILobbyService/UsePromoCode";

// Only a success carries a currency change, with 1500 gems. As SetUp sets no currency, a null
// currency after a success means that the popup chose not to apply the answer.
S::Reward_Promo Promo(S::ErrorCode code, std::vector<S::ItemTypeValue> rewards = {}) {
  S::Reward_Promo promo;
  promo.errorCode = code;
  promo.rewards = rt::NList<S::ItemTypeValue>(std::move(rewards));
  if (code == S::ErrorCode::SUCCESS) {
    promo.changedCurrency = rt::New<S::Currency_Info>();
    promo.changedCurrency->gem = 1500;
  }
  return promo;
}

// SetUp gives the player an own invitation code and connects the client. A test scripts the
// answers for check and use, types a code, submits it and waits for the redemption to end. The
// results are then read from the requests received, the boxes shown, the calls recorded in
// outgame_, the sounds and the currency.
class PopupUIPromoTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Template("g-promo", Corvel::UI::Templates::PromoPopupName, &Corvel::UI::Templates::PromoPopup);
    Start();
    driver_.SetStep(0.1);
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
    auto lobby = rt::New<S::LobbyInfo>();
    lobby->inviteInfo = rt::New<S::InviteInfo>();
    lobby->inviteInfo->myInviteCode = rt::NStr(std::string("MYCODE"));
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
    Connect();
  }

  // Membership is set before the popup is added, because the guest text is shown or hidden when it
  // opens.
  Popup_UI_Promo* Open(bool member = true) {
    Manager_Client_Info::Instance().Info_User_Account()->isMember = member;
    auto* popup = UIManager::Instance()->Add<Popup_UI_Promo>("g-promo", eUILayer::BASE);
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  static Popup_UI_Promo* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Promo>(eUILayer::BASE);
  }
  // The wrapper gives out a general component, so it is cast to the input field. Setting the text
  // has to reach the popup as typing does, since the submit button follows it.
  static void Type(Popup_UI_Promo* popup, const std::string& text) {
    dynamic_cast<eng::InputField*>(popup->_inputField.GetComponent())->SetText(text);
  }
  // The whole list is searched, as other sounds may be requested after this one.
  static bool HeardBonus() {
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
      if (request == "play S_BONUSHIT") return true;
    }
    return false;
  }
  // Submits the code and waits until the server has had the calls, the redemption's blocker
  // is gone and no box is open.
  void Submit(Popup_UI_Promo* popup, const std::string& code, std::size_t calls) {
    Type(popup, code);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(popup->_BtnSubmit->IsInteractable());
    popup->_BtnSubmit->OnClick().Invoke();
    // The number of calls is not enough by itself, because a request counts once the server has
    // it, before its answer is handled. The hidden blocker and the closed boxes show that the
    // answer was dealt with. Tests pass 1 when the code stops at the check and 2 when it is used
    // as well.
    ASSERT_TRUE(TickUntil([this, calls] {
      return Requests(kCheck).size() + Requests(kUse).size() >= calls &&
             !Corvel::UIKit::Manager_Indicator::IsShown() &&
             Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty();
    }));
    // A popup that is closing gets these frames to leave the layer before the test looks for it.
    driver_.Tick(3);
  }
};

TEST_F(PopupUIPromoTest, BlanksKeepSubmitDisabledAndTheGuestTextIsForGuestsOnly) {
  Popup_UI_Promo* popup = Open(false);
  EXPECT_TRUE(popup->_guestText->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(popup->_BtnSubmit->IsInteractable());
  // Tabs count as blanks too. In contrast, " A1 " below enables the button although it has blanks
  // around it.
  for (const char* text : {"", " ", " \t  "}) {
    Type(popup, text);
    EXPECT_FALSE(popup->_BtnSubmit->IsInteractable()) << "'" << text << "'";
  }
  Type(popup, " A1 ");
  EXPECT_TRUE(popup->_BtnSubmit->IsInteractable());
  popup->Remove();
  driver_.Tick(2);
  popup = Open(true);
  EXPECT_FALSE(popup->_guestText->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(popup->_inputField.GetText(), "") << "emptied at the exit and the entry";
  EXPECT_FALSE(popup->_BtnSubmit->IsInteractable());
}

TEST_F(PopupUIPromoTest, TheOwnInvitationCodeIsRefusedWithoutAskingTheServer) {
  // The server is ready to accept the code, so a check sent by mistake would be recorded, and the
  // empty request list has a meaning.
  Answer(kCheck, Promo(S::ErrorCode::SUCCESS));
  Popup_UI_Promo* popup = Open();
  Type(popup, "MYCODE");
  popup->_BtnSubmit->OnClick().Invoke();
  ASSERT_EQ(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().size(), 1u);
  EXPECT_EQ(Corvel::UIKit::Manager_UI_Popup::OpenBoxes()[0]->MessageText(),
            "<error_popup_ownpromocode_text>");
  TickUntil([] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); });
  // Extra frames let a request that was only delayed arrive before the list is found empty.
  driver_.Tick(5);
  EXPECT_TRUE(Requests(kCheck).empty());
  EXPECT_EQ(Shown(), popup);
}

TEST_F(PopupUIPromoTest, AFailedOrUnansweredCheckShowsItsBoxAndKeepsThePopup) {
  struct Case {
    const char* name;
    std::function<void(PopupUIPromoTest&)> serve;
  };
  const std::vector<Case> cases = {
      {"refused",
       [](PopupUIPromoTest& t) { t.Answer(kCheck, Promo(S::ErrorCode::PROMO_NOT_EXISTS)); }},
      {"no answer", [](PopupUIPromoTest& t) { t.Fail(kCheck, 13); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.serve(*this);
    // Submit counts requests from the start of the list. The check left by the first case would
    // otherwise end the second case's wait at once.
    ClearRequests();
    Popup_UI_Promo* popup = Open();
    // Cleared after opening, so a box found later comes from the submitted code.
    boxes_.clear();
    Submit(popup, "PROMO1", 1);
    EXPECT_FALSE(boxes_.empty());
    EXPECT_TRUE(Requests(kUse).empty());
    EXPECT_EQ(Shown(), popup) << "the code can be corrected";
    EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
    // The popup is still open at this point, and the next case opens its own.
    popup->Remove();
    driver_.Tick(2);
  }
}

TEST_F(PopupUIPromoTest, ACodeWhoseRewardsThePlayerMayNotTakeIsUsedWithTheGiveUpFlag) {
  Answer(kCheck,
         Promo(S::ErrorCode::SUCCESS, {S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(5))}));
  Answer(kUse,
         Promo(S::ErrorCode::SUCCESS, {S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(5))}));
  // The answer to the reward question is no, and the code is used anyway. The second value in the
  // request turns true, and although the server's success carries 1500 gems, nothing is applied,
  // no sound plays and no collect is reserved.
  outgame_->canGetReward = false;
  Popup_UI_Promo* popup = Open();
  Submit(popup, "CASH5", 2);
  ASSERT_EQ(Requests(kUse).size(), 1u);
  EXPECT_EQ(Requests(kUse)[0], "[\"CASH5\",true]");
  EXPECT_EQ(outgame_->calls, std::vector<std::string>{"CanGetRewardProcess(1)"});
  EXPECT_FALSE(HeardBonus());
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get(), nullptr)
      << "nothing applied";
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(PopupUIPromoTest, ASuccessfulUsePlaysAppliesReservesTheCollectAndCloses) {
  Answer(kCheck,
         Promo(S::ErrorCode::SUCCESS, {S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(500))}));
  Answer(kUse,
         Promo(S::ErrorCode::SUCCESS, {S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(500))}));
  Popup_UI_Promo* popup = Open();
  Submit(popup, "GEM500", 2);
  EXPECT_EQ(Requests(kCheck), std::vector<std::string>{"\"GEM500\""});
  // False is the flag for a code whose rewards are taken, the opposite of the test above.
  EXPECT_EQ(Requests(kUse), std::vector<std::string>{"[\"GEM500\",false]"});
  EXPECT_TRUE(HeardBonus());
  ASSERT_NE(Manager_Client_Info::Instance().Info_User_Currency().Get(), nullptr);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get()->gem, 1500);
  // The order matters: the rewards are asked about before the use, and the collect is reserved
  // only after it succeeded.
  EXPECT_EQ(outgame_->calls, (std::vector<std::string>{"CanGetRewardProcess(1)",
                                                       "ReserveCollectCurrencyProcess(1)"}));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

TEST_F(PopupUIPromoTest, AFailedUseShowsItsBoxThenCloses) {
  Answer(kCheck, Promo(S::ErrorCode::SUCCESS));
  Answer(kUse, Promo(S::ErrorCode::PROMO_NOT_EXISTS));
  Popup_UI_Promo* popup = Open();
  boxes_.clear();
  Submit(popup, "USED", 2);
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(HeardBonus());
  // The one call is the question about the rewards, asked between check and use. A reserved
  // collect would make it two.
  EXPECT_TRUE(outgame_->calls.size() == 1u);
}

TEST_F(PopupUIPromoTest, ThePopupDestroyedWhileTheRedemptionWaitsEndsItSafely) {
  Answer(kCheck, Promo(S::ErrorCode::SUCCESS));
  Answer(kUse, Promo(S::ErrorCode::SUCCESS));
  Popup_UI_Promo* popup = Open();
  Type(popup, "GONE");
  popup->_BtnSubmit->OnClick().Invoke();
  // Destroyed before a frame has run, so the check's answer finds no popup. The redemption still
  // has to go on to the use and release the blocker, or the wait below would time out.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(TickUntil(
      [this] { return !Requests(kUse).empty() && !Corvel::UIKit::Manager_Indicator::IsShown(); }));
  driver_.Tick(3);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace popup_ui_promo_test
