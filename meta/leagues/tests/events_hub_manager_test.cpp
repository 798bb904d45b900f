// The events hub over registered event managers: the merged lists and the hub's order, the
// event the playfield button advertises and whether the button shows, the prompt hold-back
// for new players and the prompt priority, the stored values, and the signed restore from a
// launch link. Managers that destroy the hub from inside its calls stop it there (ASan).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/delegate.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/tests/event_test_kind.h"
#include "testing/frame_driver.h"

namespace events_hub_manager_test {

using event_test_kind::Definition;
using event_test_kind::Instance;
using event_test_kind::InstancePtr;
using ZVM::Events::Manager_ZVM_Events_Hub;
using ZVM::Events::ZVMIEventInstancePtr;

// Appended to the restore text before hashing. The hub accepts it in lower case; a later test
// shows the same text with capital letters being refused.
constexpr const char* kSalt = "0123456789abcde";

// Year and month are fixed, so the tests reason in days and hours alone.
rt::DateTime At(int day, int hour) {
  return rt::DateTime(2026, 3, day, hour, 0, 0);
}
void SetNow(rt::DateTime local) {
  // SpecifyKind relabels the value as UTC without shifting it, so At(10, 12) stays noon on day 10
  // in any time zone.
  rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(local, rt::DateTimeKind::Utc));
}

// Turns two of the hub's questions to the game into switches; the rest is the real hub's
// behaviour.
class Hub : public eng::Cloneable<Hub, Manager_ZVM_Events_Hub> {
 public:
  bool IsFeatureEnabled() override { return enabled; }
  bool IsTutorialDeal() override { return tutorial; }
  bool enabled = true;
  bool tutorial = false;
};

// A kind's manager as the hub sees it, with lists the test fills.
class FakeManager : public ZVM::Events::ZVMIEventManager {
 public:
  ZVM::Events::ZVMIEventArchiveCollection* eventArchiveCollection() override { return nullptr; }
  bool IsEventActive() override { return !active.empty(); }
  std::vector<ZVMIEventInstancePtr> GetActiveEvents() override { return active; }
  std::vector<ZVMIEventInstancePtr> GetUpcomingEvents() override { return upcoming; }
  std::vector<ZVMIEventInstancePtr> GetExpiredEvents() override { return expired; }
  std::vector<ZVMIEventInstancePtr> GetAllEvents() override { return {}; }
  // Kept apart from the active list, so a test can have a manager with an active run but nothing
  // ending soonest.
  std::vector<ZVMIEventInstancePtr> GetEventsEndingSoonest() override { return soonest; }
  std::vector<std::shared_ptr<ZVM::Events::ZVMIEventDefinition>> GetEventDefinitions() override {
    return {};
  }
  std::shared_ptr<ZVM::Events::ZVMIEventDefinition> GetEventDefinitionById(int32_t) override {
    return nullptr;
  }
  std::vector<ZVM::Events::Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData()
      override {
    std::vector<ZVM::Events::Data_ZVM_Events_Reward_Collection> data;
    for (const auto& run : active) data.emplace_back(run);
    return data;
  }
  void HandleEventSelected(const ZVMIEventInstancePtr&) override {}
  bool IsPlayingEventDeal() override { return playingDeal; }
  ZVMIEventInstancePtr GetEventForCurrentDeal() override { return currentDeal; }
  bool ShouldHidePlayfieldButton() override { return hideButton; }
  bool AttemptToShowStartupPrompt() override {
    // The name is recorded before the hook runs, so a call that destroys the hub still shows up in
    // the list. The fake belongs to the test, not to the hub, so its own fields remain readable
    // afterwards.
    asked.push_back(name);
    if (onPrompt) onPrompt();
    return showsPrompt;
  }
  void AttemptRewardCollectionRestore(const std::string& argEventName, int32_t argValue) override {
    // Recorded ahead of the hook for the same reason: the pair that triggered the hub's
    // destruction is counted.
    restored.emplace_back(argEventName, argValue);
    if (onRestore) onRestore();
  }

  std::string name;
  std::vector<ZVMIEventInstancePtr> active, upcoming, expired, soonest;
  bool playingDeal = false;
  ZVMIEventInstancePtr currentDeal;
  bool hideButton = false;
  bool showsPrompt = false;
  std::function<void()> onPrompt;
  std::function<void()> onRestore;
  std::vector<std::pair<std::string, int32_t>> restored;
  // One list for all fakes, which gives the order of calls across managers. It outlives a test, so
  // Fixture empties it.
  static std::vector<std::string> asked;
};
std::vector<std::string> FakeManager::asked;

