/*
 * Draws and animates the two-column dice scorecard. The controller holds the public calls: state
 * changes go through ForEachLayout to the views, while animations are built on the currently
 * displayed view and, for most of them, a completion step then writes the end state back through
 * ForEachLayout. The views read scores from the human and opponent models of the running game, and
 * turn a slot type into a cell index by subtracting one. Tweens capture object handles and look
 * them up again when a step runs, so a part that has gone is skipped. Builders read scales,
 * colours and anchors when the tween is built, so they should be called with the parts at rest.
 */
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/math/mathf.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"

namespace Rollmere {
namespace scorecard_cpp {

using T = Slot_Roll_Mere_ScoreType;

// The game logic is looked up anew by its callers and can be null, for instance when a click or a
// tween step runs after the game has gone. Callers here check for null before using it.
Logic_Roll_Mere_Game* CardLogic() {
  return Logic_Roll_Mere_Game::instance().Get();
}

// Null when there is no game logic, so a caller needs a single null check to cover both a missing
// game and a missing model.
const Model_Roll_Mere_Game* CardHumanModel() {
  Logic_Roll_Mere_Game* logic = CardLogic();
  return logic != nullptr ? logic->humanGameModel() : nullptr;
}

const Model_Roll_Mere_Game* CardOpponentModel() {
  Logic_Roll_Mere_Game* logic = CardLogic();
  return logic != nullptr ? logic->opponentGameModel() : nullptr;
}

// The returned pointer refers to an entry inside the model's own list. Use it at once and don't
// keep it past a change to that list. Null means the model has no slot of this type.
const Data_Score_Slot* CardSlotOf(const Model_Roll_Mere_Game& model, T type) {
  for (const Data_Score_Slot& entry : model.allScoreSlots) {
    if (entry.slotType == type) return &entry;
  }
  return nullptr;
}

// Cells are stored from 0 while slot types count from 1, so cell 0 holds type 1 and cell 5 holds
// type 6. The setters that take a type go the other way with type - 1, and both directions must
// change together if the enum's numbering changes.
T CardTypeOf(size_t index) {
  return static_cast<T>(static_cast<int32_t>(index) + 1);
}

// A null part is skipped, so a layout that lacks some of the optional parts can share the same
// code as one that has them.
void ShowCardPart(const eng::Component* component, bool shown) {
  if (component != nullptr) component->GetSceneObject()->SetActive(shown);
}
void ShowCardPart(eng::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void WriteCardText(eng::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// The score needed in the upper section, taken from the model's rules. Without a model or without
// rules it falls back to 63. Callers divide by this value to get a fill fraction, so rules must
// give a number above zero.
int32_t CardUpperMinimum(const Model_Roll_Mere_Game* model) {
  const std::unique_ptr<Rules_Roll_Mere_Game> rules =
      model != nullptr ? model->gameRules() : nullptr;
  return rules ? rules->UPPER_SECTION_BONUS_MINIMUM() : 63;
}

// Two filters apply together: a row reserved for the plus game is dropped in other game types, and
// the league's set of active slot types is applied in both. A row that fails either one is left
// untouched by the refresh methods.
bool CardRowShown(const Model_Roll_Mere_Game& model, T type) {
  return (model.gameType == GameType::Plus ||
          !Model_Roll_Mere_Game::IsPlusModeOnlySlotType(type)) &&
         Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(Elements_Roll_Mere_Scorecard::LEAGUE_ID,
                                                         type);
}

// Builds a one-shot tween with linear easing, so the step receives plain progress and shapes it
// with its own curve. The delay defaults to zero, and begin and completion handlers are added by
// the caller afterwards.
std::shared_ptr<KVX::Animations::KVXGenericTweener> CardTween(
    KVX::Animations::KVXGenericTweener::PerformTweenFunction step, float duration,
    float delay = 0.0f) {
  return std::make_shared<KVX::Animations::KVXGenericTweener>(
      std::move(step), duration, delay, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Returns shared ownership, so the parameters stay alive for the caller even if the UI manager
// goes away meanwhile. Without a manager, or with one that has no parameters, a single default set
// is built on first use and shared from then on.
std::shared_ptr<const Parameters_Roll_Mere_Animations> CardParameters() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return ui->animationsParameters;
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  return defaults;
}

// start + (end - start) x curve(t), the curve clamped to 0..1, rounded half to even.
int32_t CountUpValue(int32_t start, int32_t end, const eng::AnimationCurve& curve, float t) {
  // From 50 to 150 with the curve at 0.25 this gives 50 + 100 x 0.25 = 75. From 0 to 25 at 0.5 the
  // result is 12.5, which rounds to 12. The clamp keeps a curve that overshoots from showing a
  // number outside the range from start to end.
  const float c = eng::Mathf::Clamp01(curve.Evaluate(t));
  return static_cast<int32_t>(
      std::nearbyint(static_cast<float>(start) + static_cast<float>(end - start) * c));
}

// A tween with nothing in it, returned in place of null when there is no view or no matching cell.
// Callers can then attach completion handlers and add it to a sequence without a check of their
// own.
std::shared_ptr<KVX::KVXTweenerBase> CardEmptyTween() {
  return std::make_shared<KVX::KVXSequenceTweener>(KVX::KVXTweenSequencer::Create(), 0.0f);
}

// A hidden copy of the particle template under the parent, at the position; none without the
// template.
eng::SceneObject* CardParticleCopy(const std::string& templateName, eng::SceneObject* parent,
                                   const eng::Vector3& position) {
  if (templateName.empty() || !eng::TemplateRegistry::Contains(templateName)) return nullptr;
  eng::SceneObject* copy = eng::Instantiate(templateName, parent, false);
  if (copy == nullptr) return nullptr;
  copy->GetTransform()->SetPosition(position);
  copy->SetActive(false);
  return copy;
}

// The copy's own particle duration (0 without a copy or a particle system).
float CardParticleDuration(eng::SceneObject* copy) {
  const eng::ParticleSystem* fx =
      copy != nullptr ? copy->GetComponent<eng::ParticleSystem>() : nullptr;
  return fx != nullptr ? fx->Main().duration : 0.0f;
}

// Hidden at once, destroyed at the frame's end.
void CardDestroyParticle(eng::SceneObject* copy) {
  if (copy == nullptr) return;
  copy->SetActive(false);
  eng::Destroy(copy);
}

// The object is switched on before Play because CardParticleCopy leaves the copy inactive. A copy
// without a particle system is still shown.
void CardPlayParticle(eng::SceneObject* copy) {
  if (copy == nullptr) return;
  copy->SetActive(true);
  if (eng::ParticleSystem* fx = copy->GetComponent<eng::ParticleSystem>()) fx->Play();
}

}  // namespace scorecard_cpp
using namespace scorecard_cpp;

// ---- cells ----

void Cell_Player_Score::SetLook(const eng::SpritePtr& sprite, const eng::Color& colour) {
  if (eng::Image* image = buttonImage.Get()) image->SetSprite(sprite);
  SetTextColor(colour);
}

void Cell_Player_Score::SetFontStyle(FontStyle_Roll_Mere style) {
  if (eng::Label* label = scoreText.Get()) label->SetBold(style == FontStyle_Roll_Mere::Bold);
}

// Shows the tapped score at full strength and tells the game container which slot is selected. The
// scratch warning wins over the joker look, and the joker look also needs a score above zero:
// waiting for a joker bonus with a score of 0 and no warning gives the ordinary selected look.
void Cell_Player_Score::ButtonSelected(const Data_Selected_Score_Cell& data) {
  SetScoreText(std::to_string(data.score));
  if (auto ui = Manager_Roll_Mere_UI::gameInstance())
    ui->gameContainer().SetSelectedScoreSlot(data.slotIndex);
  if (data.showScratchWarning) {
    SetLook(buttonWarningSprite, scratchWarningTextColor);
  } else if (data.waitingToScoreJokerBonus && data.score > 0) {
    SetLook(buttonJokerBonusSelectedSprite, selectedJokerBonusTextColor);
  } else {
    SetLook(buttonSelectedSprite, selectedTextColor);
  }
  // Alpha and font are put back because the cell may have been showing a preview, which uses its
  // own alpha and font style.
  SetTextAlpha(DEFAULT_ALPHA);
  SetFontStyle(defaultFontStyle);
}

// Clears the text and sets the idle look, with the same highlighted sprite for a pending joker
// bonus and a pending first five of a kind. Alpha and font style stay as they were;
// SetPreviewScore sets them when a preview follows.
void Cell_Player_Score::ButtonDeselected(bool hasJokerBonus, bool hasFirstQuintzo) {
  SetScoreText("");
  if (hasJokerBonus || hasFirstQuintzo) {
    SetLook(buttonJokerBonusDeselectedSprite, deselectedJokerBonusTextColor);
  } else {
    SetLook(buttonDeselectedSprite, deselectedTextColor);
  }
}

// The final look of a scored cell. Alpha and font style are reset here as well, since the cell may
// go straight from a dimmed preview to its entered score.
void Cell_Player_Score::OnSlotEntered(int32_t score) {
  if (eng::Image* image = buttonImage.Get()) image->SetSprite(buttonEnteredSprite);
  SetScoreText(std::to_string(score));
  SetTextColor(submittedTextColor);
  SetTextAlpha(DEFAULT_ALPHA);
  SetFontStyle(defaultFontStyle);
}

// Switching the preview off clears the text too, so this must not be called with false on a cell
// whose entered score should stay visible. The refresh calls it just for slots still open for
// scoring.
void Cell_Player_Score::SetPreviewScore(bool visible, int32_t score) {
  if (!visible) {
    SetScoreText("");
    SetTextAlpha(DEFAULT_ALPHA);
    SetFontStyle(defaultFontStyle);
    return;
  }
  SetScoreText(std::to_string(score));
  SetTextAlpha(previewAlpha);
  SetFontStyle(previewFontStyle);
}

void Cell_Player_Score::SetScoreText(const std::string& text) {
  WriteCardText(scoreText.Get(), text);
}

void Cell_Player_Score::SetTextColor(const eng::Color& colour) {
  eng::Label* label = scoreText.Get();
  if (label == nullptr) return;
  // The label's own alpha is kept and the alpha of the given colour is ignored, so transparency is
  // changed through SetTextAlpha alone.
  label->SetColor(eng::Color(colour.r, colour.g, colour.b, label->Alpha()));
}

void Cell_Player_Score::SetTextAlpha(float alpha) {
  if (eng::Label* label = scoreText.Get()) label->SetAlpha(alpha);
}

// Hands the highlight image to the game container, which runs the tween as a tracked hint. Nothing
// happens without the UI manager or without a highlight image, and default parameters stand in
// when the manager has none.
void Cell_Player_Score::ShowHintHighlight() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui || !hintHighlightImage) return;
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  const auto& parameters = ui->animationsParameters ? ui->animationsParameters : defaults;
  ui->gameContainer().StartTrackedHintTweenForImage(
      hintHighlightImage.Get(), parameters->hintScoreCellHighlightTweenDuration, hintHighlightColor,
      parameters->hintHighlightCurve);
}

std::shared_ptr<KVX::KVXTweenerBase> Cell_Player_Score::GetPulseTweenForScoreCell() {
  const auto parameters = CardParameters();
  const eng::ObjPtr<eng::Button> cell(scoreButton);
  // The resting scale is read once, when the tween is built, and is written back at the end.
  // Building a second pulse while the first still runs would take a half-grown scale as the
  // resting one.
  const eng::Vector3 scale = cell ? cell->GetTransform()->LocalScale() : eng::Vector3::One();
  const float amount = parameters->upperBonusScoreCellPulseAmount;
  const eng::AnimationCurve curve = parameters->upperBonusScoreCellPulseCurve;
  auto tween = CardTween(
      [cell, scale, amount, curve](float t, bool) {
        if (eng::Button* pulsed = cell.Get()) {
          // The scale moves from its resting value toward that value times the amount. With an
          // amount of 1.2 and the curve at 0.5 the button is drawn at 1.1 times its resting size,
          // and a curve that returns to 0 brings it back.
          pulsed->GetTransform()->SetLocalScale(scale +
                                                (scale * amount - scale) * curve.Evaluate(t));
        }
      },
      parameters->upperBonusScoreCellPulseDuration);
  // Restores the exact starting scale, so a curve that doesn't end at 0 leaves no lasting change
  // and repeated pulses don't add up.
  tween->AddOnTweenCompleted([cell, scale] {
    if (eng::Button* pulsed = cell.Get()) pulsed->GetTransform()->SetLocalScale(scale);
  });
  return tween;
}

void Cell_Opponent_Score::SetScoreText(const std::string& text) {
  WriteCardText(scoreText.Get(), text);
}

void Cell_Opponent_Score::ShowPinOnScore(bool show) {
  ShowCardPart(lastScorePinImage.Get(), show);
}

// Makes the pin appear by scaling it along the show curve. The begin step switches it on at zero
// size so that it isn't seen at full size before the first step, and the completion step sets the
// scale read at build time whatever the curve's last value was.
std::shared_ptr<KVX::KVXTweenerBase> Cell_Opponent_Score::GetPinPulseTween() {
  const auto parameters = CardParameters();
  const eng::ObjPtr<eng::Image> pin(lastScorePinImage);
  const eng::Vector3 scale = pin ? pin->GetTransform()->LocalScale() : eng::Vector3::One();
  const eng::AnimationCurve curve = parameters->opponentTurnPinShowCurve;
  auto tween = CardTween(
      [pin, scale, curve](float t, bool) {
        if (eng::Image* image = pin.Get())
          image->GetTransform()->SetLocalScale(scale * curve.Evaluate(t));
      },
      parameters->opponentTurnPinShowDuration, parameters->opponentTurnPinShowDelay);
  tween->AddOnTweenBegan([pin] {
    if (eng::Image* image = pin.Get()) {
      image->GetSceneObject()->SetActive(true);
      image->GetTransform()->SetLocalScale(eng::Vector3::Zero());
    }
  });
  tween->AddOnTweenCompleted([pin, scale] {
    if (eng::Image* image = pin.Get()) {
      image->GetTransform()->SetLocalScale(scale);
      image->GetSceneObject()->SetActive(true);
    }
  });
  return tween;
}

// Shrinks the pin in a straight line: at a quarter of the time it is at three quarters of its
// size. It shares the resting-scale convention of GetPinPulseTween, which reads the same
// transform.
std::shared_ptr<KVX::KVXTweenerBase> Cell_Opponent_Score::HidePinTween() {
  const auto parameters = CardParameters();
  const eng::ObjPtr<eng::Image> pin(lastScorePinImage);
  const eng::Vector3 scale = pin ? pin->GetTransform()->LocalScale() : eng::Vector3::One();
  auto tween = CardTween(
      [pin, scale](float t, bool) {
        if (eng::Image* image = pin.Get()) image->GetTransform()->SetLocalScale(scale * (1.0f - t));
      },
      parameters->opponentTurnPinHideDuration);
  tween->AddOnTweenCompleted([pin, scale] {
    if (eng::Image* image = pin.Get()) {
      // The pin goes off first and gets its full scale back after that, so it doesn't flash at
      // full size. The scale must be restored, because GetPinPulseTween multiplies whatever scale
      // it finds and would show nothing after a pin left at zero.
      image->GetSceneObject()->SetActive(false);
      image->GetTransform()->SetLocalScale(scale);
    }
  });
  return tween;
}

// ---- elements ----

void Elements_Roll_Mere_Scorecard::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  for (Cell_Player_Score& cell : playerScoreCells) {
    remap.Remap(cell.scoreButton);
    remap.Remap(cell.scoreText);
    remap.Remap(cell.buttonImage);
    remap.Remap(cell.hintHighlightImage);
  }
  for (Cell_Opponent_Score& cell : opponentScoreCells) {
    remap.Remap(cell.scoreText);
    remap.Remap(cell.lastScorePinImage);
  }
  for (auto* list : {&upperBonusFillBars, &upperBonusFillBarsPlus, &previewUpperBonusFillBars,
                     &previewUpperBonusFillBarsPlus}) {
    for (auto& image : *list) remap.Remap(image);
  }
  for (auto& icon : scorecardCategoryIcons) remap.Remap(icon);
  for (auto& icon : _dice_Roll_Mere_Scorecards) remap.Remap(icon);
  for (auto& image : numberImages) remap.Remap(image);
  remap.Remap(tumblixIcon);
  remap.Remap(tumblixIconDice);
  remap.Remap(upperBonusTooltipButton);
  remap.Remap(playerBonusQuintzoTooltipButton);
  for (auto& object : plusModeUI) remap.Remap(object);
  remap.Remap(background);
  remap.Remap(playerBonusQuintzoImage);
  remap.Remap(opponentBonusQuintzoImage);
  remap.Remap(bonusQuintzoText);
  remap.Remap(floatingScoreFX);
  remap.Remap(playerUpperBonusInProgressRoot);
  remap.Remap(playerUpperBonusCompleteRoot);
  remap.Remap(upperBonusIncompleteText);
  remap.Remap(upperBonusCompleteText);
  remap.Remap(playerUpperBonusText);
  remap.Remap(playerUpperBonusValueText);
  remap.Remap(playerUpperBonusFillImage);
  remap.Remap(playerPreviewUpperBonusFillImage);
  remap.Remap(opponentUpperBonusInProgressRoot);
  remap.Remap(opponentUpperBonusCompleteRoot);
  remap.Remap(opponentUpperBonusText);
  remap.Remap(opponentUpperBonusValueText);
  remap.Remap(opponentUpperBonusFillImage);
  remap.Remap(opponentUpperBonusContainer);
  remap.Remap(upperBonusAnimatingTextAddition);
  remap.Remap(upperBonusAnimatingTextBonus);
  remap.Remap(upperBonusAnimatingTextAchieved);
  remap.Remap(upperBonusAnimatingTextParticle);
  remap.Remap(leftSideForegroundCanvasGroup);
  remap.Remap(rightSideForegroundCanvasGroup);
  remap.Remap(centerForegroundCanvasGroup);
  remap.Remap(stripesCanvasGroup);
  remap.Remap(LeftHalfDimmer);
  remap.Remap(RightHalfDimmer);
  remap.Remap(FullDimmer);
  remap.Remap(infoIcon);
  remap.Remap(WithDrawPanel);
  remap.Remap(withDrawPanelCloseButton);
}

void Dice_Roll_Mere_Scorecard::RemapReferences(const eng::ObjectRemap& remap) {
  Behaviour::RemapReferences(remap);
  remap.Remap(_button);
  for (auto& object : scorecards) remap.Remap(object);
}

// The position is worked out at the moment of the call from the icon's current place plus its
// offset, so a tooltip opened after a layout change appears next to the icon where it now is.
Settings_Tooltip Dice_Roll_Mere_Scorecard::GetSettings_Tooltip() const {
  Settings_Tooltip settings;
  settings.style = tooltipStyle;
  settings.position = GetTransform()->Position() + offset;
  settings.text = tooltipText;
  return settings;
}

// Hides the icon together with its linked objects when the league doesn't use this slot type. This
// checks the league filter alone; the parts reserved for plus games are switched by the view's
// SetPlusMode.
void Dice_Roll_Mere_Scorecard::SetScoreType() {
  const bool inPlay = Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(
      Elements_Roll_Mere_Scorecard::LEAGUE_ID, _scoreType);
  GetSceneObject()->SetActive(inPlay);
  for (const auto& object : scorecards) ShowCardPart(object.Get(), inPlay);
}

// Sets up one view: it hooks the buttons, fills the player cells from the model, blanks the
// opponent cells and then decides on the withdraw tip. It adds listeners without removing earlier
// ones, so a second call on the same view would make one click run its handler twice.
void Elements_Roll_Mere_Scorecard::Init() {
  // The listeners belong to this view's own buttons: they go with it.
  if (eng::Button* button = upperBonusTooltipButton.Get()) {
    const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
    button->OnClick().AddListener([self] {
      if (Elements_Roll_Mere_Scorecard* card = self.Get()) card->OnUpperBonusInfoButtonClicked();
    });
  }
  if (eng::Button* button = playerBonusQuintzoTooltipButton.Get()) {
    const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
    button->OnClick().AddListener([self] {
      if (Elements_Roll_Mere_Scorecard* card = self.Get()) card->OnBonusQuintzoInfoButtonClicked();
    });
  }
  if (eng::Button* button = withDrawPanelCloseButton.Get()) {
    const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
    button->OnClick().AddListener([self] {
      if (Elements_Roll_Mere_Scorecard* card = self.Get()) card->CloseWithdrawTipPop();
    });
  }
  InitializeScoreCells();
  ResetOpponentCells();
  WithdrawTipPopInit();
}

// Opens the withdraw tip in a tutorial game for a user below level 2, pausing the game first. Any
// of the missing managers, a normal game or a level of 2 or more leaves the panel as it is.
void Elements_Roll_Mere_Scorecard::WithdrawTipPopInit() {
  using Corvel::Game::Context_Game;
  if (!Context_Game::IsValidInstance() || !Context_Game::Instance().IsTutorial()) return;
  using Corvel::Data::Manager_Client_Info;
  if (!Manager_Client_Info::IsValidInstance() ||
      Manager_Client_Info::Instance().GetUserLevel() >= 2)
    return;
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  if (auto* continueGame = Corvel::Game::Object_Continue_Game::Instance())
    continueGame->Pause(true);
  // The handle is tested again after Pause because that call runs code outside this class, and
  // touching a member after this view had been destroyed would be invalid.
  if (!self) return;
  if (eng::SceneObject* panel = WithDrawPanel.Get()) panel->SetActive(true);
}

// Undoes WithdrawTipPopInit in the same order: the game resumes first, then the panel is hidden if
// the view still exists after that call.
void Elements_Roll_Mere_Scorecard::CloseWithdrawTipPop() {
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  if (auto* continueGame = Corvel::Game::Object_Continue_Game::Instance()) continueGame->OnResume();
  if (!self) return;
  if (eng::SceneObject* panel = WithDrawPanel.Get()) panel->SetActive(false);
}

void Elements_Roll_Mere_Scorecard::OnUpperBonusInfoButtonClicked() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->TryShowUpperBonusInfoPopup();
}

