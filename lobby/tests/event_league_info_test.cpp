// Which leagues the running multi-round events mark, built from the lobby event missions: leagues
// named by id in a round's goal with their truncated point reward, whole categories of a lobby
// otherwise, rounds that do not apply, the first event winning a league and the last a lobby,
// a lookup per league, and the announcement to the league views.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/league_info.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/lobby_records.h"
#include "testing/frame_driver.h"

namespace event_league_info_test {

namespace S = Corvel::Shared;
namespace D = Corvel::Data;
using Corvel::Outgame::LobbyEvent::ILobbyEventLeagueInfo;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event;
using Goal = S::EVENT_GOAL_TYPE;
using Lobby = S::LOBBY_CLASSIFICATION_TYPE;
using Category = S::LEAGUE_CATEGORY;

// Event windows, league creation and the test clock are all set from this one instant, so results
// don't depend on when the tests run.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// Pacific time is a plain eight hours behind with no daylight saving, so noon UTC reads as 04:00
// on the same day.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
};

// An event in mid-run: its window reaches a day to each side of kNow, and round picks which of its
// three rounds is current.
S::Mission_Event Master(int32_t index, int32_t order, int32_t round = 1,
                        const char* resource = "Candy") {
  S::Mission_Event master;
  master.eventIndex = index;
  master.eventType = Goal::MULTI_EVENT;
  master.order = order;
  master.eventStartTime = kNow.AddDays(-1);
  master.eventEndTime = kNow.AddDays(1);
  master.multiRoundCurrent = round;
  master.multiRoundMax = 3;
  master.resourceName = rt::NStr(resource);
  return master;
}

// A mission tied to its event by master, which must equal that event's index. The leagues text is
// passed on unparsed, so cases can feed it malformed lists. A multiOrder of 0 ties the mission to
// no single round.
S::Mission_Event Sub(int32_t index, int32_t master, Goal goal, const char* leagues,
                     double points = 0, std::vector<Category> categories = {},
                     int32_t multiOrder = 0) {
  S::Mission_Event sub;
  sub.eventIndex = index;
  sub.masterEvent = master;
  sub.eventType = goal;
  sub.goalValue = rt::NStr(leagues);
  sub.multiOrder = multiOrder;
  sub.eventEndTime = kNow.AddDays(1);
  // With zero points the rewards stay unset, so the mission carries no reward entry at all instead
  // of one worth 0.
  if (points > 0) {
    S::ItemTypeValue reward;
    reward.type = S::REWARD_TYPE::EVENTPOINT;
    reward.value = rt::Decimal(points);
    sub.rewards = std::vector<S::ItemTypeValue>{reward};
  }
  sub.enableCategory = categories;
  return sub;
}

// The lobby is set on the created league, not on its record, so one id can be tried in either
// lobby.
std::shared_ptr<D::LeagueInfo> League(int32_t id, Lobby lobby,
                                      Category category = Category::BASIC) {
  auto record = std::make_shared<S::League>();
  record->Id = id;
  record->Category = category;
  auto league = D::LeagueInfo::Create(record, kNow);
  league->SetLobbyType(lobby);
  return league;
}

class EventLeagueInfoTest : public ::testing::Test {
 protected:
  // The manager is a singleton that outlives each test, so marks cached by an earlier test must be
  // dropped here.
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Manager_Lobby_Event::Instance().ClearCachedInfo();
  }
  // Replaces the missions and rebuilds the marks. Clearing first lets one test call this several
  // times without earlier missions lingering. Passing false keeps the rebuild from announcing
  // itself.
  void Events(const std::vector<S::Mission_Event>& events) {
    D::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Clear();
    const rt::NList<S::Mission_Event> list(events);
    D::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(&list);
    Manager_Lobby_Event::Instance().RefreshEventLeagueInfo(false);
  }
  // The league lives just for this call, while the callers go on reading the returned info, so
  // that info must not belong to the league.
  static const ILobbyEventLeagueInfo* Info(int32_t id, Lobby lobby,
                                           Category category = Category::BASIC) {
    const auto league = League(id, lobby, category);
    return Manager_Lobby_Event::Instance().GetEventLeagueRewardInfo(league.get());
  }

  testing_support::FrameDriver driver_;
};

