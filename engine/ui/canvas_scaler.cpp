#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen_size.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace eng {

float CanvasScaler::ComputeScaleFactor(float screen_width, float screen_height, float dpi) const {
  switch (scale_mode_) {
    case ScaleMode::ConstantPixelSize:
      return scale_factor_;
    case ScaleMode::ScaleWithScreenSize: {
      if (reference_resolution_.x <= 0.0f || reference_resolution_.y <= 0.0f) return 1.0f;
      float ratio_x = screen_width / reference_resolution_.x;
      float ratio_y = screen_height / reference_resolution_.y;
      switch (match_mode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending in log space keeps a 2× wider and 2× taller screen symmetric.
          float log_width = std::log2(ratio_x);
          float log_height = std::log2(ratio_y);
          float log_average = log_width + (log_height - log_width) * std::clamp(match_, 0.0f, 1.0f);
          return std::pow(2.0f, log_average);
        }
        case ScreenMatchMode::Expand:
          return std::min(ratio_x, ratio_y);
        case ScreenMatchMode::Shrink:
          return std::max(ratio_x, ratio_y);
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      float screen_dpi = dpi > 0.0f ? dpi : fallback_screen_dpi_;
      return screen_dpi / default_sprite_dpi_;
    }
  }
  return 1.0f;
}

void CanvasScaler::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas()) return;
  float factor = ComputeScaleFactor(static_cast<float>(ScreenSize::Width()),
                                    static_cast<float>(ScreenSize::Height()), Screen::dpi());
  canvas->SetScaleFactor(factor);
  canvas->SetReferencePixelsPerUnit(reference_pixels_per_unit_);
}

}  // namespace eng
