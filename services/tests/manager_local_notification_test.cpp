// The local-notification manager over the notification-service stand-in: channels, ids, the
// minimum time, the pause's badges and save, the restart's reschedule, and the permission.
#include "services/manager_local_notification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/local_notification_sdk.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace manager_local_notification_test {

using Corvel::Plugins::Manager_Local_Notification;
using Service = eng::sdk::LocalNotificationSdk;
using Status = Manager_Local_Notification::ePermissionStatus;

// The clock stands at this instant until a test moves it, so ticking frames alone never makes a
// notification due. Due times follow by adding the delay: 60 seconds is 12:01:00.
const rt::DateTime kNow(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);

class LocalNotificationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override {
    driver_.reset();
    rt::StaticReset::ResetAll();
  }
  // A new run on the same device folder.
  void Restart() {
    // The clock is fixed after the reset, so the reset cannot undo it. Every restart also puts the
    // time back to the start, so a test that wants a later moment has to set it again afterwards.
    driver_.reset();
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    rt::DateTime::SetFixedNow(kNow);
    driver_ = std::make_unique<testing_support::FrameDriver>();
  }
  static Manager_Local_Notification& Manager() { return Manager_Local_Notification::Instance(); }
  // Badge by title of what the service was handed.
  static std::map<std::string, int32_t> SentBadges() {
    // Keyed by title, so the notifications of a test that uses this need titles of their own; of
    // two with the same title only the last badge would remain.
    std::map<std::string, int32_t> badges;
    for (const auto& sent : Service::SentNotifications())
      badges[sent.notification.title] = sent.notification.number;
    return badges;
  }

  // Not renewed by a restart: this is how a file saved in one run is found by the next.
  testing_support::TempDataFolder folder_;
  std::unique_ptr<testing_support::FrameDriver> driver_;
};

// A channel built with every value registers them as given; its 64-bit vibration pattern is
// kept element by element, a duration beyond 32 bits held to the range.
TEST_F(LocalNotificationManagerTest, AFullyBuiltChannelRegistersEveryValueAndItsPattern) {
  using CorvelNotification::GameNotificationChannel;
  using CorvelNotification::NotificationStyle;
  using CorvelNotification::PrivacyMode;
  // The four flags alternate, so two neighbouring ones mixed up on the way to the service would
  // show in the checks below.
  const GameNotificationChannel quiet("quiet", "Quiet", "No sound", NotificationStyle::NoSound,
                                      false, true, false, true, PrivacyMode::Secret, std::nullopt);
  const GameNotificationChannel buzz("buzz", "Buzz", "Long buzz", NotificationStyle::Default, true,
                                     false, true, false, PrivacyMode::Private,
                                     std::vector<int64_t>{0, 250, 5000000000LL, -7});
  ASSERT_TRUE(buzz.VibrationPattern.has_value());
  // 5000000000 does not fit in 32 bits and is held to the largest value, 2147483647. The others
  // are in range and pass unchanged, the negative one too.
  EXPECT_EQ(*buzz.VibrationPattern, (std::vector<int32_t>{0, 250, 2147483647, -7}));
  EXPECT_FALSE(quiet.VibrationPattern.has_value());
  Manager().Initialize({quiet, buzz});
  const auto& channels = Service::Channels();
  ASSERT_EQ(channels.size(), 2u);
  // The style becomes a number for the service: 2 for no sound, 3 for the default, and 4 for the
  // popups of the next test. Privacy goes the same way: -1 for secret, 0 for private and 1 for
  // public.
  EXPECT_EQ(channels[0].importance, 2);
  EXPECT_FALSE(channels[0].canShowBadge);
  EXPECT_TRUE(channels[0].enableLights);
  EXPECT_FALSE(channels[0].enableVibration);
  EXPECT_TRUE(channels[0].canBypassDnd);
  EXPECT_EQ(channels[0].lockScreenVisibility, -1);
  EXPECT_FALSE(channels[0].vibrationPattern.has_value());
  EXPECT_EQ(channels[1].importance, 3);
  EXPECT_EQ(channels[1].lockScreenVisibility, 0);
  ASSERT_TRUE(channels[1].vibrationPattern.has_value());
  // The pattern is 64 bits wide again at the service, but the long entry arrives already cut to
  // the 32-bit limit.
  EXPECT_EQ(*channels[1].vibrationPattern, (std::vector<int64_t>{0, 250, 2147483647, -7}));
}

