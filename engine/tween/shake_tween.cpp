#include "engine/tween/shake_tween.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace eng {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato,
                       float randomness, bool fadeOut, uint32_t seed)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      seed_(seed) {
  duration_ = duration;
}

std::shared_ptr<ShakeTween> ShakeTween::Make(Getter getter, Setter setter, float duration,
                                             float strength, int vibrato, float randomness,
                                             bool fadeOut, uint32_t seed) {
  auto tween = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration,
                                            strength, vibrato, randomness, fadeOut, seed);
  TweenManager::Add(tween);
  return tween;
}

void ShakeTween::Startup() {
  start_ = getter_ ? getter_() : Vector2();
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato_) * duration_));
  std::mt19937 generator(seed_);
  std::uniform_real_distribution<float> anyAngle(0.0f, 360.0f);
  std::uniform_real_distribution<float> turn(-randomness_ * 0.5f, randomness_ * 0.5f);
  const auto draw = [&](float min, float max, std::uniform_real_distribution<float>& seeded) {
    return random_ ? random_->Range(min, max) : seeded(generator);
  };
  constexpr float kDegrees = 3.14159265358979f / 180.0f;
  float angle = draw(0.0f, 360.0f, anyAngle);
  offsets_.clear();
  for (int i = 0; i < swings - 1; ++i) {
    const float strength =
        fadeOut_ ? strength_ * static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1)
                 : strength_;
    offsets_.emplace_back(std::cos(angle * kDegrees) * strength,
                          std::sin(angle * kDegrees) * strength);
    angle += 180.0f + draw(-randomness_ * 0.5f, randomness_ * 0.5f, turn);
  }
  offsets_.emplace_back(0.0f, 0.0f);
}

void ShakeTween::Apply(float eased, int /*loop*/) {
  if (!setter_ || offsets_.empty()) return;
  const auto count = static_cast<float>(offsets_.size());
  const float position = std::clamp(eased, 0.0f, 1.0f) * count;
  const int index = std::min(static_cast<int>(position), static_cast<int>(offsets_.size()) - 1);
  const Vector2 from = index == 0 ? Vector2() : offsets_[static_cast<std::size_t>(index - 1)];
  const Vector2 to = offsets_[static_cast<std::size_t>(index)];
  const Vector2 offset =
      eased >= 1.0f ? Vector2() : Vector2::Lerp(from, to, position - static_cast<float>(index));
  setter_(Vector2(start_.x + offset.x, start_.y + offset.y));
}

}  // namespace eng
