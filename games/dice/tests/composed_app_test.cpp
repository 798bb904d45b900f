// The dice app as the game scene composes it: every screen template the dice UI manager reads
// is named, the dice app manager gives its managers their first updates (the toolbar shows its
// buttons, the progression bar its level, the league its hub), and what the app saves
// (progression, league points, statistics) is there again after a restart on the same data
// folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/camera.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_loading_indicator.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/manager_roll_mere_customer_service.h"
#include "games/dice/app/manager_roll_mere_progression.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/hint_roll_mere_scripted.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/bots/progression_roll_mere_wheel.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "games/dice/model/script_roll_mere_roller.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/faces/template_roll_mere_faces.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/templates_roll_mere_screens.h"
#include "games/dice/tests/label_texts.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_list.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_player_tier.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/shell/listview/list_view_entry_models.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/ui/controller_zvm_avatar_selector.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "meta/shell/ui/list_view_entry_views.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"

namespace composed_app_test {

using Rollmere::World_Roll_Mere_Match;

using dice_label_texts::Holds;
using dice_label_texts::KeysShownUnder;
using dice_label_texts::TextsUnder;

std::string Loc(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// A finished league game's player with its total.
struct FinalScore final : ZVM::Leagues::ZVMILeaguesPlayer {
  FinalScore(int32_t total, bool human) : total(total), human(human) {}
  int32_t GetTotalScore() const override { return total; }
  bool IsHumanPlayer() const override { return human; }
  int32_t total;
  bool human;
};

class ComposedAppTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    frames = std::make_unique<testing_support::FrameDriver>(0.05);
  }
  void TearDown() override { Stop(); }
  // The app's first frames: its system checks, then the load and every first update.
  void Start() {
    World_Roll_Mere_Match::Options options;
    options.composeApp = true;
    world = std::make_unique<World_Roll_Mere_Match>(World_Roll_Mere_Match::Build(options));
    frames->Tick(World_Roll_Mere_Match::FirstFrames);
  }
  // The app goes (saving what it holds).
  void Stop() {
    if (!world) return;
    world->Drop();
    world.reset();
    frames->Tick(1);
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
  }

  std::unique_ptr<testing_support::FrameDriver> frames;
  std::unique_ptr<World_Roll_Mere_Match> world;
};

// Every template path of the dice UI manager's definitions that the running client reads is
// named in the composed app, by the builders the tests use.
TEST_F(ComposedAppTest, EveryDiceScreenTemplateIsSet) {
  Start();
  ASSERT_NE(world->ui->_prefabDefs, nullptr);
  const auto paths = Rollmere::Templates_Roll_Mere_Screens::Paths(*world->ui->_prefabDefs);
  ASSERT_FALSE(paths.empty());
  std::vector<std::string> unset;
  for (const auto& path : paths) {
    if (!path.path->IsSet()) unset.emplace_back(path.name);
  }
  EXPECT_EQ(unset, std::vector<std::string>{})
      << "dice screen templates the running client leaves unset";
}

// The question a first game asks at its sixth turn opens in the composed app with its texts,
// and each of its buttons gives its own answer and closes it.
TEST_F(ComposedAppTest, TheSkipTutorialQuestionOpensWithItsTextsAndAnswersByItsButtons) {
  Start();
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "play" : "keep practicing");
    std::vector<std::string> answers;
    world->ui->ShowSkipTutorialPopup([&answers] { answers.emplace_back("decline"); },
                                     [&answers] { answers.emplace_back("accept"); });
    frames->Tick(2);
    Rollmere::Controller_Roll_Mere_Simple_Popup* popup = world->ui->skipTutorialPopup();
    ASSERT_NE(popup, nullptr) << "the popup from its template";
    ASSERT_TRUE(world->ui->IsViewDisplayed(popup));
    auto* shown = popup->currentlyDisplayedElement();
    ASSERT_NE(shown, nullptr);
    const auto texts = TextsUnder(shown->GetSceneObject());
    for (const char* text : {"Skip the tutorial?", "Keep Practicing", "Play"})
      EXPECT_TRUE(Holds(texts, text)) << text;
    EXPECT_TRUE(Holds(texts, Loc("ROLLMERE_SKIP_TUTORIAL_BODY")));
    (accept ? shown->rightButton : shown->leftButton)->Press();
    frames->Tick(20);
    EXPECT_EQ(answers, std::vector<std::string>{accept ? "accept" : "decline"});
    EXPECT_FALSE(world->ui->IsViewDisplayed(popup)) << "the answer closes it";
  }
}

// The game information panel's settings button opens the in-game settings popup, with its
// switches and buttons named in the shipped texts; its close shuts it again.
TEST_F(ComposedAppTest, TheInfoPanelsSettingsButtonOpensTheSettingsPopup) {
  Start();
  Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = world->ui->gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr) << "the panel from its template";
  auto* view = panel->currentlyDisplayedElement();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->settingsButton, nullptr) << "the panel's template carries the button";
  view->settingsButton->Press();
  frames->Tick(2);
  ZVM::Shell::Controller_UI_Settings_Popup* popup = world->ui->settingsPopupController();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(world->ui->IsViewDisplayed(popup));
  const auto texts = TextsUnder(popup->GetSceneObject());
  for (const char* text : {"Settings", "Music", "Sounds", "Vibration", "Keep Playing", "End Game"})
    EXPECT_TRUE(Holds(texts, text)) << text;
  auto* elements = popup->elementsUISettingsPopup();
  ASSERT_NE(elements, nullptr);
  elements->_btnPlayOn->Press();
  frames->Tick(20);
  EXPECT_FALSE(world->ui->IsViewDisplayed(popup)) << "keep playing closes it";
}

