// The score card's elements view with seventeen rows, as a score card template holds them, over
// a running match.
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/tests/match_test_support.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"

namespace scorecard_test {

using Rollmere::Cell_Opponent_Score;
using Rollmere::Cell_Player_Score;
using Rollmere::Elements_Roll_Mere_Scorecard;
using Rollmere::GameType;
using Rollmere::Logic_Roll_Mere_Game;
using Rollmere::Model_Roll_Mere_Game;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// Row i belongs to score type i + 1, since type 0 has no row: index 2 is Threes, 15 is Quintzo and
// 16 is Chance. The cells, the opponent cells and the category icons all follow this order, so one
// index reaches all three.
constexpr int kRows = 17;

// Each call makes an object of its own, so hiding one part by its scene object leaves its siblings
// as they are.
template <class C>
C* Part(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<C>();
}

// Holds one bare elements view, wired by hand, beside the running match of MatchRun. A test picks
// what it needs on top: Deal for a live game, MakeTweenManager before any StepUntil, and extra
// parts for the fields that SetUp leaves empty.
class ScorecardTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    auto* object = eng::SceneObject::Create("Scorecard");
    card_ = object->AddComponent<Elements_Roll_Mere_Scorecard>();
    // One pass adds one row to all three lists, which keeps their indices in step. The score text
    // and the button image are children of the button, while the opponent's text and pin hang
    // directly on the card.
    for (int i = 0; i < kRows; ++i) {
      Cell_Player_Score cell;
      cell.scoreButton = Part<eng::Button>(object, "Cell");
      cell.scoreText = Part<eng::Label>(cell.scoreButton->GetSceneObject(), "Text");
      cell.buttonImage = Part<eng::Image>(cell.scoreButton->GetSceneObject(), "Image");
      card_->playerScoreCells.push_back(cell);
      Cell_Opponent_Score opponent;
      opponent.scoreText = Part<eng::Label>(object, "OpponentText");
      opponent.lastScorePinImage = Part<eng::Image>(object, "Pin");
      card_->opponentScoreCells.push_back(opponent);
      // The icon gets its button and score type by direct assignment, as loaded template data
      // would give them. Nothing here calls Init, so a test that presses a button calls it itself.
      auto* icon = Part<Rollmere::Dice_Roll_Mere_Scorecard>(object, "Icon");
      icon->_button = icon->GetSceneObject()->AddComponent<eng::Button>();
      icon->_scoreType = static_cast<T>(i + 1);
      card_->scorecardCategoryIcons.emplace_back(icon);
    }
    for (int i = 0; i < 8; ++i)
      card_->previewUpperBonusFillBars.emplace_back(Part<eng::Image>(object, "Line"));
    card_->playerPreviewUpperBonusFillImage = Part<eng::Image>(object, "PreviewCircle");
    card_->playerUpperBonusText = Part<eng::Label>(object, "UpperText");
    card_->playerUpperBonusValueText = Part<eng::Label>(object, "UpperValue");
    card_->playerBonusQuintzoImage = Part<eng::Image>(object, "BonusBadge");
    card_->bonusQuintzoText = Part<eng::Label>(object, "BonusText");
    card_->upperBonusCompleteText = Part<eng::Label>(object, "Complete");
    card_->upperBonusIncompleteText = Part<eng::Label>(object, "Incomplete");
    card_->opponentUpperBonusContainer = Part<eng::LayoutRect>(object, "OpponentBonus");
    card_->LeftHalfDimmer = Part<eng::Image>(object, "LeftDimmer");
    card_->RightHalfDimmer = Part<eng::Image>(object, "RightDimmer");
    card_->FullDimmer = Part<eng::Image>(object, "FullDimmer");
    card_->infoIcon = eng::SceneObject::Create("Info", object);
  }

  // The running match's tween manager when there is one.
  void MakeTweenManager() {
    tweens_ = KVX::KVXTweenManager::instance();
    if (!tweens_)
      tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  // Frames of 0.05 s on the tween manager until the predicate holds; false after max frames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    // An update of zero length lets freshly started tweens settle before the first check. The
    // predicate then runs once per 0.05 s step, and a last time after the final step, so a
    // predicate that adds 0.05 to its own clock on each call reads the time played so far. A limit
    // of 100 frames is 5 seconds.
    tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
    return done();
  }
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  // The statistics must be written before the deal, because the deal depends on them: a count of 0
  // gives a deal without an opponent and a count of 3 gives one with an opponent, as two tests
  // below assert. The call returns once the human may act.
  void Deal(int32_t standardGamesDealt) {
    statistics.numStandardGamesEverDealt = standardGamesDealt;
    statistics.numPlusGamesEverDealt = 0;
    statistics.numGamesEverDealt = standardGamesDealt;
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
  }
  // Takes the zero-based row, not the score type, so Quintzo is Text(15).
  const eng::Label& Text(int slotIndex) {
    return *card_->playerScoreCells[static_cast<size_t>(slotIndex)].scoreText;
  }
  // Writes the score straight into the slot without playing a turn, so the turn index and the last
  // scored slot stay as they were. A value of -1 leaves the slot unscored. A type the model does
  // not list changes nothing.
  static void SetScored(Model_Roll_Mere_Game* model, T type, int32_t value) {
    for (auto& entry : model->allScoreSlots) {
      if (entry.slotType == type) entry.slot.scoredValue = value;
    }
  }

  eng::ObjPtr<Elements_Roll_Mere_Scorecard> card_;
};

// Walks one game through three states: no valid hand with the setting on, a valid hand with it on,
// and the same hand with it off. Only the middle one may show numbers.
TEST_F(ScorecardTest, OpenCellsPreviewTheScoreOfTheDiceOnlyWithTheSettingAndAValidHand) {
  Deal(1);
  Rollmere::Settings_Roll_Mere_User& settings = Rollmere::Settings_Roll_Mere_User::instance();
  const Model_Roll_Mere_Game* human = driver->humanGameModel();
  // Before the first roll of the turn the hand is not valid: empty texts at full alpha.
  ASSERT_FALSE(human->hand.IsValid());
  // The setting is on at this point so that the empty texts can only come from the missing hand.
  settings.isScorePreviewEnabled = true;
  card_->RefreshCell_Player_Scores();
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(Text(i).Text(), "") << i;
    EXPECT_FLOAT_EQ(Text(i).Alpha(), 1.0f) << i;
  }
  driver->OnRollButtonPressed();
  ASSERT_TRUE(WaitForPlayerTurn());
  ASSERT_TRUE(human->hand.IsValid());
  struct Case {
    bool setting;
  };
  // The hand stays the same for both passes. Going from on to off also checks that a refresh wipes
  // the previews the first pass wrote, instead of merely not adding new ones.
  for (const Case c : {Case{true}, Case{false}}) {
    settings.isScorePreviewEnabled = c.setting;
    card_->RefreshCell_Player_Scores();
    for (int i = 0; i < kRows; ++i) {
      const T type = static_cast<T>(i + 1);
      // Rows that are not in play for this league, or that exist only in plus mode, are left out,
      // since the expected text is worked out for a standard game.
      if (!Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(2001012, type) ||
          Model_Roll_Mere_Game::IsPlusModeOnlySlotType(type)) {
        continue;
      }
      if (c.setting) {
        EXPECT_EQ(Text(i).Text(),
                  std::to_string(Rollmere::Scoring_Roll_Mere::GetScore(human, type)))
            << i;
        // The lower alpha and the plain weight are what tell a preview from a score that has been
        // entered.
        EXPECT_FLOAT_EQ(Text(i).Alpha(), 0.75f) << i;
        EXPECT_FALSE(Text(i).Bold()) << i;
      } else {
        EXPECT_EQ(Text(i).Text(), "") << i;
      }
    }
  }
  // The settings object is shared by the whole process, so the preview is switched off again
  // before the next test runs.
  settings.isScorePreviewEnabled = false;
}

