// The wallet and its withdrawal popups opened through the window stack against a recording
// loopback game server: the amount's error boxes, the summary and transaction popups opened
// from it, the PayPal address tool tips, the apply and refusal boxes and what the wallet shows
// after them; the wallet's help tool tip and help link; the history list's rows and footer and
// its pull-to-load by drags; the attribution event of the refunds; and owners destroyed from
// inside their callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "cash/tests/cash_list_templates.h"
#include "cash/withdraw/account_withdrawal_popups.h"
#include "cash/withdraw/popup_ui_wallet.h"
#include "cash/withdraw/withdraw_templates.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/extension_format.h"
#include "services/manager_analytics.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace wallet_window_stack_test {

namespace S = Corvel::Shared;
using Corvel::UI::Cell_UI_Account_History;
using Corvel::UI::Controller_UI_Account_Transaction_Scroll_View;
using Corvel::UI::Popup_UI_Tool_Tip;
using Corvel::UI::Popup_UI_Wallet;
using Corvel::UI::LobbyTab::Account::Cell_UI_Account_Transaction;
using Corvel::UI::LobbyTab::Account::Controller_UI_Account_Card_Scroll_View;
using Corvel::UI::LobbyTab::Account::Popup_UI_Account_Transaction;
using Corvel::UI::LobbyTab::Account::Popup_UI_Account_Withdrawal;
using namespace cash_list_templates;

// Written without the leading slash, the form in which calls are recorded and looked up; History
// puts the slash in front when it registers its handler.
constexpr const char* kHistory = "ICashService/GetHistory_Transaction";
constexpr const char* kReady = "ICashService/Ready_Withdrawal";
constexpr const char* kProcess = "ICashService/WithdrawalProcess";

// Stands in for the help popup: it notes each opening as "help category/question", or plain "help"
// without parameters, and opens nothing.
struct Help final : Corvel::UIKit::IHelpPopupPort {
  std::vector<std::string> opened;
  std::function<void()> onOpen;
  Corvel::UIKit::UICorvelPopup* OpenHelpPopup(eUILayer, const UIParams* param) override {
    std::string entry = "help";
    if (param) {
      entry +=
          " " + param->Find(Corvel::UIKit::Manager_UI_Popup::HelpCategoryKey)->Get<std::string>() +
          "/" + param->Find(Corvel::UIKit::Manager_UI_Popup::HelpQuestionKey)->Get<std::string>();
    }
    opened.push_back(entry);
    // Runs after the entry is noted and while the caller is still inside the call, so a test can
    // destroy the caller at this very point.
    if (onOpen) onOpen();
    return nullptr;
  }
};

// Keeps the analytics events instead of sending them, so that a test can compare name, flag and
// parameters.
struct Sink final : Corvel::Plugins::IAnalyticsSink {
  void Send(const Corvel::Plugins::AnalyticsEvent& event) override { sent.push_back(event); }
  std::vector<Corvel::Plugins::AnalyticsEvent> sent;
};

S::Transaction Row(S::TRANSACTION_TYPE type, const char* value) {
  S::Transaction row;
  row.type = type;
  row.value = rt::Decimal::Parse(value);
  row.reg_date = std::string("01/01/2027");
  return row;
}

S::Info_Purchase Purchase(S::PURCHASE_TYPE type, const char* endNumber, const char* amount) {
  S::Info_Purchase purchase;
  purchase.payType = type;
  purchase.endNumber = std::string(endNumber);
  purchase.amount = rt::Decimal::Parse(amount);
  return purchase;
}

// A page of `count` equal rows, wins of 1.5; 0 gives a page without rows.
S::History_Transaction Page(int count) {
  S::History_Transaction page;
  page.transations = rt::NList<S::Transaction>(std::vector<S::Transaction>(
      static_cast<std::size_t>(count), Row(S::TRANSACTION_TYPE::WIN, "1.5")));
  return page;
}

