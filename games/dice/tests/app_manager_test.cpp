// The dice app manager on the real frame loop, saving into real files of the run's temporary
// data folder: the order of its managers' first updates, frames, saves and loads; the
// start-up prompts; the vibration profile and orientation lock; a save that reloads to the
// same store; and managers that tear the app down from inside their own steps.
#include "games/dice/app/manager_roll_mere_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/runtime/date_time.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_thread_manager.h"
#include "framework/core/base/kvx_user_device_info.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_files.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Rollmere::Manager_Roll_Mere_App;
using Rollmere::Managers_Roll_Mere_App;
using Rollmere::Settings_Roll_Mere_User;
using Slot = Rollmere::Slot_Roll_Mere_App;

// Where the traced managers, prompts and stores write their steps; global because they hold no
// pointer to the fixture. The fixture sets it in SetUp and clears it in TearDown, and while it is
// null Trace drops the entry, as in the settings test at the end, which has no fixture.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& entry) {
  if (g_trace) g_trace->push_back(entry);
}

// A manager that writes its name on save and reports each step; a step may run an action.
class TracedManager : public KVX::KVXIUpdatable, public KVX::KVXISaveable {
 public:
  // The name is both the prefix of the trace entries and the key written on save, so the save
  // order and the load order can be compared by the same words.
  explicit TracedManager(std::string name) : name_(std::move(name)) {}
  // The entry is written before the action runs, so a manager whose action destroys the app still
  // appears as the last one in the trace. DoUpdate and LoadMyData keep the same order.
  void DoFirstUpdate() override {
    Trace(name_ + ".first");
    if (onFirst) onFirst();
  }
  void DoUpdate(KVX::KVXTimeVals) override {
    Trace(name_ + ".update");
    if (onUpdate) onUpdate();
  }
  // Saving leaves no trace entry; the order of saves is read from the keys a TracingStorage
  // records.
  void SaveMyData(KVX::KVXIStorageWriter* writer) override { writer->SetInt(name_, 1); }
  void LoadMyData(KVX::KVXIStorageReader* reader) override {
    Trace(name_ + ".load");
    if (onLoad) onLoad(reader);
  }
  // An empty action is skipped. A test sets one to act from inside the app's own sequence.
  std::function<void()> onFirst;
  std::function<void()> onUpdate;
  std::function<void(KVX::KVXIStorageReader*)> onLoad;

 private:
  std::string name_;
};

class FakeUpdatePrompt final : public Rollmere::Port_Roll_Mere_Update_Prompt {
 public:
  bool AttemptToShow() override {
    Trace("update.show");
    return shows;
  }
  void SaveMyData(KVX::KVXIStorageWriter* writer) override { writer->SetInt("update", 1); }
  void LoadMyData(KVX::KVXIStorageReader*) override { Trace("update.load"); }
  bool shows = false;
};

// Serves in two roles, as the port the app asks for a burst and as the traced manager in the
// cross-promo slot, so both lead to one object and one set of flags.
class FakeCrossPromo final : public Rollmere::Port_Roll_Mere_Cross_Promo, public TracedManager {
 public:
  FakeCrossPromo() : TracedManager("crossPromo") {}
  // Leaves no trace, so the lists of prompts asked show the attempts to display a burst and not
  // the question whether one is configured.
  bool cpxBurstConfigured() override { return configured; }
  bool DisplayBurstPromotionForDate(rt::DateTime date) override {
    Trace("burst.show");
    // Kept so that a test can tell which clock the date came from.
    askedFor = date;
    return shows;
  }
  rt::DateTime askedFor;
  bool configured = false;
  bool shows = false;
};

// Records every key written and the date keys read, in order.
class TracingStorage final : public KVX::KVXDictionaryStorage {
 public:
  // The typed writes of the base class are recorded here in call order, repeats included, before
  // the base stores the value.
  bool SetValue(const rt::NStr& key, const rt::Box& value) override {
    written.push_back(key);
    return KVXDictionaryStorage::SetValue(key, value);
  }
  // The new-mode date and the rater are not traced managers, so the read of one date key stands
  // for the load of each. The entries end in ".load" to fall in line with those of the managers.
  rt::DateTime GetDateTime(const rt::NStr& key, rt::DateTime defaultValue) override {
    if (key.Value() == Manager_Roll_Mere_App::NEW_GAME_MODE_INTRODUCED_DATE_KEY) Trace("date.load");
    if (key.Value() == KVX::KVXAppRater::START_DATE_KEY) Trace("rater.load");
    return KVXDictionaryStorage::GetDateTime(key, defaultValue);
  }
  // The key is noted even when the store does not hold it, so an empty store is enough to see
  // which settings a load asks for and in what order.
  bool GetBool(const rt::NStr& key, bool defaultValue = false) override {
    read.push_back(key.Value());
    return KVXDictionaryStorage::GetBool(key, defaultValue);
  }
  int32_t GetInt(const rt::NStr& key, int32_t defaultValue = 0) override {
    read.push_back(key.Value());
    return KVXDictionaryStorage::GetInt(key, defaultValue);
  }
  std::vector<std::string> written;
  std::vector<std::string> read;
};

