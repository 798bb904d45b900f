/*
 * Records reward events in place of the real collect handler: StartEvents registers one shared
 * recorder, and the queue then passes events to its Handle.
 */
#include "events/queue/tests/reward_collect_recorder.h"

#include "data/client/manager_client_info.h"

namespace reward_collect_recorder {

void CollectRecorder::Handle(
    const std::shared_ptr<Corvel::Outgame::Event::Reward_Collect>& target) {
  collected.push_back(target->Data);
  if (target->Data.Currency_Info)
    Corvel::Data::Manager_Client_Info::Instance().Apply(target->Data.Currency_Info);
  // Completed within Handle, so the queue need not wait on any effect.
  SetComplete(target);
}

std::shared_ptr<CollectRecorder> StartEvents() {
  namespace Ev = Corvel::Outgame::Event;
  // The factory shares this instance, so the caller reads what the queue's handler collected.
  auto collects = std::make_shared<CollectRecorder>();
  Ev::Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Reward_Collect",
                                          [collects] { return collects; });
  Ev::Manager_Event::Instance()->Init();
  Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
  Ev::Manager_Event::Instance()->StartHandleEvent();
  return collects;
}

}  // namespace reward_collect_recorder
