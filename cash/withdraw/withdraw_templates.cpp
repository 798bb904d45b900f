#include "cash/withdraw/withdraw_templates.h"

#include <string>

#include "account/ui/email_common_verify.h"
#include "account/ui/info_common_personal.h"
#include "account/ui/location_input.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/cash_out_templates.h"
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
#include "foundation/ui/infinity_scroll_view.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace UI::Popup::Withdraw::Templates {

namespace withdraw_templates {

using Field = Corvel::UI::Component::E_Advanced_Input_Field_P_2;

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at = {0, 0},
                       eng::Vector2 size = {600, 80}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name, eng::Vector2 at = {0, 0}) {
  return Node(parent, name, at)->AddComponent<eng::Label>();
}

// An input field with its text, its invalid mark and its message, as the account forms use.
Field* InputField(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                  int limit = 0) {
  eng::SceneObject* object = Node(parent, name, at);
  object->AddComponent<eng::Image>();
  auto* field = object->AddComponent<Field>();
  field->SetTextComponent(Text(object, "Text"));
  field->m_UseValidationCheck = true;
  field->m_ValidationCheckInvalidTransform = Node(object, "Invalid", {280, 0}, {40, 40});
  field->m_ValidationCheckText.SetComponent(Text(object, "Message", {0, -50}));
  if (limit > 0) {
    field->m_UseCharacterLimit = true;
    field->m_CharacterLimitValue = limit;
  }
  return field;
}

template <class Handler>
eng::Button* Button(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                    Handler handler) {
  eng::SceneObject* object = Node(parent, name, at, {300, 100});
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<eng::Button>();
  button->OnClick().AddListener(std::move(handler));
  return button;
}

eng::SceneObject* Step(eng::SceneObject* root, const char* name) {
  eng::SceneObject* object = Node(root, name, {0, 0}, {1000, 1400});
  object->SetActive(false);
  return object;
}

Step_UI_Withdraw_Withdraw* AmountStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Withdraw");
  auto* step = object->AddComponent<Step_UI_Withdraw_Withdraw>();
  eng::SceneObject* balance = Node(object, "Balance", {0, 500}, {900, 300});
  step->balanceRoot = balance;
  step->textBalance = Text(balance, "Text_Withdraw_Balance", {0, 100});
  step->textWithdrawable = Text(balance, "Text_Withdraw_Withdrawable", {0, 20});
  step->textBonusCash = Text(balance, "Text_Withdraw_Bonus", {0, -60});
  Field* amount = InputField(object, AmountInputName, {0, 200});
  step->inputWithdrawalAmount.SetComponent(amount);
  amount->OnEndEdit().AddListener(
      [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)](const std::string& text) {
        if (Step_UI_Withdraw_Withdraw* live = held.Get()) live->OnEndEditWithdrawalAmount(text, 0);
      });
  step->buttonAllAmount = Button(object, WithdrawAllButtonName, {360, 200},
                                 [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)] {
                                   if (Step_UI_Withdraw_Withdraw* live = held.Get())
                                     live->OnClickedWithdrawAll();
                                 });
  step->textInputError = Text(object, "Text_Withdraw_Error", {0, 120});
  eng::SceneObject* information = Node(object, "Information", {0, -50}, {900, 200});
  step->textProcessingFee = Text(information, FeeTextName, {0, 40});
  step->textReceiveCash = Text(information, ReceiveTextName, {0, -40});
  step->withdrawInfomationUIs = {information};
  step->textCancelWithdraw = Text(object, "Text_Withdraw_Cancel", {0, -300});
  step->textCancelWithdraw->GetSceneObject()
      ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  Button(object, HistoryButtonName, {-360, 500},
         [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)] {
           if (Step_UI_Withdraw_Withdraw* live = held.Get()) live->OnClickedHistory();
         });
  Button(object, "Button_Withdraw_Fee_Info", {360, -10},
         [held = eng::ObjPtr<Step_UI_Withdraw_Withdraw>(step)] {
           if (Step_UI_Withdraw_Withdraw* live = held.Get()) live->OnClickedProcessingFeeInfo();
         });
  return step;
}

