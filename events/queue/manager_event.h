// The lobby's event bus: small event records that stand for work which must not overlap on
// screen (a reward to collect, a popup, a server request, a game to enter). The manager keeps
// them in its one Default container and hands them, one at a time, to the handler object of
// the event's class; the next starts on a later frame, once the current one has completed.
// Raising and handling are switched on and off separately. An event class with no handler
// class completes at once, with the warning "[Manager_Event] {0} class not found.".
//
// Handler classes are named "<namespace>.Handler_<event class>" and registered by that name
// at start-up (RegisterHandlerClass); a handler may tear down the event, its container or the
// manager from inside HandleEvent or Cancel.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel::UIKit {
class Disabler_Touch;
}  // namespace Corvel::UIKit

namespace Corvel::Outgame::Event {

enum class EventType : int32_t { Default = 0 };

class IEvent;

class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void OnComplete(const std::shared_ptr<IEvent>& iEvent) = 0;
};

class IEvent : public std::enable_shared_from_this<IEvent> {
 public:
  virtual ~IEvent() = default;
  virtual EventType Type() const { return EventType::Default; }
  // A unique event is refused while one of exactly its class and unique key is stored or in
  // process.
  virtual bool IsUnique() const { return false; }
  // Tells unique events of one class apart (a record id); empty: one of the class at a time.
  virtual std::string UniqueKey() const { return {}; }
  // "<namespace>.<class>" of the event, as handler class names are built from it.
  virtual std::string ClassName() const = 0;

  bool IsComplete() const { return _isComplete; }
  std::shared_ptr<IEvent> SetEventListener(std::weak_ptr<IEventListener> listener);
  // Marks the event complete and tells its listener (once).
  void SetComplete();
  eng::task::CancellationTokenSource& Cancellation() { return _cancellation; }

 private:
  bool _isComplete = false;
  std::weak_ptr<IEventListener> _listener;
  eng::task::CancellationTokenSource _cancellation;
};

class IHandler : public std::enable_shared_from_this<IHandler> {
 public:
  virtual ~IHandler() = default;
  virtual void HandleEvent(const std::shared_ptr<IEvent>& iEvent) = 0;
  // Cancels the event's work and completes it.
  virtual void Cancel(const std::shared_ptr<IEvent>& iEvent) {
    iEvent->Cancellation().Cancel();
    iEvent->SetComplete();
  }
};

class Manager_Event : public ::Util::Runtime::SingletonMono<Manager_Event> {
 public:
  using HandlerFactory = std::function<std::shared_ptr<IHandler>()>;

  // Handler classes by their full name; kept for the process (tests reset them).
  static void RegisterHandlerClass(std::string className, HandlerFactory factory);
  // A handler class named apart from the pattern, found through the event class it handles.
  static void RegisterHandlerClassFor(std::string eventClassName, HandlerFactory factory);

  bool RaiseEvent(std::shared_ptr<IEvent> iEvent);
  bool RaiseEventFirst(std::shared_ptr<IEvent> iEvent);
  void RaiseEvents(const std::vector<std::shared_ptr<IEvent>>& events);
  // Stored in front in list order.
  void RaiseEventsFirst(const std::vector<std::shared_ptr<IEvent>>& events);
  // Ends when the event completes; at once when it was refused.
  eng::task::Task<void> RaiseEventWithAwaiter(std::shared_ptr<IEvent> iEvent);
  eng::task::Task<void> RaiseEventFirstWithAwaiter(std::shared_ptr<IEvent> iEvent);
  eng::task::Task<void> RaiseEventsWithAwaiter(const std::vector<std::shared_ptr<IEvent>>& events);

