/*
 * Answers what the quest screens ask for by handing each call on: quest requests go to the
 * out-game driver port, and withdrawal-task calls go to Manager_CashMission or to the widgets
 * found on the scene objects passed in. QuestScreenFlows keeps no state of its own. A subscription
 * lives in a watch object returned as a shared_ptr<void>, and the screen stays subscribed for as
 * long as it holds that pointer. Singletons tested with IsValidInstance may be absent, and the
 * answer is then false, null or no action.
 */
#include "app/quest_flows/quest_screen_flows.h"

#include <utility>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_out_templates.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/withdrawal_task_widgets.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "games/minigames/bumblebee_ui.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/game_ui_roulette.h"
#include "games/minigames/slice_ui_fruit.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "lobby/lobby_menus.h"
#include "net/protocol/quest_records.h"
#include "quests/minigames/renewal_ui_mini_game_list.h"
#include "quests/quest/group_ui_quest_category_tab_button.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::Quest {

namespace quest_screen_flows {

// Told of every change of the login account record while it is registered.
class AccountObserver final : public Data::IObserverGeneric<rt::Ref<Shared::Info_Account>> {
 public:
  explicit AccountObserver(std::function<void()> refresh) : refresh_(std::move(refresh)) {}
  void OnChanged(const rt::Ref<Shared::Info_Account>& changeValue) override {
    // The new record is not passed on, so refresh has to read the account again itself. A null
    // record is skipped, and so is an empty callback, since calling an empty std::function throws.
    if (changeValue && refresh_) refresh_();
  }

 private:
  std::function<void()> refresh_;
};

// Drops its subscriptions when released.
struct AccountWatch {
  // Kept so that the destructor can hand the driver the same handler for removal; it stays empty
  // when rate-us was not available at the time of watching.
  rt::Event<>::Handler rateUs;
  std::shared_ptr<Data::IObserver> observer;
  // The holder decides when this runs, which can be after the driver or the client info is gone,
  // so both are looked up again and checked here. The two subscriptions are independent: either
  // may be missing without stopping the removal of the other.
  ~AccountWatch() {
    if (rateUs) {
      if (auto* driver = UIKit::OutgameDriverPort::Find())
        driver->RemoveRateUsCompleteHandler(rateUs);
    }
    if (!observer || !Data::Manager_Client_Info::IsValidInstance()) return;
    Data::Manager_Client_Info::Instance().Info_User_Login_Account().RemoveObserver(observer);
  }
};

// Keep it behind its shared_ptr. A by-value copy would remove the subscription as soon as the copy
// died, while the original still counted on it.
struct WithdrawalWatch {
  int id = 0;
  ~WithdrawalWatch() {
    if (Manager_CashMission::IsValidInstance())
      Manager_CashMission::Instance()->RemoveRefreshTheTaskPageButtonEvent(id);
  }
};

}  // namespace quest_screen_flows

using namespace quest_screen_flows;

// This and the six forwards below are not coroutines: they return the driver's own task, so
// nothing of this object is needed while that task runs.
eng::task::Task<void> QuestScreenFlows::GetLobbyQuest(std::function<void()> onComplete) {
  return UIKit::OutgameDriverPort::Get().GetLobbyQuest(std::move(onComplete));
}
eng::task::Task<void> QuestScreenFlows::Complete_Lobby_Quest(int32_t questMainIndex,
                                                             int32_t questSubIndex, bool rewardAds,
                                                             std::function<void()> onFailed) {
  return UIKit::OutgameDriverPort::Get().Complete_Lobby_Quest(questMainIndex, questSubIndex,
                                                              rewardAds, std::move(onFailed));
}
eng::task::Task<void> QuestScreenFlows::LobbyQuestMainComplete(int32_t questMainIndex,
                                                               std::function<void()> onFailed) {
  return UIKit::OutgameDriverPort::Get().LobbyQuestMainComplete(questMainIndex,
                                                                std::move(onFailed));
}
eng::task::Task<void> QuestScreenFlows::LobbyQuestTabComplete(int32_t questMainIndex,
                                                              std::function<void()> onFailed) {
  return UIKit::OutgameDriverPort::Get().LobbyQuestTabComplete(questMainIndex, std::move(onFailed));
}
// Seasonal rewards take two steps: the answer returned here, or by LobbySeasonalTabComplete, is of
// the type that ApplyComplete_Lobby_SeasonalReward takes, so the caller can act on it in between.
eng::task::Task<IQuestScreenFlows::SeasonalAnswer> QuestScreenFlows::RequestComplete_Lobby_Seasonal(
    int32_t questMainIndex, int32_t questSubIndex) {
  return UIKit::OutgameDriverPort::Get().RequestComplete_Lobby_Seasonal(questMainIndex,
                                                                        questSubIndex);
}
eng::task::Task<IQuestScreenFlows::SeasonalAnswer> QuestScreenFlows::LobbySeasonalTabComplete() {
  return UIKit::OutgameDriverPort::Get().LobbySeasonalTabComplete();
}
eng::task::Task<void> QuestScreenFlows::ApplyComplete_Lobby_SeasonalReward(
    SeasonalAnswer response, std::function<void()> onComplete) {
  return UIKit::OutgameDriverPort::Get().ApplyComplete_Lobby_SeasonalReward(std::move(response),
                                                                            std::move(onComplete));
}

