/*
 * Runs one coroutine per event, in which a reward or progress event becomes a popup, a server call
 * or an effect. Each Handle passes its HandleAsync to RunHandleAsync together with shared
 * references to the handler and the event, so both outlive the waits inside. SetComplete is the
 * last step of each coroutine and comes after the awaited work. A missing popup, list or record,
 * or an unsuccessful response, skips the work and still reaches SetComplete, so the event does not
 * stay open.
 */
#include "app/event_handlers/rewards/reward_handlers.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/event_handlers/registry/handler_registration.h"
#include "appcore/scenes/path_system_resource.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/quest_containers.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/core/log_shape.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/account_records.h"
#include "net/protocol/quest_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "quests/reddot/helper_red_dot.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame::Event {

namespace reward_handlers {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// A null response counts as a failure, so callers can test the result of a call once and then read
// the response without a null check of their own.
template <class T>
bool IsSuccess(const rt::Ref<T>& response) {
  return response && response->errorCode == Shared::ErrorCode::SUCCESS;
}

UIKit::IOutgameDriver& FlowDriver() {
  return UIKit::OutgameDriverPort::Get();
}

// Returns null when there is no valid UI manager; callers test the pointer before adding a popup.
UIManager* Ui() {
  return UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
}

}  // namespace reward_handlers

using reward_handlers::IsSuccess;
using reward_handlers::Wrapper;

// Ties each handler class to the kClassName of its event class. A handler added to this group
// needs its own line here as well as its declaration.
void RegisterRewardHandlers() {
  RegisterHandlerByEventName<Handler_Reward_Collect>(Reward_Collect::kClassName);
  RegisterHandlerByEventName<Handler_Exp_Collect_Game>(Exp_Collect_Game::kClassName);
  RegisterHandlerByEventName<Handler_AddItems>(AddItems::kClassName);
  RegisterHandlerByEventName<Handler_WinnersTip>(WinnersTip::kClassName);
  RegisterHandlerByEventName<Handler_Gauge_Increase_Normal_Quest>(
      Gauge_Increase_Normal_Quest::kClassName);
  RegisterHandlerByEventName<Handler_Complete_Achieve>(Complete_Achieve::kClassName);
  RegisterHandlerByEventName<Handler_Compancation>(Compancation::kClassName);
  RegisterHandlerByEventName<Handler_Popup_Reserve_Corvel_Tour>(
      Popup_Reserve_Corvel_Tour::kClassName);
}

