// KVXAspectRatioLerpedValue: a value interpolated by screen aspect ratio between entries given in
// any order.
#pragma once

#include <vector>

#include "engine/math/rect.h"

namespace KVX {

class KVXAspectRatioLerpedValue {
 public:
  struct KVXAspectRatioValue {
    float aspectRatio = 0.0f;
    float value = 0.0f;
    friend bool operator<(const KVXAspectRatioValue& a, const KVXAspectRatioValue& b) {
      return a.aspectRatio < b.aspectRatio;
    }
  };

  // Without entries: logs an error and gives 0.
  float GetValue(float argCurrAspectRatio) const;
  // The rectangle's longer side over its shorter one (0 when a side is 0), so portrait and
  // landscape screens of one shape agree.
  float GetValue(const eng::Rect& argCurrCameraRect) const;

  std::vector<KVXAspectRatioValue> entries{KVXAspectRatioValue{}};
};

}  // namespace KVX
