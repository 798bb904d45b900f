// The application-update box on the system layer, a two-button box: OK and No with a close
// button for an optional update; OK alone, without the No button's row or the close button,
// for an update that must be installed. The back key never closes it.
//
//   auto* box = Corvel::UI::Poup_UI_Update::Open();   // the catalogue's "UIUpdatePopup"
//   box->SetRequired(true);
//   auto answer = co_await box->GetResultAsync();
#pragma once

#include <string>

#include "engine/core/object.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

class Poup_UI_Update : public UIKit::No_UI_Message_Box_2_OkT<Poup_UI_Update> {
 public:
  // The object holding the No button (set on the template).
  eng::ObjPtr<eng::SceneObject> _noButtonRoot;

  // The two-button box's entry, then the back key refused.
  void OnEnter() override;

  // Required: the No button's row and the close button hidden; otherwise both shown.
  Poup_UI_Update& SetRequired(bool isRequired);
  bool IsRequired() const { return _isRequired; }

  // Opens the box of the template (the catalogue's "UIUpdatePopup" when none is given) on
  // the system layer.
  static Poup_UI_Update* Open(const std::string& templateGuid = {});

 protected:
  void BuildLayout() override;

 private:
  bool _isRequired = false;
};

}  // namespace Corvel::UI