Step_UI_Withdraw_Verify_Email* VerifyStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Verify_Email");
  auto* step = object->AddComponent<Step_UI_Withdraw_Verify_Email>();
  eng::SceneObject* verifyRoot = Node(object, "VerifyEmailRoot", {0, 200}, {1000, 800});
  step->VerifyEmailRoot = verifyRoot;
  // The account side's verification form: the step takes it from its layout.
  auto* form = verifyRoot->AddComponent<Corvel::UI::Email_Common_Verify>();
  form->VerifyRoot = Node(verifyRoot, "Verify", {0, 0}, {1000, 600});
  form->EmailInput = InputField(form->VerifyRoot.Get(), "Input_Withdraw_Verify_Email", {0, 200});
  eng::SceneObject* send =
      Node(form->VerifyRoot.Get(), "Button_Withdraw_Send_Code", {0, 100}, {300, 100});
  send->AddComponent<eng::Image>();
  auto* sendButton = send->AddComponent<Corvel::UI::UIButton>();
  sendButton->m_Text.SetComponent(Text(send, "Label"));
  form->AuthCodeSendButton = sendButton;
  form->SendButtonLocalizeKey = "account_verify_send_button";
  form->ResendButtonLocalizeKey = "account_verify_resend_button";
  form->ResendDelayLocalizeKey = "account_verify_resend_delay";
  form->EmailDescriptionRoot = Node(form->VerifyRoot.Get(), "Description", {0, 0});
  form->AuthCodeRoot = Node(form->VerifyRoot.Get(), "AuthCode", {0, -100});
  form->AuthCodeInput = InputField(form->AuthCodeRoot.Get(), "Input_Withdraw_Auth_Code", {0, 0}, 6);
  form->CompleteRoot = Node(verifyRoot, "Complete", {0, -300});
  form->CompleteFromUIText = Node(form->CompleteRoot.Get(), "FromUI");
  form->CompleteFromWithdrawText = Node(form->CompleteRoot.Get(), "FromWithdraw");
  form->CompleteEmailChangedText = Node(form->CompleteRoot.Get(), "Changed");
  form->CompleteOldEmailText.SetComponent(Text(form->CompleteRoot.Get(), "Old", {0, 40}));
  form->CompleteNewEmailText.SetComponent(Text(form->CompleteRoot.Get(), "New", {0, -40}));
  eng::SceneObject* passwords = Node(object, "PasswordRoot", {0, -400}, {1000, 300});
  step->PasswordRoot = passwords;
  step->NewPasswordInput = InputField(passwords, "Input_Withdraw_Password", {0, 60});
  step->ConfirmPasswordInput = InputField(passwords, "Input_Withdraw_Password_Again", {0, -60});
  return step;
}

Step_UI_Withdraw_Personal_Info* PersonalStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Personal_Info");
  auto* step = object->AddComponent<Step_UI_Withdraw_Personal_Info>();
  // The account side's personal-information form: the step takes it from its layout.
  eng::SceneObject* formRoot = Node(object, "Info_Common_Personal", {0, 0}, {1000, 1300});
  auto* form = formRoot->AddComponent<Corvel::UI::Info_Common_Personal>();
  form->UseEmail = true;
  form->EmailRoot = Node(formRoot, "EmailRoot", {0, 560}, {1000, 120});
  form->EmailInput = InputField(form->EmailRoot.Get(), "Input_Withdraw_Inform_Email", {0, 0});
  form->EmailInputBgRoot = Node(form->EmailRoot.Get(), "EmailBg");
  form->EmailInputTextLink = Text(form->EmailRoot.Get(), "Link", {0, -50})
                                 ->GetSceneObject()
                                 ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  float y = 420;
  int i = 0;
  for (Corvel::UI::Info_Common_Personal::InputFieldSet* set :
       {&form->FirstNameInput, &form->LastNameInput, &form->AddressInput,
        &form->OptionalAddressInput, &form->CityInput, &form->StateInput, &form->ZipCodeInput}) {
    static const char* const names[] = {"First_Name", "Last_Name", "Address", "Address_2",
                                        "City",       "State",     "Zip_Code"};
    set->InputField = InputField(formRoot, std::string("Input_Withdraw_") + names[i++], {0, y});
    set->TitleRoot = Node(set->InputField->GetSceneObject(), "Title", {0, 50});
    set->UpdateTag = Node(set->InputField->GetSceneObject(), "Updated", {280, 50}, {80, 30});
    y -= 120;
  }
  form->CountryCode =
      Node(formRoot, "Country", {0, y})->AddComponent<Corvel::UI::Code_UI_Country>();
  form->StateCode =
      Node(formRoot, "StateCode", {0, y - 120})->AddComponent<Corvel::UI::Code_UI_State>();
  form->StateCodeButton = Node(formRoot, "Button_Withdraw_State", {300, y - 120}, {100, 80})
                              ->AddComponent<eng::Button>();
  return step;
}

