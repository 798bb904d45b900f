#include "engine/rx/component_binding.h"

namespace eng::rx {

Subscription AddTo(Subscription subscription, const Component* owner) {
  if (!owner || !owner->IsAlive()) {
    subscription.Dispose();
    return subscription;
  }
  // The listener goes with the owner's handle; disposing twice does nothing.
  owner->AddDestroyListener([subscription]() mutable { subscription.Dispose(); });
  return subscription;
}

}  // namespace eng::rx
