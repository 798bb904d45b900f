/*
 * Drives a step-by-step tutorial over the dice board. The controller reads the current step from
 * the game logic, collects the buttons the step wants pressed, points hands at them, shakes or
 * highlights them, and has the layout view show the queen with her tooltip. A full-board button
 * lies over the board and catches clicks; the controller compares the last touch position with the
 * step's buttons and invokes the matching one itself. Once the step's buttons are pressed the
 * logic's index advances and the next step is set up, until the last one ends the tutorial and
 * destroys the controller's object.
 */
#include "games/dice/screens/flow/controller_roll_mere_handheld_ftue.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/screens/container_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace handheld_ftue_cpp {

using KVX::Animations::KVXGenericTweener;
using Style = KVX::KVXITweener::PlayStyle;
using Expressions = Steps_Roll_Mere_Handheld_FTUE::QueenExpressions;
using Footer = Steps_Roll_Mere_Handheld_FTUE::HintFooterButtons;
using Dimmers = Steps_Roll_Mere_Handheld_FTUE::FTUEDimmerTypes;

// A step whose text key equals this name, or is empty, is shown without tooltip text.
constexpr const char* EMPTY_TEXT_KEY = "ZVM_EMPTY_VALUE";

// Returns the parameters held by the UI manager, or defaults while there is no manager or it has
// none. The result is a reference, so callbacks that outlive the call capture their own copy of a
// curve or number instead of this reference.
const Parameters_Roll_Mere_Animations& Params() {
  static const Parameters_Roll_Mere_Animations defaults;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    if (ui->animationsParameters) return *ui->animationsParameters;
  }
  return defaults;
}

// The curve's value at the factor, the factor itself for a curve without keys.
float Shape(const eng::AnimationCurve& curve, float t) {
  return curve.Keys().empty() ? t : curve.Evaluate(t);
}

