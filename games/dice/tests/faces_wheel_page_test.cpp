// The face wheel page over a running plus match: a page of one phone layout built the way its
// template is, with a registered segment template, opened by the match's spin and claimed by
// the page's own buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/util/kvx_util_android.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/progression_roll_mere_wheel.h"
#include "games/dice/bots/view_roll_mere_wheel.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"
#include "games/dice/tests/board_test_templates.h"
#include "games/dice/tests/faces_screens.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/leagues/tests/participant_names.h"
#include "meta/shell/popups/elements_zvm_message_box.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "services/manager_advertisement.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/texture2d.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "meta/progression/audio/hooks_zvm_audio.h"

namespace faces_wheel_page_test {

using KVX::KVXLayout;
using Rollmere::Button_Roll_Mere_Die_Face;
using Rollmere::Controller_Roll_Mere_Wheel_Page;
using Rollmere::Elements_Roll_Mere_Wheel_Page;
using Rollmere::Face_Yacht_Die;
using Rollmere::GameType;
using Outcome = Corvel::Plugins::RewardedVideoOutcome;
using S = Rollmere::DieSymbolEnum;

// MakePage hands this one value to faces_screens::Placed, which both stamps it on the page's
// single layout and initialises the screen with it, so the two match.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);
// Degrees in [0, 360).
float Normal(float degrees) {
  // fmod keeps the sign of its input, so -45 stays -45 and the next line lifts it to 315. Values
  // above 359.99 snap to 0; otherwise a rotation read back as 359.995 would look a whole turn away
  // from an expected 0 in the EXPECT_NEAR checks.
  float value = std::fmod(degrees, 360.0f);
  if (value < 0.0f) value += 360.0f;
  if (value > 359.99f) value = 0.0f;
  return value;
}

// Fixture for the wheel page on top of a running match. SetUp prepares the parameters, the driver
// and the scripted adverts but makes no page; a test calls DealPlus first, which deals the match
// and then builds the page that Shown and the other helpers read.
class WheelPageTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    templates = board_test_templates::Templates_Roll_Mere_Board_Test::Load();
    ASSERT_NE(templates, nullptr);
    definitions = templates->MakeFaceDefinitions(nullptr);
    // The parameters must exist before the next lines, which write the face definitions into them
    // and let RegisterWheelSegment store the template's name there.
    if (!ui->animationsParameters)
      ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
    ui->animationsParameters->plusFaceDefinitions = definitions;
    faces_screens::RegisterWheelSegment(*ui->animationsParameters);
    ui->animationsParameters->wheelGameStartAnimationDuration = 0.3f;
    driver->wheelProgression = Rollmere::Assets_Roll_Mere_Bots::LoadWheelProgression();
    // The default and the current checkpoint turns get the same list.
    driver->defaultPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    driver->currentPlusCheckpointTurnNumbers = {0, 3, 6, 9};
    driver->neverShowAreYouSureWarnings = true;
    // The wheel's cases answer the newly unlocked face through the manager, as a UI without
    // the unlock popup does: the world's popup goes.
    if (auto* unlock = ui->unlockPopupController.Get())
      eng::DestroyImmediate(unlock->GetSceneObject());
    // The test keeps its own share of the scripted plugin, so that it can queue video outcomes and
    // read the requested placements after the manager has been given it.
    ads = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads);
    // The starting point is a device where a paid keep-both could go through: connected, and with
    // the developer option off. Tests change one or the other to close that way.
    SetConnection(true);
    SetDontKeepActivities(false);
  }
  void TearDown() override {
    // The segment template and the reachability are global to the process, so both are put back
    // here, before the base fixture takes the match down; a later test would otherwise inherit an
    // offline device.
    faces_screens::UnregisterWheelSegment();
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    MatchRun::TearDown();
  }

  void SetConnection(bool on) {
    eng::Application::SetInternetReachability(
        on ? eng::NetworkReachability::ReachableViaLocalAreaNetwork
           : eng::NetworkReachability::NotReachable);
  }
  void SetDontKeepActivities(bool on) {
    // The fake class is registered anew with both calls at each change, so the country code has to
    // be repeated along with the option. The second lambda captures the flag by value because it
    // runs after this method has returned.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
            .OnStaticCall("GetUserCountryCode",
                          [](const eng::JavaArgs&) -> eng::JavaValue { return "US"; })
            .OnStaticCall("IsDontKeepActivitiesOn",
                          [on](const eng::JavaArgs&) -> eng::JavaValue { return on; }));
  }

  // A plus match that is not the player's first; the wheel of eight test faces.
  void DealPlus(int32_t dealtBefore = 1) {
    // The three counters are kept consistent: with the default of 1 there are 1 plus and 2
    // standard games, 3 in all. With 0 the plus game about to be dealt is the player's first.
    statistics.numPlusGamesEverDealt = dealtBefore;
    statistics.numStandardGamesEverDealt = 2;
    statistics.numGamesEverDealt = 2 + dealtBefore;
    driver->activeGameState()->SetGameType(GameType::Plus);
    driver->DealNextGame();
    // Set after the deal, so that these faces replace whatever the deal left there. A first plus
    // game keeps the faces of its own deal, and its tests must read them from the driver and not
    // from Wheel().
    if (dealtBefore > 0) driver->currentWheelFaces = Wheel();
    MakePage();
  }
  // The order matters, since the tests compute faces by index: Wild at 4 and PlusTwo at 7 are the
  // special ones, and 7 is also the last segment, whose neighbour wraps round to One at 0.
  static std::vector<Face_Yacht_Die> Wheel() {
    return {Face_Yacht_Die({S::One}),   Face_Yacht_Die({S::Two}),    Face_Yacht_Die({S::Three}),
            Face_Yacht_Die({S::Four}),  Face_Yacht_Die({S::Wild}),   Face_Yacht_Die({S::Six}),
            Face_Yacht_Die({S::Seven}), Face_Yacht_Die({S::PlusTwo})};
  }

  void MakePage() {
    // The page is a root object of its own, and the manager has to be pointed at it before
    // ShowWheelPopup can open it. Called again after a page was destroyed, this replaces the
    // manager's reference too.
    page = faces_screens::MakeWheelPage(kPhonePortrait);
    ui->wheelPageController = page;
  }

  Elements_Roll_Mere_Wheel_Page* Shown() const { return page->currentlyDisplayedElement(); }
  // The page pointer is tested first, so this answers false once the page object has been
  // destroyed.
  bool Displayed() const { return page && ui->IsViewDisplayed(page.Get()); }
  // Reads the first claim object of the current layout, so it needs a displayed page; SpinAgain
  // checks Displayed first for that reason.
  bool Claiming() const { return Shown()->diceFaceClaimTransforms[0]->ActiveSelf(); }
  Rollmere::State_Roll_Mere_Game* State() { return driver->activeGameState(); }
  // The segments whose dimmers are off.
  std::vector<int> Undimmed() const {
    // The indices come out in ascending order whatever the winning segment is, so a result on
    // segment 7 is compared with {0, 7} and not {7, 0}.
    std::vector<int> lit;
    for (size_t i = 0; i < Shown()->wheelSegments.size(); ++i) {
      if (!Shown()->wheelSegments[i]->dimmerImage->GetSceneObject()->ActiveSelf())
        lit.push_back(static_cast<int>(i));
    }
    return lit;
  }
  // Seconds of frames until pred holds, or -1.
  float SecondsUntil(const std::function<bool()>& pred, float max = 6.0f) {
    // The condition is tested before the first frame, so one that already holds gives 0 and runs
    // no frame. It is then tested once a frame, which lets callers put an action that must be
    // repeated inside it. Callers assert a result of at least 0 to tell success from the -1 of a
    // timeout.
    float elapsed = 0.0f;
    while (elapsed < max) {
      if (pred()) return elapsed;
      frames->Tick();
      elapsed += static_cast<float>(frames->Step());
    }
    return -1.0f;
  }
  ZVM::Shell::Elements_ZVM_Message_Box* ShownBox() const {
    // The cast gives null both when no view is displayed and when the top view is something other
    // than a message box, so null means that no box is in front.
    auto* box = dynamic_cast<ZVM::Shell::Controller_ZVM_Message_Box*>(ui->GetTopDisplayedView());
    return box != nullptr ? box->currentlyDisplayedElement() : nullptr;
  }
  // A later spin of the game (keep-both then costs a video), run until the claims show.
  void SpinAgain() {
    // Index -1 stands for no result yet, and a count of 1 says that one spin was already made, so
    // the coming spin raises it to 2. The faces to apply are cleared because an earlier granted
    // claim may have left two there.
    State()->currentWheelSpinIndex = -1;
    State()->currentWheelSpinCount = 1;
    State()->currentFacesToApply.clear();
    ui->ShowWheelPopup();
    ASSERT_GE(SecondsUntil([&] { return Displayed() && Claiming(); }), 0.0f);
    // The claims have just been switched on; some more frames pass before a caller presses one of
    // them.
    frames->TickFor(0.6);
  }

  std::shared_ptr<board_test_templates::Templates_Roll_Mere_Board_Test> templates;
  // The same object the animation parameters hold, so a sprite looked up here can be compared with
  // the one the page shows.
  std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face> definitions;
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads;
  // An object pointer and not a raw one: it tests false after its page is destroyed, which the
  // last test uses to decide whether a new page is needed.
  eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> page;
};

