// The tutorial rows that act on the lobby: the league tab's kind, the scroll to a league group,
// the live copy of the tutorial league's banner, the quest list scroll and shortcut activities.
#include <gtest/gtest.h>

#include <fstream>

#include "appcore/scenes/activities.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_assets.h"
#include "data/client/game_info.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/list_ui_lobby_league.h"
#include "lobby/lobby_activity_ports.h"
#include "lobby/lobby_menus.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "tournaments/league_popups/popup_ui_league_reward.h"
#include "tutorial_fixture.h"
#include "ui/kit/scroll_ui_move.h"

namespace {

using namespace tutorial_fixture;
using eng::LogLevel;
namespace S = Corvel::Shared;
namespace L = Corvel::Lobby;
using Corvel::UI::Component::Scroll_UI_Move;

// Builds a tutorial table as JSON. All rows share one index and so form one tutorial, and a pair's
// place in the list is the number CurrentCommandIndex reports. Rows(43, {{"A", "b"}}) gives
// [{"Index":43,"Command":"A","CommandValue":"b"}]. Names and values are not escaped, so they must
// not contain quotes or backslashes.
std::string Rows(int index, const std::vector<std::pair<std::string, std::string>>& commands) {
  std::string text = "[";
  for (std::size_t i = 0; i < commands.size(); ++i) {
    text += (i ? "," : "") + std::string(R"({"Index":)") + std::to_string(index) +
            R"(,"Command":")" + commands[i].first + R"(","CommandValue":")" + commands[i].second +
            R"("})";
  }
  return text + "]";
}

// The category is what the tests vary: it decides whether a league counts as the tutorial league.
rt::Ref<S::League> LeagueRecord(int32_t id, S::LEAGUE_CATEGORY category) {
  auto record = std::make_shared<S::League>();
  record->Id = id;
  record->Category = category;
  record->Capacity = 2;
  return record;
}

// Anchors the rect along its parent's top edge with the pivot at its own top, so the width follows
// the parent and y is negative downwards. With y = -200 and height 100 the object covers 200 to
// 300 below the parent's top.
eng::LayoutRect* TopRect(eng::SceneObject* object, float y, float height) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, height});
  return rect;
}

// Time stands still at noon, so nothing in these tests depends on when they run. The PST reading
// is eight hours behind, at four in the morning.
class FixedClock final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 3, 1, 12, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime().AddHours(-8); }
};

