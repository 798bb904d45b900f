/*
 * Supplies the support service with a picture of the dice app's state and moves the badge on the
 * dice screens. OnCreate hands the framework pairs of a key and a getter; the getters keep no
 * copies but look up the settings, match driver, leagues and other singletons when they run. A
 * manager that is absent at that moment gives a fallback such as "None" or 0. Unread counts come
 * back through callbacks, and each one holds an object pointer that it tests before touching this
 * manager.
 */
#include "games/dice/app/manager_roll_mere_customer_service.h"

#include <memory>
#include <string>

#include "engine/runtime/named_enum.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace Rollmere {

namespace rollmere_customer_service_detail {

std::string YesNo(bool value) {
  return value ? "Yes" : "No";
}

// Gives the lock's name as support reads it. A value that matches no enumerator falls out of the
// switch and is written as its number, so 7 would read "7".
std::string OrientationName(ScreenOrientationLock lock) {
  switch (lock) {
    case ScreenOrientationLock::Portrait:
      return "Portrait";
    case ScreenOrientationLock::Landscape:
      return "Landscape";
    case ScreenOrientationLock::Auto:
      return "Auto";
  }
  return std::to_string(static_cast<int32_t>(lock));
}

Settings_Roll_Mere_User& Settings() {
  return Settings_Roll_Mere_User::instance();
}

// Joins the tier's id and English title, so id 3 titled "Gold" reads "3 - Gold". With a leagues
// manager but no current tier the title is empty and the text ends after the dash ("3 - ");
// without a manager the whole value is empty.
std::string LeaguesTier() {
  auto* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return "";
  const auto* tier = leagues->GetCurrentLeagueTier(true);
  std::string title =
      tier != nullptr
          ? KVX::Localization::KVXLocalization::GetEnglishString(tier->tierTitle.locKey())
          : std::string();
  return std::to_string(leagues->GetCurrentLeagueTierId(true)) + " - " + title;
}

}  // namespace rollmere_customer_service_detail

using namespace rollmere_customer_service_detail;

void Manager_Roll_Mere_Customer_Service::OnCreate() {
  KVXCustomerServiceManager::OnCreate();
  // From here gameInstance() returns this object; an instance created later takes its place.
  gameInstance_ = eng::ObjPtr<Manager_Roll_Mere_Customer_Service>(this);
  // This class is its own event handler, so the framework's response and session events arrive at
  // the Handle methods below.
  SetEventHandler(this);
  RegisterMetaData(GetMetaData());
  RegisterMetaData(GetFirebaseABTestMetaData());
}

void Manager_Roll_Mere_Customer_Service::DoFirstUpdate() {
  KVXCustomerServiceManager::DoFirstUpdate();
  GetUnreadMessagesCount(
      [self = eng::ObjPtr<Manager_Roll_Mere_Customer_Service>(this)](int32_t count) {
        if (self) self->HandleOnUnreadMessageCountFetched(count);
      });
}

void Manager_Roll_Mere_Customer_Service::UpdateMetadata() {
  UpdateMetaData(GetMetaData());
  UpdateMetaData(GetFirebaseABTestMetaData());
}

void Manager_Roll_Mere_Customer_Service::UpdateBadging(bool show) {
  // With no dice UI the request is dropped, not remembered, so a UI that appears later has to be
  // told again.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->UpdateCustomerServiceBadging(show);
}

void Manager_Roll_Mere_Customer_Service::HandleOnCustomerServiceResponseReceived(
    int32_t argCountResponsesReceived) {
  // One or more responses show the badge and a count of 0 hides it.
  UpdateBadging(argCountResponsesReceived > 0);
}

void Manager_Roll_Mere_Customer_Service::HandleCustomerServiceSessionBegan() {
  // A local pointer to this object, so that the test after the fetch reads the stack and not a
  // member of an object that may be gone.
  eng::ObjPtr<Manager_Roll_Mere_Customer_Service> self(this);
  GetUnreadMessagesCount([self](int32_t count) {
    if (self) self->HandleOnUnreadMessageCountFetched(count);
  });
  // The fetch may run its callback before it returns. If this manager was destroyed meanwhile,
  // registering the listener would be a call on a dead object.
  if (!self) return;
  AddHelpshiftSessionEndedListener([self] {
    if (self) self->HandleCustomerServiceSessionEnded();
  });
}