  void CancelAll();
  // Removes the stored events of exactly that class; the one in process runs on.
  void CancelAllTypeOf(const std::string& className);
  bool IsEventReservedOrProcess(const std::string& className) const;
  // Whether an event of exactly class T (not of a class derived from it) is stored or in process.
  template <class T>
  bool IsEventReservedOrProcess() const {
    return AnyEvent([](const IEvent& iEvent) { return typeid(iEvent) == typeid(T); });
  }
  // Removes the stored events of exactly class T, keeping the order of the rest.
  template <class T>
  void CancelAllTypeOf() {
    RemoveStored([](const IEvent& iEvent) { return typeid(iEvent) == typeid(T); });
  }
  // Every stored event of every container, front to back (not the ones in process).
  void ForEach(const std::function<void(const std::shared_ptr<IEvent>&)>& action) const;

  void StartHandleEvent();
  void StopHandleEvent();
  void SetCanRaiseEvent(bool canRaise);
  // The handling flag of the type's container; false without one.
  bool CanRaiseEvent(EventType type) const;

  std::shared_ptr<IHandler> CreateHandler(const std::shared_ptr<IEvent>& iEvent);
  std::shared_ptr<IHandler> FindHandler(const std::shared_ptr<IEvent>& iEvent);
  void RegisterEventHandler(const std::string& className, std::shared_ptr<IHandler> handler);
  void RegisterEventQueue(EventType type);
  void Init() { RegisterEventQueue(EventType::Default); }

  // The event in process, the stored ones front to back.
  std::shared_ptr<IEvent> CurrentEvent(EventType type = EventType::Default) const;
  std::vector<std::shared_ptr<IEvent>> Stored(EventType type = EventType::Default) const;

  class IContainer_Event;
  class Container_Event;
  class EventList;
  class EventQueue;

 protected:
  void AwakeInternal() override;
  void Update() override;

 private:
  bool AnyEvent(const std::function<bool(const IEvent&)>& match) const;
  void RemoveStored(const std::function<bool(const IEvent&)>& match);

  std::map<EventType, std::shared_ptr<IContainer_Event>> _dictContainer_Event;
  std::map<std::string, std::shared_ptr<IHandler>> _dictHandler;
};

// What the manager asks of a container of events: one event in process at a time, the stored
// ones front first.
class Manager_Event::IContainer_Event {
 public:
  virtual ~IContainer_Event() = default;

  virtual bool RaiseEvent(const std::shared_ptr<IEvent>& iEvent) = 0;
  virtual bool RaiseEventFirst(const std::shared_ptr<IEvent>& iEvent) = 0;
  // Each stored event, front to back (not the one in process).
  virtual void ForEach(const std::function<void(const std::shared_ptr<IEvent>&)>& action) const = 0;
  // The frame's step: the next stored event starts when handling is on and nothing runs.
  virtual void OnUpdate(float deltaTime) = 0;
  virtual const std::shared_ptr<IEvent>& CurrentEvent() const = 0;
  virtual void CancelAll() = 0;
  virtual void SetCanRaiseEvent(bool canRaise) = 0;
  virtual void SetCanHandleEvent(bool canHandle) = 0;
  virtual bool CanRaiseEvent() const = 0;
  // Removes the stored events of the class of that full name; the one in process runs on.
  virtual void CancelAllTypeOf(const std::string& className) = 0;
  // The same for the stored events of exactly class T (not of a class derived from it).
  template <class T>
  void CancelAllTypeOf() {
    RemoveStored([](const IEvent& iEvent) { return typeid(iEvent) == typeid(T); });
  }

  // The handling flag, which the manager's CanRaiseEvent reports.
  virtual bool CanHandleEvent() const = 0;
  // Removes the stored events that match, keeping the order of the rest.
  virtual void RemoveStored(const std::function<bool(const IEvent&)>& match) = 0;
};

