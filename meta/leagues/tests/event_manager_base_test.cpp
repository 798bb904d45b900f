// The base of a kind's event manager on a test kind: the check cadence on real time, the
// queries and their order, archiving before the expiry notification, saving and loading the
// three lists under the kind's prefix, registration with the hub, and managers or hubs
// destroyed from inside their own notifications.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/tests/event_test_kind.h"
#include "testing/frame_driver.h"

namespace event_manager_base_test {

using event_test_kind::Definition;
using event_test_kind::Instance;
using event_test_kind::InstancePtr;
using event_test_kind::Manager;

// Fixes the year and whole hours, so run times read as month, day and hour and can be compared
// exactly.
rt::DateTime At(int month, int day, int hour) {
  return rt::DateTime(2026, month, day, hour, 0, 0);
}
// Marks the given time as UTC without shifting its hour, then freezes the clock there. The setting
// is static, so tests whose outcome depends on the time set their own before checking.
void SetNow(rt::DateTime local) {
  rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(local, rt::DateTimeKind::Utc));
}

// A hub that counts its updates and lets a test run code from inside one, including code that
// destroys the hub.
class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  bool IsFeatureEnabled() override { return enabled; }
  void HandleEventsHubEventsUpdated() override {
    // Counted before the callback runs, because after it this object may no longer exist and none
    // of its members may be touched.
    ++updates;
    // A copy: the call may destroy this hub and its callback with it.
    if (const auto call = onUpdate) call();
  }
  bool enabled = true;
  int updates = 0;
  std::function<void()> onUpdate;
};

// Implements the general run interface without being the test kind's Instance, so the manager has
// to recognise that it is not one of its own.
class ForeignRun : public ZVM::Events::ZVMIEventInstance {
 public:
  SpritePtr GetPlayfieldButtonIcon() override { return nullptr; }
};

// A manager with three definitions, created by each test and, in the looping test, by each case.
// It registers with no hub until the manager's first update and holds no runs until a test adds
// them.
struct Fixture {
  Fixture() {
    auto definitions = std::make_shared<event_test_kind::Definitions>();
    // The id 1 appears twice on purpose: a lookup has to return the first of the two, and the
    // definition list must still report three entries.
    for (const int id : {1, 2, 1})
      definitions->eventDefinitions.push_back(std::make_shared<Definition>(id));
    manager = eng::SceneObject::Create("Manager")->AddComponent<Manager>();
    manager->eventDefinitionCollection = definitions;
  }
  // Builds a run but puts it in no list; the test chooses between Plan and writing to a list
  // directly. The id should be one of those authored above, since the run is made from the
  // definition found for it.
  InstancePtr Run(int id, rt::DateTime start, rt::DateTime end) {
    auto run = std::make_shared<Instance>(manager->GetEventDefinitionByIdTyped(id));
    run->SetEventStartTime(start);
    run->SetEventEndTime(end);
    return run;
  }
  // Being a member, it is constructed before the constructor body creates the manager's scene
  // object.
  testing_support::FrameDriver driver;
  Manager* manager = nullptr;
};

TEST(EventManagerBaseTest, ChecksComeWhenMoreThanASecondOfRealTimeHasPassed) {
  Fixture f;
  std::vector<float> checkedAt;
  for (int frame = 1; frame <= 6; ++frame) {
    const int before = f.manager->checks;
    f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 0.4f));
    if (f.manager->checks != before) checkedAt.push_back(f.manager->timeElapsed);
  }
  ASSERT_EQ(checkedAt.size(), 2u);
  EXPECT_NEAR(checkedAt[0], 1.2f, 1e-5f);
  EXPECT_NEAR(checkedAt[1], 2.4f, 1e-5f);
}

// The comparison is strict: 1.0 does not pass, and the next quarter second brings it to 1.25,
// which does.
TEST(EventManagerBaseTest, ExactlyOneSecondSinceTheLastCheckDoesNotCheck) {
  Fixture f;
  f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 1.0f));
  EXPECT_EQ(f.manager->checks, 0);
  f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 0.25f));
  EXPECT_EQ(f.manager->checks, 1);
}

