/*
 * Shows one player's dice and builds the tweens that roll them, reveal the opponent's tray and
 * send scored dice to their slot. The controller reads the match from Logic_Roll_Mere_Game and
 * pushes faces, values and visibility to every layout, while hold changes, lookups by index and
 * tweens go to the displayed one. Each layout works on the one dice collection that fits its game
 * type and side count, so SetGameType has to come before faces and values. Tweens are returned
 * without being started, and their callbacks hold objects by handle because they run later.
 */
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3_slerp.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/selectable.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/rollmere_score_quality_definitions.h"
#include "games/dice/bots/logic_roll_mere_visual_scoring.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/move_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace player_tray_cpp {

using KVX::Animations::KVXGenericTweener;

// Linear, played once and without a runtime limit. The sliding steps read the float as progress
// and clamp it to 0..1 themselves; the effect tweens pass an empty step and use just the delay,
// the duration and the began and completed callbacks.
std::shared_ptr<KVXGenericTweener> TrayTween(KVXGenericTweener::PerformTweenFunction step,
                                             float duration, float delay = 0.0f) {
  return std::make_shared<KVXGenericTweener>(
      std::move(step), duration, delay, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Turns a sequence into a single tweener, so a caller can hang began and completed callbacks on
// the whole. An empty sequence is wrapped as well, which lets the builders return a usable tween
// when there is nothing to animate.
std::shared_ptr<KVX::KVXTweenerBase> TrayWrap(
    const std::shared_ptr<KVX::KVXTweenSequencer>& sequence) {
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

Manager_Roll_Mere_Audio* TrayAudio() {
  return Manager_Roll_Mere_Audio::gameInstance();
}

// A null hook or a missing audio manager means silence, so catalogue fields can be passed in
// unchecked.
void TrayPlayHook(const HookPtr& hook) {
  if (!hook) return;
  if (Manager_Roll_Mere_Audio* audio = TrayAudio()) audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

// Null without an audio manager or a catalogue. The tween callbacks ask for it when they run
// instead of capturing the pointer while the tween is built.
const Hooks_Roll_Mere_Audio* TrayAudioHooks() {
  Manager_Roll_Mere_Audio* audio = TrayAudio();
  return audio != nullptr ? audio->audioHooks().get() : nullptr;
}

// A single hook of the sound catalogue by its field name; none for another name.
HookPtr TrayHookNamed(const Hooks_Roll_Mere_Audio& hooks, const std::string& name) {
// The list macro expands this once for each hook it lists, so a hook added to that list is found
// with no change here. The comparison is exact, letter case included.
#define ROLL_MERE_AUDIO_FIND(field) \
  if (name == #field) return hooks.field;
  ROLL_MERE_AUDIO_SINGLE_HOOKS(ROLL_MERE_AUDIO_FIND)
#undef ROLL_MERE_AUDIO_FIND
  return nullptr;
}

bool TrayIsLandscapePhone() {
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  return layout.orientation == KVX::KVXLayout::LayoutOrientations::Landscape &&
         layout.device == KVX::KVXLayout::LayoutDevices::Phone;
}

eng::Vector3 TrayToVector3(const eng::Vector2& v) {
  return eng::Vector3(v.x, v.y, 0.0f);
}

eng::SceneObject* TrayTemporaryParent() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->gameContainer().parentTemporaryObjects.Get() : nullptr;
}

// A copy of the template at the position under the board's temporary-objects parent, off;
// none without a registered template.
eng::SceneObject* TrayMakeEffectCopy(const std::string& templateName,
                                     const eng::Vector3& position) {
  if (templateName.empty() || !eng::TemplateRegistry::Contains(templateName)) return nullptr;
  eng::SceneObject* copy = eng::Instantiate(templateName, TrayTemporaryParent(), false);
  if (copy == nullptr) return nullptr;
  copy->GetTransform()->SetPosition(position);
  copy->GetTransform()->SetRotation(eng::Quaternion::Identity());
  // Off until its tween begins, which can be well after the whole sequence has been built.
  copy->SetActive(false);
  return copy;
}

}  // namespace player_tray_cpp
using namespace player_tray_cpp;

// Both conditions must hold: a six-sided set that lists Plus does not serve a Plus game played
// with eight physical sides.
bool Collection_Die_View::Serves(GameType type, int32_t sides) const {
  return numSides == sides && std::find(supportedGameTypes.begin(), supportedGameTypes.end(),
                                        type) != supportedGameTypes.end();
}

// ---- elements ----

void Elements_Roll_Mere_Player_Tray::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(trayContainerRectTransform);
  remap.Remap(trayContainer);
  remap.Remap(showingPositionRectTransform);
  // The dice sit inside the collections, so they need a loop of their own; a handle not passed to
  // the remap would keep its old target.
  for (Collection_Die_View& set : allDiceViews) {
    for (auto& view : set.diceViews) remap.Remap(view);
  }
}

std::shared_ptr<const Parameters_Roll_Mere_Animations> Elements_Roll_Mere_Player_Tray::Parameters()
    const {
  // The UI manager's parameters win; otherwise one set of defaults is built on first use and
  // shared. The result is therefore never null, and the tween builders dereference it without a
  // check.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return ui->animationsParameters;
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  return defaults;
}

// Finds the collection for the current game type and side count. The index found last time is
// tried first, and since it is tested again on each call, a changed type or side count leads to a
// new search without anyone resetting it. The first match in list order wins. With no match an
// error is logged and null returned, which callers have to handle.
Collection_Die_View* Elements_Roll_Mere_Player_Tray::GetCurrentCollection_Die_View() {
  if (currentCollection_ >= 0 && currentCollection_ < static_cast<int32_t>(allDiceViews.size()) &&
      allDiceViews[static_cast<size_t>(currentCollection_)].Serves(currentGameType,
                                                                   currentNumPhysicalSides)) {
    return &allDiceViews[static_cast<size_t>(currentCollection_)];
  }
  currentCollection_ = -1;
  for (size_t i = 0; i < allDiceViews.size(); ++i) {
    if (allDiceViews[i].Serves(currentGameType, currentNumPhysicalSides)) {
      currentCollection_ = static_cast<int32_t>(i);
      return &allDiceViews[i];
    }
  }
  KVX::KVXLogger::LogError("No dice views found for game type: " + rt::ToString(currentGameType) +
                           " and num sides: " + std::to_string(currentNumPhysicalSides));
  return nullptr;
}

// Type and sides are stored first because the collection search reads them. Dice of the chosen
// collection go on and receive the face definitions; those of the others go off. When no
// collection fits, all dice end up off.
void Elements_Roll_Mere_Player_Tray::SetGameType(GameType gameType, int32_t numPhysicalSides) {
  currentGameType = gameType;
  currentNumPhysicalSides = numPhysicalSides;
  const std::shared_ptr<const Definitions_Roll_Mere_Face> definitions =
      Parameters()->GetFaceDefinitions(gameType);
  Collection_Die_View* chosen = GetCurrentCollection_Die_View();
  for (Collection_Die_View& set : allDiceViews) {
    // Compared by address, so a second collection that also fits the type and sides still goes
    // off.
    const bool isChosen = &set == chosen;
    for (const auto& handle : set.diceViews) {
      View_Roll_Mere_Die* view = handle.Get();
      if (view == nullptr) continue;
      view->GetSceneObject()->SetActive(isChosen);
      if (isChosen) view->SetFaceDefinitions(definitions);
    }
  }
}

void Elements_Roll_Mere_Player_Tray::SetDieFaces(const std::vector<Face_Yacht_Die>& faces,
                                                 bool useImages) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr) return;
  for (const auto& handle : set->diceViews) {
    if (View_Roll_Mere_Die* view = handle.Get()) view->SetFaces(faces, useImages);
  }
}