// Pins the clock at noon on day 10 and installs the restore salt; run dates in the tests are
// chosen around that moment. The driver is a member, so it exists before the constructor body runs
// and lasts until after the destructor body has cleared the salt.
struct Fixture {
  Fixture() {
    SetNow(At(10, 12));
    Manager_ZVM_Events_Hub::SetRestoreMd5Salt(std::string(kSalt));
    FakeManager::asked.clear();
  }
  ~Fixture() { Manager_ZVM_Events_Hub::SetRestoreMd5Salt(std::nullopt); }
  Hub* MakeHub() { return eng::SceneObject::Create("Hub")->AddComponent<Hub>(); }
  // Progress is counted against the level count, which starts at 5, so a progress of 5 marks a run
  // completed and 0 leaves it open.
  InstancePtr Run(rt::DateTime start, rt::DateTime end, int32_t progress = 0) {
    auto run = std::make_shared<Instance>(definition);
    run->SetEventStartTime(start);
    run->SetEventEndTime(end);
    run->SetEventProgress(progress);
    return run;
  }
  testing_support::FrameDriver driver;
  std::shared_ptr<Definition> definition = std::make_shared<Definition>(1);
};

TEST(EventsHubManagerTest, WithoutAHubTheFeatureIsAbsentAndKindsDoNotRegister) {
  Fixture f;
  EXPECT_FALSE(Manager_ZVM_Events_Hub::IsFeatureAvailable());
  // DoFirstUpdate is called by hand, not through a frame, so the same manager can go through it
  // twice: here without a hub, and at the end with one.
  auto* kind = eng::SceneObject::Create("Kind")->AddComponent<event_test_kind::Manager>();
  kind->DoFirstUpdate();
  Hub* hub = f.MakeHub();
  EXPECT_TRUE(hub->GetEventManagers().empty()) << "the kind found no hub at its first update";
  EXPECT_TRUE(hub->GetActiveEvents().empty());
  EXPECT_TRUE(hub->GetUpcomingEvents().empty());
  EXPECT_TRUE(hub->GetExpiredEvents().empty());
  EXPECT_TRUE(hub->GetSortedListOfEventsForEventsHub().empty());
  EXPECT_EQ(hub->GetEventToShowOnPlayfieldButton(), nullptr);
  EXPECT_FALSE(hub->ShouldBadgeRewardCollection());
  EXPECT_FALSE(hub->AttemptToShowHighestPriorityEventPrompt());
  kind->DoFirstUpdate();
  EXPECT_EQ(hub->GetEventManagers().size(), 1u) << "with a hub it registers";
}

// The game query for the playfield's camera: the scene's main camera unless the game's hub
// answers its own.
TEST(EventsHubManagerTest, TheMainCameraIsTheScenesUnlessTheGameAnswersItsOwn) {
  Fixture f;
  Hub* hub = f.MakeHub();
  EXPECT_EQ(hub->GetMainCamera(), nullptr) << "no camera in the scene";
  auto* ui = eng::SceneObject::Create("UI camera")->AddComponent<eng::Camera>();
  EXPECT_EQ(hub->GetMainCamera(), nullptr) << "an untagged camera is not the main one";
  eng::SceneObject* mainObject = eng::SceneObject::Create("Main camera");
  mainObject->SetTag("MainCamera");
  auto* main = mainObject->AddComponent<eng::Camera>();
  EXPECT_EQ(hub->GetMainCamera(), main);
  // Destroying the tagged camera checks that the hub does not keep returning a camera it found
  // earlier.
  eng::DestroyImmediate(mainObject);
  EXPECT_EQ(hub->GetMainCamera(), nullptr);

  class GameHub : public eng::Cloneable<GameHub, Hub> {
   public:
    eng::Camera* GetMainCamera() override { return board.Get(); }
    eng::ObjPtr<eng::Camera> board;
  };
  // Removes the first hub, so the game's own is the only one left in the scene.
  eng::DestroyImmediate(hub->GetSceneObject());
  auto* game = eng::SceneObject::Create("Game hub")->AddComponent<GameHub>();
  game->board = ui;
  // Asked through the base type, as code that knows only the hub would, so the answer depends on
  // the override being virtual. The camera it returns is the untagged one that the default lookup
  // ignored.
  Manager_ZVM_Events_Hub* asked = game;
  EXPECT_EQ(asked->GetMainCamera(), ui);
}

