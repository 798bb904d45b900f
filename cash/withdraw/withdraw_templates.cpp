/*
 * Builds the withdrawal screens as object trees in code. Each builder creates the nodes, attaches
 * the popup, step or cell component, stores the child references in its fields and binds the
 * buttons to its handlers. Wizard puts five steps and the cash-out panels under one root, and the
 * order in which it adds the steps is the order in which they are later linked. List rows are
 * spawned by name, so the matching Register function has to run before a list needs a row.
 * Callbacks hold an eng::ObjPtr and test it on each call.
 */
#include "cash/withdraw/withdraw_templates.h"

#include <string>

#include "account/ui/account_popup_templates.h"
#include "account/ui/account_screen_templates.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/info_common_personal.h"
#include "account/ui/location_input.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/cash_out_templates.h"
#include "cash/withdraw/account_withdrawal_popups.h"
#include "cash/withdraw/popup_ui_wallet.h"
#include "cash/withdraw/step_ui_withdraw_complete.h"
#include "cash/withdraw/step_ui_withdraw_method.h"
#include "cash/withdraw/step_ui_withdraw_personal_info.h"
#include "cash/withdraw/step_ui_withdraw_verify_email.h"
#include "cash/withdraw/step_ui_withdraw_withdraw.h"
#include "cash/withdraw/withdraw_ui_common.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "ui/kit/scroll_ui_move.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace UI::Popup::Withdraw::Templates {

namespace withdraw_templates {

using Field = Corvel::UI::Component::E_Advanced_Input_Field_P_2;

using Corvel::UI::Templates::FormInputField;
using eng::UiBuilder;

// Makes the 1000 x 1400 root of a step. It starts inactive so that a fresh wizard shows no step
// until one is entered; Step_UI_Common_Withdraw::OnExit puts it back in that state.
eng::SceneObject* Step(eng::SceneObject* root, const char* name) {
  eng::SceneObject* object = UiBuilder::Node(root, name, {0, 0}, {1000, 1400});
  object->SetActive(false);
  return object;
}

Step_UI_Withdraw_Withdraw* AmountStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Withdraw");
  auto* step = object->AddComponent<Step_UI_Withdraw_Withdraw>();
  eng::SceneObject* balance = UiBuilder::Node(object, "Balance", {0, 500}, {900, 300});
  // The three money texts and the bonus button hang under this node, so switching balanceRoot off
  // hides them together.
  step->balanceRoot = balance;
  step->textBalance = UiBuilder::Text(balance, "Text_Withdraw_Balance", {0, 100}, {600, 80});
  step->textWithdrawable =
      UiBuilder::Text(balance, "Text_Withdraw_Withdrawable", {0, 20}, {600, 80});
  step->textBonusCash = UiBuilder::Text(balance, "Text_Withdraw_Bonus", {0, -60}, {600, 80});
  // The callback may outlive the step, so it captures an ObjPtr instead of the raw pointer and
  // calls the handler only if Get still returns the step. A press after the step is gone does
  // nothing.
  UiBuilder::Button(balance, BonusInfoButtonName, {360, -60}, {100, 100},
                    [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)] {
                      if (Step_UI_Withdraw_Withdraw* live = held.Get())
                        live->OnClickedBonusCashInfo();
                    });
  Field* amount = FormInputField(object, AmountInputName, {0, 200}, {600, 80});
  step->inputWithdrawalAmount.SetComponent(amount);
  // Runs when editing ends, not at each keystroke, so the step gets the finished text.
  amount->OnEndEdit().AddListener(
      [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)](const std::string& text) {
        if (Step_UI_Withdraw_Withdraw* live = held.Get()) live->OnEndEditWithdrawalAmount(text, 0);
      });
  step->buttonAllAmount = UiBuilder::Button(object, WithdrawAllButtonName, {360, 200}, {300, 100},
                                            [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)] {
                                              if (Step_UI_Withdraw_Withdraw* live = held.Get())
                                                live->OnClickedWithdrawAll();
                                            });
  step->textInputError = UiBuilder::Text(object, "Text_Withdraw_Error", {0, 120}, {600, 80});
  eng::SceneObject* information = UiBuilder::Node(object, "Information", {0, -50}, {900, 200});
  step->textProcessingFee = UiBuilder::Text(information, FeeTextName, {0, 40}, {600, 80});
  step->textReceiveCash = UiBuilder::Text(information, ReceiveTextName, {0, -40}, {600, 80});
  // The fee and receive texts are both children of this node, so the list's single entry covers
  // the two of them.
  step->withdrawInfomationUIs = {information};
  // The sentence whose link cancels the withdrawal still being processed.
  step->textCancelWithdraw = UiBuilder::Text(object, CancelTextName, {0, -300}, {600, 80});
  Corvel::UI::UIText(step->textCancelWithdraw.Get()).SetLocalizeKey("withdraw_main_cancel_text");
  step->textCancelWithdraw->GetSceneObject()
      ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  UiBuilder::Button(object, HistoryButtonName, {-360, 500}, {300, 100},
                    [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)] {
                      if (Step_UI_Withdraw_Withdraw* live = held.Get()) live->OnClickedHistory();
                    });
  // The button is a child of the step, while the fee text is a child of Information. Information
  // sits at y -50 and the text at 40 inside it, so -50 + 40 = -10 puts the button on the fee's
  // line. If one moves, the other has to follow.
  UiBuilder::Button(object, "Button_Withdraw_Fee_Info", {360, -10}, {300, 100},
                    [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)] {
                      if (Step_UI_Withdraw_Withdraw* live = held.Get())
                        live->OnClickedProcessingFeeInfo();
                    });
  return step;
}