TEST_F(LocalNotificationManagerTest,
       TheThreeChannelsAreRegisteredInOrderAsPopupsShownOnTheLockScreen) {
  Manager().Initialize();
  const auto& channels = Service::Channels();
  ASSERT_EQ(channels.size(), 3u);
  // The order of registration, which does not follow the digits in the ids.
  const char* ids[] = {"game_channel0", "news_channel2", "reminder_channel1"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(channels[i].id, ids[i]);
    EXPECT_EQ(channels[i].importance, 4);
    EXPECT_EQ(channels[i].lockScreenVisibility, 1);
    EXPECT_TRUE(channels[i].canShowBadge);
    EXPECT_FALSE(channels[i].enableLights);
  }
  // A second start raises instead of registering the channels twice. Tests that need another start
  // therefore restart first.
  EXPECT_THROW(Manager().Initialize(), rt::InvalidOperationException);
}

TEST_F(LocalNotificationManagerTest, BeforeInitializeServiceCallsRaiseAndTheChecksAreSafe) {
  // Written out rather than with EXPECT_THROW because the message is checked too. FAIL ends the
  // test if nothing was raised.
  try {
    Manager().CancelNotification(3);
    FAIL();
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.Message()), "Must call Initialize() first.");
  }
  EXPECT_THROW(Manager().SendNotification(1, "t", "b", 5.0, false), rt::InvalidOperationException);
  // The two questions answer false instead of raising, so callers may ask them before the start.
  EXPECT_FALSE(Manager().IsNotificationEnabled());
  EXPECT_FALSE(Manager().ContainNotification(3));
}

TEST_F(LocalNotificationManagerTest,
       ASecondSendWithAPendingIdGetsAGeneratedOneAndCancelDropsOnlyTheFirst) {
  Manager().Initialize();
  EXPECT_EQ(Manager().SendNotification(7, "first", "b", 60.0, false), 7);
  // The id 7 is still pending, so the manager makes up another and returns it. Callers have to
  // keep the returned id: cancelling 7 reaches the first notification only.
  const int32_t second = Manager().SendNotification(7, "second", "b", 60.0, false);
  EXPECT_NE(second, 7);
  EXPECT_GE(second, 0);
  ASSERT_EQ(Manager().Pending().size(), 2u);
  Manager().CancelNotification(7);
  ASSERT_EQ(Manager().Pending().size(), 1u);
  EXPECT_EQ(Manager().Pending()[0].Title, "second");
  EXPECT_EQ(Manager().Pending()[0].Id, second);
}

TEST_F(LocalNotificationManagerTest, TwoSendsWithoutAnIdInOneClockTickGetIdsOfTheirOwn) {
  Manager().Initialize();
  // The clock stands still: both generated ids come from the same instant.
  const int32_t first = Manager().SendNotification(std::nullopt, "first", "b", 600.0, false);
  const int32_t second = Manager().SendNotification(std::nullopt, "second", "b", 600.0, false);
  EXPECT_NE(first, second);
  EXPECT_GE(second, 0);
  // In the default mode notifications wait in the manager's list and are handed to the service on
  // the pause. Two with the same id would collapse into one there, which is what the titles below
  // would reveal.
  Manager().ApplicationPause(true);
  std::vector<std::string> titles;
  for (const auto& sent : Service::Scheduled()) titles.push_back(sent.notification.title);
  // Sorted because the order of scheduling is not the point here.
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"first", "second"}))
      << "the second does not replace the first";
  Manager().CancelNotification(first);
  ASSERT_EQ(Manager().Pending().size(), 1u);
  EXPECT_EQ(Manager().Pending()[0].Title, "second");
}

