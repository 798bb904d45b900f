// The hand-held first game over a running standard tutorial game: a full-screen canvas with the
// board's score card, player tray and action buttons built the way their templates are, the
// tutorial made by the dice UI manager from its template, the shipped six-step test tutorial,
// and taps given as touches on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_input_manager.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/view_roll_mere_die.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/flow/controller_roll_mere_handheld_ftue.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/screens/steps_roll_mere_handheld_ftue.h"
#include "games/dice/tests/board_on_screen.h"
#include "games/dice/tests/board_test_templates.h"
#include "games/dice/tests/faces_screens.h"
#include "games/dice/tests/match_test_support.h"
#include "games/rules/dice/yacht_game_log.h"
#include "testing/ui_driver.h"

namespace flow_handheld_tutorial_test {

using KVX::KVXLayout;
using Rollmere::Container_Roll_Mere_FTUE_Hand;
using Rollmere::Controller_Roll_Mere_Handheld_FTUE;
using Rollmere::Elements_Roll_Mere_Handheld_FTUE;
using Rollmere::GameType;
using T = Rollmere::Slot_Roll_Mere_ScoreType;
using board_on_screen::Node;
using board_on_screen::Square;
using board_on_screen::Stretch;

// Used both as the current layout and as the layout type given to the checkpoint, wheel, unlock
// and customisation screens below, so each of them finds an element that matches the phone in
// portrait.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);
// Serves as the registry key and, between "Assets/Game/Resources/" and ".prefab", as the asset
// path put into the definitions in SetUp. Both are built from this one constant so that the path
// leads back to the registered template.
constexpr const char* kTemplate = "UI/Dice/HandheldTest";

// The tutorial's product template, stored switched off.
eng::SceneObject* TutorialTemplate() {
  eng::SceneObject* root = Rollmere::Template_Roll_Mere_Popups::BuildHandheldTutorial();
  root->SetActive(false);
  return root;
}

// Fixture with two ways to start, chosen by the tutorial flag. When it is set, the first standard
// game is dealt and the tutorial is open when SetUp ends; when a derived fixture clears it, a
// later standard or plus game is dealt with no tutorial. The helpers below reach the board through
// ui and driver from the base run, and give touches through taps, which shares the run's frame
// clock.
class HandheldTutorialTest : public match_test_support::MatchRun {
 public:
  // The order matters: the board must be on screen and the template path, tooltip recorder and
  // steps in place before DealNextGame, because the match asks for the tutorial by itself once the
  // player's turn begins.
  void SetUp() override {
    MatchRun::SetUp();
    KVX::KVXUIManager::currentLayout = kPhonePortrait;
    taps = std::make_unique<testing_support::UiDriver>(*frames);
    Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = KVX::KVXHandedness::Right;
    // Made only when there is no instance yet, so a manager that is already there is kept and
    // touch listeners go to one place.
    if (!KVX::KVXInputManager::instance())
      eng::SceneObject::Create("Input")->AddComponent<KVX::KVXInputManager>();
    ASSERT_TRUE(board_on_screen::MakeBoardOnScreen(*ui, onScreen));
    boardObject = onScreen.board;
    eng::AssetRegistry::RegisterTemplate(kTemplate, [] { return TutorialTemplate(); });
    // Changes a copy of the definitions, or a fresh set when there are none, so that the test path
    // does not end up in an object that others may hold.
    auto defs =
        ui->_prefabDefs
            ? std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>(*ui->_prefabDefs)
            : std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
    defs->handheldClassicFtuePath.SetAssetPath(std::string("Assets/Game/Resources/") + kTemplate +
                                               ".prefab");
    ui->_prefabDefs = defs;
    // The tooltip is recorded before the hook runs, so it is counted even when the hook destroys
    // the tutorial that led to it.
    ui->tooltipDisplayer = [this](const Rollmere::Settings_Tooltip& settings) {
      tooltips.push_back(settings);
      if (onTooltip) onTooltip();
    };
    driver->handheldFTUESteps =
        Rollmere::Steps_Roll_Mere_Handheld_FTUE::Load("Settings/Dice/HandheldTestSteps");
    ASSERT_NE(driver->handheldFTUESteps, nullptr);
    // Set for both kinds of start, before either deal.
    driver->neverShowAreYouSureWarnings = true;
    if (!tutorial) {
      // The profile's second standard game, with checkpoints after turns 3, 6 and 9, or its
      // fourth plus game, spinning at the start and after turns 3, 6 and 9.
      MakeCheckpointPopup();
      driver->defaultCheckpointTurnNumbers = {3, 6, 9};
      driver->currentCheckpointTurnNumbers = {3, 6, 9};
      // The total has to agree with the two parts: 1 standard + 0 plus = 1 here, and 2 standard +
      // 3 plus = 5 for the plus game below, which makes the game dealt next the second standard or
      // the fourth plus one.
      statistics.numStandardGamesEverDealt = 1;
      statistics.numPlusGamesEverDealt = 0;
      statistics.numGamesEverDealt = 1;
      if (matchType == GameType::Plus) {
        statistics.numStandardGamesEverDealt = 2;
        statistics.numPlusGamesEverDealt = 3;
        statistics.numGamesEverDealt = 5;
        // Runs before the game type is set and the game dealt, since the wheel progression, spin
        // turns and screens it provides are needed as soon as a plus game starts.
        PrepareForPlus();
      }
      driver->activeGameState()->SetGameType(matchType);
      driver->DealNextGame();
      // A plus game opens waiting for a wheel spin and not on the player's turn, so the wait below
      // would not end. The plus test checks that state itself.
      if (matchType == GameType::Plus) return;
      ASSERT_TRUE(WaitForPlayerTurn());
      ASSERT_EQ(Tutorial(), nullptr);
      return;
    }
    // All three counts are zero for the tutorial start, so this deal is the profile's first game.
    driver->handheldFTUETypeForStandard = true;
    statistics.numStandardGamesEverDealt = 0;
    statistics.numPlusGamesEverDealt = 0;
    statistics.numGamesEverDealt = 0;
    driver->activeGameState()->SetGameType(GameType::Standard);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    // Declines the offer to skip. Accepting it would leave no tutorial for the two checks that
    // follow.
    ui->AnswerSkipTutorial(false);
    ASSERT_TRUE(driver->IsInHandheldTutorial());
    ASSERT_TRUE(Tutorial()) << "the match asks for the tutorial when the player's turn begins";
  }
  // Handedness and the current layout live outside the fixture, in a settings instance and a
  // static member, so they are put back here. Otherwise a left-handed test would carry over into
  // the next one.
  void TearDown() override {
    eng::AssetRegistry::Unregister(kTemplate);
    Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = KVX::KVXHandedness::Right;
    MatchRun::TearDown();
    KVX::KVXUIManager::currentLayout = KVXLayout();
  }

