// Stand-in for the attribution service's SDK: the application registers one handler for the
// device's attribution and one for links the service resolves; nothing is sent anywhere.
// Tests and the headless client play the service's side with DeliverDeviceAttribution and
// ResolveLink. rt::StaticReset drops both handlers. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/box.h"
#include "engine/runtime/dictionary.h"

namespace eng::sdk {

// A link the service resolved: the deep link, the passthrough text and whether the link
// was followed before the application was installed.
struct ResolvedLink {
  std::string deeplink;
  std::string passthrough;
  bool isDeferred = false;
};

class AttributionSdk {
 public:
  using AttributionHandler = std::function<void(const rt::Dictionary<std::string, rt::Box>&)>;
  using LinkHandler = std::function<void(const ResolvedLink&)>;

  AttributionSdk() = delete;

  // Each replaces the handler held before; an empty function removes it.
  static void SetDeviceAttributionHandler(AttributionHandler handler);
  static void SetLinkHandler(LinkHandler handler);
  static bool HasDeviceAttributionHandler();
  static bool HasLinkHandler();

  // The service's answers: each goes to the handler held at the time (none: dropped). The
  // handler is held across its own call, so it may replace or remove itself.
  static void DeliverDeviceAttribution(const rt::Dictionary<std::string, rt::Box>& attributes);
  static void ResolveLink(const ResolvedLink& link);
};

}  // namespace eng::sdk
