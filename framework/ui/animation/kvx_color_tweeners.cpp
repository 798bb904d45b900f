/*
 * Computes the colour blend and applies it to whole meshes. A step first blends into value, then
 * the target layer hands value to Write. For a mesh, Write repeats it over a list sized in Init.
 */
#include "framework/ui/animation/kvx_color_tweeners.h"

#include <algorithm>

#include "framework/core/base/kvx_logger.h"

namespace KVX::Animations {

void KVXColorTweener::Init(const eng::Color& argFrom, const eng::Color& argTo, float argDuration,
                           float argDelay, TweenEasing argEasingStyle,
                           OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                           AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  from = argFrom;
  to = argTo;
}

void KVXColorTweener::PerformTween(float t, bool) {
  // For a channel going from 0.2 to 0.8, t = 0.5 gives 0.5 and t = 1.2 stops at 0.8.
  value = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

void KVXVertexColorTweener::Init(const eng::Color& argFrom, const eng::Color& argTo,
                                 const std::shared_ptr<eng::Mesh>& argTarget, float argDuration,
                                 float argDelay, TweenEasing argEasingStyle,
                                 OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                                 AnimationCurve argAnimCurve) {
  KVXTargetColorTweener::Init(argFrom, argTo, std::weak_ptr<eng::Mesh>(argTarget), argDuration,
                              argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
                              std::move(argAnimCurve));
  // Cleared before the null test, so a reused tweener keeps no colours from an earlier mesh.
  vertexColors_.clear();
  if (!argTarget) {
    KVXLogger::LogError("[KVXVertexColorTweener] No mesh to colour; the tween colours nothing.");
    return;
  }
  // Sized once: if the mesh's vertex count changes, Init must run again.
  vertexColors_.assign(static_cast<std::size_t>(argTarget->VertexCount()), argFrom);
}

void KVXVertexColorTweener::Write(eng::Mesh& argTarget, const eng::Color& argValue) {
  std::fill(vertexColors_.begin(), vertexColors_.end(), argValue);
  argTarget.SetColors(vertexColors_);
}

void KVXVertexColorTweener::CleanupTweenForReuse() {
  KVXTargetColorTweener::CleanupTweenForReuse();
  vertexColors_.clear();
  // From here target() is null and steps do nothing until the next Init.
  ForgetTarget();
}

}  // namespace KVX::Animations