TEST_F(WheelPageTest, SegmentsRestAtTheirAnglesAndASpinEndsTwoTurnsOnItsResult) {
  DealPlus();
  // Fills the segments without opening the page, so the resting angles are read before any intro
  // or spin has moved them.
  page->RefreshWheelVisuals();
  ASSERT_EQ(Shown()->wheelSegments.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    // Segments are 45 degrees apart and run in the negative direction: segment 1 rests at -45,
    // which is 315 normalised. Both sides go through Normal, as the transform may report either
    // form.
    EXPECT_NEAR(Normal(Shown()->wheelSegments[i]->GetTransform()->LocalEulerAngles().z),
                Normal(-45.0f * i), 0.01f)
        << i;
  }
  // Special faces are drawn beneath the others; only they are highlighted.
  EXPECT_EQ(Shown()->wheelSegments[4]->GetTransform()->SiblingIndex(), 1);
  EXPECT_TRUE(Shown()->wheelSegments[4]->highlightImage->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Shown()->wheelSegments[3]->highlightImage->GetSceneObject()->ActiveSelf());
  // Half a segment, 45 / 2, is the wheel's offset at rest; the angles expected after a spin start
  // from it.
  EXPECT_FLOAT_EQ(Shown()->WheelAngle(), 22.5f);

  bool landed = false;
  Shown()->SpinToIndex(3, [&] { landed = true; });
  const float took = SecondsUntil([&] { return landed; });
  EXPECT_NEAR(took, 1.5f, 0.11f);
  // The angle is kept unwrapped: 22.5 at rest, plus 3 * 45 = 135 for the index, plus 720 for two
  // turns gives 877.5. The pivot shows the same angle less its whole turns, 157.5.
  EXPECT_FLOAT_EQ(Shown()->WheelAngle(), 877.5f);
  EXPECT_NEAR(Normal(Shown()->wheelPivot->LocalEulerAngles().z), 157.5f, 0.01f);

  struct Case {
    int index;
    bool single;
    std::vector<int> lit;
  };
  // The lit pair is the result and the segment after it, so 3 lights 3 and 4, while 7 wraps round
  // to light 0 and 7. With the single flag the neighbour is dimmed as well.
  const Case cases[] = {{3, false, {3, 4}}, {7, false, {0, 7}}, {3, true, {3}}};
  for (const Case& c : cases) {
    Shown()->UpdateSegmentDimmers(true, c.index, c.single);
    EXPECT_EQ(Undimmed(), c.lit) << c.index << " " << c.single;
  }
}