TEST_F(EventLeagueInfoTest, ALeaguePlayGoalMarksItsParsableLeaguesWithTheTruncatedReward) {
  // Splitting "12,x,,14" gives 12, a word, an empty piece and 14; the two bad pieces are skipped
  // without spoiling the rest. The 7.9 points become 7, where rounding would give 8.
  Events({Master(1, 5), Sub(11, 1, Goal::LEAGUEPLAY, "12,x,,14", 7.9)});
  for (int32_t id : {12, 14}) {
    const ILobbyEventLeagueInfo* info = Info(id, Lobby::GEM);
    ASSERT_NE(info, nullptr) << id;
    EXPECT_EQ(info->RewardAmount(), 7) << id;
    EXPECT_TRUE(info->ShowRewardAmount()) << id;
    EXPECT_EQ(info->MasterEventIndex(), 1);
    EXPECT_EQ(info->ResourceName(), "Candy");
  }
  // League 13 lies between the two named ids, which shows that the list is not read as a range.
  EXPECT_EQ(Info(13, Lobby::GEM), nullptr);
  EXPECT_FALSE(Manager_Lobby_Event::Instance().IsEventLeague(League(13, Lobby::GEM).get()));
  EXPECT_EQ(Manager_Lobby_Event::Instance().GetEventLeagueRewardInfo(nullptr), nullptr);
}

TEST_F(EventLeagueInfoTest, GoalsWithoutAValidLeagueListMarkTheirLobbysCategories) {
  struct Case {
    std::string name;
    Goal goal;
    const char* leagues;
    // The lobbies whose listed categories should be marked; empty means the goal marks neither.
    std::vector<Lobby> marked;
  };
  // League play never falls back to categories, even when its list names no usable league. For the
  // cash entry fee, "x,12" counts as no list at all although 12 would parse, so the whole lobby is
  // marked.
  const std::vector<Case> cases = {
      {"league play naming league 0", Goal::LEAGUEPLAY, "0", {}},
      {"cash entry fee without leagues", Goal::ENTRY_FEE_CASH, "", {Lobby::CASH}},
      {"cash entry fee with a word", Goal::ENTRY_FEE_CASH, "x,12", {Lobby::CASH}},
      {"gem prize", Goal::WIN_PRIZE_GEM, "", {Lobby::GEM}},
      {"any game", Goal::PLAY, "", {Lobby::CASH, Lobby::GEM}},
      {"a goal of another kind", Goal::SCORE, "", {}},
  };
  for (const Case& c : cases) {
    Events(
        {Master(1, 5), Sub(11, 1, c.goal, c.leagues, 3, {Category::BASIC, Category::FREE_ENTRY})});
    for (Lobby lobby : {Lobby::CASH, Lobby::GEM}) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), lobby) != c.marked.end();
      // No case names league 50, so a hit here can come from its lobby and category alone.
      const ILobbyEventLeagueInfo* info = Info(50, lobby, Category::FREE_ENTRY);
      EXPECT_EQ(info != nullptr, marked) << c.name << " lobby " << static_cast<int>(lobby);
      if (info) {
        // The mission grants 3 points, yet a category mark reports 1 and hides the amount.
        EXPECT_EQ(info->RewardAmount(), 1) << c.name;
        EXPECT_FALSE(info->ShowRewardAmount()) << c.name;
      }
      EXPECT_EQ(Info(50, lobby, Category::SPIN_N_GO), nullptr)
          << c.name << ": a category not listed";
    }
  }
  Events({Master(1, 5), Sub(11, 1, Goal::ENTRY_FEE_GEM, "12", 3)});
  const ILobbyEventLeagueInfo* named = Info(12, Lobby::GEM);
  ASSERT_NE(named, nullptr);
  EXPECT_FALSE(named->ShowRewardAmount()) << "only league play shows the amount";
  EXPECT_EQ(Info(13, Lobby::GEM), nullptr) << "a valid list marks no category";
}

