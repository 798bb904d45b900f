/*
 * Plays a flight of coin sprites from a start point to a target as one tweener. A caller takes an
 * effect from GetEffectInstance and asks it for a tweener; the image overloads convert UI
 * positions and sizes to world space and end in the overload that builds the flights. The amount
 * is split into shares, and each coin reports its share when it lands. Effects and coins come from
 * two process-wide pools filled from the template in the installed parameters. When the sequence
 * is cleaned up the effect goes back to its pool, and that return also gives back its coins.
 */
#include "meta/progression/inventory/effect_zvm_collect_coin.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

namespace effect_zvm_collect_coin {

using Generic = KVX::Animations::KVXGenericTweener;
using Easing = KVX::KVXITweener::TweenEasing;

// The handle can be empty, either because no template was there when the item was made or because
// the object was destroyed later, so it is checked before use.
template <class T>
struct Pooled {
  eng::ObjPtr<T> object;
};

struct Pools {
  eng::ObjPtr<eng::SceneObject> root;
  eng::ObjPtr<eng::SceneObject> coinRoot;
  std::unique_ptr<KVX::KVXPool<Pooled<Effect_ZVM_Collect_Coin>>> effects;
  std::unique_ptr<KVX::KVXPool<Pooled<eng::SpriteRenderer>>> coins;
};

// After a static reset the pools are null and the root handles empty, which makes the next
// GetEffectInstance build them again.
Pools& CoinPools() {
  static Pools pools;
  static const bool registered = rt::StaticReset::Register([] {
    pools.effects.reset();
    pools.coins.reset();
    pools.root = {};
    pools.coinRoot = {};
  });
  (void)registered;
  return pools;
}

std::shared_ptr<Parameters_ZVM_Inventory_Animation>& ParametersSlot() {
  static std::shared_ptr<Parameters_ZVM_Inventory_Animation> slot;
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}

// The tolerance scales with the larger value: about 0.001 around 1000. The tiny floor makes 0 and
// 0 equal, since a tolerance of 0 would fail the strict comparison.
bool ApproximatelyEqual(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
}

float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

// The step gets a value held within 0 to 1, so the path, scale and alpha code can use it as a
// plain fraction.
std::shared_ptr<Generic> Tween(std::function<void(float)> step, float duration, float delay,
                               Easing easing) {
  return std::make_shared<Generic>(
      Generic::PerformTweenFunction([step = std::move(step)](float t, bool) { step(Clamp01(t)); }),
      duration, delay, easing, nullptr, KVX::KVXITweener::PlayStyle::Once, nullptr,
      KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

}  // namespace effect_zvm_collect_coin

const std::shared_ptr<Parameters_ZVM_Inventory_Animation>&
Parameters_ZVM_Inventory_Animation::instance() {
  return effect_zvm_collect_coin::ParametersSlot();
}

// New parameters affect copies made from now on; those already pooled keep the look of the earlier
// template until InitializePool rebuilds the pools.
void Parameters_ZVM_Inventory_Animation::SetInstance(
    std::shared_ptr<Parameters_ZVM_Inventory_Animation> parameters) {
  effect_zvm_collect_coin::ParametersSlot() = std::move(parameters);
}

// ---- Shared parts ----

namespace CollectEffect {

// Spreads the remainder one by one over the last coins: 25 over at most 10 sprites gives five
// shares of 2, then five of 3. An amount below the limit gives one sprite per unit.
std::vector<int32_t> CoinShares(int32_t amount, int32_t maxSprites) {
  const int32_t k = std::min(amount, maxSprites);
  // Also keeps the division below from dividing by zero.
  if (k <= 0) return {};
  std::vector<int32_t> shares(static_cast<std::size_t>(k), amount / k);
  const int32_t remainder = amount % k;
  for (int32_t i = k - remainder; i < k; ++i) ++shares[static_cast<std::size_t>(i)];
  return shares;
}

// Puts the whole remainder on the last sprite: 25 over at most 10 gives nine shares of 2 and a
// last one of 7.
std::vector<int32_t> ItemShares(int32_t amount, int32_t maxSprites) {
  const int32_t k = std::min(amount, maxSprites);
  if (k <= 0) return {};
  std::vector<int32_t> shares(static_cast<std::size_t>(k), amount / k);
  shares.back() += amount % k;
  return shares;
}

// Empty when start and end line up horizontally or vertically, in which case the caller builds the
// curve from the two end points alone.
std::optional<eng::Vector3> PathControlPoint(const eng::Vector3& start, const eng::Vector3& end,
                                             float curvatureFactor) {
  if (effect_zvm_collect_coin::ApproximatelyEqual(start.x, end.x) ||
      effect_zvm_collect_coin::ApproximatelyEqual(start.y, end.y))
    return std::nullopt;
  const eng::Vector3 mid = (start + end) * 0.5f;
  // The corner makes a rising path go sideways first and then up, and a falling path go down first
  // and then sideways.
  const eng::Vector3 corner =
      start.y < end.y ? eng::Vector3(end.x, start.y, start.z) : eng::Vector3(start.x, end.y, end.z);
  // A factor of 0 keeps the midpoint and 1 reaches the corner. From (0, 0) to (4, 10) with factor
  // 1 the control is (4, 0), and the next line lowers it by a tenth of the height to (4, -1).
  eng::Vector3 control = mid + (corner - mid) * curvatureFactor;
  control.y -= 0.1f * std::fabs(end.y - start.y);
  return control;
}

KVX::KVXBezierCurve CalculatePathCurve(const eng::Vector3& start, const eng::Vector3& end,
                                       float curvatureFactor) {
  if (const auto control = PathControlPoint(start, end, curvatureFactor))
    return KVX::KVXBezierCurve(start, *control, end);
  return KVX::KVXBezierCurve(start, end);
}

// The scale at which the sprite's shorter side is one world unit: 128 by 256 pixels at 100 pixels
// per unit gives 100 / 128 = 0.78125. A missing or empty sprite gives 1.
float GetWorldSpaceSpriteUnitScaleFactor(const eng::Sprite* sprite) {
  if (sprite == nullptr) return 1.0f;
  const eng::Rect& rect = sprite->TextureRect();
  const float side = std::min(rect.width, rect.height);
  return side > 0.0f ? sprite->PixelsPerUnit() / side : 1.0f;
}

}  // namespace CollectEffect

// ---- Pools ----

eng::SceneObject* Effect_ZVM_Collect_Coin::PoolRoot() {
  return effect_zvm_collect_coin::CoinPools().root.Get();
}

// Starts over: old pools are emptied before the old root is destroyed. Fetching does not move an
// effect away from the root, so call this only when no effect is playing.
void Effect_ZVM_Collect_Coin::InitializePool() {
  effect_zvm_collect_coin::Pools& pools = effect_zvm_collect_coin::CoinPools();
  if (pools.effects) pools.effects->Clear();
  if (pools.coins) pools.coins->Clear();
  if (pools.root) eng::DestroyImmediate(pools.root.Get());
  pools.root = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("[CollectCoinEffect Pool]"));
  // The coin root hangs under the effect root, so destroying that one root covers both.
  pools.coinRoot =
      eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("[Coin Sub-Pool]", pools.root.Get()));

