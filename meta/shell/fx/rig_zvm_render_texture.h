// The render-texture rig: an off-screen orthographic camera filming scene objects (particles,
// 3D pieces) into a texture that a UI panel shows. Every rig stands in one stack far from
// the playfield ("[RenderTextureRigs]" at (-10000, 0, -100)); each owns a horizontal band of
// its own height that overlaps no other, so its camera films only its own objects. A new
// rig takes the lowest gap between bands that fits it, else the place above the highest.
//
// The space effect (Renderer_ZVMUI_Space_Effect) sits on a UI view: when the view is made it
// moves its objects into a new rig, waits for the layout to give the panel a size, then
// films them at twice the panel's pixel size into the view's raw image. Hiding the view
// switches the rig off; destroying the view destroys the rig. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace eng {
class Camera;
class LayoutRect;
class RawImage;
class RenderTexture;
class SceneObject;
class Texture2D;
}  // namespace eng

namespace ZVM::Shell {

class Rig_ZVM_Render_Texture : public eng::Cloneable<Rig_ZVM_Render_Texture> {
 public:
  static inline const eng::Vector3 STACK_BOTTOM_POSITION{-10000.0f, 0.0f, -100.0f};

  Rig_ZVM_Render_Texture() = default;
  // A copy films with its own camera into a texture of its own, made by its Initialize.
  Rig_ZVM_Render_Texture(const Rig_ZVM_Render_Texture& other)
      : Cloneable(other), _renderTextureCamera(other._renderTextureCamera) {}

  // A texture of the resolution (depth-buffer bits argTextureDepth) as the camera's target,
  // the camera orthographic over the world height; placed in the stack when argAutoPosition.
  // A resolution below 1 in either direction is logged and nothing is made.
  void Initialize(eng::Vector2 argWorldSpaceSize, eng::Vector2Int argResolution,
                  bool argAutoPosition, int argTextureDepth);
  void SetRenderCameraBackgroundColor(const eng::Color& color);
  // Another camera drawing into the rig's texture.
  void AddRenderTextureCamera(eng::Camera* argCamera);
  void SetRigActive(bool argIsActive);
  // A readable copy of the texture's pixels; none before Initialize.
  std::shared_ptr<eng::Texture2D> GetSnapshotTexture() const;

  eng::Camera* renderTextureCamera() const;

  static void RemoveRig(Rig_ZVM_Render_Texture* argRig);
  // Places the rig in the stack in a band of its height (its world size's).
  static void PositionNewRig(Rig_ZVM_Render_Texture& rig, eng::Vector2 worldSize);
  // The rigs in the stack, in band order.
  static std::vector<eng::ObjPtr<Rig_ZVM_Render_Texture>>& activeRenderTextureRigs();
  // The stack's root; none until the first rig is placed.
  static eng::ObjPtr<eng::SceneObject>& renderTexturRigContainer();

  eng::ObjPtr<eng::Camera> _renderTextureCamera;
  std::shared_ptr<eng::RenderTexture> renderTexture;
  bool isInitialized = false;
  eng::Vector2 worldSpaceSize;
  eng::Rect worldSpaceRect;
  std::vector<eng::ObjPtr<eng::Camera>> additionalRenderTextureCameras;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Renderer_ZVMUI_Space_Effect : public eng::Cloneable<Renderer_ZVMUI_Space_Effect> {
 public:
  Renderer_ZVMUI_Space_Effect() = default;
  // A copy makes a rig of its own when it is created.
  Renderer_ZVMUI_Space_Effect(const Renderer_ZVMUI_Space_Effect& other)
      : Cloneable(other),
        renderTextureImage(other.renderTextureImage),
        targetObjectContainer(other.targetObjectContainer),
        renderTextureRigPrefab(other.renderTextureRigPrefab),
        extendedBounds(other.extendedBounds),
        renderCameraBackgroundColor(other.renderCameraBackgroundColor) {}

  // Films argObjectToRender (moved into a new rig) once the panel has a size.
  void Init(eng::SceneObject* argObjectToRender);

  eng::ObjPtr<eng::RawImage> renderTextureImage;
  eng::ObjPtr<eng::LayoutRect> targetObjectContainer;
  eng::ObjPtr<Rig_ZVM_Render_Texture> renderTextureRigPrefab;
  eng::Vector2 extendedBounds;
  eng::Color renderCameraBackgroundColor{0, 0, 0, 0};
  eng::ObjPtr<Rig_ZVM_Render_Texture> renderTextureRig;
  bool isInitialized = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Runs once a frame from Init until the panel has a size (or the effect is disabled).
  void TryInitialize();
  bool waitingForSize_ = false;
};

}  // namespace ZVM::Shell
