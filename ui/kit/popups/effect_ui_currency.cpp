#include "ui/kit/popups/effect_ui_currency.h"

#include <exception>
#include <string>
#include <utility>

#include "appcore/services/haptic_patterns.h"
#include "appcore/services/manager_haptic.h"
#include "engine/anim/animator.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/resources/resources_loader.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UIKit {

bool Effect_UI_Currency::AdsReward = false;
rt::Decimal Effect_UI_Currency::AdsRewardMultiple = rt::Decimal(2);
bool Effect_UI_Currency::CurrencyTest = false;
float Effect_UI_Currency::CurrencyInterval = 0.125f;
std::string Effect_UI_Currency::CurrencyTestValue = "1,10,1,1";

namespace effect_ui_currency {

const bool kStaticsReset = rt::StaticReset::Register([] {
  Effect_UI_Currency::AdsReward = false;
  Effect_UI_Currency::AdsRewardMultiple = rt::Decimal(2);
  Effect_UI_Currency::CurrencyTest = false;
  Effect_UI_Currency::CurrencyInterval = 0.125f;
  Effect_UI_Currency::CurrencyTestValue = "1,10,1,1";
});

void PlaySound(const std::string& code) {
  if (!code.empty()) Manager_Sound::Instance().PlaySound(code, 1.0f);
}

// After the last landing: the arrival wait (with an arrival effect), then the window closes.
eng::task::Task<void> Complete(eng::ObjPtr<Effect_UI_Currency> window, bool wait, float duration,
                               eng::ObjPtr<eng::Transform> over,
                               eng::ObjPtr<eng::Transform> overParent,
                               std::function<void()> onComplete) {
  if (wait) {
    co_await eng::task::Delay(static_cast<double>(duration));
  } else {
    co_await eng::task::Yield();  // a burst refused at entry ends before the window is on the stack
  }
  if (eng::Transform* lifted = over.Get()) lifted->SetParent(overParent.Get(), true);
  if (Effect_UI_Currency* self = window.Get()) self->Remove(std::move(onComplete));
}

eng::task::Task<void> RemoveSoon(eng::ObjPtr<Effect_UI_Currency> window,
                                 std::function<void()> onComplete) {
  co_await eng::task::Yield();
  if (Effect_UI_Currency* self = window.Get()) self->Remove(std::move(onComplete));
}

}  // namespace effect_ui_currency

void Effect_UI_Currency::OnEnter() {
  UICorvel::OnEnter();
  eng::ObjPtr<Effect_UI_Currency> self(this);
  try {
    IsAds();
  } catch (const std::exception& failure) {
    // The collect waits for this window's end: a window that cannot fly ends at once, so the
    // counter takes its result and the next change goes on.
    eng::Log::Error(std::string("[Effect_UI_Currency] the fly effect could not start: ") +
                    failure.what());
    if (Effect_UI_Currency* window = self.Get()) window->OnComplete();
  }
}

void Effect_UI_Currency::IsAds() {
  // The flag belongs to the first window that enters after it was set, whatever comes of it.
  bool ads = AdsReward;
  AdsReward = false;
  _waitingForAdsAnimation = false;
  if (!TryGetParam(PARAMS, _param) || !ads) {
    Originally();
    return;
  }
  const rt::Ref<Shared::ItemTypeValue>& reward = _param->AddValue();
  if (reward) {
    if (Amount_UI_Currency* adsText = _adsText.Get()) adsText->Set(reward->type, reward->value);
    reward->value = reward->value / AdsRewardMultiple;
    if (Amount_UI_Currency* amount = _uiCurrencyAmount.Get())
      amount->Set(reward->type, reward->value);
  }
  // The fly effect goes on from the animation's end event. A window without that animation
  // would never fly nor close, and every later collect waits for it: it flies at once then.
  eng::Animator* animator = WindowAnimator();
  const auto& controller = animator ? animator->RuntimeAnimatorController() : nullptr;
  if (!controller || !controller->FindState(AdsAnimationState)) {
    eng::Log::Warning("[Effect_UI_Currency] no advertisement animation: the amount flies at once");
    Originally();
    return;
  }
  _waitingForAdsAnimation = true;
  // From its start: a reused window's animator still holds the last showing's end.
  animator->Play(AdsAnimationState, -1, 0.0f);
}

void Effect_UI_Currency::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName != AdsAnimationEndEvent || !_waitingForAdsAnimation) return;
  _waitingForAdsAnimation = false;
  Originally();
}

void Effect_UI_Currency::Originally() {
  AdsReward = false;
  Init();
  PlayCustomCount();
}

void Effect_UI_Currency::Init() {
  if (TryGetParam(PARAMS, _param)) {
    const rt::Ref<Shared::ItemTypeValue>& reward = _param->AddValue();
    if (Amount_UI_Currency* amount = _uiCurrencyAmount.Get(); amount && reward)
      amount->Set(reward->type, reward->value);
    if (eng::Transform* over = _param->OverEffectTransform()) {
      _overEffectOriginalParent = over->Parent();
      over->SetParent(_overEffectParent.Get(), true);
    }
  }
  TryGetParam(SETTING, _setting);
  _loadedCompleteEffect = nullptr;
  if (!_guidCompleteEffect.empty() && ResourcesLoader::IsValidInstance()) {
    _loadedCompleteEffect =
        ResourcesLoader::Instance()->Load<eng::ObjectTemplate>(_guidCompleteEffect);
  }
}

