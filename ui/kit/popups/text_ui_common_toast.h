// A short text notice on the system layer: shown at full opacity at its position, faded out
// after a delay, then closed. It never blocks input.
//
//   UI::Popup::Text_UI_Common_Toast::Open("toast_copied", 1.0f, 0.5f);
#pragma once

#include <string>

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class LayoutRect;
}  // namespace eng

namespace UI::Popup {

class Text_UI_Common_Toast : public Corvel::UIKit::UICorvelPopup {
 public:
  // The parameter keys.
  static constexpr const char* TEXT_KEY = "TEXT_KEY";
  static constexpr const char* DELAY = "DELAY";
  static constexpr const char* FADEOUT_DURATION = "FADEOUT_DURATION";
  static constexpr const char* POS_X = "POS_X";
  static constexpr const char* POS_Y = "POS_Y";
  // The fixed asset path of its template.
  static constexpr const char* Path = "Assets/Resources/UI/Prefabs/Text_UI_Common_Toast";

  eng::ObjPtr<eng::LayoutRect> _Root;
  eng::ObjPtr<eng::Label> _Text;

  // Opens the toast of the text key on the system layer; null when its template is missing.
  static Text_UI_Common_Toast* Open(const std::string& localKey, float delay,
                                    float fadeOutDuration);

  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace UI::Popup
