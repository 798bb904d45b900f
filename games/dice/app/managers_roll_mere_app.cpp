/*
 * Builds and holds the table through which the app manager finds everything it steps, saves and
 * loads. Most entries are getters that look up a singleton at each call, so the table owns no
 * manager and follows one that appears or goes away. Records without a singleton behaviour, and
 * the cross-promotion burst, are reached through small stateless adapters at file scope. The first
 * call of installed() fills the table, Updatable() and Saveable() read it by slot, and a static
 * reset empties it.
 */
#include "games/dice/app/managers_roll_mere_app.h"

#include <optional>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_thread_manager.h"
#include "framework/services/audio/kvx_music_manager.h"
#include "framework/services/kvx_customer_service_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/services/provider_zvm_standard_app_rater_ui.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace Rollmere {

namespace {

// The user settings as a saveable record.
class SettingsSaveable final : public KVX::KVXISaveable {
 public:
  void SaveMyData(KVX::KVXIStorageWriter* writer) override {
    Settings_Roll_Mere_User::instance().SaveMyData(writer);
  }
  void LoadMyData(KVX::KVXIStorageReader* reader) override {
    Settings_Roll_Mere_User::instance().LoadMyData(reader);
  }
};
SettingsSaveable g_settings_saveable;

// Forwards to the statistics record, looked up at each call, so the adapter holds nothing that
// could go stale after the record is reset.
class StatisticsSaveable final : public KVX::KVXISaveable {
 public:
  void SaveMyData(KVX::KVXIStorageWriter* writer) override {
    Statistics_Roll_Mere::instance().SaveMyData(writer);
  }
  void LoadMyData(KVX::KVXIStorageReader* reader) override {
    Statistics_Roll_Mere::instance().LoadMyData(reader);
  }
};
StatisticsSaveable g_statistics_saveable;

// The live cross-promotion manager's burst promotion.
class CrossPromoBurst final : public Port_Roll_Mere_Cross_Promo {
 public:
  bool cpxBurstConfigured() override {
    // The manager is looked up again in both methods, since it may have gone after the adapter was
    // handed out; its absence reads as no burst.
    const auto* promo = ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get();
    return promo != nullptr && promo->IsCpxBurstEnabled();
  }
  bool DisplayBurstPromotionForDate(rt::DateTime date) override {
    auto* promo = ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get();
    return promo != nullptr && promo->DisplayBurstPromotionForDate(date);
  }
};
CrossPromoBurst g_cross_promo_burst;

// Wraps the lookup instead of its result. The table can thus be built before the managers exist,
// and a getter returns null until its manager is there.
template <class T>
std::function<T*()> SingletonOf() {
  return [] { return T::instance().Get(); };
}

// The order of the calls doesn't matter, because each one writes to the index of its slot: Music
// is filled fifth but sits at 14.
Managers_Roll_Mere_App Defaults() {
  Managers_Roll_Mere_App managers;
  managers.Fill(Slot_Roll_Mere_App::UserDataRights,
                SingletonOf<KVX::UserDataRights::KVXUserDataRightsManager>());
  managers.Fill(Slot_Roll_Mere_App::Notification, SingletonOf<KVX::KVXNotificationManager>());
  managers.Fill(Slot_Roll_Mere_App::Progression,
                SingletonOf<ZVM::Progression::Manager_ZVM_Progression>());
  managers.Fill(Slot_Roll_Mere_App::Audio, SingletonOf<KVX::Audio::KVXAudioManager>());
  managers.Fill(Slot_Roll_Mere_App::Music, SingletonOf<KVX::Audio::KVXMusicManager>());
  managers.Fill(Slot_Roll_Mere_App::Thread, SingletonOf<KVX::KVXThreadManager>());
  managers.Fill(Slot_Roll_Mere_App::Avatar, SingletonOf<Manager_Roll_Mere_Avatar>());
  managers.Fill(Slot_Roll_Mere_App::Leagues, SingletonOf<ZVM::Leagues::Manager_ZVM_Leagues>());
  managers.Fill(Slot_Roll_Mere_App::Bots, SingletonOf<Manager_Roll_Mere_Bot>());
  managers.Fill(Slot_Roll_Mere_App::MatchDriver, SingletonOf<Logic_Roll_Mere_Game>());
  managers.Fill(Slot_Roll_Mere_App::CustomerService, SingletonOf<KVX::KVXCustomerServiceManager>());
  // Present and idle: the app saves and loads its data; nothing initialises it.
  managers.Fill(Slot_Roll_Mere_App::CrossPromo,
                SingletonOf<ZVM::CrossPromo::Manager_ZVM_Cross_Promo>());
  managers.crossPromo = []() -> Port_Roll_Mere_Cross_Promo* {
    // The adapter always exists, so the manager is tested here to let callers see null when there
    // is nothing behind it.
    return ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance() ? &g_cross_promo_burst : nullptr;
  };
  managers.makeAppRater = [](const std::string& storeId) {
    return std::make_unique<KVX::KVXAppRater>(
        storeId, std::make_shared<ZVM::UI::Provider_ZVM_Standard_App_Rater_UI>());
  };
  managers.makeUpdateAppPrompt = []() -> std::unique_ptr<Port_Roll_Mere_Update_Prompt> {
    return std::make_unique<Prompt_Roll_Mere_Update_App>();
  };
  // The UI manager is stepped by the framework's chain; here it only saves and loads.
  managers.saveable[static_cast<int32_t>(Slot_Roll_Mere_App::UI)] = []() -> KVX::KVXISaveable* {
    return KVX::KVXUIManager::instance().Get();
  };
  // Settings and statistics are set directly because Fill needs a type that is both updatable and
  // saveable, and these adapters only save. Their updatable entries stay empty, so Updatable()
  // gives null for them.
  managers.saveable[static_cast<int32_t>(Slot_Roll_Mere_App::Settings)] =
      []() -> KVX::KVXISaveable* { return &g_settings_saveable; };
  managers.saveable[static_cast<int32_t>(Slot_Roll_Mere_App::Statistics)] =
      []() -> KVX::KVXISaveable* { return &g_statistics_saveable; };
  return managers;
}

// Empty until the first installed() call, which keeps the defaults from being built during static
// initialisation.
std::optional<Managers_Roll_Mere_App> g_managers;
// The constant exists for its initialiser, which registers the reset at start-up. The reset
// destroys the table and any entries replaced in it; the next installed() builds the defaults
// again.
const bool g_managers_registered = rt::StaticReset::Register([] { g_managers.reset(); });

}  // namespace

// The reference points into the optional, so it must not be kept across a static reset. Changes
// made through it last until then.
Managers_Roll_Mere_App& Managers_Roll_Mere_App::installed() {
  if (!g_managers) g_managers = Defaults();
  return *g_managers;
}

// Null has two sources: the slot has no getter, or its getter finds no manager. The getter is
// tested first because calling an empty std::function throws. The slot is used as an index without
// a range check, so it must be one of the 15 enumerators.
KVX::KVXIUpdatable* Managers_Roll_Mere_App::Updatable(Slot_Roll_Mere_App slot) const {
  const auto& getter = updatable[static_cast<int32_t>(slot)];
  return getter ? getter() : nullptr;
}

// Independent of Updatable(): the UI slot, for one, can answer here while it gives null there, so
// a caller has to test each result by itself.
KVX::KVXISaveable* Managers_Roll_Mere_App::Saveable(Slot_Roll_Mere_App slot) const {
  const auto& getter = saveable[static_cast<int32_t>(slot)];
  return getter ? getter() : nullptr;
}

}  // namespace Rollmere