// Sets up a lobby client with its clock, client data and the prefabs the commands create. Tests
// add the parts they need, such as a league tab or the league lists, so leaving one out tests the
// command without it.
class LobbyCommandsTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedClock>());
    // The client info is one shared instance, so it is reset for each test. The game type is set
    // afterwards so that the reset cannot undo it.
    D::Manager_Client_Info::Instance().Reset();
    D::Manager_Client_Info::Instance().GameInfo().GameType = S::GameType::SOLITAIRE;
    // Maps a class name to an asset key. The key has to equal the one its template is registered
    // under below.
    Settings<Corvel::App::Path_System_Resource>(R"({"List_UI_Lobby_League":"g-banner"})");
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_League_Reward":"g-reward"})");
    Template("g-banner", "List_UI_Lobby_League", [] {
      eng::SceneObject* root = eng::SceneObject::Create("BannerTemplate");
      // Deliberately unlike the real banner's 400 by 120, so a copy of that size proves that the
      // command resized it.
      Centred(root, 10, 10);
      root->AddComponent<L::List_UI_Lobby_League>();
      return root;
    });
    Template("g-reward", "Popup_UI_League_Reward", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_League_Reward");
      Stretch(root);
      auto* popup = root->AddComponent<Corvel::UI::Popup_UI_League_Reward>();
      eng::SceneObject* enter = eng::SceneObject::Create("Enter", root);
      Centred(enter, 100, 60);
      // Wired by hand because the banner tests press this button to start the league.
      popup->_gemButton = eng::ObjPtr<eng::Button>(enter->AddComponent<eng::Button>());
      return root;
    });
    // This key has no settings entry, because the tests pass it to the UI manager directly.
    Template("g-bottom", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Bottom_Common_Menu");
      Stretch(root);
      root->AddComponent<L::Bottom_Common_Menu>();
      return root;
    });
  }

  // Fills the cash lists. Group_Find_League waits for the lists, so calling this in the middle of
  // a test is what releases the command.
  void LoadLeagues(std::vector<rt::Ref<S::League>> leagues) {
    D::Manager_Client_Info::Instance().LeagueContainer()->Apply(&leagues,
                                                                S::LOBBY_CLASSIFICATION_TYPE::CASH);
  }

  // A league tab whose list (2000 high in a 400 high view) holds the free group's heading at
  // 200 and the rumble group's at 1200 from the top.
  void BuildLeagueTab() {
    eng::SceneObject* root = eng::SceneObject::Create("League_UI_Lobby_Tab");
    Centred(root, 1000, 1600);
    tab_ = root->AddComponent<L::League_UI_Lobby_Tab>();
    eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
    Centred(scroll, 1000, 400);
    eng::SceneObject* content = eng::SceneObject::Create("Content", scroll);
    // A list of 2000 in a view of 400 can scroll by 1600, so the heading at 1200 can be brought
    // right to the top.
    content_ = TopRect(content, 0, 2000);
    auto* view = scroll->AddComponent<eng::ScrollView>();
    view->SetHorizontal(false);
    view->SetContent(content_);
    mover_ = scroll->AddComponent<Scroll_UI_Move>();
    tab_->MoveScrollView = eng::ObjPtr<Scroll_UI_Move>(mover_);
    // Positions are negative because TopRect counts downwards from the top edge.
    for (auto [name, group, y] : {std::tuple{"Group_Free", D::LeagueGroup::Free, -200.0f},
                                  std::tuple{"Group_Rumble", D::LeagueGroup::Rumble, -1200.0f}}) {
      eng::SceneObject* category = eng::SceneObject::Create(name, content);
      TopRect(category, y, 100);
      category->AddComponent<L::Category_UI_League_Group>()->Group = group;
    }
  }

  // Waits for the fixture to record a tutorial's end. A false result means the time ran out first.
  bool RunToEnd(double seconds = 20.0) {
    return driver_.TickUntilWithin([&] { return !ends_.empty(); }, seconds);
  }

  // These three stay null until BuildLeagueTab has run, and the scene objects own what they point
  // to.
  L::League_UI_Lobby_Tab* tab_ = nullptr;
  Scroll_UI_Move* mover_ = nullptr;
  eng::LayoutRect* content_ = nullptr;
};

TEST_F(LobbyCommandsTest, LeagueTabSwitchesToTheNamedKindInAnyCaseAndDefaultsToCash) {
  // The third row spells the command itself in lower case, so names as well as values are matched
  // in any case. The closing 100-second wait keeps the tutorial running while the test looks at
  // it.
  Start(Rows(41, {{"Tab_Change_League", "gem"},
                  {"WaitForSeconds", "0.5"},
                  {"tab_change_league", "nonsense"},
                  {"WaitForSeconds", "100"}}));
  BuildLeagueTab();
  std::vector<D::LeagueType> told;
  // Records every change the tab announces, so the final comparison also shows that there were
  // only two.
  tab_->OnLeagueTypeChanged().AddListener([&told](D::LeagueType type) { told.push_back(type); });
  ASSERT_TRUE(StartRecorded(41));
  driver_.Tick();
  EXPECT_EQ(tab_->LeagueType(), D::LeagueType::Gem);
  // Index 3 is the long wait, so the row with the unknown kind has run by then and has fallen back
  // to cash.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Manager()->CurrentCommandIndex() == 3; }, 5.0));
  EXPECT_EQ(tab_->LeagueType(), D::LeagueType::Cash);
  EXPECT_EQ(told, (std::vector<D::LeagueType>{D::LeagueType::Gem, D::LeagueType::Cash}));
}

