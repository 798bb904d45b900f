// The interfaces through which the collect effect reaches the on-screen counters of a
// currency kind: a counter (target), a disabler that keeps some kinds to a screen's default
// counter, and an update callback told every value pushed to a kind.
#pragma once

#include "engine/runtime/box.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "ui/kit/currency_info.h"

namespace eng {
class Transform;
}  // namespace eng

namespace Corvel::UIKit {

class ICurrencyEffectTarget {
 public:
  virtual ~ICurrencyEffectTarget() = default;
  // Shows the value at once.
  virtual void OnSetValue(const rt::Decimal& value, const rt::Box& extraData) = 0;
  // A running value while copies land.
  virtual void OnUpdateValue(const rt::Decimal& value, const rt::Box& extraData) = 0;
  // The final value of a collect, before completion.
  virtual void OnUpdateResultValue(const rt::Decimal& value, const rt::Box& extraData) = 0;
  // Where flying copies end.
  virtual eng::Transform* GetEndPoint() = 0;
  // The counter's finishing animation, run over frames as a routine of the counter (it ends,
  // unfinished, with the counter's object).
  virtual eng::task::Task<void> coEffectBeforeComplete(CurrencyInfo currencyInfo) = 0;
  // What the fly effect lifts above its copies while they fly.
  virtual eng::Transform* GetOverEffectObject() = 0;
  // The rectangle that decides whether the counter is on screen.
  virtual eng::Transform* GetActiveTransform() = 0;
  // The counter can receive copies now.
  virtual bool IsVisible() = 0;
  // The counter is its screen's default one for its kind.
  virtual bool IsDefault() = 0;
};

class ICurrencyTargetDisabler {
 public:
  virtual ~ICurrencyTargetDisabler() = default;
  virtual bool Contains(CurrencyEffectType type) = 0;
  virtual bool IsValid() = 0;
};

class ICurrencyUpdateCallback {
 public:
  virtual ~ICurrencyUpdateCallback() = default;
  virtual void OnUpdate(CurrencyEffectType type, const rt::Decimal& value) = 0;
};

}  // namespace Corvel::UIKit
