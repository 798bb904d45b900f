// The provider's event call: written to the log only, nothing is sent.
#include "engine/core/log.h"
#include "foundation/core/extension.h"
#include "services/plugins/plugins_log_settings.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins {

// Builds one text line and writes it to the log at Info level, wrapped whole in a colour tag when
// the log settings give an event colour.
void PluginsProvider::AddEvent(const std::string& eventName, const std::string& key,
                               const std::string& value) {
  // The detail is left out when both parts are empty; an empty key with value "5" still gives
  // "::5".
  const std::string detail = key.empty() && value.empty() ? std::string() : ":" + key + ":" + value;
  const std::string line = "### AddEvent:" + eventName + detail;
  const std::optional<eng::Color> colour = PluginsLogSettings::EventColor();
  eng::Log::Write(eng::LogLevel::Info,
                  colour ? ::Util::Runtime::Extension::SetColorTag(line, *colour) : line);
}

}  // namespace Corvel::Plugins
