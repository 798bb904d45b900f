// The dice UI manager's end-of-game and info screens over a running standard match: the results
// screen, the scorecard popup, the upper-bonus and bonus five-of-a-kind info popups and the
// tooltip layer, each made from a registered template of one layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/managers_roll_mere_app.h"
#include "games/dice/app/rollmere_player_bubbles.h"
#include "games/dice/app/rollmere_score_quality_definitions.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/board/controller_roll_mere_tooltips.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/flow/template_game_results.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/popup_roll_mere_display_score.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"
#include "meta/shell/fx/animation_zvm_victory.h"
#include "meta/shell/fx/sequence_zvm_victory_animation.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/controller_zvm_display_score.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"

namespace dice_ui_manager_flow_test {

using match_test_support::GameType;
using Rollmere::Controller_Game_Results;
using Rollmere::Controller_Roll_Mere_Scorecard_Popup;
using Rollmere::Controller_Roll_Mere_Tooltips;
using Rollmere::Controller_Roll_Mere_Upper_Bonus_Info_Popup;
using Rollmere::Manager_Roll_Mere_UI;
using Rollmere::Settings_Tooltip;
using ZVM::CrossPromo::ResultsTrayOpenAnimType;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

eng::Label* Text(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

// Looks the text up in the same localization tables the screens use, so expectations follow the
// loaded language instead of repeating its wording.
std::string Translated(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// The first object of that name shown at or under the root, or null.
eng::SceneObject* Descendant(eng::SceneObject* root, const std::string& name) {
  // An inactive object cuts off its whole subtree, so null means either absent or present but
  // hidden. The checks on the results header rely on this: non-null stands for "visible" and null
  // for "not shown".
  if (root == nullptr || !root->ActiveInHierarchy()) return nullptr;
  if (root->Name() == name) return root;
  // The search is depth first in child order, so with duplicate names the match in the earliest
  // branch wins, even when a later branch holds one nearer the root.
  for (eng::SceneObject* child : root->Children()) {
    if (eng::SceneObject* found = Descendant(child, name)) return found;
  }
  return nullptr;
}

// The dice screens this fixture opens, from their product templates.
void UseProductTemplates(Rollmere::Definitions_Roll_Mere_Lazy_Loading& defs) {
  namespace Popups = Rollmere::Template_Roll_Mere_Popups;
  namespace Overlays = Rollmere::Template_Roll_Mere_Overlays;
  namespace Shell = ZVM::Shell::Template_ZVM_Shell_Popups;
  // The template sets are registered before the definitions are pointed at their paths, and SetUp
  // does both before the manager's first update.
  Rollmere::Template_Game_Results::Register();
  Popups::Register();
  Overlays::Register();
  Shell::Register();
  // The results screen carries its own path constant. The other paths are built from a template
  // name through the shell's AssetPath, so a renamed template needs no change here as long as its
  // name constant is used.
  defs.gameResultsPopupPath.SetAssetPath(Rollmere::Template_Game_Results::AssetPath);
  defs.upperBonusInfoPath.SetAssetPath(Shell::AssetPath(Popups::UpperBonusInfoName));
  defs.bonusQuintzoInfoPopupPath.SetAssetPath(Shell::AssetPath(Popups::BonusQuintzoInfoName));
  defs.skipTutorialPopupPath.SetAssetPath(Shell::AssetPath(Popups::SkipTutorialName));
  defs.scorecardPopupPath.SetAssetPath(Shell::AssetPath(Popups::ScorecardName));
  defs.tooltipsPath.SetAssetPath(Shell::AssetPath(Overlays::TooltipsName));
  defs.defaultToolbarPath.SetAssetPath(Shell::AssetPath(Overlays::ToolbarName));
  defs.playerBubblesPath.SetAssetPath(Shell::AssetPath(Overlays::BubblesName));
  defs.youWinVictoryAnim.SetAssetPath(Shell::AssetPath(Shell::VictoryName));
}

// A burst promotion that is configured and counts its showings.
class CountingBurst final : public Rollmere::Port_Roll_Mere_Cross_Promo {
 public:
  bool cpxBurstConfigured() override { return true; }
  // The date is ignored, so whether the burst appears rests on the manager's own conditions.
  // Returning true reports it as shown, which is what the results screen's prompt is expected to
  // pass on.
  bool DisplayBurstPromotionForDate(rt::DateTime) override {
    ++shown;
    return true;
  }
  int shown = 0;
};

// Each test starts with the manager's definitions installed and its first update done, but with no
// game dealt. Tests that need a running match call Deal themselves, and some check the state
// before it first.
class DiceUIManagerFlowTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    // Has to run first: the lines below use ui, which this class does not create.
    MatchRun::SetUp();
    auto defs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
    UseProductTemplates(*defs);
    ui->_prefabDefs = defs;
    match_test_support::UseSettingsPopupTemplate(*ui);
    // Kept as a member as well as handed to the manager, so that a test can check that the board
    // received this very object.
    qualities = std::make_shared<Rollmere::RollmereScoreQualityDefinitions>();
    ui->scoreQualityDefinitions = qualities;
    // Comes last so that the definitions, the settings template and the score qualities are in
    // place when it runs. Several tests expect the scorecard popup, the tooltip layer and the
    // victory view to exist straight after SetUp.
    ui->DoFirstUpdate();
  }
  void TearDown() override { MatchRun::TearDown(); }
  // Returns on the human's turn with the gate for info popups and tooltips open, so a popup can be
  // requested on the next line. An ASSERT that fails in here marks the test as failed but leaves
  // only this function; the caller goes on.
  void Deal(GameType type = GameType::Standard) {
    // The counts describe a player who has already dealt games of both types. The total is the sum
    // of the two, 3 + 3 = 6, so change them together.
    statistics.numStandardGamesEverDealt = 3;
    statistics.numPlusGamesEverDealt = 3;
    statistics.numGamesEverDealt = 6;
    // Set before the deal so that the new game starts with this type.
    driver->activeGameState()->SetGameType(type);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    // The hint is cancelled before waiting for the gate, so the wait does not depend on a hint
    // running its course. The wait is bounded, and a gate that stays shut fails the assertion
    // instead of hanging.
    ui->hintBanner.CancelHintUI();
    ASSERT_TRUE(frames->TickUntil([this] { return ui->ShouldShowInfoPopupOrTooltip(); }, 600));
  }
  template <class V>
  V* Top() const {
    // Gives null both when no view is displayed and when the top view is of another type. A
    // non-null result therefore proves the kind of screen and its place on top of the stack at
    // once.
    return dynamic_cast<V*>(ui->GetTopDisplayedView());
  }
  std::shared_ptr<Rollmere::RollmereScoreQualityDefinitions> qualities;
};

TEST_F(DiceUIManagerFlowTest,
       TheDiceToolbarFromItsTemplateWiresItsButtonsAndTheBoardTakesTheBubbles) {
  Rollmere::Controller_Roll_Mere_Toolbar* bar = ui->toolbarController();
  ASSERT_NE(bar, nullptr);
  // The cast to the dice layout also proves which template the toolbar was built from: another
  // toolbar's element would give null.
  auto* layout =
      dynamic_cast<Rollmere::Elements_Roll_Mere_Toolbar*>(bar->currentlyDisplayedElement());
  ASSERT_NE(layout, nullptr);
  Deal();
  // The state is read from the button's parent, because that is the object that is switched on and
  // off; the button's own flag would not tell.
  EXPECT_FALSE(layout->previewDiceFacesButton->GetSceneObject()->Parent()->ActiveSelf())
      << "a standard game has no die faces to preview";
  // The plus game's wheel countdown brings the button.
  ui->gameContainer().ShowWheelSpinCountdownButton();
  ASSERT_TRUE(layout->previewDiceFacesButton->GetSceneObject()->Parent()->ActiveSelf());
  // Drops the lines recorded during the deal, so the count below covers this one press.
  board.clear();
  layout->previewDiceFacesButton->Press();
  EXPECT_EQ(std::count(board.begin(), board.end(), "TryShowDiceFacePreviewPopup"), 1);
  // The auxiliary switch has to reach both the settings and the preview button, so each is read
  // after switching off.
  ui->SetAuxiliaryToolbarButtonsInteractable(false);
  EXPECT_FALSE(layout->settingsButton->IsInteractable());
  EXPECT_FALSE(layout->previewDiceFacesButton->IsInteractable());
  ui->SetAuxiliaryToolbarButtonsInteractable(true);
  EXPECT_TRUE(layout->settingsButton->IsInteractable());
  // The board plays its emotes on the manager's bubbles and scores with its definitions.
  ASSERT_TRUE(ui->playerBubblesController);
  // Both checks compare identity, not content: the board must share the manager's objects, not
  // hold equal ones of its own.
  EXPECT_EQ(ui->gameContainer().emoteBubbles.Get(), ui->playerBubblesController.Get());
  EXPECT_EQ(ui->gameContainer().scoreQualityDefinitions, qualities);
}

TEST_F(DiceUIManagerFlowTest, TheResultsScreenOpensOnceWithTheSessionsPromptAndADealClosesIt) {
  CountingBurst burst;
  Rollmere::Managers_Roll_Mere_App& managers = Rollmere::Managers_Roll_Mere_App::installed();
  // The promotion source and the install time outlive this test, so the old values are kept here
  // and put back at the end.
  const auto keptPromo = managers.crossPromo;
  const rt::DateTime keptInstall = KVX::KVXAppSessionInfo::freshInstallDateTime;
  managers.crossPromo = [&burst]() -> Rollmere::Port_Roll_Mere_Cross_Promo* { return &burst; };
  // Thirty hours is one day and six hours, which puts the install more than a day in the past, as
  // the prompt's burst needs.
  KVX::KVXAppSessionInfo::freshInstallDateTime =
      KVX::KVXDateTime::Now() - rt::TimeSpan::FromHours(30.0);
  // The framework's shared dimmer, off.
  auto* dimObject = eng::SceneObject::Create("SharedDimmer", ui->GetSceneObject());
  dimObject->AddComponent<eng::LayoutRect>();
  auto* dimmer = dimObject->AddComponent<KVX::KVXBackgroundDimmerShared>();
  dimmer->target = dimObject->AddComponent<eng::Image>();
  // Starts the dimmer cleared, so finding it visible later shows that the results screen raised
  // it.
  dimmer->Clear(true, nullptr);
  // Assigned before the screen is shown, so that the screen can take it as its own dimmer; the
  // check on bgDim compares the two.
  ui->sharedBackgroundDimmer = dimmer;
  Deal();
  // Set before the screen opens, as in the other test that uses the end-of-game prompt.
  driver->hasCompletedGameThisSession = true;
  int completions = 0;
  // The two callbacks add different amounts so the total tells which ran: 1 means the first ran
  // once, 10 means only the second ran, and 11 means both did.
  ui->ShowGameResultsPopup(true, [&completions] { ++completions; });
  ui->ShowGameResultsPopup(true,
                           [&completions] { completions += 10; });  // showing already: nothing
  EXPECT_EQ(completions, 0) << "not before it has come in";
  frames->TickFor(1.0);
  EXPECT_EQ(completions, 1);
  auto* results = Top<Controller_Game_Results>();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results, ui->gameResultsController.Get());
  EXPECT_TRUE(results->displayedInEndGameFlow);
  EXPECT_EQ(results->bgDim.Get(), static_cast<KVX::KVXBackgroundDimmer*>(dimmer))
      << "the shared dimmer";
  EXPECT_TRUE(dimmer->isVisible());
  ASSERT_TRUE(results->endGamePrompt);
  // The order of the two prompt calls matters. The first shows the burst and uses up the session's
  // one showing, which is why the second has to be refused.
  EXPECT_TRUE(results->endGamePrompt(false))
      << "the manager's prompt: the burst a day after install";
  EXPECT_EQ(burst.shown, 1);
  EXPECT_FALSE(results->endGamePrompt(true)) << "once a session";
  // A new game from the play menu closes it.
  const eng::ObjPtr<Controller_Game_Results> handle(results);
  // The last argument is true here. The leagues test passes false in its place and gets the
  // leagues hub opened on the way to the deal.
  ui->DealNewGame(GameType::Standard, false, true);
  frames->TickFor(1.0);
  // The view may have been destroyed by now, so it is tested through the handle, which turns false
  // with its object, before the pointer is used. Either outcome, destroyed or merely dismissed,
  // counts as closed.
  EXPECT_FALSE(handle && ui->IsViewDisplayed(handle.Get()));
  // The installed source holds the address of the local burst, so it has to be replaced before
  // that object goes out of scope.
  managers.crossPromo = keptPromo;
  KVX::KVXAppSessionInfo::freshInstallDateTime = keptInstall;
}

