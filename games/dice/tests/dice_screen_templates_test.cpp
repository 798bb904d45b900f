// The dice screens the match world makes from its templates: every template path of the
// dice UI manager is set and loads, and each screen with buttons opens from its template
// through the UI manager's own call and answers a real tap on its button at the button's
// place on the screen; a tap whose listener destroys the screen leaves the match playing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/date_time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/model/die_symbol_enum.h"
#include "games/dice/model/face_yacht_die.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/container_roll_mere_game.h"
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/flow/controller_roll_mere_onboarding_popups.h"
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_warning.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/templates_roll_mere_screens.h"
#include "games/dice/tests/match_test_support.h"
#include "games/dice/tests/screens_run.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/shell/fx/animation_zvm_victory.h"
#include "meta/shell/popups/controller_ui_continue_game_popup.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "testing/ui_driver.h"

namespace dice_screen_templates_test {

using match_test_support::GameType;
using Rollmere::Manager_Roll_Mere_UI;

using match_test_support::ShownUnder;

// Opens the dice screens from their templates through the UI manager and the league's UI manager,
// then taps their buttons at the place they have on the screen. One table of cases drives two
// tests: the first checks what a tap does, the second destroys the screen inside the tap and then
// checks that the match still takes a roll. Other tests check that the template paths load, that
// the continue popup works on the view stack, and that the board's facade returns the parts on
// screen. The cases share one running world, so open views are dismissed and the recorded answers
// cleared between them.
class DiceScreenTemplatesTest : public match_test_support::ScreensRun {
 public:
  // The screens' callbacks append here. The checks compare the whole list, so a callback that runs
  // twice, or the wrong one of a pair, fails the case.
  std::vector<std::string> answers;
};

TEST_F(DiceScreenTemplatesTest, EveryTemplatePathOfTheComposedWorldIsSetAndLoads) {
  ASSERT_TRUE(ui->_prefabDefs);
  const auto paths = Rollmere::Templates_Roll_Mere_Screens::Paths(*ui->_prefabDefs);
  // A fixed count, so adding or removing a path in the list means changing this number too.
  EXPECT_EQ(paths.size(), 44u);
  for (const auto& [name, path] : paths) {
    SCOPED_TRACE(name);
    // Stops the test at an unset path, since the load on the next line needs a set one. A path
    // that is set but doesn't load fails softly, and the loop goes on to the next name.
    ASSERT_TRUE(path->IsSet());
    EXPECT_NE(path->LoadFromResources<eng::ObjectTemplate>(), nullptr);
  }
  const ZVM::Leagues::Definitions_ZVM_Leagues_Prefab* league = leagues->GetLeaguesPrefabDefs();
  ASSERT_NE(league, nullptr);
  EXPECT_TRUE(league->leaguesHubControllerPrefab);
  EXPECT_EQ(league->leaguesHubFooterPrefabs.size(), 1u);
  EXPECT_TRUE(league->leaguesInfoPopupPrefab);
  EXPECT_TRUE(league->leaguesPromotedPrefab);
  EXPECT_TRUE(league->leaguesTallyBadgePrefab);
  // The views the first update made from them.
  EXPECT_TRUE(ui->toolbarController());
  EXPECT_TRUE(ui->playMenu());
  EXPECT_TRUE(ui->toastSystem());
  EXPECT_TRUE(ui->tooltipsController);
  EXPECT_TRUE(ui->checkpointPopupController);
  EXPECT_TRUE(ui->wheelPageController);
  // The results screen's promotion tray, copied under the root with its variants made.
  ASSERT_TRUE(ui->resultsScreenCrossPromoTray);
  EXPECT_TRUE(ui->resultsScreenCrossPromoTray->crossPromoTray);
  EXPECT_TRUE(ui->customizationController);
  EXPECT_TRUE(ui->playerBubblesController);
  EXPECT_TRUE(leagues->uiManager->leaguesHubController);
  EXPECT_TRUE(leagues->uiManager->leaguesPointsTallyBadge);
  EXPECT_TRUE(ui->youWinAnimUI());
  EXPECT_TRUE(ui->experienceAnimationUI());
  // The progression bar, made once a progression manager runs, with its level and amount.
  auto* bar = ui->InstantiateMultiLayoutUI<ZVM::Progression::UI::Controller_ZVM_Progression>(
      &ui->_prefabDefs->progressionBarPath);
  ASSERT_NE(bar, nullptr);
  // Checked before front() is called, which is undefined on an empty vector.
  ASSERT_FALSE(bar->layoutPrefabs.empty());
  const auto* layout = bar->layoutPrefabs.front().Get();
  EXPECT_TRUE(layout->barLvlLabel && layout->barXPLabel && layout->sliderXP);
}

// A paused session's continue popup, which counts down to the expiry.
class Continue final : public Corvel::Game::Popup_Continue_Game::IListener {
 public:
  // Counts the calls instead of setting a flag, so a test can tell one resume from two.
  void OnExpire() override { ++expired; }
  void OnResume() override { ++resumed; }
  int expired = 0;
  int resumed = 0;
};

// The server's clock the countdown reads.
struct FixedServerClock final : Corvel::Util::IServerClock {
  // The time never moves. With an expiry of 12:05 the countdown stays at five minutes however many
  // frames run, so the popup can't time out during a test.
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 31, 12, 0, 0); }
  // Gives the same time as the other call, so the result doesn't depend on which of the two the
  // countdown reads.
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