void Elements_Roll_Mere_Scorecard::OnBonusQuintzoInfoButtonClicked() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowBonusQuintzoInfoPopup();
}

// Returns a reference to the view's own list, valid as long as the view lives. An empty list is
// logged as an error but still returned, so callers have to cope with it.
const std::vector<eng::ObjPtr<Dice_Roll_Mere_Scorecard>>&
Elements_Roll_Mere_Scorecard::GetScoreCategories() const {
  if (scorecardCategoryIcons.empty()) KVX::KVXLogger::LogError("Scorecard category icons are null");
  return scorecardCategoryIcons;
}

void Elements_Roll_Mere_Scorecard::SetScoreType() {
  for (const auto& icon : _dice_Roll_Mere_Scorecards) {
    if (Dice_Roll_Mere_Scorecard* shown = icon.Get()) shown->SetScoreType();
  }
}

// Fills the cells first and then wires the clicks. It belongs to the one-time setup; later updates
// should use RefreshCell_Player_Scores, which leaves the listeners alone.
void Elements_Roll_Mere_Scorecard::InitializeScoreCells() {
  RefreshCell_Player_Scores();
  for (size_t i = 0; i < playerScoreCells.size(); ++i) {
    eng::Button* button = playerScoreCells[i].scoreButton.Get();
    if (button == nullptr) continue;
    const auto index = static_cast<int32_t>(i);
    // The listener keeps just the cell index and asks for the game logic when the click comes, so
    // it doesn't hold on to a logic object from the time of setup. With no logic the click does
    // nothing.
    button->OnClick().AddListener([index] {
      if (Logic_Roll_Mere_Game* logic = CardLogic()) logic->OnScorecardSlotClicked(index);
    });
  }
  // Stops at the shorter of the two lists, so an icon beyond the last player cell gets no tooltip
  // listener.
  for (size_t i = 0; i < playerScoreCells.size() && i < scorecardCategoryIcons.size(); ++i) {
    Dice_Roll_Mere_Scorecard* icon = scorecardCategoryIcons[i].Get();
    eng::Button* button = icon != nullptr ? icon->button() : nullptr;
    if (button == nullptr) continue;
    const eng::ObjPtr<Dice_Roll_Mere_Scorecard> handle(icon);
    button->OnClick().AddListener([handle] {
      Dice_Roll_Mere_Scorecard* tapped = handle.Get();
      auto ui = Manager_Roll_Mere_UI::gameInstance();
      if (tapped != nullptr && ui) ui->TryDisplayTooltip(tapped->GetSettings_Tooltip());
    });
  }
}