TEST_F(DiceUIManagerFlowTest, AMatchPlayedToItsEndOpensTheResultsScreenWithBothScoreBoxes) {
  Deal();
  // The bound stops the loop if the match never completes; the assertion after it then reports
  // that.
  for (int turn = 0; turn < 13 && !driver->IsGameComplete(); ++turn) {
    PlayHumanTurn();
    // After the final turn no further player turn comes, so the wait must also end on a completed
    // game.
    ASSERT_TRUE(frames->TickUntil(
        [this] { return driver->IsPlayerTurn() || driver->IsGameComplete(); }, 3000));
  }
  ASSERT_TRUE(driver->IsGameComplete());
  // Nothing here asks for the results screen: it has to open from the match's own ending, unlike
  // the tests that call ShowGameResultsPopup.
  ASSERT_TRUE(frames->TickUntil([this] { return Top<Controller_Game_Results>() != nullptr; }, 3000))
      << "the results screen follows the end of the match";
  auto* results = Top<Controller_Game_Results>();
  EXPECT_EQ(results, ui->gameResultsController.Get());
  EXPECT_TRUE(results->displayedInEndGameFlow);
  eng::SceneObject* screen = results->GetSceneObject();
  EXPECT_TRUE(screen->ActiveInHierarchy());
  for (const char* name : {"PlayerBox", "OpponentBox", "Next"}) {
    SCOPED_TRACE(name);
    // The lookup goes by name through the whole world, so the parent check is needed to show that
    // the object found belongs to this screen.
    eng::SceneObject* child = eng::SceneObject::FindInWorld(name);
    ASSERT_NE(child, nullptr) << "shown";
    EXPECT_TRUE(child->IsChildOf(screen));
  }
  // The trophy comes in, and the boxes end on the match's totals.
  frames->TickFor(6.0);
  eng::SceneObject* trophy = eng::SceneObject::FindInWorld("Trophy");
  ASSERT_NE(trophy, nullptr);
  EXPECT_TRUE(trophy->IsChildOf(screen));
  auto* shown =
      dynamic_cast<Rollmere::Elements_Game_Results*>(results->currentlyDisplayedElement());
  ASSERT_NE(shown, nullptr);
  // Read only after the six seconds above, when the box has settled on its final total. The
  // expected value is computed from the human's game model, not from anything the screen holds.
  EXPECT_EQ(shown->playerScoreBox->totalScoreText->Text(),
            std::to_string(Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel())));
  // The header of a league game: the tier's badge and title over the outcome.
  for (const char* name : {"TierBadge", "Tier", "Sub"}) {
    EXPECT_NE(Descendant(screen, name), nullptr) << name << " shown";
  }
  EXPECT_EQ(Descendant(screen, "Outcome"), nullptr) << "the plain header stays hidden";
  eng::SceneObject* tier = Descendant(screen, "Tier");
  ASSERT_NE(tier, nullptr);
  EXPECT_EQ(tier->GetComponent<eng::Label>()->Text(), leagues->GetCurrentLeagueTierName(false));
  // Without this, two empty strings would satisfy the comparison above.
  EXPECT_FALSE(tier->GetComponent<eng::Label>()->Text().empty());
  eng::SceneObject* outcome = Descendant(screen, "Sub");
  ASSERT_NE(outcome, nullptr);
  // The test does not pick the outcome, so the expected text follows from how the match ended: a
  // tie is asked first, then a win, and whatever remains is a loss.
  EXPECT_EQ(outcome->GetComponent<eng::Label>()->Text(),
            Translated(driver->IsTieGame()        ? "ROLLMERE_GAME_END_TIE"
                       : driver->IsPlayerWinner() ? "ZVM_YOU_WON"
                                                  : "ROLLMERE_RESULTS_HEADER_LOSS"));
}