// Builds the e-mail step from two groups, the verification form and the password pair, each under
// a root of its own so that the step can show one without the other.
Step_UI_Withdraw_Verify_Email* VerifyStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Verify_Email");
  auto* step = object->AddComponent<Step_UI_Withdraw_Verify_Email>();
  eng::SceneObject* verifyRoot = UiBuilder::Node(object, "VerifyEmailRoot", {0, 200}, {1000, 800});
  step->VerifyEmailRoot = verifyRoot;
  // The account side's verification form: the step takes it from its layout.
  Corvel::UI::Templates::EmailVerifyForm(verifyRoot, "Input_Withdraw_Verify_Email",
                                         "Button_Withdraw_Send_Code", "Input_Withdraw_Auth_Code");
  eng::SceneObject* passwords = UiBuilder::Node(object, "PasswordRoot", {0, -400}, {1000, 300});
  step->PasswordRoot = passwords;
  step->NewPasswordInput = FormInputField(passwords, "Input_Withdraw_Password", {0, 60}, {600, 80});
  step->ConfirmPasswordInput =
      FormInputField(passwords, "Input_Withdraw_Password_Again", {0, -60}, {600, 80});
  return step;
}

// No field of the step is set here: the wiring goes to the form's component, which receives the
// scroll mover.
Step_UI_Withdraw_Personal_Info* PersonalStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Personal_Info");
  auto* step = object->AddComponent<Step_UI_Withdraw_Personal_Info>();
  // The account side's personal-information form: the step takes it from its layout. The form
  // scrolls, and is brought back to its top each time it opens.
  Corvel::UI::Component::Scroll_UI_Move* mover = nullptr;
  // ScrollingContent returns the node to build the form on and hands back the scroll mover through
  // its last argument. It therefore has to run before the form is made, as the form's MoveScroll
  // is set from that mover.
  eng::SceneObject* formRoot =
      Corvel::UI::Templates::ScrollingContent(object, "Scroll_Withdraw_Personal", {0, 0},
                                              {1000, 1300}, 1300, "Info_Common_Personal", &mover);
  Corvel::UI::Templates::PersonalInfoForm(formRoot, "Input_Withdraw_", "Button_Withdraw_State")
      ->MoveScroll = mover;
  return step;
}

