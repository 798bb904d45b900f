/*
 * Runs activities by type name and value through Manager_Activity and checks what they ask of the
 * lobby. TestLobby fills ActivityPorts with callbacks that answer from its fields or record the
 * call as text in `seen`, and a FrameDriver supplies the frames on which requests start and waits
 * go on. A test sets the lobby state, calls Run, ticks, and then compares `seen` and
 * CurrentActivity. The splitting of values into entries is tested without frames.
 */
#include "appcore/scenes/activities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/task_completion_source.h"
#include "testing/frame_driver.h"

namespace Corvel::App {
namespace {

using Lobby::eLobbyTabType;

const char* TabName(eLobbyTabType tab) {
  switch (tab) {
    case eLobbyTabType::Shop:
      return "Shop";
    case eLobbyTabType::Result:
      return "Result";
    case eLobbyTabType::League:
      return "League";
    case eLobbyTabType::Quest:
      return "Quest";
    case eLobbyTabType::Max:
      return "Max";
  }
  return "?";
}

// The lobby and account screens as the activities see them; every call lands in `seen`.
struct TestLobby {
  bool barOpen = true;
  bool barFollows = true;  // the bar shows a selected tab at once
  eLobbyTabType barTab = eLobbyTabType::Shop;
  bool leagueTab = true;
  ActivityLeagueType stored = ActivityLeagueType::Cash;
  bool member = false;
  eng::task::TaskCompletionSource<void> popupClosed;
  bool popupsWait = false;
  std::vector<std::string> seen;

  // Records the popup when it is opened, not when it closes. The task is already complete unless
  // popupsWait is set, in which case the caller stays waiting until popupClosed gets its result.
  eng::task::Task<void> Popup(std::string what) {
    seen.push_back(std::move(what));
    if (!popupsWait) return eng::task::Task<void>::CompletedTask();
    return popupClosed.Task();
  }

  // The callbacks capture this object's address, so it has to stay where it is for as long as they
  // may be called; assigning a fresh TestLobby to it keeps the address and resets the state.
  void Install() {
    auto& p = ActivityPorts::Current();
    p.moveLobbyTab = [this](eLobbyTabType tab) {
      if (!barOpen) return;
      seen.push_back(std::string("bar ") + TabName(tab));
      if (barFollows) barTab = tab;
    };
    p.currentLobbyTab = [this] { return barOpen ? barTab : eLobbyTabType::League; };
    // An empty function stands for a league tab that cannot be found, so the caller has to test
    // the result before calling it. The returned callback records the kind but leaves `stored`
    // alone.
    p.findLeagueTab = [this]() -> std::function<void(ActivityLeagueType)> {
      if (!leagueTab) return {};
      return
          [this](ActivityLeagueType type) { seen.push_back("league tab " + rt::ToString(type)); };
    };
    p.storedLeagueType = [this] { return stored; };
    p.changeMissionCategory = [this](Shared::QUEST_TYPE type) {
      seen.push_back("missions " + rt::ToString(type));
    };
    p.isMember = [this] { return member; };
    p.openSaveAccount = [this](bool emailOnly) {
      return Popup(std::string("save account") + (emailOnly ? " email only" : ""));
    };
    p.openVerifyEmail = [this] { return Popup("verify email"); };
    p.openChangeProfile = [this] { return Popup("change profile"); };
    p.openDecorationSelect = [this](ActivityInventory inventory) {
      return Popup("decoration " + rt::ToString(inventory));
    };
    p.openCeremonyEdit = [this](std::shared_ptr<Edit_Open_Ceremony> listener,
                                ActivityCeremonyTab tab) {
      return Popup(std::string("ceremony ") + rt::ToString(tab) +
                   (listener ? " with listener" : ""));
    };
  }
};

class ActivitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lobby.Install();
    manager = Manager_Activity::Instance();
  }
  testing_support::FrameDriver driver;
  TestLobby lobby;
  Manager_Activity* manager = nullptr;
};