// The checkpoint popup is dimmed over the shared background dimmer, and a tap on the dimmer
// outside it closes it; the results screen fades the same dimmer in.
TEST_F(ComposedAppTest, ADimmablePopupIsDimmedAndATapOutsideClosesTheCheckpoint) {
  Start();
  KVX::KVXBackgroundDimmerShared* dimmer = world->ui->sharedBackgroundDimmer.Get();
  ASSERT_NE(dimmer, nullptr) << "the composed app's shared dimmer";
  world->ui->ShowCheckpointPopup();
  frames->Tick(20);
  Rollmere::Controller_Checkpoint* checkpoint = world->ui->checkpointPopupController.Get();
  ASSERT_NE(checkpoint, nullptr);
  ASSERT_TRUE(world->ui->IsViewDisplayed(checkpoint));
  ASSERT_FALSE(dimmer->users.empty());
  EXPECT_EQ(dimmer->users.back().user, static_cast<KVX::KVXIDimmableView*>(checkpoint));
  EXPECT_TRUE(dimmer->isVisible()) << "dimmed behind the popup";
  dimmer->OnEventTriggerClicked();
  frames->Tick(20);
  EXPECT_FALSE(world->ui->IsViewDisplayed(checkpoint)) << "the tap outside closes it";
  EXPECT_TRUE(dimmer->users.empty());

  world->ui->DismissAllViewsImmediately();
  frames->Tick(2);
  world->ui->ShowGameResultsPopup(false, nullptr);
  frames->Tick(20);
  Rollmere::Controller_Game_Results* results = world->ui->gameResultsController.Get();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->bgDim.Get(), static_cast<KVX::KVXBackgroundDimmer*>(dimmer));
  EXPECT_TRUE(dimmer->isVisible()) << "the results are dimmed behind";
}

// Each screen change fits the dice UI manager's canvas to the screen's orientation and the drag
// threshold of the event system to the screen's density.
TEST_F(ComposedAppTest, TheScreenChangeFitsTheCanvasAndTheDragThreshold) {
  Start();
  const KVX::KVXCanvasPair& root = world->ui->GetUIRootCanvas();
  ASSERT_NE(root.item1.Get(), nullptr);
  KVX::KVXCanvasScaler* scaler = root.item2.Get();
  ASSERT_NE(scaler, nullptr);
  // The UI is seen through the scene's camera: the app adds none of its own.
  EXPECT_EQ(world->ui->GetUiCamera(), eng::Camera::Main());
  const bool portrait =
      world->ui->currentLayout.orientation == KVX::KVXLayout::LayoutOrientations::Portrait;
  EXPECT_EQ(scaler->ReferenceResolution(),
            portrait ? eng::Vector2(1080, 1920) : eng::Vector2(1920, 1080));
  EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), portrait ? 0.0f : 1.0f);
  eng::EventSystem* events = world->ui->eventSystem.Get();
  ASSERT_NE(events, nullptr);
  EXPECT_TRUE(events->DragThresholdIsScreenFitted());
  EXPECT_EQ(events->PixelDragThreshold(),
            KVX::KVXUIManager::DragThresholdForDpi(KVX::KVXUtil::GetScreenDPI(),
                                                   world->ui->defaultDragThreshold));
}

// The loading indicator the data-rights screens and the customisation preview ask for: an
// operation is given an id, blocks touches at once, shows after its delay and goes when it ends.
TEST_F(ComposedAppTest, TheLoadingIndicatorShowsAfterItsDelayAndGoesWhenTheLoadingEnds) {
  Start();
  const uint32_t id = world->ui->ShowLoadingIndicator(nullptr, 0.2f, false);
  ASSERT_NE(id, 0u) << "an operation of the composed app's indicator";
  KVX::KVXLoadingIndicator* indicator = world->ui->loadingIndicator.Get();
  ASSERT_NE(indicator, nullptr);
  ASSERT_NE(indicator->inputBlocker.Get(), nullptr);
  EXPECT_TRUE(indicator->inputBlocker->ActiveInHierarchy()) << "touches blocked at once";
  EXPECT_FALSE(world->ui->IsViewDisplayed(indicator)) << "not before its delay";
  frames->Tick(20);
  EXPECT_TRUE(world->ui->IsViewDisplayed(indicator));
  EXPECT_TRUE(indicator->visuals->ActiveInHierarchy());
  world->ui->DismissLoadingIndicator(id);
  frames->Tick(20);
  EXPECT_FALSE(world->ui->IsViewDisplayed(indicator));
  EXPECT_FALSE(indicator->inputBlocker->ActiveInHierarchy());
}

// The how-to pages that must be read to their end flash their next button while the player
// waits on a page, and their close button once the last page is reached.
TEST_F(ComposedAppTest, TheHowToPagesFlashTheirNextButtonThenTheirCloseButton) {
  Start();
  for (const Rollmere::GameType type : {Rollmere::GameType::Standard, Rollmere::GameType::Plus}) {
    SCOPED_TRACE(static_cast<int>(type));
    world->ui->DismissAllViewsImmediately();
    frames->Tick(2);
    world->ui->ShowHowToPlayPopup(type, 0, true, nullptr);
    frames->Tick(2);
    auto* help = dynamic_cast<ZVM::Shell::Controller_ZVMFTUE_Help*>(world->ui->tutorialView.Get());
    ASSERT_NE(help, nullptr) << "the help pages' controller";
    auto* pages =
        dynamic_cast<ZVM::Shell::Elements_ZVMFTUE_Help*>(help->currentlyDisplayedElement());
    ASSERT_NE(pages, nullptr);
    KVX::KVXImageFlasher* next = pages->nextButtonFlasher.Get();
    KVX::KVXImageFlasher* close = pages->closeButtonFlasher.Get();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(next->GetSceneObject(), pages->nextButton->GetSceneObject());
    EXPECT_EQ(close->GetSceneObject(), pages->closeButton->GetSceneObject());
    // The flash starts once the page has been shown for its countdown.
    for (int i = 0; i < 200 && !next->isFlashing(); ++i) frames->Tick(1);
    EXPECT_TRUE(next->isFlashing());
    EXPECT_FALSE(close->isFlashing());
    help->ShowPage(help->GetPageCount() - 1);
    for (int i = 0; i < 200 && !close->isFlashing(); ++i) frames->Tick(1);
    EXPECT_TRUE(close->isFlashing()) << "the last page reached";
    EXPECT_FALSE(next->isFlashing());
  }
}

