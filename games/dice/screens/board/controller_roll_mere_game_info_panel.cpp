/*
 * Runs the dice match's info panel: both players' avatars, ranks and scores, the countdown to the
 * wheel spin, a cash bubble and the opening animation. The controller works on one view per
 * layout; most setters go through all the views, while tweens and position queries use the view on
 * display. Tweens are built and returned unstarted, and their steps hold objects by handle so that
 * a destroyed one is skipped. Building an opening tween already moves, shows and hides objects, so
 * it belongs right before playback. Managers are looked up at the moment of use; without one, a
 * call does nothing or falls back to a default.
 */
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "data/items/profile_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"

namespace Rollmere {
namespace info_panel_cpp {

using KVX::Animations::KVXGenericTweener;
using Easing = KVX::KVXITweener::TweenEasing;
using Style = KVX::KVXITweener::PlayStyle;

// Alpha is zero as well as the colour, so a lerp from here to kWhite raises all four channels
// together: halfway gives (0.5, 0.5, 0.5, 0.5).
const eng::Color kClearBlack(0.0f, 0.0f, 0.0f, 0.0f);
const eng::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The step may be null: the sound tweens of the opening have none and act through their began and
// completed callbacks. The tween is returned unstarted and has no runtime limit.
std::shared_ptr<KVXGenericTweener> MakeTween(KVXGenericTweener::PerformTweenFunction step,
                                             float duration, float delay = 0.0f,
                                             Easing easing = Easing::Linear,
                                             Style style = Style::Once) {
  return std::make_shared<KVXGenericTweener>(std::move(step), duration, delay, easing, nullptr,
                                             style, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Clamps the curve's result, not its input, so a curve that overshoots cannot push an alpha, a
// colour or a counted score past its end values. Position and scale steps call Evaluate directly
// and keep the overshoot.
float Curve(const eng::AnimationCurve& curve, float t) {
  return eng::Mathf::Clamp01(curve.Evaluate(t));
}

// Accepts null, so callers can pass a handle's Get() straight in. It switches the whole scene
// object, not just the component.
void SetObjectActive(const eng::Component* component, bool active) {
  if (component != nullptr) component->GetSceneObject()->SetActive(active);
}

// World position. A missing component gives the zero vector, which a caller cannot tell from an
// element that really sits at the origin.
eng::Vector3 PositionOf(const eng::Component* component) {
  return component != nullptr ? component->GetTransform()->Position() : eng::Vector3();
}

// Reads the layout the UI manager has now, not the layout a view was made for. Inside a
// ForEachLayout loop the hidden views therefore get the same answer as the displayed one.
bool IsPortrait() {
  return KVX::KVXUIManager::currentLayout.orientation ==
         KVX::KVXLayout::LayoutOrientations::Portrait;
}
bool IsTablet() {
  return KVX::KVXUIManager::currentLayout.device == KVX::KVXLayout::LayoutDevices::Tablet;
}

// An empty hook or a missing audio manager means silence, not an error.
void PlayHook(const HookPtr& hook) {
  if (!hook) return;
  if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance())
    audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

// The pointer is borrowed and may be null. The callers ask for it when a sound is due and use it
// at once, so nothing outlives the manager's set of hooks.
const Hooks_Roll_Mere_Audio* AudioHooks() {
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  return audio != nullptr ? audio->audioHooks().get() : nullptr;
}

}  // namespace info_panel_cpp
using namespace info_panel_cpp;

// ---- elements ----

Elements_Roll_Mere_Game_Info_Panel::Elements_Roll_Mere_Game_Info_Panel(
    const Elements_Roll_Mere_Game_Info_Panel& other)
    : eng::Cloneable<Elements_Roll_Mere_Game_Info_Panel, KVX::KVXMultiLayoutElementBase>(other),
      layoutTestForPlusMode(other.layoutTestForPlusMode),
      backgroundPanel(other.backgroundPanel),
      centerPanelCanvasGroup(other.centerPanelCanvasGroup),
      playerTurnDisplayRectTransform(other.playerTurnDisplayRectTransform),
      wheelSpinCountdownRectTransform(other.wheelSpinCountdownRectTransform),
      wheelSpinCountdownFill(other.wheelSpinCountdownFill),
      playerAvatarDefaultPosition(other.playerAvatarDefaultPosition),
      opponentAvatarDefaultPosition(other.opponentAvatarDefaultPosition),
      playerAvatarView(other.playerAvatarView),
      opponentAvatarView(other.opponentAvatarView),
      playerAvatarCanvasGroup(other.playerAvatarCanvasGroup),
      opponentAvatarCanvasGroup(other.opponentAvatarCanvasGroup),
      playerRankText(other.playerRankText),
      playerRankTextShadow(other.playerRankTextShadow),
      opponentRankText(other.opponentRankText),
      opponentRankTextShadow(other.opponentRankTextShadow),
      playerScoreText(other.playerScoreText),
      opponentScoreText(other.opponentScoreText),
      versusText(other.versusText),
      tutorialText(other.tutorialText),
      scoreBackerImage(other.scoreBackerImage),
      scoreBackerGlow(other.scoreBackerGlow),
      tutorialBanner(other.tutorialBanner),
      settingsButton(other.settingsButton),
      previewDiceFacesButton(other.previewDiceFacesButton),
      turnsTillSpinButton(other.turnsTillSpinButton),
      _hintButton(other._hintButton),
      avatar(other.avatar),
      animator(other.animator),
      cashBubble(other.cashBubble),
      cashBubbleText(other.cashBubbleText),
      countdownText(other.countdownText),
      handedAnchors(other.handedAnchors) {}

// The copy constructor copies the handles as they are, so a clone's still point at the source's
// objects until this swaps them for the clone's own. A new handle field has to be added in both
// places; left out here, the clone would drive the original's widgets. The bubble timer, its
// pending flag and the single-player wait are not taken over by a copy.
void Elements_Roll_Mere_Game_Info_Panel::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(backgroundPanel);
  remap.Remap(centerPanelCanvasGroup);
  remap.Remap(playerTurnDisplayRectTransform);
  remap.Remap(wheelSpinCountdownRectTransform);
  remap.Remap(wheelSpinCountdownFill);
  remap.Remap(playerAvatarDefaultPosition);
  remap.Remap(opponentAvatarDefaultPosition);
  remap.Remap(playerAvatarView);
  remap.Remap(opponentAvatarView);
  remap.Remap(playerAvatarCanvasGroup);
  remap.Remap(opponentAvatarCanvasGroup);
  remap.Remap(playerRankText);
  remap.Remap(playerRankTextShadow);
  remap.Remap(opponentRankText);
  remap.Remap(opponentRankTextShadow);
  remap.Remap(playerScoreText);
  remap.Remap(opponentScoreText);
  remap.Remap(versusText);
  remap.Remap(tutorialText);
  remap.Remap(scoreBackerImage);
  remap.Remap(scoreBackerGlow);
  remap.Remap(tutorialBanner);
  remap.Remap(settingsButton);
  remap.Remap(previewDiceFacesButton);
  remap.Remap(turnsTillSpinButton);
  remap.Remap(_hintButton);
  remap.Remap(avatar);
  remap.Remap(animator);
  remap.Remap(cashBubble);
  remap.Remap(cashBubbleText);
  remap.Remap(countdownText);
}

// The result is never null, so callers use it without a check. Tween steps capture the shared
// pointer, which keeps their curves alive even if the UI manager goes away while they run.
std::shared_ptr<const Parameters_Roll_Mere_Animations>
Elements_Roll_Mere_Game_Info_Panel::Parameters() const {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return ui->animationsParameters;
  // Built on the first call that needs it and shared by every later one.
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  return defaults;
}

// Fills two separate displays. The plain view shows the sprite passed in; the avatar widget
// ignores it and is built from the item ids in the match's cache.
void Elements_Roll_Mere_Game_Info_Panel::SetPlayerAvatarSprite(eng::SpritePtr sprite) {
  if (auto* view = playerAvatarView.Get()) view->SetAvatarSprite(std::move(sprite));
  Corvel::Account::UIAvatar* widget = avatar.Get();
  if (widget == nullptr) return;
  int32_t avatarItem = 0;
  int32_t border = 0;
  int32_t background = 0;
  // Without a match, a cache or avatar info the three ids stay 0, and the widget is still set with
  // those zeros.
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) {
    if (const auto& cache = logic->GameCacheRef(); cache && cache->AvatarInfo) {
      const auto& info = *cache->AvatarInfo;
      // A slot the cache does not hold also counts as id 0.
      auto item = [&info](Corvel::Shared::INVENTORY slot) {
        const int32_t* found = info.Find(slot);
        return found != nullptr ? *found : 0;
      };
      avatarItem = item(Corvel::Shared::INVENTORY::AVATAR);
      border = item(Corvel::Shared::INVENTORY::BORDER);
      background = item(Corvel::Shared::INVENTORY::BACKGROUND);
    }
  }
  widget->Set(Corvel::Item::ProfileData::Create(avatarItem, border, background, 0, 0, nullptr,
                                                std::string()));
}

void Elements_Roll_Mere_Game_Info_Panel::SetOpponentAvatarSprite(eng::SpritePtr sprite) {
  if (auto* view = opponentAvatarView.Get()) view->SetAvatarSprite(std::move(sprite));
}

// The shadow copies the text of the main label, so the two cannot differ: rank 7 puts "#7" in
// both. Without a main label the shadow is left as it was.
void Elements_Roll_Mere_Game_Info_Panel::SetPlayerRankText(int32_t rank) {
  if (eng::Label* text = playerRankText.Get()) {
    text->SetText("#" + std::to_string(rank));
    if (eng::Label* shadow = playerRankTextShadow.Get()) shadow->SetText(text->Text());
  }
}

void Elements_Roll_Mere_Game_Info_Panel::SetOpponentRankText(int32_t rank) {
  if (eng::Label* text = opponentRankText.Get()) {
    text->SetText("#" + std::to_string(rank));
    if (eng::Label* shadow = opponentRankTextShadow.Get()) shadow->SetText(text->Text());
  }
}

void Elements_Roll_Mere_Game_Info_Panel::SetPlayerScoreText(int32_t score) {
  if (eng::Label* text = playerScoreText.Get()) text->SetText(std::to_string(score));
}

void Elements_Roll_Mere_Game_Info_Panel::SetOpponentScoreText(int32_t score) {
  if (eng::Label* text = opponentScoreText.Get()) text->SetText(std::to_string(score));
}

void Elements_Roll_Mere_Game_Info_Panel::SetCountdownText(const std::string& text) {
  if (eng::Label* label = countdownText.Get()) label->SetText(text);
}

// The flag can only be given to an initialised animator. A ready one takes it at once; otherwise
// the animator is rebound and a zero-length tween applies the value later. An earlier wait is
// dropped first, so with true and then false in quick succession only false arrives.
void Elements_Roll_Mere_Game_Info_Panel::SetIsSinglePlayer(bool isSinglePlayer) {
  eng::Animator* panelAnimator = animator.Get();
  if (panelAnimator == nullptr) return;
  if (singlePlayerWait_) {
    singlePlayerWait_->Remove(false, false);
    singlePlayerWait_.reset();
  }
  if (panelAnimator->isInitialized()) {
    ApplySinglePlayer(isSinglePlayer);
    return;
  }
  // A fresh animator is bound first and takes the value at the end of the frame.
  panelAnimator->Rebind();
  // The wait holds the view by handle, because the view may be destroyed before the callback runs.
  const eng::ObjPtr<Elements_Roll_Mere_Game_Info_Panel> self(this);
  singlePlayerWait_ = std::make_shared<KVXGenericTweener>(0.0f, [self, isSinglePlayer] {
    if (Elements_Roll_Mere_Game_Info_Panel* view = self.Get()) {
      // Cleared before the value is applied, so the next SetIsSinglePlayer does not try to remove
      // a wait that is already over.
      view->singlePlayerWait_.reset();
      view->ApplySinglePlayer(isSinglePlayer);
    }
  });
  // Started only after it is stored in the member, so the callback finds and clears this very wait
  // whenever it fires.
  singlePlayerWait_->Start();
}

// The animator is fetched again because this may run after the wait, when it could be gone. It is
// told to keep its state when disabled before the flag is written.
void Elements_Roll_Mere_Game_Info_Panel::ApplySinglePlayer(bool isSinglePlayer) {
  eng::Animator* panelAnimator = animator.Get();
  if (panelAnimator == nullptr) return;
  panelAnimator->SetKeepAnimatorStateOnDisable(true);
  panelAnimator->SetBool(IsSinglePlayerHash, isSinglePlayer);
}

void Elements_Roll_Mere_Game_Info_Panel::SetIsPlayerTurn(bool isPlayerTurn) {
  if (eng::Animator* panelAnimator = animator.Get())
    panelAnimator->SetBool(IsPlayerTurnHash, isPlayerTurn);
}

// Without a match nothing is touched. The dice preview button follows the flag in portrait and on
// tablets; on a landscape phone it keeps its state. The countdown follows the flag in every
// layout.
void Elements_Roll_Mere_Game_Info_Panel::SetupGameInfoPanelForMode(bool showPlusElements) {
  if (!Logic_Roll_Mere_Game::instance()) return;
  if (IsPortrait() || IsTablet()) SetObjectActive(previewDiceFacesButton.Get(), showPlusElements);
  SetTurnDisplayForWheelSpinCountdown(showPlusElements);
}

void Elements_Roll_Mere_Game_Info_Panel::SetTurnDisplayForWheelSpinCountdown(bool show) {
  SetObjectActive(wheelSpinCountdownRectTransform.Get(), show);
}

// Sets the converted amount directly, without animation. A result of 0 shows an empty circle here,
// whereas GetWheelspinCountdownUpdateTween turns that 0 into a full circle.
void Elements_Roll_Mere_Game_Info_Panel::SetWheelSpinCountdownFill(int32_t turnsTillWheelSpin) {
  if (eng::Image* fill = wheelSpinCountdownFill.Get()) {
    fill->SetFillAmount(GetWheelSpinAmountForTurnsTill(turnsTillWheelSpin));
  }
}

void Elements_Roll_Mere_Game_Info_Panel::HintButtonSetInteractable(bool interactable) {
  if (KVX::KVXButton* button = _hintButton.Get()) button->SetInteractable(interactable);
}

// The top edge takes the offset as given, and the right edge, held in the same vector, is written
// back unchanged.
void Elements_Roll_Mere_Game_Info_Panel::SetBackGroundPanelTopOffset(float offset) {
  if (eng::LayoutRect* panel = backgroundPanel.Get())
    panel->SetOffsetMax(eng::Vector2(panel->OffsetMax().x, offset));
}

// The value is negated, unlike the top offset: an offset of 40 sets the left edge to -40, which
// stretches the panel 40 units outward past its anchor. The bottom edge is kept.
void Elements_Roll_Mere_Game_Info_Panel::SetBackGroundPanelLeftOffset(float offset) {
  if (eng::LayoutRect* panel = backgroundPanel.Get())
    panel->SetOffsetMin(eng::Vector2(-offset, panel->OffsetMin().y));
}

// Copies world positions, so an avatar and its marker need not share a parent. Each side is
// handled alone and is skipped if its group or its marker is missing.
void Elements_Roll_Mere_Game_Info_Panel::ResetAvatarPositions() {
  if (auto* group = playerAvatarCanvasGroup.Get(); group && playerAvatarDefaultPosition) {
    group->GetTransform()->SetPosition(playerAvatarDefaultPosition->GetTransform()->Position());
  }
  if (auto* group = opponentAvatarCanvasGroup.Get(); group && opponentAvatarDefaultPosition) {
    group->GetTransform()->SetPosition(opponentAvatarDefaultPosition->GetTransform()->Position());
  }
}

// The opening tweens hide these objects in their completion callbacks. An opening cut short
// without those callbacks leaves them visible, and this call then clears them at once.
void Elements_Roll_Mere_Game_Info_Panel::DisableTemporaryGameStartAnimationElements() {
  SetObjectActive(tutorialBanner.Get(), false);
  SetObjectActive(tutorialText.Get(), false);
  SetObjectActive(versusText.Get(), false);
}

// The anchors go to the layout rect of the presentation target, not to the view's own object.
// Without a target a null rect is passed on.
void Elements_Roll_Mere_Game_Info_Panel::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  eng::Transform* target = presentationTarget.Get();
  handedAnchors.Apply(
      target != nullptr ? target->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr,
      handedness);
}

