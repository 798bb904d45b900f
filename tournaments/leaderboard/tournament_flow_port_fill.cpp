/*
 * Puts the room leaderboard popup and the lobby's results list behind the port the out-game flows
 * call, so those flows handle both through an interface and base pointers. A popup got by finding
 * or opening goes back into the collect-state and refresh calls, which recover its concrete type
 * with a checked cast. The object keeps no state of its own: each call works from its arguments
 * and the UI manager. The install function must run before a flow can reach these screens through
 * the port.
 */
#include "tournaments/leaderboard/tournament_flow_port_fill.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/runtime/box.h"
#include "foundation/ui/ui_manager.h"
#include "outgame/tournament_flow_port.h"
#include "tournaments/leaderboard/popup_ui_leaderboard.h"
#include "tournaments/results/list_ui_tournaments_result.h"

namespace Corvel::UI::Popup {

namespace tournament_flow_port_fill {

class TournamentScreens final : public Outgame::ITournamentFlowPort {
 public:
  UIKit::UICorvelPopup* FindLeaderboard() override {
    return UIManager::Instance()->GetUIBase<Popup_UI_Leaderboard>(eUILayer::BASE);
  }

  UIKit::UICorvelPopup* OpenLeaderboard(const std::string& guid,
                                        Outgame::LeaderboardOpening opening) override {
    // The collect callback is read when the popup enters, before Init.
    UIParams params;
    // Naming the type makes the boxed value a CollectCallback, whatever type the opening declares
    // for it.
    Popup_UI_Leaderboard::CollectCallback collect = std::move(opening.Collect);
    params.Set(Popup_UI_Leaderboard::CollectCallbackParam, rt::Box(std::move(collect)));
    auto* popup = UIManager::Instance()->Add<Popup_UI_Leaderboard>(guid, eUILayer::BASE, &params);
    if (!popup) return nullptr;
    popup->Init(std::move(opening.Detail), opening.HideCloseButton,
                std::move(opening.OnCollectComplete), std::move(opening.OnClose), true,
                opening.OpenedByGameEnd);
    return popup;
  }

  std::optional<Outgame::LeaderboardCollectState> CollectState(
      UIKit::UICorvelPopup* popup) override {
    // A null popup and a popup of another class both fail the cast, so either gives an empty
    // optional.
    const auto* leaderboard = dynamic_cast<const Popup_UI_Leaderboard*>(popup);
    if (!leaderboard) return std::nullopt;
    Outgame::LeaderboardCollectState state;
    state.Detail = leaderboard->Detail();
    state.SkipCollect = leaderboard->SkipCollect();
    state.CanPlayAgain = leaderboard->CanPlayAgain();
    state.CheckLocation = leaderboard->CheckLocation();
    state.OnCollectGranted = Popup_UI_Leaderboard::CountCollect(leaderboard->Detail());
    return state;
  }

  bool RefreshLeaderboard(UIKit::UICorvelPopup* popup) override {
    auto* leaderboard = dynamic_cast<Popup_UI_Leaderboard*>(popup);
    if (!leaderboard) return false;
    leaderboard->Refresh(nullptr);
    return true;
  }

  bool RefreshResultList(eng::SceneObject* tab) override {
    // A null tab and a tab without the list both end in false, which tells the caller nothing was
    // reloaded.
    auto* list =
        tab ? tab->GetComponentInChildren<Results::List_UI_Tournaments_Result>(true) : nullptr;
    if (!list) return false;
    list->OnRefresh(false);
    return true;
  }
};

}  // namespace tournament_flow_port_fill

void InstallTournamentFlowPort() {
  Outgame::TournamentFlowPort::Set(
      std::make_shared<tournament_flow_port_fill::TournamentScreens>());
}

}  // namespace Corvel::UI::Popup