// A situational hint of the match (the second game's first turn asks the player to tap the
// score card's boxes) shows on the banner the composed app makes from its template.
TEST_F(ComposedAppTest, TheMatchsSituationalHintsShowOnTheHintBanner) {
  Start();
  KVX::KVXMultiLayoutUIBase* banner = world->ui->hintBannerView();
  ASSERT_NE(banner, nullptr) << "the banner from its template";
  EXPECT_FALSE(banner->GetSceneObject()->ActiveSelf()) << "hidden until a hint shows";
  const std::string hint = Loc("ROLLMERE_FTUE_TAP_SCORE_SLOTS");
  world->driver->ShowBannerWithText(hint, 0.1f, 1.0f, 0.1f, nullptr);
  frames->Tick(2);
  EXPECT_TRUE(banner->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Holds(TextsUnder(banner->GetSceneObject()), hint));
  EXPECT_NE(hint.find("Tap a box"), std::string::npos) << "the shipped text";
  // The banner stands over the board: a touch on its strip or its text goes to what lies beneath.
  const testing_support::UiDriver taps(*frames);
  eng::SceneObject* root = banner->GetSceneObject();
  std::vector<eng::SceneObject*> parts;
  for (eng::Label* label : root->GetComponentsInChildren<eng::Label>(true))
    parts.push_back(label->GetSceneObject());
  for (eng::Image* image : root->GetComponentsInChildren<eng::Image>(true))
    parts.push_back(image->GetSceneObject());
  ASSERT_FALSE(parts.empty());
  for (eng::SceneObject* part : parts) {
    for (const eng::RaycastResult& hit : eng::EventSystem::RaycastAll(taps.ScreenCenter(*part)))
      EXPECT_FALSE(hit.object->IsChildOf(root)) << "the banner took a touch at " << part->Name();
  }
}

// The app manager's first updates: the toolbar shows Play, Hint and Leagues with their texts,
// the progression bar the first level and its amount, the league its hub and tally badge.
TEST_F(ComposedAppTest, TheAppManagersFirstUpdatesBuildTheToolbarTheBarAndTheHub) {
  Start();
  ASSERT_NE(world->diceApp, nullptr);
  EXPECT_TRUE(world->diceApp->FirstUpdatePerformed());
  EXPECT_TRUE(ZVM::Progression::Manager_ZVM_Progression::IsProgressionEnabled());
  auto* toolbar = world->ui->toolbarController();
  ASSERT_NE(toolbar, nullptr) << "the toolbar is the dice toolbar of its template";
  auto* shown =
      dynamic_cast<Rollmere::Elements_Roll_Mere_Toolbar*>(toolbar->currentlyDisplayedElement());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->centerButton->label->Text(), Loc("ZVM_PLAY"));
  EXPECT_EQ(shown->midRightButton->label->Text(), Loc("ZVM_HINT"));
  EXPECT_EQ(shown->farRightButton->label->Text(), Loc("ROLLMERE_TOOLBAR_LEAGUES"));
  EXPECT_NE(Loc("ZVM_PLAY").find("Play"), std::string::npos) << "the shipped text";
  EXPECT_NE(world->ui->progressionBarController(), nullptr) << "the bar from its template";
  ASSERT_NE(world->leagues->uiManager, nullptr);
  EXPECT_NE(world->leagues->uiManager->leaguesHubController, nullptr);
  EXPECT_NE(world->leagues->uiManager->leaguesPointsTallyBadge, nullptr);
}

// Experience, league points and statistics are saved as the app goes and read back at the
// next start on the same data folder.
TEST_F(ComposedAppTest, ProgressionLeaguePointsAndStatisticsSurviveARestart) {
  Start();
  auto* progression = world->progression.Get();
  ASSERT_NE(progression, nullptr);
  const uint32_t needed = progression->GetExpThresholdForNextPlayerLevel();
  ASSERT_GT(needed, 0u);
  progression->AddExpToPlayer(needed + 10, false);
  const uint32_t level = progression->playerLevel;
  const uint32_t exp = progression->exp;
  ASSERT_GT(level, 1u);
  world->leagues->SetupLeaguesPlayers(2);
  const FinalScore me(210, true);
  const FinalScore bot(180, false);
  world->leagues->UpdateLeaguesPointsForGameResult({&me, &bot});
  ASSERT_NE(world->leagues->humanPlayerParticipantData(), nullptr);
  const int32_t points = world->leagues->humanPlayerParticipantData()->currentPoints;
  ASSERT_GT(points, 0) << "a won league game scores";
  Rollmere::Statistics_Roll_Mere::instance().UpdateGameStartStatistics(
      Rollmere::GameType::Standard);
  const int32_t dealt = Rollmere::Statistics_Roll_Mere::instance().numGamesEverDealt;
  Stop();
  Restart();

  Start();
  EXPECT_EQ(world->progression->playerLevel, level);
  EXPECT_EQ(world->progression->exp, exp);
  ASSERT_NE(world->leagues->humanPlayerParticipantData(), nullptr);
  EXPECT_EQ(world->leagues->humanPlayerParticipantData()->currentPoints, points);
  EXPECT_EQ(Rollmere::Statistics_Roll_Mere::instance().numGamesEverDealt, dealt);
}

