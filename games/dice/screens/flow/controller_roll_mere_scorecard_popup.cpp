/*
 * Fills a score card popup with both sides' scores, and an info popup that shows one of two pages
 * by game mode. For the score card, the controller hands a game state to its layouts, where each
 * row finds its slot and turns the value into text, followed by the upper-section progress and the
 * totals. The texts are a snapshot, so a later change in the game shows only after another
 * SetScores. Game mode, bonus minimum and the absence of an opponent are read from the shared game
 * logic at the time of the call, with defaults when there is none.
 */
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"

namespace Rollmere {
namespace {

// Labels that a layout leaves unset are skipped.
void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* shown = label.Get()) shown->SetText(text);
}

// False also when no game is active, so callers fall back to the standard look.
bool ActiveGameIsPlus() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  return logic != nullptr && logic->activeGameState() != nullptr &&
         logic->activeGameState()->gameType == GameType::Plus;
}

int32_t UpperBonusMinimum() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic != nullptr) {
    // The rules object belongs to this call and is freed on return; only the number leaves.
    if (const std::unique_ptr<Rules_Roll_Mere_Game> rules = logic->yachtGameRules()) {
      return rules->UPPER_SECTION_BONUS_MINIMUM();
    }
  }
  // Default rules stand in when there is no logic or it yields no rules, so the progress text
  // still has a denominator.
  return Rules_Roll_Mere_Game().UPPER_SECTION_BONUS_MINIMUM();
}

// A missing model, an index out of range (such as -1 for a slot not found) and a slot not yet
// scored all give the same placeholder.
std::string SlotText(const Model_Roll_Mere_Game* model, int index, Slot_Roll_Mere_ScoreType type) {
  if (model == nullptr || index < 0 || index >= static_cast<int>(model->allScoreSlots.size())) {
    return Elements_Roll_Mere_Scorecard_Popup::UNSCORED_SLOT_TEXT;
  }
  int32_t value = model->allScoreSlots[static_cast<size_t>(index)].slot.scoredValue;
  // Tested before the bonus is added, since the marker would otherwise be summed as if it were
  // points.
  if (value == Slot_Roll_Mere_Score::NO_SCORE_YET)
    return Elements_Roll_Mere_Scorecard_Popup::UNSCORED_SLOT_TEXT;
  if (type == Slot_Roll_Mere_ScoreType::Quintzo) {
    const int bonus = model->GetIndexFromSlotType(Slot_Roll_Mere_ScoreType::BonusQuintzo);
    if (bonus >= 0 && bonus < static_cast<int>(model->allScoreSlots.size())) {
      // The bonus has no row of its own in this text: a slot of 50 with a bonus of 100 reads
      // "150". A negative bonus value counts as 0, so 50 with -1 stays "50".
      value += std::max(0, model->allScoreSlots[static_cast<size_t>(bonus)].slot.scoredValue);
    }
  }
  return std::to_string(value);
}

}  // namespace

// ---- Scorecard popup ----------------------------------------------------------------------------

void Elements_Roll_Mere_Scorecard_Popup::Row_Scorecard::SetScores(const State_Roll_Mere_Game& state,
                                                                  bool isSinglePlayerGame) {
  // Such a row keeps whatever its labels already hold.
  if (slotType == Slot_Roll_Mere_ScoreType::Invalid) return;
  const Model_Roll_Mere_Game* human = state.humanGameModel();
  // The index comes from the human's model and is used for the opponent too, so both models must
  // order their slots alike. Without a human model it is -1 and both columns show the placeholder.
  const int index = human != nullptr ? human->GetIndexFromSlotType(slotType) : -1;
  SetText(playerScore, SlotText(human, index, slotType));
  // Alone, the opponent's cell is blank rather than showing the placeholder, which would look like
  // a slot still to be played.
  SetText(opponentScore, isSinglePlayerGame ? std::string()
                                            : SlotText(state.opponentGameModel(), index, slotType));
}

void Elements_Roll_Mere_Scorecard_Popup::Init() {
  // Only the listener is guarded against a repeated Init; the icon below is refreshed on each
  // call.
  if (!wired_) {
    wired_ = true;
    if (eng::Button* button = closeButton.Get()) {
      const eng::ObjPtr<Elements_Roll_Mere_Scorecard_Popup> self(this);
      button->OnClick().AddListener([self] {
        if (self) self->OnCloseButtonClicked();
      });
    }
  }
  UpdateTumblixIcon(ActiveGameIsPlus());
}

