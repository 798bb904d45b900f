// The observers of one subject or reactive property. Delivery walks a snapshot, so
// observers may subscribe or dispose (themselves or others) while it runs.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/rx/observable.h"
#include "engine/rx/subscription.h"

namespace eng::rx::detail {

template <class T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
 public:
  struct Slot {
    Observer<T> observer;
    bool active = true;
  };

  Subscription Add(Observer<T> observer) {
    if (completed_) {
      CatchAndLog([&] { observer.Completed(); });
      return {};
    }
    auto slot = std::make_shared<Slot>(Slot{std::move(observer), true});
    slots_.push_back(slot);
    std::weak_ptr<ObserverList> weak_list = this->shared_from_this();
    std::weak_ptr<Slot> weak_slot = slot;
    return Subscription([weak_list, weak_slot] {
      auto slot = weak_slot.lock();
      if (!slot) return;
      slot->active = false;
      if (auto list = weak_list.lock()) std::erase(list->slots_, slot);
    });
  }

  void Next(const T& value) {
    if (completed_) return;
    auto snapshot = slots_;
    for (auto& slot : snapshot) {
      if (slot->active) CatchAndLog([&] { slot->observer.Next(value); });
    }
  }

  void Completed() {
    if (completed_) return;
    completed_ = true;
    auto snapshot = std::move(slots_);
    slots_.clear();
    for (auto& slot : snapshot) {
      if (!slot->active) continue;
      slot->active = false;
      CatchAndLog([&] { slot->observer.Completed(); });
    }
  }

  bool HasObservers() const { return !slots_.empty(); }
  bool IsCompleted() const { return completed_; }

 private:
  std::vector<std::shared_ptr<Slot>> slots_;
  bool completed_ = false;
};

}  // namespace eng::rx::detail
