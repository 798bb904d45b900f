#include "cash/missions/cash_out_templates.h"

#include <functional>
#include <string>
#include <utility>

#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/withdrawal_task_widgets.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::Cash::Templates {

namespace cash_out_templates {

using eng::UiBuilder;

// The three phase markers of each kind, side by side.
void PhaseMarkers(eng::SceneObject* parent, eng::Vector2 at,
                  std::vector<eng::ObjPtr<eng::SceneObject>>& completed,
                  std::vector<eng::ObjPtr<eng::SceneObject>>& inProgress,
                  std::vector<eng::ObjPtr<eng::SceneObject>>& toBeActivated) {
  for (int i = 0; i < 3; ++i) {
    const eng::Vector2 place{at.x + 160.0f * static_cast<float>(i - 1), at.y};
    const std::string phase = std::to_string(i + 1);
    completed.emplace_back(UiBuilder::Node(parent, "Phase_Completed_" + phase, place, {60, 60}));
    inProgress.emplace_back(UiBuilder::Node(parent, "Phase_In_Progress_" + phase, place, {60, 60}));
    toBeActivated.emplace_back(
        UiBuilder::Node(parent, "Phase_To_Be_Activated_" + phase, place, {60, 60}));
  }
}

// One mission row: its description, its progress and its completed mark; a template, kept hidden.
UI_Quest_WithdrawalTask_Progress* ProgressRow(eng::SceneObject* parent) {
  eng::SceneObject* object = UiBuilder::Node(parent, "Cash_Mission_Row", {0, 0}, {900, 100});
  object->SetActive(false);
  auto* row = object->AddComponent<UI_Quest_WithdrawalTask_Progress>();
  row->tipsText = UiBuilder::Text(object, "Text_Cash_Mission", {-150, 0}, {600, 80});
  row->progressText = UiBuilder::Text(object, "Text_Cash_Mission_Progress", {300, 0}, {600, 80});
  row->slider = UiBuilder::Child<eng::Slider>(object, "Slider_Cash_Mission", {0, -40}, {500, 30});
  row->completed = UiBuilder::Node(object, "Cash_Mission_Completed", {400, 0}, {60, 60});
  return row;
}

// The rows of a level's missions, stacked from the top.
eng::SceneObject* RowList(eng::SceneObject* parent, eng::Vector2 at) {
  eng::SceneObject* list = UiBuilder::Node(parent, "Cash_Mission_Rows", at, {900, 500});
  auto* stack = list->AddComponent<eng::VerticalLayoutGroup>();
  stack->SetChildAlignment(eng::TextAnchor::UpperCenter);
  return list;
}

// One level's block of the task lists: its amount, platform icon, phase markers and slider, and
// the rows of the current phase's missions; a template, kept hidden.
UI_Quest_Withdrawal_Task_Display* TaskDisplay(eng::SceneObject* parent) {
  eng::SceneObject* displayObject = UiBuilder::Node(parent, "Cash_Out_Task", {0, 0}, {1000, 700});
  displayObject->SetActive(false);
  auto* display = displayObject->AddComponent<UI_Quest_Withdrawal_Task_Display>();
  display->cashText =
      UiBuilder::Text(displayObject, "Text_Cash_Out_Task_Amount", {-300, 300}, {600, 80});
  display->payTypeIcon =
      UiBuilder::Child<eng::Image>(displayObject, "PayTypeIcon", {-450, 300}, {80, 80});
  PhaseMarkers(displayObject, {200, 300}, display->completed, display->inProgress,
               display->toBeActivated);
  display->slider = UiBuilder::Child<eng::Slider>(displayObject, "Slider_Cash_Out_Task_Phase",
                                                  {200, 240}, {500, 30});
  display->taskDetails =
      UiBuilder::Node(displayObject, "Cash_Out_Task_Details", {0, -50}, {1000, 550});
  display->transform = RowList(display->taskDetails.Get(), {0, 0});
  display->withdrawalTaskProgress = ProgressRow(display->taskDetails.Get());
  return display;
}

Cash_Start* LevelItem(eng::SceneObject* parent, int index) {
  const float y = 300.0f - 130.0f * static_cast<float>(index);
  eng::SceneObject* object =
      UiBuilder::Node(parent, CashOutLevelName + std::to_string(index), {0, y}, {900, 120});
  object->AddComponent<eng::Image>();
  auto* item = object->AddComponent<Cash_Start>();
  item->PayIcon = UiBuilder::Child<eng::Image>(object, "PayIcon", {-380, 0}, {80, 80});
  item->ExchangePlatformIcon =
      UiBuilder::Child<eng::Image>(object, "ExchangePlatformIcon", {-290, 0}, {80, 80});
  item->CashMoneyAmount =
      UiBuilder::Text(object, "Text_Cash_Out_Level_Amount", {-100, 20}, {600, 80});
  item->ExchangeMoneyAmount =
      UiBuilder::Text(object, "Text_Cash_Out_Level_Label", {-100, -30}, {600, 80});
  item->LockPanel = UiBuilder::Node(object, "Locked", {250, 0}, {350, 100});
  item->LockMoney =
      UiBuilder::Text(item->LockPanel.Get(), "Text_Cash_Out_Level_Balance", {0, 20}, {600, 80});
  item->LockMoneySlider = UiBuilder::Child<eng::Slider>(
      item->LockPanel.Get(), "Slider_Cash_Out_Level_Balance", {0, -30}, {500, 30});
  item->ClaimedPanel = UiBuilder::Node(object, "Claimable", {250, 0}, {350, 100});
  item->TimedPanel = UiBuilder::Node(object, "Timed", {250, 0}, {350, 100});
  auto* timer = UiBuilder::Node(item->TimedPanel.Get(), "Timer_Cash_Out_Level", {0, 30}, {600, 80})
                    ->AddComponent<Component_Corvel_Timer>();
  timer->_RemainTime =
      UiBuilder::Text(timer->GetSceneObject(), "Text_Cash_Out_Level_Time", {0, 0}, {600, 80});
  item->TimedTimer = timer;
  item->sliderCashMission = UiBuilder::Child<eng::Slider>(
      item->TimedPanel.Get(), "Slider_Cash_Out_Level_Phase", {0, -30}, {500, 30});
  item->timeText =
      UiBuilder::Node(item->TimedPanel.Get(), "Cash_Out_Level_Done", {0, -30}, {600, 80});
  PhaseMarkers(item->TimedPanel.Get(), {0, -30}, item->completed, item->inProgress,
               item->toBeActivated);
  item->tipObj = UiBuilder::Node(object, "Tip", {0, 80}, {200, 60});
  item->tipObj->SetActive(false);
  for (eng::SceneObject* state :
       {item->LockPanel.Get(), item->ClaimedPanel.Get(), item->TimedPanel.Get()}) {
    state->SetActive(false);
  }
  // The whole item is its button.
  auto* button = object->AddComponent<eng::Button>();
  button->OnClick().AddListener([held = eng::ObjPtr<Cash_Start>(item)] {
    if (Cash_Start* live = held.Get()) live->OnClick();
  });
  object->SetActive(false);
  return item;
}

}  // namespace cash_out_templates

