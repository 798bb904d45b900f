/*
 * Keeps idle display objects in one stack per object name. Give parks an object under the inactive
 * root and pushes it; Take pops the newest one still alive. The stacks hold ObjPtr handles that
 * test false once their object is destroyed, so dead entries may linger until Take pops them.
 */
#include "data/items/item_object_pool.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace Corvel::Item {

void ItemObjectPool::AwakeInternal() {
  eng::SceneObject* root = eng::SceneObject::Create("Root", GetSceneObject());
  root->GetTransform()->SetLocalPosition(eng::Vector3(0, 0, 0));
  root->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
  root->SetActive(false);
  _root = root;
}

void ItemObjectPool::OnDestroy() {
  _pool.Clear();
  SceneSingletonMono<ItemObjectPool>::OnDestroy();
}

eng::SceneObject* ItemObjectPool::Take(const std::string& name) {
  auto* stack = _pool.Find(name);
  if (stack == nullptr) return nullptr;
  // An idle object destroyed by someone else meanwhile is skipped.
  while (!stack->empty()) {
    eng::ObjPtr<eng::SceneObject> last = stack->back();
    stack->pop_back();
    if (last) return last.Get();
  }
  return nullptr;
}

void ItemObjectPool::Give(eng::SceneObject* object) {
  if (object == nullptr) return;
  if (_root) object->SetParent(_root.Get(), false);
  auto* stack = _pool.Find(object->Name());
  if (stack == nullptr) {
    _pool.Add(object->Name(), {});
    // Looked up again because Find returned null before the stack was added.
    stack = _pool.Find(object->Name());
  }
  stack->push_back(eng::ObjPtr<eng::SceneObject>(object));
}

int ItemObjectPool::IdleCount(const std::string& name) const {
  const auto* stack = _pool.Find(name);
  if (stack == nullptr) return 0;
  int alive = 0;
  // Destroyed objects still in the stack are not counted.
  for (const auto& object : *stack) {
    if (object) ++alive;
  }
  return alive;
}

}  // namespace Corvel::Item
