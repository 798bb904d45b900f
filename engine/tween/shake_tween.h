// A shake of a 2D value (an anchored position, a local position's x and y) around the value it
// had when the shake started: `vibrato` swings per second (at least two in all), each in a
// direction turned from the previous one's opposite by up to ± randomness / 2 degrees, with the
// full strength or, fading out, a strength falling to nothing; the last sample puts the value
// back where it started. The swings come from a seeded generator, so a seed gives the same
// shake each time, or from a random source handed in before the shake starts (tests script
// its draws: the first angle, then one turn per swing).
//
//   auto shake = eng::ShakeTween::Make(getter, setter, 0.5f, 20.0f);  // 10 swings, 90 degrees,
//   fading shake->SetTarget(rect).SetLink(rect->GetSceneObject());
// UiTweens::ShakeAnchorPos (engine/ui/ui_tweens.h) is this shake on a rectangle's anchored
// position.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/random_source.h"
#include "engine/math/vector2.h"
#include "engine/tween/tween.h"

namespace eng {

class ShakeTween final : public Tween {
 public:
  using Getter = std::function<Vector2()>;
  using Setter = std::function<void(Vector2)>;

  ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato = 10,
             float randomness = 90.0f, bool fadeOut = true, uint32_t seed = 0);
  // Made and handed to the tween manager (playing).
  static std::shared_ptr<ShakeTween> Make(Getter getter, Setter setter, float duration,
                                          float strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true,
                                          uint32_t seed = 0);

  // Draws the swings from the source instead of the seeded generator; the source must live
  // until the shake has started.
  ShakeTween& SetRandomSource(std::shared_ptr<RandomSource> random) {
    random_ = std::move(random);
    return *this;
  }

  // The offsets from the start the shake passes through, the last one zero (after it started).
  const std::vector<Vector2>& Offsets() const { return offsets_; }

 protected:
  void Startup() override;
  void Apply(float eased, int loop) override;

 private:
  Getter getter_;
  Setter setter_;
  float strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  uint32_t seed_;
  std::shared_ptr<RandomSource> random_;
  Vector2 start_;
  std::vector<Vector2> offsets_;
};

}  // namespace eng