using namespace cash_out_templates;

eng::SceneObject* CashOutStart() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, CashOutStartName, {0, 0}, {1000, 1400});
  auto* start = root->AddComponent<Exchanage_Cash_Start>();
  const eng::ObjPtr<Exchanage_Cash_Start> held(start);
  start->resourceCashMoney = UiBuilder::Text(root, "Text_Cash_Out_Balance", {0, 620}, {600, 80});
  start->currencyAbbreviation =
      UiBuilder::Text(root, "Text_Cash_Out_Currency", {300, 620}, {600, 80});
  start->PaymentPlatformIcon2 =
      UiBuilder::Child<eng::Image>(root, "PaymentPlatformIcon2", {-400, 620}, {80, 80});
  start->PaymentPlatformIcon3 =
      UiBuilder::Child<eng::Image>(root, "PaymentPlatformIcon3", {-300, 620}, {80, 80});
  // The tab header and buttons.
  start->ExchangeCashSeleclt = UiBuilder::Node(root, "Redeem_Selected", {-200, 540}, {300, 80});
  start->ExchangeCashNotSeleclt =
      UiBuilder::Node(root, "Redeem_Not_Selected", {-200, 540}, {300, 80});
  start->ExchangeCashRecordsSeleclt =
      UiBuilder::Node(root, "Records_Selected", {200, 540}, {300, 80});
  start->ExchangeCashRecordsNotSeleclt =
      UiBuilder::Node(root, "Records_Not_Selected", {200, 540}, {300, 80});
  start->WithdrawTaskBtn =
      UiBuilder::Button(root, CashOutTasksTabName, {-330, 460}, {300, 100}, [held] {
        if (held) held->OnClickExchangeCashTask();
      })->GetSceneObject();
  UiBuilder::Button(root, CashOutRedeemTabName, {0, 460}, {300, 100}, [held] {
    if (held) held->OnClickExchangeCash();
  });
  UiBuilder::Button(root, CashOutRecordsTabName, {330, 460}, {300, 100}, [held] {
    if (held) held->OnClickExchangeCashRecords();
  });
  start->WithdrawTaskSelectBtn =
      UiBuilder::Node(root, "Tasks_Tab_Selected", {-330, 400}, {300, 10});
  start->WithdrawRedeemSelectBtn =
      UiBuilder::Node(root, "Redeem_Tab_Selected", {0, 400}, {300, 10});
  start->WithdrawResultSelectBtn =
      UiBuilder::Node(root, "Records_Tab_Selected", {330, 400}, {300, 10});

  // The tasks tab: one display per level with an open cycle.
  start->WithdrawTaskPanel = UiBuilder::Node(root, "Cash_Out_Tasks", {0, -100}, {1000, 1000});
  start->WithdrawContent =
      UiBuilder::Node(start->WithdrawTaskPanel.Get(), "Cash_Out_Task_List", {0, 0}, {1000, 1000});
  start->WithdrawContent->AddComponent<eng::VerticalLayoutGroup>()->SetChildAlignment(
      eng::TextAnchor::UpperCenter);
  start->WithdrawItem = TaskDisplay(start->WithdrawTaskPanel.Get());

  // The redeem tab: the platform buttons and the level items.
  start->ExchangeCashPanel = UiBuilder::Node(root, "Cash_Out_Redeem", {0, -100}, {1000, 1000});
  eng::SceneObject* redeem = start->ExchangeCashPanel.Get();
  UiBuilder::Button(redeem, "Button_Cash_Out_PayPal", {-250, 420}, {300, 100}, [held] {
    if (held) held->OnClickPayPal();
  });
  UiBuilder::Button(redeem, "Button_Cash_Out_CashApp", {250, 420}, {300, 100}, [held] {
    if (held) held->OnClickCashApp();
  });
  start->PayPalSelect = UiBuilder::Node(redeem, "PayPal_Selected", {-250, 360}, {300, 10});
  start->CashAppSelect = UiBuilder::Node(redeem, "CashApp_Selected", {250, 360}, {300, 10});
  start->PayTMSelect = UiBuilder::Node(redeem, "PayTM_Selected", {0, 360}, {300, 10});
  eng::SceneObject* view = UiBuilder::Node(redeem, "Cash_Out_Levels", {0, -100}, {1000, 800});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = UiBuilder::Node(view, "Content", {0, 0}, {1000, 800});
  scroll->SetContent(eng::LayoutRect::Of(content));
  start->cashScrollRect = scroll;
  for (int i = 0; i < CashOutLevelItems; ++i)
    start->cash_Starts.emplace_back(LevelItem(content, i));

  // The records tab: one row per finished cycle whose period has passed.
  start->ExchangeCashRecordsPanel =
      UiBuilder::Node(root, "Cash_Out_Records", {0, -100}, {1000, 1000});
  start->cash_WaitContent = UiBuilder::Node(start->ExchangeCashRecordsPanel.Get(),
                                            "Cash_Out_Record_List", {0, 0}, {1000, 1000});
  start->cash_WaitContent->AddComponent<eng::VerticalLayoutGroup>()->SetChildAlignment(
      eng::TextAnchor::UpperCenter);
  eng::SceneObject* waitObject =
      UiBuilder::Node(start->ExchangeCashRecordsPanel.Get(), "Cash_Out_Record", {0, 0}, {900, 100});
  waitObject->SetActive(false);
  auto* wait = waitObject->AddComponent<Cash_Wait>();
  wait->PayIcon = UiBuilder::Child<eng::Image>(waitObject, "PayIcon", {-380, 0}, {80, 80});
  wait->ExchangePlatformIcon =
      UiBuilder::Child<eng::Image>(waitObject, "ExchangePlatformIcon", {-290, 0}, {80, 80});
  wait->MoneyText = UiBuilder::Text(waitObject, "Text_Cash_Out_Record_Amount", {200, 0}, {600, 80});
  start->cash_WaitItem = wait;
  for (eng::SceneObject* tab : {start->WithdrawTaskPanel.Get(), start->ExchangeCashPanel.Get(),
                                start->ExchangeCashRecordsPanel.Get()}) {
    tab->SetActive(false);
  }
  return root;
}

