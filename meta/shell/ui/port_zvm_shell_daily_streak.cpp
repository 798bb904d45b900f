/*
 * Holds the shell's single, unowned pointer to the daily streak in a function-local static and
 * routes calls through it. The static entry points look the port up on each call, so a streak
 * installed or removed later is noticed at once, and they supply the answer themselves when the
 * slot is null.
 */
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"

namespace ZVM::Shell {

namespace port_zvm_shell_daily_streak {

Port_ZVM_Shell_Daily_Streak*& Slot() {
  static Port_ZVM_Shell_Daily_Streak* slot = nullptr;
  // Registered once, on the first Slot() call; the reset empties the slot without deleting the
  // port.
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace port_zvm_shell_daily_streak

Port_ZVM_Shell_Daily_Streak* Port_ZVM_Shell_Daily_Streak::installed() {
  return port_zvm_shell_daily_streak::Slot();
}

void Port_ZVM_Shell_Daily_Streak::Install(Port_ZVM_Shell_Daily_Streak* streak) {
  port_zvm_shell_daily_streak::Slot() = streak;
}

void Port_ZVM_Shell_Daily_Streak::Uninstall(const Port_ZVM_Shell_Daily_Streak* streak) {
  if (port_zvm_shell_daily_streak::Slot() == streak) port_zvm_shell_daily_streak::Slot() = nullptr;
}

bool Port_ZVM_Shell_Daily_Streak::FeatureAvailable() {
  Port_ZVM_Shell_Daily_Streak* streak = installed();
  return streak != nullptr && streak->IsStreakFeatureAvailable();
}

bool Port_ZVM_Shell_Daily_Streak::RestoreStreakFromUrl(const std::string& code,
                                                       const std::string& hash) {
  Port_ZVM_Shell_Daily_Streak* streak = installed();
  if (streak == nullptr) {
    KVX::KVXLogger::LogError("A daily streak restore link came with no daily streak to take it");
    return false;
  }
  streak->AttemptRestoreStreakFromUrl(code, hash);
  // True means the codes were handed over, not that the streak was restored.
  return true;
}

}  // namespace ZVM::Shell