// Registers the wallet, its two withdrawal popups and the tool tip as templates, then lets the
// window stack open them by key. A test sets its server answers first, opens the wallet with
// OpenWallet, and follows the popups through Shown.
class WalletWindowStackTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    historyRow_ = CellTemplate("WalletHistoryRow", 100, [](eng::SceneObject* cell) {
      auto* row = cell->AddComponent<Cell_UI_Account_History>();
      row->textTitle = AddText(cell, "Title");
      row->textCash = AddText(cell, "Cash");
    });
    footer_ = CellTemplate("WalletHistoryFooter", 40, nullptr);
    // The builder reads historyRow_ and footer_ through `this` when the wallet is built, so both
    // have to be created before that.
    Template("g-wallet", "Popup_UI_Wallet", [this] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Wallet");
      root->AddComponent<eng::LayoutRect>();
      auto* wallet = root->AddComponent<Popup_UI_Wallet>();
      wallet->textCash = AddText(root, "Cash");
      wallet->textWithdrawable = AddText(root, "Withdrawable");
      wallet->amountToWithdraw =
          eng::SceneObject::Create("Amount", root)->AddComponent<eng::InputField>();
      wallet->buttonSubmit = eng::SceneObject::Create("Submit", root);
      wallet->buttonProgress = eng::SceneObject::Create("Progress", root);
      wallet->buttonWithdrawalHelp = eng::SceneObject::Create("WithdrawalHelp", root);
      wallet->walletHelpTooltipRoot =
          eng::SceneObject::Create("HelpAnchor", root)->AddComponent<eng::LayoutRect>();
      wallet->_EmptyListContentRoot = eng::SceneObject::Create("Empty", root);
      wallet->helpCategoryKey = "wallet";
      wallet->helpQuestionKey = "withdraw";
      // The order of the templates matters: the row is the first and the footer the second, which
      // the list puts after its last row.
      auto* list =
          List<Controller_UI_Account_Transaction_Scroll_View>(root, 800, {historyRow_, footer_});
      list->_refreshIndicator = eng::SceneObject::Create("Indicator", list->GetSceneObject());
      wallet->_HistoryScrollView = list;
      AddText(root, "Guide")
          ->GetSceneObject()
          ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
      return root;
    });
    // The summary and the transaction as the client ships them.
    namespace Shipped = ::UI::Popup::Withdraw::Templates;
    Template("g-withdrawal", Shipped::AccountWithdrawalName, &Shipped::AccountWithdrawal);
    Shipped::RegisterAccountTransactionRow();
    Template("g-transaction", Shipped::AccountTransactionName, &Shipped::AccountTransaction);
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Popup_UI_Tool_Tip>();
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    // Ties the popup names the code asks for to the template keys registered above; the two sets
    // of keys have to match.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Popup_UI_Wallet": "g-wallet", "Popup_UI_Account_Withdrawal": "g-withdrawal",)"
        R"( "Popup_UI_Account_Transaction": "g-transaction"})");
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Settings<Corvel::App::Object_Setting_Scriptable>(R"({"currencyCody": "USD"})");
    // Comes after the templates and settings, so that they are there when the windows start.
    Start();
    // Steps of a tenth of a second, coarse enough for the waits of whole seconds in these tests.
    driver_.SetStep(0.1);
    Corvel::UIKit::Manager_Sound::Instance().AddSound("UI_BUTTON_POSITIVE");
    Corvel::UIKit::Manager_UI_Popup::SetHelpPopupPort(help_);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Connect();
  }
  void TearDown() override {
    // The help port and the analytics sink are set through static methods and would outlast the
    // fixture, so they are taken out again.
    Corvel::UIKit::Manager_UI_Popup::SetHelpPopupPort(nullptr);
    Corvel::Plugins::Manager_Analytics::SetSink(nullptr);
  }

  // `real` is the part of `cash` that can be withdrawn; what is left over is the bonus.
  static void Balance(const char* cash, const char* real) {
    auto currency = rt::New<S::Currency_Info>();
    currency->cash = rt::Decimal::Parse(cash);
    currency->cash_real = rt::Decimal::Parse(real);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
  }
  // The history answers pages of the given sizes in order, later pages nothing.
  void History(std::vector<int> sizes) {
    // The answer depends on the page asked for, so this uses a handler of its own instead of
    // Answer. It therefore has to record the call itself, or Requests(kHistory) would not see it.
    server_.Handle(
        std::string("/") + kHistory, [this, sizes](const testing_support::RpcRequest& request) {
          Record(kHistory, request);
          const int page = eng::MessagePackSerializer::Deserialize<int32_t>(request.body);
          testing_support::RpcReply reply{
              0, "",
              eng::MessagePackSerializer::Serialize(
                  Page(page <= static_cast<int>(sizes.size()) ? sizes[page - 1] : 0))};
          if (page > 1) reply.delay_ms = 600;  // further pages are still out while the test looks
          return reply;
        });
  }
  // Sets what the ready call answers; a later call replaces it. `remain` decides the form the
  // transaction opens in: "0" gives the card summary and "4" the PayPal form. A fee of "0" counts
  // as none answered.
  void Ready(const char* remain, std::vector<S::Info_Purchase> purchases = {},
             const char* fee = "0") {
    S::Ready_Withdrawal ready;
    // The reference that the transaction popup prints as "#4242" and that its event carries as the
    // id.
    ready.withdrawalReferenceID = 4242;
    ready.remainAmount = rt::Decimal::Parse(remain);
    ready.purchaseInfos = rt::NList<S::Info_Purchase>(std::move(purchases));
    ready.fee = rt::Decimal::Parse(fee);
    Answer(kReady, ready);
  }
  // The withdrawal information the amount step's fee is worked out from.
  static void HeldWithdrawalInfo(const char* remain, const char* denominator) {
    auto info = rt::New<S::Info_Withdrawal>();
    info->payed_remain = rt::Decimal::Parse(remain);
    info->payed_denominator = rt::Decimal::Parse(denominator);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Withdrawal().Set(info);
  }
  // The wallet's withdraw of the typed amount, and the summary's Next.
  void WithdrawFromTheSummary(Popup_UI_Wallet* wallet, const std::string& typed) {
    Type(wallet, typed);
    wallet->OnClickWithdrawal();
    driver_.Tick();
    auto* summary = Shown<Popup_UI_Account_Withdrawal>();
    // A failed assertion leaves just this helper, not the test that called it, so the caller still
    // waits for the transaction popup by itself.
    ASSERT_NE(summary, nullptr);
    summary->OnClickNext();
  }
  void Process(S::ErrorCode code) {
    S::Result_Withdrawal result;
    result.errorCode = code;
    Answer(kProcess, result);
  }
  // Returns once the first history page is in, so the history's answer has to be set before. After
  // that the count of history requests starts at 1.
  Popup_UI_Wallet* OpenWallet() {
    auto* wallet = UIManager::Instance()->Add<Popup_UI_Wallet>("g-wallet", eUILayer::BASE);
    EXPECT_NE(wallet, nullptr);
    EXPECT_TRUE(TickUntil([wallet] { return !wallet->IsHistoryLoading(); }));
    return wallet;
  }
  static void Type(Popup_UI_Wallet* wallet, const std::string& text) {
    // Puts the whole text in at once, so it can hold a dollar sign, a minus or nothing, as the
    // case needs.
    wallet->amountToWithdraw->SetText(text);
  }
  // The popup of this type on the layer, or null when there is none; tests use the null to show
  // that a popup has closed or was never opened.
  template <class T>
  static T* Shown(eUILayer layer = eUILayer::BASE) {
    return UIManager::Instance()->GetUIBase<T>(layer);
  }
  // The tool tip opens on the SYSTEM layer and not on BASE with the popups.
  static Popup_UI_Tool_Tip* ToolTip() { return Shown<Popup_UI_Tool_Tip>(eUILayer::SYSTEM); }
  // Sends a whole drag through the event handlers, with the content moved to `contentY` between
  // begin and end. The list has to survive the begin handler, because its view is used right after
  // it.
  static void Drag(eng::SceneObject* list, float contentY) {
    eng::PointerEventData data;
    eng::ExecuteEvents::Execute<eng::IBeginDragHandler>(
        list, [&](eng::IBeginDragHandler& h) { h.OnBeginDrag(data); });
    InfinityScrollView* view = list->GetComponent<InfinityScrollView>();
    view->ContentsRectTransform()->SetAnchoredPosition({0, contentY});
    // The position is set directly, so the view is told of the scroll by hand before the drag
    // ends.
    view->OnValueChanged({0, contentY});
    eng::ExecuteEvents::Execute<eng::IEndDragHandler>(
        list, [&](eng::IEndDragHandler& h) { h.OnEndDrag(data); });
  }

  // For the cases' functions, which get the fixture as a reference.
  void Tick() { driver_.Tick(); }

  std::shared_ptr<eng::ObjectTemplate> historyRow_, footer_;
  std::shared_ptr<Help> help_ = std::make_shared<Help>();
};

