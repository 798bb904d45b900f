// The scorecard popup and the bonus info popup over a running standard match: a popup layout
// with rows for Ones, Twos and the five of a kind, both totals and bonus texts, shown and
// dismissed through the dice UI manager.
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/dice/tests/match_test_support.h"

namespace flow_scorecard_popup_test {

using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Scorecard_Popup;
using Rollmere::Controller_Roll_Mere_Upper_Bonus_Info_Popup;
using Rollmere::Elements_Roll_Mere_Scorecard_Popup;
using Rollmere::Popupelements_Roll_Mere_Upper_Bonus_Info;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// Serves both as the `_layoutType` of each test layout and as the first argument to `Init`, so the
// layout a test builds is the one that matches the requested device and orientation.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

// Siblings may share a name, as the rows' "Player" and "Opponent" labels do, because the tests
// reach labels through the layout's fields and not by name.
eng::Label* Text(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

// Puts a scorecard popup on top of a dealt standard match that has reached the player's turn. Each
// test then writes scores straight into the game models and reads back the label texts.
class ScorecardPopupTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    // Set before the deal, so that the match starts with one standard game already counted.
    statistics.numStandardGamesEverDealt = 1;
    statistics.numGamesEverDealt = 1;
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
    auto* root = eng::SceneObject::Create("ScorecardPopup");
    root->AddComponent<eng::LayoutRect>();
    popup = root->AddComponent<Controller_Roll_Mere_Scorecard_Popup>();
    auto* layouts = eng::SceneObject::Create("Layouts", root);
    // The layout is built under an inactive parent, so it is not active in the scene while its
    // fields are still being filled in.
    layouts->SetActive(false);
    auto* object = eng::SceneObject::Create("Phone", layouts);
    object->AddComponent<eng::LayoutRect>();
    auto* layout = object->AddComponent<Elements_Roll_Mere_Scorecard_Popup>();
    layout->_layoutType = kPhonePortrait;
    layout->closeButton = eng::SceneObject::Create("Close", object)->AddComponent<eng::Button>();
    // The order fixes the indices used by the tests: 0 is Ones, 1 is Twos, 2 is the five of a kind
    // and 3 is a row whose type matches no score.
    for (T type : {T::Ones, T::Twos, T::Quintzo, T::Invalid}) {
      layout->scorecardRows.push_back({type, Text(object, "Player"), Text(object, "Opponent")});
    }
    // A marker text on the `Invalid` row: if `SetScores` wrote a score or a dash there, the marker
    // would be gone.
    layout->scorecardRows.back().playerScore->SetText("untouched");
    layout->playerUpperBonusScoreText = Text(object, "PlayerBonus");
    layout->opponentUpperBonusScoreText = Text(object, "OpponentBonus");
    layout->playerScoreText = Text(object, "PlayerTotal");
    layout->opponentScoreText = Text(object, "OpponentTotal");
    layout->opponentAvatarParent = eng::SceneObject::Create("OpponentAvatar", object);
    // The layout has to be complete and registered before `Init`, which is given the layout type
    // to display.
    popup->layoutPrefabs.emplace_back(layout);
    popup->Init(kPhonePortrait, KVXLayout());
    // Empties the slots of both players, so a row shows a number only if the test scored it.
    // `BonusQuintzo` is left as dealt, since it is an addition to the five of a kind and not a row
    // of its own.
    for (auto* model : {driver->humanGameModel(), driver->opponentGameModel()}) {
      for (auto& entry : model->allScoreSlots) {
        if (entry.slotType != T::BonusQuintzo)
          entry.slot.scoredValue = Rollmere::Slot_Roll_Mere_Score::NO_SCORE_YET;
      }
    }
  }
  // Tests go through this and not through the pointer built in `SetUp`, so they check the element
  // the popup really displays.
  Elements_Roll_Mere_Scorecard_Popup* Shown() const { return popup->currentlyDisplayedElement(); }
  // Bypasses the game's own scoring, so the popup shows the value only after another `SetScores`.
  // The type must have a slot in the model, as the index is used unchecked.
  void Score(Rollmere::Model_Roll_Mere_Game* model, T type, int value) {
    model->allScoreSlots[static_cast<size_t>(model->GetIndexFromSlotType(type))].slot.scoredValue =
        value;
  }

  eng::ObjPtr<Controller_Roll_Mere_Scorecard_Popup> popup;
};

TEST_F(ScorecardPopupTest, RowsReadTheirScoresOrADashAndTheFiveOfAKindAddsItsBonuses) {
  auto* human = driver->humanGameModel();
  Score(human, T::Ones, 3);
  popup->SetScores(*driver->activeGameState());
  EXPECT_EQ(Shown()->scorecardRows[0].playerScore->Text(), "3");
  EXPECT_EQ(Shown()->scorecardRows[1].playerScore->Text(), "-");
  EXPECT_EQ(Shown()->scorecardRows[2].playerScore->Text(), "-");
  EXPECT_EQ(Shown()->scorecardRows[3].playerScore->Text(), "untouched");
  EXPECT_EQ(Shown()->scorecardRows[0].opponentScore->Text(), "-");
  Score(human, T::Quintzo, 50);
  // The bonus is folded into the five of a kind's row: 50 + 100 reads "150".
  Score(human, T::BonusQuintzo, 100);
  popup->SetScores(*driver->activeGameState());
  EXPECT_EQ(Shown()->scorecardRows[2].playerScore->Text(), "150");
  // Compared with the scoring code's own total, so the test does not repeat the rules for adding
  // up.
  EXPECT_EQ(Shown()->playerScoreText->Text(),
            std::to_string(Rollmere::Scoring_Roll_Mere::GetTotalScore(human)));
}