TEST_F(DiceUIManagerFlowTest,
       TheSkipTutorialQuestionOpensItsPopupAndEachButtonAnswersWithItsSound) {
  // The hooks must exist before the cases copy them. The show sound is checked for null too, since
  // the comparison below should be with a real hook.
  ASSERT_TRUE(audioHooks && audioHooks->skipTutorialShowSound);
  Deal();
  struct Case {
    const char* button;
    const char* answer;
    Rollmere::HookPtr sound;
  };
  for (const Case& c :
       {Case{"Play", "accept", audioHooks->skipTutorialPlaySound},
        Case{"KeepPractising", "decline", audioHooks->skipTutorialKeepPracticingSound}}) {
    SCOPED_TRACE(c.button);
    // Called for its side effect: it takes the sounds gathered so far, so the next call returns
    // only those played from here on. The second pass depends on this, because the first leaves
    // its answer sound behind.
    Played();
    std::vector<std::string> answers;
    // The decline callback comes first and the accept callback second. Accepting means skipping
    // the tutorial, so the Play button answers "accept" and KeepPractising answers "decline".
    ui->ShowSkipTutorialPopup([&answers] { answers.push_back("decline"); },
                              [&answers] { answers.push_back("accept"); });
    auto* popup = Top<Rollmere::Controller_Roll_Mere_Simple_Popup>();
    ASSERT_NE(popup, nullptr) << "the popup is on screen";
    EXPECT_TRUE(ui->IsSkipTutorialPopupOpen());
    EXPECT_EQ(Played(), (std::vector<Rollmere::HookPtr>{audioHooks->skipTutorialShowSound}));
    frames->TickFor(0.5);
    eng::SceneObject* button = Descendant(popup->GetSceneObject(), c.button);
    ASSERT_NE(button, nullptr);
    button->GetComponent<eng::Button>()->Press();
    // Comparing the whole list shows that the right callback ran, that it ran once and that the
    // other did not run.
    EXPECT_EQ(answers, (std::vector<std::string>{c.answer}));
    const auto played = Played();
    // Counts the one sound instead of comparing the list, so other sounds played by the press do
    // not matter.
    EXPECT_EQ(std::count(played.begin(), played.end(), c.sound), 1);
    frames->TickFor(1.0);
    EXPECT_EQ(Top<Rollmere::Controller_Roll_Mere_Simple_Popup>(), nullptr);
    EXPECT_FALSE(ui->IsSkipTutorialPopupOpen());
  }
  // The answer given through the manager presses the popup's own button.
  std::vector<std::string> answers;
  ui->ShowSkipTutorialPopup([&answers] { answers.push_back("decline"); },
                            [&answers] { answers.push_back("accept"); });
  frames->TickFor(0.5);
  // True stands for accepting. Exactly one answer is expected and the popup must close, just as
  // when the button itself is pressed.
  ui->AnswerSkipTutorial(true);
  frames->TickFor(1.0);
  EXPECT_EQ(answers, (std::vector<std::string>{"accept"}));
  EXPECT_FALSE(ui->IsSkipTutorialPopupOpen());
}

