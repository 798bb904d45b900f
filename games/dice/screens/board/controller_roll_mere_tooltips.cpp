/*
 * Shows a tooltip bubble over a fading dimmer and takes it away on a touch, a closed gate or a
 * layout change. The controller decides whether a request may show, plays the sounds and hands the
 * request to the displayed layout, while clearing goes through ForEachLayout. A layout element
 * keeps one bubble and one dimmer fade. The fade held in fadeTween doubles as a busy flag: an
 * ordinary clear does nothing while it is set, and a forced clear cancels it.
 */
#include "games/dice/screens/board/controller_roll_mere_tooltips.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace {

// The pointer to member picks which hook to play. Without an audio manager, its hook set or that
// hook, the call stays silent.
void PlayHook(std::shared_ptr<KVX::Audio::KVXAudioHook> Hooks_Roll_Mere_Audio::*hook) {
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  if (audio != nullptr && audio->audioHooks() && audio->audioHooks().get()->*hook) {
    audio->PlayAudioHook(audio->audioHooks().get()->*hook);
  }
}

}  // namespace

// ---- Elements_Roll_Mere_Tooltips ----------------------------------------------------------------

Elements_Roll_Mere_Tooltips::Elements_Roll_Mere_Tooltips(const Elements_Roll_Mere_Tooltips& other)
    : Cloneable(other), dimmer(other.dimmer), tooltipTypeMappings(other.tooltipTypeMappings) {}

void Elements_Roll_Mere_Tooltips::Init() {
  if (eng::Image* shown = dimmer.Get()) shown->GetSceneObject()->SetActive(false);
}

void Elements_Roll_Mere_Tooltips::SetDimmerAlpha(float alpha) {
  eng::Image* shown = dimmer.Get();
  if (shown == nullptr) return;
  eng::Color color = shown->GetColor();
  color.a = alpha;
  shown->SetColor(color);
}

void Elements_Roll_Mere_Tooltips::DisplayTooltip(const Settings_Tooltip& settings) {
  ForceClearTooltip();
  // The first entry of the style wins. The old bubble is already gone here, so a style without an
  // entry or prefab leaves neither bubble nor dimmer.
  const auto mapping =
      std::find_if(tooltipTypeMappings.begin(), tooltipTypeMappings.end(),
                   [&](const Mapping_Tooltip_Type& m) { return m.tooltipStyle == settings.style; });
  if (mapping == tooltipTypeMappings.end() || !mapping->tooltipPrefab) return;
  Tooltip_Roll_Mere* bubble =
      eng::InstantiateComponent(mapping->tooltipPrefab.Get(), GetSceneObject(), false);
  if (bubble == nullptr) return;
  currentTooltip_ = bubble;
  bubble->GetTransform()->SetPosition(settings.position);
  bubble->SetText(KVX::Localization::LocStringExtentions::Get(settings.text));
  bubble->TrySetVisible(true);
  FadeDimmer(true);
}

void Elements_Roll_Mere_Tooltips::ClearTooltipIfNotAnimating() {
  // Keeps a running fade from being restarted halfway; a bubble whose dimmer is still fading in
  // stays until a later call.
  if (fadeTween) return;
  if (Tooltip_Roll_Mere* bubble = currentTooltip_.Get()) eng::Destroy(bubble->GetSceneObject());
  currentTooltip_ = nullptr;
  FadeDimmer(false);
}

void Elements_Roll_Mere_Tooltips::ForceClearTooltip() {
  // Moving the fade out empties the member before Remove runs. The fade must stop before the
  // dimmer is switched off below, or its steps would go on changing the alpha.
  if (auto fade = std::move(fadeTween)) fade->Remove(false, false);
  fadeTween = nullptr;
  if (Tooltip_Roll_Mere* bubble = currentTooltip_.Get()) eng::Destroy(bubble->GetSceneObject());
  currentTooltip_ = nullptr;
  if (eng::Image* shown = dimmer.Get()) shown->GetSceneObject()->SetActive(false);
}

void Elements_Roll_Mere_Tooltips::FadeDimmer(bool fadeIn) {
  if (auto fade = std::move(fadeTween)) fade->Remove(false, false);
  fadeTween = nullptr;
  float duration = 0.0f;
  // The first mapping's prefab sets the duration for every style; with no mapping or no prefab
  // there it stays 0.
  if (!tooltipTypeMappings.empty()) {
    if (Tooltip_Roll_Mere* first = tooltipTypeMappings.front().tooltipPrefab.Get()) {
      duration = first->GetShowAnimationDuration();
    }
  }
  const float from = fadeIn ? 0.0f : DIMMER_ALPHA;
  const float to = fadeIn ? DIMMER_ALPHA : 0.0f;
  if (fadeIn) {
    if (eng::Image* shown = dimmer.Get()) shown->GetSceneObject()->SetActive(true);
  }
  // The step callback checks self and the completion checks alive, because the tweener may outlive
  // this element and the completion uses the raw this.
  const eng::ObjPtr<Elements_Roll_Mere_Tooltips> self(this);
  const auto alive = life_.Watch();
  auto fade = std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction([self, from, to](float t, bool) {
        // Clamping keeps the alpha between 0 and DIMMER_ALPHA. At t = 0.25 a fade-in gives 0.125
        // and a fade-out 0.5 - 0.125 = 0.375.
        if (self) self->SetDimmerAlpha(from + eng::Mathf::Clamp01(t) * (to - from));
      }),
      duration, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  fade->AddOnTweenCompleted([this, alive, fadeIn] {
    if (alive.expired()) return;
    if (!fadeIn) {
      if (eng::Image* shown = dimmer.Get()) shown->GetSceneObject()->SetActive(false);
    }
    // Lowers the busy flag; without this, ClearTooltipIfNotAnimating would ignore every call after
    // the first fade.
    fadeTween = nullptr;
  });
  // Stored before Start, so a completion that runs inside Start is not overwritten by a fade that
  // has already ended.
  fadeTween = fade;
  fade->Start();
}

