// Keeps its camera's viewport within the aspect band of the resolution manager
// (0.4620853 to 0.75, width over height): wider screens get bands left and right, taller ones
// bands top and bottom. Applied when enabled and on every screen-size change.
#pragma once

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/math/rect.h"

namespace Corvel::Util {

class Ratio_Camera : public eng::Behaviour {
 public:
  // The camera on the same object, looked up again while there is none.
  eng::Camera* Cam();
  // The viewport for a screen of aspect width / height, in normalised screen units.
  static eng::Rect ViewportFor(float aspect);
  void OnRatioCamera();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  eng::ObjPtr<eng::Camera> _Camera;
  bool registered_ = false;
};

}  // namespace Corvel::Util
