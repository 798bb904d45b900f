// The lobby's tab container and bottom bar: panels and buttons per dashboard switch, the life
// cycle of the tabs through swipes, taps and script, the attribution event of a tab change,
// the back button's exit box and owners destroyed from inside their calls.
#include <gtest/gtest.h>

#include "foundation/ui/resolution_manager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/login_ports.h"
#include "appcore/scenes/path_system_resource.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_picture.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_cash_missions.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_templates.h"
#include "quests/reddot/manager_red_dot.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace lobby_tabs_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
using L::eLobbyTabType;

// The log is one function-local static shared by all the tabs of the test program, so it outlives
// a test and SetUp clears it. The reference lets a test clear it again after Build, so that what
// follows is compared without the start tab's own entry.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A tab that writes its calls into the log; `onCall` may act from inside any of them.
class RecordingTab : public eng::Cloneable<RecordingTab, L::Base_UI_Lobby_Tab> {
 public:
  // Static because the tabs a test meets are clones of the templates made in SetUp; one hook
  // reaches them all without a pointer to any. It survives the test that sets it, hence the reset
  // in SetUp and the tests that clear it once their target call has come.
  static inline std::function<void(const std::string&)> onCall;
  // Off unless a test asks for it: the exact call sequences compared by the swipe tests leave the
  // transition calls out.
  static inline bool logTransitions = false;
  // Set on the template and carried over to its clone, so a log line reads "League OnReleased"
  // although the panel object is called "League(Clone)".
  std::string tabName;

  void OnSelecting() override { Note("OnSelecting"); }
  void OnSelected(L::LobbyTab::SelectType type) override {
    Note(std::string("OnSelected(") + L::LobbyTab::ToString(type) + ")");
  }
  void OnReleased() override { Note("OnReleased"); }
  void OnReselected() override { Note("OnReselected"); }
  void OnPreRelease() override { Note("OnPreRelease"); }
  void OnPreSelected(L::LobbyTab::SelectType type) override {
    Note(std::string("OnPreSelected(") + L::LobbyTab::ToString(type) + ")");
  }
  void OnPreReleased() override { Note("OnPreReleased"); }
  void OnChangedInfo_Account() override { Note("OnChangedInfo_Account"); }
  void OnTransitionReleasing() override {
    if (logTransitions) Note("OnTransitionReleasing");
  }

 private:
  // The line is a local and is logged before the hook runs. The hook may destroy this very tab, so
  // nothing after the onCall call may touch a member.
  void Note(const std::string& call) {
    const std::string line = tabName + " " + call;
    Log().push_back(line);
    if (onCall) onCall(line);
  }
};

// Registered with the bar by address while it lives on a test's stack, so a test that adds one
// removes it again at its end.
class Listener final : public L::ILobbyTabChangedListener {
 public:
  std::vector<eLobbyTabType> heard;
  void OnTabChanged(eLobbyTabType type) override { heard.push_back(type); }
};

// Stands in for the application state, so that a confirmed exit raises a counter instead of ending
// the test run. Logouts and restarts are ignored.
class Quits final : public Corvel::Account::ILoginAppStateInputs {
 public:
  int quits = 0;
  void Logout() override {}
  void Restart() override {}
  void ApplicationQuit() override { ++quits; }
};

// The game code supplies the end of the League button's label key, where it appears in lower case:
// "lobby_main_tab_league_rozed".
class Rozed final : public Corvel::Util::IGameSettings {
 public:
  std::string Code() override { return "Rozed"; }
};

// Reuses the rect an object already has, or adds one. The page templates pass anchors (0,0) to
// (1,1) with zero offset and size, which stretches a page over its whole parent.
eng::LayoutRect* Place(eng::SceneObject* object, eng::Vector2 min, eng::Vector2 max,
                       eng::Vector2 pos, eng::Vector2 size) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout(min, max, {0.5f, 0.5f}, pos, size);
  return rect;
}

// A sound needs two halves that agree: the clip registered under "Sound/" plus the code, and a
// table row whose Path is that same key. If they differ, the code no longer leads to the clip and
// the Playing checks lose their meaning.
void SoundClip(const std::string& code) {
  eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
      "Sound/" + code, std::make_shared<eng::AudioClip>(code, 2000, 1, 1000));
  auto data = std::make_shared<Corvel::Data::SoundData>();
  data->Code = code;
  data->Path = "Sound/" + code;
  data->Type = Corvel::Data::Sound::Sfx;
  data->Volume = 1.0f;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
}

// Indexed by the numeric value of eLobbyTabType in the panel template callback, so the order must
// follow the enum: Shop 0, Result 1, League 2, Quest 3.
const char* Names[] = {"Shop", "Result", "League", "Quest"};