// Checks the sum on models built by hand first, then the same rule through a refresh of the real
// card.
TEST_F(ScorecardTest, TheQuintzoRowAddsTheBonusPointsOfEachBonusAndTheBadgeCountsFromTwo) {
  struct Case {
    GameType type;
    bool scored;
    int32_t bonuses;
    int32_t shown;
  };
  // A standard game adds 100 for each bonus, so 50 + 2 x 100 = 250, while plus mode adds 10, so 50
  // + 2 x 10 = 70. An unscored slot holds -1 but must show as 0.
  const Case cases[] = {{GameType::Standard, true, 2, 250},
                        {GameType::Plus, true, 2, 70},
                        {GameType::Standard, false, 0, 0},
                        {GameType::Standard, true, 1, 150}};
  for (const Case& c : cases) {
    Model_Roll_Mere_Game model;
    model.gameType = c.type;
    SetScored(&model, T::Quintzo, c.scored ? 50 : -1);
    EXPECT_EQ(Elements_Roll_Mere_Scorecard::GetScoreToDisplayInQuintzoCell(model, c.bonuses),
              c.shown);
  }
  Deal(1);
  Model_Roll_Mere_Game* human = driver->humanGameModel();
  SetScored(human, T::Quintzo, 50);
  // The count runs downwards, so each refresh has to take something away: 250 with the badge and a
  // "2", then 150 with the badge but no number, then 50 with the badge hidden.
  for (int32_t bonuses : {2, 1, 0}) {
    human->numBonusQuintzos = bonuses;
    card_->RefreshCell_Player_Scores();
    EXPECT_EQ(Text(15).Text(), std::to_string(50 + 100 * bonuses)) << bonuses;
    EXPECT_EQ(card_->playerBonusQuintzoImage->GetSceneObject()->ActiveSelf(), bonuses > 0)
        << bonuses;
    EXPECT_EQ(card_->bonusQuintzoText->Text(), bonuses >= 2 ? std::to_string(bonuses) : "")
        << bonuses;
  }
}

