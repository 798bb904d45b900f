/*
 * Watches the screen size once a frame and fits UI elements to the safe area when it changes.
 * ResolutionManager stores the new size and then raises a shared delegate, which the safe-area and
 * background components join when enabled. A safe-area element re-anchors itself and then has the
 * backgrounds below it laid out again. Both kinds keep their authored layout and return to it
 * before a new placement, so repeated passes do not add up. StrechImage stands apart: it polls its
 * canvas in Update and does not use the delegate.
 */
#include "foundation/ui/resolution_manager.h"

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/extension_ui.h"
#include "foundation/ui/ui_manager.h"

namespace RenderManager::Runtime::Render::Common {

void ResolutionManager::InitializeOnLoad() {
  (void)Instance();
}

ResolutionManager::Callback& ResolutionManager::ScreenSizeChangedCallback() {
  static Callback callback;
  static const bool registered = rt::StaticReset::Register([] {
    callback = Callback();
    _lastScreenWidth = 0;
    _lastScreenHeight = 0;
  });
  (void)registered;
  return callback;
}

eng::Rect ResolutionManager::GetSafeArea() {
  const eng::Rect safe = eng::Screen::safeArea();
  const auto W = static_cast<float>(eng::Screen::width());
  const auto H = static_cast<float>(eng::Screen::height());
  if (W <= 0 || H <= 0) return {};
  // On a 1000 x 2000 screen, a safe area of full width at y = 100 with height 1800 gives {0, 0.05,
  // 1, 0.95}.
  return {safe.x / W, safe.y / H, (safe.x + safe.width) / W, (safe.y + safe.height) / H};
}

void ResolutionManager::OnResolution() {
  // A subscriber may enable or disable components, which changes the delegate; the copy keeps this
  // run unaffected.
  const Callback callback = ScreenSizeChangedCallback();
  if (!callback.IsNull()) callback.Invoke();
}

void ResolutionManager::CheckScreenSize() {
  (void)ScreenSizeChangedCallback();  // registers the reset of the sizes
  if (_lastScreenWidth == eng::Screen::width() && _lastScreenHeight == eng::Screen::height())
    return;
  // Stored before the announcement, because ApplySafeAreaPosition divides by ScreenHeight() and
  // the old height would give wrong anchors.
  _lastScreenWidth = eng::Screen::width();
  _lastScreenHeight = eng::Screen::height();
  OnResolution();
}

void ResolutionManager::OnEnable() {
  // Before the end of the frame, where canvases are placed and laid out. The black clear at
  // the start of rendering draws nothing headless.
  const eng::ObjPtr<ResolutionManager> self(this);
  // The sizes are static, so a manager turned off and on again announces nothing unless the screen
  // changed in between.
  _hook = eng::Engine::AddPhaseCallback(eng::FramePhase::PostLateUpdate, [self] {
    if (self) self->CheckScreenSize();
  });
}

void ResolutionManager::OnDisable() {
  eng::Engine::RemovePhaseCallback(_hook);
  _hook = 0;
}

void ResolutionManager::OnDestroy() {
  SingletonMono::OnDestroy();
  ScreenSizeChangedCallback() = Callback();
}

}  // namespace RenderManager::Runtime::Render::Common

