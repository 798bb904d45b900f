// Tweeners of a colour (all four channels): KVXColorTweener computes
// from + (to - from) t with t clamped into [0, 1], so an overshooting easing stops at `to`;
// each subclass writes it to one kind of target: a UI graphic, a text label, a sprite
// renderer, a material's main colour or a colour of it by name, or every vertex of a mesh. A
// target that is absent or destroyed (a material or mesh nobody holds any more) makes a step
// do nothing. All pooled.
//
//   auto flash = KVXMaterialColorNamedTweener::GetPooledTween(from, to, material, "_ColorAdd",
//                                                             0.2f);
//   flash->Start();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/color.h"
#include "engine/text/label.h"
#include "engine/ui/graphic.h"
#include "framework/ui/animation/kvx_pooled_tweener.h"

namespace KVX::Animations {

class KVXColorTweener : public KVXPooledTweener<KVXColorTweener>,
                        public KVXIValueTweener<eng::Color> {
 public:
  KVXColorTweener() = default;
  template <class... Tail>
  KVXColorTweener(const eng::Color& argFrom, const eng::Color& argTo, Tail&&... tail) {
    Init(argFrom, argTo, std::forward<Tail>(tail)...);
  }
  void Init(const eng::Color& argFrom, const eng::Color& argTo, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  eng::Color fromValue() const override { return from; }
  eng::Color toValue() const override { return to; }
  eng::Color currentValue() const override { return value; }

  eng::Color from;
  eng::Color to;
  eng::Color value;

 protected:
  // Stores value only.
  void PerformTween(float argTweenFactor, bool isFinished) override;
};

// A colour tweener with a target: Target* target() and Derived::Write(target, value). The
// handle type decides the null test (eng::ObjPtr for engine objects, std::weak_ptr for
// shared resources).
template <class Derived, class Handle, class Target>
class KVXTargetColorTweener : public KVXPooledTweener<Derived, KVXColorTweener> {
 public:
  using TweenEasing = KVXTweenerBase::TweenEasing;
  using PlayStyle = KVXTweenerBase::PlayStyle;
  using OnTweenCompletedCallback = KVXTweenerBase::OnTweenCompletedCallback;
  using AnimationCurve = KVXTweenerBase::AnimationCurve;

  KVXTargetColorTweener() = default;
  template <class T, class... Tail>
  KVXTargetColorTweener(const eng::Color& argFrom, const eng::Color& argTo, T&& argTarget,
                        Tail&&... tail) {
    KVXTargetColorTweener::Init(argFrom, argTo, std::forward<T>(argTarget),
                                std::forward<Tail>(tail)...);
  }
  template <class T>
  void Init(const eng::Color& argFrom, const eng::Color& argTo, T&& argTarget,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr) {
    KVXColorTweener::Init(argFrom, argTo, argDuration, argDelay, argEasingStyle,
                          std::move(argOnComplete), argPlayStyle, std::move(argAnimCurve));
    target_ = std::forward<T>(argTarget);
  }

  Target* target() const { return Get(target_); }

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override {
    // A shared resource is held across the step.
    const auto held = Hold(target_);
    if (!held) return;
    KVXColorTweener::PerformTween(argTweenFactor, isFinished);
    static_cast<Derived*>(this)->Write(*held, this->value);
  }
  void ForgetTarget() { target_ = Handle(); }

 private:
  static Target* Get(const eng::ObjPtr<Target>& handle) { return handle.Get(); }
  static Target* Get(const std::weak_ptr<Target>& handle) { return handle.lock().get(); }
  static Target* Hold(const eng::ObjPtr<Target>& handle) { return handle.Get(); }
  static std::shared_ptr<Target> Hold(const std::weak_ptr<Target>& handle) { return handle.lock(); }

  Handle target_;
};

class KVXUIGraphicColorTweener
    : public KVXTargetColorTweener<KVXUIGraphicColorTweener, eng::ObjPtr<eng::Graphic>,
                                   eng::Graphic>,
      public KVXITargetTweener<eng::Graphic> {
 public:
  using KVXTargetColorTweener::KVXTargetColorTweener;
  eng::Graphic* target() const override { return KVXTargetColorTweener::target(); }
  static void Write(eng::Graphic& argTarget, const eng::Color& argValue) {
    argTarget.SetColor(argValue);
  }
  void CleanupTweenForReuse() override {
    KVXTargetColorTweener::CleanupTweenForReuse();
    ForgetTarget();
  }
};

// Keeps its label after clean-up until initialised again; not found by target lookups.
class KVXTextColorTweener
    : public KVXTargetColorTweener<KVXTextColorTweener, eng::ObjPtr<eng::Label>, eng::Label> {
 public:
  static void Write(eng::Label& argTarget, const eng::Color& argValue) {
    argTarget.SetColor(argValue);
  }
};

class KVXSpriteRendererColorTweener
    : public KVXTargetColorTweener<KVXSpriteRendererColorTweener, eng::ObjPtr<eng::SpriteRenderer>,
                                   eng::SpriteRenderer>,
      public KVXITargetTweener<eng::SpriteRenderer> {
 public:
  using KVXTargetColorTweener::KVXTargetColorTweener;
  eng::SpriteRenderer* target() const override { return KVXTargetColorTweener::target(); }
  static void Write(eng::SpriteRenderer& argTarget, const eng::Color& argValue) {
    argTarget.SetColor(argValue);
  }
  void CleanupTweenForReuse() override {
    KVXTargetColorTweener::CleanupTweenForReuse();
    ForgetTarget();
  }
};

// The common base of the material tweeners: a material held weakly (a material dropped by
// everything that renders with it makes the steps no-ops), kept after clean-up.
template <class Derived>
using KVXMaterialTweenerBase =
    KVXTargetColorTweener<Derived, std::weak_ptr<eng::Material>, eng::Material>;

// The material's main colour. Keeps the material after clean-up.
class KVXMaterialColorTweener : public KVXMaterialTweenerBase<KVXMaterialColorTweener>,
                                public KVXITargetTweener<eng::Material> {
 public:
  using KVXTargetColorTweener::KVXTargetColorTweener;
  eng::Material* target() const override { return KVXTargetColorTweener::target(); }
  static void Write(eng::Material& argTarget, const eng::Color& argValue) {
    argTarget.SetColor(argValue);
  }
};

// The material's colour property named colorName. Keeps both after clean-up.
class KVXMaterialColorNamedTweener : public KVXMaterialTweenerBase<KVXMaterialColorNamedTweener>,
                                     public KVXITargetTweener<eng::Material> {
 public:
  KVXMaterialColorNamedTweener() = default;
  template <class... Tail>
  KVXMaterialColorNamedTweener(const eng::Color& argFrom, const eng::Color& argTo,
                               const std::shared_ptr<eng::Material>& argTarget,
                               std::string argColorName, Tail&&... tail) {
    Init(argFrom, argTo, argTarget, std::move(argColorName), std::forward<Tail>(tail)...);
  }
  void Init(const eng::Color& argFrom, const eng::Color& argTo,
            const std::shared_ptr<eng::Material>& argTarget, std::string argColorName,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr) {
    KVXTargetColorTweener::Init(argFrom, argTo, std::weak_ptr<eng::Material>(argTarget),
                                argDuration, argDelay, argEasingStyle, std::move(argOnComplete),
                                argPlayStyle, std::move(argAnimCurve));
    colorName = std::move(argColorName);
  }
  eng::Material* target() const override { return KVXTargetColorTweener::target(); }
  void Write(eng::Material& argTarget, const eng::Color& argValue) const {
    argTarget.SetColor(colorName, argValue);
  }

  std::string colorName;
};

// Every vertex of a mesh alike; the colour list is sized at Init (from the vertex count) and
// reused, so a step allocates nothing. Without a mesh: logged, and the tweener writes nothing
// and runs to its end.
class KVXVertexColorTweener final
    : public KVXTargetColorTweener<KVXVertexColorTweener, std::weak_ptr<eng::Mesh>, eng::Mesh>,
      public KVXITargetTweener<eng::Mesh> {
 public:
  KVXVertexColorTweener() = default;
  template <class... Tail>
  KVXVertexColorTweener(const eng::Color& argFrom, const eng::Color& argTo,
                        const std::shared_ptr<eng::Mesh>& argTarget, Tail&&... tail) {
    Init(argFrom, argTo, argTarget, std::forward<Tail>(tail)...);
  }
  void Init(const eng::Color& argFrom, const eng::Color& argTo,
            const std::shared_ptr<eng::Mesh>& argTarget, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);
  eng::Mesh* target() const override { return KVXTargetColorTweener::target(); }
  void Write(eng::Mesh& argTarget, const eng::Color& argValue);
  void CleanupTweenForReuse() override;

  const std::vector<eng::Color>& vertexColors() const { return vertexColors_; }

 private:
  std::vector<eng::Color> vertexColors_;
};

}  // namespace KVX::Animations
