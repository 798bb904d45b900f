/*
 * Shows a VIP tier on the rank icons and lounges, then decides how the panel strip behaves. For
 * the LOCK tier a routine keeps rolling the strip; for any other tier the strip rests on panel 1.
 * The routine's handle lives in _roll.
 */
#include "lobby/rolling_ui_lobby_vip.h"

#include <algorithm>

#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/snap_page_view.h"
#include "lobby/vip_lobby_views.h"
#include "ui/kit/windows/top_common_menu.h"

namespace Corvel::UI {

void Rolling_UI_Lobby_VIP::Set(Shared::VIP_TIER tier) {
  for (const auto& rank : _ranks) {
    if (rank) rank->SetRankIcon(tier);
  }
  for (const auto& lounge : _lounges) {
    if (lounge) lounge->Set(static_cast<int32_t>(tier));
  }
  VIPLock();
  // The earlier routine is stopped first, or repeated calls with LOCK would leave several loops
  // turning one strip.
  _roll.Stop();
  _roll = {};
  if (tier != Shared::VIP_TIER::LOCK) {
    if (eng::SnapPageView* snap = _scrollSnap.Get()) {
      snap->SetStartingPanel(1);
      snap->GoToPanel(1);
    }
    return;
  }
  _roll = eng::task::StartRoutine(this, [this] { return WaitSnap(); });
}

void Rolling_UI_Lobby_VIP::VIPLock() {
  if (eng::SceneObject* mark = _VIPLock.Get()) {
    mark->SetActive(Data::Manager_Client_Info::Instance().IsDashBoardLock("VIP_LOUNGE"));
  }
}

eng::task::Task<void> Rolling_UI_Lobby_VIP::WaitSnap() {
  while (true) {
    co_await eng::task::Delay(static_cast<double>(delay));
    // The panel before the one shown (the last after the first), turned to as a roll: the
    // strip turns on its own timer, not where a player sent it.
    if (eng::SnapPageView* snap = _scrollSnap.Get(); snap && snap->PanelCount() > 0) {
      const int count = snap->PanelCount();
      // Adding count keeps the remainder from going negative: with 4 panels, panel 0 gives (0 - 1
      // + 4) % 4 = 3 and panel 2 gives 1. A negative centered panel counts as 0.
      snap->RollToPanel((std::max(snap->CenteredPanel(), 0) - 1 + count) % count);
    }
  }
}

void Rolling_UI_Lobby_VIP::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_scrollSnap);
  for (auto& rank : _ranks) remap.Remap(rank);
  for (auto& lounge : _lounges) remap.Remap(lounge);
  remap.Remap(_VIPLock);
}

}  // namespace Corvel::UI