// Builds the payout step. stepRoot carries the component and is the node switched on and off;
// object is the scrolling page inside it. The controls are children of the page so that they move
// with it, and one placed under stepRoot would stay still while the rest scrolls.
Step_UI_Withdraw_Method* MethodStep(eng::SceneObject* root) {
  eng::SceneObject* stepRoot = Step(root, "Step_UI_Withdraw_Method");
  auto* step = stepRoot->AddComponent<Step_UI_Withdraw_Method>();
  // The step's page scrolls; choosing a payout brings its bottom, the payee and the account
  // field, into view.
  Corvel::UI::Component::Scroll_UI_Move* mover = nullptr;
  eng::SceneObject* object = Corvel::UI::Templates::ScrollingContent(
      stepRoot, "Scroll_Withdraw_Method", {0, 0}, {1000, 1400}, 1400, "Page", &mover);
  step->moveScroll = mover;
  step->rootWithdrawMethod = UiBuilder::Node(object, "Methods", {0, 300}, {1000, 400});
  step->textReceiveValue =
      UiBuilder::Text(object, "Text_Withdraw_Method_Receive", {0, 550}, {600, 80});
  step->textPersonalName =
      UiBuilder::Text(object, "Text_Withdraw_Payee_Name", {0, -250}, {600, 80});
  step->textPersonalAddress =
      UiBuilder::Text(object, "Text_Withdraw_Payee_Address", {0, -330}, {600, 80});
  // The two notes take the same place, so they would cover each other if both were active.
  step->remainCashSendPaypal = UiBuilder::Node(object, "PaypalNote", {0, -420}, {600, 80});
  step->remainCashSendCheck = UiBuilder::Node(object, "CheckNote", {0, -420}, {600, 80});
  // The frame has the same centre as the carousel, which sits at 0 inside the Methods node at y
  // 300. At 420 x 320 against the view's 400 x 300, it stands out by 10 on each side of the panel
  // in view.
  step->cardSelectFrame = UiBuilder::Node(object, "Frame", {0, 300}, {420, 320});
  step->WithdrawParamInput = FormInputField(object, PayoutAccountInputName, {0, -120}, {600, 80});
  // The payout panels, one 400 wide in a 400-wide view, in type order.
  eng::SceneObject* view =
      UiBuilder::Node(step->rootWithdrawMethod.Get(), "Carousel", {0, 0}, {400, 300});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", view);
  auto* contentRect = content->AddComponent<eng::LayoutRect>();
  // Anchored and pivoted at the left middle, so a panel's x counts from the left edge. The width
  // of 1600 is four panels of 400; a fifth panel would need 2000.
  contentRect->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1600, 300});
  scroll->SetContent(contentRect);
  // The index into this list gives a panel its name, its place and its type, so reordering the
  // names alone would put a name on another payout's type.
  static const char* const panels[] = {"Paypal", "Amazon", "Venmo", "Check"};
  for (int i = 0; i < 4; ++i) {
    eng::SceneObject* panel =
        eng::SceneObject::Create(std::string("Panel_Withdraw_") + panels[i], content);
    // Panel i starts at 400 * i: Paypal at 0, Amazon at 400, Venmo at 800 and Check at 1200, which
    // ends at the content's 1600.
    panel->AddComponent<eng::LayoutRect>()->SetLayout(
        {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {400.0f * static_cast<float>(i), 0}, {400, 300});
    panel->AddComponent<eng::Image>();
    // The type is the index plus one, so the loop gives 1 to 4 and never 0. The cast relies on
    // WITHDRAWAL_TYPE numbering the four payouts in the order of the names above.
    panel->AddComponent<Method_UI_Withdraw>()->type =
        static_cast<Corvel::Shared::WITHDRAWAL_TYPE>(i + 1);
  }
  // The carousel shares the view's object with the ScrollView and is added once the content and
  // its four panels are in place.
  step->scrollSnapRefundList = view->AddComponent<eng::SnapCarousel>();
  const eng::ObjPtr<Step_UI_Withdraw_Method> held(step);
  // Four buttons 300 wide, placed 300 apart from x -450 to 450, stand edge to edge in the panels'
  // order. Each has a handler of its own, so a further payout takes a button and a handler as well
  // as a panel.
  UiBuilder::Button(object, "Button_Withdraw_Paypal", {-450, 100}, {300, 100}, [held] {
    if (held) held->OnClickedPaypal();
  });
  UiBuilder::Button(object, "Button_Withdraw_Amazon", {-150, 100}, {300, 100}, [held] {
    if (held) held->OnClickedAmazon();
  });
  UiBuilder::Button(object, "Button_Withdraw_Venmo", {150, 100}, {300, 100}, [held] {
    if (held) held->OnClickedVenmo();
  });
  UiBuilder::Button(object, "Button_Withdraw_Check", {450, 100}, {300, 100}, [held] {
    if (held) held->OnClickedCheck();
  });
  UiBuilder::Button(object, "Button_Withdraw_Personal_Info", {0, -500}, {300, 100}, [held] {
    if (held) held->OnClickedPersonalInfo();
  });
  return step;
}

