// The plus game's screens as the game scene composes them: the face wheel page, its preview and
// scorecard buttons, the customisation's buttons, the popups they open and the back key over
// them, played in the composed app's own match; the results screen that ends a match, with
// both sides' pictures; and the plain first game's scripted turns as the shipped hints lead them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/hint_roll_mere_scripted.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/controller_roll_mere_customization.h"
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/flow/controller_roll_mere_handheld_ftue.h"
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/steps_roll_mere_handheld_ftue.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"

namespace composed_plus_game_test {

using Rollmere::Controller_Roll_Mere_Wheel_Page;
using Rollmere::Elements_Roll_Mere_Wheel_Page;
using Rollmere::World_Roll_Mere_Match;

// Whether a touch on the button would reach it: shown on screen and switched on.
bool Live(const eng::Button* button) {
  return button != nullptr && button->GetSceneObject()->ActiveInHierarchy() &&
         button->IsInteractable();
}

class ComposedPlusGameTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    frames = std::make_unique<testing_support::FrameDriver>(0.05);
  }
  void TearDown() override { Stop(); }
  // The app goes (saving what it holds).
  void Stop() {
    if (!world) return;
    world->Drop();
    world.reset();
    frames->Tick(1);
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
  }
  void Start() {
    World_Roll_Mere_Match::Options options;
    options.composeApp = true;
    world = std::make_unique<World_Roll_Mere_Match>(World_Roll_Mere_Match::Build(options));
    frames->Tick(World_Roll_Mere_Match::FirstFrames);
    // The scene's input, as the client's engine gives it: touches reach the screens.
    if (!KVX::KVXInputManager::instance())
      eng::SceneObject::Create("Input")->AddComponent<KVX::KVXInputManager>();
    if (eng::EventSystem::Current() == nullptr)
      eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  }

  Rollmere::Logic_Roll_Mere_Game& Driver() { return *world->driver; }
  Rollmere::Manager_Roll_Mere_UI& Ui() { return *world->ui; }
  Rollmere::State_Roll_Mere_Game& State() { return *Driver().activeGameState(); }

  // The player's third plus game, dealt and waiting for the player's turn.
  void DealThirdPlusGame() {
    Rollmere::Statistics_Roll_Mere& statistics = Rollmere::Statistics_Roll_Mere::instance();
    statistics.numStandardGamesEverDealt = 2;
    statistics.numPlusGamesEverDealt = 2;
    statistics.numGamesEverDealt = 4;
    State().SetGameType(Rollmere::GameType::Plus);
    Driver().DealNextGame();
    ASSERT_TRUE(frames->TickUntilWithin([&] { return Driver().IsPlayerTurn(); }, 60.0));
    ASSERT_EQ(statistics.numPlusGamesEverDealt, 3);
  }
  // The page opened for the game's second spin, as the action button's spin does, and run
  // until the wheel rests.
  Elements_Roll_Mere_Wheel_Page* SpinSecondTime() {
    State().currentWheelSpinCount = 1;
    State().currentWheelSpinIndex = -1;
    State().currentFacesToApply.clear();
    Ui().ShowWheelPopup();
    Controller_Roll_Mere_Wheel_Page* page = Ui().wheelPageController.Get();
    if (page == nullptr || !Ui().IsViewDisplayed(page)) return nullptr;
    Elements_Roll_Mere_Wheel_Page* shown = page->currentlyDisplayedElement();
    // The wheel rests: the page shows either the claims or the dice preview layout.
    const bool rested = frames->TickUntilWithin(
        [&] {
          return State().currentWheelSpinCount == 2 &&
                 (page->isShowingFTUEDicePreviewDice ||
                  shown->diceFaceClaimTransforms.front()->ActiveSelf());
        },
        30.0);
    if (!rested) return nullptr;
    frames->TickFor(1.0);
    return shown;
  }
  bool Displayed(const KVX::KVXIPresentableUIView* view) {
    return view != nullptr && Ui().IsViewDisplayed(view);
  }

  std::unique_ptr<testing_support::FrameDriver> frames;
  std::unique_ptr<World_Roll_Mere_Match> world;
};