eng::SceneObject* CashOutEntry() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, CashOutEntryName, {0, 0}, {1000, 1400});
  root->AddComponent<eng::Image>();
  auto* entry = root->AddComponent<Exchanage_Cash_Diplay>();
  const eng::ObjPtr<Exchanage_Cash_Diplay> held(entry);
  entry->txt_total = UiBuilder::Text(root, "Text_Cash_Out_Entry_Total", {0, 500}, {600, 80});
  entry->PaymentPlatformIcon2 =
      UiBuilder::Child<eng::Image>(root, "PaymentPlatformIcon2", {0, 300}, {80, 80});
  entry->PaymentPlatformIcon3 =
      UiBuilder::Child<eng::Image>(root, "PaymentPlatformIcon3", {300, 300}, {80, 80});
  // Paytm can be chosen here only.
  for (int platform = 0; platform < 3; ++platform) {
    const float x = -300.0f + 300.0f * static_cast<float>(platform);
    UiBuilder::Button(root, CashOutPlatformName + std::to_string(platform), {x, 300}, {260, 100},
                      [held, platform] {
                        if (held) held->OnCliclkSelect(platform);
                      });
  }
  entry->payPalSelect = UiBuilder::Node(root, "PayPal_Selected", {-300, 240}, {260, 10});
  entry->cashAppSelect = UiBuilder::Node(root, "CashApp_Selected", {0, 240}, {260, 10});
  entry->payTMSelect = UiBuilder::Node(root, "PayTM_Selected", {300, 240}, {260, 10});
  eng::SceneObject* email = UiBuilder::Node(root, CashOutEmailInputName, {0, 100}, {800, 100});
  email->AddComponent<eng::Image>();
  auto* field = email->AddComponent<eng::InputField>();
  field->SetTextComponent(UiBuilder::Text(email, "Text", {0, 0}, {600, 80}));
  entry->txt_input = field;
  UiBuilder::Button(root, CashOutNextName, {0, -200}, {300, 100}, [held] {
    if (held) held->OnClick();
  });
  UiBuilder::Button(root, "Button_Cash_Out_Entry_Close", {-420, 620}, {100, 100}, [held] {
    if (held) held->SetClosePanel();
  });
  root->SetActive(false);
  return root;
}

