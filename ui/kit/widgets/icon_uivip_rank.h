// A tier's icon: one object per tier (0 NONE to 9 RAINBOW) of which only the tier's is shown.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/shared_values.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UI::VIP::Component {

class Icon_UIVIP_Rank : public eng::Cloneable<Icon_UIVIP_Rank> {
 public:
  // Set on the template; entries may be missing.
  std::vector<eng::ObjPtr<eng::SceneObject>> _RankObjects;

  // Shows the object at the tier's index and hides the others; LOCK or a tier beyond the
  // list shows none.
  void Set(int32_t tier);
  void Set(Shared::VIP_TIER tier) { Set(static_cast<int32_t>(tier)); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::VIP::Component
