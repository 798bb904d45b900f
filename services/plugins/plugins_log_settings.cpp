/*
 * Holds the one process-wide port through which log code asks for its event colour. Set, Get and
 * EventColor all go through the same slot, which is created on first use.
 */
#include "services/plugins/plugins_log_settings.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel::Plugins {

namespace plugins_log_settings_detail {

// Returns a reference so that Set can assign through it. The reset is registered once, on the
// first call, and empties the slot without destroying it.
std::shared_ptr<IPluginsLogSettings>& Slot() {
  static std::shared_ptr<IPluginsLogSettings> slot;
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}

}  // namespace plugins_log_settings_detail

void PluginsLogSettings::Set(std::shared_ptr<IPluginsLogSettings> settings) {
  plugins_log_settings_detail::Slot() = std::move(settings);
}

std::shared_ptr<IPluginsLogSettings> PluginsLogSettings::Get() {
  return plugins_log_settings_detail::Slot();
}

std::optional<eng::Color> PluginsLogSettings::EventColor() {
  // Held across the call: the port may be replaced from inside it.
  const std::shared_ptr<IPluginsLogSettings> settings = Get();
  // Without a port there is no colour, the same answer as a port that has none.
  return settings ? settings->EventColor() : std::nullopt;
}

}  // namespace Corvel::Plugins
