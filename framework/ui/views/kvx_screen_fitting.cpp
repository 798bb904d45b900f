/*
 * Turns size changes into orientation events, writes stored anchor values to a rectangle, and
 * scales a rectangle to fit its parent. The three jobs share no state; outside this code the event
 * object's listeners are what link it to the anchor setters. Camera and rectangle handles are
 * fetched on demand and fetched again when found empty, so a destroyed target is replaced or the
 * call does nothing.
 */
#include "framework/ui/views/kvx_screen_fitting.h"

#include <algorithm>
#include <cmath>

namespace KVX {

eng::Camera* KVXOrientationChangeEvent::FindCamera() {
  if (!mainCamera) mainCamera = eng::Camera::Main();
  return mainCamera.Get();
}

int KVXOrientationChangeEvent::viewWidth() {
  eng::Camera* camera = FindCamera();
  return camera ? camera->PixelWidth() : 0;
}

int KVXOrientationChangeEvent::viewHeight() {
  eng::Camera* camera = FindCamera();
  return camera ? camera->PixelHeight() : 0;
}

void KVXOrientationChangeEvent::OnRectSizeChanged() {
  if (!Enabled()) return;
  const int width = viewWidth();
  const int height = viewHeight();
  // The orientation is recorded before a listener runs; a listener may destroy this
  // component, so nothing of it is touched after the event.
  if (width > height) {
    if (_currentScreenOrientation == eng::ScreenOrientation::LandscapeLeft) return;
    _currentScreenOrientation = eng::ScreenOrientation::LandscapeLeft;
    changedToLandscape.Invoke();
    return;
  }
  // A square view falls through to here, so it records portrait and fires even when portrait is
  // already recorded.
  if (height > width && _currentScreenOrientation == eng::ScreenOrientation::Portrait) return;
  _currentScreenOrientation = eng::ScreenOrientation::Portrait;
  changedToPortrait.Invoke();
}

eng::LayoutRect* KVXOrientationAnchors::Rect() {
  if (!rectTransform) rectTransform = eng::LayoutRect::Of(GetSceneObject());
  return rectTransform.Get();
}

void KVXOrientationAnchors::SetPortraitOrientation() {
  if (!IsActiveAndEnabled()) return;
  if (eng::LayoutRect* rect = Rect()) {
    rect->SetAnchorMax({portraitXMaximum, portraitYMaximum});
    rect->SetAnchorMin({portraitXMinimum, portraitYMinimum});
  }
}

void KVXOrientationAnchors::SetLandscapeOrientation() {
  if (!IsActiveAndEnabled()) return;
  if (eng::LayoutRect* rect = Rect()) {
    rect->SetAnchorMin({landscapeXMinimum, landscapeYMinimum});
    rect->SetAnchorMax({landscapeXMaximum, landscapeYMaximum});
  }
}

void KVXAspectRatioScaler::CacheComponents() {
  ourTrans = eng::LayoutRect::Of(GetSceneObject());
  parentTrans = ourTrans ? ourTrans->ParentRect() : nullptr;
  if (!ourTrans) return;
  const eng::Rect rect = ourTrans->GetRect();
  // The floor of 1 keeps both ratios finite: an empty rectangle is measured as 1 by 1.
  ourWidth = std::max(std::abs(rect.width), 1.0f);
  ourHeight = std::max(std::abs(rect.height), 1.0f);
  aspectRatio = ourWidth / ourHeight;
  invAspectRatio = ourHeight / ourWidth;
}

void KVXAspectRatioScaler::Update() {
  // aspectRatio starts at -1, meaning not yet measured; the negated test also catches NaN.
  if (!ourTrans || !parentTrans || !(aspectRatio > 0.0f)) CacheComponents();
  if (!ourTrans || !parentTrans || !(aspectRatio > 0.0f) || !parentTrans->HasChanged()) return;
  const eng::Rect parent = parentTrans->GetRect();
  const float parentAspect = parent.height != 0.0f ? parent.width / parent.height : 0.0f;
  // A 200 by 100 rectangle (ratio 2) in a 300 by 100 parent (ratio 3) fits by height: 100 * 2 /
  // 200 = 1. In a 100 by 100 parent it fits by width: 100 * 0.5 / 100 = 0.5.
  const bool fitHeight = (aspectRatio >= 1.0f && aspectRatio < parentAspect) ||
                         (aspectRatio < 1.0f && aspectRatio <= parentAspect);
  const float scale = fitHeight ? parent.height * aspectRatio / ourWidth
                                : parent.width * invAspectRatio / ourHeight;
  ourTrans->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace KVX
