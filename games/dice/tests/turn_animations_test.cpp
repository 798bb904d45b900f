// The board's turn animations on a scripted timeline: the dice UI manager with its default
// animation parameters and no board views, the tween manager stepped by hand in 0.05 s frames,
// and each step of a sequence timed by the line the board reports when it begins.
#include "games/dice/screens/container_roll_mere_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace turn_animations_test {

using Rollmere::Args_Roll_Mere_Turn_Animation;
using Rollmere::Container_Roll_Mere_Game;
using Rollmere::GameType;
using Rollmere::Model_Roll_Mere_Game;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// Length of one hand-made frame in seconds. ExpectAt states its tolerance in these frames, so a
// longer frame also widens the accepted window.
constexpr float kFrame = 0.05f;

// One reported line with the test clock's reading at that moment. A repeated line gets a new
// entry, which lets Count find duplicates.
struct Seen {
  std::string line;
  float at;
};

// Holds the clock, the record and the board for one test. Tests that run several cases reuse the
// same board, so they clear seen_ and, where times are compared, set now_ back to 0 before the
// next case.
class TurnAnimationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    // The recorder reads now_ when the line arrives. RunUntil advances the clock before stepping
    // the tweens, so a line carries the time at the end of its frame.
    ui_->SetRecorder([this](const std::string& line) { seen_.push_back({line, now_}); });
  }

  Container_Roll_Mere_Game& Board() { return ui_->gameContainer(); }

  // Frames until the predicate holds (or the time is up); true when it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 20.0f) {
    // A step of zero length lets newly started tweens be processed before the clock moves, so
    // whatever they report is stamped with the current time.
    tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
    // maxSeconds is a reading of now_, not a duration. With the clock at 3 s, a limit of 5 leaves
    // 2 s to run; a caller that does not reset the clock has to pass now_ plus the time it wants.
    while (now_ < maxSeconds) {
      if (done()) return true;
      now_ += kFrame;
      tweens_->DoUpdate(KVX::KVXTimeVals(kFrame, kFrame));
    }
    // The last frame may both reach the limit and fulfil the predicate, so it is asked once more.
    return done();
  }

  // The time the line was first reported, or none.
  std::optional<float> At(const std::string& line) const {
    // Entries are in the order they were reported, so the first match is the earliest.
    for (const Seen& s : seen_) {
      if (s.line == line) return s.at;
    }
    return std::nullopt;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const Seen& s : seen_) n += s.line == line ? 1 : 0;
    return n;
  }

  // Builds a consistent turn: 12 points in Fours at index 3 raise the total from 40 to 52 and the
  // upper progress from 20 to 32. The callbacks are left unset, and the tests override the fields
  // their case is about.
  static Args_Roll_Mere_Turn_Animation Turn(GameType type) {
    Args_Roll_Mere_Turn_Animation args;
    args.move.slotTypeToScore = T::Fours;
    args.move.slotIndexToScore = 3;
    args.move.scoreToSave = 12;
    args.oldTotalScore = 40;
    args.newTotalScore = 52;
    args.oldUpperBonusProgress = 20;
    args.newUpperBonusProgress = 32;
    args.turnsTillNextWheelspin = 2;
    if (type == GameType::Plus) {
      args.rules = std::make_shared<Rollmere::Rules_Plus_Mode>();
    } else {
      args.rules = std::make_shared<Rollmere::Rules_Roll_Mere_Game>();
    }
    return args;
  }

  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  std::vector<Seen> seen_;
  float now_ = 0.0f;
};

// A sequence's members start on the frame after it does, and a nested sequence's a frame
// later again: a step may begin up to four frames after its time, never before it.
void ExpectAt(const std::optional<float>& at, float expected, const std::string& what) {
  // A fatal assertion returns from this helper alone. It keeps the empty optional from being
  // dereferenced below, while the calling test goes on to its next check.
  ASSERT_TRUE(at.has_value()) << what << " never began";
  // With 0.05 s frames, a step expected at 1.0 s may begin between 0.975 s and 1.225 s. The half
  // frame at either end absorbs rounding from adding up the frame times.
  EXPECT_GE(*at, expected - kFrame * 0.5f) << what;
  EXPECT_LE(*at, expected + kFrame * 4.5f) << what;
}

