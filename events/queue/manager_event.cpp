/*
 * Queues events per type and runs them one at a time through handler objects. A raise is checked
 * against the raising flag and the uniqueness rule, then stored; a later Update takes the front
 * event out, sets it in process and passes it to the handler found for its class. The event's
 * SetComplete calls back into its container, which frees the slot for another update. Handlers
 * come from a process-wide table of factories and are cached by event class in the manager. A
 * handler may tear down its caller, so code that calls one holds its own shared pointers.
 */
#include "events/queue/manager_event.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/event_records.h"
#include "events/queue/general_events.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::Outgame::Event {

namespace {

// The handler classes the queue brings itself (its general events and the sign-up
// recommendation), found through their event classes.
void AddGeneralHandlers(std::map<std::string, Manager_Event::HandlerFactory>& byEvent) {
  byEvent[Event_Wait_Until::kClassName] = [] {
    return std::make_shared<Handler_Wait_Until_Event>();
  };
  byEvent[Callback_Event::kClassName] = [] { return std::make_shared<Handler_Callback_Event>(); };
  byEvent[Up_Recommend_Sign::kClassName] = [] {
    return std::make_shared<Handler_Up_Recommend_Sign>();
  };
}

// Two ways to a factory: byName is keyed by the handler's full class name, byEvent by the event's.
// CreateHandler tries byEvent first, so an entry there wins over one found by the naming pattern.
struct HandlerClassTable {
  std::map<std::string, Manager_Event::HandlerFactory> byName;
  std::map<std::string, Manager_Event::HandlerFactory> byEvent;
};

HandlerClassTable& HandlerClasses() {
  static HandlerClassTable classes = [] {
    HandlerClassTable table;
    AddGeneralHandlers(table.byEvent);
    return table;
  }();
  // Registered after the table is built, and once per process. The reset drops classes added from
  // outside but puts the queue's own back, since the initialiser above does not run a second time.
  static const bool registered = rt::StaticReset::Register([] {
    classes.byName.clear();
    classes.byEvent.clear();
    AddGeneralHandlers(classes.byEvent);
  });
  (void)registered;
  return classes;
}

// "Corvel.Outgame.Event.Handler_Popup_Lobby_Notice" for "Corvel.Outgame.Event.Popup_Lobby_Notice".
std::string HandlerClassName(const std::string& eventClass) {
  const auto dot = eventClass.rfind('.');
  if (dot == std::string::npos) return "Handler_" + eventClass;
  return eventClass.substr(0, dot) + ".Handler_" + eventClass.substr(dot + 1);
}

eng::task::Task<void> WaitComplete(std::shared_ptr<IEvent> iEvent) {
  if (!iEvent || iEvent->IsComplete()) co_return;
  // Named, not a temporary of the co_await expression (which this compiler destroys twice).
  std::function<bool()> complete = [iEvent] { return iEvent->IsComplete(); };
  eng::task::Task<void> wait = eng::task::WaitUntil(complete);
  co_await wait;
}

}  // namespace

// Events.

std::shared_ptr<IEvent> IEvent::SetEventListener(std::weak_ptr<IEventListener> listener) {
  _listener = std::move(listener);
  return shared_from_this();
}

void IEvent::SetComplete() {
  if (_isComplete) return;
  // Set before the listener is told, so a second call made from inside the callback returns at the
  // check above. A listener that is gone is skipped, and the event still counts as complete.
  _isComplete = true;
  // Held: the listener may drop the last other reference to this event.
  std::shared_ptr<IEvent> self = shared_from_this();
  if (auto listener = _listener.lock()) listener->OnComplete(self);
}

// The container.

Manager_Event::Container_Event::~Container_Event() {
  UIKit::Manager_Indicator::Remove(_td);
}

