// The dice board as the composed app builds it from its shipped templates: the score card's
// info buttons open their popups, a hinted cell lights its highlight, the card shows the
// shipped number faces and bonus texts, the action buttons slide between their places and look
// off while nothing can be scored, the first spin dims the board under its banner, the info
// panel's countdown button explains the wheel, and dice landing in a cell play the hit effect
// the shipped score qualities give; the info panel's cash bubble pops up and goes at a tap,
// the opening's pictures rest on their markers; the checkpoint's boxes hold each side's picture and
// the results' league points grow in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "data/items/profile_data.h"
#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/app/rollmere_player_bubbles.h"
#include "games/dice/app/rollmere_score_quality_definitions.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/world_roll_mere_match.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_quintzo_celebration.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/popup_roll_mere_display_score.h"
#include "games/dice/tests/label_texts.h"
#include "meta/shell/popups/controller_zvm_display_score.h"
#include "testing/frame_driver.h"

namespace composed_board_test {

using dice_label_texts::Holds;
using dice_label_texts::TextsUnder;
using Rollmere::World_Roll_Mere_Match;
using S = Rollmere::Slot_Roll_Mere_ScoreType;

std::string Loc(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

class ComposedBoardTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    frames = std::make_unique<testing_support::FrameDriver>(0.05);
    World_Roll_Mere_Match::Options options;
    options.composeApp = true;
    world = std::make_unique<World_Roll_Mere_Match>(World_Roll_Mere_Match::Build(options));
    frames->Tick(World_Roll_Mere_Match::FirstFrames);
  }
  void TearDown() override {
    world->Drop();
    world.reset();
    frames->Tick(1);
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
  }
  Rollmere::Logic_Roll_Mere_Game& Driver() { return *world->driver; }
  Rollmere::Manager_Roll_Mere_UI& Ui() { return *world->ui; }
  // A standard game against the league's bot, at the player's first turn with the board settled.
  void DealToPlayersTurn() {
    Driver().DealNextGameByRozed(false);
    ASSERT_TRUE(Settled());
  }
  bool Settled() {
    return frames->TickUntilWithin(
        [&] { return Driver().IsPlayerTurn() && !Ui().gameContainer().HasActiveTweeners(); },
        120.0);
  }
  Rollmere::Elements_Roll_Mere_Scorecard* Card() {
    auto* card = Ui().scoreCardController.Get();
    return card != nullptr ? card->currentlyDisplayedElement() : nullptr;
  }
  Rollmere::Elements_Roll_Mere_Action_Button* Buttons() {
    auto* buttons = Ui().actionButtonController.Get();
    return buttons != nullptr ? buttons->currentlyDisplayedElement() : nullptr;
  }

  std::unique_ptr<testing_support::FrameDriver> frames;
  std::unique_ptr<World_Roll_Mere_Match> world;
};

