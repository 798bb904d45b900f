// The face preview popup and the unlock popup over a running plus match: popups of one phone
// layout built the way their templates are, shown and closed through the UI manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/faces/template_roll_mere_faces.h"
#include "games/dice/tests/board_test_templates.h"
#include "games/dice/tests/faces_screens.h"
#include "games/dice/tests/match_test_support.h"

namespace faces_popups_test {

using KVX::KVXLayout;
using Rollmere::Button_Roll_Mere_Die_Face;
using Rollmere::DieSymbolEnum;
using Rollmere::Face_Yacht_Die;
using S = Rollmere::DieSymbolEnum;

// The one layout both popups are built for. The preview fixture stamps it on the template's prefab
// and hands the same value to Init, and the unlock fixture passes it to MakeUnlockPopup.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

using faces_screens::FaceButton;
using faces_screens::Part;

// Adds face definitions to a running match and gives the UI and the tests the same definitions
// object. Expected sprites can therefore be compared for identity with what a popup displays.
class FacePopupsTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    templates = board_test_templates::Templates_Roll_Mere_Board_Test::Load();
    // A fatal failure here returns before the null pointer is used, and gtest then skips the test
    // body.
    ASSERT_NE(templates, nullptr);
    definitions = templates->MakeFaceDefinitions(&sprites);
    // Parameters that the match set-up already made are kept, and a fresh set is created only when
    // there is none. Either way the plus definitions are then replaced by this fixture's own.
    if (!ui->animationsParameters)
      ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
    ui->animationsParameters->plusFaceDefinitions = definitions;
  }

  // The sprite the definitions give a face.
  eng::SpritePtr SpriteOf(const Face_Yacht_Die& face) const {
    return definitions->GetSpriteForFace(&face);
  }

  std::shared_ptr<board_test_templates::Templates_Roll_Mere_Board_Test> templates;
  std::vector<eng::SpritePtr> sprites;
  std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face> definitions;
};

// ---- Face preview popup -------------------------------------------------------------------------

class FacePreviewPopupTest : public FacePopupsTest {
 protected:
  void SetUp() override {
    FacePopupsTest::SetUp();
    MakePopup();
  }
  // Kept apart from SetUp so that a test which destroys the popup can build a new one partway
  // through.
  void MakePopup() {
    auto* templ = Rollmere::Template_Roll_Mere_Faces::BuildPreview()
                      ->GetComponent<Rollmere::Controller_Roll_Mere_Die_Face_Preview_Popup>();
    // The prefab gets its layout type before Init is called with that same layout, so the popup
    // has a matching prefab to work from.
    templ->layoutPrefabs.front()->_layoutType = kPhonePortrait;
    popup = templ;
    popup->Init(kPhonePortrait, KVXLayout());
    // Counts runs of the close hook. A test that installs its own hook replaces this one and has
    // to do its own counting.
    popup->SetOnCloseButtonPressed([this] { ++closeHooks; });
  }
  // The element exists once Init has run, before any ShowView, so tests can inspect the buttons of
  // a popup that was never shown.
  Rollmere::Elements_Roll_Mere_Die_Face_Preview_Popup* Shown() const {
    return popup->currentlyDisplayedElement();
  }
  // The pointer is tested first because a popup destroyed by a test reads as false here, which
  // makes this answer false instead of asking the manager about a dead object.
  bool Displayed() const { return popup && ui->IsViewDisplayed(popup.Get()); }

  eng::ObjPtr<Rollmere::Controller_Roll_Mere_Die_Face_Preview_Popup> popup;
  int closeHooks = 0;
};

