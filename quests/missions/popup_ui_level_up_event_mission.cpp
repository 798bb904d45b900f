/*
 * Runs the level-up event's popup: it loads the event and its sub events as steps, fills one view
 * per step, and plays a tween sequence that moves the gauge through the steps already reached.
 * Steps, views, offers, masks and claim buttons are matched by index, while a claim tap carries
 * the sub event's own index and looks its position up again. A claim first plays a rewarded advert
 * and then goes to the outgame driver. The gauge's Init has to run before the sequence is built,
 * because the sequence reads the fractions computed there. Work that continues across frames holds
 * checked handles, since the popup can be destroyed in between.
 */
#include "quests/missions/popup_ui_level_up_event_mission.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/core/arg_parser.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::UI::Popup {

namespace {

namespace Ext = Util::Extension;

void SetObjectActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Gives null both for an index outside the list and for an entry whose object is gone, so callers
// need a single check. The gauge sequence relies on this when it asks for the step after the last
// one.
template <class T>
T* At(const std::vector<eng::ObjPtr<T>>& list, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

// Mathf.Approximately: the difference below a millionth of the larger magnitude, or below 8
// times the smallest positive float.
bool Approximately(float a, float b) {
  // For two ratios near 0.5 the tolerance is about 0.0000005. The second term keeps it above zero
  // when both values are 0, so that equal zeros still compare as equal.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
}

// Compares the step's own progress counters and not the player's level, and a value equal to the
// target counts as reached.
bool IsReached(const Shared::Mission_Event& step) {
  return step.currentValue >= step.targetValue;
}

}  // namespace

// --- Step view ---

void Step_UI_Level_Up_Event_Mission::SetGoalLevel(int32_t level) {
  if (GoalLevel) GoalLevel->SetText(Util::FoundationPorts::GetStringFormat(GoalLevelKey, level));
}

// Shows the first reward alone, although the popup counts all of a step's rewards as collectable.
// An empty list leaves the view as it was.
void Step_UI_Level_Up_Event_Mission::SetPrize(const std::vector<Shared::ItemTypeValue>& rewards) {
  if (rewards.empty()) return;
  if (MissionReward) MissionReward->Set(&rewards.front());
  eng::task::Forget(RebuildRewardAtEndOfFrame(eng::ObjPtr<Step_UI_Level_Up_Event_Mission>(this)));
}

eng::task::Task<void> Step_UI_Level_Up_Event_Mission::RebuildRewardAtEndOfFrame(
    eng::ObjPtr<Step_UI_Level_Up_Event_Mission> self) {
  // The rebuild waits for the end of the frame in which the prize was set. The step may be
  // destroyed during that wait, hence the handle passed in and the check after it.
  co_await eng::task::WaitForEndOfFrame();
  if (self && self->RewardRoot) Ext::ForceRebuildLayoutImmediate(self->RewardRoot.Get());
}

void Step_UI_Level_Up_Event_Mission::SetCompleteStamp(bool visible, bool immediately) {
  SetObjectActive(CompleteStamp, !visible);
  // Plays from the clip's end (1.0), so a step received earlier appears in its finished pose at
  // once. PlayCompleteStepAnimation starts the same clip at 0 to show it in full.
  if (visible && immediately && CompleteStepAnimator && !CompleteStepAnimation.empty()) {
    CompleteStepAnimator->Play(CompleteStepAnimation, -1, 1.0f);
  }
}

void Step_UI_Level_Up_Event_Mission::SetGoalFxPlay(bool play) {
  for (const auto& fx : GoalFxList) {
    if (!fx) continue;
    if (play) {
      fx->Play();
    } else {
      fx->Stop();
    }
  }
}

void Step_UI_Level_Up_Event_Mission::PlayCompleteStepAnimation() {
  // A step without an animator or a key stays silent too, unlike the popup's own completion, which
  // plays its sound before checking for an animator.
  if (!CompleteStepAnimator || CompleteStepAnimation.empty()) return;
  if (!CompleteStepSoundCode.empty())
    UIKit::Manager_Sound::Instance().PlaySound(CompleteStepSoundCode, 1.0f);
  SetObjectActive(CompleteStamp, false);
  // The animator may still hold the finished pose of an earlier play, so it is reset before the
  // clip starts again from 0.
  CompleteStepAnimator->Rebind();
  CompleteStepAnimator->Play(CompleteStepAnimation, -1, 0.0f);
}

// Zero stands for "nothing to play", so the sequence that appends this as an interval moves
// straight on.
float Step_UI_Level_Up_Event_Mission::GetCompleteStepAnimationLength() const {
  if (!CompleteStepAnimator || CompleteStepAnimation.empty()) return 0;
  return Ext::GetClipLength(CompleteStepAnimator.Get(), CompleteStepAnimation);
}

// A cloned step has to point at its own children and not at the template's. A new object handle in
// this class needs a line here as well.
void Step_UI_Level_Up_Event_Mission::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(GoalLevel);
  remap.Remap(CompleteStamp);
  for (auto& fx : GoalFxList) remap.Remap(fx);
  remap.Remap(RewardRoot);
  remap.Remap(MissionReward);
  remap.Remap(CompleteStepAnimator);
}