// The shipped checkpoint lists reach the composed app's match: a plus game past the first
// ones starts at its first checkpoint, waiting for the wheel's spin with the spin button shown.
TEST_F(ComposedPlusGameTest, APlusGameWaitsForItsFirstSpinAtTheShippedCheckpoint) {
  Start();
  EXPECT_FALSE(Driver().currentPlusCheckpointTurnNumbers.empty()) << "the lists are shipped";
  DealThirdPlusGame();
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] {
        auto* shown = Ui().actionButtonController->currentlyDisplayedElement();
        return Driver().IsWaitingForWheelSpin() && shown != nullptr &&
               Live(shown->spinButton.Get());
      },
      30.0))
      << "the spin button waits for the player";
  EXPECT_EQ(State().currentWheelSpinCount, 0);
  Ui().actionButtonController->currentlyDisplayedElement()->spinButton->Press();
  EXPECT_TRUE(
      frames->TickUntilWithin([&] { return Displayed(Ui().wheelPageController.Get()); }, 10.0))
      << "the spin opens the wheel";
}

// In the third plus game a player who never looked at the dice preview or the scorecard is
// shown the two at the second spin instead of the claims; the back key keeps the page; the
// preview button opens its popup and then the claims, whose keep button leads to the
// customisation, after which the game goes on.
TEST_F(ComposedPlusGameTest, TheThirdPlusGamesSecondSpinLeadsThroughThePreviewToTheClaims) {
  Start();
  DealThirdPlusGame();
  Driver().hasUsedDiceOrScorecardButton = false;
  Elements_Roll_Mere_Wheel_Page* shown = SpinSecondTime();
  ASSERT_NE(shown, nullptr) << "the page opened and its wheel rested";
  Controller_Roll_Mere_Wheel_Page* page = Ui().wheelPageController.Get();
  EXPECT_TRUE(page->isShowingFTUEDicePreviewDice);
  ASSERT_NE(shown->FTUEParent, nullptr) << "the page's template builds the preview layout";
  EXPECT_TRUE(shown->FTUEParent->ActiveInHierarchy());
  EXPECT_FALSE(Live(shown->keepOneButton.Get())) << "the claims wait for the preview";
  EXPECT_FALSE(Live(shown->keepBothButton.Get()));
  ASSERT_TRUE(Live(shown->FTUEDieFacePreviewButton.Get()));
  EXPECT_TRUE(Live(shown->FTUEScorecardButton.Get()));

  // The back key is the page's and changes nothing.
  EXPECT_TRUE(Ui().OnAndroidBackButtonPressed());
  frames->Tick(3);
  EXPECT_TRUE(Displayed(page));
  EXPECT_TRUE(shown->FTUEParent->ActiveInHierarchy());

  shown->FTUEDieFacePreviewButton->Press();
  auto* preview = Ui().dieFacePreviewController.Get();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return Displayed(preview); }, 10.0));
  EXPECT_TRUE(Driver().hasUsedDiceOrScorecardButton);
  auto* previewShown = preview->currentlyDisplayedElement();
  ASSERT_TRUE(previewShown != nullptr && Live(previewShown->closeButton.Get()));
  previewShown->closeButton->Press();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return !Displayed(preview); }, 10.0));
  frames->TickFor(0.6);
  EXPECT_FALSE(shown->FTUEParent->ActiveInHierarchy());
  ASSERT_TRUE(Live(shown->keepOneButton.Get())) << "the claims follow the preview";

  shown->keepOneButton->Press();
  auto* customization = Ui().customizationController.Get();
  ASSERT_TRUE(
      frames->TickUntilWithin([&] { return !Displayed(page) && Displayed(customization); }, 10.0));
  ASSERT_EQ(State().currentFacesToApply.size(), 1u);
  auto* screen = customization->currentlyDisplayedElement();
  ASSERT_TRUE(screen != nullptr && !screen->originalFaceButtons.empty());
  frames->TickFor(1.0);
  screen->originalFaceButtons[0]->button->Press();
  frames->TickFor(0.5);
  ASSERT_TRUE(Live(screen->submitButton.Get()));
  screen->submitButton->Press();
  EXPECT_TRUE(frames->TickUntilWithin(
      [&] {
        return !Displayed(customization) && Driver().IsPlayerTurn() &&
               Ui().GetTopDisplayedView() == nullptr;
      },
      30.0))
      << "the game goes on";
}

