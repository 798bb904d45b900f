// Small operations on scene objects.
#pragma once

namespace eng {
class SceneObject;
}

namespace KVX::GameObjectExtensions {

// Every direct child, at the end of the frame or, with the flag, at once.
void DestroyAllChildren(eng::SceneObject* argGO, bool argDestoryImmediate);
// Nothing for an absent object; with the flag, every descendant too (depth first).
void SetLayer(eng::SceneObject* argGO, int argLayerIndex, bool argSetRecursively);

}  // namespace KVX::GameObjectExtensions
