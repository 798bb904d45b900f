// Recycled objects: ObjectPool<T> keeps up to maxSize idle objects made by a create callback
// and runs optional callbacks on get, release and drop; Pool_Game_Object_Object<T> keeps
// copies of one object template (engine/assets' InstancePool) and hands out their T
// component, switching copies on when handed out and off when given back.
//
//   Util::ObjectPool::ObjectPool<Bullet*> pool([] { return new Bullet; }, nullptr, nullptr,
//                                              [](Bullet* b) { delete b; });
//   Bullet* b = pool.Get();   // reused or new
//   pool.Release(b);          // idle again, or dropped when maxSize are idle
//
// A callback may destroy the pool that runs it: the pool then touches nothing of itself.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/instance_pool.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/life_token.h"

namespace Util::ObjectPool {

inline constexpr const char* kAlreadyReleasedMessage =
    "Trying to release an object that has already been released to the pool.";

template <class T>
class PooledObject;

template <class T>
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual int32_t CountInactive() const = 0;
  virtual T Get() = 0;
  PooledObject<T> Get(T& v);
  virtual void Release(T element) = 0;
  virtual void Clear() = 0;
};

// Gives its object back to its pool when it goes out of scope.
template <class T>
class PooledObject {
 public:
  PooledObject(T toReturn, IObjectPool<T>* pool) : m_ToReturn(std::move(toReturn)), m_Pool(pool) {}
  PooledObject(PooledObject&& other) noexcept
      : m_ToReturn(std::move(other.m_ToReturn)), m_Pool(std::exchange(other.m_Pool, nullptr)) {}
  PooledObject& operator=(PooledObject&&) = delete;
  PooledObject(const PooledObject&) = delete;
  ~PooledObject() { Dispose(); }

  void Dispose() {
    if (auto* pool = std::exchange(m_Pool, nullptr)) pool->Release(m_ToReturn);
  }

 private:
  T m_ToReturn;
  IObjectPool<T>* m_Pool;
};

template <class T>
PooledObject<T> IObjectPool<T>::Get(T& v) {
  v = Get();
  return PooledObject<T>(v, this);
}

template <class T>
requires std::equality_comparable<T>
class ObjectPool : public IObjectPool<T> {
 public:
  using Action = std::function<void(T)>;

  // Throws rt::ArgumentNullException ("createFunc") without a create callback and
  // rt::ArgumentException when maxSize is not above 0.
  ObjectPool(std::function<T()> createFunc, Action actionOnGet = nullptr,
             Action actionOnRelease = nullptr, Action actionOnDestroy = nullptr,
             bool collectionCheck = true, int32_t defaultCapacity = 10, int32_t maxSize = 10000)
      : m_CreateFunc(std::move(createFunc)),
        m_ActionOnGet(std::move(actionOnGet)),
        m_ActionOnRelease(std::move(actionOnRelease)),
        m_ActionOnDestroy(std::move(actionOnDestroy)),
        m_MaxSize(maxSize),
        m_CollectionCheck(collectionCheck) {
    if (!m_CreateFunc)
      throw rt::ArgumentNullException("Value cannot be null. (Parameter 'createFunc')");
    if (maxSize <= 0)
      throw rt::ArgumentException("Max Size must be greater than 0 (Parameter 'maxSize')");
    m_Stack.reserve(static_cast<std::size_t>(std::max<int32_t>(defaultCapacity, 0)));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() override = default;

  // Objects made since construction or the last Clear.
  int32_t CountAll() const { return countAll_; }
  // Objects handed out and not given back (objects forgotten by Clear are not counted).
  int32_t CountActive() const { return countActive_; }
  int32_t CountInactive() const override { return static_cast<int32_t>(m_Stack.size()); }

  using IObjectPool<T>::Get;
  T Get() override {
    T element{};
    if (!m_Stack.empty()) {
      element = std::move(m_Stack.back());
      m_Stack.pop_back();
    } else {
      const auto alive = life_.Watch();
      element = m_CreateFunc();
      if (alive.expired()) return element;
      ++countAll_;
    }
    ++countActive_;
    if (m_ActionOnGet) {
      const Action onGet = m_ActionOnGet;  // the callback may destroy this pool
      onGet(element);
    }
    return element;
  }

  // Throws rt::InvalidOperationException for an element that is idle already (when the
  // collection check is on); nothing else happens then.
  void Release(T element) override {
    if (m_CollectionCheck && std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end()) {
      throw rt::InvalidOperationException(kAlreadyReleasedMessage);
    }
    if (countActive_ > 0) --countActive_;
    if (m_ActionOnRelease) {
      const auto alive = life_.Watch();
      const Action onRelease = m_ActionOnRelease;
      onRelease(element);
      if (alive.expired()) return;
    }
    if (static_cast<int32_t>(m_Stack.size()) < m_MaxSize) {
      m_Stack.push_back(std::move(element));
    } else if (m_ActionOnDestroy) {
      const Action onDestroy = m_ActionOnDestroy;
      onDestroy(std::move(element));
    }
  }

  // Drops every idle object (the destroy callback runs on each, top of the stack first) and
  // forgets the handed-out ones.
  void Clear() override {
    std::vector<T> idle = std::exchange(m_Stack, {});
    countAll_ = 0;
    countActive_ = 0;
    if (!m_ActionOnDestroy) return;
    const Action onDestroy = m_ActionOnDestroy;
    const auto alive = life_.Watch();
    for (auto it = idle.rbegin(); it != idle.rend(); ++it) {
      onDestroy(*it);  // a callback that destroys the pool leaves the rest to the local copy
    }
    (void)alive;
  }
  void Dispose() { Clear(); }

 private:
  std::vector<T> m_Stack;
  std::function<T()> m_CreateFunc;
  Action m_ActionOnGet, m_ActionOnRelease, m_ActionOnDestroy;
  int32_t m_MaxSize;
  bool m_CollectionCheck;
  int32_t countAll_ = 0;
  int32_t countActive_ = 0;
  rt::LifeToken life_;
};

namespace Pool {

// Copies of one object template; hands out the T component of each copy (added when the copy
// has none). At most kMaxIdle copies wait; one more given back is destroyed.
template <class T>
class Pool_Game_Object_Object {
 public:
  static constexpr int32_t kMaxIdle = 20;

