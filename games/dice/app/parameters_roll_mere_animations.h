// Every timing, curve, colour, angle and count of the dice game's animations, with the
// defaults below; the shipped settings asset (content/Settings/Dice/AnimationParameters.json)
// may replace any number, flag or template path. The match driver, the hints and the dice
// screens read it; nothing writes it at run time. Times in seconds, angles in degrees.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/tween/ease.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "games/dice/model/rules_roll_mere_game.h"

namespace Rollmere {

class Definitions_Roll_Mere_Face;

// The look of a player's die in one state (held, rolling).
struct State_Player_Die_Visual {
  eng::Color dimmerImageColor = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
  eng::Color containerImageColor = eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color highlightImageColor = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
  float dieScale = 1.0f;
  // The lock animation's clip name; set in the editor.
  std::string lockAnimation;
};

// One tween's settings.
struct Config_Tweener_Shared {
  float duration = 0.0f;
  float delay = 0.0f;
  KVX::KVXITweener::TweenEasing tweenEasing = KVX::KVXITweener::TweenEasing::Linear;
};

// A grow-and-shrink pulse.
struct Config_Pulse_Animation {
  float pulseScale = 1.5f;
  Config_Tweener_Shared scaleUpTweenConfig;
  Config_Tweener_Shared scaleDownTweenConfig;
  // Scale-up delay and duration, then scale-down delay and duration.
  float GetTotalDuration() const {
    return scaleUpTweenConfig.duration + scaleUpTweenConfig.delay + scaleDownTweenConfig.delay +
           scaleDownTweenConfig.duration;
  }
};

class Parameters_Roll_Mere_Animations {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Dice/AnimationParameters";

  // The shipped asset (the defaults when it cannot be read).
  static std::shared_ptr<Parameters_Roll_Mere_Animations> Load();

  // The template of the tumbling die for a number of die faces: six-sided for 6, the
  // eight-sided one for any other count.
  const std::string& GetTumblingDieTemplate(int32_t numFaces) const;
  // plusFaceDefinitions for Plus, standardFaceDefinitions otherwise.
  const std::shared_ptr<const Definitions_Roll_Mere_Face>& GetFaceDefinitions(GameType type) const;