TEST_F(WheelPageTest, TheFirstSpinOfAGameEntersTheFacesSpinsAndGivesAFreeKeepBoth) {
  DealPlus();
  // Offline from the start, so the claim further down can succeed only if the free keep-both asks
  // for no connection.
  SetConnection(false);
  board.clear();
  ui->ShowWheelPopup();
  ASSERT_TRUE(Displayed());
  // The faces enter one after another, 0.1 s apart.
  std::vector<float> entered(8, -1.0f);
  float elapsed = 0.0f;
  while (elapsed < 1.2f) {
    for (size_t i = 0; i < 8; ++i) {
      auto* face =
          dynamic_cast<Button_Roll_Mere_Die_Face*>(Shown()->wheelSegments[i]->dieFaceButton.Get());
      // Stores the first frame at which the face has any size. A face that never grows keeps -1
      // and so breaks the gap check below.
      if (entered[i] < 0.0f && face->GetTransform()->LocalScale().x > 0.0f) entered[i] = elapsed;
    }
    frames->Tick();
    elapsed += static_cast<float>(frames->Step());
  }
  // The moments are sampled once a frame, so a gap can be off by frame steps; the tolerance of
  // about half a gap still tells 0.1 s apart from faces entering together.
  for (size_t i = 1; i < 8; ++i) EXPECT_NEAR(entered[i] - entered[i - 1], 0.1f, 0.051f) << i;
  // The intro's end asks for the newly unlocked face; its dismissal spins.
  ASSERT_GE(SecondsUntil([&] {
              return std::count(board.begin(), board.end(), "ShowNewlyUnlockedFaceInfoPopup(+1)") ==
                     1;
            }),
            0.0f);
  // The wheel must still be unspun here: the count moves to 1 only after the dismissal on the next
  // line, which goes through the manager because SetUp removed the popup.
  EXPECT_EQ(State()->currentWheelSpinCount, 0);
  ui->DismissNewlyUnlockedFaceInfoPopup();
  ASSERT_GE(SecondsUntil([&] { return Claiming(); }), 0.0f);
  // The test does not choose the result, so everything expected below is worked out from k. For k
  // = 7 the angle is 22.5 + 315 + 720 = 1057.5 and the neighbour is (7 + 1) % 8 = 0.
  const int32_t k = State()->currentWheelSpinIndex;
  ASSERT_GE(k, 0);
  EXPECT_FLOAT_EQ(Shown()->WheelAngle(), 22.5f + 45.0f * static_cast<float>(k) + 720.0f);
  EXPECT_EQ(State()->currentWheelSpinCount, 1);
  EXPECT_FALSE(Shown()->keepBothRVIcon->GetSceneObject()->ActiveSelf())
      << "keep-both is free on a game's first spin";
  std::vector<int> lit{k, (k + 1) % 8};
  // Needed for k = 7, where the pair is built as {7, 0} while Undimmed reports {0, 7}.
  std::sort(lit.begin(), lit.end());
  EXPECT_EQ(Undimmed(), lit);
  // The second keep-both item shows the neighbour's face. The pointer given to the lookup refers
  // into a temporary vector, which lives until the end of this statement.
  EXPECT_EQ(Shown()->keepBothItems[1]->valueImage->GetSprite(),
            definitions->GetSpriteForFace(&Wheel()[static_cast<size_t>((k + 1) % 8)]));
  frames->TickFor(0.6);
  Shown()->keepBothButton->Press();
  frames->TickFor(0.5);
  EXPECT_FALSE(Displayed());
  EXPECT_TRUE(ads->rewardedPlacementsRequested.empty()) << "no video and no connection needed";
  // The order is part of the check: the face won comes first, then its neighbour.
  EXPECT_EQ(State()->currentFacesToApply,
            (std::vector<Face_Yacht_Die>{Wheel()[static_cast<size_t>(k)],
                                         Wheel()[static_cast<size_t>((k + 1) % 8)]}));
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowDiceCustomizationPopup"), 1);
}