// A player who has looked at the preview before gets the claims at once, with the claims'
// own preview and scorecard buttons; the scorecard button opens the scorecard popup, which the
// back key leaves open (the key is not the popup's) and its close button closes.
TEST_F(ComposedPlusGameTest, TheClaimsScorecardButtonOpensTheScorecardWhichTheBackKeyLeavesOpen) {
  Start();
  DealThirdPlusGame();
  Driver().hasUsedDiceOrScorecardButton = true;
  Elements_Roll_Mere_Wheel_Page* shown = SpinSecondTime();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(Ui().wheelPageController->isShowingFTUEDicePreviewDice);
  ASSERT_TRUE(Live(shown->keepOneButton.Get()));
  ASSERT_TRUE(Live(shown->dieFacePreviewButton.Get()));
  ASSERT_TRUE(Live(shown->scorecardButton.Get()));
  shown->scorecardButton->Press();
  auto* scorecard = Ui().scorecardPopupController.Get();
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] { return Displayed(scorecard) && !Ui().IsViewAnimating(); }, 10.0));
  EXPECT_FALSE(Ui().OnAndroidBackButtonPressed()) << "the popup leaves the key unhandled";
  frames->TickFor(1.0);
  EXPECT_TRUE(Displayed(scorecard)) << "and stays open";
  auto* card = scorecard->currentlyDisplayedElement();
  ASSERT_TRUE(card != nullptr && Live(card->closeButton.Get()));
  card->closeButton->Press();
  EXPECT_TRUE(frames->TickUntilWithin([&] { return !Displayed(scorecard); }, 10.0));
  EXPECT_TRUE(Displayed(Ui().wheelPageController.Get()));
}

// The customisation screen's help button opens the customisation's how-to and its scorecard
// button the scorecard, each over the screen, which stays for the player's choice.
TEST_F(ComposedPlusGameTest, TheCustomisationsHelpAndScorecardButtonsOpenTheirPopups) {
  Start();
  DealThirdPlusGame();
  State().currentFacesToApply = {Rollmere::Face_Yacht_Die({Rollmere::DieSymbolEnum::Wild})};
  Ui().ShowDiceCustomizationPopup();
  auto* customization = Ui().customizationController.Get();
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] { return Displayed(customization) && !Ui().IsViewAnimating(); }, 10.0));
  auto* screen = customization->currentlyDisplayedElement();
  ASSERT_NE(screen, nullptr);
  struct Case {
    const char* name;
    eng::Button* button;
    KVX::KVXIPresentableUIView* opens;
  };
  const Case cases[] = {
      {"help", screen->helpButton.Get(), Ui().unlockPopupController.Get()},
      {"scorecard", screen->scorecardButton.Get(), Ui().scorecardPopupController.Get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Live(c.button)) << "the screen's template builds the button";
    ASSERT_NE(c.opens, nullptr);
    c.button->Press();
    ASSERT_TRUE(frames->TickUntilWithin(
        [&] { return Displayed(c.opens) && !Ui().IsViewAnimating(); }, 10.0));
    EXPECT_TRUE(Displayed(customization));
    Ui().DismissView(c.opens);
    ASSERT_TRUE(frames->TickUntilWithin([&] { return !Displayed(c.opens); }, 10.0));
  }
  EXPECT_TRUE(Displayed(customization));
}

// The unlock popup, as the wheel's how-to opens it, leaves the back key unhandled and stays
// open; its close button closes it.
TEST_F(ComposedPlusGameTest, TheUnlockPopupLeavesTheBackKeyUnhandledAndStaysOpen) {
  Start();
  DealThirdPlusGame();
  Rollmere::Controller_Roll_Mere_Unlock_Popup* popup = Ui().unlockPopupController.Get();
  ASSERT_NE(popup, nullptr) << "the popup from its template";
  Ui().ShowHowToWheelPopup(nullptr);
  ASSERT_TRUE(
      frames->TickUntilWithin([&] { return Displayed(popup) && !Ui().IsViewAnimating(); }, 10.0));
  EXPECT_FALSE(Ui().OnAndroidBackButtonPressed());
  frames->TickFor(1.0);
  EXPECT_TRUE(Displayed(popup));
  auto* shown = popup->currentlyDisplayedElement();
  ASSERT_TRUE(shown != nullptr && Live(shown->closeButton.Get()));
  shown->closeButton->Press();
  EXPECT_TRUE(frames->TickUntilWithin([&] { return !Displayed(popup); }, 10.0));
}

