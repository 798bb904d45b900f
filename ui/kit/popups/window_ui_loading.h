// A bare loading popup: a progress bar its opener drives, no behaviour of its own.
#pragma once

#include "engine/core/object.h"
#include "foundation/ui/ui_base.h"

namespace eng {
class Slider;
}

namespace Corvel::UIKit {

class Window_UI_Loading : public UIBase {
 public:
  eng::ObjPtr<eng::Slider> _progressBar;

  bool IsPopup() const override { return true; }
  void OnEnter() override {}
  void OnExit() override {}
};

}  // namespace Corvel::UIKit
