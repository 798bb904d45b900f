/*
 * Checks the keyed container base through a small subclass that logs each change and passes the
 * new entry on to observers. Apply stores an entry, runs the OnChanged hook, and the hook starts
 * the announcement walk; Init fills the container without that path. The walk tests change the
 * observer list, or destroy the container, from inside a callback, so the order in which the steps
 * touch the container matters throughout.
 */
#include "data/info/container_base_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/info/league_containers.h"

namespace Corvel::Data {
namespace {

using Ads = std::shared_ptr<LeagueExtensionInfo>;

// The id becomes the container key. The count only tells apart two entries that share a key.
Ads MakeAds(int32_t id, int32_t count = 0) {
  auto record = std::make_shared<Shared::LeagueAds>();
  record->Id = id;
  record->RewardedAdsCount = count;
  return LeagueExtensionInfo::Create(record);
}

// Records each change and tells its observers of the new entry.
class RecordingContainer : public Container_Base_Info<int32_t, LeagueExtensionInfo> {
 public:
  // The arguments of one hook call; previous is null when the key was not held before.
  struct Change {
    int32_t key;
    Ads previous;
    Ads current;
  };
  std::vector<Change> changes;
  using Container_Base_Info::AnnounceToObservers;

 protected:
  void OnChanged(const int32_t& key, const Ads& previous, const Ads& current) override {
    // Recorded before the announcement, because an observer may destroy the container during it
    // and changes would be gone with it. Nothing may follow the announcement that uses a member.
    changes.push_back({key, previous, current});
    AnnounceToObservers(current);
  }
};

class AdsListener : public IObserverGeneric<Ads> {
 public:
  std::vector<int32_t> heard;
  // Runs after the id has been recorded, so a callback can read heard.back() to learn which entry
  // it is being told of.
  std::function<void()> onHeard;
  void OnChanged(const Ads& value) override {
    heard.push_back(value->Id());
    if (onHeard) onHeard();
  }
};

// Listens for int values and so shares the observer list with AdsListener without matching its
// value type.
class OtherListener : public IObserverGeneric<int> {
 public:
  int heard = 0;
  void OnChanged(const int&) override { ++heard; }
};

TEST(ContainerBaseInfoTest, ApplyInsertsOrReplacesAndRunsTheHook) {
  RecordingContainer container;
  const Ads first = MakeAds(3, 1);
  const Ads second = MakeAds(3, 2);
  const std::vector<Ads> list = {first, second};
  // Both entries have key 3. The second replaces the first, which gives two hook calls but a count
  // of 1.
  container.Apply(list);
  ASSERT_EQ(container.changes.size(), 2u);
  EXPECT_EQ(container.changes[0].previous, nullptr);
  EXPECT_EQ(container.changes[1].previous, first);
  EXPECT_EQ(container.GetData(3), second);
  EXPECT_EQ(container.Count(), 1);

  // The same object again: previous and new are that object.
  container.Apply(second);
  ASSERT_EQ(container.changes.size(), 3u);
  EXPECT_EQ(container.changes[2].previous, second);
  EXPECT_EQ(container.changes[2].current, second);

  // A null entry, a null list and the removal of a key that is not held are all silent: the number
  // of changes stays 3.
  container.Apply(Ads());
  container.Apply(static_cast<const std::vector<Ads>*>(nullptr));
  container.Remove(99);
  EXPECT_EQ(container.changes.size(), 3u);

  container.Reset();
  EXPECT_EQ(container.Count(), 0);
  // After Reset the key counts as new, so the hook sees no previous entry although key 3 was held
  // before.
  container.Apply(first);
  EXPECT_EQ(container.changes.back().previous, nullptr);
}

TEST(ContainerBaseInfoTest, InitAddsWithoutTheHookAndReportsAMissingArray) {
  RecordingContainer container;
  // Gives Init something to clear and accounts for the single change expected at the end of the
  // test.
  container.Apply(MakeAds(1));
  eng::LogCapture log;
  // The missing array is logged as an error, and the old content is still dropped.
  container.Init(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "infos is null"));
  EXPECT_EQ(container.Count(), 0);

  const Ads kept = MakeAds(5, 1);
  // Key 5 comes twice. Init keeps the first entry, where Apply would have replaced it, so two
  // entries remain: 5 and 6.
  const std::vector<Ads> infos = {kept, MakeAds(5, 2), MakeAds(6)};
  // Drops the error about the missing array, so the count below holds only the refused duplicate.
  log.Clear();
  container.Init(&infos);
  EXPECT_EQ(container.Count(), 2);
  EXPECT_EQ(container.GetData(5), kept);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);  // the second key 5 is refused
  EXPECT_EQ(container.changes.size(), 1u);         // only the Apply before
}