// Cash bubble.

void Elements_Roll_Mere_Game_Info_Panel::ShowCashBubble() {
  // The bubble is shown first and any running countdown is dropped, so a second call while it is
  // visible gives it the full time again.
  if (eng::SceneObject* bubble = cashBubble.Get()) bubble->SetActive(true);
  StopCashBubbleHide();
  // While the view is inactive the countdown is only marked as pending, and OnEnable starts it. A
  // bubble in a hidden layout thus gets its full time once that layout comes up.
  if (GetSceneObject()->ActiveInHierarchy()) {
    StartCashBubbleHide();
  } else {
    cashBubbleHidePending_ = true;
  }
}

// Lets go of the timer without stopping it, which fits a countdown that has run out.
// OnPressCashBubble stops a running one first.
void Elements_Roll_Mere_Game_Info_Panel::HideCashBubble() {
  cashBubbleHide_.reset();
  if (eng::SceneObject* bubble = cashBubble.Get()) bubble->SetActive(false);
}

void Elements_Roll_Mere_Game_Info_Panel::OnPressCashBubble() {
  StopCashBubbleHide();
  if (eng::SceneObject* bubble = cashBubble.Get()) bubble->SetActive(false);
}

// Overwrites the member, so no countdown may be running at this point: ShowCashBubble stops the
// old one beforehand, and OnEnable gets here only for a countdown that was never started.
void Elements_Roll_Mere_Game_Info_Panel::StartCashBubbleHide() {
  cashBubbleHide_ = std::make_shared<KVX::KVXCountdownTimer>(
      CASH_BUBBLE_SHOW_SECONDS,
      rt::Bind(this, &Elements_Roll_Mere_Game_Info_Panel::OnCashBubbleHideTimer));
  cashBubbleHide_->Start();
}

