// The score card of the dice board: one row per score category with the player's cell (tapped
// to choose the category, showing a preview of what the dice would score there) and the
// opponent's cell (with a pin on its last score), the upper-section bonus progress of both
// players with its preview, the bonus five-of-a-kind badges, the plus-mode pieces and the
// tutorial's dimmers. State changes of the controller go to every layout's elements view;
// queries read the view shown now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/screens/board/anchors_roll_mere_handed.h"
#include "games/dice/screens/settings_roll_mere_tooltip.h"

namespace KVX {
class KVXTweenSequencer;
}

namespace Rollmere {

struct Data_Selected_Score_Cell {
  int32_t slotIndex = -1;
  int32_t score = 0;
  bool waitingToScoreJokerBonus = false;
  bool waitingToScoreFirstQuintzo = false;
  bool showScratchWarning = false;
};

enum class FontStyle_Roll_Mere : int32_t { Normal = 0, Bold = 1 };

// One row of the player's column.
struct Cell_Player_Score {
  static constexpr float DEFAULT_ALPHA = 1.0f;

  eng::ObjPtr<eng::Button> scoreButton;
  eng::ObjPtr<eng::Label> scoreText;
  eng::ObjPtr<eng::Image> buttonImage;
  eng::ObjPtr<eng::Image> hintHighlightImage;
  FontStyle_Roll_Mere defaultFontStyle = FontStyle_Roll_Mere::Bold;
  FontStyle_Roll_Mere previewFontStyle = FontStyle_Roll_Mere::Normal;
  eng::Color selectedTextColor{0.0f, 0.0f, 0.0f, 1.0f};
  eng::Color deselectedTextColor{0.0f, 0.0f, 0.0f, 1.0f};
  eng::Color submittedTextColor{0.0f, 0.0f, 0.0f, 1.0f};
  eng::Color selectedJokerBonusTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color deselectedJokerBonusTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color scratchWarningTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color hintHighlightColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  float previewAlpha = 0.75f;
  eng::SpritePtr buttonDeselectedSprite;
  eng::SpritePtr buttonSelectedSprite;
  eng::SpritePtr buttonEnteredSprite;
  eng::SpritePtr buttonJokerBonusDeselectedSprite;
  eng::SpritePtr buttonJokerBonusSelectedSprite;
  eng::SpritePtr buttonWarningSprite;

  // The score, the board's selected slot, and the selected, joker or warning look.
  void ButtonSelected(const Data_Selected_Score_Cell& data);
  void ButtonDeselected(bool hasJokerBonus, bool hasFirstQuintzo);
  void OnSlotEntered(int32_t score);
  void SetPreviewScore(bool visible, int32_t score);
  void SetScoreText(const std::string& text);
  // Red, green and blue; the text keeps its alpha.
  void SetTextColor(const eng::Color& colour);
  void SetTextAlpha(float alpha);
  void ShowHintHighlight();
  // The cell grows by the pulse amount along the pulse curve and is put back at its scale.
  std::shared_ptr<KVX::KVXTweenerBase> GetPulseTweenForScoreCell();

 private:
  void SetLook(const eng::SpritePtr& sprite, const eng::Color& colour);
  void SetFontStyle(FontStyle_Roll_Mere style);
};

// One row of the opponent's column.
struct Cell_Opponent_Score {
  eng::ObjPtr<eng::Label> scoreText;
  eng::ObjPtr<eng::Image> lastScorePinImage;

  void SetScoreText(const std::string& text);
  void ShowPinOnScore(bool show);
  // The pin grows from nothing to its scale after the show delay; shown from its start.
  std::shared_ptr<KVX::KVXTweenerBase> GetPinPulseTween();
  // The pin shrinks to nothing and is hidden at its scale.
  std::shared_ptr<KVX::KVXTweenerBase> HidePinTween();
};

// The category icon at the start of a row (also the five-of-a-kind row's icon): a button whose
// tap asks for the row's tooltip, shown with its row's objects only where the row is in play.
class Dice_Roll_Mere_Scorecard : public eng::Cloneable<Dice_Roll_Mere_Scorecard> {
 public:
  eng::Button* button() const { return _button.Get(); }
  // The icon's style and text at its world position moved by offset.
  Settings_Tooltip GetSettings_Tooltip() const;
  // The icon and its row's objects show exactly when the row's type is in play.
  void SetScoreType();

