// Tween shortcuts for UI elements. Each tween targets the component it moves (so
// TweenManager::Kill(component) stops it) and is linked to it (destroying it kills the tween).
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tweener.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class LayoutRect;
class Slider;
class Transform;

class UiTweens {
 public:
  static std::shared_ptr<Tweener<Vector2>> AnchorPos(LayoutRect* rect, const Vector2& end,
                                                     float duration);
  static std::shared_ptr<Tweener<Vector2>> SizeDelta(LayoutRect* rect, const Vector2& end,
                                                     float duration);
  static std::shared_ptr<Tweener<Vector3>> Scale(Transform* transform, const Vector3& end,
                                                 float duration);
  static std::shared_ptr<Tweener<Vector3>> LocalPosition(Transform* transform, const Vector3& end,
                                                         float duration);
  // Local Euler angles in degrees.
  static std::shared_ptr<Tweener<Vector3>> LocalRotate(Transform* transform, const Vector3& end,
                                                       float duration);
  static std::shared_ptr<Tweener<Color>> ColorTo(Graphic* graphic, const Color& end,
                                                 float duration);
  static std::shared_ptr<Tweener<float>> Fade(Graphic* graphic, float end, float duration);
  static std::shared_ptr<Tweener<Color>> ColorTo(Label* label, const Color& end, float duration);
  static std::shared_ptr<Tweener<float>> Fade(Label* label, float end, float duration);
  static std::shared_ptr<Tweener<float>> Fade(CanvasGroup* group, float end, float duration);
  static std::shared_ptr<Tweener<float>> FillAmount(Image* image, float end, float duration);
  static std::shared_ptr<Tweener<float>> Value(Slider* slider, float end, float duration);
  // Shakes the anchored position around where it is at the start (ShakeTween); random draws
  // from the source when one is given, else from the seed.
  static std::shared_ptr<ShakeTween> ShakeAnchorPos(LayoutRect* rect, float duration,
                                                    float strength, int vibrato = 10,
                                                    float randomness = 90.0f, bool fadeOut = true,
                                                    std::shared_ptr<RandomSource> random = nullptr,
                                                    uint32_t seed = 0);
};

}  // namespace eng