TEST_F(LobbyCommandsTest, GroupFindWaitsForTheListsThenScrollsTheGroupToTheTopAgainAfterADrag) {
  Start(Rows(42, {{"Group_Find_League", "rumble"}}));
  BuildLeagueTab();
  int completions = 0;
  // Counts finished moves; the glide that the drag interrupts must not be among them.
  mover_->OnCompleteMove().AddListener([&completions] { ++completions; });
  ASSERT_TRUE(StartRecorded(42));
  // Ten frames without league lists: the command has to keep waiting, neither scrolling nor
  // ending.
  for (int i = 0; i < 10; ++i) driver_.Tick();
  EXPECT_EQ(content_->AnchoredPosition().y, 0.0f);  // the league lists have not loaded
  EXPECT_TRUE(Manager()->IsProgressing());

  // One league of any group is enough to count as loaded. It need not belong to the rumble group
  // the command looks for.
  LoadLeagues({LeagueRecord(11, S::LEAGUE_CATEGORY::BASIC)});
  for (int i = 0; i < 3; ++i) driver_.Tick();
  // After three frames the list has to be between its start and 1200, which shows a glide and not
  // a jump and leaves a move for the drag to interrupt.
  const float partway = content_->AnchoredPosition().y;
  EXPECT_GT(partway, 0.0f);
  EXPECT_LT(partway, 1200.0f);
  eng::PointerEventData drag;
  mover_->OnBeginDrag(drag);  // the player's drag stops the glide; the command asks again
  // Still moving straight after the drag, with no frame in between, so the command has restarted
  // the glide already.
  EXPECT_TRUE(mover_->IsMoving());
  EXPECT_TRUE(ends_.empty());

  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(ends_, std::vector<bool>{false});
  // The content's offset equals the heading's distance from the top, so the heading sits exactly
  // at the top of the view.
  EXPECT_EQ(content_->AnchoredPosition().y, 1200.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(LobbyCommandsTest, GroupFindEndsAtOnceWhenTheTabHasNoHeadingOfTheGroup) {
  // The long second row makes the outcome visible: index 1 means that the first command ended
  // while the tutorial itself is still running.
  Start(Rows(43, {{"Group_Find_League", "event"}, {"WaitForSeconds", "100"}}));
  BuildLeagueTab();
  // The lists are loaded, so a missing heading is the only reason left for the command to end
  // early.
  LoadLeagues({LeagueRecord(11, S::LEAGUE_CATEGORY::BASIC)});
  ASSERT_TRUE(StartRecorded(43));
  driver_.Tick();
  driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
  EXPECT_EQ(content_->AnchoredPosition().y, 0.0f);
  EXPECT_FALSE(mover_->IsMoving());
}

TEST_F(LobbyCommandsTest, AHeadingTheScrollCannotReachEndsTheCommandInsteadOfWaitingForEver) {
  Start(Rows(43, {{"Group_Find_League", "event"}, {"WaitForSeconds", "100"}}));
  BuildLeagueTab();
  // Under the tab but outside the scrolled list.
  eng::SceneObject* outside = eng::SceneObject::Create("Group_Event", tab_->GetSceneObject());
  // The heading is found under the tab, but no scroll offset can bring it to the top because it
  // does not move with the content. The command has to give up and not wait for a move that never
  // completes.
  TopRect(outside, -100, 100);
  outside->AddComponent<L::Category_UI_League_Group>()->Group = D::LeagueGroup::Event;
  LoadLeagues({LeagueRecord(11, S::LEAGUE_CATEGORY::BASIC)});
  ASSERT_TRUE(StartRecorded(43));
  driver_.Tick();
  driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
  EXPECT_EQ(content_->AnchoredPosition().y, 0.0f);
}

// The lists are loaded but BuildLeagueTab is not called, so there is no tab to search. The single
// row ends, and the tutorial with it.
TEST_F(LobbyCommandsTest, GroupFindEndsAtOnceWithoutALeagueTab) {
  Start(Rows(43, {{"Group_Find_League", "free"}}));
  LoadLeagues({LeagueRecord(11, S::LEAGUE_CATEGORY::BASIC)});
  ASSERT_TRUE(StartRecorded(43));
  driver_.Tick();
  driver_.Tick();
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

TEST_F(LobbyCommandsTest, AMoveListenerThatEndsTheTutorialLeavesTheCommandSafe) {
  Start(Rows(44, {{"Group_Find_League", "rumble"}}));
  BuildLeagueTab();
  LoadLeagues({LeagueRecord(11, S::LEAGUE_CATEGORY::BASIC)});
  // Registered first, so it runs before the command's own listener, which has gone by then.
  mover_->OnCompleteMove().AddListener(
      [this] { eng::DestroyImmediate(Manager()->GetSceneObject()); });
  ASSERT_TRUE(StartRecorded(44));
  // The handle turns false once the manager's object is destroyed, so this waits for the listener
  // to have run.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !manager_; }, 20.0));
  EXPECT_EQ(content_->AnchoredPosition().y, 1200.0f);
  // A tutorial destroyed from outside reports no end, unlike one that finishes or is skipped.
  EXPECT_TRUE(ends_.empty());
}

// Adds the banner that Banner_Create_League copies. The real one carries the league's id in its
// name and sits in the lobby's canvas; the copy has the plain class name and lives under the
// tutorial window's root.
class BannerTest : public LobbyCommandsTest {
 protected:
  // The lobby's real banner of the tutorial league 7 at (100, 300), 400 by 120.
  void BuildRealBanner() {
    // In the lobby's canvas, as the list's banners are.
    ASSERT_NE(UIManager::Instance(), nullptr);
    // The 7 at the end has to match the id of the league record the tests load.
    real_ = eng::SceneObject::Create("List_UI_Lobby_League_7",
                                     eng::SceneObject::FindInWorld("Canvas_0"));
    Centred(real_, 400, 120)->SetAnchoredPosition({100, 300});
  }
  // Null when there is no window, no root or no copy, so the tests use it both to fetch the copy
  // and to show that it is absent. The real banner cannot be returned, since its name ends in _7.
  eng::SceneObject* CopyObject() {
    eng::SceneObject* root = Window() ? Window()->GetUIRoot() : nullptr;
    return root ? root->FindChild("List_UI_Lobby_League") : nullptr;
  }
  eng::SceneObject* real_ = nullptr;
};

TEST_F(BannerTest, WithoutATutorialLeagueTheCommandEndsOnItsFirstFrameAndCreatesNothing) {
  Start(Rows(45, {{"Banner_Create_League", "List_UI_Lobby_League"}, {"WaitForSeconds", "100"}}));
  // The banner of league 7 exists, but the league has an ordinary category. The category alone
  // decides, so nothing is copied.
  LoadLeagues({LeagueRecord(7, S::LEAGUE_CATEGORY::BASIC)});
  BuildRealBanner();
  ASSERT_TRUE(StartRecorded(45));
  driver_.Tick();
  driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
  EXPECT_EQ(CopyObject(), nullptr);
}

TEST_F(BannerTest, TheCopyLiesOverTheRealBannerFollowsItAndEndsWhenStartedFromTheLeaguePopup) {
  Start(Rows(46, {{"Banner_Create_League", "List_UI_Lobby_League,banner_key,0,50,bottom1"}}));
  // League 8 is there so that the command has to choose; the copy must show 7, the one with the
  // tutorial category.
  LoadLeagues({LeagueRecord(7, S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL),
               LeagueRecord(8, S::LEAGUE_CATEGORY::BASIC)});
  BuildRealBanner();
  ASSERT_TRUE(StartRecorded(46));
  driver_.Tick();
  eng::SceneObject* copy = CopyObject();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveInHierarchy());
  auto* banner = copy->GetComponent<L::List_UI_Lobby_League>();
  ASSERT_NE(banner->League(), nullptr);
  EXPECT_EQ(banner->League()->Id(), 7);
  auto* copyRect = eng::LayoutRect::Of(copy);
  const auto realRect = eng::LayoutRect::Of(real_);
  // World positions are compared because the copy and the original have different parents, so
  // their anchored positions need not agree.
  EXPECT_EQ(copyRect->GetTransform()->Position(), realRect->GetTransform()->Position());
  EXPECT_NEAR(copyRect->Size().x, 400.0f, 0.01f);
  EXPECT_NEAR(copyRect->Size().y, 120.0f, 0.01f);
  ASSERT_TRUE(Window()->CommonTextBox->Root->ActiveSelf());  // the hint sits on the real banner

  // Moves the original by 800 with the copy already made. One frame later the copy has to be over
  // it again, so the position is followed and not just taken once.
  realRect->SetAnchoredPosition({100, -500});  // the lobby scrolls
  driver_.Tick();
  EXPECT_EQ(copyRect->GetTransform()->Position(), realRect->GetTransform()->Position());

  // Pressed on the copy and not on the original, as the player would do during the tutorial.
  banner->OnClicked_OpenLeaguePopup();
  auto* popup =
      UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_League_Reward>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->LeagueData(), nullptr);
  EXPECT_EQ(popup->LeagueData()->Id(), 7);
  driver_.Tick();
  EXPECT_TRUE(ends_.empty());  // the popup alone does not end it
  // Starting the league from the popup is what ends the command. The popup closes as well, and the
  // copy goes with the window.
  popup->_gemButton->Press();
  ASSERT_TRUE(RunToEnd(2.0));
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_League_Reward>(eUILayer::BASE),
            nullptr);
  EXPECT_EQ(CopyObject(), nullptr);  // the window's root was cleared when it closed
}

