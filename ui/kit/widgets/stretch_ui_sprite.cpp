/*
 * Resizes an image's object to fill a reference rectangle, either parentRect or, without one, that
 * of the sorting canvas above it. Start, OnEnable and each screen size change while enabled lead
 * to SetStretch, which does nothing while _image is empty, as it can be before Start has fetched
 * it. The subclass only picks the scale rule.
 */
#include "ui/kit/widgets/stretch_ui_sprite.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/resolution_manager.h"

namespace Corvel::UI::Component {

using RenderManager::Runtime::Render::Common::ResolutionManager;

void StretchSpriteBase::Start() {
  _image = GetComponent<eng::Image>();
  SetStretch();
}

void StretchSpriteBase::OnEnable() {
  SetStretch();
  if (ResolutionManager::IsValidInstance()) {
    ResolutionManager::ScreenSizeChangedCallback() +=
        rt::Bind(this, &StretchSpriteBase::SetStretch);
  }
}

// Removes what OnEnable added, so the binding must name the same object and method.
void StretchSpriteBase::OnDisable() {
  if (ResolutionManager::IsValidInstance()) {
    ResolutionManager::ScreenSizeChangedCallback() -=
        rt::Bind(this, &StretchSpriteBase::SetStretch);
  }
}

void StretchSpriteBase::SetStretch() {
  eng::Image* image = _image.Get();
  if (!image || !image->GetSprite()) return;
  eng::LayoutRect* reference = parentRect.Get();
  if (!reference) {
    const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    if (canvas) reference = canvas->SortingCanvas()->GetLayoutRect();
  }
  if (!reference) return;
  const eng::Rect spriteRect = image->GetSprite()->TextureRect();
  // Both sides are divisors below.
  if (spriteRect.width <= 0 || spriteRect.height <= 0) return;
  const eng::Rect area = reference->GetRect();
  const float sx = area.width / spriteRect.width;
  const float sy = area.height / spriteRect.height;
  // A 100 by 50 sprite in a 200 by 200 area gives sx = 2, sy = 4 and both = 4. Free yields 200 by
  // 200, KeepAspect 400 by 200. KeepAspectWhenHeightBigger also yields 400 by 200, while
  // KeepAspectWhenWidthBigger stays at 200 by 200 because sx is the smaller scale.
  const float both = std::max(sx, sy);
  float width = sx, height = sy;
  switch (ScaleRule()) {
    case SpriteStretchScale::Free:
      break;
    case SpriteStretchScale::KeepAspect:
      width = height = both;
      break;
    case SpriteStretchScale::KeepAspectWhenHeightBigger:
      width = both;
      break;
    case SpriteStretchScale::KeepAspectWhenWidthBigger:
      height = both;
      break;
  }
  eng::LayoutRect* own = eng::LayoutRect::Of(GetSceneObject());
  if (!own) return;
  own->SetPosition(reference->Position());
  own->SetSizeDelta({width * spriteRect.width, height * spriteRect.height});
}

void StretchSpriteBase::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(parentRect);
  remap.Remap(_image);
}

SpriteStretchScale Stretch_UI_Sprite2::ScaleRule() const {
  switch (Option) {
    case StretchOption::KeepAspectRatio:
      return SpriteStretchScale::KeepAspect;
    case StretchOption::KeepAspectRatioWhenHeightBigger:
      return SpriteStretchScale::KeepAspectWhenHeightBigger;
    case StretchOption::KeepAspectRatioWhenWidthBigger:
      return SpriteStretchScale::KeepAspectWhenWidthBigger;
    default:
      return SpriteStretchScale::Free;
  }
}

}  // namespace Corvel::UI::Component
