#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "testing/temp_data_folder.h"

namespace {

std::filesystem::path ContentFolder() {
  if (const char* source = std::getenv("CORVEL_SOURCE_DIR")) {
    return std::filesystem::path(source) / "content";
  }
  return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

constexpr std::string_view kTabletProfile = R"({
  // comments are allowed, unknown members ignored
  "note": "a landscape tablet",
  "application": {
    "platform": "IPhonePlayer",
    "version": "2.4.1",
    "productName": "Tablet Dice",
    "identifier": "com.example.tablet",
    "systemLanguage": "Japanese",
    "absoluteURL": "corvel://launch?source=push",
    "internetReachability": "ReachableViaCarrierDataNetwork",
    "splashFinished": false
  },
  "device": {
    "deviceModel": "Tablet 11",
    "deviceUniqueIdentifier": "abc-123",
    "deviceName": "Kitchen tablet",
    "systemMemorySize": 8192,
    "processorType": "ARM64",
    "processorCount": 6,
    "graphicsDeviceName": "GPU X",
    "graphicsDeviceType": "Metal",
    "operatingSystem": "TabletOS 17.1"
  },
  "screen": {
    "width": 2388,
    "height": 1668,
    "dpi": 264.5,
    "safeArea": { "x": 0, "y": 40, "width": 2388, "height": 1628 },
    "orientation": "LandscapeLeft",
    "autorotateToPortrait": false,
    "autorotateToPortraitUpsideDown": false,
    "fullScreen": false,
    "fullScreenMode": "Windowed",
    "refreshRate": { "numerator": 120, "denominator": 1 }
  }
})";

class ApplicationTest : public ::testing::Test {
 protected:
  testing_support::TempDataFolder folder_;
};

TEST_F(ApplicationTest, ProfileFileValuesAreSeenThroughTheAccessors) {
  auto profile_path = folder_.Path() / "tablet.json";
  WriteFile(profile_path, kTabletProfile);
  eng::RunConfig config;
  config.data_folder = (folder_.Path() / "data").string();
  config.content_folder = (folder_.Path() / "content").string();
  config.device_profile = profile_path.string();
  eng::Application::Configure(config);

  EXPECT_EQ(eng::Application::platform(), eng::RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(eng::Application::isMobilePlatform());
  EXPECT_FALSE(eng::Application::isEditor());
  EXPECT_EQ(eng::Application::version(), "2.4.1");
  EXPECT_EQ(eng::Application::productName(), "Tablet Dice");
  EXPECT_EQ(eng::Application::identifier(), "com.example.tablet");
  EXPECT_EQ(eng::Application::systemLanguage(), eng::SystemLanguage::Japanese);
  EXPECT_EQ(eng::Application::absoluteURL(), "corvel://launch?source=push");
  EXPECT_EQ(eng::Application::internetReachability(),
            eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_FALSE(eng::Application::splashScreenFinished());
  EXPECT_TRUE(eng::Application::isPlaying());  // left out: the default

  EXPECT_EQ(eng::DeviceInfo::deviceModel(), "Tablet 11");
  EXPECT_EQ(eng::DeviceInfo::deviceUniqueIdentifier(), "abc-123");
  EXPECT_EQ(eng::DeviceInfo::deviceName(), "Kitchen tablet");
  EXPECT_EQ(eng::DeviceInfo::systemMemorySize(), 8192);
  EXPECT_EQ(eng::DeviceInfo::processorType(), "ARM64");
  EXPECT_EQ(eng::DeviceInfo::processorCount(), 6);
  EXPECT_EQ(eng::DeviceInfo::graphicsDeviceName(), "GPU X");
  EXPECT_EQ(eng::DeviceInfo::graphicsDeviceType(), "Metal");
  EXPECT_EQ(eng::DeviceInfo::operatingSystem(), "TabletOS 17.1");

  EXPECT_EQ(eng::Screen::width(), 2388);
  EXPECT_EQ(eng::Screen::height(), 1668);
  EXPECT_FLOAT_EQ(eng::Screen::dpi(), 264.5f);
  EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{0, 40, 2388, 1628}));
  EXPECT_EQ(eng::Screen::orientation(), eng::ScreenOrientation::LandscapeLeft);
  EXPECT_FALSE(eng::Screen::autorotateToPortrait());
  EXPECT_FALSE(eng::Screen::autorotateToPortraitUpsideDown());
  EXPECT_TRUE(eng::Screen::autorotateToLandscapeLeft());
  EXPECT_FALSE(eng::Screen::fullScreen());
  EXPECT_EQ(eng::Screen::fullScreenMode(), eng::FullScreenMode::Windowed);
  EXPECT_EQ(eng::Screen::currentResolution(),
            (eng::Resolution{2388, 1668, eng::RefreshRate{120, 1}}));

  EXPECT_EQ(eng::Application::persistentDataPath(), config.data_folder);
  EXPECT_EQ(eng::Application::streamingAssetsPath(), config.content_folder);
  EXPECT_EQ(eng::Application::temporaryCachePath(), (folder_.Path() / "data" / "cache").string());
  EXPECT_TRUE(std::filesystem::is_directory(config.data_folder));
  EXPECT_TRUE(std::filesystem::is_directory(eng::Application::temporaryCachePath()));
}

