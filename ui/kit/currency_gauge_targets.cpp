/*
 * Drives the counters for event points, experience, pickaxes and VIP points. Direct updates write
 * a bar, text or widget at once, while a collect goes through EffectBeforeComplete, whose task
 * ends when the label clip or the fill has finished. Gauge and level widgets sit behind component
 * handles and are cast to their interfaces at each use, so a missing one skips its step. Tween
 * callbacks outlive the call that sets them up, so they hold object handles or copied values
 * instead of a bare this. The last function turns a callback-style level process into an awaitable
 * task.
 */
#include "ui/kit/currency_gauge_targets.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tween/tweener.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/queue_acting.h"
#include "net/protocol/event_records.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UIKit {

namespace currency_gauge_targets {

void SetText(eng::Component* text, std::string value) {
  if (text) UI::UIText(text).SetText(std::move(value));
}

// Plays the label's state and waits its clip; the label's root is hidden afterwards (at once
// without an animator). The root and the animator are held by handles: the counter may go.
eng::task::Task<void> PlayLabel(eng::ObjPtr<eng::Transform> root,
                                eng::ObjPtr<eng::Animator> animator, std::string state) {
  if (eng::Transform* shown = root.Get()) shown->GetSceneObject()->SetActive(true);
  if (eng::Animator* a = animator.Get()) {
    a->Play(state);
    // The wait is timed by the clip's length and does not ask the animator whether the state has
    // ended.
    float length = Util::Extension::GetClipLength(a, state);
    co_await eng::task::Delay(static_cast<double>(length));
  }
  if (eng::Transform* shown = root.Get()) shown->GetSceneObject()->SetActive(false);
}

// Waits until the tween is no longer playing (none: at once).
eng::task::Task<void> UntilStopped(eng::TweenPtr tween) {
  while (tween && tween->IsPlaying()) co_await eng::task::NextFrame();
}

// An empty code means the counter has no sound; StopSound follows the same rule, so the two stay
// paired.
void PlaySound(const std::string& code) {
  if (!code.empty()) Manager_Sound::Instance().PlaySound(code, 1.0f);
}

void StopSound(const std::string& code) {
  if (!code.empty()) Manager_Sound::Instance().StopEfx(code);
}

// Bar fraction of a count out of 100: 45 gives 0.45, 130 stays at 1 and a negative count gives 0.
// The texts receive the count itself, so 130 still reads as 130 beside a full bar.
float Ratio(int32_t count) {
  return std::clamp(static_cast<float>(count) / 100.0f, 0.0f, 1.0f);
}

std::string PickaxeText(int32_t count) {
  return Manager_Localize::Instance().GetStringFormat(Mine_UI_Currency_Target_Cash::PickaxeKey,
                                                      count);
}

}  // namespace currency_gauge_targets

// ---- event points

IGauge_UI_Lobby_Event* Event_UI_Currency_Target::Gauge() const {
  // Null both when the handle is empty and when the component does not implement the gauge
  // interface, so callers need just one check.
  return dynamic_cast<IGauge_UI_Lobby_Event*>(EventGuage.Get());
}

// The base remaps its own handles first, then this class adds its own. A new object reference in
// the class needs its line here too.
void Event_UI_Currency_Target::RemapReferences(const eng::ObjectRemap& remap) {
  Target_UI_Currency::RemapReferences(remap);
  remap.Remap(EventGuage);
  remap.Remap(AddEventPointText);
  remap.Remap(AddEventPointRoot);
  remap.Remap(AddEventPointAnimation);
}

void Event_UI_Currency_Target::OnUpdateResultValueInternal(const rt::Decimal& value,
                                                           const rt::Box& /*extraData*/) {
  if (IGauge_UI_Lobby_Event* gauge = Gauge()) gauge->UpdateEventPoint(value);
}

eng::task::Task<void> Event_UI_Currency_Target::EffectBeforeComplete(CurrencyInfo currencyInfo) {
  co_await ShowAddEventPointText(currencyInfo.AddValue);
  co_await IncreaseEventPoint(currencyInfo);
}

