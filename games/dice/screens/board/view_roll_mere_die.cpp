/*
 * Drives one die on the board: it paints a run of consecutive faces onto the model's sides, turns
 * the container to show one of them, and builds the tweens for rolling, holding, tumbling and
 * shrinking. SetFaces stores the faces; SetDieToSide or a roll then places the window
 * (firstVisibleSideIndex) and picks the slot on show (showingRotationIndex), which the painting
 * methods read. Methods that return a Tween leave starting it to the caller. The tumble and
 * scale-down tweens run on a dummy copy while the real die is hidden. Tween callbacks hold object
 * handles and test them on each call, because the target may be gone by then.
 */
#include "games/dice/screens/board/view_roll_mere_die.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace die_view_cpp {

using KVX::Animations::KVXGenericTweener;

// Easing is linear because the steps shape the progress themselves, mostly with curves from the
// animation parameters; another easing here would distort those curves.
std::shared_ptr<KVXGenericTweener> DieTween(KVXGenericTweener::PerformTweenFunction step,
                                            float duration) {
  return std::make_shared<KVXGenericTweener>(
      std::move(step), duration, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Interpolates the raw angles, so a span of more than 360 degrees is played as whole turns. From
// 720 to 90, t = 0.5 gives 405. Going through quaternions would take the short way round and lose
// the spin.
eng::Vector3 LerpEuler(const eng::Vector3& a, const eng::Vector3& b, float t) {
  return a + (b - a) * t;
}

// Accepts null, so callers can pass a handle's Get() directly for parts a layout leaves out.
void SetShown(const eng::Component* component, bool shown) {
  if (component != nullptr) component->GetSceneObject()->SetActive(shown);
}

}  // namespace die_view_cpp
using namespace die_view_cpp;

// ---- sides and model ----

void Side_Roll_Mere_Die::SetMeshMaterial(const std::shared_ptr<eng::Material>& material) {
  if (eng::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterial(material);
}

// The material goes on together with the sprite and colour, so callers must pass all three; a side
// without an image is skipped.
void Side_Roll_Mere_Die::SetSideImage(const std::shared_ptr<eng::Sprite>& sprite,
                                      const eng::Color& colour,
                                      const std::shared_ptr<eng::Material>& material) {
  eng::SpriteRenderer* image = sideImage.Get();
  if (image == nullptr) return;
  image->SetSharedMaterial(material);
  image->SetSprite(sprite);
  image->SetColor(colour);
}

void Side_Roll_Mere_Die::SetSideText(const std::string& text, const eng::Color& colour) {
  eng::TextMesh* label = sideText.Get();
  if (label == nullptr) return;
  label->SetText(text);
  label->SetColor(colour);
}

// Image and text exclude each other: exactly one of the two objects is switched on when the side
// has both.
void Side_Roll_Mere_Die::SetUseImage(bool useImage) {
  SetShown(sideImage.Get(), useImage);
  SetShown(sideText.Get(), !useImage);
}

// The handles inside each side need remapping as well as the model's own; a handle added to
// Side_Roll_Mere_Die has to be added here too, or a clone would keep using the source's component.
void Die_Roll_Mere::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(meshFilter);
  for (Side_Roll_Mere_Die& side : sides) {
    remap.Remap(side.meshRenderer);
    remap.Remap(side.sideText);
    remap.Remap(side.sideImage);
  }
}

// ---- view ----

View_Roll_Mere_Die::View_Roll_Mere_Die()
    : dieStateTransitionSequence(KVX::KVXTweenSequencer::Create()) {}

// A clone gets a sequence of its own. Sharing the pointer would let a cancel on one view stop the
// other's transition. The faces, window and shown slot are copied, so the clone starts in the same
// pose.
View_Roll_Mere_Die::View_Roll_Mere_Die(const View_Roll_Mere_Die& other)
    : eng::Cloneable<View_Roll_Mere_Die>(other),
      faceDefinitions(other.faceDefinitions),
      button(other.button),
      diceContainerImage(other.diceContainerImage),
      diceDimmerImage(other.diceDimmerImage),
      holdHighlightImage(other.holdHighlightImage),
      hintHighlightImage(other.hintHighlightImage),
      playerDieContainer(other.playerDieContainer),
      _playerDieSuperContainer(other._playerDieSuperContainer),
      die(other.die),
      dieStateTransitionSequence(KVX::KVXTweenSequencer::Create()),
      dieFaces(other.dieFaces),
      useImages(other.useImages),
      firstVisibleSideIndex(other.firstVisibleSideIndex),
      showingRotationIndex(other.showingRotationIndex) {}

// Covers each object handle taken over by the copy constructor. faceDefinitions is left out
// because it is shared data, not part of the cloned hierarchy.
void View_Roll_Mere_Die::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(button);
  remap.Remap(diceContainerImage);
  remap.Remap(diceDimmerImage);
  remap.Remap(holdHighlightImage);
  remap.Remap(hintHighlightImage);
  remap.Remap(playerDieContainer);
  remap.Remap(_playerDieSuperContainer);
  remap.Remap(die);
}

