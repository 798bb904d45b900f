#include "engine/math/gradient.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace gradient_detail {

// Keys sorted by time without disturbing the caller's order; equal times keep theirs.
template <class Key>
std::vector<Key> ByTime(const std::vector<Key>& keys) {
  std::vector<Key> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  return sorted;
}

// Value of a key list at time t; Get reads a key's value, Lerp blends two values.
template <class Key, class Value, class Get, class Lerp>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get,
             Lerp lerp) {
  if (keys.empty()) return fallback;
  const std::vector<Key> sorted = ByTime(keys);
  if (t <= sorted.front().time) return get(sorted.front());
  if (t >= sorted.back().time) return get(sorted.back());
  auto next = std::find_if(sorted.begin(), sorted.end(), [t](const Key& k) { return k.time >= t; });
  if (mode == GradientMode::Fixed || next->time == t) return get(*next);
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.0f) return get(b);
  return lerp(get(a), get(b), (t - a.time) / span);
}

}  // namespace gradient_detail

Gradient::Gradient()
    : color_keys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}},
      alpha_keys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : color_keys_(std::move(colorKeys)), alpha_keys_(std::move(alphaKeys)) {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
  color_keys_ = std::move(colorKeys);
  alpha_keys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const float t = Mathf::Clamp01(time);
  Color color = gradient_detail::Sample(
      color_keys_, t, mode_, Color::White(), [](const GradientColorKey& k) { return k.color; },
      [](const Color& a, const Color& b, float u) { return Color::LerpUnclamped(a, b, u); });
  color.a = gradient_detail::Sample(
      alpha_keys_, t, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float u) { return a + (b - a) * u; });
  return color;
}

bool operator==(const Gradient& x, const Gradient& y) {
  if (x.mode_ != y.mode_ || x.color_keys_.size() != y.color_keys_.size() ||
      x.alpha_keys_.size() != y.alpha_keys_.size()) {
    return false;
  }
  for (size_t i = 0; i < x.color_keys_.size(); ++i) {
    if (x.color_keys_[i].color != y.color_keys_[i].color ||
        x.color_keys_[i].time != y.color_keys_[i].time) {
      return false;
    }
  }
  for (size_t i = 0; i < x.alpha_keys_.size(); ++i) {
    if (x.alpha_keys_[i].alpha != y.alpha_keys_[i].alpha ||
        x.alpha_keys_[i].time != y.alpha_keys_[i].time) {
      return false;
    }
  }
  return true;
}

}  // namespace eng