// Switches the view between plus and standard games: the plus-only parts, the bonus amount, the
// number faces, one category's icon and tooltip, and at last the league's rows. The model should
// already hold the new game, since the bonus amount comes from its rules.
void Elements_Roll_Mere_Scorecard::SetPlusMode(bool isPlus) {
  isPlus_ = isPlus;
  for (const auto& object : plusModeUI) ShowCardPart(object.Get(), isPlus);
  const Model_Roll_Mere_Game* model = CardHumanModel();
  const std::unique_ptr<Rules_Roll_Mere_Game> rules =
      model != nullptr ? model->gameRules() : nullptr;
  // Without rules the amount falls back to 60 for plus and 35 for standard. The same text, such as
  // \"+35\", goes to the complete, incomplete and animated labels so that they agree when one
  // takes over from another.
  const int32_t bonus = rules ? rules->UPPER_SECTION_BONUS_SCORE() : (isPlus ? 60 : 35);
  const std::string text = "+" + std::to_string(bonus);
  WriteCardText(upperBonusCompleteText.Get(), text);
  WriteCardText(upperBonusIncompleteText.Get(), text);
  WriteCardText(upperBonusAnimatingTextAddition.Get(), text);
  // The number faces: digits for plus games, pips for standard ones, from the fifth on.
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  const Icons_Roll_Mere_Scoring* icons = ui ? ui->scoringIcons.get() : nullptr;
  if (icons != nullptr) {
    const std::vector<eng::SpritePtr>& faces = isPlus ? icons->digitIcons : icons->pipsIcons;
    for (size_t k = 0; k < numberImages.size(); ++k) {
      eng::Image* image = numberImages[k].Get();
      if (image != nullptr && k + 4 < faces.size()) image->SetSprite(faces[k + 4]);
    }
  }
  if (eng::Image* icon = tumblixIcon.Get())
    icon->SetSprite(isPlus ? tumblixIconSprite : pentrollIconSprite);
  if (Dice_Roll_Mere_Scorecard* dice = tumblixIconDice.Get()) {
    dice->tooltipText =
        KVX::Localization::KVXLocalization::GetLocString(KVX::Localization::LocKeyFromName(
            isPlus ? "ROLLMERE_TOOLTIP_TUMBLIX" : "ROLLMERE_TOOLTIP_PENTROLL"));
  }
  SetScoreType();
}

// Rebuilds the player column from the model. Open slots get the idle look and perhaps a preview,
// and scored slots get their entered value. A selected cell loses its selected look here, so a
// caller that wants to keep the selection must apply it again afterwards. Without a model nothing
// changes.
void Elements_Roll_Mere_Scorecard::RefreshCell_Player_Scores() {
  const Model_Roll_Mere_Game* model = CardHumanModel();
  if (model == nullptr) return;
  const Settings_Roll_Mere_User& settings = Settings_Roll_Mere_User::instance();
  // Plus and standard games have separate preview settings, so the choice follows the model's game
  // type.
  const bool previews = model->gameType == GameType::Plus ? settings.isScorePreviewPlusEnabled
                                                          : settings.isScorePreviewEnabled;
  for (size_t i = 0; i < playerScoreCells.size(); ++i) {
    const T type = CardTypeOf(i);
    if (!CardRowShown(*model, type)) continue;
    Cell_Player_Score& cell = playerScoreCells[i];
    if (model->IsOpenForScoring(type)) {
      bool firstQuintzo = false;
      bool joker = false;
      // Without a valid hand there is nothing to score, so both highlights stay off. With one, the
      // first five of a kind lights its own cell alone, while the joker highlight can light any
      // open row that would score more than 0.
      if (model->hand.IsValid()) {
        const int32_t score = Scoring_Roll_Mere::GetScore(model, type);
        firstQuintzo = type == T::Quintzo && model->IsWaitingForPlayerToScoreFirstQuintzo();
        joker = score > 0 && model->IsWaitingForPlayerToScoreJokerBonus();
      }
      // The idle look comes first because it clears the text; the preview call after it then
      // writes the possible score. In the other order the preview would be wiped at once.
      cell.ButtonDeselected(joker, firstQuintzo);
      if (previews) UpdateScorePreviewForSlot(static_cast<int32_t>(i));
    } else if (type == T::Quintzo) {
      // This cell shows its own score and the bonus points together, so it doesn't use the slot's
      // stored value as the other rows do.
      cell.OnSlotEntered(GetScoreToDisplayInQuintzoCell(*model, model->numBonusQuintzos));
    } else {
      const Data_Score_Slot* slot = CardSlotOf(*model, type);
      cell.OnSlotEntered(slot != nullptr ? slot->slot.scoredValue : 0);
    }
  }
  SetPlayerBonusQuintzos(model->numBonusQuintzos);
}

// Writes the score the current hand would give in one slot. A missing or already filled slot is
// logged as an error but doesn't stop the method, so callers should pass open slots, as the
// refresh does. Without a valid hand the preview is cleared.
void Elements_Roll_Mere_Scorecard::UpdateScorePreviewForSlot(int32_t slotIndex) {
  const Model_Roll_Mere_Game* model = CardHumanModel();
  if (model == nullptr || slotIndex < 0 ||
      slotIndex >= static_cast<int32_t>(playerScoreCells.size()))
    return;
  const T type = CardTypeOf(static_cast<size_t>(slotIndex));
  if (CardSlotOf(*model, type) == nullptr) {
    KVX::KVXLogger::LogError("No slot found for slot type: " + rt::ToString(type));
  } else if (!model->IsOpenForScoring(type)) {
    KVX::KVXLogger::LogError("Slot is not empty: " + rt::ToString(type));
  }
  const bool visible = model->hand.IsValid();
  const int32_t score = visible ? Scoring_Roll_Mere::GetScore(model, type) : 0;
  playerScoreCells[static_cast<size_t>(slotIndex)].SetPreviewScore(visible, score);
}

// The base part is 50 once HasScoredQuintzo is true and 0 before, and the bonuses are added on
// top. With the fallback of 100 points and two bonuses a scored cell shows 50 + 2 x 100 = 250. The
// count is a parameter so that the celebration can ask for the total before and after a bonus.
int32_t Elements_Roll_Mere_Scorecard::GetScoreToDisplayInQuintzoCell(
    const Model_Roll_Mere_Game& model, int32_t numBonusQuintzos) {
  const std::unique_ptr<Rules_Roll_Mere_Game> rules = model.gameRules();
  const int32_t bonusPoints = rules ? rules->bonusQuintzoPoints() : 100;
  return (model.HasScoredQuintzo() ? 50 : 0) + numBonusQuintzos * bonusPoints;
}

// The badge appears from the first bonus on, but its number starts at two: a count of 1 shows the
// badge with empty text, and a count of 3 shows \"3\".
void Elements_Roll_Mere_Scorecard::SetPlayerBonusQuintzos(int32_t count) {
  ShowCardPart(playerBonusQuintzoImage.Get(), count > 0);
  WriteCardText(bonusQuintzoText.Get(), count < 2 ? std::string() : std::to_string(count));
}

void Elements_Roll_Mere_Scorecard::SetOpponentBonusQuintzos(int32_t count) {
  ShowCardPart(opponentBonusQuintzoImage.Get(), count > 0);
}

// An index of -1 stands for no slot and is ignored without a log, as is one outside the player
// cells.
void Elements_Roll_Mere_Scorecard::HintScoreSlot(int32_t slotIndex) {
  if (slotIndex == -1 || !ScoreSlotIndexIsValid(slotIndex)) return;
  playerScoreCells[static_cast<size_t>(slotIndex)].ShowHintHighlight();
}

// Rebuilds the opponent column from the opponent model. In a deal without an opponent the same
// labels show category names instead, which is why the other branch has to restore auto sizing and
// full alpha. Without an opponent model the column stays as it is.
void Elements_Roll_Mere_Scorecard::RefreshOpponentCells() {
  const Model_Roll_Mere_Game* model = CardOpponentModel();
  if (model == nullptr) return;
  Logic_Roll_Mere_Game* logic = CardLogic();
  const bool noOpponent = logic != nullptr && logic->IsNoOpponentDeal();
  for (size_t i = 0; i < opponentScoreCells.size(); ++i) {
    const T type = CardTypeOf(i);
    Cell_Opponent_Score& cell = opponentScoreCells[i];
    eng::Label* text = cell.scoreText.Get();
    // This branch comes before the slot lookup and the row filter, so names are written for the
    // whole column, including rows the league or game type leaves out.
    if (noOpponent) {
      if (text != nullptr) {
        text->SetEnableAutoSizing(false);
        text->SetFontSize(static_cast<float>(categoryTextFontSize));
        text->SetAlpha(categoryTextAlpha);
      }
      cell.SetScoreText(Logic_Roll_Mere_Game::GetSlotNameFromType(type, model->gameType));
      continue;
    }
    if (text != nullptr) {
      text->SetEnableAutoSizing(true);
      text->SetAlpha(1.0f);
    }
    const Data_Score_Slot* slot = CardSlotOf(*model, type);
    if (slot == nullptr || !CardRowShown(*model, type)) continue;
    if (model->IsOpenForScoring(type)) {
      cell.SetScoreText("");
      continue;
    }
    const int32_t value = type == T::Quintzo
                              ? GetScoreToDisplayInQuintzoCell(*model, model->numBonusQuintzos)
                              : slot->slot.scoredValue;
    cell.SetScoreText(std::to_string(value));
    // The pin marks the slot scored last and is switched off on the other scored rows. On turn 0
    // it stays hidden and lastSlotScored isn't asked. Open rows have left the loop by now and keep
    // their pin state.
    cell.ShowPinOnScore(model->turnIndex >= 1 && type == model->lastSlotScored());
  }
  SetOpponentBonusQuintzos(model->numBonusQuintzos);
}

