/*
 * Becoming enabled sizes the image once and then subscribes the same method to screen-size
 * changes; becoming disabled unsubscribes it. _subscribed keeps the two paired, so the method is
 * registered at most once.
 */
#include "ui/kit/windows/ratio_ui_image.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/resolution_manager.h"

namespace Corvel::UI {

using RenderManager::Runtime::Render::Common::ResolutionManager;

void Ratio_UI_Image::OnEnable() {
  if (!ResolutionManager::IsValidInstance()) return;
  OnResolution();
  // Applying the size rebuilds the layout, so the component is checked again before it subscribes.
  if (!IsAlive() || _subscribed) return;
  ResolutionManager::ScreenSizeChangedCallback() += rt::Bind(this, &Ratio_UI_Image::OnResolution);
  _subscribed = true;
}

void Ratio_UI_Image::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  if (ResolutionManager::IsValidInstance()) {
    ResolutionManager::ScreenSizeChangedCallback() -= rt::Bind(this, &Ratio_UI_Image::OnResolution);
  }
}

void Ratio_UI_Image::OnResolution() {
  if (!_rectTransform.IsAlive()) _rectTransform = eng::LayoutRect::Of(GetSceneObject());
  eng::LayoutRect* own = _rectTransform.Get();
  if (!own) return;
  // The rebuild comes first because the component's own height is read below and has to be
  // current.
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
  eng::LayoutRect* reference = parentRectTransform.Get();
  if (!reference) {
    eng::Canvas* canvas = eng::Canvas::Of(GetSceneObject());
    eng::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    reference = root ? root->GetLayoutRect() : nullptr;
  }
  if (!reference) return;
  const eng::Vector2 size = reference->Size();
  const float width = size.x * widthRatio;
  // With a 1920 by 1080 reference and ratios 0.5 and 0.25, Height gives 960 by 270; any other type
  // gives 960 wide and keeps the present height.
  const float height = ratioType == eRatio::Height ? size.y * heightRatio : own->Size().y;
  own->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, width);
  own->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, height);
}

void Ratio_UI_Image::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(parentRectTransform);
  // The cached rectangle is dropped so that the next OnResolution looks it up on this component's
  // own object.
  _rectTransform = nullptr;
}

}  // namespace Corvel::UI