TEST_F(BannerTest, WhenTheLobbyRefreshesWithoutTheBannerTheCommandEndsOnTheNextFrame) {
  Start(Rows(47, {{"Banner_Create_League", "List_UI_Lobby_League"}, {"WaitForSeconds", "100"}}));
  LoadLeagues({LeagueRecord(7, S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL)});
  BuildRealBanner();
  ASSERT_TRUE(StartRecorded(47));
  // Three frames with the banner in place show that the command keeps waiting, so the later step
  // to index 1 comes from the refresh.
  for (int i = 0; i < 3; ++i) driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 0);
  // The banner goes and the new lists hold no tutorial league, so nothing is left for the copy to
  // follow or to open.
  eng::DestroyImmediate(real_);
  LoadLeagues({LeagueRecord(8, S::LEAGUE_CATEGORY::BASIC)});
  driver_.Tick();
  driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
}

TEST_F(BannerTest, ThePopupOutlivingTheTutorialTellsNobody) {
  Start(Rows(48, {{"Banner_Create_League", "List_UI_Lobby_League"}}));
  LoadLeagues({LeagueRecord(7, S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL)});
  BuildRealBanner();
  ASSERT_TRUE(StartRecorded(48));
  driver_.Tick();
  ASSERT_NE(CopyObject(), nullptr);
  CopyObject()->GetComponent<L::List_UI_Lobby_League>()->OnClicked_OpenLeaguePopup();
  auto* popup =
      UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_League_Reward>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  // The manager goes while the popup is open. The popup must still take the press and close
  // without calling into the destroyed command, and no end is recorded.
  eng::DestroyImmediate(Manager()->GetSceneObject());
  driver_.Tick();
  popup->_gemButton->Press();
  driver_.Tick();
  EXPECT_TRUE(ends_.empty());
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_League_Reward>(eUILayer::BASE),
            nullptr);
}

