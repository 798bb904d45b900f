// The fan-page handler on the real queue over the loopback game server: an empty code, a code
// checked, shown and redeemed, given up when cash may not be received, the same code twice
// in one run, a code the server never answered for tried again, a refused redeem showing no
// bonus, and a bonus popup destroyed instead of closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/event_handlers/rewards/fan_page_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "events/queue/lobby_start_events.h"
#include "net/protocol/reward_records.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "outgame/popup_ui_fan_page_bonus.h"
#include "services/plugins_provider.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"

namespace fan_page_handler_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::Outgame::Popup_UI_Fan_Page_Bonus;

// Each test sets a link and scripts the server's answers, then calls Run, which raises the event
// and plays the player's part. The outcome is read from the requests the server received, the
// sounds asked for, the bonus popups counted and whether the code may still be visited.
class FanPageHandlerTest : public handler_fixture::HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The popup gets a setting for gems and one for cash, the two reward types that the scripted
    // answers here hand out.
    Template("g-fan", "Popup_UI_Fan_Page_Bonus", [] {
      eng::SceneObject* popup = Stretched("Popup_UI_Fan_Page_Bonus");
      auto* bonus = popup->AddComponent<Popup_UI_Fan_Page_Bonus>();
      for (S::REWARD_TYPE type : {S::REWARD_TYPE::GEM, S::REWARD_TYPE::CASH}) {
        Popup_UI_Fan_Page_Bonus::Setting setting;
        setting.Type = type;
        bonus->Settings.push_back(setting);
      }
      return popup;
    });
    // The id must be the one given to Template above, as it ties the popup's path to its template.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"UIFanpageBonusPopup": "g-fan"})");
    // The same key is written out in Link and in the CanVisitDeepLinkCode checks, so a change here
    // has to be made there too.
    Settings<Corvel::App::Object_Setting_Scriptable>(
        R"({"OneLink_FanPageCode_Key": "fanpage_code"})");
    Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(plugin_);
    StartQueue();
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
  }
  void TearDown() override {
    // The provider is a shared instance that outlives the fixture, so the plugin is taken out
    // before the next test can read this test's link.
    Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(nullptr);
    HandlerTest::TearDown();
  }
  // Replaces the whole deep link, so a second call drops the former code. The next Run reads the
  // new one.
  void Link(const std::string& code) { plugin_->deepLink = {{"fanpage_code", code}}; }
  // Scripts a granting answer of one reward worth 5 and an empty currency change, with the error
  // code left at its default. Called after Unanswered for the same method, it puts the granting
  // answer back.
  void Promo(const char* method, S::REWARD_TYPE type) {
    S::Reward_Promo answer;
    S::ItemTypeValue reward;
    reward.type = type;
    reward.value = rt::Decimal(5);
    answer.rewards = {reward};
    answer.changedCurrency = rt::New<S::Currency_Info>();
    Reply(std::string("ILobbyService/") + method, answer);
  }
  // The list covers the whole test and not the last Run, so tests with several runs compare its
  // size with an earlier one.
  std::vector<std::string> Sent(const char* method) {
    std::vector<std::string> sent;
    for (const auto& body : Received(std::string("ILobbyService/") + method))
      sent.push_back(calls_testing::Render(body));
    return sent;
  }
  static Popup_UI_Fan_Page_Bonus* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Fan_Page_Bonus>(eUILayer::BASE);
  }
  // Presses OK on the open boxes before each look at the condition, so that a message box cannot
  // hold up the event being waited for.
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(
        [&] {
          for (auto* box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) box->PressOk();
          return condition();
        },
        20.0);
  }
  // Raises the event, takes the bonus from its popup when one shows, and waits for the end.
  std::shared_ptr<Ev::Reward_Fan_Page> Run(bool destroyPopup = false) {
    auto event = std::make_shared<Ev::Reward_Fan_Page>();
    Events().RaiseEvent(event);
    // Two outcomes end this wait: the event completes without a bonus, or the popup is up and
    // needs an answer. Waiting for completion alone would leave the popup with nobody to close it.
    EXPECT_TRUE(Until([&] { return event->IsComplete() || Shown(); }));
    if (Popup_UI_Fan_Page_Bonus* popup = Shown()) {
      // Counted here because the tests look only after Run has returned, when the popup has
      // already been taken or destroyed.
      ++bonusShown_;
      // Destroying the object goes round OnClickTakeReward, so the event has to notice by itself
      // that its popup is gone.
      destroyPopup ? eng::DestroyImmediate(popup->GetSceneObject()) : popup->OnClickTakeReward();
    }
    EXPECT_TRUE(Until([&] { return event->IsComplete(); }));
    return event;
  }
  // Counts whole-text matches in the shared sound manager's requests, such as "play S_BONUSHIT".
  // The count grows over several runs, so such tests keep the number from before.
  static int Plays(const std::string& code) {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      count += request == "play " + code ? 1 : 0;
    return count;
  }

  // The server answers the method with a failed status only.
  void Unanswered(const char* method) {
    // The path starts with a slash here, unlike the names given to Reply and Received.
    rpc_.Handle(std::string("/ILobbyService/") + method, [](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{14, "unavailable", {}};
    });
  }

  // Run only adds to this. A test that runs more than once in a loop sets it back to 0 itself.
  int bonusShown_ = 0;
  // The fixture keeps its own pointer so that Link can change the deep link after the plugin was
  // handed to the provider.
  std::shared_ptr<Corvel::Plugins::ScriptedAttributionPlugin> plugin_ =
      std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
};

