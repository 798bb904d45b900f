// Sets its root canvas's scale factor from the screen: a constant factor, or one that keeps
// a reference resolution's proportions (matching width, height or a log-space blend of the
// two, or expanding / shrinking to fit).
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace eng {

class CanvasScaler : public Cloneable<CanvasScaler> {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() = default;

  ScaleMode UiScaleMode() const { return scale_mode_; }
  void SetUiScaleMode(ScaleMode mode) { scale_mode_ = mode; }
  float ScaleFactor() const { return scale_factor_; }
  void SetScaleFactor(float value) { scale_factor_ = value; }
  const Vector2& ReferenceResolution() const { return reference_resolution_; }
  void SetReferenceResolution(const Vector2& value) { reference_resolution_ = value; }
  ScreenMatchMode GetScreenMatchMode() const { return match_mode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { match_mode_ = mode; }
  // 0 matches width, 1 height.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float value) { match_ = value; }
  float ReferencePixelsPerUnit() const { return reference_pixels_per_unit_; }
  void SetReferencePixelsPerUnit(float value) { reference_pixels_per_unit_ = value; }
  // Physical mode: the dpi the art was made for, and the one assumed when the screen has none.
  float DefaultSpriteDpi() const { return default_sprite_dpi_; }
  void SetDefaultSpriteDpi(float value) { default_sprite_dpi_ = value; }
  float FallbackScreenDpi() const { return fallback_screen_dpi_; }
  void SetFallbackScreenDpi(float value) { fallback_screen_dpi_ = value; }

  // The factor for a screen of the given size and dpi.
  float ComputeScaleFactor(float screen_width, float screen_height, float dpi) const;
  // Applies the factor for the current screen to the canvas on this object.
  void Apply();

 private:
  ScaleMode scale_mode_ = ScaleMode::ConstantPixelSize;
  float scale_factor_ = 1.0f;
  Vector2 reference_resolution_{800.0f, 600.0f};
  ScreenMatchMode match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
  float reference_pixels_per_unit_ = 100.0f;
  float default_sprite_dpi_ = 96.0f;
  float fallback_screen_dpi_ = 96.0f;
};

}  // namespace eng
