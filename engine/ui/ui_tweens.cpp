#include "engine/ui/ui_tweens.h"

#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"

namespace eng {

namespace ui_tweens_detail {

// A getter / setter pair over a component that does nothing once it is gone (the link then
// kills the tween at its next update).
template <class T, class C, class Get, class Set>
std::shared_ptr<Tweener<T>> Make(C* component, const T& end, float duration, Get get, Set set) {
  ObjPtr<C> handle(component);
  auto tween = Tweens::To<T>(
      [handle, get]() -> T {
        C* c = handle.Get();
        return c ? get(*c) : T{};
      },
      [handle, set](T value) {
        if (C* c = handle.Get()) set(*c, value);
      },
      end, duration);
  tween->SetTarget(component).SetLink(component);
  return tween;
}

}  // namespace ui_tweens_detail

std::shared_ptr<Tweener<Vector2>> UiTweens::AnchorPos(LayoutRect* rect, const Vector2& end,
                                                      float duration) {
  return ui_tweens_detail::Make<Vector2>(
      rect, end, duration, [](LayoutRect& r) { return r.AnchoredPosition(); },
      [](LayoutRect& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

std::shared_ptr<Tweener<Vector2>> UiTweens::SizeDelta(LayoutRect* rect, const Vector2& end,
                                                      float duration) {
  return ui_tweens_detail::Make<Vector2>(
      rect, end, duration, [](LayoutRect& r) { return r.SizeDelta(); },
      [](LayoutRect& r, Vector2 v) { r.SetSizeDelta(v); });
}

std::shared_ptr<Tweener<Vector3>> UiTweens::Scale(Transform* transform, const Vector3& end,
                                                  float duration) {
  return ui_tweens_detail::Make<Vector3>(
      transform, end, duration, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

std::shared_ptr<Tweener<Vector3>> UiTweens::LocalPosition(Transform* transform, const Vector3& end,
                                                          float duration) {
  return ui_tweens_detail::Make<Vector3>(
      transform, end, duration, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

std::shared_ptr<Tweener<Vector3>> UiTweens::LocalRotate(Transform* transform, const Vector3& end,
                                                        float duration) {
  return ui_tweens_detail::Make<Vector3>(
      transform, end, duration, [](Transform& t) { return t.LocalEulerAngles(); },
      [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
}

std::shared_ptr<Tweener<Color>> UiTweens::ColorTo(Graphic* graphic, const Color& end,
                                                  float duration) {
  return ui_tweens_detail::Make<Color>(
      graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
      [](Graphic& g, Color c) { g.SetColor(c); });
}

std::shared_ptr<Tweener<float>> UiTweens::Fade(Graphic* graphic, float end, float duration) {
  return ui_tweens_detail::Make<float>(
      graphic, end, duration, [](Graphic& g) { return g.Alpha(); },
      [](Graphic& g, float a) { g.SetAlpha(a); });
}

std::shared_ptr<Tweener<Color>> UiTweens::ColorTo(Label* label, const Color& end, float duration) {
  return ui_tweens_detail::Make<Color>(
      label, end, duration, [](Label& l) { return l.GetColor(); },
      [](Label& l, Color c) { l.SetColor(c); });
}

std::shared_ptr<Tweener<float>> UiTweens::Fade(Label* label, float end, float duration) {
  return ui_tweens_detail::Make<float>(
      label, end, duration, [](Label& l) { return l.Alpha(); },
      [](Label& l, float a) { l.SetAlpha(a); });
}

std::shared_ptr<Tweener<float>> UiTweens::Fade(CanvasGroup* group, float end, float duration) {
  return ui_tweens_detail::Make<float>(
      group, end, duration, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

std::shared_ptr<Tweener<float>> UiTweens::FillAmount(Image* image, float end, float duration) {
  return ui_tweens_detail::Make<float>(
      image, end, duration, [](Image& i) { return i.FillAmount(); },
      [](Image& i, float v) { i.SetFillAmount(v); });
}

std::shared_ptr<Tweener<float>> UiTweens::Value(Slider* slider, float end, float duration) {
  return ui_tweens_detail::Make<float>(
      slider, end, duration, [](Slider& s) { return s.Value(); },
      [](Slider& s, float v) { s.SetValue(v); });
}

std::shared_ptr<ShakeTween> UiTweens::ShakeAnchorPos(LayoutRect* rect, float duration,
                                                     float strength, int vibrato, float randomness,
                                                     bool fadeOut,
                                                     std::shared_ptr<RandomSource> random,
                                                     uint32_t seed) {
  ObjPtr<LayoutRect> handle(rect);
  auto tween = std::make_shared<ShakeTween>(
      [handle] {
        LayoutRect* r = handle.Get();
        return r ? r->AnchoredPosition() : Vector2();
      },
      [handle](Vector2 value) {
        if (LayoutRect* r = handle.Get()) r->SetAnchoredPosition(value);
      },
      duration, strength, vibrato, randomness, fadeOut, seed);
  if (random) tween->SetRandomSource(std::move(random));
  tween->SetTarget(rect).SetLink(rect);
  TweenManager::Add(tween);
  return tween;
}

}  // namespace eng
