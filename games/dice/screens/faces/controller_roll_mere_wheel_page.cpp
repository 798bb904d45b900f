/*
 * Runs the wheel page: it turns the wheel to a face chosen by the game logic, shows what both
 * players earned and passes the player's choice back to the logic. The controller owns the flow
 * and the earned faces, while the layouts draw, animate and forward clicks. A first showing plays
 * the intro, which ends in a possible unlock popup and then the spin; later showings in the same
 * game go straight to the spin. The spin count and pending index are read from the game state,
 * with -1 meaning that a new spin is due. SetUpWheel has to run before a spin, as the angles are
 * computed from the number of segments. Callbacks hold object handles and check them, because the
 * page can disappear while a tween, popup or video is running.
 */
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/progression_roll_mere_wheel.h"
#include "games/dice/bots/view_roll_mere_wheel.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/faces/animation_customization_complete_dummy_dice.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/faces_support.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "services/manager_advertisement.h"

namespace Rollmere {
namespace wheel_page_cpp {

using KVX::Animations::KVXGenericTweener;
using Easing = KVX::KVXITweener::TweenEasing;
using Style = KVX::KVXITweener::PlayStyle;

// Builds a tween without starting it; the caller starts it or adds it to a sequence. The easing is
// linear by default, so updates that apply their own curve receive plain progress.
std::shared_ptr<KVXGenericTweener> Tween(KVXGenericTweener::PerformTweenFunction update,
                                         float duration, float delay,
                                         Easing easing = Easing::Linear,
                                         Style style = Style::Once) {
  return std::make_shared<KVXGenericTweener>(std::move(update), duration, delay, easing, nullptr,
                                             style, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

void SetShown(eng::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void SetShown(const std::vector<eng::ObjPtr<eng::SceneObject>>& objects, bool shown) {
  for (const auto& object : objects) SetShown(object.Get(), shown);
}

void SetInteractable(eng::Button* button, bool on) {
  if (button != nullptr) button->SetInteractable(on);
}

// Adds a listener on each call and replaces none, so calling it twice for one button would run the
// action twice per click. Init guards against that with wired_.
void Wire(eng::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  button->OnClick().AddListener([action = std::move(action)] {
    // A copy is run, so the captured values stay alive even if the action destroys the button that
    // owns this listener.
    auto copy = action;
    if (copy) copy();
  });
}

Logic_Roll_Mere_Game* Logic() {
  return Logic_Roll_Mere_Game::instance().Get();
}

bool IsNoOpponent() {
  Logic_Roll_Mere_Game* logic = Logic();
  return logic != nullptr && logic->IsNoOpponentDeal();
}

int32_t SpinCount() {
  Logic_Roll_Mere_Game* logic = Logic();
  // Without game logic the count is 0, so the page behaves as it does before the first spin.
  return logic != nullptr ? logic->activeGameState()->currentWheelSpinCount : 0;
}

int32_t PendingSpinIndex() {
  Logic_Roll_Mere_Game* logic = Logic();
  // -1 stands for no pending spin and is also the answer without game logic.
  return logic != nullptr ? logic->activeGameState()->currentWheelSpinIndex : -1;
}

// The device's developer option that destroys activities in the background; off where the
// platform cannot tell.
bool DontKeepActivities() {
  try {
    return KVX::KVXUtil::IsDontKeepActivitiesEnabled();
  } catch (const std::exception&) {
    return false;
  }
}

void ShowFaceOn(Button_Roll_Mere_Die_Face* button, const Face_Yacht_Die& face) {
  const std::shared_ptr<const Definitions_Roll_Mere_Face> definitions =
      faces_support::PlusDefinitions();
  // The button keeps its earlier look when there are no definitions. The colour is taken from the
  // face's suit, the sprite from the face itself.
  if (button == nullptr || !definitions) return;
  button->SetValueImage(definitions->GetSpriteForFace(&face),
                        definitions->GetColorForSuit(face.suit), face.IsWildFace());
}

// The rewarded video of a paid keep-both: the page hears the outcome unless it went meanwhile.
eng::task::Task<void> WatchKeepBothVideo(eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> page,
                                         std::function<void(int32_t)> answer) {
  // The page handle and the answer are taken by value, so the coroutine owns them across the wait;
  // references could dangle once the caller has returned.
  const Corvel::Plugins::RewardedVideoOutcome outcome =
      co_await Corvel::Plugins::Manager_Advertisement::instance().ShowRewardedVideoOutcomeAsync(
          Corvel::Plugins::RewardedPlacement::etc);
  // The outcome travels as a plain int32_t, and OnRewardedVideoAnswered casts it back to the enum.
  if (page) answer(static_cast<int32_t>(outcome));
}

}  // namespace wheel_page_cpp

using namespace wheel_page_cpp;

// ---- Elements_Roll_Mere_Wheel_Page ------------------------------------------------------------

void Elements_Roll_Mere_Wheel_Page::Init() {
  // These resets run on each call, and PrepareToShow calls Init again before a showing, so buttons
  // disabled by the previous choice are usable again. The wiring further down happens once.
  SetFirstCollectHintActive(false, false, std::string());
  SetKeepOneButtonInteractable(true);
  SetKeepBothButtonInteractable(true);
  SetToClaimFaces(false, false, false);
  RefreshOpponentAvatarVisuals();
  if (wired_) return;
  wired_ = true;
  const eng::ObjPtr<Elements_Roll_Mere_Wheel_Page> self(this);
  // Takes a pointer to the member and reads the action at click time. An action set after Init is
  // therefore picked up, which the controller relies on: it calls Init first and sets the actions
  // afterwards.
  auto call = [self](std::function<void()> Elements_Roll_Mere_Wheel_Page::*member) {
    return [self, member] {
      if (!self) return;
      // Copied before the call, since the action can replace the stored one or destroy the layout.
      auto action = self.Get()->*member;
      if (action) action();
    };
  };
  Wire(keepOneButton.Get(), call(&Elements_Roll_Mere_Wheel_Page::keepOneAction_));
  Wire(ftueKeepOneButton.Get(), call(&Elements_Roll_Mere_Wheel_Page::keepOneAction_));
  Wire(keepBothButton.Get(), call(&Elements_Roll_Mere_Wheel_Page::keepBothAction_));
  Wire(scorecardButton.Get(), call(&Elements_Roll_Mere_Wheel_Page::scorecardAction_));
  Wire(dieFacePreviewButton.Get(), call(&Elements_Roll_Mere_Wheel_Page::previewAction_));
  // The first-game buttons leave the dice preview layout for the claim layout.
  auto thenClaim = [self](std::function<void()> Elements_Roll_Mere_Wheel_Page::*member) {
    return [self, member] {
      if (!self) return;
      auto action = self.Get()->*member;
      if (action) action();
      // The action may have dismissed the page, hence the second check. Keep-both is marked as not
      // free because OnSpinComplete shows this preview at spin count 2, while the free one belongs
      // to count 1.
      if (self) self->SetToClaimFaces(true, false, false);
    };
  };
  Wire(FTUEScorecardButton.Get(), thenClaim(&Elements_Roll_Mere_Wheel_Page::scorecardAction_));
  Wire(FTUEDieFacePreviewButton.Get(), thenClaim(&Elements_Roll_Mere_Wheel_Page::previewAction_));
}

void Elements_Roll_Mere_Wheel_Page::PrepareToShow() {
  Init();
  SetShown(autoReplaceAnimationContainer.Get(), false);
  if (eng::Animation* animation = autoReplaceAnimation.Get();
      animation != nullptr && autoReplaceAnimationClip) {
    // The clip has to be registered before it can be sampled by name. Sampling at time 0 puts the
    // animated objects back into their first pose after an earlier run.
    animation->AddClipIfMissing(autoReplaceAnimationClip, autoReplaceAnimationClip->Name());
    animation->SampleClipAt(autoReplaceAnimationClip->Name(), 0.0f);
  }
  SetToStartingAngle();
  // With showDimmer false the index does not matter, and dimmers left from the last result are
  // switched off.
  UpdateSegmentDimmers(false, -1, false);
}

// Rebuilds the wheel from scratch: the old segments are destroyed at once, then one is created per
// face and turned to its place. The order of wheelSegments follows the order of the faces, which
// the index arithmetic elsewhere depends on.
void Elements_Roll_Mere_Wheel_Page::SetUpWheel(const std::vector<Face_Yacht_Die>& faces) {
  for (const auto& segment : wheelSegments) {
    if (Segment_Roll_Mere_Wheel* shown = segment.Get())
      eng::DestroyImmediate(shown->GetSceneObject());
  }
  wheelSegments.clear();
  eng::Transform* pivot = wheelPivot.Get();
  const std::string& templ = faces_support::Parameters().wheelSegmentTemplate;
  const std::shared_ptr<const Definitions_Roll_Mere_Face> definitions =
      faces_support::PlusDefinitions();
  const auto n = static_cast<int32_t>(faces.size());
  // Without a pivot, faces or a template the wheel stays empty, and the starting angle becomes 0
  // because the segment list was just cleared.
  if (pivot == nullptr || n == 0 || templ.empty()) {
    SetToStartingAngle();
    return;
  }
  // The angle of one segment: 8 faces give 45 degrees, so face 2 is placed at -90. The negative
  // sign lets a positive turn of the pivot bring higher indices round.
  const float a = 360.0f / static_cast<float>(n);
  for (int32_t i = 0; i < n; ++i) {
    const Face_Yacht_Die& face = faces[static_cast<size_t>(i)];
    eng::SceneObject* object = eng::Instantiate(templ, pivot->GetSceneObject());
    if (object == nullptr) continue;
    Segment_Roll_Mere_Wheel* segment = object->GetComponent<Segment_Roll_Mere_Wheel>();
    if (segment == nullptr) continue;
    wheelSegments.emplace_back(segment);
    // Changes the order among the siblings in the hierarchy only. The index of the segment is its
    // place in wheelSegments, which is not affected.
    if (face.IsSpecialSymbol()) object->GetTransform()->SetAsFirstSibling();
    object->GetTransform()->SetLocalEulerAngles(
        eng::Vector3(0.0f, 0.0f, -a * static_cast<float>(i)));
    ShowFaceOn(dynamic_cast<Button_Roll_Mere_Die_Face*>(segment->dieFaceButton.Get()), face);
    // The spoke is turned by half a segment, from the middle of the face to its edge: -22.5
    // degrees with 8 faces.
    if (eng::Image* spoke = segment->spokeImage.Get()) {
      spoke->GetTransform()->SetLocalEulerAngles(eng::Vector3(0.0f, 0.0f, -a / 2.0f));
    }
    for (eng::Image* fill : {segment->highlightImage.Get(), segment->dimmerImage.Get()}) {
      if (fill == nullptr) continue;
      // The fill covers one segment's share of the circle, 45 / 360 = 0.125 with 8 faces, and is
      // turned half a segment the opposite way from the spoke, to +22.5.
      fill->SetFillAmount(a / 360.0f);
      fill->GetTransform()->SetLocalEulerAngles(eng::Vector3(0.0f, 0.0f, a / 2.0f));
    }
    if (eng::Image* highlight = segment->highlightImage.Get()) {
      // The highlight marks special symbols for as long as the wheel stands; the dimmer below
      // starts off and is switched on after a spin.
      highlight->GetSceneObject()->SetActive(face.IsSpecialSymbol());
    }
    if (eng::Image* dimmer = segment->dimmerImage.Get()) dimmer->GetSceneObject()->SetActive(false);
  }
  // Comes last because the starting angle is worked out from the number of segments now in the
  // list.
  SetToStartingAngle();
}

void Elements_Roll_Mere_Wheel_Page::SetWheelAngle(float degrees) {
  // The angle is remembered even when no pivot is assigned.
  wheelAngle_ = degrees;
  if (eng::Transform* pivot = wheelPivot.Get())
    pivot->SetLocalEulerAngles(eng::Vector3(0.0f, 0.0f, degrees));
}

void Elements_Roll_Mere_Wheel_Page::SetToStartingAngle() {
  const auto n = static_cast<float>(wheelSegments.size());
  // Half a segment, so that the zero direction falls on the border between two faces: 22.5 degrees
  // with 8 segments, 0 with none.
  startAngle = n > 0.0f ? 360.0f / n * 0.5f : 0.0f;
  SetWheelAngle(startAngle);
}

// Turns the wheel from its start to the given segment, then shows the collect hint if there is one
// and reports back through onComplete. The index is decided beforehand; the animation has no say
// in the result.
void Elements_Roll_Mere_Wheel_Page::SpinToIndex(int32_t index, std::function<void()> onComplete) {
  SetToStartingAngle();
  const auto n = static_cast<float>(wheelSegments.size());
  const float a = n > 0.0f ? 360.0f / n : 0.0f;
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  // With 8 segments, index 2 and 3 revolutions this is 22.5 + 90 + 1080 = 1192.5. Less the full
  // turns that is 112.5: segment 2, placed at -90, ends at +22.5 and segment 3, at -135, ends at
  // -22.5. The two winning faces thus sit on either side of the zero direction.
  const float endAngle = a / 2.0f + a * static_cast<float>(index) +
                         static_cast<float>(p.wheelSpinRevolutions) * 360.0f;
  std::string hintKey;
  Logic_Roll_Mere_Game* logic = Logic();
  // Asked before the spin and carried into the completion, so the hint shown on landing is the one
  // that applied when the spin began.
  const bool hint = logic != nullptr && logic->TryGetWheelCollectHintText(hintKey);
  const float from = startAngle;
  const eng::AnimationCurve curve = p.wheelSpinCurve;
  const eng::ObjPtr<Elements_Roll_Mere_Wheel_Page> self(this);
  // An earlier spin is removed first; two running tweens would both write the wheel's angle.
  if (spinTween_) spinTween_->Remove(false, false);
  spinTween_ = Tween(
      [self, from, endAngle, curve](float t, bool) {
        // Goes from start to end by the curve's value. From 22.5 to 1192.5, a value of 0.5 gives
        // 607.5. The value is not clamped, so a curve that rises above 1 carries the wheel past
        // its end angle for a moment.
        if (self) self->SetWheelAngle(from + curve.Evaluate(t) * (endAngle - from));
      },
      p.wheelSpinDuration, 0.0f);
  spinTween_->SetOnTweenCompleted([self, hint, hintKey, onComplete = std::move(onComplete)] {
    if (!self) return;
    // Released before onComplete runs, so the finished tween is no longer taken for a running one.
    self->spinTween_ = nullptr;
    if (hint) {
      self->SetFirstCollectHintActive(true, true, faces_support::Text(hintKey));
      faces_support::PlaySound(&Hooks_Roll_Mere_Audio::tooltipShowSound);
    }
    if (onComplete) onComplete();
    faces_support::VibrateMild();
  });
  faces_support::PlaySound(&Hooks_Roll_Mere_Audio::wheelScreenSpinningSound);
  // The landing follows the spinning sound.
  faces_support::PlaySoundAfter(
      &Hooks_Roll_Mere_Audio::wheelScreenSpinLandSound,
      faces_support::SoundLength(&Hooks_Roll_Mere_Audio::wheelScreenSpinningSound));
  spinTween_->Start();
}

// Puts the layout into the state after a spin without any movement: the hint appears directly, the
// claim buttons do not fade in and the wheel is set to its final angle.
void Elements_Roll_Mere_Wheel_Page::SkipToPostSpin(int32_t index, bool isFreeKeepBoth) {
  std::string hintKey;
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic != nullptr && logic->TryGetWheelCollectHintText(hintKey)) {
    SetFirstCollectHintActive(true, false, faces_support::Text(hintKey));
    faces_support::PlaySound(&Hooks_Roll_Mere_Audio::tooltipShowSound);
  }
  SetToClaimFaces(true, isFreeKeepBoth, false);
  const auto n = static_cast<float>(wheelSegments.size());
  const float a = n > 0.0f ? 360.0f / n : 0.0f;
  // The same resting place as SpinToIndex without the full turns: index 2 of 8 gives 22.5 + 90 =
  // 112.5.
  SetWheelAngle(a / 2.0f + a * static_cast<float>(index));
}

void Elements_Roll_Mere_Wheel_Page::UpdateSegmentDimmers(bool showDimmer, int32_t index,
                                                         bool isSinglePlayer) {
  const auto n = static_cast<int32_t>(wheelSegments.size());
  // The opponent gets the segment after the player's, wrapping at the end: with 8 segments, index
  // 7 gives the opponent segment 0. In a deal without an opponent it is -1, which matches no
  // segment.
  const int32_t opponent = (index < 0 || isSinglePlayer || n == 0) ? -1 : (index + 1) % n;
  for (int32_t i = 0; i < n; ++i) {
    // The winning segments stay bright and the rest are darkened. With showDimmer false the
    // dimmers are all switched off, whatever the index.
    SetSegmentDimmer(wheelSegments[static_cast<size_t>(i)].Get(),
                     showDimmer && i != index && i != opponent);
  }
}

void Elements_Roll_Mere_Wheel_Page::SetSegmentDimmer(Segment_Roll_Mere_Wheel* segment,
                                                     bool dimmed) {
  if (segment == nullptr) return;
  if (eng::Image* dimmer = segment->dimmerImage.Get()) dimmer->GetSceneObject()->SetActive(dimmed);
}

void Elements_Roll_Mere_Wheel_Page::SetFaces(const std::vector<Face_Yacht_Die>& leftFaces,
                                             const std::vector<Face_Yacht_Die>& rightFaces) {
  auto fill = [](const std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>>& items,
                 const std::vector<Face_Yacht_Die>& faces) {
    // Stops at the shorter of the two lists; buttons beyond the faces keep what they showed
    // before.
    for (size_t i = 0; i < items.size() && i < faces.size(); ++i)
      ShowFaceOn(items[i].Get(), faces[i]);
  };
  fill(keepOneItems, leftFaces);
  // The FTUE row shows the same faces as the normal keep-one row, so the controller need not know
  // which of the two will be visible. The right-hand list goes to the keep-both row.
  fill(ftueKeepOneItems, leftFaces);
  fill(keepBothItems, rightFaces);
}

// Switches between the spinning state and the claim buttons, hiding both FTUE arrangements. An
// object that appears in more than one list ends up as the last call for it says, so the order of
// these calls matters.
void Elements_Roll_Mere_Wheel_Page::SetToClaimFaces(bool readyToClaim, bool isFreeKeepBoth,
                                                    bool fadeIn) {
  SetShown(ftueButtonTransforms, false);
  SetShown(wheelSpinModeTransforms, !readyToClaim);
  SetShown(diceFaceClaimTransforms, readyToClaim);
  SetShown(FTUEParent.Get(), false);
  if (readyToClaim && fadeIn) {
    // Set to 0 before the tween starts, otherwise the buttons could appear at full strength until
    // its first update.
    SetButtonsAlpha(0.0f);
    if (fadeInTween_) fadeInTween_->Remove(false, false);
    fadeInTween_ = GetButtonsFadeInTween();
    fadeInTween_->Start();
  } else {
    SetButtonsAlpha(1.0f);
  }
  // The video icon belongs on the button just when keep-both has to be earned by watching one.
  if (eng::Image* icon = keepBothRVIcon.Get()) icon->GetSceneObject()->SetActive(!isFreeKeepBoth);
}

// The arrangement with the keep-one choice alone. It hides what SetToClaimFaces shows, and the
// other way round, so either can follow the other.
void Elements_Roll_Mere_Wheel_Page::SetKeepOneOnly(bool fadeIn) {
  SetShown(ftueButtonTransforms, true);
  SetShown(wheelSpinModeTransforms, false);
  SetShown(diceFaceClaimTransforms, false);
  SetShown(FTUEParent.Get(), false);
  if (fadeIn) {
    SetButtonsAlpha(0.0f);
    if (fadeInTween_) fadeInTween_->Remove(false, false);
    fadeInTween_ = GetButtonsFadeInTween();
    fadeInTween_->Start();
  } else {
    SetButtonsAlpha(1.0f);
  }
}

void Elements_Roll_Mere_Wheel_Page::SetToFTUEDicePreview() {
  SetShown(wheelSpinModeTransforms, false);
  SetShown(diceFaceClaimTransforms, false);
  // Stays visible until SetToClaimFaces or SetKeepOneOnly hides it again.
  SetShown(FTUEParent.Get(), true);
}

// Returned without being started. The caller sets the alpha to 0 first and keeps the tween in
// fadeInTween_, so that a later fade can remove it.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Wheel_Page::GetButtonsFadeInTween() {
  const eng::ObjPtr<Elements_Roll_Mere_Wheel_Page> self(this);
  auto tween = Tween(
      [self](float t, bool) {
        if (self) self->SetButtonsAlpha(t);
      },
      faces_support::Parameters().wheelPopupButtonFadeInDuration, 0.0f);
  tween->SetOnTweenCompleted([self] {
    // Sets the end value exactly, whatever progress the last update reported.
    if (self) self->SetButtonsAlpha(1.0f);
  });
  return tween;
}

void Elements_Roll_Mere_Wheel_Page::SetButtonsAlpha(float alpha) {
  for (const auto& group : fadeInButtons) {
    if (eng::CanvasGroup* shown = group.Get()) shown->SetAlpha(alpha);
  }
}

void Elements_Roll_Mere_Wheel_Page::SetKeepOneButtonInteractable(bool on) {
  SetInteractable(keepOneButton.Get(), on);
  // The FTUE button runs the same action as the normal one, so both are locked together.
  SetInteractable(ftueKeepOneButton.Get(), on);
}

void Elements_Roll_Mere_Wheel_Page::SetKeepBothButtonInteractable(bool on) {
  SetInteractable(keepBothButton.Get(), on);
}

// The setters below just store the action. The listeners added by Init read it at click time, so
// it can be replaced without wiring the button again.
void Elements_Roll_Mere_Wheel_Page::SetKeepOneButtonAction(std::function<void()> action) {
  keepOneAction_ = std::move(action);
}
void Elements_Roll_Mere_Wheel_Page::SetKeepBothButtonAction(std::function<void()> action) {
  keepBothAction_ = std::move(action);
}
void Elements_Roll_Mere_Wheel_Page::SetScorecardButtonAction(std::function<void()> action) {
  scorecardAction_ = std::move(action);
}
void Elements_Roll_Mere_Wheel_Page::SetDieFacePreviewButtonAction(std::function<void()> action) {
  previewAction_ = std::move(action);
}

// Three cases: shown with an animation, hidden with one, or switched directly. The text is used in
// the two cases that show the banner.
void Elements_Roll_Mere_Wheel_Page::SetFirstCollectHintActive(bool active, bool animate,
                                                              const std::string& text) {
  Banner_Roll_Mere_Modular_Hint* banner = hintBanner.Get();
  if (banner == nullptr) return;
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  if (animate && active) {
    // Cancelling the running hint may run its callbacks, so the banner is watched through a handle
    // and checked before it is used again.
    const eng::ObjPtr<Banner_Roll_Mere_Modular_Hint> alive(banner);
    banner->GetSceneObject()->SetActive(true);
    banner->CancelHintUI();
    if (!alive) return;
    // Activated a second time in case cancelling the old hint switched the banner off.
    banner->GetSceneObject()->SetActive(true);
    banner->ShowBannerWithText(text, p.firstSpinCollectHintDuration, p.firstSpinCollectHintDelay,
                               -1.0f, nullptr);
  } else if (animate) {
    banner->HideBanner(p.firstSpinCollectHintDuration, p.firstSpinCollectHintDelay, nullptr);
  } else {
    // The text is set before the banner becomes visible, so the previous hint does not flash up.
    if (active) banner->SetHintText(text);
    banner->GetSceneObject()->SetActive(active);
  }
}

void Elements_Roll_Mere_Wheel_Page::ShowSpinButtonHintHighlight() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  eng::Image* highlight = spinButtonHighlight.Get();
  if (!ui || highlight == nullptr) return;
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  // The game container starts and tracks this tween; the layout keeps no reference to it.
  ui->gameContainer().StartTrackedHintTweenForImage(highlight, p.hintHighlightTweenDuration,
                                                    p.hintHighlightColor, p.hintHighlightCurve);
}

void Elements_Roll_Mere_Wheel_Page::SetAvatars(eng::SpritePtr playerSprite,
                                               eng::SpritePtr opponentSprite) {
  if (eng::Image* image = playerAvatar.Get()) image->SetSprite(std::move(playerSprite));
  if (eng::Image* image = opponentAvatar.Get()) image->SetSprite(std::move(opponentSprite));
}

void Elements_Roll_Mere_Wheel_Page::RefreshOpponentAvatarVisuals() {
  if (eng::CanvasGroup* opponent = opponentAvatarCanvasGroup.Get())
    opponent->SetAlpha(IsNoOpponent() ? 0.0f : 1.0f);
}

void Elements_Roll_Mere_Wheel_Page::SetNextUnlockTextVisible(bool visible) {
  SetShown(nextUnlockTransform.Get(), visible);
}

void Elements_Roll_Mere_Wheel_Page::SetNextUnlockText(const std::string& text) {
  if (eng::Label* label = nextUnlockText.Get()) label->SetText(text);
}

// Hides what the intro brings in: face buttons by zero scale, avatars and wheel by zero alpha. The
// positions and rotations of the faces are left alone, because GetAnimateInDiceFacesTween reads
// them as its end values.
void Elements_Roll_Mere_Wheel_Page::SetupForAnimationIn() {
  for (const auto& segment : wheelSegments) {
    if (Segment_Roll_Mere_Wheel* shown = segment.Get()) {
      if (eng::Component* face = shown->dieFaceButton.Get())
        face->GetTransform()->SetLocalScale(eng::Vector3(0, 0, 0));
    }
  }
  for (eng::CanvasGroup* group : {playerAvatarCanvasGroup.Get(), opponentAvatarCanvasGroup.Get(),
                                  wheelContainerCanvasGroup.Get()}) {
    if (group != nullptr) group->SetAlpha(0.0f);
  }
}

// Builds the entrance of the backing and the hub as one tween, which the caller adds to the page's
// intro. The updates capture handles to the pictures themselves, so each stops quietly when its
// picture is gone.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Wheel_Page::GetAnimateInWheelTween() {
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  const float d = p.wheelGameStartAnimationDuration;
  const eng::ObjPtr<eng::CanvasGroup> backing = wheelContainerCanvasGroup;
  const eng::AnimationCurve backingCurve = p.wheelBackingEnterCurve;
  auto group = KVX::KVXTweenSequencer::Create();
  auto fade = Tween(
      [backing, backingCurve](float t, bool) {
        if (backing) backing->SetAlpha(backingCurve.Evaluate(t));
      },
      d, 0.0f, Easing::IOSEaseInOut);
  fade->SetOnTweenCompleted([backing] {
    // The completion writes full alpha, so the result does not depend on where the curve ends.
    if (backing) backing->SetAlpha(1.0f);
  });
  group->AddTweener(fade);
  if (eng::Image* hub = wheelCenter.Get()) {
    const eng::ObjPtr<eng::Image> center(hub);
    // The resting rotation is read while the tween is being built, before the animation changes
    // it.
    const eng::Vector3 rest = hub->GetTransform()->LocalEulerAngles();
    const float spin = static_cast<float>(p.wheelDiceFacesEnterRotationAmount);
    const eng::AnimationCurve curve = p.wheelCenterEnterCurve;
    auto grow = Tween(
        [center, rest, spin, curve](float t, bool) {
          if (!center) return;
          // Clamped, so a curve that overshoots cannot scale the hub beyond its normal size or
          // turn it past its resting rotation.
          const float c = eng::Mathf::Clamp01(curve.Evaluate(t));
          center->GetTransform()->SetLocalScale(eng::Vector3(c, c, c));
          // The hub unwinds from the spin angle to its resting angle as it grows. With a spin of
          // 360 and a resting z of 0, c = 0.25 gives 360 - 90 = 270 degrees.
          center->GetTransform()->SetLocalEulerAngles(
              eng::Vector3(rest.x * c, rest.y * c, spin + (rest.z - spin) * c));
        },
        d, 0.0f);
    grow->SetOnTweenCompleted([center, rest] {
      if (!center) return;
      center->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
      center->GetTransform()->SetLocalEulerAngles(rest);
    });
    group->AddTweener(grow);
  }
  return std::make_shared<KVX::KVXSequenceTweener>(group, 0.0f);
}

