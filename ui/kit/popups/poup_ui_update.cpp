/*
 * Runs the update box on top of the shared two-button box, adding the required state, the refused
 * back key and a chain of fallbacks for finding the template.
 */
#include "ui/kit/popups/poup_ui_update.h"

#include "appcore/scenes/path_system_resource.h"
#include "engine/core/scene_object.h"

namespace Corvel::UI {

namespace {

constexpr const char* kUpdateTemplate = "UIUpdatePopup";

}  // namespace

void Poup_UI_Update::OnEnter() {
  const eng::ObjPtr<Poup_UI_Update> self(this);
  No_UI_Message_Box_2_OkT::OnEnter();
  // The base entry may destroy the box, so the handle is checked before any member is touched.
  if (!self) return;
  SetAllowBackButton(false);
}

Poup_UI_Update& Poup_UI_Update::SetRequired(bool isRequired) {
  _isRequired = isRequired;
  if (eng::SceneObject* row = _noButtonRoot.Get()) row->SetActive(!isRequired);
  return SetEnableCloseButton(!isRequired);
}

Poup_UI_Update* Poup_UI_Update::Open(const std::string& templateGuid) {
  std::string guid = templateGuid;
  if (guid.empty()) {
    if (const auto paths = App::Path_System_Resource::Instance()) guid = paths->UIUpdatePopup;
  }
  // Last resort when neither the caller nor the resource paths name a template.
  if (guid.empty()) guid = kUpdateTemplate;
  return UIKit::MessageBoxOpening::Open<Poup_UI_Update>(guid, eUILayer::SYSTEM);
}

void Poup_UI_Update::BuildLayout() {
  No_UI_Message_Box_2_OkT::BuildLayout();
  // Gives SetRequired an object to hide when the layout is built in code.
  if (eng::Button* no = _buttonNo.Get()) _noButtonRoot = no->GetSceneObject();
}

}  // namespace Corvel::UI