TEST_F(DiceScreenTemplatesTest, TheSessionsContinuePopupOpensFromItsTemplateWithItsParts) {
  // Set before the popup is opened, because the countdown reads the time from this port.
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>());
  const rt::DateTime expiry = rt::DateTime(2026, 12, 31, 12, 5, 0);
  Continue listener;
  ui->ShowContinueGamePopupController(expiry, &listener);
  Corvel::Game::Popup_Continue_Game* popup = ui->continueGamePopupController();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsOpen());
  // The "(Clone)" suffix marks an object instantiated from a template, and the name in front of it
  // says which one.
  EXPECT_EQ(popup->GetSceneObject()->Name(), "ContinueGamePopup(Clone)")
      << "made from the template";
  ASSERT_TRUE(popup->remainTime);
  ASSERT_TRUE(popup->goGamePause && popup->goTimesUp);
  EXPECT_TRUE(popup->goGamePause->ActiveSelf()) << "paused, not yet timed out";
  // A second request while it is open changes nothing.
  ui->ShowContinueGamePopupController(expiry, &listener);
  // The same pointer as before shows that the second request neither replaced the popup nor closed
  // it.
  EXPECT_EQ(ui->continueGamePopupController(), popup);
  // The port is static and would keep this clock for later tests, so the test gives it back.
  Corvel::Util::FoundationPorts::SetServerClock(nullptr);
}

