/*
 * Keeps the two registered handlers in one record that the setters overwrite, the queries test for
 * emptiness and the delivery calls read.
 */
#include "engine/sdk/attribution_sdk.h"

#include "engine/runtime/static_reset.h"

namespace eng::sdk {

namespace attribution_sdk_detail {

struct Handlers {
  AttributionSdk::AttributionHandler attribution;
  AttributionSdk::LinkHandler link;
};

// The first call builds the record and registers its reset, once. The reset assigns an empty
// record over the old one, so the returned reference stays valid.
Handlers& Current() {
  static Handlers handlers;
  static const bool registered = rt::StaticReset::Register([] { Current() = Handlers{}; });
  (void)registered;
  return handlers;
}

}  // namespace attribution_sdk_detail

using attribution_sdk_detail::Current;

void AttributionSdk::SetDeviceAttributionHandler(AttributionHandler handler) {
  Current().attribution = std::move(handler);
}

void AttributionSdk::SetLinkHandler(LinkHandler handler) {
  Current().link = std::move(handler);
}

bool AttributionSdk::HasDeviceAttributionHandler() {
  return static_cast<bool>(Current().attribution);
}

bool AttributionSdk::HasLinkHandler() {
  return static_cast<bool>(Current().link);
}

void AttributionSdk::DeliverDeviceAttribution(
    const rt::Dictionary<std::string, rt::Box>& attributes) {
  // A copy, because a handler that replaces itself assigns to the slot and would otherwise destroy
  // the callable still running.
  auto handler = Current().attribution;
  if (handler) handler(attributes);
}

void AttributionSdk::ResolveLink(const ResolvedLink& link) {
  auto handler = Current().link;
  if (handler) handler(link);
}

}  // namespace eng::sdk
