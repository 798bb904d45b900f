// The cash-out panels as the client ships them, each a tree of its own: the start panel with its
// tasks, redeem and records tabs and one item per cash level, the entry panel (platform and
// payout e-mail), the confirm panel and the withdraw panel with its mission rows. The withdrawal
// wizard holds one of each; the withdraw panel also opens on its own as the popup of a level
// whose missions are all finished. Each button is bound to its handler the way the layout binds
// it, through a liveness handle.
#pragma once

#include <functional>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel {
class Exchanage_Cash_Start;
class Exchanage_Cash_Diplay;
class Exchanage_Cash_Confirm;
class Exchanage_Cash_Withdraw;
}  // namespace Corvel

namespace Corvel::Cash::Templates {

inline constexpr const char* CashOutStartName = "Exchanage_Cash_Start";
inline constexpr const char* CashOutEntryName = "Exchanage_Cash_Diplay";
inline constexpr const char* CashOutConfirmName = "Exchanage_Cash_Confirm";
// The withdraw panel, under the name its popup is opened by.
inline constexpr const char* CashOutWithdrawName = "Popup_UI_Withdraw";

// The number of level items the start panel places (at least the levels offered).
inline constexpr int CashOutLevelItems = 6;

// Tappable names: the start panel's tab buttons, the redeem tab's platform buttons and its
// level items ("Button_Cash_Out_Level_" and the item's index).
inline constexpr const char* CashOutTasksTabName = "Button_Cash_Out_Tasks";
inline constexpr const char* CashOutRedeemTabName = "Button_Cash_Out_Redeem";
inline constexpr const char* CashOutRecordsTabName = "Button_Cash_Out_Records";
inline constexpr const char* CashOutLevelName = "Button_Cash_Out_Level_";
// The entry panel's e-mail field, platform buttons ("Button_Cash_Out_Platform_" and the
// platform) and next button; the confirm panel's button; the panels' close buttons.
inline constexpr const char* CashOutEmailInputName = "Input_Cash_Out_Email";
inline constexpr const char* CashOutPlatformName = "Button_Cash_Out_Platform_";
inline constexpr const char* CashOutNextName = "Button_Cash_Out_Next";
inline constexpr const char* CashOutConfirmButtonName = "Button_Cash_Out_Confirm";
inline constexpr const char* CashOutWithdrawCloseName = "Button_Cash_Out_Withdraw_Close";

// Fresh panel trees, each root carrying its panel; the start panel's tabs, items and row
// templates are in place, the links to the other panels are not (LinkCashOutPanels).
eng::SceneObject* CashOutStart();
eng::SceneObject* CashOutEntry();
eng::SceneObject* CashOutConfirm();
eng::SceneObject* CashOutWithdraw();

// The quest screen's withdrawal-task tab and list, which the quest list holds beside its
// category tabs and pages: the tab button ("Button_WithdrawalTask", its on and off looks and its
// marks), whose press runs onPress, and the list of one block per cash level whose missions are
// not all done ("UI_WithdrawalTask_Group": the level's amount, phase markers and the current
// phase's mission rows), kept hidden until the tab shows it.
inline constexpr const char* WithdrawalTaskTabButtonName = "Button_WithdrawalTask";
inline constexpr const char* WithdrawalTaskListName = "UI_WithdrawalTask_Group";
eng::SceneObject* WithdrawalTaskTabButton(eng::SceneObject* parent, std::function<void()> onPress);
eng::SceneObject* WithdrawalTaskList(eng::SceneObject* parent);

// Links the four panels of one popup to each other, as the layout does.
void LinkCashOutPanels(Exchanage_Cash_Start* start, Exchanage_Cash_Diplay* entry,
                       Exchanage_Cash_Confirm* confirm, Exchanage_Cash_Withdraw* withdraw);

}  // namespace Corvel::Cash::Templates
