// Runs of a timed event, their archives and the shared data of the events framework, on a
// test kind of event with the framework's own key-value store and the shipped translations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/leagues/events/definition_zvm_event_hub_widget_theme.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/tests/event_test_kind.h"

namespace event_runs_test {

using event_test_kind::Archive;
using event_test_kind::Archives;
using event_test_kind::Definition;
using event_test_kind::Instance;
using event_test_kind::RewardsStatus;

// Builds a time of kind Local with zero seconds, so times made from the same arguments compare
// equal.
rt::DateTime At(int year, int month, int day, int hour, int minute = 0) {
  return rt::DateTime(year, month, day, hour, minute, 0, rt::DateTimeKind::Local);
}
// Fixes the clock at the given reading relabelled as UTC. SpecifyKind changes only the kind and
// shifts no hours, so 11:00 stays 11:00 on any machine, whatever its time zone.
void SetNow(rt::DateTime local) {
  rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(local, rt::DateTimeKind::Utc));
}

// Looks a key up in the loaded translations, so a test compares against the shipped wording
// instead of a literal that would break when a translation changes.
std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// A hub that counts the first-attempt calls reaching it and names the run being played.
class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  // Answered from a field so that one test can switch the feature off partway through.
  bool IsFeatureEnabled() override { return enabled; }
  // Counts the call and then forwards it, because the base call is what sets
  // hasEventEverBeenAttempted, which the tests read as well.
  void MarkFirstEventEverHasBeenAttempted() override {
    ++firstAttempts;
    Manager_ZVM_Events_Hub::MarkFirstEventEverHasBeenAttempted();
  }
  bool enabled = true;
  int firstAttempts = 0;
};

// An event manager with no events, definitions or archives of its own. Only the run held in
// `playing` matters: both questions about the current deal are answered from it, so they can't
// contradict each other.
class Player : public ZVM::Events::ZVMIEventManager {
 public:
  ZVM::Events::ZVMIEventArchiveCollection* eventArchiveCollection() override { return nullptr; }
  bool IsEventActive() override { return false; }
  std::vector<ZVM::Events::ZVMIEventInstancePtr> GetActiveEvents() override { return {}; }
  std::vector<ZVM::Events::ZVMIEventInstancePtr> GetUpcomingEvents() override { return {}; }
  std::vector<ZVM::Events::ZVMIEventInstancePtr> GetExpiredEvents() override { return {}; }
  std::vector<ZVM::Events::ZVMIEventInstancePtr> GetAllEvents() override { return {}; }
  std::vector<ZVM::Events::ZVMIEventInstancePtr> GetEventsEndingSoonest() override { return {}; }
  std::vector<std::shared_ptr<ZVM::Events::ZVMIEventDefinition>> GetEventDefinitions() override {
    return {};
  }
  std::shared_ptr<ZVM::Events::ZVMIEventDefinition> GetEventDefinitionById(int32_t) override {
    return nullptr;
  }
  std::vector<ZVM::Events::Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData()
      override {
    return {};
  }
  void HandleEventSelected(const ZVM::Events::ZVMIEventInstancePtr&) override {}
  bool IsPlayingEventDeal() override { return playing != nullptr; }
  ZVM::Events::ZVMIEventInstancePtr GetEventForCurrentDeal() override { return playing; }
  bool ShouldHidePlayfieldButton() override { return false; }
  bool AttemptToShowStartupPrompt() override { return false; }
  void AttemptRewardCollectionRestore(const std::string&, int32_t) override {}
  // Null means that no event deal is being played.
  ZVM::Events::ZVMIEventInstancePtr playing;
};

// Gives each test a fresh definition with id 7 and a level count of five. LevelCount() hands out a
// reference to a value that outlives a single test, so it is set before each test and put back
// afterwards, even when a test has changed it.
class EventRunsTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    // The expected numbers below rest on this value: progress 5 is completed, and 2 is 40 percent.
    event_test_kind::LevelCount() = 5;
  }
  void TearDown() override { event_test_kind::LevelCount() = 5; }
  std::shared_ptr<Definition> definition = std::make_shared<Definition>(7);
};