namespace Corvel::UI::Component {

using RenderManager::Runtime::Render::Common::ResolutionManager;

// Has to see the element before any placement, as these values are what OnRectReset returns to.
void UISafeAreaController::OnCreate() {
  _rectTransform = eng::LayoutRect::Of(GetSceneObject());
  if (!_rectTransform) return;
  _anchorMin = _rectTransform->AnchorMin();
  _anchorMax = _rectTransform->AnchorMax();
  _pivot = _rectTransform->Pivot();
  _offsetMin = _rectTransform->OffsetMin();
  _offsetMax = _rectTransform->OffsetMax();
  _sizeDelta = _rectTransform->SizeDelta();
}

void UISafeAreaController::OnEnable() {
  // Placed at once, because the delegate is raised on a change of size, which may have come before
  // this element was enabled.
  ApplySafeAreaPosition(_rectTransform.Get());
  LayOutBackgroundsBelow();
  if (ResolutionManager::IsValidInstance()) {
    ResolutionManager::ScreenSizeChangedCallback() +=
        rt::Bind(this, &UISafeAreaController::OnResolution);
  }
}

void UISafeAreaController::OnDisable() {
  if (ResolutionManager::IsValidInstance()) {
    ResolutionManager::ScreenSizeChangedCallback() -=
        rt::Bind(this, &UISafeAreaController::OnResolution);
  }
}

void UISafeAreaController::OnResolution() {
  ApplySafeAreaPosition(_rectTransform.Get());
  LayOutBackgroundsBelow();
}

void UISafeAreaController::LayOutBackgroundsBelow() {
  const std::vector<UIBackgroundSafeAreaControl*> backgrounds =
      GetSceneObject()->GetComponentsInChildren<UIBackgroundSafeAreaControl>();
  if (backgrounds.empty()) return;
  // Their measures read the rectangles as laid out: the new anchors first.
  eng::Canvas::ForceUpdateCanvases();
  const eng::ObjPtr<UISafeAreaController> self(this);
  for (UIBackgroundSafeAreaControl* background : backgrounds) {
    if (!self) return;
    // A disabled background is skipped here and lays itself out in its own OnEnable. One that also
    // hears the screen change runs Init again, which does no harm as it starts from the authored
    // layout.
    if (background->IsActiveAndEnabled()) background->Init();
  }
}

void UISafeAreaController::OnRectReset() {
  if (!_rectTransform) return;
  _rectTransform->SetAnchorMin(_anchorMin);
  _rectTransform->SetAnchorMax(_anchorMax);
  _rectTransform->SetPivot(_pivot);
  _rectTransform->SetOffsetMin(_offsetMin);
  _rectTransform->SetOffsetMax(_offsetMax);
  _rectTransform->SetSizeDelta(_sizeDelta);
}

// The rectangle passed must be this element's own, since OnRectReset works on _rectTransform while
// the new anchors go to rect. With a height of 2000 and a safe area from y = 100 to 1900, the
// vertical anchors become 0.05 and 0.95.
void UISafeAreaController::ApplySafeAreaPosition(eng::LayoutRect* rect) {
  if (!rect) return;
  const eng::Rect safe = eng::Screen::safeArea();
  // Until the manager's first check the height seen is 0, so the screen is asked directly.
  const int32_t seen = ResolutionManager::ScreenHeight();
  const auto H = static_cast<float>(seen != 0 ? seen : eng::Screen::height());
  eng::Camera* camera = UIManager::IsValidInstance() ? UIManager::Instance()->UICamera() : nullptr;
  const float cameraHeight =
      camera ? camera->PixelRect().height : static_cast<float>(eng::Screen::height());
  // Tested before the reset, so the element keeps its present placement when the safe area is
  // taller than the camera's picture or the height is not positive.
  if (safe.height > cameraHeight || H <= 0) return;
  OnRectReset();
  const eng::Vector2 min{_anchorMin.x, safe.y / H};
  const eng::Vector2 max{_anchorMax.x, (safe.y + safe.height) / H};
  if (rect->AnchorMin().x == min.x && rect->AnchorMin().y == min.y &&
      rect->AnchorMax().x == max.x && rect->AnchorMax().y == max.y) {
    return;
  }
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
}

}  // namespace Corvel::UI::Component

namespace ui_background_safe_area_detail {

using RenderManager::Runtime::Render::Common::ResolutionManager;

// From the element upward, itself included: the first canvas that overrides sorting, or the
// outermost one.
eng::LayoutRect* RootCanvasRect(const eng::SceneObject* element) {
  eng::Canvas* outermost = nullptr;
  for (const eng::SceneObject* o = element; o; o = o->Parent()) {
    eng::Canvas* canvas = o->GetComponent<eng::Canvas>();
    if (!canvas) continue;
    if (canvas->OverrideSorting()) return canvas->GetLayoutRect();
    outermost = canvas;
  }
  return outermost ? outermost->GetLayoutRect() : nullptr;
}

}  // namespace ui_background_safe_area_detail

void UIBackgroundSafeAreaControl::OnEnable() {
  Init();
  if (ui_background_safe_area_detail::ResolutionManager::IsValidInstance()) {
    ui_background_safe_area_detail::ResolutionManager::ScreenSizeChangedCallback() +=
        rt::Bind(this, &UIBackgroundSafeAreaControl::Init);
  }
}

void UIBackgroundSafeAreaControl::OnDisable() {
  if (ui_background_safe_area_detail::ResolutionManager::IsValidInstance()) {
    ui_background_safe_area_detail::ResolutionManager::ScreenSizeChangedCallback() -=
        rt::Bind(this, &UIBackgroundSafeAreaControl::Init);
  }
}

void UIBackgroundSafeAreaControl::Init() {
  // An all-zero rectangle marks the measure as stale; without this InitRect would return early and
  // keep the size of the old layout.
  originalRect = eng::Rect();
  InitRect();
  SafeAreaAction();
}

void UIBackgroundSafeAreaControl::InitRect() {
  if (originalRect.x != 0 || originalRect.y != 0 || originalRect.width != 0 ||
      originalRect.height != 0)
    return;
  if (!myRectTransform) {
    myRectTransform = eng::LayoutRect::Of(GetSceneObject());
    if (!myRectTransform) return;
    anchorMin = myRectTransform->AnchorMin();
    anchorMax = myRectTransform->AnchorMax();
    pivot = myRectTransform->Pivot();
    sizeDelta = myRectTransform->SizeDelta();
  } else {
    // After the first run the element carries SafeAreaAction's offsets, so the authored layout is
    // put back before measuring; otherwise the stretched size would be taken for the original one.
    myRectTransform->SetAnchorMin(anchorMin);
    myRectTransform->SetAnchorMax(anchorMax);
    myRectTransform->SetPivot(pivot);
    myRectTransform->SetSizeDelta(sizeDelta);
  }
  originalRect = myRectTransform->GetRect();
}

