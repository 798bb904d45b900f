/*
 * Builds the withdrawal mission list and drives two separate widgets, a rolling counter and an
 * icon that removes itself. The group fetches records grouped by cash level and clones one block
 * per group, and each block clones one row per record whose configured phase is the current one.
 * Clones are kept in lists and destroyed before a rebuild, so a refresh event can run the whole
 * path again. The coroutines hold an object pointer to their owner and test it after a wait,
 * because the owner can be destroyed meanwhile.
 */
#include "cash/missions/withdrawal_task_widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/manager_currency.h"

namespace Corvel {

namespace withdrawal_task_widgets_detail {

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}

}  // namespace withdrawal_task_widgets_detail

using namespace withdrawal_task_widgets_detail;

void ShowPhaseMarkers(int32_t p, const std::vector<eng::ObjPtr<eng::SceneObject>>& completed,
                      const std::vector<eng::ObjPtr<eng::SceneObject>>& inProgress,
                      const std::vector<eng::ObjPtr<eng::SceneObject>>& toBeActivated,
                      eng::Slider* slider) {
  // The three lists may differ in length, so the loop runs to the longest and each list is
  // bounds-checked on its own.
  const std::size_t markers = std::max({completed.size(), inProgress.size(), toBeActivated.size()});
  for (std::size_t i = 0; i < markers; ++i) {
    const int32_t phase = static_cast<int32_t>(i);
    // p counts from 1 and the index from 0. With p = 2, index 0 is completed, index 1 in progress
    // and index 2 still to be activated, so one index never shows two states.
    if (i < completed.size()) SetActive(completed[i], phase < p - 1);
    if (i < inProgress.size()) SetActive(inProgress[i], phase == p - 1);
    if (i < toBeActivated.size()) SetActive(toBeActivated[i], phase > p - 1);
  }
  if (slider) slider->SetValue(p == 1 ? 0.0f : p == 2 ? 0.5f : 1.0f);
}

// ---- one mission row ----------------------------------------------------------------------

void UI_Quest_WithdrawalTask_Progress::Init(const Data_CashExchange& data) {
  // Only the tip text depends on the config. Without one, the row still shows its progress and the
  // label keeps the text it had.
  const std::optional<CashMissionConfig> config =
      CashMissionConfigsManager::GetTargetConfigForId(data.correlationMissionId);
  if (eng::Label* label = progressText.Get()) {
    label->SetText(std::to_string(data.progress) + "/" + std::to_string(data.targetValue));
  }
  if (eng::Slider* bar = slider.Get()) {
    // A target of 0 would divide by zero, so it counts as a full bar. The casts keep the division
    // out of integers: 3 of 12 gives 0.25, not 0.
    bar->SetValue(data.targetValue == 0
                      ? 1.0f
                      : static_cast<float>(data.progress) / static_cast<float>(data.targetValue));
  }
  if (eng::Label* label = tipsText.Get(); label && config) {
    label->SetText(Util::FoundationPorts::GetStringFormat(
        config->key, "<color=#01971c>" + std::to_string(data.targetValue) + "</color>"));
  }
  SetActive(completed, data.progress >= data.targetValue);
}

// Passes the row's object references through the remap. The other widgets here do the same with
// theirs, so a new reference field needs its own line in the matching override.
void UI_Quest_WithdrawalTask_Progress::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(slider);
  remap.Remap(completed);
  remap.Remap(progressText);
  remap.Remap(tipsText);
}

// ---- one cash level -----------------------------------------------------------------------