TEST(EventsHubManagerTest, TheHubListPutsOpenRunsFirstThenByEndAndDurationThenTheFirstUpcoming) {
  Fixture f;
  Hub* hub = f.MakeHub();
  FakeManager a, b;
  hub->RegisterEventManager(&a);
  hub->RegisterEventManager(&b);
  // Against noon on day 10 these runs are all in progress. longLate and shortLate both end on day
  // 20, so duration decides: 11 days goes ahead of 19. early ends on day 15 and leads the list.
  const InstancePtr longLate = f.Run(At(1, 0), At(20, 0));
  const InstancePtr shortLate = f.Run(At(9, 0), At(20, 0));
  const InstancePtr early = f.Run(At(5, 0), At(15, 0));
  // Ends sooner than the other active runs and is the shortest, at 2 days, but its progress is 5,
  // so it drops behind the open ones in the hub list and is passed over for the button.
  const InstancePtr done = f.Run(At(9, 0), At(11, 0), 5);
  // Starts a day before later but ends eleven days after it, so choosing it shows that upcoming
  // runs are picked by start, not end.
  const InstancePtr soon = f.Run(At(12, 0), At(25, 0));
  const InstancePtr later = f.Run(At(13, 0), At(14, 0));
  a.active = {longLate, done};
  b.active = {shortLate, early};
  a.upcoming = {later};
  b.upcoming = {soon};
  // The merged list is unsorted: the first registered manager's runs in their own order, then the
  // second's.
  EXPECT_EQ(hub->GetActiveEvents(),
            (std::vector<ZVMIEventInstancePtr>{longLate, done, shortLate, early}));
  EXPECT_EQ(hub->GetSortedListOfEventsForEventsHub(),
            (std::vector<ZVMIEventInstancePtr>{early, shortLate, longLate, done, soon}))
      << "only the earlier of the two upcoming runs follows";
  // The button advertises the first run not completed, by duration then end time.
  EXPECT_EQ(hub->GetEventToShowOnPlayfieldButton(), early);

  // A manager in an event deal without a run for it does not decide; the next one does.
  a.playingDeal = true;
  b.playingDeal = true;
  // early would win by the usual choice, so getting longLate can only come from the deal being
  // played.
  b.currentDeal = longLate;
  EXPECT_EQ(hub->GetEventToShowOnPlayfieldButton(), longLate);
  EXPECT_TRUE(hub->IsPlayingEvent(longLate.get()));
  EXPECT_FALSE(hub->IsPlayingEvent(early.get()));

  // Every active run completed: nothing new to advertise.
  a.playingDeal = b.playingDeal = false;
  // The upcoming runs are still listed here, so the null result also shows that the button does
  // not fall back on a run that has not started.
  for (const auto& run : {longLate, shortLate, early}) run->SetEventProgress(5);
  EXPECT_EQ(hub->GetEventToShowOnPlayfieldButton(), nullptr);

  // Badge: any newly earned record.
  EXPECT_FALSE(hub->ShouldBadgeRewardCollection());
  // The run belongs to the second manager, so the check has to look beyond the first.
  early->GetRewardsStatus()->SetNewlyEarned(true);
  EXPECT_TRUE(hub->ShouldBadgeRewardCollection());
  hub->ResetBadgeNewlyEarnedIndicators();
  EXPECT_FALSE(hub->ShouldBadgeRewardCollection());
}