TEST_F(WheelPageTest, APaidKeepBothNeedsAConnectionTheDeveloperOptionOffAndAWatchedVideo) {
  struct Case {
    const char* name;
    bool connected;
    bool dontKeepActivities;
    std::optional<Outcome> video;
    const char* boxText;  // the message box's text key, or none
    bool granted;
  };
  // Each of the first two rows closes one gate and leaves the other open, with no video queued, as
  // none may be requested. The other three pass both gates and differ in the video's outcome.
  const Case cases[] = {
      {"no connection", false, false, std::nullopt, "ZVM_NO_INTERNET_TEXT", false},
      {"the developer option", true, true, std::nullopt, nullptr, false},
      {"a completed video", true, false, Outcome::Completed, nullptr, true},
      {"a failed video", true, false, Outcome::Failed, "ZVM_REWARDED_AD_NOT_AVAILABLE_BODY", false},
      {"a skipped video", true, false, Outcome::Skipped, "ZVM_REWARDED_AD_SKIPPED_BODY", false},
  };
  DealPlus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one match and one page. A refused case ends with its message box and the
    // wheel still up, so both are taken down, and the advert records emptied, before the next case
    // starts.
    ui->DismissAllViewsImmediately();
    ads->rewardedPlacementsRequested.clear();
    ads->rewardedOutcomes.clear();
    if (c.video) ads->rewardedOutcomes.push_back(*c.video);
    SetConnection(c.connected);
    SetDontKeepActivities(c.dontKeepActivities);
    // Runs under the case's own connection and option, which shows that neither holds up the spin
    // itself; they matter when keep-both is pressed.
    SpinAgain();
    const int32_t k = State()->currentWheelSpinIndex;
    EXPECT_EQ(State()->currentWheelSpinCount, 2);
    EXPECT_TRUE(Shown()->keepBothRVIcon->GetSceneObject()->ActiveSelf());
    board.clear();
    Shown()->keepBothButton->Press();
    frames->TickFor(0.5);
    // A failed or skipped video counts as requested too; the expected 0 is for the cases stopped
    // before the request.
    EXPECT_EQ(ads->rewardedPlacementsRequested.size(), c.video ? 1u : 0u);
    if (c.granted) {
      EXPECT_FALSE(Displayed());
      EXPECT_EQ(State()->currentFacesToApply,
                (std::vector<Face_Yacht_Die>{Wheel()[static_cast<size_t>(k)],
                                             Wheel()[static_cast<size_t>((k + 1) % 8)]}));
      EXPECT_EQ(std::count(board.begin(), board.end(), "ShowDiceCustomizationPopup"), 1);
      // A granted claim has closed the page, while the checks below expect it open with a box on
      // top.
      continue;
    }
    EXPECT_TRUE(State()->currentFacesToApply.empty());
    EXPECT_EQ(State()->currentWheelSpinIndex, k) << "the result still waits";
    ZVM::Shell::Elements_ZVM_Message_Box* box = ShownBox();
    ASSERT_NE(box, nullptr);
    // Compares two truth values so that one line serves all refusals. With a text key the box must
    // show that text. For the developer option, which has none, a box must still be there but with
    // a text other than the no-connection one.
    EXPECT_EQ(box->mainText->Text() == Loc(c.boxText ? c.boxText : "ZVM_NO_INTERNET_TEXT"),
              c.boxText != nullptr);
    EXPECT_TRUE(Shown()->keepBothButton->Interactable()) << "the claims take taps again";
    EXPECT_TRUE(Shown()->keepOneButton->Interactable());
  }
}