void Elements_Roll_Mere_Scorecard::ResetOpponentCells() {
  for (Cell_Opponent_Score& cell : opponentScoreCells) {
    cell.SetScoreText("");
    cell.ShowPinOnScore(false);
  }
}

// Type 1 maps to index 0, and a type whose index falls outside the opponent cells is ignored. The
// check uses the opponent list's own length, as that list may differ from the player's.
void Elements_Roll_Mere_Scorecard::SetOpponentCellText(T type, const std::string& text) {
  const int32_t index = static_cast<int32_t>(type) - 1;
  if (index < 0 || index >= static_cast<int32_t>(opponentScoreCells.size())) return;
  opponentScoreCells[static_cast<size_t>(index)].SetScoreText(text);
}

void Elements_Roll_Mere_Scorecard::SetPlayerCellText(T type, const std::string& text) {
  const int32_t index = static_cast<int32_t>(type) - 1;
  if (!ScoreSlotIndexIsValid(index)) return;
  playerScoreCells[static_cast<size_t>(index)].SetScoreText(text);
}

void Elements_Roll_Mere_Scorecard::ShowPinOnOpponentScore(int32_t slotIndex, bool show) {
  // The index must fit both lists: the shared check covers the player cells and the second one
  // guards the access to the opponent cells.
  if (!ScoreSlotIndexIsValid(slotIndex) ||
      slotIndex >= static_cast<int32_t>(opponentScoreCells.size()))
    return;
  opponentScoreCells[static_cast<size_t>(slotIndex)].ShowPinOnScore(show);
}

bool Elements_Roll_Mere_Scorecard::ScoreSlotIndexIsValid(int32_t slotIndex) const {
  return slotIndex >= 0 && slotIndex < static_cast<int32_t>(playerScoreCells.size());
}

void Elements_Roll_Mere_Scorecard::SetPlayerCellEntered(int32_t slotIndex, int32_t score) {
  if (!ScoreSlotIndexIsValid(slotIndex)) return;
  playerScoreCells[static_cast<size_t>(slotIndex)].OnSlotEntered(score);
}

// Shows a tapped slot as selected and, for an upper row, previews what it would add to the bonus.
// The earlier preview is ended first because it may belong to another row, whose line would
// otherwise stay lit.
void Elements_Roll_Mere_Scorecard::SetPlayerCellSelected(const Data_Selected_Score_Cell& data) {
  if (!ScoreSlotIndexIsValid(data.slotIndex)) return;
  EndUpperBonusPreview();
  const T type = CardTypeOf(static_cast<size_t>(data.slotIndex));
  if (Slot_Roll_Mere_Score::IsUpperSectionSlot(type)) {
    const Model_Roll_Mere_Game* model = CardHumanModel();
    const int32_t current = Scoring_Roll_Mere::GetUpperSectionScore(model);
    // The preview is capped at the bonus minimum: with 60 points and a score of 5 against a
    // minimum of 63 it goes from 60 to 63. If the bonus is already reached, the capped value isn't
    // above the current one and PreviewUpperBonus does nothing.
    const int32_t next = std::min(current + data.score, CardUpperMinimum(model));
    PreviewUpperBonus(current, next, type);
  }
  playerScoreCells[static_cast<size_t>(data.slotIndex)].ButtonSelected(data);
}

// Hides the preview lines of both game types and the preview ring, so it works whichever set was
// in use. While a game is in progress the label goes back to the model's real upper score, because
// the preview had overwritten it.
void Elements_Roll_Mere_Scorecard::EndUpperBonusPreview() {
  for (auto* list : {&previewUpperBonusFillBars, &previewUpperBonusFillBarsPlus}) {
    for (const auto& image : *list) ShowCardPart(image.Get(), false);
  }
  ShowCardPart(playerPreviewUpperBonusFillImage.Get(), false);
  Logic_Roll_Mere_Game* logic = CardLogic();
  if (logic != nullptr && logic->IsGameInProgress()) {
    SetUpperBonusText(true, Scoring_Roll_Mere::GetUpperSectionScore(CardHumanModel()));
  }
}

void Elements_Roll_Mere_Scorecard::PreviewUpperBonus(int32_t currentBonus, int32_t newBonus,
                                                     T type) {
  // A score of 0, or a bonus already reached, leaves nothing to preview. Past this point the text
  // has been changed, and EndUpperBonusPreview is needed to bring the real score back.
  if (currentBonus >= newBonus) return;
  const Model_Roll_Mere_Game* model = CardHumanModel();
  const int32_t minimum = CardUpperMinimum(model);
  WriteCardText(playerUpperBonusText.Get(), std::to_string(newBonus));
  WriteCardText(playerUpperBonusValueText.Get(), std::to_string(minimum));
  const bool plus = model != nullptr && model->gameType == GameType::Plus;
  eng::Image* line = GetUpperBonusLineImageForScoreSlot(
      type, plus ? previewUpperBonusFillBarsPlus : previewUpperBonusFillBars);
  // The labels are already written at this point, so a row without a preview line still shows the
  // new total but gets no line and no ring.
  if (line == nullptr) return;
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  const auto& parameters = ui && ui->animationsParameters ? ui->animationsParameters : defaults;
  line->SetFillAmount(1.0f);
  ShowCardPart(line, true);
  line->SetColor(parameters->upperBonusLinePreviewColor);
  if (eng::Image* circle = playerPreviewUpperBonusFillImage.Get()) {
    circle->SetColor(parameters->upperBonusCirclePreviewColor);
    // The ring shows the previewed share of the minimum: 42 of 63 fills two thirds of it.
    circle->SetFillAmount(
        eng::Mathf::Clamp01(static_cast<float>(newBonus) / static_cast<float>(minimum)));
    ShowCardPart(circle, true);
  }
}

// Finds the line for an upper row in the given list, where type 1 uses the first entry. A lower
// row or a list that is too short is logged and gives null; an entry whose image is gone also
// gives null, without a log.
eng::Image* Elements_Roll_Mere_Scorecard::GetUpperBonusLineImageForScoreSlot(
    T type, const std::vector<eng::ObjPtr<eng::Image>>& bars) const {
  if (!Slot_Roll_Mere_Score::IsUpperSectionSlot(type)) {
    KVX::KVXLogger::LogError("Upper bonus line fill requires an upper section slot. " +
                             rt::ToString(type) + " is not an upper bonus slot.");
    return nullptr;
  }
  const auto t = static_cast<size_t>(type);
  // The test is on the type's number, not the index: type 6 reads entry 5 and so needs at least
  // six entries.
  if (bars.size() < t) {
    KVX::KVXLogger::LogError("Upper bonus requires a fill bar to animate." + rt::ToString(type) +
                             " does not have a fill bar.");
    return nullptr;
  }
  return bars[t - 1].Get();
}

void Elements_Roll_Mere_Scorecard::SetUpperBonusText(bool isHuman, int32_t score) {
  eng::Label* text = isHuman ? playerUpperBonusText.Get() : opponentUpperBonusText.Get();
  if (text == nullptr) return;
  const int32_t minimum = CardUpperMinimum(isHuman ? CardHumanModel() : CardOpponentModel());
  // The shown score stops at the minimum, so 70 points against 63 read as 63. The fill in
  // SetUpperBonusProgress is clamped in the same way, which keeps number and ring in step.
  text->SetText(std::to_string(std::min(score, minimum)));
  WriteCardText(isHuman ? playerUpperBonusValueText.Get() : opponentUpperBonusValueText.Get(),
                std::to_string(minimum));
}

// Writes the number and the fill and chooses between the in-progress and the complete display.
// With isAnimating set, the roots are left alone, so a running count-up can't swap them early; a
// later call with false is then needed to settle them.
void Elements_Roll_Mere_Scorecard::SetUpperBonusProgress(bool isHuman, int32_t score,
                                                         bool isAnimating) {
  // The opponent's bonus box is updated on calls for either side, so a progress update for the
  // human alone also hides it in a deal without an opponent.
  if (eng::LayoutRect* container = opponentUpperBonusContainer.Get()) {
    Logic_Roll_Mere_Game* logic = CardLogic();
    ShowCardPart(container, !(logic != nullptr && logic->IsNoOpponentDeal()));
  }
  SetUpperBonusText(isHuman, score);
  const int32_t minimum = CardUpperMinimum(isHuman ? CardHumanModel() : CardOpponentModel());
  if (eng::Image* fill =
          isHuman ? playerUpperBonusFillImage.Get() : opponentUpperBonusFillImage.Get()) {
    fill->SetFillAmount(
        eng::Mathf::Clamp01(static_cast<float>(score) / static_cast<float>(minimum)));
  }
  const bool below = score < minimum;
  if (isHuman) {
    ShowCardPart(upperBonusIncompleteText.Get(), below);
    // The alpha is set back to full because the completion animation fades this label out, and a
    // new game shows the same label again.
    if (below && upperBonusIncompleteText) upperBonusIncompleteText->SetAlpha(1.0f);
    ShowCardPart(upperBonusCompleteText.Get(), !below);
  }
  if (isAnimating) return;
  ShowCardPart(
      isHuman ? playerUpperBonusInProgressRoot.Get() : opponentUpperBonusInProgressRoot.Get(),
      below);
  ShowCardPart(isHuman ? playerUpperBonusText.Get() : opponentUpperBonusText.Get(), below);
  ShowCardPart(isHuman ? playerUpperBonusCompleteRoot.Get() : opponentUpperBonusCompleteRoot.Get(),
               !below);
}

// The opponent cells are blanked, but the player cells are drawn again from the model, so they
// become empty only if the model has been reset first. Without a model they keep their content.
void Elements_Roll_Mere_Scorecard::ClearAllCells() {
  ResetOpponentCells();
  RefreshCell_Player_Scores();
}

// The other two dimmers get the opposite state, so passing false turns both of them on.
// DisableAllDimmers is the call that clears the three together. A view without the right dimmer
// ignores the call.
void Elements_Roll_Mere_Scorecard::SetRightHalfDimmerActive(bool active) {
  if (!RightHalfDimmer) return;
  ShowCardPart(RightHalfDimmer.Get(), active);
  ShowCardPart(LeftHalfDimmer.Get(), !active);
  ShowCardPart(FullDimmer.Get(), !active);
}

// As with the right half, false switches the other two dimmers on. The info icon changes even when
// the view has no left dimmer; it is hidden while this half is dimmed.
void Elements_Roll_Mere_Scorecard::SetLeftHalfDimmerActive(bool active) {
  if (LeftHalfDimmer) {
    ShowCardPart(LeftHalfDimmer.Get(), active);
    ShowCardPart(RightHalfDimmer.Get(), !active);
    ShowCardPart(FullDimmer.Get(), !active);
  }
  ShowCardPart(infoIcon.Get(), !active);
}

