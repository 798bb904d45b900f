// A platform window carried by a dice screen's view (the continue popup's panel, the replay
// control bar): the view goes on the UI manager's stack, and this component runs the window's
// per-frame update, which the platform's window stack would otherwise run.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/ui/ui_base.h"

namespace Rollmere {

class View_Roll_Mere_Embedded_Window : public eng::Behaviour {
 public:
  eng::ObjPtr<UIBase> window;

 protected:
  void Update() override;
};

}  // namespace Rollmere