Step_UI_Withdraw_Complete* CompleteStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Complete");
  auto* step = object->AddComponent<Step_UI_Withdraw_Complete>();
  step->textReferenceNumber = UiBuilder::Text(object, ReferenceTextName, {0, 200}, {600, 80});
  step->textCompleteValue =
      UiBuilder::Text(object, "Text_Withdraw_Complete_Value", {0, 100}, {600, 80});
  step->textCancelWithdraw = UiBuilder::Text(object, CompleteCancelTextName, {0, -200}, {600, 80});
  Corvel::UI::UIText(step->textCancelWithdraw.Get())
      .SetLocalizeKey("withdraw_complete_cancel_text");
  step->textCancelWithdraw->GetSceneObject()
      ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  return step;
}

}  // namespace withdraw_templates

using namespace withdraw_templates;

// Builds the frame, then the steps, then the cash-out panels. The tree is returned without a
// parent and with no step entered: linking the steps and opening the first is left to
// Withdraw_UI_Common::OnEnter.
eng::SceneObject* Wizard() {
  eng::SceneObject* root = eng::SceneObject::Create(WizardName);
  // Anchors at (0, 0) and (1, 1) with a zero size make the root as large as its parent, whatever
  // that size is.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* wizard = root->AddComponent<Withdraw_UI_Common>();
  wizard->textTitle = UiBuilder::Text(root, "Text_Withdraw_Title", {0, 900}, {600, 80});
  wizard->PageDescRoot = UiBuilder::Node(root, "PageDesc", {0, 820}, {600, 80});
  wizard->textPageDesc =
      UiBuilder::Text(wizard->PageDescRoot.Get(), "Text_Withdraw_Page", {0, 0}, {600, 80});
  const eng::ObjPtr<Withdraw_UI_Common> held(wizard);
  // Kept as the button itself, because SetConfirmButton changes whether it can be pressed. Close
  // and home are kept as scene objects, since those are shown and hidden instead.
  wizard->buttonConfirm = UiBuilder::Button(root, ConfirmButtonName, {0, -850}, {300, 100}, [held] {
    if (held) held->OnClickedConfirm();
  });
  wizard->textConfirmButton =
      UiBuilder::Text(wizard->buttonConfirm->GetSceneObject(), "Label", {0, 0}, {600, 80});
  wizard->buttonClose = UiBuilder::Button(root, CloseButtonName, {-450, 900}, {300, 100}, [held] {
                          if (held) held->OnClickedClose();
                        })->GetSceneObject();
  wizard->buttonHome = UiBuilder::Button(root, HomeButtonName, {450, 900}, {300, 100}, [held] {
                         if (held) held->OnClickHome();
                       })->GetSceneObject();
  wizard->readMoreRedDot = UiBuilder::Node(root, "ReadMore", {300, -850}, {40, 40});
  // LinkSteps links by position in this list and treats the last entry specially, giving it no
  // link in either direction. A new step therefore belongs before CompleteStep, at the place where
  // the user should meet it.
  wizard->steps.emplace_back(AmountStep(root));
  wizard->steps.emplace_back(VerifyStep(root));
  wizard->steps.emplace_back(PersonalStep(root));
  wizard->steps.emplace_back(MethodStep(root));
  wizard->steps.emplace_back(CompleteStep(root));
  // The cash-out panels: the start panel shows when the wizard opens, the others as a cash-out
  // goes on.
  namespace CashOut = Corvel::Cash::Templates;
  eng::SceneObject* start = CashOut::CashOutStart();
  eng::SceneObject* entry = CashOut::CashOutEntry();
  eng::SceneObject* confirm = CashOut::CashOutConfirm();
  eng::SceneObject* withdraw = CashOut::CashOutWithdraw();
  for (eng::SceneObject* panel : {start, entry, confirm, withdraw})
    panel->GetTransform()->SetParent(root->GetTransform(), false);
  // StartPanel holds the component because InitStartPanel calls its methods; the other three are
  // held as plain objects, which the wizard switches off on opening.
  wizard->StartPanel = start->GetComponent<Corvel::Exchanage_Cash_Start>();
  wizard->DisplayPanel = entry;
  wizard->ConfirmPanel = confirm;
  wizard->WithdrawPanel = withdraw;
  CashOut::LinkCashOutPanels(wizard->StartPanel.Get(),
                             entry->GetComponent<Corvel::Exchanage_Cash_Diplay>(),
                             confirm->GetComponent<Corvel::Exchanage_Cash_Confirm>(),
                             withdraw->GetComponent<Corvel::Exchanage_Cash_Withdraw>());
  return root;
}

