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

std::optional<Vector2> TextUtility::LinkScreenPoint(const Label& label, std::string_view id,
                                                    const Camera* camera) {
  const LayoutRect* rect = LayoutRect::Of(label.GetSceneObject());
  if (!rect) return std::nullopt;
  const TextInfo& info = label.GetTextInfo();
  for (const TextCharacterInfo& c : info.characters) {
    if (c.link < 0 || !c.visible || info.links[static_cast<size_t>(c.link)] != id) continue;
    const Vector3 local(c.cell.x + c.cell.width / 2, c.cell.y + c.cell.height / 2, 0.0f);
    return RectUtility::WorldToScreenPoint(camera, rect->TransformPoint(local));
  }
  return std::nullopt;
}

}  // namespace eng