// A finished match opens the results screen, whose two boxes each show their side's picture:
// the player's chosen avatar and the league opponent's.
TEST_F(ComposedPlusGameTest, TheResultsScreensBoxesShowBothSidesAvatars) {
  Start();
  // A game of one category and one turn.
  auto& league = *world->leagues->leaguesConfiguration->slotTypesForLeagueID.front();
  league.scoreTypes = {Rollmere::Slot_Roll_Mere_ScoreType::Chance};
  league.maxTurns = 1;
  // A league game against an opponent (the first two games have none).
  Rollmere::Statistics_Roll_Mere& statistics = Rollmere::Statistics_Roll_Mere::instance();
  statistics.numStandardGamesEverDealt = 2;
  statistics.numGamesEverDealt = 2;
  Driver().DealNextGame();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return Driver().IsPlayerTurn(); }, 60.0));
  Driver().OnRollButtonPressed();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return Driver().IsPlayerTurn(); }, 60.0));
  Driver().OnScorecardSlotClicked(Rollmere::Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(
      Rollmere::Slot_Roll_Mere_ScoreType::Chance));
  Driver().OnScoreButtonPressed();
  Rollmere::Controller_Game_Results* results = Ui().gameResultsController.Get();
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] {
        results = Ui().gameResultsController.Get();
        return Driver().IsGameComplete() && Displayed(results);
      },
      60.0));
  frames->TickFor(1.0);
  Rollmere::Elements_Game_Results* shown = results->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  const eng::SpritePtr player = Rollmere::UsersAvatarSprite();
  const eng::SpritePtr opponent = Rollmere::OpponentAvatarSprite();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(opponent, nullptr);
  struct Case {
    const char* side;
    Rollmere::Box_Results_Score* box;
    eng::SpritePtr picture;
  };
  for (const Case& c : {Case{"player", shown->playerScoreBox.Get(), player},
                        Case{"opponent", shown->opponentScoreBox.Get(), opponent}}) {
    SCOPED_TRACE(c.side);
    ASSERT_NE(c.box, nullptr);
    ASSERT_NE(c.box->avatarsCanvasGroup, nullptr) << "the box's template builds its picture";
    ASSERT_NE(c.box->avatar, nullptr);
    EXPECT_TRUE(c.box->avatar->GetSceneObject()->ActiveInHierarchy());
    EXPECT_GT(c.box->avatarsCanvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(c.box->avatar->GetSprite(), c.picture);
  }
  // The header copy carries the same two pictures.
  ASSERT_TRUE(shown->headerDummyPlayerAvatar && shown->headerDummyOpponentAvatar);
  EXPECT_EQ(shown->headerDummyPlayerAvatar->avatarSprite(), player);
  EXPECT_EQ(shown->headerDummyOpponentAvatar->avatarSprite(), opponent);
}

