// The account withdrawal popups against a recording loopback server: the summary's Next and
// its Ready_Withdrawal, the merged purchase rows, the card and PayPal forms, the address check
// before any request, and what a success and a refusal tell the wallet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cash/withdraw/account_withdrawal_popups.h"

#include "cash/tests/cash_list_templates.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_format.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"

namespace account_withdrawal_popups_test {

using namespace Corvel;
using namespace Corvel::UI::LobbyTab::Account;
using namespace wrapper_testing;

// Keeps the outcomes in call order, so a test can check how often the wallet was told as well as
// what; an empty list means it was not told at all.
class Listener final : public Corvel::UI::IWithdrawal {
 public:
  void WithdrawalRequest(bool success) override { results.push_back(success); }
  std::vector<bool> results;
};

// The key lands in a different field by type: a _NONE purchase carries it as endNumber, other
// types as email. Purchases with the same key are expected to merge into one row. The amount is
// decimal text.
Shared::Info_Purchase Purchase(Shared::PURCHASE_TYPE type, const char* key, const char* amount) {
  Shared::Info_Purchase purchase;
  purchase.payType = type;
  if (type == Shared::PURCHASE_TYPE::_NONE) {
    purchase.endNumber = std::string(key);
  } else {
    purchase.email = std::string(key);
  }
  purchase.amount = rt::Decimal::Parse(amount);
  return purchase;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// The purchase row template; rows measure `height` when laid out by their own layout.
std::shared_ptr<eng::ObjectTemplate> PurchaseRow(float height) {
  return cash_list_templates::CellTemplate(
      "AccountPurchaseRow", height, [](eng::SceneObject* cell) {
        // Runs for each cell built from the template, so a row gets its own pair of labels and not
        // ones shared with other rows.
        auto* row = cell->AddComponent<Cell_UI_Account_Transaction>();
        row->textAmount = cash_list_templates::AddText(cell, "Amount");
        row->textCardInfo = cash_list_templates::AddText(cell, "Info");
      });
}

// Builds the popup by hand, without its shipped template, and lets it talk to the loopback server
// that the base fixture provides. The listener is created with the fixture, so its results add up
// over a whole test unless cleared.
class AccountWithdrawalPopupsTest : public WrapperFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<UIKit::CurrencyExchangePort>());
  }
  // Static state would outlive the fixture object and leak into the next test.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // The ready call's fee is 1 unless told.
  Popup_UI_Account_Transaction* Transaction(const char* paypal, const char* requested,
                                            std::vector<Shared::Info_Purchase> purchases,
                                            const char* fee = "1") {
    eng::SceneObject* root = eng::SceneObject::Create("Transaction");
    root->AddComponent<eng::LayoutRect>();
    auto* popup = root->AddComponent<Popup_UI_Account_Transaction>();
    // The popup's fields are wired here by hand, so a field that Setup comes to need must be added
    // here too.
    popup->goSummary = eng::SceneObject::Create("Summary", root);
    popup->goPaypal = eng::SceneObject::Create("Paypal", root);
    popup->textSummaryNumbers = Text(root, "SummaryNumbers");
    popup->textPaypalNumbers = Text(root, "PaypalNumbers");
    popup->textLeftToWithdraw = Text(root, "Left");
    popup->_Info_PurchaseScrollView =
        cash_list_templates::List<Controller_UI_Account_Card_Scroll_View>(root, 600,
                                                                          {PurchaseRow(80)});
    // The parameters must be in place before Setup, which turns them into the status, texts and
    // rows that tests read straight after this function returns.
    UIParams params;
    // Boxed explicitly as int64_t, the type in which the id later travels as the first item of the
    // WithdrawalProcess request.
    params[Popup_UI_Account_Transaction::PARAM_WITHDRAWAL_ID] = rt::Box(int64_t{77});
    params[Popup_UI_Account_Transaction::PARAM_PAYPAL_AMOUNT] = rt::Box(rt::Decimal::Parse(paypal));
    params[Popup_UI_Account_Transaction::PARAM_REQ_WITHDRAWAL] =
        rt::Box(rt::Decimal::Parse(requested));
    params[Popup_UI_Account_Transaction::PARAM_FEE] = rt::Box(rt::Decimal::Parse(fee));
    params[Popup_UI_Account_Transaction::PARAM_PURCHASE_INFOS] =
        rt::Box(std::make_shared<rt::NList<Shared::Info_Purchase>>(std::move(purchases)));
    popup->Params.emplace(std::move(params));
    popup->Setup();
    popup->SetListner(listener);
    return popup;
  }
  // The reply's leading 0 stays the same for every code: a refusal is an answered call whose body
  // holds another errorCode, not a failed call. The handler holds the serialized body by value,
  // because it runs long after the local result is gone.
  void AnswerProcess(Shared::ErrorCode code) {
    Shared::Result_Withdrawal result;
    result.errorCode = code;
    server.Handle("/ICashService/WithdrawalProcess",
                  [body = eng::MessagePackSerializer::Serialize(result)](const auto&) {
                    return testing_support::RpcReply{0, "", body};
                  });
  }
  // Counts over all the server has recorded in this test, so a test that loops over cases sees
  // their sum.
  std::size_t Sent(const std::string& method) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests())
      count += request.method == "/ICashService/" + method;
    return count;
  }
  // Returns the first matching request, not the latest, and an empty body if none was sent.
  std::vector<uint8_t> Body(const std::string& method) const {
    for (const auto& request : server.Requests()) {
      if (request.method == "/ICashService/" + method) return request.body;
    }
    return {};
  }

  testing_support::TempDataFolder folder;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(AccountWithdrawalPopupsTest, PurchasesMergeByCardAndAccount) {
  // The two "1111" purchases are not neighbours, so merging must search the rows made so far: 5 +
  // 3 gives $8 in the first row, and the PayPal purchase between them keeps its own $2.
  auto* popup = Transaction("0", "20",
                            {Purchase(Shared::PURCHASE_TYPE::_NONE, "1111", "5"),
                             Purchase(Shared::PURCHASE_TYPE::PAYPAL, "p@x.co", "2"),
                             Purchase(Shared::PURCHASE_TYPE::_NONE, "1111", "3")});
  ASSERT_EQ(popup->PurchaseInfos().size(), 2u);
  const auto cells =
      cash_list_templates::LiveCells<Cell_UI_Account_Transaction>(*popup->_Info_PurchaseScrollView);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->textAmount->Text(), "$8");
  EXPECT_EQ(cells[1]->textAmount->Text(), "$2");
  EXPECT_EQ(cells[1]->textCardInfo->Text(), "p@x.co");
  // Merging must not change the sum: 5 + 2 + 3 = 8 + 2 = 10.
  EXPECT_EQ(popup->GetTotalRefunds(), rt::Decimal(10));
  EXPECT_EQ(Cell_UI_Account_Transaction::CardIconKey(Shared::CREDITCARD_TYPE::Visa),
            "Common_Card_Icon_2");
  EXPECT_EQ(Cell_UI_Account_Transaction::CardIconKey(Shared::CREDITCARD_TYPE::JCB),
            "Common_Card_Icon_1");
}

