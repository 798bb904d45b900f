// The promotion of the maker's other apps against a loopback promotion service: the
// configuration's fetch behind the app token, its cache on disk and its MD5, the burst
// message box with its trackers and seen list, the placement of tray and results
// promotions, clicks and their lock, the badge, and the records built from the entries.
// Installed apps and store pages go through the Android bridge fakes and the engine's
// record of opened links.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/default_textures.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/http_client.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/runtime/json.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/base/kvx_user_device_info.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/kvx_framework_services_registration.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/kvx_web_image_cache.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/button_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/data_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/manager_zvm_arcade_cross_promo.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/settings_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/template_zvm_cross_promo_tray.h"
#include "testing/servers/loopback_http_server.h"

namespace cross_promo_manager_test {

namespace fs = std::filesystem;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using ZVM::CrossPromo::Data_ZVM_Cross_Promo_Get_X;
using ZVM::CrossPromo::Data_ZVM_Cross_Promo_Spot;
using ZVM::CrossPromo::Manager_ZVM_Cross_Promo;

// The image routes answer with the encoding of a real 2x2 texture, so the code under test receives
// bytes that are a PNG and not just a text with that extension.
std::string Png() {
  eng::Texture2D texture(2, 2);
  const std::vector<uint8_t> bytes = texture.EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

// Builds an object whose values are all strings, dates and ids included. Fields that depend on the
// server's address or on a test's argument are added afterwards by the callers with Set, which
// also lets a test overwrite one field of an otherwise complete entry.
rt::Json Entry(std::initializer_list<std::pair<const char*, const char*>> fields) {
  rt::Json entry = rt::Json::NewObject();
  for (const auto& [key, value] : fields) entry.AsObject().Set(key, std::string(value));
  return entry;
}

// A burst entry with every required field; images and trackers on the given server.
rt::Json BurstEntry(const std::string& base, const std::string& id,
                    const char* start = "2026-03-01 00:00:00",
                    const char* end = "2026-03-10 23:59:59") {
  // The title and description carry the <!GameName!> placeholder, which the burst test expects to
  // be replaced by the title of the running app. The default dates span days 1 to 10, so Day(5)
  // falls inside them.
  rt::Json entry = Entry({{"titleText", "Try <!GameName!> friends"},
                          {"descriptionText", "A puzzle from the makers of <!GameName!>"},
                          {"startDate", start},
                          {"endDate", end},
                          {"kochavaAttribution", "k"},
                          {"analyticsAppName", "Puzzle"},
                          {"bundleId", "com.other.puzzle"},
                          {"androidStoreUrl", "https://store.example/puzzle"}});
  // This id is what the seen list stores. Two entries that are equal except for it count as two
  // promotions, which the burst test uses to show a second box after the first.
  entry.AsObject().Set("getXId", id);
  entry.AsObject().Set("imageUrl", base + "/img/burst.png");
  entry.AsObject().Set("vqxImpressionTracker", base + "/track/impression");
  entry.AsObject().Set("vqxDismissTracker", base + "/track/dismiss");
  entry.AsObject().Set("vqxClickTracker", base + "/track/click");
  return entry;
}

// The title also names the trackers: title A gives /track/click-A and /track/seen-A. SetUp has to
// route those paths, and it has no click route for C, so a test that clicks C must add one.
rt::Json SpotEntry(const std::string& base, const std::string& title, const std::string& image,
                   const char* bundle = "com.other.app") {
  // The iOS store id is filled in although the tests run the Android branch, because a spot record
  // with an empty one is invalid there too.
  rt::Json entry = Entry({{"androidStoreUrl", "https://store.example/app"},
                          {"iOsStoreId", "123"},
                          {"kochavaAttribution", "k"}});
  entry.AsObject().Set("titleText", title);
  entry.AsObject().Set("imageUrl", base + "/img/" + image);
  // The bundle decides whether the app counts as installed: the fake package manager looks it up
  // in the fixture's installed set. The default is put there by none of the tests, so a default
  // entry leads to the store page.
  entry.AsObject().Set("androidBundleId", std::string(bundle));
  // The analytics name equals the title, so the analytics map of the tray tests is expected to
  // hold the same letters as the button texts.
  entry.AsObject().Set("analyticsAppName", title);
  entry.AsObject().Set("vqxClickTracker", base + "/track/click-" + title);
  entry.AsObject().Set("vqxImpressionTracker", base + "/track/seen-" + title);
  return entry;
}

// Counts the "internet required" prompts and drops the action passed with them, so nothing is
// retried behind a test's back. Message boxes are recorded by the base class in boxes, where tests
// read their texts and run their button actions.
class Ui : public recording_ui_manager::RecordingUIManager {
 public:
  void ShowInternetConnectionRequired(Action) override { ++internetRequired; }
  int internetRequired = 0;
};

// Each test runs a real manager and HTTP client against the loopback server. Time moves only as
// far as a test drives it: frames through driver_, the timers through DoUpdate, and the date
// through SetFixedNow where a test sets it. Tests steer the service by assigning configStatus and
// configBody, and the device by changing installed and country.
class CrossPromoTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    KVX::InstallFrameworkServicesPort();
    // Ten days since the install is well past the three days during which the tray badge is held
    // back. The badge test sets its own install times.
    KVX::KVXAppSessionInfo::freshInstallDateTime = rt::DateTime::Now() - rt::TimeSpan::FromDays(10);
    // Tests that need an offline device switch this themselves, so each one starts out reachable.
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    RegisterAndroid();
    // The configuration fetch first gets its app token here and sends it on in the
    // ApplicationToken header, where the first fetch test looks for tok-1. The far expiry keeps
    // the token valid while tests move the clock forward.
    server.Handle("GET", "/identity/token", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = "{\"token\":\"tok-1\",\"expiresAt\":\"2099-01-01T00:00:00Z\"}";
      return reply;
    });
    // Status and body are read when a request arrives, not when the route is set up. A test
    // therefore changes the answer to the next fetch by assigning the two members before it starts
    // that fetch.
    server.Handle("GET", "/cpx", [this](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = configStatus;
      reply.body = configBody;
      return reply;
    });
    for (const char* image : {"/img/a.png", "/img/b.png", "/img/c.png", "/img/burst.png"}) {
      server.Handle("GET", image, [](const HttpServerRequest&) {
        HttpServerReply reply;
        reply.body = Png();
        return reply;
      });
    }
    // Only the arrival of a tracker request matters. Tests count the requests for these paths and
    // do not look at the answers.
    for (const char* tracker :
         {"/track/impression", "/track/dismiss", "/track/click", "/track/open", "/track/click-A",
          "/track/click-B", "/track/seen-A", "/track/seen-B", "/track/seen-C"}) {
      server.Handle("GET", tracker, [](const HttpServerRequest&) { return HttpServerReply{}; });
    }
    networking = eng::SceneObject::Create("Networking")->AddComponent<KVX::KVXNetworkingManager>();
    // The base address and the request's path are joined into /identity/token, the route set up
    // above. If either part changes, the token request misses the route and the configuration
    // fetch that needs its token cannot go out.
    auto token = std::make_shared<KVX::Networking::KVXNetworkAppToken>();
    token->identityIDs.paidIdentifiers.appID = "app-1";
    token->identityIDs.paidIdentifiers.semanticVersion = "1.2.3";
    token->identityIDs.paidIdentifiers.appSharedKey = "shared";
    // The key is stored as UTF-16 little-endian bytes, two for each of its nine characters, so 18
    // in all.
    token->identityIDs.paidIdentifiers.secretKeyArray = rt::u16::ToUtf16LeBytes("SecretKey");
    token->appIdentityBaseUrl.platformSchemeStrings[0].value = server.BaseUrl() + "/identity/";
    token->appIdentityAppTokenRequest.platformSchemeStrings[0].value = "token";
    networking->corvelgamesNetworkAppToken = token;
    // The click lock runs on this timer manager. Tests pass its time by calling DoUpdate with a
    // number of seconds instead of waiting.
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    ui = eng::SceneObject::Create("UI")->AddComponent<Ui>();
    // The engine's record of opened links is global, so links left by an earlier test would
    // otherwise be counted in this one.
    eng::Application::ClearOpenedURLs();
  }
  // Lets running transfers end while the server, a member that lives until after TearDown, can
  // still answer. Then the shared client is dropped so the next test does not inherit it. With no
  // client, or one of another type, there is nothing to wait for.
  void TearDown() override {
    auto curl =
        std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
    if (curl) RunUntil([&curl] { return curl->ActiveTransfers() == 0; });
    KVX::KVXNetworkingManager::SetHttpClient(nullptr);
  }

  // Registers the Java side that the code reaches through the bridge. The callbacks capture the
  // fixture and read its members at each call, so a change to installed or country takes effect at
  // the next question without registering again.
  void RegisterAndroid() {
    activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    packages = eng::AndroidJavaObject::Fake("android.content.pm.PackageManager");
    packages.OnCall(
        "getLaunchIntentForPackage", [this](const eng::JavaArgs& args) -> eng::JavaValue {
          // Android answers null for a package that has no launch intent, and the fake does the
          // same for names outside the installed set. For the others it hands out an intent that
          // startActivity then counts as a launch.
          if (installed.count(args.at(0).As<std::string>()) == 0) return nullptr;
          auto intent = eng::AndroidJavaObject::Fake("android.content.Intent");
          intent.OnCall("addFlags", [](const eng::JavaArgs&) -> eng::JavaValue { return nullptr; });
          return intent;
        });
    activity.OnCall("getPackageManager",
                    [this](const eng::JavaArgs&) { return eng::JavaValue(packages); });
    activity.OnCall("startActivity", [this](const eng::JavaArgs&) {
      ++launched;
      return eng::JavaValue();
    });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", activity));
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
            .OnStaticCall("GetUserCountryCode",
                          [this](const eng::JavaArgs&) -> eng::JavaValue { return country; })
            .OnStaticCall("RequestDeviceAdvertisingId",
                          [this](const eng::JavaArgs&) -> eng::JavaValue {
                            // The request is only counted and brings no id. The id arrives when a
                            // test calls HandleAdvertisingIdInitiallyFetched, which lets tests
                            // place its arrival before or after the other conditions of the first
                            // fetch.
                            ++advertisingAsked;
                            return nullptr;
                          }));
  }

  // Drives frames until the condition holds and returns false after ten seconds. The condition is
  // checked before the first frame, so one that already holds costs no frame. The limit uses the
  // steady clock, which SetFixedNow does not touch, and the short sleep leaves time for the
  // network to progress between frames.
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      driver_.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Compares the path without its query; the full text with the query is in target. The copies
  // keep the order of the server's list, so index 1 is the second request for that path.
  std::vector<HttpServerRequest> RequestsFor(const std::string& path) const {
    std::vector<HttpServerRequest> found;
    for (const HttpServerRequest& request : server.Requests()) {
      if (request.path == path) found.push_back(request);
    }
    return found;
  }
  // Drives frames until the loopback server saw n requests for path (and then a few more
  // frames for their answers).
  bool WaitForRequests(const std::string& path, size_t n) {
    // The number n is a total for the whole test, not a number of new requests. If that many have
    // already arrived the wait ends at once, so a test that expects no further request has to
    // compare the exact count afterwards.
    const bool reached = RunUntil([&] { return RequestsFor(path).size() >= n; });
    auto curl =
        std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
    // The server sees a request before the client has its answer. Waiting for the transfers to
    // end, and then for three more frames, lets the manager handle the answer before the test
    // looks at it. Only the first wait decides the result.
    RunUntil([&curl] { return !curl || curl->ActiveTransfers() == 0; });
    driver_.Tick(3);
    return reached;
  }

  // Sets the endpoint directly on the component, before Initialize reads it. The template names
  // every placeholder that the first fetch test checks. Without an endpoint, Initialize wipes the
  // cached state instead.
  Manager_ZVM_Cross_Promo* MakeManager(bool withEndpoint = true) {
    auto* manager = eng::SceneObject::Create("CrossPromo")->AddComponent<Manager_ZVM_Cross_Promo>();
    if (withEndpoint) {
      manager->_cachedEndpointUrl =
          server.BaseUrl() +
          "/cpx?v=[configValidationId]&b=[burstImageSize]&t=[trayImageSize]"
          "&r=[resultsImageSize]&d=[deviceId]&lat=[latEnabled]";
    }
    return manager;
  }
  // Initialize, the advertising id and the remote parameters: the first fetch.
  void StartFetching(Manager_ZVM_Cross_Promo* manager) {
    // Here the advertising id comes before the parameters, so the last call starts the fetch. The
    // first fetch test gives them in the other order, and there the id starts it: whichever comes
    // last does.
    manager->Initialize("udid");
    KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("ad-1", true, nullptr);
    manager->HandleAdParamsReady();
  }
  std::string ConfigPath() const {
    // Must name the file the manager itself writes, since tests both plant a file here and check
    // the one written after a fetch. The downloaded images lie in the images folder beside it.
    return (fs::path(eng::Application::persistentDataPath()) / "xpromo" / "xpromoconfig.json")
        .string();
  }
  // Builds the body the service sends. Bursts are a plain array under getx, while the tray and the
  // results screen are objects holding their promotions beside a badge id, or a reset id, that
  // steers them.
  std::string Config(const std::vector<rt::Json>& getx, const std::vector<rt::Json>& tray,
                     const std::vector<rt::Json>& results, const char* badge = "badge-1",
                     const char* resetIndex = "r1") const {
    rt::Json config = rt::Json::NewObject();
    // The space is there on purpose: when this id is sent back in the next fetch it must appear
    // encoded, as v%201.
    config.AsObject().Set("validationId", std::string("v 1"));
    rt::Json getxArray = rt::Json::NewArray();
    for (const rt::Json& entry : getx) getxArray.AsArray().push_back(entry);
    config.AsObject().Set("getx", getxArray);
    rt::Json trayObject = rt::Json::NewObject();
    trayObject.AsObject().Set("badgeId", std::string(badge));
    trayObject.AsObject().Set("vqxTrayOpenTracker", server.BaseUrl() + "/track/open");
    rt::Json trayArray = rt::Json::NewArray();
    for (const rt::Json& entry : tray) trayArray.AsArray().push_back(entry);
    trayObject.AsObject().Set("promotions", trayArray);
    config.AsObject().Set("tray", trayObject);
    rt::Json resultsObject = rt::Json::NewObject();
    // The results rotation goes on while this id stays the same and starts again from the first
    // promotion when it changes.
    resultsObject.AsObject().Set("resetIndexId", std::string(resetIndex));
    rt::Json resultsArray = rt::Json::NewArray();
    for (const rt::Json& entry : results) resultsArray.AsArray().push_back(entry);
    resultsObject.AsObject().Set("promotions", resultsArray);
    config.AsObject().Set("resultscreen", resultsObject);
    return config.ToString();
  }
  // A manager that fetched configBody (200) and has its images downloaded.
  Manager_ZVM_Cross_Promo* FetchedManager(bool useTray = true) {
    // The tray flag is set before the fetch because handling the answer depends on it. No ad tags
    // are set, so the promotions are loaded but assigned to no tag until a test adds tags and
    // loads again.
    Manager_ZVM_Cross_Promo* manager = MakeManager();
    manager->_cachedUseCPXForTray = useTray;
    StartFetching(manager);
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a pointer. A failed wait is reported and the test carries on.
    EXPECT_TRUE(WaitForRequests("/cpx", 1));
    EXPECT_TRUE(
        RunUntil([&] { return manager->crossPromoImageCache->imagesDownloading().empty(); }));
    driver_.Tick(3);
    return manager;
  }

  testing_support::FrameDriver driver_;
  testing_support::LoopbackHttpServer server;
  eng::ObjPtr<KVX::KVXNetworkingManager> networking;
  // Raw pointers to components of scene objects that SetUp creates. The fixture reads them but
  // does not delete them.
  KVX::KVXTimerManager* timers = nullptr;
  Ui* ui = nullptr;
  eng::AndroidJavaObject activity;
  eng::AndroidJavaObject packages;
  std::set<std::string> installed;
  std::string country = "US";
  // Counts calls to startActivity, that is, apps opened by their package. Opened links are
  // recorded separately by the engine, so tests can tell the two ways of opening an app apart.
  int launched = 0;
  int advertisingAsked = 0;
  // The answer of the configuration route, read at each request. A test that leaves the body unset
  // gets an empty one, which the manager treats as nothing to write.
  int configStatus = 200;
  std::string configBody;
};

