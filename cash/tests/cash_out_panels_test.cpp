// The cash-out panels against a recording loopback game server: the level items' states, the
// confirm wait and the one Withdraw it sends, what a success and a refusal leave, the records
// tab, the entry panel's platforms and a panel destroyed while its request is out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/cash_out_templates.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/withdrawal_task_widgets.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/core/expansion.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_currency.h"

namespace cash_out_panels_test {

using namespace Corvel;
using namespace wrapper_testing;

// A null parent makes the object a root, which is how the popup itself is made. Activity is set on
// this object alone, so a child created active under an inactive panel still reports ActiveSelf as
// true.
eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, bool active = true) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  object->SetActive(active);
  return object;
}

// Fills in the cash alone; the other currency fields keep their defaults. The amount is given as
// text so that a value such as 0.49 is parsed as a decimal without passing through binary floating
// point.
rt::Ref<Shared::Currency_Info> Funds(const char* cash) {
  auto funds = rt::New<Shared::Currency_Info>();
  funds->cash = rt::Decimal::Parse(cash);
  return funds;
}

// Holds one hand-made set of the four panels, wired to each other with just the widgets the tests
// read. Tests call the click handlers directly, let the driver pass time and then look at panel
// states, at the exchange manager's cycles and at the requests the server recorded. The data
// folder, the currency port and the mission configuration are set before the panels are built.
class CashOutPanelsTest : public WrapperFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<UIKit::CurrencyExchangePort>());
    // Two mission templates and the levels 5 and 10. The tests pass the same levels to InitInfo,
    // and the cycle started by a cash-out of 5 is expected to hold two entries.
    CashMissionConfigsManager::SetConfiguration({{{1, 1, 1, CashMissionType::FinishBattle, "k1"},
                                                  {2, 2, 2, CashMissionType::PlaySmallGames, "k2"}},
                                                 {5, 10},
                                                 {}});
    Build();
  }
  // The configuration and the manager's cycles are reached through static calls, so they are reset
  // here. A cycle left for 5 would break the tests that expect none.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Makes one level item with its three state panels as separate objects, so a test can read from
  // ActiveSelf which state the item is in.
  Cash_Start* Item(eng::SceneObject* parent, const std::string& name) {
    eng::SceneObject* root = Node(parent, name);
    auto* item = root->AddComponent<Cash_Start>();
    item->LockPanel = Node(root, "Lock");
    item->ClaimedPanel = Node(root, "Claimed");
    item->TimedPanel = Node(root, "Timed");
    item->LockMoney = Node(root, "LockMoney")->AddComponent<eng::Label>();
    item->LockMoneySlider = Node(root, "LockSlider")->AddComponent<eng::Slider>();
    item->CashMoneyAmount = Node(root, "Amount")->AddComponent<eng::Label>();
    item->sliderCashMission = Node(root, "Phases")->AddComponent<eng::Slider>();
    item->timeText = Node(root, "Done");
    return item;
  }

  // Also called in the middle of a test, after the popup has been destroyed, to give the fixture's
  // pointers live panels again. It makes a new popup and does not remove an earlier one.
  void Build() {
    eng::SceneObject* popup = Node(nullptr, "Popup");
    start = Node(popup, "Start")->AddComponent<Exchanage_Cash_Start>();
    eng::SceneObject* s = start->GetSceneObject();
    // The order matters: the four lines below pick these children by index 0 to 3, so a new name
    // belongs at the end and no other child may be added to the start panel before them.
    for (const char* name : {"RedeemPanel", "RecordsPanel", "TasksPanel", "TaskBtn"}) Node(s, name);
    start->ExchangeCashPanel = s->GetTransform()->GetChild(0)->GetSceneObject();
    start->ExchangeCashRecordsPanel = s->GetTransform()->GetChild(1)->GetSceneObject();
    start->WithdrawTaskPanel = s->GetTransform()->GetChild(2)->GetSceneObject();
    start->WithdrawTaskBtn = s->GetTransform()->GetChild(3)->GetSceneObject();
    // The position in this list is the position in the level list given to InitInfo: with {5, 10},
    // item 0 stands for 5 and item 1 for 10.
    start->cash_Starts = {Item(s, "Level0"), Item(s, "Level1")};
    start->cash_WaitContent = Node(s, "Records");
    // The template is inactive so that it does not show as a row itself. Its label is wired
    // because the records test reads MoneyText from the rows.
    eng::SceneObject* waitTemplate = Node(s, "WaitTemplate", false);
    auto* wait = waitTemplate->AddComponent<Cash_Wait>();
    wait->MoneyText = Node(waitTemplate, "Money")->AddComponent<eng::Label>();
    start->cash_WaitItem = wait;
    start->WithdrawContent = Node(s, "Tasks");
    eng::SceneObject* displayTemplate = Node(s, "DisplayTemplate", false);
    auto* display = displayTemplate->AddComponent<UI_Quest_Withdrawal_Task_Display>();
    display->transform = Node(displayTemplate, "Rows");
    start->WithdrawItem = display;

    // The entry, confirm and withdraw panels start hidden, so finding one active later shows that
    // a click opened it.
    entry = Node(popup, "Entry", false)->AddComponent<Exchanage_Cash_Diplay>();
    entry->txt_input = Node(entry->GetSceneObject(), "Email")->AddComponent<eng::InputField>();
    entry->payPalSelect = Node(entry->GetSceneObject(), "PayPal");
    entry->cashAppSelect = Node(entry->GetSceneObject(), "CashApp");
    entry->payTMSelect = Node(entry->GetSceneObject(), "Paytm");
    confirm = Node(popup, "Confirm", false)->AddComponent<Exchanage_Cash_Confirm>();
    // Starts hidden, so that the confirm test can see the click turn it on.
    confirm->loadingObj = Node(confirm->GetSceneObject(), "Loading", false);
    confirm->txt_afterTax = Node(confirm->GetSceneObject(), "AfterTax")->AddComponent<eng::Label>();
    withdraw = Node(popup, "Withdraw", false)->AddComponent<Exchanage_Cash_Withdraw>();
    withdraw->txt_afterTax =
        Node(withdraw->GetSceneObject(), "AfterTax")->AddComponent<eng::Label>();
    withdraw->emailText = Node(withdraw->GetSceneObject(), "Email")->AddComponent<eng::Label>();
    withdraw->taskDetails = Node(withdraw->GetSceneObject(), "Details");
    // The same two levels as in the configuration and in the tests' InitInfo calls.
    withdraw->ExchanagesLists = {5, 10};
    // The links run both ways: start knows the other three panels, entry leads to confirm, confirm
    // to withdraw, and withdraw points back to all three. Each pointer must be set before a test
    // walks the flow.
    withdraw->_cashStart = start;
    withdraw->_cashDiplay = entry;
    withdraw->_cashConfirm = confirm;
    start->cashDiplay = entry;
    start->cashConfirm = confirm;
    start->cashWithdraw = withdraw;
    entry->cashConfirm = confirm;
    confirm->cashWithdraw = withdraw;
  }

  // A refusal is still a successful call: the status stays 0 and the error code travels inside the
  // result. That sets it apart from a lost call, where the call itself fails. The balance in the
  // reply is the text given here and is not worked out from the amount sent.
  void AnswerWithdraw(Shared::ErrorCode code, const char* cashAfter) {
    Shared::Result_Withdrawal result;
    result.errorCode = code;
    result.infoCurrency = Funds(cashAfter);
    // The result is serialized once and the handler keeps its own copy of the bytes, so it can
    // answer after this function has returned, and each request gets the same reply.
    server.Handle("/ICashService/Withdraw",
                  [body = eng::MessagePackSerializer::Serialize(result)](const auto&) {
                    return testing_support::RpcReply{0, "", body};
                  });
    // The wallet read that follows a cash-out is answered, so that it is not tried again.
    server.Handle("/ILobbyService/GetMyWallet",
                  [body = eng::MessagePackSerializer::Serialize(Shared::MyWallet{})](const auto&) {
                    return testing_support::RpcReply{0, "", body};
                  });
  }
  // Returns the amount of each cash-out in the order the server recorded them. The request body is
  // read as a single decimal, so a changed request format would show up here. The record covers
  // the whole test, so a test with several cases has to compare with an earlier count.
  std::vector<rt::Decimal> WithdrawsSent() const {
    std::vector<rt::Decimal> sent;
    for (const auto& request : server.Requests()) {
      if (request.method == "/ICashService/Withdraw") {
        sent.push_back(eng::MessagePackSerializer::Deserialize<rt::Decimal>(request.body));
      }
    }
    return sent;
  }
  // Adds the comparison itself, which counts 1 for a wallet read and 0 for other calls.
  std::size_t WalletReads() const {
    std::size_t reads = 0;
    for (const auto& request : server.Requests())
      reads += request.method == "/ILobbyService/GetMyWallet";
    return reads;
  }
  // Taps Next on the entry panel with the e-mail and confirms.
  void ConfirmCashOut(const std::string& email) {
    // The entry panel must already have its platform and amount, from Init or from a tap on a
    // level. On return the confirm wait has only begun, so the caller must let time pass before a
    // request can go out. A failed assertion here leaves this helper but not the calling test.
    entry->txt_input->SetText(email);
    entry->OnClick();
    ASSERT_TRUE(confirm->GetSceneObject()->ActiveSelf());
    confirm->OnClick();
  }

  // Each test gets its own folder. As a member it outlives the test body and TearDown.
  testing_support::TempDataFolder folder;
  // These four pointers do not own the panels. They dangle once the popup is destroyed, until
  // Build sets them again.
  Exchanage_Cash_Start* start = nullptr;
  Exchanage_Cash_Diplay* entry = nullptr;
  Exchanage_Cash_Confirm* confirm = nullptr;
  Exchanage_Cash_Withdraw* withdraw = nullptr;
};