// Runs the player's end of turn under several conditions and checks both which steps appear and
// when. The score steps are timed from the tumble, the reactions from the start of the sequence.
TEST_F(TurnAnimationsTest, ThePlayersEndOfTurnPlacesEachStepAfterTheTumble) {
  struct Case {
    const char* name;
    GameType type;
    bool lastTurn;
    bool noOpponent;
    int32_t oldUpper, newUpper;
    bool expectReactions, expectOpponentReaction, expectUpper, expectBonusHeader, expectCountdown;
  };
  // The upper bonus threshold is 63. Going from 20 to 32 moves the bar only, 55 to 67 also crosses
  // the threshold, and 70 to 82 starts beyond it, so no bar step is expected. An unchanged 20
  // gives none either.
  const Case cases[] = {
      {"a standard turn", GameType::Standard, false, false, 20, 32, true, true, true, false, false},
      {"the last turn", GameType::Standard, true, false, 20, 32, false, false, true, false, false},
      {"a deal without an opponent", GameType::Standard, false, true, 20, 32, true, false, true,
       false, false},
      {"the upper bonus reached", GameType::Standard, false, false, 55, 67, true, true, true, true,
       false},
      {"the upper bonus reached before", GameType::Standard, false, false, 70, 82, true, true,
       false, false, false},
      {"no upper progress", GameType::Standard, false, false, 20, 20, true, true, false, false,
       false},
      {"a plus game", GameType::Plus, false, false, 20, 32, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen_.clear();
    now_ = 0.0f;
    Board().DealGame(true, c.noOpponent, c.type);
    // The match clears the selection as the animation begins; the move's slot is entered.
    Board().currentSelectedSlotIndex = -1;
    Args_Roll_Mere_Turn_Animation args = Turn(c.type);
    args.isLastTurn = c.lastTurn;
    args.oldUpperBonusProgress = c.oldUpper;
    args.newUpperBonusProgress = c.newUpper;
    // For 55 to 67 the total becomes 87, which is 40 plus the 12 scored plus a bonus of 35. The
    // other cases end at 52, without the bonus.
    args.newTotalScore = c.oldUpper < 63 && c.newUpper >= 63 ? 87 : 52;
    int began = 0, completed = 0;
    // Starts as the opposite of the expected flag, so the comparison at the end can pass only if
    // OnComplete delivered the right value.
    bool lastTurnSeen = !c.lastTurn;
    args.OnBegan = [&] { ++began; };
    args.OnComplete = [&](bool isLastTurn) {
      ++completed;
      lastTurnSeen = isLastTurn;
    };
    Board().BeginPlayerEndTurnTween(args);
    EXPECT_TRUE(Board().HasActiveTweeners());
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }));
    const float d = *At("PlayerTumble");  // the tumble's own delay
    EXPECT_NEAR(d, 0.0f, kFrame);
    EXPECT_EQ(At("PlayerReaction").has_value(), c.expectReactions);
    if (c.expectReactions) ExpectAt(At("PlayerReaction"), 1.0f, "the player's reaction");
    EXPECT_EQ(At("OpponentReaction").has_value(), c.expectOpponentReaction);
    if (c.expectOpponentReaction) ExpectAt(At("OpponentReaction"), 1.0f, "the opponent's reaction");
    // The cell enters the score as its count begins, and the header counts to old + score.
    ExpectAt(At("EnterUserScore(3, 12)"), d + 1.0f, "the cell");
    // This first count ends at 52 even when the final total is 87; the bonus gets a count of its
    // own half a second later.
    ExpectAt(At("PlayerScoreUpdate(40, 52)"), d + 1.0f, "the header");
    const std::string upper =
        "PlayerUpperBonus(" + std::to_string(c.oldUpper) + ", " + std::to_string(c.newUpper) + ")";
    // The line is built from the case's own numbers. For unchanged progress this looks for
    // "PlayerUpperBonus(20, 20)" and expects not to find it.
    EXPECT_EQ(At(upper).has_value(), c.expectUpper);
    if (c.expectUpper) ExpectAt(At(upper), d + 1.0f, "the upper bonus");
    EXPECT_EQ(At("PlayerScoreUpdate(40, 87)").has_value(), c.expectBonusHeader);
    if (c.expectBonusHeader)
      ExpectAt(At("PlayerScoreUpdate(40, 87)"), d + 1.5f, "the bonus header");
    EXPECT_EQ(At("WheelSpinCountdown(2)").has_value(), c.expectCountdown);
    if (c.expectCountdown) ExpectAt(At("WheelSpinCountdown(2)"), d + 1.0f, "the countdown");
    EXPECT_EQ(began, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(lastTurnSeen, c.lastTurn);
    // Completion must also leave no tween registered as active, or the board would still count as
    // busy after the turn.
    EXPECT_FALSE(Board().HasActiveTweeners());
    // The entered score left no selection.
    EXPECT_EQ(Board().currentSelectedSlotIndex, -1);
  }
}