void UI_Quest_Withdrawal_Task_Display::Init(const std::vector<Data_CashExchange>& records) {
  cashExchangeData = records;
  // front() needs at least one record. An empty list leaves the block looking as it did.
  if (records.empty()) return;
  const int32_t level = records.front().cash;
  if (eng::Label* label = cashText.Get()) {
    label->SetText(Util::FoundationPorts::MonetarySymbol() +
                   Util::FoundationPorts::ExchangeRateConversion(rt::Decimal(level)).ToString());
  }
  if (eng::Image* icon = payTypeIcon.Get()) {
    const int32_t payType = records.front().payType;
    if (payType == 1 || payType == 2) {
      UIKit::Manager_Currency::Instance().ChangeImageIcon(
          icon, payType == 1 ? "PaymentPlatform2" : "PaymentPlatform3");
    } else {
      icon->SetSprite(payTypeSprite);
    }
  }
  // The level's current phase decides the markers, the rows and whether the block shows at all.
  const int32_t p = Manager_CashMission::Instance()->GetGearAndPhaseStage(level);
  int32_t highest = 0;
  for (const Data_CashExchange& record : records) highest = std::max(highest, record.phase);
  // With records up to phase 3 and a current phase of 4, nothing is left to show. This test reads
  // the phase from the records, while the row filter below reads it from the config.
  if (highest < p) {
    GetSceneObject()->SetActive(false);
    return;
  }
  // Undoes a hide by an earlier call, which would otherwise last.
  GetSceneObject()->SetActive(true);
  ShowPhaseMarkers(p, completed, inProgress, toBeActivated, slider.Get());
  SetActive(taskDetails, true);
  // Rows from an earlier call go first, otherwise a second Init would add its rows below the old
  // ones.
  Destroy();
  for (const Data_CashExchange& record : records) {
    const std::optional<CashMissionConfig> config =
        CashMissionConfigsManager::GetTargetConfigForId(record.correlationMissionId);
    // A record without a config, or one configured for another phase, gets no row.
    if (!config || config->phase != p) continue;
    UI_Quest_WithdrawalTask_Progress* row =
        eng::InstantiateComponent(withdrawalTaskProgress.Get(), transform.Get());
    if (!row) continue;
    row->Init(record);
    row->GetSceneObject()->SetActive(true);
    withdrawalTaskProgressList.emplace_back(row);
  }
}

// Removes the rows but not the block itself. Rows that are already gone are skipped, and the
// cleared list makes a repeated call harmless.
void UI_Quest_Withdrawal_Task_Display::Destroy() {
  for (auto row = withdrawalTaskProgressList.rbegin(); row != withdrawalTaskProgressList.rend();
       ++row) {
    if (UI_Quest_WithdrawalTask_Progress* item = row->Get()) eng::Destroy(item->GetSceneObject());
  }
  withdrawalTaskProgressList.clear();
}

// payTypeSprite is a shared_ptr, not an object pointer, and is not passed through the remap.
void UI_Quest_Withdrawal_Task_Display::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(cashText);
  remap.Remap(payTypeIcon);
  for (auto& marker : completed) remap.Remap(marker);
  for (auto& marker : inProgress) remap.Remap(marker);
  for (auto& marker : toBeActivated) remap.Remap(marker);
  remap.Remap(slider);
  remap.Remap(taskDetails);
  remap.Remap(withdrawalTaskProgress);
  remap.Remap(transform);
}

// ---- the list -----------------------------------------------------------------------------

void UI_WithdrawalTask_Group::Init() {
  data = CashExchangeManager::GetWithdrawalStatusList();
  // Runs before the empty check, so that a list which has become empty also clears the blocks on
  // screen.
  Destroy();
  if (data.empty()) return;
  eng::ObjPtr<UI_WithdrawalTask_Group> self(this);
  // The loop walks a copy because filling a block can run other code. A nested Init would replace
  // the data member, and destroying the group would free it, while the loop still refers to its
  // elements.
  const auto groups = data;
  for (const std::vector<Data_CashExchange>& group : groups) {
    UI_Quest_Withdrawal_Task_Display* block =
        eng::InstantiateComponent(uiQuestWithdrawalTaskDisplay.Get(), transform.Get());
    if (!block) continue;
    // Listed before it is filled, so a Destroy reached during the fill finds this block too.
    withdrawalList.emplace_back(block);
    block->Init(group);
    // If the fill destroyed the group, its list and transform may no longer be touched.
    if (!self.IsAlive()) return;
  }
}

void UI_WithdrawalTask_Group::Destroy() {
  for (auto block = withdrawalList.rbegin(); block != withdrawalList.rend(); ++block) {
    if (UI_Quest_Withdrawal_Task_Display* item = block->Get()) {
      // The block's rows are destroyed before the object that holds the block.
      item->Destroy();
      eng::Destroy(item->GetSceneObject());
    }
  }
  withdrawalList.clear();
}

void UI_WithdrawalTask_Group::OnEnable() {
  // Enabling only subscribes and does not fill the list; that takes a call to Init or the next
  // refresh. The flag keeps a repeated enable from registering a second handler.
  if (isSubscribed) return;
  eng::ObjPtr<UI_WithdrawalTask_Group> self(this);
  subscription = Manager_CashMission::Instance()->AddRefreshCashMissionEvent([self] {
    if (self.IsAlive()) self->Init();
  });
  isSubscribed = true;
}

