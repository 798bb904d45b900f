// The withdrawal-task widgets: a row per mission of the current phase, a block per cash level
// with its phase markers, the list of blocks on the quest screen, and the list's tab button.
// The rolling four-digit counter and the floating ticket-count icon stand beside them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cash/missions/cash_mission_event.h"
#include "cash/missions/data_cash_exchange.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"

namespace eng {
class Image;
class Label;
class LayoutElement;
class LayoutRect;
class SceneObject;
class Slider;
class Sprite;
}  // namespace eng

namespace Corvel {

// The phase markers and slider of a level at current phase p (phases 1 to 3): earlier
// markers completed, the current in progress, later ones to be activated; the slider 0 for
// phase 1, 0.5 for phase 2 and 1 otherwise.
void ShowPhaseMarkers(int32_t p, const std::vector<eng::ObjPtr<eng::SceneObject>>& completed,
                      const std::vector<eng::ObjPtr<eng::SceneObject>>& inProgress,
                      const std::vector<eng::ObjPtr<eng::SceneObject>>& toBeActivated,
                      eng::Slider* slider);

// One mission row.
class UI_Quest_WithdrawalTask_Progress : public eng::Cloneable<UI_Quest_WithdrawalTask_Progress> {
 public:
  eng::ObjPtr<eng::Slider> slider;
  eng::ObjPtr<eng::SceneObject> completed;
  eng::ObjPtr<eng::Label> progressText;
  eng::ObjPtr<eng::Label> tipsText;

  // "progress/target", the slider at progress / target, the template's description with the
  // target in green, and the completed mark at the target.
  void Init(const Data_CashExchange& data);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// One cash level: its amount, payout icon, phase markers and the rows of its current phase.
class UI_Quest_Withdrawal_Task_Display : public eng::Cloneable<UI_Quest_Withdrawal_Task_Display> {
 public:
  eng::ObjPtr<eng::Label> cashText;
  eng::ObjPtr<eng::Image> payTypeIcon;
  std::shared_ptr<eng::Sprite> payTypeSprite;
  std::vector<eng::ObjPtr<eng::SceneObject>> completed;
  std::vector<eng::ObjPtr<eng::SceneObject>> inProgress;
  std::vector<eng::ObjPtr<eng::SceneObject>> toBeActivated;
  eng::ObjPtr<eng::Slider> slider;
  eng::ObjPtr<eng::SceneObject> taskDetails;
  eng::ObjPtr<UI_Quest_WithdrawalTask_Progress> withdrawalTaskProgress;
  eng::ObjPtr<eng::SceneObject> transform;

  // Fills the block from the records of one level; a level whose phases are all done hides
  // the block.
  void Init(const std::vector<Data_CashExchange>& data);
  // Destroys the rows, last first.
  void Destroy();
  const std::vector<eng::ObjPtr<UI_Quest_WithdrawalTask_Progress>>& Rows() const {
    return withdrawalTaskProgressList;
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<Data_CashExchange> cashExchangeData;
  std::vector<eng::ObjPtr<UI_Quest_WithdrawalTask_Progress>> withdrawalTaskProgressList;
};

// The withdrawal-task list of the quest screen: a block per level with records; it rebuilds
// itself on the missions' refresh while it is active.
class UI_WithdrawalTask_Group : public eng::Cloneable<UI_WithdrawalTask_Group> {
 public:
  eng::ObjPtr<UI_Quest_Withdrawal_Task_Display> uiQuestWithdrawalTaskDisplay;
  eng::ObjPtr<eng::SceneObject> transform;

  void Init();
  // Destroys the blocks, last first.
  void Destroy();
  const std::vector<eng::ObjPtr<UI_Quest_Withdrawal_Task_Display>>& Blocks() const {
    return withdrawalList;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Unsubscribe();

  std::vector<std::vector<Data_CashExchange>> data;
  std::vector<eng::ObjPtr<UI_Quest_Withdrawal_Task_Display>> withdrawalList;
  bool isSubscribed = false;
  int subscription = 0;
};

// The quest screen's withdrawal-task tab button. The quest screen's category tab group is
// reached through TabShow, which it fills.
class Button_WithdrawalTask : public eng::Cloneable<Button_WithdrawalTask> {
 public:
  eng::ObjPtr<eng::SceneObject> btnOff;
  eng::ObjPtr<eng::SceneObject> btnOn;
  eng::ObjPtr<eng::LayoutElement> layout;
  int32_t onWidth = 0;
  int32_t offWidth = 0;
  eng::ObjPtr<eng::LayoutRect> redDotRoot;
  eng::ObjPtr<eng::LayoutRect> lockNoticeRoot;
  eng::Vector2 onRedDotRoot;
  eng::Vector2 offRedDotRoot;
  // The category tab group's TabShow (turns the quest tabs off and shows the task list).
  std::function<void(bool)> TabShow;

  void Show(bool isOn);
  void OnClick();
  void Initial() { Show(false); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// A rolling counter from 00.00 to 99.99: four reels (tens, units, tenths, hundredths), each a
// column of the ten digits that rolls upwards through 9 to 0.
class ElectricMeter : public eng::Cloneable<ElectricMeter> {
 public:
  std::array<eng::ObjPtr<eng::Label>, 4> digits;
  float animationDuration = 0.5f;

  // Fills the reels and puts them at 0.
  void SetStart();
  // Rolls to the value (its last four digits at hundredths, halves to even) unless a roll
  // runs, which only logs a warning.
  void SetValue(float value);
  // Rolls to the value from where the reels are, replacing a running roll.
  void SetValueForce(float value);
  // Waits for a running roll, rolls to the value and waits for that roll.
  static eng::task::Task<void> SetValueAsync(eng::ObjPtr<ElectricMeter> self, float value);
  void AddValue(float increment) { SetValue(GetCurrentValue() + increment); }
  float GetCurrentValue() const;
  bool IsAnimating() const { return isAnimating; }
  static float CalculateScrollDistance(float start, int32_t target);
  // The reel positions in lines, and the digits rolled to.
  const std::array<float, 4>& CurrentDigitValues() const { return currentDigitValues; }
  const std::array<int32_t, 4>& TargetDigits() const { return targetDigits; }
  const std::array<float, 4>& LineHeights() const { return lineHeights; }

  int AddOnAnimationComplete(std::function<void()> handler) {
    return onAnimationComplete.Add(std::move(handler));
  }
  void RemoveOnAnimationComplete(int id) { onAnimationComplete.Remove(id); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Start(float value);
  void Place(std::size_t reel);
  static eng::task::Task<void> Roll(eng::ObjPtr<ElectricMeter> self);

  std::array<float, 4> currentDigitValues{};
  std::array<int32_t, 4> targetDigits{};
  std::array<float, 4> lineHeights{};
  bool isAnimating = false;
  eng::task::Routine currentAnimation;
  CashMissionEvent<> onAnimationComplete;
};

// The floating ticket count: shows the count, then removes itself after DelaySec.
class Consume_Ticket_Common_Icon : public eng::Cloneable<Consume_Ticket_Common_Icon> {
 public:
  float DelaySec = 1.0f;
  eng::ObjPtr<eng::Label> text;

  void Play(int32_t ticketCount);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> RemoveLater(eng::ObjPtr<Consume_Ticket_Common_Icon> self);
};

}  // namespace Corvel
