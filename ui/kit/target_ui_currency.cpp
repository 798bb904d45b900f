/*
 * Keeps a static registry of the counters for each currency kind and passes new values and closing
 * effects on to them. Counters with AutoRegist join when enabled and leave when disabled;
 * FindUsable picks the newest visible one as the place an effect can fly to. Notifications walk
 * copies of the lists, because a counter or callback may change the registry while it is being
 * called. The temporary counter wraps an ordinary one, mirrors its value in a text and shows or
 * hides it with an animation. The disabler narrows FindUsable to default counters for chosen
 * kinds.
 */
#include "ui/kit/target_ui_currency.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/when_all.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_layout.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UIKit {

namespace target_ui_currency {

// Counters are held by handles that notice a destroyed object. Callbacks and disablers are plain
// pointers, so their owners must take them out before they go. Counters and disablers stand newest
// first, callbacks in order of registration.
struct Registry {
  std::map<CurrencyEffectType, Target_UI_Currency::TargetList> targets;
  std::vector<ICurrencyUpdateCallback*> updateCallbacks;
  std::vector<ICurrencyTargetDisabler*> disablers;
};

Registry& Get() {
  static Registry registry;
  // The static makes the registration happen once, on first access. Running the reset empties all
  // three lists together.
  static const bool registered = rt::StaticReset::Register([] { registry = Registry(); });
  (void)registered;
  return registry;
}

// A routine's end as a task: at once when it is over already (or never started), else at
// the first frame that sees it stopped, finished or dropped with its owner.
std::function<bool()> RoutineEnded(eng::task::Routine routine) {
  // The predicate outlives this call, so it holds its own copy of the routine handle.
  return [routine] { return !routine.IsRunning(); };
}

eng::task::Task<void> AwaitRoutine(eng::task::Routine routine) {
  if (!routine.IsRunning()) co_return;
  co_await eng::task::WaitUntil(RoutineEnded(std::move(routine)));
}

// The counters of the kind as they are now; each is checked again before its call.
Target_UI_Currency::TargetList Snapshot(CurrencyEffectType type) {
  // FindAll drops dead handles first. The copy keeps the caller's loop valid when a counter
  // enables or disables another one during its call.
  const Target_UI_Currency::TargetList* list = Target_UI_Currency::FindAll(type);
  return list ? *list : Target_UI_Currency::TargetList();
}

// Works on a copy but looks each pointer up in the live list before using it, since an earlier
// callback may have removed it and its object may be gone. A callback added meanwhile is not
// called for this value.
void NotifyCallbacks(CurrencyEffectType type, const rt::Decimal& value) {
  const std::vector<ICurrencyUpdateCallback*> callbacks = Get().updateCallbacks;
  for (ICurrencyUpdateCallback* callback : callbacks) {
    const auto& live = Get().updateCallbacks;
    if (std::find(live.begin(), live.end(), callback) == live.end()) continue;  // removed meanwhile
    // Each call is guarded separately, so an exception from one callback does not keep the others
    // from hearing the value.
    eng::CatchAndLog([&] { callback->OnUpdate(type, value); });
  }
}

}  // namespace target_ui_currency

// ---- the counter

void Target_UI_Currency::OnEnable() {
  // Counters without AutoRegist stay out of the registry unless someone calls Add for them.
  if (AutoRegist) Add(this);
}

void Target_UI_Currency::OnDisable() {
  if (AutoRegist) Remove(this);
}

void Target_UI_Currency::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(EndPoint);
  remap.Remap(OverEffectObject);
  remap.Remap(ActiveTransform);
}

// The value is stored first, so both the internal hook and the listeners already find the new one.
// OnUpdateValue keeps the same order and differs in the hook it calls.
void Target_UI_Currency::OnSetValue(const rt::Decimal& value, const rt::Box& extraData) {
  _value = value;
  OnSetValueinternal(value, extraData);
  _onUpdateValue.Invoke(value);
}

void Target_UI_Currency::OnUpdateValue(const rt::Decimal& value, const rt::Box& extraData) {
  _value = value;
  OnUpdateValueInternal(value, extraData);
  _onUpdateValue.Invoke(value);
}

// Reaches only the hook: the stored value stays as it is and the update event is not raised.
void Target_UI_Currency::OnUpdateResultValue(const rt::Decimal& value, const rt::Box& extraData) {
  OnUpdateResultValueInternal(value, extraData);
}

// The effect here is empty and ends at once, so a counter without one holds nobody up.
eng::task::Task<void> Target_UI_Currency::EffectBeforeComplete(CurrencyInfo /*currencyInfo*/) {
  co_return;
}

