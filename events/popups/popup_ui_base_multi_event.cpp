/*
 * Fills and runs a popup for an event made of rounds, working from one cached master event. Init
 * looks the master up, works out whether its prize is collectable, then sets the button and lets
 * the theme's hooks draw the rest. That order matters, because the button text, the advert mark
 * and the press handler all rest on CompleteEventIndex. A press either closes the popup and
 * follows the theme's shortcut, or awaits an advert and hands over to the reward flow. Template
 * rounds and scrolled rows bind their displays through the same List_UI_Round_Prize::Init.
 */
#include "events/popups/popup_ui_base_multi_event.h"

#include <utility>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::UI::Popup {

using eRoundState = Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

// --- Round prize display and binding ---

void Prize_UI_Base_Multi_Event_Popup_Round::Init(
    int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
    const std::vector<Shared::ItemTypeValue>& rewardItemList) {
  (void)missionCurrentValue;
  (void)targetValue;
  // The base keeps only the round and its state; the two progress values are there for overriding
  // displays that draw a gauge or text.
  _round = round;
  _state = state;
  if (RewardCurrencyAmount)
    RewardCurrencyAmount->Set(rewardItemList.empty() ? nullptr : &rewardItemList.front());
}

void Prize_UI_Base_Multi_Event_Popup_Round::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(RewardCurrencyAmount);
}

// Compares the numbers alone: with curRound 3, round 2 is Received, round 3 is Current and round 4
// is Lock.
eRoundState Popup_UI_Base_Multi_Event::List_UI_Round_Prize::GetState(int32_t round,
                                                                     int32_t curRound) {
  if (round < curRound) return eRoundState::Received;
  if (round == curRound) return eRoundState::Current;
  return eRoundState::Lock;
}

void Popup_UI_Base_Multi_Event::List_UI_Round_Prize::Init(
    const Shared::Mission_Event& mission) const {
  const Shared::Reward_Multi_Event_Round_Goal* goal = mission.GetRoundInfo(Round);
  if (!goal || !RoundPrize) return;
  // currentValue belongs to the event's current round, yet it goes to every display beside that
  // display's own goalCount. A Received or Lock display therefore has to judge by its state, not
  // by comparing the two values.
  RoundPrize->Init(Round, GetState(mission.multiRoundCurrent), mission.currentValue,
                   goal->goalCount,
                   std::vector<Shared::ItemTypeValue>(goal->rewards.begin(), goal->rewards.end()));
}

// --- The multi-event popup ---

