// The level-up event popup: an event made of steps, each asking the player to reach a level
// and holding a reward. One step view per step shows its goal level and reward; the gauge
// fills step by step with sound and animation as one pre-built sequence; a reached step's
// reward is claimed by watching a rewarded advert (each of the three claims logs its own
// analytics event) and the claim goes through the out-game reward collection, which closes
// the popup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/event_records.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace eng {
class Animator;
class Button;
class Label;
class LayoutRect;
class ParticleSystem;
class SceneObject;
class Sequence;
class Slider;
class Tween;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
class Player_Sound;
}  // namespace Corvel::UIKit

namespace Corvel::UI::Popup {

// One step of the event: its goal level, its reward, its stamp and its goal effects.
class Step_UI_Level_Up_Event_Mission : public eng::Cloneable<Step_UI_Level_Up_Event_Mission> {
 public:
  static constexpr const char* GoalLevelKey = "popup_event_levelup_condition";

  eng::ObjPtr<eng::Label> GoalLevel;
  eng::ObjPtr<eng::SceneObject> CompleteStamp;
  std::vector<eng::ObjPtr<eng::ParticleSystem>> GoalFxList;
  eng::ObjPtr<eng::LayoutRect> RewardRoot;
  eng::ObjPtr<UIKit::Amount_UI_Currency> MissionReward;
  eng::ObjPtr<eng::Animator> CompleteStepAnimator;
  std::string CompleteStepAnimation;
  std::string CompleteStepSoundCode;

  void SetGoalLevel(int32_t level);
  // The first reward; the reward's layout is rebuilt at the end of the frame.
  void SetPrize(const std::vector<Shared::ItemTypeValue>& rewards);
  // The stamp object covers a step that is not yet claimed: shown for visible false, hidden for
  // true; visible and immediately jumps the completion animation to its end.
  void SetCompleteStamp(bool visible, bool immediately);
  void SetGoalFxPlay(bool play);
  void PlayCompleteStepAnimation();
  float GetCompleteStepAnimationLength() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> RebuildRewardAtEndOfFrame(
      eng::ObjPtr<Step_UI_Level_Up_Event_Mission> self);
};

// The gauge: the bar with one mark per step.
class Gauge_UI_Level_Up_Event_Mission : public eng::Cloneable<Gauge_UI_Level_Up_Event_Mission> {
 public:
  enum class UIEventProgressGaugeType : int32_t { Horizontal = 0, Vertical = 1 };

  UIEventProgressGaugeType Type = UIEventProgressGaugeType::Horizontal;
  eng::ObjPtr<eng::LayoutRect> Bg;
  eng::ObjPtr<eng::Slider> Slider;
  std::vector<eng::ObjPtr<eng::LayoutRect>> Lines;

  // The bar value at each mark and the bar length of each step, from the marks' places.
  void Init();
  // The bar value of a step for the previous goal, the goal and the level, kept in 0.05..1.
  float GetGaugeAmount(int32_t step, int32_t prevGoal, int32_t goal, int32_t level) const;
  // Completes and kills the bar tween it started before, then tweens the bar to the value over
  // 1 s (ease-in quadratic); none without a bar.
  std::shared_ptr<eng::Tween> StartGaugeIncrease(float value);
  // The same tween for a sequence to hold: it leaves earlier tweens alone (a sequence's parts
  // are driven by the sequence only).
  std::shared_ptr<eng::Tween> GaugeTween(float value) const;
  void ResetGaugeAmount();

  const std::vector<float>& FillAmountPerStep() const { return _fillAmountPerStep; }
  const std::vector<float>& FillAmountDiffPerStep() const { return _fillAmountDiffPerStep; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<float> _fillAmountPerStep;
  std::vector<float> _fillAmountDiffPerStep;
  std::shared_ptr<eng::Tween> _tween;
};

class Popup_UI_Level_Up_Event_Mission
    : public eng::Cloneable<Popup_UI_Level_Up_Event_Mission, Popup_UI_Base_Event> {
 public:
  eng::ObjPtr<Gauge_UI_Level_Up_Event_Mission> MissionProgressGauge;
  std::vector<eng::ObjPtr<Step_UI_Level_Up_Event_Mission>> MissionStepUiList;
  eng::ObjPtr<eng::Animator> CompleteAnimator;
  std::string CompleteAnimation;
  std::string CompleteSoundCode;
  std::string GaugeIncreaseSoundCode = "S_POPUP_BLAST_UP";
  std::vector<eng::ObjPtr<eng::SceneObject>> WatchAdBtns;
  std::vector<eng::ObjPtr<eng::SceneObject>> RewardMasks;
  std::vector<eng::ObjPtr<eng::Button>> CollectButtons;

  void Init(int32_t eventIndex) override;
  // The base's collect button closes the popup.
  void OnClickCollect() override;
  void SetCollectableRewardInfo() override;
  void OnExit() override;
  // A step's claim button: the advert of its place, then the reward collection.
  void OnClickCollectReward(int32_t subEventIndex);

  // The goal level of step i: its goal value read as a decimal integer, 0 without the step or
  // a number.
  int32_t GetGoalLevel(int32_t step) const;
  int32_t GetPrevGoalLevel(int32_t step, int32_t level) const;
  const std::vector<std::shared_ptr<const Shared::Mission_Event>>& Steps() const {
    return _subMission_EventInfos;
  }
  const std::shared_ptr<eng::Sequence>& GaugeSequence() const { return _gaugeSeq; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetMission_EventGauge();
  void PlayGaugeSound();
  void StopGaugeSound();
  void PlayCompleteAnimation();
  float CompleteAnimationLength() const;
  Step_UI_Level_Up_Event_Mission* StepView(int32_t index) const;
  static eng::task::Task<void> ClaimAsync(eng::ObjPtr<Popup_UI_Level_Up_Event_Mission> self,
                                          int32_t position, int32_t subEventIndex);

  float _prevGaugeRatio = 0;
  std::shared_ptr<eng::Sequence> _gaugeSeq;
  std::shared_ptr<UIKit::Player_Sound> _gaugeSound;
  std::shared_ptr<const Shared::Mission_Event> _masterMission_Event;
  std::vector<std::shared_ptr<const Shared::Mission_Event>> _subMission_EventInfos;
  bool _claiming = false;
};

}  // namespace Corvel::UI::Popup
