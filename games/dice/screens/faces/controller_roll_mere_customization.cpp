/*
 * Runs the screen on which the player puts one or two new faces on the sides of the die. The
 * controller keeps the hint state, the chosen side and the list of faces the screen opened with,
 * and pushes them to its layouts; each layout owns its slider, face rows, timers and tweens. A
 * slider move or face click repaints the rows and reports the side to the controller, which drops
 * the hints. A submission writes the face into the player's model and then either moves on to the
 * second face or plays the completion and dismisses the screen. The faces still to apply live in
 * the active game state, and the step number is worked out from how many are left.
 */
#include "games/dice/screens/faces/controller_roll_mere_customization.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/mathf.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/screens/faces/animation_customization_complete_dummy_dice.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/faces_support.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace customization_cpp {

using KVX::Animations::KVXGenericTweener;
using Easing = KVX::KVXITweener::TweenEasing;
using Style = KVX::KVXITweener::PlayStyle;

// Only builds the tween: the caller has to start it or add it to a sequencer. By default it runs
// once with linear easing, and the shape comes from the curve evaluated inside the update
// function.
std::shared_ptr<KVXGenericTweener> Tween(KVXGenericTweener::PerformTweenFunction update,
                                         float duration, float delay,
                                         Easing easing = Easing::Linear,
                                         Style style = Style::Once) {
  return std::make_shared<KVXGenericTweener>(std::move(update), duration, delay, easing, nullptr,
                                             style, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// To the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int32_t RoundHalfEven(float value) {
  // The even-neighbour rule holds under the default floating-point rounding mode, which nearbyint
  // follows.
  return static_cast<int32_t>(std::nearbyint(value));
}

// Does not limit t, so callers clamp their curve values first. From 2 to 6 at t 0.25 the result is
// 3.
eng::Vector2 Lerp(const eng::Vector2& a, const eng::Vector2& b, float t) {
  return eng::Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

Elements_Checkpoint::Anchors Sum(const Elements_Checkpoint::Anchors& a,
                                 const Elements_Checkpoint::Anchors& b) {
  // The offset is added to both corners. Equal offsets shift a row without resizing it: anchors
  // 0.1 and 0.4 with offset -1 become -0.9 and -0.6.
  return {eng::Vector2(a.anchorMin.x + b.anchorMin.x, a.anchorMin.y + b.anchorMin.y),
          eng::Vector2(a.anchorMax.x + b.anchorMax.x, a.anchorMax.y + b.anchorMax.y)};
}

void Place(eng::LayoutRect* rect, const Elements_Checkpoint::Anchors& from,
           const Elements_Checkpoint::Anchors& to, float t) {
  // Passing the same anchors twice with t 0 puts the rectangle exactly there, which is how the
  // tweens below set their end positions.
  if (rect == nullptr) return;
  rect->SetAnchorMin(Lerp(from.anchorMin, to.anchorMin, t));
  rect->SetAnchorMax(Lerp(from.anchorMax, to.anchorMax, t));
}

void SetAlpha(eng::CanvasGroup* group, float alpha) {
  if (group != nullptr) group->SetAlpha(alpha);
}

Logic_Roll_Mere_Game* Logic() {
  // May be null, so callers check it before use.
  return Logic_Roll_Mere_Game::instance().Get();
}

Manager_Roll_Mere_Audio* Audio() {
  return Manager_Roll_Mere_Audio::gameInstance();
}

// The header face's dimmer in a colour, shown or not.
void SetDimmer(Button_Roll_Mere_Die_Face* face, bool shown, const eng::Color& color) {
  if (face == nullptr) return;
  if (eng::Image* dimmer = face->dimmerImage.Get()) {
    // The colour is written for a hidden dimmer as well, so a later activation does not show an
    // old one.
    dimmer->GetSceneObject()->SetActive(shown);
    dimmer->SetColor(color);
  }
}

void SetCheck(eng::Transform* check, bool shown, float scale) {
  if (check == nullptr) return;
  check->GetSceneObject()->SetActive(shown);
  check->SetLocalScale(eng::Vector3(scale, scale, scale));
}

// Fully transparent: a dimmer in this colour can be active without darkening its face, which is
// where the dimmer fades start or end.
const eng::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace customization_cpp

using namespace customization_cpp;

// Black at half opacity. The fades multiply all four channels, but as red, green and blue are zero
// only the opacity changes.
const eng::Color Elements_Roll_Mere_Customization::headerDiceButtonDimmerColor{0.0f, 0.0f, 0.0f,
                                                                               0.5f};

// ---- Elements_Roll_Mere_Customization ---------------------------------------------------------

void Elements_Roll_Mere_Customization::Raise(
    std::function<void()> Elements_Roll_Mere_Customization::*callback) {
  // The callback is copied before it runs, so it may replace the member or destroy the view
  // without destroying the function being executed.
  auto action = this->*callback;
  if (action) action();
}

void Elements_Roll_Mere_Customization::Init() {
  faceDefinitions = faces_support::PlusDefinitions();
  // Listeners are added once for the life of the view. A second Init only fetches the definitions
  // again and hides the banner; without the flag one click would raise its callback twice.
  if (!wired_) {
    wired_ = true;
    // The listeners hold this weak pointer, not the view, and do nothing once the view has gone.
    const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
    if (eng::Button* submit = submitButton.Get()) {
      submit->OnClick().AddListener([self] {
        if (self) self->OnSubmitButtonClicked();
      });
    }
    // Makes a listener that raises one callback and then restarts the idle hand timer. The view is
    // checked again after the callback, because opening a popup or leaving the screen may have
    // destroyed it.
    auto raise = [self](std::function<void()> Elements_Roll_Mere_Customization::*callback,
                        bool resetHand) {
      return [self, callback, resetHand] {
        if (!self) return;
        self->Raise(callback);
        if (self && resetHand) self->ResetTimerUntilHandShows();
      };
    };
    if (eng::Button* help = helpButton.Get()) {
      help->OnClick().AddListener(
          raise(&Elements_Roll_Mere_Customization::onHelpButtonClicked, true));
    }
    for (Button_Roll_Mere_Die_Face* header : {firstFaceButton.Get(), secondFaceButton.Get()}) {
      if (header != nullptr && header->button) {
        header->button->OnClick().AddListener(
            raise(&Elements_Roll_Mere_Customization::onDiceFacePreviewButtonClicked, true));
      }
    }
    if (eng::Button* scorecard = scorecardButton.Get()) {
      scorecard->OnClick().AddListener(
          raise(&Elements_Roll_Mere_Customization::onScorecardButtonClicked, true));
    }
    if (Handler_Roll_Mere_Slider_Snap* snap = sliderSnapHandler.Get()) {
      // Letting go of the handle snaps it to a whole side; touching it stops a running snap and
      // the hand, so neither pulls against the finger.
      snap->pointerUp = [self] {
        if (self) self->SnapSliderToNearestValue();
      };
      snap->pointerDown = [self] {
        if (self) self->ResetTimersAndAnimations();
      };
    }
    if (eng::Slider* shown = slider.Get()) {
      shown->OnValueChanged().AddListener([self](float value) {
        Elements_Roll_Mere_Customization* view = self.Get();
        // Changes made while settingSlider_ is set come from the code itself, in InitSlider and
        // SetIncomingFace, and must not count as a choice by the player.
        if (view == nullptr || view->settingSlider_) return;
        // The handle moves freely between sides: 2.4 counts as side 2 and 2.6 as side 3.
        const int32_t side = RoundHalfEven(value);
        // The steps of a snap arrive here too. Cancelling on them would remove the very snap that
        // is moving the slider.
        if (!view->snapTween_) view->CancelAnimations();
        view->ResetTimerUntilHandShows();
        view->OnSliderValueChanged(side);
        // Checked again before the members are used, since the call above reaches out to audio and
        // vibration.
        if (!self) return;
        auto action = view->onSliderChanged_;
        if (action) action(side);
      });
    }
    SetupHandAnimations();
  }
  SetHintBannerVisible(false, false, std::string());
}

// Returns the view to its first step: slider on side 0, no submitted sides, header marks cleared.
// The controller sets the step number and row positions afterwards, so this has to run before
// those calls or it would undo them.
void Elements_Roll_Mere_Customization::PrepareToShow() {
  SetSubmitButtonHintActive(false);
  ShowInitialSetup();
  HideHand();
  SetInitialSliderValue(0);
  replacementNumber = 1;
  selectedFaceIndexes.clear();
  SetDimmer(firstFaceButton.Get(), false, kClear);
  SetCheck(firstFaceCheckboxTransform.Get(), false, 0.0f);
  if (Button_Roll_Mere_Die_Face* second = secondFaceButton.Get()) {
    // The second header face starts darkened because its turn comes after the first.
    if (eng::Image* dimmer = second->dimmerImage.Get())
      dimmer->SetColor(headerDiceButtonDimmerColor);
  }
}

void Elements_Roll_Mere_Customization::ShowInitialSetup() {
  Logic_Roll_Mere_Game* logic = Logic();
  Model_Roll_Mere_Game* human = logic != nullptr ? logic->humanGameModel() : nullptr;
  // Without the game logic, its rules or the player's model, the full length of the row is used as
  // the number of sides.
  int32_t n = static_cast<int32_t>(originalFaceButtons.size());
  if (logic != nullptr && human != nullptr) {
    // The number of sides depends on whether the player's game is the tutorial one.
    if (auto rules = logic->yachtGameRules()) n = rules->GetLogicalDieFaceCount(human->isFTUE);
  }
  SetupFaceButtonList(originalFaceButtons, n);
  SetupFaceButtonList(firstReplacementFaceButtons, n);
  SetupFaceButtonList(secondReplacementFaceButtons, n);
  ResetTimerUntilHandShows();
  // The slider's range has to follow the number of sides before a value is set on it.
  InitSlider(n);
  if (eng::Animation* animation = customizationCompleteAnimation.Get();
      animation != nullptr && animation->Clip()) {
    // Puts the completion animation in its first pose, so a pose left by an earlier showing is not
    // seen.
    animation->SampleClipAt(animation->Clip()->Name(), 0.0f);
  }
}

void Elements_Roll_Mere_Customization::SetupFaceButtonList(const FaceRow& list, int32_t faceCount) {
  const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
  // Runs to the shorter of the two rows, so a replacement row of a different length is not read
  // past its end.
  for (size_t i = 0; i < originalFaceButtons.size() && i < list.size(); ++i) {
    Button_Roll_Mere_Die_Face* face = list[i].Get();
    if (face == nullptr) continue;
    // With 6 sides and a row of 8, buttons 6 and 7 are hidden.
    face->SetVisible(static_cast<int32_t>(i) < faceCount);
    face->SetBackground(defaultFaceButtonSprite);
    face->SetDimmerVisible(true);
    if (eng::Button* button = face->button.Get()) {
      // The setup runs again on each showing and layout change. Clearing first keeps one click
      // from choosing the side several times; it also removes listeners added elsewhere to these
      // buttons.
      button->OnClick().RemoveAllListeners();
      const auto side = static_cast<int32_t>(i);
      button->OnClick().AddListener([self, side] {
        if (self) self->HandleOnFaceButtonClicked(side);
      });
    }
  }
}

void Elements_Roll_Mere_Customization::SetSliderValue(float value) {
  if (eng::Slider* shown = slider.Get()) shown->SetValue(value);
}

void Elements_Roll_Mere_Customization::InitSlider(int32_t faceCount) {
  if (eng::Slider* shown = slider.Get()) {
    // The value listener ignores whatever the slider reports while its range changes, so the setup
    // does not dismiss hints or play the slider sound.
    settingSlider_ = true;
    shown->SetMinValue(0.0f);
    // Sides count from 0: 6 faces give the range 0 to 5, and 0 faces give 0 to 0 rather than a
    // negative maximum.
    shown->SetMaxValue(static_cast<float>(std::max(faceCount - 1, 0)));
    settingSlider_ = false;
  }
  if (eng::Slider* ghost = ghostSlider.Get()) {
    ghost->SetMinValue(0.0f);
    ghost->SetMaxValue(static_cast<float>(std::max(faceCount - 1, 0)));
  }
}

void Elements_Roll_Mere_Customization::SetInitialSliderValue(int32_t value) {
  // The rows are painted directly and do not depend on the slider reporting a change, which
  // matters when it already stands on this value.
  SetFaceSelection(value);
  SetSliderValue(static_cast<float>(value));
}

void Elements_Roll_Mere_Customization::AddSelectedFaceIndex(int32_t side) {
  // Keeps the order of submission, because entry k is later paired with incoming face k. Choosing
  // side 3 twice leaves the single entry 3, and the completion then counts one side.
  if (std::find(selectedFaceIndexes.begin(), selectedFaceIndexes.end(), side) ==
      selectedFaceIndexes.end()) {
    selectedFaceIndexes.push_back(side);
  }
}

void Elements_Roll_Mere_Customization::SetRow(eng::LayoutRect* rect, eng::CanvasGroup* group,
                                              bool shown, const Anchors& at, float alpha) {
  if (rect != nullptr) {
    rect->GetSceneObject()->SetActive(shown);
    // Both ends are the same anchors, so the row is put there without any movement.
    Place(rect, at, at, 0.0f);
  }
  SetAlpha(group, alpha);
}

// Sets the resting picture of either step without animation. Before the first replacement the
// original row is on the left and the first replacement row on the right, with the third row
// hidden off to the right. After it, the original row is hidden off to the left and the other two
// have each moved one place.
void Elements_Roll_Mere_Customization::SetFirstReplacementComplete(bool complete,
                                                                   bool secondReplacementPending) {
  const Anchors offLeft = Sum(leftAnchors, offScreenLeftAnchorOffsets);
  const Anchors offRight = Sum(rightAnchors, offScreenRightAnchorOffsets);
  if (Button_Roll_Mere_Die_Face* first = firstFaceButton.Get()) {
    first->SetBackground(complete ? defaultFaceButtonSprite : selectedFaceButtonSprite);
    // The finished header face is darkened and checked, while the one being worked on is clear and
    // has the selected background.
    SetDimmer(first, complete, complete ? headerDiceButtonDimmerColor : kClear);
  }
  SetCheck(firstFaceCheckboxTransform.Get(), complete, complete ? 1.0f : 0.0f);
  if (eng::SceneObject* second = secondFaceButtonObject.Get())
    second->SetActive(secondReplacementPending);
  if (Button_Roll_Mere_Die_Face* second = secondFaceButton.Get()) {
    second->SetBackground(complete ? selectedFaceButtonSprite : defaultFaceButtonSprite);
    SetDimmer(second, !complete, complete ? kClear : headerDiceButtonDimmerColor);
  }
  // The second check mark is shown by the final check mark tween, not by this layout.
  SetCheck(secondFaceCheckboxTransform.Get(), false, 0.0f);
  SetRow(originalFaceButtonsRectTransform.Get(), originalFaceButtonsCanvasGroup.Get(), !complete,
         complete ? offLeft : leftAnchors, complete ? 0.0f : 1.0f);
  // This row is visible in both steps: it is the result of the first replacement and the starting
  // die of the second.
  SetRow(firstReplacementFaceButtonsRectTransform.Get(),
         firstReplacementFaceButtonsCanvasGroup.Get(), true, complete ? leftAnchors : rightAnchors,
         1.0f);
  SetRow(secondReplacementFaceButtonsRectTransform.Get(),
         secondReplacementFaceButtonsCanvasGroup.Get(), complete,
         complete ? rightAnchors : offRight, complete ? 1.0f : 0.0f);
  SetHeaderText(secondReplacementPending);
}

void Elements_Roll_Mere_Customization::SetHeaderText(bool plural) {
  if (eng::Label* label = headerText.Get()) {
    label->SetText(faces_support::Text(plural ? "ROLLMERE_CUSTOMIZATION_HEADER_PLURAL"
                                              : "ROLLMERE_CUSTOMIZATION_HEADER_SINGULAR"));
  }
}

void Elements_Roll_Mere_Customization::SetIncomingFace(const Face_Yacht_Die& face,
                                                       int32_t sliderIndex) {
  incomingFace = face;
  // The slider is moved silently and the side is then applied by a direct call. The rows are
  // repainted even if the slider was already there, and the controller is not told, so placing a
  // new face does not dismiss hints or restart the hint timer.
  settingSlider_ = true;
  SetSliderValue(static_cast<float>(sliderIndex));
  settingSlider_ = false;
  OnSliderValueChanged(sliderIndex);
  RefreshIncomingFaceOnSlider();
}

void Elements_Roll_Mere_Customization::SetAllIncomingFaces(
    const std::vector<Face_Yacht_Die>& faces) {
  allIncomingFaces = faces;
  // Without definitions the header faces keep their old pictures, but the second one is still
  // shown or hidden by the number of faces.
  if (!faces.empty() && faceDefinitions) {
    if (Button_Roll_Mere_Die_Face* first = firstFaceButton.Get())
      first->ShowFace(*faceDefinitions, faces[0]);
  }
  if (eng::SceneObject* second = secondFaceButtonObject.Get()) second->SetActive(faces.size() > 1);
  if (faces.size() > 1 && faceDefinitions) {
    if (Button_Roll_Mere_Die_Face* second = secondFaceButton.Get())
      second->ShowFace(*faceDefinitions, faces[1]);
  }
}

void Elements_Roll_Mere_Customization::SetFaceButtons(const std::vector<Face_Yacht_Die>& faces,
                                                      int32_t r) {
  for (size_t i = 0; i < originalFaceButtons.size(); ++i) {
    Button_Roll_Mere_Die_Face* button = originalFaceButtons[i].Get();
    if (button == nullptr) continue;
    // Buttons beyond the sides of the die are hidden, not left with an old face.
    if (i >= faces.size()) {
      button->SetVisible(false);
      continue;
    }
    // A face without values cannot be drawn; it is logged and its button stays as it was.
    if (faces[i].values.empty()) {
      KVX::KVXLogger::LogErrorFormat(
          "Elements_Roll_Mere_Customization.SetFaceButtons: face {0} is null", i);
      continue;
    }
    button->SetVisible(true);
    if (faceDefinitions) button->ShowFace(*faceDefinitions, faces[i]);
  }
  // At the first step the replacement row starts as a copy of the original one. At the second, the
  // first replacement row, which carries the first new face, is the die to start from and is
  // copied on to the third row.
  if (r == 1) {
    CopyFaceButtons(originalFaceButtons, firstReplacementFaceButtons);
  } else {
    CopyFaceButtons(firstReplacementFaceButtons, secondReplacementFaceButtons);
  }
}

void Elements_Roll_Mere_Customization::CopyFaceButtons(const FaceRow& from, const FaceRow& to) {
  // Pairs the rows up to the shorter length. A missing target is logged, a missing source is
  // passed over.
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
    Button_Roll_Mere_Die_Face* source = from[i].Get();
    Button_Roll_Mere_Die_Face* target = to[i].Get();
    if (target == nullptr) {
      KVX::KVXLogger::LogErrorFormat(
          "Elements_Roll_Mere_Customization.SetFaceButtons: face {0} is null", i);
      continue;
    }
    if (source == nullptr) continue;
    target->SetVisible(true);
    target->CopyValueFrom(*source);
  }
}

const Elements_Roll_Mere_Customization::FaceRow*
Elements_Roll_Mere_Customization::GetLeftSideFaceButtons(int32_t r) const {
  // The left row shows the die before the current replacement. The first replacement row serves as
  // the right row in step 1 and as the left row in step 2. Any other number is logged and gives
  // null, which the callers check.
  if (r == 1) return &originalFaceButtons;
  if (r == 2) return &firstReplacementFaceButtons;
  KVX::KVXLogger::LogError(
      "Elements_Roll_Mere_Customization.GetLeftSideFaceButtons: invalid replacement number");
  return nullptr;
}

const Elements_Roll_Mere_Customization::FaceRow*
Elements_Roll_Mere_Customization::GetRightSideFaceButtons(int32_t r) const {
  // The right row shows the die with the incoming face on the chosen side; it is the row after the
  // one GetLeftSideFaceButtons gives for the same number.
  if (r == 1) return &firstReplacementFaceButtons;
  if (r == 2) return &secondReplacementFaceButtons;
  KVX::KVXLogger::LogError(
      "Elements_Roll_Mere_Customization.GetRightSideFaceButtons: invalid replacement number");
  return nullptr;
}

void Elements_Roll_Mere_Customization::SetFaceSelection(int32_t side) {
  // Needs the definitions and an incoming face; before SetIncomingFace has run there is nothing to
  // preview and the rows stay untouched.
  if (!faceDefinitions || !incomingFace) return;
  const FaceRow* left = GetLeftSideFaceButtons(replacementNumber);
  const FaceRow* right = GetRightSideFaceButtons(replacementNumber);
  if (left == nullptr || right == nullptr) return;
  for (size_t k = 0; k < left->size(); ++k) {
    Button_Roll_Mere_Die_Face* l = (*left)[k].Get();
    Button_Roll_Mere_Die_Face* r = k < right->size() ? (*right)[k].Get() : nullptr;
    if (l != nullptr) {
      l->SetBackground(defaultFaceButtonSprite);
      l->SetDimmerVisible(true);
    }
    if (r != nullptr) {
      r->SetBackground(defaultFaceButtonSprite);
      r->SetDimmerVisible(true);
      // Taking the left face back undoes the previous preview: when the choice goes from side 2 to
      // side 3, side 2 on the right shows its old face again.
      if (l != nullptr) r->CopyValueFrom(*l);
    }
  }
  // A side outside the row leaves both rows unselected and hides the arrow.
  const bool inRow = side >= 0 && side < static_cast<int32_t>(left->size());
  if (inRow) {
    const auto k = static_cast<size_t>(side);
    if (Button_Roll_Mere_Die_Face* l = (*left)[k].Get()) {
      l->SetBackground(selectedFaceButtonSprite);
      l->SetDimmerVisible(false);
    }
    if (k < right->size()) {
      if (Button_Roll_Mere_Die_Face* r = (*right)[k].Get()) {
        r->SetBackground(selectedFaceButtonSprite);
        // Only a preview: the player's die changes when the side is submitted.
        r->ShowFace(*faceDefinitions, *incomingFace);
        r->SetDimmerVisible(false);
      }
    }
  }
  if (eng::Image* arrow = sliderArrow.Get()) arrow->GetSceneObject()->SetActive(inRow);
}

void Elements_Roll_Mere_Customization::OnSliderValueChanged(int32_t side) {
  // Sound and vibration mark a real change of side. Calls with the same side, as when a new
  // incoming face is placed, repaint quietly. The comparison has to come before the new index is
  // stored.
  if (side != selectedFaceIndex) {
    if (Manager_Roll_Mere_Audio* audio = Audio()) audio->PlayMoved_SliderSound();
    faces_support::VibrateMild();
  }
  selectedFaceIndex = side;
  SetFaceSelection(side);
  RefreshIncomingFaceOnSlider();
}

void Elements_Roll_Mere_Customization::RefreshIncomingFaceOnSlider() {
  if (!incomingFace) return;
  // The handle carries the incoming face itself, and a special symbol also gets its own frame.
  const bool special = incomingFace->IsSpecialSymbol();
  if (eng::Image* frame = sliderHandleFrameImage.Get()) {
    frame->SetSprite(special ? specialSliderHandleSprite : defaultSliderHandleSprite);
  }
  if (faceDefinitions) {
    if (eng::Image* dice = sliderDiceImage.Get()) {
      dice->SetSprite(faceDefinitions->GetSpriteForFace(&*incomingFace));
      dice->SetColor(faceDefinitions->GetColorForFace(&*incomingFace));
    }
  }
  if (eng::Image* overlay = sliderWildDiceImageOverlay.Get())
    overlay->GetSceneObject()->SetActive(incomingFace->IsWildFace());
}

void Elements_Roll_Mere_Customization::SetPopupRect(const eng::Rect& rect) {
  eng::LayoutRect* own = GetComponent<eng::LayoutRect>();
  if (own == nullptr) return;
  // The board's size plus a fixed offset, which lets the popup be somewhat larger or smaller than
  // the board.
  own->SetSizeDelta(
      eng::Vector2(rect.width + popupSizeDeltaOffset.x, rect.height + popupSizeDeltaOffset.y));
  // The rectangle's x and y are its lower corner, so half the size is added to reach the centre: x
  // -540 with width 1080 gives 0.
  own->SetAnchoredPosition(eng::Vector2(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f));
}

void Elements_Roll_Mere_Customization::SetSubmitButtonHintActive(bool active) {
  eng::Image* highlight = submitButtonHighlight.Get();
  if (highlight == nullptr) return;
  highlight->GetSceneObject()->SetActive(active);
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return;
  if (!active) {
    // This ends every pulse followed by the board's hint tracker, not just the one on this button.
    ui->gameContainer().EndHintTween();
    return;
  }
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  // The board owns and tracks the pulse, so it can be ended through the board without this view
  // keeping it.
  ui->gameContainer().StartTrackedHintTweenForImage(highlight, p.hintHighlightTweenDuration,
                                                    p.hintHighlightColor, p.hintHighlightCurve);
}

void Elements_Roll_Mere_Customization::SetGhostSliderActive(bool active, int32_t targetIndex) {
  eng::Slider* ghost = ghostSlider.Get();
  if (ghost == nullptr) return;
  ghost->GetSceneObject()->SetActive(active);
  // The rows are those of the current step, so the replacement number has to be up to date before
  // the ghost is shown.
  const FaceRow* left = GetLeftSideFaceButtons(replacementNumber);
  const FaceRow* right = GetRightSideFaceButtons(replacementNumber);
  if (left != nullptr && right != nullptr) {
    for (size_t k = 0; k < left->size(); ++k) {
      const auto index = static_cast<int32_t>(k);
      // The target is tested first: if the suggested side is also the selected one, it takes the
      // hint sprite and not the selected one.
      const std::shared_ptr<eng::Sprite>& sprite = index == targetIndex ? hintFaceButtonSprite
                                                   : index == selectedFaceIndex
                                                       ? selectedFaceButtonSprite
                                                       : defaultFaceButtonSprite;
      if (Button_Roll_Mere_Die_Face* l = (*left)[k].Get()) l->SetBackground(sprite);
      if (k < right->size()) {
        if (Button_Roll_Mere_Die_Face* r = (*right)[k].Get()) r->SetBackground(sprite);
      }
    }
  }
  // The old loop is taken out of the member before it is removed, so two loops never move the
  // ghost together and a callback finds no tween here.
  if (auto running = std::move(ghostSliderTween_)) {
    ghostSliderTween_ = nullptr;
    running->Remove(true, true);
  }
  if (!active) return;
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
  const float minAlpha = p.ghostSliderMinAlpha;
  const float maxAlpha = p.ghostSliderMaxAlpha;
  const eng::AnimationCurve fade = p.ghostSliderFadeCurve;
  const eng::AnimationCurve position = p.ghostSliderPositionCurve;
  const auto target = static_cast<float>(targetIndex);
  ghostSliderTween_ = Tween(
      [self, minAlpha, maxAlpha, fade, position, target](float t, bool) {
        Elements_Roll_Mere_Customization* view = self.Get();
        if (view == nullptr) return;
        SetAlpha(view->ghostSliderCanvasGroup.Get(),
                 minAlpha + (maxAlpha - minAlpha) * eng::Mathf::Clamp01(fade.Evaluate(t)));
        eng::Slider* real = view->slider.Get();
        eng::Slider* ghostShown = view->ghostSlider.Get();
        if (real == nullptr || ghostShown == nullptr) return;
        // The real slider is read at each step, so the ghost sets out from where the handle is
        // now. From side 1 to target 5, a curve value of 0.5 puts it at 3.
        const float from = real->Value();
        // Set without notification, because the ghost is a picture and not a choice of side.
        ghostShown->SetValueWithoutNotify(from + (target - from) *
                                                     eng::Mathf::Clamp01(position.Evaluate(t)));
      },
      p.ghostSliderFadeDuration, 0.0f, Easing::Linear, Style::Loop);
  ghostSliderTween_->Start();
}

void Elements_Roll_Mere_Customization::SetHintBannerVisible(bool visible, bool animate,
                                                            const std::string& text) {
  Banner_Roll_Mere_Modular_Hint* banner = hintBanner.Get();
  if (banner == nullptr) return;
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  // There are three ways: shown with animation, hidden with animation, or switched at once. The
  // last is used for setup and for hiding a banner that was not on show.
  if (animate && visible) {
    banner->GetSceneObject()->SetActive(true);
    // It stays until the next change of side hides it.
    banner->ShowBannerWithText(text, p.customizationHintDuration, 0.0f, -1.0f, nullptr);
  } else if (animate) {
    banner->HideBanner(p.customizationHintDuration, p.customizationHintDelay, nullptr);
  } else {
    // An empty text keeps the one already on the banner.
    if (!text.empty()) banner->SetHintText(text);
    banner->GetSceneObject()->SetActive(visible);
  }
}

void Elements_Roll_Mere_Customization::HandleOnFaceButtonClicked(int32_t side) {
  // The side is chosen at once and does not wait for the slider to arrive. While the slider then
  // travels, its listener runs the selection over the sides in between until it settles on the
  // clicked one.
  OnSliderValueChanged(side);
  eng::Slider* shown = slider.Get();
  if (shown == nullptr) return;
  // The earlier snap goes first, so that two tweens do not drive the slider at the same time.
  if (snapTween_) snapTween_->Remove(false, false);
  const float from = shown->Value();
  const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
  const auto to = static_cast<float>(side);
  snapTween_ = Tween(
      [self, from, to](float t, bool) {
        if (self) self->SetSliderValue(from + eng::Mathf::Clamp01(t) * (to - from));
      },
      snapAnimDuration, 0.0f, Easing::BounceOut);
  // Sets the exact whole value at the end, whatever the last step of the bounce gave.
  snapTween_->SetOnTweenCompleted([self, to] {
    if (self) self->SetSliderValue(to);
  });
  snapTween_->Start();
}

void Elements_Roll_Mere_Customization::SnapSliderToNearestValue() {
  eng::Slider* shown = slider.Get();
  // A release before the view has been shown is ignored; SetHasShown opens the way from
  // ViewWasShown.
  if (!viewHasShown || shown == nullptr) return;
  const float from = shown->Value();
  // A handle let go at 2.6 goes to 3; one let go at exactly 2.5 goes to 2, the even neighbour.
  const auto to = static_cast<float>(RoundHalfEven(from));
  if (snapTween_) snapTween_->Remove(false, false);
  const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
  snapTween_ = Tween(
      [self, from, to](float t, bool) {
        if (self) self->SetSliderValue(from + eng::Mathf::Clamp01(t) * (to - from));
      },
      snapAnimDuration, 0.0f, Easing::BounceOut);
  snapTween_->SetOnTweenCompleted([self, to] {
    if (self) self->SetSliderValue(to);
  });
  snapTween_->Start();
}

void Elements_Roll_Mere_Customization::CancelAnimations() {
  // The member is cleared before the removal. Finishing the snap can move the slider, whose
  // listener then comes back here; the nested call finds no snap and does not remove it twice.
  if (auto snap = std::move(snapTween_)) {
    snapTween_ = nullptr;
    snap->Remove(true, true);
  }
  if (handPlaying_) {
    // Cleared before the animation is stopped, so the hand already counts as gone if stopping
    // calls back.
    handPlaying_ = false;
    HideHand();
    if (eng::Animation* animation = handAnimation.Get()) animation->Stop();
  }
}

void Elements_Roll_Mere_Customization::SetupHandAnimations() {
  eng::Animation* animation = handAnimation.Get();
  if (animation == nullptr) return;
  for (const auto& clip : {handAnimationClipForward, handAnimationClipReverse}) {
    // Either clip may be missing; ShowHandAnimation then shows nothing for that direction.
    if (clip) animation->AddClipIfMissing(clip, clip->Name());
  }
}

void Elements_Roll_Mere_Customization::ResetTimerUntilHandShows() {
  // Each interaction replaces the timer, so the hand comes only after a full idle period counted
  // from the last one.
  if (auto timer = std::move(timerUntilHandShows_)) {
    timerUntilHandShows_ = nullptr;
    timer->Stop();
  }
  const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
  timerUntilHandShows_ = std::make_shared<KVX::KVXCountdownTimer>(
      timeUntilHandShowsWithoutInteraction, [self](KVX::KVXTimerBase*) {
        Elements_Roll_Mere_Customization* view = self.Get();
        if (view == nullptr) return;
        // The finished timer is let go before the hand starts; a new one is made when the hand
        // animation ends.
        view->timerUntilHandShows_ = nullptr;
        view->ShowHandAnimation();
      });
  timerUntilHandShows_->Start();
}

void Elements_Roll_Mere_Customization::ResetTimersAndAnimations() {
  CancelAnimations();
  ResetTimerUntilHandShows();
}

void Elements_Roll_Mere_Customization::ShowHandAnimation() {
  eng::Animation* animation = handAnimation.Get();
  if (!handEnabled || animation == nullptr) return;
  if (handPlaying_) animation->Stop();
  handPlaying_ = false;
  // The flag is set when the idle hand comes up, not when the screen opens.
  if (Logic_Roll_Mere_Game* logic = Logic()) logic->hasSeenDiceCustomizationScreen = true;
  // Picks the direction by where the slider stands. With 6 buttons the middle is 3, so sides 0 to
  // 3 use the forward clip and sides 4 and 5 the reverse one. The division drops any remainder.
  const bool reverse = selectedFaceIndex > static_cast<int32_t>(originalFaceButtons.size()) / 2;
  const std::shared_ptr<eng::AnimationClip> clip =
      reverse ? handAnimationClipReverse : handAnimationClipForward;
  if (!clip) return;
  animation->AddClipIfMissing(clip, clip->Name());
  animation->SetClip(clip);
  if (eng::Image* hand = handAnimationImage.Get()) hand->GetSceneObject()->SetActive(true);
  const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
  // The result of PlayOnce tells whether the hand really runs. At the end of the clip the idle
  // timer is armed again, so the hand returns for as long as the player does nothing.
  handPlaying_ = animation->PlayOnce(clip->Name(), [self] {
    Elements_Roll_Mere_Customization* view = self.Get();
    if (view == nullptr) return;
    view->handPlaying_ = false;
    view->HideHand();
    view->ResetTimerUntilHandShows();
  });
}

void Elements_Roll_Mere_Customization::OnDestroy() {
  // The idle timer and the looping ghost would otherwise go on after the view. The tweens that
  // play once end by themselves, and their callbacks check their weak pointers.
  if (auto timer = std::move(timerUntilHandShows_)) timer->Stop();
  if (auto ghost = std::move(ghostSliderTween_)) ghost->Remove(false, false);
}

void Elements_Roll_Mere_Customization::HideHand() {
  if (eng::Image* hand = handAnimationImage.Get()) hand->GetSceneObject()->SetActive(false);
}

void Elements_Roll_Mere_Customization::CancelSequences() {
  // Taken out of the member first, so a callback raised by the cancellation finds no sequence to
  // cancel again.
  if (auto sequence = std::move(secondCustomizationSequence_)) {
    secondCustomizationSequence_ = nullptr;
    sequence->CancelSequence(false, true);
  }
}

void Elements_Roll_Mere_Customization::OnSubmitButtonClicked() {
  // Checks the side against the length of the row; the controller checks it again against the
  // player's die, which may have fewer sides.
  if (selectedFaceIndex < 0 ||
      selectedFaceIndex >= static_cast<int32_t>(originalFaceButtons.size()))
    return;
  // A local copy, because the submission can lead to the dismissal of the screen that owns this
  // view.
  auto action = onCustomizationSubmitted;
  if (action) action(selectedFaceIndex);
}

const KVX::KVXPresentationParams* Elements_Roll_Mere_Customization::GetPresentationParams() {
  // The way the popup is presented depends on how many sides have been submitted so far: one, two
  // or more, or none. When the matching set is missing, the base class's parameters are used.
  if (selectedFaceIndexes.size() == 1 && singleFacePresentationParams)
    return singleFacePresentationParams.get();
  if (selectedFaceIndexes.size() >= 2 && twoFacePresentationParams)
    return twoFacePresentationParams.get();
  return KVX::KVXMultiLayoutElementBase::GetPresentationParams();
}

// Animates from the first step to the second with four tweens in one group: the original row
// leaves to the left, the middle row slides into its place, the third row enters from the right,
// and the header's check mark lands. The delays in the animation parameters decide how the four
// overlap.
void Elements_Roll_Mere_Customization::TransitionToSecondReplacement(
    std::function<void()> refreshSlider) {
  CancelAnimations();
  CancelSequences();
  // The controller has already put the layouts in the second step's resting picture. The shown one
  // is set back to the first step here, so that the movement has somewhere to start.
  SetFirstReplacementComplete(false, true);
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  const Anchors left = leftAnchors;
  const Anchors right = rightAnchors;
  const Anchors offLeft = Sum(leftAnchors, offScreenLeftAnchorOffsets);
  const Anchors offRight = Sum(rightAnchors, offScreenRightAnchorOffsets);
  const eng::ObjPtr<Elements_Roll_Mere_Customization> self(this);
  auto group = KVX::KVXTweenSequencer::Create();

  const eng::AnimationCurve leftFade = p.secondCustomizationLeftFadeCurve;
  const eng::AnimationCurve leftMove = p.secondCustomizationLeftFadePositionCurve;
  auto fadeOut = Tween(
      [self, left, offLeft, leftFade, leftMove](float t, bool) {
        Elements_Roll_Mere_Customization* view = self.Get();
        if (view == nullptr) return;
        const float a = eng::Mathf::Clamp01(leftFade.Evaluate(t));
        SetAlpha(view->originalFaceButtonsCanvasGroup.Get(), 1.0f - a);
        // The slider fades out with the old row and comes back with the new one. Both tweens write
        // the same canvas group, so the parameters have to let the first finish before the second
        // begins.
        SetAlpha(view->sliderCanvasGroup.Get(), 1.0f - a);
        Place(view->originalFaceButtonsRectTransform.Get(), left, offLeft,
              eng::Mathf::Clamp01(leftMove.Evaluate(t)));
      },
      p.secondCustomizationLeftFadeDuration, p.secondCustomizationLeftFadeDelay);
  // The starting picture is set again when the tween begins, because its delay may let some time
  // pass after the setup above.
  fadeOut->AddOnTweenBegan([self, left] {
    Elements_Roll_Mere_Customization* view = self.Get();
    if (view == nullptr) return;
    if (eng::LayoutRect* row = view->originalFaceButtonsRectTransform.Get())
      row->GetSceneObject()->SetActive(true);
    SetAlpha(view->originalFaceButtonsCanvasGroup.Get(), 1.0f);
    SetAlpha(view->sliderCanvasGroup.Get(), 1.0f);
    Place(view->originalFaceButtonsRectTransform.Get(), left, left, 0.0f);
  });
  // The end state is written outright and does not rely on the curve reaching 1. The row is
  // switched off once it is off screen.
  fadeOut->SetOnTweenCompleted([self, offLeft, refreshSlider] {
    Elements_Roll_Mere_Customization* view = self.Get();
    if (view == nullptr) return;
    SetAlpha(view->originalFaceButtonsCanvasGroup.Get(), 0.0f);
    if (eng::LayoutRect* row = view->originalFaceButtonsRectTransform.Get()) {
      Place(row, offLeft, offLeft, 0.0f);
      row->GetSceneObject()->SetActive(false);
    }
    // Runs while the slider is fully transparent, so the handle changes its face and place unseen.
    if (refreshSlider) refreshSlider();
  });
  group->AddTweener(fadeOut);

  const eng::AnimationCurve rightMove = p.secondCustomizationRightMoveCurve;
  auto slide = Tween(
      [self, left, right, rightMove](float t, bool) {
        // The row that showed the result of the first replacement becomes the starting die of the
        // second.
        if (self)
          Place(self->firstReplacementFaceButtonsRectTransform.Get(), right, left,
                eng::Mathf::Clamp01(rightMove.Evaluate(t)));
      },
      p.secondCustomizationRightMoveDuration, p.secondCustomizationRightMoveDelay);
  slide->AddOnTweenBegan([self, right] {
    if (self) Place(self->firstReplacementFaceButtonsRectTransform.Get(), right, right, 0.0f);
  });
  slide->SetOnTweenCompleted([self, left] {
    if (self) Place(self->firstReplacementFaceButtonsRectTransform.Get(), left, left, 0.0f);
  });
  group->AddTweener(slide);

  const eng::AnimationCurve rightFade = p.secondCustomizationRightFadeCurve;
  const eng::AnimationCurve rightFadeMove = p.secondCustomizationRightFadePositionCurve;
  auto fadeIn = Tween(
      [self, right, offRight, rightFade, rightFadeMove](float t, bool) {
        Elements_Roll_Mere_Customization* view = self.Get();
        if (view == nullptr) return;
        const float a = eng::Mathf::Clamp01(rightFade.Evaluate(t));
        SetAlpha(view->secondReplacementFaceButtonsCanvasGroup.Get(), a);
        SetAlpha(view->sliderCanvasGroup.Get(), a);
        Place(view->secondReplacementFaceButtonsRectTransform.Get(), offRight, right,
              eng::Mathf::Clamp01(rightFadeMove.Evaluate(t)));
      },
      p.secondCustomizationRightFadeDuration, p.secondCustomizationRightFadeDelay);
  // The row was switched off by the reset above, so it has to be activated here; it starts
  // transparent and off screen to keep it from flashing up.
  fadeIn->AddOnTweenBegan([self, offRight] {
    Elements_Roll_Mere_Customization* view = self.Get();
    if (view == nullptr) return;
    if (eng::LayoutRect* row = view->secondReplacementFaceButtonsRectTransform.Get())
      row->GetSceneObject()->SetActive(true);
    SetAlpha(view->secondReplacementFaceButtonsCanvasGroup.Get(), 0.0f);
    SetAlpha(view->sliderCanvasGroup.Get(), 0.0f);
    Place(view->secondReplacementFaceButtonsRectTransform.Get(), offRight, offRight, 0.0f);
  });
  fadeIn->SetOnTweenCompleted([self, right] {
    Elements_Roll_Mere_Customization* view = self.Get();
    if (view == nullptr) return;
    SetAlpha(view->secondReplacementFaceButtonsCanvasGroup.Get(), 1.0f);
    SetAlpha(view->sliderCanvasGroup.Get(), 1.0f);
    Place(view->secondReplacementFaceButtonsRectTransform.Get(), right, right, 0.0f);
  });
  group->AddTweener(fadeIn);

  const float startScale = p.secondCustomizationCheckboxStartScale;
  const float endScale = p.secondCustomizationCheckboxEndScale;
  const eng::AnimationCurve check = p.secondCustomizationCheckboxCurve;
  auto stamp = Tween(
      [self, startScale, endScale, check](float t, bool) {
        Elements_Roll_Mere_Customization* view = self.Get();
        if (view == nullptr) return;
        // One curve value drives all three changes: at 0.25 the first header's dimmer has opacity
        // 0.125, the second's 0.375, and the check mark has gone a quarter of the way between its
        // scales.
        const float c = eng::Mathf::Clamp01(check.Evaluate(t));
        const eng::Color dim = headerDiceButtonDimmerColor;
        SetDimmer(view->firstFaceButton.Get(), true,
                  eng::Color{dim.r * c, dim.g * c, dim.b * c, dim.a * c});
        SetDimmer(view->secondFaceButton.Get(), true,
                  eng::Color{dim.r * (1 - c), dim.g * (1 - c), dim.b * (1 - c), dim.a * (1 - c)});
        SetCheck(view->firstFaceCheckboxTransform.Get(), true,
                 startScale + (endScale - startScale) * c);
      },
      p.secondCustomizationCheckboxDuration, p.secondCustomizationCheckboxDelay);
  // The header backgrounds swap as the check mark starts to land, which moves the selected look
  // from the first face to the second.
  stamp->AddOnTweenBegan([self, startScale] {
    Elements_Roll_Mere_Customization* view = self.Get();
    if (view == nullptr) return;
    SetDimmer(view->firstFaceButton.Get(), true, kClear);
    if (Button_Roll_Mere_Die_Face* first = view->firstFaceButton.Get())
      first->SetBackground(view->defaultFaceButtonSprite);
    SetDimmer(view->secondFaceButton.Get(), true, headerDiceButtonDimmerColor);
    if (Button_Roll_Mere_Die_Face* second = view->secondFaceButton.Get())
      second->SetBackground(view->selectedFaceButtonSprite);
    SetCheck(view->firstFaceCheckboxTransform.Get(), true, startScale);
  });
  stamp->SetOnTweenCompleted([self, endScale] {
    Elements_Roll_Mere_Customization* view = self.Get();
    if (view == nullptr) return;
    SetDimmer(view->firstFaceButton.Get(), true, headerDiceButtonDimmerColor);
    SetDimmer(view->secondFaceButton.Get(), true, kClear);
    SetCheck(view->firstFaceCheckboxTransform.Get(), true, endScale);
  });
  group->AddTweener(stamp);
  // Stored before the start, so that CancelSequences can reach the group even from a callback
  // raised while it starts.
  secondCustomizationSequence_ = group;
  group->StartSequence();
}

void Elements_Roll_Mere_Customization::PlayFinalCheckboxTween() {
  // The header face to check off is the one of the current step: the second after two
  // replacements, the first when there was a single face.
  const bool second = replacementNumber == 2;
  const eng::ObjPtr<Button_Roll_Mere_Die_Face> face = second ? secondFaceButton : firstFaceButton;
  const eng::ObjPtr<eng::Transform> check =
      second ? secondFaceCheckboxTransform : firstFaceCheckboxTransform;
  // An earlier run is finished before the new one starts, since both would write the same dimmer
  // and check mark.
  if (auto running = std::move(finalCheckboxTween_)) {
    finalCheckboxTween_ = nullptr;
    running->Remove(true, true);
  }
  const Parameters_Roll_Mere_Animations& p = faces_support::Parameters();
  const eng::AnimationCurve curve = p.secondCustomizationCheckboxCurve;
  auto tween = Tween(
      [face, check, curve](float t, bool) {
        const float c = eng::Mathf::Clamp01(curve.Evaluate(t));
        const eng::Color dim = headerDiceButtonDimmerColor;
        SetDimmer(face.Get(), true, eng::Color{dim.r * c, dim.g * c, dim.b * c, dim.a * c});
        // The curve value is used as the scale itself, from 0 to 1, unlike the check mark between
        // the steps, which has its own start and end scales.
        SetCheck(check.Get(), true, c);
      },
      p.secondCustomizationCheckboxDuration, p.secondCustomizationCheckboxDelay);
  tween->AddOnTweenBegan([face, check] {
    SetDimmer(face.Get(), true, kClear);
    SetCheck(check.Get(), true, 0.0f);
  });
  // Leaves the check mark at full size and the face at the normal dimming even if the curve stops
  // short of 1.
  tween->SetOnTweenCompleted([face, check] {
    SetDimmer(face.Get(), true, headerDiceButtonDimmerColor);
    SetCheck(check.Get(), true, 1.0f);
  });
  finalCheckboxTween_ = tween;
  tween->Start();
}

// Paints the die of the completion animation: the untouched sides, the old and new faces of the
// replaced ones, and copies of the two rows. It reads the submitted sides and the original faces,
// so both have to be in place before it is called.
void Elements_Roll_Mere_Customization::PopulateCustomizationCompleteDummy() {
  const std::shared_ptr<eng::AnimationClip> clip =
      selectedFaceIndexes.size() == 1 ? singleFaceReplacementClip : twoFaceReplacementClip;
  if (eng::Animation* animation = customizationCompleteAnimation.Get();
      animation != nullptr && clip) {
    animation->AddClipIfMissing(clip, clip->Name());
    animation->SetClip(clip);
    // Brings the die into the first pose of the chosen clip at once, before the animation is
    // played.
    animation->SampleClipAt(clip->Name(), 0.0f);
  }
  const std::shared_ptr<const Definitions_Roll_Mere_Face> definitions = faceDefinitions;
  auto paint = [&definitions](eng::SpriteRenderer* renderer, const Face_Yacht_Die& face) {
    if (renderer == nullptr || !definitions) return;
    renderer->SetSprite(definitions->GetSpriteForFace(&face));
    renderer->SetColor(definitions->GetColorForFace(&face));
  };
  auto wild = [this](size_t slot, bool on) {
    if (slot >= customizationCompleteOptionalWildEffects.size()) return;
    if (eng::SceneObject* effect = customizationCompleteOptionalWildEffects[slot].Get())
      effect->SetActive(on);
  };
  // The unchanged faces repeat in side order over the unchanged renderers.
  std::vector<Face_Yacht_Die> unchanged;
  // Compares by side and not by face, so a side that was replaced is left out even if another side
  // has the same face.
  for (size_t side = 0; side < originalDieFaces.size(); ++side) {
    if (std::find(selectedFaceIndexes.begin(), selectedFaceIndexes.end(),
                  static_cast<int32_t>(side)) == selectedFaceIndexes.end()) {
      unchanged.push_back(originalDieFaces[side]);
    }
  }
  // With no unchanged face left the loop does not run, which also keeps the remainder below from
  // dividing by zero.
  for (size_t i = 0; i < customizedFaceSpriteRenderers.size() && !unchanged.empty(); ++i) {
    // With 4 unchanged faces, renderer 5 shows face 1, as 5 % 4 is 1.
    const Face_Yacht_Die& face = unchanged[i % unchanged.size()];
    paint(customizedFaceSpriteRenderers[i].Get(), face);
    wild(i, face.IsWildFace());
  }
  // The new faces on slot 0 for one side, slots 1 and 2 for two.
  const bool one = selectedFaceIndexes.size() == 1;
  for (size_t k = 0; k < selectedFaceIndexes.size() && k < 2; ++k) {
    const size_t slot = one ? 0 : k + 1;
    const auto side = static_cast<size_t>(selectedFaceIndexes[k]);
    // Submitted side k goes with incoming face k. Either may be missing without stopping the other
    // from being painted.
    if (k < allIncomingFaces.size()) {
      if (slot < newFaceSpriteRenderers.size())
        paint(newFaceSpriteRenderers[slot].Get(), allIncomingFaces[k]);
      // Uses the same list of effects as the loop above and runs after it, so the new face decides
      // where both write one slot.
      wild(slot, allIncomingFaces[k].IsWildFace());
    }
    if (side < originalDieFaces.size() && slot < oldFaceSpriteRenderers.size()) {
      paint(oldFaceSpriteRenderers[slot].Get(), originalDieFaces[side]);
    }
  }
  const FaceRow* left = GetLeftSideFaceButtons(replacementNumber);
  const FaceRow* right = GetRightSideFaceButtons(replacementNumber);
  // The dummy rows repeat what the player saw last, so the completion animation can take over from
  // the real rows without a visible change.
  if (left != nullptr) CopyFaceButtons(*left, dummyCurrentFaceButtons);
  if (right != nullptr) CopyFaceButtons(*right, dummyNewFaceButtons);
}

void Elements_Roll_Mere_Customization::ScheduleCustomizationCompleteDiceTween() {
  // Has to come first: it sets the clip whose length becomes the delay below.
  PopulateCustomizationCompleteDummy();
  float delay = 0.0f;
  if (eng::Animation* animation = customizationCompleteAnimation.Get();
      animation != nullptr && animation->Clip()) {
    // The flight to the board waits for the whole completion clip, then takes over its final die.
    // Without a clip it leaves at once.
    delay = animation->Clip()->Length();
  }
  const bool one = selectedFaceIndexes.size() == 1;
  auto tween = Animation_Customization_Complete_Dummy_Dice::GetCustomizationCompleteDummyTween(
      customizationCompleteFinalDummyObject.Get(), delay,
      customizationCompleteDiceStartScaleMultiplier, customizationCompleteDiceEndScaleMultiplier,
      one ? customizationCompleteStartRotationEuler
          : customizationCompleteTwoFaceStartRotationEuler,
      one ? customizationCompleteEndRotationEuler : customizationCompleteTwoFaceEndRotationEuler);
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  // No flight is built without a dummy die or the dice UI; the screen is then simply dismissed.
  if (!tween || !ui) return;
  // Tracked by the board before it starts, so it can be cancelled together with the other gameplay
  // animations and does not depend on this view, which is dismissed meanwhile.
  ui->gameContainer().TrackGamePlayTweener(tween);
  tween->Start();
}

void Elements_Roll_Mere_Customization::RemapReferences(const eng::ObjectRemap& remap) {
  // The base class's references go first, then the ones of this view. Every reference to a scene
  // part needs its line here, or a cloned layout would drive the parts of its template. Sprites,
  // clips and numbers are shared or plain values and need none.
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(headerText);
  remap.Remap(submitButton);
  remap.Remap(submitButtonHighlight);
  remap.Remap(helpButton);
  remap.Remap(scorecardButton);
  for (auto* row :
       {&originalFaceButtons, &firstReplacementFaceButtons, &secondReplacementFaceButtons}) {
    for (auto& face : *row) remap.Remap(face);
  }
  remap.Remap(originalFaceButtonsRectTransform);
  remap.Remap(firstReplacementFaceButtonsRectTransform);
  remap.Remap(secondReplacementFaceButtonsRectTransform);
  remap.Remap(originalFaceButtonsCanvasGroup);
  remap.Remap(firstReplacementFaceButtonsCanvasGroup);
  remap.Remap(secondReplacementFaceButtonsCanvasGroup);
  remap.Remap(sliderCanvasGroup);
  remap.Remap(slider);
  remap.Remap(sliderSnapHandler);
  remap.Remap(sliderArrow);
  remap.Remap(sliderHandleFrameImage);
  remap.Remap(sliderDiceImage);
  remap.Remap(sliderWildDiceImageOverlay);
  remap.Remap(ghostSliderCanvasGroup);
  remap.Remap(ghostSlider);
  remap.Remap(hintBanner);
  remap.Remap(firstFaceButton);
  remap.Remap(secondFaceButton);
  remap.Remap(secondFaceButtonObject);
  remap.Remap(firstFaceCheckboxTransform);
  remap.Remap(secondFaceCheckboxTransform);
  remap.Remap(customizationCompleteAnimation);
  remap.Remap(customizationCompleteFinalDummyObject);
  remap.Remap(handAnimationImage);
  remap.Remap(handAnimation);
  for (auto* list :
       {&customizedFaceSpriteRenderers, &newFaceSpriteRenderers, &oldFaceSpriteRenderers}) {
    for (auto& renderer : *list) remap.Remap(renderer);
  }
  for (auto& effect : customizationCompleteOptionalWildEffects) remap.Remap(effect);
  for (auto* row : {&dummyCurrentFaceButtons, &dummyNewFaceButtons}) {
    for (auto& face : *row) remap.Remap(face);
  }
}

// ---- Controller_Roll_Mere_Customization -------------------------------------------------------

const std::vector<Face_Yacht_Die>* Controller_Roll_Mere_Customization::currentIncomingFaces()
    const {
  // Points into the live game state and is not a copy: a submission shortens this same list.
  // Callers that need the faces as they were have to copy them. Null without the game logic.
  Logic_Roll_Mere_Game* logic = Logic();
  return logic != nullptr ? &logic->activeGameState()->currentFacesToApply : nullptr;
}

bool Controller_Roll_Mere_Customization::TryGetReplacementNumber(int32_t& r) const {
  const std::vector<Face_Yacht_Die>* incoming = currentIncomingFaces();
  if (originalIncomingFaces.empty() || incoming == nullptr) return false;
  // Counts how many faces have gone: two at the start and two left give 1, two at the start and
  // one left give 2. On false r is untouched, so callers set their fallback beforehand.
  r = static_cast<int32_t>(originalIncomingFaces.size()) - static_cast<int32_t>(incoming->size()) +
      1;
  return true;
}

void Controller_Roll_Mere_Customization::Init(const KVX::KVXLayout& currentLayout,
                                              const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Customization> self(this);
  // The layouts have to exist before they can be hooked up. The call may run outside code, hence
  // the check of the weak pointer after it.
  KVXMultiLayoutUI<Elements_Roll_Mere_Customization>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_Roll_Mere_Customization* layout) {
    layout->Init();
    layout->onCustomizationSubmitted = [self](int32_t side) {
      if (self) self->OnSubmitButtonPressed(side);
    };
    layout->onScorecardButtonClicked = [] {
      if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowScorecardPopup();
    };
    layout->onHelpButtonClicked = [] {
      if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowHowToCustomizationPopup();
    };
    layout->onDiceFacePreviewButtonClicked = [] {
      if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowDieFacePreviewPopup();
    };
    // The view reports changes that came through its slider. Sides placed by SetIncomingFace do
    // not arrive here.
    layout->SetOnSliderChangedAction([self](int32_t side) {
      if (self) self->OnSliderValueChanged(side);
    });
  });
}

