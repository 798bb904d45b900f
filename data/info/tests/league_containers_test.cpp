/*
 * Checks how league lists are spread over the gem, cash and shared lobbies, how they are sorted
 * into groups, when a spin-and-go league counts as cooling, and what observers hear. The fixture
 * installs the fixed clock and gives each test a new container; a test applies records to a lobby
 * and reads the outcome back through the queries. Group order, location allowance and local keys
 * come from fakes whose answers can change between queries, so one applied list serves several
 * cases. Settings and allowance are set through static ports and not on the container. The tests
 * of the extension container need no fixture.
 */
#include "data/info/league_containers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/info/tests/info_test_support.h"
#include "engine/core/log.h"

namespace Corvel::Data {
namespace {

using namespace testing_info;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
using Shared::LEAGUE_CATEGORY;

class LeagueContainersTest : public ::testing::Test {
 protected:
  // Installed before a test applies anything, because applying a league works out its end time
  // from the server clock.
  void SetUp() override { clock = InstallClock(); }
  // The list lives for this call alone; the league records live on through the references the
  // container takes.
  void ApplyList(std::initializer_list<int32_t> ids, Lobby lobby) {
    const auto list = Leagues(ids);
    container.Apply(&list, lobby);
  }
  // Compares the whole message, so a line for another league or another lobby type does not count.
  // The comparison adds 0 or 1.
  std::size_t LinesWith(const eng::LogCapture& log, const std::string& text) {
    std::size_t n = 0;
    for (const auto& entry : log.Entries()) n += entry.message == text;
    return n;
  }
  std::shared_ptr<FixedServerClock> clock;
  Container_League_Info container;
};

// League 2 is in both lists, so it also appears in the shared lobby. When the gem lobby is then
// applied with 1 alone, 2 leaves the shared lobby and the cash lobby as well, which leaves cash
// with 3 although no new cash list came.
TEST_F(LeagueContainersTest, LeaguesInBothListsMoveToTheSharedLobbyAndLeaveItTogether) {
  eng::LogCapture log;
  ApplyList({1, 2}, Lobby::GEM);
  ApplyList({2, 3}, Lobby::CASH);
  EXPECT_EQ(Ids(container.GetLeagueList(Lobby::GEM)), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Ids(container.GetLeagueList(Lobby::CASH)), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Ids(container.GetLeagueList(Lobby::ALL)), (std::vector<int32_t>{2}));
  // The three lobbies must hold the same object and not equal copies, so that an update made
  // through one is seen through the others.
  const auto shared = container.GetSubContainer(Lobby::ALL).GetData(2);
  EXPECT_EQ(container.GetSubContainer(Lobby::GEM).GetData(2), shared);
  EXPECT_EQ(container.GetSubContainer(Lobby::CASH).GetData(2), shared);
  EXPECT_EQ(shared->LobbyType, Lobby::ALL);
  EXPECT_EQ(LinesWith(log, "Container_League_Info.Apply (Type = ALL) 2 Added."), 1u);
  EXPECT_EQ(container.GetSubContainer(Lobby::GEM).GetData(1)->LobbyType, Lobby::GEM);

  // Forgets the lines of the first two lists, so the count below covers the second gem list alone.
  log.Clear();
  ApplyList({1}, Lobby::GEM);
  EXPECT_EQ(Ids(container.GetLeagueList(Lobby::GEM)), (std::vector<int32_t>{1}));
  EXPECT_EQ(Ids(container.GetLeagueList(Lobby::CASH)), (std::vector<int32_t>{3}));
  EXPECT_TRUE(container.GetLeagueList(Lobby::ALL).empty());
  EXPECT_EQ(LinesWith(log, "Container_League_Info.Apply (Type = ALL) 2 Removed."), 1u);
}

TEST_F(LeagueContainersTest, ObserversHearEveryLeagueAppliedToASubContainer) {
  // Added to the outer container, yet it hears what the lobbies inside it announce. League 2 is
  // heard four times: once from each list and twice more when it becomes shared.
  auto listener = std::make_shared<LeagueListener>();
  container.AddObserver(listener);
  ApplyList({1, 2}, Lobby::GEM);
  ApplyList({2, 3}, Lobby::CASH);
  // Gem 1, 2; cash 2, 3; then 2 again to the gem lobby and to the shared one.
  EXPECT_EQ(listener->heard, (std::vector<int32_t>{1, 2, 2, 3, 2, 2}));
}

TEST_F(LeagueContainersTest, ApplyCompletesTheLeagueOnTheServerClock) {
  auto record = League(4);
  // 60 seconds after noon is 12:01:00, the end time expected below.
  record->RemainSec = 60;
  const std::vector<rt::Ref<Shared::League>> list = {record};
  container.Apply(&list, Lobby::CASH);
  const auto league = container.GetLeagueInfo(4);
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(league->EndTimeUtc, kServerNow.AddSeconds(60));
  EXPECT_EQ(league->Group, LeagueGroup::Versus);
  EXPECT_EQ(league->Value(), record);  // shared with the answer, not copied
}

TEST_F(LeagueContainersTest, ListResponseRecordsStaySharedWithTheResponse) {
  auto response = std::make_shared<Shared::ListLeague>();
  Shared::League league;
  league.Id = 8;
  response->listLeagues = rt::NList<Shared::League>(std::vector<Shared::League>{league});
  container.Apply(response, Lobby::GEM);
  // Written through the container and read back from the response: the container refers to the
  // response's own records, so a change on either side shows on the other.
  container.GetLeagueInfo(8)->SetRemainSec(90);
  EXPECT_EQ(response->listLeagues[0].RemainSec, 90);

  // An absent list empties the lobby.
  container.Apply(rt::Ref<Shared::ListLeague>(), Lobby::GEM);
  EXPECT_TRUE(container.GetLeagueList(Lobby::GEM).empty());
}

// The order of these checks matters, because asking for a lobby's list makes that lobby count as
// loaded even though it stays empty. Contains must come before it to show that it has no such
// effect.
TEST_F(LeagueContainersTest, QueriesOnAnUnloadedLobby) {
  EXPECT_FALSE(container.IsLoadedCurrentLobby());
  EXPECT_FALSE(container.Contains(Lobby::CASH, 1));
  EXPECT_FALSE(container.IsLoadedCurrentLobby());  // Contains creates nothing
  EXPECT_TRUE(container.GetLeagueList(Lobby::CASH).empty());
  EXPECT_TRUE(container.IsLoadedCurrentLobby());  // the player starts in the cash lobby
  // No local keys have been set at this point, and the cooling queries must still answer null.
  EXPECT_EQ(container.GetCurrentSpinFieldInCooling(), nullptr);
  EXPECT_EQ(container.GetCurrentInfiniteFieldInCooling(), nullptr);
  Container_League_Extension_Info extensions;
  EXPECT_FALSE(extensions.LeagueAdRefundAvailable(1));
}

TEST_F(LeagueContainersTest, SortedListFollowsTheSettingsGroupOrder) {
  auto settings = std::make_shared<FakeLeagueSettings>();
  ClientPorts::SetLeagueSettings(settings);
  // Leagues 1, 2 and 4 share one category and differ in capacity: 10 puts a league in Rumble, 2 in
  // Versus.
  const std::vector<rt::Ref<Shared::League>> list = {
      League(1, LEAGUE_CATEGORY::BASIC, 10),  // Rumble
      League(2, LEAGUE_CATEGORY::BASIC, 2),   // Versus
      League(3, LEAGUE_CATEGORY::FRIENDS),    // Friends, not named
      League(4, LEAGUE_CATEGORY::BASIC, 2),   // Versus
      League(5, LEAGUE_CATEGORY::PRACTICE),   // Practice
  };
  container.Apply(&list, Lobby::CASH);
  // Set after the list was applied, which shows that the order is read when sorting and not stored
  // with the leagues.
  settings->order =
      std::vector<LeagueGroup>{LeagueGroup::Versus, LeagueGroup::Practice, LeagueGroup::Rumble};

  const auto groups = container.GetSortedLeagueList(Lobby::CASH, 7);
  std::vector<std::vector<int32_t>> ids;
  for (const auto& group : groups) {
    ids.emplace_back();
    for (const auto& league : group) ids.back().push_back(league->Id());
  }
  // Friends is not named and comes first, then Versus with 2 and 4, Practice with 5 and Rumble
  // with 1, as the settings list them.
  EXPECT_EQ(ids, (std::vector<std::vector<int32_t>>{{3}, {2, 4}, {5}, {1}}));
  // The second argument of the sort ends up in a static member, so it applies to every league and
  // outlasts this container.
  EXPECT_EQ(LeagueInfo::SortingLevel, 7);
}

// The groups in order, each as its league ids.
std::vector<std::vector<int32_t>> GroupIds(const Container_League_Info::LeagueGroupList& groups) {
  std::vector<std::vector<int32_t>> ids;
  for (const auto& group : groups) {
    ids.emplace_back();
    for (const auto& league : group) ids.back().push_back(league->Id());
  }
  return ids;
}

TEST_F(LeagueContainersTest, SortedListGroupsTheSettingsDoNotNameComeFirst) {
  using G = LeagueGroup;
  struct Case {
    std::string name;
    std::optional<std::vector<LeagueGroup>> order;
    bool spinGoAllowed;
    // Groups whose relative order is fixed, in that order; then the unordered ones as a set.
    std::vector<std::vector<int32_t>> named;
    // Groups the settings do not name share one place, so their order among themselves is not
    // promised and must not be tested.
    std::vector<std::vector<int32_t>> unnamedFirst;
  };
  // Versus 2, 4; Rumble 1; Practice 5; Friends 3; cash spin-and-go 6.
  const std::vector<Case> cases = {
      {"no order: every group has the same place",
       std::nullopt,
       true,
       {},
       {{1}, {2, 4}, {3}, {5}, {6}}},
      {"an order naming none of them",
       std::vector<G>{G::Event, G::Free},
       true,
       {},
       {{1}, {2, 4}, {3}, {5}, {6}}},
      {"two unnamed groups before the named ones",
       std::vector<G>{G::Rumble, G::Versus, G::Practice},
       true,
       {{1}, {2, 4}, {5}},
       {{3}, {6}}},
      {"a league the allowance hides is left out",
       std::vector<G>{G::SpinGo, G::Versus, G::Practice, G::Rumble},
       false,
       {{2, 4}, {5}, {1}},
       {{3}}},
  };
  const std::vector<rt::Ref<Shared::League>> list = {
      League(1, LEAGUE_CATEGORY::BASIC, 10), League(2, LEAGUE_CATEGORY::BASIC, 2),
      League(3, LEAGUE_CATEGORY::FRIENDS),   League(4, LEAGUE_CATEGORY::BASIC, 2),
      League(5, LEAGUE_CATEGORY::PRACTICE),  League(6, LEAGUE_CATEGORY::SPIN_N_GO),
  };
  // Index 5 is league 6. It is the one league given a cash prize, and the one that disappears in
  // the last case, where the allowance answers no.
  list[5]->PrizeCash = rt::Decimal(5);
  // Applied once for all cases: order and allowance are asked for at each sort, so changing the
  // fakes is enough.
  container.Apply(&list, Lobby::CASH);
  auto settings = std::make_shared<FakeLeagueSettings>();
  auto allowance = std::make_shared<RecordingAllowance>();
  ClientPorts::SetLeagueSettings(settings);
  ClientPorts::SetLocationAllowance(allowance);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings->order = c.order;
    allowance->answer = c.spinGoAllowed;
    const auto ids = GroupIds(container.GetSortedLeagueList(Lobby::CASH, 0));
    // Stops the test on a wrong number of groups, since the iterator ranges below would otherwise
    // run past the end.
    ASSERT_EQ(ids.size(), c.unnamedFirst.size() + c.named.size());
    auto head = std::vector<std::vector<int32_t>>(ids.begin(), ids.begin() + c.unnamedFirst.size());
    // Sorting the head makes the comparison one of sets; the named groups after it are compared in
    // their given order.
    std::sort(head.begin(), head.end());
    EXPECT_EQ(head, c.unnamedFirst);
    EXPECT_EQ(std::vector<std::vector<int32_t>>(ids.begin() + c.unnamedFirst.size(), ids.end()),
              c.named);
  }
  // The ports are static, so the fakes are removed here to keep them out of later tests.
  ClientPorts::SetLeagueSettings(nullptr);
  ClientPorts::SetLocationAllowance(nullptr);
}

// Gives the same answer for any slot, and records the slot where the battle count is asked. The
// defaults for battles and ad already meet two of the three cooling conditions, so a test has to
// set just the opening time.
class FakeLocalKeys : public ILeagueLocalKeys {
 public:
  // Once these keys are set the current lobby is gem, whereas a container without keys starts in
  // cash.
  Lobby lobby = Lobby::GEM;
  int32_t battles = 1;
  rt::DateTime nextOpen;
  bool needAd = true;
  std::vector<int> slots;
  Lobby LobbyClassificationType() override { return lobby; }
  int32_t RozedLeagueSpinGoTwoDollars() override { return 2001016; }
  int32_t LeagueSpinGoBattleCount(int slot) override {
    slots.push_back(slot);
    return battles;
  }
  rt::DateTime LeagueSpinGoNextOpenTime(int) override { return nextOpen; }
  bool NeedLeagueSpinGoCollectAd(int) override { return needAd; }
};

// Cooling needs all three at once: a battle played, an opening time still ahead and an ad still
// owed. The cases take away one condition at a time.
TEST_F(LeagueContainersTest, SpinAndGoCoolsWhilePlayedWaitingAndOwingAnAd) {
  auto keys = std::make_shared<FakeLocalKeys>();
  container.SetLocalKeys(keys);
  const std::vector<rt::Ref<Shared::League>> list = {League(2001017, LEAGUE_CATEGORY::SPIN_N_GO)};
  container.Apply(&list, Lobby::GEM);
  struct Case {
    std::string name;
    int32_t battles;
    int secondsToOpen;
    bool needAd;
    bool cooling;
  };
  // The fourth case opens half a second from now: 1 second minus 500 milliseconds. Rounded up that
  // is 1 second left, so it still cools; rounded down it would be 0 and read as open.
  const std::vector<Case> cases = {
      {"played, waiting, owing an ad", 1, 30, true, true},
      {"not played", 0, 30, true, false},
      {"open now", 1, 0, true, false},
      {"less than a second to open rounds up", 1, 1, true, true},
      {"no ad owed", 1, 30, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keys->battles = c.battles;
    keys->nextOpen =
        kServerNow.AddSeconds(c.secondsToOpen).AddMilliseconds(c.secondsToOpen == 1 ? -500 : 0);
    keys->needAd = c.needAd;
    EXPECT_EQ(container.GetCurrentSpinFieldInCooling() != nullptr, c.cooling);
  }
  // League 2001017 asks for slot 2, while 2001016, the id the keys report, asks for slot 1 in the
  // next test.
  EXPECT_EQ(keys->slots.back(), 2);
  EXPECT_TRUE(container.IsLoadedCurrentLobby());
}

// Lobbies loaded, the spin-and-go keys all saying "cooling", but no spin-and-go league anywhere.
TEST_F(LeagueContainersTest, WithoutASpinAndGoLeagueNothingCools) {
  auto keys = std::make_shared<FakeLocalKeys>();
  keys->nextOpen = kServerNow.AddSeconds(30);
  container.SetLocalKeys(keys);
  const std::vector<rt::Ref<Shared::League>> gem = {League(1),
                                                    League(2, LEAGUE_CATEGORY::FREE_ROLL)};
  // League 2001016 has the id the keys name but the BASIC category. The id alone must not make it
  // a spin-and-go league.
  const std::vector<rt::Ref<Shared::League>> cash = {League(3, LEAGUE_CATEGORY::EVENT),
                                                     League(2001016)};
  container.Apply(&gem, Lobby::GEM);
  container.Apply(&cash, Lobby::CASH);
  eng::LogCapture log;
  EXPECT_EQ(container.GetLeagueSpinGoInfo(), nullptr);
  EXPECT_EQ(container.GetCurrentSpinFieldInCooling(), nullptr);
  // No slot was asked for, so the search ends before the local keys are consulted.
  EXPECT_TRUE(keys->slots.empty());
  EXPECT_EQ(LinesWith(log, "Spin场在冷却中"), 0u);

  // The same keys with a spin-and-go league in the cash lobby do cool it.
  const std::vector<rt::Ref<Shared::League>> withSpin = {
      League(3, LEAGUE_CATEGORY::EVENT), League(2001016, LEAGUE_CATEGORY::SPIN_N_GO)};
  // Replaces the cash list. The keys name gem as the current lobby, and the league is found in the
  // cash lobby all the same.
  container.Apply(&withSpin, Lobby::CASH);
  ASSERT_NE(container.GetCurrentSpinFieldInCooling(), nullptr);
  EXPECT_EQ(container.GetCurrentSpinFieldInCooling()->Id(), 2001016);
  EXPECT_EQ(keys->slots.back(), 1);
  // One line for each of the two queries above that found the league cooling.
  EXPECT_EQ(LinesWith(log, "Spin场在冷却中"), 2u);
}

// A screen lets the league container go (the client info manager reset) while it is told.
TEST_F(LeagueContainersTest, ContainerLetGoFromInsideItsAnnouncement) {
  struct Case {
    std::string name;
    std::vector<int32_t> gem;
    std::vector<int32_t> cash;
    int32_t dropOnCall;
  };
  // In the second case gem makes calls 1 and 2, cash makes calls 3 and 4, and call 5 announces
  // league 2 again as it becomes shared. The container is thus destroyed while it moves leagues
  // between lobbies, after both lists have been told.
  const std::vector<Case> cases = {
      {"while its own lobby fills", {1, 2}, {}, 1},
      {"while the shared lobby fills", {1, 2}, {2, 3}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<Container_League_Info>();
    // Built before the container is used and owned by the test, so the list stays valid when the
    // container is destroyed halfway through it.
    const auto gem = [&] {
      std::vector<rt::Ref<Shared::League>> list;
      for (int32_t id : c.gem) list.push_back(League(id));
      return list;
    }();
    std::vector<rt::Ref<Shared::League>> cash;
    for (int32_t id : c.cash) cash.push_back(League(id));
    auto listener = std::make_shared<LeagueListener>();
    int calls = 0;
    listener->onHeard = [&] {
      if (++calls == c.dropOnCall) owner.reset();
    };
    owner->AddObserver(listener);
    // Apply is called through this pointer because the listener clears owner while the call is
    // still running. It dangles from then on, which is why the cash list is applied only if owner
    // still holds the container.
    Container_League_Info* raw = owner.get();
    raw->Apply(&gem, Lobby::GEM);
    if (owner) raw->Apply(&cash, Lobby::CASH);
    EXPECT_EQ(owner, nullptr);
    // No further call may come once the container is gone; a continued loop would raise the count
    // above dropOnCall.
    EXPECT_EQ(calls, c.dropOnCall);
  }
}

// Applying a list updates the leagues it names and keeps the rest, so league 1 still offers its
// refund after a list that holds league 2 alone.
TEST(LeagueExtensionContainerTest, AppliesByIdAndKeepsLeaguesMissingLater) {
  Container_League_Extension_Info extensions;
  auto first = std::make_shared<Shared::LeagueAds>();
  first->Id = 1;
  first->HasAdRefund = true;
  auto second = std::make_shared<Shared::LeagueAds>();
  second->Id = 2;
  const std::vector<rt::Ref<Shared::LeagueAds>> both = {first, second};
  extensions.Apply(&both);
  const std::vector<rt::Ref<Shared::LeagueAds>> onlySecond = {second};
  extensions.Apply(&onlySecond);
  EXPECT_TRUE(extensions.LeagueAdRefundAvailable(1));
  EXPECT_FALSE(extensions.LeagueAdRefundAvailable(2));
  // The container holds the record it was given and not a copy.
  EXPECT_EQ(extensions.GetLeagueExtensionInfo(2)->Value(), second);
  EXPECT_EQ(extensions.GetLeagueExtensionInfo(3), nullptr);
}

}  // namespace
}  // namespace Corvel::Data

namespace Corvel::Data {
namespace {

// Stores the id before running the action, because the action may destroy the container that is
// relaying.
class ExtensionListener : public IObserverGeneric<std::shared_ptr<LeagueExtensionInfo>> {
 public:
  std::vector<int32_t> heard;
  std::function<void()> onHeard;
  void OnChanged(const std::shared_ptr<LeagueExtensionInfo>& value) override {
    heard.push_back(value->Id());
    if (onHeard) onHeard();
  }
};

// The extension container relays what it is told; applying announces nothing of its own, and
// a listener may let it go from inside the relay.
TEST(LeagueExtensionContainerTest, RelaysWhatItIsToldAndSurvivesBeingLetGoFromInside) {
  auto extensions = std::make_unique<Container_League_Extension_Info>();
  auto first = std::make_shared<ExtensionListener>();
  auto second = std::make_shared<ExtensionListener>();
  extensions->AddObserver(first);
  extensions->AddObserver(second);
  auto record = std::make_shared<Shared::LeagueAds>();
  record->Id = 4;
  const std::vector<rt::Ref<Shared::LeagueAds>> list = {record};
  extensions->Apply(&list);
  EXPECT_TRUE(first->heard.empty());

  // Captures the owning pointer by reference, so the container is destroyed while it is still
  // going through its observers.
  first->onHeard = [&extensions] { extensions.reset(); };
  extensions->OnChanged(extensions->GetLeagueExtensionInfo(4));
  EXPECT_EQ(extensions, nullptr);
  EXPECT_EQ(first->heard, (std::vector<int32_t>{4}));
  // The second listener was next in line and must hear nothing, because relaying ends once the
  // container is gone.
  EXPECT_TRUE(second->heard.empty());
}

}  // namespace
}  // namespace Corvel::Data
