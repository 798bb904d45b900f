/*
 * Builds item collect flights and recycles their effects and sprites through two pools created on
 * first use. The GetEffectTweener forms work out missing positions and scales from UI images and
 * end in the last one, which fetches a sprite per share and gathers the sprites' tweens into one
 * sequence. The sequence's cleanup hands the effect back to its pool, whose return step releases
 * the sprites and restores the template's settings. Delays, durations and extra tweeners are read
 * while the tween is built, so set them between GetEffectInstance and GetEffectTweener.
 */
#include "meta/progression/inventory/effect_zvm_collect_item.h"

#include <algorithm>
#include <utility>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_pool.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::Progression::Inventory {

namespace effect_zvm_collect_item {

using ItemTween = KVX::Animations::KVXGenericTweener;
using ItemEasing = KVX::KVXITweener::TweenEasing;

// The pool's holder for one object. It may be empty: the create steps return an empty one when
// there is no template, so each user checks object first.
template <class T>
struct ItemPooled {
  eng::ObjPtr<T> object;
};

// The state shared by all item effects. spriteRoot is a child of root, so destroying root takes
// the idle sprites with it.
struct ItemPoolSet {
  eng::ObjPtr<eng::SceneObject> root;
  eng::ObjPtr<eng::SceneObject> spriteRoot;
  std::unique_ptr<KVX::KVXPool<ItemPooled<Effect_ZVM_Collect_Item>>> effects;
  std::unique_ptr<KVX::KVXPool<ItemPooled<eng::SpriteRenderer>>> sprites;
};

// Holds the one pool set and registers its reset once, on the first call. The pools are dropped
// before the roots, and the next GetEffectInstance then builds everything again.
ItemPoolSet& ItemPools() {
  static ItemPoolSet pools;
  static const bool registered = rt::StaticReset::Register([] {
    pools.effects.reset();
    pools.sprites.reset();
    pools.root = {};
    pools.spriteRoot = {};
  });
  (void)registered;
  return pools;
}

Effect_ZVM_Collect_Item* ItemTemplate() {
  const auto& params = Parameters_ZVM_Inventory_Animation::instance();
  return params ? params->collectItemEffectTemplate() : nullptr;
}

// Keeps progress within 0 to 1, so position, scale and alpha stay between their start and end
// values.
float ItemClamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

// Fetches until a holder with an object turns up, and drops the empty ones. The try count is fixed
// up front, so the loop ends even if every holder is empty: with Count() at 3 it fetches at most 4
// times, then returns an empty pointer.
template <class T>
eng::ObjPtr<T> FetchLive(KVX::KVXPool<ItemPooled<T>>& pool) {
  for (int32_t tries = pool.Count() + 1; tries > 0; --tries) {
    auto item = pool.Fetch();
    if (item && item->object) return item->object;
  }
  return {};
}

}  // namespace effect_zvm_collect_item

eng::SceneObject* Effect_ZVM_Collect_Item::PoolRoot() {
  return effect_zvm_collect_item::ItemPools().root.Get();
}

