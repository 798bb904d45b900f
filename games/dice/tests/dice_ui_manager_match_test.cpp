// The dice UI manager beside a running match: the play menu and the hint button in the
// first, tutorial, games.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/app/managers_roll_mere_app.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/flow/controller_roll_mere_warning.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/list_zvm_title_scroll.h"
#include "meta/shell/popups/elements_zvm_message_box.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"
#include "meta/shell/ui/controller_zvm_message_box.h"

namespace dice_ui_manager_match_test {

using match_test_support::GameType;
using Rollmere::Logic_Roll_Mere_Game;

// Each test drives the match that MatchRun sets up, through driver, ui, statistics and frames.
// board holds the lines that the UI's recorder appends, so a test clears it just before the step
// it wants to count.
class DiceUIManagerMatchTest : public match_test_support::MatchRun {
 protected:
  // The standard first game, a tutorial deal.
  void DealTutorial(bool handheld) {
    // The layout flag, the counters and the game type are all written before DealNextGame, so that
    // they are in place for the deal. With no game ever dealt the deal is a tutorial, which the
    // last line of this helper checks.
    driver->handheldFTUETypeForStandard = handheld;
    statistics.numStandardGamesEverDealt = 0;
    statistics.numPlusGamesEverDealt = 0;
    statistics.numGamesEverDealt = 0;
    driver->activeGameState()->SetGameType(GameType::Standard);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    // Answering false turns down the offer to skip, so the deal stays a tutorial one.
    ui->AnswerSkipTutorial(false);
    // An ASSERT returns from the function it stands in, so this helper must return void. A failure
    // here marks the test as failed, but the caller's own lines still run.
    ASSERT_TRUE(driver->IsFTUEDeal());
  }
};

TEST_F(DiceUIManagerMatchTest, ATutorialDealOffersOnlyToSkipIt) {
  DealTutorial(false);
  const ZVM::Shell::Config_ZVM_Play_Buttons buttons = ui->GetPlayMenuButtons();
  // The size check is fatal because the next lines read buttons[0].
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->labelLocKey, KVX::Localization::LocKeyFromName("ROLLMERE_SKIP_TUTORIAL"));
  EXPECT_EQ(buttons[0]->id, static_cast<int32_t>(Rollmere::RollmerePlayMenuButtons::SkipTutorial));
}

// The turn index counts from zero, so index 6 is the seventh turn.
TEST_F(DiceUIManagerMatchTest, TheHandheldTutorialKeepsTheHintButtonOffUntilTheSeventhTurn) {
  struct Case {
    bool handheld;
    int32_t turn;
    bool slotOn;
  };
  // Turns 5 and 6 stand on either side of the handheld limit. The third case, turn 2 with the flag
  // off, shows that the limit does not hold for the other tutorial.
  for (const Case& c : {Case{true, 5, false}, Case{true, 6, true}, Case{false, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.handheld << " " << c.turn);
    DealTutorial(c.handheld);
    // The index is written straight into the model instead of playing the turns. It comes before
    // the request for the button, so that request already meets the turn of this case.
    driver->humanGameModel()->turnIndex = c.turn;
    ui->SetToolbarHintButtonInteractable(true);
    EXPECT_TRUE(ui->toolbarHintButtonInteractable);  // the wanted value is kept
    // The wanted value and the slot can differ: for handheld turn 5 the first is true while the
    // slot is off.
    EXPECT_EQ(ui->toolbarHintSlotInteractable(), c.slotOn);
  }
}

TEST_F(DiceUIManagerMatchTest, ThePlayMenuWaitsWhileTheMatchDeals) {
  // This drops the lines from the set-up, so the counts below come from this test's two calls
  // alone.
  board.clear();
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::Dealing);
  ui->ShowPlayMenu();
  // std::count gives a number, so EXPECT_FALSE passes just when no such line was recorded.
  EXPECT_FALSE(std::count(board.begin(), board.end(), "ShowPlayMenu"));
  // The second call differs from the first only in the turn state, so the state must be what held
  // the menu back.
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::None);
  ui->ShowPlayMenu();
  // The count covers both calls. One line means that the refused call left nothing behind to be
  // replayed with the second.
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowPlayMenu"), 1);
}