TEST(EventManagerBaseTest, AnUnavailableFeatureAccumulatesNoTime) {
  Fixture f;
  f.manager->enabled = false;
  // These 2.5 s must be lost entirely. If they were stored up, the first frame after enabling
  // would check at once.
  for (int i = 0; i < 5; ++i) f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 0.5f));
  EXPECT_EQ(f.manager->checks, 0);
  EXPECT_EQ(f.manager->timeElapsed, 0.0f);
  f.manager->enabled = true;
  f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 0.5f));
  f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 0.5f));
  EXPECT_EQ(f.manager->checks, 0) << "only the available frames count";
  f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 0.5f));
  EXPECT_EQ(f.manager->checks, 1);
}

// Three runs are planned, and the clock then jumps past the whole of the early one. It was never
// active at a check, so it stays in the upcoming list while the other two start.
TEST(EventManagerBaseTest, RunsMoveThroughTheListsAndTheQueriesAnswerCopies) {
  Fixture f;
  SetNow(At(3, 1, 9));
  const InstancePtr longRun = f.Run(1, At(3, 1, 10), At(3, 4, 10));
  const InstancePtr shortRun = f.Run(2, At(3, 3, 10), At(3, 4, 10));
  const InstancePtr early = f.Run(2, At(3, 1, 10), At(3, 2, 10));
  for (const auto& run : {longRun, shortRun, early}) f.manager->Plan(run);
  std::vector<std::string> heard;
  f.manager->AddOnEventUpcoming(
      rt::Delegate<void(InstancePtr)>([&](InstancePtr) { heard.push_back("queued"); }));
  f.manager->AddOnEventStarted(
      rt::Delegate<void(InstancePtr)>([&](InstancePtr) { heard.push_back("started"); }));
  f.manager->Check();
  EXPECT_EQ(f.manager->GetUpcomingEvents().size(), 3u);
  // Comparing the whole list also shows that nothing has started: it is nine o'clock and the first
  // run begins at ten.
  EXPECT_EQ(heard, std::vector<std::string>(3, "queued"));
  SetNow(At(3, 3, 12));
  f.manager->Check();
  EXPECT_TRUE(f.manager->IsEventActive());
  // Both runs end on 4 March at ten, so the end time cannot order them. The tie goes to the one
  // lasting a day over the one lasting three.
  const auto soonest = f.manager->GetEventsEndingSoonest();
  ASSERT_EQ(soonest.size(), 2u) << "the early run expired before it started";
  EXPECT_EQ(soonest[0], shortRun) << "ending together, the shorter first";
  EXPECT_EQ(soonest[1], longRun);
  // Emptying the answer must leave the manager's own list alone, which the next query confirms.
  auto copy = f.manager->GetActiveEvents();
  copy.clear();
  EXPECT_EQ(f.manager->GetActiveEvents().size(), 2u);
  EXPECT_EQ(f.manager->GetAllEvents().size(), 3u) << "the early run passed without starting";
  EXPECT_EQ(f.manager->GetAllEvents()[0], early) << "upcoming first";
  f.manager->HandleEventSelected(longRun);
  f.manager->HandleEventSelected(std::make_shared<ForeignRun>());
  ASSERT_EQ(f.manager->selected.size(), 1u) << "a run of another kind is ignored";
  EXPECT_EQ(f.manager->selected[0], longRun);
}

TEST(EventManagerBaseTest, DefinitionLookupsFindTheFirstAuthoredAndDefinitionListsAreCopies) {
  Fixture f;
  EXPECT_EQ(f.manager->GetEventDefinitionById(9), nullptr);
  EXPECT_EQ(f.manager->GetEventDefinitionById(1),
            f.manager->eventDefinitionCollection->eventDefinitions[0]);
  auto definitions = f.manager->GetEventDefinitions();
  definitions.clear();
  EXPECT_EQ(f.manager->GetEventDefinitions().size(), 3u);
}

