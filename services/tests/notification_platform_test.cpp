// The notification platform layer: the Android notification's fields, the pending-notification
// file byte for byte, and the platform's scheduling through the notification service.
#include "services/notifications/notification_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/runtime/binary_io.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "testing/temp_data_folder.h"

namespace notification_platform_test {

namespace N = CorvelNotification;
using Service = eng::sdk::LocalNotificationSdk;

// Checks the pending-notification store and the scheduling path from both ends. A fully filled
// notification is saved through the serializer and compared with bytes built by hand, then read
// back through the platform; files with an older version byte or a missing tail are fed in the
// same way. Scheduling is judged by the calls the notification service records. That record and
// the received handler are static state shared by the tests, so the fixture resets the statics
// around each one. This fixed start time keeps the expected ticks the same on every run.
const rt::DateTime kNoon(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Local);

// Fills the fields the file format carries, plus a subtitle that it drops. The repeat flag is set
// after the notification time because that time becomes the interval; set earlier, it would have
// no effect.
std::shared_ptr<N::Notification_Android_Game> Sample() {
  auto n = std::make_shared<N::Notification_Android_Game>();
  n->SetId(7);
  n->SetTitle("Title");
  n->SetBody("Body");
  n->SetSubtitle("Sub");
  n->SetGroup("game_channel0");
  n->SetData("d");
  n->SetBadgeNumber(3);
  n->SetStartTime(kNoon);
  n->SetNotificationTime(rt::TimeSpan::FromSeconds(10));
  n->SetRepeat(true);
  return n;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The stream closes on return, so the bytes are on disk before a following Deserialize opens the
// file.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

// A notification whose body cannot be read: a save that meets it fails part-way.
class BrokenNotification final : public N::IGameNotification {
 public:
  std::optional<int32_t> Id() const override { return 1; }
  void SetId(std::optional<int32_t>) override {}
  std::string Title() const override { return "broken"; }
  void SetTitle(std::string) override {}
  // Body follows id and title in the record layout, so the failure strikes after the save has
  // begun work on the list.
  std::string Body() const override { throw std::runtime_error("body unavailable"); }
  void SetBody(std::string) override {}
  std::string Subtitle() const override { return {}; }
  void SetSubtitle(std::string) override {}
  std::string Data() const override { return {}; }
  void SetData(std::string) override {}
  std::string Group() const override { return {}; }
  void SetGroup(std::string) override {}
  std::optional<int32_t> BadgeNumber() const override { return std::nullopt; }
  void SetBadgeNumber(std::optional<int32_t>) override {}
  bool ShouldAutoCancel() const override { return false; }
  void SetShouldAutoCancel(bool) override {}
  rt::DateTime StartTime() const override { return kNoon; }
  void SetStartTime(rt::DateTime) override {}
  std::optional<rt::DateTime> DeliveryTime() const override { return std::nullopt; }
  std::optional<rt::TimeSpan> NotificationTime() const override { return std::nullopt; }
  void SetNotificationTime(std::optional<rt::TimeSpan>) override {}
  bool Repeat() const override { return false; }
  void SetRepeat(bool) override {}
  bool Scheduled() const override { return true; }
  std::string SmallIcon() const override { return {}; }
  void SetSmallIcon(std::string) override {}
  std::string LargeIcon() const override { return {}; }
  void SetLargeIcon(std::string) override {}
  std::shared_ptr<N::INotificationData> NotificationData() const override { return nullptr; }
};

class NotificationPlatformTest : public ::testing::Test {
 protected:
  // Runs after platform_ is built, and the reset in TearDown runs before it is destroyed. The
  // exact comparison of recorded service calls needs the list to start empty.
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
  // Only names the path. Nothing exists there until a test saves or writes, which the missing-file
  // check relies on.
  std::filesystem::path File() const { return folder_.Path() / "notifications.bin"; }
  testing_support::TempDataFolder folder_;
  N::Platform_Android_Notifications platform_;
};

TEST_F(NotificationPlatformTest,
       OneVersionOneRecordIsWrittenByteForByteAndReadsBackAllButTheSubtitle) {
  rt::BinaryWriter expected;
  expected.WriteByte(1);
  // The record count follows the version byte. The id and the badge are each preceded by a flag
  // saying whether a value follows.
  expected.WriteInt32(1);
  expected.WriteBool(true);
  expected.WriteInt32(7);
  // The order is title, body, subtitle, group, data. The third string is empty although the sample
  // has the subtitle "Sub", so the slot is kept but its text is lost.
  for (const char* text : {"Title", "Body", "", "game_channel0", "d"}) expected.WriteString(text);
  expected.WriteBool(true);
  expected.WriteInt32(3);
  expected.WriteInt64(kNoon.Ticks());
  // Ticks are 100 ns long, so 10 s is 10 x 10,000,000.
  expected.WriteInt64(100'000'000);  // 10 s
  expected.WriteBool(true);
  // Spelled out by hand up to the badge number: 5 bytes of header, 5 for the id, 28 for the
  // strings and 5 for the badge make 43. The length is passed because the text holds zero bytes.
  // The literal is split before "Body" and "d", whose first letters would otherwise be read as hex
  // digits of the escape.
  const std::string golden = std::string(
      "\x01\x01\x00\x00\x00\x01\x07\x00\x00\x00\x05Title\x04"
      "Body\x00\x0dgame_channel0\x01"
      "d\x01\x03\x00\x00\x00",
      43);
  // Both sides of the later file comparison rest on BinaryWriter, so a change in its encoding
  // would go unnoticed without this fixed prefix.
  EXPECT_EQ(expected.Bytes().substr(0, golden.size()), golden);

  N::Serializer_Default serializer(File().string());
  serializer.Serialize({N::Notification_Pending(Sample())});
  EXPECT_EQ(ReadAll(File()), expected.Bytes());
  const auto read = serializer.Deserialize(platform_);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 1u);
  const N::IGameNotification& n = *(*read)[0];
  EXPECT_EQ(n.Id(), 7);
  EXPECT_EQ(n.Title(), "Title");
  EXPECT_EQ(n.Body(), "Body");
  EXPECT_EQ(n.Subtitle(), "");
  EXPECT_EQ(n.Group(), "game_channel0");
  EXPECT_EQ(n.Data(), "d");
  EXPECT_EQ(n.BadgeNumber(), 3);
  EXPECT_EQ(n.StartTime().Ticks(), kNoon.Ticks());
  EXPECT_EQ(n.NotificationTime(), rt::TimeSpan::FromSeconds(10));
  EXPECT_TRUE(n.Repeat());
}

TEST_F(NotificationPlatformTest, BadgesVersionsAndDamagedFilesReadAsTheFormatSays) {
  N::Serializer_Default serializer(File().string());
  EXPECT_FALSE(serializer.Deserialize(platform_).has_value()) << "no file";

  struct Case {
    const char* name;
    std::optional<int32_t> badge;
  };
  // No badge and badge 0 must stay distinct. The first is a false flag with no number after it,
  // the second a true flag followed by zero.
  for (const Case& c : {Case{"no badge", std::nullopt}, Case{"badge 0", 0}}) {
    auto n = Sample();
    n->SetBadgeNumber(c.badge);
    serializer.Serialize({N::Notification_Pending(n)});
    const auto read = serializer.Deserialize(platform_);
    ASSERT_TRUE(read.has_value()) << c.name;
    EXPECT_EQ((*read)[0]->BadgeNumber(), c.badge) << c.name;
  }

  // Version 0 has no data string.
  rt::BinaryWriter old;
  // Here the group is the last string and the start ticks follow the badge flag directly. A reader
  // expecting a data string would take bytes of the ticks for its length.
  old.WriteByte(0);
  old.WriteInt32(1);
  old.WriteBool(false);
  for (const char* text : {"T", "B", "", "news_channel2"}) old.WriteString(text);
  old.WriteBool(false);
  old.WriteInt64(kNoon.Ticks());
  old.WriteInt64(rt::TimeSpan::FromSeconds(5).Ticks());
  old.WriteBool(false);
  WriteAll(File(), old.Bytes());
  const auto read = serializer.Deserialize(platform_);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ((*read)[0]->Group(), "news_channel2");
  EXPECT_EQ((*read)[0]->Id(), std::nullopt);
  EXPECT_EQ((*read)[0]->Data(), "");

  serializer.Serialize({N::Notification_Pending(Sample()), N::Notification_Pending(Sample())});
  const std::string whole = ReadAll(File());
  // Two sample records take 5 + 2 x 55 = 115 bytes. Cutting 3 leaves the first record complete and
  // the second without its repeat flag and the last two bytes of its interval.
  WriteAll(File(), whole.substr(0, whole.size() - 3));
  EXPECT_FALSE(serializer.Deserialize(platform_).has_value())
      << "a truncated file gives nothing, not a part";
}

TEST_F(NotificationPlatformTest, AFailedSaveLeavesTheOldFileWhole) {
  N::Serializer_Default serializer(File().string());
  serializer.Serialize({N::Notification_Pending(Sample())});
  const std::string before = ReadAll(File());
  // The good record comes first, so a save writing straight into the file would already have
  // replaced its contents. The exception must also stay inside Serialize, or this test would end
  // here.
  serializer.Serialize({N::Notification_Pending(Sample()),
                        N::Notification_Pending(std::make_shared<BrokenNotification>())});
  EXPECT_EQ(ReadAll(File()), before);
  const auto read = serializer.Deserialize(platform_);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), 1u);
}

