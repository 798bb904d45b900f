// The settings assets of the game sessions: the bubble shooter's main window, and the
// Solitaire limits and board feel. Each reads from its game's settings folder; without the
// asset callers use the defaults of Defaults().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/math/color.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/tween/ease.h"

namespace eng {
// Names are enough here because the header holds these types only through shared_ptr; the source
// file that loads them includes their full definitions.
class ObjectTemplate;
class Sprite;
class Texture2D;
}  // namespace eng

namespace Corvel::Game {

// The bubble shooter's presentation: sizes, speeds, durations, asset ids (GUIDs of the
// resources loader), the colours of a new game and the tutorial's fixed values. Curves are
// named eases ("OutQuad", ...). The caches at the end are filled on first use.
struct BubbleGameSetting : Corvel::Object_Singleton_Scriptable<BubbleGameSetting> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};
  // The number of colour values, 0 to 5. It sizes the default per-colour lists and both art
  // caches, so a new colour needs this raised as well as a further entry in each list; until the
  // lists grow, the new colour gives an empty string or a null pointer.
  static constexpr int ColorCount = 6;

  // Each value is an index into GameResultText, so the order here must match the order of the
  // texts in the asset. MAX is the number of texts and names none itself.
  enum class eGameResultTextKey : int32_t {
    SCORE = 0,
    CLEAR_TEXT = 1,
    TIME_BONUS_TEXT = 2,
    TOTAL_TEXT = 3,
    MAX = 4
  };

  int32_t BubbleGameTime = 5;
  float StartGameDelay = 0.5f;
  float SimulatorRadius = 0.1f;
  // The GUID of the bubble shooter's main window, which also listens to the replay bar.
  std::string BubbleMainGame;
  // BubbleDiameter derives from this, so the two cannot drift apart.
  float bubbleRadius = 47.0f;
  float BubbleFindRange = 3.0f;
  std::string BubblePrefab;
  float lineGenerateDuration = 0.5f;
  std::string lineMoveEase = "Linear";
  // A GUID, empty by default: without one GetLineRenderPrefab has nothing to load and gives null.
  std::string BubbleLineRender;
  float shooterHeight = 10.0f;
  float BubbleSpeed = 10.0f;
  // Must end with a slash, because GetBubbleSprite appends the sprite name directly: the root
  // followed by "Bubble_Red".
  std::string BubbleImageRoot = "Assets/Bundles/Bubble/Ingame_Bundle/Bubble_Image/Texture/";
  // x, y, z.
  std::vector<float> NextBallScale{0.8f, 0.8f, 0.8f};
  // One slot per colour value, in the order of the colour numbers: slot 3 belongs to colour 3. An
  // empty string means that no asset is set for the colour.
  std::vector<std::string> bubblePopParticle = std::vector<std::string>(ColorCount);
  // The GUIDs from which GetLineTexture fills lineTextures, slot for slot. Changing an entry after
  // the cache has loaded that colour has no effect until the cache is cleared.
  std::vector<std::string> bubbleLineTextures = std::vector<std::string>(ColorCount);
  // Paired in the same way with finishLineSprite, which GetLineFinishLineSprite fills.
  std::vector<std::string> bubbleLineFinishLineSprite = std::vector<std::string>(ColorCount);
  float PointCounterDuration = 0.5f;
  int32_t BubblePopDelay = 100;
  float BubbleTutorialDuration = 3.0f;
  std::string BubbleScorePrefab;
  // Read through GetBubbleShootTrail, which hands out the string itself; nothing is loaded or
  // cached for it here.
  std::vector<std::string> BubbleTrailPrefab = std::vector<std::string>(ColorCount);
  std::string BubbleShootSmokePrefab;
  float _bubbleAttachDuration = 0.2f;
  float _bubbleAttachReturnDuration = 0.2f;
  float _bubbleAttachTargetMoveDuration = 0.2f;
  std::string _bubbleAttachTargetCurve = "Linear";
  std::string _bubbleAttachCurve = "OutQuad";
  std::string _bubbleReturnCurve = "OutQuad";
  float bubblefloatingXRandom = 400.0f;
  float bubblefloatingGravity = 30.0f;
  float bubblefloatingMinPow = 100.0f;
  float bubblefloatingMaxPow = 100.0f;
  std::string BubbleFloatingPrefab;
  float bubbleMovePow = 0.0f;
  float bubbleScalePow = 1.0f;
  std::string BubbleClearPopup;
  std::string GameResult;
  float ResultScoreUpDelay = 1.0f;
  // Colour values (the rules' eBubbleType): Red, Yellow, Green, Blue, Violet, Purple.
  std::vector<int32_t> InitType{0, 1, 2, 3, 4, 5};
  // Red, Yellow, Violet.
  std::vector<int32_t> InitTutorialType{0, 1, 4};
  std::string BubbleTutorialMap;
  std::string BubbleTutorialBall;
  // Four slots, as many as eGameResultTextKey::MAX; a new key needs a further slot or its text
  // comes back empty.
  std::vector<std::string> GameResultText = std::vector<std::string>(4);
  int32_t _BubblePopParticleDelay = 1000;
  bool IsBubblePopVibration = false;
  int32_t PopWaitMilliSecond = 0;

  // Loaded art, indexed by colour. An empty vector means nothing was asked for yet; the first
  // request sizes it to ColorCount and tries to load all colours at once, so that call carries the
  // cost. Clearing the vector makes the next request load everything again.
  std::vector<std::shared_ptr<eng::Texture2D>> lineTextures;
  std::vector<std::shared_ptr<eng::Sprite>> finishLineSprite;
  // Null until GetLineRenderPrefab succeeds; a failed load leaves it null, so the next call tries
  // again.
  std::shared_ptr<eng::ObjectTemplate> _lineRenderObject;

  // With the default radius of 47 this is 94.
  float BubbleDiameter() const { return bubbleRadius * 2.0f; }
  // The aim guide template, loaded on first use and kept.
  std::shared_ptr<eng::ObjectTemplate> GetLineRenderPrefab();
  // The sprite of a bubble of one colour ("Bubble_Red", "Bubble_Red_Pattern" with the
  // patterned option) or two ("Bubble_RedBlue") under BubbleImageRoot; none, with
  // "Path : <path>" logged, when it does not load.
  std::shared_ptr<eng::Sprite> GetBubbleSprite(const std::vector<int32_t>& colors) const;
  // Builds the name from its arguments alone, so it needs neither an asset nor a loader. For {0,
  // 3} the name is "Bubble_RedBlue" whatever pattern says; for {0} it is "Bubble_Red", with
  // "_Pattern" added when pattern is true. No colours at all give the bare "Bubble_".
  static std::string BubbleSpriteName(const std::vector<int32_t>& colors, bool pattern);
  // Returns a copy of the colour's entry, or an empty string for a colour that is negative or past
  // the list.
  std::string GetBubbleShootTrail(int32_t color) const { return Entry(BubbleTrailPrefab, color); }
  // "" past the list's end.
  std::string GetBubblePopParticle(int32_t color) const { return Entry(bubblePopParticle, color); }
  // Not const, because the first request fills the cache and later ones may retry a missing entry.
  // Null for a colour outside the cache, for a colour without a GUID, and when the load fails.
  std::shared_ptr<eng::Texture2D> GetLineTexture(int32_t color);
  // Follows the same rules as GetLineTexture but fills its own cache, so asking for a texture does
  // not load the sprites.
  std::shared_ptr<eng::Sprite> GetLineFinishLineSprite(int32_t color);
  // TOTAL_TEXT is 3 and so reads the fourth text; MAX is 4 and gives an empty string while the
  // list has four entries.
  std::string GetDescKey(eGameResultTextKey key) const {
    return Entry(GameResultText, static_cast<int32_t>(key));
  }
  // The comma-separated values; a piece that is no decimal int32 gives 0.
  std::vector<int32_t> GetMapTutorialSeed() const { return ParseSeeds(BubbleTutorialMap); }
  // Parsed again from the text on each call, so a caller that needs the values often should keep
  // the result.
  std::vector<int32_t> GetBallTutorialSeed() const { return ParseSeeds(BubbleTutorialBall); }
  // Splits at commas and trims blanks around each piece. The result has one value more than there
  // are commas: "3, +4,x," gives 3, 4, 0, 0. Empty text therefore gives a single 0 and not an
  // empty list, which is also what the tutorial seeds yield while their texts are unset.
  static std::vector<int32_t> ParseSeeds(const std::string& text);

  // The asset, or a new object with the defaults above without one. Never null.
  static std::shared_ptr<BubbleGameSetting> InstanceOrDefaults();

  // The link between the fields and the settings asset. A new setting needs a line here, or it
  // keeps its default whatever the asset holds. The quoted name identifies the value in stored
  // data, so renaming it cuts off values saved under the old name, while the C++ member can be
  // renamed freely.
  template <class V>
  static void Describe(V& v) {
    using S = BubbleGameSetting;
    v.Type(rt::RecordType("Corvel.Game.BubbleGameSetting"));
    v.Member(rt::Field("BubbleGameTime", &S::BubbleGameTime));
    v.Member(rt::Field("StartGameDelay", &S::StartGameDelay));
    v.Member(rt::Field("SimulatorRadius", &S::SimulatorRadius));
    v.Member(rt::Field("BubbleMainGame", &S::BubbleMainGame));
    v.Member(rt::Field("bubbleRadius", &S::bubbleRadius));
    v.Member(rt::Field("BubbleFindRange", &S::BubbleFindRange));
    v.Member(rt::Field("BubblePrefab", &S::BubblePrefab));
    v.Member(rt::Field("lineGenerateDuration", &S::lineGenerateDuration));
    v.Member(rt::Field("lineMoveEase", &S::lineMoveEase));
    v.Member(rt::Field("BubbleLineRender", &S::BubbleLineRender));
    v.Member(rt::Field("shooterHeight", &S::shooterHeight));
    v.Member(rt::Field("BubbleSpeed", &S::BubbleSpeed));
    v.Member(rt::Field("BubbleImageRoot", &S::BubbleImageRoot));
    v.Member(rt::Field("NextBallScale", &S::NextBallScale));
    // The lists that follow can come with another length than ColorCount, which is why readers go
    // through Entry or Cached and do not index them directly.
    v.Member(rt::Field("bubblePopParticle", &S::bubblePopParticle));
    v.Member(rt::Field("bubbleLineTextures", &S::bubbleLineTextures));
    v.Member(rt::Field("bubbleLineFinishLineSprite", &S::bubbleLineFinishLineSprite));
    v.Member(rt::Field("PointCounterDuration", &S::PointCounterDuration));
    v.Member(rt::Field("BubblePopDelay", &S::BubblePopDelay));
    v.Member(rt::Field("BubbleTutorialDuration", &S::BubbleTutorialDuration));
    v.Member(rt::Field("BubbleScorePrefab", &S::BubbleScorePrefab));
    v.Member(rt::Field("BubbleTrailPrefab", &S::BubbleTrailPrefab));
    v.Member(rt::Field("BubbleShootSmokePrefab", &S::BubbleShootSmokePrefab));
    v.Member(rt::Field("_bubbleAttachDuration", &S::_bubbleAttachDuration));
    v.Member(rt::Field("_bubbleAttachReturnDuration", &S::_bubbleAttachReturnDuration));
    v.Member(rt::Field("_bubbleAttachTargetMoveDuration", &S::_bubbleAttachTargetMoveDuration));
    v.Member(rt::Field("_bubbleAttachTargetCurve", &S::_bubbleAttachTargetCurve));
    v.Member(rt::Field("_bubbleAttachCurve", &S::_bubbleAttachCurve));
    v.Member(rt::Field("_bubbleReturnCurve", &S::_bubbleReturnCurve));
    v.Member(rt::Field("bubblefloatingXRandom", &S::bubblefloatingXRandom));
    v.Member(rt::Field("bubblefloatingGravity", &S::bubblefloatingGravity));
    v.Member(rt::Field("bubblefloatingMinPow", &S::bubblefloatingMinPow));
    v.Member(rt::Field("bubblefloatingMaxPow", &S::bubblefloatingMaxPow));
    v.Member(rt::Field("BubbleFloatingPrefab", &S::BubbleFloatingPrefab));
    v.Member(rt::Field("bubbleMovePow", &S::bubbleMovePow));
    v.Member(rt::Field("bubbleScalePow", &S::bubbleScalePow));
    v.Member(rt::Field("BubbleClearPopup", &S::BubbleClearPopup));
    v.Member(rt::Field("GameResult", &S::GameResult));
    v.Member(rt::Field("ResultScoreUpDelay", &S::ResultScoreUpDelay));
    v.Member(rt::Field("InitType", &S::InitType));
    v.Member(rt::Field("InitTutorialType", &S::InitTutorialType));
    v.Member(rt::Field("BubbleTutorialMap", &S::BubbleTutorialMap));
    v.Member(rt::Field("BubbleTutorialBall", &S::BubbleTutorialBall));
    v.Member(rt::Field("GameResultText", &S::GameResultText));
    v.Member(rt::Field("_BubblePopParticleDelay", &S::_BubblePopParticleDelay));
    v.Member(rt::Field("IsBubblePopVibration", &S::IsBubblePopVibration));
    // The list ends here on purpose of content: lineTextures, finishLineSprite and
    // _lineRenderObject hold objects loaded at run time and are rebuilt from the GUIDs above.
    v.Member(rt::Field("PopWaitMilliSecond", &S::PopWaitMilliSecond));
  }

 private:
  // The size is cast to a signed type so that a negative index is compared as negative. With six
  // entries, index 5 gives the last one, while 6 and -1 give an empty string.
  static std::string Entry(const std::vector<std::string>& list, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[index] : std::string();
  }
};
// Goes with the RT_JSON_DEFINE of the same type in the source file; a further settings type needs
// both.
RT_JSON_DECLARE(BubbleGameSetting)

