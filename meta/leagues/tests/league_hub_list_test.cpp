// The leagues hub's ranked list: rows per place, their texts and marks, their heights before
// and after a game, and where the list scrolls for the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_list.h"
#include "testing/frame_driver.h"

namespace league_hub_list_test {

using KVX::KVXLayout;
using ZVM::Leagues::Data_ZVM_Leagues_Participant;
using ZVM::Leagues::Manager_ZVM_Leagues;
using Row = ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item;
using List = ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_List;

// A concrete manager with its update and storage hooks emptied, so the tier a test fills stays as
// written.
class ListLeagues final : public Manager_ZVM_Leagues {
 public:
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}
};

eng::LayoutRect* Rect(const char* name, eng::Vector2 size, eng::Transform* parent) {
  auto* rect = eng::SceneObject::Create(name)->AddComponent<eng::LayoutRect>();
  if (parent != nullptr) rect->SetParent(parent, false);
  rect->SetSizeDelta(size);
  return rect;
}

// Builds a row with its child parts wired by hand. The human's row differs from the bots' in its
// height, 150 against 100 in this fixture, and in its edit container.
Row* MakeRow(const char* name, float height, eng::Transform* parent, bool human) {
  eng::LayoutRect* rect = Rect(name, {300.0f, height}, parent);
  // Rows stand on the bottom of the content, their heights measured from there.
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  // With the pivot on the lower edge too, a row's height never shifts its anchored y, so rows of
  // 150 and 100 compare directly.
  rect->SetPivot({0.5f, 0.0f});
  eng::SceneObject* object = rect->GetSceneObject();
  auto* row = object->AddComponent<Row>();
  row->rectTransform = rect;
  auto label = [object](const char* part) {
    return eng::SceneObject::Create(part, object)->AddComponent<eng::Label>();
  };
  row->rankNumberLabel = label("Rank");
  row->avatarName = label("Name");
  row->pointsNumberLabel = label("Points");
  row->pointsReceivedBadgeImage =
      eng::SceneObject::Create("Badge", object)->AddComponent<eng::Image>();
  // A child of the badge image, so hiding the badge hides the number on it.
  row->pointsReceivedLabel =
      eng::SceneObject::Create("Received", row->pointsReceivedBadgeImage->GetSceneObject())
          ->AddComponent<eng::Label>();
  row->movementIcon = eng::SceneObject::Create("Arrow", object)->AddComponent<eng::Image>();
  row->movementUpSprite =
      eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
  row->movementDownSprite =
      eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
  if (human) row->editContainer = eng::SceneObject::Create("Edit", object);
  return row;
}

class LeagueHubListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    leagues = eng::SceneObject::Create("Leagues")->AddComponent<ListLeagues>();
    leagues->leaguesConfiguration = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
    leagues->leaguesConfiguration->tierDefinitions.resize(2);  // tier 1 is the top tier of 20
    leagues->leaguesConfiguration->tierDefinitions[0].pointsBadgeSprite =
        eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));

    eng::LayoutRect* viewport = Rect("List", {300.0f, 400.0f}, nullptr);
    scroll = viewport->GetSceneObject()->AddComponent<eng::ScrollView>();
    // The starting height of 450 goes with the two rows made below. Every expected height counts
    // up from it by 130 per copied bot.
    content = Rect("Content", {300.0f, 450.0f}, viewport);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetVertical(true);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(eng::ScrollView::MovementType::Unrestricted);
    list = viewport->GetSceneObject()->AddComponent<List>();
    list->scrollRect = scroll;
    list->player = MakeRow("Player", 150.0f, content, true);
    // One bot row is the pattern for the rest: a tier of 20 needs 19, hence 18 copies.
    list->bots = {MakeRow("Bot", 100.0f, content, false)};
  }

  // A tier of `size` in ranking order with the human at `rank`, previously at `previous`;
  // the bots it passed were one place higher before.
  void Tier(int32_t size, int32_t rank, int32_t previous) {
    // Size 20 goes with the top tier and other sizes with tier 0, so tier index and row count stay
    // in agreement.
    leagues->humanPlayerCurrentLeagueTier = size == 20 ? 1 : 0;
    leagues->sortedParticipantsInTier.clear();
    for (int32_t k = 1; k <= size; ++k) {
      const bool human = k == rank;
      // Points fall by 10 per place, 990 for 1st down to 800 for 20th, so ranking order and points
      // order agree. Bot ids start above 100 and can't meet the human's 1.
      Data_ZVM_Leagues_Participant p(
          human, 1000 - 10 * k, human ? "Me" : "Bot " + std::to_string(k), human ? 1 : 100 + k, "");
      p.currentRankInTier = k;
      // For 4th after 6th, bots 5 and 6 get earlier places 4 and 5 while bots 3 and 7 keep theirs,
      // so the earlier ranks are still a full set of 1 to 10. When the human fell, no bot meets
      // the condition.
      p.previousRankInTier = human ? previous : (k >= rank && k <= previous ? k - 1 : k);
      leagues->sortedParticipantsInTier.push_back(p);
    }
  }
  // Goes by the rank a row holds now, so a row fetched before another Populate may stand for
  // someone else. The human's own rank gives null.
  Row* BotAtRank(int32_t rank) const {
    for (Row* row : list->GetLeaderboardBots()) {
      if (row->GetRank() == rank) return row;
    }
    return nullptr;
  }

  testing_support::FrameDriver driver;
  ListLeagues* leagues = nullptr;
  eng::ScrollView* scroll = nullptr;
  eng::LayoutRect* content = nullptr;
  List* list = nullptr;
};