TEST_F(WheelPageTest, AResumedResultShowsTheClaimsAtItsRestingAngleAndTheBackKeyIsConsumed) {
  DealPlus();
  // Sets up a result that was won but not claimed: two spins made, the last of them on segment 5.
  State()->currentWheelSpinCount = 2;
  State()->currentWheelSpinIndex = 5;
  ui->ShowWheelPopup();
  // Called after the page is opened, this puts the known result on the wheel in place of a spin.
  ui->SetWheelAlreadySpun(5);
  frames->TickFor(0.6);
  ASSERT_TRUE(Displayed());
  EXPECT_TRUE(Claiming());
  // 22.5 + 225 = 247.5, without the 720 degrees that a real spin would have added.
  EXPECT_FLOAT_EQ(Shown()->WheelAngle(), 22.5f + 45.0f * 5);
  EXPECT_EQ(State()->currentWheelSpinCount, 2) << "no new spin";
  EXPECT_EQ(Undimmed(), (std::vector<int>{5, 6}));
  // The key counts as handled although the page does nothing with it; the frames that follow give
  // a delayed close the chance to show itself.
  EXPECT_TRUE(ui->OnAndroidBackButtonPressed());
  frames->Tick(3);
  EXPECT_TRUE(Displayed());
  Shown()->keepOneButton->Press();
  frames->TickFor(0.5);
  EXPECT_FALSE(Displayed());
  // Keep-one takes the won face alone, here the Six at index 5, and leaves out its neighbour.
  EXPECT_EQ(State()->currentFacesToApply, (std::vector<Face_Yacht_Die>{Wheel()[5]}));
}