// Passing false lights both halves instead of clearing the board. The info icon follows the flag
// even without a full dimmer in the view.
void Elements_Roll_Mere_Scorecard::SetFullDimmerActive(bool active) {
  if (FullDimmer) {
    ShowCardPart(FullDimmer.Get(), active);
    ShowCardPart(LeftHalfDimmer.Get(), !active);
    ShowCardPart(RightHalfDimmer.Get(), !active);
  }
  ShowCardPart(infoIcon.Get(), !active);
}

void Elements_Roll_Mere_Scorecard::DisableAllDimmers() {
  ShowCardPart(LeftHalfDimmer.Get(), false);
  ShowCardPart(RightHalfDimmer.Get(), false);
  ShowCardPart(FullDimmer.Get(), false);
  ShowCardPart(infoIcon.Get(), true);
}

// Changes nothing but the alpha of the four groups; the objects stay active. It also serves as the
// end state of the start animation, which fades the same four groups.
void Elements_Roll_Mere_Scorecard::ShowScorecard() {
  for (const auto* group : {&leftSideForegroundCanvasGroup, &rightSideForegroundCanvasGroup,
                            &centerForegroundCanvasGroup, &stripesCanvasGroup}) {
    if (eng::CanvasGroup* faded = group->Get()) faded->SetAlpha(1.0f);
  }
}

void Elements_Roll_Mere_Scorecard::HideScorecard() {
  for (const auto* group : {&leftSideForegroundCanvasGroup, &rightSideForegroundCanvasGroup,
                            &centerForegroundCanvasGroup, &stripesCanvasGroup}) {
    if (eng::CanvasGroup* faded = group->Get()) faded->SetAlpha(0.0f);
  }
}

// Writes to the same label that SetPlayerBonusQuintzos uses for its count, so the next update of
// that count replaces this text.
void Elements_Roll_Mere_Scorecard::SetJokerBonusText(const std::string& text) {
  WriteCardText(bonusQuintzoText.Get(), text);
}

// Moves the presentation target by applying the anchors stored for the given hand. The controller
// decides which layouts this applies to.
void Elements_Roll_Mere_Scorecard::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  eng::Transform* target = presentationTarget.Get();
  handedAnchors.Apply(
      target != nullptr ? target->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr,
      handedness);
}

// The index is checked against the player cells for both sides, and a bad one is logged. For the
// opponent the shorter list is checked again, and a missing cell or part gives null without a log.
// Callers must expect null.
eng::Transform* Elements_Roll_Mere_Scorecard::GetTransformOfScoreSlot(int32_t slotIndex,
                                                                      bool isHuman) {
  if (!ScoreSlotIndexIsValid(slotIndex)) {
    KVX::KVXLogger::LogError("Score slot index is invalid: " + std::to_string(slotIndex));
    return nullptr;
  }
  const auto i = static_cast<size_t>(slotIndex);
  const eng::Component* part = nullptr;
  if (isHuman) {
    part = playerScoreCells[i].scoreButton.Get();
  } else if (i < opponentScoreCells.size()) {
    part = opponentScoreCells[i].scoreText.Get();
  }
  return part != nullptr ? part->GetTransform() : nullptr;
}

// For the human this is the category icon; for the opponent, whose column has no icons of its own,
// it is the score text, the same part GetTransformOfScoreSlot returns.
eng::Transform* Elements_Roll_Mere_Scorecard::GetTransformOfScoreSlotCategoryButton(
    int32_t slotIndex, bool isHuman) {
  if (!ScoreSlotIndexIsValid(slotIndex)) {
    KVX::KVXLogger::LogError("Score slot index is invalid: " + std::to_string(slotIndex));
    return nullptr;
  }
  const auto i = static_cast<size_t>(slotIndex);
  const eng::Component* part = nullptr;
  if (isHuman) {
    part = i < scorecardCategoryIcons.size() ? scorecardCategoryIcons[i].Get() : nullptr;
  } else if (i < opponentScoreCells.size()) {
    part = opponentScoreCells[i].scoreText.Get();
  }
  return part != nullptr ? part->GetTransform() : nullptr;
}

eng::Button* Elements_Roll_Mere_Scorecard::GetButtonOfScoreSlot(int32_t slotIndex) {
  if (!ScoreSlotIndexIsValid(slotIndex)) {
    KVX::KVXLogger::LogError("Score slot index is invalid: " + std::to_string(slotIndex));
    return nullptr;
  }
  return playerScoreCells[static_cast<size_t>(slotIndex)].scoreButton.Get();
}

eng::Button* Elements_Roll_Mere_Scorecard::GetButtonOfScoreCategory(int32_t slotIndex) {
  if (!ScoreSlotIndexIsValid(slotIndex)) {
    KVX::KVXLogger::LogError("Score slot index is invalid: " + std::to_string(slotIndex));
    return nullptr;
  }
  const auto i = static_cast<size_t>(slotIndex);
  Dice_Roll_Mere_Scorecard* icon =
      i < scorecardCategoryIcons.size() ? scorecardCategoryIcons[i].Get() : nullptr;
  return icon != nullptr ? icon->button() : nullptr;
}

// Counts a cell's text from the starting score to the new one. The cell is looked up by type at
// each step through the view's handle, so a destroyed view ends the writing without an error. It
// changes just the text; the entered look is set by the controller when the tween completes.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetScoreTextTween(
    T type, int32_t argScoreToSave, bool argIsHuman, int32_t argStartingScore) {
  const auto parameters = CardParameters();
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  const eng::AnimationCurve curve = parameters->scoringCountUpCurve;
  auto tween = CardTween(
      [self, type, argScoreToSave, argIsHuman, argStartingScore, curve](float t, bool) {
        Elements_Roll_Mere_Scorecard* card = self.Get();
        if (card == nullptr) return;
        const std::string text =
            std::to_string(CountUpValue(argStartingScore, argScoreToSave, curve, t));
        argIsHuman ? card->SetPlayerCellText(type, text) : card->SetOpponentCellText(type, text);
      },
      argIsHuman ? parameters->scoreCellCountUpPlayerDuration
                 : parameters->scoreCellCountUpOpponentDuration);
  // This is written when the tween is built, so the log shows a score even if the tween is never
  // started.
  KVX::KVXLogger::Log(std::string("骰子信息,") + (argIsHuman ? "玩家自己" : "对手") +
                      ",Type:" + rt::ToString(type) + ",score:" + std::to_string(argScoreToSave));
  return tween;
}

// Fades the four foreground groups in along a curve, with a separate curve and length for a deal
// without an opponent. That choice is made at build time, so the game logic must already know the
// kind of deal.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetGameStartTween() {
  const auto parameters = CardParameters();
  Logic_Roll_Mere_Game* logic = CardLogic();
  const bool noOpponent = logic != nullptr && logic->IsNoOpponentDeal();
  const eng::AnimationCurve curve = noOpponent ? parameters->noOpponentGameStartScorecardColorCurve
                                               : parameters->gameStartScorecardColorCurve;
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  return CardTween(
      [self, curve](float t, bool) {
        Elements_Roll_Mere_Scorecard* card = self.Get();
        if (card == nullptr) return;
        const float alpha = eng::Mathf::Clamp01(curve.Evaluate(t));
        for (const auto* group :
             {&card->leftSideForegroundCanvasGroup, &card->rightSideForegroundCanvasGroup,
              &card->centerForegroundCanvasGroup, &card->stripesCanvasGroup}) {
          if (eng::CanvasGroup* faded = group->Get()) faded->SetAlpha(alpha);
        }
      },
      noOpponent ? parameters->noOpponentGameStartTweenDuration
                 : parameters->gameStartTweenDuration);
}

// Fades the four groups out together, starting from the left group's alpha at build time. The
// start curve is used in reverse: from alpha 0.8 with the curve at 0.25 the result is 0.8 x 0.75 =
// 0.6.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetGameEndTween() {
  const auto parameters = CardParameters();
  const float startAlpha =
      leftSideForegroundCanvasGroup ? leftSideForegroundCanvasGroup->Alpha() : 1.0f;
  const eng::AnimationCurve curve = parameters->gameStartScorecardColorCurve;
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  auto tween = CardTween(
      [self, curve, startAlpha](float t, bool) {
        Elements_Roll_Mere_Scorecard* card = self.Get();
        if (card == nullptr) return;
        const float alpha = startAlpha * (1.0f - eng::Mathf::Clamp01(curve.Evaluate(t)));
        for (const auto* group :
             {&card->leftSideForegroundCanvasGroup, &card->rightSideForegroundCanvasGroup,
              &card->centerForegroundCanvasGroup, &card->stripesCanvasGroup}) {
          if (eng::CanvasGroup* faded = group->Get()) faded->SetAlpha(alpha);
        }
      },
      parameters->gameEndScoreFadeDuration);
  // A curve that doesn't end exactly at 1 would leave a trace of the card, so the end step sets
  // the alpha to 0 outright.
  tween->AddOnTweenCompleted([self] {
    if (Elements_Roll_Mere_Scorecard* card = self.Get()) card->HideScorecard();
  });
  return tween;
}

// An index without an opponent cell gives an empty tween instead of null, so the controller can
// still attach its completion step.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetPinPulseTween(
    int32_t slotIndex) {
  if (slotIndex < 0 || slotIndex >= static_cast<int32_t>(opponentScoreCells.size()))
    return CardEmptyTween();
  return opponentScoreCells[static_cast<size_t>(slotIndex)].GetPinPulseTween();
}

std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetHideOpponentPinTween(
    int32_t slotIndex) {
  if (slotIndex < 0 || slotIndex >= static_cast<int32_t>(opponentScoreCells.size()))
    return CardEmptyTween();
  return opponentScoreCells[static_cast<size_t>(slotIndex)].HidePinTween();
}