TEST_F(EventRunsTest, ARewardsTypeThatOverridesNothingAwardsNothing) {
  event_test_kind::Rewards rewards;
  EXPECT_FALSE(rewards.hasBadgeReward());
  EXPECT_FALSE(rewards.hasCardDecorationReward());
  EXPECT_FALSE(rewards.hasCardBackReward());
  EXPECT_EQ(rewards.badgeReward(), nullptr);
  EXPECT_EQ(rewards.cardDecorationReward(), nullptr);
  EXPECT_EQ(rewards.cardBackReward(), nullptr);
}

// The getter must return a reference to the authored list. With a copy, the second definition
// would be pushed into a temporary and the size would stay 1.
TEST_F(EventRunsTest, TheCollectionAnswersItsAuthoredListItself) {
  event_test_kind::Definitions collection;
  collection.eventDefinitions.push_back(definition);
  collection.GetEventDefinitions().push_back(std::make_shared<Definition>(8));
  ASSERT_EQ(collection.eventDefinitions.size(), 2u);
  EXPECT_EQ(collection.eventDefinitions[1]->definitionId(), 8);
}

// The colours have to be opaque black, so alpha is checked as 1 while the other channels are 0.
TEST_F(EventRunsTest, AThemeWithoutEditorValuesIsBlackWithAPlainBackground) {
  const ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme theme;
  for (const eng::Color& color : {theme.headerColor, theme.footerColor}) {
    EXPECT_EQ(color.r, 0.0f);
    EXPECT_EQ(color.g, 0.0f);
    EXPECT_EQ(color.b, 0.0f);
    EXPECT_EQ(color.a, 1.0f);
  }
  EXPECT_EQ(theme.backgroundImageSettings.pixelsPerUnitMultiplier, 1.0f);
  EXPECT_FALSE(theme.backgroundImageSettings.preserveAspectRatio);
  EXPECT_EQ(theme.backgroundImageSettings.backgroundImageType, eng::Image::Type::Simple);
  EXPECT_EQ(ZVM::Events::MusicTrack().volume, 1.0f);
}

// Both bounds are exclusive for all three states. At exactly 10:00 or 12:00 the run is neither
// upcoming, in progress nor expired, so code that picks a state must allow for none of them being
// true.
TEST_F(EventRunsTest, ARunIsUpcomingInProgressOrExpiredOnlyStrictlyAroundItsStartAndEnd) {
  Instance run(definition);
  run.SetEventStartTime(At(2026, 3, 4, 10));
  run.SetEventEndTime(At(2026, 3, 4, 12));
  struct Case {
    int hour, minute;
    bool upcoming, inProgress, expired;
  };
  for (const Case& c : {Case{9, 59, true, false, false}, Case{10, 0, false, false, false},
                        Case{11, 0, false, true, false}, Case{12, 0, false, false, false},
                        Case{12, 1, false, false, true}}) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    SetNow(At(2026, 3, 4, c.hour, c.minute));
    EXPECT_EQ(run.IsEventUpcoming(), c.upcoming);
    EXPECT_EQ(run.IsEventInProgress(), c.inProgress);
    EXPECT_EQ(run.IsEventExpired(), c.expired);
  }
  // With the clock at 11:00 in a run from 10:00 to 12:00, the time until the start is 10:00 minus
  // 11:00. It goes negative once the run has begun and isn't cut off at zero.
  SetNow(At(2026, 3, 4, 11));
  EXPECT_EQ(run.GetEventDuration(), rt::TimeSpan::FromHours(2));
  EXPECT_EQ(run.GetTimeRemainingInEvent(), rt::TimeSpan::FromHours(1));
  EXPECT_EQ(run.GetTimeUntilEventStarts(), rt::TimeSpan::FromHours(-1));
}