// Lets the faces fly out from the hub to their places one after another, growing, turning and
// fading in on the way. When they have arrived, the spin button's hint is shown or hidden.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Wheel_Page::GetAnimateInDiceFacesTween() {
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  const float d = p.wheelGameStartAnimationDuration;
  const eng::AnimationCurve curve = p.wheelDiceFacesEnterCurve;
  const eng::Vector3 spun(0.0f, 0.0f, static_cast<float>(p.wheelDiceFacesEnterRotationAmount));
  // The faces start at the hub's local position, or at the origin when no hub is assigned.
  const eng::Vector3 hub =
      wheelCenter ? wheelCenter->GetTransform()->LocalPosition() : eng::Vector3(0, 0, 0);
  const Hooks_Roll_Mere_Audio* bank = faces_support::SoundBank();
  const float soundDelay = bank != nullptr ? bank->gameStartWheelIntroDelayAfterAvatarsShow : 0.0f;
  auto group = KVX::KVXTweenSequencer::Create();
  int32_t k = 0;
  for (const auto& segment : wheelSegments) {
    Segment_Roll_Mere_Wheel* shown = segment.Get();
    auto* face = shown != nullptr
                     ? dynamic_cast<Button_Roll_Mere_Die_Face*>(shown->dieFaceButton.Get())
                     : nullptr;
    if (face == nullptr) continue;
    const eng::ObjPtr<Button_Roll_Mere_Die_Face> target(face);
    // The counter goes up for usable faces only, so a skipped segment leaves no gap. With 0.1
    // seconds between faces, the third one starts after 0.2.
    const float delay = static_cast<float>(k++) * p.wheelDiceFacesEnterDelayBetweenFaces;
    // The end values are read here and not when the tween starts, so it has to be built while the
    // faces are in their resting places. The end scale is written as 1 instead of being read,
    // since SetupForAnimationIn has set it to 0.
    const eng::Vector3 endRotation = face->GetTransform()->LocalEulerAngles();
    const eng::Vector3 endPosition = face->GetTransform()->LocalPosition();
    auto tween = Tween(
        [target, curve, spun, hub, endRotation, endPosition](float t, bool) {
          if (!target) return;
          const float value = curve.Evaluate(t);
          // The alpha takes the raw curve value, whereas scale, rotation and position use the
          // clamped one and so cannot overshoot.
          if (eng::CanvasGroup* alpha = target->canvasGroup.Get()) alpha->SetAlpha(value);
          const float c = eng::Mathf::Clamp01(value);
          eng::Transform* at = target->GetTransform();
          at->SetLocalScale(eng::Vector3(c, c, c));
          at->SetLocalEulerAngles(eng::Vector3::Lerp(spun, endRotation, c));
          at->SetLocalPosition(eng::Vector3::Lerp(hub, endPosition, c));
        },
        d, delay);
    tween->SetOnTweenCompleted([target, endRotation, endPosition] {
      if (!target) return;
      if (eng::CanvasGroup* alpha = target->canvasGroup.Get()) alpha->SetAlpha(1.0f);
      eng::Transform* at = target->GetTransform();
      at->SetLocalScale(eng::Vector3(1, 1, 1));
      at->SetLocalEulerAngles(endRotation);
      at->SetLocalPosition(endPosition);
    });
    group->AddTweener(tween);
    // Each face's landing sound once the avatars have shown.
    auto landing = std::make_shared<KVX::KVXCountdownTimer>(soundDelay, [](KVX::KVXTimerBase*) {
      faces_support::PlaySound(&Hooks_Roll_Mere_Audio::gameStartWheelIntroSound);
    });
    landing->Start();
  }
  // With no faces an empty tween of the same length gives the group something to run, so the
  // completion handler below still has an end to wait for.
  if (k == 0) group->AddTweener(Tween([](float, bool) {}, d, 0.0f));
  const eng::ObjPtr<Elements_Roll_Mere_Wheel_Page> self(this);
  group->onSequenceCompleted += [self](bool, bool) {
    if (!self) return;
    Logic_Roll_Mere_Game* logic = Logic();
    // The highlight is meant for a player's first spin: one finished plus game, or one spin in
    // this game, is enough to leave it off. It is also switched off when there is no game logic.
    const bool spunBefore =
        Statistics_Roll_Mere::instance().numPlusGamesCompleted > 0 || SpinCount() > 0;
    if (spunBefore || logic == nullptr) {
      if (eng::Image* highlight = self->spinButtonHighlight.Get())
        highlight->GetSceneObject()->SetActive(false);
    } else {
      self->ShowSpinButtonHintHighlight();
    }
  };
  return std::make_shared<KVX::KVXSequenceTweener>(group, 0.0f);
}