void Elements_Roll_Mere_Player_Tray::RefreshDiceValues(const Hand_Roll_Mere* hand) {
  // A null hand is logged and the dice keep the sides they show.
  if (hand == nullptr) {
    KVX::KVXLogger::LogError("Cannot refresh dice values with a null hand");
    return;
  }
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr) return;
  // The shorter list sets the limit: a hand of five on a tray of six views leaves the sixth view
  // untouched.
  const size_t count = std::min(set->diceViews.size(), hand->dice.size());
  for (size_t i = 0; i < count; ++i) {
    View_Roll_Mere_Die* view = set->diceViews[i].Get();
    if (view == nullptr) continue;
    view->SetDieToSide(hand->dice[i].sideIndex);
    view->RepaintSides();
  }
}

// Null for an index outside the current collection, for a missing die view and when no collection
// fits, so callers must test the result.
eng::Button* Elements_Roll_Mere_Player_Tray::GetButtonForDiceIndex(int32_t index) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr || index < 0 || index >= static_cast<int32_t>(set->diceViews.size()))
    return nullptr;
  View_Roll_Mere_Die* view = set->diceViews[static_cast<size_t>(index)].Get();
  return view != nullptr ? view->GetButton() : nullptr;
}

eng::Transform* Elements_Roll_Mere_Player_Tray::GetTransformOfDiceSuperContainer(int32_t index) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr || index < 0 || index >= static_cast<int32_t>(set->diceViews.size()))
    return nullptr;
  View_Roll_Mere_Die* view = set->diceViews[static_cast<size_t>(index)].Get();
  eng::SceneObject* container = view != nullptr ? view->playerDieSuperContainer() : nullptr;
  return container != nullptr ? container->GetTransform() : nullptr;
}

// Gives the wild dice of the hand their resolved symbols in order: the first wild takes the first
// value, the second wild the second. With wilds at positions 1 and 3 and two values, die 1 is
// painted with value 0 and die 3 with value 1.
void Elements_Roll_Mere_Player_Tray::PaintCollapsedWildFaces(
    const Hand_Roll_Mere& hand, const std::vector<DieSymbolEnum>& collapsedWildValues,
    bool animate) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr) return;
  size_t w = 0;
  for (size_t i = 0; i < hand.dice.size(); ++i) {
    if (!hand.dice[i].IsWild()) continue;
    // With fewer values than wild dice, the remaining wilds stay as they are.
    if (w >= collapsedWildValues.size()) break;
    const Face_Yacht_Die face(RollmereSuit::Red, {collapsedWildValues[w]});
    // Advanced before the view checks: a wild without a view still uses up its value, so the later
    // wilds keep theirs.
    ++w;
    if (i >= set->diceViews.size()) continue;
    View_Roll_Mere_Die* view = set->diceViews[i].Get();
    if (view == nullptr) continue;
    if (animate) {
      view->AnimatePaintingVisibleSide(face);
    } else {
      view->PaintVisibleSide(face);
    }
  }
}

void Elements_Roll_Mere_Player_Tray::SetTrayVisible(bool visible) {
  if (eng::SceneObject* body = trayContainer.Get()) body->SetActive(visible);
}