namespace multi_event_popup {

std::string Localized(const std::string& key) {
  return Util::FoundationPorts::GetString(key);
}

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace multi_event_popup

void Popup_UI_Base_Multi_Event::Init(int32_t masterEventIndex) {
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  // Looked up afresh even when TakeMasterFromParam has already set it, so masterEventIndex
  // decides; a missing container is treated like an unknown event.
  _masterMission_Event = missions ? missions->GetData(masterEventIndex) : nullptr;
  if (!_masterMission_Event) {
    // Nothing to show for an unknown event: the template stays as it is.
    eng::Log::Warning("[Popup_UI_Base_Multi_Event] no event mission " +
                      std::to_string(masterEventIndex));
    return;
  }
  PlayPopupBgm();
  SetEndTime(_masterMission_Event->eventEndTime);
  if (TrySetTermsLinkText(_masterMission_Event->termsText.Value(),
                          _masterMission_Event->termsUrl.Value())) {
    SetTermsLinkTextSetting();
  }
  SetCollectableRewardInfo();
  SetCollectButtonText();
  ShowBonusCashRewardDesc();
  // The theme's hooks come last, when the master and the collect state are both settled and can be
  // read from an override.
  SetRoundLayout();
  SetProgressGauge();
  SetEventPointDesc();
}

void Popup_UI_Base_Multi_Event::TakeMasterFromParam() {
  int32_t eventIndex = 0;
  // Without the parameter an earlier master is kept, while an index that has no mission replaces
  // it with null.
  if (!TryGetParam("EventIndex", eventIndex)) return;
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  _masterMission_Event = missions ? missions->GetData(eventIndex) : nullptr;
}

void Popup_UI_Base_Multi_Event::SetCollectableRewardInfo() {
  // Reset before the checks, so that an early return leaves the list empty and CanCollect false
  // rather than holding the result of an earlier call.
  _collectableRewardList.clear();
  CompleteEventIndex = 0;
  const auto& master = _masterMission_Event;
  if (!master || master->IsGrandPrizeCollected() || master->multiRoundRewards.empty()) return;
  // A goal of 0 counts as reached.
  if (master->currentValue >= master->targetValue) {
    _collectableRewardList.assign(master->multiRoundRewards.begin(),
                                  master->multiRoundRewards.end());
  }
  // The index is set only together with a non-empty list. With a target of 5, a value of 4 leaves
  // it at 0 and the button offers the shortcut; a value of 5 sets it and the button offers the
  // prize.
  if (!_collectableRewardList.empty()) CompleteEventIndex = master->eventIndex;
}

void Popup_UI_Base_Multi_Event::SetCollectButtonText() {
  if (CollectButtonText) {
    CollectButtonText->SetText(multi_event_popup::Localized(
        CanCollect() ? "mission_common_button_collect" : "mission_repeat_popup_button_01"));
  }
  multi_event_popup::SetActive(CollectButtonWatchAd, CanCollect());
}

bool Popup_UI_Base_Multi_Event::IsExistBonusCashReward() const {
  if (!_masterMission_Event) return false;
  // Goes through the goals of all rounds, not just the current one, so a single CASH or REAL_CASH
  // reward in a later round is enough to show the description.
  for (const Shared::Reward_Multi_Event_Round_Goal& goal :
       _masterMission_Event->multiRoundRewardsTotal) {
    for (const Shared::ItemTypeValue& reward : goal.rewards) {
      if (reward.type == Shared::REWARD_TYPE::CASH || reward.type == Shared::REWARD_TYPE::REAL_CASH)
        return true;
    }
  }
  return false;
}

void Popup_UI_Base_Multi_Event::ShowBonusCashRewardDesc() {
  multi_event_popup::SetActive(BonusCashRewardDesc, IsExistBonusCashReward());
}

std::shared_ptr<Shared::Mission_Event> Popup_UI_Base_Multi_Event::GetSubMission() const {
  if (!_masterMission_Event) return nullptr;
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  const auto subs =
      missions ? missions->GetSubEventList(_masterMission_Event->eventIndex) : nullptr;
  if (!subs) return nullptr;
  std::shared_ptr<Shared::Mission_Event> current;
  for (const auto& sub : *subs) {
    if (!sub) continue;
    if (sub->multiOrder == 0) return sub;
    // The loop goes on after a match, so a later sub-event of the same round replaces an earlier
    // one and a multiOrder of 0 further down still wins. In round 2, orders 1, 2, 2 give the third
    // entry, while 2, 0 give the second.
    if (sub->multiOrder == _masterMission_Event->multiRoundCurrent) current = sub;
  }
  return current;
}

void Popup_UI_Base_Multi_Event::SetEventPointDesc() {
  using Shared::EVENT_GOAL_TYPE;
  const auto sub = GetSubMission();
  // With no sub-event the title, both description roots and the ratio stay as they were.
  if (!sub) return;
  SetTitleDesc(*sub);
  const EVENT_GOAL_TYPE type = sub->eventType;
  const bool play = type == EVENT_GOAL_TYPE::PLAY || type == EVENT_GOAL_TYPE::LEAGUEPLAY;
  // One radio group: the shown one hides the other.
  multi_event_popup::SetActive(PlayLeagueDescRoot, play);
  multi_event_popup::SetActive(EventPointRatioDescRoot, !play);
  if (play) return;
  if (EventPointDescText) {
    std::string key;
    if (type == EVENT_GOAL_TYPE::ENTRY_FEE_CASH || type == EVENT_GOAL_TYPE::ENTRY_FEE_GEM)
      key = EntryFeeKey;
    if (type == EVENT_GOAL_TYPE::WIN_PRIZE_CASH || type == EVENT_GOAL_TYPE::WIN_PRIZE_GEM)
      key = WinPrizeKey;
    EventPointDescText->SetText(multi_event_popup::Localized(key));
  }
  if (CurrencyRatio) {
    // The two cash types are the only ones shown as CASH; every other type that gets this far is
    // shown as GEM.
    const bool cash =
        type == EVENT_GOAL_TYPE::ENTRY_FEE_CASH || type == EVENT_GOAL_TYPE::WIN_PRIZE_CASH;
    CurrencyRatio->Set(cash ? Shared::REWARD_TYPE::CASH : Shared::REWARD_TYPE::GEM,
                       rt::Decimal(sub->targetValue));
  }
  // This is the other half of the ratio: a sub-event with targetValue 10 and a first reward of 3
  // shows 10 in CurrencyRatio and formats 3 into this text. Rewards after the first are not shown.
  if (!sub->rewards.empty() && EventPointRatio) {
    EventPointRatio->SetText(
        rt::Format(multi_event_popup::Localized(EventPointRatioKey), sub->rewards[0].value));
  }
}

void Popup_UI_Base_Multi_Event::OnEnter() {
  // A new showing takes presses again.
  _collecting = false;
  Popup_UI_Base_Event::OnEnter();
}

void Popup_UI_Base_Multi_Event::OnClickCollect() {
  if (_collecting || !IsOpened()) return;
  if (!CanCollect()) {
    // The shortcut runs once the popup has gone; the popup may be destroyed by then.
    eng::ObjPtr<Popup_UI_Base_Multi_Event> self(this);
    // Set before Remove, so a second press while the popup is closing cannot queue another
    // shortcut.
    _collecting = true;
    Remove([self] {
      if (self) self->GoToShortcut();
    });
    return;
  }
  _collecting = true;
  // The coroutine gets an ObjPtr instead of using this, because the popup can be destroyed while
  // the advert plays.
  eng::task::Forget(CollectAsync(eng::ObjPtr<Popup_UI_Base_Multi_Event>(this)));
}

eng::task::Task<void> Popup_UI_Base_Multi_Event::CollectAsync(
    eng::ObjPtr<Popup_UI_Base_Multi_Event> self) {
  const bool watched = co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(
      Plugins::RewardedPlacement::ActivitiesMultiEventReward);
  // Has to come before self is used again; if the popup went away during the advert, the reward
  // flow is not started.
  if (!self) co_return;
  if (!watched) {
    eng::Log::Error("播放广告失败");
    // This is the one path that releases the latch by itself. After a watched advert it stays set
    // until the next OnEnter, which keeps a second claim out while the reward flow runs.
    self->_collecting = false;
    co_return;
  }
  // Not awaited, so the analytics event below is logged without knowing how the reward flow ends.
  eng::task::Forget(UIKit::OutgameDriverPort::Get().OnCollectEventReward(
      eng::ObjPtr<UIKit::UICorvelPopup>(self.Get()), true, 0));
  Plugins::Manager_Analytics::LogEvent_ClaimDivedadaCashoutReward();
}

void Popup_UI_Base_Multi_Event::OnExit() {
  // The exit runs the close callback, which may destroy the popup: the music to give back is
  // taken first and restored without the popup.
  const std::string popupBgm = PopupBgmCode;
  const std::string prevBgm = _prevBgmCode;
  Popup_UI_Base_Event::OnExit();
  // Needs both codes: a popup without its own music never replaced anything, and without an
  // earlier code there is nothing to go back to.
  if (!popupBgm.empty() && !prevBgm.empty())
    UIKit::Manager_Sound::Instance().PlaySound(prevBgm, 1.0f);
}

void Popup_UI_Base_Multi_Event::PlayPopupBgm() {
  if (PopupBgmCode.empty()) return;
  auto& sound = UIKit::Manager_Sound::Instance();
  // Read before PlaySound below puts the popup's music in its place; OnExit plays this code again.
  if (const auto music = sound.MusicPlayer()) _prevBgmCode = music->Code();
  sound.PlaySound(PopupBgmCode, 1.0f);
}

void Popup_UI_Base_Multi_Event::PlaySoundCode(const std::string& key) {
  if (!key.empty()) UIKit::Manager_Sound::Instance().PlaySound(key, 1.0f);
}

void Popup_UI_Base_Multi_Event::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  // The displays sit inside plain structs, so they are remapped one by one here. An object pointer
  // added to the class or to List_UI_Round_Prize needs its own line, or a clone would go on
  // pointing at the template's object.
  for (List_UI_Round_Prize& prize : RoundPrizeList) remap.Remap(prize.RoundPrize);
  remap.Remap(CollectButtonText);
  remap.Remap(CollectButtonWatchAd);
  remap.Remap(BonusCashRewardDesc);
  remap.Remap(PlayLeagueDescRoot);
  remap.Remap(EventPointRatioDescRoot);
  remap.Remap(EventPointDescText);
  remap.Remap(CurrencyRatio);
  remap.Remap(EventPointRatio);
}

}  // namespace Corvel::UI::Popup

namespace Corvel::UI::Popup::Event {

void RoundUnit::Init(int32_t round, const Shared::Mission_Event& eventMission) {
  if (Text) Text->SetText(std::to_string(round));
  // Set before the binding, which finds the goal by this number. For a round the event lacks, the
  // text still changes but the prize display keeps what it showed before.
  uIRoundPrizeList.Round = round;
  uIRoundPrizeList.Init(eventMission);
}

float RoundUnit::GetHeight() const {
  const eng::SceneObject* object = GetSceneObject();
  const auto* rect = object ? object->GetComponent<eng::LayoutRect>() : nullptr;
  return rect ? rect->GetRect().height : 0.0f;
}

void RoundUnit::RemapReferences(const eng::ObjectRemap& remap) {
  // The row holds its List_UI_Round_Prize by value, so the display inside it is remapped here
  // along with the label.
  remap.Remap(Text);
  remap.Remap(uIRoundPrizeList.RoundPrize);
}

}  // namespace Corvel::UI::Popup::Event