// The easing is fixed to linear, so an update callback gets plain progress and applies its own
// curve through Shape where it needs one. Adding another easing here would bend those curves a
// second time.
std::shared_ptr<KVXGenericTweener> MakeTween(KVXGenericTweener::PerformTweenFunction update,
                                             float duration, float delay,
                                             Style style = Style::Once) {
  return std::make_shared<KVXGenericTweener>(std::move(update), duration, delay,
                                             KVX::KVXITweener::TweenEasing::Linear, nullptr, style,
                                             nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Accepts null, so callers can pass a member that has not held a tween yet. It does not clear the
// caller's pointer; the members are overwritten or reset by the caller afterwards.
void EndQuietly(const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
  if (tween) tween->Remove(false, false);
}

// Can return null, and callers test for it before use.
Logic_Roll_Mere_Game* Logic() {
  return Logic_Roll_Mere_Game::instance().Get();
}

// Gives -1 when there is no game logic or no human model. Callers treat any negative result as
// "this score type has no slot" and skip it.
int32_t SlotIndexOf(Slot_Roll_Mere_ScoreType type) {
  Logic_Roll_Mere_Game* logic = Logic();
  const Model_Roll_Mere_Game* human = logic != nullptr ? logic->humanGameModel() : nullptr;
  return human != nullptr ? human->GetIndexFromSlotType(type) : -1;
}

}  // namespace handheld_ftue_cpp

using namespace handheld_ftue_cpp;

// ---- Container_Roll_Mere_FTUE_Hand ------------------------------------------------------------

Container_Roll_Mere_FTUE_Hand::Tween Container_Roll_Mere_FTUE_Hand::DoTransitionIn() {
  // The earlier transition is removed before the new one is made, so a fade-in and a fade-out do
  // not both write the alpha. The alpha is then set to 0 at once, because the fade itself has a
  // delay before it starts to raise it.
  EndQuietly(transitionTween_);
  const Parameters_Roll_Mere_Animations& p = Params();
  const eng::ObjPtr<Container_Roll_Mere_FTUE_Hand> self(this);
  SetAlpha(0.0f);
  auto fade = MakeTween(
      [self](float t, bool) {
        if (Container_Roll_Mere_FTUE_Hand* hand = self.Get())
          hand->SetAlpha(eng::Mathf::Clamp01(t));
      },
      p.pointingHandTransitionDuration, p.pointingHandDelay);
  fade->AddOnTweenBegan([self] {
    if (Container_Roll_Mere_FTUE_Hand* hand = self.Get()) hand->SetAlpha(0.0f);
  });
  transitionTween_ = fade;
  fade->Start();
  return fade;
}

// Fades the hand out and destroys its scene object on completion, so callers must not rely on the
// hand once this has been started. The callbacks go through a handle because the hand can be
// destroyed earlier, for example by RemoveAllHands.
Container_Roll_Mere_FTUE_Hand::Tween Container_Roll_Mere_FTUE_Hand::DoTransitionOut() {
  EndQuietly(transitionTween_);
  const eng::ObjPtr<Container_Roll_Mere_FTUE_Hand> self(this);
  auto fade = MakeTween(
      [self](float t, bool) {
        // Taking the minimum keeps a hand that was still fading in from jumping to full opacity.
        // At alpha 0.4 it stays at 0.4 until t passes 0.6, then falls: t = 0.7 gives 0.3 and t = 1
        // gives 0.
        if (Container_Roll_Mere_FTUE_Hand* hand = self.Get())
          hand->SetAlpha(std::min(hand->GetAlpha(), 1.0f - t));
      },
      Params().pointingHandTransitionDuration, 0.0f);
  fade->AddOnTweenCompleted([self] {
    if (Container_Roll_Mere_FTUE_Hand* hand = self.Get()) eng::Destroy(hand->GetSceneObject());
  });
  transitionTween_ = fade;
  fade->Start();
  return fade;
}

// Starts the endless pointing motion, which moves only the hand image. The transitions change the
// alpha of the canvas group, so the two tweens can run side by side and are kept in separate
// members.
Container_Roll_Mere_FTUE_Hand::Tween Container_Roll_Mere_FTUE_Hand::BeginIdlePointingTween() {
  EndQuietly(pointingTween);
  const Parameters_Roll_Mere_Animations& p = Params();
  const eng::ObjPtr<Container_Roll_Mere_FTUE_Hand> self(this);
  const eng::AnimationCurve curve = p.pointingHandCurve;
  auto loop = MakeTween(
      [self, curve](float t, bool) {
        Container_Roll_Mere_FTUE_Hand* hand = self.Get();
        if (hand == nullptr || !hand->handImage) return;
        // The shaped factor 0 puts the image at localPosHandMax and 1 at localPosHandMin. A curve
        // that does not return to its starting value makes the image jump each time the loop
        // wraps.
        hand->handImage->GetTransform()->SetLocalPosition(
            eng::Vector3::Lerp(hand->localPosHandMax, hand->localPosHandMin, Shape(curve, t)));
      },
      p.pointingHandLoopDuration, 0.0f, Style::Loop);
  pointingTween = loop;
  loop->Start();
  return loop;
}

void Container_Roll_Mere_FTUE_Hand::SetAlpha(float alpha) {
  if (eng::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

// Reports 0 without a canvas group, matching SetAlpha, which does nothing in that case.
float Container_Roll_Mere_FTUE_Hand::GetAlpha() const {
  const eng::CanvasGroup* group = canvasGroup.Get();
  return group != nullptr ? group->Alpha() : 0.0f;
}

void Container_Roll_Mere_FTUE_Hand::SetSprite(eng::SpritePtr sprite) {
  if (eng::Image* image = handImage.Get()) image->SetSprite(std::move(sprite));
}

void Container_Roll_Mere_FTUE_Hand::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(canvasGroup);
  remap.Remap(handTransform);
  remap.Remap(handImage);
}

// The looping tween has no end of its own, so it has to be removed here. Its callback would
// otherwise keep being called with a handle to a hand that is gone.
void Container_Roll_Mere_FTUE_Hand::OnDestroy() {
  EndQuietly(pointingTween);
  EndQuietly(transitionTween_);
  pointingTween.reset();
  transitionTween_.reset();
}

// ---- Elements_Roll_Mere_Handheld_FTUE ---------------------------------------------------------

bool Elements_Roll_Mere_Handheld_FTUE::UsesLeftAnchors() const {
  return hasAlternateLeftHandAnchors &&
         Settings_Roll_Mere_User::instance().handednessPreference == KVX::KVXHandedness::Left &&
         queenOutTransformLeft && queenInTransformLeft;
}

// Leaves the container where it is for a layout without left-hand anchors, since the two stored
// positions are meant to be switched between only when both sides exist.
void Elements_Roll_Mere_Handheld_FTUE::UpdateTooltipAnchor(bool useLeft) {
  if (!tooltip || !hasAlternateLeftHandAnchors) return;
  if (eng::Transform* container = tooltipContainer.Get()) {
    container->SetLocalPosition(useLeft ? tooltipContainerTransformPositionLeft
                                        : tooltipContainerTransformPositionDefault);
  }
}

// Brings the queen in or out and shows or hides her tooltip. The work depends on what changed
// since the last call: with the same visibility and side only the tooltip is refreshed, otherwise
// she moves between the out and in anchors, by tween or at once. The text and visibility are
// stored first so that HandleHandednessChanged can replay them.
void Elements_Roll_Mere_Handheld_FTUE::ShowFTUEQueen(bool active, const std::string& text,
                                                     int32_t soundIndex, bool playSound,
                                                     bool animate, float delay) {
  lastTooltipText = text;
  queenActive = active;
  const bool useLeft = UsesLeftAnchors();
  UpdateTooltipAnchor(useLeft);
  const eng::ObjPtr<Elements_Roll_Mere_Handheld_FTUE> self(this);
  eng::SceneObject* queen = queenTransform ? queenTransform->GetSceneObject() : nullptr;
  // Both the visibility and the side have to match. A change of hand alone, with the queen already
  // shown, must still fall through so that she is placed at the other side's anchor.
  if (active == lastQueenActive && useLeft == lastUsedAlternate) {
    if (active) {
      if (animate && delay > 0.0f) {
        // The queen does not move here, so no tween can carry the delay and a countdown timer does
        // it instead. Without a timer manager the code falls through and shows the tooltip
        // immediately.
        if (KVX::KVXTimerManager* timers = KVX::KVXTimerManager::instance().Get()) {
          timers->StartCountdownTimer(
              delay, [self, text, playSound, soundIndex](KVX::KVXTimerBase*) {
                if (Elements_Roll_Mere_Handheld_FTUE* view = self.Get())
                  view->PlayTooltipAnimationAndSound(text, playSound, soundIndex);
              });
          return;
        }
      }
      PlayTooltipAnimationAndSound(text, playSound, soundIndex);
    } else {
      if (queen != nullptr) queen->SetActive(false);
      HideTooltip();
    }
    return;
  }
  eng::Transform* out = useLeft ? queenOutTransformLeft.Get() : queenOutTransform.Get();
  eng::Transform* in = useLeft ? queenInTransformLeft.Get() : queenInTransform.Get();
  // Each anchor falls back to the default side separately. If the default is missing too the
  // pointer stays null, and the move below is done without a tween.
  if (out == nullptr) out = queenOutTransform.Get();
  if (in == nullptr) in = queenInTransform.Get();
  eng::Transform* from = active ? out : in;
  eng::Transform* to = active ? in : out;
  // The running tween is moved out of the member before it is ended, so code called while it ends
  // finds queenTween empty. Those calls can also destroy this view, hence the test of the handle
  // before any member is touched again.
  if (queenTween) {
    auto running = std::move(queenTween);
    running->EndTween(true, true);
    if (!self) return;
  }
  // Recorded only after the old tween has been ended, so the stored state describes the move that
  // starts now. The comparison at the top of the next call relies on it.
  lastUsedAlternate = useLeft;
  lastQueenActive = active;
  const eng::ObjPtr<eng::Transform> fromHandle(from);
  const eng::ObjPtr<eng::Transform> toHandle(to);
  if (animate && queen != nullptr && from != nullptr && to != nullptr) {
    const Parameters_Roll_Mere_Animations& p = Params();
    const eng::AnimationCurve curve = p.queenTweenCurve;
    auto tween = MakeTween(
        [self, fromHandle, toHandle, curve](float t, bool) {
          // The anchors are read again on each update rather than captured as positions, so an
          // anchor that moves during the tween is followed. If the view, the queen or either
          // anchor has gone, the update does nothing.
          Elements_Roll_Mere_Handheld_FTUE* view = self.Get();
          eng::Transform* a = fromHandle.Get();
          eng::Transform* b = toHandle.Get();
          if (view == nullptr || a == nullptr || b == nullptr || !view->queenTransform) return;
          const float f = Shape(curve, t);
          eng::Transform* moved = view->queenTransform.Get();
          moved->SetLocalPosition(eng::Vector3::Lerp(a->LocalPosition(), b->LocalPosition(), f));
          moved->SetLocalScale(eng::Vector3::Lerp(a->LocalScale(), b->LocalScale(), f));
          // The rotation factor is clamped explicitly: a curve that overshoots to 1.1 turns the
          // queen exactly to the target and no further.
          moved->SetLocalRotation(eng::Quaternion::Slerp(a->LocalRotation(), b->LocalRotation(),
                                                         eng::Mathf::Clamp01(f)));
        },
        p.queenTweenDuration, p.queenTweenDelay + delay);
    if (active) {
      tween->AddOnTweenBegan([self] {
        Elements_Roll_Mere_Handheld_FTUE* view = self.Get();
        if (view != nullptr && view->queenTransform)
          view->queenTransform->GetSceneObject()->SetActive(true);
      });
      // The tooltip and its sound wait until the queen has arrived. On the way out the order is
      // reversed: the tooltip is hidden when the tween begins and the queen is switched off when
      // it completes.
      tween->AddOnTweenCompleted([self, text, playSound, soundIndex, toHandle] {
        if (Elements_Roll_Mere_Handheld_FTUE* view = self.Get())
          view->EnterEnded(text, playSound, soundIndex, toHandle.Get());
      });
    } else {
      tween->AddOnTweenBegan([self] {
        if (Elements_Roll_Mere_Handheld_FTUE* view = self.Get()) view->HideTooltip();
      });
      tween->AddOnTweenCompleted([self] {
        Elements_Roll_Mere_Handheld_FTUE* view = self.Get();
        if (view != nullptr && view->queenTransform)
          view->queenTransform->GetSceneObject()->SetActive(false);
      });
    }
    queenTween = tween;
    tween->Start();
    return;
  }
  // Reached when no animation is wanted or when the queen or an anchor is missing. It leaves the
  // same final state as the tween: pose and tooltip set for an entry, queen and tooltip switched
  // off for an exit.
  if (active) {
    if (queen != nullptr) queen->SetActive(true);
    EnterEnded(text, playSound, soundIndex, to);
  } else {
    if (queen != nullptr) queen->SetActive(false);
    HideTooltip();
  }
}

// Finishes an entry, after a tween or directly. The pose is copied from the target because the
// tween's curve need not end at exactly 1, and because the direct path has not moved the queen at
// all. A null target leaves the pose unchanged but still shows the tooltip.
void Elements_Roll_Mere_Handheld_FTUE::EnterEnded(const std::string& text, bool playSound,
                                                  int32_t soundIndex, eng::Transform* target) {
  const eng::ObjPtr<Elements_Roll_Mere_Handheld_FTUE> self(this);
  PlayTooltipAnimationAndSound(text, playSound, soundIndex);
  if (!self || target == nullptr || !queenTransform) return;
  queenTransform->SetLocalPosition(target->LocalPosition());
  queenTransform->SetLocalScale(target->LocalScale());
  queenTransform->SetLocalRotation(target->LocalRotation());
}

// Shows the tooltip with the given text; an empty text just hides it. Despite the sound
// parameters, a call that finds the same text already showing returns first, so repeating a step's
// setup neither flickers the bubble nor plays the sound again.
void Elements_Roll_Mere_Handheld_FTUE::PlayTooltipAnimationAndSound(const std::string& text,
                                                                    bool playSound,
                                                                    int32_t soundIndex) {
  const bool showing = tooltip && tooltip->ActiveSelf();
  if (showing && tooltipText && tooltipText->Text() == text) return;
  HideTooltip();
  if (text.empty()) return;
  if (playSound) {
    const eng::ObjPtr<Elements_Roll_Mere_Handheld_FTUE> self(this);
    if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance())
      audio->PlayQueenTooltipSound(soundIndex);
    // The view is tested again after the call into the audio manager, before its label and bubble
    // are used.
    if (!self) return;
  }
  if (eng::Label* label = tooltipText.Get()) label->SetText(text);
  if (eng::SceneObject* bubble = tooltip.Get()) bubble->SetActive(true);
}

void Elements_Roll_Mere_Handheld_FTUE::HideTooltip() {
  if (eng::SceneObject* bubble = tooltip.Get()) bubble->SetActive(false);
}

void Elements_Roll_Mere_Handheld_FTUE::SetQueenSprite(eng::SpritePtr sprite) {
  if (eng::Image* image = queenImage.Get()) image->SetSprite(std::move(sprite));
}

// Creates a hand from the template, places it on the button and starts its idle motion and
// fade-in. Returns null when the template or button is missing or when the hand did not survive
// its own start-up, so callers have to accept an entry without a hand.
Container_Roll_Mere_FTUE_Hand* Elements_Roll_Mere_Handheld_FTUE::PointHandAtButton(
    eng::Button* button, bool downward) {
  Container_Roll_Mere_FTUE_Hand* templ = handTemplate.Get();
  if (templ == nullptr || button == nullptr) return nullptr;
  eng::SceneObject* parent = handsParent ? handsParent->GetSceneObject() : GetSceneObject();
  Container_Roll_Mere_FTUE_Hand* hand = eng::InstantiateComponent(templ, parent, false);
  if (hand == nullptr) return nullptr;
  // Registered before anything else can fail or return, so RemoveAllHands also finds a hand whose
  // setup was cut short.
  AddActiveHand(hand);
  const eng::ObjPtr<Container_Roll_Mere_FTUE_Hand> handle(hand);
  hand->SetAlpha(0.0f);
  // The hand's own inner transform is moved when there is one, otherwise its root. Its local
  // position is zeroed first, so the depth read further down does not depend on where the template
  // was left.
  eng::Transform* moved = hand->handTransform ? hand->handTransform.Get() : hand->GetTransform();
  moved->SetLocalPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
  hand->SetSprite(downward ? downwardHandSprite : upwardHandSprite);
  moved->SetLocalEulerAngles(eng::Vector3(0.0f, 0.0f, downward ? 180.0f : 0.0f));
  const eng::Vector3 target = button->GetTransform()->Position();
  const eng::Vector3 now = moved->Position();
  // Takes x and y from the button but keeps the hand's own depth. A button at (120, 40, 5) and a
  // hand at depth 2 give (120, 40, 2), so the hand stays in the plane of its parent.
  moved->SetPosition(eng::Vector3(target.x, target.y, now.z));
  hand->BeginIdlePointingTween();
  if (!handle) return nullptr;
  hand->DoTransitionIn();
  if (!handle) return nullptr;
  // Activated last, when the position, sprite and zero alpha are in place, so the hand is not seen
  // at the template's position or at full opacity.
  hand->GetSceneObject()->SetActive(true);
  return hand;
}

void Elements_Roll_Mere_Handheld_FTUE::AddActiveHand(Container_Roll_Mere_FTUE_Hand* hand) {
  if (hand != nullptr) activeHands.emplace_back(hand);
}

// Takes the hand off the list without destroying it, and sweeps out entries whose hand is already
// gone. OnStepButtonPressed uses this after starting a fade-out: the next step's RemoveAllHands
// then does not find the hand and cannot cut its fade short.
void Elements_Roll_Mere_Handheld_FTUE::RemoveActiveHand(Container_Roll_Mere_FTUE_Hand* hand) {
  activeHands.erase(std::remove_if(activeHands.begin(), activeHands.end(),
                                   [hand](const eng::ObjPtr<Container_Roll_Mere_FTUE_Hand>& entry) {
                                     return !entry || entry.Get() == hand;
                                   }),
                    activeHands.end());
}

void Elements_Roll_Mere_Handheld_FTUE::RemoveAllHands() {
  // The list is moved into a local first, so anything that touches activeHands while a hand is
  // being destroyed does not disturb the loop.
  std::vector<eng::ObjPtr<Container_Roll_Mere_FTUE_Hand>> hands = std::move(activeHands);
  activeHands.clear();
  for (const auto& hand : hands) {
    if (hand) eng::DestroyImmediate(hand->GetSceneObject());
  }
}

// Replays the last state without sound, animation or delay. If the side in use really changed,
// ShowFTUEQueen places the queen at the other anchors; if not, it ends up in the tooltip refresh,
// which leaves an identical text alone. Nothing happens while the queen is hidden.
void Elements_Roll_Mere_Handheld_FTUE::HandleHandednessChanged(KVX::KVXHandedness) {
  if (!queenActive) return;
  ShowFTUEQueen(lastQueenActive, lastTooltipText, 0, false, false, 0.0f);
}

void Elements_Roll_Mere_Handheld_FTUE::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(queenImage);
  remap.Remap(queenTransform);
  remap.Remap(queenOutTransform);
  remap.Remap(queenInTransform);
  remap.Remap(handsParent);
  remap.Remap(tooltip);
  remap.Remap(tooltipText);
  remap.Remap(tooltipContainer);
  remap.Remap(queenOutTransformLeft);
  remap.Remap(queenInTransformLeft);
  // The hands are created at run time and belong to the view that made them, so the list is
  // emptied instead of remapped.
  activeHands.clear();
}

