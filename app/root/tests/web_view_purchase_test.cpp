// The web-view purchase over the loopback game server, the window stack and the web view's
// stand-in: the page's messages and address are played through the stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/root/location_refusal_notice.h"
#include "app/root/shop_flow_port_fill.h"
#include "appcore/location/manager_location.h"
#include "appcore/location/tests/location_script.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/device_location.h"
#include "engine/sdk/web_view_sdk.h"
#include "engine/ui/layout_rect.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "shop/payment/setting_payments.h"
#include "testing/servers/loopback_http_server.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/view_ui_common_web.h"
#include "ui/kit/widgets/ui_web_view.h"

namespace web_view_purchase_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using ::UI::Popup::View_UI_Common_Web;

// The flow calls these three in this order at most: prepare, complete, then a reload of the
// offers, so the tests can stop it at a chosen step by scripting one answer. The log texts and
// URLs further down are compared whole.
constexpr const char* kPrepare = "ICashService/Ready_Paypal_Purchase";
constexpr const char* kComplete = "ICashService/PayPalPurchase";
constexpr const char* kOffers = "IShopService/GetSpecialProductList";
constexpr const char* kPage = "https://pay.example.com/start";
// The full text of the log line, since Logged compares for equality. The redirect test waits for
// it as proof that a message arrived and was turned away.
constexpr const char* kIgnored =
    "Process_Outgame.WebViewPurchase: a message from another page is ignored";

// The id stays a string here, because the flow gets it as text and has to parse it. That lets a
// test hand over "12ab" or a number that is too large as easily as "77".
S::Ready_Paypal Prepared(const char* purchaseId) {
  S::Ready_Paypal ready;
  ready.purchaseId = rt::NStr(std::string(purchaseId));
  return ready;
}

// Fixture for a purchase that runs as a task while the test plays the payment page. The test
// scripts the server's answers, starts WebViewPurchase, waits for the view, posts a word through
// it and runs the task to its end. What happened is then read from the recorded calls, the
// callback codes in answers_, the message boxes in boxes_ and the lines in logged_.
class WebViewPurchaseTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    // The shop's popups and settings, as the composition root fills them in.
    Corvel::App::RegisterShopFlowPort();
    ::UI::Popup::Setting_Web_View::Register();
    // Builds the popup by hand: a root with the popup component and a child that carries the web
    // view. The assignment to _webView matters, because View() and the tests reach the page's web
    // view through that field alone.
    Template("g-web", "View_UI_Common_Web", [] {
      eng::SceneObject* root = eng::SceneObject::Create("View_UI_Common_Web");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<View_UI_Common_Web>();
      eng::SceneObject* web = eng::SceneObject::Create("Web", root);
      web->AddComponent<eng::LayoutRect>();
      popup->_webView = web->AddComponent<Corvel::UI::Component::UIWebView>();
      web->SetActive(false);
      return root;
    });
    // The guid has to be the one the template above was registered under, or the popup setting
    // would point at no template.
    Settings<::UI::Popup::Setting_Web_View>(R"({"_webViewGuid": "g-web"})");
    Start();
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    Corvel::Shop::Setting_Payments::SetUrl(kPage);
    // An empty product list is enough: the tests only count how often the list is asked for, which
    // happens after a success and after a used-up limit.
    script_->Answer(kOffers, S::special_product_list{});
    // A phone at a place that allows cash, its refusals told as the composition root tells them.
    location_testing::ScriptAllowedDevice();
    Corvel::App::RegisterLocationRefusalNotice();
    // The sink captures this and writes into logged_, so it must not outlive the fixture. The id
    // is kept for TearDown to remove it.
    logSink_ =
        eng::Log::AddSink([this](const eng::LogEntry& entry) { logged_.push_back(entry.message); });
  }
  // The sink, refusal notice, location provider and payment address are set through static calls
  // and would carry over into the next test, so they are reset here, before the base fixture takes
  // down the rest.
  void TearDown() override {
    eng::Log::RemoveSink(logSink_);
    Corvel::Util::Location::Manager_Location::SetRefusalNotice(nullptr);
    eng::DeviceLocation::SetProvider(nullptr);
    Corvel::Shop::Setting_Payments::SetUrl("");
    OutgameFlowTest::TearDown();
  }
  // Gives null when no such popup is on the base layer. The tests rely on that both for a page
  // that has closed and for one that never opened.
  static View_UI_Common_Web* Page() {
    return UIManager::Instance()->GetUIBase<View_UI_Common_Web>(eUILayer::BASE);
  }
  // Looks the view up afresh on each call and gives null if the page, its component or the view
  // behind it is not there. Calling it again instead of keeping the pointer avoids using a view
  // whose page has closed.
  static eng::sdk::WebViewObject* View() {
    View_UI_Common_Web* page = Page();
    auto* web = page ? page->_webView.Get() : nullptr;
    return web ? web->WebView() : nullptr;
  }
  // Runs until the page has been asked to load its address, then lets it report the load.
  bool PageLoaded() {
    // On a timeout this returns false before View() is dereferenced, and the callers' ASSERT_TRUE
    // then ends the test.
    if (!RunUntil([] { return View() && !View()->LoadedUrls().empty(); })) return false;
    View()->FireLoaded(View()->CurrentUrl());
    // Lets the flow run once on the load report before the test posts the page's word.
    Frame();
    return true;
  }
  // Matches a whole line, not a part of one, so the expected text must be complete.
  bool Logged(const std::string& text) const {
    for (const auto& line : logged_) {
      if (line == text) return true;
    }
    return false;
  }
  int logSink_ = 0;
  std::vector<std::string> logged_;
};