eng::task::Task<bool> QuestScreenFlows::ShowWaitingAdPopup(int32_t placement) {
  // Shared between this coroutine and both callbacks, so a callback kept beyond the coroutine's
  // frame still writes to live memory. It starts false, so an ad that ends without either callback
  // counts as not watched.
  auto watched = std::make_shared<bool>(false);
  std::function<void()> onSuccess = [watched] { *watched = true; };
  // The last callback wins: a success followed by a failure gives false.
  std::function<void()> onFailed = [watched] { *watched = false; };
  co_await UIKit::OutgameDriverPort::Get().ShowWaitingAdPopup(placement, std::move(onSuccess),
                                                              std::move(onFailed));
  // Read only after the driver's task has ended, so a callback that came later would not change
  // the result.
  co_return *watched;
}

bool QuestScreenFlows::IsOpenedPopup() {
  return UIKit::OutgameDriverPort::Get().IsOpenedPopup();
}

bool QuestScreenFlows::IsQuestTabCurrent() {
  return Lobby::Bottom_Common_Menu::GetCurrentTabType() == Lobby::eLobbyTabType::Quest;
}

bool QuestScreenFlows::IsTutorialProgressing() {
  return Data::Manager_Tutorial::IsValidInstance() &&
         Data::Manager_Tutorial::Instance()->IsProgressing();
}

// Both conditions are tested once, at the time of the call. If rate-us becomes available
// afterwards, the screen has to watch again to hear of it. The result is never null: for a
// verified account without rate-us it is a watch that holds nothing and removes nothing.
std::shared_ptr<void> QuestScreenFlows::WatchAccountChanges(std::function<void()> refresh) {
  auto watch = std::make_shared<AccountWatch>();
  if (!Data::Manager_Client_Info::IsValidInstance()) return watch;
  auto& data = Data::Manager_Client_Info::Instance();
  if (data.Info_User_Local().RateUs().IsAvailable()) {
    // Copied here because refresh is moved into the observer below; moving it first would leave
    // the second subscriber with an emptied function.
    watch->rateUs = rt::Event<>::Handler(refresh);
    UIKit::OutgameDriverPort::Get().AddRateUsCompleteHandler(watch->rateUs);
  }
  auto& account = data.Info_User_Login_Account();
  if (!account.IsEmailVerified()) {
    watch->observer = std::make_shared<AccountObserver>(std::move(refresh));
    account.AddObserver(watch->observer);
  }
  return watch;
}

bool QuestScreenFlows::IsWithdrawalTaskSelected() {
  return Manager_CashMission::IsValidInstance() &&
         Manager_CashMission::Instance()->_selectedButton_WithdrawalIndex;
}

// Clears the same flag that IsWithdrawalTaskSelected reads.
void QuestScreenFlows::ResetWithdrawalTaskSelection() {
  if (Manager_CashMission::IsValidInstance())
    Manager_CashMission::Instance()->_selectedButton_WithdrawalIndex = false;
}

