/*
 * Runs the dice app's life cycle on top of the standard app: start, first update, frames, resume,
 * launch links, saved data and start-up prompts. Most other managers are reached by slot through
 * the installed Managers_Roll_Mere_App, and the order arrays fix which slots take part in a phase
 * and in what order. A call into a manager may destroy this object, so the update paths wrap such
 * calls in StepAlive and return as soon as it reports false. The rater and the update prompt are
 * made in Start when their factories are set, and their uses check for null.
 */
#include "games/dice/app/manager_roll_mere_app.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_user_device_info.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "games/dice/app/settings_roll_mere_restore_links.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/settings_zvm_cross_promo.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace Rollmere {

namespace {
std::string g_ios_app_store_id(Manager_Roll_Mere_App::DEFAULT_IOS_APP_STORE_ID);
// Puts the id back to its default on a static reset, so a value from SetIosAppStoreId does not
// carry over. The constant exists so that the registration runs during static initialization.
const bool g_app_registered = rt::StaticReset::Register(
    [] { g_ios_app_store_id = std::string(Manager_Roll_Mere_App::DEFAULT_IOS_APP_STORE_ID); });

const std::vector<int32_t> APP_RATER_PROMPT_DAYS = {3, 7, 14};

// The slots that get a first update, after the user-data-rights manager, in their order.
constexpr Slot_Roll_Mere_App FIRST_UPDATE_ORDER[] = {
    Slot_Roll_Mere_App::Notification, Slot_Roll_Mere_App::Progression,
    Slot_Roll_Mere_App::Audio,        Slot_Roll_Mere_App::Music,
    Slot_Roll_Mere_App::Thread,       Slot_Roll_Mere_App::Avatar,
    Slot_Roll_Mere_App::Leagues,      Slot_Roll_Mere_App::Bots,
    Slot_Roll_Mere_App::MatchDriver,  Slot_Roll_Mere_App::CustomerService};
// The slots updated each frame, a subset of the first-update slots in an order of its own: audio
// and music come after the match driver here, but before it in the first update.
constexpr Slot_Roll_Mere_App FRAME_ORDER[] = {
    Slot_Roll_Mere_App::Thread, Slot_Roll_Mere_App::Leagues, Slot_Roll_Mere_App::MatchDriver,
    Slot_Roll_Mere_App::Audio, Slot_Roll_Mere_App::Music};
// Saved and loaded after the base's data, before the new-mode date.
constexpr Slot_Roll_Mere_App SAVE_ORDER[] = {
    Slot_Roll_Mere_App::Thread,     Slot_Roll_Mere_App::UserDataRights,
    Slot_Roll_Mere_App::Settings,   Slot_Roll_Mere_App::Progression,
    Slot_Roll_Mere_App::Statistics, Slot_Roll_Mere_App::Avatar,
    Slot_Roll_Mere_App::Leagues,    Slot_Roll_Mere_App::Bots,
    Slot_Roll_Mere_App::UI,         Slot_Roll_Mere_App::MatchDriver};

Managers_Roll_Mere_App& Managers() {
  return Managers_Roll_Mere_App::installed();
}

// The shipped settings of the cross-promotion manager, when both are there: the trays' tags and
// the promotion service's endpoint, then its start.
void FeedShippedCrossPromo() {
  ZVM::CrossPromo::Manager_ZVM_Cross_Promo* promo =
      ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get();
  if (promo == nullptr) return;
  const std::shared_ptr<ZVM::CrossPromo::Settings_ZVM_Cross_Promo> settings =
      ZVM::CrossPromo::Settings_ZVM_Cross_Promo::Load();
  if (!settings) return;
  ZVM::CrossPromo::FeedCrossPromo(*promo, *settings, std::string());
}
}  // namespace

const std::string& Manager_Roll_Mere_App::iosAppStoreId() {
  return g_ios_app_store_id;
}
void Manager_Roll_Mere_App::SetIosAppStoreId(std::string value) {
  g_ios_app_store_id = std::move(value);
}

// Null when there is no input manager, and also when the live one is of another class.
Manager_Roll_Mere_Input* Manager_Roll_Mere_Input::gameInstance() {
  return dynamic_cast<Manager_Roll_Mere_Input*>(KVX::KVXInputManager::instance().Get());
}

