// What the client data model asks of the layers above it, as small ports that the
// application (or a test) fills at start-up. The data model never includes their headers.
//   - the league settings of the out-of-game settings asset (default fold flag, group order);
//   - the location allowance's answer for a kind of location-checked content;
//   - the sign-in service's answer whether a login platform is offered on this device;
//   - the platform services: attribution and push answers, the analytics service's count of
//     games played, and the rewarded video;
//   - the shop's waiting-interstitial popup.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/ad_placements.h"
#include "data/info/league_group.h"
#include "data/tables/location_tables.h"
#include "engine/tasks/task.h"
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
  virtual bool CanUseLocationCheckContentsUI(AllowLocationContentsType contentsType,
                                             bool allowUnknown) = 0;
};

class ILoginPlatformSupport {
 public:
  virtual ~ILoginPlatformSupport() = default;
  // Whether signing in with that platform is offered on this device.
  virtual bool IsSupportedLogin_PlatformType(Shared::LOGIN_PLATFORM_TYPE platform) = 0;
};

class IPlatformServices {
 public:
  virtual ~IPlatformServices() = default;
  // The attribution service's device id, media source, campaign and ad-group id ("" each
  // without the attribution plug-in), and whether the install is organic.
  virtual std::string GetDeviceID() = 0;
  virtual std::string GetMediaSource() = 0;
  virtual std::string GetCampaign() = 0;
  virtual std::string GetAdgroupID() = 0;
  virtual bool IsOrganic() = 0;
  // The push-messaging plug-in's current token, and whether push notifications are enabled.
  virtual std::string GetPushToken() = 0;
  virtual bool GetPushAgreement() = 0;
  // The signed-in account's number of games played as the analytics service keeps it.
  virtual int32_t GetGamePlayTimes() = 0;
  // True when the user watched the video to its reward.
  virtual eng::task::Task<bool> ShowRewardedVideoAsync(Plugins::RewardedPlacement placement) = 0;
};

class IWaitingInterstitialPopup {
 public:
  virtual ~IWaitingInterstitialPopup() = default;
  // Opens the popup on the base layer with "PLACEMENT" and "SHOWCOUNT"; completes with its
  // result when it closes.
  virtual eng::task::Task<bool> Open(Plugins::InterstitialAdPlacement placement,
                                     int32_t showCount) = 0;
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
  // Null without a port: no platform service is there (identifiers read "", the install
  // organic, no video is shown).
  static void SetPlatformServices(std::shared_ptr<IPlatformServices> port);
  static std::shared_ptr<IPlatformServices> PlatformServices();
  // Null without a port: no popup can be opened.
  static void SetWaitingInterstitialPopup(std::shared_ptr<IWaitingInterstitialPopup> port);
  static std::shared_ptr<IWaitingInterstitialPopup> WaitingInterstitialPopup();
  // allowUnknown without a port: nothing is known of the player's place.
  static bool CanUseLocationCheckContentsUI(AllowLocationContentsType contentsType,
                                            bool allowUnknown);
};

}  // namespace Corvel::Data