  using EffectItem = std::shared_ptr<effect_zvm_collect_coin::Pooled<Effect_ZVM_Collect_Coin>>;
  // The callbacks create an item, destroy it, prepare it on fetch and park it on return, in that
  // order.
  pools.effects =
      std::make_unique<KVX::KVXPool<effect_zvm_collect_coin::Pooled<Effect_ZVM_Collect_Coin>>>(
          []() -> EffectItem {
            auto item =
                std::make_shared<effect_zvm_collect_coin::Pooled<Effect_ZVM_Collect_Coin>>();
            // Read at each creation, not captured once, so growth of the pool follows the
            // parameters installed at that time.
            const auto& params = Parameters_ZVM_Inventory_Animation::instance();
            Effect_ZVM_Collect_Coin* templ = params ? params->collectCoinEffectTemplate() : nullptr;
            // The wrapper is returned without an object; GetEffectInstance treats it as a failed
            // try.
            if (templ == nullptr) return item;
            eng::SceneObject* copy = eng::Instantiate(
                templ->GetSceneObject(), effect_zvm_collect_coin::CoinPools().root.Get());
            copy->SetName("[New CollectCoinEffect]");
            copy->SetActive(false);
            item->object =
                eng::ObjPtr<Effect_ZVM_Collect_Coin>(copy->GetComponent<Effect_ZVM_Collect_Coin>());
            return item;
          },
          [](const EffectItem& item) {
            if (item->object) eng::DestroyImmediate(item->object->GetSceneObject());
          },
          [](const EffectItem& item) {
            if (!item->object) return;
            item->object->GetSceneObject()->SetName("[Fetched CollectCoinEffect]");
            item->object->GetSceneObject()->SetActive(true);
          },
          [](const EffectItem& item) {
            if (!item->object) return;
            eng::SceneObject* object = item->object->GetSceneObject();
            object->SetName("[Pooled CollectCoinEffect]");
            object->SetActive(false);
            object->SetParent(effect_zvm_collect_coin::CoinPools().root.Get(), false);
            // Coins in use are children of the effect, so they must be handed back here or they
            // would stay under the parked object.
            item->object->ReleaseCoinCloneInstances();
          });
  pools.effects->SetMaxPoolSize(EFFECT_POOL_MAX_COUNT);
  pools.effects->Prepopulate(EFFECT_POOL_INITIAL_COUNT);