void Controller_Roll_Mere_Customization::SetIncomingFaces(
    const std::vector<Face_Yacht_Die>& dieFaces) {
  // The faces to apply come from the game state; the argument holds the sides of the player's die
  // that the rows show. Just after this copy both counts are equal, so the step number is 1.
  if (const std::vector<Face_Yacht_Die>* incoming = currentIncomingFaces())
    originalIncomingFaces = *incoming;
  int32_t r = 0;
  if (!TryGetReplacementNumber(r)) return;
  ForEachLayout([&](Elements_Roll_Mere_Customization* layout) {
    layout->SetFaceButtons(dieFaces, r);
    layout->SetReplacementNumber(r);
  });
}

// Gives the layouts the die as it was before any replacement, for the old faces of the completion
// animation. It has to come before the first submission, which overwrites the player's die.
void Controller_Roll_Mere_Customization::SetOriginalDieFaces(
    const std::vector<Face_Yacht_Die>& dieFaces) {
  const std::vector<Face_Yacht_Die> clone = dieFaces;
  ForEachLayout(
      [&](Elements_Roll_Mere_Customization* layout) { layout->SetOriginalDieFaces(clone); });
}

void Controller_Roll_Mere_Customization::ViewWillBeShown() {
  const eng::ObjPtr<Controller_Roll_Mere_Customization> self(this);
  // While this is false, DismissAllHints leaves the suggestion alone, so the slider changes during
  // the setup below do not throw it away.
  hasFinishedShowing = false;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    // Behind the other views of its parent: the popups it opens come over it.
    ui->SendToBack(GetSceneObject()->GetTransform());
    // The hint button works on this screen, while the auxiliary buttons are blocked until it has
    // been dismissed.
    ui->SetToolbarHintButtonInteractable(true);
    ui->SetAuxiliaryToolbarButtonsInteractable(false);
  }
  if (!self) return;
  const std::vector<Face_Yacht_Die>* incoming = currentIncomingFaces();
  // The full list is kept because submissions shorten the live one; the difference between the two
  // gives the step number.
  originalIncomingFaces = incoming != nullptr ? *incoming : std::vector<Face_Yacht_Die>();
  Logic_Roll_Mere_Game* logic = Logic();
  // The suggestion is for the face that comes first; side 0 stands in when there is no logic or no
  // face.
  suggestedIndex = (logic != nullptr && !originalIncomingFaces.empty())
                       ? logic->GetCustomizationHintIndex(originalIncomingFaces.front())
                       : 0;
  suggestionActive = false;
  const int32_t hintGames = logic != nullptr ? logic->numDiceCustomizationHintGames : 0;
  // Chooses between two kinds of help. With a limit of 3 hint games and 4 plus games dealt, the
  // slider starts without advice and a hint comes after a pause. With 3 dealt, the slider opens on
  // the suggested side.
  if (hintGames < Statistics_Roll_Mere::instance().numPlusGamesEverDealt) {
    AttemptScheduleAutoHint();
  } else {
    suggestionActive = true;
  }
  int32_t r = 1;
  TryGetReplacementNumber(r);
  const bool two = originalIncomingFaces.size() > 1;
  // The order matters: PrepareToShow resets the step number to 1 and clears the header, so the
  // real number and the row positions are set after it.
  ForEachLayout([&](Elements_Roll_Mere_Customization* layout) {
    layout->PrepareToShow();
    layout->SetReplacementNumber(r);
    layout->SetFirstReplacementComplete(false, two);
  });
  if (!self) return;
  // Comes after the reset, which put the slider on side 0, and moves it to the side the screen
  // should open with.
  RefreshIncomingFaces();
}