TEST_F(ApplicationTest, ShippedProfilesLoad) {
  auto phone =
      eng::LoadDeviceProfile((ContentFolder() / "devices" / "phone_portrait.json").string());
  EXPECT_NE(phone.platform, eng::RuntimePlatform::Android);
  EXPECT_EQ(phone.screen_width, 1080);
  EXPECT_EQ(phone.screen_height, 2340);
  EXPECT_EQ(phone.refresh_rate, (eng::RefreshRate{60000, 1001}));
  ASSERT_TRUE(phone.safe_area.has_value());

  auto android =
      eng::LoadDeviceProfile((ContentFolder() / "devices" / "android_phone.json").string());
  EXPECT_EQ(android.platform, eng::RuntimePlatform::Android);
}

TEST_F(ApplicationTest, BrokenProfilesNameTheMember) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"application": {"platform": "Amiga"}})", "application.platform"},
      {R"({"application": {"version": 3}})", "application.version"},
      {R"({"device": {"systemMemorySize": "lots"}})", "device.systemMemorySize"},
      {R"({"device": {"processorCount": 4294967296}})", "device.processorCount"},
      {R"({"screen": {"safeArea": {"x": "left"}}})", "screen.safeArea.x"},
      {R"({"screen": {"refreshRate": {"denominator": -1}}})", "screen.refreshRate.denominator"},
      {R"({"screen": []})", "profile.screen"},
      {R"([1, 2])", "root"},
      {R"({"application": )", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      eng::ParseDeviceProfile(c.text);
      ADD_FAILURE() << "no error";
    } catch (const rt::FormatException& failure) {
      EXPECT_NE(failure.Message().find(c.message), std::string::npos) << failure.Message();
    }
  }
  EXPECT_THROW(eng::LoadDeviceProfile((folder_.Path() / "missing.json").string()),
               rt::FileNotFoundException);
}

// The free storage is that of the file system holding the data folder, as the system reports it
// there; unknown (-1) before a data folder is set.
TEST_F(ApplicationTest, FreeStorageIsTheDataFoldersFileSystemsAndUnknownWithoutAFolder) {
  EXPECT_EQ(eng::Application::freeStorageBytes(), -1);
  eng::RunConfig config;
  config.data_folder = (folder_.Path() / "data").string();
  eng::Application::Configure(config);
  const std::filesystem::space_info space = std::filesystem::space(config.data_folder);
  const int64_t free = eng::Application::freeStorageBytes();
  ASSERT_GT(free, 0);
  // Other processes may write meanwhile: within 64 MB of the system's figure.
  const int64_t system = static_cast<int64_t>(space.available);
  EXPECT_LT(free > system ? free - system : system - free, int64_t{64} * 1024 * 1024);
  EXPECT_LE(free, static_cast<int64_t>(space.capacity));
}

