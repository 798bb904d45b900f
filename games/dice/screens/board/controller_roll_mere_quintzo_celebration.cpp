/*
 * Builds the tweens that play a quintzo celebration in one of three variants: first, bonus or sad.
 * A request goes from the controller to the view shown now, where Build sets up title, character
 * sprites and effects, then makes a tween that samples the animation clip, with haptic pulses
 * added for the first and bonus variants. The controller's Wrap then ties showing, sound and
 * hiding to that tween's start and completion. The view is set up when the tween is built, not
 * when it starts, so a second request on the same view replaces the look of a tween still waiting
 * or running.
 */
#include "games/dice/screens/board/controller_roll_mere_quintzo_celebration.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace celebration_cpp {

using KVX::Animations::KVXGenericTweener;

// LookOf fills these flags by position, so reordering or inserting a field means changing its
// initialisers too.
struct Look {
  bool fireworks;
  bool dice;
  bool confetti;
  bool stars;
  bool sunRays;
};

Look LookOf(Elements_Roll_Mere_Quintzo_Celebration::Variant variant) {
  using V = Elements_Roll_Mere_Quintzo_Celebration::Variant;
  switch (variant) {
    case V::First:
      return {true, true, true, false, true};
    case V::Bonus:
      return {true, false, true, true, true};
    case V::Sad:
      // Sad leaves the switch and gets the all-off look below, as would a value outside the enum.
      break;
  }
  return {false, false, false, false, false};
}

// A part that is missing from the view is skipped, so a layout may leave effects out.
void ShowPart(const eng::Component* component, bool active) {
  if (component != nullptr) component->GetSceneObject()->SetActive(active);
}

std::shared_ptr<const Parameters_Roll_Mere_Animations> Parameters() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return ui->animationsParameters;
  // Used when the UI manager or its parameters are missing; built on the first such call and
  // shared by later ones.
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  return defaults;
}

// Without game logic or an active game the type falls back to Standard, which selects the classic
// title keys.
GameType CurrentGameType() {
  Port_Roll_Mere_Game_Logic* logic = Port_Roll_Mere_Game_Logic::current();
  State_Roll_Mere_Game* state = logic != nullptr ? logic->activeGameState() : nullptr;
  return state != nullptr ? state->gameType : GameType::Standard;
}

}  // namespace celebration_cpp
using namespace celebration_cpp;

const char* Elements_Roll_Mere_Quintzo_Celebration::TitleKey(Variant variant, GameType gameType) {
  const bool plus = gameType == GameType::Plus;
  if (variant == Variant::Bonus)
    return plus ? "ROLLMERE_BONUS_QUINTZO_NAME" : "ROLLMERE_BONUS_QUINTZO_NAME_CLASSIC";
  // First and Sad share these keys; only Bonus has its own pair.
  return plus ? "ROLLMERE_QUINTZO_NAME_NO_EXCLAMATION" : "ROLLMERE_QUINTZO_NAME_CLASSIC";
}

// Passes each scene reference of the view through the remap. A new handle field needs its own line
// here, or the remap will not reach it.
void Elements_Roll_Mere_Quintzo_Celebration::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(quintzoCelebrationText);
  remap.Remap(animationComponent);
  remap.Remap(quintzoCelebrationFireworks);
  remap.Remap(quintzoCelebrationDiceParticles);
  remap.Remap(quintzoCelebrationStarParticles);
  remap.Remap(quintzoCelebrationConfettiParticles);
  remap.Remap(sunRays);
  remap.Remap(quintzoCelebrationImageSmile);
  remap.Remap(quintzoCelebrationImageWink);
  remap.Remap(quintzoCelebrationImageDetermined);
}

Elements_Roll_Mere_Quintzo_Celebration::Tween
Elements_Roll_Mere_Quintzo_Celebration::GetQuintzoCelebrationTweener() {
  return Build(Variant::First);
}
Elements_Roll_Mere_Quintzo_Celebration::Tween
Elements_Roll_Mere_Quintzo_Celebration::GetBonusQuintzoCelebrationTweener() {
  return Build(Variant::Bonus);
}
Elements_Roll_Mere_Quintzo_Celebration::Tween
Elements_Roll_Mere_Quintzo_Celebration::GetSadQuintzoCelebrationTweener() {
  return Build(Variant::Sad);
}

