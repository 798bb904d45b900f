// The on-screen exception notifier of debug builds. In this configuration it registers
// itself (when no notifier is registered) and removes its own scene object: no notification
// is shown and onExceptionClicked is never raised.
#pragma once

#include <cstdint>

#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX {

class KVXDebugExceptionNotifier final : public KVXSingletonBehaviour<KVXDebugExceptionNotifier> {
 public:
  float timeToShow = 5.0f;
  int32_t simultaneousExceptionsToDisplay = 6;
  bool isEnabled = true;
  KVXEvent<> onExceptionClicked;

 protected:
  void OnCreate() override;
};

}  // namespace KVX
