// The checkpoint popup over a running standard match: a popup with one phone layout whose two
// score boxes sit on their anchors, shown through the dice UI manager and run frame by frame.
#include "games/dice/screens/flow/controller_checkpoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_sequence_queue.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/tests/participant_names.h"

namespace flow_checkpoint_popup_test {

using KVX::KVXLayout;
using Rollmere::Box_Results_Score;
using Rollmere::Controller_Checkpoint;
using Rollmere::Elements_Checkpoint;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// The one value serves twice: it tags the popup's only layout and it is what Init asks for. If the
// two differed, the popup would be asked for a layout it was not given.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

// All eight cases fit one rule: take "the player is strictly ahead" before and after, and report a
// difference, with a tie counting as not ahead. So 10-10 to 12-10 goes from false to true and is a
// change, while 10-10 to 10-12 stays false and is none, though the opponent now leads.
TEST(CheckpointLeadTest, TheBoxesSwapWhenTheLeadChanged) {
  struct Case {
    int pastPlayer, pastOpponent, player, opponent;
    bool changed;
  };
  const Case cases[] = {
      {0, 0, 10, 5, true},   // the player moves up
      {0, 0, 5, 10, false},  // the player stays below
      {10, 10, 12, 10, true},  {10, 10, 10, 12, false},
      {10, 0, 10, 12, true},  // the opponent takes the lead from a player who led
      {0, 0, 0, 0, false},     {5, 10, 12, 10, true},
      {12, 10, 20, 15, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Controller_Checkpoint::HasLeadChangedSinceLastCheckpoint(c.pastPlayer, c.pastOpponent,
                                                                       c.player, c.opponent),
              c.changed)
        << c.pastPlayer << "-" << c.pastOpponent << " to " << c.player << "-" << c.opponent;
  }
}

// Each test starts in the player's turn of a dealt game with the popup built but not yet shown.
// The tests overwrite the scores through SetTotals and then advance time by hand through the frame
// driver, so delays are counted in frame steps.
class CheckpointPopupTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    // Set before the deal: a standard game count of 0 makes the driver treat the deal as one
    // without an opponent, and the popup needs two sides to compare.
    statistics.numStandardGamesEverDealt = 1;
    statistics.numGamesEverDealt = 1;
    driver->DealNextGame();
    // A fatal failure here leaves SetUp before the popup is made, and gtest then skips the test
    // body, so no test runs on an empty popup pointer.
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
    MakePopup();
  }

  // The rect is added because the tests tell the upper box from the lower one by its anchors. The
  // box gets no labels or pictures of its own; the score texts and avatars belong to the layout.
  Box_Results_Score* Box(eng::SceneObject* parent, const char* name) {
    auto* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>();
    return object->AddComponent<Box_Results_Score>();
  }

  // Builds the popup from the root down and ends with Init, which needs the layout list already
  // filled. Tests should read the result through currentlyDisplayedElement() and not through the
  // layout built here.
  void MakePopup() {
    auto* root = eng::SceneObject::Create("Checkpoint");
    root->AddComponent<eng::LayoutRect>();
    auto* templ = root->AddComponent<Controller_Checkpoint>();
    auto* layouts = eng::SceneObject::Create("Layouts", root);
    // The holder is switched off before anything is put beneath it, so the template layout does
    // not become active in the scene while its parts are still being added.
    layouts->SetActive(false);
    auto* layoutObject = eng::SceneObject::Create("Phone", layouts);
    layoutObject->AddComponent<eng::LayoutRect>();
    auto* layout = layoutObject->AddComponent<Elements_Checkpoint>();
    layout->_layoutType = kPhonePortrait;
    auto* text = eng::SceneObject::Create("PlayerText", layoutObject);
    layout->playerScoreText = text->AddComponent<eng::Label>();
    layout->playerAvatar =
        eng::SceneObject::Create("PlayerAvatar", layoutObject)->AddComponent<eng::Image>();
    layout->opponentAvatar =
        eng::SceneObject::Create("OpponentAvatar", layoutObject)->AddComponent<eng::Image>();
    layout->opponentScoreText =
        eng::SceneObject::Create("OpponentText", layoutObject)->AddComponent<eng::Label>();
    layout->continueButton =
        eng::SceneObject::Create("Continue", layoutObject)->AddComponent<eng::Button>();
    layout->playerScoreBox = Box(layoutObject, "PlayerBox");
    layout->opponentScoreBox = Box(layoutObject, "OpponentBox");
    templ->layoutPrefabs.emplace_back(layout);
    // Stored before Init so that the fixture and the tests work on the same object. The pointer
    // turns empty when the scene object is destroyed, which the queue test relies on.
    popup = templ;
    popup->Init(kPhonePortrait, KVXLayout());
  }

  // Writes a game that is one turn old, with the whole total in Chance: 20-10 becomes a 20 in the
  // player's Chance slot and a 10 in the opponent's. The other slots stay open, so the game still
  // counts as in progress.
  void SetTotals(int player, int opponent) {
    for (auto [model, total] : {std::pair{driver->humanGameModel(), player},
                                std::pair{driver->opponentGameModel(), opponent}}) {
      // Clears what an earlier case or the running match left, since any other scored slot would
      // add to the total.
      for (auto& entry : model->allScoreSlots)
        entry.slot.scoredValue = Rollmere::Slot_Roll_Mere_Score::NO_SCORE_YET;
      model->allScoreSlots[static_cast<size_t>(model->GetIndexFromSlotType(T::Chance))]
          .slot.scoredValue = total;
      // The order list and the turn index are set to agree with the single scored slot.
      model->scoredSlotsOrder = {T::Chance};
      model->turnIndex = 1;
    }
    // A failed ASSERT returns from this helper only, so the calling test would still carry on
    // after it.
    ASSERT_TRUE(driver->IsGameInProgress());
  }
  // Compares with the upper anchors the layout itself carries, and exactly, so a box halfway
  // through the swap counts as not on top. It still answers after the popup has closed, because
  // closing leaves the popup object alive.
  bool PlayerOnTop() const {
    Elements_Checkpoint* shown = popup->currentlyDisplayedElement();
    return shown->playerScoreBox->GetComponent<eng::LayoutRect>()->AnchorMin() ==
           shown->upperScoreAnchors.anchorMin;
  }
  // The pointer is tested first, so a destroyed popup counts as not shown and the manager is not
  // asked about it.
  bool Shown() const { return popup && ui->IsViewDisplayed(popup.Get()); }
  // Seconds until the popup is gone, or -1.
  float SecondsUntilGone(float max = 5.0f) {
    // The time is the sum of the frame steps and so is only as fine as one frame. The check comes
    // before the tick, so a popup that is already down gives 0.
    float elapsed = 0.0f;
    while (elapsed < max) {
      if (!Shown()) return elapsed;
      frames->Tick();
      elapsed += static_cast<float>(frames->Step());
    }
    // A negative result fails the lower bound each caller sets, so a popup that stays up cannot
    // pass as one that closed quickly.
    return -1.0f;
  }

  eng::ObjPtr<Controller_Checkpoint> popup;
};

