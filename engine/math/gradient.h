// Colour gradients: colour keys and alpha keys, each at a time in 0..1, evaluated apart and
// joined into one colour. A value type: copies do not share keys.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace eng {

struct GradientColorKey {
  Color color;
  float time = 0.0f;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(const Color& key_color, float key_time)
      : color(key_color), time(key_time) {}
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float key_alpha, float key_time) : alpha(key_alpha), time(key_time) {}
};

// Blend: linear between neighbouring keys. Fixed: the value of the first key at or after the
// time, so the gradient shows bands.
enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  // Opaque white throughout: white colour keys and alpha keys of 1 at times 0 and 1.
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  // Keys are kept in the order given (callers address them by index); evaluation reads them
  // by time.
  const std::vector<GradientColorKey>& ColorKeys() const { return color_keys_; }
  void SetColorKeys(std::vector<GradientColorKey> keys) { color_keys_ = std::move(keys); }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alpha_keys_; }
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys) { alpha_keys_ = std::move(keys); }
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  GradientMode Mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  // The colour at time (clamped to 0..1). Before the first key and after the last the end
  // keys hold; without colour keys the colour is white, without alpha keys the alpha is 1.
  Color Evaluate(float time) const;

  friend bool operator==(const Gradient& x, const Gradient& y);

 private:
  std::vector<GradientColorKey> color_keys_;
  std::vector<GradientAlphaKey> alpha_keys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace eng
