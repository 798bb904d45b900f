/*
 * Pairs each box's name with the builder of the same templates namespace, handing the builder over
 * as a function pointer instead of calling it here.
 */
#include "app/root/kit_box_templates.h"

#include "app/root/prefab_template.h"
#include "ui/kit/popups/box_ui_message_templates.h"

namespace Corvel::App {

void RegisterKitBoxTemplates() {
  namespace T = UI::Templates;
  RegisterPrefabTemplate(T::MessageBoxOkName, &T::MessageBoxOk);
  RegisterPrefabTemplate(T::MessageBoxOkNoName, &T::MessageBoxOkNo);
  RegisterPrefabTemplate(T::CommonPopupName, &T::CommonPopup);
  RegisterPrefabTemplate(T::NotifyCommonName, &T::NotifyCommon);
  RegisterPrefabTemplate(T::LoadingWindowName, &T::LoadingWindow);
}

}  // namespace Corvel::App