// A repeat needs both the same class name and the same key. With a unique event of key "7"
// waiting, another "7" of its class is refused and an "8" is accepted; two empty keys match, so
// such a class gets one place. Events that are not unique skip the comparison.
bool Manager_Event::Container_Event::CanRaise(const std::shared_ptr<IEvent>& iEvent) const {
  if (!_canRaiseEvent) return false;
  if (!iEvent->IsUnique()) return true;
  const std::string name = iEvent->ClassName();
  const std::string key = iEvent->UniqueKey();
  const auto same = [&](const std::shared_ptr<IEvent>& other) {
    return other->ClassName() == name && other->UniqueKey() == key;
  };
  if (_processEvent && same(_processEvent)) return false;
  const std::vector<std::shared_ptr<IEvent>> stored = Events();
  return std::none_of(stored.begin(), stored.end(), same);
}

bool Manager_Event::Container_Event::RaiseEvent(const std::shared_ptr<IEvent>& iEvent) {
  if (!CanRaise(iEvent)) return false;
  return AddLast(iEvent);
}

bool Manager_Event::Container_Event::RaiseEventFirst(const std::shared_ptr<IEvent>& iEvent) {
  if (!CanRaise(iEvent)) return false;
  return AddFirst(iEvent);
}

void Manager_Event::Container_Event::ForEach(
    const std::function<void(const std::shared_ptr<IEvent>&)>& action) const {
  if (!action) return;
  // Events() returns a copy, so the action may raise or remove events without disturbing the loop.
  for (const auto& stored : Events()) action(stored);
}

// Starts at most one event per call: one that completes inside its handler frees the slot, but the
// next stored one waits for another update.
void Manager_Event::Container_Event::OnUpdate(float /*deltaTime*/) {
  if (_canHandleEvent && !_processEvent) HandleNextEvent();
}

void Manager_Event::Container_Event::HandleNextEvent() {
  if (_processEvent || !Peek()) return;
  std::shared_ptr<IEvent> next = PopNext();
  // Set before the handler is called, since a handler may complete the event straight away and
  // OnComplete ignores an event that is not in process. The weak listener link keeps the event
  // from owning its container.
  _processEvent = next->SetEventListener(weak_from_this());
  UIKit::Manager_Indicator::Remove(_td);
  _td = nullptr;
  // Held across the call-out: the handler may drop this container or the whole manager.
  std::shared_ptr<Container_Event> self = shared_from_this();
  std::shared_ptr<IHandler> handler = _getHandler ? _getHandler(next) : nullptr;
  if (handler) {
    handler->HandleEvent(next);
  } else {
    // With no handler the event still completes, through OnComplete, so it does not block the ones
    // behind it.
    next->SetComplete();
  }
}

void Manager_Event::Container_Event::OnComplete(const std::shared_ptr<IEvent>& iEvent) {
  // A late completion of a cancelled event leaves a newer one in process alone.
  if (iEvent != _processEvent) return;
  _processEvent = nullptr;
  UIKit::Manager_Indicator::Remove(_td);
  // The blocker goes up when another event is waiting, and HandleNextEvent takes it down as that
  // one starts. With empty storage none is added.
  _td = !Peek() ? nullptr
                : UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(), 0.5, "OnComplete");
}

void Manager_Event::Container_Event::CancelAll() {
  // Storage is emptied before the current event is completed, so OnComplete finds nothing waiting
  // and adds no touch blocker.
  RemoveAll();
  // A copy, because OnComplete resets _processEvent while the cancellation is still using the
  // event.
  std::shared_ptr<IEvent> current = _processEvent;
  if (!current) return;
  std::shared_ptr<Container_Event> self = shared_from_this();
  std::shared_ptr<IHandler> handler = _getHandler ? _getHandler(current) : nullptr;
  if (handler) {
    handler->Cancel(current);
  } else {
    current->Cancellation().Cancel();
    current->SetComplete();
  }
}

void Manager_Event::Container_Event::CancelAllTypeOf(const std::string& className) {
  RemoveAllWhere([&](const IEvent& stored) { return stored.ClassName() == className; });
}

void Manager_Event::Container_Event::RemoveStored(const std::function<bool(const IEvent&)>& match) {
  RemoveAllWhere(match);
}

// The list storage.
bool Manager_Event::EventList::AddLast(const std::shared_ptr<IEvent>& iEvent) {
  _eventList.push_back(iEvent);
  return true;
}