eng::SceneObject* CashOutConfirm() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, CashOutConfirmName, {0, 0}, {1000, 1400});
  root->AddComponent<eng::Image>();
  auto* confirm = root->AddComponent<Exchanage_Cash_Confirm>();
  const eng::ObjPtr<Exchanage_Cash_Confirm> held(confirm);
  confirm->brandImg = UiBuilder::Child<eng::Image>(root, "BrandImg", {0, 500}, {200, 100});
  confirm->txt_total = UiBuilder::Text(root, "Text_Cash_Out_Confirm_Total", {0, 350}, {600, 80});
  confirm->txt_afterTax =
      UiBuilder::Text(root, "Text_Cash_Out_Confirm_After_Tax", {0, 250}, {600, 80});
  confirm->txt_email = UiBuilder::Text(root, "Text_Cash_Out_Confirm_Email", {0, 150}, {600, 80});
  confirm->loadingObj = UiBuilder::Node(root, "Loading", {0, 0}, {200, 200});
  confirm->loadingObj->SetActive(false);
  UiBuilder::Button(root, CashOutConfirmButtonName, {0, -200}, {300, 100}, [held] {
    if (held) held->OnClick();
  });
  UiBuilder::Button(root, "Button_Cash_Out_Confirm_Close", {-420, 620}, {100, 100}, [held] {
    if (held) held->SetClosePanel();
  });
  root->SetActive(false);
  return root;
}

