// The engine-object half of ItemHelper: the pool of idle item display objects of one scene.
// Objects of one pool name ("{slot}_{id}", "{slot}_Default", "{slot}_Empty") are
// interchangeable; given-back ones wait, last in first out, under a hidden child "Root". The
// pool belongs to its scene: it and its idle objects end with the scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/dictionary.h"
#include "foundation/core/singleton_mono.h"

namespace eng {
class SceneObject;
}

namespace Corvel::Item {

class ItemObjectPool : public ::Util::Runtime::SceneSingletonMono<ItemObjectPool> {
 public:
  // The singleton object is named after ItemHelper, whose pool this is.
  static constexpr std::string_view kTypeName = "Corvel.Item.ItemHelper";

  // The last object given back under name, or none.
  eng::SceneObject* Take(const std::string& name);
  // Hides the object under "Root" and stacks it under its own name.
  void Give(eng::SceneObject* object);
  int IdleCount(const std::string& name) const;
  eng::SceneObject* Root() const { return _root.Get(); }

 protected:
  void AwakeInternal() override;
  void OnDestroy() override;

 private:
  eng::ObjPtr<eng::SceneObject> _root;
  rt::Dictionary<std::string, std::vector<eng::ObjPtr<eng::SceneObject>>> _pool;
};

}  // namespace Corvel::Item
