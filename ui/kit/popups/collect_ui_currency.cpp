/*
 * Runs currency collect effects: a counter is found or made, lifted onto the popup, fed by a fly
 * effect and put back. The public calls wrap this work in a body; Queue lines bodies up for
 * RunTask, which runs them one after another, while Forced starts its body beside the queue.
 * Guarded surrounds a body, restores counters after a failure and completes the caller's source.
 * The list _tcsProgress holds the unfinished sources, and RunTask removes the popup once it is
 * empty. The popup may vanish during a wait, so the coroutines carry a handle and read it again
 * afterwards.
 */
#include "ui/kit/popups/collect_ui_currency.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/settings_outgame.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/when_all.h"
#include "engine/ui/graphic.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "net/protocol/event_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/helper_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/popups/effect_ui_currency.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::UIKit {

using eng::task::Task;
using CollectPopupRef = eng::ObjPtr<Collect_UI_Currency>;

// What one request holds while it runs: the counters it prepared and not yet finished, and
// whether a fly effect window entered for it.
struct Collect_UI_Currency::Request {
  // PrepareCollect adds a counter here and FinishCollect takes it out, so what is left after an
  // exception is what Recover has to put back.
  std::vector<TargetRef> held;
  bool flyWindowOpened = false;
};

// The steps are static and take a handle in place of a this pointer, so a popup destroyed while a
// coroutine is suspended reads as null on resumption.
struct CollectSteps {
  using Request = Collect_UI_Currency::Request;
  using RequestRef = std::shared_ptr<Request>;
  using TargetRef = Collect_UI_Currency::TargetRef;

  static void SetBgColor(Collect_UI_Currency& popup, bool transparent) {
    eng::Graphic* bg = popup._bg.Get();
    if (!bg) return;
    bg->SetColor(transparent ? eng::Color(0, 0, 0, 0) : popup.DefaultBgColor);
  }

  static bool IsHeld(const Collect_UI_Currency& popup, Target_UI_Currency* target) {
    return std::any_of(
        popup._effectInfos.begin(), popup._effectInfos.end(),
        [target](const Collect_UI_Currency::EffectInfo& e) { return e.Target.Get() == target; });
  }

  // Lifts the counter's active transform onto the popup and remembers its home. Two counters may
  // share one transform; the second entry then copies the home from the first, because the
  // transform's parent is by now the popup's own root and would be recorded wrongly.
  static void HoldActiveTransform(Collect_UI_Currency& popup, Target_UI_Currency* target) {
    eng::Transform* at = target->GetActiveTransform();
    if (at) {
      for (const auto& entry : popup._effectInfos) {
        if (entry.ActiveTransform.Get() == at) {
          Collect_UI_Currency::EffectInfo copy = entry;
          copy.Target = target;
          popup._effectInfos.push_back(copy);
          // Returning here is required: the push may reallocate the vector and invalidate the
          // loop's iterators.
          return;
        }
      }
    }
    // A counter without an active transform still gets an entry, so that IsHeld recognises it.
    Collect_UI_Currency::EffectInfo entry;
    entry.Target = target;
    entry.ActiveTransform = at;
    // Parent and sibling index have to be read before SetParent below changes them.
    entry.ParentTransform = at ? at->Parent() : nullptr;
    entry.SiblingIndex = at ? at->SiblingIndex() : 0;
    popup._effectInfos.push_back(entry);
    if (at) {
      at->SetParent(popup.ActiveTransformRoot.Get(), true);
      at->SetAsLastSibling();
    }
  }

  // The target may be gone (destroyed by a listener meanwhile): it is matched by identity only
  // and read through its handle.
  static void ReleaseActiveTransform(Collect_UI_Currency& popup, const TargetRef& target) {
    // Drops this counter's entry and sends the transform home when no other entry needs it. If
    // live counters A and B share one transform taken from index 2, releasing A leaves it lifted
    // because B's entry remains, and releasing B returns it to index 2 of its old parent.
    auto& infos = popup._effectInfos;
    auto it = std::find_if(infos.begin(), infos.end(),
                           [&target](const Collect_UI_Currency::EffectInfo& e) {
                             return e.Target.Unchecked() == target.Unchecked();
                           });
    if (it == infos.end()) return;
    // Copied out because the erase invalidates the iterator.
    Collect_UI_Currency::EffectInfo taken = *it;
    infos.erase(it);
    Target_UI_Currency* live = target.Get();
    eng::Transform* current = live ? live->GetActiveTransform() : nullptr;
    bool stillHeld = current && std::any_of(infos.begin(), infos.end(), [current](const auto& e) {
                       return e.ActiveTransform.Get() == current;
                     });
    eng::Transform* lifted = taken.ActiveTransform.Get();
    if (!stillHeld && lifted) {
      // The parent goes first, since the sibling index counts among the children of the restored
      // parent.
      lifted->SetParent(taken.ParentTransform.Get(), true);
      lifted->SetSiblingIndex(taken.SiblingIndex);
    }
  }

