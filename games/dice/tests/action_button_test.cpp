// The roll / score / free-roll / spin buttons made from a layout template, fed a match state
// and run on the tween manager frame by frame.
#include "games/dice/screens/board/controller_roll_mere_action_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "testing/frame_driver.h"

namespace action_button_test {

using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Action_Button;
using Rollmere::Elements_Roll_Mere_Action_Button;
using Anchors = Elements_Roll_Mere_Action_Button::Anchors;
using State = Controller_Roll_Mere_Action_Button::GameState;

// The same value serves as the view's own layout, both arguments of Init and the current layout,
// so the template made by Make matches the layout the controller asks for.
const KVXLayout kPhonePortrait{KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any};
const KVXLayout kPhoneLandscape{KVXLayout::LayoutDevices::Phone,
                                KVXLayout::LayoutOrientations::Landscape,
                                KVXLayout::LayoutAspectRatios::Any};

// A box 0.2 wide and 0.2 high whose left edge is x. At(0.3f) spans 0.3 to 0.5 of the parent, while
// At(1.5f) starts beyond the parent's right edge at 1 and so stands off screen. A test tells
// places apart by the left edge alone.
Anchors At(float x) {
  return {eng::Vector2(x, 0.0f), eng::Vector2(x + 0.2f, 0.2f)};
}

// The player's turn in a running match with this many rolls left. The wheel-spin, first-spin and
// free-roll flags keep their defaults, so a test that needs one sets it on the result, and
// assigning a new Turn to state_ clears whatever the test set before.
State Turn(int32_t rollsLeft) {
  State state;
  state.inProgress = true;
  state.playerTurn = true;
  state.rollsRemaining = rollsLeft;
  return state;
}

// Holds a tween manager, a UI manager and one set of action buttons. A test writes state_, calls
// RefreshRollCounter, then lets TakeIn and Step move the tweens; no time passes for them
// otherwise, so whatever is checked right after a refresh happened inside that call.
class ActionButtonTest : public ::testing::Test {
 protected:
  // The parameters and the current layout are in place before Make, because the Init at its end
  // already brings the buttons into a state that the first test reads without a refresh of its
  // own.
  void SetUp() override {
    tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    ui_->animationsParameters = parameters_;
    KVX::KVXUIManager::currentLayout = kPhonePortrait;
    Make();
  }
  // The current layout is a static of the UI manager class, so it is put back by hand; a landscape
  // or portrait value would otherwise reach the next test.
  void TearDown() override { KVX::KVXUIManager::currentLayout = KVXLayout(); }

  template <class T>
  static T* Child(eng::SceneObject* parent, const char* name) {
    return eng::SceneObject::Create(name, parent)->AddComponent<T>();
  }