TEST_F(LeagueHubListTest, ATopTierListHasTwentyRowsAndGrowsByARowAndAGapPerCopy) {
  Tier(20, 8, 8);
  list->Populate(false);
  EXPECT_EQ(list->GetLeaderboardBots().size(), 19u);
  // 18 copies at 100 plus a gap of 30 add 2340 to the first 450, which makes 2790.
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 450.0f + 18 * (100.0f + 30.0f));
  // Each row sits at its place's sibling position, ranked from the top.
  EXPECT_EQ(list->GetLeaderboardPlayer()->GetTransform()->SiblingIndex(), 7);
  EXPECT_EQ(BotAtRank(20)->GetTransform()->SiblingIndex(), 19);
  // A second fill reuses the rows.
  list->Populate(false);
  EXPECT_EQ(list->GetLeaderboardBots().size(), 19u);
  // Growing again from the present height would give 5130 here, so a second fill must not add the
  // copies' room twice.
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 450.0f + 18 * (100.0f + 30.0f));
}

// A player who leaves the top tier for a tier of ten sees ten rows: the rows the larger tier
// needed leave the list and give back their room, and come back when a larger tier is filled.
TEST_F(LeagueHubListTest, ASmallerTierLeavesNoRowOfTheLargerOneInTheList) {
  const float step = 100.0f + 30.0f;
  Tier(20, 8, 8);
  list->Populate(false);
  Tier(10, 3, 3);
  list->Populate(false);
  std::vector<std::string> shown;
  // Walks the content's children in sibling order and keeps the active ones. Unneeded rows may
  // remain as hidden children, and a row out of order shows up as well as one too many.
  for (int i = 0; i < content->GetTransform()->ChildCount(); ++i) {
    eng::SceneObject* child = content->GetTransform()->GetChild(i)->GetSceneObject();
    if (child->ActiveSelf()) shown.push_back(child->GetComponent<Row>()->avatarName->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Bot 1", "Bot 2", "Me", "Bot 4", "Bot 5", "Bot 6",
                                             "Bot 7", "Bot 8", "Bot 9", "Bot 10"}));
  EXPECT_EQ(list->GetLeaderboardBots().size(), 9u) << "the rows in the list";
  // Ten rows are nine bots, so eight copies: 450 + 8 * 130 = 1490.
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 450.0f + 8 * step);
  for (Row* bot : list->GetLeaderboardBots()) EXPECT_LE(bot->GetRank(), 10);
  Tier(20, 12, 12);
  list->Populate(false);
  EXPECT_EQ(list->GetLeaderboardBots().size(), 19u);
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 450.0f + 18 * step);
  // A row hidden for the smaller tier must be switched on again, not merely renumbered.
  EXPECT_TRUE(BotAtRank(20)->GetSceneObject()->ActiveSelf());
}