// Picks the entries with this ending and cuts it off, keeping their order: "thread.update" and
// "audio.first" with ".first" give just "audio". The length is tested first because the
// subtraction on an unsigned size would wrap for a shorter entry.
std::vector<std::string> EndingWith(const std::vector<std::string>& trace,
                                    const std::string& suffix) {
  std::vector<std::string> out;
  for (const std::string& entry : trace) {
    if (entry.size() >= suffix.size() &&
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0) {
      out.push_back(entry.substr(0, entry.size() - suffix.size()));
    }
  }
  return out;
}

inline const rt::DateTime kNow{2026, 3, 10, 23, 59, 59, rt::DateTimeKind::Utc};

// A test fills the slots, starts the app and ticks the driver, then compares trace_ with the order
// it expects. Tests that need real saving leave the slots alone and use real managers with the
// files in the temporary folder.
class DiceAppManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace = &trace_;
    // The device clock fixed a second before its day ends, so that the day a start stamps is
    // the day the test reads back, at whatever hour the test runs (the test main's reset after
    // each test returns to the system clock).
    rt::DateTime::SetFixedNow(kNow);
    // The data folder is configured before the storage manager is made, so its files belong to
    // this run alone.
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetVersion("1.0.0");
    root_ = eng::SceneObject::Create("Storage");
    root_->AddComponent<KVX::KVXStorageManager>();
    root_->AddComponent<KVX::KVXTimerManager>();
  }
  // The trace is a member of the fixture, so the global pointer must let go of it before the
  // fixture is destroyed.
  void TearDown() override { g_trace = nullptr; }

  // Puts a traced manager in every slot and fake prompts in the factories.
  void FillWithTracedManagers() {
    // The registry is shared and the factories hold raw pointers into traced_. A second call
    // replaces a manager and its factory together, and the new manager has no actions, so what an
    // earlier pass of a loop set on a slot is gone.
    Managers_Roll_Mere_App& managers = Managers_Roll_Mere_App::installed();
    const std::pair<Slot, const char*> names[] = {{Slot::UserDataRights, "userDataRights"},
                                                  {Slot::Notification, "notification"},
                                                  {Slot::Progression, "progression"},
                                                  {Slot::Audio, "audio"},
                                                  {Slot::Thread, "thread"},
                                                  {Slot::Avatar, "avatar"},
                                                  {Slot::Leagues, "leagues"},
                                                  {Slot::Bots, "bots"},
                                                  {Slot::MatchDriver, "matchDriver"},
                                                  {Slot::CustomerService, "customerService"},
                                                  {Slot::Settings, "settings"},
                                                  {Slot::Statistics, "statistics"},
                                                  {Slot::UI, "ui"}};
    for (const auto& [slot, name] : names) {
      traced_[slot] = std::make_unique<TracedManager>(name);
      TracedManager* manager = traced_[slot].get();
      managers.Fill<TracedManager>(slot, [manager] { return manager; });
    }
    // The cast picks the traced-manager base of the fake, as the slot is filled with that type;
    // the port is handed out separately below. Both point at the same member of the fixture.
    managers.Fill<TracedManager>(Slot::CrossPromo,
                                 [this] { return static_cast<TracedManager*>(&crossPromo_); });
    managers.crossPromo = [this] { return &crossPromo_; };
    // The app receives the prompt and owns it, while updatePrompt_ merely points at it, so that
    // pointer is of use only as long as the app that asked for the prompt is alive.
    managers.makeUpdateAppPrompt = [this] {
      auto prompt = std::make_unique<FakeUpdatePrompt>();
      updatePrompt_ = prompt.get();
      return prompt;
    };
  }

  // Creates the app without running a frame, so a test can still set the first-update and update
  // actions after this call and before the first tick.
  Manager_Roll_Mere_App* StartApp() {
    app_ = eng::SceneObject::Create("App")->AddComponent<Manager_Roll_Mere_App>();
    return app_.Get();
  }

  // Runs frames until the app has had its first update.
  void RunToFirstUpdate() {
    // Stops after five frames if the first update does not come, and also when an action has
    // destroyed the app, whose pointer is then false and must not be followed.
    for (int frame = 0; frame < 5 && app_ && !app_->FirstUpdatePerformed(); ++frame) driver_.Tick();
  }

  // Reloads the store from the data folder, so the result is what a save put into the files and
  // not what is still in memory. A reader of another kind gives an empty map, which the save test
  // rejects before it compares anything.
  std::map<std::string, rt::Box> StoredOnDisk() {
    auto* storage = KVX::KVXStorageManager::instance().Get();
    auto* reader = dynamic_cast<KVX::KVXDictionaryStorage*>(
        storage->GetAndReloadStorageReader(KVX::KVXUtil::GetPersistentDataPath()));
    std::map<std::string, rt::Box> out;
    if (reader == nullptr) return out;
    for (const auto& entry : reader->dictionary) out[entry.first.Value()] = entry.second;
    return out;
  }

  testing_support::TempDataFolder folder_;
  // Each tick stands for an eighth of a second.
  testing_support::FrameDriver driver_{0.125};
  std::vector<std::string> trace_;
  eng::SceneObject* root_ = nullptr;
  eng::ObjPtr<Manager_Roll_Mere_App> app_;
  std::map<Slot, std::unique_ptr<TracedManager>> traced_;
  FakeCrossPromo crossPromo_;
  FakeUpdatePrompt* updatePrompt_ = nullptr;
};

