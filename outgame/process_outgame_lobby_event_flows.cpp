/*
 * Fetches the lobby's mission events, claims finished ones from the server and shows or queues
 * what they pay. A multi-event claim starts in Complete_Lobby_Multi_EventProcess, which checks the
 * record, and goes on to GetLobbyEventReward, which asks the server and applies the answer. The
 * reward is then either played at once, popup by popup, or reserved in the event queue. The
 * records in Manager_Client_Info are the shared state: flows look them up by event index, and
 * again after an answer or a long wait may have changed them.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/helper_lobby_event_resource.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/event_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace lobby_event_flows {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// Null when the container is not there yet. The result shares ownership, so a flow can hold the
// record across a co_await.
std::shared_ptr<const Shared::Mission_Event> Record(int32_t eventIndex) {
  const auto& events = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  if (!events) return nullptr;
  return events->GetData(eventIndex);
}

// A null record counts as no multi event, so callers pass the result of Record without a check of
// their own.
bool IsMultiEvent(const Shared::Mission_Event* record) {
  return record && record->eventType == Shared::EVENT_GOAL_TYPE::MULTI_EVENT;
}

eng::task::Task<void> ErrorBox(Shared::ErrorCode code) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->GetResultAsync();
}

// Opens the popup of the template on the base layer with its event and waits for its close.
eng::task::Task<void> OpenEventPopup(std::string guid, int32_t eventIndex) {
  // An empty guid, like a popup that cannot be added below, ends the flow quietly: the caller sees
  // no difference from a popup that was closed.
  if (guid.empty()) co_return;
  // The parameters live in the coroutine's frame, so the pointer given to Add stays valid until
  // the popup has closed.
  UIParams params;
  params.Set("EventIndex", rt::Box(eventIndex));
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE, &params);
  if (!popup) co_return;
  co_await popup->Await();
}

}  // namespace lobby_event_flows

using lobby_event_flows::Wrapper;

eng::task::Task<bool> Process_Outgame::GetLobbyEventListAsync() {
  rt::Ref<Shared::UserEvents> response;
  {
    // The inner scope drops the indicator as soon as the answer is in, before the error box waits
    // for the player.
    UIKit::Block_Indicator indicator("GetLobbyEventListAsync");
    response = co_await Wrapper::Instance()->GetEventList();
  }
  // A missing answer gives a silent false; an answer with an error code shows its box first. Only
  // a success is applied, so a failed fetch leaves the held records as they were.
  if (!response) co_return false;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    co_await lobby_event_flows::ErrorBox(response->errorCode);
    co_return false;
  }
  Data::Manager_Client_Info::Instance().Apply(response);
  co_return true;
}

// Adds the CASH and REAL_CASH values into a single CASH entry and skips the other types. CASH 2,
// REAL_CASH 3 and 100 of another type give one CASH entry of 5. A sum that is not above zero gives
// nullopt, which lets the caller leave out the cash check.
std::optional<std::vector<Shared::ItemTypeValue>> Process_Outgame::GetCashRewardSum(
    const std::vector<Shared::ItemTypeValue>& rewards) {
  rt::Decimal sum;
  for (const Shared::ItemTypeValue& reward : rewards) {
    if (reward.type == Shared::REWARD_TYPE::CASH || reward.type == Shared::REWARD_TYPE::REAL_CASH)
      sum = sum + reward.value;
  }
  if (!(sum > rt::Decimal())) return std::nullopt;
  Shared::ItemTypeValue cash;
  cash.type = Shared::REWARD_TYPE::CASH;
  cash.value = sum;
  return std::vector<Shared::ItemTypeValue>{cash};
}

// The list is made with the first index, so a null pointer means that nothing is complete. An
// index already held is not added again: 7, 7, 9 leaves 7, 9 in that order, and one popup is
// reserved for each.
void Process_Outgame::AddCompleteEvent_Level_UpIndex(std::shared_ptr<std::vector<int32_t>>& indices,
                                                     int32_t masterEventIndex) {
  if (!indices) indices = std::make_shared<std::vector<int32_t>>();
  for (const int32_t held : *indices) {
    if (held == masterEventIndex) return;
  }
  indices->push_back(masterEventIndex);
}

// Works on a list just fetched and stops without it, so popups are not reserved from old progress.
// An event is reserved when its target is reached and its reward is still to be received.
eng::task::Task<void> Process_Outgame::Complete_Lobby_Level_Up_EventProcess() {
  const bool fetched = co_await Instance().GetLobbyEventListAsync();
  if (!fetched) co_return;
  const auto& events = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  if (!events) co_return;
  std::shared_ptr<std::vector<int32_t>> complete;
  for (const Shared::EVENT_GOAL_TYPE type :
       {Shared::EVENT_GOAL_TYPE::LEVELUP, Shared::EVENT_GOAL_TYPE::LEVELBLAST}) {
    auto masters = events->GetMasterEventList(type, Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
    if (!masters) continue;
    for (const auto& master : *masters) {
      if (!master) continue;
      bool finished = false;
      auto subs = events->GetSubEventList(master->eventIndex);
      // With sub events, the master's own counters are not looked at: one sub that is full and
      // unclaimed is enough. Subs at 5 of 5 received and 3 of 3 not received reserve the master's
      // popup, and the index kept is the master's.
      if (subs && !subs->empty()) {
        for (const auto& sub : *subs) {
          if (sub && sub->currentValue >= sub->targetValue && !sub->isReceived) finished = true;
        }
      } else {
        finished = master->currentValue >= master->targetValue && !master->isReceived;
      }
      if (finished) AddCompleteEvent_Level_UpIndex(complete, master->eventIndex);
    }
  }
  if (!complete) co_return;
  for (const int32_t index : *complete) {
    LobbyEvent::Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Lobby_EventEvent(index, true,
                                                                                     true, true);
  }
}

eng::task::Task<void> Process_Outgame::OpenReservedLobbyEventPopup(int32_t eventIndex,
                                                                   bool autoClose) {
  (void)autoClose;
  // With no record or no popup guid the flow ends before SetOpenedPopup, so the note of the opened
  // popup does not change.
  const auto record = lobby_event_flows::Record(eventIndex);
  if (!record) co_return;
  const std::string guid = LobbyEvent::Helper_Lobby_Event_Resource::GetMission_EventPopupGuid(
      record->eventType, record->resourceName);
  if (guid.empty()) co_return;
  // Noted before the wait, because OpenEventPopup comes back only after the popup has closed.
  LobbyEvent::Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(
      Data::LobbyEventPopupType::Mission_Event, eventIndex);
  co_await lobby_event_flows::OpenEventPopup(guid, eventIndex);
}

eng::task::Task<void> Process_Outgame::OpenMultiEventCompleteRoundPopup(std::string resourceName,
                                                                        int32_t eventIndex) {
  co_await lobby_event_flows::OpenEventPopup(
      LobbyEvent::Helper_Lobby_Event_Resource::GetMultiEventCompleteRoundPopupGuid(resourceName),
      eventIndex);
}

// Claims one event's reward and returns true only when the server accepted it. The rewards passed
// in serve the cash check alone; what the player gets shown comes from the server's answer.
eng::task::Task<bool> Process_Outgame::GetLobbyEventReward(
    int32_t eventIndex, std::vector<Shared::ItemTypeValue> rewards, bool reserveCollect,
    std::function<void()> onFailed, int32_t subEventIndex) {
  // A refused cash check does not stop the claim. It goes to the server as rewardDeny, and rewards
  // without cash skip the check and leave the flag false.
  bool rewardDeny = false;
  if (auto cash = GetCashRewardSum(rewards)) {
    const bool mayReceive = co_await Instance().CanGetRewardProcess(*cash);
    rewardDeny = !mayReceive;
  }
  rt::Ref<Shared::Complete_Lobby_Event> response;
  {
    UIKit::Block_Indicator indicator("GetLobbyEventReward");
    response = co_await Wrapper::Instance()->Complete_Lobby_Event_V2(eventIndex, rewardDeny,
                                                                     subEventIndex);
  }
  // No answer: the outcome is unknown, so it does not count as gone through.
  if (!response) co_return false;
  // Applied before the error code is looked at, so a refusal also updates the held records, and
  // onFailed can read them afresh.
  Data::Manager_Client_Info::Instance().Apply(response);
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    co_await lobby_event_flows::ErrorBox(response->errorCode);
    // Runs after the player has closed the error box. It is not called when no answer came, since
    // nothing new was applied then.
    if (onFailed) onFailed();
    co_return false;
  }
  if (reserveCollect) {
    co_await Instance().ReserveLobbyEventRewardCollect(response, eventIndex);
  } else {
    co_await Instance().ProcessLobbyEventRewardCollect(response, eventIndex);
  }
  co_return true;
}

// Plays the result at once in three awaited steps: the round popup, the reward, the gauge. The
// first and last do something for multi events only; the middle one is left out when the answer
// holds no rewards.
eng::task::Task<void> Process_Outgame::ProcessLobbyEventRewardCollect(
    rt::Ref<Shared::Complete_Lobby_Event> result, int32_t eventIndex) {
  if (!result) co_return;
  const auto record = lobby_event_flows::Record(eventIndex);
  co_await Instance().PreLobbyEventRewardCollect(record);
  if (!result->rewards.empty()) {
    rt::Ref<Shared::InfoLevel> shown;
    if (result->changedLevel) {
      // The experience of the last game shows with its own result, not here.
      shown = rt::New<Shared::InfoLevel>();
      shown->level = result->changedLevel->level;
      shown->maxExp = result->changedLevel->maxExp;
      const int32_t lastGame = Data::Manager_Client_Info::Instance().Info_User_Level().LastGameExp;
      // Held at zero or above: 120 with 50 from the last game shows 70, while 30 with 50 shows 0
      // rather than -20.
      shown->curExp = std::max(0, result->changedLevel->curExp - lastGame);
    }
    UIKit::RewardData data = UIKit::RewardData::Create(
        result->rewards, result->changedCurrency, shown, result->changedItem, nullptr, true, true);
    co_await ForceCollectCurrency(std::move(data));
  }
  // The record is looked up again, because the waits above last as long as the player keeps the
  // popups open and the container may hold a newer one by now.
  co_await Instance().PostLobbyEventRewardCollect(lobby_event_flows::Record(eventIndex));
}

// The queued counterpart of ProcessLobbyEventRewardCollect: it shows no reward itself but puts the
// steps at the head of the event queue, last step first. An event of another type queues its
// reward alone, and a multi event without rewards queues the round popup and the gauge rise.
eng::task::Task<void> Process_Outgame::ReserveLobbyEventRewardCollect(
    rt::Ref<Shared::Complete_Lobby_Event> result, int32_t eventIndex) {
  if (!result) co_return;
  if (result->errorCode != Shared::ErrorCode::SUCCESS) {
    co_await lobby_event_flows::ErrorBox(result->errorCode);
    co_return;
  }
  Data::Manager_Client_Info::Instance().Apply(result);
  // Read after Apply, so the record is the one the answer left behind. The helpers get a raw
  // pointer and copy only the event index from it, so nothing queued depends on this record
  // staying alive.
  const auto record = lobby_event_flows::Record(eventIndex);
  // Each goes to the head: they run as round popup, reward, gauge rise.
  ReservePostLobbyEventRewardCollect(record.get());
  if (!result->rewards.empty()) {
    ReserveCollectCurrencyProcess(
        std::vector<Shared::ItemTypeValue>(result->rewards.begin(), result->rewards.end()),
        result->changedCurrency, result->changedLevel, result->changedItem, {});
  }
  ReservePreLobbyEventRewardCollect(record.get());
}

// Takes the shared pointer by value, which keeps the record alive until the round popup has
// closed.
eng::task::Task<void> Process_Outgame::PreLobbyEventRewardCollect(
    std::shared_ptr<const Shared::Mission_Event> eventMissionInfo) {
  if (!lobby_event_flows::IsMultiEvent(eventMissionInfo.get())) co_return;
  co_await Instance().OpenMultiEventCompleteRoundPopup(eventMissionInfo->resourceName,
                                                       eventMissionInfo->eventIndex);
}

// Ends a multi event's reward in one of two ways. While the grand prize is open, the gauges rise
// to the points the record holds; once it is collected, the event list is fetched anew and the
// next event popup is reserved.
eng::task::Task<void> Process_Outgame::PostLobbyEventRewardCollect(
    std::shared_ptr<const Shared::Mission_Event> eventMissionInfo) {
  if (!lobby_event_flows::IsMultiEvent(eventMissionInfo.get())) co_return;
  co_await UIKit::Event_UI_Currency_Target::RefreshAllEventGauge(*eventMissionInfo);
  // One frame passes between the refresh of the gauges and the points that rise on them.
  co_await eng::task::NextFrame();
  if (!eventMissionInfo->IsGrandPrizeCollected()) {
    // With no points in the new round the refresh above has done all there is to do, and no rise
    // is played.
    if (eventMissionInfo->currentValue >= 1) {
      co_await UIKit::Event_UI_Currency_Target::IncreaseEventPoint(
          std::const_pointer_cast<Shared::Mission_Event>(eventMissionInfo));
      UIKit::Target_UI_Currency::NotifyUpdateResultValueBeforeComplete(
          App::CurrencyEffectType::EventPoint, rt::Decimal(eventMissionInfo->currentValue),
          rt::Box());
    }
  } else {
    const bool fetched = co_await Instance().GetLobbyEventListAsync();
    // When the fetch fails, the lobby keeps what it shows and no popup is reserved.
    if (fetched) {
      LobbyEvent::Manager_Lobby_Event::Instance().Refresh(true, nullptr);
      LobbyEvent::Manager_Lobby_Event_Popup::Instance().ReserveMission_EventPopup();
    }
  }
}

// Called last by ReserveLobbyEventRewardCollect: RaiseEventFirst puts the newest event at the
// head, so this one runs before the reward and the gauge rise.
void Process_Outgame::ReservePreLobbyEventRewardCollect(
    const Shared::Mission_Event* eventMissionInfo) {
  if (!lobby_event_flows::IsMultiEvent(eventMissionInfo)) return;
  auto round = std::make_shared<Event::Popup_Reserve_Multi_Event_Complete_Round>();
  round->EventIndex = eventMissionInfo->eventIndex;
  Event::Manager_Event::Instance()->RaiseEventFirst(std::move(round));
}

void Process_Outgame::ReservePostLobbyEventRewardCollect(
    const Shared::Mission_Event* eventMissionInfo) {
  if (!lobby_event_flows::IsMultiEvent(eventMissionInfo)) return;
  auto gauge = std::make_shared<Event::Gauge_Increase_Lobby_Tab_Event>();
  gauge->EventIndex = eventMissionInfo->eventIndex;
  Event::Manager_Event::Instance()->RaiseEventFirst(std::move(gauge));
}

// Claims one finished round. False comes back without a request for index 0, an event of another
// type, one set to manual collection, one below its target, or a last round already received.
eng::task::Task<bool> Process_Outgame::Complete_Lobby_Multi_EventProcess(int32_t eventIndex,
                                                                         bool reserveCollect) {
  if (eventIndex == 0) co_return false;
  const auto record = lobby_event_flows::Record(eventIndex);
  if (!lobby_event_flows::IsMultiEvent(record.get())) co_return false;
  // Stands ahead of the checks below, so the current record is noted as the last one even when no
  // round is completed.
  LobbyEvent::Manager_Lobby_Event::Instance().SetLastMission_EventInfo(record.get());
  if (record->manualCollect == 1 || record->currentValue < record->targetValue) co_return false;
  std::vector<Shared::ItemTypeValue> rewards;
  // Before the last round only the round's rewards count; at the last one the event's own rewards
  // are added. With multiRoundMax 5, a multiRoundCurrent of 3 takes the round rewards, and 5 takes
  // both lists unless isReceived is set.
  if (record->multiRoundCurrent < record->multiRoundMax) {
    rewards.assign(record->multiRoundRewards.begin(), record->multiRoundRewards.end());
  } else {
    if (record->isReceived) co_return false;
    rewards.assign(record->rewards.begin(), record->rewards.end());
    rewards.insert(rewards.end(), record->multiRoundRewards.begin(),
                   record->multiRoundRewards.end());
  }
  // Captures the index and not the record, because by the time it runs the refusal has been
  // applied and the record above may be out of date.
  std::function<void()> onFailed = [eventIndex] {
    const auto reread = lobby_event_flows::Record(eventIndex);
    if (!lobby_event_flows::IsMultiEvent(reread.get())) return;
    auto& events = LobbyEvent::Manager_Lobby_Event::Instance();
    events.SetLastMission_EventInfo(reread.get());
    // The refused round was applied all the same: the gauges show what the server holds.
    events.RefreshEventGaugeContainer(
        Data::Manager_Client_Info::Instance().Info_User_Block().IsCashBan());
  };
  // True only when the round's completion went through: a refused or unanswered one must not
  // be asked for again by the repeat.
  co_return co_await Instance().GetLobbyEventReward(eventIndex, std::move(rewards), reserveCollect,
                                                    onFailed, 0);
}

// Claims round after round until one is not completed. Each pass reads the record anew, so the end
// depends on the applied answer bringing it below its target or marking it received. The claims
// are not reserved: one round's popups have closed before the next is asked for.
eng::task::Task<void> Process_Outgame::RepeatComplete_Lobby_Multi_EventProcess(int32_t eventIndex) {
  // The awaited answer is kept in a local: a co_await inside a loop condition is not resumed
  // safely by every compiler.
  for (;;) {
    const bool completed = co_await Instance().Complete_Lobby_Multi_EventProcess(eventIndex, false);
    if (!completed) break;
  }
}

eng::task::Task<void> Process_Outgame::CollectMultiEventPoint(
    std::vector<Shared::Mission_Event> eventMissionList, bool reserveCollect) {
  std::vector<Shared::Mission_Event> multi;
  for (const Shared::Mission_Event& event : eventMissionList) {
    if (lobby_event_flows::IsMultiEvent(&event)) multi.push_back(event);
  }
  // Without a multi event in the list nothing is raised, not even the Event_Level_Up at the end.
  if (multi.empty()) co_return;
  for (const Shared::Mission_Event& event : multi) {
    if (reserveCollect) {
      // Only the index is queued, so the points are worked out from the record held when the event
      // runs, not from this list.
      auto reserve = std::make_shared<Event::Point_Reserve_Collect_Multi_Event>();
      reserve->EventIndex = event.eventIndex;
      Event::Manager_Event::Instance()->RaiseEvent(std::move(reserve));
    } else {
      co_await Instance().CollectMultiEventPoint(event.eventIndex);
    }
  }
  // Raised once for the whole list, after the collections have been awaited or put in the queue.
  Event::Manager_Event::Instance()->RaiseEvent(std::make_shared<Event::Event_Level_Up>());
}

// Flies the points gained since the last shown value into the event's gauge and, once they arrive,
// completes the rounds that are full. An event whose grand prize is collected has nothing more to
// gain and is left out.
eng::task::Task<void> Process_Outgame::CollectMultiEventPoint(int32_t eventIndex) {
  const auto held = lobby_event_flows::Record(eventIndex);
  if (!held || held->IsGrandPrizeCollected()) co_return;
  // A copy for the fly-in: the held record is const, and the completions started on arrival may
  // change what the container holds.
  auto record = rt::New<Shared::Mission_Event>(*held);
  const int32_t last =
      LobbyEvent::Manager_Lobby_Event::Instance().GetLastMission_EventValue(*record);
  // With target 10, last 4 and current 7 the event has moved and 3 points fly. With last 10 and
  // current 10 it has not, but it is full, so the flow still runs with 0 points to complete the
  // round. The same values under manual collection end here.
  const bool moved = last != record->currentValue && last < record->targetValue;
  const bool full = record->currentValue >= record->targetValue && record->manualCollect != 1;
  if (!moved && !full) co_return;
  // Shared by the arrival callback, the completion task and the fly-in's end check, which do not
  // live equally long.
  auto isComplete = std::make_shared<bool>(false);
  std::function<void()> onArrived = [eventIndex, isComplete] {
    // Captures nothing and takes its values as parameters: a coroutine copies its parameters into
    // its own frame, while captures would stay in the lambda object, which is gone when onArrived
    // returns.
    auto repeat = [](int32_t index, std::shared_ptr<bool> done) -> eng::task::Task<void> {
      // However the completion ends, the fly-in may finish: an error is logged, not kept.
      try {
        co_await Instance().RepeatComplete_Lobby_Multi_EventProcess(index);
      } catch (const std::exception& failure) {
        eng::Log::Exception(failure);
      } catch (...) {
        eng::Log::Error("Process_Outgame.CollectMultiEventPoint: the round completion failed");
      }
      *done = true;
    };
    // onArrived is a plain callback and cannot wait, so the task runs on its own and reports its
    // end through the flag.
    eng::task::Forget(repeat(eventIndex, isComplete));
  };
  // The last argument is asked whether the completions are done. The flag must be set on every way
  // out of the task, or the question would never be answered with yes.
  UIKit::CurrencyInfo info = UIKit::CurrencyInfo::Create(
      record, rt::Decimal(record->currentValue - last), rt::Decimal(record->currentValue), nullptr,
      false, onArrived, [isComplete] { return *isComplete; });
  co_await UIKit::Collect_UI_Currency::Add(std::move(info));
}

}  // namespace Corvel::Outgame
