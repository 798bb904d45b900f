// The prizes ranking's rows and own-row banner: points by the tour's kind, the prize of a
// rank, the banner by own rank and by where the own row lies, and a banner destroyed while
// it follows the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/manager_corvel_tour.h"
#include "tournaments/results/prizes_ranking_list.h"
#include "tournaments/results/tests/results_fixture.h"

namespace prizes_ranking_list_test {

namespace S = Corvel::Shared;
using Corvel::Lobby::Info_Corvel_Tour_Rank;
using Corvel::Lobby::Manager_Corvel_Tour;
using Corvel::UI::Results::Banner_UI_Prizes_Ranking_My_Ranking;
using Corvel::UI::Results::Component_UI_Prizes_Ranking_Rank;
using Corvel::UI::Results::Controller_UI_Prizes_Ranking_Infinity_Scroll_View;
using Corvel::UI::Results::Info_UI_Result_Prize;
using Corvel::UI::Results::PrizeType;
using Corvel::UI::Results::TourRankRef;

// Builds a row by hand and wires its parts to the component's fields. The same builder backs the
// list's cells, the banner's own row and the loose rows of Row(), so all three are drawn by the
// same component.
eng::SceneObject* BuildRow() {
  eng::SceneObject* root = eng::SceneObject::Create("PrizesRank");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
  auto* row = root->AddComponent<Component_UI_Prizes_Ranking_Rank>();
  row->RankingText = eng::SceneObject::Create("Rank", root)->AddComponent<eng::Label>();
  row->RankingPrizeRibbon = eng::SceneObject::Create("Ribbon", root);
  row->NameText = eng::SceneObject::Create("Name", root)->AddComponent<eng::Label>();
  row->ScoreRoot = eng::SceneObject::Create("Score", root);
  row->ScoreText =
      eng::SceneObject::Create("ScoreText", row->ScoreRoot.Get())->AddComponent<eng::Label>();
  row->ScoreGemIcon = eng::SceneObject::Create("GemIcon", row->ScoreRoot.Get());
  row->ScoreCashIcon = eng::SceneObject::Create("CashIcon", row->ScoreRoot.Get());
  // Gem goes in before cash, so ResultPrizeInfos[0] is the gem prize and [1] the cash prize; the
  // tests index them by that order.
  for (PrizeType kind : {PrizeType::Gem, PrizeType::Cash}) {
    Info_UI_Result_Prize prize;
    prize.PrizeType = kind;
    prize.Root = eng::SceneObject::Create(kind == PrizeType::Gem ? "GemPrize" : "CashPrize", root);
    prize.PrizeGem = eng::SceneObject::Create("Gem", prize.Root.Get())->AddComponent<eng::Label>();
    prize.PrizeCash =
        eng::SceneObject::Create("Cash", prize.Root.Get())->AddComponent<eng::Label>();
    row->ResultPrizeInfos.push_back(prize);
  }
  return root;
}

S::ItemTypeValue Item(S::REWARD_TYPE type, double value) {
  S::ItemTypeValue item;
  item.type = type;
  item.value = rt::Decimal(value);
  return item;
}

// The nickname is made from the rank, so rank 16 becomes "P16" and a test can tell from a drawn
// name which entry it came from. Rank 0 makes an unranked entry.
TourRankRef Entry(int rank, bool me, double points = 10,
                  S::ENTRY_FEE_TYPE type = S::ENTRY_FEE_TYPE::GEM) {
  auto entry = std::make_shared<Info_Corvel_Tour_Rank>();
  entry->rank = rank;
  entry->IsMe = me;
  entry->zq_point = rt::Decimal(points);
  entry->EntryFeeType = type;
  entry->nickname = rt::NStr("P" + std::to_string(rank));
  return entry;
}

class PrizesRankingListTest : public results_fixture::ResultsTest {
 protected:
  // Rank 1 is paid in gems and cash, rank 2 in two kinds of cash. Other ranks have no line in the
  // table, which is how a test gets an unpaid row.
  void SetUp() override {
    ResultsTest::SetUp();
    // MakeList puts this key in the banner's RankingComponentPrefab, and the name registered below
    // in the list's cell template. The strings have to stay the same in both places.
    Template("g-rank", "PrizesRank", [] { return BuildRow(); });
    eng::TemplateRegistry::Register("PrizesRankCell", [] { return BuildRow(); });
    Start();
    Manager_Corvel_Tour::RewardTable table;
    table[1] = {Item(S::REWARD_TYPE::GEM, 500), Item(S::REWARD_TYPE::CASH, 2)};
    table[2] = {Item(S::REWARD_TYPE::REAL_CASH, 1.5), Item(S::REWARD_TYPE::CASH, 0.25)};
    Manager_Corvel_Tour::Instance().SetRewardTable(table);
  }
  // Draws one entry without a list or a canvas; the row takes its data as a boxed shared entry.
  Component_UI_Prizes_Ranking_Rank* Row(const TourRankRef& entry) {
    auto* row = BuildRow()->GetComponent<Component_UI_Prizes_Ranking_Rank>();
    row->SetData({rt::Box(entry)});
    return row;
  }
  // A list of `count` entries, the own one at ownIndex, in an 800-high view.
  Controller_UI_Prizes_Ranking_Infinity_Scroll_View* MakeList(int count, int ownIndex,
                                                              int ownRank) {
    // List and banner both hang under this canvas, so destroying canvas_ takes both away. The
    // members banner_ and canvas_ follow the latest call; an earlier list is no longer reachable
    // through them.
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::LayoutRect>();
    canvas->AddComponent<eng::Canvas>();
    eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", canvas);
    // Eight rows of 100 fit into this height of 800; the places and scroll offsets in the tests
    // are chosen from these two numbers.
    scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 800});
    scroll->AddComponent<eng::ScrollView>();
    auto* view = scroll->AddComponent<InfinityScrollView>();
    view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
    view->m_Prefabs = {
        std::make_shared<eng::ObjectTemplate>("Assets/UI/PrizesRankCell.prefab", "PrizesRankCell")};
    auto* controller = scroll->AddComponent<Controller_UI_Prizes_Ranking_Infinity_Scroll_View>();
    std::vector<TourRankRef> entries;
    // The own entry takes ownRank whatever its place, while the others are ranked by place plus
    // one. That lets an unranked entry with rank 0 sit at index 29.
    for (int i = 0; i < count; ++i)
      entries.push_back(Entry(i == ownIndex ? ownRank : i + 1, i == ownIndex));
    controller->Set(entries);
    controller->ReLoadData(true);
    eng::SceneObject* bannerObject = eng::SceneObject::Create("Banner", canvas);
    banner_ = bannerObject->AddComponent<Banner_UI_Prizes_Ranking_My_Ranking>();
    banner_->RankingBannerRoot =
        eng::SceneObject::Create("BannerRoot", bannerObject)->AddComponent<eng::LayoutRect>();
    banner_->RankingBannerRoot->SetSizeDelta({400, 100});
    banner_->RankingComponentPrefab = "g-rank";
    canvas_ = canvas;
    return controller;
  }
  // Moves the content, then raises the value-changed event and refreshes the list by hand, so the
  // cells and whoever listens to the scroll see the new offset without a frame being run. A larger
  // y means further down the list.
  static void ScrollTo(Controller_UI_Prizes_Ranking_Infinity_Scroll_View* list, float y) {
    list->GetContentsRectTransform()->SetAnchoredPosition({0, y});
    list->ScrollView()->OnValueChanged({0, y});
    list->ForceRefreshScrollRect();
  }

  Banner_UI_Prizes_Ranking_My_Ranking* banner_ = nullptr;
  eng::SceneObject* canvas_ = nullptr;
};