// An anchored position, as the slide tween and the offset code use it; not to be mixed with the
// world positions of the tumble.
eng::Vector3 Elements_Roll_Mere_Player_Tray::GetShowingPosition() const {
  const eng::LayoutRect* marker = showingPositionRectTransform.Get();
  return marker != nullptr ? TrayToVector3(marker->AnchoredPosition()) : eng::Vector3::Zero();
}

// Moves the resting place of the tray and puts the body on it. The marker is moved first, since
// GetShowingPosition reads it back for the body. Its x returns to 0 each time, so the offset is
// purely vertical.
void Elements_Roll_Mere_Player_Tray::SetTrayVerticalOffset(float offset) {
  eng::LayoutRect* body = trayContainerRectTransform.Get();
  eng::LayoutRect* marker = showingPositionRectTransform.Get();
  if (body == nullptr || marker == nullptr) return;
  marker->SetAnchoredPosition(eng::Vector2(0.0f, offset));
  // The marker takes the body's size, which matters later: the tumble derives the dice's starting
  // height from the marker's corners.
  const eng::Vector2 size = body->Size();
  marker->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, size.x);
  marker->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, size.y);
  const eng::Vector3 showing = GetShowingPosition();
  body->SetAnchoredPosition(eng::Vector2(showing.x, showing.y));
}

// Sets the held or rolling look alone and leaves visibility as it is; RefreshDiceVisualState does
// both. Without a match all dice get the rolling look.
void Elements_Roll_Mere_Player_Tray::UpdateDiceVisualState() {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr) return;
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  for (size_t i = 0; i < set->diceViews.size(); ++i) {
    View_Roll_Mere_Die* view = set->diceViews[i].Get();
    if (view == nullptr) continue;
    const bool held =
        logic != nullptr && logic->IsDiceHeld(assignedPlayerIndex, static_cast<int32_t>(i));
    view->SetDieVisualState(held ? DieState::Held : DieState::Rolling);
  }
}

void Elements_Roll_Mere_Player_Tray::RefreshDiceVisualState() {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr) return;
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // An index of -1 means no player is assigned yet, and such a tray hides its dice.
  const bool visible =
      assignedPlayerIndex != -1 && logic != nullptr && logic->ShouldShowPlayerDice();
  for (size_t i = 0; i < set->diceViews.size(); ++i) {
    View_Roll_Mere_Die* view = set->diceViews[i].Get();
    if (view == nullptr) continue;
    // Testing visible first also protects the call: it can be true only when logic is not null.
    const bool held = visible && logic->IsDiceHeld(assignedPlayerIndex, static_cast<int32_t>(i));
    view->SetDieVisualState(held ? DieState::Held : DieState::Rolling);
    view->SetDieVisible(visible);
  }
}

void Elements_Roll_Mere_Player_Tray::ScaleDiceToUI() {
  // All collections are scaled, not just the current one, so a later change of game type brings up
  // dice that already fit.
  for (Collection_Die_View& set : allDiceViews) {
    for (const auto& handle : set.diceViews) {
      if (View_Roll_Mere_Die* view = handle.Get()) view->ScaleDieToUI();
    }
  }
}

// Wires the dice of all collections, so a change of game type needs no rewiring. The index passed
// on is the die's position within its own collection.
void Elements_Roll_Mere_Player_Tray::SetDiceButtonsOnClick() {
  const eng::ObjPtr<Elements_Roll_Mere_Player_Tray> self(this);
  for (Collection_Die_View& set : allDiceViews) {
    for (size_t i = 0; i < set.diceViews.size(); ++i) {
      View_Roll_Mere_Die* view = set.diceViews[i].Get();
      if (view == nullptr) continue;
      const auto index = static_cast<int32_t>(i);
      // The click looks the tray up through the handle and reads assignedPlayerIndex at that
      // moment, so a destroyed tray is ignored and a player assigned after the wiring is
      // respected.
      view->SetButtonOnClick([self, index] {
        Elements_Roll_Mere_Player_Tray* tray = self.Get();
        Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
        if (tray != nullptr && logic != nullptr)
          logic->OnDicePressed(index, tray->assignedPlayerIndex);
      });
    }
  }
}

// An index outside the current collection is ignored.
void Elements_Roll_Mere_Player_Tray::HandleDiceHoldStateChanged(int32_t index, bool held) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr || index < 0 || index >= static_cast<int32_t>(set->diceViews.size())) return;
  if (View_Roll_Mere_Die* view = set->diceViews[static_cast<size_t>(index)].Get())
    view->HandleDiceStateChanged(held);
}

void Elements_Roll_Mere_Player_Tray::ShowHintOnDie(int32_t index, bool hintToHold) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr || index < 0 || index >= static_cast<int32_t>(set->diceViews.size())) return;
  if (View_Roll_Mere_Die* view = set->diceViews[static_cast<size_t>(index)].Get())
    view->ShowHint(hintToHold);
}

void Elements_Roll_Mere_Player_Tray::SetDiceVisible(bool visible) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr) return;
  for (const auto& handle : set->diceViews) {
    if (View_Roll_Mere_Die* view = handle.Get()) view->SetDieVisible(visible);
  }
}

void Elements_Roll_Mere_Player_Tray::SetDiceInteractable(bool interactable) {
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  if (set == nullptr) return;
  for (const auto& handle : set->diceViews) {
    if (View_Roll_Mere_Die* view = handle.Get()) view->SetDieInteractable(interactable);
  }
}