// Plants a cached file, an image and a seen list, and expects Initialize alone to remove them when
// no endpoint is configured.
TEST_F(CrossPromoTest, AnEmptyEndpointWipesTheCachedConfigurationImagesAndSeenList) {
  fs::create_directories(fs::path(ConfigPath()).parent_path() / "images");
  { std::ofstream(ConfigPath()) << "{}"; }
  const fs::path image = fs::path(ConfigPath()).parent_path() / "images" / "old.png";
  { std::ofstream(image) << "png"; }
  Manager_ZVM_Cross_Promo* manager = MakeManager(false);
  manager->seenGetXOrdered = {"a", "b"};
  manager->cpxBurstConfigured = true;
  manager->Initialize("udid");
  EXPECT_FALSE(fs::exists(ConfigPath()));
  EXPECT_FALSE(fs::exists(image));
  EXPECT_TRUE(manager->seenGetXOrdered.empty());
  EXPECT_FALSE(manager->cpxBurstConfigured);
  // Both signals that normally start the first fetch are given as well, so the absence of a
  // request is due to the empty endpoint and not to a missing condition.
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("ad-1", true, nullptr);
  manager->HandleAdParamsReady();
  driver_.Tick(3);
  EXPECT_TRUE(RequestsFor("/cpx").empty());
}