TEST_F(DiceUIManagerFlowTest, TheInGameSettingsPopupOpensOnceAndItsEndGameButtonEndsTheGame) {
  Deal();
  int endings = 0;
  ui->ShowSettingsPopupController([&endings] { ++endings; });
  ui->ShowSettingsPopupController([&endings] { endings += 10; });  // showing already: nothing
  auto* popup = Top<ZVM::Shell::Controller_UI_Settings_Popup>();
  ASSERT_NE(popup, nullptr) << "the popup is on screen";
  EXPECT_EQ(ui->settingsPopupController(), popup);
  frames->TickFor(0.5);
  ZVM::Shell::Elements_UI_Settings_Popup* shown = popup->elementsUISettingsPopup();
  ASSERT_NE(shown, nullptr);
  // Fires the click event directly. Only the first caller's callback may run: had the second
  // request replaced it, endings would read 10.
  shown->_btnEndGame->OnClick().Invoke();
  EXPECT_EQ(endings, 1);
  frames->TickFor(1.0);
  EXPECT_EQ(ui->settingsPopupController(), nullptr) << "the popup goes with the game";
  // Opened again: its close button closes it.
  ui->ShowSettingsPopupController([&endings] { ++endings; });
  popup = Top<ZVM::Shell::Controller_UI_Settings_Popup>();
  ASSERT_NE(popup, nullptr);
  frames->TickFor(0.5);
  // Closing must not count as ending the game. The callback given to this second showing would
  // raise endings to 2, and the check at the end still expects 1.
  popup->elementsUISettingsPopup()->closeButton->OnClick().Invoke();
  frames->TickFor(1.0);
  EXPECT_EQ(ui->settingsPopupController(), nullptr);
  // The session's score popup closes an open settings popup first.
  ui->ShowSettingsPopupController(nullptr);
  ASSERT_NE(ui->settingsPopupController(), nullptr);
  ui->CloseSettingsPopup();
  frames->TickFor(1.0);
  EXPECT_EQ(ui->settingsPopupController(), nullptr);
  EXPECT_EQ(endings, 1);
}

