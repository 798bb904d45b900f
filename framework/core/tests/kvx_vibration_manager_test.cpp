#include "framework/core/kvx_vibration_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/kvx_vibration_throttle.h"
#include "testing/frame_driver.h"

namespace {

class KVXVibrationManagerTest : public ::testing::Test {
 protected:
  void InstallAndroid(int sdkLevel) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::AndroidJavaObject vibrator = eng::AndroidJavaObject::Fake("android.os.Vibrator");
    vibrator.OnCall("hasVibrator", [](const eng::JavaArgs&) { return eng::JavaValue(true); });
    vibrator.OnCall("vibrate", [this](const eng::JavaArgs& args) {
      std::string call;
      for (const auto& arg : args) call += std::string(arg.KindName()) + " ";
      calls_.push_back(call);
      return eng::JavaValue();
    });
    eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    activity.OnCall("getSystemService", [this, vibrator](const eng::JavaArgs&) {
      ++lookups_;
      return eng::JavaValue(vibrator);
    });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", eng::JavaValue(activity)));
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", sdkLevel));
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.VibrationEffect")
            .OnStaticCall("createOneShot", [this](const eng::JavaArgs& args) {
              oneShots_.push_back(args[0].As<int64_t>() * 1000 + args[1].As<int32_t>());
              return eng::JavaValue(eng::AndroidJavaObject::Fake("android.os.VibrationEffect"));
            }));
    manager_ = eng::SceneObject::Create("Vibration")->AddComponent<KVX::KVXVibrationManager>();
    manager_->getVibrationEnabled = [] { return true; };
  }

  testing_support::FrameDriver driver_;
  KVX::KVXVibrationManager* manager_ = nullptr;
  std::vector<std::string> calls_;
  std::vector<int64_t> oneShots_;
  int lookups_ = 0;
};

TEST_F(KVXVibrationManagerTest, ApiLevel25VibratesWithTheDurationAlone) {
  InstallAndroid(25);
  manager_->Vibrate(KVX::VibrationStyle::Heavy);
  EXPECT_EQ(calls_, (std::vector<std::string>{"long "}));
  EXPECT_TRUE(oneShots_.empty());
}

TEST_F(KVXVibrationManagerTest, ApiLevel26SendsAOneShotEffect) {
  InstallAndroid(26);
  manager_->Vibrate(KVX::VibrationStyle::Heavy);
  manager_->Vibrate(KVX::VibrationStyle::Light);
  EXPECT_EQ(calls_, (std::vector<std::string>{"Object ", "Object "}));
  EXPECT_EQ(oneShots_, (std::vector<int64_t>{50 * 1000 + 128, 25 * 1000 + 32}));
  manager_->Init();
  EXPECT_EQ(lookups_, 1);
}

TEST_F(KVXVibrationManagerTest, NothingVibratesWithoutTheEnabledGetter) {
  InstallAndroid(26);
  manager_->getVibrationEnabled = nullptr;
  manager_->Vibrate(KVX::VibrationStyle::Moderate);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(KVXVibrationManagerTest, MildPlaysTheInstalledFeelAndNothingUntilItIsInstalled) {
  InstallAndroid(26);
  manager_->Vibrate(KVX::VibrationStyle::Mild);
  manager_->getiOSVibrationStyle = [] { return KVX::iOSVibrationStyle::Soft; };
  manager_->getiOSVibrationIntensity = [] { return KVX::iOSVibrationIntensity::_20; };
  manager_->getAndroidVibrationDuration = [] { return KVX::AndroidVibrationDuration::_10; };
  manager_->Vibrate(KVX::VibrationStyle::Mild);  // one getter still missing
  EXPECT_TRUE(calls_.empty());
  manager_->getAndroidVibrationAmplitude = [] { return KVX::AndroidVibrationAmplitude::_16; };
  manager_->Vibrate(KVX::VibrationStyle::Mild);
  EXPECT_EQ(oneShots_, (std::vector<int64_t>{10 * 1000 + 16}));
}

TEST_F(KVXVibrationManagerTest, OffAndroidThereIsNoVibrationFeature) {
  manager_ = eng::SceneObject::Create("Vibration")->AddComponent<KVX::KVXVibrationManager>();
  manager_->getVibrationEnabled = [] { return true; };
  EXPECT_FALSE(manager_->HasVibrationFeature());
  manager_->Vibrate(KVX::VibrationStyle::Heavy);
}

TEST(KVXVibrationThrottle, ThreePerSecondDropsTheFourth) {
  const rt::DateTime start = rt::DateTime(2026, 3, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime::SetFixedNow(start);
  KVX::KVXVibrationThrottle throttle(3, 1.0f);
  for (int i = 0; i < 4; ++i) throttle.Vibrate(KVX::VibrationStyle::Light);
  EXPECT_EQ(throttle.callTimestamps.size(), 3u);
  rt::DateTime::SetFixedNow(start + rt::TimeSpan::FromSeconds(1.0));
  throttle.Vibrate(KVX::VibrationStyle::Light);  // the first is exactly 1 s old: still counted
  EXPECT_EQ(throttle.callTimestamps.size(), 3u);
  rt::DateTime::SetFixedNow(start + rt::TimeSpan::FromSeconds(1.001));
  throttle.Vibrate(KVX::VibrationStyle::Light);
  EXPECT_EQ(throttle.callTimestamps.size(), 1u);
}

}  // namespace