TEST_F(CrossPromoTest,
       TheFirstFetchWaitsForTheAdvertisingIdAndTheParametersAndSendsTheExpandedTemplate) {
  configBody = Config({}, {}, {});
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  // The sizes end in a half to show the rounding, which goes to the nearest even number: 100.5
  // becomes 100 and 50.5 becomes 50, but 101.5 becomes 102. The request must then read b=100x50
  // and t=102x50. The results size is left unset and is sent as 0x0.
  manager->phoneBurstImageSize = {100.5f, 50.5f};
  manager->phoneTrayImageSize = {101.5f, 50.0f};
  manager->Initialize("udid");
  // The parameters come first here, and five frames pass without a request because the advertising
  // id is still missing.
  manager->HandleAdParamsReady();
  driver_.Tick(5);
  EXPECT_TRUE(RequestsFor("/cpx").empty()) << "no advertising id yet";
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("ad-1", true, nullptr);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  const HttpServerRequest request = RequestsFor("/cpx")[0];
  EXPECT_EQ(request.target, "/cpx?v=&b=100x50&t=102x50&r=0x0&d=&lat=False")
      << "no device id without consent";
  EXPECT_EQ(request.Header("ApplicationToken"), "tok-1");
  ASSERT_TRUE(fs::exists(ConfigPath()));
  // Read in binary so that no line ending is translated: the cached file must equal the body byte
  // for byte, since its MD5 is compared with the stored one when it is loaded.
  std::ifstream file(ConfigPath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), configBody);
  EXPECT_EQ(manager->vqCrossPromoConfigMD5, KVX::KVXUtil::CalcMD5(configBody));
  EXPECT_NE(manager->lastSuccessfulSync, rt::DateTime());
  // The digest is saved with the player's data, apart from the file itself. That is how a later
  // start can tell whether the file on disk is still the one that was fetched.
  KVX::KVXDictionaryStorage storage;
  manager->SaveMyData(&storage);
  EXPECT_EQ(storage.GetString("VQCrossPromoConfigMD5").Value(), KVX::KVXUtil::CalcMD5(configBody));
  // With the player's consent the device id goes too; the validation id comes back encoded.
  KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
  // Asks for a fetch directly, without the waiting time that applies to a resume. Compared with
  // the first request, only the device id differs: ad-1 now stands where nothing was sent before
  // the consent.
  manager->DownloadCacheNextCpxConfig();
  ASSERT_TRUE(WaitForRequests("/cpx", 2));
  EXPECT_EQ(RequestsFor("/cpx")[1].target, "/cpx?v=&b=100x50&t=102x50&r=0x0&d=ad-1&lat=False");
}

TEST_F(CrossPromoTest, AChangedCachedFileIsNotLoaded) {
  configBody = Config({BurstEntry(server.BaseUrl(), "g1")}, {}, {});
  Manager_ZVM_Cross_Promo* first = FetchedManager();
  const std::string md5 = first->vqCrossPromoConfigMD5;
  // The first manager is destroyed so that the ones built below work only from the file and the
  // digest.
  eng::DestroyImmediate(first->GetSceneObject());
  // The unchanged file is tried first, because the change made in the second round stays on disk.
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "as written");
    // One space after the JSON leaves its meaning as it was and changes only the digest, so a
    // refusal must come from the MD5 check and not from a parse error. The temporary stream closes
    // at the end of the statement, which puts the space on disk before the load.
    if (changed) std::ofstream(ConfigPath(), std::ios::app) << " ";
    Manager_ZVM_Cross_Promo* manager = MakeManager();
    // Stands in for LoadMyData, which would bring the digest from the saved data.
    manager->vqCrossPromoConfigMD5 = md5;
    manager->LoadLocalCpxConfig(Manager_ZVM_Cross_Promo::Burst);
    EXPECT_EQ(manager->cpxBurstConfigured, !changed);
    EXPECT_EQ(manager->activeGetX.size(), changed ? 0u : 1u);
    eng::DestroyImmediate(manager->GetSceneObject());
  }
}

TEST_F(CrossPromoTest, NoContentStampsTheSyncKeepsTheFileAndReloadsTheTray) {
  configBody = Config({}, {SpotEntry(server.BaseUrl(), "A", "a.png")}, {});
  Manager_ZVM_Cross_Promo* manager = FetchedManager();
  // The tag is added and the list emptied only after the first fetch, so a promotion found under
  // tray0 later can have come only from a reload.
  manager->crossPromoAdTags = {"tray0"};
  manager->trayPromos.clear();
  configStatus = 204;
  // Reset to the default value so that the stamp set by the second fetch can be seen.
  manager->lastSuccessfulSync = rt::DateTime();
  manager->DownloadCacheNextCpxConfig();
  ASSERT_TRUE(WaitForRequests("/cpx", 2));
  // The first 13 characters run from the slash to the ampersand behind the validation id, so the
  // rest of the expanded template plays no part in this check.
  EXPECT_EQ(RequestsFor("/cpx")[1].target.substr(0, 13), "/cpx?v=v%201&")
      << "the loaded validation id, encoded";
  EXPECT_NE(manager->lastSuccessfulSync, rt::DateTime());
  EXPECT_TRUE(fs::exists(ConfigPath()));
  ASSERT_EQ(manager->trayPromos.size(), 1u) << "reloaded from the kept file";
  EXPECT_EQ(manager->GetCrossPromoButtonText("tray0"), "A");
}

// Two fetches are compared by the traces they leave: the digest, the tray list, the two time
// stamps and a stray image. The empty answer must leave the digest, the list and the image alone,
// while the failed one reloads the list and removes the image.
TEST_F(CrossPromoTest, AnEmptyBodyWritesNothingAndAFailureOnlyStampsTheAttempt) {
  configBody = Config({}, {SpotEntry(server.BaseUrl(), "A", "a.png")}, {});
  Manager_ZVM_Cross_Promo* manager = FetchedManager();
  const std::string md5 = manager->vqCrossPromoConfigMD5;
  // An empty body: no write, no reload, no clean-up.
  configBody.clear();
  // The emptied list and the stray image below are probes. A reload would fill the list again, and
  // a clean-up would delete the image, which belongs to no promotion.
  manager->trayPromos.clear();
  const fs::path stray = fs::path(manager->crossPromoImageCache->cacheFilepath()) / "stray.png";
  { std::ofstream(stray) << "x"; }
  manager->DownloadCacheNextCpxConfig();
  ASSERT_TRUE(WaitForRequests("/cpx", 2));
  EXPECT_EQ(manager->vqCrossPromoConfigMD5, md5);
  EXPECT_TRUE(manager->trayPromos.empty());
  EXPECT_TRUE(fs::exists(stray));
  // A failure: only the attempt is stamped; the sets are reloaded and unused images go.
  configStatus = 500;
  configBody = "oops";
  const rt::DateTime success = manager->lastSuccessfulSync;
  // Fixes the clock five minutes ahead. The stamp of the attempt can then be compared for equality
  // with the current time, and it cannot be mistaken for the earlier time of the success.
  rt::DateTime::SetFixedNow(rt::DateTime::UtcNow() + rt::TimeSpan::FromMinutes(5));
  manager->DownloadCacheNextCpxConfig();
  ASSERT_TRUE(WaitForRequests("/cpx", 3));
  EXPECT_EQ(manager->lastSuccessfulSync, success);
  EXPECT_EQ(manager->lastAttemptedSync, KVX::KVXDateTime::Now());
  EXPECT_EQ(manager->vqCrossPromoConfigMD5, md5);
  // The one promotion comes from the file of the first fetch. The body of the failed answer was
  // not written, as the unchanged digest shows.
  EXPECT_EQ(manager->trayPromos.size(), 1u);
  EXPECT_FALSE(fs::exists(stray));
}