// --- Gauge ---

void Gauge_UI_Level_Up_Event_Mission::Init() {
  // Turns the marks into fill fractions and the distance of each from the one before. Marks at
  // 300, 600 and 900 on a 900 wide background give fills of 1/3, 2/3 and 1, each 1/3 apart.
  // Clearing first lets the popup be initialised again.
  _fillAmountPerStep.clear();
  _fillAmountDiffPerStep.clear();
  const bool horizontal = Type == UIEventProgressGaugeType::Horizontal;
  const float length = Bg ? (horizontal ? Bg->Size().x : Bg->Size().y) : 0.0f;
  for (const auto& line : Lines) {
    float f = 0;
    // A missing mark or a background without size counts as 0 instead of being skipped, so the
    // fractions stay in line with the step indices and nothing is divided by zero.
    if (line && length != 0) {
      f = (horizontal ? line->AnchoredPosition().x : line->AnchoredPosition().y) / length;
    }
    // The difference has to be taken before this mark's fraction is pushed, because back() must
    // still be the previous mark.
    _fillAmountDiffPerStep.push_back(_fillAmountPerStep.empty() ? f
                                                                : f - _fillAmountPerStep.back());
    _fillAmountPerStep.push_back(f);
  }
}

float Gauge_UI_Level_Up_Event_Mission::GetGaugeAmount(int32_t step, int32_t prevGoal, int32_t goal,
                                                      int32_t level) const {
  // The fill is where the previous step ended plus the reached share of this step's own length.
  // For step 1 with goals 10 and 20 and level 15, the marks at 1/3 and 2/3 give 1/3 + 0.5 * 1/3 =
  // 0.5. Steps beyond the last mark start from a full gauge.
  const auto count = static_cast<int32_t>(_fillAmountPerStep.size());
  float base = 0;
  if (step > 0)
    base = step - 1 < count ? _fillAmountPerStep[static_cast<std::size_t>(step - 1)] : 1.0f;
  float t = 0;
  // GetGoalLevel returns 0 for a step that does not exist, so a zero goal after a real one is
  // treated as a completed step.
  if (prevGoal >= 1 && goal == 0) {
    t = 1;
  } else if (goal == prevGoal) {
    // A step whose goal equals the previous one has no length of its own: reached or not.
    t = level >= goal ? 1.0f : 0.0f;
  } else {
    // Equal goals were handled above, so the divisor is not zero. A level below the previous goal
    // gives 0 and not a negative share.
    t = std::max(0.0f, static_cast<float>(level - prevGoal) / static_cast<float>(goal - prevGoal));
  }
  float span = 0;
  if (step >= 0)
    span = step < count ? _fillAmountDiffPerStep[static_cast<std::size_t>(step)] : 1.0f;
  const float value = base + t * span;
  // Keeps the result between 0.05 and 1, so the bar shows a small fill even with no progress, and
  // the caller gets a positive ratio whenever a gauge exists.
  if (value > 1) return 1;
  if (value < 0.05f) return 0.05f;
  return value;
}

std::shared_ptr<eng::Tween> Gauge_UI_Level_Up_Event_Mission::StartGaugeIncrease(float value) {
  // A tween still running is completed before it is killed, so the slider jumps to that tween's
  // end value and the new one continues from there.
  if (_tween) {
    _tween->Complete();
    _tween->Kill();
    _tween.reset();
  }
  _tween = GaugeTween(value);
  return _tween;
}