// The scores leave the upper section at 60, three short of the minimum of 63, so that one more
// upper score overshoots it.
TEST_F(ScorecardTest, SelectingAnUpperCellPreviewsTheBonusCappedAtTheMinimum) {
  Deal(1);
  Model_Roll_Mere_Game* human = driver->humanGameModel();
  SetScored(human, T::Sixes, 30);
  SetScored(human, T::Fives, 25);
  SetScored(human, T::Fours, 5);
  ASSERT_EQ(Rollmere::Scoring_Roll_Mere::GetUpperSectionScore(human), 60);
  eng::Image* circle = card_->playerPreviewUpperBonusFillImage.Get();
  // The selection names row 2, Threes, with 9 points. 60 + 9 = 69 is cut to 63, so both texts read
  // 63 and the circle is exactly full.
  card_->SetPlayerCellSelected({2, 9, false, false, false});
  EXPECT_EQ(card_->playerUpperBonusText->Text(), "63");
  EXPECT_EQ(card_->playerUpperBonusValueText->Text(), "63");
  EXPECT_TRUE(circle->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(circle->FillAmount(), 1.0f);
  EXPECT_TRUE(card_->previewUpperBonusFillBars[2]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Text(2).Text(), "9");
  // The selection is also stored in the game container, outside the view, which is how it can
  // outlive a change of layout.
  EXPECT_EQ(ui->gameContainer().currentSelectedSlotIndex, 2);
  // A lower cell ends the preview; at the minimum already nothing is previewed.
  card_->SetPlayerCellSelected({16, 20, false, false, false});
  EXPECT_FALSE(circle->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(card_->previewUpperBonusFillBars[2]->GetSceneObject()->ActiveSelf());
  // 30 + 25 + 8 = 63 meets the minimum exactly, so selecting the same Threes cell as before no
  // longer brings up the circle.
  SetScored(human, T::Fours, 8);
  card_->SetPlayerCellSelected({2, 9, false, false, false});
  EXPECT_FALSE(circle->GetSceneObject()->ActiveSelf());
}

// Without an opponent the second column has no scores to hold, so each row names its category
// instead. The font size is fixed with auto sizing off, which keeps long and short names at one
// size.
TEST_F(ScorecardTest, ANoOpponentDealListsTheCategoryNamesAndHidesTheOpponentsBonus) {
  Deal(0);
  ASSERT_TRUE(driver->IsNoOpponentDeal());
  card_->RefreshOpponentCells();
  card_->SetUpperBonusProgress(false, 0, false);
  for (int i = 0; i < kRows; ++i) {
    const eng::Label& text = *card_->opponentScoreCells[static_cast<size_t>(i)].scoreText;
    EXPECT_EQ(text.Text(),
              Logic_Roll_Mere_Game::GetSlotNameFromType(static_cast<T>(i + 1), GameType::Standard))
        << i;
    EXPECT_FLOAT_EQ(text.FontSize(), 70.0f) << i;
    EXPECT_FLOAT_EQ(text.Alpha(), 1.0f) << i;
    EXPECT_FALSE(text.EnableAutoSizing()) << i;
  }
  EXPECT_FALSE(card_->opponentUpperBonusContainer->GetSceneObject()->ActiveSelf());
}

// Looks at the pins before and after a human turn. PlayHumanTurn followed by the wait for the next
// player turn gives the opponent the time to take its own.
TEST_F(ScorecardTest, AfterTheOpponentsFirstTurnExactlyItsLastScoreIsPinned) {
  Deal(3);
  ASSERT_FALSE(driver->IsNoOpponentDeal());
  // SetUp leaves the pins as they were created, so this clear is what has to hide them before the
  // count below can be zero.
  card_->ClearAllCells();  // as every deal does
  // Returns how many pins are shown and the index of the last one found, or -1 when there is none.
  // With a count of one, that index is the pinned row.
  auto pins = [this] {
    int count = 0;
    int32_t pinned = -1;
    for (size_t i = 0; i < card_->opponentScoreCells.size(); ++i) {
      if (card_->opponentScoreCells[i].lastScorePinImage->GetSceneObject()->ActiveSelf()) {
        ++count;
        pinned = static_cast<int32_t>(i);
      }
    }
    return std::make_pair(count, pinned);
  };
  EXPECT_EQ(pins().first, 0);
  for (int turn = 0; turn < 2; ++turn) {
    const Model_Roll_Mere_Game* opponent = driver->opponentGameModel();
    card_->RefreshOpponentCells();
    const auto [count, pinned] = pins();
    // The opponent's turn index decides which result is right, so the loop does not depend on who
    // starts. The pinned row is compared as a score type, hence the + 1.
    if (opponent->turnIndex >= 1) {
      EXPECT_EQ(count, 1) << turn;
      EXPECT_EQ(pinned + 1, static_cast<int32_t>(opponent->lastSlotScored())) << turn;
    } else {
      EXPECT_EQ(count, 0) << turn;
    }
    PlayHumanTurn();
    ASSERT_TRUE(WaitForPlayerTurn());
  }
  // Makes sure the opponent really took a turn while the loop ran, so the pin test is not
  // satisfied by an opponent that never scored.
  EXPECT_GE(driver->opponentGameModel()->turnIndex, 1);
}

// The bonus texts are read in both modes, then the dimmers are switched in turn, each one having
// to put out the one before it.
TEST_F(ScorecardTest, PlusModeWritesItsBonusAndTheDimmersExcludeEachOther) {
  Deal(1);
  card_->SetPlusMode(false);
  EXPECT_EQ(card_->upperBonusCompleteText->Text(), "+35");
  // The model is changed along with the view so that both agree on the mode when the texts are
  // written.
  driver->humanGameModel()->gameType = GameType::Plus;
  card_->SetPlusMode(true);
  EXPECT_EQ(card_->upperBonusCompleteText->Text(), "+60");
  EXPECT_EQ(card_->upperBonusIncompleteText->Text(), "+60");

  auto shown = [](const eng::Component* c) { return c->GetSceneObject()->ActiveSelf(); };
  // Any of the dimmers tried here also hides the info icon, and DisableAllDimmers brings it back.
  card_->SetLeftHalfDimmerActive(true);
  EXPECT_TRUE(shown(card_->LeftHalfDimmer.Get()));
  EXPECT_FALSE(shown(card_->RightHalfDimmer.Get()));
  EXPECT_FALSE(shown(card_->FullDimmer.Get()));
  EXPECT_FALSE(card_->infoIcon->ActiveSelf());
  card_->SetFullDimmerActive(true);
  EXPECT_TRUE(shown(card_->FullDimmer.Get()));
  EXPECT_FALSE(shown(card_->LeftHalfDimmer.Get()));
  card_->DisableAllDimmers();
  EXPECT_FALSE(shown(card_->FullDimmer.Get()));
  EXPECT_TRUE(card_->infoIcon->ActiveSelf());
}

TEST_F(ScorecardTest, ABadSlotIndexIsLoggedWithTheIndexAndChangesNothing) {
  // One index below the range, the first one past its end (17 rows end at 16) and one far outside.
  for (int32_t index : {-1, kRows, 40}) {
    // A new capture for each index keeps a message about one index from counting for the next. The
    // message must carry the number itself.
    eng::LogCapture log;
    EXPECT_EQ(card_->GetButtonOfScoreSlot(index), nullptr);
    EXPECT_EQ(card_->GetTransformOfScoreSlot(index, true), nullptr);
    bool logged = false;
    for (const auto& entry : log.Entries()) {
      logged = logged || entry.message.find("Score slot index is invalid: " +
                                            std::to_string(index)) != std::string::npos;
    }
    EXPECT_TRUE(logged) << index;
    // These two calls give nothing back to compare. What matters is that they return without
    // touching a row that does not exist.
    card_->SetPlayerCellEntered(index, 5);
    card_->ShowPinOnOpponentScore(index, true);
  }
  EXPECT_EQ(card_->GetButtonOfScoreSlot(3), card_->playerScoreCells[3].scoreButton.Get());
}

// Runs two layouts under one controller, selects a cell in portrait, switches to landscape and
// expects the selection to be in both views.
TEST_F(ScorecardTest, ALayoutSwitchKeepsTheSelectionItsPreviewAndTheScoreButtonState) {
  Deal(1);
  Model_Roll_Mere_Game* human = driver->humanGameModel();
  SetScored(human, T::Sixes, 30);
  const KVX::KVXLayout portrait{KVX::KVXLayout::LayoutDevices::Phone,
                                KVX::KVXLayout::LayoutOrientations::Portrait,
                                KVX::KVXLayout::LayoutAspectRatios::Any};
  const KVX::KVXLayout landscape{KVX::KVXLayout::LayoutDevices::Phone,
                                 KVX::KVXLayout::LayoutOrientations::Landscape,
                                 KVX::KVXLayout::LayoutAspectRatios::Any};
  // The fixture's card now serves as a template, so it is hidden. The controller shows instances
  // it makes from the templates, and the checks below read those instances.
  card_->GetSceneObject()->SetActive(false);
  card_->_layoutType = portrait;
  auto* second = eng::InstantiateComponent(card_.Get(), nullptr, false);
  second->_layoutType = landscape;
  auto* controller =
      eng::SceneObject::Create("Card")->AddComponent<Rollmere::Controller_Roll_Mere_Scorecard>();
  controller->layoutPrefabs.emplace_back(card_.Get());
  controller->layoutPrefabs.emplace_back(second);
  controller->Init(portrait, KVX::KVXLayout());
  ASSERT_EQ(controller->GetInstancedLayouts().size(), 2u);
  controller->SetPlayerCellSelected(1, 8, false, false, false);
  controller->HandleLayoutChanged(landscape);
  // Both views are checked, the hidden one included, because either may be the next one shown.
  // Sixes hold 30 and the selected Twos add 8, which gives the 38.
  for (const auto& view : controller->GetInstancedLayouts()) {
    EXPECT_EQ(view->playerScoreCells[1].scoreText->Text(), "8");
    EXPECT_EQ(view->playerUpperBonusText->Text(), "38");
    EXPECT_TRUE(view->playerPreviewUpperBonusFillImage->GetSceneObject()->ActiveSelf());
  }
  EXPECT_EQ(ui->gameContainer().currentSelectedSlotIndex, 1);
  // The button must come from the view on display after the switch. A button kept from the
  // portrait view would belong to a hidden card.
  EXPECT_EQ(controller->GetButtonOfScoreSlot(1),
            controller->currentlyDisplayedElement()->playerScoreCells[1].scoreButton.Get());
}

TEST_F(ScorecardTest, ACountUpRoundsHalvesToEvenAndItsCompletionEntersTheScore) {
  Deal(1);
  auto* controller =
      eng::SceneObject::Create("Card")->AddComponent<Rollmere::Controller_Roll_Mere_Scorecard>();
  card_->GetSceneObject()->SetActive(false);
  controller->layoutPrefabs.emplace_back(card_.Get());
  controller->Init(KVX::KVXLayout(), KVX::KVXLayout());
  // The controller's copy is the one that animates, so the texts are read from it and not from
  // card_.
  Elements_Roll_Mere_Scorecard* shown = controller->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  MakeTweenManager();
  auto tween = controller->GetCell_Player_ScoreTween(T::Chance, 25);
  std::vector<std::string> seen;
  tween->Start();
  // Notes each text only when it differs from the one before, so the list holds the sequence of
  // numbers a player would see, one sample per 0.05 s frame.
  ASSERT_TRUE(StepUntil(
      [&] {
        const std::string& text = shown->playerScoreCells[16].scoreText->Text();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        return tween->tweenCompleted();
      },
      100));
  // 25 x 0.5 = 12.5 shows 12; no 13 in between.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "12"), seen.end());
  // Rounding halves upwards would turn the 12.5 frame into 13. The frame after it is already past
  // the values that round to 13, so a 13 can only mean the wrong rounding.
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "13"), seen.end());
  // The last text is the entered score, written on completion, and no longer a step of the count.
  EXPECT_EQ(shown->playerScoreCells[16].scoreText->Text(), "25");
}