// Checks the opponent's sequence against its turn delay. The times in the table count from the end
// of that delay, and scoring follows one second after the tumble: for a full turn 1.25 + 0.2 =
// 1.45 s, then 2.45 s.
TEST_F(TurnAnimationsTest, TheOpponentsTurnWaitsItsDelayAndTumblesEarlierWhenShortened) {
  struct Case {
    const char* name;
    bool shortened;
    bool lastTurn;
    // Slot index of the opponent's previous score, whose pin is hidden as the new turn starts. The
    // last-turn case passes -1, and no pin line for slot 5 may appear.
    int32_t lastSlot;
    int32_t oldBonus, newBonus;
    float tumbleAt;
  };
  const Case cases[] = {
      {"a full turn", false, false, 5, 0, 0, 0.2f},
      {"a shortened turn", true, false, 5, 0, 0, 0.25f},
      {"the last turn", false, true, -1, 0, 0, 0.2f},
      {"a bonus five of a kind", false, false, 5, 1, 2, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen_.clear();
    now_ = 0.0f;
    Board().DealGame(true, false, GameType::Standard);
    Args_Roll_Mere_Turn_Animation args = Turn(GameType::Standard);
    args.turnDelay = 1.25f;
    args.shortened = c.shortened;
    args.isLastTurn = c.lastTurn;
    args.lastScoreSlotIndex = c.lastSlot;
    args.oldBonusQuintzos = c.oldBonus;
    args.newBonusQuintzos = c.newBonus;
    args.oldUpperBonusProgress = 30;
    args.newUpperBonusProgress = 30;  // the opponent's bonus line moves on every turn all the same
    std::optional<float> beganAt;
    int completed = 0;
    // Records the clock instead of counting, because OnBegan has to wait for the turn delay and
    // not fire when the sequence is created.
    args.OnBegan = [&] { beganAt = now_; };
    args.OnComplete = [&](bool) { ++completed; };
    Board().BeginOpponentTurnTween(args);
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }));
    const float delay = 1.25f;
    ExpectAt(beganAt, delay, "the turn's start");
    EXPECT_EQ(At("HideOpponentPin(5)").has_value(), c.lastSlot == 5);
    ExpectAt(At("RevealOpponentTray"), delay, "the reveal");
    ExpectAt(At("RollOpponentDice"), delay, "the roll");
    ExpectAt(At("OpponentTumble"), delay + c.tumbleAt, "the tumble");
    const float scored = delay + c.tumbleAt + 1.0f;
    ExpectAt(At("OpponentCellScore(3, 12)"), scored, "the cell");
    ExpectAt(At("OpponentUpperBonus(30, 30)"), scored, "the upper bonus");
    ExpectAt(At("OpponentScoreUpdate(40, 52)"), scored, "the header");
    // Reactions are left out on the last turn, for the opponent's turn just as for the player's.
    EXPECT_EQ(At("OpponentReaction").has_value(), !c.lastTurn);
    EXPECT_EQ(At("PlayerReaction").has_value(), !c.lastTurn);
    // 50 and 100 for each bonus five of a kind in a standard game.
    EXPECT_EQ(At("OpponentBonusQuintzo(250)").has_value(), c.newBonus == 2);
    // The line carries the whole bonus for two, 50 + 2 x 100 = 250, not the 100 gained by going
    // from one to two.
    if (c.newBonus == 2) ExpectAt(At("OpponentBonusQuintzo(250)"), scored, "the bonus cell");
    // The turn indicator goes to the opponent with the reveal and back when the tumble ends.
    ASSERT_TRUE(At("SetIsPlayerTurnIndicator(false)").has_value());
    // Only the earliest report is looked at, and it has just a lower bound: the indicator must not
    // switch while the turn is still waiting out its delay.
    EXPECT_GE(*At("SetIsPlayerTurnIndicator(false)"), delay - kFrame);
    EXPECT_EQ(completed, 1);
  }
}

