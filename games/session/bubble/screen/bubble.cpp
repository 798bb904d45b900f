/*
 * Carries one bubble on the screen from its data to its return to the object pool. SetBall
 * prepares it, Shoot flies its picture along a simulated path, and it ends either in BubblePop or
 * in BubbleFloating, whose fall Update carries on frame by frame. The bubble object takes its cell
 * before the flight starts, so the map is up to date while the picture is still moving. Shoot and
 * BubblePop are static and hold the bubble through an ObjPtr, because it may be gone after a wait.
 * Speeds, delays, sprites and particle ids come from the game settings.
 */
#include "games/session/bubble/screen/bubble.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/queue_acting.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_shooter.h"
#include "games/session/bubble/screen/bubble_simulator.h"
#include "games/session/bubble/screen/bubble_sounds.h"
#include "games/session/common/game_settings.h"

namespace Game::Bubble {

namespace Data = Corvel::GameLogic::Bubble::Data;
using Pool = Util::ObjectPool::Manager_Game_Object_Pool;
using Settings = Corvel::Game::BubbleGameSetting;

namespace bubble_detail {

std::vector<int32_t> ColorValues(const Data::BubbleData& data) {
  std::vector<int32_t> values;
  for (Data::eBubbleType type : data.bubbleTypes) values.push_back(static_cast<int32_t>(type));
  return values;
}

// A point at distance s along the polyline.
eng::Vector3 Along(const std::vector<eng::Vector3>& points, float s, int* segment) {
  // Takes each passed segment's length off s until the rest fits. With segments of 100 and 50 and
  // s = 120, 20 is left for the second, so t is 0.4 and segment is 2, the index of that segment's
  // end point. A distance beyond the end stays at the last point.
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = eng::Vector3::Distance(points[i - 1], points[i]);
    if (s <= length || i + 1 == points.size()) {
      *segment = static_cast<int>(i);
      // Two equal neighbouring points give a length of 0; t then goes straight to 1, which avoids
      // a division by zero.
      const float t = length > 0.0f ? std::min(1.0f, s / length) : 1.0f;
      return points[i - 1] + (points[i] - points[i - 1]) * t;
    }
    s -= length;
  }
  *segment = 0;
  // Reached with fewer than two points: a single point is returned as it is, and segment 0 says
  // that no segment was entered.
  return points.empty() ? eng::Vector3() : points.front();
}

eng::task::Task<void> ReleaseLater(eng::ObjPtr<eng::Component> owner,
                                   eng::ObjPtr<eng::Component> item, int ms) {
  co_await eng::task::DelayMs(ms);
  // Either object may have been destroyed during the wait, so both are tested again and the item
  // goes back to the pool only while its owner exists.
  if (!owner || !item) co_return;
  Pool::Instance()->Release(item.Get());
}

}  // namespace bubble_detail

eng::LayoutRect* Bubble::RectTransform() const {
  return eng::LayoutRect::Of(GetSceneObject());
}

void Bubble::OnCreate() {
  GetSceneObject()->SetTag(Tag);
}
void Bubble::Start() {
  GetSceneObject()->SetTag(Tag);
}

void Bubble::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_bubbleImage);
  remap.Remap(_Collider2D);
  remap.Remap(_OutLine);
}

// A pooled bubble still carries the state of its last use: BubblePop leaves the picture hidden and
// the collider off. All of this is reset here, and clearing _isFloating keeps Update from moving
// the new bubble.
void Bubble::SetBall(std::shared_ptr<Data::BubbleData> data) {
  _bubbleData = std::move(data);
  RefreshBall();
  if (auto* image = _bubbleImage.Get()) image->GetSceneObject()->SetActive(true);
  SetEnableOutline(false);
  SetEnableCollider(true);
  _isFloating = false;
}

void Bubble::RefreshBall() {
  if (!_bubbleData || !_bubbleImage) return;
  _bubbleImage->SetSprite(
      Settings::InstanceOrDefaults()->GetBubbleSprite(bubble_detail::ColorValues(*_bubbleData)));
}

void Bubble::SetEnableOutline(bool enable) {
  if (_OutLine) _OutLine->SetActive(enable);
}

void Bubble::SetEnableCollider(bool enable) {
  if (_Collider2D) _Collider2D->SetEnabled(enable);
}

