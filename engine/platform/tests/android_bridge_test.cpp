#include "engine/platform/android_bridge.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"

namespace {

// A stand-in for the device's build information and an activity, as a test of the
// Android-only branches would register them.
void RegisterDevice() {
  eng::AndroidBridge::Register(eng::FakeJavaClass("android.os.Build$VERSION")
                                   .SetStaticField("SDK_INT", 31)
                                   .SetStaticField("RELEASE", "12")
                                   .SetStaticField("CODENAME", nullptr));

  auto activity = eng::AndroidJavaObject::Fake("android.app.Activity");
  auto moved = std::make_shared<int>(0);
  activity
      .OnCall("moveTaskToBack",
              [moved](const eng::JavaArgs& args) {
                *moved += args.at(0).As<bool>() ? 1 : 0;
                return eng::JavaValue(true);
              })
      .OnCall("getFilesDir", [](const eng::JavaArgs&) {
        return eng::JavaValue(eng::AndroidJavaObject::Fake("java.io.File")
                                  .OnCall("toString", [](const eng::JavaArgs&) {
                                    return eng::JavaValue("/data/files");
                                  }));
      });
  activity.SetField("moved", 0);
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
          .SetStaticField("currentActivity", activity)
          .OnStaticCall("movedCount", [moved](const eng::JavaArgs&) { return *moved; }));
}

TEST(AndroidBridgeTest, StaticFieldsAndCallsOfARegisteredClass) {
  RegisterDevice();
  eng::AndroidJavaClass version("android.os.Build$VERSION");
  EXPECT_EQ(version.className(), "android.os.Build$VERSION");
  EXPECT_EQ(version.GetStatic<int32_t>("SDK_INT"), 31);
  EXPECT_EQ(version.GetStatic<std::string>("RELEASE"), "12");
  EXPECT_EQ(version.GetStatic<std::string>("CODENAME"), "");
  EXPECT_EQ(version.GetStatic<std::optional<std::string>>("CODENAME"), std::nullopt);
  EXPECT_THROW(version.GetStatic<int32_t>("NO_SUCH_FIELD"), eng::AndroidJavaException);

  eng::AndroidBridge::Register(
      eng::FakeJavaClass("com.corvel.plugin.Utils")
          .OnStaticCall("GetUserCountryCode",
                        [](const eng::JavaArgs& args) {
                          return eng::JavaValue(args.at(0).As<bool>() ? "FR" : "fr-FR");
                        })
          .OnStaticCall("IsSoftNavigationBar",
                        [](const eng::JavaArgs& args) {
                          EXPECT_TRUE(args.empty());
                          return eng::JavaValue(true);
                        })
          .OnStaticCall("GetTime", [](const eng::JavaArgs&) { return int64_t{1} << 40; })
          .OnStaticCall("OpenAppSettingsPage",
                        [](const eng::JavaArgs&) { return eng::JavaValue(); }));
  eng::AndroidJavaClass utils("com.corvel.plugin.Utils");
  EXPECT_EQ(utils.CallStatic<std::string>("GetUserCountryCode", false), "fr-FR");
  EXPECT_EQ(utils.CallStatic<std::string>("GetUserCountryCode", true), "FR");
  EXPECT_TRUE(utils.CallStatic<bool>("IsSoftNavigationBar"));
  EXPECT_EQ(utils.CallStatic<int64_t>("GetTime"), int64_t{1} << 40);
  utils.CallStatic("OpenAppSettingsPage");
  EXPECT_THROW(utils.CallStatic("Missing"), eng::AndroidJavaException);
}