// The composed app's driver holds the first games' shipped roller scripts, hint libraries and
// face wheel, and its board the shipped animation parameters: the platform's tutorial deal
// rolls the standard first game's scripted dice, and its first hint shows its text.
TEST_F(ComposedAppTest, TheTutorialDealRollsTheShippedScriptAndShowsItsFirstHint) {
  Start();
  Rollmere::Logic_Roll_Mere_Game& driver = *world->driver;
  ASSERT_TRUE(driver.ftueRollerScript && driver.ftuePlusRollerScript);
  EXPECT_EQ(driver.ftueRollerScript->maxTurnIndex, 2);
  EXPECT_EQ(driver.ftuePlusRollerScript->maxTurnIndex, 1);
  EXPECT_EQ(driver.handheldFtueRollerScript, driver.ftueRollerScript);
  ASSERT_TRUE(driver.standardFTUEHintLibrary() && driver.plusFTUEHintLibrary());
  EXPECT_FALSE(driver.standardFTUEHintLibrary()->scriptedHints.empty());
  EXPECT_FALSE(driver.plusFTUEHintLibrary()->scriptedHints.empty());
  ASSERT_TRUE(driver.wheelProgression);
  EXPECT_EQ(driver.wheelProgression->ftueScriptedSpinIndices, (std::vector<int32_t>{4, 1, 6}));
  ASSERT_NE(world->ui->animationsParameters, nullptr);
  const Rollmere::Parameters_Roll_Mere_Animations& parameters = *world->ui->animationsParameters;
  EXPECT_EQ(parameters.tumblingSixSidedDieTemplate, "Prefabs/Dice/TumblingDie6") << "shipped";
  EXPECT_EQ(parameters.wheelSegmentTemplate, Rollmere::Template_Roll_Mere_Faces::WheelSegmentName)
      << "the face screens' own segment";
  EXPECT_NE(parameters.standardFaceDefinitions, nullptr);
  EXPECT_NE(parameters.plusFaceDefinitions, nullptr);

  driver.DealNextGameByRozed(true);
  for (int i = 0; i < 2000 && !driver.IsPlayerTurn(); ++i) frames->Tick(1);
  ASSERT_TRUE(driver.IsPlayerTurn());
  ASSERT_TRUE(driver.IsFTUEDeal());
  driver.PerformHint();
  frames->Tick(2);
  EXPECT_EQ(world->ui->hintBanner.text(), "Tap Roll to throw your five dice.");
  driver.OnRollButtonPressed();
  EXPECT_EQ(driver.humanGameModel()->hand.GetDiceValues(), (std::vector<int32_t>{6, 6, 2, 6, 1}))
      << "the first roll of the shipped script";
}

// The player's row of the shown hub; none when the hub shows none.
ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item* PlayerRow(World_Roll_Mere_Match& world) {
  auto* hub = world.leagues->uiManager->leaguesHubController.Get();
  if (hub == nullptr) return nullptr;
  for (auto* row :
       hub->GetSceneObject()
           ->GetComponentsInChildren<ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item>()) {
    if (row->currentParticipant.isHumanPlayer && row->GetSceneObject()->ActiveInHierarchy())
      return row;
  }
  return nullptr;
}

std::string PictureOf(const ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item& row) {
  const auto* view = row.avatarView.Get();
  return view && view->avatarSprite() ? view->avatarSprite()->Name() : std::string("none");
}

// The hub's edit button opens the avatar selector on the shipped avatars; the avatar taken
// there and the name given show on the player's row of the hub, and again after a restart.
TEST_F(ComposedAppTest, TheHubsEditButtonChoosesTheAvatarAndARestartKeepsItAndTheName) {
  Start();
  Rollmere::Manager_Roll_Mere_Avatar& avatar = *world->avatar;
  ASSERT_GE(avatar.playerAvatars.size(), 2u) << "the shipped avatars";
  const Rollmere::Definition_ZVM_Avatar chosen = avatar.playerAvatars[1];
  world->leagues->uiManager->ShowLeaguesHubUI();
  frames->Tick(10);
  auto* row = PlayerRow(*world);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(PictureOf(*row), avatar.playerAvatars[0].avatar) << "the default avatar";
  ASSERT_NE(row->editButton, nullptr);
  row->editButton->OnClick().Invoke();
  frames->Tick(5);
  eng::SceneObject* opened = eng::SceneObject::FindInWorld("AvatarSelector");
  ASSERT_NE(opened, nullptr) << "the hub's edit opens the selector";
  auto* selector = opened->GetComponent<ZVM::Shell::Controller_ZVM_Avatar_Selector>();
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->selectedIndex(), 0);
  selector->Select(1);
  avatar.SubmitNickname("Ada");
  auto* layout = selector->currentlyDisplayedElement();
  ASSERT_TRUE(layout != nullptr && layout->doneButton);
  layout->doneButton->OnClick().Invoke();
  frames->Tick(10);
  EXPECT_EQ(avatar.GetUsersCurrAvatarId(), chosen.uniqueId);
  row = PlayerRow(*world);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(PictureOf(*row), chosen.avatar);
  EXPECT_EQ(row->avatarName->Text(), "Ada");
  Stop();
  Restart();

  Start();
  ASSERT_NE(world->leagues->humanPlayerParticipantData(), nullptr);
  EXPECT_EQ(world->leagues->humanPlayerParticipantData()->name, "Ada");
  EXPECT_EQ(world->avatar->GetUsersCurrAvatarId(), chosen.uniqueId);
  world->leagues->uiManager->ShowLeaguesHubUI();
  frames->Tick(10);
  row = PlayerRow(*world);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(PictureOf(*row), chosen.avatar);
  EXPECT_EQ(row->avatarName->Text(), "Ada");
}

