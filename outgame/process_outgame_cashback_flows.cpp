// The driver's personal cash-back flows: the draw of a payback and its collect, the queued
// cash-back popups after a purchase, and the five cash-back popups.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/log.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace cashback_flows {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// Waits until the box is closed, or ends at once when no box could be created.
eng::task::Task<void> ErrorBox(Shared::ErrorCode code) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->GetResultAsync();
}

// Opens the popup of the cash-back group's asset with the parameters; ends once it has closed,
// at once when it did not open.
eng::task::Task<void> OpenAndAwait(std::string App::UICashback::*asset,
                                   std::function<void(UIParams&)> fill) {
  // As a coroutine it takes both arguments by value, so they stay valid in its frame after the
  // non-coroutine openers below have returned the task.
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!prefabs || !UIManager::IsValidInstance()) co_return;
  // The member pointer selects which asset string of m_Cashback to open, which lets one function
  // serve several popups.
  auto* popup = UIManager::Instance()->AddWithParam<UIKit::UICorvelPopup>(
      (*prefabs).m_Cashback.*asset, std::move(fill), eUILayer::BASE);
  if (!popup) co_return;
  co_await popup->Await();
}

// The id is captured by value because the returned function is called later, when this call's
// parameter is gone.
std::function<void(UIParams&)> PaybackParams(int32_t payBackId) {
  return [payBackId](UIParams& params) { params.Set("PaybackId", rt::Box(payBackId)); };
}

}  // namespace cashback_flows

eng::task::Task<void> Process_Outgame::OpenCashBackEventPopup(int32_t payBackId,
                                                              bool skipShortCut) {
  return cashback_flows::OpenAndAwait(&App::UICashback::Popup_UI_Cash_Back,
                                      [payBackId, skipShortCut](UIParams& params) {
                                        // The id is passed under "EventIndex" here, whereas the
                                        // other cash-back popups receive it as "PaybackId". The
                                        // keys are plain strings, so the compiler will not notice
                                        // a mismatch with the popup that reads them.
                                        params.Set("EventIndex", rt::Box(payBackId));
                                        params.Set("SkipShortCut", rt::Box(skipShortCut));
                                      });
}

eng::task::Task<void> Process_Outgame::OpenCashBackChooseBonusPopup(int32_t payBackId) {
  return cashback_flows::OpenAndAwait(&App::UICashback::Popup_UI_Cash_Back_Choose_Bonus,
                                      cashback_flows::PaybackParams(payBackId));
}

eng::task::Task<void> Process_Outgame::OpenReceiveCashBackPopup(int32_t payBackId) {
  return cashback_flows::OpenAndAwait(&App::UICashback::Popup_UI_Cash_Back_Bonus_Ready,
                                      cashback_flows::PaybackParams(payBackId));
}

eng::task::Task<void> Process_Outgame::OpenCollect_Cash_BackPopup(int32_t payBackId,
                                                                  int32_t popupType) {
  return cashback_flows::OpenAndAwait(&App::UICashback::Popup_UI_Cash_Back_Collect,
                                      [payBackId, popupType](UIParams& params) {
                                        params.Set("PaybackId", rt::Box(payBackId));
                                        params.Set("PopupType", rt::Box(popupType));
                                      });
}

// Shows the collect popup for every cash-back that can be collected now, one at a time. Null
// entries are skipped: a list of 4, null and 9 shows the popup for 4 and, once that has closed,
// the one for 9.
eng::task::Task<void> Process_Outgame::OpenCollect_Cash_BackPopup() {
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  if (!cashbacks) co_return;
  const auto collectable = cashbacks->GetCanCollectBack_Personal_CashInfoList();
  if (!collectable) co_return;
  // The list is copied: a popup may change the container while it is open.
  std::vector<int32_t> ids;
  for (const auto& cashback : *collectable) {
    if (cashback) ids.push_back(cashback->paybackId);
  }
  for (const int32_t id : ids)
    co_await Instance().OpenCollect_Cash_BackPopup(id, CashBackCollectPopupType);
}

// Unlike the other openers this one returns nothing to await. The caller goes on at once, and the
// player's choice comes back through onCollectImmediately, which is handed to the popup as a boxed
// parameter.
void Process_Outgame::OpenCashBackReconfirmPopup(int32_t payBackId,
                                                 std::function<void()> onCollectImmediately) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!prefabs || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->AddWithParam<UIKit::UICorvelPopup>(
      prefabs->m_Cashback.Popup_UI_Cash_Back_Reconfirm,
      [payBackId, onCollectImmediately = std::move(onCollectImmediately)](UIParams& params) {
        params.Set("PaybackId", rt::Box(payBackId));
        params.Set("OnCollectImmediately", rt::Box(onCollectImmediately));
      },
      eUILayer::BASE);
}

