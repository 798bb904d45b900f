// Which game this build is, its live and certified-random flags, and the advertisement gate
// that runs when the user presses a league's play button: by league and user it shows a
// rewarded video, one or more interstitials, or nothing, before the entry goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/client/ad_placements.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Client::Network {
struct Data_Gateway;
}

namespace Corvel::Data {

class LeagueInfo;

class GameInfo {
 public:
  static constexpr const char* kIsRNGKey = "GameInfo_IsRNG";

  // Determines the game type from the build's game code.
  GameInfo();
  virtual ~GameInfo() = default;
  GameInfo(const GameInfo&) = delete;
  GameInfo& operator=(const GameInfo&) = delete;

  // 0 until a game code names a type.
  Shared::GameType GameType = static_cast<Shared::GameType>(0);
  bool IsLive = false;
  bool IsRNG = false;

  // The build's game code, read as a type name of any letter case ("Yacht" is the five-dice
  // game's type 4); another code leaves the type as it is.
  void DetermineGameType();
  void SetLiveFlag() { IsLive = false; }
  // The gateway record is not read: the build is never certified random here, and the stored
  // flag says so.
  void Apply(const Client::Network::Data_Gateway& gateway);

  // Starts the gate and returns at once; the callbacks (either may be empty) continue the
  // entry. The gate reads the held money, level and counters now, and holds neither this
  // object nor the client info, so a reset or the end of this object while an advertisement
  // shows does not stop it. A failing advertisement service ends it without an entry.
  virtual void InterstitialAdvertisement(std::function<void()> clickEvent,
                                         std::shared_ptr<LeagueInfo> leagueInfo,
                                         std::function<void()> SpinGoclickEvent);

  // Opens the waiting-interstitial popup and completes when it closes; its result is not
  // used.
  static eng::task::Task<void> ShowEnterGameInterstitialAd(
      Plugins::InterstitialAdPlacement placement, int32_t showRemaing);

  // The number of interstitials for the games played so far: 1, and on every second game
  // from the sixth on 1 plus the profile's additional count.
  static int32_t InterstitialCount(int32_t gamesPlayed, int32_t userInterstitialAdditional);
};

}  // namespace Corvel::Data
