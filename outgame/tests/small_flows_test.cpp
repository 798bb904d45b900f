// The driver's small flows: the wallet refresh, the customer-service e-mail and its escaping,
// external links, the open-popup test and the rate-us popups, over the window stack and the
// loopback game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/rate_us/rate_us_popups.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_external_links.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/form_url.h"
#include "engine/tasks/forget.h"
#include "engine/ui/input_field.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "services/open_url.h"
#include "ui/kit/manager_indicator.h"

namespace small_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Account::Popup_UI_Rate_Us_Open;
using Corvel::Data::Manager_Client_Info;

constexpr const char* kWallet = "ILobbyService/GetMyWallet";

// The gem count is the figure the checks follow; each answer uses a different one, so it is clear
// which answer was applied last.
S::MyWallet Wallet(int64_t gem) {
  S::MyWallet wallet;
  wallet.gem = gem;
  wallet.level = 3;
  wallet.maxExp = 100;
  return wallet;
}

// Adds to the shared fixture an account with a rate-us record, a fixed server clock and a copy of
// what is logged, so that links, records and log lines can be checked together.
class SmallFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    // A signed-in account keeps its rate-us record; the server's clock says 10:00 UTC.
    S::Info_Account account;
    account.accountUlid = rt::NStr(std::string("01RATER"));
    Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
    Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 3, 14, 10, 0, 0),
                                                       rt::DateTime(2026, 3, 14, 3, 0, 0));
    // The sink captures this fixture and appends to its list, so it must not outlive it. The
    // returned handle is what TearDown needs to take it off again.
    logSink_ =
        eng::Log::AddSink([this](const eng::LogEntry& entry) { logged_.push_back(entry.message); });
    Corvel::Plugins::OpenUrl::SetDelay(0);
  }
  void TearDown() override {
    // Taken off before the base class tears down, so nothing logged from there on reaches a
    // fixture that is going away.
    eng::Log::RemoveSink(logSink_);
    OutgameFlowTest::TearDown();
  }
  // The links the device was asked to open.
  static const std::vector<std::string>& Opened() { return eng::Application::openedURLs(); }
  // Compares whole lines, not parts. A line that goes on after the expected text, for example with
  // a link's path, does not match.
  bool Logged(const std::string& text) const {
    for (const auto& line : logged_) {
      if (line == text) return true;
    }
    return false;
  }
  int logSink_ = 0;
  std::vector<std::string> logged_;
};

TEST_F(SmallFlowsTest, TheWalletRefreshAppliesTheAnswerAndRunsOneAtATime) {
  Start();
  script_->Answer(kWallet, Wallet(77));
  auto first = Outgame().UpdateWallet();
  // The overlapping call is complete on return without any frame run, and it sends nothing: the
  // call list below holds a single request for the two calls.
  auto second = Outgame().UpdateWallet();  // while the first is in flight: ends at once
  EXPECT_TRUE(second.IsCompleted());
  ASSERT_TRUE(Run(first));
  EXPECT_EQ(script_->Calls(), std::vector<std::string>{"GetMyWallet()"});
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 77);
  EXPECT_FALSE(Outgame().IsRefreshingWallet());

  // Refused: nothing applied, and the next refresh asks again.
  script_->Code<S::MyWallet>(kWallet, S::ErrorCode::INVALID_PARAM);
  auto refused = Outgame().UpdateWallet();
  ASSERT_TRUE(Run(refused));
  // The refused answer leaves the 77 gems in place and, unlike a refused quest completion, shows
  // no box.
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 77);
  EXPECT_TRUE(boxes_.empty());
  auto again = Outgame().UpdateWallet();
  ASSERT_TRUE(Run(again));
  // Three requests are the first, the refused one and this last one. The script still refuses, so
  // the count is what shows that a refusal does not block later refreshes.
  EXPECT_EQ(script_->Calls().size(), 3u);
}

// A screen whose update fails while the refreshed wallet is applied.
struct FailingWalletView final : Corvel::Data::IObserverGeneric<rt::Ref<S::MyWallet>> {
  // The exception leaves through the code that stores the wallet and notifies its observers, and
  // so ends up in the task of UpdateWallet.
  void OnChanged(const rt::Ref<S::MyWallet>&) override { throw std::runtime_error("view failed"); }
};