// Pulses the upper cells one after another to match a line that fills in lineDuration. The input
// is a 0-based cell index, and pulses run from it to the last upper slot. An input outside the
// upper slots gives an empty sequence.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetPulsesForUpperBonusLineTween(
    int32_t input, float lineDuration) {
  auto sequence = KVX::KVXTweenSequencer::Create();
  const Model_Roll_Mere_Game* model = CardHumanModel();
  const std::unique_ptr<Rules_Roll_Mere_Game> rules =
      model != nullptr ? model->gameRules() : nullptr;
  const int32_t n = rules ? rules->numberOfUpperBonusSlots() : 6;
  const auto cells = static_cast<int32_t>(playerScoreCells.size());
  if (input >= 0 && input < n && cells > 0) {
    int32_t k = 0;
    for (int32_t i = input; i < n; ++i) {
      if (i >= cells) continue;
      ++k;
      auto pulse = playerScoreCells[static_cast<size_t>(i)].GetPulseTweenForScoreCell();
      // The step between pulses is the line's time divided by the number of player cells. With 13
      // cells and 1.3 seconds, an input of 3 and six upper slots pulse cells 3, 4 and 5 after 0.1,
      // 0.2 and 0.3 seconds. The first pulse already waits one step, because k is raised before it
      // is used.
      pulse->SetDelay(lineDuration / static_cast<float>(cells) * static_cast<float>(k));
      sequence->AddTweener(pulse);
    }
  }
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Builds the scorecard's part of a bonus five of a kind: a particle over the cell, the cell's
// count-up, a floating score and the fading badge. The particle and floating text copies are
// created hidden right here, and they are destroyed when their tweens complete, so a tween that is
// built should also be run.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetBonusQuintzoCelebrationTween(
    int32_t numBonusQuintzos) {
  auto sequence = KVX::KVXTweenSequencer::Create();
  const Model_Roll_Mere_Game* model = CardHumanModel();
  if (model == nullptr) return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
  const auto parameters = CardParameters();
  const int32_t q = model->GetIndexFromSlotType(T::Quintzo);
  eng::Vector3 target;
  if (q >= 0 && q < static_cast<int32_t>(playerScoreCells.size()) &&
      playerScoreCells[static_cast<size_t>(q)].scoreButton) {
    target = playerScoreCells[static_cast<size_t>(q)].scoreButton->GetTransform()->Position();
  }
  // The player's earned particle plays over the five-of-a-kind cell.
  const eng::ObjPtr<eng::SceneObject> particle(CardParticleCopy(
      parameters->upperBonusPlayerEarnedParticle, GetSceneObject()->Parent(), target));
  if (particle) {
    // The step is empty because the particle plays by itself; the tween just measures its time and
    // triggers the show and destroy steps.
    auto piece = CardTween([](float, bool) {}, CardParticleDuration(particle.Get()));
    piece->AddOnTweenBegan([particle] { CardPlayParticle(particle.Get()); });
    piece->AddOnTweenCompleted([particle] { CardDestroyParticle(particle.Get()); });
    sequence->AddTweener(piece);
  }
  // Counts from the total with one bonus less to the new total. For the first bonus at 100 points
  // a scored cell runs from 50 to 150. The count passed in must therefore already include the new
  // bonus.
  sequence->AddTweener(
      GetScoreTextTween(T::Quintzo, GetScoreToDisplayInQuintzoCell(*model, numBonusQuintzos), true,
                        GetScoreToDisplayInQuintzoCell(*model, numBonusQuintzos - 1)));
  const std::string& templateName = parameters->floatingScoreTextTemplate;
  if (!templateName.empty() && eng::TemplateRegistry::Contains(templateName)) {
    eng::SceneObject* copy = eng::Instantiate(templateName, GetSceneObject()->Parent(), false);
    if (copy != nullptr) {
      // The view keeps a handle to the latest floating copy, while the tween below uses its own
      // handle, so the tween still finds its copy if this field is set again.
      floatingScoreFX = copy;
      copy->GetTransform()->SetPosition(target);
      const std::unique_ptr<Rules_Roll_Mere_Game> rules = model->gameRules();
      auto* effect = copy->GetComponent<FX_Roll_Mere_Text_Animation>();
      if (effect != nullptr)
        effect->SetText(std::to_string(rules ? rules->bonusQuintzoPoints() : 100));
      copy->SetActive(false);
      const eng::ObjPtr<eng::SceneObject> handle(copy);
      // A copy without the text effect gets a length of 0, so it is shown and removed again
      // without holding up the rest.
      auto piece = CardTween([](float, bool) {}, effect != nullptr ? effect->GetDuration() : 0.0f);
      piece->AddOnTweenBegan([handle] {
        eng::SceneObject* shown = handle.Get();
        if (shown == nullptr) return;
        shown->SetActive(true);
        if (auto* fx = shown->GetComponent<FX_Roll_Mere_Text_Animation>()) fx->PlayEffect();
      });
      piece->AddOnTweenCompleted([handle] {
        if (eng::SceneObject* gone = handle.Get()) eng::Destroy(gone);
      });
      sequence->AddTweener(piece);
    }
  }
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  auto badge = CardTween(
      [self, numBonusQuintzos](float t, bool) {
        Elements_Roll_Mere_Scorecard* card = self.Get();
        if (card == nullptr) return;
        const float a = eng::Mathf::Clamp01(t);
        // The badge image fades in for the first bonus alone; at later bonuses it is already on
        // the card, and fading it again would make it blink. The number fades in each time because
        // its text changes.
        if (numBonusQuintzos == 1 && card->playerBonusQuintzoImage) {
          card->playerBonusQuintzoImage->SetColor(eng::Color(a, a, a, a));
        }
        if (eng::Label* text = card->bonusQuintzoText.Get()) {
          const eng::Color& c = card->bonusQuintzoTextColor;
          // The four channels are scaled together, alpha included, so at half time the text has
          // half its colour and half its opacity.
          text->SetColor(eng::Color(c.r * a, c.g * a, c.b * a, c.a * a));
          text->SetText(std::to_string(numBonusQuintzos));
        }
      },
      1.0f);
  // Puts the plain white tint and the full text colour back, so the end look doesn't depend on the
  // value of the last step.
  badge->AddOnTweenCompleted([self] {
    Elements_Roll_Mere_Scorecard* card = self.Get();
    if (card == nullptr) return;
    if (card->playerBonusQuintzoImage)
      card->playerBonusQuintzoImage->SetColor(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (card->bonusQuintzoText) card->bonusQuintzoText->SetColor(card->bonusQuintzoTextColor);
  });
  sequence->AddTweener(badge);
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Animates the upper bonus from the old to the new total. A human score in an upper row also gets
// its line and the pulses of the rows after it. The count-up runs for both sides, and if this
// score reaches the minimum the completion pieces are added.
std::shared_ptr<KVX::KVXTweenerBase> Elements_Roll_Mere_Scorecard::GetUpperBonusProgressTween(
    bool argIsHuman, int32_t argOldBonus, int32_t argNewBonus, T type) {
  const auto parameters = CardParameters();
  const Model_Roll_Mere_Game* model = argIsHuman ? CardHumanModel() : CardOpponentModel();
  const int32_t minimum = CardUpperMinimum(model);
  const bool hit = Scoring_Roll_Mere::HitUpperBonusThreshold(minimum, argOldBonus, argNewBonus);
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  auto sequence = KVX::KVXTweenSequencer::Create();

  if (argIsHuman && Slot_Roll_Mere_Score::IsUpperSectionSlot(type)) {
    const bool plus = model != nullptr && model->gameType == GameType::Plus;
    // A row without a line skips the fill, the fade and the pulses together, and the count-up
    // still runs.
    const eng::ObjPtr<eng::Image> line(GetUpperBonusLineImageForScoreSlot(
        type, plus ? upperBonusFillBarsPlus : upperBonusFillBars));
    if (line) {
      // The line's colour is read at build time and the fade changes its alpha alone. Fill and
      // fade have the same delay, so the line begins to grow and to fade at the same moment.
      const eng::Color colour = line->GetColor();
      auto fill = CardTween(
          [line](float t, bool) {
            if (eng::Image* image = line.Get()) {
              image->GetSceneObject()->SetActive(true);
              image->SetFillAmount(t);
            }
          },
          parameters->upperBonusLineFillDuration, parameters->upperBonusLineTweenDelay);
      const eng::AnimationCurve alphaCurve = parameters->upperBonusLineAlphaCurve;
      auto fade = CardTween(
          [line, colour, alphaCurve](float t, bool) {
            if (eng::Image* image = line.Get()) {
              image->SetColor(eng::Color(colour.r, colour.g, colour.b,
                                         alphaCurve.Evaluate(eng::Mathf::Clamp01(t))));
            }
          },
          parameters->upperBonusLineFadeDuration, parameters->upperBonusLineTweenDelay);
      fade->AddOnTweenCompleted([line] {
        if (eng::Image* image = line.Get()) image->GetSceneObject()->SetActive(false);
      });
      // The type's number is used as a 0-based cell index here, so it points at the row after the
      // scored one: type 3 scores cell 2 and the pulses start at cell 3. For the last upper row
      // the sequence is empty.
      auto pulses = GetPulsesForUpperBonusLineTween(static_cast<int32_t>(type),
                                                    parameters->upperBonusLineFillDuration);
      // This delay moves the whole group of pulses to the start of the line; the pulses' own
      // delays inside the sequence count on from there.
      pulses->SetDelay(parameters->upperBonusLineTweenDelay);
      sequence->AddTweener(fill);
      sequence->AddTweener(fade);
      sequence->AddTweener(pulses);
    }
  }

  const bool humanHit = hit && argIsHuman;
  const eng::AnimationCurve countCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  auto count = CardTween(
      [self, argIsHuman, argOldBonus, argNewBonus, countCurve](float t, bool) {
        if (Elements_Roll_Mere_Scorecard* card = self.Get()) {
          // The true keeps the roots as they are while the number moves. From 60 to 70 against a
          // minimum of 63, the halfway value is 65: the label reads 63, the ring is full, and the
          // swap to the complete display is left to a later step.
          card->SetUpperBonusProgress(argIsHuman,
                                      CountUpValue(argOldBonus, argNewBonus, countCurve, t), true);
        }
      },
      humanHit ? parameters->upperBonusFillDurationPlayerComplete
               : parameters->upperBonusFillDuration,
      humanHit ? parameters->upperBonusFillDelayPlayerComplete : parameters->upperBonusFillDelay);
  count->AddOnTweenCompleted([self, hit, argIsHuman, argNewBonus] {
    Elements_Roll_Mere_Scorecard* card = self.Get();
    if (card == nullptr) return;
    // When the minimum was reached, the earned piece makes the final call with the minimum.
    // Settling the display here as well could show the complete state before that effect begins.
    if (!hit) card->SetUpperBonusProgress(argIsHuman, argNewBonus, false);
    // The preview is removed at the end of the count-up, for the human side alone because only
    // that side has one. This also rewrites the label from the model while the game is in
    // progress.
    if (argIsHuman && self) self->EndUpperBonusPreview();
  });
  sequence->AddTweener(count);

  if (hit) AddUpperBonusCompletedPieces(sequence, argIsHuman, minimum);
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Adds the effects for a bonus that has just been reached. Both sides get the particle and the
// change to the complete display; the human also gets the spin, the text change, the rising
// amount, the two large words and the vibration pulses.
void Elements_Roll_Mere_Scorecard::AddUpperBonusCompletedPieces(
    const std::shared_ptr<KVX::KVXTweenSequencer>& sequence, bool argIsHuman, int32_t minimum) {
  const auto parameters = CardParameters();
  const eng::ObjPtr<Elements_Roll_Mere_Scorecard> self(this);
  // The running game counts the reached bonus as the animation is built.
  if (argIsHuman) {
    Logic_Roll_Mere_Game* logic = CardLogic();
    // This takes effect on building, not on playing, so the tween must be built once per reached
    // bonus, whether or not it is then shown.
    if (logic != nullptr && logic->YachtGame()) logic->YachtGame()->OnBonus();
  }
  // The particle copy waits hidden under the complete root's parent, at that parent's place.
  eng::SceneObject* anchor =
      argIsHuman ? playerUpperBonusCompleteRoot.Get() : opponentUpperBonusCompleteRoot.Get();
  eng::SceneObject* holder = anchor != nullptr ? anchor->Parent() : nullptr;
  const eng::ObjPtr<eng::SceneObject> particle(CardParticleCopy(
      argIsHuman ? parameters->upperBonusPlayerEarnedParticle
                 : parameters->upperBonusOpponentEarnedParticle,
      holder, holder != nullptr ? holder->GetTransform()->Position() : eng::Vector3()));
  // The display turns complete when the earned effect begins, with the opponent's sound.
  auto earned = CardTween([](float, bool) {}, CardParticleDuration(particle.Get()),
                          parameters->upperBonusEarnedParticleDelay);
  earned->AddOnTweenBegan([self, argIsHuman, minimum, particle] {
    if (!argIsHuman) {
      Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
      if (audio != nullptr && audio->audioHooks() &&
          audio->audioHooks()->opponentUpperBonusAwardedSound) {
        audio->PlayAudioHook(audio->audioHooks()->opponentUpperBonusAwardedSound, nullptr, 0.0f, 1);
      }
    }
    CardPlayParticle(particle.Get());
    if (Elements_Roll_Mere_Scorecard* card = self.Get())
      card->SetUpperBonusProgress(argIsHuman, minimum, false);
  });
  earned->AddOnTweenCompleted([particle] { CardDestroyParticle(particle.Get()); });
  sequence->AddTweener(earned);
  if (!argIsHuman) return;

  const eng::ObjPtr<eng::SceneObject> root(playerUpperBonusInProgressRoot);
  const float degrees = static_cast<float>(parameters->upperBonusPlayerEarnedRotationAmount);
  sequence->AddTweener(CardTween(
      [root, degrees](float t, bool) {
        if (eng::SceneObject* spun = root.Get())
          spun->GetTransform()->SetLocalEulerAngles(eng::Vector3(0.0f, 0.0f, degrees * t));
      },
      parameters->upperBonusPlayerEarnedRotationDuration,
      parameters->upperBonusPlayerEarnedRotationDelay));
  const eng::ObjPtr<eng::Label> complete(upperBonusCompleteText);
  const eng::ObjPtr<eng::Label> incomplete(upperBonusIncompleteText);
  auto texts = CardTween(
      [complete, incomplete](float t, bool) {
        // The two labels cross over: at 0.25 the complete text has a quarter of its colour and
        // opacity and the incomplete one three quarters. SetUpperBonusProgress gives the
        // incomplete label its alpha back later.
        if (eng::Label* in = complete.Get()) in->SetColor(eng::Color(t, t, t, t));
        if (eng::Label* out = incomplete.Get())
          out->SetColor(eng::Color(1.0f - t, 1.0f - t, 1.0f - t, 1.0f - t));
      },
      parameters->upperBonusTextFadeDuration);
  texts->AddOnTweenBegan([] {
    Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
    if (audio != nullptr && audio->audioHooks() &&
        audio->audioHooks()->playerUpperBonusAwardedSound) {
      audio->PlayAudioHook(audio->audioHooks()->playerUpperBonusAwardedSound, nullptr, 0.0f, 1);
    }
  });
  sequence->AddTweener(texts);

  // The "+N" rises by its anchor offset, fades in and grows; it goes and its anchors come back
  // at the end. The bonus word shows, transparent, as the "+N" fade begins.
  const eng::ObjPtr<eng::Label> addition(upperBonusAnimatingTextAddition);
  const eng::ObjPtr<eng::Label> bonusWord(upperBonusAnimatingTextBonus);
  const eng::ObjPtr<eng::Label> achievedWord(upperBonusAnimatingTextAchieved);
  if (eng::Label* label = addition.Get()) {
    eng::LayoutRect* rect = eng::LayoutRect::Of(label->GetSceneObject());
    const eng::ObjPtr<eng::LayoutRect> moved(rect);
    // The anchors are read before the tween starts, as they are both the base of the rise and the
    // place to return to. Without a layout rect the defaults are never written, because the handle
    // is empty too.
    const eng::Vector2 anchorMin = rect != nullptr ? rect->AnchorMin() : eng::Vector2();
    const eng::Vector2 anchorMax = rect != nullptr ? rect->AnchorMax() : eng::Vector2();
    const float rise = parameters->animatingBonusTextYAnchorOffset;
    const eng::AnimationCurve positionCurve = parameters->animatingBonusTextPositionCurve;
    auto risePiece = CardTween(
        [moved, anchorMin, anchorMax, rise, positionCurve](float t, bool) {
          eng::LayoutRect* r = moved.Get();
          if (r == nullptr) return;
          const float p = eng::Mathf::Clamp01(positionCurve.Evaluate(t));
          // Both anchors move by the same amount, so the label rises without changing its size.
          r->SetAnchorMin(eng::Vector2(anchorMin.x, anchorMin.y + rise * p));
          r->SetAnchorMax(eng::Vector2(anchorMax.x, anchorMax.y + rise * p));
        },
        parameters->animatingBonusTextDuration, parameters->animatingBonusTextDelay);
    risePiece->AddOnTweenBegan([addition] {
      if (eng::Label* shown = addition.Get()) shown->GetSceneObject()->SetActive(true);
    });
    risePiece->AddOnTweenCompleted([addition, moved, anchorMin, anchorMax] {
      if (eng::Label* gone = addition.Get()) gone->GetSceneObject()->SetActive(false);
      if (eng::LayoutRect* r = moved.Get()) {
        // Without this the next \"+N\" would start from the raised place and climb higher with
        // each bonus.
        r->SetAnchorMin(anchorMin);
        r->SetAnchorMax(anchorMax);
      }
    });
    sequence->AddTweener(risePiece);
    const eng::AnimationCurve fadeCurve = parameters->animatingBonusTextFadeCurve;
    const eng::AnimationCurve scaleCurve = parameters->animatingBonusTextScaleCurve;
    const float scale = parameters->animatingBonusTextScale;
    auto fadePiece = CardTween(
        [addition, fadeCurve, scaleCurve, scale](float t, bool) {
          eng::Label* shown = addition.Get();
          if (shown == nullptr) return;
          const float a = fadeCurve.Evaluate(t);
          shown->SetColor(eng::Color(a, a, a, a));
          // The scale goes from 1 toward the target as the curve goes from 0 to 1: a target of 1.5
          // at 0.5 gives 1.25. This piece has the same delay and length as the rise, so the two
          // move together.
          const float s = 1.0f + (scale - 1.0f) * scaleCurve.Evaluate(t);
          shown->GetTransform()->SetLocalScale(eng::Vector3(s, s, s));
        },
        parameters->animatingBonusTextDuration, parameters->animatingBonusTextDelay);
    fadePiece->AddOnTweenBegan([bonusWord] {
      if (eng::Label* word = bonusWord.Get()) {
        // The alpha is set to 0 before the word is switched on, so it isn't seen at full strength
        // before its own fade starts.
        word->SetAlpha(0.0f);
        word->GetSceneObject()->SetActive(true);
      }
    });
    sequence->AddTweener(fadePiece);
  }
  // The two words fade in and grow, the achieved one with its particle.
  const eng::AnimationCurve wordCurve = parameters->animatingBonusLargeTextCurve;
  const float wordScale = parameters->animatingLargeBonusTextScale;
  // Builds the fade and growth of one word. It captures by reference because it is called just
  // within this function, while the tween steps it creates outlive the function and so copy the
  // word's handle, the curve and the scale.
  auto wordPiece = [&](const eng::ObjPtr<eng::Label>& word, float delay, bool showAtBegin) {
    if (!word) return;
    auto piece = CardTween(
        [word, wordCurve, wordScale](float t, bool) {
          eng::Label* shown = word.Get();
          if (shown == nullptr) return;
          const float c = wordCurve.Evaluate(t);
          shown->SetColor(eng::Color(c, c, c, c));
          // One curve drives both fade and size: with a scale of 2 and the curve at 0.5 the word
          // is half opaque and 1.5 times its size.
          const float s = 1.0f + (wordScale - 1.0f) * c;
          shown->GetTransform()->SetLocalScale(eng::Vector3(s, s, s));
        },
        parameters->upperBonusLargeTextDuration, delay);
    if (showAtBegin) {
      piece->AddOnTweenBegan([word] {
        if (eng::Label* shown = word.Get()) {
          shown->SetAlpha(0.0f);
          shown->GetSceneObject()->SetActive(true);
        }
      });
    }
    piece->AddOnTweenCompleted([word] {
      if (eng::Label* gone = word.Get()) gone->GetSceneObject()->SetActive(false);
    });
    sequence->AddTweener(piece);
  };
  // The false means this piece doesn't switch the word on; the begin step of the \"+N\" fade does
  // that. The achieved word has no such helper and so passes true.
  wordPiece(bonusWord, parameters->upperBonusLargeTextBonusDelay, false);
  const eng::ObjPtr<eng::ParticleSystem> wordParticle(upperBonusAnimatingTextParticle);
  if (wordParticle) {
    // Has the same delay and length as the achieved word, so the particle appears and goes with
    // it.
    auto piece = CardTween([](float, bool) {}, parameters->upperBonusLargeTextDuration,
                           parameters->upperBonusLargeTextAchievedDelay);
    piece->AddOnTweenBegan([wordParticle] {
      if (eng::ParticleSystem* fx = wordParticle.Get()) {
        fx->GetSceneObject()->SetActive(true);
        fx->Play();
      }
    });
    piece->AddOnTweenCompleted([wordParticle] {
      if (eng::ParticleSystem* fx = wordParticle.Get()) {
        fx->Stop();
        fx->GetSceneObject()->SetActive(false);
      }
    });
    sequence->AddTweener(piece);
  }
  wordPiece(achievedWord, parameters->upperBonusLargeTextAchievedDelay, true);

  if (KVX::KVXVibrationManager::instance()) {
    for (int32_t i = 0; i < parameters->celebrationHapticQuantity; ++i) {
      // The pulses follow one another because each start is one pulse length later: with a burst
      // delay of 0.5 and a length of 0.1 they begin at 0.5, 0.6 and 0.7 seconds. The service is
      // looked up again at each pulse, since it may have gone since the tween was built.
      auto pulse = CardTween(
          [](float, bool) {}, parameters->celebrationIndividualHapticTweenDuration,
          parameters->celebrationHapticBurstDelay +
              static_cast<float>(i) * parameters->celebrationIndividualHapticTweenDuration);
      pulse->AddOnTweenBegan([] {
        if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get()) {
          vibration->Vibrate(KVX::VibrationStyle::Mild);
        }
      });
      sequence->AddTweener(pulse);
    }
  }
}

// ---- controller ----

void Controller_Roll_Mere_Scorecard::Init(const KVX::KVXLayout& currentLayout,
                                          const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  // The base call runs code outside this class, so the handle is checked before the views are
  // touched. The views are set up after the base because they have to be in place for
  // ForEachLayout.
  if (!self) return;
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->Init(); });
}