// Both waiting times are tested at their limit and just past it, with the clock fixed so that the
// limits are exact. The ten minutes count from the last attempt and the twelve hours from the last
// success.
TEST_F(CrossPromoTest, ResumesFetchTwelveHoursAfterASuccessOrTenMinutesAfterAFailedFirstAttempt) {
  configStatus = 500;
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 4, 12, 0, 0, rt::DateTimeKind::Utc));
  StartFetching(manager);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  // The requests member is the total the server must have seen by then, the first fetch included.
  struct Step {
    double minutesLater;
    size_t requests;
  };
  // At exactly 10 minutes the total stays at 1, and at 10.5 the resume fetches. That second
  // attempt fails too, and its own stamp is then the time of this step.
  for (const Step step : {Step{10, 1}, Step{10.5, 2}}) {
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 4, 12, 0, 0, rt::DateTimeKind::Utc) +
                              rt::TimeSpan::FromMinutes(step.minutesLater));
    eng::Application::NotifyPause(false);
    // The result is left unchecked because a step that expects no fetch is satisfied at once. The
    // exact count on the next line decides.
    WaitForRequests("/cpx", step.requests);
    EXPECT_EQ(RequestsFor("/cpx").size(), step.requests) << step.minutesLater;
  }
  configStatus = 200;
  configBody = Config({}, {}, {});
  // Sets the success by hand, at the time the clock shows after the second attempt. From here the
  // twelve hours must replace the ten minutes.
  manager->lastSuccessfulSync = KVX::KVXDateTime::Now();
  const rt::DateTime success = manager->lastSuccessfulSync;
  // At 720 minutes the last attempt is far more than ten minutes old, yet nothing is fetched,
  // because a success is on record and exactly twelve hours are not enough. One minute later the
  // third request goes out.
  for (const Step step : {Step{12 * 60, 2}, Step{12 * 60 + 1, 3}}) {
    rt::DateTime::SetFixedNow(success + rt::TimeSpan::FromMinutes(step.minutesLater));
    eng::Application::NotifyPause(false);
    WaitForRequests("/cpx", step.requests);
    EXPECT_EQ(RequestsFor("/cpx").size(), step.requests) << step.minutesLater;
  }
}

// The bursts take the app's name from the running app manager, so only GetAppTitle matters here.
// The other overrides are there because the class must be concrete.
class DiceApp : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Rollmere"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

rt::DateTime Day(int day, int hour = 12) {
  return rt::DateTime(2026, 3, day, hour, 0, 0);
}

// Walks two bursts through their whole life: too early, shown at the first second, declined, held
// back for an installed app, shown at the last second, clicked, all seen, and offline. The two
// entries differ only in their id, so the seen list alone decides which one comes next.
TEST_F(CrossPromoTest, ABurstShowsOnItsStartAndEndDateOnceAndNotWhenItsAppIsInstalled) {
  eng::SceneObject::Create("App")->AddComponent<DiceApp>();
  configBody =
      Config({BurstEntry(server.BaseUrl(), "g1", "2026-03-02 00:00:00", "2026-03-05 23:59:59"),
              BurstEntry(server.BaseUrl(), "g2", "2026-03-02 00:00:00", "2026-03-05 23:59:59")},
             {}, {});
  // The first manager only fetches the file and the images and saves its data. The second one
  // loads that data, so its digest matches the file and Initialize takes the bursts from disk, as
  // on a later start of the app.
  Manager_ZVM_Cross_Promo* first = FetchedManager();
  KVX::KVXDictionaryStorage storage;
  first->SaveMyData(&storage);
  eng::DestroyImmediate(first->GetSceneObject());
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  manager->LoadMyData(&storage);
  // Must be set before Initialize, which would delete the cached file if the endpoint were empty.
  manager->_cachedEndpointUrl = server.BaseUrl() + "/cpx";
  manager->Initialize("udid");  // the bursts of the cached file
  ASSERT_TRUE(manager->cpxBurstConfigured);
  ASSERT_EQ(manager->activeGetX.size(), 2u);

  EXPECT_FALSE(manager->DisplayBurstPromotionForDate(rt::DateTime(2026, 3, 1, 23, 59, 59)))
      << "before its start";
  // Both ends of the span belong to it: this is the very second of the start, and the second box
  // below is shown at the very second of the end.
  EXPECT_TRUE(manager->DisplayBurstPromotionForDate(rt::DateTime(2026, 3, 2, 0, 0, 0)))
      << "on its start";
  ASSERT_EQ(ui->boxes.size(), 1u);
  // A copy, because the next box is added to the same vector, and its growth could leave a
  // reference dangling.
  const KVX::KVXMessageBoxConfig box = ui->boxes[0];
  EXPECT_EQ(box.headerText, "Try Rollmere friends");
  EXPECT_EQ(box.bodyText, "A puzzle from the makers of Rollmere");
  EXPECT_EQ(box.button1Text, KVX::Localization::LocStringExtentions::Get(
                                 KVX::Localization::LocKeyFromName("ZVM_NO_THANKS")));
  EXPECT_EQ(box.button2Text, KVX::Localization::LocStringExtentions::Get(
                                 KVX::Localization::LocKeyFromName("ZVM_PLAY_NOW")));
  EXPECT_EQ(box.button1Color, eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(box.button2Color, eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
  ASSERT_NE(box.iconTexture, nullptr);
  // The id is recorded when the box is shown, before a button is pressed. A player who closes the
  // app without answering will not see the same burst again.
  EXPECT_EQ(manager->seenGetXOrdered, std::vector<std::string>{"g1"});
  ASSERT_TRUE(WaitForRequests("/track/impression", 1));
  box.button1Action();
  ASSERT_TRUE(WaitForRequests("/track/dismiss", 1));

  // Only g2 is left unseen, and its app is now installed. It is skipped without being marked as
  // seen: once the app is gone it is shown after all, so the question is asked anew for each
  // display and not remembered from the load.
  installed.insert("com.other.puzzle");
  EXPECT_FALSE(manager->DisplayBurstPromotionForDate(rt::DateTime(2026, 3, 5, 23, 59, 59)))
      << "installed";
  installed.clear();
  EXPECT_TRUE(manager->DisplayBurstPromotionForDate(rt::DateTime(2026, 3, 5, 23, 59, 59)))
      << "g2 on its end";
  EXPECT_FALSE(manager->DisplayBurstPromotionForDate(rt::DateTime(2026, 3, 4, 12, 0, 0)))
      << "both seen";
  ASSERT_EQ(ui->boxes.size(), 2u);
  // The second button is the accepting one. It reports the click tracker and opens the store page,
  // while the first button above reported the dismissal.
  ui->boxes[1].button2Action();
  ASSERT_TRUE(WaitForRequests("/track/click", 1));
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://store.example/puzzle"});
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  // Forgets both ids so that both bursts are open again and within their dates. Only the missing
  // connection is left as a reason to refuse.
  manager->seenGetXOrdered.clear();
  EXPECT_FALSE(manager->DisplayBurstPromotionForDate(rt::DateTime(2026, 3, 4, 12, 0, 0)))
      << "offline";
}

TEST_F(CrossPromoTest, TheSeenListKeepsThirtyIdsEachFollowedByTheSeparator) {
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  KVX::KVXDictionaryStorage stored;
  // Cutting off the first three characters leaves a text that starts with a separator, has two
  // between neighbouring ids and ends with one. Splitting it yields empty pieces at the front, in
  // the middle and at the end, and the list must still hold exactly the 30 ids.
  std::string text = std::string("\x02") + "x";
  for (int i = 1; i <= 30; ++i) text += std::string("\x02\x02") + "id" + std::to_string(i);
  stored.SetString("SeenGetXPromos", text.substr(3) + "\x02");
  manager->LoadMyData(&stored);
  manager->_cachedEndpointUrl = server.BaseUrl() + "/cpx";
  ASSERT_EQ(manager->seenGetXOrdered.size(), 30u) << "empty pieces dropped";
  EXPECT_EQ(manager->seenGetXOrdered.front(), "id1");
  // A 31st: shown through a burst of its own.
  configBody = Config({BurstEntry(server.BaseUrl(), "id31")}, {}, {});
  // The burst's image must be on disk and the burst part loaded before the box can be shown. Hence
  // the wait for the downloads and the explicit load below.
  manager->cpxBurstConfigured = true;
  StartFetching(manager);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  ASSERT_TRUE(RunUntil([&] { return manager->crossPromoImageCache->imagesDownloading().empty(); }));
  manager->LoadLocalCpxConfig(Manager_ZVM_Cross_Promo::Burst);
  ASSERT_TRUE(manager->DisplayBurstPromotionForDate(Day(5)));
  // The list grows to 31 and loses its oldest entry, id1, so it now runs from id2 to id31. The
  // order of display is what makes the front the oldest.
  ASSERT_EQ(manager->seenGetXOrdered.size(), 30u);
  EXPECT_EQ(manager->seenGetXOrdered.front(), "id2") << "the oldest dropped";
  EXPECT_EQ(manager->seenGetXOrdered.back(), "id31");
  KVX::KVXDictionaryStorage saved;
  manager->SaveMyData(&saved);
  std::string expected;
  // The saved form puts the separator after each id, the last one included, so it ends with a
  // separator and not with id31.
  for (int i = 2; i <= 31; ++i) expected += "id" + std::to_string(i) + "\x02";
  EXPECT_EQ(saved.GetString("SeenGetXPromos").Value(), expected);
}

TEST_F(CrossPromoTest, TrayTagsNeverShareAPromotionAndAnUnassignedTagShowsNothing) {
  configBody = Config(
      {}, {SpotEntry(server.BaseUrl(), "A", "a.png"), SpotEntry(server.BaseUrl(), "B", "b.png")},
      {});
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  // Three tags for two promotions. Assignment follows the order of the tags, so tray2 goes
  // without.
  manager->crossPromoAdTags = {"tray0", "tray1", "tray2"};
  manager->_cachedUseCPXForTray = true;
  // The listener is added before the fetch starts because a tag is announced while the answer and
  // its image are handled. One added later could miss it.
  std::vector<std::string> ready;
  manager->CrossPromoAdReady +=
      rt::Delegate<void(std::string)>([&ready](std::string tag) { ready.push_back(tag); });
  StartFetching(manager);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  ASSERT_TRUE(RunUntil([&] { return ready.size() == 2; }));
  EXPECT_EQ(ready, (std::vector<std::string>{"tray0", "tray1"}));
  EXPECT_EQ(manager->GetCrossPromoButtonText("tray0"), "A");
  EXPECT_EQ(manager->GetCrossPromoButtonText("tray1"), "B");
  EXPECT_TRUE(manager->IsCrossPromoAdReady("tray1"));
  EXPECT_FALSE(manager->IsCrossPromoAdReady("tray2")) << "nothing left";
  EXPECT_EQ(manager->GetCrossPromoButtonText("tray2"), "");
  // A tag without a promotion answers with an empty text and the engine's white texture, not with
  // a null pointer.
  EXPECT_EQ(manager->GetCrossPromoSpotImage("tray2"), eng::WhiteTexture());
  EXPECT_NE(manager->GetCrossPromoSpotImage("tray0"), eng::WhiteTexture());
  // With false the map leads from each assigned tag to its promotion and leaves tray2 out. With
  // true it holds the single animation entry instead.
  const auto parameters = manager->GetCrossPromoTrayAnalyticParameters(false);
  EXPECT_EQ(parameters, (Manager_ZVM_Cross_Promo::TagMap{{"tray0", "A"}, {"tray1", "B"}}));
  EXPECT_EQ(manager->GetCrossPromoTrayAnalyticParameters(true),
            (Manager_ZVM_Cross_Promo::TagMap{{"cp_animation", "None"}}));
}

TEST_F(CrossPromoTest, TheSingleResultsSpotRotatesPerImpressionAndANewResetIdRestarts) {
  configBody =
      Config({}, {},
             {SpotEntry(server.BaseUrl(), "A", "a.png"), SpotEntry(server.BaseUrl(), "B", "b.png"),
              SpotEntry(server.BaseUrl(), "C", "c.png")});
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  manager->crossPromoAdTags = {"result0"};
  manager->_cachedUseCPXForTray = true;
  StartFetching(manager);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  ASSERT_TRUE(RunUntil([&] { return manager->IsCrossPromoAdReady("result0"); }));
  std::vector<std::string> shown;
  // Each round reads the promotion, reports it as seen and reloads the tag. The impression moves
  // the rotation on and the reload makes the next promotion visible. With three promotions the
  // fourth round is back at A.
  for (int i = 0; i < 4; ++i) {
    shown.push_back(manager->GetCrossPromoButtonText("result0"));
    manager->CrossPromoSpotImpression("result0");
    manager->ReloadCrossPromoAd("result0");
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "A"}));
  // After four rounds the tag stands at B, and this one more impression takes it to C. From there
  // plain rotation would lead to A only after another impression, so the A that follows the fetch
  // below shows the restart.
  manager->CrossPromoSpotImpression("result0");
  manager->ReloadCrossPromoAd("result0");
  ASSERT_EQ(manager->GetCrossPromoButtonText("result0"), "C");
  configBody =
      Config({}, {},
             {SpotEntry(server.BaseUrl(), "A", "a.png"), SpotEntry(server.BaseUrl(), "B", "b.png"),
              SpotEntry(server.BaseUrl(), "C", "c.png")},
             "badge-1", "r2");
  manager->DownloadCacheNextCpxConfig();
  ASSERT_TRUE(WaitForRequests("/cpx", 2));
  ASSERT_TRUE(RunUntil([&] { return manager->IsCrossPromoAdReady("result0"); }));
  EXPECT_EQ(manager->GetCrossPromoButtonText("result0"), "A") << "a new reset id";
}