// Subscribers may read the archive from inside the notification, so the expired run must already
// be in it when they are called.
TEST(EventManagerBaseTest, AnExpiringRunIsArchivedBeforeItsSubscribersHear) {
  Fixture f;
  SetNow(At(3, 1, 12));
  const InstancePtr run = f.Run(1, At(3, 1, 10), At(3, 2, 10));
  // Placed straight into the active list, so this check has only the expiry to handle and no start
  // before it.
  f.manager->Active().push_back(run);
  // Starts at a number the archive cannot reach here, so a subscriber that is never called fails
  // the check instead of passing by accident.
  size_t archivedWhenHeard = 99;
  f.manager->AddOnEventExpired(rt::Delegate<void(InstancePtr)>([&](InstancePtr expired) {
    EXPECT_EQ(expired, run);
    archivedWhenHeard = f.manager->eventArchiveCollection()->GetEventArchives().size();
  }));
  SetNow(At(3, 2, 11));
  f.manager->Check();
  EXPECT_EQ(archivedWhenHeard, 1u);
  EXPECT_EQ(f.manager->GetExpiredEvents().size(), 1u);
  const auto collection = f.manager->GetEventsRewardCollectionData();
  ASSERT_EQ(collection.size(), 1u);
  EXPECT_EQ(collection[0].eventDefinition, f.manager->GetEventDefinitionById(1));
  EXPECT_EQ(collection[0].rewardsStatus, run->GetRewardsStatus());
}

// Each list is saved as a count and then one group of keys per run, numbered from zero. The order
// on reload depends on those numbers.
TEST(EventManagerBaseTest, TheThreeListsSaveUnderTheKindsPrefixAndReloadInOrder) {
  Fixture f;
  f.manager->Upcoming() = {f.Run(1, At(4, 1, 10), At(4, 2, 10)),
                           f.Run(2, At(4, 3, 10), At(4, 5, 10))};
  f.manager->Expired() = {f.Run(2, At(2, 1, 10), At(2, 2, 10))};
  f.manager->NewEventPromptTryLaterPressed();
  KVX::KVXDictionaryStorage storage;
  f.manager->SaveMyData(&storage);
  // The default of -1 tells a missing key from a stored zero, which matters for the empty active
  // list below: its count is written as 0 although no run keys are.
  EXPECT_EQ(storage.GetInt("PNumUpcoming", -1), 2);
  EXPECT_EQ(storage.GetInt("PUpcoming_0EventDefinition", -1), 1);
  EXPECT_EQ(storage.GetDateTime("PUpcoming_1StartTime", rt::DateTime()), At(4, 3, 10));
  EXPECT_EQ(storage.GetInt("PNumActive", -1), 0);
  EXPECT_EQ(storage.GetInt("PNumExpired", -1), 1);
  EXPECT_EQ(storage.GetDateTime("PExpired_0EndTime", rt::DateTime()), At(2, 2, 10));
  EXPECT_EQ(storage.GetInt("PEventIgnoredCounterKey", -1), 1);
  EXPECT_FALSE(storage.HasKey("PActive_0EventDefinition"));

  // Emptied first, so that whatever the lists hold after loading can only have come from the
  // storage.
  f.manager->Upcoming().clear();
  f.manager->Expired().clear();
  f.manager->LoadMyData(&storage);
  const auto upcoming = f.manager->GetUpcomingEvents();
  ASSERT_EQ(upcoming.size(), 2u);
  EXPECT_EQ(upcoming[0]->GetEventStartTime(), At(4, 1, 10));
  EXPECT_EQ(upcoming[1]->GetEventStartTime(), At(4, 3, 10));
  // The loaded run points at the manager's own definition object, found again through the saved
  // id, and not at a copy.
  EXPECT_EQ(upcoming[1]->GetDefinition(), f.manager->GetEventDefinitionById(2));
  EXPECT_TRUE(f.manager->GetActiveEvents().empty());
  ASSERT_EQ(f.manager->GetExpiredEvents().size(), 1u);
  EXPECT_EQ(f.manager->GetExpiredEvents()[0]->GetEventEndTime(), At(2, 2, 10));
}

// One counter serves all three prompts: three put-offs of the new-event prompt silence the
// ending-soon and expired ones as well, and playing from a prompt clears it for all of them.
TEST(EventManagerBaseTest, PromptsStopAfterThreePutOffsUntilThePlayerPlaysFromOne) {
  Fixture f;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(f.manager->CanShowNewEventPrompt());
    f.manager->NewEventPromptTryLaterPressed();
  }
  EXPECT_FALSE(f.manager->CanShowNewEventPrompt());
  EXPECT_FALSE(f.manager->CanShowEventEndingSoonPrompt());
  EXPECT_FALSE(f.manager->CanShowEventExpiredPrompt());
  f.manager->NewEventPromptPlayNowPressed();
  EXPECT_TRUE(f.manager->CanShowEventExpiredPrompt());
}