// The coach match's score popup from its registered template: the button it offers reads what
// it does, ending the game or playing again.
TEST_F(DiceUIManagerFlowTest, TheScorePopupsButtonReadsWhatItDoes) {
  Deal();
  struct Case {
    bool retry;
    const char* key;
  };
  for (const Case& c : {Case{false, "ZVM_END_GAME"}, Case{true, "ZVM_PLAY"}}) {
    SCOPED_TRACE(c.key);
    const std::string caption = Translated(c.key);
    // A text that is not loaded shows up with this marker. Without the check, the button and the
    // expectation could both hold the same placeholder and still match.
    ASSERT_EQ(caption.find("$$$"), std::string::npos) << "the dice texts are loaded";
    ui->ShowDisplayScorePopup(120, 10, 100, std::nullopt, c.retry, nullptr, nullptr);
    ASSERT_NE(ui->displayScorePopup(), nullptr);
    ZVM::Shell::Controller_ZVM_DisplayScore* view = ui->displayScorePopup()->View();
    ASSERT_NE(view, nullptr);
    ZVM::Shell::Elements_UI_DisplayScore_Popup* shown = view->currentlyDisplayedElement();
    ASSERT_NE(shown, nullptr);
    // Retry decides which of the two buttons is offered: the play-again case reads the retry
    // button, the other the confirm button.
    eng::Button* offered = c.retry ? shown->retryBtn.Get() : shown->comfirmBtn.Get();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->GetSceneObject()->ActiveInHierarchy());
    const eng::Label* text = offered->GetSceneObject()->GetComponentInChildren<eng::Label>(true);
    ASSERT_NE(text, nullptr) << "the button has no caption";
    EXPECT_EQ(text->Text(), caption);
    // The popup is dismissed and given time to leave, so the next case opens a fresh one with its
    // own button.
    view->Dismiss();
    frames->TickFor(1.0);
  }
}

TEST_F(DiceUIManagerFlowTest, TheResultsTrayOpensByBounceOrScrollNeverWithout) {
  std::set<ResultsTrayOpenAnimType> seen;
  for (int32_t frame = 0; frame < 100; ++frame) {
    // The set collapses the hundred results to the distinct kinds, so one comparison shows both
    // that each of the two occurs and that no other does.
    seen.insert(Manager_Roll_Mere_UI::SelectResultsCrossPromoTrayOpenAnimType(frame));
  }
  EXPECT_EQ(seen, (std::set<ResultsTrayOpenAnimType>{ResultsTrayOpenAnimType::Bounce,
                                                     ResultsTrayOpenAnimType::Scroll}));
  // The shown results screen hands the selector to the results tray.
  auto* trayObject = eng::SceneObject::Create("ResultsTray", ui->GetSceneObject());
  auto* tray = trayObject->AddComponent<ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen>();
  tray->crossPromoTray =
      eng::SceneObject::Create("Variant", trayObject)
          ->AddComponent<ZVM::CrossPromo::Element_ZVM_Cross_Promo_Tray_Scrolling_Results>();
  // Has to be assigned before the results screen is shown, since showing it is what hands the
  // selector over.
  ui->resultsScreenCrossPromoTray = tray;
  // Records the state before the hand-over; without it, the last check could pass on a tray that
  // had a type from the start.
  EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), "None");
  Deal();
  ui->ShowGameResultsPopup(false, nullptr);
  EXPECT_NE(tray->GetTrayOpenImpressionAnimationType(), "None");
}