// Follows the lock through its ways of ending, by time and by a resume. Clicks are counted by the
// listener, so an ignored click leaves the count as it was.
TEST_F(CrossPromoTest, ASecondClickWithinThreeSecondsDoesNothingUntilPauseAndResume) {
  configBody = Config(
      {}, {SpotEntry(server.BaseUrl(), "A", "a.png"), SpotEntry(server.BaseUrl(), "B", "b.png")},
      {});
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  manager->crossPromoAdTags = {"tray0", "tray1"};
  manager->_cachedUseCPXForTray = true;
  StartFetching(manager);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  ASSERT_TRUE(RunUntil([&] { return manager->IsCrossPromoAdReady("tray1"); }));
  int clicks = 0;
  manager->promoSpotClicked +=
      rt::Delegate<void(std::string, const Data_ZVM_Cross_Promo_Spot*, bool)>(
          [&clicks](std::string, const Data_ZVM_Cross_Promo_Spot*, bool) { ++clicks; });
  // The first click is accepted and takes the lock. The second one, on another tag, arrives with
  // no time passed and is dropped, so one lock covers all tags.
  manager->CrossPromoAdClick("tray0");
  manager->CrossPromoAdClick("tray1");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(eng::Application::openedURLs().size(), 1u);
  // Moves the timers 2.9 seconds on, just short of the three seconds of the lock.
  timers->DoUpdate(KVX::KVXTimeVals(2.9f, 2.9f));
  manager->CrossPromoAdClick("tray1");
  EXPECT_EQ(clicks, 1) << "still locked";
  eng::Application::NotifyPause(true);
  eng::Application::NotifyPause(false);
  manager->CrossPromoAdClick("tray1");
  EXPECT_EQ(clicks, 2) << "a resume lifts the lock";
  // The click after the resume took the lock again. These 3.1 seconds let it run out, so the next
  // click meets no lock.
  timers->DoUpdate(KVX::KVXTimeVals(3.1f, 3.1f));
  // This call finds no promotion and still takes the lock, which is why the click on tray0 right
  // after it is not counted.
  manager->CrossPromoAdClick("nothing here");  // locks without a promotion
  manager->CrossPromoAdClick("tray0");
  EXPECT_EQ(clicks, 2);
  ASSERT_TRUE(WaitForRequests("/track/click-A", 1));
  ASSERT_TRUE(WaitForRequests("/track/click-B", 1));
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  // The clicks above may have left the lock in place. Letting it run out makes sure that the last
  // click reaches the check for a connection.
  timers->DoUpdate(KVX::KVXTimeVals(3.1f, 3.1f));
  manager->CrossPromoAdClick("tray0");
  EXPECT_EQ(ui->internetRequired, 1) << "the store needs the internet";
}

TEST_F(CrossPromoTest, ANewBadgeIdBadgesOnlyThreeDaysAfterInstallAndNotAfterItWasCleared) {
  // The badge id is set by hand, so the test needs no fetch. The badge depends on this id, on the
  // last one cleared and on the time since the install.
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  manager->currentTrayBadgeId = "badge-1";
  // At 71 hours the badge is held back and at 72 it shows, so the limit of three days is itself
  // included.
  KVX::KVXAppSessionInfo::freshInstallDateTime =
      KVX::KVXDateTime::Now() - rt::TimeSpan::FromHours(71);
  EXPECT_FALSE(manager->ShouldBadgeCrossPromoTray());
  KVX::KVXAppSessionInfo::freshInstallDateTime =
      KVX::KVXDateTime::Now() - rt::TimeSpan::FromHours(72);
  EXPECT_TRUE(manager->ShouldBadgeCrossPromoTray());
  // Clearing remembers the current id as used, which is saved as LastUsedBadgeID and so outlives a
  // restart. A badge returns only when the service sends a different id, as badge-2 shows.
  manager->ClearCrossPromoTrayBadge();
  EXPECT_FALSE(manager->ShouldBadgeCrossPromoTray());
  KVX::KVXDictionaryStorage storage;
  manager->SaveMyData(&storage);
  EXPECT_EQ(storage.GetString("LastUsedBadgeID").Value(), "badge-1");
  manager->currentTrayBadgeId = "badge-2";
  EXPECT_TRUE(manager->ShouldBadgeCrossPromoTray());
}

