#include "engine/platform/handheld.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/device_profile.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace {

std::filesystem::path ContentFolder() {
  if (const char* source = std::getenv("CORVEL_SOURCE_DIR")) {
    return std::filesystem::path(source) / "content";
  }
  return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";
}

TEST(HandheldTest, TheProfileSaysWhetherTheDeviceVibratesAndOnlyAVibratingDeviceCounts) {
  struct Case {
    const char* profile;
    bool supports;
    int32_t vibrations;
  };
  const Case cases[] = {{"{}", false, 0},  // a headless run has nothing to vibrate
                        {R"({"device": {"supportsVibration": true}})", true, 2},
                        {R"({"device": {"supportsVibration": false}})", false, 0}};
  for (const Case& c : cases) {
    rt::StaticReset::ResetAll();
    eng::Application::ApplyDeviceProfile(eng::ParseDeviceProfile(c.profile));
    EXPECT_EQ(eng::Handheld::supportsVibration(), c.supports) << c.profile;
    eng::Handheld::Vibrate();
    eng::Handheld::Vibrate();
    EXPECT_EQ(eng::Handheld::vibrationCount(), c.vibrations) << c.profile;
  }
  rt::StaticReset::ResetAll();
  EXPECT_EQ(eng::Handheld::vibrationCount(), 0);
  EXPECT_FALSE(eng::Handheld::supportsVibration());
}

TEST(HandheldTest, TheAndroidPhoneProfileVibratesAndAWrongFlagNamesItsMember) {
  eng::DeviceProfile phone =
      eng::LoadDeviceProfile((ContentFolder() / "devices" / "android_phone.json").string());
  EXPECT_TRUE(phone.supports_vibration);
  try {
    eng::ParseDeviceProfile(R"({"device": {"supportsVibration": "yes"}})");
    FAIL() << "a text accepted as a flag";
  } catch (const rt::FormatException& failure) {
    EXPECT_NE(failure.Message().find("device.supportsVibration"), std::string::npos)
        << failure.Message();
  }
  eng::Handheld::SetSupportsVibration(true);
  eng::Handheld::Vibrate();
  EXPECT_EQ(eng::Handheld::vibrationCount(), 1);
}

}  // namespace
