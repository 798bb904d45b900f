// The help popup: the help centre opened at a category or a question, or at its start. The
// kit's Manager_UI_Popup::GetHelpPopup opens it through the opener RegisterHelpPopupPort fills.
#pragma once

#include <string>

#include "ui/kit/ui_corvel.h"

namespace Corvel::UI {

class Popup_UI_Help : public UIKit::UICorvelPopup {
 public:
  // The parameter keys: the names of the parameter enumerators.
  enum class ParamKey : int32_t { Category = 0, Question = 1 };
  static constexpr const char* Category = "Category";
  static constexpr const char* Question = "Question";

  // Reads the category and question keys ("" when not given).
  void OnEnter() override;

  const std::string& CategoryKey() const { return _category; }
  const std::string& QuestionKey() const { return _question; }

 private:
  std::string _category;
  std::string _question;
};

// Fills the kit's help-popup opener with the out-game template "Popup_UI_Help"; called once
// at start-up.
void RegisterHelpPopupPort();

}  // namespace Corvel::UI