// The setter clamps to the range from 0 to the level count, so 7 becomes 5 and -2 becomes 0. An
// increment reports whether it changed anything: at 5 it returns false and leaves the value alone.
TEST_F(EventRunsTest, ProgressStaysBetweenNothingAndTheLevelCount) {
  Instance run(definition);
  run.SetEventProgress(7);
  EXPECT_EQ(run.GetEventProgress(), 5);
  EXPECT_TRUE(run.IsEventCompleted());
  EXPECT_FALSE(run.IncrementEventProgress());
  EXPECT_EQ(run.GetEventProgress(), 5);
  run.SetEventProgress(-2);
  EXPECT_EQ(run.GetEventProgress(), 0);
  EXPECT_FALSE(run.HasMadeProgressInEvent());
  // Two steps up from 0 give 2 of 5 levels, hence 0.4 below.
  EXPECT_TRUE(run.IncrementEventProgress());
  EXPECT_TRUE(run.IncrementEventProgress());
  EXPECT_FLOAT_EQ(run.GetEventProgressPercentage(), 0.4f);
  // The level count is read when the percentage is asked for, so the change reaches a run that
  // already exists. Zero levels count as fully done instead of leading to a division by zero.
  event_test_kind::LevelCount() = 0;
  EXPECT_FLOAT_EQ(run.GetEventProgressPercentage(), 1.0f) << "a kind without levels";
}

// Loading skips the clamp that SetEventProgress applies: a stored 9 stays 9 with five levels,
// where the setter would give 5. Completion therefore has to hold for values above the level
// count, and the percentage is capped at 1 instead of reaching 1.8.
TEST_F(EventRunsTest, AStoredProgressBeyondTheLevelsLoadsAsStored) {
  KVX::KVXDictionaryStorage storage;
  storage.SetInt("EventProgress", 9);
  storage.SetInt("EventDefinition", 7);
  // Storage holds only the definition's id. The run turns it back into a definition through this
  // function, which answers null for an id it doesn't know.
  Instance run([this](int32_t id) { return id == 7 ? definition : nullptr; });
  run.LoadMyData(&storage);
  EXPECT_EQ(run.GetEventProgress(), 9);
  EXPECT_TRUE(run.IsEventCompleted());
  EXPECT_FLOAT_EQ(run.GetEventProgressPercentage(), 1.0f);
  EXPECT_EQ(run.GetDefinition(), definition);
  EXPECT_FALSE(run.IsValid()) << "no start and end stored";
}

// Missing keys leave a run without a definition and with no progress, yet the rewards status still
// exists, so callers can query it without a null check even on an invalid run.
TEST_F(EventRunsTest, AnEmptyStorageGivesAnInvalidFreshRun) {
  KVX::KVXDictionaryStorage storage;
  Instance run([this](int32_t id) { return id == 7 ? definition : nullptr; });
  run.LoadMyData(&storage);
  EXPECT_FALSE(run.IsValid());
  EXPECT_EQ(run.GetDefinition(), nullptr);
  EXPECT_EQ(run.GetEventProgress(), 0);
  ASSERT_NE(run.GetRewardsStatus(), nullptr);
  EXPECT_FALSE(run.GetRewardsStatus()->IsRewardEarned());
  EXPECT_EQ(run.GetRewardsStatus()->GetCurrentRewardStatusValue(), 0);
}

TEST_F(EventRunsTest, ARunSavesAndLoadsItsTimesProgressAttemptAndReward) {
  Instance run(definition);
  run.SetEventStartTime(At(2026, 3, 4, 10));
  run.SetEventEndTime(At(2026, 3, 6, 10));
  run.SetEventProgress(3);
  run.MarkEventAttempted();
  // `steps` belongs to the test kind's own status class, so the pointer from the general getter
  // has to be cast down first.
  std::static_pointer_cast<RewardsStatus>(run.GetRewardsStatus())->steps = 2;
  KVX::KVXDictionaryStorage storage;
  run.SaveMyData(&storage);
  // The fallback of -1 can't be mistaken for a saved value, so a missing key fails here.
  EXPECT_EQ(storage.GetInt("Reward_Steps", -1), 2) << "the reward under its own prefix";
  Instance loaded([this](int32_t id) { return id == 7 ? definition : nullptr; });
  loaded.LoadMyData(&storage);
  EXPECT_TRUE(loaded.IsValid());
  EXPECT_EQ(loaded.GetEventStartTime(), run.GetEventStartTime());
  EXPECT_EQ(loaded.GetEventEndTime(), run.GetEventEndTime());
  EXPECT_EQ(loaded.GetEventProgress(), 3);
  EXPECT_TRUE(loaded.HasEventBeenAttempted());
  EXPECT_EQ(loaded.GetRewardsStatus()->GetCurrentRewardStatusValue(), 2);
  // The loaded run builds its own status object, so later changes to one run's reward don't show
  // up in the other.
  EXPECT_NE(loaded.GetRewardsStatus(), run.GetRewardsStatus());
}