void Effect_UI_Currency::PlayCustomCount() {
  rt::Decimal amount = _param && _param->AddValue() ? _param->AddValue()->value : rt::Decimal::Zero;
  if (!amount.IsZero()) {
    Play(_setting.CountInfo.GetCount(rt::Decimal::Abs(amount)));
    return;
  }
  // Nothing to fly: close at once. The window is put on the stack after its entry, so the
  // removal waits for the first frame step after it.
  std::function<void()> onComplete = _param ? _param->OnComplete() : std::function<void()>();
  eng::task::Forget(
      effect_ui_currency::RemoveSoon(eng::ObjPtr<Effect_UI_Currency>(this), std::move(onComplete)));
}

void Effect_UI_Currency::Play(int count) {
  _count = count < 1 ? 1 : count;
  rt::Decimal amount = _param && _param->AddValue() ? _param->AddValue()->value : rt::Decimal::Zero;
  _deltaAddValue = amount / rt::Decimal(_count);
  std::string startSound = _setting.StartSoundCode;
  if (startSound.empty()) startSound = _currencyEffectOpenSoundCode;
  if (startSound.empty()) {
    if (const auto settings = App::Settings_Outgame::Instance())
      startSound = settings->CurrencyEffect.DefaultStartSoundCode;
  }
  effect_ui_currency::PlaySound(startSound);

  eng::Transform* from = _param ? _param->StartPoint() : nullptr;
  eng::Transform* to = _param ? _param->EndPoint() : nullptr;
  if (_deltaAddValue <= rt::Decimal::Zero) std::swap(from, to);
  Corvel::Emitter_Object* emitter = _effect.Get();
  if (!emitter) {
    OnComplete();
    return;
  }
  // The burst holds the emitter by a liveness handle and calls this window only while it
  // lives; a window taken from the pool is not active yet while it enters, so no routine of
  // its own could run it.
  eng::task::Forget(emitter->Play(_count, from, to, this));
}

eng::SceneObject* Effect_UI_Currency::TakeCompleteEffect() {
  if (!_loadedCompleteEffect) return nullptr;
  for (auto it = _completeEffectPool.begin(); it != _completeEffectPool.end();) {
    if (!it->Get()) {
      it = _completeEffectPool.erase(it);
    } else {
      ++it;
    }
  }
  if (_completeEffectPool.empty()) {
    eng::Transform* parent = _completeEffectParent.Get() ? _completeEffectParent.Get()
                                                         : GetSceneObject()->GetTransform();
    if (eng::SceneObject* made =
            eng::Instantiate(*_loadedCompleteEffect, parent->GetSceneObject(), false)) {
      _completeEffectPool.push_back(made);
    }
  }
  if (_completeEffectPool.empty()) return nullptr;
  eng::SceneObject* effect = _completeEffectPool.front().Get();
  _completeEffectPool.erase(_completeEffectPool.begin());
  effect->SetActive(true);
  return effect;
}

void Effect_UI_Currency::OnCompleteMove(eng::Transform* target) {
  eng::ObjPtr<Effect_UI_Currency> alive(this);
  if (_setting.HapticCode.empty()) {
    Game::HapticPatterns::PlayPreset(Game::HapticPatterns::PresetType::MediumImpact);
  } else {
    Game::Manager_Haptic::Instance().PlayHapticData(_setting.HapticCode);
  }
  effect_ui_currency::PlaySound(_setting.SoundCode);
  if (eng::SceneObject* effect = TakeCompleteEffect()) {
    if (target) effect->GetTransform()->SetPosition(target->Position());
    eng::task::Forget(
        ShowArrival(eng::ObjPtr<Effect_UI_Currency>(this), eng::ObjPtr<eng::SceneObject>(effect)));
  }
  if (_param && _param->OnAddValue()) {
    std::function<void(rt::Decimal)> onAddValue = _param->OnAddValue();
    rt::Decimal share = _deltaAddValue;
    eng::CatchAndLog([&] { onAddValue(share); });
  }
  (void)alive;
}

eng::task::Task<void> Effect_UI_Currency::ShowArrival(eng::ObjPtr<Effect_UI_Currency> window,
                                                      eng::ObjPtr<eng::SceneObject> effect) {
  float duration = window ? window->_effectDuration : 0.0f;
  co_await eng::task::Delay(static_cast<double>(duration));
  eng::SceneObject* shown = effect.Get();
  Effect_UI_Currency* self = window.Get();
  if (!shown || !self) co_return;
  shown->SetActive(false);
  self->_completeEffectPool.push_back(effect);
}

void Effect_UI_Currency::OnComplete() {
  eng::ObjPtr<Effect_UI_Currency> self(this);
  eng::ObjPtr<eng::Transform> over(_param ? _param->OverEffectTransform() : nullptr);
  std::function<void()> onComplete = _param ? _param->OnComplete() : std::function<void()>();
  eng::task::Forget(effect_ui_currency::Complete(self, _loadedCompleteEffect != nullptr,
                                                 _effectDuration, over, _overEffectOriginalParent,
                                                 std::move(onComplete)));
}

void Effect_UI_Currency::OnExit() {
  _waitingForAdsAnimation = false;
  UICorvel::OnExit();
  Params.reset();
}

}  // namespace Corvel::UIKit
