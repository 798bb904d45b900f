/*
 * Drives the customer service manager through its public methods and checks what reaches its
 * listeners, its event handler, its metadata list and the support mail it opens. The fixture puts
 * a new manager on a scene object and attaches a recording handler that turns callbacks into text,
 * so their order and arguments are compared together. The manager brings its own default metadata,
 * which a helper filters out when a test looks at the keys it registered itself. Mail checks clear
 * the list of opened addresses, compose the mail and decode its body back into lines. Sign-in
 * through the social manager and the support settings per environment are checked here too.
 */
#include "framework/services/kvx_customer_service_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/engine_version.h"
#include "engine/platform/screen.h"
#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_user_device_info.h"
#include "framework/services/support/kvx_social_manager.h"
#include "testing/frame_driver.h"

namespace customer_service_test {

// The lines of a percent-encoded mail body.
std::vector<std::string> BodyLines(const std::string& encoded) {
  // Decoding comes before splitting because a line break may itself be written as an escape:
  // "a%20b%0A" first becomes "a b" and a newline, then the single line "a b".
  std::string body;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    // A '%' counts as an escape only when two more characters follow it. In "%41" the size is 3
    // and 0 + 2 < 3 holds, giving 'A'; in "%4" the '%' is copied as it stands.
    if (encoded[i] == '%' && i + 2 < encoded.size()) {
      body.push_back(static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16)));
      // Steps over the two digits; the loop's own increment passes the '%'.
      i += 2;
    } else {
      body.push_back(encoded[i]);
    }
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only lines closed by a newline are returned: "a\nb" gives just "a", and an empty body gives no
  // lines. An entry of the mail must therefore end in a newline to be found.
  for (std::size_t end = body.find('\n'); end != std::string::npos; end = body.find('\n', start)) {
    lines.push_back(body.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace customer_service_test

namespace {

using KVX::KVXCustomerServiceManager;
using Pair = KVXCustomerServiceManager::MetaDataPair;

// Keeps all callbacks in one list, as lines such as "unread 7", so that one comparison covers
// which callbacks came, with what count and in what order.
class RecordingHandler final : public KVX::KVXICustomerServiceEventHandler {
 public:
  void HandleOnCustomerServiceResponseReceived(int32_t count) override {
    calls.push_back("responses " + std::to_string(count));
  }
  void HandleOnUnreadMessageCountFetched(int32_t count) override {
    calls.push_back("unread " + std::to_string(count));
  }
  void HandleCustomerServiceSessionBegan() override { calls.push_back("began"); }
  // Grows until a test clears it, so an expectation on the whole list has to include the calls
  // made earlier in the same test.
  std::vector<std::string> calls;
};

class CustomerServiceTest : public ::testing::Test {
 protected:
  // Runs before each test and is called again by the test that destroys its manager, so it must be
  // repeatable: it replaces manager_ and attaches the same handler to the new one. The handler
  // stays owned by the fixture; the manager is given its address.
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Support")->AddComponent<KVXCustomerServiceManager>();
    manager_->SetEventHandler(&handler_);
  }
  // The getter captures its own copy of the value, so the pair stays usable after the argument is
  // gone and gives the same text at each read.
  static std::shared_ptr<Pair> Fixed(const char* key, std::string value) {
    return std::make_shared<Pair>(key, [value] { return value; });
  }
  // The keys the test registered, in list order (the defaults left out).
  std::vector<std::string> Keys() const {
    // A registered key that equals a default one would be filtered out as well, so tests must pick
    // names outside the default list.
    std::vector<std::string> keys;
    for (const auto& pair : manager_->metaData()) {
      if (!IsDefault(pair->Key())) keys.push_back(pair->Key());
    }
    return keys;
  }
  // The metadata the manager registers as it is created, in order: hardware, OS, app.
  static const std::vector<std::string>& DefaultKeys() {
    // Built at the first call and then shared by reference, since IsDefault searches it for each
    // key. The order counts where the whole list is compared with what the manager registered.
    static const std::vector<std::string> keys = {"Device Orientation",
                                                  "Screen Resolution",
                                                  "CPU Architecture",
                                                  "Screen DPI",
                                                  "Density",
                                                  "Screen Size (Inches)",
                                                  "System Language",
                                                  "System Time",
                                                  "Country Code",
                                                  "Device Model",
                                                  "Brand",
                                                  "Device",
                                                  "Android Version",
                                                  "Android SDK",
                                                  "Don't Keep Activities",
                                                  "GAID",
                                                  "GID",
                                                  "Manufacturer",
                                                  "App Version Full",
                                                  "App Identifier",
                                                  "Corvel Engine Version",
                                                  "Install Date",
                                                  "Game Last Ran Date",
                                                  "Store"};
    return keys;
  }
  static bool IsDefault(const std::string& key) {
    const auto& keys = DefaultKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  // Declared first, so it is built before the handler and the manager handle and destroyed after
  // them.
  testing_support::FrameDriver frames_;
  RecordingHandler handler_;
  eng::ObjPtr<KVXCustomerServiceManager> manager_;
};

TEST_F(CustomerServiceTest, UnreadCountReachesTheListenerOnceThenTheHandler) {
  std::vector<int32_t> heard;
  // The answer arrives before the call returns, so both lists can be checked without running a
  // frame. Two separate lists cannot show who was told first; the test whose listener destroys the
  // manager does.
  manager_->GetUnreadMessagesCount([&](int32_t count) { heard.push_back(count); });
  EXPECT_EQ(heard, std::vector<int32_t>{0});
  EXPECT_EQ(handler_.calls, std::vector<std::string>{"unread 0"});
  manager_->didReceiveUnreadMessagesCount("7");
  manager_->didReceiveUnreadMessagesCount("seven");  // not a number: 0
  EXPECT_EQ(heard, std::vector<int32_t>{0});         // the listener was one-shot
  EXPECT_EQ(handler_.calls, (std::vector<std::string>{"unread 0", "unread 7", "unread 0"}));
  // Starts as true so that the check below also proves the listener ran; without an answer it
  // would stay true.
  bool waiting = true;
  manager_->IsCustomerServiceResponseWaiting([&](bool answer) { waiting = answer; });
  EXPECT_FALSE(waiting);
  manager_->didReceiveInAppNotificationCount("3");
  // Stricter than the unread count above, which reads bad text as 0: here trailing characters make
  // the call throw instead of being read as 3.
  EXPECT_THROW(manager_->didReceiveInAppNotificationCount("3x"), std::exception);
  manager_->helpshiftSessionBegan();
  EXPECT_EQ(handler_.calls.back(), "began");
  EXPECT_EQ(handler_.calls[handler_.calls.size() - 2], "responses 3");
}

TEST_F(CustomerServiceTest, UpdatingAPresentKeyMovesItToTheEndAndNewKeysAppend) {
  manager_->RegisterMetaData({Fixed("A", "1"), Fixed("B", "2"), Fixed("C", "3")});
  struct Case {
    const char* key;
    std::vector<std::string> keys;
  };
  // Each case starts from the order the one before it left, so the cases cannot be rearranged.
  // From A, B, C, updating A gives B, C, A; the new D is appended; updating C then gives B, A, D,
  // C.
  const std::vector<Case> cases = {
      {"A", {"B", "C", "A"}}, {"D", {"B", "C", "A", "D"}}, {"C", {"B", "A", "D", "C"}}};
  for (const Case& c : cases) {
    manager_->UpdateMetaData(Fixed(c.key, "new"));
    EXPECT_EQ(Keys(), c.keys) << c.key;
  }
  // The moved pair brings its new value along, while B, which no case updated, keeps the value it
  // was registered with.
  EXPECT_EQ(manager_->GetCurrMetaData().at("A"), "new");
  EXPECT_EQ(manager_->GetCurrMetaData().at("B"), "2");
}

TEST_F(CustomerServiceTest, FailingGetterIsLeftOutAndLaterDuplicatesWin) {
  // Registering the broken pair succeeds because its getter runs only when the values are read.
  // The read must then skip that key and go on, or the second "Same" behind it would not replace
  // "first".
  manager_->RegisterMetaData(
      {Fixed("Same", "first"),
       std::make_shared<Pair>("Broken",
                              []() -> std::string { throw std::runtime_error("no value"); }),
       Fixed("Same", "second")});
  auto values = manager_->GetCurrMetaData();
  EXPECT_FALSE(values.contains("Broken"));
  EXPECT_EQ(values.at("Same"), "second");
}

TEST_F(CustomerServiceTest, NewUserTagForAWeekAfterInstall) {
  // Pinning the clock makes the ages exact. The week includes its end: an install exactly 7.0 days
  // ago is still new, one 7.5 days ago is not.
  const rt::DateTime now(2026, 6, 10, 12, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime::SetFixedNow(now);
  struct Case {
    double daysAgo;
    std::vector<std::string> tags;
  };
  for (const Case& c : std::vector<Case>{
           {6.5, {"android", "new user"}}, {7.0, {"android", "new user"}}, {7.5, {"android"}}}) {
    // Counts back from the pinned time, passing on its ticks but not its kind: 6.5 days before
    // noon on 10 June is midnight at the start of 4 June.
    manager_->freshInstallDateTime = rt::DateTime(now.Ticks()).AddDays(-c.daysAgo);
    EXPECT_EQ(manager_->TagInformation(), c.tags) << c.daysAgo;
  }
}

TEST_F(CustomerServiceTest, SupportMailListsTheMetadataSortedByKey) {
  // Opened addresses are kept statically and outlive a test, so the list is emptied to make the
  // count of one below stand for this mail.
  eng::Application::ClearOpenedURLs();
  manager_->productName = "Roll Mere";
  // The "+" and "@" are there to be escaped: they must appear as %2B and %40 in the expected start
  // of the address.
  manager_->supportEmailAddress = "help+dice@corvel.example";
  manager_->RegisterMetaData({Fixed("Zed", "last"), Fixed("Alpha", "a b"), Fixed("Mid", "x&y")});
  manager_->ComposeCustomerServiceEmail();
  ASSERT_EQ(eng::Application::openedURLs().size(), 1u);
  const std::string url = eng::Application::openedURLs()[0];
  const std::string head =
      "mailto:help%2Bdice%40corvel.example?subject=Roll%20Mere%20Support&body=";
  // Stops the test on a mismatch, because the body is cut out by the length of this start.
  ASSERT_EQ(url.substr(0, head.size()), head);
  const std::vector<std::string> lines = customer_service_test::BodyLines(url.substr(head.size()));
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  // "a b" and "x&y" come back whole, so neither the space nor the "&" broke the body parameter.
  // The "Store" line is a default, which shows that the mail carries those as well.
  for (const char* line : {"Alpha : a b", "Mid : x&y", "Zed : last", "Store : Google"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  // Composing leaves the manager's own list sorted too: the pairs were registered as Zed, Alpha,
  // Mid.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Alpha", "Mid", "Zed"}));
}

TEST_F(CustomerServiceTest, TheMailCarriesTheAdvertisingIdOnlyWhileItsUseIsAllowed) {
  struct Case {
    const char* name;
    bool answered;
    bool limitAdTracking;
    std::string gaid;
  };
  // The case without an answer must come first: the later ones report an id through a static call,
  // and nothing here takes such a report back.
  const Case cases[] = {
      {"no answer yet", false, false, ""},
      {"tracking allowed", true, false, "ad-id-1"},
      {"limit ad tracking", true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Application::ClearOpenedURLs();
    // Both answered cases hand in the same id and differ only in the permission, so the empty
    // value in the last one comes from the limit and not from the lack of an id.
    if (c.answered)
      KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("ad-id-1", !c.limitAdTracking,
                                                                  rt::NStr());
    const auto values = manager_->GetCurrMetaData();
    // The key is present even when the id is withheld; only its value is empty. The mail then has
    // the line "GAID : " with nothing after it.
    EXPECT_EQ(values.at("GAID"), c.gaid);
    EXPECT_TRUE(values.contains("GID"));
    // Nothing leaves the device until the player opens the mail.
    EXPECT_TRUE(eng::Application::openedURLs().empty());
    manager_->ComposeCustomerServiceEmail();
    ASSERT_EQ(eng::Application::openedURLs().size(), 1u);
    const std::vector<std::string> lines =
        customer_service_test::BodyLines(eng::Application::openedURLs()[0].substr(
            eng::Application::openedURLs()[0].find("&body=") + 6));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "GAID : " + c.gaid), lines.end());
  }
}

TEST_F(CustomerServiceTest, TheDefaultsDescribeTheDeviceAndTheAppInGroups) {
  std::vector<std::string> defaults;
  for (const auto& pair : manager_->metaData()) defaults.push_back(pair->Key());
  // The engine's version goes under the engine's name and "Version".
  ASSERT_EQ(defaults, DefaultKeys());
  ASSERT_EQ(defaults.size(), 24u);
  // The pairs were registered in SetUp, before this size was set. Reading 1080 x 1920 below shows
  // that getters work at the time of the read, not at registration.
  eng::Screen::SetSize(1080, 1920);
  const auto values = manager_->GetCurrMetaData();
  // A getter that throws is left out and a repeated key would collapse into one entry, so a full
  // count rules out both.
  EXPECT_EQ(values.size(), 24u) << "no getter fails off the phone";
  EXPECT_EQ(values.at("Corvel Engine Version"), eng::kEngineVersion);
  EXPECT_EQ(values.at("Screen Resolution"), "1080 x 1920");
  EXPECT_EQ(values.at("Store"), "Google");
}

TEST(KVXCustomerServiceConstantsTest, TheSupportServiceRunsFromAndroid24AndIos13) {
  EXPECT_EQ(KVXCustomerServiceManager::HELPSHIFT_MIN_ANDROID_SDK_VERSION, 24);
  EXPECT_EQ(KVXCustomerServiceManager::HELPSHIFT_MIN_IOS_VERSION, rt::Version(13, 0));
  EXPECT_EQ(KVXCustomerServiceManager::HELPSHIFT_MIN_IOS_VERSION.ToString(), "13.0");
}

TEST(KVXSocialManagerTest, SocialIsOffAndASignInFailsAtOnce) {
  testing_support::FrameDriver frames;
  auto social = eng::SceneObject::Create("Social")->AddComponent<KVX::Social::KVXSocialManager>();
  EXPECT_FALSE(social->socialEnabled());
  std::vector<bool> answers;
  social->AuthenticateUser([&answers](bool signedIn) { answers.push_back(signedIn); }, true);
  // Extra frames give a second, late answer the chance to show up in the list.
  frames.Tick(3);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "answered once, as a failure";
  // A null listener must be accepted; returning from the call is the whole check.
  social->AuthenticateUser(nullptr, false);
}

// A listener or the handler may destroy the manager; the raise stops there.
TEST_F(CustomerServiceTest, ListenerThatDestroysTheManagerEndsTheRaise) {
  enum Where { CountListener, SessionListener };
  for (Where where : {CountListener, SessionListener}) {
    if (where != CountListener) SetUp();  // a fresh manager for each case
    handler_.calls.clear();
    std::vector<std::string> heard;
    // Notes the name before destroying, then removes the scene object while the manager is still
    // in the middle of calling its listeners.
    auto destroy = [this, &heard](const char* name) {
      heard.push_back(name);
      eng::DestroyImmediate(manager_->GetSceneObject());
    };
    if (where == CountListener) {
      manager_->GetUnreadMessagesCount([&](int32_t) { destroy("first"); });
      EXPECT_TRUE(handler_.calls.empty());  // the handler is not told by a destroyed manager
    } else {
      manager_->AddHelpshiftSessionEndedListener([&] { destroy("first"); });
      // Added after the destroying listener, so a "second" in the list would mean the raise had
      // gone on past the destruction.
      manager_->AddHelpshiftSessionEndedListener([&] { heard.push_back("second"); });
      manager_->HelpshiftSessionEndedCB();
    }
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    // The handle reads as empty once its object is destroyed, which is what lets callers test it
    // before use.
    EXPECT_FALSE(manager_);
    frames_.Tick(1);
  }
}

}  // namespace

namespace {

// The support settings: fresh ones read empty texts; set ones give the running environment's
// entry of each text.
TEST(KVXHelpshiftConfigTest, TheSettingsGiveTheEntryOfTheRunningEnvironment) {
  auto* manager =
      eng::SceneObject::Create("Support")->AddComponent<KVX::KVXCustomerServiceManager>();
  EXPECT_EQ(manager->config.domainName.value(), "");
  EXPECT_EQ(manager->config.appIconName, "");
  KVX::KVXPlatformSchemeString dev;
  // The two entries set no platform and differ in environment, so the lookups below, which pass
  // the same platforms, can be told apart by the environment alone.
  dev.value = "dev.support.test";
  dev.environmentType = KVX::EnvironmentType::Dev;
  KVX::KVXPlatformSchemeString prod;
  prod.value = "support.test";
  prod.environmentType = KVX::EnvironmentType::Prod;
  manager->config.domainName.platformSchemeStrings = {dev, prod};
  manager->config.appIconName = "icon_support";
  using KVX::EnvironmentType;
  EXPECT_EQ(
      manager->config.domainName.GetValue(KVX::PlatformTypeiOS::Free,
                                          KVX::PlatformTypeAndroid::Google, EnvironmentType::Prod),
      "support.test");
  EXPECT_EQ(manager->config.domainName.GetValue(
                KVX::PlatformTypeiOS::Free, KVX::PlatformTypeAndroid::Google, EnvironmentType::Dev),
            "dev.support.test");
}

}  // namespace