TEST_F(WebViewPurchaseTest, ASuccessFromThePaymentPageCompletesAppliesAndCallsBack) {
  // Both passes share one fixture, so each begins by clearing what the other may have left. The
  // gem balance is not reset, yet 130 is expected both times: the balance is set by the answer,
  // and adding to it would fail in the second pass.
  for (const bool reserve : {true, false}) {
    SCOPED_TRACE(reserve ? "reserved" : "not reserved");
    // The first pass ends with Reward_Collect still queued. Without this call the second pass,
    // which expects an empty queue, would find it.
    Ev::Manager_Event::Instance()->CancelAll();
    script_->ClearCalls();
    answers_.clear();
    logged_.clear();
    script_->Answer(kPrepare, Prepared("77"));
    script_->Answer(kComplete, Bought());
    auto task = Outgame().WebViewPurchase(42, 3, reserve, Record());
    // PageLoaded is not used here, because the indicator has to be checked between the request for
    // the page and the report that it loaded.
    ASSERT_TRUE(RunUntil([] { return View() && !View()->LoadedUrls().empty(); }));
    EXPECT_EQ(script_->CallsOf("Ready_Paypal_Purchase"), std::vector<std::string>{"3,42,3"});
    EXPECT_EQ(View()->LoadedUrls().front(), kPage) << "the page opens with an empty query";
    EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown()) << "blocked while the page loads";
    View()->FireLoaded(kPage);
    Frame();
    Frame();
    EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown()) << "lifted once it has loaded";
    EXPECT_FALSE(task.IsCompleted());
    // Upper case on purpose: other tests post "success", and both must complete the purchase, so
    // the word is matched without regard to case.
    View()->FireJSCall("SUCCESS");
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(Page(), nullptr) << "the page is gone";
    // The 77 is the id the preparation returned, now sent back to complete that same purchase.
    EXPECT_EQ(script_->CallsOf("PayPalPurchase"), std::vector<std::string>{"3,77"});
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 130);
    EXPECT_TRUE(Logged("Apply Reward Complete"));
    EXPECT_TRUE(Logged("Collect Currency Process Complete"));
    EXPECT_EQ(script_->CallsOf("GetSpecialProductList").size(), 1u);
    // The reserve flag changes only this: with true the reward's collection is left in the event
    // queue, with false the queue stays empty. The other expectations are the same in both passes.
    EXPECT_EQ(Queued(),
              reserve ? std::vector<std::string>{"Reward_Collect"} : std::vector<std::string>{});
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(answers_, std::vector<int>{0});
    EXPECT_TRUE(boxes_.empty());
  }
}