  eng::ObjPtr<eng::Button> _button;
  Settings_Tooltip::TooltipStyle tooltipStyle = Settings_Tooltip::TooltipStyle::TailTopLeft;
  KVX::Localization::LocString tooltipText;
  eng::Vector3 offset;
  Slot_Roll_Mere_ScoreType _scoreType = Slot_Roll_Mere_ScoreType::Invalid;
  std::vector<eng::ObjPtr<eng::SceneObject>> scorecards;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The number faces of the score card's upper rows: pips in standard games, digits in plus ones.
class Icons_Roll_Mere_Scoring {
 public:
  std::vector<eng::SpritePtr> pipsIcons;
  std::vector<eng::SpritePtr> digitIcons;
};

class Elements_Roll_Mere_Scorecard
    : public eng::Cloneable<Elements_Roll_Mere_Scorecard, KVX::KVXMultiLayoutElementBase> {
 public:
  static constexpr float CATEGORY_TEXT_ALPHA_DEFAULT = 1.0f;
  static constexpr int32_t LEAGUE_ID = 2001012;

  // The info buttons ask for their popups, the cells' buttons call the match driver's slot
  // click and the category icons ask for their tooltips; the opponent column is emptied.
  void Init();
  void InitializeScoreCells();
  // The rules, the plus pieces, the number faces, the bonus texts, the five-of-a-kind icon and
  // its tooltip, and the rows in play.
  void SetPlusMode(bool isPlus);
  void SetScoreType();
  void OnUpperBonusInfoButtonClicked();
  void OnBonusQuintzoInfoButtonClicked();
  // In a tutorial game of a player below level 2 the game waits, paused, under the withdraw
  // tip; its close control resumes the game and hides the tip.
  void WithdrawTipPopInit();
  void CloseWithdrawTipPop();
  // The category icons (logged when the list is missing).
  const std::vector<eng::ObjPtr<Dice_Roll_Mere_Scorecard>>& GetScoreCategories() const;
  void RefreshCell_Player_Scores();
  void UpdateScorePreviewForSlot(int32_t slotIndex);
  // 50 with a scored five-of-a-kind (0 without), plus the bonus points of each bonus one.
  static int32_t GetScoreToDisplayInQuintzoCell(const Model_Roll_Mere_Game& model,
                                                int32_t numBonusQuintzos);
  void SetPlayerBonusQuintzos(int32_t count);
  void HintScoreSlot(int32_t slotIndex);
  void RefreshOpponentCells();
  void ResetOpponentCells();
  void SetOpponentBonusQuintzos(int32_t count);
  void SetOpponentCellText(Slot_Roll_Mere_ScoreType type, const std::string& text);
  void SetPlayerCellText(Slot_Roll_Mere_ScoreType type, const std::string& text);
  void ShowPinOnOpponentScore(int32_t slotIndex, bool show);
  bool ScoreSlotIndexIsValid(int32_t slotIndex) const;
  void SetPlayerCellEntered(int32_t slotIndex, int32_t score);
  void SetPlayerCellSelected(const Data_Selected_Score_Cell& data);
  void EndUpperBonusPreview();
  void PreviewUpperBonus(int32_t currentBonus, int32_t newBonus, Slot_Roll_Mere_ScoreType type);
  eng::Image* GetUpperBonusLineImageForScoreSlot(
      Slot_Roll_Mere_ScoreType type, const std::vector<eng::ObjPtr<eng::Image>>& bars) const;
  void SetUpperBonusText(bool isHuman, int32_t score);
  void SetUpperBonusProgress(bool isHuman, int32_t score, bool isAnimating);
  void ClearAllCells();
  void SetRightHalfDimmerActive(bool active);
  void SetLeftHalfDimmerActive(bool active);
  void SetFullDimmerActive(bool active);
  void DisableAllDimmers();
  void ShowScorecard();
  void HideScorecard();
  void SetJokerBonusText(const std::string& text);
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  // Animations (not started). A count-up writes start + (score - start) x curve, rounded half
  // to even, into the player's or the opponent's cell of the type.
  std::shared_ptr<KVX::KVXTweenerBase> GetScoreTextTween(Slot_Roll_Mere_ScoreType type,
                                                         int32_t argScoreToSave, bool argIsHuman,
                                                         int32_t argStartingScore);
  // The four fade groups from the start curve (the no-opponent one in such a deal).
  std::shared_ptr<KVX::KVXTweenerBase> GetGameStartTween();
  // The four fade groups from their alpha now down to 0.
  std::shared_ptr<KVX::KVXTweenerBase> GetGameEndTween();
  std::shared_ptr<KVX::KVXTweenerBase> GetPinPulseTween(int32_t slotIndex);
  std::shared_ptr<KVX::KVXTweenerBase> GetHideOpponentPinTween(int32_t slotIndex);
  // The rows from the input index to the last upper-bonus row pulse one after another, the
  // k-th after lineDuration / (player cells) x k.
  std::shared_ptr<KVX::KVXTweenerBase> GetPulsesForUpperBonusLineTween(int32_t input,
                                                                       float lineDuration);
  // The scored row's line fills and fades with the row pulses (the human's upper rows), and the
  // bonus counts from old to new; reaching the minimum switches the display to complete with
  // its spin, texts, sounds and haptic pulses.
  // The five-of-a-kind cell counts from the display for n - 1 bonuses to the one for n, the
  // bonus points float up from it and the badge fades in (the first) and shows n.
  std::shared_ptr<KVX::KVXTweenerBase> GetBonusQuintzoCelebrationTween(int32_t numBonusQuintzos);
  std::shared_ptr<KVX::KVXTweenerBase> GetUpperBonusProgressTween(bool argIsHuman,
                                                                  int32_t argOldBonus,
                                                                  int32_t argNewBonus,
                                                                  Slot_Roll_Mere_ScoreType type);
  // The pieces of a reached upper bonus (the human's tells the running game at once): the
  // particle copy under the complete root's parent, and for the human the spin, the texts, the
  // rising "+N", the two words with their particle and the haptic pulses.
  void AddUpperBonusCompletedPieces(const std::shared_ptr<KVX::KVXTweenSequencer>& sequence,
                                    bool argIsHuman, int32_t minimum);

  // Queries; an invalid index is logged and answers none.
  eng::Transform* GetTransformOfScoreSlot(int32_t slotIndex, bool isHuman);
  eng::Transform* GetTransformOfScoreSlotCategoryButton(int32_t slotIndex, bool isHuman);
  eng::Button* GetButtonOfScoreSlot(int32_t slotIndex);
  eng::Button* GetButtonOfScoreCategory(int32_t slotIndex);

  std::vector<Cell_Player_Score> playerScoreCells;
  std::vector<Cell_Opponent_Score> opponentScoreCells;
  std::vector<eng::ObjPtr<Dice_Roll_Mere_Scorecard>> scorecardCategoryIcons;
  // The icons whose rows show or hide with the game's rows.
  std::vector<eng::ObjPtr<Dice_Roll_Mere_Scorecard>> _dice_Roll_Mere_Scorecards;
  // Number image k takes sprite k + 4 of the UI manager's scoring icons.
  std::vector<eng::ObjPtr<eng::Image>> numberImages;
  eng::ObjPtr<eng::Image> tumblixIcon;
  eng::SpritePtr tumblixIconSprite;
  eng::SpritePtr pentrollIconSprite;
  eng::ObjPtr<Dice_Roll_Mere_Scorecard> tumblixIconDice;
  eng::ObjPtr<eng::Button> upperBonusTooltipButton;
  eng::ObjPtr<eng::Button> playerBonusQuintzoTooltipButton;
  // The tip over the card in the first tutorial game, and its close control.
  eng::ObjPtr<eng::SceneObject> WithDrawPanel;
  eng::ObjPtr<eng::Button> withDrawPanelCloseButton;
  eng::ObjPtr<eng::Image> background;
  std::vector<eng::ObjPtr<eng::SceneObject>> plusModeUI;
  eng::ObjPtr<eng::Image> playerBonusQuintzoImage;
  eng::ObjPtr<eng::Image> opponentBonusQuintzoImage;
  eng::ObjPtr<eng::Label> bonusQuintzoText;
  eng::Color bonusQuintzoTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The floating score of the latest bonus five-of-a-kind celebration.
  eng::ObjPtr<eng::SceneObject> floatingScoreFX;
  eng::ObjPtr<eng::SceneObject> playerUpperBonusInProgressRoot;
  eng::ObjPtr<eng::SceneObject> playerUpperBonusCompleteRoot;
  eng::ObjPtr<eng::Label> upperBonusIncompleteText;
  eng::ObjPtr<eng::Label> upperBonusCompleteText;
  eng::ObjPtr<eng::Label> playerUpperBonusText;
  eng::ObjPtr<eng::Label> playerUpperBonusValueText;
  eng::ObjPtr<eng::Image> playerUpperBonusFillImage;
  eng::ObjPtr<eng::Image> playerPreviewUpperBonusFillImage;
  eng::ObjPtr<eng::SceneObject> opponentUpperBonusInProgressRoot;
  eng::ObjPtr<eng::SceneObject> opponentUpperBonusCompleteRoot;
  eng::ObjPtr<eng::Label> opponentUpperBonusText;
  eng::ObjPtr<eng::Label> opponentUpperBonusValueText;
  eng::ObjPtr<eng::Image> opponentUpperBonusFillImage;
  eng::ObjPtr<eng::LayoutRect> opponentUpperBonusContainer;
  std::vector<eng::ObjPtr<eng::Image>> upperBonusFillBars;
  std::vector<eng::ObjPtr<eng::Image>> upperBonusFillBarsPlus;
  std::vector<eng::ObjPtr<eng::Image>> previewUpperBonusFillBars;
  std::vector<eng::ObjPtr<eng::Image>> previewUpperBonusFillBarsPlus;
  eng::ObjPtr<eng::Label> upperBonusAnimatingTextAddition;
  // The words of a reached upper bonus and the particle between them.
  eng::ObjPtr<eng::Label> upperBonusAnimatingTextBonus;
  eng::ObjPtr<eng::Label> upperBonusAnimatingTextAchieved;
  eng::ObjPtr<eng::ParticleSystem> upperBonusAnimatingTextParticle;
  eng::ObjPtr<eng::CanvasGroup> leftSideForegroundCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> rightSideForegroundCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> centerForegroundCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> stripesCanvasGroup;
  eng::ObjPtr<eng::Image> LeftHalfDimmer;
  eng::ObjPtr<eng::Image> RightHalfDimmer;
  eng::ObjPtr<eng::Image> FullDimmer;
  eng::ObjPtr<eng::SceneObject> infoIcon;
  int32_t categoryTextFontSize = 70;
  float categoryTextAlpha = CATEGORY_TEXT_ALPHA_DEFAULT;
  Anchors_Roll_Mere_Handed handedAnchors;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool IsPlusRules() const { return isPlus_; }
  bool isPlus_ = false;
};

class Controller_Roll_Mere_Scorecard
    : public eng::Cloneable<Controller_Roll_Mere_Scorecard,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Scorecard>> {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // Base, then every layout's opponent column again and the selection while the board has one.
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  // Landscape phone layouts only.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  void SetPlusMode(bool isPlus);
  void SetPlayerUpperBonusProgress(int32_t score);
  void SetOpponentUpperBonusProgress(int32_t score);
  void SetOpponentBonusQuintzos(int32_t count);
  void ClearAllCells();
  void SetOpponentCellText(Slot_Roll_Mere_ScoreType type, const std::string& text);
  void SetPlayerCellSelected(int32_t slotIndex, int32_t score, bool waitingToScoreJokerBonus,
                             bool waitingToScoreFirstQuintzo, bool showScratchWarning);
  void SetPlayerCellEntered(int32_t slotIndex, int32_t score);
  void EndUpperBonusPreview();
  void RefreshCell_Player_Scores();
  void RefreshOpponentCells();
  void HintScoreSlot(int32_t slotIndex);
  void ShowPinOnOpponentScore(int32_t slotIndex, bool show);
  void SetRightHalfDimmerActive(bool active);
  void SetLeftHalfDimmerActive(bool active);
  void SetFullDimmerActive(bool active);
  void DisableAllDimmers();
  void ShowScorecard();
  void HideScoreCells();
  eng::Transform* GetTransformOfScoreSlot(int32_t slotIndex, bool isHuman);
  eng::Transform* GetTransformOfScoreSlotCategoryButton(int32_t slotIndex, bool isHuman);
  eng::Button* GetButtonOfScoreSlot(int32_t slotIndex);
  eng::Button* GetButtonOfScoreCategory(int32_t slotIndex);
  // The shown layout's category buttons in row order, then its upper-bonus info button.
  std::vector<eng::Button*> GetScoreCategoryButtons();
  eng::Transform* GetTransformOfBackground();

  // Animations of the view shown now; their completions bring every layout to the end state.
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;
  Tween GetCell_Player_ScoreTween(Slot_Roll_Mere_ScoreType type, int32_t score);
  Tween GetCell_Opponent_ScoreTween(Slot_Roll_Mere_ScoreType type, int32_t score, bool showPin,
                                    int32_t startingScore);
  Tween GetGameStartTween();
  Tween GetGameEndScoreFadeTween();
  Tween HidePinOnOpponentScore(int32_t slotIndex);
  Tween GetBonusQuintzoCelebrationTween(int32_t numBonusQuintzos);
  Tween GetUpperBonusProgressTween(bool isHuman, int32_t oldBonus, int32_t newBonus,
                                   Slot_Roll_Mere_ScoreType type);

  std::optional<Data_Selected_Score_Cell> currentlyData_Selected_Score_Cell;
};

}  // namespace Rollmere