// The forfeit box on screen now, or null.
ZVM::Shell::Controller_ZVM_Message_Box* ShownBox() {
  // The cast gives null both when no view is displayed and when the top view is of another kind.
  return dynamic_cast<ZVM::Shell::Controller_ZVM_Message_Box*>(
      KVX::KVXUIManager::instance()->GetTopDisplayedView());
}

TEST_F(DiceUIManagerMatchTest, ThePlayMenuBringsTheExperienceBarAndItsCancelTakesBothAway) {
  ASSERT_NE(ui->playMenu(), nullptr);
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::None);
  // The bar is hidden first, so that a true flag after ShowPlayMenu can come only from the steps
  // that follow.
  ui->HideProgressionUI();
  ASSERT_FALSE(ui->progressionUIShowing);
  ui->ShowPlayMenu();
  frames->TickFor(0.5);
  EXPECT_TRUE(ui->IsViewDisplayed(ui->playMenu()));
  EXPECT_TRUE(ui->progressionUIShowing) << "the bar shows with the menu";
  // The cancel handler is called on the controller itself, so this test covers what follows a
  // cancel and not the tap that leads to it.
  ui->playMenu()->OnCancelButtonPressed();
  frames->TickFor(1.0);
  EXPECT_FALSE(ui->IsViewDisplayed(ui->playMenu()));
  EXPECT_FALSE(ui->progressionUIShowing);
}

TEST_F(DiceUIManagerMatchTest, ANewGameDealsAtOnceBeforeAnyMoveAndAsksFirstAfterOne) {
  struct Case {
    const char* name;
    bool moved;
    int confirmButton;  // 0: no box expected; 1 cancel; 2 confirm
  };
  for (const Case& c : {Case{"before any move", false, 0}, Case{"after a move, cancelled", true, 1},
                        Case{"after a move, confirmed", true, 2}}) {
    SCOPED_TRACE(c.name);
    // The counters are set again on each pass, so that a case does not depend on what the deals of
    // an earlier case did to them.
    statistics.numStandardGamesEverDealt = 3;
    statistics.numGamesEverDealt = 3;
    // The first case leaves the game type at Plus, so it is put back to Standard before the next
    // deal.
    driver->activeGameState()->SetGameType(GameType::Standard);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
    if (c.moved) PlayHumanTurn();
    ASSERT_TRUE(WaitForPlayerTurn());
    // This checks the condition that separates the cases: whether a move was made decides if the
    // box is expected.
    ASSERT_EQ(driver->HasPlayerMadeMove(), c.moved);
    // The clearing comes after the deal and the turn, so any deal line found later belongs to the
    // call below.
    board.clear();
    ui->DealNewGameFromPlayMenu(GameType::Plus, false, true);
    EXPECT_TRUE(ui->playMenuDealNewGameClicked);
    // The recorded line spells out the arguments of the call: GameType::Plus appears as 1,
    // followed by the two flags, false and true.
    const std::string dealt = "DealNewGame(1, false, true)";
    if (c.confirmButton == 0) {
      // No frame runs between the call and this check, so without a move the deal must happen
      // inside the call itself.
      EXPECT_EQ(std::count(board.begin(), board.end(), dealt), 1);
      EXPECT_EQ(ShownBox(), nullptr);
      EXPECT_EQ(driver->activeGameState()->gameType, GameType::Plus);
      continue;
    }
    EXPECT_EQ(std::count(board.begin(), board.end(), dealt), 0) << "the box asks first";
    ZVM::Shell::Controller_ZVM_Message_Box* box = ShownBox();
    ASSERT_NE(box, nullptr);
    ZVM::Shell::Elements_ZVM_Message_Box* layout = box->currentlyDisplayedElement();
    ASSERT_NE(layout, nullptr);
    // The label proves that button2 is the one that forfeits. The choice of button below relies on
    // it.
    EXPECT_EQ(layout->button2->GetSceneObject()->GetComponentInChildren<eng::Label>()->Text(),
              KVX::Localization::LocStringExtentions::Get(
                  KVX::Localization::LocKeyFromName("ROLLMERE_FORFEIT_GAME_CONFIRM")));
    (c.confirmButton == 1 ? layout->button1 : layout->button2)->OnClick().Invoke();
    frames->Tick(30);
    if (c.confirmButton == 1) {
      // Cancelling must leave the old game running, so neither a deal line nor the end of the game
      // may follow.
      EXPECT_EQ(std::count(board.begin(), board.end(), dealt), 0);
      EXPECT_TRUE(driver->IsGameInProgress()) << "the game goes on";
    } else {
      // This is the same line as in the case without a box, so the game type and both flags must
      // come through the question unchanged.
      EXPECT_EQ(std::count(board.begin(), board.end(), dealt), 1);
      EXPECT_EQ(driver->activeGameState()->gameType, GameType::Plus);
    }
  }
}

