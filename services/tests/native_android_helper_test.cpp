// The cached player class and activity of the Java bridge.
#include <gtest/gtest.h>

#include "engine/platform/android_bridge.h"
#include "services/plugins/native_android_helper.h"

namespace native_android_helper_test {

using Helper::Native_AndroidHelper;

eng::FakeJavaClass PlayerWith(const eng::AndroidJavaObject& activity) {
  eng::FakeJavaClass player{std::string(eng::kAndroidPlayerClass)};
  player.SetStaticField("currentActivity", activity);
  return player;
}

TEST(NativeAndroidHelperTest, TheFirstActivityReadIsKeptAfterItIsRecreated) {
  const eng::AndroidJavaObject first = eng::AndroidJavaObject::Fake("android.app.Activity");
  eng::AndroidBridge::Register(PlayerWith(first));
  EXPECT_EQ(Native_AndroidHelper::HostActivity(), first);

  const eng::AndroidJavaObject second = eng::AndroidJavaObject::Fake("android.app.Activity");
  // From here the static field holds second, so a fresh read would return it; getting first again
  // shows that the kept object answers.
  eng::AndroidBridge::Register(PlayerWith(second));
  EXPECT_EQ(Native_AndroidHelper::HostActivity(), first);
  EXPECT_EQ(Native_AndroidHelper::HostActivityClass().className(), eng::kAndroidPlayerClass);
}

TEST(NativeAndroidHelperTest, WithoutThePlayerClassTheBridgeErrorReachesTheCaller) {
  EXPECT_THROW(Native_AndroidHelper::HostActivity(), eng::AndroidJavaException);
  // Nothing was cached by the failure: a registered class answers next time.
  const eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
  eng::AndroidBridge::Register(PlayerWith(activity));
  EXPECT_EQ(Native_AndroidHelper::HostActivity(), activity);
}

}  // namespace native_android_helper_test
