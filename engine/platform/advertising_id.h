// The advertising identifier, asked of the platform asynchronously:
//   bool asked = eng::AdvertisingId::Request([](const std::string& id, bool tracking, const
//   std::string& error) {...});
// Request answers false when the platform cannot be asked (no provider: the default off a
// phone); otherwise the callback runs once, later, with the identifier ("" when there is
// none), whether tracking is allowed and the platform's error text. Tests and the composition
// root set the provider; rt::StaticReset clears it. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace eng {

class AdvertisingId {
 public:
  using Callback =
      std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
  // Takes the request; false when it cannot be made (the callback is then never run).
  using Provider = std::function<bool(Callback callback)>;

  static bool Request(Callback callback);
  static void SetProvider(Provider provider);
};

}  // namespace eng