  using CoinItem = std::shared_ptr<effect_zvm_collect_coin::Pooled<eng::SpriteRenderer>>;
  pools.coins =
      std::make_unique<KVX::KVXPool<effect_zvm_collect_coin::Pooled<eng::SpriteRenderer>>>(
          []() -> CoinItem {
            auto item = std::make_shared<effect_zvm_collect_coin::Pooled<eng::SpriteRenderer>>();
            const auto& params = Parameters_ZVM_Inventory_Animation::instance();
            Effect_ZVM_Collect_Coin* templ = params ? params->collectCoinEffectTemplate() : nullptr;
            // Coins are copies of the template's own renderer, so its sprite and settings define
            // how each coin looks.
            if (templ == nullptr || !templ->coinSpriteRenderer) return item;
            eng::SceneObject* copy =
                eng::Instantiate(templ->coinSpriteRenderer->GetSceneObject(),
                                 effect_zvm_collect_coin::CoinPools().coinRoot.Get());
            copy->SetName("[New Coin]");
            copy->SetActive(false);
            item->object =
                eng::ObjPtr<eng::SpriteRenderer>(copy->GetComponent<eng::SpriteRenderer>());
            return item;
          },
          [](const CoinItem& item) {
            if (item->object) eng::DestroyImmediate(item->object->GetSceneObject());
          },
          [](const CoinItem& item) {
            if (!item->object) return;
            item->object->GetSceneObject()->SetName("[Fetched Coin]");
            item->object->GetSceneObject()->SetActive(true);
          },
          [](const CoinItem& item) {
            if (!item->object) return;
            eng::SceneObject* object = item->object->GetSceneObject();
            object->SetName("[Pooled Coin]");
            object->SetActive(false);
            // The fade at the end of a flight leaves the coin transparent; without this reset it
            // would be invisible the next time.
            item->object->SetColor(eng::Color::White());
            object->SetParent(effect_zvm_collect_coin::CoinPools().coinRoot.Get(), false);
          });
  pools.coins->SetMaxPoolSize(COIN_POOL_MAX_COUNT);
  pools.coins->Prepopulate(COIN_POOL_INITIAL_COUNT);
}

// Builds the pools on first use, and again if the root object has been destroyed. Returns null
// when no usable effect can be had, as with no template installed, so callers must check.
Effect_ZVM_Collect_Coin* Effect_ZVM_Collect_Coin::GetEffectInstance() {
  effect_zvm_collect_coin::Pools& pools = effect_zvm_collect_coin::CoinPools();
  if (!pools.effects || !pools.coins || !pools.root) InitializePool();
  // An effect destroyed while parked (by a caller's completion, say) is skipped.
  for (int32_t tries = pools.effects->Count() + 1; tries > 0; --tries) {
    // One try more than the parked count lets the pool make a new effect after the dead ones are
    // used up, and the bound ends the loop when new items stay empty.
    auto item = pools.effects->Fetch();
    if (item && item->object) return item->object.Get();
  }
  return nullptr;
}

