/*
 * Lets the lobby ask about and follow the manager's spin-and-go button event. Each call checks
 * IsValidInstance first, so the lobby's question alone does not create the manager.
 */
#include "cash/missions/lobby_spin_go_button_port_cash.h"

#include <memory>
#include <utility>

#include "cash/missions/manager_cash_mission.h"
#include "lobby/lobby_spin_go_button_port.h"

namespace Corvel::Cash {

namespace lobby_spin_go_button_port_cash {

class CashMissionSpinGoButton final : public Lobby::ILobbySpinGoButtonEvent {
 public:
  bool HasLobbySpinGoButton() override {
    return Manager_CashMission::IsValidInstance() &&
           Manager_CashMission::Instance()->HasLobbySpinGoButton();
  }
  int Subscribe(std::function<void()> handler) override {
    // Without a manager the handler is dropped, and 0 stands for no subscription.
    if (!Manager_CashMission::IsValidInstance()) return 0;
    return Manager_CashMission::Instance()->AddRefreshSpinGoButtonEvent(std::move(handler));
  }
  void Unsubscribe(int id) override {
    // An id of 0 comes from a Subscribe that found no manager, so there is nothing to remove.
    if (id == 0 || !Manager_CashMission::IsValidInstance()) return;
    Manager_CashMission::Instance()->RemoveRefreshSpinGoButtonEvent(id);
  }
};

}  // namespace lobby_spin_go_button_port_cash

void RegisterLobbySpinGoButtonPort() {
  Lobby::LobbySpinGoButtonPort::Install(
      std::make_shared<lobby_spin_go_button_port_cash::CashMissionSpinGoButton>());
}

}  // namespace Corvel::Cash