// The groups start at 0.6, not at full alpha, so a fade that began from a fixed 1 would show up as
// a jump.
TEST_F(ScorecardTest, TheEndFadeTakesEveryGroupFromItsAlphaToZero) {
  Deal(1);
  std::vector<eng::CanvasGroup*> groups;
  // SetUp leaves these four fields empty, so the loop goes through pointers to the fields to fill
  // each with a new group.
  for (auto* field : {&card_->leftSideForegroundCanvasGroup, &card_->rightSideForegroundCanvasGroup,
                      &card_->centerForegroundCanvasGroup, &card_->stripesCanvasGroup}) {
    *field = Part<eng::CanvasGroup>(card_->GetSceneObject(), "Fade");
    (*field)->SetAlpha(0.6f);
    groups.push_back(field->Get());
  }
  MakeTweenManager();
  auto tween = card_->GetGameEndTween();
  tween->Start();
  float highest = 0.0f;
  ASSERT_TRUE(StepUntil(
      [&] {
        // One group, the stripes, is followed through the fade. Its highest alpha must stay at or
        // below the starting 0.6, while the end value is checked for all four.
        highest = std::max(highest, groups[3]->Alpha());
        return tween->tweenCompleted();
      },
      100));
  EXPECT_LE(highest, 0.6f);
  for (eng::CanvasGroup* group : groups) EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

// Plays the progress animation twice, once short of the minimum and once across it, and records
// the first moment each visible effect appears.
TEST_F(ScorecardTest, TheUpperBonusCountsAfterItsDelayWhileTheRowsBelowPulseAlongTheLine) {
  Deal(1);
  MakeTweenManager();
  for (int i = 0; i < 8; ++i)
    card_->upperBonusFillBars.emplace_back(Part<eng::Image>(card_->GetSceneObject(), "Line"));
  struct Case {
    int32_t from, to;
    float delay, duration;
  };
  // Fours worth 12 from 40; then 55 to 67, which reaches the minimum of 63.
  const Case cases[] = {{40, 52, 0.35f, 0.25f}, {55, 67, 0.2f, 0.75f}};
  Model_Roll_Mere_Game* human = driver->humanGameModel();
  for (const Case& c : cases) {
    // The model holds the new total while its bonus animates.
    SetScored(human, T::Sixes, 30);
    // Sixes and Fours make 42, so Fives fill up the rest: 52 - 42 = 10 in the first case and 67 -
    // 42 = 25 in the second.
    SetScored(human, T::Fives, c.to - 42);
    SetScored(human, T::Fours, 12);
    ASSERT_EQ(Rollmere::Scoring_Roll_Mere::GetUpperSectionScore(human), c.to);
    // The model already holds the new total, so the display is set back to the old one first.
    // Without this the first change of the number could not be timed.
    card_->SetUpperBonusProgress(true, c.from, false);
    auto tween = card_->GetUpperBonusProgressTween(true, c.from, c.to, T::Fours);
    tween->Start();
    // -1 stands for "not seen yet", and each time is written once only, so later frames cannot
    // move it.
    float changedAt = -1.0f;
    float doneAt = -1.0f;
    float fivesPulseAt = -1.0f;
    float sixesPulseAt = -1.0f;
    int highest = 0;
    float elapsed = 0.0f;
    // The resting scale is read again for each case, after the tween before it has ended. The
    // Fives cell serves as the measure for the Sixes cell too, which assumes both rest at the same
    // scale.
    const eng::Vector3 rest = card_->playerScoreCells[4].scoreButton->GetTransform()->LocalScale();
    ASSERT_TRUE(StepUntil(
        [&] {
          const int shown = std::stoi(card_->playerUpperBonusText->Text());
          highest = std::max(highest, shown);
          if (changedAt < 0.0f && shown != c.from) changedAt = elapsed;
          if (doneAt < 0.0f && shown == std::min(c.to, 63)) doneAt = elapsed;
          if (fivesPulseAt < 0.0f &&
              card_->playerScoreCells[4].scoreButton->GetTransform()->LocalScale().x >
                  rest.x + 1e-3f) {
            fivesPulseAt = elapsed;
          }
          if (sixesPulseAt < 0.0f &&
              card_->playerScoreCells[5].scoreButton->GetTransform()->LocalScale().x >
                  rest.x + 1e-3f) {
            sixesPulseAt = elapsed;
          }
          // The clock moves on after the checks, so the first call, made before any time has
          // passed, is recorded as 0.
          elapsed += 0.05f;
          return tween->tweenCompleted();
        },
        200));
    // The number can only differ from its start in the first frame after the delay, hence the
    // extra 0.05. The tolerance is one frame: a delay of 0.35 allows roughly 0.35 to 0.45.
    EXPECT_NEAR(changedAt, c.delay + 0.05f, 0.051f) << c.from;
    // Reaching the minimum switches the display to complete as the earned effect begins.
    if (c.to < 63) {
      // For 40 to 52 the final number is due at 0.35 + 0.25 = 0.6 seconds.
      EXPECT_NEAR(doneAt, c.delay + c.duration, 0.051f) << c.from;
    }
    EXPECT_LE(highest, 63) << c.from;
    // N = 17 player cells: the row after Fours pulses first.
    EXPECT_NEAR(fivesPulseAt, 0.8f / 17.0f + 0.05f, 0.051f) << c.from;
    // Each row further down starts 0.8 / 17, about 0.047 seconds, later than the one above it:
    // about 0.10 for Fives and 0.14 for Sixes with the frame added.
    EXPECT_NEAR(sixesPulseAt, 1.6f / 17.0f + 0.05f, 0.051f) << c.from;
    EXPECT_FALSE(card_->upperBonusFillBars[3]->GetSceneObject()->ActiveSelf())
        << "the line fades and goes";
  }
}

// Runs the celebration for the first and the second bonus on the same card, so the second starts
// from what the first left behind.
TEST_F(ScorecardTest, ABonusQuintzoCountsTheCellUpFloatsItsPointsAndBadgesTheCount) {
  Deal(1);
  MakeTweenManager();
  Model_Roll_Mere_Game* human = driver->humanGameModel();
  SetScored(human, T::Quintzo, 50);
  ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  ui->animationsParameters->floatingScoreTextTemplate = "Dice/CardFloatingScore";
  // The smallest template the celebration can use: a root with the text effect and a label for it
  // to write to.
  eng::TemplateRegistry::Register("Dice/CardFloatingScore", [] {
    auto* text = eng::SceneObject::Create("FloatingText");
    auto* effect = text->AddComponent<Rollmere::FX_Roll_Mere_Text_Animation>();
    effect->scoreTMP = eng::SceneObject::Create("Label", text)->AddComponent<eng::Label>();
    return text;
  });
  auto* parent = eng::SceneObject::Create("Board");
  card_->GetTransform()->SetParent(parent->GetTransform(), false);
  struct Case {
    int32_t bonuses;
    std::string first, last, badge;
  };
  // The argument is the new number of bonuses, so the cell ends at 50 + 100 = 150 and then at 50 +
  // 200 = 250. The celebration writes the badge number even for one bonus, where a plain refresh
  // leaves it empty.
  const Case cases[] = {{1, "50", "150", "1"}, {2, "150", "250", "2"}};
  for (const Case& c : cases) {
    auto tween = card_->GetBonusQuintzoCelebrationTween(c.bonuses);
    // The floating text exists, with its 100 points set, as soon as the tween is built and before
    // it starts.
    ASSERT_TRUE(card_->floatingScoreFX);
    EXPECT_EQ(card_->floatingScoreFX->GetComponent<Rollmere::FX_Roll_Mere_Text_Animation>()
                  ->scoreTMP->Text(),
              "100");
    tween->Start();
    std::vector<std::string> seen;
    float badgeAlphaEarly = -1.0f;
    int frame = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
          const std::string& text = Text(15).Text();
          if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
          // The third check comes 0.1 seconds into the tween, early enough to catch the badge
          // while it is still fading in. Only the first bonus is held to this, as the badge is
          // already there for the second.
          if (frame++ == 2) badgeAlphaEarly = card_->playerBonusQuintzoImage->GetColor().a;
          return tween->tweenCompleted();
        },
        100));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), c.last) << c.bonuses;
    EXPECT_EQ(card_->bonusQuintzoText->Text(), c.badge) << c.bonuses;
    EXPECT_FLOAT_EQ(card_->playerBonusQuintzoImage->GetColor().a, 1.0f);
    if (c.bonuses == 1) {
      EXPECT_LT(badgeAlphaEarly, 0.5f) << "the first badge fades in";
    }
  }
  // The registry is global, so a template left in it would be found by later tests.
  eng::TemplateRegistry::Unregister("Dice/CardFloatingScore");
}