// The two rows differ at two places: index 2 is Three against Wild, and index 4 is Five against a
// red Two-Five. A popup that filled both rows from one list would fail at those indices.
TEST_F(FacePreviewPopupTest, EachRowShowsItsOwnDieAndHidesTheButtonsBeyondIt) {
  const std::vector<Face_Yacht_Die> player = {{S::One},  {S::Two},  {S::Three},
                                              {S::Four}, {S::Five}, {S::Six}};
  std::vector<Face_Yacht_Die> opponent = player;
  opponent[2] = Face_Yacht_Die({S::Wild});
  opponent[4] = Face_Yacht_Die(Rollmere::RollmereSuit::Red, {S::Two, S::Five});
  popup->SetFaceDefinitions(definitions);
  popup->SetDiceFaces(player, opponent);
  ui->ShowView(popup.Get(), nullptr, nullptr, true, false);
  frames->Tick(3);
  ASSERT_TRUE(Displayed());
  // Each row has at least eight buttons but only six faces are given, so 0 to 5 must be visible
  // and 6 and 7 hidden. The continue below also keeps the loop from reading past the six-element
  // vectors.
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    Button_Roll_Mere_Die_Face* mine = Shown()->playerDieFaceButtons[i].Get();
    Button_Roll_Mere_Die_Face* theirs = Shown()->opponentDieFaceButtons[i].Get();
    EXPECT_EQ(mine->IsVisible(), i < 6);
    EXPECT_EQ(theirs->IsVisible(), i < 6);
    if (i >= 6) continue;
    EXPECT_EQ(mine->valueImage->GetSprite(), SpriteOf(player[i]));
    EXPECT_EQ(theirs->valueImage->GetSprite(), SpriteOf(opponent[i]));
    // The opponent's face at index 2 is the sole Wild in either row, so the overlay must be on
    // there and off elsewhere.
    EXPECT_EQ(theirs->wildOverlayImage->GetSceneObject()->ActiveSelf(), i == 2);
    EXPECT_FALSE(mine->wildOverlayImage->GetSceneObject()->ActiveSelf());
  }
  // The suit shows as a tint on the value image, so the sprite checks above would not notice if it
  // were missing.
  EXPECT_EQ(Shown()->opponentDieFaceButtons[4]->valueImage->GetColor(), definitions->redSuitColor);
  // Guards the loop's equalities: if the definitions gave Three and Wild the same sprite, those
  // checks could pass with the rows mixed up.
  EXPECT_NE(Shown()->playerDieFaceButtons[2]->valueImage->GetSprite(),
            Shown()->opponentDieFaceButtons[2]->valueImage->GetSprite());
}

TEST_F(FacePreviewPopupTest, FacesTakeNoTapsTheBackKeyKeepsItAndOnlyCloseClosesIt) {
  popup->SetFaceDefinitions(definitions);
  popup->SetDiceFaces({{S::One}, {S::Two}}, {{S::Three}});
  ui->ShowView(popup.Get(), nullptr, nullptr, true, false);
  frames->Tick(3);
  // Goes through the whole player row, including the buttons beyond the two faces set. The press
  // is sent although the button is disabled, and the later checks prove that it neither closed the
  // popup nor ran the hook.
  for (const auto& face : Shown()->playerDieFaceButtons) {
    EXPECT_FALSE(face->button->IsActiveAndEnabled()) << "a face button takes no clicks";
    face->button->Press();
  }
  // True means the key press was handled. The popup swallows it without closing, unlike the unlock
  // popup, which lets the key pass.
  EXPECT_TRUE(ui->OnAndroidBackButtonPressed()) << "the back key is consumed";
  frames->Tick(3);
  EXPECT_TRUE(Displayed());
  EXPECT_EQ(closeHooks, 0);
  Shown()->closeButton->Press();
  // Closing takes some frames, so a second of them is run before the popup is expected to be gone.
  frames->TickFor(1.0);
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(closeHooks, 1);
}

// A good set-up comes first so that there is a look to keep. The second call asks for one Six in
// place of One and Two, and would change the first sprite and hide the second button if it took
// effect.
TEST_F(FacePreviewPopupTest, WithoutDefinitionsTheRowsKeepTheirLookAndTheFailureIsLogged) {
  popup->SetFaceDefinitions(definitions);
  popup->SetDiceFaces({{S::One}, {S::Two}}, {{S::Three}});
  popup->SetFaceDefinitions(nullptr);
  eng::LogCapture log;
  popup->SetDiceFaces({{S::Six}}, {{S::Six}});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Missing face definitions, unable to setup buttons for faces"));
  // A row of one face would have hidden button 1, so its visibility shows that the failed call
  // left before touching the row.
  EXPECT_TRUE(Shown()->playerDieFaceButtons[1]->IsVisible());
  EXPECT_EQ(Shown()->playerDieFaceButtons[0]->valueImage->GetSprite(),
            SpriteOf(Face_Yacht_Die({S::One})));
}