// Builds the tween without storing it, so the popup can append it to its own sequence. The result
// is null when there is no slider, and callers have to check for that.
std::shared_ptr<eng::Tween> Gauge_UI_Level_Up_Event_Mission::GaugeTween(float value) const {
  if (!Slider) return nullptr;
  auto tween = eng::UiTweens::Value(Slider.Get(), value, 1.0f);
  tween->SetEase(eng::Ease::InQuad);
  return tween;
}

void Gauge_UI_Level_Up_Event_Mission::ResetGaugeAmount() {
  if (Slider) Slider->SetValue(0);
}

void Gauge_UI_Level_Up_Event_Mission::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Bg);
  remap.Remap(Slider);
  for (auto& line : Lines) remap.Remap(line);
}

// --- Popup ---

void Popup_UI_Level_Up_Event_Mission::Init(int32_t eventIndex) {
  const auto& container =
      Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  // An unknown event leaves the master null and the step list empty, and Init stops before it
  // touches any view. Past that return the container is known to exist.
  _masterMission_Event = container ? container->GetData(eventIndex) : nullptr;
  _prevGaugeRatio = 0;
  _subMission_EventInfos.clear();
  if (!_masterMission_Event) return;
  SetEndTime(_masterMission_Event->eventEndTime);

  if (auto subs = container->GetSubEventList(eventIndex)) {
    for (const auto& sub : *subs) _subMission_EventInfos.push_back(sub);
  }
  // An event without sub events becomes its own single step, so the code below can treat both
  // kinds alike.
  if (_subMission_EventInfos.empty()) _subMission_EventInfos.push_back(_masterMission_Event);

  for (std::size_t i = 0; i < _subMission_EventInfos.size(); ++i) {
    Step_UI_Level_Up_Event_Mission* view = StepView(static_cast<int32_t>(i));
    const auto& step = _subMission_EventInfos[i];
    if (!view || !step) continue;
    view->SetGoalLevel(GetGoalLevel(static_cast<int32_t>(i)));
    view->SetPrize(std::vector<Shared::ItemTypeValue>(step->rewards.begin(), step->rewards.end()));
    view->SetCompleteStamp(step->isReceived, true);
    view->SetGoalFxPlay(false);
  }
  SetCollectableRewardInfo();
  // The fractions have to be ready before the sequence is built on the next line, which turns
  // levels into fills with them.
  if (MissionProgressGauge) MissionProgressGauge->Init();
  SetMission_EventGauge();
  SetTermsLink(_masterMission_Event->termsText.Value(), _masterMission_Event->termsUrl.Value());
}

// Returns 0 for a step outside the list or without a record, and passes 0 as the fallback for
// parsing the goal's text. GetGaugeAmount gives a goal of 0 a meaning of its own.
int32_t Popup_UI_Level_Up_Event_Mission::GetGoalLevel(int32_t step) const {
  if (step < 0 || static_cast<std::size_t>(step) >= _subMission_EventInfos.size()) return 0;
  const auto& record = _subMission_EventInfos[static_cast<std::size_t>(step)];
  return record ? ::Util::Runtime::ArgParser::ToInt(record->goalValue.Value(), 0) : 0;
}

// The first step has no earlier goal, so one is made up. With goal 10 and level 6 it is 2 * 6 - 10
// = 2, and (6 - 2) / (10 - 2) is one half; at level 4 it is held at 0, which gives 4 / 10. Once
// the goal is reached it is goal - 1, so the share is at least 1.
int32_t Popup_UI_Level_Up_Event_Mission::GetPrevGoalLevel(int32_t step, int32_t level) const {
  if (step >= 1) return GetGoalLevel(step - 1);
  const int32_t goal = GetGoalLevel(step);
  // Below the first goal the step shows half full while twice the level reaches the goal.
  return level < goal ? std::max(0, 2 * level - goal) : std::max(0, goal - 1);
}

Step_UI_Level_Up_Event_Mission* Popup_UI_Level_Up_Event_Mission::StepView(int32_t index) const {
  return At(MissionStepUiList, index);
}

