/*
 * Drives the lobby's event gauge and answers the UI kit's questions about lobby events. Refresh
 * stores a copy of the mission and redraws the gauge; UpdateEventPoint and IncreaseEventPoint then
 * move the points against that copy, at once or through a tween. A fill starts from _point and the
 * slider's value, so a running fill is finished before the next one reads them. Completions may
 * destroy the gauge, so code after them relies on a checked self pointer or on local copies. The
 * port class at the end forwards to the lobby's manager and resource helper.
 */
#include "lobby/lobby_currency_effects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/tweener.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_checks.h"
#include "foundation/util/extension_status.h"
#include "foundation/util/ui_attributes.h"
#include "lobby/manager_lobby_event.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::Outgame::LobbyEvent {

namespace lobby_currency_effects {

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  // An unset or destroyed reference is skipped, so a template may leave out an effect.
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace lobby_currency_effects

void Gauge_UI_Lobby_Event::DescribeMembers(eng::MemberVisitor& v) {
  // Each attribute names the two backgrounds that give way to its own. They are static so that the
  // addresses handed to the visitor stay valid after this call.
  static const Util::UIRadioAttribute kFromLobby{"LeaderboardBgRoot", "ResultTabBgRoot"};
  static const Util::UIRadioAttribute kFromLeaderboard{"LobbyTabBgRoot", "ResultTabBgRoot"};
  static const Util::UIRadioAttribute kFromResult{"LobbyTabBgRoot", "LeaderboardBgRoot"};
  v.Field("LobbyTabBgRoot", LobbyTabBgRoot, eng::MemberAccess::Public, {&kFromLobby});
  v.Field("LeaderboardBgRoot", LeaderboardBgRoot, eng::MemberAccess::Public, {&kFromLeaderboard});
  v.Field("ResultTabBgRoot", ResultTabBgRoot, eng::MemberAccess::Public, {&kFromResult});
}

void Gauge_UI_Lobby_Event::Init(IListener* listener, UIKit::EventGaugeParentType parentType) {
  _listener = listener;
  _parentType = parentType;
  _canCollect = false;
  switch (parentType) {
    case UIKit::EventGaugeParentType::LobbyTab:
      // The string has to match a field name given in DescribeMembers, since the radio group is
      // addressed by name.
      Util::Extension::SetRadio(*this, "LobbyTabBgRoot");
      break;
    case UIKit::EventGaugeParentType::Leaderboard:
      Util::Extension::SetRadio(*this, "LeaderboardBgRoot");
      break;
    case UIKit::EventGaugeParentType::ResultTab:
      Util::Extension::SetRadio(*this, "ResultTabBgRoot");
      break;
  }
  if (parentType != UIKit::EventGaugeParentType::LobbyTab) {
    if (UIKit::Target_UI_Currency* target = CurrencyTarget()) target->SetDefault();
  }
  // Only the bar is emptied; the stored mission and points stay as they are until Refresh or a
  // point update.
  SetBar(0.0f);
}

void Gauge_UI_Lobby_Event::PlayCollect(const std::string& key) {
  eng::Animator* anim = CollectAnim.Get();
  if (anim && !key.empty()) anim->Play(key);
}

void Gauge_UI_Lobby_Event::SetCollectMessage(int32_t value) {
  if (!CollectMessageRoot) return;
  if (!_mission || _mission->manualCollect == 0 ||
      _parentType != UIKit::EventGaugeParentType::LobbyTab) {
    // The notice belongs to hand-collected missions in the lobby tab; in other cases the default
    // animation is played.
    PlayCollect(CollectDefaultAnimKey);
    return;
  }
  const bool collectable = value >= _mission->targetValue;
  // Plays only on a change, so repeated updates do not restart the animation. With a target of
  // 100, going from 90 to 100 plays the notice and going on to 120 plays nothing.
  if (collectable == _canCollect) return;
  _canCollect = collectable;
  PlayCollect(collectable ? CollectNoticeAnimKey : CollectDefaultAnimKey);
}

float Gauge_UI_Lobby_Event::GetEventPointRatio(int32_t value) const {
  if (!_mission) return 0.0f;
  // A target of 0 or less has been reached whatever the value (never 0 / 0).
  if (_mission->targetValue <= 0) return 1.0f;
  // The casts come before the division, as integers would give 0 for any value below the target.
  // 30 of 120 gives 0.25, 150 is held at 1 and a negative value at 0.
  return std::clamp(static_cast<float>(value) / static_cast<float>(_mission->targetValue), 0.0f,
                    1.0f);
}

void Gauge_UI_Lobby_Event::SetProgress(int32_t value) {
  const int32_t target = _mission ? _mission->targetValue : 0;
  // Points past the target are not shown: 130 of 100 reads as 100 of 100. _point keeps this capped
  // number, so the next fill starts from what is on screen.
  const int32_t shown = std::min(value, target);
  if (eng::Label* text = ProgressText.Get()) {
    text->SetText(Manager_Localize::Instance().GetStringFormat("mission_repeat_progress_text",
                                                               shown, target));
  }
  _point = shown;
}

void Gauge_UI_Lobby_Event::SetBar(float ratio) {
  lobby_currency_effects::Show(GaugeFx, ratio > 0.0f);
  // Sets the value without raising the slider's change event, since this is display and not input.
  if (eng::Slider* slider = GaugeSlider.Get()) slider->SetValueWithoutNotify(ratio);
}

void Gauge_UI_Lobby_Event::Refresh(const Shared::Mission_Event& mission, int32_t lastValue) {
  // Stored first because all the setters below read _mission. Clearing _expired lets OnUpdate
  // watch the new end time.
  _mission = mission;
  _expired = false;
  SetProgress(lastValue);
  SetBar(GetEventPointRatio(lastValue));
  SetCollectMessage(lastValue);
  SetRoundText();
  SetSubtitle();
  SetPrize();
}

void Gauge_UI_Lobby_Event::UpdateEventPoint(const rt::Decimal& value) {
  const int32_t whole = rt::Decimal::ToInt32(value);
  if (!_mission) {
    // With no target to measure against, the value is only remembered, uncapped, and nothing is
    // drawn.
    _point = whole;
    return;
  }
  SetProgress(whole);
  SetBar(GetEventPointRatio(whole));
  SetCollectMessage(whole);
}

void Gauge_UI_Lobby_Event::SetRoundText() {
  eng::Label* text = RoundDescText.Get();
  if (!text || !_mission) return;
  const std::string round = std::to_string(_mission->multiRoundCurrent);
  switch (RoundDescType) {
    case eRoundDescType::None:
      return;
    case eRoundDescType::RoundNumberOnly:
      text->SetText(round);
      return;
    case eRoundDescType::Basic: {
      const std::string desc = Manager_Localize::Instance().GetStringFormat(
          RoundDescLocalKey, _mission->multiRoundCurrent);
      // If the localized text comes back empty, the bare round number is shown.
      text->SetText(desc.empty() ? round : desc);
      return;
    }
  }
}

void Gauge_UI_Lobby_Event::SetSubtitle() {
  if (!TitleSubRoot || !_mission) return;
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  const auto subs = missions ? missions->GetSubEventList(_mission->eventIndex) : nullptr;
  // Points into the list held by subs, which stays alive until the end of this method.
  const Shared::Mission_Event* sub = nullptr;
  if (subs) {
    for (const auto& candidate : *subs) {
      if (!candidate) continue;
      // Order 0 wins outright and ends the search; otherwise the last entry matching the current
      // round is used. In round 2, orders 1, 2, 0 select the entry with 0, although 2 matched
      // earlier.
      if (candidate->multiOrder == 0) {
        sub = candidate.get();
        break;
      }
      if (candidate->multiOrder == _mission->multiRoundCurrent) sub = candidate.get();
    }
  }
  std::string first, second;
  if (sub) {
    using T = Shared::EVENT_GOAL_TYPE;
    switch (sub->eventType) {
      case T::PLAY:
      case T::LEAGUEPLAY:
        first = TitleSubLeaguePlayKey1;
        second = TitleSubLeaguePlayKey2;
        break;
      case T::ENTRY_FEE_CASH:
      case T::ENTRY_FEE_GEM:
        first = TitleSubEntryFeeKey;
        break;
      case T::WIN_PRIZE_CASH:
      case T::WIN_PRIZE_GEM:
        first = TitleSubWinPrizeKey;
        break;
      default:
        break;
    }
  }
  // Other goal types leave both keys empty, as do keys the template never set, and the whole
  // subtitle is then hidden.
  const bool shown = sub && (!first.empty() || !second.empty());
  TitleSubRoot->SetActive(shown);
  if (!shown) return;
  for (auto [label, key] :
       {std::pair{TitleSub1.Get(), first}, std::pair{TitleSub2.Get(), second}}) {
    if (!label) continue;
    // Each label follows its own key, so an entry-fee goal shows the first line and hides the
    // second.
    label->GetSceneObject()->SetActive(!key.empty());
    if (!key.empty()) label->SetText(Manager_Localize::Instance().GetString(key));
  }
}

void Gauge_UI_Lobby_Event::SetPrize() {
  if (!_mission || _mission->multiRoundRewards.empty()) return;
  // Only the first reward is displayed. Both effects are set each time, so a change from gem to
  // cash also turns the gem effect off.
  const Shared::ItemTypeValue& prize = *_mission->multiRoundRewards.begin();
  const Shared::REWARD_TYPE type = prize.type;
  if (UIKit::Amount_UI_Currency* amount = PrizeCurrencyAmount.Get()) amount->Set(&prize);
  lobby_currency_effects::Show(GemPrizeFx, type == Shared::REWARD_TYPE::GEM);
  lobby_currency_effects::Show(CashPrizeFx, Util::Extension::IsCash(type));
}

void Gauge_UI_Lobby_Event::KillFill() {
  // Stops the fill without completing it, unlike FinishFill.
  if (_fill && _fill->IsActive()) _fill->Kill();
  _fill.reset();
}

bool Gauge_UI_Lobby_Event::FinishFill() {
  // A fill still running is finished, not dropped: its caller's completion runs (a flow waits on
  // it) and the next fill starts from the value that one reached. A completion may start another
  // fill or destroy the gauge, so each is taken off the gauge before it is finished.
  eng::ObjPtr<Gauge_UI_Lobby_Event> self(this);
  // The limit stops an endless loop when each completion starts another fill; whatever remains
  // after 16 rounds is dropped by KillFill.
  for (int round = 0; round < 16 && self && _fill; ++round) {
    eng::TweenPtr fill = std::move(_fill);
    _fill.reset();
    if (fill->IsActive()) fill->Kill(true);
  }
  // Checked before any member is touched, because a completion may have destroyed this object.
  if (!self) return false;
  KillFill();
  return true;
}

void Gauge_UI_Lobby_Event::IncreaseEventPoint(int32_t value, std::function<void()> onComplete) {
  if (!_mission) {
    if (onComplete) onComplete();
    return;
  }
  // Must run before _point and the slider are read below, since finishing the old fill changes
  // both.
  if (!FinishFill()) return;
  const float ratio = GetEventPointRatio(value);
  lobby_currency_effects::Show(GaugeFx, ratio > 0.0f);
  const int32_t target = std::min(value, _mission->targetValue);
  const int32_t from = _point;
  const float fromRatio = GaugeSlider ? GaugeSlider->Value() : 0.0f;
  UIKit::Manager_Sound::Instance().PlaySound(GaugeIncreaseSoundCode, 1.0f);
  eng::ObjPtr<Gauge_UI_Lobby_Event> self(this);
  // Shared by the getter and setter lambdas, which both outlive this call.
  auto progress = std::make_shared<float>(0.0f);
  auto tween = eng::Tweens::To<float>(
      [progress] { return *progress; },
      [self, progress, from, target, fromRatio, ratio](float t) {
        *progress = t;
        if (!self) return;
        // Rounds to the nearest point: from 10 to 15 at t = 0.5 is 12.5, shown as 13.
        self->SetProgress(static_cast<int32_t>(std::lround(from + (target - from) * t)));
        if (eng::Slider* slider = self->GaugeSlider.Get())
          slider->SetValueWithoutNotify(fromRatio + (ratio - fromRatio) * t);
      },
      1.0f, static_cast<float>(IncreaseSeconds));
  tween->SetLink(this);
  tween->OnComplete([self, target, ratio, onComplete = std::move(onComplete)] {
    if (!self) return;
    self->_point = target;
    // What is needed after the completion is copied out first, since onComplete may destroy the
    // gauge. Nothing below it uses self.
    const std::string rise = self->GaugeIncreaseSoundCode;
    const bool full = ratio >= 1.0f && self->_mission && self->_mission->manualCollect != 0 &&
                      !self->GaugeReachFullSound.empty();
    const std::string fullSound = self->GaugeReachFullSound;
    if (onComplete) onComplete();
    auto& sound = UIKit::Manager_Sound::Instance();
    if (sound.IsPlayingSound(false, rise)) sound.StopEfx(rise);
    if (full) sound.PlaySound(fullSound, 1.0f);
  });
  // Kept so that a later increase can finish this fill and OnDestroy can stop it.
  _fill = tween;
}

void Gauge_UI_Lobby_Event::OnUpdate(float deltaTime) {
  if (!_mission) return;
  // Adds up frame times and lets the check through once half a second is reached; the excess is
  // discarded by the reset to zero.
  if (_lastUpdateTime < UIUpdateInterval) {
    _lastUpdateTime += deltaTime;
    if (_lastUpdateTime < UIUpdateInterval) return;
  }
  _lastUpdateTime = 0.0f;
  if (_expired) return;
  const double left =
      (_mission->eventEndTime - ::Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  if (left > 0) return;
  // Set before the call because the listener may lead to Refresh, which clears the flag; setting
  // it afterwards would stop the new mission from being watched.
  _expired = true;
  if (_listener) _listener->OnRefresh(false);
}

void Gauge_UI_Lobby_Event::OnClick() {
  if (_listener && _mission) _listener->OnClickOpenEventPopup(*_mission);
}

void Gauge_UI_Lobby_Event::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(GaugeFx);
  remap.Remap(GaugeSlider);
  remap.Remap(ProgressText);
  remap.Remap(GemPrizeFx);
  remap.Remap(CashPrizeFx);
  remap.Remap(LobbyTabBgRoot);
  remap.Remap(LeaderboardBgRoot);
  remap.Remap(ResultTabBgRoot);
  remap.Remap(PrizeCurrencyAmount);
  remap.Remap(CollectMessageRoot);
  remap.Remap(CollectAnim);
  remap.Remap(TitleSubRoot);
  remap.Remap(TitleSub1);
  remap.Remap(TitleSub2);
  remap.Remap(RoundDescText);
  // A copied gauge must not share the source's running state. The fill is released, not killed, so
  // the source's animation goes on; the copy needs its own Init and Refresh.
  _fill.reset();
  _listener = nullptr;
  _mission.reset();
}

void Gauge_UI_Lobby_Event::OnDestroy() {
  KillFill();
}

UIKit::Target_UI_Currency* Gauge_UI_Lobby_Event::CurrencyTarget() {
  // Looked up on the gauge's own object at each call; null when it has no such component.
  return GetSceneObject() ? GetSceneObject()->GetComponent<UIKit::Target_UI_Currency>() : nullptr;
}

std::string LobbyEventCurrencyPort::GetCurrencyEffectGuid(const std::string& resourceName) {
  return Helper_Lobby_Event_Resource::GetCurrencyEffectGuid(resourceName);
}

// The lobby's own key, so that the temporary counter shows the gauge the lobby shows (the event
// bundle's, else the built-in one).
std::string LobbyEventCurrencyPort::GetLobbyEventGaugeGuid(const std::string& resourceName) {
  return Manager_Lobby_Event::Instance().GetLobbyEventGaugeGuid(resourceName);
}

std::shared_ptr<const Shared::Mission_Event> LobbyEventCurrencyPort::GetLastMission_EventInfo(
    int32_t eventIndex) {
  return Manager_Lobby_Event::Instance().GetLastMission_EventInfo(eventIndex);
}

int32_t LobbyEventCurrencyPort::GetLastMission_EventValue(const Shared::Mission_Event& mission) {
  return Manager_Lobby_Event::Instance().GetLastMission_EventValue(mission);
}

void RegisterLobbyCurrencyPorts() {
  // The port has no state of its own, and the kit receives it as a shared pointer.
  UIKit::CurrencyEffectPorts::SetLobbyEvent(std::make_shared<LobbyEventCurrencyPort>());
}

}  // namespace Corvel::Outgame::LobbyEvent