std::shared_ptr<void> QuestScreenFlows::WatchWithdrawalTaskButton(std::function<void()> refresh) {
  if (!Manager_CashMission::IsValidInstance()) return nullptr;
  // Created before subscribing, so a failed allocation can't leave a subscription that nobody
  // removes.
  auto watch = std::make_shared<WithdrawalWatch>();
  watch->id = Manager_CashMission::Instance()->AddRefreshTheTaskPageButtonEvent(std::move(refresh));
  return watch;
}

// True at the first level whose missions are not all finished. With an empty level, a finished one
// and an unfinished one, the loop skips the first, passes the second and returns true at the
// third. An empty list, or one with everything finished, gives false.
bool QuestScreenFlows::WantsWithdrawalTaskButton() {
  if (!Manager_CashMission::IsValidInstance()) return false;
  for (const auto& level : CashExchangeManager::GetWithdrawalStatusList()) {
    // front() on an empty level would be undefined behaviour. Only the first entry's cash stands
    // for the level.
    if (level.empty()) continue;
    if (!Manager_CashMission::Instance()->TargetCashAndCountFinishAllMission(level.front().cash))
      return true;
  }
  return false;
}

void QuestScreenFlows::PressWithdrawalTask(eng::SceneObject* button,
                                           std::function<void(bool)> tabShow) {
  auto* task = button ? button->GetComponent<Button_WithdrawalTask>() : nullptr;
  if (!task) return;
  // Set before the click so that the callback is in place while OnClick runs; it replaces the one
  // from an earlier press.
  task->TabShow = std::move(tabShow);
  task->OnClick();
}

void QuestScreenFlows::InitialWithdrawalTask(eng::SceneObject* button) {
  if (auto* task = button ? button->GetComponent<Button_WithdrawalTask>() : nullptr)
    task->Initial();
}

void QuestScreenFlows::InitWithdrawalTaskView(eng::SceneObject* view) {
  if (auto* group = view ? view->GetComponent<UI_WithdrawalTask_Group>() : nullptr) group->Init();
}

// A later Set for the same type takes the place of the opener installed here, which the mini-game
// list tests rely on to record taps.
void RegisterQuestScreenFlows() {
  QuestScreenPorts::SetFlows(std::make_shared<QuestScreenFlows>());
  MiniGameOpeners::Set(Shared::MINIGAME_TYPE::ROULETTE, [] { MiniGame::Game_UI_Roulette::Open(); });
  MiniGameOpeners::Set(Shared::MINIGAME_TYPE::LUCKYCARD,
                       [] { MiniGame::Game_UI_Lucky_Card::Open(); });
  MiniGameOpeners::Set(Shared::MINIGAME_TYPE::BUMBLEBEE, [] { MiniGame::Bumblebee_UI::Open(); });
  MiniGameOpeners::Set(Shared::MINIGAME_TYPE::FRUITSLICE, [] { MiniGame::Slice_UI_Fruit::Open(); });
}

eng::SceneObject* AttachWithdrawalTask(eng::SceneObject* questTemplate) {
  auto* group =
      questTemplate
          ? questTemplate->GetComponentInChildren<Group_UI_Quest_Category_Tab_Button>(true)
          : nullptr;
  // Without a category tab group there is nothing to attach to, and the template, or null, goes
  // back unchanged.
  if (!group) return questTemplate;
  // The button's callback holds this checked pointer and not the raw one, because a press may come
  // after the group has been destroyed; Get() then gives null and the press does nothing.
  const eng::ObjPtr<Group_UI_Quest_Category_Tab_Button> held(group);
  eng::SceneObject* button =
      Cash::Templates::WithdrawalTaskTabButton(group->GetSceneObject(), [held] {
        if (Group_UI_Quest_Category_Tab_Button* live = held.Get()) live->PressWithdrawalTask();
      });
  group->Button_WithdrawalTask = button;
  group->WithdrawalTaskButton = button;
  // The list takes the pages' place when the tab shows it.
  eng::SceneObject* pages = group->ListRoot.Get();
  // Falls back to the template itself when ListRoot is unset or has no parent.
  eng::SceneObject* listParent = pages && pages->Parent() ? pages->Parent() : questTemplate;
  group->UIWithdrawalTaskGroup = Cash::Templates::WithdrawalTaskList(listParent);
  return questTemplate;
}

}  // namespace Corvel::Quest