  // Gives null when the settings, the prefab GUID, the loader or the template is missing, and also
  // when instantiation throws, so callers have one failure case to handle. The new counter starts
  // below the inactive root and stays hidden until ShowTemporaryTarget moves it.
  static Target_UI_Currency_Temporary* CreateTemporaryTarget(Collect_UI_Currency& popup,
                                                             CurrencyEffectType type) {
    const auto settings = App::Settings_Outgame::Instance();
    if (!settings) return nullptr;
    const std::string guid = settings->CurrencyEffect.GetSetting(type).TempTargetPrefabGuid;
    if (guid.empty() || !ResourcesLoader::IsValidInstance()) return nullptr;
    ResourcesLoader* loader = ResourcesLoader::Instance();
    if (!loader->Load<eng::ObjectTemplate>(guid)) return nullptr;
    eng::Transform* root = popup._tempTargetInactiveRoot.Get();
    try {
      return loader->Instantiate<Target_UI_Currency_Temporary>(
          guid, root ? root->GetSceneObject() : nullptr);
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("[Collect_UI_Currency] ") + e.what());
      return nullptr;
    }
  }

  static Task<TargetRef> ShowTemporaryTarget(CollectPopupRef self, CurrencyInfo info) {
    Collect_UI_Currency* popup = self.Get();
    if (!popup) co_return TargetRef();
    Target_UI_Currency_Temporary* temporary = nullptr;
    auto found = popup->_tempTargetContainer.find(info.Type);
    // A counter made earlier for this type is reused. If it has been destroyed its handle reads
    // null, and a new one is created and replaces the entry.
    if (found != popup->_tempTargetContainer.end()) temporary = found->second.Get();
    if (!temporary) temporary = CreateTemporaryTarget(*popup, info.Type);
    if (!temporary) {
      // With no counter to animate, the final value is announced at once, so that listeners for
      // this type do not stay on the old one.
      Target_UI_Currency::NotifySetValue(info.Type, info.ResultValue, info.ExtraData);
      eng::Log::Error(rt::Format("[Collect_UI_Currency] Not Found temporary target. ({0})",
                                 rt::ToString(info.Type)));
      co_return TargetRef();
    }
    // The counter has to leave the inactive root, or SetActive below would not make it visible.
    temporary->GetSceneObject()->GetTransform()->SetParent(popup->ActiveTransformRoot.Get(), true);
    popup->_tempTargetContainer[info.Type] = temporary;
    temporary->SetActive(true);
    Target_UI_Currency::NotifySetValue(info.Type, info.InitialValue(), info.ExtraData);
    // Show is awaited, and the counter may be destroyed meanwhile; the handle makes that visible
    // as null.
    eng::ObjPtr<Target_UI_Currency_Temporary> handle(temporary);
    co_await temporary->Show(info.InitialValue(), info.ExtraData);
    Target_UI_Currency_Temporary* shown = handle.Get();
    co_return shown ? TargetRef(shown->CurrencyTarget()) : TargetRef();
  }

  // A usable counter that already exists is preferred, and a temporary one is shown only when
  // there is none. On both paths the counter is first set to the initial value, so that the flight
  // can raise it to the result.
  static Task<TargetRef> GetTarget(CollectPopupRef self, CurrencyInfo info) {
    if (Target_UI_Currency* target = Target_UI_Currency::FindUsable(info.Type)) {
      Target_UI_Currency::NotifySetValue(info.Type, info.InitialValue(), info.ExtraData);
      co_return TargetRef(target);
    }
    co_return co_await ShowTemporaryTarget(self, std::move(info));
  }

  // Gives an empty handle when the popup is gone, no counter could be found, or the counter is
  // already held. The last case keeps one counter from being lifted by two requests at a time.
  static Task<TargetRef> PrepareCollect(CollectPopupRef self, CurrencyInfo info, bool colourBg,
                                        RequestRef request) {
    if (Collect_UI_Currency* popup = self.Get(); popup && colourBg)
      SetBgColor(*popup, info.Transparent);
    TargetRef target = co_await GetTarget(self, info);
    Collect_UI_Currency* popup = self.Get();
    if (!popup || !target || IsHeld(*popup, target.Get())) co_return TargetRef();
    HoldActiveTransform(*popup, target.Get());
    // Recorded only after the lift, so that Recover deals with counters that were really taken.
    request->held.push_back(target);
    co_return target;
  }

  // Hides and parks the counter if it is the temporary one this popup keeps for the type. An
  // ordinary counter leaves at one of the early returns and is untouched.
  static Task<void> ReleaseIfDefaultTarget(CollectPopupRef self, TargetRef target,
                                           CurrencyInfo info) {
    Collect_UI_Currency* popup = self.Get();
    if (!popup) co_return;
    auto found = popup->_tempTargetContainer.find(info.Type);
    if (found == popup->_tempTargetContainer.end()) co_return;
    eng::ObjPtr<Target_UI_Currency_Temporary> temporary = found->second;
    if (!temporary || temporary->CurrencyTarget() != target.Get()) co_return;
    // A counter that is not under the active root has already been parked or moved, so it is not
    // hidden a second time.
    if (temporary->GetSceneObject()->GetTransform()->Parent() != popup->ActiveTransformRoot.Get())
      co_return;
    co_await temporary->Hide();
    // Hide takes time, so both the popup and the counter are checked again before the counter is
    // parked for reuse.
    popup = self.Get();
    if (!popup || !temporary) co_return;
    temporary->GetSceneObject()->GetTransform()->SetParent(popup->_tempTargetInactiveRoot.Get(),
                                                           true);
  }

  // Hiding comes first, while the counter is still lifted; its transform goes home afterwards. The
  // held entry is matched by identity because the counter may have been destroyed, and erasing it
  // stops Recover from handling the counter again.
  static Task<void> FinishCollect(CollectPopupRef self, TargetRef target, CurrencyInfo info,
                                  RequestRef request) {
    co_await ReleaseIfDefaultTarget(self, target, info);
    Collect_UI_Currency* popup = self.Get();
    if (!popup) co_return;
    ReleaseActiveTransform(*popup, target);
    auto& held = request->held;
    auto it = std::find_if(held.begin(), held.end(),
                           [&](const TargetRef& t) { return t.Unchecked() == target.Unchecked(); });
    if (it != held.end()) held.erase(it);
  }

  // The running value the landed copies push, ending exactly on the result.
  struct Running {
    CurrencyEffectType type;
    rt::Decimal value;
    rt::Decimal result;
  };

  // Built outside the coroutine: a capturing lambda made inside a co_await expression is a
  // temporary the compiler mishandles.
  static std::function<bool()> ArrivedOrGone(eng::task::TaskCompletionSource<void> arrived,
                                             eng::ObjPtr<Effect_UI_Currency> window) {
    // Both values are captured by copy, so the predicate stays valid while the coroutine is
    // suspended. It relies on copies of the completion source sharing one task.
    return [arrived, window] { return arrived.Task().IsCompleted() || !window; };
  }

  static Task<void> CollectCurrency(CollectPopupRef /*self*/, TargetRef target, CurrencyInfo info,
                                    std::string prefabGuid, std::string soundCode,
                                    RequestRef request) {
    // Without the settings object the default setting is used. A sound code passed in replaces the
    // configured one.
    App::CurrencyEffectSetting setting;
    if (const auto settings = App::Settings_Outgame::Instance())
      setting = settings->CurrencyEffect.GetSetting(info.Type);
    if (!soundCode.empty()) setting.SoundCode = soundCode;
    // An empty prefab GUID costs only the flight: the steps after this block still run and
    // announce the result.
    if (prefabGuid.empty()) {
      eng::Log::Error("[Collect_UI_Currency] prefabGuid is empty : " + rt::ToString(info.Type));
    } else {
      eng::task::TaskCompletionSource<void> arrived;
      // Shared because both callbacks below work on the same running value. For a result of 500
      // and an added 100, the count starts at 400.
      auto running = std::make_shared<Running>(
          Running{info.Type, info.ResultValue - info.AddValue, info.ResultValue});
      auto param = std::make_shared<Param_Currency_Effect>();
      param->SetStartPoint(info.StartPoint.Get());
      if (Target_UI_Currency* t = target.Get()) {
        param->SetEndPoint(t->GetEndPoint());
        param->SetActiveTransform(t->GetActiveTransform());
        param->SetOverEffectTransform(t->GetOverEffectObject());
      }
      param->SetAddValue(rt::New<Shared::ItemTypeValue>(info.RewardType, info.AddValue));
      param->SetOnAddValue([running](rt::Decimal delta) {
        // Shares that were rounded may not add up, so a remainder under half a share is snapped to
        // the result. From 400 towards 500 in steps of 33 the values are 433, 466 and 499; the
        // last is 1 away, less than 16.5, and becomes 500. The absolute values make this work for
        // amounts that go down as well.
        running->value = running->value + delta;
        if (rt::Decimal::Abs(running->result - running->value) <
            rt::Decimal::Abs(delta / rt::Decimal(2))) {
          running->value = running->result;
        }
        Target_UI_Currency::NotifyUpdateValue(running->type, running->value, {});
      });
      param->SetOnComplete([running, arrived]() mutable {
        // The exact result is announced whatever the shares added up to, and then the waiting
        // coroutine is released.
        Target_UI_Currency::NotifyUpdateValue(running->type, running->result, {});
        arrived.TrySetResult();
      });
      eng::ObjPtr<Effect_UI_Currency> window;
      if (UIManager* manager = UIManager::Instance()) {
        window = manager->AddWithParam<Effect_UI_Currency>(
            prefabGuid,
            [&](UIParams& params) {
              params.Set(Effect_UI_Currency::PARAMS,
                         rt::Box(std::static_pointer_cast<IParam_Currency_Effect>(param)));
              params.Set(Effect_UI_Currency::SETTING, rt::Box(setting));
            },
            eUILayer::BASE);
      }
      if (window) {
        // Set only for a window that really opened, because Guarded uses it to decide whether the
        // advertisement flag is left over.
        request->flyWindowOpened = true;
        // A window destroyed before its end never completes: stop waiting for it then.
        std::function<bool()> ended = ArrivedOrGone(arrived, window);
        co_await eng::task::WaitUntil(std::move(ended));
        co_await eng::task::WaitForEndOfFrame();
      }
    }
    // The counter may have gone during the flight, in which case its own effect is skipped. The
    // result is still announced to the others.
    if (Target_UI_Currency* t = target.Get()) co_await t->coEffectBeforeComplete(info);
    Target_UI_Currency::NotifyUpdateResultValueBeforeComplete(info.Type, info.ResultValue,
                                                              info.ExtraData);
  }

  // Chooses the fly prefab by type. A GUID carried by the info wins, and otherwise the helper
  // supplies one for the event, the quest or the type. An empty target ends the step before any
  // callback is run.
  static Task<void> Collect(CollectPopupRef self, TargetRef target, CurrencyInfo info,
                            RequestRef request) {
    if (!target) co_return;
    switch (info.Type) {
      case CurrencyEffectType::EventPoint: {
        const auto* mission = info.ExtraData.TryGet<rt::Ref<Shared::Mission_Event>>();
        // Extra data of another kind, or none, leaves this null, and the helpers are then called
        // with null.
        const Shared::Mission_Event* m = mission ? mission->get() : nullptr;
        std::string guid =
            !info.PrefabGuid.empty() ? info.PrefabGuid : Helper_Currency::GetEventResourceGuid(m);
        co_await CollectCurrency(self, target, info, guid,
                                 Helper_Currency::GetEventPointSoundCode(m), request);
        break;
      }
      case CurrencyEffectType::SeasonalQuest: {
        const auto* quest = info.ExtraData.TryGet<rt::Ref<Shared::Seasonal_Quest>>();
        std::string guid =
            !info.PrefabGuid.empty()
                ? info.PrefabGuid
                : Helper_Currency::GetQuestResourceGuid(quest ? quest->get() : nullptr);
        co_await CollectCurrency(self, target, info, guid, "", request);
        break;
      }
      case CurrencyEffectType::GameExp:
        // This type opens no fly window; its effect is left to whoever handles the notification.
        co_await Target_UI_Currency::NotifyEffectBeforeComplete(info);
        break;
      default: {
        std::string guid = !info.PrefabGuid.empty() ? info.PrefabGuid
                                                    : Helper_Currency::GetResourceGuid(info.Type);
        co_await CollectCurrency(self, target, info, guid, "", request);
        break;
      }
    }
    // The callback comes before the predicate, so it may start the very thing the predicate waits
    // for. Until the predicate returns true the counter stays lifted, because FinishCollect runs
    // after this step.
    if (info.CompleteCallback) info.CompleteCallback();
    if (info.CompletePredicate) {
      std::function<bool()> predicate = info.CompletePredicate;
      co_await eng::task::WaitUntil(std::move(predicate));
    }
  }

  static Task<void> CollectProcess(CollectPopupRef self, CurrencyInfo info, bool colourBg,
                                   RequestRef request) {
    TargetRef target = co_await PrepareCollect(self, info, colourBg, request);
    // Without a counter the request ends here, so neither the flight nor the completion callback
    // runs. It is not an exception, and other entries of the same reward go on.
    if (!target) {
      eng::Log::Error(rt::Format("[UICollectCurrency] Cannot find currency target : {0}",
                                 rt::ToString(info.Type)));
      co_return;
    }
    co_await Collect(self, target, info, request);
    co_await FinishCollect(self, target, info, request);
  }

  static Task<void> CollectSequential(CollectPopupRef self, std::vector<CurrencyInfo> infos,
                                      bool colourBg, RequestRef request) {
    // The block lives in the coroutine's frame, so it lasts across the waits until the last entry
    // is done.
    Block_Indicator block(IndicatorOption::Clean(), "CollectSequential");
    for (const CurrencyInfo& info : infos) {
      // Checked before each entry, since the popup may have been destroyed during the previous
      // one. Entries that cannot be collected are skipped.
      if (!self) break;
      if (Helper_Currency::CanCollectCurrency(info))
        co_await CollectProcess(self, info, colourBg, request);
    }
  }

  static Task<void> CollectConcurrent(CollectPopupRef self, std::vector<CurrencyInfo> infos,
                                      bool colourBg, RequestRef request) {
    Block_Indicator block(IndicatorOption::Clean(), "CollectConcurrent");
    // The tasks are gathered first and awaited together, so the step ends when the slowest entry
    // has finished.
    std::vector<Task<void>> all;
    for (const CurrencyInfo& info : infos)
      all.push_back(CollectProcess(self, info, colourBg, request));
    co_await eng::task::WhenAll(std::move(all));
  }

  // A reward given a world point to fly from: a marker of the popup's own stands there.
  static std::vector<CurrencyInfo> WithStart(Collect_UI_Currency* popup, const RewardData& reward) {
    std::vector<CurrencyInfo> infos = reward.SortedCurrencyInfos();
    // The marker serves only rewards that give a world point and no start transform; for others
    // the infos pass through unchanged.
    if (!popup || reward.StartTransform || !reward.StartPoint) return infos;
    // One marker is created on first need and moved for later rewards. It is a child of the popup
    // and so goes away with it.
    if (!popup->_startMarker) {
      eng::SceneObject* marker = eng::SceneObject::Create("StartPoint");
      marker->GetTransform()->SetParent(popup->GetSceneObject()->GetTransform(), false);
      popup->_startMarker = marker->GetTransform();
    }
    popup->_startMarker->SetPosition(*reward.StartPoint);
    for (CurrencyInfo& info : infos) {
      // An info that brings its own start point keeps it.
      if (!info.StartPoint) info.StartPoint = popup->_startMarker.Get();
    }
    return infos;
  }

  static Task<void> CollectReward(CollectPopupRef self, RewardData reward, bool colourBg,
                                  RequestRef request) {
    Block_Indicator block(IndicatorOption::Clean(), "CollectTask");
    std::vector<CurrencyInfo> infos = WithStart(self.Get(), reward);
    if (reward.Sequential()) {
      co_await CollectSequential(self, std::move(infos), colourBg, request);
    } else {
      co_await CollectConcurrent(self, std::move(infos), colourBg, request);
    }
  }

  static Task<void> ActionTask(CollectPopupRef self, CurrencyInfo info,
                               Collect_UI_Currency::TargetAction action, RequestRef request) {
    TargetRef target = co_await PrepareCollect(self, info, true, request);
    // The action also runs when no counter was found, and then receives null, so it has to cope
    // with that. The counter stays lifted until the action's task is done.
    if (action) co_await action(target.Get());
    if (target) co_await FinishCollect(self, target, info, request);
  }

  // After a failed body: counters back where they were, temporary counters parked again.
  static void Recover(Collect_UI_Currency& popup, Request& request) {
    // Puts back what a failed body still held. Temporary counters are switched off and parked
    // directly, without the Hide animation that FinishCollect awaits, so this can run without
    // suspending.
    for (const TargetRef& target : request.held) {
      for (auto& [type, temporary] : popup._tempTargetContainer) {
        Target_UI_Currency_Temporary* t = temporary.Get();
        if (!t || t->CurrencyTarget() != target.Get()) continue;
        t->SetActive(false);
        t->GetSceneObject()->GetTransform()->SetParent(popup._tempTargetInactiveRoot.Get(), true);
      }
      ReleaseActiveTransform(popup, target);
    }
    request.held.clear();
  }

  static Task<void> Guarded(CollectPopupRef self, Collect_UI_Currency::Source source,
                            std::function<Task<void>(RequestRef)> body) {
    // The request and the body live in this coroutine's frame, so the captures of the body stay
    // valid through its waits.
    auto request = std::make_shared<Request>();
    try {
      // A standard exception ends here and is logged; it reaches neither the caller nor RunTask,
      // so the next queued request can still run.
      co_await body(request);
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("[Collect_UI_Currency] a collect failed: ") + e.what());
      if (Collect_UI_Currency* popup = self.Get()) Recover(*popup, *request);
    }
    // An advertisement flag left for a request that opened no fly window would halve the
    // next, unrelated collect.
    if (!request->flyWindowOpened) Effect_UI_Currency::AdsReward = false;
    // Reached after a caught failure too. Without it the caller would wait forever, and the source
    // would stay in the list and keep the popup open.
    source->TrySetResult();
  }

  // Drains the queue for as long as a source is unfinished. For a single Add, the list and the
  // queue hold one entry each; the body runs, End takes the source out, the list is empty, and the
  // popup is removed.
  static Task<void> RunTask(CollectPopupRef self) {
    Collect_UI_Currency* popup = self.Get();
    // Each queued request starts a runner, and this check lets only one go on.
    if (!popup || popup->_isTaskRunning) co_return;
    popup->_isTaskRunning = true;
    while (true) {
      popup = self.Get();
      if (!popup) co_return;
      if (popup->_tcsProgress.empty()) break;
      // The queue can be empty while the list is not, for example while a forced request is still
      // running. The runner then looks again in the next frame.
      if (popup->_taskQueue.empty()) {
        co_await eng::task::NextFrame();
        continue;
      }
      // Moved out and popped before the wait, because the body may queue further requests or
      // destroy the popup while it runs.
      std::function<Task<void>()> next = std::move(popup->_taskQueue.front());
      popup->_taskQueue.pop_front();
      co_await next();
    }
    // Cleared before Remove, so that a request arriving later can start a runner again.
    popup->_isTaskRunning = false;
    popup->Remove();
  }

  // The caller's task: the source's end, once it is out of the list.
  static Task<void> End(CollectPopupRef self, Collect_UI_Currency::Source source) {
    co_await source->Task();
    if (Collect_UI_Currency* popup = self.Get()) {
      auto& list = popup->_tcsProgress;
      // The shared pointer identifies the source, so just this request's entry goes and others
      // keep the popup open.
      list.erase(std::remove(list.begin(), list.end(), source), list.end());
    }
  }

  // Looks for a popup that is already open on the base layer and opens none itself. With no
  // manager the result is null and false.
  static bool OpenOnBase(Collect_UI_Currency*& popup) {
    UIManager* manager = UIManager::Instance();
    popup = manager ? manager->GetUIBase<Collect_UI_Currency>(eUILayer::BASE) : nullptr;
    return popup != nullptr;
  }

  static Task<void> Forced(Collect_UI_Currency* popup, std::function<Task<void>(RequestRef)> body) {
    CollectPopupRef self(popup);
    auto source = std::make_shared<eng::task::TaskCompletionSource<void>>();
    // Listed although it skips the queue: a non-empty list is what keeps RunTask from removing the
    // popup under a forced request.
    popup->_tcsProgress.push_back(source);
    Task<void> result = End(self, source);
    // The body runs detached and may overlap a queued one. The caller follows it through the task
    // from End.
    eng::task::Forget(Guarded(self, source, std::move(body)));
    return result;
  }
};