  // Builds the layout template with its parts under a switched-off holder, then a controller that
  // is given it as its one layout. The destruction test calls this again after the controller is
  // gone, so it relies on nothing but the managers SetUp made.
  void Make() {
    auto* templates = eng::SceneObject::Create("Templates");
    templates->SetActive(false);
    auto* object = eng::SceneObject::Create("Buttons", templates);
    auto* cluster = object->AddComponent<eng::LayoutRect>();
    // The cluster covers the left 0 to 0.4 of its parent. This uneven place makes mirroring
    // visible: the left-handed test expects the new left edge at 1 - 0.4 = 0.6.
    cluster->SetAnchorMin(eng::Vector2(0.0f, 0.0f));
    cluster->SetAnchorMax(eng::Vector2(0.4f, 1.0f));
    auto* view = object->AddComponent<Elements_Roll_Mere_Action_Button>();
    view->_layoutType = kPhonePortrait;
    view->presentationTarget = object->GetTransform();
    view->rollButtonVisualsRectTransform = Child<eng::LayoutRect>(object, "RollRect");
    view->scoreButtonVisualsRectTransform = Child<eng::LayoutRect>(object, "ScoreRect");
    view->spinButtonVisualRectTransform = Child<eng::LayoutRect>(object, "SpinRect");
    view->freeRollButtonVisualsRectTransform = Child<eng::LayoutRect>(object, "FreeRollRect");
    view->rollButtonSmall = Child<eng::Button>(object, "RollSmall");
    view->rollButtonLarge = Child<eng::Button>(object, "RollLarge");
    view->scoreButtonSmall = Child<eng::Button>(object, "ScoreSmall");
    view->scoreButtonLarge = Child<eng::Button>(object, "ScoreLarge");
    view->spinButton = Child<eng::Button>(object, "Spin");
    view->freeRollButton = Child<eng::Button>(object, "FreeRoll");
    // Four images are needed because the pulse scales the one at index 3, which the pulse test
    // reads back.
    for (int i = 0; i < 4; ++i)
      view->rollButtonImages.emplace_back(Child<eng::Image>(object, "RollImage"));
    view->scoreButtonImages.emplace_back(Child<eng::Image>(object, "ScoreImage"));
    view->rollEmpty1 = Child<eng::Image>(object, "Empty1");
    view->rollEmpty2 = Child<eng::Image>(object, "Empty2");
    view->rollEmpty3 = Child<eng::Image>(object, "Empty3");
    view->rollCounterImage1 = Child<eng::Image>(object, "Pip1");
    view->rollCounterImage2 = Child<eng::Image>(object, "Pip2");
    view->rollCounterImage3 = Child<eng::Image>(object, "Pip3");
    view->scoreButtonHintHighlight = Child<eng::Image>(object, "ScoreHint");
    view->scoreButtonHintHighlight->GetSceneObject()->SetActive(false);
    view->freeRollCounter = Child<eng::Label>(object, "FreeRollCounter");
    view->hintContainer = eng::SceneObject::Create("HintContainer", object);
    view->hintDimmer = Child<eng::Image>(view->hintContainer.Get(), "Dimmer");
    view->hintBanner =
        Child<Rollmere::Banner_Roll_Mere_Modular_Hint>(view->hintContainer.Get(), "SpinHint");
    // The hint line fades through this canvas group, whose alpha the hint-line test reads.
    view->hintBanner->hintFadeTarget =
        view->hintBanner->GetSceneObject()->AddComponent<eng::CanvasGroup>();
    view->hintBanner->GetSceneObject()->SetActive(false);
    // The places have different left edges, so one number names the place a button stands at: 0.1
    // is the small roll button, 0.3 the large one, 1.5 the roll button off screen. Values from 1.5
    // up are off to the right, the others lie within the parent.
    view->rollButtonAnchorsSmall = At(0.1f);
    view->rollButtonAnchorsLarge = At(0.3f);
    view->rollButtonAnchorsOffscreen = At(1.5f);
    view->scoreButtonAnchorsSmall = At(0.5f);
    view->scoreButtonAnchorsLarge = At(0.4f);
    view->scoreButtonAnchorsOffscreen = At(1.6f);
    view->spinButtonAnchorOnScreen = At(0.35f);
    view->spinButtonAnchorOffScreen = At(1.7f);
    view->freeRollButtonAnchors = At(0.2f);
    view->freeRollButtonAnchorsOffscreen = At(1.8f);
    // The two colours differ in alpha, 1 against 0.5, which is how the first test sees from the
    // score image alone that the disabled colour was applied.
    eng::ColorBlock colours;
    colours.normalColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
    colours.disabledColor = eng::Color(0.5f, 0.5f, 0.5f, 0.5f);
    view->rollButtonSmall->SetColors(colours);
    view->scoreButtonSmall->SetColors(colours);
    buttons_ = eng::SceneObject::Create("ActionButtons")
                   ->AddComponent<Controller_Roll_Mere_Action_Button>();
    buttons_->layoutPrefabs.emplace_back(view);
    // The controller asks for the state through this call, so a change to state_ has no effect on
    // the buttons until the next refresh.
    buttons_->gameStateSource = [this] { return state_; };
    buttons_->Init(kPhonePortrait, kPhonePortrait);
  }