TEST_F(PrizesRankingListTest, PointsFollowTheToursKindAndZeroHidesThem) {
  // Gem points lose their fraction instead of being rounded: 12.75 gives 12, where rounding would
  // give 13. The cash tour below keeps both decimals of the same number.
  Component_UI_Prizes_Ranking_Rank* gem = Row(Entry(3, false, 12.75, S::ENTRY_FEE_TYPE::GEM));
  EXPECT_EQ(gem->ScoreText->Text(), "12");
  EXPECT_TRUE(gem->ScoreGemIcon->ActiveSelf());
  EXPECT_FALSE(gem->ScoreCashIcon->ActiveSelf());
  EXPECT_TRUE(gem->RankingText->GetSceneObject()->ActiveSelf())
      << "the rank text shows for every rank";
  Component_UI_Prizes_Ranking_Rank* cash = Row(Entry(3, false, 12.75, S::ENTRY_FEE_TYPE::CASH));
  EXPECT_EQ(cash->ScoreText->Text(), "12.75");
  EXPECT_TRUE(cash->ScoreCashIcon->ActiveSelf());
  // Zero points switch off the whole score part, not just its text.
  Component_UI_Prizes_Ranking_Rank* none = Row(Entry(3, false, 0));
  EXPECT_FALSE(none->ScoreRoot->ActiveSelf());
}

