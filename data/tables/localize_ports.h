// What the localisation service asks of the client data and the application, as ports that
// the composition root fills at start-up (tests fill them themselves):
//   - the localisation table store and the list of supported languages (the data tables);
//   - the restart of the application state machine after a language change.
// They live with the data tables, below the service, so the tables fill them from below.
// Empty slots: no language is supported, no table is loaded (every lookup misses), and a
// language change restarts nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/platform_types.h"

namespace Corvel {

class ILocalizeTables {
 public:
  virtual ~ILocalizeTables() = default;
  // Reads one table of one language into that language's texts; true when entries were read.
  virtual bool Load(std::string_view language, std::string_view tableName, bool merge) = 0;
  // Makes the language's texts current; false, with nothing changed, when it has none.
  virtual bool SetLanguageContainer(std::string_view language) = 0;
  // The current language's text of key; without a current language the key itself and false.
  virtual bool Get(std::string_view key, std::optional<std::string>& text) = 0;
  // Forgets the current language and empties every language's texts.
  virtual void Clear() = 0;
};

class ILocalizeSettings {
 public:
  virtual ~ILocalizeSettings() = default;
  virtual bool IsSupported(eng::SystemLanguage language) = 0;
  // The culture name of the language's entry; none when the language has no entry.
  virtual std::optional<std::string> CultureInfoName(eng::SystemLanguage language) = 0;
};

class IAppRestart {
 public:
  virtual ~IAppRestart() = default;
  // Runs the application again from its first state.
  virtual void Restart() = 0;
};

class LocalizePorts {
 public:
  LocalizePorts() = delete;
  static void SetTables(std::shared_ptr<ILocalizeTables> port);
  static void SetSettings(std::shared_ptr<ILocalizeSettings> port);
  static void SetAppRestart(std::shared_ptr<IAppRestart> port);
  static std::shared_ptr<ILocalizeTables> Tables();
  static std::shared_ptr<ILocalizeSettings> Settings();
  static std::shared_ptr<IAppRestart> AppRestart();
};

}  // namespace Corvel
