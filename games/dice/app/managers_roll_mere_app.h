// The managers and prompts the dice app manager steps, and the ports of the collaborators
// that live in the meta-game and leagues libraries (the update-app prompt, the
// cross-promotion burst). An empty entry reads as "no such manager" and
// the app manager skips it, exactly as it skips a missing leagues or vibration manager.
// The defaults reach the managers the app's composition makes (services_roll_mere_app.h),
// the shell's update-app prompt and the framework's rater over the standard rating prompt.
// rt::StaticReset returns every entry to its default. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/services/kvx_app_rater.h"
#include "meta/shell/ui/prompt_zvm_update_app.h"

namespace Rollmere {

// The meta-game's update-app prompt.
class Port_Roll_Mere_Update_Prompt : public KVX::KVXISaveable {
 public:
  virtual bool AttemptToShow() = 0;
};

// The shell's update-app prompt as the dice app manager holds it.
class Prompt_Roll_Mere_Update_App final : public Port_Roll_Mere_Update_Prompt {
 public:
  bool AttemptToShow() override { return prompt.AttemptToShow(); }
  void SaveMyData(KVX::KVXIStorageWriter* writer) override { prompt.SaveMyData(writer); }
  void LoadMyData(KVX::KVXIStorageReader* reader) override { prompt.LoadMyData(reader); }

  ZVM::Shell::Prompt_ZVM_Update_App prompt;
};

// The cross-promotion manager's burst promotion.
class Port_Roll_Mere_Cross_Promo {
 public:
  virtual ~Port_Roll_Mere_Cross_Promo() = default;
  virtual bool cpxBurstConfigured() = 0;
  virtual bool DisplayBurstPromotionForDate(rt::DateTime date) = 0;
};

// The managers the dice app manager steps, each in its own slot. A slot answers the manager's
// current instance as a per-frame object and as a saveable one (either may be null: a
// settings record saves but has no frame steps), or nothing when it is empty or the manager
// is gone; the app manager skips what is missing. The defaults reach this game's managers
// and records. Tests may put anything in any slot.
enum class Slot_Roll_Mere_App : int32_t {
  UserDataRights = 0,
  Notification,
  Progression,
  Audio,
  Thread,
  Avatar,
  Leagues,
  Bots,
  MatchDriver,
  CustomerService,
  Settings,
  Statistics,
  UI,
  CrossPromo,
  Music,
};
inline constexpr int32_t SLOT_ROLL_MERE_APP_COUNT = 15;

struct Managers_Roll_Mere_App {
  std::function<KVX::KVXIUpdatable*()> updatable[SLOT_ROLL_MERE_APP_COUNT];
  std::function<KVX::KVXISaveable*()> saveable[SLOT_ROLL_MERE_APP_COUNT];
  // The cross-promotion manager's burst promotion (none: no burst).
  std::function<Port_Roll_Mere_Cross_Promo*()> crossPromo;
  // Made when the app manager starts; none: the app has no such prompt. The defaults build the
  // framework's rater over the standard rating prompt and the shell's update-app prompt.
  std::function<std::unique_ptr<KVX::KVXAppRater>(const std::string& storeId)> makeAppRater;
  std::function<std::unique_ptr<Port_Roll_Mere_Update_Prompt>()> makeUpdateAppPrompt;

  KVX::KVXIUpdatable* Updatable(Slot_Roll_Mere_App slot) const;
  KVX::KVXISaveable* Saveable(Slot_Roll_Mere_App slot) const;
  // Fills a slot with a manager that is both (or clears it with null getters).
  template <class T>
  void Fill(Slot_Roll_Mere_App slot, std::function<T*()> getter) {
    updatable[static_cast<int32_t>(slot)] = [getter]() -> KVX::KVXIUpdatable* { return getter(); };
    saveable[static_cast<int32_t>(slot)] = [getter]() -> KVX::KVXISaveable* { return getter(); };
  }

  // The installed slots; the first call fills the defaults.
  static Managers_Roll_Mere_App& installed();
};

}  // namespace Rollmere
