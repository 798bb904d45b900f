#include "engine/rx/component_binding.h"

#include "engine/tasks/routine.h"

namespace eng::rx {

Subscription AddTo(Subscription subscription, const Component* owner) {
  auto token = task::GetCancellationTokenOnDestroy(owner);
  // The registration is not kept: it goes with the token's source when the owner does.
  token.Register([subscription]() mutable { subscription.Dispose(); });
  return subscription;
}

}  // namespace eng::rx