TEST_F(WheelPageTest, TheNextUnlockLineCountsTheGamesLeftBeforeTheFirstSpin) {
  DealPlus();
  const auto& progression = *driver->wheelProgression;
  bool sawSingular = false;
  bool sawPlural = false;
  // The levels depend on the loaded progression, so they are searched for and not written down:
  // one with exactly 1 level to go and one with more, up to the progression's display limit. The
  // search ends once both were seen.
  for (int32_t level = 1; level < 40 && !(sawSingular && sawPlural); ++level) {
    const int32_t k = progression.GetLevelsUntilNextUnlock(level);
    if (k <= 0 || k > progression.maxLevelsToShowNextUnlock) continue;
    if ((k == 1 && sawSingular) || (k > 1 && sawPlural)) continue;
    SCOPED_TRACE(level);
    // The games completed serve as the level, so the page should arrive at the same k as the
    // direct query above.
    statistics.numPlusGamesCompleted = level;
    ui->DismissAllViewsImmediately();
    // The line belongs to a game without a spin, so the count is reset for each level in case the
    // page opened for the previous one changed it.
    State()->currentWheelSpinCount = 0;
    State()->currentWheelSpinIndex = -1;
    page->RefreshWheelVisuals();
    ui->ShowWheelPopup();
    frames->Tick();
    EXPECT_TRUE(Shown()->nextUnlockTransform->ActiveSelf());
    const char* key =
        k == 1 ? "ROLLMERE_NEXT_UNLOCK_SINGULAR_TEXT" : "ROLLMERE_NEXT_UNLOCK_PLURAL_TEXT";
    EXPECT_EQ(Shown()->nextUnlockText->Text(),
              KVX::Localization::LocStringExtentions::Format(KVX::Localization::LocKeyFromName(key),
                                                             std::to_string(k)));
    (k == 1 ? sawSingular : sawPlural) = true;
  }
  // Without these two checks the test would pass emptily if the progression offered no suitable
  // level.
  EXPECT_TRUE(sawSingular);
  EXPECT_TRUE(sawPlural);
  // Once a spin was made in the game the line goes.
  ui->DismissAllViewsImmediately();
  State()->currentWheelSpinCount = 1;
  ui->ShowWheelPopup();
  frames->Tick();
  EXPECT_FALSE(Shown()->nextUnlockTransform->ActiveSelf());
}

TEST_F(WheelPageTest, TheFirstPlusGameHasNoOpponentAndPutsItsFirstFaceOnSideZeroByItself) {
  DealPlus(0);
  // Declining to skip the tutorial keeps this deal an introductory one, which the two asserts
  // below confirm before anything depends on it.
  ui->AnswerSkipTutorial(false);
  ASSERT_TRUE(driver->IsNoOpponentDeal());
  ASSERT_TRUE(driver->IsFTUEPlusDeal());
  board.clear();
  ui->ShowWheelPopup();
  ASSERT_TRUE(Displayed());
  float elapsed = 0.0f;
  // The opponent's avatar is checked in every frame of the intro and not just at its end, so a
  // brief fade-in would be caught.
  while (elapsed < 0.6f) {
    EXPECT_EQ(Shown()->opponentAvatarCanvasGroup->Alpha(), 0.0f);
    frames->Tick();
    elapsed += static_cast<float>(frames->Step());
  }
  EXPECT_EQ(Shown()->playerAvatarCanvasGroup->Alpha(), 1.0f);
  // The dismissal sits inside the condition so that it is repeated each frame: the request may
  // come at any moment of the intro, and the spin waits for its answer.
  ASSERT_GE(SecondsUntil([&] {
              ui->DismissNewlyUnlockedFaceInfoPopup();  // nothing when the intro asked for none
              return Shown()->ftueButtonTransforms[0]->ActiveSelf();
            }),
            0.0f);
  const int32_t k = State()->currentWheelSpinIndex;
  ASSERT_GE(k, 0);
  EXPECT_EQ(Undimmed(), (std::vector<int>{k})) << "only the player's segment stays lit";
  EXPECT_EQ(Shown()->opponentAvatarCanvasGroup->Alpha(), 0.0f);
  // Copied before the claim, from the driver's own wheel, since a first plus game does not use the
  // test's eight faces.
  const Face_Yacht_Die won = driver->currentWheelFaces[static_cast<size_t>(k)];
  frames->TickFor(0.6);
  Shown()->ftueKeepOneButton->Press();
  ASSERT_GE(SecondsUntil([&] { return !Displayed(); }), 0.0f);
  // The face is already on the player's die at side 0, and nothing is left in the list of faces to
  // apply for a later step to place.
  EXPECT_EQ(driver->humanGameModel()->currentDieFaces[0], won);
  EXPECT_TRUE(State()->currentFacesToApply.empty());
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowDiceCustomizationPopup"), 0)
      << "the first face is placed without the customisation screen";
}