void Elements_Roll_Mere_Player_Tray::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  eng::Transform* target = presentationTarget.Get();
  handedAnchors.Apply(
      target != nullptr ? target->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr,
      handedness);
}

// Slides the tray in from one body height along positive y, lets it stay, then slides it back.
// With a showing y of 40 and a height of 200 the hidden y is 240, and a quarter of the way in the
// tray is at 240 - 200 * 0.25 = 190. The short form drops the slide-in and uses the fast stay.
Elements_Roll_Mere_Player_Tray::Tween Elements_Roll_Mere_Player_Tray::GetOpponentRevealTween(
    bool shorten) {
  const auto parameters = Parameters();
  const eng::ObjPtr<eng::LayoutRect> body(trayContainerRectTransform);
  // Positions and height are read while building, so an offset change made afterwards does not
  // reach this tween.
  const eng::Vector3 showing = GetShowingPosition();
  const float height = body ? body->Size().y : 0.0f;
  const eng::Vector3 hidden = showing + eng::Vector3(0.0f, height, 0.0f);
  auto place = [body](const eng::Vector3& at) {
    if (eng::LayoutRect* rect = body.Get()) rect->SetAnchoredPosition(eng::Vector2(at.x, at.y));
  };
  auto sequence = KVX::KVXTweenSequencer::Create();
  float total = 0.0f;
  if (!shorten) {
    auto slideIn = TrayTween(
        [place, hidden, showing](float t, bool) {
          place(hidden + (showing - hidden) * eng::Mathf::Clamp01(t));
        },
        parameters->opponentRevealTransitionInDuration);
    // The reveal sound belongs to the slide-in, so the short form plays none.
    slideIn->AddOnTweenBegan([] {
      if (const Hooks_Roll_Mere_Audio* hooks = TrayAudioHooks())
        TrayPlayHook(hooks->opponentTrayRevealSound);
    });
    sequence->AddTweener(slideIn);
    total = parameters->opponentRevealTransitionInDuration;
  }
  const float stay =
      shorten ? parameters->opponentRevealStayFastDuration : parameters->opponentRevealStayDuration;
  // The delay covers the slide-in and the stay: 0.5 in and a stay of 1.0 give 1.5. In the short
  // form total is 0 and the stay alone counts.
  auto slideOut = TrayTween(
      [place, hidden, showing](float t, bool) {
        place(showing + (hidden - showing) * eng::Mathf::Clamp01(t));
      },
      parameters->opponentRevealTransitionOutDuration, total + stay);
  sequence->AddTweener(slideOut);
  auto wrapped = TrayWrap(sequence);
  // With no slide-in to bring the body into place, the start of the whole tween has to put it
  // there.
  if (shorten) wrapped->AddOnTweenBegan([place, showing] { place(showing); });
  return wrapped;
}

// Adds one roll tween for each die that is not held, ending on the side the hand gives for it.
// Held dice are left out and keep their look.
Elements_Roll_Mere_Player_Tray::Tween Elements_Roll_Mere_Player_Tray::GetRollTween(
    const Hand_Roll_Mere& hand, bool shorten, bool isPlayerDice, bool isFirstMove) {
  auto sequence = KVX::KVXTweenSequencer::Create();
  int32_t rolling = 0;
  Collection_Die_View* set = GetCurrentCollection_Die_View();
  for (size_t i = 0; i < hand.dice.size(); ++i) {
    if (hand.dice[i].held) continue;
    // Counted before the view checks, so the sound follows the hand: five dice with two held give
    // 3, even if a die has no view.
    ++rolling;
    if (set == nullptr || i >= set->diceViews.size()) continue;
    if (View_Roll_Mere_Die* view = set->diceViews[i].Get()) {
      sequence->AddTweener(
          view->GetRollTween(hand.dice[i].sideIndex, shorten, isPlayerDice, isFirstMove));
    }
  }
  auto wrapped = TrayWrap(sequence);
  wrapped->AddOnTweenBegan([rolling, isPlayerDice] {
    if (Manager_Roll_Mere_Audio* audio = TrayAudio())
      audio->PlayDiceRollingSound(rolling, isPlayerDice);
  });
  return wrapped;
}

// Changes the look alone; the hold flags in the match logic are not touched here. Dice that were
// not held get the transition too.
Elements_Roll_Mere_Player_Tray::Tween Elements_Roll_Mere_Player_Tray::GetDiceUnholdAllTween() {
  auto sequence = KVX::KVXTweenSequencer::Create();
  if (Collection_Die_View* set = GetCurrentCollection_Die_View()) {
    // The die views' rolling look is the settings' rolling state.
    for (const auto& handle : set->diceViews) {
      if (View_Roll_Mere_Die* view = handle.Get()) {
        sequence->AddTweener(view->AnimateStateTransition(DieState::Rolling, true));
      }
    }
  }
  return TrayWrap(sequence);
}

