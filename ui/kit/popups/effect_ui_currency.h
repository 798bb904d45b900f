// The fly effect window of one collected currency: it shows the amount, lets the emitter fly
// copies of the currency's icon from the reward to the counter (back from the counter for a
// spending), plays a sound, a haptic pulse and an arrival effect per landing, reports the
// share each copy carries, and closes itself after the last landing, running the opener's
// completion as it exits.
//
// Opened with "Params" (an IParam_Currency_Effect) and "Setting" (a CurrencyEffectSetting).
// AdsReward makes the next window show the advertisement-multiplied amount first: the first
// window to enter takes the flag (and clears it), so a flag set for a collect that opens no
// window cannot halve a later, unrelated one (the collect popup clears such a flag too).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/settings_outgame.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/emitter_object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng

namespace Corvel::UIKit {

class Amount_UI_Currency;
class ICurrencyEffectTarget;

class IParam_Currency_Effect {
 public:
  virtual ~IParam_Currency_Effect() = default;
  virtual eng::Transform* StartPoint() const = 0;
  virtual eng::Transform* EndPoint() const = 0;
  virtual eng::Transform* ActiveTransform() const = 0;
  virtual eng::Transform* OverEffectTransform() const = 0;
  // Reward type and amount; negative for a spending. Shared: the advertisement mode divides
  // it in place.
  virtual const rt::Ref<Shared::ItemTypeValue>& AddValue() const = 0;
  virtual const std::function<void()>& OnComplete() const = 0;
  virtual const std::function<void(rt::Decimal)>& OnAddValue() const = 0;
  virtual ICurrencyEffectTarget* EffectTarget() const = 0;
};

class Param_Currency_Effect final : public IParam_Currency_Effect {
 public:
  eng::Transform* StartPoint() const override { return _startPoint.Get(); }
  eng::Transform* EndPoint() const override { return _endPoint.Get(); }
  eng::Transform* ActiveTransform() const override { return _activeTransform.Get(); }
  eng::Transform* OverEffectTransform() const override { return _overEffectTransform.Get(); }
  const rt::Ref<Shared::ItemTypeValue>& AddValue() const override { return _addValue; }
  const std::function<void()>& OnComplete() const override { return _onComplete; }
  const std::function<void(rt::Decimal)>& OnAddValue() const override { return _onAddValue; }
  ICurrencyEffectTarget* EffectTarget() const override { return _effectTarget; }

  void SetStartPoint(eng::Transform* value) { _startPoint = value; }
  void SetEndPoint(eng::Transform* value) { _endPoint = value; }
  void SetActiveTransform(eng::Transform* value) { _activeTransform = value; }
  void SetOverEffectTransform(eng::Transform* value) { _overEffectTransform = value; }
  void SetAddValue(rt::Ref<Shared::ItemTypeValue> value) { _addValue = std::move(value); }
  void SetOnComplete(std::function<void()> value) { _onComplete = std::move(value); }
  void SetOnAddValue(std::function<void(rt::Decimal)> value) { _onAddValue = std::move(value); }
  void SetEffectTarget(ICurrencyEffectTarget* value) { _effectTarget = value; }

 private:
  eng::ObjPtr<eng::Transform> _startPoint;
  eng::ObjPtr<eng::Transform> _endPoint;
  eng::ObjPtr<eng::Transform> _activeTransform;
  eng::ObjPtr<eng::Transform> _overEffectTransform;
  rt::Ref<Shared::ItemTypeValue> _addValue;
  std::function<void()> _onComplete;
  std::function<void(rt::Decimal)> _onAddValue;
  ICurrencyEffectTarget* _effectTarget = nullptr;
};

class Effect_UI_Currency : public UICorvel,
                           public Corvel::Emitter_Object::EventListener,
                           public eng::IAnimationEventReceiver {
 public:
  enum class Param { Params = 0, Setting = 1 };
  static constexpr const char* PARAMS = "Params";
  static constexpr const char* SETTING = "Setting";
  static constexpr const char* AdsAnimationState = "Common_Money_Effect_Ads_Animation";
  // The event the advertisement animation raises once it has shown the multiplication.
  static constexpr const char* AdsAnimationEndEvent = "Originally";

  // Class-wide switches (reset with the process's statics).
  static bool AdsReward;
  static rt::Decimal AdsRewardMultiple;
  static bool CurrencyTest;
  static float CurrencyInterval;
  static std::string CurrencyTestValue;

  // Set on the template.
  eng::ObjPtr<Amount_UI_Currency> _uiCurrencyAmount;
  std::string _guidCompleteEffect;
  float _effectDuration = 0.0f;
  eng::ObjPtr<eng::Transform> _completeEffectParent;
  eng::ObjPtr<eng::Transform> _overEffectParent;
  eng::ObjPtr<Corvel::Emitter_Object> _effect;
  std::string _currencyEffectOpenSoundCode;
  eng::ObjPtr<Amount_UI_Currency> _adsText;

  bool IsBackButton() const override { return false; }
  void OnEnter() override;
  void OnExit() override;

  // Starts the plain fly effect (the advertisement animation calls it at its end).
  void Originally();
  // The advertisement animation's end event starts the fly effect, once per entry.
  void OnAnimationEvent(const eng::AnimationEvent& event) override;

  // Emitter listener.
  void OnCompleteMove(eng::Transform* target) override;
  void OnComplete() override;
  void OnFirstCompleteMove() override {}

  // The copies of the current effect and the share each carries.
  int CopyCount() const { return _count; }
  const rt::Decimal& DeltaAddValue() const { return _deltaAddValue; }

 private:
  void IsAds();
  void Init();
  void PlayCustomCount();
  void Play(int count);
  eng::SceneObject* TakeCompleteEffect();
  static eng::task::Task<void> ShowArrival(eng::ObjPtr<Effect_UI_Currency> window,
                                           eng::ObjPtr<eng::SceneObject> effect);

  std::shared_ptr<IParam_Currency_Effect> _param;
  // The advertisement animation plays and the fly effect waits for its end event.
  bool _waitingForAdsAnimation = false;
  App::CurrencyEffectSetting _setting;
  int _count = 0;
  rt::Decimal _deltaAddValue;
  std::shared_ptr<eng::ObjectTemplate> _loadedCompleteEffect;
  eng::ObjPtr<eng::Transform> _overEffectOriginalParent;
  std::vector<eng::ObjPtr<eng::SceneObject>> _completeEffectPool;
};

}  // namespace Corvel::UIKit
