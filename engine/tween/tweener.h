// Tweens of one value between its start (read when the tween starts) and an end, through a
// getter and a setter. Kinds: float, int (rounded half to even), Vector2, Vector3, Color.
//
//   auto t = Tweens::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f);
//   t->SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace eng {

namespace tweener_detail {

inline float Magnitude(float v) {
  return std::fabs(v);
}
inline float Magnitude(const Vector2& v) {
  return v.Magnitude();
}
inline float Magnitude(const Vector3& v) {
  return v.Magnitude();
}
inline float Magnitude(const Color& c) {
  return std::fmax(std::fmax(std::fabs(c.r), std::fabs(c.g)),
                   std::fmax(std::fabs(c.b), std::fabs(c.a)));
}

template <class T>
struct Math {
  using Work = T;
  static Work ToWork(const T& v) { return v; }
  static T FromWork(const Work& v) { return v; }
};
template <>
struct Math<int> {
  using Work = float;
  static float ToWork(int v) { return static_cast<float>(v); }
  static int FromWork(float v) { return Mathf::RoundToInt(v); }
};

}  // namespace tweener_detail

template <class T>
class Tweener final : public Tween {
  using Math = tweener_detail::Math<T>;
  using Work = typename Math::Work;

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  Tweener(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration_ = duration;
  }

  // Runs from end to the current value instead (relative: from current + end).
  Tweener& From(bool relative = false) {
    from_ = true;
    from_relative_ = relative;
    return *this;
  }
  // The end is an offset from the start.
  Tweener& SetRelative(bool relative = true) {
    relative_ = relative;
    return *this;
  }
  Tweener& ChangeEndValue(T end) {
    end_ = end;
    if (HasStarted()) change_ = Math::ToWork(end_) - start_;
    return *this;
  }
  T StartValue() const { return Math::FromWork(start_); }
  T EndValue() const { return end_; }

 protected:
  void Startup() override {
    Work current = Math::ToWork(getter_());
    Work end = Math::ToWork(end_);
    if (relative_) end = current + end;
    if (from_) {
      start_ = from_relative_ ? current + end : end;
      end = current;
    } else {
      start_ = current;
    }
    change_ = end - start_;
  }
  void Apply(float eased, int loop) override {
    float amount =
        GetLoopType() == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
    setter_(Math::FromWork(start_ + change_ * amount));
  }
  float Distance() const override { return tweener_detail::Magnitude(change_); }

 private:
  Getter getter_;
  Setter setter_;
  T end_;
  Work start_{};
  Work change_{};
  bool from_ = false;
  bool from_relative_ = false;
  bool relative_ = false;
};

class Tweens {
 public:
  // A new playing tween, registered with the manager.
  template <class T>
  static std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter,
                                        typename Tweener<T>::Setter setter, T end, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Add(tween);
    return tween;
  }
  // A counter: an integer tween from a given start (not read) to `to`, telling onValue each
  // new whole number a frame shows, in order and once each (a frame that passes several tells
  // only the last of them).
  static std::shared_ptr<Tweener<int>> Counter(int from, int to, float duration,
                                               std::function<void(int)> onValue) {
    auto shown = std::make_shared<std::optional<int>>();
    return To<int>([from] { return from; },
                   [shown, onValue = std::move(onValue)](int value) {
                     if (*shown && **shown == value) return;
                     *shown = value;
                     if (onValue) onValue(value);
                   },
                   to, duration);
  }
  // A tween that only waits (for callbacks and sequences).
  static TweenPtr Interval(float seconds);
};

}  // namespace eng
