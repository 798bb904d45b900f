/*
 * Checks the helpers that reach Android through the Java bridge, using fake Java objects in place
 * of a device. The fixture registers an activity, the build version class and the plug-in classes,
 * and the tests compare both what the helpers return and what the fakes recorded. Some helpers
 * keep their first answer, so several tests count calls or swap a fake to show that Java is not
 * asked again. A last test runs without the fixture to see what happens when no Java class
 * answers.
 */
#include "framework/core/util/kvx_util_android.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/core/util/kvx_util_files.h"

namespace {

// A phone's Android side: the activity, the build classes and the framework's plug-in.
class KVXUtilAndroidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some helpers choose their path by platform, so this comes first; two tests switch it later
    // to see the other path.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    activity_ = eng::AndroidJavaObject::Fake("android.app.Activity");
    manager_ = eng::AndroidJavaObject::Fake("android.content.pm.PackageManager");
    manager_.OnCall(
        "getLaunchIntentForPackage", [this](const eng::JavaArgs& args) -> eng::JavaValue {
          // Java gives null for a package that cannot be launched. That null is what the helpers
          // must turn into a plain false.
          if (args.at(0).As<std::string>() != "com.installed.game") return nullptr;
          auto intent = eng::AndroidJavaObject::Fake("android.content.Intent");
          // Java answers the intent itself; a handle captured here would keep it alive forever.
          intent.OnCall("addFlags", [this](const eng::JavaArgs& flags) -> eng::JavaValue {
            flags_ = flags.at(0).As<int32_t>();
            return nullptr;
          });
          return intent;
        });
    activity_.OnCall("getPackageManager",
                     [this](const eng::JavaArgs&) { return eng::JavaValue(manager_); });
    // Counts launches instead of performing them, so a test can tell a real start from a mere
    // query.
    activity_.OnCall("startActivity", [this](const eng::JavaArgs&) {
      ++started_;
      return eng::JavaValue();
    });
    activity_.OnCall("getFilesDir", [](const eng::JavaArgs&) {
      auto file = eng::AndroidJavaObject::Fake("java.io.File");
      file.OnCall("toString",
                  [](const eng::JavaArgs&) { return eng::JavaValue("/data/user/0/app/files"); });
      return eng::JavaValue(file);
    });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", activity_));
    eng::AndroidBridge::Register(eng::FakeJavaClass("android.os.Build$VERSION")
                                     .SetStaticField("SDK_INT", 33)
                                     .SetStaticField("RELEASE", "13"));
    // Kept in a variable because two handlers are added to the same class before it is registered.
    eng::FakeJavaClass utils(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS));
    utils.OnStaticCall("isDeviceGo", [this](const eng::JavaArgs&) {
      ++goQueries_;
      return eng::JavaValue(true);
    });
    utils.OnStaticCall(
        "GetSharedPreferencesStringSanitized", [](const eng::JavaArgs& args) -> eng::JavaValue {
          // The key selects one of three replies: null for a missing preference, a text that
          // cannot be decoded, or a properly encoded one.
          if (args.at(1).As<std::string>() == "absent") return nullptr;
          if (args.at(1).As<std::string>() == "broken") return "***";
          // The text holds a two-byte UTF-8 character, a semicolon and quotes, so a loss in
          // encoding or decoding would show in the result.
          return KVX::KVXUtil::EncodeStringForAndroidJava("caf\xC3\xA9 ; \"x\"").Value();
        });
    eng::AndroidBridge::Register(utils);
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_DATABASE_QUERY_CLASS))
            .OnStaticCall("GetDatabaseQueryData", [](const eng::JavaArgs& args) -> eng::JavaValue {
              // Six numbers can be divided evenly into rows of three but not of four, which the
              // row test relies on.
              return args.at(1).As<std::string>() == "none" ? "" : "1 2 3 4 5 6";
            }));
  }

  eng::AndroidJavaObject activity_;
  eng::AndroidJavaObject manager_;
  int started_ = 0;
  // The value last passed to addFlags, kept so that a test can check what was set on the intent.
  int flags_ = 0;
  int goQueries_ = 0;
};

