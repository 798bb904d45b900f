// A stack of idle objects for reuse, with four caller-supplied callbacks that create,
// destroy, prepare and park an object; the pool itself does nothing to the objects.
//
//   KVX::KVXPool<Spark> pool([] { return std::make_shared<Spark>(); }, nullptr,
//                            [](const std::shared_ptr<Spark>& s) { s->Show(); },
//                            [](const std::shared_ptr<Spark>& s) { s->Hide(); });
//   auto spark = pool.Fetch();  ...  pool.Return(spark);
//
// Objects are held by shared handles. The one returned last is handed out first. The pool
// does not check for an object returned twice: it is then handed out twice. A failure thrown
// by a callback reaches the caller. A callback may destroy the pool (with its owner): the
// pool's operation then ends at once. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/life_token.h"

namespace KVX {

template <class PoolType>
class KVXPool final {
 public:
  using Item = std::shared_ptr<PoolType>;
  using CreatePooledItem = std::function<Item()>;
  using DestroyPooledItem = std::function<void(const Item& argPooledItem)>;
  using FetchPooledItem = std::function<void(const Item& argPooledItem)>;
  using ReleasePooledItem = std::function<void(const Item& argPooledItem)>;

  // Init must run before any other operation.
  KVXPool() = default;
  KVXPool(CreatePooledItem argCreate, DestroyPooledItem argDestroy, FetchPooledItem argFetch,
          ReleasePooledItem argRelease) {
    Init(std::move(argCreate), std::move(argDestroy), std::move(argFetch), std::move(argRelease));
  }

  // Idle objects of an earlier stack are dropped without the destroy callback.
  void Init(CreatePooledItem argCreate, DestroyPooledItem argDestroy, FetchPooledItem argFetch,
            ReleasePooledItem argRelease) {
    delCreateItem = Hold(std::move(argCreate));
    delDestroyItem = Hold(std::move(argDestroy));
    delFetchItem = Hold(std::move(argFetch));
    delReleaseItem = Hold(std::move(argRelease));
    stack.emplace();
  }

  int32_t maxPoolSize() const { return maxPoolSize_; }
  void SetMaxPoolSize(int32_t value) { maxPoolSize_ = value; }

  int32_t Count() const { return static_cast<int32_t>(Stack().size()); }

  // Neither the release callback nor maxPoolSize applies.
  void Prepopulate(int32_t numItems) {
    const std::weak_ptr<const void> alive = life_.Watch();
    for (int32_t i = 0; i < numItems; ++i) {
      Item item = Create();
      if (alive.expired()) return;
      Stack().push_back(std::move(item));
    }
  }

  Item Fetch() {
    Item item;
    if (!Stack().empty()) {
      item = std::move(Stack().back());
      Stack().pop_back();
    }
    if (!item) item = Create();
    if (const Held<FetchPooledItem> fetch = delFetchItem) (*fetch)(item);
    return item;
  }

  void Return(Item argPoolObject) {
    if (!argPoolObject) return;
    if (Count() < maxPoolSize_) {
      if (const Held<ReleasePooledItem> release = delReleaseItem) {
        const std::weak_ptr<const void> alive = life_.Watch();
        (*release)(argPoolObject);
        if (alive.expired()) return;
      }
      Stack().push_back(std::move(argPoolObject));
    } else if (const Held<DestroyPooledItem> destroy = delDestroyItem) {
      (*destroy)(argPoolObject);
    }
  }

  void Clear() {
    const std::weak_ptr<const void> alive = life_.Watch();
    while (!Stack().empty()) {
      Item item = std::move(Stack().back());
      Stack().pop_back();
      if (const Held<DestroyPooledItem> destroy = delDestroyItem) (*destroy)(item);
      if (alive.expired()) return;
    }
  }

  // From the most recently returned to the oldest, over the objects idle when it starts (the
  // action may fetch and return); nothing is removed.
  void PerformOnEach(const std::function<void(const Item&)>& actionToPerform) {
    const std::vector<Item> items = Stack();
    const std::weak_ptr<const void> alive = life_.Watch();
    for (auto it = items.rbegin(); it != items.rend() && !alive.expired(); ++it)
      actionToPerform(*it);
  }

 private:
  std::vector<Item>& Stack() {
    if (!stack)
      throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    return *stack;
  }
  const std::vector<Item>& Stack() const {
    if (!stack)
      throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    return *stack;
  }
  Item Create() {
    const Held<CreatePooledItem> create = delCreateItem;
    if (!create)
      throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    return (*create)();
  }

  // The callbacks are held shared and called through a local handle, so that one that
  // destroys the pool (or replaces the callbacks through Init) keeps running to its end.
  template <class F>
  using Held = std::shared_ptr<const F>;
  template <class F>
  static Held<F> Hold(F callback) {
    return callback ? std::make_shared<const F>(std::move(callback)) : nullptr;
  }

  // The top of the stack is the back of the vector; absent until Init.
  std::optional<std::vector<Item>> stack;
  Held<CreatePooledItem> delCreateItem;
  Held<DestroyPooledItem> delDestroyItem;
  Held<FetchPooledItem> delFetchItem;
  Held<ReleasePooledItem> delReleaseItem;
  int32_t maxPoolSize_ = std::numeric_limits<int32_t>::max();
  rt::LifeToken life_;
};

}  // namespace KVX