void Elements_Roll_Mere_Scorecard_Popup::UpdateTumblixIcon(bool isPlus) {
  if (eng::Image* icon = tumblixIcon.Get())
    icon->SetSprite(isPlus ? tumblixIconSprite : pentrollIconSprite);
}

// The opponent's upper bonus label is not touched here; SetScores blanks it in a game without an
// opponent.
void Elements_Roll_Mere_Scorecard_Popup::SetOpponentVisible(bool visible) {
  if (eng::SceneObject* parent = opponentAvatarParent.Get()) parent->SetActive(visible);
  if (eng::Label* text = opponentScoreText.Get()) text->GetSceneObject()->SetActive(visible);
}

void Elements_Roll_Mere_Scorecard_Popup::SetScores(const State_Roll_Mere_Game& state,
                                                   bool isSinglePlayerGame) {
  for (Row_Scorecard& row : scorecardRows) row.SetScores(state, isSinglePlayerGame);
  const Model_Roll_Mere_Game* human = state.humanGameModel();
  const Model_Roll_Mere_Game* opponent = state.opponentGameModel();
  // The human side passes false because its progress is never blanked.
  SetUpperBonusText(true, human != nullptr ? Scoring_Roll_Mere::GetUpperSectionScore(human) : 0,
                    false);
  SetUpperBonusText(false,
                    opponent != nullptr ? Scoring_Roll_Mere::GetUpperSectionScore(opponent) : 0,
                    isSinglePlayerGame);
  SetText(playerScoreText,
          std::to_string(human != nullptr ? Scoring_Roll_Mere::GetTotalScore(human) : 0));
  // Written even without an opponent, as "0" when the model is missing; SetOpponentVisible is what
  // hides this label.
  SetText(opponentScoreText,
          std::to_string(opponent != nullptr ? Scoring_Roll_Mere::GetTotalScore(opponent) : 0));
}

void Elements_Roll_Mere_Scorecard_Popup::SetUpperBonusText(bool isHuman, int32_t currentScore,
                                                           bool isSinglePlayerGame) {
  const int32_t minimum = UpperBonusMinimum();
  // The score is capped at the minimum: with a minimum of 63, a score of 40 reads "40/63" and one
  // of 70 reads "63/63".
  const std::string text =
      std::to_string(std::min(currentScore, minimum)) + "/" + std::to_string(minimum);
  if (isHuman) {
    SetText(playerUpperBonusScoreText, text);
  } else {
    SetText(opponentUpperBonusScoreText, isSinglePlayerGame ? std::string() : text);
  }
}

void Elements_Roll_Mere_Scorecard_Popup::SetAvatar(const eng::SpritePtr& player,
                                                   const eng::SpritePtr& opponent) {
  if (eng::Image* image = playerAvatar.Get()) image->SetSprite(player);
  if (eng::Image* image = opponentAvatar.Get()) image->SetSprite(opponent);
}

void Elements_Roll_Mere_Scorecard_Popup::OnCloseButtonClicked() {
  // The copy keeps the function alive if the action replaces the callback or destroys this
  // element.
  if (const std::function<void()> action = onCloseButtonClicked) action();
}

void Elements_Roll_Mere_Scorecard_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(closeButton);
  // The rows hold their labels inside a vector of structs, so each is remapped by hand; a label
  // added to the row needs its own line here.
  for (Row_Scorecard& row : scorecardRows) {
    remap.Remap(row.playerScore);
    remap.Remap(row.opponentScore);
  }
  remap.Remap(playerUpperBonusScoreText);
  remap.Remap(opponentUpperBonusScoreText);
  remap.Remap(tumblixIcon);
  remap.Remap(playerAvatar);
  remap.Remap(opponentAvatar);
  remap.Remap(playerScoreText);
  remap.Remap(opponentScoreText);
  remap.Remap(opponentAvatarParent);
}

void Controller_Roll_Mere_Scorecard_Popup::Init(const KVX::KVXLayout& currentLayout,
                                                const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard_Popup> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Scorecard_Popup>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_Roll_Mere_Scorecard_Popup* layout) {
    layout->Init();
    // Assigned rather than added, so a repeated Init leaves one handler per layout.
    layout->onCloseButtonClicked = [self] {
      if (self) self->OnCloseButtonClicked();
    };
  });
}