TEST_F(FanPageHandlerTest, AnEmptyCodeDoesNothingAndIsNotRemembered) {
  Link("");
  Run();
  EXPECT_TRUE(Sent("CheckPromoCode").empty());
  EXPECT_EQ(Shown(), nullptr);
  // True means the code was not remembered; a redeemed code gives false.
  EXPECT_TRUE(Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode(
      "fanpage_code", ""));
}

// The link's code is anybody's text: one that is no promotion code (a forged log line,
// spaces, a flood, characters of a query) is refused as the link is read: nothing is sent,
// shown or remembered, and the log has only its length.
TEST_F(FanPageHandlerTest, ACodeThatIsNoPromotionCodeIsNeitherSentNorRememberedNorLogged) {
  // A granting answer is ready although no request is expected, so a code that slipped through
  // would go on to show a bonus instead of stopping for want of an answer.
  Promo("CheckPromoCode", S::REWARD_TYPE::GEM);
  // The last code has 33 characters, one more than the longest taken, while "FAN42&x=1" is short
  // enough and fails by its characters alone.
  for (const std::string& code :
       {std::string("FAN42\n[error] forged"), std::string("      "), std::string(100000, 'F'),
        std::string("FAN42&x=1"), std::string("FAN%0A42"), std::string(33, 'F')}) {
    // Cut to 40 characters so that the code of 100000 does not fill the failure message.
    SCOPED_TRACE(code.substr(0, 40));
    Link(code);
    eng::LogCapture logs;
    Run();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode(
        "fanpage_code", code));
    // The first code counts its newline as one character: 5 for FAN42, 1, then 14 for the rest, so
    // the line says 20.
    EXPECT_TRUE(logs.Contains(
        eng::LogLevel::Info,
        "# Reward_Fan_PageLink refused : code of " + std::to_string(code.size()) + " characters"));
    for (const auto& entry : logs.Entries()) {
      EXPECT_EQ(entry.message.find(code), std::string::npos) << entry.message.substr(0, 80);
      // Also catches a part of the first code logged without the rest, for instance after a split
      // at its newline.
      EXPECT_EQ(entry.message.find("forged"), std::string::npos) << entry.message;
    }
  }
  // One look after the loop covers all six codes, since received requests add up over the test.
  EXPECT_TRUE(Sent("CheckPromoCode").empty());
  // The longest code taken, and the characters a code may have.
  EXPECT_TRUE(Ev::Handler_Reward_Fan_Page::IsValidRewardCode(std::string(32, 'F')));
  // Both letter cases, digits, the hyphen and the underscore are accepted.
  EXPECT_TRUE(Ev::Handler_Reward_Fan_Page::IsValidRewardCode("Fan-42_x"));
  EXPECT_FALSE(Ev::Handler_Reward_Fan_Page::IsValidRewardCode(""));
}

TEST_F(FanPageHandlerTest, AValidCodeIsCheckedShownAndRedeemedOncePerRun) {
  Link("FAN42");
  Promo("CheckPromoCode", S::REWARD_TYPE::GEM);
  Promo("UsePromoCode", S::REWARD_TYPE::GEM);
  // Without a waiting item the cache could be empty from the start, and the wait for
  // NewItemChecked below would prove nothing.
  NewItemWaiting();
  Run();
  EXPECT_EQ(Sent("CheckPromoCode"), std::vector<std::string>{"\"FAN42\""})
      << "a single argument travels bare";
  // Two arguments travel as an array. The second says whether the reward is given up: false here,
  // true in the cash test.
  EXPECT_EQ(Sent("UsePromoCode"), std::vector<std::string>{"[\"FAN42\",false]"});
  EXPECT_EQ(Plays("S_BONUSHIT"), 1);
  // The collected reward runs its chain, which ends in the new items' check.
  EXPECT_TRUE(Until([this] { return NewItemChecked(); }));

  Run();
  EXPECT_EQ(Sent("CheckPromoCode").size(), 1u) << "the same code in the same run sends nothing";
  EXPECT_EQ(Sent("UsePromoCode").size(), 1u);
}

