/*
 * Flies a burst of copies from a start point to an end point and reports their landings to a
 * listener. Play places the emitter, takes copies from the pool or makes them, and hands each one
 * to the tween style chosen by _aniType. The last tween of a copy calls Landed, which notifies the
 * listener, returns the copy to the pool and counts it. When the count reaches _burstSize the
 * emitter is idle again, which also ends the task Play returned. One burst runs at a time, because
 * the counters and the listener are shared by all its copies.
 */
#include "ui/kit/emitter_object.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/path.h"
#include "engine/math/quaternion.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/ui_base.h"
#include "foundation/util/extension_components.h"
#include "ui/kit/popups/effect_ui_currency.h"

namespace Corvel {

namespace emitter_object {

// The engine's shared generator.
class EngineRandom final : public eng::RandomSource {
 public:
  float Value() override { return eng::Random::Value(); }
};

float Draw(eng::RandomSource& random, const SerializedRange& range) {
  return random.Range(range.Min, range.Max);
}

eng::Vector3 Scaled(float factor) {
  return eng::Vector3::One() * factor;
}

// Ends at the first frame that sees the emitter idle (or gone).
eng::task::Task<void> UntilIdle(eng::ObjPtr<Emitter_Object> emitter) {
  while (emitter && !emitter->IsComplete()) co_await eng::task::NextFrame();
}

}  // namespace emitter_object

// A curve needs at least two entries to describe a change; with none or one the named ease is used
// instead.
void TweenCurve::ApplyTo(eng::Tween& tween) const {
  if (Curve.Length() > 1) {
    tween.SetEase(Curve);
  } else {
    tween.SetEase(Ease);
  }
}

Emitter_Object::Emitter_Object() : Random(std::make_shared<emitter_object::EngineRandom>()) {}

void Emitter_Object::RemapReferences(const eng::ObjectRemap& /*remap*/) {
  // A copy flies copies of its own.
  _effectPool.clear();
  _dummyPool.clear();
  _instantiated = 0;
  // The copy starts idle even if its source is in mid-burst: the running tweens report to the
  // source, so a copy marked busy would wait for landings that go elsewhere and refuse each Play.
  _isComplete = true;
  _listener = nullptr;
  _listenerObject.Reset();
}

// Picks the entry with the smallest Count that is not below the burst size. With Counts 5, 10 and
// 20, a burst of 7 takes the entry for 10 and a burst of 30 falls back to the one for 20. The list
// is sorted in place; the stable sort lets the first of two equal Counts win. An empty list gives
// a default CurveInfo.
CurveInfo Emitter_Object::GetCurveInfo(int count) {
  if (_curveInfos.empty()) return CurveInfo();
  std::stable_sort(_curveInfos.begin(), _curveInfos.end(),
                   [](const CurveInfo& a, const CurveInfo& b) { return a.Count < b.Count; });
  for (const CurveInfo& info : _curveInfos) {
    if (info.Count >= count) return info;
  }
  return _curveInfos.back();
}

// A listener that is an engine object is tracked by its handle and is skipped once destroyed. Any
// other listener has no handle and counts as alive, so it must outlive the burst.
bool Emitter_Object::ListenerAlive() const {
  return _listener && (!_listenerObject.WasAssigned() || _listenerObject.IsAlive());
}

eng::task::Task<void> Emitter_Object::Play(eng::Transform* startPoint, eng::Transform* endPoint,
                                           EventListener* listener) {
  return Play(_count, startPoint, endPoint, listener);
}

eng::task::Task<void> Emitter_Object::Play(int count, eng::Transform* startPoint,
                                           eng::Transform* endPoint, EventListener* listener) {
  eng::SceneObject* object = GetSceneObject();
  UIBase* window = object ? object->GetComponentInParent<UIBase>(true) : nullptr;
  _name = window ? window->GetSceneObject()->Name() : std::string();

  // A call that cannot start a burst still answers its listener at once, so a caller waiting for
  // OnComplete is not left hanging. A burst already in flight keeps its own listener and counters.
  if (!_isComplete || count <= 0 || !_emitObjectPrefab) {
    if (listener) {
      eng::CatchAndLog([&] { listener->OnComplete(); });
    }
    return eng::task::Task<void>::CompletedTask();
  }
  _listener = listener;
  _listenerObject = eng::ObjPtr<eng::Object>(dynamic_cast<eng::Object*>(listener));
  // The handle must count as unassigned for a plain listener; otherwise ListenerAlive would take
  // it for a destroyed object and drop its callbacks.
  if (!dynamic_cast<eng::Object*>(listener)) _listenerObject.Reset();
  _completeCount = 0;
  _burstSize = count;
  _isComplete = false;
  const CurveInfo curve = GetCurveInfo(count);

  eng::Transform* self = GetSceneObject()->GetTransform();
  eng::Transform* parent = self->Parent();
  if (startPoint) {
    eng::Vector3 at = startPoint->Position();
    eng::Vector3 own = self->Position();
    // In 2D the emitter keeps its own depth and takes over x and y alone.
    self->SetPosition({at.x, at.y, _is3D ? at.z : own.z});
  } else if (parent) {
    self->SetPosition(parent->Position());
  }
  // The target is converted after the emitter has moved, because the flights run in its local
  // space; converting earlier would shift the landing point by that move. Without an end point the
  // copies fly to the parent's position, and without a parent to the emitter's own origin.
  eng::Vector3 endLocal;
  if (endPoint) {
    endLocal = self->InverseTransformPoint(endPoint->Position());
  } else if (parent) {
    endLocal = self->InverseTransformPoint(parent->Position());
  }
  if (!_is3D) endLocal.z = 0.0f;

  eng::ObjPtr<Emitter_Object> alive(this);
  // Creating or activating a copy can run other code that destroys the emitter, so the handle is
  // tested before each round touches a member again.
  for (int i = 0; i < count && alive; ++i) {
    eng::Transform* copy = TakeCopy();
    if (!copy) continue;
    if (eng::Animator* animator = copy->GetSceneObject()->GetComponent<eng::Animator>()) {
      animator->SetSpeed(emitter_object::Draw(*Random, _rangeAniSpeed));
    }
    eng::Vector3 spread =
        _is3D ? Random->InsideSphere(_spreadSize) : eng::Vector3(Random->InsideCircle(_spreadSize));
    eng::Vector3 rotate =
        _is3D ? eng::Vector3(emitter_object::Draw(*Random, _rangeRotateAngle),
                             emitter_object::Draw(*Random, _rangeRotateAngle),
                             emitter_object::Draw(*Random, _rangeRotateAngle))
              : eng::Vector3(0, 0, emitter_object::Draw(*Random, _rangeRotateAngle));
    float interval = UIKit::Effect_UI_Currency::CurrencyTest
                         ? UIKit::Effect_UI_Currency::CurrencyInterval
                         : _moveIntervalTime;
    // The copies are launched together and the stagger lies in their flight times: with a Min of
    // 0.5 and an interval of 0.1, the first copy gets 0.5 seconds and the fourth 0.8. The styles
    // add their scatter or hold time to this.
    float moveTime = _isRandomMoveTime ? emitter_object::Draw(*Random, _rangeMoveTime)
                                       : _rangeMoveTime.Min + interval * static_cast<float>(i);
    RunStyle(copy, curve, endLocal, spread, rotate, moveTime);
  }
  return emitter_object::UntilIdle(alive);
}

// Reuses the copy that has waited longest. Handles whose object was destroyed in the meantime are
// dropped on the way, and a new copy is made once the pool is empty. Both roads run SetInit, so
// used and new copies begin alike. Returns null when instantiation fails.
eng::Transform* Emitter_Object::TakeCopy() {
  while (!_effectPool.empty()) {
    eng::ObjPtr<eng::Transform> pooled = _effectPool.front();
    _effectPool.pop_front();
    if (eng::Transform* copy = pooled.Get()) {
      copy->GetSceneObject()->SetActive(true);
      Util::Extension::SetInit(copy);
      return copy;
    }
  }
  eng::SceneObject* made = eng::Instantiate(*_emitObjectPrefab, GetSceneObject(), false);
  if (!made) return nullptr;
  ++_instantiated;
  made->SetActive(true);
  Util::Extension::SetInit(made->GetTransform());
  return made->GetTransform();
}

// A dummy is a bare object that walks a path in place of a copy, so that SpreadCurveStyle can read
// the finished curve from its tween. It is pooled in the same way as the copies, but separately.
eng::Transform* Emitter_Object::TakeDummy() {
  while (!_dummyPool.empty()) {
    eng::ObjPtr<eng::Transform> pooled = _dummyPool.front();
    _dummyPool.pop_front();
    if (eng::Transform* dummy = pooled.Get()) {
      dummy->GetSceneObject()->SetActive(true);
      dummy->SetPosition(GetSceneObject()->GetTransform()->Position());
      Util::Extension::SetInit(dummy);
      return dummy;
    }
  }
  eng::SceneObject* made = eng::SceneObject::Create("Dummy", GetSceneObject());
  Util::Extension::SetInit(made->GetTransform());
  return made->GetTransform();
}

// For a burst of three the listener gets OnFirstCompleteMove once, OnCompleteMove three times and
// OnComplete once, in that order. A copy destroyed in flight is still counted if its callback
// runs, without an OnCompleteMove. Exceptions from the listener are logged, so the bookkeeping
// after them still happens.
void Emitter_Object::Landed(eng::Transform* copy) {
  eng::ObjPtr<Emitter_Object> alive(this);
  eng::ObjPtr<eng::Transform> landed(copy);
  bool first = _completeCount == 0;
  ++_completeCount;
  if (first && ListenerAlive()) {
    EventListener* listener = _listener;
    eng::CatchAndLog([&] { listener->OnFirstCompleteMove(); });
    // The listener may have destroyed the emitter, after which no member can be touched.
    if (!alive) return;
  }
  if (ListenerAlive() && landed) {
    EventListener* listener = _listener;
    eng::CatchAndLog([&] { listener->OnCompleteMove(copy); });
    if (!alive) return;
  }
  if (eng::Transform* back = landed.Get()) {
    back->GetSceneObject()->SetActive(false);
    _effectPool.push_back(landed);
  }
  if (_completeCount == _burstSize) {
    // Idle is set, and the last copy pooled, before OnComplete runs, so a listener can start the
    // next burst from inside that callback; Play would otherwise refuse it as busy.
    _isComplete = true;
    if (ListenerAlive()) {
      EventListener* listener = _listener;
      eng::CatchAndLog([&] { listener->OnComplete(); });
    }
  }
}

void Emitter_Object::RunStyle(eng::Transform* copy, const CurveInfo& curve,
                              const eng::Vector3& endLocal, const eng::Vector3& spread,
                              const eng::Vector3& rotate, float moveTime) {
  switch (_aniType) {
    case EmitType::SPREAD:
      SpreadStyle(copy, curve, endLocal, spread, rotate, moveTime);
      break;
    case EmitType::DIRECT:
      DirectStyle(copy, endLocal, spread, rotate, moveTime);
      break;
    case EmitType::SPREAD_CURVE:
      SpreadCurveStyle(copy, curve, endLocal, spread, rotate, moveTime);
      break;
    case EmitType::BEZIER_CURVE:
      BezierStyle(copy, curve, endLocal, rotate, moveTime);
      break;
  }
}

namespace emitter_object {

// The landing callback of a copy's last tween: the emitter only while it lives.
std::function<void()> OnLanded(Emitter_Object* emitter, eng::Transform* copy,
                               void (*land)(Emitter_Object*, eng::Transform*)) {
  // Handles are captured instead of raw pointers because the tween may finish after either object
  // is gone. A missing emitter ends the matter; a missing copy is passed on as null so that Landed
  // can still count it.
  eng::ObjPtr<Emitter_Object> alive(emitter);
  eng::ObjPtr<eng::Transform> landed(copy);
  return [alive, landed, land] {
    if (Emitter_Object* e = alive.Get()) land(e, landed.Get());
  };
}

}  // namespace emitter_object

// The scatter lead: the landing lands moveTime after the start whatever the scatter time.
#define CORVEL_EMITTER_LAND(copy) \
  emitter_object::OnLanded(this, copy, [](Emitter_Object* e, eng::Transform* c) { e->Landed(c); })

void Emitter_Object::SpreadStyle(eng::Transform* copy, const CurveInfo& curve,
                                 const eng::Vector3& endLocal, const eng::Vector3& spread,
                                 const eng::Vector3& rotate, float moveTime) {
  float stime = emitter_object::Draw(*Random, _rangeSpreadTime);
  // The flight is lengthened by a fixed share of the scatter range, not by the drawn time, so the
  // stagger between copies survives. With a Centre of 0.4, a moveTime of 1 becomes 1.32; a drawn
  // stime of 0.5 gives a lead of 0.4 and a move of 0.92 seconds, which again ends at 1.32.
  moveTime += _rangeSpreadTime.Centre() * 0.8f;
  copy->SetLocalScale(emitter_object::Scaled(_moveStartScale));
  // The turn has its own length of 6 seconds, so a shorter flight lands before it is finished.
  eng::TransformTweens::LocalRotateShortest(copy, rotate, 6.0f);
  auto scatter = eng::UiTweens::LocalPosition(copy, spread, stime);
  curve.SpreadCurve.ApplyTo(*scatter);
  eng::UiTweens::Scale(copy, emitter_object::Scaled(_movePointScale), stime * 0.8f);
  // The move sets off with a fifth of the scatter time still to run, so the two motions blend
  // instead of stopping at the scatter point.
  float lead = stime * 0.8f;
  auto move = eng::UiTweens::LocalPosition(copy, endLocal, moveTime - lead);
  move->SetDelay(lead);
  curve.MoveCurve.ApplyTo(*move);
  // Move and shrink end together, but the landing hangs on the move alone, so the copy is counted
  // once.
  move->OnComplete(CORVEL_EMITTER_LAND(copy));
  auto shrink = eng::UiTweens::Scale(copy, emitter_object::Scaled(_moveEndScale), moveTime - lead);
  shrink->SetDelay(lead).SetEase(eng::Ease::InSine);
}

void Emitter_Object::DirectStyle(eng::Transform* copy, const eng::Vector3& endLocal,
                                 const eng::Vector3& spread, const eng::Vector3& rotate,
                                 float moveTime) {
  // Zero scale hides the copy while it waits out its hold time; the zero-length first step of the
  // sequence below then brings it to its start scale.
  copy->SetLocalScale(eng::Vector3::Zero());
  float hold = emitter_object::Draw(*Random, _rangeHoldTime);
  auto rotation = eng::TransformTweens::LocalRotateShortest(copy, rotate, moveTime);
  rotation->SetDelay(hold);
  // The middle point is half way to the target, shifted by the scatter: a target at (0, 200) and a
  // spread of (30, 10) give (30, 110). Rotation, path and scale share the same hold, so the copy
  // lands at hold + moveTime.
  auto path = eng::TransformTweens::LocalPath(
      copy, {eng::Vector3::Zero(), endLocal * 0.5f + spread, endLocal}, moveTime,
      eng::PathType::CatmullRom, eng::PathMode::Full3D, 10);
  path->SetDelay(hold);
  path->OnComplete(CORVEL_EMITTER_LAND(copy));
  auto scale = eng::Sequence::Create();
  scale->SetLink(copy).SetTarget(copy);
  auto start = eng::UiTweens::Scale(copy, emitter_object::Scaled(_moveStartScale), 0.0f);
  start->SetEase(eng::Ease::OutCubic);
  auto grow = eng::UiTweens::Scale(copy, emitter_object::Scaled(_movePointScale), moveTime * 0.5f);
  grow->SetEase(eng::Ease::OutCubic);
  auto shrink = eng::UiTweens::Scale(copy, emitter_object::Scaled(_moveEndScale), moveTime * 0.5f);
  shrink->SetEase(eng::Ease::InCubic);
  scale->Append(start).Append(grow).Append(shrink);
  scale->SetDelay(hold);
}

// The dummy walks one smooth curve through the scatter point to the target. When that walk starts,
// its curve is sampled and cut near the scatter point, and the copy flies the two pieces with
// different easings: SpreadCurve up to the cut, MoveCurve after it.
void Emitter_Object::SpreadCurveStyle(eng::Transform* copy, const CurveInfo& curve,
                                      const eng::Vector3& endLocal, const eng::Vector3& spread,
                                      const eng::Vector3& rotate, float moveTime) {
  float stime = emitter_object::Draw(*Random, _rangeSpreadTime);
  moveTime += _rangeSpreadTime.Centre() * 0.8f;
  copy->SetLocalScale(emitter_object::Scaled(_moveStartScale));
  float moveDelay = stime * 0.8f;
  eng::TransformTweens::LocalRotateShortest(copy, rotate, 6.0f);
  eng::UiTweens::Scale(copy, emitter_object::Scaled(_movePointScale), moveDelay);

  eng::Transform* dummy = TakeDummy();
  auto walk =
      eng::TransformTweens::LocalPath(dummy, {eng::Vector3::Zero(), spread, endLocal}, moveTime,
                                      eng::PathType::CatmullRom, eng::PathMode::Full3D, 10);
  walk->SetEase(eng::Ease::Linear);
  eng::ObjPtr<Emitter_Object> alive(this);
  eng::ObjPtr<eng::Transform> dummyHandle(dummy);
  // This returns the dummy alone; the landing of the copy is reported by its own flight sequence.
  walk->OnComplete([alive, dummyHandle] {
    Emitter_Object* emitter = alive.Get();
    eng::Transform* d = dummyHandle.Get();
    if (!emitter || !d) return;
    d->GetSceneObject()->SetActive(false);
    emitter->_dummyPool.push_back(dummyHandle);
  });
  // The callback is stored in the walk itself, so a shared pointer captured there would keep the
  // tween alive through a cycle.
  std::weak_ptr<eng::PathTween> walkRef = walk;
  eng::ObjPtr<eng::Transform> copyHandle(copy);
  // Copied because the callback can run after Play has returned, when the curve it refers to no
  // longer exists.
  const CurveInfo info = curve;
  float spreadTime = stime;
  walk->OnStart([alive, walkRef, copyHandle, info, spread, spreadTime, moveTime] {
    Emitter_Object* emitter = alive.Get();
    auto dummyWalk = walkRef.lock();
    eng::Transform* c = copyHandle.Get();
    if (!emitter || !dummyWalk || !c) return;
    std::vector<eng::Vector3> samples = dummyWalk->GetPath().SamplePoints(CurveSamplingCount);
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
      float distance = eng::Vector3::Distance(samples[static_cast<size_t>(i)], spread);
      if (distance <= best) {  // the later index wins a tie
        best = distance;
        nearest = i;
      }
    }
    // With 11 samples, the nearest at index 4 and a tuning value of 1, the cut is at 5: samples 1
    // to 5 form the first piece and 6 to 10 the second. Sample 0 is left out, being the start of
    // the curve. A cut at 0 leaves the first piece empty, and the flight then consists of the
    // second piece alone.
    int split = std::max(0, nearest + info.SpreadPointTuningValue);
    int last = static_cast<int>(samples.size()) - 1;
    std::vector<eng::Vector3> before(samples.begin() + std::min(1, last + 1),
                                     samples.begin() + std::min(split, last) + 1);
    std::vector<eng::Vector3> after;
    if (split + 1 <= last) after.assign(samples.begin() + split + 1, samples.end());
    auto flight = eng::Sequence::Create();
    flight->SetLink(c).SetTarget(c);
    if (!before.empty()) {
      auto first = eng::TransformTweens::LocalPath(c, before, spreadTime, eng::PathType::CatmullRom,
                                                   eng::PathMode::Full3D, 10);
      info.SpreadCurve.ApplyTo(*first);
      flight->Append(first);
    }
    // A tuning value past the last sample leaves no second part: the copy lands where the
    // first part ends, at the end of the whole flight time.
    auto second = after.empty()
                      ? eng::Tweens::Interval(moveTime - spreadTime)
                      : std::static_pointer_cast<eng::Tween>(eng::TransformTweens::LocalPath(
                            c, after, moveTime - spreadTime, eng::PathType::CatmullRom,
                            eng::PathMode::Full3D, 10));
    info.MoveCurve.ApplyTo(*second);
    flight->Append(second);
    // The landing belongs to the whole sequence, so it also comes when the second part is a mere
    // interval.
    flight->OnComplete(emitter_object::OnLanded(
        emitter, c, [](Emitter_Object* e, eng::Transform* t) { e->Landed(t); }));
  });
  auto shrink =
      eng::UiTweens::Scale(copy, emitter_object::Scaled(_moveEndScale), moveTime - moveDelay);
  shrink->SetDelay(moveDelay).SetEase(eng::Ease::InSine);
}

