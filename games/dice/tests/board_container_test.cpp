// The dice board as the match driver sees it, with the dice UI manager holding an info panel
// and action buttons made from small templates: the deal's steps, plus-game looks, the score
// button's look, the board's size and the cancel of its animations.
#include "games/dice/screens/container_roll_mere_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "testing/frame_driver.h"

namespace board_container_test {

using KVX::KVXLayout;
using Rollmere::Container_Roll_Mere_Game;
using Rollmere::GameType;

// Drives the board container through its public calls and checks the results in two places: the
// lines that the UI manager's recorder adds to calls_, and the state of the views that the panel,
// button and toolbar controllers display. SetUp builds the managers and controllers anew for each
// test and drops what was recorded meanwhile. The container is reached through Board(), so it
// needs the UI manager to be alive. Tweens are moved on by calling DoUpdate by hand, while
// ordinary destruction needs a frame tick.
const KVXLayout kPhonePortrait{KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any};

class BoardContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    logic_ = eng::SceneObject::Create("Logic")->AddComponent<Rollmere::Logic_Roll_Mere_Game>();
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    // Each recorded call arrives as one string with its arguments, such as "DealGame(true, false,
    // 0)", and is kept in order of arrival.
    ui_->SetRecorder([this](const std::string& line) { calls_.push_back(line); });
    // The current layout is static, so it outlives the fixture; TearDown has to clear it.
    KVX::KVXUIManager::currentLayout = kPhonePortrait;
    auto* templates = eng::SceneObject::Create("Templates");
    // The holder is switched off before anything is put under it, so the templates hang from an
    // inactive parent from the start.
    templates->SetActive(false);

    auto* panelObject = eng::SceneObject::Create("PanelElements", templates);
    auto* panelView = panelObject->AddComponent<Rollmere::Elements_Roll_Mere_Game_Info_Panel>();
    // The template carries the same layout that Init receives below, so the controller has a
    // matching prefab to display.
    panelView->_layoutType = kPhonePortrait;
    panelView->previewDiceFacesButton =
        eng::SceneObject::Create("Preview", panelObject)->AddComponent<eng::Button>();
    panelView->wheelSpinCountdownRectTransform =
        eng::SceneObject::Create("Countdown", panelObject)->AddComponent<eng::LayoutRect>();
    auto* panel = eng::SceneObject::Create("InfoPanel")
                      ->AddComponent<Rollmere::Controller_Roll_Mere_Game_Info_Panel>();
    panel->layoutPrefabs.emplace_back(panelView);
    panel->Init(kPhonePortrait, kPhonePortrait);
    ui_->gameInfoPanelController = panel;

    auto* buttonObject = eng::SceneObject::Create("ButtonElements", templates);
    auto* buttonView = buttonObject->AddComponent<Rollmere::Elements_Roll_Mere_Action_Button>();
    buttonView->_layoutType = kPhonePortrait;
    buttonView->scoreButtonSmall =
        eng::SceneObject::Create("ScoreSmall", buttonObject)->AddComponent<eng::Button>();
    // One image is enough, but there must be one: ScoreLook reads element 0 without checking the
    // list.
    buttonView->scoreButtonImages.emplace_back(
        eng::SceneObject::Create("ScoreImage", buttonObject)->AddComponent<eng::Image>());
    eng::ColorBlock colours;
    // A half-transparent grey cannot be mistaken for white, so ScoreLook can tell the disabled
    // look from the enabled one.
    colours.disabledColor = eng::Color(0.5f, 0.5f, 0.5f, 0.5f);
    buttonView->scoreButtonSmall->SetColors(colours);
    auto* buttons = eng::SceneObject::Create("ActionButtons")
                        ->AddComponent<Rollmere::Controller_Roll_Mere_Action_Button>();
    buttons->layoutPrefabs.emplace_back(buttonView);
    buttons->Init(kPhonePortrait, kPhonePortrait);
    ui_->actionButtonController = buttons;
    // Lines recorded during the setup are dropped, because the deal test compares the whole list
    // and would fail on any extra entry.
    calls_.clear();
  }
  // Puts back a default layout so that later tests in the same process do not inherit phone
  // portrait.
  void TearDown() override { KVX::KVXUIManager::currentLayout = KVXLayout(); }

  Container_Roll_Mere_Game& Board() { return ui_->gameContainer(); }
  // Asks the controller for its displayed element on each call, so the tests look at what is shown
  // and not at the template made in SetUp.
  Rollmere::Elements_Roll_Mere_Game_Info_Panel* Panel() {
    return ui_->gameInfoPanelController->currentlyDisplayedElement();
  }
  // True only when both objects are on. A false result therefore means that at least one is off,
  // which is why the plus deal test checks the two separately.
  bool PlusLooks() {
    return Panel()->previewDiceFacesButton->GetSceneObject()->ActiveSelf() &&
           Panel()->wheelSpinCountdownRectTransform->GetSceneObject()->ActiveSelf();
  }
  eng::Color ScoreLook() {
    return ui_->actionButtonController->currentlyDisplayedElement()
        ->scoreButtonImages[0]
        ->GetColor();
  }

  testing_support::FrameDriver frames_;
  // An ObjPtr tests false once its object has been destroyed; the last test relies on this to see
  // that the UI manager is gone.
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<Rollmere::Logic_Roll_Mere_Game> logic_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  std::vector<std::string> calls_;
};