// The hub's footer shows the next game's opponent and pulses its play button while the hub is
// shown; its tier header shows the badge of the player's tier.
TEST_F(ComposedAppTest, TheHubsFooterShowsTheNextOpponentAndItsHeaderTheTiersBadge) {
  Start();
  Rollmere::Manager_Roll_Mere_Avatar& avatar = *world->avatar;
  ASSERT_GE(avatar.playerAvatars.size(), 2u) << "the shipped avatars";
  const std::string opponentPicture = avatar.playerAvatars[1].avatar;
  world->leagues->activeLeaguesPlayers = {
      ZVM::Leagues::Data_ZVM_Leagues_Participant(true, 0, "me", 1, avatar.playerAvatars[0].avatar),
      ZVM::Leagues::Data_ZVM_Leagues_Participant(false, 0, "Opal", 4242, opponentPicture)};
  world->leagues->uiManager->ShowLeaguesHubUI();
  frames->Tick(10);
  auto* hub = world->leagues->uiManager->leaguesHubController.Get();
  ASSERT_NE(hub, nullptr);
  ZVM::Leagues::Elements_ZVM_Leagues_Hub* shown = hub->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  ZVM::Leagues::View_ZVM_Leagues_Hub_Next_Game* footer = shown->nextGame.Get();
  ASSERT_NE(footer, nullptr);
  ASSERT_FALSE(footer->leagueOpponents.empty()) << "the footer has a slot for the opponent";
  const auto* slot = footer->leagueOpponents[0].Get();
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(slot->avatarSprite(), nullptr);
  EXPECT_EQ(slot->avatarSprite()->Name(), opponentPicture);
  EXPECT_TRUE(slot->GetSceneObject()->ActiveInHierarchy());
  ASSERT_NE(footer->nextDealFlasher, nullptr);
  EXPECT_TRUE(footer->nextDealFlasher->isFlashing()) << "the play button pulses";

  ZVM::Leagues::View_ZVM_Leagues_Hub_Player_Tier* tier = shown->playerTier.Get();
  ASSERT_NE(tier, nullptr);
  ASSERT_NE(tier->leaguesBadge, nullptr);
  const auto& tiers = world->leagues->leaguesConfiguration->tierDefinitions;
  const int32_t current = world->leagues->GetHumanPlayerCurrentLeagueTier(false);
  ASSERT_TRUE(current >= 0 && static_cast<std::size_t>(current) < tiers.size());
  ASSERT_NE(tier->leaguesBadge->leagueTierBadgeBase, nullptr);
  EXPECT_EQ(tier->leaguesBadge->leagueTierBadgeBase->GetSprite(),
            tiers[static_cast<std::size_t>(current)].GetBadgeSprites()[0]);
  EXPECT_TRUE(tier->leaguesBadge->GetSceneObject()->ActiveInHierarchy());
}

// No shipped dice screen shows a text key: the board of a dealt game and every popup the dice
// UI manager opens show their texts, never a key's name nor the marker of a key no table holds;
// each label that does is named.
TEST_F(ComposedAppTest, NoShippedDiceScreenShowsATextKey) {
  Start();
  Rollmere::Manager_Roll_Mere_UI& ui = *world->ui;
  Rollmere::Logic_Roll_Mere_Game& driver = *world->driver;
  ASSERT_NE(ui.GetUiRoot(), nullptr);
  eng::SceneObject* root = ui.GetUiRoot()->GetSceneObject();
  // The check sees a key handed to a label as it is, and the marker of a key no table holds.
  for (const char* shown : {"ROLLMERE_WARNING_POPUP_TITLE", "$$$_ROLLMERE_FORFEIT_GAME_HEADER_$$$",
                            "Games: $$$_-12345_$$$"}) {
    auto* probe = eng::SceneObject::Create("Probe", root)->AddComponent<eng::Label>();
    probe->SetText(shown);
    EXPECT_EQ(KeysShownUnder(root), std::vector<std::string>{std::string("Probe: ") + shown});
    eng::DestroyImmediate(probe->GetSceneObject());
  }
  driver.DealNextGameByRozed(false);
  for (int i = 0; i < 2000 && !driver.IsPlayerTurn(); ++i) frames->Tick(1);
  ASSERT_TRUE(driver.IsPlayerTurn());
  driver.OnRollButtonPressed();
  for (int i = 0; i < 2000 && !driver.IsPlayerTurn(); ++i) frames->Tick(1);
  ASSERT_TRUE(driver.IsPlayerTurn());
  using S = Rollmere::Slot_Roll_Mere_ScoreType;
  using G = Rollmere::GameType;
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"the dealt board", [] {}},
      {"the full-house warning", [&] { ui.ShowWarningPopup(S::FullHouse); }},
      {"the straights' warning", [&] { ui.ShowWarningPopup(S::SmallStraight); }},
      {"the flushes' warning", [&] { ui.ShowWarningPopup(S::LargeFlush); }},
      {"the five-of-a-kind warning", [&] { ui.ShowWarningPopup(S::Quintzo); }},
      {"the forfeit question", [&] { ui.ShowForfeitConfirmationDialog(nullptr); }},
      {"the skip-tutorial question", [&] { ui.ShowSkipTutorialPopup(nullptr, nullptr); }},
      {"the welcome", [&] { ui.ShowWelcomePopup(G::Standard, 0, false, nullptr); }},
      {"the plus welcome", [&] { ui.ShowWelcomePopup(G::Plus, 0, false, nullptr); }},
      {"how to play", [&] { ui.ShowHowToPlayPopup(G::Standard, 0, false, nullptr); }},
      {"how to play plus", [&] { ui.ShowHowToPlayPopup(G::Plus, 0, false, nullptr); }},
      {"the upper-bonus info", [&] { ui.TryShowUpperBonusInfoPopup(); }},
      {"the bonus five-of-a-kind info", [&] { ui.ShowBonusQuintzoInfoPopup(); }},
      {"the scorecard popup", [&] { ui.ShowScorecardPopup(); }},
      {"the onboarding", [&] { ui.ShowOnboardingPopup(G::Plus); }},
      {"how to flush", [&] { ui.ShowHowToFlushPopup(); }},
      {"the in-game settings", [&] { ui.ShowSettingsPopupController(nullptr); }},
      {"how to customise", [&] { ui.ShowHowToCustomizationPopup(); }},
      {"keep both faces", [&] { ui.ShowKeepBothInfoPopup(); }},
      {"the die-face preview", [&] { ui.ShowDieFacePreviewPopup(); }},
      {"the checkpoint", [&] { ui.ShowCheckpointPopup(); }},
      {"the wheel", [&] { ui.ShowWheelPopup(); }},
      {"how the wheel works", [&] { ui.ShowHowToWheelPopup(nullptr); }},
      {"the face customisation", [&] { ui.ShowDiceCustomizationPopup(); }},
      {"the settings menu", [&] { ui.ShowSettingsMenu(nullptr); }},
      {"the statistics", [&] { ui.ShowStatisticsMenu(); }},
      {"the leagues hub", [&] { world->leagues->uiManager->ShowLeaguesHubUI(); }},
      {"the game results", [&] { ui.ShowGameResultsPopup(false, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      ui.DismissAllViewsImmediately();
      frames->Tick(2);
      ASSERT_EQ(ui.GetTopDisplayedView(), nullptr);
    }
    c.open();
    frames->Tick(20);
    if (&c != &cases[0]) {
      EXPECT_NE(ui.GetTopDisplayedView(), nullptr) << "the screen opened";
    }
    EXPECT_EQ(KeysShownUnder(root), std::vector<std::string>{});
  }
}