// Stops a running hold transition along with the view; its callbacks also check their handle to
// the view, so a late call does nothing.
void View_Roll_Mere_Die::OnDestroy() {
  if (dieStateTransitionSequence) dieStateTransitionSequence->CancelSequence(false, false);
}

// Never returns null: without a UI manager, or before it has parameters, one shared set of
// defaults is used. Callers keep the returned pointer inside their tweens, so the curves stay
// alive as long as the tween does.
std::shared_ptr<const Parameters_Roll_Mere_Animations> View_Roll_Mere_Die::Parameters() const {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return ui->animationsParameters;
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  return defaults;
}

// Only stores the faces. Nothing is repainted until SetDieToSide, MoveWindowTo or a roll that
// moves the window, so one of these has to follow for the new faces to show.
void View_Roll_Mere_Die::SetFaces(std::vector<Face_Yacht_Die> argDieFaces, bool argUseImages) {
  dieFaces = std::move(argDieFaces);
  useImages = argUseImages;
}

// Replaces whatever listeners the button had, so calling it repeatedly never stacks actions. An
// empty action leaves the button with no listener.
void View_Roll_Mere_Die::SetButtonOnClick(std::function<void()> action) {
  eng::Button* target = button.Get();
  if (target == nullptr) return;
  target->OnClick().RemoveAllListeners();
  if (action) target->OnClick().AddListener([action] { action(); });
}

// The window is the half-open range from firstVisibleSideIndex, SideCount() long. With 6 sides and
// a first index of 6, faces 6 to 11 are visible and 12 is not.
bool View_Roll_Mere_Die::IsSideVisible(int32_t index) const {
  return firstVisibleSideIndex <= index && index < firstVisibleSideIndex + SideCount();
}

// Turns a face index into the model slot that carries it, or -1 when the face is outside the
// window or there are no faces. With 20 faces and a window starting at 6, face 8 gives (8 + 20 -
// 6) % 20 = slot 2.
int32_t View_Roll_Mere_Die::GetRotationIndexForSide(int32_t index) const {
  if (!IsSideVisible(index) || dieFaces.empty()) return -1;
  const auto count = static_cast<int32_t>(dieFaces.size());
  return (index + count - firstVisibleSideIndex) % count;
}

// Takes a slot on the model, not a face index.
void View_Roll_Mere_Die::SetDieToRotationIndex(int32_t index) {
  // Recorded before the checks, so the index is kept even when the model is absent or the slot is
  // out of range. The painting methods therefore test its range again before using it.
  showingRotationIndex = index;
  Die_Roll_Mere* model = die.Get();
  eng::SceneObject* container = playerDieContainer.Get();
  if (model == nullptr || container == nullptr || index < 0 || index >= SideCount()) return;
  container->GetTransform()->SetLocalEulerAngles(
      model->sides[static_cast<size_t>(index)].showRotation);
}

// Puts the given face in slot 0 and repaints, but does not turn the die or change
// showingRotationIndex; callers must set the rotation themselves.
void View_Roll_Mere_Die::MoveWindowTo(int32_t index) {
  firstVisibleSideIndex = index;
  RepaintSides();
}

// Shows a face at once, without animation; -1 means no face and leaves the die as it is.
void View_Roll_Mere_Die::SetDieToSide(int32_t argSideIndex) {
  if (argSideIndex == -1) return;
  // The window moves only when it has to. With 6 sides and a window at 0, face 4 just turns the
  // die to slot 4, while face 13 moves the window to 13 and shows slot 0.
  if (!IsSideVisible(argSideIndex)) firstVisibleSideIndex = argSideIndex;
  RepaintSides();
  SetDieToRotationIndex(GetRotationIndexForSide(argSideIndex));
}

// Slot k carries face (k + firstVisibleSideIndex) modulo the number of faces. With 20 faces and a
// window starting at 18, slots 0 to 3 carry faces 18, 19, 0 and 1. The modulo also repeats faces
// when there are fewer of them than sides; the empty check guards it against dividing by zero.
void View_Roll_Mere_Die::RepaintSides() {
  Die_Roll_Mere* model = die.Get();
  if (model == nullptr || dieFaces.empty()) return;
  const auto count = static_cast<int32_t>(dieFaces.size());
  for (int32_t k = 0; k < SideCount(); ++k) {
    Side_Roll_Mere_Die& side = model->sides[static_cast<size_t>(k)];
    const Face_Yacht_Die& face = dieFaces[static_cast<size_t>((k + firstVisibleSideIndex) % count)];
    // Set before the definitions check, so the choice between image and text holds even when the
    // rest of the side cannot be painted.
    side.SetUseImage(useImages);
    if (!faceDefinitions) {
      KVX::KVXLogger::LogError("Unable to repaint die sides, face definitions are missing");
      continue;
    }
    side.SetMeshMaterial(face.IsWildFace() ? faceDefinitions->wildBackingMaterial
                                           : faceDefinitions->baseBackingMaterial);
    const eng::Color colour = faceDefinitions->GetColorForFace(&face);
    // Image and text are both filled in whichever is on show, so the hidden one already matches
    // the face.
    side.SetSideImage(faceDefinitions->GetSpriteForFace(&face), colour, faceDefinitions->material);
    side.SetSideText(face.ToString(), colour);
  }
}

