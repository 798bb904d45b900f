// The face customisation screen over a running plus match: a screen of one phone layout built
// the way its template is (rows of eight face buttons, the largest die), opened by the dice UI
// manager with the faces the wheel gave, and worked by its slider, face buttons and submit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/controller_roll_mere_customization.h"
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"
#include "games/dice/tests/board_test_templates.h"
#include "games/dice/tests/faces_screens.h"
#include "games/dice/tests/match_test_support.h"

#include "framework/ui/animation/kvx_tween_tracker.h"
#include "games/dice/screens/faces/animation_customization_complete_dummy_dice.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "meta/progression/audio/hooks_zvm_audio.h"

namespace faces_customization_test {

using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Customization;
using Rollmere::Elements_Roll_Mere_Customization;
using Rollmere::Face_Yacht_Die;
using Rollmere::GameType;
using S = Rollmere::DieSymbolEnum;

// The screens in these tests are built and initialised for this one layout, so the layout that is
// looked up is the one that was made.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

using faces_screens::Part;

class CustomizationTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    templates = board_test_templates::Templates_Roll_Mere_Board_Test::Load();
    ASSERT_NE(templates, nullptr);
    definitions = templates->MakeFaceDefinitions(nullptr);
    // Parameters already supplied by the match run are kept; new ones are made when there are
    // none, so that the face definitions can be attached.
    if (!ui->animationsParameters)
      ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
    ui->animationsParameters->plusFaceDefinitions = definitions;
    driver->wheelProgression = Rollmere::Assets_Roll_Mere_Bots::LoadWheelProgression();
    driver->defaultPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    driver->currentPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    // Turns off the confirmation warnings, so pressing submit acts at once instead of waiting for
    // an answer.
    driver->neverShowAreYouSureWarnings = true;
    // The counts say that games of both types have been dealt before, which keeps the first-game
    // tutorial out of the way. The banner test sets the plus count back to zero to get it.
    statistics.numPlusGamesEverDealt = 1;
    statistics.numStandardGamesEverDealt = 2;
    statistics.numGamesEverDealt = 3;
    // The type has to be set before the deal, which deals a game of the type found in the state.
    driver->activeGameState()->SetGameType(GameType::Plus);
    driver->DealNextGame();
    // Automatic hints would show up in tests that let time pass. The settings are shared, so
    // TearDown turns them off again after the test that switches them on.
    Rollmere::Settings_Roll_Mere_User::instance().areAutoHintsEnabled = false;
    MakeScreen();
  }
  void TearDown() override {
    Rollmere::Settings_Roll_Mere_User::instance().areAutoHintsEnabled = false;
    MatchRun::TearDown();
  }

  // Makes a new screen and hands it to the UI manager. Tests that destroy the screen call this
  // again before they open it.
  void MakeScreen() {
    screen = faces_screens::MakeCustomizationScreen(kPhonePortrait);
    ui->customizationController = screen;
  }

  Elements_Roll_Mere_Customization* Shown() const { return screen->currentlyDisplayedElement(); }
  // The pointer is tested first because some tests destroy the screen; a destroyed screen counts
  // as not displayed.
  bool Displayed() const { return screen && ui->IsViewDisplayed(screen.Get()); }
  Rollmere::Model_Roll_Mere_Game* Human() { return driver->humanGameModel(); }
  // Opens the screen for these won faces and lets it come in.
  void Open(std::vector<Face_Yacht_Die> faces) {
    // The faces go into the state before the screen is shown, because that is where the screen
    // finds what it has to place.
    driver->activeGameState()->currentFacesToApply = std::move(faces);
    ui->ShowDiceCustomizationPopup();
    frames->TickFor(0.3);
    // A fatal assertion in a helper leaves the helper alone; the calling test goes on after it.
    ASSERT_TRUE(Displayed());
  }
  eng::SpritePtr SpriteOf(const Face_Yacht_Die& face) const {
    return definitions->GetSpriteForFace(&face);
  }
  float SliderValue() const { return Shown()->slider->Value(); }
  // Counts the played hooks that belong to the selector's move sounds, so other sounds heard in
  // the same stretch do not disturb the result.
  int SliderSounds() {
    int count = 0;
    for (const auto& hook : Played()) {
      for (const auto& move : audioHooks->dieCustomizationSelectorMoveSounds)
        count += hook == move ? 1 : 0;
    }
    return count;
  }

  std::shared_ptr<board_test_templates::Templates_Roll_Mere_Board_Test> templates;
  std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face> definitions;
  eng::ObjPtr<Controller_Roll_Mere_Customization> screen;
};