// Each of the score card's info buttons opens its explanation with the shipped texts; the
// explanation's close shuts it again.
TEST_F(ComposedBoardTest, TheScorecardsInfoButtonsOpenTheirPopups) {
  DealToPlayersTurn();
  struct Case {
    const char* name;
    eng::ObjPtr<eng::Button> Rollmere::Elements_Roll_Mere_Scorecard::*button;
    std::string header;
  };
  const Case cases[] = {
      {"the upper bonus", &Rollmere::Elements_Roll_Mere_Scorecard::upperBonusTooltipButton,
       "Upper Bonus +35"},
      {"the bonus five of a kind",
       &Rollmere::Elements_Roll_Mere_Scorecard::playerBonusQuintzoTooltipButton,
       Loc("ROLLMERE_BONUS_QUINTZO_NAME_CLASSIC")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(frames->TickUntilWithin([&] { return Ui().ShouldShowInfoPopupOrTooltip(); }, 60.0));
    Rollmere::Elements_Roll_Mere_Scorecard* card = Card();
    ASSERT_NE(card, nullptr);
    eng::Button* button = (card->*c.button).Get();
    ASSERT_NE(button, nullptr) << "the card's template carries the button";
    ASSERT_TRUE(button->GetSceneObject()->ActiveInHierarchy());
    button->Press();
    auto* popup = Ui().upperBonusInfoPopupController.Get();
    ASSERT_TRUE(frames->TickUntilWithin(
        [&] {
          popup = Ui().upperBonusInfoPopupController.Get();
          return popup != nullptr && Ui().IsViewDisplayed(popup) && !Ui().IsViewAnimating();
        },
        60.0));
    EXPECT_TRUE(Holds(TextsUnder(popup->GetSceneObject()), c.header));
    EXPECT_TRUE(popup->HandleBackButtonPressed()) << "the back key closes it";
    EXPECT_TRUE(frames->TickUntilWithin([&] { return !Ui().IsViewDisplayed(popup); }, 60.0));
  }
}

// A hinted score slot lights its cell's highlight; the rest stay dark.
TEST_F(ComposedBoardTest, AHintedScoreSlotLightsItsCell) {
  DealToPlayersTurn();
  Driver().OnRollButtonPressed();
  ASSERT_TRUE(Settled());
  const int32_t chance = Rollmere::Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(S::Chance);
  Ui().scoreCardController->HintScoreSlot(chance);
  frames->Tick(2);
  Rollmere::Elements_Roll_Mere_Scorecard* card = Card();
  ASSERT_NE(card, nullptr);
  for (std::size_t i = 0; i < card->playerScoreCells.size(); ++i) {
    SCOPED_TRACE(i);
    eng::Image* highlight = card->playerScoreCells[i].hintHighlightImage.Get();
    ASSERT_NE(highlight, nullptr) << "every cell of the template has its highlight";
    const bool lit =
        highlight->GetSceneObject()->ActiveInHierarchy() && highlight->GetColor().a > 0;
    EXPECT_EQ(lit, static_cast<int32_t>(i) == chance);
  }
}

// A dealt standard game's card: its contents faded in, the fifth to eighth rows' icons showing
// the shipped pips, the upper bonus's "+35" beside its progress, no bonus badge; a second bonus
// five of a kind shows the badge with its count.
TEST_F(ComposedBoardTest, ADealtCardShowsItsFacesBonusTextsAndBadges) {
  DealToPlayersTurn();
  Rollmere::Elements_Roll_Mere_Scorecard* card = Card();
  ASSERT_NE(card, nullptr);
  for (eng::CanvasGroup* group :
       {card->stripesCanvasGroup.Get(), card->leftSideForegroundCanvasGroup.Get(),
        card->centerForegroundCanvasGroup.Get(), card->rightSideForegroundCanvasGroup.Get()}) {
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << group->GetSceneObject()->Name();
  }
  ASSERT_FALSE(card->plusModeUI.empty()) << "the card's template carries the plus mark";
  for (const auto& part : card->plusModeUI)
    EXPECT_FALSE(part->ActiveInHierarchy()) << "a standard game hides " << part->Name();
  ASSERT_EQ(card->numberImages.size(), 4u);
  for (std::size_t k = 0; k < card->numberImages.size(); ++k) {
    const auto& sprite = card->numberImages[k]->GetSprite();
    ASSERT_NE(sprite, nullptr) << k;
    EXPECT_EQ(sprite->Name(), "Pips" + std::to_string(k + 5));
  }
  ASSERT_TRUE(card->upperBonusIncompleteText && card->upperBonusCompleteText);
  EXPECT_EQ(card->upperBonusIncompleteText->Text(), "+35");
  EXPECT_EQ(card->upperBonusCompleteText->Text(), "+35");
  ASSERT_TRUE(card->playerUpperBonusInProgressRoot && card->playerUpperBonusCompleteRoot);
  EXPECT_TRUE(card->playerUpperBonusInProgressRoot->ActiveInHierarchy());
  EXPECT_FALSE(card->playerUpperBonusCompleteRoot->ActiveSelf());
  ASSERT_TRUE(card->playerBonusQuintzoImage && card->bonusQuintzoText);
  EXPECT_FALSE(card->playerBonusQuintzoImage->GetSceneObject()->ActiveSelf());
  card->SetPlayerBonusQuintzos(2);
  EXPECT_TRUE(card->playerBonusQuintzoImage->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(card->bonusQuintzoText->Text(), "2");
  card->SetUpperBonusProgress(true, 63, false);
  EXPECT_TRUE(card->playerUpperBonusCompleteRoot->ActiveInHierarchy());
  EXPECT_FALSE(card->playerUpperBonusInProgressRoot->ActiveSelf());
}

// The buttons' rectangles move between their places as the turn goes: the large roll alone at
// the turn's start, the small roll beside the small score after a roll. The score button looks
// off until a category is picked, and on after.
TEST_F(ComposedBoardTest, TheActionButtonsSlideBetweenTheirPlacesAndTheScoreLooksOffUntilPicked) {
  DealToPlayersTurn();
  Rollmere::Elements_Roll_Mere_Action_Button* buttons = Buttons();
  ASSERT_NE(buttons, nullptr);
  ASSERT_TRUE(buttons->rollButtonVisualsRectTransform && buttons->scoreButtonVisualsRectTransform);
  auto at = [](eng::LayoutRect* rect,
               const Rollmere::Elements_Roll_Mere_Action_Button::Anchors& a) {
    return rect->AnchorMin() == a.anchorMin && rect->AnchorMax() == a.anchorMax;
  };
  eng::LayoutRect* roll = buttons->rollButtonVisualsRectTransform.Get();
  eng::LayoutRect* score = buttons->scoreButtonVisualsRectTransform.Get();
  EXPECT_TRUE(frames->TickUntilWithin(
      [&] {
        return at(roll, buttons->rollButtonAnchorsLarge) &&
               at(score, buttons->scoreButtonAnchorsOffscreen);
      },
      30.0));
  EXPECT_FALSE(buttons->rollButtonAnchorsLarge.anchorMin ==
               buttons->rollButtonAnchorsSmall.anchorMin);
  Driver().OnRollButtonPressed();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(frames->TickUntilWithin(
      [&] {
        return at(roll, buttons->rollButtonAnchorsSmall) &&
               at(score, buttons->scoreButtonAnchorsSmall);
      },
      30.0));
  ASSERT_FALSE(buttons->scoreButtonImages.empty());
  ASSERT_FALSE(buttons->scoreButtonTexts.empty());
  const eng::ColorBlock colours = buttons->scoreButtonSmall->Colors();
  ASSERT_FALSE(colours.normalColor == colours.disabledColor);
  auto looks = [&](const eng::Color& colour) {
    for (const auto& image : buttons->scoreButtonImages) {
      if (!(image->GetColor() == colour)) return false;
    }
    for (const auto& text : buttons->scoreButtonTexts) {
      if (!(text->GetColor() == colour)) return false;
    }
    return true;
  };
  EXPECT_TRUE(looks(colours.disabledColor)) << "nothing picked yet";
  Driver().OnScorecardSlotClicked(
      Rollmere::Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(S::Chance));
  frames->Tick(1);
  EXPECT_TRUE(looks(colours.normalColor)) << "a category picked";
  EXPECT_EQ(buttons->scoreButtonSmall->GetComponentInChildren<eng::Label>()->Text(),
            Loc("ROLLMERE_SCORE_BUTTON"));
  EXPECT_EQ(Loc("ROLLMERE_SCORE_BUTTON"), "Score") << "the shipped text";
}

// The spin button brought in for the first spin ever (as the plus first game does) dims the
// board beneath it and shows the banner that says what to do; the next state takes both away.
TEST_F(ComposedBoardTest, TheFirstSpinDimsTheBoardUnderItsBanner) {
  DealToPlayersTurn();
  Rollmere::Elements_Roll_Mere_Action_Button* buttons = Buttons();
  ASSERT_NE(buttons, nullptr);
  ASSERT_TRUE(buttons->hintContainer && buttons->hintDimmer && buttons->hintBanner);
  EXPECT_FALSE(buttons->hintContainer->ActiveSelf());
  buttons->TransitionToSpinButton(true, Ui().actionButtonController->actionButtonTweenTracker,
                                  true);
  EXPECT_TRUE(frames->TickUntilWithin(
      [&] {
        return buttons->hintContainer->ActiveInHierarchy() &&
               buttons->hintBanner->GetSceneObject()->ActiveInHierarchy() &&
               buttons->hintDimmer->GetColor().a >= 0.5f;
      },
      30.0));
  EXPECT_TRUE(
      Holds(TextsUnder(buttons->hintBanner->GetSceneObject()), Loc("ROLLMERE_FIRST_SPIN_HINT")));
  EXPECT_NE(Loc("ROLLMERE_FIRST_SPIN_HINT").find("Spin"), std::string::npos) << "shipped";
  Ui().actionButtonController->RefreshRollCounter(false);
  EXPECT_TRUE(
      frames->TickUntilWithin([&] { return !buttons->hintContainer->ActiveInHierarchy(); }, 30.0));
}

// The info panel's countdown to the next spin shows in a plus game, and its button opens the
// wheel's explanation.
TEST_F(ComposedBoardTest, TheInfoPanelsCountdownButtonExplainsTheWheel) {
  DealToPlayersTurn();
  Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = Ui().gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr);
  Rollmere::Elements_Roll_Mere_Game_Info_Panel* view = panel->currentlyDisplayedElement();
  ASSERT_TRUE(view != nullptr && view->turnsTillSpinButton && view->wheelSpinCountdownFill);
  EXPECT_FALSE(view->turnsTillSpinButton->GetSceneObject()->ActiveInHierarchy())
      << "a standard game has no wheel";
  panel->SetWheelSpinCountdownFill(2);
  EXPECT_TRUE(view->turnsTillSpinButton->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(view->wheelSpinCountdownFill->FillAmount(), 0.5f);
  view->turnsTillSpinButton->Press();
  Rollmere::Controller_Roll_Mere_Unlock_Popup* popup = Ui().unlockPopupController.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(frames->TickUntilWithin([&] { return Ui().IsViewDisplayed(popup); }, 60.0));
}

// The turn display marks the side whose turn it is: the player's marker on the player's turn,
// the opponent's once the turn passes.
TEST_F(ComposedBoardTest, TheTurnDisplayMarksWhoseTurnItIs) {
  DealToPlayersTurn();
  Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = Ui().gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr);
  Rollmere::Elements_Roll_Mere_Game_Info_Panel* view = panel->currentlyDisplayedElement();
  ASSERT_TRUE(view != nullptr && view->playerTurnDisplayRectTransform && view->animator);
  eng::SceneObject* display = view->playerTurnDisplayRectTransform->GetSceneObject();
  EXPECT_TRUE(display->ActiveInHierarchy());
  eng::SceneObject* player = display->FindChild("PlayerMarker");
  eng::SceneObject* opponent = display->FindChild("OpponentMarker");
  ASSERT_TRUE(player != nullptr && opponent != nullptr);
  auto marks = [&](bool playersTurn) {
    return player->GetTransform()->LocalScale().x == (playersTurn ? 1.0f : 0.0f) &&
           opponent->GetTransform()->LocalScale().x == (playersTurn ? 0.0f : 1.0f);
  };
  EXPECT_TRUE(frames->TickUntilWithin([&] { return marks(true); }, 10.0));
  panel->SetIsPlayerTurn(false);
  EXPECT_TRUE(frames->TickUntilWithin([&] { return marks(false); }, 10.0));
  panel->SetIsPlayerTurn(true);
  EXPECT_TRUE(frames->TickUntilWithin([&] { return marks(true); }, 10.0));
}

// The dice of the player's turn landing in the picked cell play the hit effect that the shipped
// score qualities give for the score there.
TEST_F(ComposedBoardTest, ThePlayersTumblePlaysItsHitEffect) {
  DealToPlayersTurn();
  ASSERT_NE(Ui().scoreQualityDefinitions, nullptr) << "the shipped score qualities";
  Driver().OnRollButtonPressed();
  ASSERT_TRUE(Settled());
  const int32_t chance = Rollmere::Logic_Roll_Mere_Game::GetSlotIndexFromSlotType(S::Chance);
  Driver().OnScorecardSlotClicked(chance);
  const std::string effect = Ui().scoreQualityDefinitions->GetPrefabForScoreInSlot(
      Rollmere::Scoring_Roll_Mere::GetScore(Driver().humanGameModel(), S::Chance), S::Chance);
  ASSERT_FALSE(effect.empty());
  const std::string name = effect.substr(effect.find_last_of('/') + 1) + "(Clone)";
  Driver().OnScoreButtonPressed();
  frames->Tick(1);
  if (Ui().GetTopDisplayedView() != nullptr) {
    // Dice that would score more elsewhere are warned about: the warning closed, the next press
    // scores.
    Ui().DismissAllViewsImmediately();
    frames->Tick(1);
    Driver().OnScoreButtonPressed();
  }
  EXPECT_TRUE(
      frames->TickUntilWithin([&] { return eng::SceneObject::FindInWorld(name) != nullptr; }, 60.0))
      << name;
}

// The cash bubble pops up over the info panel when the manager refreshes it (a rewarded video
// in the hub), and a tap on it puts it away at once.
TEST_F(ComposedBoardTest, TheInfoPanelsCashBubblePopsUpAndATapPutsItAway) {
  DealToPlayersTurn();
  Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = Ui().gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr);
  Rollmere::Elements_Roll_Mere_Game_Info_Panel* view = panel->currentlyDisplayedElement();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->cashBubble, nullptr) << "the panel has a cash bubble";
  eng::SceneObject* bubble = view->cashBubble.Get();
  EXPECT_FALSE(bubble->ActiveInHierarchy()) << "off until asked for";
  Ui().RefreshCashBubble();
  frames->Tick(1);
  EXPECT_TRUE(bubble->ActiveInHierarchy());
  auto* button = bubble->GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr) << "the bubble takes a tap";
  button->Press();
  frames->Tick(1);
  EXPECT_FALSE(bubble->ActiveInHierarchy()) << "the tap puts it away";
}

