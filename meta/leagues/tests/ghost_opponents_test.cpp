// The collection-streak event's ghost opponents: score timelines and the text form, the name
// draw, picking 49 ghosts for a minute with fresh avatars, frames and names (the special
// frame to about 17 in 100), and the saved set coming back or being repicked. The engine's
// random stream is seeded, the clock fixed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/delegate.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "meta/leagues/events/manager_zvm_leaderboard_ghost_opponent.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "testing/frame_driver.h"

namespace ghost_opponents_test {

using ZVM::LeaderboardCollectionStreakEvent::Definitions_ZVM_Leaderboard_Ghost_Opponent;
using ZVM::LeaderboardCollectionStreakEvent::Manager_ZVM_Leaderboard_Ghost_Opponent;
using ZVM::LeaderboardCollectionStreakEvent::Opponent_ZVM_Leaderboard_Ghost;
using ZVM::LeaderboardCollectionStreakEvent::Port_ZVM_Ghost_Frame_Locks;
namespace Inventory = ZVM::Progression::Inventory;

// The smallest item the inventory accepts here: an id and a fixed category of 1. Avatars and
// frames share the class, so the tests tell them apart by id range alone, 101 to 106 against 300
// to 304.
class Item : public Inventory::Base_ZVM_Inventory_Item_Info {
 public:
  explicit Item(int32_t id) { itemID = id; }
  int32_t GetItemCategoryID() const override { return 1; }
};

// Frames 301 and 302 are lockable; 301 comes first, so it is the special one.
class Locks : public Port_ZVM_Ghost_Frame_Locks {
 public:
  // Answers from the set at the moment of the call. The fixture installs a pointer to this object,
  // so a test can change the set later and the next pick sees it.
  bool IsFrameLockable(int32_t argFrameId) override { return lockable.contains(argFrameId); }
  std::set<int32_t> lockable{301, 302};
};

// Collects logged errors for as long as it lives. The listener member is built before the
// constructor body subscribes it, and the destructor removes that same delegate, so the logger
// keeps no call into a dead object.
struct ErrorLog {
  ErrorLog() { KVX::KVXLogger::onErrorLogged() += listener; }
  ~ErrorLog() { KVX::KVXLogger::onErrorLogged() -= listener; }
  std::vector<std::string> errors;
  // Captures this, so a copy of the struct would still write into the original's vector. Keep it
  // as one local per test.
  rt::Delegate<void(const std::string&)> listener{
      [this](const std::string& e) { errors.push_back(e); }};
};

// Builds the world a pick draws from: a seeded random stream, a fixed clock, an item catalogue,
// the frame lock port and recordings with names. Tests copy or alter parts of it afterwards, so
// changing a count or id range here moves the numbers they expect.
struct Fixture {
  Fixture() {
    eng::Random::InitState(88);
    // The day, 19, matters as well as the time: a pick stores it and a test reads it back as the
    // data's day of month.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 6, 19, 9, 0, 0, rt::DateTimeKind::Utc));
    inventory =
        eng::SceneObject::Create("Inventory")->AddComponent<Inventory::Manager_ZVM_Inventory>();
    auto catalogue = std::make_shared<Inventory::Definitions_ZVM_Inventory_Item>();
    for (int32_t id = 1; id <= 6; ++id)
      catalogue->avatarInfos.push_back(std::make_shared<Item>(100 + id));
    // Of these five, 300, 303 and 304 are free to draw and 301 is the first lockable one in
    // catalogue order. Putting 302 before 301 would change which frame is special.
    for (int32_t id : {300, 301, 302, 303, 304})
      catalogue->frameInfos.push_back(std::make_shared<Item>(id));
    inventory->SetInventoryItemDefinitions(catalogue);
    Port_ZVM_Ghost_Frame_Locks::Install(&locks);
    definitions = std::make_shared<Definitions_ZVM_Leaderboard_Ghost_Opponent>();
    // 200 names are far more than the 49 ghosts of a pick, so each ghost can get a different one.
    // The list ends in a comma, which leaves an empty last entry.
    for (int i = 0; i < 200; ++i)
      definitions->namesListAsString += "Name" + std::to_string(i) + ",";
    // 300 recordings starting every 5 minutes of the day.
    for (int i = 0; i < 300; ++i) {
      // The day has 288 steps of 5 minutes, so the last 12 recordings wrap round: index 288 gives
      // 1440 % 1440 = 0, the same start as index 0.
      const int32_t start = (i * 5) % 1440;
      // Index 108 gives "G108 Rec 1 1 540:10,600:50". The name Rec and the ids 1 and 1 are in
      // neither the names list nor the catalogue, so a ghost that kept its recorded looks would
      // fail the checks on a pick.
      definitions->allGhostOpponentData.push_back({"G" + std::to_string(i) + " Rec 1 1 " +
                                                       std::to_string(start) + ":10," +
                                                       std::to_string(start + 60) + ":50",
                                                   start});
    }
  }
  // The lock port is uninstalled while the locks member still exists, since the destructor body
  // runs before members are destroyed. The fixed clock is dropped so that it does not carry over
  // into later tests.
  ~Fixture() {
    Port_ZVM_Ghost_Frame_Locks::Uninstall(&locks);
    rt::DateTime::SetClock(nullptr);
  }
  // Declared first, so it exists before the constructor body creates scene objects and is
  // destroyed after the other members.
  testing_support::FrameDriver driver;
  Inventory::Manager_ZVM_Inventory* inventory = nullptr;
  Locks locks;
  std::shared_ptr<Definitions_ZVM_Leaderboard_Ghost_Opponent> definitions;
};

TEST(GhostOpponentsTest, TimelinesAnswerTheLatestScoreNotAfterTheMinute) {
  Opponent_ZVM_Leaderboard_Ghost ghost("X7 Robin 3 11 540:120,600:300");
  EXPECT_EQ(ghost.id, "X7");
  EXPECT_EQ(ghost.name, "Robin");
  EXPECT_EQ(ghost.avatarId, 3);
  EXPECT_EQ(ghost.frameId, 11);
  struct Case {
    int32_t minute, score;
  };
  // The pairs sit on both sides of each point. Minute 539 is before the first point and gives 0,
  // 540 already counts its own point, and 599 still holds 120 because the next point only starts
  // at 600.
  for (const Case& c : {Case{0, 0}, Case{539, 0}, Case{540, 120}, Case{599, 120}, Case{600, 300},
                        Case{1439, 300}}) {
    EXPECT_EQ(ghost.GetScoreAtTime(c.minute), c.score) << c.minute;
  }
  EXPECT_EQ(ghost.GetStartTime(), 540);
  EXPECT_EQ(ghost.ToString(), "X7 Robin 3 11 540:120,600:300");

  // Parts without a colon or with a non-number are skipped; an empty timeline is 0 everywhere.
  ghost.DeserializeScoresFromString("600:300,abc:5,700,540:120,1:2:3");
  // Input order does not matter: 600 was given first but comes out after 540. The part 1:2:3 is
  // dropped whole instead of being read as 1:2.
  EXPECT_EQ(ghost.SerializeScoresToString(), "540:120,600:300");
  // Empty text must also clear the points read before, otherwise minute 900 would still answer
  // 300.
  ghost.DeserializeScoresFromString("");
  EXPECT_EQ(ghost.GetScoreAtTime(900), 0);
  EXPECT_EQ(ghost.GetStartTime(), 0);

  const Opponent_ZVM_Leaderboard_Ghost bad("Y Ann x y ");
  EXPECT_EQ(bad.avatarId, 0) << "unparsable ids become 0";
  EXPECT_EQ(bad.frameId, 0);
  EXPECT_TRUE(bad.scoresAtTimes.empty());
}

TEST(GhostOpponentsTest, NamesAreDrawnAmongAllNonEmptyEntriesAndStayPerId) {
  Fixture f;
  struct Case {
    const char* name;
    const char* list;
    std::set<std::string> names;
  };
  const Case cases[] = {
      {"trailing comma", "Ann, Bob ,Cid,", {"Ann", "Bob", "Cid"}},
      {"no trailing comma: the last name is drawn too", "Ann,Bob,Cid", {"Ann", "Bob", "Cid"}},
      {"a single entry", " Zed ", {"Zed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Definitions_ZVM_Leaderboard_Ghost_Opponent definitions;
    definitions.namesListAsString = c.list;
    // One recording is enough to keep the batch call from logging an error about an empty list.
    // The batch itself is dropped; the call is made so that the names list is split before names
    // are drawn.
    definitions.allGhostOpponentData.push_back({"A n 0 0 ", 0});
    definitions.GetGhostRandomBatch(0);
    std::set<std::string> seen;
    // Each round frees the names and draws as many as the list should hold. An empty entry wrongly
    // kept among three names could be missed in a single round, but hardly in 30.
    for (int round = 0; round < 30; ++round) {
      definitions.ResetUniqueNameMappings();
      for (size_t i = 0; i < c.names.size(); ++i)
        seen.insert(definitions.GetUniqueNameForId("id" + std::to_string(i)));
    }
    // Comparing whole sets catches a missing name as well as an extra, empty or untrimmed one.
    EXPECT_EQ(seen, c.names);
  }

  // Two names for three ids: a and b use up both, so c forces the case where no free name is left
  // and the draw still has to end.
  Definitions_ZVM_Leaderboard_Ghost_Opponent definitions;
  definitions.namesListAsString = "Ann,Bob";
  definitions.allGhostOpponentData.push_back({"A n 0 0 ", 0});
  definitions.GetGhostRandomBatch(0);
  const std::string first = definitions.GetUniqueNameForId("a");
  EXPECT_EQ(definitions.GetUniqueNameForId("a"), first) << "one id keeps its name";
  const std::string second = definitions.GetUniqueNameForId("b");
  EXPECT_NE(second, first) << "names are unique while free ones are left";
  const std::string third = definitions.GetUniqueNameForId("c");
  EXPECT_TRUE(third == "Ann" || third == "Bob") << "none left: one is reused, the draw ends";
}

TEST(GhostOpponentsTest, APickKeeps49GhostsClosestToTheMinuteWithFreshLooks) {
  Fixture f;
  Manager_ZVM_Leaderboard_Ghost_Opponent manager(f.definitions);
  manager.PickCurrentGhostOpponents(
      540, Manager_ZVM_Leaderboard_Ghost_Opponent::GHOST_OPPONENT_BATCH_SIZE);
  const auto* ghosts = manager.currentGhostOpponents();
  ASSERT_NE(ghosts, nullptr);
  ASSERT_EQ(ghosts->size(), 49u);
  EXPECT_EQ(manager.currentDataMinutesSinceMidnight(), 540);
  EXPECT_EQ(manager.currentDataDayOfMonth(), 19);
  std::set<std::string> ids, names;
  int special = 0;
  // With starts 5 minutes apart, 49 of them centred on 540 take 24 on each side and reach from 420
  // to 660. That is 120 minutes away at most, and the bound of 130 leaves two steps to spare.
  for (const Opponent_ZVM_Leaderboard_Ghost& ghost : *ghosts) {
    ids.insert(ghost.id);
    names.insert(ghost.name);
    EXPECT_NE(ghost.name, "Rec") << "a fresh name";
    EXPECT_GE(ghost.avatarId, 101);
    EXPECT_LE(ghost.avatarId, 106);
    EXPECT_NE(ghost.frameId, 302) << "no lockable frame but the special one";
    if (ghost.frameId == 301) ++special;
    // Only recordings that start near 540 are kept: 49 of the 300 lie within two hours of it.
    EXPECT_LE(std::abs(ghost.GetStartTime() - 540), 130) << ghost.id;
  }
  EXPECT_EQ(ids.size(), 49u);
  EXPECT_EQ(names.size(), 49u);
  // About 17 in 100 of 49 ghosts is roughly 8, so the bounds are loose. The test on many picks
  // checks the share itself.
  EXPECT_GT(special, 0);
  EXPECT_LT(special, 20);

  // A reset leaves an empty list, not a null one, and puts -1 in both the minute and the day.
  manager.ResetCurrentGhostOpponents();
  EXPECT_TRUE(manager.currentGhostOpponents()->empty());
  EXPECT_EQ(manager.currentDataMinutesSinceMidnight(), -1);
  EXPECT_EQ(manager.currentDataDayOfMonth(), -1);
}

TEST(GhostOpponentsTest, TheSpecialFrameGoesToAbout17In100) {
  Fixture f;
  Manager_ZVM_Leaderboard_Ghost_Opponent manager(f.definitions);
  int special = 0, total = 0;
  for (int pick = 0; pick < 20; ++pick) {
    // The minutes run from 0 to 19 * 70 = 1330, so every pick stays within one day.
    manager.PickCurrentGhostOpponents(pick * 70, 2500);
    for (const Opponent_ZVM_Leaderboard_Ghost& ghost : *manager.currentGhostOpponents()) {
      ++total;
      EXPECT_NE(ghost.frameId, 302);
      if (ghost.frameId == 301) ++special;
    }
  }
  // Stops here if a pick came out short, because the share below divides by this total of 980.
  ASSERT_EQ(total, 20 * 49);
  const double share = static_cast<double>(special) / total;
  // At 0.17 about 167 of the 980 ghosts carry the special frame. The bounds allow 128 to 205, more
  // than three standard deviations either way.
  EXPECT_GT(share, 0.13);
  EXPECT_LT(share, 0.21);

  // Without a lockable frame, frames are drawn from the whole catalogue.
  f.locks.lockable.clear();
  manager.PickCurrentGhostOpponents(0, 2500);
  std::set<int32_t> frames;
  for (const auto& ghost : *manager.currentGhostOpponents()) frames.insert(ghost.frameId);
  // Only 300, 303 and 304 were never lockable, so a fourth distinct frame proves that 301 or 302
  // is now drawn like the others.
  EXPECT_GT(frames.size(), 3u);
}

TEST(GhostOpponentsTest, ASavedSetComesBackOrIsRepickedForItsMinute) {
  Fixture f;
  Manager_ZVM_Leaderboard_Ghost_Opponent manager(f.definitions);
  manager.PickCurrentGhostOpponents(600, 2500);
  KVX::KVXDictionaryStorage storage;
  manager.SaveMyData(&storage);
  EXPECT_EQ(storage.GetInt("currentDataMinutesSinceMidnight", 0), 600);
  // Saved keys count from 0, so 48 is the last of the 49 ghosts.
  EXPECT_EQ(storage.GetString("currentGhostOpponentId_48"),
            (*manager.currentGhostOpponents())[48].id);

  // 49 complete ghosts load without a pick: the names list is not even split.
  auto quiet = std::make_shared<Definitions_ZVM_Leaderboard_Ghost_Opponent>(*f.definitions);
  // The copy is taken after a pick on the same definitions, so its array may already be filled.
  // Emptying it turns it into a probe: it stays empty unless a pick splits the names again.
  quiet->namesArray.clear();
  Manager_ZVM_Leaderboard_Ghost_Opponent loaded(quiet);
  loaded.LoadMyData(&storage);
  ASSERT_EQ(loaded.currentGhostOpponents()->size(), 49u);
  EXPECT_TRUE(quiet->namesArray.empty()) << "no pick ran";
  for (size_t i = 0; i < 49; ++i) {
    const auto& a = (*manager.currentGhostOpponents())[i];
    const auto& b = (*loaded.currentGhostOpponents())[i];
    // The text form holds id, name, avatar, frame and timeline, so one comparison covers the whole
    // ghost.
    EXPECT_EQ(a.ToString(), b.ToString());
  }

  // An empty name at index 10: the first 10 are read, then a fresh pick for minute 600.
  storage.SetString("currentGhostOpponentName_10", "");
  // Shares the same definitions as the load above, whose names array is still empty, so a filled
  // array afterwards can only come from this load.
  Manager_ZVM_Leaderboard_Ghost_Opponent repicked(quiet);
  repicked.LoadMyData(&storage);
  EXPECT_EQ(repicked.currentGhostOpponents()->size(), 49u);
  EXPECT_FALSE(quiet->namesArray.empty()) << "a pick ran";
  EXPECT_EQ(repicked.currentDataMinutesSinceMidnight(), 600);

  // Without a saved minute the first 10 stay.
  storage.SetInt("currentDataMinutesSinceMidnight", -1);
  // With -1 there is no minute to pick for, so the broken entry at index 10 ends the reading and
  // indices 0 to 9 are kept as they are.
  Manager_ZVM_Leaderboard_Ghost_Opponent partial(f.definitions);
  partial.LoadMyData(&storage);
  ASSERT_EQ(partial.currentGhostOpponents()->size(), 10u);
  EXPECT_EQ((*partial.currentGhostOpponents())[9].id, (*manager.currentGhostOpponents())[9].id);
}

TEST(GhostOpponentsTest, MissingDefinitionsOrRecordingsAreLogged) {
  Fixture f;
  // Created after the fixture, so errors logged during set-up are not counted.
  ErrorLog log;
  // Null definitions are accepted by the constructor and leave the list null. Definitions without
  // recordings, further down, give an empty list instead, so callers have to tell the two apart.
  Manager_ZVM_Leaderboard_Ghost_Opponent none(nullptr);
  EXPECT_EQ(none.currentGhostOpponents(), nullptr);
  none.PickCurrentGhostOpponents(10, 2500);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Error! Ghost opponent definitions not configured properly!"),
            std::string::npos);

  auto empty = std::make_shared<Definitions_ZVM_Leaderboard_Ghost_Opponent>();
  Manager_ZVM_Leaderboard_Ghost_Opponent manager(empty);
  manager.PickCurrentGhostOpponents(10, 2500);
  EXPECT_TRUE(manager.currentGhostOpponents()->empty());
  // The count is cumulative: one error from the null definitions and one from this pick.
  EXPECT_EQ(log.errors.size(), 2u) << "a batch from no recordings";
}

}  // namespace ghost_opponents_test