TEST_F(FacePreviewPopupTest, AHookThatDestroysThePopupEndsTheClose) {
  struct Case {
    const char* name;
    bool destroyInHook;
  };
  for (const Case c :
       {Case{"the hook destroys the popup", true}, Case{"the hook leaves it", false}}) {
    SCOPED_TRACE(c.name);
    // The first case destroys the popup, so the second has to build its own before it can show
    // anything.
    if (!popup) MakePopup();
    popup->SetFaceDefinitions(definitions);
    ui->ShowView(popup.Get(), nullptr, nullptr, true, false);
    frames->Tick(3);
    // The case is captured by value because the hook stays with the popup after this iteration's
    // variable is gone.
    popup->SetOnCloseButtonPressed([this, c] {
      ++closeHooks;
      // The object disappears at once, while the close press that called the hook is still being
      // handled, so nothing after the hook may use the popup.
      if (c.destroyInHook) eng::DestroyImmediate(popup->GetSceneObject());
    });
    Shown()->closeButton->Press();
    frames->TickFor(1.0);
    EXPECT_EQ(static_cast<bool>(popup), !c.destroyInHook);
    if (popup) {
      EXPECT_FALSE(Displayed());
    }
    closeHooks = 0;
  }
}

// ---- Unlock popup -------------------------------------------------------------------------------

class UnlockPopupTest : public FacePopupsTest {
 protected:
  void SetUp() override {
    FacePopupsTest::SetUp();
    MakePopup();
  }
  void MakePopup() { popup = faces_screens::MakeUnlockPopup(kPhonePortrait); }
  Rollmere::Elements_Roll_Mere_Unlock_Popup* Shown() const {
    return popup->currentlyDisplayedElement();
  }
  bool Displayed() const { return popup && ui->IsViewDisplayed(popup.Get()); }
  // Works on a popup that is showing: presses its close button and runs a second of frames, so the
  // dismissal and its callbacks are over on return.
  void Close() {
    Shown()->closeButton->Press();
    frames->TickFor(1.0);
  }

  eng::ObjPtr<Rollmere::Controller_Roll_Mere_Unlock_Popup> popup;
};