// A manager destroyed from inside its own events or while its fetch is in flight stops there.
TEST_F(CrossPromoTest, AManagerDestroyedFromInsideItsCallbacksStopsThere) {
  // Names the moment at which the manager goes. Each case builds a manager of its own, and the
  // first two and the third are hit from inside an event the manager is still raising.
  enum class Where { AdReady, Clicked, BurstShown, FetchInFlight };
  for (const Where where :
       {Where::AdReady, Where::Clicked, Where::BurstShown, Where::FetchInFlight}) {
    SCOPED_TRACE(static_cast<int>(where));
    configBody = Config(
        {BurstEntry(server.BaseUrl(), "g1")},
        {SpotEntry(server.BaseUrl(), "A", "a.png"), SpotEntry(server.BaseUrl(), "B", "b.png")}, {});
    Manager_ZVM_Cross_Promo* manager = MakeManager();
    manager->crossPromoAdTags = {"tray0", "tray1"};
    manager->_cachedUseCPXForTray = true;
    // Kept because the listeners destroy the scene object, and the manager pointer must not be
    // followed after that.
    eng::SceneObject* object = manager->GetSceneObject();
    int heard = 0;
    if (where == Where::AdReady) {
      // Two tags could be filled, so a manager that went on after its listener returned would
      // raise this event twice. The count must stay at 1.
      manager->CrossPromoAdReady += rt::Delegate<void(std::string)>([&](std::string) {
        ++heard;
        eng::DestroyImmediate(object);
      });
    }
    StartFetching(manager);
    if (where == Where::FetchInFlight) {
      eng::DestroyImmediate(object);
      // Requests add up over the cases of the loop, so each case waits for one more than have
      // arrived so far. The request still reaches the server, and its answer then finds no
      // manager.
      ASSERT_TRUE(WaitForRequests("/cpx", RequestsFor("/cpx").size() + 1));
      EXPECT_FALSE(Manager_ZVM_Cross_Promo::instance());
      continue;
    }
    ASSERT_TRUE(WaitForRequests("/cpx", RequestsFor("/cpx").size() + 1));
    if (where == Where::AdReady) {
      ASSERT_TRUE(RunUntil([&] { return heard > 0; }));
      driver_.Tick(3);
      EXPECT_EQ(heard, 1) << "the second tag is not assigned by a dead manager";
      continue;
    }
    ASSERT_TRUE(RunUntil([&] { return manager->IsCrossPromoAdReady("tray1"); }));
    if (where == Where::Clicked) {
      manager->promoSpotClicked +=
          rt::Delegate<void(std::string, const Data_ZVM_Cross_Promo_Spot*, bool)>(
              [&](std::string, const Data_ZVM_Cross_Promo_Spot*, bool) {
                ++heard;
                eng::DestroyImmediate(object);
              });
      // The event is raised before the link is opened. The listener ends the manager in between,
      // so no link may follow.
      manager->CrossPromoAdClick("tray0");
      EXPECT_TRUE(eng::Application::openedURLs().empty()) << "nothing opened by a dead manager";
    } else {
      manager->LoadLocalCpxConfig(Manager_ZVM_Cross_Promo::Burst);
      manager->burstImpression += rt::Delegate<void(const Data_ZVM_Cross_Promo_Get_X*)>(
          [&](const Data_ZVM_Cross_Promo_Get_X*) {
            ++heard;
            eng::DestroyImmediate(object);
          });
      // The box was already handed to the UI when the listener ran, so the call still reports a
      // display although the manager is gone.
      EXPECT_TRUE(manager->DisplayBurstPromotionForDate(Day(5)));
      ASSERT_FALSE(ui->boxes.empty());
      // The box outlives the manager and keeps its actions. They must notice that their manager is
      // gone instead of using it.
      ui->boxes.back().button1Action();  // a decline after the manager went does nothing
      ui->boxes.back().dismissCompleteAction();
      // Empties the recorded boxes so that none of them, with actions tied to a dead manager, is
      // carried over into the next case.
      ui->boxes.clear();
    }
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Manager_ZVM_Cross_Promo::instance());
    eng::Application::ClearOpenedURLs();
  }
}

// Builds by hand the parts a tray button is wired to: the button with its label and a child with
// the picture. Init is left to the caller, who can then subscribe to buttonReady first. The tag
// must be set before Init, which looks up that tag's promotion.
ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo* MakeButton(const std::string& tag) {
  eng::SceneObject* object = eng::SceneObject::Create(tag);
  auto* button = object->AddComponent<ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo>();
  button->crossPromoTag = tag;
  button->button = object->AddComponent<KVX::KVXTMPButton>();
  button->button->label = eng::SceneObject::Create("Label", object)->AddComponent<eng::Label>();
  eng::SceneObject* picture = eng::SceneObject::Create("Image", object);
  picture->AddComponent<eng::LayoutRect>();
  button->image = picture->AddComponent<eng::RawImage>();
  return button;
}