// The hand-held tutorial of a player whose stored switch is on: the shipped steps lead the
// player's taps through the first game's scripted turns (hold, roll, pick, score), each tap
// landing on the screen where the step points, and the tutorial ends after the last score with
// the board free again.
TEST_F(ComposedPlusGameTest, TheStoredHandheldSwitchWalksTheFirstGameByTheShippedSteps) {
  Start();
  Driver().handheldFTUETypeForStandard = true;
  Stop();
  Restart();
  Start();
  ASSERT_TRUE(Driver().handheldFTUETypeForStandard) << "the switch as stored";
  ASSERT_NE(Driver().handheldFTUESteps, nullptr) << "the shipped steps are loaded";
  ASSERT_FALSE(Driver().handheldFTUESteps->steps.empty());
  State().SetGameType(Rollmere::GameType::Standard);
  Driver().DealNextGame();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return Driver().IsPlayerTurn(); }, 60.0));
  ASSERT_TRUE(Driver().IsInHandheldTutorial());
  ASSERT_NE(Ui().handHeldFTUEController, nullptr) << "the tutorial starts at the first turn";
  testing_support::UiDriver taps(*frames);
  const auto settled = [&] {
    return Ui().handHeldFTUEController == nullptr ||
           (Driver().IsPlayerTurn() && !Ui().gameContainer().HasActiveTweeners());
  };
  std::vector<std::string> walked;
  while (Ui().handHeldFTUEController != nullptr && walked.size() < 40) {
    ASSERT_TRUE(frames->TickUntilWithin(settled, 30.0)) << "after " << walked.size() << " taps";
    Rollmere::Controller_Roll_Mere_Handheld_FTUE* tutorial = Ui().handHeldFTUEController.Get();
    if (tutorial == nullptr) break;
    const eng::Button* target = nullptr;
    for (const auto& entry : tutorial->stepsOfButtonsInFTUE()) {
      if (!entry.hasBeenClicked && entry.button) {
        target = entry.button.Get();
        break;
      }
    }
    const int32_t step = Driver().handheldFTUEStepIndex;
    ASSERT_NE(target, nullptr) << "step " << step << " names what it waits for";
    ASSERT_TRUE(target->GetSceneObject()->ActiveInHierarchy()) << "step " << step;
    walked.push_back(Driver().handheldFTUESteps->steps[static_cast<size_t>(step)].ID);
    taps.TapAt(taps.ScreenCenter(*target->GetSceneObject()));
    frames->Tick(2);
  }
  ASSERT_TRUE(frames->TickUntilWithin(settled, 30.0));
  EXPECT_EQ(Ui().handHeldFTUEController, nullptr) << "the tutorial ended";
  EXPECT_TRUE(Driver().hasCompletedHandheldFTUE);
  // Every step in its order, a step of dice taking a tap on each of its dice.
  std::vector<std::string> steps;
  for (const std::string& id : walked) {
    if (steps.empty() || steps.back() != id) steps.push_back(id);
  }
  std::vector<std::string> shipped;
  for (const auto& step : Driver().handheldFTUESteps->steps) shipped.push_back(step.ID);
  EXPECT_EQ(steps, shipped);
  // The scripted turns scored where the steps led.
  const Rollmere::Model_Roll_Mere_Game* human = Driver().humanGameModel();
  ASSERT_NE(human, nullptr);
  EXPECT_EQ(human->turnIndex, 3);
  using T = Rollmere::Slot_Roll_Mere_ScoreType;
  auto scored = [human](T type) {
    return human->allScoreSlots[static_cast<size_t>(human->GetIndexFromSlotType(type))]
        .slot.scoredValue;
  };
  EXPECT_EQ(scored(T::Sixes), 24);
  EXPECT_EQ(scored(T::LargeStraight), 40);
  EXPECT_EQ(scored(T::FullHouse), 25);
  // The board takes the player's own taps again.
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] { return Driver().IsPlayerTurn() && !Ui().gameContainer().HasActiveTweeners(); }, 30.0));
  eng::Button* roll = Ui().actionButtonController->GetActiveRollButtonForGameState();
  ASSERT_NE(roll, nullptr);
  taps.TapAt(taps.ScreenCenter(*roll->GetSceneObject()));
  EXPECT_TRUE(frames->TickUntilWithin([&] { return human->rollIndex == 1; }, 10.0));
}

// The play menu's buttons are named after their buttons, so that a touch tells them apart: a
// new game and a new plus game with no game in progress, only the skip button in a first game.
TEST_F(ComposedPlusGameTest, ThePlayMenusButtonsAreNamedAfterTheirButtons) {
  Start();
  const auto shown = [&] {
    std::vector<std::string> names;
    Ui().UpdatePlayMenu();
    ZVM::Shell::Controller_ZVM_Play_Menu* menu = Ui().playMenu();
    auto* layout = menu != nullptr ? menu->currentlyDisplayedElement() : nullptr;
    if (layout == nullptr && menu != nullptr && !menu->layoutPrefabs.empty())
      layout = menu->layoutPrefabs.front().Get();
    if (layout == nullptr) return names;
    for (const auto& button : layout->allButtons) {
      if (!button || !button->GetSceneObject()->ActiveSelf()) continue;
      const eng::Label* label = button->label.Get();
      names.push_back(button->GetSceneObject()->Name() + " \"" +
                      (label != nullptr ? label->Text() : std::string()) + "\"");
    }
    return names;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"NewGame \"New Game\"", "Plus \"New Plus Game\""}));
  State().SetGameType(Rollmere::GameType::Standard);
  Driver().DealNextGame();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return Driver().IsPlayerTurn(); }, 60.0));
  ASSERT_TRUE(Driver().IsFTUEDeal());
  EXPECT_EQ(shown(), (std::vector<std::string>{"SkipTutorial \"Skip Tutorial\""}));
}