// The roots must exist before Prepopulate runs, because the create steps parent their copies under
// them. The steps look the roots up through ItemPools() at each call instead of capturing them, so
// they follow a rebuild.
void Effect_ZVM_Collect_Item::InitializePool() {
  effect_zvm_collect_item::ItemPoolSet& pools = effect_zvm_collect_item::ItemPools();
  if (pools.effects) pools.effects->Clear();
  if (pools.sprites) pools.sprites->Clear();
  if (pools.root) eng::DestroyImmediate(pools.root.Get());
  pools.root = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("[CollectItemEffect Pool]"));
  pools.spriteRoot =
      eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("[Item Sub-Pool]", pools.root.Get()));

  using EffectItem = std::shared_ptr<effect_zvm_collect_item::ItemPooled<Effect_ZVM_Collect_Item>>;
  pools.effects =
      std::make_unique<KVX::KVXPool<effect_zvm_collect_item::ItemPooled<Effect_ZVM_Collect_Item>>>(
          []() -> EffectItem {
            auto item =
                std::make_shared<effect_zvm_collect_item::ItemPooled<Effect_ZVM_Collect_Item>>();
            Effect_ZVM_Collect_Item* templ = effect_zvm_collect_item::ItemTemplate();
            // Without a template the holder stays empty; FetchLive skips it and GetEffectInstance
            // ends up returning null.
            if (templ == nullptr) return item;
            eng::SceneObject* copy = eng::Instantiate(
                templ->GetSceneObject(), effect_zvm_collect_item::ItemPools().root.Get());
            copy->SetName("[New CollectItemEffect]");
            // Copies stay inactive until the fetch step turns them on.
            copy->SetActive(false);
            item->object =
                eng::ObjPtr<Effect_ZVM_Collect_Item>(copy->GetComponent<Effect_ZVM_Collect_Item>());
            return item;
          },
          [](const EffectItem& item) {
            if (item->object) eng::DestroyImmediate(item->object->GetSceneObject());
          },
          [](const EffectItem& item) {
            if (!item->object) return;
            item->object->GetSceneObject()->SetName("[Fetched CollectItemEffect]");
            item->object->GetSceneObject()->SetActive(true);
          },
          [](const EffectItem& item) {
            if (!item->object) return;
            eng::SceneObject* object = item->object->GetSceneObject();
            object->SetName("[Pooled CollectItemEffect]");
            object->SetActive(false);
            object->SetParent(effect_zvm_collect_item::ItemPools().root.Get(), false);
            // Gives the sprites back and then restores the settings, so an idle effect keeps no
            // sprites and no changes from its last play. ResetAnimationParams is virtual, so a
            // derived effect can restore more here.
            item->object->ReleaseItemSpriteCloneInstances();
            item->object->ResetAnimationParams();
          });
  pools.effects->Prepopulate(EFFECT_POOL_INITIAL_COUNT);

  using SpriteItem = std::shared_ptr<effect_zvm_collect_item::ItemPooled<eng::SpriteRenderer>>;
  pools.sprites =
      std::make_unique<KVX::KVXPool<effect_zvm_collect_item::ItemPooled<eng::SpriteRenderer>>>(
          []() -> SpriteItem {
            auto item =
                std::make_shared<effect_zvm_collect_item::ItemPooled<eng::SpriteRenderer>>();
            Effect_ZVM_Collect_Item* templ = effect_zvm_collect_item::ItemTemplate();
            if (templ == nullptr || !templ->itemSpriteRenderer) return item;
            eng::SceneObject* copy =
                eng::Instantiate(templ->itemSpriteRenderer->GetSceneObject(),
                                 effect_zvm_collect_item::ItemPools().spriteRoot.Get());
            copy->SetName("[New Item Sprite]");
            copy->SetActive(false);
            item->object =
                eng::ObjPtr<eng::SpriteRenderer>(copy->GetComponent<eng::SpriteRenderer>());
            return item;
          },
          [](const SpriteItem& item) {
            if (item->object) eng::DestroyImmediate(item->object->GetSceneObject());
          },
          [](const SpriteItem& item) {
            if (!item->object) return;
            item->object->GetSceneObject()->SetName("[Fetched Item Sprite]");
            item->object->GetSceneObject()->SetActive(true);
          },
          [](const SpriteItem& item) {
            if (!item->object) return;
            eng::SceneObject* object = item->object->GetSceneObject();
            object->SetName("[Pooled Item Sprite]");
            object->SetActive(false);
            // The fade leaves the sprite at alpha 0, and the next play touches the colour only
            // near its end. Without this reset a reused sprite would fly unseen until then.
            item->object->SetColor(eng::Color::White());
            // During a play the sprite is a child of its effect; this detaches it so that it no
            // longer depends on that effect.
            object->SetParent(effect_zvm_collect_item::ItemPools().spriteRoot.Get(), false);
          });
  pools.sprites->Prepopulate(ITEM_POOL_INITIAL_COUNT);
}