TEST_F(KVXUtilAndroidTest, LaunchingNeedsALaunchableApplication) {
  EXPECT_FALSE(KVX::KVXUtil::LaunchAndroidAppFromBundleId("com.absent.game"));
  // The missing intent has to end the attempt before startActivity is reached.
  EXPECT_EQ(started_, 0);
  EXPECT_FALSE(KVX::KVXUtil::ApplicationInstalled("com.absent.game"));
  EXPECT_TRUE(KVX::KVXUtil::ApplicationInstalled("com.installed.game"));
  EXPECT_TRUE(KVX::KVXUtil::LaunchAndroidAppFromBundleId("com.installed.game"));
  // Exactly one start, although ApplicationInstalled was called as well: asking whether a package
  // is installed launches nothing.
  EXPECT_EQ(started_, 1);
  EXPECT_EQ(flags_, 0x10000000);
}

TEST_F(KVXUtilAndroidTest, SdkVersionIsCachedAndParsed) {
  EXPECT_EQ(KVX::KVXUtil::GetAndroidSDKVersion(), "33");
  EXPECT_EQ(KVX::KVXUtil::GetAndroidSDKVersionInt(), 33);
  // Replaces the class with one that reports 20. The answer staying at 33 proves that the first
  // value was kept and the bridge was not read again.
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", 20));
  EXPECT_EQ(KVX::KVXUtil::GetAndroidSDKVersionInt(), 33);
}

TEST_F(KVXUtilAndroidTest, GoDeviceIsAskedOnce) {
  EXPECT_TRUE(KVX::KVXUtil::IsAndroidGoDevice());
  EXPECT_TRUE(KVX::KVXUtil::IsAndroidGoDevice());
  // Two calls, one query: the answer is kept after the first.
  EXPECT_EQ(goQueries_, 1);
}

TEST_F(KVXUtilAndroidTest, SanitizedPreferenceTextsSurviveTheBridge) {
  EXPECT_EQ(KVX::KVXUtil::GetAndroidSharedPreferencesStringSanitized("p", "k", "d").Value(),
            "caf\xC3\xA9 ; \"x\"");
  // The default is used only for a preference that Java reports as missing.
  EXPECT_EQ(KVX::KVXUtil::GetAndroidSharedPreferencesStringSanitized("p", "absent", "d").Value(),
            "d");
  // A text that cannot be decoded gives null and not the default, so a caller can tell damaged
  // data from absent data.
  EXPECT_TRUE(
      KVX::KVXUtil::GetAndroidSharedPreferencesStringSanitized("p", "broken", "d").IsNull());
  // Away from Android the result is null even though a default was passed.
  eng::Application::SetPlatform(eng::RuntimePlatform::WindowsEditor);
  EXPECT_TRUE(KVX::KVXUtil::GetAndroidSharedPreferencesStringSanitized("p", "k", "d").IsNull());
}

TEST_F(KVXUtilAndroidTest, DatabaseRowsAreSplitByColumnCount) {
  const auto rows = KVX::KVXUtil::GetAndroidDatabaseQueryData("db", "q", 3);
  ASSERT_TRUE(rows.has_value());
  // Six values at three per row give two rows, filled in order: 1 2 3, then 4 5 6.
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1], (std::vector<int32_t>{4, 5, 6}));
  // Six values do not fill rows of four, and the result is an empty list, not a partial row.
  EXPECT_TRUE(KVX::KVXUtil::GetAndroidDatabaseQueryData("db", "q", 4)->empty());
  // No data at all is reported as no value, which callers must keep apart from the empty list
  // above.
  EXPECT_FALSE(KVX::KVXUtil::GetAndroidDatabaseQueryData("db", "none", 3).has_value());
}

TEST_F(KVXUtilAndroidTest, SaveDirectoryIsTheFilesDirectoryOnAndroid) {
  EXPECT_EQ(KVX::KVXUtil::GetPersistentDataPath(), "/data/user/0/app/files");
  // The same call now takes the engine's own path, so the directory depends on the platform at the
  // time of the call.
  eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(KVX::KVXUtil::GetPersistentDataPath(), eng::Application::persistentDataPath());
}

// A plain test without the fixture, so none of its fake classes is registered. The version query
// lets the bridge's exception through, while the installed check turns the failure into false. A
// version kept from an earlier call would be returned instead of the throw, so none may be stored
// here.
TEST(KVXUtilAndroidWithoutJavaTest, BridgeFailuresReachTheCaller) {
  EXPECT_THROW(KVX::KVXUtil::GetAndroidSDKVersion(), eng::AndroidJavaException);
  EXPECT_FALSE(KVX::KVXUtil::ApplicationInstalled("x"));
}

}  // namespace
