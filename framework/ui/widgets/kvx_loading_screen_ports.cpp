/*
 * Keeps the two loading-screen ports in function-local slots that start-up code fills and the
 * loading screen reads. Both slots are built on first use and register their own reset once.
 */
#include "framework/ui/widgets/kvx_loading_screen_ports.h"

#include <memory>
#include <utility>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_framework_services_port.h"

namespace KVX {

namespace {

std::shared_ptr<KVXLoadingScreenServicesPort>& ServicesSlot() {
  static std::shared_ptr<KVXLoadingScreenServicesPort> slot;
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}

KVXLoadingScreenAppPort::Getter& AppSlot() {
  static KVXLoadingScreenAppPort::Getter slot;
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace

void KVXLoadingScreenServicesPort::Install(std::shared_ptr<KVXLoadingScreenServicesPort> port) {
  // The slot shares ownership; the raw pointer from Installed() may dangle once the port is
  // replaced or reset.
  ServicesSlot() = std::move(port);
}

KVXLoadingScreenServicesPort* KVXLoadingScreenServicesPort::Installed() {
  return ServicesSlot().get();
}

bool KVXLoadingScreenServicesPort::LanguageIsEnglish() {
  if (const KVXLoadingScreenServicesPort* port = Installed()) return port->IsLanguageEnglish();
  return KVXFrameworkServicesPort::CurrentLoadedLanguage().Value() == "EN";
}

void KVXLoadingScreenAppPort::Fill(Getter getter) {
  AppSlot() = std::move(getter);
}

KVXLoadingScreenAppPort* KVXLoadingScreenAppPort::Current() {
  const Getter& getter = AppSlot();
  // The getter is asked on each call, so callers should not keep the pointer. An unfilled slot is
  // tested first, since calling an empty std::function throws.
  return getter ? getter() : nullptr;
}

}  // namespace KVX