TEST_F(ApplicationTest, DefaultsDescribeAHeadlessRunThatIsNotAndroid) {
  EXPECT_EQ(eng::Application::platform(), eng::RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(eng::Application::isPlaying());
  EXPECT_TRUE(eng::Application::absoluteURL().empty());
  EXPECT_EQ(eng::Screen::safeArea(),
            (eng::Rect{0, 0, float(eng::Screen::width()), float(eng::Screen::height())}));
  EXPECT_TRUE(eng::Application::persistentDataPath().empty());
  EXPECT_FALSE(eng::Application::quitRequested());
}

TEST_F(ApplicationTest, SettersChangeTheValuesAndResetRestoresTheDefaults) {
  eng::Application::SetPlatform(eng::RuntimePlatform::Android);
  eng::Application::SetVersion("9.9.9");
  eng::Application::SetProductName("Dice Night");
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  eng::DeviceInfo::SetDeviceModel("Custom");
  eng::Screen::SetSize(100, 200);
  EXPECT_EQ(eng::Application::platform(), eng::RuntimePlatform::Android);
  EXPECT_EQ(eng::Application::version(), "9.9.9");
  EXPECT_EQ(eng::Application::productName(), "Dice Night");
  EXPECT_EQ(eng::Application::internetReachability(), eng::NetworkReachability::NotReachable);
  eng::Application::SetInternetReachability(
      eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(eng::Application::internetReachability(),
            eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(eng::DeviceInfo::deviceModel(), "Custom");
  EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{0, 0, 100, 200}));  // follows the size

  rt::StaticReset::ResetAll();
  eng::DeviceProfile defaults;
  EXPECT_EQ(eng::Application::platform(), defaults.platform);
  EXPECT_EQ(eng::Application::version(), defaults.version);
  EXPECT_EQ(eng::Application::productName(), defaults.product_name);
  EXPECT_EQ(eng::Application::internetReachability(), defaults.internet_reachability);
  EXPECT_EQ(eng::DeviceInfo::deviceModel(), defaults.device_model);
  EXPECT_EQ(eng::Screen::width(), defaults.screen_width);
}

TEST_F(ApplicationTest, DeepLinksReachEveryHandlerAndBecomeTheAbsoluteUrl) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  eng::Application::deepLinkActivated() += [&](std::string link) { first.push_back(link); };
  eng::Application::deepLinkActivated() +=
      [](std::string) { throw rt::InvalidOperationException("handler broke"); };
  rt::Event<std::string>::Handler later = [&](std::string link) { second.push_back(link); };
  eng::Application::deepLinkActivated() += later;

  eng::LogCapture log;
  eng::Application::ActivateDeepLink("corvel://launch?x=1");
  EXPECT_EQ(eng::Application::absoluteURL(), "corvel://launch?x=1");
  EXPECT_EQ(first, std::vector<std::string>{"corvel://launch?x=1"});
  EXPECT_EQ(second, std::vector<std::string>{"corvel://launch?x=1"});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "handler broke"));

  eng::Application::deepLinkActivated() -= later;
  eng::Application::ActivateDeepLink("corvel://parameters?y=2");
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second.size(), 1u);

  rt::StaticReset::ResetAll();
  EXPECT_TRUE(eng::Application::deepLinkActivated().IsEmpty());
}

// The link handed over may be absoluteURL() itself; a handler that changes it (or resets
// everything) must not change what the later handlers are given.
TEST_F(ApplicationTest, EveryHandlerSeesTheLinkEvenWhenAnEarlierOneChangesTheCurrentUrl) {
  std::vector<std::string> seen;
  eng::Application::deepLinkActivated() += rt::Event<std::string>::Handler([&](std::string url) {
    seen.push_back(url);
    eng::Application::SetAbsoluteURL("corvel://changed-by-a-handler-with-a-long-address");
  });
  eng::Application::deepLinkActivated() +=
      rt::Event<std::string>::Handler([&](std::string url) { seen.push_back(url); });
  eng::Application::SetAbsoluteURL("corvel://launch?x=1");
  eng::Application::ActivateDeepLink(eng::Application::absoluteURL());
  EXPECT_EQ(seen, (std::vector<std::string>{"corvel://launch?x=1", "corvel://launch?x=1"}));
}

// Every link of the client passes here, so this is where a link from outside (remote
// configuration, a server answer) is kept from starting an arbitrary handler on the device.
// The logs show where a link goes, never its path or query (codes, ids, addresses).
TEST_F(ApplicationTest, OnlyHttpsStorePagesAndMailDraftsOpenAndLogsShowTheHostOnly) {
  struct Case {
    const char* url;
    bool opened;
    const char* logged;
  };
  for (const Case& c : {
           Case{"https://store.example.com/app?code=SECRET", true, "https://store.example.com"},
           Case{"HTTPS://Store.Example.com:8443/x?code=SECRET", true, "https://store.example.com"},
           // User-info and backslashes make the browser and the checks read other hosts.
           Case{"HTTPS://User:SECRET@Store.Example.com:8443/x", false, "https:"},
           Case{"https://store.example.com\\@SECRET.example/", false, "https:"},
           Case{"market://details?id=SECRET", true, "market://details"},
           Case{"mailto:SECRET@example.com?body=SECRET", true, "mailto:"},
           Case{"http://store.example.com/app?code=SECRET", false, "http://store.example.com"},
           Case{"intent://scan/SECRET#Intent;scheme=zxing;end", false, "intent://scan"},
           Case{"file:///data/SECRET", false, "file:"},
           Case{"javascript:alert('SECRET')", false, "javascript:"},
           Case{"custom-app://open/SECRET", false, "custom-app://open"},
           Case{"SECRET", false, "(no scheme)"},
           Case{"https://", false, "https:"},
           Case{"mailto:", false, "mailto:"},
           Case{"https://example.com/a SECRET", false, "https:"},
       }) {
    SCOPED_TRACE(c.url);
    eng::Application::ClearOpenedURLs();
    eng::LogCapture log;
    EXPECT_EQ(eng::Application::CanOpenURL(c.url), c.opened);
    EXPECT_EQ(eng::Application::OpenURL(c.url), c.opened);
    const std::vector<std::string> expected =
        c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{};
    EXPECT_EQ(eng::Application::openedURLs(), expected);
    EXPECT_TRUE(log.Contains(
        c.opened ? eng::LogLevel::Info : eng::LogLevel::Warning,
        std::string("Application.OpenURL: ") + (c.opened ? "" : "refused a link to ") + c.logged));
    for (const eng::LogEntry& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find("SECRET"), std::string::npos) << entry.message;
    }
  }
}

