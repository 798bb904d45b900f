/*
 * Fades a particle material with the panel around it: UpdateComponentReferences finds the group,
 * the renderer and the base alpha, and OnCanvasGroupChanged multiplies base and group alpha into
 * the colour.
 */
#include "meta/shell/fx/kvx_canvas_particle_system.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace ZVM::Shell {

void KVXCanvasParticleSystem::UpdateComponentReferences() {
  if (!canvasGroup) canvasGroup = GetComponentInParent<eng::CanvasGroup>();
  // A held renderer is not read again, because its material may already carry a faded alpha that
  // would then become the base.
  if (particleSystemRenderer) return;
  particleSystemRenderer = GetComponent<eng::MeshRenderer>();
  if (!particleSystemRenderer) return;
  const std::shared_ptr<eng::Material> material = particleSystemRenderer->GetMaterial();
  if (material && material->HasColor(colorPropertyName))
    defaultAlpha = material->GetColor(colorPropertyName).a;
}

void KVXCanvasParticleSystem::OnCanvasGroupChanged() {
  UpdateComponentReferences();
  if (!canvasGroup || !particleSystemRenderer) return;
  const std::shared_ptr<eng::Material> material = particleSystemRenderer->GetMaterial();
  if (!material || !material->HasColor(colorPropertyName)) return;
  eng::Color color = material->GetColor(colorPropertyName);
  // Starting from the base keeps fades from compounding: a base of 0.8 gives 0.4 at group alpha
  // 0.5 and 0.8 again at 1.
  color.a = defaultAlpha * canvasGroup->Alpha();
  material->SetColor(colorPropertyName, color);
}

void KVXCanvasParticleSystem::OnTransformParentChanged() {
  canvasGroup = nullptr;
  particleSystemRenderer = nullptr;
  UpdateComponentReferences();
}

void KVXCanvasParticleSystem::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(canvasGroup);
  remap.Remap(particleSystemRenderer);
}

}  // namespace ZVM::Shell
