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
// by a callback reaches the caller. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"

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
    delCreateItem = std::move(argCreate);
    delDestroyItem = std::move(argDestroy);
    delFetchItem = std::move(argFetch);
    delReleaseItem = std::move(argRelease);
    stack.emplace();
  }

  int32_t maxPoolSize() const { return maxPoolSize_; }
  void SetMaxPoolSize(int32_t value) { maxPoolSize_ = value; }

  int32_t Count() const { return static_cast<int32_t>(Stack().size()); }

  // Neither the release callback nor maxPoolSize applies.
  void Prepopulate(int32_t numItems) {
    for (int32_t i = 0; i < numItems; ++i) {
      Item item = Create();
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
    if (delFetchItem) delFetchItem(item);
    return item;
  }

  void Return(Item argPoolObject) {
    if (!argPoolObject) return;
    if (Count() < maxPoolSize_) {
      if (delReleaseItem) delReleaseItem(argPoolObject);
      Stack().push_back(std::move(argPoolObject));
    } else if (delDestroyItem) {
      delDestroyItem(argPoolObject);
    }
  }

  void Clear() {
    while (!Stack().empty()) {
      Item item = std::move(Stack().back());
      Stack().pop_back();
      if (delDestroyItem) delDestroyItem(item);
    }
  }

  // From the most recently returned to the oldest; nothing is removed.
  void PerformOnEach(const std::function<void(const Item&)>& actionToPerform) {
    std::vector<Item>& items = Stack();
    for (auto it = items.rbegin(); it != items.rend(); ++it) actionToPerform(*it);
  }

 private:
  std::vector<Item>& Stack() {
    if (!stack) throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    return *stack;
  }
  const std::vector<Item>& Stack() const {
    if (!stack) throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    return *stack;
  }
  Item Create() {
    if (!delCreateItem) {
      throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    }
    return delCreateItem();
  }

  // The top of the stack is the back of the vector; absent until Init.
  std::optional<std::vector<Item>> stack;
  CreatePooledItem delCreateItem;
  DestroyPooledItem delDestroyItem;
  FetchPooledItem delFetchItem;
  ReleasePooledItem delReleaseItem;
  int32_t maxPoolSize_ = std::numeric_limits<int32_t>::max();
};

}  // namespace KVX
