// Flies a burst of copies of one object template from a start point to an end point, each
// on a slightly different randomised path with a spin and a grow-and-shrink scale, and tells
// a listener of every landing and of the last. Four styles: scatter then fly straight
// (SPREAD), wait then fly a curve through a random point (DIRECT), one smooth curve through
// the scatter point with separate easing before and after it (SPREAD_CURVE), or a cubic
// Bezier arc (BEZIER_CURVE). Copies and the dummy walkers are pooled across bursts.
//
// The random draws come from Random (the engine's generator unless a caller sets its own),
// in a fixed order per copy: the animator speed, the scatter point, the spin, the travel time
// when random, then the style's own (scatter time or hold time).
//
// A listener that is a scene component is called only while it lives, and the emitter
// touches nothing of itself after a call-out that destroyed it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/random_source.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace eng {
class ObjectTemplate;
class SceneObject;
class Transform;
class Tween;
}  // namespace eng

namespace Corvel {

// A float range; draws take both ends.
struct SerializedRange {
  float Min = 0.0f;
  float Max = 0.0f;
  float Centre() const { return (Min + Max) * 0.5f; }
};

struct TweenCurve {
  int Count = 0;
  eng::Ease Ease = eng::Ease::Unset;
  eng::AnimationCurve Curve;
  // The curve when it has more than one key, else the ease.
  void ApplyTo(eng::Tween& tween) const;
};

struct CurveInfo {
  // The smallest burst this entry is meant for.
  int Count = 0;
  TweenCurve SpreadCurve;
  TweenCurve MoveCurve;
  int SpreadPointTuningValue = 0;
};

enum class EmitType { SPREAD = 0, DIRECT = 1, SPREAD_CURVE = 2, BEZIER_CURVE = 3 };

class Emitter_Object : public eng::Cloneable<Emitter_Object> {
 public:
  class EventListener {
   public:
    virtual ~EventListener() = default;
    // A copy landed (still active at its landing place).
    virtual void OnCompleteMove(eng::Transform* target) = 0;
    // The last copy landed.
    virtual void OnComplete() = 0;
    // The first copy of the burst landed (before its OnCompleteMove).
    virtual void OnFirstCompleteMove() = 0;
  };

  static constexpr int CurveSamplingCount = 30;

  // Set on the object.
  bool _is3D = false;
  std::shared_ptr<eng::ObjectTemplate> _emitObjectPrefab;
  int _count = 0;
  float _spreadSize = 3.5f;
  float _moveStartScale = 0.4f;
  float _movePointScale = 1.0f;
  float _moveEndScale = 0.4f;
  std::vector<CurveInfo> _curveInfos;
  SerializedRange _rangeRotateAngle{-2000.0f, 2000.0f};
  SerializedRange _rangeSpreadTime{0.5f, 0.8f};
  SerializedRange _rangeHoldTime{0.4f, 1.2f};
  SerializedRange _rangeAniSpeed{0.7f, 1.8f};
  SerializedRange _rangeMoveTime{0.7f, 1.8f};
  float _moveIntervalTime = 0.125f;
  bool _isRandomMoveTime = false;
  EmitType _aniType = EmitType::SPREAD;
  float BezierAngle = 30.0f;

  // The draws; the engine's generator by default.
  std::shared_ptr<eng::RandomSource> Random;

  Emitter_Object();

  // Emits count copies and ends when the last has landed. A busy emitter, a count of 0 or
  // no template: the listener hears OnComplete at once and nothing flies.
  eng::task::Task<void> Play(int count, eng::Transform* startPoint, eng::Transform* endPoint,
                             EventListener* listener);
  eng::task::Task<void> Play(eng::Transform* startPoint, eng::Transform* endPoint,
                             EventListener* listener);

  bool IsComplete() const { return _isComplete; }
  void SetComplete(bool complete) { _isComplete = complete; }
  int Count() const { return _count; }
  // The fly effect window above the emitter, named at each burst.
  const std::string& Name() const { return _name; }
  // The entry for a burst size (sorting the list by Count); all zero for an empty list.
  CurveInfo GetCurveInfo(int count);
  // Copies made so far (pooled ones included).
  int InstantiatedCount() const { return _instantiated; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::Transform* TakeCopy();
  eng::Transform* TakeDummy();
  void Landed(eng::Transform* copy);
  void RunStyle(eng::Transform* copy, const CurveInfo& curve, const eng::Vector3& endLocal,
                const eng::Vector3& spread, const eng::Vector3& rotate, float moveTime);
  void SpreadStyle(eng::Transform* copy, const CurveInfo& curve, const eng::Vector3& endLocal,
                   const eng::Vector3& spread, const eng::Vector3& rotate, float moveTime);
  void DirectStyle(eng::Transform* copy, const eng::Vector3& endLocal, const eng::Vector3& spread,
                   const eng::Vector3& rotate, float moveTime);
  void SpreadCurveStyle(eng::Transform* copy, const CurveInfo& curve, const eng::Vector3& endLocal,
                        const eng::Vector3& spread, const eng::Vector3& rotate, float moveTime);
  void BezierStyle(eng::Transform* copy, const CurveInfo& curve, const eng::Vector3& endLocal,
                   const eng::Vector3& rotate, float moveTime);
  // True when the listener may be called (a component listener still lives).
  bool ListenerAlive() const;

  EventListener* _listener = nullptr;
  eng::ObjPtr<eng::Object> _listenerObject;
  bool _isComplete = true;
  int _completeCount = 0;
  int _burstSize = 0;
  std::deque<eng::ObjPtr<eng::Transform>> _effectPool;
  std::deque<eng::ObjPtr<eng::Transform>> _dummyPool;
  std::string _name;
  int _instantiated = 0;
};

}  // namespace Corvel
