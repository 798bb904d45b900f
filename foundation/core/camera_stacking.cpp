#include "foundation/core/camera_stacking.h"

#include <vector>

namespace Util::Runtime {

CameraStacking::~CameraStacking() {
  if (!_sceneChanged.IsNull()) eng::SceneManager::ActiveSceneChanged() -= _sceneChanged;
}

void CameraStacking::Start() {
  Stack();
  _sceneChanged =
      rt::Delegate<void(eng::Scene, eng::Scene)>::Bind(this, &CameraStacking::OnActiveSceneChanged);
  eng::SceneManager::ActiveSceneChanged() += _sceneChanged;
}

// A destroyed component must not be called by the next scene change.
void CameraStacking::OnDestroy() {
  if (_sceneChanged.IsNull()) return;
  eng::SceneManager::ActiveSceneChanged() -= _sceneChanged;
  _sceneChanged = nullptr;
}

void CameraStacking::OnActiveSceneChanged(eng::Scene /*previous*/, eng::Scene /*next*/) {
  Stack();
}

void CameraStacking::Stack() {
  const std::vector<eng::Camera*> cameras = eng::Camera::AllCameras();
  if (cameras.empty()) return;
  for (eng::Camera* camera : cameras) {
    if (camera->RenderType() == eng::CameraRenderType::Base) {
      _mainCamera = camera;
      break;
    }
  }
  _camera = GetComponent<eng::Camera>();
  // Without a base camera ever found there is no stack to join.
  eng::Camera* main = _mainCamera.Get();
  eng::Camera* own = _camera.Get();
  if (main == nullptr || own == nullptr) return;
  // A main camera that survives the scene change already holds this camera; adding it once
  // keeps it from being drawn twice.
  for (eng::Camera* stacked : main->CameraStack()) {
    if (stacked == own) return;
  }
  main->AddToStack(own);
}

}  // namespace Util::Runtime