struct SolitaireGameSetting : Corvel::Object_Singleton_Scriptable<SolitaireGameSetting> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};

  bool HIDE_UNDO_COUNT = true;
  // This spelling is also the quoted name in Describe. Correcting it there would stop assets that
  // store the value under this name from setting it.
  int LIMITRED_UNDO_COUNT = 0;
  int CONTINUED_UNDO_COUNT = 2;
  int LIMITED_FREE_USE_RELOAD = 3;
  float DurationTurnStockSec = 0.15f;
  float DelayTurnStockSec = 0.1f;
  // Has no value by default and is not listed in Describe, so code that plays the move must cope
  // with an absent curve.
  std::optional<eng::AnimationCurve> TurnStockCurve;
  float DurationWasteToStockSec = 0.2f;
  float DelayWasteToStockSec = 0.05f;
  float RotationZ = 20.0f;
  float CenterPositionY = 18.0f;
  // Absent by default too, and independent of TurnStockCurve: setting one does not set the other.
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
  // This and the other colours are fixed by the initialisers here; to make one adjustable from the
  // asset it must first be added to Describe.
  eng::Color IncScore{0.0f, 1.0f, 0.0f, 1.0f};
  eng::Color DecScore{1.0f, 0.0f, 0.0f, 1.0f};
  float MoveY = 100.0f;
  float MoveDuration = 1.0f;
  float FadeDelayDuration = 0.3f;
  float FadeDuration = 1.0f;
  float IncActiveScoreMaxScale = 1.3f;
  float IncActiveScoreMinScale = 0.7f;
  // MoveScoreCurve and FadeScoreCurve are separate optionals, so each needs its own test before
  // use.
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
  // The default mirrors UpPitch with the sign turned, but the two are stored separately, so
  // changing one leaves the other as it was.
  float DownPitch = -0.12f;
  int CardsToDraw = 1;

  // The asset, or the defaults above without one. Never null.
  static std::shared_ptr<SolitaireGameSetting> InstanceOrDefaults();

  // The asset's numbers and switches (curves and colours keep their start values).
  template <class V>
  static void Describe(V& v) {
    using S = SolitaireGameSetting;
    v.Type(rt::RecordType("Corvel.Game.SolitaireGameSetting"));
    // Values are matched with members through these pairs of name and pointer, so a line copied
    // for a new setting needs both halves changed.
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
    // The struct has IncScore and DecScore before this member; they are skipped here, so the order
    // of this list is not a full picture of the struct.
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
