// The match driver's presentation steps (checkpoint and end of match), its screen-size
// listening and its count of the human's bonus five-of-a-kinds: the order the steps play in,
// what skipping does, what the screens are told, what the statistics hold, and the driver
// destroyed from inside each of these call-outs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/kvx_sequence_queue.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/steps_roll_mere_handheld_ftue.h"
#include "games/dice/tests/match_test_support.h"

namespace {

using match_test_support::MatchRun;
using Rollmere::Logic_Roll_Mere_Game;

// One presentation step that writes what happens to it into a shared list: "A+" started,
// "A." finished, "A~" interrupted (skipped or cancelled). It finishes when Finish() is called.
struct RecordedSteps {
  std::vector<std::string> played;
  // One entry for each step started, in that order. A skipped step leaves its entry behind, so
  // after "A+", "A~", "B+" the list holds the callbacks of A and B, and the last one belongs to
  // the step now playing.
  std::vector<std::function<void()>> finishers;
  // Runs when the named step starts or is interrupted (for the destroy cases).
  std::string armedStart;
  std::string armedInterrupt;
  std::function<void()> onArmed;

  // The two callbacks keep a pointer to this object, so it must stay in place while a queue holds
  // the step. The tests start afresh by assigning to the same object, not by making another one.
  std::shared_ptr<KVX::KVXISequence> Step(const std::string& name, bool skippable = true,
                                          bool autoSkip = false) {
    return std::make_shared<KVX::KVXSequenceableAction>(
        [this, name](std::function<void()> finish) {
          // Written down before the armed action runs, so the list shows the start even when that
          // action destroys the driver.
          played.push_back(name + "+");
          finishers.push_back(std::move(finish));
          if (name == armedStart && onArmed) onArmed();
        },
        [this, name](bool interrupted) {
          played.push_back(name + (interrupted ? "~" : "."));
          // A step that finishes normally never sets off the armed action here, even when its name
          // matches.
          if (interrupted && name == armedInterrupt && onArmed) onArmed();
        },
        skippable, autoSkip);
  }
  // Finishes the step started last.
  void FinishCurrent() {
    ASSERT_FALSE(finishers.empty());
    // Moved out of the list before it is called: finishing may start the next step at once, which
    // pushes onto this same vector and could move its contents during the call.
    auto finish = std::move(finishers.back());
    finishers.pop_back();
    finish();
  }
};

// A running match with a screen manager beside it and steps that record themselves. The tests read
// two logs: the steps' own list, and the board list inherited from the base, where the screens'
// recorder writes the calls they receive.
class MatchSequenceTest : public MatchRun {
 public:
  void SetUp() override {
    MatchRun::SetUp();
    // The screen manager must be there when the driver makes its first update.
    DropManagers();
    eng::Screen::SetSize(1080, 1920);
    screen = eng::SceneObject::Create("Screen")->AddComponent<KVX::KVXAppScreenManager>();
    // Run before the managers start, so whatever the first reading of the size raises finds no
    // driver listening.
    screen->DoUpdate({});
    StartManagers();
  }
  void TearDown() override {
    if (screen) eng::DestroyImmediate(screen);
    MatchRun::TearDown();
  }

  // Deals a standard game that is not the type's first, so the first-game welcome stays out of the
  // way. Callers wrap it in ASSERT_NO_FATAL_FAILURE because a failed assertion in here leaves this
  // helper alone and not the test.
  void DealSecondStandard() {
    statistics.numStandardGamesEverDealt = 1;
    // The total is kept equal to the sum of the two types, as a real history of deals would have
    // it.
    statistics.numGamesEverDealt =
        statistics.numStandardGamesEverDealt + statistics.numPlusGamesEverDealt;
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
  }

  // A new screen size as the device reports it; the screen manager raises its event.
  void Resize(int32_t width, int32_t height) {
    eng::Screen::SetSize(width, height);
    screen->DoUpdate({});
  }

  // Compares whole lines, arguments included: "PlayGameEndEmotes(true)" does not count a call made
  // with false.
  int BoardCount(const std::string& line) const {
    return static_cast<int>(std::count(board.begin(), board.end(), line));
  }

  // Every slot of both cards filled: the match is over and may be ended.
  void FillBothCards() {
    // The cards are filled directly and no turns are played. Each slot scores 1 on both sides, so
    // the totals are equal and the match ends in a tie, which the end-of-match test relies on.
    for (auto* model : {driver->humanGameModel(), driver->opponentGameModel()}) {
      for (auto& entry : model->allScoreSlots) entry.slot.scoredValue = 1;
      model->turnIndex = 13;
    }
  }