TEST_F(WebViewPurchaseTest, ThePagesOtherWordsEndThePurchaseAsAFailureWithTheirBoxOrQuietly) {
  struct Case {
    const char* word;
    std::string title;  // "" for no box
    std::string message;
    std::vector<int> answers;
  };
  // "cancel" and "Error" share a message text, but the error adds the page's own word in brackets,
  // in the case it was sent. All three rows give the caller -1, so only the box tells them apart.
  const std::vector<Case> cases = {
      {"cancel", "error_popup_title", "<error_popup_paypal_false_text>", {-1}},
      {"Error", "error_popup_title", "<error_popup_paypal_false_text>(Error)", {-1}},
      // A word the flow does not know is a failed purchase, told to the opener.
      {"later", "", "", {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    script_->ClearCalls();
    answers_.clear();
    boxes_.clear();
    script_->Answer(kPrepare, Prepared("77"));
    auto task = Outgame().WebViewPurchase(42, 3, true, Record());
    ASSERT_TRUE(PageLoaded());
    View()->FireJSCall(c.word);
    ASSERT_TRUE(Run(task));
    // Settling before the checks gives a box time to show, and so also makes the row that expects
    // none meaningful.
    Settle(3);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(script_->CallsOf("PayPalPurchase").empty());
    EXPECT_EQ(answers_, c.answers);
    if (c.title.empty()) {
      EXPECT_TRUE(boxes_.empty());
    } else {
      ASSERT_EQ(boxes_.size(), 1u);
      EXPECT_EQ(boxes_[0].titleKey, c.title);
      EXPECT_EQ(boxes_[0].message, c.message);
      EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
    }
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 0);
  }
}

// The page may navigate away from the payment host; only the payment page's own origin may
// report a payment.
TEST_F(WebViewPurchaseTest, ADepositFromAPlaceTheLocationCheckRefusesPreparesNothing) {
  using Status = eng::DeviceLocationReading::Status;
  struct Case {
    const char* name;
    std::function<void()> device;
    S::ErrorCode told;
  };
  // Makes a device setup for one country. The inner lambda copies the pointer, so it can still be
  // called after at has returned; the string literal it points to lives for the whole program.
  const auto at = [](const char* country) {
    return [country] {
      eng::DeviceLocationReading reading;
      reading.status = Status::Located;
      reading.country_code = country;
      eng::DeviceLocation::SetProvider(eng::DeviceLocation::Scripted(reading));
    };
  };
  // The first three rows yield no position and share one error code. Only the last has a reading,
  // and its country is what gets refused, hence the different code.
  const std::vector<Case> cases = {
      {"no location service", [] { eng::DeviceLocation::SetProvider(nullptr); },
       S::ErrorCode::GEO_NOT_CERTIFICATED},
      {"permission refused",
       [] { location_testing::ScriptDeviceWithoutReading(Status::PermissionDenied); },
       S::ErrorCode::GEO_NOT_CERTIFICATED},
      {"no fix", [] { location_testing::ScriptDeviceWithoutReading(Status::Unavailable); },
       S::ErrorCode::GEO_NOT_CERTIFICATED},
      {"a place that does not allow cash", at("FR"), S::ErrorCode::GEO_ILEGAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    boxes_.clear();
    answers_.clear();
    // Replaces the allowed device from SetUp, and must come before the purchase starts, since the
    // location is checked ahead of the preparation.
    c.device();
    // The preparation is given a good answer all the same, so a missing call can only come from
    // the location check.
    script_->Answer(kPrepare, Prepared("77"));
    auto task = Outgame().WebViewPurchase(42, 3, true, Record());
    ASSERT_TRUE(Run(task));
    Settle(3);
    EXPECT_TRUE(script_->CallsOf("Ready_Paypal_Purchase").empty()) << "nothing is prepared";
    EXPECT_EQ(Page(), nullptr) << "the payment page never opens";
    ASSERT_EQ(boxes_.size(), 1u) << "the player is told why";
    EXPECT_EQ(boxes_[0].titleKey, "error_popup_title");
    EXPECT_EQ(boxes_[0].message, Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(c.told));
    EXPECT_EQ(answers_, std::vector<int>{-1}) << "the caller hears the deposit end";
    EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  }
  // Under a cash ban the ban is told and the device is never asked.
  const std::shared_ptr<int> asked = location_testing::ScriptAllowedDevice();
  // The device scripted above would allow the deposit, so this refusal comes from the ban alone.
  // The counter staying at 0 shows that the ban is checked before the location is read.
  Ban(true);
  script_->ClearCalls();
  boxes_.clear();
  answers_.clear();
  auto banned = Outgame().WebViewPurchase(42, 3, true, Record());
  ASSERT_TRUE(Run(banned));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "cashban_popup_title");
  EXPECT_EQ(*asked, 0);
  EXPECT_TRUE(script_->CallsOf("Ready_Paypal_Purchase").empty());
  EXPECT_EQ(answers_, std::vector<int>{-1});
  Ban(false);
}

TEST_F(WebViewPurchaseTest, ASuccessPostedFromAnotherOriginIsIgnored) {
  script_->Answer(kPrepare, Prepared("77"));
  script_->Answer(kComplete, Bought());
  auto task = Outgame().WebViewPurchase(42, 3, true, Record());
  ASSERT_TRUE(PageLoaded());
  // Each address departs from the payment page's in its own way: another host, http for https, a
  // backslash before the @, user info before the host, the payment host as a mere prefix, and port
  // 8443 instead of the default 443. A comparison of text prefixes or of the host alone would let
  // some of them through.
  for (const char* elsewhere :
       {"https://evil.example/start", "http://pay.example.com/start",
        "https://evil.example\\@pay.example.com/start", "https://ada@pay.example.com/start",
        "https://pay.example.com.evil.example/start", "https://pay.example.com:8443/start"}) {
    SCOPED_TRACE(elsewhere);
    // The view's address at the moment of the message decides, not the one the page was opened
    // with. An ignored message leaves the purchase waiting, so one task serves all the addresses.
    View()->Navigate(elsewhere);
    View()->FireJSCall("success");
    Settle(3);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_NE(Page(), nullptr);
  }
  EXPECT_TRUE(script_->CallsOf("PayPalPurchase").empty());
  // Back on the payment page, its answer counts.
  View()->Navigate("https://PAY.example.com/done?x=1");
  // This address differs from the configured one in the host's letter case, the path and the
  // query. None of these belongs to the origin's identity, so the message is accepted.
  View()->FireJSCall("success");
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(script_->CallsOf("PayPalPurchase"), std::vector<std::string>{"3,77"});
  EXPECT_EQ(answers_, std::vector<int>{0});
}

TEST_F(WebViewPurchaseTest, APageClosedBeforeItAnswersEndsLikeACancelWithoutItsBox) {
  // A plain-http payment page is never loaded, so it can never answer; the player closes it.
  Corvel::Shop::Setting_Payments::SetUrl("http://pay.example.com/start");
  script_->Answer(kPrepare, Prepared("77"));
  auto task = Outgame().WebViewPurchase(42, 3, true, Record());
  // Waits for the popup only: no address is ever loaded here, so PageLoaded would run into its
  // timeout.
  ASSERT_TRUE(RunUntil([] { return Page() != nullptr; }));
  Settle(3);
  EXPECT_FALSE(task.IsCompleted());
  // Closing the popup is what wakes the waiting purchase. The caller gets -1 as with "cancel", but
  // no box appears, and the indicator that was never lifted by a load must be gone too.
  Page()->Remove();
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(script_->CallsOf("PayPalPurchase").empty());
  EXPECT_EQ(answers_, std::vector<int>{-1});
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

TEST_F(WebViewPurchaseTest, AFailedPreparationOrABadPurchaseIdNeverShowsThePage) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    std::size_t boxes;
    std::string message;
  };
  // The id must be a number from its first character to its last, so "12ab" fails despite its
  // leading digits. 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit value can
  // hold. An empty message means that the row checks only the number of boxes.
  const std::vector<Case> cases = {
      {"refused", [&] { script_->Code<S::Ready_Paypal>(kPrepare, S::ErrorCode::INVALID_PARAM); }, 1,
       ""},
      {"no answer", [&] { script_->None(kPrepare); }, 0, ""},
      {"purchase id no number", [&] { script_->Answer(kPrepare, Prepared("12ab")); }, 1,
       "<Unknown_Error>"},
      {"purchase id too large", [&] { script_->Answer(kPrepare, Prepared("4294967296")); }, 1,
       "<Unknown_Error>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    answers_.clear();
    c.answer();
    auto task = Outgame().WebViewPurchase(42, 3, true, Record());
    ASSERT_TRUE(Run(task));
    // Page() would also be null after a page that opened and closed again, so the list of opened
    // popups is checked as well.
    EXPECT_EQ(popups_.Opened().size(), 0u);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(answers_, std::vector<int>{-1}) << "the opener hears the failure";
    // Asserted, not just expected, because the next check reads boxes_[0].
    ASSERT_EQ(boxes_.size(), c.boxes);
    if (!c.message.empty()) {
      EXPECT_EQ(boxes_[0].message, c.message);
    }
    EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  }
}

TEST_F(WebViewPurchaseTest, ARefusedOrLostCompletionAppliesNothing) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    std::size_t reloads;
    std::vector<int> answers;
    std::size_t boxes;
  };
  // A refusal by the server passes its own code to the caller, while a lost answer becomes -1 and
  // shows no box. Only the used-up limit reloads the offers.
  const std::vector<Case> cases = {
      {"limit used up",
       [&] { script_->Answer(kComplete, Bought(S::ErrorCode::EXCEEDED_PURCHASE_LIMIT)); },
       1,
       {static_cast<int>(S::ErrorCode::EXCEEDED_PURCHASE_LIMIT)},
       1},
      {"other refusal",
       [&] { script_->Answer(kComplete, Bought(S::ErrorCode::INVALID_PARAM)); },
       0,
       {static_cast<int>(S::ErrorCode::INVALID_PARAM)},
       1},
      {"no answer", [&] { script_->None(kComplete); }, 0, {-1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    boxes_.clear();
    answers_.clear();
    script_->Answer(kPrepare, Prepared("77"));
    c.answer();
    auto task = Outgame().WebViewPurchase(42, 3, true, Record());
    ASSERT_TRUE(PageLoaded());
    View()->FireJSCall("success");
    ASSERT_TRUE(Run(task));
    // The extra settling gives a repeated completion request time to show up in the count below.
    Settle(3);
    EXPECT_EQ(script_->CallsOf("PayPalPurchase").size(), 1u) << "never sent again";
    EXPECT_EQ(script_->CallsOf("GetSpecialProductList").size(), c.reloads);
    EXPECT_EQ(answers_, c.answers);
    EXPECT_EQ(boxes_.size(), c.boxes);
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 0);
    // The purchase was started with reserve set, which queues Reward_Collect on success, so an
    // empty queue shows that the failure stopped before that step.
    EXPECT_TRUE(Queued().empty());
  }
}

