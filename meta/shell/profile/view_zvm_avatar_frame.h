// An avatar inside its frame, with the frame's bottom marker: the player's current pair, or a
// given pair. Each part is optional (UI images and world-space sprites); a part shows only
// when its sprite exists. The lock and timer marks show for an unassigned view whose own
// frame is locked or timed. The view redraws on every profile change while it lives.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Image;
class SceneObject;
class SpriteRenderer;
}  // namespace eng

namespace ZVM::Shell {

class View_ZVM_Avatar_Frame : public eng::Cloneable<View_ZVM_Avatar_Frame> {
 public:
  void SetIds(int32_t argAvatarId, int32_t argFrameId);
  void SetSelected(bool argSelection);
  void SetAsPlayer(bool argIsPlayer) { isPlayer = argIsPlayer; }
  void SetAsAssigned(bool argIsAssigned) { isAssigned = argIsAssigned; }
  bool GetIsPlayer() const { return isPlayer; }
  int32_t GetAvatarId() const { return avatarId; }
  int32_t GetFrameId() const { return frameId; }
  // The avatar draws at argOrderInLayer + 1, the frame and the marker at argOrderInLayer.
  void Set3DRenderOrder(int argOrderInLayer);
  void Refresh();

  eng::ObjPtr<eng::Image> avatarImage;
  eng::ObjPtr<eng::Image> frameImage;
  eng::ObjPtr<eng::Image> markerImage;
  eng::ObjPtr<eng::SpriteRenderer> avatarSpriteRenderer;
  eng::ObjPtr<eng::SpriteRenderer> frameSpriteRenderer;
  eng::ObjPtr<eng::SpriteRenderer> markerSpriteRenderer;
  eng::ObjPtr<eng::SceneObject> lockTransform;
  eng::ObjPtr<eng::SceneObject> timerTransform;
  eng::ObjPtr<eng::SceneObject> selectedTransform;

 protected:
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool isSelected = false;
  bool isPlayer = true;
  bool isAssigned = true;
  int32_t avatarId = 0;
  int32_t frameId = 0;
  bool subscribed_ = false;
};

}  // namespace ZVM::Shell