TEST_F(DiceAppManagerTest, AHeadlessStartRunsFirstUpdatesFramesSavesAndLoadsInTheAppsOrder) {
  FillWithTracedManagers();
  StartApp();
  RunToFirstUpdate();
  // Settings, statistics, UI and cross promo hold slots too, but their first updates must not be
  // called from here: the comparison is exact, so an extra name would fail it as well as a wrong
  // order.
  EXPECT_EQ(
      EndingWith(trace_, ".first"),
      (std::vector<std::string>{"userDataRights", "notification", "progression", "audio", "thread",
                                "avatar", "leagues", "bots", "matchDriver", "customerService"}));
  // Drops the first updates, so the list below holds one ordinary frame. Its order is its own:
  // audio runs last here, though it comes before thread in the first updates.
  trace_.clear();
  driver_.Tick();
  EXPECT_EQ(EndingWith(trace_, ".update"),
            (std::vector<std::string>{"thread", "leagues", "matchDriver", "audio"}));

  TracingStorage store;
  app_->SaveMyData(&store);
  // The framework's own data come first, then the fourteen items of the dice app.
  const auto thread = std::find(store.written.begin(), store.written.end(), "thread");
  // The position of "thread" splits the keys in two. It must exist for the loops below to stop
  // there, and it must not be the first key, or no framework data would have been written ahead of
  // it.
  ASSERT_NE(thread, store.written.end());
  ASSERT_NE(thread, store.written.begin());
  for (auto key = store.written.begin(); key != thread; ++key) {
    EXPECT_TRUE(*key == KVX::KVXAppSessionInfo::FRESH_INSTALL_TIME_KEY ||
                *key == KVX::KVXAppSessionInfo::CURR_VERSION_INSTALL_TIME_KEY ||
                *key == KVX::KVXAppSessionInfo::GAME_LAST_RAN_TIME_KEY ||
                *key == KVX::KVXAppSessionInfo::LAST_APP_VERSION_RAN_KEY ||
                *key == KVX::KVXAppSessionInfo::OLDEST_APP_VERSION_RAN_KEY ||
                *key == KVX::KVXAppSessionInfo::REAL_DAYS_PLAYED_SINCE_LAST_UPDATE_KEY ||
                *key == KVX::KVXAppSessionInfo::LAST_REAL_DAY_PLAYED_KEY ||
                *key == KVX::KVXAppSessionInfo::IS_EXISTING_USER_KEY)
        << *key;
  }
  // The rater's five keys read as one item.
  std::vector<std::string> dice;
  // A run of keys with the rater's prefix becomes one entry. If another item were written between
  // them, "rater" would appear twice and the comparison would fail. The search from position 0 is
  // a test for the prefix.
  for (auto key = thread; key != store.written.end(); ++key) {
    const bool rater = key->rfind("AppRater_", 0) == 0;
    if (!rater || dice.empty() || dice.back() != "rater") dice.push_back(rater ? "rater" : *key);
  }
  const std::vector<std::string> order = {"thread",
                                          "userDataRights",
                                          "settings",
                                          "progression",
                                          "statistics",
                                          "avatar",
                                          "leagues",
                                          "bots",
                                          "ui",
                                          "matchDriver",
                                          "NewGameModeIntroducedDate",
                                          "rater",
                                          "crossPromo",
                                          "update"};
  EXPECT_EQ(dice, order);

  trace_.clear();
  // Loads from the store just filled, through the same object, because its date reads also write
  // to the trace.
  app_->LoadMyData(&store);
  std::vector<std::string> loads;
  for (const std::string& entry : trace_) {
    if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".load") == 0)
      loads.push_back(entry.substr(0, entry.size() - 5));
  }
  std::vector<std::string> loadOrder = order;
  // Entry 10 is saved under the key of the new-mode date, while its load is traced as "date"; the
  // other thirteen names are the same both ways.
  loadOrder[10] = "date";
  EXPECT_EQ(loads, loadOrder);
}