TEST_F(CustomizationTest, AReleasedSliderSettlesOnTheNearestSideHalvesGoingToTheEvenOne) {
  Open({Face_Yacht_Die({S::Wild})});
  struct Case {
    float released;
    float settles;
  };
  // The two halves show the rounding: 2.5 goes down to 2 and 3.5 goes up to 4, both even. The
  // other two values go to the nearest side in the usual way, 1.3 down and 0.6 up, both to 1.
  for (const Case c : {Case{2.5f, 2.0f}, Case{3.5f, 4.0f}, Case{1.3f, 1.0f}, Case{0.6f, 1.0f}}) {
    SCOPED_TRACE(c.released);
    Shown()->slider->SetValue(c.released);
    // Setting the value is not enough to settle the slider; the release of the pointer starts the
    // spring.
    Shown()->sliderSnapHandler->PointerUp();
    frames->TickFor(0.1);
    // After 0.1 s the slider must still be off its target and after 0.2 s be exactly on it, which
    // catches both a jump and a spring that is too slow.
    EXPECT_NE(SliderValue(), c.settles) << "still springing";
    frames->TickFor(0.1);
    EXPECT_FLOAT_EQ(SliderValue(), c.settles);
    EXPECT_EQ(Shown()->selectedFaceIndex, static_cast<int>(c.settles));
  }
}

TEST_F(CustomizationTest, TappingTheSelectedSidePlaysNoSliderSoundButSpringsTheSlider) {
  Open({Face_Yacht_Die({S::PlusOne})});
  Shown()->originalFaceButtons[3]->button->Press();
  frames->TickFor(0.3);
  EXPECT_EQ(Shown()->selectedFaceIndex, 3);
  // The result is dropped on purpose: it clears the sounds of the first press, so the next count
  // covers the second press alone.
  Played();
  // Moves the slider away from side 3 without a change event, so side 3 stays selected while the
  // handle stands at 3.4. The press then has to bring the handle back although the selection does
  // not change.
  Shown()->slider->SetValueWithoutNotify(3.4f);
  Shown()->originalFaceButtons[3]->button->Press();
  EXPECT_EQ(SliderSounds(), 0);
  frames->TickFor(0.3);
  EXPECT_FLOAT_EQ(SliderValue(), 3.0f);
  Shown()->originalFaceButtons[1]->button->Press();
  EXPECT_EQ(SliderSounds(), 1) << "a new side plays the slider sound";
  frames->TickFor(0.3);
  EXPECT_FLOAT_EQ(SliderValue(), 1.0f);
}

TEST_F(CustomizationTest, OneFaceIsPlacedInTheChosenSideUnderTheSingularHeader) {
  // A copy taken before the screen opens; the expected die is built from it later.
  const std::vector<Face_Yacht_Die> before = Human()->currentDieFaces;
  Open({Face_Yacht_Die({S::Wild})});
  EXPECT_EQ(Shown()->headerText->Text(), Loc("ROLLMERE_CUSTOMIZATION_HEADER_SINGULAR"));
  EXPECT_FALSE(Shown()->secondFaceButtonObject->ActiveSelf());
  const size_t sides = before.size();
  // The row has eight buttons whatever the die has, and those beyond its last side are hidden.
  for (size_t i = 0; i < 8; ++i)
    EXPECT_EQ(Shown()->originalFaceButtons[i]->IsVisible(), i < sides) << i;
  // The right row shows the incoming face on the selected side.
  Shown()->originalFaceButtons[2]->button->Press();
  frames->TickFor(0.3);
  EXPECT_EQ(Shown()->firstReplacementFaceButtons[2]->valueImage->GetSprite(),
            SpriteOf(Face_Yacht_Die({S::Wild})));
  EXPECT_TRUE(
      Shown()->firstReplacementFaceButtons[2]->wildOverlayImage->GetSceneObject()->ActiveSelf());
  // Clears the recorded board calls, so the refresh counted below comes from the submit and the
  // dismissal.
  board.clear();
  Shown()->submitButton->Press();
  frames->TickFor(1.0);
  EXPECT_FALSE(Displayed());
  // One side alone may change: the old faces with the wild at index 2.
  std::vector<Face_Yacht_Die> expected = before;
  expected[2] = Face_Yacht_Die({S::Wild});
  EXPECT_EQ(Human()->currentDieFaces, expected);
  // A placed face leaves the waiting list, otherwise the next opening would offer it again.
  EXPECT_TRUE(driver->activeGameState()->currentFacesToApply.empty());
  EXPECT_EQ(std::count(board.begin(), board.end(), "RefreshPlayerDice"), 1)
      << "the dismissal refreshes the dice";
}

TEST_F(CustomizationTest, TheScreenGoesBehindItsSiblingsAsItIsShown) {
  eng::SceneObject* parent = eng::SceneObject::Create("Popups");
  eng::SceneObject::Create("Earlier", parent);
  screen->GetSceneObject()->SetParent(parent, false);
  eng::SceneObject::Create("Later", parent);
  // The screen starts between its two siblings, at index 1, so the later move to 0 is a real
  // change.
  ASSERT_EQ(screen->GetSceneObject()->GetTransform()->SiblingIndex(), 1);
  Open({Face_Yacht_Die({S::Wild})});
  EXPECT_EQ(screen->GetSceneObject()->GetTransform()->SiblingIndex(), 0);
}