TEST_F(DiceUIManagerMatchTest, TheInfoGateIsShutWhileDealingWithoutAGameAndWhileTheBoardAnimates) {
  EXPECT_FALSE(ui->ShouldShowInfoPopupOrTooltip()) << "no game";
  statistics.numStandardGamesEverDealt = 3;
  statistics.numGamesEverDealt = 3;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  // The gate need not be open as soon as the turn begins, so frames run until it is. The limit of
  // 200 makes the test fail, not hang, if the gate stays shut.
  ASSERT_TRUE(frames->TickUntil([this] { return ui->ShouldShowInfoPopupOrTooltip(); }, 200));
  board.clear();
  ui->TryShowUpperBonusInfoPopup();
  // This shows that an open gate does leave a line, which gives the zero count for the other popup
  // below its meaning.
  EXPECT_EQ(std::count(board.begin(), board.end(), "TryShowUpperBonusInfoPopup"), 1);
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::Dealing);
  EXPECT_FALSE(ui->ShouldShowInfoPopupOrTooltip());
  ui->ShowBonusQuintzoInfoPopup();
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowBonusQuintzoInfoPopup"), 0);
  // The turn state goes back to the active turn, so that the closed gate after the roll cannot be
  // put down to dealing.
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::PlayerActiveTurn);
  // A roll animates the board.
  driver->OnRollButtonPressed();
  // No frame has run since the button was pressed, so the gate is read while the roll is still
  // under way.
  EXPECT_FALSE(ui->ShouldShowInfoPopupOrTooltip());
}