// The continue popup is a popup of the UI manager's stack: shown on it over the board, and its
// resume takes it off again.
TEST_F(DiceScreenTemplatesTest, TheContinuePopupGoesOnTheViewStackAndItsResumeDismissesIt) {
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>());
  Continue listener;
  ui->ShowContinueGamePopupController(rt::DateTime(2026, 12, 31, 12, 5, 0), &listener);
  Corvel::Game::Popup_Continue_Game* popup = ui->continueGamePopupController();
  ASSERT_NE(popup, nullptr);
  // This handle reads as null once the object is destroyed, which makes it usable after the
  // resume. The raw popup and view pointers can't tell.
  const eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
  // The popup's logic and its view are two components on one object. The stack knows the view,
  // while the UI manager hands out the popup.
  auto* view = object->GetComponent<ZVM::Shell::Controller_UI_ContinueGame_Popup>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ui->GetTopDisplayedView(), view) << "shown on the view stack";
  EXPECT_TRUE(ui->IsViewDisplayed(view));
  popup->OnClickResume();
  EXPECT_EQ(listener.resumed, 1);
  // The UI manager forgets the popup at once, but its view may stay on the stack for some frames,
  // hence the wait that follows.
  EXPECT_EQ(ui->continueGamePopupController(), nullptr) << "no longer the open popup";
  // Either ending counts, a destroyed object or a view taken off the stack. The handle is tested
  // first, so the stack isn't asked about an object that is gone. The wait gives up after 200
  // ticks.
  ASSERT_TRUE(frames->TickUntil([&] { return !object || !ui->IsViewDisplayed(view); }, 200));
  // Another second of frames shows that the view doesn't come back.
  frames->TickFor(1.0);
  EXPECT_FALSE(object && ui->IsViewDisplayed(view)) << "dismissed from the stack";
  // It opens again on the next pause.
  ui->ShowContinueGamePopupController(rt::DateTime(2026, 12, 31, 12, 5, 0), &listener);
  ASSERT_NE(ui->continueGamePopupController(), nullptr);
  EXPECT_TRUE(ui->continueGamePopupController()->IsOpen());
  Corvel::Util::FoundationPorts::SetServerClock(nullptr);
}