void Popup_UI_Level_Up_Event_Mission::SetCollectableRewardInfo() {
  _collectableRewardList.clear();
  _rewardsBySubEvenet.clear();
  // Clears all buttons up front, because one without a step gets no new listener below and would
  // keep the one from an earlier event.
  for (const auto& button : CollectButtons)
    if (button) button->OnClick().RemoveAllListeners();
  // Runs to the longer of the two lists, so buttons left over when the event has fewer steps still
  // get their offer hidden and their mask shown.
  const std::size_t count = std::max(_subMission_EventInfos.size(), CollectButtons.size());
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<int32_t>(i);
    const Shared::Mission_Event* step =
        i < _subMission_EventInfos.size() ? _subMission_EventInfos[i].get() : nullptr;
    if (step) {
      _rewardsBySubEvenet[step->eventIndex] =
          std::vector<Shared::ItemTypeValue>(step->rewards.begin(), step->rewards.end());
      // The listener is set whatever the step's state; whether the player can press it depends on
      // the offer shown or hidden below. It carries the sub event's index, which
      // OnClickCollectReward resolves to a position at the time of the tap.
      if (eng::Button* button = At(CollectButtons, index)) {
        const int32_t subEventIndex = step->eventIndex;
        Ext::SetOnClickListener(button,
                                [this, subEventIndex] { OnClickCollectReward(subEventIndex); });
      }
    }
    eng::SceneObject* ad = At(WatchAdBtns, index);
    eng::SceneObject* mask = At(RewardMasks, index);
    // A step not yet reached keeps the offer and mask as the layout set them.
    if (step && !step->isReceived && !IsReached(*step)) continue;
    if (step && !step->isReceived) {
      if (ad) ad->SetActive(true);
      if (mask) mask->SetActive(false);
      _collectableRewardList.insert(_collectableRewardList.end(), step->rewards.begin(),
                                    step->rewards.end());
    } else {
      // Reached when the step was already received or when there is no step at this index; neither
      // has anything to claim.
      if (ad) ad->SetActive(false);
      if (mask) mask->SetActive(true);
    }
  }
  // Names the whole event and not a single step, and is 0 when no reward is waiting.
  CompleteEventIndex = !_collectableRewardList.empty() && _masterMission_Event
                           ? _masterMission_Event->eventIndex
                           : 0;
}

void Popup_UI_Level_Up_Event_Mission::PlayGaugeSound() {
  _gaugeSound = UIKit::Manager_Sound::Instance().PlaySound(GaugeIncreaseSoundCode, 1.0f);
}

void Popup_UI_Level_Up_Event_Mission::StopGaugeSound() {
  if (_gaugeSound && _gaugeSound->IsPlaying()) _gaugeSound->Stop();
  _gaugeSound.reset();
}

// The sound does not depend on the animator, so a popup without a completion animation is still
// heard.
void Popup_UI_Level_Up_Event_Mission::PlayCompleteAnimation() {
  if (!CompleteSoundCode.empty())
    UIKit::Manager_Sound::Instance().PlaySound(CompleteSoundCode, 1.0f);
  if (!CompleteAnimator || CompleteAnimation.empty()) return;
  CompleteAnimator->Rebind();
  CompleteAnimator->Play(CompleteAnimation, -1, 0.0f);
}

float Popup_UI_Level_Up_Event_Mission::CompleteAnimationLength() const {
  if (!CompleteAnimator || CompleteAnimation.empty()) return 0;
  return Ext::GetClipLength(CompleteAnimator.Get(), CompleteAnimation);
}