  // Runs the tweens in ticks of 0.05 s. The small margin keeps rounding in the summed time from
  // adding a tick: Step(0.1f) runs at t = 0 and 0.05 and stops at 0.1, which makes two ticks.
  void Step(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }
  // The tween manager takes in what was started since its last update.
  void TakeIn() { tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f)); }
  Elements_Roll_Mere_Action_Button* View() { return buttons_->currentlyDisplayedElement(); }
  // Reads the object's own switch and not that of its parents, so a part counts as shown even
  // while its container is switched off.
  static bool Shown(const eng::Component* part) { return part->GetSceneObject()->ActiveSelf(); }
  // Which of roll small, roll large, score small, score large, free roll, spin are shown.
  std::vector<bool> ButtonsShown() {
    return {Shown(View()->rollButtonSmall.Get()),  Shown(View()->rollButtonLarge.Get()),
            Shown(View()->scoreButtonSmall.Get()), Shown(View()->scoreButtonLarge.Get()),
            Shown(View()->freeRollButton.Get()),   Shown(View()->spinButton.Get())};
  }
  // The filled pips 1 to 3 come first, then the empty ones 1 to 3. With two rolls left the result
  // is true, true, false, false, false, true: pips 1 and 2 are filled and place 3 is empty.
  std::vector<bool> Pips() {
    return {Shown(View()->rollCounterImage1.Get()), Shown(View()->rollCounterImage2.Get()),
            Shown(View()->rollCounterImage3.Get()), Shown(View()->rollEmpty1.Get()),
            Shown(View()->rollEmpty2.Get()),        Shown(View()->rollEmpty3.Get())};
  }
  static float X(const eng::ObjPtr<eng::LayoutRect>& rect) { return rect->AnchorMin().x; }

  testing_support::FrameDriver frames_;
  // Shared with the UI manager, so a test can change a parameter after SetUp, as the hint-pulse
  // test does with the looping flag.
  std::shared_ptr<Rollmere::Parameters_Roll_Mere_Animations> parameters_ =
      std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  // Turns false once the controller's object is destroyed, which the destruction test uses to
  // decide whether to build a new one.
  eng::ObjPtr<Controller_Roll_Mere_Action_Button> buttons_;
  State state_;
};

// state_ is untouched here, so this is what Init alone leaves behind: six hidden buttons, the roll
// button at its off-screen place 1.5 and the score image at the disabled alpha 0.5.
TEST_F(ActionButtonTest, OutsideAGameNoButtonShowsAndTheScoreButtonLooksDisabled) {
  EXPECT_EQ(ButtonsShown(), std::vector<bool>(6, false));
  EXPECT_FLOAT_EQ(X(View()->rollButtonVisualsRectTransform), 1.5f);
  EXPECT_FLOAT_EQ(View()->scoreButtonImages[0]->GetColor().a, 0.5f);
  EXPECT_FALSE(Shown(View()->hintContainer->GetComponent<eng::Transform>()));
}