TEST_F(WalletWindowStackTest, AnAmountItCannotTakeShowsItsBoxAndOpensNothing) {
  History({0});
  Balance("10", "4.50");
  Popup_UI_Wallet* wallet = OpenWallet();
  struct Case {
    const char* typed;
    const char* box;
  };
  for (const Case& c : {Case{"0", "<error_withdrawal_zero_popup_text>"},
                        Case{"-5", "<error_withdrawal_zero_popup_text>"},
                        Case{"3", "<error_withdrawal_min_popup_text>"},
                        Case{"5", "<error_withdrawal_over_popup_text>"}}) {
    SCOPED_TRACE(c.typed);
    // Emptied for each case, so that the comparison below sees this case's box alone and also
    // catches a second one.
    boxes_.clear();
    Type(wallet, c.typed);
    wallet->OnClickWithdrawal();
    ASSERT_TRUE(TickUntil([this] { return !boxes_.empty(); }));
    // Texts appear here as their key in angle brackets, so the box can be told by its key.
    EXPECT_EQ(boxes_, (std::vector<std::string>{c.box}));
    EXPECT_EQ(Shown<Popup_UI_Account_Withdrawal>(), nullptr);
  }
  // All four amounts are turned down by the wallet itself, so the server was not asked at all.
  EXPECT_TRUE(Requests(kReady).empty());
}