TEST_F(BoardContainerTest, ADealRunsItsTenStepsInOrder) {
  // Starting from slot 4 makes the final check for -1 prove that the deal cleared the selection.
  Board().currentSelectedSlotIndex = 4;
  Board().DealGame(true, false, GameType::Standard);
  // The 22 lines are compared as a whole, so a missing, added, moved or differently parameterised
  // call fails the test.
  EXPECT_EQ(calls_, (std::vector<std::string>{"DealGame(true, false, 0)",
                                              "RefreshGameInfoPanel",
                                              "SetIsSinglePlayer(false)",
                                              "SetIsPlayerTurnIndicator(true)",
                                              "RefreshOpponentDice",
                                              "SetOpponentTrayVisible(false)",
                                              "SetCenterPanelAlpha(1)",
                                              "SetupGameInfoPanelForMode(false)",
                                              "SetScorecardMode(0)",
                                              "ClearAllCells",
                                              "RefreshRollCounter",
                                              "SetScoreButtonInteractable(false)",
                                              "RefreshAvatars",
                                              "DisableTemporaryAnimationObjects",
                                              "EndUpperBonusScorePreview",
                                              "RefreshPlayerDice",
                                              "RefreshPlayerScoreCardCells",
                                              "RefreshOpponentScoreCardCells",
                                              "SetSelectedScoreSlot(-1)",
                                              "SetUpperBonusProgress(0, 0)",
                                              "SetUpperBonusProgressForPlayer(0, 0)",
                                              "SetUpperBonusProgressForPlayer(1, 0)"}));
  EXPECT_EQ(Board().currentSelectedSlotIndex, -1);
}

TEST_F(BoardContainerTest, APlusDealBeforeAnyWheelSpinLooksStandardAndItsResumeLooksPlus) {
  // The preview is switched on first, so finding it off afterwards shows that the deal itself hid
  // it.
  Panel()->previewDiceFacesButton->GetSceneObject()->SetActive(true);
  Board().DealGame(true, false, GameType::Plus);
  EXPECT_FALSE(Panel()->previewDiceFacesButton->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Panel()->wheelSpinCountdownRectTransform->GetSceneObject()->ActiveSelf());
  // The same game type gives the other look here: resuming a plus game turns both objects on,
  // whereas dealing one left both off.
  Board().ResumeGame(GameType::Plus, false);
  EXPECT_TRUE(PlusLooks());
  Board().ResumeGame(GameType::Standard, false);
  EXPECT_FALSE(PlusLooks());
}