  eng::ObjPtr<KVX::KVXAppScreenManager> screen;
  RecordedSteps steps;
};

TEST_F(MatchSequenceTest, AScreenSizeChangeReachesTheBoardAndTheScreensAndSkipsThePlayingSteps) {
  struct Case {
    const char* name;
    bool checkpointQueue;  // else the end-of-match queue
    bool firstSkippable;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"checkpoint steps: the playing step is skipped with the auto-skippable one after it",
       true,
       true,
       {"A+", "A~", "B~", "C+"}},
      {"end-of-match steps: the same", false, true, {"A+", "A~", "B~", "C+"}},
      {"a step that cannot be skipped keeps playing", true, false, {"A+"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps = RecordedSteps{};
    board.clear();
    KVX::KVXSequenceQueue& queue =
        c.checkpointQueue ? driver->checkpointSequenceQueue : driver->endOfGameSequenceQueue;
    // B may be skipped automatically and C may not. The size change interrupts A, passes over B
    // before it ever starts, which is why there is "B~" but no "B+", and stops at C. When A cannot
    // be skipped, nothing behind it moves.
    queue.Enqueue(
        {steps.Step("A", c.firstSkippable), steps.Step("B", true, true), steps.Step("C")});
    queue.BeginSequences();
    Resize(1920, 1080);
    EXPECT_EQ(steps.played, c.expected);
    EXPECT_EQ(BoardCount("OnScreenSizeChanged"), 1);
    EXPECT_EQ(BoardCount("CancelGameplayAnimations"), 1);
    // True in all three cases, since the queue still has a step playing: C after a skip, or A when
    // it refused one.
    EXPECT_EQ(c.checkpointQueue ? driver->IsCheckpointSequencePlaying()
                                : driver->IsEndOfGameSequencePlaying(),
              true);
    // The last step is still playing here. The queue is emptied first so that turning the screen
    // back finds nothing to skip.
    queue.CancelAllSequences(false);
    Resize(1080, 1920);
  }
}

TEST_F(MatchSequenceTest, ADestroyedDriverHearsNoMoreSizeChanges) {
  board.clear();
  eng::DestroyImmediate(driver);
  Resize(1920, 1080);
  EXPECT_EQ(BoardCount("OnScreenSizeChanged"), 0);
  // A driver made afterwards listens in its place, once.
  driver = eng::SceneObject::Create("Match")->AddComponent<Logic_Roll_Mere_Game>();
  driver->DoFirstUpdate();
  // The second call is deliberate: a driver that subscribed at each first update would hear the
  // next size change twice, and the count below would be 2.
  driver->DoFirstUpdate();
  board.clear();
  // The screen was left at 1920 x 1080, so this is a real change and not a repeat of the current
  // size.
  Resize(1080, 1920);
  EXPECT_EQ(BoardCount("OnScreenSizeChanged"), 1);
}

TEST_F(MatchSequenceTest,
       TheCheckpointStepsPlayOncePerCheckpointInOrderAndTheMatchGoesOnAfterTheDismissal) {
  // One match, a checkpoint after the human's second and fourth scores, each passed its own way.
  struct Case {
    const char* name;
    int32_t checkpointTurn;
    std::function<void(MatchSequenceTest&)> pastFirst;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"the first step finished by the screens",
       2,
       [](MatchSequenceTest& t) { t.steps.FinishCurrent(); },
       {"A+", "A.", "B+", "B."}},
      {"the first step skipped by the player",
       4,
       [](MatchSequenceTest& t) { t.driver->AttemptToSkipCheckpointSequence(); },
       {"A+", "A~", "B+", "B."}},
  };
  // Set before the deal, and the loop below runs on one and the same match. The second case
  // therefore starts where the first one stopped.
  driver->defaultCheckpointTurnNumbers = {2, 4};
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps = RecordedSteps{};
    // Queued ahead of time and not begun here. Starting the queue at the checkpoint is the
    // driver's job.
    driver->checkpointSequenceQueue.Enqueue({steps.Step("A"), steps.Step("B")});
    while (!driver->checkpointPending) {
      // Stops the test if the checkpoint's turn has been reached without the flag going up.
      // Otherwise the loop would play on past it.
      ASSERT_LT(driver->humanGameModel()->turnIndex, c.checkpointTurn);
      PlayHumanTurn();
      ASSERT_TRUE(frames->TickUntil(
          [&] { return driver->IsPlayerTurn() || driver->checkpointPending; }, 2000));
    }
    EXPECT_EQ(driver->humanGameModel()->turnIndex, c.checkpointTurn);
    // The flag is up but the steps begin in a later frame update, so a couple of frames have to
    // pass first.
    frames->Tick(2);
    ASSERT_TRUE(driver->IsCheckpointSequencePlaying());
    c.pastFirst(*this);
    frames->Tick(2);
    // In both cases the last callback in the list is B's. The one A left behind when it was
    // skipped lies below it and is never called.
    steps.FinishCurrent();
    EXPECT_FALSE(driver->IsCheckpointSequencePlaying());
    // The queue is not begun again for the same checkpoint, even with steps added meanwhile.
    driver->checkpointSequenceQueue.Enqueue({steps.Step("Late")});
    frames->Tick(3);
    EXPECT_EQ(steps.played, c.expected);
    // "Late" was never begun. Left in the queue, it would play ahead of the steps the next case
    // adds for the second checkpoint.
    driver->checkpointSequenceQueue.CancelAllSequences(false);
    // The opponent waits until the dismissal, then plays, and the human's turn follows.
    EXPECT_EQ(driver->opponentGameModel()->turnIndex, c.checkpointTurn);
    // The checkpoint popup on screen is dismissed by its button, which tells the driver.
    Rollmere::Controller_Checkpoint* popup = ui->checkpointPopupController.Get();
    ASSERT_TRUE(popup != nullptr && ui->IsViewDisplayed(popup));
    popup->currentlyDisplayedElement()->continueButton->Press();
    ASSERT_TRUE(frames->TickUntil([&] { return driver->IsPlayerTurn(); }, 2000));
    // One turn further and no more: at the first checkpoint the opponent goes from 2 to 3 before
    // the human may play again.
    EXPECT_EQ(driver->opponentGameModel()->turnIndex, c.checkpointTurn + 1);
  }
}

