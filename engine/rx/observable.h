// Streams of values pushed to observers, main thread only, and the few operators the
// client uses. Observer calls made by subjects and reactive properties are catch-and-log
// boundaries: a throwing observer is logged and the next one still runs.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/rx/subscription.h"

namespace eng::rx {

// The value of a signal that carries none.
struct Unit {
  friend bool operator==(Unit, Unit) { return true; }
};

template <class T>
struct Observer {
  std::function<void(const T&)> on_next;
  std::function<void()> on_completed;  // may be empty

  void Next(const T& value) const {
    if (on_next) on_next(value);
  }
  void Completed() const {
    if (on_completed) on_completed();
  }
};

namespace detail {
// Calls fn at the next run of the phase (see eng::task::Yield).
void CallAtPhase(FramePhase phase, std::function<void()> fn);
}  // namespace detail

template <class T>
class Observable {
 public:
  using ValueType = T;
  using SubscribeFunction = std::function<Subscription(Observer<T>)>;

  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  Subscription Subscribe(Observer<T> observer) const { return subscribe_(std::move(observer)); }
  Subscription Subscribe(std::function<void(const T&)> on_next,
                         std::function<void()> on_completed = {}) const {
    return Subscribe(Observer<T>{std::move(on_next), std::move(on_completed)});
  }

  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    auto subscribe = subscribe_;
    return Observable<T>([subscribe, predicate](Observer<T> observer) {
      return subscribe(Observer<T>{[predicate, on_next = observer.on_next](const T& value) {
                                     if (predicate(value) && on_next) on_next(value);
                                   },
                                   observer.on_completed});
    });
  }

  template <class F, class R = std::decay_t<std::invoke_result_t<F&, const T&>>>
  Observable<R> Select(F selector) const {
    auto subscribe = subscribe_;
    return Observable<R>([subscribe, selector](Observer<R> observer) {
      return subscribe(Observer<T>{[selector, on_next = observer.on_next](const T& value) mutable {
                                     if (on_next) on_next(selector(value));
                                   },
                                   observer.on_completed});
    });
  }

  // Values that arrive before the phase's next run travel together as one list, delivered
  // in that phase (changes made within one frame give one batch). Completion delivers what
  // is pending, then completes.
  Observable<std::vector<T>> BatchFrame(FramePhase phase = FramePhase::PostLateUpdate) const {
    auto subscribe = subscribe_;
    return Observable<std::vector<T>>([subscribe, phase](Observer<std::vector<T>> observer) {
      struct Batch {
        Observer<std::vector<T>> observer;
        std::vector<T> pending;
        bool scheduled = false;
        bool disposed = false;
        void Flush() {
          scheduled = false;
          if (disposed || pending.empty()) return;
          auto values = std::move(pending);
          pending.clear();
          observer.Next(values);
        }
      };
      auto batch = std::make_shared<Batch>();
      batch->observer = std::move(observer);
      std::weak_ptr<Batch> weak = batch;
      auto upstream = subscribe(Observer<T>{[batch, weak, phase](const T& value) {
                                              batch->pending.push_back(value);
                                              if (batch->scheduled) return;
                                              batch->scheduled = true;
                                              detail::CallAtPhase(phase, [weak] {
                                                if (auto alive = weak.lock()) alive->Flush();
                                              });
                                            },
                                            [weak] {
                                              auto alive = weak.lock();
                                              if (!alive || alive->disposed) return;
                                              alive->Flush();
                                              alive->observer.Completed();
                                            }});
      return Subscription([batch, upstream]() mutable {
        batch->disposed = true;
        upstream.Dispose();
      });
    });
  }

 private:
  SubscribeFunction subscribe_;
};

// Values of every source as they come; completes when all sources have.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
  return Observable<T>([sources](Observer<T> observer) {
    auto remaining = std::make_shared<std::size_t>(sources.size());
    std::vector<Subscription> subscriptions;
    for (const auto& source : sources) {
      subscriptions.push_back(source.Subscribe(
          Observer<T>{observer.on_next, [remaining, on_completed = observer.on_completed] {
                        if (--*remaining == 0 && on_completed) on_completed();
                      }}));
    }
    return Subscription([subscriptions]() mutable {
      for (auto& subscription : subscriptions) subscription.Dispose();
    });
  });
}

template <class T, class... More>
requires(std::is_same_v<Observable<T>, More>&&...) Observable<T> Merge(Observable<T> first,
                                                                       More... more) {
  return Merge(std::vector<Observable<T>>{std::move(first), std::move(more)...});
}

}  // namespace eng::rx