// Adds to the popup fixture what a lobby frame needs: ports, sounds, templates and a canned server
// answer. It builds no lobby itself, so a test can set the dashboard switches first and then call
// Build.
class LobbyTabsTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    // The log and both switches of RecordingTab are static and would carry over from the test
    // before.
    Log().clear();
    RecordingTab::onCall = nullptr;
    RecordingTab::logTransitions = false;
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Rozed>());
    quits_ = std::make_shared<Quits>();
    Corvel::Account::LoginPorts::SetAppState(quits_);
    SoundClip("UI_BUTTON_NEGATIVE");
    SoundClip("UI_BUTTON_POSITIVE");
    // The first argument is the key under which UIManager's Add and the panel callback ask for the
    // object, the last one the function that builds it.
    Template("g-tabs", L::Templates::TabContainerName, &L::Templates::TabContainer);
    for (const char* name : Names) {
      Template(std::string("g-") + name, name, [name] {
        eng::SceneObject* root = eng::SceneObject::Create(name);
        Place(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        root->AddComponent<eng::Image>();
        root->AddComponent<RecordingTab>()->tabName = name;
        return root;
      });
    }
    Template("g-bar", L::Templates::BottomBarName, &L::Templates::BottomBar);
    // A bare version of the exit box: each label and button the box class refers to is created and
    // wired by hand, with no layout beyond the root. The path setting further down maps the box's
    // name to this key; without it the back button could not find the template.
    Template("g-okno2", "Box_UI_MessageOkNo2", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Box_UI_MessageOkNo2");
      root->AddComponent<eng::LayoutRect>();
      auto* box = root->AddComponent<Corvel::UIKit::No_UI_Message_Box_2_Ok>();
      box->_textTitle.SetComponent(
          eng::SceneObject::Create("Title", root)->AddComponent<eng::Label>());
      box->_textMessage.SetComponent(
          eng::SceneObject::Create("Message", root)->AddComponent<eng::Label>());
      box->_buttonClose = eng::SceneObject::Create("Close", root)->AddComponent<eng::Button>();
      box->_buttonOk = eng::SceneObject::Create("Ok", root)->AddComponent<eng::Button>();
      box->_buttonNo = eng::SceneObject::Create("No", root)->AddComponent<eng::Button>();
      box->_textOkButton.SetComponent(
          eng::SceneObject::Create("OkLabel", root)->AddComponent<eng::Label>());
      box->_textNoButton.SetComponent(
          eng::SceneObject::Create("NoLabel", root)->AddComponent<eng::Label>());
      return root;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"Box_UI_MessageOkNo2": "g-okno2"})");
    // Turns a tab type into its template key, for example League, value 2, into "g-League".
    L::Container_UI_Lobby_Tab::SetPanelTemplates(
        [](eLobbyTabType type) { return std::string("g-") + Names[static_cast<int>(type)]; });
    // Tab changes send this request, so it gets an empty success answer; AttributionValues later
    // reads the recorded bodies of the same route.
    Answer("IAccountService/AppsflyerEventSet", S::Base_Response{});
    Start();
    Connect();
  }

  // Puts a lobby record with the given switches in place, 0 meaning off. Tabs that are not listed
  // stay on: with only SHOP_TAB at 0 the other three panels are still built. Call it before Build,
  // because the panels are chosen when the container sets up its tabs.
  void Dashboard(std::vector<std::pair<std::string, int>> switches) {
    auto lobby = rt::New<S::LobbyInfo>();
    std::vector<S::Contents> entries;
    for (auto& [key, on] : switches) {
      S::Contents entry;
      entry.key = key;
      entry.is_on = on;
      entries.push_back(entry);
    }
    lobby->contents = rt::NList<S::Contents>(entries);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  }

  // The lobby's frame as the lobby scene builds it.
  void Build(eLobbyTabType start = eLobbyTabType::Max) {
    // The order matters. The container makes its panels from the bar's tab order and pagination,
    // then both sides are given the same start tab, and only then is the bar linked to the
    // container. The value Max means "no choice" and takes the bar's own default, which is League
    // here.
    container_ = UIManager::Instance()->Add<L::Container_UI_Lobby_Tab>("g-tabs");
    bar_ = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bar");
    ASSERT_TRUE(container_ && bar_);
    container_->InitTabs(bar_->TabOrder, bar_->Pagination());
    const eLobbyTabType tab = start == eLobbyTabType::Max ? bar_->DefaultTab : start;
    container_->SetDefaultTab(tab);
    bar_->SelectTab(tab);
    bar_->SetLobbyTabContainer(container_);
    driver_.Tick(2);
  }

  L::Bottom_Common_Btn_Tab* Button(eLobbyTabType type) const { return bar_->FindTabBtn(type); }
  // Joins the names of the scroll content's children in their order, so a single comparison checks
  // which panels exist and how they are arranged.
  std::string Panels() const {
    std::string names;
    for (eng::SceneObject* panel :
         container_->_scrollRect->Content()->GetSceneObject()->Children()) {
      names += (names.empty() ? "" : ",") + panel->Name();
    }
    return names;
  }
  // Returns whole request bodies; the tests search them for the event name or the select type.
  // Requests go out some time after the tab change, so a test expecting one waits with TickUntil
  // before it reads.
  std::vector<std::string> AttributionValues() {
    std::vector<std::string> values;
    for (const std::string& body : Requests("IAccountService/AppsflyerEventSet"))
      values.push_back(body);
    return values;
  }
  bool Playing(const char* code) {
    return Corvel::UIKit::Manager_Sound::Instance().IsPlayingSound(false, code);
  }

  // Built on the driver_ of the base fixture, which is constructed before this member.
  testing_support::UiDriver ui_{driver_};
  std::shared_ptr<Quits> quits_;
  // Plain pointers to objects that UIManager holds. They do not notice a removal, so tests that
  // destroy the lobby watch it through an eng::ObjPtr, which turns false once the object is gone.
  L::Container_UI_Lobby_Tab* container_ = nullptr;
  L::Bottom_Common_Menu* bar_ = nullptr;
};

