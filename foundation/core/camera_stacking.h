// Puts the camera of its own object on the stack of the scene's main (Base) camera when it
// starts and again after every change of the active scene, so overlay cameras that live
// across scene loads keep drawing over each new scene's main camera.
#pragma once

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/runtime/delegate.h"

namespace Util::Runtime {

class CameraStacking : public eng::Behaviour {
 public:
  CameraStacking() = default;
  ~CameraStacking() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Stack();
  void OnActiveSceneChanged(eng::Scene previous, eng::Scene next);

  eng::ObjPtr<eng::Camera> _mainCamera;
  eng::ObjPtr<eng::Camera> _camera;
  rt::Delegate<void(eng::Scene, eng::Scene)> _sceneChanged;
};

}  // namespace Util::Runtime