// Sorts the scored dice into regular, plus and multiply groups, sends the scoring ones to the slot
// in that order and shrinks the others, then times the hit effect and floating score by the first
// scoring die. Effect copies are made while building and destroyed when their tweens complete, so
// build this only when it will be run. Without a slot the target is the zero vector.
Elements_Roll_Mere_Player_Tray::Tween Elements_Roll_Mere_Player_Tray::GetTumbleTween(
    const Move_Roll_Mere_Game& move, eng::Transform* scoreSlot, bool isBottom,
    const std::string& diceHitParticleTemplate) {
  const auto parameters = Parameters();
  const eng::Vector3 endPoint = scoreSlot != nullptr ? scoreSlot->Position() : eng::Vector3::Zero();
  // Copied out of the move because the callbacks run after this call, when the reference may no
  // longer be valid.
  const int32_t savedScore = move.scoreToSave;
  const int32_t player = assignedPlayerIndex;
  auto sequence = KVX::KVXTweenSequencer::Create();

  eng::Vector3 direction = endPoint - GetTransform()->Position();
  // A tray almost on top of the slot has no usable direction; zero marks that case and leads to
  // the fallback axis below.
  direction = direction.Magnitude() > 0.00001f ? direction.Normalized() : eng::Vector3::Zero();
  const eng::Vector3 baseAxis =
      isBottom ? parameters->playerTumbleAxis : parameters->opponentTumbleAxis;
  // The cross product gives an axis at right angles to the path, so a die turns along its way to
  // the slot. It is zero for a missing direction and for a path straight up or down; Right then
  // stands in, so that the blends below get a real axis.
  eng::Vector3 targetAxis = eng::Vector3::Cross(eng::Vector3::Up(), direction);
  targetAxis = targetAxis.Magnitude() > 0.00001f ? targetAxis.Normalized() : eng::Vector3::Zero();
  if (targetAxis == eng::Vector3::Zero()) targetAxis = eng::Vector3::Right();

  const std::vector<bool> scoring = Logic_Roll_Mere_Visual_Scoring::GetScoringDice(move);

  struct Entry {
    size_t index;
    std::string text;
  };
  std::vector<Entry> regular, plus, multiply;
  size_t wildCounter = 0;
  for (size_t i = 0; i < move.scoredHand.dice.size(); ++i) {
    const YachtDie& die = move.scoredHand.dice[i];
    const Face_Yacht_Die face = die.GetCurrentFace();
    std::string text = face.ToString();
    std::optional<DieSymbolEnum> symbol;
    // Resolved wild values are handed out in hand order, as in PaintCollapsedWildFaces. A wild
    // beyond the last value keeps its own face and is sorted by that.
    if (die.IsWild() && wildCounter < move.collapsedWildValues.size()) {
      symbol = move.collapsedWildValues[wildCounter++];
      text = Extensions_Die_Symbol_Enum::ToSymbolString(*symbol);
    }
    // Plus is tested before multiply, so a die that met both tests would join the plus group.
    if (die.IsPlusDice() || (symbol && Extensions_Die_Symbol_Enum::IsPlusSymbol(*symbol))) {
      plus.push_back({i, text});
    } else if (die.IsMultiplyByTwo() ||
               (symbol && Extensions_Die_Symbol_Enum::IsMultiplySymbol(*symbol))) {
      multiply.push_back({i, text});
    } else {
      // Regular dice carry an empty text, which addTextEffect skips.
      regular.push_back({i, std::string()});
    }
  }
  // Tells whether doubling had a part in this move. It decides if an "x2" text floats up and if
  // the floating score waits for the multiply dice.
  const bool multiplyDiceUsed =
      Scoring_Roll_Mere::IsSlotApplicableToMultipliers(move.slotTypeToScore) ||
      move.sumOfPlusDice > 0;

  // The text effects: a copy of the template at the slot, on and playing from its tween's start,
  // gone at its end.
  auto addTextEffect = [&sequence, endPoint](const std::string& templateName,
                                             const std::string& text, float delay) {
    if (text.empty()) return;
    eng::SceneObject* copy = TrayMakeEffectCopy(templateName, endPoint);
    if (copy == nullptr) return;
    FX_Roll_Mere_Text_Animation* effect = copy->GetComponent<FX_Roll_Mere_Text_Animation>();
    if (effect != nullptr) effect->SetText(text);
    // The callbacks hold a handle, so a copy destroyed before its turn is skipped.
    const eng::ObjPtr<eng::SceneObject> handle(copy);
    // The step does nothing; the tween just gives the copy its start and end. Without the text
    // component its duration is 0.
    auto tween =
        TrayTween([](float, bool) {}, effect != nullptr ? effect->GetDuration() : 0.0f, delay);
    tween->AddOnTweenBegan([handle] {
      eng::SceneObject* shown = handle.Get();
      if (shown == nullptr) return;
      shown->SetActive(true);
      if (auto* fx = shown->GetComponent<FX_Roll_Mere_Text_Animation>()) fx->PlayEffect();
    });
    tween->AddOnTweenCompleted([handle] {
      if (eng::SceneObject* gone = handle.Get()) eng::Destroy(gone);
    });
    sequence->AddTweener(tween);
  };

  Collection_Die_View* set = GetCurrentCollection_Die_View();
  eng::SceneObject* trayBody = trayContainer.Get();
  const eng::LayoutRect* marker = showingPositionRectTransform.Get();
  // Stays 0 when no die with a view scores, and the hit effect and floating score then start with
  // the sequence.
  float firstHitDelay = 0.0f;
  bool firstScoringDie = true;
  // Adds the tweens of one die starting at delay d and returns the delay for the next die.
  auto process = [&](const Entry& entry, float d) {
    View_Roll_Mere_Die* view = set != nullptr && entry.index < set->diceViews.size()
                                   ? set->diceViews[entry.index].Get()
                                   : nullptr;
    if (view != nullptr) {
      const int32_t side = move.scoredHand.dice[entry.index].sideIndex;
      eng::Vector3 start = view->GetTransform()->Position();
      if (marker != nullptr) {
        // The die starts from the average height of the marker's corners 0 and 1, for example 20
        // for heights of 10 and 30, while x and z remain its own. The height thus follows the
        // tray's resting place, wherever the body is at that moment.
        const auto corners = marker->WorldCorners();
        start.y = (corners[0].y + corners[1].y) * 0.5f;
      }
      // An index past the end of the flags counts as not scoring.
      const bool isScoring = entry.index < scoring.size() && scoring[entry.index];
      if (isScoring) {
        // The strength blends the axes: 0 keeps the tray's base axis, 1 turns the die fully
        // towards the slot.
        const eng::Vector3 axis =
            eng::Slerp(baseAxis, targetAxis, parameters->diceTumbleDirectionStrength).Normalized();
        auto tween = view->GetTumbleTween(side, start, endPoint, axis);
        // Texts appear for player 0 in Plus games, and "x2" just when doubling counted. The text
        // waits for the die to arrive: with a tumble of 0.6 and d at 0.2 it starts at 0.8.
        if (player == 0 && currentGameType == GameType::Plus &&
            (multiplyDiceUsed || entry.text != "x2")) {
          addTextEffect(parameters->floatingSpecialDieScoreTextTemplate, entry.text,
                        tween->duration() + d);
        }
        if (isBottom) {
          tween->AddOnTweenCompleted([] {
            if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get()) {
              vibration->Vibrate(KVX::VibrationStyle::Mild);
            }
          });
        }
        tween->SetDelay(d);
        sequence->AddTweener(tween);
        // Measured once, right after the first scoring die is added, so dice added later do not
        // push the hit effect back. It is the length of the sequence so far, not of this die's
        // tween alone.
        if (firstScoringDie) {
          firstScoringDie = false;
          firstHitDelay = sequence->CalculateTotalDuration();
        }
      } else {
        // An even chance for either sign, so the dice that did not score turn away in mixed
        // directions.
        const float sign = eng::Random::Range(0.0f, 1.0f) < 0.5f ? 1.0f : -1.0f;
        const eng::Vector3 axis =
            eng::Slerp(baseAxis, targetAxis * sign, parameters->diceScaleDownRotationStrength)
                .Normalized();
        auto tween = view->GetScaleDownTween(side, axis, isBottom, trayBody);
        // Dice of the bottom tray shrink one after another; for the other tray no delay is set.
        if (isBottom) tween->SetDelay(d);
        sequence->AddTweener(tween);
      }
    }
    // The delay grows even for a die without a view, so the rhythm of the rest stays the same.
    return d + parameters->diceTumbleSeparationDelay;
  };

  float d = 0.0f;
  for (const Entry& entry : regular) d = process(entry, d);
  // The pause between groups is added for an empty group too. With a separation of 0.1, a pause of
  // 0.3, two regular dice and no plus dice, the regular ones start at 0 and 0.1 and the first
  // multiply die at 0.2 + 0.3 + 0.3 = 0.8.
  d += parameters->diceTumbleSeparationDelayBetweenGroups;
  for (const Entry& entry : plus) d = process(entry, d);
  d += parameters->diceTumbleSeparationDelayBetweenGroups;
  for (const Entry& entry : multiply) d = process(entry, d);

  // The hit effect at the slot when the first die lands, with its sound.
  if (!diceHitParticleTemplate.empty()) {
    eng::SceneObject* copy = TrayMakeEffectCopy(diceHitParticleTemplate, endPoint);
    if (copy != nullptr) {
      const eng::ParticleSystem* particles = copy->GetComponent<eng::ParticleSystem>();
      const float duration = particles != nullptr ? particles->Main().duration : 0.0f;
      const eng::ObjPtr<eng::SceneObject> handle(copy);
      const Slot_Roll_Mere_ScoreType slotType = move.slotTypeToScore;
      auto tween = TrayTween([](float, bool) {}, duration, firstHitDelay);
      tween->AddOnTweenBegan([handle, savedScore, player, slotType] {
        // A score of 0 keeps the particles off, but the code goes on to choose a sound for it.
        if (eng::SceneObject* shown = handle.Get(); shown != nullptr && savedScore > 0)
          shown->SetActive(true);
        const Hooks_Roll_Mere_Audio* hooks = TrayAudioHooks();
        if (hooks == nullptr) return;
        // The opponent has one hit sound whatever the score. For player 0 a score of 0 or less has
        // its own sound, and higher scores are looked up by score and slot.
        if (player != 0) {
          TrayPlayHook(hooks->firstOpponentDiceHitScorecardSound);
        } else if (savedScore <= 0) {
          TrayPlayHook(hooks->firstDiceHitScoreboardNoScoreSound);
        } else {
          HookPtr hook;
          // Loaded at the first score above 0 by player 0 and reused for later ones.
          static const std::shared_ptr<RollmereScoreQualityDefinitions> quality =
              RollmereScoreQualityDefinitions::Load();
          const auto definition =
              quality ? quality->GetScoreDefinitionScoreInSlot(savedScore, slotType) : nullptr;
          if (definition) {
            // A definition that names no known hook gives null and so silence; the small-score
            // sound is the fallback for a missing definition, not for an unknown name.
            hook = TrayHookNamed(*hooks, definition->scoreAudioHook);
          } else {
            hook = hooks->firstDiceHitScoreboardSmallScoreSound;
          }
          TrayPlayHook(hook);
        }
      });
      tween->AddOnTweenCompleted([handle] {
        if (eng::SceneObject* gone = handle.Get()) eng::Destroy(gone);
      });
      sequence->AddTweener(tween);
    }
  }

  // The floating score, on the player's tray for a score above 0.
  if (player == 0 && savedScore > 0) {
    float delay = firstHitDelay;
    // The score waits longer when special dice have effects of their own to show: a first hit at
    // 0.6 and an extra delay of 0.4 start it at 1.0. Multiply dice that did not count add no wait.
    if ((multiplyDiceUsed && !multiply.empty()) || move.sumOfPlusDice > 0) {
      delay += parameters->delayScoreForSpecialDiceTumblingEffects;
    }
    addTextEffect(parameters->floatingScoreTextTemplate, std::to_string(savedScore), delay);
  }
  return TrayWrap(sequence);
}