  // Null once the tutorial's object is destroyed, which is how the tests see that it has ended.
  // Fetch it again after each action that may end or rebuild it instead of keeping the pointer.
  Controller_Roll_Mere_Handheld_FTUE* Tutorial() const { return ui->handHeldFTUEController.Get(); }
  // Null without a tutorial. The tests that use the result directly have just called Resume, which
  // checks that a tutorial exists.
  Elements_Roll_Mere_Handheld_FTUE* View() const {
    return Tutorial() ? Tutorial()->currentlyDisplayedElement() : nullptr;
  }
  eng::Button* Die(int32_t index) const { return ui->dicePlayerTray->GetButtonForDieIndex(index); }
  // A missing holder is reported as a failure, and the board's own transform is returned so that
  // callers can read angles without a null check.
  eng::Transform* Holder(int32_t index) const {
    eng::Transform* holder = ui->dicePlayerTray->GetTransformOfDice(index);
    EXPECT_NE(holder, nullptr);
    return holder != nullptr ? holder : boardObject->GetTransform();
  }
  // Turns a category into the index shared by the card's icons, OnScorecardSlotClicked and
  // allScoreSlots.
  int32_t SlotIndex(T type) const { return driver->humanGameModel()->GetIndexFromSlotType(type); }
  eng::Button* Icon(T type) const {
    return ui->scoreCardController->GetButtonOfScoreCategory(SlotIndex(type));
  }

  // Touches the screen at the target's centre instead of calling its click handler, so whatever
  // covers the target can take the touch. That is what lets the tests tell a blocked die from a
  // free one. The tick afterwards lets the frame's work follow the tap.
  void TapOn(eng::Component* target) {
    ASSERT_NE(target, nullptr);
    taps->TapAt(taps->ScreenCenter(*target->GetSceneObject()));
    frames->Tick();
  }
  // The resumed game's way: the tutorial made anew at the driver's step.
  void Resume(int32_t step) {
    // The old tutorial is destroyed and a frame passed before the new one is shown, so only one is
    // there. The step index is written before ShowHandHeldFTUE because the new tutorial starts
    // from the driver's step.
    if (Controller_Roll_Mere_Handheld_FTUE* shown = Tutorial())
      eng::DestroyImmediate(shown->GetSceneObject());
    frames->Tick();
    driver->handheldFTUEStepIndex = step;
    ui->ShowHandHeldFTUE();
    ASSERT_NE(Tutorial(), nullptr);
  }
  // Rolls through the driver and not by a tap, so it works whatever the tutorial lets through at
  // that moment.
  void RollOnce() {
    driver->OnRollButtonPressed();
    ASSERT_TRUE(WaitForPlayerTurn());
    // Lets the dice come to rest, for at most 600 frames. A tap or an angle read during a tween
    // would meet dice that are still moving.
    for (int i = 0; i < 600 && ui->gameContainer().HasActiveTweeners(); ++i) frames->Tick();
  }
  // The hands now listed, and the ones still on screen.
  std::vector<Container_Roll_Mere_FTUE_Hand*> Hands() const {
    // Handles whose hand has been destroyed are left out, so the size is the number of living
    // hands. The result is empty when there is no tutorial.
    std::vector<Container_Roll_Mere_FTUE_Hand*> hands;
    if (Elements_Roll_Mere_Handheld_FTUE* view = View()) {
      for (const auto& hand : view->activeHands) {
        if (hand) hands.push_back(hand.Get());
      }
    }
    return hands;
  }
  // Looks for any of the guide's sounds among those recorded, since a step may play whichever one
  // of the list. Tests call Played() by itself beforehand to drop sounds from earlier actions.
  bool QueenSoundPlayed() {
    const std::vector<Rollmere::HookPtr> played = Played();
    EXPECT_NE(audioHooks, nullptr);
    if (!audioHooks) return false;
    const auto& queen = audioHooks->queenTooltipSounds;
    return std::any_of(played.begin(), played.end(), [&queen](const Rollmere::HookPtr& hook) {
      return hook && std::find(queen.begin(), queen.end(), hook) != queen.end();
    });
  }

  std::unique_ptr<testing_support::UiDriver> taps;
  board_on_screen::Board_On_Screen onScreen;
  // Fallback for Holder when a die has no transform.
  eng::SceneObject* boardObject = nullptr;
  std::vector<Rollmere::Settings_Tooltip> tooltips;
  // Runs inside the tooltip call, right after the recording. It is empty unless a test arms it.
  std::function<void()> onTooltip;
  // Read in SetUp, so a derived fixture has to change it in its constructor.
  bool tutorial = true;
  // Read only when tutorial is false; the tutorial start deals a standard game regardless.
  GameType matchType = GameType::Standard;
  // Called from SetUp for a plus match just before the deal. It does nothing here, and the plus
  // fixture overrides it.
  virtual void PrepareForPlus() {}

  // Builds the popup by hand: a controller with one phone layout as its template. The layout has
  // to be filled and listed in layoutPrefabs before Init, which is given the layout to show.
  void MakeCheckpointPopup() {
    auto* root = eng::SceneObject::Create("Checkpoint");
    root->AddComponent<eng::LayoutRect>();
    auto* templ = root->AddComponent<Rollmere::Controller_Checkpoint>();
    auto* layouts = eng::SceneObject::Create("Layouts", root);
    // The parent is switched off before the layout is built under it, so the template itself is
    // not active in the scene.
    layouts->SetActive(false);
    eng::SceneObject* layoutObject = Node(layouts, "Phone");
    auto* layout = layoutObject->AddComponent<Rollmere::Elements_Checkpoint>();
    layout->_layoutType = kPhonePortrait;
    layout->playerScoreText = Node(layoutObject, "PlayerText")->AddComponent<eng::Label>();
    layout->opponentScoreText = Node(layoutObject, "OpponentText")->AddComponent<eng::Label>();
    layout->continueButton = Node(layoutObject, "Continue")->AddComponent<eng::Button>();
    layout->playerScoreBox =
        Node(layoutObject, "PlayerBox")->AddComponent<Rollmere::Box_Results_Score>();
    layout->opponentScoreBox =
        Node(layoutObject, "OpponentBox")->AddComponent<Rollmere::Box_Results_Score>();
    templ->layoutPrefabs.emplace_back(layout);
    templ->Init(kPhonePortrait, KVXLayout());
    ui->checkpointPopupController = templ;
  }
};

// A whole standard game played by taps on the board alone.
class StandardMatchOnScreenTest : public HandheldTutorialTest {
 public:
  // Set here because the constructor runs before SetUp, where the flag decides which game is
  // dealt.
  StandardMatchOnScreenTest() { tutorial = false; }

  // Frames until the player may act and nothing on the board moves.
  void Settle() {
    // A complete game counts as settled too, because after the last score no player's turn comes.
    // The limit is 4000 frames. A failed assertion leaves only this method, so PlayTurnByTaps
    // checks the turn again after calling it.
    ASSERT_TRUE(frames->TickUntil(
        [this] {
          return (driver->IsPlayerTurn() || driver->IsGameComplete()) &&
                 !ui->gameContainer().HasActiveTweeners();
        },
        4000));
  }
  // A part that is not there counts as not shown, and one under a switched-off parent does too,
  // because the whole hierarchy is asked and not just the object's own flag.
  template <class C>
  bool Shows(const eng::ObjPtr<C>& part) const {
    return part && part->GetSceneObject()->ActiveInHierarchy();
  }
  // Counts the lit roll markers, which stand for the rolls left: 3 before the first roll, 2 after
  // it.
  int Pips(Rollmere::Elements_Roll_Mere_Action_Button* buttons) const {
    return (Shows(buttons->rollCounterImage1) ? 1 : 0) +
           (Shows(buttons->rollCounterImage2) ? 1 : 0) +
           (Shows(buttons->rollCounterImage3) ? 1 : 0);
  }
  Rollmere::Elements_Roll_Mere_Action_Button* Buttons() const {
    return ui->actionButtonController->currentlyDisplayedElement();
  }
  Rollmere::Elements_Roll_Mere_Scorecard* Card() const {
    return ui->scoreCardController->currentlyDisplayedElement();
  }