// Changes only the image of the slot on show. dieFaces is not updated, so the next RepaintSides
// puts the stored face back, and the text and backing stay as they were.
void View_Roll_Mere_Die::PaintVisibleSide(const Face_Yacht_Die& face) {
  Die_Roll_Mere* model = die.Get();
  if (model == nullptr || !faceDefinitions || showingRotationIndex < 0 ||
      showingRotationIndex >= SideCount())
    return;
  model->sides[static_cast<size_t>(showingRotationIndex)].SetSideImage(
      faceDefinitions->GetSpriteForFace(&face), faceDefinitions->GetColorForFace(&face),
      faceDefinitions->material);
}

// Fades the shown image out, swaps its sprite and fades it back in, each half taking half of
// wildsFadeDuration. Unlike the Get...Tween methods, it starts its tweens itself.
void View_Roll_Mere_Die::AnimatePaintingVisibleSide(const Face_Yacht_Die& face) {
  Die_Roll_Mere* model = die.Get();
  if (model == nullptr || !faceDefinitions || showingRotationIndex < 0 ||
      showingRotationIndex >= SideCount())
    return;
  // The slot's image is captured now, so a later change of showingRotationIndex does not send the
  // rest of the fade to another side.
  const eng::ObjPtr<eng::SpriteRenderer> image =
      model->sides[static_cast<size_t>(showingRotationIndex)].sideImage;
  if (!image) return;
  const eng::Color red = faceDefinitions->GetColorForSuit(RollmereSuit::Red);
  const eng::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
  const std::shared_ptr<eng::Sprite> sprite = faceDefinitions->GetSpriteForFace(&face);
  const float half = Parameters()->wildsFadeDuration * 0.5f;
  auto fadeOut = DieTween(
      [image, red, clear](float t, bool) {
        if (eng::SpriteRenderer* shown = image.Get())
          shown->SetColor(eng::Color::Lerp(red, clear, eng::Mathf::Clamp01(t)));
      },
      half);
  // The swap happens when the fade-out has finished and the image is fully transparent, so the
  // change of sprite is not seen.
  fadeOut->AddOnTweenCompleted([image, sprite] {
    if (eng::SpriteRenderer* shown = image.Get()) shown->SetSprite(sprite);
  });
  auto fadeIn = DieTween(
      [image, red, clear](float t, bool) {
        if (eng::SpriteRenderer* shown = image.Get())
          shown->SetColor(eng::Color::Lerp(clear, red, eng::Mathf::Clamp01(t)));
      },
      half);
  // Both tweens are started together below; this delay is what puts the fade-in after the
  // fade-out. With a wildsFadeDuration of 0.6 the second half begins at 0.3.
  fadeIn->SetDelay(fadeOut->duration());
  fadeOut->Start();
  fadeIn->Start();
}

// Visual state.

std::optional<State_Player_Die_Visual> View_Roll_Mere_Die::GetVisualStateForDieState(
    DieState state) const {
  // Only Held and Rolling have a look of their own. Any other state yields nullopt, which callers
  // treat as leaving the die's appearance alone.
  const auto parameters = Parameters();
  switch (state) {
    case DieState::Held:
      return parameters->dieHeldState;
    case DieState::Rolling:
      return parameters->dieRollingState;
  }
  return std::nullopt;
}

void View_Roll_Mere_Die::SetDieVisualState(DieState state) {
  if (const auto visual = GetVisualStateForDieState(state)) SetDieVisualState(*visual);
}

// Applies a look in one step. The scale goes on the view's own transform, separate from the
// container's scale that ScaleDieToUI and the roll change, so the two multiply rather than
// overwrite each other.
void View_Roll_Mere_Die::SetDieVisualState(const State_Player_Die_Visual& visual) {
  if (eng::Image* image = diceDimmerImage.Get()) image->SetColor(visual.dimmerImageColor);
  if (eng::Image* image = diceContainerImage.Get()) image->SetColor(visual.containerImageColor);
  if (eng::Image* image = holdHighlightImage.Get()) image->SetColor(visual.highlightImageColor);
  GetTransform()->SetLocalScale(eng::Vector3(visual.dieScale, visual.dieScale, visual.dieScale));
}