// MaxValue marks a date that is not set yet; DoFirstUpdate replaces it with the current time
// unless loaded data has supplied one.
Manager_Roll_Mere_App::Manager_Roll_Mere_App()
    : newGameModeIntroducedDate(rt::DateTime::MaxValue()) {}

// Null until the live app manager is one of this class.
Manager_Roll_Mere_App* Manager_Roll_Mere_App::gameInstance() {
  return dynamic_cast<Manager_Roll_Mere_App*>(KVX::KVXAppManager::instance().Get());
}

// Runs one step and tells whether this object outlived it. The weak reference is a local, so it
// can still be asked after the object is gone. On false the caller must return without touching a
// member.
template <class Step>
bool Manager_Roll_Mere_App::StepAlive(Step&& step) {
  const eng::ObjPtr<const eng::Object> self(this);
  step();
  return self.IsAlive();
}

void Manager_Roll_Mere_App::Start() {
  // The restore links' salts are settings of the app, there before the base's start hands
  // over the launch link.
  Settings_Roll_Mere_Restore_Links::Apply(
      Settings_Roll_Mere_Restore_Links::SettingsFile(eng::Application::streamingAssetsPath()));
  Manager_ZVM_Standard_App::Start();
  const Managers_Roll_Mere_App& managers = Managers();
  if (managers.makeUpdateAppPrompt) updateAppPrompt_ = managers.makeUpdateAppPrompt();
  // The rater is given the store id as it stands now; a later SetIosAppStoreId does not change the
  // string handed over.
  if (managers.makeAppRater) appRater_ = managers.makeAppRater(GetAppStoreID());
  if (appRater_) {
    appRater_->SetupWithListOfPromptDays(APP_RATER_DAYS_BETWEEN_PROMPTS,
                                         APP_RATER_DAYS_BETWEEN_CYCLES, APP_RATER_PROMPT_DAYS);
  }
}

// Goes from the base class to the user-data rights, the slots of FIRST_UPDATE_ORDER, the new-mode
// date, the cross-promotion, the prompts, the vibration and the orientation lock. If a guarded
// step destroys the app, the rest is skipped.
void Manager_Roll_Mere_App::DoFirstUpdate() {
  if (!StepAlive([this] { Manager_ZVM_Standard_App::DoFirstUpdate(); })) return;
  if (!StepAlive([] {
        if (KVX::KVXIUpdatable* rights = Managers().Updatable(Slot_Roll_Mere_App::UserDataRights)) {
          rights->DoFirstUpdate();
        }
      })) {
    return;
  }
  for (Slot_Roll_Mere_App slot : FIRST_UPDATE_ORDER) {
    // The manager is looked up inside the step, right before its call, so a slot emptied by an
    // earlier manager is skipped rather than reached through an old pointer.
    if (!StepAlive([slot] {
          if (KVX::KVXIUpdatable* manager = Managers().Updatable(slot)) manager->DoFirstUpdate();
        })) {
      return;
    }
  }
  if (newGameModeIntroducedDate == rt::DateTime::MaxValue())
    newGameModeIntroducedDate = KVX::KVXDateTime::Now();
  // The cross-promotion manager gets the shipped settings before the start-up prompts ask it
  // for a burst promotion.
  if (!StepAlive([] { FeedShippedCrossPromo(); })) return;
  if (!StepAlive([this] { AttemptToShowStartupPrompts(); })) return;
  if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get()) {
    if (!StepAlive([vibration] { vibration->DoFirstUpdate(); })) return;
    // StepAlive reports on the app, not on the vibration manager, so the manager's own life is
    // checked before the callbacks are attached.
    if (eng::ObjPtr<KVX::KVXVibrationManager> alive(vibration); alive) {
      // Reads the setting on each call, so a change by the player takes effect without attaching
      // the callback again.
      vibration->getVibrationEnabled = [] {
        return Settings_Roll_Mere_User::instance().isVibrationEnabled;
      };
      vibration->getiOSVibrationStyle = [] { return KVX::iOSVibrationStyle::Light; };
      vibration->getiOSVibrationIntensity = [] { return KVX::iOSVibrationIntensity::_80; };
      vibration->getAndroidVibrationDuration = [] { return KVX::AndroidVibrationDuration::_25; };
      vibration->getAndroidVibrationAmplitude = [] { return KVX::AndroidVibrationAmplitude::_128; };
    }
  }
  LockOrientationAsNeeded();
}

