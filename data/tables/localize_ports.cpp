/*
 * Keeps the localisation ports in one function-local record that the setters and getters all reach
 * through the same accessor. A setter replaces its slot and gives up the reference held before. A
 * getter hands out a shared copy, null while the slot is empty, so a caller's copy outlives a
 * later replacement.
 */
#include "data/tables/localize_ports.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel {

namespace localize_ports_detail {

struct Ports {
  std::shared_ptr<ILocalizeTables> tables;
  std::shared_ptr<ILocalizeSettings> settings;
  std::shared_ptr<IAppRestart> restart;
};

Ports& Current() {
  static Ports ports;
  // A static's initialiser runs once, so the callback is registered on first access only; running
  // it empties all slots.
  static const bool registered = rt::StaticReset::Register([] { ports = Ports{}; });
  (void)registered;
  return ports;
}

}  // namespace localize_ports_detail

void LocalizePorts::SetTables(std::shared_ptr<ILocalizeTables> port) {
  localize_ports_detail::Current().tables = std::move(port);
}
void LocalizePorts::SetSettings(std::shared_ptr<ILocalizeSettings> port) {
  localize_ports_detail::Current().settings = std::move(port);
}
void LocalizePorts::SetAppRestart(std::shared_ptr<IAppRestart> port) {
  localize_ports_detail::Current().restart = std::move(port);
}
std::shared_ptr<ILocalizeTables> LocalizePorts::Tables() {
  return localize_ports_detail::Current().tables;
}
std::shared_ptr<ILocalizeSettings> LocalizePorts::Settings() {
  return localize_ports_detail::Current().settings;
}
std::shared_ptr<IAppRestart> LocalizePorts::AppRestart() {
  return localize_ports_detail::Current().restart;
}

}  // namespace Corvel