// Rebuilds if either pool or the root is missing. The result is null when no live effect can be
// fetched, so callers must check it.
Effect_ZVM_Collect_Item* Effect_ZVM_Collect_Item::GetEffectInstance() {
  effect_zvm_collect_item::ItemPoolSet& pools = effect_zvm_collect_item::ItemPools();
  if (!pools.effects || !pools.sprites || !pools.root) InitializePool();
  return effect_zvm_collect_item::FetchLive(*pools.effects).Get();
}

// Also updates sprites already fetched for a play, so the icon can be set before or after the
// tween is built.
void Effect_ZVM_Collect_Item::SetItemSpriteImage(std::shared_ptr<eng::Sprite> sprite) {
  itemSpriteImage = std::move(sprite);
  for (const auto& clone : cloneItemSpriteInstances) {
    if (clone) clone->SetSprite(itemSpriteImage);
  }
}

// Returns each sprite in a new holder, since FetchLive handed out only the object and not the
// holder it came in. If the sprite pool is gone the sprites are destroyed instead. The list is
// emptied at the end, so a second call does nothing.
void Effect_ZVM_Collect_Item::ReleaseItemSpriteCloneInstances() {
  effect_zvm_collect_item::ItemPoolSet& pools = effect_zvm_collect_item::ItemPools();
  for (const auto& sprite : cloneItemSpriteInstances) {
    if (!sprite) continue;
    sprite->SetSprite(nullptr);
    if (pools.sprites) {
      auto item = std::make_shared<effect_zvm_collect_item::ItemPooled<eng::SpriteRenderer>>();
      item->object = sprite;
      pools.sprites->Return(item);
    } else {
      eng::DestroyImmediate(sprite->GetSceneObject());
    }
  }
  cloneItemSpriteInstances.clear();
}

// Runs when the effect goes back to the pool, which is why changed settings last for one play.
// Without a template the current values stay, but the extra tweeners are still dropped. The icon
// is not touched here.
void Effect_ZVM_Collect_Item::ResetAnimationParams() {
  if (Effect_ZVM_Collect_Item* templ = effect_zvm_collect_item::ItemTemplate()) {
    maxNumItemsToAnimate = templ->maxNumItemsToAnimate;
    delayPerItem = templ->delayPerItem;
    moveTweenDuration = templ->moveTweenDuration;
    moveTweenEasing = templ->moveTweenEasing;
  }
  additionalItemTweeners.clear();
}

eng::Camera* Effect_ZVM_Collect_Item::GetCurrentGameCamera() const {
  return eng::Camera::Main();
}

namespace effect_zvm_collect_item {

// World units per canvas unit. The orthographic size is half the visible height, so size 5 on a
// canvas 1000 high gives 2 * 5 / 1000 = 0.01. Without a camera a size of 10 is used; without a UI
// manager or a canvas height the factor is 0, which collapses positions onto the camera and sizes
// to nothing.
float ItemWorldScaleFactor(const eng::Camera* camera) {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const float canvasHeight = ui != nullptr ? ui->GetCanvasSize().y : 0.0f;
  const float size = camera != nullptr ? camera->OrthographicSize() : 10.0f;
  return canvasHeight > 0.0f ? 2.0f * size / canvasHeight : 0.0f;
}

}  // namespace effect_zvm_collect_item

// Takes the image's position relative to the UI root, scales it to world units and adds the camera
// position. With factor 0.01 and the camera at (1, 2), an image at (200, -300) maps to (3, -1). A
// null image gives the camera position.
eng::Vector3 Effect_ZVM_Collect_Item::GetCameraRelativeWorldSpacePositionForUIImage(
    const eng::Image* image, const eng::Camera* camera) const {
  const eng::Vector3 cameraPosition =
      camera != nullptr ? camera->GetTransform()->Position() : eng::Vector3(0.0f, 0.0f, 0.0f);
  if (image == nullptr) return cameraPosition;
  eng::Vector3 local = image->GetTransform()->Position();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui != nullptr && ui->GetUiRoot() != nullptr)
    local = ui->GetUiRoot()->InverseTransformPoint(local);
  return local * effect_zvm_collect_item::ItemWorldScaleFactor(camera) + cameraPosition;
}