// The board's info panel shows the player's avatar from the app's first frames, before any
// deal: the driver's first update refreshes the panel's avatars.
TEST_F(ComposedAppTest, TheInfoPanelShowsThePlayersAvatarBeforeAnyDeal) {
  Start();
  Rollmere::Manager_Roll_Mere_Avatar& avatar = *world->avatar;
  ASSERT_GE(avatar.playerAvatars.size(), 2u) << "the shipped avatars";
  const Rollmere::Definition_ZVM_Avatar chosen = avatar.playerAvatars[1];
  avatar.SetUsersCurrAvatarId(chosen.uniqueId);
  Stop();
  Restart();

  Start();
  ASSERT_EQ(world->avatar->GetUsersCurrAvatarId(), chosen.uniqueId);
  EXPECT_FALSE(world->driver->IsGameInProgress()) << "nothing dealt yet";
  Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = world->ui->gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr);
  auto* view = panel->currentlyDisplayedElement();
  ASSERT_TRUE(view != nullptr && view->playerAvatarView);
  const auto sprite = view->playerAvatarView->avatarSprite();
  ASSERT_NE(sprite, nullptr) << "the panel shows an avatar";
  EXPECT_EQ(sprite->Name(), chosen.avatar);
}

// An advertisement may leave the screen turning every way: after the checkpoint's and after the
// new deal's advertisement the orientation is locked again to the player's setting.
TEST_F(ComposedAppTest,
       AfterTheCheckpointsAndTheNewDealsAdvertisementTheOrientationLockHoldsAgain) {
  Start();
  Rollmere::Logic_Roll_Mere_Game& driver = *world->driver;
  driver.DealNextGameByRozed(false);
  for (int i = 0; i < 2000 && !driver.IsPlayerTurn(); ++i) frames->Tick(1);
  ASSERT_TRUE(driver.IsPlayerTurn());
  Rollmere::ScreenOrientationLock& lock =
      Rollmere::Settings_Roll_Mere_User::instance().screenOrientationLock;
  const Rollmere::ScreenOrientationLock stored = lock;
  lock = Rollmere::ScreenOrientationLock::Landscape;
  struct Case {
    const char* name;
    void (Rollmere::Logic_Roll_Mere_Game::*after)();
  };
  for (const Case& c :
       {Case{"the checkpoint dismissed", &Rollmere::Logic_Roll_Mere_Game::OnCheckpointDismissed},
        Case{"the new deal's advertisement", &Rollmere::Logic_Roll_Mere_Game::OnNewDealAdFailed}}) {
    SCOPED_TRACE(c.name);
    eng::Screen::SetAutorotateToPortrait(true);
    eng::Screen::SetAutorotateToLandscapeLeft(false);
    (driver.*c.after)();
    EXPECT_FALSE(eng::Screen::autorotateToPortrait());
    EXPECT_TRUE(eng::Screen::autorotateToLandscapeLeft());
  }
  lock = stored;
}

// After a finished game the leagues hub's close button leaves the player on the play menu; its
// next-game button deals the next league game, which the player then plays with no menu over
// it.
TEST_F(ComposedAppTest, TheHubsCloseButtonOpensThePlayMenuAndItsNextGameButtonDealsWithoutIt) {
  Start();
  Rollmere::Logic_Roll_Mere_Game& driver = *world->driver;
  Rollmere::Manager_Roll_Mere_UI& ui = *world->ui;
  // A game of one category and one turn.
  auto& league = *world->leagues->leaguesConfiguration->slotTypesForLeagueID.front();
  league.scoreTypes = {Rollmere::Slot_Roll_Mere_ScoreType::Chance};
  league.maxTurns = 1;
  driver.DealNextGame();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return driver.IsPlayerTurn(); }, 120.0));
  driver.OnRollButtonPressed();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return driver.IsPlayerTurn(); }, 120.0));
  driver.OnScorecardSlotClicked(Rollmere::Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(
      Rollmere::Slot_Roll_Mere_ScoreType::Chance));
  driver.OnScoreButtonPressed();
  ASSERT_TRUE(frames->TickUntilWithin(
      [&] { return driver.IsGameComplete() && ui.IsViewDisplayed(); }, 120.0));
  ZVM::Shell::Controller_ZVM_Play_Menu* menu = ui.playMenu();
  ASSERT_NE(menu, nullptr);
  auto showHub = [&]() -> ZVM::Leagues::Elements_ZVM_Leagues_Hub* {
    ui.DismissAllViewsImmediately();
    world->leagues->uiManager->ShowLeaguesHubUI();
    auto* hub = world->leagues->uiManager->leaguesHubController.Get();
    const bool shown = hub != nullptr &&
                       frames->TickUntilWithin(
                           [&] { return ui.IsViewDisplayed(hub) && !ui.IsViewAnimating(); }, 120.0);
    return shown ? hub->currentlyDisplayedElement() : nullptr;
  };

  ZVM::Leagues::Elements_ZVM_Leagues_Hub* layout = showHub();
  ASSERT_TRUE(layout != nullptr && layout->buttonClose);
  layout->buttonClose->OnClick().Invoke();
  EXPECT_TRUE(frames->TickUntilWithin([&] { return ui.IsViewDisplayed(menu); }, 120.0))
      << "closed by its button after the game";

  layout = showHub();
  ASSERT_TRUE(layout != nullptr && layout->nextGame && layout->nextGame->buttonPlay);
  ASSERT_FALSE(ui.IsViewDisplayed(menu));
  layout->nextGame->buttonPlay->OnClick().Invoke();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return driver.IsPlayerTurn(); }, 120.0));
  EXPECT_FALSE(ui.IsViewDisplayed(menu)) << "the next game is not covered by the play menu";
  EXPECT_EQ(ui.GetTopDisplayedView(), nullptr);
}

