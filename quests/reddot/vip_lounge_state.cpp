/*
 * Reports the lounge as open while the base layer holds a marked window, and closed without a UI
 * manager.
 */
#include "quests/reddot/vip_lounge_state.h"

#include "foundation/ui/ui_manager.h"

namespace Corvel::RedDot {

bool VipLoungeOnWindowStack::IsVipLoungeOpen() {
  return UIManager::IsValidInstance() &&
         UIManager::Instance()->GetUIBase<IVipLoungeWindow>(eUILayer::BASE) != nullptr;
}

}  // namespace Corvel::RedDot