Step_UI_Withdraw_Method* MethodStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Method");
  auto* step = object->AddComponent<Step_UI_Withdraw_Method>();
  step->rootWithdrawMethod = Node(object, "Methods", {0, 300}, {1000, 400});
  step->textReceiveValue = Text(object, "Text_Withdraw_Method_Receive", {0, 550});
  step->textPersonalName = Text(object, "Text_Withdraw_Payee_Name", {0, -250});
  step->textPersonalAddress = Text(object, "Text_Withdraw_Payee_Address", {0, -330});
  step->remainCashSendPaypal = Node(object, "PaypalNote", {0, -420});
  step->remainCashSendCheck = Node(object, "CheckNote", {0, -420});
  step->cardSelectFrame = Node(object, "Frame", {0, 300}, {420, 320});
  step->WithdrawParamInput = InputField(object, PayoutAccountInputName, {0, -120});
  // The payout panels, one 400 wide in a 400-wide view, in type order.
  eng::SceneObject* view = Node(step->rootWithdrawMethod.Get(), "Carousel", {0, 0}, {400, 300});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", view);
  auto* contentRect = content->AddComponent<eng::LayoutRect>();
  contentRect->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1600, 300});
  scroll->SetContent(contentRect);
  static const char* const panels[] = {"Paypal", "Amazon", "Venmo", "Check"};
  for (int i = 0; i < 4; ++i) {
    eng::SceneObject* panel =
        eng::SceneObject::Create(std::string("Panel_Withdraw_") + panels[i], content);
    panel->AddComponent<eng::LayoutRect>()->SetLayout(
        {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {400.0f * static_cast<float>(i), 0}, {400, 300});
    panel->AddComponent<eng::Image>();
    panel->AddComponent<Method_UI_Withdraw>()->type =
        static_cast<Corvel::Shared::WITHDRAWAL_TYPE>(i + 1);
  }
  step->scrollSnapRefundList = view->AddComponent<eng::SnapCarousel>();
  const eng::ObjPtr<Step_UI_Withdraw_Method> held(step);
  Button(object, "Button_Withdraw_Paypal", {-450, 100}, [held] {
    if (held) held->OnClickedPaypal();
  });
  Button(object, "Button_Withdraw_Amazon", {-150, 100}, [held] {
    if (held) held->OnClickedAmazon();
  });
  Button(object, "Button_Withdraw_Venmo", {150, 100}, [held] {
    if (held) held->OnClickedVenmo();
  });
  Button(object, "Button_Withdraw_Check", {450, 100}, [held] {
    if (held) held->OnClickedCheck();
  });
  Button(object, "Button_Withdraw_Personal_Info", {0, -500}, [held] {
    if (held) held->OnClickedPersonalInfo();
  });
  return step;
}

Step_UI_Withdraw_Complete* CompleteStep(eng::SceneObject* root) {
  eng::SceneObject* object = Step(root, "Step_UI_Withdraw_Complete");
  auto* step = object->AddComponent<Step_UI_Withdraw_Complete>();
  step->textReferenceNumber = Text(object, ReferenceTextName, {0, 200});
  step->textCompleteValue = Text(object, "Text_Withdraw_Complete_Value", {0, 100});
  step->textCancelWithdraw = Text(object, "Text_Withdraw_Complete_Cancel", {0, -200});
  step->textCancelWithdraw->GetSceneObject()
      ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
  return step;
}

}  // namespace withdraw_templates

using namespace withdraw_templates;

