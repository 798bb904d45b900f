// The wallet popup against a recording loopback server: the amount checks before anything is
// sent, the withdrawal popup's parameters, the history's paging by pages of 200, and the
// history rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/withdraw/popup_ui_wallet.h"

#include "cash/tests/cash_list_templates.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "foundation/util/extension_format.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"

namespace popup_ui_wallet_test {

using namespace Corvel;
using namespace Corvel::UI;
using namespace wrapper_testing;

// Builds wallets by hand, without the window stack, so a test can call the popup's own methods.
// Calls to the server go through the loopback server of the base fixture, which a test starts
// using with Connected().
class PopupUiWalletTest : public WrapperFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<UIKit::CurrencyExchangePort>());
  }
  // The balance and the exchange port live in static state; resetting it keeps one test's amounts
  // out of the next.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // `cash` is the whole balance and `real` the part that can be withdrawn. The rest is bonus: "12"
  // and "7" leave a bonus of 5.
  static void Balance(const char* cash, const char* real) {
    auto currency = rt::New<Shared::Currency_Info>();
    currency->cash = rt::Decimal::Parse(cash);
    currency->cash_real = rt::Decimal::Parse(real);
    Data::Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
  }
  // Sets just the amount field, the placeholder and the list. The text labels stay unset, so the
  // wallet's view methods have to cope with missing ones; a test that reads a label adds it first.
  Popup_UI_Wallet* Wallet() {
    eng::SceneObject* root = eng::SceneObject::Create("Wallet");
    auto* wallet = root->AddComponent<Popup_UI_Wallet>();
    wallet->amountToWithdraw =
        eng::SceneObject::Create("Amount", root)->AddComponent<eng::InputField>();
    wallet->_EmptyListContentRoot = eng::SceneObject::Create("Empty", root);
    auto* list = cash_list_templates::List<Controller_UI_Account_Transaction_Scroll_View>(
        root, 800,
        {cash_list_templates::CellTemplate("HistoryRow", 100, [](eng::SceneObject* cell) {
          cell->AddComponent<Cell_UI_Account_History>();
        })});
    list->_refreshIndicator = eng::SceneObject::Create("Indicator", list->GetSceneObject());
    wallet->_HistoryScrollView = list;
    return wallet;
  }
  // Pages of the given sizes, in order; page n answers sizes[n - 1], later pages 0.
  void HistoryPages(std::vector<int> sizes) {
    // A second call replaces the handler, which is how a test changes the answer between loads.
    // `sizes` is copied into the handler because it runs after this method has returned.
    server.Handle(
        "/ICashService/GetHistory_Transaction",
        [sizes](const testing_support::RpcRequest& request) {
          const int page = eng::MessagePackSerializer::Deserialize<int32_t>(request.body);
          Shared::History_Transaction history;
          std::vector<Shared::Transaction> items(
              page <= static_cast<int>(sizes.size()) ? sizes[page - 1] : 0);
          history.transations = rt::NList<Shared::Transaction>(items);
          testing_support::RpcReply reply{0, "", eng::MessagePackSerializer::Serialize(history)};
          // The short delay keeps the call on its way for a while, so a test can act while the
          // page is still loading.
          reply.delay_ms = 20;
          return reply;
        });
  }
  // The page numbers in the order the server received them, which shows both skipped and repeated
  // requests.
  std::vector<int32_t> PagesAsked() const {
    std::vector<int32_t> pages;
    for (const auto& request : server.Requests()) {
      if (request.method == "/ICashService/GetHistory_Transaction") {
        pages.push_back(eng::MessagePackSerializer::Deserialize<int32_t>(request.body));
      }
    }
    return pages;
  }

  // A drag released past the list's end.
  static void Pull(Controller_UI_Account_Transaction_Scroll_View* list) {
    // An offset of the full content height is past the end for a view of any height, since the
    // last proper offset is the content height less the view's height.
    InfinityScrollView* view = list->ScrollView();
    view->ContentsRectTransform()->SetAnchoredPosition(
        {0, view->ContentsRectTransform()->SizeDelta().y});
    eng::PointerEventData data;
    list->OnBeginDrag(data);
    list->OnEndDrag(data);
  }

  testing_support::TempDataFolder folder;
};

