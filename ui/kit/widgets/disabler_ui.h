// Added to an object, greys every image below it (colour 0.5, 0.5, 0.5, opaque) and makes
// every button below it non-interactive; removed, it gives each back what it had.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {
class Image;
class Selectable;
}  // namespace eng

namespace Corvel::UIKit {

class Disabler_UI : public eng::Behaviour {
 public:
  static constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct ImageColor {
    eng::ObjPtr<eng::Image> image;
    eng::Color color;
  };
  struct ButtonState {
    eng::ObjPtr<eng::Selectable> button;
    bool interactable = true;
  };
  std::vector<ImageColor> _images;
  std::vector<ButtonState> _buttons;
};

}  // namespace Corvel::UIKit
