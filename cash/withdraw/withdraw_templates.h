// The withdrawal wizard as the client ships it: the frame (title, page description, confirm,
// back and home buttons, read-more dot) and its five steps in wizard order (amount, e-mail
// verification with the account side's verification form and the password pair, personal
// information with the account side's form, payout method with its four panels, completion),
// each button bound to its handler the way the layout binds it.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace UI::Popup::Withdraw::Templates {

inline constexpr const char* WizardName = "Withdraw_UI_Common";
// The frame's buttons.
inline constexpr const char* ConfirmButtonName = "Button_Withdraw_Confirm";
inline constexpr const char* CloseButtonName = "Button_Withdraw_Close";
inline constexpr const char* HomeButtonName = "Button_Withdraw_Home";
// The amount step's withdraw-all button and its fee and receive texts.
inline constexpr const char* WithdrawAllButtonName = "Button_Withdraw_All";
inline constexpr const char* FeeTextName = "Text_Withdraw_Fee";
inline constexpr const char* ReceiveTextName = "Text_Withdraw_Receive";
inline constexpr const char* AmountInputName = "Input_Withdraw_Amount";
inline constexpr const char* BonusInfoButtonName = "Button_Withdraw_Bonus_Info";
inline constexpr const char* CancelTextName = "Text_Withdraw_Cancel";
inline constexpr const char* CompleteCancelTextName = "Text_Withdraw_Complete_Cancel";
// The method step's account field and the completion step's reference text.
inline constexpr const char* PayoutAccountInputName = "Input_Withdraw_Account";
inline constexpr const char* ReferenceTextName = "Text_Withdraw_Reference";
// The amount step's button to the wallet's history.
inline constexpr const char* HistoryButtonName = "Button_Withdraw_History";

// The wallet popup the history button opens, and its history list's row and footer.
inline constexpr const char* WalletName = "Popup_UI_Wallet";
inline constexpr const char* HistoryRowName = "Cell_UI_Account_History";
inline constexpr const char* HistoryFooterName = "Cell_UI_Account_History_Footer";
inline constexpr const char* WalletWithdrawButtonName = "Button_Wallet_Withdraw";
inline constexpr const char* WalletHelpTextName = "Text_Wallet_Help";

// The account withdrawal popups the wallet's withdraw opens: the summary of the request, and
// the transaction with its refunded purchases (one row each) and the PayPal address.
inline constexpr const char* AccountWithdrawalName = "Popup_UI_Account_Withdrawal";
inline constexpr const char* AccountWithdrawalNextButtonName = "Button_Account_Withdrawal_Next";
inline constexpr const char* AccountTransactionName = "Popup_UI_Account_Transaction";
inline constexpr const char* AccountTransactionRowName = "Cell_UI_Account_Transaction";
inline constexpr const char* AccountTransactionEmailInputName = "Input_Account_Transaction_Email";
inline constexpr const char* AccountTransactionConfirmButtonName =
    "Button_Account_Transaction_Confirm";

// A fresh wizard tree; its root carries Withdraw_UI_Common.
eng::SceneObject* Wizard();

// Registers the history list's row and footer templates, which the wallet's list spawns.
void RegisterWalletCells();
// A fresh wallet tree; its root carries Popup_UI_Wallet.
eng::SceneObject* Wallet();

// A fresh summary tree; its root carries Popup_UI_Account_Withdrawal.
eng::SceneObject* AccountWithdrawal();
// Registers the transaction's purchase row template, which its list spawns.
void RegisterAccountTransactionRow();
// A fresh transaction tree; its root carries Popup_UI_Account_Transaction.
eng::SceneObject* AccountTransaction();

// The refund row of the payout-method step's pool: the card's company, its number and the
// amount going back to it.
inline constexpr const char* RefundRowName = "List_UI_Common_Withdraw_Refund";
eng::SceneObject* RefundRow();

}  // namespace UI::Popup::Withdraw::Templates
