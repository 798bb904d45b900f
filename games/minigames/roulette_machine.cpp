/*
 * Builds a prize wheel from a list of prizes and turns it to a chosen wedge. Init makes the wedge
 * views and keeps them in uIRouletteRewards, whose size then gives the step RestAngle works with,
 * so Init must run before a spin. A wedge is set at one angle and the wheel rests at the opposite
 * one, so the two cancel under the pointer. Spin checks the index and hands over to CoSpin, which
 * moves the spin targets frame by frame and holds the wheel through an ObjPtr, as it may be
 * destroyed between frames.
 */
#include "games/minigames/roulette_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/math/vector3.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/debug_log.h"
#include "games/minigames/minigame_settings.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::MiniGame {

namespace {

// Returns a copy, so a caller works on one steady set of values; without the asset it falls back
// to the record's defaults.
Setting_Roulette_Game Settings() {
  Setting_Roulette_Game::Register();
  const auto settings = Setting_Roulette_Game::Instance();
  return settings ? *settings : Setting_Roulette_Game();
}

}  // namespace

// --- Reward_UI_Roulette ---

void Reward_UI_Roulette::Init(const Shared::ItemTypeValue& itemTypeValue, bool isShiny,
                              bool isGrandPrize) {
  if (UIKit::Amount_UI_Currency* amount = uICurrencyAmount.Get()) amount->Set(&itemTypeValue);
  if (eng::SceneObject* shiny = Shiny.Get()) shiny->SetActive(isShiny);
  _itemTypeValue = itemTypeValue;
  if (eng::SceneObject* grand = GrandPrize.Get()) grand->SetActive(isGrandPrize);
}

void Reward_UI_Roulette::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(uICurrencyAmount);
  remap.Remap(Shiny);
  remap.Remap(GrandPrize);
}

// --- Machine_UI_Roulette ---

void Machine_UI_Roulette::ValidateInitIndex(int32_t& initIndex,
                                            const rt::NList<Shared::Component_Roulette>& compList) {
  const int32_t count = compList.IsNull() ? 0 : static_cast<int32_t>(compList.size());
  // -1 means no choice and passes through; any other index off the wheel becomes -1. With 8
  // wedges, 7 stays and 8 turns into -1.
  if (initIndex != -1 && (initIndex < 0 || initIndex >= count)) initIndex = -1;
}

int32_t Machine_UI_Roulette::GetAnglePerWedge() const {
  const int32_t count = WedgeCount();
  // Integer division drops the remainder: 8 wedges give 45 degrees, while 7 give 51 and leave 3
  // degrees over after the last wedge.
  return count > 0 ? 360 / count : 45;
}

float Machine_UI_Roulette::RestAngle(int32_t index) const {
  const float step = static_cast<float>(GetAnglePerWedge());
  // With 8 wedges, index 3 gives -135, which cancels the wedge's own +135; with Reverse both signs
  // flip. Index -1 gives +45, one step before wedge 0.
  return Settings().Reverse ? index * step : -index * step;
}

void Machine_UI_Roulette::SetAngle(int32_t index) {
  SetAngle(RestAngle(index));
}

void Machine_UI_Roulette::SetAngle(float z) {
  for (const auto& target : SpinTargets) {
    if (eng::LayoutRect* rect = target.Get())
      rect->GetTransform()->SetLocalEulerAngles(eng::Vector3(0, 0, z));
  }
}

float Machine_UI_Roulette::Angle() const {
  for (const auto& target : SpinTargets) {
    if (eng::LayoutRect* rect = target.Get()) {
      // fmod keeps the sign, so a negative angle is lifted by one turn: -90 reads as 270.
      float z = std::fmod(rect->GetTransform()->LocalEulerAngles().z, 360.0f);
      return z < 0 ? z + 360.0f : z;
    }
  }
  return 0;
}

void Machine_UI_Roulette::Init(const rt::NList<Shared::Component_Roulette>& compList,
                               int32_t initIndex) {
  // The float literal matters: an int 0 would pick the overload that takes a wedge index.
  SetAngle(0.0f);
  if (eng::SceneObject* root = RewardRoot.Get()) {
    eng::Transform* transform = root->GetTransform();
    // Runs backwards because DestroyImmediate takes the child out at once, which shifts the
    // children after it.
    for (int i = transform->ChildCount() - 1; i >= 0; --i)
      eng::DestroyImmediate(transform->GetChild(i)->GetSceneObject());
  }
  uIRouletteRewards.clear();
  if (compList.IsNull() || compList.size() == 0) return;
  ValidateInitIndex(initIndex, compList);
  const int32_t count = static_cast<int32_t>(compList.size());
  const int32_t step = 360 / count;
  const bool reverse = Settings().Reverse;
  // Becomes the highest first-reward value on the wheel. Each wedge that equals it is marked as
  // grand prize, so first rewards of 50, 200 and 200 mark two wedges.
  rt::Decimal top;
  for (const Shared::Component_Roulette& wedge : compList) {
    if (!wedge.rewards.IsNull() && wedge.rewards.size() > 0 && wedge.rewards[0].value > top)
      top = wedge.rewards[0].value;
  }
  for (int32_t i = 0; i < count; ++i) {
    const Shared::Component_Roulette& wedge = compList[static_cast<std::size_t>(i)];
    eng::SceneObject* view = eng::Instantiate(Reward_UI_RoulettePrefab, RewardRoot.Get());
    Reward_UI_Roulette* reward = view ? view->GetComponent<Reward_UI_Roulette>() : nullptr;
    if (!reward) {
      eng::Log::Error("[Machine_UI_Roulette] no wedge view " + Reward_UI_RoulettePrefab);
      continue;
    }
    view->GetTransform()->SetLocalEulerAngles(
        eng::Vector3(0, 0, static_cast<float>(reverse ? -step * i : step * i)));
    const Shared::ItemTypeValue first = !wedge.rewards.IsNull() && wedge.rewards.size() > 0
                                            ? wedge.rewards[0]
                                            : Shared::ItemTypeValue();
    reward->Init(first, wedge.effectType == Shared::GACHA_EFFECT_TYPE::TWINKLE, first.value == top);
    uIRouletteRewards.push_back(reward);
    // The first TOP wedge wins, since initIndex is no longer -1 after it; a valid index from the
    // caller goes before any TOP wedge.
    if (initIndex == -1 && wedge.initPosition == Shared::GACHA_INIT_POSITION::TOP) initIndex = i;
  }
  // Must follow the loop: the int overload takes its step from the number of views just added.
  SetAngle(initIndex);
}

