// The counters that need more than a value: the lobby event gauge that fills towards its
// goal, the experience bar with its gained-experience label and level gauge, the cash-mine
// pickaxe gauge and the VIP purchase-point gauge that may roll over several tiers, with the
// temporary variants of the event and cash-mine counters. Their finishing animations run as
// routines of the counter (target_ui_currency.h), so a counter destroyed meanwhile simply
// ends them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/box.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/util/range.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/currency_gauge_ports.h"
#include "ui/kit/target_ui_currency.h"

namespace eng {
class Animator;
class Component;
class Slider;
class Transform;
}  // namespace eng

namespace Corvel::Shared {
struct Mission_Event;
struct VipInfo;
}  // namespace Corvel::Shared

namespace Corvel::Outgame {

// Called by the level-up flow on the usable experience counter after a level-up.
class IUp_Post_LevelProcess {
 public:
  virtual ~IUp_Post_LevelProcess() = default;
  virtual void OnUp_Post_LevelProcess(std::function<void()> onComplete) = 0;
};

// Runs the target's post-level-up step and ends when the target calls back, or when the
// target (an engine object) is destroyed before it has: a step torn down with its object
// never holds the level-up road. No target: ends at once.
eng::task::Task<void> RunUp_Post_LevelProcess(IUp_Post_LevelProcess* target);

}  // namespace Corvel::Outgame

namespace Corvel::UIKit {

class Event_UI_Currency_Target
    : public eng::Cloneable<Event_UI_Currency_Target, Target_UI_Currency> {
 public:
  // Set on the object: the gauge (a component implementing IGauge_UI_Lobby_Event) and the
  // "x{0}" label played when points are added.
  eng::ObjPtr<eng::Component> EventGuage;
  eng::ObjPtr<eng::Component> AddEventPointText;
  eng::ObjPtr<eng::Transform> AddEventPointRoot;
  eng::ObjPtr<eng::Animator> AddEventPointAnimation;
  std::string AddEventPointAnimationState;

  IGauge_UI_Lobby_Event* Gauge() const;
  // Fills the visible event gauge up to the mission's current value, without a fly effect.
  static eng::task::Task<void> IncreaseEventPoint(rt::Ref<Shared::Mission_Event> eventMissionInfo);
  // Every registered event counter refreshes its gauge for the mission (complete at once).
  static eng::task::Task<void> RefreshAllEventGauge(const Shared::Mission_Event& eventMissionInfo);
  void RefreshEventGauge(const Shared::Mission_Event& eventMissionInfo);
  eng::task::Task<void> ShowAddEventPointText(rt::Decimal value);
  eng::task::Task<void> IncreaseEventPoint(CurrencyInfo currencyInfo);

 protected:
  void OnUpdateResultValueInternal(const rt::Decimal& value, const rt::Box& extraData) override;
  eng::task::Task<void> EffectBeforeComplete(CurrencyInfo currencyInfo) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Event_UI_Currency_Temporary_Target
    : public eng::Cloneable<Event_UI_Currency_Temporary_Target, Target_UI_Currency_Temporary> {
 public:
  eng::ObjPtr<eng::Transform> EventGaugeRoot;

  // The gauge shown (kept between collects of the same event).
  eng::Component* EventGauge() const { return _eventGauge.Get(); }
  eng::task::Task<void> Show(rt::Decimal startValue, rt::Box extraData) override;
  void UpdateValue(const rt::Decimal& /*value*/) override {}

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<eng::Component> _eventGauge;
};

class Exp_UI_Currency_Target : public eng::Cloneable<Exp_UI_Currency_Target, Target_UI_Currency>,
                               public Outgame::IUp_Post_LevelProcess {
 public:
  eng::ObjPtr<eng::Component> AddExpText;
  eng::ObjPtr<eng::Transform> AddExpRoot;
  eng::ObjPtr<eng::Animator> AddExpAnimation;
  std::string AddExpAnimationState;
  // A component implementing IUILevel.
  eng::ObjPtr<eng::Component> Level;

  void OnUp_Post_LevelProcess(std::function<void()> onComplete) override;
  void SetInfoLevel(const rt::Decimal& value, const Shared::InfoLevel* infoLevel);
  eng::task::Task<void> coEffectAddExp(rt::Decimal value, CurrencyEffectType type);
  eng::task::Task<void> coIncreaseExp(rt::Ref<Shared::InfoLevel> infoLevel);

 protected:
  void Start() override;
  void OnSetValueinternal(const rt::Decimal& value, const rt::Box& extraData) override;
  void OnUpdateResultValueInternal(const rt::Decimal& value, const rt::Box& extraData) override;
  eng::task::Task<void> EffectBeforeComplete(CurrencyInfo currencyInfo) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  IUILevel* LevelWidget() const;
};

class Mine_UI_Currency_Target_Cash
    : public eng::Cloneable<Mine_UI_Currency_Target_Cash, Target_UI_Currency> {
 public:
  static constexpr const char* PickaxeKey = "event_cashmine_main_pickaxe";

  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Component> ProgressText;
  std::string IncreaseSoundCode = "S_EVENT_GAUGEUP";

  eng::task::Task<void> coIncreaseGauge(int32_t addValue, int32_t resultValue);
  // From the count before the pickaxes were added to the count after, in as many seconds as
  // the final fill ratio.
  eng::TweenPtr DoUpdateGauge(int32_t getPickaxCnt, int32_t curPickaxCnt);
  void SetProgressText(int32_t count);

 protected:
  eng::task::Task<void> EffectBeforeComplete(CurrencyInfo currencyInfo) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Mine_UI_Currency_Temporary_Target_Cash
    : public eng::Cloneable<Mine_UI_Currency_Temporary_Target_Cash, Target_UI_Currency_Temporary> {
 public:
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Component> ProgressText;

  eng::task::Task<void> Show(rt::Decimal startValue, rt::Box extraData) override;
  void UpdateValue(const rt::Decimal& value) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Point_UI_Currency_Target_Purchase
    : public eng::Cloneable<Point_UI_Currency_Target_Purchase, Target_UI_Currency> {
 public:
  eng::ObjPtr<eng::Slider> ProgressBar;
  eng::ObjPtr<eng::Component> ProgressText;
  Corvel::Util::Range<float> IncreaseDuration{0.0f, 0.0f};
  eng::Ease IncreaseEasing = eng::Ease::Linear;
  float RankUpDelay = 0.0f;
  float CompleteDelay = 0.0f;
  std::string IncreaseSoundCode = "S_EVENT_GAUGEUP";

  // Fills the bar from the previous record's ratio to the new one, emptying it once per tier
  // passed.
  eng::task::Task<void> coIncreaseGuage(rt::Ref<Shared::VipInfo> prevVipInfo,
                                        rt::Ref<Shared::VipInfo> vipInfo);
  static float GetValue(const Shared::VipInfo* vipInfo);
  void SetValue(float value);
  void SetProgressBar(float value);
  void UpdateProgressText();
  float GetDuration(float value) const;
  eng::TweenPtr GetIncreaseTween(float endValue, float increaseValue);

 protected:
  void OnSetValueinternal(const rt::Decimal& value, const rt::Box& extraData) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UIKit