// Showing the popup compares the stored totals with the current ones. Taking 10-0 to 10-12, the
// player's box starts on top, the lead has changed, the boxes swap, and the player ends below.
// With or without a swap the popup closes after about 1 s.
TEST_F(CheckpointPopupTest, ItClosesAfterTheDelayOrAfterTheSwapAndStoresBothTotals) {
  struct Case {
    const char* name;
    int pastPlayer, pastOpponent, player, opponent;
    bool swap;
    bool playerOnTopAtEnd;
    float closesAfter;
  };
  const Case cases[] = {
      {"no change of lead", 0, 0, 5, 10, false, false, 1.0f},
      {"the player takes the lead", 0, 0, 10, 5, true, true, 1.0f},
      {"the opponent takes the lead", 10, 0, 10, 12, true, false, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closing stores the totals just shown, so each case has to set its own past. Without this the
    // second case would start from the first one's 5-10 and not from 0-0.
    driver->SetLastCheckpointScores(c.pastPlayer, c.pastOpponent);
    SetTotals(c.player, c.opponent);
    ui->ShowView(popup.Get());
    ASSERT_TRUE(Shown());
    frames->Tick();
    EXPECT_EQ(popup->currentlyDisplayedElement()->playerScoreText->Text(),
              std::to_string(c.player));
    // Read one frame after showing, while the boxes still stand at their starting anchors. Read
    // later, a box already moving would no longer match the upper anchors, and the third case
    // would see false where it needs true.
    const bool before = PlayerOnTop();
    const float gone = SecondsUntilGone();
    // Shown, then the 0.5 s swap and 0.5 s, or 1.0 s at once; a few frames of showing aside.
    EXPECT_GE(gone, c.closesAfter - 0.05f);
    EXPECT_LE(gone, c.closesAfter + 0.6f);
    // This check is relative and the next is absolute: the first finds a swap that did not happen
    // or was not wanted, the second finds boxes that started on the wrong sides and swapped
    // correctly from there.
    EXPECT_EQ(PlayerOnTop(), c.swap ? !before : before);
    EXPECT_EQ(PlayerOnTop(), c.playerOnTopAtEnd);
    // The totals are stored in the case without a swap as well, so the next checkpoint compares
    // with this one whatever happened to the lead.
    EXPECT_EQ(driver->GetPlayerLastCheckpointScore(), c.player);
    EXPECT_EQ(driver->GetOpponentLastCheckpointScore(), c.opponent);
    frames->TickFor(0.5);
  }
}

// A dismissal has to close the popup well before its 1 s delay and then continue by game type: a
// plus game shows the spin button and keeps the wheel spin pending, a standard game clears the
// pending flag and shows no button.
TEST_F(CheckpointPopupTest, ContinueOrTheDimmerClosesItAtOnceAndTheDismissalHandsTheGameBack) {
  struct Case {
    const char* name;
    bool dimmer;
    bool plus;
  };
  const Case cases[] = {{"Continue, standard", false, false},
                        {"the dimmer, standard", true, false},
                        {"Continue, plus", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTotals(20, 10);
    driver->activeGameState()->gameType =
        c.plus ? Rollmere::GameType::Plus : Rollmere::GameType::Standard;
    // Raised by hand so that the outcome can be seen: it must come down in the standard cases and
    // stay up in the plus case.
    driver->isPendingWheelSpin = true;
    ui->ShowView(popup.Get());
    frames->Tick(3);
    // Cleared after the popup is up, so only calls made from the dismissal onwards are counted.
    board.clear();
    if (c.dimmer) {
      popup->ViewDismissedByClickingDimmer();
    } else {
      popup->currentlyDisplayedElement()->continueButton->Press();
    }
    const float gone = SecondsUntilGone();
    EXPECT_GE(gone, 0.0f);
    // Less than 0.5 s cannot be the popup's own 1 s delay running out, so it was the press or the
    // dimmer that closed it.
    EXPECT_LT(gone, 0.5f);
    // Exactly one call is wanted; a button shown twice would make this false and fail the plus
    // case.
    const bool spin = std::count(board.begin(), board.end(), "ShowSpinButton(true)") == 1;
    EXPECT_EQ(spin, c.plus);
    // The standard game's checkpoint flow went on.
    EXPECT_EQ(driver->isPendingWheelSpin, c.plus);
    driver->activeGameState()->gameType = Rollmere::GameType::Standard;
    frames->TickFor(0.5);
  }
}

// The popup's show step is queued ahead of an action that counts its own start, so the count tells
// when the show step ended. In the second case that action also destroys the popup before it lets
// the queue go on.
TEST_F(CheckpointPopupTest, TheQueueStepEndsAtTheDismissalAndItsOwnersMayGoInside) {
  struct Case {
    const char* name;
    bool destroyPopup;
  };
  const Case cases[] = {{"the step ends", false}, {"the step's end destroys the popup", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup is rebuilt only when an earlier case destroyed it. In the present order the
    // destroying case comes last, but this keeps the order of the cases free.
    if (!popup) MakePopup();
    SetTotals(20, 10);
    // The action below captures this counter by reference, and the queue is local too, so the
    // frames that finish the queue have to run inside the same pass of the loop.
    int ended = 0;
    KVX::KVXSequenceQueue queue;
    queue.Enqueue({popup->MakeShowStep(), std::make_shared<KVX::KVXSequenceableAction>(
                                              [&](std::function<void()> done) {
                                                ++ended;
                                                if (c.destroyPopup && popup)
                                                  eng::DestroyImmediate(popup->GetSceneObject());
                                                // Called after the popup may have been destroyed, so
                                                // the queue must be able to finish without it.
                                                done();
                                              },
                                              nullptr, false, false)});
    queue.Begin(nullptr, nullptr, nullptr);
    frames->Tick(2);
    EXPECT_TRUE(!popup || Shown() || ended == 1);
    // Two seconds outlast the popup's own delay of about 1 s. Nobody presses anything here; the
    // step ends when the popup closes by itself.
    frames->TickFor(2.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(static_cast<bool>(popup), !c.destroyPopup);
  }
}

// The leagues hub and the settings menu are opened over a game; a checkpoint coming then goes
// beneath them, and the hub left closed stays where it was.
TEST_F(CheckpointPopupTest, ACheckpointShownWhileTheLeaguesHubIsUpGoesBeneathIt) {
  eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
  canvas->AddComponent<eng::LayoutRect>();
  eng::SceneObject* hubObject = eng::SceneObject::Create("Hub", canvas);
  hubObject->AddComponent<eng::LayoutRect>();
  auto* hub = hubObject->AddComponent<ZVM::Leagues::Controller_ZVM_Leagues_Hub>();
  // The popup and the hub must share a parent, since sibling indices order only children of the
  // same object.
  popup->GetSceneObject()->SetParent(canvas, false);
  ui->checkpointPopupController = popup;
  auto hubUI = std::make_shared<ZVM::Leagues::Manager_ZVM_Leagues_UI>();
  hubUI->leaguesHubController = hub;
  leagues->uiManager = hubUI;
  SetTotals(20, 10);
  for (bool hubShown : {false, true}) {
    SCOPED_TRACE(hubShown ? "hub shown" : "hub closed");
    // The first pass leaves the hub closed and the second opens it, so the order is checked both
    // ways on the same objects.
    if (hubShown) ui->ShowView(hub, nullptr, nullptr, true, true);
    ASSERT_EQ(ui->IsViewDisplayed(hub), hubShown);
    // The popup starts above the hub.
    popup->GetTransform()->SetAsLastSibling();
    ui->ShowCheckpointPopup();
    ASSERT_TRUE(Shown());
    // A higher index lies on top. With the hub closed the popup keeps its last place, hub 0 and
    // popup 1, so the comparison is false; with the hub shown the popup must end up with the lower
    // index.
    EXPECT_EQ(hubObject->SiblingIndex() > popup->GetSceneObject()->SiblingIndex(), hubShown);
    ui->DismissCheckpointPopup();
    frames->TickFor(0.5);
    ASSERT_FALSE(Shown());
  }
  // The leagues manager lets go of this UI manager before the canvas takes the hub, and with it
  // the popup, out of the scene.
  leagues->uiManager.reset();
  eng::DestroyImmediate(canvas);
}

// A checkpoint reached in either game type shows the scores first; a plus game's spin button
// comes when they close, a standard game's checkpoint flow goes on.
TEST_F(CheckpointPopupTest, ACheckpointOfEitherGameTypeShowsTheScoresBeforeGoingOn) {
  // The driver reaches the popup through the UI manager, so the manager has to hold it before a
  // checkpoint starts.
  ui->checkpointPopupController = popup;
  // The standard game first: its dismissal ends the checkpoint, a plus game's waits for the spin.
  for (bool plus : {false, true}) {
    SCOPED_TRACE(plus ? "plus" : "standard");
    SetTotals(20, 10);
    driver->activeGameState()->gameType =
        plus ? Rollmere::GameType::Plus : Rollmere::GameType::Standard;
    driver->isPendingWheelSpin = true;
    // Cleared before the checkpoint starts, so the zero count below covers the whole time until
    // the popup is up.
    board.clear();
    driver->HandleCheckpointStarted();
    // The popup may take some frames to come, so the test waits for it and does not expect it at
    // once.
    ASSERT_TRUE(frames->TickUntil([this] { return Shown(); }, 200)) << "the popup comes";
    EXPECT_EQ(std::count(board.begin(), board.end(), "ShowSpinButton(true)"), 0)
        << "nothing before it closes";
    const float gone = SecondsUntilGone();
    // Runs to the popup's own end without a press. The time is the same whether or not the boxes
    // swap, and 0.8 to 1.2 s is accepted.
    EXPECT_NEAR(gone, 1.0f, 0.2f);
    EXPECT_EQ(std::count(board.begin(), board.end(), "ShowSpinButton(true)"), plus ? 1 : 0);
    EXPECT_EQ(driver->isPendingWheelSpin, plus) << "a standard game's checkpoint flow went on";
    driver->activeGameState()->gameType = Rollmere::GameType::Standard;
    frames->TickFor(0.5);
  }
}

TEST_F(CheckpointPopupTest, ItShowsTheUsersAvatarAndTheLeagueOpponents) {
  // Must live as long as the popup shows its sprites. The sprites are compared by identity, so an
  // equal looking copy would not pass.
  const match_test_support::AvatarPictures pictures;
  // Entry 1 is the opponent's. Its definition names the picture the popup is expected to show on
  // that side.
  leagues->activeLeaguesPlayers[1].participantDefinition =
      std::make_shared<ZVM::Leagues::Definition_ZVM_Leagues_Participant>(
          leagues_test_support::ParticipantName(0), 4242, "Avatars/Bot");
  SetTotals(20, 10);
  ui->ShowView(popup.Get());
  frames->Tick();
  EXPECT_EQ(popup->currentlyDisplayedElement()->playerAvatar->GetSprite(), pictures.me);
  EXPECT_EQ(popup->currentlyDisplayedElement()->opponentAvatar->GetSprite(), pictures.bot);
  // Runs past the 1 s delay, so the popup is down before the pictures go out of scope.
  frames->TickFor(1.5);
}

}  // namespace flow_checkpoint_popup_test