void View_Roll_Mere_Die::SetDieVisible(bool visible) {
  if (eng::SceneObject* container = playerDieContainer.Get()) container->SetActive(visible);
}

// Switching off also paints the Rolling look, which drops any held highlight. Switching on changes
// only the button, so the caller picks the look.
void View_Roll_Mere_Die::SetDieInteractable(bool interactable) {
  if (!interactable) SetDieVisualState(DieState::Rolling);
  if (eng::Button* target = button.Get()) target->SetInteractable(interactable);
}

// A die that is not held takes the Rolling look; there is no separate state for being released.
void View_Roll_Mere_Die::HandleDiceStateChanged(bool argIsHeld) {
  if (Tween tween = AnimateStateTransition(argIsHeld ? DieState::Held : DieState::Rolling, false))
    tween->Start();
}

void View_Roll_Mere_Die::CancelStateTransition() {
  if (dieStateTransitionSequence && dieStateTransitionSequence->isPlaying()) {
    dieStateTransitionSequence->CancelSequence(false, false);
  }
}

View_Roll_Mere_Die::Tween View_Roll_Mere_Die::AnimateStateTransition(DieState argEndState,
                                                                     bool argIsForcedUnheld) {
  // The cancel comes before the state is looked up, so a running transition stops even when null
  // is returned. It also has to come before the start values are read below.
  CancelStateTransition();
  const auto endState = GetVisualStateForDieState(argEndState);
  if (!endState) return nullptr;
  const auto parameters = Parameters();
  const float duration = argIsForcedUnheld ? parameters->dieFinalRollForceUnholdDuration
                                           : parameters->dieSelectionDuration;
  const eng::AnimationCurve scaleCurve = argIsForcedUnheld
                                             ? parameters->dieFinalRollForceUnholdCurve
                                             : parameters->dieSelectionScaleCurve;
  // The start values are read from the die as it is now, so a transition that interrupts another
  // goes on from the half-way look without a jump.
  const eng::ObjPtr<View_Roll_Mere_Die> self(this);
  const float startScale = GetTransform()->LocalScale().x;
  const eng::Color startHighlight =
      holdHighlightImage ? holdHighlightImage->GetColor() : eng::Color();
  const eng::Color startContainer =
      diceContainerImage ? diceContainerImage->GetColor() : eng::Color();
  const eng::Color startDimmer = diceDimmerImage ? diceDimmerImage->GetColor() : eng::Color();
  const State_Player_Die_Visual end = *endState;
  auto tween = DieTween(
      [self, end, scaleCurve, parameters, startScale, startHighlight, startContainer, startDimmer](
          float t, bool) {
        View_Roll_Mere_Die* view = self.Get();
        if (view == nullptr) return;
        // The curve is not clamped here, so the scale can overshoot. From 1.0 to 1.2 with a curve
        // value of 1.5 the die reaches 1.3.
        const float scale = startScale + (end.dieScale - startScale) * scaleCurve.Evaluate(t);
        view->GetTransform()->SetLocalScale(eng::Vector3(scale, scale, scale));
        // Colours, unlike the scale, are held between their two ends.
        const float c = eng::Mathf::Clamp01(parameters->dieSelectionColorFadeCurve.Evaluate(t));
        if (eng::Image* image = view->holdHighlightImage.Get()) {
          image->SetColor(eng::Color::Lerp(startHighlight, end.highlightImageColor, c));
        }
        if (eng::Image* image = view->diceContainerImage.Get()) {
          image->SetColor(eng::Color::Lerp(startContainer, end.containerImageColor, c));
        }
        if (eng::Image* image = view->diceDimmerImage.Get()) {
          image->SetColor(eng::Color::Lerp(startDimmer, end.dimmerImageColor, c));
        }
      },
      duration);
  // A fresh sequence each time: a cancelled one is not reused.
  dieStateTransitionSequence = KVX::KVXTweenSequencer::Create();
  dieStateTransitionSequence->AddTweener(tween);
  // The state's lock animation plays its clip alongside, for the clip's length.
  if (!end.lockAnimation.empty()) {
    // The search includes inactive children. A missing animation or clip just leaves the lock
    // animation out; the scale and colours still play.
    eng::Animation* animation = GetSceneObject()->GetComponentInChildren<eng::Animation>(true);
    const eng::AnimationState* state =
        animation != nullptr ? animation->GetState(end.lockAnimation) : nullptr;
    if (state != nullptr && state->Clip()) {
      dieStateTransitionSequence->AddTweener(
          std::make_shared<KVX::Animations::KVXTesselAnimationTweener>(animation, state->Clip()));
    }
  }
  // Sets the exact end look, since a curve need not finish at 1. A cancelled sequence skips this,
  // otherwise the old state would overwrite the one that replaced it.
  dieStateTransitionSequence->onSequenceCompleted += [self, end](bool isCancelled, bool) {
    if (isCancelled) return;
    if (View_Roll_Mere_Die* view = self.Get()) view->SetDieVisualState(end);
  };
  return std::make_shared<KVX::KVXSequenceTweener>(dieStateTransitionSequence, 0.0f);
}

