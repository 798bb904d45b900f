#include "ui/kit/widgets/button_ui_common_tab.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace UI::Popup {

namespace button_ui_common_tab_detail {

rt::Delegate<void(bool)> Listener(Button_UI_Common_Tab* tab) {
  return rt::Delegate<void(bool)>::Bind(tab, &Button_UI_Common_Tab::DoTransition);
}

}  // namespace button_ui_common_tab_detail

void Button_UI_Common_Tab::OnEnable() {
  eng::Toggle::OnEnable();
  OnValueChanged().AddListener(button_ui_common_tab_detail::Listener(this));
  DoTransition(IsOn());
}

void Button_UI_Common_Tab::OnDisable() {
  eng::Toggle::OnDisable();
  OnValueChanged().RemoveListener(button_ui_common_tab_detail::Listener(this));
}

void Button_UI_Common_Tab::DoTransition(bool value) {
  eng::Graphic* check = CheckGraphic();
  if (check == nullptr) return;
  const float duration = GetToggleTransition() == ToggleTransition::Fade ? 0.1f : 0.0f;
  for (eng::Graphic* graphic :
       check->GetSceneObject()->GetComponentsInChildren<eng::Graphic>(true)) {
    if (graphic == check) continue;
    graphic->CrossFadeAlpha(value ? 1.0f : 0.0f, duration, true);
  }
  check->GetSceneObject()->SetActive(value);
}

}  // namespace UI::Popup