TEST_F(EventRunsTest, TheHubIconTurnsToTheCompletedOneOnlyWhereTheKindAllowsIt) {
  class Showing : public Instance {
   public:
    using Instance::Instance;
    bool ShouldShowCompletedIconInEventsHub() override { return true; }
  };
  Instance plain(definition);
  Showing showing(definition);
  // The cast gives both list elements the same pointer type, without which the loop's list type
  // couldn't be deduced. Both runs are completed with 5 of 5, so only the override can account for
  // the different icons.
  for (Instance* run : {&plain, static_cast<Instance*>(&showing)}) run->SetEventProgress(5);
  EXPECT_EQ(plain.GetEventHubIcon(), definition->eventAssets->hubIcon);
  EXPECT_EQ(showing.GetEventHubIcon(), definition->eventAssets->hubIconCompleted);
  EXPECT_EQ(plain.GetPlayfieldButtonIcon(), definition->eventAssets->buttonIcon);
  EXPECT_EQ(plain.GetEventHubTheme(), definition->theme);
}

// The card's text depends on two things together: the run has been attempted, and the hub's
// registered manager names that very run as the one in play. Interactability depends on the clock
// and the progress.
TEST_F(
    EventRunsTest,
    TheCardIsInteractableWhileInProgressAndNotCompletedAndSaysContinueOnlyForTheAttemptedRunInPlay) {
  // The runs are never handed this hub. They find it through the scene, so creating it is enough
  // to connect them.
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  Player player;
  hub->RegisterEventManager(&player);
  auto run = std::make_shared<Instance>(definition);
  auto other = std::make_shared<Instance>(definition);
  for (const auto& r : {run, other}) {
    r->SetEventStartTime(At(2026, 3, 4, 10));
    r->SetEventEndTime(At(2026, 3, 4, 12));
  }
  SetNow(At(2026, 3, 4, 11));
  EXPECT_TRUE(run->IsEventCardInteractable());
  const std::string playNow = Text("ZVM_PLAY_NOW");
  const std::string continueText = Text("ZVM_CONTINUE");
  // If both keys gave the same text, the cases below would pass without telling the two answers
  // apart.
  ASSERT_NE(playNow, continueText);
  struct Case {
    const char* name;
    bool playing, attempted;
    const std::string& text;
  };
  for (const Case& c : {Case{"not played", false, true, playNow},
                        Case{"played, not attempted", true, false, playNow},
                        Case{"played and attempted", true, true, continueText}}) {
    SCOPED_TRACE(c.name);
    // A new run for each case keeps an attempt marked in one from carrying over to the next.
    auto fresh = std::make_shared<Instance>(definition);
    if (c.attempted) fresh->MarkEventAttempted();
    // When the fresh run isn't the one played, another run is, so the first case shows that a deal
    // in progress for a different run doesn't produce the continue text.
    player.playing = c.playing ? fresh : other;
    EXPECT_EQ(fresh->GetEventCardButtonText(), c.text);
  }
  // The clock still reads 11:00, inside the run, so completion alone blocks the card. The check
  // after it uses a run without progress at 13:00, where expiry alone does.
  run->SetEventProgress(5);
  EXPECT_FALSE(run->IsEventCardInteractable()) << "completed";
  SetNow(At(2026, 3, 4, 13));
  EXPECT_FALSE(other->IsEventCardInteractable()) << "expired";
  // Destroyed at once so that the next lookup finds no hub. An attempted run then falls back to
  // the play text.
  eng::DestroyImmediate(hub->GetSceneObject());
  auto alone = std::make_shared<Instance>(definition);
  alone->MarkEventAttempted();
  EXPECT_EQ(alone->GetEventCardButtonText(), playNow) << "no hub";
}