// The same item is initialised three times, so each state must also undo the one before it: the
// claimed panel shown for 5 has to be gone again for 4.
TEST_F(CashOutPanelsTest, ItemsAreClaimableAtTheirLevelAndLockedBelowIt) {
  struct Case {
    const char* balance;
    bool claimable;
    float slider;
  };
  // Against the level of 5, a balance of 5 just reaches it and 4 fills the bar to 4/5 = 0.8. A
  // balance of 0.49 would give 0.098 by plain division, yet an empty bar is expected.
  for (const Case& c : {Case{"5", true, 0}, Case{"4", false, 0.8f}, Case{"0.49", false, 0}}) {
    SCOPED_TRACE(c.balance);
    start->InitInfo({5, 10}, Funds(c.balance));
    Cash_Start* item = start->cash_Starts[0].Get();
    EXPECT_EQ(item->ClaimedPanel->ActiveSelf(), c.claimable);
    EXPECT_EQ(item->LockPanel->ActiveSelf(), !c.claimable);
    EXPECT_FALSE(item->TimedPanel->ActiveSelf());
    // The bar is checked for a locked item only; the 0 in the claimable case is a filler.
    if (!c.claimable) {
      EXPECT_FLOAT_EQ(item->LockMoneySlider->Value(), c.slider);
    }
  }
  EXPECT_TRUE(start->ExchangeCashPanel->ActiveSelf());  // nothing open: the redeem tab
  EXPECT_FALSE(start->WithdrawTaskBtn->ActiveSelf());
}

