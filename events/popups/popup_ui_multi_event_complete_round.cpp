/*
 * Plays the clip for a finished round and closes the popup once the clip's length has passed.
 * OnOpen finds the event, fills the reward amounts and starts a detached coroutine, which picks
 * the entry of the completed round, plays its sound and clip, waits and removes the popup. The
 * entry is picked through a virtual method, so the festival popup can choose from a second list.
 * When the event or the clip is missing, the popup closes after a short wait instead.
 */
#include "events/popups/popup_ui_multi_event_complete_round.h"

#include <cmath>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup {

using Anim = Popup_UI_Multi_Event_Complete_Round::Info_Complete_Round_Anim;

namespace complete_round_popup {

// The first entry wins when a round is listed twice. The result points into the list, so it holds
// only while the list is unchanged.
const Anim* FirstOfRound(const std::vector<Anim>& list, int32_t round) {
  for (const Anim& anim : list) {
    if (anim.Round == round) return &anim;
  }
  return nullptr;
}

}  // namespace complete_round_popup

void Anim::SetReward(const Shared::ItemTypeValue& reward) const {
  if (RewardAmount) RewardAmount->Set(&reward);
}

void Popup_UI_Multi_Event_Complete_Round::OnOpen() {
  eng::ObjPtr<Popup_UI_Multi_Event_Complete_Round> self(this);
  UIKit::UICorvelPopup::OnOpen();
  // The base opening may destroy the popup, so no member is touched before this check.
  if (!self) return;
  int32_t eventIndex = 0;
  TryGetParam("EventIndex", eventIndex);
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  _eventMissionInfo = missions ? missions->GetData(eventIndex) : nullptr;
  if (!_eventMissionInfo) {
    // Opening may still be under way (no open clip): the close comes once it is done.
    eng::task::Forget(CloseSoon(self));
    return;
  }
  // Comes before the animation starts, so the amounts are already in place when the clip shows
  // them.
  SetRoundRewards(*_eventMissionInfo);
  eng::task::Forget(PlayCompleteRoundAnim(self));
}

eng::task::Task<void> Popup_UI_Multi_Event_Complete_Round::CloseSoon(
    eng::ObjPtr<Popup_UI_Multi_Event_Complete_Round> self) {
  co_await eng::task::Yield();
  if (self) self->Remove();
}

// Until the grand prize is collected, multiRoundCurrent is taken to stand one past the finished
// round: 3 gives 2. Once it is collected there is no further round to move to, so 3 gives 3.
int32_t Popup_UI_Multi_Event_Complete_Round::GetCompleteRound(
    const Shared::Mission_Event& eventMission) {
  return eventMission.IsGrandPrizeCollected() ? eventMission.multiRoundCurrent
                                              : eventMission.multiRoundCurrent - 1;
}

void Popup_UI_Multi_Event_Complete_Round::SetRoundRewards(
    const Shared::Mission_Event& eventMission) {
  if (eventMission.multiRoundRewardsTotal.empty() || CompleteRoundAnimList.empty()) return;
  if (UseSingleAnimation) {
    SetSingleAnimationRoundReward(eventMission);
    return;
  }
  // Fills the entries of all rounds that have rewards, each with its first reward only; a round
  // without an entry is skipped.
  for (const Shared::Reward_Multi_Event_Round_Goal& goal : eventMission.multiRoundRewardsTotal) {
    if (goal.rewards.empty()) continue;
    if (const Anim* anim = complete_round_popup::FirstOfRound(CompleteRoundAnimList, goal.round)) {
      anim->SetReward(goal.rewards[0]);
    }
  }
}

void Popup_UI_Multi_Event_Complete_Round::SetSingleAnimationRoundReward(
    const Shared::Mission_Event& eventMission) {
  const Shared::Reward_Multi_Event_Round_Goal* goal =
      eventMission.GetRoundInfo(GetCompleteRound(eventMission));
  if (!goal || goal->rewards.empty() || CompleteRoundAnimList.empty()) return;
  // The one shared entry takes the reward of the completed round, whatever its own Round says.
  CompleteRoundAnimList.front().SetReward(goal->rewards[0]);
}