bool Manager_Event::EventList::AddFirst(const std::shared_ptr<IEvent>& iEvent) {
  _eventList.push_front(iEvent);
  return true;
}

std::shared_ptr<IEvent> Manager_Event::EventList::PopNext() {
  if (_eventList.empty()) return nullptr;
  std::shared_ptr<IEvent> next = std::move(_eventList.front());
  _eventList.pop_front();
  return next;
}

std::shared_ptr<IEvent> Manager_Event::EventList::Peek() const {
  return _eventList.empty() ? nullptr : _eventList.front();
}

void Manager_Event::EventList::RemoveAllWhere(const std::function<bool(const IEvent&)>& match) {
  std::erase_if(_eventList, [&](const std::shared_ptr<IEvent>& stored) { return match(*stored); });
}

// The queue storage.
std::vector<std::shared_ptr<IEvent>> Manager_Event::EventQueue::Events() const {
  std::vector<std::shared_ptr<IEvent>> events;
  for (std::queue<std::shared_ptr<IEvent>> copy = _eventQueue; !copy.empty(); copy.pop())
    events.push_back(copy.front());
  return events;
}

bool Manager_Event::EventQueue::AddLast(const std::shared_ptr<IEvent>& iEvent) {
  _eventQueue.push(iEvent);
  return true;
}

bool Manager_Event::EventQueue::AddFirst(const std::shared_ptr<IEvent>& iEvent) {
  // With nothing to overtake, a plain push gives the same result without the rebuild or its
  // warning.
  if (_eventQueue.empty()) {
    _eventQueue.push(iEvent);
    return true;
  }
  eng::Log::Warning("Warning : Container_Event.AddFirst Generate new Collection");
  std::queue<std::shared_ptr<IEvent>> rebuilt;
  rebuilt.push(iEvent);
  // For stored A, B and a new X the rebuilt queue is X, A, B. Each pointer is moved out before pop
  // discards the emptied slot.
  for (; !_eventQueue.empty(); _eventQueue.pop()) rebuilt.push(std::move(_eventQueue.front()));
  _eventQueue = std::move(rebuilt);
  return true;
}

std::shared_ptr<IEvent> Manager_Event::EventQueue::PopNext() {
  if (_eventQueue.empty()) return nullptr;
  std::shared_ptr<IEvent> next = std::move(_eventQueue.front());
  _eventQueue.pop();
  return next;
}

std::shared_ptr<IEvent> Manager_Event::EventQueue::Peek() const {
  return _eventQueue.empty() ? nullptr : _eventQueue.front();
}

void Manager_Event::EventQueue::RemoveAllWhere(const std::function<bool(const IEvent&)>& match) {
  eng::Log::Warning("Warning : Container_Event.RemoveAllTypeOf Generate new Collection");
  std::queue<std::shared_ptr<IEvent>> rebuilt;
  for (; !_eventQueue.empty(); _eventQueue.pop()) {
    if (!match(*_eventQueue.front())) rebuilt.push(std::move(_eventQueue.front()));
  }
  _eventQueue = std::move(rebuilt);
}

// The manager.

void Manager_Event::RegisterHandlerClass(std::string className, HandlerFactory factory) {
  // A second registration under one name replaces the factory, but a manager that has already
  // cached a handler goes on using that one.
  HandlerClasses().byName[std::move(className)] = std::move(factory);
}

void Manager_Event::RegisterHandlerClassFor(std::string eventClassName, HandlerFactory factory) {
  HandlerClasses().byEvent[std::move(eventClassName)] = std::move(factory);
}

void Manager_Event::AwakeInternal() {
  RegisterEventQueue(EventType::Default);
}

// A type registered again gets a fresh container in place of the old one, with nothing stored and
// both flags off. Until SetCanRaiseEvent(true) its raises are refused, and until StartHandleEvent
// nothing in it starts.
void Manager_Event::RegisterEventQueue(EventType type) {
  // The lookup reaches the manager through its liveness handle: a container kept alive by a
  // running handler after the manager has gone finds no handler.
  eng::ObjPtr<Manager_Event> self = this;
  _dictContainer_Event[type] =
      std::make_shared<EventList>([self](const std::shared_ptr<IEvent>& iEvent) {
        Manager_Event* manager = self.Get();
        return manager ? manager->FindHandler(iEvent) : nullptr;
      });
}