namespace withdraw_templates {

// RefundRow uses these sizes as well, so a change here resizes the refund rows too. In the
// wallet's 1200-high view, rows of 120 give ten to a screen.
constexpr float HistoryWidth = 900;
constexpr float HistoryRowHeight = 120;

}  // namespace withdraw_templates

// Registers factories, not finished objects: the lambda builds a new cell when it is run. The
// names have to equal those that Wallet puts into the list's m_Prefabs.
void RegisterWalletCells() {
  eng::TemplateRegistry::Register(HistoryRowName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(HistoryRowName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({HistoryWidth, HistoryRowHeight});
    auto* row = cell->AddComponent<Corvel::UI::Cell_UI_Account_History>();
    row->textTitle = UiBuilder::Text(cell, "Text_History_Title", {-250, 20}, {600, 80});
    row->textDate = UiBuilder::Text(cell, "Text_History_Date", {-250, -30}, {600, 80});
    row->textCash = UiBuilder::Text(cell, "Text_History_Cash", {300, 0}, {600, 80});
    return cell;
  });
  // The footer is an empty cell of a row's size. It carries no cell component, so all it does is
  // leave space after the last row.
  eng::TemplateRegistry::Register(HistoryFooterName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(HistoryFooterName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({HistoryWidth, HistoryRowHeight});
    return cell;
  });
}

