// Plays an animation clip of an engine clip animation component under the tween system: each
// step poses the clip at the tween's eased progress (unclamped; the clip's wrap mode decides
// the pose outside it), so the clip gets the tweener's delay, easing, play styles, speed and
// sequencing. The duration is the clip's length unless given. Pooled.
//
//   auto intro = KVXTesselAnimationTweener::GetPooledTween(animation, introClip);
//   sequence->AddTweener(intro);
#pragma once

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "framework/ui/animation/kvx_pooled_tweener.h"

namespace KVX::Animations {

class KVXTesselAnimationTweener : public KVXPooledTweener<KVXTesselAnimationTweener>,
                                  public KVXITargetTweener<eng::Animation> {
 public:
  using Clip = std::shared_ptr<eng::AnimationClip>;

  KVXTesselAnimationTweener() = default;
  // The clip for its own length; argDuration is not used (change duration afterwards).
  KVXTesselAnimationTweener(eng::Animation* argTarget, Clip argAnimationClip,
                            float argDuration = -1.0f);
  // The component's default clip, for its length (a duration below 0) or the given duration.
  explicit KVXTesselAnimationTweener(eng::Animation* argTarget, float argDuration = -1.0f);

  // The given clip is added to the component under its name; without one, the component's
  // default clip. A missing component or clip is logged; the tweener then writes nothing and
  // runs to its end (duration 0 when it should have come from the clip).
  void Init(eng::Animation* argTarget, Clip argAnimationClip, float argDuration = -1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);
  // Null, logged, when there is no clip and the component has no default clip.
  static std::shared_ptr<KVXTesselAnimationTweener> GetPooledTween(
      eng::Animation* argTarget, Clip argAnimationClip, float argDelay = 0.0f,
      TweenEasing argEasingStyle = TweenEasing::Linear,
      OnTweenCompletedCallback argOnComplete = nullptr, PlayStyle argPlayStyle = PlayStyle::Once,
      AnimationCurve argAnimCurve = nullptr);

  eng::Animation* target() const override { return target_.Get(); }
  const Clip& animationClip() const { return animationClip_; }
  void CleanupTweenForReuse() override;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  eng::ObjPtr<eng::Animation> target_;
  Clip animationClip_;
};

}  // namespace KVX::Animations
