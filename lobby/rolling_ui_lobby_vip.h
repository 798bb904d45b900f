// The two-panel VIP strip of the lobby's top menu: while the player has no VIP tier it rolls
// back a panel every `delay` seconds; with a tier it rests on its second panel.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "net/protocol/shared_values.h"

namespace eng {
class SceneObject;
class SnapPageView;
}  // namespace eng

namespace Corvel::UI::Lobby::CommonTop {
class Rank_UI_Lobby_VIP;
}  // namespace Corvel::UI::Lobby::CommonTop

namespace Corvel::UI {

class Lounge_UI_Lobby_VIP;

class Rolling_UI_Lobby_VIP : public eng::Cloneable<Rolling_UI_Lobby_VIP> {
 public:
  // Set on the template.
  float delay = 3.0f;
  eng::ObjPtr<eng::SnapPageView> _scrollSnap;
  std::vector<eng::ObjPtr<Lobby::CommonTop::Rank_UI_Lobby_VIP>> _ranks;
  std::vector<eng::ObjPtr<Lounge_UI_Lobby_VIP>> _lounges;
  eng::ObjPtr<eng::SceneObject> _VIPLock;

  void Set(Shared::VIP_TIER tier);
  // The lock mark shows exactly while the "VIP_LOUNGE" switch is locked.
  void VIPLock();
  bool IsRolling() const { return _roll.IsRunning(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Owned by this component: dropped with it, never resumed on a gone panel.
  eng::task::Task<void> WaitSnap();

  eng::task::Routine _roll;
};

}  // namespace Corvel::UI