// ---- controller ----

const Model_Roll_Mere_Game* Controller_Roll_Mere_Player_Tray::TrayModel() const {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr) return nullptr;
  // Index 1 reads the opponent's model; any other value, an unassigned -1 included, reads the
  // human one.
  return assignedPlayerIndex == 1 ? logic->opponentGameModel() : logic->humanGameModel();
}

// The game type goes first because the later steps act on the collection it selects. In the loop
// the player index precedes the visual state, which asks the match whether that player holds each
// die.
void Controller_Roll_Mere_Player_Tray::Init(const KVX::KVXLayout& currentLayout,
                                            const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  // Handle checks follow the calls that reach into views, so nothing more is done on a controller
  // destroyed during one of them.
  if (!self) return;
  RefreshGameType();
  ForEachLayout([this](Elements_Roll_Mere_Player_Tray* view) {
    view->SetPlayerIndex(assignedPlayerIndex);
    view->UpdateDiceVisualState();
    view->SetDiceButtonsOnClick();
    view->ScaleDiceToUI();
  });
  if (!self) return;
  RefreshDiceFaces();
  RefreshDiceValues();
  RefreshDiceInteractable();
}

void Controller_Roll_Mere_Player_Tray::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(layout);
  if (!self) return;
  // The offset is applied before the rebuild and the scaling, so both work with the tray's new
  // position.
  RefreshTrayVerticalOffset();
  if (!self) return;
  // The opponent's tray is switched on so that the rebuild runs with its body active. It is off
  // afterwards, whatever it was before, until a reveal turns it on.
  if (assignedPlayerIndex == 1) {
    SetTrayVisible(true);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate();
    SetTrayVisible(false);
  }
  ScaleCurrentDiceToUI();
  RefreshDice();
}

