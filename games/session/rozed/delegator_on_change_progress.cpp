/*
 * Turns a progress into the clip value of the image's own material; SetValue reaches both through
 * Renderer, which finds the image and copies its material once, then reuses the cached pointer.
 */
#include "games/session/rozed/delegator_on_change_progress.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/ui/image.h"

namespace Corvel::Game::Rozed::UI {

eng::RawImage* Delegator_On_Change_Progress::Renderer() {
  if (_renderer) return _renderer.Get();
  eng::RawImage* image = GetSceneObject()->GetComponent<eng::RawImage>();
  if (!image) return nullptr;
  _renderer = image;
  const std::shared_ptr<eng::Material>& shared = image->GetMaterial();
  image->SetMaterial(shared ? std::make_shared<eng::Material>(*shared)
                            : std::make_shared<eng::Material>("UI_ClipUvRight"));
  return image;
}

void Delegator_On_Change_Progress::SetValue(float progress) {
  eng::RawImage* image = Renderer();
  if (!image || !image->GetMaterial()) return;
  // A progress of 0.25 gives a clip of 0.75; values outside 0 to 1 are passed on unclamped.
  image->GetMaterial()->SetFloat(ClipUvRight, 1.0f - progress);
}

void Delegator_On_Change_Progress::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_renderer);
}

}  // namespace Corvel::Game::Rozed::UI
