// The notification-permission bridge and the toast test bridge over registered Java
// stand-ins: what is called, with what, and which class handles are made and released.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/android_runnable.h"
#include "services/plugins/native_bridges.h"

namespace native_bridges_test {

using Corvel::Native::Native_Android;

// Drives the permission and toast bridges against fake Java classes whose handlers record their
// arguments, then reads the bridge's counts of class handles. The player class built here supplies
// the activity that both paths start from. The toast path has an order: SetTest gives the activity
// to the plugin instance, and CallShowToast can reach that instance only afterwards.
eng::FakeJavaClass Player(const eng::AndroidJavaObject& activity) {
  eng::FakeJavaClass player{std::string(eng::kAndroidPlayerClass)};
  player.SetStaticField("currentActivity", activity);
  return player;
}

TEST(NativeBridgesTest, TwoPermissionRequestsMakeOneUtilityHandleAndPassTheFirstActivity) {
  const auto activity = eng::FakeAndroidActivity();
  eng::AndroidBridge::Register(Player(activity));
  std::vector<eng::AndroidJavaObject> passed;
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(CorvelNative::CorvelNative_Android::kUtilityClass)
          .OnStaticCall("GotoNotificationPermission", [&](const eng::JavaArgs& args) {
            passed.push_back(args.at(0).As<eng::AndroidJavaObject>());
            return eng::JavaValue();
          }));
  CorvelNative::CorvelNative::GotoNotificationPermission();
  // A recreated activity: the first one read stays.
  eng::AndroidBridge::Register(Player(eng::FakeAndroidActivity()));
  CorvelNative::CorvelNative::GotoNotificationPermission();
  ASSERT_EQ(passed.size(), 2u);
  EXPECT_EQ(passed[0], activity);
  EXPECT_EQ(passed[1], activity);
  // The count covers both requests: a handle made per request would give 2 here.
  EXPECT_EQ(eng::AndroidBridge::ClassHandlesMade(CorvelNative::CorvelNative_Android::kUtilityClass),
            1);
}

TEST(NativeBridgesTest, AToastGoesThroughTheUiThreadToThePluginInstance) {
  const auto activity = eng::FakeAndroidActivity();
  eng::AndroidBridge::Register(Player(activity));
  std::vector<std::string> toasts;
  eng::AndroidJavaObject context;
  auto instance = eng::AndroidJavaObject::Fake(Native_Android::kToastPluginClass);
  instance.OnCall("setContext", [&](const eng::JavaArgs& args) {
    context = args.at(0).As<eng::AndroidJavaObject>();
    return eng::JavaValue();
  });
  instance.OnCall("ShowToast", [&](const eng::JavaArgs& args) {
    toasts.push_back(args.at(0).As<std::string>());
    return eng::JavaValue();
  });
  eng::AndroidBridge::Register(eng::FakeJavaClass(Native_Android::kToastPluginClass)
                                   .OnStaticCall("instance", [instance](const eng::JavaArgs&) {
                                     return eng::JavaValue(instance);
                                   }));
  // SetTest has to come first: it fetches the plugin instance through the static call and passes
  // it the activity as its context.
  Native_Android::SetTest();
  EXPECT_EQ(context, activity);
  Native_Android::CallShowToast("hello");
  EXPECT_EQ(toasts, std::vector<std::string>{"hello"});
  const auto calls = eng::AndroidBridge::Calls();
  // Only the last two calls are compared, which leaves out those made by SetTest. Stepping back by
  // 2 needs at least two recorded calls.
  const std::vector<std::string> tail(calls.end() - 2, calls.end());
  // The order is the point: ShowToast is recorded after runOnUiThread, so the toast is run by the
  // UI thread hand-over and not called before it.
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "android.app.Activity.runOnUiThread",
                      std::string(Native_Android::kToastPluginClass) + ".ShowToast"}));
  // Comparing released with made, not with a fixed number, catches a leaked handle however many
  // the path opens.
  for (const char* name : {eng::kAndroidPlayerClass.data(), Native_Android::kToastPluginClass}) {
    EXPECT_EQ(eng::AndroidBridge::ClassHandlesReleased(name),
              eng::AndroidBridge::ClassHandlesMade(name))
        << name;
  }
}

TEST(NativeBridgesTest, ASetTestFailingAtItsFirstStepCallsNothingAndReleasesItsHandle) {
  // The player class without its activity field.
  eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass)));
  // Set only if the plugin's static call runs, so it tells a failure at the activity read from one
  // further on.
  bool asked = false;
  eng::AndroidBridge::Register(eng::FakeJavaClass(Native_Android::kToastPluginClass)
                                   .OnStaticCall("instance", [&](const eng::JavaArgs&) {
                                     asked = true;
                                     return eng::JavaValue();
                                   }));
  EXPECT_THROW(Native_Android::SetTest(), eng::AndroidJavaException);
  EXPECT_FALSE(asked);
  EXPECT_EQ(eng::AndroidBridge::ClassHandlesMade(eng::kAndroidPlayerClass), 1);
  // One made and one released: the player handle is given back even though the exception leaves
  // SetTest early.
  EXPECT_EQ(eng::AndroidBridge::ClassHandlesReleased(eng::kAndroidPlayerClass), 1);
  // Zero shows that the activity is read before the plugin class is opened, so a failed read
  // leaves no second handle to release.
  EXPECT_EQ(eng::AndroidBridge::ClassHandlesMade(Native_Android::kToastPluginClass), 0);
  // A toast now is ignored with a line.
  eng::LogCapture log;
  // The failed SetTest left no plugin instance to call, and the toast ends in a warning, not in an
  // exception.
  Native_Android::CallShowToast("ignored");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the toast is ignored"));
}

}  // namespace native_bridges_test