// Attaches the bubble to its cell, then animates the picture from the shooter to that cell. The
// work up to the first co_await has no pause in it, so a caller that starts the task finds the map
// changed at once.
eng::task::Task<void> Bubble::Shoot(eng::ObjPtr<Bubble> self, eng::Vector3 aimZoneLocal, bool even,
                                    Data::Position cell, eng::task::CancellationToken token) {
  if (!self) co_return;
  auto settings = Settings::InstanceOrDefaults();
  BubbleMap* map = eng::FindFirstObjectByType<BubbleMap>();
  BubbleShooter* shooter = eng::FindFirstObjectByType<BubbleShooter>();
  if (!map || !shooter) co_return;
  const eng::Vector2 aimWorld =
      Client::BubbleSimulator::ConvertWorldSpace(*map, {aimZoneLocal.x, aimZoneLocal.y});
  // The path is simulated before AttachBubble, so the simulation sees the map without the new
  // bubble in its cell.
  const Data::BubbleCollisionPath path =
      shooter->OnSimulation(eng::Vector3(aimWorld.x, aimWorld.y, 0.0f));

  map->AttachBubble(self.Get(), even, cell);
  self->SetEnableOutline(false);
  self->SetEnableCollider(true);

  eng::Image* image = self->_bubbleImage.Get();
  // Without a picture or a path there is nothing to animate. The bubble is already attached by
  // now, so the game state is complete and just the flight and its sound are left out.
  if (!image || path.paths.empty()) co_return;
  eng::Transform* picture = image->GetTransform();
  const float startZ = picture->Position().z;
  // The radius is given in the bubble's local units while the path is in world units. With a world
  // scale of 0.01, a radius of 47 becomes 0.47.
  const float radiusWorld =
      self->GetTransform()->TransformVector(eng::Vector3(settings->bubbleRadius, 0, 0)).x;
  std::vector<eng::Vector3> points;
  const eng::Vector2 start = path.paths.front()->collisionWorldPoint;
  points.push_back({start.x, start.y, startZ});
  for (size_t i = 1; i < path.paths.size(); ++i) {
    eng::Vector2 p = path.paths[i]->collisionWorldPoint;
    // The last point is moved back by one radius against the collision direction. A point (10, 5)
    // with direction (0, 1) and radius 0.47 becomes (10, 4.53). Points before it are kept as
    // simulated.
    if (i + 1 == path.paths.size()) p = p - path.paths[i]->collisionDir.Normalized() * radiusWorld;
    points.push_back({p.x, p.y, startZ});
  }
  // AttachBubble has already taken the bubble to its cell, so the picture is put back at the start
  // before the first wait.
  picture->SetPosition(points.front());

  eng::ObjPtr<eng::Component> trail;
  // The trail follows the first colour, also for a bubble with two. As a child of the picture at
  // local zero it moves along without code of its own.
  if (!self->_bubbleData->bubbleTypes.empty()) {
    if (auto* t = Pool::Instance()->Get<eng::Transform>(settings->GetBubbleShootTrail(
            static_cast<int32_t>(self->_bubbleData->bubbleTypes.front())))) {
      t->SetParent(picture, false);
      t->SetLocalPosition({});
      t->SetAsFirstSibling();
      trail = eng::ObjPtr<eng::Component>(t);
    }
  }
  BubbleSounds::Play(BubbleSounds::Shot);

  float total = 0.0f;
  for (size_t i = 1; i < points.size(); ++i)
    total += eng::Vector3::Distance(points[i - 1], points[i]);
  // The duration is total / speed, so a setting of zero or less falls back to 1. A path of 12 at
  // speed 4 takes 3.
  const float speed = settings->BubbleSpeed > 0.0f ? settings->BubbleSpeed : 1.0f;
  // Counts the path points reached and starts at 1, the end of the first segment. With three
  // points, entering segment 2 plays one bounce and the final point plays none. If one slow frame
  // jumps from segment 1 to 3 of a four-point path, the loop plays both bounces. The count is
  // shared because the callback captures by value.
  auto reached = std::make_shared<int>(1);
  eng::ObjPtr<eng::Transform> moving(picture);
  const int waypoints = static_cast<int>(points.size());
  // The tween runs over distance, not over points, so with linear easing the picture keeps one
  // speed across segments of different length.
  auto flight = eng::Tweens::To<float>([] { return 0.0f; },
                                       [moving, points, reached, waypoints](float s) {
                                         int segment = 0;
                                         const eng::Vector3 at =
                                             bubble_detail::Along(points, s, &segment);
                                         if (moving) moving->SetPosition(at);
                                         // Passing a waypoint inside the path: one bounce.
                                         while (*reached < segment && *reached < waypoints - 1) {
                                           ++*reached;
                                           BubbleSounds::Play(BubbleSounds::Reflect);
                                         }
                                       },
                                       total, total / speed);
  flight->SetEase(eng::Ease::Linear).SetLink(self.Get());
  // A cancelled shot first jumps to the end of its path, so the picture is never left in flight.
  try {
    co_await Corvel::Util::Ex_Tween_Awaiter::ToAwaiter(flight, token);
  } catch (const rt::OperationCanceledException&) {
    co_return;
  }
  // The bubble may have been destroyed or the shot cancelled while the flight was awaited, so both
  // are checked before the picture is used again.
  if (!self || token.IsCancellationRequested()) co_return;

  // The flight ends at the pulled-back contact point, not at the cell. Local zero is the bubble's
  // own place, so this step brings the picture onto it, or sets it there at once when the duration
  // is zero.
  if (settings->_bubbleAttachTargetMoveDuration > 0.0f) {
    auto settle =
        eng::UiTweens::LocalPosition(picture, {}, settings->_bubbleAttachTargetMoveDuration);
    settle
        ->SetEase(eng::EaseFromName(settings->_bubbleAttachTargetCurve).value_or(eng::Ease::Linear))
        .SetLink(self.Get());
  } else {
    picture->SetLocalPosition({});
  }
  // The release runs on its own for 3000 ms, so Shoot completes without waiting for it.
  if (trail)
    eng::task::Forget(
        bubble_detail::ReleaseLater(eng::ObjPtr<eng::Component>(self.Get()), trail, 3000));
}

