/*
 * Fills the phone and tablet style arrays with blank entries and looks a style up by the numeric
 * value of a button colour.
 */
#include "meta/shell/popups/data_zvm_message_box_button_style.h"

namespace ZVM::Shell {

void Data_ZVM_Message_Box_Button_Style::Initialize() {
  phoneStyles = std::vector<Style_ZVM_Message_Box_Button>(COLOR_COUNT);
  tabletStyles = std::vector<Style_ZVM_Message_Box_Button>(COLOR_COUNT);
}

const Style_ZVM_Message_Box_Button& Data_ZVM_Message_Box_Button_Style::styleForColor(
    ButtonColor color, bool isTablet) const {
  const std::vector<Style_ZVM_Message_Box_Button>& styles = isTablet ? tabletStyles : phoneStyles;
  const auto index = static_cast<int32_t>(color);
  // The arrays' real size is the bound, so before Initialize both are empty and fallbackStyle is
  // returned.
  if (index >= 0 && index < static_cast<int32_t>(styles.size()))
    return styles[static_cast<std::size_t>(index)];
  return fallbackStyle;
}

}  // namespace ZVM::Shell