// Brings the views up to date after a layout change: the opponent column is drawn again and a live
// selection is applied to the views once more.
void Controller_Roll_Mere_Scorecard::HandleLayoutChanged(KVX::KVXLayout layout) {
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(layout);
  if (!self) return;
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  // The stored selection isn't cleared when a score is entered, so its presence alone doesn't mean
  // a cell is selected now. The game container's flag decides that, and without a UI manager
  // nothing is reapplied.
  const bool selected = ui && ui->gameContainer().IsAScoreButtonSlotSelected();
  // A copy is taken, so the views work on a fixed value for the whole loop.
  const std::optional<Data_Selected_Score_Cell> selection = currentlyData_Selected_Score_Cell;
  ForEachLayout([selected, &selection](Elements_Roll_Mere_Scorecard* view) {
    view->RefreshOpponentCells();
    if (selected && selection) view->SetPlayerCellSelected(*selection);
  });
}

// Applies to landscape layouts on devices other than tablets, and to the displayed view alone. The
// current layout is taken from the UI manager, so that must be up to date before this call.
void Controller_Roll_Mere_Scorecard::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  if (layout.orientation != KVX::KVXLayout::LayoutOrientations::Landscape ||
      layout.device == KVX::KVXLayout::LayoutDevices::Tablet) {
    return;
  }
  if (Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement())
    view->HandleHandednessChanged(handedness);
}