eng::task::Task<void> Event_UI_Currency_Target::ShowAddEventPointText(rt::Decimal value) {
  // Nothing gained means no label, and the caller goes straight on to the gauge. Otherwise the
  // amount is rounded before it is made an integer, so 12.6 reads as "x13".
  if (value.IsZero()) return eng::task::Task<void>::CompletedTask();
  currency_gauge_targets::SetText(
      AddEventPointText.Get(), rt::Format("x{0}", rt::Decimal::ToInt32(rt::Decimal::Round(value))));
  return currency_gauge_targets::PlayLabel(AddEventPointRoot, AddEventPointAnimation,
                                           AddEventPointAnimationState);
}

eng::task::Task<void> Event_UI_Currency_Target::IncreaseEventPoint(CurrencyInfo currencyInfo) {
  IGauge_UI_Lobby_Event* gauge = Gauge();
  if (!gauge) co_return;
  // The gauge's object watched: one destroyed while it fills never calls back, and the wait
  // ends with it rather than holding its caller for ever.
  eng::ObjPtr<eng::Component> gaugeObject = EventGuage;
  // The flag is shared because the gauge keeps the callback and may call it after this coroutine
  // has gone. A callback that runs at once is fine too: the loop then never waits.
  auto done = std::make_shared<bool>(false);
  gauge->IncreaseEventPoint(rt::Decimal::ToInt32(currencyInfo.ResultValue),
                            [done] { *done = true; });
  while (!*done && gaugeObject) co_await eng::task::NextFrame();
}

void Event_UI_Currency_Target::RefreshEventGauge(const Shared::Mission_Event& eventMissionInfo) {
  IGauge_UI_Lobby_Event* gauge = Gauge();
  ILobbyEventCurrency* lobby = CurrencyEffectPorts::LobbyEvent();
  if (!gauge) return;
  // The gauge starts from the value the lobby remembers, or from 0 while no lobby port is set.
  gauge->Refresh(eventMissionInfo, lobby ? lobby->GetLastMission_EventValue(eventMissionInfo) : 0);
}

eng::task::Task<void> Event_UI_Currency_Target::IncreaseEventPoint(
    rt::Ref<Shared::Mission_Event> eventMissionInfo) {
  // Works on one usable event counter picked from the registered ones, not on a particular
  // instance; without a counter or a record the task is already complete.
  auto* target =
      dynamic_cast<Event_UI_Currency_Target*>(FindUsable(CurrencyEffectType::EventPoint));
  if (!target || !eventMissionInfo) return eng::task::Task<void>::CompletedTask();
  ILobbyEventCurrency* lobby = CurrencyEffectPorts::LobbyEvent();
  int32_t last = lobby ? lobby->GetLastMission_EventValue(*eventMissionInfo) : 0;
  // The gain is the difference to the value shown last: with 120 now and 90 before, 30 is passed
  // as the gain and 120 as the result. Without a lobby port the last value is 0, so the whole 120
  // counts as gained.
  CurrencyInfo info = CurrencyInfo::Create(eventMissionInfo, eventMissionInfo->currentValue - last,
                                           eventMissionInfo->currentValue);
  return target->coEffectBeforeComplete(info);
}

eng::task::Task<void> Event_UI_Currency_Target::RefreshAllEventGauge(
    const Shared::Mission_Event& eventMissionInfo) {
  if (const TargetList* all = FindAll(CurrencyEffectType::EventPoint)) {
    // Iterates over a copy of the list, so a refresh that adds or removes counters cannot
    // invalidate the loop. Handles whose object is gone, and counters of other types, fail the
    // cast and are skipped.
    for (const eng::ObjPtr<Target_UI_Currency>& handle : TargetList(*all)) {
      if (auto* target = dynamic_cast<Event_UI_Currency_Target*>(handle.Get()))
        target->RefreshEventGauge(eventMissionInfo);
    }
  }
  return eng::task::Task<void>::CompletedTask();
}

// ---- temporary event points

void Event_UI_Currency_Temporary_Target::RemapReferences(const eng::ObjectRemap& remap) {
  Target_UI_Currency_Temporary::RemapReferences(remap);
  remap.Remap(EventGaugeRoot);
  remap.Remap(_eventGauge);
}