TEST_F(SmallFlowsTest, AWalletRefreshThatThrowsStillLetsTheNextOneRun) {
  Start();
  auto view = std::make_shared<FailingWalletView>();
  Manager_Client_Info::Instance().Info_User_Wallet().AddObserver(view);
  script_->Answer(kWallet, Wallet(5));
  auto failed = Outgame().UpdateWallet();
  // Run only tells that the task has ended, which a faulted one has too. The fault itself is
  // checked separately.
  ASSERT_TRUE(Run(failed));
  EXPECT_TRUE(failed.IsFaulted());
  // The busy mark has to be cleared on the failing path as well. If it stayed set, each later
  // refresh would end at once without asking the server.
  EXPECT_FALSE(Outgame().IsRefreshingWallet());

  // The view would throw again on the next wallet, so it is removed before the refresh that is
  // meant to succeed.
  Manager_Client_Info::Instance().Info_User_Wallet().RemoveObserver(view);
  script_->Answer(kWallet, Wallet(9));
  auto next = Outgame().UpdateWallet();
  ASSERT_TRUE(Run(next));
  EXPECT_EQ(script_->Calls().size(), 2u);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 9);
}

// Mail programs may show a plus sign literally, so a blank has to become %20. A real plus becomes
// %2B, which keeps the two apart.
TEST_F(SmallFlowsTest, TheEmailEscapesEveryBlankAsPercentTwenty) {
  Start();
  Process_Outgame::SendEmail("a@b.c", "Hi there", "x y");
  ASSERT_EQ(Opened().size(), 1u);
  // The subject and body are escaped, while the address keeps its @ sign as it is.
  EXPECT_EQ(Opened().back(), "mailto:a@b.c?subject=Hi%20there&body=x%20y");
  // Traced by character: the plus gives %2B, each of the two blanks %20, the equals sign %3D and
  // the line break %0A, while the digits stay.
  EXPECT_EQ(Process_Outgame::EscapeURL("1+1 = 2\n"), "1%2B1%20%3D%202%0A");
  EXPECT_FALSE(Process_Outgame::IsMailToIssueVersion());
}

TEST_F(SmallFlowsTest, AnEmailTheDeviceCannotOpenShowsABoxThatIsNotAwaited) {
  Start();
  Process_Outgame::SendEmail("not an address", "Hi", "x");
  EXPECT_TRUE(Opened().empty());
  // SendEmail returns nothing to wait on, so a few frames are run to let the box appear.
  Settle(3);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "error_popup_title");
  EXPECT_EQ(boxes_[0].message, "Cannot Send Email");
  EXPECT_TRUE(boxes_[0].closeButton);
}

// The body of the e-mail the customer-service button opens.
std::string MailBody(const std::string& url) {
  const auto at = url.find("&body=");
  return at == std::string::npos ? "" : rt::FormUrl::Unescape(url.substr(at + 6));
}
std::string MailSubject(const std::string& url) {
  // Nine is the length of "?subject=". In the same link that marker is at 12, so the subject
  // starts at 21 and runs for 31 - 21 = 10 characters, "Hi%20there", before it is unescaped.
  const auto from = url.find("?subject=") + 9;
  return rt::FormUrl::Unescape(url.substr(from, url.find("&body=") - from));
}