// After the opening each player's picture rests on its marker beside its total, and a player
// without an opponent sees no opponent's picture.
TEST_F(ComposedBoardTest, TheOpeningsPicturesRestOnTheirMarkers) {
  DealToPlayersTurn();
  Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = Ui().gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr);
  Rollmere::Elements_Roll_Mere_Game_Info_Panel* view = panel->currentlyDisplayedElement();
  ASSERT_NE(view, nullptr);
  const struct {
    const char* side;
    eng::CanvasGroup* group;
    eng::LayoutRect* marker;
  } sides[] = {
      {"player", view->playerAvatarCanvasGroup.Get(), view->playerAvatarDefaultPosition.Get()},
      {"opponent", view->opponentAvatarCanvasGroup.Get(),
       view->opponentAvatarDefaultPosition.Get()}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    ASSERT_TRUE(side.group != nullptr && side.marker != nullptr);
    EXPECT_TRUE(side.group->GetSceneObject()->ActiveInHierarchy());
    const eng::Vector3 at = side.group->GetTransform()->Position();
    const eng::Vector3 rest = side.marker->GetTransform()->Position();
    EXPECT_NEAR(at.x, rest.x, 0.01f);
    EXPECT_NEAR(at.y, rest.y, 0.01f);
  }
  panel->SetNoOpponentVisuals(true);
  EXPECT_FALSE(view->opponentAvatarCanvasGroup->GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(view->playerAvatarCanvasGroup->GetSceneObject()->ActiveInHierarchy());
}