// Covers two routes out of the card: an icon tap that reaches the tooltip displayer with its
// settings, and the info buttons that ask the board for a popup.
TEST_F(ScorecardTest, ACategoryIconTapAsksForItsTooltipAtItsPlaceMovedByItsOffset) {
  std::vector<Rollmere::Settings_Tooltip> shown;
  ui->tooltipDisplayer = [&shown](const Rollmere::Settings_Tooltip& settings) {
    shown.push_back(settings);
  };
  Rollmere::Dice_Roll_Mere_Scorecard* icon = card_->scorecardCategoryIcons[4].Get();
  // Place and offset differ in each axis, so a mixed-up component would show: (10 + 1, 20 - 2, 30
  // + 3) gives (11, 18, 33).
  icon->GetTransform()->SetPosition(eng::Vector3(10.0f, 20.0f, 30.0f));
  icon->offset = eng::Vector3(1.0f, -2.0f, 3.0f);
  icon->tooltipStyle = Rollmere::Settings_Tooltip::TooltipStyle::TailBottomLeft;
  icon->tooltipText =
      KVX::Localization::LocString(KVX::Localization::LocKeyFromName("ROLLMERE_TOOLTIP_PENTROLL"));
  card_->Init();
  icon->button()->Press();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].style, Rollmere::Settings_Tooltip::TooltipStyle::TailBottomLeft);
  EXPECT_EQ(shown[0].position, eng::Vector3(11.0f, 18.0f, 33.0f));
  EXPECT_EQ(shown[0].text.locKey(), KVX::Localization::LocKeyFromName("ROLLMERE_TOOLTIP_PENTROLL"));
  EXPECT_EQ(card_->GetButtonOfScoreCategory(4), icon->button());
  // The info buttons ask for their popups, once a game is on and the board is still.
  Deal(1);
  // The popups are refused while the board is busy, so frames run until they are allowed, at most
  // 200.
  ASSERT_TRUE(frames->TickUntil([this] { return ui->ShouldShowInfoPopupOrTooltip(); }, 200));
  card_->upperBonusTooltipButton = Part<eng::Button>(card_->GetSceneObject(), "UpperInfo");
  card_->playerBonusQuintzoTooltipButton = Part<eng::Button>(card_->GetSceneObject(), "BonusInfo");
  // The two info buttons were added after the first Init, so a second one has to connect them.
  card_->Init();
  // Drops what was recorded during the deal, so the counts below come from the two presses alone.
  board.clear();
  card_->upperBonusTooltipButton->Press();
  card_->playerBonusQuintzoTooltipButton->Press();
  EXPECT_EQ(std::count(board.begin(), board.end(), "TryShowUpperBonusInfoPopup"), 1);
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowBonusQuintzoInfoPopup"), 1);
}

