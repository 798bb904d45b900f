// One pool of template copies per template GUID for the objects of a scene: the first Get of
// a GUID loads its template through the resources loader; given-back copies wait,
// deactivated, under the manager's object. Each GUID's pool hands out the component type of
// its first request; naming another type for it throws rt::InvalidCastException.
//
//   auto* bubble = Manager_Game_Object_Pool::Instance()->Get<Bubble>(bubbleGuid);
//   Manager_Game_Object_Pool::Instance()->Release(bubble);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/runtime/exception.h"
#include "foundation/core/object_pool.h"
#include "foundation/core/singleton_mono.h"

namespace Util::ObjectPool {

class Manager_Game_Object_Pool : public Runtime::SceneSingletonMono<Manager_Game_Object_Pool> {
 public:
  // Makes the GUID's pool unless there is one or its template does not load.
  template <class T>
  void Create(const std::string& guid) {
    if (_pools.contains(guid)) return;
    std::shared_ptr<eng::ObjectTemplate> prefab = LoadTemplate(guid);
    if (!prefab) return;
    // No parent, the origin and the all-zero rotation, which the pool treats as no rotation.
    _pools.emplace(guid, std::make_unique<Typed<T>>(std::move(prefab)));
  }

  // A component from the GUID's pool; null for an empty GUID or a template that does not load.
  template <class T>
  T* Get(const std::string& guid) {
    if (guid.empty()) return nullptr;
    if (!_pools.contains(guid)) Create<T>(guid);
    auto it = _pools.find(guid);
    if (it == _pools.end()) return nullptr;
    T* component = Cast<T>(*it->second).pool.Pool().Get();
    if (component == nullptr) return nullptr;
    // Copies destroyed while handed out leave entries behind; a new component may take the
    // address of a dead one, so only live entries may answer for it.
    ForgetDestroyed();
    for (const Spawned& s : spawnGameObject) {
      if (s.identity == component && s.component)
        throw rt::ArgumentException("An item with the same key has already been added.");
    }
    spawnGameObject.push_back(Spawned{component, component, guid});
    return component;
  }

  template <class T>
  Pool::Pool_Game_Object_Object<T>* GetPool(const std::string& guid) {
    auto it = _pools.find(guid);
    if (it == _pools.end() || it->second->type != typeid(T)) return nullptr;
    return &static_cast<Typed<T>&>(*it->second).pool;
  }

  // Gives a component handed out here back to its pool; anything else is left alone.
  template <class T>
  void Release(T* component) {
    ForgetDestroyed();
    auto it = std::find_if(spawnGameObject.begin(), spawnGameObject.end(),
                           [&](const Spawned& s) { return s.identity == component; });
    if (it == spawnGameObject.end()) return;
    const std::string guid = it->guid;
    spawnGameObject.erase(it);
    GiveBack<T>(component, guid);
  }

  // Gives back every handed-out T of the GUID.
  template <class T>
  void ReleaseAll(const std::string& guid) {
    std::vector<eng::ObjPtr<eng::Component>> noted;
    for (const Spawned& s : spawnGameObject) {
      if (s.guid == guid && dynamic_cast<T*>(s.component.Get()) != nullptr)
        noted.push_back(s.component);
    }
    std::erase_if(spawnGameObject, [&](const Spawned& s) {
      return s.guid == guid && std::find(noted.begin(), noted.end(), s.component) != noted.end();
    });
    for (const auto& c : noted) {
      if (c) GiveBack<T>(static_cast<T*>(c.Get()), guid);
    }
  }

  // Destroys the idle copies of every pool and forgets every pool and handed-out component.
  void Clear();

 protected:
  void OnDestroy() override;

 private:
  struct Entry {
    explicit Entry(const std::type_info& t) : type(t) {}
    virtual ~Entry() = default;
    virtual void Clear() = 0;
    const std::type_info& type;
  };
  template <class T>
  struct Typed final : Entry {
    explicit Typed(std::shared_ptr<eng::ObjectTemplate> prefab)
        : Entry(typeid(T)),
          pool(std::move(prefab), nullptr, eng::Vector3(), eng::Quaternion(0, 0, 0, 0)) {}
    void Clear() override { pool.Pool().Clear(); }
    Pool::Pool_Game_Object_Object<T> pool;
  };
  struct Spawned {
    eng::ObjPtr<eng::Component> component;
    const eng::Component* identity;  // compared only
    std::string guid;
  };

  template <class T>
  static Typed<T>& Cast(Entry& entry) {
    if (entry.type != typeid(T)) throw rt::InvalidCastException("Specified cast is not valid.");
    return static_cast<Typed<T>&>(entry);
  }
  template <class T>
  void GiveBack(T* component, const std::string& guid) {
    auto it = _pools.find(guid);
    if (it == _pools.end() || !eng::ObjPtr<T>(component)) return;
    Typed<T>& typed = Cast<T>(*it->second);
    component->GetSceneObject()->SetParent(GetSceneObject(), false);
    typed.pool.Pool().Release(component);
  }
  void ForgetDestroyed() {
    std::erase_if(spawnGameObject, [](const Spawned& s) { return !s.component; });
  }
  static std::shared_ptr<eng::ObjectTemplate> LoadTemplate(const std::string& guid);

  std::unordered_map<std::string, std::unique_ptr<Entry>> _pools;
  std::vector<Spawned> spawnGameObject;
};

}  // namespace Util::ObjectPool