TEST(ContainerBaseInfoTest, AnnouncementWalk) {
  struct Case {
    std::string name;
    // Builds the observers (the container is set up empty) and returns the expected order of
    // ids heard per listener after one Apply of id 1.
    std::function<void(RecordingContainer&, std::vector<std::shared_ptr<AdsListener>>&)> arrange;
    // One inner list per listener, in the order arrange pushed them.
    std::vector<std::vector<int32_t>> heard;
  };
  const std::vector<Case> cases = {
      {"registered twice is told once",
       [](RecordingContainer& c, auto& ls) {
         ls.push_back(std::make_shared<AdsListener>());
         c.AddObserver(ls[0]);
         c.AddObserver(ls[0]);
       },
       {{1}}},
      {"an empty entry is dropped and the next still told",
       [](RecordingContainer& c, auto& ls) {
         auto gone = std::make_shared<AdsListener>();
         // The test gives up its own reference before the announcement. The listener registered
         // behind this entry must still hear id 1.
         c.AddObserver(gone);
         gone.reset();
         ls.push_back(std::make_shared<AdsListener>());
         c.AddObserver(ls[0]);
       },
       {{1}}},
      {"an observer added during the walk is told in it",
       [](RecordingContainer& c, auto& ls) {
         ls.push_back(std::make_shared<AdsListener>());
         ls.push_back(std::make_shared<AdsListener>());
         // The callback runs after arrange has returned, so it captures the container's address
         // and its own reference to the late listener by value.
         auto* container = &c;
         auto late = ls[1];
         ls[0]->onHeard = [container, late] { container->AddObserver(late); };
         c.AddObserver(ls[0]);
       },
       {{1}, {1}}},
      {"an observer removing itself does not make the next miss the walk",
       [](RecordingContainer& c, auto& ls) {
         ls.push_back(std::make_shared<AdsListener>());
         ls.push_back(std::make_shared<AdsListener>());
         auto* container = &c;
         // A weak reference, because a listener whose own callback held a shared one would keep
         // itself alive for good.
         std::weak_ptr<AdsListener> self = ls[0];
         // Removing the current entry moves the following one into its place. A walk that simply
         // stepped on would skip ls[1], which is expected to hear id 1.
         ls[0]->onHeard = [container, self] { container->RemoveObserver(self.lock()); };
         c.AddObserver(ls[0]);
         c.AddObserver(ls[1]);
       },
       {{1}, {1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingContainer container;
    std::vector<std::shared_ptr<AdsListener>> listeners;
    c.arrange(container, listeners);
    container.Apply(MakeAds(1));
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(listeners.size(), c.heard.size());
    for (std::size_t i = 0; i < listeners.size(); ++i) EXPECT_EQ(listeners[i]->heard, c.heard[i]);
  }
}

TEST(ContainerBaseInfoTest, ObserverOfAnotherTypeIsKeptButNeverTold) {
  RecordingContainer container;
  auto other = std::make_shared<OtherListener>();
  container.AddObserver(other);
  container.Apply(MakeAds(1));
  EXPECT_EQ(other->heard, 0);
  // The same container reaches the int listener once an int is announced, so the silence above was
  // a matter of type. The result is true because the container outlived the walk.
  EXPECT_TRUE(container.AnnounceToObservers(7));
  EXPECT_EQ(other->heard, 1);
}

// An observer lets the container go while it is told: the walk and the list stop there.
TEST(ContainerBaseInfoTest, ContainerLetGoFromInsideItsAnnouncement) {
  struct Case {
    std::string name;
    std::vector<int32_t> applied;
    // The id, not a position, whose announcement destroys the container.
    int32_t dropAt;
  };
  const std::vector<Case> cases = {
      {"single apply", {1}, 1},
      {"first of a list", {1, 2, 3}, 1},
      {"middle of a list", {1, 2, 3}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto container = std::make_unique<RecordingContainer>();
    auto dropper = std::make_shared<AdsListener>();
    auto after = std::make_shared<AdsListener>();
    // Captures by reference, so the listener does not own itself through its callback, and the
    // reset reaches the test's own pointer.
    dropper->onHeard = [&container, &dropper, &c] {
      if (dropper->heard.back() == c.dropAt) container.reset();
    };
    container->AddObserver(dropper);
    container->AddObserver(after);
    std::vector<Ads> list;
    for (int32_t id : c.applied) list.push_back(MakeAds(id));
    // The callback empties the unique pointer in the middle of the call, so the call goes through
    // a plain pointer that is not used afterwards.
    RecordingContainer* raw = container.get();
    raw->Apply(list);
    EXPECT_EQ(container, nullptr);
    // Nothing later in the list is announced: with 1, 2, 3 and a drop at 2, the last id heard is
    // 2.
    EXPECT_EQ(dropper->heard.back(), c.dropAt);
    // The observer after the dropper never hears the id during which the container went.
    EXPECT_EQ(std::count(after->heard.begin(), after->heard.end(), c.dropAt), 0);
  }
}

}  // namespace
}  // namespace Corvel::Data
