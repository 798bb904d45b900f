/*
 * Forwards the lobby's cash-mission calls to Manager_CashMission and opens the withdraw popup for
 * a level. Without a manager, counting a login does nothing and subscribing returns 0.
 */
#include "cash/missions/lobby_cash_missions_port.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/manager_cash_mission.h"
#include "engine/core/scene_object.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/lobby_cash_missions.h"

namespace Corvel {

namespace {

class CashMissionsForLobby final : public Lobby::ILobbyCashMissions {
 public:
  void CountLogin() override {
    if (Manager_CashMission* missions = Manager_CashMission::Instance()) {
      missions->UpdateCashMission(CashMissionType::ContinuousLogin, 1, false);
    }
  }
  int SubscribeAllFinished(std::function<void(int32_t needCash)> handler) override {
    Manager_CashMission* missions = Manager_CashMission::Instance();
    return missions ? missions->AddGearMisisonAllFinishEvent(std::move(handler)) : 0;
  }
  void UnsubscribeAllFinished(int id) override {
    // Asked before Instance(), so that unsubscribing does not bring a manager into being just to
    // remove a handler.
    if (!Manager_CashMission::IsValidInstance()) return;
    if (Manager_CashMission* missions = Manager_CashMission::Instance())
      missions->RemoveGearMisisonAllFinishEvent(id);
  }
  void OpenCompletedWithdraw(int32_t needCash) override {
    const auto paths = App::Path_Outgame_Prefab::Instance();
    UIManager* ui = UIManager::Instance();
    // Without the paths or the UI manager the request is dropped silently, as it is when no popup
    // comes back.
    if (!paths || !ui) return;
    auto* popup = ui->Add<Exchanage_Cash_Withdraw>(paths->Popup_UI_Withdraw, eUILayer::BASE);
    if (!popup) return;
    popup->GetSceneObject()->SetActive(true);
    popup->TaskCompleted(needCash);
  }
};

}  // namespace

void RegisterLobbyCashMissionsPort() {
  // Install receives a bare pointer, so the port is static and stays valid after this function
  // returns.
  static CashMissionsForLobby port;
  Lobby::LobbyCashMissions::Install(&port);
}

}  // namespace Corvel