// The effect runs as a routine owned by this counter, and the returned task watches the routine,
// not the effect itself. If the counter goes away in the middle, the routine stops and whoever
// waits still gets released.
eng::task::Task<void> Target_UI_Currency::coEffectBeforeComplete(CurrencyInfo currencyInfo) {
  eng::task::Routine routine =
      eng::task::StartRoutine(this, [this, info = std::move(currencyInfo)]() mutable {
        return EffectBeforeComplete(std::move(info));
      });
  return target_ui_currency::AwaitRoutine(std::move(routine));
}

// True as soon as any part overlaps the screen, edges included. On a screen 1080 wide, a counter
// spanning x from -50 to 20 counts, one from -50 to -1 does not.
bool Target_UI_Currency::IsInScreen() {
  const auto* rect = dynamic_cast<const eng::LayoutRect*>(ActiveTransform.Get());
  const Util::Extension::Corners corners = Util::Extension::GetScreenPosition(rect);
  const eng::Vector2& bottomLeft = corners[0];
  const eng::Vector2& topRight = corners[2];
  return topRight.y >= 0.0f && topRight.x >= 0.0f &&
         bottomLeft.y <= static_cast<float>(eng::Screen::height()) &&
         bottomLeft.x <= static_cast<float>(eng::Screen::width());
}

bool Target_UI_Currency::IsVisible() {
  eng::SceneObject* object = GetSceneObject();
  return object && object->ActiveInHierarchy() && IsInScreen();
}

// ---- the registry

void Target_UI_Currency::Add(Target_UI_Currency* target) {
  // The handle test also turns away a counter whose object is no longer alive.
  if (!target || !eng::ObjPtr<Target_UI_Currency>(target)) return;
  TargetList& list = target_ui_currency::Get().targets[target->Type];
  // A second default counter of a kind is reported in the log but still added.
  if (target->GetIsDefault()) {
    bool another =
        std::any_of(list.begin(), list.end(), [target](const eng::ObjPtr<Target_UI_Currency>& t) {
          return t.Get() && t.Get() != target && t->GetIsDefault();
        });
    if (another) eng::Log::Error("[Target_UI_Currency] Default Target must be only one.");
  }
  // Taking the counter out before inserting it in front prevents duplicates and makes the latest
  // registration the first choice: adding B to [A, B] gives [B, A]. The comparison uses the stored
  // pointer, so it does not depend on the handle still counting as alive.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [target](const eng::ObjPtr<Target_UI_Currency>& t) {
                              return t.Unchecked() == target;
                            }),
             list.end());
  list.insert(list.begin(), eng::ObjPtr<Target_UI_Currency>(target));
}

// Looks only under the counter's present Type, so Type must not change while the counter is
// registered.
void Target_UI_Currency::Remove(Target_UI_Currency* target) {
  if (!target) return;
  auto& targets = target_ui_currency::Get().targets;
  auto it = targets.find(target->Type);
  if (it == targets.end()) return;
  TargetList& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [target](const eng::ObjPtr<Target_UI_Currency>& t) {
                              return t.Unchecked() == target;
                            }),
             list.end());
}

// Null means the kind has had no list since the last reset; once the last counter leaves, the
// result is an empty list instead. The pointer leads into the registry and sees later changes,
// which is why loops that call counters use Snapshot.
const Target_UI_Currency::TargetList* Target_UI_Currency::FindAll(CurrencyEffectType type) {
  auto& targets = target_ui_currency::Get().targets;
  auto it = targets.find(type);
  if (it == targets.end()) return nullptr;
  TargetList& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const eng::ObjPtr<Target_UI_Currency>& t) { return !t; }),
             list.end());
  return &list;
}

// Takes the first visible counter, newest first. While the front disabler contains the kind,
// counters that are not default are passed over, and null comes back if no visible default one is
// left.
Target_UI_Currency* Target_UI_Currency::FindUsable(CurrencyEffectType type) {
  ICurrencyTargetDisabler* disabler = FindDisabler();
  bool defaultOnly = disabler && disabler->Contains(type);
  for (const eng::ObjPtr<Target_UI_Currency>& handle : target_ui_currency::Snapshot(type)) {
    Target_UI_Currency* target = handle.Get();
    if (!target || !target->IsVisible()) continue;
    if (defaultOnly && !target->IsDefault()) continue;
    return target;
  }
  return nullptr;
}

// Counters hear the value before the callbacks do, and callbacks are called even when the kind has
// no counter. A counter destroyed by an earlier one's reaction is skipped through its handle.
void Target_UI_Currency::NotifySetValue(CurrencyEffectType type, const rt::Decimal& value,
                                        const rt::Box& extraData) {
  for (const eng::ObjPtr<Target_UI_Currency>& handle : target_ui_currency::Snapshot(type)) {
    if (Target_UI_Currency* target = handle.Get()) target->OnSetValue(value, extraData);
  }
  target_ui_currency::NotifyCallbacks(type, value);
}

