// A floating score number over a popped or falling bubble: coloured per ten points, larger
// from 100 points, shown by its animation state and then given back to the pool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {
class Label;
class Transform;
}  // namespace eng
namespace Corvel {
class AnimatorController;
}

namespace Game::Bubble {

class UIBubbleScore : public eng::Cloneable<UIBubbleScore, eng::Behaviour> {
 public:
  UIBubbleScore() = default;

  // Parents the number to parent at target's world position, drawn last, and plays it.
  void ScorePlay(eng::Transform* parent, eng::Transform* target, int32_t points);

  std::string Clip;
  eng::ObjPtr<Corvel::AnimatorController> _animatorController;
  eng::ObjPtr<eng::Label> _textMeshProUGUI;
  // Entry k for k * 10 + 10 points.
  std::vector<eng::Color> _BubbleColor;
  float BaseFontSize = 40.0f;
  float MaxFontSize = 56.0f;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Game::Bubble