// The board's facade answers the tutorial's lookups with the parts on screen: a score slot
// asked for either player is the player's, the dice and their buttons are the player's tray's,
// the footer buttons the action buttons', and the dimmers are the scorecard's.
TEST_F(DiceScreenTemplatesTest, TheBoardsFacadeAnswersWithThePartsOnScreen) {
  // A fatal failure inside Deal() returns from Deal() only. The wrapper ends this test as well, so
  // the lookups below don't run on a board that was never dealt.
  ASSERT_NO_FATAL_FAILURE(Deal());
  Rollmere::Container_Roll_Mere_Game& board = ui->gameContainer();
  Rollmere::Controller_Roll_Mere_Scorecard* card = ui->scoreCardController.Get();
  Rollmere::Controller_Roll_Mere_Player_Tray* tray = ui->dicePlayerTray.Get();
  Rollmere::Controller_Roll_Mere_Action_Button* buttons = ui->actionButtonController.Get();
  ASSERT_TRUE(card && tray && buttons && ui->diceOpponentTray && ui->gameInfoPanelController);
  EXPECT_EQ(board.scoreCardController(), card);
  EXPECT_EQ(board.dicePlayerTray(), tray);
  for (int32_t slot : {0, 6, 12}) {
    SCOPED_TRACE(slot);
    // The scorecard itself does tell the two players apart, true being the player. The facade must
    // return this cell for either value.
    eng::Transform* mine = card->GetTransformOfScoreSlot(slot, true);
    ASSERT_NE(mine, nullptr);
    // Proves that the two cells differ. If they were the same, the facade checks below would pass
    // without showing anything.
    EXPECT_NE(card->GetTransformOfScoreSlot(slot, false), mine) << "the opponent has a cell";
    EXPECT_EQ(board.GetTransformOfScoreSlot(slot, false), mine) << "the player's, asked or not";
    EXPECT_EQ(board.GetTransformOfScoreSlot(slot, true), mine);
    EXPECT_EQ(board.GetTransformOfScoreSlotCategoryButton(slot, false),
              card->GetTransformOfScoreSlotCategoryButton(slot, true));
    EXPECT_NE(board.GetButtonOfScoreSlot(slot), nullptr);
    EXPECT_EQ(board.GetButtonOfScoreSlot(slot), card->GetButtonOfScoreSlot(slot));
    EXPECT_EQ(board.GetButtonOfScoreCategory(slot), card->GetButtonOfScoreCategory(slot));
  }
  EXPECT_EQ(board.GetScoreCategoryTooltipButtons(), card->GetScoreCategoryButtons());
  // Two empty lists would also compare equal, so the list must have entries for the line above to
  // mean something.
  EXPECT_FALSE(board.GetScoreCategoryTooltipButtons().empty());
  for (int32_t die = 0; die < 5; ++die) {
    SCOPED_TRACE(die);
    ASSERT_NE(board.GetButtonForDieIndex(die), nullptr);
    EXPECT_EQ(board.GetButtonForDieIndex(die), tray->GetButtonForDieIndex(die));
    // The opponent's tray has its own button for the same index, so a facade that looked in the
    // wrong tray would fail here.
    EXPECT_NE(board.GetButtonForDieIndex(die), ui->diceOpponentTray->GetButtonForDieIndex(die));
    EXPECT_EQ(board.GetTransformOfDiceSuperContainer(die), tray->GetTransformOfDice(die));
  }
  ASSERT_NE(board.GetActiveRollButtonForGameState(), nullptr);
  EXPECT_EQ(board.GetActiveRollButtonForGameState(), buttons->GetActiveRollButtonForGameState());
  // Compares the two answers without asking for a button, so it also holds if both are null in
  // this state of the game.
  EXPECT_EQ(board.GetActiveScoreButtonForGameState(), buttons->GetActiveScoreButtonForGameState());
  EXPECT_NE(board.GetHintHighlightForRollButton(), nullptr);
  EXPECT_NE(board.GetHintHighlightForScoreButton(), nullptr);
  auto* panel = ui->gameInfoPanelController->currentlyDisplayedElement();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(board.GetCurrentSettingsButton(), nullptr);
  // The settings button comes from the panel layout displayed at the moment, so the panel is
  // looked up first.
  EXPECT_EQ(board.GetCurrentSettingsButton(), panel->settingsButton.Get());
  EXPECT_EQ(board.GetOpponentDiceTrayTransform(), ui->diceOpponentTray->GetTransform());
  // The check below depends on this field being empty: with no destination of its own, the board
  // falls back to the action buttons' spot.
  ASSERT_EQ(board.customizationCompleteDestination, nullptr) << "the running board sets none";
  EXPECT_NE(board.GetDestinationTransformForCustomizationComplete(), nullptr);
  EXPECT_EQ(board.GetDestinationTransformForCustomizationComplete(),
            buttons->GetDestinationTransformForCustomizationComplete())
      << "the customised die lands on the action buttons' spot";
  // Copied out of the model, so the tween is asked for with a hand that later changes to the match
  // don't touch.
  const Rollmere::Hand_Roll_Mere hand = driver->humanGameModel()->hand;
  EXPECT_NE(board.GetDiceRollTween(hand, false, false), nullptr);

  // The dimmers lie over the card's halves or all of it, and go again.
  auto* view = card->currentlyDisplayedElement();
  ASSERT_TRUE(view && view->FullDimmer && view->LeftHalfDimmer && view->RightHalfDimmer);
  // Reads the dimmer object's own active flag, whatever the state of its parents.
  auto on = [](const eng::ObjPtr<eng::Image>& dimmer) {
    return dimmer->GetSceneObject()->ActiveSelf();
  };
  board.SetScorecardFullDimmerActive(true);
  EXPECT_TRUE(on(view->FullDimmer));
  board.DisableScorecardDimmers();
  EXPECT_FALSE(on(view->FullDimmer) || on(view->LeftHalfDimmer) || on(view->RightHalfDimmer));
  board.SetScorecardLeftHalfDimmerActive(true);
  EXPECT_TRUE(on(view->LeftHalfDimmer));
  // No disable comes between the two halves, so the last call has to clear the dimmers after both
  // have been asked for.
  board.SetScorecardRightHalfDimmerActive(true);
  EXPECT_TRUE(on(view->RightHalfDimmer));
  board.DisableScorecardDimmers();
  EXPECT_FALSE(on(view->FullDimmer) || on(view->LeftHalfDimmer) || on(view->RightHalfDimmer));
}