class QuestScrollTest : public LobbyCommandsTest {};

TEST_F(QuestScrollTest, ScrollsTheRowIntoViewOverTheDurationThenEnds) {
  // The value gives the row's name, a duration of one second, a zero and a bottom margin of 100.
  Start(Rows(49, {{"Scroll_Mission_Tab", "QuestRow_5,1,0,100"}}));
  eng::SceneObject* pageObject = eng::SceneObject::Create("Page");
  Centred(pageObject, 1000, 400);
  auto* page = pageObject->AddComponent<Corvel::Quest::Page_UI_Quest_Normal_Tab>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", pageObject);
  auto* contentRect = TopRect(content, 0, 2000);
  auto* view = pageObject->AddComponent<eng::ScrollView>();
  view->SetHorizontal(false);
  view->SetContent(contentRect);
  page->ScrollView = eng::ObjPtr<eng::ScrollView>(view);
  // The row covers 1500 to 1600 below the top of the content, far outside the 400 high view, so
  // the list has to scroll to show it.
  TopRect(eng::SceneObject::Create("QuestRow_5", content), -1500, 100);
  ASSERT_TRUE(StartRecorded(49));
  driver_.Tick();
  driver_.Tick();
  // Two frames in, the list has moved but the tutorial has not ended, so the row scrolls over time
  // and the command waits for it.
  EXPECT_GT(contentRect->AnchoredPosition().y, 0.0f);
  EXPECT_TRUE(ends_.empty());
  // Three seconds leave room for the one-second scroll. The expected offset of 1300 is below the
  // list's limit of 1600, so the end of the list does not cut it short.
  ASSERT_TRUE(RunToEnd(3.0));
  // The row's bottom (1600 down) sits the bottom margin above the view's bottom edge.
  EXPECT_NEAR(contentRect->AnchoredPosition().y, 1600.0f + 100.0f - 400.0f, 0.5f);
}