// Has no effect when there is no timer, so callers need not check.
void Elements_Roll_Mere_Game_Info_Panel::StopCashBubbleHide() {
  if (cashBubbleHide_) cashBubbleHide_->Stop();
  cashBubbleHide_.reset();
}

// Picks up the countdown that ShowCashBubble put off. The flag is cleared first, so enabling the
// view again does not restart it.
void Elements_Roll_Mere_Game_Info_Panel::OnEnable() {
  if (!cashBubbleHidePending_) return;
  cashBubbleHidePending_ = false;
  StartCashBubbleHide();
}

// Both the countdown and the single-player wait can still be running here. Dropping them leaves no
// callback aimed at a destroyed view.
void Elements_Roll_Mere_Game_Info_Panel::OnDestroy() {
  StopCashBubbleHide();
  if (singlePlayerWait_) singlePlayerWait_->Remove(false, false);
  singlePlayerWait_.reset();
}

// Positions.

eng::Vector3 Elements_Roll_Mere_Game_Info_Panel::GetPlayerPortraitPosition() const {
  // Taken from the avatar view itself and not from its resting marker, so during the opening it
  // gives the place the avatar has flown to so far.
  return PositionOf(playerAvatarView.Get());
}
eng::Vector3 Elements_Roll_Mere_Game_Info_Panel::GetOpponentPortraitPosition() const {
  return PositionOf(opponentAvatarView.Get());
}
eng::Vector3 Elements_Roll_Mere_Game_Info_Panel::GetPlayerScorePosition() const {
  return PositionOf(playerScoreText.Get());
}
eng::Vector3 Elements_Roll_Mere_Game_Info_Panel::GetOpponentScorePosition() const {
  return PositionOf(opponentScoreText.Get());
}

// Template buttons.

void Elements_Roll_Mere_Game_Info_Panel::OnClickedCloseGame() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ExitGame();
}

void Elements_Roll_Mere_Game_Info_Panel::Hint() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->HandleToolbarHintButtonPressed();
}

// Tweens.

Elements_Roll_Mere_Game_Info_Panel::Tween Elements_Roll_Mere_Game_Info_Panel::GetScoreUpdateTween(
    bool isHuman, int32_t startScore, int32_t endScore) {
  // Counts from the start to the end score along a curve and cuts off fractions: from 100 to 150
  // at a curve value of 0.33 gives 116.5, shown as 116. A lower end score counts down. If the
  // curve does not end at exactly 1, the last number would be off; the controller's completion
  // callback writes the exact score.
  const auto parameters = Parameters();
  const eng::ObjPtr<eng::Label> text = isHuman ? playerScoreText : opponentScoreText;
  return MakeTween(
      [text, parameters, startScore, endScore](float t, bool) {
        eng::Label* label = text.Get();
        if (label == nullptr) return;
        const float value =
            static_cast<float>(startScore) +
            Curve(parameters->scoringCountUpCurve, t) * static_cast<float>(endScore - startScore);
        label->SetText(std::to_string(static_cast<int32_t>(std::trunc(value))));
      },
      parameters->scoreboardCountUpScoringDuration);
}