TEST_F(WalletWindowStackTest, AWithdrawalPaidToPayPalGoesFromTheWalletToTheApplyBox) {
  History({0});
  Ready("4", {});
  Process(S::ErrorCode::SUCCESS);
  Balance("12", "10");
  Popup_UI_Wallet* wallet = OpenWallet();
  // Takes the place of the answer set above, so the transaction shows a fee of 1.25.
  Ready("4", {}, "1.25");
  Type(wallet, "$5");
  wallet->OnClickWithdrawal();
  driver_.Tick();
  auto* summary = Shown<Popup_UI_Account_Withdrawal>();
  ASSERT_NE(summary, nullptr);
  // The bonus is 12 - 10 = 2 and is shown as taken away. The balance is what remains after it and
  // the requested 5: 12 - 2 - 5 = 5.
  EXPECT_EQ(summary->textBonusCash->Text(),
            "-" + Corvel::Util::Extension::ToCashText(rt::Decimal(2), true));
  EXPECT_EQ(summary->textBalance->Text(),
            Corvel::Util::Extension::ToCashText(rt::Decimal(5), true));

  summary->OnClickNext();
  // The transaction opens when the ready call has been answered, not on the click, so this waits
  // for it.
  ASSERT_TRUE(TickUntil([] { return Shown<Popup_UI_Account_Transaction>() != nullptr; }));
  auto* transaction = Shown<Popup_UI_Account_Transaction>();
  EXPECT_TRUE(transaction->goPaypal->ActiveSelf());
  EXPECT_EQ(transaction->textPaypalNumbers->Text(),
            Corvel::Util::Extension::ToCashText(rt::Decimal::Parse("1.25"), true) + "\n#4242\n");

  struct Case {
    const char* typed;
    const char* tip;
  };
  // Each kind of mistake has its own tip: no address at all, and an address wrapped in a display
  // name, which is refused although it contains a proper one.
  for (const Case& c : {Case{"", "<account_withdraw_method_popup_paypal_01_error>"},
                        Case{"Name <a@b.co>", "<account_withdraw_method_popup_paypal_02_error>"}}) {
    SCOPED_TRACE(c.typed);
    // The address reaches the popup through its change handler; Confirm then works with what was
    // last given there.
    transaction->OnValueChangedEmail(c.typed);
    transaction->OnClickConfirm();
    driver_.Tick();
    ASSERT_NE(ToolTip(), nullptr);
    EXPECT_EQ(ToolTip()->Desc->Text(), c.tip);
  }
  transaction->OnValueChangedEmail("a@b.co");
  transaction->OnClickConfirm();
  ASSERT_TRUE(TickUntil([this] { return !boxes_.empty(); }));
  // Runs on for a second so that a second request or box would have time to show up in the counts
  // below.
  driver_.TickFor(1.0);
  // The two confirms with a wrong address sent nothing; just the last one did.
  EXPECT_EQ(Requests(kProcess).size(), 1u);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"<account_withdraw_apply_popup_text>"}));
  EXPECT_EQ(ToolTip(), nullptr);
  EXPECT_EQ(Shown<Popup_UI_Account_Transaction>(), nullptr);
  EXPECT_EQ(Shown<Popup_UI_Account_Withdrawal>(), nullptr);
  // After the request went through, the wallet shows the progress and its help in place of the
  // withdraw button.
  EXPECT_TRUE(wallet->buttonProgress->ActiveSelf());
  EXPECT_TRUE(wallet->buttonWithdrawalHelp->ActiveSelf());
  EXPECT_FALSE(wallet->buttonSubmit->ActiveSelf());
}

TEST_F(WalletWindowStackTest, ARefusedRequestShowsItsBoxAndTheWalletKeepsItsWithdrawButton) {
  History({0});
  Ready("0", {});
  // The ready call succeeds and the last step is the one refused, so both popups open before the
  // error box.
  Process(S::ErrorCode::UNKNOWN);
  Balance("10", "10");
  Popup_UI_Wallet* wallet = OpenWallet();
  Type(wallet, "5");
  wallet->OnClickWithdrawal();
  driver_.Tick();
  Shown<Popup_UI_Account_Withdrawal>()->OnClickNext();
  ASSERT_TRUE(TickUntil([] { return Shown<Popup_UI_Account_Transaction>() != nullptr; }));
  auto* transaction = Shown<Popup_UI_Account_Transaction>();
  // With "0" as the remaining amount the card summary is shown, and it can be confirmed without an
  // address.
  EXPECT_TRUE(transaction->goSummary->ActiveSelf());
  transaction->OnClickConfirm();
  ASSERT_TRUE(TickUntil([this] { return !boxes_.empty(); }));
  EXPECT_EQ(boxes_, (std::vector<std::string>{"<error_popup_invalid_paypal_text>"}));
  // The transaction stays open after a refusal, and the wallet still offers the withdraw button
  // because no withdrawal is under way.
  EXPECT_NE(Shown<Popup_UI_Account_Transaction>(), nullptr);
  EXPECT_TRUE(wallet->buttonSubmit->ActiveSelf());
  EXPECT_FALSE(wallet->buttonProgress->ActiveSelf());
  EXPECT_FALSE(wallet->buttonWithdrawalHelp->ActiveSelf());
}