// The install date is the fixed clock's day, so the rater's cycle is at day 0, which is not among
// its prompt days 3, 7 and 14. The start-up chain must end before it asks for a burst or an
// update, hence the two counts of zero.
TEST_F(DiceAppManagerTest, AFreshInstallShowsNoPromptAndStartsTheRaterCycleOnTheInstallDate) {
  FillWithTracedManagers();
  StartApp();
  RunToFirstUpdate();
  KVX::KVXAppRater* rater = app_->appRater();
  ASSERT_NE(rater, nullptr);
  EXPECT_EQ(rater->daysBetweenPrompts, 3);
  EXPECT_EQ(rater->daysBetweenCycles, 365);
  EXPECT_EQ(rater->promptDaysList, (std::vector<int32_t>{3, 7, 14}));
  EXPECT_EQ(rater->appStoreID, eng::Application::identifier());
  EXPECT_TRUE(KVX::KVXAppSessionInfo::isFreshInstall);
  EXPECT_EQ(rater->startDateTime.Date(), KVX::KVXDateTime::Now().Date());
  EXPECT_EQ(rater->numPromptsShown, 0);
  EXPECT_FALSE(app_->ShowStartupPrompts());
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "update.show"), 0);
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "burst.show"), 0);
  // Day 0 of the cycle is no prompt day.
  EXPECT_FALSE(app_->AttemptToShowAppRater());

  // The new-mode date is set on the first run and counts 0 days that day.
  EXPECT_EQ(app_->newGameModeIntroducedDate.Date(), KVX::KVXDateTime::Now().Date());
  EXPECT_EQ(app_->GetNumDaysSinceVersionWithNewModeIntroduced(), 0);
  TracingStorage store;
  app_->SaveMyData(&store);
  // The default is the smallest date, so a key that was not saved cannot pass for today's date.
  EXPECT_EQ(store.GetDateTime(Manager_Roll_Mere_App::NEW_GAME_MODE_INTRODUCED_DATE_KEY,
                              rt::DateTime::MinValue()),
            app_->newGameModeIntroducedDate);
}

// A burst is tried if one is configured and a full day has passed since the install. If it shows,
// the chain ends there; in the other cases the update prompt is asked and its answer is the
// result.
TEST_F(DiceAppManagerTest, StartUpPromptsOfAnExistingInstallFollowTheirChain) {
  struct Case {
    const char* name;
    double daysSinceInstall;
    bool burstConfigured;
    bool burstShows;
    bool updateShows;
    bool shown;
    // The exact trace expected, so a prompt asked in vain or in the wrong order fails the case
    // even when the result is right.
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"a burst a day after install", 1.0, true, true, false, true, {"burst.show"}},
      {"no burst within the first day", 0.9, true, true, true, true, {"update.show"}},
      {"a configured burst that does not show",
       2.0,
       true,
       false,
       false,
       false,
       {"burst.show", "update.show"}},
      {"no burst configured", 5.0, false, true, true, true, {"update.show"}},
      {"nothing to show", 5.0, false, false, false, false, {"update.show"}},
  };
  FillWithTracedManagers();
  StartApp();
  RunToFirstUpdate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The session values are statics set anew for each case, so one running app serves them all.
    // The extra 0.0001 days, about 8.6 s, puts the case of 1.0 days just past the full day, while
    // 0.9 stays short of it.
    KVX::KVXAppSessionInfo::isFreshInstall = false;
    KVX::KVXAppSessionInfo::freshInstallDateTime =
        KVX::KVXDateTime::Now().AddDays(-c.daysSinceInstall - 0.0001);
    crossPromo_.configured = c.burstConfigured;
    crossPromo_.shows = c.burstShows;
    updatePrompt_->shows = c.updateShows;
    trace_.clear();
    EXPECT_EQ(app_->ShowStartupPrompts(), c.shown);
    EXPECT_EQ(trace_, c.asked);
  }
}