// Brings in the avatars and their pointers. In a game without an opponent the opponent's alpha is
// left untouched, so the 0 set by RefreshOpponentAvatarVisuals remains.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Wheel_Page::GetAvatarsEnterInTween(
    bool isSinglePlayerGame) {
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  const eng::ObjPtr<eng::CanvasGroup> player = playerAvatarCanvasGroup;
  const eng::ObjPtr<eng::CanvasGroup> opponent = opponentAvatarCanvasGroup;
  const eng::ObjPtr<eng::Image> playerPicture = playerAvatar;
  const eng::ObjPtr<eng::Image> opponentPicture = opponentAvatar;
  const eng::ObjPtr<eng::Image> playerArrow = playerPointer;
  const eng::ObjPtr<eng::Image> opponentArrow = opponentPointer;
  const eng::AnimationCurve curve = p.wheelAvatarsEnterCurve;
  const eng::AnimationCurve pointerCurve = p.wheelAvatarPointersEnterCurve;
  const eng::Vector3 zero(0, 0, 0);
  // The player's picture and pointer supply the end size for both sides. The pointer's size must
  // be read before the loop below sets it to zero.
  const eng::Vector3 avatarEnd =
      playerPicture ? playerPicture->GetTransform()->LocalScale() : eng::Vector3(1, 1, 1);
  const eng::Vector3 pointerEnd =
      playerArrow ? playerArrow->GetTransform()->LocalScale() : eng::Vector3(1, 1, 1);
  for (eng::Image* arrow : {playerArrow.Get(), opponentArrow.Get()}) {
    if (arrow != nullptr) arrow->GetTransform()->SetLocalScale(zero);
  }
  auto scale = [](const eng::ObjPtr<eng::Image>& image, const eng::Vector3& to) {
    if (image) image->GetTransform()->SetLocalScale(to);
  };
  auto group = KVX::KVXTweenSequencer::Create();
  // Copies of the handles, curves and sizes are captured and no member is used, so the tween does
  // not depend on the layout staying alive.
  auto avatars = Tween(
      [=](float t, bool) {
        const float value = curve.Evaluate(t);
        const eng::Vector3 size = eng::Vector3::Lerp(zero, avatarEnd, eng::Mathf::Clamp01(value));
        if (player) player->SetAlpha(value);
        scale(playerPicture, size);
        if (!isSinglePlayerGame) {
          if (opponent) opponent->SetAlpha(value);
          scale(opponentPicture, size);
        }
      },
      p.wheelGameStartAnimationDuration, 0.0f);
  avatars->SetOnTweenCompleted([=] {
    scale(playerPicture, avatarEnd);
    // The opponent's picture gets its full size even without an opponent; it stays invisible
    // because its group's alpha is not raised.
    scale(opponentPicture, avatarEnd);
    if (player) player->SetAlpha(1.0f);
    if (opponent && !isSinglePlayerGame) opponent->SetAlpha(1.0f);
  });
  group->AddTweener(avatars);
  auto pointers = Tween(
      [=](float t, bool) {
        const eng::Vector3 size =
            eng::Vector3::Lerp(zero, pointerEnd, eng::Mathf::Clamp01(pointerCurve.Evaluate(t)));
        scale(playerArrow, size);
        scale(opponentArrow, size);
      },
      p.wheelGameStartAnimationDuration, 0.0f);
  pointers->SetOnTweenCompleted([=] {
    scale(playerArrow, pointerEnd);
    scale(opponentArrow, pointerEnd);
    // The vibration goes with the pointers reaching their full size.
    faces_support::VibrateMild();
  });
  group->AddTweener(pointers);
  return std::make_shared<KVX::KVXSequenceTweener>(group, 0.0f);
}

