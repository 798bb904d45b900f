// The quest tab inside the lobby's tab contract: selecting it reports the quest-complete
// badge seen without waiting and writes the "Missions" event, also on an account change while
// hidden; a locked "MISSIONS_TAB" leaves no quest tab to reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/login/process/login_ports.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/lobby_tab_listeners.h"
#include "lobby/quest_lobby_tab.h"
#include "lobby/ranking_ui_lobby_tab.h"
#include "net/protocol/lobby_records.h"
#include "quests/minigames/renewal_ui_mini_game_list.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace quest_tab_test {

namespace L = Corvel::Lobby;
namespace Q = Corvel::Quest;
namespace S = Corvel::Shared;

// Stands in for the login module's outgame port and counts wallet refreshes, so a test can tell
// how many times a selection ran.
struct Outgame final : Corvel::Account::ILoginOutgamePort {
  int wallets = 0;
  void OpenHelpCS() override {}
  void UpdateWallet() override { ++wallets; }
};

class QuestTabTest : public popup_server_fixture::PopupServerTest {
 protected:
  // Builds the smallest panel the quest tab can work with: both lists hang below UiRoot, and the
  // quest component and the lobby tab share one scene object. Init comes last, once the children
  // it has to set up exist.
  void SetUp() override {
    PopupServerTest::SetUp();
    // Selecting the tab sends this request, so every test needs a reply in place for it, even
    // those that don't check the badge.
    Answer("ILobbyService/ClearReddot", S::Base_Response{});
    Start();
    Connect();
    outgame_ = std::make_shared<Outgame>();
    Corvel::Account::LoginPorts::SetOutgame(outgame_);
    eng::SceneObject* panel = eng::SceneObject::Create("Quest_UI_Lobby_Tab");
    panel->AddComponent<eng::LayoutRect>();
    quest_ = panel->AddComponent<Q::Quest_UI_Lobby_Tab>();
    eng::SceneObject* lists = eng::SceneObject::Create("UiRoot", panel);
    quest_->UiRoot = lists;
    eng::SceneObject::Create("Games", lists)->AddComponent<Q::Renewal_UI_Mini_Game_List>();
    eng::SceneObject* quests = eng::SceneObject::Create("Quests", lists);
    // AddComponent returns the new component, so its page root is set in the same statement, ahead
    // of the tab's Init.
    quests->AddComponent<Q::Renewal_UI_Quest_List>()->QuestComponentRoot =
        eng::SceneObject::Create("Pages", quests);
    tab_ = panel->AddComponent<L::Quest_Lobby_Tab>();
    tab_->Init();
  }
  void TearDown() override {
    // The port is registered globally, so it is cleared here to keep this test's counter from
    // receiving calls made after the test.
    Corvel::Account::LoginPorts::SetOutgame(nullptr);
    PopupServerTest::TearDown();
  }

  std::shared_ptr<Outgame> outgame_;
  Q::Quest_UI_Lobby_Tab* quest_ = nullptr;
  L::Quest_Lobby_Tab* tab_ = nullptr;
};

TEST_F(QuestTabTest, SelectingReportsTheBadgeSeenAndWritesTheMissionsEventAlsoOnAnAccountChange) {
  ASSERT_NE(quest_->UiMiniGameListRenewal(), nullptr);
  EXPECT_TRUE(quest_->UiMiniGameListRenewal()->IsInitialized());
  ASSERT_NE(quest_->UiQuestListRenewal(), nullptr);
  // Capturing has to begin before the selection, because the event line is written during that
  // call.
  eng::LogCapture logs;
  tab_->OnSelected(L::LobbyTab::SelectType::ButtonClick);
  // The wallet count and the log line are checked without a tick in between, so both must happen
  // inside OnSelected. The badge request travels to the server and needs TickUntil.
  EXPECT_EQ(outgame_->wallets, 1);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "### AddEvent:Missions"));
  ASSERT_TRUE(TickUntil([&] { return Requests("ILobbyService/ClearReddot").size() == 1; }));
  EXPECT_EQ(Requests("ILobbyService/ClearReddot")[0], "2") << "QUEST_COMPLETE";
  // The account change runs the selection work again with no new OnSelected call, which takes both
  // the request count and the wallet count from 1 to 2.
  tab_->OnChangedInfo_Account();
  ASSERT_TRUE(TickUntil([&] { return Requests("ILobbyService/ClearReddot").size() == 2; }));
  EXPECT_EQ(outgame_->wallets, 2);
  quest_->RefreshCanPlayGames(true);
  EXPECT_TRUE(quest_->UiMiniGameListRenewal()->CanPlayGames());
}

TEST_F(QuestTabTest, ALockedMissionsSwitchLeavesNoQuestTabToReach) {
  // Shows the tab can be reached before the lock, so the null result further down comes from the
  // switch alone.
  EXPECT_EQ(Q::Quest_UI_Lobby_Tab::GetLobbyQuestTab(), quest_);
  Q::Quest_UI_Lobby_Tab::RefreshMission_Quest();
  // This first refresh gives the baseline of 1; the same value after the lock proves the second
  // call did nothing.
  EXPECT_EQ(quest_->QuestListRefreshes(), 1);
  auto lobby = rt::New<S::LobbyInfo>();
  S::Contents entry;
  entry.key = "MISSIONS_TAB";
  entry.is_on = 0;
  lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{entry});
  // The tab isn't initialised again after this, so the lookup has to read the switch at the time
  // of each call.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  EXPECT_EQ(Q::Quest_UI_Lobby_Tab::GetLobbyQuestTab(), nullptr);
  Q::Quest_UI_Lobby_Tab::RefreshMission_Quest();
  // Both static calls run while the lookup gives null, so they must return quietly. The panel
  // itself still exists, which is why quest_ can still be read below.
  Q::Quest_UI_Lobby_Tab::Tab_Change_Mission_Category(S::QUEST_TYPE::WEEKLY);
  EXPECT_EQ(quest_->QuestListRefreshes(), 1);
  EXPECT_NE(quest_->UiQuestListRenewal()->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY);
}