TEST_F(AccountWithdrawalPopupsTest, APayPalAmountShowsThePayPalFormAndWhatIsLeft) {
  // A PayPal amount of 0 selects the card form, even with no purchases to list.
  auto* card = Transaction("0", "20", {});
  EXPECT_EQ(card->Status(), Info_PurchaseType::Card);
  EXPECT_TRUE(card->goSummary->ActiveSelf());
  EXPECT_FALSE(card->goPaypal->ActiveSelf());
  // Here 15 on the card, 4 by PayPal and the fee of 1 make up the 20 requested; the text for what
  // is left shows the 4.
  auto* paypal = Transaction("4", "20", {Purchase(Shared::PURCHASE_TYPE::_NONE, "1111", "15")});
  EXPECT_EQ(paypal->Status(), Info_PurchaseType::Paypal);
  EXPECT_TRUE(paypal->goPaypal->ActiveSelf());
  EXPECT_EQ(paypal->textLeftToWithdraw->Text(),
            Corvel::Util::Extension::ToCashText(rt::Decimal(4), true));
}

TEST_F(AccountWithdrawalPopupsTest, AddressesThatAreNotOneAddressNeverReachTheServer) {
  Connected();
  // A success answer stands ready, so an address that slipped through would show up both as a
  // request and as a listener result.
  AnswerProcess(Shared::ErrorCode::SUCCESS);
  auto* popup = Transaction("4", "20", {});
  struct Case {
    const char* email;
    const char* tooltip;
  };
  // An empty address has its own message. The other two contain a valid address but are more than
  // that: one has a display name around it, the other a trailing space, which is refused and not
  // trimmed.
  for (const Case& c : {Case{"", "account_withdraw_method_popup_paypal_01_error"},
                        Case{"Name <a@b.co>", "account_withdraw_method_popup_paypal_02_error"},
                        Case{"a@b.co ", "account_withdraw_method_popup_paypal_02_error"}}) {
    SCOPED_TRACE(c.email);
    popup->OnValueChangedEmail(c.email);
    popup->OnClickConfirm();
    EXPECT_EQ(popup->LastTooltipKey(), c.tooltip);
    // Gives a wrongly started request some frames to go out before the requests are counted.
    driver.Tick(3);
  }
  EXPECT_EQ(Sent("WithdrawalProcess"), 0u);
  EXPECT_TRUE(listener->results.empty());
}