void Elements_Roll_Mere_Handheld_FTUE::OnDestroy() {
  EndQuietly(queenTween);
  queenTween.reset();
  KVX::KVXMultiLayoutElementBase::OnDestroy();
}

// ---- Controller_Roll_Mere_Handheld_FTUE -------------------------------------------------------

Controller_Roll_Mere_Handheld_FTUE::Controller_Roll_Mere_Handheld_FTUE()
    : shakingButtonsTracker(KVX::KVXTweenTracker::Create()),
      highlightedButtonsTracker(KVX::KVXTweenTracker::Create()) {}

Controller_Roll_Mere_Handheld_FTUE::~Controller_Roll_Mere_Handheld_FTUE() = default;

// Prepares the tutorial and shows the step at the logic's current index, so it can begin in the
// middle of the list. With no logic, no steps or an index out of range, currentStep_ stays empty
// and SetupCurrentStep returns without doing anything.
void Controller_Roll_Mere_Handheld_FTUE::Init(const KVX::KVXLayout& currentLayout,
                                              const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  // A copy made from a template keeps its own trackers.
  shakingButtonsTracker = KVX::KVXTweenTracker::Create();
  highlightedButtonsTracker = KVX::KVXTweenTracker::Create();
  KVXMultiLayoutUI<Elements_Roll_Mere_Handheld_FTUE>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  Logic_Roll_Mere_Game* logic = Logic();
  currentStep_.reset();
  if (logic != nullptr && logic->handheldFTUESteps) {
    const auto& steps = logic->handheldFTUESteps->steps;
    const int32_t index = logic->handheldFTUEStepIndex;
    if (index >= 0 && index < static_cast<int32_t>(steps.size()))
      currentStep_ = steps[static_cast<std::size_t>(index)];
  }
  // The flag keeps a repeated Init from adding the touch handler twice, and tells Unsubscribe
  // whether there is anything to take off.
  if (!subscribed_) {
    if (KVX::KVXInputManager* input = KVX::KVXInputManager::instance().Get()) {
      input->onTouchStarted += rt::Bind(this, &Controller_Roll_Mere_Handheld_FTUE::TouchStarted);
      subscribed_ = true;
    }
  }
  if (eng::Button* block = raycastBlockButton.Get()) {
    block->OnClick().AddListener([self] {
      if (Controller_Roll_Mere_Handheld_FTUE* ftue = self.Get()) ftue->PopupClicked();
    });
    // The full-board button is moved into the game container as its last child, to lie over the
    // board's other children there. Its former parent is remembered, because EndHandheldFTUE puts
    // it back before the object is destroyed.
    blockHome_ = block->GetSceneObject()->Parent();
    auto ui = Manager_Roll_Mere_UI::gameInstance();
    if (ui && ui->gameContainer().rectTransform) {
      block->GetSceneObject()->SetParent(ui->gameContainer().rectTransform->GetSceneObject(),
                                         false);
      block->GetSceneObject()->SetAsLastSibling();
    }
  }
  GetAvailableButtonActions();
  SetupCurrentStep(false, true);
}

