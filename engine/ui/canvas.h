// Canvases: the roots of UI trees. A root canvas in a screen-space mode covers the screen:
// its layout rectangle is sized to the screen divided by its scale factor and scaled back,
// so one canvas unit is ScaleFactor() pixels. Overlay canvases live in screen pixels
// (world = pixels, z 0); camera canvases stand PlaneDistance in front of their camera, facing
// it, sized to its view; world-space canvases keep the rectangle they were given.
//
// A nested canvas draws (and takes hits) in its root's order unless it overrides sorting.
// Placement and scale are brought up to date at the end of each frame, before the layout
// pass, and on demand by ForceUpdateCanvases().
#pragma once

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/component.h"

namespace eng {

class LayoutRect;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas> {
 public:
  Canvas() = default;

  RenderMode GetRenderMode() const { return render_mode_; }
  void SetRenderMode(RenderMode mode) { render_mode_ = mode; }
  Camera* WorldCamera() const { return world_camera_.Get(); }
  void SetWorldCamera(Camera* camera) { world_camera_ = camera; }
  float PlaneDistance() const { return plane_distance_; }
  void SetPlaneDistance(float distance) { plane_distance_ = distance; }
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool OverrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool value) { override_sorting_ = value; }
  // Pixels per canvas unit of a root canvas (set by its scaler); nested canvases read
  // their root's.
  float ScaleFactor() const;
  void SetScaleFactor(float value);
  float ReferencePixelsPerUnit() const { return reference_pixels_per_unit_; }
  void SetReferencePixelsPerUnit(float value) { reference_pixels_per_unit_ = value; }

  // No live canvas above it.
  bool IsRootCanvas() const;
  Canvas* RootCanvas() const;
  // The order hits and drawing follow: its own when root or overriding, else its parent
  // canvas's.
  int EffectiveSortingOrder() const;
  // The canvas that decides that order (itself or the nearest one above that does).
  const Canvas* SortingCanvas() const;
  // The camera screen points pass through: nullptr for overlay (and camera mode without a
  // camera), the world camera otherwise (world space falls back to the main camera).
  Camera* EventCamera() const;
  LayoutRect* GetLayoutRect() const;

  // Places this root canvas for the current screen (no-op for nested or world canvases).
  void UpdatePlacement();

  // Every live canvas, in the order they became live.
  static const std::vector<Canvas*>& AllCanvases();
  // Places every root canvas, then runs the layout pass if anything changed.
  static void ForceUpdateCanvases();
  // The nearest live canvas on the object or above it.
  static Canvas* Of(const SceneObject* object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  ObjPtr<Camera> world_camera_;
  float plane_distance_ = 100.0f;
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  float scale_factor_ = 1.0f;
  float reference_pixels_per_unit_ = 100.0f;
};

}  // namespace eng
