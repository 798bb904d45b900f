#include "framework/core/kvx_fullscreen_sprite_scaler.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/runtime/exception.h"

namespace KVX {

void KVXFullscreenSpriteScaler::SetSpriteFullscreen() {
  eng::Camera* camera = eng::Camera::Main();
  eng::SpriteRenderer* renderer = spriteRenderer.Get();
  if (camera == nullptr || renderer == nullptr) {
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  }
  const eng::Vector3 corner = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
  const eng::Rect bounds = renderer->WorldRect();
  renderer->GetTransform()->SetLocalScale(
      {2.0f * corner.x / bounds.width, 2.0f * corner.y / bounds.height, 1.0f});
}

}  // namespace KVX