// The payment page fetched for real: a page asked for at the payment address that redirects
// to another origin speaks with that origin's voice, and its success is ignored; a redirect
// within the payment origin still counts.
TEST_F(WebViewPurchaseTest, APaymentPageThatRedirectsElsewhereIsJudgedWhereItEnded) {
  // Two servers running side by side have different base addresses, which makes them two origins
  // for the check.
  testing_support::LoopbackHttpServer payment;
  testing_support::LoopbackHttpServer elsewhere;
  auto page = [](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.content_type = "text/html";
    reply.body = "<html></html>";
    return reply;
  };
  elsewhere.Handle("GET", "/pay", page);
  payment.Handle("GET", "/done", page);
  // Returns a handler that owns a copy of the target, since the server calls it long after this
  // lambda has returned.
  auto redirect = [](std::string to) {
    return [to](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.status = 302;
      reply.headers = {{"Location", to}};
      return reply;
    };
  };
  payment.Handle("GET", "/away", redirect(elsewhere.BaseUrl() + "/pay"));
  payment.Handle("GET", "/stay", redirect(payment.BaseUrl() + "/done"));
  // The pages' own client, closed before the servers (no kept-alive connection holds them).
  auto client = std::make_shared<eng::CurlHttpClient>();
  client->AttachToFrameLoop();
  // The client and the loading switch are static on the web view object, so both are set back at
  // the end of the test.
  eng::sdk::WebViewObject::SetHttpClient(client);
  eng::sdk::WebViewObject::LoadPages(true);
  struct Case {
    const char* path;
    bool counts;
  };
  for (const Case& c : {Case{"/away", false}, Case{"/stay", true}}) {
    SCOPED_TRACE(c.path);
    script_->ClearCalls();
    answers_.clear();
    Corvel::Shop::Setting_Payments::SetUrl(payment.BaseUrl() + c.path);
    script_->Answer(kPrepare, Prepared("77"));
    script_->Answer(kComplete, Bought());
    // Scripted before the purchase starts, because here the view fetches the page itself and the
    // test makes no FireJSCall.
    eng::sdk::WebViewObject::ScriptPageMessage("success");
    auto task = Outgame().WebViewPurchase(42, 3, true, Record());
    if (c.counts) {
      ASSERT_TRUE(Run(task));
      EXPECT_EQ(script_->CallsOf("PayPalPurchase"), std::vector<std::string>{"3,77"});
      EXPECT_EQ(answers_, std::vector<int>{0});
      continue;
    }
    // An unfinished task alone proves little, as the message might not have come yet. Waiting for
    // the log line makes sure it was received and ignored before the checks below run.
    ASSERT_TRUE(RunUntil([this] { return Logged(kIgnored); }));
    // After the redirect the view reports the address it ended at, not the one it was asked for,
    // and the origin check works on that.
    EXPECT_EQ(View()->CurrentUrl(), elsewhere.BaseUrl() + "/pay");
    Settle(3);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(script_->CallsOf("PayPalPurchase").empty());
    // The player closes the page: the purchase ends as a failure.
    Page()->Remove();
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(answers_, std::vector<int>{-1});
    EXPECT_TRUE(script_->CallsOf("PayPalPurchase").empty());
  }
  eng::sdk::WebViewObject::LoadPages(false);
  eng::sdk::WebViewObject::SetHttpClient(nullptr);
}

