// The toast record of the events playfield button: the shell's toast record plus the event's
// toast provider, which says how long the record stays valid, and the event's type.
#pragma once

#include <cstdint>
#include <memory>

#include "meta/shell/popups/config_zvm_toast_base.h"

namespace ZVM::Events {

// What an event tells of its playfield toast.
class ZVMIEventsToastProvider {
 public:
  virtual ~ZVMIEventsToastProvider() = default;
  virtual bool IsPlayfieldToastStillValid() = 0;
};

class Config_ZVM_Events_Playfield_Button_Toast : public Shell::Config_ZVM_Toast_Base {
 public:
  using Config_ZVM_Toast_Base::Config_ZVM_Toast_Base;

  // Valid while the provider says so; without a provider, always.
  bool IsStillValid() override {
    return !toastProvider || toastProvider->IsPlayfieldToastStillValid();
  }

  std::shared_ptr<ZVMIEventsToastProvider> toastProvider;
  int32_t eventsType = 0;
};

}  // namespace ZVM::Events