TEST_F(CustomizationTest, TwoFacesRunTwoStepsUnderThePluralHeaderTheRowsSlidingAcross) {
  const std::vector<Face_Yacht_Die> before = Human()->currentDieFaces;
  Open({Face_Yacht_Die({S::PlusTwo}), Face_Yacht_Die({S::Seven})});
  EXPECT_EQ(Shown()->headerText->Text(), Loc("ROLLMERE_CUSTOMIZATION_HEADER_PLURAL"));
  ASSERT_TRUE(Shown()->secondFaceButtonObject->ActiveSelf());
  EXPECT_EQ(Shown()->secondFaceButton->valueImage->GetSprite(),
            SpriteOf(Face_Yacht_Die({S::Seven})));
  Shown()->originalFaceButtons[0]->button->Press();
  frames->TickFor(0.3);
  Shown()->submitButton->Press();
  // The first submit places one face and keeps the screen open for the other.
  EXPECT_TRUE(Displayed());
  EXPECT_EQ(Shown()->headerText->Text(), Loc("ROLLMERE_CUSTOMIZATION_HEADER_PLURAL"));
  eng::LayoutRect* second = Shown()->secondReplacementFaceButtonsRectTransform.Get();
  // The right-hand position is where the second row has to end up after sliding.
  const eng::Vector2 rightMin = Shown()->rightAnchors.anchorMin;
  // The checks fall at 0.45, 0.75 and 1.05 s after the submit. The rows wait until 0.5 and arrive
  // at 1.0, so the first check is in the wait, the second in the slide and the third after it. The
  // check mark is still growing at 1.05 s and has its full size at 1.55 s.
  frames->TickFor(0.45);
  EXPECT_NE(second->AnchorMin(), rightMin) << "the rows wait 0.5 s";
  frames->TickFor(0.3);
  EXPECT_NE(second->AnchorMin(), rightMin) << "and slide for 0.5 s";
  frames->TickFor(0.3);
  EXPECT_EQ(second->AnchorMin(), rightMin);
  EXPECT_LT(Shown()->firstFaceCheckboxTransform->LocalScale().x, 1.0f)
      << "the check mark grows for 1 s";
  frames->TickFor(0.5);
  EXPECT_FLOAT_EQ(Shown()->firstFaceCheckboxTransform->LocalScale().x, 1.0f);
  // The second step works on the die that already carries the first face.
  EXPECT_EQ(Human()->currentDieFaces[0], Face_Yacht_Die({S::PlusTwo}));
  EXPECT_EQ(Shown()->firstReplacementFaceButtons[0]->valueImage->GetSprite(),
            SpriteOf(Face_Yacht_Die({S::PlusTwo})));
  // In the second step the side is picked in the first replacement row, which now shows the die
  // with the first face on it.
  Shown()->firstReplacementFaceButtons[4]->button->Press();
  frames->TickFor(0.3);
  Shown()->submitButton->Press();
  frames->TickFor(1.0);
  EXPECT_FALSE(Displayed());
  std::vector<Face_Yacht_Die> expected = before;
  // Both faces end on the same die, the first at side 0 and the second at side 4, with the other
  // sides as they were.
  expected[0] = Face_Yacht_Die({S::PlusTwo});
  expected[4] = Face_Yacht_Die({S::Seven});
  EXPECT_EQ(Human()->currentDieFaces, expected);
}

TEST_F(CustomizationTest, ASideThePlayersDieDoesNotHaveIsLoggedAndIgnored) {
  // A die with fewer faces than the game's logical count.
  Human()->currentDieFaces.resize(6);
  Open({Face_Yacht_Die({S::Wild})});
  // Taken after the resize, so it holds the shortened die that must come through unchanged.
  const std::vector<Face_Yacht_Die> before = Human()->currentDieFaces;
  ASSERT_LT(before.size(), 8u) << "the row is longer than the die";
  eng::LogCapture log;
  // Calls the handler directly because the button for side 7 is hidden on a die of six.
  Shown()->OnSliderValueChanged(7);  // the largest die's last side
  Shown()->submitButton->Press();
  frames->TickFor(0.5);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "is not a side of the player's die"));
  EXPECT_EQ(Human()->currentDieFaces, before);
  EXPECT_TRUE(Displayed()) << "the face still waits";
  // A refused submit must not use up the face, so the player can still place it on a valid side.
  EXPECT_EQ(driver->activeGameState()->currentFacesToApply.size(), 1u);
}

