// How a message-box button looks for each button colour: a background sprite, a label colour
// and a label material, one array for phone layouts and one for tablet layouts, indexed by the
// colour's value, with a fallback for a colour the array does not reach.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace eng {
class Material;
}

namespace ZVM::Shell {

enum class ButtonColor : int32_t { Blue = 0, Green = 1, Red = 2, Grey = 3, Gold = 4 };

struct Style_ZVM_Message_Box_Button {
  std::shared_ptr<eng::Sprite> sprite;
  eng::Color textColor = eng::Color::White();
  std::shared_ptr<eng::Material> textMaterial;
};

class Data_ZVM_Message_Box_Button_Style {
 public:
  static constexpr int32_t COLOR_COUNT = 5;

  // Both arrays become one empty style per colour.
  void Initialize();
  // The style at the colour's index of the tablet or the phone array; the fallback when the
  // index lies outside it.
  const Style_ZVM_Message_Box_Button& styleForColor(ButtonColor color, bool isTablet) const;

  Style_ZVM_Message_Box_Button fallbackStyle;
  std::vector<Style_ZVM_Message_Box_Button> phoneStyles;
  std::vector<Style_ZVM_Message_Box_Button> tabletStyles;
};

}  // namespace ZVM::Shell