// What opens the screen (its object returned, null when it did not open), the button tapped
// and what the player sees after the tap.
struct Case {
  const char* name;
  // The toolbar's cases share the one toolbar.
  bool toolbar = false;
  // Returns null when the top view isn't the expected one, so a case fails on opening and doesn't
  // tap some other screen.
  std::function<eng::SceneObject*(DiceScreenTemplatesTest&)> open;
  // The name of the object to tap. It is looked up under the screen that open returned, so "Close"
  // can serve many cases.
  const char* button;
  // The screen passed in may already be destroyed by the tap. Checks may compare its address but
  // must not read through it.
  std::function<void(DiceScreenTemplatesTest&, eng::SceneObject*)> check;
};

// A view interface isn't itself a component, so this casts across to the component that implements
// it. A null view, as from an empty stack, casts to null and gives a null object.
eng::SceneObject* ObjectOf(KVX::KVXIPresentableUIView* view) {
  auto* component = dynamic_cast<eng::Component*>(view);
  return component != nullptr ? component->GetSceneObject() : nullptr;
}

// The screen went from the UI manager's stack.
void Closed(DiceScreenTemplatesTest& t, eng::SceneObject* screen) {
  // Compares addresses only, so it also works when the screen no longer exists. An empty stack
  // passes, because null differs from the screen.
  EXPECT_NE(ObjectOf(t.ui->GetTopDisplayedView()), screen) << "the screen is still on top";
}