TEST_F(CustomizationTest,
       AutomaticHintsCome10SecondsAfterTheLastChangeAndTheHintButtonAlwaysGivesOne) {
  driver->numDiceCustomizationHintGames = 0;  // past the games that preselect the suggestion
  struct Case {
    const char* name;
    bool automatic;
  };
  for (const Case c : {Case{"automatic hints on", true}, Case{"automatic hints off", false}}) {
    SCOPED_TRACE(c.name);
    // Closes what the previous case left open, so that the next one opens the screen afresh with
    // its own setting.
    ui->DismissAllViewsImmediately();
    Rollmere::Settings_Roll_Mere_User::instance().areAutoHintsEnabled = c.automatic;
    Open({Face_Yacht_Die({S::Wild})});
    const int32_t suggested = screen->suggestedIndex;
    // Picks a side that is sure to differ from the suggested one: 0, or 1 when the suggestion is 0
    // itself. On the suggested side the hint would go to the submit button instead of the ghost.
    const int32_t other = suggested == 0 ? 1 : 0;
    Shown()->originalFaceButtons[static_cast<size_t>(other)]->button->Press();
    // The press restarts the wait. At 9.5 s no ghost may show in either case, and at 10.5 s it
    // shows if automatic hints are on.
    frames->TickFor(9.5);
    EXPECT_FALSE(Shown()->ghostSlider->GetSceneObject()->ActiveSelf());
    frames->TickFor(1.0);
    EXPECT_EQ(Shown()->ghostSlider->GetSceneObject()->ActiveSelf(), c.automatic);
    // With automatic hints off, the toolbar button has to bring the same ghost.
    if (!c.automatic) ui->HandleToolbarHintButtonPressed();
    ASSERT_TRUE(Shown()->ghostSlider->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Shown()->submitButtonHighlight->GetSceneObject()->ActiveSelf());
    // The ghost loops between alpha 0.1 and 0.5.
    float low = 1.0f;
    // The two bounds start at the wrong ends, low at 1 and high at 0, so the first sample replaces
    // both.
    float high = 0.0f;
    // Samples the alpha frame by frame over a stretch of the loop; the tolerance of 0.06 covers
    // extremes that fall between two frames.
    for (int i = 0; i < 20; ++i) {
      frames->Tick();
      low = std::min(low, Shown()->ghostSliderCanvasGroup->Alpha());
      high = std::max(high, Shown()->ghostSliderCanvasGroup->Alpha());
    }
    EXPECT_NEAR(low, 0.1f, 0.06f);
    EXPECT_NEAR(high, 0.5f, 0.06f);
    // Moving the slider stops it; on the suggested side a hint highlights submit instead.
    Shown()->originalFaceButtons[static_cast<size_t>(suggested)]->button->Press();
    frames->TickFor(0.3);
    EXPECT_FALSE(Shown()->ghostSlider->GetSceneObject()->ActiveSelf());
    // The suggested side is already chosen, so there is nowhere for the ghost to point and the
    // hint moves on to submit.
    ui->HandleToolbarHintButtonPressed();
    EXPECT_TRUE(Shown()->submitButtonHighlight->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Shown()->ghostSlider->GetSceneObject()->ActiveSelf());
  }
}