// The dice toolbar the UI manager shows, with the die-face preview button of the plus game.
TEST_F(BoardContainerTest, TheToolbarsPreviewButtonFollowsThePlusLooksOfEachDealAndResume) {
  // The built toolbar serves as the pattern and the instance made from it is the one in use. The
  // test owns both and destroys both at its end.
  eng::SceneObject* built = Rollmere::Template_Roll_Mere_Overlays::BuildToolbar();
  eng::SceneObject* shown = eng::Instantiate(built);
  auto* toolbar = shown->GetComponent<Rollmere::Controller_Roll_Mere_Toolbar>();
  ASSERT_NE(toolbar, nullptr);
  toolbar->Init(kPhonePortrait, kPhonePortrait);
  ui_->SetToolbar(toolbar);
  // The displayed element is cast down to the dice toolbar's own type to reach its preview button;
  // the cast gives null for any other type.
  auto* bar =
      dynamic_cast<Rollmere::Elements_Roll_Mere_Toolbar*>(toolbar->currentlyDisplayedElement());
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->previewDiceFacesButton.Get(), nullptr);
  // Visibility is read from the button's parent object, since that is the object switched on and
  // off; the button's own flag is not consulted.
  auto previewShown = [bar] {
    return bar->previewDiceFacesButton->GetSceneObject()->Parent()->ActiveSelf();
  };
  ASSERT_TRUE(previewShown());
  Board().DealGame(true, false, GameType::Plus);
  EXPECT_FALSE(previewShown()) << "a plus deal before any wheel spin looks standard";
  // No new deal is needed: showing the countdown is enough to bring the preview back in the plus
  // game already dealt.
  Board().ShowWheelSpinCountdownButton();
  EXPECT_TRUE(previewShown()) << "the wheel's countdown brings the preview";
  Board().DealGame(true, false, GameType::Standard);
  EXPECT_FALSE(previewShown());
  Board().ResumeGame(GameType::Plus, false);
  EXPECT_TRUE(previewShown());
  Board().ResumeGame(GameType::Standard, false);
  EXPECT_FALSE(previewShown());
  // The UI manager lets go of the toolbar before its object is destroyed, so it is not left
  // holding a destroyed controller.
  ui_->SetToolbar(nullptr);
  eng::DestroyImmediate(shown);
  eng::DestroyImmediate(built);
}

