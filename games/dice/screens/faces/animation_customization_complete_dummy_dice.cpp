/*
 * Builds the tween that carries a copy of a die from a screen to the board's action button. The
 * copy and the sparkle sound are made while building; the start position is read again when the
 * tween begins, because the source may have moved during the delay. The update function moves,
 * scales and turns the copy, and the completion destroys it, ends a sparkle still waiting and
 * pulses the roll button. The callbacks hold weak pointers to the scene objects, so a die or
 * manager that has gone is skipped.
 */
#include "games/dice/screens/faces/animation_customization_complete_dummy_dice.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/runtime/random.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/screens/faces/faces_support.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {

std::shared_ptr<KVX::KVXTweenerBase>
Animation_Customization_Complete_Dummy_Dice::GetCustomizationCompleteDummyTween(
    eng::SceneObject* source, float delay, float startScaleMultiplier, float endScaleMultiplier,
    const eng::Vector3& startRotationEuler, const eng::Vector3& endRotationEuler) {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (source == nullptr || !ui) return nullptr;
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  KVX::Audio::KVXAudioRequestPtr sparkle;
  // The sparkle is requested now, not when the flight begins, so its own delay runs beside the
  // tween's delay. The request is kept for the completion, which may have to withdraw it.
  if (audio != nullptr && audio->audioHooks() && audio->audioHooks()->sparkleSound) {
    sparkle = audio->PlayAudioHook(audio->audioHooks()->sparkleSound, nullptr,
                                   audio->audioHooks()->sparkleSoundDelay);
  }
  Container_Roll_Mere_Game& board = ui->gameContainer();
  eng::SceneObject* copy = eng::Instantiate(source, board.parentTemporaryObjects.Get(), true);
  if (copy == nullptr) return nullptr;
  copy->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
  // Hidden until the flight begins; otherwise a second die would show through the whole delay.
  copy->SetActive(false);
  const eng::ObjPtr<eng::SceneObject> flying(copy);
  const eng::ObjPtr<eng::SceneObject> original(source);
  const eng::ObjPtr<Manager_Roll_Mere_UI> owner(ui.Get());
  eng::Transform* destination = board.GetDestinationTransformForCustomizationComplete();
  // Without a destination the target is the copy's own position at build time.
  const eng::Vector3 target =
      destination != nullptr ? destination->Position() : copy->GetTransform()->Position();
  // Shared by the update function and the began callback, so the position written at the beginning
  // is the one every later step starts from.
  auto start = std::make_shared<eng::Vector3>(copy->GetTransform()->Position());
  const eng::Vector3 from = startRotationEuler;
  const eng::Vector3 to = endRotationEuler;
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  const eng::AnimationCurve moveCurve = p.customizationCompleteMoveCurve;
  const eng::AnimationCurve scaleCurve = p.customizationCompleteMoveScaleCurve;
  auto tween = std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction(
          [flying, start, target, from, to, startScaleMultiplier, endScaleMultiplier, moveCurve,
           scaleCurve](float t, bool) {
            if (!flying) return;
            // Both curves are cut to 0..1, so a curve that overshoots to 1.2 counts as 1 and the
            // die never passes its target.
            const float m = eng::Mathf::Clamp01(moveCurve.Evaluate(t));
            const float s = eng::Mathf::Clamp01(scaleCurve.Evaluate(t));
            eng::Transform* transform = flying->GetTransform();
            transform->SetPosition(eng::Vector3(start->x + (target.x - start->x) * m,
                                                start->y + (target.y - start->y) * m,
                                                start->z + (target.z - start->z) * m));
            // With multipliers 1 and 0.5, a curve value of 0.5 gives 1 + (0.5 - 1) * 0.5 = 0.75.
            const float scale =
                startScaleMultiplier + (endScaleMultiplier - startScaleMultiplier) * s;
            transform->SetLocalScale(eng::Vector3(scale, scale, scale));
            transform->SetLocalEulerAngles(eng::Vector3(from.x + (to.x - from.x) * m,
                                                        from.y + (to.y - from.y) * m,
                                                        from.z + (to.z - from.z) * m));
          }),
      p.customizationCompleteMoveDuration, delay, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  tween->AddOnTweenBegan([flying, original, start] {
    // The original hands over to the copy in one step: position and rotation are taken, then one
    // is hidden and the other shown. If the original has gone, the copy leaves from its build-time
    // position.
    if (original) {
      *start = original->GetTransform()->Position();
      if (flying)
        flying->GetTransform()->SetLocalRotation(original->GetTransform()->LocalRotation());
      original->SetActive(false);
    }
    if (flying) flying->SetActive(true);
    Manager_Roll_Mere_Audio* sounds = Manager_Roll_Mere_Audio::gameInstance();
    if (sounds != nullptr && sounds->audioHooks() &&
        !sounds->audioHooks()->diceCustomizationStartMoveSounds.empty()) {
      // Shuffled: every start sound once before any comes again, reshuffled at each restart.
      const std::shared_ptr<HookList> starts(
          sounds->audioHooks(), &sounds->audioHooks()->diceCustomizationStartMoveSounds);
      sounds->PlayNextRandomAudioHook(starts, true);
    }
  });
  tween->SetOnTweenCompleted([flying, owner, sparkle] {
    if (flying) eng::Destroy(flying.Get());
    Manager_Roll_Mere_Audio* sounds = Manager_Roll_Mere_Audio::gameInstance();
    // A remaining delay above zero means the sparkle has not been heard yet; one already playing
    // is left to finish.
    if (sounds != nullptr && sparkle && !sparkle->IsDisposed() && sparkle->remainingDelay > 0.0f) {
      sounds->StopRequest(sparkle, false);
    }
    faces_support::PlaySound(&Hooks_Roll_Mere_Audio::diceCustomizationEndMoveSound);
    if (Manager_Roll_Mere_UI* manager = owner.Get()) manager->gameContainer().PulseRollButton();
  });
  return tween;
}

}  // namespace Rollmere