// The first plus game's wheel on screen: avatars, pointers and faces enter from the hub, the
// spin button is highlighted, the landing sound follows the spinning sound, the collect hint
// stays on its banner and the auto-replaced die flies to the roll button.
TEST_F(WheelPageTest, TheFirstPlusGamesWheelHighlightsTheSpinHintsTheCollectAndFliesItsDie) {
  const match_test_support::AvatarPictures pictures;
  const eng::SpritePtr me = pictures.me;
  const eng::SpritePtr bot = pictures.bot;
  leagues->activeLeaguesPlayers[1].participantDefinition =
      std::make_shared<ZVM::Leagues::Definition_ZVM_Leagues_Participant>(
          leagues_test_support::ParticipantName(0), 4242, "Avatars/Bot");
  // A spinning sound of 0.8 s.
  const Rollmere::HookPtr spinning = audioHooks->wheelScreenSpinningSound;
  auto timed = std::make_shared<ZVM::Shell::Hook_ZVM_Audio>();
  // 35280 samples at 44100 a second make 0.8 s, the delay expected of the landing sound further
  // down.
  timed->_clip = std::make_shared<eng::AudioClip>("Spinning", 35280, 1, 44100);
  audioHooks->wheelScreenSpinningSound = timed;
  // An empty parent of the test's own for temporary objects, so that its child count is exactly
  // the number of dice waiting to fly or in flight.
  auto* temp = eng::SceneObject::Create("Temporary");
  ui->gameContainer().parentTemporaryObjects = temp;
  auto* rollSpot = eng::SceneObject::Create("RollButtonSpot");
  ui->gameContainer().customizationCompleteDestination = rollSpot->GetTransform();

  DealPlus(0);
  ui->AnswerSkipTutorial(false);
  ASSERT_TRUE(driver->IsFTUEPlusDeal());
  // No completed plus game is the condition for the highlighted spin button; the next test sets 1
  // and expects it dark.
  statistics.numPlusGamesCompleted = 0;
  board.clear();
  Played();
  ui->ShowWheelPopup();
  ASSERT_TRUE(Displayed());
  EXPECT_EQ(Shown()->playerAvatar->GetSprite(), me);
  EXPECT_EQ(Shown()->opponentAvatar->GetSprite(), bot);
  EXPECT_EQ(Shown()->playerPointer->GetTransform()->LocalScale().x, 0.0f) << "the pointers grow in";
  frames->Tick(2);
  auto* first =
      dynamic_cast<Button_Roll_Mere_Die_Face*>(Shown()->wheelSegments[0]->dieFaceButton.Get());
  ASSERT_NE(first, nullptr);
  // MakeWheelPage puts the hub 50 units below the pivot, so after two frames the first face must
  // still be well below its resting height of 0, which is checked once the intro is over.
  EXPECT_LT(first->GetTransform()->LocalPosition().y, -30.0f) << "the faces leave from the hub";
  // The angle is compared in its normalised form, where a face turned by -90 counts as 270.
  EXPECT_GT(std::fabs(Normal(first->GetTransform()->LocalEulerAngles().z) - Normal(0.0f)), 100.0f)
      << "turning";
  // Before the player's first spin ever the spin button lights up once the faces are in.
  ASSERT_GE(SecondsUntil(
                [&] { return Shown()->spinButtonHighlight->GetSceneObject()->ActiveSelf(); }, 2.0f),
            0.0f);
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(Shown()->playerPointer->GetTransform()->LocalScale().x, 1.0f);

  // The spin: the landing sound waits for the spinning sound.
  ASSERT_GE(SecondsUntil(
                [&] {
                  ui->DismissNewlyUnlockedFaceInfoPopup();  // nothing when the intro asked for none
                  // A sound request can be in the list still to be added or in the active one, so
                  // both are searched, here and again when the delay is read.
                  for (const auto& request : audio->requestsToAdd()) {
                    if (request->requestedHook == audioHooks->wheelScreenSpinLandSound) return true;
                  }
                  for (const auto& request : audio->activeRequests()) {
                    if (request->requestedHook == audioHooks->wheelScreenSpinLandSound) return true;
                  }
                  return false;
                },
                3.0f),
            0.0f);
  // Stays at -1 if the request is in neither list, which then fails the check for 0.8.
  float landDelay = -1.0f;
  for (const auto* list : {&audio->requestsToAdd(), &audio->activeRequests()}) {
    for (const auto& request : *list) {
      if (request->requestedHook == audioHooks->wheelScreenSpinLandSound)
        landDelay = request->RemainingStartDelay();
    }
  }
  // The landing sound is requested ahead with a start delay equal to the spinning clip's length.
  // Frame time may already have run off it, hence the tolerance.
  EXPECT_NEAR(landDelay, 0.8f, 0.06f);

  // After the spin the collect hint fades in on its banner and stays.
  ASSERT_GE(SecondsUntil([&] { return Shown()->ftueButtonTransforms[0]->ActiveSelf(); }), 0.0f);
  Rollmere::Banner_Roll_Mere_Modular_Hint* banner = Shown()->hintBanner.Get();
  ASSERT_TRUE(banner->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(banner->hintTextTMP->Text(), Loc("ROLLMERE_PLUS_FTUE_WILDS"));
  // Must be read in the very frame the claim button appears, because a few frames later the fade
  // could be complete.
  EXPECT_LT(banner->hintFadeTarget->Alpha(), 1.0f) << "fading in";
  frames->TickFor(3.0);
  EXPECT_TRUE(banner->GetSceneObject()->ActiveSelf()) << "it stays until hidden";
  EXPECT_FLOAT_EQ(banner->hintFadeTarget->Alpha(), 1.0f);

  // Keeping the face replaces side 0 by itself: the clip, then the die's flight.
  board.clear();
  Shown()->ftueKeepOneButton->Press();
  frames->Tick();
  EXPECT_TRUE(Shown()->autoReplaceAnimationContainer->ActiveSelf());
  ASSERT_EQ(temp->GetTransform()->ChildCount(), 1) << "a copy of the die waits to fly";
  eng::SceneObject* copy = temp->GetTransform()->GetChild(0)->GetSceneObject();
  EXPECT_FALSE(copy->ActiveSelf()) << "while the clip plays";
  // Long enough for the replacement clip to end, after which the copy is switched on for its
  // flight.
  frames->TickFor(0.5);
  EXPECT_TRUE(copy->ActiveSelf());
  ASSERT_GE(SecondsUntil([&] { return !Displayed(); }), 0.0f);
  EXPECT_EQ(temp->GetTransform()->ChildCount(), 0) << "it landed";
  EXPECT_EQ(std::count(board.begin(), board.end(), "PulseRollButton"), 1);

  audioHooks->wheelScreenSpinningSound = spinning;
  // The container's references are cleared before their targets are destroyed, so it is not left
  // pointing at dead objects.
  ui->gameContainer().parentTemporaryObjects = nullptr;
  ui->gameContainer().customizationCompleteDestination = nullptr;
  eng::DestroyImmediate(temp);
  eng::DestroyImmediate(rollSpot);
}

TEST_F(WheelPageTest, AfterAPlusGameCompletedTheSpinButtonIsNotHighlighted) {
  DealPlus();
  statistics.numPlusGamesCompleted = 1;
  // Switched on by hand, so that the dark button seen below is the page's doing and not just the
  // state it was built in.
  Shown()->spinButtonHighlight->GetSceneObject()->SetActive(true);
  ui->ShowWheelPopup();
  ASSERT_TRUE(Displayed());
  ASSERT_GE(
      SecondsUntil([&] { return !Shown()->spinButtonHighlight->GetSceneObject()->ActiveSelf(); },
                   2.0f),
      0.0f);
  // Runs on past the moment it went dark, to catch a highlight that comes back later in the intro.
  frames->TickFor(0.5);
  EXPECT_FALSE(Shown()->spinButtonHighlight->GetSceneObject()->ActiveSelf());
}

TEST_F(WheelPageTest, APageDestroyedWhileItsVideoPlaysHearsNothingOfTheAnswer) {
  struct Case {
    const char* name;
    Outcome outcome;
  };
  DealPlus();
  for (const Case c : {Case{"completed", Outcome::Completed}, Case{"failed", Outcome::Failed},
                       Case{"skipped", Outcome::Skipped}}) {
    SCOPED_TRACE(c.name);
    // Each round destroys its page, so the later ones need a new one, which MakePage also gives to
    // the manager before it is asked to show it.
    if (!page) MakePage();
    ui->DismissAllViewsImmediately();
    SpinAgain();
    // With requests held the video stays unanswered after the press, which leaves time to destroy
    // the page in between.
    ads->holdRequests = true;
    Shown()->keepBothButton->Press();
    frames->Tick();
    eng::DestroyImmediate(page->GetSceneObject());
    // The answer arrives only now, with the page gone. Even a completed video must then apply no
    // faces, and a failed or skipped one must open no message box.
    EXPECT_TRUE(ads->ReleaseOutcome(c.outcome));
    ads->holdRequests = false;
    // A few frames pass before the checks, so that a reaction put off to a later frame would show
    // as well.
    frames->Tick(3);
    EXPECT_TRUE(State()->currentFacesToApply.empty());
    EXPECT_EQ(ShownBox(), nullptr);
  }
}

}  // namespace faces_wheel_page_test