// Runs both before a new play and when the effect is parked. Coins destroyed in the meantime are
// skipped.
void Effect_ZVM_Collect_Coin::ReleaseCoinCloneInstances() {
  effect_zvm_collect_coin::Pools& pools = effect_zvm_collect_coin::CoinPools();
  for (const auto& sprite : cloneCoinInstances) {
    if (!sprite) continue;
    if (pools.coins) {
      auto item = std::make_shared<effect_zvm_collect_coin::Pooled<eng::SpriteRenderer>>();
      item->object = sprite;
      pools.coins->Return(item);
    } else {
      // With no pool left to take the coin, it is destroyed so that it does not linger in the
      // scene.
      eng::DestroyImmediate(sprite->GetSceneObject());
    }
  }
  // Makes a second call do nothing; otherwise the same coin could enter the pool twice and be
  // given to two flights.
  cloneCoinInstances.clear();
}

// ---- Conversions ----

eng::Vector3 Effect_ZVM_Collect_Coin::currentCameraPosition() const {
  eng::Camera* camera = eng::Camera::Main();
  return camera != nullptr ? camera->GetTransform()->Position() : eng::Vector3(0.0f, 0.0f, 0.0f);
}

float Effect_ZVM_Collect_Coin::currentCameraOrthographicSize() const {
  eng::Camera* camera = eng::Camera::Main();
  return camera != nullptr ? camera->OrthographicSize() : 10.0f;
}

float Effect_ZVM_Collect_Coin::WorldScaleFactor() const {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const float canvasHeight = ui != nullptr ? ui->GetCanvasSize().y : 0.0f;
  // An orthographic size is half the view height, so size 5 on a canvas 1000 high gives 0.01 world
  // units per canvas unit. Without a canvas height the factor is 0, which collapses positions onto
  // the camera and sizes to nothing.
  return canvasHeight > 0.0f ? 2.0f * currentCameraOrthographicSize() / canvasHeight : 0.0f;
}

// Takes the image's place relative to the UI root, scales it to world units and adds the camera
// position: (200, -100) at factor 0.01 with the camera at (3, 4) gives (5, 3). A null image gives
// the camera position itself.
eng::Vector3 Effect_ZVM_Collect_Coin::GetCameraRelativeWorldSpacePositionForUIImage(
    const eng::Image* image) const {
  if (image == nullptr) return currentCameraPosition();
  eng::Vector3 local = image->GetTransform()->Position();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui != nullptr && ui->GetUiRoot() != nullptr)
    local = ui->GetUiRoot()->InverseTransformPoint(local);
  return local * WorldScaleFactor() + currentCameraPosition();
}

eng::Vector2 Effect_ZVM_Collect_Coin::GetWorldSpaceSizeForUIImage(const eng::Image* image) const {
  if (image == nullptr || image->GetLayoutRect() == nullptr) return eng::Vector2(0.0f, 0.0f);
  const eng::Rect rect = image->GetLayoutRect()->GetRect();
  const float factor = WorldScaleFactor();
  return eng::Vector2(rect.width * factor, rect.height * factor);
}

// The shorter side lets a coin fit inside an image that is not square. A null image gives 0, and
// with it a coin scale of 0.
float Effect_ZVM_Collect_Coin::MinWorldSide(const eng::Image* image) const {
  const eng::Vector2 size = GetWorldSpaceSizeForUIImage(image);
  return std::min(size.x, size.y);
}

// ---- Plays ----

CollectEffect::TweenPtr Effect_ZVM_Collect_Coin::GetEffectTweener(
    int32_t amount, eng::Image* start, eng::Image* target, CollectEffect::OnLanded onLanded,
    CollectEffect::OnComplete onComplete) {
  // Positions and sizes are read while the tweener is built; an image that moves afterwards is not
  // followed.
  return GetEffectTweener(amount, GetCameraRelativeWorldSpacePositionForUIImage(start),
                          MinWorldSide(start), target, std::move(onLanded), std::move(onComplete));
}