// The same call is made twice, first with no login and no lobby data and then with both, so the
// difference between the two mails comes from the client data alone.
TEST_F(SmallFlowsTest, TheHelpMailNamesTheAccountOnlyWhenSignedInAndTheBalancesOnlyAfterTheLobby) {
  Start();
  Manager_Client_Info& info = Manager_Client_Info::Instance();
  Outgame().OpenHelpCS("", "");
  ASSERT_EQ(Opened().size(), 1u);
  const std::string guest = MailBody(Opened().back());
  // Searching backwards from position 0 can match only at the very start, so this and the two
  // checks like it test for a prefix.
  EXPECT_EQ(Opened().back().rfind("mailto:support@corvel.example?subject=", 0), 0u)
      << Opened().back();
  // Localized texts appear here as their key in angle brackets, which shows that the right key was
  // looked up without relying on any wording.
  EXPECT_EQ(MailSubject(Opened().back()).rfind("<cs_email_title>", 0), 0u);
  EXPECT_EQ(guest.rfind("<cs_email_text>", 0), 0u) << guest;
  EXPECT_EQ(guest.find("User ID : "), std::string::npos);
  EXPECT_NE(guest.find("Device ID :  "), std::string::npos);
  EXPECT_NE(guest.find("\nDevice Type : "), std::string::npos);
  EXPECT_NE(guest.find("\nOS Version : "), std::string::npos);
  EXPECT_NE(guest.find("\nBuild Version : "), std::string::npos);
  // The device lines are written for a guest too, but the balances are left out until the lobby
  // data is there.
  EXPECT_EQ(guest.find("Cash Balance"), std::string::npos);

  // Sets up both conditions at once: the login with its account id for the user line, and the
  // lobby, level and currency records for the balances.
  auto login = rt::New<S::Response_Login>();
  login->sessionKey = rt::NStr(std::string("session-1"));
  info.Info_User_Account()->Set(login);
  info.Info_User_Account()->accountUlid = "01ACCOUNT";
  auto lobby = rt::New<S::LobbyInfo>();
  info.Info_User_Lobby().Set(lobby);
  auto level = rt::New<S::InfoLevel>();
  level->level = 4;
  level->curExp = 30;
  info.Info_User_Level().Set(level);
  auto currency = rt::New<S::Currency_Info>();
  currency->gem = 12;
  info.Info_User_Currency().Set(currency);
  Corvel::Plugins::OpenUrl::SetDelay(0);
  Outgame().OpenHelpCS("", "");
  // The list of opened links keeps growing, so the guest's mail is still the first entry and the
  // member's is the last.
  ASSERT_EQ(Opened().size(), 2u);
  const std::string member = MailBody(Opened().back());
  EXPECT_NE(member.find("User ID : 01ACCOUNT\n"), std::string::npos) << member;
  EXPECT_NE(member.find("Gem Balance : 12\n"), std::string::npos) << member;
  // Both lines are matched as one text, which also fixes that the level directly follows the
  // experience.
  EXPECT_NE(member.find("Experience : 30\nLevel : 4\n"), std::string::npos) << member;
  EXPECT_NE(member.find("Cash Balance : "), std::string::npos);
}

TEST_F(SmallFlowsTest, AnUnknownLinkKeyIsLoggedAndOpensNothing) {
  Start();
  Outgame().OpenExternalLink("nowhere");
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(Logged("[UIOpenURLOnClick] Cannot Open URL : Key nowhere Not Found."));

  rt::Dictionary<rt::NStr, rt::NStr> links;
  // This key exists, but its ftp link is not opened. The query carries a marker text that must not
  // turn up in the log.
  links.Set(rt::NStr(std::string("terms")), rt::NStr(std::string("ftp://host/terms?code=s3cret")));
  links.Set(rt::NStr(std::string("policy")), rt::NStr(std::string("https://host/policy")));
  Manager_Client_Info::Instance().Container_External_Links()->Apply(&links);
  Outgame().OpenExternalLink("terms");
  // The link's path and query may carry a code: the log names its scheme and host only.
  EXPECT_TRUE(Logged("[UIOpenURLOnClick] Cannot Open URL : Key=terms Url=ftp://host"));
  for (const std::string& line : logged_) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
  Outgame().OpenExternalLink("policy");
  // Comparing the full list also proves that the unknown key and the ftp link opened nothing
  // before the https link did.
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://host/policy"});
}