TEST_F(ScorecardTest,
       PlusModeTakesTheNumberFacesTheFiveOfAKindIconAndTooltipAndShowsOnlyTheRowsInPlay) {
  const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  auto sprite = [&texture] { return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8)); };
  auto icons = std::make_shared<Rollmere::Icons_Roll_Mere_Scoring>();
  // Each sprite is an object of its own, so comparing pointers tells digits from pips and one face
  // from the next.
  for (int k = 0; k < 10; ++k) {
    icons->pipsIcons.push_back(sprite());
    icons->digitIcons.push_back(sprite());
  }
  ui->scoringIcons = icons;
  for (int k = 0; k < 3; ++k)
    card_->numberImages.emplace_back(Part<eng::Image>(card_->GetSceneObject(), "Number"));
  card_->tumblixIcon = Part<eng::Image>(card_->GetSceneObject(), "FiveIcon");
  card_->tumblixIconSprite = sprite();
  card_->pentrollIconSprite = sprite();
  auto* five = Part<Rollmere::Dice_Roll_Mere_Scorecard>(card_->GetSceneObject(), "FiveDice");
  card_->tumblixIconDice = five;
  // A row in play (threes) and one that is not (sevens), each with a row object beside it.
  ASSERT_TRUE(Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(2001012, T::Threes));
  ASSERT_FALSE(Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(2001012, T::Sevens));
  // The row objects are separate from the icon itself, which is why both the icon and its first
  // row object are checked below.
  for (auto* icon :
       {card_->scorecardCategoryIcons[2].Get(), card_->scorecardCategoryIcons[6].Get()}) {
    icon->scorecards.emplace_back(eng::SceneObject::Create("RowPart", card_->GetSceneObject()));
    card_->_dice_Roll_Mere_Scorecards.emplace_back(icon);
  }
  struct Case {
    bool plus;
    const std::vector<eng::SpritePtr>* faces;
    const eng::SpritePtr* fiveSprite;
    const char* tooltip;
  };
  // Plus mode comes first and standard second, so the second pass has to undo everything the first
  // one set.
  for (const Case& c :
       {Case{true, &icons->digitIcons, &card_->tumblixIconSprite, "ROLLMERE_TOOLTIP_TUMBLIX"},
        Case{false, &icons->pipsIcons, &card_->pentrollIconSprite, "ROLLMERE_TOOLTIP_PENTROLL"}}) {
    SCOPED_TRACE(c.plus);
    card_->SetPlusMode(c.plus);
    // The three images take the faces at 4, 5 and 6, so image k shows face k + 4.
    for (size_t k = 0; k < 3; ++k)
      EXPECT_EQ(card_->numberImages[k]->GetSprite(), (*c.faces)[k + 4]) << k;
    EXPECT_EQ(card_->tumblixIcon->GetSprite(), *c.fiveSprite);
    EXPECT_EQ(five->tooltipText.locKey(), KVX::Localization::LocKeyFromName(c.tooltip));
    // The mode does not change which rows are in play here: Threes stay visible and Sevens stay
    // hidden in both passes.
    EXPECT_TRUE(card_->scorecardCategoryIcons[2]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(card_->scorecardCategoryIcons[2]->scorecards[0]->ActiveSelf());
    EXPECT_FALSE(card_->scorecardCategoryIcons[6]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(card_->scorecardCategoryIcons[6]->scorecards[0]->ActiveSelf());
  }
}

TEST_F(ScorecardTest, TheControllerListsTheShownCategoryButtonsThenTheUpperBonusInfoButton) {
  card_->upperBonusTooltipButton = Part<eng::Button>(card_->GetSceneObject(), "UpperInfo");
  card_->background = Part<eng::Image>(card_->GetSceneObject(), "Background");
  card_->GetSceneObject()->SetActive(false);
  auto* controller =
      eng::SceneObject::Create("Card")->AddComponent<Rollmere::Controller_Roll_Mere_Scorecard>();
  controller->layoutPrefabs.emplace_back(card_.Get());
  // Both arguments are the layout in force, so the view made from this single template becomes the
  // displayed one at once.
  controller->Init(KVX::KVXUIManager::currentLayout, KVX::KVXUIManager::currentLayout);
  Elements_Roll_Mere_Scorecard* shown = controller->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  const std::vector<eng::Button*> buttons = controller->GetScoreCategoryButtons();
  // 17 category buttons and the info button make 18. The size must hold before the indexed reads
  // and back() below.
  ASSERT_EQ(buttons.size(), static_cast<size_t>(kRows) + 1);
  for (int i = 0; i < kRows; ++i)
    EXPECT_EQ(buttons[static_cast<size_t>(i)],
              shown->scorecardCategoryIcons[static_cast<size_t>(i)]->button());
  EXPECT_EQ(buttons.back(), shown->upperBonusTooltipButton.Get());
  EXPECT_NE(buttons.back(), card_->upperBonusTooltipButton.Get());  // the shown copy's own
  EXPECT_EQ(controller->GetTransformOfBackground(), shown->background->GetTransform());
}

// A tooltip tap whose displayer takes the score card or the whole UI away.
TEST_F(ScorecardTest, ATooltipDisplayerThatDestroysTheCardOrTheUIEndsTheTap) {
  struct Case {
    const char* name;
    bool destroyUI;
  };
  // The UI manager has to go last, because both passes set their displayer on the same one.
  for (const Case& c : {Case{"the card", false}, Case{"the UI manager", true}}) {
    SCOPED_TRACE(c.name);
    // A card of one row.
    auto* object = eng::SceneObject::Create("SmallCard");
    // A tracking pointer, so the test can ask afterwards whether the card still exists.
    eng::ObjPtr<Elements_Roll_Mere_Scorecard> card(
        object->AddComponent<Elements_Roll_Mere_Scorecard>());
    Cell_Player_Score cell;
    cell.scoreButton = Part<eng::Button>(object, "Cell");
    card->playerScoreCells.push_back(cell);
    auto* icon = Part<Rollmere::Dice_Roll_Mere_Scorecard>(object, "Icon");
    icon->_button = icon->GetSceneObject()->AddComponent<eng::Button>();
    icon->_scoreType = T::Ones;
    card->scorecardCategoryIcons.emplace_back(icon);
    int displayed = 0;
    // The displayer runs inside the button press, so the card or the UI disappears while its own
    // tap handler is still at work. The handler must not use either of them once the displayer
    // returns.
    ui->tooltipDisplayer = [this, &displayed, &card, c](const Rollmere::Settings_Tooltip&) {
      ++displayed;
      eng::DestroyImmediate(c.destroyUI ? ui->GetSceneObject() : card->GetSceneObject());
    };
    card->Init();
    icon->button()->Press();
    EXPECT_EQ(displayed, 1);
    if (c.destroyUI) {
      EXPECT_FALSE(ui);
      ASSERT_TRUE(card);
      card->scorecardCategoryIcons[0]->button()->Press();  // no UI: nothing is asked
      EXPECT_EQ(displayed, 1);
    } else {
      EXPECT_FALSE(card);
    }
  }
}

// A particle template of half a second.
void RegisterCardParticle(const std::string& name) {
  // The duration sets how long a copy stays visible, which the timing checks of the upper bonus
  // test build on.
  eng::TemplateRegistry::Register(name, [] {
    auto* object = eng::SceneObject::Create("Particle");
    object->AddComponent<eng::ParticleSystem>()->Main().duration = 0.5f;
    return object;
  });
}

// The mission count of reached upper bonuses the running game keeps.
int32_t BonusMissionCount(const Rollmere::Logic_Roll_Mere_Game& logic) {
  // Needs a Yacht game on the logic with this mission in its list, which the test below sets up
  // before its first read.
  return logic.YachtGame()->GetYachtMission().GetMissionAttrs().Get(
      Corvel::Shared::QUEST_GAME_ATTAIN::PENTROLL_BONUS);
}

TEST_F(ScorecardTest,
       ReachingTheUpperBonusTellsTheGameAtOnceAndPlaysItsParticleCopyTheRisingPlusAndTheWords) {
  // Follows one crossing of the minimum from 55 to 67 for the player, then the same for the
  // opponent, and checks what is told to the game, which objects appear and that all of them are
  // put away.
  Deal(1);
  MakeTweenManager();
  auto init = std::make_shared<Corvel::GameLogic::Yacht::Data_Initialize>();
  init->ReplayTimeMs = 360000;
  init->Version = 1;
  init->MissionList = rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN>{
      Corvel::Shared::QUEST_GAME_ATTAIN::PENTROLL_BONUS};
  // The dealt game is replaced by one whose only mission is the upper bonus, so the count starts
  // from a known 0.
  driver->SetYachtGame(
      std::make_shared<Corvel::GameLogic::YachtGame>(nullptr, init, false, nullptr, false, false));
  ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  ui->animationsParameters->upperBonusPlayerEarnedParticle = "Dice/CardPlayerBonusParticle";
  ui->animationsParameters->upperBonusOpponentEarnedParticle = "Dice/CardOpponentBonusParticle";
  RegisterCardParticle("Dice/CardPlayerBonusParticle");
  RegisterCardParticle("Dice/CardOpponentBonusParticle");
  // The complete roots sit in holders of their own; the texts and the word particle.
  eng::SceneObject* object = card_->GetSceneObject();
  eng::SceneObject* playerHolder = eng::SceneObject::Create("PlayerHolder", object);
  // A place away from the origin shows whether the particle copy takes the position of its holder.
  playerHolder->GetTransform()->SetPosition(eng::Vector3(5.0f, 6.0f, 0.0f));
  card_->playerUpperBonusCompleteRoot = eng::SceneObject::Create("PlayerComplete", playerHolder);
  eng::SceneObject* opponentHolder = eng::SceneObject::Create("OpponentHolder", object);
  card_->opponentUpperBonusCompleteRoot =
      eng::SceneObject::Create("OpponentComplete", opponentHolder);
  card_->playerUpperBonusInProgressRoot = eng::SceneObject::Create("InProgress", object);
  auto* addition = eng::SceneObject::Create("Addition", object);
  auto* additionRect = addition->AddComponent<eng::LayoutRect>();
  // The anchors start at 0.4 and 0.5 in y. The rise is measured from that 0.4, and both must be
  // back at the end.
  additionRect->SetAnchorMin(eng::Vector2(0.2f, 0.4f));
  additionRect->SetAnchorMax(eng::Vector2(0.3f, 0.5f));
  card_->upperBonusAnimatingTextAddition = addition->AddComponent<eng::Label>();
  card_->upperBonusAnimatingTextBonus = Part<eng::Label>(object, "BonusWord");
  card_->upperBonusAnimatingTextAchieved = Part<eng::Label>(object, "AchievedWord");
  card_->upperBonusAnimatingTextParticle = Part<eng::ParticleSystem>(object, "WordParticle");
  // Hidden at the start, so seeing one of them active later can only be the work of the tween.
  for (auto* hidden : {addition, card_->upperBonusAnimatingTextBonus->GetSceneObject(),
                       card_->upperBonusAnimatingTextAchieved->GetSceneObject(),
                       card_->upperBonusAnimatingTextParticle->GetSceneObject()}) {
    hidden->SetActive(false);
  }
  Model_Roll_Mere_Game* human = driver->humanGameModel();
  SetScored(human, T::Sixes, 30);
  SetScored(human, T::Fives, 25);
  SetScored(human, T::Fours, 12);

  ASSERT_EQ(BonusMissionCount(*driver), 0);
  auto unstarted = card_->GetUpperBonusProgressTween(true, 55, 67, T::Fours);
  EXPECT_EQ(BonusMissionCount(*driver), 1) << "told as the animation is built";
  // Its particle copy waits hidden; dropping the unstarted tween leaves it for the holder.
  ASSERT_EQ(playerHolder->Children().size(), 2u);
  EXPECT_FALSE(playerHolder->Children()[1]->ActiveSelf());
  // Removing the unused copy keeps the next one at child index 1, right after the complete root.
  eng::DestroyImmediate(playerHolder->Children()[1]);
  unstarted.reset();

  // Building a second tween tells the game a second time. The count follows the number of tweens
  // built, not the number played, so callers should build one per reached bonus.
  auto tween = card_->GetUpperBonusProgressTween(true, 55, 67, T::Fours);
  EXPECT_EQ(BonusMissionCount(*driver), 2);
  ASSERT_EQ(playerHolder->Children().size(), 2u);
  eng::ObjPtr<eng::SceneObject> copy(playerHolder->Children()[1]);
  EXPECT_EQ(copy->GetTransform()->Position(), eng::Vector3(5.0f, 6.0f, 0.0f));
  tween->Start();
  float copyShownAt = -1.0f, copyGoneAt = -1.0f, highestRise = 0.0f, elapsed = 0.0f;
  bool bonusWordSeen = false, achievedWordSeen = false, wordParticlePlayed = false,
       additionSeen = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The pointer is tested before each use, because the copy may be destroyed between two
        // frames.
        if (copy && copy->ActiveSelf() && copyShownAt < 0.0f) {
          copyShownAt = elapsed;
          EXPECT_TRUE(copy->GetComponent<eng::ParticleSystem>()->IsPlaying());
        }
        // Either way of leaving counts as gone, hidden or destroyed, but only after the copy has
        // been seen.
        if (copyShownAt >= 0.0f && (!copy || !copy->ActiveSelf()) && copyGoneAt < 0.0f)
          copyGoneAt = elapsed;
        additionSeen = additionSeen || addition->ActiveSelf();
        highestRise = std::max(highestRise, additionRect->AnchorMin().y - 0.4f);
        bonusWordSeen =
            bonusWordSeen || card_->upperBonusAnimatingTextBonus->GetSceneObject()->ActiveSelf();
        achievedWordSeen = achievedWordSeen ||
                           card_->upperBonusAnimatingTextAchieved->GetSceneObject()->ActiveSelf();
        wordParticlePlayed =
            wordParticlePlayed || card_->upperBonusAnimatingTextParticle->IsPlaying();
        elapsed += 0.05f;
        return tween->tweenCompleted();
      },
      200));
  // 0.2 is the delay of a count that reaches the minimum, the same as in the second case of the
  // timing test above, plus one frame.
  EXPECT_NEAR(copyShownAt, 0.2f + 0.05f, 0.051f);
  EXPECT_NEAR(copyGoneAt, 0.2f + 0.5f + 0.05f, 0.11f) << "the copy lasts its particle's duration";
  EXPECT_TRUE(additionSeen);
  EXPECT_NEAR(highestRise, 0.5f, 0.06f) << "the plus text rises by its anchor offset";
  // A finished copy is only hidden at first. Its destruction waits for the end of the frame, so
  // one tick has to pass.
  frames->Tick();
  EXPECT_FALSE(copy) << "destroyed at the frame's end";
  EXPECT_FALSE(addition->ActiveSelf());
  EXPECT_FLOAT_EQ(additionRect->AnchorMin().y, 0.4f);
  EXPECT_FLOAT_EQ(additionRect->AnchorMax().y, 0.5f);
  EXPECT_TRUE(bonusWordSeen);
  EXPECT_TRUE(achievedWordSeen);
  EXPECT_TRUE(wordParticlePlayed);
  EXPECT_FALSE(card_->upperBonusAnimatingTextBonus->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(card_->upperBonusAnimatingTextAchieved->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(card_->upperBonusAnimatingTextParticle->IsPlaying());

  // The opponent: its own particle under its holder, nothing told, no words.
  auto opponent = card_->GetUpperBonusProgressTween(false, 55, 67, T::Fours);
  // Still 2: the mission belongs to the human player, so an opponent's bonus must not add to it.
  EXPECT_EQ(BonusMissionCount(*driver), 2);
  ASSERT_EQ(opponentHolder->Children().size(), 2u);
  eng::ObjPtr<eng::SceneObject> opponentCopy(opponentHolder->Children()[1]);
  opponent->Start();
  bool wordsSeen = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        wordsSeen = wordsSeen ||
                    card_->upperBonusAnimatingTextBonus->GetSceneObject()->ActiveSelf() ||
                    addition->ActiveSelf();
        return opponent->tweenCompleted();
      },
      200));
  EXPECT_FALSE(wordsSeen);
  frames->Tick();
  EXPECT_FALSE(opponentCopy);
  eng::TemplateRegistry::Unregister("Dice/CardPlayerBonusParticle");
  eng::TemplateRegistry::Unregister("Dice/CardOpponentBonusParticle");
}