// Each condition is set alone and undone before the next, so every refusal has a single cause. A
// condition added here should follow the same pattern, or a later check may pass for the wrong
// reason.
TEST(EventsHubManagerTest, TheButtonShowsOnlyWhileARunIsOpenAndNothingHoldsItBack) {
  Fixture f;
  Hub* hub = f.MakeHub();
  FakeManager a;
  hub->RegisterEventManager(&a);
  auto* button = eng::SceneObject::Create("Button")
                     ->AddComponent<ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button>();
  hub->eventsPlayfieldButton = button;
  const InstancePtr run = f.Run(At(9, 0), At(20, 0));
  EXPECT_FALSE(hub->ShouldShowPlayfieldButton()) << "no event on the button";
  a.active = {run};
  // ShouldShowPlayfieldButton depends on the event the button holds, so the button has to be given
  // one before the first positive check.
  hub->UpdatePlayfieldButton();
  EXPECT_EQ(button->GetDisplayedEvent(), run);
  EXPECT_TRUE(hub->ShouldShowPlayfieldButton());

  hub->useSuppressFeaturesDate = true;
  // Half a day ahead of the pinned clock, so the hold-back is still running.
  hub->suppressFeaturesDate = At(11, 0);
  EXPECT_FALSE(hub->ShouldShowPlayfieldButton()) << "held back by date";
  hub->useSuppressFeaturesDate = false;
  a.hideButton = true;
  EXPECT_FALSE(hub->ShouldShowPlayfieldButton()) << "a manager hides it";
  a.hideButton = false;
  hub->tutorial = true;
  EXPECT_FALSE(hub->ShouldShowPlayfieldButton()) << "a tutorial deal";
  hub->tutorial = false;
  run->SetEventProgress(5);
  // With no open run, the update leaves the old event on the button. Holding an event is therefore
  // not enough to show it; the hub also checks that an open run remains.
  hub->UpdatePlayfieldButton();
  EXPECT_EQ(button->GetDisplayedEvent(), run) << "nothing new to advertise keeps the event";
  EXPECT_FALSE(hub->ShouldShowPlayfieldButton()) << "every active run completed";
  hub->enabled = false;
  // Reopens the run, so that the disabled feature alone explains the refusal.
  run->SetEventProgress(0);
  EXPECT_FALSE(hub->ShouldShowPlayfieldButton()) << "the feature is off";
}

TEST(EventsHubManagerTest, AFreshInstallHoldsPromptsBackForTwoDaysUnlessAnEventIsAttempted) {
  Fixture f;
  // A process-wide flag that LoadMyData reads, so it is set before the load, and it is switched
  // off again further down.
  KVX::KVXAppSessionInfo::isFreshInstall = true;
  Hub* hub = f.MakeHub();
  FakeManager a;
  a.active = {f.Run(At(9, 0), At(20, 0))};
  // The manager would show a prompt if asked, so the refusal below comes from the hub, and the
  // empty asked list shows that it never got that far.
  a.showsPrompt = true;
  hub->RegisterEventManager(&a);
  KVX::KVXDictionaryStorage storage;
  hub->LoadMyData(&storage);
  EXPECT_TRUE(hub->useSuppressFeaturesDate);
  EXPECT_EQ(hub->suppressFeaturesDate, At(12, 12)) << "two days after the first load";
  EXPECT_TRUE(hub->ShouldSuppressEventPrompts());
  EXPECT_FALSE(hub->AttemptToShowStartupPrompt());
  EXPECT_TRUE(FakeManager::asked.empty());

  // Pins the edge of the period: an hour before the date prompts are held back, and at the date
  // itself they are not, so the hold-back needs now to be strictly earlier.
  SetNow(At(12, 11));
  EXPECT_TRUE(hub->ShouldSuppressEventPrompts());
  SetNow(At(12, 12));
  EXPECT_FALSE(hub->ShouldSuppressEventPrompts()) << "the date has come";
  EXPECT_TRUE(hub->AttemptToShowStartupPrompt());

  // Goes back inside the two days, so that the attempted event, not the passing of time, lifts the
  // prompt hold-back. The date itself still counts as suppressing.
  SetNow(At(10, 13));
  hub->MarkFirstEventEverHasBeenAttempted();
  EXPECT_TRUE(hub->AreFeaturesSuppressedByDate());
  EXPECT_FALSE(hub->ShouldSuppressEventPrompts()) << "an attempted event lifts it";

  // RemoveEventSuppression brings the date to now, and it stays stored.
  hub->hasEventEverBeenAttempted = false;
  hub->RemoveEventSuppression();
  EXPECT_FALSE(hub->AreFeaturesSuppressedByDate());
  EXPECT_TRUE(hub->hasEventEverBeenAttempted);
  hub->SaveMyData(&storage);
  KVX::KVXAppSessionInfo::isFreshInstall = false;
  Hub* reloaded =
      f.MakeHub();  // the second instance logs and stays unregistered, its data is its own
  reloaded->LoadMyData(&storage);
  // The hour of the removal, not the original day 12, so the stored date is the changed one.
  EXPECT_EQ(reloaded->suppressFeaturesDate, At(10, 13));
  EXPECT_TRUE(reloaded->useSuppressFeaturesDate);
  EXPECT_TRUE(reloaded->hasEventEverBeenAttempted);
}