TEST_F(NotificationPlatformTest, TheNotificationTimeSetsTheFireTimeAndRepeatUsesItAsTheInterval) {
  N::Notification_Android_Game n;
  n.SetStartTime(kNoon);
  EXPECT_FALSE(n.DeliveryTime().has_value());
  n.SetRepeat(true);
  EXPECT_FALSE(n.Repeat()) << "no notification time, no interval";
  n.SetNotificationTime(rt::TimeSpan::FromSeconds(10));
  EXPECT_EQ(n.PlatformRecord().fireTime, kNoon.AddSeconds(10));
  EXPECT_EQ(n.DeliveryTime(), kNoon.AddSeconds(10));
  // Set again because the first call, made without a notification time, left no interval behind.
  n.SetRepeat(true);
  EXPECT_EQ(n.PlatformRecord().repeatInterval, rt::TimeSpan::FromSeconds(10));
  n.SetRepeat(false);
  EXPECT_FALSE(n.Repeat());
  n.SetBadgeNumber(std::nullopt);
  // The Android record has no empty badge, so -1 stands for none.
  EXPECT_EQ(n.PlatformRecord().number, -1);
  EXPECT_EQ(n.PlatformRecord().style, Service::Style::BigText);
}

TEST_F(NotificationPlatformTest,
       ThePlatformSendsWithTheIdOrStoresTheServicesAndRefusesForeignNotifications) {
  platform_.DefaultChannelId = "game_channel0";
  auto withId = platform_.CreateNotification();
  withId->SetId(42);
  auto withoutId = platform_.CreateNotification();
  platform_.ScheduleNotification(withId);
  platform_.ScheduleNotification(withoutId);
  EXPECT_TRUE(withId->Scheduled());
  ASSERT_TRUE(withoutId->Id().has_value());
  // The list is exact and ordered: id 42 goes out with the explicit-id call, while the other uses
  // the plain call and takes the id the service returns.
  EXPECT_EQ(Service::Calls(),
            (std::vector<std::string>{"SendNotificationWithExplicitID:game_channel0:42",
                                      "SendNotification:game_channel0"}));
  // Caught by hand rather than with EXPECT_THROW because the message text is part of the check.
  try {
    platform_.ScheduleNotification(std::make_shared<BrokenNotification>());
    FAIL() << "a foreign notification was scheduled";
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.Message()),
              "Notification provided to ScheduleNotification isn't an Notification_Android_Game.");
  }
  EXPECT_THROW(platform_.ScheduleNotification(nullptr), rt::ArgumentNullException);
  // Scheduling two notifications does not make either of them the last notification.
  EXPECT_EQ(platform_.GetLastNotification(), nullptr);
}

TEST_F(NotificationPlatformTest, AReceivedHandlerMayDestroyThePlatformFromInside) {
  auto platform = std::make_unique<N::Platform_Android_Notifications>();
  std::optional<int32_t> seen;
  // The id is stored before the reset, since destroying the platform may destroy this handler and
  // its captures while it runs. The platform must touch none of its members after the call.
  platform->NotificationReceived = [&](const std::shared_ptr<N::IGameNotification>& n) {
    seen = n->Id();
    platform.reset();
  };
  Service::Sent sent;
  sent.id = 5;
  sent.channel = "game_channel0";
  Service::DeliverReceived(sent);
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(platform, nullptr);
  // Destroying the platform has to unregister it from the service; the second delivery then finds
  // no handler and must do nothing.
  EXPECT_FALSE(Service::HasReceivedHandler());
  Service::DeliverReceived(sent);
}

}  // namespace notification_platform_test