// Coins shrink or grow to fit the target image's shorter side.
CollectEffect::TweenPtr Effect_ZVM_Collect_Coin::GetEffectTweener(
    int32_t amount, const eng::Vector3& startPosition, float startScale, eng::Image* target,
    CollectEffect::OnLanded onLanded, CollectEffect::OnComplete onComplete) {
  return GetEffectTweener(amount, startPosition, startScale, target, MinWorldSide(target),
                          std::move(onLanded), std::move(onComplete));
}

CollectEffect::TweenPtr Effect_ZVM_Collect_Coin::GetEffectTweener(
    int32_t amount, const eng::Vector3& startPosition, float startScale, eng::Image* target,
    float endScale, CollectEffect::OnLanded onLanded, CollectEffect::OnComplete onComplete) {
  return GetEffectTweener(amount, startPosition, startScale,
                          GetCameraRelativeWorldSpacePositionForUIImage(target), endScale,
                          std::move(onLanded), std::move(onComplete));
}

// The scales are the wanted shorter side of the coin in world units, and the sprite factor turns
// them into transform scales: 0.5 with a factor of 0.78125 becomes 0.390625.
CollectEffect::TweenPtr Effect_ZVM_Collect_Coin::GetEffectTweener(
    int32_t amount, const eng::Vector3& startPosition, float startScale,
    const eng::Vector3& endPosition, float endScale, CollectEffect::OnLanded onLanded,
    CollectEffect::OnComplete onComplete) {
  const float unit = CollectEffect::GetWorldSpaceSpriteUnitScaleFactor(
      coinSpriteRenderer ? coinSpriteRenderer->GetSprite().get() : nullptr);
  const eng::Vector3 fromScale = eng::Vector3(1.0f, 1.0f, 1.0f) * (startScale * unit);
  const eng::Vector3 toScale = eng::Vector3(1.0f, 1.0f, 1.0f) * (endScale * unit);
  // The effect's own renderer is hidden because only the pooled copies fly.
  if (coinSpriteRenderer) coinSpriteRenderer->GetSceneObject()->SetActive(false);
  // Takes back coins left from an earlier play, so one effect can carry only one play at a time.
  ReleaseCoinCloneInstances();

  const std::vector<int32_t> shares = CollectEffect::CoinShares(amount, maxNumCoinsToAnimate);
  eng::Vector3 from = startPosition;
  // The caller's start depth is replaced: the flight begins 0.5 beyond the target's z and closes
  // that gap along the path.
  from.z = endPosition.z + 0.5f;
  auto path = std::make_shared<KVX::KVXBezierCurve>(
      CollectEffect::CalculatePathCurve(from, endPosition, 1.0f));

  auto group = KVX::KVXTweenSequencer::Create();
  effect_zvm_collect_coin::Pools& pools = effect_zvm_collect_coin::CoinPools();
  // Covers an effect that did not come from GetEffectInstance, where the coin pool may not exist
  // yet.
  if (!pools.coins) InitializePool();
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const float stagger = static_cast<float>(i) * delayPerCoin;
    eng::ObjPtr<eng::SpriteRenderer> sprite;
    for (int32_t tries = effect_zvm_collect_coin::CoinPools().coins->Count() + 1;
         tries > 0 && !sprite; --tries) {
      auto item = effect_zvm_collect_coin::CoinPools().coins->Fetch();
      if (item) sprite = item->object;
    }
    // With no coin to be had, this share gets no flight and no onLanded call; the other coins are
    // still built.
    if (!sprite) continue;
    sprite->GetSceneObject()->SetParent(GetSceneObject(), false);
    // Fetching switches the coin on; it is switched off again so that it does not show at the
    // start point while waiting for its turn.
    sprite->GetSceneObject()->SetActive(false);
    cloneCoinInstances.push_back(sprite);
    // A small z offset per coin keeps overlapping coins at distinct depths. It fades out along the
    // path: coin 5 starts at 0.05, has 0.025 halfway and lands exactly on the end point.
    const float depth = static_cast<float>(i) * 0.01f;
    sprite->GetTransform()->SetPosition(from + eng::Vector3(0.0f, 0.0f, depth));

    auto inner = KVX::KVXTweenSequencer::Create();
    inner->AddTweener(effect_zvm_collect_coin::Tween(
        [sprite, path, depth](float p) {
          // The handle is checked at each step because the coin can be destroyed while the tween
          // is still running.
          if (sprite) {
            sprite->GetTransform()->SetPosition(path->GetPointAlongCurve(p) +
                                                eng::Vector3(0.0f, 0.0f, depth * (1.0f - p)));
          }
        },
        moveTweenDuration, moveTweenDelay, moveTweenEasing));
    inner->AddTweener(effect_zvm_collect_coin::Tween(
        [sprite, fromScale, toScale](float p) {
          if (sprite) sprite->GetTransform()->SetLocalScale(fromScale + (toScale - fromScale) * p);
        },
        scaleTweenDuration, scaleTweenDelay, scaleTweenEasing));
    // The flight lasts until the later of the two tweens ends: a move of 0.1 + 0.6 and a scale of
    // 0 + 0.5 give 0.7.
    const float length =
        std::max(moveTweenDelay + moveTweenDuration, scaleTweenDelay + scaleTweenDuration);
    // Wrapping both tweens lets the stagger delay them together and gives one begin and one
    // completion per coin.
    auto flight = std::make_shared<KVX::KVXSequenceTweener>(inner, stagger);
    flight->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([sprite, fromScale] {
      if (!sprite) return;
      // A pooled coin still has the scale of its last flight, and the scale tween may have its own
      // delay, so the size is set before the coin is shown.
      sprite->GetTransform()->SetLocalScale(fromScale);
      sprite->GetSceneObject()->SetActive(true);
    }));
    const int32_t share = shares[i];
    flight->AddOnTweenCompleted(
        KVX::KVXTweenerBase::OnTweenCompletedCallback([sprite, share, onLanded] {
          if (sprite) sprite->GetSceneObject()->SetActive(false);
          // Called through a copy, so the callable outlives the call even if it tears down the
          // tween that owns this closure.
          if (const CollectEffect::OnLanded call = onLanded) call(share);
        }));
    group->AddTweener(flight);
    // The fade covers the last 0.1 of the flight, or all of a shorter one. With a stagger of 0.15
    // and a length of 0.7 it runs from 0.75 to 0.85 and ends as the coin lands.
    const float fade = std::min(length, 0.1f);
    group->AddTweener(effect_zvm_collect_coin::Tween(
        [sprite](float p) {
          if (sprite) sprite->SetColor(eng::Color(1.0f, 1.0f, 1.0f, 1.0f - p));
        },
        fade, stagger + length - fade, effect_zvm_collect_coin::Easing::QuadOut));
  }
  // Both flags are ignored, so onComplete runs whatever they say.
  group->onSequenceCompleted += [onComplete](bool, bool) {
    if (const CollectEffect::OnComplete call = onComplete) call();
  };
  // A checked handle replaces a raw this, because the effect may be destroyed before the sequence
  // is cleaned up.
  eng::ObjPtr<Effect_ZVM_Collect_Coin> self(this);
  // Parks the effect, so a caller must not keep using it after the play. If the pools were reset
  // in the meantime, nothing is returned.
  group->onSequenceCleanup += [self](bool, bool) {
    if (!self || !effect_zvm_collect_coin::CoinPools().effects) return;
    auto item = std::make_shared<effect_zvm_collect_coin::Pooled<Effect_ZVM_Collect_Coin>>();
    item->object = self;
    effect_zvm_collect_coin::CoinPools().effects->Return(item);
  };
  return std::make_shared<KVX::KVXSequenceTweener>(group, 0.0f);
}

// Any further member that refers to an object inside the copied hierarchy needs its own remap
// here.
void Effect_ZVM_Collect_Coin::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(coinSpriteRenderer);
}

}  // namespace ZVM::Progression::Inventory