TEST_F(LocalNotificationManagerTest, ATimeBelowTheMinimumOrNoneFiresAfterOnePointTwoSeconds) {
  Manager().Initialize();
  Manager().SendNotification(1, "short", "b", 0.1, false);
  Manager().SendNotification(2, "none", "b", std::nullopt, false);
  Manager().SendNotification(3, "long", "b", 90.0, false);
  const auto& pending = Manager().Pending();
  // The delay is raised to 1.2 seconds when it is shorter or absent: 0.1 and none both become 1.2,
  // while 90 stays.
  EXPECT_DOUBLE_EQ(pending[0].DelaySeconds, 1.2);
  EXPECT_DOUBLE_EQ(pending[1].DelaySeconds, 1.2);
  EXPECT_DOUBLE_EQ(pending[2].DelaySeconds, 90.0);
}

TEST_F(LocalNotificationManagerTest,
       APauseNumbersBadgeFreeNotificationsByDeliveryDropsTheImminentAndSavesWithoutBadges) {
  Manager().Initialize();
  Manager().SendNotification(1, "half hour", "b", 1800.0, false);
  Manager().SendNotification(2, "five minutes", "b", 300.0, false);
  Manager().SendNotification(3, "two hours", "b", 7200.0, false);
  Manager().SendNotification(4, "imminent", "b", 1.2, false);
  // After 1.1 seconds the notification with a delay of 1.2 has 0.1 left and is dropped as too
  // close. The other three have minutes or hours left and stay.
  rt::DateTime::SetFixedNow(kNow.AddSeconds(1.1));  // the last is due in 100 ms
  Manager().ApplicationPause(true);
  // Numbers follow the time of delivery, not the order of sending: five minutes is 1 although it
  // was sent second.
  EXPECT_EQ(SentBadges(), (std::map<std::string, int32_t>{
                              {"five minutes", 1}, {"half hour", 2}, {"two hours", 3}}));
  // The file is read back with a platform and serializer of the test's own, so the check does not
  // rely on the manager's memory. The numbers given for this pause must not be saved: a
  // notification that came back with one would no longer count as badge-free and would keep its
  // old place.
  CorvelNotification::Platform_Android_Notifications platform;
  const auto saved =
      CorvelNotification::Serializer_Default((folder_.Path() / "notifications.bin").string())
          .Deserialize(platform);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 3u);
  for (const auto& n : *saved) EXPECT_FALSE(n->BadgeNumber().has_value()) << n->Title();
}

// A store of the caller's own, kept across the restart like the file would be.
class MemoryPendings final : public CorvelNotification::INotification_PendingsSerializer {
 public:
  // Plain values rather than pointers to the notifications, so that nothing in the store depends
  // on objects of a run that has been reset.
  struct Saved {
    std::string title;
    int64_t startTicks = 0;
    double seconds = 0;
  };
  // Each save replaces the previous one. The interface makes this method const, hence the mutable
  // members.
  void Serialize(
      const std::vector<CorvelNotification::Notification_Pending>& pendings) const override {
    ++saves;
    saved.clear();
    for (const auto& pending : pendings) {
      const auto& notification = *pending.Notification;
      // The delivery time is read without a check, so every pending notification must have one.
      // The manager sees to that by giving the minimum delay when none is asked for.
      saved.push_back({notification.Title(), notification.StartTime().Ticks(),
                       notification.NotificationTime()->TotalSeconds()});
    }
  }
  // Builds new notifications through the platform it is given and restores title, start and
  // delivery time, nothing else. With nothing saved it returns an empty list, not an empty
  // optional.
  std::optional<std::vector<std::shared_ptr<CorvelNotification::IGameNotification>>> Deserialize(
      CorvelNotification::IGameNotificationsPlatform& platform) const override {
    ++loads;
    std::vector<std::shared_ptr<CorvelNotification::IGameNotification>> loaded;
    for (const Saved& entry : saved) {
      auto notification = platform.CreateNotification();
      notification->SetTitle(entry.title);
      // Ticks carry no kind, so one has to be named again when the time is rebuilt.
      notification->SetStartTime(rt::DateTime(entry.startTicks, rt::DateTimeKind::Local));
      notification->SetNotificationTime(rt::TimeSpan::FromSeconds(entry.seconds));
      loaded.push_back(notification);
    }
    return loaded;
  }
  mutable std::vector<Saved> saved;
  mutable int saves = 0;
  mutable int loads = 0;
};

