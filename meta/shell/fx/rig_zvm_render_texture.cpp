/*
 * Films scene objects off screen into a texture and shows it in a UI image. The effect clones a
 * rig in Init, moves the target under it and repeats TryInitialize from Update until the panel has
 * a usable size; then the rig's Initialize makes the texture, aims the camera and takes a band in
 * the stack. The rigs share one static list and one container, and PositionNewRig relies on that
 * list being sorted by band. A rig leaves the list through RemoveRig or OnDestroy, which frees its
 * band for a later rig.
 */
#include "meta/shell/fx/rig_zvm_render_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::Shell {

// ---- rig

std::vector<eng::ObjPtr<Rig_ZVM_Render_Texture>>&
Rig_ZVM_Render_Texture::activeRenderTextureRigs() {
  static std::vector<eng::ObjPtr<Rig_ZVM_Render_Texture>> rigs;
  // The static initialiser registers the reset once, on the first call; the reset empties this
  // same vector, so references to it stay valid.
  static const bool registered = rt::StaticReset::Register([] { rigs.clear(); });
  (void)registered;
  return rigs;
}

eng::ObjPtr<eng::SceneObject>& Rig_ZVM_Render_Texture::renderTexturRigContainer() {
  static eng::ObjPtr<eng::SceneObject> container;
  static const bool registered = rt::StaticReset::Register([] { container.Reset(); });
  (void)registered;
  return container;
}

eng::Camera* Rig_ZVM_Render_Texture::renderTextureCamera() const {
  return _renderTextureCamera.Get();
}

void Rig_ZVM_Render_Texture::Initialize(eng::Vector2 argWorldSpaceSize,
                                        eng::Vector2Int argResolution, bool argAutoPosition,
                                        int argTextureDepth) {
  // Checked before any field changes, so a rejected call leaves an earlier texture and the
  // isInitialized flag as they were.
  if (argResolution.x < 1 || argResolution.y < 1) {
    KVX::KVXLogger::LogError(
        "[Rig_ZVM_Render_Texture] Cannot create RenderTexture with negative or zero dimensions.");
    return;
  }
  worldSpaceSize = argWorldSpaceSize;
  renderTexture =
      std::make_shared<eng::RenderTexture>(argResolution.x, argResolution.y, argTextureDepth);
  if (eng::Camera* camera = _renderTextureCamera.Get()) {
    eng::Graphics::SetTargetTexture(camera, renderTexture);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(argWorldSpaceSize.y * 0.5f);
  }
  if (argAutoPosition) PositionNewRig(*this, argWorldSpaceSize);
  isInitialized = true;
}

void Rig_ZVM_Render_Texture::SetRenderCameraBackgroundColor(const eng::Color& color) {
  if (eng::Camera* camera = _renderTextureCamera.Get()) camera->SetBackgroundColor(color);
}

void Rig_ZVM_Render_Texture::AddRenderTextureCamera(eng::Camera* argCamera) {
  if (argCamera == nullptr) return;
  additionalRenderTextureCameras.emplace_back(argCamera);
  // Initialize sets the target of the rig's own camera only, so this must be called after it for
  // the added camera to get the texture.
  eng::Graphics::SetTargetTexture(argCamera, renderTexture);
}

void Rig_ZVM_Render_Texture::SetRigActive(bool argIsActive) {
  const std::vector<eng::ObjPtr<eng::Camera>> cameras = additionalRenderTextureCameras;
  for (const eng::ObjPtr<eng::Camera>& camera : cameras) {
    if (camera) camera->GetSceneObject()->SetActive(argIsActive);
  }
  GetSceneObject()->SetActive(argIsActive);
}

std::shared_ptr<eng::Texture2D> Rig_ZVM_Render_Texture::GetSnapshotTexture() const {
  if (!isInitialized || !renderTexture) return nullptr;
  // ReadPixels reads from the active target, so the rig's texture is made active for the copy and
  // the previous one is put back afterwards.
  const std::shared_ptr<eng::RenderTexture> previous = eng::RenderTexture::Active();
  eng::RenderTexture::SetActive(renderTexture);
  auto snapshot = std::make_shared<eng::Texture2D>(renderTexture->Width(), renderTexture->Height());
  eng::RenderTexture::ReadPixels(*snapshot,
                                 eng::Rect(0, 0, static_cast<float>(renderTexture->Width()),
                                           static_cast<float>(renderTexture->Height())),
                                 0, 0);
  snapshot->Apply();
  eng::RenderTexture::SetActive(previous);
  return snapshot;
}