void Controller_Roll_Mere_Player_Tray::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  if (!TrayIsLandscapePhone()) return;
  if (Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement())
    view->HandleHandednessChanged(handedness);
}

// Without a match the layouts keep their last type and sides. A model without rules counts as
// having six physical sides.
void Controller_Roll_Mere_Player_Tray::RefreshGameType() {
  const Model_Roll_Mere_Game* model = TrayModel();
  if (model == nullptr) return;
  const std::unique_ptr<Rules_Roll_Mere_Game> rules = model->gameRules();
  const int32_t sides = rules ? rules->GetPhysicalDieFaceCount(model->isFTUE) : 6;
  const GameType type = model->gameType;
  ForEachLayout(
      [type, sides](Elements_Roll_Mere_Player_Tray* view) { view->SetGameType(type, sides); });
}

void Controller_Roll_Mere_Player_Tray::RefreshDiceFaces() {
  const Model_Roll_Mere_Game* model = TrayModel();
  if (model == nullptr) return;
  SetDiceFaces(model->currentDieFaces, true);
}

void Controller_Roll_Mere_Player_Tray::RefreshDiceValues() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // Outside a running game no hand is read and the dice keep the sides they show.
  if (logic == nullptr || !logic->IsGameInProgress()) return;
  SetDiceValues(logic->GetHandForPlayer(assignedPlayerIndex));
}

void Controller_Roll_Mere_Player_Tray::RefreshDiceInteractable() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // Dice can be pressed while a game runs and a roll is left, free or counted. With no free roll
  // and 0 remaining they lock.
  const bool interactable = logic != nullptr && logic->IsGameInProgress() &&
                            (logic->HasFreeRoll() || logic->GetPlayerRollsRemaining() > 0);
  ForEachLayout([interactable](Elements_Roll_Mere_Player_Tray* view) {
    view->SetDiceInteractable(interactable);
  });
}

// Brings all layouts in line with the match. The type comes first, since it selects the collection
// that the visual state, faces and values then go to.
void Controller_Roll_Mere_Player_Tray::RefreshDice() {
  const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> self(this);
  RefreshGameType();
  ForEachLayout([](Elements_Roll_Mere_Player_Tray* view) { view->RefreshDiceVisualState(); });
  if (!self) return;
  RefreshDiceFaces();
  RefreshDiceValues();
  RefreshDiceInteractable();
}

void Controller_Roll_Mere_Player_Tray::RefreshTrayVerticalOffset() {
  if (!GetTrayVerticalOffset) return;
  const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> self(this);
  // A local copy is called, so the function object stays alive even if the call replaces the
  // member or destroys this controller; the handle check after it covers the second case.
  const std::function<float()> source = GetTrayVerticalOffset;
  const float offset = source();
  if (!self) return;
  ForEachLayout(
      [offset](Elements_Roll_Mere_Player_Tray* view) { view->SetTrayVerticalOffset(offset); });
}

void Controller_Roll_Mere_Player_Tray::SetTrayVisible(bool visible) {
  ForEachLayout([visible](Elements_Roll_Mere_Player_Tray* view) { view->SetTrayVisible(visible); });
}

