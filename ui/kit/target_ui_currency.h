// The counters of a currency kind as one class-wide registry: a counter component registers
// itself while enabled (newest first), so that flows and the collect popup find the counter
// copies should fly to (FindUsable) and push values to every counter of a kind without
// holding references to screens. A disabler keeps the kinds it lists to their visible
// default counter while it is enabled; only the newest disabler counts.
//
// Notifications walk a copy of the list and skip counters destroyed meanwhile, so a counter's
// listener may destroy its own screen. A counter's finishing routine runs as a routine of the
// counter: destroying it ends the routine, and NotifyEffectBeforeComplete then counts it done.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/box.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_event.h"
#include "ui/kit/currency_effect_target.h"
#include "ui/kit/currency_info.h"

namespace eng {
class Animator;
class Transform;
}  // namespace eng

namespace Corvel::UIKit {

class Target_UI_Currency : public eng::Cloneable<Target_UI_Currency>, public ICurrencyEffectTarget {
 public:
  using TargetList = std::vector<eng::ObjPtr<Target_UI_Currency>>;

  // Set on the object.
  bool AutoRegist = true;
  CurrencyEffectType Type = CurrencyEffectType::None;
  eng::ObjPtr<eng::Transform> EndPoint;
  eng::ObjPtr<eng::Transform> OverEffectObject;
  eng::ObjPtr<eng::Transform> ActiveTransform;

  // Raised with every value set or updated; screens listen to show it.
  eng::UIEvent<rt::Decimal>& OnUpdateValueEvent() { return _onUpdateValue; }
  bool GetIsDefault() const { return _isDefault; }
  void SetIsDefault(bool value) { _isDefault = value; }
  void SetDefault() { _isDefault = true; }
  // The last value set or updated.
  const rt::Decimal& Value() const { return _value; }
  CurrencyEffectType CurrencyType() const { return Type; }
  // Any part of the active rectangle on screen (an edge touching counts).
  bool IsInScreen();

  // ICurrencyEffectTarget.
  void OnSetValue(const rt::Decimal& value, const rt::Box& extraData) override;
  void OnUpdateValue(const rt::Decimal& value, const rt::Box& extraData) override;
  void OnUpdateResultValue(const rt::Decimal& value, const rt::Box& extraData) override;
  eng::Transform* GetEndPoint() override { return EndPoint.Get(); }
  eng::task::Task<void> coEffectBeforeComplete(CurrencyInfo currencyInfo) override;
  eng::Transform* GetOverEffectObject() override { return OverEffectObject.Get(); }
  eng::Transform* GetActiveTransform() override { return ActiveTransform.Get(); }
  bool IsVisible() override;
  bool IsDefault() override { return _isDefault; }

  // The registry (main thread).
  static void Add(Target_UI_Currency* target);
  static void Remove(Target_UI_Currency* target);
  // Null when the kind never had a list; destroyed counters are dropped first.
  static const TargetList* FindAll(CurrencyEffectType type);
  static Target_UI_Currency* FindUsable(CurrencyEffectType type);
  static void NotifySetValue(CurrencyEffectType type, const rt::Decimal& value,
                             const rt::Box& extraData);
  static void NotifyUpdateValue(CurrencyEffectType type, const rt::Decimal& value,
                                const rt::Box& extraData);
  // The counters only; update callbacks hear nothing.
  static void NotifyUpdateResultValueBeforeComplete(CurrencyEffectType type,
                                                    const rt::Decimal& value,
                                                    const rt::Box& extraData);
  // Every counter's finishing routine of the info's kind side by side; done when all are.
  static eng::task::Task<void> NotifyEffectBeforeComplete(CurrencyInfo currencyInfo);
  static void AddUpdateCallback(ICurrencyUpdateCallback* updateCallback);
  static void RemoveUpdateCallback(ICurrencyUpdateCallback* updateCallback);
  static void RegistDisabler(ICurrencyTargetDisabler* disabler);
  static void UnregistDisabler(ICurrencyTargetDisabler* disabler);
  static ICurrencyTargetDisabler* FindDisabler();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  virtual void OnSetValueinternal(const rt::Decimal& /*value*/, const rt::Box& /*extraData*/) {}
  virtual void OnUpdateValueInternal(const rt::Decimal& /*value*/, const rt::Box& /*extraData*/) {}
  virtual void OnUpdateResultValueInternal(const rt::Decimal& /*value*/,
                                           const rt::Box& /*extraData*/) {}
  // The finishing animation; the base one ends at once.
  virtual eng::task::Task<void> EffectBeforeComplete(CurrencyInfo currencyInfo);

 private:
  eng::UIEvent<rt::Decimal> _onUpdateValue;
  bool _isDefault = false;
  rt::Decimal _value;
};

// Stands in, for the length of a collect, for a counter that is not on screen: it shows the
// counter of its own object with an animation and hides it again. The counter's code
// listeners are replaced by the temporary target's own amount text while it shows.
class Target_UI_Currency_Temporary : public eng::Cloneable<Target_UI_Currency_Temporary> {
 public:
  // Set on the object.
  eng::ObjPtr<eng::Component> AmountText;
  Shared::REWARD_TYPE AmountTextType = Shared::REWARD_TYPE::_UNKNOWN;
  std::string ShowAnimation;
  std::string HideAnimation;

  // The counter of its own object (found on first use when none was set).
  Target_UI_Currency* CurrencyTarget() const;
  void SetCurrencyTarget(Target_UI_Currency* currencyTarget) {
    _currencyTarget = currencyTarget;
    _resolved = true;
  }
  bool IsTypeOf(CurrencyEffectType type) const;
  // Activates or deactivates the counter's object (which registers or unregisters it).
  void SetActive(bool active);

  virtual eng::task::Task<void> Show(rt::Decimal startValue, rt::Box extraData);
  virtual eng::task::Task<void> Hide();
  // The value on the amount text, in the amount type's full form.
  virtual void UpdateValue(const rt::Decimal& value);
  // Starts the state and waits for its clip (at once without an animator).
  eng::task::Task<void> PlayAnimation(const std::string& stateName);
  // One frame, length seconds of game time, one more frame.
  static eng::task::Task<void> WaitForAnimation(float length);

 protected:
  void OnCreate() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // Replaces the counter's code listeners by this target's UpdateValue.
  void ListenToCounter();
  void ShowCounter();

 private:
  mutable eng::ObjPtr<Target_UI_Currency> _currencyTarget;
  mutable bool _resolved = false;
  eng::ObjPtr<eng::Animator> _animator;
};

class Disabler_UI_Currency_Target : public eng::Cloneable<Disabler_UI_Currency_Target>,
                                    public ICurrencyTargetDisabler {
 public:
  std::vector<CurrencyEffectType> DisableTypes;

  bool Contains(CurrencyEffectType type) override;
  bool IsValid() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Corvel::UIKit
