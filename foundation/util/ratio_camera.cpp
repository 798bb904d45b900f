#include "foundation/util/ratio_camera.h"

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "foundation/ui/resolution_manager.h"

namespace Corvel::Util {

using RenderManager::Runtime::Render::Common::ResolutionManager;

eng::Camera* Ratio_Camera::Cam() {
  if (!_Camera) _Camera = GetSceneObject()->GetComponent<eng::Camera>();
  return _Camera.Get();
}

eng::Rect Ratio_Camera::ViewportFor(float aspect) {
  if (aspect > ResolutionManager::maxAspect) {
    const float w = ResolutionManager::maxAspect / aspect;
    return eng::Rect((1.0f - w) * 0.5f, 0.0f, w, 1.0f);
  }
  if (aspect < ResolutionManager::minAspect) {
    const float h = aspect / ResolutionManager::minAspect;
    return eng::Rect(0.0f, (1.0f - h) * 0.5f, 1.0f, h);
  }
  return eng::Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

void Ratio_Camera::OnRatioCamera() {
  eng::Camera* camera = Cam();
  const int32_t height = eng::Screen::height();
  if (camera == nullptr || height <= 0) return;
  camera->SetViewportRect(
      ViewportFor(static_cast<float>(eng::Screen::width()) / static_cast<float>(height)));
}

void Ratio_Camera::OnEnable() {
  OnRatioCamera();
  if (!registered_) {
    ResolutionManager::ScreenSizeChangedCallback() += rt::Bind(this, &Ratio_Camera::OnRatioCamera);
    registered_ = true;
  }
}

void Ratio_Camera::OnDestroy() {
  if (registered_)
    ResolutionManager::ScreenSizeChangedCallback() -= rt::Bind(this, &Ratio_Camera::OnRatioCamera);
  registered_ = false;
}

}  // namespace Corvel::Util