eng::SceneObject* Wizard() {
  eng::SceneObject* root = eng::SceneObject::Create(WizardName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* wizard = root->AddComponent<Withdraw_UI_Common>();
  wizard->textTitle = Text(root, "Text_Withdraw_Title", {0, 900});
  wizard->PageDescRoot = Node(root, "PageDesc", {0, 820});
  wizard->textPageDesc = Text(wizard->PageDescRoot.Get(), "Text_Withdraw_Page");
  const eng::ObjPtr<Withdraw_UI_Common> held(wizard);
  wizard->buttonConfirm = Button(root, ConfirmButtonName, {0, -850}, [held] {
    if (held) held->OnClickedConfirm();
  });
  wizard->textConfirmButton = Text(wizard->buttonConfirm->GetSceneObject(), "Label");
  wizard->buttonClose = Button(root, CloseButtonName, {-450, 900}, [held] {
                          if (held) held->OnClickedClose();
                        })->GetSceneObject();
  wizard->buttonHome = Button(root, HomeButtonName, {450, 900}, [held] {
                         if (held) held->OnClickHome();
                       })->GetSceneObject();
  wizard->readMoreRedDot = Node(root, "ReadMore", {300, -850}, {40, 40});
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

constexpr float HistoryWidth = 900;
constexpr float HistoryRowHeight = 120;

}  // namespace withdraw_templates

void RegisterWalletCells() {
  eng::TemplateRegistry::Register(HistoryRowName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(HistoryRowName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({HistoryWidth, HistoryRowHeight});
    auto* row = cell->AddComponent<Corvel::UI::Cell_UI_Account_History>();
    row->textTitle = Text(cell, "Text_History_Title", {-250, 20});
    row->textDate = Text(cell, "Text_History_Date", {-250, -30});
    row->textCash = Text(cell, "Text_History_Cash", {300, 0});
    return cell;
  });
  eng::TemplateRegistry::Register(HistoryFooterName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(HistoryFooterName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({HistoryWidth, HistoryRowHeight});
    return cell;
  });
}

eng::SceneObject* Wallet() {
  eng::SceneObject* root = eng::SceneObject::Create(WalletName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* wallet = root->AddComponent<Corvel::UI::Popup_UI_Wallet>();
  const eng::ObjPtr<Corvel::UI::Popup_UI_Wallet> held(wallet);
  wallet->textCash = Text(root, "Text_Wallet_Cash", {0, 850});
  wallet->textWithdrawable = Text(root, "Text_Wallet_Withdrawable", {0, 770});
  Button(root, "Button_Wallet_Close", {-450, 900}, [held] {
    if (held) held->Remove();
  });
  Button(root, "Button_Wallet_Bonus_Help", {400, 770}, [held] {
    if (held) held->OnClickBonusCashHelp();
  });
  Button(root, "Button_Wallet_Help", {400, 850}, [held] {
    if (held) held->OnClickWalletHelp();
  });
  wallet->walletHelpTooltipRoot =
      eng::LayoutRect::Of(Node(root, "WalletHelpTooltip", {400, 700}, {40, 40}));
  eng::SceneObject* amount = Node(root, "Input_Wallet_Amount", {0, 650});
  amount->AddComponent<eng::Image>();
  auto* field = amount->AddComponent<eng::InputField>();
  field->SetTextComponent(Text(amount, "Text"));
  wallet->SetAmountInputField(field);
  wallet->amountToWithdraw = field;
  wallet->buttonSubmit = Button(root, WalletWithdrawButtonName, {0, 540}, [held] {
                           if (held) held->OnClickWithdrawal();
                         })->GetSceneObject();
  wallet->buttonProgress = Node(root, "Button_Wallet_Progress", {0, 540}, {300, 100});
  wallet->buttonProgress->SetActive(false);
  wallet->buttonWithdrawalHelp = Button(root, "Button_Wallet_Withdrawal_Help", {250, 540}, [held] {
                                   if (held) held->OnClickWithdrawalHelp();
                                 })->GetSceneObject();
  wallet->buttonWithdrawalHelp->SetActive(false);
  // The history: rows from the top of a 900 x 1200 view, the footer after the last.
  wallet->_EmptyListContentRoot = Node(root, "Empty_Wallet_History", {0, -100}, {900, 1200});
  Text(wallet->_EmptyListContentRoot.Get(), "Text_Wallet_History_Empty");
  eng::SceneObject* scroll = Node(root, "Scroll_Wallet_History", {0, -100}, {HistoryWidth, 1200});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_StartAnchor = InfinityScrollView::eAnchor::UpperLeft;
  for (const char* name : {HistoryRowName, HistoryFooterName}) {
    view->m_Prefabs.push_back(
        std::make_shared<eng::ObjectTemplate>(std::string("Assets/UI/") + name + ".prefab", name));
  }
  auto* list = scroll->AddComponent<Corvel::UI::Controller_UI_Account_Transaction_Scroll_View>();
  list->_refreshIndicator = Node(root, "Indicator_Wallet_History", {0, -700}, {HistoryWidth, 80});
  wallet->_HistoryScrollView = list;
  return root;
}

}  // namespace UI::Popup::Withdraw::Templates
