/*
 * Checks how the advertising id is requested, delivered, stored and handed on as a device
 * identifier. A fake Java class counts the requests but never answers, so each test delivers the
 * answer itself through HandleAdvertisingIdInitiallyFetched and controls what happens before and
 * after it. The state behind the calls is static, and every test counts on starting with no id
 * stored and no callback waiting.
 */
#include "framework/core/base/kvx_user_device_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_device.h"

namespace {

class KVXUserDeviceInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler returns an empty value and sends nothing back, so a request stays open until the
    // test answers it.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
            .OnStaticCall("RequestDeviceAdvertisingId", [this](const eng::JavaArgs&) {
              ++requests_;
              return eng::JavaValue();
            }));
  }

  // Each call makes a separate delegate writing to the same vector, so two waiters appear as two
  // entries. The delegates hold this and must not run after the test object is gone.
  rt::Delegate<void(std::string)> Collector() {
    return rt::Delegate<void(std::string)>([this](std::string id) { received_.push_back(id); });
  }

  int requests_ = 0;
  std::vector<std::string> received_;
};

TEST_F(KVXUserDeviceInfoTest, WaitingCallbacksShareOneRequestAndRunOnce) {
  KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(Collector());
  KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(Collector());
  // The second caller joins the request that is already open.
  EXPECT_EQ(requests_, 1);
  EXPECT_TRUE(received_.empty());
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("gaid-1", true, "");
  EXPECT_EQ(received_, (std::vector<std::string>{"gaid-1", "gaid-1"}));
  // The second argument has the opposite sense of this flag: true gives false here, and the tests
  // passing false read true.
  EXPECT_FALSE(KVX::KVXUserDeviceInfo::deviceLatEnabled());
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("gaid-2", true, "");
  // The waiters were used up by the first answer, so a second answer only replaces the stored id.
  EXPECT_EQ(received_.size(), 2u);
  KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(Collector());
  EXPECT_EQ(received_.back(), "gaid-2");
  // Once an id is stored, a caller gets it during the call itself and no request goes out.
  EXPECT_EQ(requests_, 1);
  EXPECT_EQ(KVX::KVXUtil::GetDeviceId(), "gaid-2");
}

// A device without the plug-in (no Java runtime) answers at once that there is no id, with
// tracking limited: the caller goes on and every waiter runs once.
TEST_F(KVXUserDeviceInfoTest, WithoutThePluginTheAnswerIsNoIdAtOnce) {
  eng::AndroidBridge::Unregister(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS);
  EXPECT_NO_THROW(KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(Collector()));
  EXPECT_EQ(received_, std::vector<std::string>{""});
  EXPECT_TRUE(KVX::KVXUserDeviceInfo::deviceLatEnabled());
  KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(Collector());
  EXPECT_EQ(received_.size(), 2u);
  EXPECT_EQ(requests_, 0);
}

TEST_F(KVXUserDeviceInfoTest, ReadsBeforeTheAnswerAreLoggedErrors) {
  eng::LogCapture log;
  EXPECT_TRUE(KVX::KVXUserDeviceInfo::deviceAdvertisingId().IsNull());
  EXPECT_FALSE(KVX::KVXUserDeviceInfo::deviceLatEnabled());
  // One error for each of the two reads above. The count is taken before GetDeviceId, which falls
  // back to a fixed text when there is no id.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_EQ(KVX::KVXUtil::GetDeviceId(), "0000-0000-0000-0000");
}

// An error text does not discard the answer it comes with: the id is stored and readable although
// the fetch also reported a problem.
TEST_F(KVXUserDeviceInfoTest, AnErrorTextIsLoggedAndTheIdKept) {
  eng::LogCapture log;
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("gaid", false,
                                                              "play services missing");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "play services missing"));
  EXPECT_EQ(KVX::KVXUserDeviceInfo::deviceAdvertisingId().Value(), "gaid");
  EXPECT_TRUE(KVX::KVXUserDeviceInfo::deviceLatEnabled());
}

// A refresh sends a new request even while one is open, and its callback takes the place of those
// waiting. The answer therefore runs the refresh callback once and leaves received_ empty.
TEST_F(KVXUserDeviceInfoTest, RefreshAsksAgainAndForgetsEarlierWaiters) {
  KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(Collector());
  int refreshed = 0;
  KVX::KVXUserDeviceInfo::RefreshAdvertisingIDAsync(
      rt::Delegate<void()>([&refreshed] { ++refreshed; }));
  EXPECT_EQ(requests_, 2);
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("gaid", true, "");
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(received_.empty());
}

TEST_F(KVXUserDeviceInfoTest, IdentifiersGoIntoTheDictionary) {
  auto activity = eng::AndroidJavaObject::Fake("android.app.Activity");
  activity.OnCall("getContentResolver", [](const eng::JavaArgs&) {
    return eng::JavaValue(eng::AndroidJavaObject::Fake("Resolver"));
  });
  // The resolver needed for reading the setting is obtained from the current activity, so both
  // fake classes have to be registered before the identifiers are asked for.
  eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                   .SetStaticField("currentActivity", activity));
  int reads = 0;
  eng::AndroidBridge::Register(eng::FakeJavaClass("android.provider.Settings$Secure")
                                   .SetStaticField("ANDROID_ID", "android_id")
                                   .OnStaticCall("getString", [&reads](const eng::JavaArgs& args) {
                                     ++reads;
                                     // The first argument is the resolver; the second must be the
                                     // name read from the static field.
                                     EXPECT_EQ(args.at(1).As<std::string>(), "android_id");
                                     return eng::JavaValue("a1b2");
                                   }));
  rt::Dictionary<std::string, std::string> map;
  // An older entry shows that the value is overwritten and not merely added when the key is
  // absent.
  map.Set("GID", "old");
  KVX::KVXUserDeviceInfo::AddDeviceIdentifiersToDictionary(map);
  // Before the answer the key is left out altogether instead of being written with a placeholder.
  EXPECT_FALSE(map.ContainsKey("GAID"));
  EXPECT_EQ(map.Get("GID"), "a1b2");
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("gaid", true, "");
  KVX::KVXUserDeviceInfo::AddDeviceIdentifiersToDictionary(map);
  EXPECT_EQ(map.Get("GAID"), "gaid");
  // The dictionary was filled twice but the setting was read once, so the second fill used the
  // value kept from the first.
  EXPECT_EQ(reads, 1);
}

}  // namespace
