// The framework's events: a set of listeners that refuses double subscription, calls a
// snapshot of its listeners when triggered (skipping any unsubscribed meanwhile) and drops
// listeners whose target object is gone, with a warning to the engine's log.
//
//   KVX::KVXEvent<int> onScoreChanged;
//   onScoreChanged += rt::Bind(this, &Panel::OnScore);   // subscribe
//   onScoreChanged -= rt::Bind(this, &Panel::OnScore);   // unsubscribe
//   onScoreChanged.Trigger(10);
//
// KVXEvent<> takes no argument; KVXEvent<T>, <T, U> and <T, U, V> take one to three.
// Listener identity is rt::Delegate's: same method on the same target, or the same stored
// closure. Listeners are called in the order of the positions they hold in the set: a new
// listener takes the position freed most recently by a removal, else the next one.
//
// A listener bound to an instance method whose target is gone (destroyed engine object,
// expired shared owner, null pointer) is reported and removed at the next trigger. The
// three-argument event also drops listeners that have no target at all (free functions).
//
// A listener that triggers the same event again gets an inner trigger over a snapshot of
// its own, so the outer trigger's remaining listeners are called once, by the outer one.
// A listener that throws ends the trigger; the failure reaches the code that triggered.
// A listener may destroy the event, or the object holding it: the trigger then ends after that
// listener, and the later listeners of its snapshot are not called.
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/runtime/hash_set.h"

namespace KVX {

namespace kvx_event_detail {

void WarnAlreadyAdded();
void WarnNullDelegate(std::size_t index);
void WarnNullTarget();

}  // namespace kvx_event_detail

template <class T>
class KVXEventBase {
 public:
  virtual ~KVXEventBase() {
    if (raiseState_) raiseState_->destroyed = true;
  }

  bool logMultipleSubscribes = true;

  void Subscribe(const T& listener) {
    if (!registeredDelegates) registeredDelegates = std::make_shared<rt::HashSet<T>>();
    if (!registeredDelegates->Add(listener) && logMultipleSubscribes) {
      kvx_event_detail::WarnAlreadyAdded();
    }
  }
  void Unsubscribe(const T& listener) {
    if (registeredDelegates) registeredDelegates->Remove(listener);
  }
  void ClearAll() {
    if (registeredDelegates) registeredDelegates->Clear();
  }
  // Fills the shared snapshot list with the listeners in set order; false when there are
  // none (the list is then not created).
  bool PrepareForCall() {
    if (!registeredDelegates || registeredDelegates->Count() == 0) return false;
    if (!delegatesToCall) delegatesToCall = std::make_shared<std::vector<T>>();
    Fill(*delegatesToCall);
    return true;
  }

  int ListenerCount() const { return registeredDelegates ? registeredDelegates->Count() : 0; }
  bool HasSnapshotList() const { return delegatesToCall != nullptr; }

 protected:
  KVXEventBase() = default;
  KVXEventBase(const KVXEventBase&) = delete;
  KVXEventBase& operator=(const KVXEventBase&) = delete;

  void Fill(std::vector<T>& list) const {
    list.clear();
    for (const T& listener : *registeredDelegates) list.push_back(listener);
  }

  // Calls every listener of a snapshot with the rules of the header comment. A listener may
  // destroy the event (with the object holding it): the set, the snapshot and the depth are
  // held here for the rest of the trigger, which ends at once, and nothing of the event
  // object is touched after a listener has run.
  template <class... Args>
  void Raise(bool dropTargetless, Args&... args) {
    if (!registeredDelegates || registeredDelegates->Count() == 0) return;
    if (!raiseState_) raiseState_ = std::make_shared<RaiseState>();
    const std::shared_ptr<RaiseState> state = raiseState_;
    const std::shared_ptr<rt::HashSet<T>> registered = registeredDelegates;
    // The shared list serves the outermost trigger; a nested one takes its own so that the
    // outer snapshot stays as it was.
    std::shared_ptr<std::vector<T>> snapshot;
    if (state->depth == 0) {
      PrepareForCall();
      snapshot = delegatesToCall;
    } else {
      snapshot = std::make_shared<std::vector<T>>();
      Fill(*snapshot);
    }
    struct DepthScope {
      RaiseState& state;
      explicit DepthScope(RaiseState& s) : state(s) { ++state.depth; }
      ~DepthScope() { --state.depth; }
    } scope(*state);
    for (std::size_t index = 0; index < snapshot->size() && !state->destroyed; ++index) {
      const T listener = (*snapshot)[index];
      if (listener.IsNull()) {
        kvx_event_detail::WarnNullDelegate(index);
        continue;
      }
      if (listener.IsTargetGone() || (dropTargetless && !listener.HasTarget())) {
        kvx_event_detail::WarnNullTarget();
        registered->Remove(listener);
        continue;
      }
      if (registered->Contains(listener)) listener.Invoke(args...);
    }
  }

  // Shared handles so that a trigger in progress keeps them when a listener destroys the
  // event; they are never replaced once created.
  std::shared_ptr<rt::HashSet<T>> registeredDelegates;
  std::shared_ptr<std::vector<T>> delegatesToCall;

 private:
  // What the triggers in progress share: the nesting depth, and whether the event is gone.
  struct RaiseState {
    int depth = 0;
    bool destroyed = false;
  };
  std::shared_ptr<RaiseState> raiseState_;
};

template <class... Args>
class KVXEvent : public KVXEventBase<rt::Delegate<void(Args...)>> {
  static_assert(sizeof...(Args) <= 3, "framework events take at most three arguments");
  using Base = KVXEventBase<rt::Delegate<void(Args...)>>;

 public:
  using Listener = rt::Delegate<void(Args...)>;

  KVXEvent() = default;

  KVXEvent& operator+=(const Listener& newListener) {
    this->Subscribe(newListener);
    return *this;
  }
  KVXEvent& operator-=(const Listener& removeListener) {
    this->Unsubscribe(removeListener);
    return *this;
  }

  void Trigger(Args... args) { this->Raise(sizeof...(Args) == 3, args...); }
};

}  // namespace KVX