TEST(EventsHubManagerTest, TheUseOfTheDateForAnUpdatedAppDependsOnAStoredDate) {
  Fixture f;
  KVX::KVXAppSessionInfo::isFreshInstall = false;
  struct Case {
    const char* name;
    bool existing, stored, use;
  };
  // The date comes into use only when an existing user also has one stored. The last case has a
  // stored date but no existing user, which shows that the stored value alone is not enough.
  for (const Case& c : {Case{"existing user with a stored date", true, true, true},
                        Case{"existing user without one", true, false, false},
                        Case{"neither fresh nor existing", false, true, false}}) {
    SCOPED_TRACE(c.name);
    KVX::KVXAppSessionInfo::isExistingUser = c.existing;
    KVX::KVXDictionaryStorage storage;
    if (c.stored) storage.SetDateTime("suppressFeaturesDate", At(11, 0));
    Hub* hub = f.MakeHub();
    hub->LoadMyData(&storage);
    EXPECT_EQ(hub->useSuppressFeaturesDate, c.use);
    // Each case needs a hub of its own, because a second one created while the first lives stays
    // unregistered.
    eng::DestroyImmediate(hub->GetSceneObject());
  }
  // The flag is process-wide and would otherwise carry over into later tests.
  KVX::KVXAppSessionInfo::isExistingUser = false;
}

TEST(EventsHubManagerTest, ThePromptGoesToTheManagerWhoseRunEndsFirst) {
  Fixture f;
  Hub* hub = f.MakeHub();
  FakeManager none, late, early, idle;
  none.name = "none";
  late.name = "late";
  early.name = "early";
  idle.name = "idle";
  const InstancePtr lateRun = f.Run(At(1, 0), At(20, 0));
  const InstancePtr earlyLong = f.Run(At(1, 0), At(15, 0));
  // Ends together with earlyLong on day 15 but lasts 6 days against 14, so its manager is asked
  // first.
  const InstancePtr earlyShort = f.Run(At(9, 0), At(15, 0));
  none.active = {lateRun};  // active, but nothing ending soonest: goes last
  late.active = late.soonest = {lateRun};
  early.active = early.soonest = {earlyLong};
  FakeManager shorter;
  shorter.name = "shorter";
  shorter.active = shorter.soonest = {earlyShort};
  // Registered in an order unlike the expected one, so the result cannot come from registration
  // order.
  for (FakeManager* manager : {&none, &late, &early, &idle, &shorter})
    hub->RegisterEventManager(manager);
  // No manager shows anything, so the walk goes through every candidate and reveals the full
  // order.
  EXPECT_FALSE(hub->AttemptToShowHighestPriorityEventPrompt());
  EXPECT_EQ(FakeManager::asked, (std::vector<std::string>{"shorter", "early", "late", "none"}))
      << "idle has no active run";
  FakeManager::asked.clear();
  // The first manager to accept ends the walk: shorter declines, early accepts, and late and none
  // are not asked.
  early.showsPrompt = true;
  EXPECT_TRUE(hub->AttemptToShowHighestPriorityEventPrompt());
  EXPECT_EQ(FakeManager::asked, (std::vector<std::string>{"shorter", "early"}));
}

TEST(EventsHubManagerTest, AManagerThatDestroysTheHubFromItsPromptStopsTheWalk) {
  Fixture f;
  Hub* hub = f.MakeHub();
  FakeManager first, second;
  first.name = "first";
  second.name = "second";
  // Ends a day before the second manager's run, which makes this manager the first to be asked and
  // lets its hook run while another is still waiting.
  first.active = first.soonest = {f.Run(At(1, 0), At(11, 0))};
  second.active = second.soonest = {f.Run(At(1, 0), At(12, 0))};
  first.onPrompt = [hub] { eng::DestroyImmediate(hub->GetSceneObject()); };
  hub->RegisterEventManager(&first);
  hub->RegisterEventManager(&second);
  // The hub is destroyed in the middle of this call, so it has to return false without reading its
  // own members or going on to the second manager.
  EXPECT_FALSE(hub->AttemptToShowHighestPriorityEventPrompt());
  EXPECT_EQ(FakeManager::asked, std::vector<std::string>{"first"});
  EXPECT_FALSE(Manager_ZVM_Events_Hub::IsFeatureAvailable());
}

// Builds the check a valid link carries: the MD5 of the decoded text followed by the salt. Text
// and salt must be joined in that order to match the hub.
std::string Hash(const std::string& data) {
  return KVX::KVXUtil::CalcMD5(data + kSalt);
}

// Collects logged errors for as long as it lives. The listener captures this, so the object must
// stay where it was built, and the destructor has to unsubscribe or the logger would later call
// into a dead object.
struct ErrorLog {
  ErrorLog() { KVX::KVXLogger::onErrorLogged() += listener; }
  ~ErrorLog() { KVX::KVXLogger::onErrorLogged() -= listener; }
  std::vector<std::string> errors;
  rt::Delegate<void(const std::string&)> listener{
      [this](const std::string& e) { errors.push_back(e); }};
};