// Wraps an amount as a list with a single CASH entry, the form the reward display takes. A zero
// amount still yields an entry, so callers that want no display for zero must test first.
std::vector<Shared::ItemTypeValue> Process_Outgame::CreateCashbackRewardData(
    const rt::Decimal& mileage) {
  Shared::ItemTypeValue cash;
  cash.type = Shared::REWARD_TYPE::CASH;
  cash.value = mileage;
  return {cash};
}

// Looks up the installment the cash-back currently stands at; the second value is the amount,
// which GetPayback_Personal pays out. An unknown id or a missing container gives zero for both, so
// callers need no null check. The result depends on currentInstallmentCount at the time of the
// call.
std::tuple<int32_t, rt::Decimal> Process_Outgame::GetCashbackInstallmentsInfo(int32_t paybackId) {
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  const auto cashback = cashbacks ? cashbacks->GetData(paybackId) : nullptr;
  if (!cashback) return {0, rt::Decimal(0)};
  return cashback->GetInstallmentInfo(cashback->currentInstallmentCount);
}

// Queues events for the cash-backs that can be collected: a collect event for each, plus a popup
// event unless that popup is already open. With ids 4 and 9 collectable and the popup of 4 open,
// the queue gets collect 4, collect 9 and popup 9, in that order.
void Process_Outgame::RefreshCollect_Cash_Back() {
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  const auto collectable =
      cashbacks ? cashbacks->GetCanCollectBack_Personal_CashInfoList() : nullptr;
  if (!collectable || collectable->empty()) return;
  const auto& popups = LobbyEvent::Manager_Lobby_Event_Popup::Instance();
  std::vector<std::shared_ptr<Event::IEvent>> events;
  for (const auto& cashback : *collectable) {
    if (!cashback) continue;
    auto collect = std::make_shared<Event::Collect_Personal_Cash_Back>();
    collect->PayBackId = cashback->paybackId;
    events.push_back(std::move(collect));
    // The collect event has already been added at this point, so an open popup suppresses only the
    // second event.
    if (popups.IsOpenedPopup(Data::LobbyEventPopupType::Back_Personal_Cash, cashback->paybackId, 0))
      continue;
    auto popup = std::make_shared<Event::Back_Personal_Cash>();
    popup->payBackId = cashback->paybackId;
    events.push_back(std::move(popup));
  }
  // Raised together in one call after the loop, which keeps each collect event ahead of its own
  // popup event.
  Event::Manager_Event::Instance()->RaiseEvents(events);
}

// Draws a payback from the server, shows the draw popup and then the reward. The result tells
// whether the server granted the draw, not whether a reward was shown: it is false when the server
// is unreachable, the answer is null or it carries an error code.
eng::task::Task<bool> Process_Outgame::GetPayback_Personal(int32_t payBackId,
                                                           bool receiveInstallments) {
  if (!co_await flow_steps::ServerReachable("GetPayback_Personal")) co_return false;
  auto response = co_await cashback_flows::Wrapper::Instance()->GetPayback_Personal(
      payBackId, receiveInstallments);
  if (!response) co_return false;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    co_await cashback_flows::ErrorBox(response->errorCode);
    co_return false;
  }
  Data::Manager_Client_Info::Instance().Apply(response);
  // Awaited, so the reward display below does not start until the player has closed the draw
  // popup.
  co_await Instance().OpenCollect_Cash_BackPopup(payBackId, CashBackDrawPopupType);
  std::vector<Shared::ItemTypeValue> rewards;
  if (receiveInstallments) {
    // Read after the apply: the answer has moved the installment on.
    const rt::Decimal due = std::get<1>(GetCashbackInstallmentsInfo(payBackId));
    // Nothing due leaves the list empty and skips the display: 500 due gives one CASH entry of
    // 500, 0 due gives none.
    if (due > rt::Decimal(0)) rewards = CreateCashbackRewardData(due);
  } else {
    // A full draw takes its amount from the answer itself instead of the client info. Without
    // paybackedInfo the amount is 0, but the list still has its one entry, so the collect step
    // below runs.
    rewards = CreateCashbackRewardData(response->paybackedInfo ? response->paybackedInfo->mileage
                                                               : rt::Decimal(0));
  }
  if (!rewards.empty()) {
    co_await Instance().Reward_Collect(
        UIKit::RewardData::Create(rt::NList<Shared::ItemTypeValue>(rewards), response->infoCurrency,
                                  nullptr, response->chagedItem, nullptr, false, true));
  }
  co_return true;
}

}  // namespace Corvel::Outgame