TEST_F(DiceUIManagerFlowTest, TheInfoPopupsReadTheGameTypesRulesAndNeverOpenOverEachOther) {
  struct Case {
    GameType type;
    bool upper;
    std::string header, body;
    bool plusPage;
  };
  // The texts are literals, not lookups through Translated, so a change of wording or of a rule's
  // numbers, such as the 35 points at 63, has to be made here too.
  const Case cases[] = {
      {GameType::Standard, true, "Upper Bonus +35",
       "Score 63 or more in the upper section to earn 35 bonus points!", false},
      {GameType::Standard, false, "Bonus Quintzo",
       "Every Quintzo after the first scores 100 bonus points!", false},
  };
  Deal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upper);
    if (c.upper) {
      ui->TryShowUpperBonusInfoPopup();
    } else {
      ui->ShowBonusQuintzoInfoPopup();
    }
    frames->TickFor(0.5);
    auto* popup = Top<Controller_Roll_Mere_Upper_Bonus_Info_Popup>();
    ASSERT_NE(popup, nullptr);
    auto* layout = popup->currentlyDisplayedElement();
    EXPECT_EQ(layout->header->Text(), c.header);
    EXPECT_EQ(layout->defaultModeBodyText->Text(), c.body);
    EXPECT_EQ(layout->plusModePage->ActiveSelf(), c.plusPage);
    // The other kind does not open over it.
    if (c.upper) {
      ui->ShowBonusQuintzoInfoPopup();
    } else {
      ui->TryShowUpperBonusInfoPopup();
    }
    frames->TickFor(0.5);
    EXPECT_EQ(Top<Controller_Roll_Mere_Upper_Bonus_Info_Popup>(), popup);
    // Both kinds use the same controller class, so an unchanged pointer alone would not show that
    // the content was left alone. Reading the header again does.
    EXPECT_EQ(layout->header->Text(), c.header);
    // Its close button dismisses it.
    layout->closeButton->OnClick().Invoke();
    frames->TickFor(0.5);
    // The popup must really be gone before the next case, because an open one keeps the other kind
    // from opening.
    EXPECT_FALSE(ui->IsViewDisplayed(popup));
  }
  // The end of the game closes one still open.
  ui->TryShowUpperBonusInfoPopup();
  frames->TickFor(0.5);
  auto* open = Top<Controller_Roll_Mere_Upper_Bonus_Info_Popup>();
  ASSERT_NE(open, nullptr);
  // The handler is called directly, so the popup's closing is tested without playing the match
  // out.
  ui->HandleGameComplete();
  frames->TickFor(0.5);
  EXPECT_FALSE(ui->IsViewDisplayed(open));
}

TEST_F(DiceUIManagerFlowTest, TheScorecardPopupTakesTheGamesScoresOnceAndCountsTheButton) {
  ASSERT_TRUE(ui->scorecardPopupController);
  // This popup exists from the start and is switched on when shown, so the controller can be
  // checked before any game is dealt.
  EXPECT_FALSE(ui->scorecardPopupController->GetSceneObject()->ActiveSelf())
      << "it waits switched off";
  Deal();
  Rollmere::Model_Roll_Mere_Game* human = driver->humanGameModel();
  // The score is written straight into the model, before the popup opens and takes the scores. The
  // Ones slot fills the first row, so the value 3 must appear there as "3".
  human->allScoreSlots[static_cast<size_t>(human->GetIndexFromSlotType(T::Ones))].slot.scoredValue =
      3;
  ui->ShowScorecardPopup();
  ui->ShowScorecardPopup();  // showing already
  frames->TickFor(0.5);
  auto* popup = Top<Controller_Roll_Mere_Scorecard_Popup>();
  ASSERT_EQ(popup, ui->scorecardPopupController.Get());
  EXPECT_EQ(popup->currentlyDisplayedElement()->scorecardRows.front().playerScore->Text(), "3");
  // Opening the scorecard through the manager also marks the button as used on the driver.
  EXPECT_TRUE(driver->hasUsedDiceOrScorecardButton);
  popup->currentlyDisplayedElement()->closeButton->OnClick().Invoke();
  frames->TickFor(0.5);
  EXPECT_FALSE(ui->IsViewDisplayed(popup));
  // Had the second request pushed the popup again, one close would leave an entry behind and a
  // view would still be displayed.
  EXPECT_FALSE(ui->IsViewDisplayed()) << "it was on the stack once";
}

TEST_F(DiceUIManagerFlowTest, TheTooltipLayerShowsTheScorecardsRequestsOnlyThroughTheInfoGate) {
  ASSERT_TRUE(ui->tooltipsController);
  ASSERT_TRUE(ui->tooltipDisplayer);
  Controller_Roll_Mere_Tooltips* layer = ui->tooltipsController.Get();
  const Settings_Tooltip request{Settings_Tooltip::TooltipStyle::TailTopLeft, eng::Vector2(10, 20),
                                 KVX::Localization::LocString(KVX::Localization::LocKeyFromName(
                                     "ROLLMERE_UPPER_BONUS_TOOLTIP_TEXT"))};
  // Asked before Deal on purpose: the gate needs a running game. The same request is made again
  // after the deal, so the game is the only thing that differs.
  ui->TryDisplayTooltip(request);
  EXPECT_EQ(layer->currentlyDisplayedElement()->currentTooltip(), nullptr)
      << "no game: the gate is shut";
  Deal();
  ui->TryDisplayTooltip(request);
  ASSERT_NE(layer->currentlyDisplayedElement()->currentTooltip(), nullptr);
  EXPECT_EQ(layer->currentlyDisplayedElement()->currentTooltip()->GetText(),
            Translated("ROLLMERE_UPPER_BONUS_TOOLTIP_TEXT"));
  frames->TickFor(1.0);  // the dimmer has faded in: a clear is no longer ignored
  ui->HandleGameComplete();
  frames->TickFor(1.0);
  EXPECT_EQ(layer->currentlyDisplayedElement()->currentTooltip(), nullptr)
      << "the end of the game clears it";
}