// Every tab step reaches the quest list: set up with the page scroll, selected (its quests
// loaded) it updates its page at most every half second, released it stops and the mini-game
// row returns to its start.
TEST_F(QuestTabTest, TheQuestListHearsEveryTabStepAndTheMiniGameRowResetsOnRelease) {
  Q::Renewal_UI_Quest_List* list = quest_->UiQuestListRenewal();
  ASSERT_NE(list, nullptr);
  tab_->OnSelected(L::LobbyTab::SelectType::ButtonClick);
  EXPECT_TRUE(list->IsSelected());
  // Twelve steps of 0.1 make 1.2 seconds, which passes the half-second mark twice and leaves about
  // 0.2 over. If float rounding pushed each update to the sixth step, the count would still be 2.
  for (int i = 0; i < 12; ++i) tab_->OnUpdate(0.1f);
  EXPECT_EQ(list->PageUpdates(), 2) << "one page update after each half second";
  tab_->OnReselected();
  tab_->OnPreRelease();
  // OnPreRelease alone must not stop the updates; that happens in OnReleased.
  EXPECT_TRUE(list->CanUpdateUI());
  Q::Renewal_UI_Mini_Game_List* games = quest_->UiMiniGameListRenewal();
  eng::SceneObject* row = eng::SceneObject::Create("Row", games->GetSceneObject());
  games->MiniGameListRoot.IconRoot = row;
  // Any non-zero x would do: it makes the return to 0 on release visible.
  row->GetTransform()->SetLocalPosition(eng::Vector3(-340, 0, 0));
  tab_->OnReleased();
  EXPECT_FALSE(list->CanUpdateUI());
  EXPECT_FALSE(list->IsSelected());
  EXPECT_EQ(row->GetTransform()->LocalPosition().x, 0.0f);
  // Another 1.2 seconds would add two updates if the list were still running, so an unchanged
  // count shows it has stopped.
  for (int i = 0; i < 12; ++i) tab_->OnUpdate(0.1f);
  EXPECT_EQ(list->PageUpdates(), 2);
}

TEST_F(QuestTabTest, TheQuestListIsSetUpWithThePageScroll) {
  auto* pages = eng::SceneObject::Create("Pages")->AddComponent<eng::ScrollView>();
  tab_->SetParentScrollRect(pages);
  // SetUp already ran Init without a page scroll, so it is run again to pass the scroll on to the
  // list.
  tab_->Init();
  EXPECT_EQ(quest_->UiQuestListRenewal()->ParentScrollRect(), pages);
}

}  // namespace quest_tab_test

namespace quest_tab_test {

// A results list that records the tab steps it hears.
class HeardList : public eng::Cloneable<HeardList>,
                  public L::ILobbyTabOnInitListener,
                  public L::ILobbyTabOnSelectingListener,
                  public L::ILobbyTabOnSelectedListener,
                  public L::ILobbyTabOnReleasedListener,
                  public L::ILobbyTabOnReselectedListener {
 public:
  // Keeps the steps in call order, so one comparison checks order, repeats and omissions together.
  std::vector<std::string> heard;
  eng::ScrollView* scroll = nullptr;
  void OnTabInit(eng::ScrollView* parentScrollRect) override {
    heard.push_back("init");
    scroll = parentScrollRect;
  }
  void OnSelecting() override { heard.push_back("selecting"); }
  void OnSelected() override { heard.push_back("selected"); }
  void OnReleased() override { heard.push_back("released"); }
  void OnReselected() override { heard.push_back("reselected"); }
};

TEST_F(QuestTabTest, TheResultsTabHandsItsListTheTabStepsAfterItsOwn) {
  eng::SceneObject* panel = eng::SceneObject::Create("Ranking_UI_Lobby_Tab");
  panel->AddComponent<eng::LayoutRect>();
  // The list is never handed to the tab; it sits below the panel before Init, which has to find it
  // there.
  auto* list = eng::SceneObject::Create("List", panel)->AddComponent<HeardList>();
  auto* tab = panel->AddComponent<L::Ranking_UI_Lobby_Tab>();
  auto* pages = eng::SceneObject::Create("Pages")->AddComponent<eng::ScrollView>();
  tab->SetParentScrollRect(pages);
  tab->Init();
  EXPECT_EQ(tab->TournamentsResultList(), list);
  EXPECT_EQ(list->scroll, pages) << "the list is set up with the lobby's page scroll";
  // Only the difference from this point counts, whatever the setup has added before.
  const int wallets = outgame_->wallets;
  tab->OnSelecting();
  tab->OnSelected(L::LobbyTab::SelectType::Drag);
  tab->OnReselected();
  tab->OnReleased();
  // Comes after the release, yet the list hears a second "selected", with no "selecting" before
  // it.
  tab->OnChangedInfo_Account();
  EXPECT_EQ(list->heard, (std::vector<std::string>{"init", "selecting", "selected", "reselected",
                                                   "released", "selected"}));
  // One refresh comes from OnSelected and one from OnChangedInfo_Account; the other steps add
  // none.
  EXPECT_EQ(outgame_->wallets, wallets + 2) << "the base's wallet refresh on each selection";
}

}  // namespace quest_tab_test
