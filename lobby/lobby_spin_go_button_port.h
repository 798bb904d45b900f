// The cash missions' spin-and-go button event as the lobby's league cards follow it: whether
// the lobby shows a spin-and-go button (someone follows the event), and following the event.
// The cash missions fill it at start-up; without it the cards follow nothing.
#pragma once

#include <functional>
#include <memory>

namespace Corvel::Lobby {

class ILobbySpinGoButtonEvent {
 public:
  virtual ~ILobbySpinGoButtonEvent() = default;
  // The cash-mission manager exists and its spin-and-go button event has a follower.
  virtual bool HasLobbySpinGoButton() = 0;
  // Follows the event; the id ends the following. 0 when the manager is gone.
  virtual int Subscribe(std::function<void()> handler) = 0;
  virtual void Unsubscribe(int id) = 0;
};

class LobbySpinGoButtonPort {
 public:
  static void Install(std::shared_ptr<ILobbySpinGoButtonEvent> port);
  // None until installed.
  static ILobbySpinGoButtonEvent* Get();
};

}  // namespace Corvel::Lobby