void Target_UI_Currency::NotifyUpdateValue(CurrencyEffectType type, const rt::Decimal& value,
                                           const rt::Box& extraData) {
  for (const eng::ObjPtr<Target_UI_Currency>& handle : target_ui_currency::Snapshot(type)) {
    if (Target_UI_Currency* target = handle.Get()) target->OnUpdateValue(value, extraData);
  }
  target_ui_currency::NotifyCallbacks(type, value);
}

// Goes to the counters alone; the update callbacks are not told about a result value.
void Target_UI_Currency::NotifyUpdateResultValueBeforeComplete(CurrencyEffectType type,
                                                               const rt::Decimal& value,
                                                               const rt::Box& extraData) {
  for (const eng::ObjPtr<Target_UI_Currency>& handle : target_ui_currency::Snapshot(type)) {
    if (Target_UI_Currency* target = handle.Get()) target->OnUpdateResultValue(value, extraData);
  }
}

// The returned task ends when the effects of all the kind's counters have ended. They start
// together, each with its own copy of the change.
eng::task::Task<void> Target_UI_Currency::NotifyEffectBeforeComplete(CurrencyInfo currencyInfo) {
  if (!FindAll(currencyInfo.Type)) return eng::task::Task<void>::CompletedTask();
  std::vector<eng::task::Task<void>> routines;
  for (const eng::ObjPtr<Target_UI_Currency>& handle :
       target_ui_currency::Snapshot(currencyInfo.Type)) {
    if (Target_UI_Currency* target = handle.Get())
      routines.push_back(target->coEffectBeforeComplete(currencyInfo));
  }
  return eng::task::WhenAll(std::move(routines));
}

// Null and repeated registrations are ignored, so a callback hears each value once and one removal
// is enough.
void Target_UI_Currency::AddUpdateCallback(ICurrencyUpdateCallback* updateCallback) {
  auto& callbacks = target_ui_currency::Get().updateCallbacks;
  if (!updateCallback ||
      std::find(callbacks.begin(), callbacks.end(), updateCallback) != callbacks.end())
    return;
  callbacks.push_back(updateCallback);
}

void Target_UI_Currency::RemoveUpdateCallback(ICurrencyUpdateCallback* updateCallback) {
  auto& callbacks = target_ui_currency::Get().updateCallbacks;
  callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), updateCallback), callbacks.end());
}

// Registering again moves a disabler to the front, where it alone counts. With [A, B], A decides;
// once A unregisters, B takes over again.
void Target_UI_Currency::RegistDisabler(ICurrencyTargetDisabler* disabler) {
  if (!disabler) return;
  auto& disablers = target_ui_currency::Get().disablers;
  disablers.erase(std::remove(disablers.begin(), disablers.end(), disabler), disablers.end());
  disablers.insert(disablers.begin(), disabler);
}

void Target_UI_Currency::UnregistDisabler(ICurrencyTargetDisabler* disabler) {
  auto& disablers = target_ui_currency::Get().disablers;
  disablers.erase(std::remove(disablers.begin(), disablers.end(), disabler), disablers.end());
}

ICurrencyTargetDisabler* Target_UI_Currency::FindDisabler() {
  const auto& disablers = target_ui_currency::Get().disablers;
  return disablers.empty() ? nullptr : disablers.front();
}

// ---- the temporary counter

void Target_UI_Currency_Temporary::OnCreate() {
  // Called for its side effect: it finds the wrapped counter and marks it as default.
  CurrencyTarget();
  _animator = GetSceneObject()->GetComponent<eng::Animator>();
}

Target_UI_Currency* Target_UI_Currency_Temporary::CurrencyTarget() const {
  // A temporary counter may be handled before its object was first active (a template kept
  // inactive): its counter is found on first use then.
  if (!_resolved && GetSceneObject()) {
    // Set before the lookup, so the search and the default mark happen only once, even when no
    // counter is found. Without a scene object nothing is recorded and a later call tries again.
    _resolved = true;
    if (!_currencyTarget) _currencyTarget = GetSceneObject()->GetComponent<Target_UI_Currency>();
    if (Target_UI_Currency* target = _currencyTarget.Get()) target->SetIsDefault(true);
  }
  return _currencyTarget.Get();
}

void Target_UI_Currency_Temporary::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(AmountText);
  remap.Remap(_currencyTarget);
  remap.Remap(_animator);
}