Elements_Roll_Mere_Game_Info_Panel::Tween
Elements_Roll_Mere_Game_Info_Panel::GetWheelspinCountdownUpdateTween(int32_t turnsTillNextSpin,
                                                                     bool /*fadeIn*/) {
  // Joins two tweens of equal length, one moving the circle's fill and one pulsing the button
  // around it.
  const auto parameters = Parameters();
  const eng::ObjPtr<eng::Image> fill = wheelSpinCountdownFill;
  const eng::ObjPtr<eng::LayoutRect> button = wheelSpinCountdownRectTransform;
  // Read while the tween is being built, not when it starts. If the fill changes in between, the
  // animation jumps back to this value.
  const float start = fill ? fill->FillAmount() : 0.0f;
  float end = GetWheelSpinAmountForTurnsTill(turnsTillNextSpin);
  // Without this the circle would run backwards to empty at the moment the count wraps.
  if (end == 0.0f) end = 1.0f;  // four turns left: the circle closes
  auto fillTween = MakeTween(
      [fill, start, end](float t, bool) {
        if (eng::Image* image = fill.Get())
          image->SetFillAmount(start + eng::Mathf::Clamp01(t) * (end - start));
      },
      parameters->wheelSpinCountdownFillDuration, 0.0f, Easing::IOSEaseIn);
  // Writes the exact end value. After a wrap the circle stays full until the fill is next set.
  fillTween->AddOnTweenCompleted([fill, end] {
    if (eng::Image* image = fill.Get()) image->SetFillAmount(end);
  });
  const float pulse = parameters->wheelSpinCountdownButtonPulseAmount;
  // The style plays the step forth and back once, so with a pulse amount of 1.2 the scale goes 1,
  // 1.2, 1. The scale is written as an absolute value, which takes for granted that the button
  // rests at 1.
  auto pulseTween = MakeTween(
      [button, pulse](float t, bool) {
        if (eng::LayoutRect* rect = button.Get()) {
          const float scale = eng::Mathf::Lerp(1.0f, pulse, eng::Mathf::Clamp01(t));
          rect->GetTransform()->SetLocalScale(eng::Vector3(scale, scale, scale));
        }
      },
      parameters->wheelSpinCountdownFillDuration, 0.0f, Easing::IOSEaseOut, Style::PingPongOnce);
  auto sequence = KVX::KVXTweenSequencer::Create();
  sequence->AddTweener(fillTween);
  sequence->AddTweener(pulseTween);
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Puts an element of the opening at the score card. Portrait changes only the height. Landscape
// also places it sideways, using its local x as the distance from the card: a card at x 600 and a
// local x of -80 give 520. The result depends on where the element is now, so callers that need
// the old place must save it first.
void Elements_Roll_Mere_Game_Info_Panel::UpdateGameStartAvatarPositionForLayout(
    eng::Transform* transform, bool isAvatar, bool isHuman) {
  if (transform == nullptr) return;
  // Stays at the origin when there is no UI manager.
  eng::Vector3 scoreCard;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance())
    scoreCard = ui->gameContainer().GetScoreCardPosition();
  const eng::Vector3 own = transform->Position();
  if (IsPortrait()) {
    transform->SetPosition(eng::Vector3(own.x, scoreCard.y, own.z));
    return;
  }
  transform->SetPosition(
      eng::Vector3(scoreCard.x + transform->LocalPosition().x, scoreCard.y, own.z));
  // The rest applies to avatars on a landscape tablet only, since portrait has already returned.
  if (!IsTablet() || !isAvatar) return;
  auto* rect = transform->GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (rect == nullptr) return;
  // The player moves left and the opponent right: an offset of 0.05 shifts the anchors by -0.05
  // and +0.05.
  const float shift =
      (isHuman ? -1.0f : 1.0f) * Parameters()->gameStartAvatarXOffsetTabletLandscape;
  // Both anchors move by the same amount, so the distance between them, and with it any
  // stretching, stays the same. The shift is added to the present anchors, not set as an absolute
  // place.
  rect->SetAnchorMin(eng::Vector2(rect->AnchorMin().x + shift, rect->AnchorMin().y));
  rect->SetAnchorMax(eng::Vector2(rect->AnchorMax().x + shift, rect->AnchorMax().y));
}