// Queues sounds, tweens and callbacks in the order they are to happen; they run once Play is
// called at the end. The master event has to be set, which Init ensures by returning early without
// one.
void Popup_UI_Level_Up_Event_Mission::SetMission_EventGauge() {
  // The previous sequence is killed first, or its remaining tweens and callbacks would compete
  // with the new ones for the same slider and step views.
  if (_gaugeSeq) _gaugeSeq->Kill();
  StopGaugeSound();
  Gauge_UI_Level_Up_Event_Mission* gauge = MissionProgressGauge.Get();
  if (gauge) gauge->ResetGaugeAmount();
  auto seq = eng::Sequence::Create();
  // The callbacks touch the popup: the sequence dies with it.
  seq->SetLink(this);
  _gaugeSeq = seq;
  const int32_t level = Data::Manager_Client_Info::Instance().Info_User_Level().GetLevel();
  const Shared::Mission_Event& master = *_masterMission_Event;
  // Appends nothing when the gauge or its slider is missing, so the callbacks around it still run
  // in order. It captures the local sequence by reference and is therefore used during this call
  // alone, never from a callback.
  auto tweenTo = [gauge, &seq](float value) {
    if (!gauge) return;
    if (auto tween = gauge->GaugeTween(value)) seq->Append(tween);
  };

  if (master.currentValue >= master.targetValue) {
    if (master.isReceived) {
      seq->AppendCallback([this] { PlayGaugeSound(); });
      tweenTo(1.0f);
      if (StepView(master.currentValue - 1))
        seq->AppendCallback([this] { PlayCompleteAnimation(); });
    }
  } else {
    // The master's counter serves as the index of the first step to animate: with 1 of 3, the loop
    // starts at the second step and the bar runs from empty straight into it.
    for (int32_t a = master.currentValue; a < master.targetValue; ++a) {
      if (a < 0 || static_cast<std::size_t>(a) >= _subMission_EventInfos.size() ||
          !_subMission_EventInfos[static_cast<std::size_t>(a)])
        continue;
      const Shared::Mission_Event& step = *_subMission_EventInfos[static_cast<std::size_t>(a)];
      const int32_t prevGoal = GetPrevGoalLevel(a, level);
      const int32_t goal = GetGoalLevel(a);
      if (!IsReached(step)) {
        const float ratio = gauge ? gauge->GetGaugeAmount(a, prevGoal, goal, level) : 0.0f;
        // Skips a tween that would not move the bar. With goals 10 and 20 and level 10, the first
        // step has already filled it to 1/3 and the second step's ratio is 1/3 as well.
        if (ratio > 0 && !Approximately(ratio, _prevGaugeRatio)) {
          seq->AppendCallback([this] { PlayGaugeSound(); });
          tweenTo(ratio);
          seq->AppendCallback([this] { StopGaugeSound(); });
          _prevGaugeRatio = ratio;
        }
        if (StepView(a))
          seq->AppendCallback([this, a] {
            if (auto* view = StepView(a)) view->SetGoalFxPlay(true);
          });
        // Steps are taken in order, so the first one not reached is where the bar stops, and later
        // steps are not looked at.
        break;
      }
      seq->AppendCallback([this] { PlayGaugeSound(); });
      // Passing the goal as the level makes the share exactly 1, so the bar stops at this step's
      // mark even when the player's level is far beyond it.
      const float full = gauge ? gauge->GetGaugeAmount(a, prevGoal, goal, goal) : 0.0f;
      tweenTo(full);
      _prevGaugeRatio = full;
      // A step already received is just passed by the bar; its finished pose was set in Init.
      if (step.isReceived) continue;
      if (Step_UI_Level_Up_Event_Mission* view = StepView(a)) {
        seq->AppendCallback([this, a] {
          StopGaugeSound();
          if (auto* v = StepView(a)) v->PlayCompleteStepAnimation();
        });
        // Holds the sequence for the clip's length, so the bar does not move on to the next step
        // while this one's completion is still playing.
        seq->AppendInterval(view->GetCompleteStepAnimationLength());
      }
      // With three views, completing the last one (index 2) finds no view at 3, so the popup's own
      // completion plays instead of the next step's goal effect.
      if (StepView(a + 1)) {
        seq->AppendCallback([this, a] {
          if (auto* next = StepView(a + 1)) next->SetGoalFxPlay(true);
        });
      } else {
        seq->AppendCallback([this] { PlayCompleteAnimation(); });
        seq->AppendInterval(CompleteAnimationLength());
      }
    }
  }
  seq->Play();
}

void Popup_UI_Level_Up_Event_Mission::OnClickCollect() {
  Remove();
}