TEST_F(WalletWindowStackTest, TheGuideToolTipAndTheHelpLinkWhileTheWalletIsOpen) {
  History({0});
  Popup_UI_Wallet* wallet = OpenWallet();
  wallet->OnClickWalletHelp();
  driver_.Tick();
  ASSERT_NE(ToolTip(), nullptr);
  EXPECT_EQ(ToolTip()->Desc->Text(), "<account_main_withdraw_guide_text>");
  auto* link = wallet->GetSceneObject()
                   ->GetComponentInChildren<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>(true);
  ASSERT_NE(link, nullptr);
  // The support link opens no help but still closes the tool tip, which is checked half a second
  // later.
  link->OnClickLink().Invoke(Corvel::UI::Component::eTextLinkType::OpenSupport);
  driver_.TickFor(0.5);
  EXPECT_EQ(ToolTip(), nullptr);  // any link closes the tool tip
  EXPECT_TRUE(help_->opened.empty());
  link->OnClickLink().Invoke(Corvel::UI::Component::eTextLinkType::OpenHelp);
  // The category and the question are the two keys set on the wallet in its template.
  EXPECT_EQ(help_->opened, (std::vector<std::string>{"help wallet/withdraw"}));
  std::size_t sounds = 0;
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
    sounds += request == "play UI_BUTTON_POSITIVE";
  EXPECT_EQ(sounds, 2u);
  // Closes the wallet and gives it a second to go; the link's next click must leave the number of
  // openings at 1.
  wallet->Remove();
  driver_.TickFor(1.0);
  link->OnClickLink().Invoke(Corvel::UI::Component::eTextLinkType::OpenHelp);
  EXPECT_EQ(help_->opened.size(), 1u);  // closed: the link is no longer the wallet's
}

TEST_F(WalletWindowStackTest, TheHistoryListsItsRowsThenAFooterAndLoadsMoreWhenPulledPastTheEnd) {
  // A full first page allows a further load, and the empty second one ends the paging.
  History({200, 0});
  Popup_UI_Wallet* wallet = OpenWallet();
  auto* list = wallet->_HistoryScrollView.Get();
  InfinityScrollView* view = list->ScrollView();
  // 200 rows and one footer.
  ASSERT_EQ(view->CellArray().size(), 201u);
  EXPECT_EQ(view->CellArray().back().prefab, footer_);
  EXPECT_EQ(view->CellArray().back().rect.height, 100);  // the row template's rectangle
  EXPECT_FALSE(list->_refreshIndicator->ActiveSelf());
  const auto rows = LiveCells<Cell_UI_Account_History>(*list);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front()->textTitle->Text(), "<account_main_history_win>");

  // The largest proper offset: the content height less the view's height of 800. The drags below
  // are measured from it.
  const float end = view->ContentsRectTransform()->SizeDelta().y - 800;
  // 9 past the end does not reach the refresh offset and 25 does, so the offset lies between the
  // two.
  Drag(list->GetSceneObject(), end + 9);  // short of the refresh offset
  driver_.Tick(3);
  EXPECT_FALSE(list->IsRefreshing());
  EXPECT_EQ(Requests(kHistory).size(), 1u);

  Drag(list->GetSceneObject(), end + 25);
  EXPECT_TRUE(list->IsRefreshing());
  EXPECT_TRUE(list->_refreshIndicator->ActiveSelf());
  // Scrolling is switched off while the indicator shows, and is on again once the load is over.
  EXPECT_FALSE(view->Scroll()->Enabled());
  driver_.Tick(2);
  // The content is held 130 past its end instead of springing back, which leaves room for the
  // indicator below the last row.
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, end + 130));
  Drag(list->GetSceneObject(), end + 40);  // a pull while the page loads only stops the indicator
  EXPECT_FALSE(list->IsRefreshing());
  ASSERT_TRUE(TickUntil([wallet] { return !wallet->IsTransactionLoading(); }));
  // The first page and one further page: the pull during the load sent nothing.
  EXPECT_EQ(Requests(kHistory).size(), 2u);
  EXPECT_FALSE(wallet->IsTransactionNext());
  EXPECT_FALSE(list->_refreshIndicator->ActiveSelf());
  EXPECT_TRUE(view->Scroll()->Enabled());
  // The empty page changes nothing in the list; in particular there is still one footer.
  EXPECT_EQ(view->CellArray().size(), 201u);
}