void Controller_Roll_Mere_Customization::RefreshIncomingFaces() {
  // While the suggestion holds, each new face starts on its suggested side; once the player has
  // moved the slider, the next face starts where the slider was left.
  if (suggestionActive) currentSliderIndex = suggestedIndex;
  const std::vector<Face_Yacht_Die>* incoming = currentIncomingFaces();
  if (incoming == nullptr || incoming->empty()) {
    KVX::KVXLogger::LogError("Controller_Roll_Mere_Customization: No faces to apply");
    return;
  }
  // The next face is the front of the live list, while the header gets the full list the screen
  // opened with.
  const Face_Yacht_Die next = incoming->front();
  const std::vector<Face_Yacht_Die> all = originalIncomingFaces;
  const int32_t side = currentSliderIndex;
  ForEachLayout([&](Elements_Roll_Mere_Customization* layout) {
    layout->SetAllIncomingFaces(all);
    layout->SetIncomingFace(next, side);
  });
}

void Controller_Roll_Mere_Customization::ViewWasShown() {
  hasFinishedShowing = true;
  // From now on a released handle snaps to a side; before this the layouts ignore it.
  ForEachLayout([](Elements_Roll_Mere_Customization* layout) { layout->SetHasShown(true); });
  std::string key;
  Logic_Roll_Mere_Game* logic = Logic();
  if (logic != nullptr && logic->TryGetCustomizationHintText(key)) {
    isShowingHint = true;
    // The banner is shown only on the visible layout, but isShowingHint belongs to the controller
    // and makes the later dismissal animated.
    if (Elements_Roll_Mere_Customization* shown = currentlyDisplayedElement()) {
      shown->SetHintBannerVisible(true, true, faces_support::Text(key));
    }
  }
  if (Manager_Roll_Mere_Audio* audio = Audio()) {
    audio->PlayDiceCustomizationShownSound(static_cast<int32_t>(originalIncomingFaces.size()));
  }
}

