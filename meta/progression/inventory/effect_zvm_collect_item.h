// The item collect effect: the coin effect's flights (effect_zvm_collect_coin.h) with an
// item's icon, one tween per sprite that moves and scales it, the last sprite carrying the
// whole remainder, extra per-sprite tweens a game may add, and a foreground hook around
// each play. Settings changed for a play (delay per item, flight time) last for that play.
//
//   auto* effect = Effect_ZVM_Collect_Item::GetEffectInstance();
//   effect->SetItemSpriteImage(boosterIcon);
//   effect->GetEffectTweener(3, previewImage, endPosition, eng::Vector3(0, 0, 0), nullptr,
//   nullptr)->Start();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "meta/progression/inventory/effect_zvm_collect_coin.h"

namespace eng {
class Camera;
class Image;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace ZVM::Progression::Inventory {

class Effect_ZVM_Collect_Item : public eng::Cloneable<Effect_ZVM_Collect_Item> {
 public:
  static constexpr int32_t EFFECT_POOL_INITIAL_COUNT = 3;
  static constexpr int32_t ITEM_POOL_INITIAL_COUNT = 10;
  using AdditionalTweener = std::function<CollectEffect::TweenPtr(eng::SpriteRenderer*)>;

  static Effect_ZVM_Collect_Item* GetEffectInstance();
  // Builds (or rebuilds) both pools under "[CollectItemEffect Pool]"; neither has a bound.
  static void InitializePool();
  static eng::SceneObject* PoolRoot();

  void SetItemSpriteImage(std::shared_ptr<eng::Sprite> sprite);
  void SetDelayPerItem(float value) { delayPerItem = value; }
  void SetMoveTweenDuration(float value) { moveTweenDuration = value; }

  // The forms that take a target image end at its world position, with the smaller of its
  // world width and height as the end scale (unless one is given); a start image likewise.
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, eng::Image* start, eng::Image* target,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, const eng::Vector3& startPosition,
                                           const eng::Vector3& startScale, eng::Image* target,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, const eng::Vector3& startPosition,
                                           const eng::Vector3& startScale, eng::Image* target,
                                           const eng::Vector3& endScale,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, eng::Image* start,
                                           const eng::Vector3& endPosition,
                                           const eng::Vector3& endScale,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);
  CollectEffect::TweenPtr GetEffectTweener(int32_t amount, const eng::Vector3& startPosition,
                                           const eng::Vector3& startScale,
                                           const eng::Vector3& endPosition,
                                           const eng::Vector3& endScale,
                                           CollectEffect::OnLanded onLanded,
                                           CollectEffect::OnComplete onComplete);

  // The template a derived effect is copied from; none here.
  virtual Effect_ZVM_Collect_Item* GetTemplateReference() const { return nullptr; }
  virtual eng::Camera* GetCurrentGameCamera() const;
  virtual void MoveToForeground() {}
  virtual void ReturnFromForeground() {}
  // The template's play settings back, extra tweens dropped.
  virtual void ResetAnimationParams();
  eng::Vector3 GetCameraRelativeWorldSpacePositionForUIImage(const eng::Image* image,
                                                             const eng::Camera* camera) const;
  eng::Vector2 GetWorldSpaceSizeForUIImage(const eng::Image* image,
                                           const eng::Camera* camera) const;
  void ReleaseItemSpriteCloneInstances();
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<eng::SpriteRenderer> itemSpriteRenderer;
  int32_t maxNumItemsToAnimate = 10;
  float delayPerItem = 0.1f;
  float moveTweenDuration = 1.0f;
  KVX::KVXITweener::TweenEasing moveTweenEasing = KVX::KVXITweener::TweenEasing::QuadInOut;
  std::vector<eng::ObjPtr<eng::SpriteRenderer>> cloneItemSpriteInstances;
  std::shared_ptr<eng::Sprite> itemSpriteImage;
  std::vector<AdditionalTweener> additionalItemTweeners;
};

}  // namespace ZVM::Progression::Inventory
