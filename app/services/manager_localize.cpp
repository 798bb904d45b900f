/*
 * Looks up texts by key in the loaded table, marks a key without text visibly, and installs the
 * ports through which the foundation reaches the app's texts, server clock and sprite tables.
 */
#include "app/services/manager_localize.h"

#include "app/services/manager_time.h"
#include "app/settings/sprite_settings.h"

namespace Corvel::App {

// Culture and texts are replaced together, so no text of the language before remains.
void Manager_Localize::SetLanguage(std::string_view cultureName, std::unordered_map<std::string, std::string> strings) {
  culture_ = rt::Culture::Get(cultureName);
  strings_ = std::move(strings);
}

std::shared_ptr<const rt::Culture> Manager_Localize::CurrentCultureInfo() const {
  return culture_ ? culture_ : rt::Culture::Get("");
}

std::string Manager_Localize::GetString(std::string_view key) const {
  if (key.empty()) return {};
  const auto it = strings_.find(std::string(key));
  // An empty text counts as a missing one: the key "Shop" then shows as "@Shop".
  if (it == strings_.end() || it->second.empty()) return "@" + std::string(key);
  return it->second;
}

std::string Manager_Localize::GetString(std::string_view key, std::span<const rt::FormatArg> values) const {
  LocalizedStringsPort port;  // the port's filling: this manager's text and culture
  return port.ILocalizedStrings::GetString(key, values);
}

void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<LocalizedStringsPort>());
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<ServerClockPort>());
  Corvel::Util::FoundationPorts::SetSpriteTables(std::make_shared<SpriteTablesPort>());
}

}  // namespace Corvel::App
