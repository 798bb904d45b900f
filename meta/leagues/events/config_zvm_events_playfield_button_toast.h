// The toast record of the events playfield button: the shell's toast record plus the event
// side that owns the toast (it answers validity, equality, template and instance) and the
// events-type prefix of the owning event manager.
//
// Equality is the owner's to decide. A null record on the left is never equal to anything,
// not even to null, and always differs.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "meta/leagues/events/config_zvm_toast_base.h"
#include "meta/leagues/events/zvm_event_contracts.h"

namespace ZVM::Events {

class Config_ZVM_Events_Playfield_Button_Toast : public Shell::Config_ZVM_Toast_Base {
 public:
  using Config_ZVM_Toast_Base::Config_ZVM_Toast_Base;
  // A record owned by argOwner of the kind argEventsType; text never underlined.
  Config_ZVM_Events_Playfield_Button_Toast(std::shared_ptr<ZVMIEventPlayfieldButtonToast> argOwner,
                                           std::string argEventsType, std::string argText,
                                           IconHandle argIcon, float argShowDuration,
                                           Callback argTappedCB, Callback argDismissedCB,
                                           Callback argShowingCB)
      : Config_ZVM_Toast_Base(std::move(argText), std::move(argIcon), argShowDuration,
                              std::move(argTappedCB), std::move(argDismissedCB), false,
                              std::move(argShowingCB)),
        eventPlayfieldButtonToast(std::move(argOwner)),
        eventsType(std::move(argEventsType)) {}

  // The owner's toast instance; none without an owner.
  Shell::Controller_ZVM_Playfield_Button_Toast* GetToastInstance() const {
    return eventPlayfieldButtonToast ? eventPlayfieldButtonToast->GetToastInstance() : nullptr;
  }
  // Valid while the owner says so; without an owner, always.
  bool IsStillValid() override {
    return !eventPlayfieldButtonToast || eventPlayfieldButtonToast->ToastStillValid();
  }
  // The owner's answer; without an owner, only the record itself.
  bool Equals(const Config_ZVM_Events_Playfield_Button_Toast* other) const {
    if (!eventPlayfieldButtonToast) return other == this;
    return eventPlayfieldButtonToast->ToastEquals(other, *this);
  }
  // The text's hash (0 without text) exclusive-or the prefix's.
  size_t GetHashCode() const {
    const size_t textHash = text.empty() ? 0 : std::hash<std::string>{}(text);
    return textHash ^ std::hash<std::string>{}(eventsType);
  }

  std::shared_ptr<ZVMIEventPlayfieldButtonToast> eventPlayfieldButtonToast;
  std::string eventsType;
};

// The record equality of ==/!= (records are held by pointer; a null right side reaches the
// owner as none).
inline bool ToastConfigsEqual(const Config_ZVM_Events_Playfield_Button_Toast* left,
                              const Config_ZVM_Events_Playfield_Button_Toast* right) {
  return left != nullptr && left->Equals(right);
}
inline bool ToastConfigsDiffer(const Config_ZVM_Events_Playfield_Button_Toast* left,
                               const Config_ZVM_Events_Playfield_Button_Toast* right) {
  return left == nullptr || !left->Equals(right);
}

}  // namespace ZVM::Events