  Pool_Game_Object_Object(std::shared_ptr<eng::ObjectTemplate> prefab, eng::SceneObject* parent,
                          eng::Vector3 position, eng::Quaternion rotation)
      : _objectPool(std::move(prefab), parent, position, rotation) {}

  IObjectPool<T*>& Pool() { return _objectPool; }

 private:
  class Copies final : public IObjectPool<T*> {
   public:
    Copies(std::shared_ptr<eng::ObjectTemplate> prefab, eng::SceneObject* parent,
           eng::Vector3 position, eng::Quaternion rotation)
        : prefab_(std::move(prefab)),
          parent_(parent),
          position_(position),
          // A rotation with all four components zero is no rotation: copies get the identity.
          rotation_(IsZero(rotation) ? eng::Quaternion::Identity() : rotation) {}
    ~Copies() override { Clear(); }

    int32_t CountInactive() const override { return static_cast<int32_t>(copies_.Idle().size()); }

    using IObjectPool<T*>::Get;
    // Null when there is no template or its copy could not be made.
    T* Get() override {
      const auto taken = copies_.Take(prefab_, parent_.Get());
      if (!taken.instance) return nullptr;
      eng::SceneObject* copy = taken.instance;
      if (!taken.reused) copy->GetTransform()->SetPositionAndRotation(position_, rotation_);
      const auto alive = life_.Watch();
      T* component = copy->template GetOrAddComponent<T>();
      if (alive.expired()) return component;
      copy->SetActive(true);
      return component;
    }

    // Throws rt::InvalidOperationException for a copy that is idle already; a component of
    // no copy of this pool is left alone.
    void Release(T* element) override {
      if (element == nullptr) return;
      eng::SceneObject* copy = element->GetSceneObject();
      if (!copies_.IsHandedOut(copy)) {
        const auto idle = copies_.Idle();
        if (std::find(idle.begin(), idle.end(), copy) != idle.end()) {
          throw rt::InvalidOperationException(kAlreadyReleasedMessage);
        }
        return;
      }
      copies_.Give(copy);
      const auto alive = life_.Watch();
      copy->SetActive(false);  // disable callbacks may destroy this pool
      if (alive.expired()) return;
      if (CountInactive() > kMaxIdle) {
        copies_.RemoveIdle(copy);
        eng::Destroy(copy);
      }
    }

    // Destroys every idle copy and forgets the handed-out ones.
    void Clear() override {
      const auto idle = copies_.Idle();
      copies_.Clear();
      std::vector<eng::ObjPtr<eng::SceneObject>> doomed(idle.begin(), idle.end());
      for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        if (*it) eng::Destroy(it->Get());
      }
    }

   private:
    static bool IsZero(const eng::Quaternion& q) {
      return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0;
    }

    std::shared_ptr<eng::ObjectTemplate> prefab_;
    eng::ObjPtr<eng::SceneObject> parent_;
    eng::Vector3 position_;
    eng::Quaternion rotation_;
    eng::InstancePool copies_{eng::InstancePool::Order::LastInFirstOut};
    rt::LifeToken life_;
  };

  Copies _objectPool;
};

}  // namespace Pool
}  // namespace Util::ObjectPool
