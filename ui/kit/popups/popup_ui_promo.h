// The promotion code popup: the player types a code, the server checks it, the out-game
// driver says whether the player may receive its rewards (cash needs an allowed account), and
// the code is used, with the give-up flag when not. The popup stays open through the check and
// its failures, so the code can be corrected; it closes once the code was used (or its use
// failed). The player's own invitation code is refused without asking the server.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Button;
class InputField;
class Label;
}  // namespace eng

namespace UI::Popup {

class Popup_UI_Promo : public Corvel::UIKit::UICorvelPopup {
 public:
  // Set on the template.
  Corvel::UI::Field_UI_Input _inputField;
  eng::ObjPtr<eng::Label> _guestText;
  eng::ObjPtr<eng::Button> _BtnSubmit;

  void OnEnter() override;
  void OnExit() override;
  // Closes the popup (with the negative sound).
  bool OnBackButton() override;

  void InitInputField(eng::InputField* inputField);
  void OnInputFieldChangeValue(const std::string& text);
  void OnBtnSubmit();

  // Whether the code is the player's own invitation code (false without the lobby record).
  static bool IsMyInviteCode(const std::string& code);
  // The redemption; the popup may be closed or destroyed while it runs.
  static eng::task::Task<void> OnProcessReward(eng::ObjPtr<Popup_UI_Promo> popup, std::string code);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace UI::Popup