TEST_F(MatchSequenceTest, TheEndOfMatchStepsQueuedByTheScreensPlayThenTheResultsOpen) {
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  board.clear();
  // Replaces the fixture's recorder, so it has to go on filling the board list itself.
  ui->SetRecorder([this](const std::string& line) {
    board.push_back(line);
    // The screens queue their steps while they handle the end of the match.
    if (line == "HandleGameComplete") {
      // Added from inside HandleGameComplete. The driver must tell the screens before it begins
      // the queue, or these steps would miss the match they belong to.
      driver->endOfGameSequenceQueue.Enqueue(
          {steps.Step("Score"), steps.Step("Flourish", true, true), steps.Step("Exp")});
    }
  });
  FillBothCards();
  driver->HandleGameComplete();
  EXPECT_EQ(BoardCount("PlayGameEndEmotes(true)"), 1) << "a tie is the player's win";
  EXPECT_EQ(steps.played, (std::vector<std::string>{"Score+"}));
  EXPECT_TRUE(driver->IsEndOfGameSequencePlaying());
  EXPECT_EQ(BoardCount("OpenGameResultsScreen"), 0);
  driver->AttemptToSkipEndOfGameSequence();
  // Flourish may be skipped automatically, so it is passed over without a start and the single
  // skip lands on Exp.
  EXPECT_EQ(steps.played, (std::vector<std::string>{"Score+", "Score~", "Flourish~", "Exp+"}));
  steps.FinishCurrent();
  EXPECT_FALSE(driver->IsEndOfGameSequencePlaying());
  // The HUD was made non-interactable at the end, and comes back with the results screen.
  const auto hudOff = std::find(board.begin(), board.end(), "SetHUDButtonsInteractable(false)");
  const auto hudOn = std::find(board.begin(), board.end(), "SetHUDButtonsInteractable(true)");
  const auto results = std::find(board.begin(), board.end(), "OpenGameResultsScreen");
  // With this line known to be present, a missing "off" line would give the list's end and fail
  // the comparison below. The same assertion thus covers both lines.
  ASSERT_NE(hudOn, board.end());
  EXPECT_LT(hudOff, hudOn);
  EXPECT_LT(hudOn, results);
  EXPECT_EQ(BoardCount("OpenGameResultsScreen"), 1);
  EXPECT_TRUE(yacht->IsGameWon || yacht->IsGameOver);
}

