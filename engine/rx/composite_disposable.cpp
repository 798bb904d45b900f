#include "engine/rx/composite_disposable.h"

#include <utility>

namespace eng::rx {

CompositeDisposable::~CompositeDisposable() {
  Dispose();
}

void CompositeDisposable::Add(Subscription subscription) {
  if (disposed_) {
    subscription.Dispose();
    return;
  }
  subscriptions_.push_back(std::move(subscription));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

void CompositeDisposable::Clear() {
  // A disposal may add to or clear this bag again; work on a detached list.
  auto subscriptions = std::move(subscriptions_);
  subscriptions_.clear();
  for (auto& subscription : subscriptions) subscription.Dispose();
}

}  // namespace eng::rx