void Manager_Event::Update() {
  // A copy: a handler started here may register containers or destroy the manager.
  std::vector<std::shared_ptr<IContainer_Event>> containers;
  for (const auto& [type, container] : _dictContainer_Event) containers.push_back(container);
  const float deltaTime = eng::Time::DeltaTime();
  for (const auto& container : containers) container->OnUpdate(deltaTime);
}

// False for a null event, a type without a container, or a refusal by the container; the awaiter
// methods rely on this to avoid waiting for an event that was never stored.
bool Manager_Event::RaiseEvent(std::shared_ptr<IEvent> iEvent) {
  if (!iEvent) return false;
  auto it = _dictContainer_Event.find(iEvent->Type());
  return it != _dictContainer_Event.end() && it->second->RaiseEvent(iEvent);
}

bool Manager_Event::RaiseEventFirst(std::shared_ptr<IEvent> iEvent) {
  if (!iEvent) return false;
  auto it = _dictContainer_Event.find(iEvent->Type());
  return it != _dictContainer_Event.end() && it->second->RaiseEventFirst(iEvent);
}

void Manager_Event::RaiseEvents(const std::vector<std::shared_ptr<IEvent>>& events) {
  for (const auto& iEvent : events) RaiseEvent(iEvent);
}

void Manager_Event::RaiseEventsFirst(const std::vector<std::shared_ptr<IEvent>>& events) {
  // Each raise goes to the very front, so the list is walked backwards: A, B ahead of a stored X
  // are raised as B, then A, giving A, B, X. Of two equal unique events in the list, the later one
  // is therefore kept.
  for (auto it = events.rbegin(); it != events.rend(); ++it) RaiseEventFirst(*it);
}

eng::task::Task<void> Manager_Event::RaiseEventWithAwaiter(std::shared_ptr<IEvent> iEvent) {
  if (!RaiseEvent(iEvent)) return eng::task::CompletedTask();
  return WaitComplete(std::move(iEvent));
}

eng::task::Task<void> Manager_Event::RaiseEventFirstWithAwaiter(std::shared_ptr<IEvent> iEvent) {
  if (!RaiseEventFirst(iEvent)) return eng::task::CompletedTask();
  return WaitComplete(std::move(iEvent));
}

eng::task::Task<void> Manager_Event::RaiseEventsWithAwaiter(
    const std::vector<std::shared_ptr<IEvent>>& events) {
  std::shared_ptr<IEvent> last;
  for (const auto& iEvent : events) {
    // Refused events are passed over: if A and B are accepted and C is refused, the task waits for
    // B, which starts after A in the same container. With none accepted the task is already
    // complete.
    if (RaiseEvent(iEvent)) last = iEvent;
  }
  if (!last) return eng::task::CompletedTask();
  return WaitComplete(std::move(last));
}

void Manager_Event::CancelAll() {
  // A copy, since cancelling calls handlers, which may register containers or destroy the manager.
  std::vector<std::shared_ptr<IContainer_Event>> containers;
  for (const auto& [type, container] : _dictContainer_Event) containers.push_back(container);
  for (const auto& container : containers) container->CancelAll();
}

void Manager_Event::CancelAllTypeOf(const std::string& className) {
  for (const auto& [type, container] : _dictContainer_Event) container->CancelAllTypeOf(className);
}

bool Manager_Event::IsEventReservedOrProcess(const std::string& className) const {
  return AnyEvent([&className](const IEvent& iEvent) { return iEvent.ClassName() == className; });
}

bool Manager_Event::AnyEvent(const std::function<bool(const IEvent&)>& match) const {
  for (const auto& [type, container] : _dictContainer_Event) {
    if (container->CurrentEvent() && match(*container->CurrentEvent())) return true;
    bool found = false;
    container->ForEach(
        [&](const std::shared_ptr<IEvent>& stored) { found = found || match(*stored); });
    if (found) return true;
  }
  return false;
}

