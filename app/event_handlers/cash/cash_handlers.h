// The handlers of the cash and VIP events: the VIP cash bounce-back pot, the personal
// cash-back programme (event popup, bonus or instalment choice, collection, draw), the cash
// mine (event popup, result, mining, collect, leaderboard), the VIP notice tooltips, the VIP
// lounge and the league tab's rolling text. Each completes its event once its popups or
// flows are over; a missing record ends it quietly.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/delegate.h"
#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "events/queue/lobby_start_events.h"
#include "ui/kit/windows/transform_ui_activate.h"

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}

namespace Corvel::Outgame::Event {

// Registers every handler class of this file by its name.
void RegisterCashHandlers();

#define CORVEL_CASH_HANDLER(Name, EventClass)                                     \
  class Name : public Base_Handler<EventClass> {                                  \
   protected:                                                                     \
    void Handle(const std::shared_ptr<EventClass>& target) override;              \
                                                                                  \
   private:                                                                       \
    static eng::task::Task<void> HandleAsync(std::shared_ptr<Name> self,          \
                                             std::shared_ptr<EventClass> target); \
  };

CORVEL_CASH_HANDLER(Handler_Back_Personal_Cash, Back_Personal_Cash)
CORVEL_CASH_HANDLER(Handler_Personal_Cash_Back_Reward, Reward_Personal_Cash_Back)
CORVEL_CASH_HANDLER(Handler_Personal_Cash_Back_Collect, Collect_Personal_Cash_Back)
// A draw that went through raises the reward event at the front of the queue.
CORVEL_CASH_HANDLER(Handler_Personal_Cash_Back_Draw, Draw_Personal_Cash_Back)
CORVEL_CASH_HANDLER(Handler_Popup_Reserve_Cash_Mine_Event, Popup_Reserve_Cash_Mine_Event)
CORVEL_CASH_HANDLER(Handler_Reserve_Cash_Mine_Result_Popup, Popup_Reserve_Cash_Mine_Result)
CORVEL_CASH_HANDLER(Handler_Request_Cash_Mine_Mining, Mining_Request_Cash_Mine)
CORVEL_CASH_HANDLER(Handler_Open_Cash_Mine_Leaderboard_Popup, Popup_Open_Cash_Mine_Leaderboard)
CORVEL_CASH_HANDLER(Handler_Request_Cash_Mine_Collect, Collect_Request_Cash_Mine)

#undef CORVEL_CASH_HANDLER

// The free pot is shown, then claimed; a deposit pot loops between its offer and its claim
// check until the player pays or confirms the claim.
class Handler_Vip_Cash_Bounce_Back_Event : public Base_Handler<Event_Vip_Cash_Bounce_Back> {
 public:
  // Sends the claim with the pot's date; a success applies its currency and items and waits
  // for the collect flow, a refusal shows the error box of its code on the system layer.
  static eng::task::Task<void> CashBackClaim(
      rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> pot);

 protected:
  void Handle(const std::shared_ptr<Event_Vip_Cash_Bounce_Back>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Vip_Cash_Bounce_Back_Event> self,
                                           std::shared_ptr<Event_Vip_Cash_Bounce_Back> target);
};

// Opens the VIP lounge and completes at once.
class Handler_Main_Open_Vip : public Base_Handler<Main_Open_Vip> {
 protected:
  void Handle(const std::shared_ptr<Main_Open_Vip>& target) override;
};

// Starts the rolling text of the lobby's league tab when it is shown; completes at once.
class Handler_Start_Rolling : public Base_Handler<Start_Rolling> {
 protected:
  void Handle(const std::shared_ptr<Start_Rolling>& target) override;
};

// One VIP tooltip over the top bar's VIP element (lounge opened, tier or points down, points
// full once a day); the event completes when the tooltip is removed.
class Handler_NoticeVIPNotice : public Base_Handler<VIPNotice> {
 public:
  static constexpr const char* DAY_FORMAT = "yyyyMMdd";
  // "VIP_Purchase_Notice_{ulid}" of the signed-in account.
  static std::string GetVipPurchasePlayerPrefs();
  static std::string GetVIPPurchasePrefs();

 protected:
  void Handle(const std::shared_ptr<VIPNotice>& target) override;

 private:
  UI::Popup_UI_Tool_Tip* GetOpenTooltip();
  UI::Popup_UI_Tool_Tip* GetTierDownTooltip();
  UI::Popup_UI_Tool_Tip* GetPurchaseToolTip();
  UI::Popup_UI_Tool_Tip* CreateTooltip(const std::string& textKey);
  void OnTooltipClosed();
  void CompleteEvent();

  std::shared_ptr<IEvent> _event;
  UI::Transform_UI_Activate::ActivateInfo _activateInfo;
  // Subscribed to the tooltip's removal; holds the handler weakly, so a handler let go while
  // its tooltip shows is never called.
  rt::Delegate<void()> _onTooltipClosed;
};

}  // namespace Corvel::Outgame::Event
