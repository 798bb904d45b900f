// A window embedded in the dice game screens rather than opened on the window stack (the
// continue popup's content, the replay control bar): the view's object carries it and this
// component runs the window's per-frame update, which the stack would otherwise run.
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
