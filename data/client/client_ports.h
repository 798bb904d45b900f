// What the client data model asks of the layers above it, as small ports that the
// application (or a test) fills at start-up. The data model never includes their headers.
//   - the league settings of the out-of-game settings asset (default fold flag, group order);
//   - the location allowance's answer for a kind of location-checked content;
//   - the sign-in service's answer whether a login platform is offered on this device.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/info/league_group.h"
#include "data/tables/location_tables.h"
#include "net/protocol/account_records.h"

namespace Corvel::Data {

class ILeagueFoldSettings {
 public:
  virtual ~ILeagueFoldSettings() = default;
  // Whether a league group starts folded (the league settings' default fold flag).
  virtual bool DefaultFoldValue() = 0;
};

class ILeagueSettings {
 public:
  virtual ~ILeagueSettings() = default;
  // The order of the lobby's league groups; none when the settings name no order.
  virtual std::optional<std::vector<LeagueGroup>> GroupOrder() = 0;
};

class ILocationAllowance {
 public:
  virtual ~ILocationAllowance() = default;
  // Whether content of that kind may be shown where the player is; allowUnknown answers
  // for a player whose place is not known.
  virtual bool CanUseLocationCheckContentsUI(AllowLocationContentsType contentsType, bool allowUnknown) = 0;
};

class ILoginPlatformSupport {
 public:
  virtual ~ILoginPlatformSupport() = default;
  // Whether signing in with that platform is offered on this device.
  virtual bool IsSupportedLogin_PlatformType(Shared::LOGIN_PLATFORM_TYPE platform) = 0;
};

// The slots. Empty after start-up and after rt::StaticReset.
class ClientPorts {
 public:
  ClientPorts() = delete;
  static void SetLeagueFoldSettings(std::shared_ptr<ILeagueFoldSettings> port);
  // False without a port: no settings asset is loaded.
  static bool LeagueDefaultFoldValue();

  static void SetLeagueSettings(std::shared_ptr<ILeagueSettings> port);
  static void SetLocationAllowance(std::shared_ptr<ILocationAllowance> port);
  // None without a port: no settings asset is loaded.
  static std::optional<std::vector<LeagueGroup>> LeagueGroupOrder();
  static void SetLoginPlatformSupport(std::shared_ptr<ILoginPlatformSupport> port);
  // False without a port: no sign-in service offers any platform.
  static bool IsSupportedLogin_PlatformType(Shared::LOGIN_PLATFORM_TYPE platform);
  // allowUnknown without a port: nothing is known of the player's place.
  static bool CanUseLocationCheckContentsUI(AllowLocationContentsType contentsType, bool allowUnknown);
};

}  // namespace Corvel::Data