// A forfeit answer that takes the UI away.
TEST_F(DiceUIManagerMatchTest, AForfeitAnswerThatDestroysTheUIEndsTheDealQuietly) {
  statistics.numStandardGamesEverDealt = 3;
  statistics.numGamesEverDealt = 3;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  for (bool confirmed : {false, true}) {
    SCOPED_TRACE(confirmed);
    // The callback holds a reference to this local, so the frames that may deliver the answer run
    // inside the same pass of the loop.
    bool answered = false;
    ZVM::Shell::Controller_ZVM_Message_Box* box =
        ui->ShowForfeitConfirmationDialog([this, &answered](bool) {
          // The flag is set before the UI is destroyed. The lambda captures the test and not the
          // manager, so it can still reach its own data afterwards.
          answered = true;
          // DestroyImmediate takes the manager away while its own answer is being handled, so the
          // code that called back must not touch the manager on return.
          eng::DestroyImmediate(ui->GetSceneObject());
        });
    ASSERT_NE(box, nullptr);
    (confirmed ? box->currentlyDisplayedElement()->button2
               : box->currentlyDisplayedElement()->button1)
        ->OnClick()
        .Invoke();
    frames->Tick(30);
    EXPECT_TRUE(answered);
    // The handle turns false once its object is destroyed, which is how the test sees that the UI
    // is gone.
    EXPECT_FALSE(ui);
    // Only the first pass needs a replacement, because the loop ends after the second.
    if (!confirmed) {
      // A new UI for the next case.
      ui = eng::SceneObject::Create("UI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
      // The recorder was set on the destroyed manager, so the new one needs its own to write to
      // board.
      ui->SetRecorder([this](const std::string& line) { board.push_back(line); });
    }
  }
}

TEST_F(DiceUIManagerMatchTest,
       TheWarningBoxComesFromItsTemplateAndItsTickedBoxStopsFurtherWarnings) {
  // Registering the templates comes before the popup is asked for, because its path below is built
  // from one of their names and must lead to a template by then.
  Rollmere::Template_Roll_Mere_Popups::Register();
  auto defs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
  defs->warningPopupPath.SetAssetPath(ZVM::Shell::Template_ZVM_Shell_Popups::AssetPath(
      Rollmere::Template_Roll_Mere_Popups::WarningName));
  ui->_prefabDefs = defs;
  statistics.numStandardGamesEverDealt = 3;
  statistics.numGamesEverDealt = 3;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  // The setting must start off, or the true value at the end would prove nothing about the ticked
  // box.
  ASSERT_FALSE(driver->NeverShowAreYouSureWarnings());
  ui->ShowWarningPopup(Rollmere::Slot_Roll_Mere_ScoreType::FullHouse);
  frames->Tick(20);
  auto* box = dynamic_cast<Rollmere::Controller_Roll_Mere_Warning*>(
      KVX::KVXUIManager::instance()->GetTopDisplayedView());
  ASSERT_NE(box, nullptr);
  // The top view and the manager's own handle must be the same object, since the last check reads
  // only the handle.
  ASSERT_EQ(box, ui->warningPopupController.Get());
  // The cast is needed because the warning has fields of its own, such as the icons, beyond those
  // of the general box layout.
  auto* layout =
      dynamic_cast<Rollmere::Elements_Roll_Mere_Warning*>(box->currentlyDisplayedElement());
  ASSERT_NE(layout, nullptr);
  // The score type passed to ShowWarningPopup picks the icon: FullHouse turns its own on and
  // leaves the other off.
  EXPECT_TRUE(layout->FullHouseIcon->ActiveSelf());
  EXPECT_FALSE(layout->QuintzoIcon->ActiveSelf());
  // The box is ticked before button2 is pressed. The setting is read only after both, so the test
  // does not say which of the two stores it.
  layout->checkBoxToggle->SetIsOn(true);
  layout->button2->OnClick().Invoke();
  frames->Tick(30);
  EXPECT_TRUE(driver->NeverShowAreYouSureWarnings());
  EXPECT_FALSE(ui->warningPopupController) << "the box closes and goes";
}

TEST_F(DiceUIManagerMatchTest, ADealHidesTheProgressionBarAndAForfeitTurnsTheHintButtonOff) {
  ui->ShowProgressionUI(false, nullptr);
  // The bar must be showing first, otherwise finding it hidden later would mean nothing.
  ASSERT_TRUE(ui->progressionUIShowing);
  statistics.numStandardGamesEverDealt = 3;
  statistics.numGamesEverDealt = 3;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  ui->SetUIForGameInProgress();
  EXPECT_FALSE(ui->progressionUIShowing);
  ui->SetToolbarHintButtonInteractable(true);
  ASSERT_TRUE(ui->toolbarHintButtonInteractable);
  ASSERT_TRUE(driver->ForfeitGame());
  // A forfeit clears the wanted value itself. The handheld tutorial differs: there the wanted
  // value stays true and only the slot is off.
  EXPECT_FALSE(ui->toolbarHintButtonInteractable);
  EXPECT_FALSE(ui->toolbarHintSlotInteractable());
}

TEST_F(DiceUIManagerMatchTest,
       TheCheckpointPopupWaitsOffFromTheFirstUpdateAndShowsOnceUntilDismissed) {
  Rollmere::Template_Roll_Mere_Popups::Register();
  auto defs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
  defs->checkpointPopupPath.SetAssetPath(ZVM::Shell::Template_ZVM_Shell_Popups::AssetPath(
      Rollmere::Template_Roll_Mere_Popups::CheckpointName));
  // The definitions must be set before DoFirstUpdate, which creates the checkpoint popup from its
  // path.
  ui->_prefabDefs = defs;
  ui->DoFirstUpdate();
  ASSERT_TRUE(ui->checkpointPopupController);
  Rollmere::Controller_Checkpoint* popup = ui->checkpointPopupController.Get();
  // The popup exists from the first update on, but its object stays inactive until it is shown.
  EXPECT_FALSE(popup->GetSceneObject()->ActiveSelf());
  statistics.numStandardGamesEverDealt = 3;
  statistics.numGamesEverDealt = 3;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  ui->ShowCheckpointPopup();
  ui->ShowCheckpointPopup();  // already showing: nothing more
  frames->Tick(20);
  EXPECT_TRUE(ui->IsViewDisplayed(popup));
  EXPECT_EQ(ui->GetTopDisplayedView(), popup);
  ui->DismissCheckpointPopup();
  frames->Tick(30);
  EXPECT_FALSE(ui->IsViewDisplayed(popup));
  // Without an argument the question covers any view. Had the second call put the popup on the
  // stack again, one dismissal would leave a copy displayed.
  EXPECT_FALSE(ui->IsViewDisplayed()) << "it was on the stack once";
}

// A burst promotion that is configured and counts its showings.
class CountingBurst final : public Rollmere::Port_Roll_Mere_Cross_Promo {
 public:
  // Being configured is not enough for a showing to count: shown rises only when
  // DisplayBurstPromotionForDate is called.
  bool cpxBurstConfigured() override { return true; }
  bool DisplayBurstPromotionForDate(rt::DateTime) override {
    ++shown;
    return true;
  }
  int shown = 0;
};

TEST_F(DiceUIManagerMatchTest,
       TheEndGamePromptComesOnceASessionAfterACompletedGameAndADayAfterInstall) {
  CountingBurst burst;
  Rollmere::Managers_Roll_Mere_App& managers = Rollmere::Managers_Roll_Mere_App::installed();
  // The installed managers and the install time are shared beyond this test, so both are kept here
  // and put back at the end. The checks between are EXPECTs, which let the test go on to those
  // last lines after a failure.
  const auto keptPromo = managers.crossPromo;
  const rt::DateTime keptInstall = KVX::KVXAppSessionInfo::freshInstallDateTime;
  managers.crossPromo = [&burst]() -> Rollmere::Port_Roll_Mere_Cross_Promo* { return &burst; };
  // Thirty hours is more than a day and the argument stands for a win, so the missing completed
  // game is the one thing left to refuse the prompt.
  KVX::KVXAppSessionInfo::freshInstallDateTime =
      KVX::KVXDateTime::Now() - rt::TimeSpan::FromHours(30.0);
  driver->hasCompletedGameThisSession = false;
  EXPECT_FALSE(ui->AttemptToDisplayEndGamePrompt(true)) << "no game completed yet";
  EXPECT_EQ(burst.shown, 0);
  driver->hasCompletedGameThisSession = true;
  // Now a game is completed but the install is two hours old and there is no win, so the prompt is
  // refused for a different reason.
  KVX::KVXAppSessionInfo::freshInstallDateTime =
      KVX::KVXDateTime::Now() - rt::TimeSpan::FromHours(2.0);
  EXPECT_FALSE(ui->AttemptToDisplayEndGamePrompt(false)) << "installed today, no win";
  EXPECT_EQ(burst.shown, 0);
  KVX::KVXAppSessionInfo::freshInstallDateTime =
      KVX::KVXDateTime::Now() - rt::TimeSpan::FromHours(30.0);
  EXPECT_TRUE(ui->AttemptToDisplayEndGamePrompt(false));
  EXPECT_EQ(burst.shown, 1);
  // Even with a win the second request is refused, and the count stays at 1.
  EXPECT_FALSE(ui->AttemptToDisplayEndGamePrompt(true)) << "once a session";
  EXPECT_EQ(burst.shown, 1);
  // The provider refers to the local burst, so it must be replaced before burst goes out of scope.
  managers.crossPromo = keptPromo;
  KVX::KVXAppSessionInfo::freshInstallDateTime = keptInstall;
}

TEST_F(DiceUIManagerMatchTest, APreviewWithoutAValidGameIsLoggedAndOpensNothing) {
  board.clear();
  {
    // The capture lasts for this block only, so it holds nothing from the deal further down.
    eng::LogCapture capture;
    ui->ShowDieFacePreviewPopup();
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error,
                                 "Unable to preview die faces for missing or invalid game state."));
  }
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowDieFacePreviewPopup"), 0);
  statistics.numStandardGamesEverDealt = 3;
  statistics.numGamesEverDealt = 3;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  // The Try call leads to the same recorded line as ShowDieFacePreviewPopup, once there is a valid
  // game.
  ui->TryShowDiceFacePreviewPopup();
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowDieFacePreviewPopup"), 1);
}