TEST_F(EventLeagueInfoTest, TheFirstEventListedWinsALeagueAndTheLastALobby) {
  // The events are walked by falling order, not as passed in: event 2 (order 9), then event 1
  // (order 1). League 12 keeps the first record, "High" with 5 points, while the cash lobby's
  // record is overwritten by "Low".
  Events({Master(1, 1, 1, "Low"), Sub(11, 1, Goal::LEAGUEPLAY, "12", 2),
          Sub(12, 1, Goal::ENTRY_FEE_CASH, "", 0, {Category::BASIC}), Master(2, 9, 1, "High"),
          Sub(21, 2, Goal::LEAGUEPLAY, "12", 5),
          Sub(22, 2, Goal::ENTRY_FEE_CASH, "", 0, {Category::BASIC})});
  // League 12 also fits the marked BASIC category of the cash lobby, so getting "High" shows that
  // a mark by id is looked up before the lobby's.
  const ILobbyEventLeagueInfo* league = Info(12, Lobby::CASH);
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(league->ResourceName(), "High") << "higher order first";
  EXPECT_EQ(league->RewardAmount(), 5);
  const ILobbyEventLeagueInfo* category = Info(40, Lobby::CASH);
  ASSERT_NE(category, nullptr);
  EXPECT_EQ(category->ResourceName(), "Low") << "the last listed writes the lobby's record";
}

TEST_F(EventLeagueInfoTest, OnlyTheRunningRoundsSubEventsCountAndCollectedEventsNone) {
  // The event is in round 1, and its missions belong to round 2, to no round and to round 1, in
  // that order.
  Events({Master(1, 5, 1), Sub(11, 1, Goal::LEAGUEPLAY, "12", 2, {}, 2),
          Sub(12, 1, Goal::LEAGUEPLAY, "13", 2, {}, 0),
          Sub(14, 1, Goal::LEAGUEPLAY, "15", 2, {}, 1)});
  EXPECT_EQ(Info(12, Lobby::GEM), nullptr) << "round 2 while in round 1";
  EXPECT_NE(Info(13, Lobby::GEM), nullptr) << "no round: every round";
  EXPECT_NE(Info(15, Lobby::GEM), nullptr);
  Events({Master(1, 5, 2), Sub(11, 1, Goal::LEAGUEPLAY, "12", 2, {}, 2)});
  EXPECT_NE(Info(12, Lobby::GEM), nullptr) << "in round 2";
  auto collected = Master(1, 5, 3);
  collected.isReceived = true;
  // This mission has no round and would count in round 3, so the collected flag alone removes its
  // mark.
  Events({collected, Sub(11, 1, Goal::LEAGUEPLAY, "12", 2)});
  EXPECT_EQ(Info(12, Lobby::GEM), nullptr) << "grand prize collected";
}

TEST_F(EventLeagueInfoTest, ARebuildOfTheEventAreaAnnouncesAndLogoutForgets) {
  auto& manager = Manager_Lobby_Event::Instance();
  int heard = 0;
  // The handler is kept in a variable because the same delegate has to be handed back for removal
  // at the end.
  auto handler = rt::Delegate<void()>([&heard] { ++heard; });
  manager.OnRefreshEventLeagueInfo() += handler;
  Events({Master(1, 5), Sub(11, 1, Goal::LEAGUEPLAY, "12", 2)});
  EXPECT_EQ(heard, 0) << "a quiet rebuild";
  // Unlike the quiet rebuild in Events, this path notifies listeners, and exactly once.
  manager.RefreshEventUi();
  EXPECT_EQ(heard, 1);
  EXPECT_NE(Info(12, Lobby::GEM), nullptr);
  manager.ClearCachedInfo();
  EXPECT_EQ(Info(12, Lobby::GEM), nullptr);
  // The handler refers to the local counter, so leaving it on the singleton would let a later
  // announcement write to a dead variable. The checks above are EXPECTs, which don't return early,
  // so this line is reached even when one fails.
  manager.OnRefreshEventLeagueInfo() -= handler;
}

}  // namespace event_league_info_test