const Anim* Popup_UI_Multi_Event_Complete_Round::GetInfo_Complete_Round_Anim(
    int32_t completeRound) const {
  if (CompleteRoundAnimList.empty()) return nullptr;
  // The single entry serves every round, so completeRound is not compared here.
  if (UseSingleAnimation) return &CompleteRoundAnimList.front();
  return complete_round_popup::FirstOfRound(CompleteRoundAnimList, completeRound);
}

void Popup_UI_Multi_Event_Complete_Round::PlayRoundSound(const std::string& soundCode) {
  if (!soundCode.empty()) UIKit::Manager_Sound::Instance().PlaySound(soundCode, 1.0f);
}

eng::task::Task<void> Popup_UI_Multi_Event_Complete_Round::PlayCompleteRoundAnim(
    eng::ObjPtr<Popup_UI_Multi_Event_Complete_Round> self) {
  const Anim* anim = nullptr;
  int32_t round = 0;
  if (self->CompleteRoundAnim && self->_eventMissionInfo) {
    round = GetCompleteRound(*self->_eventMissionInfo);
    anim = self->GetInfo_Complete_Round_Anim(round);
  }
  // Reached without an animator, an event, a matching entry or a clip name. The frame's wait lets
  // the opening finish before Remove, and self is checked again because the popup may be gone by
  // then.
  if (!anim || anim->CompleteRoundAnimKey.empty()) {
    co_await eng::task::NextFrame();
    if (self) self->Remove();
    co_return;
  }
  const std::string key = anim->CompleteRoundAnimKey;
  eng::Animator* animator = self->CompleteRoundAnim.Get();
  animator->Rebind();
  const float length = animator->ClipLength(key);
  self->PlayRoundSound(anim->RoundSound);
  animator->Play(key);
  eng::Log::Info(rt::Format("[{0}] round {1} complete: plays \"{2}\"",
                            self->GetSceneObject()->Name(), round, key));
  // Rounded up to whole milliseconds, so the wait is not shorter than the clip: 1.2345 s is 1234.5
  // ms, which becomes 1235 ms and a delay of 1.235 s.
  const double milliseconds = std::ceil(static_cast<double>(length) * 1000.0);
  co_await eng::task::Delay(milliseconds / 1000.0);
  if (self) self->Remove();
}

void Popup_UI_Multi_Event_Complete_Round::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(CompleteRoundAnim);
  for (Anim& anim : CompleteRoundAnimList) remap.Remap(anim.RewardAmount);
}

const std::vector<Anim>& Popup_UI_Multi_Event_Cashout_Festival_Complete_Round::GetTargetAnimList()
    const {
  // The size of the list decides, not the number in its name: with three entries it is used when
  // multiRoundMax is 3, while a five-round event falls back to CompleteRoundAnimList.
  const bool three =
      _eventMissionInfo && !Complete3RoundAnimList.empty() &&
      _eventMissionInfo->multiRoundMax == static_cast<int32_t>(Complete3RoundAnimList.size());
  return three ? Complete3RoundAnimList : CompleteRoundAnimList;
}

const Anim* Popup_UI_Multi_Event_Cashout_Festival_Complete_Round::GetInfo_Complete_Round_Anim(
    int32_t completeRound) const {
  // UseSingleAnimation is not consulted here, so an entry has to match the completed round
  // exactly.
  const std::vector<Anim>& list = GetTargetAnimList();
  if (list.empty()) return nullptr;
  return complete_round_popup::FirstOfRound(list, completeRound);
}

void Popup_UI_Multi_Event_Cashout_Festival_Complete_Round::RemapReferences(
    const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  // The base call covers CompleteRoundAnimList; only the additional list is left to remap here.
  for (Anim& anim : Complete3RoundAnimList) remap.Remap(anim.RewardAmount);
}

}  // namespace Corvel::UI::Popup