// Reached through the listener added when a session begins; it asks for the count again, since the
// player may have read messages during the session.
void Manager_Roll_Mere_Customer_Service::HandleCustomerServiceSessionEnded() {
  eng::ObjPtr<Manager_Roll_Mere_Customer_Service> self(this);
  GetUnreadMessagesCount([self](int32_t count) {
    if (self) self->HandleOnUnreadMessageCountFetched(count);
  });
}

// Builds the list anew at each call, but the values are not read here: each pair stores a getter
// that runs when its value is wanted. The getters capture nothing tied to this manager, so they
// stay valid without it.
KVX::KVXCustomerServiceManager::MetaDataList Manager_Roll_Mere_Customer_Service::GetMetaData() {
  auto pair = [](const char* key, std::function<std::string()> getter) {
    return std::make_shared<MetaDataPair>(key, std::move(getter));
  };
  // The driver is looked up at every read: it may come and go.
  auto driver = [] { return Port_Roll_Mere_Game_Logic::current(); };
  return {
      pair("Sounds Enabled", [] { return YesNo(Settings().areSoundsEnabled); }),
      pair("Screen Orientation", [] { return OrientationName(Settings().screenOrientationLock); }),
      pair("Current Game Type",
           [driver] {
             auto* d = driver();
             // Two absences give the same "None": no match driver, or a driver without an active
             // game.
             State_Roll_Mere_Game* state = d != nullptr ? d->activeGameState() : nullptr;
             return state != nullptr ? rt::ToString(state->gameType) : std::string("None");
           }),
      pair("Auto Hints Enabled", [] { return YesNo(Settings().areAutoHintsEnabled); }),
      pair("Are You Sure? Enabled",
           [driver] {
             auto* d = driver();
             // The driver's answer is negative and the key is positive, hence the inversion.
             // Without a driver the inner test is false and the value is "Yes", the same as when
             // the player has not turned the warnings off.
             return YesNo(!(d != nullptr && d->NeverShowAreYouSureWarnings()));
           }),
      pair("Show Score Preview", [] { return YesNo(Settings().isScorePreviewEnabled); }),
      pair("Show Score Preview Plus", [] { return YesNo(Settings().isScorePreviewPlusEnabled); }),
      pair("Vibration", [] { return YesNo(Settings().isVibrationEnabled); }),
      pair("Left Handed",
           [] { return YesNo(Settings().handednessPreference == KVXHandedness::Left); }),
      pair("Game Is In Progress",
           [driver] {
             auto* d = driver();
             return YesNo(d != nullptr && d->IsGameInProgress());
           }),
      pair("Last Game Score Info",
           [driver] {
             auto* d = driver();
             return d != nullptr ? d->LastGameScoreInfo() : std::string("None");
           }),
      pair("Avatar ID",
           [] {
             const Manager_Roll_Mere_Avatar* avatars = Manager_Roll_Mere_Avatar::instance().Get();
             // A missing avatar manager reads as id 0, which can't be told from a chosen avatar
             // whose id is 0.
             return std::to_string(avatars != nullptr ? avatars->GetUsersCurrAvatarId() : 0);
           }),
      pair("Leagues Tier", [] { return LeaguesTier(); }),
      pair("Leagues Points",
           [] {
             auto* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
             return std::to_string(leagues != nullptr ? leagues->GetPlayerCurrentPoints() : 0);
           }),
      // The standard games completed, as the match driver counts each one that ends (the
      // "gamesCompleted" record grows only with a win handed over with its data).
      pair("Games Played",
           [] {
             return std::to_string(Statistics_Roll_Mere::instance().numStandardGamesCompleted);
           }),
      pair("Progression Level",
           [] {
             auto* progression = ZVM::Progression::Manager_ZVM_Progression::instance().Get();
             return std::to_string(progression != nullptr ? progression->playerLevel : 0u);
           }),
      pair("Environment",
           [] {
             // The environment's name, followed by " Debug" in a debug build; the space belongs to
             // the suffix, so other builds have no trailing blank.
             return std::string(KVX::KVXAppManager::EnvName(KVX::KVXAppManager::ENV())) +
                    (KVX::KVXAppManager::DEBUG() ? " Debug" : "");
           }),
  };
}

}  // namespace Rollmere