// Fits the model inside the container image, keeping its proportions. Does nothing when a part is
// missing or the mesh is flat in x or y, which would divide by zero.
void View_Roll_Mere_Die::ScaleDieToUI() {
  Die_Roll_Mere* model = die.Get();
  eng::SceneObject* container = playerDieContainer.Get();
  eng::Image* image = diceContainerImage.Get();
  if (model == nullptr || container == nullptr || image == nullptr || !model->meshFilter) return;
  const std::shared_ptr<eng::Mesh>& mesh = model->meshFilter->SharedMesh();
  auto* rect = image->GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (!mesh || rect == nullptr) return;
  const eng::Vector3 extents = mesh->Bounds().extents;
  if (extents.x <= 0.0f || extents.y <= 0.0f) return;
  const eng::Rect area = rect->GetRect();
  // Extents are half sizes, hence the doubling. For an area of 120 by 100 and extents of 0.5 by
  // 0.5 the ratios are 120 and 100; the smaller is taken so the die fits both ways, then
  // multiplied by scaleFactor.
  const float scale = std::min(area.width / (2.0f * extents.x), area.height / (2.0f * extents.y)) *
                      model->scaleFactor;
  container->GetTransform()->SetLocalScale(eng::Vector3(scale, scale, scale));
}

// Holding and releasing use separate durations, colours and curves. The game container starts and
// tracks the tween, so without a UI manager there is no hint.
void View_Roll_Mere_Die::ShowHint(bool argIsHintToHold) {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui || !hintHighlightImage) return;
  const auto parameters = Parameters();
  if (argIsHintToHold) {
    ui->gameContainer().StartTrackedHintTweenForImage(
        hintHighlightImage.Get(), parameters->hintHighlightTweenDuration,
        parameters->hintHighlightColor, parameters->hintHighlightCurve);
  } else {
    ui->gameContainer().StartTrackedHintTweenForImage(
        hintHighlightImage.Get(), parameters->hintHighlightUnHoldDuration,
        parameters->hintHighlightUnHoldColor, parameters->hintHighlightUnHoldCurve);
  }
}

void View_Roll_Mere_Die::HideHint() {
  SetShown(hintHighlightImage.Get(), false);
}

// Animations.