// Prepares a gauge for the mission carried in extraData, then shows the counter. The start value
// is not used, since the gauge gets its start from the lobby. Without a mission the gauge steps
// are skipped, but the counter and its animation still run.
eng::task::Task<void> Event_UI_Currency_Temporary_Target::Show(rt::Decimal /*startValue*/,
                                                               rt::Box extraData) {
  const auto* missionRef = extraData.TryGet<rt::Ref<Shared::Mission_Event>>();
  const Shared::Mission_Event* mission = missionRef ? missionRef->get() : nullptr;
  if (mission) {
    auto* current = dynamic_cast<IGauge_UI_Lobby_Event*>(_eventGauge.Get());
    // A gauge is kept only if it already shows the same event. One with no mission yet, or with
    // another eventIndex, is replaced, because the template is chosen by the event's resource
    // name.
    bool replace =
        current && (!current->Mission() || current->Mission()->eventIndex != mission->eventIndex);
    if (replace) {
      Util::Extension::DettachAndDestory(_eventGauge->GetSceneObject());
      // Clearing the handle by hand makes the check below load a new gauge, whenever the old
      // object is actually destroyed. The pointer in current must not be used from here on.
      _eventGauge = nullptr;
    }
    if (!_eventGauge) {
      ILobbyEventCurrency* lobby = CurrencyEffectPorts::LobbyEvent();
      std::string guid =
          lobby ? lobby->GetLobbyEventGaugeGuid(mission->resourceName.Value()) : std::string();
      if (!guid.empty() && ResourcesLoader::IsValidInstance()) {
        ResourcesLoader* loader = ResourcesLoader::Instance();
        // Instantiation happens only after the template has loaded. If any step on the way fails,
        // _eventGauge stays empty and the part that fills the gauge is skipped.
        if (loader->Load<eng::ObjectTemplate>(guid)) {
          eng::Transform* root = EventGaugeRoot.Get();
          eng::SceneObject* made =
              loader->Instantiate<eng::SceneObject>(guid, root ? root->GetSceneObject() : nullptr);
          if (made) {
            for (eng::Component* component : made->GetComponents<eng::Component>()) {
              // The handle stores the plain component and is cast back to the interface when
              // needed. If several components match, the last one wins.
              if (dynamic_cast<IGauge_UI_Lobby_Event*>(component)) _eventGauge = component;
            }
          }
        }
      }
    }
    if (auto* gauge = dynamic_cast<IGauge_UI_Lobby_Event*>(_eventGauge.Get())) {
      gauge->Init(EventGaugeParentType::ResultTab);
      ILobbyEventCurrency* lobby = CurrencyEffectPorts::LobbyEvent();
      gauge->Refresh(*mission, lobby ? lobby->GetLastMission_EventValue(*mission) : 0);
      // The gauge brings its own counter, which becomes this view's target before ShowCounter
      // runs.
      if (Target_UI_Currency* counter = gauge->CurrencyTarget()) SetCurrencyTarget(counter);
    }
  }
  ShowCounter();
  return PlayAnimation(ShowAnimation);
}

// ---- experience

IUILevel* Exp_UI_Currency_Target::LevelWidget() const {
  return dynamic_cast<IUILevel*>(Level.Get());
}

void Exp_UI_Currency_Target::RemapReferences(const eng::ObjectRemap& remap) {
  Target_UI_Currency::RemapReferences(remap);
  remap.Remap(AddExpText);
  remap.Remap(AddExpRoot);
  remap.Remap(AddExpAnimation);
  remap.Remap(Level);
}

void Exp_UI_Currency_Target::Start() {
  // The label stays hidden until PlayLabel switches it on for the length of its clip.
  if (eng::Transform* root = AddExpRoot.Get()) root->GetSceneObject()->SetActive(false);
}