void Handler_Reward_Collect::Handle(const std::shared_ptr<Reward_Collect>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Reward_Collect::HandleAsync(
    std::shared_ptr<Handler_Reward_Collect> self, std::shared_ptr<Reward_Collect> target) {
  // The wait lasts as long as the collect flow, so the event stays in progress until the effects
  // have ended.
  co_await reward_handlers::FlowDriver().Reward_Collect(target->Data);
  self->SetComplete(target);
}

void Handler_Exp_Collect_Game::Handle(const std::shared_ptr<Exp_Collect_Game>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Exp_Collect_Game::HandleAsync(
    std::shared_ptr<Handler_Exp_Collect_Game> self, std::shared_ptr<Exp_Collect_Game> target) {
  co_await reward_handlers::FlowDriver().Exp_Collect_GameProcessAsync(target->Info_Game_EndLevel);
  self->SetComplete(target);
}

void Handler_AddItems::Handle(const std::shared_ptr<AddItems>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_AddItems::HandleAsync(std::shared_ptr<Handler_AddItems> self,
                                                    std::shared_ptr<AddItems> target) {
  co_await reward_handlers::FlowDriver().OpenAchievementUnlockPopup();
  self->SetComplete(target);
}

void Handler_WinnersTip::Handle(const std::shared_ptr<WinnersTip>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_WinnersTip::HandleAsync(std::shared_ptr<Handler_WinnersTip> self,
                                                      std::shared_ptr<WinnersTip> target) {
  co_await reward_handlers::FlowDriver().OpenWinnersTip(target->RoomId);
  self->SetComplete(target);
}

void Handler_Gauge_Increase_Normal_Quest::Handle(
    const std::shared_ptr<Gauge_Increase_Normal_Quest>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Gauge_Increase_Normal_Quest::HandleAsync(
    std::shared_ptr<Handler_Gauge_Increase_Normal_Quest> self,
    std::shared_ptr<Gauge_Increase_Normal_Quest> target) {
  // The tab or its list may be absent. In that case there is no gauge to wait for and the event
  // completes at once.
  Quest::Quest_UI_Lobby_Tab* tab = Quest::Quest_UI_Lobby_Tab::GetLobbyQuestTab();
  Quest::Renewal_UI_Quest_List* list = tab ? tab->UiQuestListRenewal() : nullptr;
  if (list) {
    const auto& quests = Data::Manager_Client_Info::Instance().Container_Quest_Mission_Info();
    // A quest index without data gives a null quest, and the null pointer is what the list
    // receives.
    const auto quest = quests ? quests->GetData(target->QuestMainIndex) : nullptr;
    // The flag is shared by the callback and the wait condition. Each lambda holds its own
    // reference, so the callback can still write to it whenever the list calls, even after this
    // coroutine has gone.
    auto done = std::make_shared<bool>(false);
    const std::function<void()> onGrown = [done] { *done = true; };
    const std::function<bool()> grown = [done] { return *done; };
    list->IncreaseNormalProgress_Quest(quest.get(), onGrown);
    // Checked once a frame: the list calls back when its gauge has grown.
    co_await eng::task::WaitUntil(grown);
  }
  self->SetComplete(target);
}

void Handler_Complete_Achieve::Handle(const std::shared_ptr<Complete_Achieve>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Complete_Achieve::HandleAsync(
    std::shared_ptr<Handler_Complete_Achieve> self, std::shared_ptr<Complete_Achieve> target) {
  auto response = co_await Wrapper::Instance()->GetLobbyAchieve();
  if (IsSuccess(response)) {
    // The answer goes into the client's data before the completion flow starts, so that flow
    // begins with the fresh achievement state already applied.
    Data::Manager_Client_Info::Instance().ApplyAchieve(response);
    // Points into the response's own list. It stays valid across the wait below because the
    // response is a local of this coroutine and its list is not changed here.
    const Shared::Mission_Quest* achieve = nullptr;
    // The first quest of type ACHIEVE is taken and later ones are ignored; with none in the list
    // the pointer stays null and no completion is requested.
    for (const Shared::Mission_Quest& quest : response->listMission_Quest) {
      if (quest.questType == Shared::QUEST_TYPE::ACHIEVE) {
        achieve = &quest;
        break;
      }
    }
    // An achievement without finished sub-quests has nothing to collect, so the completion call is
    // left out.
    if (achieve && !Data::Container_Quest_Mission_Info::GetCompleteSubsList(achieve).empty()) {
      auto completed = co_await reward_handlers::FlowDriver().LobbyAchieveMainAllComplete(
          achieve->questIndex, nullptr);
      // The collect flow has already reserved the reward's display.
      if (IsSuccess(completed))
        RedDot::Helper_Red_Dot::ClearRedDot(Shared::RedDotType::ACHIEVE_COMPLETE);
    }
  }
  self->SetComplete(target);
}

void Handler_Compancation::Handle(const std::shared_ptr<Compancation>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Compancation::HandleAsync(std::shared_ptr<Handler_Compancation> self,
                                                        std::shared_ptr<Compancation> target) {
  // A copy: the sign-in record may be replaced while a popup is open.
  std::vector<Shared::Payment_Operator> payments;
  // Either the account or its sign-in record may be missing. The list is then empty, the loop does
  // nothing and the event completes.
  if (const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account()) {
    if (const auto& login = account->Get())
      payments.assign(login->operatorPayments.begin(), login->operatorPayments.end());
  }
  const auto paths = App::Path_System_Resource::Instance();
  const std::string guid = paths ? paths->UICommonPrize : std::string();
  for (const Shared::Payment_Operator& payment : payments) {
    // Several payments may share the event's index. With indexes 5, 8, 5 and an event for 5, the
    // first and third open a popup and the second is passed over.
    if (payment.payIdx != target->payIdx) continue;
    // The operator's message may name the player or a balance: the log shows its length.
    eng::Log::Info("[Handler_Compancation] payment " + std::to_string(payment.payIdx) + ": " +
                   eng::LogShape("operator message", payment.msg.Value()));
    // Built afresh for each payment and kept in the coroutine until the popup has closed, so the
    // pointer handed to Add stays valid during the wait.
    UIParams params;
    params.Set("PARAM_PAYIDX", rt::Box(payment.payIdx));
    params.Set("PARAM_MSG", rt::Box(payment.msg.Value()));
    // The popup gets its own shared copy of the rewards, independent of the payments list.
    params.Set("PARAM_REWARDS", rt::Box(std::make_shared<const std::vector<Shared::ItemTypeValue>>(
                                    payment.rewards.begin(), payment.rewards.end())));
    // Fetched again for each payment, because the pointer from the previous pass may no longer
    // hold after a popup's wait.
    UIManager* ui = reward_handlers::Ui();
    auto* popup = ui ? ui->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE, &params) : nullptr;
    // Waiting here shows the popups one after another. One that could not be added is passed over
    // and the loop goes on.
    if (popup) co_await popup->Await();
  }
  self->SetComplete(target);
}

void Handler_Popup_Reserve_Corvel_Tour::Handle(
    const std::shared_ptr<Popup_Reserve_Corvel_Tour>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Corvel_Tour::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Corvel_Tour> self,
    std::shared_ptr<Popup_Reserve_Corvel_Tour> target) {
  auto& popups = LobbyEvent::Manager_Lobby_Event_Popup::Instance();
  const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
  // A tour id of 0 counts as no tour, and an id without tour data is treated the same way: nothing
  // opens and nothing is recorded.
  const bool known = target->TourId != 0 && tours && tours->GetData(target->TourId);
  // With IgnoreOpenedCheck set, the stored mark is not consulted and the popup may open again on
  // the same day.
  const bool shownToday =
      known && !target->IgnoreOpenedCheck &&
      popups.IsTodayOpenedCorvelTourPopup(target->TourId, target->EntryFeeType, target->PopupType);
  if (known && !shownToday && !target->Guid.empty()) {
    // Recorded before the wait, so the popup already counts as opened today while it is on screen.
    // The mark is also written when IgnoreOpenedCheck let the popup through.
    popups.SaveTodayOpenedCorvelTourPopup(target->TourId, target->EntryFeeType, target->PopupType);
    UIManager* ui = reward_handlers::Ui();
    // The popup reads its parameters from the event itself, which the coroutine's shared reference
    // keeps alive until the popup has closed.
    auto* popup =
        ui ? ui->Add<UI::Popup::Popup_UI_Base_Event>(target->Guid, eUILayer::BASE, &target->Param)
           : nullptr;
    if (popup) co_await popup->Await();
  }
  self->SetComplete(target);
}

}  // namespace Corvel::Outgame::Event