View_Roll_Mere_Die::Tween View_Roll_Mere_Die::GetRollTween(int32_t argSideIndex, bool argShorten,
                                                           bool argIsPlayerDice,
                                                           bool argIsFirstMove) {
  // Builds the roll but leaves the die as it looks now until the tween begins. The container's
  // rotation and scale are read here, so moving or scaling it between building and starting is not
  // taken into account.
  const auto parameters = Parameters();
  eng::SceneObject* container = playerDieContainer.Get();
  const eng::Vector3 startRotation =
      container ? container->GetTransform()->LocalEulerAngles() : eng::Vector3();
  const eng::Vector3 startScale =
      container ? container->GetTransform()->LocalScale() : eng::Vector3(1, 1, 1);
  const int32_t initialRotationIndex = showingRotationIndex;
  const bool visible = IsSideVisible(argSideIndex);
  // A face outside the window will be in slot 0 once the window has moved to it, so 0 is the right
  // slot before the move has happened.
  const int32_t finalRotationIndex = visible ? GetRotationIndexForSide(argSideIndex) : 0;
  // Already set to the destination while the die still shows the old side, so a PaintVisibleSide
  // call during the roll paints the side it will land on. The old slot is kept above for the
  // tween's start.
  showingRotationIndex = finalRotationIndex;

  const eng::AnimationCurve scaleCurve =
      !argIsPlayerDice ? parameters->diceOpponentRollingScaleCurve
      : argIsFirstMove ? parameters->diceIntroductionRollingScaleCurve
                       : parameters->diceRollingScaleCurve;
  const float multiplier =
      static_cast<float>(argShorten ? parameters->diceRollingOffsetMultiplierDegreesShort
                                    : parameters->diceRollingOffsetMultiplierDegrees);
  const float low = parameters->diceRollingOffsetMinMultiplier;
  const float high = parameters->diceRollingOffsetMaxMultiplier;
  const float r1 = eng::Random::Range(low, high);
  const float r2 = eng::Random::Range(low, high);
  const float v = eng::Random::Value();
  const float r3 = eng::Random::Range(low, high);
  // The spin comes from starting far off and turning back to the target. With a start of 0, a
  // multiplier of 360 and a random factor of 1.5, x begins at 540 degrees. The y offset also takes
  // a random sign, so dice turn either way.
  const eng::Vector3 from(startRotation.x + r1 * multiplier,
                          startRotation.y + (v < 0.5f ? -1.0f : 1.0f) * r2 * multiplier,
                          startRotation.z + r3 * multiplier);
  eng::Vector3 to;
  if (Die_Roll_Mere* model = die.Get();
      model != nullptr && finalRotationIndex >= 0 && finalRotationIndex < SideCount()) {
    to = model->sides[static_cast<size_t>(finalRotationIndex)].showRotation;
  }
  float duration = argIsPlayerDice ? eng::Random::Range(parameters->diceRollMinDuration,
                                                        parameters->diceRollMaxDuration)
                                   : eng::Random::Range(parameters->opponentDiceRollMinDuration,
                                                        parameters->opponentDiceRollMaxDuration);
  // The short duration replaces the random one for player and opponent alike.
  if (argShorten) duration = parameters->diceRollShortDuration;
  lastRollDuration_ = duration;

  const eng::ObjPtr<View_Roll_Mere_Die> self(this);
  const eng::ObjPtr<eng::SceneObject> containerHandle(container);
  auto tween = DieTween(
      [containerHandle, from, to, startScale, scaleCurve, parameters](float t, bool) {
        eng::SceneObject* moved = containerHandle.Get();
        if (moved == nullptr) return;
        moved->GetTransform()->SetEulerAngles(
            LerpEuler(from, to, eng::Mathf::Clamp01(parameters->diceRollingCurve.Evaluate(t))));
        // The curve multiplies the scale the container had when the tween was built; the
        // completion step sets the proper size again through ScaleDieToUI.
        moved->GetTransform()->SetLocalScale(startScale * scaleCurve.Evaluate(t));
      },
      duration);
  tween->AddOnTweenBegan([self, visible, argSideIndex, initialRotationIndex] {
    View_Roll_Mere_Die* view = self.Get();
    if (view == nullptr) return;
    // The repaint waits until the roll begins, so the old face stays readable up to then. With 6
    // sides and a window at 0, rolling to face 13 repaints the slots with faces 13 onwards and the
    // die lands on slot 0.
    if (!visible) view->MoveWindowTo(argSideIndex);
    // SetDieToRotationIndex overwrites showingRotationIndex, so the destination is saved around
    // the call that turns the die back to its old slot.
    const int32_t finalIndex = view->showingRotationIndex;
    view->SetDieToRotationIndex(initialRotationIndex);
    view->showingRotationIndex = finalIndex;
    if (eng::SceneObject* shown = view->playerDieContainer.Get()) shown->SetActive(true);
  });
  // Sound and vibration come before the view check, so the landing is still heard if the view has
  // gone. Only the player's dice vibrate.
  tween->AddOnTweenCompleted([self, argIsPlayerDice, finalRotationIndex] {
    if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance())
      audio->PlayDiceLandingSound(argIsPlayerDice);
    if (argIsPlayerDice) {
      if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get()) {
        vibration->Vibrate(KVX::VibrationStyle::Mild);
      }
    }
    View_Roll_Mere_Die* view = self.Get();
    if (view == nullptr || !view->playerDieContainer) return;
    // Sets the exact rotation of the landed side, whatever value the rolling curve ended on.
    view->SetDieToRotationIndex(finalRotationIndex);
    view->ScaleDieToUI();
  });
  return tween;
}

// Creates a copy of the die from the template for this number of sides, with the container's
// position and scale and the given slot on show. It is returned inactive, to be shown when its
// tween begins. Null means there is no template; the callers' tweens still run, with nothing to
// move.
eng::SceneObject* View_Roll_Mere_Die::MakeDummy(int32_t rotationIndex, eng::SceneObject* parent,
                                                bool copyVisualsFirst) {
  const std::string& templateName = Parameters()->GetTumblingDieTemplate(SideCount());
  if (templateName.empty() || !eng::TemplateRegistry::Contains(templateName)) return nullptr;
  eng::SceneObject* dummy = eng::Instantiate(templateName, parent, false);
  if (dummy == nullptr) return nullptr;
  Die_Roll_Mere* dummyDie = dummy->GetComponent<Die_Roll_Mere>();
  if (copyVisualsFirst && dummyDie != nullptr) CopyVisualsIntoDummyDie(dummyDie);
  if (eng::SceneObject* container = playerDieContainer.Get()) {
    dummy->GetTransform()->SetPosition(container->GetTransform()->Position());
    dummy->GetTransform()->SetLocalScale(container->GetTransform()->LocalScale());
  }
  if (Die_Roll_Mere* model = die.Get();
      model != nullptr && rotationIndex >= 0 && rotationIndex < SideCount()) {
    dummy->GetTransform()->SetEulerAngles(
        model->sides[static_cast<size_t>(rotationIndex)].showRotation);
  }
  if (!copyVisualsFirst && dummyDie != nullptr) CopyVisualsIntoDummyDie(dummyDie);
  dummy->SetActive(false);
  return dummy;
}

