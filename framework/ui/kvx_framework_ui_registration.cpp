#include "framework/ui/kvx_framework_ui_registration.h"

#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX {

void InstallFrameworkUiManagers() {
  KVXFrameworkManagerSlots::FillTween(
      [] { return static_cast<KVXTweenManagerPort*>(KVXTweenManager::instance().Get()); });
  KVXFrameworkManagerSlots::FillUI(
      [] { return static_cast<KVXUIManagerPort*>(KVXUIManager::instance().Get()); });
}

}  // namespace KVX