// At a checkpoint each side's picture stands in its score box, so that it goes with its score
// when the boxes swap for a change of lead.
TEST_F(ComposedBoardTest, TheCheckpointShowsEachSidesPictureInItsBox) {
  DealToPlayersTurn();
  Ui().ShowCheckpointPopup();
  frames->Tick(20);
  Rollmere::Controller_Checkpoint* checkpoint = Ui().checkpointPopupController.Get();
  ASSERT_NE(checkpoint, nullptr);
  ASSERT_TRUE(Ui().IsViewDisplayed(checkpoint));
  Rollmere::Elements_Checkpoint* shown = checkpoint->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  const struct {
    const char* side;
    Rollmere::Box_Results_Score* box;
    eng::SpritePtr picture;
  } sides[] = {{"player", shown->playerScoreBox.Get(), Rollmere::UsersAvatarSprite()},
               {"opponent", shown->opponentScoreBox.Get(), Rollmere::OpponentAvatarSprite()}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    ASSERT_NE(side.box, nullptr);
    ASSERT_NE(side.box->avatar, nullptr) << "the box holds its side's picture";
    ASSERT_NE(side.picture, nullptr) << "the side has a picture";
    EXPECT_EQ(side.box->avatar->GetSprite(), side.picture);
    EXPECT_TRUE(side.box->avatar->GetSceneObject()->ActiveInHierarchy());
  }
}