TEST_F(PrizesRankingListTest, ARanksPrizeShowsGemsFirstAndAddsTheCashKinds) {
  // The table pays rank 1 both 500 gems and 2 cash, yet the gem prize alone shows.
  Component_UI_Prizes_Ranking_Rank* first = Row(Entry(1, false));
  EXPECT_TRUE(first->ResultPrizeInfos[0].Root->ActiveSelf());
  EXPECT_FALSE(first->ResultPrizeInfos[1].Root->ActiveSelf());
  EXPECT_TRUE(first->RankingPrizeRibbon->ActiveSelf());
  // 1.5 real cash and 0.25 cash make 1.75. The text is searched, not compared whole, which leaves
  // the currency format around the number open.
  Component_UI_Prizes_Ranking_Rank* second = Row(Entry(2, false));
  EXPECT_TRUE(second->ResultPrizeInfos[1].Root->ActiveSelf());
  EXPECT_NE(second->ResultPrizeInfos[1].PrizeCash->Text().find("1.75"), std::string::npos)
      << second->ResultPrizeInfos[1].PrizeCash->Text();
  Component_UI_Prizes_Ranking_Rank* unpaid = Row(Entry(9, false));
  EXPECT_FALSE(unpaid->RankingPrizeRibbon->ActiveSelf());
}

TEST_F(PrizesRankingListTest, TheBannerFollowsTheOwnRow) {
  // Two conditions meet here: the own rank must be unranked or at least the limit of 5 passed
  // below, and the own row must lie out of view. Index 4 starts at 400 and is inside the 800-high
  // view; index 29 starts at 2900 and is not.
  struct Case {
    const char* name;
    int ownIndex;
    int ownRank;
    bool banner;
  };
  const Case cases[] = {
      {"own rank 4", 3, 4, false},
      {"own rank 5, drawn in view", 4, 5, false},
      {"own rank 30, never drawn", 29, 30, true},
      {"unranked, never drawn", 29, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Controller_UI_Prizes_Ranking_Infinity_Scroll_View* list = MakeList(30, c.ownIndex, c.ownRank);
    const TourRankRef own = list->DataList()[static_cast<std::size_t>(c.ownIndex)];
    banner_->SetMyRankingBanner(list, own, 5);
    banner_->SetScrollRectHeight();
    list->ForceRefreshScrollRect();
    EXPECT_EQ(banner_->Visible(), c.banner);
    // The banner's row is made by rank alone, so rank 5 has one even though its banner stays
    // hidden while the list row is in view.
    EXPECT_EQ(banner_->BannerRow() != nullptr, c.ownRank < 1 || c.ownRank >= 5);
    // Each case builds a whole new list, so the old one goes first together with its banner.
    eng::DestroyImmediate(canvas_);
  }

  // The own row at the 16th place: below the view, in it, then scrolled off the top.
  Controller_UI_Prizes_Ranking_Infinity_Scroll_View* list = MakeList(30, 15, 16);
  banner_->SetMyRankingBanner(list, list->DataList()[15], 5);
  banner_->SetScrollRectHeight();
  // Row 15 covers 1500 to 1600. At offset 1000 the view spans 1000 to 1800 and holds it; at 200
  // the view ends at 1000, above it; at 2000 the row has passed the top.
  ScrollTo(list, 1000);
  EXPECT_FALSE(banner_->Visible()) << "in view";
  ScrollTo(list, 200);
  EXPECT_TRUE(banner_->Visible()) << "below the view";
  ScrollTo(list, 2000);
  EXPECT_FALSE(banner_->Visible()) << "off the top";
  // The banner's row keeps the own entry's data while the banner is hidden.
  EXPECT_EQ(banner_->BannerRow()->NameText->Text(), "P16");
}

TEST_F(PrizesRankingListTest, ABannerDestroyedWhileItFollowsTheListStopsQuietly) {
  Controller_UI_Prizes_Ranking_Infinity_Scroll_View* list = MakeList(30, 29, 30);
  banner_->SetMyRankingBanner(list, list->DataList()[29], 5);
  // The banner alone is destroyed, after it was tied to the list. The two scrolls then run through
  // whatever it left registered there.
  eng::DestroyImmediate(banner_->GetSceneObject());
  ScrollTo(list, 300);
  ScrollTo(list, 600);  // the list scrolls on after its banner is gone
  EXPECT_EQ(list->DataList().size(), 30u);
}

}  // namespace prizes_ranking_list_test
