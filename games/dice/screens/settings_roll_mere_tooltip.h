// One request to the dice screens' tooltip layer: where the bubble's tail points, where the
// bubble sits (world position) and the text it shows. A plain record.
#pragma once

#include <cstdint>

#include "engine/math/vector3.h"
#include "framework/services/localization/loc_string.h"

namespace Rollmere {

struct Settings_Tooltip {
  enum class TooltipStyle : int32_t { TailTopLeft = 0, TailBottomLeft = 1 };

  TooltipStyle style = TooltipStyle::TailTopLeft;
  eng::Vector3 position;
  KVX::Localization::LocString text;
};

}  // namespace Rollmere
