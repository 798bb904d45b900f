// Makes a UI picture pulse by adding a colour through its material's "_ColorAdd" property:
// each cycle the added colour rises from flashStartingColor to the full intensity colour over
// flashFullIntensityTime of the cycle, falls back over as long again, and rests for the rest.
//
//   flasher->SetFlashing(true, 0.8f, 1.5f, 0.2f, true);
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

class KVXImageFlasher : public eng::Cloneable<KVXImageFlasher> {
 public:
  static constexpr const char* COLOR_ADD_PROPERTY_NAME = "_ColorAdd";

  eng::ObjPtr<eng::Graphic> graphic;
  std::shared_ptr<eng::Material> materialWithColorAdd;
  eng::Color flashStartingColor{0.0f, 0.0f, 0.0f, 0.0f};
  eng::Color flashFullIntensityColor{1.0f, 1.0f, 1.0f, 0.0f};

  const std::shared_ptr<KVXTweenerBase>& flashTweener() const { return flashTweener_; }
  bool isFlashing() const { return flashTweener_ != nullptr; }

  void SetFlashing(bool isFlashing, float flashFullIntensityValue, float flashCycleLength,
                   float flashFullIntensityTime, bool argBlockFrameRateLimiter);
  // Gives the graphic its own copy of the template with "_ColorAdd" cleared; false (logged)
  // without a graphic, a template, or the property on the template.
  bool SetFlashingMaterial();

  // The eased value at progress f through the cycle for the full-intensity fraction T
  // (0 for a T of 0 or less: nothing to rise to).
  static float PulseEase(float f, float T);

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(graphic); }

 private:
  std::shared_ptr<KVXTweenerBase> flashTweener_;
};

}  // namespace KVX