void Manager_Roll_Mere_App::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  if (!StepAlive([this, argTimeVals] { Manager_ZVM_Standard_App::DoUpdate(argTimeVals); })) return;
  for (Slot_Roll_Mere_App slot : FRAME_ORDER) {
    if (!StepAlive([slot, argTimeVals] {
          if (KVX::KVXIUpdatable* manager = Managers().Updatable(slot))
            manager->DoUpdate(argTimeVals);
        })) {
      return;
    }
  }
}

void Manager_Roll_Mere_App::OnResume() {
  if (!StepAlive([this] { Manager_ZVM_Standard_App::OnResume(); })) return;
  LockOrientationAsNeeded();
  HandleLaunchFromNotification();
}

std::string Manager_Roll_Mere_App::GetAppTitle() {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName("ROLLMERE_APP_NAME"));
}

// On iOS the bundle identifier does not name a store page, so the separately held store id is
// used; other platforms use the application identifier.
std::string Manager_Roll_Mere_App::GetAppStoreID() {
  if (eng::Application::platform() == eng::RuntimePlatform::IPhonePlayer) return iosAppStoreId();
  return eng::Application::identifier();
}

// The same link is offered to the base, the leagues, the progression and the statistics in turn.
// Nothing here decides whom it is for, so each restorer also receives links meant for the others.
void Manager_Roll_Mere_App::LaunchUrl(const std::string& launchUrl) {
  if (!StepAlive([this, &launchUrl] { Manager_ZVM_Standard_App::LaunchUrl(launchUrl); })) return;
  if (ZVM::Leagues::Manager_ZVM_Leagues* leagues =
          ZVM::Leagues::Manager_ZVM_Leagues::instance().Get()) {
    leagues->AttemptRestoreFromUrl(launchUrl);
  }
  ZVM::Progression::Manager_ZVM_Progression::AttemptRestoreFromUrl(launchUrl);
  Statistics_Roll_Mere::instance().AttemptRestoreFromUrl(launchUrl);
}

// LoadMyData mirrors this sequence step for step, so a part added to one belongs in the other at
// the same place. Empty slots and absent helpers write nothing.
void Manager_Roll_Mere_App::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  Manager_ZVM_Standard_App::SaveMyData(argWriter);
  for (Slot_Roll_Mere_App slot : SAVE_ORDER) {
    if (KVX::KVXISaveable* manager = Managers().Saveable(slot)) manager->SaveMyData(argWriter);
  }
  argWriter->SetDateTime(NEW_GAME_MODE_INTRODUCED_DATE_KEY, newGameModeIntroducedDate);
  if (appRater_) appRater_->SaveMyData(argWriter);
  if (KVX::KVXISaveable* crossPromo = Managers().Saveable(Slot_Roll_Mere_App::CrossPromo)) {
    crossPromo->SaveMyData(argWriter);
  }
  if (updateAppPrompt_) updateAppPrompt_->SaveMyData(argWriter);
}

void Manager_Roll_Mere_App::LoadMyData(KVX::KVXIStorageReader* argReader) {
  Manager_ZVM_Standard_App::LoadMyData(argReader);
  for (Slot_Roll_Mere_App slot : SAVE_ORDER) {
    if (KVX::KVXISaveable* manager = Managers().Saveable(slot)) manager->LoadMyData(argReader);
  }
  // The present value is passed as the fallback, so data without this key leaves the date as it
  // was.
  newGameModeIntroducedDate =
      argReader->GetDateTime(NEW_GAME_MODE_INTRODUCED_DATE_KEY, newGameModeIntroducedDate);
  if (appRater_) appRater_->LoadMyData(argReader);
  if (KVX::KVXISaveable* crossPromo = Managers().Saveable(Slot_Roll_Mere_App::CrossPromo)) {
    crossPromo->LoadMyData(argReader);
  }
  if (updateAppPrompt_) updateAppPrompt_->LoadMyData(argReader);
}

void Manager_Roll_Mere_App::OnFreshInstall() {
  Manager_ZVM_Standard_App::OnFreshInstall();
  if (appRater_) appRater_->Reset(KVX::KVXDateTime::Now());
}

