// The contact form of the help centre: an e-mail address and a message, checked in order
// (the address given, the address well formed, the message given), handed to the opener's
// submit callback ("SubmitCallback", a function taking the popup) which reads them through
// IHelpCS. The subtitle names the category given ("Category") or the category of the question
// given ("Question"). The send button stays greyed while either input is empty.
// No screen opens it: the help centre's contact lines open the support e-mail, and no server
// call takes a contact message.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace Corvel::UI {

class IHelpCS {
 public:
  virtual ~IHelpCS() = default;
  virtual std::string Email() const = 0;
  virtual std::string UserInput() const = 0;
  virtual std::string Category() const = 0;
  // The localisation key of the first failed check, or "" for a valid input.
  virtual std::string GetValidationError() const = 0;
};

class Popup_UI_Help_CS : public UIKit::UICorvelPopup, public IHelpCS {
 public:
  enum class Param : int32_t { Category = 0, Question = 1, SubmitCallback = 2 };
  using SubmitCallback = std::function<void(UIKit::UICorvelPopup*)>;

  eng::ObjPtr<eng::Label> _textSubTitle;
  Field_UI_Input _inputEmail, _inputUserText;
  eng::ObjPtr<eng::Button> _buttonSend;

  void OnEnter() override;
  void OnExit() override;
  void OnClicked_Submit();
  void UpdateSendButtonInteractable();

  std::string Email() const override { return _inputEmail.GetText(); }
  std::string UserInput() const override { return _inputUserText.GetText(); }
  std::string Category() const override { return _categoryKey; }
  std::string GetValidationError() const override;

 private:
  std::string _categoryKey;
};

}  // namespace Corvel::UI
