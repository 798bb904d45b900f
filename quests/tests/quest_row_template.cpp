/*
 * Tells a test which background a quest row shows, by joining the type names of its active
 * layouts.
 */
#include "quests/tests/quest_row_template.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace quest_row_template {

std::string BackgroundOf(const Corvel::Quest::Renewal_UI_Quest_Sub_Component& row, bool* seasonal) {
  std::string shown;
  for (const auto& layout : row.BgLayoutList) {
    if (!layout.Root->GetSceneObject()->ActiveSelf()) continue;
    // Appending exposes two layouts left on at once, as in "TopMiddle".
    shown += rt::ToString(layout.Type);
    if (seasonal)
      *seasonal = layout.SeasonalRewardBg->ActiveSelf() && !layout.NormalRewardBg->ActiveSelf();
  }
  return shown;
}

}  // namespace quest_row_template