// Ninety percent of 5 is 4.5 and must show as 4, where rounding half up would give 5. For 10 the
// result is exactly 9, and for 19 it is 17.1, shown as 17.
TEST_F(CashOutPanelsTest, AfterTaxIsNinetyPercentTruncated) {
  EXPECT_EQ(AfterTaxText(5), DX::Expansion::FormatDollarInExchange(4));
  EXPECT_EQ(AfterTaxText(10), DX::Expansion::FormatDollarInExchange(9));
  EXPECT_EQ(AfterTaxText(19), DX::Expansion::FormatDollarInExchange(17));
}

// Follows one cash-out through all four panels, then returns to the level while its cycle is open.
// The count of sent requests is taken several times, because a repeat could come from the second
// tap, from the ticks after the reply or from the later click on the open level.
TEST_F(CashOutPanelsTest, ConfirmWaitsTwoSecondsThenSendsOneWithdrawAndStartsTheCycle) {
  Connected();
  AnswerWithdraw(Shared::ErrorCode::SUCCESS, "0");
  start->InitInfo({5, 10}, Funds("12"));
  start->cash_Starts[0]->OnClick();  // claimable: to the entry panel
  ASSERT_TRUE(entry->GetSceneObject()->ActiveSelf());
  ConfirmCashOut("player@example.com");
  EXPECT_TRUE(confirm->loadingObj->ActiveSelf());
  confirm->OnClick();  // a second tap during the wait
  // Stops just short of the two seconds, so a request sent at once by either tap would already be
  // recorded.
  driver.TickFor(1.9);
  EXPECT_TRUE(WithdrawsSent().empty());
  // The reply crosses a real loopback connection and has no fixed arrival time, so the test waits
  // for the panel to open, up to a limit, instead of ticking a set amount.
  ASSERT_TRUE(
      driver.TickUntilWithin([&] { return withdraw->GetSceneObject()->ActiveSelf(); }, 20.0));
  EXPECT_EQ(WithdrawsSent(), (std::vector<rt::Decimal>{rt::Decimal(5)}));
  EXPECT_FALSE(confirm->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(entry->GetSceneObject()->ActiveSelf());
  // One cash-out of 5 leaves two entries in its cycle, matching the two configured templates, and
  // the first one carries the address typed on the entry panel.
  const std::vector<Data_CashExchange> cycle = CashExchangeManager::GetCashExchanages(5);
  ASSERT_EQ(cycle.size(), 2u);
  EXPECT_EQ(cycle[0].email, "player@example.com");
  EXPECT_EQ(withdraw->emailText->Text(), "player@example.com");
  EXPECT_TRUE(start->WithdrawTaskPanel->ActiveSelf());  // the new cycle is open
  EXPECT_TRUE(start->WithdrawTaskBtn->ActiveSelf());
  EXPECT_EQ(start->TaskDisplays().size(), 1u);
  // First waits for a wallet read to arrive, then ticks on to show that no second one follows.
  // Checking for exactly one straight away could run before the read was sent.
  EXPECT_TRUE(driver.TickUntilWithin([&] { return WalletReads() >= 1; }, 20.0));
  driver.Tick(3);
  EXPECT_EQ(WalletReads(), 1u);
  EXPECT_EQ(WithdrawsSent().size(), 1u);

  // Clicking the open level shows its cycle and asks nothing.
  start->SetCashitem(0);
  EXPECT_TRUE(start->cash_Starts[0]->IsTiming());
  // Hidden by hand, so that only the click on the level can account for it being active again.
  withdraw->GetSceneObject()->SetActive(false);
  start->cash_Starts[0]->OnClick();
  EXPECT_TRUE(withdraw->GetSceneObject()->ActiveSelf());
  driver.Tick(3);
  EXPECT_EQ(WithdrawsSent().size(), 1u);
}

// Both failures must end alike: the player stays on the confirm panel, nothing is recorded as a
// cycle, and the request is not repeated.
TEST_F(CashOutPanelsTest, ARefusedOrLostCashOutLeavesTheConfirmPanelAndNoCycle) {
  Connected();
  struct Case {
    const char* name;
    bool lost;
  };
  for (const Case& c : {Case{"refused", false}, Case{"lost", true}}) {
    SCOPED_TRACE(c.name);
    if (c.lost) {
      // Here the call itself fails and no result comes back, while the other case receives a
      // normal reply that carries an error code.
      Fail("ICashService/Withdraw", 14);
    } else {
      AnswerWithdraw(Shared::ErrorCode::UNKNOWN, "12");
    }
    // The server's record still holds the first case's request, so the second case has to compare
    // with this count instead of with 1.
    const std::size_t before = WithdrawsSent().size();
    start->InitInfo({5, 10}, Funds("12"));
    // Sets platform 0 and the amount 5 directly, without going through a level on the start panel.
    entry->Init(0, 5);
    ConfirmCashOut("player@example.com");
    // Must go past the two-second wait. Before that no request is under way, and the next line's
    // condition could hold before anything had been sent.
    driver.TickFor(2.1);
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !withdraw->IsRequesting(); }, 20.0));
    driver.Tick(2);
    EXPECT_EQ(WithdrawsSent().size(), before + 1);  // sent once, never again by itself
    EXPECT_TRUE(CashExchangeManager::GetCashExchanages(5).empty());
    EXPECT_TRUE(confirm->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(withdraw->GetSceneObject()->ActiveSelf());
  }
}