void Controller_Roll_Mere_Player_Tray::SetTrayVisibleForOpponent(bool visible) {
  // For any other tray the call does nothing, so callers need not check whose tray it is.
  if (assignedPlayerIndex == 1) SetTrayVisible(visible);
}

void Controller_Roll_Mere_Player_Tray::SetDiceVisible(bool visible) {
  ForEachLayout([visible](Elements_Roll_Mere_Player_Tray* view) { view->SetDiceVisible(visible); });
}

void Controller_Roll_Mere_Player_Tray::SetDiceFaces(const std::vector<Face_Yacht_Die>& faces,
                                                    bool useImages) {
  ForEachLayout([&faces, useImages](Elements_Roll_Mere_Player_Tray* view) {
    view->SetDieFaces(faces, useImages);
  });
}

void Controller_Roll_Mere_Player_Tray::SetDiceValues(const Hand_Roll_Mere* hand) {
  ForEachLayout([hand](Elements_Roll_Mere_Player_Tray* view) { view->RefreshDiceValues(hand); });
}

void Controller_Roll_Mere_Player_Tray::HintDie(int32_t index, bool hintToHold) {
  ForEachLayout([index, hintToHold](Elements_Roll_Mere_Player_Tray* view) {
    view->ShowHintOnDie(index, hintToHold);
  });
}

void Controller_Roll_Mere_Player_Tray::PaintCollapsedWildFaces(
    const Hand_Roll_Mere& hand, const std::vector<DieSymbolEnum>& collapsedWildValues,
    bool animate) {
  ForEachLayout([&hand, &collapsedWildValues, animate](Elements_Roll_Mere_Player_Tray* view) {
    view->PaintCollapsedWildFaces(hand, collapsedWildValues, animate);
  });
}

void Controller_Roll_Mere_Player_Tray::ScaleCurrentDiceToUI() {
  // Layouts not shown now are scaled when they become current, through HandleLayoutChanged.
  if (Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement()) view->ScaleDiceToUI();
}

void Controller_Roll_Mere_Player_Tray::HandleDiceHoldStateChanged(int32_t index, bool held) {
  // The other layouts catch up in RefreshDice, which reads the held dice from the match again.
  if (Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement())
    view->HandleDiceHoldStateChanged(index, held);
}

eng::Button* Controller_Roll_Mere_Player_Tray::GetButtonForDieIndex(int32_t index) {
  Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetButtonForDiceIndex(index) : nullptr;
}

eng::Transform* Controller_Roll_Mere_Player_Tray::GetTransformOfDice(int32_t index) {
  Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetTransformOfDiceSuperContainer(index) : nullptr;
}

// Wraps the view's slide with the tray's visibility: on at the start, off at the end, on all
// layouts, though the slide moves the displayed one. Without a displayed view an empty tween is
// returned, never null.
Controller_Roll_Mere_Player_Tray::Tween Controller_Roll_Mere_Player_Tray::GetOpponentRevealTween(
    bool shorten) {
  Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement();
  if (view == nullptr) return TrayWrap(KVX::KVXTweenSequencer::Create());
  auto tween = view->GetOpponentRevealTween(shorten);
  const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> self(this);
  tween->AddOnTweenBegan([self] {
    Controller_Roll_Mere_Player_Tray* tray = self.Get();
    if (tray == nullptr) return;
    tray->SetTrayVisible(true);
    // The handle is tested again because switching the tray on may run code that destroys it.
    if (self) self->SetDiceVisible(true);
  });
  tween->AddOnTweenCompleted([self] {
    Controller_Roll_Mere_Player_Tray* tray = self.Get();
    if (tray == nullptr) return;
    // The slide-out leaves the body at its hidden position. Applying the offset again puts it back
    // on the marker, provided an offset source is set, before the tray goes off.
    tray->RefreshTrayVerticalOffset();
    if (self) self->SetTrayVisible(false);
  });
  return tween;
}

Controller_Roll_Mere_Player_Tray::Tween Controller_Roll_Mere_Player_Tray::GetRollTween(
    const Hand_Roll_Mere& hand, bool shorten, bool isPlayerDice, bool isFirstMove) {
  Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement();
  // With no layout displayed the caller gets an empty tween, and no rolling sound is attached to
  // it.
  if (view == nullptr) return TrayWrap(KVX::KVXTweenSequencer::Create());
  return view->GetRollTween(hand, shorten, isPlayerDice, isFirstMove);
}

Controller_Roll_Mere_Player_Tray::Tween Controller_Roll_Mere_Player_Tray::GetDiceUnholdAllTween() {
  Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement();
  if (view == nullptr) return TrayWrap(KVX::KVXTweenSequencer::Create());
  return view->GetDiceUnholdAllTween();
}

Controller_Roll_Mere_Player_Tray::Tween Controller_Roll_Mere_Player_Tray::GetTumbleTween(
    const Move_Roll_Mere_Game& move, eng::Transform* scoreSlot, bool isBottom,
    const std::string& diceHitParticleTemplate) {
  // The tumble is built on the displayed layout, so its positions and die views come from that
  // one; a later layout change does not move it to another.
  Elements_Roll_Mere_Player_Tray* view = currentlyDisplayedElement();
  if (view == nullptr) return TrayWrap(KVX::KVXTweenSequencer::Create());
  return view->GetTumbleTween(move, scoreSlot, isBottom, diceHitParticleTemplate);
}

}  // namespace Rollmere