// Collects the buttons that keep working during the tutorial whatever the step asks for: the score
// category tooltips and the settings button. Clicks land on the full-board button instead, so each
// is stored with an action that invokes it. The list is rebuilt from scratch and stays empty
// without a UI manager.
void Controller_Roll_Mere_Handheld_FTUE::GetAvailableButtonActions() {
  availableButtonActions.clear();
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return;
  auto fire = [](eng::Button* button) {
    const eng::ObjPtr<eng::Button> handle(button);
    return [handle] {
      if (eng::Button* target = handle.Get()) target->OnClick().Invoke();
    };
  };
  Container_Roll_Mere_Game& board = ui->gameContainer();
  for (eng::Button* button : board.GetScoreCategoryTooltipButtons()) {
    if (button != nullptr)
      availableButtonActions.emplace_back(eng::ObjPtr<eng::Button>(button), fire(button));
  }
  if (eng::Button* settings = board.GetCurrentSettingsButton())
    availableButtonActions.emplace_back(eng::ObjPtr<eng::Button>(settings), fire(settings));
}

// Replaces everything the previous step put on screen. Shakes and hands are cancelled before
// SetupStepButtons, which creates the new ones; in the other order the new hands would be removed
// straight away. Animation is off for the first step and for a layout change, and sound needs both
// the argument and the step to ask for it.
void Controller_Roll_Mere_Handheld_FTUE::SetupCurrentStep(bool argAnimate, bool argPlaySound) {
  if (!currentStep_) return;
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  CancelAllShakingButtons();
  CancelAllHands();
  SetupStepButtons();
  if (!self || !currentStep_) return;
  // A copy is used because currentStep_ can be replaced while the calls below run.
  const FTUEStep step = *currentStep_;
  std::string text;
  if (step.textString != EMPTY_TEXT_KEY && !step.textString.empty()) {
    text = KVX::Localization::LocStringExtentions::Get(
        KVX::Localization::LocKeyFromName(step.textString));
  }
  SetQueenExpression(step.queenExpression, text, step.tooltipSoundIndex,
                     argPlaySound && step.playSound, argAnimate);
  if (!self) return;
  SetupDimmerImage();
}