TEST_F(DiceUIManagerFlowTest, TheVictorySequencePlaysOnTheShellsVictoryViewWithItsTexts) {
  ZVM::Shell::Animation_ZVM_Victory* view = ui->youWinAnimUI();
  ASSERT_NE(view, nullptr);
  // The view is made ahead of time and stays switched off until a sequence uses it.
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
  for (bool record : {false, true}) {
    SCOPED_TRACE(record);
    const std::shared_ptr<ZVM::Shell::Sequence_ZVM_Victory_Animation> sequence =
        ui->CreateVictorySequence("You win!", record ? "New record" : "Well played", record);
    ASSERT_TRUE(sequence);
    EXPECT_FALSE(sequence->useReducedAnimMode);
    // The sizes come from the manager's own settings, so changing those does not break the test.
    EXPECT_EQ(sequence->standardFontSize.item1, ui->youWinStandardFontSize.item1);
    EXPECT_EQ(sequence->smallFontSize.item1, ui->youWinSmallerFontSize.item1);
    int completions = 0;
    sequence->StartSequence([&completions] { ++completions; });
    // No frames pass after the start, so the texts have to be set at once and not by a later step
    // of the animation.
    EXPECT_EQ(view->headerLabel->Text(), "You win!");
    EXPECT_EQ(view->subheaderLabel->Text(), record ? "New record" : "Well played");
    // Both passes play on the same view, and the callback refers to a local counter, so the
    // sequence is cancelled before the pass ends.
    sequence->CancelSequence(false, true);
  }
}

// A leagues UI that counts its hub showings; it may take the dice UI away from inside.
class CountingHub final : public ZVM::Leagues::Manager_ZVM_Leagues_UI {
 public:
  void ShowLeaguesHubUI(bool withEndOfGameAnimations) override {
    calls.push_back(withEndOfGameAnimations ? "Hub(anim)" : "Hub");
    // Runs after the call is recorded, so the showing still counts when the hook destroys the dice
    // UI.
    if (onShow) onShow();
  }
  std::vector<std::string> calls;
  std::function<void()> onShow;
};

TEST_F(DiceUIManagerFlowTest,
       TheLeaguesButtonAndADealThroughTheHubOpenTheHubWithoutItsEndOfGameAnimations) {
  auto hub = std::make_shared<CountingHub>();
  // Both ways to the hub, the toolbar button and the deal, go through this manager, so their calls
  // land in one list.
  leagues->uiManager = hub;
  ui->HandleToolbarLeaguesButtonPressed();
  EXPECT_EQ(hub->calls, std::vector<std::string>{"Hub"});
  Deal();
  ui->DealNewGame(GameType::Plus, false, false);
  EXPECT_EQ(hub->calls, (std::vector<std::string>{"Hub", "Hub"}));
  EXPECT_EQ(driver->activeGameState()->gameType, GameType::Plus) << "the next game's type is set";
  // A hub that takes the dice UI away ends the deal there.
  hub->onShow = [this] {
    if (ui) eng::DestroyImmediate(ui->GetSceneObject());
  };
  // Asks for Standard while the active type is Plus. If the manager went on after the hub
  // destroyed it, the type would change to Standard, so finding Plus afterwards shows that it
  // stopped.
  ui->DealNewGame(GameType::Standard, false, false);
  EXPECT_FALSE(ui);
  EXPECT_EQ(driver->activeGameState()->gameType, GameType::Plus) << "nothing after the UI went";
}

