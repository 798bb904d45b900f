// The bingo-ball event's screens: the main popup opened by its asset path, the ball cells, and
// the rankings popup with its tabs, generated rows, podium and pull-to-refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "data/tables/haptic_ports.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/rozed/rozed_ball.h"
#include "games/session/rozed/rozed_ball_event_template.h"
#include "games/session/rozed/ui_event_bingoball_ranking.h"
#include "games/session/rozed/ui_event_rozedball.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

namespace {

namespace RB = Scripts::Event::RozedBall;
namespace T = Scripts::Event::RozedBall::Templates;
using Corvel::UI::Component::View_UI_Refresh_Scroll;

// Records each key that is looked up and returns no row, so a test can count requested vibrations
// without any haptic data.
class HapticKeys : public Game::IHapticDataTable {
 public:
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    return std::nullopt;
  }
};

// Returns the label component, whose object is already attached to the parent.
eng::Label* LabelUnder(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

class RozedBallEventTest : public window_stack_fixture::WindowStackTest {
 protected:
  // Templates and the path settings are registered before Start. Currency, ports and haptics are
  // set after it, and a test opens its popups after all of this.
  void SetUp() override {
    WindowStackTest::SetUp();
    // The rankings popup, its rows and its pull indicator as the client ships them, under the
    // GUIDs the popup names them by.
    Template("g-ranking", T::BingoballRankingName, &T::BingoballRankingPopup);
    Template(T::BingoballRankingRowGuid, T::BingoballRankingRowName,
             [] { return T::BingoballRankingRow(T::BingoballRankingRowName); });
    // Names and GUIDs differ by the suffix 1 to 3, one prefab for each podium place. The factory
    // captures the name by value because it runs after this loop's string is gone.
    for (int i = 1; i <= 3; ++i) {
      const std::string top = T::BingoballRankingTopName + std::to_string(i);
      Template(T::BingoballRankingTopGuid + std::to_string(i), top,
               [top] { return T::BingoballRankingRow(top); });
    }
    Template(T::BingoballRankingRefreshGuid, T::BingoballRankingRefreshName,
             &T::BingoballRankingRefresh);
    // The main popup is built with five lists, one for each letter, which is the number
    // ListsWalked has to report.
    Template("g-main", "UI_Event_Bingoball_Main", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UI_Event_Bingoball_Main");
      root->AddComponent<eng::LayoutRect>();
      auto* main = root->AddComponent<RB::UI_Event_Bingoball_Main>();
      for (const char* letter : {"B", "I", "N", "G", "O"}) {
        main->Container.emplace_back(eng::SceneObject::Create(letter, root)
                                         ->AddComponent<RB::UI_Event_Bingoball_RozedList>());
      }
      return root;
    });
    // Maps the event's main screen to the template registered above, which is how Open finds it
    // without being given a GUID.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"EventRozedBall": {"Main": "g-main"}})");
    Start();
    // This entry supplies the dollar sign in the "$0" that the first ranking row shows.
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-US", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
    haptics_ = std::make_shared<HapticKeys>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Enabled = true;
  }
  // The haptic table is set globally, so it is cleared before the base teardown. Otherwise later
  // tests would go on writing into this recorder.
  void TearDown() override {
    Game::HapticPorts::SetHapticDataTable(nullptr);
    WindowStackTest::TearDown();
  }
  // One frame runs before the popup is handed over, so tests look at it after its first update.
  RB::UI_Event_Bingoball_Ranking* OpenRanking() {
    auto* popup = UIManager::Instance()->Add<RB::UI_Event_Bingoball_Ranking>("g-ranking");
    driver_.Tick();
    return popup;
  }
  // Finds a tab by its type and not by its position in the list. The result is null when no toggle
  // has that type.
  static RB::UI_Event_Bingoball_Ranking_Base* Tab(RB::UI_Event_Bingoball_Ranking* popup,
                                                  RB::RankingTabType type) {
    for (const auto& info : popup->Toggles) {
      if (info.tabType == type) return info.Root.Get();
    }
    return nullptr;
  }
  std::shared_ptr<HapticKeys> haptics_;
};