// Shows a value against the level's limits without touching the shared record: a fresh record
// takes level and maxExp from infoLevel and curExp from the value. With maxExp 200 and a value of
// 80 the widget gets 80 of 200, whatever curExp the record holds. Fields other than these three
// keep their defaults.
void Exp_UI_Currency_Target::SetInfoLevel(const rt::Decimal& value,
                                          const Shared::InfoLevel* infoLevel) {
  IUILevel* level = LevelWidget();
  if (!level || !infoLevel) return;
  Shared::InfoLevel shown;
  shown.level = infoLevel->level;
  shown.maxExp = infoLevel->maxExp;
  shown.curExp = rt::Decimal::ToInt32(value);
  level->Set(shown);
}

void Exp_UI_Currency_Target::OnSetValueinternal(const rt::Decimal& value,
                                                const rt::Box& extraData) {
  const auto* level = extraData.TryGet<rt::Ref<Shared::InfoLevel>>();
  SetInfoLevel(value, level ? level->get() : nullptr);
}

void Exp_UI_Currency_Target::OnUpdateResultValueInternal(const rt::Decimal& value,
                                                         const rt::Box& extraData) {
  OnSetValueinternal(value, extraData);
}

eng::task::Task<void> Exp_UI_Currency_Target::EffectBeforeComplete(CurrencyInfo currencyInfo) {
  // The label plays to its end before the gauge starts to move. The gauge needs the level record
  // from ExtraData; without it only the label is shown.
  co_await coEffectAddExp(currencyInfo.AddValue, currencyInfo.Type);
  const auto* level = currencyInfo.ExtraData.TryGet<rt::Ref<Shared::InfoLevel>>();
  // A named copy: GCC 12 releases a conditional's temporary twice inside a co_await.
  rt::Ref<Shared::InfoLevel> record = level ? *level : nullptr;
  co_await coIncreaseExp(std::move(record));
}

eng::task::Task<void> Exp_UI_Currency_Target::coEffectAddExp(rt::Decimal value,
                                                             CurrencyEffectType type) {
  // A percent gain is formatted from the decimal as it is, while a plain gain is rounded to a
  // whole number first, so 2.7 is shown as 3.
  std::string amount =
      type == CurrencyEffectType::ExpPercent
          ? Util::Extension::ToExpPerValueText(value)
          : Util::Extension::ToExpValueText(rt::Decimal::ToInt32(rt::Decimal::Round(value)));
  currency_gauge_targets::SetText(AddExpText.Get(), amount + " exp");
  return currency_gauge_targets::PlayLabel(AddExpRoot, AddExpAnimation, AddExpAnimationState);
}

eng::task::Task<void> Exp_UI_Currency_Target::coIncreaseExp(rt::Ref<Shared::InfoLevel> infoLevel) {
  IUILevel* level = LevelWidget();
  // At the maximum level there is nothing to fill, so the widget is not asked for a tween.
  if (!infoLevel || !level || Data::Info_User_Level::IsMaxLevel(infoLevel))
    return eng::task::Task<void>::CompletedTask();
  return currency_gauge_targets::UntilStopped(level->DoUpdateExp(*infoLevel));
}

// Replays the experience gauge up to the client's current record and reports the end through
// onComplete. When there is no record, no widget, no tween, or the level is the maximum,
// onComplete runs before this method returns, so callers must be ready for a synchronous call.
void Exp_UI_Currency_Target::OnUp_Post_LevelProcess(std::function<void()> onComplete) {
  rt::Ref<Shared::InfoLevel> current;
  if (Data::Manager_Client_Info::IsValidInstance())
    current = Data::Manager_Client_Info::Instance().Info_User_Level().Get();
  // The probe is a copy, so zeroing its experience for the maximum check leaves the client's
  // record unchanged. Without a record it is a default one, and the !current test below ends the
  // call.
  auto probe = rt::New<Shared::InfoLevel>(current ? *current : Shared::InfoLevel());
  probe->curExp = 0;
  IUILevel* level = LevelWidget();
  if (Data::Info_User_Level::IsMaxLevel(probe) || !level || !current) {
    if (onComplete) onComplete();
    return;
  }
  eng::TweenPtr tween = level->DoUpdateExp(*current);
  if (!tween) {
    if (onComplete) onComplete();
    return;
  }
  tween->OnComplete(std::move(onComplete));
}