// In the first plus game the banner carries the second and third spins' texts: it fades in
// over 1 s, stays, and the next change of side fades it out over 1 s after 0.5 s.
TEST_F(CustomizationTest, TheFirstPlusGamesBannerTextsFadeInStayAndGoAtTheNextChangeOfSide) {
  // Undoes the counts from SetUp, so the next deal is taken for the first plus game.
  statistics.numPlusGamesEverDealt = 0;
  statistics.numPlusGamesCompleted = 0;
  driver->activeGameState()->SetGameType(GameType::Plus);
  driver->DealNextGame();
  ui->AnswerSkipTutorial(false);
  // The banner depends on this deal being the tutorial one, so the test stops here if it is not.
  ASSERT_TRUE(driver->IsFTUEPlusDeal());
  struct Case {
    int spin;
    const char* text;  // none for no banner
  };
  const Case cases[] = {
      {2, "ROLLMERE_PLUS_FTUE_SLIDER"}, {3, "ROLLMERE_PLUS_FTUE_RED_DICE"}, {4, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spin);
    ui->DismissAllViewsImmediately();
    // The spin count is set before opening because it decides which text the screen shows, or that
    // it shows none.
    driver->activeGameState()->currentWheelSpinCount = c.spin;
    Open({Face_Yacht_Die({S::Wild})});
    Rollmere::Banner_Roll_Mere_Modular_Hint* banner = Shown()->hintBanner.Get();
    if (c.text == nullptr) {
      EXPECT_FALSE(banner->GetSceneObject()->ActiveSelf());
      continue;
    }
    ASSERT_TRUE(banner->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(banner->hintTextTMP->Text(), Loc(c.text));
    // Open has let 0.3 s pass of a fade that takes 1 s, so the alpha must lie strictly between its
    // two ends.
    EXPECT_GT(banner->hintFadeTarget->Alpha(), 0.05f);
    EXPECT_LT(banner->hintFadeTarget->Alpha(), 0.95f) << "fading in";
    frames->TickFor(4.0);
    EXPECT_TRUE(banner->GetSceneObject()->ActiveSelf()) << "it stays";
    EXPECT_FLOAT_EQ(banner->hintFadeTarget->Alpha(), 1.0f);
    // Pressing the current side would not be a change, so a side is chosen that differs from the
    // slider's index.
    const int32_t other = screen->currentSliderIndex == 0 ? 1 : 0;
    Shown()->originalFaceButtons[static_cast<size_t>(other)]->button->Press();
    // At 0.4 s the fade is still in its 0.5 s delay; at 1.7 s it is past its end, which comes at
    // 1.5 s.
    frames->TickFor(0.4);
    EXPECT_FLOAT_EQ(banner->hintFadeTarget->Alpha(), 1.0f) << "the fade waits 0.5 s";
    frames->TickFor(1.3);
    EXPECT_FLOAT_EQ(banner->hintFadeTarget->Alpha(), 0.0f) << "and takes 1 s";
  }
}

// The submit highlight pulses in the hint colour on the board's hint tween, which a change of
// side ends.
// The slider's handle carries the incoming face in its frame: the special frame and the wild
// overlay for a wild face, the plain frame without overlay for a number.
TEST_F(CustomizationTest, TheSlidersHandleFramesTheIncomingFaceAndOverlaysAWildOne) {
  struct Case {
    const char* name;
    Face_Yacht_Die face;
    bool special;
    bool wild;
  };
  // The middle case separates the two properties: a face of two numbers gets the special frame but
  // no wild overlay.
  const Case cases[] = {{"wild", Face_Yacht_Die({S::Wild}), true, true},
                        {"two numbers", Face_Yacht_Die({S::Two, S::Five}), true, false},
                        {"a number", Face_Yacht_Die({S::Three}), false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new screen per case keeps the frame and the overlay of one face from carrying over to the
    // next; the loop destroys it at its end.
    MakeScreen();
    Open({c.face});
    ASSERT_NE(Shown()->sliderHandleFrameImage, nullptr);
    ASSERT_NE(Shown()->sliderWildDiceImageOverlay, nullptr);
    const eng::SpritePtr frame = Shown()->sliderHandleFrameImage->GetSprite();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame,
              c.special ? Shown()->specialSliderHandleSprite : Shown()->defaultSliderHandleSprite);
    // If both sprites were the same object, the comparison above would pass for either frame, so
    // they are checked to differ.
    EXPECT_NE(Shown()->specialSliderHandleSprite, Shown()->defaultSliderHandleSprite);
    EXPECT_EQ(Shown()->sliderWildDiceImageOverlay->GetSceneObject()->ActiveSelf(), c.wild);
    EXPECT_EQ(Shown()->sliderDiceImage->GetSprite(), SpriteOf(c.face));
    ui->DismissAllViewsImmediately();
    eng::DestroyImmediate(screen->GetSceneObject());
  }
}

TEST_F(CustomizationTest, TheSubmitHighlightPulsesOnTheBoardsHintTweenUntilTheSideChanges) {
  driver->numDiceCustomizationHintGames = 0;
  Open({Face_Yacht_Die({S::Wild})});
  const int32_t suggested = screen->suggestedIndex;
  // The suggested side is chosen first, because on that side the hint lights the submit button.
  Shown()->originalFaceButtons[static_cast<size_t>(suggested)]->button->Press();
  frames->TickFor(0.3);
  ui->HandleToolbarHintButtonPressed();
  eng::Image* highlight = Shown()->submitButtonHighlight.Get();
  ASSERT_TRUE(highlight->GetSceneObject()->ActiveSelf());
  // The pulse is tracked by the board's container and not by the screen, so whatever ends the
  // board's hints ends this one too.
  EXPECT_TRUE(ui->gameContainer().hintTweenTracker()->HasActiveTweeners());
  frames->TickFor(0.5);
  const eng::Color pulse = highlight->GetColor();
  // Also keeps the divisions below away from an alpha near zero.
  EXPECT_GT(pulse.a, 0.05f);
  // The colour channels rise and fall together with alpha, so dividing by alpha gives the tint
  // whatever point of the pulse the frame happens to catch.
  EXPECT_NEAR(pulse.b / pulse.a, 0.015686275f, 0.01f) << "yellow";
  EXPECT_NEAR(pulse.g / pulse.a, 0.92156863f, 0.01f);
  Shown()->originalFaceButtons[static_cast<size_t>(suggested == 0 ? 1 : 0)]->button->Press();
  frames->TickFor(0.3);
  EXPECT_FALSE(highlight->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(ui->gameContainer().hintTweenTracker()->HasActiveTweeners());
  // The highlight must end transparent as well as hidden, so that the next pulse does not begin
  // with a flash.
  EXPECT_FLOAT_EQ(highlight->GetColor().a, 0.0f);
}

TEST_F(CustomizationTest, ALayoutChangeFitsTheScreenOverTheBoard) {
  Open({Face_Yacht_Die({S::Wild})});
  auto* boardObject = eng::SceneObject::Create("Board");
  auto* boardRect = boardObject->AddComponent<eng::LayoutRect>();
  // Places the board at 100, 50 with a size of 800 by 600.
  boardRect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {800, 600});
  ui->gameContainer().rectTransform = boardRect;
  // The offset is added to the board's size: 800 + 20 = 820 wide and 600 + 40 = 640 high, while
  // the position is taken over as it is.
  Shown()->popupSizeDeltaOffset = eng::Vector2(20, 40);
  screen->HandleLayoutChanged(kPhonePortrait);
  const eng::LayoutRect* own = Shown()->GetComponent<eng::LayoutRect>();
  EXPECT_EQ(own->SizeDelta(), eng::Vector2(820, 640));
  EXPECT_EQ(own->AnchoredPosition(), eng::Vector2(100, 50));
  // The container's pointer is cleared before the board object goes, so nothing refers to a
  // destroyed rect.
  ui->gameContainer().rectTransform = nullptr;
  eng::DestroyImmediate(boardObject);
}

// Each flight's start sound is drawn from the list without repeats until all have played.
TEST_F(CustomizationTest, TheFlightsStartSoundsComeShuffledEachOnceAPass) {
  // The hooks are kept aside and put back at the end, because the list is replaced on the shared
  // audio hooks.
  const Rollmere::HookList kept = audioHooks->diceCustomizationStartMoveSounds;
  Rollmere::HookList starts;
  for (int i = 0; i < 3; ++i) {
    // Three separate hooks, each with a clip of its own, so that a heard sound can be traced back
    // to its place in the list.
    starts.push_back(std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
        std::make_shared<eng::AudioClip>("Start" + std::to_string(i), 4410, 1, 44100), false));
  }
  audioHooks->diceCustomizationStartMoveSounds = starts;
  auto* temp = eng::SceneObject::Create("Temporary");
  ui->gameContainer().parentTemporaryObjects = temp;
  auto* source = eng::SceneObject::Create("Die");
  std::vector<Rollmere::HookPtr> heard;
  for (int flight = 0; flight < 9; ++flight) {
    // A flight hides the object it copies, so the source is made active again before the next one.
    source->SetActive(true);
    // Clears what was played before, leaving the sounds of this flight for the check below.
    Played();
    auto tween =
        Rollmere::Animation_Customization_Complete_Dummy_Dice::GetCustomizationCompleteDummyTween(
            source, 0.0f, 1.0f, 1.0f, eng::Vector3(0, 0, 0), eng::Vector3(0, 0, 0));
    ASSERT_TRUE(tween);
    tween->Start();
    frames->Tick(2);
    // Other sounds may be requested in the same frames; those outside the three start hooks are
    // left out.
    for (const auto& hook : Played()) {
      if (std::find(starts.begin(), starts.end(), hook) != starts.end()) heard.push_back(hook);
    }
    // Takes the flight off after its start has been heard, so that nine flights do not have to run
    // to their end.
    tween->Remove(false, false);
    frames->Tick();
  }
  ASSERT_EQ(heard.size(), 9u);
  // Nine sounds are cut into three runs of three: 0 to 2, 3 to 5 and 6 to 8. A hook may repeat
  // across two runs, but within a run each has to occur exactly once.
  for (size_t pass = 0; pass < 3; ++pass) {
    std::vector<Rollmere::HookPtr> one(heard.begin() + static_cast<long>(pass * 3),
                                       heard.begin() + static_cast<long>(pass * 3 + 3));
    for (const auto& hook : starts)
      EXPECT_EQ(std::count(one.begin(), one.end(), hook), 1) << "pass " << pass;
  }
  // Restores the shared list and clears the container's pointer before the objects made here are
  // destroyed.
  audioHooks->diceCustomizationStartMoveSounds = kept;
  ui->gameContainer().parentTemporaryObjects = nullptr;
  eng::DestroyImmediate(temp);
  eng::DestroyImmediate(source);
}