TEST_F(WalletWindowStackTest, AFurtherPageIsAddedAfterItsWaitKeepingThePlace) {
  History({200, 3});
  // Page 1 is full, so the pull may ask for page 2, which brings 3 rows.
  Popup_UI_Wallet* wallet = OpenWallet();
  auto* list = wallet->_HistoryScrollView.Get();
  InfinityScrollView* view = list->ScrollView();
  const float end = view->ContentsRectTransform()->SizeDelta().y - 800;
  Drag(list->GetSceneObject(), end + 25);
  ASSERT_TRUE(TickUntil([wallet] { return wallet->TransactionPage() == 2; }));
  // Counted from the moment the page number reads 2, the rows are still held back after 1.5
  // seconds.
  driver_.TickFor(1.5);
  EXPECT_EQ(view->CellArray().size(), 201u);  // two seconds pass first
  ASSERT_TRUE(TickUntil([wallet] { return !wallet->IsTransactionLoading(); }));
  // 200 + 3 rows and the footer, which moves behind the new rows instead of staying between the
  // pages.
  EXPECT_EQ(view->CellArray().size(), 204u);
  EXPECT_FALSE(list->IsRefreshing());
  // The view stays beyond the old end, by the new rows, and does not jump back to the top.
  EXPECT_GT(view->ContentsRectTransform()->AnchoredPosition().y, end);
}

TEST_F(WalletWindowStackTest, TheTransactionEventCarriesTheRefundsAsNegativeRevenueUnderTheId) {
  auto sink = std::make_shared<Sink>();
  Corvel::Plugins::Manager_Analytics::SetSink(sink);
  S::Info_Purchase card;
  card.endNumber = std::string("1111");
  card.amount = rt::Decimal(5);
  // The same card a second time, to see both refunds added up in one row.
  S::Info_Purchase again = card;
  again.amount = rt::Decimal(3);
  S::Info_Purchase paypal;
  paypal.payType = S::PURCHASE_TYPE::PAYPAL;
  paypal.email = std::string("p@x.co");
  paypal.amount = rt::Decimal::Parse("2.25");
  UIParams params;
  params[Popup_UI_Account_Transaction::PARAM_WITHDRAWAL_ID] = rt::Box(int64_t{4242});
  params[Popup_UI_Account_Transaction::PARAM_REQ_WITHDRAWAL] = rt::Box(rt::Decimal(20));
  // The PayPal refund stands between the two card refunds, so equal cards have to be joined even
  // when they are not neighbours.
  params[Popup_UI_Account_Transaction::PARAM_PURCHASE_INFOS] =
      rt::Box(std::make_shared<rt::NList<S::Info_Purchase>>(
          std::vector<S::Info_Purchase>{card, paypal, again}));
  auto* popup = UIManager::Instance()->Add<Popup_UI_Account_Transaction>("g-transaction",
                                                                         eUILayer::BASE, &params);
  ASSERT_NE(popup, nullptr);
  const auto rows = LiveCells<Cell_UI_Account_Transaction>(*popup->_Info_PurchaseScrollView);
  // Three refunds make two rows in the order of their first appearance: the card with 5 + 3 = 8,
  // then PayPal under its email address.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->textAmount->Text(), "$8");
  EXPECT_EQ(rows[1]->textCardInfo->Text(), "p@x.co");
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  // The revenue is the sum of the refunds with a minus: 5 + 3 + 2.25 gives -10.25. The requested
  // 20 does not enter into it. The withdrawal's id fills the content, order and receipt fields
  // alike.
  EXPECT_EQ(popup->TransactionEventParameters(), (Parameters{{"af_revenue", "-10.25"},
                                                             {"af_currency", "USD"},
                                                             {"af_content_id", "4242"},
                                                             {"af_order_id", "4242"},
                                                             {"af_receipt_id", "4242"}}));
  popup->SendTransactionEvent();
  ASSERT_EQ(sink->sent.size(), 1u);
  EXPECT_EQ(sink->sent[0].name, "af_purchase");
  // The event has to be marked for attribution and carry exactly the parameters the popup reports.
  EXPECT_TRUE(sink->sent[0].attribution);
  EXPECT_EQ(sink->sent[0].parameters, popup->TransactionEventParameters());
}