TEST_F(LobbyTabsTest, OnANotchedScreenThePagesKeepToTheSafeAreaAndTheBackdropReachesTheEdges) {
  const float height = static_cast<float>(eng::Screen::height());
  const float width = static_cast<float>(eng::Screen::width());
  // The rect starts 90 above the bottom edge and ends 130 below the top edge. On a screen 1000
  // high the pages would have to be anchored from 0.09 to 0.87, while their width stays full.
  eng::Screen::SetSafeArea(eng::Rect(0, 90, width, height - 90 - 130));
  // As at the application's load: the screen-size watcher runs, and its first frame lays the
  // safe-area pieces out again once the canvas has its size.
  RenderManager::Runtime::Render::Common::ResolutionManager::InitializeOnLoad();
  Build();
  driver_.Tick(2);
  eng::LayoutRect* pages = eng::LayoutRect::Of(container_->_scrollRect->GetSceneObject());
  ASSERT_NE(pages, nullptr);
  EXPECT_NEAR(pages->AnchorMin().y, 90 / height, 1e-5f);
  EXPECT_NEAR(pages->AnchorMax().y, (height - 130) / height, 1e-5f);
  EXPECT_EQ(pages->AnchorMin().x, 0.0f);
  EXPECT_EQ(pages->AnchorMax().x, 1.0f);
  // The backdrop behind the pages covers what the safe area leaves out, up to the screen's
  // edges, as the tab container itself does.
  eng::SceneObject* backdrop = container_->_scrollRect->GetSceneObject()->Find("Backdrop");
  ASSERT_NE(backdrop, nullptr);
  const auto whole = eng::LayoutRect::Of(container_->GetSceneObject())->WorldCorners();
  const auto covered = eng::LayoutRect::Of(backdrop)->WorldCorners();
  const auto inside = pages->WorldCorners();
  // Guards the loop below: had the pages not been inset at all, a backdrop of the same size as the
  // pages would match the screen's corners too and prove nothing.
  EXPECT_GT(inside[0].y, whole[0].y + 1) << "the pages are inside the safe area";
  for (int corner = 0; corner < 4; ++corner) {
    EXPECT_NEAR(covered[corner].x, whole[corner].x, 0.5f) << corner;
    EXPECT_NEAR(covered[corner].y, whole[corner].y, 0.5f) << corner;
  }
  // The safe area is global state, so it is taken back before another test lays out its lobby.
  eng::Screen::SetSafeArea(std::nullopt);
}

TEST_F(LobbyTabsTest, ASwitchedOffTabHasNoPanelAndAnInertNarrowButton) {
  Dashboard({{"SHOP_TAB", 0}});
  Build();
  // A tab switched off by SHOP_TAB gets no panel at all, so the remaining panels move up by one:
  // Result is now panel 0 and Quest panel 2.
  EXPECT_EQ(Panels(), "Result(Clone),League(Clone),Quest(Clone)");
  EXPECT_EQ(container_->FindTab(eLobbyTabType::Shop), nullptr);
  EXPECT_NE(container_->FindTab(eLobbyTabType::Quest), nullptr);
  // The toggle itself is disabled, besides not being interactable, which is what keeps it out of
  // the pairing of toggles with panels tested below.
  eng::Toggle* shop = Button(eLobbyTabType::Shop)->Toggle();
  EXPECT_FALSE(shop->Enabled());
  EXPECT_FALSE(shop->IsInteractable());
  EXPECT_FLOAT_EQ(Button(eLobbyTabType::Shop)->_layoutWidthModify->PreferredWidth(), 229.0f);
  EXPECT_FLOAT_EQ(Button(eLobbyTabType::Quest)->_layoutWidthModify->PreferredWidth(), 270.0f);
  EXPECT_TRUE(bar_->_ShopTabLock->ActiveSelf());
  // The panels stay paired with the enabled toggles: the Quest button pages to the Quest panel.
  ASSERT_TRUE(ui_.Tap("Btn_Quest"));
  driver_.TickFor(1.0);
  // Quest has enum value 3 but is panel 2 here. Paging by enum value would look for a panel that
  // does not exist; counting the enabled toggles gives the right one.
  EXPECT_EQ(container_->CurSelectedTab(), container_->FindTab(eLobbyTabType::Quest));
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), eLobbyTabType::Quest);
}