// The payment page fetched for real from a server that cannot serve it (an answer of 500) or
// never answers: the purchase ends as a failure with the payment's failure box, the page and
// the touch blocker gone and nothing sent to complete it. (The load deadline is lowered so the
// silent server's case ends within a second or two rather than half a minute.)
TEST_F(WebViewPurchaseTest, APaymentPageThatCannotLoadEndsThePurchaseAsAFailureWithItsBox) {
  testing_support::LoopbackHttpServer payment;
  payment.Handle("GET", "/broken", [](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.status = 500;
    reply.content_type = "text/html";
    reply.body = "<html>down</html>";
    return reply;
  });
  payment.Handle("GET", "/silent", [](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.silent = true;
    return reply;
  });
  auto client = std::make_shared<eng::CurlHttpClient>();
  client->AttachToFrameLoop();
  eng::sdk::WebViewObject::SetHttpClient(client);
  eng::sdk::WebViewObject::LoadPages(true);
  // Pins the default before the loop changes it.
  EXPECT_EQ(Process_Outgame::PaymentPageLoadSeconds(), 30);
  for (const char* path : {"/broken", "/silent"}) {
    SCOPED_TRACE(path);
    script_->ClearCalls();
    boxes_.clear();
    answers_.clear();
    // Only the silent page gets the one-second deadline. The broken one keeps 30, so that its end
    // comes from the 500 answer and not from a deadline cut short.
    Process_Outgame::SetPaymentPageLoadSeconds(std::string(path) == "/silent" ? 1 : 30);
    Corvel::Shop::Setting_Payments::SetUrl(payment.BaseUrl() + path);
    script_->Answer(kPrepare, Prepared("77"));
    script_->Answer(kComplete, Bought());
    auto task = Outgame().WebViewPurchase(42, 3, true, Record());
    ASSERT_TRUE(Run(task, 10));
    EXPECT_EQ(answers_, std::vector<int>{-1}) << "the opener hears the failure";
    EXPECT_EQ(Page(), nullptr) << "the page is gone";
    EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
    // The box is looked for a frame after the task has ended, so that it has had time to open.
    Frame();
    ASSERT_EQ(boxes_.size(), 1u);
    // The same text as for the page's "cancel", without a word in brackets, since no page ever
    // spoke.
    EXPECT_EQ(boxes_[0].message, "<error_popup_paypal_false_text>");
    EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
    EXPECT_TRUE(script_->CallsOf("PayPalPurchase").empty());
    EXPECT_TRUE(Logged("Process_Outgame.WebViewPurchase: the payment page did not load"));
  }
  eng::sdk::WebViewObject::LoadPages(false);
  eng::sdk::WebViewObject::SetHttpClient(nullptr);
}

}  // namespace web_view_purchase_test
