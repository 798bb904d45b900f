#include "framework/core/kvx_input_manager.h"

#include "engine/input/input.h"
#include "framework/core/util/kvx_util_screen.h"

namespace KVX {

void KVXInputManager::DoUpdate(KVXTimeVals) {
  bool isDown = false;
  eng::Vector2 position;
  if (eng::Input::TouchCount() > 0) {
    const eng::Touch touch = eng::Input::GetTouch(0);
    isDown = touch.phase != eng::TouchPhase::Ended && touch.phase != eng::TouchPhase::Canceled;
    position = touch.position;
  } else {
    isDown = eng::Input::GetMouseButton(0);
    const eng::Vector2 mouse = eng::Input::MousePosition();
    position = eng::Vector2(mouse.x, mouse.y);
  }
  const bool wasDown = wasTouchDownLastFrame;
  wasTouchDownLastFrame = isDown;
  // A listener may destroy this manager (with the object carrying it): its liveness is held
  // aside and nothing more is raised once it is gone.
  const eng::ObjPtr<const eng::Object> self(this);
  if (isDown && !wasDown) {
    TouchStarted(position);
  } else if (!isDown && wasDown) {
    TouchEnded(position);
  }
  if (isDown && self.IsAlive()) TouchHappening(position);
}

bool KVXInputManager::IsCurrTouchBecomingADrag(const eng::Vector2& argScreenPosition) const {
  if (isCurrTouchADrag) return false;
  const eng::Vector2 offset = argScreenPosition - currTouchStartPos;
  return KVXUtil::GetScreenVectorLengthInches(offset.x, offset.y) > dragTapDistanceThreshold;
}

void KVXInputManager::TouchStarted(const eng::Vector2& argScreenPosition) {
  currTouchStartPos = argScreenPosition;
  isCurrTouchADrag = false;
  onTouchStarted.Trigger(argScreenPosition);
}

void KVXInputManager::TouchHappening(const eng::Vector2& argScreenPosition) {
  if (IsCurrTouchBecomingADrag(argScreenPosition)) {
    isCurrTouchADrag = true;
    const eng::ObjPtr<const eng::Object> self(this);
    onTouchBecameDrag.Trigger();
    if (!self.IsAlive()) return;
  }
  onTouchHappening.Trigger(argScreenPosition);
}

void KVXInputManager::TouchEnded(const eng::Vector2& argScreenPosition) {
  onTouchEnded.Trigger(argScreenPosition);
}

}  // namespace KVX