TEST_F(DiceUIManagerMatchTest, ClosingTheLeaguesHubByItsButtonAfterACompletedGameShowsThePlayMenu) {
  // A first game of one category and one turn, without an opponent: one turn completes it.
  leagues->leaguesConfiguration->slotTypesForLeagueID.front()->scoreTypes = {
      Rollmere::Slot_Roll_Mere_ScoreType::Chance};
  // With one turn at most, the single PlayHumanTurn below is enough to complete the game.
  leagues->leaguesConfiguration->slotTypesForLeagueID.front()->maxTurns = 1;
  statistics.numStandardGamesEverDealt = 0;
  statistics.numGamesEverDealt = 0;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->AnswerSkipTutorial(false);
  ui->hintBanner.CancelHintUI();
  board.clear();
  ui->HandleLeaguesHubCloseButtonClicked(true);
  // The argument says that the close button was used. That is not enough while the game is still
  // in progress.
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowPlayMenu"), 0) << "the game goes on";
  PlayHumanTurn();
  ASSERT_TRUE(frames->TickUntil([this] { return driver->IsGameComplete(); }, 400));
  // ShowPlayMenu is held back in the Dealing state, so the state is set to None to leave the close
  // button as the only difference between the two calls below.
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::None);
  board.clear();
  ui->HandleLeaguesHubCloseButtonClicked(false);
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowPlayMenu"), 0) << "not by its close button";
  ui->HandleLeaguesHubCloseButtonClicked(true);
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowPlayMenu"), 1);
}

