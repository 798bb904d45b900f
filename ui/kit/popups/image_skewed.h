// An image drawn as a parallelogram: its upper edge moved by the skew and its lower edge by
// the opposite amount.
#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/image.h"

namespace UIExtensions {

class Image_Skewed : public eng::Cloneable<Image_Skewed, eng::Image> {
 public:
  eng::Vector2 SkewVector;

 protected:
  void OnPopulateMesh(eng::UIMesh& mesh) const override;
};

}  // namespace UIExtensions