TEST_F(LocalNotificationManagerTest, AStoreSetBeforeTheStartKeepsThePendingsInPlaceOfTheFile) {
  auto store = std::make_shared<MemoryPendings>();
  // Set before the start because the start is what loads: the single load counted below must
  // already go to this store.
  Manager().SetSerializer(store);
  Manager().Initialize();
  EXPECT_EQ(Manager().Serializer(), store) << "the start keeps the store it was given";
  EXPECT_EQ(store->loads, 1);
  // The last argument asks for the notification to be rescheduled after a restart; without it the
  // entry would not come back below.
  Manager().SendNotification(1, "kept", "b", 3600.0, false, std::nullopt, true, true);
  Manager().ApplicationPause(true);
  EXPECT_EQ(store->saves, 1);
  ASSERT_EQ(store->saved.size(), 1u);
  EXPECT_EQ(store->saved[0].title, "kept");
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "notifications.bin"));

  Restart();
  rt::DateTime::SetFixedNow(kNow.AddSeconds(120));
  // The reset took the manager and its setting with it, so the store is handed over again. Its
  // contents survive because the test holds a pointer of its own.
  Manager().SetSerializer(store);
  Manager().Initialize();
  EXPECT_EQ(store->loads, 2);
  ASSERT_EQ(Manager().Pending().size(), 1u);
  EXPECT_EQ(Manager().Pending()[0].Title, "kept");
  Manager().ApplicationPause(true);
  ASSERT_EQ(Service::Scheduled().size(), 1u);
  EXPECT_EQ(Service::Scheduled()[0].notification.title, "kept");
}

TEST_F(LocalNotificationManagerTest, AfterARestartOnlyRescheduledNotificationsStillAheadComeBack) {
  Manager().Initialize();
  // Of the three only this one passes both conditions. The second does not ask to be rescheduled,
  // and the third is due at 60 seconds while the next run starts at 120.
  Manager().SendNotification(1, "kept", "b", 3600.0, false, std::nullopt, true, true);
  Manager().SendNotification(2, "not kept", "b", 3600.0, false, std::nullopt, true, false);
  Manager().SendNotification(3, "past by then", "b", 60.0, false, std::nullopt, true, true);
  Manager().ApplicationPause(true);

  Restart();
  rt::DateTime::SetFixedNow(kNow.AddSeconds(120));
  Manager().Initialize();
  // The start clears what the previous run left with the service, once, before the list takes over
  // again. Old schedules would otherwise stand beside the new ones made at the next pause.
  EXPECT_EQ(std::count(Service::Calls().begin(), Service::Calls().end(),
                       "CancelAllScheduledNotifications"),
            1);
  ASSERT_EQ(Manager().Pending().size(), 1u);
  EXPECT_EQ(Manager().Pending()[0].Title, "kept");
  Manager().ApplicationPause(true);
  ASSERT_EQ(Service::Scheduled().size(), 1u);
  EXPECT_EQ(Service::Scheduled()[0].notification.title, "kept");
}