void Controller_Roll_Mere_Customization::OnSliderValueChanged(int32_t side) {
  currentSliderIndex = side;
  // A move of the slider counts as the player's own decision: the help on show goes, and the
  // automatic hint starts counting from the beginning.
  DismissAllHints();
  AttemptScheduleAutoHint();
}

void Controller_Roll_Mere_Customization::OnSubmitButtonPressed(int32_t side) {
  Logic_Roll_Mere_Game* logic = Logic();
  Model_Roll_Mere_Game* human = logic != nullptr ? logic->humanGameModel() : nullptr;
  // The row is as long as the largest die; the player's die may have fewer sides.
  if (human == nullptr || side < 0 || side >= static_cast<int32_t>(human->currentDieFaces.size())) {
    KVX::KVXLogger::LogErrorFormat(
        "Controller_Roll_Mere_Customization: side {0} is not a side of the player's die", side);
    return;
  }
  const eng::ObjPtr<Controller_Roll_Mere_Customization> self(this);
  // Logged while the old face is still on the die.
  logic->LogFaceReplacedEvent(side);
  // All layouts take note of the side, so a change of layout does not lose which sides were
  // submitted.
  ForEachLayout(
      [side](Elements_Roll_Mere_Customization* layout) { layout->AddSelectedFaceIndex(side); });
  // A reference to the live list: erasing and clearing below change the game state itself.
  std::vector<Face_Yacht_Die>& incoming = logic->activeGameState()->currentFacesToApply;
  if (incoming.empty()) return;
  if (Manager_Roll_Mere_Audio* audio = Audio()) {
    audio->PlayDiceCustomizationApplySound(static_cast<int32_t>(incoming.size()));
  }
  // The player's die changes here, at the submission. The animations that follow only show it, so
  // cancelling them does not take the face back.
  human->currentDieFaces[static_cast<size_t>(side)] = incoming.front();
  if (incoming.size() >= 2) {
    // Taking the used face off the front makes the next one current and also moves the step
    // number: 2 - 1 + 1 = 2.
    incoming.erase(incoming.begin());
    suggestedIndex = logic->GetCustomizationHintIndex(incoming.front());
    int32_t r = 2;
    TryGetReplacementNumber(r);
    const std::vector<Face_Yacht_Die> dieFaces = human->currentDieFaces;
    // All layouts go straight to the second step, hidden ones included; the visible one is then
    // set back and animated.
    ForEachLayout([&](Elements_Roll_Mere_Customization* layout) {
      layout->SetFaceButtons(dieFaces, r);
      layout->SetFirstReplacementComplete(true, true);
      layout->SetReplacementNumber(r);
    });
    if (!self) return;
    if (Elements_Roll_Mere_Customization* shown = currentlyDisplayedElement()) {
      // The second face is put on the slider by this callback, which runs when the old row and the
      // slider have faded out, so the change is not seen.
      shown->TransitionToSecondReplacement([self] {
        if (self) self->RefreshIncomingFaces();
      });
    }
    return;
  }
  if (Elements_Roll_Mere_Customization* shown = currentlyDisplayedElement()) {
    // Both tweens are set up before the dismissal, while the layout is still displayed and its
    // submitted sides are known.
    shown->PlayFinalCheckboxTween();
    shown->ScheduleCustomizationCompleteDiceTween();
  }
  if (!self) return;
  // An empty list means that nothing is left to apply; HandleLayoutChanged relies on it and does
  // not try to show another face.
  incoming.clear();
  DismissScreen();
}