  // One turn by taps: the large roll button, a die held, the small roll button twice, the open
  // cell that scores most, the score button. Sets best and bestScore to the scored cell.
  void PlayTurnByTaps(int turn) {
    // Each tap is followed by a check of which buttons show, so a wrong state fails at the step
    // that caused it. The counters raised along the way are compared with the game log at the end
    // of the match. The bot's reply is not awaited here; the caller does that.
    Rollmere::Elements_Roll_Mere_Action_Button* buttons = Buttons();
    Settle();
    ASSERT_TRUE(driver->IsPlayerTurn());
    EXPECT_TRUE(Shows(buttons->rollButtonLarge))
        << "before the first roll only the large roll button";
    EXPECT_FALSE(Shows(buttons->rollButtonSmall));
    EXPECT_FALSE(Shows(buttons->scoreButtonSmall));
    EXPECT_FALSE(Shows(buttons->spinButton));
    EXPECT_EQ(Pips(buttons), 3);
    TapOn(buttons->rollButtonLarge.Get());
    ++rolls;
    Settle();
    EXPECT_TRUE(Shows(buttons->rollButtonSmall)) << "after a roll the small roll and score buttons";
    EXPECT_TRUE(Shows(buttons->scoreButtonSmall));
    EXPECT_EQ(Pips(buttons), 2);
    // The held die goes round with the turn: turn 0 holds die 0, turn 4 die 4, turn 7 die 2. Over
    // 13 turns every die is tapped at least twice.
    TapOn(Die(turn % 5));
    ++holds;
    EXPECT_TRUE(driver->IsDiceHeld(0, turn % 5)) << "a tapped die is held";
    // Two more rolls after the large button's one make the turn's three, which the rollIndex check
    // below confirms.
    for (int more = 0; more < 2; ++more) {
      ASSERT_TRUE(Shows(buttons->rollButtonSmall));
      TapOn(buttons->rollButtonSmall.Get());
      ++rolls;
      Settle();
    }
    EXPECT_EQ(driver->humanGameModel()->rollIndex, 3);
    EXPECT_FALSE(Shows(buttons->rollButtonSmall)) << "after the third roll";
    // The dice are random to this test, so either state may come after the third roll. A waiting
    // joker bonus swaps the small score button for the large one and takes the free roll away.
    if (driver->humanGameModel()->IsWaitingForPlayerToScoreJokerBonus()) {
      ++jokerTurns;
      EXPECT_TRUE(Shows(buttons->scoreButtonLarge))
          << "a waiting joker bonus leaves only the large score button";
      EXPECT_FALSE(Shows(buttons->scoreButtonSmall));
      EXPECT_FALSE(Shows(buttons->freeRollButton));
    } else {
      EXPECT_TRUE(Shows(buttons->scoreButtonSmall))
          << "after the third roll the small score button";
      EXPECT_FALSE(Shows(buttons->scoreButtonLarge));
      ASSERT_TRUE(Shows(buttons->freeRollButton)) << "and the free roll";
      EXPECT_EQ(buttons->freeRollCounter->Text(), "Roll (0/3)");
    }
    // The open cell that scores most.
    best = BestOpenSlot(&bestScore);
    // -1 means that no open cell was found. It is caught here because the value is used as an
    // index just below.
    ASSERT_NE(best, -1);
    Rollmere::Elements_Roll_Mere_Scorecard* card = Card();
    ASSERT_GT(card->playerScoreCells.size(), static_cast<std::size_t>(best));
    Rollmere::Cell_Player_Score& cell = card->playerScoreCells[static_cast<std::size_t>(best)];
    TapOn(cell.scoreButton.Get());
    ++cellTaps;
    // Tapping the cell only selects it and previews the value; the score is entered by the score
    // button's press at the end.
    ASSERT_EQ(driver->currentSelectedSlotIndex(), best) << "the tap selects the cell";
    EXPECT_EQ(cell.scoreText->Text(), std::to_string(bestScore))
        << "a tapped cell shows what the dice score there";
    // Asks the controller which score button is active, because it is the large one in the joker
    // case and the small one otherwise.
    eng::Button* score = ui->actionButtonController->GetActiveScoreButtonForGameState();
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->IsInteractable());
    // Read before the score tap, as the bot's turn can follow from it. The caller compares it with
    // the bot's turn index when the checkpoint popup closes, to show that the bot had not played
    // yet.
    botTurnBefore = driver->opponentGameModel()->turnIndex;
    TapOn(score);
  }

  // Frames until done holds: the seconds the checkpoint popup showed, and the bot's turn index
  // when it closed (-1 when it did not show).
  float CheckpointShownUntil(const std::function<bool()>& done, int32_t& botTurnWhenClosed) {
    // Steps frame by frame and adds one frame's length for each frame on which the popup is
    // displayed, so 60 such frames of 1/60 s would give 1.0. The sum stays exactly 0 when the
    // popup does not show, which lets callers compare without a tolerance.
    float shownFor = 0.0f;
    botTurnWhenClosed = -1;
    bool wasShown = false;
    for (int frame = 0; frame < 4000; ++frame) {
      const bool shownNow = ui->IsViewDisplayed(ui->checkpointPopupController.Get());
      if (shownNow) shownFor += static_cast<float>(frames->Step());
      // Catches the first frame on which the popup has gone after being shown. The test for a
      // negative value keeps a later closing from replacing the first turn index.
      if (wasShown && !shownNow && botTurnWhenClosed < 0)
        botTurnWhenClosed = driver->opponentGameModel()->turnIndex;
      wasShown = shownNow;
      // Asked before the tick, so the state that ended the wait is the one the caller goes on to
      // inspect.
      if (done()) break;
      frames->Tick();
    }
    // Asked once more after the loop, so running out of the 4000 frames is reported as a failure.
    EXPECT_TRUE(done());
    return shownFor;
  }

