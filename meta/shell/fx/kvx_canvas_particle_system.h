// Makes a particle system drawn inside a UI panel fade with the panel: the material colour's
// alpha of its renderer follows the nearest canvas group above it, times the alpha the
// material had when the component first found it. A material without the colour property is
// left alone. Headless, the particles' renderer is the MeshRenderer on the same object.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"

namespace eng {
class MeshRenderer;
}

namespace ZVM::Shell {

class KVXCanvasParticleSystem : public eng::Cloneable<KVXCanvasParticleSystem>,
                                public eng::ICanvasGroupChangedHandler {
 public:
  // Takes the group and the renderer when none is held (the alpha of a newly found
  // renderer's colour becomes defaultAlpha).
  void UpdateComponentReferences();
  void OnCanvasGroupChanged() override;

  std::string colorPropertyName = "_Color";
  eng::ObjPtr<eng::CanvasGroup> canvasGroup;
  eng::ObjPtr<eng::MeshRenderer> particleSystemRenderer;
  float defaultAlpha = 1.0f;

 protected:
  void OnCreate() override { UpdateComponentReferences(); }
  void OnTransformParentChanged() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Shell
