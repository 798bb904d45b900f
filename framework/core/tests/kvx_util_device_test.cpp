#include "framework/core/util/kvx_util_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/core/base/kvx_platform_scheme_strings.h"
#include "framework/core/util/kvx_util_android.h"

namespace {

// Encodes the way the networking manager does for the characters these tests use.
class FakeServices final : public KVX::KVXFrameworkServicesPort {
 public:
  std::shared_ptr<const rt::Culture> currentCulture() const override { return nullptr; }
  rt::NStr currentLoadedLanguage() const override { return rt::NStr("pt BR"); }
  std::string UrlEncode(const rt::NStr& text) const override {
    std::string out;
    for (char c : text.Value()) out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
  }
};

void RegisterCountry(const char* code) {
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
          .OnStaticCall("GetUserCountryCode", [code](const eng::JavaArgs&) -> eng::JavaValue {
            if (code == nullptr) return nullptr;
            return code;
          }));
}

TEST(KVXUtilDeviceTest, VersionZeroReadsAsThreeParts) {
  eng::Application::SetVersion("0");
  EXPECT_EQ(KVX::KVXUtil::versionFull(), "0.0.0");
}

TEST(KVXUtilDeviceTest, UrlParameters) {
  struct Case {
    const char* name;
    const char* url;
    const char* value;  // nullptr: not found
  };
  const Case cases[] = {{"abtest", "open?abtest=B&x=1", "B"},
                        {"abtest", "open?ABTEST=b/", "b"},
                        {"x", "open?abtest=B&x=1", "1"},
                        {"a", "x?ba=1", nullptr},
                        {"a", "x?a=1#frag", "1"},
                        {"a", "x?a=1/#frag", "1"},
                        {"b", "x?a=1#b=2", nullptr},
                        {"a", "x?a=&b=2", ""},
                        {"missing", "x?a=1", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in " + c.url);
    const rt::NStr value = KVX::KVXUtil::GetUrlParamByName(c.name, c.url);
    if (c.value == nullptr) {
      EXPECT_TRUE(value.IsNull());
    } else {
      ASSERT_FALSE(value.IsNull());
      EXPECT_EQ(value.Value(), c.value);
    }
  }
}

TEST(KVXUtilDeviceTest, PlaceholdersAreReplacedEverywhereAndEncoded) {
  KVX::KVXFrameworkServicesPort::Install(std::make_shared<FakeServices>());
  eng::Application::SetVersion("2.1.0");
  RegisterCountry("fr-FR");
  std::string text =
      "v=[appVersion]&l=[appLanguage]&r=[deviceRegion]&again=[appVersion]&t=[treasureDataId]&id=["
      "deviceId]";
  KVX::KVXUtil::ReplaceStringBuilderDataParameters(text);
  EXPECT_EQ(text, "v=2.1.0&l=pt%20BR&r=fr-FR&again=2.1.0&t=&id=0000-0000-0000-0000");
  std::string plain = "no placeholders [here]";
  KVX::KVXUtil::ReplaceStringBuilderDataParameters(plain);
  EXPECT_EQ(plain, "no placeholders [here]");
}

TEST(KVXUtilDeviceTest, EuMembershipComparesWholeCountryCodes) {
  struct Case {
    const char* code;
    bool inEU;
  };
  // "T,", "E,B", "AT,B" and "A" are pieces of the list text but no country codes.
  const Case cases[] = {{"fr-FR", true},  {"de", true}, {"GB", true}, {"BV", true},
                        {"us-US", false}, {"T", false}, {"A", false}, {"E,B", false},
                        {"AT,BE", false}, {"JP", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    RegisterCountry(c.code);
    EXPECT_EQ(KVX::KVXUtil::IsCountryInEU(false, !c.inEU), c.inEU);
  }
  RegisterCountry("");
  EXPECT_TRUE(KVX::KVXUtil::IsCountryInEU(false, true));
  EXPECT_FALSE(KVX::KVXUtil::IsCountryInEU(false, false));
  RegisterCountry(nullptr);
  EXPECT_TRUE(KVX::KVXUtil::IsCountryJapan(true, true));
  RegisterCountry("jp-JP");
  EXPECT_TRUE(KVX::KVXUtil::IsCountryJapan(true, false));
}

TEST(KVXUtilDeviceTest, StorePageOpensThroughTheEngine) {
  KVX::KVXUtil::LaunchAppStorePage("com.corvel.dice");
  ASSERT_EQ(eng::Application::openedURLs().size(), 1u);
  EXPECT_EQ(eng::Application::openedURLs()[0],
            "https://play.google.com/store/apps/details?id=com.corvel.dice");
}

TEST(KVXPlatformSchemeStringsTest, FirstMatchElseTheLastEntry) {
  KVX::KVXPlatformSchemeStrings strings;
  KVX::KVXPlatformSchemeString amazon;
  amazon.value = "amazon";
  amazon.platformTypeAndroid = KVX::PlatformTypeAndroid::Amazon;
  KVX::KVXPlatformSchemeString prod;
  prod.value = "prod";
  prod.environmentType = KVX::EnvironmentType::Prod;
  strings.platformSchemeStrings = {amazon, prod};
  EXPECT_EQ(strings.value().Value(), "prod");  // neither matches (Google, Local)
  EXPECT_EQ(strings
                .GetValue(KVX::PlatformTypeiOS::Free, KVX::PlatformTypeAndroid::Amazon,
                          KVX::EnvironmentType::Dev)
                .Value(),
            "amazon");
  strings.platformSchemeStrings.clear();
  EXPECT_TRUE(strings.value().IsNull());
}

TEST(KVXPlatformSchemeStringsTest, ValidationFindsMissingAndDuplicateDevices) {
  KVX::KVXPlatformSchemeStrings strings;
  strings.OnValidate();
  EXPECT_FALSE(strings.lastValidationFailedWithMissingDevice());
  EXPECT_FALSE(strings.lastValidationFailedWithDuplicateDevice());
  strings.platformSchemeStrings.push_back({});
  strings.OnValidate();
  EXPECT_TRUE(strings.lastValidationFailedWithDuplicateDevice());
  EXPECT_FALSE(strings.lastValidationFailedWithMissingDevice());
  KVX::KVXPlatformSchemeString googleOnly;
  googleOnly.platformTypeAndroid = KVX::PlatformTypeAndroid::Google;
  strings.platformSchemeStrings = {googleOnly};
  strings.OnValidate();
  EXPECT_TRUE(strings.lastValidationFailedWithMissingDevice());
}

}  // namespace