Elements_Roll_Mere_Game_Info_Panel::Tween
Elements_Roll_Mere_Game_Info_Panel::GetGameStartGameInfoPanelTween() {
  // Much of this happens while building, before the tween is started: objects are switched on, the
  // layout is rebuilt and the avatars are moved to the score card. The positions, scales and
  // colours read here become the start and end values of the steps.
  const auto parameters = Parameters();
  const float duration = parameters->gameStartTweenDuration;
  auto sequence = KVX::KVXTweenSequencer::Create();

  // 1. The elements of the opening shown, the countdown hidden.
  SetTurnDisplayForWheelSpinCountdown(false);
  SetObjectActive(playerAvatarCanvasGroup.Get(), true);
  SetObjectActive(opponentAvatarCanvasGroup.Get(), true);
  SetObjectActive(playerTurnDisplayRectTransform.Get(), true);
  // Has to come after the objects are switched on and before any position is read. Otherwise the
  // start points below would come from a layout that does not yet include them.
  if (auto* rect = GetSceneObject()->GetComponent<eng::LayoutRect>())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // Saved before any step changes it, because the glow fades to its own colour and not to plain
  // white.
  const eng::Color glowColor = scoreBackerGlow ? scoreBackerGlow->GetColor() : kWhite;

  // 2. The versus text.
  if (eng::Label* versus = versusText.Get()) {
    // Must be read before the next call moves the label; the completion callback uses it to put
    // the label back.
    const eng::Vector3 rest = versus->GetTransform()->LocalPosition();
    UpdateGameStartAvatarPositionForLayout(versus->GetTransform(), false, false);
    const eng::ObjPtr<eng::Label> text(versus);
    auto tween = MakeTween(
        [text, parameters](float t, bool) {
          if (eng::Label* label = text.Get()) {
            label->SetColor(eng::Color::Lerp(kClearBlack, kWhite,
                                             Curve(parameters->gameStartVersusTextColorCurve, t)));
          }
        },
        duration);
    tween->AddOnTweenBegan([text] { SetObjectActive(text.Get(), true); });
    // Leaves the label transparent, hidden and back in its place, so the next opening starts from
    // the same local position and not from the score card.
    tween->AddOnTweenCompleted([text, rest] {
      if (eng::Label* label = text.Get()) {
        label->SetColor(kClearBlack);
        label->GetSceneObject()->SetActive(false);
        label->GetTransform()->SetLocalPosition(rest);
      }
    });
    sequence->AddTweener(tween);
  }

  // 3. The rank texts.
  {
    // The two labels and their shadows share one curve and fade as one.
    const std::array<eng::ObjPtr<eng::Label>, 4> ranks{playerRankText, playerRankTextShadow,
                                                       opponentRankText, opponentRankTextShadow};
    auto tween = MakeTween(
        [ranks, parameters](float t, bool) {
          // One value for all four channels gives the same result as a lerp from kClearBlack to
          // kWhite.
          const float c = Curve(parameters->gameStartRankTextColorCurve, t);
          for (const auto& rank : ranks) {
            if (eng::Label* label = rank.Get()) label->SetColor(eng::Color(c, c, c, c));
          }
        },
        duration);
    // Colour is reset to transparent as the labels are switched on, so they do not flash up in the
    // colour they had before the first step.
    tween->AddOnTweenBegan([ranks] {
      for (const auto& rank : ranks) {
        if (eng::Label* label = rank.Get()) {
          label->GetSceneObject()->SetActive(true);
          label->SetColor(kClearBlack);
        }
      }
    });
    tween->AddOnTweenCompleted([ranks] {
      for (const auto& rank : ranks) SetObjectActive(rank.Get(), false);
    });
    sequence->AddTweener(tween);
  }

  // 4 and 5. The avatars fly from the score card to their markers.
  auto addAvatar = [&](const eng::ObjPtr<eng::CanvasGroup>& groupHandle,
                       const eng::ObjPtr<eng::LayoutRect>& marker,
                       const eng::ObjPtr<eng::Label>& scoreHandle, bool isHuman) {
    // Three tweens run on the avatar's group: position, scale and alpha. A missing group skips
    // them, but the score label below still gets its fade.
    if (eng::CanvasGroup* group = groupHandle.Get()) {
      eng::Transform* transform = group->GetTransform();
      // The move to the card comes before the start position is read, so the flight begins at the
      // card.
      UpdateGameStartAvatarPositionForLayout(transform, true, isHuman);
      const eng::Vector3 start = transform->Position();
      // The scale the avatar has now counts as its resting scale and is where the scale tween
      // ends.
      const eng::Vector3 endScale = transform->LocalScale();
      // Fixed for the whole flight, so a rotation of the device halfway does not switch to the
      // other curve.
      const bool portrait = IsPortrait();
      auto move = MakeTween(
          [groupHandle, marker, start, portrait, parameters](float t, bool) {
            eng::CanvasGroup* g = groupHandle.Get();
            eng::LayoutRect* m = marker.Get();
            if (g == nullptr || m == nullptr) return;
            const eng::AnimationCurve& curve =
                portrait ? parameters->gameStartAvatarPositionCurve
                         : parameters->gameStartAvatarPositionCurveLandscape;
            // The marker is read anew at every update, so the avatar still lands on it if the
            // layout shifts during the flight.
            g->GetTransform()->SetPosition(
                eng::Vector3::Lerp(start, m->GetTransform()->Position(), curve.Evaluate(t)));
          },
          duration);
      move->AddOnTweenCompleted([groupHandle, marker] {
        if (groupHandle && marker)
          groupHandle->GetTransform()->SetPosition(marker->GetTransform()->Position());
      });
      const float amount = parameters->gameStartAvatarScaleAmount;
      // Runs from a multiple of the resting scale back to it. The lerp is unclamped so that the
      // curve can overshoot: with an amount of 2 and a resting scale of 1, curve values 0, 0.5 and
      // 1.1 give 2, 1.5 and 0.9.
      auto scale = MakeTween(
          [groupHandle, endScale, amount, parameters](float t, bool) {
            if (eng::CanvasGroup* g = groupHandle.Get()) {
              g->GetTransform()->SetLocalScale(eng::Vector3::LerpUnclamped(
                  endScale * amount, endScale, parameters->gameStartAvatarScaleCurve.Evaluate(t)));
            }
          },
          duration);
      // Restores the exact resting scale, whatever value the curve ends on; the next opening reads
      // it again as its own end value.
      scale->AddOnTweenCompleted([groupHandle, endScale] {
        if (groupHandle) groupHandle->GetTransform()->SetLocalScale(endScale);
      });
      auto fade = MakeTween(
          [groupHandle, parameters](float t, bool) {
            if (eng::CanvasGroup* g = groupHandle.Get())
              g->SetAlpha(Curve(parameters->gameStartAvatarFadeCurve, t));
          },
          duration);
      fade->AddOnTweenCompleted([groupHandle] {
        if (groupHandle) groupHandle->SetAlpha(1.0f);
      });
      sequence->AddTweener(move);
      sequence->AddTweener(scale);
      sequence->AddTweener(fade);
    }
    if (scoreHandle) {
      auto color = MakeTween(
          [scoreHandle, parameters](float t, bool) {
            if (eng::Label* label = scoreHandle.Get()) {
              label->SetColor(eng::Color::Lerp(kClearBlack, kWhite,
                                               Curve(parameters->gameStartScoreTextColorCurve, t)));
            }
          },
          duration);
      color->AddOnTweenCompleted([scoreHandle] {
        if (scoreHandle) scoreHandle->SetColor(kWhite);
      });
      sequence->AddTweener(color);
    }
  };
  // The last argument decides the direction of the tablet shift, so it must match the side whose
  // handles are passed.
  addAvatar(playerAvatarCanvasGroup, playerAvatarDefaultPosition, playerScoreText, true);
  addAvatar(opponentAvatarCanvasGroup, opponentAvatarDefaultPosition, opponentScoreText, false);

  // 6. Sounds.
  {
    const float appear = parameters->gameStartIconAppearSoundDelay;
    const float moveDelay = parameters->gameStartIconMoveSoundDelay;
    // One tween times two sounds: it begins after the first delay and completes at the second.
    // With delays of 0.2 and 0.7 it lasts 0.5 and ends at 0.7. If the first delay is not the
    // smaller one, the difference would be zero or negative, so the second delay is used as the
    // length instead: 0.7 and 0.2 end at 0.9.
    auto appearTween =
        MakeTween(nullptr, appear < moveDelay ? moveDelay - appear : moveDelay, appear);
    appearTween->AddOnTweenBegan([] {
      if (const auto* hooks = AudioHooks()) PlayHook(hooks->gameStartAvatarsAppearSound);
    });
    appearTween->AddOnTweenCompleted([] {
      if (const auto* hooks = AudioHooks()) PlayHook(hooks->gameStartAvatarsMoveSound);
    });
    // Only the beginning of this tween plays a sound, so the delay sets the time. The length of 1
    // has no audible effect.
    auto landTween = MakeTween(nullptr, 1.0f, parameters->gameStartIconLandSoundDelay);
    landTween->AddOnTweenBegan([] {
      if (const auto* hooks = AudioHooks()) PlayHook(hooks->gameStartAvatarsLandSound);
    });
    sequence->AddTweener(appearTween);
    sequence->AddTweener(landTween);
  }

  // 7. The score backer.
  {
    // Uses the same curve as the score texts, so the backer and the numbers on it appear in step.
    const eng::ObjPtr<eng::CanvasGroup> backer = scoreBackerImage;
    const eng::ObjPtr<eng::Image> glow = scoreBackerGlow;
    auto tween = MakeTween(
        [backer, glow, glowColor, parameters](float t, bool) {
          const float c = Curve(parameters->gameStartScoreTextColorCurve, t);
          if (eng::CanvasGroup* group = backer.Get()) group->SetAlpha(c);
          if (eng::Image* image = glow.Get())
            image->SetColor(eng::Color::Lerp(kClearBlack, glowColor, c));
        },
        duration);
    // Ends on full alpha and the saved glow colour, even if the curve stops short of 1.
    tween->AddOnTweenCompleted([backer, glow, glowColor] {
      if (backer) backer->SetAlpha(1.0f);
      if (glow) glow->SetColor(glowColor);
    });
    sequence->AddTweener(tween);
  }
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

Elements_Roll_Mere_Game_Info_Panel::Tween
Elements_Roll_Mere_Game_Info_Panel::GetGameStartTutorialBannerTween() {
  // Sends the tutorial banner and its text sideways across the screen. Each has its own curve, but
  // both use the same delay, duration and travel distance.
  const auto parameters = Parameters();
  auto sequence = KVX::KVXTweenSequencer::Create();
  eng::Image* banner = tutorialBanner.Get();
  // A view without a banner gives an empty sequence and not null, so the caller can play it like
  // any other.
  if (banner == nullptr) return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
  const eng::ObjPtr<eng::Image> bannerHandle(banner);
  const eng::ObjPtr<eng::Label> textHandle = tutorialText;
  const eng::ObjPtr<eng::Label> versusHandle = versusText;
  // Hidden while the intro delay passes; the began callback of the banner tween shows both again.
  SetObjectActive(banner, false);
  SetObjectActive(tutorialText.Get(), false);
  // Has to come before the anchored position is read below, since it moves the banner to the score
  // card.
  UpdateGameStartAvatarPositionForLayout(banner->GetTransform(), false, false);

  auto* bannerRect = banner->GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (bannerRect == nullptr) return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
  const eng::ObjPtr<eng::LayoutRect> bannerRectHandle(bannerRect);
  const float width = bannerRect->GetRect().width;
  const float height = bannerRect->GetRect().height;
  // The middle of the sweep, raised by twice the banner's height: a height of 100 lifts it by 200.
  const eng::Vector2 bannerRest =
      bannerRect->AnchoredPosition() + eng::Vector2(0.0f, 2.0f * height);
  const float duration = parameters->tutorialBannerIntroDuration;
  const float delay = parameters->tutorialBannerIntroDelay;

  // Maps a curve value to a place on a path four banner widths long, centred on the resting point.
  // With a width of 800 and a rest at x 0, the values 0, 0.5 and 1 give -1600, 0 and 1600. The
  // height does not change.
  auto sweep = [width](const eng::Vector2& rest, float shaped) {
    return eng::Vector2(rest.x - 2.0f * width + shaped * 4.0f * width, rest.y);
  };
  auto bannerTween = MakeTween(
      [bannerRectHandle, bannerRest, sweep, parameters](float t, bool) {
        if (eng::LayoutRect* rect = bannerRectHandle.Get()) {
          rect->SetAnchoredPosition(
              sweep(bannerRest, parameters->tutorialBannerPositionCurve.Evaluate(t)));
        }
      },
      duration, delay);
  bannerTween->AddOnTweenBegan([bannerHandle, textHandle] {
    SetObjectActive(bannerHandle.Get(), true);
    SetObjectActive(textHandle.Get(), true);
  });
  // The versus text goes away here too, so it does not remain behind once the banner has passed.
  bannerTween->AddOnTweenCompleted([bannerHandle, textHandle, versusHandle] {
    SetObjectActive(bannerHandle.Get(), false);
    SetObjectActive(textHandle.Get(), false);
    SetObjectActive(versusHandle.Get(), false);
  });
  sequence->AddTweener(bannerTween);

  eng::LayoutRect* textRect =
      tutorialText ? tutorialText->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  const eng::ObjPtr<eng::LayoutRect> textRectHandle(textRect);
  // Unlike the banner's, this position is not raised. The zero used when there is no text is never
  // applied, because the handle is then empty.
  const eng::Vector2 textRest = textRect != nullptr ? textRect->AnchoredPosition() : eng::Vector2();
  // Measured in banner widths as well, so the text covers the same distance as the banner and
  // differs only by its curve.
  auto textTween = MakeTween(
      [textRectHandle, textRest, sweep, parameters](float t, bool) {
        if (eng::LayoutRect* rect = textRectHandle.Get()) {
          rect->SetAnchoredPosition(
              sweep(textRest, parameters->tutorialTextPositionCurve.Evaluate(t)));
        }
      },
      duration, delay);
  textTween->AddOnTweenCompleted([bannerRectHandle, bannerRest, textRectHandle, textRest] {
    if (bannerRectHandle) bannerRectHandle->SetAnchoredPosition(bannerRest);
    if (textRectHandle) textRectHandle->SetAnchoredPosition(textRest);
  });
  sequence->AddTweener(textTween);
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// ---- controller ----

void Controller_Roll_Mere_Game_Info_Panel::Init(const KVX::KVXLayout& currentLayout,
                                                const KVX::KVXLayout& supportedLayouts) {
  // The base set-up may end with this controller destroyed. The handle is checked afterwards,
  // before any member is touched.
  const eng::ObjPtr<Controller_Roll_Mere_Game_Info_Panel> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // Hidden layouts get their listeners too, so the buttons work as soon as a layout is switched
  // in. Listeners are added and not replaced, so this is meant to run once per set of views.
  ForEachLayout([this](Elements_Roll_Mere_Game_Info_Panel* view) {
    if (eng::Button* button = view->settingsButton.Get()) {
      button->OnClick().AddListener(
          rt::Bind(this, &Controller_Roll_Mere_Game_Info_Panel::OnSettingsButtonPressed));
    }
    if (eng::Button* button = view->previewDiceFacesButton.Get()) {
      button->OnClick().AddListener(
          rt::Bind(this, &Controller_Roll_Mere_Game_Info_Panel::OnDiceFacePreviewButtonPressed));
    }
    // A tap on the cash bubble puts it away.
    if (eng::SceneObject* bubble = view->cashBubble.Get()) {
      // Bound to the view and not to the controller, because each view has its own bubble and its
      // own countdown.
      if (auto* button = bubble->GetComponent<eng::Button>())
        button->OnClick().AddListener(
            rt::Bind(view, &Elements_Roll_Mere_Game_Info_Panel::OnPressCashBubble));
    }
    if (eng::Button* button = view->turnsTillSpinButton.Get()) {
      button->OnClick().AddListener(
          rt::Bind(this, &Controller_Roll_Mere_Game_Info_Panel::OnTurnsTillSpinButtonPressed));
    }
    // The hint button is the view's own: it asks for a hint as the toolbar's does.
    if (KVX::KVXButton* button = view->_hintButton.Get())
      button->OnClick().AddListener(rt::Bind(view, &Elements_Roll_Mere_Game_Info_Panel::Hint));
  });
}

// The base class goes first, as it decides which view is on display; everything after it works on
// the new view. It may also destroy this controller, hence the check.
void Controller_Roll_Mere_Game_Info_Panel::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_Roll_Mere_Game_Info_Panel> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(layout);
  if (!self) return;
  Elements_Roll_Mere_Game_Info_Panel* view = currentlyDisplayedElement();
  if (view == nullptr) return;
  // Portrait extends the panel upward by the safe area. Landscape extends it to the left by the
  // safe area plus the toolbar: 44 and 120 give 164, which the view stores as -164.
  if (layout.orientation == KVX::KVXLayout::LayoutOrientations::Portrait) {
    view->SetBackGroundPanelTopOffset(KVX::KVXUIManager::safeAreaTopOffset);
  } else {
    // Stays 0 without a UI manager or a toolbar, leaving only the safe area.
    float toolbarWidth = 0.0f;
    if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
      if (ZVM::Shell::Controller_ZVM_Toolbar* toolbar = ui->toolbar())
        toolbarWidth = toolbar->GetWidth();
    }
    view->SetBackGroundPanelLeftOffset(KVX::KVXUIManager::safeAreaLeftOffset + toolbarWidth);
  }
  ResetAvatarPositions();
  // Brings the circle up to date without animation. Without a match it keeps its last fill.
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) {
    view->SetWheelSpinCountdownFill(logic->GetTurnsTillNextWheelspin());
  }
  // SetIsSinglePlayer reaches only the view on display, so the remembered value is passed on to
  // the one that has just taken over.
  SetIsSinglePlayer(isSinglePlayer);
}