void Controller_Roll_Mere_Handheld_FTUE::SetupDimmerImage() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui || !currentStep_) return;
  Container_Roll_Mere_Game& board = ui->gameContainer();
  switch (currentStep_->dimmerType) {
    case Dimmers::None:
      board.DisableScorecardDimmers();
      break;
    case Dimmers::FullScorecard:
      board.SetScorecardFullDimmerActive(true);
      break;
    case Dimmers::RightHalfScorecard:
      board.SetScorecardRightHalfDimmerActive(true);
      break;
    case Dimmers::LeftHalfScorecard:
      board.SetScorecardLeftHalfDimmerActive(true);
      break;
  }
}

// Resolves the current step into click entries. This is more than a query:
// CreateNewClick_Button_To places a hand for each button found, so calling it again without
// CancelAllHands would add a second set of hands.
std::vector<Controller_Roll_Mere_Handheld_FTUE::Click_Button_To>
Controller_Roll_Mere_Handheld_FTUE::GetStepButtons() {
  std::vector<Click_Button_To> entries;
  if (!currentStep_) return entries;
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return entries;
  const FTUEStep& step = *currentStep_;
  Container_Roll_Mere_Game& board = ui->gameContainer();
  std::vector<eng::Button*> buttons;
  switch (step.typeOfClick_Button_To) {
    case HintType::ScoreSlot: {
      // Type 0 stands for no slot and yields no button. UpdateHintedButtons applies the same
      // exclusion when choosing what to shake.
      if (static_cast<int32_t>(step.slotTypeToClick) == 0) break;
      const int32_t index = SlotIndexOf(step.slotTypeToClick);
      if (index >= 0) {
        buttons.push_back(step.hintScoreSlotIcon ? board.GetButtonOfScoreCategory(index)
                                                 : board.GetButtonOfScoreSlot(index));
      }
      break;
    }
    case HintType::DieFaces: {
      Logic_Roll_Mere_Game* logic = Logic();
      if (logic == nullptr) break;
      for (int32_t die : step.diceFacesToClick) {
        // Dice already held are left out, as are indices outside 0 to 4. A step naming dice 1 and
        // 3 while 3 is held asks only for die 1. The test matches the one in
        // FetchButtonsToShakeAndHint, so the same dice get a hand and a shake.
        if (die < 0 || die > 4 || logic->IsDiceHeld(0, die)) continue;
        buttons.push_back(board.GetButtonForDieIndex(die));
      }
      break;
    }
    case HintType::FooterButton: {
      if (step.footerClick_Button_To == Footer::Roll)
        buttons.push_back(board.GetActiveRollButtonForGameState());
      if (step.footerClick_Button_To == Footer::Score)
        buttons.push_back(board.GetActiveScoreButtonForGameState());
      break;
    }
    case HintType::DismissTooltip:
      buttons.push_back(raycastBlockButton.Get());
      break;
    case HintType::None:
      break;
  }
  const bool downward = step.typeOfClick_Button_To == HintType::FooterButton;
  for (eng::Button* button : buttons) {
    // The board may have no button for the current state; such null results are dropped here and
    // never become entries the player would have to click.
    if (button != nullptr) entries.push_back(CreateNewClick_Button_To(button, downward));
  }
  return entries;
}

// Pairs a button with its hand, which stays null when no view is displayed. The action added here
// stops the highlights and runs before the one SetupStepButtons appends, which presses the button.
Controller_Roll_Mere_Handheld_FTUE::Click_Button_To
Controller_Roll_Mere_Handheld_FTUE::CreateNewClick_Button_To(eng::Button* button, bool downward) {
  Click_Button_To entry;
  entry.button = button;
  if (Elements_Roll_Mere_Handheld_FTUE* view = currentlyDisplayedElement()) {
    entry.pointingHand = view->PointHandAtButton(button, downward);
  }
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  entry.onClickAction.push_back([self] {
    if (Controller_Roll_Mere_Handheld_FTUE* ftue = self.Get()) ftue->CancelAllButtonHighlights();
  });
  return entry;
}

void Controller_Roll_Mere_Handheld_FTUE::SetupStepButtons() {
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  std::vector<Click_Button_To> entries = GetStepButtons();
  if (!self) return;
  stepsOfButtonsInFTUE_ = std::move(entries);
  UpdateHintedButtons();
  if (!self) return;
  // The actions capture an index, not a pointer to the entry, because the vector is replaced with
  // each step. OnStepButtonPressed checks the index against the current size.
  for (std::size_t i = 0; i < stepsOfButtonsInFTUE_.size(); ++i) {
    stepsOfButtonsInFTUE_[i].onClickAction.push_back([self, i] {
      if (Controller_Roll_Mere_Handheld_FTUE* ftue = self.Get()) ftue->OnStepButtonPressed(i);
    });
  }
}