eng::SceneObject* CashOutWithdraw() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, CashOutWithdrawName, {0, 0}, {1000, 1400});
  root->AddComponent<eng::Image>();
  auto* withdraw = root->AddComponent<Exchanage_Cash_Withdraw>();
  const eng::ObjPtr<Exchanage_Cash_Withdraw> held(withdraw);
  // The levels handed back to the start panel after a cash-out: the ones offered to the player.
  withdraw->ExchanagesLists = CashMissionConfigsManager::ExchanagesLists();
  withdraw->payBgImg = UiBuilder::Child<eng::Image>(root, "PayBgImg", {0, 600}, {1000, 120});
  withdraw->payImg = UiBuilder::Child<eng::Image>(root, "PayImg", {-350, 600}, {200, 100});
  withdraw->txt_total1 = UiBuilder::Text(root, "Text_Cash_Out_Withdraw_Total", {0, 500}, {600, 80});
  withdraw->txt_afterTax =
      UiBuilder::Text(root, "Text_Cash_Out_Withdraw_After_Tax", {0, 420}, {600, 80});
  withdraw->emailText = UiBuilder::Text(root, "Text_Cash_Out_Withdraw_Email", {0, 340}, {600, 80});
  eng::SceneObject* body = UiBuilder::Node(root, "Cash_Out_Withdraw_Body", {0, -100}, {1000, 1000});
  auto* layout = body->AddComponent<eng::VerticalLayoutGroup>();
  layout->SetChildAlignment(eng::TextAnchor::UpperCenter);
  withdraw->layoutGroup = layout;
  withdraw->claimUsiong = UiBuilder::Node(body, "Claim_Using", {0, 0}, {1000, 80});
  auto* timer =
      UiBuilder::Node(withdraw->claimUsiong.Get(), "Timer_Cash_Out_Withdraw", {0, 0}, {600, 80})
          ->AddComponent<Component_Corvel_Timer>();
  timer->_RemainTime =
      UiBuilder::Text(timer->GetSceneObject(), "Text_Cash_Out_Withdraw_Window", {0, 0}, {600, 80});
  withdraw->txt_time = timer;
  withdraw->progress = UiBuilder::Node(body, "Cash_Out_Withdraw_Progress", {0, 0}, {1000, 120});
  PhaseMarkers(withdraw->progress.Get(), {0, 20}, withdraw->completed, withdraw->inProgress,
               withdraw->toBeActivated);
  withdraw->slider = UiBuilder::Child<eng::Slider>(
      withdraw->progress.Get(), "Slider_Cash_Out_Withdraw_Phase", {0, -40}, {500, 30});
  withdraw->countdownPrompt = UiBuilder::Node(body, "Countdown_Prompt", {0, 0}, {1000, 80});
  withdraw->countdownPrompt->SetActive(false);
  withdraw->timeText = UiBuilder::Text(withdraw->countdownPrompt.Get(),
                                       "Text_Cash_Out_Withdraw_Countdown", {0, 0}, {600, 80});
  withdraw->taskDetails = UiBuilder::Node(body, "Cash_Out_Withdraw_Details", {0, 0}, {1000, 600});
  withdraw->transform = RowList(withdraw->taskDetails.Get(), {0, 0});
  withdraw->withdrawalTaskProgress = ProgressRow(withdraw->taskDetails.Get());
  UiBuilder::Button(root, CashOutWithdrawCloseName, {-420, 620}, {100, 100}, [held] {
    if (held) held->OnClickClose();
  });
  root->SetActive(false);
  return root;
}