TEST_F(CrossPromoTest, TrayButtonsAppearWithTheirPromotionAndPassPressesToTheManager) {
  configBody = Config(
      {}, {SpotEntry(server.BaseUrl(), "A", "a.png"), SpotEntry(server.BaseUrl(), "B", "b.png")},
      {});
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  manager->crossPromoAdTags = {"tray0", "tray1", "tray2"};
  manager->_cachedUseCPXForTray = true;
  std::vector<ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo*> buttons;
  int readies = 0;
  for (const char* tag : {"tray0", "tray1", "tray2"}) {
    buttons.push_back(MakeButton(tag));
    buttons.back()->buttonReady += rt::Delegate<void(ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo*)>(
        [&readies](ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo*) { ++readies; });
    // Init runs before the fetch, so no tag has a promotion and the button hides its object. The
    // button becomes active later, when the manager announces its tag.
    buttons.back()->Init();
    EXPECT_FALSE(buttons.back()->GetSceneObject()->ActiveSelf()) << "nothing assigned yet";
  }
  StartFetching(manager);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  ASSERT_TRUE(RunUntil([&] { return manager->IsCrossPromoAdReady("tray1"); }));
  EXPECT_EQ(readies, 2) << "each announced tag set its button up";
  EXPECT_TRUE(buttons[0]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(buttons[0]->button->label->Text(), "A");
  EXPECT_EQ(buttons[1]->button->label->Text(), "B");
  EXPECT_EQ(buttons[1]->image->GetTexture(), manager->GetCrossPromoSpotImage("tray1"));
  EXPECT_FALSE(buttons[2]->GetSceneObject()->ActiveSelf());
  // Pressing the widget goes through the manager's click, which shows in both effects: the tracker
  // of B is requested and the store page is opened.
  buttons[1]->button->Press();
  ASSERT_TRUE(WaitForRequests("/track/click-B", 1));
  EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://store.example/app"});
}

// A button destroyed by a listener of its own set-up, or destroyed before the manager
// announces its tag again, stops there.
TEST_F(CrossPromoTest,
       ATrayButtonDestroyedFromInsideItsReadyEventOrBeforeAnAnnouncementStopsThere) {
  configBody = Config({}, {SpotEntry(server.BaseUrl(), "A", "a.png")}, {});
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  manager->crossPromoAdTags = {"tray0"};
  manager->_cachedUseCPXForTray = true;
  // Both buttons listen for the same tag. One destroys itself from inside its own ready event and
  // the other is destroyed after subscribing, so one announcement covers both cases.
  auto* destroyedInside = MakeButton("tray0");
  auto* destroyedBefore = MakeButton("tray0");
  // Taken now, because the listener destroys the object and the button must not be used to find it
  // afterwards.
  eng::SceneObject* insideObject = destroyedInside->GetSceneObject();
  int heard = 0;
  destroyedInside->buttonReady += rt::Delegate<void(ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo*)>(
      [&](ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo*) {
        ++heard;
        eng::DestroyImmediate(insideObject);
      });
  destroyedInside->Init();
  destroyedBefore->Init();
  eng::DestroyImmediate(destroyedBefore->GetSceneObject());
  StartFetching(manager);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  ASSERT_TRUE(RunUntil([&] { return manager->IsCrossPromoAdReady("tray0"); }));
  EXPECT_EQ(heard, 1);
  manager->ReloadCrossPromoAd("tray0");  // announces the tag again: nobody is left listening
  EXPECT_EQ(heard, 1);
}

// Records built from entries, on the Android build.
class CrossPromoRecordsTest : public CrossPromoTest {};

// Starts from complete entries and takes away or spoils one field at a time, so an invalid record
// points to that field.
TEST_F(CrossPromoRecordsTest, RequiredFieldsDifferBetweenBurstAndSpotEntries) {
  const std::string base = server.BaseUrl();
  rt::Json burst = BurstEntry(base, "g1");
  EXPECT_TRUE(Data_ZVM_Cross_Promo_Get_X(&burst, nullptr).isValid());
  // Removing the field changes burst itself, so the cases that follow build fresh entries.
  burst.AsObject().Remove("analyticsAppName");
  EXPECT_FALSE(Data_ZVM_Cross_Promo_Get_X(&burst, nullptr).isValid())
      << "a burst needs its analytics name";
  rt::Json undated = BurstEntry(base, "g1", "2026-03-01 00:00:00", "soon");
  EXPECT_FALSE(Data_ZVM_Cross_Promo_Get_X(&undated, nullptr).isValid()) << "an end that is no date";
  rt::Json noStore = BurstEntry(base, "g1");
  noStore.AsObject().Remove("androidStoreUrl");
  EXPECT_FALSE(Data_ZVM_Cross_Promo_Get_X(&noStore, nullptr).isValid());
  // A null entry gives an invalid record and is not an error.
  EXPECT_FALSE(Data_ZVM_Cross_Promo_Get_X(nullptr, nullptr).isValid());

  rt::Json spot = SpotEntry(base, "A", "a.png");
  spot.AsObject().Remove("analyticsAppName");
  KVX::KVXWebImageCache cache(
      (fs::path(eng::Application::persistentDataPath()) / "cache").string());
  EXPECT_TRUE(Data_ZVM_Cross_Promo_Spot(&spot, &cache).isValid())
      << "a spot needs no analytics name";
  spot.AsObject().Set("iOsStoreId", std::string());
  EXPECT_FALSE(Data_ZVM_Cross_Promo_Spot(&spot, &cache).isValid())
      << "the iOS store id even on Android";
  // Building a spot starts the download of its image into the local cache. Waiting for it here
  // ends the transfer before the cache goes out of scope.
  ASSERT_TRUE(WaitForRequests("/img/a.png", 1));
}

// Three things have to meet: the bundle id of the puzzle app, the country JP and the manager's
// flag. The cases drop the flag and the country in turn. The replacement covers each occurrence,
// as the description with two of them shows.
TEST_F(CrossPromoRecordsTest, ThePuzzleAppTakesItsAlternativeTitleWhereTheSubstitutionApplies) {
  Manager_ZVM_Cross_Promo* manager = MakeManager();
  rt::Json entry = BurstEntry(server.BaseUrl(), "g1");
  entry.AsObject().Set("bundleId", Manager_ZVM_Cross_Promo::KARROW_ANDROID_PACKAGE_NAME);
  entry.AsObject().Set("titleText", std::string("Karrow"));
  entry.AsObject().Set("descriptionText", std::string("Play Karrow, the Karrow way"));
  struct Case {
    const char* country;
    bool flag;
    const char* title;
    const char* description;
  };
  for (const Case& c : {Case{"JP", true, "Lumeran", "Play Lumeran, the Lumeran way"},
                        Case{"JP", false, "Karrow", "Play Karrow, the Karrow way"},
                        Case{"US", true, "Karrow", "Play Karrow, the Karrow way"}}) {
    SCOPED_TRACE(std::string(c.country) + (c.flag ? " on" : " off"));
    // Country and flag are set before the record is built, because the texts are settled in its
    // constructor.
    country = c.country;
    manager->karrowUseLumeran = c.flag;
    const Data_ZVM_Cross_Promo_Get_X record(&entry, nullptr);
    EXPECT_EQ(record.titleText, c.title);
    EXPECT_EQ(record.descriptionText, c.description);
  }
}

// The nonce changes from one answer to the next without making it another promotion, so it does
// not count, while the special tags do. A comparison with no record at all counts as a difference.
TEST_F(CrossPromoRecordsTest, OnlyLastingFieldsMakeASignificantDifference) {
  rt::Json entry = BurstEntry(server.BaseUrl(), "g1");
  const Data_ZVM_Cross_Promo_Get_X base(&entry, nullptr);
  rt::Json nonce = entry;
  nonce.AsObject().Set("skAdNetworkNonce", std::string("n-2"));
  rt::Json tags = entry;
  tags.AsObject().Set("specialTags", std::string("spring"));
  EXPECT_FALSE(base.HasSignificantDifference(
      std::make_unique<Data_ZVM_Cross_Promo_Get_X>(&nonce, nullptr).get()));
  EXPECT_TRUE(base.HasSignificantDifference(
      std::make_unique<Data_ZVM_Cross_Promo_Get_X>(&tags, nullptr).get()));
  EXPECT_TRUE(base.HasSignificantDifference(nullptr));
}

// Runs nine times: with -1 no key is left out and the whole JSON is expected, and with 0 to 7 the
// key of that index is missing and the result must be empty. The value of key i is v followed by
// i, so the expected text also fixes the order of the keys.
TEST_F(CrossPromoRecordsTest, TheAttributionJsonNeedsAllEightValues) {
  const char* keys[] = {"skVersion",
                        "skAdNetworkIdentifier",
                        "skAdNetworkCampaignId",
                        "skiTunesItemIdentifier",
                        "skAdNetworkNonce",
                        "skAdNetworkSourceAppIdentifier",
                        "skAdNetworkTimestamp",
                        "skAdNetworkAttributionSignature"};
  for (int missing = -1; missing < 8; ++missing) {
    SCOPED_TRACE(missing);
    rt::Json entry = BurstEntry(server.BaseUrl(), "g1");
    for (int i = 0; i < 8; ++i) {
      if (i != missing) entry.AsObject().Set(keys[i], std::string("v") + std::to_string(i));
    }
    const Data_ZVM_Cross_Promo_Get_X record(&entry, nullptr);
    if (missing >= 0) {
      EXPECT_EQ(record.skAdNetworkParamsJson, "");
    } else {
      EXPECT_EQ(
          record.skAdNetworkParamsJson,
          "{\"skVersion\":\"v0\",\"skAdNetworkIdentifier\":\"v1\",\"skAdNetworkCampaignId\":\"v2\","
          "\"skiTunesItemIdentifier\":\"v3\",\"skAdNetworkNonce\":\"v4\","
          "\"skAdNetworkSourceAppIdentifier\":\"v5\",\"skAdNetworkTimestamp\":\"v6\","
          "\"skAdNetworkAttributionSignature\":\"v7\"}");
    }
  }
}

TEST_F(CrossPromoRecordsTest, AnInstalledAppOpensOfflineAndTheStoreNeedsTheInternet) {
  KVX::KVXWebImageCache cache(
      (fs::path(eng::Application::persistentDataPath()) / "cache").string());
  // Offline from the start, so the first two records can succeed only by launching the installed
  // app.
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  rt::Json linked = SpotEntry(server.BaseUrl(), "A", "a.png", "com.installed.app");
  linked.AsObject().Set("androidAppUrl", std::string("installedapp://open"));
  // This local hides the fixture's counter of the same name, which is why the checks below write
  // this->launched.
  rt::Json launched = SpotEntry(server.BaseUrl(), "B", "a.png", "com.installed.app");
  rt::Json missing = SpotEntry(server.BaseUrl(), "C", "a.png", "com.missing.app");
  installed.insert("com.installed.app");
  EXPECT_TRUE(Data_ZVM_Cross_Promo_Spot(&linked, &cache).OpenAppOrNavigateToStorePage());
  EXPECT_TRUE(eng::Application::openedURLs().empty()) << "a custom scheme is never opened";
  EXPECT_EQ(this->launched, 1) << "launched by its package id instead";
  EXPECT_TRUE(Data_ZVM_Cross_Promo_Spot(&launched, &cache).OpenAppOrNavigateToStorePage());
  EXPECT_EQ(this->launched, 2) << "launched by its package id";
  // One record is used both offline and online. It refuses first and opens the store page later,
  // so the connection is asked for at each call and not when the record is built.
  const Data_ZVM_Cross_Promo_Spot absent(&missing, &cache);
  EXPECT_FALSE(absent.appIsAlreadyInstalledOnClient);
  EXPECT_FALSE(absent.OpenAppOrNavigateToStorePage());
  eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(absent.OpenAppOrNavigateToStorePage());
  EXPECT_EQ(eng::Application::openedURLs().back(), "https://store.example/app");
  // Ends the image downloads before the local cache is destroyed.
  ASSERT_TRUE(WaitForRequests("/img/a.png", 1));
}

// The store and app links of the remote cross-promotion data are opened only when they are
// https or store pages: a remote value naming another scheme is refused and logged by its
// scheme and host only.
TEST_F(CrossPromoRecordsTest, EveryPromotionLinkRoadRefusesOtherSchemesAndLogsTheHostOnly) {
  KVX::KVXWebImageCache cache(
      (fs::path(eng::Application::persistentDataPath()) / "cache").string());
  // One way by which a link from the remote data can reach the system. The function tries it with
  // the given address and tells whether a link was opened.
  struct Road {
    const char* name;
    std::function<bool(const std::string&)> open;
  };
  const std::vector<Road> roads = {
      {"burst store page",
       [&](const std::string& url) {
         rt::Json entry = BurstEntry(server.BaseUrl(), "g1");
         entry.AsObject().Set("androidStoreUrl", url);
         Data_ZVM_Cross_Promo_Get_X(&entry, nullptr).NavigateToStorePage();
         return !eng::Application::openedURLs().empty();
       }},
      {"spot store page",
       [&](const std::string& url) {
         rt::Json entry = SpotEntry(server.BaseUrl(), "A", "a.png", "com.missing.app");
         entry.AsObject().Set("androidStoreUrl", url);
         return Data_ZVM_Cross_Promo_Spot(&entry, &cache).OpenAppOrNavigateToStorePage();
       }},
      {"spot app link",
       [&](const std::string& url) {
         rt::Json entry = SpotEntry(server.BaseUrl(), "A", "a.png", "com.installed.app");
         entry.AsObject().Set("androidAppUrl", url);
         installed.insert("com.installed.app");
         // The return value is of no use here: when the link is refused the installed app is
         // launched by its package instead, and the call still succeeds. The list of opened links
         // shows what happened to the link itself.
         Data_ZVM_Cross_Promo_Spot(&entry, &cache).OpenAppOrNavigateToStorePage();
         return !eng::Application::openedURLs().empty();
       }},
      {"arcade store page",
       [&](const std::string& url) {
         ZVM::UI::Data_ZVM_Arcade_Cross_Promo_Spot app;
         app.popupURL = url;
         return app.OpenStorePageBrowser(
             ZVM::UI::Data_ZVM_Arcade_Cross_Promo_Spot::ArcadeCrossPromoEntryPoint::Popup);
       }},
  };
  // The address given and the part of it that may appear in the log: scheme and host, or the
  // scheme alone where there is no host. Plain http is refused as well, so the last value logs its
  // host without the path and the query.
  struct Value {
    const char* url;
    const char* logged;
  };
  for (const Road& road : roads) {
    for (const Value& value :
         {Value{"intent://promo/SECRET#Intent;scheme=x;end", "intent://promo"},
          Value{"file:///data/SECRET", "file:"}, Value{"javascript:alert('SECRET')", "javascript:"},
          Value{"http://store.example/SECRET?id=SECRET", "http://store.example"}}) {
      SCOPED_TRACE(std::string(road.name) + " " + value.url);
      // Two of the roads report success when the list of opened links is not empty, so a link left
      // over from an earlier value would look like a failure.
      eng::Application::ClearOpenedURLs();
      eng::LogCapture log;
      EXPECT_FALSE(road.open(value.url));
      EXPECT_TRUE(eng::Application::openedURLs().empty());
      EXPECT_TRUE(
          log.Contains(eng::LogLevel::Warning, std::string("refused a link to ") + value.logged));
      // Looks through all captured entries and not only the warning, so the rest of the address
      // may not slip out through another message either.
      for (const eng::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("SECRET"), std::string::npos) << entry.message;
      }
    }
    eng::Application::ClearOpenedURLs();
    // Shows that the road works at all. Without it, a road that opened nothing for some other
    // reason would pass the refusals above.
    EXPECT_TRUE(road.open("https://store.example/app"))
        << road.name << ": an https page still opens";
  }
  ASSERT_TRUE(WaitForRequests("/img/a.png", 1));
}