TEST_F(RozedBallEventTest, TheMainPopupOpensFromTheEventsAssetPathAndCellsShowTheirBall) {
  auto* main = RB::UI_Event_Bingoball_Main::Open(RB::OpenData{});
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<RB::UI_Event_Bingoball_Main>(eUILayer::BASE), main);
  // The open data travels as a named parameter, so the popup must still hold it after opening.
  ASSERT_TRUE(main->Params.has_value());
  EXPECT_NE(main->Params->Find(RB::UI_Event_Bingoball_Main::kOpenData), nullptr);
  EXPECT_EQ(main->ListsWalked(), 5);

  // The cell is put together by hand, with its two labels assigned directly, so it needs no
  // prefab.
  eng::SceneObject* object = eng::SceneObject::Create("Cell");
  auto* cell = object->AddComponent<RB::UI_Event_RozedBall_Cell>();
  cell->TextGroup = LabelUnder(object, "Group");
  cell->TextNumber = LabelUnder(object, "Number");
  struct Case {
    RB::Group group;
    int number;
    const char* letter;
  };
  // Letter and number are passed separately and land in separate labels: group O with 75 gives "O"
  // in one and "75" in the other.
  for (const Case& c : std::vector<Case>{
           {RB::Group::B, 7, "B"}, {RB::Group::N, 42, "N"}, {RB::Group::O, 75, "O"}}) {
    cell->Init(c.group, c.number);
    EXPECT_EQ(cell->TextGroup->Text(), c.letter);
    EXPECT_EQ(cell->TextNumber->Text(), std::to_string(c.number));
  }
  cell->TextGroup = nullptr;  // a missing text is skipped
  cell->Init(RB::Group::I, 20);
  EXPECT_EQ(cell->TextNumber->Text(), "20");
}