// ---- the popup

void Collect_UI_Currency::OnEnter() {
  UICorvelPopup::OnEnter();
  Init();
}

// Each part is created only if it is missing, so entering again reuses the same holder and the
// counters parked in it.
void Collect_UI_Currency::Init() {
  if (!_bg) {
    if (eng::SceneObject* own = OwnBackground()) _bg = own->GetComponent<eng::Graphic>();
  }
  if (!_tempTargetInactiveRoot) {
    eng::SceneObject* holder = eng::SceneObject::Create("TempTargetInactiveRoot");
    holder->GetTransform()->SetParent(GetSceneObject()->GetTransform(), true);
    Util::Extension::SetInit(holder->GetTransform());
    // The inactive holder hides whatever is parked below it, even a counter whose own active flag
    // is still on.
    holder->SetActive(false);
    _tempTargetInactiveRoot = holder->GetTransform();
  }
}

Target_UI_Currency_Temporary* Collect_UI_Currency::TemporaryTarget(CurrencyEffectType type) const {
  auto found = _tempTargetContainer.find(type);
  // Null covers both a type that had no temporary counter and one whose counter has been
  // destroyed.
  return found == _tempTargetContainer.end() ? nullptr : found->second.Get();
}

// An open popup is reused, so that its queue and its held counters are shared by all requests; a
// new one is added only if none is there.
Collect_UI_Currency* Collect_UI_Currency::Get() {
  Collect_UI_Currency* popup = nullptr;
  if (CollectSteps::OpenOnBase(popup)) return popup;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  UIManager* manager = UIManager::Instance();
  if (!paths || !manager) return nullptr;
  return manager->Add<Collect_UI_Currency>(paths->Currency().Collect_UI_Currency, eUILayer::BASE);
}