std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Wheel_Page::GetAutoReplaceTween(
    std::function<void()> onComplete) {
  // Stays 0 when the animation or clip is missing. The tween is still built then, so onComplete
  // has something to hang on and the page can move on.
  float length = 0.0f;
  if (eng::Animation* animation = autoReplaceAnimation.Get();
      animation != nullptr && autoReplaceAnimationClip) {
    animation->AddClipIfMissing(autoReplaceAnimationClip, autoReplaceAnimationClip->Name());
    length = autoReplaceAnimationClip->Length();
  }
  const eng::ObjPtr<Elements_Roll_Mere_Wheel_Page> self(this);
  auto group = KVX::KVXTweenSequencer::Create();
  // Changes nothing itself: it lasts as long as the clip and so stands in for it within the group,
  // starting the real animation when it begins.
  auto clip = Tween([](float, bool) {}, length, 0.0f);
  clip->AddOnTweenBegan([self] {
    if (!self) return;
    if (eng::Animation* animation = self->autoReplaceAnimation.Get();
        animation != nullptr && self->autoReplaceAnimationClip) {
      animation->PlayOnce(self->autoReplaceAnimationClip->Name(), nullptr);
    }
  });
  group->AddTweener(clip);
  // The flight of the dice lasts as long as the clip and is left out when the helper returns null.
  if (auto flight = Animation_Customization_Complete_Dummy_Dice::GetCustomizationCompleteDummyTween(
          autoReplaceAnimationDiceObject.Get(), length, autoReplaceStartDiceScale,
          autoReplaceEndDiceScale, autoReplaceStartRotationEuler, autoReplaceEndRotationEuler)) {
    group->AddTweener(flight);
  }
  auto tween = std::make_shared<KVX::KVXSequenceTweener>(group, 0.0f);
  // The container becomes visible when the tween begins, not when it is built; PrepareToShow hides
  // it again for the next showing.
  tween->AddOnTweenBegan([self] {
    if (self) SetShown(self->autoReplaceAnimationContainer.Get(), true);
  });
  tween->SetOnTweenCompleted([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  return tween;
}

void Elements_Roll_Mere_Wheel_Page::AnimateInEarnedDiceValues(bool ftueButtonLayout) {
  std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>> items =
      ftueButtonLayout ? ftueKeepOneItems : keepOneItems;
  // The FTUE arrangement has one row. Otherwise the keep-one and keep-both rows are revealed
  // together, as both are on screen.
  if (!ftueButtonLayout) items.insert(items.end(), keepBothItems.begin(), keepBothItems.end());
  // A reveal still running is cancelled, because it would write the scale and alpha of the same
  // buttons.
  if (revealGroup_) revealGroup_->CancelSequence(false, false);
  revealGroup_ = KVX::KVXTweenSequencer::Create();
  for (const auto& item : items) {
    // A separate handle is captured for each button, so a button destroyed during the reveal is
    // skipped without stopping the others.
    const eng::ObjPtr<Button_Roll_Mere_Die_Face> target = item;
    if (!target) continue;
    auto tween = Tween(
        [target](float t, bool) {
          if (!target) return;
          const float c = eng::Mathf::Clamp01(t);
          target->GetTransform()->SetLocalScale(eng::Vector3(c, c, c));
          if (eng::CanvasGroup* alpha = target->canvasGroup.Get()) alpha->SetAlpha(t);
        },
        faces_support::Parameters().wheelSpinDiceRevealDuration, 0.0f, Easing::IOSEaseOut);
    tween->SetOnTweenCompleted([target] {
      if (!target) return;
      target->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
      if (eng::CanvasGroup* alpha = target->canvasGroup.Get()) alpha->SetAlpha(1.0f);
    });
    revealGroup_->AddTweener(tween);
  }
  revealGroup_->StartSequence();
}

// Points a copied layout at its own objects. An ObjPtr member added to the class has to be added
// here too, and lists need each of their entries remapped.
void Elements_Roll_Mere_Wheel_Page::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  // Loops over the addresses of the members, so the members themselves are changed; looping over
  // values would remap temporary copies.
  for (auto* button : {&keepOneButton, &keepBothButton, &ftueKeepOneButton, &dieFacePreviewButton,
                       &scorecardButton, &FTUEDieFacePreviewButton, &FTUEScorecardButton}) {
    remap.Remap(*button);
  }
  remap.Remap(keepBothRVIcon);
  remap.Remap(spinButtonHighlight);
  for (auto* row : {&keepOneItems, &keepBothItems, &ftueKeepOneItems}) {
    for (auto& item : *row) remap.Remap(item);
  }
  remap.Remap(FTUEParent);
  remap.Remap(nextUnlockTransform);
  remap.Remap(nextUnlockText);
  remap.Remap(wheelPivot);
  // Segments are created at run time, but a layout copied after SetUpWheel already has entries
  // that need remapping.
  for (auto& segment : wheelSegments) remap.Remap(segment);
  for (auto* list : {&wheelSpinModeTransforms, &diceFaceClaimTransforms, &ftueButtonTransforms}) {
    for (auto& object : *list) remap.Remap(object);
  }
  for (auto& group : fadeInButtons) remap.Remap(group);
  remap.Remap(wheelContainerCanvasGroup);
  remap.Remap(wheelCenter);
  remap.Remap(playerAvatarCanvasGroup);
  remap.Remap(opponentAvatarCanvasGroup);
  remap.Remap(playerAvatar);
  remap.Remap(opponentAvatar);
  remap.Remap(playerPointer);
  remap.Remap(opponentPointer);
  remap.Remap(hintBanner);
  remap.Remap(autoReplaceAnimationDiceObject);
  remap.Remap(autoReplaceAnimationContainer);
  remap.Remap(autoReplaceAnimation);
}

// ---- Controller_Roll_Mere_Wheel_Page ----------------------------------------------------------

void Controller_Roll_Mere_Wheel_Page::Init(const KVX::KVXLayout& currentLayout,
                                           const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Wheel_Page>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // Wraps a controller method into an action that first checks whether the page is still there,
  // since the layouts store these actions beyond this call.
  auto call = [self](void (Controller_Roll_Mere_Wheel_Page::*handler)()) {
    return [self, handler] {
      if (Controller_Roll_Mere_Wheel_Page* page = self.Get()) (page->*handler)();
    };
  };
  Logic_Roll_Mere_Game* logic = Logic();
  ForEachLayout([&](Elements_Roll_Mere_Wheel_Page* layout) {
    layout->Init();
    layout->SetKeepOneButtonAction(call(&Controller_Roll_Mere_Wheel_Page::OnCollectButtonClicked));
    layout->SetKeepBothButtonAction(
        call(&Controller_Roll_Mere_Wheel_Page::OnCollectAndShareButtonClicked));
    layout->SetScorecardButtonAction(
        call(&Controller_Roll_Mere_Wheel_Page::OnScorecardButtonClicked));
    layout->SetDieFacePreviewButtonAction(
        call(&Controller_Roll_Mere_Wheel_Page::OnDieFacePreviewButtonClicked));
    // Without game logic there are no faces, so the wheel is not built here; RefreshWheelVisuals
    // can build it later.
    if (logic != nullptr) layout->SetUpWheel(logic->currentWheelFaces);
  });
  if (!self) return;
  UpdateAvatars();
  UpdateNextUnlockText();
}

void Controller_Roll_Mere_Wheel_Page::UpdateAvatars() {
  const eng::SpritePtr player = UsersAvatarSprite();
  const eng::SpritePtr opponent = OpponentAvatarSprite();
  ForEachLayout(
      [&](Elements_Roll_Mere_Wheel_Page* layout) { layout->SetAvatars(player, opponent); });
}

void Controller_Roll_Mere_Wheel_Page::RefreshWheelVisuals() {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr) return;
  // A copy, so the layouts are all rebuilt from the same list even if the logic's list changes
  // while segments are created and destroyed.
  const std::vector<Face_Yacht_Die> faces = logic->currentWheelFaces;
  ForEachLayout([&](Elements_Roll_Mere_Wheel_Page* layout) { layout->SetUpWheel(faces); });
}