// The score is capped at the minimum, so 70 reads "63/63", while 20 stays "20/63". The minimum
// follows the active game's type: the same 20 reads "20/108" in a Plus game.
TEST_F(ScorecardPopupTest, TheBonusTextCountsUpToTheMinimumOfTheGameType) {
  struct Case {
    Rollmere::GameType type;
    int score;
    const char* text;
  };
  const Case cases[] = {{Rollmere::GameType::Standard, 70, "63/63"},
                        {Rollmere::GameType::Standard, 20, "20/63"},
                        {Rollmere::GameType::Plus, 20, "20/108"}};
  for (const Case& c : cases) {
    driver->activeGameState()->gameType = c.type;
    Shown()->SetUpperBonusText(true, c.score, false);
    EXPECT_EQ(Shown()->playerUpperBonusScoreText->Text(), c.text);
  }
  driver->activeGameState()->gameType = Rollmere::GameType::Standard;
}

TEST_F(ScorecardPopupTest, WithoutAnOpponentItsSideIsHiddenOrEmpty) {
  // A real score of 4 proves that the empty text below comes from the missing opponent and not
  // from an unscored slot, which would read "-".
  Score(driver->opponentGameModel(), T::Ones, 4);
  Shown()->SetScores(*driver->activeGameState(), true);
  Shown()->SetOpponentVisible(false);
  EXPECT_EQ(Shown()->scorecardRows[0].opponentScore->Text(), "");
  EXPECT_EQ(Shown()->opponentUpperBonusScoreText->Text(), "");
  EXPECT_FALSE(Shown()->opponentAvatarParent->ActiveSelf());
  EXPECT_FALSE(Shown()->opponentScoreText->GetSceneObject()->ActiveSelf());
  // With an opponent they show.
  popup->SetScores(*driver->activeGameState());
  EXPECT_EQ(Shown()->scorecardRows[0].opponentScore->Text(), "4");
}

TEST_F(ScorecardPopupTest, TheBackKeyLeavesTheScorecardOpenAndTheCloseButtonDismissesIt) {
  ui->ShowView(popup.Get());
  // Showing and dismissing take frames, so time is advanced before the displayed state is checked.
  frames->TickFor(0.5);
  ASSERT_TRUE(ui->IsViewDisplayed(popup.Get()));
  EXPECT_FALSE(ui->OnAndroidBackButtonPressed()) << "the key is not the popup's";
  // Gives a dismissal time to finish; checking at once could miss a popup that was already
  // closing.
  frames->TickFor(1.0);
  EXPECT_TRUE(ui->IsViewDisplayed(popup.Get()));
  Shown()->closeButton->Press();
  frames->TickFor(1.0);
  EXPECT_FALSE(ui->IsViewDisplayed(popup.Get()));
}

TEST_F(ScorecardPopupTest, TheInfoPopupShowsItsGameTypesPageAndTheBackKeyDismissesIt) {
  auto* root = eng::SceneObject::Create("InfoPopup");
  root->AddComponent<eng::LayoutRect>();
  auto* info = root->AddComponent<Controller_Roll_Mere_Upper_Bonus_Info_Popup>();
  auto* layouts = eng::SceneObject::Create("Layouts", root);
  layouts->SetActive(false);
  auto* object = eng::SceneObject::Create("Phone", layouts);
  object->AddComponent<eng::LayoutRect>();
  auto* layout = object->AddComponent<Popupelements_Roll_Mere_Upper_Bonus_Info>();
  layout->_layoutType = kPhonePortrait;
  layout->closeButton = eng::SceneObject::Create("Close", object)->AddComponent<eng::Button>();
  layout->header = Text(object, "Header");
  layout->plusModePage = eng::SceneObject::Create("PlusPage", object);
  layout->defaultModePage = eng::SceneObject::Create("DefaultPage", object);
  layout->plusModeBodyText = Text(layout->plusModePage.Get(), "PlusBody");
  layout->defaultModeBodyText = Text(layout->defaultModePage.Get(), "DefaultBody");
  info->layoutPrefabs.emplace_back(layout);
  info->Init(kPhonePortrait, KVXLayout());
  // Dismissing may destroy the popup, so later checks go through this handle, which tests false
  // once the object is gone.
  eng::ObjPtr<Controller_Roll_Mere_Upper_Bonus_Info_Popup> handle(info);
  int closes = 0;
  info->SetupElementsForMode(false);
  info->SetHeaderText("Header text");
  // One call fills the body of both pages, the hidden one included, as the expectations below
  // confirm.
  info->SetBodyText("Body text");
  info->SetOnCloseButtonPressed([&] {
    ++closes;
    if (handle) handle->Dismiss();
  });
  auto* shown = info->currentlyDisplayedElement();
  EXPECT_TRUE(shown->defaultModePage->ActiveSelf());
  EXPECT_FALSE(shown->plusModePage->ActiveSelf());
  EXPECT_EQ(shown->plusModeBodyText->Text(), "Body text");
  EXPECT_EQ(shown->defaultModeBodyText->Text(), "Body text");
  ui->ShowView(info);
  frames->TickFor(0.5);
  EXPECT_TRUE(info->HandleBackButtonPressed());
  frames->TickFor(1.0);
  EXPECT_FALSE(handle && ui->IsViewDisplayed(handle.Get()));
  // The back key dismisses the popup by itself, without running the close button's callback, so
  // code that relies on that callback is not told of this way out.
  EXPECT_EQ(closes, 0);
}

}  // namespace flow_scorecard_popup_test
