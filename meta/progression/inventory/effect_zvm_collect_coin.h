// Reward flights: a handful of sprites fly along a curved path from where a reward is shown
// to where the stock is shown, each carrying a share of the amount that it reports on landing
// so a counter can tick up. The coin effect flies coin sprites (shares: amount / k each, the
// last amount % k sprites one more); the item effect flies an item's icon (the last sprite
// also carries the whole remainder). Both are pooled, effects and sprites alike, and build
// one tween per play that the caller starts:
//
//   auto* effect = Effect_ZVM_Collect_Coin::GetEffectInstance();
//   auto tween = effect->GetEffectTweener(25, start, 1.0f, end, 0.5f,
//                                         [](int share) { counter += share; }, [] { ... });
//   tween->Start();
//
// The templates come from Parameters_ZVM_Inventory_Animation::instance(). A play's clean-up
// returns its effect to the pool. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/core/base/kvx_bezier_curve.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace eng {
class Image;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace ZVM::Progression::Inventory {

class Effect_ZVM_Collect_Coin;
class Effect_ZVM_Collect_Item;

// The settings asset of the collect effects: the two effect templates.
class Parameters_ZVM_Inventory_Animation {
 public:
  static const std::shared_ptr<Parameters_ZVM_Inventory_Animation>& instance();
  static void SetInstance(std::shared_ptr<Parameters_ZVM_Inventory_Animation> parameters);

  Effect_ZVM_Collect_Item* collectItemEffectTemplate() const {
    return _collectItemEffectTemplate.Get();
  }
  Effect_ZVM_Collect_Coin* collectCoinEffectTemplate() const {
    return _collectCoinEffectTemplate.Get();
  }

  eng::ObjPtr<Effect_ZVM_Collect_Item> _collectItemEffectTemplate;
  eng::ObjPtr<Effect_ZVM_Collect_Coin> _collectCoinEffectTemplate;
};

// Shared by both effects.
namespace CollectEffect {

using TweenPtr = std::shared_ptr<KVX::KVXTweenerBase>;
using OnLanded = std::function<void(int32_t share)>;
using OnComplete = std::function<void()>;

// The shares of k = min(amount, maxSprites) sprites, in flight order; none for k <= 0.
std::vector<int32_t> CoinShares(int32_t amount, int32_t maxSprites);
std::vector<int32_t> ItemShares(int32_t amount, int32_t maxSprites);
// The control point of the flight, or none for a straight flight (equal x or equal y): the
// corner (end x, start y) of a rising flight or (start x, end y) of a falling one, pulled from
// the midpoint by the factor, then a tenth of the height difference lower.
std::optional<eng::Vector3> PathControlPoint(const eng::Vector3& start, const eng::Vector3& end,
                                             float curvatureFactor);
KVX::KVXBezierCurve CalculatePathCurve(const eng::Vector3& start, const eng::Vector3& end,
                                       float curvatureFactor);
// A sprite's pixels per unit over its smaller pixel side: a scale of s makes that side s
// world units long.
float GetWorldSpaceSpriteUnitScaleFactor(const eng::Sprite* sprite);

}  // namespace CollectEffect

class Effect_ZVM_Collect_Coin : public eng::Cloneable<Effect_ZVM_Collect_Coin> {
 public:
  static constexpr int32_t EFFECT_POOL_INITIAL_COUNT = 3;
  static constexpr int32_t EFFECT_POOL_MAX_COUNT = 10;
  static constexpr int32_t COIN_POOL_INITIAL_COUNT = 10;
  static constexpr int32_t COIN_POOL_MAX_COUNT = 10;

  // An effect from the shared pool (built first when needed); null without a template.
  static Effect_ZVM_Collect_Coin* GetEffectInstance();
  // Builds (or rebuilds) both shared pools under "[CollectCoinEffect Pool]".
  static void InitializePool();
  // The pool root, or null before the pools are built.
  static eng::SceneObject* PoolRoot();

  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, eng::Image* start, eng::Image* target,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, const eng::Vector3& startPosition,
                                           float startScale, eng::Image* target,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, const eng::Vector3& startPosition,
                                           float startScale, eng::Image* target, float endScale,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, const eng::Vector3& startPosition,
                                           float startScale, const eng::Vector3& endPosition,
                                           float endScale, CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);

  virtual eng::Vector3 currentCameraPosition() const;
  virtual float currentCameraOrthographicSize() const;
  eng::Vector3 GetCameraRelativeWorldSpacePositionForUIImage(const eng::Image* image) const;
  eng::Vector2 GetWorldSpaceSizeForUIImage(const eng::Image* image) const;
  // Returns the current play's sprites to the coin pool.
  void ReleaseCoinCloneInstances();

  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<eng::SpriteRenderer> coinSpriteRenderer;
  int32_t maxNumCoinsToAnimate = 10;
  float delayPerCoin = 0.1f;
  float moveTweenDuration = 1.0f;
  float moveTweenDelay = 0.0f;
  KVX::KVXITweener::TweenEasing moveTweenEasing = KVX::KVXITweener::TweenEasing::QuadInOut;
  float scaleTweenDuration = 1.0f;
  float scaleTweenDelay = 0.0f;
  KVX::KVXITweener::TweenEasing scaleTweenEasing = KVX::KVXITweener::TweenEasing::QuadInOut;
  std::vector<eng::ObjPtr<eng::SpriteRenderer>> cloneCoinInstances;

 private:
  float WorldScaleFactor() const;
  float MinWorldSide(const eng::Image* image) const;
};

}  // namespace ZVM::Progression::Inventory