void Controller_Roll_Mere_Wheel_Page::UpdateNextUnlockText() {
  Logic_Roll_Mere_Game* logic = Logic();
  const int32_t level = Statistics_Roll_Mere::instance().numPlusGamesCompleted;
  const Progression_Roll_Mere_Wheel* progression =
      logic != nullptr ? logic->wheelProgression.get() : nullptr;
  const int32_t k = progression != nullptr ? progression->GetLevelsUntilNextUnlock(level) : 0;
  // Shown when the next unlock is near and the game has no spin yet. With a limit of 3, two levels
  // to go is shown and four is not; a player with no completed plus game does not see it. The null
  // test on progression also covers its use in the next statement.
  const bool show = progression != nullptr && level != 0 && k > 0 &&
                    progression->maxLevelsToShowNextUnlock >= k && SpinCount() < 1;
  const std::string text =
      show ? progression->GetLevelsUntilNextUnlockString(level) : std::string();
  ForEachLayout([&](Elements_Roll_Mere_Wheel_Page* layout) {
    layout->SetNextUnlockTextVisible(show);
    if (show) layout->SetNextUnlockText(text);
  });
}

void Controller_Roll_Mere_Wheel_Page::ViewWillBeShown() {
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  faces_support::PlaySound(&Hooks_Roll_Mere_Audio::wheelScreenPopupSound);
  // Comes before the intro set-up, because it resets the wheel's angle, the buttons and the
  // avatar's alpha. Run afterwards, it would undo the hidden start of the intro or the state of a
  // spin already begun.
  ForEachLayout([](Elements_Roll_Mere_Wheel_Page* layout) { layout->PrepareToShow(); });
  if (!self) return;
  TrySetupWheelIntroAnimation();
  if (!self) return;
  UpdateAvatars();
  UpdateNextUnlockText();
}