void Manager_Event::RemoveStored(const std::function<bool(const IEvent&)>& match) {
  for (const auto& [type, container] : _dictContainer_Event) container->RemoveStored(match);
}

void Manager_Event::ForEach(
    const std::function<void(const std::shared_ptr<IEvent>&)>& action) const {
  if (!action) return;
  // Gathered from all containers first, so the action may raise, remove or register. It still gets
  // an event removed meanwhile and does not get one raised meanwhile.
  std::vector<std::shared_ptr<IEvent>> stored;
  for (const auto& [type, container] : _dictContainer_Event)
    container->ForEach(
        [&stored](const std::shared_ptr<IEvent>& iEvent) { stored.push_back(iEvent); });
  for (const auto& iEvent : stored) action(iEvent);
}

void Manager_Event::StartHandleEvent() {
  for (const auto& [type, container] : _dictContainer_Event) container->SetCanHandleEvent(true);
}

// Keeps further events from starting; the one in process runs on.
void Manager_Event::StopHandleEvent() {
  for (const auto& [type, container] : _dictContainer_Event) container->SetCanHandleEvent(false);
}

void Manager_Event::SetCanRaiseEvent(bool canRaise) {
  for (const auto& [type, container] : _dictContainer_Event) container->SetCanRaiseEvent(canRaise);
}

bool Manager_Event::CanRaiseEvent(EventType type) const {
  auto it = _dictContainer_Event.find(type);
  return it != _dictContainer_Event.end() && it->second->CanHandleEvent();
}

std::shared_ptr<IHandler> Manager_Event::CreateHandler(const std::shared_ptr<IEvent>& iEvent) {
  if (!iEvent) return nullptr;
  auto& classes = HandlerClasses();
  auto byEvent = classes.byEvent.find(iEvent->ClassName());
  if (byEvent != classes.byEvent.end() && byEvent->second) {
    std::shared_ptr<IHandler> handler = byEvent->second();
    // A null result is not cached, so the next event of the class asks the factory again.
    if (handler) _dictHandler[iEvent->ClassName()] = handler;
    return handler;
  }
  const std::string className = HandlerClassName(iEvent->ClassName());
  auto it = classes.byName.find(className);
  if (it == classes.byName.end() || !it->second) {
    eng::Log::Warning(rt::Format("[Manager_Event] {0} class not found.", className));
    return nullptr;
  }
  std::shared_ptr<IHandler> handler = it->second();
  if (handler) _dictHandler[iEvent->ClassName()] = handler;
  return handler;
}

std::shared_ptr<IHandler> Manager_Event::FindHandler(const std::shared_ptr<IEvent>& iEvent) {
  if (!iEvent) return nullptr;
  auto it = _dictHandler.find(iEvent->ClassName());
  // A cached handler is reused for later events of its class, so state left in it carries over,
  // and CancelAll reaches the object that started the event unless it was replaced. A registered
  // null is returned as it is: the event completes without the warning.
  if (it != _dictHandler.end()) return it->second;
  return CreateHandler(iEvent);
}

void Manager_Event::RegisterEventHandler(const std::string& className,
                                         std::shared_ptr<IHandler> handler) {
  _dictHandler[className] = std::move(handler);
}

std::shared_ptr<IEvent> Manager_Event::CurrentEvent(EventType type) const {
  auto it = _dictContainer_Event.find(type);
  return it == _dictContainer_Event.end() ? nullptr : it->second->CurrentEvent();
}

std::vector<std::shared_ptr<IEvent>> Manager_Event::Stored(EventType type) const {
  auto it = _dictContainer_Event.find(type);
  if (it == _dictContainer_Event.end()) return {};
  std::vector<std::shared_ptr<IEvent>> stored;
  it->second->ForEach(
      [&stored](const std::shared_ptr<IEvent>& iEvent) { stored.push_back(iEvent); });
  return stored;
}

}  // namespace Corvel::Outgame::Event