// Carries out a press on one of the step's buttons: fades its hand, invokes the real button and
// then checks whether the step is complete. Entries already pressed and buttons that are missing
// or not interactable are ignored, so they do not count towards completion.
void Controller_Roll_Mere_Handheld_FTUE::OnStepButtonPressed(std::size_t index) {
  if (index >= stepsOfButtonsInFTUE_.size()) return;
  Click_Button_To& entry = stepsOfButtonsInFTUE_[index];
  eng::Button* button = entry.button.Get();
  if (entry.hasBeenClicked || button == nullptr || !button->IsInteractable()) return;
  // Marked before the button is invoked, so a call that comes back here during the invocation
  // returns at the test above instead of pressing twice.
  entry.hasBeenClicked = true;
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  if (Container_Roll_Mere_FTUE_Hand* hand = entry.pointingHand.Get()) {
    hand->DoTransitionOut();
    if (!self) return;
    if (Elements_Roll_Mere_Handheld_FTUE* view = currentlyDisplayedElement())
      view->RemoveActiveHand(hand);
  }
  // Invoking the button runs game code that may rebuild the step list or destroy this controller.
  // The entry is not used after this point and the handle is tested before going on.
  button->OnClick().Invoke();
  if (!self) return;
  TutorialButtonClicked();
}

// Handles a click on the full-board button by looking for what lies beneath the last touch. The
// step's buttons are tried first, then the ones that are available throughout; in each group the
// first match is used. TouchStarted must have stored the position beforehand.
void Controller_Roll_Mere_Handheld_FTUE::PopupClicked() {
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  const eng::Vector2 point = lastTouchPosition;
  auto contains = [&point](eng::Button* button) {
    const eng::LayoutRect* rect =
        button != nullptr ? button->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
    return rect != nullptr && eng::RectUtility::RectangleContainsScreenPoint(
                                  *rect, point, eng::RectUtility::EventCameraFor(*rect));
  };
  for (std::size_t i = 0; i < stepsOfButtonsInFTUE_.size(); ++i) {
    Click_Button_To& entry = stepsOfButtonsInFTUE_[i];
    // The full-board button itself is skipped, since it covers the board and could match ahead of
    // a real target. Steps waiting for that button are advanced by TouchStarted.
    if (entry.hasBeenClicked || entry.button.Get() == raycastBlockButton.Get() ||
        !contains(entry.button.Get()))
      continue;
    // The actions are copied because pressing the button can move on to the next step, which
    // replaces the vector that owns them. The loop over entries breaks afterwards for the same
    // reason.
    const std::vector<std::function<void()>> actions = entry.onClickAction;
    for (const auto& action : actions) {
      action();
      if (!self) return;
    }
    break;
  }
  const auto available = availableButtonActions;
  for (const auto& [button, action] : available) {
    eng::Button* target = button.Get();
    if (target == nullptr || !target->GetSceneObject()->ActiveInHierarchy() || !contains(target))
      continue;
    action();
    if (!self) return;
    break;
  }
  // The press may have changed which targets remain. In a step for dice 0 and 2, once die 0 is
  // held only die 2 goes on shaking.
  UpdateHintedButtons();
}

// Stores the position that PopupClicked tests later. When the step waits on the full-board button,
// a touch anywhere is enough and the step advances at once.
void Controller_Roll_Mere_Handheld_FTUE::TouchStarted(eng::Vector2 point) {
  lastTouchPosition = point;
  eng::Button* block = raycastBlockButton.Get();
  const bool waitsForAnyTouch =
      block != nullptr &&
      std::any_of(stepsOfButtonsInFTUE_.begin(), stepsOfButtonsInFTUE_.end(),
                  [block](const Click_Button_To& entry) { return entry.button.Get() == block; });
  if (waitsForAnyTouch) TooltipButtonClickedInFTUE();
}

void Controller_Roll_Mere_Handheld_FTUE::TooltipButtonClickedInFTUE() {
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ClearAllTooltips();
  if (!self) return;
  IncrementStep();
}

// On the last step a single accepted press ends the tutorial: with 5 steps, that is index 4. On
// earlier steps all entries must have been clicked, so a step with three dice advances on the
// third press.
void Controller_Roll_Mere_Handheld_FTUE::TutorialButtonClicked() {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr || !logic->handheldFTUESteps) return;
  const int32_t last = static_cast<int32_t>(logic->handheldFTUESteps->steps.size()) - 1;
  if (logic->handheldFTUEStepIndex >= last) {
    EndHandheldFTUE();
    return;
  }
  const bool all = std::all_of(stepsOfButtonsInFTUE_.begin(), stepsOfButtonsInFTUE_.end(),
                               [](const Click_Button_To& entry) { return entry.hasBeenClicked; });
  if (all) IncrementStep();
}

// The index lives in the game logic and this controller keeps only its own currentStep_, so the
// index is raised first and the step read with the new value. On the last step the call changes
// nothing.
void Controller_Roll_Mere_Handheld_FTUE::IncrementStep() {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr || !logic->handheldFTUESteps) return;
  const auto& steps = logic->handheldFTUESteps->steps;
  if (logic->handheldFTUEStepIndex >= static_cast<int32_t>(steps.size()) - 1) return;
  logic->IncrementHandheldFTUEIndex();
  currentStep_ = steps[static_cast<std::size_t>(logic->handheldFTUEStepIndex)];
  SetupCurrentStep(true, true);
}

// Tears the tutorial down once; ended_ turns a second call away. The logic is told before the
// visuals are cleared, and since that call may destroy this object the handle is tested after it.
// Destroying the scene object has to stay the last statement, because no member may be used
// afterwards.
void Controller_Roll_Mere_Handheld_FTUE::EndHandheldFTUE() {
  if (ended_) return;
  ended_ = true;
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (ui) ui->gameContainer().DisableScorecardDimmers();
  if (Logic_Roll_Mere_Game* logic = Logic()) logic->EndHandheldFTUE();
  if (!self) return;
  CancelAllShakingButtons();
  CancelAllButtonHighlights();
  CancelAllHands();
  Unsubscribe();
  if (eng::Button* block = raycastBlockButton.Get()) {
    block->GetSceneObject()->SetParent(blockHome_ ? blockHome_.Get() : GetSceneObject(), false);
  }
  eng::DestroyImmediate(GetSceneObject());
}