TEST_F(LobbyTabsTest, ALockedLeagueKeepsItsPanelBehindTheLockImage) {
  Dashboard({{"ROZED_TAB", 0}});
  Build();
  // Unlike a switched-off Shop, a switched-off League keeps its panel, so the panel indices do not
  // shift. Only its button stops reacting and the lock image is shown.
  EXPECT_EQ(Panels(), "Shop(Clone),Result(Clone),League(Clone),Quest(Clone)");
  EXPECT_TRUE(bar_->_LobbyTabLock->ActiveSelf());
  EXPECT_FALSE(bar_->_ShopTabLock->ActiveSelf());
  EXPECT_FALSE(Button(eLobbyTabType::League)->Toggle()->IsInteractable());
  EXPECT_TRUE(Button(eLobbyTabType::Shop)->Toggle()->IsInteractable());
}

TEST_F(LobbyTabsTest, ButtonsShowTheirLabelsAndTheGameCodeOnTheLeague) {
  Build();
  // Listed in enum order, since the loop turns its index into the tab type. In these tests a label
  // shows "@" followed by its text key.
  const char* keys[] = {"lobby_main_tab_shop", "lobby_main_tab_result",
                        "lobby_main_tab_league_rozed", "lobby_main_tab_quest"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Button(static_cast<eLobbyTabType>(i))->_buttonText->Text(),
              std::string("@") + keys[i]);
  }
}

TEST_F(LobbyTabsTest, TheStartTabIsSelectedByScriptAndReportsNothing) {
  Build();
  // The exact comparison also shows that the start has no release steps and no OnSelecting or
  // OnPreSelected: there is no earlier tab to leave.
  EXPECT_EQ(Log(), (std::vector<std::string>{"League OnSelected(Script)"}));
  EXPECT_EQ(container_->CurSelectedTab(), container_->FindTab(eLobbyTabType::League));
  EXPECT_EQ(container_->_scrollSnap->CenteredPanel(), 2);
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), eLobbyTabType::League);
  // Gives a wrongly sent request time to arrive, since the check below would otherwise pass simply
  // by looking too early.
  driver_.TickFor(0.5);
  EXPECT_TRUE(AttributionValues().empty());
}

TEST_F(LobbyTabsTest, AnInvalidStartTabStartsOnTheFirstPanelWithNoTab) {
  // MISSIONS_TAB governs the Quest tab, so the start tab asked for below has no panel. The
  // container falls back to panel 0, yet leaves the current tab null and calls no tab. The frame
  // is put together by hand because the further steps of Build would select a tab on the bar.
  Dashboard({{"MISSIONS_TAB", 0}});
  container_ = UIManager::Instance()->Add<L::Container_UI_Lobby_Tab>("g-tabs");
  bar_ = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bar");
  container_->InitTabs(bar_->TabOrder, bar_->Pagination());
  container_->SetDefaultTab(eLobbyTabType::Quest);
  EXPECT_EQ(container_->_scrollSnap->StartingPanel(), 0);
  EXPECT_EQ(container_->CurSelectedTab(), nullptr);
  EXPECT_TRUE(Log().empty());
}

TEST_F(LobbyTabsTest, WithoutAnOpenBarTheCurrentTabIsTheLeague) {
  // The query is static and answers League when there is no bar. The lobby is then started on
  // Result, a tab other than that fallback, to show that the answer now comes from the bar.
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), eLobbyTabType::League);
  L::Bottom_Common_Menu::MoveTo(eLobbyTabType::Quest);  // nothing to move
  Build(eLobbyTabType::Result);
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), eLobbyTabType::Result);
}

TEST_F(LobbyTabsTest, AListenerAddedTwiceHearsOnceAndOnlyRealChanges) {
  Build();
  Listener listener;
  bar_->AddTabChangedListener(&listener);
  bar_->AddTabChangedListener(&listener);
  // League is already the current tab, so this move must not be heard. The move to Quest is heard
  // once although the listener was added twice. No frame is ticked before the comparison, so
  // MoveToTab has to tell its listeners before it returns.
  bar_->MoveToTab(eLobbyTabType::League);
  bar_->MoveToTab(eLobbyTabType::Quest);
  EXPECT_EQ(listener.heard, (std::vector<eLobbyTabType>{eLobbyTabType::Quest}));
  bar_->RemoveTabChangedListener(&listener);
}