// The indicator is an entry on the window stack like any other popup, so the question whether a
// popup is open has to leave it out. The fan page, opened while the indicator is still up, does
// count.
TEST_F(SmallFlowsTest, TheNetworkIndicatorAloneDoesNotCountAsAnOpenPopup) {
  PopupTemplate("g-indicator", "Indicator_UI");
  PopupTemplate("g-fan", "Popup_UI_Fan_Page");
  Start(R"({"Popup_UI_Fan_Page": "g-fan"})");
  EXPECT_FALSE(Process_Outgame::IsOpenedPopup());
  ASSERT_NE(
      UIManager::Instance()->Add<Corvel::UIKit::Indicator_UI>("g-indicator", eUILayer::SYSTEM),
      nullptr);
  EXPECT_FALSE(Process_Outgame::IsOpenedPopup());
  Process_Outgame::OpenFanPagePopup();
  // True straight after the call, before any frame has run, so a caller asking in the same frame
  // already gets the right answer.
  EXPECT_TRUE(Process_Outgame::IsOpenedPopup());
  Frame();
  ASSERT_EQ(popups_.Opened().size(), 2u);
  // Two windows are open and their order is not what matters here, so the fan page is picked by
  // its guid.
  const auto& fan = popups_.Opened()[0].guid == "g-fan" ? popups_.Opened()[0] : popups_.Opened()[1];
  EXPECT_EQ(fan.guid, "g-fan");
  EXPECT_EQ(fan.layer, eUILayer::BASE);
}

TEST_F(SmallFlowsTest, TheRateUsPopupOpensOnTheBaseLayerAndItsStoreButtonStampsTheRecord) {
  PopupTemplate("g-rate", "Popup_UI_Rate_Us_Open");
  Start(R"({"Popup_UI_Rate_Us_Open": "g-rate"})");
  int completed = 0;
  // Kept in a variable because the same handler must be given to the removal at the end. It refers
  // to a local counter and so must be off the event before the test returns.
  auto handler = rt::Event<>::Handler([&completed] { ++completed; });
  Outgame().OnRateUsComplete += handler;
  auto task = Outgame().RateUsProcess();
  Settle(3);
  EXPECT_FALSE(task.IsCompleted());
  ASSERT_EQ(popups_.OpenedClasses(), std::vector<std::string>{"Popup_UI_Rate_Us_Open"});
  EXPECT_EQ(popups_.Opened()[0].guid, "g-rate");
  EXPECT_EQ(popups_.Opened()[0].layer, eUILayer::BASE);
  // Opening the popup alone does not stamp the record. The change to unavailable comes with the
  // store button, as the same check after the click shows.
  EXPECT_TRUE(Manager_Client_Info::Instance().Info_User_Local().RateUs().IsAvailable());

  auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Rate_Us_Open>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  popup->OnClickOpenStore();
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Manager_Client_Info::Instance().Info_User_Local().RateUs().IsAvailable());
  Outgame().OnRateUsComplete -= handler;
}

TEST_F(SmallFlowsTest, ARateUsPopupWithACompletedSourceStillOpensAndEndsAtItsClose) {
  PopupTemplate("g-rate", "Popup_UI_Rate_Us_Open");
  Start(R"({"Popup_UI_Rate_Us_Open": "g-rate"})");
  auto source = std::make_shared<eng::task::TaskCompletionSource<void>>();
  // The source is complete before the popup exists. The flow must not take that as its own end: it
  // still opens the popup and runs until the close button is clicked.
  source->SetResult();
  auto task = Outgame().ShowRateUsPopup(source);
  Frame();
  ASSERT_EQ(popups_.OpenedClasses(), std::vector<std::string>{"Popup_UI_Rate_Us_Open"});
  EXPECT_FALSE(task.IsCompleted());
  UIManager::Instance()->GetUIBase<Popup_UI_Rate_Us_Open>(eUILayer::BASE)->OnClickClose();
  ASSERT_TRUE(Run(task));
  // Having found the source already completed must not turn the close into a fault.
  EXPECT_FALSE(task.IsFaulted());
  // Closed without the store: the record stays unstamped.
  EXPECT_TRUE(Manager_Client_Info::Instance().Info_User_Local().RateUs().IsAvailable());
}