TEST_F(PopupUiWalletTest, AmountsAreCheckedBeforeAnythingOpens) {
  Balance("10", "4.50");
  Popup_UI_Wallet* wallet = Wallet();
  wallet->SetWithdrawView();
  struct Case {
    const char* typed;
    const char* error;
  };
  // With 4.50 to withdraw, text that is no number, empty text, zero and negatives all count as
  // zero. 3 and $4 are under the minimum, and 5 meets the minimum but is more than 4.50. The
  // dollar sign is accepted and ignored.
  for (const Case& c :
       {Case{"0", "error_withdrawal_zero_popup_text"},
        Case{"abc", "error_withdrawal_zero_popup_text"},
        Case{"-5", "error_withdrawal_zero_popup_text"},
        Case{"", "error_withdrawal_zero_popup_text"}, Case{"3", "error_withdrawal_min_popup_text"},
        Case{"$4", "error_withdrawal_min_popup_text"},
        Case{"5", "error_withdrawal_over_popup_text"}}) {
    SCOPED_TRACE(c.typed);
    rt::Decimal amount;
    EXPECT_EQ(wallet->CheckAmount(c.typed, amount), c.error);
  }
  Balance("10", "10");
  // The view is set again after each change of balance so that the check and the parameters work
  // with the new amounts. Now 5 fits into 10 and the error is empty.
  wallet->SetWithdrawView();
  rt::Decimal amount;
  EXPECT_EQ(wallet->CheckAmount("$5", amount), "");
  const UIParams params = wallet->WithdrawalParams(amount);
  EXPECT_EQ(params.Find("REQ_WITHDRAWAL")->Get<rt::Decimal>(), rt::Decimal(5));
  EXPECT_EQ(params.Find("CURRENT_BALANCE")->Get<rt::Decimal>(), rt::Decimal(10));
  // The bonus is the balance less the withdrawable part: 10 - 10 gives 0 here, and 12 - 7 gives 5
  // below.
  EXPECT_EQ(params.Find("BONUS")->Get<rt::Decimal>(), rt::Decimal::Zero);
  Balance("12", "7");
  wallet->SetWithdrawView();
  EXPECT_EQ(wallet->WithdrawalParams(rt::Decimal(5)).Find("BONUS")->Get<rt::Decimal>(),
            rt::Decimal(5));
}

TEST_F(PopupUiWalletTest, AFullFirstPageAllowsPagingAndAShortOneDoesNot) {
  Connected();
  // A page holds up to 200 rows, so 200 may mean there are more, while 199 proves that the history
  // has ended.
  for (int first : {200, 199}) {
    SCOPED_TRACE(first);
    HistoryPages({first});
    Popup_UI_Wallet* wallet = Wallet();
    wallet->SetView();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !wallet->IsHistoryLoading(); }, 20.0));
    EXPECT_EQ(wallet->IsTransactionNext(), first == 200);
    EXPECT_EQ(wallet->_HistoryScrollView->Data().size(), static_cast<std::size_t>(first));
    EXPECT_FALSE(wallet->_EmptyListContentRoot->ActiveSelf());
  }
}