// Rolls the same five of a kind with its slot open and with its slot used. The celebration and the
// header update that follows it must come in the first case and stay away in the second.
TEST_F(TurnAnimationsTest, AFiveOfAKindCelebratesOnlyWhileItCanStillScoreAsOne) {
  struct Case {
    const char* name;
    bool slotScored;
    const char* celebration;
  };
  const Case cases[] = {
      {"the slot open", false, "QuintzoCelebration"},
      {"the slot scored and no joker pending", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen_.clear();
    now_ = 0.0f;
    Model_Roll_Mere_Game model(
        GameType::Standard, false,
        std::vector<T>{T::Ones, T::Twos, T::Threes, T::Fours, T::Fives, T::Sixes, T::ThreeOfAKind,
                       T::FourOfAKind, T::FullHouse, T::SmallStraight, T::LargeStraight, T::Quintzo,
                       T::Chance});
    for (auto& die : model.hand.dice) die.sideIndex = 4;  // five fives
    model.rollIndex = 1;
    // A score of 0 still counts as scored, so the slot is closed although it earned nothing.
    if (c.slotScored)
      model.allScoreSlots[static_cast<size_t>(model.GetIndexFromSlotType(T::Quintzo))]
          .slot.scoredValue = 0;
    // Both cases must start as a five of a kind without a pending joker. Otherwise a missing
    // celebration could have another cause than the closed slot.
    ASSERT_TRUE(model.IsHandQuintzo());
    ASSERT_EQ(model.IsWaitingForPlayerToScoreJokerBonus(), false);
    bool done = false;
    // 30 points on the card; the header showed 20 before the roll.
    model.allScoreSlots[static_cast<size_t>(model.GetIndexFromSlotType(T::Chance))]
        .slot.scoredValue = 30;
    // The 20 is the total the header showed before the roll. The model's card now adds up to 30,
    // and that difference is what the header line "(20, 30)" reports.
    Board().BeginPlayerRollSequence(model, 20, nullptr, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // Counting, rather than asking whether the line exists, also catches a celebration that plays
    // twice.
    EXPECT_EQ(Count("QuintzoCelebration"), c.celebration != nullptr ? 1 : 0);
    EXPECT_EQ(Count("BonusQuintzoCelebration"), 0);
    if (c.celebration != nullptr) {
      // The dice have landed at once here (no tray on screen); the risen total reaches the
      // header 2 s later.
      ExpectAt(At("QuintzoCelebration"), 0.0f, "the celebration");
      ExpectAt(At("PlayerScoreUpdate(20, 30)"), 2.0f, "the header");
    } else {
      // Without a celebration the roll sequence leaves the header alone, even though the model's
      // total differs from the one passed in.
      EXPECT_FALSE(At("PlayerScoreUpdate(20, 30)").has_value());
    }
  }
}

// The release delay is the sequence length minus one second, but at least 0: a length of 2.5 gives
// 1.5, while 0.99 would give a negative delay and yields 0.
TEST_F(TurnAnimationsTest, HeldDiceAreLetGoOneSecondBeforeTheEndAndNeverBeforeTheStart) {
  struct Case {
    float length;
    float release;
  };
  // The default roll takes 0.2 s: its release starts with the sequence.
  const Case cases[] = {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.99f, 0.0f}, {1.0f, 0.0f}, {2.5f, 1.5f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Container_Roll_Mere_Game::HeldDiceReleaseDelay(c.length), c.release)
        << c.length;
  }
  // On the timeline: the last roll with no free roll left lets go of the dice as it starts.
  Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
  model.hand.dice[0].sideIndex = 0;
  // Both indexes stand at 3, which the board treats as the last roll with no free roll left.
  // Further down, rollIndex 2 with the same freeRollIndex must not release the dice.
  model.rollIndex = 3;
  model.freeRollIndex = 3;
  bool done = false;
  Board().BeginPlayerRollSequence(model, 0, nullptr, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ExpectAt(At("ReleaseHeldDice"), 0.0f, "the release");
  // Before the last roll nothing is let go.
  seen_.clear();
  // The clock runs on from the first sequence. That does no harm here, since the check is for the
  // absence of a line and not for a time.
  model.rollIndex = 2;
  done = false;
  Board().BeginPlayerRollSequence(model, 0, nullptr, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_FALSE(At("ReleaseHeldDice").has_value());
}

// Cancels a turn that is still waiting. Both callbacks must fire during the cancel, once each, so
// a caller that pairs start with completion is not left hanging.
TEST_F(TurnAnimationsTest, ACancelCompletesEachSequenceOnceAndTheBoardIsIdleAfterwards) {
  int began = 0, completed = 0;
  Args_Roll_Mere_Turn_Animation args = Turn(GameType::Standard);
  // The delay is much longer than the half second run below, so the cancel arrives before the turn
  // has begun.
  args.turnDelay = 2.0f;
  args.OnBegan = [&] { ++began; };
  args.OnComplete = [&](bool) { ++completed; };
  Board().BeginOpponentTurnTween(args);
  // A predicate that never holds turns RunUntil into a plain wait until the clock reaches the
  // limit.
  RunUntil([] { return false; }, 0.5f);
  EXPECT_TRUE(Board().HasActiveTweeners());
  EXPECT_EQ(began, 0);
  Board().CancelGameplayAnimations();
  // No frame is stepped between the cancel and these checks, so the callbacks have to run inside
  // CancelGameplayAnimations itself.
  EXPECT_EQ(began, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Board().HasActiveTweeners());
  // Runs well past the original 2 s delay. A tween left over from the cancelled turn would fire
  // its callback again and raise a count.
  RunUntil([] { return false; }, 5.0f);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(completed, 1);
}

// Destroys the UI manager that owns the board from within each callback in turn. The code that
// invoked the callback then has to return through an object that no longer exists.
TEST_F(TurnAnimationsTest, DestroyingTheBoardsOwnerFromInsideItsCallbacksIsSafe) {
  enum class When {
    PlayerTurnBegan,
    PlayerTurnCompleted,
    OpponentTurnCompleted,
    RollBegan,
    RollCompleted,
    Cancel
  };
  struct Case {
    const char* name;
    When when;
  };
  const Case cases[] = {
      {"the end of turn's start", When::PlayerTurnBegan},
      {"the end of turn's completion", When::PlayerTurnCompleted},
      {"the opponent turn's completion", When::OpponentTurnCompleted},
      {"the roll's start", When::RollBegan},
      {"the roll's completion", When::RollCompleted},
      {"a cancel's completion", When::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a manager of its own, so destroying it leaves the fixture's ui_ and the
    // shared tween manager in place to step further frames.
    auto* owner =
        eng::SceneObject::Create("OwnerUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    // The handle turns false once the manager is destroyed, which a raw pointer cannot show. After
    // the callback, the test asks the handle and no longer uses owner or board.
    eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> handle(owner);
    // The handle is captured by value, so the callback does not depend on this loop's locals. The
    // check makes a second call do nothing.
    auto destroy = [handle] {
      if (handle) eng::DestroyImmediate(handle->GetSceneObject());
    };
    Container_Roll_Mere_Game& board = owner->gameContainer();
    Args_Roll_Mere_Turn_Animation args = Turn(GameType::Standard);
    Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
    switch (c.when) {
      case When::PlayerTurnBegan:
        args.OnBegan = destroy;
        board.BeginPlayerEndTurnTween(args);
        break;
      case When::PlayerTurnCompleted:
        args.OnComplete = [destroy](bool) { destroy(); };
        board.BeginPlayerEndTurnTween(args);
        break;
      case When::OpponentTurnCompleted:
        args.OnComplete = [destroy](bool) { destroy(); };
        board.BeginOpponentTurnTween(args);
        break;
      case When::RollBegan:
        board.BeginPlayerRollSequence(model, 0, destroy, nullptr);
        break;
      case When::RollCompleted:
        board.BeginPlayerRollSequence(model, 0, nullptr, destroy);
        break;
      case When::Cancel:
        args.OnComplete = [destroy](bool) { destroy(); };
        board.BeginPlayerEndTurnTween(args);
        // The completion runs inside this call, so the board is destroyed while one of its own
        // methods is still executing. Nothing may touch board after this line.
        board.CancelGameplayAnimations();
        break;
    }
    // This test does not reset the clock between cases, so the limit is set relative to now_. The
    // wait ends as soon as the manager is gone.
    RunUntil([&] { return !handle; }, now_ + 10.0f);
    EXPECT_FALSE(handle);
    // One more second of frames gives any tween that outlived the board a chance to run and touch
    // it.
    RunUntil([] { return false; }, now_ + 1.0f);
  }
}

}  // namespace turn_animations_test