// The hub's leaderboard opens where the player stands (its top for the first five places, its
// bottom for the last ones) with the player's row in its window; a row scrolled out of the
// window takes no touch, and a touch on the footer's play button reaches it and deals.
TEST_F(ComposedAppTest, TheHubsListShowsThePlayersRowInItsWindowAndLeavesTheFootersPlayToTouch) {
  Start();
  using ZVM::Leagues::Data_ZVM_Leagues_Participant;
  ZVM::Leagues::Manager_ZVM_Leagues& leagues = *world->leagues;
  leagues.autoShowLeaguesInfoPopup = false;
  const std::vector<Data_ZVM_Leagues_Participant> firstTier = leagues.sortedParticipantsInTier;
  ASSERT_EQ(firstTier.size(), 10u);
  ASSERT_EQ(leagues.humanPlayerCurrentLeagueTier, 0);
  // The first tier in ranking order with the player at `rank`, previously at `previous`, every
  // one's points short of what completes the tier.
  auto standing = [&](int32_t rank, int32_t previous) {
    std::vector<Data_ZVM_Leagues_Participant>& tier = leagues.sortedParticipantsInTier;
    tier = firstTier;
    const auto human = std::find_if(tier.begin(), tier.end(), [](const auto& participant) {
      return participant.isHumanPlayer;
    });
    ASSERT_NE(human, tier.end());
    const Data_ZVM_Leagues_Participant player = *human;
    tier.erase(human);
    tier.insert(tier.begin() + (rank - 1), player);
    const int32_t complete =
        leagues.leaguesConfiguration->tierDefinitions[0].pointsToCompleteTier();
    ASSERT_GE(complete, 1);
    for (int32_t k = 1; k <= 10; ++k) {
      Data_ZVM_Leagues_Participant& participant = tier[static_cast<std::size_t>(k - 1)];
      participant.SetPoints((10 - k) * (complete - 1) / 9);
      participant.currentRankInTier = k;
      participant.previousRankInTier = participant.isHumanPlayer ? previous : k;
    }
  };
  Rollmere::Manager_Roll_Mere_UI& ui = *world->ui;
  auto* hub = world->leagues->uiManager->leaguesHubController.Get();
  ASSERT_NE(hub, nullptr);
  auto showHub = [&]() -> ZVM::Leagues::Elements_ZVM_Leagues_Hub* {
    ui.DismissAllViewsImmediately();
    world->leagues->uiManager->ShowLeaguesHubUI(false);
    const bool shown = frames->TickUntilWithin(
        [&] { return ui.IsViewDisplayed(hub) && !ui.IsViewAnimating(); }, 120.0);
    return shown ? hub->currentlyDisplayedElement() : nullptr;
  };
  testing_support::UiDriver taps(*frames);
  // Whether a touch at the point lands on the object or inside it.
  auto lands = [](const eng::Vector2& at, const eng::SceneObject& object) {
    const std::vector<eng::RaycastResult> hits = eng::EventSystem::RaycastAll(at);
    return !hits.empty() &&
           (hits.front().object == &object || hits.front().object->IsChildOf(&object));
  };
  struct Case {
    const char* name;
    int32_t rank, previous;
  };
  const Case cases[] = {
      {"fourth after seventh", 4, 7},
      {"first", 1, 2},
      {"sixth", 6, 6},
      {"eighth", 8, 9},
      {"last", 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standing(c.rank, c.previous);
    ZVM::Leagues::Elements_ZVM_Leagues_Hub* shown = showHub();
    ASSERT_TRUE(shown != nullptr && shown->leaderboard && shown->nextGame &&
                shown->nextGame->buttonPlay);
    ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_List& list = *shown->leaderboard;
    const eng::Rect window = taps.ScreenRect(*list.GetSceneObject());
    ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item* player = list.GetLeaderboardPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->GetRank(), c.rank);
    const eng::Rect own = taps.ScreenRect(*player->GetSceneObject());
    EXPECT_TRUE(own.YMin() >= window.YMin() - 0.5f && own.YMax() <= window.YMax() + 0.5f)
        << "the player's row at " << own.YMin() << ".." << own.YMax() << ", the window "
        << window.YMin() << ".." << window.YMax();
    std::vector<ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item*> rows =
        list.GetLeaderboardBots();
    rows.push_back(player);
    for (const auto* row : rows) {
      const eng::SceneObject& object = *row->GetSceneObject();
      if (taps.ScreenRect(object).Overlaps(window)) continue;
      EXPECT_FALSE(lands(taps.ScreenCenter(object), object))
          << "rank " << row->GetRank() << " out of the window takes a touch";
    }
    const eng::SceneObject& play = *shown->nextGame->buttonPlay->GetSceneObject();
    EXPECT_TRUE(lands(taps.ScreenCenter(play), play)) << "a touch on Play reaches it";
    // The first time, the touch a player makes: the footer's Play deals the next game.
    if (&c != &cases[0]) continue;
    taps.TapAt(taps.ScreenCenter(play));
    // The first game's welcome comes first; its close goes on to the dealt game.
    ZVM::Shell::Controller_ZVM_Paginated_Popup* welcome = nullptr;
    ASSERT_TRUE(frames->TickUntilWithin(
        [&] {
          welcome =
              dynamic_cast<ZVM::Shell::Controller_ZVM_Paginated_Popup*>(ui.GetTopDisplayedView());
          return !ui.IsViewDisplayed(hub) && (welcome != nullptr || world->driver->IsPlayerTurn());
        },
        120.0))
        << "the hub's Play deals";
    if (welcome != nullptr) {
      ASSERT_TRUE(frames->TickUntilWithin([&] { return !ui.IsViewAnimating(); }, 120.0));
      auto* page = welcome->currentlyDisplayedElement();
      ASSERT_TRUE(page != nullptr && page->GetCloseButton() != nullptr);
      page->GetCloseButton()->OnClick().Invoke();
    }
    EXPECT_TRUE(frames->TickUntilWithin([&] { return world->driver->IsPlayerTurn(); }, 120.0))
        << "the dealt game waits for the player";
  }
}