TEST_F(FanPageHandlerTest, ACodeTheServerNeverAnsweredForIsTriedAgainInTheSameRun) {
  struct Case {
    const char* name;
    const char* unanswered;
  };
  for (const Case& c : {Case{"check", "CheckPromoCode"}, Case{"redeem", "UsePromoCode"}}) {
    SCOPED_TRACE(c.name);
    // Each case needs its own code, FANLOSTcheck and FANLOSTredeem, because a case ends with its
    // code remembered.
    const std::string code = std::string("FANLOST") + c.name;
    Link(code);
    Promo("CheckPromoCode", S::REWARD_TYPE::GEM);
    Promo("UsePromoCode", S::REWARD_TYPE::GEM);
    // Has to follow both Promo calls, as it takes the place of one of their answers.
    Unanswered(c.unanswered);
    bonusShown_ = 0;
    const int plays = Plays("S_BONUSHIT");
    Run();
    EXPECT_EQ(bonusShown_, 0) << "no bonus is shown before the server granted it";
    EXPECT_EQ(Plays("S_BONUSHIT"), plays);
    EXPECT_TRUE(Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode(
        "fanpage_code", code))
        << "a code the server never answered for is not remembered";

    Promo(c.unanswered, S::REWARD_TYPE::GEM);
    // In the second case the first case's redeem is already in the list, so only the growth by one
    // is checked.
    const std::size_t redeemed = Sent("UsePromoCode").size();
    Run();
    EXPECT_EQ(bonusShown_, 1);
    EXPECT_EQ(Sent("UsePromoCode").size(), redeemed + 1);
    EXPECT_FALSE(Manager_Client_Info::Instance().Info_Runtime_Static().CanVisitDeepLinkCode(
        "fanpage_code", code));
    EXPECT_EQ(Plays("S_BONUSHIT"), plays + 1);
  }
}

TEST_F(FanPageHandlerTest, ARefusedRedeemShowsNoBonus) {
  Link("FANNO");
  Promo("CheckPromoCode", S::REWARD_TYPE::GEM);
  S::Reward_Promo refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  S::ItemTypeValue reward;
  reward.type = S::REWARD_TYPE::GEM;
  reward.value = rt::Decimal(5);
  // The refusal still carries a reward, so the error code is all that tells it from a grant.
  refused.rewards = {reward};
  Reply("ILobbyService/UsePromoCode", refused);
  Run();
  EXPECT_EQ(Sent("UsePromoCode").size(), 1u);
  EXPECT_EQ(bonusShown_, 0) << "the check's offer is never shown for a refused redeem";
  EXPECT_EQ(Plays("S_BONUSHIT"), 0);
}

TEST_F(FanPageHandlerTest, CashThePlayerMayNotReceiveIsGivenUp) {
  Link("FANCASH");
  Promo("CheckPromoCode", S::REWARD_TYPE::CASH);
  Promo("UsePromoCode", S::REWARD_TYPE::CASH);
  auto block = rt::New<S::BlockInfo>();
  block->blockType = 3;
  // The block is set before the run, so it is in place when the handler decides on the redeem's
  // second argument.
  Manager_Client_Info::Instance().Info_User_Block().Set(block);
  Run();
  EXPECT_EQ(Sent("UsePromoCode"), std::vector<std::string>{"[\"FANCASH\",true]"});
}

TEST_F(FanPageHandlerTest, ABonusPopupDestroyedInsteadOfClosedLetsTheRedeemGoOn) {
  Link("FANGONE");
  Promo("CheckPromoCode", S::REWARD_TYPE::GEM);
  Promo("UsePromoCode", S::REWARD_TYPE::GEM);
  // Run's last wait is part of this test: it fails if the event never completes once its popup is
  // destroyed.
  Run(true);
  EXPECT_EQ(Sent("UsePromoCode").size(), 1u);
}

}  // namespace fan_page_handler_test