void Controller_Roll_Mere_Wheel_Page::TrySetupWheelIntroAnimation() {
  // Before the game's first spin the displayed layout is hidden for the intro, which ViewWasShown
  // then plays. Later showings have no intro and go to the spin or to its stored result here.
  if (SpinCount() == 0) {
    if (Elements_Roll_Mere_Wheel_Page* shown = currentlyDisplayedElement())
      shown->SetupForAnimationIn();
  } else {
    OnSpinButtonClicked();
  }
}

void Controller_Roll_Mere_Wheel_Page::ViewWasShown() {
  // The same test as in TrySetupWheelIntroAnimation; with a higher count the spin was already
  // requested there, and starting it here as well would ask twice.
  if (SpinCount() == 0) PlayPlusGameStartAnimation(nullptr);
}

void Controller_Roll_Mere_Wheel_Page::PlayPlusGameStartAnimation(
    std::function<void()> onCompleted) {
  if (animateInWheelPage_) {
    // Moved out of the member before cancelling, because a cancelled sequence still runs its
    // completion handler, and that handler looks at the member.
    auto running = std::move(animateInWheelPage_);
    animateInWheelPage_ = nullptr;
    running->CancelSequence(false, false);
  }
  Elements_Roll_Mere_Wheel_Page* shown = currentlyDisplayedElement();
  if (shown == nullptr) return;
  auto group = KVX::KVXTweenSequencer::Create();
  animateInWheelPage_ = group;
  group->AddTweener(shown->GetAnimateInWheelTween());
  group->AddTweener(shown->GetAnimateInDiceFacesTween());
  auto avatars = shown->GetAvatarsEnterInTween(IsNoOpponent());
  if (onCompleted) {
    // Attached to the avatars' tween and not to the whole sequence, so it runs when the avatars
    // have entered.
    avatars->AddOnTweenCompleted([onCompleted] { onCompleted(); });
  }
  group->AddTweener(avatars);
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  // The handler is stored inside the group; a shared pointer to the group captured there would
  // keep it alive forever.
  const std::weak_ptr<KVX::KVXTweenSequencer> mine = group;
  group->onSequenceCompleted += [self, mine](bool, bool) {
    Controller_Roll_Mere_Wheel_Page* page = self.Get();
    if (page == nullptr) return;
    // Cleared only if the member still refers to this sequence, so the end of an old intro does
    // not drop a newer one.
    if (page->animateInWheelPage_ == mine.lock()) page->animateInWheelPage_ = nullptr;
    Logic_Roll_Mere_Game* logic = Logic();
    // If a newly unlocked face has to be announced, the spin waits for that popup's callback;
    // otherwise it starts right away. One of the two paths leads to the spin, not both.
    const bool shownPopup = logic != nullptr && logic->TryShowNewlyUnlockedPopup([self] {
      if (self) self->OnSpinButtonClicked();
    });
    if (!shownPopup && self) self->OnSpinButtonClicked();
  };
  group->StartSequence();
}