// ---- cash mine

void Mine_UI_Currency_Target_Cash::RemapReferences(const eng::ObjectRemap& remap) {
  Target_UI_Currency::RemapReferences(remap);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressText);
}

eng::task::Task<void> Mine_UI_Currency_Target_Cash::EffectBeforeComplete(
    CurrencyInfo currencyInfo) {
  co_await coIncreaseGauge(rt::Decimal::ToInt32(currencyInfo.AddValue),
                           rt::Decimal::ToInt32(currencyInfo.ResultValue));
}

eng::task::Task<void> Mine_UI_Currency_Target_Cash::coIncreaseGauge(int32_t addValue,
                                                                    int32_t resultValue) {
  // Ends with the fill's tween: at its end, or when the target's object goes and takes it.
  const eng::TweenPtr fill = DoUpdateGauge(addValue, resultValue);
  // No tween means nothing to wait for.
  if (!fill) return eng::task::Task<void>::CompletedTask();
  return Corvel::Util::Ex_Tween_Awaiter::ToAwaiter(fill);
}

void Mine_UI_Currency_Target_Cash::SetProgressText(int32_t count) {
  currency_gauge_targets::SetText(ProgressText.Get(), currency_gauge_targets::PickaxeText(count));
}

// Rewinds the bar and text to the count before the gain, then returns a sequence that runs both up
// to the current count. For a gain of 30 and a count of 80, the bar is set to 0.5 and the text to
// 50; then the text counts to 80 and the bar moves to 0.8.
eng::TweenPtr Mine_UI_Currency_Target_Cash::DoUpdateGauge(int32_t getPickaxCnt,
                                                          int32_t curPickaxCnt) {
  // A gain larger than the count starts from 0: a count of 20 after a gain of 50 would otherwise
  // start at -30.
  int32_t start = std::max(0, curPickaxCnt - getPickaxCnt);
  if (eng::Slider* slider = ProgressGaugeSlider.Get())
    slider->SetValue(currency_gauge_targets::Ratio(start));
  SetProgressText(start);
  // Serves as both the bar's end value and the duration of the two tweens, so text and bar finish
  // together: a count of 80 gives 0.8 for each.
  float endRatio = currency_gauge_targets::Ratio(curPickaxCnt);
  eng::ObjPtr<Mine_UI_Currency_Target_Cash> self(this);
  // The running count lives on the heap because the tween's getter and setter use it long after
  // this method has returned.
  auto shown = std::make_shared<int32_t>(start);
  auto sequence = eng::Sequence::Create();
  sequence->SetLink(this);
  // The callbacks hold a copy of the code, so they can start and stop the sound without reaching
  // the target.
  std::string sound = IncreaseSoundCode;
  sequence->OnStart([sound] { currency_gauge_targets::PlaySound(sound); });
  auto count = eng::Tweens::To<int>([shown] { return *shown; },
                                    [shown, self](int value) {
                                      *shown = value;
                                      if (auto* s = self.Get()) s->SetProgressText(value);
                                    },
                                    curPickaxCnt, endRatio);
  // Writes the exact final count once more at the end, whatever step the last update showed.
  count->OnComplete([self, curPickaxCnt] {
    if (auto* s = self.Get()) s->SetProgressText(curPickaxCnt);
  });
  sequence->Append(count);
  // Joined, not appended, so the bar moves alongside the count; without a slider the sequence just
  // runs the text.
  if (eng::Slider* slider = ProgressGaugeSlider.Get())
    sequence->Join(eng::UiTweens::Value(slider, endRatio, endRatio));
  sequence->OnComplete([sound] { currency_gauge_targets::StopSound(sound); });
  return sequence;
}

void Mine_UI_Currency_Temporary_Target_Cash::RemapReferences(const eng::ObjectRemap& remap) {
  Target_UI_Currency_Temporary::RemapReferences(remap);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressText);
}