TEST_F(LocalNotificationManagerTest, TheManagersPermissionHandlersEndAPendingRequest) {
  using Handler = void (Manager_Local_Notification::*)(const std::string&);
  const struct {
    Handler handler;
    Status status;
  } cases[] = {
      {&Manager_Local_Notification::OnPermissionGranted, Status::Granted},
      {&Manager_Local_Notification::OnPermissionDenied, Status::Denied},
      {&Manager_Local_Notification::OnPermissionDeniedAndDontAskAgain, Status::DontAskAgain}};
  for (const auto& c : cases) {
    Restart();
    // With no automatic answer the request stays open, so the routine can be seen waiting. It has
    // to be set after each restart because the reset clears it.
    Service::SetAutomaticPermissionAnswer(std::nullopt);
    // The permission can be requested without Initialize having been called.
    auto routine = Manager().NotificationAuthorizationRequest();
    driver_->Tick(2);
    ASSERT_FALSE(routine.IsCompleted());
    (Manager().*c.handler)(Manager_Local_Notification::PERMISSION_NOTIFICATION);
    // The handler only records the answer; the routine is given frames in which to notice it and
    // finish.
    driver_->Tick(2);
    EXPECT_TRUE(routine.IsCompleted());
    EXPECT_EQ(Manager().PermissionStatus(), c.status);
  }
}

TEST_F(LocalNotificationManagerTest,
       ThePermissionRoutineEndsWithEachAnswerAndAskNothingWhenGranted) {
  struct Case {
    const char* name;
    Service::PermissionAnswer answer;
    Status status;
  };
  const Case cases[] = {
      {"granted", Service::PermissionAnswer::Granted, Status::Granted},
      {"denied", Service::PermissionAnswer::Denied, Status::Denied},
      {"never ask", Service::PermissionAnswer::DeniedAndDontAskAgain, Status::DontAskAgain}};
  for (const Case& c : cases) {
    Restart();
    Service::SetAutomaticPermissionAnswer(std::nullopt);
    auto routine = Manager().NotificationAuthorizationRequest();
    driver_->Tick(2);
    EXPECT_FALSE(routine.IsCompleted()) << c.name;
    EXPECT_EQ(Manager().PermissionStatus(), Status::Asking);
    // Checked because it also shows that a request really was open at the service; an answer to
    // nobody would make the rest of the case meaningless.
    ASSERT_TRUE(Service::AnswerPermission(c.answer));
    driver_->Tick(2);
    EXPECT_TRUE(routine.IsCompleted()) << c.name;
    EXPECT_EQ(Manager().PermissionStatus(), c.status) << c.name;
    EXPECT_FALSE(Manager().IsInitialized()) << "a refusal changes nothing else";
  }
  Restart();
  Service::SetPermissionGranted(Manager_Local_Notification::PERMISSION_NOTIFICATION, true);
  auto routine = Manager().NotificationAuthorizationRequest();
  // No frame has been ticked: with the permission already held, the routine finishes inside the
  // call and the service is not asked.
  EXPECT_TRUE(routine.IsCompleted());
  EXPECT_EQ(Service::PermissionRequests(), 0);
  EXPECT_EQ(Manager().PermissionStatus(), Status::Granted);
  // A device that asks nobody answers at once.
  Restart();
  auto unasked = Manager().NotificationAuthorizationRequest();
  EXPECT_TRUE(unasked.IsCompleted());
  EXPECT_EQ(Manager().PermissionStatus(), Status::Granted);
}