// Only a phone in landscape has a handed arrangement for this panel; in other layouts the call is
// ignored. Just the view on display is changed.
void Controller_Roll_Mere_Game_Info_Panel::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  if (layout.orientation != KVX::KVXLayout::LayoutOrientations::Landscape ||
      layout.device != KVX::KVXLayout::LayoutDevices::Phone) {
    return;
  }
  if (Elements_Roll_Mere_Game_Info_Panel* view = currentlyDisplayedElement())
    view->HandleHandednessChanged(handedness);
}

void Controller_Roll_Mere_Game_Info_Panel::OnSettingsButtonPressed() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return;
  // The popup calls back later, when the UI manager may be gone, so the callback holds a handle
  // and checks it.
  const eng::ObjPtr<Manager_Roll_Mere_UI> manager = ui;
  ui->ShowSettingsPopupController([manager] {
    if (Manager_Roll_Mere_UI* shown = manager.Get()) shown->ExitGame();
  });
}

void Controller_Roll_Mere_Game_Info_Panel::OnDiceFacePreviewButtonPressed() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->TryShowDiceFacePreviewPopup();
}

void Controller_Roll_Mere_Game_Info_Panel::OnTurnsTillSpinButtonPressed() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowHowToWheelPopup(nullptr);
}

// Takes ranks from the league's active players, with index 0 as the player and 1 as the opponent.
// The player's picture comes from the user's current avatar instead, so it is set even when there
// is no entry at index 0.
void Controller_Roll_Mere_Game_Info_Panel::RefreshAvatars() {
  ZVM::Leagues::Manager_ZVM_Leagues* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return;
  using ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar;
  const eng::SpritePtr userSprite =
      View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(leagues->GetUsersCurrAvatar());
  const ZVM::Leagues::Data_ZVM_Leagues_Participant* player = leagues->GetActiveLeaguesPlayer(0);
  const ZVM::Leagues::Data_ZVM_Leagues_Participant* opponent = leagues->GetActiveLeaguesPlayer(1);
  const int32_t playerRank = player != nullptr ? player->currentRankInTier : 0;
  const int32_t opponentRank = opponent != nullptr ? opponent->currentRankInTier : 0;
  // Remains empty when the opponent has no definition. It is then still handed to the views,
  // because that check asks only whether there is an opponent.
  eng::SpritePtr opponentSprite;
  if (opponent != nullptr && opponent->participantDefinition) {
    opponentSprite =
        View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(opponent->participantDefinition->avatar);
  }
  // A missing participant leaves the old rank on screen; the 0 used as a stand-by is not shown.
  ForEachLayout([&](Elements_Roll_Mere_Game_Info_Panel* view) {
    view->SetPlayerAvatarSprite(userSprite);
    if (opponent != nullptr) view->SetOpponentAvatarSprite(opponentSprite);
    if (player != nullptr) view->SetPlayerRankText(playerRank);
    if (opponent != nullptr) view->SetOpponentRankText(opponentRank);
  });
}