TEST_F(CustomizationTest, ADismissalThatDestroysTheScreenEndsThere) {
  struct Case {
    const char* name;
    bool destroyInCallback;
  };
  for (const Case c : {Case{"destroyed by its dismissal", true}, Case{"left in place", false}}) {
    SCOPED_TRACE(c.name);
    // The first case destroys the screen, so the second needs a new one.
    if (!screen) MakeScreen();
    Open({Face_Yacht_Die({S::Two})});
    int dismissed = 0;
    screen->SetOnDismissed([&] {
      ++dismissed;
      // Destroys the screen from inside its own callback, the hardest moment for it: whatever the
      // controller does after calling back must not touch itself any more.
      if (c.destroyInCallback) eng::DestroyImmediate(screen->GetSceneObject());
    });
    Shown()->submitButton->Press();
    // Leaves time for late tweens or a second dismissal to show themselves, and the count must
    // still be 1.
    frames->TickFor(1.5);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(static_cast<bool>(screen), !c.destroyInCallback);
  }
}

using faces_screens::AddDummy;
using faces_screens::Dummy;

TEST_F(CustomizationTest, TheDummyDieWearsTheNewFacesAndFliesToTheRollButtonAfterItsClip) {
  struct Case {
    const char* name;
    std::vector<Face_Yacht_Die> won;
    std::vector<int> sides;
    const char* clip;
    float clipLength;
    // The slots are places in the dummy's lists of face renderers: a single face uses slot 0, a
    // pair uses 1 and 2.
    std::vector<size_t> slots;
    eng::Vector3 startRotation;
  };
  const Case cases[] = {
      {"one face", {Face_Yacht_Die({S::Wild})}, {2}, "OneFace", 0.5f, {0}, eng::Vector3(0, 0, 0)},
      {"two faces",
       {Face_Yacht_Die({S::PlusTwo}), Face_Yacht_Die({S::Seven})},
       {1, 3},
       "TwoFaces",
       0.8f,
       {1, 2},
       eng::Vector3(0, 45, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dummy is added to a screen that has not been opened, so the one from SetUp or from the
    // previous case is replaced.
    if (screen) eng::DestroyImmediate(screen->GetSceneObject());
    MakeScreen();
    Dummy dummy = AddDummy(Shown());
    auto* temp = eng::SceneObject::Create("Temporary");
    ui->gameContainer().parentTemporaryObjects = temp;
    auto* target = eng::SceneObject::Create("RollButtonSpot");
    // The target lies away from the origin, so the flight has a distance to cover.
    target->GetTransform()->SetPosition(eng::Vector3(300, -200, 0));
    ui->gameContainer().customizationCompleteDestination = target->GetTransform();
    // The faces as they were before the submit, from which the old sprites on the dummy are
    // checked.
    const std::vector<Face_Yacht_Die> before = Human()->currentDieFaces;
    Open(c.won);
    for (int side : c.sides) {
      Shown()->originalFaceButtons[static_cast<size_t>(side)]->button->Press();
      frames->TickFor(0.3);
      // In the second step the choice is made in the first replacement row. With sides 1 and 3,
      // the first round submits side 1 and the second round presses side 3 there.
      if (c.won.size() > 1 && Displayed() && Shown()->replacementNumber == 2) {
        Shown()->firstReplacementFaceButtons[static_cast<size_t>(side)]->button->Press();
        frames->TickFor(0.3);
      }
      Shown()->submitButton->Press();
      // Waits for the rows to slide after the first of two submits. After the last submit no frame
      // is run, so the times below count from that moment.
      if (Displayed() && c.won.size() > 1 && side == c.sides.front()) frames->TickFor(2.0);
    }
    board.clear();
    Played();
    EXPECT_EQ(Shown()->customizationCompleteAnimation->Clip()->Name(), c.clip);
    for (size_t k = 0; k < c.slots.size(); ++k) {
      EXPECT_EQ(dummy.fresh[c.slots[k]]->GetSprite(), SpriteOf(c.won[k])) << k;
      EXPECT_EQ(dummy.old[c.slots[k]]->GetSprite(),
                SpriteOf(before[static_cast<size_t>(c.sides[k])]))
          << k;
      // The wild overlay is switched per slot: on for the single wild face, off for the two
      // others.
      EXPECT_EQ(dummy.wild[c.slots[k]]->ActiveSelf(), c.won[k].IsWildFace()) << k;
    }
    // The unchanged sides repeat in order over the unchanged renderers.
    std::vector<Face_Yacht_Die> unchanged;
    // Gathers the faces that were not replaced, in side order. When there are more renderers than
    // such faces, the list starts over: with four faces, renderer 5 would show 5 % 4 = 1.
    for (size_t side = 0; side < before.size(); ++side) {
      if (std::find(c.sides.begin(), c.sides.end(), static_cast<int>(side)) == c.sides.end())
        unchanged.push_back(before[side]);
    }
    for (size_t i = 0; i < dummy.unchanged.size(); ++i) {
      EXPECT_EQ(dummy.unchanged[i]->GetSprite(), SpriteOf(unchanged[i % unchanged.size()])) << i;
    }
    ASSERT_EQ(temp->GetTransform()->ChildCount(), 1)
        << "the copy waits among the board's temporary objects";
    eng::SceneObject* copy = temp->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_FALSE(copy->ActiveSelf()) << "it waits for the clip";
    // Stops 0.05 s before the clip's end, when the copy must still be hidden; the next 0.1 s goes
    // past the end and starts the flight.
    frames->TickFor(c.clipLength - 0.05f);
    EXPECT_FALSE(copy->ActiveSelf());
    frames->TickFor(0.1);
    ASSERT_TRUE(copy->ActiveSelf());
    EXPECT_FALSE(dummy.object->ActiveSelf()) << "the source stays hidden";
    // The copy has already begun to turn by the time it is looked at, so the start angle is given
    // a margin of 12 degrees.
    EXPECT_NEAR(copy->GetTransform()->LocalEulerAngles().y, c.startRotation.y, 12.0f);
    EXPECT_GT(copy->GetTransform()->LocalScale().x, 1.5f) << "it starts twice as big";
    // About 0.65 s into the flight the copy has not landed and the roll button must not pulse yet;
    // another 0.6 s later it has landed, pulsed the button once and played its end sound once.
    frames->TickFor(0.6);
    EXPECT_EQ(std::count(board.begin(), board.end(), "PulseRollButton"), 0);
    frames->TickFor(0.6);
    EXPECT_EQ(temp->GetTransform()->ChildCount(), 0) << "the copy goes when it lands";
    EXPECT_EQ(std::count(board.begin(), board.end(), "PulseRollButton"), 1);
    const auto played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), audioHooks->diceCustomizationEndMoveSound),
              1);
    // The container's two pointers are cleared before their objects are destroyed, and the next
    // case sets its own.
    ui->gameContainer().parentTemporaryObjects = nullptr;
    ui->gameContainer().customizationCompleteDestination = nullptr;
    eng::DestroyImmediate(temp);
    eng::DestroyImmediate(target);
  }
}