TEST_F(QuestScrollTest, TheQuestPageClosingMidScrollEndsTheRow) {
  Start(Rows(55, {{"Scroll_Mission_Tab", "QuestRow_5,1,0,100"}, {"WaitForSeconds", "100"}}));
  eng::SceneObject* pageObject = eng::SceneObject::Create("Page");
  Centred(pageObject, 1000, 400);
  auto* page = pageObject->AddComponent<Corvel::Quest::Page_UI_Quest_Normal_Tab>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", pageObject);
  auto* view = pageObject->AddComponent<eng::ScrollView>();
  view->SetHorizontal(false);
  view->SetContent(TopRect(content, 0, 2000));
  page->ScrollView = eng::ObjPtr<eng::ScrollView>(view);
  TopRect(eng::SceneObject::Create("QuestRow_5", content), -1500, 100);
  ASSERT_TRUE(StartRecorded(55));
  driver_.Tick();
  driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 0);
  // Destroys the page together with its scroll view and row while the one-second scroll is under
  // way. The command has to notice and end, not keep moving content that has gone.
  eng::DestroyImmediate(pageObject);  // the player leaves the quest tab
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Manager()->CurrentCommandIndex() == 1; }, 2.0));
}

TEST_F(QuestScrollTest, AMissingRowLogsAndEnds) {
  // Only the name is given, so the other values may be left out. No quest page is built, so the
  // lookup finds nothing.
  Start(Rows(50, {{"Scroll_Mission_Tab", "QuestRow_9"}}));
  ASSERT_TRUE(StartRecorded(50));
  driver_.Tick();
  driver_.Tick();
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_TRUE(Logged(LogLevel::Error, "[Scroll_Mission_Tab] not found object (QuestRow_9)"));
}

TEST_F(LobbyCommandsTest, ActivityRunMovesTheBottomBarToTheQuestTab) {
  Start(Rows(51, {{"Activity_Run", "MoveTab,Quest"}, {"WaitForSeconds", "100"}}));
  // The activity reaches the lobby through these ports, so they are registered before the tutorial
  // starts.
  L::RegisterLobbyActivityPorts();
  auto* bar = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bottom", eUILayer::BASE);
  ASSERT_NE(bar, nullptr);
  // Starts on another tab, so arriving at the quest tab can only be the activity's doing.
  bar->SelectTab(L::eLobbyTabType::League);
  ASSERT_TRUE(StartRecorded(51));
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return bar->CurrentTab() == L::eLobbyTabType::Quest; }, 2.0));
  // The row has already ended and the long wait is running.
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
}