void Rig_ZVM_Render_Texture::RemoveRig(Rig_ZVM_Render_Texture* argRig) {
  if (argRig == nullptr) return;
  // Removed here rather than left to OnDestroy, which returns early for a rig that was never
  // initialized; the band is free at once.
  std::erase_if(
      activeRenderTextureRigs(),
      [argRig](const eng::ObjPtr<Rig_ZVM_Render_Texture>& rig) { return rig.Get() == argRig; });
  eng::Destroy(argRig->GetSceneObject());
}

void Rig_ZVM_Render_Texture::PositionNewRig(Rig_ZVM_Render_Texture& rig, eng::Vector2 worldSize) {
  eng::ObjPtr<eng::SceneObject>& container = renderTexturRigContainer();
  if (!container) {
    container = eng::SceneObject::Create("[RenderTextureRigs]");
    container->GetTransform()->SetPosition(STACK_BOTTOM_POSITION);
  }
  rig.GetSceneObject()->SetParent(container.Get(), true);
  rig.GetTransform()->SetLocalPosition({0, 0, 0});
  std::vector<eng::ObjPtr<Rig_ZVM_Render_Texture>>& rigs = activeRenderTextureRigs();
  // Dropping empty handles makes the dereferences below valid, and dropping the rig itself lets it
  // be placed again without its old band in the way.
  std::erase_if(rigs, [&rig](const eng::ObjPtr<Rig_ZVM_Render_Texture>& other) {
    return !other || other.Get() == &rig;
  });
  // Bands in order from y = 0: the first gap that holds the new height, else above the last.
  const float height = worldSize.y;
  float y = 0.0f;
  auto place = rigs.end();
  for (auto it = rigs.begin(); it != rigs.end(); ++it) {
    const eng::Rect& band = (*it)->worldSpaceRect;
    // With bands 0 to 10 and 14 to 20, a height of 4 fits the gap at 10 and goes before the second
    // band; a height of 5 does not fit and lands at 20, at the end of the list.
    if (band.y - y >= height) {
      place = it;
      break;
    }
    y = std::max(y, band.y + band.height);
  }
  rigs.insert(place, eng::ObjPtr<Rig_ZVM_Render_Texture>(&rig));
  rig.worldSpaceRect = eng::Rect(0, y, worldSize.x, height);
  // The rig's origin goes to the middle of its band: a world size of 6 by 4 at y 10 gives x 3 and
  // y 12.
  rig.GetTransform()->SetLocalPosition(
      {worldSize.x * 0.5f, y + height * 0.5f, STACK_BOTTOM_POSITION.z});
}

void Rig_ZVM_Render_Texture::OnDestroy() {
  if (!isInitialized) return;
  const std::vector<eng::ObjPtr<eng::Camera>> cameras = additionalRenderTextureCameras;
  additionalRenderTextureCameras.clear();
  for (const eng::ObjPtr<eng::Camera>& camera : cameras) {
    if (camera) eng::Destroy(camera->GetSceneObject());
  }
  std::erase_if(activeRenderTextureRigs(), [this](const eng::ObjPtr<Rig_ZVM_Render_Texture>& rig) {
    // Compares the raw pointer, so this rig is matched without asking whether its handle still
    // counts as live; empty handles go too.
    return !rig || rig.Unchecked() == this;
  });
  // The camera lets go of the texture before it is released, so that it is not left drawing into a
  // released one.
  if (eng::Camera* camera = _renderTextureCamera.Get())
    eng::Graphics::SetTargetTexture(camera, nullptr);
  if (renderTexture) {
    renderTexture->DiscardContents();
    renderTexture->Release();
    renderTexture.reset();
  }
  isInitialized = false;
}

void Rig_ZVM_Render_Texture::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_renderTextureCamera);
  for (eng::ObjPtr<eng::Camera>& camera : additionalRenderTextureCameras) remap.Remap(camera);
}

// ---- space effect

