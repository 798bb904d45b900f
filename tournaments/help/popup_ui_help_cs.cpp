/*
 * Fills the contact form from the opener's parameters, greys or frees the send button, and reports
 * the first failed check on the two inputs. OnEnter turns a category, or failing that a question,
 * into a subtitle and a stored key, and starts with both inputs empty. Submitting only hands the
 * form to the callback: the checks run when someone calls GetValidationError.
 */
#include "tournaments/help/popup_ui_help_cs.h"

#include <memory>
#include <utility>

#include "data/tables/help_question_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::UI {

void Popup_UI_Help_CS::OnEnter() {
  eng::ObjPtr<Popup_UI_Help_CS> self(this);
  UIKit::UICorvelPopup::OnEnter();
  // The base entry may destroy the popup, so no member is touched until the tracked pointer is
  // tested.
  if (!self) return;
  _categoryKey.clear();
  std::string subtitle;
  const auto category = GetParam<std::shared_ptr<Data::Data_FAQ_Category>>("Category");
  const auto question = GetParam<std::shared_ptr<Data::FAQData>>("Question");
  if (category) {
    subtitle = Util::FoundationPorts::GetString(category->LocalizeKey);
    _categoryKey = category->Key;
  } else if (question) {
    // A question only carries its category's key, so the title needs a table lookup. With no table
    // or no such category, subtitle and key stay empty.
    const auto& categories = Data::Manager_Table_Data::Instance().Container_FAQ_Category_Data();
    if (auto found = categories ? categories->GetData(question->Category) : nullptr) {
      subtitle = Util::FoundationPorts::GetString(found->LocalizeKey);
      _categoryKey = found->Key;
    }
  }
  if (_textSubTitle) _textSubTitle->SetText(subtitle);
  if (_inputEmail.GetComponent()) _inputEmail.SetText(std::string());
  if (_inputUserText.GetComponent()) _inputUserText.SetText(std::string());
  UpdateSendButtonInteractable();
}

void Popup_UI_Help_CS::OnExit() {
  Params.reset();
  ReleaseTooltips();
  UIKit::UICorvelPopup::OnExit();
}

void Popup_UI_Help_CS::UpdateSendButtonInteractable() {
  // Tests for emptiness alone: a malformed address still enables the button and is caught by
  // GetValidationError.
  if (_buttonSend) _buttonSend->SetInteractable(!Email().empty() && !UserInput().empty());
}

std::string Popup_UI_Help_CS::GetValidationError() const {
  const std::string email = Email();
  if (email.empty()) return "error_popup_cs_email_mandatory";
  if (!Util::FoundationPorts::IsValidEmail(email)) return "error_popup_cs_email_invalid";
  if (UserInput().empty()) return "error_popup_cs_detail_mandatory";
  return std::string();
}

void Popup_UI_Help_CS::OnClicked_Submit() {
  SubmitCallback callback;
  // The callback may close or destroy the form: nothing follows it.
  if (TryGetParam("SubmitCallback", callback) && callback) callback(this);
}

}  // namespace Corvel::UI