// Starts a new spin when none is pending and otherwise shows the result of the pending one. The
// intro and later showings both end here, so an interrupted spin is not drawn a second time.
void Controller_Roll_Mere_Wheel_Page::OnSpinButtonClicked() {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr) return;
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  int32_t index = PendingSpinIndex();
  const bool spins = index == -1;
  if (spins) {
    index = logic->GetWheelSpinValue();
    // The result is handed to the logic before the wheel moves. The animation merely shows it, so
    // leaving the page halfway does not change what was won.
    logic->ApplySpinResults(index);
    SetFaces(index);
    faces_support::PlaySound(&Hooks_Roll_Mere_Audio::wheelScreenSpinButtonSound);
    if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
      if (Controller_Roll_Mere_Action_Button* button = ui->actionButtonController.Get())
        button->RefreshRollCounter(true);
    }
    if (!self) return;
  }
  Elements_Roll_Mere_Wheel_Page* shown = currentlyDisplayedElement();
  ForEachLayout([&](Elements_Roll_Mere_Wheel_Page* layout) {
    // The displayed layout alone plays the spin and reports its end. The others jump to the final
    // angle, so OnSpinComplete runs once per spin.
    if (spins && layout == shown) {
      layout->SpinToIndex(index, [self] {
        if (self) self->OnSpinComplete();
      });
    } else {
      layout->SkipToPostSpin(index, false);
      layout->UpdateSegmentDimmers(false, index, false);
    }
  });
}

void Controller_Roll_Mere_Wheel_Page::SetFaces(int32_t wheelIndex) {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr) return;
  const auto n = static_cast<int32_t>(logic->currentWheelFaces.size());
  // An index outside the wheel, such as -1 with no pending spin, leaves the earned faces and the
  // buttons as they were.
  if (wheelIndex < 0 || wheelIndex >= n) return;
  auto [mine, theirs] = logic->GetDieFacesFromSpin(wheelIndex);
  playerFaces = mine;
  opponentFaces = theirs;
  // The keep-both row lists the player's faces first and the opponent's after them: one face each
  // gives two buttons, the player's on the first.
  std::vector<Face_Yacht_Die> both = playerFaces;
  both.insert(both.end(), opponentFaces.begin(), opponentFaces.end());
  ForEachLayout(
      [&](Elements_Roll_Mere_Wheel_Page* layout) { layout->SetFaces(playerFaces, both); });
}

void Controller_Roll_Mere_Wheel_Page::OnSpinComplete() {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr) return;
  const int32_t count = SpinCount();
  // In an FTUE deal the first spins, up to and including FTUE_SPIN_COUNT, offer the keep-one
  // choice alone.
  const bool ftueLayout = logic->IsFTUEPlusDeal() && count <= FTUE_SPIN_COUNT;
  // The first spin of a game gives keep-both for free; OnCollectAndShareButtonClicked makes the
  // same test before asking for a video.
  const bool free = count == 1;
  const bool single = logic->IsNoOpponentDeal();
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  auto spinOff = [&ui] {
    if (!ui) return;
    if (Controller_Roll_Mere_Action_Button* button = ui->actionButtonController.Get())
      button->SetSpinButtonInteractable(false);
  };
  // On the second spin of the third plus game dealt, a player who has not yet used the dice or
  // scorecard button is shown those two buttons first. The claim buttons follow when one of them
  // is clicked, through the listener wired in the layout's Init.
  if (Statistics_Roll_Mere::instance().numPlusGamesEverDealt == 3 && count == 2 &&
      !logic->hasUsedDiceOrScorecardButton) {
    ShowFTUEDicePreview();
    spinOff();
    if (Elements_Roll_Mere_Wheel_Page* shown = currentlyDisplayedElement())
      shown->AnimateInEarnedDiceValues(ftueLayout);
    return;
  }
  const int32_t index = PendingSpinIndex();
  ForEachLayout([&](Elements_Roll_Mere_Wheel_Page* layout) {
    if (ftueLayout) {
      layout->SetKeepOneOnly(true);
    } else {
      // Puts all the layouts into the claim state, so a later change of layout does not bring back
      // the spinning one. The reveal of the dice below is played on the displayed layout only.
      layout->SetToClaimFaces(true, free, true);
    }
    layout->UpdateSegmentDimmers(true, index, single);
  });
  spinOff();
  if (Elements_Roll_Mere_Wheel_Page* shown = currentlyDisplayedElement())
    shown->AnimateInEarnedDiceValues(ftueLayout);
}

void Controller_Roll_Mere_Wheel_Page::ShowFTUEDicePreview() {
  // Remembered so that HandleLayoutChanged can restore this preview instead of the claim buttons.
  // A click on the scorecard or die face preview button clears it.
  isShowingFTUEDicePreviewDice = true;
  ForEachLayout([](Elements_Roll_Mere_Wheel_Page* layout) { layout->SetToFTUEDicePreview(); });
}

// Restores the result of a spin after a layout change. The faces are set again from the index,
// then each layout gets its buttons, angle and dimmers without animation.
void Controller_Roll_Mere_Wheel_Page::SkipToPostSpin(int32_t wheelIndex) {
  const bool free = SpinCount() == 1;
  const bool single = IsNoOpponent();
  SetFaces(wheelIndex);
  ForEachLayout([&](Elements_Roll_Mere_Wheel_Page* layout) {
    layout->SkipToPostSpin(wheelIndex, free);
    layout->UpdateSegmentDimmers(true, wheelIndex, single);
  });
}

void Controller_Roll_Mere_Wheel_Page::OnCollectButtonClicked() {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr) return;
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  faces_support::PlaySound(&Hooks_Roll_Mere_Audio::wheelSpinKeepSound);
  // The logic receives the result before the next screen is chosen, because ProceedToNextScreen
  // asks it whether the face was placed automatically.
  logic->OnWheelResultsKeep(playerFaces, opponentFaces);
  if (!self) return;
  // Locks both reward buttons, so a second tap cannot claim the same result again while the page
  // is closing or animating.
  SetRewardActionButtonsInteractable(false);
  ProceedToNextScreen();
}

void Controller_Roll_Mere_Wheel_Page::OnCollectAndShareButtonClicked() {
  // The free keep-both of the first spin needs neither a connection nor a video, so it is granted
  // before those checks.
  if (SpinCount() == 1) {
    GrantKeepBoth();
    return;
  }
  KVX::KVXUIManager* framework = KVX::KVXUIManager::instance().Get();
  if (!KVX::KVXUtil::IsInternetAvailable()) {
    if (framework != nullptr) framework->ShowInternetConnectionRequired(nullptr);
    return;
  }
  // Android's option destroys an activity as soon as the user leaves it, and a full-screen video
  // can take the game's place. The player is asked to turn the option off, and no video is
  // started.
  if (DontKeepActivities()) {
    if (auto ui = Manager_Roll_Mere_UI::gameInstance())
      ui->ShowDisableDontKeepActivitiesPrompt(nullptr);
    return;
  }
  // Locked while the video runs, so a second one cannot be requested. OnRewardedVideoAnswered
  // unlocks the buttons again unless the video was completed.
  SetRewardActionButtonsInteractable(false);
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  // The coroutine runs on after this method returns, so the answer holds a handle to the page
  // instead of a bare pointer.
  eng::task::Forget(WatchKeepBothVideo(self, [self](int32_t outcome) {
    if (Controller_Roll_Mere_Wheel_Page* page = self.Get()) page->OnRewardedVideoAnswered(outcome);
  }));
}

