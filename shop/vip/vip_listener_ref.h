// A listener kept by a VIP view: the interface pointer, and the liveness of the engine object
// behind it when it is one (a lounge, a popup), so that a listener destroyed meanwhile is
// simply not called.
#pragma once

#include "engine/core/object.h"

namespace Corvel::UI::VIP {

template <class I>
class VipListenerRef {
 public:
  VipListenerRef() = default;
  explicit VipListenerRef(I* listener)
      : listener_(listener),
        object_(eng::ObjPtr<eng::Object>(dynamic_cast<eng::Object*>(listener))) {}

  // The listener, or null when none was given or its object is gone.
  I* Get() const {
    if (!listener_) return nullptr;
    if (object_.WasAssigned() && !object_.IsAlive()) return nullptr;
    return listener_;
  }
  void Reset() { *this = VipListenerRef(); }

 private:
  I* listener_ = nullptr;
  eng::ObjPtr<eng::Object> object_;
};

}  // namespace Corvel::UI::VIP
