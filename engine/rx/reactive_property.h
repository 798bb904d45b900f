// A reactive cell: holds a value, hands it to every new subscriber at once, and notifies on
// each change to a value that is not equal (==) to the held one. SetValueAndForceNotify
// notifies even when the value is unchanged (a record changed in place). Copies share one
// cell.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/rx/detail/observer_list.h"
#include "engine/rx/observable.h"
#include "engine/rx/subscription.h"

namespace eng::rx {

template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : core_(std::make_shared<Core>(std::move(initial))) {}

  const T& Value() const { return core_->value; }
  void SetValue(T value) {
    if (core_->value == value) return;
    SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    auto core = core_;
    core->value = std::move(value);
    // Observers get a copy: one of them may set the cell again while the others wait.
    T delivered = core->value;
    core->observers->Next(delivered);
  }

  // The current value first, then every change.
  Subscription Subscribe(Observer<T> observer) const {
    return Core::Subscribe(core_, std::move(observer));
  }
  Subscription Subscribe(std::function<void(const T&)> on_next,
                         std::function<void()> on_completed = {}) const {
    return Subscribe(Observer<T>{std::move(on_next), std::move(on_completed)});
  }
  Observable<T> AsObservable() const {
    auto core = core_;
    return Observable<T>(
        [core](Observer<T> observer) { return Core::Subscribe(core, std::move(observer)); });
  }
  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    return AsObservable().Where(std::move(predicate));
  }
  template <class F>
  auto Select(F selector) const {
    return AsObservable().Select(std::move(selector));
  }

  bool HasObservers() const { return core_->observers->HasObservers(); }
  // Completes the observers; the value stays readable.
  void Dispose() { core_->observers->Completed(); }

 private:
  struct Core {
    explicit Core(T initial)
        : value(std::move(initial)), observers(std::make_shared<detail::ObserverList<T>>()) {}

    // The core is held by value: the greeting below may destroy the property that owns it.
    static Subscription Subscribe(std::shared_ptr<Core> core, Observer<T> observer) {
      if (core->observers->IsCompleted()) return core->observers->Add(std::move(observer));
      T current = core->value;
      CatchAndLog([&] { observer.Next(current); });
      return core->observers->Add(std::move(observer));
    }

    T value;
    std::shared_ptr<detail::ObserverList<T>> observers;
  };

  std::shared_ptr<Core> core_;
};

}  // namespace eng::rx
