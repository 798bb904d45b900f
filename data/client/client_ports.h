// What the client records ask of the application's settings, as a port that the application
// (or a test) fills at start-up. The data model never includes the settings' headers.
#pragma once

#include <memory>

namespace Corvel::Data {

class ILeagueFoldSettings {
 public:
  virtual ~ILeagueFoldSettings() = default;
  // Whether a league group starts folded (the league settings' default fold flag).
  virtual bool DefaultFoldValue() = 0;
};

// The slot. Empty after start-up and after rt::StaticReset.
class ClientPorts {
 public:
  ClientPorts() = delete;
  static void SetLeagueFoldSettings(std::shared_ptr<ILeagueFoldSettings> port);
  // False without a port: no settings asset is loaded.
  static bool LeagueDefaultFoldValue();
};

}  // namespace Corvel::Data
