// The listener contract of app-open attribution: told when the application was opened
// through an attribution link.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/life_token.h"

namespace Corvel::Plugins {

// Told, with the attribution data as text, when the application was opened through an
// attribution link. A listener that may be dropped by what it does when told holds itself
// for the call (a state holds a shared reference to itself).
class IAppsFlyerAppOpenAttribution {
 public:
  virtual ~IAppsFlyerAppOpenAttribution() = default;
  virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;

  // Expires when the listener is destroyed: a destroyed listener is never told.
  std::weak_ptr<const void> AttributionListenerLife() const { return attributionLife_.Watch(); }

 private:
  rt::LifeToken attributionLife_;
};

}  // namespace Corvel::Plugins