// Tries the prompts by priority and stops at the first that shows: the base's, a burst promotion,
// the onboarding for new game types, then the update prompt. True means that one was shown. On a
// fresh install the base's prompts are the only ones tried.
bool Manager_Roll_Mere_App::ShowStartupPrompts() {
  if (Manager_ZVM_Standard_App::ShowStartupPrompts()) return true;
  if (KVX::KVXAppSessionInfo::isFreshInstall) return false;
  const double daysSinceInstall =
      (KVX::KVXDateTime::Now() - KVX::KVXAppSessionInfo::freshInstallDateTime).TotalDays();
  // TotalDays keeps the fraction: 23 hours after the install give about 0.96 and skip the
  // promotion, while 24 hours give 1.0 and allow it.
  if (daysSinceInstall >= 1.0) {
    Port_Roll_Mere_Cross_Promo* crossPromo =
        Managers().crossPromo ? Managers().crossPromo() : nullptr;
    // A dated promotion is judged by the server's clock, which the player cannot set.
    const KVX::KVXServerTimeManager* clock = KVX::KVXServerTimeManager::instance().Get();
    // Without a server time manager the device's clock stands in.
    const rt::DateTime now = clock != nullptr ? clock->currentTime() : KVX::KVXDateTime::Now();
    if (crossPromo != nullptr && crossPromo->cpxBurstConfigured() &&
        crossPromo->DisplayBurstPromotionForDate(now)) {
      return true;
    }
  }
  if (Logic_Roll_Mere_Game::AttemptToShowOnboardingPopupForNewGameTypes()) return true;
  return updateAppPrompt_ != nullptr && updateAppPrompt_->AttemptToShow();
}

void Manager_Roll_Mere_App::SetGameUIActive(bool hasShow) {
  if (Manager_Roll_Mere_UI* ui = Manager_Roll_Mere_UI::gameInstance().Get()) ui->SetActive(hasShow);
}

void Manager_Roll_Mere_App::LockOrientationAsNeeded() {
  if (KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get()) {
    // The stored setting is cast by its plain value, so its numbers have to match those of
    // ScreenOrientationLock.
    screen->LockScreenOrientation(static_cast<KVX::KVXAppScreenManager::ScreenOrientationLock>(
        Settings_Roll_Mere_User::instance().screenOrientationLock));
  }
}

void Manager_Roll_Mere_App::PrepareAppRater() {
  if (appRater_) appRater_->PrepareRaterIfNeeded();
}

// False also when there is no rater, so a caller cannot tell that from a rater that did not show.
bool Manager_Roll_Mere_App::AttemptToShowAppRater() {
  return appRater_ != nullptr && appRater_->Show();
}

// Counts whole days: 2 days and 23 hours give 2. While the date is still MaxValue the result is a
// large negative number.
int32_t Manager_Roll_Mere_App::GetNumDaysSinceVersionWithNewModeIntroduced() const {
  return (KVX::KVXDateTime::Now() - newGameModeIntroducedDate).Days();
}

}  // namespace Rollmere

namespace Rollmere {

// The advertising id serves as a signal here: its value is ignored, and the user-data-rights
// manager is set up when the answer arrives.
void Manager_Roll_Mere_App::HandleAnalyticsInitialized() {
  // The answer may come after the app manager is gone: it reads only the live managers.
  KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(
      rt::Delegate<void(std::string)>([](const std::string&) {
        auto* rights = ZVM::UserDataRights::Manager_ZVM_User_Data_Rights::zvmInstance();
        if (rights == nullptr) return;
        // The provider is registered first, so that it is in place when Initialize runs. The
        // outcome of Initialize is ignored.
        rights->RegisterUserDataIdentifierProvider(
            &KVX::KVXUserDeviceInfo::AddDeviceIdentifiersToDictionary);
        rights->Initialize([](bool) {});
      }));
}

}  // namespace Rollmere

namespace Rollmere {

// Asks for the prompt on a fresh install while local notifications are off; without a notification
// manager the answer is no.
bool Manager_Roll_Mere_App::ShouldShowOSNotificationPromptStartup() {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr || notifications->localNotificationsEnabled()) return false;
  return KVX::KVXAppSessionInfo::isFreshInstall;
}

}  // namespace Rollmere