TEST_F(RozedBallEventTest, TheRankingsOpenOnTheTotalTabWithGeneratedRows) {
  auto* popup = OpenRanking();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrTabType, RB::RankingTabType::Total);
  auto* total = Tab(popup, RB::RankingTabType::Total);
  auto* daily = Tab(popup, RB::RankingTabType::Daliy);
  EXPECT_TRUE(total->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(daily->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(daily->Rows().empty());  // exited, never filled
  // The row count is random, so the test checks the range 1 to 19 and the first row, which exists
  // at any count. Index 0 gives rank 1, while its name, trophies and cash are all zero.
  const auto& rows = total->Rows();
  ASSERT_GE(rows.size(), 1u);
  ASSERT_LE(rows.size(), 19u);
  EXPECT_EQ(rows[0]->Rank->Text(), "1");
  EXPECT_EQ(rows[0]->Nick->Text(), "0");
  EXPECT_EQ(rows[0]->Trophy->Text(), "0");
  EXPECT_EQ(rows[0]->Cash->Text(), "$0");
  // On the total tab the first row belongs on the podium and not in the scrolling list.
  EXPECT_EQ(rows[0]->GetSceneObject()->Parent()->Name(), "Top_1");

  // Turning the daily tab on while it is current changes nothing; switching enters it.
  popup->OnToggleChangedValueTotal(true);
  EXPECT_EQ(popup->CurrTabType, RB::RankingTabType::Total);
  // The first toggle belongs to the daily tab. Switching it on here, in place of calling the
  // handler, also covers the connection between the two.
  popup->Toggles[0].Toggle->SetIsOn(true);
  EXPECT_EQ(popup->CurrTabType, RB::RankingTabType::Daliy);
  EXPECT_TRUE(daily->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(total->GetSceneObject()->ActiveSelf());
  ASSERT_FALSE(daily->Rows().empty());
  // The daily tab has no podium, so even its first row goes into the list content.
  EXPECT_EQ(daily->Rows()[0]->GetSceneObject()->Parent()->Name(), "Content");
  popup->OnToggleChangedValueDaliy(true);
  EXPECT_EQ(popup->CurrTabType, RB::RankingTabType::Daliy);
}

TEST_F(RozedBallEventTest, TheTotalTabPutsItsFirstThreeOnThePodiumAndTheRestInTheList) {
  auto* popup = OpenRanking();
  auto* total =
      dynamic_cast<RB::UI_Event_Bingoball_Ranking_Total*>(Tab(popup, RB::RankingTabType::Total));
  ASSERT_NE(total, nullptr);
  eng::SceneObject* content = total->ScrollRect->Content()->GetSceneObject();
  struct Case {
    int count;
    int podium;
    int list;
  };
  // With 5 rows, three stand on the podium and two in the list, and the last has index 4, so its
  // name is "4" and its trophies 4 * 1000 = 4000. Going from 5 to 1 also shows that a new fill
  // releases the old rows.
  for (const Case& c : std::vector<Case>{{2, 2, 0}, {5, 3, 2}, {1, 1, 0}}) {
    SCOPED_TRACE(c.count);
    total->Fill(c.count);
    driver_.Tick();  // released rows go at the end of the frame
    int podium = 0;
    // Counts all children of the podium places, so a row left over from an earlier fill would show
    // up here.
    for (const auto& root : total->TopRankRoot) podium += root->ChildCount();
    EXPECT_EQ(podium, c.podium);
    int rows = 0;
    for (int i = 0; i < content->ChildCount(); ++i) {
      // Counts just the children that carry the row component, so other objects under the content
      // are not mistaken for rows.
      rows += content->GetChild(i)->GetComponent<RB::UI_Event_Bingoball_Ranking_List>() ? 1 : 0;
    }
    EXPECT_EQ(rows, c.list);
    EXPECT_EQ(static_cast<int>(total->Rows().size()), c.count);
    EXPECT_EQ(total->Rows().back()->Nick->Text(), std::to_string(c.count - 1));
    EXPECT_EQ(total->Rows().back()->Trophy->Text(), std::to_string((c.count - 1) * 1000));
  }
}

TEST_F(RozedBallEventTest, APulledAndHeldListRefillsAfterASecondAndIsReleased) {
  auto* popup = OpenRanking();
  auto* total = Tab(popup, RB::RankingTabType::Total);
  View_UI_Refresh_Scroll* refresh = total->RefreshScrollView.Get();
  // Entering twice connects once.
  popup->InitToggle(RB::RankingTabType::Total);
  EXPECT_EQ(refresh->OnDrag().ListenerCount(), 1);
  EXPECT_EQ(refresh->OnHoldBeginIndicator().ListenerCount(), 1);
  driver_.Tick(2);

  auto* content = refresh->GetSceneObject()->GetComponent<eng::ScrollView>()->Content();
  eng::PointerEventData data;
  data.delta = {0, -150};
  refresh->OnBeginDrag(data);
  // The test moves the content itself, 150 units down, before it reports the drag. Two drags at
  // the same position then have to produce a single vibration.
  content->SetAnchoredPosition({0, -150});
  refresh->OnDrag(data);
  refresh->OnDrag(data);
  EXPECT_EQ(std::count(haptics_->keys.begin(), haptics_->keys.end(), "Refreshing_Common"),
            1);  // once per pull
  refresh->OnEndDrag(data);
  // Letting go of a list pulled this far must leave it held open, which is what starts the wait
  // for the refill.
  ASSERT_TRUE(refresh->IsHolding());
  // A refill releases the old rows, so the first one is watched through a pointer that notices its
  // destruction.
  eng::ObjPtr<RB::UI_Event_Bingoball_Ranking_List> firstRow(total->Rows()[0].Get());
  driver_.SetStep(0.1);
  // The two waits bracket the one-second delay: after 0.85 s the list is still held, and after
  // about 1.15 s it has been refilled and let go.
  driver_.TickFor(0.85);
  EXPECT_TRUE(refresh->IsHolding());
  EXPECT_TRUE(firstRow.IsAlive());
  driver_.TickFor(0.3);
  EXPECT_FALSE(refresh->IsHolding());
  EXPECT_FALSE(firstRow.IsAlive());  // the list was filled anew
  EXPECT_GE(total->Rows().size(), 1u);
  EXPECT_LE(total->Rows().size(), 19u);
  EXPECT_EQ(total->Rows()[0]->Rank->Text(), "1");
}

TEST_F(RozedBallEventTest, ClosingTheRankingsWhileARefreshWaitsEndsItSafely) {
  auto* popup = OpenRanking();
  auto* total = Tab(popup, RB::RankingTabType::Total);
  View_UI_Refresh_Scroll* refresh = total->RefreshScrollView.Get();
  // Raising the hold event directly skips the drag. The refresh counts as running at once, with no
  // frame in between.
  refresh->OnHoldBeginIndicator().Invoke();
  ASSERT_TRUE(total->IsRefreshing());
  eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
  UIManager::Instance()->Remove(popup, true);
  driver_.SetStep(0.1);
  // The 1.5 s go beyond the one-second wait, so a refill that outlived the popup would run during
  // this test.
  driver_.TickFor(1.5);
  EXPECT_FALSE(object.IsAlive());
}

TEST(RozedBallRowCountTest, RowCountsStayWithinOneToNineteen) {
  // A fixed seed makes the draws repeatable. With 19 possible counts, 2000 draws give each about
  // 105 chances if they are evenly spread.
  eng::Random::InitState(7);
  // Both start outside the range, so the first draw replaces them.
  int low = 100, high = 0;
  for (int i = 0; i < 2000; ++i) {
    const int n = RB::RandomRowCount();
    low = std::min(low, n);
    high = std::max(high, n);
  }
  // Equality, and not just a bound, shows that both ends of the range are really drawn.
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 19);
}

}  // namespace