TEST(AndroidBridgeTest, ValuesOfAnotherKindThanAskedForAreRefused) {
  RegisterDevice();
  eng::AndroidJavaClass version("android.os.Build$VERSION");
  struct Case {
    const char* name;
    std::function<void()> read;
  };
  const Case cases[] = {
      {"int as long", [&] { version.GetStatic<int64_t>("SDK_INT"); }},
      {"int as string", [&] { version.GetStatic<std::string>("SDK_INT"); }},
      {"string as int", [&] { version.GetStatic<int32_t>("RELEASE"); }},
      {"null as bool", [&] { version.GetStatic<bool>("CODENAME"); }},
      {"string as object", [&] { version.GetStatic<eng::AndroidJavaObject>("RELEASE"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.read();
      ADD_FAILURE() << "no error";
    } catch (const eng::AndroidJavaException& failure) {
      EXPECT_NE(failure.Message().find("android.os.Build$VERSION."), std::string::npos)
          << failure.Message();
    }
  }
}

TEST(AndroidBridgeTest, InstanceObjectsFromFieldsAndCalls) {
  RegisterDevice();
  eng::AndroidJavaClass player(eng::kAndroidPlayerClass);
  auto activity = player.GetStatic<eng::AndroidJavaObject>("currentActivity");
  ASSERT_FALSE(activity.IsNull());
  EXPECT_EQ(activity.className(), "android.app.Activity");
  EXPECT_TRUE(activity.Call<bool>("moveTaskToBack", true));
  activity.Call("moveTaskToBack", true);
  EXPECT_EQ(player.CallStatic<int32_t>("movedCount"), 2);
  EXPECT_EQ(activity.Call<eng::AndroidJavaObject>("getFilesDir").Call<std::string>("toString"),
            "/data/files");
  EXPECT_EQ(activity.Get<int32_t>("moved"), 0);
  EXPECT_THROW(activity.Call("finishAffinity"), eng::AndroidJavaException);

  // Copies refer to one object; disposing a handle makes only that handle null.
  auto copy = activity;
  EXPECT_TRUE(copy == activity);
  copy.Dispose();
  EXPECT_TRUE(copy.IsNull());
  EXPECT_FALSE(activity.IsNull());
  EXPECT_THROW(copy.Call("moveTaskToBack", true), eng::AndroidJavaException);
}

TEST(AndroidBridgeTest, ConstructorsMakeObjectsWithTheirArguments) {
  eng::AndroidBridge::Register(eng::FakeJavaClass("com.corvel.plugin.ProcessKiller")
                                   .OnConstruct([](const eng::JavaArgs& args) {
                                     auto killer = eng::AndroidJavaObject::Fake(
                                         "com.corvel.plugin.ProcessKiller");
                                     killer.SetField("seconds", args.at(1).As<int32_t>());
                                     killer.SetField("logging", args.at(2).As<bool>());
                                     killer.SetField("activity", args.at(0));
                                     return eng::JavaValue(killer);
                                   }));
  eng::AndroidJavaObject killer("com.corvel.plugin.ProcessKiller", eng::AndroidJavaObject(), 30,
                                true);
  EXPECT_EQ(killer.Get<int32_t>("seconds"), 30);
  EXPECT_TRUE(killer.Get<bool>("logging"));
  EXPECT_TRUE(killer.Get<eng::AndroidJavaObject>("activity").IsNull());

  eng::AndroidBridge::Register(eng::FakeJavaClass("com.example.NoConstructor"));
  EXPECT_THROW(eng::AndroidJavaObject("com.example.NoConstructor"), eng::AndroidJavaException);
}

class ResultListener : public eng::AndroidJavaProxy {
 public:
  ResultListener() : AndroidJavaProxy("com.corvel.plugin.ResultListener") {
    Implement("onResult", [this](const eng::JavaArgs& args) {
      id = args.at(0).As<std::string>();
      tracking = args.at(1).As<bool>();
      error = args.at(2).As<std::optional<std::string>>();
      return eng::JavaValue();
    });
    Implement("onBroken", [](const eng::JavaArgs&) -> eng::JavaValue {
      throw rt::InvalidOperationException("listener failed");
    });
  }

  std::string id;
  bool tracking = false;
  std::optional<std::string> error = "unset";
};

TEST(AndroidBridgeTest, FakeClassesCallProxyMethodsByName) {
  // The fake keeps the listener and answers later, as the plug-in answers asynchronously.
  auto pending = std::make_shared<eng::JavaValue::Proxy>();
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("com.corvel.plugin.Utils")
          .OnStaticCall("RequestDeviceAdvertisingId", [pending](const eng::JavaArgs& args) {
            *pending = args.at(0).As<eng::JavaValue::Proxy>();
            return eng::JavaValue();
          }));
  auto listener = std::make_shared<ResultListener>();
  eng::AndroidJavaClass("com.corvel.plugin.Utils")
      .CallStatic("RequestDeviceAdvertisingId", listener);
  ASSERT_TRUE(*pending);
  EXPECT_EQ((*pending)->javaInterface(), "com.corvel.plugin.ResultListener");
  EXPECT_TRUE(listener->id.empty());

  (*pending)->Invoke("onResult", {"ad-id-1", true, nullptr});
  EXPECT_EQ(listener->id, "ad-id-1");
  EXPECT_TRUE(listener->tracking);
  EXPECT_EQ(listener->error, std::nullopt);

  // A throwing callback is logged and answers null; a method the interface lacks is an error.
  eng::LogCapture log;
  EXPECT_TRUE((*pending)->Invoke("onBroken", {}).IsNull());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "listener failed"));
  EXPECT_THROW((*pending)->Invoke("onMissing", {}), eng::AndroidJavaException);
}

TEST(AndroidBridgeTest, UnregisteredClassesAreNotFound) {
  ASSERT_NE(eng::Application::platform(), eng::RuntimePlatform::Android);
  try {
    eng::AndroidJavaClass missing("android.os.Build");
    ADD_FAILURE() << "no error";
  } catch (const eng::AndroidJavaException& failure) {
    EXPECT_EQ(failure.TypeName(), "AndroidJavaException");
    EXPECT_NE(failure.Message().find("java.lang.ClassNotFoundException: android.os.Build"),
              std::string::npos);
    EXPECT_NE(failure.Message().find("no Java runtime on LinuxPlayer"), std::string::npos);
  }
  EXPECT_THROW(eng::AndroidJavaObject("java.util.Locale"), eng::AndroidJavaException);

  eng::Application::SetPlatform(eng::RuntimePlatform::Android);
  try {
    eng::AndroidJavaClass missing("android.os.Build");
    ADD_FAILURE() << "no error";
  } catch (const eng::AndroidJavaException& failure) {
    EXPECT_EQ(failure.Message(), "java.lang.ClassNotFoundException: android.os.Build");
  }
}

TEST(AndroidBridgeTest, ResetClearsTheRegistryAndHandlesKeepTheirClass) {
  RegisterDevice();
  eng::AndroidJavaClass version("android.os.Build$VERSION");
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", 33));
  EXPECT_EQ(version.GetStatic<int32_t>("SDK_INT"), 31);
  EXPECT_EQ(eng::AndroidJavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT"), 33);

  rt::StaticReset::ResetAll();
  EXPECT_FALSE(eng::AndroidBridge::IsRegistered("android.os.Build$VERSION"));
  EXPECT_THROW(eng::AndroidJavaClass("android.os.Build$VERSION"), eng::AndroidJavaException);
}

}  // namespace
