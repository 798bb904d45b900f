// Copies of object templates kept for reuse, per template asset: Take hands out an idle copy
// (activated) or makes a new one, Give takes a handed-out copy back (the caller parks and
// deactivates it), and the pool knows which copies it handed out. Copies destroyed by others
// while handed out or idle are forgotten, never touched. Main thread only.
//
//   eng::InstancePool pool(eng::InstancePool::Order::LastInFirstOut);
//   eng::SceneObject* window = pool.Take(asset, canvas);   // reused or new
//   if (pool.Give(window)) { window->SetParent(park, false); window->SetActive(false); }
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/object.h"

namespace eng {

class InstancePool {
 public:
  enum class Order { LastInFirstOut, FirstInFirstOut };
  struct Taken {
    SceneObject* instance = nullptr;
    bool reused = false;
  };

  explicit InstancePool(Order order) : order_(order) {}

  // An idle copy of asset, activated, or a new one instantiated under parent (local
  // placement kept); null for a null asset or a failed instantiation.
  Taken Take(const std::shared_ptr<ObjectTemplate>& asset, SceneObject* parent = nullptr);
  // Puts a handed-out copy back among its asset's idle ones; false (and nothing changes) for
  // an object the pool did not hand out or that was destroyed meanwhile.
  bool Give(const SceneObject* object);
  // Stops tracking a handed-out copy (before the caller destroys it).
  void Forget(const SceneObject* object);
  bool IsHandedOut(const SceneObject* object) const;
  // Takes an idle copy out of the pool; false when it is not idle here.
  bool RemoveIdle(const SceneObject* object);
  // Every idle copy, live ones only.
  std::vector<SceneObject*> Idle() const;
  // Forgets the idle copies (the handed-out ones stay tracked), destroying nothing.
  void ClearIdle();
  // Forgets everything, destroying nothing.
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<ObjectTemplate> asset;
    std::vector<ObjPtr<SceneObject>> idle;
  };
  struct HandedOut {
    ObjPtr<SceneObject> instance;
    const SceneObject* identity;  // compared only, never dereferenced
    std::shared_ptr<ObjectTemplate> asset;
  };

  Order order_;
  std::vector<Entry> entries_;
  std::vector<HandedOut> handed_out_;
};

}  // namespace eng