eng::task::Task<void> Mine_UI_Currency_Temporary_Target_Cash::Show(rt::Decimal startValue,
                                                                   rt::Box /*extraData*/) {
  UpdateValue(startValue);
  // The counter's update listeners are dropped before it is shown; one that must hear later values
  // has to be added after this call.
  if (Target_UI_Currency* target = CurrencyTarget())
    target->OnUpdateValueEvent().RemoveAllListeners();
  ShowCounter();
  return PlayAnimation(ShowAnimation);
}

// Writes bar and text at once, with no tween; Show uses it for the start value.
void Mine_UI_Currency_Temporary_Target_Cash::UpdateValue(const rt::Decimal& value) {
  int32_t count = rt::Decimal::ToInt32(value);
  if (eng::Slider* slider = ProgressGaugeSlider.Get())
    slider->SetValue(currency_gauge_targets::Ratio(count));
  currency_gauge_targets::SetText(ProgressText.Get(), currency_gauge_targets::PickaxeText(count));
}

// ---- VIP purchase points

void Point_UI_Currency_Target_Purchase::RemapReferences(const eng::ObjectRemap& remap) {
  Target_UI_Currency::RemapReferences(remap);
  remap.Remap(ProgressBar);
  remap.Remap(ProgressText);
}

// Share of the next tier's goal that is reached: 150 of 600 points gives 0.25, and 700 of 600
// stays at 1. No record, or a goal of 0 or less, gives 0, which also avoids dividing by zero.
float Point_UI_Currency_Target_Purchase::GetValue(const Shared::VipInfo* vipInfo) {
  if (!vipInfo || vipInfo->NextTierPurchasePoint <= rt::Decimal::Zero) return 0.0f;
  float ratio = rt::Decimal::ToSingle(vipInfo->PurchasePoint / vipInfo->NextTierPurchasePoint);
  return std::clamp(ratio, 0.0f, 1.0f);
}

void Point_UI_Currency_Target_Purchase::SetProgressBar(float value) {
  if (eng::Slider* bar = ProgressBar.Get()) bar->SetValue(value);
}

void Point_UI_Currency_Target_Purchase::SetValue(float value) {
  // The bar goes first, since the text is made from the bar's value.
  SetProgressBar(value);
  UpdateProgressText();
}

void Point_UI_Currency_Target_Purchase::UpdateProgressText() {
  eng::Slider* bar = ProgressBar.Get();
  if (!ProgressText.Get() || !bar) return;
  // Reading the bar instead of taking an argument lets the same method follow a running tween. The
  // format is a percentage without decimals in the current culture, so 0.25 shows as 25 percent.
  currency_gauge_targets::SetText(ProgressText.Get(),
                                  rt::ToString(bar->Value(), "P0", rt::Culture::Current()));
}

// Longer fills take longer, linearly between the two limits: with limits 0.5 and 2.0, a rise of
// 0.4 takes 0.5 + 0.4 * 1.5 = 1.1. The clamp keeps the result within the limits.
float Point_UI_Currency_Target_Purchase::GetDuration(float value) const {
  return IncreaseDuration.Min() +
         std::clamp(value, 0.0f, 1.0f) * (IncreaseDuration.Max() - IncreaseDuration.Min());
}

void Point_UI_Currency_Target_Purchase::OnSetValueinternal(const rt::Decimal& /*value*/,
                                                           const rt::Box& extraData) {
  // The bar depends on the VIP record alone; without one it drops to 0.
  const auto* vip = extraData.TryGet<rt::Ref<Shared::VipInfo>>();
  SetProgressBar(GetValue(vip ? vip->get() : nullptr));
  UpdateProgressText();
}

eng::TweenPtr Point_UI_Currency_Target_Purchase::GetIncreaseTween(float endValue,
                                                                  float increaseValue) {
  eng::Slider* bar = ProgressBar.Get();
  if (!bar) return nullptr;
  auto tween = eng::UiTweens::Value(bar, endValue, GetDuration(increaseValue));
  tween->SetEase(IncreaseEasing);
  eng::ObjPtr<Point_UI_Currency_Target_Purchase> self(this);
  // The text is rewritten on each tween step, so it keeps pace with the bar.
  tween->OnUpdate([self] {
    if (auto* s = self.Get()) s->UpdateProgressText();
  });
  std::string sound = IncreaseSoundCode;
  tween->OnStart([sound] { currency_gauge_targets::PlaySound(sound); });
  tween->OnComplete([sound] { currency_gauge_targets::StopSound(sound); });
  return tween;
}

