// The cash mine's help and the personal cashback's popups as the client ships them: the help's
// pages with their pictures, texts and dots and its Previous, Next and OK buttons; the cashback
// offer with its mileage, rates, tooltip and collect button; the collect popup with its globe;
// the payout choice, its reconfirmation and the installments' ready popup with a row for each
// installment. Each button is bound to its handler the way the layout binds it; each popup's
// close button is "Button_" + its name + "_Close".
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Cash::Templates {

inline constexpr const char* CashMineHelpName = "Popup_UI_Cash_Mine_Help";
inline constexpr const char* CashMineHelpNextButtonName = "Button_Mine_Help_Next";
inline constexpr const char* CashMineHelpPrevButtonName = "Button_Mine_Help_Prev";
inline constexpr const char* CashMineHelpOkButtonName = "Button_Mine_Help_Ok";

inline constexpr const char* CashbackOfferName = "Popup_UI_Cash_Back";
inline constexpr const char* CashbackCollectButtonName = "Button_Cash_Back_Collect";
inline constexpr const char* CashbackTooltipButtonName = "Button_Cash_Back_Info";
inline constexpr const char* CashbackCollectName = "Popup_UI_Cash_Back_Collect";
inline constexpr const char* CashbackChooseName = "Popup_UI_Cash_Back_Choose_Bonus";
inline constexpr const char* CashbackInstallmentsButtonName = "Button_Cash_Back_Installments";
inline constexpr const char* CashbackImmediatelyButtonName = "Button_Cash_Back_Immediately";
inline constexpr const char* CashbackReconfirmName = "Popup_UI_Cash_Back_Reconfirm";
inline constexpr const char* CashbackReconfirmButtonName = "Button_Cash_Back_Reconfirm";
inline constexpr const char* CashbackBonusReadyName = "Popup_UI_Cash_Back_Bonus_Ready";
inline constexpr const char* CashbackReadyCollectButtonName = "Button_Cash_Back_Ready_Collect";

// The help's pages (the page table names which texts each entry-fee type shows on them).
inline constexpr int CashMineHelpPages = 3;
// The animator state a help page plays as it is shown ("Mine_Help_Page_1" for the first).
inline std::string CashMineHelpPageAnim(int page) {
  return "Mine_Help_Page_" + std::to_string(page + 1);
}
// The installment rows of the payout choice and of the ready popup.
inline constexpr int CashbackInstallmentRows = 4;

eng::SceneObject* CashMineHelp();
eng::SceneObject* CashbackOffer();
eng::SceneObject* CashbackCollect();
eng::SceneObject* CashbackChoose();
eng::SceneObject* CashbackReconfirm();
eng::SceneObject* CashbackBonusReady();

}  // namespace Corvel::Cash::Templates
