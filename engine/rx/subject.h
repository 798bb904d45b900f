// A stream fed by hand: OnNext reaches every current observer at once. Copies share one
// subject (a reference type in the managed library).
#pragma once

#include <memory>
#include <utility>

#include "engine/rx/detail/observer_list.h"
#include "engine/rx/observable.h"
#include "engine/rx/subscription.h"

namespace eng::rx {

template <class T>
class Subject {
 public:
  Subject() : observers_(std::make_shared<detail::ObserverList<T>>()) {}

  void OnNext(const T& value) {
    auto observers = observers_;
    observers->Next(value);
  }
  // Ends the stream: observers get OnCompleted and are released; later subscribers get
  // OnCompleted at once; OnNext does nothing any more.
  void OnCompleted() {
    auto observers = observers_;
    observers->Completed();
  }

  Subscription Subscribe(Observer<T> observer) const {
    return observers_->Add(std::move(observer));
  }
  Subscription Subscribe(std::function<void(const T&)> on_next,
                         std::function<void()> on_completed = {}) const {
    return Subscribe(Observer<T>{std::move(on_next), std::move(on_completed)});
  }

  Observable<T> AsObservable() const {
    auto observers = observers_;
    return Observable<T>(
        [observers](Observer<T> observer) { return observers->Add(std::move(observer)); });
  }
  // Operators straight on the subject.
  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    return AsObservable().Where(std::move(predicate));
  }
  template <class F>
  auto Select(F selector) const {
    return AsObservable().Select(std::move(selector));
  }

  bool HasObservers() const { return observers_->HasObservers(); }

 private:
  std::shared_ptr<detail::ObserverList<T>> observers_;
};

}  // namespace eng::rx
