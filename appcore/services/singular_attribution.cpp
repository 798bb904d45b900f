/*
 * Registers both SDK callbacks on creation; the link callback holds an ObjPtr that tests false
 * once the component is destroyed, so it then logs nothing.
 */
#include "appcore/services/singular_attribution.h"

#include "engine/core/log.h"
#include "engine/sdk/attribution_sdk.h"

namespace Corvel {

void SingularAttribution::OnCreate() {
  eng::ObjPtr<SingularAttribution> self(this);
  eng::sdk::AttributionSdk::SetDeviceAttributionHandler(
      [](const rt::Dictionary<std::string, rt::Box>&) {});
  eng::sdk::AttributionSdk::SetLinkHandler([self](const eng::sdk::ResolvedLink&) {
    if (self) eng::Log::Info("OnSingularLinkResolved");
  });
}

}  // namespace Corvel