TEST_F(ActionButtonTest, EachStateShowsItsButtonsAndPips) {
  struct Case {
    const char* name;
    State state;
    std::vector<bool> buttons;
    std::vector<bool> pips;
    // Checked on the large roll button in each case, also where the small one is the one shown.
    bool rollInteractable;
  };
  State freeRoll = Turn(0);
  freeRoll.freeRollAvailable = true;
  // A full set of rolls shows the large roll button alone; once a roll is used, both small buttons
  // share the space; with none left the large score button stands alone, unless a free roll is
  // offered, which takes the place beside the small score button.
  const std::vector<Case> cases{{"turn start",
                                 Turn(3),
                                 {false, true, false, false, false, false},
                                 {true, true, true, false, false, false},
                                 true},
                                {"one roll",
                                 Turn(2),
                                 {true, false, true, false, false, false},
                                 {true, true, false, false, false, true},
                                 true},
                                {"three rolls",
                                 Turn(0),
                                 {false, false, false, true, false, false},
                                 {false, false, false, true, true, true},
                                 false},
                                {"free roll",
                                 freeRoll,
                                 {false, false, true, false, true, false},
                                 {false, false, false, true, true, true},
                                 false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_ = c.state;
    // Without animation the buttons reach their places within the call, so the checks need no
    // Step.
    buttons_->RefreshRollCounter(false);
    EXPECT_EQ(ButtonsShown(), c.buttons);
    EXPECT_EQ(Pips(), c.pips);
    EXPECT_EQ(View()->rollButtonLarge->Interactable(), c.rollInteractable);
    // The expected text is the same in all four cases, so it does not follow the rolls left in the
    // turn.
    EXPECT_EQ(View()->freeRollCounter->Text(), "Roll (0/3)");
  }
  // The loop ends on the free-roll case, so these are its places: the free-roll button at 0.2 and
  // the score button at its small place 0.5.
  EXPECT_FLOAT_EQ(X(View()->freeRollButtonVisualsRectTransform), 0.2f);
  EXPECT_FLOAT_EQ(X(View()->scoreButtonVisualsRectTransform), 0.5f);
}

// From the small places 0.1 and 0.5 a new turn begins. At 0.45 s nothing has moved, at 0.75 s the
// roll button is between 0.1 and 0.3, and by 1.25 s it rests at its large place with the score
// button off screen at 1.6.
TEST_F(ActionButtonTest, AtATurnsStartTheRollButtonSlidesInAfterTheDelay) {
  state_ = Turn(2);
  buttons_->RefreshRollCounter(false);
  state_ = Turn(3);
  buttons_->RefreshRollCounter(true);
  // An update of zero length, so the new tweens are picked up before the counted time starts and
  // the 0.45 s below are measured from their beginning.
  TakeIn();
  Step(0.45f);
  EXPECT_FLOAT_EQ(X(View()->rollButtonVisualsRectTransform), 0.1f);  // still waiting
  EXPECT_FLOAT_EQ(X(View()->scoreButtonVisualsRectTransform), 0.5f);
  Step(0.3f);
  EXPECT_GT(X(View()->rollButtonVisualsRectTransform), 0.1f);
  EXPECT_LT(X(View()->rollButtonVisualsRectTransform), 0.3f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(X(View()->rollButtonVisualsRectTransform), 0.3f);
  EXPECT_FLOAT_EQ(X(View()->scoreButtonVisualsRectTransform), 1.6f);
}

// The score button is caught between 1.6 and 0.5 when the state changes. The second refresh first
// puts both buttons at the ends of the first move, 0.5 and 0.1, and then starts the new tweens
// from there, so a move does not begin at a half-way place.
TEST_F(ActionButtonTest, ARefreshDuringATransitionFinishesItFirst) {
  state_ = Turn(2);
  buttons_->RefreshRollCounter(true);
  TakeIn();
  Step(0.1f);
  ASSERT_LT(X(View()->scoreButtonVisualsRectTransform), 1.6f);
  ASSERT_GT(X(View()->scoreButtonVisualsRectTransform), 0.5f);
  state_ = Turn(0);
  buttons_->RefreshRollCounter(true);
  EXPECT_FLOAT_EQ(X(View()->scoreButtonVisualsRectTransform), 0.5f);  // the first move's end
  EXPECT_FLOAT_EQ(X(View()->rollButtonVisualsRectTransform), 0.1f);
  TakeIn();
  Step(0.6f);
  EXPECT_FLOAT_EQ(X(View()->scoreButtonVisualsRectTransform), 0.4f);
  EXPECT_FLOAT_EQ(X(View()->rollButtonVisualsRectTransform), 1.5f);
}

TEST_F(ActionButtonTest, TheFirstSpinEverDimsTheScreenAndTheNextStateClearsItAtOnce) {
  state_ = Turn(3);
  state_.waitingForWheelSpin = true;
  state_.firstSpinEver = true;
  buttons_->RefreshRollCounter(true);
  EXPECT_TRUE(Shown(View()->spinButton.Get()));
  EXPECT_TRUE(View()->spinButton->Interactable());
  TakeIn();
  Step(0.45f);
  // The dimmer waits as well: the container is still off at 0.45 s and on at 0.55 s with an alpha
  // just above zero. A further second brings it to its full 0.5.
  EXPECT_FALSE(View()->hintContainer->ActiveSelf());
  Step(0.1f);
  EXPECT_TRUE(View()->hintContainer->ActiveSelf());
  EXPECT_LT(View()->hintDimmer->Alpha(), 0.1f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(View()->hintDimmer->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(X(View()->spinButtonVisualRectTransform), 0.35f);

  // No TakeIn or Step follows the refresh, so the container must go off inside the call even
  // though the refresh is animated.
  state_.waitingForWheelSpin = false;
  buttons_->RefreshRollCounter(true);
  EXPECT_FALSE(View()->hintContainer->ActiveSelf());
  EXPECT_FALSE(View()->isHintBannerActive);
}

// The line over the dimmed screen at the first spin ever: it fades in with the dimmer and
// stays until the next state takes the dimmer away; a later spin shows neither.
TEST_F(ActionButtonTest, TheFirstSpinEverShowsItsHintLineUntilTheNextStateClearsIt) {
  struct Case {
    bool animate;
    bool firstSpinEver;
  };
  // The first two cases differ in animation alone and must end alike; the third drops the
  // first-spin flag and must leave the line hidden.
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string(c.animate ? "animated" : "at once") +
                 (c.firstSpinEver ? ", first spin ever" : ", a later spin"));
    // Each case starts from a plain state without animation, so a line left over from the case
    // before would fail the assertion below.
    state_ = Turn(0);
    buttons_->RefreshRollCounter(false);
    Rollmere::Banner_Roll_Mere_Modular_Hint* line = View()->hintBanner.Get();
    ASSERT_FALSE(line->GetSceneObject()->ActiveSelf());
    state_.waitingForWheelSpin = true;
    state_.firstSpinEver = c.firstSpinEver;
    buttons_->RefreshRollCounter(c.animate);
    TakeIn();
    // Four seconds outlast the delay and the fade-in, so a line that faded out again by itself
    // would be noticed.
    Step(4.0f);
    EXPECT_EQ(line->GetSceneObject()->ActiveSelf(), c.firstSpinEver);
    if (c.firstSpinEver) {
      EXPECT_FLOAT_EQ(line->hintFadeTarget->Alpha(), 1.0f) << "it stays after its fade-in";
      EXPECT_TRUE(View()->hintContainer->ActiveSelf());
    }
    // A new Turn carries neither the spin flag nor the first-spin flag, which is what takes the
    // hint away.
    state_ = Turn(2);
    buttons_->RefreshRollCounter(true);
    EXPECT_FALSE(line->GetSceneObject()->ActiveSelf()) << "the next state clears it at once";
    EXPECT_FALSE(View()->hintContainer->ActiveSelf());
  }
}

// The state is an ordinary turn start that waits for no spin, so the spin button appears through
// the UI manager's call and not through a refresh.
TEST_F(ActionButtonTest, TheUIManagerShowsTheSpinButtonOfItsActionButtons) {
  ui_->actionButtonController = buttons_;
  state_ = Turn(3);
  buttons_->RefreshRollCounter(false);
  ASSERT_FALSE(Shown(View()->spinButton.Get()));
  ui_->ShowSpinButton(false);
  EXPECT_TRUE(Shown(View()->spinButton.Get()));
  EXPECT_FALSE(Shown(View()->rollButtonSmall.Get()));
}

// The card stands at world x 400, so the banner goes to 400 / 2 = 200. The card's own height of 50
// plays no part: the banner stays at 300.
TEST_F(ActionButtonTest, TheHintBannerMovesToHalfTheScorecardsWorldXAndKeepsItsHeight) {
  eng::SceneObject* card = eng::SceneObject::Create("Scorecard");
  card->GetTransform()->SetPosition(eng::Vector3(400.0f, 50.0f, 0.0f));
  ui_->scoreCardController = card->AddComponent<Rollmere::Controller_Roll_Mere_Scorecard>();
  eng::SceneObject* banner = eng::SceneObject::Create("HintBanner");
  auto* rect = banner->AddComponent<eng::LayoutRect>();
  rect->SetAnchoredPosition(eng::Vector2(10.0f, 300.0f));
  ui_->hintBanner.layouts.emplace_back(
      banner->AddComponent<ZVM::Shell::Elements_ZVM_Hints_Banner>());
  ui_->PositionHintBannerOnScorecard();
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 200.0f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 300.0f);
}

// The off-screen edges change sign: the roll button's left edge goes from 1.5 to -1.5, the score
// button's right edge from 1.8 to -1.8. No game is running, so the roll button is off screen at
// the time and must be moved to the other side by the same call.
TEST_F(ActionButtonTest, LeftHandedPhoneLandscapeSendsRollScoreAndSpinOffToTheLeft) {
  KVX::KVXUIManager::currentLayout = kPhoneLandscape;
  buttons_->HandleHandednessChanged(KVX::KVXHandedness::Left);
  EXPECT_FLOAT_EQ(View()->rollButtonAnchorsOffscreen.anchorMin.x, -1.5f);
  EXPECT_FLOAT_EQ(View()->scoreButtonAnchorsOffscreen.anchorMax.x, -1.8f);
  EXPECT_FLOAT_EQ(View()->spinButtonAnchorOffScreen.anchorMin.x, -1.7f);
  EXPECT_FLOAT_EQ(View()->freeRollButtonAnchorsOffscreen.anchorMin.x, 1.8f);  // keeps its side
  auto* cluster = View()->GetSceneObject()->GetComponent<eng::LayoutRect>();
  EXPECT_FLOAT_EQ(cluster->AnchorMin().x, 0.6f);                      // mirrored
  EXPECT_FLOAT_EQ(X(View()->rollButtonVisualsRectTransform), -1.5f);  // refreshed off to the left
  buttons_->HandleHandednessChanged(KVX::KVXHandedness::Right);
  EXPECT_FLOAT_EQ(View()->rollButtonAnchorsOffscreen.anchorMin.x, 1.5f);
  EXPECT_FLOAT_EQ(cluster->AnchorMin().x, 0.0f);

  // The call above restored the right-handed places, so 1.5 shows that a left-handed portrait
  // layout changes nothing.
  KVX::KVXUIManager::currentLayout = kPhonePortrait;  // portrait: never
  buttons_->HandleHandednessChanged(KVX::KVXHandedness::Left);
  EXPECT_FLOAT_EQ(View()->rollButtonAnchorsOffscreen.anchorMin.x, 1.5f);
}

// The peak of about 1.1 comes at 0.25 s, and by 0.55 s the scale is exactly 1 again, so repeated
// pulses cannot add up.
TEST_F(ActionButtonTest, ThePulseScalesImageThreeAndEndsAtRest) {
  buttons_->PulseRollButton();
  TakeIn();
  Step(0.25f);
  EXPECT_NEAR(View()->rollButtonImages[3]->GetTransform()->LocalScale().x, 1.1f, 0.011f);
  Step(0.3f);
  EXPECT_FLOAT_EQ(View()->rollButtonImages[3]->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(ActionButtonTest, AHintPulseEndsHiddenAndClearWhetherItRanOutOrWasEnded) {
  // Without looping the pulse can run out by itself, which the first pass needs: 0.5 s and 2.5 s
  // make 3 s. The second pass starts from the state the first one left and so also shows that a
  // hint can be started again.
  parameters_->hintHighlightLoops = false;
  for (bool endEarly : {false, true}) {
    SCOPED_TRACE(endEarly);
    buttons_->ShowScoreButtonHint();
    eng::Image* hint = View()->scoreButtonHintHighlight.Get();
    TakeIn();
    Step(0.5f);
    EXPECT_TRUE(hint->GetSceneObject()->ActiveSelf());
    EXPECT_GT(hint->GetColor().a, 0.0f);
    if (endEarly) {
      // Ending it from the UI manager's game container must hide and clear the image at once, as
      // no tick follows.
      ui_->gameContainer().EndHintTween();
    } else {
      Step(2.5f);
    }
    EXPECT_FALSE(hint->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hint->GetColor(), eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
  }
}

// After the destruction two more seconds of ticks run, so tweens still held by the tween manager
// meet objects that are gone. The dimmer case stops 0.6 s in, shortly after the dimmer came up and
// before it reaches full strength.
TEST_F(ActionButtonTest, AViewOrControllerDestroyedWhileItsTweensRunIsSkipped) {
  enum class What { ControllerMidTransition, ViewMidPulse, ViewMidDimmer };
  for (What what : {What::ControllerMidTransition, What::ViewMidPulse, What::ViewMidDimmer}) {
    SCOPED_TRACE(static_cast<int>(what));
    // Each pass ends with the controller destroyed, so the next builds a new one on the same tween
    // manager.
    if (!buttons_) Make();
    state_ = Turn(2);
    if (what == What::ViewMidPulse) {
      buttons_->PulseRollButton();
    } else if (what == What::ViewMidDimmer) {
      state_.waitingForWheelSpin = true;
      state_.firstSpinEver = true;
    }
    buttons_->RefreshRollCounter(true);
    TakeIn();
    Step(0.6f);
    if (what == What::ControllerMidTransition) {
      eng::DestroyImmediate(buttons_->GetSceneObject());
    } else {
      // The view goes and the controller stays, so the refresh further down runs on a controller
      // that has lost its displayed element.
      eng::DestroyImmediate(View()->GetSceneObject());
    }
    Step(2.0f);
    if (what == What::ControllerMidTransition) {
      EXPECT_FALSE(buttons_);
    } else {
      buttons_->RefreshRollCounter(false);  // with its view gone there is nothing to move
      eng::DestroyImmediate(buttons_->GetSceneObject());
    }
  }
}

}  // namespace action_button_test
