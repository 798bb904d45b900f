// The goals manager's test scene: a real save file under a temporary data folder, the shipped
// localization, the device clock set by the test (local zone UTC), the timer manager, the
// shell's UI manager with real message boxes, the progression manager, the notification
// manager over the in-process service, and a goals manager that answers the game's hooks.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"
#include "meta/goals/daily_goals/tests/goals_test_support.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/tests/progression_test_support.h"
#include "meta/shell/popups/controller_zvm_toast.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/definitions_zvm_standard_lazy_loading.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace goals_manager_fixture {

using namespace goals_test_support;
using ZVM::Goals::Library_ZVM_Goal;
using ZVM::Goals::Manager_ZVM_Goals;
using ZVM::Goals::ZVMGoalPtr;

// The UI manager of the test scene. It counts settings refreshes and gives both goal toast types
// one view, so that they can be queued without the game's own toast layouts.
class GameUI : public ZVM::Shell::Manager_ZVM_Standard_UI {
 public:
  void RefreshSettingsMenu() override { ++settingsRefreshes; }
  // The goal toasts are shown by a plain toast view.
  void SetupToastSystem() override {
    ZVM::Shell::System_ZVM_Toast* toasts = toastSystem();
    // Scenes that never register the toast template have no toast system, and there is nothing to
    // attach a view to.
    if (toasts == nullptr) return;
    eng::SceneObject* object = eng::SceneObject::Create("GoalToastView", toasts->GetSceneObject());
    object->AddComponent<eng::LayoutRect>();
    auto* view = object->AddComponent<ZVM::Shell::Controller_ZVM_Toast>();
    toasts->AddToastSupport<ZVM::Goals::Config_ZVM_New_Goals_Toast>(view);
    toasts->AddToastSupport<ZVM::Goals::Config_ZVM_Goals_Progress_Toast>(view);
  }
  int settingsRefreshes = 0;
};

// Answers the manager's hooks from plain fields. A test sets a field to choose what the game
// reports, or reads one to see what the manager asked for; the deal descriptions themselves are
// ignored.
class TestGoals : public Manager_ZVM_Goals {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override { return {501, 502, 503, 504, 505}; }
  bool IsCurrentGameValidForDealDescription(const DealDescription&) override {
    return currentGameValid;
  }
  void DealGameForDealDescription(const DealDescription&) override { ++deals; }
  bool IsGameInProgress() override { return inGame; }
  void SetGoalsButtonBadged(bool argBadged) override { badged = argBadged; }
  int32_t GetNumberOfGamesWon() override { return gamesWon; }

  bool currentGameValid = true;
  int deals = 0;
  bool inGame = false;
  bool badged = false;
  int32_t gamesWon = 0;
};

// Builds the surroundings first and the goals manager last, then leaves DoFirstUpdate to each
// test, so that a test can change settings, such as PreventNewGoalsToast, before the goals are set
// up. Time moves only through SetNow, AddSeconds and Play.
class GoalsRun : public localization_test_support::LocalizationRun {
 public:
  void SetUp() override {
    LocalizationRun::SetUp();
    SetNow(rt::DateTime(2027, 3, 10, 23, 0, 0));
    // The clock reads nowTicks through this fixture, so it must be taken out again in TearDown
    // before the fixture is destroyed.
    rt::DateTime::SetClock([this] { return nowTicks; });
    scene = std::make_unique<view_test::BasicScene<GameUI>>();
    eng::SceneObject* root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    root->AddComponent<KVX::KVXTimerManager>();
    app = root->AddComponent<progression_test_support::TestAppManager>();
    progression = eng::SceneObject::Create("Progression")
                      ->AddComponent<ZVM::Progression::Manager_ZVM_Progression>();
    // Level data and titles are assigned before SetPlayerLevel, so that the level is set on a
    // configured manager.
    progression->levelData =
        progression_test_support::Levels({0, 100, 200, 300, 400, 500, 600, 700, 800});
    progression->titles = progression_test_support::Titles({1});
    progression->SetPlayerLevel(1);
    notifications =
        eng::SceneObject::Create("Notifications")->AddComponent<KVX::KVXNotificationManager>();
    notifications->localNotificationService = service;
    service->systemEnabled = true;
    // MakeManager hands this library to the manager, so it has to exist first.
    library = MakeLibrary();
    goals = MakeManager();
  }
  void TearDown() override {
    // The scene goes before the clock, so anything that asks for the time while being destroyed
    // still gets the test's time.
    scene.reset();
    rt::DateTime::SetClock(nullptr);
  }

