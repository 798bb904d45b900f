#include "engine/ui/text_utility.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"

namespace eng {

std::string TextUtility::FindIntersectingLink(const Label& label, const Vector2& screen,
                                              const Camera* camera) {
  LayoutRect* rect = LayoutRect::Of(label.GetSceneObject());
  Vector2 local;
  if (!rect || !RectUtility::ScreenPointToLocalPointInRectangle(*rect, screen, camera, local))
    return std::string();
  return label.LinkAtLocalPoint(local);
}

}  // namespace eng
