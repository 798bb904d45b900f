// The device identifier over the Android bridge's stand-in classes: a readable MAC gives its
// MD5 in lower-case hex, the same each call; the hidden MAC asks the advertising identifier
// (an empty one, or no request possible, gives the device's unique identifier); a bridge
// failure reaches the caller without the handler. The slider relay with and without actions.
#include "cash/events/device_id.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cash/events/slider_snap_handler.h"
#include "engine/core/scene_object.h"
#include "engine/platform/advertising_id.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/device_info.h"
#include "engine/runtime/static_reset.h"

namespace device_id_test {

using Corvel::DeviceID;

class DeviceIdTest : public ::testing::Test {
 protected:
  // A fixed, recognisable value, so a test can tell this fallback from a MAC hash or an
  // advertising identifier.
  void SetUp() override { eng::DeviceInfo::SetDeviceUniqueIdentifier("device-unique-1"); }
  // Drops the classes and providers registered by a test. Their callbacks hold pointers into the
  // fixture and into test locals, so they may not outlive the test.
  void TearDown() override { rt::StaticReset::ResetAll(); }
  // The activity, its "wifi" service and the connection answering mac (or throwing when none).
  void Wifi(std::optional<std::string> mac) {
    auto connection = eng::AndroidJavaObject::Fake("android.net.wifi.WifiInfo");
    // The MAC is captured by value because the fake connection answers later, after Wifi has
    // returned and its parameter is gone.
    connection.OnCall("getMacAddress", [mac](const eng::JavaArgs&) -> eng::JavaValue {
      if (!mac) throw eng::AndroidJavaException("java.lang.SecurityException");
      return *mac;
    });
    auto wifi = eng::AndroidJavaObject::Fake("android.net.wifi.WifiManager");
    wifi.OnCall("getConnectionInfo",
                [connection](const eng::JavaArgs&) { return eng::JavaValue(connection); });
    auto activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    // Every requested service name is recorded, which lets a test see both which service was asked
    // for and how often.
    activity.OnCall("getSystemService", [this, wifi](const eng::JavaArgs& args) {
      services_.push_back(args.empty() ? "" : args[0].template As<std::string>());
      return eng::JavaValue(wifi);
    });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", activity));
  }
  std::vector<std::string> services_;
};

TEST_F(DeviceIdTest, AReadableMacGivesItsMd5InLowerCaseHexTheSameEachCall) {
  // The published MD5 values of "abc" and of empty input, checked first so that the later
  // comparisons may use calcMd5 itself.
  EXPECT_EQ(DeviceID::calcMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(DeviceID::calcMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
  Wifi("a4:5e:60:c1:22:9f");
  int asked = 0;
  // The provider would accept a request, since ++asked > 0 holds each time. The count staying at 0
  // thus shows that a readable MAC never asks for the advertising identifier.
  eng::AdvertisingId::SetProvider([&asked](eng::AdvertisingId::Callback) { return ++asked > 0; });
  std::vector<std::string> ids;
  for (int i = 0; i < 2; ++i)
    DeviceID::GetDeviceID([&ids](const std::string& id) { ids.push_back(id); });
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], DeviceID::calcMd5("a4:5e:60:c1:22:9f"));
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_EQ(ids[0].size(), 32u);
  // With the length of 32, two digits for each of the 16 bytes, this leaves only lower-case hex.
  EXPECT_EQ(ids[0].find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(asked, 0);
  // Two calls looked the service up twice: the identifier is the same because the MAC is, not
  // because a result was kept.
  EXPECT_EQ(services_, (std::vector<std::string>{"wifi", "wifi"}));
}

TEST_F(DeviceIdTest, AHiddenOrEmptyMacFallsBackToTheAdvertisingIdThenTheDeviceId) {
  struct Case {
    const char* name;
    const char* mac;
    bool canAsk;
    const char* answer;
    const char* expected;
  };
  // The answer is null only where no request can be made; that case never reaches the call which
  // would use it.
  for (const Case c :
       {Case{"hidden, answered", DeviceID::UnsupportMacAddress, true, "ad-77", "ad-77"},
        Case{"empty, answered", "", true, "ad-78", "ad-78"},
        Case{"hidden, empty answer", DeviceID::UnsupportMacAddress, true, "", "device-unique-1"},
        Case{"hidden, cannot ask", DeviceID::UnsupportMacAddress, false, nullptr,
             "device-unique-1"}}) {
    SCOPED_TRACE(c.name);
    // Registers the activity anew for each case, so the MAC of the previous pass no longer
    // answers.
    Wifi(std::string(c.mac));
    eng::AdvertisingId::Callback pending;
    // Returning false means the request could not be made, and the callback is dropped. Otherwise
    // it is held back, so the test decides when the identifier arrives.
    eng::AdvertisingId::SetProvider([&pending, &c](eng::AdvertisingId::Callback callback) {
      if (!c.canAsk) return false;
      pending = std::move(callback);
      return true;
    });
    std::vector<std::string> ids;
    DeviceID::GetDeviceID([&ids](const std::string& id) { ids.push_back(id); });
    if (c.canAsk) {
      EXPECT_TRUE(ids.empty());  // later, when the identifier arrives
      ASSERT_TRUE(pending);
      // The handler must be called only now. An empty answer still counts as an arrival, and the
      // device's unique identifier is delivered in its place.
      pending(c.answer, true, "");
    }
    // Comparing the whole list also checks that the handler was called exactly once.
    EXPECT_EQ(ids, std::vector<std::string>{c.expected});
  }
  // The overload without a handler returns the unique identifier directly, with no wait for an
  // answer.
  EXPECT_EQ(DeviceID::GetDeviceID(), "device-unique-1");
}

TEST_F(DeviceIdTest, ABridgeFailureReachesTheCallerAndTheHandlerIsNotCalled) {
  // With no MAC given, the fake connection throws as Android does when the permission is missing.
  Wifi(std::nullopt);
  int called = 0;
  // The exception leaves GetDeviceID on the caller's own stack, so a caller must catch it there;
  // waiting for the handler would never end.
  EXPECT_THROW(DeviceID::GetDeviceID([&called](const std::string&) { ++called; }),
               eng::AndroidJavaException);
  EXPECT_EQ(called, 0);
  // Off a phone no activity class is registered: the same.
  rt::StaticReset::ResetAll();
  EXPECT_THROW(DeviceID::GetDeviceID([&called](const std::string&) { ++called; }),
               eng::AndroidJavaException);
  EXPECT_EQ(called, 0);
}

TEST_F(DeviceIdTest, TheSliderRelayCallsOnlyTheActionsSetAndAnActionMayEndTheHandler) {
  eng::SceneObject* object = eng::SceneObject::Create("Slider");
  auto* handler = object->AddComponent<Corvel::SliderSnapHandler>();
  eng::PointerEventData data;
  handler->OnPointerDown(data);  // no actions: nothing
  handler->OnPointerUp(data);
  std::vector<std::string> calls;
  handler->SetOnPointerDown([&calls] { calls.push_back("down"); });
  handler->OnPointerDown(data);
  // Only the down action is set, so the release adds nothing to the list.
  handler->OnPointerUp(data);
  EXPECT_EQ(calls, std::vector<std::string>{"down"});
  // The action holds this handle by value and tests it before destroying, so it would do nothing
  // if the object were already gone.
  eng::ObjPtr<eng::SceneObject> alive(object);
  handler->SetOnPointerUp([&calls, alive] {
    calls.push_back("up");
    if (alive) eng::DestroyImmediate(alive.Get());
  });
  // The action destroys the object that owns both the handler and the stored action while that
  // action is running. The handler may not touch its own members once the action returns.
  handler->OnPointerUp(data);
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(alive.IsAlive());
}

}  // namespace device_id_test