// The device stands at 10 March 2026 and the server at 2 January 2027, so the date handed to the
// promotion shows which clock was read. The install lies three days back, past the first day in
// which no burst is tried.
TEST_F(DiceAppManagerTest, TheStartUpBurstIsAskedForTheServersDateNotTheDevices) {
  FillWithTracedManagers();
  StartApp();
  RunToFirstUpdate();
  KVX::KVXAppSessionInfo::isFreshInstall = false;
  KVX::KVXAppSessionInfo::freshInstallDateTime = KVX::KVXDateTime::Now().AddDays(-3);
  crossPromo_.configured = true;
  crossPromo_.shows = true;
  // The server's clock stands on another day than the device's.
  const rt::DateTime server(2027, 1, 2, 9, 0, 0, rt::DateTimeKind::Local);
  auto* clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
  clock->SetServerTime(server);
  EXPECT_TRUE(app_->ShowStartupPrompts());
  EXPECT_EQ(crossPromo_.askedFor.Date(), server.Date());
  // The server clock is removed so that it does not go on answering after this test.
  eng::DestroyImmediate(clock->GetSceneObject());
}

TEST_F(DiceAppManagerTest,
       TheFirstUpdateFeedsTheVibrationProfileWhenThereIsAManagerAndAlwaysLocksTheOrientation) {
  for (const bool withVibration : {false, true}) {
    SCOPED_TRACE(withVibration ? "with a vibration manager" : "without a vibration manager");
    FillWithTracedManagers();
    // Stands in for the settings manager's load. It is set before the app starts, so the values
    // are there when the app loads and the first update reads them.
    traced_[Slot::Settings]->onLoad = [](KVX::KVXIStorageReader*) {
      Settings_Roll_Mere_User::instance().screenOrientationLock =
          Rollmere::ScreenOrientationLock::Landscape;
      Settings_Roll_Mere_User::instance().isVibrationEnabled = true;
    };
    eng::SceneObject* devices = eng::SceneObject::Create("Devices");
    devices->AddComponent<KVX::KVXAppScreenManager>();
    KVX::KVXVibrationManager* vibration =
        withVibration ? devices->AddComponent<KVX::KVXVibrationManager>() : nullptr;
    // Set to the opposite of what the landscape lock must give, so the false below can come only
    // from the app, in the second pass as well as in the first.
    eng::Screen::SetAutorotateToPortrait(true);
    StartApp();
    RunToFirstUpdate();
    EXPECT_FALSE(eng::Screen::autorotateToPortrait());
    EXPECT_TRUE(eng::Screen::autorotateToLandscapeLeft());
    if (vibration != nullptr) {
      // Both callbacks must have been set before they are called: an empty std::function throws.
      ASSERT_TRUE(vibration->getVibrationEnabled && vibration->getiOSVibrationStyle);
      EXPECT_TRUE(vibration->getVibrationEnabled());
      // The answer changes with the setting although the app did nothing in between, so the
      // callback reads the setting at each call and keeps no copy from the start.
      Settings_Roll_Mere_User::instance().isVibrationEnabled = false;
      EXPECT_FALSE(vibration->getVibrationEnabled());
      EXPECT_EQ(vibration->getiOSVibrationStyle(), KVX::iOSVibrationStyle::Light);
      EXPECT_EQ(vibration->getiOSVibrationIntensity(), KVX::iOSVibrationIntensity::_80);
      EXPECT_EQ(vibration->getAndroidVibrationDuration(), KVX::AndroidVibrationDuration::_25);
      EXPECT_EQ(vibration->getAndroidVibrationAmplitude(), KVX::AndroidVibrationAmplitude::_128);
    }
    // The second pass makes its own app and device objects, so both go here; the app and the
    // devices of the first pass would otherwise still be around.
    eng::DestroyImmediate(app_);
    eng::DestroyImmediate(devices);
  }
}