// Each new callback of the manager's screens destroys the manager from inside.
TEST_F(DiceUIManagerFlowTest, AManagerDestroyedInsideTheScreensCallbacksStopsThere) {
  enum class Inside {
    ResultsShown,
    ResultsPrompt,
    InfoClose,
    ScorecardClose,
    SkipTutorialAnswer,
    SettingsEndGame
  };
  for (Inside inside :
       {Inside::ResultsShown, Inside::ResultsPrompt, Inside::InfoClose, Inside::ScorecardClose,
        Inside::SkipTutorialAnswer, Inside::SettingsEndGame}) {
    SCOPED_TRACE(static_cast<int>(inside));
    // Each case destroys the manager, so all but the first build a new one here with the same
    // steps as SetUp, except for the score qualities. The order is the same: definitions and
    // settings template first, then the first update.
    if (!ui) {
      ui = eng::SceneObject::Create("UI")->AddComponent<Manager_Roll_Mere_UI>();
      ui->SetRecorder([this](const std::string& line) { board.push_back(line); });
      auto defs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
      UseProductTemplates(*defs);
      ui->_prefabDefs = defs;
      match_test_support::UseSettingsPopupTemplate(*ui);
      ui->DoFirstUpdate();
    }
    // The driver and its match outlive the UI, so a game still running from an earlier case is
    // used again.
    if (!driver->IsGameInProgress()) Deal();
    // Reads ui when it runs, not when it is created, so one lambda serves every rebuilt manager.
    // The check makes a second call do nothing.
    const auto destroy = [this] {
      if (ui) eng::DestroyImmediate(ui->GetSceneObject());
    };
    switch (inside) {
      case Inside::ResultsShown:
        // The callback runs when the screen has come in, so the manager is destroyed during the
        // frames ticked below and not inside this call.
        ui->ShowGameResultsPopup(true, destroy);
        frames->TickFor(1.0);
        break;
      case Inside::ResultsPrompt: {
        driver->hasCompletedGameThisSession = true;
        ui->ShowGameResultsPopup(false, nullptr);
        frames->TickFor(0.5);
        auto* results = Top<Controller_Game_Results>();
        ASSERT_NE(results, nullptr);
        // Copied out because the results view may not survive the manager. The copy is then called
        // with the manager gone, and it has to notice that and return false.
        const auto prompt = results->endGamePrompt;
        destroy();
        EXPECT_FALSE(prompt(true)) << "a manager gone shows no prompt";
        break;
      }
      case Inside::InfoClose: {
        ui->TryShowUpperBonusInfoPopup();
        frames->TickFor(0.5);
        auto* info = Top<Controller_Roll_Mere_Upper_Bonus_Info_Popup>();
        ASSERT_NE(info, nullptr);
        // Joins the listeners already on the button, so the manager goes away in the middle of the
        // popup's own closing. The frames ticked afterwards let any remaining steps of that
        // closing run without it.
        info->currentlyDisplayedElement()->closeButton->OnClick().AddListener(destroy);
        info->currentlyDisplayedElement()->closeButton->OnClick().Invoke();
        frames->TickFor(0.5);
        break;
      }
      case Inside::ScorecardClose: {
        ui->ShowScorecardPopup();
        frames->TickFor(0.5);
        auto* popup = Top<Controller_Roll_Mere_Scorecard_Popup>();
        ASSERT_NE(popup, nullptr);
        popup->currentlyDisplayedElement()->closeButton->OnClick().AddListener(destroy);
        popup->currentlyDisplayedElement()->closeButton->OnClick().Invoke();
        frames->TickFor(0.5);
        break;
      }
      case Inside::SkipTutorialAnswer: {
        // The second callback is the accept answer, given here by the right button. No decline
        // callback is passed, as that answer is never given.
        ui->ShowSkipTutorialPopup(nullptr, destroy);
        frames->TickFor(0.5);
        auto* popup = Top<Rollmere::Controller_Roll_Mere_Simple_Popup>();
        ASSERT_NE(popup, nullptr);
        const eng::ObjPtr<Rollmere::Controller_Roll_Mere_Simple_Popup> shown(popup);
        popup->currentlyDisplayedElement()->rightButton->Press();
        frames->TickFor(0.5);
        // Tests each link before using it: the popup may be destroyed, or the UI manager may have
        // no instance. Any of these counts as the popup being gone.
        EXPECT_FALSE(shown && KVX::KVXUIManager::instance() &&
                     KVX::KVXUIManager::instance()->IsViewDisplayed(shown.Get()));
        break;
      }
      case Inside::SettingsEndGame: {
        ui->ShowSettingsPopupController(destroy);
        frames->TickFor(0.5);
        ZVM::Shell::Controller_UI_Settings_Popup* popup = ui->settingsPopupController();
        ASSERT_NE(popup, nullptr);
        popup->elementsUISettingsPopup()->_btnEndGame->OnClick().Invoke();
        frames->TickFor(0.5);
        break;
      }
    }
    // Also shows that the callback under test ran, since nothing else in the pass removes the
    // manager.
    EXPECT_FALSE(ui);
  }
}

}  // namespace dice_ui_manager_flow_test

namespace dice_ui_manager_flow_test {

// The play button flashes when the last popup goes only while no game is in progress.
TEST_F(DiceUIManagerFlowTest, ThePlayButtonFlashesAfterTheLastPopupGoesOnlyWithNoGameInProgress) {
  ASSERT_NE(ui->toolbar(), nullptr);
  ZVM::Shell::Elements_ZVM_Toolbar* bar = ui->toolbar()->currentlyDisplayedElement();
  ASSERT_NE(bar, nullptr);
  // The toolbar gets a centre button made by hand, so that the Play slot has something to flash.
  bar->centerButton =
      eng::SceneObject::Create("Play", bar->GetSceneObject())->AddComponent<KVX::KVXTMPButton>();
  ASSERT_TRUE(ui->scorecardPopupController);
  // Shows and dismisses the scorecard popup to bring about the moment when the last view leaves.
  // The final assertion makes sure that the stack is really empty; if it fails, it leaves only the
  // lambda.
  auto popAll = [this] {
    ui->ShowView(ui->scorecardPopupController.Get());
    frames->TickFor(0.5);
    ui->DismissView(ui->scorecardPopupController.Get());
    frames->TickFor(0.5);
    ASSERT_FALSE(ui->IsViewDisplayed());
  };
  // Starts from the opposite of the expected result, so the flashing found below must come from
  // the popup's leaving.
  ui->SetToolbarButtonFlashing(Rollmere::RollmereToolbarButtons::Play, false);
  popAll();
  EXPECT_TRUE(bar->IsButtonFlashing(ZVM::Shell::ZVMToolbarButtonSlot::Center)) << "no game yet";
  Deal();
  // Turned on by hand this time: with a game running, the popup's leaving has to switch the
  // flashing off, not merely fail to start it.
  ui->SetToolbarButtonFlashing(Rollmere::RollmereToolbarButtons::Play, true);
  popAll();
  EXPECT_FALSE(bar->IsButtonFlashing(ZVM::Shell::ZVMToolbarButtonSlot::Center))
      << "a game is in progress";
}

}  // namespace dice_ui_manager_flow_test
