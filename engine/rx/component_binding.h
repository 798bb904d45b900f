// Tying subscriptions to the life of a component.
//
// AddTo(subscription, owner) disposes the subscription at the moment the owner is destroyed
// (Object::AddDestroyListener), so no value emitted later reaches an observer that
// dereferences its owner. TakeUntilDestroy instead checks the owner before every delivery.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/rx/observable.h"
#include "engine/rx/subscription.h"

namespace eng::rx {

// A destroyed (or null) owner disposes the subscription at once.
Subscription AddTo(Subscription subscription, const Component* owner);

// The source's values while the owner lives; from the first value after its destruction
// on, nothing more is delivered and the source subscription is disposed.
template <class T>
Observable<T> TakeUntilDestroy(Observable<T> source, const Component* owner) {
  auto handle = owner ? owner->LivenessHandle() : [] {
    auto dead = std::make_shared<object_detail::Handle>();
    dead->alive = false;
    return dead;
  }();
  return Observable<T>([source, handle](Observer<T> observer) {
    auto upstream = std::make_shared<Subscription>();
    *upstream = source.Subscribe(
        Observer<T>{[handle, upstream, on_next = observer.on_next](const T& value) {
                      if (!handle->alive) {
                        upstream->Dispose();
                        return;
                      }
                      if (on_next) on_next(value);
                    },
                    observer.on_completed});
    if (!handle->alive) upstream->Dispose();
    return Subscription([upstream] { upstream->Dispose(); });
  });
}

}  // namespace eng::rx