// The owners whose callbacks may outlive them: the manager dropped while its permission routine
// waits, and a received notification handled by a manager that goes right after.
TEST_F(LocalNotificationManagerTest, OwnersDroppedAroundTheirCallbacksAreNotTouchedAgain) {
  Service::SetAutomaticPermissionAnswer(std::nullopt);
  // The routine is kept by the test, so it outlives the manager that started it.
  auto routine = Manager().NotificationAuthorizationRequest();
  driver_->Tick(1);
  // The manager goes; the routine holds only the answer's state.
  rt::StaticReset::ResetAll();
  driver_ = std::make_unique<testing_support::FrameDriver>();
  // These frames resume the waiting routine after its manager has gone. The test passes here by
  // not crashing; there is no value to compare.
  driver_->Tick(2);

  Restart();
  Manager().Initialize();
  Manager().SendNotification(9, "t", "b", 60.0, false);
  Service::Sent delivered;
  // A delivery is matched by id alone, so the other fields can stay at their defaults.
  delivered.id = 9;
  Service::DeliverReceived(delivered);
  EXPECT_FALSE(Manager().ContainNotification(9));
  rt::StaticReset::ResetAll();
  // The same delivery once more, now with no manager left to hear it.
  Service::DeliverReceived(delivered);
}

// Keeps the order of the list, which the expiry test relies on.
std::vector<std::string> Titles(const std::vector<CorvelNotification::Notification_Pending>& list) {
  std::vector<std::string> titles;
  for (const auto& pending : list) titles.push_back(pending.Notification->Title());
  return titles;
}

TEST_F(LocalNotificationManagerTest, EachFrameDropsPendingNotificationsWhoseTimeHasPassed) {
  Manager().Initialize();
  std::vector<CorvelNotification::Notification_Pending> expired;
  Manager().LocalNotificationExpired +=
      [&](const CorvelNotification::Notification_Pending& p) { expired.push_back(p); };
  Manager().SendNotification(1, "one minute", "b", 60.0, false);
  Manager().SendNotification(2, "two minutes", "b", 120.0, false);
  Manager().SendNotification(3, "one hour", "b", 3600.0, false);
  driver_->Tick(1);
  EXPECT_TRUE(expired.empty());
  // At 130 seconds the delays of 60 and 120 have passed and the one of 3600 has not.
  rt::DateTime::SetFixedNow(kNow.AddSeconds(130));
  driver_->Tick(1);
  // The last sent comes first: the sweep raises expiries from the end of the list towards its
  // beginning.
  EXPECT_EQ(Titles(expired), (std::vector<std::string>{"two minutes", "one minute"}));
  EXPECT_FALSE(Manager().ContainNotification(1));
  EXPECT_TRUE(Manager().ContainNotification(3));
  Manager().ApplicationPause(true);
  ASSERT_EQ(Service::SentNotifications().size(), 1u);
  EXPECT_EQ(Service::SentNotifications()[0].notification.title, "one hour");
}

TEST_F(LocalNotificationManagerTest, WithoutTheQueueNothingIsSweptAndTheClaimStateReachesItsViews) {
  // Chosen before the start. In this mode a notification goes to the service when it is sent
  // instead of waiting for a pause, as the count right after the send shows.
  Manager().mode = Manager_Local_Notification::NoQueue;
  Manager().Initialize();
  int expired = 0;
  Manager().LocalNotificationExpired +=
      [&](const CorvelNotification::Notification_Pending&) { ++expired; };
  Manager().SendNotification(1, "sent at once", "b", 60.0, false);
  EXPECT_EQ(Service::SentNotifications().size(), 1u);
  rt::DateTime::SetFixedNow(kNow.AddSeconds(130));
  driver_->Tick(1);
  // The notification's time has passed by 70 seconds, yet no expiry is raised: the sweep belongs
  // to the queue.
  EXPECT_EQ(expired, 0);
  Manager().RefreshClaimStateEvent();  // no view: nothing to tell
  int refreshed = 0;
  Manager().RefreshClaimState += [&] { ++refreshed; };
  Manager().RefreshClaimStateEvent();
  EXPECT_EQ(refreshed, 1);
}