// Computes both totals from the match models and writes them at once, without counting. Outside a
// running match the last scores stay visible.
void Controller_Roll_Mere_Game_Info_Panel::RefreshScores() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr || !logic->IsGameInProgress()) return;
  SetPlayerScoreText(Scoring_Roll_Mere::GetTotalScore(logic->humanGameModel()));
  SetOpponentScoreText(Scoring_Roll_Mere::GetTotalScore(logic->opponentGameModel()));
}

void Controller_Roll_Mere_Game_Info_Panel::SetPlayerScoreText(int32_t score) {
  ForEachLayout(
      [score](Elements_Roll_Mere_Game_Info_Panel* view) { view->SetPlayerScoreText(score); });
}

void Controller_Roll_Mere_Game_Info_Panel::SetOpponentScoreText(int32_t score) {
  ForEachLayout(
      [score](Elements_Roll_Mere_Game_Info_Panel* view) { view->SetOpponentScoreText(score); });
}

// Only the view on display counts up. On completion the exact score goes to every layout, so a
// layout switched in later shows the right number. The result is null when no view is on display,
// which callers have to check.
Controller_Roll_Mere_Game_Info_Panel::Tween
Controller_Roll_Mere_Game_Info_Panel::GetScoreUpdateTween(bool isHuman, int32_t startScore,
                                                          int32_t endScore) {
  Elements_Roll_Mere_Game_Info_Panel* view = currentlyDisplayedElement();
  if (view == nullptr) return nullptr;
  Tween tween = view->GetScoreUpdateTween(isHuman, startScore, endScore);
  const eng::ObjPtr<Controller_Roll_Mere_Game_Info_Panel> self(this);
  tween->AddOnTweenCompleted([self, isHuman, endScore] {
    Controller_Roll_Mere_Game_Info_Panel* panel = self.Get();
    if (panel == nullptr) return;
    if (isHuman) {
      panel->SetPlayerScoreText(endScore);
    } else {
      panel->SetOpponentScoreText(endScore);
    }
  });
  return tween;
}

// Stored before the view is looked up, so the value is kept even with no view on display, and
// HandleLayoutChanged can apply it later.
void Controller_Roll_Mere_Game_Info_Panel::SetIsSinglePlayer(bool value) {
  isSinglePlayer = value;
  if (Elements_Roll_Mere_Game_Info_Panel* view = currentlyDisplayedElement())
    view->SetIsSinglePlayer(value);
}

// Goes to all layouts because the value is not remembered here and would not be passed on when the
// layout changes.
void Controller_Roll_Mere_Game_Info_Panel::SetIsPlayerTurn(bool isPlayerTurn) {
  ForEachLayout([isPlayerTurn](Elements_Roll_Mere_Game_Info_Panel* view) {
    view->SetIsPlayerTurn(isPlayerTurn);
  });
}

void Controller_Roll_Mere_Game_Info_Panel::SetPlayerTurnDisplayContainerActive(bool active) {
  ForEachLayout([active](Elements_Roll_Mere_Game_Info_Panel* view) {
    SetObjectActive(view->playerTurnDisplayRectTransform.Get(), active);
  });
}

