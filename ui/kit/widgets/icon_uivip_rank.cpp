/*
 * Shows the one listed object whose index equals the tier and hides the rest, passing over missing
 * entries.
 */
#include "ui/kit/widgets/icon_uivip_rank.h"

#include "engine/core/scene_object.h"

namespace Corvel::UI::VIP::Component {

void Icon_UIVIP_Rank::Set(int32_t tier) {
  for (size_t i = 0; i < _RankObjects.size(); ++i) {
    // Comparing as signed lets a negative tier match no index.
    if (eng::SceneObject* object = _RankObjects[i].Get())
      object->SetActive(static_cast<int32_t>(i) == tier);
  }
}

void Icon_UIVIP_Rank::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& object : _RankObjects) remap.Remap(object);
}

}  // namespace Corvel::UI::VIP::Component