TEST_F(DiceUIManagerMatchTest,
       TheCustomisationScreensDismissalRepaintsBothTraysBeforeTheMatchGoesOn) {
  statistics.numStandardGamesEverDealt = 3;
  statistics.numGamesEverDealt = 3;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  board.clear();
  ui->OnCustomizationPopupDismissed();
  const auto player = std::find(board.begin(), board.end(), "RefreshPlayerDice");
  const auto opponent = std::find(board.begin(), board.end(), "RefreshOpponentDice");
  // Both lines must be found before their places are compared, since end() would make the
  // comparison meaningless.
  ASSERT_NE(player, board.end());
  ASSERT_NE(opponent, board.end());
  // Both iterators point into board, so the smaller one is the line recorded earlier: the player's
  // dice come first.
  EXPECT_LT(player, opponent);
}

// The dice game's experience bar lists the titles without the tabs of their two forms.
TEST_F(DiceUIManagerMatchTest, TheFirstUpdateTakesTheTitleFormTabsOffTheExperienceBar) {
  using ZVM::Progression::UI::Controller_ZVM_Progression;
  using ZVM::Progression::UI::Elements_ZVM_Progression;
  auto* root = eng::SceneObject::Create("ProgressionBar");
  root->AddComponent<eng::LayoutRect>();
  auto* bar = root->AddComponent<Controller_ZVM_Progression>();
  auto* layouts = eng::SceneObject::Create("Layouts", root);
  // The parent is inactive, so the layout built under it serves as a template and is not itself on
  // show.
  layouts->SetActive(false);
  auto* layoutObject = eng::SceneObject::Create("Any", layouts);
  layoutObject->AddComponent<eng::LayoutRect>();
  auto* layout = layoutObject->AddComponent<Elements_ZVM_Progression>();
  auto* listObject = eng::SceneObject::Create("Titles", layoutObject);
  listObject->AddComponent<eng::LayoutRect>();
  auto* list = listObject->AddComponent<ZVM::Progression::UI::List_ZVM_Title_Scroll>();
  // This is the tab area that the first update has to switch off.
  list->tabAreaParent =
      eng::SceneObject::Create("Tabs", listObject)->AddComponent<eng::LayoutRect>();
  layout->titleList = list;
  bar->layoutPrefabs.emplace_back(layout);
  bar->Init(ui->currentLayout, ui->supportedLayouts());
  // The tabs are looked up through the displayed element and not through list, because the layout
  // on show is the one the manager must change.
  Elements_ZVM_Progression* shown = bar->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->titleList);
  ASSERT_TRUE(shown->titleList->tabAreaParent);
  eng::SceneObject* tabs = shown->titleList->tabAreaParent->GetSceneObject();
  // The tabs must start active, so that finding them off later is the work of DoFirstUpdate.
  ASSERT_TRUE(tabs->ActiveSelf());
  // The bar has to be handed over before the first update, since that is when the tabs are
  // switched off.
  ui->SetProgressionBarController(bar);
  ui->DoFirstUpdate();
  EXPECT_FALSE(tabs->ActiveSelf());
  // The manager lets go of the bar before it is destroyed, so it is not left holding a bar that is
  // gone.
  ui->SetProgressionBarController(nullptr);
  eng::DestroyImmediate(root);
}

}  // namespace dice_ui_manager_match_test