// A container: one event in process, the stored ones front first; the storage is its kind's.
class Manager_Event::Container_Event
    : public Manager_Event::IContainer_Event,
      public IEventListener,
      public std::enable_shared_from_this<Manager_Event::Container_Event> {
 public:
  using HandlerLookup = std::function<std::shared_ptr<IHandler>(const std::shared_ptr<IEvent>&)>;
  explicit Container_Event(HandlerLookup getHandler) : _getHandler(std::move(getHandler)) {}
  ~Container_Event() override;

  bool RaiseEvent(const std::shared_ptr<IEvent>& iEvent) override;
  bool RaiseEventFirst(const std::shared_ptr<IEvent>& iEvent) override;
  void ForEach(const std::function<void(const std::shared_ptr<IEvent>&)>& action) const override;
  // The container paces itself by frames, not by time.
  void OnUpdate(float deltaTime) override;
  const std::shared_ptr<IEvent>& CurrentEvent() const override { return _processEvent; }
  void CancelAll() override;
  void SetCanRaiseEvent(bool canRaise) override { _canRaiseEvent = canRaise; }
  void SetCanHandleEvent(bool canHandle) override { _canHandleEvent = canHandle; }
  bool CanRaiseEvent() const override { return _canRaiseEvent; }
  using IContainer_Event::CancelAllTypeOf;
  void CancelAllTypeOf(const std::string& className) override;
  bool CanHandleEvent() const override { return _canHandleEvent; }
  void RemoveStored(const std::function<bool(const IEvent&)>& match) override;

  void OnComplete(const std::shared_ptr<IEvent>& iEvent) override;
  // The stored events, front to back.
  virtual std::vector<std::shared_ptr<IEvent>> Events() const = 0;

 protected:
  virtual bool AddLast(const std::shared_ptr<IEvent>& iEvent) = 0;
  virtual bool AddFirst(const std::shared_ptr<IEvent>& iEvent) = 0;
  // The front event taken out of storage; null when empty.
  virtual std::shared_ptr<IEvent> PopNext() = 0;
  // The front event left in storage; null when empty.
  virtual std::shared_ptr<IEvent> Peek() const = 0;
  virtual void RemoveAll() = 0;
  // Removes the stored events that match, keeping the order of the rest.
  virtual void RemoveAllWhere(const std::function<bool(const IEvent&)>& match) = 0;

 private:
  bool CanRaise(const std::shared_ptr<IEvent>& iEvent) const;
  void HandleNextEvent();

  std::shared_ptr<IEvent> _processEvent;
  HandlerLookup _getHandler;
  bool _canRaiseEvent = false;
  bool _canHandleEvent = false;
  std::shared_ptr<UIKit::Disabler_Touch> _td;  // the touch blocker between two events
};

// The list-backed storage the manager registers: a raise at the front goes to position 0.
class Manager_Event::EventList final : public Manager_Event::Container_Event {
 public:
  using Container_Event::Container_Event;
  std::vector<std::shared_ptr<IEvent>> Events() const override {
    return {_eventList.begin(), _eventList.end()};
  }

 protected:
  bool AddLast(const std::shared_ptr<IEvent>& iEvent) override;
  bool AddFirst(const std::shared_ptr<IEvent>& iEvent) override;
  std::shared_ptr<IEvent> PopNext() override;
  std::shared_ptr<IEvent> Peek() const override;
  void RemoveAll() override { _eventList.clear(); }
  void RemoveAllWhere(const std::function<bool(const IEvent&)>& match) override;

 private:
  std::deque<std::shared_ptr<IEvent>> _eventList;
};

// The first-in-first-out storage: a raise at the front or a removal by class rebuilds the
// queue, which it warns of, since a queue only takes at its back.
class Manager_Event::EventQueue final : public Manager_Event::Container_Event {
 public:
  using Container_Event::Container_Event;
  std::vector<std::shared_ptr<IEvent>> Events() const override;

 protected:
  bool AddLast(const std::shared_ptr<IEvent>& iEvent) override;
  bool AddFirst(const std::shared_ptr<IEvent>& iEvent) override;
  std::shared_ptr<IEvent> PopNext() override;
  std::shared_ptr<IEvent> Peek() const override;
  void RemoveAll() override { _eventQueue = {}; }
  void RemoveAllWhere(const std::function<bool(const IEvent&)>& match) override;

 private:
  std::queue<std::shared_ptr<IEvent>> _eventQueue;
};

}  // namespace Corvel::Outgame::Event