// Uses real thread and avatar managers and the storage manager's files. One run changes some
// values and saves, a second one loads and saves again without a change, and the two stores must
// agree.
TEST_F(DiceAppManagerTest, ASaveReloadsIntoTheSameStoreOnDisk) {
  eng::SceneObject* managers = eng::SceneObject::Create("Managers");
  managers->AddComponent<KVX::KVXThreadManager>();
  auto* avatar = managers->AddComponent<Rollmere::Manager_Roll_Mere_Avatar>();
  // The default is avatar 1 and the test picks 2, so finding 2 after the reload cannot be the
  // default at work.
  avatar->playerAvatars = {{1, "avatars/cat"}, {2, "avatars/dog"}};
  avatar->usersDefaultAvatarId = 1;
  StartApp();
  RunToFirstUpdate();
  avatar->SetUsersCurrAvatarId(2);
  avatar->SetUsersCurrentName("Ada 7");
  Settings_Roll_Mere_User::instance().areSoundsEnabled = false;
  Settings_Roll_Mere_User::instance().screenOrientationLock =
      Rollmere::ScreenOrientationLock::Portrait;
  app_->SaveApplicationState(true, true, false);
  const std::map<std::string, rt::Box> first = StoredOnDisk();
  ASSERT_FALSE(first.empty());
  // These keys are required by name, because two stores that both lacked them would still compare
  // as equal.
  for (const char* key :
       {"UsersCurrAvatarID", "UsersCurrentName", "SoundsEnabled", "OrientationLock",
        "NewGameModeIntroducedDate", "SettingsInformationHeaderCollapsed"}) {
    EXPECT_EQ(first.count(key), 1u) << key;
  }

  // A new run: fresh managers with other values, loaded from the file.
  eng::DestroyImmediate(app_);
  eng::DestroyImmediate(managers);
  // The settings are one shared object that outlives the app. Without this reset the changed
  // values would still be in memory and would prove nothing about the file.
  Settings_Roll_Mere_User::instance() = Settings_Roll_Mere_User();
  managers = eng::SceneObject::Create("Managers");
  managers->AddComponent<KVX::KVXThreadManager>();
  // Gets neither the avatar list nor the default id, so the id and the name checked below come
  // from the file.
  avatar = managers->AddComponent<Rollmere::Manager_Roll_Mere_Avatar>();
  StartApp();
  RunToFirstUpdate();
  EXPECT_EQ(avatar->GetUsersCurrAvatarId(), 2);
  EXPECT_EQ(avatar->GetUsersCurrentName(), "Ada 7");
  EXPECT_FALSE(Settings_Roll_Mere_User::instance().areSoundsEnabled);
  app_->SaveApplicationState(true, true, false);
  const std::map<std::string, rt::Box> second = StoredOnDisk();
  // Equal sizes, together with the loop that finds each compared key of the first store in the
  // second, guard against keys that appear only after a reload.
  EXPECT_EQ(first.size(), second.size());
  // The framework's own bookkeeping moves with every start and save: the store's alternating
  // file marker and the count of days played.
  const std::vector<std::string> perStart = {"KVX_LastSaveFile", "LastRealDayPlayed",
                                             "RealDaysPlayedSinceLastUpdate"};
  for (const auto& [key, value] : first) {
    if (std::find(perStart.begin(), perStart.end(), key) != perStart.end()) continue;
    const auto again = second.find(key);
    ASSERT_NE(again, second.end()) << key;
    EXPECT_TRUE(again->second == value) << key;
  }
}

TEST_F(DiceAppManagerTest,
       TheDataRightsManagerSavesWithTheAppAndHearsTheAdvertisingIdOnceAnalyticsAreReady) {
  using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
  auto* rights = eng::SceneObject::Create("Rights")
                     ->AddComponent<ZVM::UserDataRights::Manager_ZVM_User_Data_Rights>();
  std::vector<std::vector<std::string>> sent;
  // Answers yes at once and keeps each request as "type=value" pairs, so the test sees how often
  // consent was sent and with which identifiers.
  rights->consentServer = [&sent](
                              const KVX::UserDataRights::KVXUserDataRightsManager::Identifiers& ids,
                              std::function<void(bool)> answer) {
    std::vector<std::string> pairs;
    for (const auto& [type, value] : ids) pairs.push_back(type + "=" + value);
    sent.push_back(pairs);
    answer(true);
  };
  // Consent is given before the app starts but not yet sent on; it waits for the advertising id,
  // as the empty list of requests further down shows.
  KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
      KVX::UserDataRights::UserDataRightsDesignation::GDPR;
  KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
  rights->portabilityRequestClaimCode = "never saved";
  StartApp();
  RunToFirstUpdate();
  // The app's load at start took the stored (empty) claim; a new one goes into the next save.
  EXPECT_EQ(rights->GetPortabilityRequestCode(), "");
  rights->portabilityRequestClaimCode = "CLAIM-9";
  app_->SaveApplicationState(true, true, false);
  KVX::KVXStorageManager* storage = KVX::KVXStorageManager::instance().Get();
  // Reads through a reader loaded again from the data folder, so the claim is checked in the file.
  KVX::KVXIStorageReader* reader =
      storage->GetAndReloadStorageReader(KVX::KVXUtil::GetPersistentDataPath());
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->GetString("PortabilityRequestClaimCode").Value(), "CLAIM-9");

  // The Android plug-in that answers the advertising id later.
  int idRequests = 0;
  // Counts the requests and returns an empty value, so the id stays outstanding until the test
  // delivers it by hand below.
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
          .OnStaticCall("RequestDeviceAdvertisingId", [&idRequests](const eng::JavaArgs&) {
            ++idRequests;
            return eng::JavaValue();
          }));
  Manager_Roll_Mere_App::HandleAnalyticsInitialized();
  EXPECT_EQ(idRequests, 1);
  EXPECT_TRUE(sent.empty()) << "the advertising id has not arrived";
  // The app manager may be gone by the time the id arrives.
  eng::DestroyImmediate(app_);
  // The id arrives after the app is destroyed, so what waits for it must not depend on the app. It
  // sends the one request with the id, and the yes from the server marks the consent as
  // acknowledged.
  KVX::KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched("gaid-1", true, "");
  EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"GAID=gaid-1"}}));
  EXPECT_TRUE(KVXUserDataRightsFlagHandler::instance().HasUserConsentBeenAcknowledged());
  EXPECT_EQ(rights->userDataIdentifierProviders.size(), 1u);
}