void Controller_Roll_Mere_Scorecard::SetPlusMode(bool isPlus) {
  ForEachLayout([isPlus](Elements_Roll_Mere_Scorecard* view) { view->SetPlusMode(isPlus); });
}
void Controller_Roll_Mere_Scorecard::SetPlayerUpperBonusProgress(int32_t score) {
  ForEachLayout([score](Elements_Roll_Mere_Scorecard* view) {
    view->SetUpperBonusProgress(true, score, false);
  });
}
void Controller_Roll_Mere_Scorecard::SetOpponentUpperBonusProgress(int32_t score) {
  ForEachLayout([score](Elements_Roll_Mere_Scorecard* view) {
    view->SetUpperBonusProgress(false, score, false);
  });
}
void Controller_Roll_Mere_Scorecard::SetOpponentBonusQuintzos(int32_t count) {
  ForEachLayout(
      [count](Elements_Roll_Mere_Scorecard* view) { view->SetOpponentBonusQuintzos(count); });
}
void Controller_Roll_Mere_Scorecard::ClearAllCells() {
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->ClearAllCells(); });
}
void Controller_Roll_Mere_Scorecard::SetOpponentCellText(Slot_Roll_Mere_ScoreType type,
                                                         const std::string& text) {
  ForEachLayout(
      [type, &text](Elements_Roll_Mere_Scorecard* view) { view->SetOpponentCellText(type, text); });
}
// The selection is stored before the views are told, so HandleLayoutChanged can apply the same
// data again later.
void Controller_Roll_Mere_Scorecard::SetPlayerCellSelected(int32_t slotIndex, int32_t score,
                                                           bool waitingToScoreJokerBonus,
                                                           bool waitingToScoreFirstQuintzo,
                                                           bool showScratchWarning) {
  const Data_Selected_Score_Cell data{slotIndex, score, waitingToScoreJokerBonus,
                                      waitingToScoreFirstQuintzo, showScratchWarning};
  currentlyData_Selected_Score_Cell = data;
  ForEachLayout([data](Elements_Roll_Mere_Scorecard* view) { view->SetPlayerCellSelected(data); });
}
void Controller_Roll_Mere_Scorecard::SetPlayerCellEntered(int32_t slotIndex, int32_t score) {
  ForEachLayout([slotIndex, score](Elements_Roll_Mere_Scorecard* view) {
    view->SetPlayerCellEntered(slotIndex, score);
  });
}
void Controller_Roll_Mere_Scorecard::EndUpperBonusPreview() {
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->EndUpperBonusPreview(); });
}
void Controller_Roll_Mere_Scorecard::RefreshCell_Player_Scores() {
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->RefreshCell_Player_Scores(); });
}
void Controller_Roll_Mere_Scorecard::RefreshOpponentCells() {
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->RefreshOpponentCells(); });
}
void Controller_Roll_Mere_Scorecard::HintScoreSlot(int32_t slotIndex) {
  ForEachLayout(
      [slotIndex](Elements_Roll_Mere_Scorecard* view) { view->HintScoreSlot(slotIndex); });
}
void Controller_Roll_Mere_Scorecard::ShowPinOnOpponentScore(int32_t slotIndex, bool show) {
  ForEachLayout([slotIndex, show](Elements_Roll_Mere_Scorecard* view) {
    view->ShowPinOnOpponentScore(slotIndex, show);
  });
}
void Controller_Roll_Mere_Scorecard::SetRightHalfDimmerActive(bool active) {
  ForEachLayout(
      [active](Elements_Roll_Mere_Scorecard* view) { view->SetRightHalfDimmerActive(active); });
}
void Controller_Roll_Mere_Scorecard::SetLeftHalfDimmerActive(bool active) {
  ForEachLayout(
      [active](Elements_Roll_Mere_Scorecard* view) { view->SetLeftHalfDimmerActive(active); });
}
void Controller_Roll_Mere_Scorecard::SetFullDimmerActive(bool active) {
  ForEachLayout(
      [active](Elements_Roll_Mere_Scorecard* view) { view->SetFullDimmerActive(active); });
}
void Controller_Roll_Mere_Scorecard::DisableAllDimmers() {
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->DisableAllDimmers(); });
}
void Controller_Roll_Mere_Scorecard::ShowScorecard() {
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->ShowScorecard(); });
}
void Controller_Roll_Mere_Scorecard::HideScoreCells() {
  ForEachLayout([](Elements_Roll_Mere_Scorecard* view) { view->HideScorecard(); });
}
// Counts the player's cell up from 0 on the displayed view. On completion the entered look and the
// exact score are written through ForEachLayout, so views that weren't animated end in the same
// state. The slot index is the type's number minus one.
Controller_Roll_Mere_Scorecard::Tween Controller_Roll_Mere_Scorecard::GetCell_Player_ScoreTween(
    T type, int32_t score) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  if (view == nullptr) return CardEmptyTween();
  auto tween = view->GetScoreTextTween(type, score, true, 0);
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  const int32_t slotIndex = static_cast<int32_t>(type) - 1;
  tween->AddOnTweenCompleted([self, slotIndex, score] {
    if (Controller_Roll_Mere_Scorecard* card = self.Get())
      card->SetPlayerCellEntered(slotIndex, score);
  });
  return tween;
}

// Puts the count-up and, on request, the pin into one sequence. Both completion steps go through
// the controller, so the final text and the pin reach the other views as well. The starting score
// lets a count continue from a value already shown.
Controller_Roll_Mere_Scorecard::Tween Controller_Roll_Mere_Scorecard::GetCell_Opponent_ScoreTween(
    T type, int32_t score, bool showPin, int32_t startingScore) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  if (view == nullptr) return CardEmptyTween();
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  auto sequence = KVX::KVXTweenSequencer::Create();
  auto countUp = view->GetScoreTextTween(type, score, false, startingScore);
  countUp->AddOnTweenCompleted([self, type, score] {
    if (Controller_Roll_Mere_Scorecard* card = self.Get())
      card->SetOpponentCellText(type, std::to_string(score));
  });
  sequence->AddTweener(countUp);
  if (showPin) {
    const int32_t slotIndex = static_cast<int32_t>(type) - 1;
    auto pin = view->GetPinPulseTween(slotIndex);
    pin->AddOnTweenCompleted([self, slotIndex] {
      if (Controller_Roll_Mere_Scorecard* card = self.Get())
        card->ShowPinOnOpponentScore(slotIndex, true);
    });
    sequence->AddTweener(pin);
  }
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// The fade runs on the displayed view; the end step then shows the card fully on the views
// ForEachLayout reaches, including those that took no part in it.
Controller_Roll_Mere_Scorecard::Tween Controller_Roll_Mere_Scorecard::GetGameStartTween() {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  if (view == nullptr) return CardEmptyTween();
  auto tween = view->GetGameStartTween();
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  tween->AddOnTweenCompleted([self] {
    if (Controller_Roll_Mere_Scorecard* card = self.Get()) card->ShowScorecard();
  });
  return tween;
}

// The counterpart of the start: after the fade the end step sets the alpha to 0 on the other views
// too, so a layout change after the end doesn't bring the card back.
Controller_Roll_Mere_Scorecard::Tween Controller_Roll_Mere_Scorecard::GetGameEndScoreFadeTween() {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  if (view == nullptr) return CardEmptyTween();
  auto tween = view->GetGameEndTween();
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  tween->AddOnTweenCompleted([self] {
    if (Controller_Roll_Mere_Scorecard* card = self.Get()) card->HideScoreCells();
  });
  return tween;
}

// The view's tween already hides its own pin. The added step switches the pin off in the other
// layouts, and an index they don't have is ignored there.
Controller_Roll_Mere_Scorecard::Tween Controller_Roll_Mere_Scorecard::HidePinOnOpponentScore(
    int32_t slotIndex) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  if (view == nullptr) return CardEmptyTween();
  auto tween = view->GetHideOpponentPinTween(slotIndex);
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  tween->AddOnTweenCompleted([self, slotIndex] {
    if (Controller_Roll_Mere_Scorecard* card = self.Get())
      card->ShowPinOnOpponentScore(slotIndex, false);
  });
  return tween;
}

Controller_Roll_Mere_Scorecard::Tween
Controller_Roll_Mere_Scorecard::GetBonusQuintzoCelebrationTween(int32_t numBonusQuintzos) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetBonusQuintzoCelebrationTween(numBonusQuintzos)
                         : CardEmptyTween();
}

// The view's tween may already hold the bonus count-up and its completion effects. The step added
// here runs after them and writes the new total to the views with the display settled.
Controller_Roll_Mere_Scorecard::Tween Controller_Roll_Mere_Scorecard::GetUpperBonusProgressTween(
    bool isHuman, int32_t oldBonus, int32_t newBonus, T type) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  if (view == nullptr) return CardEmptyTween();
  auto tween = view->GetUpperBonusProgressTween(isHuman, oldBonus, newBonus, type);
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> self(this);
  tween->AddOnTweenCompleted([self, isHuman, newBonus] {
    Controller_Roll_Mere_Scorecard* card = self.Get();
    if (card == nullptr) return;
    // The new total may lie above the minimum; the label's cap and the fill's clamp in the view
    // take care of that.
    isHuman ? card->SetPlayerUpperBonusProgress(newBonus)
            : card->SetOpponentUpperBonusProgress(newBonus);
  });
  return tween;
}

eng::Transform* Controller_Roll_Mere_Scorecard::GetTransformOfScoreSlot(int32_t slotIndex,
                                                                        bool isHuman) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetTransformOfScoreSlot(slotIndex, isHuman) : nullptr;
}
eng::Transform* Controller_Roll_Mere_Scorecard::GetTransformOfScoreSlotCategoryButton(
    int32_t slotIndex, bool isHuman) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetTransformOfScoreSlotCategoryButton(slotIndex, isHuman)
                         : nullptr;
}
eng::Button* Controller_Roll_Mere_Scorecard::GetButtonOfScoreSlot(int32_t slotIndex) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetButtonOfScoreSlot(slotIndex) : nullptr;
}
// Empty when no view is displayed. Otherwise the category buttons come first in icon order and the
// upper bonus button is last, so with 13 icons it is at index 13.
std::vector<eng::Button*> Controller_Roll_Mere_Scorecard::GetScoreCategoryButtons() {
  std::vector<eng::Button*> buttons;
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  if (view == nullptr) return buttons;
  for (const auto& icon : view->scorecardCategoryIcons)
    buttons.push_back(icon ? icon->button() : nullptr);
  buttons.push_back(view->upperBonusTooltipButton.Get());
  return buttons;
}

// Null without a displayed view or when that view has no background, so callers need one check for
// both cases.
eng::Transform* Controller_Roll_Mere_Scorecard::GetTransformOfBackground() {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  return view != nullptr && view->background ? view->background->GetTransform() : nullptr;
}

eng::Button* Controller_Roll_Mere_Scorecard::GetButtonOfScoreCategory(int32_t slotIndex) {
  Elements_Roll_Mere_Scorecard* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetButtonOfScoreCategory(slotIndex) : nullptr;
}

}  // namespace Rollmere