TEST_F(CustomizationTest, ThePointingHandComesAfterThreeIdleSecondsTheReverseWayPastHalfTheRow) {
  // The screen's template carries the hand, its animation and both clips.
  Elements_Roll_Mere_Customization* layout = screen->GetInstancedLayouts()[0].Get();
  ASSERT_TRUE(layout->handEnabled);
  ASSERT_NE(layout->handAnimationImage, nullptr);
  ASSERT_NE(layout->handAnimation, nullptr);
  EXPECT_NE(layout->handAnimation->GetState("HandForward"), nullptr);
  EXPECT_NE(layout->handAnimation->GetState("HandReverse"), nullptr);
  EXPECT_FALSE(layout->handAnimationImage->GetSceneObject()->ActiveSelf()) << "hidden at first";
  Open({Face_Yacht_Die({S::Wild})});
  struct Case {
    int side;
    const char* clip;
  };
  // Eight buttons: past half is beyond 4.
  for (const Case c : {Case{1, "HandForward"}, Case{4, "HandForward"}, Case{5, "HandReverse"}}) {
    SCOPED_TRACE(c.side);
    Shown()->originalFaceButtons[static_cast<size_t>(c.side)]->button->Press();
    // The wait starts again when the slider has settled (0.15 s).
    frames->TickFor(2.9);
    EXPECT_FALSE(Shown()->handAnimationImage->GetSceneObject()->ActiveSelf());
    // The slider settles after 0.15 s and the wait lasts 3 s, so the hand is due at 3.15 s,
    // between the checks at 2.9 and 3.3 s.
    frames->TickFor(0.4);
    ASSERT_TRUE(Shown()->handAnimationImage->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Shown()->handAnimation->Clip()->Name(), c.clip);
    // The screen is marked as seen on the driver by the time the hand has been shown.
    EXPECT_TRUE(driver->hasSeenDiceCustomizationScreen);
    // A touch of the slider hides it and starts the wait again.
    Shown()->sliderSnapHandler->PointerDown();
    EXPECT_FALSE(Shown()->handAnimationImage->GetSceneObject()->ActiveSelf());
  }
  // Left alone, the hand plays, hides and comes back after another wait.
  frames->TickFor(3.1);
  // The wait is counted from the touch that ended the last case, so 3.1 s is enough here without
  // the time the slider takes to settle.
  EXPECT_TRUE(Shown()->handAnimationImage->GetSceneObject()->ActiveSelf());
  // The clip has run out after 1.1 s and the hand is hidden; a further 3 s covers the next wait,
  // which shows that the hint repeats by itself.
  frames->TickFor(1.1);
  EXPECT_FALSE(Shown()->handAnimationImage->GetSceneObject()->ActiveSelf());
  frames->TickFor(3.0);
  EXPECT_TRUE(Shown()->handAnimationImage->GetSceneObject()->ActiveSelf());
}