Task<void> Collect_UI_Currency::Queue(Collect_UI_Currency* popup,
                                      std::function<Task<void>(std::shared_ptr<Request>)> body) {
  if (!popup) {
    eng::Log::Error("[Collect_UI_Currency] the collect popup cannot be opened");
    // A completed task lets a caller that awaits the result carry on when no popup is available.
    // The body is dropped.
    return Task<void>::CompletedTask();
  }
  CollectPopupRef self(popup);
  auto source = std::make_shared<eng::task::TaskCompletionSource<void>>();
  // The source is listed before the runner starts, since a runner that finds the list empty
  // removes the popup.
  popup->_tcsProgress.push_back(source);
  Task<void> result = CollectSteps::End(self, source);
  popup->_taskQueue.push_back(
      [self, source, body = std::move(body)] { return CollectSteps::Guarded(self, source, body); });
  eng::task::Forget(CollectSteps::RunTask(self));
  return result;
}

Task<void> Collect_UI_Currency::Add(CurrencyInfo currencyInfo) {
  Collect_UI_Currency* popup = Get();
  CollectPopupRef self(popup);
  return Queue(popup, [self, info = std::move(currencyInfo)](std::shared_ptr<Request> request) {
    // The true lets the request colour the popup's background. The forced variants pass false and
    // leave the colour as the running request set it.
    return CollectSteps::CollectProcess(self, info, true, std::move(request));
  });
}

