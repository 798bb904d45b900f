/*
 * Draws the view through a single path, Refresh, which reads the profile and pushes sprites and
 * marks into whichever parts are wired. SetIds and SetSelected redraw at once, while SetAsPlayer
 * and SetAsAssigned only store their flag and need a Refresh to show. Between Start and OnDestroy
 * the profile's event calls the same Refresh.
 */
#include "meta/shell/profile/view_zvm_avatar_frame.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/image.h"
#include "meta/shell/profile/manager_zvm_profile.h"

namespace ZVM::Shell {

namespace view_zvm_avatar_frame {

// Without a sprite the whole scene object is switched off, its children included.
void ShowSprite(const eng::ObjPtr<eng::Image>& image, const std::shared_ptr<eng::Sprite>& sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  image->GetSceneObject()->SetActive(sprite != nullptr);
}

void ShowSprite(const eng::ObjPtr<eng::SpriteRenderer>& renderer,
                const std::shared_ptr<eng::Sprite>& sprite) {
  if (!renderer) return;
  renderer->SetSprite(sprite);
  renderer->GetSceneObject()->SetActive(sprite != nullptr);
}

void ShowMark(const eng::ObjPtr<eng::SceneObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

}  // namespace view_zvm_avatar_frame

using view_zvm_avatar_frame::ShowMark;
using view_zvm_avatar_frame::ShowSprite;

void View_ZVM_Avatar_Frame::Start() {
  Refresh();
  Manager_ZVM_Profile* profile = Manager_ZVM_Profile::instance().Get();
  // The subscription is tried only here; without a profile at this point, the view redraws only
  // when it is asked to directly.
  if (profile != nullptr) {
    profile->onProfileUpdated += rt::Bind(this, &View_ZVM_Avatar_Frame::Refresh);
    subscribed_ = true;
  }
}

void View_ZVM_Avatar_Frame::OnDestroy() {
  Manager_ZVM_Profile* profile = Manager_ZVM_Profile::instance().Get();
  // The profile may be gone before the view, and then there is nothing left to unsubscribe from.
  if (subscribed_ && profile != nullptr)
    profile->onProfileUpdated -= rt::Bind(this, &View_ZVM_Avatar_Frame::Refresh);
  subscribed_ = false;
}

// While isPlayer is true, its default, these ids do not change the sprites, which come from the
// profile; the frame id still decides the lock and timer marks.
void View_ZVM_Avatar_Frame::SetIds(int32_t argAvatarId, int32_t argFrameId) {
  avatarId = argAvatarId;
  frameId = argFrameId;
  Refresh();
}

void View_ZVM_Avatar_Frame::SetSelected(bool argSelection) {
  isSelected = argSelection;
  Refresh();
}

// Only the world-space sprites are ordered; the UI images keep their place.
void View_ZVM_Avatar_Frame::Set3DRenderOrder(int argOrderInLayer) {
  if (avatarSpriteRenderer) avatarSpriteRenderer->SetSortingOrder(argOrderInLayer + 1);
  if (frameSpriteRenderer) frameSpriteRenderer->SetSortingOrder(argOrderInLayer);
  if (markerSpriteRenderer) markerSpriteRenderer->SetSortingOrder(argOrderInLayer);
}

void View_ZVM_Avatar_Frame::Refresh() {
  const Manager_ZVM_Profile* profile = Manager_ZVM_Profile::instance().Get();
  // Without a profile these stay null, which hides the avatar, frame and marker as well as the
  // lock and timer marks. The selection mark still follows isSelected.
  std::shared_ptr<eng::Sprite> avatar;
  std::shared_ptr<eng::Sprite> frame;
  std::shared_ptr<eng::Sprite> marker;
  if (profile != nullptr) {
    const int32_t shownAvatar = isPlayer ? profile->GetCurrentAvatarId() : avatarId;
    const int32_t shownFrame = isPlayer ? profile->GetCurrentFrameId() : frameId;
    avatar = profile->GetAvatarSpriteForId(shownAvatar);
    frame = profile->GetFrameSpriteForId(shownFrame);
    marker = profile->GetFrameMarkerSpriteForId(shownFrame);
  }
  ShowSprite(avatarImage, avatar);
  ShowSprite(frameImage, frame);
  ShowSprite(markerImage, marker);
  ShowSprite(avatarSpriteRenderer, avatar);
  ShowSprite(frameSpriteRenderer, frame);
  ShowSprite(markerSpriteRenderer, marker);
  // The marks always judge the view's own frame.
  ShowMark(timerTransform, !isAssigned && profile != nullptr && profile->IsFrameTimed(frameId));
  // Both marks stay hidden until SetAsAssigned(false), as isAssigned starts true. A frame unlocked
  // by UnlockTimedFrame shows the timer and no lock.
  ShowMark(lockTransform, !isAssigned && profile != nullptr && profile->IsFrameLocked(frameId));
  ShowMark(selectedTransform, isSelected);
}

// Covers the nine object references the class declares; a new reference belongs here too, or it is
// left out of the remapping.
void View_ZVM_Avatar_Frame::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(avatarImage);
  remap.Remap(frameImage);
  remap.Remap(markerImage);
  remap.Remap(avatarSpriteRenderer);
  remap.Remap(frameSpriteRenderer);
  remap.Remap(markerSpriteRenderer);
  remap.Remap(lockTransform);
  remap.Remap(timerTransform);
  remap.Remap(selectedTransform);
}

}  // namespace ZVM::Shell
