// Components that let UI objects follow the device's shape.
//
// KVXOrientationChangeEvent, on a layout rectangle, compares the main camera's view with the
// orientation it recorded whenever the rectangle's size changes: a view wider than tall
// records landscape-left and fires changedToLandscape; any other change that does not leave a
// taller-than-wide view with portrait recorded records portrait and fires changedToPortrait
// (so a square view fires it on every change).
//
// KVXOrientationAnchors sets its rectangle's anchors from the portrait or landscape values;
// SetLandscapeOrientation and SetPortraitOrientation are meant to be bound to the events above.
//
// KVXAspectRatioScaler (and its twin Scaler_KVX_Aspect_Ratio) keeps its rectangle's aspect
// ratio as first measured and scales it uniformly to fit inside its parent whenever the
// parent's transform has changed.
#pragma once

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/platform/platform_types.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_event.h"

namespace KVX {

class KVXOrientationChangeEvent : public eng::Cloneable<KVXOrientationChangeEvent>,
                                  public eng::IRectSizeChangedHandler {
 public:
  eng::ObjPtr<eng::Camera> mainCamera;
  eng::UIEvent<> changedToLandscape;
  eng::UIEvent<> changedToPortrait;

  eng::ScreenOrientation currentScreenOrientation() const { return _currentScreenOrientation; }
  // Pixel size of the main camera's view; 0 without a camera.
  int viewWidth();
  int viewHeight();

  void OnRectSizeChanged() override;

 protected:
  void OnCreate() override { FindCamera(); }

 private:
  eng::Camera* FindCamera();
  eng::ScreenOrientation _currentScreenOrientation = eng::ScreenOrientation::Portrait;
};

class KVXOrientationAnchors : public eng::Cloneable<KVXOrientationAnchors> {
 public:
  float landscapeXMaximum = 1.0f;
  float landscapeXMinimum = 0.0f;
  float landscapeYMaximum = 1.0f;
  float landscapeYMinimum = 0.0f;
  float portraitXMaximum = 1.0f;
  float portraitXMinimum = 0.0f;
  float portraitYMaximum = 1.0f;
  float portraitYMinimum = 0.0f;

  // Portrait anchors in every orientation.
  void UpdateOrientationAnchors() { SetPortraitOrientation(); }
  void SetPortraitOrientation();
  void SetLandscapeOrientation();
  bool isTablet() const { return false; }

 protected:
  void OnCreate() override { rectTransform = eng::LayoutRect::Of(GetSceneObject()); }
  void OnEnable() override { UpdateOrientationAnchors(); }

 private:
  eng::LayoutRect* Rect();
  eng::ObjPtr<eng::LayoutRect> rectTransform;
};

class KVXAspectRatioScaler : public eng::Cloneable<KVXAspectRatioScaler> {
 public:
  float aspectRatio = -1.0f;
  float invAspectRatio = 0.0f;
  float ourWidth = 0.0f;
  float ourHeight = 0.0f;

  void CacheComponents();

 protected:
  void Start() override { CacheComponents(); }
  void OnEnable() override { CacheComponents(); }
  void Update() override;

 private:
  eng::ObjPtr<eng::LayoutRect> parentTrans;
  eng::ObjPtr<eng::LayoutRect> ourTrans;
};

class Scaler_KVX_Aspect_Ratio
    : public eng::Cloneable<Scaler_KVX_Aspect_Ratio, KVXAspectRatioScaler> {};

}  // namespace KVX