TEST_F(MatchSequenceTest, DestroyingTheDriverFromInsideItsStepsAndSizeChangesIsSafe) {
  struct Case {
    const char* name;
    // Sets the trap and also springs it: when this returns, the driver must already be gone.
    std::function<void(MatchSequenceTest&)> arm;
  };
  // Returns an action for RecordedSteps to run. The driver is looked up through the test when the
  // action runs, so it is the driver of that moment.
  const auto destroyDriver = [](MatchSequenceTest& t) {
    return [&t] { eng::DestroyImmediate(t.driver); };
  };
  const Case cases[] = {
      {"the screens destroy the driver when told of the size change",
       [](MatchSequenceTest& t) {
         t.driver->checkpointSequenceQueue.Enqueue({t.steps.Step("A")});
         t.driver->checkpointSequenceQueue.BeginSequences();
         t.ui->SetRecorder([&t](const std::string& line) {
           if (line == "OnScreenSizeChanged") eng::DestroyImmediate(t.driver);
         });
         t.Resize(1920, 1080);
         // No "A~" follows: a driver that has gone must not go on to skip its steps.
         EXPECT_EQ(t.steps.played, (std::vector<std::string>{"A+"}));
       }},
      {"skipping the checkpoint step on a size change destroys the driver before the end-of-match "
       "queue",
       [destroyDriver](MatchSequenceTest& t) {
         t.steps.armedInterrupt = "A";
         t.steps.onArmed = destroyDriver(t);
         t.driver->checkpointSequenceQueue.Enqueue({t.steps.Step("A")});
         t.driver->checkpointSequenceQueue.BeginSequences();
         t.driver->endOfGameSequenceQueue.Enqueue({t.steps.Step("E")});
         t.driver->endOfGameSequenceQueue.BeginSequences();
         t.Resize(1920, 1080);
       }},
      {"the checkpoint's first step destroys the driver as the frame begins it",
       [destroyDriver](MatchSequenceTest& t) {
         t.steps.armedStart = "A";
         t.steps.onArmed = destroyDriver(t);
         t.driver->checkpointSequenceQueue.Enqueue({t.steps.Step("A"), t.steps.Step("B")});
         // Raising the flag by hand takes the place of playing up to a checkpoint. The next frame
         // update begins the queue.
         t.driver->checkpointPending = true;
         t.frames->Tick(2);
         // B stays out of the list, because the queue must not move on after its first step has
         // destroyed the driver.
         EXPECT_EQ(t.steps.played, (std::vector<std::string>{"A+"}));
       }},
      {"the checkpoint's last step finishing destroys the driver",
       [](MatchSequenceTest& t) {
         t.driver->checkpointSequenceQueue.Enqueue({t.steps.Step("A")});
         t.driver->checkpointPending = true;
         t.frames->Tick(2);
         // Wraps the stored callback so that the driver goes first and the finish then reaches a
         // queue without its owner. The wrapper keeps its own copy of the old callback, since the
         // place it came from is being overwritten.
         t.steps.finishers.back() = [&t, finish = t.steps.finishers.back()] {
           eng::DestroyImmediate(t.driver);
           finish();
         };
         t.steps.FinishCurrent();
       }},
      {"the end of the match's first step destroys the driver",
       [destroyDriver](MatchSequenceTest& t) {
         t.steps.armedStart = "Score";
         t.steps.onArmed = destroyDriver(t);
         t.driver->endOfGameSequenceQueue.Enqueue({t.steps.Step("Score")});
         t.FillBothCards();
         t.driver->HandleGameComplete();
         // The driver went while the steps were starting, so the code that follows the sequence
         // must not have declared a winner.
         EXPECT_FALSE(t.yacht->IsGameWon);
       }},
      {"the HUD coming back after the end of the match's steps destroys the driver",
       [](MatchSequenceTest& t) {
         t.driver->endOfGameSequenceQueue.Enqueue({t.steps.Step("Score")});
         t.FillBothCards();
         t.driver->HandleGameComplete();
         // Armed after the match has ended, so that the trap waits for the HUD being switched back
         // on once the step finishes.
         t.ui->SetRecorder([&t](const std::string& line) {
           t.board.push_back(line);
           if (line == "SetHUDButtonsInteractable(true)") eng::DestroyImmediate(t.driver);
         });
         t.board.clear();
         t.steps.FinishCurrent();
         EXPECT_EQ(t.BoardCount("OpenGameResultsScreen"), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropManagers();
    StartManagers();
    // Clears the armed names along with the lists. A name left armed would destroy the next case's
    // driver at the wrong moment.
    steps = RecordedSteps{};
    ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
    c.arm(*this);
    EXPECT_FALSE(driver.IsAlive());
    // Three seconds of frames give any timer or delayed call left behind by the dead driver time
    // to run.
    frames->TickFor(3.0);
    Resize(1080, 1920);
    // Some cases install a recorder that destroys the driver. It is replaced by the plain one
    // here, before the next case starts a new match.
    ui->SetRecorder([this](const std::string& line) { board.push_back(line); });
  }
}

// A listener on a static event for as long as it lives: released on every way out of a case,
// a failed assertion's too, so that no later test calls into a listener gone with this one.
class Listening {
 public:
  Listening(KVX::KVXEvent<>& event, rt::Delegate<void()> listener)
      : event_(event), listener_(std::move(listener)) {
    event_ += listener_;
  }
  ~Listening() { event_ -= listener_; }
  // A copy would take the listener off the event when it went out of scope, while the original
  // still counted on it.
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

 private:
  KVX::KVXEvent<>& event_;
  rt::Delegate<void()> listener_;
};

TEST_F(MatchSequenceTest, ABonusFiveOfAKindOfTheHumanCountsInTheStatistics) {
  using Model = Rollmere::Model_Roll_Mere_Game;
  struct Case {
    const char* name;
    bool human;
    bool replay;
    bool destroyDriverFirst;
    bool listenerDestroysDriver;
    int expectedCount;
  };
  const Case cases[] = {
      {"the human's bonus is counted", true, false, false, false, 1},
      {"the opponent's is not", false, false, false, false, 0},
      {"a replay counts nothing", true, true, false, false, 0},
      {"without a driver nothing is counted", true, false, true, false, 0},
      {"an earlier listener destroys the driver during the announcement", true, false, false, true,
       0},
  };
  // Destroys the driver, noting whether the count had already moved (the driver's listener
  // called first, which would leave the case testing nothing).
  struct Destroyer {
    MatchSequenceTest* test;
    // Set just before the roll, so that what is measured is this roll and not counts left by
    // earlier cases.
    int countAtStart = 0;
    bool countMovedFirst = false;
    void Run() {
      countMovedFirst = test->statistics.GetNumberOfCumulativeQuintzosByGameType(
                            Rollmere::GameType::Standard) != countAtStart;
      eng::DestroyImmediate(test->driver);
    }
  };
  // Declared outside the loop because the binding below holds a bare pointer to it. It must
  // outlive each case's subscription.
  auto destroyer = std::make_shared<Destroyer>(Destroyer{this});
  auto& announcement = Rollmere::Logic_Roll_Mere_Game_Model::updateQuintzoStatistics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropManagers();
    // Subscribed first to an announcement that has no listener left, the destroyer is called
    // before the listener the next driver adds.
    std::optional<Listening> listening;
    if (c.listenerDestroysDriver) {
      announcement.ClearAll();
      listening.emplace(announcement, rt::Bind(destroyer.get(), &Destroyer::Run));
    }
    // The match is swapped while there is no driver, so the next one starts on the replay.
    if (c.replay) yacht = match_test_support::NewYachtGame(true);
    StartManagers();
    ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
    // Held here too: a listener may destroy the driver, and the match with it, during the roll.
    const auto held = driver->activeGameState()->GetPlayerModels()[c.human ? 0 : 1];
    Model* model = held.get();
    ASSERT_NE(model, nullptr);
    // A copy outlives the driver for the case without one.
    Model kept = *model;
    if (c.destroyDriverFirst) {
      eng::DestroyImmediate(driver);
      model = &kept;
    }
    // A five of a kind counts as a bonus only once its own slot has scored, so that slot is given
    // its 50 first.
    for (auto& entry : model->allScoreSlots) {
      if (entry.slotType == Rollmere::Slot_Roll_Mere_ScoreType::Quintzo)
        entry.slot.scoredValue = 50;
    }
    // Puts the model at the start of a turn, before any roll.
    model->rollIndex = 0;
    const int before =
        statistics.GetNumberOfCumulativeQuintzosByGameType(Rollmere::GameType::Standard);
    destroyer->countAtStart = before;
    const int bonusesBefore = model->numBonusQuintzos;
    Rollmere::Move_Roll_Mere_Game roll;
    roll.moveType = Rollmere::RollmereMoveType::Roll;
    // Five equal dice given outright, so the result does not hang on the random seed.
    roll.customDiceValues = {4, 4, 4, 4, 4};
    Rollmere::Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(model, &roll, false);
    // The model counts its bonus in each case, replay or missing driver included. The statistics
    // are what depends on a listening driver.
    EXPECT_EQ(model->numBonusQuintzos, bonusesBefore + 1);
    // Compared as a difference, because the statistics carry over from one case to the next.
    EXPECT_EQ(
        statistics.GetNumberOfCumulativeQuintzosByGameType(Rollmere::GameType::Standard) - before,
        c.expectedCount);
    EXPECT_EQ(driver.IsAlive(), !c.destroyDriverFirst && !c.listenerDestroysDriver);
    if (c.listenerDestroysDriver) {
      EXPECT_FALSE(destroyer->countMovedFirst) << "the destroyer ran before the driver's listener";
    }
    // Back to an ordinary match, so that a replay does not leak into the case after it.
    yacht = match_test_support::NewYachtGame(false);
  }
}

TEST_F(MatchSequenceTest, TheFirstGamesSettingsStartAtTheirConfiguredDefaults) {
  EXPECT_EQ(driver->numberTutorialLevels, 3);
  EXPECT_EQ(driver->numDaysClassicRequiredToOnboardToPlus, 3);
  EXPECT_EQ(driver->numDaysPlusRequiredToOnboardToClassic, -1);
  EXPECT_EQ(driver->numDiceCustomizationHintGames, 20);
  EXPECT_FALSE(driver->hasBeenOnboardedForStandardGame);
  EXPECT_FALSE(driver->hasBeenOnboardedForPlusGame);
}

// A bot that keeps every roll as it falls, so only the match's own rule rolls again.
class KeepEveryRollBot final : public Rollmere::Base_Roll_Mere_Bot {
 public:
  KeepEveryRollBot() : Base_Roll_Mere_Bot(1, "keeper", nullptr) {}
  std::optional<Rollmere::Move_Roll_Mere_Game> DecideNextMove(
      const Rollmere::Model_Roll_Mere_Game*) override {
    // No move at all: the bot leaves both the holding and the scoring undecided.
    return std::nullopt;
  }
  void ApplyFacesToDice(Rollmere::Model_Roll_Mere_Game&,
                        const std::vector<Rollmere::Face_Yacht_Die>&) override {}
  int GetIndexOfFaceToReplace(const Rollmere::Model_Roll_Mere_Game&,
                              const Rollmere::Face_Yacht_Die*) override {
    return -1;
  }
  bool ShouldReRollHand(const Rollmere::Model_Roll_Mere_Game&) override { return false; }
};

TEST_F(MatchSequenceTest, TheOpponentIsNotHandedABonusFiveOfAKindBeforeThePlayerSawTheJokerHint) {
  struct Case {
    const char* name;
    bool opponent;
    bool hintSeen;
    bool bonusesExpected;
  };
  const Case cases[] = {
      {"the opponent before the hint rolls again", true, false, false},
      {"the opponent after the hint keeps them", true, true, true},
      {"a bot-assisted roll of the human keeps them", false, false, true},
  };
  ASSERT_NO_FATAL_FAILURE(DealSecondStandard());
  KeepEveryRollBot bot;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rule needs both a roll by the opponent and an unseen hint. The third case leaves the
    // hint unseen and rolls for the human, so it shows that the hint alone blocks nothing.
    driver->hintManager->hasSeenScoreJokerBonusHint = c.hintSeen;
    Rollmere::Model_Roll_Mere_Game* model =
        c.opponent ? driver->opponentGameModel() : driver->humanGameModel();
    for (auto& entry : model->allScoreSlots) {
      if (entry.slotType == Rollmere::Slot_Roll_Mere_ScoreType::Quintzo)
        entry.slot.scoredValue = 50;
    }
    // Four dice held on the same side: one die in six makes the fifth of a kind.
    int bonuses = 0;
    int rolls = 0;
    // With one chance in six, 60 rolls should bring about ten bonuses, and none at all would be a
    // matter of two in a hundred thousand. The seeds are fixed, so a run gives the same result
    // each time.
    for (int32_t seed = 0; seed < 60; ++seed) {
      model->randomSeed = seed;
      // Set back for each seed, so each roll is the first of its turn.
      model->rollIndex = 0;
      Rollmere::Move_Roll_Mere_Game roll;
      roll.moveType = Rollmere::RollmereMoveType::Roll;
      for (int i = 0; i < 4; ++i) {
        // All four held dice get the same side again for each seed. The fifth is not held and is
        // the one the roll decides.
        model->hand.dice[static_cast<size_t>(i)].sideIndex = 3;
        roll.diceToHold[static_cast<size_t>(i)] = true;
      }
      const int before = model->numBonusQuintzos;
      Rollmere::Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(model, &roll, &bot, false);
      // Rolling again to avoid the bonus must not cost a roll: the index goes from 0 to 1 whether
      // or not the dice fell twice.
      ASSERT_EQ(model->rollIndex, 1);
      ++rolls;
      bonuses += model->numBonusQuintzos - before;
    }
    EXPECT_EQ(rolls, 60);
    // How many bonuses come up depends on the generator, so "some" is enough here. Where the rule
    // applies, a single one is a failure.
    if (c.bonusesExpected) {
      EXPECT_GT(bonuses, 0);
    } else {
      EXPECT_EQ(bonuses, 0);
    }
  }
}

TEST_F(MatchSequenceTest, TheNewDealFlowWelcomesATypesFirstGameAndDealsWhenThePopupCloses) {
  struct Case {
    const char* name;
    Rollmere::GameType type;
    int32_t dealtBefore;
    bool handheldTutorial;
    const char* popup;  // null: dealt straight after the pause
  };
  const Case cases[] = {
      {"a standard type's first game", Rollmere::GameType::Standard, 0, false,
       "ShowWelcomePopup(0,0,true)"},
      {"a standard first game with the handheld tutorial", Rollmere::GameType::Standard, 0, true,
       nullptr},
      {"a plus first game, handheld tutorial or not", Rollmere::GameType::Plus, 0, true,
       "ShowWelcomePopup(1,0,true)"},
      {"a later standard game", Rollmere::GameType::Standard, 3, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropManagers();
    StartManagers();
    board.clear();
    // The type not under test gets two past games, so a welcome can only be due to the type being
    // dealt.
    statistics.numStandardGamesEverDealt =
        c.type == Rollmere::GameType::Standard ? c.dealtBefore : 2;
    statistics.numPlusGamesEverDealt = c.type == Rollmere::GameType::Plus ? c.dealtBefore : 2;
    statistics.numGamesEverDealt =
        statistics.numStandardGamesEverDealt + statistics.numPlusGamesEverDealt;
    // The flag stands in for the welcome in a standard first game only. The plus case sets it as
    // well, to show that it changes nothing there.
    driver->handheldFTUETypeForStandard = c.handheldTutorial;
    driver->activeGameState()->SetGameType(c.type);
    const int32_t adsBefore = driver->currentGamesCompletedSinceLastAd;
    // A deal counts itself in the type's dealt games.
    const auto dealt = [&] {
      return (c.type == Rollmere::GameType::Plus ? statistics.numPlusGamesEverDealt
                                                 : statistics.numStandardGamesEverDealt) -
             c.dealtBefore;
    };
    // A bare pointer is enough for the two callbacks because nothing in this test destroys the
    // driver while a case runs.
    auto* d = driver.Get();
    // Both outcomes are wired up, so the deal goes ahead whether the ad was shown or not.
    driver->AttemptToShowAd(
        true, [d] { d->OnNewDealAdShown(); }, [d] { d->OnNewDealAdFailed(); });
    EXPECT_EQ(driver->currentGamesCompletedSinceLastAd, adsBefore + 1);
    // Nothing before the pause.
    EXPECT_EQ(dealt(), 0);
    // Half a second is longer than the pause, so by now the game is either dealt or waiting behind
    // the popup.
    frames->TickFor(0.5);
    if (c.popup == nullptr) {
      EXPECT_EQ(dealt(), 1);
      EXPECT_EQ(BoardCount("ShowEmptyBoard"), 0);
      continue;
    }
    const auto empty = std::find(board.begin(), board.end(), "ShowEmptyBoard");
    const auto popup = std::find(board.begin(), board.end(), c.popup);
    ASSERT_NE(popup, board.end());
    // The popup is known to be in the list, so a missing empty board would give the list's end and
    // fail here as well.
    EXPECT_LT(empty, popup);
    EXPECT_EQ(dealt(), 0);
    // The deal happens inside this call; no frame runs before the next check.
    ui->CloseWelcomePopup();
    EXPECT_EQ(dealt(), 1);
    EXPECT_TRUE(driver->IsGameInProgress());
    EXPECT_EQ(driver->activeGameState()->gameType, c.type);
  }
}

TEST_F(MatchSequenceTest, DestroyingTheDriverOrTheScreensAroundTheWelcomePopupIsSafe) {
  struct Case {
    const char* name;
    std::function<void(MatchSequenceTest&)> act;
    bool expectDriver;
  };
  const Case cases[] = {
      {"the driver goes while the popup is open",
       [](MatchSequenceTest& t) {
         // Lets the pause run out, so the popup is open when the driver goes. Closing it
         // afterwards must not call into the driver or deal a game.
         t.frames->TickFor(0.5);
         eng::DestroyImmediate(t.driver);
         t.ui->CloseWelcomePopup();
       },
       false},
      {"the driver goes during the pause",
       [](MatchSequenceTest& t) { eng::DestroyImmediate(t.driver); }, false},
      {"the empty board's showing destroys the driver",
       [](MatchSequenceTest& t) {
         t.ui->SetRecorder([&t](const std::string& line) {
           if (line == "ShowEmptyBoard") eng::DestroyImmediate(t.driver);
         });
       },
       false},
      {"the screens go during the pause: the game is dealt without the popup",
       [](MatchSequenceTest& t) { eng::DestroyImmediate(t.ui); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropManagers();
    StartManagers();
    // No games dealt and no handheld tutorial: these are the conditions under which a standard
    // deal brings up the welcome popup.
    statistics.numStandardGamesEverDealt = 0;
    statistics.numPlusGamesEverDealt = 0;
    statistics.numGamesEverDealt = 0;
    driver->handheldFTUETypeForStandard = false;
    // Enters the flow where an ad has failed, which reaches the pause without going through the ad
    // request.
    driver->OnNewDealAdFailed();
    c.act(*this);
    frames->TickFor(1.0);
    ASSERT_EQ(driver.IsAlive(), c.expectDriver);
    // The count tells whether the deal went through: 1 when the driver outlived the screens, 0
    // when it was destroyed on the way.
    EXPECT_EQ(statistics.numStandardGamesEverDealt, c.expectDriver ? 1 : 0);
    // The last case destroyed the screens, and the recorder below, like the fixture's tear-down,
    // expects them to be there.
    if (!ui.IsAlive()) {
      ui = eng::SceneObject::Create("UI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    }
    ui->SetRecorder([this](const std::string& line) { board.push_back(line); });
  }
}

TEST_F(MatchSequenceTest, AResumedHandheldTutorialGameGoesOnAtItsStep) {
  using Steps = Rollmere::Steps_Roll_Mere_Handheld_FTUE;
  // This local hides the fixture's recorded steps for the rest of the test; here the name means
  // the tutorial's list.
  auto steps = std::make_shared<Steps>();
  Steps::FTUEStep holdDice;
  holdDice.ID = "hold";
  holdDice.typeOfClick_Button_To = Steps::HintType::DieFaces;
  // Dice 0, 1 and 2 are held before the save. Letting go of the listed 0 and 2 leaves die 1 alone,
  // which is the first case's expected row.
  holdDice.diceFacesToClick = {0, 2};
  Steps::FTUEStep score;
  score.ID = "score";
  score.typeOfClick_Button_To = Steps::HintType::FooterButton;
  score.footerClick_Button_To = Steps::HintFooterButtons::Score;
  score.slotTypeToClick = Rollmere::Slot_Roll_Mere_ScoreType::Chance;
  steps->steps = {holdDice, score};
  struct Case {
    const char* name;
    int32_t step;
    bool completed;
    std::vector<bool> heldAfter;
    int32_t selectedAfter;
  };
  const Case cases[] = {
      {"a hold-dice step releases the dice it lists",
       0,
       false,
       {false, true, false, false, false},
       -1},
      {"a score step selects its slot", 1, false, {true, true, true, false, false}, 16},
      // Without a step to stand on, the game goes on without the tutorial.
      {"a step past the list changes nothing", 5, false, {true, true, true, false, false}, -1},
      {"a completed tutorial changes nothing", 0, true, {true, true, true, false, false}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropManagers();
    StartManagers();
    // With no games dealt, the deal below is the standard type's first, the one the handheld
    // tutorial belongs to.
    statistics.numStandardGamesEverDealt = 0;
    statistics.numPlusGamesEverDealt = 0;
    statistics.numGamesEverDealt = 0;
    driver->handheldFTUETypeForStandard = true;
    driver->hasCompletedHandheldFTUE = c.completed;
    driver->activeGameState()->SetGameType(Rollmere::GameType::Standard);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    driver->OnRollButtonPressed();
    ASSERT_TRUE(WaitForPlayerTurn());
    // Three dice are held by pressing them once the first roll is done, so that a step which
    // releases dice has something to change.
    for (int32_t die : {0, 1, 2}) driver->OnDicePressed(die, 0);
    // The step is placed by hand before saving, so no tutorial has to be played through and the
    // saved game carries the index.
    driver->handheldFTUEStepIndex = c.step;
    Save();
    // Dropping and starting the managers after the save makes a new driver. What it knows of the
    // held dice and the step has to come from the saved game.
    DropManagers();
    StartManagers();
    // The new driver needs the list before the game goes on, because the saved step is an index
    // into it.
    driver->handheldFTUESteps = steps;
    board.clear();
    driver->DealContinueGame();
    ASSERT_TRUE(driver->IsPlayerTurn());
    std::vector<bool> held;
    for (int32_t die = 0; die < 5; ++die) held.push_back(driver->IsDiceHeld(0, die));
    EXPECT_EQ(held, c.heldAfter);
    EXPECT_EQ(driver->currentSelectedSlotIndex(), c.selectedAfter);
    // The list has two steps, so 0 and 1 are valid and 5 is past its end. The tutorial may show
    // itself for a valid step that is not yet completed.
    EXPECT_EQ(BoardCount("ShowHandHeldFTUE") > 0, !c.completed && c.step < 2);
  }
}

}  // namespace