// Restarts the shakes for what is still to be pressed. The old ones are cancelled first, or a
// target would be rotated by two tweens at once. Nothing is hinted when the logic is missing or
// the tutorial is already completed.
void Controller_Roll_Mere_Handheld_FTUE::UpdateHintedButtons() {
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic == nullptr || logic->hasCompletedHandheldFTUE) return;
  CancelAllShakingButtons();
  std::vector<eng::Transform*> dice;
  std::vector<eng::Transform*> slots;
  FetchButtonsToShakeAndHint(dice, slots);
  for (eng::Transform* holder : dice) SetDiceShaking(holder);
  for (eng::Transform* slot : slots) SetScoreSlotShaking(slot);
}

// Fills the two lists with transforms for the caller to shake. Footer buttons are the exception:
// they add nothing to the lists, and their highlight tween is started right here and kept in its
// own tracker, so cancelling the shakes does not stop it.
void Controller_Roll_Mere_Handheld_FTUE::FetchButtonsToShakeAndHint(
    std::vector<eng::Transform*>& dice, std::vector<eng::Transform*>& slots) {
  if (!currentStep_) return;
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return;
  const FTUEStep& step = *currentStep_;
  Container_Roll_Mere_Game& board = ui->gameContainer();
  switch (step.typeOfClick_Button_To) {
    case HintType::DieFaces: {
      Logic_Roll_Mere_Game* logic = Logic();
      if (logic == nullptr) break;
      for (int32_t die : step.diceFacesToClick) {
        if (die < 0 || die > 4 || logic->IsDiceHeld(0, die)) continue;
        if (eng::Transform* holder = board.GetTransformOfDiceSuperContainer(die))
          dice.push_back(holder);
      }
      break;
    }
    case HintType::ScoreSlot: {
      const int32_t index = SlotIndexOf(step.slotTypeToClick);
      if (index < 0 || static_cast<int32_t>(step.slotTypeToClick) == 0) break;
      eng::Transform* slot = step.hintScoreSlotIcon
                                 ? board.GetTransformOfScoreSlotCategoryButton(index, true)
                                 : board.GetTransformOfScoreSlot(index, true);
      if (slot != nullptr) slots.push_back(slot);
      break;
    }
    case HintType::FooterButton: {
      Tween highlight;
      if (step.footerClick_Button_To == Footer::Score)
        highlight = board.GetHintHighlightForScoreButton();
      if (step.footerClick_Button_To == Footer::Roll)
        highlight = board.GetHintHighlightForRollButton();
      if (!highlight) break;
      highlight->SetDelay(step.visualAndSoundDelay);
      highlightedButtonsTracker->TrackTweener(highlight);
      highlight->Start();
      break;
    }
    default:
      break;
  }
}

// Builds one swing about the given axis without starting it; null gives null. The factor runs from
// minus to plus the magnitude, so with 10 degrees a factor of 0.25 gives -5 and 0.5 gives 0.
Controller_Roll_Mere_Handheld_FTUE::Tween Controller_Roll_Mere_Handheld_FTUE::GetShakeTween(
    eng::Transform* transform, const eng::Vector3& axis, float delay) {
  if (transform == nullptr) return nullptr;
  const Parameters_Roll_Mere_Animations& p = Params();
  const float magnitude = p.shakeMagnitudeDegrees;
  const eng::AnimationCurve curve = p.shakeCurve;
  const eng::ObjPtr<eng::Transform> handle(transform);
  auto tween = MakeTween(
      [handle, axis, magnitude, curve](float t, bool) {
        eng::Transform* shaken = handle.Get();
        if (shaken == nullptr) return;
        const float f = eng::Mathf::Clamp01(Shape(curve, t));
        shaken->SetLocalEulerAngles(eng::Vector3::Lerp(axis * -magnitude, axis * magnitude, f));
      },
      p.shakeDuration, delay);
  // A swing can finish at full tilt, so the rotation is set back to zero on completion. Dice would
  // otherwise rest at an angle between two rounds.
  tween->AddOnTweenCompleted([handle] {
    if (eng::Transform* shaken = handle.Get())
      shaken->SetLocalEulerAngles(eng::Vector3(0.0f, 0.0f, 0.0f));
  });
  return tween;
}

void Controller_Roll_Mere_Handheld_FTUE::SetDiceShaking(eng::Transform* holder) {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui || holder == nullptr || !currentStep_) return;
  // The step's delay is added to the shake's own and applies to each round, because the next round
  // comes through this method again. With 0.5 and 1 second, each swing is preceded by a pause of
  // 1.5 seconds.
  const float delay = Params().diceShakeDelay + currentStep_->visualAndSoundDelay;
  Tween shake = GetShakeTween(holder, eng::Vector3(0.0f, 0.0f, 1.0f), delay);
  if (!shake) return;
  // Each round ends by starting the next, resting for the delay in between, until the shakes
  // are cancelled.
  const std::weak_ptr<const char> round = shakeRound_;
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  const eng::ObjPtr<eng::Transform> handle(holder);
  shake->AddOnTweenCompleted([round, self, handle] {
    Controller_Roll_Mere_Handheld_FTUE* ftue = self.Get();
    if (round.expired() || ftue == nullptr || !handle) return;
    ftue->SetDiceShaking(handle.Get());
  });
  shakingButtonsTracker->TrackTweener(shake);
  shake->Start();
}

// Unlike the dice, a slot swings without pauses, so one looping tween is enough and no restart
// through a completion callback is needed.
void Controller_Roll_Mere_Handheld_FTUE::SetScoreSlotShaking(eng::Transform* slot) {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui || slot == nullptr) return;
  Tween shake = GetShakeTween(slot, eng::Vector3(0.0f, 0.0f, 1.0f), 0.0f);
  if (!shake) return;
  shake->SetStyle(Style::Loop);
  shakingButtonsTracker->TrackTweener(shake);
  shake->Start();
}