void Popup_UI_Level_Up_Event_Mission::OnClickCollectReward(int32_t subEventIndex) {
  auto found =
      std::find_if(_subMission_EventInfos.begin(), _subMission_EventInfos.end(),
                   [&](const auto& step) { return step && step->eventIndex == subEventIndex; });
  if (found == _subMission_EventInfos.end()) {
    eng::Log::Error("[Levelblast] sub mission not exist");
    return;
  }
  const auto position = static_cast<int32_t>(found - _subMission_EventInfos.begin());
  // ClaimAsync uses the position to index its array of three advert placements without a check, so
  // anything outside 0 to 2 has to stop here.
  if (position < 0 || position > 2) {
    eng::Log::Error("[Levelblast] invaild index for ads");
    return;
  }
  if (!_subMission_EventInfos[static_cast<std::size_t>(position)]) {
    eng::Log::Error(rt::Format("[Levelblast] sub event is null: {0}", position));
    return;
  }
  // One advert at a time: a second tap while one plays does nothing.
  if (_claiming) return;
  // Set before the task starts, so a second tap is turned away from the first moment on.
  // ClaimAsync clears it when the advert returns.
  _claiming = true;
  eng::task::Forget(
      ClaimAsync(eng::ObjPtr<Popup_UI_Level_Up_Event_Mission>(this), position, subEventIndex));
}

// Takes the popup as a handle and touches its members only after checking it, because an advert
// can outlast the popup.
eng::task::Task<void> Popup_UI_Level_Up_Event_Mission::ClaimAsync(
    eng::ObjPtr<Popup_UI_Level_Up_Event_Mission> self, int32_t position, int32_t subEventIndex) {
  using Placement = Plugins::RewardedAdPlacement;
  static constexpr Placement placements[] = {Placement::ActivitiesLvUpRewardFirst,
                                             Placement::ActivitiesLvUpRewardSecond,
                                             Placement::ActivitiesLvUpRewardThird};
  const bool rewarded = co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(
      placements[position]);
  // The popup may have gone while the advert played: nothing is claimed for it then.
  if (!self) co_return;
  // Cleared before the result is looked at, so the player can try again after an advert that
  // failed or was not rewarded.
  self->_claiming = false;
  if (!rewarded) {
    eng::Log::Error("播放广告失败");
    co_return;
  }
  // The collection runs on its own and is not awaited, so the analytics event below marks that the
  // claim was sent, not that it succeeded.
  eng::task::Forget(UIKit::OutgameDriverPort::Get().OnCollectEventReward(
      eng::ObjPtr<UIKit::UICorvelPopup>(self.Get()), true, subEventIndex));
  // The position was limited to 0 to 2 before this task started, so the default case stands for
  // the third step.
  switch (position) {
    case 0:
      Plugins::Manager_Analytics::LogEvent_ClaimLevelUpFirstReward();
      break;
    case 1:
      Plugins::Manager_Analytics::LogEvent_ClaimLevelUpSecondReward();
      break;
    default:
      Plugins::Manager_Analytics::LogEvent_ClaimLevelUpThirdReward();
      break;
  }
}

void Popup_UI_Level_Up_Event_Mission::OnExit() {
  // The exit may run a close callback that destroys the popup: what it owns is dropped first.
  StopGaugeSound();
  // Moving the sequence out empties the member before Kill runs, so nothing reached from there can
  // find a half-ended sequence in it.
  if (auto seq = std::move(_gaugeSeq)) seq->Kill();
  if (CompleteAnimator) CompleteAnimator->Rebind();
  _timeLimitState = TimeLimitState::None;
  // Stays last: the popup may no longer exist when this returns, so no member may be used after
  // it.
  Popup_UI_Base_Event::OnExit();
}

// The base remaps its own fields, and the gauge and the steps remap theirs; this handles the
// popup's handles to them. A new list of objects needs its own loop here.
void Popup_UI_Level_Up_Event_Mission::RemapReferences(const eng::ObjectRemap& remap) {
  Popup_UI_Base_Event::RemapReferences(remap);
  remap.Remap(MissionProgressGauge);
  for (auto& step : MissionStepUiList) remap.Remap(step);
  remap.Remap(CompleteAnimator);
  for (auto& ad : WatchAdBtns) remap.Remap(ad);
  for (auto& mask : RewardMasks) remap.Remap(mask);
  for (auto& button : CollectButtons) remap.Remap(button);
}

}  // namespace Corvel::UI::Popup
