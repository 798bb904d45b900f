/*
 * Connects cash and VIP events to the popups, driver flows and server calls that serve them.
 * Registration ties each event class name to a handler; most handlers then start a coroutine that
 * checks the client's records, waits for a popup or flow, and reports the event complete on its
 * last line. The VIP lounge and rolling handlers do their work and complete within Handle itself.
 * The VIP notice handler is different: it keeps the event in a member and completes it from the
 * tooltip's removal callback. A new branch in any of them must still reach the completion call, or
 * the event stays open.
 */
#include "app/event_handlers/cash/cash_handlers.h"

#include <utility>
#include <vector>

#include "app/event_handlers/registry/handler_registration.h"
#include "appcore/scenes/lobby_tab_type.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "cash/mine/popup_ui_cash_mine.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/item_info.h"
#include "data/info_user_account.h"
#include "engine/platform/stored_settings.h"
#include "engine/tasks/forget.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/common/context_game.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "quests/reddot/helper_red_dot.h"
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"
#include "shop/vip/lounge/ui_vip_main.h"
#include "tournaments/leaderboard/popup_ui_cash_mine_leaderboard.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/popups/box_ui_message.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/windows/top_common_menu.h"

namespace Corvel::Outgame::Event {

namespace cash_handlers {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

UIKit::IOutgameDriver& FlowDriver() {
  return UIKit::OutgameDriverPort::Get();
}

// Null when there is no valid UI manager, so callers test the pointer before looking up a window.
UIManager* Ui() {
  return UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
}

// A container that is not there gives null, so callers have one pointer to test instead of two.
std::shared_ptr<Data::Info_Cash_Mine_Event> FindMine(int32_t mineIndex) {
  const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
  return mines ? mines->GetData(mineIndex) : nullptr;
}

}  // namespace cash_handlers

// The key is the event's class name, not the handler's. Each factory builds the handler with
// make_shared, because Handle later needs a shared pointer to the handler from HandlerSelf.
void RegisterCashHandlers() {
  RegisterHandlerByEventName<Handler_Back_Personal_Cash>(Back_Personal_Cash::kClassName);
  // Handlers named apart from their events, found through the event class.
  Manager_Event::RegisterHandlerClassFor(Reward_Personal_Cash_Back::kClassName, [] {
    return std::make_shared<Handler_Personal_Cash_Back_Reward>();
  });
  Manager_Event::RegisterHandlerClassFor(Collect_Personal_Cash_Back::kClassName, [] {
    return std::make_shared<Handler_Personal_Cash_Back_Collect>();
  });
  Manager_Event::RegisterHandlerClassFor(Draw_Personal_Cash_Back::kClassName, [] {
    return std::make_shared<Handler_Personal_Cash_Back_Draw>();
  });
  Manager_Event::RegisterHandlerClassFor(Popup_Reserve_Cash_Mine_Result::kClassName, [] {
    return std::make_shared<Handler_Reserve_Cash_Mine_Result_Popup>();
  });
  Manager_Event::RegisterHandlerClassFor(Mining_Request_Cash_Mine::kClassName, [] {
    return std::make_shared<Handler_Request_Cash_Mine_Mining>();
  });
  Manager_Event::RegisterHandlerClassFor(Popup_Open_Cash_Mine_Leaderboard::kClassName, [] {
    return std::make_shared<Handler_Open_Cash_Mine_Leaderboard_Popup>();
  });
  Manager_Event::RegisterHandlerClassFor(Collect_Request_Cash_Mine::kClassName, [] {
    return std::make_shared<Handler_Request_Cash_Mine_Collect>();
  });
  Manager_Event::RegisterHandlerClassFor(Event_Vip_Cash_Bounce_Back::kClassName, [] {
    return std::make_shared<Handler_Vip_Cash_Bounce_Back_Event>();
  });
  Manager_Event::RegisterHandlerClassFor(
      VIPNotice::kClassName, [] { return std::make_shared<Handler_NoticeVIPNotice>(); });
  RegisterHandlerByEventName<Handler_Popup_Reserve_Cash_Mine_Event>(
      Popup_Reserve_Cash_Mine_Event::kClassName);
  RegisterHandlerByEventName<Handler_Main_Open_Vip>(Main_Open_Vip::kClassName);
  RegisterHandlerByEventName<Handler_Start_Rolling>(Start_Rolling::kClassName);
}

// --- VIP cash bounce-back ---

void Handler_Vip_Cash_Bounce_Back_Event::Handle(
    const std::shared_ptr<Event_Vip_Cash_Bounce_Back>& target) {
  // HandleAsync is static and takes both pointers by value, so the coroutine's own frame keeps
  // handler and event alive while it is suspended. As a member coroutine it would hold only a bare
  // this. The other coroutine handlers below follow the same pattern.
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Vip_Cash_Bounce_Back_Event::HandleAsync(
    std::shared_ptr<Handler_Vip_Cash_Bounce_Back_Event> self,
    std::shared_ptr<Event_Vip_Cash_Bounce_Back> target) {
  using namespace Corvel::UI::VIP;
  // A local reference keeps the pot alive through the popups and the claim below.
  rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> pot = target->Info;
  if (!pot) {
    self->SetComplete(target);
    co_return;
  }
  // A free pot has nothing to pay, so there is no offer and no way back: the popup is shown, then
  // the claim is sent. Only the wait depends on the popup having opened.
  if (pot->potClaimType == Shared::CASH_BOUNCE_BACK_CLAIM_TYPE::FREE) {
    if (auto* provision = Popup_UI_Vip_Cash_Bounce_Back_Provision::Open(pot))
      co_await provision->Await();
    co_await CashBackClaim(pot);
    self->SetComplete(target);
    co_return;
  }
  // Offer, then check; back to the offer until the player pays or confirms the claim. A
  // popup that cannot be opened ends the loop.
  while (true) {
    auto* offer = Popup_UI_Vip_Cash_Bounce_Back_Offer::Open(pot);
    if (!offer) break;
    // True from the offer ends the loop without a claim; false moves on to the check. There, true
    // sends the claim and false returns to the offer. Answers of false, false, false, true
    // therefore show offer, check, offer, check and send one claim.
    if (co_await offer->GetResultAsync()) break;
    auto* check = Popup_UI_Vip_Cash_Bounce_Back_Check::Open(pot);
    if (!check) break;
    if (co_await check->GetResultAsync()) {
      co_await CashBackClaim(pot);
      break;
    }
  }
  // Every break above ends up here, so the event completes whether the player paid, claimed or a
  // popup failed to open.
  self->SetComplete(target);
}

eng::task::Task<void> Handler_Vip_Cash_Bounce_Back_Event::CashBackClaim(
    rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> pot) {
  // The method is public and can be called without the handler's own null test, so it repeats it.
  // It neither knows nor completes the event; that stays with the caller.
  if (!pot) co_return;
  auto response = co_await cash_handlers::Wrapper::Instance()->CashBounceBackClaim(pot->potDate);
  // Without a response there is no error code to show, so the claim ends with no box.
  if (!response) co_return;
  if (response->errorCode == Shared::ErrorCode::SUCCESS) {
    auto& info = Data::Manager_Client_Info::Instance();
    // Currency and items are applied before the collect flow starts, so the client's records
    // already hold the new amounts while the rewards are on screen.
    info.Apply(response->changedCurrency);
    info.Apply(response->changedItem);
    UIKit::RewardData data =
        UIKit::RewardData::Create(response->rewards, response->changedCurrency, nullptr,
                                  response->changedItem, nullptr, false, true);
    co_await cash_handlers::FlowDriver().Reward_Collect(std::move(data));
    co_return;
  }
  auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM,
                                                            {}, {}, true);
  // Waiting for the box keeps the event open until the player has dealt with the error.
  if (box) co_await box->Result();
}

// --- Personal cash-back ---

void Handler_Back_Personal_Cash::Handle(const std::shared_ptr<Back_Personal_Cash>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Back_Personal_Cash::HandleAsync(
    std::shared_ptr<Handler_Back_Personal_Cash> self, std::shared_ptr<Back_Personal_Cash> target) {
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  if (cashbacks && cashbacks->CanShowBack_Personal_Cash(target->payBackId)) {
    // The popup is marked as opened before the wait, so the mark is in place while the popup shows
    // and does not depend on how the flow ends. The cashbacks reference is not used after the
    // suspension.
    LobbyEvent::Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(
        Data::LobbyEventPopupType::Back_Personal_Cash, target->payBackId);
    co_await cash_handlers::FlowDriver().OpenCashBackEventPopup(target->payBackId,
                                                                target->SkipShortCut);
  }
  self->SetComplete(target);
}

void Handler_Personal_Cash_Back_Reward::Handle(
    const std::shared_ptr<Reward_Personal_Cash_Back>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Personal_Cash_Back_Reward::HandleAsync(
    std::shared_ptr<Handler_Personal_Cash_Back_Reward> self,
    std::shared_ptr<Reward_Personal_Cash_Back> target) {
  using Data::Container_Personal_Cashback_Info;
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  // A container that is not there and a null record take the same path: no popup, and the event
  // completes.
  const auto cashback = cashbacks ? cashbacks->GetData(target->payBackId) : nullptr;
  if (cashback) {
    // At most one popup opens, and the bonus choice comes first: a cash-back that passes both
    // tests goes to the choice, not to the receive popup.
    if (Container_Personal_Cashback_Info::CanChooseBonusBack_Personal_Cash(cashback)) {
      co_await cash_handlers::FlowDriver().OpenCashBackChooseBonusPopup(target->payBackId);
    } else if (Container_Personal_Cashback_Info::CanReceiveBack_Personal_Cash(cashback)) {
      co_await cash_handlers::FlowDriver().OpenReceiveCashBackPopup(target->payBackId);
    }
  }
  self->SetComplete(target);
}

void Handler_Personal_Cash_Back_Collect::Handle(
    const std::shared_ptr<Collect_Personal_Cash_Back>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Personal_Cash_Back_Collect::HandleAsync(
    std::shared_ptr<Handler_Personal_Cash_Back_Collect> self,
    std::shared_ptr<Collect_Personal_Cash_Back> target) {
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  // The test runs when the event is handled, not when it was raised, so a cash-back that can no
  // longer be collected by then completes without a popup.
  if (cashbacks && cashbacks->CanCollectBack_Personal_Cash(target->PayBackId)) {
    // The collect popup's kind: Collect.
    co_await cash_handlers::FlowDriver().OpenCollect_Cash_BackPopup(target->PayBackId, 0);
  }
  self->SetComplete(target);
}

void Handler_Personal_Cash_Back_Draw::Handle(
    const std::shared_ptr<Draw_Personal_Cash_Back>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Personal_Cash_Back_Draw::HandleAsync(
    std::shared_ptr<Handler_Personal_Cash_Back_Draw> self,
    std::shared_ptr<Draw_Personal_Cash_Back> target) {
  const bool drawn = co_await cash_handlers::FlowDriver().GetPayback_Personal(
      target->PayBackId, target->ReceiveInstallments);
  // The manager is tested after the wait because it may have gone while the draw was running. A
  // draw that fails raises nothing and just completes.
  if (drawn && Manager_Event::IsValidInstance()) {
    auto reward = std::make_shared<Reward_Personal_Cash_Back>();
    // The two events spell this field differently, but it carries the same id: a draw for
    // cash-back 7 raises a reward event for 7, which Handler_Personal_Cash_Back_Reward then turns
    // into the bonus choice or the receive popup.
    reward->payBackId = target->PayBackId;
    // Raised before this event completes, so the reward is already queued when the draw is
    // reported done.
    Manager_Event::Instance()->RaiseEventFirst(std::move(reward));
  }
  self->SetComplete(target);
}

// --- Cash mine ---

void Handler_Popup_Reserve_Cash_Mine_Event::Handle(
    const std::shared_ptr<Popup_Reserve_Cash_Mine_Event>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Popup_Reserve_Cash_Mine_Event::HandleAsync(
    std::shared_ptr<Handler_Popup_Reserve_Cash_Mine_Event> self,
    std::shared_ptr<Popup_Reserve_Cash_Mine_Event> target) {
  const auto mine = cash_handlers::FindMine(target->MineIndex);
  // The mine is tested first, so its state is asked for only when there is a record. Any state
  // other than Progressing opens nothing.
  if (mine && UIKit::OutgameDriverPort::Get().GetCashMineState(mine.get()) ==
                  UIKit::CashMineState::Progressing) {
    if (auto* popup = Cash::Popup_UI_Cash_Mine_Event::Open(target->MineIndex)) {
      // Saved only once the popup has really opened, so a failed opening does not count as shown
      // today. It is saved before the wait, so the note does not depend on the popup being closed.
      LobbyEvent::Manager_Lobby_Event_Popup::Instance().SaveTodayOpenedCashMinePopup(
          target->MineIndex);
      co_await popup->Await();
    }
  }
  self->SetComplete(target);
}

void Handler_Reserve_Cash_Mine_Result_Popup::Handle(
    const std::shared_ptr<Popup_Reserve_Cash_Mine_Result>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Reserve_Cash_Mine_Result_Popup::HandleAsync(
    std::shared_ptr<Handler_Reserve_Cash_Mine_Result_Popup> self,
    std::shared_ptr<Popup_Reserve_Cash_Mine_Result> target) {
  using State = UIKit::CashMineState;
  const auto mine = cash_handlers::FindMine(target->MineIndex);
  const State state = UIKit::OutgameDriverPort::Get().GetCashMineState(mine.get());
  // Both states lead to the same leaderboard; whether a reward exists makes no difference to this
  // handler. In any other state the event completes with nothing shown.
  if (state == State::NotExistsReward || state == State::ExistsReward) {
    if (auto* popup = Cash::Popup_UI_Cash_Mine_Leaderboard::Open(target->MineIndex))
      co_await popup->Await();
  }
  self->SetComplete(target);
}

void Handler_Request_Cash_Mine_Mining::Handle(
    const std::shared_ptr<Mining_Request_Cash_Mine>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Request_Cash_Mine_Mining::HandleAsync(
    std::shared_ptr<Handler_Request_Cash_Mine_Mining> self,
    std::shared_ptr<Mining_Request_Cash_Mine> target) {
  // The four values pass from the event to the driver unchanged. The handler does not look at the
  // outcome: the event completes once the flow returns.
  co_await cash_handlers::FlowDriver().CashMineMining(target->MineIndex, target->GroupId,
                                                      target->MyPickAxeCount, target->MyScore);
  self->SetComplete(target);
}

void Handler_Open_Cash_Mine_Leaderboard_Popup::Handle(
    const std::shared_ptr<Popup_Open_Cash_Mine_Leaderboard>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Open_Cash_Mine_Leaderboard_Popup::HandleAsync(
    std::shared_ptr<Handler_Open_Cash_Mine_Leaderboard_Popup> self,
    std::shared_ptr<Popup_Open_Cash_Mine_Leaderboard> target) {
  // Opens the same popup as the result handler, but without asking for the mine's state.
  if (auto* popup = Cash::Popup_UI_Cash_Mine_Leaderboard::Open(target->MineIndex))
    co_await popup->Await();
  self->SetComplete(target);
}

void Handler_Request_Cash_Mine_Collect::Handle(
    const std::shared_ptr<Collect_Request_Cash_Mine>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Request_Cash_Mine_Collect::HandleAsync(
    std::shared_ptr<Handler_Request_Cash_Mine_Collect> self,
    std::shared_ptr<Collect_Request_Cash_Mine> target) {
  // As with mining, the event completes when the flow is over, and its outcome is not examined
  // here.
  co_await cash_handlers::FlowDriver().Collect_Cash_Mine(target->MineIndex, target->GroupId,
                                                         nullptr);
  self->SetComplete(target);
}

// --- VIP lounge and rolling ---

void Handler_Main_Open_Vip::Handle(const std::shared_ptr<Main_Open_Vip>& target) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (prefabs) {
    // Params is passed by address and lives inside the event, which target keeps alive for the
    // length of this call. The opened popup is not awaited, so the event completes while the
    // lounge may still be on screen.
    UIKit::Manager_UI_Popup::OpenPopup<UI::VIP::UIVIPMain>(
        prefabs->m_VIP.UIVIPMainLounge, eUILayer::BASE, &target->Params, target->Owners);
  }
  SetComplete(target);
}

void Handler_Start_Rolling::Handle(const std::shared_ptr<Start_Rolling>& target) {
  UIManager* ui = cash_handlers::Ui();
  auto* tabs = ui ? ui->GetUIBase<Lobby::Container_UI_Lobby_Tab>(eUILayer::BASE) : nullptr;
  if (tabs) {
    auto* league =
        dynamic_cast<Lobby::League_UI_Lobby_Tab*>(tabs->TabPage(Lobby::eLobbyTabType::League));
    if (league) league->StartRollingQueueUpdate();
  }
  SetComplete(target);
}

// --- VIP notice ---

std::string Handler_NoticeVIPNotice::GetVipPurchasePlayerPrefs() {
  // The account id keeps the once-a-day note separate for each account on one device: id "abc"
  // gives "VIP_Purchase_Notice_abc". Without an account the key is the bare prefix.
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return "VIP_Purchase_Notice_" + (account ? account->accountUlid : std::string());
}

std::string Handler_NoticeVIPNotice::GetVIPPurchasePrefs() {
  // The value is the day written by GetPurchaseToolTip, in DAY_FORMAT, and is compared there as
  // text.
  return eng::StoredSettings::Shared().GetString(GetVipPurchasePlayerPrefs());
}

void Handler_NoticeVIPNotice::Handle(const std::shared_ptr<VIPNotice>& target) {
  // Stored before any exit, because CompleteEvent takes the event from this member and not from an
  // argument.
  _event = target;
  const bool replay = Game::Context_Game::Instance().IsReplay();
  UIManager* ui = cash_handlers::Ui();
  const bool menuOpen = ui && ui->GetUIBase<Lobby::PopupMenu>(eUILayer::BASE);
  // During a replay or under the open menu no tooltip is tried, so neither the red dot nor the
  // stored day is touched and the notice is left for a later event.
  if (replay || menuOpen) {
    CompleteEvent();
    return;
  }
  // The order is the priority: the first method to return a tooltip stops the chain, and the event
  // then stays open until that tooltip is removed. The later methods are not run, so their side
  // effects, clearing the red dot and storing the day, wait as well. If all three return null, the
  // event completes at once.
  if (GetOpenTooltip() || GetTierDownTooltip() || GetPurchaseToolTip()) return;
  CompleteEvent();
}

UI::Popup_UI_Tool_Tip* Handler_NoticeVIPNotice::GetOpenTooltip() {
  // This red dot is only read here, not cleared, unlike the one in GetTierDownTooltip.
  if (!RedDot::Helper_Red_Dot::IsEnabledRedDot(Shared::RedDotType::VIP_UNLOCK)) return nullptr;
  return CreateTooltip("vip_tooltip_lounge_open_text");
}

UI::Popup_UI_Tool_Tip* Handler_NoticeVIPNotice::GetTierDownTooltip() {
  // The red dot's number picks the text: 2 tells of lost points, 1 of a lost tier. Any other
  // value, such as 0, shows nothing and sends no request.
  const int32_t value = RedDot::Helper_Red_Dot::GetRedDot(Shared::RedDotType::VIP_DEC_NOTICE);
  const char* key = value == 2   ? "vip_tooltip_point_down_text"
                    : value == 1 ? "vip_tooltip_tier_down_text"
                                 : nullptr;
  if (!key) return nullptr;
  // Told to the server without waiting; its answer changes nothing here.
  eng::task::Forget(
      cash_handlers::Wrapper::Instance()->ClearRedDot(Shared::RedDotType::VIP_DEC_NOTICE));
  return CreateTooltip(key);
}

UI::Popup_UI_Tool_Tip* Handler_NoticeVIPNotice::GetPurchaseToolTip() {
  const auto& vip = Data::Manager_Client_Info::Instance().Info_User_Vip().Get();
  if (!vip) return nullptr;
  const std::string today = App::Manager_Time::Instance().GetCurrentTime().ToString(DAY_FORMAT);
  // A tooltip already noted today for this account ends the method before the points are compared.
  if (today == GetVIPPurchasePrefs()) return nullptr;
  // Shown when the VIP points reach the next tier but the purchase points do not. With 500 of 500
  // points and 20 of 50 purchase points it shows; with 499 points, or with 50 purchase points, it
  // does not.
  if (vip->VipPoint < vip->NextTierVipPoint || !(vip->PurchasePoint < vip->NextTierPurchasePoint))
    return nullptr;
  // Written only after the points test, so a day on which the test fails is not used up and the
  // tooltip can still appear later that day.
  eng::StoredSettings::Shared().SetString(GetVipPurchasePlayerPrefs(), today);
  return CreateTooltip("vip_point_full_tooltip");
}

UI::Popup_UI_Tool_Tip* Handler_NoticeVIPNotice::CreateTooltip(const std::string& textKey) {
  UIManager* ui = cash_handlers::Ui();
  auto* menu = ui ? ui->GetUIBase<UI::Top_Common_Menu>(eUILayer::BASE) : nullptr;
  eng::LayoutRect* target =
      menu ? dynamic_cast<eng::LayoutRect*>(menu->GetVIPTransform_Target()) : nullptr;
  UI::Popup_UI_Tool_Tip* tooltip = UI::Popup_UI_Tool_Tip::GetUITooltip(
      target, Util::FoundationPorts::GetString(textKey), eUILayer::SYSTEM,
      eng::HorizontalTextAlignment::Center, true, 0.0f, true);
  if (!tooltip) return nullptr;
  // Built once and kept, because RemoveListener below needs the same delegate that was added
  // earlier.
  if (!_onTooltipClosed) {
    // The handler owns this delegate, so a shared pointer captured in it would form a cycle and
    // keep the handler alive for good.
    std::weak_ptr<Handler_NoticeVIPNotice> weak = HandlerSelf(this);
    _onTooltipClosed = rt::Delegate<void()>([weak] {
      if (auto self = weak.lock()) self->OnTooltipClosed();
    });
  }
  // Removing before adding leaves one subscription even if the same tooltip object is handed out
  // again; a second would call OnTooltipClosed twice for one removal.
  tooltip->OnRemove().RemoveListener(_onTooltipClosed);
  tooltip->OnRemove().AddListener(_onTooltipClosed);
  // The VIP banner is lifted above the tip, so that a tap on it closes the tip.
  auto* rolling = menu ? dynamic_cast<eng::LayoutRect*>(menu->GetVIPTransform_Target()) : nullptr;
  if (rolling) {
    // The tap callback may run after the tooltip is gone, so it holds an object pointer and tests
    // it before calling Remove.
    eng::ObjPtr<UI::Popup_UI_Tool_Tip> held(tooltip);
    // The returned record is what CompleteEvent needs to undo the lift, so it must stay in the
    // member until then.
    _activateInfo = UI::Transform_UI_Activate::ActivateTransform(
        rolling, tooltip->GetSceneObject()->GetTransform(), 1, rt::Delegate<void()>([held] {
          if (held) held->Remove();
        }));
  }
  // A non-null result tells Handle that the event now waits for this tooltip.
  return tooltip;
}

void Handler_NoticeVIPNotice::OnTooltipClosed() {
  CompleteEvent();
}

// Reached from Handle when nothing is shown and from the tooltip's removal. Moving the event out
// empties the member, so a second call with no new event in between completes nothing.
void Handler_NoticeVIPNotice::CompleteEvent() {
  // Held across the call-outs: completing may start the next event on this handler.
  std::shared_ptr<IEvent> event = std::move(_event);
  UI::Transform_UI_Activate::ReleaseActivate(_activateInfo);
  // Reset before SetComplete, since an event started from there may store its own record here, and
  // a later reset would wipe it.
  _activateInfo = {};
  if (event) SetComplete(event);
}

}  // namespace Corvel::Outgame::Event
