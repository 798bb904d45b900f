// The loading screen's update check: the framework's loading screen asks a KVXIUpdateCheck
// in its scene, and this component answers it with the application's UpdateChecker (the
// update dialog, checker, or else the UpdateChecker on this component's own object). Loading
// goes on when the check calls back false; without a checker it goes on at once.
//
// The step holds the checker by its liveness handle: a checker or a step destroyed while the
// request runs, or by the callback, is left alone.
#pragma once

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"

namespace Corvel {

class UpdateChecker;

class UpdateCheckLoadingStep : public eng::Cloneable<UpdateCheckLoadingStep, KVX::KVXIUpdateCheck> {
 public:
  eng::task::Task<void> CheckForUpdates(UpdateCheckCallback callback) override;

  // The update dialog; unset or gone: the UpdateChecker on this object.
  eng::ObjPtr<UpdateChecker> checker;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel
