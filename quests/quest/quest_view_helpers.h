// Small view steps the quest screens share.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Corvel::Quest::QuestViews {

// Shows or hides the object; nothing without one.
inline void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}
// Shows or hides a component's object; nothing without one.
template <class T>
void ShowOf(const eng::ObjPtr<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetSceneObject()->SetActive(shown);
}

}  // namespace Corvel::Quest::QuestViews