void Controller_Roll_Mere_Game_Info_Panel::SetCenterPanelAlpha(float alpha) {
  ForEachLayout([alpha](Elements_Roll_Mere_Game_Info_Panel* view) {
    if (eng::CanvasGroup* group = view->centerPanelCanvasGroup.Get()) group->SetAlpha(alpha);
  });
}

// The opening's fade drives the alpha of these same groups and ends at 1, so a value set before it
// is overwritten.
void Controller_Roll_Mere_Game_Info_Panel::SetScoreContainerAlpha(bool isHuman, float alpha) {
  ForEachLayout([isHuman, alpha](Elements_Roll_Mere_Game_Info_Panel* view) {
    eng::CanvasGroup* group =
        isHuman ? view->playerAvatarCanvasGroup.Get() : view->opponentAvatarCanvasGroup.Get();
    if (group != nullptr) group->SetAlpha(alpha);
  });
}

// Building the opening tween switches the opponent's group on again, so hiding it beforehand does
// not last. The score label is not switched there.
void Controller_Roll_Mere_Game_Info_Panel::SetNoOpponentVisuals(bool noOpponent) {
  ForEachLayout([noOpponent](Elements_Roll_Mere_Game_Info_Panel* view) {
    SetObjectActive(view->opponentAvatarCanvasGroup.Get(), !noOpponent);
    SetObjectActive(view->opponentScoreText.Get(), !noOpponent);
  });
}

void Controller_Roll_Mere_Game_Info_Panel::SetupGameInfoPanelForMode(bool isPlusMode) {
  ForEachLayout([isPlusMode](Elements_Roll_Mere_Game_Info_Panel* view) {
    view->SetupGameInfoPanelForMode(isPlusMode);
  });
}

// A count below 1 hides the countdown and leaves its fill alone. From 1 up the fill is set before
// the circle is shown, so no old amount appears. Showing goes through the view's mode set-up,
// which also turns on the dice preview button in portrait and on tablets and does nothing without
// a match.
void Controller_Roll_Mere_Game_Info_Panel::SetWheelSpinCountdownFill(int32_t turnsTillWheelSpin) {
  ForEachLayout([turnsTillWheelSpin](Elements_Roll_Mere_Game_Info_Panel* view) {
    if (turnsTillWheelSpin < 1) {
      view->SetTurnDisplayForWheelSpinCountdown(false);
      return;
    }
    view->SetWheelSpinCountdownFill(turnsTillWheelSpin);
    view->SetupGameInfoPanelForMode(true);
  });
}

Controller_Roll_Mere_Game_Info_Panel::Tween
Controller_Roll_Mere_Game_Info_Panel::GetUpdateWheelSpinCountdownTween(int32_t turnsTillNextSpin,
                                                                       bool fadeIn) {
  Elements_Roll_Mere_Game_Info_Panel* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetWheelspinCountdownUpdateTween(turnsTillNextSpin, fadeIn)
                         : nullptr;
}

// Covers the hidden layouts too, since their avatars may have been left in mid-flight by an
// opening that a layout change interrupted.
void Controller_Roll_Mere_Game_Info_Panel::ResetAvatarPositions() {
  ForEachLayout([](Elements_Roll_Mere_Game_Info_Panel* view) { view->ResetAvatarPositions(); });
}

void Controller_Roll_Mere_Game_Info_Panel::DisableTemporaryAnimationObjects() {
  ForEachLayout([](Elements_Roll_Mere_Game_Info_Panel* view) {
    view->DisableTemporaryGameStartAnimationElements();
  });
}

// Each view starts or postpones its own countdown, so a hidden layout may still show the bubble
// after it has gone from the visible one.
void Controller_Roll_Mere_Game_Info_Panel::ShowCashBubble() {
  ForEachLayout([](Elements_Roll_Mere_Game_Info_Panel* view) { view->ShowCashBubble(); });
}

void Controller_Roll_Mere_Game_Info_Panel::SetCountdownText(const std::string& text) {
  ForEachLayout(
      [&text](Elements_Roll_Mere_Game_Info_Panel* view) { view->SetCountdownText(text); });
}

// Every layout has its own settings button, so each gets a badge; RemoveSettingsButtonBadge goes
// through the same buttons to take them off again.
void Controller_Roll_Mere_Game_Info_Panel::AttachSettingsButtonBadge(
    const KVX::KVXBadge* badgeTemplate) {
  ForEachLayout([badgeTemplate](Elements_Roll_Mere_Game_Info_Panel* view) {
    if (eng::Button* button = view->settingsButton.Get())
      KVX::KVXBadge::Attach(badgeTemplate, button);
  });
}

void Controller_Roll_Mere_Game_Info_Panel::RemoveSettingsButtonBadge() {
  ForEachLayout([](Elements_Roll_Mere_Game_Info_Panel* view) {
    if (eng::Button* button = view->settingsButton.Get()) KVX::KVXBadge::Remove(button);
  });
}

// Changes the view on display only and remembers nothing, so after a layout change the new view's
// button has whatever state it had before.
void Controller_Roll_Mere_Game_Info_Panel::HintButtonSetInteractable(bool interactable) {
  if (Elements_Roll_Mere_Game_Info_Panel* view = currentlyDisplayedElement())
    view->HintButtonSetInteractable(interactable);
}

// Height of the view's own rect, without any scale applied. A result of 0 can mean that no view is
// on display.
float Controller_Roll_Mere_Game_Info_Panel::GetCurrentHeight() const {
  Elements_Roll_Mere_Game_Info_Panel* view = currentlyDisplayedElement();
  auto* rect = view != nullptr ? view->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  return rect != nullptr ? rect->GetRect().height : 0.0f;
}

// This and the three queries below answer for the layout on display, so a position must be asked
// for again after a layout change. With no view the result is the zero vector.
eng::Vector3 Controller_Roll_Mere_Game_Info_Panel::GetPlayerPortraitPosition() const {
  auto* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetPlayerPortraitPosition() : eng::Vector3();
}
eng::Vector3 Controller_Roll_Mere_Game_Info_Panel::GetOpponentPortraitPosition() const {
  auto* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetOpponentPortraitPosition() : eng::Vector3();
}
eng::Vector3 Controller_Roll_Mere_Game_Info_Panel::GetPlayerScorePosition() const {
  auto* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetPlayerScorePosition() : eng::Vector3();
}
eng::Vector3 Controller_Roll_Mere_Game_Info_Panel::GetOpponentScorePosition() const {
  auto* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetOpponentScorePosition() : eng::Vector3();
}

Controller_Roll_Mere_Game_Info_Panel::Tween
Controller_Roll_Mere_Game_Info_Panel::GetGameStartInfoPanelTween() {
  // Null without a view on display. Otherwise the call itself already rearranges that view for the
  // opening, so it is no mere query.
  auto* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetGameStartGameInfoPanelTween() : nullptr;
}

Controller_Roll_Mere_Game_Info_Panel::Tween
Controller_Roll_Mere_Game_Info_Panel::GetGameStartTutorialBannerTween() {
  // Null means that there is no view; a view without a banner returns an empty sequence instead.
  auto* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetGameStartTutorialBannerTween() : nullptr;
}

}  // namespace Rollmere
