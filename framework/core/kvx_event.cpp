#include "framework/core/kvx_event.h"

#include "engine/core/log.h"

namespace KVX::kvx_event_detail {

// These go to the engine's log directly, not through the framework logger, so that they
// appear in every build.
void WarnAlreadyAdded() {
  eng::Log::Warning("Unable to register event as listener was already added");
}

void WarnNullDelegate(std::size_t index) {
  eng::Log::Warning("Invoking event with a null delegate [" + std::to_string(index) + "]");
}

void WarnNullTarget() {
  eng::Log::Warning("Invoking event with null target, make sure it is unsubscribed OnDestroy");
}

}  // namespace KVX::kvx_event_detail