void LinkCashOutPanels(Exchanage_Cash_Start* start, Exchanage_Cash_Diplay* entry,
                       Exchanage_Cash_Confirm* confirm, Exchanage_Cash_Withdraw* withdraw) {
  start->cashDiplay = entry;
  start->cashConfirm = confirm;
  start->cashWithdraw = withdraw;
  entry->cashConfirm = confirm;
  confirm->cashWithdraw = withdraw;
  withdraw->_cashStart = start;
  withdraw->_cashDiplay = entry;
  withdraw->_cashConfirm = confirm;
}

eng::SceneObject* WithdrawalTaskTabButton(eng::SceneObject* parent, std::function<void()> onPress) {
  eng::SceneObject* object =
      UiBuilder::Node(parent, WithdrawalTaskTabButtonName, {0, 620}, {300, 100});
  UiBuilder::MakeButton(object)->OnClick().AddListener(
      [onPress = std::move(onPress)] { onPress(); });
  auto* tab = object->AddComponent<Button_WithdrawalTask>();
  // The selected look is wider, and the tab's marks move with its edge.
  tab->onWidth = 300;
  tab->offWidth = 240;
  tab->onRedDotRoot = {130, 40};
  tab->offRedDotRoot = {100, 40};
  tab->layout = object->AddComponent<eng::LayoutElement>();
  tab->btnOn = UiBuilder::Stretched(object, "On");
  UiBuilder::Text(tab->btnOn.Get(), "Text", {0, 0}, {300, 100})->SetText("Cash Missions");
  tab->btnOff = UiBuilder::Stretched(object, "Off");
  UiBuilder::Text(tab->btnOff.Get(), "Text", {0, 0}, {240, 100})->SetText("Cash Missions");
  tab->redDotRoot = eng::LayoutRect::Of(UiBuilder::Node(object, "RedDot", {100, 40}, {30, 30}));
  tab->lockNoticeRoot =
      eng::LayoutRect::Of(UiBuilder::Node(object, "LockNotice", {100, 40}, {30, 30}));
  tab->Initial();
  return object;
}

eng::SceneObject* WithdrawalTaskList(eng::SceneObject* parent) {
  eng::SceneObject* root = UiBuilder::Node(parent, WithdrawalTaskListName, {0, -100}, {1000, 1200});
  root->SetActive(false);
  auto* group = root->AddComponent<UI_WithdrawalTask_Group>();
  group->transform = UiBuilder::Node(root, "Cash_Mission_Levels", {0, 0}, {1000, 1200});
  group->transform->AddComponent<eng::VerticalLayoutGroup>()->SetChildAlignment(
      eng::TextAnchor::UpperCenter);
  group->uiQuestWithdrawalTaskDisplay = TaskDisplay(root);
  return root;
}

}  // namespace Corvel::Cash::Templates