// Three cycles are stored and two rows are expected: 10, which ended a day ago, comes before 5,
// which ended three days ago, and 20 is left out because it ends in two days.
TEST_F(CashOutPanelsTest, RecordsListPassedCyclesNewestFirstWithTheirOwnPlatform) {
  // Turns an offset in days from now into the epoch-seconds text the records use; a negative
  // offset lies in the past.
  const auto at = [](double days) {
    return DX::Expansion::ToEpochSecondsStr(rt::DateTime::Now().AddDays(days));
  };
  Data_CashExchange older;
  older.cash = 5;
  older.payType = 1;
  older.finishAllMisiionEndTime = at(-3);
  // Starts as a copy, so each field that should differ is set again below, the pay type included.
  Data_CashExchange newer = older;
  newer.cash = 10;
  newer.count = 1;
  newer.payType = 0;
  newer.finishAllMisiionEndTime = at(-1);
  Data_CashExchange open = older;
  open.cash = 20;
  open.finishAllMisiionEndTime = at(2);  // still inside its period
  // The call returns the manager's own list, so this assignment replaces the stored history. It
  // must come before the records tab is opened, which builds the rows from it.
  CashExchangeManager::GetHostoryList() = {older, open, newer};
  start->InitInfo({5, 10}, Funds("0"));
  start->OnClickPayPal();  // the redeem tab's platform is PayPal
  start->OnClickExchangeCashRecords();
  EXPECT_TRUE(start->ExchangeCashRecordsPanel->ActiveSelf());
  ASSERT_EQ(start->RecordRows().size(), 2u);
  EXPECT_EQ(start->RecordRows()[0]->MoneyText->Text(), "$10");
  EXPECT_EQ(start->RecordRows()[1]->MoneyText->Text(), "$5");
  // The row keeps the 1 stored in its record although PayPal was chosen on the redeem tab just
  // before.
  EXPECT_EQ(start->RecordRows()[1]->PayType(), 1);
  EXPECT_EQ(start->RecordRows()[0]->PayType(), 0);
}