void Emitter_Object::BezierStyle(eng::Transform* copy, const CurveInfo& curve,
                                 const eng::Vector3& endLocal, const eng::Vector3& rotate,
                                 float moveTime) {
  // Zero first, then the scatter lead's start scale: the copy starts at _moveStartScale.
  copy->SetLocalScale(eng::Vector3::Zero());
  float stime = emitter_object::Draw(*Random, _rangeSpreadTime);
  moveTime += _rangeSpreadTime.Centre() * 0.8f;
  copy->SetLocalScale(emitter_object::Scaled(_moveStartScale));
  // There is no scatter here: the copy grows in place for this long and then flies for the rest of
  // moveTime.
  float moveDelay = stime * 0.8f;
  eng::TransformTweens::LocalRotateShortest(copy, rotate, 6.0f);
  eng::UiTweens::Scale(copy, emitter_object::Scaled(_movePointScale), moveDelay);
  eng::Vector3 p0 = copy->LocalPosition();
  eng::Vector3 toEnd = endLocal - p0;
  // A target almost on the start has no usable direction; zero is used instead of normalising a
  // vector of no length.
  eng::Vector3 dir = toEnd.Magnitude() > 0.00001f ? toEnd.Normalized() : eng::Vector3::Zero();
  float h = eng::Vector3::Distance(p0, endLocal) * 0.5f;
  // Each handle is half the distance long. The start handle is turned by −BezierAngle from the
  // flight direction and the end handle by +BezierAngle from the reverse direction, which puts
  // both on the same side and makes a single arc. For a distance of 200 and an angle of 30, each
  // handle is 100 long and lies 50 to the side.
  eng::Vector3 c0 =
      p0 + h * (eng::Quaternion::AngleAxis(-BezierAngle, eng::Vector3::Forward()) * dir);
  eng::Vector3 c1 =
      endLocal + h * (eng::Quaternion::AngleAxis(BezierAngle, eng::Vector3::Forward()) * -dir);
  // The end point is passed before its handle. The result is already a sampled curve, so the path
  // below joins the points with straight lines.
  std::vector<eng::Vector3> points = eng::Bezier::CubicPoints(p0, c0, endLocal, c1, 20);
  auto path = eng::TransformTweens::LocalPath(copy, points, moveTime - moveDelay,
                                              eng::PathType::Linear, eng::PathMode::Full3D, 10);
  path->SetDelay(moveDelay);
  curve.MoveCurve.ApplyTo(*path);
  path->OnComplete(CORVEL_EMITTER_LAND(copy));
  auto shrink =
      eng::UiTweens::Scale(copy, emitter_object::Scaled(_moveEndScale), moveTime - moveDelay);
  shrink->SetDelay(moveDelay).SetEase(eng::Ease::InSine);
}

#undef CORVEL_EMITTER_LAND

}  // namespace Corvel