TEST_F(BoardContainerTest, TheScoreButtonLooksEnabledExactlyWhileASlotIsSelected) {
  Board().SetSelectedScoreSlot(3);
  EXPECT_TRUE(Board().IsAScoreButtonSlotSelected());
  EXPECT_EQ(ScoreLook(), eng::Color::White());
  Board().SetSelectedScoreSlot(-1);
  EXPECT_FALSE(Board().IsAScoreButtonSlotSelected());
  EXPECT_EQ(ScoreLook(), eng::Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Slot 5 is selected first because the selection is already -1 here, and a reset would otherwise
  // have nothing to change.
  Board().SetSelectedScoreSlot(5);
  Board().ResetSelectedScoreSlot();
  EXPECT_EQ(Board().currentSelectedSlotIndex, -1);
  EXPECT_EQ(ScoreLook(), eng::Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(BoardContainerTest, TheBoardsRectangleTakesItsOffsets) {
  auto* rect = eng::SceneObject::Create("Board")->AddComponent<eng::LayoutRect>();
  Board().rectTransform = rect;
  // The arguments go in pairs by axis: x minimum, x maximum, y minimum, y maximum. So 10 and 30
  // make up the minimum offset, -20 and -40 the maximum.
  Board().UpdateGameContainerSize(10.0f, -20.0f, 30.0f, -40.0f);
  EXPECT_EQ(rect->OffsetMin(), eng::Vector2(10.0f, 30.0f));
  EXPECT_EQ(rect->OffsetMax(), eng::Vector2(-20.0f, -40.0f));
  // With both anchors at one point the size delta is the full size. A 200 by 100 rectangle placed
  // at (50, 20) then starts at 50 - 100 = -50 and 20 - 50 = -30, which is the corner expected
  // below.
  rect->SetSizeDelta(eng::Vector2(200.0f, 100.0f));
  rect->SetAnchorMin(eng::Vector2(0.5f, 0.5f));
  rect->SetAnchorMax(eng::Vector2(0.5f, 0.5f));
  rect->SetAnchoredPosition(eng::Vector2(50.0f, 20.0f));
  const eng::Rect area = Board().GetGameContainerRect();
  EXPECT_FLOAT_EQ(area.x, -50.0f);
  EXPECT_FLOAT_EQ(area.y, -30.0f);
  EXPECT_FLOAT_EQ(area.width, 200.0f);
  EXPECT_FLOAT_EQ(area.height, 100.0f);
}

TEST_F(BoardContainerTest, ACancelRemovesEveryDummyAndStillRunsTheCompletions) {
  auto* parent = eng::SceneObject::Create("Temporary");
  Board().parentTemporaryObjects = parent;
  eng::ObjPtr<eng::SceneObject> landed(eng::SceneObject::Create("Landed", parent));
  eng::ObjPtr<eng::SceneObject> flying(eng::SceneObject::Create("Flying", parent));
  eng::ObjPtr<eng::SceneObject> fading(eng::SceneObject::Create("Fading"));
  // This die is not under the temporary parent, so the cancel can find it only through the fading
  // list.
  Board().temporaryFadingDice.emplace_back(fading);
  bool completed = false;
  auto flight = std::make_shared<KVX::Animations::KVXGenericTweener>(
      [flying](float t) {
        // The setter holds its own ObjPtr and checks it, so a late call after the die's
        // destruction does nothing.
        if (flying) flying->GetTransform()->SetLocalPosition(eng::Vector3(t * 100.0f, 0.0f, 0.0f));
      },
      1.0f, 0.0f, KVX::KVXITweener::TweenEasing::Linear, [&completed] { completed = true; });
  flight->Start();
  Board().TrackGamePlayTweener(flight);
  // The two updates leave the tween under way, as the assertion confirms, so the completion and
  // the end position below must come from the cancel.
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  tweens_->DoUpdate(KVX::KVXTimeVals(0.3f, 0.3f));
  ASSERT_TRUE(Board().HasActiveTweeners());
  Board().CancelGameplayAnimations();
  EXPECT_TRUE(completed);
  // The setter places the die at t * 100, so 100 means its last call had t = 1. The die can still
  // be read because it is not destroyed until the tick.
  EXPECT_FLOAT_EQ(flying->GetTransform()->LocalPosition().x, 100.0f);  // at its end
  EXPECT_FALSE(Board().HasActiveTweeners());
  frames_.Tick();  // destruction happens at the end of the frame
  EXPECT_FALSE(landed);
  EXPECT_FALSE(flying);
  EXPECT_FALSE(fading);
  EXPECT_EQ(parent->ChildCount(), 0);
  // The last recorded line is a score card refresh, so the cancel goes on to redraw the board
  // after finishing its tweens.
  EXPECT_EQ(calls_.back(), "RefreshOpponentScoreCardCells");
}

TEST_F(BoardContainerTest, ACompletionThatDestroysTheBoardsOwnerDuringACancelStopsIt) {
  auto* parent = eng::SceneObject::Create("Temporary");
  Board().parentTemporaryObjects = parent;
  // A leftover die gives the cancel something to remove, work it must not go on to once its owner
  // is gone.
  eng::SceneObject::Create("Die", parent);
  const eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui = ui_;
  auto tween = std::make_shared<KVX::Animations::KVXGenericTweener>(
      [](float) {}, 1.0f, 0.0f, KVX::KVXITweener::TweenEasing::Linear,
      [ui] {
        // DestroyImmediate takes effect at once, so the UI manager disappears while
        // CancelGameplayAnimations is still running. The lambda captures its own pointer and
        // checks it before use.
        if (ui) eng::DestroyImmediate(ui->GetSceneObject());
      });
  tween->Start();
  Board().TrackGamePlayTweener(tween);
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  Board().CancelGameplayAnimations();
  EXPECT_FALSE(ui_);
  EXPECT_EQ(calls_.back(), "CancelGameplayAnimations");  // nothing of the board ran afterwards
}

}  // namespace board_container_test