// The device's notification service, allowed or not.
class DeviceNotifications final : public KVX::KVXILocalNotificationService {
 public:
  explicit DeviceNotifications(bool allowed) : allowed_(allowed) {}
  // The cancelling calls do nothing, as the test concerns only whether notifications are allowed.
  void CancelAllScheduledNotifications() override {}
  void RemoveAllDisplayedNotifications() override {}
  bool localNotificationsEnabled() override { return allowed_; }

 private:
  bool allowed_;
};

// The prompt needs all three: a notification manager, notifications not yet allowed, and a fresh
// install. Each of the other cases takes one of them away. The question is a static call, so no
// app is started.
TEST_F(DiceAppManagerTest, TheNotificationPromptIsForAFreshInstallWithNotificationsNotYetAllowed) {
  struct Case {
    const char* name;
    bool manager;
    bool allowed;
    bool freshInstall;
    bool prompt;
  };
  const Case cases[] = {
      {"no notification manager", false, false, true, false},
      {"already allowed", true, true, true, false},
      {"a fresh install", true, false, true, true},
      {"an existing install", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* object = nullptr;
    if (c.manager) {
      object = eng::SceneObject::Create("Notifications");
      object->AddComponent<KVX::KVXNotificationManager>()->localNotificationService =
          std::make_shared<DeviceNotifications>(c.allowed);
    }
    KVX::KVXAppSessionInfo::isFreshInstall = c.freshInstall;
    EXPECT_EQ(Manager_Roll_Mere_App::ShouldShowOSNotificationPromptStartup(), c.prompt);
    // Removed after each case, so a manager is present only in the cases that make their own.
    if (object != nullptr) eng::DestroyImmediate(object);
  }
}

TEST_F(DiceAppManagerTest, AManagerThatTearsTheAppDownInItsStepEndsTheSequence) {
  const Slot firstUpdateSlots[] = {Slot::UserDataRights, Slot::Progression, Slot::Avatar,
                                   Slot::CustomerService};
  // The slots cover the first, two middle and the last of the ten first updates. For progression
  // the trace must end after userDataRights, notification and progression, with no later manager
  // called.
  for (const Slot slot : firstUpdateSlots) {
    SCOPED_TRACE(static_cast<int>(slot));
    FillWithTracedManagers();
    StartApp();
    // Destroys the app in the middle of its own loop over the managers, so the loop must notice
    // that the app is gone before it goes on to the next one or touches its own members.
    traced_[slot]->onFirst = [this] { eng::DestroyImmediate(app_); };
    trace_.clear();
    // More ticks than the first update needs, so a frame update that still ran for the destroyed
    // app would show up in the trace.
    driver_.Tick(4);
    EXPECT_FALSE(app_.IsAlive());
    const auto firsts = EndingWith(trace_, ".first");
    ASSERT_FALSE(firsts.empty());
    EXPECT_EQ(firsts.back(), slot == Slot::UserDataRights ? "userDataRights"
                             : slot == Slot::Progression  ? "progression"
                             : slot == Slot::Avatar       ? "avatar"
                                                          : "customerService");
    EXPECT_TRUE(EndingWith(trace_, ".update").empty());
  }
  for (const Slot slot : {Slot::Thread, Slot::MatchDriver}) {
    SCOPED_TRACE(static_cast<int>(slot));
    FillWithTracedManagers();
    StartApp();
    traced_[slot]->onUpdate = [this] { eng::DestroyImmediate(app_); };
    RunToFirstUpdate();
    // The frame of the first update runs no ordinary update, so the action has not fired yet and
    // the list below starts with the frame in which it does.
    trace_.clear();
    driver_.Tick(2);
    EXPECT_FALSE(app_.IsAlive());
    // Thread is the first of the four updates, so nothing may follow it; with matchDriver the
    // fourth, audio, must be missing.
    const std::vector<std::string> expected =
        slot == Slot::Thread ? std::vector<std::string>{"thread"}
                             : std::vector<std::string>{"thread", "leagues", "matchDriver"};
    EXPECT_EQ(EndingWith(trace_, ".update"), expected);
  }
}

}  // namespace