  // The shell's toast system, made from its template at the UI manager's first update.
  ZVM::Shell::System_ZVM_Toast* WithToasts() {
    eng::AssetRegistry::RegisterTemplate("UI/Shell/GoalsToasts", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Toasts");
      object->AddComponent<eng::LayoutRect>();
      object->AddComponent<ZVM::Shell::System_ZVM_Toast>();
      return object;
    });
    auto defs = std::make_shared<ZVM::Shell::Definitions_ZVM_Standard_Lazy_Loading>();
    // Has to name the template registered above: the same path, with the Resources folder in front
    // and the extension behind.
    defs->toastSystem.SetAssetPath("Assets/Game/Resources/UI/Shell/GoalsToasts.prefab");
    scene->ui->standardPrefabDefs = defs;
    scene->ui->DoFirstUpdate();
    return scene->ui->toastSystem();
  }
  // Picks the records of one toast type in queue order and skips the others. The result is empty
  // when there is no toast system, and its shared pointers stay valid after the queue is cleared.
  template <class T>
  std::vector<std::shared_ptr<T>> Queued() const {
    std::vector<std::shared_ptr<T>> found;
    if (auto* toasts = scene->ui->toastSystem()) {
      for (const auto& record : toasts->toastQueue) {
        if (auto typed = std::dynamic_pointer_cast<T>(record)) found.push_back(typed);
      }
    }
    return found;
  }

  void SetNow(rt::DateTime local) { nowTicks = local.Ticks(); }
  // A tick is 100 nanoseconds, so a step of 0.05 seconds adds 500,000. Fractions of a tick are cut
  // off.
  void AddSeconds(double seconds) { nowTicks += static_cast<int64_t>(seconds * 10'000'000.0); }

  // Five templates per difficulty: easy 1-5, medium 11-15, hard 21-25, and premium 31-32.
  static std::shared_ptr<Library_ZVM_Goal> MakeLibrary() {
    auto lib = std::make_shared<Library_ZVM_Goal>();
    for (int32_t i = 0; i < 5; ++i) {
      lib->_allGoals.push_back(Template(1 + i, Difficulty::Easy));
      lib->_allGoals.push_back(Template(11 + i, Difficulty::Medium));
      lib->_allGoals.push_back(Template(21 + i, Difficulty::Hard));
    }
    for (int32_t id : {31, 32}) {
      // Premium templates are hard ones with a flag and a bonus, so their ids alone tell them
      // apart from 21-25 in CurrentIds.
      auto premium = Template(id, Difficulty::Hard);
      premium->_canBePremiumGoal = true;
      premium->_premiumXpBonus = 5;
      lib->_allGoals.push_back(premium);
    }
    // A fixed seed makes the library's random choices repeat from run to run.
    lib->SetRandomSeed(3);
    return lib;
  }

  // Replaces the live manager (there is one at a time).
  TestGoals* MakeManager(bool premium = false) {
    // Destroyed at once, so the old manager is gone before the new one is created. This leaves the
    // fixture's goals pointer dangling until the caller stores the result in it.
    if (Manager_ZVM_Goals* live = Manager_ZVM_Goals::instance().Get())
      eng::DestroyImmediate(live->GetSceneObject());
    auto* manager = eng::SceneObject::Create("Goals")->AddComponent<TestGoals>();
    // Both settings are made before the first update, which is left to the caller.
    manager->premiumGoalEnabled = premium;
    manager->SetGoalLibrary(library);
    return manager;
  }

  // Saves the manager into the save file, destroys it and loads a new one from the file.
  TestGoals* SaveAndRestart(bool premium = false) {
    TestGoals* old = goals;
    // The hook holds a raw pointer to the old manager, so it is cleared straight after the save,
    // before that manager is destroyed.
    app->save = [old](KVX::KVXIStorageWriter* writer) { old->SaveMyData(writer); };
    app->SaveApplicationState(true, true, true);
    app->save = nullptr;
    eng::DestroyImmediate(old->GetSceneObject());
    TestGoals* fresh = MakeManager(premium);
    // Loads into a manager that has not had its first update; the caller runs that afterwards.
    app->load = [fresh](KVX::KVXIStorageReader* reader) { fresh->LoadMyData(reader); };
    app->LoadApplicationState();
    app->load = nullptr;
    goals = fresh;
    return fresh;
  }

  // Real seconds of frames of the timer manager and the goals manager.
  void Play(double seconds, double step = 0.5) {
    // Runs whole frames only, so the time is rounded up: Play(3.0) gives six frames of 0.5, and
    // Play(0.7) gives two, a full second.
    for (double t = 0; t < seconds; t += step) {
      // The clock moves first, then the timers, then the goals, so both updates see the time at
      // the end of the frame. The goals pointer may be null once a test has destroyed the manager.
      AddSeconds(step);
      if (auto* timers = KVX::KVXTimerManager::instance().Get())
        timers->DoUpdate({float(step), float(step)});
      if (goals != nullptr) goals->DoUpdate({float(step), float(step)});
    }
  }

  // An empty slot gives -1, so the position in the list always equals the slot index.
  std::vector<int32_t> CurrentIds() const {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < goals->numGoalSlots(); ++i) {
      auto goal = goals->GetActiveGoalAtIndex(i);
      ids.push_back(goal ? goal->goalID() : -1);
    }
    return ids;
  }
  // The index counts from zero, one less than the number on a toast.
  ZVMGoalPtr Slot(int32_t i) const { return goals->GetActiveGoalAtIndex(i); }
  // Null when the top view is some other kind of view or when none is displayed.
  ZVM::Shell::Controller_ZVM_Message_Box* TopBox() {
    return dynamic_cast<ZVM::Shell::Controller_ZVM_Message_Box*>(scene->ui->GetTopDisplayedView());
  }
  void Settle() {
    scene->Settle();
    scene->driver.Tick(1);
  }

  int64_t nowTicks = 0;
  std::unique_ptr<view_test::BasicScene<GameUI>> scene;
  progression_test_support::TestAppManager* app = nullptr;
  ZVM::Progression::Manager_ZVM_Progression* progression = nullptr;
  KVX::KVXNotificationManager* notifications = nullptr;
  // Held by the fixture as well as the notification manager, so that tests can script it and look
  // at it directly.
  std::shared_ptr<KVX::KVXScriptedNotificationService> service =
      std::make_shared<KVX::KVXScriptedNotificationService>();
  // Kept across MakeManager calls, so a restarted manager finds the same templates as the one it
  // replaces.
  std::shared_ptr<Library_ZVM_Goal> library;
  // Not owned. It has to be reassigned, or set to null, whenever the manager is destroyed, because
  // Play and Slot go through it.
  TestGoals* goals = nullptr;
};

}  // namespace goals_manager_fixture