void UI_WithdrawalTask_Group::OnDisable() {
  Unsubscribe();
}

void UI_WithdrawalTask_Group::OnDestroy() {
  Unsubscribe();
}

void UI_WithdrawalTask_Group::Unsubscribe() {
  // Both disabling and destruction lead here, and the flag turns the second call into a no-op.
  if (!isSubscribed) return;
  isSubscribed = false;
  // The manager may already be gone at this point, so it is reached only while its instance is
  // valid.
  if (Manager_CashMission::IsValidInstance())
    Manager_CashMission::Instance()->RemoveRefreshCashMissionEvent(subscription);
}

void UI_WithdrawalTask_Group::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(uiQuestWithdrawalTaskDisplay);
  remap.Remap(transform);
}

// ---- the tab button -----------------------------------------------------------------------

void Button_WithdrawalTask::Show(bool isOn) {
  SetActive(btnOn, isOn);
  SetActive(btnOff, !isOn);
  if (eng::LayoutElement* element = layout.Get()) {
    const float width = static_cast<float>(isOn ? onWidth : offWidth);
    element->SetPreferredWidth(width);
    // With the minimum equal to the preferred width, a layout has no room to squeeze the button.
    element->SetMinWidth(width);
  }
  // The red dot and the lock notice share one position per state.
  const eng::Vector2 at = isOn ? onRedDotRoot : offRedDotRoot;
  if (eng::LayoutRect* rect = redDotRoot.Get()) rect->SetAnchoredPosition(at);
  if (eng::LayoutRect* rect = lockNoticeRoot.Get()) rect->SetAnchoredPosition(at);
}

void Button_WithdrawalTask::OnClick() {
  Show(true);
  // Set before the callback, so code run by TabShow already sees the tab as selected.
  Manager_CashMission::Instance()->_selectedButton_WithdrawalIndex = true;
  // Calls a copy, so the callable outlives a handler that replaces TabShow or destroys the button.
  const std::function<void(bool)> tabShow = TabShow;
  if (tabShow) tabShow(true);
}

void Button_WithdrawalTask::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(btnOff);
  remap.Remap(btnOn);
  remap.Remap(layout);
  remap.Remap(redDotRoot);
  remap.Remap(lockNoticeRoot);
}

// ---- the rolling counter ------------------------------------------------------------------

void ElectricMeter::SetStart() {
  for (std::size_t reel = 0; reel < digits.size(); ++reel) {
    eng::Label* label = digits[reel].Get();
    if (!label) continue;
    label->SetText("0\n1\n2\n3\n4\n5\n6\n7\n8\n9");
    // Ten lines of text make one digit's height a tenth of the total: 400 gives 40. Before this
    // has run, the heights are 0 and Place leaves the reels at y = 0.
    lineHeights[reel] = label->PreferredHeight() / 10.0f;
    currentDigitValues[reel] = 0.0f;
    targetDigits[reel] = 0;
    Place(reel);
  }
  currentAnimation.Stop();
  isAnimating = false;
}

void ElectricMeter::SetValue(float value) {
  // A value that arrives during a roll is dropped, not queued. This includes AddValue, which comes
  // through here.
  if (isAnimating) {
    eng::Log::Warning("动画正在进行中，请等待动画完成");
    return;
  }
  Start(value);
}

void ElectricMeter::SetValueForce(float value) {
  Start(value);
}

void ElectricMeter::Start(float value) {
  // Hundredths, halves to the even neighbour (the default rounding mode).
  const auto c = static_cast<int64_t>(std::nearbyint(static_cast<double>(value) * 100.0));
  // 12.34 becomes 1234 and splits into 1, 2, 3, 4. Higher digits fall away: 123.45 shows as 23.45.
  targetDigits = {static_cast<int32_t>(c / 1000 % 10), static_cast<int32_t>(c / 100 % 10),
                  static_cast<int32_t>(c / 10 % 10), static_cast<int32_t>(c % 10)};
  currentAnimation.Stop();
  // Raised before the routine starts, so a SetValue right after this one is already refused.
  isAnimating = true;
  eng::ObjPtr<ElectricMeter> self(this);
  currentAnimation = eng::task::StartRoutine(this, [self] { return Roll(self); });
}

