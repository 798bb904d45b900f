// A tool tip with a button: always a popup over the stack's transparent background. Pressed,
// it closes and runs "BUTTON_ACTION"; closed any other way (timer, background click,
// removal) it runs "CLOSE_ACTION". Each action runs only when given, after the removal, and
// may open or close anything.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Button;
}

namespace Corvel::UI {

class Tooltip_UI_Button : public Popup_UI_Tool_Tip {
 public:
  static constexpr const char* BUTTON_TEXT = "BUTTON_TEXT";
  static constexpr const char* BUTTON_ACTION = "BUTTON_ACTION";
  static constexpr const char* CLOSE_ACTION = "CLOSE_ACTION";
  enum class RemoveReason : int32_t { ButtonClick = 0, Close = 1 };
  using Action = std::function<void()>;

  eng::ObjPtr<eng::Button> Button;
  UIText ButtonText;

  bool IsPopup() const override { return true; }
  bool IgnoreTransparentBack() const override { return false; }
  void OnEnter() override;
  void Remove() override;
  void RebuildLayout() override;
  void OnClicked_Button();

 private:
  RemoveReason _result = RemoveReason::Close;
};

}  // namespace Corvel::UI