TEST_F(ScorecardTest, ABonusQuintzoPlaysThePlayersParticleCopyOverItsCell) {
  Deal(1);
  MakeTweenManager();
  SetScored(driver->humanGameModel(), T::Quintzo, 50);
  ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  ui->animationsParameters->upperBonusPlayerEarnedParticle = "Dice/CardQuintzoParticle";
  RegisterCardParticle("Dice/CardQuintzoParticle");
  // The copy becomes a sibling of the card, so the card needs a parent whose children can be
  // counted: the card first, the copy second.
  auto* parent = eng::SceneObject::Create("Board");
  card_->GetTransform()->SetParent(parent->GetTransform(), false);
  // Row 15 is Quintzo. Its own position lets the check below tell the cell's place from the
  // card's.
  card_->playerScoreCells[15].scoreButton->GetTransform()->SetPosition(
      eng::Vector3(7.0f, 8.0f, 0.0f));
  auto tween = card_->GetBonusQuintzoCelebrationTween(1);
  ASSERT_EQ(parent->Children().size(), 2u);
  eng::ObjPtr<eng::SceneObject> copy(parent->Children()[1]);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetTransform()->Position(), eng::Vector3(7.0f, 8.0f, 0.0f));
  tween->Start();
  // No delay comes before this particle: three frames, 0.15 seconds, must be enough for it to
  // appear.
  ASSERT_TRUE(StepUntil([&] { return copy && copy->ActiveSelf(); }, 3));
  ASSERT_TRUE(StepUntil([&] { return tween->tweenCompleted(); }, 100));
  EXPECT_FALSE(copy->ActiveSelf());
  frames->Tick();
  EXPECT_FALSE(copy);
  eng::TemplateRegistry::Unregister("Dice/CardQuintzoParticle");
}