// Stops the shakes and sets the slots, category icons and dice upright again. The rotations are
// reset by hand as well, so the result does not depend on where a tween was stopped.
void Controller_Roll_Mere_Handheld_FTUE::CancelAllShakingButtons() {
  // Replacing the token must come before the tweens are stopped. Dice callbacks hold it weakly, so
  // any that run from here on see it expired and do not start another round; new shakes take the
  // new token.
  shakeRound_ = std::make_shared<const char>('\0');
  if (shakingButtonsTracker) shakingButtonsTracker->StopAllTweens(false, true, false);
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return;
  const eng::Vector3 none(0.0f, 0.0f, 0.0f);
  Container_Roll_Mere_Game& board = ui->gameContainer();
  if (board.scoreCardController() != nullptr) {
    // Type 0 means no slot, so the walk starts at 1. Types the human model does not have give a
    // negative index and are passed over.
    for (int32_t type = 1; type <= 17; ++type) {
      const int32_t index = SlotIndexOf(static_cast<Slot_Roll_Mere_ScoreType>(type));
      if (index < 0) continue;
      if (eng::Transform* slot = board.GetTransformOfScoreSlot(index, true))
        slot->SetLocalEulerAngles(none);
      if (eng::Transform* icon = board.GetTransformOfScoreSlotCategoryButton(index, true))
        icon->SetLocalEulerAngles(none);
    }
  }
  for (int32_t die = 0; die < 5; ++die) {
    if (eng::Transform* holder = board.GetTransformOfDiceSuperContainer(die))
      holder->SetLocalEulerAngles(none);
  }
}

void Controller_Roll_Mere_Handheld_FTUE::CancelAllButtonHighlights() {
  if (highlightedButtonsTracker) highlightedButtonsTracker->StopAllTweens(false, true, false);
}

// Goes through the layouts rather than just the displayed one, so hands created before a layout
// change are removed too.
void Controller_Roll_Mere_Handheld_FTUE::CancelAllHands() {
  ForEachLayout([](Elements_Roll_Mere_Handheld_FTUE* view) { view->RemoveAllHands(); });
}

// Returns null for None. SetQueenExpression then keeps the sprite already in place, so the queen
// leaves with the face she had.
eng::SpritePtr Controller_Roll_Mere_Handheld_FTUE::GetSpriteForExpression(
    Expressions expression) const {
  switch (expression) {
    case Expressions::Happy:
      return happyQueenSprite;
    case Expressions::Thinking:
      return thinkingQueenSprite;
    case Expressions::Determined:
      return determinedQueenSprite;
    case Expressions::None:
      break;
  }
  return nullptr;
}

// Sets the queen's face and passes the rest on to the view. When animating with a delay the sprite
// waits on a timer of the same length as the view's tooltip delay, so a queen already on screen
// does not change her face ahead of her words. The expression None makes her leave.
void Controller_Roll_Mere_Handheld_FTUE::SetQueenExpression(Expressions expression,
                                                            const std::string& text,
                                                            int32_t soundIndex, bool playSound,
                                                            bool animate) {
  Elements_Roll_Mere_Handheld_FTUE* view = currentlyDisplayedElement();
  if (view == nullptr || !currentStep_) return;
  const float delay = currentStep_->visualAndSoundDelay;
  eng::SpritePtr sprite = GetSpriteForExpression(expression);
  const bool hasGuide = expression != Expressions::None;
  if (sprite) {
    const eng::ObjPtr<Elements_Roll_Mere_Handheld_FTUE> handle(view);
    KVX::KVXTimerManager* timers = KVX::KVXTimerManager::instance().Get();
    if (animate && delay > 0.0f && timers != nullptr) {
      timers->StartCountdownTimer(delay, [handle, sprite](KVX::KVXTimerBase*) {
        if (Elements_Roll_Mere_Handheld_FTUE* shown = handle.Get()) shown->SetQueenSprite(sprite);
      });
    } else {
      view->SetQueenSprite(sprite);
    }
  }
  view->ShowFTUEQueen(hasGuide, text, soundIndex, playSound, animate, delay);
}

// Sets the current step up again without animation or sound, since the player has already seen it.
// The available buttons are collected afresh because the board's current settings button can
// differ between layouts.
void Controller_Roll_Mere_Handheld_FTUE::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> self(this);
  if (currentStep_) {
    SetupCurrentStep(false, false);
    if (!self) return;
    GetAvailableButtonActions();
  }
  KVXMultiLayoutUI<Elements_Roll_Mere_Handheld_FTUE>::HandleLayoutChanged(layout);
}

void Controller_Roll_Mere_Handheld_FTUE::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  if (Elements_Roll_Mere_Handheld_FTUE* view = currentlyDisplayedElement())
    view->HandleHandednessChanged(handedness);
}

// Called both when the tutorial ends and from OnDestroy; the flag makes the second call do
// nothing.
void Controller_Roll_Mere_Handheld_FTUE::Unsubscribe() {
  if (!subscribed_) return;
  if (KVX::KVXInputManager* input = KVX::KVXInputManager::instance().Get()) {
    input->onTouchStarted -= rt::Bind(this, &Controller_Roll_Mere_Handheld_FTUE::TouchStarted);
  }
  subscribed_ = false;
}

void Controller_Roll_Mere_Handheld_FTUE::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI<Elements_Roll_Mere_Handheld_FTUE>::RemapReferences(remap);
  remap.Remap(raycastBlockButton);
}

void Controller_Roll_Mere_Handheld_FTUE::OnDestroy() {
  Unsubscribe();
  // Dropping the token before the trackers stop their tweens keeps the dice callbacks from
  // starting another round during destruction.
  shakeRound_.reset();
  // The full-board button lies over the board while the tutorial runs: it goes with it.
  if (eng::Button* block = raycastBlockButton.Get()) {
    eng::SceneObject* object = block->GetSceneObject();
    bool ours = false;
    // Walks up from the button to see whether it still hangs below this object. If so it is
    // destroyed along with it; if it is still in the game container it needs its own Destroy, or
    // it would stay over the board and go on catching clicks.
    for (eng::SceneObject* up = object; up != nullptr; up = up->Parent())
      ours = ours || up == GetSceneObject();
    if (!ours) eng::Destroy(object);
  }
  if (shakingButtonsTracker) shakingButtonsTracker->StopAllTweens(false, true, false);
  if (highlightedButtonsTracker) highlightedButtonsTracker->StopAllTweens(false, true, false);
  stepsOfButtonsInFTUE_.clear();
  availableButtonActions.clear();
  KVXMultiLayoutUI<Elements_Roll_Mere_Handheld_FTUE>::OnDestroy();
}

}  // namespace Rollmere