// Turns the collider off and hides the picture first, so the bubble is out of play at once, but
// keeps the object until the particle has had its time.
eng::task::Task<void> Bubble::BubblePop(eng::ObjPtr<Bubble> self,
                                        std::vector<Data::eBubbleType> colors) {
  if (!self) co_return;
  self->SetEnableCollider(false);
  if (self->_bubbleImage) self->_bubbleImage->GetSceneObject()->SetActive(false);
  auto settings = Settings::InstanceOrDefaults();
  const std::string particleId =
      colors.empty() ? std::string()
                     : settings->GetBubblePopParticle(static_cast<int32_t>(colors.front()));
  eng::Transform* particle =
      particleId.empty() ? nullptr : Pool::Instance()->Get<eng::Transform>(particleId);
  // With no colour, no particle id or nothing from the pool, there is nothing to wait for: the
  // bubble is released at once and no vibration is played.
  if (!particle) {
    Pool::Instance()->Release(self.Get());
    co_return;
  }
  BubbleMap* map = eng::FindFirstObjectByType<BubbleMap>();
  particle->SetParent(map ? map->GetTransform() : nullptr, false);
  // Set after SetParent so that the world position is the bubble's, whatever the new parent's
  // transform is.
  particle->SetPosition(self->GetTransform()->Position());
  if (settings->IsBubblePopVibration) BubbleSounds::HeavyImpact();
  eng::ObjPtr<eng::Transform> kept(particle);
  co_await eng::task::DelayMs(settings->_BubblePopParticleDelay);
  // Particle and bubble are tested separately, so one that was destroyed during the delay does not
  // keep the other from returning to the pool.
  if (kept) Pool::Instance()->Release(kept.Get());
  if (self) Pool::Instance()->Release(self.Get());
}

// Sets up the fall but does not move anything; Update does that once _isFloating is set on the
// last line. The sideways speed is drawn evenly around zero: a setting of 100 allows values from
// -100 to 100.
void Bubble::BubbleFloating() {
  auto settings = Settings::InstanceOrDefaults();
  SetEnableCollider(false);
  GetTransform()->SetAsLastSibling();
  XSpeed = eng::Random::Range(-settings->bubblefloatingXRandom, settings->bubblefloatingXRandom);
  YJumpGravityPow =
      eng::Random::Range(settings->bubblefloatingMinPow, settings->bubblefloatingMaxPow);
  Gravity = settings->bubblefloatingGravity;
  if (auto* particle = Pool::Instance()->Get<eng::Transform>(settings->BubbleFloatingPrefab)) {
    particle->SetParent(GetTransform(), false);
    particle->SetLocalPosition({});
    particle->SetAsFirstSibling();
    _floatingParticle = eng::ObjPtr<eng::SceneObject>(particle->GetSceneObject());
  }
  _isFloating = true;
}

void Bubble::Update() {
  if (!_isFloating) return;
  eng::Transform* t = GetTransform();
  const float dt = eng::Time::DeltaTime();
  t->SetLocalPosition(t->LocalPosition() + eng::Vector3(XSpeed * dt, YJumpGravityPow * dt, 0.0f));
  YJumpGravityPow -= Gravity;
  if (t->LocalPosition().y >= -2000.0f) return;
  // The flag is cleared before the release, so Update leaves the bubble alone while it lies in the
  // pool.
  _isFloating = false;
  // The particle is a child of the bubble, so it goes back to the pool first; otherwise it would
  // still hang on the bubble at its next use.
  if (_floatingParticle) {
    if (auto* t = _floatingParticle->GetTransform()) Pool::Instance()->Release(t);
    _floatingParticle = {};
  }
  Pool::Instance()->Release(this);
}

}  // namespace Game::Bubble