// The results' league points grow in as they show, and the screen waits for them to stand at
// their size before its animations are complete.
TEST_F(ComposedBoardTest, TheResultsLeaguePointsGrowInAsTheyShow) {
  DealToPlayersTurn();
  Ui().ShowGameResultsPopup(false, nullptr);
  frames->Tick(20);
  Rollmere::Controller_Game_Results* results = Ui().gameResultsController.Get();
  ASSERT_NE(results, nullptr);
  Rollmere::Elements_Game_Results* shown = results->currentlyDisplayedElement();
  ASSERT_TRUE(shown != nullptr && shown->playerScoreBox);
  Rollmere::Box_Results_Score* box = shown->playerScoreBox.Get();
  ASSERT_NE(box->leaguesPointsContainer, nullptr);
  eng::Transform* points = box->leaguesPointsContainer->GetTransform();
  const float length = box->PlayLeaguesPointsAnimation();
  EXPECT_GT(length, 0.0f) << "the reveal has a clip to wait for";
  EXPECT_TRUE(box->leaguesPointsContainer->ActiveInHierarchy());
  frames->Tick(1);
  EXPECT_LT(points->LocalScale().x, 1.0f) << "the points start small";
  EXPECT_TRUE(frames->TickUntilWithin(
      [&] { return points->LocalScale().x == 1.0f && points->LocalScale().y == 1.0f; }, 10.0))
      << "and grow to their size";
}