// With factor 0.01 a rect of 120 by 80 becomes 1.2 by 0.8. A null image or one without a layout
// rect gives zero, so a flight scaled by it has no visible size at that end.
eng::Vector2 Effect_ZVM_Collect_Item::GetWorldSpaceSizeForUIImage(const eng::Image* image,
                                                                  const eng::Camera* camera) const {
  if (image == nullptr || image->GetLayoutRect() == nullptr) return eng::Vector2(0.0f, 0.0f);
  const eng::Rect rect = image->GetLayoutRect()->GetRect();
  const float factor = effect_zvm_collect_item::ItemWorldScaleFactor(camera);
  return eng::Vector2(rect.width * factor, rect.height * factor);
}

namespace effect_zvm_collect_item {

// The smaller of the image's world width and height, on all three axes.
eng::Vector3 SideScale(const Effect_ZVM_Collect_Item& effect, const eng::Image* image,
                       const eng::Camera* camera) {
  const eng::Vector2 size = effect.GetWorldSpaceSizeForUIImage(image, camera);
  // For 1.2 by 0.8 this is 0.8; using it on every axis keeps the icon's proportions.
  const float side = std::min(size.x, size.y);
  return eng::Vector3(side, side, side);
}

}  // namespace effect_zvm_collect_item

// Resolves the start image, then passes on to the form that resolves the target's scale, which in
// turn passes on to the one that resolves its position.
CollectEffect::TweenPtr Effect_ZVM_Collect_Item::GetEffectTweener(
    int32_t amount, eng::Image* start, eng::Image* target, CollectEffect::OnLanded onLanded,
    CollectEffect::OnComplete onComplete) {
  const eng::Camera* camera = GetCurrentGameCamera();
  return GetEffectTweener(amount, GetCameraRelativeWorldSpacePositionForUIImage(start, camera),
                          effect_zvm_collect_item::SideScale(*this, start, camera), target,
                          std::move(onLanded), std::move(onComplete));
}

CollectEffect::TweenPtr Effect_ZVM_Collect_Item::GetEffectTweener(
    int32_t amount, const eng::Vector3& startPosition, const eng::Vector3& startScale,
    eng::Image* target, CollectEffect::OnLanded onLanded, CollectEffect::OnComplete onComplete) {
  return GetEffectTweener(amount, startPosition, startScale, target,
                          effect_zvm_collect_item::SideScale(*this, target, GetCurrentGameCamera()),
                          std::move(onLanded), std::move(onComplete));
}

CollectEffect::TweenPtr Effect_ZVM_Collect_Item::GetEffectTweener(
    int32_t amount, const eng::Vector3& startPosition, const eng::Vector3& startScale,
    eng::Image* target, const eng::Vector3& endScale, CollectEffect::OnLanded onLanded,
    CollectEffect::OnComplete onComplete) {
  return GetEffectTweener(
      amount, startPosition, startScale,
      GetCameraRelativeWorldSpacePositionForUIImage(target, GetCurrentGameCamera()), endScale,
      std::move(onLanded), std::move(onComplete));
}

// For flights that end at a free point instead of an image. An end scale of zero makes the icon
// shrink away as it arrives.
CollectEffect::TweenPtr Effect_ZVM_Collect_Item::GetEffectTweener(
    int32_t amount, eng::Image* start, const eng::Vector3& endPosition,
    const eng::Vector3& endScale, CollectEffect::OnLanded onLanded,
    CollectEffect::OnComplete onComplete) {
  const eng::Camera* camera = GetCurrentGameCamera();
  const eng::Vector2 size = GetWorldSpaceSizeForUIImage(start, camera);
  const float side = std::min(size.x, size.y);
  return GetEffectTweener(amount, GetCameraRelativeWorldSpacePositionForUIImage(start, camera),
                          eng::Vector3(side, side, side), endPosition, endScale,
                          std::move(onLanded), std::move(onComplete));
}