// A bare multi-layout screen of one phone layout.
template <class Controller, class Elements>
Controller* BareScreen(const char* name) {
  // The qualified call picks the helper of the same name in faces_screens; this one adds the
  // initialisation and returns just the controller.
  Controller* made =
      faces_screens::BareScreen<Controller, Elements>(name, kPhonePortrait).controller;
  made->Init(kPhonePortrait, KVXLayout());
  return made;
}

TEST_F(CustomizationTest, ANewDealClosesThePreviewTheCustomisationAndTheWheel) {
  auto* preview = BareScreen<Rollmere::Controller_Roll_Mere_Die_Face_Preview_Popup,
                             Rollmere::Elements_Roll_Mere_Die_Face_Preview_Popup>("Preview");
  auto* wheel = BareScreen<Rollmere::Controller_Roll_Mere_Wheel_Page,
                           Rollmere::Elements_Roll_Mere_Wheel_Page>("Wheel");
  ui->dieFacePreviewController = preview;
  ui->wheelPageController = wheel;
  struct Case {
    const char* name;
    // Opens the case's view and returns it. The call is put off until the loop runs it, since a
    // deal and a dismissal have to come first.
    std::function<KVX::KVXIPresentableUIView*()> open;
  };
  const Case cases[] = {
      {"the face preview",
       [&]() -> KVX::KVXIPresentableUIView* {
         ui->ShowDieFacePreviewPopup();
         return preview;
       }},
      {"the customisation screen",
       [&]() -> KVX::KVXIPresentableUIView* {
         driver->activeGameState()->currentFacesToApply = {Face_Yacht_Die({S::Wild})};
         ui->ShowDiceCustomizationPopup();
         return screen.Get();
       }},
      {"the wheel page",
       [&]() -> KVX::KVXIPresentableUIView* {
         ui->ShowWheelPopup();
         return wheel;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With two plus games dealt before, this deal is not the first one and brings no tutorial.
    statistics.numPlusGamesEverDealt = 2;
    driver->activeGameState()->SetGameType(GameType::Plus);
    driver->DealNextGame();
    frames->TickFor(0.5);
    // Clears whatever the deal left on display, so the view the case opens is the one under test.
    ui->DismissAllViewsImmediately();
    KVX::KVXIPresentableUIView* view = c.open();
    frames->TickFor(0.5);
    // Without this check the test could pass on a view that had never opened.
    ASSERT_TRUE(ui->IsViewDisplayed(view));
    ui->DealNewGame(GameType::Plus, false, true);
    frames->TickFor(1.0);
    EXPECT_FALSE(ui->IsViewDisplayed(view));
    // Checks that the new deal went through as a plus game, and not just that the view closed.
    EXPECT_EQ(driver->activeGameState()->gameType, GameType::Plus);
  }
}

}  // namespace faces_customization_test