// Platform 2 is Paytm. A single letter is enough to open the confirm panel, so this step asks for
// some text and not for a well-formed address.
TEST_F(CashOutPanelsTest, EntryPanelOffersPaytmAndAnEmptyEmailOpensNoConfirm) {
  entry->Init(2, 5);
  EXPECT_TRUE(entry->payTMSelect->ActiveSelf());
  EXPECT_FALSE(entry->payPalSelect->ActiveSelf());
  entry->txt_input->SetText("");
  entry->OnClick();
  EXPECT_FALSE(confirm->GetSceneObject()->ActiveSelf());
  entry->txt_input->SetText("x");
  entry->OnClick();
  EXPECT_TRUE(confirm->GetSceneObject()->ActiveSelf());
}

// The shipped panels, linked as the wizard links them, driven by their buttons as a player taps
// them: a level below the balance opens nothing, a reachable one the entry panel with its
// amount; Next without an e-mail opens no confirmation, with one the confirmation shows it; the
// confirmation sends the level's cash-out once and the withdraw panel shows the first phase.
TEST_F(CashOutPanelsTest, TheShippedPanelsButtonsWalkACashOutFromTheLevelToItsMissions) {
  namespace Shipped = Cash::Templates;
  eng::SceneObject* popup = Node(nullptr, "Shipped");
  eng::SceneObject* startRoot = Shipped::CashOutStart();
  eng::SceneObject* entryRoot = Shipped::CashOutEntry();
  eng::SceneObject* confirmRoot = Shipped::CashOutConfirm();
  eng::SceneObject* withdrawRoot = Shipped::CashOutWithdraw();
  // One common parent lets find reach all four panels and lets the last line of the test destroy
  // them together. The fixture's own panels sit under another root and cannot be found by mistake.
  for (eng::SceneObject* panel : {startRoot, entryRoot, confirmRoot, withdrawRoot})
    panel->GetTransform()->SetParent(popup->GetTransform(), false);
  auto* shippedStart = startRoot->GetComponent<Exchanage_Cash_Start>();
  auto* shippedEntry = entryRoot->GetComponent<Exchanage_Cash_Diplay>();
  auto* shippedConfirm = confirmRoot->GetComponent<Exchanage_Cash_Confirm>();
  auto* shippedWithdraw = withdrawRoot->GetComponent<Exchanage_Cash_Withdraw>();
  Shipped::LinkCashOutPanels(shippedStart, shippedEntry, shippedConfirm, shippedWithdraw);
  // Walks the popup's tree with a stack and accepts an object only if it and its parents are
  // active. A hidden button therefore counts as absent, as it would for a player. Children are
  // pushed in order and taken from the end, so among visible namesakes in one parent the last is
  // found first.
  const auto find = [popup](const std::string& name) {
    std::vector<eng::SceneObject*> stack{popup};
    while (!stack.empty()) {
      eng::SceneObject* at = stack.back();
      stack.pop_back();
      if (at->Name() == name && at->ActiveInHierarchy()) return at;
      for (eng::SceneObject* child : at->Children()) stack.push_back(child);
    }
    return static_cast<eng::SceneObject*>(nullptr);
  };
  // True means that a visible object of that name was found and the click was sent, not that a
  // button acted on it. That is why the tap on the locked level succeeds and the test then checks
  // that nothing opened.
  const auto tap = [&find](const std::string& name) {
    eng::SceneObject* target = find(name);
    if (!target) return false;
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        target, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
    return true;
  };
  Connected();
  AnswerWithdraw(Shared::ErrorCode::SUCCESS, "7");
  shippedStart->InitInfo({5, 10}, Funds("7"));
  const std::string level = Shipped::CashOutLevelName;
  // Levels are numbered from 0, so the two offered ones end in 0 and 1.
  EXPECT_EQ(find(level + "2"), nullptr) << "only the offered levels show";
  ASSERT_TRUE(tap(level + "1"));  // 10 is beyond the 7 held
  EXPECT_FALSE(entryRoot->ActiveSelf());
  ASSERT_TRUE(tap(level + "0"));
  ASSERT_TRUE(entryRoot->ActiveSelf());
  // Searching backwards from position 0 can match at the start only, so this checks that the total
  // begins with the converted amount and leaves open what follows it.
  EXPECT_EQ(
      shippedEntry->txt_total->Text().rfind(
          Corvel::Util::FoundationPorts::ExchangeRateConversion(rt::Decimal(5)).ToString(), 0),
      0u);
  // The number at the end of the button name is the platform: 2 selects Paytm here and is found
  // again as the pay type of the stored cycle.
  ASSERT_TRUE(tap(std::string(Shipped::CashOutPlatformName) + "2"));
  EXPECT_TRUE(shippedEntry->payTMSelect->ActiveSelf());
  ASSERT_TRUE(tap(Shipped::CashOutNextName));
  EXPECT_FALSE(confirmRoot->ActiveSelf()) << "no e-mail, no confirmation";
  shippedEntry->txt_input->SetText("player@example.com");
  ASSERT_TRUE(tap(Shipped::CashOutNextName));
  ASSERT_TRUE(confirmRoot->ActiveSelf());
  EXPECT_EQ(shippedConfirm->txt_email->Text(), "player@example.com");
  EXPECT_EQ(shippedConfirm->txt_total->Text(), CashText(5));
  ASSERT_TRUE(tap(Shipped::CashOutConfirmButtonName));
  // This one wait covers both the confirm delay and the reply from the server.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return withdrawRoot->ActiveSelf(); }, 20.0));
  EXPECT_EQ(WithdrawsSent(), (std::vector<rt::Decimal>{rt::Decimal(5)}));
  EXPECT_FALSE(confirmRoot->ActiveSelf());
  EXPECT_FALSE(entryRoot->ActiveSelf());
  EXPECT_EQ(shippedWithdraw->emailText->Text(), "player@example.com");
  // Phase 1 holds one of the two templates.
  ASSERT_EQ(shippedWithdraw->Rows().size(), 1u);
  EXPECT_EQ(shippedWithdraw->Rows()[0]->progressText->Text(), "0/1");
  EXPECT_EQ(CashExchangeManager::GetCashExchanages(5).front().payType, 2);
  EXPECT_NE(find(Shipped::CashOutTasksTabName), nullptr) << "the open cycle brings the tasks tab";
  // Inside the popup the close button hides the withdraw panel; the start panel stays.
  ASSERT_TRUE(tap(Shipped::CashOutWithdrawCloseName));
  EXPECT_FALSE(withdrawRoot->ActiveSelf());
  EXPECT_TRUE(startRoot->ActiveInHierarchy());
  // Build did not make this popup and the fixture holds no pointer to it, so the test removes it
  // itself.
  eng::DestroyImmediate(popup);
}