TEST(EventManagerBaseTest, TheFirstUpdateRegistersWithTheHubOnceAndHubUpdatesFollowEachChange) {
  Fixture f;
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  f.manager->DoFirstUpdate();
  // The first update has already registered the manager, so a second attempt is refused and the
  // hub still lists it once.
  EXPECT_FALSE(hub->RegisterEventManager(f.manager)) << "already held";
  ASSERT_EQ(hub->GetEventManagers().size(), 1u);
  SetNow(At(3, 1, 9));
  // One run changes list in the check that follows, so exactly one hub update is expected.
  f.manager->Plan(f.Run(1, At(3, 1, 10), At(3, 2, 10)));
  f.manager->Check();
  EXPECT_EQ(hub->updates, 1);
  eng::DestroyImmediate(f.manager->GetSceneObject());
  EXPECT_TRUE(hub->GetEventManagers().empty()) << "a destroyed manager drops out";
}

// Each notification, and the hub's update after it, may destroy the manager (or the hub):
// the check stops there.
TEST(EventManagerBaseTest, AManagerOrHubDestroyedFromInsideANotificationStopsTheCheckThere) {
  // Names the notification from inside which the manager, or the hub together with it, is
  // destroyed.
  enum class Hook { Queued, Started, Expired, HubUpdate };
  for (const Hook hook : {Hook::Queued, Hook::Started, Hook::Expired, Hook::HubUpdate}) {
    SCOPED_TRACE(static_cast<int>(hook));
    Fixture f;
    auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
    eng::SceneObject* managerObject = f.manager->GetSceneObject();
    int heard = 0;
    // Used for the three run notifications. It counts before destroying, so a second call from a
    // check that carried on would be seen as 2.
    const auto destroy = rt::Delegate<void(InstancePtr)>([&](InstancePtr) {
      ++heard;
      eng::DestroyImmediate(managerObject);
    });
    SetNow(At(3, 1, 12));
    // One run of each transition is due, two of the kind the hook destroys at.
    f.manager->Plan(f.Run(1, At(3, 2, 10), At(3, 3, 10)));
    // At noon on 1 March these two planned runs are ready to be queued, the two upcoming ones
    // below have begun and the two active ones ended in February. Whichever hook is chosen, there
    // is a second run waiting that would be reported if the check did not stop.
    f.manager->Plan(f.Run(1, At(3, 2, 11), At(3, 3, 10)));
    f.manager->Upcoming() = {f.Run(2, At(3, 1, 10), At(3, 2, 10)),
                             f.Run(2, At(3, 1, 11), At(3, 2, 10))};
    f.manager->Active() = {f.Run(1, At(2, 1, 10), At(2, 2, 10)),
                           f.Run(1, At(2, 1, 11), At(2, 2, 10))};
    switch (hook) {
      case Hook::Queued:
        f.manager->AddOnEventUpcoming(destroy);
        break;
      case Hook::Started:
        f.manager->AddOnEventStarted(destroy);
        break;
      case Hook::Expired:
        f.manager->AddOnEventExpired(destroy);
        break;
      case Hook::HubUpdate:
        // Here both objects go in one call, the hub first, so neither the hub's update nor the
        // manager's check has anything left to return to.
        hub->onUpdate = [&] {
          ++heard;
          eng::DestroyImmediate(hub->GetSceneObject());
          eng::DestroyImmediate(managerObject);
        };
        break;
    }
    // One frame of 1.5 s is past the one-second limit, so a single update performs the check, and
    // does so through the normal path instead of Check().
    f.manager->DoUpdate(KVX::KVXTimeVals(0.0f, 1.5f));
    EXPECT_EQ(heard, 1) << "nothing after the manager is gone";
    EXPECT_FALSE(Manager::instance());
  }
}

// The exception must not escape the check or undo its work: the run is still in the upcoming list,
// and the hub still hears of the change once.
TEST(EventManagerBaseTest, AFailingSubscriberIsLoggedAndTheManagerGoesOn) {
  Fixture f;
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  SetNow(At(3, 1, 9));
  f.manager->Plan(f.Run(1, At(3, 1, 10), At(3, 2, 10)));
  f.manager->AddOnEventUpcoming(
      rt::Delegate<void(InstancePtr)>([](InstancePtr) { throw std::runtime_error("boom"); }));
  f.manager->Check();
  EXPECT_EQ(f.manager->GetUpcomingEvents().size(), 1u);
  EXPECT_EQ(hub->updates, 1);
}

}  // namespace event_manager_base_test
