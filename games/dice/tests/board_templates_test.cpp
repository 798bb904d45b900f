// The shipped board templates the dice screen tests build from, and the board built from them
// over a running match.
#include "games/dice/tests/board_test_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/match_test_support.h"

namespace board_templates_test {

using board_test_templates::Templates_Roll_Mere_Board_Test;
using Rollmere::GameType;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// Runs under the localization fixture, with no match: the test reads the current key catalogue and
// the loaded templates, and builds no board.
class BoardTemplatesTest : public localization_test_support::LocalizationRun {};

TEST_F(
    BoardTemplatesTest,
    TheShippedTemplatesHoldEveryRowInSlotOrderOneSixSidedSetPerGameTypeAndTheAnimationsTumbleNames) {
  const auto templates = Templates_Roll_Mere_Board_Test::Load();
  ASSERT_NE(templates, nullptr);
  ASSERT_EQ(templates->scoreRows.size(), 17u);
  const KVX::Localization::LocKeyCatalogue& catalogue =
      KVX::Localization::LocKeyCatalogue::Current();
  for (size_t i = 0; i < templates->scoreRows.size(); ++i) {
    const auto& row = templates->scoreRows[i];
    // Slot types count from 1 while rows count from 0: row 0 must carry type 1 and row 16 type 17.
    // MakeScorecard casts this number straight to the score type, so a row out of order would give
    // an icon the wrong category.
    EXPECT_EQ(row.slotType, static_cast<int32_t>(i) + 1) << row.name;
    EXPECT_TRUE(
        catalogue.Contains(static_cast<int32_t>(KVX::Localization::LocKeyFromName(row.tooltipKey))))
        << row.tooltipKey;
  }
  // The plus game's five-of-a-kind tooltip is a key of the catalogue too.
  EXPECT_TRUE(catalogue.Contains(
      static_cast<int32_t>(KVX::Localization::LocKeyFromName("ROLLMERE_TOOLTIP_TUMBLIX"))));
  for (int32_t type : {0, 1}) {
    const auto count = std::count_if(templates->diceSets.begin(), templates->diceSets.end(),
                                     [type](const auto& set) { return set.gameType == type; });
    EXPECT_EQ(count, 1) << type;
  }
  for (const auto& set : templates->diceSets) {
    EXPECT_EQ(set.numSides, 6);
    EXPECT_EQ(set.dice, 5);
  }
  // The tray finds the tumbling dice by the names the shipped animation parameters give.
  const auto parameters = Rollmere::Parameters_Roll_Mere_Animations::Load();
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(templates->tumblingSixSidedDieTemplate, parameters->tumblingSixSidedDieTemplate);
  EXPECT_EQ(templates->tumblingEightSidedDieTemplate, parameters->tumblingEightSidedDieTemplate);
  // Every face once; the number faces reach past the fifth icon.
  std::set<std::vector<int32_t>> faces;
  // The set drops repeated value lists, so equal sizes mean that no two faces are the same. Lists
  // are compared in order: 1, 2 and 2, 1 would count as two faces.
  for (const auto& face : templates->faces) faces.insert(face.values);
  EXPECT_EQ(faces.size(), templates->faces.size());
  // Eight is the least the scorecard test below can work with: it reads icon k + 4 for the four
  // number images, so up to index 7.
  EXPECT_GE(templates->pipsIconCount, 8);
  EXPECT_GE(templates->digitIconCount, 8);
}

// The face table the hands of these tests read.
std::vector<Rollmere::Face_Yacht_Die>& ShippedFaces() {
  // Static because the dice get these faces through a function that captures nothing and returns a
  // pointer; the list must outlive that call, and it is refilled for each game type.
  static std::vector<Rollmere::Face_Yacht_Die> faces;
  return faces;
}

class BoardFromTemplatesTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    // The base comes first: the tests write to the ui it provides. A fatal failure in SetUp keeps
    // the test body from running, so the bodies use templates_ without a null check.
    MatchRun::SetUp();
    templates_ = Templates_Roll_Mere_Board_Test::Load();
    ASSERT_NE(templates_, nullptr);
  }
  std::shared_ptr<Templates_Roll_Mere_Board_Test> templates_;
};

