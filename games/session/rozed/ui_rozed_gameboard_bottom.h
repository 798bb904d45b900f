// The colours of the Rozed board's bottom bar: the gauge, the two item slots and the bingo
// button, dimmed by the tutorial and given back their normal colour part by part.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {
class Image;
}

namespace Corvel::Game::Rozed::UI {

class UI_Rozed_Gameboard_Bottom : public eng::Behaviour {
 public:
  using Images = std::optional<std::vector<eng::ObjPtr<eng::Image>>>;
  Images Gauge, Slot1, Slot2, RozedButton;
  eng::Color Normal = eng::Color::White();
  eng::Color Dim = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);

  void SetAll(const eng::Color& color);
  // Every present image of the list takes the colour; an absent list is skipped.
  static void SetColor(const Images& images, const eng::Color& color);
  void SetDimAll() { SetAll(Dim); }
  void SetNormalAll() { SetAll(Normal); }
  void SetNormalGauge() { SetColor(Gauge, Normal); }
  void SetNormalSlot() {
    SetColor(Slot1, Normal);
    SetColor(Slot2, Normal);
  }
};

}  // namespace Corvel::Game::Rozed::UI