void Controller_Roll_Mere_Customization::DismissScreen() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

void Controller_Roll_Mere_Customization::ForceDismiss() {
  // The layout gets the chance to prepare before the screen goes. Unlike the last submission, this
  // path does not itself clear the faces still to apply.
  if (Elements_Roll_Mere_Customization* shown = currentlyDisplayedElement())
    shown->PrepareToCancel();
  DismissScreen();
}

void Controller_Roll_Mere_Customization::HandleHintButtonPressed() {
  // If the slider already stands on the suggested side, the hint is to submit, so the button
  // pulses. Otherwise the ghost slider shows the way there. The automatic hint timer comes through
  // here as well.
  const bool alreadySelected = currentSliderIndex == suggestedIndex;
  const bool wasShowingGhost = isShowingGhostSlider;
  isShowingGhostSlider = !alreadySelected;
  const bool ghost = isShowingGhostSlider;
  const int32_t target = suggestedIndex;
  ForEachLayout([&](Elements_Roll_Mere_Customization* layout) {
    layout->SetSubmitButtonHintActive(alreadySelected);
    // A second press while the ghost is moving leaves its loop running and does not start it over.
    if (!wasShowingGhost) layout->SetGhostSliderActive(ghost, target);
  });
}

void Controller_Roll_Mere_Customization::DismissAllHints() {
  const int32_t target = suggestedIndex;
  // The banner fades only if it was on show; otherwise it is switched off without animation.
  const bool fade = isShowingHint;
  ForEachLayout([&](Elements_Roll_Mere_Customization* layout) {
    layout->SetHintBannerVisible(false, fade, std::string());
    layout->SetSubmitButtonHintActive(false);
    layout->SetGhostSliderActive(false, target);
  });
  isShowingHint = false;
  isShowingGhostSlider = false;
  // After the screen has opened, a dismissal ends the suggestion for good, so a refresh no longer
  // pulls the slider back to it. Before that, the setup itself causes dismissals and must not lose
  // it.
  if (hasFinishedShowing) suggestionActive = false;
}

