// A bag of subscriptions disposed together, typically one per view object. Unlike the
// managed original it also disposes them when destroyed, since the observers usually point
// at the object that holds the bag.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/rx/subscription.h"

namespace eng::rx {

class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable();
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  // Once disposed, anything added is disposed at once.
  void Add(Subscription subscription);
  // Disposes everything held; later additions are disposed at once.
  void Dispose();
  // Disposes everything held but stays usable.
  void Clear();
  std::size_t Count() const { return subscriptions_.size(); }
  bool IsDisposed() const { return disposed_; }

 private:
  std::vector<Subscription> subscriptions_;
  bool disposed_ = false;
};

// subscription.AddTo(bag) in the managed form.
inline Subscription AddTo(Subscription subscription, CompositeDisposable& bag) {
  bag.Add(subscription);
  return subscription;
}

}  // namespace eng::rx