Task<void> Collect_UI_Currency::Add(RewardData rewardData) {
  // Checked before Get, so that an empty reward does not open the popup for nothing.
  if (rewardData.SortedCurrencyInfos().empty()) return Task<void>::CompletedTask();
  Collect_UI_Currency* popup = Get();
  CollectPopupRef self(popup);
  return Queue(popup, [self, reward = std::move(rewardData)](std::shared_ptr<Request> request) {
    return CollectSteps::CollectReward(self, reward, true, std::move(request));
  });
}

Task<void> Collect_UI_Currency::AddForce(CurrencyInfo currencyInfo) {
  Collect_UI_Currency* popup = nullptr;
  // With no popup open there is nothing to run beside, so the request takes the normal way through
  // the queue.
  if (!CollectSteps::OpenOnBase(popup)) return Add(std::move(currencyInfo));
  CollectPopupRef self(popup);
  return CollectSteps::Forced(
      popup, [self, info = std::move(currencyInfo)](std::shared_ptr<Request> request) {
        return CollectSteps::CollectProcess(self, info, false, std::move(request));
      });
}

Task<void> Collect_UI_Currency::AddForce(RewardData rewardData) {
  if (rewardData.SortedCurrencyInfos().empty()) return Task<void>::CompletedTask();
  Collect_UI_Currency* popup = nullptr;
  if (!CollectSteps::OpenOnBase(popup)) return Add(std::move(rewardData));
  CollectPopupRef self(popup);
  return CollectSteps::Forced(
      popup, [self, reward = std::move(rewardData)](std::shared_ptr<Request> request) {
        return CollectSteps::CollectReward(self, reward, false, std::move(request));
      });
}