void Controller_Roll_Mere_Customization::AttemptScheduleAutoHint() {
  // Clears the earlier timer first, so one hint at most is pending, and does so even when
  // automatic hints are turned off.
  CancelAutoHint();
  if (!Settings_Roll_Mere_User::instance().areAutoHintsEnabled) return;
  const eng::ObjPtr<Controller_Roll_Mere_Customization> self(this);
  autoHintTimer_ =
      std::make_shared<KVX::KVXCountdownTimer>(AUTO_HINT_DELAY, [self](KVX::KVXTimerBase*) {
        if (Controller_Roll_Mere_Customization* screen = self.Get())
          screen->HandleHintButtonPressed();
      });
  autoHintTimer_->Start();
}

void Controller_Roll_Mere_Customization::CancelAutoHint() {
  // The member is emptied before the timer is stopped, and a second call finds nothing to do.
  if (auto timer = std::move(autoHintTimer_)) {
    autoHintTimer_ = nullptr;
    timer->Stop();
  }
}

void Controller_Roll_Mere_Customization::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_Roll_Mere_Customization> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Customization>::HandleLayoutChanged(currentLayout);
  if (!self) return;
  // The hints were placed for the layout that has just been left, so they go before the new one is
  // filled.
  DismissAllHints();
  const std::vector<Face_Yacht_Die>* incoming = currentIncomingFaces();
  // After the last submission the list is empty; the check keeps RefreshIncomingFaces from logging
  // an error while the screen is closing.
  if (incoming != nullptr && !incoming->empty() && !originalIncomingFaces.empty())
    RefreshIncomingFaces();
  if (!self) return;
  // Read after the refresh, which may have moved it to the suggested side, and used again below
  // once the setup has reset the rows.
  const int32_t side = currentSliderIndex;
  Elements_Roll_Mere_Customization* shown = currentlyDisplayedElement();
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && shown != nullptr) {
    // The popup takes the board's rectangle, which can differ between layouts.
    shown->SetPopupRect(ui->gameContainer().GetGameContainerRect());
  }
  ForEachLayout([](Elements_Roll_Mere_Customization* layout) {
    layout->ShowInitialSetup();
    layout->HideHand();
  });
  // The setup has put all faces back to unselected and dimmed, so the chosen side has to be marked
  // again.
  if (shown != nullptr && self) shown->SetInitialSliderValue(side);
}

