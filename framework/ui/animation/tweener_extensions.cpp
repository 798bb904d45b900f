#include "framework/ui/animation/tweener_extensions.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"

namespace KVX::Extensions {
namespace tweener_extensions_detail {

bool IsImmediate(bool animate, float duration) {
  return !animate || duration < std::numeric_limits<float>::denorm_min();
}

}  // namespace tweener_extensions_detail

std::shared_ptr<KVXTweenerBase> FadeTo(eng::CanvasGroup* argTarget, float argToAlpha, bool animate,
                                       float argDuration, float argDelay,
                                       KVXTweenerBase::TweenEasing argEasing,
                                       KVXTweenerBase::OnTweenCompletedCallback argOnComplete) {
  if (argTarget == nullptr || !argTarget->IsAlive()) return nullptr;
  if (tweener_extensions_detail::IsImmediate(animate, argDuration)) {
    argTarget->SetAlpha(argToAlpha);
    argOnComplete.Invoke();
    return nullptr;
  }
  std::shared_ptr<Animations::KVXCanvasGroupAlphaTweener> tweener =
      Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
          argTarget->Alpha(), argToAlpha, argTarget, argDuration, argDelay, argEasing,
          std::move(argOnComplete), KVXTweenerBase::PlayStyle::Once, nullptr);
  tweener->Start();
  return tweener;
}

std::shared_ptr<KVXTweenerBase> FadeTo(eng::Image* argTarget, float argToAlpha, bool animate,
                                       float argDuration, float argDelay,
                                       KVXTweenerBase::TweenEasing argEasing,
                                       KVXTweenerBase::OnTweenCompletedCallback argOnComplete) {
  if (argTarget == nullptr || !argTarget->IsAlive()) return nullptr;
  if (!animate || argDuration <= 0.0f) {
    argTarget->SetAlpha(argToAlpha);
    argOnComplete.Invoke();
    return nullptr;
  }
  const eng::ObjPtr<eng::Image> image(argTarget);
  auto step = [image, argToAlpha](float tweenFactor, bool) {
    eng::Image* target = image.Get();
    if (target == nullptr) return;
    const float t = std::clamp(tweenFactor, 0.0f, 1.0f);
    const float a = target->Alpha();
    target->SetAlpha(a + t * (argToAlpha - a));
  };
  auto tweener = std::make_shared<Animations::KVXGenericTweener>(
      step, argDuration, argDelay, argEasing, std::move(argOnComplete),
      KVXTweenerBase::PlayStyle::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  tweener->Start();
  return tweener;
}

}  // namespace KVX::Extensions
