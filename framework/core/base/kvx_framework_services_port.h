// What the framework core reads of the framework services layer, which sits above it: the
// culture the framework formats with, the language whose strings are loaded and the URL
// encoding of the networking manager. The services layer installs its implementation at
// start-up (framework/services: InstallFrameworkServicesPort); tests install fakes.
//
// Without an installed port the culture is the process's current culture and the loaded
// language is unknown (""); URL encoding has no neutral answer and throws
// rt::InvalidOperationException, so a missing installation is noticed, not hidden.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/culture.h"
#include "engine/runtime/nullable.h"

namespace KVX {

class KVXFrameworkServicesPort {
 public:
  virtual ~KVXFrameworkServicesPort() = default;

  // KVXLocalization.currentCulture.
  virtual std::shared_ptr<const rt::Culture> currentCulture() const = 0;
  // KVXLocalization.currentLoadedLanguage.
  virtual rt::NStr currentLoadedLanguage() const = 0;
  // KVXNetworkingManager.UrlEncode.
  virtual std::string UrlEncode(const rt::NStr& text) const = 0;
  // The translation of a localised-text key as data assets store it (LocString's number);
  // "" unless the services layer answers.
  virtual std::string TranslatedText(int32_t /*serializedLocId*/) const { return {}; }

  // The slot. Install(nullptr) empties it; rt::StaticReset empties it too.
  static void Install(std::shared_ptr<const KVXFrameworkServicesPort> port);
  static const KVXFrameworkServicesPort* Installed();

  // The calls the core makes, with the fallbacks described above.
  static std::shared_ptr<const rt::Culture> CurrentCulture();
  static rt::NStr CurrentLoadedLanguage();
  static std::string EncodeUrl(const rt::NStr& text);
  // "" without an installed port.
  static std::string TranslateText(int32_t serializedLocId);
};

}  // namespace KVX
