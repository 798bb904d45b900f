/*
 * Checks the stored consent flags, the consent service's check and the consent flows, mostly as
 * tables of cases, against a real settings file and a frame loop that moves when a test ticks it.
 * PrivacyScene comes before the code under test because it configures the data folder, and its
 * OnDisk reads the file anew, so a value counts once it is saved. ScriptedHandler keeps the
 * service's callbacks for the test to fire, while ticks run the queued answers and the time-out.
 * The flags, the settings and the queue of main-thread actions are shared by the whole process, so
 * the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/kvx_framework_services_registration.h"
#include "framework/services/privacy/consent_management_handler.h"
#include "framework/services/privacy/didomi_config.h"
#include "framework/services/privacy/handler_zvm_user_data_rights_consent.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::UserDataRightsDesignation;
using Flags = KVXUserDataRightsFlagHandler;

// A data folder of its own, the frame loop at 1/32 s steps.
struct PrivacyScene {
  // A step of 1/32 s is exact in binary, so frame times add up without rounding: 160 steps make
  // exactly 5 s, and the time-out test can count on a fixed frame.
  PrivacyScene() : driver(1.0 / 32.0) {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
  }
  // The stored settings as a fresh read of the file on disk gives them.
  std::map<std::string, int> OnDisk(const std::vector<std::string_view>& keys) {
    // A second store opened on the shared one's path sees just what has been written out, not
    // values still waiting in memory.
    eng::StoredSettings disk(eng::StoredSettings::Shared().FilePath());
    std::map<std::string, int> values;
    for (std::string_view key : keys) {
      // A key that is not stored is left out instead of read as 0, so a test can tell a missing
      // flag from a cleared one.
      if (disk.HasKey(key)) values[std::string(key)] = disk.GetInt(key);
    }
    return values;
  }
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
};

TEST(KVXUserDataRightsFlagHandlerTest, MigrationRunsOnceAndKeepsOnlyUnrevokedConsent) {
  // A row holds the settings found before the migration and the GDPR accepted flag expected after
  // it.
  struct Case {
    const char* name;
    std::map<std::string, int> before;
    int accepted;
  };
  // Acceptance carries over in one case: accepted stored as 1 and revoked stored as 0. The third
  // row shows that a missing revoked flag does not count as 0, so that player ends with 0 and has
  // to be asked again.
  const Case cases[] = {
      {"fresh install", {}, 0},
      {"accepted, not revoked",
       {{"UserDataRightsConsentEverAccepted", 1}, {"UserDataRightsConsentRevoked", 0}},
       1},
      {"accepted, no revoked flag", {{"UserDataRightsConsentEverAccepted", 1}}, 0},
      {"accepted, then revoked",
       {{"UserDataRightsConsentEverAccepted", 1}, {"UserDataRightsConsentRevoked", 1}},
       0},
      {"never accepted", {{"UserDataRightsConsentRevoked", 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per row gives an empty store; the migration mark left by the row before would
    // otherwise stop this one from migrating.
    PrivacyScene s;
    for (const auto& [key, value] : c.before) eng::StoredSettings::Shared().SetInt(key, value);
    Flags::instance().PerformGDPRConsentLogicMigration();
    // The key names are spelled out here, while the lookup uses the constants, so renaming a
    // stored key by accident fails the test. Players' saved consent depends on these names.
    const std::map<std::string, int> expected = {{"UserDataRightsConsentAccepted", c.accepted},
                                                 {"UserDataRightsConsentGDPRMigration", 1}};
    EXPECT_EQ(s.OnDisk({Flags::GDPR_ACCEPTED_KEY, Flags::GDPR_MIGRATION_KEY}), expected);
    // A second start leaves the flags alone.
    eng::StoredSettings::Shared().SetInt(Flags::GDPR_ACCEPTED_KEY, 7);
    // Sets up the one combination that migrates to 1. If the migration ran again the 7 would be
    // overwritten, so finding 7 afterwards proves that the mark stopped it.
    eng::StoredSettings::Shared().SetInt(Flags::EVER_ACCEPTED_KEY, 1);
    eng::StoredSettings::Shared().SetInt(Flags::REVOKED_KEY, 0);
    Flags::instance().PerformGDPRConsentLogicMigration();
    EXPECT_EQ(eng::StoredSettings::Shared().GetInt(Flags::GDPR_ACCEPTED_KEY), 7);
  }
}

TEST(KVXUserDataRightsFlagHandlerTest, PublishesTheUSPrivacyStringOnAndroid) {
  // A row is a regime, the opt-out flag stored beforehand and the string that should reach
  // Android.
  struct Case {
    UserDataRightsDesignation designation;
    int storedOptOut;  // -1: none stored
    const char* expected;
  };
  // Outside CCPA the string is "1---" even with an opt-out stored. Under CCPA the third character
  // follows the flag: 0 gives "1YNN", while 1 and no stored flag both give "1YYN", so a player who
  // has not chosen counts as opted out.
  const Case cases[] = {
      {UserDataRightsDesignation::None, 1, "1---"},  {UserDataRightsDesignation::GDPR, 1, "1---"},
      {UserDataRightsDesignation::CCPA, -1, "1YYN"}, {UserDataRightsDesignation::CCPA, 1, "1YYN"},
      {UserDataRightsDesignation::CCPA, 0, "1YNN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    PrivacyScene s;
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    std::map<std::string, std::string> preferences;
    // Registered again in every row, because the fake writes by reference into the map that
    // belongs to that row.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
            .OnStaticCall("SetDefaultSharedPreferencesString",
                          [&preferences](const eng::JavaArgs& args) -> eng::JavaValue {
                            preferences[args.at(0).As<std::string>()] =
                                args.at(1).As<std::string>();
                            return nullptr;
                          }));
    // A negative value stores nothing, so the key is really absent and not merely 0.
    if (c.storedOptOut >= 0)
      eng::StoredSettings::Shared().SetInt(Flags::CCPA_OPT_OUT_KEY, c.storedOptOut);
    Flags::instance().currentUserDataRightsDesignation = c.designation;
    Flags::instance().SetIABUSPrivacyString(true);
    EXPECT_EQ(preferences,
              (std::map<std::string, std::string>{{"IABUSPrivacy_String", c.expected}}));
    // Publishing must not write the flag: with none stored the string says opted out, yet the
    // settings still hold no choice.
    EXPECT_EQ(s.OnDisk({Flags::CCPA_OPT_OUT_KEY}).size(), c.storedOptOut >= 0 ? 1u : 0u);
  }
}

TEST(KVXUserDataRightsFlagHandlerTest, WithoutGDPRTheNonGDPRFlagsAnswer) {
  PrivacyScene s;
  Flags& flags = Flags::instance();
  // Both non-GDPR flags are stored by hand, and no GDPR flag is, so the answers below show which
  // set is being read.
  eng::StoredSettings::Shared().SetInt(Flags::CCPA_ACCEPTED_KEY, 1);
  eng::StoredSettings::Shared().SetInt(Flags::CCPA_OPT_OUT_KEY, 1);
  EXPECT_TRUE(flags.HasUserConsented());
  // The stored opt-out does not count while no regime is set, although the acceptance stored
  // beside it does.
  EXPECT_FALSE(flags.CCPA_HasUserOptedOut());
  flags.currentUserDataRightsDesignation = UserDataRightsDesignation::GDPR;
  // The settings are the same, but the question now goes to the GDPR flag, which was never stored,
  // so the answer turns to false.
  EXPECT_FALSE(flags.HasUserConsented());
  flags.UserConsentApproved();
  // Approving also writes the acknowledged flag as 0, so an approval has to be acknowledged
  // afresh.
  EXPECT_EQ(s.OnDisk({Flags::GDPR_ACCEPTED_KEY, Flags::GDPR_ACKNOWLEDGED_KEY}),
            (std::map<std::string, int>{{"UserDataRightsConsentAccepted", 1},
                                        {"UserDataRightsConsentAcknowledged", 0}}));
  flags.UserConsentAcknowledged();
  EXPECT_TRUE(flags.HasUserConsentBeenAcknowledged());
  flags.UserConsentRevoked();
  // Revoking clears both flags. The acknowledged one was set just above, so its 0 shows that it
  // was actively reset.
  EXPECT_EQ(s.OnDisk({Flags::GDPR_ACCEPTED_KEY, Flags::GDPR_ACKNOWLEDGED_KEY}),
            (std::map<std::string, int>{{"UserDataRightsConsentAccepted", 0},
                                        {"UserDataRightsConsentAcknowledged", 0}}));
}

// A handler whose service answers only when told, and that records its log.
class ScriptedHandler
    : public eng::Cloneable<ScriptedHandler,
                            Libraries::ConsentManagement::ConsentManagementHandler> {
 public:
  // Settings are there by default, so a check goes on to the service; a test clears them to take
  // the path without a configuration.
  std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig> config =
      std::make_shared<Libraries::ConsentManagement::ConsentManagementConfig>();
  // The two callbacks handed over by Initialize. They stay empty until a check gets that far, so a
  // test must know, or ask, that they are set before it invokes them.
  Action initialized;
  Action consentGiven;
  // One entry per logged message: the format, then its first argument if there is one.
  std::vector<std::string> logged;

 protected:
  // Keeps the callbacks and calls neither, so the check stays open until the test answers or the
  // time-out comes.
  void Initialize(std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig>,
                  Action onInitialized, Action onConsentGiven) override {
    initialized = std::move(onInitialized);
    consentGiven = std::move(onConsentGiven);
  }
  std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig> GetConfig()
      override {
    return config;
  }
  void Log(const std::string& format, const std::vector<std::string>& args) override {
    logged.push_back(format + " | " + (args.empty() ? "" : args[0]));
  }
  void HandleAdParamsReady() override {}
};

TEST(ConsentManagementHandlerTest, CompletesOnceAtOnceOnTheNextFrameOrAfterTheTimeOut) {
  // A row sets what the check finds, and the number of frames after which its completion must
  // arrive.
  struct Case {
    const char* name;
    bool config;
    bool online;
    bool consentGiven;
    int framesToComplete;  // 0: during the call
  };
  // 5 s at 1/32 s: the 160th frame reaches it and only adds time; the 161st completes.
  const Case cases[] = {
      {"no configuration", false, true, false, 0},
      {"no internet", true, false, false, 0},
      {"consent given", true, true, true, 1},
      {"service silent", true, true, false, 161},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivacyScene s;
    eng::Application::SetInternetReachability(
        c.online ? eng::NetworkReachability::ReachableViaLocalAreaNetwork
                 : eng::NetworkReachability::NotReachable);
    auto* handler = eng::SceneObject::Create("Consent")->AddComponent<ScriptedHandler>();
    // The settings must be gone before the check starts, since that is when they are asked for.
    if (!c.config) handler->config = nullptr;
    int calls = 0;
    handler->CheckConsentManagement(rt::Delegate<void()>([&calls] { ++calls; }));
    // Both answers come before the first tick, yet the row expects one frame: an answer is queued
    // for the main thread and does not complete the check on the spot.
    if (c.consentGiven) {
      handler->initialized.Invoke();
      handler->consentGiven.Invoke();
    }
    int frames = 0;
    // The limit of 300 frames lies well past the expected 161, so a check that never completes
    // fails the test instead of hanging it. A row that completed during the call skips the loop
    // and keeps 0 frames.
    while (calls == 0 && frames < 300) {
      s.driver.Tick();
      ++frames;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frames, c.framesToComplete);
    // A late answer after a time-out, or more frames, call nothing more.
    if (handler->consentGiven) handler->consentGiven.Invoke();
    s.driver.Tick(3);
    EXPECT_EQ(calls, 1);
    // Just the silent service counts as timed out; finishing early for want of settings or
    // internet does not.
    EXPECT_EQ(handler->timedOut(), c.framesToComplete == 161);
  }
}

// The service answers on a thread of its own; the completion still comes on the main thread,
// at the next frame.
TEST(ConsentManagementHandlerTest, AnAnswerFromAnotherThreadCompletesOnTheMainThread) {
  PrivacyScene s;
  auto* handler = eng::SceneObject::Create("Consent")->AddComponent<ScriptedHandler>();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id completedOn;
  handler->CheckConsentManagement(
      rt::Delegate<void()>([&completedOn] { completedOn = std::this_thread::get_id(); }));
  // Both callbacks run on this second thread, which must do no more than queue the completion.
  std::thread service([handler] {
    handler->initialized.Invoke();
    handler->consentGiven.Invoke();
  });
  // Joined before anything is checked, so the answer is queued by then and the two threads never
  // touch completedOn at the same time.
  service.join();
  // A default id stands for no thread at all, so nothing has completed yet, neither here nor on
  // the service's thread.
  EXPECT_EQ(completedOn, std::thread::id());
  s.driver.Tick();
  EXPECT_EQ(completedOn, mainThread);
  EXPECT_FALSE(handler->timedOut());
}

// Here the framework's own handler is used as it is: nobody fires a callback for it, so the
// completion at the first tick is its own doing.
TEST(ConsentManagementHandlerTest, TheFrameworksHandlerCompletesAtTheNextFrame) {
  PrivacyScene s;
  auto* handler = eng::SceneObject::Create("Consent")
                      ->AddComponent<KVX::ConsentManagement::KVXConsentManagementHandler>();
  // Plain settings are enough; without them the check would complete during the call and the first
  // expectation would fail.
  handler->consentConfig =
      std::make_shared<Libraries::ConsentManagement::ConsentManagementConfig>();
  int calls = 0;
  handler->CheckConsentManagement(rt::Delegate<void()>([&calls] { ++calls; }));
  EXPECT_EQ(calls, 0);
  s.driver.Tick();
  EXPECT_EQ(calls, 1);
}

TEST(ConsentManagementHandlerTest, TheSettingsAndTheSchemesComeFromTheirAssetsOnFirstUse) {
  PrivacyScene s;
  auto* handler = eng::SceneObject::Create("Consent")
                      ->AddComponent<KVX::ConsentManagement::KVXConsentManagementHandler>();
  // The asset is looked up by the part of the path after the Resources folder, without its
  // extension: this path becomes "Privacy/Didomi", the name registered below.
  handler->consentConfigReference.SetAssetPath("Assets/Game/Resources/Privacy/Didomi.asset");
  int calls = 0;
  const rt::Delegate<void()> complete([&calls] { ++calls; });
  {
    // Not there yet: no settings, so the check is over at once, and the error names the path.
    eng::LogCapture log;
    handler->CheckConsentManagement(complete);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Privacy/Didomi"));
  }
  auto settings = std::make_shared<Libraries::ConsentManagement::DidomiConfig>();
  settings->noticeId = "  notice-7 ";
  eng::AssetRegistry::RegisterBuiltIn<Libraries::ConsentManagement::DidomiConfig>("Privacy/Didomi",
                                                                                  settings);
  // Tried again: the settings are found, so the check waits for the service's answer.
  handler->CheckConsentManagement(complete);
  // Still the one call from the failed try, so the second check has begun but waits. A failed load
  // is not remembered, or this check would have ended at once as well.
  EXPECT_EQ(calls, 1);
  s.driver.Tick();
  EXPECT_EQ(calls, 2);
  // The loaded settings are kept in the handler's field, the same object that was registered.
  EXPECT_EQ(handler->consentConfig, settings);

  auto database = std::make_shared<KVX::KVXPlatformSchemeStrings>();
  database->platformSchemeStrings = {KVX::KVXPlatformSchemeString{"rollmere_events"}};
  eng::AssetRegistry::RegisterBuiltIn<KVX::KVXPlatformSchemeStrings>("Privacy/TDDatabase",
                                                                     database);
  handler->treasureDataDatabaseSchemes.SetAssetPath(
      "Assets/Game/Resources/Privacy/TDDatabase.asset");
  // The first call loads the scheme asset; with one scheme in the list, that is the string
  // returned.
  EXPECT_EQ(handler->GetTreasureDataDatabaseString().Value(), "rollmere_events");
  // Loaded once: a later change of the store does not reach the handler.
  eng::AssetRegistry::Unregister("Privacy/TDDatabase");
  EXPECT_EQ(handler->GetTreasureDataDatabaseString().Value(), "rollmere_events");
  // No asset path was given for the table schemes, so there is no string and the answer is null.
  EXPECT_TRUE(handler->GetTreasureDataTableString().IsNull());
  // The registry is shared by the whole process, so the settings are taken out again; the database
  // entry has gone already.
  eng::AssetRegistry::Unregister("Privacy/Didomi");
}

// Needs neither a scene nor stored settings, as the bucket does not depend on the player.
TEST(ConsentNoticeTest, EveryPlayerIsInTheBucketShownTheNotice) {
  EXPECT_EQ(KVX::ConsentManagement::KVXConsentNoticeABTest::GetBucket(), "DidomiOn");
  EXPECT_TRUE(KVX::ConsentManagement::KVXConsentNoticeABTest::IsUserInShowNoticeBucket());
}

TEST(ConsentManagementHandlerTest, AFailingQueuedActionIsLoggedAndTheOthersRun) {
  PrivacyScene s;
  // The queue is static, but a handler in the scene has to drain it at a tick and to log what
  // fails.
  auto* handler = eng::SceneObject::Create("Consent")->AddComponent<ScriptedHandler>();
  std::vector<std::string> ran;
  Libraries::ConsentManagement::ConsentManagementHandler::ExecuteOnMainThread(
      rt::Delegate<void()>([] { throw std::runtime_error("service gone"); }));
  Libraries::ConsentManagement::ConsentManagementHandler::ExecuteOnMainThread(
      rt::Delegate<void()>([&ran] {
        ran.push_back("second");
        // Queued from inside a drain: runs in the same pass.
        Libraries::ConsentManagement::ConsentManagementHandler::ExecuteOnMainThread(
            rt::Delegate<void()>([&ran] { ran.push_back("third"); }));
      }));
  Libraries::ConsentManagement::ConsentManagementHandler::ExecuteOnMainThread(
      rt::Delegate<void()>([&ran] {
        // Runs without the queue's lock: another thread queues meanwhile and is not held up.
        std::thread service([&ran] {
          Libraries::ConsentManagement::ConsentManagementHandler::ExecuteOnMainThread(
              rt::Delegate<void()>([&ran] { ran.push_back("from the service's thread"); }));
        });
        // If the queue's lock were held while an action runs, the service's thread would wait for
        // it and this join would never return.
        service.join();
        ran.push_back("fourth");
      }));
  s.driver.Tick();
  // Actions run in the order they were queued. The failing one, "second" and "fourth" wait at the
  // start; "second" adds "third" behind "fourth", and "fourth" then adds the service's action
  // behind "third". All of it is done within one tick.
  EXPECT_EQ(ran,
            (std::vector<std::string>{"second", "fourth", "third", "from the service's thread"}));
  ASSERT_EQ(handler->logged.size(), 1u);
  // The exception's own text must reach the log, not just the fact that something failed.
  EXPECT_NE(handler->logged[0].find("service gone"), std::string::npos);
  // Another tick runs nothing again, so the queue was emptied, the failed action included.
  s.driver.Tick();
  EXPECT_EQ(ran.size(), 4u);
}

TEST(ConsentManagementHandlerTest, SanitizesSettingsTexts) {
  using Config = Libraries::ConsentManagement::ConsentManagementConfig;
  // An absent text, an empty one and one made of blanks all come back as no value, so callers have
  // a single case to test for.
  EXPECT_EQ(Config::SanitizeInputString(std::nullopt), std::nullopt);
  EXPECT_EQ(Config::SanitizeInputString(std::string()), std::nullopt);
  EXPECT_EQ(Config::SanitizeInputString(std::string(" \t\n")), std::nullopt);
  // Blanks are cut at the two ends only; the one between "key" and "1" stays.
  EXPECT_EQ(Config::SanitizeInputString(std::string("  key 1 \n")), std::string("key 1"));
}

// The completion destroys its handler: by consent given (from the drain) and by time-out
// (from the time-out step); a second handler's check still completes.
TEST(ConsentManagementHandlerTest, ACompletionThatDestroysItsHandler) {
  // The two passes destroy the handler from different places in its code, and neither may touch
  // the handler after its completion returns.
  for (const bool byTimeout : {false, true}) {
    SCOPED_TRACE(byTimeout ? "time-out" : "consent given");
    PrivacyScene s;
    eng::SceneObject* object = eng::SceneObject::Create("Consent");
    auto* handler = object->AddComponent<ScriptedHandler>();
    auto* other = eng::SceneObject::Create("Other")->AddComponent<ScriptedHandler>();
    int calls = 0;
    // This handler adds 1 and the other adds 10, so the sum tells which of them completed: 11 is
    // each once, 12 would be this one twice and 10 this one never.
    handler->CheckConsentManagement(rt::Delegate<void()>([&calls, object] {
      ++calls;
      eng::DestroyImmediate(object);
    }));
    other->CheckConsentManagement(rt::Delegate<void()>([&calls] { calls += 10; }));
    other->consentGiven.Invoke();
    // Left unanswered in the time-out pass, so that handler has to wait out its 5 s.
    if (!byTimeout) handler->consentGiven.Invoke();
    // 200 frames are 6.25 s, enough for the time-out, and a destroyed handler that was still being
    // updated would show up in the frames that remain.
    s.driver.Tick(200);
    EXPECT_EQ(calls, 11);
    // Looked up by name, since the pointers to the object and its handler are dead by now.
    EXPECT_EQ(eng::SceneObject::FindInWorld("Consent"), nullptr);
  }
}

TEST(HandlerZVMUserDataRightsConsentTest, TheFlowsChangeTheFlagsAndContinueOnce) {
  // A row names the taps in order, then the flags that must be on disk and how often the player
  // was let through at the end.
  struct Case {
    const char* name;
    UserDataRightsDesignation designation;
    std::vector<std::string> taps;
    std::map<std::string, int> flags;
    int continued;
  };
  // A decline alone stores 0 and continues nowhere: the player stays at the popup until accepting.
  // On the other path both choices store acceptance, and the opt-out flag alone tells them apart.
  const Case cases[] = {
      {"GDPR accept",
       UserDataRightsDesignation::GDPR,
       {"approve"},
       {{"UserDataRightsConsentAccepted", 1}},
       1},
      {"GDPR decline, back, accept",
       UserDataRightsDesignation::GDPR,
       {"decline", "back", "approve"},
       {{"UserDataRightsConsentAccepted", 1}},
       1},
      {"GDPR decline",
       UserDataRightsDesignation::GDPR,
       {"decline"},
       {{"UserDataRightsConsentAccepted", 0}},
       0},
      {"opt in",
       UserDataRightsDesignation::None,
       {"opt in"},
       {{"CCPA_UserDataRightsConsentAccepted", 1}, {"CCPA_UserDataRightsOptOut", 0}},
       1},
      {"opt-out page, back, opt out",
       UserDataRightsDesignation::None,
       {"opt-out page", "back from opt-out", "opt out"},
       {{"CCPA_UserDataRightsConsentAccepted", 1}, {"CCPA_UserDataRightsOptOut", 1}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Statics such as the memory of a shown revoke popup would carry over from the row before, so
    // they are reset before the scene configures the application again.
    rt::StaticReset::ResetAll();
    PrivacyScene s;
    Flags::instance().currentUserDataRightsDesignation = c.designation;
    auto* handler = eng::SceneObject::Create("Popups")
                        ->AddComponent<ZVM::UserDataRights::Handler_ZVM_User_Data_Rights_Consent>();
    EXPECT_FALSE(handler->ShouldShowUserDataRightsConsent());
    int continued = 0;
    handler->Init("Roll", rt::Delegate<void()>([&continued] { ++continued; }));
    EXPECT_TRUE(handler->isShowingConsentPopup);
    for (const std::string& tap : c.taps) {
      // Each name used in the table matches one branch; a misspelt name would match none and be
      // skipped without a word.
      if (tap == "approve") handler->ConsentApproved();
      if (tap == "decline") handler->ConsentRevoked();
      if (tap == "back") handler->HideRevokedPopup();
      if (tap == "opt in") handler->CCPA_ConsentAndOptIn();
      if (tap == "opt out") handler->CCPA_ConsentAndOptOut();
      if (tap == "opt-out page") {
        handler->CCPA_ShowOptOutPopup();
        // The opt-out page takes the place of the notice, so the showing flag drops although
        // nothing is decided; going back brings the notice up again.
        EXPECT_FALSE(handler->isShowingConsentPopup);
      }
      if (tap == "back from opt-out") handler->CCPA_HideOptOutPopup();
    }
    EXPECT_EQ(continued, c.continued);
    // The flag must end true exactly when the player has not been let through.
    EXPECT_EQ(handler->isShowingConsentPopup, c.continued == 0);
    std::vector<std::string_view> keys;
    // The views point into the row's own map, which outlives them.
    for (const auto& [key, value] : c.flags) keys.push_back(key);
    EXPECT_EQ(s.OnDisk(keys), c.flags);
    // Judged by the first tap, since a decline is remembered even when the player goes back and
    // accepts afterwards.
    const bool declined = c.taps.front() == "decline";
    EXPECT_EQ(Flags::instance().didDenyConsentOnInitialPopup, declined);
    EXPECT_EQ(
        ZVM::UserDataRights::Handler_ZVM_User_Data_Rights_Consent::didShowInitialRevokePopup(),
        declined);
  }
}

TEST(HandlerZVMUserDataRightsConsentTest, AnApprovalThatDestroysTheHandler) {
  PrivacyScene s;
  eng::SceneObject* object = eng::SceneObject::Create("Popups");
  auto* handler = object->AddComponent<ZVM::UserDataRights::Handler_ZVM_User_Data_Rights_Consent>();
  int continued = 0;
  // The callback destroys the handler's object while ConsentApproved is still running, so the
  // handler must not use its members once the callback has been called.
  handler->Init("Roll", rt::Delegate<void()>([&continued, object] {
                  ++continued;
                  eng::DestroyImmediate(object);
                }));
  handler->ConsentApproved();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(eng::SceneObject::FindInWorld("Popups"), nullptr);
}

TEST(KVXLoadingScreenServicesTest, TheServicesFillTheLoadingScreensPort) {
  PrivacyScene s;
  // Installed before it is asked for; the loading screen reaches the privacy code through this
  // port alone in the test.
  KVX::InstallFrameworkServicesPort();
  KVX::KVXLoadingScreenServicesPort* port = KVX::KVXLoadingScreenServicesPort::Installed();
  ASSERT_NE(port, nullptr);
  port->PerformGDPRConsentLogicMigration();
  EXPECT_EQ(s.OnDisk({Flags::GDPR_MIGRATION_KEY}),
            (std::map<std::string, int>{{"UserDataRightsConsentGDPRMigration", 1}}));
  // The port takes the regime as a plain number, and 2 has to go on meaning CCPA.
  port->SetCurrentUserDataRightsDesignation(2);
  EXPECT_EQ(Flags::instance().currentUserDataRightsDesignation, UserDataRightsDesignation::CCPA);
  // No opt-out is stored in this new folder, so the string says opted out.
  EXPECT_EQ(Flags::instance().USPrivacyString(), "1YYN");
}

// The consent service's settings asset: texts come back trimmed, blank ones as none, and the
// framework's handler given it runs a real check (completing on the next frame) where without
// settings it completes at once.
TEST(DidomiConfigTest, TheAssetsTextsAreSanitisedAndTheHandlerChecksWithIt) {
  auto config = std::make_shared<Libraries::ConsentManagement::DidomiConfig>();
  EXPECT_FALSE(config->GetApiKey().has_value()) << "nothing set: no key";
  EXPECT_FALSE(config->GetAndroidEnabledByDefault());
  // Keys left out of the text keep their defaults, which is why the iOS switch stays off and the
  // debug notice has no value below.
  FromJson(rt::Json::Parse(
               R"({"androidEnabledByDefault": true, "apiKey": "  k-123  ", "noticeId": "   ",)"
               R"( "languageCode": "en", "disableDidomiRemoteConfig": true})"),
           *config);
  EXPECT_TRUE(config->GetAndroidEnabledByDefault());
  EXPECT_FALSE(config->GetiOSEnabledByDefault());
  EXPECT_EQ(config->GetApiKey(), "k-123");
  // The asset does hold a notice id, but one of blanks alone, and that counts as none.
  EXPECT_FALSE(config->GetNoticeId().has_value());
  EXPECT_FALSE(config->GetDebugNoticeId().has_value());
  EXPECT_EQ(config->GetLanguageCode(), "en");
  EXPECT_TRUE(config->GetDisableDidomiRemoteConfig());
  EXPECT_FALSE(config->GetEditorDisableMockUI());

  for (bool withConfig : {false, true}) {
    SCOPED_TRACE(withConfig ? "with the asset" : "without settings");
    PrivacyScene s;
    // Both passes are online, so the settings are the one thing that differs between them.
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto* handler = eng::SceneObject::Create("Consent")
                        ->AddComponent<KVX::ConsentManagement::KVXConsentManagementHandler>();
    if (withConfig) handler->consentConfig = config;
    int calls = 0;
    handler->CheckConsentManagement(rt::Delegate<void()>([&calls] { ++calls; }));
    // With settings the check is still waiting when the call returns; without them it is already
    // over.
    EXPECT_EQ(calls, withConfig ? 0 : 1);
    s.driver.Tick();
    // The tick completes the waiting check and must not call the finished one a second time.
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