// Does the work for all the forms. It only builds the tween, but the sprites are fetched and
// placed at once, and the first is already visible before the caller starts it.
CollectEffect::TweenPtr Effect_ZVM_Collect_Item::GetEffectTweener(
    int32_t amount, const eng::Vector3& startPosition, const eng::Vector3& startScale,
    const eng::Vector3& endPosition, const eng::Vector3& endScale, CollectEffect::OnLanded onLanded,
    CollectEffect::OnComplete onComplete) {
  // An effect that did not come from GetEffectInstance can get here before the pools exist, and
  // the loop below dereferences the sprite pool.
  if (!effect_zvm_collect_item::ItemPools().sprites || !effect_zvm_collect_item::ItemPools().root)
    InitializePool();
  // Turns scales given in world units into local scales. A sprite with 100 pixels per unit and a
  // smaller side of 50 pixels is 0.5 units long, so the factor is 2 and a wanted 0.8 becomes a
  // scale of 1.6.
  const float unit = CollectEffect::GetWorldSpaceSpriteUnitScaleFactor(
      itemSpriteRenderer ? itemSpriteRenderer->GetSprite().get() : nullptr);
  const eng::Vector3 fromScale = startScale * unit;
  const eng::Vector3 toScale = endScale * unit;
  // Only the pooled clones are shown, so the effect's own renderer is hidden.
  if (itemSpriteRenderer) itemSpriteRenderer->GetSceneObject()->SetActive(false);
  // Hands back sprites left from an earlier build on this effect before new ones are fetched.
  ReleaseItemSpriteCloneInstances();

  // With an amount of 25 and at most 10 sprites, nine shares are 2 and the last is 2 + 5 = 7. An
  // amount of 3 gives three shares of 1.
  const std::vector<int32_t> shares = CollectEffect::ItemShares(amount, maxNumItemsToAnimate);
  eng::Vector3 from = startPosition;
  // Replaces the start's own z, which may come from the camera, so the depth of the flight depends
  // on the end point alone.
  from.z = endPosition.z + 0.5f;
  // One curve for all sprites, held by shared pointer because the tweens outlive this call.
  auto path = std::make_shared<KVX::KVXBezierCurve>(
      CollectEffect::CalculatePathCurve(from, endPosition, 1.0f));
  auto group = KVX::KVXTweenSequencer::Create();
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const float stagger = static_cast<float>(i) * delayPerItem;
    eng::ObjPtr<eng::SpriteRenderer> sprite =
        effect_zvm_collect_item::FetchLive(*effect_zvm_collect_item::ItemPools().sprites);
    if (!sprite) continue;
    // Parent first: the world position set below then holds wherever the effect itself stands.
    sprite->GetSceneObject()->SetParent(GetSceneObject(), false);
    // Later sprites stay hidden until their own flight begins, so they do not pile up at the start
    // point while they wait.
    sprite->GetSceneObject()->SetActive(i == 0);
    sprite->SetSprite(itemSpriteImage);
    cloneItemSpriteInstances.push_back(sprite);
    // Gives overlapping sprites distinct depths. Sprite 3 starts 0.03 further along z than sprite
    // 0, and the offset shrinks to 0 by landing, so all end exactly at the end point.
    const float depth = static_cast<float>(i) * 0.01f;
    sprite->GetTransform()->SetPosition(from + eng::Vector3(0.0f, 0.0f, depth));
    sprite->GetTransform()->SetLocalScale(fromScale);

    auto flight = std::make_shared<effect_zvm_collect_item::ItemTween>(
        effect_zvm_collect_item::ItemTween::PerformTweenFunction(
            [sprite, path, depth, fromScale, toScale](float t, bool) {
              // The tween can outlast the sprite, so each callback checks it first.
              if (!sprite) return;
              const float p = effect_zvm_collect_item::ItemClamp01(t);
              sprite->GetTransform()->SetPosition(path->GetPointAlongCurve(p) +
                                                  eng::Vector3(0.0f, 0.0f, depth * (1.0f - p)));
              sprite->GetTransform()->SetLocalScale(fromScale + (toScale - fromScale) * p);
            }),
        moveTweenDuration, stagger, moveTweenEasing, nullptr, KVX::KVXITweener::PlayStyle::Once,
        nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
    flight->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([sprite] {
      if (sprite) sprite->GetSceneObject()->SetActive(true);
    }));
    const int32_t share = shares[i];
    flight->AddOnTweenCompleted(
        KVX::KVXTweenerBase::OnTweenCompletedCallback([sprite, share, onLanded] {
          if (sprite) sprite->GetSceneObject()->SetActive(false);
          // Calls through a local copy, so the function stays alive even if the callback tears
          // down the tween that owns it. An empty callback is skipped.
          if (const CollectEffect::OnLanded call = onLanded) call(share);
        }));
    group->AddTweener(flight);
    // The fade covers the last 0.1 seconds of the flight. For sprite 3 with a delay of 0.1 per
    // item and a flight of 1.0, it starts at 0.3 + 1.0 - 0.1 = 1.2 and ends with the flight at
    // 1.3. A flight shorter than 0.1 fades over its whole length, so the fade never starts before
    // the flight.
    const float fade = std::min(moveTweenDuration, 0.1f);
    group->AddTweener(std::make_shared<effect_zvm_collect_item::ItemTween>(
        effect_zvm_collect_item::ItemTween::PerformTweenFunction([sprite](float t, bool) {
          if (sprite)
            sprite->SetColor(
                eng::Color(1.0f, 1.0f, 1.0f, 1.0f - effect_zvm_collect_item::ItemClamp01(t)));
        }),
        fade, stagger + moveTweenDuration - fade, effect_zvm_collect_item::ItemEasing::QuadOut,
        nullptr, KVX::KVXITweener::PlayStyle::Once, nullptr,
        KVX::KVXTweenerBase::NO_RUNTIME_LIMIT));
    // The factories run now, once per sprite, and may return null to add nothing. Their tween's
    // delay is overwritten with the sprite's stagger, so a delay set inside a factory is lost.
    for (const AdditionalTweener& extra : additionalItemTweeners) {
      if (!extra) continue;
      if (CollectEffect::TweenPtr tween = extra(sprite.Get())) {
        tween->SetDelay(stagger);
        group->AddTweener(tween);
      }
    }
  }
  // The callbacks hold the effect through an ObjPtr and check it, since it may be destroyed before
  // the sequence ends.
  eng::ObjPtr<Effect_ZVM_Collect_Item> self(this);
  group->onSequenceStarted += [self] {
    if (self) self->MoveToForeground();
  };
  group->onSequenceCompleted += [onComplete](bool, bool) {
    if (const CollectEffect::OnComplete call = onComplete) call();
  };
  // Ends the effect's loan: callers must not keep using the effect after this, as another play may
  // fetch it. ReturnFromForeground runs after the return, so an override meets an effect that has
  // already been handed back, and self is tested again first.
  group->onSequenceCleanup += [self](bool, bool) {
    if (!self || !effect_zvm_collect_item::ItemPools().effects) return;
    auto item = std::make_shared<effect_zvm_collect_item::ItemPooled<Effect_ZVM_Collect_Item>>();
    item->object = self;
    effect_zvm_collect_item::ItemPools().effects->Return(item);
    if (self) self->ReturnFromForeground();
  };
  return std::make_shared<KVX::KVXSequenceTweener>(group, 0.0f);
}

// Points a copy's renderer reference at its own counterpart instead of the template's, which
// matters because every pooled effect is a copy.
void Effect_ZVM_Collect_Item::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(itemSpriteRenderer);
}

}  // namespace ZVM::Progression::Inventory