void Renderer_ZVMUI_Space_Effect::OnCreate() {
  if (targetObjectContainer) Init(targetObjectContainer->GetSceneObject());
}

void Renderer_ZVMUI_Space_Effect::Init(eng::SceneObject* argObjectToRender) {
  if (eng::RawImage* image = renderTextureImage.Get()) {
    if (eng::LayoutRect* rect = eng::LayoutRect::Of(image->GetSceneObject())) {
      rect->SetAnchorMin(extendedBounds * -0.5f);
      rect->SetAnchorMax(eng::Vector2(1, 1) + extendedBounds * 0.5f);
    }
  }
  if (!renderTextureRigPrefab) return;
  renderTextureRig = eng::InstantiateComponent(renderTextureRigPrefab.Get());
  if (!renderTextureRig) return;
  renderTextureRig->GetSceneObject()->SetActive(true);
  if (argObjectToRender != nullptr) {
    argObjectToRender->SetParent(renderTextureRig->GetSceneObject(), true);
    // Resetting position and scale puts the object at the rig's origin, whatever transform it had
    // under the panel, so it moves with the rig into its band.
    argObjectToRender->GetTransform()->SetLocalPosition({0, 0, 0});
    argObjectToRender->GetTransform()->SetLocalScale({1, 1, 1});
  }
  waitingForSize_ = true;
  TryInitialize();
}

void Renderer_ZVMUI_Space_Effect::Update() {
  if (waitingForSize_) TryInitialize();
}

void Renderer_ZVMUI_Space_Effect::TryInitialize() {
  if (isInitialized || !Enabled() || !renderTextureRig || !targetObjectContainer) {
    waitingForSize_ = false;
    return;
  }
  const eng::LayoutRect* container = targetObjectContainer.Get();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const eng::Camera* camera = ui != nullptr ? ui->GetUiCamera() : nullptr;
  const auto corners = container->WorldCorners();
  const eng::Vector2 low = eng::RectUtility::WorldToScreenPoint(camera, corners[0]);
  const eng::Vector2 high = eng::RectUtility::WorldToScreenPoint(camera, corners[2]);
  // Two opposite corners give the size, and fabs makes their order irrelevant. A width of 150.3
  // pixels gives 300; one under half a pixel gives 0 and counts as no size.
  const int w = static_cast<int>(std::floor(2.0f * std::fabs(high.x - low.x)));
  const int h = static_cast<int>(std::floor(2.0f * std::fabs(high.y - low.y)));
  // waitingForSize_ stays set on this return, which is what makes Update try again; past this
  // point the resolution check in Initialize cannot fail.
  if (w <= 0 || h <= 0) return;  // no layout yet: next frame
  // The filmed size is the panel's once it has one (a size taken before would be none).
  const eng::Vector2 size = container->Size();
  renderTextureRig->Initialize(size + extendedBounds, {w, h}, true, 0);
  renderTextureRig->SetRenderCameraBackgroundColor(renderCameraBackgroundColor);
  if (eng::RawImage* image = renderTextureImage.Get()) {
    // Set after Initialize, which makes the texture; the image is enabled last so that it is not
    // switched on without one.
    image->SetRenderTexture(renderTextureRig->renderTexture);
    image->SetColor(eng::Color::White());
    image->SetEnabled(true);
  }
  isInitialized = true;
  waitingForSize_ = false;
}

void Renderer_ZVMUI_Space_Effect::OnEnable() {
  if (isInitialized && renderTextureRig) renderTextureRig->GetSceneObject()->SetActive(true);
}

void Renderer_ZVMUI_Space_Effect::OnDisable() {
  if (!isInitialized) waitingForSize_ = false;
  if (isInitialized && renderTextureRig) renderTextureRig->GetSceneObject()->SetActive(false);
}

void Renderer_ZVMUI_Space_Effect::OnDestroy() {
  if (isInitialized && renderTextureRig) eng::Destroy(renderTextureRig->GetSceneObject());
}

void Renderer_ZVMUI_Space_Effect::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(renderTextureImage);
  remap.Remap(targetObjectContainer);
  remap.Remap(renderTextureRigPrefab);
  remap.Remap(renderTextureRig);
}

}  // namespace ZVM::Shell
