// Colours a text with a two-colour gradient, left to right or top to bottom.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {
class Label;
}

class GradientController : public eng::Cloneable<GradientController, eng::Behaviour> {
 public:
  eng::ObjPtr<eng::Label> targetText;

  void ChangeHorizontalGradientColors(const eng::Color& leftColor, const eng::Color& rightColor);
  void ChangeVerticalGradientColors(const eng::Color& topColor, const eng::Color& bottomColor);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};