  // After the turn's score and the bot's turn: the cell, the header, the bot's pin and cells.
  void CheckBoardAfterTurn() {
    // Relies on best and bestScore as PlayTurnByTaps left them, and on the board having settled,
    // because the texts are written by animations at the end of the turn.
    Rollmere::Elements_Roll_Mere_Scorecard* card = Card();
    const Rollmere::Cell_Player_Score& cell =
        card->playerScoreCells[static_cast<std::size_t>(best)];
    EXPECT_EQ(
        driver->humanGameModel()->allScoreSlots[static_cast<std::size_t>(best)].slot.scoredValue,
        bestScore);
    EXPECT_EQ(cell.scoreText->Text(), std::to_string(bestScore))
        << "the cell holds the entered value";
    EXPECT_EQ(ui->gameInfoPanelController->currentlyDisplayedElement()->playerScoreText->Text(),
              std::to_string(Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel())))
        << "the header holds the total once the end of turn played";
    // After the last turn only the player's cell and total are compared; the checks of the bot's
    // side below are for a match still going on.
    if (driver->IsGameComplete()) return;
    // Counts the pins over all the opponent's cells, so both a missing pin and an old one left
    // behind would fail.
    int pins = 0;
    for (const auto& opponent : card->opponentScoreCells)
      pins += opponent.lastScorePinImage->GetSceneObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(pins, 1) << "the bot's last cell carries the pin";
    EXPECT_EQ(
        ui->gameInfoPanelController->currentlyDisplayedElement()->opponentScoreText->Text(),
        std::to_string(Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->opponentGameModel())))
        << "and the header the bot's total";
    // Every scored opponent cell, on its category's row, shows the bot's value (the
    // five-of-a-kind row with its bonuses).
    const Rollmere::Model_Roll_Mere_Game* bot = driver->opponentGameModel();
    int checked = 0;
    for (const auto& slot : bot->allScoreSlots) {
      // The row comes from the category and not from the slot's place in the list. Categories
      // whose row is negative or beyond the card's cells are passed over.
      const int32_t row = Rollmere::Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(slot.slotType);
      if (row < 0 || static_cast<std::size_t>(row) >= card->opponentScoreCells.size()) continue;
      // An open slot holds a marker and not a score, so comparing its text with the value would be
      // wrong.
      if (slot.slot.scoredValue == Rollmere::Slot_Roll_Mere_Score::NO_SCORE_YET) continue;
      // Rows of the league's categories only (the plus game's own among them in a plus game).
      if ((bot->gameType != GameType::Plus &&
           Rollmere::Model_Roll_Mere_Game::IsPlusModeOnlySlotType(slot.slotType)) ||
          !Rollmere::Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(
              Rollmere::Elements_Roll_Mere_Scorecard::LEAGUE_ID, slot.slotType)) {
        continue;
      }
      // The turn's count-up writes the scored value; a bonus five of a kind writes the row's
      // fixed 50 plus the bonuses (a plus game's five-of-a-kind row may hold plus points, as
      // 1 for a failed one with a +1 face, which a later refresh of the card would show as 50).
      const int32_t shown =
          slot.slotType == T::Quintzo && bot->numBonusQuintzos > 0
              ? Rollmere::Elements_Roll_Mere_Scorecard::GetScoreToDisplayInQuintzoCell(
                    *bot, bot->numBonusQuintzos)
              : slot.slot.scoredValue;
      EXPECT_EQ(card->opponentScoreCells[static_cast<std::size_t>(row)].scoreText->Text(),
                std::to_string(shown))
          << row;
      ++checked;
    }
    // Guards the loop against passing because it skipped everything: after the bot's fifth turn,
    // for example, exactly five cells must have been compared.
    EXPECT_EQ(checked, bot->turnIndex) << "one cell per bot turn";
  }

  // The match's end: the bot scored and the logs hold one record per tap and per score.
  void CheckMatchEnd() {
    // The counters hold the taps made, so the log must show neither a lost nor a doubled one. A
    // full match of 13 turns gives 13 x 3 = 39 rolls, 13 holds, 13 cell selections and 13 entered
    // scores.
    EXPECT_TRUE(driver->IsGameComplete());
    EXPECT_GT(Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->opponentGameModel()), 0)
        << "the bot scored";
    EXPECT_EQ(logInput->Count<Corvel::GameLogic::Yacht::DiceRoll>(), rolls);
    EXPECT_EQ(logInput->Count<Corvel::GameLogic::Yacht::DiceSelect>(), holds);
    EXPECT_EQ(logInput->Count<Corvel::GameLogic::Yacht::ScoreSelected>(), cellTaps);
    EXPECT_EQ(logInput->Count<Corvel::GameLogic::Yacht::SureScoreSelected>(), 13);
  }

  // The argument counts from zero, while checkpoints are numbered by turns played: turn 2 is the
  // third turn and gives true, turn 3 gives false.
  static bool IsCheckpointTurn(int turn) { return turn + 1 == 3 || turn + 1 == 6 || turn + 1 == 9; }

  // Raised at each tap on a roll button, and compared in CheckMatchEnd with the number of roll
  // records in the log.
  int rolls = 0;
  int holds = 0;
  int cellTaps = 0;
  int jokerTurns = 0;
  // The cell chosen in the latest turn, kept with its value for CheckBoardAfterTurn. Both are -1
  // before the first turn.
  int32_t best = -1;
  int32_t bestScore = -1;
  // The bot's turn index from just before the latest score tap.
  int32_t botTurnBefore = -1;
};

// Step 0 names dice 0 and 2. Die 2 is held before Resume, since the step works out what it still
// waits for when it is set up; one press on die 0 is then enough to reach step 1.
TEST_F(HandheldTutorialTest, ADieStepWaitsForItsUnheldTargetsAndOtherTapsOnTheBoardDoNothing) {
  RollOnce();
  driver->SetDiceHeld(0, 2, true);
  // Drops the sounds of the roll and the hold, so the check below hears just those of the step.
  Played();
  Resume(0);
  frames->TickFor(1.0);
  EXPECT_TRUE(QueenSoundPlayed()) << "a step with words plays its guide's sound";
  ASSERT_EQ(Hands().size(), 1u) << "die 2 is held already: only die 0 is waited for";
  EXPECT_NEAR(Hands()[0]->GetTransform()->Position().x, Die(0)->GetTransform()->Position().x, 0.5f);
  EXPECT_TRUE(View()->tooltip->ActiveSelf());
  EXPECT_EQ(View()->tooltipText->Text(), Loc("ROLLMERE_HOW_TO_WHEEL_TITLE"));

  // The taps that must change nothing come before the right one, with the step index checked after
  // each, so a step that moves on too early is noticed.
  TapOn(Die(1));
  EXPECT_FALSE(driver->IsDiceHeld(0, 1)) << "a die the step does not name takes no tap";
  EXPECT_EQ(driver->handheldFTUEStepIndex, 0);
  TapOn(Icon(T::Chance));
  ASSERT_EQ(tooltips.size(), 1u) << "the category icons keep their tooltips";
  EXPECT_EQ(tooltips[0].text.locKey(),
            KVX::Localization::LocKeyFromName("ROLLMERE_TOOLTIP_CHANCE"));
  EXPECT_EQ(driver->handheldFTUEStepIndex, 0);

  TapOn(Die(0));
  EXPECT_TRUE(driver->IsDiceHeld(0, 0)) << "the press reaches the die";
  EXPECT_EQ(driver->handheldFTUEStepIndex, 1);
}

TEST_F(HandheldTutorialTest,
       AFooterStepPointsADownwardHandAfterThreeSecondsAndHighlightsTheButtonWithoutWords) {
  RollOnce();
  Played();
  Resume(1);
  EXPECT_FALSE(View()->tooltip->ActiveSelf()) << "an empty text shows no tooltip";
  frames->TickFor(1.0);
  EXPECT_FALSE(QueenSoundPlayed()) << "and plays no sound";
  const std::vector<Container_Roll_Mere_FTUE_Hand*> hands = Hands();
  ASSERT_EQ(hands.size(), 1u);
  ASSERT_TRUE(hands[0]->handImage);
  EXPECT_EQ(hands[0]->handImage->GetSprite(), View()->downwardHandSprite);
  // The absolute value is taken because 180 and -180 degrees are the same turn.
  EXPECT_NEAR(std::fabs(hands[0]->GetTransform()->LocalEulerAngles().z), 180.0f, 0.5f);
  eng::Button* roll = ui->actionButtonController->GetActiveRollButtonForGameState();
  ASSERT_NE(roll, nullptr);
  EXPECT_NEAR(hands[0]->GetTransform()->Position().x, roll->GetTransform()->Position().x, 0.5f);
  EXPECT_TRUE(ui->actionButtonController->currentlyDisplayedElement()
                  ->rollButtonHintHighlight->GetSceneObject()
                  ->ActiveSelf())
      << "highlighted";
  // Each holder's angle is kept as the reference for the second sample, so the check does not
  // depend on the dice resting at zero.
  std::vector<float> rest;
  for (int32_t die = 0; die < 5; ++die) rest.push_back(Holder(die)->LocalEulerAngles().z);
  EXPECT_FLOAT_EQ(hands[0]->GetAlpha(), 0.0f) << "1 s in";
  frames->TickFor(1.8);
  EXPECT_FLOAT_EQ(hands[0]->GetAlpha(), 0.0f) << "2.8 s in";
  for (int32_t die = 0; die < 5; ++die)
    EXPECT_FLOAT_EQ(Holder(die)->LocalEulerAngles().z, rest[static_cast<std::size_t>(die)])
        << "nothing shakes";
  frames->TickFor(0.8);
  EXPECT_FLOAT_EQ(hands[0]->GetAlpha(), 1.0f) << "3.6 s in";

  // Compared as a difference, so the check holds whatever roll the turn is on.
  const int32_t rollsBefore = driver->humanGameModel()->rollIndex;
  TapOn(roll);
  ASSERT_TRUE(WaitForPlayerTurn());
  EXPECT_EQ(driver->humanGameModel()->rollIndex, rollsBefore + 1) << "the press rolls";
  EXPECT_EQ(driver->handheldFTUEStepIndex, 2);
}

