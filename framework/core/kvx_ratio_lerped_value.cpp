#include "framework/core/kvx_ratio_lerped_value.h"

#include <algorithm>

#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/geometry_extensions.h"

namespace KVX {

float KVXAspectRatioLerpedValue::GetValue(float argCurrAspectRatio) const {
  if (entries.empty()) {
    KVXLogger::LogError("KVXAspectRatioLerpedValue - Attempted to get a value without any entries");
    return 0.0f;
  }
  std::vector<KVXAspectRatioValue> sorted = entries;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.size() == 1 || argCurrAspectRatio < sorted.front().aspectRatio)
    return sorted.front().value;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i].aspectRatio > argCurrAspectRatio) {
      const KVXAspectRatioValue& earlier = sorted[i - 1];
      const KVXAspectRatioValue& later = sorted[i];
      const float t = std::clamp(
          (argCurrAspectRatio - earlier.aspectRatio) / (later.aspectRatio - earlier.aspectRatio),
          0.0f, 1.0f);
      return earlier.value + (later.value - earlier.value) * t;
    }
  }
  return sorted.back().value;
}

float KVXAspectRatioLerpedValue::GetValue(const eng::Rect& argCurrCameraRect) const {
  return GetValue(RectExtensions::AspectRatio(argCurrCameraRect));
}

}  // namespace KVX