// The run remembers its own attempt, so the second call stops before it reaches the hub.
TEST_F(EventRunsTest, MarkingARunAttemptedTwiceTellsTheHubOfTheFirstAttemptOnce) {
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  Instance run(definition);
  run.MarkEventAttempted();
  run.MarkEventAttempted();
  EXPECT_EQ(hub->firstAttempts, 1);
  EXPECT_TRUE(hub->hasEventEverBeenAttempted);
  EXPECT_TRUE(run.HasEventBeenAttempted());
  hub->enabled = false;
  Instance unavailable(definition);
  // Cleared so that the unchanged count below comes from the disabled feature and not from an
  // attempt the hub already remembers. The run still marks itself as attempted.
  hub->hasEventEverBeenAttempted = false;
  unavailable.MarkEventAttempted();
  EXPECT_EQ(hub->firstAttempts, 1) << "the feature is unavailable";
  EXPECT_TRUE(unavailable.HasEventBeenAttempted());
}

// Captures the run's state at the moment of the call. Completion is fixed then and doesn't follow
// later progress, but the rewards status is the run's own object and stays shared.
std::shared_ptr<Archive> ArchiveOf(Instance& run) {
  auto archive = std::make_shared<Archive>();
  archive->SetDataTyped(run);
  return archive;
}

// Records are told apart by more than the definition: both runs use id 7, yet their different
// times give them separate records. A repeated archive of the same run never adds a third one.
TEST_F(EventRunsTest, ARunLeavesOneRecordThatOnlyACompletedArchiveReplaces) {
  Archives archives("P");
  Instance run(definition);
  run.SetEventStartTime(At(2026, 3, 4, 10));
  run.SetEventEndTime(At(2026, 3, 6, 10));
  Instance earlier(definition);
  earlier.SetEventStartTime(At(2026, 2, 4, 10));
  earlier.SetEventEndTime(At(2026, 2, 6, 10));
  ASSERT_TRUE(archives.AddOrUpdateEventArchive(ArchiveOf(earlier)));
  EXPECT_TRUE(archives.AddOrUpdateEventArchive(ArchiveOf(run)));
  run.SetEventProgress(5);
  auto completed = ArchiveOf(run);
  EXPECT_TRUE(archives.AddOrUpdateEventArchive(completed));
  // The run falls back to 2 of 5. The archive made from it is refused, and the completed record
  // stays as it was.
  run.SetEventProgress(2);
  EXPECT_FALSE(archives.AddOrUpdateEventArchive(ArchiveOf(run)));
  ASSERT_EQ(archives.GetEventArchives().size(), 2u);
  // Compares pointers: the collection keeps the very archive it was given, at the index of the
  // record it replaced.
  EXPECT_EQ(archives.GetEventArchives()[1], completed) << "in the first record's place";
  EXPECT_TRUE(archives.GetEventArchives()[1]->eventCompleted());
  EXPECT_EQ(archives.GetTotalNumCompletedEvents(), 1);
  EXPECT_EQ(archives.GetEventArchives()[1]->rewardsStatus(), run.GetRewardsStatus())
      << "shared with the run";
}

// The year query looks only at the year of its argument and the run's start year, so June 2025
// finds a run that starts on 31 December, while 1 January 2026 finds nothing although the run
// covers it.
TEST_F(EventRunsTest, ARunAcrossNewYearIsListedForItsStartYearAndEveryMomentItCovers) {
  Archives archives("P");
  Instance shortRun(definition);
  shortRun.SetEventStartTime(At(2025, 12, 31, 20));
  shortRun.SetEventEndTime(At(2026, 1, 2, 20));
  archives.AddOrUpdateEventArchive(ArchiveOf(shortRun));
  EXPECT_EQ(archives.GetEventArchivesForYear(At(2025, 6, 1, 0)).size(), 1u);
  EXPECT_TRUE(archives.GetEventArchivesForYear(At(2026, 1, 1, 12)).empty());
  // Both ends count as covered here, unlike the exclusive bounds of a run's own state checks. One
  // minute outside either end finds nothing.
  for (const rt::DateTime moment : {At(2025, 12, 31, 20), At(2026, 1, 1, 12), At(2026, 1, 2, 20)}) {
    EXPECT_EQ(archives.GetEventArchivesForDate(moment).size(), 1u) << moment.Ticks();
  }
  EXPECT_TRUE(archives.GetEventArchivesForDate(At(2025, 12, 31, 19, 59)).empty());
  EXPECT_TRUE(archives.GetEventArchivesForDate(At(2026, 1, 2, 20, 1)).empty());
}