TEST(EventsHubManagerTest, ARestoreWithTheRightCheckHandsItsPositivePairsToEveryManager) {
  Fixture f;
  Hub* hub = f.MakeHub();
  FakeManager a, b;
  hub->RegisterEventManager(&a);
  hub->RegisterEventManager(&b);
  // One pair of each sort: a:3 is handed on, b:0 is dropped for not being positive, and c:x for
  // not being a number. Dropped pairs log no error and do not spoil the rest.
  const std::string data = "a:3|b:0|c:x";
  ErrorLog log;
  hub->AttemptRewardCollectionRestoreFromUrl(data, Hash(data));
  const std::vector<std::pair<std::string, int32_t>> expected{{"a", 3}};
  EXPECT_EQ(a.restored, expected);
  EXPECT_EQ(b.restored, expected);
  EXPECT_TRUE(log.errors.empty());

  // An upper-case check is refused as a whole.
  std::string upper = Hash(data);
  // The same digits in capitals, so the refusal shows that the comparison is case-sensitive.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  a.restored.clear();
  hub->AttemptRewardCollectionRestoreFromUrl(data, upper);
  EXPECT_TRUE(a.restored.empty());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Data restore hash code does not match. Restore data = " + data +
                               ", restore hash = " + upper + "."),
            std::string::npos);
  EXPECT_EQ(log.errors[0].find(kSalt), std::string::npos) << "the salt is never logged";

  // The encoded separator is decoded before hashing.
  hub->AttemptRewardCollectionRestoreFromUrl("x:2%7Cy:5", Hash("x:2|y:5"));
  EXPECT_EQ(a.restored, (std::vector<std::pair<std::string, int32_t>>{{"x", 2}, {"y", 5}}));
  a.restored.clear();
  hub->AttemptRewardCollectionRestoreFromUrl("x:2%7Cy:5", Hash("x:2%7Cy:5"));
  EXPECT_TRUE(a.restored.empty()) << "the hash of the encoded text does not match";

  // A value past 32 bits is skipped.
  hub->AttemptRewardCollectionRestoreFromUrl("big:99999999999|ok:1", Hash("big:99999999999|ok:1"));
  EXPECT_EQ(a.restored, (std::vector<std::pair<std::string, int32_t>>{{"ok", 1}}));
}

TEST(EventsHubManagerTest, WithoutAWellFormedSaltEveryRestoreIsRefused) {
  Fixture f;
  Hub* hub = f.MakeHub();
  FakeManager a;
  hub->RegisterEventManager(&a);
  ErrorLog log;
  // The fixture has already installed an accepted salt, so the empty value on the next line shows
  // that a refused one clears the old salt instead of leaving it in force.
  EXPECT_FALSE(Manager_ZVM_Events_Hub::SetRestoreMd5Salt(std::string("0123456789ABCDE")));
  EXPECT_FALSE(Manager_ZVM_Events_Hub::restoreMd5Salt().has_value());
  // The MD5 of the bare text, which would match if a missing salt were treated as an empty one;
  // the restore has to be refused all the same.
  hub->AttemptRewardCollectionRestoreFromUrl("a:3", KVX::KVXUtil::CalcMD5("a:3"));
  EXPECT_TRUE(a.restored.empty());
  // Whatever was logged, the refused salt must not appear in it; the loop also accepts an empty
  // log.
  for (const std::string& error : log.errors)
    EXPECT_EQ(error.find("0123456789ABCDE"), std::string::npos);
}

TEST(EventsHubManagerTest, AManagerThatDestroysTheHubDuringARestoreStopsIt) {
  Fixture f;
  Hub* hub = f.MakeHub();
  FakeManager first, second;
  first.onRestore = [hub] { eng::DestroyImmediate(hub->GetSceneObject()); };
  hub->RegisterEventManager(&first);
  hub->RegisterEventManager(&second);
  // Two pairs and two managers would make four calls. The first call destroys the hub, so the
  // single record shows that neither the remaining pair nor the other manager is reached.
  hub->AttemptRewardCollectionRestoreFromUrl("a:1|b:2", Hash("a:1|b:2"));
  EXPECT_EQ(first.restored.size(), 1u);
  EXPECT_TRUE(second.restored.empty());
}

}  // namespace events_hub_manager_test
