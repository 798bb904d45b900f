#include "framework/core/base/kvx_debug_exception_notifier.h"

#include "engine/core/scene_object.h"

namespace KVX {

void KVXDebugExceptionNotifier::OnCreate() {
  if (!HasLiveInstance()) SetInstance(this);
  eng::Destroy(GetSceneObject());
}

}  // namespace KVX