Task<void> Collect_UI_Currency::AddAction(CurrencyEffectType type, TargetAction action) {
  return AddAction(CurrencyInfo::Create(type, rt::Decimal::Zero, rt::Decimal::Zero),
                   std::move(action));
}

Task<void> Collect_UI_Currency::AddAction(CurrencyInfo currencyInfo, TargetAction action) {
  Collect_UI_Currency* popup = Get();
  CollectPopupRef self(popup);
  return Queue(popup, [self, info = std::move(currencyInfo),
                       action = std::move(action)](std::shared_ptr<Request> request) {
    return CollectSteps::ActionTask(self, info, action, std::move(request));
  });
}

Task<void> Collect_UI_Currency::AddAction(PopupAction action) {
  Collect_UI_Currency* popup = Get();
  CollectPopupRef self(popup);
  return Queue(popup,
               [self, action = std::move(action)](std::shared_ptr<Request> request) -> Task<void> {
                 (void)request;
                 Collect_UI_Currency* p = self.Get();
                 // The action's task is returned as it is, so the queue waits for it. An empty
                 // action or a vanished popup counts as done at once.
                 if (action && p) return action(p);
                 return Task<void>::CompletedTask();
               });
}

// ---- the gem-to-cash exchange

namespace collect_ui_currency {

// Both records of an exchange: the gems that went out and the cash that came in.
struct ExchangeRecords {
  CurrencyInfo gem;
  CurrencyInfo cash;
};

// Works out how much each currency changed and where it ends. The entries of the response are used
// if both are present; otherwise the change is the new balance less the one the client still
// stores. With 120 gems stored and 20 in the response, the gem change is -100.
ExchangeRecords BuildExchange(const Shared::Info_Exchange& response, const std::string& gemGuid) {
  using Shared::REWARD_TYPE;
  rt::Ref<Shared::Currency_Info> current;
  if (Data::Manager_Client_Info::IsValidInstance())
    current = Data::Manager_Client_Info::Instance().Info_User_Currency().Get();
  const Shared::ItemTypeValue* gemEntry = nullptr;
  const Shared::ItemTypeValue* cashEntry = nullptr;
  // The loop has to go by reference, as the pointers kept below aim into the response's own list.
  // If a type occurs twice, the last entry counts.
  for (const Shared::ItemTypeValue& entry : response.inoutValues) {
    if (entry.type == REWARD_TYPE::GEM) gemEntry = &entry;
    if (entry.type == REWARD_TYPE::CASH) cashEntry = &entry;
  }
  const rt::Ref<Shared::Currency_Info>& changed = response.cahngedCurrency;
  // Without a changed balance both results are zero.
  rt::Decimal gemResult = changed ? rt::Decimal(changed->gem) : rt::Decimal::Zero;
  rt::Decimal cashResult = changed ? changed->cash_real + changed->cash_bonus : rt::Decimal::Zero;
  rt::Decimal gemAdd;
  rt::Decimal cashAdd;
  if (gemEntry && cashEntry) {
    // Gems are converted to a whole number, while the cash entry below keeps its fraction.
    gemAdd = rt::Decimal(rt::Decimal::ToInt64(gemEntry->value));
    cashAdd = cashEntry->value;
  } else {
    gemAdd = gemResult - (current ? rt::Decimal(current->gem) : rt::Decimal::Zero);
    // Cash is the sum of its real and bonus parts on both sides, and a missing stored balance
    // counts as zero.
    cashAdd = cashResult - (current ? current->cash_real + current->cash_bonus : rt::Decimal::Zero);
  }
  ExchangeRecords records;
  // Only the gem record carries a prefab GUID. The cash record has none, so Collect asks the
  // helper for it.
  records.gem = CurrencyInfo::Create(CurrencyEffectType::Gem, gemAdd, gemResult, rt::Box(current),
                                     REWARD_TYPE::GEM, nullptr, true, {}, {}, gemGuid);
  records.cash = CurrencyInfo::Create(CurrencyEffectType::Cash, cashAdd, cashResult,
                                      rt::Box(current), REWARD_TYPE::CASH, nullptr, true);
  return records;
}

}  // namespace collect_ui_currency