// Samples the clip by hand over a tween as long as the clip: with a length of 2 and t at 0.25, the
// pose at 0.5 is applied. Without a clip the tween has length 0 and does nothing.
Elements_Roll_Mere_Quintzo_Celebration::Tween Elements_Roll_Mere_Quintzo_Celebration::ClipTween() {
  const std::shared_ptr<eng::AnimationClip> clip = quintzoCelebrationAnimation;
  // The handle is resolved again on each update, so a view destroyed during the tween is skipped.
  const eng::ObjPtr<eng::Animation> player = animationComponent;
  const float length = clip ? clip->Length() : 0.0f;
  return std::make_shared<KVXGenericTweener>(
      [clip, player, length](float t, bool) {
        eng::Animation* animation = player.Get();
        if (animation == nullptr || !clip) return;
        clip->SampleAnimation(animation->GetTransform(), eng::Mathf::Clamp01(t) * length);
      },
      length, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

Elements_Roll_Mere_Quintzo_Celebration::Tween Elements_Roll_Mere_Quintzo_Celebration::Build(
    Variant variant) {
  if (eng::Label* title = quintzoCelebrationText.Get()) {
    title->SetText(KVX::Localization::LocStringExtentions::Get(
        KVX::Localization::LocKeyFromName(TitleKey(variant, CurrentGameType()))));
  }
  // Bound by reference to one of the view's own sprite sets; whatever is neither First nor Bonus
  // takes the sad set.
  const Sprites_Roll_Mere_Celebration_Character& sprites =
      variant == Variant::First   ? firstQuintzoCelebrationCharacterSprites
      : variant == Variant::Bonus ? bonusQuintzoCelebrationCharacterSprites
                                  : sadQuintzoCelebrationCharacterSprites;
  if (eng::Image* image = quintzoCelebrationImageSmile.Get()) image->SetSprite(sprites.smile);
  if (eng::Image* image = quintzoCelebrationImageWink.Get()) image->SetSprite(sprites.wink);
  if (eng::Image* image = quintzoCelebrationImageDetermined.Get())
    image->SetSprite(sprites.determined);
  const Look look = LookOf(variant);
  // Each part is set on or off for every variant, because the view is reused and would otherwise
  // keep effects from the previous celebration.
  ShowPart(quintzoCelebrationFireworks.Get(), look.fireworks);
  ShowPart(quintzoCelebrationDiceParticles.Get(), look.dice);
  ShowPart(quintzoCelebrationConfettiParticles.Get(), look.confetti);
  ShowPart(quintzoCelebrationStarParticles.Get(), look.stars);
  ShowPart(sunRays.Get(), look.sunRays);

  Tween clip = ClipTween();
  // The sad variant is the clip alone, without haptics.
  if (variant == Variant::Sad) return clip;
  auto sequence = KVX::KVXTweenSequencer::Create();
  sequence->AddTweener(clip);
  if (KVX::KVXVibrationManager::instance()) {
    const auto parameters = Parameters();
    const float pulse = parameters->celebrationIndividualHapticTweenDuration;
    // Pulse i is delayed by the burst delay plus i pulse lengths, so the pulses follow one another
    // without a gap: a delay of 0.5 and a pulse of 0.1 give 0.5, 0.6 and 0.7. A quantity of 0 adds
    // none.
    for (int32_t i = 0; i < parameters->celebrationHapticQuantity; ++i) {
      // The update function is empty; this tween exists only for its timing and its began
      // callback.
      auto haptic = std::make_shared<KVXGenericTweener>(
          KVXGenericTweener::PerformTweenFunction(), pulse,
          parameters->celebrationHapticBurstDelay + pulse * static_cast<float>(i),
          KVX::KVXITweener::TweenEasing::Linear, nullptr, KVX::KVXITweener::PlayStyle::Once,
          nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
      haptic->AddOnTweenBegan([] {
        // Looked up again when the pulse begins, since the manager present at build time may be
        // gone by then.
        if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get()) {
          vibration->Vibrate(KVX::VibrationStyle::Mild);
        }
      });
      sequence->AddTweener(haptic);
    }
  }
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

Controller_Roll_Mere_Quintzo_Celebration::Tween
Controller_Roll_Mere_Quintzo_Celebration::GetQuintzoCelebrationTweener() {
  Elements_Roll_Mere_Quintzo_Celebration* view = currentlyDisplayedElement();
  // With no view displayed the result is null, so callers must check it before playing.
  return view != nullptr ? Wrap(view->GetQuintzoCelebrationTweener(), false) : nullptr;
}

Controller_Roll_Mere_Quintzo_Celebration::Tween
Controller_Roll_Mere_Quintzo_Celebration::GetBonusQuintzoCelebrationTweener() {
  Elements_Roll_Mere_Quintzo_Celebration* view = currentlyDisplayedElement();
  return view != nullptr ? Wrap(view->GetBonusQuintzoCelebrationTweener(), true) : nullptr;
}

// Adds the callbacks to the tween it is given and returns that same tween. It dereferences the
// tween unchecked, relying on Build to return one for every variant.
Controller_Roll_Mere_Quintzo_Celebration::Tween Controller_Roll_Mere_Quintzo_Celebration::Wrap(
    Tween tween, bool bonus) {
  // The callbacks hold a handle instead of this, because the tween can outlive the controller.
  const eng::ObjPtr<Controller_Roll_Mere_Quintzo_Celebration> self(this);
  tween->AddOnTweenBegan([self, bonus] {
    Controller_Roll_Mere_Quintzo_Celebration* celebration = self.Get();
    if (celebration == nullptr) return;
    // Activation comes before the audio lookups, so a missing audio manager or hook costs only the
    // sound.
    celebration->GetSceneObject()->SetActive(true);
    Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
    const Hooks_Roll_Mere_Audio* hooks = audio != nullptr ? audio->audioHooks().get() : nullptr;
    // Hooks are also null when the audio manager is, so this one check covers both for the play
    // call below.
    if (hooks == nullptr) return;
    const HookPtr& hook =
        bonus ? hooks->bonusQuintzoCelebrationSound : hooks->quintzoCelebrationSound;
    if (hook) audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
  });
  // Hiding depends on completion.
  tween->AddOnTweenCompleted([self] {
    if (Controller_Roll_Mere_Quintzo_Celebration* celebration = self.Get())
      celebration->GetSceneObject()->SetActive(false);
  });
  return tween;
}

}  // namespace Rollmere
