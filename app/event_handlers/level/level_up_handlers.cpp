/*
 * Hands three level events on to the lobby's level-up work. Each Handle starts a static coroutine
 * that holds handler and event by shared pointer, awaits one process and then marks the event
 * complete, so completion comes after the process has ended. The handlers keep no state of their
 * own.
 */
#include "app/event_handlers/level/level_up_handlers.h"

#include <string>
#include <utility>

#include "app/event_handlers/registry/handler_registration.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::Outgame::Event {

void RegisterLevelUpHandlers() {
  RegisterHandlerByEventName<Handler_Event_Level_Up>(Event_Level_Up::kClassName);
  RegisterHandlerByEventName<Handler_Complete_Lobby_Level_Up_Event>(
      Complete_Lobby_Level_Up_Event::kClassName);
  RegisterHandlerByEventName<Handler_Up_Post_Level>(Up_Post_Level::kClassName);
}

void Handler_Event_Level_Up::Handle(const std::shared_ptr<Event_Level_Up>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Event_Level_Up::HandleAsync(
    std::shared_ptr<Handler_Event_Level_Up> self, std::shared_ptr<Event_Level_Up> target) {
  const bool byGameExp = target->LevelUpByGameExp;
  // The level shown is the one the client data holds at this moment, not one carried by the event,
  // so the new level must be applied before the event runs.
  rt::Ref<Shared::InfoLevel> level = Data::Manager_Client_Info::Instance().Info_User_Level().Get();
  co_await UIKit::OutgameDriverPort::Get().LevelUp(std::move(level), byGameExp);
  self->SetComplete(target);
}

void Handler_Complete_Lobby_Level_Up_Event::Handle(
    const std::shared_ptr<Complete_Lobby_Level_Up_Event>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Complete_Lobby_Level_Up_Event::HandleAsync(
    std::shared_ptr<Handler_Complete_Lobby_Level_Up_Event> self,
    std::shared_ptr<Complete_Lobby_Level_Up_Event> target) {
  co_await UIKit::OutgameDriverPort::Get().Complete_Lobby_Level_Up_EventProcess();
  self->SetComplete(target);
}

void Handler_Up_Post_Level::Handle(const std::shared_ptr<Up_Post_Level>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Up_Post_Level::HandleAsync(
    std::shared_ptr<Handler_Up_Post_Level> self, std::shared_ptr<Up_Post_Level> target) {
  // The unlock target is looked up once, before the process starts, and handed to it.
  co_await RunUp_Post_LevelProcess(UIKit::OutgameDriverPort::Get().FindUnlockTarget());
  self->SetComplete(target);
}

}  // namespace Corvel::Outgame::Event
