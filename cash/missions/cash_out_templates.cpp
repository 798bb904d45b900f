#include "cash/missions/cash_out_templates.h"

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
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::Cash::Templates {

namespace cash_out_templates {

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

eng::Image* Picture(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                    eng::Vector2 size = {80, 80}) {
  return Node(parent, name, at, size)->AddComponent<eng::Image>();
}

eng::Slider* Bar(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  return Node(parent, name, at, {500, 30})->AddComponent<eng::Slider>();
}

template <class Handler>
eng::Button* Button(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                    Handler handler, eng::Vector2 size = {300, 100}) {
  eng::SceneObject* object = Node(parent, name, at, size);
  object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<eng::Button>();
  button->OnClick().AddListener(std::move(handler));
  return button;
}

// The three phase markers of each kind, side by side.
void PhaseMarkers(eng::SceneObject* parent, eng::Vector2 at,
                  std::vector<eng::ObjPtr<eng::SceneObject>>& completed,
                  std::vector<eng::ObjPtr<eng::SceneObject>>& inProgress,
                  std::vector<eng::ObjPtr<eng::SceneObject>>& toBeActivated) {
  for (int i = 0; i < 3; ++i) {
    const eng::Vector2 place{at.x + 160.0f * static_cast<float>(i - 1), at.y};
    const std::string phase = std::to_string(i + 1);
    completed.emplace_back(Node(parent, "Phase_Completed_" + phase, place, {60, 60}));
    inProgress.emplace_back(Node(parent, "Phase_In_Progress_" + phase, place, {60, 60}));
    toBeActivated.emplace_back(Node(parent, "Phase_To_Be_Activated_" + phase, place, {60, 60}));
  }
}

// One mission row: its description, its progress and its completed mark; a template, kept hidden.
UI_Quest_WithdrawalTask_Progress* ProgressRow(eng::SceneObject* parent) {
  eng::SceneObject* object = Node(parent, "Cash_Mission_Row", {0, 0}, {900, 100});
  object->SetActive(false);
  auto* row = object->AddComponent<UI_Quest_WithdrawalTask_Progress>();
  row->tipsText = Text(object, "Text_Cash_Mission", {-150, 0});
  row->progressText = Text(object, "Text_Cash_Mission_Progress", {300, 0});
  row->slider = Bar(object, "Slider_Cash_Mission", {0, -40});
  row->completed = Node(object, "Cash_Mission_Completed", {400, 0}, {60, 60});
  return row;
}

// The rows of a level's missions, stacked from the top.
eng::SceneObject* RowList(eng::SceneObject* parent, eng::Vector2 at) {
  eng::SceneObject* list = Node(parent, "Cash_Mission_Rows", at, {900, 500});
  auto* stack = list->AddComponent<eng::VerticalLayoutGroup>();
  stack->SetChildAlignment(eng::TextAnchor::UpperCenter);
  return list;
}

Cash_Start* LevelItem(eng::SceneObject* parent, int index) {
  const float y = 300.0f - 130.0f * static_cast<float>(index);
  eng::SceneObject* object =
      Node(parent, CashOutLevelName + std::to_string(index), {0, y}, {900, 120});
  object->AddComponent<eng::Image>();
  auto* item = object->AddComponent<Cash_Start>();
  item->PayIcon = Picture(object, "PayIcon", {-380, 0});
  item->ExchangePlatformIcon = Picture(object, "ExchangePlatformIcon", {-290, 0});
  item->CashMoneyAmount = Text(object, "Text_Cash_Out_Level_Amount", {-100, 20});
  item->ExchangeMoneyAmount = Text(object, "Text_Cash_Out_Level_Label", {-100, -30});
  item->LockPanel = Node(object, "Locked", {250, 0}, {350, 100});
  item->LockMoney = Text(item->LockPanel.Get(), "Text_Cash_Out_Level_Balance", {0, 20});
  item->LockMoneySlider = Bar(item->LockPanel.Get(), "Slider_Cash_Out_Level_Balance", {0, -30});
  item->ClaimedPanel = Node(object, "Claimable", {250, 0}, {350, 100});
  item->TimedPanel = Node(object, "Timed", {250, 0}, {350, 100});
  auto* timer = Node(item->TimedPanel.Get(), "Timer_Cash_Out_Level", {0, 30})
                    ->AddComponent<Component_Corvel_Timer>();
  timer->_RemainTime = Text(timer->GetSceneObject(), "Text_Cash_Out_Level_Time");
  item->TimedTimer = timer;
  item->sliderCashMission = Bar(item->TimedPanel.Get(), "Slider_Cash_Out_Level_Phase", {0, -30});
  item->timeText = Node(item->TimedPanel.Get(), "Cash_Out_Level_Done", {0, -30});
  PhaseMarkers(item->TimedPanel.Get(), {0, -30}, item->completed, item->inProgress,
               item->toBeActivated);
  item->tipObj = Node(object, "Tip", {0, 80}, {200, 60});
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
  eng::SceneObject* root = Node(nullptr, CashOutStartName, {0, 0}, {1000, 1400});
  auto* start = root->AddComponent<Exchanage_Cash_Start>();
  const eng::ObjPtr<Exchanage_Cash_Start> held(start);
  start->resourceCashMoney = Text(root, "Text_Cash_Out_Balance", {0, 620});
  start->currencyAbbreviation = Text(root, "Text_Cash_Out_Currency", {300, 620});
  start->PaymentPlatformIcon2 = Picture(root, "PaymentPlatformIcon2", {-400, 620});
  start->PaymentPlatformIcon3 = Picture(root, "PaymentPlatformIcon3", {-300, 620});
  // The tab header and buttons.
  start->ExchangeCashSeleclt = Node(root, "Redeem_Selected", {-200, 540}, {300, 80});
  start->ExchangeCashNotSeleclt = Node(root, "Redeem_Not_Selected", {-200, 540}, {300, 80});
  start->ExchangeCashRecordsSeleclt = Node(root, "Records_Selected", {200, 540}, {300, 80});
  start->ExchangeCashRecordsNotSeleclt = Node(root, "Records_Not_Selected", {200, 540}, {300, 80});
  start->WithdrawTaskBtn = Button(root, CashOutTasksTabName, {-330, 460}, [held] {
                             if (held) held->OnClickExchangeCashTask();
                           })->GetSceneObject();
  Button(root, CashOutRedeemTabName, {0, 460}, [held] {
    if (held) held->OnClickExchangeCash();
  });
  Button(root, CashOutRecordsTabName, {330, 460}, [held] {
    if (held) held->OnClickExchangeCashRecords();
  });
  start->WithdrawTaskSelectBtn = Node(root, "Tasks_Tab_Selected", {-330, 400}, {300, 10});
  start->WithdrawRedeemSelectBtn = Node(root, "Redeem_Tab_Selected", {0, 400}, {300, 10});
  start->WithdrawResultSelectBtn = Node(root, "Records_Tab_Selected", {330, 400}, {300, 10});

  // The tasks tab: one display per level with an open cycle.
  start->WithdrawTaskPanel = Node(root, "Cash_Out_Tasks", {0, -100}, {1000, 1000});
  start->WithdrawContent =
      Node(start->WithdrawTaskPanel.Get(), "Cash_Out_Task_List", {0, 0}, {1000, 1000});
  start->WithdrawContent->AddComponent<eng::VerticalLayoutGroup>()->SetChildAlignment(
      eng::TextAnchor::UpperCenter);
  eng::SceneObject* displayObject =
      Node(start->WithdrawTaskPanel.Get(), "Cash_Out_Task", {0, 0}, {1000, 700});
  displayObject->SetActive(false);
  auto* display = displayObject->AddComponent<UI_Quest_Withdrawal_Task_Display>();
  display->cashText = Text(displayObject, "Text_Cash_Out_Task_Amount", {-300, 300});
  display->payTypeIcon = Picture(displayObject, "PayTypeIcon", {-450, 300});
  PhaseMarkers(displayObject, {200, 300}, display->completed, display->inProgress,
               display->toBeActivated);
  display->slider = Bar(displayObject, "Slider_Cash_Out_Task_Phase", {200, 240});
  display->taskDetails = Node(displayObject, "Cash_Out_Task_Details", {0, -50}, {1000, 550});
  display->transform = RowList(display->taskDetails.Get(), {0, 0});
  display->withdrawalTaskProgress = ProgressRow(display->taskDetails.Get());
  start->WithdrawItem = display;

  // The redeem tab: the platform buttons and the level items.
  start->ExchangeCashPanel = Node(root, "Cash_Out_Redeem", {0, -100}, {1000, 1000});
  eng::SceneObject* redeem = start->ExchangeCashPanel.Get();
  Button(redeem, "Button_Cash_Out_PayPal", {-250, 420}, [held] {
    if (held) held->OnClickPayPal();
  });
  Button(redeem, "Button_Cash_Out_CashApp", {250, 420}, [held] {
    if (held) held->OnClickCashApp();
  });
  start->PayPalSelect = Node(redeem, "PayPal_Selected", {-250, 360}, {300, 10});
  start->CashAppSelect = Node(redeem, "CashApp_Selected", {250, 360}, {300, 10});
  start->PayTMSelect = Node(redeem, "PayTM_Selected", {0, 360}, {300, 10});
  eng::SceneObject* view = Node(redeem, "Cash_Out_Levels", {0, -100}, {1000, 800});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = Node(view, "Content", {0, 0}, {1000, 800});
  scroll->SetContent(eng::LayoutRect::Of(content));
  start->cashScrollRect = scroll;
  for (int i = 0; i < CashOutLevelItems; ++i)
    start->cash_Starts.emplace_back(LevelItem(content, i));

  // The records tab: one row per finished cycle whose period has passed.
  start->ExchangeCashRecordsPanel = Node(root, "Cash_Out_Records", {0, -100}, {1000, 1000});
  start->cash_WaitContent =
      Node(start->ExchangeCashRecordsPanel.Get(), "Cash_Out_Record_List", {0, 0}, {1000, 1000});
  start->cash_WaitContent->AddComponent<eng::VerticalLayoutGroup>()->SetChildAlignment(
      eng::TextAnchor::UpperCenter);
  eng::SceneObject* waitObject =
      Node(start->ExchangeCashRecordsPanel.Get(), "Cash_Out_Record", {0, 0}, {900, 100});
  waitObject->SetActive(false);
  auto* wait = waitObject->AddComponent<Cash_Wait>();
  wait->PayIcon = Picture(waitObject, "PayIcon", {-380, 0});
  wait->ExchangePlatformIcon = Picture(waitObject, "ExchangePlatformIcon", {-290, 0});
  wait->MoneyText = Text(waitObject, "Text_Cash_Out_Record_Amount", {200, 0});
  start->cash_WaitItem = wait;
  for (eng::SceneObject* tab : {start->WithdrawTaskPanel.Get(), start->ExchangeCashPanel.Get(),
                                start->ExchangeCashRecordsPanel.Get()}) {
    tab->SetActive(false);
  }
  return root;
}

eng::SceneObject* CashOutEntry() {
  eng::SceneObject* root = Node(nullptr, CashOutEntryName, {0, 0}, {1000, 1400});
  root->AddComponent<eng::Image>();
  auto* entry = root->AddComponent<Exchanage_Cash_Diplay>();
  const eng::ObjPtr<Exchanage_Cash_Diplay> held(entry);
  entry->txt_total = Text(root, "Text_Cash_Out_Entry_Total", {0, 500});
  entry->PaymentPlatformIcon2 = Picture(root, "PaymentPlatformIcon2", {0, 300});
  entry->PaymentPlatformIcon3 = Picture(root, "PaymentPlatformIcon3", {300, 300});
  // Paytm can be chosen here only.
  for (int platform = 0; platform < 3; ++platform) {
    const float x = -300.0f + 300.0f * static_cast<float>(platform);
    Button(root, CashOutPlatformName + std::to_string(platform), {x, 300},
           [held, platform] {
             if (held) held->OnCliclkSelect(platform);
           },
           {260, 100});
  }
  entry->payPalSelect = Node(root, "PayPal_Selected", {-300, 240}, {260, 10});
  entry->cashAppSelect = Node(root, "CashApp_Selected", {0, 240}, {260, 10});
  entry->payTMSelect = Node(root, "PayTM_Selected", {300, 240}, {260, 10});
  eng::SceneObject* email = Node(root, CashOutEmailInputName, {0, 100}, {800, 100});
  email->AddComponent<eng::Image>();
  auto* field = email->AddComponent<eng::InputField>();
  field->SetTextComponent(Text(email, "Text"));
  entry->txt_input = field;
  Button(root, CashOutNextName, {0, -200}, [held] {
    if (held) held->OnClick();
  });
  Button(root, "Button_Cash_Out_Entry_Close", {-420, 620},
         [held] {
           if (held) held->SetClosePanel();
         },
         {100, 100});
  root->SetActive(false);
  return root;
}

eng::SceneObject* CashOutConfirm() {
  eng::SceneObject* root = Node(nullptr, CashOutConfirmName, {0, 0}, {1000, 1400});
  root->AddComponent<eng::Image>();
  auto* confirm = root->AddComponent<Exchanage_Cash_Confirm>();
  const eng::ObjPtr<Exchanage_Cash_Confirm> held(confirm);
  confirm->brandImg = Picture(root, "BrandImg", {0, 500}, {200, 100});
  confirm->txt_total = Text(root, "Text_Cash_Out_Confirm_Total", {0, 350});
  confirm->txt_afterTax = Text(root, "Text_Cash_Out_Confirm_After_Tax", {0, 250});
  confirm->txt_email = Text(root, "Text_Cash_Out_Confirm_Email", {0, 150});
  confirm->loadingObj = Node(root, "Loading", {0, 0}, {200, 200});
  confirm->loadingObj->SetActive(false);
  Button(root, CashOutConfirmButtonName, {0, -200}, [held] {
    if (held) held->OnClick();
  });
  Button(root, "Button_Cash_Out_Confirm_Close", {-420, 620},
         [held] {
           if (held) held->SetClosePanel();
         },
         {100, 100});
  root->SetActive(false);
  return root;
}

eng::SceneObject* CashOutWithdraw() {
  eng::SceneObject* root = Node(nullptr, CashOutWithdrawName, {0, 0}, {1000, 1400});
  root->AddComponent<eng::Image>();
  auto* withdraw = root->AddComponent<Exchanage_Cash_Withdraw>();
  const eng::ObjPtr<Exchanage_Cash_Withdraw> held(withdraw);
  // The levels handed back to the start panel after a cash-out: the ones offered to the player.
  withdraw->ExchanagesLists = CashMissionConfigsManager::ExchanagesLists();
  withdraw->payBgImg = Picture(root, "PayBgImg", {0, 600}, {1000, 120});
  withdraw->payImg = Picture(root, "PayImg", {-350, 600}, {200, 100});
  withdraw->txt_total1 = Text(root, "Text_Cash_Out_Withdraw_Total", {0, 500});
  withdraw->txt_afterTax = Text(root, "Text_Cash_Out_Withdraw_After_Tax", {0, 420});
  withdraw->emailText = Text(root, "Text_Cash_Out_Withdraw_Email", {0, 340});
  eng::SceneObject* body = Node(root, "Cash_Out_Withdraw_Body", {0, -100}, {1000, 1000});
  auto* layout = body->AddComponent<eng::VerticalLayoutGroup>();
  layout->SetChildAlignment(eng::TextAnchor::UpperCenter);
  withdraw->layoutGroup = layout;
  withdraw->claimUsiong = Node(body, "Claim_Using", {0, 0}, {1000, 80});
  auto* timer = Node(withdraw->claimUsiong.Get(), "Timer_Cash_Out_Withdraw")
                    ->AddComponent<Component_Corvel_Timer>();
  timer->_RemainTime = Text(timer->GetSceneObject(), "Text_Cash_Out_Withdraw_Window");
  withdraw->txt_time = timer;
  withdraw->progress = Node(body, "Cash_Out_Withdraw_Progress", {0, 0}, {1000, 120});
  PhaseMarkers(withdraw->progress.Get(), {0, 20}, withdraw->completed, withdraw->inProgress,
               withdraw->toBeActivated);
  withdraw->slider = Bar(withdraw->progress.Get(), "Slider_Cash_Out_Withdraw_Phase", {0, -40});
  withdraw->countdownPrompt = Node(body, "Countdown_Prompt", {0, 0}, {1000, 80});
  withdraw->countdownPrompt->SetActive(false);
  withdraw->timeText = Text(withdraw->countdownPrompt.Get(), "Text_Cash_Out_Withdraw_Countdown");
  withdraw->taskDetails = Node(body, "Cash_Out_Withdraw_Details", {0, 0}, {1000, 600});
  withdraw->transform = RowList(withdraw->taskDetails.Get(), {0, 0});
  withdraw->withdrawalTaskProgress = ProgressRow(withdraw->taskDetails.Get());
  Button(root, CashOutWithdrawCloseName, {-420, 620},
         [held] {
           if (held) held->OnClickClose();
         },
         {100, 100});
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

}  // namespace Corvel::Cash::Templates