// The plain first game (no hand-held tutorial) rolls the shipped script's dice; a player who
// holds what each turn's keep hint says rolls into the hand its scoring hint waits for, so each
// of the three scripted turns ends on its scoring hint: the four sixes, the large straight, the
// full house (the turns the hand-held tutorial walks on the same script).
TEST_F(ComposedPlusGameTest, TheFirstGamesKeepHintsRollIntoTheHandsItsScoringHintsWaitFor) {
  Start();
  ASSERT_FALSE(Driver().handheldFTUETypeForStandard);
  State().SetGameType(Rollmere::GameType::Standard);
  Driver().DealNextGame();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return Driver().IsPlayerTurn(); }, 60.0));
  ASSERT_TRUE(Driver().IsFTUEDeal());
  const Rollmere::Library_Roll_Mere_Scripted_Hint* hints = Driver().standardFTUEHintLibrary();
  ASSERT_NE(hints, nullptr) << "the shipped hints are loaded";
  const Rollmere::Model_Roll_Mere_Game* human = Driver().humanGameModel();
  ASSERT_NE(human, nullptr);
  testing_support::UiDriver taps(*frames);
  const auto settled = [&] {
    return Driver().IsPlayerTurn() && !Ui().gameContainer().HasActiveTweeners() &&
           Ui().GetTopDisplayedView() == nullptr;
  };
  const auto tap = [&](const eng::Button* button) {
    ASSERT_TRUE(Live(button));
    taps.TapAt(taps.ScreenCenter(*button->GetSceneObject()));
    frames->Tick(2);
  };
  const auto roll = [&](int32_t rollIndex) {
    ASSERT_TRUE(frames->TickUntilWithin(settled, 30.0));
    tap(Ui().actionButtonController->GetActiveRollButtonForGameState());
    ASSERT_TRUE(
        frames->TickUntilWithin([&] { return human->rollIndex == rollIndex && settled(); }, 30.0));
  };
  using T = Rollmere::Slot_Roll_Mere_ScoreType;
  struct Turn {
    const char* keep;
    const char* score;
    T slot;
    int32_t points;
  };
  const Turn turns[] = {{"T1_KeepSixes", "T1_ScoreTheSixes", T::Sixes, 24},
                        {"T2_KeepTheRun", "T2_ScoreTheStraight", T::LargeStraight, 40},
                        {"T3_KeepThePairs", "T3_ScoreTheFullHouse", T::FullHouse, 25}};
  for (std::size_t turn = 0; turn < std::size(turns); ++turn) {
    const Turn& c = turns[turn];
    SCOPED_TRACE(c.keep);
    ASSERT_EQ(human->turnIndex, static_cast<int32_t>(turn));
    roll(1);
    const Rollmere::Hint_Roll_Mere_Scripted* keep = hints->TryGetBestHintForGameModel(*human, -1);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->ID, c.keep);
    const std::optional<Rollmere::Move_Roll_Mere_Game> hold = keep->GetHintMove(*human);
    ASSERT_TRUE(hold.has_value());
    for (int32_t die = 0; die < Rollmere::Hand_Roll_Mere::NUM_DICE; ++die) {
      if (hold->diceToHold[static_cast<std::size_t>(die)] ==
          Driver().IsDiceHeld(Rollmere::Logic_Roll_Mere_Game::HUMAN, die))
        continue;
      tap(Ui().dicePlayerTray->GetButtonForDieIndex(die));
      ASSERT_TRUE(frames->TickUntilWithin(settled, 10.0));
    }
    roll(2);
    std::string hand;
    for (int32_t value : human->hand.GetDiceValues()) hand += std::to_string(value) + " ";
    const Rollmere::Hint_Roll_Mere_Scripted* score = hints->TryGetBestHintForGameModel(*human, -1);
    EXPECT_TRUE(score != nullptr && score->ID == c.score) << "the hand " << hand;
    // The hint's category is scored whatever the hand, so that the next turn is the script's.
    const int32_t slot = human->GetIndexFromSlotType(c.slot);
    tap(Ui().scoreCardController->GetButtonOfScoreSlot(slot));
    ASSERT_TRUE(frames->TickUntilWithin(
        [&] { return Driver().currentSelectedSlotIndex() == slot && settled(); }, 10.0));
    tap(Ui().actionButtonController->GetActiveScoreButtonForGameState());
    ASSERT_TRUE(frames->TickUntilWithin(
        [&] { return human->turnIndex == static_cast<int32_t>(turn) + 1 && settled(); }, 30.0));
    EXPECT_EQ(human->allScoreSlots[static_cast<std::size_t>(slot)].slot.scoredValue, c.points)
        << "the hand " << hand;
  }
}

