#include "framework/core/base/kvx_framework_services_port.h"

#include <utility>

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace KVX {

namespace kvx_framework_services_port_detail {

std::shared_ptr<const KVXFrameworkServicesPort>& Slot() {
  static std::shared_ptr<const KVXFrameworkServicesPort> slot;
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}

}  // namespace kvx_framework_services_port_detail

void KVXFrameworkServicesPort::Install(std::shared_ptr<const KVXFrameworkServicesPort> port) {
  kvx_framework_services_port_detail::Slot() = std::move(port);
}

const KVXFrameworkServicesPort* KVXFrameworkServicesPort::Installed() {
  return kvx_framework_services_port_detail::Slot().get();
}

std::shared_ptr<const rt::Culture> KVXFrameworkServicesPort::CurrentCulture() {
  const KVXFrameworkServicesPort* port = Installed();
  std::shared_ptr<const rt::Culture> culture = port ? port->currentCulture() : nullptr;
  return culture ? culture : rt::Culture::CurrentShared();
}

rt::NStr KVXFrameworkServicesPort::CurrentLoadedLanguage() {
  const KVXFrameworkServicesPort* port = Installed();
  return port ? port->currentLoadedLanguage() : rt::NStr(std::string());
}

std::string KVXFrameworkServicesPort::EncodeUrl(const rt::NStr& text) {
  const KVXFrameworkServicesPort* port = Installed();
  if (port == nullptr) {
    throw rt::InvalidOperationException(
        "The framework services are not installed: no URL encoder is available.");
  }
  return port->UrlEncode(text);
}

std::string KVXFrameworkServicesPort::TranslateText(int32_t serializedLocId) {
  const KVXFrameworkServicesPort* port = Installed();
  return port == nullptr ? std::string() : port->TranslatedText(serializedLocId);
}

}  // namespace KVX
