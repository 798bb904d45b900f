// Toasts: short notices that slide in over the game and out again, one at a time, from a
// queue of toast records. The toast system asks a host (the game's UI manager) whether
// toasts may be queued, shown and timed out. In this first version the system holds its
// queue and its host and takes part in the frame loop; showing the toasts comes with the
// toast system itself.
#pragma once

#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"

namespace ZVM::Shell {

// The base of every toast record.
class Config_ZVM_Toast_Base {
 public:
  virtual ~Config_ZVM_Toast_Base() = default;
};

using Config_ZVM_Toast_Ptr = std::shared_ptr<Config_ZVM_Toast_Base>;

// What the toast system asks its host.
class ZVMIGameToastBehavior {
 public:
  virtual ~ZVMIGameToastBehavior() = default;
  // A true answer refuses the record.
  virtual bool CanEnqueueToast(const Config_ZVM_Toast_Base* config) = 0;
  virtual bool CanDisplayToast() = 0;
  // Whether a shown toast's time runs down this frame.
  virtual bool PerUpdateCanDismissToast() = 0;
};

class System_ZVM_Toast : public eng::Cloneable<System_ZVM_Toast>, public virtual KVX::KVXIUpdatable {
 public:
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override { (void)argTimeVals; }
  void DoFirstUpdate() override {}

  // The records waiting, oldest first.
  std::deque<Config_ZVM_Toast_Ptr> toastQueue;
  // The host; none until the game sets itself (it must outlive the system or clear it).
  ZVMIGameToastBehavior* gameToastBehavior = nullptr;
};

}  // namespace ZVM::Shell