// The stored switch without a step to stand on (no steps, an empty list, a stored step past
// the list) plays the first game without the tutorial: nothing blocks the board, whose roll
// button rolls at the player's tap.
TEST_F(ComposedPlusGameTest, TheStoredHandheldSwitchWithoutAStepLeavesTheBoardToThePlayer) {
  Start();
  Driver().handheldFTUETypeForStandard = true;
  Stop();
  Restart();
  Start();
  struct Case {
    const char* name;
    std::shared_ptr<const Rollmere::Steps_Roll_Mere_Handheld_FTUE> steps;
    int32_t storedStep;
  };
  const auto shipped = Driver().handheldFTUESteps;
  ASSERT_NE(shipped, nullptr);
  const Case cases[] = {
      {"no steps", nullptr, 0},
      {"an empty list", std::make_shared<Rollmere::Steps_Roll_Mere_Handheld_FTUE>(), 0},
      {"a stored step past the list", shipped, static_cast<int32_t>(shipped->steps.size())}};
  testing_support::UiDriver taps(*frames);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ui().DismissAllViewsImmediately();
    Rollmere::Statistics_Roll_Mere& statistics = Rollmere::Statistics_Roll_Mere::instance();
    statistics.numStandardGamesEverDealt = 0;
    statistics.numPlusGamesEverDealt = 0;
    statistics.numGamesEverDealt = 0;
    Driver().handheldFTUESteps = c.steps;
    Driver().handheldFTUEStepIndex = c.storedStep;
    State().SetGameType(Rollmere::GameType::Standard);
    Driver().DealNextGame();
    ASSERT_TRUE(frames->TickUntilWithin(
        [&] { return Driver().IsPlayerTurn() && !Ui().gameContainer().HasActiveTweeners(); },
        60.0));
    frames->TickFor(1.0);
    EXPECT_FALSE(Driver().IsInHandheldTutorial());
    EXPECT_EQ(Ui().handHeldFTUEController, nullptr) << "no tutorial without a step";
    eng::Button* roll = Ui().actionButtonController->GetActiveRollButtonForGameState();
    ASSERT_NE(roll, nullptr);
    const Rollmere::Model_Roll_Mere_Game* human = Driver().humanGameModel();
    ASSERT_EQ(human->rollIndex, 0);
    taps.TapAt(taps.ScreenCenter(*roll->GetSceneObject()));
    EXPECT_TRUE(frames->TickUntilWithin([&] { return human->rollIndex == 1; }, 10.0))
        << "the tap reached the roll button";
  }
}

// A plus game's card shows the plus game's mark, in the shipped text.
TEST_F(ComposedPlusGameTest, APlusGamesCardShowsThePlusMark) {
  Start();
  DealThirdPlusGame();
  Rollmere::Elements_Roll_Mere_Scorecard* card =
      Ui().scoreCardController->currentlyDisplayedElement();
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(card->plusModeUI.empty()) << "the card's template carries the plus mark";
  for (const auto& part : card->plusModeUI) {
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->ActiveInHierarchy()) << part->Name();
  }
  std::vector<std::string> texts;
  for (const auto& part : card->plusModeUI) {
    for (eng::Label* label : part->GetComponentsInChildren<eng::Label>(true))
      texts.push_back(label->Text());
  }
  EXPECT_EQ(texts, std::vector<std::string>{"Plus"});
}