// Sends a copy of the die from the start to the target position while it spins and changes size.
// The dummy is created here, not when the tween starts, and is destroyed when the move completes.
View_Roll_Mere_Die::Tween View_Roll_Mere_Die::GetTumbleTween(
    int32_t argScoredDiceSideIndex, eng::Vector3 argStartPosition,
    const eng::Vector3& argTargetPosition, const eng::Vector3& argAdjustedTumbleAxis) {
  const auto parameters = Parameters();
  // Unlike in a roll, the window moves straight away: the dummy copies what is painted on the
  // sides, so the scored face has to be there before MakeDummy runs.
  if (!IsSideVisible(argScoredDiceSideIndex)) MoveWindowTo(argScoredDiceSideIndex);
  const int32_t rotationIndex = GetRotationIndexForSide(argScoredDiceSideIndex);
  eng::SceneObject* temporaryParent = nullptr;
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (ui) temporaryParent = ui->gameContainer().parentTemporaryObjects.Get();
  eng::SceneObject* dummy = MakeDummy(rotationIndex, temporaryParent, true);
  if (dummy != nullptr && ui) ui->gameContainer().temporaryFadingDice.emplace_back(dummy);
  // Takes the die's own depth, so only the x and y of the passed start position count.
  if (playerDieContainer) argStartPosition.z = playerDieContainer->GetTransform()->Position().z;
  const eng::Vector3 dummyScale =
      dummy != nullptr ? dummy->GetTransform()->LocalScale() : eng::Vector3(1, 1, 1);
  const float speed = std::floor(
      eng::Random::Range(parameters->diceTumbleDegreesMin, parameters->diceTumbleDegreesMax));

  const eng::ObjPtr<eng::SceneObject> dummyHandle(dummy);
  const eng::ObjPtr<View_Roll_Mere_Die> self(this);
  // Delays the tumbling sound by the anticipation time, counted from the start of the move.
  auto sound = std::make_shared<KVX::KVXCountdownTimer>(
      parameters->diceTumbleAnticipationDuration, [](KVX::KVXTimerBase*) {
        if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance())
          audio->PlayDiceTumblingSound();
      });
  auto move = DieTween(
      [dummyHandle, argStartPosition, argTargetPosition, dummyScale, parameters](float t, bool) {
        eng::SceneObject* moved = dummyHandle.Get();
        if (moved == nullptr) return;
        moved->GetTransform()->SetPosition(eng::Vector3::Lerp(
            argStartPosition, argTargetPosition,
            eng::Mathf::Clamp01(parameters->diceTumbleProgressCurve.Evaluate(t))));
        moved->GetTransform()->SetLocalScale(dummyScale *
                                             parameters->diceTumbleScaleCurve.Evaluate(t));
      },
      parameters->diceTumbleDuration);
  // The real die is hidden in the same step as the dummy appears, so there is no moment with both
  // or neither on show.
  move->AddOnTweenBegan([sound, self, dummyHandle] {
    sound->Start();
    if (View_Roll_Mere_Die* view = self.Get()) view->SetDieVisible(false);
    if (eng::SceneObject* shown = dummyHandle.Get()) shown->SetActive(true);
  });
  move->AddOnTweenCompleted([sound, dummyHandle] {
    // The countdown is stopped with the landing, so a sound still waiting does not play after the
    // dummy has gone.
    if (eng::SceneObject* landed = dummyHandle.Get()) {
      sound->Stop();
      eng::Destroy(landed);
    }
  });
  auto spin = std::make_shared<KVXGenericTweener>();
  // The last progress value lives on the heap so that it survives between calls and is shared by
  // any copies of the step function.
  auto lastT = std::make_shared<float>(0.0f);
  const float duration = parameters->diceTumbleDuration;
  spin->Init(
      [dummyHandle, argAdjustedTumbleAxis, speed, parameters, lastT, duration](float t, bool) {
        eng::SceneObject* spun = dummyHandle.Get();
        // Progress is turned into elapsed time, so the spin does not depend on the frame rate.
        // With a duration of 0.5, going from t = 0.2 to 0.25 is 0.025; at a speed of 400 and a
        // curve value of 1 that is a turn of 10 degrees.
        const float delta = (t - *lastT) * duration;
        *lastT = t;
        if (spun == nullptr || delta <= 0.0f) return;
        const float degrees = parameters->diceTumbleRotationSpeedCurve.Evaluate(t) * speed * delta;
        // Multiplying on the left turns the dummy about an axis fixed in the world; on the right
        // the axis would tumble along with the die.
        spun->GetTransform()->SetRotation(
            eng::Quaternion::AngleAxis(degrees, argAdjustedTumbleAxis) *
            spun->GetTransform()->Rotation());
      },
      duration, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  auto sequence = KVX::KVXTweenSequencer::Create();
  sequence->AddTweener(move);
  sequence->AddTweener(spin);
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Does for a die that does not score what GetTumbleTween does for a scoring one, but in place: the
// dummy shrinks or grows by the curve and spins without travelling. The caller supplies the
// parent, and the dummy is not added to temporaryFadingDice.
View_Roll_Mere_Die::Tween View_Roll_Mere_Die::GetScaleDownTween(
    int32_t argScoredDiceSideIndex, const eng::Vector3& argAdjustedTumbleAxis, bool isPlayer,
    eng::SceneObject* parent) {
  const auto parameters = Parameters();
  // Moves the window before the dummy is made, so the copied sides include the wanted face.
  if (!IsSideVisible(argScoredDiceSideIndex)) MoveWindowTo(argScoredDiceSideIndex);
  const int32_t rotationIndex = GetRotationIndexForSide(argScoredDiceSideIndex);
  eng::SceneObject* dummy = MakeDummy(rotationIndex, parent, false);
  const eng::Vector3 dummyScale =
      dummy != nullptr ? dummy->GetTransform()->LocalScale() : eng::Vector3(1, 1, 1);
  const float duration = isPlayer ? parameters->diceNotScoringTumbleDurationPlayer
                                  : parameters->diceNotScoringTumbleDurationOpponent;
  const float speed = std::floor(eng::Random::Range(parameters->diceNotScoringTumbleDegreesMin,
                                                    parameters->diceNotScoringTumbleDegreesMax));
  const eng::ObjPtr<eng::SceneObject> dummyHandle(dummy);
  const eng::ObjPtr<View_Roll_Mere_Die> self(this);
  auto scale = DieTween(
      [dummyHandle, dummyScale, parameters](float t, bool) {
        if (eng::SceneObject* scaled = dummyHandle.Get()) {
          scaled->GetTransform()->SetLocalScale(dummyScale *
                                                parameters->diceNotScoringScaleCurve.Evaluate(t));
        }
      },
      duration);
  scale->AddOnTweenBegan([self, dummyHandle] {
    if (View_Roll_Mere_Die* view = self.Get()) view->SetDieVisible(false);
    if (eng::SceneObject* shown = dummyHandle.Get()) shown->SetActive(true);
  });
  // The dummy belongs to this tween: it is removed when the scaling completes, and the real die
  // stays hidden until something shows it again.
  scale->AddOnTweenCompleted([dummyHandle] {
    if (eng::SceneObject* gone = dummyHandle.Get()) eng::Destroy(gone);
  });
  auto lastT = std::make_shared<float>(0.0f);
  auto spin = DieTween(
      [dummyHandle, argAdjustedTumbleAxis, speed, parameters, lastT, duration](float t, bool) {
        eng::SceneObject* spun = dummyHandle.Get();
        const float delta = (t - *lastT) * duration;
        *lastT = t;
        if (spun == nullptr || delta <= 0.0f) return;
        const float degrees =
            parameters->diceNotScoringTumbleRotationSpeedCurve.Evaluate(t) * speed * delta;
        spun->GetTransform()->SetRotation(
            eng::Quaternion::AngleAxis(degrees, argAdjustedTumbleAxis) *
            spun->GetTransform()->Rotation());
      },
      duration);
  auto sequence = KVX::KVXTweenSequencer::Create();
  sequence->AddTweener(scale);
  sequence->AddTweener(spin);
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Copies what is on the sides now, not what dieFaces says, so an image changed by PaintVisibleSide
// carries over to the dummy.
void View_Roll_Mere_Die::CopyVisualsIntoDummyDie(Die_Roll_Mere* argDummyDie) const {
  const Die_Roll_Mere* model = die.Get();
  if (model == nullptr || argDummyDie == nullptr) return;
  // The template may have a different number of sides from the model; only the slots both have are
  // copied.
  const size_t count = std::min(model->sides.size(), argDummyDie->sides.size());
  for (size_t i = 0; i < count; ++i) {
    const Side_Roll_Mere_Die& from = model->sides[i];
    Side_Roll_Mere_Die& to = argDummyDie->sides[i];
    if (from.sideText && to.sideText)
      to.SetSideText(from.sideText->Text(), from.sideText->GetColor());
    if (from.sideImage && to.sideImage) {
      to.SetSideImage(from.sideImage->GetSprite(), from.sideImage->GetColor(),
                      from.sideImage->SharedMaterial());
      if (from.meshRenderer) to.SetMeshMaterial(from.meshRenderer->SharedMaterial());
    }
    to.SetUseImage(useImages);
  }
}

}  // namespace Rollmere
