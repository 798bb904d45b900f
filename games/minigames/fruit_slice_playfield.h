// The fruit-slice playfield: the fruit turning with a randomly changing speed and carrying the
// prize items on its rim, the row of knives waiting to be thrown, and the knives themselves.
// A thrown knife flies straight up; the first item it passes through is won by it; it sticks
// in the rim where it first touched anything, the fruit shakes the screen and reacts in
// stages, and the flow is told the knife has landed. Hits come from the engine's 2D trigger
// areas: the knife, each item and the fruit (an object named "Orange") carry one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider2d.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/nullable.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "net/protocol/minigame_records.h"

namespace eng {
class Animator;
class CanvasGroup;
class Image;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::MiniGame {

struct Setting_Fruit_Slice_Game : Corvel::Object_Singleton_Scriptable<Setting_Fruit_Slice_Game> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  int32_t MAX_KNIFE = 3;
  float _orangeRange = 360;
  float _termDegree = 12;
  float _KnifeDistance = 280;
  float _knifeMoveSpeed = 50;
  float _OrangeRotationSpeedMin = 5, _OrangeRotationSpeedMax = 10;
  float _OrangeRotationRandomTermMin = 1, _OrangeRotationRandomTermMax = 5;
  float _OrangeMinSpeed = 100, _OrangeMaxSpeed = 150;
  eng::Vector3 _OrangeMoveLocalPos{0, 355, 0};
  float _FadeInDuration = 0.5f;
  int32_t _WaitCurrentMilliSecond = 1500;
  std::string _TouchLocalText, _LastTouchLocalText;
  std::string _knifeEffect, _WavePrefab;
  float _knifeShakeDuration = 0.2f;
  int32_t _knifeShakeStrength = 50;
  std::string CurrencyCount;
  float CurrencyDuration = 0.5f, CurrencyDelay = 0.5f;
  eng::Vector2 CurrencyOffset;

  static void Register();
  // The asset, or the built-in values without one.
  static Setting_Fruit_Slice_Game Current();

  template <class V>
  static void Describe(V& v) {
    using P = Setting_Fruit_Slice_Game;
    v.Type(rt::RecordType("Corvel.Setting_Fruit_Slice_Game"));
    v.Member(rt::Field("MAX_KNIFE", &P::MAX_KNIFE));
    v.Member(rt::Field("_orangeRange", &P::_orangeRange));
    v.Member(rt::Field("_termDegree", &P::_termDegree));
    v.Member(rt::Field("_KnifeDistance", &P::_KnifeDistance));
    v.Member(rt::Field("_knifeMoveSpeed", &P::_knifeMoveSpeed));
    v.Member(rt::Field("_OrangeRotationSpeedMin", &P::_OrangeRotationSpeedMin));
    v.Member(rt::Field("_OrangeRotationSpeedMax", &P::_OrangeRotationSpeedMax));
    v.Member(rt::Field("_OrangeRotationRandomTermMin", &P::_OrangeRotationRandomTermMin));
    v.Member(rt::Field("_OrangeRotationRandomTermMax", &P::_OrangeRotationRandomTermMax));
    v.Member(rt::Field("_OrangeMinSpeed", &P::_OrangeMinSpeed));
    v.Member(rt::Field("_OrangeMaxSpeed", &P::_OrangeMaxSpeed));
    v.Member(rt::Field("_OrangeMoveLocalPos", &P::_OrangeMoveLocalPos));
    v.Member(rt::Field("_FadeInDuration", &P::_FadeInDuration));
    v.Member(rt::Field("_WaitCurrentMilliSecond", &P::_WaitCurrentMilliSecond));
    v.Member(rt::Field("_TouchLocalText", &P::_TouchLocalText));
    v.Member(rt::Field("_LastTouchLocalText", &P::_LastTouchLocalText));
    v.Member(rt::Field("_knifeEffect", &P::_knifeEffect));
    v.Member(rt::Field("_WavePrefab", &P::_WavePrefab));
    v.Member(rt::Field("_knifeShakeDuration", &P::_knifeShakeDuration));
    v.Member(rt::Field("_knifeShakeStrength", &P::_knifeShakeStrength));
    v.Member(rt::Field("CurrencyCount", &P::CurrencyCount));
    v.Member(rt::Field("CurrencyDuration", &P::CurrencyDuration));
    v.Member(rt::Field("CurrencyDelay", &P::CurrencyDelay));
    v.Member(rt::Field("CurrencyOffset", &P::CurrencyOffset));
  }
};
RT_JSON_DECLARE(Setting_Fruit_Slice_Game)

class Knife_UI_Fruit_Slice;

// What the playfield tells the game flow and asks of it.
class IFruitSliceFlow {
 public:
  virtual ~IFruitSliceFlow() = default;
  // A knife has stuck in the fruit.
  virtual void ShootEnd(Knife_UI_Fruit_Slice* knife) = 0;
  // The rectangles shaken when a knife lands.
  virtual std::vector<eng::ObjPtr<eng::LayoutRect>> ShakeTargets() const = 0;
};

class Orange_UI_Fruit_Slice;

class Item_UI_Fruit_Slice : public eng::Cloneable<Item_UI_Fruit_Slice, eng::Behaviour> {
 public:
  eng::ObjPtr<UIKit::Amount_UI_Currency> _currencyAmount;
  eng::ObjPtr<eng::Collider2D> _collider2D;