// The order matters for the toolbar's cases: they stand together at the end, and the test that
// destroys screens relies on that to run only the last of them. The callbacks given to the UI hold
// a reference to the fixture, so they must not outlive it.
std::vector<Case> Cases() {
  using T = DiceScreenTemplatesTest;
  auto top = [](T& t) { return ObjectOf(t.ui->GetTopDisplayedView()); };
  return {
      {"skip tutorial, keep practising", false,
       [top](T& t) {
         // Both callbacks are given and each writes its own word, so the answer shows which one
         // the button reached. The next case opens the same popup and taps the other button.
         t.ui->ShowSkipTutorialPopup([&t] { t.answers.push_back("decline"); },
                                     [&t] { t.answers.push_back("accept"); });
         return top(t);
       },
       "KeepPractising",
       [](T& t, eng::SceneObject* screen) {
         EXPECT_EQ(t.answers, std::vector<std::string>{"decline"});
         Closed(t, screen);
       }},
      {"skip tutorial, play", false,
       [top](T& t) {
         t.ui->ShowSkipTutorialPopup([&t] { t.answers.push_back("decline"); },
                                     [&t] { t.answers.push_back("accept"); });
         return top(t);
       },
       "Play",
       [](T& t, eng::SceneObject*) { EXPECT_EQ(t.answers, std::vector<std::string>{"accept"}); }},
      {"settings popup", false,
       [top](T& t) {
         t.ui->ShowSettingsPopupController([&t] { t.answers.push_back("end"); });
         // The controller is checked first. If the popup didn't open, the top of the stack could
         // be some other view.
         return t.ui->settingsPopupController() ? top(t) : nullptr;
       },
       "Close",
       [](T& t, eng::SceneObject*) { EXPECT_EQ(t.ui->settingsPopupController(), nullptr); }},
      {"settings popup, end game", false,
       [top](T& t) {
         t.ui->ShowSettingsPopupController([&t] { t.answers.push_back("end"); });
         return t.ui->settingsPopupController() ? top(t) : nullptr;
       },
       "EndGame",
       [](T& t, eng::SceneObject*) { EXPECT_EQ(t.answers, std::vector<std::string>{"end"}); }},
      {"warning", false,
       [top](T& t) {
         t.ui->ShowWarningPopup(Rollmere::Slot_Roll_Mere_ScoreType::FullHouse);
         // Asks for the top view by type, so a different screen on top counts as not opened.
         return t.Top<Rollmere::Controller_Roll_Mere_Warning>() ? top(t) : nullptr;
       },
       "Close", Closed},
      {"scorecard popup", false,
       [top](T& t) {
         t.ui->ShowScorecardPopup();
         return t.Top<Rollmere::Controller_Roll_Mere_Scorecard_Popup>() ? top(t) : nullptr;
       },
       "Close", Closed},
      {"upper bonus info", false,
       [top](T& t) {
         t.ui->TryShowUpperBonusInfoPopup();
         return t.Top<Rollmere::Controller_Roll_Mere_Upper_Bonus_Info_Popup>() ? top(t) : nullptr;
       },
       "Close", Closed},
      {"bonus five of a kind info", false,
       [top](T& t) {
         t.ui->ShowBonusQuintzoInfoPopup();
         // The five of a kind info uses the same controller type as the upper bonus info above, so
         // the type alone doesn't tell the two apart.
         return t.Top<Rollmere::Controller_Roll_Mere_Upper_Bonus_Info_Popup>() ? top(t) : nullptr;
       },
       "Close", Closed},
      {"flush how-to", false,
       [top](T& t) {
         t.ui->ShowHowToFlushPopup();
         return t.Top<Rollmere::Controller_Roll_Mere_FTUE_Flush>() ? top(t) : nullptr;
       },
       "Continue", Closed},
      {"welcome", false,
       [top](T& t) {
         t.ui->ShowWelcomePopup(GameType::Standard, 0, false,
                                [&t] { t.answers.push_back("closed"); });
         return t.Top<ZVM::Shell::Controller_ZVM_Paginated_Popup>() ? top(t) : nullptr;
       },
       "Close",
       [](T& t, eng::SceneObject* screen) {
         EXPECT_EQ(t.answers, std::vector<std::string>{"closed"});
         Closed(t, screen);
       }},
      {"how to play plus", false,
       [top](T& t) {
         t.ui->ShowHowToPlayPopup(GameType::Plus, 0, false,
                                  [&t] { t.answers.push_back("closed"); });
         return t.Top<ZVM::Shell::Controller_ZVM_Paginated_Popup>() ? top(t) : nullptr;
       },
       "Close",
       [](T& t, eng::SceneObject*) { EXPECT_EQ(t.answers, std::vector<std::string>{"closed"}); }},
      {"onboarding", false,
       [top](T& t) {
         t.ui->ShowOnboardingPopup(GameType::Plus);
         return t.Top<Rollmere::Controller_Roll_Mere_Onboarding_Popup>() ? top(t) : nullptr;
       },
       "Close", Closed},
      {"die-face preview", false,
       [top](T& t) {
         t.ui->ShowDieFacePreviewPopup();
         return t.Top<Rollmere::Controller_Roll_Mere_Die_Face_Preview_Popup>() ? top(t) : nullptr;
       },
       "Close", Closed},
      {"newly unlocked face", false,
       [top](T& t) {
         t.ui->ShowNewlyUnlockedFaceInfoPopup(
             Rollmere::Face_Yacht_Die({Rollmere::DieSymbolEnum::Wild}),
             [&t] { t.answers.push_back("dismissed"); });
         return t.Top<Rollmere::Controller_Roll_Mere_Unlock_Popup>() ? top(t) : nullptr;
       },
       "Close",
       [](T& t, eng::SceneObject*) {
         EXPECT_EQ(t.answers, std::vector<std::string>{"dismissed"});
       }},
      {"level up", false,
       [top](T& t) {
         t.ui->ShowLevelUpDialog(3, nullptr, std::nullopt, [&t] { t.answers.push_back("done"); });
         return t.Top<ZVM::Progression::UI::Controller_ZVM_Level_Up>() ? top(t) : nullptr;
       },
       "Done",
       [](T& t, eng::SceneObject* screen) {
         EXPECT_EQ(t.answers, std::vector<std::string>{"done"});
         Closed(t, screen);
       }},
      {"league promotion", false,
       [](T& t) {
         // The league's own UI manager opens this popup, but it lands on the same view stack,
         // where Top finds it.
         t.leagues->uiManager->ShowLeaguesPromotedPopup();
         auto* popup = t.Top<ZVM::Leagues::Controller_ZVM_Leagues_Promotion>();
         return popup != nullptr ? popup->GetSceneObject() : nullptr;
       },
       "Next", Closed},
      {"toolbar's play opens the play menu", true,
       [](T& t) {
         // The toolbar isn't opened like the popups: it already exists and is made visible. For
         // that reason the case returns the bar's object and not the top of the stack.
         t.ui->SetHUDVisible(true);
         auto* bar = t.ui->toolbarController();
         return bar != nullptr ? bar->GetSceneObject() : nullptr;
       },
       "Play",
       [](T& t, eng::SceneObject*) {
         // A fatal failure inside a check returns from the lambda only. The loop then goes on to
         // its clean-up and the next case.
         ASSERT_NE(t.Top<ZVM::Shell::Controller_ZVM_Play_Menu>(), nullptr);
         // Taken before the cancel, since it is needed for the failure message after the menu has
         // been dismissed.
         const std::string before = t.ui->playMenu()->GetSceneObject()->Name();
         // The menu's cancel takes it away again.
         ASSERT_TRUE(t.TapOn(t.ui->playMenu()->GetSceneObject(), "Cancel"));
         EXPECT_EQ(t.Top<ZVM::Shell::Controller_ZVM_Play_Menu>(), nullptr) << before;
       }},
      {"toolbar's settings opens the settings menu", true,
       [](T& t) {
         t.ui->SetHUDVisible(true);
         auto* bar = t.ui->toolbarController();
         return bar != nullptr ? bar->GetSceneObject() : nullptr;
       },
       "Settings",
       [](T& t, eng::SceneObject*) {
         EXPECT_NE(t.Top<ZVM::Shell::Controller_ZVM_List_View>(), nullptr);
       }},
      {"toolbar's leagues opens the hub, whose close takes it away", true,
       [](T& t) {
         t.ui->SetHUDVisible(true);
         auto* bar = t.ui->toolbarController();
         return bar != nullptr ? bar->GetSceneObject() : nullptr;
       },
       "Leagues",
       [](T& t, eng::SceneObject*) {
         ZVM::Leagues::Controller_ZVM_Leagues_Hub* hub =
             t.leagues->uiManager->leaguesHubController.Get();
         // The hub exists from the first update, so finding it proves nothing. It has to be on
         // display.
         ASSERT_TRUE(hub != nullptr && t.ui->IsViewDisplayed(hub));
         // Its first opening shows the league's help over it, which its close takes away.
         auto* help = t.Top<ZVM::Shell::Controller_ZVM_Paginated_Popup>();
         // The paginated help is expected here only because this is the hub's first opening in the
         // test's world. A case that opened the hub earlier would change that.
         ASSERT_NE(help, nullptr);
         ASSERT_TRUE(t.TapOn(help->GetSceneObject(), "Close"));
         // With the help closed, the same hub must be on top again before its own close button is
         // tapped.
         ASSERT_EQ(t.Top<ZVM::Leagues::Controller_ZVM_Leagues_Hub>(), hub);
         ASSERT_TRUE(t.TapOn(hub->GetSceneObject(), "Close"));
         EXPECT_FALSE(t.ui->IsViewDisplayed(hub));
       }},
  };
}