void Controller_Roll_Mere_Wheel_Page::OnRewardedVideoAnswered(int32_t outcome) {
  using Outcome = Corvel::Plugins::RewardedVideoOutcome;
  const auto answer = static_cast<Outcome>(outcome);
  // Only a completed video grants the reward. Skipping it brings up its own message, and any other
  // outcome is reported as no ad being available.
  if (answer == Outcome::Completed) {
    GrantKeepBoth();
    return;
  }
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  if (KVX::KVXUIManager* framework = KVX::KVXUIManager::instance().Get()) {
    if (answer == Outcome::Skipped) {
      framework->ShowNoSkippingAdMessage(nullptr);
    } else {
      framework->ShowAdNotAvailableMessage(nullptr);
    }
  }
  // After a skipped or unavailable video the player can try again or keep the one face.
  if (self) SetRewardActionButtonsInteractable(true);
}

void Controller_Roll_Mere_Wheel_Page::GrantKeepBoth() {
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  // Copied before the page is dismissed, so the award uses the faces of this spin whatever the
  // dismissal does to the members.
  const std::vector<Face_Yacht_Die> mine = playerFaces;
  const std::vector<Face_Yacht_Die> theirs = opponentFaces;
  DismissPage();
  if (!self) return;
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr) return;
  // The next screen follows from the callback, once the logic has finished with the award, and not
  // straight after this call.
  logic->OnCollectAndShareRVAwarded(mine, theirs, [self] {
    if (self) self->ProceedToNextScreen();
  });
}

void Controller_Roll_Mere_Wheel_Page::SetRewardActionButtonsInteractable(bool on) {
  ForEachLayout([on](Elements_Roll_Mere_Wheel_Page* layout) {
    layout->SetKeepOneButtonInteractable(on);
    layout->SetKeepBothButtonInteractable(on);
  });
}

void Controller_Roll_Mere_Wheel_Page::ProceedToNextScreen() {
  Logic_Roll_Mere_Game* logic = Logic();
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  // When the logic has placed the face by itself there is nothing to choose, so the page plays the
  // replacement animation and stays open until it ends. Otherwise the customization popup takes
  // over.
  if (logic != nullptr && logic->TryAutoReplaceFace()) {
    PlayAutoReplaceAnimation();
    return;
  }
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowDiceCustomizationPopup();
  if (self) DismissPage();
}

void Controller_Roll_Mere_Wheel_Page::PlayAutoReplaceAnimation() {
  Elements_Roll_Mere_Wheel_Page* shown = currentlyDisplayedElement();
  // With no layout to animate, the end of the animation is handled at once; the game would
  // otherwise wait for a completion that cannot come.
  if (shown == nullptr) {
    OnAutoReplaceAnimationComplete();
    return;
  }
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  // Kept in a member so that a layout change or the page's destruction can stop it.
  autoReplaceTween_ = shown->GetAutoReplaceTween([self] {
    if (self) self->OnAutoReplaceAnimationComplete();
  });
  autoReplaceTween_->Start();
}

void Controller_Roll_Mere_Wheel_Page::OnAutoReplaceAnimationComplete() {
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  // Reached from the tween's own end as well as after a cancellation, when the member is already
  // empty. Moving it out first means a nested call finds nothing left to remove.
  if (auto tween = std::move(autoReplaceTween_)) {
    autoReplaceTween_ = nullptr;
    tween->Remove(false, false);
  }
  DismissPage();
  if (!self) return;
  // The automatic replacement stands in for the customization popup, so the game goes on through
  // the same call as when that popup closes.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->OnCustomizationPopupDismissed();
}

// Tells the caller whether an animation was running. Its completion is not run from here, so the
// caller has to finish the flow itself, as HandleLayoutChanged does.
bool Controller_Roll_Mere_Wheel_Page::TryCancelAutoReplaceAnimation() {
  auto tween = std::move(autoReplaceTween_);
  autoReplaceTween_ = nullptr;
  if (!tween) return false;
  tween->Remove(false, false);
  return true;
}

void Controller_Roll_Mere_Wheel_Page::OnScorecardButtonClicked() {
  // Cleared before the popup opens, so a layout change from now on restores the claim buttons and
  // not the preview.
  isShowingFTUEDicePreviewDice = false;
  faces_support::PlaySound(&Hooks_Roll_Mere_Audio::wheelResultsScreenShowScorecardSound);
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowScorecardPopup();
}

void Controller_Roll_Mere_Wheel_Page::OnDieFacePreviewButtonClicked() {
  isShowingFTUEDicePreviewDice = false;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowDieFacePreviewPopup();
}

void Controller_Roll_Mere_Wheel_Page::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Wheel_Page>::HandleLayoutChanged(currentLayout);
  if (!self) return;
  // A pending result has to be shown again in the layout that has just become visible. The order
  // of the tests follows OnSpinComplete: the keep-one arrangement first, then the dice preview,
  // then the normal claim buttons, none of them fading in.
  const int32_t index = PendingSpinIndex();
  Logic_Roll_Mere_Game* logic = Logic();
  if (index >= 0 && logic != nullptr) {
    if (logic->IsFTUEPlusDeal() && SpinCount() <= FTUE_SPIN_COUNT) {
      ForEachLayout([](Elements_Roll_Mere_Wheel_Page* layout) { layout->SetKeepOneOnly(false); });
    } else if (isShowingFTUEDicePreviewDice) {
      ShowFTUEDicePreview();
    } else {
      SkipToPostSpin(index);
    }
  }
  if (!self) return;
  // Refreshed because the intro may have left the opponent's avatar in this layout at a different
  // alpha.
  ForEachLayout(
      [](Elements_Roll_Mere_Wheel_Page* layout) { layout->RefreshOpponentAvatarVisuals(); });
  if (!self) return;
  if (auto running = std::move(animateInWheelPage_)) {
    // Cancelled without completing its tweens: its end still asks for the unlock popup or the spin.
    animateInWheelPage_ = nullptr;
    running->CancelSequence(false, false);
  }
  if (!self) return;
  // The animation belongs to the layout that was just left, so it is not continued in the new one.
  // Its end is handled straight away: the page closes and the game moves on.
  if (TryCancelAutoReplaceAnimation()) OnAutoReplaceAnimationComplete();
}

void Controller_Roll_Mere_Wheel_Page::ViewWillBeDismissed() {
  // Leaving the page disables the spin button, whichever way the page was closed.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    if (Controller_Roll_Mere_Action_Button* button = ui->actionButtonController.Get())
      button->SetSpinButtonInteractable(false);
  }
}

void Controller_Roll_Mere_Wheel_Page::DismissPage() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

const KVX::KVXPresentationParams* Controller_Roll_Mere_Wheel_Page::GetPresentationParams() {
  auto* shown = currentlyDisplayedElement();
  // Null when no layout is displayed; the presentation target below follows the same rule.
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Wheel_Page::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// Stops the intro and the replacement animation before the base class tears down the layouts they
// work on. Each is moved out of its member first, so code run by the cancellation finds the member
// empty.
void Controller_Roll_Mere_Wheel_Page::OnDestroy() {
  if (animateInWheelPage_) {
    auto running = std::move(animateInWheelPage_);
    running->CancelSequence(false, false);
  }
  if (autoReplaceTween_) {
    auto tween = std::move(autoReplaceTween_);
    tween->Remove(false, false);
  }
  KVXMultiLayoutUI<Elements_Roll_Mere_Wheel_Page>::OnDestroy();
}

}  // namespace Rollmere