// The rate-us popups torn down from inside their own callbacks.
TEST_F(SmallFlowsTest, RateUsPopupsDestroyedFromTheirOwnCallbacksEndTheFlow) {
  PopupTemplate("g-rate", "Popup_UI_Rate_Us_Open");
  PopupTemplate("g-cs", "Popup_UI_Rate_Us_CS");
  Start(R"({"Popup_UI_Rate_Us_Open": "g-rate", "Popup_UI_Rate_Us_CS": "g-cs"})");
  struct Case {
    const char* name;
    bool cs;
    bool destroyInHandler;  // else the stack is cleared
  };
  const Case cases[] = {{"store, destroyed", false, true},
                        {"store, stack cleared", false, false},
                        {"form, destroyed", true, true},
                        {"form, stack cleared", true, false}};
  // Each popup is tried with both ways of tearing it down, and each round builds its own source,
  // counter and handler so that nothing carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completed = 0;
    // The handler runs from inside the popup's own click or submit handling and removes that
    // popup. The code after the event in the popup and in the flow therefore has to cope with the
    // window being gone.
    auto handler = rt::Event<>::Handler([&completed, c] {
      ++completed;
      UIBase* top = UIManager::Instance()->GetLast(eUILayer::BASE);
      if (c.destroyInHandler) {
        eng::Destroy(top->GetSceneObject());
      } else {
        UIManager::Instance()->Clear(true);
      }
    });
    Outgame().OnRateUsComplete += handler;
    auto source = std::make_shared<eng::task::TaskCompletionSource<void>>();
    auto task = c.cs ? Outgame().ShowRateUsCSPopup(source) : Outgame().ShowRateUsPopup(source);
    Frame();
    if (c.cs) {
      auto* popup =
          UIManager::Instance()->GetUIBase<Corvel::Account::Popup_UI_Rate_Us_CS>(eUILayer::BASE);
      ASSERT_NE(popup, nullptr);
      // The form sends only a text, and tells its opener once the server took it.
      script_->Answer("ILobbyService/HelpUsImprove", Corvel::Shared::Base_Response());
      // The input field is created by hand as a child of the popup and bound to it, so that the
      // form has a text to send.
      popup->_inputText.SetComponent(eng::SceneObject::Create("Input", popup->GetSceneObject())
                                         ->AddComponent<eng::InputField>());
      popup->_inputText.SetText("More tables");
      popup->OnClickSubmit();
    } else {
      auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Rate_Us_Open>(eUILayer::BASE);
      ASSERT_NE(popup, nullptr);
      popup->OnClickOpenStore();
    }
    EXPECT_TRUE(Run(task, 5.0));
    // The source has to complete as well as the task, since whoever waits on the source would
    // otherwise hang once the popup is gone.
    EXPECT_TRUE(source->Task().IsCompleted());
    // One click gives one completion, even though the popup goes away in the middle of reporting
    // it.
    EXPECT_EQ(completed, 1);
    Outgame().OnRateUsComplete -= handler;
  }
}

TEST_F(SmallFlowsTest, ARandomNicknameReachesTheCallerOnlyWhenNotEmpty) {
  Start();
  script_->Answer("IAccountService/GetRandomNickName", std::string("Lucky Otter"));
  std::vector<std::string> names;
  Outgame().GetRandomName([&names](std::string name) { names.push_back(name); });
  ASSERT_TRUE(RunUntil([&] { return !names.empty(); }));
  EXPECT_EQ(names, std::vector<std::string>{"Lucky Otter"});
  script_->Answer("IAccountService/GetRandomNickName", std::string());
  Outgame().GetRandomName([&names](std::string name) { names.push_back(name); });
  // An empty name never reaches the callback, so there is nothing to wait for there. The second
  // recorded request is awaited instead.
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetRandomNickName").size() == 2; }));
  // Gives the empty answer time to arrive. Checking right after the request could pass merely
  // because the answer was still on its way.
  Settle();
  EXPECT_EQ(names.size(), 1u);
}

TEST_F(SmallFlowsTest, TheTermsPagesOpenOnTheConfiguredHost) {
  // The settings are in place before Start. Each address ends in a slash because the page's file
  // name is appended to it directly.
  Settings<Corvel::App::Object_Setting_Scriptable>(
      R"({"TermsOfUse_Url": "https://legal.example/tou/", "PrivacyPolicy_Url": "https://legal.example/pp/"})");
  Start();
  Process_Outgame::OpenTermsTOUPopup();
  Process_Outgame::OpenTermsPPPopup();
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{"https://legal.example/tou/Terms_and_Conditions.html",
                                      "https://legal.example/pp/Privacy_Policy.html"}));
}

}  // namespace small_flows_test