TEST_F(LeagueHubListTest, RowsShowRankPointsAndTheLastGamesPoints) {
  Tier(10, 3, 3);
  leagues->sortedParticipantsInTier[2].currentPoints = 1250;
  leagues->sortedParticipantsInTier[2].pointsReceivedInLastGame = 0;
  leagues->sortedParticipantsInTier[0].pointsReceivedInLastGame = 12;
  leagues->sortedParticipantsInTier[1].pointsReceivedInLastGame = -5;
  leagues->sortedParticipantsInTier[3].pointsReceivedInLastGame = 0;
  list->Populate(false);
  Row* human = list->GetLeaderboardPlayer();
  EXPECT_EQ(human->rankNumberLabel->Text(), "3.");
  EXPECT_EQ(human->pointsNumberLabel->Text(), "1,250");
  EXPECT_EQ(human->avatarName->Text(), "Me");
  EXPECT_EQ(human->pointsReceivedBadgeImage->GetSprite(),
            leagues->leaguesConfiguration->tierDefinitions[0].pointsBadgeSprite);
  struct Case {
    Row* row;
    bool shown;
    const char* text;
  };
  for (Row* row : {human, BotAtRank(1), BotAtRank(2), BotAtRank(4)}) {
    EXPECT_FALSE(row->pointsReceivedBadgeImage->GetSceneObject()->ActiveSelf())
        << "hidden until the game's points show";
    row->UpdatePointsReceivedLabel();
  }
  // A zero from the last game reads "0" on the human's row but keeps a bot's badge hidden. Gains
  // carry a plus sign.
  const Case cases[] = {{human, true, "0"},
                        {BotAtRank(1), true, "+12"},
                        {BotAtRank(2), true, "-5"},
                        {BotAtRank(4), false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row->avatarName->Text());
    EXPECT_EQ(c.row->pointsReceivedBadgeImage->GetSceneObject()->ActiveSelf(), c.shown);
    EXPECT_EQ(c.row->pointsReceivedLabel->Text(), c.text);
  }
}