// Without archives, the answer is 1 January of the year passed in, unless that lies after the
// present. For 2028 it would, with the clock in July 2026, so the current time is returned
// instead.
TEST_F(EventRunsTest, TheOldestViewableYearIsTheFirstOfTheEarliestYearButNeverLaterThanNow) {
  SetNow(At(2026, 7, 15, 9));
  Archives archives("P");
  EXPECT_EQ(archives.GetOldestViewableYear(At(2026, 3, 1, 0)), At(2026, 1, 1, 0));
  EXPECT_EQ(archives.GetOldestViewableYear(At(2028, 3, 1, 0)), KVX::KVXDateTime::Now())
      << "a later year";
  Instance run(definition);
  run.SetEventStartTime(At(2024, 3, 10, 10));
  run.SetEventEndTime(At(2024, 3, 12, 10));
  archives.AddOrUpdateEventArchive(ArchiveOf(run));
  // Once a record from 2024 exists it sets the oldest year, even when the year passed in is later
  // than the present.
  for (const rt::DateTime current : {At(2026, 3, 1, 0), At(2030, 1, 1, 0)}) {
    EXPECT_EQ(archives.GetOldestViewableYear(current), At(2024, 1, 1, 0));
  }
  // The newest year is the argument itself, not limited by the clock or the records.
  EXPECT_EQ(archives.GetNewestViewableYear(At(2030, 1, 1, 0)), At(2030, 1, 1, 0));
}

// Each key is the collection's prefix, then the record's index, then the field, as in
// PArchive_2EventDefinition. A record's reward fields sit under Rewards_, while a live run saves
// its own under Reward_, so the two layouts aren't interchangeable.
TEST_F(EventRunsTest, ThreeRecordsSaveUnderTheKindsPrefixAndReloadInOrder) {
  Archives archives("P");
  for (int i = 0; i < 3; ++i) {
    // Every record differs in id, month and reward steps, and only the middle one is completed, so
    // swapped or mixed-up records would show after loading.
    auto run = std::make_shared<Instance>(std::make_shared<Definition>(10 + i));
    run->SetEventStartTime(At(2026, 1 + i, 1, 10));
    run->SetEventEndTime(At(2026, 1 + i, 3, 10));
    run->SetEventProgress(i == 1 ? 5 : 1);
    std::static_pointer_cast<RewardsStatus>(run->GetRewardsStatus())->steps = i + 1;
    archives.AddOrUpdateEventArchive(ArchiveOf(*run));
  }
  KVX::KVXDictionaryStorage storage;
  archives.SaveMyData(&storage);
  EXPECT_EQ(storage.GetInt("PNumArchives", -1), 3);
  EXPECT_EQ(storage.GetInt("PArchive_2EventDefinition", -1), 12);
  EXPECT_EQ(storage.GetInt("PArchive_1Rewards_Steps", -1), 2);
  EXPECT_EQ(storage.GetDateTime("PArchive_0EndTime", rt::DateTime()), At(2026, 1, 3, 10));
  // The prefix must match the one used for saving, since it is part of every key.
  Archives loaded("P");
  loaded.LoadMyData(&storage);
  const auto records = loaded.GetEventArchives();
  ASSERT_EQ(records.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i]->eventDefinitionId(), 10 + i);
    EXPECT_EQ(records[i]->startTime(), At(2026, 1 + i, 1, 10));
    EXPECT_EQ(records[i]->endTime(), At(2026, 1 + i, 3, 10));
    EXPECT_EQ(records[i]->eventCompleted(), i == 1);
    EXPECT_EQ(records[i]->rewardsStatus()->GetCurrentRewardStatusValue(), i + 1);
  }
  // Each loaded record gets its own status object, so the reward values can't overwrite one
  // another.
  EXPECT_NE(records[0]->rewardsStatus(), records[1]->rewardsStatus());
}

}  // namespace event_runs_test
