// How an aspect-ratio fitter sizes its rectangle: not at all, height from width, width from
// height, inside the parent, or covering the parent.
#pragma once

#include <cstdint>

namespace eng {

enum class AspectMode : int32_t {
  None = 0,
  WidthControlsHeight,
  HeightControlsWidth,
  FitInParent,
  EnvelopeParent
};

}  // namespace eng