// A round starts at 0.75 + 0.35 = 1.1 s and ends at 1.6 s. The samples fall at 1.0 s (waiting),
// 1.35 s (in mid-shake) and 1.75 s (over). The next round starts at 1.6 + 1.1 = 2.7 s, so 2.65 s
// is still rest and the sampling after it covers the whole second shake.
TEST_F(HandheldTutorialTest, TheTargetDiceShakeTenDegreesAfterTheirDelayThenRestAndShakeAgain) {
  RollOnce();
  Resume(0);
  // 0.75 s + the step's 0.35 s, then 0.5 s of shaking.
  auto angle = [this](int32_t die) {
    // Brings angles over half a turn to their negative form, so a lean of 10 degrees the other way
    // reads as -10 and not 350 and can be compared with the limit.
    float z = Holder(die)->LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  };
  const float rest0 = angle(0);
  const float rest1 = angle(1);
  frames->TickFor(1.0);
  EXPECT_FLOAT_EQ(angle(0), rest0) << "still waiting";
  frames->TickFor(0.35);
  EXPECT_GT(std::fabs(angle(0)), 0.5f);
  EXPECT_LE(std::fabs(angle(0)), 10.01f);
  EXPECT_GT(std::fabs(angle(2)), 0.5f);
  EXPECT_FLOAT_EQ(angle(1), rest1) << "not a target";
  frames->TickFor(0.4);
  EXPECT_NEAR(angle(0), 0.0f, 0.01f) << "a shake ends unturned";
  // Rest 1.1 s, then the next round.
  float widest = 0.0f;
  frames->TickFor(0.9);
  EXPECT_NEAR(angle(0), 0.0f, 0.01f) << "resting";
  // Twelve samples 0.05 s apart run from 2.70 to 3.25 s. The largest is kept, because any one
  // sample may fall where the die swings through zero.
  for (int i = 0; i < 12; ++i) {
    frames->TickFor(0.05);
    widest = std::max(widest, std::fabs(angle(0)));
  }
  EXPECT_GT(widest, 5.0f) << "and comes again";
  EXPECT_LE(widest, 10.01f);
}

// The same touch on an empty spot is used on both steps, so the difference in outcome comes from
// the kind of step: step 3 moves on to 4, while the last step, 5, stays.
TEST_F(HandheldTutorialTest, ATooltipStepGoesOnAtAnyTouchButTheLastStepEndsOnlyOnItsTargetsPress) {
  Resume(3);
  taps->TapAt(eng::Vector2(1000, 1000));
  frames->Tick();
  EXPECT_EQ(driver->handheldFTUEStepIndex, 4) << "a touch anywhere";

  RollOnce();
  // Selects a cell before the last step is shown, because the score button that the step points at
  // can be pressed only with something to score.
  driver->OnScorecardSlotClicked(SlotIndex(T::Threes));
  Resume(5);
  taps->TapAt(eng::Vector2(1000, 1000));
  frames->Tick();
  ASSERT_NE(Tutorial(), nullptr) << "a touch does not end the last step";
  EXPECT_FALSE(driver->hasCompletedHandheldFTUE);
  eng::Button* score = ui->actionButtonController->GetActiveScoreButtonForGameState();
  ASSERT_TRUE(score->IsInteractable());
  // Exactly one button is tied to the step, and it is the active score button. This rules out that
  // another button's press would end the tutorial.
  ASSERT_EQ(Tutorial()->stepsOfButtonsInFTUE().size(), 1u);
  EXPECT_EQ(Tutorial()->stepsOfButtonsInFTUE()[0].button.Get(), score);
  TapOn(score);
  EXPECT_EQ(Tutorial(), nullptr) << "its press ends the tutorial";
  EXPECT_TRUE(driver->hasCompletedHandheldFTUE);
  EXPECT_NE(driver->humanGameModel()
                ->allScoreSlots[static_cast<std::size_t>(SlotIndex(T::Threes))]
                .slot.scoredValue,
            Rollmere::Slot_Roll_Mere_Score::NO_SCORE_YET)
      << "and scores";
  // Plays on into the next turn to show that nothing of the tutorial is left over the board: die
  // 1, which step 0 would have refused, now takes the tap.
  frames->Tick();
  ASSERT_TRUE(WaitForPlayerTurn());
  RollOnce();
  TapOn(Die(1));
  EXPECT_TRUE(driver->IsDiceHeld(0, 1)) << "the board takes taps again";
}