TEST_F(AccountWithdrawalPopupsTest, ConfirmSendsTheReservedIdAndTellsTheWallet) {
  Connected();
  struct Case {
    Shared::ErrorCode code;
    bool success;
  };
  for (const Case& c :
       {Case{Shared::ErrorCode::SUCCESS, true}, Case{Shared::ErrorCode::UNKNOWN, false}}) {
    SCOPED_TRACE(c.success);
    AnswerProcess(c.code);
    // The wait below ends as soon as a result is there, so one left from the case before would end
    // it at once.
    listener->results.clear();
    auto* popup = Transaction("4", "20", {});
    // Capturing starts before the address is typed, so the check that it stays out of the logs
    // covers typing, sending and the answer.
    eng::LogCapture logs;
    popup->OnValueChangedEmail("a@b.co");
    popup->OnClickConfirm();
    popup->OnClickConfirm();  // a second tap while the request is out
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !listener->results.empty(); }, 20.0));
    // Comparing the whole list also catches a wallet told twice.
    EXPECT_EQ(listener->results, (std::vector<bool>{c.success}));
    for (const auto& entry : logs.Entries())
      EXPECT_EQ(entry.message.find("a@b.co"), std::string::npos) << entry.message;
  }
  // One request for each of the two cases, although Confirm was tapped four times in all.
  EXPECT_EQ(Sent("WithdrawalProcess"), 2u);
  // Body gives the first case's request. The tuple's order is the order on the wire: reserved id,
  // withdrawal type, a text, then the address.
  const auto sent = eng::MessagePackSerializer::Deserialize<
      std::tuple<int64_t, Shared::WITHDRAWAL_TYPE, rt::NStr, rt::NStr>>(Body("WithdrawalProcess"));
  EXPECT_EQ(std::get<0>(sent), 77);
  EXPECT_EQ(std::get<1>(sent), Shared::WITHDRAWAL_TYPE::_NONE);
  EXPECT_EQ(std::get<2>(sent), std::string());
  EXPECT_EQ(std::get<3>(sent), std::string("a@b.co"));
}

TEST_F(AccountWithdrawalPopupsTest, NextSendsOneReadyCallForTheAmountWithNoClientFee) {
  Connected();
  Shared::Ready_Withdrawal ready;
  // The server hands out this reference id in its reply to the ready call.
  ready.withdrawalReferenceID = 77;
  server.Handle("/ICashService/Ready_Withdrawal",
                [body = eng::MessagePackSerializer::Serialize(ready)](const auto&) {
                  return testing_support::RpcReply{0, "", body};
                });
  eng::SceneObject* root = eng::SceneObject::Create("Summary");
  auto* summary = root->AddComponent<Popup_UI_Account_Withdrawal>();
  summary->textBalance = Text(root, "Balance");
  summary->textReqWithdrawal = Text(root, "Requested");
  UIParams params;
  params[Popup_UI_Account_Withdrawal::PARAM_CURRENT_BALANCE] = rt::Box(rt::Decimal(30));
  params[Popup_UI_Account_Withdrawal::PARAM_REQ_WITHDRAWAL] = rt::Box(rt::Decimal(20));
  params[Popup_UI_Account_Withdrawal::PARAM_BONUS] = rt::Box(rt::Decimal(4));
  summary->Params.emplace(std::move(params));
  summary->Setup();
  // The requested amount and the bonus both come off the balance: 30 - 20 - 4 = 6.
  EXPECT_EQ(summary->textBalance->Text(),
            Corvel::Util::Extension::ToCashText(rt::Decimal(6), true));
  // The minus sign is put before the formatted text, so the amount itself stays positive.
  EXPECT_EQ(summary->textReqWithdrawal->Text(),
            "-" + Corvel::Util::Extension::ToCashText(rt::Decimal(20), true));
  // No frame runs between the two taps, so the second finds the first request still out and must
  // not send another.
  summary->OnClickNext();
  summary->OnClickNext();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !summary->IsRequesting(); }, 20.0));
  EXPECT_EQ(Sent("Ready_Withdrawal"), 1u);
  // The first item is the full requested amount and the second the fee, which the client leaves at
  // zero.
  const auto sent = eng::MessagePackSerializer::Deserialize<std::tuple<rt::Decimal, rt::Decimal>>(
      Body("Ready_Withdrawal"));
  EXPECT_EQ(std::get<0>(sent), rt::Decimal(20));
  EXPECT_EQ(std::get<1>(sent), rt::Decimal::Zero);
}

}  // namespace account_withdrawal_popups_test