struct ExchangeSteps {
  using TargetRef = Collect_UI_Currency::TargetRef;

  static Task<void> Body(CollectPopupRef self, rt::Ref<Shared::Info_Exchange> response, float delay,
                         eng::ObjPtr<UICorvelPopup> effectPopup) {
    // Stays empty without a loader, and Collect then falls back to the helper's GUID for gems.
    std::string gemGuid;
    if (ResourcesLoader::IsValidInstance()) {
      gemGuid = ResourcesLoader::Instance()->GetPathToGUID(Collect_UI_Currency::ExchangeGemPath);
    }
    collect_ui_currency::ExchangeRecords records =
        response ? collect_ui_currency::BuildExchange(*response, gemGuid)
                 : collect_ui_currency::ExchangeRecords();
    auto request = std::make_shared<Collect_UI_Currency::Request>();
    // Both preparations are created before either is awaited, and both are awaited before the gems
    // fly, so the two counters are in place from the start.
    Task<TargetRef> gemPrepared = CollectSteps::PrepareCollect(self, records.gem, true, request);
    Task<TargetRef> cashPrepared = CollectSteps::PrepareCollect(self, records.cash, true, request);
    TargetRef gemTarget = co_await gemPrepared;
    TargetRef cashTarget = co_await cashPrepared;
    co_await eng::task::NextFrame();
    // Gems go first, then the optional pause, then the cash. A counter that could not be prepared
    // makes its step return at once.
    co_await CollectSteps::Collect(self, gemTarget, records.gem, request);
    if (delay > 0.0f) co_await eng::task::Delay(static_cast<double>(delay));
    co_await CollectSteps::Collect(self, cashTarget, records.cash, request);
    // The effect popup is closed and its end awaited before the counters go home. If it never
    // opened or is already gone, this is skipped.
    if (UICorvelPopup* popup = effectPopup.Get()) {
      popup->Remove();
      co_await popup->Await();
    }
    std::vector<Task<void>> finishes;
    // Only counters that were really prepared are finished, and both go back together.
    if (gemTarget)
      finishes.push_back(CollectSteps::FinishCollect(self, gemTarget, records.gem, request));
    if (cashTarget)
      finishes.push_back(CollectSteps::FinishCollect(self, cashTarget, records.cash, request));
    co_await eng::task::WhenAll(std::move(finishes));
  }
};

Task<void> Collect_UI_Currency::ExchangeCurrency(rt::Ref<Shared::Info_Exchange> response,
                                                 float delay) {
  eng::ObjPtr<UICorvelPopup> effectPopup;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  // The effect popup opens right away, whereas the body waits for its turn in the queue. Without
  // the port or the paths the exchange runs with no effect popup.
  if (IVipExchangeEffect* exchange = CurrencyEffectPorts::VipExchangeEffect(); exchange && paths) {
    effectPopup = exchange->Open(paths->Vip().Popup_UIVIP_Exchange_Effect);
  }
  // Everything is captured by value, which keeps the response alive until the queue reaches this
  // request.
  return AddAction([response, delay, effectPopup](Collect_UI_Currency* popup) {
    return ExchangeSteps::Body(CollectPopupRef(popup), response, delay, effectPopup);
  });
}

}  // namespace Corvel::UIKit