// Builds the wallet in its resting state: the submit button is on, the progress button and the
// withdrawal help are off. What shows later is up to Popup_UI_Wallet, through the fields filled
// here.
eng::SceneObject* Wallet() {
  eng::SceneObject* root = eng::SceneObject::Create(WalletName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* wallet = root->AddComponent<Corvel::UI::Popup_UI_Wallet>();
  const eng::ObjPtr<Corvel::UI::Popup_UI_Wallet> held(wallet);
  wallet->textCash = UiBuilder::Text(root, "Text_Wallet_Cash", {0, 850}, {600, 80});
  wallet->textWithdrawable = UiBuilder::Text(root, "Text_Wallet_Withdrawable", {0, 770}, {600, 80});
  // Removes the popup directly, unlike the wizard's close button, as the wallet has no steps to go
  // back through.
  UiBuilder::Button(root, "Button_Wallet_Close", {-450, 900}, {300, 100}, [held] {
    if (held) held->Remove();
  });
  UiBuilder::Button(root, "Button_Wallet_Bonus_Help", {400, 770}, {300, 100}, [held] {
    if (held) held->OnClickBonusCashHelp();
  });
  UiBuilder::Button(root, "Button_Wallet_Help", {400, 850}, {300, 100}, [held] {
    if (held) held->OnClickWalletHelp();
  });
  wallet->walletHelpTooltipRoot =
      eng::LayoutRect::Of(UiBuilder::Node(root, "WalletHelpTooltip", {400, 700}, {40, 40}));
  // Put together by hand because the wallet takes a plain eng::InputField: first the background
  // image, then the field, then the label that displays the field's text.
  eng::SceneObject* amount = UiBuilder::Node(root, "Input_Wallet_Amount", {0, 650}, {600, 80});
  amount->AddComponent<eng::Image>();
  auto* field = amount->AddComponent<eng::InputField>();
  field->SetTextComponent(UiBuilder::Text(amount, "Text", {0, 0}, {600, 80}));
  wallet->SetAmountInputField(field);
  wallet->amountToWithdraw = field;
  wallet->buttonSubmit =
      UiBuilder::Button(root, WalletWithdrawButtonName, {0, 540}, {300, 100}, [held] {
        if (held) held->OnClickWithdrawal();
      })->GetSceneObject();
  // Takes exactly the place of the submit button, so only one of the two should be active at a
  // time. It is a plain node with no handler, and a press on it starts nothing.
  wallet->buttonProgress = UiBuilder::Node(root, "Button_Wallet_Progress", {0, 540}, {300, 100});
  wallet->buttonProgress->SetActive(false);
  wallet->buttonWithdrawalHelp =
      UiBuilder::Button(root, "Button_Wallet_Withdrawal_Help", {250, 540}, {300, 100}, [held] {
        if (held) held->OnClickWithdrawalHelp();
      })->GetSceneObject();
  wallet->buttonWithdrawalHelp->SetActive(false);
  // The history: rows from the top of a 900 x 1200 view, the footer after the last.
  wallet->_EmptyListContentRoot =
      UiBuilder::Node(root, "Empty_Wallet_History", {0, -100}, {900, 1200});
  UiBuilder::Text(wallet->_EmptyListContentRoot.Get(), "Text_Wallet_History_Empty", {0, 0},
                  {600, 80});
  // Has the same place and size as the empty-list node above, so the message and the rows share
  // one area.
  eng::SceneObject* scroll =
      UiBuilder::Node(root, "Scroll_Wallet_History", {0, -100}, {HistoryWidth, 1200});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_StartAnchor = InfinityScrollView::eAnchor::UpperLeft;
  // Pairs an asset path with the bare name. For the row these are
  // Assets/UI/Cell_UI_Account_History.prefab and Cell_UI_Account_History; the bare name is the one
  // RegisterWalletCells registers.
  for (const char* name : {HistoryRowName, HistoryFooterName}) {
    view->m_Prefabs.push_back(
        std::make_shared<eng::ObjectTemplate>(std::string("Assets/UI/") + name + ".prefab", name));
  }
  auto* list = scroll->AddComponent<Corvel::UI::Controller_UI_Account_Transaction_Scroll_View>();
  list->_refreshIndicator =
      UiBuilder::Node(root, "Indicator_Wallet_History", {0, -700}, {HistoryWidth, 80});
  wallet->_HistoryScrollView = list;
  // Below the history, the link to the help's answer on withdrawing.
  eng::Label* help = UiBuilder::Text(root, WalletHelpTextName, {0, -790}, {600, 60});
  Corvel::UI::UIText(help).SetLocalizeKey("wallet_help_link_text");
  help->GetSceneObject()->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  wallet->helpCategoryKey = "cash";
  wallet->helpQuestionKey = "faq_cash_withdraw";
  return root;
}

// Builds the summary: four figures 100 apart, from y 300 down to 0, with the next button below.
// The labels get their values later, from the popup.
eng::SceneObject* AccountWithdrawal() {
  using Corvel::UI::LobbyTab::Account::Popup_UI_Account_Withdrawal;
  eng::SceneObject* root = eng::SceneObject::Create(AccountWithdrawalName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Account_Withdrawal>();
  const eng::ObjPtr<Popup_UI_Account_Withdrawal> held(popup);
  popup->textCash = UiBuilder::Text(root, "Text_Account_Withdrawal_Cash", {0, 300}, {600, 80});
  popup->textReqWithdrawal =
      UiBuilder::Text(root, "Text_Account_Withdrawal_Requested", {0, 200}, {600, 80});
  popup->textBonusCash =
      UiBuilder::Text(root, "Text_Account_Withdrawal_Bonus", {0, 100}, {600, 80});
  popup->textBalance = UiBuilder::Text(root, "Text_Account_Withdrawal_Balance", {0, 0}, {600, 80});
  UiBuilder::Button(root, AccountWithdrawalNextButtonName, {0, -300}, {300, 100}, [held] {
    if (held) held->OnClickNext();
  });
  UiBuilder::Button(root, "Button_Account_Withdrawal_Close", {-450, 600}, {300, 100}, [held] {
    if (held) held->Remove();
  });
  return root;
}

namespace withdraw_templates {

// Kept apart from the history's sizes although the values are equal, so these rows can change
// alone. In the 500-high view four rows fill 480, and the fifth shows only its first 20.
constexpr float TransactionWidth = 900;
constexpr float TransactionRowHeight = 120;

}  // namespace withdraw_templates

void RegisterAccountTransactionRow() {
  eng::TemplateRegistry::Register(AccountTransactionRowName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(AccountTransactionRowName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({TransactionWidth, TransactionRowHeight});
    auto* row = cell->AddComponent<Corvel::UI::LobbyTab::Account::Cell_UI_Account_Transaction>();
    // The three parts lie side by side in the 900-wide row. Taken as centres and widths, the card
    // covers -440 to -360, its text -350 to 150 and the amount 150 to 450, the row's right edge. A
    // wider text would run into the amount.
    row->imgCardCompany =
        UiBuilder::Node(cell, "Image_Account_Transaction_Card", {-400, 0}, {80, 80})
            ->AddComponent<eng::Image>();
    row->textCardInfo =
        UiBuilder::Text(cell, "Text_Account_Transaction_Card", {-100, 0}, {500, 80});
    row->textAmount = UiBuilder::Text(cell, "Text_Account_Transaction_Amount", {300, 0}, {300, 80});
    return cell;
  });
}

// Builds one popup with two alternative forms, card and PayPal, which share the list and the
// confirm button. Neither form is switched off here; the choice is left to
// Popup_UI_Account_Transaction.
eng::SceneObject* AccountTransaction() {
  using Corvel::UI::LobbyTab::Account::Controller_UI_Account_Card_Scroll_View;
  using Corvel::UI::LobbyTab::Account::Popup_UI_Account_Transaction;
  eng::SceneObject* root = eng::SceneObject::Create(AccountTransactionName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Account_Transaction>();
  const eng::ObjPtr<Popup_UI_Account_Transaction> held(popup);
  // The purchases refunded, from the top of a 900 x 500 view.
  eng::SceneObject* scroll =
      UiBuilder::Node(root, "Scroll_Account_Transaction", {0, 400}, {TransactionWidth, 500});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_StartAnchor = InfinityScrollView::eAnchor::UpperLeft;
  view->m_Prefabs.push_back(std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + AccountTransactionRowName + ".prefab",
      AccountTransactionRowName));
  // Added once the view has its direction, anchor and row template, so the controller finds them
  // set.
  popup->_Info_PurchaseScrollView = scroll->AddComponent<Controller_UI_Account_Card_Scroll_View>();
  // The card form: requested, fee, paid out and the reference, one a line.
  popup->goSummary = UiBuilder::Node(root, "Summary", {0, -100}, {900, 300});
  popup->textSummaryNumbers = UiBuilder::Text(
      popup->goSummary.Get(), "Text_Account_Transaction_Summary", {0, 0}, {600, 300});
  // The PayPal form: the fee and the reference, what is left, and the account's address.
  popup->goPaypal = UiBuilder::Node(root, "Paypal", {0, -100}, {900, 300});
  popup->textPaypalNumbers = UiBuilder::Text(
      popup->goPaypal.Get(), "Text_Account_Transaction_Paypal", {0, 100}, {600, 160});
  popup->textLeftToWithdraw =
      UiBuilder::Text(popup->goPaypal.Get(), "Text_Account_Transaction_Left", {0, 0}, {600, 80});
  eng::SceneObject* email = UiBuilder::Node(popup->goPaypal.Get(), AccountTransactionEmailInputName,
                                            {0, -100}, {600, 80});
  email->AddComponent<eng::Image>();
  auto* field = email->AddComponent<eng::InputField>();
  // The popup keeps the label and not the field. It is the label the field displays its text in,
  // so what the user types appears in textPaypalEmail.
  popup->textPaypalEmail =
      UiBuilder::Text(email, "Text_Account_Transaction_Email", {0, 0}, {600, 80});
  field->SetTextComponent(popup->textPaypalEmail.Get());
  field->OnValueChanged().AddListener([held](const std::string& text) {
    if (Popup_UI_Account_Transaction* live = held.Get()) live->OnValueChangedEmail(text);
  });
  field->OnEndEdit().AddListener([held](const std::string& text) {
    if (Popup_UI_Account_Transaction* live = held.Get()) live->OnEndEditEmail(text, 0);
  });
  // A child of the root, so it does not go away with the PayPal form. In the root's terms the
  // address field is at -100 - 100 = -200 with its lower edge at -240, which is where this 40-high
  // node, centred on -260, begins.
  popup->paypalEmailToolTipRoot =
      eng::LayoutRect::Of(UiBuilder::Node(root, "EmailTooltip", {0, -260}, {40, 40}));
  UiBuilder::Button(root, AccountTransactionConfirmButtonName, {0, -500}, {300, 100}, [held] {
    if (held) held->OnClickConfirm();
  });
  UiBuilder::Button(root, "Button_Account_Transaction_Close", {-450, 600}, {300, 100}, [held] {
    if (held) held->Remove();
  });
  return root;
}

// Returns a finished row instead of registering a factory, so the caller gets the object itself.
// Taken as centres and widths, the card covers -430 to -330, its text -300 to 200 and the amount
// 210 to 450, inside the 900-wide row.
eng::SceneObject* RefundRow() {
  eng::SceneObject* cell = eng::SceneObject::Create(RefundRowName);
  cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({HistoryWidth, HistoryRowHeight});
  auto* row = cell->AddComponent<List_UI_Common_Withdraw_Refund>();
  row->imgCardCompany =
      UiBuilder::Node(cell, "Image_Card_Company", {-380, 0}, {100, 70})->AddComponent<eng::Image>();
  row->textCardInfo = UiBuilder::Text(cell, "Text_Refund_Card", {-50, 0}, {500, 80});
  row->textAmount = UiBuilder::Text(cell, "Text_Refund_Amount", {330, 0}, {240, 80});
  return cell;
}

}  // namespace UI::Popup::Withdraw::Templates