namespace {

// Twelve flags and two enum values make up the fourteen settings. Saving and loading must go
// through the same keys in the same order, and an empty store shows the default of each.
TEST(DiceUserSettingsStorage, TheFourteenSettingsSaveInTheirOrderAndLoadWithTheirDefaults) {
  const std::vector<std::string> keys = {"SoundsEnabled",
                                         "ScorePreviewEnabled",
                                         "ScorePreviewPlusEnabled",
                                         "OrientationLock",
                                         "AutoHintsEnabled",
                                         "HandednessPreference",
                                         "VibrationEnabled",
                                         "ShowOpponentReactionsEnabled",
                                         "ShowPlayerReactionsEnabled",
                                         "SettingsGameRulesHeaderCollapsed",
                                         "SettingsPreferencesHeaderCollapsed",
                                         "SettingsVisualStyleHeaderCollapsed",
                                         "SettingsRulesHeaderCollapsed",
                                         "SettingsInformationHeaderCollapsed"};
  TracingStorage store;
  Settings_Roll_Mere_User::instance().SaveMyData(&store);
  EXPECT_EQ(store.written, keys);
  EXPECT_EQ(store.GetInt("OrientationLock", -5), 0);  // a plain object holds 0 until its first load
  // Stays empty throughout, so loading from it further down is the way to get an object with all
  // defaults.
  TracingStorage empty;
  Settings_Roll_Mere_User loaded;
  loaded.LoadMyData(&empty);
  EXPECT_EQ(empty.read, keys);
  EXPECT_EQ(loaded.screenOrientationLock, Rollmere::ScreenOrientationLock::Auto);
  EXPECT_EQ(loaded.handednessPreference, Rollmere::KVXHandedness::Right);
  EXPECT_TRUE(loaded.areSoundsEnabled && loaded.isVibrationEnabled && loaded.areAutoHintsEnabled);
  EXPECT_TRUE(loaded.isScorePreviewPlusEnabled && loaded.isShowOpponentReactionsEnabled &&
              loaded.isShowPlayerReactionsEnabled);
  EXPECT_FALSE(loaded.isScorePreviewEnabled || loaded.isGameRulesHeaderCollapsed ||
               loaded.isPreferencesHeaderCollapsed || loaded.isRulesHeaderCollapsed ||
               loaded.isVisualStylesHeaderCollapsed || loaded.isInformationHeaderCollapsed);

  // Every value away from its default comes back from a save, each under its own key.
  using S = Settings_Roll_Mere_User;
  // Pointers to members let one loop flip and compare the flags by index; the two enum settings
  // have a check of their own at the end.
  bool S::*const flags[] = {&S::areSoundsEnabled,
                            &S::isScorePreviewEnabled,
                            &S::isScorePreviewPlusEnabled,
                            &S::areAutoHintsEnabled,
                            &S::isVibrationEnabled,
                            &S::isShowOpponentReactionsEnabled,
                            &S::isShowPlayerReactionsEnabled,
                            &S::isGameRulesHeaderCollapsed,
                            &S::isPreferencesHeaderCollapsed,
                            &S::isVisualStylesHeaderCollapsed,
                            &S::isRulesHeaderCollapsed,
                            &S::isInformationHeaderCollapsed};
  for (size_t changed = 0; changed < std::size(flags); ++changed) {
    SCOPED_TRACE(changed);
    S original;
    original.LoadMyData(&empty);
    // One flag differs from its default in each pass, for instance sounds off at index 0. As all
    // twelve are compared after the reload, two flags that shared a key or were swapped would show
    // at their own index.
    original.*flags[changed] = !(original.*flags[changed]);
    KVX::KVXDictionaryStorage saved;
    original.SaveMyData(&saved);
    S back;
    back.LoadMyData(&saved);
    for (size_t i = 0; i < std::size(flags); ++i)
      EXPECT_EQ(back.*flags[i], original.*flags[i]) << i;
  }
  S original;
  original.LoadMyData(&empty);
  original.screenOrientationLock = Rollmere::ScreenOrientationLock::Landscape;
  original.handednessPreference = Rollmere::KVXHandedness::Left;
  KVX::KVXDictionaryStorage saved;
  original.SaveMyData(&saved);
  // The stored numbers are checked as well as the enum values, since older saves are read by
  // number: 1 for landscape and -1 for left. The fallbacks -5 and 0 differ from them, so a missing
  // key fails.
  EXPECT_EQ(saved.GetInt("OrientationLock", -5), 1);
  EXPECT_EQ(saved.GetInt("HandednessPreference", 0), -1);
  S back;
  back.LoadMyData(&saved);
  EXPECT_EQ(back.screenOrientationLock, Rollmere::ScreenOrientationLock::Landscape);
  EXPECT_EQ(back.handednessPreference, Rollmere::KVXHandedness::Left);
}

}  // namespace
