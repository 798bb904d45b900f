// The localisation service: the culture of the app language the player chose and the texts of
// the loaded tables.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::App {

class Manager_Localize : public ::Util::Runtime::Singleton<Manager_Localize> {
 public:
  // The language's culture from its name ("de-DE") and its texts by key.
  void SetLanguage(std::string_view cultureName, std::unordered_map<std::string, std::string> strings);
  // The invariant culture until a language is set.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() const;
  // "" for an empty key; "@" + key for a key without text.
  std::string GetString(std::string_view key) const;
  // The text filled with values in CurrentCultureInfo().
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) const;

 private:
  friend class ::Util::Runtime::Singleton<Manager_Localize>;
  Manager_Localize() = default;

  std::shared_ptr<const rt::Culture> culture_;
  std::unordered_map<std::string, std::string> strings_;
};

class LocalizedStringsPort final : public Corvel::Util::ILocalizedStrings {
 public:
  std::string GetString(std::string_view key) override { return Manager_Localize::Instance().GetString(key); }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return Manager_Localize::Instance().CurrentCultureInfo();
  }
  using ILocalizedStrings::GetString;  // filled with CurrentCultureInfo()
};

// Fills the foundation's ports this subsystem provides.
void RegisterFoundationPorts();

}  // namespace Corvel::App