// self is used only before the wait, so the wheel may go away during it. Without an animator or a
// state name the delay still passes. It is given in seconds: 0.5 waits 500 ms.
eng::task::Task<void> Machine_UI_Roulette::PlayAndWait(eng::ObjPtr<Machine_UI_Roulette> self,
                                                       std::string state, float delay) {
  if (eng::Animator* animator = self->Animator.Get(); animator && !state.empty())
    animator->Play(state, 0, 0.0f);
  co_await eng::task::DelayMs(static_cast<int>(delay * 1000));
}

eng::task::Task<void> Machine_UI_Roulette::PlaySpinAnim() {
  return PlayAndWait(eng::ObjPtr<Machine_UI_Roulette>(this), SpinAnim, Settings().SpinDelay);
}

eng::task::Task<void> Machine_UI_Roulette::PlayWinAnim() {
  return PlayAndWait(eng::ObjPtr<Machine_UI_Roulette>(this), WinAnim, Settings().WinDelay);
}

void Machine_UI_Roulette::PlayIdleAnim() {
  if (eng::Animator* animator = Animator.Get(); animator && !IdleAnim.empty())
    animator->Play(IdleAnim, 0, 0.0f);
}

eng::task::Task<void> Machine_UI_Roulette::Spin(int32_t target, eng::AnimationCurve curve) {
  // Also catches the -1 that the popup passes when the reply carries no spin result.
  if (target < 0 || target >= WedgeCount()) {
    eng::Log::Error(rt::Format("[Machine_UI_Roulette] wedge {0} is off the wheel of {1}", target,
                               WedgeCount()));
    co_return;
  }
  const Shared::ItemTypeValue& reward =
      uIRouletteRewards[static_cast<std::size_t>(target)]->ItemTypeValue();
  eng::Log::Info(rt::Format("[{2}]{0}:{1}", rt::ToString(reward.type), reward.value, target));
  co_await CoSpin(eng::ObjPtr<Machine_UI_Roulette>(this), target, std::move(curve));
}

void Machine_UI_Roulette::TestSpin() {
  const int32_t count = WedgeCount();
  if (count == 0) return;
  const Setting_Roulette_Game settings = Settings();
  int32_t index = eng::Random::Range(0, std::min(count, 8));
  // Mirrors the index across the whole wheel: with 6 wedges, 0 becomes 5 and 5 becomes 0.
  if (settings.Reverse) index = count - 1 - index;
  const Shared::ItemTypeValue& reward =
      uIRouletteRewards[static_cast<std::size_t>(index)]->ItemTypeValue();
  eng::Log::Error(rt::Format("[{2}]{0}:{1}", rt::ToString(reward.type), reward.value, index));
  eng::AnimationCurve curve;
  settings.GetRandomCurve(curve);
  eng::task::Forget(CoSpin(eng::ObjPtr<Machine_UI_Roulette>(this), index, std::move(curve)));
}

eng::task::Task<void> Machine_UI_Roulette::CoSpin(eng::ObjPtr<Machine_UI_Roulette> self,
                                                  int32_t target, eng::AnimationCurve curve) {
  const Setting_Roulette_Game settings = Settings();
  const float duration = settings.Time;
  const int32_t turns = eng::Random::Range(settings.MinSpin, settings.MaxSpin);
  // The extra turns run against the sign of RestAngle and, being whole, do not change where the
  // wheel stops. With 8 wedges, target 3 and 5 turns, the end is -135 + 1800 = 1665, the same
  // position as -135.
  const float end = self->RestAngle(target) + (settings.Reverse ? -turns * 360.0f : turns * 360.0f);
  const float start = self->Angle();
  float elapsed = 0;
  while (true) {
    elapsed += eng::Time::DeltaTime();
    // Tested before the division below, so a duration of 0 goes straight to the end angle.
    if (elapsed >= duration) break;
    self->SetAngle(start + curve.Evaluate(elapsed / duration) * (end - start));
    co_await eng::task::NextFrame();
    if (!self) co_return;
  }
  // Sets the exact end whatever the curve's last value was, so the wedge sits right under the
  // pointer.
  self->SetAngle(end);
}

void Machine_UI_Roulette::RemapReferences(const eng::ObjectRemap& remap) {
  // Covers the references set on the template; the wedge views are made later by Init.
  for (auto& target : SpinTargets) remap.Remap(target);
  remap.Remap(Animator);
  remap.Remap(RewardRoot);
}

}  // namespace Corvel::MiniGame