TEST_F(LeagueHubListTest, TheArrowShowsTheRankChangeAtSixTenthsOfItsAlpha) {
  Tier(10, 4, 6);
  list->Populate(false);
  Row* human = list->GetLeaderboardPlayer();
  EXPECT_TRUE(human->movementIcon->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(human->movementIcon->GetSprite(), human->movementUpSprite);
  EXPECT_FALSE(BotAtRank(5)->movementIcon->GetSceneObject()->ActiveSelf())
      << "bot rows show no arrow until the game's marks";
  BotAtRank(5)->UpdateMovementIcon();  // passed: from 4th to 5th
  EXPECT_TRUE(BotAtRank(5)->movementIcon->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(BotAtRank(5)->movementIcon->GetSprite(), BotAtRank(5)->movementDownSprite);
  EXPECT_FLOAT_EQ(human->movementIcon->Alpha(), 0.6f);
  human->SetMovementIconAlpha(0.5f);
  // The argument is a share of the arrow's full 0.6, so 0.5 gives 0.3. The points badge below has
  // no such scale and takes 0.5 as it is.
  EXPECT_FLOAT_EQ(human->movementIcon->Alpha(), 0.3f);
  human->SetPointsBadgeAlpha(0.5f);
  EXPECT_FLOAT_EQ(human->pointsReceivedBadgeImage->Alpha(), 0.5f);
}

TEST_F(LeagueHubListTest, RowsStandAtTheirPlacesBeforeTheGameThenAtTheirFinalPlaces) {
  Tier(10, 4, 6);
  // True asks for the places held before the game; PositionLeaderboardParticipants then moves the
  // rows to their current ones.
  list->Populate(true);
  // s + (N - k) * (h + s), plus the taller player row's extra height above it.
  auto at = [](int32_t k) { return 30.0f + static_cast<float>(10 - k) * 130.0f; };
  // With N = 10, 6th place is 30 + 4 * 130 = 550.
  EXPECT_FLOAT_EQ(list->GetLeaderboardPlayer()->rectTransform->AnchoredPosition().y, at(6));
  // 4th place is 30 + 6 * 130 = 810, and this bot still stands above the player, whose row is 50
  // taller than a bot's, so 860.
  EXPECT_FLOAT_EQ(BotAtRank(5)->rectTransform->AnchoredPosition().y, at(4) + 50.0f)
      << "passed: one place higher";
  EXPECT_FLOAT_EQ(BotAtRank(6)->rectTransform->AnchoredPosition().y, at(5) + 50.0f);
  EXPECT_FLOAT_EQ(BotAtRank(7)->rectTransform->AnchoredPosition().y, at(7));
  EXPECT_FLOAT_EQ(BotAtRank(3)->rectTransform->AnchoredPosition().y, at(3) + 50.0f);
  list->PositionLeaderboardParticipants();
  EXPECT_FLOAT_EQ(list->GetLeaderboardPlayer()->rectTransform->AnchoredPosition().y, at(4));
  // Now below the player, the bot loses the extra 50: 30 + 5 * 130 = 680.
  EXPECT_FLOAT_EQ(BotAtRank(5)->rectTransform->AnchoredPosition().y, at(5));
  EXPECT_FLOAT_EQ(BotAtRank(3)->rectTransform->AnchoredPosition().y, at(3) + 50.0f);
  EXPECT_FLOAT_EQ(BotAtRank(10)->rectTransform->AnchoredPosition().y, 30.0f);
}

TEST_F(LeagueHubListTest, TheListOpensWhereThePlayerIs) {
  struct Case {
    const char* name;
    int32_t size, rank, previous;
    int where;  // 0 bottom, 1 top, 2 centred on the player
  };
  const Case cases[] = {
      {"5th after 10th", 10, 5, 10, 0},
      {"4th after 6th", 10, 4, 6, 1},
      {"8th", 10, 8, 8, 0},
      {"top tier 10th after 12th", 20, 10, 12, 2},
      {"top tier 16th", 20, 16, 16, 0},
      {"top tier 3rd", 20, 3, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tier(c.size, c.rank, c.previous);
    list->Populate(false);
    // Starting in the middle means a scroll that does nothing fails the top and bottom cases.
    scroll->SetVerticalNormalizedPosition(0.5f);
    list->ScrollToPlayer(false);
    const float position = scroll->VerticalNormalizedPosition();
    if (c.where == 0) {
      EXPECT_NEAR(position, 0.0f, 1e-4f);
    }
    if (c.where == 1) {
      EXPECT_NEAR(position, 1.0f, 1e-4f);
    }
    if (c.where == 2) {
      EXPECT_GT(position, 0.05f);
      EXPECT_LT(position, 0.95f);
    }
  }
  Tier(10, 4, 6);
  list->Populate(false);
  // With true the list opens at the earlier 6th place, at the bottom, where the same tier with
  // false opened at the top for 4th.
  list->ScrollToPlayer(true);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(LeagueHubListTest, AFooterCoversLowRanksExceptOnALandscapePhone) {
  // The layout is shared static state, so it is put back at the end; EXPECT failures do not leave
  // the test early.
  const KVXLayout saved = KVX::KVXUIManager::currentLayout;
  struct Case {
    KVXLayout layout;
    int32_t size, rank;
    bool covered;
  };
  const KVXLayout portrait(KVXLayout::LayoutDevices::Phone, KVXLayout::LayoutOrientations::Portrait,
                           KVXLayout::LayoutAspectRatios::SixteenNine);
  const KVXLayout landscape(KVXLayout::LayoutDevices::Phone,
                            KVXLayout::LayoutOrientations::Landscape,
                            KVXLayout::LayoutAspectRatios::SixteenNine);
  const KVXLayout tabletLandscape(KVXLayout::LayoutDevices::Tablet,
                                  KVXLayout::LayoutOrientations::Landscape,
                                  KVXLayout::LayoutAspectRatios::FourThree);
  // Both sizes switch at the fourth place from the bottom: 7th of 10 and 17th of 20 are covered,
  // 6th and 16th are not. On a landscape phone even 10th stays clear, on a landscape tablet 7th
  // does not.
  const Case cases[] = {{portrait, 10, 7, true},    {portrait, 10, 6, false},
                        {landscape, 10, 10, false}, {tabletLandscape, 10, 7, true},
                        {portrait, 20, 16, false},  {portrait, 20, 17, true}};
  for (const Case& c : cases) {
    KVX::KVXUIManager::currentLayout = c.layout;
    Tier(c.size, c.rank, c.rank);
    list->Populate(false);
    EXPECT_EQ(list->IsPlayerCoveredByFooterPopUp(), c.covered) << c.size << " " << c.rank;
  }
  KVX::KVXUIManager::currentLayout = saved;
}

TEST_F(LeagueHubListTest, UncoveringThePlayerClosesInOnTheBottomOverOneSecond) {
  Tier(10, 9, 9);
  list->Populate(false);
  // From the top the scroll has its whole way to go, so a halfway reading means something.
  scroll->SetVerticalNormalizedPosition(1.0f);
  auto* tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  auto step = [tweens](int frames) {
    // Each call hands the tween manager 0.1 s directly, so time moves only when the test steps it.
    for (int i = 0; i < frames; ++i) tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  };
  auto tween = list->ScrollLeaderboardToTopOfFooter();
  tween->Start();
  step(5);
  const float halfway = scroll->VerticalNormalizedPosition();
  EXPECT_GT(halfway, 0.01f);
  EXPECT_LT(halfway, 0.99f);
  // Five and six steps make 1.1 s, one step past the end, so rounding in the summed times can't
  // leave the tween short.
  step(6);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace league_hub_list_test