// A face placed on one side: the completion's copies of the rows show the die before and after
// the change, and the screen closes for as long as the one-face completion clip plays.
TEST_F(ComposedPlusGameTest, APlacedFaceFillsTheCompletionRowsAndClosesForItsClip) {
  Start();
  DealThirdPlusGame();
  State().currentFacesToApply = {Rollmere::Face_Yacht_Die({Rollmere::DieSymbolEnum::Wild})};
  Ui().ShowDiceCustomizationPopup();
  auto* customization = Ui().customizationController.Get();
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] { return Displayed(customization) && !Ui().IsViewAnimating(); }, 10.0));
  Rollmere::Elements_Roll_Mere_Customization* screen = customization->currentlyDisplayedElement();
  ASSERT_NE(screen, nullptr);
  const std::size_t sides = Driver().humanGameModel()->currentDieFaces.size();
  ASSERT_EQ(screen->dummyCurrentFaceButtons.size(), screen->originalFaceButtons.size())
      << "the screen's template carries the completion's rows";
  ASSERT_EQ(screen->dummyNewFaceButtons.size(), screen->firstReplacementFaceButtons.size());
  for (const auto& face : screen->dummyNewFaceButtons) {
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->IsVisible()) << "hidden until the completion fills them";
  }
  ASSERT_TRUE(Live(screen->submitButton.Get()));
  screen->submitButton->Press();
  ASSERT_EQ(screen->selectedFaceIndexes.size(), 1u) << "one side was placed";
  const auto side = static_cast<std::size_t>(screen->selectedFaceIndexes.front());
  auto shows = [](const Rollmere::Button_Roll_Mere_Die_Face& face) {
    return std::make_pair(face.valueImage->GetSprite(),
                          face.wildOverlayImage->GetSceneObject()->ActiveSelf());
  };
  for (std::size_t i = 0; i < sides; ++i) {
    SCOPED_TRACE(i);
    const Rollmere::Button_Roll_Mere_Die_Face& before = *screen->dummyCurrentFaceButtons[i];
    const Rollmere::Button_Roll_Mere_Die_Face& after = *screen->dummyNewFaceButtons[i];
    EXPECT_TRUE(before.IsVisible());
    EXPECT_TRUE(after.IsVisible());
    EXPECT_EQ(shows(before), shows(*screen->originalFaceButtons[i]));
    EXPECT_EQ(shows(after), shows(*screen->firstReplacementFaceButtons[i]));
    EXPECT_EQ(after.wildOverlayImage->GetSceneObject()->ActiveSelf(), i == side)
        << "the placed side is the wild one";
  }
  const KVX::KVXPresentationParams* closing = customization->GetPresentationParams();
  ASSERT_NE(closing, nullptr);
  EXPECT_EQ(closing, screen->singleFacePresentationParams.get());
  ASSERT_NE(screen->singleFaceReplacementClip, nullptr);
  EXPECT_FLOAT_EQ(closing->dismissParameters().tweenDuration,
                  screen->singleFaceReplacementClip->Length());
  EXPECT_TRUE(frames->TickUntilWithin([&] { return !Displayed(customization); }, 10.0));
}

// The first plus game's customisation hint shows its text on the banner's backing, and both
// go with the banner.
TEST_F(ComposedPlusGameTest, TheFirstPlusGamesCustomisationHintShowsOnItsBacking) {
  Start();
  Rollmere::Statistics_Roll_Mere& statistics = Rollmere::Statistics_Roll_Mere::instance();
  statistics.numStandardGamesEverDealt = 2;
  statistics.numPlusGamesEverDealt = 0;
  statistics.numGamesEverDealt = 2;
  State().SetGameType(Rollmere::GameType::Plus);
  Driver().DealNextGame();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return Driver().IsPlayerTurn(); }, 60.0));
  ASSERT_TRUE(Driver().IsFTUEPlusDeal());
  State().currentWheelSpinCount = 2;
  State().currentFacesToApply = {Rollmere::Face_Yacht_Die({Rollmere::DieSymbolEnum::Wild})};
  Ui().ShowDiceCustomizationPopup();
  auto* customization = Ui().customizationController.Get();
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] { return Displayed(customization) && !Ui().IsViewAnimating(); }, 10.0));
  Rollmere::Elements_Roll_Mere_Customization* screen = customization->currentlyDisplayedElement();
  ASSERT_NE(screen, nullptr);
  Rollmere::Banner_Roll_Mere_Modular_Hint* banner = screen->hintBanner.Get();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(
      frames->TickUntilWithin([&] { return banner->GetSceneObject()->ActiveInHierarchy(); }, 10.0));
  ASSERT_NE(banner->hintTextTMP, nullptr);
  EXPECT_EQ(banner->hintTextTMP->Text(), "Slide the new face onto the die you want it on.");
  eng::Image* backing = banner->bgImage.Get();
  ASSERT_NE(backing, nullptr) << "the banner's template carries its backing";
  EXPECT_TRUE(backing->GetSceneObject()->ActiveInHierarchy());
  EXPECT_NE(backing->GetSprite(), nullptr);
  EXPECT_LT(backing->GetTransform()->SiblingIndex(),
            banner->hintTextTMP->GetTransform()->SiblingIndex())
      << "drawn behind the text";
  banner->CancelHintUI();
  EXPECT_FALSE(backing->GetSceneObject()->ActiveInHierarchy());
}

}  // namespace composed_plus_game_test