// The popup goes away at two moments: one second into the two-second wait, when nothing has been
// sent, and shortly after the wait, when the request is out. In both cases no cycle may be
// recorded afterwards.
TEST_F(CashOutPanelsTest, PanelsDestroyedWhileTheyWaitAreNotTouched) {
  Connected();
  struct Case {
    const char* name;
    double destroyAfter;
  };
  for (const Case& c :
       {Case{"during the confirm wait", 1.0}, Case{"while the request is out", 2.05}}) {
    SCOPED_TRACE(c.name);
    // The reply is held back for 300 ms, so that at 2.05 seconds, just after the wait ends, the
    // request is still unanswered.
    server.Handle("/ICashService/Withdraw", [](const auto&) {
      testing_support::RpcReply reply;
      reply.delay_ms = 300;
      Shared::Result_Withdrawal result;
      reply.body = eng::MessagePackSerializer::Serialize(result);
      return reply;
    });
    entry->Init(0, 5);
    ConfirmCashOut("player@example.com");
    driver.TickFor(c.destroyAfter);
    // The parent of the start panel is the popup, so all four panels are destroyed at once.
    eng::DestroyImmediate(start->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
    // Lets a late reply arrive while the panels are gone. Without this wait the check below could
    // run too early, and the reply could reach into the next case.
    EXPECT_TRUE(driver.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
        << "the calls on their way came back";
    EXPECT_TRUE(CashExchangeManager::GetCashExchanages(5).empty());
    // The fixture's pointers dangle after the destroy, and the next case begins by using entry.
    Build();
  }
}

}  // namespace cash_out_panels_test