void Elements_Roll_Mere_Tooltips::OnDestroy() {
  if (auto fade = std::move(fadeTween)) fade->Remove(false, false);
}

void Elements_Roll_Mere_Tooltips::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  // Points a cloned layout at its own dimmer; the prefabs in tooltipTypeMappings are not remapped
  // here.
  remap.Remap(dimmer);
  remap.Remap(currentTooltip_);
}

// ---- Controller_Roll_Mere_Tooltips --------------------------------------------------------------

bool Controller_Roll_Mere_Tooltips::ShouldShowInfoPopupOrTooltip() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  // A missing UI manager does not close the gate, whereas missing game logic does.
  if (ui && ui->gameContainer().HasActiveTweeners()) return false;
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr) return false;
  if (logic->GetTurnState() == Logic_Roll_Mere_Game::TurnState::Dealing) return false;
  if (!logic->IsGameInProgress()) return false;
  return !logic->IsEndOfGameSequencePlaying();
}

void Controller_Roll_Mere_Tooltips::Init(const KVX::KVXLayout& currentLayout,
                                         const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Tooltips> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Tooltips>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([](Elements_Roll_Mere_Tooltips* layout) { layout->Init(); });
  // The flag keeps a repeated Init from adding the handler twice. Without an input manager it
  // stays false, so a later Init can still subscribe.
  if (!subscribed_) {
    if (KVX::KVXInputManager* input = KVX::KVXInputManager::instance().Get()) {
      input->onTouchStarted += rt::Bind(this, &Controller_Roll_Mere_Tooltips::HandleTouchStarted);
      subscribed_ = true;
    }
  }
}

void Controller_Roll_Mere_Tooltips::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_Roll_Mere_Tooltips> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Tooltips>::HandleLayoutChanged(layout);
  // Forced, because an ordinary clear would skip a layout whose dimmer is still fading.
  if (self) ForceClearAllTooltips();
}

void Controller_Roll_Mere_Tooltips::HandleTouchStarted(eng::Vector2) {
  const eng::ObjPtr<Controller_Roll_Mere_Tooltips> self(this);
  // Asked before clearing, which forgets the bubble, so a touch with no bubble up makes no sound.
  if (Elements_Roll_Mere_Tooltips* shown = currentlyDisplayedElement();
      shown != nullptr && shown->currentTooltip()) {
    PlayHook(&Hooks_Roll_Mere_Audio::tooltipHideSound);
    if (!self) return;
  }
  ClearAllTooltips();
}

void Controller_Roll_Mere_Tooltips::TryDisplayTooltip(const Settings_Tooltip& settings) {
  // A gate set from outside replaces the built-in check entirely. A refused request also dismisses
  // a bubble already up, unless its dimmer is fading.
  const bool open = gate ? gate() : ShouldShowInfoPopupOrTooltip();
  if (!open) {
    ClearAllTooltips();
    return;
  }
  const eng::ObjPtr<Controller_Roll_Mere_Tooltips> self(this);
  PlayHook(&Hooks_Roll_Mere_Audio::tooltipShowSound);
  if (!self) return;
  if (Elements_Roll_Mere_Tooltips* shown = currentlyDisplayedElement())
    shown->DisplayTooltip(settings);
}

void Controller_Roll_Mere_Tooltips::ClearAllTooltips() {
  ForEachLayout([](Elements_Roll_Mere_Tooltips* layout) { layout->ClearTooltipIfNotAnimating(); });
}

void Controller_Roll_Mere_Tooltips::ForceClearAllTooltips() {
  ForEachLayout([](Elements_Roll_Mere_Tooltips* layout) { layout->ForceClearTooltip(); });
}

void Controller_Roll_Mere_Tooltips::OnDestroy() {
  if (subscribed_) {
    if (KVX::KVXInputManager* input = KVX::KVXInputManager::instance().Get()) {
      // The binding must name the same object and method as in Init to match; left subscribed, the
      // input manager would keep a handler bound to a destroyed controller.
      input->onTouchStarted -= rt::Bind(this, &Controller_Roll_Mere_Tooltips::HandleTouchStarted);
    }
    subscribed_ = false;
  }
  KVXMultiLayoutUI<Elements_Roll_Mere_Tooltips>::OnDestroy();
}

}  // namespace Rollmere