// The table behind the board shows the picture of the screen's orientation; the five-of-a-kind
// celebration and the players' bubbles stand on the layer over the board.
TEST_F(ComposedBoardTest, TheTablesPictureFollowsTheOrientationBelowTheGameplayLayer) {
  eng::Image* portrait = Ui().backgroundPortrait.Get();
  eng::Image* landscape = Ui().backgroundLandscape.Get();
  ASSERT_NE(portrait, nullptr) << "the screen carries the portrait table";
  ASSERT_NE(landscape, nullptr) << "the screen carries the landscape table";
  eng::LayoutRect* layer = Ui().gameplayUIRoot.Get();
  ASSERT_NE(layer, nullptr) << "the screen carries the gameplay layer";
  struct Case {
    const char* name;
    int32_t width;
    int32_t height;
    bool portrait;
  };
  const Case cases[] = {{"landscape", 1920, 1080, false}, {"portrait", 1080, 1920, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Screen::SetSize(c.width, c.height);
    EXPECT_TRUE(frames->TickUntilWithin(
        [&] {
          return portrait->GetSceneObject()->ActiveInHierarchy() == c.portrait &&
                 landscape->GetSceneObject()->ActiveInHierarchy() == !c.portrait;
        },
        10.0))
        << "exactly the table of the orientation shows";
  }
  eng::Transform* board = Ui().gameContainer().rectTransform->GetTransform();
  // The board leads the UI root's children, so that the toolbar (and the tray that takes its
  // place below it) stand over it; the table lies under every part of the board.
  EXPECT_EQ(board->SiblingIndex(), 0) << "the UI root's first child";
  ASSERT_NE(Ui().toolbar(), nullptr);
  EXPECT_EQ(Ui().toolbar()->GetTransform()->Parent(), board->Parent());
  EXPECT_GT(Ui().toolbar()->GetTransform()->SiblingIndex(), board->SiblingIndex())
      << "the toolbar over the board";
  for (eng::Image* table : {portrait, landscape}) {
    ASSERT_EQ(table->GetTransform()->Parent(), board);
    EXPECT_LT(table->GetTransform()->SiblingIndex(), 2) << "under the board's parts";
  }
  EXPECT_GT(layer->GetTransform()->SiblingIndex(), board->SiblingIndex()) << "over the board";
  auto* celebration = Ui().quintzoCelebrationController.Get();
  ASSERT_NE(celebration, nullptr);
  EXPECT_EQ(celebration->GetSceneObject()->Parent(), layer->GetSceneObject());
  auto* bubbles = Ui().playerBubblesController.Get();
  ASSERT_NE(bubbles, nullptr);
  EXPECT_EQ(bubbles->GetSceneObject()->Parent(), layer->GetSceneObject());
}

// Reaching the upper bonus plays its words with the sparkle between them over the player's
// column, in the shipped texts; each goes again when its part of the celebration ends.
TEST_F(ComposedBoardTest, AReachedUpperBonusPlaysItsWordsAndSparkle) {
  DealToPlayersTurn();
  Rollmere::Elements_Roll_Mere_Scorecard* card = Card();
  ASSERT_NE(card, nullptr);
  eng::Label* bonus = card->upperBonusAnimatingTextBonus.Get();
  eng::Label* achieved = card->upperBonusAnimatingTextAchieved.Get();
  eng::ParticleSystem* sparkle = card->upperBonusAnimatingTextParticle.Get();
  ASSERT_NE(bonus, nullptr) << "the card's template carries the bonus word";
  ASSERT_NE(achieved, nullptr) << "the card's template carries the achieved word";
  ASSERT_NE(sparkle, nullptr) << "the card's template carries the sparkle";
  EXPECT_EQ(bonus->Text(), "Bonus");
  EXPECT_EQ(achieved->Text(), "Achieved!");
  for (eng::Component* piece :
       {static_cast<eng::Component*>(bonus), static_cast<eng::Component*>(achieved),
        static_cast<eng::Component*>(sparkle)}) {
    EXPECT_FALSE(piece->GetSceneObject()->ActiveInHierarchy())
        << piece->GetSceneObject()->Name() << " waits for the bonus";
  }
  auto tween = Ui().scoreCardController->GetUpperBonusProgressTween(true, 55, 67, S::Fours);
  ASSERT_NE(tween, nullptr);
  tween->Start();
  bool sawBonus = false;
  bool sawAchieved = false;
  bool sawSparkle = false;
  EXPECT_TRUE(frames->TickUntilWithin(
      [&] {
        sawBonus = sawBonus || bonus->GetSceneObject()->ActiveInHierarchy();
        sawAchieved = sawAchieved || achieved->GetSceneObject()->ActiveInHierarchy();
        sawSparkle =
            sawSparkle || (sparkle->GetSceneObject()->ActiveInHierarchy() && sparkle->IsPlaying());
        return sawBonus && sawAchieved && sawSparkle && !bonus->GetSceneObject()->ActiveSelf() &&
               !achieved->GetSceneObject()->ActiveSelf() &&
               !sparkle->GetSceneObject()->ActiveSelf();
      },
      30.0));
  EXPECT_TRUE(sawBonus) << "the bonus word showed";
  EXPECT_TRUE(sawAchieved) << "the achieved word showed";
  EXPECT_TRUE(sawSparkle) << "the sparkle played";
  EXPECT_FALSE(sparkle->IsPlaying()) << "and stopped";
}

// The settling popup against a coach: each side's score backing is lit for a win and grey for
// a loss, and the player's picture shows the avatar, border and background asked for.
TEST_F(ComposedBoardTest, TheSettlingPopupLightsTheWinnersScoreAndShowsThePlayersPicture) {
  using Corvel::Shared::INVENTORY;
  struct Case {
    const char* name;
    int32_t score;
    int32_t coach;
    bool playerLit;
  };
  const Case cases[] = {
      {"a win", 120, 100, true}, {"a tie", 100, 100, true}, {"a loss", 90, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Corvel::GameLogic::Yacht::AvatarMap picture;
    picture.Add(INVENTORY::AVATAR, 3);
    picture.Add(INVENTORY::BORDER, 7);
    picture.Add(INVENTORY::BACKGROUND, 11);
    Ui().ShowDisplayScorePopup(c.score, 15, c.coach, picture, false, nullptr, nullptr);
    ASSERT_NE(Ui().displayScorePopup(), nullptr);
    ZVM::Shell::Controller_ZVM_DisplayScore* view = Ui().displayScorePopup()->View();
    ASSERT_NE(view, nullptr);
    ZVM::Shell::Elements_UI_DisplayScore_Popup* shown = view->currentlyDisplayedElement();
    ASSERT_NE(shown, nullptr);
    eng::Image* mine = shown->scoreBg.Get();
    eng::Image* coach = shown->scoreBgRobot.Get();
    ASSERT_NE(mine, nullptr) << "the popup's template carries the player's backing";
    ASSERT_NE(coach, nullptr) << "the popup's template carries the coach's backing";
    EXPECT_TRUE(mine->GetSceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(coach->GetSceneObject()->ActiveInHierarchy());
    ASSERT_NE(mine->GetSprite(), nullptr);
    ASSERT_NE(coach->GetSprite(), nullptr);
    EXPECT_EQ(mine->GetSprite()->Name(), c.playerLit ? "SettleScore" : "SettleScoreGray");
    EXPECT_EQ(coach->GetSprite()->Name(),
              c.playerLit ? "SettleScoreGrayRobot" : "SettleScoreRobot");
    Corvel::Account::UIAvatar* avatar = shown->avatar.Get();
    ASSERT_NE(avatar, nullptr) << "the popup's template carries the player's picture";
    EXPECT_TRUE(avatar->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(avatar->AvatarId(), 3);
    const Corvel::Item::ProfileData& profile = avatar->ShownProfile();
    EXPECT_EQ(profile.GetBorder(), 7);
    EXPECT_EQ(profile.GetBackground(), 11);
    Ui().DismissAllViewsImmediately();
    frames->Tick(2);
  }
}

// The info panel's hint button asks for a hint as the toolbar's does: after the turn's last
// roll a hint lights on the board (the best category's cell or the button to press).
TEST_F(ComposedBoardTest, TheInfoPanelsHintButtonLightsAHintOnTheBoard) {
  // No hint comes by itself: only the button asks.
  struct NoAutoHints {
    NoAutoHints() { settings.areAutoHintsEnabled = false; }
    ~NoAutoHints() { settings.areAutoHintsEnabled = was; }
    Rollmere::Settings_Roll_Mere_User& settings = Rollmere::Settings_Roll_Mere_User::instance();
    const bool was = settings.areAutoHintsEnabled;
  } noAutoHints;
  DealToPlayersTurn();
  for (int roll = 0; roll < 3; ++roll) {
    Driver().OnRollButtonPressed();
    ASSERT_TRUE(Settled());
  }
  Rollmere::Elements_Roll_Mere_Scorecard* card = Card();
  Rollmere::Elements_Roll_Mere_Action_Button* buttons = Buttons();
  ASSERT_TRUE(card != nullptr && buttons != nullptr);
  auto lit = [&] {
    std::vector<eng::Image*> highlights = {buttons->rollButtonHintHighlight.Get(),
                                           buttons->freeRollButtonHintHighlight.Get(),
                                           buttons->scoreButtonHintHighlight.Get()};
    for (const auto& cell : card->playerScoreCells)
      highlights.push_back(cell.hintHighlightImage.Get());
    for (eng::Image* image : highlights) {
      if (image != nullptr && image->GetSceneObject()->ActiveInHierarchy()) return true;
    }
    return false;
  };
  ASSERT_FALSE(lit()) << "no hint before the button";
  auto* panel = Ui().gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr);
  auto* view = panel->currentlyDisplayedElement();
  ASSERT_NE(view, nullptr);
  KVX::KVXButton* hint = view->_hintButton.Get();
  ASSERT_NE(hint, nullptr) << "the panel's template carries the button";
  ASSERT_TRUE(hint->GetSceneObject()->ActiveInHierarchy() && hint->IsInteractable());
  hint->Press();
  EXPECT_TRUE(frames->TickUntilWithin(lit, 10.0)) << "the hint lights on the board";
}
}  // namespace composed_board_test
