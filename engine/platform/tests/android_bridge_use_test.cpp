// What the bridge records of its use: calls in order, class handles made and released, and
// the stand-in activity running a runnable handed to "runOnUiThread".
#include <gtest/gtest.h>

#include "engine/platform/android_bridge.h"
#include "engine/platform/android_runnable.h"

namespace android_bridge_use_test {

TEST(AndroidBridgeUseTest, CallsAndClassHandlesAreRecordedAndARunnableRunsOnTheUiThreadStandIn) {
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("com.test.Util").OnStaticCall("ping", [](const eng::JavaArgs&) {
        return eng::JavaValue(1);
      }));
  {
    eng::AndroidJavaClass first("com.test.Util");
    eng::AndroidJavaClass second("com.test.Util");
    EXPECT_EQ(first.CallStatic<int32_t>("ping"), 1);
    first.Dispose();
    first.Dispose();
  }
  EXPECT_EQ(eng::AndroidBridge::ClassHandlesMade("com.test.Util"), 2);
  EXPECT_EQ(eng::AndroidBridge::ClassHandlesReleased("com.test.Util"), 1);
  EXPECT_THROW(eng::AndroidJavaClass("com.test.Missing"), eng::AndroidJavaException);
  EXPECT_EQ(eng::AndroidBridge::ClassHandlesMade("com.test.Missing"), 0);

  bool ran = false;
  auto activity = eng::FakeAndroidActivity();
  activity.Call("runOnUiThread",
                std::make_shared<eng::AndroidJavaRunnable>([&ran] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_EQ(eng::AndroidBridge::Calls(),
            (std::vector<std::string>{"com.test.Util.ping", "android.app.Activity.runOnUiThread"}));
}

}  // namespace android_bridge_use_test
