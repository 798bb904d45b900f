// Fades an audio source's volume (music fades); pooled. Its tweens leave the frame-rate
// limiter free to lower the frame rate.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/ui/animation/kvx_pooled_float_tweener.h"

namespace KVX::Animations {

class KVXAudioSourceVolumeTweener final
    : public KVXPooledFloatTweener<KVXAudioSourceVolumeTweener, eng::AudioSource> {
 public:
  // From the class's pool, initialised with no run-time limit and blockFrameRateLimiter
  // cleared; not started.
  static std::shared_ptr<KVXAudioSourceVolumeTweener> GetPooledTween(float argFrom, float argTo,
                                                                     eng::AudioSource* argTarget, float argDuration,
                                                                     float argDelay, TweenEasing argEasingStyle,
                                                                     OnTweenCompletedCallback argOnComplete,
                                                                     PlayStyle argPlayStyle,
                                                                     AnimationCurve argAnimCurve) {
    std::shared_ptr<KVXAudioSourceVolumeTweener> tweener =
        FetchInitialised(argFrom, argTo, argTarget, argDuration, argDelay, argEasingStyle, std::move(argOnComplete),
                         argPlayStyle, std::move(argAnimCurve));
    tweener->blockFrameRateLimiter = false;
    return tweener;
  }

  static void Write(eng::AudioSource& argTarget, float argValue) { argTarget.SetVolume(argValue); }
};

}  // namespace KVX::Animations
