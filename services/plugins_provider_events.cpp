// The provider's event call: written to the log only, nothing is sent.
#include "engine/core/log.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins {

void PluginsProvider::AddEvent(const std::string& eventName, const std::string& key, const std::string& value) {
  const std::string detail = key.empty() && value.empty() ? std::string() : ":" + key + ":" + value;
  eng::Log::Write(eng::LogLevel::Info, "### AddEvent:" + eventName + detail);
}

}  // namespace Corvel::Plugins