  // Turn cooldowns.
  float playerNormalTurnCooldownTime = 0.5f;
  float playerExtendedTurnCooldownTime = 0.0f;
  float playerNoOpponentTurnCooldownTime = 0.5f;
  float playerFirstTurnCooldownTime = 1.5f;
  float singlePlayerFirstTurnCooldownTime = 4.5f;
  float slideshowSlideDuration = 2.0f;
  // Results-screen score dummies.
  float dummyHeaderFadeDuration = 0.5f;
  float dummyHeaderFadeDelay = 0.3f;
  float scoringDummyFadeDuration = 0.5f;
  float scoringDummyPulseDuration = 0.5f;
  float scoringDummyAnticipationDuration = 1.0f;
  float scoringDummyMoveDuration = 1.0f;
  float scoringDummyPlayerDelay = 1.0f;
  float scoringDummyOpponentDelay = 1.0f;
  float gameEndScoreFadeDuration = 0.5f;
  eng::AnimationCurve scoringDummyPulseScaleCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve scoringDummyHeaderFadeCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve scoringDummyMoveCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Checkpoint.
  float checkpointScoreSwapDuration = 0.5f;
  float checkpointDismissPopupDelay = 0.5f;
  eng::AnimationCurve checkpointScoreSwapScaleCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Face wheel.
  float wheelSpinDuration = 1.5f;
  int32_t wheelSpinRevolutions = 2;
  float wheelDiceFacesEnterDelayBetweenFaces = 0.1f;
  float wheelGameStartAnimationDuration = 0.0f;
  float wheelPopupButtonFadeInDuration = 0.5f;
  int32_t wheelDiceFacesEnterRotationAmount = 600;
  float wheelSpinDiceRevealDuration = 0.3f;
  float wheelSpinCountdownFillDuration = 1.0f;
  float wheelSpinCountdownButtonPulseAmount = 1.05f;
  eng::AnimationCurve wheelSpinCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve wheelDiceFacesEnterCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve wheelBackingEnterCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve wheelCenterEnterCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve wheelAvatarsEnterCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve wheelAvatarsRanksCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve wheelAvatarPointersEnterCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Die selection, held and rolling looks, wild faces.
  float dieSelectionDuration = 0.35f;
  float dieFinalRollForceUnholdDuration = 0.35f;
  State_Player_Die_Visual dieHeldState;
  State_Player_Die_Visual dieRollingState;
  float wildsFadeDuration = 0.4f;
  eng::AnimationCurve dieSelectionColorFadeCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve dieSelectionScaleCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve dieFinalRollForceUnholdCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Reaction bubbles.
  float reactionTweenDuration = 0.5f;
  float playerTurnPlayerReactionDelay = 1.0f;
  float playerTurnOpponentReactionDelay = 1.0f;
  float opponentTurnPlayerReactionDelay = 1.0f;
  float opponentTurnOpponentReactionDelay = 1.0f;
  // Game start.
  float gameStartTweenDuration = 1.5f;
  float noOpponentGameStartTweenDuration = 1.5f;
  float gameStartIconAppearSoundDelay = 1.5f;
  float gameStartIconMoveSoundDelay = 1.5f;
  float gameStartIconLandSoundDelay = 1.5f;
  float gameStartAvatarScaleAmount = 1.5f;
  float gameStartAvatarXOffsetTabletLandscape = 0.2f;
  eng::AnimationCurve gameStartScoreTextColorCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve gameStartVersusTextColorCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve gameStartRankTextColorCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve gameStartAvatarFadeCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve gameStartAvatarScaleCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve gameStartAvatarPositionCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve gameStartAvatarPositionCurveLandscape =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve gameStartScorecardColorCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve noOpponentGameStartScorecardColorCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Tutorial banner.
  float tutorialBannerIntroDuration = 2.0f;
  float tutorialBannerIntroDelay = 2.0f;
  float gameStartDelayForTutorial = 1.0f;
  eng::AnimationCurve tutorialBannerPositionCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve tutorialTextPositionCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Scoring, count-up and upper bonus.
  float scoringDelay = 1.0f;
  float playerUpperBonusScoringDelay = 1.0f;
  float opponentUpperBonusScoringDelay = 1.0f;
  float scoreboardCountUpScoringDuration = 0.5f;
  float scoreCellCountUpPlayerDuration = 0.3f;
  float scoreCellCountUpOpponentDuration = 1.0f;
  float bonusQuintzoHeaderScoreUpdateDelay = 2.0f;
  float upperBonusLineFillDuration = 0.8f;
  float upperBonusLineTweenDelay = 0.0f;
  float upperBonusLineFadeDuration = 1.0f;
  float upperBonusScoreCellPulseAmount = 1.2f;
  float upperBonusScoreCellPulseDuration = 0.4f;
  float playerUpperBonusScoreBoardDelay = 1.5f;
  eng::Color upperBonusCirclePreviewColor = eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color upperBonusLinePreviewColor = eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color upperBonusTextPreviewColor = eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
  float upperBonusFillDuration = 0.25f;
  float upperBonusFillDelay = 0.35f;
  float upperBonusFillDelayPlayerComplete = 0.2f;
  float upperBonusFillDurationPlayerComplete = 0.75f;
  float upperBonusEarnedParticleDelay = 0.2f;
  float upperBonusPlayerEarnedRotationDuration = 0.2f;
  float upperBonusPlayerEarnedRotationDelay = 0.1f;
  int32_t upperBonusPlayerEarnedRotationAmount = -720;
  float animatingBonusTextDuration = 0.5f;
  float animatingBonusTextDelay = 0.5f;
  float upperBonusTextFadeDuration = 0.66f;
  float animatingBonusTextYAnchorOffset = 0.5f;
  float animatingBonusTextScale = 1.5f;
  float upperBonusLargeTextDuration = 0.66f;
  float upperBonusLargeTextBonusDelay = 0.66f;
  float upperBonusLargeTextAchievedDelay = 0.66f;
  float animatingLargeBonusTextScale = 1.2f;
  eng::AnimationCurve upperBonusLineAlphaCurve =
      eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  eng::AnimationCurve scoringCountUpCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve upperBonusScoreCellPulseCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve animatingBonusTextScaleCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve animatingBonusTextPositionCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve animatingBonusTextFadeCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve animatingBonusLargeTextCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Dice tumble into the scorecard.
  float diceTumbleAnticipationDuration = 0.5f;
  float diceTumbleDuration = 1.0f;
  float diceScoreInCellDelay = 1.0f;
  float diceTumbleDegreesMax = 620.0f;
  float diceTumbleDegreesMin = 360.0f;
  float diceTumbleSeparationDelay = 0.05f;
  eng::Vector3 opponentTumbleAxis = eng::Vector3{0.0f, 0.0f, -1.0f};
  eng::Vector3 playerTumbleAxis = eng::Vector3{0.0f, 0.0f, 1.0f};
  float diceTumbleDirectionStrength = 0.5f;
  float diceTumbleSeparationDelayBetweenGroups = 0.2f;
  float delayScoreForSpecialDiceTumblingEffects = 0.5f;
  float diceNotScoringTumbleDegreesMax = 620.0f;
  float diceNotScoringTumbleDegreesMin = 360.0f;
  float diceNotScoringTumbleDurationPlayer = 1.1f;
  float diceNotScoringTumbleDurationOpponent = 0.6f;
  float diceScaleDownRotationStrength = 0.5f;
  eng::AnimationCurve diceTumbleScaleCurve = eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  eng::AnimationCurve diceTumbleRotationSpeedCurve =
      eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  eng::AnimationCurve diceNotScoringScaleCurve = eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  eng::AnimationCurve diceNotScoringTumbleRotationSpeedCurve =
      eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  eng::AnimationCurve diceTumbleProgressCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Opponent turn.
  float opponentTurnDelay = 1.25f;
  float opponentSlowTurnDelay = 4.0f;
  float opponentFastTurnDelay = 0.5f;
  float opponentAfterDiceCustomizationTurnDelay = 0.5f;
  float opponentFastTumbleDelay = 0.25f;
  float opponentRevealTransitionInDuration = 0.75f;
  float opponentRevealStayDuration = 1.0f;
  float opponentRevealStayFastDuration = 0.5f;
  float opponentRevealTransitionOutDuration = 0.25f;
  float opponentTurnPinShowDuration = 1.25f;
  float opponentTurnPinShowDelay = 1.25f;
  float opponentTurnPinHideDuration = 0.5f;
  eng::AnimationCurve opponentTurnPinShowCurve =
      eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  // Dice roll.
  float diceRollingOffsetMinMultiplier = 1.0f;
  float diceRollingOffsetMaxMultiplier = 3.0f;
  int32_t diceRollingOffsetMultiplierDegrees = 260;
  int32_t diceRollingOffsetMultiplierDegreesShort = 130;
  float diceRollMinDuration = 0.125f;
  float diceRollMaxDuration = 0.2f;
  float opponentDiceRollMinDuration = 0.125f;
  float opponentDiceRollMaxDuration = 0.2f;
  float diceRollShortDuration = 0.3f;
  eng::AnimationCurve diceRollingCurve = eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  eng::AnimationCurve diceRollingScaleCurve =
      eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  eng::AnimationCurve diceOpponentRollingScaleCurve =
      eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  eng::AnimationCurve diceIntroductionRollingScaleCurve =
      eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  // Hints.
  float hintHighlightPulseDuration = 100.0f;
  float situationHintDuration = 100.0f;
  float hintHighlightTweenDuration = 2.5f;
  float hintHighlightUnHoldDuration = 1.0f;
  float hintScoreCellHighlightTweenDuration = 2.5f;
  bool hintHighlightLoops = true;
  eng::Color hintHighlightColor = eng::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  eng::Color hintHighlightUnHoldColor = eng::Color{1.0f, 0.0f, 0.0f, 1.0f};
  eng::AnimationCurve hintHighlightCurve = eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  eng::AnimationCurve hintHighlightUnHoldCurve =
      eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  // Score and spin buttons.
  float buttonStateTransitionDuration = 0.5f;
  float scoredButtonStateDelay = 0.5f;
  float spinButtonStateDelay = 0.5f;
  eng::AnimationCurve buttonStateTransitionCurve =
      eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Celebration vibrations.
  float celebrationHapticBurstDelay = 1.0f;
  float celebrationIndividualHapticTweenDuration = 0.25f;
  int32_t celebrationHapticQuantity = 5;
  // Dice shake.
  float shakeDuration = 0.5f;
  float diceShakeDelay = 0.75f;
  float shakeMagnitudeDegrees = 10.0f;
  // Pointing hand.
  float pointingHandLoopDuration = 0.5f;
  float pointingHandDelay = 3.0f;
  float pointingHandTransitionDuration = 0.5f;
  eng::AnimationCurve pointingHandCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Tutorial guide tooltip.
  float queenTweenDuration = 0.5f;
  float queenTweenDelay = 0.5f;
  eng::AnimationCurve queenTweenCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // First wheel spin hints.
  float firstSpinButtonHintDelay = 0.5f;
  float firstSpinButtonHintDimmerAlpha = 0.5f;
  float firstSpinButtonHintDuration = 1.0f;
  float firstSpinButtonHintBannerDuration = 0.5f;
  float firstSpinButtonHintDismissDuration = 0.5f;
  float firstSpinCollectHintDuration = 0.5f;
  float firstSpinCollectHintDelay = 0.5f;
  // Face customization hints.
  float customizationHintDuration = 1.0f;
  float customizationHintDelay = 0.5f;
  float customizationCompleteMoveDuration = 1.0f;
  eng::AnimationCurve customizationCompleteMoveCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve customizationCompleteMoveScaleCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Roll button pulse.
  float rollButtonPulseDuration = 0.5f;
  float rollButtonPulseMinScaleMultiplier = 1.0f;
  float rollButtonPulseMaxScaleMultiplier = 1.2f;
  eng::AnimationCurve rollButtonPulseScaleCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Ghost slider.
  float ghostSliderMinAlpha = 0.1f;
  float ghostSliderMaxAlpha = 0.5f;
  float ghostSliderFadeDuration = 0.5f;
  eng::AnimationCurve ghostSliderFadeCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve ghostSliderPositionCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Second customization.
  float secondCustomizationLeftFadeDuration = 0.5f;
  float secondCustomizationLeftFadeDelay = 0.5f;
  float secondCustomizationRightFadeDuration = 0.5f;
  float secondCustomizationRightFadeDelay = 0.5f;
  float secondCustomizationRightMoveDuration = 0.5f;
  float secondCustomizationRightMoveDelay = 0.5f;
  float secondCustomizationCheckboxDuration = 1.0f;
  float secondCustomizationCheckboxDelay = 0.5f;
  float secondCustomizationCheckboxDimmerStartAlpha = 0.0f;
  float secondCustomizationCheckboxDimmerEndAlpha = 0.5f;
  float secondCustomizationCheckboxStartScale = 0.0f;
  float secondCustomizationCheckboxEndScale = 1.0f;
  eng::AnimationCurve secondCustomizationLeftFadeCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve secondCustomizationLeftFadePositionCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve secondCustomizationRightFadeCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve secondCustomizationRightFadePositionCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve secondCustomizationRightMoveCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  eng::AnimationCurve secondCustomizationCheckboxCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  // Templates and effects set in the editor (asset paths).
  std::string tumblingSixSidedDieTemplate;
  std::string tumblingEightSidedDieTemplate;
  std::string diceTumbleOpponentLandingParticle;
  std::string floatingScoreTextTemplate;
  // The particles of a reached upper bonus (the player's also plays on a bonus five of a kind).
  std::string upperBonusPlayerEarnedParticle;
  std::string upperBonusOpponentEarnedParticle;
  std::string floatingSpecialDieScoreTextTemplate;
  std::string wheelSegmentTemplate;
  eng::AnimationCurve shakeCurve;
  std::shared_ptr<const Definitions_Roll_Mere_Face> standardFaceDefinitions;
  std::shared_ptr<const Definitions_Roll_Mere_Face> plusFaceDefinitions;