// The card (with the copies under it) destroyed while the bonus pieces run.
TEST_F(ScorecardTest, ACardDestroyedWhileItsBonusPiecesRunEndsThemQuietly) {
  Deal(1);
  MakeTweenManager();
  ui->animationsParameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  ui->animationsParameters->upperBonusPlayerEarnedParticle = "Dice/CardGoneParticle";
  RegisterCardParticle("Dice/CardGoneParticle");
  struct Case {
    const char* name;
    float at;
  };
  // The particle starts after 0.2 seconds and lasts 0.5, so 0.1 falls before it, 0.4 inside it and
  // 1.2 after it.
  for (const Case& c : {Case{"before the particle", 0.1f}, Case{"while it plays", 0.4f},
                        Case{"at the words", 1.2f}}) {
    SCOPED_TRACE(c.name);
    auto* object = eng::SceneObject::Create("GoneCard");
    eng::ObjPtr<Elements_Roll_Mere_Scorecard> card(
        object->AddComponent<Elements_Roll_Mere_Scorecard>());
    // The holder is a child of the card, so the particle copy under it goes down with the card.
    eng::SceneObject* holder = eng::SceneObject::Create("Holder", object);
    card->playerUpperBonusCompleteRoot = eng::SceneObject::Create("Complete", holder);
    card->upperBonusAnimatingTextAddition = Part<eng::Label>(object, "Addition");
    card->upperBonusAnimatingTextBonus = Part<eng::Label>(object, "BonusWord");
    card->upperBonusAnimatingTextAchieved = Part<eng::Label>(object, "AchievedWord");
    card->upperBonusAnimatingTextParticle = Part<eng::ParticleSystem>(object, "WordParticle");
    auto tween = card->GetUpperBonusProgressTween(true, 55, 67, T::Fours);
    tween->Start();
    float elapsed = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
          elapsed += 0.05f;
          // Destroys the card once, since the pointer is empty afterwards. The tween keeps being
          // stepped with its targets gone and must still reach its end.
          if (elapsed >= c.at && card) eng::DestroyImmediate(card->GetSceneObject());
          return tween->tweenCompleted();
        },
        200));
    EXPECT_FALSE(card);
  }
  eng::TemplateRegistry::Unregister("Dice/CardGoneParticle");
}

// The continue-game object's game: counts pauses and resumes, and may run a step in either.
class WithdrawGame final : public Corvel::Game::IContinueGame {
 public:
  void SaveGame() override {}
  void Pause() override {
    // Counted before the callback runs, so the count is right even when the callback destroys the
    // card that asked for the pause.
    ++pauses;
    if (onPause) onPause();
  }
  void Resume() override {
    ++resumes;
    if (onResume) onResume();
  }
  void TimeOut() override {}
  void Focus() override {}
  void OnHasFocus(bool) override {}
  int pauses = 0;
  int resumes = 0;
  std::function<void()> onPause;
  std::function<void()> onResume;
};

// A tutorial or ordinary game context and a player level, put back afterwards.
class WithdrawContext {
 public:
  // The mode and level in force are read in the initializer list, before the body replaces them.
  // The game member is declared first and so already exists when it is attached.
  WithdrawContext(bool tutorial, int32_t level)
      : keptMode_(Corvel::Game::Context_Game::Instance().Mode()),
        keptLevel_(Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Get()) {
    Corvel::Game::Context_Game::Instance().SetMode(
        tutorial
            ? std::shared_ptr<Corvel::Game::IMode>(Corvel::Game::Tutorial::CreateTutorial(false))
            : nullptr);
    auto record = rt::New<Corvel::Shared::InfoLevel>();
    record->level = level;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Apply(record);
    continueGame_ = Corvel::Game::Object_Continue_Game::Instance();
    continueGame_->Attach(game);
  }
  // Detaches the game first and then puts the old state back. If no level was kept, an empty
  // record takes its place, so the test's level does not stay behind.
  ~WithdrawContext() {
    if (continueGame_) continueGame_->Dettach();
    Corvel::Game::Context_Game::Instance().SetMode(keptMode_);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Apply(
        keptLevel_ ? keptLevel_ : rt::New<Corvel::Shared::InfoLevel>());
  }
  std::shared_ptr<WithdrawGame> game = std::make_shared<WithdrawGame>();

 private:
  std::shared_ptr<Corvel::Game::IMode> keptMode_;
  rt::Ref<Corvel::Shared::InfoLevel> keptLevel_;
  eng::ObjPtr<Corvel::Game::Object_Continue_Game> continueGame_;
};

TEST_F(ScorecardTest, AFirstTutorialGameWaitsPausedUnderTheWithdrawTipUntilItsCloseButton) {
  struct Case {
    const char* name;
    bool tutorial;
    int32_t level;
    bool tipShown;
  };
  // Each of the two later cases changes one condition of the first, showing that the tip needs
  // both the tutorial and level 1.
  for (const Case& c :
       {Case{"tutorial at level 1", true, 1, true}, Case{"tutorial at level 2", true, 2, false},
        Case{"ordinary game at level 1", false, 1, false}}) {
    SCOPED_TRACE(c.name);
    // Made anew in each pass, so mode, level and counters of one case do not reach the next.
    WithdrawContext context(c.tutorial, c.level);
    auto* object = eng::SceneObject::Create("TipCard");
    eng::ObjPtr<Elements_Roll_Mere_Scorecard> card(
        object->AddComponent<Elements_Roll_Mere_Scorecard>());
    auto* panel = eng::SceneObject::Create("WithDrawPanel", object);
    // Hidden beforehand, so a visible panel after Init was opened by Init.
    panel->SetActive(false);
    card->WithDrawPanel = panel;
    card->withDrawPanelCloseButton = Part<eng::Button>(panel, "Close");
    card->Init();
    EXPECT_EQ(panel->ActiveSelf(), c.tipShown);
    EXPECT_EQ(context.game->pauses, c.tipShown ? 1 : 0);
    if (c.tipShown) {
      card->withDrawPanelCloseButton->Press();
      EXPECT_FALSE(panel->ActiveSelf());
      EXPECT_EQ(context.game->resumes, 1);
    }
    // The card goes while the context is still in place, because the context is only undone at the
    // end of the pass.
    eng::DestroyImmediate(object);
  }
}

TEST_F(ScorecardTest, AGameThatDestroysTheCardWhilePausingOrResumingEndsTheTipQuietly) {
  struct Case {
    const char* name;
    bool inPause;
  };
  for (const Case& c : {Case{"while pausing", true}, Case{"while resuming", false}}) {
    SCOPED_TRACE(c.name);
    WithdrawContext context(true, 1);
    auto* object = eng::SceneObject::Create("TipCard");
    eng::ObjPtr<Elements_Roll_Mere_Scorecard> card(
        object->AddComponent<Elements_Roll_Mere_Scorecard>());
    auto* panel = eng::SceneObject::Create("WithDrawPanel", object);
    panel->SetActive(false);
    card->WithDrawPanel = panel;
    card->withDrawPanelCloseButton = Part<eng::Button>(panel, "Close");
    // Held apart from the card, whose own field cannot be read any more once the card is gone.
    eng::ObjPtr<eng::Button> close(card->withDrawPanelCloseButton.Get());
    std::function<void()> destroy = [&card] {
      if (card) eng::DestroyImmediate(card->GetSceneObject());
    };
    (c.inPause ? context.game->onPause : context.game->onResume) = destroy;
    // In the pausing case the card is destroyed in the middle of its own Init, which must then
    // return without using its members.
    card->Init();
    if (c.inPause) {
      EXPECT_FALSE(card);
      continue;
    }
    ASSERT_TRUE(close);
    close->Press();
    EXPECT_FALSE(card);
    // The counter lives in the context's game and not on the card, so it can still be read: the
    // resume was asked for exactly once.
    EXPECT_EQ(context.game->resumes, 1);
  }
}

}  // namespace scorecard_test