TEST_F(LobbyTabsTest, ASwipeSelectsTheNewTabBeforeReleasingTheOldAndReportsDrag) {
  Build();
  // Drops the start tab's "OnSelected(Script)" so that the comparison holds the swipe alone.
  Log().clear();
  // Dragging to the left brings in the panel on the right: from League, panel 2, to Quest, panel
  // 3.
  ASSERT_TRUE(ui_.Swipe("League(Clone)", {-300, 0}, 6));
  driver_.TickFor(1.0);
  // The calls of the two tabs interleave: the old one hears that it is about to go, the new one is
  // prepared, and the new one is selected before the old one gets OnReleased. Code in OnReleased
  // can therefore rely on the next tab being in place.
  EXPECT_EQ(Log(), (std::vector<std::string>{"League OnPreRelease", "Quest OnSelecting",
                                             "Quest OnPreSelected(Drag)", "League OnPreReleased",
                                             "Quest OnSelected(Drag)", "League OnReleased"}));
  EXPECT_EQ(container_->CurSelectedTab(), container_->FindTab(eLobbyTabType::Quest));
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), eLobbyTabType::Quest);
  EXPECT_TRUE(Button(eLobbyTabType::Quest)->IsSelected());
  // A drag plays this sound; the button tap in the next test must not.
  EXPECT_TRUE(Playing("UI_BUTTON_NEGATIVE"));
  ASSERT_TRUE(TickUntil([&] { return !AttributionValues().empty(); }));
  EXPECT_NE(AttributionValues()[0].find("OnLobbyTabSelected"), std::string::npos);
  EXPECT_NE(AttributionValues()[0].find("Drag"), std::string::npos);
}

TEST_F(LobbyTabsTest, AButtonTapReportsButtonClickWithoutASound) {
  Build();
  Log().clear();
  ASSERT_TRUE(ui_.Tap("Btn_Shop"));
  driver_.TickFor(1.0);
  // The old tab's release closes the sequence for a tap as well. The select type is what tells the
  // two ways apart, in the tab's call and in the reported event.
  EXPECT_EQ(Log().back(), "League OnReleased");
  EXPECT_NE(std::find(Log().begin(), Log().end(), "Shop OnSelected(ButtonClick)"), Log().end());
  EXPECT_FALSE(Playing("UI_BUTTON_NEGATIVE"));
  ASSERT_TRUE(TickUntil([&] { return !AttributionValues().empty(); }));
  EXPECT_NE(AttributionValues()[0].find("ButtonClick"), std::string::npos);
}

TEST_F(LobbyTabsTest, ATapOnTheCurrentButtonReselectsWithoutATabChange) {
  Build();
  Listener listener;
  bar_->AddTabChangedListener(&listener);
  Log().clear();
  ASSERT_TRUE(ui_.Tap("Btn_League"));
  driver_.TickFor(0.5);
  // One call and nothing else: the current tab is neither released nor selected again, so the bar
  // has no change to pass on to its listeners.
  EXPECT_EQ(Log(), (std::vector<std::string>{"League OnReselected"}));
  EXPECT_TRUE(listener.heard.empty());
  bar_->RemoveTabChangedListener(&listener);
}

// The bar's buttons carry the badges of their tabs: the Quest button shows the quest subtree's
// count once a goal can be collected, and nothing once the goals are collected; League has none.
TEST_F(LobbyTabsTest, TheQuestButtonShowsItsBadgeWhileAGoalCanBeCollected) {
  namespace R = Corvel::RedDot;
  // The red dot manager is a singleton, so counts left by other tests would show up in the first
  // picture.
  R::Manager_Red_Dot::Instance()->Clear();
  Build();
  // Renders the bar as text afresh at each call, one line per button with its label and, if there
  // is one, its badge.
  const auto picture = [this] { return eng::UiPicture::Of(*bar_->GetSceneObject()); };
  EXPECT_EQ(
      picture(),
      "[Btn_Shop] \"@lobby_main_tab_shop\"\n[Btn_Result] \"@lobby_main_tab_result\"\n"
      "[Btn_League] \"@lobby_main_tab_league_rozed\"\n[Btn_Quest] \"@lobby_main_tab_quest\"\n");
  // The node is set to 2 but the Quest button shows 1, whereas RESULT set to 3 shows 3 on its
  // button. The Quest figure is thus not the value of this node itself.
  R::Manager_Red_Dot::Instance()->SetNode(R::Path::QUEST_COMPLETE, R::eRedDotType::COUNT, 2, false);
  EXPECT_NE(picture().find("[Btn_Quest] \"@lobby_main_tab_quest\" \"1\"\n"), std::string::npos)
      << picture();
  R::Manager_Red_Dot::Instance()->SetNode(R::Path::RESULT, R::eRedDotType::COUNT, 3, false);
  EXPECT_NE(picture().find("[Btn_Result] \"@lobby_main_tab_result\" \"3\"\n"), std::string::npos)
      << picture();
  R::Manager_Red_Dot::Instance()->SetNode(R::Path::QUEST_COMPLETE, R::eRedDotType::NONE, 0, false);
  // The line break directly after the label matters: a badge that stayed up would stand between
  // the two and the search would fail.
  EXPECT_NE(picture().find("[Btn_Quest] \"@lobby_main_tab_quest\"\n"), std::string::npos)
      << picture();
  // A tap still switches the tab with its badge up.
  ASSERT_TRUE(ui_.Tap("Btn_Result"));
  driver_.TickFor(1.0);
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), eLobbyTabType::Result);
  // Clearing the nodes must take the Result badge down at once on the open bar, and it leaves
  // nothing behind for later tests.
  R::Manager_Red_Dot::Instance()->Clear();
  EXPECT_EQ(picture().find("\"3\""), std::string::npos) << picture();
}

