// A colour set by hand or taken from a shared colour asset.
#pragma once

#include <memory>

#include "engine/math/color.h"

namespace KVX {

// A configuration asset holding one colour.
struct KVXColorSO {
  eng::Color value;
};

class KVXColorField {
 public:
  // The referenced asset's colour when there is one, the manual colour otherwise.
  eng::Color GetColor() const { return colorObject ? colorObject->value : manualColor; }

  eng::Color manualColor = eng::Color::White();
  std::shared_ptr<KVXColorSO> colorObject;
};

}  // namespace KVX