TEST_F(ApplicationTest, OpenUrlAndQuitAreRecorded) {
  eng::Application::OpenURL("market://search?q=pub:CorvelGames");
  eng::Application::OpenURL("https://example.com/");
  EXPECT_EQ(
      eng::Application::openedURLs(),
      (std::vector<std::string>{"market://search?q=pub:CorvelGames", "https://example.com/"}));
  eng::Application::ClearOpenedURLs();
  EXPECT_TRUE(eng::Application::openedURLs().empty());

  EXPECT_FALSE(eng::Application::quitRequested());
  eng::Application::Quit(3);
  eng::Application::Quit(5);
  EXPECT_TRUE(eng::Application::quitRequested());
  EXPECT_EQ(eng::Application::quitExitCode(), 3);
}

TEST_F(ApplicationTest, LowMemoryReachesHandlers) {
  int calls = 0;
  eng::Application::lowMemory() += [&] { ++calls; };
  eng::Application::NotifyLowMemory();
  EXPECT_EQ(calls, 1);
}

TEST(ScreenTest, OrientationRequestsTurnTheScreen) {
  eng::Screen::SetSize(1080, 2340);
  eng::Screen::SetSafeArea(eng::Rect{0, 63, 1080, 2181});
  ASSERT_EQ(eng::Screen::orientation(), eng::ScreenOrientation::Portrait);

  eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(eng::Screen::orientation(), eng::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(eng::Screen::width(), 2340);
  EXPECT_EQ(eng::Screen::height(), 1080);
  EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{63, 0, 2181, 1080}));

  // Between the two landscape sides nothing swaps.
  eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeRight);
  EXPECT_EQ(eng::Screen::width(), 2340);

  // A fixed request ignores the device; auto-rotation follows it within the allowed turns.
  EXPECT_FALSE(eng::Screen::RotateDevice(eng::ScreenOrientation::Portrait));
  eng::Screen::SetOrientation(eng::ScreenOrientation::AutoRotation);
  EXPECT_EQ(eng::Screen::orientation(), eng::ScreenOrientation::LandscapeRight);
  EXPECT_EQ(eng::Screen::requestedOrientation(), eng::ScreenOrientation::AutoRotation);
  eng::Screen::SetAutorotateToPortraitUpsideDown(false);
  EXPECT_FALSE(eng::Screen::RotateDevice(eng::ScreenOrientation::PortraitUpsideDown));
  EXPECT_TRUE(eng::Screen::RotateDevice(eng::ScreenOrientation::Portrait));
  EXPECT_EQ(eng::Screen::width(), 1080);
  EXPECT_EQ(eng::Screen::height(), 2340);
}

TEST(PlatformTypesTest, NamesRoundTripAndUnknownValuesPrintAsNumbers) {
  EXPECT_EQ(eng::ToString(eng::RuntimePlatform::Android), "Android");
  EXPECT_EQ(eng::ParseRuntimePlatform("Android"), eng::RuntimePlatform::Android);
  EXPECT_EQ(eng::ToString(eng::SystemLanguage::Hindi), "Hindi");
  EXPECT_EQ(static_cast<int>(*eng::ParseSystemLanguage("Unknown")), 43);
  EXPECT_EQ(eng::ToString(static_cast<eng::ScreenOrientation>(9)), "9");
  EXPECT_FALSE(eng::ParseNetworkReachability("notreachable").has_value());
}

}  // namespace