eng::task::Task<void> ElectricMeter::Roll(eng::ObjPtr<ElectricMeter> self) {
  self->isAnimating = true;
  float elapsed = 0.0f;
  // Progress is measured from these fixed starting positions, not from the previous frame.
  std::array<float, 4> start = self->currentDigitValues;
  while (elapsed < self->animationDuration) {
    co_await eng::task::NextFrame();
    if (!self) co_return;
    elapsed += eng::Time::DeltaTime();
    // Capped at 1 so a long frame cannot overshoot. A duration of 0 skips the loop, and with it
    // this division.
    const float share = std::min(elapsed / self->animationDuration, 1.0f);
    for (std::size_t reel = 0; reel < 4; ++reel) {
      float position =
          start[reel] + share * CalculateScrollDistance(start[reel], self->targetDigits[reel]);
      // Wraps a reel past 9 by moving position and start back together. From 8 to 2 the distance
      // is 4: at half time the position is 10, which becomes 0 with start -2. The distance from -2
      // to 2 is still 4, so the motion goes on without a jump.
      if (position >= 9.5f) {
        position -= 10.0f;
        start[reel] -= 10.0f;
      }
      self->currentDigitValues[reel] = position;
      self->Place(reel);
    }
  }
  // Lands exactly on the digits, clearing rounding remainders.
  for (std::size_t reel = 0; reel < 4; ++reel) {
    self->currentDigitValues[reel] = static_cast<float>(self->targetDigits[reel]);
    self->Place(reel);
  }
  // Lowered before the handlers run, so one of them can start the next roll through SetValue.
  self->isAnimating = false;
  RaiseGuarded(self.Get(), self->onAnimationComplete);
}

void ElectricMeter::Place(std::size_t reel) {
  eng::Label* label = digits[reel].Get();
  if (!label) return;
  if (eng::LayoutRect* rect = eng::LayoutRect::Of(label->GetSceneObject())) {
    eng::Vector2 at = rect->AnchoredPosition();
    // Position 3 with a line height of 40 gives y = 120. The x coordinate is kept.
    at.y = currentDigitValues[reel] * lineHeights[reel];
    rect->SetAnchoredPosition(at);
  }
}

eng::task::Task<void> ElectricMeter::SetValueAsync(eng::ObjPtr<ElectricMeter> self, float value) {
  while (self && self->isAnimating) co_await eng::task::NextFrame();
  if (!self) co_return;
  // SetValue raises isAnimating before it returns, so the wait below covers the roll just
  // requested.
  self->SetValue(value);
  while (self && self->isAnimating) co_await eng::task::NextFrame();
}

float ElectricMeter::GetCurrentValue() const {
  // Reads the reels where they stand, so during a roll the result lies between digits rather than
  // at the target.
  return currentDigitValues[0] * 10.0f + currentDigitValues[1] + currentDigitValues[2] * 0.1f +
         currentDigitValues[3] * 0.01f;
}

float ElectricMeter::CalculateScrollDistance(float start, int32_t target) {
  const auto to = static_cast<float>(target);
  // Reels only roll forwards: 3 to 7 takes 4 lines, 7 to 3 takes 6 by way of 9 and 0, and an equal
  // digit takes none.
  return to >= start ? to - start : to + 10.0f - start;
}

void ElectricMeter::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& reel : digits) remap.Remap(reel);
}

// ---- the ticket icon ----------------------------------------------------------------------

void Consume_Ticket_Common_Icon::Play(int32_t ticketCount) {
  if (eng::Label* label = text.Get()) label->SetText(std::to_string(ticketCount));
  eng::task::Forget(RemoveLater(eng::ObjPtr<Consume_Ticket_Common_Icon>(this)));
}

eng::task::Task<void> Consume_Ticket_Common_Icon::RemoveLater(
    eng::ObjPtr<Consume_Ticket_Common_Icon> self) {
  // The delay is read once, so changing DelaySec during the wait has no effect. 1.5 seconds gives
  // 1500 ms.
  co_await eng::task::DelayMs(static_cast<int>(self->DelaySec * 1000.0f));
  if (!self) co_return;
  eng::Destroy(self->GetSceneObject());
}

void Consume_Ticket_Common_Icon::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(text);
}

}  // namespace Corvel