  template <class V>
  static void Describe(V& v) {
    using P = Parameters_Roll_Mere_Animations;
    v.Type(rt::RecordType("Parameters_Roll_Mere_Animations"));
    v.Member(rt::Field("playerNormalTurnCooldownTime", &P::playerNormalTurnCooldownTime));
    v.Member(rt::Field("playerExtendedTurnCooldownTime", &P::playerExtendedTurnCooldownTime));
    v.Member(rt::Field("playerNoOpponentTurnCooldownTime", &P::playerNoOpponentTurnCooldownTime));
    v.Member(rt::Field("playerFirstTurnCooldownTime", &P::playerFirstTurnCooldownTime));
    v.Member(rt::Field("singlePlayerFirstTurnCooldownTime", &P::singlePlayerFirstTurnCooldownTime));
    v.Member(rt::Field("slideshowSlideDuration", &P::slideshowSlideDuration));
    v.Member(rt::Field("dummyHeaderFadeDuration", &P::dummyHeaderFadeDuration));
    v.Member(rt::Field("dummyHeaderFadeDelay", &P::dummyHeaderFadeDelay));
    v.Member(rt::Field("scoringDummyFadeDuration", &P::scoringDummyFadeDuration));
    v.Member(rt::Field("scoringDummyPulseDuration", &P::scoringDummyPulseDuration));
    v.Member(rt::Field("scoringDummyAnticipationDuration", &P::scoringDummyAnticipationDuration));
    v.Member(rt::Field("scoringDummyMoveDuration", &P::scoringDummyMoveDuration));
    v.Member(rt::Field("scoringDummyPlayerDelay", &P::scoringDummyPlayerDelay));
    v.Member(rt::Field("scoringDummyOpponentDelay", &P::scoringDummyOpponentDelay));
    v.Member(rt::Field("gameEndScoreFadeDuration", &P::gameEndScoreFadeDuration));
    v.Member(rt::Field("checkpointScoreSwapDuration", &P::checkpointScoreSwapDuration));
    v.Member(rt::Field("checkpointDismissPopupDelay", &P::checkpointDismissPopupDelay));
    v.Member(rt::Field("wheelSpinDuration", &P::wheelSpinDuration));
    v.Member(rt::Field("wheelSpinRevolutions", &P::wheelSpinRevolutions));
    v.Member(rt::Field("wheelDiceFacesEnterDelayBetweenFaces",
                       &P::wheelDiceFacesEnterDelayBetweenFaces));
    v.Member(rt::Field("wheelGameStartAnimationDuration", &P::wheelGameStartAnimationDuration));
    v.Member(rt::Field("wheelPopupButtonFadeInDuration", &P::wheelPopupButtonFadeInDuration));
    v.Member(rt::Field("wheelDiceFacesEnterRotationAmount", &P::wheelDiceFacesEnterRotationAmount));
    v.Member(rt::Field("wheelSpinDiceRevealDuration", &P::wheelSpinDiceRevealDuration));
    v.Member(rt::Field("wheelSpinCountdownFillDuration", &P::wheelSpinCountdownFillDuration));
    v.Member(
        rt::Field("wheelSpinCountdownButtonPulseAmount", &P::wheelSpinCountdownButtonPulseAmount));
    v.Member(rt::Field("dieSelectionDuration", &P::dieSelectionDuration));
    v.Member(rt::Field("dieFinalRollForceUnholdDuration", &P::dieFinalRollForceUnholdDuration));
    v.Member(rt::Field("wildsFadeDuration", &P::wildsFadeDuration));
    v.Member(rt::Field("reactionTweenDuration", &P::reactionTweenDuration));
    v.Member(rt::Field("playerTurnPlayerReactionDelay", &P::playerTurnPlayerReactionDelay));
    v.Member(rt::Field("playerTurnOpponentReactionDelay", &P::playerTurnOpponentReactionDelay));
    v.Member(rt::Field("opponentTurnPlayerReactionDelay", &P::opponentTurnPlayerReactionDelay));
    v.Member(rt::Field("opponentTurnOpponentReactionDelay", &P::opponentTurnOpponentReactionDelay));
    v.Member(rt::Field("gameStartTweenDuration", &P::gameStartTweenDuration));
    v.Member(rt::Field("noOpponentGameStartTweenDuration", &P::noOpponentGameStartTweenDuration));
    v.Member(rt::Field("gameStartIconAppearSoundDelay", &P::gameStartIconAppearSoundDelay));
    v.Member(rt::Field("gameStartIconMoveSoundDelay", &P::gameStartIconMoveSoundDelay));
    v.Member(rt::Field("gameStartIconLandSoundDelay", &P::gameStartIconLandSoundDelay));
    v.Member(rt::Field("gameStartAvatarScaleAmount", &P::gameStartAvatarScaleAmount));
    v.Member(rt::Field("gameStartAvatarXOffsetTabletLandscape",
                       &P::gameStartAvatarXOffsetTabletLandscape));
    v.Member(rt::Field("tutorialBannerIntroDuration", &P::tutorialBannerIntroDuration));
    v.Member(rt::Field("tutorialBannerIntroDelay", &P::tutorialBannerIntroDelay));
    v.Member(rt::Field("gameStartDelayForTutorial", &P::gameStartDelayForTutorial));
    v.Member(rt::Field("scoringDelay", &P::scoringDelay));
    v.Member(rt::Field("playerUpperBonusScoringDelay", &P::playerUpperBonusScoringDelay));
    v.Member(rt::Field("opponentUpperBonusScoringDelay", &P::opponentUpperBonusScoringDelay));
    v.Member(rt::Field("scoreboardCountUpScoringDuration", &P::scoreboardCountUpScoringDuration));
    v.Member(rt::Field("scoreCellCountUpPlayerDuration", &P::scoreCellCountUpPlayerDuration));
    v.Member(rt::Field("scoreCellCountUpOpponentDuration", &P::scoreCellCountUpOpponentDuration));
    v.Member(
        rt::Field("bonusQuintzoHeaderScoreUpdateDelay", &P::bonusQuintzoHeaderScoreUpdateDelay));
    v.Member(rt::Field("upperBonusLineFillDuration", &P::upperBonusLineFillDuration));
    v.Member(rt::Field("upperBonusLineTweenDelay", &P::upperBonusLineTweenDelay));
    v.Member(rt::Field("upperBonusLineFadeDuration", &P::upperBonusLineFadeDuration));
    v.Member(rt::Field("upperBonusScoreCellPulseAmount", &P::upperBonusScoreCellPulseAmount));
    v.Member(rt::Field("upperBonusScoreCellPulseDuration", &P::upperBonusScoreCellPulseDuration));
    v.Member(rt::Field("playerUpperBonusScoreBoardDelay", &P::playerUpperBonusScoreBoardDelay));
    v.Member(rt::Field("upperBonusFillDuration", &P::upperBonusFillDuration));
    v.Member(rt::Field("upperBonusFillDelay", &P::upperBonusFillDelay));
    v.Member(rt::Field("upperBonusFillDelayPlayerComplete", &P::upperBonusFillDelayPlayerComplete));
    v.Member(rt::Field("upperBonusFillDurationPlayerComplete",
                       &P::upperBonusFillDurationPlayerComplete));
    v.Member(rt::Field("upperBonusEarnedParticleDelay", &P::upperBonusEarnedParticleDelay));
    v.Member(rt::Field("upperBonusPlayerEarnedRotationDuration",
                       &P::upperBonusPlayerEarnedRotationDuration));
    v.Member(
        rt::Field("upperBonusPlayerEarnedRotationDelay", &P::upperBonusPlayerEarnedRotationDelay));
    v.Member(rt::Field("upperBonusPlayerEarnedRotationAmount",
                       &P::upperBonusPlayerEarnedRotationAmount));
    v.Member(rt::Field("animatingBonusTextDuration", &P::animatingBonusTextDuration));
    v.Member(rt::Field("animatingBonusTextDelay", &P::animatingBonusTextDelay));
    v.Member(rt::Field("upperBonusTextFadeDuration", &P::upperBonusTextFadeDuration));
    v.Member(rt::Field("animatingBonusTextYAnchorOffset", &P::animatingBonusTextYAnchorOffset));
    v.Member(rt::Field("animatingBonusTextScale", &P::animatingBonusTextScale));
    v.Member(rt::Field("upperBonusLargeTextDuration", &P::upperBonusLargeTextDuration));
    v.Member(rt::Field("upperBonusLargeTextBonusDelay", &P::upperBonusLargeTextBonusDelay));
    v.Member(rt::Field("upperBonusLargeTextAchievedDelay", &P::upperBonusLargeTextAchievedDelay));
    v.Member(rt::Field("animatingLargeBonusTextScale", &P::animatingLargeBonusTextScale));
    v.Member(rt::Field("diceTumbleAnticipationDuration", &P::diceTumbleAnticipationDuration));
    v.Member(rt::Field("diceTumbleDuration", &P::diceTumbleDuration));
    v.Member(rt::Field("diceScoreInCellDelay", &P::diceScoreInCellDelay));
    v.Member(rt::Field("diceTumbleDegreesMax", &P::diceTumbleDegreesMax));
    v.Member(rt::Field("diceTumbleDegreesMin", &P::diceTumbleDegreesMin));
    v.Member(rt::Field("diceTumbleSeparationDelay", &P::diceTumbleSeparationDelay));
    v.Member(rt::Field("diceTumbleDirectionStrength", &P::diceTumbleDirectionStrength));
    v.Member(rt::Field("diceTumbleSeparationDelayBetweenGroups",
                       &P::diceTumbleSeparationDelayBetweenGroups));
    v.Member(rt::Field("delayScoreForSpecialDiceTumblingEffects",
                       &P::delayScoreForSpecialDiceTumblingEffects));
    v.Member(rt::Field("diceNotScoringTumbleDegreesMax", &P::diceNotScoringTumbleDegreesMax));
    v.Member(rt::Field("diceNotScoringTumbleDegreesMin", &P::diceNotScoringTumbleDegreesMin));
    v.Member(
        rt::Field("diceNotScoringTumbleDurationPlayer", &P::diceNotScoringTumbleDurationPlayer));
    v.Member(rt::Field("diceNotScoringTumbleDurationOpponent",
                       &P::diceNotScoringTumbleDurationOpponent));
    v.Member(rt::Field("diceScaleDownRotationStrength", &P::diceScaleDownRotationStrength));
    v.Member(rt::Field("opponentTurnDelay", &P::opponentTurnDelay));
    v.Member(rt::Field("opponentSlowTurnDelay", &P::opponentSlowTurnDelay));
    v.Member(rt::Field("opponentFastTurnDelay", &P::opponentFastTurnDelay));
    v.Member(rt::Field("opponentAfterDiceCustomizationTurnDelay",
                       &P::opponentAfterDiceCustomizationTurnDelay));
    v.Member(rt::Field("opponentFastTumbleDelay", &P::opponentFastTumbleDelay));
    v.Member(
        rt::Field("opponentRevealTransitionInDuration", &P::opponentRevealTransitionInDuration));
    v.Member(rt::Field("opponentRevealStayDuration", &P::opponentRevealStayDuration));
    v.Member(rt::Field("opponentRevealStayFastDuration", &P::opponentRevealStayFastDuration));
    v.Member(
        rt::Field("opponentRevealTransitionOutDuration", &P::opponentRevealTransitionOutDuration));
    v.Member(rt::Field("opponentTurnPinShowDuration", &P::opponentTurnPinShowDuration));
    v.Member(rt::Field("opponentTurnPinShowDelay", &P::opponentTurnPinShowDelay));
    v.Member(rt::Field("opponentTurnPinHideDuration", &P::opponentTurnPinHideDuration));
    v.Member(rt::Field("diceRollingOffsetMinMultiplier", &P::diceRollingOffsetMinMultiplier));
    v.Member(rt::Field("diceRollingOffsetMaxMultiplier", &P::diceRollingOffsetMaxMultiplier));
    v.Member(
        rt::Field("diceRollingOffsetMultiplierDegrees", &P::diceRollingOffsetMultiplierDegrees));
    v.Member(rt::Field("diceRollingOffsetMultiplierDegreesShort",
                       &P::diceRollingOffsetMultiplierDegreesShort));
    v.Member(rt::Field("diceRollMinDuration", &P::diceRollMinDuration));
    v.Member(rt::Field("diceRollMaxDuration", &P::diceRollMaxDuration));
    v.Member(rt::Field("opponentDiceRollMinDuration", &P::opponentDiceRollMinDuration));
    v.Member(rt::Field("opponentDiceRollMaxDuration", &P::opponentDiceRollMaxDuration));
    v.Member(rt::Field("diceRollShortDuration", &P::diceRollShortDuration));
    v.Member(rt::Field("hintHighlightPulseDuration", &P::hintHighlightPulseDuration));
    v.Member(rt::Field("situationHintDuration", &P::situationHintDuration));
    v.Member(rt::Field("hintHighlightTweenDuration", &P::hintHighlightTweenDuration));
    v.Member(rt::Field("hintHighlightUnHoldDuration", &P::hintHighlightUnHoldDuration));
    v.Member(
        rt::Field("hintScoreCellHighlightTweenDuration", &P::hintScoreCellHighlightTweenDuration));
    v.Member(rt::Field("hintHighlightLoops", &P::hintHighlightLoops));
    v.Member(rt::Field("buttonStateTransitionDuration", &P::buttonStateTransitionDuration));
    v.Member(rt::Field("scoredButtonStateDelay", &P::scoredButtonStateDelay));
    v.Member(rt::Field("spinButtonStateDelay", &P::spinButtonStateDelay));
    v.Member(rt::Field("celebrationHapticBurstDelay", &P::celebrationHapticBurstDelay));
    v.Member(rt::Field("celebrationIndividualHapticTweenDuration",
                       &P::celebrationIndividualHapticTweenDuration));
    v.Member(rt::Field("celebrationHapticQuantity", &P::celebrationHapticQuantity));
    v.Member(rt::Field("shakeDuration", &P::shakeDuration));
    v.Member(rt::Field("diceShakeDelay", &P::diceShakeDelay));
    v.Member(rt::Field("shakeMagnitudeDegrees", &P::shakeMagnitudeDegrees));
    v.Member(rt::Field("pointingHandLoopDuration", &P::pointingHandLoopDuration));
    v.Member(rt::Field("pointingHandDelay", &P::pointingHandDelay));
    v.Member(rt::Field("pointingHandTransitionDuration", &P::pointingHandTransitionDuration));
    v.Member(rt::Field("queenTweenDuration", &P::queenTweenDuration));
    v.Member(rt::Field("queenTweenDelay", &P::queenTweenDelay));
    v.Member(rt::Field("firstSpinButtonHintDelay", &P::firstSpinButtonHintDelay));
    v.Member(rt::Field("firstSpinButtonHintDimmerAlpha", &P::firstSpinButtonHintDimmerAlpha));
    v.Member(rt::Field("firstSpinButtonHintDuration", &P::firstSpinButtonHintDuration));
    v.Member(rt::Field("firstSpinButtonHintBannerDuration", &P::firstSpinButtonHintBannerDuration));
    v.Member(
        rt::Field("firstSpinButtonHintDismissDuration", &P::firstSpinButtonHintDismissDuration));
    v.Member(rt::Field("firstSpinCollectHintDuration", &P::firstSpinCollectHintDuration));
    v.Member(rt::Field("firstSpinCollectHintDelay", &P::firstSpinCollectHintDelay));
    v.Member(rt::Field("customizationHintDuration", &P::customizationHintDuration));
    v.Member(rt::Field("customizationHintDelay", &P::customizationHintDelay));
    v.Member(rt::Field("customizationCompleteMoveDuration", &P::customizationCompleteMoveDuration));
    v.Member(rt::Field("rollButtonPulseDuration", &P::rollButtonPulseDuration));
    v.Member(rt::Field("rollButtonPulseMinScaleMultiplier", &P::rollButtonPulseMinScaleMultiplier));
    v.Member(rt::Field("rollButtonPulseMaxScaleMultiplier", &P::rollButtonPulseMaxScaleMultiplier));
    v.Member(rt::Field("ghostSliderMinAlpha", &P::ghostSliderMinAlpha));
    v.Member(rt::Field("ghostSliderMaxAlpha", &P::ghostSliderMaxAlpha));
    v.Member(rt::Field("ghostSliderFadeDuration", &P::ghostSliderFadeDuration));
    v.Member(
        rt::Field("secondCustomizationLeftFadeDuration", &P::secondCustomizationLeftFadeDuration));
    v.Member(rt::Field("secondCustomizationLeftFadeDelay", &P::secondCustomizationLeftFadeDelay));
    v.Member(rt::Field("secondCustomizationRightFadeDuration",
                       &P::secondCustomizationRightFadeDuration));
    v.Member(rt::Field("secondCustomizationRightFadeDelay", &P::secondCustomizationRightFadeDelay));
    v.Member(rt::Field("secondCustomizationRightMoveDuration",
                       &P::secondCustomizationRightMoveDuration));
    v.Member(rt::Field("secondCustomizationRightMoveDelay", &P::secondCustomizationRightMoveDelay));
    v.Member(
        rt::Field("secondCustomizationCheckboxDuration", &P::secondCustomizationCheckboxDuration));
    v.Member(rt::Field("secondCustomizationCheckboxDelay", &P::secondCustomizationCheckboxDelay));
    v.Member(rt::Field("secondCustomizationCheckboxDimmerStartAlpha",
                       &P::secondCustomizationCheckboxDimmerStartAlpha));
    v.Member(rt::Field("secondCustomizationCheckboxDimmerEndAlpha",
                       &P::secondCustomizationCheckboxDimmerEndAlpha));
    v.Member(rt::Field("secondCustomizationCheckboxStartScale",
                       &P::secondCustomizationCheckboxStartScale));
    v.Member(
        rt::Field("secondCustomizationCheckboxEndScale", &P::secondCustomizationCheckboxEndScale));

    v.Member(rt::Field("tumblingSixSidedDieTemplate", &P::tumblingSixSidedDieTemplate));
    v.Member(rt::Field("tumblingEightSidedDieTemplate", &P::tumblingEightSidedDieTemplate));
    v.Member(rt::Field("diceTumbleOpponentLandingParticle", &P::diceTumbleOpponentLandingParticle));
    v.Member(rt::Field("floatingScoreTextTemplate", &P::floatingScoreTextTemplate));
    v.Member(rt::Field("upperBonusPlayerEarnedParticle", &P::upperBonusPlayerEarnedParticle));
    v.Member(rt::Field("upperBonusOpponentEarnedParticle", &P::upperBonusOpponentEarnedParticle));
    v.Member(
        rt::Field("floatingSpecialDieScoreTextTemplate", &P::floatingSpecialDieScoreTextTemplate));
    v.Member(rt::Field("wheelSegmentTemplate", &P::wheelSegmentTemplate));
  }
};
RT_JSON_DECLARE(Parameters_Roll_Mere_Animations)

}  // namespace Rollmere