bool Target_UI_Currency_Temporary::IsTypeOf(CurrencyEffectType type) const {
  const Target_UI_Currency* target = CurrencyTarget();
  return target && target->Type == type;
}

void Target_UI_Currency_Temporary::SetActive(bool active) {
  if (Target_UI_Currency* target = CurrencyTarget()) target->GetSceneObject()->SetActive(active);
}

void Target_UI_Currency_Temporary::UpdateValue(const rt::Decimal& value) {
  eng::Component* text = AmountText.Get();
  if (!text) return;
  UI::UIText(text).SetText(Util::Extension::ToText_Currency(value, AmountTextType, false, false));
}

// Clears the event before subscribing, so repeated Show calls do not stack listeners; this also
// drops any listener others have added to this counter. The listener holds a handle, because the
// event may outlast the temporary counter.
void Target_UI_Currency_Temporary::ListenToCounter() {
  Target_UI_Currency* target = CurrencyTarget();
  if (!target) return;
  target->OnUpdateValueEvent().RemoveAllListeners();
  eng::ObjPtr<Target_UI_Currency_Temporary> self(this);
  target->OnUpdateValueEvent().AddListener([self](rt::Decimal value) {
    if (Target_UI_Currency_Temporary* temporary = self.Get()) temporary->UpdateValue(value);
  });
}

void Target_UI_Currency_Temporary::ShowCounter() {
  if (Target_UI_Currency* target = CurrencyTarget()) target->GetSceneObject()->SetActive(true);
}

// The text gets its start value and the listener is in place before the counter becomes active, so
// it never appears with an old amount. These steps run during the call itself; only the wait for
// the animation is left to the returned task.
eng::task::Task<void> Target_UI_Currency_Temporary::Show(rt::Decimal startValue,
                                                         rt::Box /*extraData*/) {
  UpdateValue(startValue);
  ListenToCounter();
  ShowCounter();
  return PlayAnimation(ShowAnimation);
}

namespace target_ui_currency {

// Hides the counter after the animation, unless the temporary target went meanwhile.
eng::task::Task<void> HideAfter(eng::task::Task<void> animation,
                                eng::ObjPtr<Target_UI_Currency_Temporary> self) {
  co_await animation;
  // The object may have been destroyed during the wait, so it is reached again through the handle.
  Target_UI_Currency_Temporary* temporary = self.Get();
  if (!temporary) co_return;
  if (Target_UI_Currency* target = temporary->CurrencyTarget())
    target->GetSceneObject()->SetActive(false);
}

}  // namespace target_ui_currency

// The animation starts while the arguments are evaluated, and deactivation follows when it is
// over. Without an animator the task is already complete, so the counter is hidden without a wait.
eng::task::Task<void> Target_UI_Currency_Temporary::Hide() {
  return target_ui_currency::HideAfter(PlayAnimation(HideAnimation),
                                       eng::ObjPtr<Target_UI_Currency_Temporary>(this));
}

eng::task::Task<void> Target_UI_Currency_Temporary::PlayAnimation(const std::string& stateName) {
  eng::Animator* animator = _animator.Get();
  if (!animator) return eng::task::Task<void>::CompletedTask();
  animator->Play(stateName);
  // Read after Play, so the length is that of the clip the animator reports for the requested
  // state and not of the one before it.
  const std::string clip = Util::Extension::GetCurrentClipName(animator);
  return WaitForAnimation(Util::Extension::GetClipLength(animator, clip));
}

eng::task::Task<void> Target_UI_Currency_Temporary::WaitForAnimation(float length) {
  // One frame before and one after the clip's length leave room for the state to start and for its
  // last pose to be shown.
  co_await eng::task::NextFrame();
  co_await eng::task::Delay(static_cast<double>(length));
  co_await eng::task::NextFrame();
}

// ---- the disabler

bool Disabler_UI_Currency_Target::Contains(CurrencyEffectType type) {
  return std::find(DisableTypes.begin(), DisableTypes.end(), type) != DisableTypes.end();
}

bool Disabler_UI_Currency_Target::IsValid() {
  eng::SceneObject* object = GetSceneObject();
  return object && object->ActiveInHierarchy();
}

// Enabling puts this disabler in front of those registered earlier, so the one enabled last
// decides.
void Disabler_UI_Currency_Target::OnEnable() {
  Target_UI_Currency::RegistDisabler(this);
}
void Disabler_UI_Currency_Target::OnDisable() {
  Target_UI_Currency::UnregistDisabler(this);
}
// The registry holds a plain pointer, so it is taken out here as well; after OnDisable has already
// done so, this changes nothing.
void Disabler_UI_Currency_Target::OnDestroy() {
  Target_UI_Currency::UnregistDisabler(this);
}

}  // namespace Corvel::UIKit