// A reload (after a withdrawal request) hides the old rows under the placeholder while it asks
// for the first page; a failed or empty answer leaves them hidden.
TEST_F(PopupUiWalletTest, AReloadedHistoryHidesTheOldRowsUntilItsFirstPageHasRows) {
  Connected();
  for (const char* answer : {"lost", "empty", "rows"}) {
    SCOPED_TRACE(answer);
    // The first load has to bring rows, so that there is a visible list for the reload to hide.
    HistoryPages({3});
    Popup_UI_Wallet* wallet = Wallet();
    wallet->SetView();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !wallet->IsHistoryLoading(); }, 20.0));
    auto* list = wallet->_HistoryScrollView.Get();
    ASSERT_TRUE(list->GetSceneObject()->ActiveSelf());
    if (std::string(answer) == "lost") {
      server.Handle("/ICashService/GetHistory_Transaction", [](const testing_support::RpcRequest&) {
        // A status other than 0 makes the call fail, where the other answers carry 0 and a
        // history.
        return testing_support::RpcReply{13, "lost", {}};
      });
    } else {
      HistoryPages({std::string(answer) == "rows" ? 2 : 0});
    }
    // This is the call the wallet gets once a withdrawal went through. The two checks after it run
    // without a tick, so the swap to the placeholder has to happen inside the call and not when
    // the answer comes.
    wallet->WithdrawalRequest(true);
    EXPECT_TRUE(wallet->_EmptyListContentRoot->ActiveSelf());
    EXPECT_FALSE(list->GetSceneObject()->ActiveSelf()) << "the old rows hidden while it loads";
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !wallet->IsHistoryLoading(); }, 20.0));
    const bool rows = std::string(answer) == "rows";
    EXPECT_EQ(list->GetSceneObject()->ActiveSelf(), rows);
    EXPECT_EQ(wallet->_EmptyListContentRoot->ActiveSelf(), !rows);
    if (rows) {
      // The reload replaces the rows: 2, not the 3 old ones plus 2.
      EXPECT_EQ(list->Data().size(), 2u);
    }
    eng::DestroyImmediate(wallet->GetSceneObject());
  }
}