TEST_F(BoardFromTemplatesTest,
       ACardFromTheTemplatesAsksForEachRowsTooltipAndTakesTheGamesNumberFaces) {
  Rollmere::Elements_Roll_Mere_Scorecard* card = templates_->MakeScorecard("Scorecard");
  auto icons = templates_->MakeScoringIcons();
  ui->scoringIcons = icons;
  std::vector<std::string> asked;
  // Takes the place of the real tooltip display and records the key's name, in the same form as
  // the rows' tooltipKey. It holds a reference to the local list, so it must not be called after
  // this test.
  ui->tooltipDisplayer = [&asked](const Rollmere::Settings_Tooltip& settings) {
    asked.push_back(KVX::Localization::LocString::GetKeyName(settings.text.locKey()));
  };
  card->Init();
  for (const auto& icon : card->scorecardCategoryIcons) icon->button()->Press();
  ASSERT_EQ(asked.size(), templates_->scoreRows.size());
  for (size_t i = 0; i < asked.size(); ++i)
    EXPECT_EQ(asked[i], templates_->scoreRows[i].tooltipKey) << i;
  // Plus comes first, then standard, so the second pass also checks that the number images go back
  // to the pips.
  for (bool plus : {true, false}) {
    card->SetPlusMode(plus);
    const auto& faces = plus ? icons->digitIcons : icons->pipsIcons;
    for (size_t k = 0; k < card->numberImages.size(); ++k)
      EXPECT_EQ(card->numberImages[k]->GetSprite(), faces[k + 4]);
    // The rows of plus games only are shown in plus games only.
    EXPECT_EQ(card->scorecardCategoryIcons[6]->GetSceneObject()->ActiveSelf(),
              Rollmere::Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(2001012, T::Sevens));
  }
}

TEST_F(BoardFromTemplatesTest, ATrayFromTheTemplatesShowsTheDiceSetOfTheGameType) {
  auto parameters = std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  std::vector<eng::SpritePtr> sprites;
  const auto definitions = templates_->MakeFaceDefinitions(&sprites);
  parameters->standardFaceDefinitions = definitions;
  parameters->plusFaceDefinitions = definitions;
  ui->animationsParameters = parameters;
  Rollmere::Elements_Roll_Mere_Player_Tray* tray = templates_->MakeTray("Tray");
  ASSERT_EQ(tray->allDiceViews.size(), 2u);
  for (GameType type : {GameType::Standard, GameType::Plus}) {
    SCOPED_TRACE(static_cast<int>(type));
    tray->SetGameType(type, 6);
    for (const auto& set : tray->allDiceViews) {
      // MakeTray gives a set exactly one game type, so the first entry is all there is to compare.
      const bool chosen = set.supportedGameTypes[0] == type;
      for (const auto& die : set.diceViews) EXPECT_EQ(die->GetSceneObject()->ActiveSelf(), chosen);
    }
    tray->SetDieFaces(templates_->FaceTable(), true);
    ShippedFaces() = templates_->FaceTable();
    Rollmere::Hand_Roll_Mere hand;
    for (size_t i = 0; i < hand.dice.size(); ++i) {
      // Die i shows side i, so the first die shows face 0 of the table, and MakeFaceDefinitions
      // put that face's sprite at sprites[0].
      hand.dice[i].sideIndex = static_cast<int32_t>(i);
      hand.dice[i].funcGetCurrentFaces = [] { return &ShippedFaces(); };
    }
    tray->RefreshDiceValues(&hand);
    Rollmere::View_Roll_Mere_Die* first = tray->GetCurrentCollection_Die_View()->diceViews[0].Get();
    EXPECT_EQ(
        first->die->sides[static_cast<size_t>(first->showingRotationIndex)].sideImage->GetSprite(),
        sprites[0]);
  }
}

}  // namespace board_templates_test