TEST_F(LocalNotificationManagerTest, ADeliveryInTheForegroundLeavesThePendingListAndIsRaised) {
  Manager().Initialize();
  std::vector<CorvelNotification::Notification_Pending> delivered;
  Manager().LocalNotificationDelivered +=
      [&](const CorvelNotification::Notification_Pending& p) { delivered.push_back(p); };
  Manager().SendNotification(5, "first", "b", 60.0, false);
  Manager().SendNotification(6, "second", "b", 60.0, false);
  Service::Sent shown;
  // Names the second notification, so the check fails if the manager simply takes the first in its
  // list.
  shown.id = 6;
  Service::DeliverReceived(shown);
  EXPECT_EQ(Titles(delivered), (std::vector<std::string>{"second"}));
  EXPECT_TRUE(Manager().ContainNotification(5));
  EXPECT_FALSE(Manager().ContainNotification(6));
  // In the background the platform shows it; the list is left for the next return.
  Manager().ApplicationPause(true);
  shown.id = 5;
  Service::DeliverReceived(shown);
  // Still the one delivery from the foreground; the background one raised nothing.
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(Manager().ContainNotification(5));
}

// What a handler of the manager's events does: drop the manager, or empty its list.
enum class FromInside { DropManager, CancelAll, SendAnother };

class NotificationEventOwnerTest : public LocalNotificationManagerTest,
                                   public ::testing::WithParamInterface<FromInside> {
 protected:
  // Runs inside an event of the manager, while the code that raised it is still on the stack. Each
  // choice changes what that code goes back to: no manager, an empty list, or a longer one.
  void Act() {
    switch (GetParam()) {
      case FromInside::DropManager:
        rt::StaticReset::ResetAll();
        break;
      case FromInside::CancelAll:
        Manager().CancelAllNotifications();
        break;
      case FromInside::SendAnother:
        Manager().SendNotification(std::nullopt, "again", "b", 60.0, false);
        break;
    }
  }
};

TEST_P(NotificationEventOwnerTest, AnExpiryHandlerMayChangeOrDropTheManager) {
  Manager().Initialize();
  int calls = 0;
  Manager().LocalNotificationExpired += [&](const CorvelNotification::Notification_Pending& p) {
    ++calls;
    // The notification is read before acting, because the action may remove the manager that holds
    // it.
    EXPECT_FALSE(p.Notification->Title().empty());
    Act();
  };
  Manager().SendNotification(1, "a", "b", 60.0, false);
  Manager().SendNotification(2, "c", "b", 61.0, false);
  Manager().SendNotification(3, "d", "b", 62.0, false);
  rt::DateTime::SetFixedNow(kNow.AddSeconds(100));
  // Called directly instead of through a frame, so the sweep is the only thing that runs. All
  // three are due, as 100 seconds is past 60, 61 and 62.
  Manager().Update();
  // Dropping the manager or emptying its list in the first call must end the sweep, so there is
  // one call. Sending another lets it go on through all three; the added ones are due 60 seconds
  // later, at 160, and so do not expire in the same sweep.
  EXPECT_EQ(calls, GetParam() == FromInside::SendAnother ? 3 : 1);
}

TEST_P(NotificationEventOwnerTest, ADeliveryHandlerMayChangeOrDropTheManager) {
  Manager().Initialize();
  int calls = 0;
  Manager().LocalNotificationDelivered += [&](const CorvelNotification::Notification_Pending& p) {
    ++calls;
    EXPECT_EQ(p.Notification->Title(), "a");
    Act();
  };
  Manager().SendNotification(1, "a", "b", 60.0, false);
  Service::Sent shown;
  shown.id = 1;
  Service::DeliverReceived(shown);
  // The second delivery finds nothing under id 1, whichever action ran. The notification added by
  // sending another has a different id, and the title check would catch it if it were delivered
  // instead.
  Service::DeliverReceived(shown);
  EXPECT_EQ(calls, 1);
}

// The parameterised tests run only for the values listed here, so a new action needs an entry in
// this list as well as a case in the switch.
INSTANTIATE_TEST_SUITE_P(Handlers, NotificationEventOwnerTest,
                         ::testing::Values(FromInside::DropManager, FromInside::CancelAll,
                                           FromInside::SendAnother));

}  // namespace manager_local_notification_test