// The settings the dice app ships: a tag for each button of both trays, the results tray on,
// and an https endpoint that names the configuration's version.
TEST(CrossPromoShippedSettingsTest, TheShippedSettingsTagEveryTrayButtonAndNameAnHttpsEndpoint) {
  // Reads the real settings from the content directory, so this test breaks when the shipped file
  // and the constants of the tray template drift apart.
  std::ifstream in(fs::path(CORVEL_CONTENT_DIR) / "Settings" / "Dice" / "CrossPromo.json");
  ASSERT_TRUE(in) << "the shipped settings";
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ZVM::CrossPromo::Settings_ZVM_Cross_Promo settings;
  FromJson(rt::Json::Parse(text), settings);
  namespace Shipped = ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray;
  std::vector<std::string> tags;
  // The expected list is built from the template's button counts, and the comparison includes the
  // order. Whoever adds a button to either tray has to add its tag to the settings at the same
  // place.
  for (int i = 0; i < Shipped::kTrayButtons; ++i) tags.push_back("tray" + std::to_string(i));
  for (int i = 0; i < Shipped::kResultsButtons; ++i)
    tags.push_back("results-tray" + std::to_string(i));
  EXPECT_EQ(settings.crossPromoAdTags, tags);
  EXPECT_TRUE(settings.resultsScreenTrayEnabled);
  EXPECT_TRUE(settings.useCpxForTray);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // beginning of the address.
  EXPECT_EQ(settings.endpointUrl.rfind("https://", 0), 0u) << settings.endpointUrl;
  EXPECT_NE(settings.endpointUrl.find("[configValidationId]"), std::string::npos);
}

// The host's start: the settings reach the manager, whose first fetch waits for the advertising
// id; once it has come, the service's promotions fill the trays' tags and the results tags.
TEST_F(CrossPromoTest, TheFedManagerFetchesOnceTheAdvertisingIdArrivesAndFillsTheTags) {
  configBody = Config({},
                      {SpotEntry(server.BaseUrl(), "A", "a.png", "com.game.a"),
                       SpotEntry(server.BaseUrl(), "B", "b.png", "com.game.b")},
                      {SpotEntry(server.BaseUrl(), "C", "c.png", "com.game.c")});
  // Created without MakeManager, so the endpoint, the tags and the image sizes can reach the
  // manager only through the settings.
  auto* manager = eng::SceneObject::Create("CrossPromo")->AddComponent<Manager_ZVM_Cross_Promo>();
  ZVM::CrossPromo::Settings_ZVM_Cross_Promo settings;
  settings.crossPromoAdTags = {"tray0", "tray1", "results-tray0"};
  settings.resultsScreenTrayEnabled = true;
  settings.phoneTrayImageWidth = 180;
  settings.phoneTrayImageHeight = 140;
  settings.endpointUrl = server.BaseUrl() + "/cpx?v=[configValidationId]&t=[trayImageSize]";
  settings.useCpxForTray = true;
  ZVM::CrossPromo::FeedCrossPromo(*manager, settings, "udid");
  EXPECT_EQ(manager->crossPromoAdTags, settings.crossPromoAdTags);
  EXPECT_TRUE(manager->resultsScreenTrayEnabled);
  EXPECT_TRUE(manager->cachedUsedCpxForTray());
  // The feed itself asks the platform for the id. The fake does not answer, so the manager is left
  // waiting until the id is handed in below.
  EXPECT_EQ(advertisingAsked, 1);
  driver_.Tick(3);
  EXPECT_TRUE(RequestsFor("/cpx").empty()) << "no fetch before the advertising id";

  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("ad-1", true, nullptr);
  ASSERT_TRUE(WaitForRequests("/cpx", 1));
  EXPECT_NE(RequestsFor("/cpx")[0].target.find("t=180x140"), std::string::npos)
      << RequestsFor("/cpx")[0].target;
  // Waits for the results tag, which is filled from the results section, before the texts of all
  // three tags are compared.
  ASSERT_TRUE(RunUntil([&] { return manager->IsCrossPromoAdReady("results-tray0"); }));
  EXPECT_EQ(manager->GetCrossPromoButtonText("tray0"), "A");
  EXPECT_EQ(manager->GetCrossPromoButtonText("tray1"), "B");
  EXPECT_EQ(manager->GetCrossPromoButtonText("results-tray0"), "C");
}

// A fed manager that its listener destroys while the feed's own call starts the first fetch:
// without the service's networking the fetch fails at once, the cached configuration's tray
// loads, and its listener ends the manager inside the feed, which returns without touching it.
TEST_F(CrossPromoTest, AManagerItsListenerDestroysInsideTheFeedIsLeftAlone) {
  // Without this component the feed's fetch fails at once and within the same call, which is what
  // brings the listener below into the middle of the feed.
  eng::DestroyImmediate(networking->GetSceneObject());
  // The id is there before the feed, so the feed's own call completes the conditions of the first
  // fetch.
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("ad-1", true, nullptr);
  fs::create_directories(fs::path(ConfigPath()).parent_path());
  {
    // The inner scope closes the file, so the digest computed below covers the whole text. The
    // configuration has no promotions, so there are no images to wait for and the event can come
    // during the load.
    std::ofstream out(ConfigPath());
    out << Config({}, {}, {});
  }
  auto* manager = eng::SceneObject::Create("CrossPromo")->AddComponent<Manager_ZVM_Cross_Promo>();
  manager->vqCrossPromoConfigMD5 = KVX::KVXUtil::CalcMD5FromFile(ConfigPath());
  eng::SceneObject* object = manager->GetSceneObject();
  int heard = 0;
  manager->CrossPromoImagesCachedEvent += rt::Delegate<void()>([&] {
    ++heard;
    eng::DestroyImmediate(object);
  });
  ZVM::CrossPromo::Settings_ZVM_Cross_Promo settings;
  settings.crossPromoAdTags = {"tray0"};
  settings.endpointUrl = server.BaseUrl() + "/cpx";
  settings.useCpxForTray = true;
  // From here on the manager pointer is dangling, because the listener has destroyed its object.
  // The checks below use the counter and the instance instead.
  ZVM::CrossPromo::FeedCrossPromo(*manager, settings, "udid");
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(Manager_ZVM_Cross_Promo::instance());
  driver_.Tick(3);
  EXPECT_TRUE(RequestsFor("/cpx").empty()) << "the fetch failed before it left";
}

}  // namespace cross_promo_manager_test
