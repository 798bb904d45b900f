// The cash missions, above the lobby, as the lobby's tab container reaches them: while the
// container is up it counts the day's login for the continuous-login mission and, when every
// mission of a cash level is finished, opens that level's completed withdrawal. The cash
// missions fill the port at start-up; without one nothing is counted or opened.
//
//   Lobby::LobbyCashMissions::Install(&port);   // at start-up, by the cash missions
#pragma once

#include <cstdint>
#include <functional>

namespace Corvel::Lobby {

class ILobbyCashMissions {
 public:
  virtual ~ILobbyCashMissions() = default;
  // One progress of the continuous-login mission (the missions count one a calendar day).
  virtual void CountLogin() = 0;
  // The handler hears the cash level of every level whose missions are all finished; the id
  // removes it.
  virtual int SubscribeAllFinished(std::function<void(int32_t needCash)> handler) = 0;
  virtual void UnsubscribeAllFinished(int id) = 0;
  // Opens the withdrawal popup of that cash level on the base layer, its missions completed.
  virtual void OpenCompletedWithdraw(int32_t needCash) = 0;
};

class LobbyCashMissions {
 public:
  // The port in use; null uninstalls it. The caller keeps it alive while installed.
  static void Install(ILobbyCashMissions* port);
  static ILobbyCashMissions* Get();
};

}  // namespace Corvel::Lobby