  // Also readies a view back from the pool: its fade stopped, its prize and trigger area back.
  void Initialized(Orange_UI_Fruit_Slice* fruit, float degree,
                   const Shared::Component_Fruit_Slice& component);
  // Closer than the settings' spacing to degree.
  bool CollisionCheck(float degree) const;
  void FadeOut();
  float Degree() const { return _currentDegree; }
  const Shared::Component_Fruit_Slice& Component() const { return _fruitSliceComponent; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  float _currentDegree = 0;
  Shared::Component_Fruit_Slice _fruitSliceComponent;
  eng::TweenPtr _fade;
};

class Shooter_UI_Fruit_Slice_Knife;

class Knife_UI_Fruit_Slice : public eng::Cloneable<Knife_UI_Fruit_Slice, eng::Behaviour>,
                             public eng::ITriggerEnter2DHandler {
 public:
  eng::ObjPtr<eng::Collider2D> _collider2D;

  void Initialized(IFruitSliceFlow* flow, Orange_UI_Fruit_Slice* fruit,
                   Shooter_UI_Fruit_Slice_Knife* row, int32_t index);
  void OnShoot();
  void OnMoveIdx(const eng::Vector2& position, const eng::Vector2& size);
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  int32_t Index() const { return _idx; }
  Item_UI_Fruit_Slice* Item() const { return _item.Get(); }
  const eng::Vector2& StickPoint() const { return _childVector; }
  eng::LayoutRect* Rect() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Shoot(eng::ObjPtr<Knife_UI_Fruit_Slice> self, uint64_t run);
  void EndSequence();

  eng::SequencePtr _sequence;
  eng::ObjPtr<Orange_UI_Fruit_Slice> _orange;
  eng::ObjPtr<Shooter_UI_Fruit_Slice_Knife> _shooter;
  eng::ObjPtr<Item_UI_Fruit_Slice> _item;
  bool _isOrangeCollision = false;
  int32_t _idx = 0;
  eng::Vector2 _childVector;
  uint64_t _routines = 0;
};

class Shooter_UI_Fruit_Slice_Knife
    : public eng::Cloneable<Shooter_UI_Fruit_Slice_Knife, eng::Behaviour> {
 public:
  float sizeScale = 0.75f;

  // Takes the knives under the row, in child order, and the first one's size.
  void Collect();
  void Initialized(IFruitSliceFlow* flow, Orange_UI_Fruit_Slice* fruit);
  void OnShooterInit();
  void Shoot();
  const eng::Vector2& FullSize() const { return _sizeDelta; }
  const std::vector<eng::ObjPtr<Knife_UI_Fruit_Slice>>& Knives() const { return _knife; }
  std::size_t Waiting() const { return _knifeQueue.size(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<eng::ObjPtr<Knife_UI_Fruit_Slice>> _knife;
  std::vector<eng::ObjPtr<Knife_UI_Fruit_Slice>> _knifeQueue;
  eng::Vector2 _sizeDelta;
  IFruitSliceFlow* _flow = nullptr;
  eng::ObjPtr<Orange_UI_Fruit_Slice> _orange;
};

// Item views, floating prize texts and landing effects come from the shared object pool
// (Manager_Game_Object_Pool) by their keys and go back to it.
class Orange_UI_Fruit_Slice : public eng::Cloneable<Orange_UI_Fruit_Slice, eng::Behaviour> {
 public:
  // Set on the template.
  std::string FruitSlice_Item;  // the pool key of the item view
  eng::ObjPtr<eng::LayoutRect> _OrangeParent;
  eng::ObjPtr<eng::CanvasGroup> _itemParent;
  eng::ObjPtr<eng::CanvasGroup> _KnifeAttachParent;
  eng::ObjPtr<eng::Animator> _OrangeAnimator;
  std::vector<std::string> _OrangeState;
  eng::ObjPtr<eng::SceneObject> _orange;

  void Initialized(IFruitSliceFlow* flow, Shooter_UI_Fruit_Slice_Knife* row);
  void OnGameStart(const rt::NList<Shared::Component_Fruit_Slice>& components);
  void OnRandom(const rt::NList<Shared::Component_Fruit_Slice>& components);
  void AttachKnife(Knife_UI_Fruit_Slice* knife);
  // The hit stage of a knife that won an item; the completion runs when the stage allows.
  void OrangeSuccess(std::function<void()> completion);
  void OnStopRotation();
  void OnGameEnd();
  void Remove();
  // The won prize rising from the knife: a pooled text at the knife plus CurrencyOffset,
  // fading out after CurrencyDelay over CurrencyDuration, then back in the pool.
  eng::task::Task<void> CreatePoint(Knife_UI_Fruit_Slice* knife);
  // The landing effect: a pooled effect at the knife for one second, then back in the pool.
  eng::task::Task<void> CreateParticle(Knife_UI_Fruit_Slice* knife);

  const std::vector<eng::ObjPtr<Item_UI_Fruit_Slice>>& Items() const { return _fruitSliceItems; }
  bool Rotating() const { return _rotate; }
  float Speed() const { return _currentSpeed; }
  float Angle() const;
  // The flow, or none once the object that is the flow has gone.
  IFruitSliceFlow* Flow() const { return _flowIsObject && !_flowOwner ? nullptr : _flow; }
  // One turning step of dt seconds (what the frame runs while turning).
  void Turn(float dt);
  void SetMotion(float dir, float acceleration, float maxSpeed) {
    _dir = dir;
    _randomSpeed = acceleration;
    _orangeMaxSpeed = maxSpeed;
  }

 protected:
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> OnRandomRotation(eng::ObjPtr<Orange_UI_Fruit_Slice> self,
                                                uint64_t run);
  static eng::task::Task<void> WaitAndRun(eng::ObjPtr<Orange_UI_Fruit_Slice> self, uint64_t run,
                                          float seconds, std::function<void()> completion);
  void StopRoutines() { ++_routines; }
  // Gives every item view back to the pool.
  void ClearItems();
  // Takes a pooled view of the key under the fruit (local values kept), standing at the
  // knife's place in the world; none without a key or a view.
  template <class T>
  T* TakeAtKnife(const std::string& key, Knife_UI_Fruit_Slice* knife);
  template <class T>
  static void GiveBack(const eng::ObjPtr<T>& view);

  std::vector<eng::ObjPtr<Item_UI_Fruit_Slice>> _fruitSliceItems;
  bool _rotate = false;
  float _dir = 1;
  float _currentSpeed = 0;
  IFruitSliceFlow* _flow = nullptr;
  eng::ObjPtr<eng::Object> _flowOwner;
  bool _flowIsObject = false;
  eng::ObjPtr<Shooter_UI_Fruit_Slice_Knife> _knifeShooter;
  int32_t _idx = 0;
  float _randomSpeed = 0;
  float _orangeMaxSpeed = 0;
  uint64_t _routines = 0;
  eng::TweenPtr _stop;
};

}  // namespace Corvel::MiniGame