TEST_F(DiceScreenTemplatesTest, EachScreenOpensFromItsTemplateAndItsButtonTakesATap) {
  // The screens open over a dealt board, as they do during a match.
  Deal();
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Answers left by the case before would make the whole-list comparison fail.
    answers.clear();
    eng::SceneObject* screen = c.open(*this);
    ASSERT_NE(screen, nullptr) << "the screen opens";
    // TapOn gives false when no such button shows, and the case is then not checked at all.
    ASSERT_TRUE(TapOn(screen, c.button)) << "its button shows";
    c.check(*this, screen);
    // Whatever is still open goes before the next case.
    while (KVX::KVXIPresentableUIView* view = ui->GetTopDisplayedView()) {
      // Dismisses from the top down until the stack is empty, which also takes away screens that a
      // tap opened or left open.
      ui->DismissView(view, nullptr, nullptr, false, true, true);
      frames->TickFor(0.5);
      // A view that is still on top after its dismissal and half a second of frames would keep
      // this loop running forever, so the loop gives up on it.
      if (ui->GetTopDisplayedView() == view) break;
    }
  }
}

// Every screen's tap whose listener takes the screen away: the tap's own handling stops there
// and the match plays on.
TEST_F(DiceScreenTemplatesTest, AScreenDestroyedInsideItsButtonsTapLeavesTheMatchPlaying) {
  Deal();
  // Kept in a variable because the loop looks one case ahead.
  const std::vector<Case> cases = Cases();
  // Three cases share the toolbar, and destroying it in the first would leave none for the others.
  // The first two are skipped because a toolbar case follows them; the last one runs, as nothing
  // follows it.
  for (size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    // The toolbar goes once, with its last case.
    if (c.toolbar && k + 1 < cases.size() && cases[k + 1].toolbar) continue;
    SCOPED_TRACE(c.name);
    answers.clear();
    eng::SceneObject* screen = c.open(*this);
    ASSERT_NE(screen, nullptr) << "the screen opens";
    // Gives the screen a second of frames after opening, before the button's centre is read for
    // the tap.
    frames->TickFor(1.0);
    eng::SceneObject* target = ShownUnder(screen, c.button);
    ASSERT_NE(target, nullptr);
    auto* button = target->GetComponent<eng::Selectable>();
    ASSERT_NE(button, nullptr);
    // The listener keeps its own copy of this handle, and the test reads it after the tap. A raw
    // pointer couldn't tell either of them that the screen is gone.
    const eng::ObjPtr<eng::SceneObject> shown(screen);
    if (auto* clickable = dynamic_cast<eng::Button*>(button)) {
      // Added to whatever listeners the button already has. DestroyImmediate removes the screen
      // while the click is still being handled, not at the end of the frame; a second click would
      // find the handle null and do nothing.
      clickable->OnClick().AddListener([shown] {
        if (eng::SceneObject* gone = shown.Get()) eng::DestroyImmediate(gone);
      });
    }
    // Sends the tap to a point on the screen through the input path, instead of invoking the click
    // directly, so the event handling itself has to cope with the loss of its target.
    taps->TapAt(taps->ScreenCenter(*target));
    frames->TickFor(1.0);
    EXPECT_FALSE(shown) << "the screen went inside the tap";
    // A tap can open another view before its screen goes, as the toolbar's leagues button opens
    // the hub. Such views are dismissed here in the same way as in the test above.
    while (KVX::KVXIPresentableUIView* view = ui->GetTopDisplayedView()) {
      ui->DismissView(view, nullptr, nullptr, false, true, true);
      frames->TickFor(0.5);
      if (ui->GetTopDisplayedView() == view) break;
    }
  }
  // The match has run on through all the cases, so whose turn it is isn't known here. The roll
  // below needs the player's turn.
  ASSERT_TRUE(WaitForPlayerTurn());
  // Read after the wait and compared as a difference, since the number of rolls already used in
  // this turn isn't fixed.
  const int32_t rolled = driver->humanGameModel()->rollIndex;
  // Calls the driver directly, so the result depends on the match's state and not on a button
  // being in place.
  driver->OnRollButtonPressed();
  EXPECT_EQ(driver->humanGameModel()->rollIndex, rolled + 1) << "the match plays on";
}

}  // namespace dice_screen_templates_test