TEST_F(WalletWindowStackTest, OwnersDestroyedFromInsideTheirCallbacksAreNotTouchedAgain) {
  // `arm` puts the destruction into a callback and `fire` makes that callback run. Each case gets
  // a new wallet.
  struct Case {
    const char* name;
    std::function<void(WalletWindowStackTest&, Popup_UI_Wallet*, std::function<void()> kill)> arm;
    std::function<void(WalletWindowStackTest&, Popup_UI_Wallet*)> fire;
  };
  const Case cases[] = {
      {"the list's refresh callback destroys the wallet",
       [](WalletWindowStackTest&, Popup_UI_Wallet* wallet, std::function<void()> kill) {
         // Takes the place of the wallet's own refresh callback, so this pull loads nothing and
         // just destroys the wallet while the list is still handling the drag.
         wallet->_HistoryScrollView->RefreshScrollCallback(kill);
       },
       [](WalletWindowStackTest&, Popup_UI_Wallet* wallet) {
         auto* view = wallet->_HistoryScrollView->ScrollView();
         Drag(wallet->_HistoryScrollView->GetSceneObject(),
              view->ContentsRectTransform()->SizeDelta().y);
       }},
      {"the list's end-drag callback destroys the wallet",
       [](WalletWindowStackTest&, Popup_UI_Wallet* wallet, std::function<void()> kill) {
         wallet->_HistoryScrollView->EndDragScrollCallback(kill);
       },
       [](WalletWindowStackTest&, Popup_UI_Wallet* wallet) {
         // An offset of 0 is the top of the list, so no refresh starts and the end-drag callback
         // is the one that destroys the wallet.
         Drag(wallet->_HistoryScrollView->GetSceneObject(), 0);
       }},
      {"the list's begin-drag callback destroys the wallet",
       [](WalletWindowStackTest&, Popup_UI_Wallet* wallet, std::function<void()> kill) {
         wallet->_HistoryScrollView->BeginDragScrollCallback(kill);
       },
       [](WalletWindowStackTest&, Popup_UI_Wallet* wallet) {
         eng::PointerEventData data;
         // Sends the begin alone. Drag would go on to use the list's view after this event, and by
         // then the view is destroyed.
         eng::ExecuteEvents::Execute<eng::IBeginDragHandler>(
             wallet->_HistoryScrollView->GetSceneObject(),
             [&](eng::IBeginDragHandler& h) { h.OnBeginDrag(data); });
       }},
      {"the help link's popup destroys the wallet",
       [](WalletWindowStackTest& t, Popup_UI_Wallet*, std::function<void()> kill) {
         t.help_->onOpen = kill;
       },
       [](WalletWindowStackTest&, Popup_UI_Wallet* wallet) {
         wallet->OnClicked_TextLink(Corvel::UI::Component::eTextLinkType::OpenHelp);
       }},
      {"the withdrawal's answer destroys the wallet and its popups",
       [](WalletWindowStackTest& t, Popup_UI_Wallet* wallet, std::function<void()> kill) {
         t.Process(S::ErrorCode::SUCCESS);
         t.Ready("0");
         // The wallet is already open, so it has to take over the new balance before 5 can pass
         // the amount check.
         Balance("10", "10");
         wallet->SetWithdrawView();
         Type(wallet, "5");
         wallet->OnClickWithdrawal();
         t.Tick();
         Shown<Popup_UI_Account_Withdrawal>()->OnClickNext();
         ASSERT_TRUE(t.TickUntil([] { return Shown<Popup_UI_Account_Transaction>() != nullptr; }));
         auto* transaction = Shown<Popup_UI_Account_Transaction>();
         // Takes the wallet's place as the listener of the transaction. When the result arrives it
         // destroys the popup that is calling it, then the wallet.
         struct Killer final : Corvel::UI::IWithdrawal {
           std::function<void()> kill;
           eng::ObjPtr<Popup_UI_Account_Transaction> popup;
           void WithdrawalRequest(bool) override {
             // Held by a handle and looked up at the time of the call, so a popup that is already
             // gone is skipped.
             if (Popup_UI_Account_Transaction* live = popup.Get())
               eng::DestroyImmediate(live->GetSceneObject());
             kill();
           }
         };
         auto killer = std::make_shared<Killer>();
         killer->kill = kill;
         killer->popup = transaction;
         transaction->SetListner(killer);
       },
       [](WalletWindowStackTest& t, Popup_UI_Wallet*) {
         Shown<Popup_UI_Account_Transaction>()->OnClickConfirm();
         // Waits until the request has arrived at the server; its answer then comes in during the
         // ticks after `fire`.
         t.TickUntil([&t] { return !t.Requests(kProcess).empty(); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the previous case's calls, so that waiting for a request cannot be satisfied by an
    // old one.
    ClearRequests();
    History({200, 200});
    Popup_UI_Wallet* wallet = OpenWallet();
    eng::ObjPtr<Popup_UI_Wallet> alive(wallet);
    // Looks the wallet up each time it runs, so a callback that fires twice destroys it once.
    c.arm(*this, wallet, [alive] {
      if (Popup_UI_Wallet* live = alive.Get()) eng::DestroyImmediate(live->GetSceneObject());
    });
    c.fire(*this, wallet);
    // Longer than the two seconds a further page is held back, so work left waiting by a destroyed
    // owner would run within this time.
    driver_.TickFor(3.0);
    EXPECT_TRUE(Settle()) << "the screen settles";
    EXPECT_FALSE(alive.IsAlive());
  }
}

}  // namespace wallet_window_stack_test

namespace wallet_window_stack_test {

// The transaction shows and takes off the fee of the ready call's answer; an answer carrying none
// shows the amount step's fee for the amount (none without the withdrawal information).
TEST_F(WalletWindowStackTest, TheTransactionShowsAndTakesOffTheFeeTheServerAnswered) {
  using Corvel::Util::Extension::ToCashText;
  struct Case {
    const char* name;
    const char* answeredFee;
    bool heldInfo;  // 10 of 100 bought and not paid out
    const char* shownFee;
  };
  History({0});
  // 25 can be withdrawn, enough for the 20 asked for in both forms of each case.
  Balance("30", "25");
  // An answered fee wins over the held information; an answer of 0 falls back to the amount step's
  // fee; without the information there is no fee.
  for (const Case& c : {Case{"the server's fee", "2.5", true, "2.5"},
                        Case{"none answered, the amount step's fee", "0", true, "0.5"},
                        Case{"none answered and no information", "0", false, "0"}}) {
    SCOPED_TRACE(c.name);
    // Clears what the case before has stored, as the last case depends on having no information.
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Withdrawal().Set(nullptr);
    if (c.heldInfo) HeldWithdrawalInfo("10", "100");
    const rt::Decimal fee = rt::Decimal::Parse(c.shownFee);
    // The card form: requested, fee, what is paid out, the reference.
    Ready("0", {}, c.answeredFee);
    Popup_UI_Wallet* wallet = OpenWallet();
    WithdrawFromTheSummary(wallet, "20");
    ASSERT_TRUE(TickUntil([] { return Shown<Popup_UI_Account_Transaction>() != nullptr; }));
    auto* card = Shown<Popup_UI_Account_Transaction>();
    // With a fee of 2.5 the lines read 20, 2.5, 17.5 and the reference; with 0.5 the payout is
    // 19.5.
    EXPECT_EQ(card->textSummaryNumbers->Text(),
              ToCashText(rt::Decimal(20), true) + "\n" + ToCashText(fee, true) + "\n" +
                  ToCashText(rt::Decimal(20) - fee, true) + "\n #4242\n");
    // Both popups have to go before the second round, or Shown would find the old transaction and
    // the wait would end at once.
    card->Remove();
    Shown<Popup_UI_Account_Withdrawal>()->Remove();
    // The PayPal form: the fee, and what is left after the refunds and the fee.
    Ready("4", {Purchase(S::PURCHASE_TYPE::_NONE, "1111", "15")}, c.answeredFee);
    WithdrawFromTheSummary(wallet, "20");
    ASSERT_TRUE(TickUntil([] { return Shown<Popup_UI_Account_Transaction>() != nullptr; }));
    auto* paypal = Shown<Popup_UI_Account_Transaction>();
    EXPECT_EQ(paypal->textPaypalNumbers->Text(), ToCashText(fee, true) + "\n#4242\n");
    // The refund of 15 leaves 20 - 15 = 5, and the fee comes off that: 2.5, 4.5 and 5 in the three
    // cases. The 4 in the answer picks the form and does not enter this sum.
    EXPECT_EQ(paypal->textLeftToWithdraw->Text(), ToCashText(rt::Decimal(5) - fee, true));
    paypal->Remove();
    Shown<Popup_UI_Account_Withdrawal>()->Remove();
    wallet->Remove();
    driver_.Tick();
  }
  // The summary asks with no fee of its own, whatever the server answers.
  EXPECT_EQ(Requests(kReady).size(), 6u);
  // The body holds the amount and a fee of 0, also in the case where the amount step would have a
  // fee to offer.
  for (const std::string& sent : Requests(kReady)) EXPECT_EQ(sent, R"(["20","0"])");
}

// A refused ready call shows the error box of its code, opens no transaction and sends nothing
// more; the summary stays for another try.
TEST_F(WalletWindowStackTest, ARefusedReadyCallShowsItsBoxAndSendsNothingMore) {
  History({0});
  S::Ready_Withdrawal refused;
  refused.errorCode = S::ErrorCode::EXIST_PROCESS_WITHDRAWAL;
  // Answered directly, because the Ready helper does not set an error code.
  Answer(kReady, refused);
  // A process call would succeed if one were sent, so the empty list of requests below shows that
  // none went out.
  Process(S::ErrorCode::SUCCESS);
  Balance("10", "10");
  Popup_UI_Wallet* wallet = OpenWallet();
  WithdrawFromTheSummary(wallet, "5");
  ASSERT_TRUE(TickUntil([this] { return !boxes_.empty(); }));
  // One more second, in which a second box or a late request would appear.
  driver_.TickFor(1.0);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"<EXIST_PROCESS_WITHDRAWAL>"}));
  EXPECT_EQ(Shown<Popup_UI_Account_Transaction>(), nullptr);
  auto* summary = Shown<Popup_UI_Account_Withdrawal>();
  ASSERT_NE(summary, nullptr);
  // The summary is no longer waiting for an answer, so Next can be pressed again.
  EXPECT_FALSE(summary->IsRequesting());
  EXPECT_EQ(Requests(kReady).size(), 1u);
  EXPECT_TRUE(Requests(kProcess).empty());
  // No withdrawal was started, so the wallet keeps its withdraw button.
  EXPECT_TRUE(wallet->buttonSubmit->ActiveSelf());
}

}  // namespace wallet_window_stack_test