TEST_F(LobbyCommandsTest, LobbyTabRowsSelectTheNamedTabOnTheOpenBarAndDefaultToTheLeagueTab) {
  // The three values cover a name in another case, a number and an unknown name. The short waits
  // between them give the test time to look at each result.
  Start(Rows(54, {{"Tab_Change_Lobby", "QUEST"},
                  {"WaitForSeconds", "0.3"},
                  {"Tab_Change_Lobby", "0"},
                  {"WaitForSeconds", "0.3"},
                  {"Tab_Change_Lobby", "nowhere"},
                  {"WaitForSeconds", "100"}}));
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), L::eLobbyTabType::League);  // no bar yet
  auto* bar = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bottom", eUILayer::BASE);
  ASSERT_NE(bar, nullptr);
  // Starts on a tab that none of the rows selects, so the first change cannot be mistaken for the
  // starting state.
  bar->SelectTab(L::eLobbyTabType::Result);
  ASSERT_TRUE(StartRecorded(54));
  driver_.Tick();
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), L::eLobbyTabType::Quest);
  // Index 3 is the wait after the numeric row. The number selects the tab by its value, and 0 is
  // the shop.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Manager()->CurrentCommandIndex() == 3; }, 5.0));
  EXPECT_EQ(bar->CurrentTab(), L::eLobbyTabType::Shop);
  // Index 5 is the last wait, so the unknown name has been handled and has fallen back to the
  // league tab.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Manager()->CurrentCommandIndex() == 5; }, 5.0));
  EXPECT_EQ(bar->CurrentTab(), L::eLobbyTabType::League);
}

TEST_F(LobbyCommandsTest, ALeagueMoveActivitySwitchesTheOpenLeagueTabThroughTheLobbysPort) {
  Start(Rows(53, {{"Activity_Run", "Tab_Move_League,Gem"}, {"WaitForSeconds", "100"}}));
  L::RegisterLobbyActivityPorts();
  BuildLeagueTab();
  auto* bar = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bottom", eUILayer::BASE);
  ASSERT_NE(bar, nullptr);
  // The bar starts on the shop. The activity therefore has two things to do: bring up the league
  // tab and switch it to the gem kind.
  bar->SelectTab(L::eLobbyTabType::Shop);
  ASSERT_TRUE(StartRecorded(53));
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return tab_->LeagueType() == D::LeagueType::Gem; }, 2.0));
  EXPECT_EQ(bar->CurrentTab(), L::eLobbyTabType::League);
  auto* activities = Corvel::App::Manager_Activity::Instance();
  // The current activity has to be cleared once it is done, which may take some frames after the
  // tab has switched.
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return !activities->CurrentActivity(); }, 2.0));
}

TEST_F(LobbyCommandsTest, ASolitaireClientShowsOnlyItsSkinWithItsSkipButtonAndTextBox) {
  // Button_Set_Skip shows the skip button, which the test presses at the end; the long wait keeps
  // the tutorial running until then.
  Start(Rows(52, {{"Button_Set_Skip", "true"}, {"WaitForSeconds", "100"}}));
  ASSERT_TRUE(StartRecorded(52));
  driver_.Tick();
  const auto& skins = Window()->TutorialUIs;
  ASSERT_EQ(skins.size(), 3u);
  for (const auto& skin : skins) {
    SCOPED_TRACE(rt::ToString(skin.GameType));
    const bool solitaire = skin.GameType == S::GameType::SOLITAIRE;
    // The client's game type was set to solitaire in SetUp, so exactly that skin's root is active
    // and the other two are hidden.
    EXPECT_EQ(skin.Root->ActiveSelf(), solitaire);
    if (solitaire) {
      // The window's own button and text box have to be those of the visible skin, or commands
      // would act on hidden ones.
      EXPECT_EQ(Window()->SkipButton, skin.SkipButton);
      EXPECT_EQ(Window()->TextBox, skin.TextBox);
      EXPECT_TRUE(skin.SkipButton->GetSceneObject()->ActiveInHierarchy());
    }
  }
  Window()->SkipButton->Press();
  // A skipped tutorial records true, while the ones that run to their end in the other tests
  // record false.
  EXPECT_EQ(ends_, std::vector<bool>{true});
}

}  // namespace