TEST_F(PopupUiWalletTest, PagesLoadOneAtATimeAndAnEmptyPageStopsPaging) {
  Connected();
  HistoryPages({200, 200});
  Popup_UI_Wallet* wallet = Wallet();
  wallet->SetView();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !wallet->IsHistoryLoading(); }, 20.0));
  auto* list = wallet->_HistoryScrollView.Get();
  // The first pull starts page 2 and the second comes while it is loading, so it must not ask for
  // another page.
  Pull(list);
  Pull(list);  // during the load: only stops the indicator
  EXPECT_FALSE(list->IsRefreshing());
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !wallet->IsTransactionLoading(); }, 20.0));
  // Page 2 is added to page 1, 200 + 200. It was full too, so paging stays allowed.
  EXPECT_EQ(list->Data().size(), 400u);
  EXPECT_TRUE(wallet->IsTransactionNext());
  EXPECT_EQ(wallet->TransactionPage(), 2);
  // Page 3 is beyond the given sizes and comes back empty, which is what ends the paging.
  Pull(list);
  EXPECT_TRUE(list->IsRefreshing());
  EXPECT_TRUE(list->_refreshIndicator->ActiveSelf());
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !wallet->IsTransactionLoading(); }, 20.0));
  EXPECT_FALSE(wallet->IsTransactionNext());
  EXPECT_FALSE(list->IsRefreshing());
  EXPECT_FALSE(list->_refreshIndicator->ActiveSelf());
  // One more pull after the end; the ticks give a request time to go out. The list of pages must
  // still stop at 3.
  Pull(list);
  driver.Tick(3);
  EXPECT_EQ(PagesAsked(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(PopupUiWalletTest, HistoryRowsShowTheirTypeAndSignedAmount) {
  eng::SceneObject* root = eng::SceneObject::Create("Row");
  auto* cell = root->AddComponent<Cell_UI_Account_History>();
  cell->textCash = eng::SceneObject::Create("Cash", root)->AddComponent<eng::Label>();
  EXPECT_EQ(Cell_UI_Account_History::TitleKey(Shared::TRANSACTION_TYPE::WIN),
            "account_main_history_win");
  Shared::Transaction zero;
  zero.type = Shared::TRANSACTION_TYPE::WIN;
  cell->SetData(zero);
  // Zero counts as a minus even for a win; just an amount above zero gets the plus sign and its
  // colour.
  EXPECT_EQ(cell->textCash->Text(),
            "-" + Corvel::Util::Extension::ToCashText(rt::Decimal::Zero, true));
  EXPECT_EQ(cell->textCash->GetColor(), cell->minusColor);
  Shared::Transaction out;
  out.type = Shared::TRANSACTION_TYPE::WITHDRAW;
  out.value = rt::Decimal(-20);
  cell->SetData(out);
  // The cell writes the sign itself and formats the amount without it, so -20 shows one minus and
  // not two.
  EXPECT_EQ(cell->textCash->Text(),
            "-" + Corvel::Util::Extension::ToCashText(rt::Decimal(20), true));
  // For a withdrawal the type decides the colour, ahead of the sign of the amount.
  EXPECT_EQ(cell->textCash->GetColor(), cell->withdrawColor);
  Shared::Transaction in;
  in.value = rt::Decimal::Parse("2.5");
  cell->SetData(in);
  EXPECT_EQ(cell->textCash->Text(),
            "+" + Corvel::Util::Extension::ToCashText(rt::Decimal::Parse("2.5"), true));
  EXPECT_EQ(cell->textCash->GetColor(), cell->plusColor);
}

TEST_F(PopupUiWalletTest, TheAmountFieldTakesDollarsAndAWalletChangeShowsTheAmounts) {
  Popup_UI_Wallet* wallet = Wallet();
  wallet->SetAmountInputField(wallet->amountToWithdraw.Get());
  // Fed one character at a time, as typing does, so that the field's filter sees each: the "a" is
  // dropped and the dollar sign is put in front, giving "$250".
  for (char c : std::string("2a50")) wallet->amountToWithdraw->Append(std::string(1, c));
  EXPECT_EQ(wallet->amountToWithdraw->text(), "$250");
  wallet->textCash =
      eng::SceneObject::Create("Cash", wallet->GetSceneObject())->AddComponent<eng::Label>();
  Balance("7", "3");
  // The amounts come from the stored currency and not from the argument, so null is enough here.
  wallet->OnChanged(nullptr);
  EXPECT_EQ(wallet->textCash->Text(), Corvel::Util::Extension::ToCashText(rt::Decimal(7), true));
  rt::Decimal amount;
  // The field's own text goes back into the check: "$250" reads as 250, which is more than the 3
  // that can be withdrawn.
  EXPECT_EQ(wallet->CheckAmount(wallet->amountToWithdraw->text(), amount),
            "error_withdrawal_over_popup_text");
}

TEST_F(PopupUiWalletTest, AWalletDestroyedWhileAPageLoadsIsNotTouched) {
  Connected();
  // False destroys the wallet during the first page's load, true during the load of page 2 that a
  // pull started.
  for (bool nextPage : {false, true}) {
    SCOPED_TRACE(nextPage);
    HistoryPages({200, 200});
    Popup_UI_Wallet* wallet = Wallet();
    // A handle that can be asked whether the object still exists, where the plain pointer would
    // dangle after the destruction.
    eng::ObjPtr<Popup_UI_Wallet> alive(wallet);
    wallet->SetView();
    if (nextPage) {
      ASSERT_TRUE(driver.TickUntilWithin([&] { return !wallet->IsHistoryLoading(); }, 20.0));
      Pull(wallet->_HistoryScrollView.Get());
    }
    eng::DestroyImmediate(wallet->GetSceneObject());
    // Waits for the answers to arrive after the wallet is gone, since that is when a callback
    // could still reach it.
    EXPECT_TRUE(driver.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
        << "the calls on their way came back";
    EXPECT_FALSE(alive.IsAlive());
  }
}

}  // namespace popup_ui_wallet_test