// Fills the bar once per tier gained, then up to the share in the new tier. From tier 1 at 0.6 to
// tier 3 at 0.3 it runs 0.6 to 1, back to 0, 0 to 1, back to 0, then 0 to 0.3, with RankUpDelay
// after each full bar and CompleteDelay at the end. A missing record counts as tier 0 with an
// empty bar.
eng::task::Task<void> Point_UI_Currency_Target_Purchase::coIncreaseGuage(
    rt::Ref<Shared::VipInfo> prevVipInfo, rt::Ref<Shared::VipInfo> vipInfo) {
  // GetIncreaseTween returns null without a bar, so this check must come before anything is
  // appended.
  if (!ProgressBar.Get()) return eng::task::Task<void>::CompletedTask();
  float startValue = GetValue(prevVipInfo.get());
  SetValue(startValue);
  auto sequence = eng::Sequence::Create();
  sequence->SetLink(this);
  int from = prevVipInfo ? static_cast<int>(prevVipInfo->VipTier) : 0;
  int to = vipInfo ? static_cast<int>(vipInfo->VipTier) : 0;
  eng::ObjPtr<Point_UI_Currency_Target_Purchase> self(this);
  bool any = false;
  for (int tier = from; tier < to; ++tier) {
    sequence->Append(GetIncreaseTween(1.0f, 1.0f - startValue));
    sequence->AppendInterval(RankUpDelay);
    // Only the first fill starts from the old share; later ones begin at 0, matching the callback
    // that empties the bar and text at run time.
    startValue = 0.0f;
    sequence->AppendCallback([self] {
      if (auto* s = self.Get()) s->SetValue(0.0f);
    });
    any = true;
  }
  float endValue = GetValue(vipInfo.get());
  // Skipped when the new tier's share is 0 or no higher than the start, so no fill runs backwards.
  if (endValue - startValue > 0.0f) {
    sequence->Append(GetIncreaseTween(endValue, endValue - startValue));
    sequence->AppendInterval(CompleteDelay);
    any = true;
  }
  if (!any) {
    // With neither a tier gained nor a rise, the empty sequence is ended here and the bar stays at
    // its start value.
    sequence->Kill();
    return eng::task::Task<void>::CompletedTask();
  }
  // Watches the playing state, not a completion callback, so the wait also ends if the sequence is
  // stopped early.
  return currency_gauge_targets::UntilStopped(sequence);
}

}  // namespace Corvel::UIKit

namespace Corvel::Outgame {

eng::task::Task<void> RunUp_Post_LevelProcess(IUp_Post_LevelProcess* target) {
  if (!target) co_return;
  // Two events compete to finish the wait, the process's callback and the target's destruction;
  // TrySetResult lets the first one win and ignores the other.
  auto done = std::make_shared<eng::task::TaskCompletionSource<bool>>();
  // The target is reached only before the first suspension; afterwards through its handle.
  const eng::ObjPtr<eng::Object> object(dynamic_cast<eng::Object*>(target));
  // Leaves early only for an engine object that is already destroyed. A target that is no
  // eng::Object never fills the handle, so it goes on without a destroy listener and waits for its
  // callback alone.
  if (object.WasAssigned() && !object) co_return;
  int listener = 0;
  // Registered before the process starts, so a target destroyed during that call still ends the
  // wait.
  if (const eng::Object* alive = object.Get())
    listener = alive->AddDestroyListener([done] { done->TrySetResult(false); });
  target->OnUp_Post_LevelProcess([done] { done->TrySetResult(true); });
  co_await done->Task();
  // Removes the listener if the target is still alive, so repeated runs do not pile them up.
  if (const eng::Object* alive = object.Get()) alive->RemoveDestroyListener(listener);
}

}  // namespace Corvel::Outgame
