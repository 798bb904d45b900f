#include "framework/core/extensions/game_object_extensions.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace KVX::GameObjectExtensions {

void DestroyAllChildren(eng::SceneObject* argGO, bool argDestoryImmediate) {
  if (argGO == nullptr) return;
  // A snapshot: destroying at once changes the child list while we walk it.
  for (eng::SceneObject* child : argGO->Children()) {
    if (argDestoryImmediate) {
      eng::DestroyImmediate(child);
    } else {
      eng::Destroy(child);
    }
  }
}

void SetLayer(eng::SceneObject* argGO, int argLayerIndex, bool argSetRecursively) {
  if (argGO == nullptr) return;
  argGO->SetLayer(argLayerIndex);
  if (!argSetRecursively) return;
  for (eng::SceneObject* child : argGO->Children()) SetLayer(child, argLayerIndex, true);
}

}  // namespace KVX::GameObjectExtensions