TEST_F(LobbyTabsTest, ATabIsReleasingAtAFifthOfTheWidthOff) {
  Build();
  // This test is about the very calls that are normally kept out of the log.
  RecordingTab::logTransitions = true;
  Log().clear();
  eng::SceneObject* league = container_->FindTab(eLobbyTabType::League)->Transform();
  // The effect is called directly with an offset, since a swipe could not hit the limit exactly.
  // With a width of 1000, an offset of 200 already counts as releasing, while 190 does not.
  const float w = container_->_scrollRect->Content()->Size().x;
  container_->OnPageTransitionEffect(league, 0.2f * w);
  EXPECT_EQ(Log(), (std::vector<std::string>{"League OnTransitionReleasing"}));
  Log().clear();
  container_->OnPageTransitionEffect(league, 0.19f * w);
  EXPECT_TRUE(Log().empty()) << "selecting";
}

TEST_F(LobbyTabsTest, BackAsksBeforeQuitting) {
  Build();
  struct Case {
    const char* name;
    std::function<void(Corvel::UIKit::No_UI_Message_Box_2_Ok&)> press;
    int quits;
  };
  // Only the Ok button may quit. The cases run one after another on the same lobby, so each must
  // leave it usable for the next.
  const Case cases[] = {
      {"ok", [](auto& box) { box.PressOk(); }, 1},
      {"no", [](auto& box) { box.PressNo(); }, 0},
      {"close", [](auto& box) { box.PressClose(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quits_->quits = 0;
    // The call returns false and only opens the box; quitting waits for the answer given there.
    EXPECT_FALSE(container_->OnBackButton());
    EXPECT_TRUE(Playing("UI_BUTTON_POSITIVE"));
    auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    // Exactly one box also proves that the box of the previous case has closed.
    ASSERT_EQ(boxes.size(), 1u);
    auto* box = dynamic_cast<Corvel::UIKit::No_UI_Message_Box_2_Ok*>(boxes[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->TitleKey(), "lobby_exit_popup_title");
    EXPECT_EQ(box->MessageText(), "<lobby_exit_popup_text>");
    EXPECT_EQ(box->OkKey(), "lobby_exit_popup_button_yes");
    EXPECT_EQ(box->NoKey(), "lobby_exit_popup_button_no");
    c.press(*box);
    // A few frames for the box to close and its answer to take effect before the counter is read.
    driver_.Tick(3);
    EXPECT_EQ(quits_->quits, c.quits);
    // Whatever the answer, the lobby stays the base screen.
    EXPECT_EQ(UIManager::Instance()->GetUIBase<L::Container_UI_Lobby_Tab>(eUILayer::BASE),
              container_);
  }
}

TEST_F(LobbyTabsTest, AnOpenBannerListStopsPaging) {
  Build();
  auto& events = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  // While the list is open the scroll view is disabled, which stops paging; closing the list has
  // to enable it again or the lobby would stay stuck on its tab.
  events.NotifyBannerListPopup(true);
  EXPECT_FALSE(container_->_scrollRect->Enabled());
  events.NotifyBannerListPopup(false);
  EXPECT_TRUE(container_->_scrollRect->Enabled());
  // The event manager is a singleton and outlives the container, so a listener left behind would
  // be called on a destroyed object.
  UIManager::Instance()->Remove(container_, true);
  driver_.Tick(2);
  events.NotifyBannerListPopup(true);  // the container has gone from the listeners
}

// A tab that tears the lobby's frame down from inside each of its calls.
TEST_F(LobbyTabsTest, ATabDestroyingTheContainerFromInsideItsCallsStopsIt) {
  // These are the six calls a swipe from League to Quest makes, each taken once as the moment of
  // destruction. After any of them the container must notice that it is gone and skip the
  // remaining steps.
  const char* calls[] = {"Quest OnSelecting",    "Quest OnPreSelected(Drag)",
                         "League OnPreReleased", "Quest OnSelected(Drag)",
                         "League OnReleased",    "League OnPreRelease"};
  for (const char* call : calls) {
    SCOPED_TRACE(call);
    RecordingTab::onCall = nullptr;
    // Starts each round from an empty UI, with the hook already off so that this clearing cannot
    // set off the target call.
    UIManager::Instance()->Clear(true);
    Build();
    eng::ObjPtr<L::Container_UI_Lobby_Tab> alive(container_);
    const std::string target = call;
    RecordingTab::onCall = [target](const std::string& line) {
      if (line != target) return;
      // Cleared before the removal, so that calls made by the tabs during the teardown do not
      // enter the hook again.
      RecordingTab::onCall = nullptr;
      if (auto* tabs =
              UIManager::Instance()->GetUIBase<L::Container_UI_Lobby_Tab>(eUILayer::BASE)) {
        UIManager::Instance()->Remove(tabs, true);
      }
    };
    // The result is not checked, because the panel being dragged may vanish in the middle of the
    // swipe.
    ui_.Swipe("League(Clone)", {-300, 0}, 6);
    driver_.TickFor(1.0);
    // Proves two things: the target call was really reached, and the container did not survive it.
    EXPECT_FALSE(alive);
  }
  RecordingTab::onCall = nullptr;
}

// A new sign-in record or lobby record reaches every tab, in panel order, while the lobby is
// open; once it has closed nothing is told, and a screen-size change reaches only an open lobby.
TEST_F(LobbyTabsTest, AccountAndLobbyRecordsReachEveryTabWhileTheLobbyIsOpen) {
  auto& info = Corvel::Data::Manager_Client_Info::Instance();
  Build();
  Log().clear();
  // Apply tells the open lobby before it returns; the log is read without a tick in between.
  info.Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
  const std::vector<std::string> told = Log();
  EXPECT_EQ(told, (std::vector<std::string>{
                      "Shop OnChangedInfo_Account", "Result OnChangedInfo_Account",
                      "League OnChangedInfo_Account", "Quest OnChangedInfo_Account"}));
  Log().clear();
  if (const auto& account = info.Info_User_Account()) {
    account->Apply(rt::New<S::Response_Login>());
    // One call per tab; the order has been checked above.
    EXPECT_EQ(Log().size(), 4u);
  }
  // The screen turns: the page view starts again on the panel it shows.
  auto* snap = container_->_scrollSnap.Get();
  ASSERT_NE(snap, nullptr);
  // Set to a wrong value on purpose. The lobby shows League, panel 2, so a callback that did
  // nothing would leave 0 here and fail the comparison.
  snap->SetStartingPanel(0);
  RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback()();
  EXPECT_EQ(snap->StartingPanel(), snap->CenteredPanel());
  EXPECT_EQ(container_->CurrentTab(), eLobbyTabType::League);

  UIManager::Instance()->Remove(container_, true);
  container_ = nullptr;
  driver_.Tick(2);
  Log().clear();
  info.Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
  EXPECT_TRUE(Log().empty());
  // The callback must remain callable when no lobby is there to react to it.
  EXPECT_NO_THROW(
      RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback()());
}

// A tab that closes the lobby while it hears of a new lobby record: the released tabs hear nothing.
TEST_F(LobbyTabsTest, ATabClosingTheLobbyWhileItHearsOfANewLobbyRecordStopsTheRound) {
  Build();
  eng::ObjPtr<L::Container_UI_Lobby_Tab> alive(container_);
  // Result is second in panel order, so Shop has heard the news by then, while League and Quest
  // are still to come and must be passed over.
  RecordingTab::onCall = [](const std::string& line) {
    if (line != "Result OnChangedInfo_Account") return;
    RecordingTab::onCall = nullptr;
    if (auto* tabs = UIManager::Instance()->GetUIBase<L::Container_UI_Lobby_Tab>(eUILayer::BASE)) {
      UIManager::Instance()->Remove(tabs, true);
    }
  };
  Log().clear();
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
  for (const std::string& line : Log()) {
    EXPECT_TRUE(line.find("League OnChangedInfo_Account") == std::string::npos &&
                line.find("Quest OnChangedInfo_Account") == std::string::npos)
        << line;
  }
  // Time for the removal to finish, since the object need not be gone the moment Remove returns.
  driver_.TickFor(1.0);
  EXPECT_FALSE(alive);
  container_ = nullptr;
  RecordingTab::onCall = nullptr;
}

// The cash missions as the lobby sees them: logins counted, the all-finished handlers kept, the
// withdrawals asked for.
class FakeCashMissions final : public Corvel::Lobby::ILobbyCashMissions {
 public:
  void CountLogin() override {
    // Counted before the hook runs, so the login is on record even if the hook destroys the lobby.
    ++logins;
    if (onLogin) onLogin();
  }
  // Ids rise from 1 and are not reused, so a late unsubscription cannot remove somebody else's
  // handler.
  int SubscribeAllFinished(std::function<void(int32_t)> handler) override {
    handlers[++lastId] = std::move(handler);
    return lastId;
  }
  // Erasing an id that is no longer present does nothing.
  void UnsubscribeAllFinished(int id) override { handlers.erase(id); }
  void OpenCompletedWithdraw(int32_t needCash) override {
    // Recorded before the hook, so a withdrawal that tears the lobby down still counts as one.
    withdrawals.push_back(needCash);
    if (onOpen) onOpen();
  }
  // Every cash level of that amount finished, as the missions announce it.
  void Finish(int32_t needCash) {
    // Iterates over a copy, because a handler may destroy the lobby, which unsubscribes and erases
    // from the map during the loop.
    const auto copy = handlers;
    for (const auto& [id, handler] : copy) handler(needCash);
  }
  int logins = 0;
  int lastId = 0;
  std::map<int, std::function<void(int32_t)>> handlers;
  std::vector<int32_t> withdrawals;
  std::function<void()> onOpen;
  std::function<void()> onLogin;
};

// Repeats the lobby set-up with the cash missions installed; the plain tests above run without
// them.
class LobbyCashMissionsTest : public LobbyTabsTest {
 protected:
  void SetUp() override {
    LobbyTabsTest::SetUp();
    Corvel::Lobby::LobbyCashMissions::Install(&missions_);
  }
  void TearDown() override {
    // The port keeps a bare pointer to missions_, so it is taken out while that member is still
    // alive.
    Corvel::Lobby::LobbyCashMissions::Install(nullptr);
    LobbyTabsTest::TearDown();
  }
  FakeCashMissions missions_;
};

TEST_F(LobbyCashMissionsTest,
       TheOpenLobbyCountsTheLoginAndOpensEachFinishedLevelsWithdrawalUntilItCloses) {
  Build();
  EXPECT_EQ(missions_.logins, 1);
  // One open lobby holds exactly one subscription.
  ASSERT_EQ(missions_.handlers.size(), 1u);
  missions_.Finish(10);
  missions_.Finish(50);
  EXPECT_EQ(missions_.withdrawals, (std::vector<int32_t>{10, 50}));
  UIManager::Instance()->Remove(container_, true);
  container_ = nullptr;
  driver_.Tick(2);
  EXPECT_TRUE(missions_.handlers.empty()) << "the closed lobby no longer listens";
  missions_.Finish(20);
  // Still the two from before: finishing the level of 20 reached nobody.
  EXPECT_EQ(missions_.withdrawals.size(), 2u);
}

// A login count that finishes a cash level whose listener closes the lobby: the lobby does not
// subscribe afterwards.
TEST_F(LobbyCashMissionsTest, ALobbyClosedWhileItsLoginIsCountedSubscribesNothing) {
  // The lobby is added directly in this test and container_ stays null, so the hook finds the
  // container by its type.
  missions_.onLogin = [] {
    for (auto* tabs : eng::FindObjectsByType<L::Container_UI_Lobby_Tab>())
      eng::DestroyImmediate(tabs->GetSceneObject());
  };
  const eng::ObjPtr<L::Container_UI_Lobby_Tab> live(
      UIManager::Instance()->Add<L::Container_UI_Lobby_Tab>("g-tabs"));
  driver_.Tick(2);
  missions_.onLogin = nullptr;
  // The login is counted before the lobby subscribes. Having been destroyed by that count, it must
  // stop there, or the missions would hold a handler for a dead lobby.
  EXPECT_FALSE(live);
  EXPECT_EQ(missions_.logins, 1);
  EXPECT_TRUE(missions_.handlers.empty());
}

// The lobby torn down by the withdrawal it opens, or destroyed without closing while the
// missions still hold its handler: nothing is touched afterwards.
TEST_F(LobbyCashMissionsTest, ALobbyGoneInsideOrBeforeTheAllFinishedEventIsLeftAlone) {
  for (const bool insideTheOpening : {true, false}) {
    SCOPED_TRACE(insideTheOpening ? "destroyed by the opening" : "destroyed before the event");
    missions_.withdrawals.clear();
    Build();
    eng::SceneObject* lobby = container_->GetSceneObject();
    const eng::ObjPtr<L::Container_UI_Lobby_Tab> live(container_);
    if (insideTheOpening) {
      // The handler is still running when its lobby goes, so it may not use the lobby after asking
      // for the withdrawal.
      missions_.onOpen = [lobby] { eng::DestroyImmediate(lobby); };
    } else {
      // Destroying the lobby takes its handler out of the map, so a copy made beforehand is put
      // back to call it with the lobby gone.
      const auto kept = missions_.handlers;
      eng::DestroyImmediate(lobby);
      missions_.handlers = kept;  // a port that missed the unsubscription
    }
    missions_.Finish(10);
    missions_.onOpen = nullptr;
    EXPECT_FALSE(live);
    // In the first case the withdrawal is recorded before the destruction, giving 1. In the second
    // the handler finds its lobby gone and asks for nothing, giving 0.
    EXPECT_EQ(missions_.withdrawals.size(), insideTheOpening ? 1u : 0u);
    // The second case put its handler back by hand, so no unsubscription will remove it.
    missions_.handlers.clear();
    container_ = nullptr;
    // The bar is a separate object and does not go with the container; it is removed so that the
    // next Build starts with a new one.
    if (bar_) UIManager::Instance()->Remove(bar_, true);
    bar_ = nullptr;
    driver_.Tick(2);
  }
}

}  // namespace lobby_tabs_test