TEST_F(ActivitiesTest, MoveTabCompletesWhenTheBarReportsTheTab) {
  lobby.barFollows = false;
  ASSERT_TRUE(manager->Run("MoveTab", "Quest"));
  EXPECT_TRUE(lobby.seen.empty());  // it starts on the next frame
  driver.Tick();
  EXPECT_EQ(lobby.seen, std::vector<std::string>{"bar Quest"});
  driver.Tick(3);
  EXPECT_NE(manager->CurrentActivity(), nullptr);
  lobby.barTab = eLobbyTabType::Quest;
  driver.Tick(2);
  EXPECT_EQ(manager->CurrentActivity(), nullptr);
}

// What each request makes the lobby and account screens do.
TEST_F(ActivitiesTest, RunReadsTypeAndValueAsEachActivityDoes) {
  struct Case {
    const char* type;
    const char* value;
    bool accepted;
    std::vector<std::string> seen;
  };
  // The readings differ by activity: `quest` finds a tab and `weekly` a mission category in either
  // case, while `special` and `border` miss and fall back to Basic and AVATAR. Unreadable tabs
  // become League, unreadable categories DAILY. In ` shop ,x` the first entry is trimmed and the
  // second has no effect. Type names have to match exactly, so a trailing space is enough to
  // refuse a request.
  const std::vector<Case> cases = {
      {"MoveTab", "Quest", true, {"bar Quest"}},
      {"MoveTab", "quest", true, {"bar Quest"}},
      {"MoveTab", " shop ,x", true, {"bar Shop"}},
      {"MoveTab", "", true, {"bar League"}},
      {"MoveTab", "Silver", true, {"bar League"}},
      {"movetab", "Quest", false, {}},
      {"MoveTab ", "Quest", false, {}},
      {"Unknown", "Quest", false, {}},
      {"", "", false, {}},
      {"OpenCeremonyPopup", "special", true, {"change profile", "ceremony Basic with listener"}},
      {"OpenCeremonyPopup", "Special", true, {"change profile", "ceremony Special with listener"}},
      {"Popup_Open_Decoration", "border", true, {"change profile", "decoration AVATAR"}},
      {"Popup_Open_Decoration", "BORDER", true, {"change profile", "decoration BORDER"}},
      {"Popup_Open_Decoration", "", true, {"change profile", "decoration AVATAR"}},
      {"Tab_Change_Mission_Category", "weekly,3", true, {"missions WEEKLY"}},
      {"Tab_Change_Mission_Category", "Month", true, {"missions DAILY"}},
      {"Tab_Change_Mission_Category", "", true, {"missions DAILY"}},
      {"Popup_Open_Verify_Email", "anything", true, {"verify email"}},
      {"Popup_Open_Save_Account", "", true, {"save account"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " / " + c.value);
    lobby.seen.clear();
    lobby.barTab = eLobbyTabType::Shop;
    if (c.accepted) lobby.barTab = eLobbyTabType::Result;
    EXPECT_EQ(manager->Run(c.type, c.value), c.accepted);
    driver.Tick(2);
    EXPECT_EQ(lobby.seen, c.seen);
  }
}

TEST_F(ActivitiesTest, SaveAccountOpensOnlyForGuestsAndEndsWhenItCloses) {
  lobby.popupsWait = true;
  // For a member the activity starts and ends without opening the popup. popupsWait is already on,
  // so a popup opened here would also leave the activity running.
  lobby.member = true;
  manager->Run("Popup_Open_Save_Account", "");
  driver.Tick(2);
  EXPECT_TRUE(lobby.seen.empty());
  EXPECT_EQ(manager->CurrentActivity(), nullptr);

  lobby.member = false;
  manager->Run("Popup_Open_Save_Account", "");
  driver.Tick(2);
  EXPECT_EQ(lobby.seen, std::vector<std::string>{"save account"});
  EXPECT_NE(manager->CurrentActivity(), nullptr);
  lobby.popupClosed.TrySetResult();
  driver.Tick();
  EXPECT_EQ(manager->CurrentActivity(), nullptr);
}

// The league move ends once the league tab has been told, whatever the stored kind says
// afterwards (the stored kind need not follow the tab).
TEST_F(ActivitiesTest, LeagueMoveEndsOnceTheLeagueTabIsTold) {
  struct Case {
    const char* value;
    eLobbyTabType barTab;
    ActivityLeagueType stored;
    bool leagueTab;
    std::vector<std::string> seen;
  };
  // The league tab is told when the requested kind differs from the stored one, and the bar is
  // moved when it is not on League already. `gem` from the League tab thus gives one call, and an
  // empty value reads as Cash, which differs from a stored Gem. With no league tab to tell, the
  // activity still ends.
  const std::vector<Case> cases = {
      {"Gem",
       eLobbyTabType::Shop,
       ActivityLeagueType::Cash,
       true,
       {"bar League", "league tab Gem"}},
      {"gem", eLobbyTabType::League, ActivityLeagueType::Cash, true, {"league tab Gem"}},
      {"Cash", eLobbyTabType::Quest, ActivityLeagueType::Cash, true, {"bar League"}},
      {"Gem", eLobbyTabType::Quest, ActivityLeagueType::Gem, true, {"bar League"}},
      {"", eLobbyTabType::Shop, ActivityLeagueType::Gem, true, {"bar League", "league tab Cash"}},
      {"Gem", eLobbyTabType::Shop, ActivityLeagueType::Cash, false, {"bar League"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    lobby.seen.clear();
    lobby.barTab = c.barTab;
    lobby.stored = c.stored;
    lobby.leagueTab = c.leagueTab;
    ASSERT_TRUE(manager->Run("Tab_Move_League", c.value));
    driver.Tick();
    EXPECT_EQ(lobby.seen, c.seen);
    driver.Tick();
    EXPECT_EQ(manager->CurrentActivity(), nullptr);
  }
}

TEST_F(ActivitiesTest, OnlyTheLastRequestOfAFrameStarts) {
  // Both requests arrive before a tick, and a request starts on the next frame, so the second
  // replaces the first before it has touched the bar.
  manager->Run("MoveTab", "Quest");
  manager->Run("MoveTab", "Result");
  driver.Tick(2);
  EXPECT_EQ(lobby.seen, std::vector<std::string>{"bar Result"});
}

TEST_F(ActivitiesTest, ARequestStopsTheWaitingActivity) {
  lobby.barFollows = false;
  manager->Run("MoveTab", "Quest");
  driver.Tick(2);
  // Held here so that the reference count can be read at the end: a count of one means that
  // neither the runner nor a pending wait still keeps the stopped activity.
  auto waiting = manager->CurrentActivity();
  ASSERT_NE(waiting, nullptr);
  eng::LogCapture log;
  manager->Run("Tab_Change_Mission_Category", "ACHIEVE");
  driver.Tick();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[MoveTab] Activity Stop"));
  EXPECT_EQ(lobby.seen, (std::vector<std::string>{"bar Quest", "missions ACHIEVE"}));
  // The stopped one never completes later, even once its tab shows.
  lobby.barTab = eLobbyTabType::Quest;
  driver.Tick(3);
  EXPECT_EQ(manager->CurrentActivity(), nullptr);
  EXPECT_EQ(waiting.use_count(), 1);
}

TEST(ActivityValues, SplitAndReadEntries) {
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  };
  // A text with n commas gives n+1 entries, empty ones kept, so `,a,,b,` has five; the empty text
  // is the exception and gives none.
  for (const auto& c : std::vector<Case>{
           {"", {}}, {"a", {"a"}}, {",a,,b,", {"", "a", "", "b", ""}}, {",", {"", ""}}}) {
    SCOPED_TRACE(c.text);
    MoveTab activity;
    activity.ParseValues(c.text);
    EXPECT_EQ(activity.Values(), c.entries);
  }
  MoveTab activity;
  // The five entries are `12`, ` 2.5 `, `TRUE`, `x` and an empty one. `2.5` is no integer and `x`
  // no bool, so those reads give the default. Entry 4 exists and is returned empty rather than
  // replaced, whereas index 5 is past the end and yields the default.
  activity.ParseValues("12, 2.5 ,TRUE,x,");
  EXPECT_EQ(activity.GetValueInt(0, -1), 12);
  EXPECT_EQ(activity.GetValueInt(1, -1), -1);
  EXPECT_FLOAT_EQ(activity.GetValueFloat(1, -1), 2.5f);
  EXPECT_TRUE(activity.GetValueBool(2, false));
  EXPECT_TRUE(activity.GetValueBool(3, true));
  EXPECT_EQ(activity.GetValueString(4, "d"), "");
  EXPECT_EQ(activity.GetValueString(5, "d"), "d");
  EXPECT_FALSE(activity.GetValue(5).has_value());
  EXPECT_EQ(activity.GetValueInt(9, 7), 7);
}

// The runner destroyed from inside: by an activity's completion, while an activity waits,
// or by the stop of the activity it replaces.
TEST_F(ActivitiesTest, RunnerDestroyedFromInsideIsLeftAlone) {
  enum class When { ByCompletion, WhileWaiting, ByStop };
  for (const When when : {When::ByCompletion, When::WhileWaiting, When::ByStop}) {
    SCOPED_TRACE(static_cast<int>(when));
    // Each round destroys the runner, so the statics are reset and a new driver, lobby state and
    // runner are set up before the next.
    rt::StaticReset::ResetAll();
    testing_support::FrameDriver frames;
    lobby = TestLobby{};
    lobby.Install();
    manager = Manager_Activity::Instance();
    ASSERT_NE(manager, nullptr);
    eng::SceneObject* owner = manager->GetSceneObject();
    eng::task::TaskCompletionSource<void> closed;
    auto& ports = ActivityPorts::Current();
    // Replaces the recording popup of Install: once its awaited task completes, it destroys the
    // scene object that carries the runner before it returns to the activity.
    ports.openVerifyEmail = [&]() -> eng::task::Task<void> {
      co_await closed.Task();
      eng::DestroyImmediate(owner);
    };
    lobby.barFollows = false;
    if (when == When::ByCompletion) {
      manager->Run("Popup_Open_Verify_Email", "");
      frames.Tick(2);
      closed.TrySetResult();
    } else if (when == When::WhileWaiting) {
      manager->Run("MoveTab", "Quest");
      frames.Tick(2);
      eng::DestroyImmediate(owner);
      // Set after the destruction, so that a wait still polling would now see its tab and try to
      // complete.
      lobby.barTab = eLobbyTabType::Quest;
    } else {
      // Never completes by itself, so the MoveTab request below has to stop it, and that stop
      // destroys the runner in the middle of the replacement.
      struct Stopping final : Base_Activity {
        eng::SceneObject* owner = nullptr;
        eng::task::Task<void> Start() override { return WaitComplete(); }
        bool IsComplete() override { return false; }
        void Stop() override {
          Base_Activity::Stop();
          eng::DestroyImmediate(owner);
        }
        std::string ClassName() const override { return "Stopping"; }
      };
      auto stopping = std::make_shared<Stopping>();
      stopping->owner = owner;
      manager->Run(stopping);
      frames.Tick(2);
      manager->Run("MoveTab", "Quest");
    }
    frames.Tick(3);
    EXPECT_FALSE(Manager_Activity::IsValidInstance());
  }
}

}  // namespace
}  // namespace Corvel::App