void UIBackgroundSafeAreaControl::SafeAreaAction() {
  using ::UI::Runtime::Common::AnchorPresets;
  using ::UI::Runtime::Common::ExtensionUI;
  if (!rootCanvasRectTransform)
    rootCanvasRectTransform = ui_background_safe_area_detail::RootCanvasRect(GetSceneObject());
  eng::LayoutRect* rect = myRectTransform.Get();
  if (!rootCanvasRectTransform || !rect) return;
  // With zero offsets the rectangle is the span between its anchors, so the differences to the
  // canvas are measured from where the new offsets count. This discards the element's own size,
  // which is why W and Ht come from originalRect.
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  const auto D = ExtensionUI::GetDiffSize(rect, rootCanvasRectTransform.Get());
  const float L = D[0], R = D[1], U = D[2], B = D[3];
  const AnchorPresets P = ExtensionUI::GetAnchor(rect);
  const float W = originalRect.width, Ht = originalRect.height;
  // The flags are bits: a type of 9 is LEFT and TOP, so only those two sides reach out to the
  // canvas.
  const bool left = type & LEFT, right = type & RIGHT, bottom = type & BOTTOM, top = type & TOP;
  // The defaults of the stretched axes; the presets below fix the sides they keep.
  float minX = left ? L + Left_Offset : Left_Offset;
  float maxX = right ? R + Right_Offset : Right_Offset;
  float minY = bottom ? B + Bottom_Offset : Bottom_Offset;
  float maxY = top ? U + Up_Offset : Up_Offset;
  switch (P) {
    // Both x anchors sit on one line here, so a right side that does not reach out needs the width
    // to stay open: with W = 300 and zero offsets, x runs from 0 to 300.
    case AnchorPresets::VertStretchLeft:
      maxX = (right ? R : W) + Right_Offset;
      break;
    // The element lies to the left of its anchors: from -300 to 0 for the same width.
    case AnchorPresets::VertStretchRight:
      minX = left ? L + Left_Offset : Left_Offset - W;
      break;
    case AnchorPresets::VertStretchCenter:
      minX = left ? L + Left_Offset : Left_Offset - 0.5f * W;
      maxX = (right ? R : 0.5f * W) + Right_Offset;
      break;
    // The horizontal stretches do the same with the height: below a top anchor, 200 runs from -200
    // to 0.
    case AnchorPresets::HorStretchTop:
      minY = bottom ? B + Bottom_Offset : Bottom_Offset - Ht;
      break;
    case AnchorPresets::HorStretchMiddle:
      minY = (bottom ? B : -0.5f * Ht) + Bottom_Offset;
      maxY = (top ? U : 0.5f * Ht) + Up_Offset;
      break;
    case AnchorPresets::HorStretchBottom:
      maxY = (top ? U : Ht) + Up_Offset;
      break;
    case AnchorPresets::StretchAll:
      break;
    default:
      return;  // a point preset keeps zero offsets
  }
  rect->SetOffsetMin({minX, minY});
  rect->SetOffsetMax({maxX, maxY});
}

eng::Canvas* StrechImage::canvas() {
  if (!_canvas) _canvas = eng::Canvas::Of(GetSceneObject());
  return _canvas.Get();
}

eng::LayoutRect* StrechImage::CanvasRectTransform() {
  if (!_canvasRectTransform && canvas()) _canvasRectTransform = canvas()->GetLayoutRect();
  return _canvasRectTransform.Get();
}

eng::LayoutRect* StrechImage::rectTransform() {
  if (!_rectTransform) _rectTransform = eng::LayoutRect::Of(GetSceneObject());
  return _rectTransform.Get();
}

void StrechImage::Update() {
  eng::LayoutRect* own = rectTransform();
  eng::LayoutRect* target = CanvasRectTransform();
  if (!own || !target) return;
  // The element's changed flag is set by its own moves only, so a canvas that moved or
  // changed size since the last placement counts as having moved the element too.
  const eng::Vector3 canvasPosition = target->Position();
  const eng::Vector2 canvasSize = target->SizeDelta();
  // _placed forces the first placement, since a canvas whose position and size equal the initial
  // values would otherwise look unchanged.
  const bool canvasChanged =
      !_placed || !(canvasPosition == _canvasPosition) || !(canvasSize == _canvasSize);
  if (!own->HasChanged() && !canvasChanged) return;
  own->SetPosition(canvasPosition);
  own->SetSizeDelta(canvasSize);
  // Comes last because the two writes above move the element and may set the flag themselves; left
  // set, it would cause a placement in every frame.
  own->SetHasChanged(false);
  _placed = true;
  _canvasPosition = canvasPosition;
  _canvasSize = canvasSize;
}
