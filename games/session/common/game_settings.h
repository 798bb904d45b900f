// The settings assets of the game sessions: the bubble shooter's main window, and the
// Solitaire limits and board feel. Each reads from its game's settings folder; without the
// asset callers use the defaults of Defaults().
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/login/core/object_singleton_scriptable.h"
#include "engine/math/color.h"
#include "engine/runtime/describe.h"
#include "engine/tween/ease.h"
#include "engine/runtime/json_record.h"

namespace Corvel::Game {

struct BubbleGameSetting : Corvel::Object_Singleton_Scriptable<BubbleGameSetting> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};

  // The GUID of the bubble shooter's main window, which also listens to the replay bar.
  std::string BubbleMainGame;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Game.BubbleGameSetting"));
    v.Member(rt::Field("BubbleMainGame", &BubbleGameSetting::BubbleMainGame));
  }
};
RT_JSON_DECLARE(BubbleGameSetting)

struct SolitaireGameSetting : Corvel::Object_Singleton_Scriptable<SolitaireGameSetting> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};

  bool HIDE_UNDO_COUNT = true;
  int LIMITRED_UNDO_COUNT = 0;
  int CONTINUED_UNDO_COUNT = 2;
  int LIMITED_FREE_USE_RELOAD = 3;
  float DurationTurnStockSec = 0.15f;
  float DelayTurnStockSec = 0.1f;
  std::optional<eng::AnimationCurve> TurnStockCurve;
  float DurationWasteToStockSec = 0.2f;
  float DelayWasteToStockSec = 0.05f;
  float RotationZ = 20.0f;
  float CenterPositionY = 18.0f;
  std::optional<eng::AnimationCurve> WasteToStockCurve;
  bool isInitBoardHorizontality = true;
  float DurationInitBoardMoveCardSec = 0.1f;
  float DelayInitBoardMoveCardSec = 0.05f;
  float DurationInitBoardOpenCardSec = 0.1f;
  float DelayInitBoardOpenCardSec = 0.01f;
  float DurationResultTotalScoreCount = 1.5f;
  float DropCardWeight_Y = 0.3f;
  float ReturnStock_SiblingCardTiming = 0.5f;
  float DropCardWeightDistance = 0.8f;
  eng::Color IncScore{0.0f, 1.0f, 0.0f, 1.0f};
  eng::Color DecScore{1.0f, 0.0f, 0.0f, 1.0f};
  float MoveY = 100.0f;
  float MoveDuration = 1.0f;
  float FadeDelayDuration = 0.3f;
  float FadeDuration = 1.0f;
  float IncActiveScoreMaxScale = 1.3f;
  float IncActiveScoreMinScale = 0.7f;
  std::optional<eng::AnimationCurve> MoveScoreCurve;
  std::optional<eng::AnimationCurve> FadeScoreCurve;
  float IncScoreMaxScale = 1.3f;
  float IncScoreMinScale = 0.7f;
  float IncScoreScaleDuration = 0.45f;
  eng::Color DecScoreFadeColor{1.0f, 0.0f, 0.0f, 1.0f};
  eng::Color ScoreColor{1.0f, 1.0f, 1.0f, 1.0f};
  float DecScoreFadeDuration = 0.45f;
  float ActiveScoreMoveDelay = 0.3f;
  int MOVE_CARD_TWEEN_ID = 100;
  float UpPitch = 0.12f;
  float DownPitch = -0.12f;
  int CardsToDraw = 1;

  // The asset, or the defaults above without one. Never null.
  static std::shared_ptr<SolitaireGameSetting> InstanceOrDefaults();

  // The asset's numbers and switches (curves and colours keep their start values).
  template <class V>
  static void Describe(V& v) {
    using S = SolitaireGameSetting;
    v.Type(rt::RecordType("Corvel.Game.SolitaireGameSetting"));
    v.Member(rt::Field("HIDE_UNDO_COUNT", &S::HIDE_UNDO_COUNT));
    v.Member(rt::Field("LIMITRED_UNDO_COUNT", &S::LIMITRED_UNDO_COUNT));
    v.Member(rt::Field("CONTINUED_UNDO_COUNT", &S::CONTINUED_UNDO_COUNT));
    v.Member(rt::Field("LIMITED_FREE_USE_RELOAD", &S::LIMITED_FREE_USE_RELOAD));
    v.Member(rt::Field("DurationTurnStockSec", &S::DurationTurnStockSec));
    v.Member(rt::Field("DelayTurnStockSec", &S::DelayTurnStockSec));
    v.Member(rt::Field("DurationWasteToStockSec", &S::DurationWasteToStockSec));
    v.Member(rt::Field("DelayWasteToStockSec", &S::DelayWasteToStockSec));
    v.Member(rt::Field("RotationZ", &S::RotationZ));
    v.Member(rt::Field("CenterPositionY", &S::CenterPositionY));
    v.Member(rt::Field("isInitBoardHorizontality", &S::isInitBoardHorizontality));
    v.Member(rt::Field("DurationInitBoardMoveCardSec", &S::DurationInitBoardMoveCardSec));
    v.Member(rt::Field("DelayInitBoardMoveCardSec", &S::DelayInitBoardMoveCardSec));
    v.Member(rt::Field("DurationInitBoardOpenCardSec", &S::DurationInitBoardOpenCardSec));
    v.Member(rt::Field("DelayInitBoardOpenCardSec", &S::DelayInitBoardOpenCardSec));
    v.Member(rt::Field("DurationResultTotalScoreCount", &S::DurationResultTotalScoreCount));
    v.Member(rt::Field("DropCardWeight_Y", &S::DropCardWeight_Y));
    v.Member(rt::Field("ReturnStock_SiblingCardTiming", &S::ReturnStock_SiblingCardTiming));
    v.Member(rt::Field("DropCardWeightDistance", &S::DropCardWeightDistance));
    v.Member(rt::Field("MoveY", &S::MoveY));
    v.Member(rt::Field("MoveDuration", &S::MoveDuration));
    v.Member(rt::Field("FadeDelayDuration", &S::FadeDelayDuration));
    v.Member(rt::Field("FadeDuration", &S::FadeDuration));
    v.Member(rt::Field("IncActiveScoreMaxScale", &S::IncActiveScoreMaxScale));
    v.Member(rt::Field("IncActiveScoreMinScale", &S::IncActiveScoreMinScale));
    v.Member(rt::Field("IncScoreMaxScale", &S::IncScoreMaxScale));
    v.Member(rt::Field("IncScoreMinScale", &S::IncScoreMinScale));
    v.Member(rt::Field("IncScoreScaleDuration", &S::IncScoreScaleDuration));
    v.Member(rt::Field("DecScoreFadeDuration", &S::DecScoreFadeDuration));
    v.Member(rt::Field("ActiveScoreMoveDelay", &S::ActiveScoreMoveDelay));
    v.Member(rt::Field("MOVE_CARD_TWEEN_ID", &S::MOVE_CARD_TWEEN_ID));
    v.Member(rt::Field("UpPitch", &S::UpPitch));
    v.Member(rt::Field("DownPitch", &S::DownPitch));
    v.Member(rt::Field("CardsToDraw", &S::CardsToDraw));
  }
};
RT_JSON_DECLARE(SolitaireGameSetting)

}  // namespace Corvel::Game