// The two anchors must lie on opposite sides of the centre, right above zero and left below, or
// the comparisons after the switch would prove nothing.
TEST_F(HandheldTutorialTest, GoingLeftHandedMovesTheGuideToItsLeftAnchorsAtOnce) {
  Resume(0);
  const float right = View()->queenInTransform->LocalPosition().x;
  const float left = View()->queenInTransformLeft->LocalPosition().x;
  ASSERT_GT(right, 0.0f);
  ASSERT_LT(left, 0.0f);
  EXPECT_FLOAT_EQ(View()->queenTransform->LocalPosition().x, right);
  EXPECT_GT(View()->tooltipContainer->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(View()->tooltipContainer->LocalPosition().x,
                  View()->tooltipContainerTransformPositionDefault.x);
  Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = KVX::KVXHandedness::Left;
  // Changing the setting alone is followed by this call to have the screen laid out again. No
  // frame passes before the checks, so the guide must have moved within the call.
  ui->OnScreenSizeChanged();
  EXPECT_FLOAT_EQ(View()->queenTransform->LocalPosition().x, left);
  EXPECT_LT(View()->tooltipContainer->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(View()->tooltipContainer->LocalPosition().x,
                  View()->tooltipContainerTransformPositionLeft.x);
  EXPECT_TRUE(View()->queenTransform->GetSceneObject()->ActiveSelf());
}

// With neither die held, step 0 shows two hands, one each for dice 0 and 2. After the rebuild the
// count must again be 2; old hands left behind would make it 4.
TEST_F(HandheldTutorialTest, ALayoutChangeRebuildsTheStepQuietlyWithItsHandsOnce) {
  RollOnce();
  Resume(0);
  frames->TickFor(1.0);
  ASSERT_EQ(Hands().size(), 2u);
  // Drops the sound that the step played when first shown, so the later check hears only what the
  // rebuild plays.
  Played();
  Tutorial()->HandleLayoutChanged(kPhonePortrait);
  frames->TickFor(1.0);
  EXPECT_EQ(Hands().size(), 2u) << "the old hands go with the old step";
  EXPECT_FALSE(QueenSoundPlayed()) << "no sound again";
  EXPECT_TRUE(View()->tooltip->ActiveSelf());
  EXPECT_EQ(driver->handheldFTUEStepIndex, 0);
}

// The end is checked right after the deal call with no frame in between, so the tutorial has to be
// gone by the time the call returns.
TEST_F(HandheldTutorialTest, ANewDealEndsTheTutorialAndFreesTheBoard) {
  ui->DealNewGame(GameType::Standard, false, true);
  EXPECT_EQ(Tutorial(), nullptr);
  EXPECT_TRUE(driver->hasCompletedHandheldFTUE);
  ASSERT_TRUE(WaitForPlayerTurn());
  RollOnce();
  TapOn(Die(3));
  EXPECT_TRUE(driver->IsDiceHeld(0, 3)) << "nothing covers the board";
}

// The play menu of a tutorial deal offers only to skip it: its button ends the tutorial.
TEST_F(HandheldTutorialTest, ThePlayMenusSkipButtonEndsTheTutorialAndFreesTheBoard) {
  ASSERT_NE(Tutorial(), nullptr);
  RollOnce();
  TapOn(Die(1));
  // Shows first that die 1 is blocked, so the same tap succeeding at the end is due to the skip
  // and not to the die being free all along.
  ASSERT_FALSE(driver->IsDiceHeld(0, 1)) << "while the tutorial runs, a die it does not name";
  const ZVM::Shell::Config_ZVM_Play_Buttons buttons = ui->GetPlayMenuButtons();
  ASSERT_EQ(buttons.size(), 1u);
  ASSERT_EQ(buttons[0]->id, static_cast<int32_t>(Rollmere::RollmerePlayMenuButtons::SkipTutorial));
  ASSERT_TRUE(buttons[0]->clickAction);
  // The menu itself is not built here; its entry's action is called directly, as a press on it
  // would.
  buttons[0]->clickAction();
  frames->TickFor(0.5);
  EXPECT_EQ(Tutorial(), nullptr);
  EXPECT_TRUE(driver->hasCompletedHandheldFTUE);
  TapOn(Die(1));
  EXPECT_TRUE(driver->IsDiceHeld(0, 1)) << "nothing covers the board";
}

// Whatever a press or a tooltip leads to may take the tutorial away while it is still at work.
TEST_F(HandheldTutorialTest, ACallOutThatDestroysTheTutorialEndsThere) {
  // One way for the tutorial to vanish in the middle of its own work: the step to show, what to
  // arm beforehand and the tap that sets it off. The loop below runs the cases in one game
  // session.
  struct Case {
    const char* name;
    int32_t step;
    std::function<void(HandheldTutorialTest&)> arrange;
    std::function<void(HandheldTutorialTest&)> act;
  };
  // Looks the tutorial up at the moment of the call, so it does nothing if the tutorial has
  // already gone.
  auto destroyTutorial = [](HandheldTutorialTest& t) {
    if (Controller_Roll_Mere_Handheld_FTUE* shown = t.Tutorial())
      eng::DestroyImmediate(shown->GetSceneObject());
  };
  // Listeners added once, each acting only while its case arms it.
  std::function<void()> onDiePress;
  std::function<void()> onScorePress;
  std::function<void()> onTouch;
  // The listeners hold references to the local functions, so a case arms or disarms them by
  // assignment and nothing has to be added again.
  Die(0)->OnClick().AddListener([&onDiePress] {
    if (onDiePress) onDiePress();
  });
  // Kept as a named delegate so that the very same one can be taken off the input manager at the
  // end.
  const rt::Delegate<void(eng::Vector2)> touchListener([&onTouch](eng::Vector2) {
    if (onTouch) onTouch();
  });
  KVX::KVXInputManager::instance()->onTouchStarted += touchListener;
  const std::vector<Case> cases = {
      {"a die's press", 0,
       [&](HandheldTutorialTest& t) {
         // The press would complete the step: a tutorial gone meanwhile moves the game on no
         // further.
         t.driver->SetDiceHeld(0, 2, true);
         // Sets the step up again after die 2 was held, so die 0 is the last target and its press
         // would move the step to 1 if the tutorial were still there.
         t.Tutorial()->SetupCurrentStep(false, false);
         onDiePress = [&t, destroyTutorial] { destroyTutorial(t); };
       },
       [](HandheldTutorialTest& t) { t.TapOn(t.Die(0)); }},
      {"a category tooltip", 0,
       [destroyTutorial](HandheldTutorialTest& t) {
         t.onTooltip = [&t, destroyTutorial] { destroyTutorial(t); };
       },
       [](HandheldTutorialTest& t) { t.TapOn(t.Icon(T::Chance)); }},
      {"the last press dealing anew", 5,
       [&](HandheldTutorialTest& t) {
         t.driver->OnScorecardSlotClicked(t.SlotIndex(T::Threes));
         eng::Button* score = t.ui->actionButtonController->GetActiveScoreButtonForGameState();
         // This listener is added within the case, because which score button is active depends on
         // the state of the game, and a cell has to be selected first.
         score->OnClick().AddListener([&onScorePress] {
           if (onScorePress) onScorePress();
         });
         // Here the tutorial goes by way of a new deal from inside the button's press, and not by
         // direct destruction.
         onScorePress = [&t] { t.ui->DealNewGame(GameType::Standard, false, true); };
       },
       [](HandheldTutorialTest& t) {
         t.TapOn(t.ui->actionButtonController->GetActiveScoreButtonForGameState());
       }},
      {"a touch on a tooltip step", 3,
       [&](HandheldTutorialTest& t) { onTouch = [&t, destroyTutorial] { destroyTutorial(t); }; },
       [](HandheldTutorialTest& t) { t.taps->TapAt(eng::Vector2(1000, 1000)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RollOnce();
    Resume(c.step);
    c.arrange(*this);
    c.act(*this);
    frames->Tick();
    EXPECT_EQ(Tutorial(), nullptr);
    // In both cases at step 0 the index must not move: the work after the call-out has to stop
    // once the tutorial is gone.
    if (c.step == 0) {
      EXPECT_EQ(driver->handheldFTUEStepIndex, 0);
    }
    // All hooks are disarmed before the next deal, so the tutorial of the next case is not
    // destroyed by a hook from this one.
    onTooltip = nullptr;
    onDiePress = nullptr;
    onScorePress = nullptr;
    onTouch = nullptr;
    // Back to a fresh tutorial game for the next case.
    ui->DealNewGame(GameType::Standard, false, true);
    // A deal over a running tutorial marks it as completed, so the flag is cleared to let the next
    // case resume one.
    driver->hasCompletedHandheldFTUE = false;
    ASSERT_TRUE(WaitForPlayerTurn());
  }
  // The manager can outlive this test, while the listener refers to a local of it, so it has to be
  // removed before returning.
  KVX::KVXInputManager::instance()->onTouchStarted -= touchListener;
}

TEST_F(StandardMatchOnScreenTest,
       AWholeGameIsPlayedByTapsOnTheRollButtonsTheDiceACellAndTheScoreButton) {
  // One turn for each of the 13 categories. Each round plays the player's turn, waits through
  // popup and bot, and then compares the board with the models.
  for (int turn = 0; turn < 13; ++turn) {
    SCOPED_TRACE(turn);
    PlayTurnByTaps(turn);
    // A failed assertion in a helper returns from the helper alone, so the test has to ask and
    // stop here; going on would tap on a board in an unknown state.
    if (HasFatalFailure()) return;
    // The checkpoint popup after turns 3, 6 and 9 closes itself after 1 s; the bot plays after it.
    int32_t botTurnWhenClosed = -1;
    const float shownFor = CheckpointShownUntil(
        [this] {
          return (driver->IsPlayerTurn() || driver->IsGameComplete()) &&
                 !ui->gameContainer().HasActiveTweeners();
        },
        botTurnWhenClosed);
    if (IsCheckpointTurn(turn)) {
      EXPECT_NEAR(shownFor, 1.0f, 0.3f) << "the checkpoint popup closes itself";
      // Equal indices mean that the bot had not finished a turn between the player's score and the
      // popup's closing.
      EXPECT_EQ(botTurnWhenClosed, botTurnBefore) << "the bot's turn comes after it";
    } else {
      EXPECT_FLOAT_EQ(shownFor, 0.0f);
    }
    Settle();
    CheckBoardAfterTurn();
    if (driver->IsGameComplete()) break;
  }
  CheckMatchEnd();
}

// The profile's fourth plus game played by taps alone: the board's spin button at the start
// and after turns 3, 6 and 9, the wheel, its unlock popup, keep-one and the customisation
// screen placed on the screen above the board.
class PlusMatchOnScreenTest : public StandardMatchOnScreenTest {
 public:
  // The base constructor has already cleared the tutorial flag, so only the kind of match is set
  // here.
  PlusMatchOnScreenTest() { matchType = GameType::Plus; }

  // Runs inside SetUp before the deal. The spin turns include 0, which makes the game open on a
  // wheel spin. The screens are made under the board's screen object so that taps can reach their
  // buttons.
  void PrepareForPlus() override {
    driver->wheelProgression = Rollmere::Assets_Roll_Mere_Bots::LoadWheelProgression();
    driver->defaultPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    driver->currentPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    // Two of the three plus games before were completed: the wheel's new face at that level is
    // the multiplier, whose unlock popup comes before the game's first spin.
    statistics.numPlusGamesCompleted = 2;
    // Parameters that are already there are kept and only their face definitions replaced.
    if (!ui->animationsParameters)
      ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
    definitions = onScreen.templates->MakeFaceDefinitions(nullptr);
    ui->animationsParameters->plusFaceDefinitions = definitions;
    faces_screens::RegisterWheelSegment(*ui->animationsParameters);
    eng::SceneObject* screen = onScreen.screen;
    page = faces_screens::MakeWheelPage(kPhonePortrait, screen);
    ui->wheelPageController = page;
    // The screens' buttons stand at their templates' places on the screen.
    unlock = faces_screens::MakeUnlockPopup(kPhonePortrait, screen);
    ui->unlockPopupController = unlock;
    customization = faces_screens::MakeCustomizationScreen(kPhonePortrait, screen);
    ui->customizationController = customization;
    // The dummy die is added to the layout on display, as that is the one whose submit sends a die
    // flying.
    Rollmere::Elements_Roll_Mere_Customization* shown = customization->currentlyDisplayedElement();
    faces_screens::AddDummy(shown);
    // The flying die becomes a child of this object while it is in the air, so the spin helper
    // follows it by watching this object's children.
    temporary = eng::SceneObject::Create("Temporary", screen);
    ui->gameContainer().parentTemporaryObjects = temporary;
    ui->gameContainer().customizationCompleteDestination =
        Buttons()->rollButtonLarge->GetTransform();
  }
  // The container's pointers into the scene are cleared before the base tears things down. The
  // test for ui covers a SetUp that stopped before it was made.
  void TearDown() override {
    faces_screens::UnregisterWheelSegment();
    if (ui) {
      ui->gameContainer().parentTemporaryObjects = nullptr;
      ui->gameContainer().customizationCompleteDestination = nullptr;
    }
    StandardMatchOnScreenTest::TearDown();
  }

  Rollmere::State_Roll_Mere_Game* State() { return driver->activeGameState(); }
  bool Displayed(KVX::KVXIPresentableUIView* view) const {
    return view != nullptr && ui->IsViewDisplayed(view);
  }
  // The claim object is active once the wheel has stopped and the won face can be taken; the spin
  // helper waits for this.
  bool Claiming() const {
    return page->currentlyDisplayedElement()->diceFaceClaimTransforms[0]->ActiveSelf();
  }

  // A spin point by taps: the spin button (closing an unlock popup when one comes), keep-one,
  // the face on side 2 and submit; the dummy die's flight to the roll button, then the bot's
  // shortened turn.
  void SpinKeepOneAndPlaceItOnSideTwo() {
    // Goes through a whole spin: wheel, perhaps the unlock popup, keep-one, customisation, the
    // die's flight and the bot's turn. It must start with the spin button due and no view open,
    // and returns once the bot's turn index has gone up by one.
    Rollmere::Elements_Roll_Mere_Action_Button* buttons = Buttons();
    ASSERT_TRUE(frames->TickUntil(
        [&] {
          return Shows(buttons->spinButton) && buttons->spinButton->IsInteractable() &&
                 !ui->IsViewDisplayed() && !ui->gameContainer().HasActiveTweeners();
        },
        4000));
    // Kept for the end of the method, where the bot must be exactly one turn further.
    const int32_t botTurn = driver->opponentGameModel()->turnIndex;
    EXPECT_EQ(botTurn, driver->humanGameModel()->turnIndex) << "the bot waits for the spin";
    const int32_t spinsBefore = State()->currentWheelSpinCount;
    ASSERT_TRUE(taps->Tap("Spin")) << taps->Dump();
    ASSERT_TRUE(Displayed(page.Get()));
    // Either may come first: the popup before the wheel turns, or the claim after it has stopped.
    ASSERT_TRUE(frames->TickUntil([&] { return Claiming() || Displayed(unlock.Get()); }, 2000));
    if (Displayed(unlock.Get())) {
      ++unlockPopups;
      EXPECT_EQ(spinsBefore, 0) << "only a game's first spin waits for the unlock popup";
      ASSERT_TRUE(frames->TickUntil([&] { return !ui->IsViewAnimating(); }, 600));
      EXPECT_EQ(unlock->currentlyDisplayedElement()->titleTMP->Text(),
                Loc("ROLLMERE_HOW_TO_PLAY_MULTIPLIER_TITLE"));
      EXPECT_EQ(State()->currentWheelSpinCount, 0) << "the wheel waits for it";
      ASSERT_TRUE(taps->Tap("Close")) << taps->Dump();
      ASSERT_TRUE(frames->TickUntil([&] { return Claiming(); }, 2000));
      EXPECT_FALSE(Displayed(unlock.Get()));
    }
    // Checked after both paths, so the spin has counted once whether or not a popup held it up.
    EXPECT_EQ(State()->currentWheelSpinCount, spinsBefore + 1);
    const int32_t k = State()->currentWheelSpinIndex;
    const auto n = static_cast<int32_t>(driver->currentWheelFaces.size());
    ASSERT_GE(k, 0);
    ASSERT_LT(k, n);
    const float a = 360.0f / static_cast<float>(n);
    // The wheel stops at the middle of the won segment after two full turns. With 8 faces and k =
    // 2, a is 45, so the angle is 22.5 + 90 + 720 = 832.5.
    EXPECT_FLOAT_EQ(page->currentlyDisplayedElement()->WheelAngle(),
                    a / 2.0f + a * static_cast<float>(k) + 720.0f);
    const Rollmere::Face_Yacht_Die won = driver->currentWheelFaces[static_cast<std::size_t>(k)];
    // The remainder wraps the last segment round to the first: with 8 faces and k = 7, the bot
    // gets face 0.
    const Rollmere::Face_Yacht_Die theirs =
        driver->currentWheelFaces[static_cast<std::size_t>((k + 1) % n)];
    eng::CanvasGroup* claims = page->currentlyDisplayedElement()->fadeInButtons[0].Get();
    // The buttons fade in, so the tap waits until they are fully opaque.
    ASSERT_TRUE(frames->TickUntil([&] { return claims->Alpha() >= 1.0f; }, 600));
    ASSERT_TRUE(taps->Tap("KeepOne")) << taps->Dump();
    const auto& opponentFaces = driver->opponentGameModel()->currentDieFaces;
    EXPECT_NE(std::find(opponentFaces.begin(), opponentFaces.end(), theirs), opponentFaces.end())
        << "the bot takes the segment after the player's";

    ASSERT_TRUE(frames->TickUntil(
        [&] { return Displayed(customization.Get()) && !ui->IsViewAnimating(); }, 600));
    EXPECT_FALSE(Displayed(page.Get()));
    Rollmere::Elements_Roll_Mere_Customization* shown = customization->currentlyDisplayedElement();
    EXPECT_EQ(shown->sliderDiceImage->GetSprite(), definitions->GetSpriteForFace(&won))
        << "the won face rides the slider";
    ASSERT_TRUE(taps->Tap("Original2")) << taps->Dump();
    frames->TickFor(0.3);
    // The slider's value is the number of the side chosen, so tapping side 2 must bring it to 2.
    EXPECT_FLOAT_EQ(shown->slider->Value(), 2.0f);
    // Emptied just before submit, so the pulse counted at the end belongs to this placement and
    // not to an earlier spin.
    board.clear();
    ASSERT_TRUE(taps->Tap("Submit")) << taps->Dump();
    EXPECT_EQ(driver->humanGameModel()->currentDieFaces[2], won) << "the face goes onto side 2";

    // The dummy die flies from its clip to the roll button, which pulses when it lands.
    eng::Transform* spot = temporary->GetTransform();
    ASSERT_TRUE(frames->TickUntil(
        [&] {
          return spot->ChildCount() == 1 && spot->GetChild(0)->GetSceneObject()->ActiveSelf();
        },
        600));
    const eng::Vector3 roll = Buttons()->rollButtonLarge->GetTransform()->Position();
    // Distance in the screen plane; depth is left out, because the die and the button may lie at
    // different depths.
    auto away = [&roll](const eng::Vector3& at) {
      return std::hypot(at.x - roll.x, at.y - roll.y);
    };
    const float startedAway = away(spot->GetChild(0)->Position());
    float lastAway = startedAway;
    float lastStep = 0.0f;
    ASSERT_TRUE(frames->TickUntil(
        [&] {
          // The die is gone once it lands, so the last distance and the last step are those of the
          // final frame on which it was seen.
          if (spot->ChildCount() == 0) return true;
          const float now = away(spot->GetChild(0)->Position());
          lastStep = lastAway - now;
          lastAway = now;
          return false;
        },
        600));
    EXPECT_GT(startedAway, 100.0f);
    // On its last visible frame the die may still be about one step short of the button. With a
    // last step of 30, anything up to 30 x 1.5 + 1 = 46 passes, while a die that vanished far off
    // would fail.
    EXPECT_LE(lastAway, lastStep * 1.5f + 1.0f) << "its last frame heads onto the roll button";
    ASSERT_TRUE(frames->TickUntil(
        [&] { return driver->opponentGameModel()->turnIndex == botTurn + 1; }, 600))
        << "the bot's shortened turn follows";
    EXPECT_EQ(std::count(board.begin(), board.end(), "PulseRollButton"), 1);
    EXPECT_FALSE(Displayed(customization.Get()));
    ++spins;
  }

  std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face> definitions;
  eng::ObjPtr<Rollmere::Controller_Roll_Mere_Wheel_Page> page;
  eng::ObjPtr<Rollmere::Controller_Roll_Mere_Unlock_Popup> unlock;
  eng::ObjPtr<Rollmere::Controller_Roll_Mere_Customization> customization;
  eng::SceneObject* temporary = nullptr;
  // Raised at the end of a full spin, so one cut short by a failed assertion is not counted.
  int spins = 0;
  int unlockPopups = 0;
};

TEST_F(PlusMatchOnScreenTest,
       AWholePlusGameSpinsByTapsAtTheStartAndAfterEachCheckpointAndPlacesEachFace) {
  ASSERT_TRUE(driver->IsWaitingForWheelSpin());
  // Done after the deal, because the plus game's tray dice have to be given their places before
  // they can be tapped.
  ASSERT_TRUE(board_on_screen::PlaceTrayDice(*ui->dicePlayerTray)) << "the plus game's dice";
  // The spin of turn 0 comes before the loop, as no player's turn starts until it is done.
  SpinKeepOneAndPlaceItOnSideTwo();
  if (HasFatalFailure()) return;
  for (int turn = 0; turn < 13; ++turn) {
    SCOPED_TRACE(turn);
    PlayTurnByTaps(turn);
    if (HasFatalFailure()) return;
    int32_t botTurnWhenClosed = -1;
    Rollmere::Elements_Roll_Mere_Action_Button* buttons = Buttons();
    const float shownFor = CheckpointShownUntil(
        [&] {
          // Running tweens come first, so no state is judged while the board is still moving.
          // After that the wait ends on the results screen, on the player's turn or on a spin
          // button, with no other view open.
          if (ui->gameContainer().HasActiveTweeners()) return false;
          // The match's end opens the results screen over the board.
          if (driver->IsGameComplete()) return ui->IsViewDisplayed(ui->gameResultsController.Get());
          if (ui->IsViewDisplayed()) return false;
          return driver->IsPlayerTurn() || Shows(buttons->spinButton);
        },
        botTurnWhenClosed);
    if (IsCheckpointTurn(turn)) {
      EXPECT_NEAR(shownFor, 1.0f, 0.3f) << "the checkpoint popup shows first and closes itself";
      // At a checkpoint the order is popup, spin, then the bot. The helper finds the bot's index
      // unchanged when the spin begins and one higher when it ends.
      EXPECT_EQ(botTurnWhenClosed, botTurnBefore) << "the bot's turn waits for the spin";
      SpinKeepOneAndPlaceItOnSideTwo();
      if (HasFatalFailure()) return;
    } else {
      EXPECT_FLOAT_EQ(shownFor, 0.0f);
      EXPECT_FALSE(Shows(buttons->spinButton));
    }
    // After a spin the bot's turn may still be playing on the board, so it has to settle before
    // texts and pins are read.
    Settle();
    CheckBoardAfterTurn();
    if (driver->IsGameComplete()) break;
  }
  CheckMatchEnd();
  // One spin at the start and one after each of turns 3, 6 and 9 make 4. The unlock popup belongs
  // to the first alone.
  EXPECT_EQ(spins, 4);
  EXPECT_EQ(State()->currentWheelSpinCount, 4);
  EXPECT_EQ(unlockPopups, 1);
  EXPECT_EQ(driver->humanGameModel()->turnIndex, 13);
  EXPECT_EQ(driver->opponentGameModel()->turnIndex, 13);
}

}  // namespace flow_handheld_tutorial_test