void Controller_Roll_Mere_Scorecard_Popup::SetScores(const State_Roll_Mere_Game& state) {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // Read once, so the layouts agree. Without game logic the game counts as having an opponent.
  const bool noOpponent = logic != nullptr && logic->IsNoOpponentDeal();
  ForEachLayout(
      [&](Elements_Roll_Mere_Scorecard_Popup* layout) { layout->SetScores(state, noOpponent); });
}

// The game may have changed since Init set the icon, so mode and opponent are read again just
// before showing. The scores are not refreshed here; the owner has to call SetScores.
void Controller_Roll_Mere_Scorecard_Popup::ViewWillBeShown() {
  const bool plus = ActiveGameIsPlus();
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  const bool noOpponent = logic != nullptr && logic->IsNoOpponentDeal();
  ForEachLayout([&](Elements_Roll_Mere_Scorecard_Popup* layout) {
    layout->UpdateTumblixIcon(plus);
    layout->SetOpponentVisible(!noOpponent);
  });
}

void Controller_Roll_Mere_Scorecard_Popup::OnCloseButtonClicked() {
  // Without a UI manager the tap does nothing and the popup stays.
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

const KVX::KVXPresentationParams* Controller_Roll_Mere_Scorecard_Popup::GetPresentationParams() {
  auto* shown = currentlyDisplayedElement();
  // Null while no layout is displayed, so callers must allow for it.
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Scorecard_Popup::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// ---- Bonus info popup ---------------------------------------------------------------------------

void Popupelements_Roll_Mere_Upper_Bonus_Info::SetHeaderText(const std::string& text) {
  SetText(header, text);
}

// Both pages get the text, so it does not matter whether the page is chosen before or after.
void Popupelements_Roll_Mere_Upper_Bonus_Info::SetBodyText(const std::string& text) {
  SetText(plusModeBodyText, text);
  SetText(defaultModeBodyText, text);
}

// The two pages get opposite states, so at most one of them shows.
void Popupelements_Roll_Mere_Upper_Bonus_Info::SetPageVisibility(bool isPlusMode) {
  if (eng::SceneObject* page = plusModePage.Get()) page->SetActive(isPlusMode);
  if (eng::SceneObject* page = defaultModePage.Get()) page->SetActive(!isPlusMode);
}

// Adds to the button and does not replace: after two calls one tap runs both actions.
void Popupelements_Roll_Mere_Upper_Bonus_Info::SetOnCloseButtonClicked(
    std::function<void()> action) {
  eng::Button* button = closeButton.Get();
  // An empty action is refused here because calling an empty std::function throws at the tap.
  if (button == nullptr || !action) return;
  // The listener keeps its own copy for as long as the button holds it, so whatever the action
  // captures must last as long or be checked when it runs.
  button->OnClick().AddListener([action = std::move(action)] { action(); });
}

void Popupelements_Roll_Mere_Upper_Bonus_Info::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(closeButton);
  remap.Remap(header);
  remap.Remap(plusModeBodyText);
  remap.Remap(defaultModeBodyText);
  remap.Remap(plusModePage);
  remap.Remap(defaultModePage);
}

void Controller_Roll_Mere_Upper_Bonus_Info_Popup::SetupElementsForMode(bool isPlusMode) {
  ForEachLayout([isPlusMode](Popupelements_Roll_Mere_Upper_Bonus_Info* layout) {
    layout->SetPageVisibility(isPlusMode);
  });
}

void Controller_Roll_Mere_Upper_Bonus_Info_Popup::SetHeaderText(const std::string& text) {
  ForEachLayout(
      [&](Popupelements_Roll_Mere_Upper_Bonus_Info* layout) { layout->SetHeaderText(text); });
}

void Controller_Roll_Mere_Upper_Bonus_Info_Popup::SetBodyText(const std::string& text) {
  ForEachLayout(
      [&](Popupelements_Roll_Mere_Upper_Bonus_Info* layout) { layout->SetBodyText(text); });
}

// Each layout's button gets its own copy of the action. A tap runs just that action, so it has to
// call Dismiss itself if the popup is to close.
void Controller_Roll_Mere_Upper_Bonus_Info_Popup::SetOnCloseButtonPressed(
    std::function<void()> action) {
  ForEachLayout([&](Popupelements_Roll_Mere_Upper_Bonus_Info* layout) {
    layout->SetOnCloseButtonClicked(action);
  });
}

void Controller_Roll_Mere_Upper_Bonus_Info_Popup::Dismiss() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

const KVX::KVXPresentationParams*
Controller_Roll_Mere_Upper_Bonus_Info_Popup::GetPresentationParams() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Upper_Bonus_Info_Popup::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace Rollmere