// The settings menu's "How to Play" row opens the rules of the game being played: the standard
// game's before any deal, the plus game's while a plus game is dealt.
TEST_F(ComposedAppTest, TheSettingsMenusHowToPlayRowOpensTheRulesOfTheGameBeingPlayed) {
  Start();
  Rollmere::Manager_Roll_Mere_UI& ui = *world->ui;
  Rollmere::Logic_Roll_Mere_Game& driver = *world->driver;
  auto tapHowToPlay = [&]() -> std::string {
    ui.DismissAllViewsImmediately();
    frames->Tick(2);
    ui.ShowSettingsMenu(nullptr);
    ZVM::Shell::Controller_ZVM_List_View* menu = ui.settingsMenu.Get();
    if (menu == nullptr ||
        !frames->TickUntilWithin([&] { return ui.IsViewDisplayed(menu); }, 120.0))
      return "no settings menu";
    ZVM::Shell::Link_ZVM_List_View_Entry_View* row = nullptr;
    for (const auto& view : menu->currentlyDisplayedElement()->entryViews()) {
      if (view && view->dataModel()->ID == "HowToPlay")
        row = dynamic_cast<ZVM::Shell::Link_ZVM_List_View_Entry_View*>(view.Get());
    }
    if (row == nullptr || !row->button) return "no How to Play row";
    if (row->arrow && !row->arrow->ActiveSelf()) return "the row shows no arrow";
    row->button->Press();
    ZVM::Shell::Controller_ZVM_Paginated_Popup* popup = nullptr;
    frames->TickUntilWithin(
        [&] {
          popup =
              dynamic_cast<ZVM::Shell::Controller_ZVM_Paginated_Popup*>(ui.GetTopDisplayedView());
          return popup != nullptr;
        },
        120.0);
    if (popup == nullptr) return "nothing opened";
    EXPECT_EQ(KeysShownUnder(popup->GetSceneObject()), std::vector<std::string>{});
    return popup->GetSceneObject()->Name();
  };
  EXPECT_EQ(tapHowToPlay(), "HowToPlay(Clone)") << "before any deal";

  driver.activeGameState()->gameType = Rollmere::GameType::Plus;
  driver.DealNextGameByRozed(false);
  ASSERT_TRUE(frames->TickUntilWithin([&] { return driver.IsGameInProgress(); }, 120.0));
  EXPECT_EQ(tapHowToPlay(), "HowToPlayPlus(Clone)") << "in a plus game";
}

// The customer-service value "Games Played" counts the standard games the player completed.
TEST_F(ComposedAppTest, TheCustomerServiceGamesPlayedCountsTheCompletedStandardGames) {
  Start();
  Rollmere::Logic_Roll_Mere_Game& driver = *world->driver;
  ASSERT_NE(world->customerService, nullptr);
  auto gamesPlayed = [&] {
    for (const auto& pair : world->customerService->metaData()) {
      if (pair->Key() == "Games Played") return pair->Value();
    }
    return std::string("<missing>");
  };
  EXPECT_EQ(gamesPlayed(), "0");
  // Standard games of one category and one turn, each played to its end.
  auto& league = *world->leagues->leaguesConfiguration->slotTypesForLeagueID.front();
  league.scoreTypes = {Rollmere::Slot_Roll_Mere_ScoreType::Chance};
  league.maxTurns = 1;
  for (const char* played : {"1", "2"}) {
    SCOPED_TRACE(played);
    ASSERT_EQ(driver.activeGameState()->gameType, Rollmere::GameType::Standard);
    driver.DealNextGame();
    ASSERT_TRUE(frames->TickUntilWithin([&] { return driver.IsPlayerTurn(); }, 120.0));
    EXPECT_EQ(gamesPlayed(), std::to_string(std::atoi(played) - 1))
        << "a game begun is no game played";
    driver.OnRollButtonPressed();
    ASSERT_TRUE(frames->TickUntilWithin([&] { return driver.IsPlayerTurn(); }, 120.0));
    driver.OnScorecardSlotClicked(Rollmere::Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(
        Rollmere::Slot_Roll_Mere_ScoreType::Chance));
    driver.OnScoreButtonPressed();
    // The game's end has run its course once its results are on screen.
    ASSERT_TRUE(frames->TickUntilWithin(
        [&] { return driver.IsGameComplete() && world->ui->IsViewDisplayed(); }, 120.0));
    EXPECT_EQ(gamesPlayed(), played);
    world->ui->DismissAllViewsImmediately();
    frames->Tick(2);
  }
}

}  // namespace composed_app_test