void Controller_Roll_Mere_Customization::ViewWillBeDismissed() {
  // The toolbar is blocked while the screen goes away. ViewWasDismissed enables it again, so the
  // two calls belong together.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->SetToolbarButtonsInteractable(false);
}

void Controller_Roll_Mere_Customization::ViewWasDismissed() {
  const eng::ObjPtr<Controller_Roll_Mere_Customization> self(this);
  CancelAutoHint();
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    ui->SetToolbarButtonsInteractable(true);
    // Undoes the block that ViewWillBeShown put on the auxiliary buttons.
    ui->SetAuxiliaryToolbarButtonsInteractable(true);
  }
  if (!self) return;
  // Called last and from a copy, because the receiver may destroy this screen.
  auto action = onDismissed;
  if (action) action();
}

const KVX::KVXPresentationParams* Controller_Roll_Mere_Customization::GetPresentationParams() {
  // The visible layout decides, by the number of sides submitted so far; without one there are no
  // parameters.
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Customization::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

void Controller_Roll_Mere_Customization::OnDestroy() {
  // Stops the pending hint before the base class takes down the layouts it would act on.
  CancelAutoHint();
  KVXMultiLayoutUI<Elements_Roll_Mere_Customization>::OnDestroy();
}

}  // namespace Rollmere
