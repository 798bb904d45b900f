// Turns the engine's pointer state into four events about one primary touch: began, held
// (every update, with its position), became a drag, ended. Only the first touch on a touch
// screen is followed, and the primary mouse button where no touch is down. Positions are
// screen pixels, origin bottom left. The app manager calls DoUpdate every frame after the
// timer and screen managers.
#pragma once

#include "engine/math/vector2.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX {

class KVXInputManager : public KVXSingletonManagerBehaviour<KVXInputManager> {
 public:
  // 15 pixels at 163 dots per inch.
  static constexpr float DEFAULT_DRAG_TAP_DISTANCE_THRESHOLD = 0.09202454f;

  void DoUpdate(KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // Stays true after the touch ends, until the next touch begins.
  bool IsCurrentTouchADrag() const { return isCurrTouchADrag; }
  bool IsCurrTouchBecomingADrag(const eng::Vector2& argScreenPosition) const;

  bool logTouchInput = false;
  // Inches.
  float dragTapDistanceThreshold = DEFAULT_DRAG_TAP_DISTANCE_THRESHOLD;

  KVXEvent<eng::Vector2> onTouchStarted;
  KVXEvent<eng::Vector2> onTouchHappening;
  KVXEvent<> onTouchBecameDrag;
  KVXEvent<eng::Vector2> onTouchEnded;

 protected:
  void TouchStarted(const eng::Vector2& argScreenPosition);
  void TouchHappening(const eng::Vector2& argScreenPosition);
  void TouchEnded(const eng::Vector2& argScreenPosition);

 private:
  bool isCurrTouchADrag = false;
  eng::Vector2 currTouchStartPos;
  bool wasTouchDownLastFrame = false;
};

}  // namespace KVX
