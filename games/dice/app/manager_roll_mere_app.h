// The dice app's application manager, on the standard shell's app manager. It fixes the order
// in which the dice managers get their first update, their per-frame update and their save
// and load (managers_roll_mere_app.h holds them, one slot each); it owns the app-rating and
// update-app prompts, chains the start-up prompts, keeps the date the newest game mode was
// introduced, locks the screen orientation and feeds the vibration profile from the user
// settings, and passes launch links on to the restore handlers.
//
// A step that destroys the manager (a manager whose first update tears the app down) ends the
// sequence: nothing after it runs on the gone object. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "games/dice/app/managers_roll_mere_app.h"
#include "meta/shell/ui/manager_zvm_standard_app.h"

namespace Rollmere {

class Manager_Roll_Mere_Input : public KVX::KVXInputManager {
 public:
  // The framework's input manager when it is the dice app's, else null.
  static Manager_Roll_Mere_Input* gameInstance();
};

class Manager_Roll_Mere_Notification : public KVX::KVXNotificationManager {};

class Manager_Roll_Mere_App : public ZVM::Shell::Manager_ZVM_Standard_App {
 public:
  static constexpr std::string_view NEW_GAME_MODE_INTRODUCED_DATE_KEY = "NewGameModeIntroducedDate";
  static constexpr int32_t APP_RATER_DAYS_BETWEEN_PROMPTS = 3;
  static constexpr int32_t APP_RATER_DAYS_BETWEEN_CYCLES = 365;
  // The iOS store identifier: a setting with this default; rt::StaticReset restores it.
  static constexpr std::string_view DEFAULT_IOS_APP_STORE_ID = "1588400421";
  static const std::string& iosAppStoreId();
  static void SetIosAppStoreId(std::string value);

  Manager_Roll_Mere_App();

  // The framework's app manager when it is the dice app's, else null.
  static Manager_Roll_Mere_App* gameInstance();

  void DoFirstUpdate() override;
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void OnResume() override;
  void OnPause() override { Manager_ZVM_Standard_App::OnPause(); }
  void OnUnitySplashScreenDismissed() override { LockOrientationAsNeeded(); }
  std::string GetAppTitle() override;
  std::string GetAppStoreID() override;
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  void LaunchUrl(const std::string& launchUrl) override;
  void HandleSaveFailure_Load(std::string argFailType, std::string argFailDesc) override {
    Manager_ZVM_Standard_App::HandleSaveFailure_Load(std::move(argFailType),
                                                     std::move(argFailDesc));
  }
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  void OnFreshInstall() override;
  bool IsRightHandedMode() const { return true; }
  bool ShowStartupPrompts() override;
  // The loading screen shows and hides the dice game's UI through this: the dice UI manager's
  // SetActive, when there is one.
  void SetGameUIActive(bool hasShow) override;

  void OnEnteredFromNotification_Comeback(int32_t) {}
  void ShowAndroidNotificationPromptIfNeeded() {}
  // Whether to ask for notification permission at start-up: only on a fresh install, and
  // never without a notification manager or when notifications are already allowed.
  static bool ShouldShowOSNotificationPromptStartup();
  void OnDevicePerformanceLow() {}
  // Once analytics are ready: asks for the advertising id and, when it arrives, gives the
  // data-rights manager the device identifiers and lets it send the consent call.
  static void HandleAnalyticsInitialized();

  // Locks the screen orientation to the user settings' lock.
  void LockOrientationAsNeeded();
  void PrepareAppRater();
  // The rater's answer; false without a rater.
  bool AttemptToShowAppRater();
  // Whole days from the new game mode's introduction to now.
  int32_t GetNumDaysSinceVersionWithNewModeIntroduced() const;

  KVX::KVXAppRater* appRater() const { return appRater_.get(); }
  Port_Roll_Mere_Update_Prompt* updateAppPrompt() const { return updateAppPrompt_.get(); }
  rt::DateTime newGameModeIntroducedDate;

 protected:
  void Start() override;

 private:
  // Runs one manager's step; false when the step destroyed this manager.
  template <class Step>
  bool StepAlive(Step&& step);

  std::unique_ptr<KVX::KVXAppRater> appRater_;
  std::unique_ptr<Port_Roll_Mere_Update_Prompt> updateAppPrompt_;
};

}  // namespace Rollmere