// One popup is set up again for each case without being shown, so each set-up must overwrite what
// the last one left. The plain number comes last, when the multiplier's texts are still in place,
// and must blank both.
TEST_F(UnlockPopupTest, ANewlyUnlockedFaceShowsTheTextsOfItsKindOnADieBody) {
  struct Case {
    const char* name;
    Face_Yacht_Die face;
    const char* title;
    const char* description;
    bool wild;
  };
  // The number of values decides before their kind: two Wilds get the dual number texts, not the
  // wild ones. The wild effect is decided separately and is still on for them. Null keys mean that
  // both texts are empty.
  const Case cases[] = {
      {"dual number", Face_Yacht_Die({S::Two, S::Five}), "ROLLMERE_HOW_TO_PLAY_DUAL_NUMBERS_TITLE",
       "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_DUAL_NUMBERS", false},
      {"two wilds are still two values", Face_Yacht_Die({S::Wild, S::Wild}),
       "ROLLMERE_HOW_TO_PLAY_DUAL_NUMBERS_TITLE", "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_DUAL_NUMBERS",
       true},
      {"plus one", Face_Yacht_Die({S::PlusOne}), "ROLLMERE_HOW_TO_PLAY_PLUS_POINTS_TITLE",
       "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_PLUS_POINTS", false},
      {"plus four", Face_Yacht_Die({S::PlusFour}), "ROLLMERE_HOW_TO_PLAY_PLUS_POINTS_TITLE",
       "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_PLUS_POINTS", false},
      {"wild", Face_Yacht_Die({S::Wild}), "ROLLMERE_HOW_TO_WILD_TITLE",
       "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_WILDS", true},
      {"multiplier", Face_Yacht_Die({S::MultiplyByTwo}), "ROLLMERE_HOW_TO_PLAY_MULTIPLIER_TITLE",
       "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_MULTIPLIERS", false},
      {"a plain number", Face_Yacht_Die({S::Seven}), nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup->SetUpNewlyUnlockedInfoPopup(c.face);
    EXPECT_EQ(Shown()->titleTMP->Text(), c.title ? Loc(c.title) : std::string());
    EXPECT_EQ(Shown()->descriptionText->Text(), c.description ? Loc(c.description) : std::string());
    // Without this, a key that localized to an empty string would match an empty title and the
    // comparison above would pass.
    if (c.title) {
      EXPECT_FALSE(Shown()->titleTMP->Text().empty());
    }
    // The die body, the info image and the how-to animation share the popup, and an unlocked face
    // uses the first with the other two switched off.
    EXPECT_TRUE(Shown()->diceBodyImage->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Shown()->infoImage->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Shown()->howToPlayAnim->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Shown()->wildFX->ActiveSelf(), c.wild);
    EXPECT_EQ(Shown()->diceValueImage->GetSprite(), SpriteOf(c.face));
  }
}

TEST_F(UnlockPopupTest, TheHowToScreensPlayTheirClipAndTheWheelOneRunsItsCallerOnDismissal) {
  int wheelDone = 0;
  popup->SetUpWheelInfoPopup([&] { ++wheelDone; });
  EXPECT_EQ(Shown()->titleTMP->Text(), Loc("ROLLMERE_HOW_TO_WHEEL_TITLE"));
  EXPECT_EQ(Shown()->descriptionText->Text(), Loc("ROLLMERE_HOW_TO_WHEEL_DESC"));
  EXPECT_TRUE(Shown()->howToPlayAnim->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Shown()->howToPlayAnim->Clip(), Shown()->animWheel);
  EXPECT_FALSE(Shown()->diceBodyImage->GetSceneObject()->ActiveSelf());
  ui->ShowView(popup.Get());
  frames->Tick(3);
  // False means the key was not consumed. The popup must also stay open, and the wheel's caller
  // must not have been run by the key.
  EXPECT_FALSE(ui->OnAndroidBackButtonPressed()) << "the back key is not the popup's";
  frames->TickFor(1.0);
  EXPECT_TRUE(Displayed()) << "it stays open";
  EXPECT_EQ(wheelDone, 0);
  Close();
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(wheelDone, 1);

  popup->SetUpCustomizationInfoPopup();
  EXPECT_EQ(Shown()->titleTMP->Text(), Loc("ROLLMERE_HOW_TO_CUSTOMIZE_TITLE"));
  EXPECT_EQ(Shown()->howToPlayAnim->Clip(), Shown()->animCustomize);
  ui->ShowView(popup.Get());
  frames->Tick(3);
  Close();
  // The popup was closed a second time after a different set-up, so a count of 2 would mean the
  // old wheel callback had survived.
  EXPECT_EQ(wheelDone, 1) << "a later set-up drops the wheel's caller";

  popup->SetUpKeepBothInfoPopup();
  EXPECT_EQ(Shown()->titleTMP->Text(), Loc("ROLLMERE_HOW_TO_KEEP_BOTH_TITLE"));
  // This how-to uses the still image, so the animation left on by the customization set-up must be
  // switched off again.
  EXPECT_TRUE(Shown()->infoImage->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Shown()->howToPlayAnim->GetSceneObject()->ActiveSelf());
}

TEST_F(UnlockPopupTest, TheManagerShowsTheKeepBothHowToOnTheUnlockPopupOnce) {
  // The manager shows its how-tos on whatever popup this field holds, so the fixture's popup is
  // put there for the checks to observe.
  ui->unlockPopupController = popup;
  ui->ShowKeepBothInfoPopup();
  frames->Tick(3);
  ASSERT_TRUE(Displayed());
  EXPECT_EQ(Shown()->titleTMP->Text(), Loc("ROLLMERE_HOW_TO_KEEP_BOTH_TITLE"));
  EXPECT_EQ(Shown()->descriptionText->Text(), Loc("ROLLMERE_HOW_TO_KEEP_BOTH_DESC"));
  EXPECT_TRUE(Shown()->infoImage->GetSceneObject()->ActiveSelf());
  // Asked again while it shows: nothing changes.
  Shown()->titleTMP->SetText("kept");
  ui->ShowKeepBothInfoPopup();
  // The marker text was written by hand, and a second set-up would have replaced it with the
  // localized title.
  EXPECT_EQ(Shown()->titleTMP->Text(), "kept");
  Close();
  EXPECT_FALSE(Displayed());
}

// The popup is shown twice with a single SetOnDismissed call. The first close brings the count to
// 1 and the second must leave it there, so the callback is dropped once it has run.
TEST_F(UnlockPopupTest, ANewlyUnlockedFacesCallbackRunsOnceWhenThatShowingEnds) {
  int unlocked = 0;
  popup->SetUpNewlyUnlockedInfoPopup(Face_Yacht_Die({S::Wild}));
  popup->SetOnDismissed([&] { ++unlocked; });
  ui->ShowView(popup.Get());
  frames->Tick(3);
  EXPECT_EQ(unlocked, 0);
  Close();
  EXPECT_EQ(unlocked, 1);
  ui->ShowView(popup.Get());
  frames->Tick(3);
  Close();
  EXPECT_EQ(unlocked, 1) << "the callback belongs to the showing it was given with";
}

TEST_F(UnlockPopupTest, ADismissalCallbackMayDestroyThePopup) {
  struct Case {
    const char* name;
    bool viewCallback;  // the wheel how-to's (before the dismissal ends), else the controller's
  };
  for (const Case c :
       {Case{"the view's callback", true}, Case{"the controller's callback", false}}) {
    SCOPED_TRACE(c.name);
    if (!popup) MakePopup();
    // Reads the popup member when it runs, not when it is created, so it acts on whichever popup
    // the current case built.
    auto destroy = [this] { eng::Destroy(popup->GetSceneObject()); };
    if (c.viewCallback) {
      popup->SetUpWheelInfoPopup(destroy);
    } else {
      popup->SetUpNewlyUnlockedInfoPopup(Face_Yacht_Die({S::PlusTwo}));
      popup->SetOnDismissed(destroy);
    }
    ui->ShowView(popup.Get());
    frames->Tick(3);
    Close();
    // Frames are run past the close so that the destruction completes and any later step still
    // using the popup would show up here.
    frames->Tick(2);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(ui->IsViewDisplayed());
  }
}

TEST_F(UnlockPopupTest, WithoutAnUnlockPopupTheWheelHowToLeavesNoCallerWaiting) {
  // A UI without the popup's template: the world's popup goes.
  if (auto* made = ui->unlockPopupController.Get()) eng::DestroyImmediate(made->GetSceneObject());
  ASSERT_FALSE(ui->unlockPopupController);
  int wheelDone = 0;
  // With no popup to dismiss, the callback must run inside this call: the count is checked next
  // with no frame in between. Otherwise a caller waiting for the dismissal would wait forever.
  ui->ShowHowToWheelPopup([&] { ++wheelDone; });
  EXPECT_EQ(wheelDone, 1);
  EXPECT_FALSE(ui->IsViewDisplayed());
}

TEST_F(UnlockPopupTest, TheDiceUIManagerShowsTheNewlyUnlockedFaceAndTheWheelHowToOnIt) {
  ui->unlockPopupController = popup;
  int unlocked = 0;
  ui->ShowNewlyUnlockedFaceInfoPopup(Face_Yacht_Die({S::MultiplyByTwo}), [&] { ++unlocked; });
  frames->Tick(3);
  ASSERT_TRUE(Displayed());
  EXPECT_EQ(Shown()->titleTMP->Text(), Loc("ROLLMERE_HOW_TO_PLAY_MULTIPLIER_TITLE"));
  // A second request while it shows changes nothing.
  ui->ShowNewlyUnlockedFaceInfoPopup(Face_Yacht_Die({S::Wild}), [&] { unlocked += 10; });
  EXPECT_EQ(Shown()->titleTMP->Text(), Loc("ROLLMERE_HOW_TO_PLAY_MULTIPLIER_TITLE"));
  Close();
  // The refused request would have added 10, so 10 here would mean it replaced the first callback
  // and 11 that both ran.
  EXPECT_EQ(unlocked, 1);
  int wheelDone = 0;
  ui->ShowHowToWheelPopup([&] { ++wheelDone; });
  frames->Tick(3);
  EXPECT_EQ(Shown()->titleTMP->Text(), Loc("ROLLMERE_HOW_TO_WHEEL_TITLE"));
  Close();
  EXPECT_EQ(wheelDone, 1);
  // The wheel how-to reuses the same popup, and closing it must not run the unlocked face's
  // callback again.
  EXPECT_EQ(unlocked, 1);
}

}  // namespace faces_popups_test
